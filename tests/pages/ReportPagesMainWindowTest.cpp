// The report kind's page in the graphics window of the real main window: a layout with a report table in the
// single-object frame of B1, opened on B1 of the fixture database; selecting the report definition's node shows its
// kind page with "Original data report", and choosing "Report calculation" and "Statistic" gives the definition the
// settings nodes of a statistics report and reaches the window as change 203; a table as its data source gives the
// statistics settings their parameters' node; the column definition shows the automatic settings or the columns
// below it by its kind; a footer line's node image follows its type; "not chosen" leaves no node below the definition.
#include "logs/TestBoreholeColumnsFixture.h"
#include "pages/MainWindowPages.h"

#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_ReportDataSource.h"
#include "pages/reports/TQFRM_ReportColsDef.h"
#include "pages/reports/TQFRM_ReportFooter.h"
#include "pages/reports/TQFRM_ReportType.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The class names of the objects below the object's node in the property tree.
QStringList ChildNodeClasses(const TQ_Quarvo& AObject) {
    QStringList classes;
    const auto* node = static_cast<const TQuarvoTreeNode*>(AObject.TreeViewUI_TreeNode());
    if (!node) return {QStringLiteral("no node")};
    for (int i = 0; i < node->Count(); ++i) {
        const auto* child = dynamic_cast<const TQ_Quarvo*>(node->Items(i)->Data());
        classes << (child ? child->ClassName() : QStringLiteral("?"));
    }
    return classes;
}

class ReportPagesMainWindowTest : public TestBoreholeColumnsTest {};

TEST_F(ReportPagesMainWindowTest, TheKindPageShowsTheOriginalDataReportAndAStatisticGetsItsSettingsNodes) {
    const int b1 = AddB1([](TQClass_QuarvoObject&) {});
    TQGPaintForm& surface = OpenList(b1, WriteList(QStringLiteral("B1 report"), [](TQClass_SObjectFrame& AFrame) {
                                         auto* report =
                                             AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawReport>();
                                         Place(*report, 920, 900);
                                     }));
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr);
    TQuarvoFrameHandler* handler = graphic->GraphicFrameHandler();
    auto* element = Find<TQClass_DrawReport>();
    ASSERT_NE(element, nullptr);
    graphic->Props_Show();
    surface.SetSelectionToThisElement(element);
    graphic->CheckPropsElement();
    QCoreApplication::processEvents();
    ASSERT_EQ(handler->PropertyObject(), element);
    TQClass_Report& report = *element->Report();
    TChangeCodes codes;
    graphic->installEventFilter(&codes);

    handler->DoTVSelectNodeByObject(&report);
    QCoreApplication::processEvents();
    TQFRM_ReportType* page = ShownPage<TQFRM_ReportType>(*graphic, &report);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBDBLocation->isChecked());
    EXPECT_EQ(page->RBDBLocation->text(), QStringLiteral("Original data report"));
    EXPECT_FALSE(page->InMFrame);
    EXPECT_EQ(page->CBCalcReport->count(), 10);

    // the column definition shows the automatic settings or the report's columns below it
    TQClass_ReportColsDef& definition = *report.GetReportColsDef();
    handler->DoTVSelectNodeByObject(&definition);
    QCoreApplication::processEvents();
    TQFRM_ReportColsDef* columns = ShownPage<TQFRM_ReportColsDef>(*graphic, &definition);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(ChildNodeClasses(definition), QStringList{"TQClass_ReportCols"});
    columns->RB_Data->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildNodeClasses(definition), QStringList{"TQClass_ReportColsAutoDef"});
    columns->RB_Man->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildNodeClasses(definition), QStringList{"TQClass_ReportCols"});
    EXPECT_EQ(codes.Codes, (QList<int>{203, 203}));
    handler->DoTVSelectNodeByObject(&report);
    QCoreApplication::processEvents();
    page = ShownPage<TQFRM_ReportType>(*graphic, &report);
    ASSERT_NE(page, nullptr);

    page->RBDBMesswerte->click();
    page->CBCalcReport->setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(report.GetCalcReportType(), TGrfCalcReportType::grfcrp_Statistic);
    EXPECT_EQ(
        ChildNodeClasses(report),
        (QStringList{"TQClass_ReportDataSource", "TQClass_ReportStat", "TQClass_ReportCols", "TQClass_QReportHeader",
                     "TQClass_ReportFooter", "TQClass_ReportFooter", "TQClass_ReportLayout"}));
    EXPECT_TRUE(codes.Codes.contains(203));
    EXPECT_EQ(ShownPage<TQFRM_ReportType>(*graphic, &report), page) << "the kind page stays";

    // a table as data source makes it a query statistic, whose settings show their own parameters at once
    TQClass_ReportStat& statistic = *report.GetReportStat();
    EXPECT_EQ(ChildNodeClasses(statistic), QStringList{"TQClass_ReportStatBlankDataOption"});
    handler->DoTVSelectNodeByObject(report.GetReportDataSource());
    QCoreApplication::processEvents();
    TQFRM_ReportDataSource* source = ShownPage<TQFRM_ReportDataSource>(*graphic, report.GetReportDataSource());
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->EDIdQuery->isEnabled()) << "no frame query for a calculated report";
    codes.Codes.clear();
    source->EDTable->setText(QStringLiteral("Samples [TBSMPL]"));
    QCoreApplication::processEvents();
    EXPECT_EQ(report.GetReportDataSource()->DataSource(), QStringLiteral("TBSMPL"));
    EXPECT_EQ(ChildNodeClasses(statistic),
              (QStringList{"TQClass_ReportStatParams", "TQClass_ReportStatBlankDataOption"}));
    EXPECT_EQ(codes.Codes, QList<int>{203});

    // a footer line's node image: "Text" and a statistic differ, two statistics keep it
    TQClass_ReportFooterLines& lines = *report.GetReportBottomFooter()->GetFooterLines();
    auto* line = lines.AddClassToCollection<TQClass_ReportFooterLine>();
    report.GetReportBottomFooter()->TreeViewUI_RefreshChildNodes(true);
    handler->DoTVSelectNodeByObject(line);
    QCoreApplication::processEvents();
    TQFRM_ReportFooterLine* footerLine = ShownPage<TQFRM_ReportFooterLine>(*graphic, line);
    ASSERT_NE(footerLine, nullptr);
    const auto lineImage = [line] {
        const auto* node = static_cast<const TQuarvoTreeNode*>(line->TreeViewUI_TreeNode());
        return node ? node->ImageIndex() : -2;
    };
    EXPECT_EQ(lineImage(), 46);
    for (const auto& [entry, image] : {std::pair{0, 21}, std::pair{5, 46}, std::pair{7, 46}}) {
        footerLine->CBType->setCurrentIndex(entry);
        QCoreApplication::processEvents();
        EXPECT_EQ(lineImage(), image) << entry;
    }

    handler->DoTVSelectNodeByObject(&report);
    QCoreApplication::processEvents();
    page = ShownPage<TQFRM_ReportType>(*graphic, &report);
    ASSERT_NE(page, nullptr);

    // "not chosen" removes every node below the definition, the layout included
    page->CBCalcReport->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildNodeClasses(report), QStringList{});
    graphic->removeEventFilter(&codes);
}

} // namespace
} // namespace quarvo::test
