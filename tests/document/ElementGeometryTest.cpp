// Element geometry: permitted displacements, corner drags with the rectangle and the ellipse rules, mirroring,
// snapping, page-size changes, group scaling (also with degenerate sizes), selection state and handles.
#include "document/DocumentTestClasses.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {
namespace {

// The pixel of a page coordinate on a 210 by 297 image of an A4 page.
int PixelOf(int APageUnits) {
    // Integer division: ten page units share one pixel, so 1200 becomes column 120.
    return APageUnits / 10;
}

// Offers two parents: a document, which sets no limits to the moves tried here, and a group, whose
// Extent does. A test has to set Extent before it tries the group rules.
class ElementGeometryTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
    }

    // A rectangle element at (x, y) of w by h under AParent.
    static TTestRectangleElement* Rect(TQ_Quarvo* AParent, int X, int Y, int W, int H) {
        auto* element = AddTestChild<TTestRectangleElement>(AParent);
        element->SetElementPosition(X, Y, W, H);
        return element;
    }

    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    std::unique_ptr<TTestGroup> GroupRoot = CreateRoot<TTestGroup>();
    TFakeGraphicDocument& Document = *DocumentRoot;
    TTestGroup& Group = *GroupRoot;
};

TEST_F(ElementGeometryTest, FixedElementGetsNoDisplacementForAnyCorner) {
    TTestRectangleElement* element = Rect(&Document, 100, 100, 300, 200);
    element->AddStyle(TQClass_GraphicBasic::StyleFixed);
    ASSERT_EQ(element->GetBasic()->Style(), 31 | 32);
    for (int corner = 0; corner <= 4; ++corner) {
        // Set anew in each round, because CheckByXByY writes its answer back into these variables.
        int byX = 40;
        int byY = -30;
        element->CheckByXByY(corner, false, false, 10, byX, byY);
        EXPECT_EQ(byX, 0) << corner;
        EXPECT_EQ(byY, 0) << corner;
    }
    // a move is allowed without scaling bits, a corner drag is not
    element->RemoveStyle(TQClass_GraphicBasic::StyleFixed | TQClass_GraphicBasic::StyleScaleH);
    // Corner 0 stands for moving the whole element, 1 to 4 for its corners. The value 40 passes
    // the move check and the same variable then goes into the corner check, which sets it to 0.
    int byX = 40;
    int byY = 0;
    element->BasicByXByY(0, byX, byY);
    EXPECT_EQ(byX, 40);
    element->BasicByXByY(4, byX, byY);
    EXPECT_EQ(byX, 0);
}

TEST_F(ElementGeometryTest, CornerDragsMirrorNegativeSizesAndKeepWorld2) {
    struct TCase {
        int Corner, ByX, ByY, World2;
        TRect Expected; // XPos, YPos, XWide, YWide
    };
    // Corner 1 moves the left and top edges, 2 right and top, 3 left and bottom, 4 right and
    // bottom. For corner 3 with 20, 30 the left edge goes to 120 and the width to 80, while the
    // height grows to 230.
    const TCase cases[] = {
        {4, -150, 0, 10, {50, 100, 50, 200}},   // width 100 - 150: mirrored to 50 left of the old left edge
        {4, -105, 0, 10, {95, 100, 10, 200}},   // mirrored to 5, then raised to World2
        {1, 20, 30, 10, {120, 130, 80, 170}},
        {2, 20, 30, 10, {100, 130, 120, 170}},
        {3, 20, 30, 10, {120, 100, 80, 230}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Corner * 1000 + c.ByX);
        TTestRectangleElement* element = Rect(&Document, 100, 100, 100, 200);
        element->CornerMove(nullptr, c.Corner, false, c.ByX, c.ByY, c.World2);
        EXPECT_EQ(element->GetBasic()->ElementRectangle(), c.Expected);
        EXPECT_EQ(element->ExtR, (TRect{c.Expected.Left, c.Expected.Top, c.Expected.Left + c.Expected.Right,
                                        c.Expected.Top + c.Expected.Bottom}));
    }
}

TEST_F(ElementGeometryTest, ShiftMakesASquareOfTheSmallerNewSize) {
    TTestRectangleElement* element = Rect(&Document, 1000, 1000, 300, 200);
    int byX = -50;
    int byY = -20;
    // The drag to the upper left would give 350 by 220. The smaller size wins, so byX turns from
    // -50 into 80 (300 - 80 = 220) and byY stays -20; CornerMove then applies the corrected
    // values.
    element->CheckByXByY(1, false, true, 1, byX, byY);
    element->CornerMove(nullptr, 1, false, byX, byY, 1);
    EXPECT_EQ(element->GetBasic()->XWide(), 220);
    EXPECT_EQ(element->GetBasic()->YWide(), 220);
}

TEST_F(ElementGeometryTest, MinimumHeightAppliesToRectanglesOnlyWithAMinimumWidth) {
    TTestRectangleElement* element = Rect(&Document, 100, 100, 300, 300);
    element->GetBasic()->SetMinYWide(200);
    int byX = 0;
    int byY = -250;
    // Height 300 - 250 = 50 is below the minimum of 200, yet it passes as long as no minimum width
    // is set. With one set, the displacement is cut to -100, which leaves 200.
    element->CheckByXByY(4, false, false, 1, byX, byY);
    EXPECT_EQ(byY, -250);
    element->GetBasic()->SetMinXWide(10);
    byY = -250;
    element->CheckByXByY(4, false, false, 1, byX, byY);
    EXPECT_EQ(byY, -100);

    // an ellipse outside a group keeps its minimum height; inside a group only World2
    element->GetBasic()->SetMinXWide(-1);
    byX = 0;
    byY = -125;
    // The ellipse check returns sizes in byX and byY, not displacements. The drag counts for both
    // edges: 300 - 2 x 125 = 50, raised to the minimum of 200.
    element->CheckByXByYEllipse(4, false, false, 5, byX, byY);
    EXPECT_EQ(byY, 200);
    TTestRectangleElement* grouped = Rect(&Group, 500, 500, 300, 300);
    Group.Extent = {0, 0, 2000, 2000};
    grouped->GetBasic()->SetMinYWide(200);
    byX = 0;
    byY = -149;
    // In the group 300 - 2 x 149 = 2 is raised to 5, the World2 passed in, and the minimum of 200
    // is not applied.
    grouped->CheckByXByYEllipse(4, false, false, 5, byX, byY);
    EXPECT_EQ(byY, 5);
}

TEST_F(ElementGeometryTest, EllipseCornerDragChangesBothOppositeEdges) {
    TTestRectangleElement* element = Rect(&Document, 500, 500, 100, 60);
    int byX = 10;
    int byY = 10;
    element->CheckByXByYEllipse(4, false, false, 1, byX, byY);
    EXPECT_EQ(byX, 120);
    EXPECT_EQ(byY, 80);
    // Takes the sizes returned above, 100 + 2 x 10 and 60 + 2 x 10, so it depends on the check
    // having run first.
    element->CornerMoveEllipse(nullptr, 4, false, byX, byY, 1);
    EXPECT_EQ(element->GetBasic()->XWide(), 120);
    EXPECT_EQ(element->GetBasic()->YWide(), 80);
    EXPECT_EQ(element->GetBasic()->XPos(), 500);
}

TEST_F(ElementGeometryTest, GroupExtentLimitsTheMovingEdges) {
    Group.Extent = {0, 0, 1000, 1000};
    TTestRectangleElement* element = Rect(&Group, 800, 100, 100, 100);
    int byX = 300;
    int byY = -300;
    // The element reaches from 800 to 900 across and from 100 to 200 down. It can go 100 to the
    // right before its edge meets 1000, and 100 up before it meets 0.
    element->CheckByXByY(0, false, false, 1, byX, byY);
    EXPECT_EQ(byX, 100);
    EXPECT_EQ(byY, -100);
    byX = 300;
    byY = 0;
    element->CheckByXByY(2, false, false, 1, byX, byY);
    EXPECT_EQ(byX, 100);
}

TEST_F(ElementGeometryTest, SnapsToACornerWithinTheSnapDistanceInclusive) {
    TTestRectangleElement* element = Rect(&Document, 100, 100, 300, 200);
    TPoint snapped;
    // A distance of 20 still snaps and 21 does not. The later point 390,310 is 10 off in both
    // directions from the lower right corner at 400,300.
    EXPECT_TRUE(element->SnapPoint(nullptr, {120, 100}, snapped));
    EXPECT_EQ(snapped, (TPoint{100, 100}));
    EXPECT_FALSE(element->SnapPoint(nullptr, {121, 100}, snapped));
    EXPECT_TRUE(element->SnapPoint(nullptr, {390, 310}, snapped));
    EXPECT_EQ(snapped, (TPoint{400, 300}));
}

TEST_F(ElementGeometryTest, PageSizeChangeFollowsAnchors) {
    TTestRectangleElement* element = Rect(&Document, 100, 200, 300, 400);
    TQClass_GraphicBasic* basic = element->GetBasic();
    basic->SetAnchorDynamic(true);
    basic->SetAnchors(TQClass_GraphicBasic::AnchorBitLeft | TQClass_GraphicBasic::AnchorBitRight |
                      TQClass_GraphicBasic::AnchorBitTop);
    // The page width doubles, so with left and right anchored the position 100 and the width 300
    // double too; the page height is the same, so y and height stay.
    element->PageSizeChanged(2100, 2970, 4200, 2970);
    EXPECT_EQ(basic->ElementRectangle(), (TRect{200, 200, 600, 400}));
    EXPECT_EQ(element->ExtR, (TRect{200, 200, 800, 600}));

    // an old page without size leaves the element as it is
    element->PageSizeChanged(0, 2970, 4200, 2970);
    // An old width of 0 gives no ratio to scale by, so the previous result must still stand.
    EXPECT_EQ(basic->ElementRectangle(), (TRect{200, 200, 600, 400}));

    basic->SetAnchorDynamic(false);
    basic->SetAnchors(TQClass_GraphicBasic::AnchorBitRight | TQClass_GraphicBasic::AnchorBitTop);
    basic->SetXPos(100);
    // With the right side anchored but not the left, the element shifts with the page edge: 100
    // less would take its left edge from 100 to 0, which is refused, while 99 less leaves 1.
    EXPECT_FALSE(element->PageSizeCanChange(2100, 2970, 2000, 2970));
    EXPECT_TRUE(element->PageSizeCanChange(2100, 2970, 2001, 2970));
    EXPECT_TRUE(element->PageSizeCanChange(2100, 2970, 2100, 2970));
}

TEST_F(ElementGeometryTest, ScalesWithTheGroupAndStaysPutForAZeroSizedGroup) {
    Group.Extent = {0, 0, 1000, 1000};
    TTestRectangleElement* element = Rect(&Group, 100, 200, 300, 400);
    // Group.Extent is the old size and the argument the new one: factor 2 across and one half
    // down.
    element->ScaleToNewGroupSize({0, 0, 2000, 500});
    EXPECT_EQ(element->GetBasic()->ElementRectangle(), (TRect{200, 100, 600, 200}));

    // Zero width blocks the whole scaling: y and height stay as well, although the group's height
    // of 1000 would give a ratio.
    Group.Extent = {0, 0, 0, 1000};
    element->ScaleToNewGroupSize({0, 0, 2000, 500});
    element->ScaleToNewGroupSizeEllipse({0, 0, 2000, 500});
    EXPECT_EQ(element->GetBasic()->ElementRectangle(), (TRect{200, 100, 600, 200}));
}

TEST_F(ElementGeometryTest, MoveByReportsToTheGroupUnlessMovedVertically) {
    Group.Extent = {0, 0, 1000, 1000};
    TTestRectangleElement* element = Rect(&Group, 100, 100, 50, 50);
    element->MoveBy(10, 20);
    EXPECT_EQ(element->GetBasic()->XYPos(), (TPoint{110, 120}));
    // With the flag set the move changes x alone, from 110 to 120, and the group gets no second
    // report.
    element->WasVertMoved = true;
    element->MoveBy(10, 20);
    EXPECT_EQ(element->GetBasic()->XYPos(), (TPoint{120, 120}));
    EXPECT_EQ(Group.ChildUpdates, std::vector<TQL_PUType>{TQL_PUType::QLPU_Move});
}

TEST_F(ElementGeometryTest, SetSelectionMarksTheHandlesOnceAndNeverInASitePlanLayer) {
    TTestRectangleElement* element = Rect(&Document, 100, 100, 300, 200);
    element->GetBasic()->SetLayer(1);
    // Drops updates made while the element was set up, so the size below counts those of the
    // selection. The second identical call adds none.
    Document.UpdNew.clear();
    element->SetSelection(nullptr, nullptr, 1, false, true);
    element->SetSelection(nullptr, nullptr, 1, false, true);
    EXPECT_TRUE(element->GetBasic()->Selected());
    EXPECT_EQ(Document.UpdNew.size(), 1u);
    element->SetSelection(nullptr, nullptr, 2, false, false); // another layer: untouched
    EXPECT_TRUE(element->GetBasic()->Selected());

    TTestRectangleElement* plan = Rect(&Document, 100, 100, 300, 200);
    plan->GetBasic()->SetLayer(7);
    Document.SitePlanLayers = {7};
    plan->SetSelection(nullptr, nullptr, 7, true, true);
    EXPECT_FALSE(plan->GetBasic()->Selected());
}

TEST_F(ElementGeometryTest, SelectionColourOfFixedElements) {
    TTestRectangleElement* element = Rect(&Document, 0, 0, 10, 10);
    EXPECT_EQ(element->GetSelectionColor(), 0xC0C0C0u);
    element->AddStyle(TQClass_GraphicBasic::StyleFixed);
    EXPECT_EQ(element->GetSelectionColor(), 0x50A7FFu);  // RGB(255, 167, 80)
    element->SetSelectionColor(0xFF6060);               // the highlight RGB(96, 96, 255)
    EXPECT_EQ(element->GetSelectionColor(), 0xFF0000u);  // blue
}

TEST_F(ElementGeometryTest, AnchorPointsFollowTheAnchorType) {
    TTestRectangleElement* element = Rect(&Document, 10, 20, 100, 50);
    TPoint points[4];
    element->GetBasic()->SetAnchorType(TGraphicAnchorType::at_Right);
    ASSERT_EQ(element->GetAnchorPoints(points), 2);
    EXPECT_EQ(points[0], (TPoint{110, 20}));
    EXPECT_EQ(points[1], (TPoint{110, 70}));
    element->GetBasic()->SetAnchorType(TGraphicAnchorType::at_Center);
    EXPECT_EQ(element->GetAnchorPoints(points), 4);
}

TEST_F(ElementGeometryTest, HandlesAreDrawnAtTheCornersNotCoveredByAnchorPoints) {
    TTestRectangleElement* element = Rect(&Document, 200, 300, 1000, 1000);
    element->GetBasic()->SetSelected(true);
    element->GetBasic()->SetAnchorType(TGraphicAnchorType::at_LeftTop);
    ShowAnchorPoint = true;
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_System world(0, 0, 2100, 2970, 0, 0, 210, 297, false, FitType::UnFit);
        element->DrawSelection(&dc, &world, 0, true);
    }
    // left-top carries the red anchor point, the other corners grey handles
    EXPECT_EQ(image.pixelColor(PixelOf(200), PixelOf(300)), TColorToQColor(AnchorPointColor));
    // The corners 1200,300 and 1200,1300 fall on pixels 120,30 and 120,130; the centre at 70,80
    // stays white because the interior is not filled.
    EXPECT_EQ(image.pixelColor(PixelOf(1200), PixelOf(300)), TColorToQColor(DefaultSelectionColor));
    EXPECT_EQ(image.pixelColor(PixelOf(1200), PixelOf(1300)), TColorToQColor(DefaultSelectionColor));
    EXPECT_EQ(image.pixelColor(PixelOf(700), PixelOf(800)), QColor(Qt::white));
}

} // namespace
} // namespace quarvo::test
