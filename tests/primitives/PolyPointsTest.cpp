// Point lists: their points and names, smoothing, curve values, the linear solver, regions, insert positions,
// clipping to a rectangle and the ungenerate line text both ways.
#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "platform/StringList.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoUngenerate.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture that holds one empty point list per test, made after the base set-up has run. Tests fill
// it through Add, and Of turns a list into plain integer points so that whole results can be
// compared in one expectation, including their order and number.
class PolyPointsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Points = CreateRoot<TQClass_PolyPoints>();
    }
    void Add(std::initializer_list<TPoint> APoints) {
        // The second argument marks a discontinuity. It is false here, so a test that needs a
        // sharp corner adds its points itself.
        for (const TPoint& p : APoints) Points->AddSimplePoint(p, false);
    }
    static std::vector<TPoint> Of(const TQClass_PolyPoints& APoints) { return APoints.WorldPoints(); }

    std::unique_ptr<TQClass_PolyPoints> Points;
};

} // namespace

TEST_F(PolyPointsTest, PointsStoreTheirValuesAndNames) {
    // The numbers are looked up by class name in the registry. These checks pin them, so a
    // renumbered or unregistered class fails here.
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_PolyPoint")), 113);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_PolyPoints")), 114);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_UserPolyLine")), 403);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_PolyCurve")), 647);
    // A point carries two pairs: the integer position (10, 20) and the real coordinates (1.5,
    // -2.25). The display name is built from the real pair with six decimals. The last argument
    // marks the discontinuity that Unstetig reports after reloading.
    TQClass_PolyPoint* p = Points->AddPoint(10, 20, 1.5, -2.25, true);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->UseX());
    EXPECT_TRUE(p->UseY());
    EXPECT_EQ(p->UserClassName(), "Point (1.500000  -2.250000)");
    EXPECT_EQ(Points->UserClassName(), "Polygon points");
    Points->AddSimplePointFirst(1, 2, false);
    // The last point is already (10, 20), so nothing is added and nullptr comes back. Callers must
    // check the result before using it.
    EXPECT_EQ(Points->AddSimplePointCheckPrevDuplicate(10, 20), nullptr);
    Points->AddPointAt(1, 5, 5, 0, 0, false);
    EXPECT_EQ(Of(*Points), (std::vector<TPoint>{{1, 2}, {5, 5}, {10, 20}}));
    EXPECT_EQ(Points->HasPoint(5, 5), Points->PointAt(1));
    // The list has three points, so index 3 is one past the end and yields nullptr.
    EXPECT_EQ(Points->PointAt(3), nullptr);

    Points->SetAbsoluteCoords(true);
    EXPECT_TRUE(Points->HasAbsoluteCoords());
    EXPECT_EQ(Points->PointAt(2)->XAxis(), 1.5);
    // Writes the list to a stream and reads it into a new object, so the checks on the copy show
    // which values survive: positions, the discontinuity and the real coordinates. UseX was true
    // when the point was added but is false on the reloaded point of this absolute list.
    auto back = Reloaded(*Points);
    EXPECT_EQ(Of(*back), Of(*Points));
    EXPECT_TRUE(back->PointAt(2)->Unstetig());
    EXPECT_EQ(back->PointAt(2)->RY(), -2.25);
    EXPECT_FALSE(back->PointAt(2)->UseX());

    // Exchanges the coordinates and mirrors the new Y at 100: (1, 2) becomes X = 2 and Y = 2 · 100
    // - 1 = 199.
    Points->SwitchXY(100);
    EXPECT_EQ(Points->PointAt(0)->Point(), (TPoint{2, 199}));

    auto line = CreateRoot<TQClass_UserPolyLine>();
    EXPECT_EQ(line->UserClassName(), "Surfaces");
    EXPECT_EQ(line->Decimals(), 2);
    EXPECT_EQ(line->PolyCurve()->SplineQuality(), 10);
    ASSERT_NE(line->SignOutLine(), nullptr);
    EXPECT_EQ(line->SignOutLine()->GetImageIndex(), 35);
    line->SetAbsoluteCoords(true);
    // The point is added after its line was switched to absolute coordinates, and it takes its
    // editing frame from that setting, hence the Abs variant below.
    TQClass_PolyPoint* inside = line->PolyPoints()->AddSimplePoint(0, 0, false);
    EXPECT_EQ(inside->GetFrameClass(nullptr), TQFrame_PolyPointAbs::Class());
}

TEST_F(PolyPointsTest, ClosedSplineRunsFromTheFirstPointBackToIt) {
    Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    auto smoothed = CreateRoot<TQClass_PolyPoints>();
    // The quality is the number of steps per segment. Closing the ring makes four segments out of
    // four points, so 4 · 10 steps and the starting point give 41 points, and a knot falls on
    // every tenth index.
    ASSERT_TRUE(Points->Spline_NeedPoly(true, 10, *smoothed, TQuarvoPolyCurveType::tqpdt_spline));
    const std::vector<TPoint> result = Of(*smoothed);
    ASSERT_EQ(result.size(), 41u);
    EXPECT_EQ(result.front(), (TPoint{0, 0}));
    EXPECT_EQ(result.back(), (TPoint{0, 0}));
    EXPECT_EQ(result[10], (TPoint{100, 0}));   // every knot lies on the curve

    // an open spline passes through its knots; two points give no smoothing
    Points->FreeAll();
    Add({{0, 0}, {100, 50}, {200, 0}});
    // The target is emptied before it is reused, so that the count below belongs to this run
    // alone: two open segments of 10 steps and the starting point make 21.
    smoothed->FreeAll();
    ASSERT_TRUE(Points->Spline_NeedPoly(false, 10, *smoothed, TQuarvoPolyCurveType::tqpdt_spline));
    ASSERT_EQ(smoothed->Count(), 21);
    EXPECT_EQ(smoothed->PointAt(10)->Point(), (TPoint{100, 50}));
    EXPECT_EQ(smoothed->PointAt(20)->Point(), (TPoint{200, 0}));
    // Removing the third point leaves two, too few for a spline. The call reports false, and the
    // caller has to go on with the plain points.
    Points->AtFree(2);
    EXPECT_FALSE(Points->Spline_NeedPoly(false, 10, *smoothed, TQuarvoPolyCurveType::tqpdt_spline));
}

TEST_F(PolyPointsTest, BezierChainsAndDiscontinuities) {
    Add({{0, 0}, {100, 100}, {200, 0}});
    auto smoothed = CreateRoot<TQClass_PolyPoints>();
    // Two segments of 8 steps and the starting point give 17 points. The middle point is found at
    // index 8, so the chain passes through it instead of being only drawn towards it.
    ASSERT_TRUE(Points->Spline_NeedPoly(false, 8, *smoothed, TQuarvoPolyCurveType::tqpdt_bezier));
    const std::vector<TPoint> chain = Of(*smoothed);
    EXPECT_EQ(chain.size(), 17u);
    EXPECT_EQ(chain.front(), (TPoint{0, 0}));
    EXPECT_EQ(chain[8], (TPoint{100, 100}));
    EXPECT_EQ(chain.back(), (TPoint{200, 0}));

    // a discontinuity splits the curve: the parts of two points stay straight, the corner stays sharp
    Points->FreeAll();
    Points->AddSimplePoint(0, 0, false);
    Points->AddSimplePoint(100, 0, true);
    Points->AddSimplePoint(100, 100, false);
    smoothed->FreeAll();
    // The result is true although neither part was smoothed, and the point shared by both parts
    // appears once, not twice.
    ASSERT_TRUE(Points->Spline_NeedPoly(false, 10, *smoothed, TQuarvoPolyCurveType::tqpdt_spline));
    EXPECT_EQ(Of(*smoothed), (std::vector<TPoint>{{0, 0}, {100, 0}, {100, 100}}));
}

TEST_F(PolyPointsTest, DrawingAndExtents) {
    TRecordingPaintDevice device;
    QPainter painter(&device);
    TQuarvoDC dc(&painter);
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    Add({{10, 10}, {50, 20}});
    // Two points cannot form a spline, so the line is still drawn, but straight.
    Points->DrawExt(dc, page, TQuarvoPolyCurveType::tqpdt_spline, false, 10);
    // An unknown curve type draws nothing. The device records exactly two lines in the end, from
    // the call before this and from the polygon after it.
    Points->DrawExt(dc, page, TQuarvoPolyCurveType(7), false, 10);
    Add({{30, 60}});
    Points->Draw(dc, page, true);
    // Painting has to be finished before the recorded lines are read. The count is then checked
    // with ASSERT, because both entries are read by index.
    painter.end();
    ASSERT_EQ(device.Lines().size(), 2);
    EXPECT_TRUE(device.Lines()[0].startsWith("polyline 10,10 50,20 ")) << device.Lines()[0].toStdString();
    EXPECT_TRUE(device.Lines()[1].startsWith("polygon oddeven 10,10 50,20 30,60 ")) << device.Lines()[1].toStdString();

    TRect ext;
    Points->CalculateExtention(ext);
    EXPECT_EQ(ext, (TRect{10, 10, 50, 60}));
    TRect untouched{1, 2, 3, 4};
    // An unknown curve type leaves the caller's rectangle as it was, whereas the empty list below
    // overwrites it with zeros. The two cases must not be confused when extents are merged.
    Points->CalculateExtentionExt(false, TQuarvoPolyCurveType(9), 10, untouched);
    EXPECT_EQ(untouched, (TRect{1, 2, 3, 4}));
    auto empty = CreateRoot<TQClass_PolyPoints>();
    empty->CalculateExtention(ext);
    EXPECT_EQ(ext, TRect{});
}

TEST_F(PolyPointsTest, CurveValuesByInterpolation) {
    struct Case {
        double AX;
        int Type;
        double Expected;
    };
    // Positions are stored as integers with two decimals, so (100, 500) means (1.00, 5.00) and
    // (300, 900) means (3.00, 9.00). Halfway, at 2.0, a straight line gives 5 + 4 / 2 = 7. Outside
    // the range and for an unknown type the value is 0, so 0 alone does not tell a result from a
    // miss. A stored point is answered for type 1 even where the spline itself is impossible.
    const Case cases[] = {
        {2.0, 0, 7.0}, {3.0, 0, 9.0}, {3.5, 0, 0}, {0.5, 0, 0},
        {1.0, 0, 5.0}, {3.0, 1, 9.0}, {2.0, 5, 0}, {2.0, 1, 0},   // a spline needs three points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.AX << " type " << c.Type);
        // The list is built anew for each case because the call may move points in the list passed
        // to it, as the last block of this test shows.
        auto values = CreateRoot<TQClass_PolyPoints>();
        values->AddSimplePoint(100, 500, false);
        values->AddSimplePoint(300, 900, false);
        EXPECT_DOUBLE_EQ(TQClass_PolyPoints::GetValueY(c.AX, *values, c.Type, 2, 10), c.Expected);
    }

    // a straight curve of three points gives the straight values for every kind
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        auto values = CreateRoot<TQClass_PolyPoints>();
        // With two decimals these are the points (0, 0), (10, 20) and (20, 40), so Y is twice X
        // along the whole curve. Looking up 1.5 must give 3.0, and looking up 3.0 the other way
        // must give 1.5. The tolerance of 0.02 is two units of the stored integers.
        for (int x : {0, 100, 200}) values->AddSimplePoint(x * 10, x * 20, false);
        EXPECT_NEAR(TQClass_PolyPoints::GetValueY(1.5, *values, type, 2, 10), 3.0, 0.02);
        EXPECT_NEAR(TQClass_PolyPoints::GetValueX(3.0, *values, type, 2, 10), 1.5, 0.02);
    }

    // equal X values are pulled apart in the list passed in
    auto values = CreateRoot<TQClass_PolyPoints>();
    values->AddSimplePoint(100, 500, false);
    values->AddSimplePoint(100, 700, false);
    values->AddSimplePoint(300, 900, false);
    // The returned value is ignored on purpose; the call is made for its effect on the list. Two
    // points at X 100 would leave a segment of zero width, so the second one is moved to 101.
    TQClass_PolyPoints::GetValueY(2.0, *values, 0, 2, 10);
    EXPECT_EQ(values->PointAt(1)->X(), 101);
}

TEST_F(PolyPointsTest, LinearSystemsWithoutPivoting) {
    std::vector<double> x;
    // The coefficients stand for 2x + y = 3 and x + 3y = 5. The solution checks out: 1.6 + 1.4 = 3
    // and 0.8 + 4.2 = 5.
    ASSERT_TRUE(TQClass_PolyPoints::GaussLGS({2, 1, 1, 3}, {3, 5}, 2, x));
    ASSERT_EQ(x.size(), 2u);
    EXPECT_NEAR(x[0], 0.8, 1e-12);
    EXPECT_NEAR(x[1], 1.4, 1e-12);

    // singular, a zero pivot, or more unknowns than the solver holds: no solution, the output untouched
    x = {7};
    // The second row is twice the first, so elimination leaves 4 - 2 · 2 = 0 as the last pivot.
    EXPECT_FALSE(TQClass_PolyPoints::GaussLGS({1, 2, 2, 4}, {1, 2}, 2, x));
    // This system does have a solution, (2, 1), but reaching it takes an exchange of rows. The
    // solver does not exchange them, so a zero in the first pivot counts as failure.
    EXPECT_FALSE(TQClass_PolyPoints::GaussLGS({0, 1, 1, 0}, {1, 2}, 2, x));
    EXPECT_FALSE(TQClass_PolyPoints::GaussLGS(std::vector<double>(101 * 101, 1), std::vector<double>(101, 1), 101, x));
    // Two unknowns need four coefficients and two right-hand values; one of each is refused before
    // any solving.
    EXPECT_FALSE(TQClass_PolyPoints::GaussLGS({1}, {1}, 2, x));
    EXPECT_EQ(x, std::vector<double>{7});
}

TEST_F(PolyPointsTest, RegionsKeepPrinterCoordinatesInRange) {
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    int shade = 0;
    EXPECT_FALSE(Points->GetDrawRegion(TQL_DestType::QLDT_Printer, page, shade).has_value());
    Add({{0, 0}, {70000, 0}});
    // Two points enclose no area: the optional has a value, but the region in it is empty. That
    // differs from the empty list above, which gives no value at all.
    auto two = Points->GetDrawRegion(TQL_DestType::QLDT_Screen, page, shade);
    ASSERT_TRUE(two.has_value());
    EXPECT_TRUE(two->isEmpty());
    // The points now form a triangle below the diagonal, where Y is smaller than X. 70000 does not
    // fit into 16 bits; wrapped around it would be 4464, and (20000, 5000) would fall outside the
    // region.
    Add({{70000, 70000}});
    auto region = Points->GetDrawRegion(TQL_DestType::QLDT_Printer, page, shade);
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(shade, 3);
    EXPECT_TRUE(region->contains(QPoint(20000, 5000)));
    EXPECT_FALSE(region->contains(QPoint(5000, 20000)));
    // the screen takes the device points of the view (here one pixel per 100 units)
    const TWO_System view(0, 100000, 100000, 0, 0, 1000, 1000, 0, false, FitType::UnFit);
    // At 100 units per pixel, 70000 becomes 700, so the triangle reaches from 0 to 700. The point
    // (600, 100) has Y below X and is inside; (100, 200) is not. The shade output changes with the
    // destination, 3 for the printer and 1 for the screen.
    auto screen = Points->GetDrawRegion(TQL_DestType::QLDT_Screen, view, shade);
    EXPECT_EQ(shade, 1);
    EXPECT_TRUE(screen->contains(QPoint(600, 100)));
    EXPECT_FALSE(screen->contains(QPoint(100, 200)));

    // Three points on one spot pass a check of the count but still span nothing, and here the
    // answer is no value, not an empty region.
    auto same = CreateRoot<TQClass_PolyPoints>();
    for (int i = 0; i < 3; ++i) same->AddSimplePoint(5, 5, false);
    EXPECT_FALSE(same->GetDrawRegion(TQL_DestType::QLDT_HTML, page, shade).has_value());

    Points->FreeAll();
    // The integer positions stay 0, so the shape comes from the real coordinates alone. Scaled by
    // 1000 they give the corners (0, 0), (1000, 0) and (1000, 1000), which contain (900, 100).
    Points->AddPoint(0, 0, 0, 0, false);
    Points->AddPoint(0, 0, 1, 0, false);
    Points->AddPoint(0, 0, 1, 1, false);
    Points->CreatePolyRegion1000();
    EXPECT_TRUE(Points->PolyRegion1000.contains(QPoint(900, 100)));
    Points->FreePolyRegion1000();
    EXPECT_TRUE(Points->PolyRegion1000.isEmpty());
}

TEST_F(PolyPointsTest, InsertPositionOfANewPoint) {
    Add({{0, 0}, {100, 0}, {100, 100}});
    struct Case {
        TPoint P;
        int Best;
        int Bad;
    };
    // The result is the index at which the new point is inserted, so 2 means between the second
    // and the third point. Points off either end still go inside the nearest end segment: 1 and
    // not 0 at the start, 2 and not 3 at the end.
    const Case cases[] = {
        {{110, 50}, 2, 2},    // beside the middle of the second segment
        {{50, -10}, 1, 1},    // beside the first one
        {{-5, -5}, 1, 1},     // before the first point
        {{105, 120}, 2, 2},   // beyond the last point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P.X << "," << c.P.Y);
        EXPECT_EQ(Points->FindBestAddPolyPoint(c.P.X, c.P.Y), c.Best);
        EXPECT_EQ(Points->FindBadAddPolyPoint(c.P.X, c.P.Y), c.Bad);
    }
    // The perpendicular from (-5, -5) meets neither segment: its foot has X -5 on the first and Y
    // -5 on the second, both before the start. The result is -1, although FindBestAddPolyPoint
    // still finds a place for the same point.
    EXPECT_EQ(Points->FindBestVerticalIntersection(-5, -5), -1);
}

TEST_F(PolyPointsTest, ClippingToARectangleGivesTheParts) {
    // The line runs right at Y 50, up at X 200 and back at Y 70. The box ends at X 150 and cuts
    // off the connecting piece, so one line becomes two parts with new end points on the border of
    // the box.
    Add({{0, 50}, {200, 50}, {200, 70}, {0, 70}});
    auto parts = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(Points->GIS_Intersection(TRect{50, 0, 150, 100}, false, *parts), 2);
    ASSERT_EQ(parts->Count(), 2);
    // The container hands out its base type, so the cast both checks the class of the part and
    // gives access to its points.
    auto* first = dynamic_cast<TQClass_PolyPoints*>(parts->At(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Of(*first), (std::vector<TPoint>{{50, 50}, {150, 50}}));

    // a polygon gives its closed intersection; a box beside it nothing
    Points->FreeAll();
    Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    auto polygon = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(Points->GIS_Intersection(TRect{50, 50, 150, 150}, true, *polygon), 1);
    auto* ring = dynamic_cast<TQClass_PolyPoints*>(polygon->At(0));
    ASSERT_NE(ring, nullptr);
    const std::vector<TPoint> vertices = Of(*ring);
    // Comparing a set leaves open at which corner the ring starts and in which direction it runs.
    // That the first vertex is repeated at the end is checked separately below.
    std::set<std::pair<int, int>> corners;
    for (const TPoint& p : vertices) corners.insert({p.X, p.Y});
    EXPECT_EQ(corners, (std::set<std::pair<int, int>>{{50, 50}, {100, 50}, {100, 100}, {50, 100}}));
    EXPECT_EQ(vertices.front(), vertices.back());
    EXPECT_EQ(Points->GIS_Intersection(TRect{300, 300, 400, 400}, true, *polygon), 0);
    // A null shape is accepted and yields no parts.
    EXPECT_EQ(TQClass_PolyPoints::GIS_GetPartsFromShape(nullptr, *polygon), 0);
}

TEST_F(PolyPointsTest, UngenerateTextIsWrittenExactlyAndReadBack) {
    Add({{1, 2}, {3, 4}});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lines.gen"));
    // The first flag chooses between integer positions (false) and real coordinates (true); the
    // second repeats the first point to close the line. In the expected text the first END ends
    // the line and the second one ends the file.
    Points->SaveToUngenerate(file, false, true);
    QFile f(file);
    // Opened without text mode, so the line ends are compared as the bytes on disk.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, QByteArray("1\r\n1.00000 2.00000\r\n3.00000 4.00000\r\n1.00000 2.00000\r\nEND\r\nEND\r\n"));

    const TUngenerateResult read = ReadUngenerateFile(file);
    ASSERT_EQ(read.PolyLines.size(), 1u);
    EXPECT_EQ(read.PolyLines[0].Ident, 1);
    const TQClass_PolyPoints& points = *read.PolyLines[0].Points;
    ASSERT_EQ(points.Count(), 3);
    EXPECT_EQ(points.PointAt(1)->RX(), 3.0);
    EXPECT_EQ(points.PointAt(1)->RY(), 4.0);
    // The reader fills only the real coordinates; the integer position stays 0 until something
    // else computes it. A line written from integer positions therefore does not come back in the
    // same fields.
    EXPECT_EQ(points.PointAt(1)->X(), 0);
    EXPECT_FALSE(read.OverMaxPP);

    // real coordinates with five decimals
    Points->PointAt(0)->SetRX(-0.123456);
    TStringList list;
    // Adds one line to the list under the given number 7, without the END that closes a file. The
    // unset real coordinates come out as zeros, and -0.123456 is rounded to -0.12346.
    Points->AddToUngenerate(list, 7, true, false);
    EXPECT_EQ(list.Text(), "7\r\n-0.12346 0.00000\r\n0.00000 0.00000\r\nEND\r\n");
    EXPECT_THROW(ReadUngenerateFile(dir.filePath(QStringLiteral("none.gen"))), EQuarvoError);
}

TEST_F(PolyPointsTest, UngenerateReaderLines) {
    struct Case {
        const char* Line;
        int Ident;
        std::vector<std::pair<double, double>> Points;
    };
    // What a line means depends on how many tokens it has. Two tokens are a vertex; other counts
    // replace the number 5 given in the first line with the first token, or with 0 if there is
    // none. So "1 2 3" sets 1 and "12,5 3" sets 12, while "1-2 3" has two tokens, is dropped as a
    // vertex and leaves 5 in place. D is read as an exponent: 1.5D+03 is 1500.
    const Case cases[] = {
        {"1.5D+03 2.0D+00", 5, {{1500, 2}}},
        {"1 2 3", 1, {}},
        {"", 0, {}},
        {";+ 7 8", 5, {{7, 8}}},
        {"x 1 2", 0, {}},         // another character before the first number: no numbers at all
        {"E 10 20", 0, {}},       // nor an exponent letter
        {"D 10 20", 0, {}},
        {"12,5 3", 12, {}},       // three numbers
        {"1-2 3", 5, {}},         // a vertex that is no number is left out
        {"\t-4.25;5.", 5, {{-4.25, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        const TUngenerateResult read = ReadUngenerate(QByteArray("5\n") + c.Line + "\nEND\n");
        ASSERT_EQ(read.PolyLines.size(), 1u);
        const TUngeneratePolyLine& line = read.PolyLines[0];
        EXPECT_EQ(line.Ident, c.Ident);
        // The count is fatal on a mismatch, because the loop below reads the points by index.
        ASSERT_EQ(line.Points->Count(), int(c.Points.size()));
        for (size_t i = 0; i < c.Points.size(); ++i) {
            EXPECT_EQ(line.Points->PointAt(int(i))->RX(), c.Points[i].first);
            EXPECT_EQ(line.Points->PointAt(int(i))->RY(), c.Points[i].second);
        }
    }
    // 200 numbers on one line are cut off at the token limit without an error.
    EXPECT_EQ(UngenerateLineTokens(QString(QStringLiteral("1 ")).repeated(200)).size(), UngenerateMaxTokens);

    // a polyline keeps 8192 points; "end" in any case closes it and the next line opens another
    QByteArray text = "1\n";
    // Five vertices more than a line can hold. The surplus is dropped and reported through
    // OverMaxPP, and it must not spill into the next line, which still has its own number 2 and a
    // single point.
    for (int i = 0; i < UngenerateMaxPolyPoints + 5; ++i) text += QByteArray::number(i) + " 1\n";
    text += "end\r\n2\r\n0 0\r\nEND\r\nEND\r\n";
    const TUngenerateResult big = ReadUngenerate(text);
    ASSERT_EQ(big.PolyLines.size(), 2u);
    EXPECT_TRUE(big.OverMaxPP);
    EXPECT_EQ(big.PolyLines[0].Points->Count(), UngenerateMaxPolyPoints);
    EXPECT_EQ(big.PolyLines[1].Ident, 2);
    EXPECT_EQ(big.PolyLines[1].Points->Count(), 1);
}
