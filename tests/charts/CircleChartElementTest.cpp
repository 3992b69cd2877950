// The circle chart through the diagram element: the final calculation places each point by its radius and angle,
// and the drawing pass shows the template, the value rings, the symbols and the connecting line, leaving out a
// point beyond the circle.
#include "charts/ChartCircleLayout.h"
#include "elements/ElementFixture.h"

#include <QRegularExpression>

#include <cmath>

namespace quarvo::test {
namespace {

class CircleChartElementTest : public ElementTest {
protected:
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
};

// The points where the samples of CirclePoints lie (the one beyond the circle left out): angle 0 to the right,
// 90 at the top, on an axis from 0 to 100.
std::vector<QPoint> ExpectedPoints(const TWO_System& AChartWorld) {
    const int CX = AChartWorld.ConWX(0), CY = AChartWorld.ConWY(0);
    const double R = std::abs(AChartWorld.ConWX(1) - CX);
    return {{int(std::lround(CX + 0.5 * R)), CY}, {CX, int(std::lround(CY - R))}, {int(std::lround(CX - 0.3 * R)), CY}};
}

TEST_F(CircleChartElementTest, PointsLieByRadiusAndAngleAndOneBeyondTheCircleIsLeftOut) {
    TChartCircleLayout L = BuildChartCircleLayout();
    L.Chart->CalcMargins();
    const QStringList Lines = Record([&](TQuarvoDC& DC) { L.Chart->IntDrawToDevice(&DC, nullptr, &Page, Options); });
    const std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    const std::vector<QPoint> Expected = ExpectedPoints(*CW);

    // The connecting line through the three points inside, in record order.
    static const QRegularExpression Point(QStringLiteral("(-?\\d+),(-?\\d+)"));
    const QStringList Polylines = Lines.filter(QRegularExpression(QStringLiteral("^polyline ")));
    ASSERT_EQ(Polylines.size(), 1) << Lines.join(QLatin1Char('\n')).toStdString();
    std::vector<QPoint> Joined;
    for (auto It = Point.globalMatch(Polylines[0].section(QStringLiteral(" pen="), 0, 0)); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        Joined.push_back({M.captured(1).toInt(), M.captured(2).toInt()});
    }
    EXPECT_EQ(Joined, Expected);

    // The outer circle and three rings of the three main divisions at 0.75, 0.5 and 0.25 of the radius.
    const int CX = CW->ConWX(0);
    const double R = std::abs(CW->ConWX(1) - CX);
    std::vector<int> Diameters;
    static const QRegularExpression Ellipse(QStringLiteral("^ellipse (-?\\d+),(-?\\d+) (\\d+)x(\\d+)"));
    for (const QString& Line : Lines)
        if (const QRegularExpressionMatch M = Ellipse.match(Line); M.hasMatch() && M.captured(3).toInt() > 60)
            Diameters.push_back(M.captured(3).toInt());
    ASSERT_EQ(Diameters.size(), 4u);
    for (double Ring : {1.0, 0.75, 0.5, 0.25}) {
        SCOPED_TRACE(Ring);
        EXPECT_TRUE(
            std::any_of(Diameters.begin(), Diameters.end(), [&](int D) { return std::abs(D - 2 * Ring * R) <= 3; }));
    }
    // The range labels: the axis end at the outer ring, the start at the centre.
    EXPECT_EQ(Lines.filter(QRegularExpression(QStringLiteral("^text .*\"100\""))).size(), 1);
}

// The picture of ./dev shots: a red dot where each point inside the circle lies.
TEST_F(CircleChartElementTest, ThePictureShowsTheDotsWhereTheirValuesLie) {
    TChartCircleLayout L = BuildChartCircleLayout();
    const QImage Picture = DrawChartCircleLayout(L);
    const std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    const QColor Red(int(DotColor & 0xFF), int((DotColor >> 8) & 0xFF), int((DotColor >> 16) & 0xFF));
    // beside the connecting line, which passes through the dots' centres
    const std::vector<QPoint> Points = ExpectedPoints(*CW);
    const QPoint Beside[3] = {{0, 2}, {0, -2}, {0, 2}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Picture.pixelColor(Points[size_t(i)] / 2 + Beside[i]), Red)
            << Points[size_t(i)].x() << "," << Points[size_t(i)].y();
    // the outer circle at the left end of the circle
    const int CX = CW->ConWX(0), CY = CW->ConWY(0), R = std::abs(CW->ConWX(1) - CX);
    bool Outline = false;
    for (int x = (CX - R) / 2 - 2; x <= (CX - R) / 2 + 2 && !Outline; ++x)
        Outline = Picture.pixelColor(x, CY / 2 + 20).lightness() < 200;
    EXPECT_TRUE(Outline);
}

} // namespace
} // namespace quarvo::test
