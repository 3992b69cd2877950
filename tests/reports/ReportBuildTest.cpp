// The report element builds its layout from the objects of its frame: object by object (the chosen object of a
// multi-object frame only, page breaks between objects with lines), over loop selections, with columns from the
// table's fields; the year-statistic layout; the AGS lines and the portal text of a layout.
#include "reports/ReportFrameElement.h"
#include "reports/ReportGridFixture.h"

#include "definitions/TExcelAdapter.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_ReportTableExport.h"
#include "support/PdfTools.h"

#include <QTemporaryDir>
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "elements/TQClass_ReportStatParams.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"

#include <QScopeGuard>
#include <map>
#include <set>
#include <tuple>
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportStat.h"
#include "reports/TQ_MesdataInvidList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo::test {

QUARVO_CLASS_IMPL(TFrameReportElement)

namespace {

using enum TQReportCellType;


// The layout, the measurement list, the scale and the objects belong to the fixture; an element
// gets raw pointers to them. Call AddObject before NewElement, because NewElement copies the list
// of loaded objects as it stands at that moment, and an object added later would not reach the
// element.
class ReportBuildTest : public ReportGridTest {
protected:
    void SetUp() override {
        ReportGridTest::SetUp();
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        MesData = CreateRuntime<TQClass_MesdataInvidList>();
        Scale = CreateRoot<TQClass_ScaleParams>();
    }
    void TearDown() override {
        // The layout goes first because the elements placed under it hold raw pointers to the
        // loaded objects. The wrappers in Loaded go next, before the objects in Objects that they
        // point to.
        Layout.reset();
        Loaded.clear();
        Objects.clear();
        ReportGridTest::TearDown();
    }

    // The element in a single-object frame, or with AMulti inside a multi-object frame.
    TFrameReportElement& NewElement(bool AMulti) {
        // A single-object element hangs directly under the layout's objects, whereas a
        // multi-object one hangs under the group objects of a new frame. Tests may call this
        // several times; each call adds another element to the same layout.
        TQ_Quarvo* parent = Layout->GraphicObjects();
        if (AMulti) {
            auto* frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
            frame->SetElementPosition(100, 100, 500, 800);
            parent = frame->GroupObjects();
        }
        auto* element = AddTestChild<TFrameReportElement>(parent);
        element->SetBasicProperties(100, 100, 0, 1000, 1);
        element->MesData = MesData.get();
        element->Scale = Scale.get();
        // The objects are handed over in the order of the AddObject calls, which is the order the
        // expected lines rely on. Shortening or clearing the element's list later leaves Loaded
        // untouched.
        for (const auto& loaded : Loaded) element->Objects.push_back(loaded.get());
        element->Report()->GetReportHeader()->SetDrawHeader(false);
        return *element;
    }
    // An object of the fixture type numbered ANumber with one sample per kind, their ids ending in 1, 2, ...
    void AddObject(quint32 ANumber, QStringList AKinds) {
        // The table is requested even for an empty AKinds, so an object without samples still has
        // a SAMPLES table, just with no records.
        auto object = Fixture.NewObject(QStringLiteral("P00001"), ANumber);
        TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        // The id is the first ten characters of the object's own id plus PRB and a three-digit
        // number counted from 1. The second sample of object 1 in P00001 becomes P000010001PRB002,
        // an id that later tests spell out literally.
        for (int i = 0; i < AKinds.size(); ++i)
            SiteObjectFixture::AddRecord(samples, {{"INVID", object->INVID_GetLocationINVID().left(10) +
                                                                 QStringLiteral("PRB%1").arg(i + 1, 3, 10, QLatin1Char('0'))},
                                                   {"SMPKIND", AKinds[i]}});
        auto loaded = CreateRoot<TQClass_LoadedQuarvoObject>();
        // The wrapper gets only the raw pointer. Objects keeps the ownership through its
        // unique_ptr, and moving that pointer into the vector, or growing the vector, does not
        // change the object's address.
        loaded->LoadedObject = object.get();
        loaded->HoldQuarvoObjectInstance = false;
        Objects.push_back(std::move(object));
        Loaded.push_back(std::move(loaded));
    }
    // A basic report over the samples with one column of that text.
    static void SampleReport(TQClass_DrawReport& AElement, const QString& AText) {
        TQClass_Report& report = *AElement.Report();
        report.GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES"));
        TQClass_ReportCols* cols = report.GetReportCols();
        // Existing columns are dropped first, so the report has exactly one column afterwards.
        // Tests that need more columns add them after this call; calling it again would remove
        // them.
        cols->FreeAll();
        cols->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(AText);
    }
    // The lines of the element's layout, "|" for a page break.
    static QStringList Lines(const TQClass_DrawReport& AElement) {
        // A missing layout and a layout without lines both give an empty list. A test that must
        // tell them apart checks GraphicDrawReport() itself.
        QStringList lines;
        const TQClass_GraphicDrawReport* layout = AElement.GraphicDrawReport();
        for (int i = 0; layout && i < layout->GetLines()->Count(); ++i) {
            // A page break is a line of its own whose cell has the type rpct_NewPage, so it
            // appears as a separate entry "|". Other cells are joined by commas, for example
            // "1,A,1.00".
            const TQClass_QReportCells* cells = layout->GetLines()->Line(i)->Cells();
            QStringList texts;
            for (int j = 0; j < cells->Count(); ++j)
                texts << (cells->Cell(j)->CellType() == rpct_NewPage ? QStringLiteral("|") : cells->Cell(j)->CellText());
            lines << texts.join(QLatin1Char(','));
        }
        return lines;
    }

    // Members are destroyed in reverse order of declaration, so the fixture outlives the objects
    // made from it, and Objects outlives the wrappers in Loaded.
    SiteObjectFixture Fixture;
    std::vector<std::unique_ptr<TQClass_QuarvoObject>> Objects;
    std::vector<std::unique_ptr<TQClass_LoadedQuarvoObject>> Loaded;
    std::unique_ptr<TQClass_Graphic> Layout;
    std::unique_ptr<TQClass_MesdataInvidList> MesData;
    std::unique_ptr<TQClass_ScaleParams> Scale;
};

// Object 2 deliberately has no samples: it shows that an object without lines adds neither a line
// nor a page break. The index counts from 1, and 0 means all objects.
TEST_F(ReportBuildTest, FrameObjectsBuildOneAfterTheOtherOrOnlyTheChosenOne) {
    AddObject(1, {"A", "B"});
    AddObject(2, {});
    AddObject(3, {"C"});
    struct Case {
        const char* Name;
        bool Multi;
        quint16 Index;
        bool PageBreak;
        QStringList Lines;
    };
    // With page breaks on, object 1 gives A and B, object 2 gives nothing, and object 3 puts a
    // single break before C. Choosing index 3 gives C alone, without a break, since nothing
    // precedes it. In the single-object frame three objects are loaded, but the first one's
    // samples are the only ones expected.
    for (const Case& c : {
             Case{"single-object frame: its object", false, 0, false, {"A", "B"}},
             Case{"all objects", true, 0, false, {"A", "B", "C"}},
             Case{"a break before every later object with lines", true, 0, true, {"A", "B", "|", "C"}},
             Case{"the second object only", true, 2, true, {}},
             Case{"the third object only", true, 3, true, {"C"}},
         }) {
        SCOPED_TRACE(c.Name);
        TFrameReportElement& element = NewElement(c.Multi);
        SampleReport(element, QStringLiteral("$SMPKIND$"));
        element.Report()->GetReportDataSource()->SetMFrameObjIndex(c.Index);
        element.Report()->GetReportDataSource()->SetPageBreakOnNewObject(c.PageBreak);
        element.CreateElementPictures();
        EXPECT_EQ(Lines(element), c.Lines);
    }
}

// The objects of a multi-object frame advance a progress line of their own, one step and the object's name each.
TEST_F(ReportBuildTest, TheFrameObjectsAdvanceAProgressLineOfTheirOwn) {
    for (quint32 number : {1u, 2u, 3u}) AddObject(number, {"A"});
    // The switch is a global value; ScopedValue puts the former value back when the test ends,
    // also after a failed check.
    ScopedValue progress(ProgressWindowEnabled, true);
    const auto busy = std::make_unique<TQAction>();
    // The global pointer refers to the local action. The guard is declared after the action and
    // therefore runs before its destruction, so the global never points to a destroyed action.
    quarvo::QAction = busy.get();
    const auto noBusy = qScopeGuard([] { quarvo::QAction = nullptr; });
    TFrameReportElement& element = NewElement(true);
    SampleReport(element, QStringLiteral("$SMPKIND$"));
    // For each object index the set collects the pairs of maximum and position seen while that
    // object is processed. A set allows the hook to run more than once for an object.
    std::map<int, std::set<std::pair<int, int>>> seen;
    element.OnObject = [&](int AIndex) { seen[AIndex].emplace(busy->Max(), busy->Position()); };
    element.CreateElementPictures();
    // The hook captures local variables by reference, while the element stays in the layout until
    // TearDown. It is removed here so that nothing can call it after those locals are gone.
    element.OnObject = nullptr;
    EXPECT_EQ(Lines(element), QStringList({"A", "A", "A"}));
    // each object is taken on a line of three steps, before its own step
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(seen[i].contains({3, i})) << i;
}

// Row numbers and footer groups are made before the layout is measured: the page break between two boreholes is
// no data line for either, so the second borehole's rows go on from the first one's, and a group of equal sample
// kinds ends at the break with one mean per borehole.
TEST_F(ReportBuildTest, RowNumbersAndFooterGroupsStopAtThePageBreakBetweenObjects) {
    AddObject(1, {"A", "A"});
    AddObject(2, {"A", "A"});
    // The depths are dealt out two per object by the index 2 * o + r: object 1 gets 1 and 3 with
    // the mean 2.0, object 2 gets 5 and 9 with the mean 7.0. A group running across the break
    // would give the mean 4.5 instead.
    const char* depths[] = {"1", "3", "5", "9"};
    for (int o = 0; o < 2; ++o) {
        TQClass_Table* samples = Objects[size_t(o)]->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        const int depth = samples->FindFieldIndex(QStringLiteral("INVZBEG"));
        for (int r = 0; r < 2; ++r) samples->GetRecord(r)->SetValue(depth, QLatin1String(depths[2 * o + r]));
    }
    TFrameReportElement& element = NewElement(true);
    // The order of the columns matters below: row number is column 0, sample kind column 1 and
    // depth column 2.
    SampleReport(element, QStringLiteral("$%ROWNUMBER$"));
    TQClass_Report& report = *element.Report();
    TQClass_ReportCols* cols = report.GetReportCols();
    cols->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(QStringLiteral("$SMPKIND$"));
    auto* depth = cols->AddClassToCollection<TQClass_ReportCol>();
    depth->TextParams()->SetText(QStringLiteral("$INVZBEG$"));
    // The depth is the only column marked for the footer, so the mean is made from it and not from
    // the row numbers.
    depth->ColParams()->SetUseInFooter(true);
    report.GetReportDataSource()->SetPageBreakOnNewObject(true);
    TQClass_ReportFooter* footer = report.GetReportBottomFooter();
    footer->SetGroupRecords(true);
    // The group column counts from 0, so 1 is the sample kind. All four samples have the kind A,
    // which leaves the page break as the only thing that can end a group between them.
    footer->SetGroupColumn(1);
    auto* mean = footer->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    mean->SetFooterLineType(TRepFooterLineType::trfoolt_mean);
    mean->SetFooterLineName(QStringLiteral("Mean"));
    // Joining two cells lets the caption cover the row number and the kind. The footer line
    // therefore has two cells under three columns, "Mean,2.0".
    mean->SetCellJoin(2);
    // This sets the decimals of the footer alone: the mean reads 2.0, while the depths in the data
    // lines keep two decimals, as in 1.00.
    mean->SetDecimals(1);
    element.CreateElementPictures();
    EXPECT_EQ(Lines(element),
              (QStringList{"1,A,1.00", "2,A,3.00", "Mean,2.0", "|", "3,A,5.00", "4,A,9.00", "Mean,7.0"}));
}

// The loop runs in the order of the list in the macro, not in the order of the records. From the
// samples A, B, A, C the value C gives one line first, then A gives two; B is not in the list and
// is left out.
TEST_F(ReportBuildTest, ALoopSelectionAppendsTheLayoutOfEveryValueAndRestoresTheSelection) {
    AddObject(1, {"A", "B", "A", "C"});
    TFrameReportElement& element = NewElement(false);
    SampleReport(element, QStringLiteral("$SMPKIND$"));
    TQClass_PreSelection* selection = element.Report()->GetReportDataSource()->PreSelection();
    auto* selector = selection->Selectors()->AddClassToCollection<TQClass_Selector>();
    selector->SetSelectorName(QStringLiteral("Kind"));
    selector->SetExpressionMacro(QStringLiteral("$SMPKIND$ HASLOOP ('C','A')"));
    element.CreateElementPictures();
    EXPECT_EQ(Lines(element), (QStringList{"C", "A", "A"}));
    // the pre-selection is given back as it was: its selectors are copies of those before the run
    ASSERT_EQ(selection->Selectors()->Count(), 1);
    // The selector is fetched again because the run puts copies in place of the earlier ones, so
    // the pointer held from before the run must not be used here.
    const TQClass_Selector* restored = selection->Selectors()->Selector(0);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->ExpressionMacro(), QStringLiteral("$SMPKIND$ HASLOOP ('C','A')"));
    // An empty parameter together with the unchanged macro shows that no loop value stays behind,
    // so a second run would loop over the same list again.
    EXPECT_TRUE(restored->SelectorDefaultParam().isEmpty());
}

TEST_F(ReportBuildTest, AColumnOverTheLayerTableHasOneCellPerMainLayer) {
    AddObject(1, {});
    TQClass_Table* layers = Objects.front()->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // A main layer has the counter 0. The second tuple shares the id 1 with Sand but has the
    // counter 1 and no lower depth, which makes it a component of that layer.
    for (const auto& [id, counter, to, petro] : {std::tuple{"1", "0", "4", "Sand"}, std::tuple{"1", "1", "", "gravel"},
                                                 std::tuple{"2", "0", "9", "Clay"}})
        SiteObjectFixture::AddRecord(layers, {{"LAYERID", QLatin1String(id)},
                                              {"LAYERCNTR", QLatin1String(counter)},
                                              {"DEPTHTO", QLatin1String(to)},
                                              {"PETRO", QLatin1String(petro)}});
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    TFrameReportElement& element = NewElement(false);
    SampleReport(element, QStringLiteral("$PETRO$"));
    // This replaces the SAMPLES source that SampleReport has just set; the column text stays as it
    // was given.
    element.Report()->GetReportDataSource()->SetDataSource(QStringLiteral("LAYERS"));
    // without the object graphics the layer texts cannot be made: no lines
    element.CreateElementPictures();
    EXPECT_TRUE(Lines(element).isEmpty());
    // the layer's component row is part of its main layer, not a line of its own
    element.Graphics = graphics.get();
    // The same element is built a second time, now with the graphics set. The result holds just
    // the two main layers, so nothing of the first run is carried over into it.
    element.CreateElementPictures();
    EXPECT_EQ(Lines(element), (QStringList{"Sand", "Clay"}));
}

// A table prefix in a field name is removed from the column title but must stay in the macro,
// because the macro has to name the field in full: LAB:NOTE gives the title NOTE and the text
// $LAB:NOTE$.
TEST_F(ReportBuildTest, ColumnsFromTheTableSkipBlobsAndMayDropTheTableName) {
    AddObject(1, {"A"});
    TQClass_TableStructure* structure =
        Objects.front()->TABLES_FindTable(QStringLiteral("SAMPLES"))->OwnTableStructure();
    ASSERT_NE(structure, nullptr);
    // The fields are added to the table's structure before the next record is written, since that
    // record sets LAB:NOTE. PHOTO has the blob type B and must not become a column.
    structure->FieldDefs()->AddField(QStringLiteral("LAB:NOTE"), QStringLiteral("C"), 20, 0);
    structure->FieldDefs()->AddField(QStringLiteral("PHOTO"), QStringLiteral("B"), 0, 0);
    SiteObjectFixture::AddRecord(Objects.front()->TABLES_FindTable(QStringLiteral("SAMPLES")),
                                 {{"INVID", QStringLiteral("P000010001PRB002")}, {"LAB:NOTE", "n1"}});
    TFrameReportElement& element = NewElement(false);
    SampleReport(element, QString());
    TQClass_ReportColsDef* definition = element.Report()->GetReportColsDef();
    definition->SetColumDefinitionType(TReportColumDefinitionType::rcdft_DataSource);
    definition->GetReportColsAutoDef()->SetPVBoolean(5, true); // RemoveTableNames
    element.CreateElementPictures();
    // The columns are read after the run, because it is the run that makes them from the table's
    // fields. The titles are searched by name, so the test does not depend on the order or number
    // of the other fields.
    const TQClass_ReportCols& cols = *element.Report()->GetReportCols();
    QStringList titles;
    QString noteMacro;
    for (int i = 0; i < cols.Count(); ++i) {
        titles << cols.Column(i)->ColParams()->ColumnTitle();
        if (titles.back() == QLatin1String("NOTE")) noteMacro = cols.Column(i)->TextParams()->Text();
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("NOTE"))) << titles.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(titles.contains(QStringLiteral("PHOTO")));
    EXPECT_TRUE(titles.contains(QStringLiteral("SMPKIND")));
    EXPECT_EQ(noteMacro, QStringLiteral("$LAB:NOTE$"));
    ASSERT_TRUE(element.GraphicDrawReport());
    // One line per sample is expected: the one from AddObject and the one added above with the id
    // ending in 002.
    EXPECT_EQ(element.GraphicDrawReport()->GetLines()->Count(), 2);
}

// NewElement switches the drawn header off, yet the titles are still expected in the sheet: the
// export does not depend on the header being drawn.
TEST_F(ReportBuildTest, TheSpreadsheetOfABasicReportHoldsItsTitlesAndValues) {
    AddObject(1, {"A", "B"});
    TFrameReportElement& element = NewElement(false);
    SampleReport(element, QStringLiteral("$SMPKIND$"));
    TQClass_ReportCols* cols = element.Report()->GetReportCols();
    cols->Column(0)->ColParams()->SetColumnTitle(QStringLiteral("Kind"));
    cols->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(QStringLiteral("$INVID$"));
    cols->Column(1)->ColParams()->SetColumnTitle(QStringLiteral("Sample"));
    element.CreateElementPictures();
    TExcelAdapter excel;
    // The result counts the rows written: one row of titles and two samples make 3.
    EXPECT_EQ(ExportReportToWorksheet(element, excel, 0, 0), 3);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.xlsx"));
    excel.SaveToFile(file);
    // The file is read back by a separate program, so the check does not rely on the adapter that
    // wrote it. It needs python3 with openpyxl at this path; without them the exit code is not 0
    // and the test stops before comparing.
    const TToolRun run = RunPdfTool(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl,sys\n"
                        "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                        "for row in ws.iter_rows(values_only=True): print('|'.join(str(v) for v in row))"),
         file});
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    // The output is trimmed first, because print ends the last row with a line break that would
    // otherwise give an empty fourth entry.
    EXPECT_EQ(run.Output.trimmed().split(QLatin1Char('\n')),
              (QStringList{"Kind|Sample", "A|P000010001PRB001", "B|P000010001PRB002"}));
}

TEST_F(ReportBuildTest, WithoutMeasurementListScaleOrObjectThereIsNoLayout) {
    AddObject(1, {"A"});
    // Each pass starts from a complete element and takes away a single input, so a failure points
    // to the one named in the trace. The fixture's own objects stay in place for the next pass.
    for (const char* missing : {"list", "scale", "object"}) {
        SCOPED_TRACE(missing);
        TFrameReportElement& element = NewElement(false);
        SampleReport(element, QStringLiteral("$SMPKIND$"));
        if (QLatin1String(missing) == QLatin1String("list")) element.MesData = nullptr;
        if (QLatin1String(missing) == QLatin1String("scale")) element.Scale = nullptr;
        if (QLatin1String(missing) == QLatin1String("object")) element.Objects.clear();
        element.CreateElementPictures();
        // The pointer itself is checked instead of Lines(), which could not tell a missing layout
        // from an empty one.
        EXPECT_EQ(element.GraphicDrawReport(), nullptr);
        EXPECT_FALSE(element.HasPict());
    }
}

// ---- frame queries, object-id queries and statistics over the frame

class ReportQueryBuildTest : public ReportBuildTest {
protected:
    // The base runs first because it creates MesData, which the measurement description is then
    // initialised from.
    void SetUp() override {
        ReportBuildTest::SetUp();
        Description = CreateRoot<TQClass_MeasurementDescription>();
        MesData->InitalizeMeasurementDescription(*Description, QString());
        Database = CreateRoot<TQClass_Database>();
        Query = CreateRoot<TQClass_QQSingleQuery>();
        Query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    }
    void TearDown() override {
        // What this class made is released in reverse order, the query before the database, and
        // then the base releases its own part.
        Query.reset();
        Database.reset();
        ReportBuildTest::TearDown();
    }
    // An empty object id keeps the result of a run for the whole frame; any other id keeps the
    // result for that object alone.
    void KeepResult(const QString& AObjectID, const QStringList& AValues) {
        KeepQueryResult(*Query, AObjectID, AValues);
    }
    // The report finds its query by name, so AName must equal the data source set on the report. A
    // different name leaves the report without a query and therefore without a layout.
    TFrameReportElement& QueryElement(bool AMulti, const QString& AName) {
        TFrameReportElement& element = NewElement(AMulti);
        element.Database = Database.get();
        element.Queries[AName] = Query.get();
        return element;
    }
    std::unique_ptr<TQClass_MeasurementDescription> Description;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_QQSingleQuery> Query;
};

TEST_F(ReportQueryBuildTest, AQueryReportOverSeveralFrameObjectsRunsTheQueryOnceForTheWholeFrame) {
    AddObject(1, {});
    AddObject(2, {});
    const QString first = Objects[0]->INVID_GetLocationINVID();
    // The three kept results have different texts, so the lines of a report show which run they
    // came from: the whole frame, the first object or the second.
    KeepResult(QString(), {"whole 1", "whole 2"});
    KeepResult(first, {"first"});
    KeepResult(Objects[1]->INVID_GetLocationINVID(), {"second"});
    struct Case {
        const char* Name;
        int Objects;
        bool SequenceIds;
        QStringList Lines;
    };
    for (const Case& c : {Case{"two objects: one run for the frame", 2, false, {"whole 1", "whole 2"}},
                          Case{"with the sequence ids: object by object", 2, true, {"first", "second"}},
                          Case{"one object: its own result", 1, false, {"first"}}}) {
        SCOPED_TRACE(c.Name);
        TFrameReportElement& element = QueryElement(true, QStringLiteral("-> Q1"));
        // This shortens the element's own list. With one object left, the result kept for that
        // object is used, although the element still sits in a multi-object frame.
        element.Objects.resize(size_t(c.Objects));
        SampleReport(element, QStringLiteral("$ID$"));
        element.Report()->GetReportDataSource()->SetDataSource(QStringLiteral("-> Q1"));
        element.Report()->GetReportDataSource()->SetUseSequenceObjectIDs(c.SequenceIds);
        element.CreateElementPictures();
        EXPECT_EQ(Lines(element), c.Lines);
    }
    // without its query the report has no layout
    TFrameReportElement& element = QueryElement(true, QStringLiteral("-> OTHER"));
    SampleReport(element, QStringLiteral("$ID$"));
    // The element knows its query under "-> OTHER" only, so the source named here cannot be found.
    element.Report()->GetReportDataSource()->SetDataSource(QStringLiteral("-> Q1"));
    element.CreateElementPictures();
    EXPECT_EQ(element.GraphicDrawReport(), nullptr);
}

TEST_F(ReportQueryBuildTest, AnOverallStatisticOverTheObjectsTablesMergesTheValuesOfAllObjects) {
    AddObject(1, {"A", "B"});
    AddObject(2, {});
    AddObject(3, {"C"});
    // The map must hold every sample of the three objects, because at() throws for an unknown id.
    // Object 2 has no samples and so needs no entry.
    const std::map<QString, QString> depths{{"P000010001PRB001", "1"}, {"P000010001PRB002", "3"},
                                            {"P000010003PRB001", "8"}};
    for (const auto& object : Objects) {
        TQClass_Table* samples = object->TABLES_FindTable(QStringLiteral("SAMPLES"));
        const int id = samples->FindFieldIndex(QStringLiteral("INVID"));
        const int top = samples->FindFieldIndex(QStringLiteral("INVZBEG"));
        ASSERT_GE(top, 0);
        for (int r = 0; r < samples->RecordCount(); ++r)
            samples->GetRecord(r)->SetValue(top, depths.at(samples->GetRecord(r)->GetValue(id)));
    }
    {
        TFrameReportElement& element = NewElement(true);
        SampleReport(element, QStringLiteral("$%MESPARAMCOUNT$"));
        element.Report()->GetReportCols()->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(
            QStringLiteral("$%MESPARAMMID$"));
        TQClass_Report& report = *element.Report();
        report.SetReportType(TGrfReportType::grfrp_calculated);
        report.SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
        // Merging is what turns the values of all objects into one line; the check for a single
        // line below depends on it.
        report.GetReportStat()->SetMergeAllMFrameObjects(true);
        report.GetReportStat()->ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>()->SetParameterName(
            QStringLiteral("INVZBEG"));
        ASSERT_TRUE(report.GetReportDataSource()->IsReportBaseAndQueryStatistic());
        element.CreateElementPictures();
        // one result over the three samples of objects 1 and 3: count 3, mean (1 + 3 + 8) / 3 = 4
        const QStringList lines = Lines(element);
        ASSERT_EQ(lines.size(), 1) << lines.join(u'/').toStdString();
        const QStringList cells = lines[0].split(u',');
        ASSERT_EQ(cells.size(), 2);
        // The cells are compared as numbers, so the number of decimals in the statistic's output
        // does not matter.
        EXPECT_EQ(cells[0].toDouble(), 3);
        EXPECT_EQ(cells[1].toDouble(), 4);
    }
    // without parameters there is nothing to show
    TFrameReportElement& element = NewElement(true);
    // This element is set up like the one above except that no parameter is added, so the missing
    // parameter is what leaves it without a layout.
    SampleReport(element, QStringLiteral("$%MESPARAMCOUNT$"));
    element.Report()->SetReportType(TGrfReportType::grfrp_calculated);
    element.Report()->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    element.Report()->GetReportStat()->SetMergeAllMFrameObjects(true);
    element.CreateElementPictures();
    EXPECT_EQ(element.GraphicDrawReport(), nullptr);
}

// ---- the year-statistic layout

class YearLayoutTest : public ReportGridTest {
protected:
    void SetUp() override {
        ReportGridTest::SetUp();
        // FormatSettings is global and a test of this class overwrites several of its fields, so
        // the whole value is kept here and put back in TearDown.
        Saved = FormatSettings;
        YearStat = CreateRoot<TQClass_ReportYearStat>();
        YearStat->Config()->SetDecimals(1);
        // The line widths checked below follow from this value: thirteen cells of 100 make 1300.
        YearStat->Config()->SetBasicCellWide(100);
        Table = CreateRoot<TQClass_Table>();
    }
    void TearDown() override {
        FormatSettings = Saved;
        ReportGridTest::TearDown();
    }
    // A year row: field 0 the caption, then the values by field.
    void AddYear(const QString& ACaption, std::initializer_list<std::pair<int, QString>> AValues) {
        TQClass_Record* record = Table->AppendRecord();
        record->SetValue(0, ACaption);
        // Fields 1 to 20 are emptied first, so a field that a test does not list is known to be
        // empty and not merely unset.
        for (int f = 1; f <= 20; ++f) record->SetValue(f, QString());
        for (const auto& [field, value] : AValues) record->SetValue(field, value);
    }
    QStringList Line(const TQClass_GraphicDrawReport& ALayout, int ALine) const {
        QStringList texts;
        const TQClass_QReportCells* cells = ALayout.GetLines()->Line(ALine)->Cells();
        for (int j = 0; j < cells->Count(); ++j) texts << cells->Cell(j)->CellText();
        return texts;
    }
    TFormatSettings Saved;
    std::unique_ptr<TQClass_ReportYearStat> YearStat;
    std::unique_ptr<TQClass_Table> Table;
};

TEST_F(YearLayoutTest, FourLinesPerYearWithMonthsFromTheStartMonth) {
    // The comma is set on purpose: the expected texts still have a point, as in 2.3, so the layout
    // must not take its decimal separator from these settings.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    FormatSettings.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    FormatSettings.DateSeparator = QLatin1Char('/');
    for (int m = 0; m < 12; ++m) FormatSettings.ShortMonthNames[size_t(m)] = QStringLiteral("M%1").arg(m + 1);
    // With November as the first month the columns run M11, M12, M1 and so on to M10. The value
    // fields follow the columns and not the calendar: field 1 belongs to November and field 3 to
    // January.
    YearStat->SetStartMonth(11);
    YearStat->Config()->SetMinCaption(QStringLiteral("Low"));
    YearStat->Config()->SetMaxCaption(QStringLiteral("High"));
    YearStat->Config()->SetHalf1Caption(QStringLiteral("H1"));
    YearStat->Config()->SetHalf2Caption(QStringLiteral("H2"));
    // The date is stored as a day number in text form and must come out in the short date format,
    // here 10/03/2021.
    const QString date = QString::number(EncodeDate(2021, 3, 10), 'f', 8);
    // Fields 13 to 15 are the two halves and the year, 16 and 17 the minimum and its date, 18 and
    // 19 the maximum and its date. The text "2 x" is no day number and is expected to be shown
    // unchanged.
    AddYear(QStringLiteral("2020"), {{1, "2.345"}, {3, "0"}, {13, "1"}, {14, "2"}, {15, "1.5"}, {16, "0.5"},
                                     {17, date}, {18, "9"}, {19, "2 x"}});
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap);
        YearStat->Config()->SetSwitchMinMax(swap);
        auto layout = CreateRoot<TQClass_GraphicDrawReport>();
        layout->GenerateFromReportYearStat(*Table, *YearStat);
        ASSERT_EQ(layout->GetLines()->Count(), 4);
        EXPECT_FALSE(layout->GetHeader()->DrawHeader());
        EXPECT_EQ(Line(*layout, 0), (QStringList{"Year", "M11", "M12", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8",
                                                 "M9", "M10"}));
        // 2.345 with one decimal and a point; an empty month stays empty, a 0 is shown
        EXPECT_EQ(Line(*layout, 1), (QStringList{"2020", "2.3", "", "0.0", "", "", "", "", "", "", "", "", ""}));
        const QStringList low{"Low", "Sample date"};
        const QStringList high{"High", "Sample date"};
        // Swapping exchanges the two pairs of value and date as a whole, in the captions and in
        // the values below; the first four cells stay where they are.
        EXPECT_EQ(Line(*layout, 2), QStringList({"", "H1", "H2", "Year"}) + (swap ? high + low : low + high));
        const QStringList lowValues{"0.5", "10/03/2021"};
        const QStringList highValues{"9.0", "2 x"};
        EXPECT_EQ(Line(*layout, 3),
                  QStringList({"", "1.0", "2.0", "1.5"}) + (swap ? highValues + lowValues : lowValues + highValues));
        // lines 3 and 4 are as wide as the first two
        for (int l = 0; l < 4; ++l) {
            int width = 0;
            const TQClass_QReportCells* cells = layout->GetLines()->Line(l)->Cells();
            for (int j = 0; j < cells->Count(); ++j) width += cells->Cell(j)->CellDesign()->CellWide();
            // The last two lines have eight cells instead of thirteen, so some of them must be
            // wider than the basic width for the sum to reach 1300 as well.
            EXPECT_EQ(width, 1300) << l;
        }
        EXPECT_EQ(layout->GetCell(0, 1)->CellType(), rpct_SimpleLeft);
        EXPECT_EQ(layout->GetCell(1, 3)->CellDesign()->Font()->SpecialHorAlign(), 1);
    }
    Table->ClearRecords();
    auto empty = CreateRoot<TQClass_GraphicDrawReport>();
    empty->GenerateFromReportYearStat(*Table, *YearStat);
    // A table without years gives no lines at all, not even the line of month names.
    EXPECT_EQ(empty->GetLines()->Count(), 0);
}

// ---- AGS lines and portal text

class ReportContentExportTest : public ReportGridTest {
protected:
    void SetUp() override {
        ReportGridTest::SetUp();
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
    }
    void TearDown() override {
        Layout.reset();
        ReportGridTest::TearDown();
    }
    // A report element in a frame of the layout whose first column has the title and whose layout holds the rows.
    TQClass_DrawReport& AddReport(const QString& ATitle, const std::vector<QStringList>& ARows) {
        auto* frame = AddTestChild<TTestListFrameElement>(Layout->GraphicObjects());
        auto* element = AddTestChild<TQClass_DrawReport>(frame->GetGroupObjects());
        TQClass_ReportCols* cols = element->Report()->GetReportCols();
        // The first row decides the number of columns, so all rows should have the same length.
        // Without rows there is still one column, because the title needs a place.
        const int columns = ARows.empty() ? 1 : int(ARows.front().size());
        for (int i = 0; i < columns; ++i) cols->AddClassToCollection<TQClass_ReportCol>();
        cols->Column(0)->ColParams()->SetColumnTitle(ATitle);
        // Without rows no layout is attached at all, which is the case the tests use for a report
        // that has not been built.
        if (!ARows.empty()) {
            auto layout = CreateRoot<TQClass_GraphicDrawReport>();
            layout->GenerateFromQReport(Grid(ARows).get(), *cols, element->Report()->GetReportHeader());
            element->SetGraphicDrawReport(std::move(layout));
        }
        return *element;
    }
    std::unique_ptr<TQClass_Graphic> Layout;
};

TEST_F(ReportContentExportTest, TheFirstColumnTitleGivesTheHeaderAndTheCellsTheDataRows) {
    // The title is split at each CR into header rows, whose outer blanks are removed and whose
    // empty rows are dropped. This one gives two rows; the blanks around the comma inside the
    // second row stay.
    const QString title = QStringLiteral("\"GROUP\",\"SAMP\"\r \"HEADING\",\"A\" , \"B\" \r\r");
    struct Case {
        const char* Name;
        qint32 ColumnCountBefore;
        std::vector<QStringList> Rows;
        QStringList Lines;
        qint32 ColumnCount;
    };
    // The count is taken from the second header row: "HEADING", "A" and "B" make 3, even in the
    // case whose rows have two cells. A count other than 0 on entry means that a header was
    // written before, so the title is skipped and the count stays as it was.
    for (const Case& c : {
             Case{"header and cells a, empty, b", 0, {{"a", "", "b"}},
                  {"\"GROUP\",\"SAMP\"", "\"HEADING\",\"A\" , \"B\"", "a,,b"}, 3},
             Case{"a header was written before", 2, {{"a", "", "b"}}, {"a,,b"}, 2},
             Case{"a CR in a cell gives two rows, empty cells none", 0, {{"x\ry", "z"}, {"", ""}},
                  {"\"GROUP\",\"SAMP\"", "\"HEADING\",\"A\" , \"B\"", "x", "y,z"}, 3},
             Case{"no layout: nothing, not even the header", 0, {}, {}, 0},
         }) {
        SCOPED_TRACE(c.Name);
        TQClass_DrawReport& element = AddReport(title, c.Rows);
        TStringList lines;
        qint32 count = c.ColumnCountBefore;
        element.IntExportToAGS(lines, count);
        EXPECT_EQ(lines.ToQStringList(), c.Lines);
        EXPECT_EQ(count, c.ColumnCount);
        // The reports of this case are removed, so the reference to the element is no longer valid
        // after this line.
        Layout->GraphicObjects()->FreeAll();
    }
    // a title of one row writes it and leaves the count for the next report
    TStringList lines;
    qint32 count = 0;
    // There is no second header row to count here, so the count remains 0 and a following report
    // would write its own header.
    AddReport(QStringLiteral("ONE"), {{"a"}}).IntExportToAGS(lines, count);
    EXPECT_EQ(lines.ToQStringList(), (QStringList{"ONE", "a"}));
    EXPECT_EQ(count, 0);
}

// Both reports have the same three-row title. It is expected once, ahead of the first report's
// rows, and the second report's row follows directly in the order the reports were added.
TEST_F(ReportContentExportTest, TwoReportsOfALayoutGiveTheHeaderOnce) {
    const QString title = QStringLiteral("G\rH1,H2\rU1,U2");
    AddReport(title, {{"1", "2"}, {"3", "4"}});
    AddReport(title, {{"5", "6"}});
    TStringList list;
    Layout->ExportAGS(list, QString());
    EXPECT_EQ(list.ToQStringList(), (QStringList{"G", "H1,H2", "U1,U2", "1,2", "3,4", "5,6"}));
}

TEST_F(ReportContentExportTest, ThePortalTextJoinsCellsByTheListSeparator) {
    const TFormatSettings saved = FormatSettings;
    FormatSettings.ListSeparator = QLatin1Char(';');
    TQClass_DrawReport& element = AddReport(QStringLiteral("T"), {{"a", "b"}, {"c", "d"}});
    // CR LF stands between the lines only; there is none after the last one.
    EXPECT_EQ(element.PORTAL_RenderText(), QStringLiteral("a;b\r\nc;d"));
    // This line has to be reached for the global settings to be restored, so the check above must
    // stay an EXPECT: a failing ASSERT would leave the test before it.
    FormatSettings = saved;
    EXPECT_TRUE(AddReport(QStringLiteral("T"), {}).PORTAL_RenderText().isEmpty());
}

} // namespace
} // namespace quarvo::test
