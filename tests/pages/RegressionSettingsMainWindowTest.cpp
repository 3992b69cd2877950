// The regression settings of a time-line series in the graphics window of the real main window, on the time-line
// layout of tests/charts/ChartTimeLineLayout.h: the t-test of a critical-t text, the excluded slots of the master
// source and the log options of a regression that can log report each change to the window as 203.
#include "charts/ChartTimeLineLayout.h"
#include "editors/EditorTestSupport.h"
#include "pages/MainWindowPages.h"

#include "analyses/grain/AnalysisPagePictures.h"
#include "analyses/grain/TQFRM_RegressionSettings.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "pages/charts/TQFRM_RegressionTextResult.h"
#include "pages/charts/TQFRM_QDTimeLineLines.h"
#include "pages/charts/TQFRM_QDTimeLineSerie.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QRadioButton>
#include <QTableView>
#include <QTest>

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
    // The regression of the "Level" series, switched on through its series page.
    TQClass_QDTimeLineRegression* SwitchOnRegression() {
        TQClass_QDTimeLineSerie& Level = *Chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
        auto* SeriePage = Select<TQFRM_QDTimeLineSerie>(&Level);
        EXPECT_NE(SeriePage, nullptr);
        if (!SeriePage) return nullptr;
        SeriePage->RBRegression->click();
        QCoreApplication::processEvents();
        return Level.Regression();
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
    TQClass_QDTimeLineRegression* Switched = SwitchOnRegression();
    ASSERT_NE(Switched, nullptr);
    TQClass_QDTimeLineRegression& Regression = *Switched;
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

// A text of the critical t gets its t-test settings in the tree: the labels read as the level and sides say, and each
// change reaches the window once.
TEST_F(RegressionSettingsMainWindowTest, TheTTestOfACriticalTTextReportsEachChangeToTheWindow) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    TQClass_QDTimeLineRegression* Regression = SwitchOnRegression();
    ASSERT_NE(Regression, nullptr);
    TQClass_RegressionTextResults& Texts = *Regression->RegressionTextResults();
    auto* Text = Texts.AddClassToCollection<TQClass_RegressionTextResult>();
    Texts.TreeViewUI_RefreshChildNodes(true);
    auto* TextPage = Select<TQFRM_RegressionTextResult>(Text);
    ASSERT_NE(TextPage, nullptr);
    TextPage->CB_TextTypes->setCurrentIndex(TextPage->CB_TextTypes->findText(GetText(10015)));
    QCoreApplication::processEvents();
    ASSERT_EQ(Text->TextType(), TRegrResTextType::rrtt_CriticalT);

    TQClass_RegressionTTestSettings& Settings = *Text->TTestSettings();
    auto* Page = Select<TQFRM_RegressionTTestSettings>(&Settings);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->LB_Formel->text(), QStringLiteral("a = 0.05 (5%)"));
    EXPECT_EQ(Page->LB_AlphaT_Minus->text(), QStringLiteral("a = 0.025"));
    EXPECT_EQ(Page->LB_AlphaT_Plus->text(), QStringLiteral("a = 0.025"));
    // the page is laid out in the window: the picture is not squeezed
    EXPECT_TRUE(Page->PB_TDistribution->isVisible());
    EXPECT_GE(Page->PB_TDistribution->height(), Page->PB_TDistribution->minimumSizeHint().height());
    Codes.Codes.clear();
    Page->Spin_Signifikanz->setText(QStringLiteral("0.10"));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(Settings.Signifikanz(), 0.1);
    EXPECT_EQ(Codes.Codes, QList<int>{203});
    Page->RB_OneSided->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Settings.CuttingType(), TCuttingType::Calc_OneSided);
    EXPECT_EQ(Page->LB_AlphaT_Plus->text(), QStringLiteral("a = 0.100"));
    EXPECT_EQ(Codes.Codes, (QList<int>{203, 203}));
}

// Slots typed into the grid of the master source's exclusions: one entered backwards is stored in order, one of no
// length is dropped; every typed end reaches the window as 203.
TEST_F(RegressionSettingsMainWindowTest, ExcludedSlotsTypedInTheGridAreStoredInOrder) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    TQClass_QDTimeLineRegression* Regression = SwitchOnRegression();
    ASSERT_NE(Regression, nullptr);
    TQClass_Regression_ExcludeSettings& Exclude = *Regression->RegressionMasterSource()->GetExcludeSettings();
    auto* Page = Select<TQFRM_Regression_ExcludeSettings>(&Exclude);
    ASSERT_NE(Page, nullptr);
    ASSERT_NE(Page->QuarvoCxGrid, nullptr);
    TQuarvoCxTableView* Root = Page->QuarvoCxGrid->QuarvoRootLevelView();
    QTableView* View = Root->MainView();
    const auto Type = [&](int ARow, int AColumn, TDateTime ADate) {
        const QModelIndex Index = Root->ViewModel()->index(ARow, AColumn);
        View->setCurrentIndex(Index);
        // the Tab out of the cell before opened this one's editor already
        if (!View->indexWidget(Index)) View->edit(Index);
        auto* Editor = qobject_cast<TQuarvoCxDateEdit*>(View->indexWidget(Index));
        ASSERT_NE(Editor, nullptr);
        Editor->selectAll();
        QTest::keyClick(Editor, Qt::Key_Delete);
        QTest::keyClicks(Editor, DateTimeToText(ADate));
        QTest::keyClick(Editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
    };
    const TDateTime March1 = EncodeDate(2020, 3, 1);
    const TDateTime May1 = EncodeDate(2020, 5, 1);
    Codes.Codes.clear();
    Page->QuarvoCxGrid->AppendRecord();
    Type(0, 0, May1);
    Type(0, 1, March1);
    Root->Post();
    Page->QuarvoCxGrid->AppendRecord();
    Type(1, 0, March1);
    Type(1, 1, March1);
    Root->Post();
    QCoreApplication::processEvents();
    TQClass_Regression_ExcludeTimeSlots& Slots = *Exclude.Regression_ExcludeTimeSlots();
    ASSERT_EQ(Slots.Count(), 1);
    EXPECT_EQ(Slots.Slot(0)->StartDateTime(), March1);
    EXPECT_EQ(Slots.Slot(0)->EndDateTime(), May1);
    EXPECT_EQ(Codes.Codes, (QList<int>{203, 203, 203, 203}));
}

} // namespace
} // namespace quarvo::test
