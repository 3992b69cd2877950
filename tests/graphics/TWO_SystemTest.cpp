// The plain world-to-device mapping of the world coordinate system.
#include "graphics/TWO_System.h"

#include "graphics/TQuarvoDC.h"
#include "platform/Exceptions.h"
#include "support/ImagesMatch.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

namespace quarvo::test {
namespace {

class WorldSystemTest : public QuarvoTest {};

TEST_F(WorldSystemTest, ConvertsWithHalvesToEven) {
    // World x 0..10 onto device 100..120 (2 pixels a unit), world y 0..10 onto device 40..0.
    TWO_SystemEx world(0, 0, 10, 10, 100, 40, 120, 0);
    EXPECT_EQ(world.WorldXS, 0.5);
    EXPECT_EQ(world.WorldYS, -0.25);
    EXPECT_EQ(world.ConWX(0), 100);
    EXPECT_EQ(world.ConWX(10), 120);
    EXPECT_EQ(world.ConWX(0.25), 100);
    EXPECT_EQ(world.ConWX(0.75), 102);
    EXPECT_EQ(world.ConWX(-0.25), 100);
    EXPECT_EQ(world.ConWY(10), 0);
    EXPECT_EQ(world.ConWY(0.625), 38);
    EXPECT_EQ(world.ConWY(0.875), 36);
}

TEST_F(WorldSystemTest, EmptyRangesAreWidened) {
    TWO_SystemEx world(5, 5, 5, 5, 10, 10, 10, 10);
    EXPECT_EQ(world.WorldX2, 6);
    EXPECT_EQ(world.WorldY2, 4);
    EXPECT_EQ(world.WorldVX2, 11);
    EXPECT_EQ(world.WorldVY2, 9);
    EXPECT_EQ(world.ConWX(6), 11);
    EXPECT_EQ(world.ConWY(4), 9);
}


TEST_F(WorldSystemTest, FittingPlacesTheViewPortByFitType) {
    // A 200 by 100 world into a 100 by 100 view port: X limits, the device height shrinks to 50.
    struct Case {
        FitType Fit;
        int VY1;
        int VY2;
    };
    for (const Case c : {Case{FitType::Center, 75, 25}, Case{FitType::LeftLower, 50, 0},
                         Case{FitType::RightUpper, 100, 50}, Case{FitType::UnFit, 100, 0}}) {
        const TWO_System world(0, 100, 200, 0, 0, 100, 100, 0, true, c.Fit);
        EXPECT_EQ(world.WorldVY1, c.VY1) << int(c.Fit);
        EXPECT_EQ(world.WorldVY2, c.VY2) << int(c.Fit);
        EXPECT_EQ(world.WorldVX1, 0);
        EXPECT_EQ(world.WorldVX2, 100);
        EXPECT_EQ(world.WorldXS, 2);
        EXPECT_EQ(world.WorldYS, 2);
    }
    // Y limits: the device width shrinks, centred.
    const TWO_System tall(0, 200, 100, 0, 0, 100, 100, 0, true, FitType::Center);
    EXPECT_EQ(tall.WorldVX1, 25);
    EXPECT_EQ(tall.WorldVX2, 75);
    EXPECT_EQ(tall.WorldXS, 2);
}

TEST_F(WorldSystemTest, PageIsTheIdentity) {
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    for (int v : {-5000, -1, 0, 1, 7, 1049, 2100, 2969, 2970, 100000}) {
        EXPECT_EQ(page.ConWX(v), v);
        EXPECT_EQ(page.ConWY(v), v);
        EXPECT_EQ(page.ConXW(v), v);
        EXPECT_EQ(page.ConYW(v), v);
    }
    EXPECT_EQ(page.ViewPortRectangle(), (TRect{0, 0, 2100, 2970}));
}

TEST_F(WorldSystemTest, DeviceValuesClampToTheIntegerRangeAndNaNRaises) {
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    EXPECT_EQ(page.ConWX(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(page.ConWX(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(page.ConWY(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(page.ConWS(1e12), 2147483647);
    EXPECT_EQ(page.ConWS(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(page.ConWS(12.5), 12);
    // the origin added to a value just inside the range still stays inside it
    const TWO_SystemEx shifted(0, 0, 1, 1, 1000, 1000, 1001, 1001);
    EXPECT_EQ(shifted.ConWX(2147483000.0), std::numeric_limits<int>::max());
    EXPECT_THROW(page.ConWX(std::nan("")), EInvalidOp);
    EXPECT_THROW(page.ConWS(std::nan("")), EInvalidOp);
}

TEST_F(WorldSystemTest, CalulateWorldPixEndsOnEitherSignOfTheScale) {
    // two world units a pixel, Y running upwards on the device
    const TWO_SystemEx world(0, 0, 200, 200, 0, 100, 100, 0);
    EXPECT_EQ(world.CalulateWorldPix(50, 0, 0), 50);
    EXPECT_EQ(world.CalulateWorldPix(50, 3, 0), 55);  // ConWX(55) = Rnd(27.5) = 28
    EXPECT_EQ(world.ConWX(world.CalulateWorldPix(50, -3, 0)), world.ConWX(50) - 3);
    // the negative Y scale: the device position must still move by the difference
    const int up = world.CalulateWorldPix(50, -3, 1);
    EXPECT_EQ(world.ConWY(up), world.ConWY(50) - 3);
    const int down = world.CalulateWorldPix(50, 4, 1);
    EXPECT_EQ(world.ConWY(down), world.ConWY(50) + 4);
    TRect r{10, 10, 20, 20};
    TWO_System::CreatePage(100, 100).InflateRect(r, -2, -2, 2, 2);
    EXPECT_EQ(r, (TRect{8, 8, 22, 22}));
}

TEST_F(WorldSystemTest, FreeHelpers) {
    int divisor = 1;
    CalcRectRegionDivisor(TRect{-70000, 10, 31999, 64000}, divisor);
    EXPECT_EQ(divisor, 3);

    EXPECT_EQ(CalcRoundedScale(1234.5678, 1000), 12300);
    // one pixel: only the neighbour with one pixel more decides the precision
    EXPECT_EQ(CalcRoundedScale(1.2345, 1), 10000);
    // no width gives no scale; a width below zero is no width, not a division by zero
    for (const int pixels : {0, -1, -5}) EXPECT_EQ(CalcRoundedScale(1234.5678, pixels), 0) << pixels;

    double x1, x2, y1, y2;
    EXPECT_TRUE(FitWorldRectToAspect(0, 100, 0, 50, 100, 100, x1, x2, y1, y2));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 100);
    EXPECT_EQ(y1, -25);
    EXPECT_EQ(y2, 75);
    EXPECT_FALSE(FitWorldRectToAspect(0, 0, 0, 50, 100, 100, x1, x2, y1, y2));
    EXPECT_FALSE(FitWorldRectToAspect(0, 100, 0, 50, 0, 100, x1, x2, y1, y2));
    EXPECT_EQ(x2, 100);

    TRect frame{0, 0, 100, 100};
    CalcPageWorldViewRect(50, 200, frame);
    // 25 pixels high, placed with the truncating half of 75
    EXPECT_EQ(frame, (TRect{0, 38, 100, 63}));
}

// The device calls a drawing records on the recording device.
QStringList Record(const std::function<void(TQuarvoDC&)>& Draw) {
    TRecordingPaintDevice device;
    {
        QPainter painter(&device);
        painter.setPen(QPen(Qt::black, 0));
        TQuarvoDC dc(&painter);
        Draw(dc);
    }
    return device.Lines();
}

TEST_F(WorldSystemTest, ShapesDrawAtTheirDeviceCoordinates) {
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    const QString pen = QStringLiteral(" pen=1:0:#000000");
    const QString brush = QStringLiteral(" brush=none");
    // boxes: x1, y1 to x2, y2 inclusive
    EXPECT_EQ(Record([&](TQuarvoDC& dc) { page.Rectangle(dc, 10, 10, 20, 20); }),
              QStringList{"rect 10,10 10x10" + pen + brush});
    EXPECT_EQ(Record([&](TQuarvoDC& dc) { page.Ellipse(dc, 10, 20, 30, 25); }),
              QStringList{"ellipse 10,20 20x5" + pen + brush});
    // a radius of 0 pixels: a 2 by 2 pixel box around the centre
    EXPECT_EQ(Record([&](TQuarvoDC& dc) { page.Circle(dc, 50, 50, 0.2); }),
              QStringList{"ellipse 49,49 1x1" + pen + brush});
    EXPECT_EQ(Record([&](TQuarvoDC& dc) { page.Circle(dc, 50, 50, 5); }),
              QStringList{"ellipse 45,45 10x10" + pen + brush});
    // selection handles of half width 3 at two corners
    EXPECT_EQ(Record([&](TQuarvoDC& dc) {
                  page.DrawSelectionPoints(dc, TRect{10, 10, 40, 30}, 3,
                                           {TSelectionRectangleCorner::src_TopRight,
                                            TSelectionRectangleCorner::src_BottomLeft});
              }),
              (QStringList{"rect 37,7 6x6" + pen + brush, "rect 7,27 6x6" + pen + brush}));
}

TEST_F(WorldSystemTest, TrianglesOpenByOrient) {
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    struct Case {
        int Orient;
        QString Points;
    };
    // apex (100, 100), half base 10, height 30
    for (const Case& c : {Case{1, "100,100 110,70 90,70"}, Case{2, "100,100 70,90 70,110"},
                          Case{3, "100,100 110,130 90,130"}, Case{4, "100,100 130,90 130,110"},
                          Case{0, "100,100 130,90 130,110"}}) {
        const QStringList filled = Record([&](TQuarvoDC& dc) { page.Dreieck(dc, 100, 100, 10, 30, c.Orient, true); });
        ASSERT_EQ(filled.size(), 1);
        EXPECT_TRUE(filled[0].startsWith("polygon oddeven " + c.Points + " pen=")) << filled[0].toStdString();
        const QStringList open = Record([&](TQuarvoDC& dc) { page.Dreieck(dc, 100, 100, 10, 30, c.Orient, false); });
        ASSERT_EQ(open.size(), 1);
        EXPECT_TRUE(open[0].startsWith("polyline " + c.Points + " 100,100 pen=")) << open[0].toStdString();
    }
}

TEST_F(WorldSystemTest, CornerMarksStopShortOfTheirEnds) {
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    const QStringList lines = Record([&](TQuarvoDC& dc) { page.RectangleEdges(dc, 10, 10, 50, 40, 4); });
    // eight strokes; each line stops one pixel before its end point
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("line 10,14 10,11 ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("line 10,10 14,10 ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].startsWith("line 50,10 50,14 ")) << lines[3].toStdString();
    EXPECT_TRUE(lines[5].startsWith("line 50,40 46,40 ")) << lines[5].toStdString();
    EXPECT_TRUE(lines[7].startsWith("line 10,40 10,36 ")) << lines[7].toStdString();
}

TEST_F(WorldSystemTest, RectangleCoversItsRightAndBottomPixels) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        TQuarvoDC dc(&painter);
        TWO_System::CreatePage(100, 100).Rectangle(dc, 10, 10, 20, 20);
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(21, 21), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(21, 15), qRgb(255, 255, 255));
}

TEST_F(WorldSystemTest, PageFrameWithShadow) {
    QImage image(220, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        TQuarvoDC dc(&painter);
        TWO_SystemEx(0, 200, 200, 0, 5, 205, 205, 5).DrawWorldPage(dc);
    }
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // the frame's corners, the two shadow strokes on the right and the two at the bottom
    EXPECT_EQ(image.pixel(5, 5), black);
    EXPECT_EQ(image.pixel(205, 5), black);
    EXPECT_EQ(image.pixel(5, 205), black);
    EXPECT_EQ(image.pixel(206, 100), black);
    EXPECT_EQ(image.pixel(100, 206), black);
    EXPECT_EQ(image.pixel(206, 206), black);
    EXPECT_EQ(image.pixel(207, 100), white);
    EXPECT_EQ(image.pixel(100, 207), white);
    EXPECT_EQ(image.pixel(6, 206), white);
    EXPECT_EQ(image.pixel(100, 100), white);
    EXPECT_TRUE(ImagesMatch(image, QStringLiteral("world-page.png"), 0, 0.0));
    // one pixel off: a mismatch without tolerance, a match within one of 48,400 pixels
    if (qEnvironmentVariableIntValue("QUARVO_UPDATE_REFERENCE_IMAGES") != 1) {
        image.setPixel(0, 0, black);
        EXPECT_FALSE(ImagesMatch(image, QStringLiteral("world-page.png"), 0, 0.0));
        EXPECT_TRUE(ImagesMatch(image, QStringLiteral("world-page.png"), 0, 0.01));
    }
}

} // namespace
} // namespace quarvo::test
