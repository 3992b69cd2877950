// The Stiff diagram's two halves: the axes of each half with the parameter names on the y axis, the frame lines of
// the right half, and the polygon of a half from its result table. The drawing pass mirrors the x axis while the
// left half draws, so that one set of routines serves both.
#include "charts/drawing/TChartPainter.h"

#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

using enum Tvap_DrawOption;

namespace {

struct TStiffAxes {
    TQClass_QDChartStiff* Stiff = nullptr;
    TQClass_QDChartParameter* XParameter = nullptr;
    TQClass_ValueAxisParams* X = nullptr;
    TQClass_ValueAxisParams* Y = nullptr;
    explicit TStiffAxes(const TQClass_QDChart* AChart) {
        Stiff = AChart ? AChart->StiffChart() : nullptr;
        const TQClass_QDChartAxis* XAxis = Stiff ? Stiff->QDChartAxisX() : nullptr;
        const TQClass_QDChartAxis* YAxis = Stiff ? Stiff->QDChartAxisY() : nullptr;
        XParameter = XAxis ? XAxis->ChartParameter() : nullptr;
        X = XAxis ? XAxis->AxisParams() : nullptr;
        Y = YAxis ? YAxis->AxisParams() : nullptr;
    }
    bool Complete() const { return Stiff && XParameter && X && Y; }
};

// The x axis at the top and at the bottom as the x parameter asks, then the y axis on the half's side with the
// parameter names.
void DrawStiffAxes(TQClass_DrawQDChart& AChart, TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                   TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt, const TStiffAxes& A, const QString& ATitle,
                   Tvap_DrawOption AYSide) {
    if (A.XParameter->DrawRightTop())
        AChart.DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, A.X,
                             {vapdo_AsTopXAxis, vapdo_Outerticks, vapdo_Innerticks}, ATitle, ADrawOpt, nullptr, 0);
    if (A.XParameter->DrawLeftBottom())
        AChart.DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, A.X, {vapdo_Outerticks, vapdo_Innerticks},
                             ATitle, ADrawOpt, nullptr, 0);
    AChart.DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, A.Y, {AYSide, vapdo_Outerticks, vapdo_Innerticks},
                         QString(), ADrawOpt, A.Y->CategorieLabels(), 0);
}

} // namespace

void TQClass_DrawQDChart::DrawStiffTemplateRight(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                                 TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TStiffAxes A(QDChart());
    if (!A.Complete() || !AWorld || !AChartWorld) return;
    A.Stiff->PrepareCategoriesLabelsRight();
    DrawStiffAxes(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt, A, A.XParameter->Title(),
                  vapdo_AsRightYAxis);
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    if (!P.Template) return;
    if (A.XParameter->DrawRightTop()) P.Line(P.Template->Contour(), -1, 1, 1, 1);
    if (A.XParameter->DrawLeftBottom()) P.Line(P.Template->Contour(), -1, 0, 1, 0);
    P.Line(P.Template->Contour(), 0, 0, 0, 1);
}

void TQClass_DrawQDChart::DrawStiffTemplateLeft(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                                TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TStiffAxes A(QDChart());
    if (!A.Complete() || !AWorld || !AChartWorld) return;
    A.Stiff->PrepareCategoriesLabelsLeft();
    DrawStiffAxes(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt, A, A.XParameter->TitleStiffLeft(),
                  vapdo_AsLeftYAxis);
}

std::vector<QPointF> TQClass_DrawQDChart::StiffPolygon() const {
    const TStiffAxes A(QDChart());
    std::vector<QPointF> Points;
    if (!A.Stiff || !A.X) return Points;
    const bool Left = A.X->Spiegel();
    const TQClass_Table* Rows = Left ? A.Stiff->ResultTableLeft() : A.Stiff->ResultTableRight();
    const TQClass_Table* Right = A.Stiff->ResultTableRight();
    const int n = Right ? Right->RecordCount() : 0;
    if (!Rows || n == 0 || Rows->RecordCount() < n) return Points;
    const double Axis = Left ? 1 : 0;
    for (int k = 0; k < n; ++k) {
        const TQClass_Record* Row = Rows->GetRecord(k);
        const double Y = Row->GetValueReal(1);
        if (k == 0) Points.emplace_back(Axis, Y);
        Points.emplace_back(Row->GetValueReal(0), Y);
        if (k == n - 1) Points.emplace_back(Axis, Y);
    }
    return Points;
}

} // namespace quarvo
