// The regression settings of a time-line series in the graphics window of the real main window, on the time-line
// layout of tests/charts/ChartTimeLineLayout.h: the log options of a regression that can log report each change to
// the window as 203.
#include "charts/ChartTimeLineLayout.h"
#include "editors/EditorTestSupport.h"
#include "pages/MainWindowPages.h"

#include "analyses/grain/TQFRM_RegressionSettings.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "pages/charts/TQFRM_QDTimeLineLines.h"
#include "pages/charts/TQFRM_QDTimeLineSerie.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class RegressionSettingsMainWindowTest : public EditorTest {
protected:
    // The time-line layout in the graphics window with its chart selected in the property tree.
    void OpenTimeLineLayout() {
        Borehole(1).TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
        BuildChartTimeLineLayout().Layout->SaveToFile(FTempFolder.path() + QStringLiteral("/TimeLine.QLO"));
        Graphic->LoadFile(FTempFolder.path() + QStringLiteral("/TimeLine.QLO"), true, false, true);
        QCoreApplication::processEvents();
        TGRF_Page* GrfPage = Graphic->GetActGRFPage();
        ASSERT_NE(GrfPage, nullptr);
        TAllElementsEnumerator All(GrfPage->Graphic()->GraphicObjects());
        while (!Chart && All.MoveNext()) Chart = dynamic_cast<TQClass_DrawQDChart*>(All.GetCurrent());
        ASSERT_NE(Chart, nullptr);
        Graphic->installEventFilter(&Codes);
        Graphic->Props_Show();
        GrfPage->GRFWin->SetSelectionToThisElement(Chart);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        Handler = Graphic->GraphicFrameHandler();
        ASSERT_NE(Handler, nullptr);
    }
    void TearDown() override {
        if (Graphic) Graphic->removeEventFilter(&Codes);
        EditorTest::TearDown();
    }
    template <class F> F* Select(TQ_Quarvo* AObject) {
        Handler->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        return ShownPage<F>(*Graphic, AObject);
    }

    TGRF_MAIN* Graphic = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TChangeCodes Codes;
};

// Options on an existing folder of a regression with its detailed log can log: each change reaches the window.
TEST_F(RegressionSettingsMainWindowTest, TheLogOptionsPageOfARegressionReportsItsChangesToTheWindow) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    TQClass_QDTimeLineSerie& Level = *Chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    auto* SeriePage = Select<TQFRM_QDTimeLineSerie>(&Level);
    ASSERT_NE(SeriePage, nullptr);
    SeriePage->RBRegression->click();
    QCoreApplication::processEvents();
    TQClass_QDTimeLineRegression& Regression = *Level.Regression();
    TQClass_RegressionLogOptions& Options = *Regression.RegressionLogOptions();
    Options.SetLogFolder(FTempFolder.path());
    auto* RegressionPage = Select<TQFRM_QDTimeLineRegression>(&Regression);
    ASSERT_NE(RegressionPage, nullptr);
    RegressionPage->CB_WriteLogFile->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Options.CanLog());

    auto* Page = Select<TQFRM_RegressionLogOptions>(&Options);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->Edit_DestPath->text(), FTempFolder.path());
    Codes.Codes.clear();
    Page->CB_KritMessages->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Options.LogWarnings());
    EXPECT_EQ(Codes.Codes, QList<int>{203});
    // with every kind off the options cannot log, and the last change is not reported
    for (TQuarvoCheckBox* Box : {Page->CB_MissingParam, Page->CB_MergedParams, Page->CB_LogInputValues}) Box->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Options.CanLog());
    EXPECT_EQ(Codes.Codes, (QList<int>{203, 203, 203}));
}

} // namespace
} // namespace quarvo::test
