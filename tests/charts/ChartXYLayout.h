// A layout page of 1000 by 1000 units with an XY diagram in a single-object frame, computed through the fake loader:
// serie "A" (red dots, connected, labelled with anchor 4) has a point beyond the x axis' end, serie "B" (blue rings)
// is neither connected nor labelled. Shared by the drawing test and the picture of ./dev shots. The symbol
// registries of the test library live as long as the layout.
#pragma once

#include "charts/FakeChartLoader.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/ScopedValue.h"
#include "primitives/QuarvoPalettes.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarvo::test {

struct TChartXYPoint {
    double X, Y; // axis values
    const char* Label;
};

// Serie A's third point lies at x 10.001 of an axis ending at 10: it is skipped.
inline const std::vector<TChartXYPoint> ChartXYSerieA = {
    {1, 10, "B1"}, {10.001, 50, "B2"}, {5, 40, "B3"}, {9, 90, "B4"}};
inline const std::vector<TChartXYPoint> ChartXYSerieB = {{3, 70, ""}, {7, 20, ""}};

struct TChartXYLayout {
    std::unique_ptr<TTestSymbolRegistries> Symbols;
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawQDChart* Chart = nullptr;
};

inline void SetChartXYAxis(TQClass_QDChartAxis* AAxis, double ATo, double AStep, const char* ATitle) {
    TQClass_ValueAxisParams* A = AAxis->AxisParams();
    A->SetUserRange(true);
    A->SetUserVon(0);
    A->SetUserBis(ATo);
    A->SetUseAnzahlHaupt(false);
    A->SetStep(AStep);
    A->SetAnzahlTeil(1);
    A->SetDecimals(0);
    AAxis->ChartParameter()->SetTitle(QLatin1String(ATitle));
}

// ABeforeCalculation may add to the series before they are computed.
inline TChartXYLayout BuildChartXYLayout(const std::function<void(TQClass_QDChartSeries*)>& ABeforeCalculation = {}) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    RegisterChartFrameTestClasses();
    TChartXYLayout L;
    L.Symbols = std::make_unique<TTestSymbolRegistries>();
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    auto* Frame = AddTestChild<TTestChartSFrame>(L.Layout->GraphicObjects());
    Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
    L.Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    L.Chart->SetBasicProperties(50, 50, 900, 900, 1);
    TQClass_QDChart* Definition = L.Chart->QDChart();
    Definition->SetChartType(TCTO_DiagrammTyp::gdtXY);
    TQClass_QDChartXY* XY = Definition->XYChart();
    XY->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:CL$"));
    XY->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:NA$"));
    SetChartXYAxis(XY->XAxis(), 10, 2, "Chloride");
    SetChartXYAxis(XY->YAxis(), 100, 20, "Sodium");

    TQClass_QDChartSeries* Series = L.Chart->QDChartParams()->DrawSeries()->Series();
    auto AddSerie = [&](int ASymbol, TColor AColor, bool AConnected, bool ALabelled) {
        auto* Serie = Series->AddClassToCollection<TQClass_QDChartSerie>();
        TQClass_DataSeqSymbol* Symbol = Serie->Symbol();
        SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(Symbol->Symbol()), ASymbol, AColor);
        Symbol->SetXWide(30);
        Symbol->SetYWide(30);
        Serie->QDChartLineConnection()->SetDrawConnection(AConnected);
        TQClass_QDChartPointLabel* Label = Serie->PointLabel();
        Label->SetDrawLabel(ALabelled);
        Label->TickLine()->SetTickAnchor(4);
        Label->TickLine()->SetTickLength(15);
    };
    AddSerie(DotSymbol, DotColor, true, true);
    AddSerie(RingSymbol, RingColor, false, false);
    if (ABeforeCalculation) ABeforeCalculation(Series);

    TFakeChartLoader Loader;
    Loader.FillXY = [](int ACall, TQClass_Table* AResult) {
        for (const TChartXYPoint& P : ACall == 0 ? ChartXYSerieA : ChartXYSerieB) {
            TQClass_Record* R = AResult->AppendRecord();
            R->SetValueReal(0, P.X, 6);
            R->SetValueReal(1, P.Y, 6);
            R->SetValue(2, QLatin1String(P.Label));
        }
    };
    static TFakeChartLoader* Current = nullptr;
    Current = &Loader;
    {
        const ScopedValue<TMesDataLoaderOf> Bound{MesDataLoaderOf,
                                                  [](TQClass_MesdataInvidList* M) -> IQuarvoMesDataLoader* {
                                                      return M == LoaderToken() ? Current : nullptr;
                                                  }};
        L.Chart->CreateElementPictures();
    }
    Current = nullptr;
    L.Chart->CalcDraw();
    return L;
}

inline QImage DrawChartXYLayout(TChartXYLayout& L) {
    return DrawHalfScalePage(1000, 1000, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
