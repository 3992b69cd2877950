// The circle chart: the range labels at the outer ring and the centre, the value rings and the spokes, then every
// serie's symbols, point labels and connecting line. The result tables hold the points as x and y of the circle
// (radius 1); the chart world maps them with the top of the circle for an angle of 0.
#include "charts/drawing/TChartPainter.h"

#include "base/QuarvoNumberTexts.h"

#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TQuarvoDC.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_TickLine.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TSGN_SgnReg.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <cmath>

namespace quarvo {

namespace {

// The alignment of a range label by the labels font: ending at the left edge, beginning at the right one, or
// centred; always standing on its anchor.
void RangeLabelAnchor(const TQClass_Font* AFont, double& AX, quint16& AAlign) {
    // The horizontal anchor is in chart units, from -1 to 1 across the circle. The 8 in each
    // alignment makes the text stand on its anchor, while 2, 0 or 6 picks ending, beginning or
    // centred. Left wins if the font reports both sides.
    if (AFont && AFont->TextAlignLeft()) {
        AX = -1;
        AAlign = 2 | 8;
    } else if (AFont && AFont->TextAlignRight()) {
        AX = 1;
        AAlign = 0 | 8;
    } else {
        AX = 0;
        AAlign = 6 | 8;
    }
}

} // namespace

// Draws the bare circle: the outer line and the spokes, without labels, rings or series.
void TQClass_DrawQDChart::DrawCircleChartTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                                  TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    TQClass_QDChartCircle* Circle = Chart ? Chart->CircleChart() : nullptr;
    const TChartPainter P(*this, ADrawDC, ATemplateBlock, AWorld, AChartWorld, ADrawOpt);
    if (!Circle || !P.Template) return;
    if (const TQClass_Line* Contour = P.Template->Contour(); Contour && Contour->Style() != 0) {
        TQuarvoDC NoDevice(nullptr);
        // The device is used only when no block records the drawing; otherwise an empty device is
        // passed, so the circle goes to the block alone.
        TQuarvoDC& DC = ADrawDC && !ATemplateBlock ? *ADrawDC : NoDevice;
        // The radius is the page distance from the centre to chart X = 1. The absolute value keeps
        // it positive whichever way the chart world runs.
        const int CX = P.WX(0);
        Contour->DrawCircle(DC, ATemplateBlock, *AWorld, P.Layer(), CX, P.WY(0), std::abs(P.WX(1) - CX), false);
    }
    // The count and the end points read below come from this call. IntDrawCircleChart walks the
    // same points without computing them itself.
    Circle->CalcSegmentPoints();
    for (int K = 0; K < Circle->SegmentPointCount(); ++K)
        if (const TQClass_WorldPoint3D* End = Circle->GetAngleSemgentPoint(K))
            P.Line(P.Template->MainDivisions(), 0, 0, End->X(), End->Y());
}

// Works from the back to the front: range labels, value rings, spokes, then the series. Later
// steps cover earlier ones, so the order decides what stays visible.
void TQClass_DrawQDChart::IntDrawCircleChart(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                             TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    TQClass_QDChartCircle* Circle = Chart ? Chart->CircleChart() : nullptr;
    TQClass_QDChartAxisCircle* Radius = Circle ? Circle->QDChartAxisCircle() : nullptr;
    TQClass_ValueAxisParams* Axis = Radius ? Radius->AxisParams() : nullptr;
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    if (!Axis || !P.Template) return;
    const TQClass_TextDrawOption* Labels = P.Template->Labels();
    const bool DrawLabels = Labels && Labels->DoDraw();
    std::unique_ptr<TQClass_DrawText> Text = P.NewText(Labels ? Labels->Font() : nullptr);
    double LabelX = 0;
    quint16 Align = 14;
    RangeLabelAnchor(Labels ? Labels->Font() : nullptr, LabelX, Align);
    // One text object serves the range and ring labels alike. A value that is not finite gets no
    // label, though its ring can still be drawn.
    const auto Label = [&](double AHeight, double AValue) {
        if (DrawLabels && std::isfinite(AValue))
            P.WorldText(*Text, P.WX(LabelX), P.WY(AHeight), FloatToStrFixedLocal(AValue, Axis->Decimals()), Align);
    };

    // Must precede the labels and rings, which read the start value, end value and step from the
    // axis.
    Axis->CalculateDrawing();
    Label(-1, Axis->FEndValue);
    Label(0, Axis->StartValue);
    const double Range = Axis->FEndValue - Axis->StartValue;
    const TQClass_Line* Rings = P.Template->HelpDivisions();
    const auto Ring = [&](double R, double AValue) {
        // A radius of 0 or less is no ring, so neither the circle nor its label is drawn.
        if (!std::isfinite(R) || R <= 0) return;
        // A missing line or style 0 drops only the circle; the value label below is still written.
        if (Rings && Rings->Style() != 0) {
            const int CX = P.WX(0), CY = P.WY(0);
            const int DR = std::abs(P.WX(R) - CX);
            TQuarvoDC NoDevice(nullptr);
            TQuarvoDC& DC = ADrawDC && !AParentClass ? *ADrawDC : NoDevice;
            Rings->DrawCircle(DC, AParentClass, *AWorld, P.Layer(), CX, CY, DR, false);
        }
        Label(-R, AValue);
    };
    // A given number of rings divides the radius evenly: M = 3 puts them at 3/4, 2/4 and 1/4, and
    // the values are computed back from the radii. The centre and the outer edge are not among
    // them, having their labels already.
    if (Axis->UseAnzahlHaupt() && Axis->AnzahlHaupt() > 0) {
        const int M = Axis->AnzahlHaupt();
        for (int K = M; K >= 1; --K) {
            const double R = double(K) / (M + 1);
            Ring(R, Axis->ReNormiereEinzelWert(R));
        }
    } else if (const double S = Axis->StepValue; std::isfinite(Range) && Range > 0 && std::isfinite(S) && S > 0) {
        // at most the axis's own limit of main ticks
        const double Count = std::min(std::trunc(Range / S) - 1, double(MaxAxisMainTicks));
        // A range shorter than two steps gives a count of 0 or less, and the loop draws nothing.
        for (int K = int(Count); K >= 1; --K) {
            const double Value = Axis->StartValue + S * K;
            Ring(Axis->NormiereEinzelWert(Value), Value);
        }
    }
    for (int K = 0; K < Circle->SegmentPointCount(); ++K)
        if (const TQClass_WorldPoint3D* End = Circle->GetAngleSemgentPoint(K))
            P.Line(P.Template->MainDivisions(), 0, 0, End->X(), End->Y());

    // The series: the centre and the device radius of the chart's unit.
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartSeries* Series = Params && Params->DrawSeries() ? Params->DrawSeries()->Series() : nullptr;
    const TSGN_SgnReg* Registry = SignRegistry();
    // Without series the labels, rings and spokes are already complete. A missing registry is no
    // reason to stop: it costs only the symbols.
    if (!Series) return;
    const int CX = P.WX(0), CY = P.WY(0);
    const double R = std::abs(P.WX(1) - CX);
    TQ_Quarvo* Block = CheckExportBlock(AParentClass, QStringLiteral("ChartSeries"));
    TQuarvoDC NoDevice(nullptr);
    TQuarvoDC& DC = ADrawDC && !Block ? *ADrawDC : NoDevice;
    // A second painter for the series, alike except that it records into the series block instead
    // of the parent.
    const TChartPainter S(*this, ADrawDC, Block, AWorld, AChartWorld, ADrawOpt);
    for (int i = 0; i < Series->SerieCount(); ++i) {
        const TQClass_QDChartSerie* Serie = Series->Serie(i);
        if (!Serie) continue;
        const TQClass_QDChartLineConnection* Connection = Serie->QDChartLineConnection();
        const bool Connect = Connection && Connection->DrawConnection();
        // A new polyline for each serie, so points cannot run over from one to the next. It starts
        // without the element's layer and curve settings, hence the copying.
        auto Poly = CreateRuntime<TQClass_DrawPolyLine>();
        Poly->GetBasic()->SetLayer(P.Layer());
        if (Connection && Poly->PolyCurve() && Connection->PolyCurve())
            Poly->PolyCurve()->AssignClass(Connection->PolyCurve());
        const TQClass_DataSeqSymbol* Symbol = Serie->Symbol();
        const auto* Stored = Symbol ? dynamic_cast<const TQClass_GraphicSymbol*>(Symbol->Symbol()) : nullptr;
        // drawn from a copy without rotation scaling: the stored symbol stays as the user set it
        std::unique_ptr<TQClass_GraphicSymbol> Drawn;
        if (Stored) {
            Drawn = CreateRuntime<TQClass_GraphicSymbol>();
            Drawn->AssignClass(Stored);
            if (TQClass_SingleSymbol* Defs = Drawn->SymbolDefs()) Defs->SetScaleRotatedSymbol(false);
        }
        const int XWide = Symbol ? Symbol->XWide() : 0;
        const int YWide = Symbol ? Symbol->YWide() : 0;
        const TQClass_QDChartPointLabel* PointLabel = Serie->PointLabel();
        // Stays null when the serie shows no point labels, which is what the loop tests for each
        // point.
        std::unique_ptr<TQClass_DrawText> LabelText =
            PointLabel && PointLabel->DrawLabel() ? S.NewText(PointLabel->Font()) : nullptr;
        const TQClass_TickLine* Tick = PointLabel ? PointLabel->TickLine() : nullptr;
        const TQClass_Table* Pictures = Serie->Pictures();
        for (int k = 0; Pictures && k < Pictures->RecordCount(); ++k) {
            const TQClass_Record* Row = Pictures->GetRecord(k);
            bool XOK = false, YOK = false;
            const double X = Row->GetValueReal(0, XOK);
            const double Y = Row->GetValueReal(1, YOK);
            // A rejected point is left out of the connecting line too, so the line joins its
            // neighbours directly.
            if (!XOK || !YOK || !std::isfinite(X) || !std::isfinite(Y) || X < -1 || X > 1) continue;
            // Computed from the centre and radius, not through WX: with CX = 1000, R = 400 and X =
            // 0.5 the point lies at 800.
            const int PX = int(std::lround(CX - X * R));
            const int PY = int(std::lround(CY - Y * R));
            // The symbol is placed by its corner, so half its width and height are taken off to
            // centre it on the point.
            if (Registry && Drawn)
                Registry->DrawSymbolToWorld(DC, Block, *Drawn, *AWorld, P.Layer(), PX - XWide / 2, PY - YWide / 2,
                                            XWide, YWide);
            if (LabelText && !Row->GetValue(2).isEmpty()) {
                const int Length = Tick ? Tick->TickLength() : 0;
                // The label starts 5 units off the symbol's corner: for PX = 500 and XWide = 40
                // that is 525. A tick of length 30 runs diagonally on to 555, where the text
                // begins; without a tick the text stands at 525.
                const int TX1 = PX + XWide / 2 + 5, TY1 = PY - YWide / 2 - 5;
                if (Tick) S.WorldLine(Tick->Line(), TX1, TY1, TX1 + Length, TY1 - Length);
                S.WorldText(*LabelText, TX1 + Length, TY1 - Length, Row->GetValue(2), 8);
            }
            // The point joins the line whether or not a symbol or label was drawn for it.
            if (Connect) Poly->PolyPoints()->AddSimplePoint(TPoint{PX, PY}, false);
        }
        // A line needs two points; with fewer, the serie is finished after its symbols and labels.
        if (!Connect || Poly->PolyPoints()->Count() < 2) continue;
        // Connection cannot be null here, because Connect is true only if it exists.
        if (TQClass_Line* Outline = Poly->GetOutLine(); Outline && Connection->Line())
            Outline->AssignClass(Connection->Line());
        Poly->SimpleSignOutLineOut(ADrawDC, Block, AWorld, ADrawOpt,
                                   {TQL_DrawFillOption::QLDT_OutLine, TQL_DrawFillOption::QLDT_ForceOpenPoly});
    }
}

} // namespace quarvo
