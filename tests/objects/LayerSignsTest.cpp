// Sign parts of layers, their norm text and the default text templates of tables.
#include "base/QuarvoLanguages.h"
#include "definitions/CodeStringsTestSupport.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/SiteObjectFixture.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "platform/ScopedValue.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_TableDescription.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The part gets a first sign number of 1, so that it counts as having a sign; a test for a part
// without one must reset it. AOriZahl has to fit into a byte, 0 to 255, or the cast cuts it.
std::unique_ptr<TWBO_GA> Part(const char* ACode, const char* ANorm, int AIntensity, int AOriZahl,
                              const char* AExtension = "", bool AComma = false) {
    auto part = std::make_unique<TWBO_GA>();
    part->SignCode = QLatin1String(ACode);
    part->SignRepl = QLatin1String(ANorm);
    part->SignLong = QLatin1String(ACode) + QStringLiteral(" long");
    part->SignDExt = QString::fromUtf8(AExtension);
    part->Intensity = AIntensity;
    part->OriZahl = quint8(AOriZahl);
    part->UseCommaSeparator = AComma;
    part->SignNo1 = 1;
    return part;
}

QString Codes(const TWBO_GAnteile& AParts) {
    QStringList codes;
    for (int i = 0; i < AParts.Count(); ++i) codes << AParts.At(i)->SignCode + QString::number(AParts.At(i)->OriZahl);
    return codes.join(QLatin1Char(' '));
}

// The object takes its own definitions in the constructor, before a test looks up a structure or
// adds a variable. Fixture has to stay above Object in the class, because NewObject is called on
// it during construction.
class LayerSignsTest : public QuarvoTest {
protected:
    // the tests code the layers in the object's own definitions, as the object-data editor changes them
    LayerSignsTest() : Object(Fixture.NewObject()) { Object->TakeOwnObjectTypeDefinitions(); }

    void AddVar(const QString& ADescriptor, int AKind, const QString& AValue) {
        // The object type has to exist, since its pointer is used straight away. The tests pass
        // kind 1 for the variable NORMTEXT and kind 5 for a default macro, whose descriptor is the
        // name of the table.
        TQClass_ObjectType* type =
            Object->QuarvoObjectDefinitions()->FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false);
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
        var->SetDescriptor(ADescriptor);
        var->SetVarType(AKind);
        var->SetObjectTypeVarValue(AValue);
    }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST(SignPartsTest, PartsStayInDescendingOrderAndMerge) {
    TWBO_GAnteile parts;
    parts.AddAnteil(Part("A", "a", 5, 3));
    parts.AddAnteil(Part("B", "b", 12, 12));
    parts.AddAnteil(Part("C", "c", 5, 3));  // behind the equal one
    parts.AddAnteil(Part("Z", "z", 0, 20)); // intensity 0
    auto empty = Part("E", "e", 10, 10);
    empty->SignNo1 = 0;
    empty->BackC = 0xFFFFFF;
    parts.AddAnteil(std::move(empty)); // a main part without any sign
    // Z is missing although its number 20 would put it first, because its intensity is 0. Of the
    // equal A and C the one added first stays in front.
    EXPECT_EQ(Codes(parts), QStringLiteral("B12 A3 C3"));
    // Code and signs are those of the A in the list, and 7 is more than its 3, so that entry takes
    // over the number and the 70 percent where it stands.
    auto higher = Part("A", "a", 5, 7);
    higher->SignProz = 70;
    parts.AddAnteil(std::move(higher));    // merged, not re-sorted
    parts.AddAnteil(Part("A", "a", 5, 1)); // lower: nothing changes
    EXPECT_EQ(Codes(parts), QStringLiteral("B12 A7 C3"));
    EXPECT_EQ(parts.At(1)->SignProz, 70);
    // A different second sign number makes this a part of its own despite the same code, so A
    // appears twice, and the number 2 puts the new one at the end.
    auto otherSign = Part("A", "a", 5, 2);
    otherSign->SignNo2 = 4;
    parts.AddAnteil(std::move(otherSign));
    EXPECT_EQ(Codes(parts), QStringLiteral("B12 A7 C3 A2"));
}

TEST(SignPartsTest, NormText) {
    TWBO_GAnteile parts;
    parts.AddAnteil(Part("MS", "mS", 12, 12));
    parts.AddAnteil(Part("FS", "fS", 11, 11));
    parts.AddAnteil(Part("U", "u", 5, 5, "'"));
    parts.AddAnteil(Part("G", "g", 4, 4));
    parts.AddAnteil(Part("G2", "g", 3, 3)); // the same abbreviation once
    parts.AddAnteil(Part("X", "x", 15, 2)); // above intensity 14
    // The intensities 12 and 11 make main parts, joined by "+", while 5 and 4 make minor parts,
    // set off by ", ". X is dropped for its 15, and G2 because its "g" is already there.
    EXPECT_EQ(NormTextOfSignParts(parts, false, false), QStringLiteral("mS+fS, u', g"));
    EXPECT_EQ(NormTextOfSignParts(parts, true, false), QStringLiteral("mS+fS"));
    // Repeats are judged by the text that is written: "G long" and "G2 long" differ, so G2 appears
    // here although its abbreviation was left out above.
    EXPECT_EQ(NormTextOfSignParts(parts, false, true), QStringLiteral("MS long+FS long, U long', G long, G2 long"));

    TWBO_GAnteile minor;
    minor.AddAnteil(Part("U", "u", 5, 5));
    // When main parts alone are asked for, a list of minor parts gives an empty text and doesn't
    // fall back on them.
    EXPECT_EQ(NormTextOfSignParts(minor, true, false), QString());

    TWBO_GAnteile comma;
    // The comma flag of the first part replaces the "+" that would follow it. S has no such flag,
    // so it is still joined to T by "+".
    comma.AddAnteil(Part("A", "Gr", 12, 12, "", true));
    comma.AddAnteil(Part("B", "S", 11, 11));
    comma.AddAnteil(Part("C", "T", 10, 10));
    EXPECT_EQ(NormTextOfSignParts(comma, false, false), QStringLiteral("Gr, S+T"));

    TWBO_GAnteile overline;
    overline.AddAnteil(Part("FS", "fS", 12, 12, "%MACRON"));
    overline.AddAnteil(Part("F", "f", 11, 11, "%MACRON"));
    // "%MACRON" isn't written out but becomes a combining mark: U+035E after the first of two
    // letters, where it spans both, and U+0304 after a single letter.
    EXPECT_EQ(NormTextOfSignParts(overline, false, false),
              QStringLiteral("f") + QChar(0x035E) + QStringLiteral("S+f") + QChar(0x0304));
}

TEST_F(LayerSignsTest, LayersWithoutDictionariesHaveNoSignParts) {
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    TQClass_FieldDef* petro = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
    // No dictionary of this name is registered in the test, so the field has a sign level but its
    // codes can't be resolved. Parts and texts come out empty, and the reference keeps the draw
    // type 0.
    petro->SetField_Dic(QStringLiteral("PETRODIC"));
    petro->SetOptionBit(2, true); // sign level 1
    petro->SetField_Long(QStringLiteral("Petrography"));
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    TQClass_Record* layer = SiteObjectFixture::AddRecord(layers, {{"PETRO", QStringLiteral("mS,fs,u'")}});
    TWBO_GAnteile parts;
    TConsistencyRefs refs;
    Object->LAYERS_CalulateRecordSignParts(layer, structure, 1, 1, 0, parts, refs);
    EXPECT_EQ(parts.Count(), 0);
    EXPECT_EQ(refs[0].DrawType, 0);
    EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(layer, structure, 1, 0, false, false), QString());
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(layer, structure, 1, 3, TWB_WhatText::DIN), QString());
    EXPECT_EQ(Object->LAYERS_CalcVUKETextDS(layer, QStringLiteral("LAYERS"), 34, 1), QString());
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAYERS"), 1), QStringLiteral("Petrography"));
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAYERS"), 2), QString());
    // The names come from the field definitions, so they are found without the dictionary. Level 0
    // returns the field that is marked for level 1, while level 2, which no field here has been
    // given, yields an empty text.
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAYERS"), 0), QStringLiteral("Petrography"));
}

TEST_F(LayerSignsTest, GeneratedDefaultMacros) {
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    structure->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"))->SetField_Dic(QStringLiteral("PETRODIC"));
    // QUARVOGUID has to be in the table to show that the generated macros leave it out. COLOUR has
    // no dictionary, so it appears without the "@T" or "@C" that PETRO gets.
    DefinitionsBuilder::Field(structure, QStringLiteral("QUARVOGUID"), "C", 38, 0);
    DefinitionsBuilder::Field(structure, QStringLiteral("COLOUR"), "C", 20, 0);
    const QString layers = QStringLiteral("LAYERS");
    // depth-to, one coded and one plain field
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(layers, layers, 0, TWB_WhatText::UserDef),
              QStringLiteral("$DEPTHTO[ ]$$[ ]PETRO@T$$[, ]COLOUR$"));
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(layers, layers, 0, TWB_WhatText::SEP),
              QStringLiteral("$DEPTHTO[ ]$$[ ]PETRO@C$$[, ]COLOUR$"));
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("NONE"), layers, 0, TWB_WhatText::UserDef), QString());
    // other tables: from the third field on, and nothing for norm texts
    const QString samples = QStringLiteral("SAMPLES");
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(samples, samples, 0, TWB_WhatText::DIN), QString());
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(samples, samples, 0, TWB_WhatText::Klartext),
              QStringLiteral("$INVID$$[, ]INVZBEG$$[, ]INVZEND$$[, ]INVNAME$$[, ]SMPKIND$"));

    // an object-type default macro of the kind for the table
    AddVar(layers, 5, QStringLiteral("$PETRO$ plain"));
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(layers, layers, 0, TWB_WhatText::Klartext),
              QStringLiteral("$PETRO$ plain"));
}

TEST_F(LayerSignsTest, NormTextOfALayerInATemplate) {
    // without a dictionary the norm text is empty, and so is the item
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    TQClass_Record* layer =
        SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("LAYERS")), {{"PETRO", "S"}});
    AddVar(QStringLiteral("NORMTEXT"), 1, QStringLiteral("1"));
    // The texts in square brackets belong to their item: when the norm text is empty, "(" and ")"
    // are dropped with it, and "<>S" remains.
    EXPECT_EQ(
        Object->TRANSLATE_RecordData(QStringLiteral("<$[(]%NORMTEXT[)]$>$PETRO$"), 2, QString(), layer, structure, {}),
        QStringLiteral("<>S"));
    // and the norm-text variable joins the depth in the default template for norm texts
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("LAYERS"), QString(), 0, TWB_WhatText::DIN),
              QStringLiteral("$DEPTHTO[ ]$$[ ]%NORMTEXT$"));
}

// ---- layers coded through a dictionary

namespace {

// A code of the dictionary with its drawing: intensity, first sign number and symbol-log group.
TQClass_DictionaryCode* SignCode(TQClass_Dictionary& ADictionary, const char* ACode, int AIntensity, int ASign = 1,
                                 int ASymbolLogGroup = 0) {
    // The code must already be in the dictionary, because the found pointer is used directly. Sign
    // and intensity go into its default definition, the symbol-log group into the code itself.
    TQClass_DictionaryCode* code = ADictionary.Codes()->FindCode(QLatin1String(ACode), false);
    TQClass_DictionaryCodeDef* def = code->CodeDefs()->DefaultCodeDef();
    def->Sign()->SetIntensity(quint8(AIntensity));
    def->Sign()->SetSign1(quint16(ASign));
    code->SetSymbolLogGroup(quint8(ASymbolLogGroup));
    return code;
}

// The parameter of the dictionary's default standard (5) with content and norm.
void SetParam(TQClass_Dictionary& ADictionary, const QString& AName, const QString& AContent, const QString& ANorm) {
    // Looking for the name first keeps it unique: a parameter that is already there gets new
    // values instead of a second entry.
    TQClass_DictionaryParam* param = ADictionary.Params()->FindParam(AName);
    if (!param) {
        param = ADictionary.Params()->AddClassToCollection<TQClass_DictionaryParam>();
        param->SetParamName(AName);
    }
    TQClass_DictionaryParamDef* def = param->ParamDefs()->LanguageParamDefNeeded(5);
    def->SetContent(AContent);
    def->SetNorm(ANorm);
}

class CodedLayerTest : public LayerSignsTest {
protected:
    void SetUp() override {
        LayerSignsTest::SetUp();
        // The registration must exist before AddCodeDictionary, which is given a reference to it.
        // release() passes the ownership on to the global pointer.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        // soil codes: main parts ms and fs, minor parts u and g; "," and the brackets cut, numbers 1 to 5
        Soil = AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("SOILSIGN"),
                                 {"ms\tMedium sand [main]\tmS", "fs\tFine sand\tfS", "u\tSilty\tu",
                                  "g\tGravelly\tg", "st\tStiff\tst", "fi\tFirm\tfi", "so\tSoft\tso",
                                  "x\tMixed\tX"},
                                 QStringLiteral(",;()"), 1u << 5);
        AddIntensityParameters(*Soil, 1, 5);
        SignCode(*Soil, "ms", 12, 101);
        SignCode(*Soil, "fs", 11, 102);
        SignCode(*Soil, "u", 5, 103);
        SignCode(*Soil, "g", 2, 104);
        SetParam(*Soil, QStringLiteral("$TRNUMB1"), QStringLiteral("15"), QStringLiteral("%MACRON"));
        // The parameter of the number 3 holds "30" as content and "'" as norm. The code "u3"
        // therefore counts with 30 percent and reads "u'" in the norm text.
        SetParam(*Soil, QStringLiteral("$TRNUMB3"), QStringLiteral("30"), QStringLiteral("'"));
        for (const char* consistency : {"st", "fi", "so"}) {
            // With intensity 0 and sign 0 these codes give no sign part. The symbol-log group 1
            // and a graphic type make them consistency codes, and the 7 comes back as DrawType in
            // the references.
            TQClass_DictionaryCode* code = SignCode(*Soil, consistency, 0, 0, 1);
            code->CodeDefs()->DefaultCodeDef()->Graphic()->SetGraphicType(7);
        }
        Soil->REFRESH_CodesRuntimes();
        // the layers read the dictionary as the program does: from its file, through the registration
        ASSERT_TRUE(FTemp.isValid());
        UseSystemLibraryFolder(FTemp.path());
        Soil->LocalizeToStream();
        Soil->SaveQuarvoClassToFile(FTemp.path() + QStringLiteral("/SOILSIGN.QSD"));
        // The dictionary has to be saved before it is unloaded, since the file is what gets loaded
        // below. The old value of Soil must not be used after this line; the load sets it anew.
        QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("SOILSIGN"));
        QuarvoDictionaryRegistration->AddRegistrationItem(QStringLiteral("SOILSIGN"), QStringLiteral("SOILSIGN"),
                                                          QStringLiteral(",;()"), 1u << 5, 5, QString());
        Soil = QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("SOILSIGN"));
        // If the load fails, this fatal check ends SetUp and the framework skips the test body, so
        // no test runs with a null Soil.
        ASSERT_NE(Soil, nullptr);
        Structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
        TQClass_FieldDef* petro = Structure->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
        petro->SetField_Dic(QStringLiteral("SOILSIGN"));
        petro->SetOptionBit(2, true); // sign level 1
    }

    TQClass_Record* Layer(const QString& APetro) {
        return SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("LAYERS")), {{"PETRO", APetro}});
    }

    QString SignParts(const QString& APetro, TConsistencyRefs* ARefs = nullptr) {
        TWBO_GAnteile parts;
        TConsistencyRefs refs;
        // A caller that wants to see the consistency codes passes its own references, otherwise a
        // local one takes them. In the result "u:3/30/103" stands for abbreviation, number,
        // percent and first sign number.
        Object->LAYERS_CalulateRecordSignParts(Layer(APetro), Structure, 5, 5, 0, parts, ARefs ? *ARefs : refs);
        QStringList texts;
        for (int i = 0; i < parts.Count(); ++i) {
            const TWBO_GA* part = parts.At(i);
            texts << QStringLiteral("%1:%2/%3/%4").arg(part->SignRepl).arg(part->OriZahl).arg(part->SignProz).arg(
                         part->SignNo1);
        }
        return texts.join(QLatin1Char(' '));
    }

    QTemporaryDir FTemp;
    TQClass_Dictionary* Soil = nullptr;
    TQClass_TableStructure* Structure = nullptr;
};

} // namespace

TEST_F(CodedLayerTest, SignPartsFromTheCodes) {
    // ms has the intensity 12 and thus 12 * 10 = 120 percent, whereas g with 2 lies below 10 and
    // gets 0. The parts come back in descending order, whatever their order in the layer's text.
    struct Case {
        const char* Petro;
        const char* Parts;
    } cases[] = {
        // the intensity of the sign when no number is written: 10 to 25 give ten times the number in percent
        {"ms", "mS:12/120/101"},
        {"g,u3,fs,ms", "mS:12/120/101 fS:11/110/102 u:3/30/103 g:2/0/104"},
        // codes in brackets give nothing, the code before the bracket does
        {"ms(fs,u),g", "mS:12/120/101 g:2/0/104"},
        // behind the main cut character only minor parts with less than 100 percent
        {"ms;fs,u3", "mS:12/120/101 u:3/30/103"},
        // unknown codes, quoted texts and consistency codes are no components
        {"xx,'plain',st,ms", "mS:12/120/101"},
    };
    // The bit is added to the options, so those already set stay. In "ms;fs,u3" the part behind
    // ";" then loses fs, whose 110 percent is too much for a minor part, and keeps u with 30.
    Soil->Description()->SetOptions(Soil->Description()->Options() | (1u << 8)); // ";" ends the main part
    Soil->Description()->SetDelimiters(QStringLiteral(";,()"));
    for (const Case& c : cases) EXPECT_EQ(SignParts(QLatin1String(c.Petro)), QLatin1String(c.Parts)) << c.Petro;
}

TEST_F(CodedLayerTest, NormTextOfACodedLayer) {
    EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(Layer(QStringLiteral("ms,fs,u3,g")), Structure, 5, 0, false,
                                                     false),
              QStringLiteral("mS+fS, u', g"));
    // The flags ask for main parts and long texts, so u and g drop out. The "[main]" in the
    // dictionary's text of ms doesn't reach the result.
    EXPECT_EQ(
        Object->LAYERS_CalculateRecordNormText(Layer(QStringLiteral("ms,fs,u3,g")), Structure, 5, 0, true, true),
        QStringLiteral("Medium sand+Fine sand"));
    // the extension "%MACRON" of the number 1
    EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(Layer(QStringLiteral("fs1")), Structure, 5, 0, false, false),
              QStringLiteral("f") + QChar(0x035E) + QStringLiteral("S"));
    // a standard the codes have no definition for gives nothing
    EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(Layer(QStringLiteral("ms")), Structure, 3, 0, false, false),
              QString());
}

TEST_F(CodedLayerTest, TheFirstTwoConsistencyCodesAreReferenced) {
    TConsistencyRefs refs;
    // Three consistency codes are written, with ms between them. The references are filled in the
    // order of the text, so st and fi take the two places and so is left out.
    SignParts(QStringLiteral("st,ms,fi,so"), &refs);
    EXPECT_EQ(refs[0].DrawType, 7);
    EXPECT_EQ(refs[0].LegendText, QStringLiteral("Stiff"));
    EXPECT_EQ(refs[1].LegendText, QStringLiteral("Firm"));
}

TEST_F(CodedLayerTest, PercentFormulasDivideTheBar) {
    DefinitionsBuilder::Field(Structure, QStringLiteral("GRBMIN"), "N", 10, 2);
    DefinitionsBuilder::Field(Structure, QStringLiteral("GRBMAX"), "N", 10, 2);
    // This pointer leads into the loaded dictionary, so a formula set in the loop counts for the
    // next calculation without saving or loading again.
    TQClass_DictionaryCodeSign* sign = Soil->Codes()->FindCode(QStringLiteral("x"), false)->CodeDefs()->DefaultCodeDef()->Sign();
    sign->SetIntensity(12);
    sign->SetSign1(9);
    // A bar falls back on this width: in "10%-150%" the 10 is taken as the start, but 150 is above
    // 100, which gives 40@10. In "20%-50%" both numbers are taken, and the bar starts at 20 and is
    // 50 wide.
    sign->SetBarWide(40);
    struct Case {
        const char* Formula;
        const char* GrbMin;
        const char* Bars; // wide@start per part
    } cases[] = {
        {"20%-50%", "", "50@20"},
        {"abc%-x%", "", "100@0"},
        {"-5%-150%", "", ""}, // two "-": a code list of unknown codes
        {"10%-150%", "", "40@10"},
        {"BBAY_GROBBODEN", "20", "40@0"}, // GRBMAX 60
        {"BBAY_GROBBODEN", "300", ""},
        // a list: the listed codes' signs at the number's width, else at their own bar width
        {"ms=30,g,nothing=5", "", "30@0 100@0"},
    };
    for (const Case& c : cases) {
        sign->SetPercentFormula(QLatin1String(c.Formula));
        TQClass_Record* layer = Layer(QStringLiteral("x"));
        layer->SetValue(Structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("GRBMIN")), QLatin1String(c.GrbMin));
        layer->SetValue(Structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("GRBMAX")), QStringLiteral("60"));
        TWBO_GAnteile parts;
        TConsistencyRefs refs;
        Object->LAYERS_CalulateRecordSignParts(layer, Structure, 5, 5, 0, parts, refs);
        QStringList bars;
        for (int i = 0; i < parts.Count(); ++i)
            bars << QStringLiteral("%1@%2").arg(parts.At(i)->RelWide).arg(parts.At(i)->RelStart);
        EXPECT_EQ(bars.join(QLatin1Char(' ')), QLatin1String(c.Bars)) << c.Formula;
    }
}

TEST_F(CodedLayerTest, SpecialTextsOfACodeGroup) {
    // Bit 3 puts the three codes into group 3, the number asked for below. g isn't in the group
    // and is missing from the texts, and asking for group 2 gives an empty text.
    for (const char* group : {"ms", "fs", "u"})
        Soil->Codes()->FindCode(QLatin1String(group), false)->SetCodeGroupOptions(1u << 3);
    SetParam(*Soil, QStringLiteral("$TRCODE3"), QStringLiteral("very"), QString());
    SetParam(*Soil, QStringLiteral("$TRMINUS"), QStringLiteral(" to "), QString());
    Soil->Description()->SetDelimiters(QStringLiteral(",-()"));
    // The ms in brackets is left out although it is in the group. SEP keeps the codes as written,
    // the norm text drops the 3 of u3, and the plain text turns it into "very" and the "-" into "
    // to ".
    TQClass_Record* layer = Layer(QStringLiteral("ms-fs,g,u3(ms)"));
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(layer, Structure, 5, 3, TWB_WhatText::DIN),
              QStringLiteral("mS-fS,u"));
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(layer, Structure, 5, 3, TWB_WhatText::SEP),
              QStringLiteral("ms-fs,u3"));
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(layer, Structure, 5, 3, TWB_WhatText::Klartext),
              QStringLiteral("Medium sand to Fine sand,very Silty"));
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(layer, Structure, 5, 2, TWB_WhatText::DIN), QString());
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(layer, Structure, 5, 3, TWB_WhatText::UserDef), QString());
}

TEST_F(CodedLayerTest, ASEP3LayerTakesItsPartsFromTheParseTree) {
    // With this bit set the brackets count: "fs(u3)" gives both fs and u. In
    // SignPartsFromTheCodes, which doesn't set it, the codes in brackets give no part.
    Soil->Description()->SetOptions(Soil->Description()->Options() | (1u << 4));
    // the attributes of a code are parts of the layer too
    EXPECT_EQ(SignParts(QStringLiteral("ms,fs(u3)")), QStringLiteral("mS:12/120/101 fS:11/110/102 u:3/30/103"));
    TConsistencyRefs refs;
    SignParts(QStringLiteral("ms(st,fi,so)"), &refs);
    EXPECT_EQ(refs[0].LegendText, QStringLiteral("Stiff"));
    EXPECT_EQ(refs[1].LegendText, QStringLiteral("Firm"));
}

TEST_F(CodedLayerTest, TheGlobalTranslationLanguageStandsForTheObjectsLanguage) {
    // the codes have definitions for the standard 5 only; the object's data are in 5
    Object->TABLES_FindGenDataStructure()->GetDescription()->SetTab_Language(5);
    AddVar(QStringLiteral("NORMTEXT"), 1, QStringLiteral("1"));
    TQClass_Record* layer = Layer(QStringLiteral("ms"));
    auto normText = [&](int ALanguage) {
        return Object->TRANSLATE_RecordData(QStringLiteral("<$%NORMTEXT$>"), ALanguage, QString(), layer, Structure,
                                            {});
    };
    EXPECT_EQ(normText(5), QStringLiteral("<mS>"));
    EXPECT_EQ(normText(3), QStringLiteral("<>"));
    // The value of the global isn't taken as a standard of its own here. It stands for the
    // language of the object's data, 5, for which ms has a definition.
    EXPECT_EQ(normText(GlobalTranslationLanguage), QStringLiteral("<mS>"));
    ScopedValue global(GlobalTranslationLanguage, 3);
    // With the global at 3, the call that gave "<>" above now gives "<mS>", because 3 stands for
    // the object's language 5. A 4 is not the global value, so it is still taken literally and
    // finds no definition.
    EXPECT_EQ(normText(3), QStringLiteral("<mS>"));
    EXPECT_EQ(normText(4), QStringLiteral("<>"));
}
