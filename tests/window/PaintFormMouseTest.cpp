// The tools of the drawing surface: the drag delay and the long press (the test fires the mouse timer's ticks
// itself), the wheel accumulator, the zoom-in and zoom-out clicks, panning, the polyline's point limit and the
// cursors of the tools.
#include "window/PaintFormFixture.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicPanState.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TWO_System.h"
#include "shell/Q3BForm.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace quarvo::test {
namespace {

// The tests here play mouse input into a surface that already holds the rectangle layout at page
// zoom, then read the surface, its scroll bars or the recorded messages. Press, Move and Release
// store the position in Cursor and then send the Qt event to the viewport, while Ticks and WheelBy
// call the surface's handlers directly. Messages are posted, so a test runs processEvents before
// it looks at Window->Received. Deliver also empties that list, and is called first where a code
// has to come from the step under test.
class PaintFormMouseTest : public PaintFormTest {
protected:
    // The base set-up has to come first, because it creates Window and Surface. The surface then
    // takes over the layout through the unique_ptr.
    void SetUp() override {
        PaintFormTest::SetUp();
        Surface->AssignGraphicInstance(RectangleLayout(), QString());
        Surface->ZoomToPage();
        // With snapping off, the pixel distances given in the tests are not pulled to other
        // positions.
        Doc().UISnap = false;
        // the long press compares the cursor with the press; offscreen the test says where the cursor is
        Surface->CursorClientPos = [this] { return Cursor; };
        // Drops what the set-up posted, so that a test starts with an empty record.
        Deliver();
    }
    TQClass_Graphic& Doc() const { return *Surface->Graphic(); }
    // Element 0 is the filled rectangle (500, 500)-(1500, 1500), so the page point (1000, 1000) is
    // its middle.
    TQClass_GraphicElementar* Rectangle() const { return Doc().GraphicObjects()->ElementAt(0); }
    // The client pixel of a page point.
    QPoint Pixel(int AX, int AY) const {
        // The mapping is taken anew at each call because it depends on the current zoom and scroll
        // position; a pixel kept from before a zoom no longer belongs to the same page point.
        const auto world = Surface->CreateScreenWorld();
        return QPoint(world->ConWX(AX), world->ConWY(AY));
    }
    QWidget* Port() const { return Surface->viewport(); }
    void Press(const QPoint& P, Qt::MouseButton B = Qt::LeftButton) {
        // Set before the event is sent, so that a handler asking CursorClientPos during the press
        // already gets the new position.
        Cursor = P;
        QTest::mousePress(Port(), B, Qt::NoModifier, P);
    }
    void Move(const QPoint& P) {
        Cursor = P;
        QTest::mouseMove(Port(), P);
    }
    void Release(const QPoint& P, Qt::MouseButton B = Qt::LeftButton) {
        Cursor = P;
        QTest::mouseRelease(Port(), B, Qt::NoModifier, P);
    }
    // Runs the tick handler N times in place of waiting for the timer, which lets a test name the
    // exact tick at which something happens.
    void Ticks(int N) {
        for (int i = 0; i < N; ++i) Surface->MouseTimerTick();
    }
    // A delta of 120 is one notch of the wheel. The handler takes a global position, hence the
    // mapping from the viewport point (400, 500).
    void WheelBy(int ADelta, Qt::KeyboardModifiers AMods = Qt::NoModifier) {
        Surface->WMMouseWheel(ADelta, AMods, Qt::NoButton, Port()->mapToGlobal(QPoint(400, 500)));
    }

    // The viewport position that CursorClientPos reports; it must follow the simulated mouse, or
    // the long press would compare with a stale point.
    QPoint Cursor;
};

TEST_F(PaintFormMouseTest, MovesWithinTheDragDelayAreReportedAtThePressPosition) {
    const TRect before = Rectangle()->ExtR;
    const QPoint start = Pixel(1000, 1000);
    Press(start);
    // The press itself starts the timer; without it no tick would come and the delay could not
    // elapse.
    ASSERT_TRUE(Surface->MouseTimer && Surface->MouseTimer->isActive());
    EXPECT_FALSE(Surface->DragDelayElapsed());
    Move(start + QPoint(3, 0));
    Move(start + QPoint(3, 3));
    Release(start + QPoint(3, 3));
    EXPECT_EQ(Rectangle()->ExtR, before) << "a 3-pixel wiggle before the first tick moves nothing";
    // The moves inside the delay leave the stored press position alone.
    EXPECT_EQ(Surface->MousePosDown, start);

    // after one tick the drag is real
    Press(start);
    // A single tick ends the delay, so the following moves count as a drag.
    Ticks(1);
    EXPECT_TRUE(Surface->DragDelayElapsed());
    Move(start + QPoint(20, 0));
    Release(start + QPoint(40, 0));
    // The check is on the direction alone, since how many page units 40 pixels make depends on the
    // zoom.
    EXPECT_GT(Rectangle()->ExtR.Left, before.Left);
}

TEST_F(PaintFormMouseTest, ALongPressWithoutMovingActsAsADoubleClick) {
    const QPoint at = Pixel(1000, 1000);
    Press(at);
    Ticks(10);
    EXPECT_TRUE(Surface->MouseLButtonDown) << "10 ticks are not yet a long press";
    Ticks(1);
    EXPECT_FALSE(Surface->MouseLButtonDown) << "the 11th tick runs the double click";
    EXPECT_FALSE(Surface->AfterDblCL);
    EXPECT_FALSE(Surface->MouseTimer->isActive());
    Release(at);

    // one pixel of movement before the 11th tick prevents it
    Press(at);
    // 3 and 8 ticks make 11 again, the number that ran the double click above; the one-pixel move
    // between them is the difference.
    Ticks(3);
    Move(at + QPoint(1, 0));
    Ticks(8);
    EXPECT_TRUE(Surface->MouseLButtonDown);
    Release(at + QPoint(1, 0));
    EXPECT_FALSE(Surface->MouseLButtonDown);
}

TEST_F(PaintFormMouseTest, TheWheelCollectsItsDeltaAndZoomsOncePerCtrlMessage) {
    // At zoom 4 the page is larger than the view, which leaves the scroll bars room to move both
    // ways.
    Surface->SetZoom(1000, 1500, 4.0, 0, 0);
    QScrollBar* v = Surface->verticalScrollBar();
    const int line = v->singleStep();
    const int start = v->value();
    WheelBy(60);
    EXPECT_EQ(v->value(), start) << "half a notch scrolls nothing";
    WheelBy(60);
    EXPECT_EQ(v->value(), start - line) << "the second half scrolls one line up";
    WheelBy(-120);
    EXPECT_EQ(v->value(), start);
    WheelBy(-120);
    EXPECT_EQ(v->value(), start + line) << "-120 scrolls one line down";

    // 240 is two notches, but the message counts as one step: 4.0 * 1.2 = 4.8, not 5.76.
    WheelBy(240, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 4.8) << "one zoom step for two notches";
    // Read after the zoom, because zooming changes the scroll range and position as well.
    const int atZoom = v->value();
    WheelBy(120, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 4.8);
    EXPECT_EQ(v->value(), atZoom) << "Shift with the wheel does nothing";
}

TEST_F(PaintFormMouseTest, TheZoomInToolDoublesOnAClickAndZoomsToABox) {
    struct Case {
        const char* Name;
        double Start;
        QPoint Drag; // from the press to the release, pixels
        double Zoom; // 0: more than the start
    };
    // Doubling 64 would give 128, yet the click leaves it at 64. The drags of 30 x 10 and 2 x 1
    // pixels still double as a click does, while 100 x 100 counts as a box, whose exact zoom is
    // left open by the 0.
    const Case cases[] = {
        {"click at 40", 40.0, {0, 0}, 80.0},
        {"click at 64 does nothing", 64.0, {0, 0}, 64.0},
        {"a 30 x 10 drag is a click", 10.0, {30, 10}, 20.0},
        {"click at 1", 1.0, {2, 1}, 2.0},
        {"a box at 1", 1.0, {100, 100}, 0},
    };
    for (const Case& c : cases) {
        Surface->SetZoom(1000, 1500, c.Start, 0, 0);
        Surface->SetObjectType(TQL_OType::QLOT_ZoomIn);
        // Clears the record, so that code 2 below belongs to this case. It is expected even where
        // the zoom stays at 64.
        Deliver();
        const QPoint at(300, 400);
        Press(at);
        Release(at + c.Drag);
        if (c.Zoom > 0)
            EXPECT_DOUBLE_EQ(Surface->ZoomFactor, c.Zoom) << c.Name;
        else
            EXPECT_GT(Surface->ZoomFactor, c.Start) << c.Name;
        EXPECT_LE(Surface->ZoomFactor, 128.0) << c.Name;
        QCoreApplication::processEvents();
        EXPECT_TRUE(Window->Has(2)) << c.Name;
    }
    // a box over a tiny area zooms to at most 64
    Surface->SetZoom(1000, 1500, 40.0, 0, 0);
    // Filling a view about 800 pixels wide with this 30-pixel box would take a zoom of roughly 40
    // * 800 / 30, over 1000, so the limit decides.
    Press(QPoint(300, 400));
    Release(QPoint(330, 430));
    EXPECT_LE(Surface->ZoomFactor, 64.0);
}

TEST_F(PaintFormMouseTest, TheZoomOutToolHalvesAndPostsItsCodesAtEveryRelease) {
    Surface->SetObjectType(TQL_OType::QLOT_ZoomOut);
    Surface->SetZoom(1000, 1500, 8.0, 0, 0);
    Press(QPoint(300, 400));
    // The zoom is halved by the press already, before the button is released.
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 4.0);
    Release(QPoint(300, 400));
    Surface->SetZoom(1000, 1500, 1.0, 0, 0);
    // The codes checked below therefore come from the click at zoom 1, which cannot go lower and
    // still posts both.
    Deliver();
    Press(QPoint(300, 400));
    Release(QPoint(300, 400));
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 1.0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(2));
    EXPECT_TRUE(Window->Has(7));
}

TEST_F(PaintFormMouseTest, PanningMovesTheScrollPositionsAndRedrawsDeferredMapsOnce) {
    Surface->SetZoom(1000, 1500, 4.0, 0, 0);
    Surface->SetObjectType(TQL_OType::QLOT_PAN);
    const int h = Surface->horizontalScrollBar()->value();
    const int v = Surface->verticalScrollBar()->value();
    Press(QPoint(400, 500));
    EXPECT_TRUE(PanInProgress);
    DeferredMapRect = TRect{500, 500, 900, 900}; // a map picture that skipped its drawing
    Move(QPoint(380, 470));
    // The page follows the mouse: 20 pixels to the left and 30 up raise the scroll positions by 20
    // and 30.
    EXPECT_EQ(Surface->horizontalScrollBar()->value(), h + 20);
    EXPECT_EQ(Surface->verticalScrollBar()->value(), v + 30);
    Deliver();
    Release(QPoint(380, 470));
    EXPECT_FALSE(PanInProgress);
    EXPECT_TRUE(DeferredMapRect.IsEmpty());
    // The release hands the deferred rectangle to the document's update rectangle and empties
    // DeferredMapRect.
    EXPECT_EQ(Doc().Q4_UpdRectNew, (TRect{500, 500, 900, 900}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(7));

    // the middle button asks the window for the pan tool, in the pan tool for the pointer
    Surface->SetObjectType(TQL_OType::QLOT_Null);
    Deliver();
    Press(QPoint(400, 500), Qt::MiddleButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(31, 1));
    Release(QPoint(400, 500), Qt::MiddleButton);
    Surface->SetObjectType(TQL_OType::QLOT_PAN);
    Deliver();
    Press(QPoint(400, 500), Qt::MiddleButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(31, 0));
}

TEST_F(PaintFormMouseTest, TheMiddleButtonPansOnlyWhileTheSectionToolGoesOn) {
    Surface->SetZoom(1000, 1500, 4.0, 0, 0);
    QScrollBar* h = Surface->horizontalScrollBar();
    for (const TQL_OType tool : {TQL_OType::QLOT_Null, TQL_OType::QLOT_SectionTool}) {
        const bool sectionTool = tool == TQL_OType::QLOT_SectionTool;
        Surface->SetObjectType(tool);
        const int before = h->value();
        // the middle press asks for the pan tool (code 31), which the window then chooses; the button stays down
        Press(QPoint(400, 500), Qt::MiddleButton);
        // The recorder merely notes code 31, so the test makes the tool change that the window
        // would make in answer to it.
        Surface->SetObjectType(TQL_OType::QLOT_PAN);
        // Choosing the pan tool does not end a section tool that was started; this state decides
        // whether the middle button pans.
        ASSERT_EQ(Doc().SectionToolStarted(), sectionTool);
        Move(QPoint(370, 500));
        EXPECT_EQ(h->value(), sectionTool ? before + 30 : before) << "from the section tool: " << sectionTool;
        Release(QPoint(370, 500), Qt::MiddleButton);
        Deliver();
    }
}

TEST_F(PaintFormMouseTest, AutomaticScrollingStartsTenPixelsBeforeTheViewportsEdge) {
    Surface->SetZoom(1000, 1500, 4.0, 0, 0);
    Surface->SetObjectType(TQL_OType::QLOT_DrawRectangle);
    QScrollBar* h = Surface->horizontalScrollBar();
    QScrollBar* v = Surface->verticalScrollBar();
    const int width = Port()->width();
    const int height = Port()->height();
    Press(QPoint(400, 500));
    struct Case {
        const char* Name;
        QPoint At;
        int Right;
        int Down;
    };
    // The distance of exactly 10 pixels still scrolls nothing; at 5 pixels one move scrolls by 16,
    // and along the one axis whose edge is near.
    const Case cases[] = {
        {"12 pixels before the right edge", QPoint(width - 12, 500), 0, 0},
        {"10 pixels before the right edge", QPoint(width - 10, 500), 0, 0},
        {"5 pixels before the right edge", QPoint(width - 5, 500), 16, 0},
        {"12 pixels above the bottom", QPoint(400, height - 12), 0, 0},
        {"5 pixels above the bottom", QPoint(400, height - 5), 0, 16},
    };
    for (const Case& c : cases) {
        const int x = h->value();
        const int y = v->value();
        Move(c.At);
        EXPECT_EQ(h->value() - x, c.Right) << c.Name;
        EXPECT_EQ(v->value() - y, c.Down) << c.Name;
        // Leaves the edge zone again, so that the next case enters it from the middle.
        Move(QPoint(400, 500));
    }
    Release(QPoint(400, 500));
}

TEST_F(PaintFormMouseTest, ThePolylinesPointLimitEndsItWithoutADoubleClick) {
    Surface->SetObjectType(TQL_OType::QLOT_DrawPolyLine);
    Doc().UI_UnselectAll();
    int i = 0;
    // distinct pixels in rows; each click places one point
    for (; i < TQClass_DrawPolyLine::MaxKnoten + 10 && Surface->QLObjType == TQL_OType::QLOT_DrawPolyLine; ++i) {
        // Click 699 lands at (719, 20) and click 700 starts the next row at (20, 22). The 10 spare
        // clicks in the loop's bound end it even if the tool never changes.
        const QPoint at(20 + (i % 700), 20 + 2 * (i / 700));
        Press(at);
        Release(at);
    }
    EXPECT_EQ(Surface->QLObjType, TQL_OType::QLOT_Null) << "after " << i << " clicks";
    ASSERT_GE(Doc().GraphicObjects()->Count(), 2);
    // The new polyline stands last, behind the layout's rectangle.
    TQClass_GraphicElementar* polyline = Doc().GraphicObjects()->ElementAt(Doc().GraphicObjects()->Count() - 1);
    EXPECT_EQ(polyline->KnotenCount(), TQClass_DrawPolyLine::MaxKnoten);
    EXPECT_FALSE(Doc().Q4_PolyStarted);
}

TEST_F(PaintFormMouseTest, ToolsShowTheirCursorsAndPolygonEditingEndsWithAnUndoStep) {
    // The cursors have to be loaded before a tool is chosen and before ProgramCursor is compared
    // with it.
    LoadCursorResources();
    Surface->SetObjectType(TQL_OType::QLOT_DrawRectangle);
    const QCursor rectangle = Port()->cursor();
    EXPECT_EQ(rectangle.shape(), Qt::BitmapCursor);
    EXPECT_EQ(rectangle.pixmap().toImage(), ProgramCursor(3406).pixmap().toImage());
    Surface->SetObjectType(TQL_OType::QLOT_Null);
    EXPECT_EQ(Port()->cursor().shape(), Qt::ArrowCursor);

    // Undo steps are switched on before polygon editing begins, so that leaving the tool can
    // record one.
    Surface->EnableBackSteps();
    Surface->SetObjectType(TQL_OType::QLOT_PolyEdit);
    EXPECT_TRUE(Surface->InPolyEdit());
    Surface->SetObjectType(TQL_OType::QLOT_Null);
    EXPECT_EQ(Doc().GetBackStepCount(), 2);
    EXPECT_TRUE(Doc().GetBackStepMenuName().contains(GetText(1526)));
}

} // namespace
} // namespace quarvo::test
