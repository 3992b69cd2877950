// The laboratory report's pages in the graphics window of the real main window: a layout with a laboratory report
// table in the single-object frame of B1, opened on B1 of the fixture database, whose line is a page break without a
// child node. Switching the line to a measurement program shows the programme node at once and reaches the window as
// change 203; the programme page lists QGW's programmes after "<All parameters>", which stores an empty name; a
// parameter line's button shows only message 3729 while the report has no data source. A statistic's manual
// parameters show their list below the settings at once, and automatic parameters remove it.
#include "logs/TestBoreholeColumnsFixture.h"
#include "pages/MainWindowPages.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_ReportDataSource.h"
#include "pages/reports/TQFRM_ReportLabor.h"
#include "pages/reports/TQFRM_ReportStat.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TQGPaintForm.h"

#include <QLabel>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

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

class ReportSettingsPagesMainWindowTest : public TestBoreholeColumnsTest {
protected:
    // B1 with a layout of one report table of the calculated kind AKind (AMore adds to its definition), opened in
    // the graphics window with the table selected and shown in the property tree: Graphic, Handler, Element set.
    void OpenReport(const QString& AName, TGrfCalcReportType AKind, const std::function<void(TQClass_Report&)>& AMore) {
        const int b1 = AddB1([](TQClass_QuarvoObject&) {});
        TQGPaintForm& surface = OpenList(b1, WriteList(AName, [&](TQClass_SObjectFrame& AFrame) {
                                             auto* element =
                                                 AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawReport>();
                                             Place(*element, 920, 900);
                                             element->Report()->SetReportType(TGrfReportType::grfrp_calculated);
                                             element->Report()->SetCalcReportType(AKind);
                                             AMore(*element->Report());
                                         }));
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        Handler = Graphic->GraphicFrameHandler();
        Element = Find<TQClass_DrawReport>();
        ASSERT_NE(Element, nullptr);
        Graphic->Props_Show();
        surface.SetSelectionToThisElement(Element);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        ASSERT_EQ(Handler->PropertyObject(), Element);
    }
    // The page of class F that the window shows for the object after its node was selected.
    template <class F> F* Select(TQ_Quarvo* AObject) {
        Handler->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        return ShownPage<F>(*Graphic, AObject);
    }
    TGRF_MAIN* Graphic = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    TQClass_DrawReport* Element = nullptr;
};

TEST_F(ReportSettingsPagesMainWindowTest, ALaboratoryLineShowsTheChildOfItsKindAndTheProgrammesOfItsDataType) {
    ASSERT_NO_FATAL_FAILURE(OpenReport(QStringLiteral("B1 laboratory"), TGrfCalcReportType::grfcrp_Labor,
                                       [](TQClass_Report& AReport) {
                                           auto* line = AReport.GetReportLabor()
                                                            ->LaborLines()
                                                            ->AddClassToCollection<TQClass_ReportLaborLine>();
                                           line->SetLineType(TQReportLaborLine::rplb_NewPage);
                                           line->LineMesProg()->SetDatType(QStringLiteral("QGW"));
                                       }));
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    TQClass_MeasurementDataType* type = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
    ASSERT_NE(type, nullptr);
    type->MesPrograms()->AddClassToCollection<TQClass_MesProgram>()->SetName(QStringLiteral("Metals"));
    TStringList programmes;
    type->MESPROGRAMS_GetList(programmes);
    TQClass_Report& report = *Element->Report();
    TQClass_ReportLaborLine& line = *report.GetReportLabor()->LaborLines()->Line(0);
    TChangeCodes codes;
    Graphic->installEventFilter(&codes);
    const auto done = qScopeGuard([&] {
        Graphic->removeEventFilter(&codes);
        ExecModalHandler = nullptr;
    });

    auto* page = Select<TQFRM_ReportLaborLine>(&line);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBNewPage->isChecked());
    EXPECT_EQ(ChildNodeClasses(line), QStringList{});
    page->RBMesProg->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(line.LineType(), TQReportLaborLine::rplb_MesProg);
    EXPECT_EQ(ChildNodeClasses(line), QStringList{"TQClass_ReportLaborLineMesProg"});
    EXPECT_EQ(codes.Codes, QList<int>{203});

    auto* programme = Select<TQFRM_ReportLaborLineMesProg>(line.LineMesProg());
    ASSERT_NE(programme, nullptr);
    QStringList entries;
    for (int i = 0; i < programme->Cbx_Messprogramm->count(); ++i) entries << programme->Cbx_Messprogramm->itemText(i);
    QStringList expected{QLatin1Char('<') + GetText(6367) + QLatin1Char('>')};
    for (int i = 0; i < programmes.Count(); ++i) expected << programmes.Strings(i);
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(entries.contains(QStringLiteral("Metals")));
    programme->Cbx_Messprogramm->setCurrentText(QStringLiteral("Metals"));
    EXPECT_EQ(line.LineMesProg()->MesProgName(), QStringLiteral("Metals"));
    programme->Cbx_Messprogramm->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(line.LineMesProg()->MesProgName(), QString());
    EXPECT_EQ(codes.Codes, (QList<int>{203, 203, 203}));

    // a parameter line of a report without data source: the button shows only the message
    page = Select<TQFRM_ReportLaborLine>(&line);
    ASSERT_NE(page, nullptr);
    page->RBMesParam->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildNodeClasses(line), QStringList{"TQClass_ReportLaborLineParam"});
    auto* parameter = Select<TQFRM_ReportLaborLineParam>(line.LineParam());
    ASSERT_NE(parameter, nullptr);
    QStringList shown;
    ExecModalHandler = [&](QDialog& ADialog) {
        QString text = ADialog.windowTitle();
        for (const QLabel* label : ADialog.findChildren<QLabel*>()) text += QLatin1Char('|') + label->text();
        shown << text.remove(QLatin1Char('\n'));
        return 1;
    };
    emit parameter->EDParam->ButtonClick();
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(GetText(3730))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(GetText(3729))) << shown[0].toStdString();
    EXPECT_EQ(line.LineParam()->ParameterName(), QString());
}

TEST_F(ReportSettingsPagesMainWindowTest, ManualStatisticParametersShowTheirListInTheTree) {
    ASSERT_NO_FATAL_FAILURE(OpenReport(QStringLiteral("B1 statistic"), TGrfCalcReportType::grfcrp_Statistic,
                                       [](TQClass_Report& AReport) {
                                           AReport.GetReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
                                       }));
    TQClass_ReportStat& stat = *Element->Report()->GetReportStat();
    TChangeCodes codes;
    Graphic->installEventFilter(&codes);
    const auto done = qScopeGuard([&] { Graphic->removeEventFilter(&codes); });

    auto* page = Select<TQFRM_ReportStat>(&stat);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RB7_Auto->isChecked());
    EXPECT_EQ(ChildNodeClasses(stat), QStringList{"TQClass_ReportStatBlankDataOption"});
    page->RB6->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildNodeClasses(stat), (QStringList{"TQClass_ReportStatParams", "TQClass_ReportStatBlankDataOption"}));
    EXPECT_FALSE(page->Edit_DatType->isEnabled());
    page->RB7_Auto->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildNodeClasses(stat), QStringList{"TQClass_ReportStatBlankDataOption"});
    EXPECT_EQ(codes.Codes, (QList<int>{203, 203}));
}

} // namespace
} // namespace quarvo::test
