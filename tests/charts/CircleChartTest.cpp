// The circle chart: its template draws the outer circle of radius 1 and one spoke per sector to the end that the
// point (1, 0) turned by the sector's angle gives; its data types; its radius axis with the chart defaults.
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"
#include "support/StreamRoundTrip.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace quarvo::test {
namespace {

class CircleChartTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateDefaultPenStyles();
        CreateDefaultBrushStyles();
    }
    void TearDown() override {
        FreeDefaultPenStyles();
        FreeDefaultBrushStyles();
        QuarvoTest::TearDown();
    }
};

TEST_F(CircleChartTest, TheTemplateDrawsTheOuterCircleAndOneSpokePerSector) {
    auto chart = CreateRoot<TQClass_QDChartCircle>();
    chart->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(6);
    auto chartTemplate = CreateRoot<TQClass_QDChartTemplate>();
    TRecordingPaintDevice device(400, 400);
    QPainter painter(&device);
    TQuarvoDC dc(&painter);
    const TWO_SystemEx world(-1, 1, 1, -1, 0, 0, 400, 400); // y up, 200 pixels a unit
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    chart->DrawCircleTemplate(dc, nullptr, page, world, *chartTemplate, 0);
    painter.end();

    const QStringList lines = device.Lines();
    ASSERT_FALSE(lines.isEmpty());
    // the outer circle: radius 1 is 200 pixels, the pen as thin as on the page
    const QRegularExpressionMatch circle =
        QRegularExpression(QStringLiteral("^ellipse ([0-9]+),([0-9]+) ([0-9]+)x([0-9]+) pen=1:1:"))
            .match(lines.first());
    ASSERT_TRUE(circle.hasMatch()) << lines.first();
    EXPECT_EQ(circle.captured(1).toInt() * 2 + circle.captured(3).toInt(), 400); // centred
    EXPECT_EQ(circle.captured(3), circle.captured(4));
    EXPECT_NEAR(circle.captured(3).toInt() / 2.0, 200, 1.5);
    QStringList spokes = lines.filter(QRegularExpression(QStringLiteral("^line ")));
    ASSERT_EQ(spokes.size(), 6) << lines.join(QLatin1Char('\n'));
    const QRegularExpression line(QStringLiteral("^line ([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+) "));
    for (int k = 0; k < 6; ++k) {
        const QRegularExpressionMatch m = line.match(spokes[k]);
        ASSERT_TRUE(m.hasMatch()) << spokes[k];
        const double w = k * 60.0 * std::numbers::pi / 180;
        EXPECT_EQ(m.captured(1).toDouble(), 200) << spokes[k];
        EXPECT_EQ(m.captured(2).toDouble(), 200) << spokes[k];
        EXPECT_NEAR(m.captured(3).toDouble(), world.ConWX(std::cos(w)), 1) << spokes[k];
        EXPECT_NEAR(m.captured(4).toDouble(), world.ConWY(std::sin(w)), 1) << spokes[k];
        // silver, the template's main divisions
        EXPECT_TRUE(spokes[k].contains(QLatin1String("#c0c0c0"))) << spokes[k];
    }
    EXPECT_EQ(chart->SegmentPointCount(), 6);
    EXPECT_EQ(chart->GetAngleSemgentPoint(6), nullptr);
}

TEST_F(CircleChartTest, ThePictureShowsTheCircleInTheContourAndTheSpokesInSilver) {
    auto chart = CreateRoot<TQClass_QDChartCircle>(); // eight sectors
    auto chartTemplate = CreateRoot<TQClass_QDChartTemplate>();
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    const TWO_SystemEx world(-1, 1, 1, -1, 0, 0, 400, 400);
    chart->DrawCircleTemplate(dc, nullptr, TWO_System::CreatePage(1000, 1000), world, *chartTemplate, 0);
    painter.end();
    const auto dark = [&](int AX, int AY) { // any pixel of the 3 x 3 around that is not white
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixelColor(AX + dx, AY + dy) != QColor(Qt::white)) return image.pixelColor(AX + dx, AY + dy);
        return QColor(Qt::white);
    };
    EXPECT_EQ(dark(200, 2), QColor(Qt::black));               // the top of the circle
    EXPECT_EQ(dark(200 - 141, 200 + 141), QColor(Qt::black)); // on the circle at 225 degrees
    const int d = int(std::lround(100 * std::sqrt(0.5)));
    EXPECT_EQ(dark(200 + d, 200 - d), QColor(0xC0, 0xC0, 0xC0)); // half way along the spoke at 45 degrees
    EXPECT_EQ(dark(200 + 60, 200 - 20), QColor(Qt::white));      // between two spokes
}

TEST_F(CircleChartTest, TheRadiusComesBeforeTheAngleAndANewRadiusTakesTheChartScale) {
    auto chart = CreateRoot<TQClass_QDChartCircle>();
    chart->QDChartAxisCircle()->ChartParameter()->SetFormula(QStringLiteral("$WAS:CL$"));
    chart->AngleParam()->SetFormula(QStringLiteral("$GEO:DIR$+$WAS:K$"));
    TStringList types;
    types.Add(QStringLiteral("OLD"));
    chart->GetUsedDatTypes(types);
    EXPECT_EQ(types.ToQStringList(), QStringList({"WAS", "GEO"}));
    EXPECT_EQ(chart->QDChartAxisCircle()->AxisParams()->AnzahlHaupt(), 3);
    EXPECT_TRUE(chart->QDChartAxisCircle()->ChartParameter()->IsCircle());
    auto back = Reloaded(*chart);
    EXPECT_EQ(StoredBytes(*back), StoredBytes(*chart));
    EXPECT_EQ(back->AngleParam()->Formula(), "$GEO:DIR$+$WAS:K$");
}

} // namespace
} // namespace quarvo::test
