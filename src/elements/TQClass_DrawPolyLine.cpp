/*
 * Draws, measures, digitises and edits an element whose shape is a list of knots. Closing, curve
 * type and quality are worked out from the child objects on demand, then handed to the knot list,
 * which does the smoothing and drawing for screen, region and export. Drag previews draw a changed
 * copy of the knots or plain lines, while the matching move methods write to the knots themselves.
 * Knot editing shares ActSelPunkt, which FoundSelKnoten or AppendKnoten sets first. After a change
 * SetExtention must run before CalcWorldExt, because the second converts the position and size
 * that the first stores.
 */
#include "elements/TQClass_DrawPolyLine.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawPolyLine)

namespace {

constexpr TColor White = 0xFFFFFF;
// TColor keeps blue in the high byte and red in the low one, so this value is blue and
// SmoothedPointColor is red.
constexpr TColor KnotColor = 0xFF0000;
constexpr TColor PlainKnotColor = 0xC0C0C0;
constexpr TColor SmoothedPointColor = 0x0000FF;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The previews and the real moves
// both round through here, so a preview lands on the same page units as the move it announces.
int RoundHalfEven(double X) {
    return int(DelphiRound(X));
}

TRect UnionRect(const TRect& A, const TRect& B) {
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

} // namespace

// The last number of each range is the slot that the getters pass to GetObjectAs: 2 for the
// outline pair, 3 for the knots, 4 for the attributes, 5 for the curve. Renumbering a slot here
// without its getter makes the getter ask for another child.
void TQClass_DrawPolyLine::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 2, 2);
    InitQuarvoClass(TQClass_PolyPoints::Class(), 3);
    InitQuarvoClass(TQClass_GraphicElementAttributes::Class(), 4);
    InitQuarvoClass(TQClass_PolyCurve::Class(), 5);
}

void TQClass_DrawPolyLine::InitRuntime() {
    inherited::InitRuntime();
    ActSelPunkt = 0;
}

void TQClass_DrawPolyLine::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawPolyLine);
    // The kind depends on IsClosed and can change later with the filling or the knot count, so
    // BeforeTQStore checks it again.
    if (TQClass_GraphicElementAttributes* attributes = GetAttributes()) attributes->AttributeType = AttributeKind();
}

// CheckType has to come before the setting aside: a record emptied by a changed kind is then
// already empty when SetAsideEmptyAttributes looks at it. Each call needs its AfterTQStore, which
// returns the object held in SavedAttributes.
void TQClass_DrawPolyLine::BeforeTQStore() {
    inherited::BeforeTQStore();
    TQClass_GraphicElementAttributes* attributes = GetAttributes();
    if (attributes) attributes->CheckType(AttributeKind());
    SetAsideEmptyAttributes(*this, attributes, SavedAttributes);
}

// Undoes BeforeTQStore in reverse order, so the attribute child is back in place before the
// inherited part runs.
void TQClass_DrawPolyLine::AfterTQStore() {
    PutBackAttributes(*this, SavedAttributes);
    inherited::AfterTQStore();
}

QString TQClass_DrawPolyLine::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(1005) : name;
}

void TQClass_DrawPolyLine::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_DrawPolyLine::TreeViewUI_CreateChildNodes() {
    inherited::TreeViewUI_CreateChildNodes();
    TQClass_SignOutLine* parts = GetSignOutLine();
    if (!parts) return;
    if (TQClass_PolyCurve* curve = PolyCurve()) TreeViewUI_AddChildNode(curve, parts);
    if (TQClass_GraphicElementAttributes* attributes = GetAttributes(); attributes && ATTRIBUTES_Defined())
        TreeViewUI_AddChildNode(attributes, parts);
}

TQ_Quarvo* TQClass_DrawPolyLine::TreeViewUI_DefaultClass() const {
    TQClass_GraphicSign* sign = GetFillSign();
    return sign ? sign->SignDefs() : nullptr;
}

TQClass_GraphicElementAttributes* TQClass_DrawPolyLine::GetAttributes() const {
    return GetObjectAs<TQClass_GraphicElementAttributes>(4);
}

TQClass_SignOutLine* TQClass_DrawPolyLine::GetSignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(2);
}

TQClass_Line* TQClass_DrawPolyLine::GetOutLine() const {
    TQClass_SignOutLine* parts = GetSignOutLine();
    return parts ? parts->OutLine() : nullptr;
}

// ---- derived values ----

bool TQClass_DrawPolyLine::IsClosed() const {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() <= 2) return false;
    const TQClass_GraphicSign* sign = GetFillSign();
    if (!sign) return false;
    const TQClass_SingleSign* main = sign->SignDefs() ? sign->SignDefs()->MainSign(1) : nullptr;
    if (main && main->Index() != 0) return true;
    return sign->Colors() && sign->Colors()->BackColor() != White;
}

TQuarvoPolyCurveType TQClass_DrawPolyLine::CurrentCurveType() const {
    const TQClass_PolyCurve* curve = PolyCurve();
    return curve ? curve->PolyCurveType() : TQuarvoPolyCurveType::tqpdt_linear;
}

int TQClass_DrawPolyLine::CurrentCurveQuality() const {
    const TQClass_PolyCurve* curve = PolyCurve();
    if (!curve || CurrentCurveType() == TQuarvoPolyCurveType::tqpdt_linear) return 0;
    return curve->SplineQuality();
}

// Linear curves report quality 0, which the first clamp raises to 1. The limit bites from 1998
// knots on: 1997 knots give 2000 intervals and still allow 100, while 8192 knots give 8195
// intervals and 200000 / 8195 = 24, so a stored quality of 80 is drawn with 24.
int TQClass_DrawPolyLine::DrawQuality() const {
    int quality = std::clamp(CurrentCurveQuality(), 1, MaxDrawQuality);
    const TQClass_PolyPoints* knots = PolyPoints();
    // a closed curve smooths one interval more, and its start is smoothed across three knots
    const int intervals = knots ? knots->Count() + 3 : 1;
    return std::clamp(std::min(quality, MaxSmoothedPoints / intervals), 1, MaxDrawQuality);
}

// Forcing closed is tested first and therefore wins when both options are set.
bool TQClass_DrawPolyLine::ClosedFor(TQL_DrawFillOptions Options) const {
    if (Options.Contains(TQL_DrawFillOption::QLDT_ForceClosePoly)) return true;
    if (Options.Contains(TQL_DrawFillOption::QLDT_ForceOpenPoly)) return false;
    return IsClosed();
}

void TQClass_DrawPolyLine::GetPoint(int Ind, TPoint& P) const {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (const TQClass_PolyPoint* knot = knots ? knots->PointAt(Ind) : nullptr) P = knot->Point();
}

// Closed matters only to the smoothing. For a linear curve the same knots come back either way, so
// a caller that needs the closing edge has to pass the flag on separately, as
// DrawObjectContureToIO does.
std::vector<TPoint> TQClass_DrawPolyLine::OutputPoints(bool Closed) const {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!knots) return {};
    if (CurrentCurveType() != TQuarvoPolyCurveType::tqpdt_linear) {
        auto smoothed = CreateRoot<TQClass_PolyPoints>();
        if (knots->Spline_NeedPoly(Closed, DrawQuality(), *smoothed, CurrentCurveType()) && smoothed->Count() > 0)
            return smoothed->WorldPoints();
    }
    return knots->WorldPoints();
}

// ---- drawing ----

QRegion TQClass_DrawPolyLine::GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor) {
    // Set before the early return so that the caller gets a defined factor even with an empty
    // region.
    ShadeFactor = 1;
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || !World) return QRegion();
    return knots->GetDrawRegionExt(OutDest, *World, CurrentCurveType(), DrawQuality(), ShadeFactor)
        .value_or(QRegion());
}

void TQClass_DrawPolyLine::DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World,
                                                     TQL_DrawFillOptions Options) {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!DrawDC || !World || !knots) return;
    knots->DrawExt(*DrawDC, *World, CurrentCurveType(), ClosedFor(Options), DrawQuality());
}

void TQClass_DrawPolyLine::DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions Options) {
    const TQClass_Line* line = GetOutLine();
    if (!line) return;
    // Worked out once and used for both the points and the export flag, so a curve smoothed as
    // closed is also written as closed.
    const bool closed = ClosedFor(Options);
    line->GRFIO_AddPolyline(ParentClass, GetBasic()->Layer(), OutputPoints(closed), closed);
}

void TQClass_DrawPolyLine::DrawObjectHatchToIO(TQ_Quarvo* ParentClass) {
    if (const TQClass_GraphicSign* sign = GetFillSign())
        GRFIO_AddPolylineHatch(*sign, ParentClass, GetBasic()->Layer(), OutputPoints(true));
}

void TQClass_DrawPolyLine::DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System*, quint8 Layer) {
    // The layer is changed on this element itself, before the copy is made, so that the copy
    // carries it. The change stays afterwards, and it happens even without a list.
    GetBasic()->SetLayer(Layer);
    if (ElementList) ElementList->AddClassCopyToCollection(this);
}

bool TQClass_DrawPolyLine::CheckDraw(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                     TQL_DrawOptions DrawOpt) {
    if (!inherited::CheckDraw(DrawDC, ParentClass, World, DrawOpt)) return false;
    if (DrawOpt.PolyKnoten) DrawSelKnoten(DrawDC, World, DrawOpt);
    return true;
}

// Draws a foreign knot list with this element's own curve type, closing and quality. That fits the
// lists from MappedKnots, which have as many knots as the element, so the interval limit in
// DrawQuality holds for them too.
void TQClass_DrawPolyLine::DrawKnots(TQuarvoDC& DC, const TWO_System& World, const TQClass_PolyPoints& AKnots) const {
    AKnots.DrawExt(DC, World, CurrentCurveType(), IsClosed(), DrawQuality());
}

// Handles have a fixed size in pixels: only the centre is converted from page units, and the
// margin is added afterwards. While digitising, ActSelPunkt is the knot count + 1, so no handle is
// shown as selected. The pen and brush found at the start are put back at the end.
void TQClass_DrawPolyLine::DrawSelKnoten(TQuarvoDC* DrawDC, TWO_System* World, const TQL_DrawOptions& DrawOpt) {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!DrawDC || !World || !knots) return;
    // drawn into the overlay that is painted anew at every paint, so the colours stand as they are
    const QPen oldPen = DrawDC->SelectPen(QPen(TColorToQColor(DrawOpt.PolyKnoten ? KnotColor : PlainKnotColor), 0));
    const QBrush oldBrush = DrawDC->SelectBrush(QBrush(Qt::darkGray));
    const int m = MarkerWide;
    for (int i = 0; i < knots->Count(); ++i) {
        const TQClass_PolyPoint* knot = knots->PointAt(i);
        const int x = World->ConWX(knot->X());
        const int y = World->ConWY(knot->Y());
        if (i + 1 == ActSelPunkt) {
            const QPen pen = DrawDC->SelectPen(QPen(Qt::black, 0));
            const QBrush brush = DrawDC->SelectBrush(knot->Unstetig() ? QBrush(Qt::NoBrush) : QBrush(Qt::black));
            DrawDC->Rectangle(x - m, y - m, x + m, y + m);
            // Back to the common handle colours, otherwise the knots after the selected one would
            // be drawn as selected too.
            DrawDC->SelectPen(pen);
            DrawDC->SelectBrush(brush);
        } else {
            DrawDC->Rectangle(x - m, y - m, x + m, y + m);
        }
    }
    if (CurrentCurveType() != TQuarvoPolyCurveType::tqpdt_linear) {
        auto smoothed = CreateRoot<TQClass_PolyPoints>();
        if (knots->Spline_NeedPoly(IsClosed(), DrawQuality(), *smoothed, CurrentCurveType())) {
            DrawDC->SelectPen(QPen(TColorToQColor(SmoothedPointColor), 0));
            for (int i = 0; i < smoothed->Count(); ++i) {
                const TQClass_PolyPoint* point = smoothed->PointAt(i);
                // A smoothed point that falls on a knot is left out, so the small square does not
                // cover the knot's handle.
                if (knots->HasPoint(point->X(), point->Y())) continue;
                const int x = World->ConWX(point->X());
                const int y = World->ConWY(point->Y());
                DrawDC->Rectangle(x - 2, y - 2, x + 3, y + 3);
            }
        }
    }
    DrawDC->SelectPen(oldPen);
    DrawDC->SelectBrush(oldBrush);
}

template <class Map>
std::unique_ptr<TQClass_PolyPoints> TQClass_DrawPolyLine::MappedKnots(Map AMap) const {
    auto copy = CreateRoot<TQClass_PolyPoints>();
    if (const TQClass_PolyPoints* knots = PolyPoints())
        for (int i = 0; i < knots->Count(); ++i) {
            const TQClass_PolyPoint* knot = knots->PointAt(i);
            qint32 x = knot->X();
            qint32 y = knot->Y();
            AMap(i, x, y);
            copy->AddPoint(x, y, knot->RX(), knot->RY(), knot->Unstetig());
        }
    return copy;
}

// Scales one knot while the edge opposite the dragged corner stays fixed. Corners 1 and 3 move the
// left edge, 1 and 2 the top edge; the others move right and bottom. With ExtR from 100 to 200, w
// = 100, corner 1 and ByX = 20, the factor is 0.8: X = 100 becomes 120, 150 becomes 160 and 200
// stays. A direction without size is left alone, which also avoids dividing by zero.
void TQClass_DrawPolyLine::CornerScale(int ActCorner, int ByX, int ByY, qint32& X, qint32& Y) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const double w = basic->XWide();
    const double h = basic->YWide();
    if (w != 0) {
        if (ActCorner == 1 || ActCorner == 3)
            X = RoundHalfEven(ExtR.Right - (ExtR.Right - X) * ((w - ByX) / w));
        else
            X = RoundHalfEven(ExtR.Left + (X - ExtR.Left) * ((w + ByX) / w));
    }
    if (h != 0) {
        if (ActCorner == 1 || ActCorner == 2)
            Y = RoundHalfEven(ExtR.Bottom - (ExtR.Bottom - Y) * ((h - ByY) / h));
        else
            Y = RoundHalfEven(ExtR.Top + (Y - ExtR.Top) * ((h + ByY) / h));
    }
}

// Previews a drag on a copy of the knots: corner 0 shifts the whole shape, corners 1 to 4 scale it
// with the same CornerScale that CornerMove applies. Any other value draws the knots where they
// are.
void TQClass_DrawPolyLine::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode, TWO_System* World, int ActCorner, int ByX,
                                    int ByY) {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!FaksDC || !World || !knots || knots->Count() == 0) return;
    const auto copy = MappedKnots([&](int, qint32& X, qint32& Y) {
        if (ActCorner == 0) {
            X += ByX;
            Y += ByY;
        } else if (ActCorner >= 1 && ActCorner <= 4) {
            CornerScale(ActCorner, ByX, ByY, X, Y);
        }
    });
    DrawKnots(*FaksDC, *World, *copy);
}

// Previews the position and size held in the page's ObjPosPoint. Status 0 draws the new rectangle,
// 2 the old one, and 1 draws both, the old one first.
void TQClass_DrawPolyLine::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_PolyPoints* knots = PolyPoints();
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!FaksDC || !World || !page || !knots || knots->Count() == 0) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    const auto drawMapped = [&](qint32 RX, qint32 RY, qint32 RW, qint32 RH) {
        // A size of 0 gives factor 1, so that direction is only shifted. With XPos and ExtR.Left
        // at 10, XWide 100, RX 50 and RW 200, a knot at 60 goes to 50 * 2 + 10 + 40 = 150.
        const double fx = basic->XWide() != 0 ? double(RW) / basic->XWide() : 1;
        const double fy = basic->YWide() != 0 ? double(RH) / basic->YWide() : 1;
        const auto copy = MappedKnots([&](int, qint32& X, qint32& Y) {
            X = RoundHalfEven((X - ExtR.Left) * fx + ExtR.Left + (RX - basic->XPos()));
            Y = RoundHalfEven((Y - ExtR.Top) * fy + ExtR.Top + (RY - basic->YPos()));
        });
        DrawKnots(*FaksDC, *World, *copy);
    };
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        drawMapped(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1) drawMapped(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

// ---- geometry ----

void TQClass_DrawPolyLine::SetExtention() {
    TQClass_GraphicBasic* basic = GetBasic();
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!basic || !knots) return;
    TRect r;
    knots->CalculateExtention(r);
    if (CurrentCurveType() != TQuarvoPolyCurveType::tqpdt_linear)
        knots->CalculateExtentionExt(IsClosed(), CurrentCurveType(), DrawQuality(), r);
    ExtR = r;
    basic->SetXPos(r.Left);
    basic->SetYPos(r.Top);
    basic->SetXWide(r.Right - r.Left);
    basic->SetYWide(r.Bottom - r.Top);
    const int m = LineHalfWide;
    // An exactly vertical line has no width and an exactly horizontal one no height, so each
    // direction is given a minimum of its own.
    if (basic->XWide() < m) {
        basic->SetXWide(m);
        ExtR.Left = basic->XPos() - m;
        ExtR.Right = basic->XPos() + m;
    }
    if (basic->YWide() < m) {
        basic->SetYWide(m);
        ExtR.Top = basic->YPos() - m;
        ExtR.Bottom = basic->YPos() + m;
    }
    CalculateScreenRefreshRectangle();
}

void TQClass_DrawPolyLine::WorldOf(const TPoint& P, double& RX, double& RY) const {
    const TQClass_GraphicPage* page = GetGraphicPage();
    RX = page ? page->GetWX(P.X) : 0;
    RY = page ? page->GetWY(P.Y) : 0;
}

// Refreshes RX and RY of every knot from its page point. Without a page WorldOf yields 0, so the
// old world coordinates are overwritten with 0 rather than kept.
void TQClass_DrawPolyLine::CalcWorldCoord() {
    inherited::CalcWorldCoord();
    if (TQClass_PolyPoints* knots = PolyPoints())
        for (int i = 0; i < knots->Count(); ++i) {
            TQClass_PolyPoint* knot = knots->PointAt(i);
            double rx = 0;
            double ry = 0;
            WorldOf(knot->Point(), rx, ry);
            knot->SetRX(rx);
            knot->SetRY(ry);
        }
}

// Reads the position and size in Basic, so it is right only after SetExtention has brought them up
// to date. Without a page nothing changes; without projection parameters the world size becomes 0.
void TQClass_DrawPolyLine::CalcWorldExt() {
    const TQClass_GraphicPage* page = GetGraphicPage();
    TQClass_GraphicBasic* basic = GetBasic();
    if (!page || !basic) return;
    const TQClass_ProjectionParams* projection = page->ProjectionParams();
    basic->SetRXPos(page->GetWX(basic->XPos()));
    basic->SetRYPos(page->GetWY(basic->YPos()));
    basic->SetRXWide(projection ? basic->XWide() * projection->ScaleX() : 0);
    basic->SetRYWide(projection ? basic->YWide() * projection->ScaleY() : 0);
}

// While digitising, a direction under a third of the other is dropped, otherwise both take the
// larger length and keep their signs. (90, 20) becomes (90, 0), since 20 < 30; (90, -40) becomes
// (90, -90). The division is in whole numbers.
void TQClass_DrawPolyLine::ShiftKorr(int ActCorner, bool DrawNewPoly, int& ByX, int& ByY) {
    if (ActCorner == 0) return;
    if (!DrawNewPoly) {
        inherited::ShiftKorr(ActCorner, DrawNewPoly, ByX, ByY);
        return;
    }
    const int ax = std::abs(ByX);
    const int ay = std::abs(ByY);
    const int c = std::max(ax, ay);
    if (ay < ax / 3) {
        ByY = 0;
    } else if (ax < ay / 3) {
        ByX = 0;
    } else {
        ByX = ByX > 0 ? c : -c;
        ByY = ByY > 0 ? c : -c;
    }
}

void TQClass_DrawPolyLine::MoveBy(int ByX, int ByY) {
    if (TQClass_PolyPoints* knots = PolyPoints())
        for (int i = 0; i < knots->Count(); ++i) {
            TQClass_PolyPoint* knot = knots->PointAt(i);
            knot->SetX(knot->X() + ByX);
            knot->SetY(knot->Y() + ByY);
        }
    inherited::MoveBy(ByX, ByY);
}

// CornerScale reads ExtR and the size in Basic for each knot, so both must keep their values from
// before the drag until the loop is done. That is why the inherited call comes last.
void TQClass_DrawPolyLine::CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY,
                                      int World2) {
    TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() == 0) return;
    for (int i = 0; i < knots->Count(); ++i) {
        TQClass_PolyPoint* knot = knots->PointAt(i);
        qint32 x = knot->X();
        qint32 y = knot->Y();
        // corners 1..4 as given; any other value scales from the left-top edges
        CornerScale(ActCorner >= 1 && ActCorner <= 4 ? ActCorner : 4, ByX, ByY, x, y);
        knot->SetX(x);
        knot->SetY(y);
    }
    inherited::CornerMove(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
}

void TQClass_DrawPolyLine::ScaleToNewGroupSize(const TRect& ANewRect) {
    TRect group;
    if (!GroupINFO_ExtRectangle(group)) return;
    // a group without width or height gives no scale: the element stays as it is
    if (group.Width() == 0 || group.Height() == 0) return;
    const double bx = double(ANewRect.Width()) / group.Width();
    const double cy = double(ANewRect.Height()) / group.Height();
    if (TQClass_PolyPoints* knots = PolyPoints())
        for (int i = 0; i < knots->Count(); ++i) {
            TQClass_PolyPoint* knot = knots->PointAt(i);
            // The knot keeps its relative place in the group. With the group at 10 and 100 wide,
            // and the new rectangle at 20 and 50 wide, a knot at 60 goes to 50 * 0.5 + 20 = 45.
            knot->SetX(RoundHalfEven((knot->X() - group.Left) * bx) + ANewRect.Left);
            knot->SetY(RoundHalfEven((knot->Y() - group.Top) * cy) + ANewRect.Top);
        }
    inherited::ScaleToNewGroupSize(ANewRect);
}

bool TQClass_DrawPolyLine::SnapPoint(TQClass_GraphicPage*, const TPoint& MousePnt, TPoint& SPoint) {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!knots) return false;
    bool found = false;
    double best = 0;
    for (int i = 0; i < knots->Count(); ++i) {
        const TPoint p = knots->PointAt(i)->Point();
        // Widened to 64 bits because the difference of two 32-bit coordinates may not fit into 32
        // bits.
        const qint64 dx = qint64(p.X) - MousePnt.X;
        const qint64 dy = qint64(p.Y) - MousePnt.Y;
        if (std::abs(dx) > SnapDistance || std::abs(dy) > SnapDistance) continue;
        const double distance = std::hypot(double(dx), double(dy));
        // The test of found lets the first hit in: best starts at 0, so without it only an exact
        // hit could ever be accepted.
        if (!found || distance <= best) {
            found = true;
            best = distance;
            SPoint = p;
        }
    }
    return found;
}

bool TQClass_DrawPolyLine::KeepInSectionBreakOff() const {
    const TQClass_PolyPoints* knots = PolyPoints();
    return knots && knots->Count() > 1;
}

QString TQClass_DrawPolyLine::GetObjName() const {
    const TQClass_PolyPoints* knots = PolyPoints();
    return QStringLiteral("Polygon (%1)").arg(knots ? knots->Count() : 0);
}

// ---- digitising ----

int TQClass_DrawPolyLine::KnotenCount() const {
    const TQClass_PolyPoints* knots = PolyPoints();
    return knots ? knots->Count() : 0;
}

// With no knots the index is -1, GetPoint leaves the point as it is, and the caller gets a default
// TPoint. Check KnotenCount first where that matters.
TPoint TQClass_DrawPolyLine::LastKnoten() const {
    TPoint last;
    GetPoint(KnotenCount() - 1, last);
    return last;
}

bool TQClass_DrawPolyLine::AppendKnoten(const TPoint& APoint, double AWX, double AWY) {
    TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() >= MaxKnoten) return false;
    knots->AddPoint(APoint.X, APoint.Y, AWX, AWY, false);
    ActSelPunkt = knots->Count() + 1;
    // ExtR covers just the newest point from here on. The bounds of the whole line come back only
    // when SetExtention runs.
    ExtR = {APoint.X, APoint.Y, APoint.X, APoint.Y};
    return true;
}

// ---- knot editing ----

bool TQClass_DrawPolyLine::FoundSelKnoten(TPoint& MousePnt, TWO_System* World) {
    ActSelPunkt = 0;
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || !World) return false;
    const int t = std::abs(RoundHalfEven(World->ConToW(MarkerWide)));
    for (int i = 0; i < knots->Count(); ++i) {
        const TPoint p = knots->PointAt(i)->Point();
        if (std::abs(qint64(p.X) - MousePnt.X) <= t && std::abs(qint64(p.Y) - MousePnt.Y) <= t) {
            ActSelPunkt = i + 1;
            MousePnt = p;
            return true;
        }
    }
    return false;
}

bool TQClass_DrawPolyLine::ToggleActKnotenUnstetig() {
    TQClass_PolyPoints* knots = PolyPoints();
    TQClass_PolyPoint* knot = knots && ActSelPunkt >= 1 ? knots->PointAt(ActSelPunkt - 1) : nullptr;
    if (!knot) return false;
    knot->SetUnstetig(!knot->Unstetig());
    // A break changes the smoothed curve between the knots, and with it the bounds, although no
    // knot has moved.
    SetExtention();
    return true;
}

// Limits the offset so that the selected knot stays inside the group rectangle. With the knot at X
// = 90 and the right edge at 100, ByX = 25 becomes 10. Without a selected knot or a group, the
// offset stays as BasicByXByY left it.
void TQClass_DrawPolyLine::KorrPolyEdit(int& ByX, int& ByY) {
    BasicByXByY(0, ByX, ByY);
    const TQClass_PolyPoints* knots = PolyPoints();
    const TQClass_PolyPoint* knot = knots ? knots->PointAt(ActSelPunkt - 1) : nullptr;
    TRect group;
    if ((ByX == 0 && ByY == 0) || !knot || !GroupINFO_ExtRectangle(group)) return;
    if (knot->X() + ByX < group.Left) ByX = group.Left - knot->X();
    if (knot->X() + ByX > group.Right) ByX = group.Right - knot->X();
    if (knot->Y() + ByY < group.Top) ByY = group.Top - knot->Y();
    if (knot->Y() + ByY > group.Bottom) ByY = group.Bottom - knot->Y();
}

// Applies ByX and ByY as given, so any limiting by KorrPolyEdit has to happen before. Only the
// moved knot gets new world coordinates. SetExtention also renews ScreenRefreshRectangle, so the
// rectangle added to the update covers the new shape.
void TQClass_DrawPolyLine::MoveKnoten(int ByX, int ByY) {
    TQClass_PolyPoints* knots = PolyPoints();
    TQClass_PolyPoint* knot = knots ? knots->PointAt(ActSelPunkt - 1) : nullptr;
    if (!knot) return;
    knot->SetX(knot->X() + ByX);
    knot->SetY(knot->Y() + ByY);
    double rx = 0;
    double ry = 0;
    WorldOf(knot->Point(), rx, ry);
    knot->SetRX(rx);
    knot->SetRY(ry);
    SetExtention();
    AddRectToUpdNew(ScreenRefreshRectangle);
    CalcWorldExt();
}

bool TQClass_DrawPolyLine::InsertKnoten(const TPoint& MousePnt, TRect& UpdateRect) {
    TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() < 2) return false;
    TRect group;
    if (GroupINFO_ExtRectangle(group) && (MousePnt.X < group.Left || MousePnt.X > group.Right ||
                                          MousePnt.Y < group.Top || MousePnt.Y > group.Bottom))
        return false;
    // Keeps the bounds from before the insertion. They are later joined with the new ones, so that
    // a repaint also covers where a smoothed curve used to run. When the method returns false,
    // UpdateRect is untouched.
    UpdateRect = ExtR;
    const int index = knots->FindBestAddPolyPoint(MousePnt.X, MousePnt.Y);
    double rx = 0;
    double ry = 0;
    WorldOf(MousePnt, rx, ry);
    knots->AddPointAt(index, MousePnt.X, MousePnt.Y, rx, ry, false);
    // Selects the new knot, turning the index from 0 into a number from 1: index 2 selects knot 3.
    // The clamp keeps the selection within the list.
    ActSelPunkt = std::clamp(index, 0, knots->Count() - 1) + 1;
    SetExtention();
    UpdateRect = UnionRect(UpdateRect, ExtR);
    CalcWorldExt();
    return true;
}

// Two knots have to remain, so a line of two refuses. A selection of count + 1, as left by
// digitising, is refused as well.
bool TQClass_DrawPolyLine::DeleteActKnoten(TRect& UpdateRect) {
    TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || knots->Count() <= 2 || ActSelPunkt < 1 || ActSelPunkt > knots->Count()) return false;
    UpdateRect = ExtR;
    knots->FreeI(knots->PointAt(ActSelPunkt - 1));
    // The number stays, so the next knot becomes the selected one; after deleting the last knot
    // the one before it is taken. Deleting knot 5 of 5 selects 4, deleting 3 of 5 leaves 3, which
    // was knot 4.
    if (ActSelPunkt > knots->Count()) --ActSelPunkt;
    SetExtention();
    UpdateRect = UnionRect(UpdateRect, ExtR);
    CalcWorldExt();
    return true;
}

// Linear curves need only the lines that meet at the moving knot, or the line from the last knot
// while digitising. With smoothing, one knot can bend the curve beyond its two neighbours, so the
// whole curve is drawn from a copy; in the digitising state nothing is drawn then.
void TQClass_DrawPolyLine::KnotenFaks(TQuarvoDC* FaksDC, TWO_System* World, int ByX, int ByY) {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!FaksDC || !World || !knots || ActSelPunkt < 1) return;
    const int count = knots->Count();
    if (CurrentCurveType() == TQuarvoPolyCurveType::tqpdt_linear) {
        const auto line = [&](const TPoint& A, const TPoint& B) { World->Line(*FaksDC, A.X, A.Y, B.X, B.Y); };
        if (ActSelPunkt > count) {
            if (count == 0) return;
            const TPoint last = knots->PointAt(count - 1)->Point();
            line(last, {last.X + ByX, last.Y + ByY});
            return;
        }
        const TPoint knot = knots->PointAt(ActSelPunkt - 1)->Point();
        const TPoint moved{knot.X + ByX, knot.Y + ByY};
        // ActSelPunkt counts from 1 and PointAt from 0, so ActSelPunkt is the index of the next
        // knot and ActSelPunkt - 2 that of the previous one.
        if (ActSelPunkt < count) line(knots->PointAt(ActSelPunkt)->Point(), moved);
        if (ActSelPunkt > 1) line(knots->PointAt(ActSelPunkt - 2)->Point(), moved);
        return;
    }
    if (ActSelPunkt > count) return;
    const auto copy = MappedKnots([&](int I, qint32& X, qint32& Y) {
        if (I + 1 != ActSelPunkt) return;
        X += ByX;
        Y += ByY;
    });
    DrawKnots(*FaksDC, *World, *copy);
}

// Draws just the segment added last, as a straight line whatever the curve type, so digitising
// need not repaint the whole line.
void TQClass_DrawPolyLine::DrawNewTeil(TQuarvoDC* DrawDC, TWO_System* World) {
    const TQClass_PolyPoints* knots = PolyPoints();
    if (!DrawDC || !World || !knots || knots->Count() < 2) return;
    const TPoint a = knots->PointAt(knots->Count() - 2)->Point();
    const TPoint b = knots->PointAt(knots->Count() - 1)->Point();
    World->Line(*DrawDC, a.X, a.Y, b.X, b.Y);
}

// Works with the curve settings passed in, not with those stored in the element. The smoothed list
// is built apart and assigned only on success, so a failure leaves the knots as they were; after a
// success the original knots are gone.
void TQClass_DrawPolyLine::CheckSplinePoints(const TQClass_PolyCurve& APolyCurve) {
    TQClass_PolyPoints* knots = PolyPoints();
    if (!knots || APolyCurve.PolyCurveType() == TQuarvoPolyCurveType::tqpdt_linear) return;
    auto smoothed = CreateRoot<TQClass_PolyPoints>();
    const int quality = std::clamp(APolyCurve.SplineQuality(), 1, MaxDrawQuality);
    if (!knots->Spline_NeedPoly(IsClosed(), quality, *smoothed, APolyCurve.PolyCurveType())) return;
    knots->AssignClass(smoothed.get());
}

} // namespace quarvo
