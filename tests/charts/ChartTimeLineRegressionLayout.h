// A layout page of 1000 by 1000 units with an object frame (whose database lets regressions solve) holding a
// time-line diagram: the data series "Level", "Rain" and "Temp" over days 0 to 100 as a loader writes them, and the
// regression "Model" that explains Level by Rain and Temp, drawn as a red curve with a confidence band and three
// text results (formula, R², t values). The left value axis runs from 0 to 120. Shared by the drawing test and the
// pictures of ./dev shots.
#pragma once

#include "charts/ChartTimeLineLayout.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "database/object/TQClass_Database.h"
#include "document/TQClass_SObjectFrame.h"
#include "tables/TQClass_SystemStructures.h"

#include <cmath>

namespace quarvo::test {

// An object frame that answers with a database of its own and no objects.
class TRegressionLayoutFrame : public TQClass_SObjectFrame {
    QUARVO_CLASS(TRegressionLayoutFrame, TQClass_SObjectFrame)
public:
    TQClass_Database* GetDATA_Database() override {
        if (!FDatabase) FDatabase = CreateRoot<TQClass_Database>();
        return FDatabase.get();
    }

private:
    std::unique_ptr<TQClass_Database> FDatabase;
};
inline QUARVO_CLASS_IMPL(TRegressionLayoutFrame)

inline constexpr TColor RegressionCurveColor = 0x0000FF; // red
inline constexpr TColor RegressionBandColor = 0xC0C000;  // teal

// The rows of the three series on days 0, 5, ..., 100.
inline double RegressionRain(double ADay) { return 20 + 10 * std::sin(ADay / 9); }
inline double RegressionTemp(double ADay) { return 10 + 0.2 * ADay; }
inline double RegressionLevel(double ADay) {
    return 5 + 1.5 * RegressionRain(ADay) + 2 * RegressionTemp(ADay) + 3 * std::sin(ADay * 1.7);
}
// As the rows are stored: six decimals.
inline std::vector<TTimeLineRow> RegressionRows(double (*AValue)(double)) {
    std::vector<TTimeLineRow> Rows;
    for (int Day = 0; Day <= 100; Day += 5) Rows.push_back({double(Day), std::round(AValue(Day) * 1e6) / 1e6});
    return Rows;
}

struct TChartTimeLineRegressionLayout {
    std::unique_ptr<TTestSymbolRegistries> Symbols;
    std::unique_ptr<TQClass_Graphic> Layout;
    TRegressionLayoutFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDTimeLineSeries* Series = nullptr;
    TQClass_QDTimeLineRegression* Regression = nullptr;

    // The page point of a day (0 to 100 along the time axis) and a value (0 to 120 up the left axis).
    QPoint PagePoint(double ADay, double AValue) const {
        std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
        return {CW->ConWX(ADay / 100), CW->ConWY(AValue / 120)};
    }
};

inline TChartTimeLineRegressionLayout BuildChartTimeLineRegressionLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    if (!QuarvoSystemStructures) CreateSystemStructures(); // the structure of the pair table
    TChartTimeLineRegressionLayout L;
    L.Symbols = std::make_unique<TTestSymbolRegistries>();
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Frame = AddTestChild<TRegressionLayoutFrame>(L.Layout->GraphicObjects());
    L.Frame->SetElementPosition(0, 0, 1000, 1000);
    L.Frame->GetBasic()->SetLayer(1);
    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Frame->GroupObjects());
    L.Chart->SetBasicProperties(50, 50, 900, 900, 1);
    L.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_ValueAxisParams* Left = L.Chart->QDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    Left->SetUserRange(true);
    Left->SetUserVon(0);
    Left->SetUserBis(120);
    Left->SetUseAnzahlHaupt(false);
    Left->SetStep(20);
    Left->SetAnzahlTeil(1);
    Left->SetDecimals(0);
    L.Series = L.Chart->QDChartParams()->TimeLineDrawSeries()->Series();

    const char* Names[] = {"Level", "Rain", "Temp"};
    double (*Values[])(double) = {RegressionLevel, RegressionRain, RegressionTemp};
    for (int i = 0; i < 3; ++i) {
        TQClass_QDTimeLineSerie* S = AddTimeLineDataSerie(L.Series, RegressionRows(Values[i]));
        S->SetUserCaption(QLatin1String(Names[i]));
        S->Graphic()->SetDrawCurve(i == 0);
        S->Graphic()->CurveSignOutLine()->OutLine()->SetColor(TimeLineCurveColor);
        S->Graphic()->CurveSignOutLine()->OutLine()->SetWidthHMM(60);
    }
    auto* Model = L.Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Model->SetSerieType(TQDTimeLineSerieType::gdtlsRegression);
    Model->SetUserCaption(QStringLiteral("Model"));
    Model->Graphic()->SetDrawCurve(true);
    Model->Graphic()->CurveSignOutLine()->OutLine()->SetColor(RegressionCurveColor);
    Model->Graphic()->CurveSignOutLine()->OutLine()->SetWidthHMM(120);
    L.Regression = Model->Regression();
    L.Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    for (const char* Factor : {"Rain", "Temp"})
        L.Regression->RegressionSources()->AddClassToCollection<TQClass_TimeLineSourceLink>()->SetSourceSeriesName(
            QLatin1String(Factor));
    auto* Band = L.Regression->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    Band->CurveLine()->SetColor(RegressionBandColor);
    const std::pair<TRegrResTextType, double> Texts[] = {{TRegrResTextType::rrtt_RegressionFormula, 0.95},
                                                         {TRegrResTextType::rrtt_RSquare, 0.9},
                                                         {TRegrResTextType::rrtt_TValues, 0.85}};
    for (const auto& [Kind, Y] : Texts) {
        auto* T = L.Regression->RegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>();
        T->SetTextType(Kind);
        T->SetRxPos(0.05);
        T->SetRyPos(Y);
    }

    L.Regression->CalcRegression();
    L.Series->CalculateSummaryStatistic();
    L.Series->CalculateTimeLineSpecialsLegendText();
    L.Chart->FinalTimeLineCalculation();
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartTimeLineRegressionLayout(TChartTimeLineRegressionLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
