// The report definition: a new report, the header repairs on load, the property tree per kind, the questions about
// the data source and the kind, the data-sequence name, the column widths over a fixed report width, the
// measurement program of each kind with its quick-view settings, the message of a report without data source, and
// the class file of a report with every kind's settings.
#include "reports/ReportGridFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_QVC_Reports.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ClassStreamDump.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using enum TGrfCalcReportType;

// Fixture with one report per test, which the tests switch from kind to kind while the settings of
// the other kinds stay in place. Calculated and SetToken choose the two things most answers depend
// on, the kind and the data source, and TreeChildren shows which child objects the property tree
// offers for them. No measurement records are needed, because the questions are answered from the
// definition alone.
class ReportDefinitionTest : public ReportGridTest {
protected:
    // googletest builds a new fixture object for each test, so each one starts with an untouched
    // basic report.
    std::unique_ptr<TQClass_Report> Report = CreateRoot<TQClass_Report>();

    // Both values have to be set: the calculated kind stays stored when the report turns basic
    // again, and it counts only together with the type grfrp_calculated.
    void Calculated(TGrfCalcReportType AKind) {
        Report->SetReportType(TGrfReportType::grfrp_calculated);
        Report->SetCalcReportType(AKind);
    }
    // The objects of the nodes below the report, in order.
    std::vector<const TQ_Quarvo*> TreeChildren() {
        // The tree lives only for this call. The result holds the child objects themselves, so the
        // tests compare identity and order and not captions. A report that has no node gives an
        // empty list, just like one whose node has no children.
        TQuarvoTreeView tree;
        Report->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        std::vector<const TQ_Quarvo*> children;
        if (const TQuarvoTreeNode* node = tree.SearchNodeByData(Report.get(), false))
            for (int i = 0; i < node->Count(); ++i)
                children.push_back(dynamic_cast<const TQ_Quarvo*>(node->Items(i)->Data()));
        // The report is taken out of the tree while the local view still exists, so the next call
        // can put it into a new one.
        Report->TreeViewUI_RemoveClass();
        return children;
    }
    void SetToken(const QString& AToken) { Report->GetReportDataSource()->SetDataSource(AToken); }
};

TEST_F(ReportDefinitionTest, ANewReportIsBasicWithNineteenChildrenInNumberOrder) {
    EXPECT_EQ(Report->GetReportType(), TGrfReportType::grfrp_basic);
    EXPECT_EQ(Report->GetCalcReportType(), grfcrp_unknown);
    // The two arrays run in parallel. They hold 16 of the nineteen children, since the numbers 1,
    // 5 and 9 are plain values without a class, as the dump in the last test shows. The classes
    // 725 and 890 occur twice, so a child is identified by its number and not by its class.
    const quint16 classes[] = {244, 246, 245, 353, 357, 431, 486, 504, 664, 716, 725, 726, 890, 890, 725, 1057};
    const int idents[] = {2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (size_t i = 0; i < std::size(idents); ++i) {
        const auto* child = dynamic_cast<const TQ_Quarvo*>(Report->GetObject(idents[i]));
        ASSERT_NE(child, nullptr) << idents[i];
        EXPECT_EQ(child->ClassType(), GetQuarvoClass(classes[i])) << idents[i];
    }
    EXPECT_EQ(Report->GetReportBottomFooter()->GetUserClassName(), "Footers");
    EXPECT_EQ(Report->GetReportTopFooter()->GetUserClassName(), "Headers");
    EXPECT_EQ(Report->GetUserClassName(), GetText(3220));
    EXPECT_TRUE(Report->GetReportHeader()->DrawHeader());
    // The registry has to map these numbers to the classes. The last test relies on 249 as well,
    // to find the report in the dumped file.
    EXPECT_EQ(GetQuarvoClass(249), TQClass_Report::Class());
    EXPECT_EQ(GetQuarvoClass(251), TQClass_ReportParams::Class());
    auto params = CreateRoot<TQClass_ReportParams>();
    ASSERT_NE(params->GetReport(), nullptr);
    EXPECT_EQ(params->GetReport()->SortID, 1);
    EXPECT_EQ(params->GetUserClassName(), GetText(2494));
}

TEST_F(ReportDefinitionTest, LoadingRepairsTheHeader) {
    // a stored report with columns and without header object draws none
    Report->FreeI(Report->At(Report->IndexOfIdent(10)));
    // The header object is there again after loading, otherwise this call would have nothing to
    // ask; only its drawing is switched off. A new report draws its header, so the false comes
    // from the load.
    EXPECT_FALSE(Reloaded(*Report)->GetReportHeader()->DrawHeader());
    // one with both keeps its header; a grain kind never draws one
    auto stored = CreateRoot<TQClass_Report>();
    EXPECT_TRUE(Reloaded(*stored)->GetReportHeader()->DrawHeader());
    stored->SetReportType(TGrfReportType::grfrp_calculated);
    stored->SetCalcReportType(grfcrp_GrainA);
    // Switching to the grain kind leaves the flag alone. This shows that the false after the
    // reload is the work of the loading and not of the setters above.
    ASSERT_TRUE(stored->GetReportHeader()->DrawHeader());
    EXPECT_FALSE(Reloaded(*stored)->GetReportHeader()->DrawHeader());
}

TEST_F(ReportDefinitionTest, ThePropertyTreeShowsTheSettingsOfTheKind) {
    TQClass_Report& r = *Report;
    // The pointers are taken once, before the first switch. The later comparisons therefore also
    // show that a change of kind keeps the child objects instead of making new ones.
    const TQ_Quarvo* source = r.GetReportDataSource();
    const TQ_Quarvo* layout = r.GetReportLayout();
    const TQ_Quarvo* cols = r.GetReportCols();
    const TQ_Quarvo* header = r.GetReportHeader();
    struct Case {
        TGrfReportType Type;
        quint8 Kind;
        std::vector<const TQ_Quarvo*> Nodes;
    };
    // The order of the nodes counts. A basic report shows the column definition where most
    // calculated kinds show the columns themselves, and the grain kinds 6 to 9 show only their own
    // configuration and the layout, without a data source. The unknown kind 0, the kind 10 and the
    // report type 2 lie outside the known kinds and show nothing.
    const Case cases[] = {
        {TGrfReportType::grfrp_basic,
         0,
         {source, r.GetReportColsDef(), header, r.GetReportTopFooter(), r.GetReportBottomFooter(), layout}},
        {TGrfReportType::grfrp_calculated, 0, {}},
        {TGrfReportType::grfrp_calculated, 1, {source, r.GetListComparison(), cols, header, layout}},
        {TGrfReportType::grfrp_calculated,
         2,
         {source, r.GetReportStat(), cols, header, r.GetReportTopFooter(), r.GetReportBottomFooter(), layout}},
        {TGrfReportType::grfrp_calculated, 3, {source, r.GetReportYearStat(), layout}},
        {TGrfReportType::grfrp_calculated, 4, {source, r.GetReportLabor(), cols, header, layout}},
        {TGrfReportType::grfrp_calculated, 5, {source, r.GetPlausiCalculator(), cols, header, layout}},
        {TGrfReportType::grfrp_calculated, 6, {r.GetReportGrainConfigF(), layout}},
        {TGrfReportType::grfrp_calculated, 7, {r.GetReportGrainConfigA(), layout}},
        {TGrfReportType::grfrp_calculated, 8, {r.GetReportGrainConfigMain(), layout}},
        {TGrfReportType::grfrp_calculated, 9, {r.GetReportGrainConfigFPre(), layout}},
        {TGrfReportType::grfrp_calculated, 10, {}},
        {TGrfReportType(2), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        r.SetReportType(c.Type);
        r.SetCalcReportType(TGrfCalcReportType(c.Kind));
        EXPECT_EQ(TreeChildren(), c.Nodes);
    }
}

TEST_F(ReportDefinitionTest, QuestionsAboutTheTokenAndTheKind) {
    struct Case {
        const char* Token;
        quint8 Kind; // 255: basic
        bool DataSequence, Summary, Dynamic, Mess, SVData, Query, QOM;
    };
    // The prefixes are case-sensitive: ">ds:" is no data sequence and "->utqrep" no query. The
    // kind matters as well, since "%dssumtab" is a summary in a basic report but a measurement
    // report in a statistic. In these rows IsSVDataReport is what remains: it is true just where
    // neither IsMessReport nor IsReportQuery is. Those two do not exclude each other, as "->
    // Wells" shows.
    const Case cases[] = {
        {">DS:CPT", 255, true, false, false, false, true, false, false},
        {">ds:CPT", 255, false, false, false, false, true, false, false},
        {"%dssumtab", 255, false, true, false, false, true, false, false},
        {"%dssumtab", 2, false, false, false, true, false, false, false},
        {">DYM:PUMP", 255, false, false, true, false, true, false, false},
        {"->SMPREP:UGL", 255, false, false, false, true, false, false, false},
        {"->UTQREP", 255, false, false, false, false, false, true, true},
        {"->utqrep", 255, false, false, false, false, true, false, false},
        {"-> Wells", 4, false, false, false, true, false, true, false},
        {"", 255, false, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Token) + " kind " + std::to_string(c.Kind));
        // In the basic rows the calculated kind of an earlier row stays stored. The row
        // ">DYM:PUMP" runs after one with kind 2 and still has to answer as a basic report.
        if (c.Kind == 255)
            Report->SetReportType(TGrfReportType::grfrp_basic);
        else
            Calculated(TGrfCalcReportType(c.Kind));
        SetToken(QLatin1String(c.Token));
        EXPECT_EQ(Report->IsDataSequenceReport(), c.DataSequence);
        EXPECT_EQ(Report->IsDataSequenceSummaryReport(), c.Summary);
        EXPECT_EQ(Report->HandleDataSequences(), c.DataSequence || c.Summary);
        EXPECT_EQ(Report->IsDynamicMeasurementReport(), c.Dynamic);
        EXPECT_EQ(Report->IsMessReport(), c.Mess);
        EXPECT_EQ(Report->IsSVDataReport(), c.SVData);
        EXPECT_EQ(Report->IsReportQuery(), c.Query);
        EXPECT_EQ(Report->IsReportQOMQuery(), c.QOM);
    }

    // the kinds, and a stored kind outside the enumeration answers like an unknown one
    for (quint8 kind = 0; kind <= 11; ++kind) {
        // The loop goes past the last known kind on purpose: 10 and 11 have to answer false to
        // each of these questions, just like 0.
        SCOPED_TRACE(int(kind));
        Calculated(TGrfCalcReportType(kind));
        EXPECT_EQ(Report->IsListComparison(), kind == 1);
        EXPECT_EQ(Report->IsReportStatistic(), kind == 2);
        EXPECT_EQ(Report->IsReportYearStatistic(), kind == 3);
        EXPECT_EQ(Report->IsLaborReport(), kind == 4);
        EXPECT_EQ(Report->IsPlausiReport(), kind == 5);
        EXPECT_EQ(Report->IsReportGrain(), kind >= 6 && kind <= 9);
    }
    Calculated(grfcrp_Statistic);
    EXPECT_FALSE(Report->IsReportGesamtStatistic());
    // The kind alone is not enough for the overall statistic; it also takes this setting, which is
    // off in a new report.
    Report->GetReportStat()->SetMergeAllMFrameObjects(true);
    EXPECT_TRUE(Report->IsReportGesamtStatistic());
    EXPECT_TRUE(Report->UseMergedMFrameStatistic());
    Report->SetReportType(TGrfReportType::grfrp_basic);
    EXPECT_FALSE(Report->IsReportGesamtStatistic()) << "a basic report with the statistic's setting";
    EXPECT_FALSE(Report->IsReportGrain());
    Calculated(grfcrp_Labor);
    Report->GetReportLabor()->SetShowMultiAnalyses(true);
    Report->GetReportLabor()->SetMultiAnalysesCount(2);
    EXPECT_TRUE(Report->IsLaborReportMultiAnalyses());
}

TEST_F(ReportDefinitionTest, TheDataSequenceNameTranslatesAMacroAgainstTheObject) {
    SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    // The macro reads this field of the object, so it has to be filled before the name is
    // translated.
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B1"), true);
    SetToken(QStringLiteral(">DS:$SHORTNAME$"));
    // The first call returns the text after ">DS:" as it stands, the second puts the object's
    // value in for the macro. A name without a macro, such as "CPT 1", comes through unchanged,
    // and a token of another kind gives an empty name in both.
    EXPECT_EQ(Report->GetReportDataSourceSequenceName(), "$SHORTNAME$");
    EXPECT_EQ(Report->GetDataSequenceName(object.get()), "B1");
    SetToken(QStringLiteral(">DS:CPT 1"));
    EXPECT_EQ(Report->GetDataSequenceName(object.get()), "CPT 1");
    SetToken(QStringLiteral("->SMPREP"));
    EXPECT_EQ(Report->GetDataSequenceName(object.get()), "");
    EXPECT_EQ(Report->GetReportDataSourceSequenceName(), "");
}

TEST_F(ReportDefinitionTest, ColumnWidthsSpreadTheFixedReportWidth) {
    struct Case {
        bool Fixed;
        std::vector<int> Widths;
        std::vector<int> Dynamic;
    };
    // The fixed report width is 1000 here, as a new report has it. The widths 100, 200 and 100 sum
    // to 400, so the first column gets 1000 x 100 / 400 = 250. If all widths are 0 the result
    // stays 0, without a division by the sum. Without the fixed width each column keeps its own
    // value.
    const Case cases[] = {
        {true, {100, 200, 100}, {250, 500, 250}},
        {true, {0, 0, 0}, {0, 0, 0}},
        {false, {100, 200, 100}, {100, 200, 100}},
        // 1000 x 1 / 8 = 125 and 1000 x 3 / 8 = 375; halves go to the even neighbour
        {true, {1, 3, 4}, {125, 375, 500}},
        {true, {3, 1, 4}, {375, 125, 500}},
    };
    for (const Case& c : cases) {
        TQClass_ReportCols* cols = Report->GetReportCols();
        while (cols->Count() < int(c.Widths.size())) cols->AddClassToCollection<TQClass_ReportCol>();
        for (size_t i = 0; i < c.Widths.size(); ++i) {
            cols->Column(int(i))->ColParams()->SetColumnWidth(quint16(c.Widths[i]));
            // The -1 makes sure that a result left from the case before cannot pass for a new one.
            cols->Column(int(i))->ColParams()->ColumnWidthDynamic = -1;
        }
        Report->GetReportColsDef()->SetUseReportWidthFixed(c.Fixed);
        Report->PrepareColWide();
        std::vector<int> dynamic;
        for (int i = 0; i < cols->Count(); ++i) dynamic.push_back(cols->Column(i)->ColParams()->ColumnWidthDynamic);
        EXPECT_EQ(dynamic, c.Dynamic);
    }
    // half to even: 5 x 1 / 2 = 2.5 gives 2, 5 x 3 / 2 = 7.5 gives 8
    Report->GetReportColsDef()->SetReportWidthFixed(5);
    // The fixed width is still switched on from the last case, so only the width itself had to
    // change. The three columns are reused with new widths.
    TQClass_ReportCols* cols = Report->GetReportCols();
    cols->Column(0)->ColParams()->SetColumnWidth(1);
    cols->Column(1)->ColParams()->SetColumnWidth(3);
    cols->Column(2)->ColParams()->SetColumnWidth(2);
    // an empty column is left out of the sum but still gets its share
    cols->Column(2)->ColParams()->IsEmptyColumn = true;
    // The sum is 1 + 3 = 4, because the empty column with its 2 does not count. It still gets 5 x
    // 2 / 4 = 2.5, so the three results 1, 4 and 2 add up to 7, more than the report width of 5.
    Report->PrepareColWide();
    EXPECT_EQ(cols->Column(0)->ColParams()->ColumnWidthDynamic, 1) << "5 x 1 / 4 = 1.25";
    EXPECT_EQ(cols->Column(1)->ColParams()->ColumnWidthDynamic, 4) << "5 x 3 / 4 = 3.75";
    // Rounding half up would give 3 here; 2 shows that halves go to the even number.
    EXPECT_EQ(cols->Column(2)->ColParams()->ColumnWidthDynamic, 2) << "5 x 2 / 4 = 2.5";
}

TEST_F(ReportDefinitionTest, TheMeasurementProgramOfEachKindAndItsQuickView) {
    // The two configurations are used through the whole test, so each block starts with what the
    // one before left in them and in the report.
    auto list = CreateRoot<TQClass_QVC_ListComparison>();
    auto program = CreateRoot<TQClass_QVC_MesProgram>();
    EXPECT_TRUE(program->WithDatTypeSelect);
    EXPECT_EQ(program->StateIndex, 0);
    EXPECT_EQ(list->StateIndex, 0);
    EXPECT_EQ(program->GetHelpClassID(nullptr), 8483);
    EXPECT_EQ(list->GetHelpClassID(nullptr), 3685);
    EXPECT_EQ(list->GetUserClassName(), GetText(6186));
    EXPECT_EQ(program->GetUserClassName(), GetText(6124));
    EXPECT_EQ(GetQuarvoClass(450), TQClass_QVC_ListComparison::Class());
    EXPECT_EQ(GetQuarvoClass(1070), TQClass_QVC_MesProgram::Class());

    // a basic report: no program, nothing changes, neither configuration
    QString type = QStringLiteral("kept"), name = QStringLiteral("kept");
    bool withType = false;
    // The three arguments are filled only on success. The texts set before the call show that a
    // refusal leaves them alone.
    EXPECT_FALSE(Report->GetMesProgram(type, name, withType));
    EXPECT_EQ(type + name, "keptkept");
    // Comparing the stored bytes covers the whole definition, so a refused SetMesProgram may not
    // change any stored setting, not just the program.
    const QByteArray before = StoredBytes(*Report);
    EXPECT_FALSE(Report->SetMesProgram(QStringLiteral("WAS"), QStringLiteral("P")));
    EXPECT_EQ(StoredBytes(*Report), before);
    EXPECT_FALSE(ReportHandlesQVConfig(*Report, *list));
    EXPECT_FALSE(ReportHandlesQVConfig(*Report, *program));

    // a list comparison writes only the program; its quick view has no data-type choice
    Calculated(grfcrp_ListCompare);
    TQClass_ListComparisonBase* base = Report->GetListComparison()->GetBase();
    base->SetDataType(QStringLiteral("WAS"));
    base->SetListGroup(QStringLiteral("G"));
    base->SetListname(QStringLiteral("L"));
    EXPECT_TRUE(Report->SetMesProgram(QStringLiteral("CHM"), QStringLiteral("P1")));
    // The data type handed over with the program is "CHM", but the comparison keeps "WAS", because
    // its type belongs to the chosen list.
    EXPECT_EQ(base->DataType(), "WAS");
    EXPECT_EQ(base->ParameterSource(), "P1");
    EXPECT_TRUE(ReportHandlesQVConfig(*Report, *list));
    EXPECT_TRUE(ReportHandlesQVConfig(*Report, *program));
    // Fill copies from the report into the configuration, Apply writes the configuration back into
    // the report. Both answer whether the report handles that configuration, so the checks after
    // Fill make sense only when it succeeded.
    ASSERT_TRUE(FillReportQVConfig(*Report, *program));
    EXPECT_FALSE(program->WithDatTypeSelect);
    EXPECT_EQ(program->DatType() + "/" + program->MesProgram(), "WAS/P1");
    ASSERT_TRUE(FillReportQVConfig(*Report, *list));
    EXPECT_EQ(list->DataType + "/" + list->ListGroup() + "/" + list->Listname(), "WAS/G/L");
    // Only the list name changes between Fill and Apply, so the new name in the report can only
    // come from the configuration.
    list->SetListname(QStringLiteral("L2"));
    EXPECT_TRUE(ApplyReportQVConfig(*Report, *list));
    EXPECT_EQ(base->Listname(), "L2");
    base->SetParameterSourceType(TParameterSourceType::pms_Manuell);
    EXPECT_FALSE(ReportHandlesQVConfig(*Report, *program)) << "manual parameters have no program";

    // a statistics report: the program only
    Calculated(grfcrp_Statistic);
    EXPECT_FALSE(ReportHandlesQVConfig(*Report, *list));
    // The manual source set above belongs to the list comparison alone; the statistic has its own
    // parameter source and still works with a program.
    EXPECT_TRUE(ReportHandlesQVConfig(*Report, *program));
    program->SetDatType(QStringLiteral("GAS"));
    program->SetMesProgram(QStringLiteral("P2"));
    EXPECT_TRUE(ApplyReportQVConfig(*Report, *program));
    // Unlike the list comparison, the statistic takes over the data type together with the
    // program.
    EXPECT_EQ(Report->GetReportStat()->DatType() + "/" + Report->GetReportStat()->ParameterSource(), "GAS/P2");

    // a laboratory report: the program of its first program line, with the data-type choice
    Calculated(grfcrp_Labor);
    EXPECT_FALSE(ReportHandlesQVConfig(*Report, *program)) << "no program line";
    // The line has to exist before SetMesProgram is called, because the program of a laboratory
    // report is kept in such a line. The line type makes it a program line.
    auto* line = Report->GetReportLabor()->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
    line->SetLineType(TQReportLaborLine::rplb_MesProg);
    Report->GetReportLabor()->SetMesProgram(QStringLiteral("BOD"), QStringLiteral("P3"));
    // The value is set to false first, so the true expected below has to come from the fill and is
    // not left from the constructor.
    program->WithDatTypeSelect = false;
    ASSERT_TRUE(FillReportQVConfig(*Report, *program));
    EXPECT_TRUE(program->WithDatTypeSelect);
    EXPECT_EQ(program->DatType() + "/" + program->MesProgram(), "BOD/P3");
}

TEST_F(ReportDefinitionTest, HasFootersWithOnlyTheTopFooter) {
    // A new report already has both footer objects, so it is the lines in them that count, not the
    // objects.
    EXPECT_FALSE(Report->HasFooters());
    Report->GetReportTopFooter()->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    EXPECT_TRUE(Report->HasFooters());
}

TEST_F(ReportDefinitionTest, AReportWithoutDataSourceSaysSoOnce) {
    QStringList shown;
    int buttons = 0;
    // The handler takes the place of the modal dialog, so no window waits for a click. It notes
    // title, text and number of buttons and returns 1 as the dialog's result.
    ExecModalHandler = [&](QDialog& ADialog) {
        QString text;
        for (const QLabel* label : ADialog.findChildren<QLabel*>()) text += label->text();
        // All white space is removed here and from the expected text, so the line breaks of the
        // dialog do not matter for the comparison. The texts of all labels are joined, so an
        // additional label with text would be noticed too.
        shown << ADialog.windowTitle() + QLatin1Char('|') + text.remove(QRegularExpression(QStringLiteral("\\s")));
        buttons = int(ADialog.findChildren<QPushButton*>().size());
        return 1;
    };
    EXPECT_FALSE(Report->HasSelectedDataSource());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0],
              GetText(3730) + QLatin1Char('|') + GetText(3729).remove(QRegularExpression(QStringLiteral("\\s"))));
    EXPECT_EQ(buttons, 1);
    // With a data source the question is answered without a dialog, and the count of shown
    // messages stays at 1.
    SetToken(QStringLiteral("->SMPREP"));
    EXPECT_TRUE(Report->HasSelectedDataSource());
    EXPECT_EQ(shown.size(), 1);
    // the frame of a plausibility rule asks the report through its interface
    EXPECT_NE(dynamic_cast<IQuarvoReportDataSource*>(Report.get()), nullptr);
}

TEST_F(ReportDefinitionTest, DataTypesAndQueryFieldsOfEachKind) {
    // Each setting names a data type of its own, so the lists below tell from which setting an
    // entry comes. All are filled before the loop, and the cases differ only in the kind that
    // decides which of them count.
    Report->GetReportDataSource()->TableSelection()->SetExpressionMacro(QStringLiteral("$SRC:A$ > 0"));
    Report->GetReportCols()->Column(0)->SetCellText(QStringLiteral("$COL:B$"));
    Report->GetListComparison()->GetBase()->SetDataType(QStringLiteral("LST"));
    // The report is not switched to manual parameters, so the parameter goes into the automatic
    // ones.
    auto* param = Report->GetReportStat()->AutoParams()->Params()->AddClassToCollection<TQClass_ReportStatParam>();
    param->SetParameterName(QStringLiteral("STA:C"));
    Report->GetReportYearStat()->SetFormula(QStringLiteral("$YRS:D$ * 2"));
    auto* rule = Report->GetPlausiCalculator()->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    rule->SetFormula(QStringLiteral("$PLS:E$ > 1"));
    struct Case {
        quint8 Kind; // 255: basic
        const char* Types;
        const char* Fields;
    };
    const Case cases[] = {
        {255, "SRC,COL", "COL.B,SRC.A"}, {1, "SRC,LST", "SRC.A"}, {2, "SRC,STA", "COL.B,STA.C,SRC.A"},
        {3, "SRC,YRS", "SRC.A"},         {5, "SRC,PLS", "SRC.A"}, {7, "SRC", "SRC.A"},
    };
    // The data source counts for each kind. The columns add a field only for the basic report and
    // the statistic, and for the statistic they add no data type: kind 2 has COL.B among its
    // fields but not COL among its types. The formulas of kinds 3 and 5 give a type but no field.
    // The order counts as well, with the field of the data source at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        if (c.Kind == 255)
            Report->SetReportType(TGrfReportType::grfrp_basic);
        else
            Calculated(TGrfCalcReportType(c.Kind));
        // New lists in each round, so entries of an earlier kind cannot remain in the result.
        TStringList types, fields;
        Report->GetUsedDatTypes(types);
        Report->AddQueryFieldNames(fields);
        EXPECT_EQ(types.CommaText(), c.Types);
        EXPECT_EQ(fields.CommaText(), c.Fields);
    }
}

// Every kind's settings changed from their defaults: the class file is the same bytes when saved twice and reads
// back equal, and the independent reader sees the definition with its children in number order.
TEST_F(ReportDefinitionTest, AReportWithEveryKindsSettingsStoresStably) {
    auto params = CreateRoot<TQClass_ReportParams>();
    TQClass_Report& r = *params->GetReport();
    // The kind is the year statistic, yet settings of the other kinds are changed too. They have
    // to survive the file as well, so that a report switched back to another kind finds them
    // again.
    r.SetReportType(TGrfReportType::grfrp_calculated);
    r.SetCalcReportType(grfcrp_YearStatistic);
    r.SetPluginName(QStringLiteral("plug-in"));
    r.GetReportDataSource()->SetDataSource(QStringLiteral("->LOCREP"));
    r.GetListComparison()->GetBase()->SetListname(QStringLiteral("L"));
    r.GetReportStat()->SetDatType(QStringLiteral("WAS"));
    r.GetReportStat()->SetMergeMethod(TMESMergeMethod::repStat_MergeINVsOfLocation);
    r.GetReportYearStat()->SetStartMonth(10);
    r.GetReportYearStat()->Config()->SetMinCaption(QStringLiteral("Lowest"));
    r.GetReportHeader()->SetRepeatHeader(false);
    r.GetReportLabor()->SetMultiAnalysesCount(3);
    r.GetPlausiCalculator()->SetPlausiPresentation(TPlausiPresentation::pp_ShowAll);
    r.GetPlausiCalculator()->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    r.GetReportGrainConfigA()->SetDecimals(3);
    r.GetReportTopFooter()->SetGroupRecords(true);
    r.GetReportColsDef()->SetUseReportWidthFixed(true);
    ExpectStableStream(*params);
    // The copy is checked through single values of several children, among them the merge method
    // of the statistic, which the chosen kind does not use.
    auto back = Reloaded(*params);
    EXPECT_EQ(back->GetReport()->PluginName(), "plug-in");
    EXPECT_EQ(back->GetReport()->GetCalcReportType(), grfcrp_YearStatistic);
    EXPECT_EQ(back->GetReport()->GetReportYearStat()->StartMonth(), 10);
    EXPECT_EQ(back->GetReport()->GetReportYearStat()->Config()->MinCaption(), "Lowest");
    EXPECT_EQ(back->GetReport()->GetPlausiCalculator()->GetPlausiPresentation(), TPlausiPresentation::pp_ShowAll);
    EXPECT_EQ(back->GetReport()->GetReportStat()->MergeMethod(), TMESMergeMethod::repStat_MergeINVsOfLocation);
    EXPECT_TRUE(back->GetReport()->GetReportTopFooter()->GroupRecords());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.qcl"));
    params->SaveQuarvoClassToFile(path);
    QString error;
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    // The dump reports a failure through the text in error, so it has to be empty before the lines
    // are worth reading.
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // the items right below the definition: its nineteen numbers in order, each child with its class
    const QRegularExpression item(QStringLiteral("^( *)(node|prop) ident=(\\d+)(?: class=(\\d+))?"));
    // The value -1 means that the report's line has not been found yet; afterwards it holds the
    // indentation of that line. If no line with class 249 comes, the item list stays empty and the
    // final comparison fails.
    int level = -1;
    QStringList items;
    for (const QString& line : lines) {
        const auto match = item.match(line);
        if (!match.hasMatch()) continue;
        const int indent = int(match.captured(1).size());
        if (level < 0) {
            if (match.captured(4) == QLatin1String("249")) level = indent;
            continue;
        }
        // The indentation tells the depth. With the report at 2, its own children stand at 4,
        // deeper lines at 6 or more are passed over, and the first item at 2 or less ends the
        // report.
        if (indent <= level) break;
        if (indent == level + 2)
            items << match.captured(3) +
                         (match.captured(4).isEmpty() ? QString() : QLatin1Char(':') + match.captured(4));
    }
    // Entries without a colon are the plain values, which have no class in the dump. A new child
    // of the report, or one with another number or class, has to be entered here and in the arrays
    // of the first test.
    EXPECT_EQ(items.join(QLatin1Char(' ')), "1 2:244 3:246 4:245 5 6:353 7:357 8:431 9 10:486 11:504 12:664 13:716 "
                                            "14:725 15:726 16:890 17:890 18:725 19:1057");
}

} // namespace
} // namespace quarvo::test
