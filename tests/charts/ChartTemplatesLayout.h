// A layout page of 2000 by 2000 units with a ternary, a Piper, a Durov and a formation diagram, one in each
// quarter, and the page points of their triangles' corners and the diamond's apex. Shared by the drawing test and
// the picture of ./dev shots.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"

#include <QPoint>

#include <memory>
#include <vector>

namespace quarvo::test {

struct TChartTemplatesLayout {
    std::unique_ptr<TQClass_Graphic> Layout;
    std::vector<TQClass_DrawQDChart*> Charts; // ternary, Piper, Durov, formation
};

inline TChartTemplatesLayout BuildChartTemplatesLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TChartTemplatesLayout L;
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    const struct {
        TCTO_DiagrammTyp Kind;
        int X, Y;
    } Places[] = {{TCTO_DiagrammTyp::gdtTri, 0, 0},
                  {TCTO_DiagrammTyp::gdtPiper, 1000, 0},
                  {TCTO_DiagrammTyp::gdtDurov, 0, 1000},
                  {TCTO_DiagrammTyp::gdtGeneseBbg, 1000, 1000}};
    for (const auto& P : Places) {
        auto* Chart = AddTestChild<TQClass_DrawQDChart>(L.Layout->GraphicObjects());
        Chart->SetBasicProperties(P.X, P.Y, 1000, 1000, 1);
        Chart->QDChart()->SetChartType(P.Kind);
        L.Charts.push_back(Chart);
    }
    TQClass_QDChartTriangle* Edges = L.Charts[0]->QDChart()->Triangle();
    Edges->LeftEdge()->SetTitle(QStringLiteral("Sand"));
    Edges->UpperEdge()->SetTitle(QStringLiteral("Silt"));
    Edges->RightEdge()->SetTitle(QStringLiteral("Clay"));
    for (TQClass_DrawQDChart* Chart : L.Charts) Chart->CalcDraw();
    return L;
}

inline QImage DrawChartTemplatesLayout(TChartTemplatesLayout& L) {
    return DrawHalfScalePage(2000, 2000, {L.Layout->GraphicObjects()});
}

// The page point of a chart point of one chart.
inline QPoint ChartPagePoint(const TQClass_DrawQDChart& AChart, double X, double Y) {
    std::unique_ptr<TWO_System> World = AChart.CreateChartWorld();
    return {World->ConWX(X), World->ConWY(Y)};
}

} // namespace quarvo::test
