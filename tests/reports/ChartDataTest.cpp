// The chart, time-line and sounding builders of the measurement-data list over the shared fixture on each of the
// four systems: the points of ternary, XY, circle and Schoeller series, the Stiff values and time range, the value
// tables of histograms and box plots, the extended Durov protocol, time-line points and measurement soundings.
#include "MesDataFixture.h"

#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "elements/TQClass_DiagParams.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_TableStructure.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainMain.h"
#include "primitives/TQClass_PolyPoints.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Gives the tests a cache entry over the fixture's borehole and shorthands to source, change and
// read back data. Most tests load records first, hand a builder the source made by From and
// compare the filled table as text. The expected numbers rest on the two LOC records having
// READING 1 and 2, unless a test changes them.
class ChartDataTest : public MesDataFixture {
protected:
    // The base goes first because it makes Object. When it reports that set-up stopped, Entry
    // stays null. The entry gets its pointer through get(), so ownership stays with the fixture,
    // and the hold flag is switched off to match.
    void SetUp() override {
        MesDataFixture::SetUp();
        if (SetUpStopped()) return;
        Entry = CreateRoot<TQClass_LoadedQuarvoObject>();
        Entry->LoadedObject = Object.get();
        Entry->HoldQuarvoObjectInstance = false;
    }
    // The entry holds a bare pointer to Object, so it is released before the base takes down what
    // that pointer refers to.
    void TearDown() override {
        Entry.reset();
        MesDataFixture::TearDown();
    }
    // The source of the location data of the fixture borehole for the data types.
    TQChartLoaderSource From(std::initializer_list<QString> ATypes) {
        // The returned source points at the members Ids and Types and does not own lists of its
        // own. A second call therefore changes what an earlier source sees, and a test may empty
        // or reuse the lists after the call. The source must not outlive the fixture.
        Ids = List_({LocInvid});
        Types = List_(ATypes);
        TQChartLoaderSource source;
        source.Object = Entry.get();
        source.ObjectIDs = &Ids;
        source.DatTypes = &Types;
        source.DataSourceType = 1;
        return source;
    }
    // The loaded record of the data type and INVID, to change a value before a build.
    TQClass_Record& LoadedRecord(const QString& AInvid, const QString& AType, int AIndex) {
        // The cast lifts the const of the loaded table, so a change is made in the loaded record
        // itself and nothing is written to the database. Later builds in the same test see the
        // changed value.
        return *const_cast<TQClass_Table*>(Loaded(AInvid, AType))->GetRecord(AIndex);
    }
    // The date and time of a loaded record of the data type.
    TDateTime Stamp(const QString& AType, int AIndex) const {
        const TQClass_Table* loaded = Loaded(LocInvid, AType);
        return loaded->GetRecord(AIndex)->GetValueTimeStamp(loaded->FindFieldIndex(QStringLiteral("SMPDATE")),
                                                            loaded->FindFieldIndex(QStringLiteral("SMPTIME")));
    }
    // Turns each record into one line of the chosen fields, in the order given and joined by a
    // bar. The comparison is of texts, so the number of decimals counts: "1.000000" and "1"
    // differ. An empty field leaves nothing between its bars, as in "1.000000|5.000000|A1|||".
    static QStringList Rows(const TQClass_Table& ATable, std::initializer_list<int> AFields) {
        QStringList rows;
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            QStringList values;
            for (int field : AFields) values << ATable.GetRecord(r)->GetValue(field);
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Stays null when set-up was stopped.
    std::unique_ptr<TQClass_LoadedQuarvoObject> Entry;
    // Backing store for the pointers in the source that From returns; the last call decides the
    // content of both lists.
    TStringList Ids;
    TStringList Types;
};

TEST_P(ChartDataTest, TrianglePointsAreTheWeightedPositionsAndAZeroSumGivesNone) {
    Load({LocInvid}, {"CHM"});
    // The reading's own value does not matter here: with a single weight other than zero it
    // cancels out, v/v = 1, and the point falls on a corner. The corners are left (0, 0), right
    // (1, 0) and upper (0.5, 0.866), the last being the height of a triangle with side 1.
    const QString ten = QStringLiteral("$CHM:READING$");
    const QString zero = QStringLiteral("0*$CHM:READING$");
    struct Case {
        QString Left, Upper, Right;
        QStringList Rows;
    };
    const Case cases[] = {
        {zero, zero, ten, {"1.000000|0.000000"}},
        {ten, zero, zero, {"0.000000|0.000000"}},
        {zero, ten, zero, {"0.500000|0.866000"}},
        // 0/0 would give a point at NaN: the record is dropped like one whose formula fails
        {zero, zero, zero, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Left + " " + c.Upper + " " + c.Right).toStdString());
        auto result = CreateRoot<TQClass_Table>();
        // Every case gets a new result table, so the empty list expected for the zero sum cannot
        // be confused with rows of the case before.
        List->MakeTriangleSerie(From({"CHM"}), QString(), c.Left, c.Upper, c.Right, QString(), nullptr,
                                result.get());
        EXPECT_EQ(Rows(*result, {0, 1}), c.Rows);
    }
}

TEST_P(ChartDataTest, XYPointsFollowTheirFormulasCategoriesAndSortField) {
    Load({LocInvid}, {"LOC"});
    const QString reading = QStringLiteral("$LOC:READING$");
    auto axis = CreateRoot<TQClass_QDChartAxis>();
    // plain measurement data, labels from the object
    auto result = CreateRoot<TQClass_Table>();
    // With READING 1 and 2 the X values are 1 and 2 and the Y values twice that. The label formula
    // names a property of the borehole, so both points carry the same text B7.
    List->MakeXYSerie(From({"LOC"}), QString(), false, false, axis.get(), nullptr, reading,
                      QStringLiteral("2*$LOC:READING$"), QStringLiteral("$SHORTNAME$"), QString(), nullptr,
                      result.get());
    EXPECT_EQ(Rows(*result, {0, 1, 2}), (QStringList{"1.000000|2.000000|B7", "2.000000|4.000000|B7"}));
    // a single-macro X whose text reads as no number skips that record only
    LoadedRecord(LocInvid, "LOC", 1).SetValue(QStringLiteral("REMARK"), QStringLiteral("7.5"));
    // One table serves all builds of this test, so it is emptied before each build; otherwise rows
    // of the previous formula would stand in the comparison.
    result->ClearRecords();
    // Only the second record now has a number as its remark, so the one point is X 7.5 with that
    // record's READING 2 as Y. The first record is passed over without ending the build.
    List->MakeXYSerie(From({"LOC"}), QString(), false, false, axis.get(), nullptr,
                      QStringLiteral("$LOC:REMARK$"), reading, QString(), QString(), nullptr, result.get());
    EXPECT_EQ(Rows(*result, {0, 1}), (QStringList{"7.500000|2.000000"}));
    // a category chart without distance formula writes 0 for every point
    axis->ChartParameter()->SetRecordsBuildXCategories(true);
    result->ClearRecords();
    List->MakeXYSerie(From({"LOC"}), QString(), false, false, axis.get(), nullptr, reading, reading, QString(),
                      QString(), nullptr, result.get());
    EXPECT_EQ(Rows(*result, {0, 1}), (QStringList{"0.000000|1.000000", "0.000000|2.000000"}));
    // The axis is shared with the builds below; left on, the category mode would go on writing 0
    // as X and hide the sorted values.
    axis->ChartParameter()->SetRecordsBuildXCategories(false);
    // a numeric sort field orders the points by number: 10 after 2
    LoadedRecord(LocInvid, "LOC", 0).SetValue(QStringLiteral("READING"), QStringLiteral("10"));
    result->ClearRecords();
    List->MakeXYSerie(From({"LOC"}), QString(), false, false, axis.get(), nullptr, reading, reading, QString(),
                      QStringLiteral("LOC:READING"), nullptr, result.get());
    EXPECT_EQ(Rows(*result, {0, 6}), (QStringList{"2.000000|2", "10.000000|10"}));
    // the cancel flag ends the loop before the first record
    ProgressCancelled = true;
    result->ClearRecords();
    List->MakeXYSerie(From({"LOC"}), QString(), false, false, axis.get(), nullptr, reading, reading, QString(),
                      QString(), nullptr, result.get());
    EXPECT_EQ(result->RecordCount(), 0);
    // Must be reset before the last check, or the cancelled loop alone would explain its empty
    // result.
    ProgressCancelled = false;
    // no ids and no query: nothing
    TQChartLoaderSource none = From({"LOC"});
    // The source was made before this line but points at Ids, so clearing the member takes the
    // borehole away from it. The data types remain set.
    Ids.Clear();
    List->MakeXYSerie(none, QString(), false, false, axis.get(), nullptr, reading, reading, QString(), QString(),
                      nullptr, result.get());
    EXPECT_EQ(result->RecordCount(), 0);
}

TEST_P(ChartDataTest, XYPointsFromDataSequencesAndDynamicMeasurementData) {
    // two sequences at the depths 1, 2 and 3; the layer down to 2 is sand, the one below clay
    for (const auto& [name, values] : {std::pair{"Qc", QStringList{"2", "4", "6"}},
                                       std::pair{"Fs", QStringList{"10", "20", "30"}}}) {
        // The row index plus 1 is the depth, which both sequences share: depth 2 has Qc 4 and Fs
        // 20. Records that lie at the same depth are what lets one point combine both sequences in
        // its X and Y.
        TQClass_Table* sequence = Object->DATASEQ_TableNeeded(QLatin1String(name));
        for (int i = 0; i < values.size(); ++i)
            SiteObjectFixture::AddRecord(sequence, {{"DEPTH", QString::number(i + 1)}, {"SNDVALUE", values[i]}});
    }
    // Asking for row 1 has to leave rows 0 and 1 in place, because the loop below writes to both
    // without testing the pointer.
    ASSERT_TRUE(Object->LAYERS_RecordNeeded(QStringLiteral("LAYERS"), 1, -1, false));
    for (const auto& [row, bottom, petro] : {std::tuple{0, "2", "Sand"}, std::tuple{1, "5", "Clay"}}) {
        TQClass_Record* layer = Object->TABLES_GetRecord(QStringLiteral("LAYERS"), row, -1);
        layer->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(bottom));
        layer->SetValue(QStringLiteral("PETRO"), QLatin1String(petro));
    }
    // A preselection on the layer table rather than on the measured values. The depths 1 and 2
    // pass and 3 does not, so a value lying exactly on the lower boundary of the sand still
    // belongs to the sand.
    auto sand = CreateRoot<TQClass_PreSelection>();
    auto* selector = sand->Selectors()->AddClassToCollection<TQClass_Selector>();
    selector->SetSelectionObject(QStringLiteral("LAYERS"));
    selector->SetExpressionMacro(QStringLiteral("$PETRO$='Sand'"));
    const QString depth = QStringLiteral("$>DYM:LOG1.DEPTH$");
    const QString value = QStringLiteral("$>DYM:LOG1.VALUE$");
    // Builds one serie and returns its first six fields. The two flags are always opposite, so a
    // call reads either data sequences or dynamic measurement data. No data types are given, and
    // the axis is null, which this builder has to accept. It is called once before LOG1 exists and
    // must then return no rows.
    const auto build = [&](bool ADataSequences, const QString& AX, const QString& AY, TQClass_PreSelection* APre,
                           const QString& ASelection) {
        TQChartLoaderSource source = From({});
        source.PreSelection = APre;
        source.Selection = ASelection;
        auto result = CreateRoot<TQClass_Table>();
        // the label of a point is the record's translation of the sequence Qc, or of the row's name
        const QString label = ADataSequences ? QStringLiteral("$>DS:Qc$") : QStringLiteral("$>DYM:LOG1.NAME$");
        List->MakeXYSerie(source, QString(), ADataSequences, !ADataSequences, nullptr, nullptr, AX, AY, label,
                          QString(), nullptr, result.get());
        return Rows(*result, {0, 1, 2, 3, 4, 5});
    };
    // no class-data table of type 37 yet
    EXPECT_EQ(build(false, depth, value, nullptr, QString()), QStringList());

    // a result table LOG1 of the dynamic measurement data with three rows
    SiteObjectFixture::AddDynamicMeasurementTable(*Object);
    // The result tables hang on the class data of this table, not on the borehole directly, hence
    // the way through TableClassData and the checked cast before DynTables can be used.
    TQClass_Table* classData = Object->TABLES_TableNeeded(QStringLiteral("Q1GRDYDA"));
    ASSERT_NE(classData, nullptr);
    auto* data = dynamic_cast<TQClass_DynamicMeasurementData*>(classData->TableClassData());
    ASSERT_NE(data, nullptr);
    auto* log = data->DynTables()->AddClassToCollection<TQClass_Table>();
    // This description is the name by which a formula finds the table: $>DYM:LOG1.DEPTH$ means the
    // field DEPTH of the table described as LOG1. The last case below asks for LOG2 and gets no
    // rows.
    log->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("LOG1"));
    // The three fields are defined before the first record is appended, and their order fixes the
    // positions 0, 1 and 2 used to fill the records.
    DefinitionsBuilder::Field(log->TableStructure(), QStringLiteral("DEPTH"), "N", 20, 4);
    DefinitionsBuilder::Field(log->TableStructure(), QStringLiteral("NAME"), "C", 20, 0);
    DefinitionsBuilder::Field(log->TableStructure(), QStringLiteral("VALUE"), "N", 20, 4);
    // The names are chosen so that the two LIKE patterns part them: 'A%' takes A1 and AB1, while
    // '_B%' takes only AB1, since B1 has its B in the first place and not in the second.
    for (const auto& [at, name, reading] :
         {std::tuple{"1", "A1", "5"}, std::tuple{"2", "AB1", "7"}, std::tuple{"3", "B1", "9"}}) {
        TQClass_Record* record = log->AppendRecord();
        record->SetValue(0, QLatin1String(at));
        record->SetValue(1, QLatin1String(name));
        record->SetValue(2, QLatin1String(reading));
    }

    struct Case {
        const char* Name;
        bool DataSequences;
        QString X, Y;
        TQClass_PreSelection* PreSelection;
        QString Selection;
        QStringList Rows;
    };
    // In the first case depth 1 has Qc 2 and Fs 10, so X is 2 and Y is 2*10 = 20. The row then
    // reads X, Y, label, depth, X, Y. The label is the sequence value as entered, "2", without the
    // six decimals of the formula results.
    const Case cases[] = {
        {"data sequences: depth and X, Y again in fields 3 to 5", true, "$>DS:Qc$", "2*$>DS:Fs$", nullptr, {},
         {"2.000000|20.000000|2|1|2.000000|20.000000", "4.000000|40.000000|4|2|4.000000|40.000000",
          "6.000000|60.000000|6|3|6.000000|60.000000"}},
        {"the record below the sand layer is skipped", true, "$>DS:Qc$", "$>DS:Fs$", sand.get(), {},
         {"2.000000|10.000000|2|1|2.000000|10.000000", "4.000000|20.000000|4|2|4.000000|20.000000"}},
        {"dynamic data: every row labelled, no extra fields", false, depth, value, nullptr, {},
         {"1.000000|5.000000|A1|||", "2.000000|7.000000|AB1|||", "3.000000|9.000000|B1|||"}},
        {"a selection with \"%\"", false, depth, value, nullptr, "$>DYM:LOG1.NAME$ LIKE 'A%'",
         {"1.000000|5.000000|A1|||", "2.000000|7.000000|AB1|||"}},
        {"a selection with \"_\"", false, depth, value, nullptr, "$>DYM:LOG1.NAME$ LIKE '_B%'",
         {"2.000000|7.000000|AB1|||"}},
        {"no graphic table for the X formula", false, "$>DYM:LOG2.DEPTH$", value, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(build(c.DataSequences, c.X, c.Y, c.PreSelection, c.Selection), c.Rows);
    }
    EXPECT_EQ(log->RecordCount(), 3) << "the selection works on a copy";
    // The builds must also leave the structure of LOG1 alone, because the macros find the field by
    // its name.
    EXPECT_EQ(log->TableStructure()->GetFieldDefs()->FieldDef(0)->Field_Name(), QStringLiteral("DEPTH"));
}

TEST_P(ChartDataTest, SchoellerRecordWithAFailingFormulaAddsNoPointAndNamesIt) {
    Load({LocInvid}, {"LOC"});
    auto chart = CreateRoot<TQClass_QDChartSchoeller>();
    // the last record (READING 2) divides by zero in the third formula
    const QString failing = QStringLiteral("10/($LOC:READING$-2)");
    // For READING 1 the values are 1, 3*1 = 3 and 10/(1-2) = -10. For READING 2 the first two
    // formulas would give 2 and 6, but the third divides by zero, and then the whole record is
    // left out instead of a line with a gap.
    for (const QString& formula : {QStringLiteral("$LOC:READING$"), QStringLiteral("3*$LOC:READING$"), failing})
        chart->SchoellerChartParams()->AddClassToCollection<TQClass_SchoellerChartParam>()->SetFormula(formula);
    // Off the axis the positions are 1, 2 and 3. A row holds pairs of position and value, so
    // fields 0, 2 and 4 are the positions and 1, 3 and 5 the values.
    chart->SetStartOnAxis(false);
    auto result = CreateRoot<TQClass_Table>();
    List->MakeSchoellerSerie(From({"LOC"}), QString(), chart.get(), nullptr, result.get());
    EXPECT_EQ(Rows(*result, {0, 1, 2, 3, 4, 5}),
              (QStringList{"1|1.000000|2|3.000000|3|-10.000000"}));
    // The protocol gets the failing formula exactly as written, put into text 6016 and ended by a
    // line break. The formulas that succeeded are not named.
    EXPECT_EQ(chart->Protokoll, GetTextFmt(6016, {failing}) + QStringLiteral("\r\n"));
    // with StartOnAxis the positions start at 0
    chart->SetStartOnAxis(true);
    result->ClearRecords();
    List->MakeSchoellerSerie(From({"LOC"}), QString(), chart.get(), nullptr, result.get());
    EXPECT_EQ(Rows(*result, {0, 2, 4}), (QStringList{"0|1|2"}));
}

TEST_P(ChartDataTest, ExtendedDurovNamesTheFailingBottomFormulaAndDropsItsRow) {
    Load({LocInvid}, {"LOC"});
    const QString reading = QStringLiteral("$LOC:READING$");
    // the last record (READING 2) divides by zero in the bottom formula
    const QString failing = QStringLiteral("10/($LOC:READING$-2)");
    auto chart = CreateRoot<TQClass_QDChartDurovN>();
    // All corners of both triangles get the same formula, so their three weights are equal and not
    // zero for either record. The triangles cannot fail, and a dropped row can only come from the
    // extension's own formulas.
    for (TQClass_QDChartTriangleDurov* triangle : {chart->QDChartTriangleDurovLeft(), chart->QDChartTriangleDurovTop()})
        for (TQClass_QDChartParameter* parameter :
             {triangle->QDChartParameterTop(), triangle->QDChartParameterBottom(), triangle->QDChartParameterRight()})
            parameter->SetFormula(reading);
    TQClass_QDChartDurovExt* ext = chart->QDChartDurovExt();
    ext->SetUseExt(true);
    // For READING 1 the right formula gives 3*1 = 3 in field 9 and the bottom one 10/(1-2) = -10
    // in field 8. For READING 2 the right one would still give 6, but the failure at the bottom
    // drops the row.
    ext->QDChartDurovXYRight()->QDChartAxis()->ChartParameter()->SetFormula(QStringLiteral("3*$LOC:READING$"));
    ext->QDChartDurovXYBottom()->QDChartAxis()->ChartParameter()->SetFormula(failing);
    auto result = CreateRoot<TQClass_Table>();
    List->MakeDurovNSerie(From({"LOC"}), QString(), QString(), chart.get(), nullptr, result.get());
    EXPECT_EQ(Rows(*result, {8, 9}), (QStringList{"-10.000000|3.000000"}));
    // Here the protocol is the bare text without a line break at its end, unlike that of the
    // Schoeller serie.
    EXPECT_EQ(chart->Protokoll, GetTextFmt(6016, {failing}));
}

TEST_P(ChartDataTest, StiffTakesItsSampleInsideTheRangeAndKeepsTheStampsOutsideIt) {
    Load({LocInvid}, {"LOC"});
    auto stiff = CreateRoot<TQClass_QDChartStiff>();
    stiff->QDChartDataSource()->SetDataSourceType(1);
    // The parameter list is added first, as LeftParam(0) and RightParam(0) below address its first
    // entry.
    stiff->ChartParamsLists()->AddClassToCollection<TQClass_ChartParamsList>();
    stiff->LeftParam(0)->SetFormula(QStringLiteral("$LOC:READING$"));
    stiff->RightParam(0)->SetFormula(QStringLiteral("10*$LOC:READING$"));
    TQClass_QDTimeAxisRange* range = stiff->QDTimeAxisRange();
    // the first sample, then with srt_Last the last one
    List->MakeStiffChart(From({"LOC"}), stiff.get());
    // One record although two samples are loaded: the chart shows a single sample. The values 1
    // and 10 belong to the same sample, as the right formula is ten times the left.
    ASSERT_EQ(stiff->ResultTableLeft()->RecordCount(), 1);
    EXPECT_EQ(stiff->LeftParam(0)->m_Value, 1);
    EXPECT_EQ(stiff->RightParam(0)->m_Value, 10);
    // Record choice and end type are set by property number, 11 here and 6 below, with the enum
    // value cast to a byte. The numbers must keep matching the range class.
    range->SetPVByte(11, quint8(TStiffRecordType::srt_Last));
    List->MakeStiffChart(From({"LOC"}), stiff.get());
    EXPECT_EQ(stiff->LeftParam(0)->m_Value, 2);
    // every sample outside the range: empty tables, the stamps of the first and last sample
    range->SetStartType(TTisType::tiaxt_absolut);
    range->SetStartAbsolute(EncodeDate(2020, 1, 1));
    range->SetPVByte(6, quint8(TTisType::tiaxt_absolut));
    range->SetEndAbsolute(EncodeDate(2021, 1, 1));
    List->MakeStiffChart(From({"LOC"}), stiff.get());
    EXPECT_EQ(stiff->ResultTableLeft()->RecordCount() + stiff->ResultTableRight()->RecordCount(), 0);
    // The stamps are compared with a tolerance because they are floating-point values made up of a
    // date and a time. The chart thus still reports which time span has data, even though none of
    // it lies in the chosen range.
    EXPECT_NEAR(stiff->TimeRangeStart(), Stamp("LOC", 0), 1e-7);
    EXPECT_NEAR(stiff->TimeRangeEnd(), Stamp("LOC", 1), 1e-7);
    // no data types and no query: the tables are cleared
    auto fresh = CreateRoot<TQClass_QDChartStiff>();
    fresh->ChartParamsLists()->AddClassToCollection<TQClass_ChartParamsList>();
    fresh->PrepareResultTable();
    // From({}) still supplies the borehole's id, so only the data types are missing here.
    List->MakeStiffChart(From({}), fresh.get());
    EXPECT_EQ(fresh->ResultTableLeft()->RecordCount() + fresh->ResultTableRight()->RecordCount(), 0);
}

TEST_P(ChartDataTest, HistogramAndBoxPlotValueTables) {
    Load({LocInvid}, {"LOC"});
    // a range that excludes every record hands an empty table
    auto histogram = CreateRoot<TQClass_QDChartHistogram>();
    histogram->QDChartDataSource()->SetDataSourceType(1);
    histogram->QDChartParameter()->SetFormula(QStringLiteral("$LOC:READING$"));
    TQClass_QDTimeAxisRange* range = histogram->QDTimeAxisRange();
    range->SetStartType(TTisType::tiaxt_absolut);
    range->SetStartAbsolute(EncodeDate(2020, 1, 1));
    range->SetPVByte(6, quint8(TTisType::tiaxt_absolut));
    range->SetEndAbsolute(EncodeDate(2021, 1, 1));
    List->MakeHistogram(From({"LOC"}), histogram.get());
    // The value 255 tells that no table was handed to the chart. The record count alone would not
    // separate an empty table that was handed from one that never arrived, as both give 0.
    EXPECT_NE(histogram->FDigitsData, 255) << "the table was not handed";
    EXPECT_EQ(histogram->ResultTable()->RecordCount(), 0);

    // box plot: a single field macro skips the record with the empty field; "x 2" of it fails and hands nothing
    LoadedRecord(LocInvid, "LOC", 0).SetValue(QStringLiteral("READING"), QString());
    auto boxplot = CreateRoot<TQClass_QDChartBoxplot>();
    boxplot->QDChartDataSource()->SetDataSourceType(1);
    TQClass_QDChartParameters* parameters = boxplot->QDChartParameters();
    // The formula goes to entry 0, so one parameter is added if the new chart starts with an empty
    // list.
    if (parameters->Count() == 0) parameters->AddClassToCollection<TQClass_QDChartParameter>();
    parameters->Parameter(0)->SetFormula(QStringLiteral("$LOC:READING$"));
    List->MakeBoxplot(From({"LOC"}), boxplot.get());
    EXPECT_EQ(Rows(*boxplot->ResultTable(), {0}), (QStringList{"2.00000000"}));
    // Skipping an empty field is no failure for a formula that is just one field macro, so nothing
    // is reported. The remaining value 2 is written with eight decimals.
    EXPECT_EQ(boxplot->Protokoll, QString());
    const QString doubled = QStringLiteral("$LOC:READING$*2");
    // A new chart is used so that neither the row nor the protocol of the first build can appear
    // in the result of the second.
    auto second = CreateRoot<TQClass_QDChartBoxplot>();
    second->QDChartDataSource()->SetDataSourceType(1);
    if (second->QDChartParameters()->Count() == 0)
        second->QDChartParameters()->AddClassToCollection<TQClass_QDChartParameter>();
    second->QDChartParameters()->Parameter(0)->SetFormula(doubled);
    List->MakeBoxplot(From({"LOC"}), second.get());
    // One record whose formula fails is enough to leave the table empty: the other record would
    // have given 2*2 = 4, and it does not appear either.
    EXPECT_EQ(second->ResultTable()->RecordCount(), 0);
    EXPECT_EQ(second->Protokoll, GetTextFmt(6016, {doubled}) + QStringLiteral("\r\n"));
}

TEST_P(ChartDataTest, TimeLinePointsTakeTheRangeEndsAndNoValuePoints) {
    using enum TTimeLineCalculationOption;
    Load({LocInvid}, {"LOC"});
    const TStringList types = List_({QStringLiteral("LOC")});
    // The builder takes its options as a plain integer, so the typed set is turned into its bit
    // pattern.
    const auto bits = [](TTimeLineCalculationOptions AOptions) { return int(AOptions.ToUInt64()); };
    // the stamps of the two records (date and time)
    const TDateTime first = Stamp("LOC", 0);
    const TDateTime second = Stamp("LOC", 1);
    // The builder writes the stamp into field 0 as a number with eight decimals, so the expected
    // texts are formed in the same way.
    const QString day1 = QString::number(first, 'f', 8);
    const QString day2 = QString::number(second, 'f', 8);
    // the range is exactly the two stamps; the formula fails on the record with READING 2
    auto result = CreateRoot<TQClass_Table>();
    // Both ends of the range belong to it, or the two records, which lie exactly on them, would be
    // missing. READING 1 gives 1/(1-2) = -1. READING 2 divides by zero, and the option for empty
    // values keeps its stamp with neither value nor sample id.
    List->CalcDataTimeLine(Entry.get(), QString(), nullptr, QStringLiteral("0"), 1, LocInvid, types, nullptr, true,
                           first, second, QStringLiteral("1/($LOC:READING$-2)"), QString(), nullptr, nullptr,
                           result.get(), bits({tlcop_AddNULLValuePoints, tlcop_AddSMPIDs}));
    EXPECT_EQ(Rows(*result, {0, 1, 5}), (QStringList{day1 + "|-1.00000000|1", day2 + "||"}));
    // without the option the failing record gives no point; a range ending before the second stamp drops it
    result->ClearRecords();
    // Start and end are the same stamp, so just the first record passes. Its formula gives READING
    // 1, and the label formula gives B7 in field 2.
    List->CalcDataTimeLine(Entry.get(), QString(), nullptr, QStringLiteral("0"), 1, LocInvid, types, nullptr, true,
                           first, first, QStringLiteral("$LOC:READING$"), QStringLiteral("$SHORTNAME$"), nullptr,
                           nullptr, result.get(), 0);
    EXPECT_EQ(Rows(*result, {0, 1, 2}), (QStringList{day1 + "|1.00000000|B7"}));
}

TEST_P(ChartDataTest, ATimeLineFormulaThatCannotBeReadIsRefusedWithItsText) {
    Load({LocInvid}, {"LOC"});
    const TStringList types = List_({QStringLiteral("LOC")});
    // Calculates over all loaded records, with no time range and no options, and returns the
    // number of points. An error of the builder passes through to the caller.
    const auto points = [&](const QString& AFormula) {
        auto result = CreateRoot<TQClass_Table>();
        List->CalcDataTimeLine(Entry.get(), QString(), nullptr, QStringLiteral("0"), 1, LocInvid, types, nullptr,
                               false, 0, 0, AFormula, QString(), nullptr, nullptr, result.get(), 0);
        return result->RecordCount();
    };
    // Four ways in which a formula cannot be read: a dot without digits, a dot in the place of an
    // operator, an operator without its second operand, and max with a single argument. None
    // depends on the values of the records.
    for (const char* formula : {".", "$LOC:READING$ . 2", "2*$LOC:READING$ +", "max($LOC:READING$)"}) {
        SCOPED_TRACE(formula);
        try {
            points(QLatin1String(formula));
            // Reached only when the call returns normally. The check is needed because without an
            // exception the catch block, and with it the comparison of the message, would be
            // passed over and the test would succeed.
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Message, GetTextFmt(6016, {QString::fromLatin1(formula)}));
        }
    }
    // formulas that read: a decimal number, one that fails on values only, and a comparison of a text, whose type
    // only the values decide
    EXPECT_EQ(points(QStringLiteral("1.5*$LOC:READING$")), 2);
    // A formula that can be read but divides by zero for READING 2 costs that one point and raises
    // no error, so 1 of the 2 records remains.
    EXPECT_EQ(points(QStringLiteral("1/($LOC:READING$-2)")), 1);
    // Only the absence of an error is checked, not the number of points a comparison of texts
    // gives.
    EXPECT_NO_THROW(points(QStringLiteral("($LOC:REMARK$='r')")));
}

TEST_P(ChartDataTest, MeasurementSoundingsOpenStepsOnlyWhereIntervalsPart) {
    // samples 0-1, 1-2 and two of zero thickness at 3 and at 0, each with one SMP record
    TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    const QString zeroAtZero = QStringLiteral("P000010007PRB004");
    // The new sample is added behind those of the fixture, so rows 0 to 2 are still Sample(1) to
    // Sample(3) when the loop below sets their intervals.
    SiteObjectFixture::AddRecord(samples, {{"INVID", zeroAtZero},
                                           {"INVZBEG", QStringLiteral("0")},
                                           {"INVZEND", QStringLiteral("0")}});
    for (const auto& [row, top, bottom] : {std::tuple{0, "0", "1"}, std::tuple{1, "1", "2"}, std::tuple{2, "3", "3"}}) {
        samples->GetRecord(row)->SetValue(QStringLiteral("INVZBEG"), QLatin1String(top));
        samples->GetRecord(row)->SetValue(QStringLiteral("INVZEND"), QLatin1String(bottom));
    }
    // Sample(2) is not listed because its record with READING 6 comes from the fixture.
    Records(*Smp, {{Sample(1), 43, "S1A", 1, "5", "0.5"},
                   {Sample(3), 44, "S3A", 1, "8", "3"},
                   {zeroAtZero, 45, "S4A", 1, "9", "0"}});
    Load({Sample(1), Sample(2), Sample(3), zeroAtZero}, {"SMP"});
    const TStringList types = List_({QStringLiteral("SMP")});
    struct Case {
        const char* Name;
        TStringList Ids;
        QStringList Rows;
    };
    // A value stands at the bottom of its interval, and an empty record opens a step. Bars 0-1 and
    // 1-2 give one opening at 0, then 5 at depth 1 and 6 at depth 2. A sample at 3 without
    // thickness opens just above itself, at 3 - 0.0001 = 2.9999. At 0 that would be a negative
    // depth, so the value itself moves to 0.0001.
    const Case cases[] = {
        {"contiguous bars: the second interval opens no step", List_({Sample(1), Sample(2)}),
         {"0.0000|", "1.0000|5", "2.0000|6"}},
        {"zero thickness at 3", List_({Sample(3)}), {"2.9999|", "3.0000|8"}},
        {"zero thickness at 0", List_({zeroAtZero}), {"0.0001|9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto result = CreateRoot<TQClass_Table>();
        List->MakeMesSondi(Object.get(), QStringLiteral("SMP:READING"), QString(), QString(), QString(), QString(),
                           TSV_DataSequenceSource::dsqsource_MESSamples, c.Ids, types, nullptr, 0, *result,
                           TDataSeqDrawType::dsqdt_bar);
        EXPECT_EQ(Rows(*result, {0, 1}), c.Rows);
    }
}

TEST_P(ChartDataTest, QuerySoundingsOfIntervalsAndOfDepths) {
    // the frame query's loaded result for the borehole: intervals (top, bottom, value)
    auto query = CreateRoot<TQClass_QQSingleQuery>();
    auto loaded = std::make_unique<TLoadedSingleQueryResult>();
    // The result is stored for one object; it carries the same INVID that the sounding below is
    // asked for.
    loaded->ResultINVID = LocInvid;
    loaded->ResultTable = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* fields = loaded->ResultTable->TableStructure()->GetFieldDefs();
    for (const char* name : {"TOP", "BOTTOM", "VALUE"}) fields->AddField(QLatin1String(name), QStringLiteral("N"), 10, 2);
    // The rows are entered out of order so that the sorting shows. By bottom they run z, a, b, c.
    // Interval b starts at 1, where a ended, and needs no step; c starts at 3 while the last depth
    // is 2, so an empty record at 2.9999 comes first.
    for (const auto& [top, bottom, value] : {std::tuple{"3", "3", "c"}, std::tuple{"1", "2", "b"},
                                             std::tuple{"0", "1", "a"}, std::tuple{"0", "0", "z"}}) {
        TQClass_Record* record = loaded->ResultTable->AppendRecord();
        record->SetValue(0, QLatin1String(top));
        record->SetValue(1, QLatin1String(bottom));
        record->SetValue(2, QLatin1String(value));
    }
    // The query takes over the result here; the local pointer is empty afterwards.
    query->LoadedResults->Add(std::move(loaded));
    // The begin field is the only thing that varies. With it depths are written with four
    // decimals, without it they keep the text of the query row, "1" and not "1.0000".
    const auto sounding = [&](const QString& ABegin) {
        auto result = CreateRoot<TQClass_Table>();
        List->MakeQuerySondi(Object.get(), query.get(), TQQResultObjectType::tmofot_location, LocInvid,
                             QStringLiteral("VALUE"), QStringLiteral("BOTTOM"), ABegin, QString(), nullptr, nullptr,
                             *result);
        return Rows(*result, {0, 1});
    };
    // sorted by bottom: a step only where an interval does not start at the last depth; zero thickness at 0 is
    // one record at 0.0001, at 3 a step just above it
    EXPECT_EQ(sounding(QStringLiteral("TOP")),
              (QStringList{"0.0000|", "0.0001|z", "1.0000|a", "2.0000|b", "2.9999|", "3.0000|c"}));
    // without a begin field the depths and values as they stand
    EXPECT_EQ(sounding(QString()), (QStringList{"0|z", "1|a", "2|b", "3|c"}));
}

TEST_P(ChartDataTest, ObjectSoundingReadsGDepthWhenDepthIsMissing) {
    // the samples' data type has DEPTH; a location data type with GDEPTH only is read by that field
    TQClass_MeasurementDataType& ground = AddDataType("GDP", false, {"GDEPTH"});
    // The list is set up again from the changed description so that it knows the new type before
    // records of it are written and loaded.
    List->InitalizeMeasurementDescription(*Database->MeasurementDescription(), QString());
    auto records = NewTable(ground);
    // The deeper record is written first. The sounding must turn them round: depth 1.5 with value
    // 5, then 2.5 with value 4.
    for (const auto& [smpid, name, reading, depth] :
         {std::tuple{71, "G1", "4", "2.5"}, std::tuple{72, "G2", "5", "1.5"}}) {
        TQClass_Record& record = AddRecord(*records, LocInvid, smpid, QLatin1String(name), QLatin1String(reading),
                                           QStringLiteral("r"));
        record.SetValueDate(4, EncodeDate(2024, 5, 1));
        record.SetValue(records->FindFieldIndex(QStringLiteral("GDEPTH")), QLatin1String(depth));
        Write(ground, record, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
    }
    Load({LocInvid}, {"GDP"});
    auto result = CreateRoot<TQClass_Table>();
    List->MakeMesSondi(Object.get(), QStringLiteral("GDP:READING"), QString(), QString(), QString(), QString(),
                       TSV_DataSequenceSource::dsqsource_MESObject, List_({LocInvid}), List_({QStringLiteral("GDP")}),
                       nullptr, 0, *result, TDataSeqDrawType::dsqdt_Curve);
    ASSERT_EQ(result->RecordCount(), 2);
    EXPECT_EQ(result->GetRecord(0)->GetValueReal(0), 1.5);
    EXPECT_EQ(result->GetRecord(0)->GetValue(1), QStringLiteral("5"));
    EXPECT_EQ(result->GetRecord(1)->GetValueReal(0), 2.5);
}

TEST_P(ChartDataTest, PiperRowsForTheSamplesWithMainIons) {
    // location water samples: two with the main ions (mg/l), one without
    TQClass_MeasurementDataType* type = NewType(*Source->DataTypes(), "WAS", false);
    TQClass_FieldDefs& params = *type->MeasurementParameterGroups()->Group(0)->ParamDefs();
    const QStringList ions = {"CA", "MG", "NA", "K", "HCO3", "CL", "SO4"};
    for (const QString& ion : ions) {
        // The field is added before its number and parameter id are set, so Count() already
        // includes it and each ion gets values of its own.
        TQClass_FieldDef* field = params.AddField(ion, QStringLiteral("N"), 10, 2);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(params.Count()));
        field->SetParam_ID(quint32(30 + params.Count()));
    }
    // From here on the test works with the type that the database returns, not with the one built
    // above.
    TQClass_MeasurementDataType& water = AddToDatabase(*type);
    List->InitalizeMeasurementDescription(*Database->MeasurementDescription(), QString());
    auto records = NewTable(water);
    // The values follow the order of the ion list. The second sample is left empty, so its ion
    // fields are never set; it is the one that must be missing from the diagrams.
    const std::vector<std::vector<const char*>> samples = {
        {"40", "10", "20", "2", "150", "30", "40"}, {}, {"80", "20", "10", "1", "250", "20", "50"}};
    for (size_t i = 0; i < samples.size(); ++i) {
        TQClass_Record& record = AddRecord(*records, LocInvid, int(91 + i), QStringLiteral("W%1").arg(i + 1),
                                           QStringLiteral("1"), QStringLiteral("r"));
        record.SetValueDate(4, EncodeDate(2024, 5, quint16(i + 1)));
        for (size_t f = 0; f < samples[i].size(); ++f)
            record.SetValue(records->FindFieldIndex(ions[qsizetype(f)]), QLatin1String(samples[i][f]));
        Write(water, record, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
    }
    Load({LocInvid}, {"WAS"});
    auto piper = CreateRoot<TQClass_QDChartPiper>();
    auto result = CreateRoot<TQClass_Table>();
    List->MakePiperSerie(From({"WAS"}), QString(), QStringLiteral("$SHORTNAME$"), piper.get(), nullptr,
                         result.get());
    ASSERT_EQ(result->RecordCount(), 2);
    EXPECT_EQ(Rows(*result, {2}), (QStringList{"B7", "B7"}));
    // a Durov row repeats fields 3 and 1 in fields 5 and 6
    auto durov = CreateRoot<TQClass_Table>();
    // The Durov serie is built with the ion parameters of the Piper chart, so it has to keep the
    // same two samples.
    List->MakeDurovSerie(From({"WAS"}), QString(), QString(), piper->Params(), nullptr, durov.get());
    ASSERT_EQ(durov->RecordCount(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(durov->GetRecord(r)->GetValue(5), durov->GetRecord(r)->GetValue(3));
        EXPECT_EQ(durov->GetRecord(r)->GetValue(6), durov->GetRecord(r)->GetValue(1));
    }
    // the first row's diamond point is the area classification's plot point of its record
    const TQClass_Table* loaded = Loaded(LocInvid, "WAS");
    // The value -1 is a marker: it shows below whether the classification wrote to the coordinates
    // or left them alone.
    double x = -1, y = -1;
    List->AreaClassification_Piper(piper->Params(), loaded->GetRecord(0), x, y);
    EXPECT_NEAR(x, result->GetRecord(0)->GetValueReal(5), 1e-6);
    EXPECT_NEAR(y, result->GetRecord(0)->GetValueReal(6), 1e-6);
    // a record without the main ions leaves the plot point as it is
    x = y = -1;
    // Index 1 is the sample without ions. Both variables were set back to -1 before, because the
    // first call overwrote them.
    List->AreaClassification_Piper(piper->Params(), loaded->GetRecord(1), x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);

    // rows of a frame query are interpreted as the summary's are: the code -88 ("not determined") of a main ion
    // counts as the summary's interpretation makes it
    TQClass_Record& first = LoadedRecord(LocInvid, QStringLiteral("WAS"), 0);
    // Changed before both builds that follow, since the Piper serie and the summary are made from
    // the same loaded record.
    first.SetValue(Loaded(LocInvid, "WAS")->FindFieldIndex(QStringLiteral("CA")), QStringLiteral("-88"));
    auto summarised = CreateRoot<TQClass_Table>();
    List->MakePiperSerie(From({"WAS"}), QString(), QString(), piper.get(), nullptr, summarised.get());
    auto query = CreateRoot<TQClass_QQSingleQuery>();
    auto frame = std::make_unique<TLoadedSingleQueryResult>();
    frame->ResultINVID = LocInvid;
    frame->ResultTable = CreateRoot<TQClass_Table>();
    // Ids and Types still hold what the last call of From put there, the borehole and WAS. The
    // summary has all 3 samples; the one without ions is only dropped when the diagram is built.
    List->MakeSummaryTable(Object.get(), 1, Ids, Types, nullptr, QString(), {}, *frame->ResultTable);
    ASSERT_EQ(frame->ResultTable->RecordCount(), 3);
    const int calcium = frame->ResultTable->FindFieldIndex(QStringLiteral("WAS:CA"));
    // Makes sure that the frame still holds the code itself. Otherwise the two series could agree
    // without the Piper build having interpreted anything.
    EXPECT_EQ(frame->ResultTable->GetRecord(0)->GetValue(calcium), QStringLiteral("-88"));
    query->LoadedResults->Add(std::move(frame));
    // The query's result is found by the frame object's id, which has to equal the ResultINVID set
    // above.
    TQChartLoaderSource fromQuery = From({"WAS"});
    fromQuery.SourceQuery = query.get();
    fromQuery.FrameObjectID = LocInvid;
    auto queried = CreateRoot<TQClass_Table>();
    List->MakePiperSerie(fromQuery, QString(), QString(), piper.get(), nullptr, queried.get());
    // Field 2, the label, is left out; the comparison is about the calculated positions.
    EXPECT_EQ(Rows(*queried, {0, 1, 3, 4, 5, 6}), Rows(*summarised, {0, 1, 3, 4, 5, 6}));
}

TEST_P(ChartDataTest, GrainSerieTakesTheAnalysisOfTheSamplesG78Record) {
    TQClass_MeasurementDataType* type = NewType(*Source->DataTypes(), "G78", false);
    TQClass_FieldDefs& params = *type->MeasurementParameterGroups()->Group(0)->ParamDefs();
    TQClass_FieldDef* field = params.AddField(QStringLiteral("GRZRESULT"), QStringLiteral("M"), 0, 0);
    field->SetField_Grp(QStringLiteral("G1"));
    field->SetField_Cnt(quint16(params.Count()));
    field->SetParam_ID(20);
    TQClass_MeasurementDataType& grainType = AddToDatabase(*type);
    List->InitalizeMeasurementDescription(*Database->MeasurementDescription(), QString());
    // sample 1's analysis: two hydrometer readings and a named band set
    auto grain = CreateRoot<TQClass_GrainMain>();
    grain->SetAnalysisType(TTrialType::an_Areometer);
    // Each pair is a grain diameter and the percentage passing it.
    for (const auto& [diameter, percent] : {std::pair{0.08, 30.0}, std::pair{0.01, 10.0}}) {
        auto* reading = grain->GetAlluviumAnalysis()->Readings()->AddClassToCollection<TQClass_GrainAreometer>();
        reading->SetDiameter(diameter);
        reading->SetPassPercentAll(percent);
    }
    grain->GetGrainChartSetup()->GetCurveAreas()->SetName(QStringLiteral("Band A"));
    auto records = NewTable(grainType);
    TQClass_Record& record = AddRecord(*records, Sample(1), 81, QStringLiteral("K1"), QStringLiteral("1"),
                                       QStringLiteral("r"));
    record.SetValueDate(4, EncodeDate(2024, 5, 1));
    // The whole analysis is stored as XML in one field. This is a snapshot, so the readings and
    // the band name have to be set before it is taken.
    record.SetValue(records->FindFieldIndex(QStringLiteral("GRZRESULT")), grain->SaveToClassXMLString());
    Write(grainType, record, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
    auto expected = CreateRoot<TQClass_Table>();
    // The expected rows come from the same analysis object, so the test compares the way through
    // the database and back and does not fix the calculated numbers.
    grain->GetMessVals(expected.get(), true);
    // Without this check two empty tables would count as equal for the first sample.
    ASSERT_GT(expected->RecordCount(), 0);

    // Sample(2) has no G78 record. It must give no rows and leave the band set as it was, which is
    // checked against the name of a newly made one.
    for (const auto& [invid, analysed] : {std::pair{Sample(1), true}, std::pair{Sample(2), false}}) {
        SCOPED_TRACE(invid.toStdString());
        auto result = CreateRoot<TQClass_Table>();
        auto areas = CreateRoot<TQClass_GrainConfCurveAreas>();
        auto curve = CreateRoot<TQClass_PolyCurve>();
        List->MakeGrainSerie(Entry.get(), QString(), QStringLiteral("MYDB"), invid, QString(), nullptr, result.get(),
                             areas.get(), curve.get(), true);
        EXPECT_EQ(Rows(*result, {0, 1}), analysed ? Rows(*expected, {0, 1}) : QStringList());
        EXPECT_EQ(areas->Name(), analysed ? QStringLiteral("Band A") : CreateRoot<TQClass_GrainConfCurveAreas>()->Name());
    }
}

} // namespace

// The tests above are parameterised and run only through an instantiation, here once for each
// database system.
QUARVO_INSTANTIATE_DATABASES(ChartDataTest);
