// A layout page of 1000 by 1000 units with a grain-size diagram of one sample: the cumulative curve through four
// sieve results (grain size in mm, passing in per cent) as red dots on the grain chart's own axes, normalised by
// the final calculation. Shared by the drawing test and the pictures of ./dev shots.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/SymbolElementLayout.h"
#include "primitives/QuarvoPalettes.h"
#include "tables/TQClass_Record.h"

#include <memory>

namespace quarvo::test {

inline const double GrainSieving[4][2] = {{0.002, 8}, {0.063, 30}, {2, 75}, {20, 98}};

struct TChartGrainLayout {
    std::unique_ptr<TTestSymbolRegistries> Symbols;
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawQDChart* Chart = nullptr;
};

inline TChartGrainLayout BuildChartGrainLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TChartGrainLayout L;
    L.Symbols = std::make_unique<TTestSymbolRegistries>();
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Layout->GraphicObjects());
    L.Chart->SetBasicProperties(50, 100, 900, 700, 1);
    L.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtGrain);
    auto* Serie = L.Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(Serie->Symbol()->Symbol()), DotSymbol, DotColor);
    for (const auto& P : GrainSieving) {
        TQClass_Record* Row = Serie->Pictures()->AppendRecord();
        Row->SetValueReal(0, P[0], 6);
        Row->SetValueReal(1, P[1], 6);
    }
    const TQClass_QDChartGrain* Grain = L.Chart->QDChart()->GrainChart();
    L.Chart->FinalChartCalculation(Grain->GetXAxis()->AxisParams(), Grain->GetYAxis()->AxisParams());
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartGrainLayout(TChartGrainLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
