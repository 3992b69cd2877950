// What the log column of B1 offers the layout tools: snap points at the layer corners and on the centre line, of
// equally near ones the later, and the layer under the mouse.
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_Log.h"
#include "support/QuarvoTest.h"

#include <cmath>

namespace quarvo::test {
namespace {

class DrawLogToolsTest : public QuarvoTest {
protected:
    // The page Y of a depth on page 1 of the fixture layout (1:25: 0.0025 m per page unit).
    int PageY(double ADepth) const { return Layout.Log->GetBasic()->BeginPY() + int(std::lround(ADepth / 0.0025)); }
    int Left() const { return Layout.Log->GetBasic()->BeginPX(); }
    int Right() const { return Left() + Layout.Log->TRCBSWide; }

    TB1Fixture Fixture;
    TB1Layout<TFixedPictureLog> Layout{Fixture};
};

TEST_F(DrawLogToolsTest, SnapToTheNearestCornerTheLaterOfEquallyNearOnes) {
    Layout.Calculate();
    Layout.SetPage(1);
    ASSERT_TRUE(Layout.Log->CalcOK);
    TPoint snapped;
    // near the left corner of the boundary at 1.20 m
    ASSERT_TRUE(Layout.Log->SnapPoint(nullptr, {Left() + 3, PageY(1.20) - 4}, snapped));
    EXPECT_EQ(snapped.X, Left());
    EXPECT_EQ(snapped.Y, PageY(1.20));
    // exactly between the left and the right corner: the right one, offered after the left
    ASSERT_EQ((Right() - Left()) % 2, 0);
    ASSERT_TRUE(Layout.Log->SnapPoint(nullptr, {(Left() + Right()) / 2, PageY(1.20)}, snapped));
    EXPECT_EQ(snapped.X, Right());
    EXPECT_EQ(snapped.Y, PageY(1.20));
    // halfway between the boundaries at 3.50 and 3.73 m: the lower one, offered later
    const int between = (PageY(3.50) + PageY(3.73)) / 2;
    ASSERT_EQ((PageY(3.73) - PageY(3.50)) % 2, 0);
    ASSERT_TRUE(Layout.Log->SnapPoint(nullptr, {Left(), between}, snapped));
    EXPECT_EQ(snapped.Y, PageY(3.73));
    // the centre line is offered only with DrawLines, the corners only with layer fills
    TQClass_Log& log = *Layout.Log->LogParams();
    log.LogGraphic()->LogBorhole()->LogLayers()->SetDrawLayers(false);
    EXPECT_FALSE(Layout.Log->SnapPoint(nullptr, {Left(), PageY(1.20)}, snapped));
    log.LogGraphic()->LogSpecialElements()->LogLines()->SetDrawLines(true);
    ASSERT_TRUE(Layout.Log->SnapPoint(nullptr, {Left(), PageY(1.20)}, snapped));
    EXPECT_EQ(snapped.X, Left() + (Right() - Left()) / 2);
    // not calculated: nothing
    Layout.Log->CalcOK = false;
    EXPECT_FALSE(Layout.Log->SnapPoint(nullptr, {Left(), PageY(1.20)}, snapped));
}

TEST_F(DrawLogToolsTest, TheLayerUnderTheMouse) {
    Layout.Calculate();
    Layout.SetPage(1);
    TQL_RightInfo info;
    Layout.Log->GetRightInfo(nullptr, {Left() + 10, PageY(2.0)}, info);
    EXPECT_EQ(info.RightIParam, 2);
    EXPECT_EQ(info.RightRect.Top, PageY(1.20));
    EXPECT_EQ(info.RightRect.Bottom, PageY(3.50));
    EXPECT_EQ(info.RightDParam, Layout.Log->GetDataSourceDesc());
    // beside the column or below the page's layers: none
    TQL_RightInfo outside;
    Layout.Log->GetRightInfo(nullptr, {Left() - 50, PageY(2.0)}, outside);
    EXPECT_EQ(outside.RightIParam, -1);
    EXPECT_TRUE(outside.RightDParam.isEmpty());
    // page 2 starts at 5 m: its first layer is layer 4 (3.73-6.00)
    Layout.SetPage(2);
    TQL_RightInfo second;
    Layout.Log->GetRightInfo(nullptr, {Left() + 10, Layout.Log->GetBasic()->BeginPY() + 100}, second);
    EXPECT_EQ(second.RightIParam, 4);
}

TEST_F(DrawLogToolsTest, ShiftClicksExtendShrinkAndDeleteASectionToolItem) {
    Layout.Calculate();
    Layout.SetPage(1);
    TQClass_DrawLog& log = *Layout.Log;
    TQO_SectionTool tool;
    const auto click = [&](double ADepth, bool AShift) {
        return log.FindSectionToolLayer(tool, nullptr, {Left() + 10, PageY(ADepth)}, AShift);
    };
    const auto range = [&] {
        const TRect& r = tool.SectionToolItems.Item(0)->RightInfo.RightRect;
        return std::pair{r.Top, r.Bottom};
    };
    // layer 2 (1.20-3.50) makes the item with the layer's sign
    ASSERT_TRUE(click(2.0, false));
    ASSERT_EQ(tool.SectionToolItems.Count(), 1);
    const TQO_SectionToolItem& item = *tool.SectionToolItems.Item(0);
    EXPECT_EQ(item.GraphicElement, &log);
    EXPECT_EQ(item.RightInfo.RightIParam, 2);
    EXPECT_TRUE(item.LayerSign.EqualWith(log.LayerPics()->At(1)->FillSign, 0, TLayerSignType::dlogst_auto));
    EXPECT_EQ(item.BreakProz, TQClass_DrawLog::LayerBreakPercent);
    // without shift the item stays
    EXPECT_FALSE(click(3.6, false));
    // layer 3 right below extends it, then layer 4
    ASSERT_TRUE(click(3.6, true));
    EXPECT_EQ(range(), std::pair(PageY(1.20), PageY(3.73)));
    ASSERT_TRUE(click(4.5, true));
    EXPECT_EQ(range(), std::pair(PageY(1.20), PageY(5.00)));
    // its top layer again shrinks it from the top
    ASSERT_TRUE(click(2.0, true));
    EXPECT_EQ(range(), std::pair(PageY(3.50), PageY(5.00)));
    // a layer in the middle of the range deletes it
    ASSERT_TRUE(click(2.0, true));
    ASSERT_EQ(range(), std::pair(PageY(1.20), PageY(5.00)));
    ASSERT_TRUE(click(3.6, true));
    EXPECT_EQ(tool.SectionToolItems.Count(), 0);
    // beside the column: nothing
    EXPECT_FALSE(log.FindSectionToolLayer(tool, nullptr, {Left() - 50, PageY(2.0)}, false));
}

} // namespace
} // namespace quarvo::test
