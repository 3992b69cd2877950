// Dictionaries of the older file format: written as the older program wrote them, loaded through the registration,
// converted into the current model and saved again in the current format.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/DictionaryTestSupport.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/OlderDictionaryBytes.h"
#include "support/SystemLibraryFixture.h"

#include <QFile>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Opt2 with the bytes 27, 42, 3, 4 from the highest: graphic 4, line 3, draw order 2, text align 5, symbol 27.
constexpr qint32 PackedGraphic = (27 << 24) | (42 << 16) | (3 << 8) | 4;

// Two codes with norm entries, one without; texts of standard 3 (two for the first code); content and norm
// parameters; two code types; a tree whose entries are stored out of their sort order.
OlderDictionary Geology() {
    OlderDictionary d;
    d.DefaultStandard = 1;
    d.Options = 1 << 3;
    d.LongTexts = {"Gravel", "Sand", "Silt"};
    OlderSignDef gravel;
    gravel.Standard = 1;
    gravel.Opt1 = 20 | (1 << 8) | (1 << 11) | (2 << 16) | (1 << 20); // symbol-log group 5, grammar 2 in use
    gravel.Opt2 = PackedGraphic;
    gravel.Opt3 = 0x44;
    gravel.Norm = "Gr";
    gravel.Sign1 = 12;
    gravel.Sign2 = 13;
    gravel.SignColor = 0x0000FF;
    gravel.BarWide = 60;
    gravel.Formula = "a%-b%";
    OlderSignDef gravelIn3 = gravel;
    gravelIn3.Standard = 3;
    gravelIn3.Opt1 = 7 | (9 << 16); // intensity 7; grammar 9 is none of the four
    gravelIn3.Opt2 = 0;
    gravelIn3.Norm = "Kies";
    OlderSignDef sandIn3; // only another standard: the code keeps the options of its option word
    sandIn3.Standard = 3;
    sandIn3.Opt1 = 1 << 8;
    d.Codes = {OlderCode{"G", "G1", 1 << 5, 0, {gravelIn3, gravel}, {"10", "x", "11"}, {"20"}, {}},
               OlderCode{"S", "S1", 0, 1, {sandIn3}, {}, {}, {"30"}},
               OlderCode{"U", "U1", 0, 2, {}, {}, {}, {}}};
    d.StandardTexts[3] = {{"Kies", 0}, {"Geroell", 0}, {"", 1}}; // of two texts of a code the first counts
    d.StandardTextsDuplicates = true;
    d.Params = {OlderParam{"$TRNUMB1", 0, "wenig", {}, {}, {}}, OlderParam{"$TYP5", 0, "Soil", {}, {}, {}},
                OlderParam{"$TYPX", 0, "Odd", {}, {}, {}}, OlderParam{"$typx", 0, "Odd again", {}, {}, {}}};
    d.NormParams = {OlderParam{"$TRNUMB1", 3, "little", {}, {}, {}}, OlderParam{"$TYP5", 1, "7", {"1", "2"}, {"3"}, {}}};
    d.Tree = {{1, 0, 0, 1, 0}, {2, 1, 20, 2, 0}, {3, 1, 10, 1, 0}, {4, 3, 0, 2, 2}, {5, 1, 30, 2, 99}};
    d.Classes = {{"Soils", "SOIL"}};
    return d;
}

QVector<quint32> IDs(const TQClass_IDList& AList) {
    QVector<quint32> ids;
    for (int i = 0; i < AList.Count(); ++i) ids.append(AList.GetID(i));
    return ids;
}

class OlderDictionaryTest : public EmptyDictionaryLibraryTest {
protected:
    QString File() const { return Folder + QStringLiteral("GEOL.QSD"); }

    void WriteFile(const QByteArray& ABytes) {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }

    TQClass_Dictionary* Load(const OlderDictionary& AOld) {
        WriteFile(AOld.Bytes());
        if (!Registration->GetRegistrationItemByDescriptor(QStringLiteral("GEOL")))
            Registration->AddRegistrationItem(QStringLiteral("GEOL"), QStringLiteral("Geology"), QStringLiteral(","),
                                              quint32(AOld.Options), quint16(AOld.DefaultStandard), QString());
        return Registration->LoadStreamDictionary(QStringLiteral("GEOL"));
    }
};

} // namespace

TEST_F(OlderDictionaryTest, CodesSignsAndTextsAreConverted) {
    TQClass_Dictionary* dictionary = Load(Geology());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->Description()->Options(), 1u << 3);
    EXPECT_EQ(dictionary->Description()->DefaultStandard(), 1);
    ASSERT_EQ(dictionary->Codes()->Count(), 3);

    TQClass_DictionaryCode& gravel = *dictionary->Codes()->FindCode(QStringLiteral("G"), true);
    EXPECT_EQ(gravel.CodeDB(), QStringLiteral("G1"));
    EXPECT_EQ(gravel.DefaultLong(), QStringLiteral("Gravel"));
    EXPECT_EQ(gravel.GetObjectCodeOpt(), 1u << 5);
    EXPECT_EQ(gravel.CodeGroupOptions(), 0x44u);
    EXPECT_EQ(gravel.SymbolLogGroup(), 5);
    EXPECT_TRUE(gravel.SyntaxOptionMeasurementPoint());
    EXPECT_FALSE(gravel.SyntaxOptionWellDesignPoint());
    EXPECT_TRUE(gravel.TranslateOptionTopDepthOnly());
    EXPECT_EQ(IDs(*gravel.CodeTypes()->Types()), (QVector<quint32>{10, 11})); // "x" is skipped
    EXPECT_EQ(IDs(*gravel.CodeTypes()->Transitions()), QVector<quint32>{20});

    const TQClass_DictionaryCodeDef& def = *gravel.CodeDefs()->FindCodeDef(1);
    EXPECT_EQ(def.Norm(), QStringLiteral("Gr"));
    EXPECT_EQ(def.Sign()->Intensity(), 0); // a low byte above 15 is a symbol-log group
    EXPECT_EQ(def.Sign()->Sign1(), 12);
    EXPECT_EQ(def.Sign()->Sign2(), 13);
    EXPECT_EQ(def.Sign()->SignColor(), 0x0000FFu);
    EXPECT_EQ(def.Sign()->BarWide(), 60);
    EXPECT_EQ(def.Sign()->PercentFormula(), QStringLiteral("a%-b%"));
    EXPECT_EQ(def.Graphic()->GraphicType(), 4);
    EXPECT_EQ(def.Graphic()->LineStyle(), 3);
    EXPECT_EQ(def.Graphic()->DrawOrder(), 2);
    EXPECT_EQ(def.Graphic()->TextAlign(), 5);
    EXPECT_EQ(def.Graphic()->SymbolNumber(), 27);
    EXPECT_TRUE(def.Grammar()->UseGrammar());
    EXPECT_EQ(def.Grammar()->GrammarType(), TCWB_GrammatikType::gcgrat_frau);

    const TQClass_DictionaryCodeDef& in3 = *gravel.CodeDefs()->FindCodeDef(3);
    EXPECT_EQ(in3.Long(), QStringLiteral("Kies"));
    EXPECT_EQ(in3.Norm(), QStringLiteral("Kies"));
    EXPECT_EQ(in3.Sign()->Intensity(), 7);
    EXPECT_EQ(in3.Grammar()->GrammarType(), TCWB_GrammatikType::gcgrat_unknown);

    // no sign definition of the default standard: the option word stays, types and other standards come
    TQClass_DictionaryCode& sand = *dictionary->Codes()->FindCode(QStringLiteral("S"), true);
    EXPECT_FALSE(sand.SyntaxOptionMeasurementPoint());
    EXPECT_EQ(sand.SymbolLogGroup(), 0);
    EXPECT_EQ(IDs(*sand.CodeTypes()->Attributes()), QVector<quint32>{30});
    ASSERT_NE(sand.CodeDefs()->FindCodeDef(3), nullptr);
    EXPECT_TRUE(sand.CodeDefs()->FindCodeDef(3)->Long().isEmpty()); // an empty text of standard 3 sets nothing
    EXPECT_EQ(dictionary->Codes()->FindCode(QStringLiteral("U"), true)->DefaultLong(), QStringLiteral("Silt"));
}

TEST_F(OlderDictionaryTest, ParametersTypesAndTreeAreConverted) {
    TQClass_Dictionary* dictionary = Load(Geology());
    ASSERT_NE(dictionary, nullptr);
    // the content goes to the entry of the standard's language, the norm to the definition of its standard
    const TQClass_DictionaryParam* number = dictionary->Params()->FindParam(QStringLiteral("$trnumb1"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(dictionary->Params()->Count(), 1);
    EXPECT_EQ(number->ParamDefs()->FindParamDef(1)->Content_LocalizeStrings()->GetString(DictionaryStandardLanguage(1)),
              QStringLiteral("wenig"));
    EXPECT_EQ(number->ParamDefs()->FindParamDef(3)->Norm(), QStringLiteral("little"));

    // "$TYP5" with its option and lists; "$TYPX" and "$typx" are one type of identifier 0
    ASSERT_EQ(dictionary->TypeParams()->Count(), 2);
    const TQClass_DictionaryTypeParam* soil = dictionary->TypeParams()->FindParamByID(5);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->TypeName(), QStringLiteral("Soil"));
    EXPECT_EQ(soil->TypeOption(), 7u);
    EXPECT_EQ(IDs(*soil->TypeTypes()->Types()), (QVector<quint32>{1, 2}));
    EXPECT_EQ(IDs(*soil->TypeTypes()->Transitions()), QVector<quint32>{3});
    const TQClass_DictionaryTypeParam* odd = dictionary->TypeParams()->FindParamByID(0);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->TypeName(), QStringLiteral("Odd"));
    EXPECT_EQ(odd->TypeOption(), 0u);

    // children by SortID: the class (10), then code G (20), then the code of an index outside the table (30)
    const TQClass_DictionaryTreeNode& root = *dictionary->DictionaryTree()->RootNode();
    EXPECT_TRUE(root.IsClassNode());
    ASSERT_EQ(root.ChildNodes()->Count(), 3);
    const TQClass_DictionaryTreeNode& soils = *root.ChildNodes()->Node(0);
    EXPECT_TRUE(soils.IsClassNode());
    EXPECT_EQ(soils.NodeName(), QStringLiteral("Soils"));
    EXPECT_EQ(soils.NodeData(), QStringLiteral("SOIL"));
    ASSERT_EQ(soils.ChildNodes()->Count(), 1);
    EXPECT_EQ(soils.ChildNodes()->Node(0)->NodeName(), QStringLiteral("U"));
    EXPECT_EQ(root.ChildNodes()->Node(1)->NodeName(), QStringLiteral("G"));
    EXPECT_FALSE(root.ChildNodes()->Node(1)->IsClassNode());
    EXPECT_TRUE(root.ChildNodes()->Node(2)->NodeName().isEmpty());
}

TEST_F(OlderDictionaryTest, TheConvertedDictionaryIsSavedInTheCurrentFormat) {
    TQClass_Dictionary* converted = Load(Geology());
    ASSERT_NE(converted, nullptr);
    Registration->SaveDictionary(QStringLiteral("GEOL"), Folder);
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(QByteArray("\x01\x08\x0F\x00Quarvo20-DICSTM\x02\x02", 21)));
    file.close();
    auto reloaded = CreateRoot<TQClass_Dictionary>();
    reloaded->LoadQuarvoClassFromFile(File(), true);
    EXPECT_TRUE(reloaded->Compare_ClassIdenticalWith(converted));
}

TEST_F(OlderDictionaryTest, DamagedFilesAreRefusedOrEndTheirTree) {
    // a default long text outside the table: the registration reports the dictionary as not loadable
    OlderDictionary badIndex = Geology();
    badIndex.Codes[1].LongIdx = 3;
    try {
        Load(badIndex);
        ADD_FAILURE() << "loaded";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(GetTextFmt(1745, {QStringLiteral("GEOL")}))) << E.Message.toStdString();
    }

    // a root that is its own parent and an entry id stored twice, the second below the first: each entry comes once
    OlderDictionary circle = Geology();
    circle.Tree = {{1, 1, 0, 1, 0}, {2, 1, 5, 1, 0}, {2, 2, 6, 2, 0}};
    TQClass_Dictionary* dictionary = nullptr;
    ASSERT_NO_THROW(dictionary = Load(circle));
    ASSERT_NE(dictionary, nullptr);
    const TQClass_DictionaryTreeNode& root = *dictionary->DictionaryTree()->RootNode();
    ASSERT_EQ(root.ChildNodes()->Count(), 1);
    EXPECT_EQ(root.ChildNodes()->Node(0)->ChildNodes()->Count(), 0);
}
