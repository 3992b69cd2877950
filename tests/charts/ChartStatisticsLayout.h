// Layout pages of 1000 by 1000 units with a histogram or a box plot of fixed values, their bars and box filled in
// one colour, a Schoeller diagram of two water samples (red dots and blue rings), or an extended Durov diagram
// with one sample in the square, both triangles and both extensions; the box plot's outlier a red dot.
// Shared by the drawing test and the pictures of ./dev shots.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"

#include <memory>

namespace quarvo::test {

inline constexpr TColor ChartBarColor = 0xE0A040; // a light blue
inline constexpr TColor ChartBoxColor = 0x40C0F0; // an orange yellow

// The two samples of the Schoeller diagram: mg/l of Ca, Mg, Na and Cl.
inline const double SchoellerSamples[2][4] = {{60, 12, 25, 40}, {8, 2.5, 90, 0.5}};

// The Durov sample in chart coordinates: square (0, 1), left triangle (3, 4), top triangle (5, 6), the lower
// extension (7, 8) and the right one (9, 10).
inline const double DurovNSample[11] = {0.3, 0.6, 0, -0.45, 0.35, 0.45, 1.4, 0.3, -0.4, 1.6, 0.6};

struct TChartStatisticsLayout {
    std::unique_ptr<TTestSymbolRegistries> Symbols; // the outliers' symbol library while the layout lives
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawQDChart* Chart = nullptr;
};

inline TChartStatisticsLayout BuildChartStatisticsLayout(TCTO_DiagrammTyp AKind) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TChartStatisticsLayout L;
    L.Symbols = std::make_unique<TTestSymbolRegistries>();
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Layout->GraphicObjects());
    L.Chart->SetBasicProperties(50, 50, 900, 900, 1);
    L.Chart->QDChart()->SetChartType(AKind);
    auto Values = CreateRoot<TQClass_Table>();
    if (AKind == TCTO_DiagrammTyp::gdtHistogram) {
        // 25 chloride values, more of them in the middle
        for (int i = 0; i < 25; ++i) Values->AppendRecord()->SetValueReal(0, 20 + (i * 7) % 13 + (i % 5) * 3, 0);
        TQClass_QDChartHistogram* Histogram = L.Chart->QDChart()->Histogram();
        Histogram->SignOutLine()->SetSolidSingleColor(ChartBarColor);
        Histogram->XAxisHistogram()->QDChartAxis()->ChartParameter()->SetTitle(QStringLiteral("Chloride"));
        Histogram->YAxisHistogram()->QDChartAxis()->ChartParameter()->SetTitle(QStringLiteral("Count"));
        Histogram->AddToResultTable(Values.get(), 0);
    } else if (AKind == TCTO_DiagrammTyp::gdtDurovN) {
        TQClass_QDChartDurovN* DurovN = L.Chart->QDChart()->DurovN();
        DurovN->QDChartDurovExt()->SetUseExt(true);
        const char* Names[2][3] = {{"Ca", "Mg", "Na+K"}, {"HCO3", "SO4", "Cl"}};
        for (int t = 0; t < 2; ++t) {
            TQClass_QDChartTriangleDurov* T =
                t == 0 ? DurovN->QDChartTriangleDurovLeft() : DurovN->QDChartTriangleDurovTop();
            T->QDChartParameterTop()->SetTitle(QLatin1String(Names[t][0]));
            T->QDChartParameterBottom()->SetTitle(QLatin1String(Names[t][1]));
            T->QDChartParameterRight()->SetTitle(QLatin1String(Names[t][2]));
        }
        DurovN->QDChartDurovExt()->QDChartDurovXYRight()->QDChartAxis()->ChartParameter()->SetTitle(
            QStringLiteral("pH"));
        DurovN->QDChartDurovExt()->QDChartDurovXYBottom()->QDChartAxis()->ChartParameter()->SetTitle(
            QStringLiteral("TDS"));
        auto* Serie = L.Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(Serie->Symbol()->Symbol()), DotSymbol, DotColor);
        TQClass_Record* Sample = Serie->Pictures()->AppendRecord();
        for (int c = 0; c < 11; ++c)
            if (c != 2) Sample->SetValueReal(c, DurovNSample[c], 6);
        // The extensions' values as measured on their axes (0 to 1): the final calculation moves them into place.
        TQClass_ValueAxisParams* X = DurovN->QDChartDurovExt()->QDChartDurovXYRight()->QDChartAxis()->AxisParams();
        TQClass_ValueAxisParams* Y = DurovN->QDChartDurovExt()->QDChartDurovXYBottom()->QDChartAxis()->AxisParams();
        for (TQClass_ValueAxisParams* A : {X, Y}) {
            A->SetUserRange(true);
            A->SetUserVon(0);
            A->SetUserBis(1);
            A->SetDecimals(1);
        }
        Sample->SetValueReal(8, DurovNSample[8] + 1, 6);
        Sample->SetValueReal(9, DurovNSample[9] - 1, 6);
        L.Chart->FinalChartCalculation(X, Y);
    } else if (AKind == TCTO_DiagrammTyp::gdtSchoeller) {
        TQClass_QDChartSchoeller* Schoeller = L.Chart->QDChart()->SchoellerChart();
        for (const char* Ion : {"Ca", "Mg", "Na", "Cl"})
            Schoeller->SchoellerChartParams()->AddClassToCollection<TQClass_SchoellerChartParam>()->SetTitle(
                QLatin1String(Ion));
        Schoeller->SetXAxis();
        Schoeller->SetYAxisLabel(QStringLiteral("mg/l"));
        TQClass_QDChartSeries* Series = L.Chart->QDChartParams()->DrawSeries()->Series();
        for (int s = 0; s < 2; ++s) {
            auto* Serie = Series->AddClassToCollection<TQClass_QDChartSerie>();
            SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(Serie->Symbol()->Symbol()),
                          s == 0 ? DotSymbol : RingSymbol, s == 0 ? DotColor : RingColor);
            TQClass_Record* Sample = Serie->Pictures()->AppendRecord();
            for (int k = 0; k < 4; ++k) {
                Sample->SetValueReal(2 * k, k, 0);
                Sample->SetValueReal(2 * k + 1, SchoellerSamples[s][k], 6);
            }
        }
        L.Chart->FinalChartCalculation(Schoeller->ValueAxisParamsX(), Schoeller->ValueAxisParamsY());
    } else {
        for (int i = 1; i <= 20; ++i) Values->AppendRecord()->SetValueReal(0, i, 0);
        Values->AppendRecord()->SetValueReal(0, 45, 0); // an outlier
        TQClass_QDChartBoxplot* Boxplot = L.Chart->QDChart()->Boxplot();
        TQClass_QDChartParameter* Parameter = Boxplot->QDChartParameters()->Parameter(0);
        Parameter->SetTitle(QStringLiteral("Sulphate"));
        Parameter->ChartParameterOptions_Boxplot()->SignOutLine()->SetSolidSingleColor(ChartBoxColor);
        Parameter->ChartParameterOptions_Boxplot()->SetWhiskerWidth(50);
        TQClass_DataSeqSymbol* Outlier = Parameter->ChartParameterOptions_Boxplot()->DataSeqSymbol();
        SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(Outlier->Symbol()), DotSymbol, DotColor);
        Boxplot->YAXisBoxplot()->QDChartAxis()->ChartParameter()->SetTitle(QStringLiteral("mg/l"));
        Boxplot->AddToResultTable(Values.get());
    }
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartStatisticsLayout(TChartStatisticsLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
