// A layout page of 1000 by 1000 units with a time-line diagram whose series are given as fixture rows (time stamps
// and values as a loader writes them) and then go through the final calculation: "Level" (a blue curve with red dot
// symbols and a green mean line over its whole time) spans days 0 to 100, "Rain" (grey bars 30 units wide) only
// days 50 to 100. The left value axis runs from 0 to 100. Its portal form adds a link to a portal page to the time
// axis and outlines the rectangles of the axis' image-map pass over the drawn page. Shared by the drawing test and
// the pictures of ./dev shots.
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
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"

#include <QPainter>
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
    TQClass_ValueAxisParams* Left = L.Chart->QDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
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

inline constexpr QRgb TimeLinePortalColor = 0xFFFF00FF; // magenta

// The image-map pass of the time axis, its first condition link going to the portal page "Levels", in the page
// world of DrawChartTimeLineLayout (half a pixel a unit): one item per drawn tick label, at its pixel rectangle.
inline std::unique_ptr<TQClass_LinkMapItems> ChartTimeLinePortalItems(TChartTimeLineLayout& L) {
    TQClass_QDTimeLineAxis* Axis = L.Chart->QDChart()->TimeLineChart()->TimeAxis();
    if (Axis->ConditionLinks()->Count() == 0) {
        TQClass_QLLink* Link =
            Axis->ConditionLinks()->AddConditionLink(Tcltype::tcl_withoutcondition, QString())->QLLink();
        Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
        Link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Levels"));
    }
    TWO_System World = TWO_System::CreatePage(1000, 1000);
    World.Setup(0, 1000, 1000, 0, 0, 500, 500, 0);
    const std::unique_ptr<TWO_System> ChartWorld = L.Chart->CreateChartWorld();
    TQL_DrawOptions Options;
    InitDrawOptions(1, Options);
    auto Items = CreateRoot<TQClass_LinkMapItems>();
    const TStringList ObjectIDs;
    Axis->HandleCalcAndDraw(nullptr, nullptr, &World, ChartWorld.get(), Options, Items.get(), &ObjectIDs);
    return Items;
}

// The drawn page with the outline of every item's rectangle.
inline QImage DrawChartTimeLinePortal(TChartTimeLineLayout& L, const TQClass_LinkMapItems& AItems) {
    QImage Picture = DrawChartTimeLineLayout(L);
    QPainter Painter(&Picture);
    Painter.setPen(QColor::fromRgb(TimeLinePortalColor));
    for (int i = 0; i < AItems.Count(); ++i) {
        TRect R;
        AItems.Item(i)->GetRectangle(R);
        Painter.drawRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
    }
    return Picture;
}

} // namespace quarvo::test
