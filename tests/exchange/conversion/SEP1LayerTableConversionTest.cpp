// A SEP1 layer table converted into SEP3 layer data of the object converter: layers and sub-layers under one
// version, the title record, errata and reports in their fields, error lines and counters, the cancel, the source
// records given back unchanged; and the groundwater of the layers' additional information.
#include "support/ObjectConverterFixture.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QTimer>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the SEP1 to SEP3 layer conversion end to end and reads the outcome back from the
// converter's tables. Each test fills the source object's layer table, runs the conversion through
// a context that points to the source, options, transformer and statistic of the fixture, and then
// compares columns, counters and error lines. The title record of a version has to be added before
// its layers are converted, and the version number advances when the layer table ends normally.
// The last three tests call the groundwater conversion directly, which takes the object itself and
// needs neither context nor version.
const QString Crlf = QStringLiteral("\r\n");
const QString ReportHeading =
    QStringLiteral("Während der Konvertierung nach SEP3 wurden die folgenden Meldungen erstellt:");

// The layers of the SEP1 fixture object: depth-to, stratigraphy, petrography, genesis, colour, additional
// information, supplements, remark.
struct TSEP1Layer {
    // The brace lists in the tests fill these members by position, so a new member belongs at the
    // end. The first three have no default and would be null if left out; the others fall back to
    // an empty string.
    const char* Depth;
    const char* Strat;
    const char* Petro;
    const char* Genes = "";
    const char* Farbe = "";
    const char* Zusatz = "";
    const char* Ergbem = "";
    const char* Bemerk = "";
};

class SEP1LayerTableConversionTest : public ObjectConverterFixtureTest {
protected:
    // The context holds raw pointers into the fixture's own members, so the objects are created
    // first and must not be replaced during a test without setting the pointer again. Context.Form
    // is not set here; a test that depends on the form sets it before the conversion.
    void SetUp() override {
        ObjectConverterFixtureTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder, ConversionDictionaries());
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        Converter->SetSep3LocName(QStringLiteral("BH 1"));
        Converter->SetSep3ShortName(QStringLiteral("B1"));
        Source = NewObject<TQClass_QuarvoObject>(QStringLiteral("SSGSTDV1"));
        Options = CreateRoot<TQClass_ObjectConvertOptions>();
        Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
        Context.Source = Source.get();
        Context.Statistic = &Statistic;
        Context.Options = Options.get();
        Context.SvzTransformer = Transformer.get();
    }

    // Appends to the one SSGSVGEO table of the source, so repeated calls build up a longer table.
    // The texts are copied into strings here, which means the pointers in the list need to live
    // just until the call returns.
    TQClass_Table& AddLayers(std::initializer_list<TSEP1Layer> ALayers) {
        TQClass_Table& Layers = *Source->TABLES_TableNeeded(QStringLiteral("SSGSVGEO"));
        for (const TSEP1Layer& L : ALayers) {
            TQClass_Record* R = Layers.AppendObjectRecord();
            // The seven values go to fields 2 to 8 in member order: depth 2, stratigraphy 3,
            // petrography 4, and so on up to additional information 7 and supplements 8. The
            // remark lies apart in field 13, so it cannot join the loop.
            int Field = 2;
            for (const char* Value : {L.Depth, L.Strat, L.Petro, L.Genes, L.Farbe, L.Zusatz, L.Ergbem})
                R->SetValue(Field++, QString::fromUtf8(Value));
            R->SetValue(13, QString::fromUtf8(L.Bemerk));
        }
        return Layers;
    }
    // The fixture's three layers: one plain, one with a sub-layer former, one that the check cannot repair.
    TQClass_Table& ThreeLayers() {
        // The first layer fills every member, so that each destination column has something to
        // show. In the second, "lag" splits the petrography into a layer "S" and a sub-layer "G".
        // In the third, "xyz" is missing from the dictionary.
        return AddLayers({{"1.5", "q", "S,u,I:xy", "fl", "gr", "kp", "E1", "R1"},
                          {"3", "qh", "S,lag,G"},
                          {"4.25", "(q)", "S,u,xyz"}});
    }
    TQClass_Table& Destination() { return *Converter->TABLES_TableNeeded(QStringLiteral("S3SCHDAT")); }

    // Every value of every record, to compare the source before and after.
    static QStringList Snapshot(const TQClass_Table& ATable) {
        QStringList Values;
        for (int i = 0; i < ATable.RecordCount(); ++i) {
            const TQClass_Record* R = ATable.GetRecord(i);
            QStringList Row;
            for (int f = 0; f < 14; ++f) Row << R->GetValue(f);
            Values << Row.join(QLatin1Char('|')) + QLatin1Char('#') + QString::number(R->ValueCount());
        }
        return Values;
    }

    // Adds the title record, then converts the layers of the same version into S3SCHDAT. The
    // result is false after a cancel. Layers that could not be converted do not make it false;
    // they show in AErrors and in the statistic.
    bool Convert(TQClass_Table& ALayers, int& AVersion, TStringList& AErrors) {
        Converter->SEP3_AddVersion(Context, AVersion, false);
        return Converter->SEP3_ConvertLayerTable(Context, ALayers, Destination(), AVersion, AErrors, false, 0);
    }

    std::unique_ptr<TQClass_QuarvoObject> Source;
    std::unique_ptr<TQClass_ObjectConvertOptions> Options;
    std::unique_ptr<TQClass_SvzCodeTransformer> Transformer;
    // The test framework builds a new fixture object for each test, so the counters start afresh
    // and can be compared with absolute numbers.
    TLayerStatistic Statistic;
    TSEP3LayerContext Context;
};

TEST_F(SEP1LayerTableConversionTest, ThreeLayersBecomeOneVersionOfLayerAndSubLayerRecords) {
    TQClass_Table& Layers = ThreeLayers();
    // Taken before the conversion, which gets the source table by non-const reference and could
    // leave changed records behind.
    const QStringList Before = Snapshot(Layers);
    int Version = 0;
    TStringList Errors;
    ASSERT_TRUE(Convert(Layers, Version, Errors));
    // The version goes from 0 to 1. The records just written still carry the 0 it had at the
    // start, as the INTV column below shows.
    EXPECT_EQ(Version, 1);
    EXPECT_EQ(Snapshot(Layers), Before) << "the source records are given back as they were";

    const TQClass_Table* Titles = Converter->TABLES_FindTable(QStringLiteral("S3SCHTIT"));
    ASSERT_NE(Titles, nullptr);
    ASSERT_EQ(Titles->RecordCount(), 1);
    // Field 2 holds the version number counted from 0 and field 13 the same version counted from
    // 1. A start at version 1 gives "1" and "2" in a later test.
    EXPECT_EQ(Titles->GetRecord(0)->GetValue(2), QStringLiteral("0"));
    EXPECT_EQ(Titles->GetRecord(0)->GetValue(11), QStringLiteral("ERST"));
    EXPECT_EQ(Titles->GetRecord(0)->GetValue(13), QStringLiteral("1"));
    EXPECT_EQ(Titles->GetRecord(0)->GetValue(12), QStringLiteral("0"));

    const TQClass_Table& D = Destination();
    // Three layers give four records, since the second contributes its sub-layer as a record of
    // its own.
    ASSERT_EQ(D.RecordCount(), 4);
    EXPECT_EQ(ConvertedColumn(&D, "INTV"), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(ConvertedColumn(&D, "INTGRUPPE"), QStringList({"ERST", "ERST", "ERST", "ERST"}));
    // A sub-layer repeats the LAYERID of its layer and is told apart by LAYERCNTR: the second
    // layer is 2/0 and its sub-layer 2/1. The sub-layer has no depth of its own.
    EXPECT_EQ(ConvertedColumn(&D, "LAYERID"), QStringList({"1", "2", "2", "3"}));
    EXPECT_EQ(ConvertedColumn(&D, "LAYERCNTR"), QStringList({"0", "0", "1", "0"}));
    EXPECT_EQ(ConvertedColumn(&D, "DEPTHTO"), QStringList({"1.5000", "3.0000", "", "4.2500"}));
    EXPECT_EQ(ConvertedColumn(&D, "SART"), QStringList({"", "", "lag", ""}));
    // A single unknown code empties the whole field: "S,u,xyz" yields nothing, although "S,u"
    // alone converts to "S(u)". The other fields of that layer are still converted, so "(q)"
    // arrives as "q".
    EXPECT_EQ(ConvertedColumn(&D, "PETRO"), QStringList({"S(u)", "S", "G", ""}));
    EXPECT_EQ(ConvertedColumn(&D, "STRAT"), QStringList({"q", "qh", "", "q"}));
    EXPECT_EQ(ConvertedColumn(&D, "GENESE"), QStringList({"fl", "", "", ""}));
    EXPECT_EQ(ConvertedColumn(&D, "FARBE"), QStringList({"gr", "", "", ""}));
    EXPECT_EQ(ConvertedColumn(&D, "ZUSATZ"), QStringList({"kp", "", "", ""}));
    EXPECT_EQ(ConvertedColumn(&D, "INTERPRET"), QStringList({"xy", "", "", ""})) << "the interpretation erratum";
    EXPECT_EQ(ConvertedColumn(&D, "ERGBEM"), QStringList({"E1", "", "", ""}));
    for (int i = 0; i < D.RecordCount(); ++i) EXPECT_EQ(D.GetRecord(i)->RecordID, i + 1) << "ids renumbered";
    // the report in the memo remark, behind the remark of the layer
    const QStringList Remarks = ConvertedColumn(&D, "BEMERK");
    EXPECT_TRUE(Remarks[0].startsWith(QStringLiteral("R1") + Crlf + ReportHeading)) << Remarks[0].toStdString();
    EXPECT_TRUE(Remarks[1].startsWith(ReportHeading));
    EXPECT_TRUE(Remarks[2].startsWith(ReportHeading)) << "the sub-layer's own report";
    EXPECT_TRUE(Remarks[3].contains(QStringLiteral("P-Fehler: 1857"))) << Remarks[3].toStdString();

    // Sub-layers have counters of their own and are not part of LayerCnt: the three layers are two
    // successes and one error, and the one sub-layer is counted beside them.
    EXPECT_EQ(Statistic.LayerCnt, 3);
    EXPECT_EQ(Statistic.succLayerCnt, 2);
    EXPECT_EQ(Statistic.ErrLayerCnt, 1);
    EXPECT_EQ(Statistic.SubLayerCnt, 1);
    EXPECT_EQ(Statistic.succSubLayerCnt, 1);
    EXPECT_EQ(Statistic.ErrSubLayerCnt, 0);

    // the error lines of the failed layer, and the block they make
    ASSERT_GE(Errors.Count(), 4);
    EXPECT_EQ(Errors.Strings(0), QString());
    // The line quotes the depth as the source has it, "4.25", and not the "4.2500" written to
    // DEPTHTO.
    EXPECT_TRUE(Errors.Strings(1).startsWith(QStringLiteral("Schicht mit Unterkante 4.25: (")))
        << Errors.Strings(1).toStdString();
    EXPECT_EQ(Errors.Strings(2), QString());
    EXPECT_EQ(Errors.Strings(3), QStringLiteral("Petrografie => xyz: The code could not be found in the dictionary."));
    TStringList Block;
    TQClass_QuarvoObjectConverter::SEP3_AddErrorBlock(Block, Errors, Converter->Sep3LocName(),
                                                      Converter->Sep3ShortName());
    ASSERT_EQ(Block.Count(), 4 + Errors.Count());
    EXPECT_EQ(Block.Strings(1), QStringLiteral("BH 1|B1: "));
    EXPECT_EQ(Block.Strings(2), QStringLiteral("========="));
    EXPECT_EQ(Block.Strings(4), QString());
    // With an empty short name the separating bar is dropped along with it.
    TStringList Short;
    TQClass_QuarvoObjectConverter::SEP3_AddErrorBlock(Short, Errors, QStringLiteral("BH 1"), QString());
    EXPECT_EQ(Short.Strings(1), QStringLiteral("BH 1: "));
}

TEST_F(SEP1LayerTableConversionTest, WithoutAMemoRemarkTheReportFollowsTheSupplements) {
    // The field type is changed on the converter before the conversion runs. With field 20 typed
    // "C", the report goes to ERGBEM instead of BEMERK.
    Converter->TakeOwnObjectTypeDefinitions();
    Converter->TABLES_FindDataStructure(QStringLiteral("S3SCHDAT"))
        ->GetFieldDefs()
        ->FieldDef(20)
        ->SetField_Type(QStringLiteral("C"));
    TQClass_Table& Layers = AddLayers({{"1.5", "q", "S,u", "", "", "", "E1", "R1"}, {"3", "", "S,lag,G"}});
    int Version = 0;
    TStringList Errors;
    ASSERT_TRUE(Convert(Layers, Version, Errors));
    const QStringList Supplements = ConvertedColumn(&Destination(), "ERGBEM");
    ASSERT_EQ(Supplements.size(), 3);
    // The report is joined to existing supplements with ", ", while the memo remark uses a line
    // break. Without supplements it starts the field, with no separator in front.
    EXPECT_TRUE(Supplements[0].startsWith(QStringLiteral("E1, ") + ReportHeading)) << Supplements[0].toStdString();
    EXPECT_TRUE(Supplements[1].startsWith(ReportHeading));
    EXPECT_EQ(Supplements[2], QStringLiteral("G")) << "a sub-layer keeps its unconverted text there";
    // The layer's own remark stays where it was; just the report has moved.
    EXPECT_EQ(ConvertedColumn(&Destination(), "BEMERK"), QStringList({"R1", "", ""}));
}

TEST_F(SEP1LayerTableConversionTest, ASecondVersionAndAnInterpretationPassAreMarked) {
    Context.Form = TSEPSourceForm::sfSEP1;
    // Starting at 1 stands for a first version already converted. The title then gets the group
    // "HSM_" instead of "ERST", and the layer records carry the same group.
    int Version = 1;
    Converter->SEP3_AddVersion(Context, Version, false);
    TQClass_Table& Layers = AddLayers({{"2", "q", "S"}});
    TStringList Errors;
    // Called directly, because Convert passes false for the argument that marks the interpretation
    // pass. That pass still writes records and advances the version to 2, but leaves the statistic
    // alone.
    ASSERT_TRUE(Converter->SEP3_ConvertLayerTable(Context, Layers, Destination(), Version, Errors, true, 0));
    const TQClass_Table* Titles = Converter->TABLES_FindTable(QStringLiteral("S3SCHTIT"));
    ASSERT_EQ(Titles->RecordCount(), 1);
    EXPECT_EQ(Titles->GetRecord(0)->GetValue(2), QStringLiteral("1"));
    EXPECT_EQ(Titles->GetRecord(0)->GetValue(11), QStringLiteral("HSM_"));
    EXPECT_EQ(Titles->GetRecord(0)->GetValue(13), QStringLiteral("2"));
    EXPECT_EQ(ConvertedColumn(&Destination(), "INTGRUPPE"), QStringList{"HSM_"});
    EXPECT_EQ(Version, 2);
    EXPECT_EQ(Statistic.LayerCnt, 0) << "the interpretation pass counts no layers";
    EXPECT_EQ(Statistic.succLayerCnt, 0);

    // Field 3 is the stratigraphy. The check looks there for one of the given codes: "qh,jo"
    // matches a list with "jo" and does not match a list with "jm".
    Layers.GetRecord(0)->SetValue(3, QStringLiteral("qh,jo"));
    TStringList Codes;
    Codes.Add(QStringLiteral("jo"));
    EXPECT_TRUE(TQClass_QuarvoObjectConverter::SEP3_IsInterpretationTable(Layers, Codes));
    TStringList Other;
    Other.Add(QStringLiteral("jm"));
    EXPECT_FALSE(TQClass_QuarvoObjectConverter::SEP3_IsInterpretationTable(Layers, Other));
}

TEST_F(SEP1LayerTableConversionTest, TheSHFormHeadsTheErrorLinesOfAVersionOnce) {
    Context.Form = TSEPSourceForm::sfSH;
    // Two failing layers with a good one between them: a heading written per error would appear
    // twice here, and the good layer must add no line.
    TQClass_Table& Layers = AddLayers({{"1", "", "S,xyz"}, {"2", "", "S"}, {"3", "", "G,xyz"}});
    int Version = 0;
    TStringList Errors;
    ASSERT_TRUE(Convert(Layers, Version, Errors));
    QStringList Lines;
    for (int i = 0; i < Errors.Count(); ++i) Lines << Errors.Strings(i);
    // count() compares whole lines, whereas filter() below matches parts of a line, because the
    // depth and further text follow the searched words.
    EXPECT_EQ(Lines.count(QStringLiteral("1. Schichtenverzeichnis:")), 1);
    EXPECT_EQ(Lines.value(0), QStringLiteral("1. Schichtenverzeichnis:"));
    EXPECT_EQ(Lines.value(1), QString());
    EXPECT_EQ(Lines.filter(QStringLiteral("Schicht mit Unterkante")).size(), 2);
}

TEST_F(SEP1LayerTableConversionTest, AnInterpretationErratumOfASubLayerIsIgnored) {
    // The erratum stands behind "lag" and so belongs to the sub-layer. In ThreeLayers "I:xy"
    // stands in a plain layer and does reach INTERPRET.
    TQClass_Table& Layers = AddLayers({{"2", "", "S,lag,G,I:zz"}});
    int Version = 0;
    TStringList Errors;
    ASSERT_TRUE(Convert(Layers, Version, Errors));
    EXPECT_EQ(ConvertedColumn(&Destination(), "SART"), QStringList({"", "lag"}));
    EXPECT_EQ(ConvertedColumn(&Destination(), "INTERPRET"), QStringList({"", ""}));
}

TEST_F(SEP1LayerTableConversionTest, ACancelAfterTheFirstLayerKeepsItAndLeavesTheVersion) {
    TQClass_Table& Layers = ThreeLayers();
    const QStringList Before = Snapshot(Layers);
    // QAction and ProgressCancelled are global, so the guard must reset both however the test
    // ends. Otherwise the cancel would carry over into the next conversion.
    QAction = new TQAction;
    const auto FreeAction = qScopeGuard([] {
        delete QAction;
        QAction = nullptr;
        ProgressCancelled = false;
    });
    // the busy window lets the events through; the user cancels while the first layer is converted
    QTimer::singleShot(0, [] { ProgressCancelled = true; });
    int Version = 0;
    TStringList Errors;
    // The cancel takes effect between layers: the first one is finished and counted, the second is
    // not begun, and the version stays 0 although its title record has been added.
    EXPECT_FALSE(Convert(Layers, Version, Errors));
    EXPECT_TRUE(ProgressCancelled);
    EXPECT_EQ(Version, 0);
    EXPECT_EQ(ConvertedColumn(&Destination(), "PETRO"), QStringList{"S(u)"});
    EXPECT_EQ(Statistic.LayerCnt, 1);
    EXPECT_EQ(Snapshot(Layers), Before);
}

TEST_F(SEP1LayerTableConversionTest, AFailureEndsTheTableAndGivesTheSourceRecordBack) {
    TQClass_Table& Layers = ThreeLayers();
    const QStringList Before = Snapshot(Layers);
    // Must stay alive during Convert. The same three layers convert without an exception in the
    // first test; this object makes the failure.
    const TFailingLayerErrorLine Failing;
    int Version = 0;
    TStringList Errors;
    EXPECT_ANY_THROW(Convert(Layers, Version, Errors));
    EXPECT_EQ(Version, 0);
    // All four records are there, that of the third layer included, so the failure strikes after
    // the layer's record was appended.
    EXPECT_EQ(Destination().RecordCount(), 4) << "what was converted stays in the converter";
    EXPECT_EQ(Snapshot(Layers), Before);
}

TEST_F(SEP1LayerTableConversionTest, GroundwaterEntriesBecomeRecordsAndLeaveTheLayers) {
    // The first layer has a dated level and a second entry, the next a fallen level alone, the
    // third a year to come. The last has no water entry and must give no record.
    TQClass_Table& Layers = AddLayers({{"1", "", "S", "", "", "U,gw(2.5;1987),ow(3.1)"},
                                       {"4", "", "G", "", "", "kp,gwf(5.5)"},
                                       {"9", "", "G", "", "", "gw(6;2999)"},
                                       {"10", "", "G", "", "", "kp"}});
    Converter->GWATER_ConvertLayerGroundwater(*Source, TSEPSourceForm::sfSEP1, true);
    const TQClass_Table* Water = Converter->TABLES_FindTable(QStringLiteral("S3GRUNDW"));
    ASSERT_NE(Water, nullptr);
    ASSERT_EQ(Water->RecordCount(), 3);
    // The second layer names just "gwf(5.5)", so its GW is 1.00, the depth-to of the first layer,
    // and not its own depth of 4.
    EXPECT_EQ(ConvertedColumn(Water, "GW"), QStringList({"2.50", "1.00", "6.00"}))
        << "a fallen level without a plain one takes the depth of the layer above";
    EXPECT_EQ(ConvertedColumn(Water, "GWF"), QStringList({"", "5.50", ""}));
    EXPECT_EQ(ConvertedColumn(Water, "GWART"), QStringList({"", "ts", ""}));
    EXPECT_EQ(ConvertedColumn(Water, "GWDATUM"), QStringList({"01.01.1987", "", ""}))
        << "a year alone is its first of January, a year to come is no date";
    EXPECT_EQ(ConvertedColumn(Water, "GWBEM"), QStringList({"ow(3.1)", "", ""}))
        << "cleft water finds the groundwater depth taken";
    // The water entries are cut out together with their commas; the other codes stay. A field that
    // held nothing else ends up empty.
    EXPECT_EQ(ConvertedColumn(&Layers, "ZUSATZ"), QStringList({"U", "kp", "", "kp"}));
}

TEST_F(SEP1LayerTableConversionTest, AnObjectsOwnGroundwaterTableStillDeletesTheRowsItHeld) {
    // a SEP3 object converted in place: the rows read before count as deleted once the new ones replace them
    auto Sep3 = NewObject<TQClass_QuarvoObject>(QStringLiteral("ABDBSEP3"));
    TQClass_Table& Water = *Sep3->TABLES_TableNeeded(QStringLiteral("S3GRUNDW"));
    TQClass_Record* Read = Water.AppendRecord();
    Read->RecordID = 5;
    Read->SetValue(2, QStringLiteral("7.00"));
    // Notes the ids the table holds at this moment, so it has to follow the assignment of id 5.
    // The deletion check below relies on that list.
    Water.TableData()->RecordIDs_Create();
    // A SEP3 object keeps its layers in KEVSCHGE, again with the depth in field 2 and the
    // additional information in field 7.
    TQClass_Record* Layer = Sep3->TABLES_TableNeeded(QStringLiteral("KEVSCHGE"))->AppendObjectRecord();
    Layer->SetValue(2, QStringLiteral("3"));
    Layer->SetValue(7, QStringLiteral("gw(2.5)"));
    Converter->GWATER_ConvertLayerGroundwater(*Sep3, TSEPSourceForm::sfSEP3, true);
    ASSERT_GE(Water.RecordCount(), 1);
    // The new records land in the object's own table, whereas the SEP1 tests find theirs in the
    // converter.
    EXPECT_NE(Water.GetRecord(0)->RecordID, 5);
    EXPECT_TRUE(Water.TableData()->RecordIDs_RecordIdInList(5));
    EXPECT_TRUE(Water.TableData()->RecordIDs_HasDeletedRecords());
    EXPECT_EQ(Layer->GetValue(7), QString());
}

TEST_F(SEP1LayerTableConversionTest, LayersAreWorkedInTheTextOrderOfTheirIndexes) {
    // Eleven layers are the least that shows the order. As text, index "10" sorts before "2", so
    // the entry of the last layer comes out first; with indexes 0 to 9 both orders agree.
    for (int i = 0; i <= 10; ++i) {
        // A named variable, because the layer list keeps just a pointer to its characters.
        const QByteArray Depth = QByteArray::number(i + 1);
        const char* Zusatz = i == 2 ? "gw(2.5)" : i == 10 ? "gw(10.5)" : "kp";
        AddLayers({{Depth.constData(), "", "S", "", "", Zusatz}});
    }
    Converter->GWATER_ConvertLayerGroundwater(*Source, TSEPSourceForm::sfSEP1, true);
    EXPECT_EQ(ConvertedColumn(Converter->TABLES_FindTable(QStringLiteral("S3GRUNDW")), "GW"),
              QStringList({"10.50", "2.50"}));
}

} // namespace
