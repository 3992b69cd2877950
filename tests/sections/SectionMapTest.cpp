// The plan view of a section that the section tools show: its world range, the pixel rules with the hemisphere, the
// zoom and the wheel, and the painting of objects and line checked by pixels.
#include "support/QuarvoTest.h"

#include "document/TQClass_Graphic.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks a section's plan view, first by its numbers and then by the pixels it paints. Objects and
// line points are added, CalcMap derives the world range from them, and CalcMapObjectsCoords or
// the drawing calls turn that range into pixel fields such as MapPapX and PapX. Those fields are
// read only after such a call, and their values hold for the scale and hemisphere then in force.
// The painting tests compare exact colours in a QImage, adding the drawing offset to the map
// pixels themselves.
class SectionMapTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        // dynamic_cast gives null if the master section has another type. A fatal failure in SetUp
        // also keeps the test body from running, so the tests use Section without a check.
        ASSERT_NE(Section, nullptr);
    }
    // The location is the count read after the add, so objects made one after another get
    // different locations under the same project. The pair of both is what ties a line point to
    // its object later on.
    TQClass_SectionObject* Object(double X, double Y, const QString& AName = QString()) {
        TQClass_SectionObject* object = Section->GetSectionObjects()->AddObject();
        object->SetProjectID(QStringLiteral("PRJ001"));
        object->SetLocationID(qint16(Section->GetSectionObjects()->Count()));
        object->SetLongName(AName);
        object->SetXCalcCoord(X);
        object->SetYCalcCoord(Y);
        return object;
    }
    // Whether the colour occurs within ARadius pixels of the point.
    static bool ColourNear(const QImage& AImage, QPoint AAt, QColor AColour, int ARadius = 3) {
        // The default radius of 3 searches a square of 7 by 7 pixels. The match is exact, so a
        // blended edge pixel does not count. The bounds test comes before the pixel is read,
        // because points near the border reach outside the image.
        for (int y = AAt.y() - ARadius; y <= AAt.y() + ARadius; ++y)
            for (int x = AAt.x() - ARadius; x <= AAt.x() + ARadius; ++x)
                if (AImage.rect().contains(x, y) && AImage.pixelColor(x, y) == AColour) return true;
        return false;
    }

    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
};

TEST_F(SectionMapTest, RangeOfObjectsAndLineWithMargin) {
    // 7 is a marker: it survives only if CalcMap leaves the range alone when there is no object.
    Section->MinSectionXCoord = 7;
    Section->CalcMap();
    EXPECT_EQ(Section->MinSectionXCoord, 7) << "without objects the range stays";

    Object(1000, 2000);
    Section->CalcMap();
    // a single object: 100 around it, then a tenth of the width on every side
    EXPECT_DOUBLE_EQ(Section->MinSectionXCoord, 940);
    // The range is first 950..1050, a width of 100. A tenth of that, 10, is added on both sides,
    // which gives 940..1060.
    EXPECT_DOUBLE_EQ(Section->MaxSectionXCoord, 1060);
    EXPECT_DOUBLE_EQ(Section->MinSectionYCoord, 1940);
    EXPECT_DOUBLE_EQ(Section->MaxSectionYCoord, 2060);
    // The extent is taken before the margin is added, hence 100 and not 120.
    EXPECT_DOUBLE_EQ(Section->FMaxExtend, 100);

    // a line point far east widens X, and the margin of X is used for Y
    Section->GetSectionPoints()->AddPoint(1250, 2000, 0, 0, QString(), -1);
    Section->CalcMap();
    // X now covers 950..1250, a width of 300, so the margin is 30. Y is only 100 high and would
    // get 10 by its own size, but it takes the 30 as well.
    EXPECT_DOUBLE_EQ(Section->MinSectionXCoord, 950 - 30);
    EXPECT_DOUBLE_EQ(Section->MaxSectionXCoord, 1250 + 30);
    EXPECT_DOUBLE_EQ(Section->MinSectionYCoord, 1950 - 30);
    EXPECT_DOUBLE_EQ(Section->MaxSectionYCoord, 2050 + 30);
    EXPECT_DOUBLE_EQ(Section->FMaxExtend, 100) << "the extent of the objects alone";
}

TEST_F(SectionMapTest, PixelsFollowTheHemisphere) {
    TQClass_SectionObject* north = Object(20, 80);
    TQClass_SectionObject* south = Object(40, 20);
    south->SetPositionType(TSectionPositionType::spt_projection);
    south->SetXIntersectCoord(40);
    south->SetYIntersectCoord(50);
    TQClass_SectionPoints* points = Section->GetSectionPoints();
    points->AddPoint(0, 50, 0, 0, QString(), -1);
    // One coordinate that is not a number is enough: both pixels become SectionMapNoPixel,
    // although Y is a valid 50.
    points->AddPoint(std::numeric_limits<double>::quiet_NaN(), 50, 0, 0, QString(), -1);

    struct Case {
        bool Southern;
        int NorthY, SouthY, FootY, PointY;
    };
    // Northern pixels count down from the top, (100 - 80) / 2 = 10, and southern ones up from the
    // minimum, 80 / 2 = 40. The foot and the line point lie at Y 50, the middle of the range, and
    // get 25 either way. The second pass reuses the same objects, so pixels left over from the
    // first would show.
    for (const Case& c : {Case{false, 10, 40, 25, 25}, Case{true, 40, 10, 25, 25}}) {
        Section->GetSectionParams()->SetSouthernHemisphere(c.Southern);
        // the range 0..100 in both directions at 2 world units a pixel
        Section->CalcMapObjectsCoords(0, 0, 100, 100, 2);
        EXPECT_EQ(north->MapPapX, 10);
        EXPECT_EQ(north->MapPapY, c.NorthY) << "southern " << c.Southern;
        EXPECT_EQ(south->MapPapY, c.SouthY) << "southern " << c.Southern;
        EXPECT_EQ(south->MapVIX, 20);
        EXPECT_EQ(south->MapVIY, c.FootY);
        EXPECT_EQ(points->Point(0)->PapX, 0);
        EXPECT_EQ(points->Point(0)->PapY, c.PointY);
        EXPECT_EQ(points->Point(1)->PapX, SectionMapNoPixel) << "a point that cannot be placed";
        EXPECT_EQ(points->Point(1)->PapY, SectionMapNoPixel);
    }
}

TEST_F(SectionMapTest, ZoomKeepsThePointAndItsLimits) {
    struct Case {
        TSectionMapToolType Tool;
        int Factor, NewFactor;
        int Position, Max;
        int NewPosition;
    };
    // The new position is point / old factor * new factor - point + old position, held within 0
    // and the maximum. The last two limits in numbers: 100 / 4 * 2 - 100 + 10 = -40 becomes 0, and
    // 100 / 2 * 4 - 100 + 31990 = 32090 becomes 32000.
    const Case cases[] = {
        {TSectionMapToolType::ZoomIn, 1, 2, 0, 32000, 100},       // 100 / 1 * 2 - 100 + 0
        {TSectionMapToolType::ZoomIn, 128, 128, 50, 32000, 50},   // no deeper than 128
        {TSectionMapToolType::ZoomOut, 1, 1, 50, 32000, 50},      // no wider than 1
        {TSectionMapToolType::ZoomOut, 4, 2, 300, 32000, 250},    // 100 / 4 * 2 - 100 + 300
        {TSectionMapToolType::DrawLine, 4, 2, 300, 32000, 250},   // any other tool zooms out
        {TSectionMapToolType::ZoomOut, 4, 2, 10, 32000, 0},       // not below 0
        {TSectionMapToolType::ZoomIn, 2, 4, 31990, 32000, 32000}, // not beyond the maximum
    };
    for (const Case& c : cases) {
        Section->MapScaleFactor = c.Factor;
        TMapScrollBar horizontal{c.Position, c.Max};
        TMapScrollBar vertical{0, c.Max};
        Section->MapZoom(c.Tool, QPoint(100, 0), horizontal, vertical);
        EXPECT_EQ(Section->MapScaleFactor, c.NewFactor) << c.Factor;
        EXPECT_EQ(horizontal.Position, c.NewPosition) << c.Factor << " " << c.Position;
        EXPECT_EQ(vertical.Position, 0);
    }

    TMapScrollBar horizontal{8, 32000};
    TMapScrollBar vertical{16, 32000};
    // The scroll position is added and the 20 pixel border taken off: 30 + 8 - 20 = 18 and 40 + 16
    // - 20 = 36.
    EXPECT_EQ(TQClass_Section::ClientMousePosToMap(QPoint(30, 40), horizontal, vertical), QPoint(18, 36));
    // The last case left the factor at 4.
    Section->MapScaleFactor = 1;
    const QRect box(100, 200, 300, 300);
    EXPECT_FALSE(Section->CheckMouseWheel(box, TSectionMapToolType::ZoomIn, QPoint(99, 250), horizontal, vertical));
    EXPECT_EQ(Section->MapScaleFactor, 1) << "a wheel outside the paint box changes nothing";
    EXPECT_TRUE(Section->CheckMouseWheel(box, TSectionMapToolType::ZoomIn, QPoint(130, 240), horizontal, vertical));
    EXPECT_EQ(Section->MapScaleFactor, 2);
    // client (30, 40), map (18, 36): 18 * 2 - 18 + 8 and 36 * 2 - 36 + 16
    EXPECT_EQ(horizontal.Position, 26);
    EXPECT_EQ(vertical.Position, 52);
}

TEST_F(SectionMapTest, LineViewPaintsEachKindInItsColour) {
    TQClass_SectionObject* first = Object(0, 0, QStringLiteral("A"));
    TQClass_SectionObject* last = Object(100, 0, QStringLiteral("B"));
    TQClass_SectionObject* beside = Object(50, 20, QStringLiteral("C"));
    TQClass_SectionObject* off = Object(50, -40);
    TQClass_SectionPoints* points = Section->GetSectionPoints();
    points->AddPoint(0, 0, 0, 0, first->ProjectID(), first->LocationID());
    points->AddPoint(30, -20, 0, 0, QString(), -1);
    points->AddPoint(100, 0, 0, 0, last->ProjectID(), last->LocationID());
    first->SetPositionType(TSectionPositionType::spt_direct);
    last->SetPositionType(TSectionPositionType::spt_direct);
    // The line must be complete before this call, which looks for the object's foot on it. The
    // test sets no position type for this object itself, so the purple checks below depend on the
    // result.
    ASSERT_TRUE(Section->CheckVerticalIntersection(*beside));
    Section->CalcMap();

    // A border of 20 pixels on each side leaves 360 by 260. 120 / 360 = 0.333 is more world units
    // a pixel than 80 / 260 = 0.308, and the larger value lets both directions fit.
    const QSize box(400, 300);
    QImage image(box, QImage::Format_RGB32);
    QPainter painter(&image);
    Section->ClearMap(painter, image.rect());
    Section->DrawMapFrame(painter, 20, 20, box);
    Section->DrawMapObjectsLine(painter, 20, 20, box);
    painter.end();
    // 120 by 80 world units (margin 12) into 360 by 260 pixels: the width decides
    EXPECT_DOUBLE_EQ(Section->MapScreenScale, 120.0 / 360);

    const auto at = [](int AX, int AY) { return QPoint(20 + AX, 20 + AY); };
    const QColor red(255, 0, 0), purple(128, 0, 128), green(0, 128, 0), blue(0, 0, 255), black(0, 0, 0);
    EXPECT_TRUE(ColourNear(image, at(first->MapPapX, first->MapPapY), red));
    EXPECT_TRUE(ColourNear(image, at(last->MapPapX, last->MapPapY), red));
    EXPECT_TRUE(ColourNear(image, at(beside->MapPapX, beside->MapPapY), purple));
    EXPECT_TRUE(ColourNear(image, at(off->MapPapX, off->MapPapY), black));
    EXPECT_FALSE(ColourNear(image, at(off->MapPapX, off->MapPapY), red));
    // the foot line runs from the projected object down to its foot
    const QPoint foot = at(beside->MapVIX, beside->MapVIY);
    // Halfway along, the point is clear of the object's own mark, and the radius of 1 absorbs the
    // rounding of the halved point.
    EXPECT_TRUE(ColourNear(image, (foot + at(beside->MapPapX, beside->MapPapY)) / 2, purple, 1));
    const QPoint free = at(points->Point(1)->PapX, points->Point(1)->PapY);
    EXPECT_EQ(image.pixelColor(free.x() - 3, free.y()), green) << "the square's left edge";
    EXPECT_EQ(image.pixelColor(free.x() + 2, free.y() - 3), green) << "6 pixels wide";
    // The square covers x - 3 to x + 2, so x + 3 is the first column outside it.
    EXPECT_NE(image.pixelColor(free.x() + 3, free.y() - 3), green);
    // the middle of the segment from the free point to the last one
    const QPoint end = at(last->MapPapX, last->MapPapY);
    EXPECT_TRUE(ColourNear(image, (free + end) / 2, blue, 1));
    // the frame of the range: its top-left corner at (20, 20)
    EXPECT_EQ(image.pixelColor(20, 20), black);
}

TEST_F(SectionMapTest, ObjectOnTheBorderIsNotDrawn) {
    TQClass_SectionObject* object = Object(500, 500);
    Section->CalcMap();
    const QSize box(200, 200);
    const auto paint = [&](int VX) {
        QImage image(box, QImage::Format_RGB32);
        QPainter painter(&image);
        Section->ClearMap(painter, image.rect());
        // Drawn at 5000, the frame falls outside the 200 pixel image and cannot disturb the colour
        // checks.
        Section->DrawMapFrame(painter, 5000, 5000, box);
        Section->DrawMapObjects(painter, VX, 20, box, [](int) { return true; });
        painter.end();
        return image;
    };
    // This pass only yields the object's pixel position; its image is dropped.
    paint(0);
    const int x = object->MapPapX;
    ASSERT_GT(x, 3);
    const QImage onBorder = paint(-x);
    // A shift of -x puts the object at column 0, and 4 more puts it at column 4, just inside the
    // border.
    const QImage inside = paint(-x + 4);
    const int y = 20 + object->MapPapY;
    EXPECT_FALSE(ColourNear(onBorder, QPoint(0, y), QColor(255, 0, 0))) << "pixel 0 lies outside";
    EXPECT_TRUE(ColourNear(inside, QPoint(4, y), QColor(255, 0, 0))) << "a selected object is red";
}

} // namespace
} // namespace quarvo::test
