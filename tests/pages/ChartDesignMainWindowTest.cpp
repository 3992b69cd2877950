// Items of charts in the graphics window of the real main window. On the XY chart of tests/charts/ChartXYLayout.h
// with a user polyline and a user symbol in its design: selecting the polyline's node shows its page, whose absolute
// switch turns the points into axis values and back, and the window receives 201; the symbol's switch keeps it where
// it is. On the time-line chart of tests/charts/ChartTimeLineLayout.h with a regression: choosing another result
// type of a result text renames its node and shows the test settings of the new type below it.
#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartXYLayout.h"
#include "editors/EditorTestSupport.h"
#include "pages/MainWindowPages.h"

#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/charts/TQFRM_RegressionTextResult.h"
#include "pages/charts/TQFRM_UserPolyline.h"
#include "pages/charts/TQFRM_UserSymbol.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The cast is unchecked, so it relies on the tree holding TQuarvoTreeNode objects. The result can
// be null for an object without a node, so callers test it before they use it.
TQuarvoTreeNode* NodeOf(const TQ_Quarvo& AObject) {
    return static_cast<TQuarvoTreeNode*>(AObject.TreeViewUI_TreeNode());
}

// Collects the data objects of the direct child nodes in tree order. Without a node the list is
// empty, so a check that something is not contained would pass for the wrong reason; the
// result-type test therefore asserts the node first.
QList<TObject*> ChildObjects(const TQ_Quarvo& AObject) {
    QList<TObject*> children;
    if (TQuarvoTreeNode* node = NodeOf(AObject))
        for (int i = 0; i < node->Count(); ++i) children << node->Items(i)->Data();
    return children;
}

// The three pointers stay null until OpenLayout fills them, and Select needs Handler. A test
// builds its layout, calls OpenLayout, leaves if that failed fatally, and from then on works on
// the loaded chart.
class ChartDesignMainWindowTest : public EditorTest {
protected:
    // The layout saved and loaded into the graphics window, its chart selected and shown in the property tree.
    void OpenLayout(TQClass_Graphic& ALayout) {
        Borehole(1).TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        // The cast gives null if the click opened no window or a form of another class. The
        // assertion then prints the texts gathered in Shown, which help to tell why.
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
        const QString file = FTempFolder.path() + QStringLiteral("/Chart.QLO");
        ALayout.SaveToFile(file);
        // Loading creates new objects from the file. The chart found below is therefore not the
        // one the test built, and a value survives only if it was written and read back.
        Graphic->LoadFile(file, true, false, true);
        QCoreApplication::processEvents();
        TGRF_Page* grfPage = Graphic->GetActGRFPage();
        ASSERT_NE(grfPage, nullptr);
        // The loop stops at the first chart because Chart is part of its condition. It relies on
        // Chart still being null when OpenLayout starts.
        TAllElementsEnumerator all(grfPage->Graphic()->GraphicObjects());
        while (!Chart && all.MoveNext()) Chart = dynamic_cast<TQClass_DrawQDChart*>(all.GetCurrent());
        ASSERT_NE(Chart, nullptr);
        // The filter is already in place while the chart is selected and its page is built, so
        // Codes may hold entries from opening. Tests clear it just before the step they measure.
        Graphic->installEventFilter(&Codes);
        Graphic->Props_Show();
        grfPage->GRFWin->SetSelectionToThisElement(Chart);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        Handler = Graphic->GraphicFrameHandler();
        ASSERT_NE(Handler, nullptr);
    }

    // GoogleTest also runs TearDown after a fatal failure, when Graphic may still be null. The
    // filter goes first, so nothing is recorded while the base class closes down.
    void TearDown() override {
        if (Graphic) Graphic->removeEventFilter(&Codes);
        EditorTest::TearDown();
    }

    // Selecting a node may leave work in the event queue, so the events are run before the page is
    // looked up. The result can be null and is asserted by the callers.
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

TEST_F(ChartDesignMainWindowTest, AbsoluteCoordinatesOfAPolylineAndASymbolConvertTheirPositionsAndReachTheWindow) {
    {
        // The built layout ends with this block. References into its design must not be used
        // afterwards, which is why the design is fetched again from Chart below.
        TChartXYLayout layout = BuildChartXYLayout();
        TQClass_QDChartDesign& design = *layout.Chart->QDChartParams()->ChartDesign();
        TQClass_PolyPoints* points = design.UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>()->PolyPoints();
        // The third and fourth arguments come back as RX and RY. The points thus start as
        // fractions of the axes: 0.25 and 0.5, then 0.75 and 0.125.
        points->AddPoint(0, 0, 0.25, 0.5, false);
        points->AddPoint(0, 0, 0.75, 0.125, false);
        auto* symbol = design.UserSymbols()->AddClassToCollection<TQClass_UserSymbol>();
        // Properties 2 and 3 are read back below as RXPos and RYPos. On axes of 0 to 10 and 0 to
        // 100, 0.4 becomes 4 and 0.3 becomes 30.
        symbol->SetPVReal(2, 0.4);
        symbol->SetPVReal(3, 0.3);
        OpenLayout(*layout.Layout);
    }
    // A fatal assertion inside OpenLayout leaves only that method, not the test. Without this
    // check the next line could go through a null Chart.
    if (HasFatalFailure()) return;
    TQClass_QDChartDesign& design = *Chart->QDChartParams()->ChartDesign();
    ASSERT_EQ(design.UserPolyLines()->Count(), 1);
    TQClass_UserPolyLine& polyline = *design.UserPolyLines()->Area(0);
    TQClass_PolyPoints& points = *polyline.PolyPoints();

    auto* page = Select<TQFRM_UserPolyline>(&polyline);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->CBAbsoluteCoords->isEnabled());
    Codes.Codes.clear();
    page->CBAbsoluteCoords->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(polyline.AbsoluteCoords());
    // the axes run from 0 to 10 and 0 to 100
    EXPECT_NEAR(points.PointAt(0)->RX(), 2.5, 1e-9);
    // 0.5 of the axis from 0 to 100 gives 50. The second point's 0.125 gives 12.5 and not 87.5, so
    // the fraction is counted from the lower end of the axis.
    EXPECT_NEAR(points.PointAt(0)->RY(), 50, 1e-9);
    EXPECT_NEAR(points.PointAt(1)->RX(), 7.5, 1e-9);
    EXPECT_NEAR(points.PointAt(1)->RY(), 12.5, 1e-9);
    // Two points were converted but a single code arrived: the switch reports once for the
    // polyline, not once per point.
    EXPECT_EQ(Codes.Codes, QList<int>{201});
    // The second click has to undo the first. Codes is not cleared in between, so the list grows
    // to two entries.
    page->CBAbsoluteCoords->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(polyline.AbsoluteCoords());
    EXPECT_NEAR(points.PointAt(0)->RX(), 0.25, 1e-9);
    EXPECT_NEAR(points.PointAt(0)->RY(), 0.5, 1e-9);
    EXPECT_NEAR(points.PointAt(1)->RX(), 0.75, 1e-9);
    EXPECT_NEAR(points.PointAt(1)->RY(), 0.125, 1e-9);
    EXPECT_EQ(Codes.Codes, (QList<int>{201, 201}));

    ASSERT_EQ(design.UserSymbols()->Count(), 1);
    auto& symbol = *dynamic_cast<TQClass_UserSymbol*>(design.UserSymbols()->CollectionItemClass(0));
    auto* symbolPage = Select<TQFRM_UserSymbol>(&symbol);
    ASSERT_NE(symbolPage, nullptr);
    Codes.Codes.clear();
    symbolPage->CBAbs->click();
    QCoreApplication::processEvents();
    EXPECT_NEAR(symbol.RXPos(), 4, 1e-9);
    EXPECT_NEAR(symbol.RYPos(), 30, 1e-9);
    // The page must refresh its own field too; otherwise it would still show 0.3 beside a symbol
    // that already holds 30.
    EXPECT_NEAR(symbolPage->REY->Value(), 30, 1e-9);
    symbolPage->CBAbs->click();
    QCoreApplication::processEvents();
    EXPECT_NEAR(symbol.RXPos(), 0.4, 1e-9);
    EXPECT_NEAR(symbol.RYPos(), 0.3, 1e-9);
    EXPECT_EQ(Codes.Codes, (QList<int>{201, 201}));
}

TEST_F(ChartDesignMainWindowTest, AnotherResultTypeRenamesTheTextsNodeAndShowsItsTestSettings) {
    {
        TChartTimeLineLayout layout = BuildChartTimeLineLayout();
        TQClass_QDTimeLineSerie& level = *layout.Series->Serie(0);
        // The text is stored with the type rrtt_RSquare. That gives the test a known starting node
        // text and a node without test settings below it.
        level.SetSerieType(TQDTimeLineSerieType::gdtlsRegression);
        level.Regression()->RegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>()->SetTextType(
            TRegrResTextType::rrtt_RSquare);
        OpenLayout(*layout.Layout);
    }
    if (HasFatalFailure()) return;
    TQClass_QDTimeLineRegression& regression = *Chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0)
                                                    ->Regression();
    TQClass_RegressionTextResult* text = regression.RegressionTextResults()->Result(0);
    ASSERT_NE(text, nullptr);
    auto* page = Select<TQFRM_RegressionTextResult>(text);
    ASSERT_NE(page, nullptr);
    // This must hold before the children are checked, because ChildObjects also returns an empty
    // list when there is no node.
    ASSERT_NE(NodeOf(*text), nullptr);
    EXPECT_EQ(NodeOf(*text)->Texts(0), GetText(8573));
    EXPECT_EQ(page->CB_TextTypes->count(), 10);
    EXPECT_FALSE(ChildObjects(*text).contains(static_cast<TObject*>(text->TTestSettings())));

    Codes.Codes.clear();
    // findText returns -1 if the list lacks the text. No type would then be chosen, and the check
    // of TextType below would fail.
    page->CB_TextTypes->setCurrentIndex(page->CB_TextTypes->findText(GetText(10015)));
    QCoreApplication::processEvents();
    EXPECT_EQ(text->TextType(), TRegrResTextType::rrtt_CriticalT);
    EXPECT_EQ(NodeOf(*text)->Texts(0), GetText(10015));
    EXPECT_TRUE(ChildObjects(*text).contains(static_cast<TObject*>(text->TTestSettings())));
    EXPECT_TRUE(ChildObjects(*text).contains(static_cast<TObject*>(text->Font())));
    EXPECT_EQ(Codes.Codes, QList<int>{201});

    // A second change shows that the child nodes are exchanged and not piled up: the settings of
    // the former type leave as the new ones appear.
    page->CB_TextTypes->setCurrentIndex(page->CB_TextTypes->findText(GetText(8536)));
    QCoreApplication::processEvents();
    EXPECT_EQ(NodeOf(*text)->Texts(0), GetText(8536));
    EXPECT_TRUE(ChildObjects(*text).contains(static_cast<TObject*>(text->ChiTestSettings())));
    EXPECT_FALSE(ChildObjects(*text).contains(static_cast<TObject*>(text->TTestSettings())));
    // Renaming the node and replacing its children must keep the same page object open. The
    // pointer taken at the start is still used for the second choice.
    EXPECT_EQ(ShownPage<TQFRM_RegressionTextResult>(*Graphic, text), page);
}

} // namespace
} // namespace quarvo::test
