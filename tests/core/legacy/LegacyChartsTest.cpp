// Older chart objects, read from byte strings built after their stored layouts.
#include "core/legacy/LegacyCharts.h"
#include "core/TQuarvoStream.h"
#include "platform/ScopedValue.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include "OlderChartBytes.h"
#include "ReadOlder.h"

using namespace quarvo;
using namespace quarvo::test;
using namespace quarvo::test::chart;

namespace {

class LegacyChartsTest : public QuarvoTest {};

} // namespace

TEST_F(LegacyChartsTest, ChartWithEverySeriesKind) {
    const QByteArray series = OlderBytes().Coll({
        OlderBytes().Obj(3551, OlderBytes().Raw(SeriesBody("points")).Raw(Pointer())),
        OlderBytes().Obj(3552, OlderBytes().Raw(SeriesBody("line")).Raw(Pen(3)).U8(1).Raw(Pointer()).U8(1).U8(0)),
        OlderBytes().Obj(3553, OlderBytes().Raw(SeriesBody("bars")).Raw(Brush()).Raw(Pen()).U8(3).U8(2)),
        OlderBytes().Obj(3554, OlderBytes().Raw(SeriesBody("area")).Raw(Brush()).Raw(Pen())),
        OlderBytes().Obj(3550, SeriesBody("base")),
    });
    auto chart = ReadOlder<TCTO_QDChart>(OlderBytes().Obj(3555, ChartBody(series)));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_Chart), 7);
    EXPECT_EQ(chart->BevelOuter, TBevelCut::bvRaised);
    EXPECT_EQ(chart->BackColor, 0x808080);
    EXPECT_EQ(chart->Chart3dPercent, 15);
    EXPECT_EQ(chart->MarginTop, 4);
    EXPECT_TRUE(chart->View3DWalls);
    EXPECT_EQ(chart->Comment, QStringLiteral("comment"));
    ASSERT_TRUE(chart->LeftAxis && chart->Title && chart->Legend && chart->Gradient);
    EXPECT_DOUBLE_EQ(chart->LeftAxis->Increment, 2.5);
    EXPECT_EQ(chart->LeftAxis->LabelStyle, TAxisLabelStyle::talText);
    EXPECT_DOUBLE_EQ(chart->LeftAxis->Minimum, -5);
    EXPECT_EQ(chart->LeftAxis->Title->Caption, QStringLiteral("Depth"));
    EXPECT_EQ(chart->LeftAxis->Axis->Mode, TPenMode::pmXor);
    EXPECT_EQ(chart->Title->Text->ToQStringList(), QStringList{QStringLiteral("Chart")});
    EXPECT_EQ(chart->Legend->TextStyle, TLegendTextStyle::ltsXAndPercent);
    EXPECT_EQ(chart->Legend->FirstValue, 4);
    EXPECT_EQ(chart->Gradient->Direction, TGradientDirection::gdVertical);
    const TFontStyles style = chart->Legend->Font->Style;
    EXPECT_TRUE(style.Contains(TFontStyle::fsBold));
    EXPECT_TRUE(style.Contains(TFontStyle::fsUnderline));
    EXPECT_FALSE(style.Contains(TFontStyle::fsItalic));

    ASSERT_NE(chart->SeriesList, nullptr);
    ASSERT_EQ(chart->SeriesList->Count(), 5);
    const auto* points = chart->SeriesList->AtAs<TCTO_QDPointSeries>(0);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->Name, QStringLiteral("points"));
    EXPECT_DOUBLE_EQ(points->Faktor, 2.5);
    EXPECT_DOUBLE_EQ(points->UnderLimit, -1);
    EXPECT_EQ(points->InvId, QStringLiteral("P10007BO"));
    EXPECT_EQ(points->Pointer->Style, TSeriesPointerStyle::psDiamond);
    EXPECT_EQ(chart->SeriesList->AtAs<TCTO_QDLineSeries>(1)->LinePen->Width, 3);
    const auto* bars = chart->SeriesList->AtAs<TCTO_QDBarSeries>(2);
    EXPECT_EQ(bars->BarStyle, TBarStyle::bsCilinder);
    EXPECT_EQ(bars->MultiBar, TMultiBar::mbStacked);
    EXPECT_NE(chart->SeriesList->AtAs<TCTO_QDAreaSeries>(3)->AreaPen, nullptr);
    EXPECT_EQ(chart->SeriesList->At(4)->ClassType(), TCTO_QDBaseSeries::Class());
}

TEST_F(LegacyChartsTest, FontStylesTakeOnlyTheValueOne) {
    auto font = ReadOlder<TCTO_QDChartFont>(Font(2, 1, 255, 1));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name, QStringLiteral("Arial"));
    EXPECT_EQ(font->Height, -11);
    EXPECT_EQ(font->Style, (TFontStyles{TFontStyle::fsItalic, TFontStyle::fsStrikeOut}));
}

TEST_F(LegacyChartsTest, TimeSeriesChartVersionsAndDates) {
    struct Case {
        const char* Name;
        QByteArray SeriesList;
        double StoredFirst, StoredLast;
        bool HasSeriesList;
        double First, Last;
    };
    const std::vector<Case> cases = {
        {"no series list, shifted first date", OlderBytes().None(), 693595, 693594, false, 1, 693594},
        {"empty series list, dates kept", OlderBytes().Coll({}), 45000.5, 0, true, 45000.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStreamIdentifierLoadVersions();
        OlderBytes body = ChartBody(c.SeriesList);
        body.RootHeader("Quarvo30-Z-Layout", 0, 3).U8(2).F64(c.StoredFirst).F64(c.StoredLast).U8(1);
        auto chart = ReadOlder<TCTO_QDZeitreihe>(OlderBytes().Obj(3556, body));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(LoadedMajor(TStreamIdentifier::stmid_Chart), 0);
        EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_Chart), 7);
        EXPECT_EQ(LoadedMajor(TStreamIdentifier::stmid_ZLayout), 0);
        EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_ZLayout), 3);
        EXPECT_EQ(chart->SeriesList != nullptr, c.HasSeriesList);
        if (chart->SeriesList) {
            EXPECT_EQ(chart->SeriesList->Count(), 0);
        }
        EXPECT_EQ(chart->ChartType, 2);
        EXPECT_DOUBLE_EQ(chart->FirstDate, c.First);
        EXPECT_DOUBLE_EQ(chart->LastDate, c.Last);
        EXPECT_TRUE(chart->DateAutomatic);
    }
}
