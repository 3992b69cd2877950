// A layout page of 1000 by 1000 units with a single chart of four parameters (calcium, magnesium, sodium and
// potassium: 50, 25, 15 and 10), a pie or bars, each parameter filled in a colour of its own, and the chart's result
// record already in its table. Shared by the drawing test and the pictures of ./dev shots.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <memory>
#include <vector>

namespace quarvo::test {

inline const TColor SingleChartColors[4] = {0x3030D0, 0x30A030, 0xD07030, 0x20C0E0}; // red, green, blue, yellow
inline const double SingleChartValues[4] = {50, 25, 15, 10};

// The values of each parameter, their shares and angles, and one result record per row of values.
inline void AddSingleChartRows(TQClass_QDSingleCharts& ASingle, const std::vector<std::vector<double>>& ARows) {
    TQClass_SingleChartParams* Params = ASingle.SingleChartParams();
    for (const std::vector<double>& Row : ARows) {
        for (int i = 0; i < Params->Count() && i < int(Row.size()); ++i) Params->Param(i)->m_Value = Row[size_t(i)];
        Params->CalculateShares();
        Params->AttachResultsToRecord(*ASingle.ResultTable()->AppendRecord());
    }
}

struct TChartSingleLayout {
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDSingleCharts* Single = nullptr;
};

inline TChartSingleLayout BuildChartSingleLayout(TQDChartType AType) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TChartSingleLayout L;
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Layout->GraphicObjects());
    L.Chart->SetBasicProperties(100, 150, 800, 700, 1);
    L.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtSingleCharts);
    L.Single = L.Chart->QDChart()->SingleCharts();
    L.Single->SetChartType(AType);
    const char* Titles[4] = {"Ca", "Mg", "Na", "K"};
    for (int i = 0; i < 4; ++i) {
        auto* Param = L.Single->SingleChartParams()->AddClassToCollection<TQClass_SingleChartParam>();
        Param->SetTitle(QLatin1String(Titles[i]));
        Param->SignOutLine()->SetSolidSingleColor(SingleChartColors[i]);
    }
    L.Single->ChartTemplateSingleCharts()->Contour()->SetWidthHMM(80);
    AddSingleChartRows(*L.Single, {std::vector<double>(std::begin(SingleChartValues), std::end(SingleChartValues))});
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartSingleLayout(TChartSingleLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
