// A layout page of 1000 by 1000 units with a time-line diagram whose series are given as fixture rows (time stamps
// and values as a loader writes them) and then go through the final calculation: "Level" (a blue curve with red dot
// symbols and a green mean line over its whole time) spans days 0 to 100, "Rain" (grey bars 30 units wide) only
// days 50 to 100. The left value axis runs from 0 to 100. Shared by the drawing test and the picture of ./dev shots.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/DateTime.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"

#include <QPoint>
#include <memory>
#include <vector>

namespace quarvo::test {

struct TTimeLineRow {
    double Day; // from the first day
    double Value;
};

inline const std::vector<TTimeLineRow> TimeLineLevel = {{0, 20}, {25, 60}, {50, 40}, {75, 80}, {100, 50}};
inline const std::vector<TTimeLineRow> TimeLineRain = {{50, 30}, {75, 10}, {100, 70}};
inline constexpr TColor TimeLineCurveColor = 0xFF0000; // blue
inline constexpr TColor TimeLineMeanColor = 0x00C000;  // green
inline constexpr TColor TimeLineBarColor = 0x808080;   // grey

struct TChartTimeLineLayout {
    std::unique_ptr<TTestSymbolRegistries> Symbols;
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDTimeLineSeries* Series = nullptr;

    // The page point of a fixture row (days 0 to 100 along the time axis, values 0 to 100 up the left axis).
    QPoint PagePoint(const TTimeLineRow& ARow) const {
        std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
        return {CW->ConWX(ARow.Day / 100), CW->ConWY(ARow.Value / 100)};
    }
};

inline TQClass_QDTimeLineSerie* AddTimeLineDataSerie(TQClass_QDTimeLineSeries* ASeries,
                                                     const std::vector<TTimeLineRow>& ARows) {
    auto* Serie = ASeries->AddClassToCollection<TQClass_QDTimeLineSerie>();
    const double First = EncodeDate(2024, 3, 1);
    for (const TTimeLineRow& R : ARows) {
        TQClass_Record* Row = Serie->Pictures()->AppendRecord();
        Row->SetValueReal(0, First + R.Day, 6);
        Row->SetValueReal(1, R.Value, 6);
    }
    return Serie;
}

inline TChartTimeLineLayout BuildChartTimeLineLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TChartTimeLineLayout L;
    L.Symbols = std::make_unique<TTestSymbolRegistries>();
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Layout->GraphicObjects());
    L.Chart->SetBasicProperties(50, 50, 900, 900, 1);
    L.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_ValueAxisParams* Left = L.Chart->QDChart()->TimelineChart()->LeftYAxis()->AxisParams();
    Left->SetUserRange(true);
    Left->SetUserVon(0);
    Left->SetUserBis(100);
    Left->SetUseAnzahlHaupt(false);
    Left->SetStep(20);
    Left->SetAnzahlTeil(1);
    Left->SetDecimals(0);
    L.Series = L.Chart->QDChartParams()->TimeLineDrawSeries()->Series();

    TQClass_QDTimeLineSerie* Level = AddTimeLineDataSerie(L.Series, TimeLineLevel);
    TQClass_QDTimeLineGraphic* G = Level->Graphic();
    G->SetDrawCurve(true);
    G->CurveSignOutLine()->OutLine()->SetColor(TimeLineCurveColor);
    G->CurveSignOutLine()->OutLine()->SetWidthHMM(120);
    G->SetDrawSymbols(true);
    SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(G->Symbol()->Symbol()), DotSymbol, DotColor);
    G->Symbol()->SetXWide(30);
    G->Symbol()->SetYWide(30);
    auto* Mean = Level->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Mean->SetSLineType(TtlsLine::tlsl_mean);
    Mean->SetCalcTimeRange(TtlsCOpt::tlslo_full);
    Mean->GetLine()->SetColor(TimeLineMeanColor);
    Mean->GetLine()->SetWidthHMM(120);

    TQClass_QDTimeLineSerie* Rain = AddTimeLineDataSerie(L.Series, TimeLineRain);
    TQClass_QDTimeLineGraphic* R = Rain->Graphic();
    R->SetDrawCurve(false);
    R->SetDrawBar(true);
    R->SetBarWide(30);
    R->BarSignOutLine()->SetSolidSingleColor(TimeLineBarColor);

    L.Series->CalculateSummaryStatistic();
    L.Series->CalculateTimeLineSpecialsLegendText();
    L.Chart->FinalTimeLineCalculation();
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartTimeLineLayout(TChartTimeLineLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
