// Selection and mouse editing without a window: inserting by click and drag through the class registry, the drag
// outline kept as overlay state, clicks that change nothing, the rubber band, Shift, dragging and corner dragging,
// snapping, alignment lines, polylines drawn point by point, their knots dragged, inserted, broken and deleted, the
// polygon joining the layers chosen by the section tool, and freeing an element the editing state points at.
#include "document/DocumentEditingFixture.h"
#include "document/EditingOverlayPicture.h"
#include "document/KnotEditingPicture.h"

#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "platform/Messages.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/ClassStreamDump.h"

#include <QCoreApplication>

#include <QRegularExpression>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using K = TQL_OType;

// A column element that frames carry: placed at the top, as high as its frame.
class TTestDepthScale : public TTestElementKind<K::QLOT_DrawDepthScale> {
    QUARVO_CLASS(TTestDepthScale, TTestElementKind<K::QLOT_DrawDepthScale>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test depth scale"); }
};

// A single-object frame that notes the elements it sets up as new children.
class TAdoptingFrame : public TQClass_SObjectFrame {
    QUARVO_CLASS(TAdoptingFrame, TQClass_SObjectFrame)
public:
    void SetUpNewElementar(TQClass_GraphicElementar* NewElementar) override {
        Adopted.push_back(NewElementar);
        TQClass_SObjectFrame::SetUpNewElementar(NewElementar);
    }
    std::vector<TQClass_GraphicElementar*> Adopted;
};

QUARVO_CLASS_IMPL(TTestDepthScale)
QUARVO_CLASS_IMPL(TAdoptingFrame)

class GraphicMouseTest : public DocumentEditingTest {
protected:
    void SetUp() override {
        DocumentEditingTest::SetUp();
        static const bool registered = [] {
            // under the numbers of the program's classes only while the program has none there
            if (!GetQuarvoClass(228)) RegisterQuarvoClass(TTestDepthScale::Class(), 228);
            RegisterQuarvoClass(TAdoptingFrame::Class(), 60861);
            return true;
        }();
        (void)registered;
        // the page world of scale 1: a device pixel is a page unit
        ASSERT_EQ(Doc->UIScreenWorld->ConWX(100), 100);
        ASSERT_EQ(Doc->UIScreenWorld->ConWY(100), 100);
        Doc->UISnap = false;
    }

    // The knots of a polyline through its point list.
    static std::vector<TPoint> Knots(const TQClass_DrawPolyLine* APolyline) {
        std::vector<TPoint> knots;
        for (int i = 0; i < APolyline->KnotenCount(); ++i) knots.push_back(APolyline->PolyPoints()->PointAt(i)->Point());
        return knots;
    }

    void Press(K ATool, int AX, int AY, bool AShift = false, bool ACtrl = false) {
        Doc->UI_LButtonDown(ATool, {AX, AY}, AShift, ACtrl, false);
    }
    void Move(K ATool, int AX, int AY) { Doc->UI_LButtonMouseMove(ATool, {AX, AY}, false, false, false); }
    void Release(K ATool, int AX, int AY) { Doc->UI_LButtonUp(ATool, {AX, AY}, false, false, false, &Region); }
    void Drag(K ATool, int AX1, int AY1, int AX2, int AY2) {
        Press(ATool, AX1, AY1);
        Move(ATool, AX2, AY2);
        Release(ATool, AX2, AY2);
    }
    void Click(K ATool, int AX, int AY, bool AShift = false) {
        Press(ATool, AX, AY, AShift);
        Release(ATool, AX, AY);
    }
    static bool Selected(const TQClass_GraphicElementar* AElement) { return AElement->GetBasic()->Selected(); }

    QRegion Region;
};

TEST_F(GraphicMouseTest, TheRectangleToolInsertsTheDraggedRectangleWithItsStep) {
    Doc->PrepareBackFunction();
    Press(K::QLOT_DrawRectangle, 100, 100);
    Move(K::QLOT_DrawRectangle, 600, 400);
    // the outline as the element draws it, kept for the window to paint
    EXPECT_EQ(Doc->UIEditOverlay.Outline.boundingRect(), QRectF(100, 100, 500, 300));
    EXPECT_FALSE(Doc->UIOverlayRepaint.isEmpty());
    Release(K::QLOT_DrawRectangle, 600, 400);
    EXPECT_TRUE(Doc->UIEditOverlay.IsEmpty());
    ASSERT_EQ(Elements()->Count(), 1);
    TQClass_GraphicElementar* rectangle = Elements()->ElementAt(0);
    EXPECT_TRUE(dynamic_cast<TQClass_DrawRectangle*>(rectangle));
    EXPECT_EQ(rectangle->ExtR, (TRect{100, 100, 600, 400}));
    EXPECT_EQ(Doc->Q4_SelectedElement, rectangle);
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_FALSE(Region.isEmpty());
    EXPECT_EQ(Doc->GetBackStepCount(), 2);
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: Rectangle draw\tCtrl+Z"));
}

TEST_F(GraphicMouseTest, InsertionsThatCannotBeMadeLeaveNothing) {
    Doc->PrepareBackFunction();
    // a click without drag removes the element it began
    Click(K::QLOT_DrawRectangle, 100, 100);
    EXPECT_EQ(Elements()->Count(), 0);
    EXPECT_EQ(Doc->Q4_SelectedElement, nullptr);
    // a kind that needs a frame: none selected, and a press outside the selected one
    Click(K::QLOT_DrawDepthScale, 100, 100);
    auto* frame = Add<TTestSingleFrame>(1000, 1000, 500, 800, true);
    Recount();
    Click(K::QLOT_DrawDepthScale, 100, 100);
    EXPECT_TRUE(Selected(frame));
    // a kind whose class the program does not have: the frame is there, nothing is made (only while the program
    // still lacks one of these element classes)
    K missing = K::QLOT_Null;
    for (K kind : {K::QLOT_DrawLog, K::QLOT_DrawWell, K::QLOT_DrawQDChart, K::QLOT_DrawReport})
        if (!GetQuarvoClass(GraphicInsertKind(kind)->ClassNumber)) missing = kind;
    if (missing != K::QLOT_Null) {
        Drag(missing, 1100, 1100, 1400, 1400);
        EXPECT_EQ(ChildrenOf(frame)->Count(), 0);
        EXPECT_EQ(Elements()->Count(), 1);
        EXPECT_EQ(Doc->GetBackStepCount(), 1);
    }
    // a release without an inserted element does not move the selection
    EXPECT_EQ(frame->ExtR, (TRect{1000, 1000, 1500, 1800}));
}

TEST_F(GraphicMouseTest, AColumnClickedIntoAFrameStaysAtTheTopWithTheFrameHeight) {
    auto* frame = Add<TTestSingleFrame>(1000, 1000, 500, 800, true);
    Recount();
    Click(K::QLOT_DrawDepthScale, 1200, 1300);
    ASSERT_EQ(ChildrenOf(frame)->Count(), 1);
    const TQClass_GraphicBasic* scale = ChildrenOf(frame)->ElementAt(0)->GetBasic();
    EXPECT_EQ(scale->XPos(), 1200);
    EXPECT_EQ(scale->YPos(), 0);
    EXPECT_EQ(scale->XWide(), 100);
    EXPECT_EQ(scale->YWide(), 800);
    EXPECT_EQ(scale->MinXWide(), 50);
    EXPECT_EQ(scale->MinYWide(), 200);
    const quint16 cleared = TQClass_GraphicBasic::StyleMoveV | TQClass_GraphicBasic::StyleScaleH |
                            TQClass_GraphicBasic::StyleScaleV;
    EXPECT_EQ(scale->Style() & cleared, 0);
}

TEST_F(GraphicMouseTest, AFrameSetsUpTheColumnDraggedIntoIt) {
    auto* frame = Add<TAdoptingFrame>(1000, 1000, 500, 800, true);
    Recount();
    Drag(K::QLOT_DrawDepthScale, 1200, 1300, 1300, 1400);
    ASSERT_EQ(ChildrenOf(frame)->Count(), 1);
    EXPECT_EQ(frame->Adopted, std::vector<TQClass_GraphicElementar*>{ChildrenOf(frame)->ElementAt(0)});
}

TEST_F(GraphicMouseTest, TheInsertionTableCoversItsKindsAndNoTool) {
    int kinds = 0;
    for (int kind = 0; kind <= 53; ++kind)
        if (GraphicInsertKind(K(kind))) ++kinds;
    EXPECT_EQ(kinds, 22);
    for (K tool : {K::QLOT_Null, K::QLOT_ZoomIn, K::QLOT_PolyEdit, K::QLOT_SectionTool, K::QLOT_PenTool})
        EXPECT_EQ(GraphicInsertKind(tool), nullptr);
    struct TRow {
        K Kind;
        quint16 ClassNumber;
        bool NeedsFrame;
        bool TopLevel;
    };
    for (const TRow& row : {TRow{K::QLOT_DrawRectangle, 111, false, false}, TRow{K::QLOT_DrawEllipse, 146, false, false},
                            TRow{K::QLOT_DrawCircle, 161, false, false}, TRow{K::QLOT_DrawText, 166, false, false},
                            TRow{K::QLOT_DrawLine, 112, false, false}, TRow{K::QLOT_DrawPolyLine, 115, false, false},
                            TRow{K::QLOT_SObjectFrame, 137, false, true}, TRow{K::QLOT_MObjectFrame, 321, false, true},
                            TRow{K::QLOT_DrawLog, 178, true, false}, TRow{K::QLOT_DrawQDChart, 241, true, false}}) {
        const TGraphicInsertKind* found = GraphicInsertKind(row.Kind);
        ASSERT_TRUE(found) << int(row.Kind);
        EXPECT_EQ(found->ClassNumber, row.ClassNumber) << int(row.Kind);
        EXPECT_EQ(found->NeedsFrame, row.NeedsFrame) << int(row.Kind);
        EXPECT_EQ(found->TopLevel, row.TopLevel) << int(row.Kind);
    }
}

TEST_F(GraphicMouseTest, TheRubberBandSelectsOnlyWhatLiesWhollyInside) {
    auto* inside = Add(200, 200, 100, 100);
    auto* across = Add(450, 200, 200, 100);
    auto* groupInside = Add<TTestPlainGroup>(200, 350, 200, 100);
    Add(220, 360, 50, 50, false, ChildrenOf(groupInside));
    auto* outsideGroup = Add<TTestPlainGroup>(100, 600, 600, 300);
    auto* childInside = Add(150, 650, 100, 100, false, ChildrenOf(outsideGroup));
    Press(K::QLOT_Null, 150, 150);
    Move(K::QLOT_Null, 500, 800);
    EXPECT_EQ(Doc->UIEditOverlay.RubberBand, QRect(QPoint(150, 150), QPoint(500, 800)));
    Release(K::QLOT_Null, 500, 800);
    EXPECT_TRUE(Doc->UIEditOverlay.IsEmpty());
    EXPECT_TRUE(Selected(inside));
    EXPECT_FALSE(Selected(across));
    // a group inside is selected as a whole, a child is searched only in a group that is not
    EXPECT_TRUE(Selected(groupInside));
    EXPECT_FALSE(Selected(ChildrenOf(groupInside)->ElementAt(0)));
    EXPECT_FALSE(Selected(outsideGroup));
    EXPECT_TRUE(Selected(childInside));
    EXPECT_EQ(Doc->Q4_CountSelected, 3);
    EXPECT_EQ(Doc->Q4_MultiSelected->Count(), 3);
}

TEST_F(GraphicMouseTest, ShiftTogglesAndAPlainClickSelectsOnlyTheElement) {
    auto* a = Add(100, 100, 100, 100);
    auto* b = Add(300, 100, 100, 100);
    Click(K::QLOT_Null, 150, 150);
    EXPECT_EQ(Doc->Q4_SelectedElement, a);
    Click(K::QLOT_Null, 350, 150, true);
    EXPECT_TRUE(Selected(a) && Selected(b));
    EXPECT_EQ(Doc->Q4_CountSelected, 2);
    EXPECT_EQ(Doc->Q4_SelectedElement, nullptr);
    Click(K::QLOT_Null, 150, 150, true);
    EXPECT_FALSE(Selected(a));
    EXPECT_EQ(Doc->Q4_SelectedElement, b);
    Click(K::QLOT_Null, 150, 150);
    EXPECT_TRUE(Selected(a));
    EXPECT_FALSE(Selected(b));
    // a click on empty space deselects everything
    Click(K::QLOT_Null, 1000, 1000);
    EXPECT_FALSE(Selected(a));
    EXPECT_EQ(Doc->Q4_CountSelected, 0);
}

TEST_F(GraphicMouseTest, DraggingMovesTheSelectionAndACornerSizesIt) {
    Doc->PrepareBackFunction();
    auto* a = Add(100, 100, 200, 100);
    Click(K::QLOT_Null, 150, 150);
    Press(K::QLOT_Null, 150, 150);
    Move(K::QLOT_Null, 200, 210);
    EXPECT_EQ(Doc->UIEditOverlay.Outline.boundingRect(), QRectF(150, 160, 200, 100));
    Release(K::QLOT_Null, 200, 210);
    EXPECT_EQ(a->ExtR, (TRect{150, 160, 350, 260}));
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: Move element(s)\tCtrl+Z"));
    // the bottom-right corner within the catch distance of 3 units
    Press(K::QLOT_Null, 352, 258);
    EXPECT_EQ(Doc->Q4_ActCorner, 4);
    // the drag starts at the corner itself
    Release(K::QLOT_Null, 400, 310);
    EXPECT_EQ(a->ExtR, (TRect{150, 160, 400, 310}));
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: Scale element(s)\tCtrl+Z"));
    const int steps = Doc->GetBackStepCount();
    // a press and release on the same point, and a fixed element, change nothing
    Click(K::QLOT_Null, 200, 200);
    a->AddStyle(TQClass_GraphicBasic::StyleFixed);
    Drag(K::QLOT_Null, 200, 200, 300, 300);
    EXPECT_EQ(a->ExtR, (TRect{150, 160, 400, 310}));
    EXPECT_EQ(Doc->GetBackStepCount(), steps);
}

TEST_F(GraphicMouseTest, OnAQuickLayoutTheSelectToolNeitherSelectsNorMoves) {
    auto* a = Add(100, 100, 100, 100, true);
    Recount();
    Doc->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
    Click(K::QLOT_Null, 1000, 1000);
    EXPECT_TRUE(Selected(a));
    Drag(K::QLOT_Null, 150, 150, 400, 400);
    EXPECT_EQ(a->ExtR, (TRect{100, 100, 200, 200}));
    Click(K::QLOT_DrawRectangle, 500, 500);
    EXPECT_EQ(Elements()->Count(), 1);
}

TEST_F(GraphicMouseTest, OfTwoSnapPointsAtEqualDistanceTheLaterWins) {
    // corners (100, 100) and (110, 110), both 5 units away in each direction from (105, 105)
    for (bool nearFirst : {true, false}) {
        Elements()->FreeAll();
        if (nearFirst) {
            Add(40, 40, 60, 60);
            Add(110, 110, 50, 50);
        } else {
            Add(110, 110, 50, 50);
            Add(40, 40, 60, 60);
        }
        TPoint point{105, 105};
        Doc->Q4_FindASnap(nullptr, point);
        EXPECT_EQ(point, nearFirst ? (TPoint{110, 110}) : (TPoint{100, 100}));
    }
    // the element left out does not answer; without an answer the point stays
    TPoint point{105, 105};
    Doc->Q4_FindASnap(Elements()->ElementAt(1), point);
    EXPECT_EQ(point, (TPoint{110, 110}));
    point = {1000, 1000};
    Doc->Q4_FindASnap(nullptr, point);
    EXPECT_EQ(point, (TPoint{1000, 1000}));
}

TEST_F(GraphicMouseTest, AlignmentLinesOnlyForExactlyEqualEdges) {
    Add(100, 100, 200, 100, true);
    Add(100, 400, 300, 100);   // left edge equal
    Add(301, 100, 50, 50);     // one unit off the right edge, top equal
    Recount();
    ShowAlignLines = false;
    EXPECT_FALSE(Doc->UI_CheckShowPositionAligns());
    EXPECT_FALSE(Doc->UI_HasDrawPositionAligns());
    ShowAlignLines = true;
    EXPECT_TRUE(Doc->UI_CheckShowPositionAligns());
    EXPECT_TRUE(Doc->AlignLeftShown && Doc->AlignTopShown);
    EXPECT_FALSE(Doc->AlignRightShown || Doc->AlignBottomShown);
    EXPECT_EQ(Doc->PositionAlignEdges.Left, 100);
    Doc->UI_DrawPositionAligns();
    ASSERT_EQ(Doc->UIEditOverlay.AlignLines.size(), 2u);
    EXPECT_EQ(Doc->UIEditOverlay.AlignLines[0], QLine(100, 0, 100, Doc->GetPageSizeY()));
    EXPECT_EQ(Doc->UIEditOverlay.AlignColor, QColor(96, 96, 255));
    Doc->UI_UnDrawPositionAligns();
    EXPECT_TRUE(Doc->UIEditOverlay.IsEmpty());
    EXPECT_FALSE(Doc->UI_HasDrawPositionAligns());
}

TEST_F(GraphicMouseTest, APolylineIsDrawnPointByPointAndFinishedByADoubleClick) {
    Doc->PrepareBackFunction();
    Click(K::QLOT_DrawPolyLine, 100, 100);
    ASSERT_EQ(Elements()->Count(), 1);
    auto* polyline = dynamic_cast<TQClass_DrawPolyLine*>(Elements()->ElementAt(0));
    ASSERT_TRUE(polyline);
    EXPECT_TRUE(Doc->Q4_PolyStarted);
    // the knot still to be placed is the active one
    EXPECT_EQ(polyline->ActSelPunkt, 2);
    Move(K::QLOT_DrawPolyLine, 300, 150);
    // the rubber segment from the last point (its end pixel left out, as the context draws lines)
    const QRectF segment = Doc->UIEditOverlay.Outline.boundingRect();
    EXPECT_EQ(segment.topLeft(), QPointF(100, 100));
    EXPECT_NEAR(segment.right(), 300, 1);
    EXPECT_NEAR(segment.bottom(), 150, 1);
    Click(K::QLOT_DrawPolyLine, 300, 150);
    // the last point clicked again adds none
    Click(K::QLOT_DrawPolyLine, 300, 150);
    EXPECT_TRUE(Doc->Q4_LastPolyPointOK);
    Click(K::QLOT_DrawPolyLine, 300, 400);
    EXPECT_EQ(Knots(polyline), (std::vector<TPoint>{{100, 100}, {300, 150}, {300, 400}}));
    EXPECT_EQ(polyline->ActSelPunkt, 4);
    TRect invalid;
    EXPECT_TRUE(Doc->UI_LButtonDblClk({300, 400}, K::QLOT_DrawPolyLine, invalid));
    EXPECT_FALSE(Doc->Q4_PolyStarted);
    EXPECT_TRUE(Doc->UIEditOverlay.IsEmpty());
    EXPECT_EQ(polyline->ExtR.Left, 100);
    EXPECT_EQ(polyline->ExtR.Bottom, 400);
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: Polygon (3) draw\tCtrl+Z"));
}

TEST_F(GraphicMouseTest, ADrawnPolylineSnapsToItsOwnKnots) {
    Doc->UISnap = true;
    Click(K::QLOT_DrawPolyLine, 0, 0);
    auto* polyline = dynamic_cast<TQClass_DrawPolyLine*>(Elements()->ElementAt(0));
    ASSERT_TRUE(polyline);
    Click(K::QLOT_DrawPolyLine, 500, 0);
    Click(K::QLOT_DrawPolyLine, 502, 1);   // beside the last knot: taken as that knot, nothing added
    EXPECT_TRUE(Doc->Q4_LastPolyPointOK);
    Click(K::QLOT_DrawPolyLine, 500, 400);
    Click(K::QLOT_DrawPolyLine, 2, 1);     // beside the first knot: the outline closes onto it
    EXPECT_EQ(Knots(polyline), (std::vector<TPoint>{{0, 0}, {500, 0}, {500, 400}, {0, 0}}));
}

TEST_F(GraphicMouseTest, APolylineOfOnePointGoesAndAFullOneTakesNoMore) {
    Click(K::QLOT_DrawPolyLine, 100, 100);
    TRect invalid;
    EXPECT_FALSE(Doc->UI_LButtonDblClk({100, 100}, K::QLOT_DrawPolyLine, invalid));
    EXPECT_EQ(Elements()->Count(), 0);
    EXPECT_EQ(Doc->Q4_SelectedElement, nullptr);

    Click(K::QLOT_DrawPolyLine, 100, 100);
    auto* polyline = dynamic_cast<TQClass_DrawPolyLine*>(Elements()->ElementAt(0));
    ASSERT_TRUE(polyline);
    for (int i = 1; i < 8191; ++i) polyline->PolyPoints()->AddPoint(100, 100, 0, 0, false);
    polyline->PolyPoints()->AddPoint(200, 200, 0, 0, false);
    Click(K::QLOT_DrawPolyLine, 500, 500);
    EXPECT_EQ(polyline->KnotenCount(), 8192);
    EXPECT_EQ(polyline->LastKnoten(), (TPoint{200, 200}));
    EXPECT_FALSE(Doc->Q4_LastPolyPointOK);
    // the polyline itself takes no further knot either
    EXPECT_FALSE(polyline->AppendKnoten({600, 600}, 0, 0));
    EXPECT_EQ(polyline->KnotenCount(), 8192);
}

// A polyline of three knots drawn with the mouse, left selected for knot editing.
TQClass_DrawPolyLine* DrawThreeKnots(TQClass_Graphic& ADoc) {
    for (const QPoint& point : {QPoint(100, 100), QPoint(300, 150), QPoint(300, 400)}) {
        ADoc.UI_LButtonDown(K::QLOT_DrawPolyLine, point, false, false, false);
        ADoc.UI_LButtonUp(K::QLOT_DrawPolyLine, point, false, false, false, nullptr);
    }
    TRect invalid;
    ADoc.UI_LButtonDblClk({300, 400}, K::QLOT_DrawPolyLine, invalid);
    return dynamic_cast<TQClass_DrawPolyLine*>(ADoc.Q4_SelectedElement);
}

// Knot edits mark the document; the window stores one undo step for the whole session when its knot tool is left.
TEST_F(GraphicMouseTest, AKnotDraggedByMouseMovesWithItsOutlineAndMarksTheDocument) {
    Doc->PrepareBackFunction();
    TQClass_DrawPolyLine* polyline = DrawThreeKnots(*Doc);
    ASSERT_TRUE(polyline);
    const int steps = Doc->GetBackStepCount();
    Doc->IsBadGraph = false;
    // the press near the middle knot takes the knot itself
    Press(K::QLOT_PolyEdit, 302, 151);
    EXPECT_EQ(polyline->ActSelPunkt, 2);
    EXPECT_EQ(Doc->Q4_OriMousePosLeftClick, (TPoint{300, 150}));
    Move(K::QLOT_PolyEdit, 402, 201);
    // the two segments to the knot under the mouse, from the knots before and after it
    const QRectF outline = Doc->UIEditOverlay.Outline.boundingRect();
    EXPECT_EQ(outline.topLeft(), QPointF(100, 100));
    EXPECT_NEAR(outline.right(), 402, 1);
    EXPECT_NEAR(outline.bottom(), 400, 1);
    EXPECT_EQ(Knots(polyline)[1], (TPoint{300, 150}));
    Release(K::QLOT_PolyEdit, 402, 201);
    EXPECT_TRUE(Doc->UIEditOverlay.IsEmpty());
    EXPECT_EQ(Knots(polyline), (std::vector<TPoint>{{100, 100}, {402, 201}, {300, 400}}));
    EXPECT_EQ(polyline->ExtR.Right, 402);
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_FALSE(Region.isEmpty());
    EXPECT_EQ(Doc->GetBackStepCount(), steps);
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: Polygon (3) draw\tCtrl+Z"));

    // a press beside every knot, and a knot released where it was pressed, change nothing
    Drag(K::QLOT_PolyEdit, 700, 700, 800, 800);
    Click(K::QLOT_PolyEdit, 100, 100);
    EXPECT_EQ(Knots(polyline), (std::vector<TPoint>{{100, 100}, {402, 201}, {300, 400}}));
    EXPECT_EQ(Doc->GetBackStepCount(), steps);
}

TEST_F(GraphicMouseTest, KnotsAreInsertedWithCtrlBrokenWithShiftAndDeleted) {
    Doc->PrepareBackFunction();
    TQClass_DrawPolyLine* polyline = DrawThreeKnots(*Doc);
    ASSERT_TRUE(polyline);
    const int steps = Doc->GetBackStepCount();
    Doc->IsBadGraph = false;
    // Ctrl beside the second segment: the new knot sits between its ends and is the selected one
    Press(K::QLOT_PolyEdit, 310, 300, false, true);
    Release(K::QLOT_PolyEdit, 310, 300);
    EXPECT_EQ(Knots(polyline), (std::vector<TPoint>{{100, 100}, {300, 150}, {310, 300}, {300, 400}}));
    EXPECT_EQ(polyline->ActSelPunkt, 3);
    EXPECT_EQ(Doc->Q4_UpdRectNew.Right, 310);
    EXPECT_TRUE(Doc->IsBadGraph);
    // Shift on a knot switches its break, twice back again
    Doc->IsBadGraph = false;
    Click(K::QLOT_PolyEdit, 100, 100, true);
    EXPECT_TRUE(polyline->PolyPoints()->PointAt(0)->Unstetig());
    EXPECT_TRUE(Doc->IsBadGraph);
    Click(K::QLOT_PolyEdit, 100, 100, true);
    EXPECT_FALSE(polyline->PolyPoints()->PointAt(0)->Unstetig());
    EXPECT_EQ(Doc->GetBackStepCount(), steps);
    // the selected knot is deleted, down to two knots and no further
    TRect invalid;
    EXPECT_TRUE(Doc->DeleteActKnoten(invalid));
    EXPECT_EQ(Knots(polyline), (std::vector<TPoint>{{300, 150}, {310, 300}, {300, 400}}));
    EXPECT_EQ(invalid.Left, 100);
    EXPECT_TRUE(Doc->DeleteActKnoten(invalid));
    EXPECT_FALSE(Doc->DeleteActKnoten(invalid));
    EXPECT_EQ(polyline->KnotenCount(), 2);
    EXPECT_EQ(Doc->GetBackStepCount(), steps);
}

// The window's side of the notifications: each code with its argument, as code * 100 + argument.
class TMessageLog : public QObject {
public:
    std::vector<int> Codes;
    bool event(QEvent* E) override {
        if (E->type() != RegisterWindowMessage(QStringLiteral("Quarvo-MQG"))) return QObject::event(E);
        const auto* message = static_cast<QuarvoMessageEvent*>(E);
        Codes.push_back(int(message->WParam) * 100 + int(message->LParam));
        return true;
    }
    bool Has(int ACode) const { return std::find(Codes.begin(), Codes.end(), ACode) != Codes.end(); }
};

TEST_F(GraphicMouseTest, TheWindowHearsOfTheToolTheCoordinatesAndRepaints) {
    TMessageLog window;
    Doc->SetMsgWinHandle(&window);
    const auto delivered = [&] {
        QCoreApplication::processEvents();
        std::vector<int> codes;
        codes.swap(window.Codes);
        return codes;
    };
    // an insertion reports the new element, shows the mouse position while no drag runs, and returns to the select
    // tool at the release
    Move(K::QLOT_DrawRectangle, 50, 50);
    EXPECT_EQ(delivered(), std::vector<int>{302});
    Drag(K::QLOT_DrawRectangle, 100, 100, 300, 300);
    window.Codes = delivered();
    EXPECT_TRUE(window.Has(100) && window.Has(301) && window.Has(200));
    // the pen tool on empty space with something selected repaints the window and clears the selection
    Click(K::QLOT_PenTool, 1000, 1000);
    window.Codes = delivered();
    EXPECT_TRUE(window.Has(1601) && window.Has(300));
    EXPECT_EQ(Doc->Q4_CountSelected, 0);
    // moving two elements refreshes the property page and the coordinates of the multiple selection
    Add(500, 500, 100, 100, true);
    Add(700, 500, 100, 100, true);
    Recount();
    delivered();
    Drag(K::QLOT_Null, 550, 550, 560, 580);
    window.Codes = delivered();
    EXPECT_TRUE(window.Has(2601) && window.Has(303));
    EXPECT_EQ(Elements()->ElementAt(1)->ExtR, (TRect{510, 530, 610, 630}));
    Doc->SetMsgWinHandle(nullptr);
}

// A click inside an area of the document's image map follows its link (code 30) on a quick layout, or with Alt and
// Ctrl held, and does nothing else then; the area's right and bottom edges lie outside it. The image map follows the
// active page and hands its page number and service query to the page information.
TEST_F(GraphicMouseTest, AClickOnAnImageMapAreaFollowsItsLink) {
    TMessageLog window;
    Doc->SetMsgWinHandle(&window);
    TQClass_LinkMapItems* map = Doc->LinkMapItems();
    ASSERT_NE(map, nullptr);
    map->AddClassToCollection<TQClass_LinkMapItem>()->SetRectangle(400, 400, 500, 500);
    TQClass_GraphicElementar* element = Add(420, 420, 40, 40, true);
    Recount();
    const auto click = [&](int AX, int AY, bool ACtrl, bool AAlt) {
        Doc->UI_LButtonDown(K::QLOT_Null, {AX, AY}, false, ACtrl, AAlt);
        Doc->UI_LButtonUp(K::QLOT_Null, {AX, AY}, false, ACtrl, AAlt, &Region);
        QCoreApplication::processEvents();
        const bool followed = window.Has(3000);
        window.Codes.clear();
        return followed;
    };
    struct Case {
        const char* name;
        bool quick;
        bool ctrl;
        bool alt;
        int x;
        bool follows;
    };
    for (const Case& c :
         {Case{"Alt and Ctrl", false, true, true, 450, true}, Case{"Ctrl only", false, true, false, 450, false},
          Case{"the right edge", false, true, true, 500, false}, Case{"quick layout", true, false, false, 400, true}}) {
        SCOPED_TRACE(c.name);
        Doc->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, c.quick);
        EXPECT_EQ(click(c.x, 450, c.ctrl, c.alt), c.follows);
        if (c.follows) {
            EXPECT_EQ(map->FoundedItem, map->At(0));
        }
    }
    Doc->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, false);
    EXPECT_EQ(element->ExtR, (TRect{420, 420, 460, 460})) << "no click moved the element";

    Doc->GraphicPage()->PageInformation.PageCount = 3;
    Doc->SetActiveGraphPage(2);
    map->ServiceQuery = QStringLiteral("LAYOUT=A&PAGE=2");
    const TPageInformation& info = Doc->GetGraphicPage()->PageInformation;
    EXPECT_EQ(info.LinkMapItemsPageNumber, 2);
    EXPECT_EQ(info.PortalServiceQuery, QStringLiteral("LAYOUT=A&PAGE=2"));
    Doc->SetMsgWinHandle(nullptr);
}

TEST_F(GraphicMouseTest, TheOutlineSurvivesScrollingAndTheStatusPanelsFollowTheSelection) {
    auto* a = Add(100, 100, 200, 100, true);
    Add(400, 100, 100, 100, true);
    Recount();
    Press(K::QLOT_Null, 150, 150);
    Move(K::QLOT_Null, 160, 170);
    Doc->UI_EraseScrollFakse(K::QLOT_Null, {160, 170});
    EXPECT_TRUE(Doc->UIEditOverlay.IsEmpty());
    Doc->UI_DrawScrollFakse(K::QLOT_Null, {180, 170}, false);
    EXPECT_EQ(Doc->UIEditOverlay.Outline.boundingRect(), QRectF(130, 120, 400, 100));
    // several selected: the panels show the united extent moved by the current displacement
    const TQClass_GraphicPage* page = Doc->GraphicPage();
    EXPECT_EQ(Doc->GetStatusPanelPosText(), page->GetPagePosXTxt(130) + QLatin1Char('\t') + page->GetPagePosYTxt(120));
    EXPECT_EQ(Doc->GetStatusPanelSizeText(), page->GetPageSizeXTxt(400) + QLatin1Char('\t') + page->GetPageSizeYTxt(100));
    Release(K::QLOT_Null, 180, 170);
    EXPECT_EQ(a->ExtR, (TRect{130, 120, 330, 220}));
    // fixing every selected element stops the next drag; making them movable again lets it through
    Doc->FixSelectedObjects(false);
    EXPECT_TRUE(a->IsFixed());
    Drag(K::QLOT_Null, 150, 150, 250, 250);
    EXPECT_EQ(a->ExtR, (TRect{130, 120, 330, 220}));
    Doc->UnFixSelectedObjects(false);
    EXPECT_FALSE(a->IsFixed());
    Drag(K::QLOT_Null, 150, 150, 250, 250);
    EXPECT_EQ(a->ExtR, (TRect{230, 220, 430, 320}));
}

// Run under AddressSanitizer: freeing an element that the selection and a drag point at leaves nothing behind that
// reads it.
TEST_F(GraphicMouseTest, TheJoinedLayersBecomeAFixedPolygonWithTheSignAndItsStep) {
    Doc->PrepareBackFunction();
    auto sign = CreateRoot<TQClass_SignOutLine>();
    sign->OutLine()->SetColor(0x123456);
    const auto choose = [&](TQ_Quarvo* AElement, const TRect& ARect) {
        auto item = std::make_unique<TQO_SectionToolItem>();
        item->GraphicElement = AElement;
        item->RightInfo.RightRect = ARect;
        Doc->SectionTool()->SectionToolItems.Insert(std::move(item));
    };
    auto* left = Add(100, 100, 100, 400);
    auto* right = Add(400, 100, 100, 400);
    choose(left, {100, 150, 200, 250});
    // one layer joins nothing
    EXPECT_FALSE(Doc->UI_AddSectionToolPoly(nullptr, sign.get()));
    EXPECT_EQ(Elements()->Count(), 2);
    choose(right, {400, 200, 500, 300});
    SectionToolConnectionBorder = 1;
    ASSERT_TRUE(Doc->UI_AddSectionToolPoly(nullptr, sign.get()));
    ASSERT_EQ(Elements()->Count(), 3);
    auto* polygon = dynamic_cast<TQClass_DrawPolyLine*>(Elements()->ElementAt(2));
    ASSERT_TRUE(polygon);
    EXPECT_EQ(Knots(polygon), (std::vector<TPoint>{{200, 150}, {400, 200}, {400, 300}, {200, 250}, {200, 150}}));
    EXPECT_TRUE(polygon->IsFixed());
    EXPECT_EQ(polygon->GetSignOutLine()->OutLine()->Color(), 0x123456u);
    EXPECT_EQ(Doc->Q4_SelectedElement, polygon);
    EXPECT_EQ(Doc->Q4_UpdRectNew, polygon->ExtR);
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: Polygon (5) draw\tCtrl+Z"));
    // a chosen layer goes with its column
    Doc->Q4_ForgetElement(left);
    Elements()->FreeI(left);
    ASSERT_EQ(Doc->SectionTool()->SectionToolItems.Count(), 1);
    EXPECT_EQ(Doc->SectionTool()->SectionToolItems.Item(0)->GraphicElement, right);
}

TEST_F(GraphicMouseTest, FreeingASelectedElementLeavesNoReferenceToIt) {
    auto* a = Add(100, 100, 100, 100);
    auto* b = Add(300, 100, 100, 100);
    Click(K::QLOT_Null, 150, 150);
    Click(K::QLOT_Null, 350, 150, true);
    ASSERT_EQ(Doc->Q4_MultiSelected->Count(), 2);
    Press(K::QLOT_Null, 150, 150);
    Move(K::QLOT_Null, 170, 170);
    // deleting the element as an editing command does
    Doc->Q4_ForgetElement(a);
    Elements()->FreeI(a);
    EXPECT_EQ(Doc->Q4_MultiSelected->Count(), 1);
    TRect extent;
    EXPECT_TRUE(Doc->Q4_MultiSelected->GetExtRSumme(extent));
    EXPECT_EQ(extent, b->ExtR);
    Move(K::QLOT_Null, 190, 190);
    Release(K::QLOT_Null, 190, 190);
    EXPECT_EQ(b->ExtR, (TRect{340, 140, 440, 240}));

    // the element being dragged into place
    Press(K::QLOT_DrawRectangle, 600, 600);
    TQClass_GraphicElementar* inserted = Doc->Q4_SelectedElement;
    ASSERT_TRUE(inserted);
    Doc->Q4_CountSelectedObjects();
    ASSERT_EQ(Doc->Q4_MultiSelected->Count(), 1);
    Move(K::QLOT_DrawRectangle, 700, 700);
    Doc->Q4_ForgetElement(inserted);
    Elements()->FreeI(inserted);
    EXPECT_EQ(Doc->Q4_SelectedElement, nullptr);
    EXPECT_EQ(Doc->Q4_MultiSelected->Count(), 0);
    EXPECT_TRUE(Doc->UIEditOverlay.IsEmpty());
    Move(K::QLOT_DrawRectangle, 800, 800);
    Release(K::QLOT_DrawRectangle, 800, 800);
    EXPECT_EQ(Elements()->Count(), 1);
}

TEST_F(GraphicMouseTest, TheWindowPaintsTheHandlesAndTheOutlineOverThePage) {
    const TEditingOverlayPicture picture = PaintEditingOverlayPicture();
    // the group's bottom-right corner (1500, 1300) at a fifth of a pixel a unit from (10, 10)
    EXPECT_EQ(picture.HandleCorner, QPoint(310, 270));
    EXPECT_EQ(picture.Image.pixelColor(picture.HandleCorner), picture.HandleColor);
    EXPECT_NE(picture.HandleColor, QColor(Qt::white));
    // the outline of the group moved by (300, 400) units
    EXPECT_EQ(picture.Outline.topLeft(), QPointF(130, 150));
}

TEST_F(GraphicMouseTest, TheWindowPaintsTheKnotsAndTheDraggedKnotsSegments) {
    const TKnotEditingPicture picture = PaintKnotEditingPicture();
    // knot (1400, 1800) at a fifth of a pixel a unit from (10, 10): the pressed knot is black, another one is not
    EXPECT_EQ(picture.PressedKnot, QPoint(290, 370));
    EXPECT_EQ(picture.Image.pixelColor(picture.PressedKnot + QPoint(1, 1)), QColor(Qt::black));
    const QColor other = picture.Image.pixelColor(picture.OtherKnot + QPoint(1, 1));
    EXPECT_NE(other, QColor(Qt::black));
    EXPECT_NE(other, QColor(Qt::white));
    // the segments from the knots beside it, (800, 900) and (1800, 600), to the knot moved to (1700, 1600)
    EXPECT_EQ(picture.Outline.topLeft(), QPointF(170, 130));
    EXPECT_NEAR(picture.Outline.right(), 370, 1);
    EXPECT_NEAR(picture.Outline.bottom(), 330, 1);
}

TEST_F(GraphicMouseTest, TheRectangleMovedByMouseAndKeyboardIsSavedAtItsNewPosition) {
    Doc->PrepareBackFunction();
    Drag(K::QLOT_DrawRectangle, 100, 100, 600, 400);
    Drag(K::QLOT_Null, 300, 300, 350, 320);
    ASSERT_TRUE(Doc->UI_KeyboardMoveSelectedObjects(10, 0, nullptr));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawn.QGF"));
    Doc->SaveToFile(path);
    QString error;
    const QStringList lines = ClassStreamDump(path, error);
    ASSERT_FALSE(lines.isEmpty()) << error.toStdString();
    const QString dump = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // the position object (109) of the rectangle (111): XPos 160, YPos 120, XWide 500, YWide 300
    const QRegularExpression position(QStringLiteral(
        "class=111[\\s\\S]*?class=109[\\s\\S]*?prop ident=5 code=5 value=160\\n[\\s\\S]*?prop ident=6 code=5 "
        "value=120\\n[\\s\\S]*?prop ident=7 code=5 value=500\\n[\\s\\S]*?prop ident=8 code=5 value=300\\n"));
    EXPECT_TRUE(position.match(dump).hasMatch()) << dump.toStdString();
}

} // namespace
} // namespace quarvo::test
