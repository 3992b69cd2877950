// A whole report definition written as a class file: columns with their parameters, header texts, cell designs
// and condition links, the data source with its table selection and the statistics parameters, read by the
// independent class-stream reader and read back byte for byte, also with a setting that names a parameter the data
// lacks or a layout that does not exist.
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportStat.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Builds one report in memory, saves it to a temporary file and checks that file from two sides. A
// separate dump lists the stored class numbers, which must appear in a given order, and a second
// report loaded from the same file must give equal bytes and the same property values. The loaded
// report is then stored and loaded once more, so a change that shows only in a second pass is
// caught too. A further test needs no file and looks for known class names among the unresolved
// property frame registrations.
class ReportStoreTest : public QuarvoTest {};

// The caller owns the returned report; the plain pointers used while filling it refer to its parts
// and are not released here. Values set here are repeated as expectations in the round-trip test,
// so the two must be changed together.
std::unique_ptr<TQClass_Report> SampleReport() {
    auto report = CreateRoot<TQClass_Report>();
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    report->GetReportStat()->SetParameterSourceType(TParameterSourceType::pms_Manuell);
    TQClass_ReportCols* cols = report->GetReportCols();
    // A new report already holds one column, which is why this one is fetched and only the second
    // is added.
    TQClass_ReportCol* depth = cols->Column(0);
    depth->ColParams()->SetColumnTitle(QStringLiteral("Depth [m]"));
    auto* design = depth->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
    design->SetCondition(QStringLiteral("$DEPTH$ > 10"));
    design->SetCellDesignName(QStringLiteral("Deep"));
    TQClass_QLConditionLink* link =
        depth->ConditionLinks()->AddConditionLink(Tcltype::tcl_recordcondition, QStringLiteral("$NAME$ = 'B1'"));
    link->SetConditionLinkName(QStringLiteral("Borehole"));
    link->SetFontColor(0x0000FF);
    link->QLLink()->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    // The name has to survive as plain text although no such layout exists; the test reads it back
    // unchanged.
    link->QLLink()->LinkGetPortalPage()->SetLayoutName(QStringLiteral("A layout that does not exist"));
    auto* ph = cols->AddClassToCollection<TQClass_ReportCol>();
    ph->SetCellText(QStringLiteral("$WAS:PH$"));
    ph->ColParams()->SetUseLineFromOtherColumn(true);
    ph->ColParams()->SetRemoveDuplicateEntrys(true);
    report->GetReportLayout()->SetMargins(10, 15, 10, 15);
    TQClass_ReportDataSource* source = report->GetReportDataSource();
    source->SetDataSource(QStringLiteral("->SMPREP:UGL"));
    source->SetRemoveDuplicateLines(true);
    // The placeholder is filled from the default parameter set next, with quotes put around it: B1
    // turns the macro into $NAME$ = 'B1', which the test expects from Expression().
    source->TableSelection()->SetExpressionMacro(QStringLiteral("$NAME$ = %STRINGPARAM"));
    source->TableSelection()->SetSelectorDefaultParam(QStringLiteral("B1"));
    report->GetReportStat()->SetTimePeriod(TMESTimePeriod::repStat_monthly);
    auto* param = report->GetReportStat()->ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>();
    param->SetParameterName(QStringLiteral("WAS:NOT_IN_THE_DATA"));
    param->SetUseDetectionLimitFactor(true);
    return report;
}

TEST_F(ReportStoreTest, TheReaderSeesEverySettingAndReadingBackWritesTheSameBytes) {
    auto report = SampleReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.qcl"));
    report->SaveQuarvoClassToFile(path);
    QString error;
    // The dump works on the saved file and not on the report object, so it also shows what a
    // matching mistake in saving and loading would hide.
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    QList<int> classes;
    // Lines without a class number are skipped, and the numbers stay in file order.
    const QRegularExpression node(QStringLiteral("class=(\\d+)"));
    for (const QString& line : lines)
        if (const auto match = node.match(line); match.hasMatch()) classes << match.captured(1).toInt();
    int position = 0;
    for (int expected : {249, 244, 243, 242, 1154, 396, 371, 245, 338, 357, 358, 359}) {
        // Each search starts where the last one ended, so other classes may lie between the
        // expected ones but the order must hold. The start is the found position itself, not the
        // one after it, so a number listed twice in a row would match the same entry; the numbers
        // here are all different. A missing class gives -1 and ends the test.
        position = int(classes.indexOf(expected, position));
        ASSERT_GE(position, 0) << "class " << expected << " in order";
    }
    // the condition link of the first column with its portal link
    position = int(classes.indexOf(243));
    for (int expected : {573, 572, 498, 497}) {
        position = int(classes.indexOf(expected, position));
        ASSERT_GE(position, 0) << "class " << expected << " in order";
    }

    auto back = CreateRoot<TQClass_Report>();
    back->LoadQuarvoClassFromFile(path, false);
    // Comparing the whole stored form also covers settings that have no check of their own below.
    EXPECT_EQ(StoredBytes(*back), StoredBytes(*report));
    // Two and not three: loading must not add the stored columns to the one a new report starts
    // with.
    EXPECT_EQ(back->GetReportCols()->Count(), 2);
    EXPECT_EQ(back->GetReportCols()->Column(0)->ColParams()->ColumnTitle(), "Depth [m]");
    // The user class name puts the design's place before its name, so the first design, Deep,
    // reads "1.) Deep".
    EXPECT_EQ(back->GetReportCols()->Column(0)->CellDesigns()->Design(0)->GetUserClassName(), "1.) Deep");
    const TQClass_QLConditionLink* backLink = back->GetReportCols()->Column(0)->ConditionLinks()->ConditionLink(0);
    ASSERT_NE(backLink, nullptr);
    EXPECT_EQ(backLink->Condition(), "$NAME$ = 'B1'");
    EXPECT_EQ(backLink->FontColor(), 0x0000FF);
    EXPECT_EQ(backLink->QLLink()->LinkGetPortalPage()->LayoutName(), "A layout that does not exist");
    EXPECT_TRUE(back->GetReportCols()->Column(1)->ColParams()->RemoveDuplicateEntrys()) << "no migration of a new report";
    EXPECT_EQ(back->GetReportLayout()->CellMarginRect(), (TRect{10, 15, 10, 15}));
    EXPECT_EQ(back->GetReportDataSource()->FullDataSource(), "->SMPREP:UGL");
    EXPECT_EQ(back->GetReportDataSource()->TableSelection()->Expression(), "$NAME$ = 'B1'");
    EXPECT_EQ(back->GetReportStat()->ManuellParams()->Param(0)->ParameterName(), "WAS:NOT_IN_THE_DATA");

    auto again = Reloaded(*back);
    // Compared with the first report and not with the loaded one, so small changes cannot add up
    // over two passes.
    EXPECT_EQ(StoredBytes(*again), StoredBytes(*report));
}

// The property frames of these classes come with their own windows; the classes themselves are known.
TEST_F(ReportStoreTest, FrameRegistrationsFindEveryClass) {
    const char* const names[] = {
        "TQClass_ReportCols", "TQClass_ReportCol", "TQClass_ReportLayout", "TQClass_ReportDataSource",
        "TQClass_TableSelection", "TQClass_QReportCellDesign", "TQClass_QReportCellDesigns", "TQClass_LegendMacro",
        "TQClass_PictureBarCodeOptions", "TQClass_ReportStatParam", "TQClass_ReportStatParams",
        "TQClass_ReportStatBlankDataOption"};
    // Other names may still be missing from a registration; the test fails only when one of the
    // listed classes is among them.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : names) EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

} // namespace
} // namespace quarvo::test
