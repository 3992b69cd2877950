// A layout page of 1000 by 1000 units with a circle chart of one serie: red dots at 50 (angle 0), 100 (angle 90)
// and 30 (angle 180) on a radial axis from 0 to 100 with three rings, one point at 120 beyond the circle, joined by
// a line, normalised by the final calculation. Shared by the drawing test and the pictures of ./dev shots.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "tables/TQClass_Record.h"

#include <memory>

namespace quarvo::test {

// radius and angle of each sample
inline const double CirclePoints[4][2] = {{50, 0}, {100, 90}, {120, 180}, {30, 180}};

struct TChartCircleLayout {
    std::unique_ptr<TTestSymbolRegistries> Symbols;
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDChartCircle* Circle = nullptr;
};

inline TChartCircleLayout BuildChartCircleLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TChartCircleLayout L;
    L.Symbols = std::make_unique<TTestSymbolRegistries>();
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Layout->GraphicObjects());
    L.Chart->SetBasicProperties(100, 100, 800, 800, 1);
    L.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtCircle);
    L.Circle = L.Chart->QDChart()->CircleChart();
    TQClass_ValueAxisParams* Axis = L.Circle->QDChartAxisCircle()->AxisParams();
    Axis->SetUserRange(true);
    Axis->SetUserVon(0);
    Axis->SetUserBis(100);
    Axis->SetDecimals(0);
    L.Chart->QDChartParams()->ChartTemplate()->HelpDivisions()->SetColor(0x808080);
    auto* Serie = L.Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(Serie->Symbol()->Symbol()), DotSymbol, DotColor);
    Serie->QDChartLineConnection()->SetDrawConnection(true);
    for (const auto& P : CirclePoints) {
        TQClass_Record* Row = Serie->Pictures()->AppendRecord();
        Row->SetValueReal(0, P[0], 6);
        Row->SetValueReal(1, P[1], 6);
    }
    L.Chart->FinalCircleCalculation(Axis, L.Circle->AngleParam());
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartCircleLayout(TChartCircleLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
