// A layout page of 1000 by 1000 units with a Stiff diagram of one water sample in meq/l: the rows Na+K | Cl,
// Ca | HCO3 and Mg | SO4 on an x axis from 0 to 5, the polygon filled in one colour, its result tables computed
// and normalised. Shared by the drawing test and the pictures of ./dev shots.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_SignOutLine.h"

#include <memory>

namespace quarvo::test {

inline constexpr TColor StiffFillColor = 0x90C060; // a light green-blue
// left (cations) and right (anions) of each row
inline const double StiffValues[3][2] = {{2.5, 1.8}, {3.0, 3.6}, {1.2, 0.9}};

struct TChartStiffLayout {
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDChartStiff* Stiff = nullptr;
};

inline TChartStiffLayout BuildChartStiffLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TChartStiffLayout L;
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Layout->GraphicObjects());
    L.Chart->SetBasicProperties(50, 100, 900, 800, 1);
    L.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtStiff);
    L.Stiff = L.Chart->QDChart()->StiffChart();
    const char* Names[3][2] = {{"Na+K", "Cl"}, {"Ca", "HCO3"}, {"Mg", "SO4"}};
    for (int i = 0; i < 3; ++i) {
        auto* Row = L.Stiff->ChartParamsLists()->AddClassToCollection<TQClass_ChartParamsList>();
        for (int Side = 0; Side < 2; ++Side) {
            TQClass_SingleChartParam* P = Row->SingleChartParams()->Param(Side);
            P->SetTitle(QLatin1String(Names[i][Side]));
            P->m_Value = StiffValues[i][Side];
        }
    }
    TQClass_QDChartParameter* X = L.Stiff->QDChartAxisX()->ChartParameter();
    X->SetTitle(QStringLiteral("Anions (meq/l)"));
    X->SetTitleStiffLeft(QStringLiteral("Cations (meq/l)"));
    L.Stiff->SignOutLine()->SetSolidSingleColor(StiffFillColor);
    L.Stiff->PrepareResultTable();
    L.Chart->FinalChartCalculation(L.Stiff->QDChartAxisX()->AxisParams(), L.Stiff->QDChartAxisY()->AxisParams());
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartStiffLayout(TChartStiffLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
