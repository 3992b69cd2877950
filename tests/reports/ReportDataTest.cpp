// The report data over the measurement fixture on each of the four systems: the list comparison with its
// exceedance, measured zeros and limits of 0; statistics runs per id and merged; the year statistics of a
// statistic year that begins in November; a report column over a sample table restricted to listed samples; the
// columns of object and location reports reading the fields of their rows.
#include "MesDataFixture.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportDataSource.h"
#include "reports/ReportFrameElement.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportStatParams.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportStat.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture of the tests that call the measurement list's calculations directly or build a report
// element over the fixture borehole. ReadingsByDate and SetLimit extend the measurement
// description and let the list take it again, ObjectReportElement makes an element that points at
// the fixture's objects, and Column reads a result table back as text. Tests over measurement
// records fetch them with Load before they calculate, and they compare formatted texts, so
// decimals count too. The members made on first use stay for the rest of one test.
class ReportDataTest : public MesDataFixture {
protected:
    // A location data type of that name with one READING per date.
    TQClass_MeasurementDataType& ReadingsByDate(const char* AType, std::initializer_list<std::pair<TDateTime, const char*>> AValues) {
        TQClass_MeasurementDataType& type = AddDataType(AType, false);
        auto table = NewTable(type);
        int smpid = 100;
        for (const auto& [date, reading] : AValues) {
            // The counter goes up before it is used, so the first record has SMPID 101 and the
            // name R101, the second 102 and R102. Each call starts over at 101, for the data type
            // it has just made.
            ++smpid;
            TQClass_Record& record = AddRecord(*table, LocInvid, smpid, QStringLiteral("R%1").arg(smpid),
                                               QLatin1String(reading), QStringLiteral("r"));
            // The date is set by column position and not by name, so index 4 has to stay the date
            // column of the tables NewTable makes.
            record.SetValueDate(4, date);
            Write(type, record, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        }
        // the list knows the data types of its description
        List->InitalizeMeasurementDescription(*Database->MeasurementDescription(), QString());
        return type;
    }
    // The comparison list "Limits"/"L1" of the data type with one limit of READING, and the list's description
    // taken again.
    void SetLimit(const QString& AType, double ALimit) {
        // Only the first call builds the group, the list and the field. Later calls find Limit
        // set, ignore AType and change just the value, so a test has to stay with one data type.
        if (!Limit) {
            TQClass_MeasurementDataType* type =
                Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(AType);
            // In a void helper ASSERT_NE leaves only the helper. With an unknown type Limit stays
            // null, and the calling test goes on after the recorded failure.
            ASSERT_NE(type, nullptr);
            auto* group = type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
            group->SetGroupName(QStringLiteral("Limits"));
            auto* list = group->CompLists()->AddClassToCollection<TQClass_CompList>();
            list->SetListName(QStringLiteral("L1"));
            Limit = list->CompListFields()->AddClassToCollection<TQClass_CompListField>();
            Limit->SetFieldName(QStringLiteral("READING"));
            Limit->SetDecimals(2);
        }
        Limit->SetValue(ALimit);
        List->InitalizeMeasurementDescription(*Database->MeasurementDescription(), QString());
    }
    // Points at the field inside the data type's comparison list, whose collection created it, so
    // it is not freed here. Null means that SetLimit has not built the list yet.
    TQClass_CompListField* Limit = nullptr;
    // The layout goes first because its elements hold plain pointers to the entry, the scale and
    // the measurement list. The base fixture follows last, since the entry points at its borehole.
    // In a test that never called ObjectReportElement the three pointers are null and reset does
    // nothing.
    void TearDown() override {
        ReportLayout.reset();
        ReportEntry.reset();
        ReportScale.reset();
        MesDataFixture::TearDown();
    }
    // A report element of a layout, over the fixture borehole, whose report has the data source, no header and no
    // columns.
    TFrameReportElement& ObjectReportElement(const QString& ASource) {
        // The layout, the entry and the scale are made once per test, while each call adds another
        // element to the same layout. A test that loops over data sources thus gets a new element
        // and a new report in each round.
        if (!ReportLayout) {
            ReportLayout = CreateRoot<TQClass_Graphic>();
            ReportLayout->SetIsLayout(true);
            ReportEntry = CreateRoot<TQClass_LoadedQuarvoObject>();
            ReportEntry->LoadedObject = Object.get();
            // The fixture's own pointer keeps the borehole, so the entry only refers to it and is
            // told not to hold the instance.
            ReportEntry->HoldQuarvoObjectInstance = false;
            ReportScale = CreateRoot<TQClass_ScaleParams>();
        }
        auto* element = AddTestChild<TFrameReportElement>(ReportLayout->GraphicObjects());
        element->Objects = {ReportEntry.get()};
        element->MesData = List.get();
        element->Scale = ReportScale.get();
        TQClass_Report& report = *element->Report();
        report.GetReportHeader()->SetDrawHeader(false);
        report.GetReportDataSource()->SetDataSource(ASource);
        // A new report already has a column. Without it the first column a test adds is column 0,
        // the index under which the cells are read.
        report.GetReportCols()->FreeAll();
        return *element;
    }
    std::unique_ptr<TQClass_Graphic> ReportLayout;
    std::unique_ptr<TQClass_LoadedQuarvoObject> ReportEntry;
    std::unique_ptr<TQClass_ScaleParams> ReportScale;

    // A field the table lacks gives an empty list instead of a read with a negative index, so a
    // wrong field name shows up as an ordinary failed comparison.
    static QStringList Column(const TQClass_Table& ATable, const QString& AField) {
        QStringList values;
        const int index = ATable.FindFieldIndex(AField);
        for (int r = 0; index >= 0 && r < ATable.RecordCount(); ++r) values << ATable.GetRecord(r)->GetValue(index);
        return values;
    }
};

TEST_P(ReportDataTest, TheListComparisonShowsExceedingValuesKeepsZerosAndDividesByNoZeroLimit) {
    ReadingsByDate("LVC", {{EncodeDate(2024, 5, 1), "6"}, {EncodeDate(2024, 5, 2), "4"}, {EncodeDate(2024, 5, 3), "0"}});
    struct Case {
        const char* Name;
        double Limit;
        quint8 Sensitivity;
        TLCmP_ViewOptListParam View;
        QStringList Values, Percents, Factors, Sensitive;
    };
    using enum TLCmP_ViewOptListParam;
    // In the first case the threshold is 10 x 50 % = 5.00. Only 6 lies above it, at 6 / 10 = 60.00
    // percent or the factor 0.60. With lcmpAll and 100 % no reading exceeds 10, yet each has its
    // row. The measured 0 stays the text 0 without decimals and has neither percent nor factor.
    // With a limit of 0 both are empty for each reading, as there is nothing to divide by.
    for (const Case& c : {
             Case{"half the limit, exceeding only", 10, 50, lcmpExceeding_only, {"6.00"}, {"60.00"}, {"0.60"}, {"5.00"}},
             Case{"all, a measured 0 keeps its text", 10, 100, lcmpAll, {"6.00", "4.00", "0"}, {"60.00", "40.00", ""},
                  {"0.60", "0.40", ""}, {"10.00", "10.00", "10.00"}},
             Case{"a limit of 0", 0, 100, lcmpAll, {"6.00", "4.00", "0"}, {"", "", ""}, {"", "", ""},
                  {"0.00", "0.00", "0.00"}},
         }) {
        SCOPED_TRACE(c.Name);
        // The limit changes before the records are loaded, so the list already has the description
        // with this case's limit. Report and result table are new in each round, and a row can
        // only come from the current case.
        SetLimit(QStringLiteral("LVC"), c.Limit);
        Load({LocInvid}, {"LVC"});
        auto report = CreateRoot<TQClass_Report>();
        TQClass_ListComparison& comparison = *report->GetListComparison();
        // Data type, group and list name together pick the list SetLimit built, and the part of
        // the parameter name after the colon picks its field. A name changed there has to be
        // changed here too.
        comparison.GetBase()->SetDataType(QStringLiteral("LVC"));
        comparison.GetBase()->SetListGroup(QStringLiteral("Limits"));
        comparison.GetBase()->SetListname(QStringLiteral("L1"));
        comparison.GetBase()->SetParameterSourceType(TParameterSourceType::pms_Manuell);
        auto* param = comparison.Params()->AddClassToCollection<TQClass_ListComparisonParam>();
        param->SetParameterName(QStringLiteral("LVC:READING"));
        param->SetSensitivity(c.Sensitivity);
        param->SetViewOptListParam(c.View);
        auto result = CreateRoot<TQClass_Table>();
        List->CalcLV(Object.get(), nullptr, TQQResultObjectType::tmofot_location, QString(), 1, List_({LocInvid}),
                     List_({QStringLiteral("LVC")}), nullptr, QString(), comparison, *result);
        EXPECT_EQ(Column(*result, QStringLiteral("%MESVALUE")), c.Values);
        EXPECT_EQ(Column(*result, QStringLiteral("%MESPARAMVALUE")), c.Values);
        EXPECT_EQ(Column(*result, QStringLiteral("%MESPERCENT")), c.Percents);
        EXPECT_EQ(Column(*result, QStringLiteral("%MESFACTOR")), c.Factors);
        EXPECT_EQ(Column(*result, QStringLiteral("%LISTVALUESENS")), c.Sensitive);
        // Here only the number of rows is compared: one sample name per shown reading, also where
        // the view option drops readings.
        EXPECT_EQ(Column(*result, QStringLiteral("LVC:SMPNAME")).size(), c.Values.size());
        // the limit's list was found: the last limit the run took is the one of this case
        EXPECT_EQ(param->ListValue, c.Limit);
    }
}

TEST_P(ReportDataTest, AStatisticsRunWritesOneResultPerIdOrOneForTheMergedIds) {
    const QString third = QStringLiteral("P000020002BRG000");
    // The third id gets a record of its own before the load, so it has a reading to bring into the
    // statistic.
    Records(*Loc, {{third, 201, "L4", 1, "5"}});
    Load({LocInvid, OtherInvid, third}, {"LOC"});
    // Both rounds use the same three ids and the same loaded records, so the merge method alone
    // turns three rows into one. The statistic values are not compared, only the number of rows.
    for (const auto& [method, rows] : {std::pair{TMESMergeMethod::repStat_NoMerge, 3},
                                       std::pair{TMESMergeMethod::repStat_MergeINVsOfLocation, 1}}) {
        SCOPED_TRACE(int(method));
        auto report = CreateRoot<TQClass_Report>();
        report->SetReportType(TGrfReportType::grfrp_calculated);
        report->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
        TQClass_ReportStat& stat = *report->GetReportStat();
        stat.SetParameterSourceType(TParameterSourceType::pms_Manuell);
        stat.SetMergeMethod(method);
        stat.ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>()->SetParameterName(
            QStringLiteral("LOC:READING"));
        auto result = CreateRoot<TQClass_Table>();
        List->CalcStatistic(Object.get(), 1, List_({LocInvid, OtherInvid, third}), List_({QStringLiteral("LOC")}),
                            nullptr, QString(), stat, *result);
        EXPECT_EQ(result->RecordCount(), rows);
    }
}

TEST_P(ReportDataTest, AYearStatisticFromNovemberHasOneYearRowAndTheAllYearsRow) {
    // All four readings lie between November 2020 and October 2021 and so fall into one statistic
    // year with start month 11. Calendar years would split them into 2020 and 2021 and give three
    // rows together with the row over all years, so the count of two shows that the start month is
    // used.
    ReadingsByDate("YRS", {{EncodeDate(2020, 11, 10), "1"}, {EncodeDate(2020, 12, 10), "2"},
                           {EncodeDate(2021, 3, 10), "4"}, {EncodeDate(2021, 10, 10), "12"}});
    Load({LocInvid}, {"YRS"});
    // The flag changes the captions only: the year is named after the January in it, 2021, or
    // after its first month, 2020. The numbers have to be the same in both rounds.
    for (const bool january : {false, true}) {
        SCOPED_TRACE(january);
        auto report = CreateRoot<TQClass_Report>();
        TQClass_ReportYearStat& yearStat = *report->GetReportYearStat();
        yearStat.SetFormula(QStringLiteral("$YRS:READING$"));
        yearStat.SetStartMonth(11);
        yearStat.SetYearCaptionJan(january);
        auto result = CreateRoot<TQClass_Table>();
        List->CalcYearStatistic(1, List_({LocInvid}), List_({QStringLiteral("YRS")}), nullptr, yearStat, *result);
        // Both rows are read by index below, so a wrong count has to end the test here.
        ASSERT_EQ(result->RecordCount(), 2);
        const TQClass_Record& year = *result->GetRecord(0);
        EXPECT_EQ(year.GetValue(0), january ? QStringLiteral("2021") : QStringLiteral("2020"));
        // Columns 1 to 12 hold the months counted from the start month, so the index is (month -
        // 11 + 12) % 12 + 1. March gives (3 - 11 + 12) % 12 + 1 = 5 and October gives 12. Another
        // start month would move these indexes.
        EXPECT_DOUBLE_EQ(year.GetValueReal(1), 1);  // November
        EXPECT_DOUBLE_EQ(year.GetValueReal(2), 2);  // December
        EXPECT_DOUBLE_EQ(year.GetValueReal(5), 4);  // March
        EXPECT_DOUBLE_EQ(year.GetValueReal(12), 12); // October
        EXPECT_TRUE(year.GetValue(3).isEmpty());     // January has no value
        EXPECT_DOUBLE_EQ(year.GetValueReal(16), 1);  // minimum
        EXPECT_DOUBLE_EQ(year.GetValueReal(18), 12); // maximum
        const TQClass_Record& all = *result->GetRecord(1);
        EXPECT_EQ(all.GetValue(0), january ? QStringLiteral("2021 - 2021") : QStringLiteral("2020 - 2021"));
        // With a single statistic year the row over all years repeats its months. Column 15 is the
        // mean of the measured values, (1 + 2 + 4 + 12) / 4 = 4.75; the months without a value do
        // not count as zeros.
        EXPECT_DOUBLE_EQ(all.GetValueReal(1), 1);
        EXPECT_DOUBLE_EQ(all.GetValueReal(12), 12);
        EXPECT_DOUBLE_EQ(all.GetValueReal(15), 19.0 / 4);
    }
}

TEST_P(ReportDataTest, AColumnOverTheSampleTableKeepsOnlyTheListedSamples) {
    // The rows come from the borehole's own table, which is handed to the calculation, so this
    // test needs no Load.
    TQClass_Table* samples = Object->TABLES_FindTable(QStringLiteral("SAMPLES"));
    ASSERT_NE(samples, nullptr);
    auto report = CreateRoot<TQClass_Report>();
    TQClass_ReportCol* column = report->GetReportCols()->AddClassToCollection<TQClass_ReportCol>();
    column->TextParams()->SetText(QStringLiteral("$INVZBEG$"));
    column->ColParams()->SetColumnTitle(QStringLiteral("Top"));
    // The ids filter the table. The samples 1, 2 and 3 begin at 1.00, 2.00 and 3.00, so the list
    // with sample 2 leaves one cell and the list with 1 and 3 leaves two, without an empty cell
    // for the sample between them.
    for (const auto& [ids, cells] : {std::pair{List_({Sample(2)}), QStringList{"2.00"}},
                                     std::pair{List_({Sample(1), Sample(3)}), QStringList{"1.00", "3.00"}}}) {
        // The column definition serves both rounds, but the grid is new, so cells of the first
        // round cannot show up in the second.
        auto grid = CreateRoot<TQClass_QReport>();
        TQClass_QReportColumn& result = *grid->Columns()->AddColumn();
        List->CalcQReportColumn(Object.get(), samples, &ids, *column, 0, QString(), 1, result);
        QStringList texts;
        for (int i = 0; i < result.Cells()->Count(); ++i) texts << result.Cells()->Cell(i)->CellText();
        EXPECT_EQ(texts, cells);
        EXPECT_EQ(column->ColParams()->GetFinalTitle(), QStringLiteral("Top"));
    }
}

TEST_P(ReportDataTest, AnObjectReportWithoutIdsListsTheFrameObjectsOwnId) {
    Load({LocInvid}, {"LOC"});
    // the object's report lists the two LOC records of its own id; the location report has no id and no lines
    for (const auto& [source, lines] : {std::pair{"->INVREP", 2}, std::pair{"->LOCREP", 0}}) {
        SCOPED_TRACE(source);
        TFrameReportElement& element = ObjectReportElement(QLatin1String(source));
        TQClass_Report& report = *element.Report();
        TQClass_ReportDataSource& data = *report.GetReportDataSource();
        // the kind filter leaves the object out of its own id list
        data.SetINVArten(QStringLiteral("none"));
        // The borehole's SHORTNAME is B7, as the cells of the next test show, so the kind "none"
        // on this field does not match it.
        data.SetINVArtenField(QStringLiteral("SHORTNAME"));
        report.GetReportCols()->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(
            QStringLiteral("$LOC:READING$"));
        element.CreateElementPictures();
        const TQClass_GraphicDrawReport* built = element.GraphicDrawReport();
        // An element without a built report counts as zero lines, so the location report may give
        // either no layout or an empty one.
        EXPECT_EQ(built ? built->GetLines()->Count() : 0, lines);
    }
}

TEST_P(ReportDataTest, AMeasurementReportColumnReadsTheFieldItsMacroNamesInTheReportRows) {
    Load({LocInvid}, {"LOC"});
    // the rows of both reports are of table type 1, as the object's general data: a column still reads its row
    for (const char* source : {"->INVREP", "->LOCREP"}) {
        SCOPED_TRACE(source);
        TFrameReportElement& element = ObjectReportElement(QLatin1String(source));
        // The order of the texts makes them columns 0 and 1. The second one mixes a field of the
        // measurement row with one of the borehole: SMPNAME goes from L1 to L2 while SHORTNAME
        // stays B7.
        for (const char* text : {"$LOC:READING$", "$LOC:SMPNAME$ $SHORTNAME$"})
            element.Report()->GetReportCols()->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(
                QLatin1String(text));
        element.CreateElementPictures();
        const TQClass_GraphicDrawReport* built = element.GraphicDrawReport();
        ASSERT_NE(built, nullptr);
        QStringList cells;
        for (int i = 0; i < built->GetLines()->Count(); ++i)
            cells << built->GetCellText(0, i) + QLatin1Char('|') + built->GetCellText(1, i);
        EXPECT_EQ(cells, QStringList({"1.00|L1 B7", "2.00|L2 B7"}));
    }
}

// googletest instantiates parameterized tests per suite, so the derived fixture below needs an
// instantiation of its own for its tests to run.
QUARVO_INSTANTIATE_DATABASES(ReportDataTest);

// A basic report over the samples in a multi-object frame whose object is the fixture's borehole.
class ReportFrameDataTest : public ReportDataTest {
protected:
    void SetUp() override {
        ReportDataTest::SetUp();
        // When the base SetUp ends early it returns only to this function. Without the check the
        // layout and the entry would be built over objects that may not exist.
        if (SetUpStopped()) return;
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Scale = CreateRoot<TQClass_ScaleParams>();
        Loaded = LoadedOf(Object.get());
        Query = CreateRoot<TQClass_QQSingleQuery>();
        Query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    }
    // googletest calls TearDown after a failed or skipped SetUp too, and then the layout is null
    // and reset does nothing. Otherwise it has to go before the base fixture, because its elements
    // point at the fixture's list and database.
    void TearDown() override {
        Layout.reset();
        ReportDataTest::TearDown();
    }
    // The entry takes a plain pointer and the caller keeps the object, which has to stay alive as
    // long as the entry is used. It serves the fixture's borehole and a second one made inside a
    // test.
    static std::unique_ptr<TQClass_LoadedQuarvoObject> LoadedOf(TQClass_QuarvoObject* AObject) {
        auto loaded = CreateRoot<TQClass_LoadedQuarvoObject>();
        loaded->LoadedObject = AObject;
        loaded->HoldQuarvoObjectInstance = false;
        return loaded;
    }
    TFrameReportElement& SampleElement(const QString& AText) {
        auto* frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        frame->SetElementPosition(100, 100, 500, 800);
        auto* element = AddTestChild<TFrameReportElement>(frame->GroupObjects());
        element->SetBasicProperties(100, 100, 0, 1000, 1);
        element->Objects = {Loaded.get()};
        element->MesData = List.get();
        element->Scale = Scale.get();
        element->Database = Database.get();
        TQClass_Report& report = *element->Report();
        report.GetReportHeader()->SetDrawHeader(false);
        report.GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES"));
        report.GetReportCols()->FreeAll();
        report.GetReportCols()->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(AText);
        return *element;
    }
    // Reads column 0 only. A cell that starts a new page becomes a bar, which makes the place of a
    // page break comparable as text, and an element without a layout gives an empty list.
    static QStringList Lines(const TQClass_DrawReport& AElement) {
        QStringList lines;
        const TQClass_GraphicDrawReport* layout = AElement.GraphicDrawReport();
        for (int i = 0; layout && i < layout->GetLines()->Count(); ++i) {
            const TQClass_QReportCell* cell = layout->GetCell(0, i);
            lines << (cell->CellType() == TQReportCellType::rpct_NewPage ? QStringLiteral("|") : cell->CellText());
        }
        return lines;
    }
    std::unique_ptr<TQClass_Graphic> Layout;
    std::unique_ptr<TQClass_ScaleParams> Scale;
    std::unique_ptr<TQClass_LoadedQuarvoObject> Loaded;
    std::unique_ptr<TQClass_QQSingleQuery> Query;
};

TEST_P(ReportFrameDataTest, AnObjectIdQueryBuildsOneGridPerObjectOfItsIdsInTheirOrder) {
    // a second borehole (P00001 8) with one sample
    auto other = Fixture.NewObject(QStringLiteral("P00001"), 8);
    SiteObjectFixture::AddRecord(other->TABLES_TableNeeded(QStringLiteral("SAMPLES")),
                                 {{"INVID", QStringLiteral("P000010008PRB001")}, {"INVZBEG", QStringLiteral("5")}});
    auto otherLoaded = LoadedOf(other.get());
    // the query gives two samples of the borehole (A, A) and then one of the other (B); an id of no object is skipped
    KeepQueryResult(*Query, LocInvid, {Sample(3), Sample(1), QStringLiteral("P00001ABCDPRB001"),
                                       QStringLiteral("P000010008PRB001")});
    TFrameReportElement& element = SampleElement(QStringLiteral("$INVZBEG$"));
    element.Queries[QStringLiteral("IDS")] = Query.get();
    // The ids are told apart by the ten-character keys given here. P000010008PRB001 begins with
    // the second key, while P00001ABCDPRB001 begins with neither and so adds no line.
    element.Locations = {{QStringLiteral("P000010007"), Loaded.get()}, {QStringLiteral("P000010008"), otherLoaded.get()}};
    element.Report()->GetReportDataSource()->SetObjectIDQuery(QStringLiteral("IDS"));
    // The break stands between two grids only: two objects give one bar, with none before the
    // first line or after the last.
    element.Report()->GetReportDataSource()->SetPageBreakOnNewObject(true);
    element.CreateElementPictures();
    // two grids: the borehole's listed samples in its own order, then the other's
    EXPECT_EQ(Lines(element), (QStringList{"1.00", "3.00", "|", "5.00"}));
}

TEST_P(ReportFrameDataTest, APictureCellKeepsOnlyTheNameOfADocumentItsObjectHas) {
    // The cache belongs to the layout into which SampleElement puts the element, so the documents
    // entered here are those the picture cells are checked against.
    TQClass_DocumentsOfObjects* cache = Layout->DOCUMENTS_GetADCObjectsCache();
    ASSERT_NE(cache, nullptr);
    // samples 1 and 2 have a cached document "photo"; sample 3 has none in the cache and none in the database
    for (const QString& sample : {Sample(1), Sample(2)})
        cache->AddDocumentsOfObject(QStringLiteral("P00001"), sample)
            ->GetDocumentItems()
            ->AddClassToCollection<TQClass_DocumentItem>()
            ->SetADC_NAME(QStringLiteral("photo"));
    TQClass_Table* samples = Object->TABLES_FindTable(QStringLiteral("SAMPLES"));
    const int kind = samples->FindFieldIndex(QStringLiteral("SMPKIND"));
    ASSERT_GE(kind, 0);
    // Row 0 asks for "photo", which sample 1 has, so the name stays. Row 1 asks for "gone", which
    // is not among the documents of sample 2, and row 2 asks for "photo" although sample 3 has no
    // documents. The two empty names expected below thus have different reasons.
    for (int r = 0; r < 3; ++r) samples->GetRecord(r)->SetValue(kind, r == 1 ? QStringLiteral("gone") : QStringLiteral("photo"));
    TFrameReportElement& element = SampleElement(QStringLiteral("$INVID$"));
    TQClass_ReportColParams* params = element.Report()->GetReportCols()->Column(0)->ColParams();
    params->SetReportColumnType(TReportColumnType::rpcolt_Picture);
    params->SetPictureType(TGraphPictureType::gpt_adc);
    // The document name is a macro, so each row asks for the document its own SMPKIND names.
    params->SetDocumentName(QStringLiteral("$SMPKIND$"));
    element.CreateElementPictures();
    const TQClass_GraphicDrawReport* layout = element.GraphicDrawReport();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GetLines()->Count(), 3);
    EXPECT_EQ(layout->GetCell(0, 0)->CellDocumentName(), QStringLiteral("photo"));
    EXPECT_TRUE(layout->GetCell(0, 1)->CellDocumentName().isEmpty());
    EXPECT_TRUE(layout->GetCell(0, 2)->CellDocumentName().isEmpty());
    // sample 3's documents were read once into the cache
    EXPECT_EQ(cache->Count(), 3);
    // Sample 3 has an entry now although no document was found for it. An entry in the cache
    // therefore means that the sample was looked up, not that it has documents.
    EXPECT_NE(cache->FindADCObjects(QStringLiteral("P00001"), Sample(3)), nullptr);
}

QUARVO_INSTANTIATE_DATABASES(ReportFrameDataTest);



} // namespace
