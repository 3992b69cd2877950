// The user's drawings in a diagram: polylines and polygons (the fields of a classification, for example), texts and
// symbols of the chart design, placed in chart coordinates or, where the kind has value axes, at axis values.
#include "charts/drawing/TChartPainter.h"

#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "primitives/QuarvoGisShapes.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QScopeGuard>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace quarvo {

namespace {

// a lies beyond b, values within the default relative tolerance counting as equal.
bool Beyond(double A, double B) {
    return TChartPainter::Beyond(A, B);
}

// Empties AKnots from its end and refills it from APoints, so one polyline can serve shape after
// shape. ACorners may be shorter than APoints: a point without an entry counts as no corner, so {}
// gives a line without corners.
void SetKnots(TQClass_PolyPoints& AKnots, const std::vector<TPoint>& APoints, const std::vector<bool>& ACorners) {
    while (AKnots.Count() > 0) AKnots.FreeI(AKnots.At(AKnots.Count() - 1));
    for (size_t i = 0; i < APoints.size(); ++i) AKnots.AddSimplePoint(APoints[i], i < ACorners.size() && ACorners[i]);
}

} // namespace

// Turns a stored position into the chart coordinates NX and NY and tells whether the element is
// drawn. Both outputs are written even when the result is false, so a caller has to test the
// result before using them.
bool TQClass_DrawQDChart::CheckUserElement(double AX, double AY, bool AAbsCoords, bool AClip, double& NX,
                                           double& NY) const {
    const TQClass_QDChartParams* Params = QDChartParams();
    // The axis conversion needs both the element's own flag and the chart's permission. If either
    // is missing, the stored values count as chart coordinates as they stand: 0.25 stays 0.25.
    if (AAbsCoords && Params && Params->AllowAbsoluteDesigns()) {
        NX = Params->GetDesignPolyPointNormX(AX);
        NY = Params->GetDesignPolyPointNormY(AY);
    } else {
        NX = AX;
        NY = AY;
    }
    // Tested after the conversion, because a finite axis value can still turn into one that is not
    // finite, as the logarithm of zero would.
    if (!std::isfinite(NX) || !std::isfinite(NY)) return false;
    // The edges belong to the chart: 1, or a value a rounding error above it, stays, while 1.2
    // lies beyond 1 and is refused.
    if (AClip && (Beyond(0, NX) || Beyond(NX, 1) || Beyond(0, NY) || Beyond(NY, 1))) return false;
    return true;
}

// Draws in layers, where a later one covers an earlier one: the user's areas, the grain-size
// bands, the Stiff polygon. Areas and bands go through DrawArea and share the drawing polyline
// Poly, whose knots are replaced for each shape.
void TQClass_DrawQDChart::DrawChartDesignPolys(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                               TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    const TQClass_UserPolyLines* Areas = Design && Design->DrawPolys() ? Design->UserPolyLines() : nullptr;
    const bool Stiff = ChartType() == TCTO_DiagrammTyp::gdtStiff;
    const bool Grain = ChartType() == TCTO_DiagrammTyp::gdtGrain;
    // Stiff and grain charts go on without user areas because they bring shapes of their own; for
    // the other kinds nothing would be left to draw.
    if ((!Areas && !Stiff && !Grain) || !Params || !AWorld || !AChartWorld) return;
    const TChartPainter P(*this, ADrawDC, ATemplateBlock, AWorld, AChartWorld, ADrawOpt);
    // Chart value 0 may map to the larger world value, depending on the direction of the axis, so
    // the edges are put in order before they serve as the clipping rectangle.
    const int ClipLeft = std::min(P.WX(0), P.WX(1));
    const int ClipRight = std::max(P.WX(0), P.WX(1));
    const int ClipTop = std::min(P.WY(0), P.WY(1));
    const int ClipBottom = std::max(P.WY(0), P.WY(1));
    auto Poly = CreateRuntime<TQClass_DrawPolyLine>();
    Poly->GetBasic()->SetLayer(P.Layer());
    TQClass_PolyPoints* Knots = Poly->PolyPoints();
    const TQL_DrawFillOptions FillAndOutline{TQL_DrawFillOption::QLDT_BackFill, TQL_DrawFillOption::QLDT_OutLine};
    // One polyline with its own sign, or with the one given.
    const auto DrawArea = [&](TQClass_UserPolyLine* Area, const TQClass_SignOutLine* AOwnSign) {
        TQClass_PolyPoints* Stored = Area ? Area->PolyPoints() : nullptr;
        // An area without points draws nothing. This also ends the work on a band that
        // MakePolyLine had no curve areas to fill from.
        if (!Stored || Stored->Count() == 0) return;
        // A sign passed in takes precedence over the area's own. The grain bands pass the grain
        // chart's sign; the user's areas pass nullptr and keep theirs.
        if (const TQClass_SignOutLine* Sign = AOwnSign ? AOwnSign : Area->SignOutLine())
            Poly->GetSignOutLine()->AssignClass(Sign);
        if (Poly->PolyCurve() && Area->PolyCurve()) Poly->PolyCurve()->AssignClass(Area->PolyCurve());
        // The test below asks the points, not the area, whether they are axis values, so the
        // area's setting is handed on to them first.
        if (Area->AbsoluteCoords() && Params->AllowAbsoluteDesigns() && !Stored->HasAbsoluteCoords())
            Stored->SetAbsoluteCoords(true);
        // Points at axis values follow the axes: a copy is converted, the stored points stay as they are.
        std::unique_ptr<TQClass_PolyPoints> Converted;
        const TQClass_PolyPoints* Points = Stored;
        if (Stored->HasAbsoluteCoords()) {
            // Converted owns the copy that Points refers to from here on, so it has to live until
            // the loop below has read the points.
            Converted = CreateRuntime<TQClass_PolyPoints>();
            Converted->AssignClass(Stored);
            Params->CheckNormierePolyPoints(Converted.get());
            Points = Converted.get();
        }
        std::vector<TPoint> World;
        std::vector<bool> Corners;
        for (int k = 0; k < Points->Count(); ++k)
            if (const TQClass_PolyPoint* Point = Points->PointAt(k); Point && P.Finite({Point->RX(), Point->RY()})) {
                // Position and corner flag are added together, so the same index in both lists
                // means the same point, as SetKnots expects. A point that is not finite enters
                // neither list, and its neighbours are joined.
                World.push_back({P.WX(Point->RX()), P.WY(Point->RY())});
                Corners.push_back(Point->Unstetig());
            }
        if (World.empty()) return;
        SetKnots(*Knots, World, Corners);
        // Without clipping the polyline applies curve and corners itself, and the shape may reach
        // past the chart's square.
        if (!Area->ClipPoly()) {
            Poly->SimpleSignOutLineOut(ADrawDC, ATemplateBlock, AWorld, ADrawOpt, FillAndOutline);
            return;
        }
        // A smoothed area is cut as the curve it is drawn as; its parts are drawn as cut, straight along the border.
        const bool Closed = Poly->IsClosed();
        TQuarvoGisShape Shape;
        Shape.Polygon = Closed;
        Shape.Parts.emplace_back();
        // The outline has to be read while the area's own curve type is still set. After the
        // switch to linear below it would be the straight line between the knots, and the cut
        // would not match the smoothed shape.
        for (const TPoint& W : Poly->OutputPoints(Closed)) Shape.Parts.back().emplace_back(W.X, W.Y);
        const TQuarvoPolyCurveType CurveType = Poly->CurrentCurveType();
        // The cut points already follow the curve. Smoothing them again would bend the straight
        // edges along the border and round off the corners where the shape meets it.
        if (Poly->PolyCurve()) Poly->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_linear);
        // Poly is used again for the next shape, so the curve type is put back on every way out,
        // the return in the catch block included.
        const auto RestoreCurve = qScopeGuard([&] {
            if (Poly->PolyCurve()) Poly->PolyCurve()->SetPolyCurveType(CurveType);
        });
        TQuarvoGisShape Cut;
        try {
            Cut = IntersectShapeWithRect(Shape, ClipLeft, ClipTop, ClipRight, ClipBottom);
        } catch (const std::exception& E) {
            // A polygon the intersection cannot take (one that crosses itself, say) is left out; the rest draws.
            qWarning("Diagram \"%s\": the area \"%s\" could not be clipped and is not drawn: %s",
                     qPrintable(GetUserClassName()), qPrintable(Area->Name()), E.what());
            return;
        }
        // An outline that leaves the rectangle and comes back can fall into several parts; each is
        // drawn as a shape of its own with the same sign. If the cut leaves no part, nothing is
        // drawn.
        for (const std::vector<QPointF>& Part : Cut.Parts) {
            std::vector<TPoint> PartPoints;
            // Rounds to the nearest world unit instead of cutting off the fraction: 99.6 becomes
            // 100, not 99.
            for (const QPointF& Q : Part) PartPoints.push_back({int(std::lround(Q.x())), int(std::lround(Q.y()))});
            SetKnots(*Knots, PartPoints, {});
            Poly->SimpleSignOutLineOut(ADrawDC, ATemplateBlock, AWorld, ADrawOpt, FillAndOutline);
        }
    };
    // The list order is the drawing order, so a later area covers an earlier one.
    for (int i = 0; Areas && i < Areas->Count(); ++i) DrawArea(Areas->Area(i), nullptr);
    // The grain-size bands: the curve areas of the first serie's calculation, then the chart's own area set, both
    // in the grain chart's sign.
    const TQClass_QDChartGrain* GrainChart = Grain ? QDChart()->GrainChart() : nullptr;
    const TQClass_QDChartSeries* Series = Params->DrawSeries() ? Params->DrawSeries()->Series() : nullptr;
    // Both bands, the chart's own area set included, are drawn only when the chart has at least
    // one serie.
    if (GrainChart && Series && Series->SerieCount() > 0) {
        const auto DrawBand = [&](const TQClass_GrainConfCurveAreas* ACurveAreas) {
            // The band is built as a temporary user polyline so that it takes the same path
            // through DrawArea as a stored area. It can be dropped after the call because its
            // points have been copied into Poly by then.
            auto Band = CreateRuntime<TQClass_UserPolyLine>();
            MakePolyLine(ACurveAreas, *Band);
            DrawArea(Band.get(), GrainChart->GetSignOutLine());
        };
        const TQClass_QDChartSerie* First = Series->Serie(0);
        const TQClass_GrainConfCurveAreas* Calculated = First ? First->GrainCurveAreas() : nullptr;
        // A band needs two diameters or more: with a single entry the upper and the lower run
        // would lie on one vertical line with no area between them.
        if (Calculated && Calculated->GetGrainConfAreas() && Calculated->GetGrainConfAreas()->Count() > 1)
            DrawBand(Calculated);
        if (GrainChart->DrawCurveArea() == 1) DrawBand(GrainChart->GetCurveArea());
    }
    // The Stiff diagram's polygon of the half being drawn, over the user's polylines, on a polyline of its own.
    const TQClass_QDChartStiff* StiffChart = Stiff ? QDChart()->StiffChart() : nullptr;
    if (!StiffChart) return;
    std::vector<TPoint> World;
    for (const QPointF& C : StiffPolygon())
        if (P.Finite({C.x(), C.y()})) World.push_back({P.WX(C.x()), P.WY(C.y())});
    if (World.empty()) return;
    // A fresh polyline carries neither the sign nor the curve that the last area left on Poly.
    auto Polygon = CreateRuntime<TQClass_DrawPolyLine>();
    Polygon->GetBasic()->SetLayer(P.Layer());
    if (const TQClass_SignOutLine* Sign = StiffChart->SignOutLine()) Polygon->GetSignOutLine()->AssignClass(Sign);
    SetKnots(*Polygon->PolyPoints(), World, {});
    Polygon->SimpleSignOutLineOut(ADrawDC, ATemplateBlock, AWorld, ADrawOpt, FillAndOutline);
}

// Appends the outline to APolyLine, which should come in empty. Three diameters with the limits 10
// to 20, 40 to 60 and 90 to 100 give six points at 20, 60, 100, 90, 40 and 10. They are normalised
// here and must not be converted from axis values a second time.
void TQClass_DrawQDChart::MakePolyLine(const TQClass_GrainConfCurveAreas* ACurveAreas,
                                       TQClass_UserPolyLine& APolyLine) const {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_GrainConfAreas* Areas = ACurveAreas ? ACurveAreas->GetGrainConfAreas() : nullptr;
    TQClass_PolyPoints* Points = APolyLine.PolyPoints();
    if (!Params || !Areas || !Points) return;
    // out along the upper limit, back along the lower one: a closed band; the ends and the 0 % points are corners
    const int Count = Areas->Count();
    // Corners keep a smoothed curve from rounding off the upright sides at both ends, and from
    // swinging below the axis where a limit is exactly 0.
    for (int i = 0; i < Count; ++i)
        if (const TQClass_GrainConfArea* Area = Areas->Area(i))
            Points->AddPoint(0, 0, Params->GetDesignPolyPointNormX(Area->Diameter()),
                             Params->GetDesignPolyPointNormY(Area->ToA()),
                             i == 0 || i == Count - 1 || Area->ToA() == 0);
    // The way back has to run from the last diameter to the first. In forward order the outline
    // would cross the band instead of closing it.
    for (int i = Count - 1; i >= 0; --i)
        if (const TQClass_GrainConfArea* Area = Areas->Area(i))
            Points->AddPoint(0, 0, Params->GetDesignPolyPointNormX(Area->Diameter()),
                             Params->GetDesignPolyPointNormY(Area->FromA()),
                             i == 0 || i == Count - 1 || Area->FromA() == 0);
    if (APolyLine.PolyCurve() && ACurveAreas->GetPolyCurve())
        APolyLine.PolyCurve()->AssignClass(ACurveAreas->GetPolyCurve());
}

// Places the user's texts through CheckUserElement, so that chart coordinates and axis values end
// in the same normalised position before the conversion to world units.
void TQClass_DrawQDChart::DrawChartDesignTexts(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                               TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    const TQClass_UserTexts* Texts = Design && Design->DrawTexts() ? Design->UserTexts() : nullptr;
    if (!Texts || !AWorld || !AChartWorld) return;
    auto Label = CreateRuntime<TQClass_DrawText>();
    for (int i = 0; i < Texts->Count(); ++i) {
        const auto* T = dynamic_cast<const TQClass_UserText*>(Texts->At(i));
        if (!T) continue;
        // One label object serves the whole list, so its font is prepared anew for each text;
        // otherwise a text would be drawn in the font of the one before.
        Label->PrepareSimpleText(this, GetBasic()->Layer(), T->Font());
        double NX = 0;
        double NY = 0;
        // Clipping tests the anchor point, not the extent: a text that starts inside the chart may
        // run over its border.
        if (CheckUserElement(T->RXPos(), T->RYPos(), T->AbsoluteCoords(), T->ClipText(), NX, NY))
            Label->PointTextOut(ADrawDC, ATemplateBlock, AWorld, ADrawOpt, AChartWorld->ConWX(NX),
                                AChartWorld->ConWY(NY), T->Text());
    }
}

// Works like the texts, with a single drawing element that takes over sign, position and size of
// each symbol in turn. Clipping again looks at the position alone, so a symbol close to the edge
// may stick out.
void TQClass_DrawQDChart::DrawChartDesignSymbols(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                                 TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    const TQClass_UserSymbols* Symbols = Design && Design->DrawSymbols() ? Design->UserSymbols() : nullptr;
    if (!Symbols || !AWorld || !AChartWorld) return;
    auto Element = CreateRuntime<TQClass_DrawSymbol>();
    TQClass_GraphicBasic* Basic = Element->GetBasic();
    Basic->SetLayer(GetBasic()->Layer());
    for (int i = 0; i < Symbols->Count(); ++i) {
        const auto* S = dynamic_cast<const TQClass_UserSymbol*>(Symbols->At(i));
        double NX = 0;
        double NY = 0;
        if (!S || !S->Symbol() ||
            !CheckUserElement(S->RXPos(), S->RYPos(), S->AbsoluteCoords(), S->ClipSymbol(), NX, NY))
            continue;
        // A size that is not finite has no usable world width, so the symbol is left out before
        // the conversion.
        if (!TChartPainter::Finite({S->RXWide(), S->RYWide()})) continue;
        if (TQClass_GraphicSymbol* Own = Element->GetSymbol()) Own->AssignClass(S->Symbol());
        Basic->SetXPos(AChartWorld->ConWX(NX));
        Basic->SetYPos(AChartWorld->ConWY(NY));
        // Width and height go through the same scale, so a symbol of 0.1 by 0.1 stays square even
        // where the chart's two axes are scaled differently. The absolute value keeps the size
        // positive if the scale is negative.
        Basic->SetXWide(std::abs(AChartWorld->ConWS(S->RXWide())));
        Basic->SetYWide(std::abs(AChartWorld->ConWS(S->RYWide())));
        Element->DrawToDevice(ADrawDC, ATemplateBlock, AWorld, ADrawOpt);
    }
}

} // namespace quarvo
