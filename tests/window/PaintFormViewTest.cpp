// The view of the drawing surface: the wheel zoom about the mouse and its limits, zooming to elements, the scroll
// ranges at every zoom, the view history, the visible world rectangle and the notifications of view changes.
#include "window/PaintFormFixture.h"

#include "config/QuarvoIniFiles.h"
#include "config/TQClass_ProjectParams.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_SObjectFrame.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"

#include <QScrollBar>

#include <cmath>

namespace quarvo::test {
namespace {

// Each test sets a view on the surface of PaintFormTest, using the document it starts with, and
// compares the zoom, the scroll ranges or the visible area with values worked out through the
// mapping from CreateScreenWorld. A mapping describes the view it was taken from, so a new one is
// fetched after a zoom or a resize. The limits 1 and 64 recur throughout, and the page measures
// 2100 by 2970 units. Where a message matters, Deliver empties the record first and processEvents
// brings the new one in.
TEST_F(PaintFormTest, WheelZoomKeepsTheWorldPointUnderTheMouseWithinItsLimits) {
    struct Case {
        const char* Name;
        double Start;
        TMouseWheelDirection Direction;
        double Zoom;
        QPoint Mouse; // client pixel
    };
    using enum TMouseWheelDirection;
    // A step up multiplies by 1.2 and a step down by 0.8: 10 becomes 12 and 40 becomes 32. From 60
    // the step would reach 72 and is cut to 64.
    const Case cases[] = {
        {"in from the page", 1.0, wheel_up, 1.2, {300, 400}},
        {"in near the upper left of the page", 1.0, wheel_up, 1.2, {150, 200}},
        {"in at 10", 10.0, wheel_up, 12.0, {500, 300}},
        {"out at 40", 40.0, wheel_down, 32.0, {200, 700}},
        {"in at 64 stays 64", 64.0, wheel_up, 64.0, {410, 520}},
        {"out at 1 stays 1", 1.0, wheel_down, 1.0, {300, 400}},
        {"in just below 64 stops at 64", 60.0, wheel_up, 64.0, {350, 450}},
    };
    for (const Case& c : cases) {
        Surface->SetZoom(1000, 1200, c.Start, 0, 0);
        const auto before = Surface->CreateScreenWorld();
        // The world point under the mouse is kept as a double, since rounding it here would use up
        // part of the one-pixel tolerance below.
        const double wx = before->ConXW(c.Mouse.x());
        const double wy = before->ConYW(c.Mouse.y());
        Surface->MouseWheelZoom(Surface->viewport()->mapToGlobal(c.Mouse), c.Direction);
        EXPECT_DOUBLE_EQ(Surface->ZoomFactor, c.Zoom) << c.Name;
        const auto after = Surface->CreateScreenWorld();
        // the same world point, mapped without rounding
        const double x = after->WorldVX1 + (wx - after->WorldX1) / after->WorldXS;
        // Dividing by WorldYS turns the world distance from the origin into pixels, and WorldVY1
        // adds the pixel at which that origin lies.
        const double y = after->WorldVY1 + (wy - after->WorldY1) / after->WorldYS;
        EXPECT_LT(std::abs(x - c.Mouse.x()), 1.0) << c.Name;
        EXPECT_LT(std::abs(y - c.Mouse.y()), 1.0) << c.Name;
    }
    // This relies on the last case of the table, which leaves the surface at 64; a case added
    // after it must also end there.
    EXPECT_FALSE(Surface->CanZoomIn());
    Surface->ZoomToPage();
    EXPECT_TRUE(Surface->CanZoomIn());
    // The page view is zoom 1, the lower limit, so there is no way further out.
    EXPECT_FALSE(Surface->CanZoomOut());
}

TEST_F(PaintFormTest, ZoomingToAnElementStaysWithinOneToSixtyFour) {
    auto* tiny = Surface->Graphic()->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    // One unit square would need a far larger zoom to fill the view, so the upper limit of 64
    // applies.
    tiny->SetElementPosition(700, 900, 1, 1);
    Surface->ZoomToElement(tiny);
    EXPECT_EQ(Surface->ZoomFactor, 64.0);
    EXPECT_EQ(Surface->ZoomX, 700);
    EXPECT_EQ(Surface->ZoomY, 900);

    auto* huge = Surface->Graphic()->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    // At 5000 by 6000 the element is larger than the page and would need a zoom below 1; the lower
    // limit holds it at 1.
    huge->SetElementPosition(-1000, -1000, 5000, 6000);
    Surface->ZoomToElement(huge);
    EXPECT_EQ(Surface->ZoomFactor, 1.0);

    // a rectangle of a quarter of the page width: the client width less 8 pixels holds it with its margin of 20 %
    auto* quarter = Surface->Graphic()->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    // 525 is 2100 / 4. The height of 100 is small enough that the width decides the zoom.
    quarter->SetElementPosition(0, 0, 525, 100);
    Surface->ZoomToElement(quarter);
    const auto zoomOne = Surface->CreateZoomWorld(1.0);
    // 630 is 525 * 1.2, the width with its margin. Its pixel length at zoom 1, divided into the
    // usable client width, gives the factor at which it just fits.
    EXPECT_NEAR(Surface->ZoomFactor, double(Surface->viewport()->width() - 8) / zoomOne->ConWS(630), 1e-9);
    // and it lies in the view
    TRect visible;
    Surface->GetVisRectWorld(visible);
    EXPECT_LE(visible.Left, 0);
    EXPECT_GE(visible.Right, 525);
}

TEST_F(PaintFormTest, ScrollRangesHoldThePageWithAMarginAtEveryZoom) {
    for (double zoom : {1.0, 2.5, 8.0, 64.0}) {
        Surface->SetZoom(1050, 1485, zoom, 0, 0);
        const int p = Surface->PageXPix;
        // The larger of two widths counts: the page plus 30 %, or the client area plus 30 pixels.
        // With a client width of 800, a page of 500 pixels gives max(650, 830) = 830, and one of
        // 1000 pixels gives max(1300, 830) = 1300.
        EXPECT_EQ(Surface->HorizontalScrollRange(), std::max(p + MulDiv(p, 30, 100), Surface->InnerClientWidth() + 30))
            << zoom;
        EXPECT_EQ(Surface->verticalScrollBar()->singleStep(), 8);
        // the view centre is the zoom point
        const auto world = Surface->CreateScreenWorld();
        // The tolerance allows for scroll positions being whole pixels, which keeps the centre
        // from being met exactly.
        EXPECT_NEAR(world->ConXW(Surface->InnerClientWidth() / 2), 1050, 1 / world->WorldXS + 1) << zoom;
    }
    // a resize keeps the view centre in the middle
    Surface->SetZoom(600, 700, 4.0, 0, 0);
    // The window and the surface are both resized, as the fixture places the surface by
    // setGeometry and not through a layout.
    Window->resize(500, 600);
    Surface->setGeometry(0, 0, 500, 600);
    const auto world = Surface->CreateScreenWorld();
    EXPECT_NEAR(world->ConXW(Surface->InnerClientWidth() / 2), 600, 2);
    EXPECT_NEAR(world->ConYW(Surface->InnerClientHeight() / 2), 700, 2);
}

TEST_F(PaintFormTest, TheViewHistoryStepsBackAndForthWithoutNewEntries) {
    TQClass_GraphicPage* page = Surface->Graphic()->GraphicPage();
    Surface->ZoomToPage();
    Surface->ZoomToPoint(500, 600, 4.0, 0, 0);
    Surface->ZoomToPoint(1500, 2000, 16.0, 0, 0);
    // Counted before any stepping, to show later that going back and forth adds no entry.
    const int views = page->PageViews()->Count();
    EXPECT_TRUE(Surface->CanDoViewPrev());
    EXPECT_FALSE(Surface->CanDoViewNext());

    Surface->ViewPrev();
    EXPECT_EQ(Surface->ZoomFactor, 4.0);
    // The position comes back to within 3 units, whereas the zoom factor is restored exactly.
    EXPECT_NEAR(Surface->ZoomX, 500, 3);
    EXPECT_TRUE(Surface->CanDoViewNext());
    Surface->ViewNext();
    EXPECT_EQ(Surface->ZoomFactor, 16.0);
    EXPECT_EQ(page->PageViews()->Count(), views);
    // Drops the messages of the earlier steps, so that ViewChanged must come from the ViewPrev
    // that follows.
    Deliver();
    Surface->ViewPrev();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(paint_form_codes::ViewChanged, 0));
}

TEST_F(PaintFormTest, TheVisibleWorldAndScreenRectanglesCarryTheirMargins) {
    Surface->SetZoom(1050, 1485, 2.0, 0, 0);
    const auto world = Surface->CreateScreenWorld();
    TRect visible;
    Surface->GetVisRectWorld(visible);
    // The rectangle is widened by one unit on each side after rounding: a left edge at 123.4 gives
    // 122, and a right edge at 1976.6 gives 1978.
    EXPECT_EQ(visible.Left, int(DelphiRound(world->ConXW(0))) - 1);
    EXPECT_EQ(visible.Top, int(DelphiRound(world->ConYW(0))) - 1);
    EXPECT_EQ(visible.Right, int(DelphiRound(world->ConXW(Surface->viewport()->width()))) + 1);
    EXPECT_EQ(visible.Bottom, int(DelphiRound(world->ConYW(Surface->viewport()->height()))) + 1);

    TRect r(1000, 1100, 1200, 1300);
    Surface->WorldRectToScreen(r);
    // Four pixels are added at the left and top but five at the right and bottom, so the result is
    // not symmetrical about the mapped rectangle.
    EXPECT_EQ(r, TRect(world->ConWX(1000) - 4, world->ConWY(1100) - 4, world->ConWX(1200) + 5, world->ConWY(1300) + 5));
}

TEST_F(PaintFormTest, TheAutomationRequestZoomsToThePrintFrameAndJoinedObjectsAreTheDocuments) {
    TQClass_Graphic& doc = *Surface->Graphic();
    // Two horizontal lines at y 300 and 1800, named as the top and bottom of the print frame, are
    // in place before the request is made.
    for (const auto& [y, name] :
         {std::pair{300, "system print frame Top"}, std::pair{1800, "system print frame Bottom"}})
        doc.OBJECTS_AddLine(doc.GraphicObjects(), 0, y, 2000, 0, 1, nullptr)->GetBasic()->SetElementName(name);
    TExtMemIniFile other;
    other.SetStringsFromString(QStringLiteral("[Method]\nName=Something\n"));
    // A request with another method name selects no view, so the zoom remains 1.
    Surface->COM_OpenGraphicFile(other);
    EXPECT_EQ(Surface->ZoomFactor, 1.0) << "no element: the view stays";
    TExtMemIniFile params;
    params.SetStringsFromString(QStringLiteral("[Method]\nName=ZoomCrossSection\nX1=900\nX2=1000\n"));
    Surface->COM_OpenGraphicFile(params);
    TQClass_GraphicElementar* printFrame = doc.Q4_SelectedElement;
    ASSERT_NE(printFrame, nullptr);
    // the view shows the print frame as zooming to it shows it
    Surface->ZoomToPage();
    // The page view is remembered to prove at the end that the request really left it.
    const double zoom = Surface->ZoomFactor;
    const int zoomX = Surface->ZoomX, zoomY = Surface->ZoomY;
    Surface->ZoomToElement(printFrame);
    const double expectedZoom = Surface->ZoomFactor;
    const int expectedX = Surface->ZoomX, expectedY = Surface->ZoomY;
    // Returns to the page view; otherwise the second request would start from the expected view
    // and the comparison would pass even if it did nothing.
    Surface->ZoomToPage();
    Surface->COM_OpenGraphicFile(params);
    EXPECT_EQ(Surface->ZoomFactor, expectedZoom);
    EXPECT_EQ(Surface->ZoomX, expectedX);
    EXPECT_EQ(Surface->ZoomY, expectedY);
    EXPECT_TRUE(Surface->ZoomFactor != zoom || Surface->ZoomX != zoomX || Surface->ZoomY != zoomY);
    TRect visible;
    Surface->GetVisRectWorld(visible);
    // The range X1 to X2 of the request, 900 to 1000, has to lie in the view.
    EXPECT_LE(visible.Left, 900);
    EXPECT_GE(visible.Right, 1000);

    auto* frame = doc.GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
    frame->FrameParams()->ProjectParams()->SetPrjID(QStringLiteral("PRJ001"));
    frame->FrameParams()->SetLocationID(12);
    // The location is stored as the number 12 but asked for as text; the project and the location
    // must both match.
    EXPECT_TRUE(Surface->HasJoinedLoc(QStringLiteral("PRJ001"), QStringLiteral("12")));
    EXPECT_FALSE(Surface->HasJoinedLoc(QStringLiteral("PRJ001"), QStringLiteral("13")));
    EXPECT_FALSE(Surface->HasJoinedLoc(QStringLiteral("PRJ001"), QStringLiteral("70000"))) << "no object number";
}

} // namespace
} // namespace quarvo::test
