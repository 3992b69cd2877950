// The single charts: the pie or the bars of one chart, drawn in the page world inside the element's rectangle. A
// chart is the result record of the page being drawn; with a single record every page shows it, and a page beyond
// the records draws nothing.
#include "charts/element/TQClass_DrawQDChart.h"

#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "document/TQ_GraphicBasic.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

// The pie's square in page units: centre and radius from the element's rectangle.
struct TPieBox {
    int CX, CY, R;
    explicit TPieBox(const TRect& AElement)
        : CX(AElement.Left + AElement.Right / 2), CY(AElement.Top + AElement.Bottom / 2),
          R(std::min(AElement.Right, AElement.Bottom) / 2) {}
};

// What the pie and the bars share: the parameters, the record of the page, the export group "ChartSeries" and the
// context to draw on (none while exporting).
struct TSingleChartPass {
    TQClass_SingleChartParams* Params = nullptr;
    const TQClass_Record* Row = nullptr; // none: nothing to draw
    TQ_Quarvo* Block = nullptr;
    quint8 Layer = 0;
    TSingleChartPass(TQClass_DrawQDChart& AChart, TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                     TQClass_QDSingleCharts* ASingleChart)
        : FDrawDC(ADrawDC) {
        Params = ASingleChart ? ASingleChart->SingleChartParams() : nullptr;
        if (!Params || !AWorld || !(Row = AChart.SingleChartRecord())) return;
        Block = AChart.CheckExportBlock(AParentClass, QStringLiteral("ChartSeries"));
        Layer = AChart.GetBasic()->Layer();
    }
    TQuarvoDC& DC() { return FDrawDC && !Block ? *FDrawDC : FNoDevice; }
    // The parameters with an angle, in collection order.
    std::vector<TQClass_SingleChartParam*> Drawn() const {
        std::vector<TQClass_SingleChartParam*> Result;
        for (int i = 0; i < Params->Count(); ++i)
            if (TQClass_SingleChartParam* P = Params->Param(i); P && P->m_Angle != 0 && P->SignOutLine())
                Result.push_back(P);
        return Result;
    }

private:
    TQuarvoDC* FDrawDC;
    TQuarvoDC FNoDevice{nullptr};
};

} // namespace

const TQClass_Record* TQClass_DrawQDChart::SingleChartRecord() const {
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDSingleCharts* Single = Chart ? Chart->SingleCharts() : nullptr;
    const TQClass_Table* Results = Single ? Single->ResultTable() : nullptr;
    if (!Results) return nullptr;
    const int Page = GetGraphActPage();
    if (Page >= 1 && Results->RecordCount() >= Page) return Results->GetRecord(Page - 1);
    return Results->RecordCount() == 1 ? Results->GetRecord(0) : nullptr;
}

void TQClass_DrawQDChart::IntDrawPie(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                     const TQL_DrawOptions&, TQClass_QDSingleCharts* ASingleChart) {
    TSingleChartPass Pass(*this, ADrawDC, AParentClass, AWorld, ASingleChart);
    if (!Pass.Row) return;
    const TPieBox Box(ElementRectangle());
    Pass.Params->RecalcCoordinatesPie(*Pass.Row, Box.CX, Box.CY, Box.R);
    for (TQClass_SingleChartParam* P : Pass.Drawn())
        P->SignOutLine()->DrawPie(Pass.DC(), Pass.Block, *AWorld, Pass.Layer, Box.CX - Box.R, Box.CY - Box.R,
                                  Box.CX + Box.R, Box.CY + Box.R, P->m_xp1, P->m_yp1, P->m_xp2, P->m_yp2);
}

void TQClass_DrawQDChart::DrawPieTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld) {
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDSingleCharts* Single = Chart ? Chart->SingleCharts() : nullptr;
    const TQClass_QDChartTemplateSingleCharts* Template = Single ? Single->ChartTemplateSingleCharts() : nullptr;
    const TQClass_Line* Contour = Template ? Template->Contour() : nullptr;
    if (!Contour || !AWorld) return;
    const TPieBox Box(ElementRectangle());
    TQuarvoDC NoDevice(nullptr);
    TQuarvoDC& DC = ADrawDC && !AParentClass ? *ADrawDC : NoDevice;
    const double L = Box.CX - Box.R, T = Box.CY - Box.R;
    // start and end on the same point: the whole circle
    Contour->DrawArcChordPie(DC, AParentClass, *AWorld, GetBasic()->Layer(), TSymDrawType::SymArc, L, T, Box.CX + Box.R,
                             Box.CY + Box.R, L, T, L, T);
}

void TQClass_DrawQDChart::IntDrawBar(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                     const TQL_DrawOptions&, TQClass_QDSingleCharts* ASingleChart) {
    TSingleChartPass Pass(*this, ADrawDC, AParentClass, AWorld, ASingleChart);
    if (!Pass.Row) return;
    const TRect R = ElementRectangle();
    Pass.Params->RecalcCoordinatesBar(*Pass.Row, R.Left, R.Top + R.Bottom, R.Right, R.Bottom);
    // top left to bottom right, so that the bar reaches its top exactly
    for (TQClass_SingleChartParam* P : Pass.Drawn())
        P->SignOutLine()->DrawRectangle(Pass.DC(), Pass.Block, *AWorld, Pass.Layer, std::min(P->m_xp1, P->m_xp2),
                                        std::min(P->m_yp1, P->m_yp2), std::max(P->m_xp1, P->m_xp2),
                                        std::max(P->m_yp1, P->m_yp2), true);
}

} // namespace quarvo
