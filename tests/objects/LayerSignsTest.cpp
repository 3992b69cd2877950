// Sign parts of layers, their norm text and the default text templates of tables.
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/SV_GraphicPics.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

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

class LayerSignsTest : public QuarvoTest {
protected:
    LayerSignsTest() : Object(Fixture.NewObject()) {}

    void AddVar(const QString& ADescriptor, int AKind, const QString& AValue) {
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
    EXPECT_EQ(Codes(parts), QStringLiteral("B12 A3 C3"));
    auto higher = Part("A", "a", 5, 7);
    higher->SignProz = 70;
    parts.AddAnteil(std::move(higher));    // merged, not re-sorted
    parts.AddAnteil(Part("A", "a", 5, 1)); // lower: nothing changes
    EXPECT_EQ(Codes(parts), QStringLiteral("B12 A7 C3"));
    EXPECT_EQ(parts.At(1)->SignProz, 70);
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
    EXPECT_EQ(NormTextOfSignParts(parts, false, false), QStringLiteral("mS+fS, u', g"));
    EXPECT_EQ(NormTextOfSignParts(parts, true, false), QStringLiteral("mS+fS"));
    EXPECT_EQ(NormTextOfSignParts(parts, false, true), QStringLiteral("MS long+FS long, U long', G long, G2 long"));

    TWBO_GAnteile minor;
    minor.AddAnteil(Part("U", "u", 5, 5));
    EXPECT_EQ(NormTextOfSignParts(minor, true, false), QString());

    TWBO_GAnteile comma;
    comma.AddAnteil(Part("A", "Gr", 12, 12, "", true));
    comma.AddAnteil(Part("B", "S", 11, 11));
    comma.AddAnteil(Part("C", "T", 10, 10));
    EXPECT_EQ(NormTextOfSignParts(comma, false, false), QStringLiteral("Gr, S+T"));

    TWBO_GAnteile overline;
    overline.AddAnteil(Part("FS", "fS", 12, 12, "%MACRON"));
    overline.AddAnteil(Part("F", "f", 11, 11, "%MACRON"));
    EXPECT_EQ(NormTextOfSignParts(overline, false, false),
              QStringLiteral("f") + QChar(0x035E) + QStringLiteral("S+f") + QChar(0x0304));
}

TEST_F(LayerSignsTest, LayersWithoutDictionariesHaveNoSignParts) {
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    TQClass_FieldDef* petro = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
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
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAYERS"), 0), QStringLiteral("Petrography"));
}

TEST_F(LayerSignsTest, GeneratedDefaultMacros) {
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    structure->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"))->SetField_Dic(QStringLiteral("PETRODIC"));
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
    EXPECT_EQ(
        Object->TRANSLATE_RecordData(QStringLiteral("<$[(]%NORMTEXT[)]$>$PETRO$"), 2, QString(), layer, structure, {}),
        QStringLiteral("<>S"));
    // and the norm-text variable joins the depth in the default template for norm texts
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("LAYERS"), QString(), 0, TWB_WhatText::DIN),
              QStringLiteral("$DEPTHTO[ ]$$[ ]%NORMTEXT$"));
}
