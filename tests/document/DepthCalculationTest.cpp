// The depth calculation against the frame's vertical scale: user-break pages, pages by pictures and by depth, the
// automatic scale, a follower on the master's pages, a scale of 0, and the problem of a scale without paper unit.
#include "document/DepthPictureLog.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TWO_System.h"
#include "support/QuarvoTest.h"

#include <cmath>
#include <utility>
#include <vector>

namespace quarvo::test {
namespace {

class DepthCalculationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Frame->ScaleParams = Scale.get();
        Frame->FlexPages = &Pages;
        Log = AddTestChild<TPictureLog>(Frame.get());
        // 1:100 on a column 1000 tenths of a millimetre high: 10 m a page
        Log->SetElementPosition(0, 100, 100, 1000);
        Log->IsMaster = true;
        Frame->Master = Log;
        Scale->SetAutoScale(false);
    }
    std::unique_ptr<TTestGroup> Frame = CreateRoot<TTestGroup>();
    std::unique_ptr<TQClass_ScaleParams> Scale = CreateRoot<TQClass_ScaleParams>();
    TFlexPages Pages;
    TPictureLog* Log = nullptr;
};

TEST_F(DepthCalculationTest, UserBreaksGiveOnePagePerBreakLength) {
    Scale->SetUserBreak(true);
    Scale->SetUserBreakBy(10);
    const std::pair<double, int> cases[] = {{95, 10}, {100, 10}, {101, 11}};
    for (const auto& [depth, pages] : cases) {
        Log->Pictures = {{0, depth}};
        Log->DoCalculation(nullptr, false);
        EXPECT_TRUE(Log->CalcOK) << depth;
        EXPECT_EQ(Pages.PageCount, pages) << depth;
    }
    EXPECT_DOUBLE_EQ(Log->GetPageBeg(3), 20);
    EXPECT_DOUBLE_EQ(Log->GetPageEnd(3), 30);
    EXPECT_DOUBLE_EQ(Log->GetPageMeter(), 10);

    Log->Pictures = {{0, 10005}};
    Log->DoCalculation(nullptr, false);
    EXPECT_FALSE(Log->CalcOK);
    EXPECT_EQ(Log->CalcError, TQClass_GraphicElementar::CalcErrorTooManyPages);
}

TEST_F(DepthCalculationTest, PagesByPicturesHoldWholePictures) {
    Log->Pictures = {{0, 4}, {4, 8}, {8, 12}};
    Log->Thickness = 4;
    Log->DoCalculation(nullptr, false);
    ASSERT_TRUE(Log->CalcOK);
    EXPECT_EQ(Pages.PageCount, 2);
    EXPECT_EQ(std::make_pair(Pages.BeginPic(1), Pages.EndPic(1)), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(Pages.BeginPic(2), Pages.EndPic(2)), std::make_pair(2, 2));
    EXPECT_DOUBLE_EQ(Log->GetPageBeg(2), 8);
    EXPECT_DOUBLE_EQ(Log->GetPageEnd(2), 12);
    EXPECT_DOUBLE_EQ(Log->GetPageEnd(3), 0);
    // the third picture was placed on the first page, did not fit, and again on the second
    EXPECT_EQ(Log->Placed.size(), 4u);
}

TEST_F(DepthCalculationTest, APictureTallerThanAnEmptyPageStopsWithError3) {
    Log->Pictures = {{0, 2}, {2, 25}};
    Log->Thickness = 2;
    Log->DoCalculation(nullptr, false);
    EXPECT_FALSE(Log->CalcOK);
    EXPECT_EQ(Log->CalcError, TQClass_GraphicElementar::CalcErrorTextDoesNotFit);
    EXPECT_EQ(Log->GetBasic()->BasePY(), 0);
}

TEST_F(DepthCalculationTest, PagesByDepthBreakAtRoundedDepths) {
    Scale->SetAutoBreak(true);
    Log->Pictures = {{0, 15}};
    Log->DoCalculation(nullptr, false);
    ASSERT_TRUE(Log->CalcOK);
    EXPECT_EQ(Pages.PageCount, 2);
    EXPECT_DOUBLE_EQ(Log->GetPageBeg(1), 0);
    EXPECT_DOUBLE_EQ(Log->GetPageEnd(1), 10);
    EXPECT_DOUBLE_EQ(Log->GetPageBeg(2), 10);
    EXPECT_DOUBLE_EQ(Log->GetPageEnd(2), 15);
}

TEST_F(DepthCalculationTest, AfterATextThatRunsOverThePageTheNextPictureBeginsAtTheTopOfTheNewPage) {
    Scale->SetAutoBreak(true);
    Log->TextHeight = 400;
    Log->Pictures = {{0, 2}, {2, 4}, {4, 6}, {6, 8}};
    Log->DoCalculation(nullptr, false);
    ASSERT_TRUE(Log->CalcOK);
    EXPECT_EQ(Pages.PageCount, 2);
    EXPECT_DOUBLE_EQ(Log->GetPageBeg(2), 6);
    ASSERT_EQ(Log->PlacedTops.size(), 4u);
    // the pictures follow one another on the first page; the fourth, though it begins where the third ended, is on
    // the second page and begins at its top
    EXPECT_LT(Log->PlacedTops[0], Log->PlacedTops[1]);
    EXPECT_LT(Log->PlacedTops[1], Log->PlacedTops[2]);
    EXPECT_EQ(Log->PlacedTops[3], Log->PlacedTops[0]);
}

TEST_F(DepthCalculationTest, ACleanBreakAtAPictureBottomInTheLastTenthOfThePage) {
    Scale->SetAutoBreak(true);
    Log->Pictures = {{0, 9.5}, {9.5, 14}};
    Log->DoCalculation(nullptr, false);
    ASSERT_TRUE(Log->CalcOK);
    EXPECT_EQ(Pages.PageCount, 2);
    EXPECT_DOUBLE_EQ(Log->GetPageEnd(1), 9.5);
    EXPECT_DOUBLE_EQ(Log->GetPageBeg(2), 9.5);
}

TEST_F(DepthCalculationTest, AScaleOfZeroLaysNothingOut) {
    Scale->SetScale(0);
    for (bool autoBreak : {true, false}) {
        Scale->SetAutoBreak(autoBreak);
        Log->Pictures = {{0, 4}};
        Log->DoCalculation(nullptr, false);
        EXPECT_FALSE(Log->CalcOK) << autoBreak;
        EXPECT_EQ(Log->CalcError, TQClass_GraphicElementar::CalcErrorNoPageMode) << autoBreak;
        EXPECT_TRUE(Log->Placed.empty()) << autoBreak;
    }
    double top = 0;
    double bottom = 0;
    TRect rect;
    EXPECT_FALSE(Log->CalculateLayerY(0, 10, 2, 4, 0, top, bottom, rect));
}

TEST_F(DepthCalculationTest, TheAutomaticScaleOnlyGrows) {
    Scale->SetAutoScale(true);
    Log->Thickness = 123.35; // trunc(123.35 / 1000 × 10000) + 1 = 1234
    Log->Sum = 150;
    EXPECT_TRUE(Log->CheckAutoScaling());
    EXPECT_EQ(Scale->Scale(), 1500u);
    Scale->SetScale(2000);
    EXPECT_TRUE(Log->CheckAutoScaling());
    EXPECT_EQ(Scale->Scale(), 2000u);
    // fitting the whole sum onto the page (less 150) replaces the scale either way
    Scale->SetFitToPage(true);
    Log->Sum = 8.6; // trunc(8.6 / 850 × 10000) + 1 = 102, rounded up to 125
    EXPECT_FALSE(Log->CheckAutoScaling());
    EXPECT_EQ(Scale->Scale(), 125u);
}

TEST_F(DepthCalculationTest, AFollowerPlacesItsPicturesOnTheMastersPages) {
    Log->Pictures = {{0, 4}, {4, 8}, {8, 12}};
    Log->Thickness = 4;
    Log->DoCalculation(nullptr, false);
    ASSERT_TRUE(Log->CalcOK);

    auto* follower = AddTestChild<TPictureLog>(Frame.get());
    follower->SetElementPosition(200, 100, 100, 500);
    follower->Pictures = {{1, 9}};
    follower->DoCalculation(nullptr, false);
    ASSERT_TRUE(follower->CalcOK);
    EXPECT_EQ(follower->GetBasic()->YWide(), Log->GetBasic()->YWide());
    // on page 1 (0 to 8 m) and page 2 (8 to 12 m), clipped to each
    ASSERT_EQ(follower->Placed.size(), 2u);
    EXPECT_DOUBLE_EQ(follower->Placed[0].second, 7);
    EXPECT_DOUBLE_EQ(follower->Placed[1].second, 1);
    EXPECT_DOUBLE_EQ(follower->GetPageBeg(2), 8);

    Log->CalcOK = false;
    follower->DoCalculation(nullptr, false);
    EXPECT_EQ(follower->CalcError, TQClass_GraphicElementar::CalcErrorMasterNotCalculated);
    Frame->Master = nullptr;
    follower->DoCalculation(nullptr, false);
    EXPECT_EQ(follower->CalcError, TQClass_GraphicElementar::CalcErrorNoMaster);
}

TEST_F(DepthCalculationTest, LayersArePlacedFromTheRangeBaseOnTheFirstPage) {
    double top = 0;
    double bottom = 0;
    TRect rect;
    ASSERT_TRUE(Log->CalculateLayerY(0, 10, 2, 14, 0.01, top, bottom, rect));
    EXPECT_DOUBLE_EQ(bottom, 10);
    EXPECT_EQ(rect.Top, 100 + 200);
    EXPECT_EQ(rect.Bottom, 100 + 1000);
    Scale->SetAutoRange(false);
    Scale->SetRangeFrom(1);
    ASSERT_TRUE(Log->CalculateLayerY(0, 10, 2, 4, 0.01, top, bottom, rect));
    EXPECT_EQ(rect.Top, 100 + 100);
}

// Every form of the page position agrees with the rectangle form: the clipped depths, the Ys from the base line
// (YPos 100, 1:100, 0.01 m a unit), a layer off the page and a single depth at either page limit.
TEST_F(DepthCalculationTest, EveryFormOfTheLayerPositionGivesTheSameYs) {
    struct Case {
        double PageStart, PageEnd, LayerStart, LayerEnd;
        bool OnPage;
        double NewStart, NewEnd;
        int Top, Bottom;
    };
    const Case cases[] = {
        {0, 10, 2, 4, true, 2, 4, 300, 500},     // inside the page
        {6, 16, 5, 7, true, 6, 7, 700, 800},     // its start clipped to the page (first page: from the range base)
        {0, 10, 8, 14, true, 8, 10, 900, 1100},  // its end clipped to the page
        {2, 4, 0, 10, true, 2, 4, 300, 500},     // covering the page
        {6, 16, 2, 6, false, 0, 0, 0, 0},        // ending exactly at the page start
        {0, 10, 10, 12, false, 0, 0, 0, 0},      // starting exactly at the page end
        {5, 5, 5, 5, false, 0, 0, 0, 0},         // an empty page
    };
    TWO_System world(0, 0, 2000, 2000, 0, 0, 1000, 1000, false, FitType::UnFit);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.LayerStart << " to " << c.LayerEnd << " on " << c.PageStart << " to "
                                        << c.PageEnd);
        double start = 0;
        double end = 0;
        TRect rect;
        ASSERT_EQ(Log->CalculateLayerY(c.PageStart, c.PageEnd, c.LayerStart, c.LayerEnd, 0.01, start, end, rect),
                  c.OnPage);
        int top = -1;
        int bottom = -1;
        EXPECT_EQ(Log->CalculateLayerY(c.PageStart, c.PageEnd, c.LayerStart, c.LayerEnd, 0.01, top, bottom), c.OnPage);
        int topOnly = -1;
        EXPECT_EQ(Log->CalculateLayerY(c.PageStart, c.PageEnd, c.LayerStart, c.LayerEnd, 0.01, topOnly), c.OnPage);
        Log->ScreenRealPictureBegin = -1;
        Log->ScreenActTextEnd = -1;
        double placedStart = 0;
        double placedEnd = 0;
        int placedTop = -1;
        int placedBottom = -1;
        EXPECT_EQ(Log->CalculateLayerY(c.PageStart, c.PageEnd, c.LayerStart, c.LayerEnd, 0.01, placedStart, placedEnd,
                                       placedTop, placedBottom, &world),
                  c.OnPage);
        if (!c.OnPage) {
            // the text fields are only set for a layer on the page
            EXPECT_EQ(Log->ScreenRealPictureBegin, -1);
            continue;
        }
        EXPECT_DOUBLE_EQ(start, c.NewStart);
        EXPECT_DOUBLE_EQ(end, c.NewEnd);
        EXPECT_DOUBLE_EQ(placedStart, c.NewStart);
        EXPECT_DOUBLE_EQ(placedEnd, c.NewEnd);
        EXPECT_EQ(rect.Top, c.Top);
        EXPECT_EQ(rect.Bottom, c.Bottom);
        EXPECT_EQ(rect.Left, 0);
        EXPECT_EQ(rect.Right, 100);
        EXPECT_EQ(std::pair(top, bottom), std::pair(c.Top, c.Bottom));
        EXPECT_EQ(topOnly, c.Top);
        EXPECT_EQ(std::pair(placedTop, placedBottom), std::pair(c.Top, c.Bottom));
        EXPECT_EQ(Log->ScreenRealPictureBegin, world.ConWY(c.Top));
        EXPECT_EQ(Log->ScreenActTextEnd, world.ConWY(c.Bottom));
    }

    // a single depth is on the page at both of its limits
    const std::pair<double, bool> depths[] = {{0, true}, {10, true}, {4.5, true}, {10.01, false}, {-1, false}};
    for (const auto& [depth, onPage] : depths) {
        int y = -1;
        EXPECT_EQ(Log->CalculateLayerY(0, 10, depth, 0.01, y), onPage) << depth;
        if (onPage) {
            EXPECT_EQ(y, 100 + int(std::lround(depth * 100))) << depth;
        }
    }
    // without a usable output scale no form answers
    int y = 0;
    int y2 = 0;
    EXPECT_FALSE(Log->CalculateLayerY(0, 10, 2, 0, y));
    EXPECT_FALSE(Log->CalculateLayerY(0, 10, 2, 4, 0, y, y2));
}

TEST_F(DepthCalculationTest, TheFramesScaleAnswersForTheElement) {
    Scale->SetScaleFactor(30.48);
    Scale->SetUseAngleInGraphic(true);
    Scale->AngleFactor = 0.5;
    EXPECT_DOUBLE_EQ(Log->GetOutScaleFromFrame(), 0.01);
    EXPECT_TRUE(Log->UseDepthFactorInGraphic());
    EXPECT_DOUBLE_EQ(Log->GetDepthFactorFromFrame(), 30.48);
    EXPECT_TRUE(Log->UseAngleInGraphic());
    EXPECT_DOUBLE_EQ(Log->GetAngleFactorFromFrame(), 0.5);

    TQL_ProblemInfo info;
    info.TheProblem = 0;
    Log->HandleProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 0);
    Scale->SetScalePaperUnitSymbol(QString());
    Log->HandleProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 10415);
    EXPECT_EQ(info.TheLoesung, 10416);
}

} // namespace
} // namespace quarvo::test
