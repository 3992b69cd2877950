/*
 * Handles a straight line stored as a start point plus a signed width and height that lead to the
 * end point. RotateWell keeps this in one form, with the height not negative and a horizontal line
 * running to the right, swapping the ends where needed; SetExtention relies on that form. In a
 * drag CheckByXByY limits the deltas, DrawFaks previews them and CornerMove applies them, with
 * corner 1 as the start, 4 as the end and 0 as the whole line. The pen comes from a line object
 * inside a separate holder child, and without it nothing is drawn.
 */
#include "elements/TQClass_DrawLine.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_OutLine)
QUARVO_CLASS_IMPL(TQClass_DrawLine)

// ---- the outline holder ----

void TQClass_OutLine::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Line::Class(), 1, 1);
}

QString TQClass_OutLine::GetUserClassName() const {
    return GetText(2494);
}

TQClass_Line* TQClass_OutLine::Line() const {
    return GetObjectAs<TQClass_Line>(1);
}

// ---- the line element ----

void TQClass_DrawLine::InitProperties() {
    // GetAttributes and LineOutLine fetch their children by the numbers given here (3 and 2), so a
    // change of number has to be made in both places.
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_OutLine::Class(), 2, 2);
    InitQuarvoClass(TQClass_GraphicElementAttributes::Class(), 3);
}

void TQClass_DrawLine::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawLine);
    if (TQClass_GraphicElementAttributes* attributes = GetAttributes()) attributes->AttributeType = 2;
}

void TQClass_DrawLine::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1940);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(1942);
    if (TQClass_OutLine* holder = LineOutLine()) {
        holder->SetHelpClassID(1944);
        if (TQClass_Line* line = holder->Line()) line->SetHelpClassID(1952);
    }
}

void TQClass_DrawLine::BeforeTQStore() {
    inherited::BeforeTQStore();
    // Works as a pair with AfterTQStore: what is set aside in SavedAttributes for storing is put
    // back there.
    SetAsideEmptyAttributes(*this, GetAttributes(), SavedAttributes);
}

void TQClass_DrawLine::AfterTQStore() {
    // Put back before the inherited step, the reverse of the order in BeforeTQStore.
    PutBackAttributes(*this, SavedAttributes);
    inherited::AfterTQStore();
}

QString TQClass_DrawLine::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(1027) : name;
}

void TQClass_DrawLine::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_DrawLine::TreeViewUI_CreateChildNodes() {
    inherited::TreeViewUI_CreateChildNodes();
    TQClass_OutLine* holder = LineOutLine();
    // The attributes appear below the outline holder, and only when they are defined; without a
    // holder there is no node to hang them on.
    if (TQClass_GraphicElementAttributes* attributes = GetAttributes(); holder && attributes && ATTRIBUTES_Defined())
        TreeViewUI_AddChildNode(attributes, holder);
}

TQ_Quarvo* TQClass_DrawLine::TreeViewUI_DefaultClass() const {
    return GetOutLine();
}

TQClass_GraphicElementAttributes* TQClass_DrawLine::GetAttributes() const {
    return GetObjectAs<TQClass_GraphicElementAttributes>(3);
}

TQClass_OutLine* TQClass_DrawLine::LineOutLine() const {
    return GetObjectAs<TQClass_OutLine>(2);
}

TQClass_Line* TQClass_DrawLine::GetOutLine() const {
    const TQClass_OutLine* holder = LineOutLine();
    return holder ? holder->Line() : nullptr;
}

TPoint TQClass_DrawLine::StartPoint() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->XYPos() : TPoint{};
}

TPoint TQClass_DrawLine::EndPoint() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->XYPosWide() : TPoint{};
}

// ---- geometry ----

void TQClass_DrawLine::RotateWell() {
    // Swaps the ends of a line that runs upwards, leaving the drawn line the same. Start (10, 50)
    // with size (30, -20) becomes start (40, 30) with size (-30, 20), whose end is the old start
    // (10, 50).
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    if (basic->YWide() < 0) {
        basic->SetYWide(-basic->YWide());
        basic->SetXWide(-basic->XWide());
        // The sizes are already negated here, so subtracting them moves the position to the old
        // end point; the sign change has to come first.
        basic->SetYPos(basic->YPos() - basic->YWide());
        basic->SetXPos(basic->XPos() - basic->XWide());
    }
    // A horizontal line has no upper end, so the width decides: x = 40 with width -30 becomes x =
    // 10 with width 30.
    if (basic->YWide() == 0 && basic->XWide() < 0) {
        basic->SetXWide(-basic->XWide());
        basic->SetXPos(basic->XPos() - basic->XWide());
    }
    CalcWorldCoord();
}

void TQClass_DrawLine::SetElementRectangle(const TRect& Rect) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    basic->SetElementRectangle(Rect);
    // The ends are put in order before SetExtention, whose cases do not provide for a negative
    // height.
    RotateWell();
    SetExtention();
    CalcWorldCoord();
}

void TQClass_DrawLine::SetExtention() {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const int x = basic->XPos();
    const int y = basic->YPos();
    const int w = basic->XWide();
    const int h = basic->YWide();
    const int e = LineHalfWide;
    // A vertical or horizontal line would give a rectangle without area, so it is widened by
    // LineHalfWide on both sides. A slanted line running to the left has its left side at x + w,
    // since w is negative.
    if (w == 0)
        ExtR = {x - e, y, x + e, y + h};
    else if (h == 0)
        ExtR = {x, y - e, x + w, y + e};
    else if (w < 0)
        ExtR = {x + w, y, x, y + h};
    else
        ExtR = {x, y, x + w, y + h};
    CalculateScreenRefreshRectangle();
}

void TQClass_DrawLine::CalcWorldCoord() {
    inherited::CalcWorldCoord();
    TQClass_GraphicBasic* basic = GetBasic();
    const TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    if (!basic || !projection) return;
    // The world size gets the sign of the axis: where world values grow upwards, a line going down
    // the page has a negative world height. The inherited step comes first, as the flip works on
    // the value it leaves.
    if (!projection->YDirectionDown()) basic->SetRYWide(-basic->RYWide());
    if (!projection->XDirectionRight()) basic->SetRXWide(-basic->RXWide());
}

void TQClass_DrawLine::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    SetPosPointRectangle(AMode, ActCorner, ByX, ByY);
    TQClass_GraphicPage* page = GetGraphicPage();
    if (!page || !GetBasic()) return;
    TQL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointType = TQL_ObjPType::PPT_Line;
    // The rectangle routine leaves a size in the second pair; a line shows its end point there, so
    // the start is added: 100 and 40 give 140.
    p.ObjPointX2 += p.ObjPointX1;
    p.ObjPointY2 += p.ObjPointY1;
    const TQClass_ProjectionParams* projection = page->ProjectionParams();
    // Without a projection the axes count as running right and down.
    const bool right = !projection || projection->XDirectionRight();
    const bool down = !projection || projection->YDirectionDown();
    p.ObjPointWX2 = right ? p.ObjPointWX1 + p.ObjPointWX2 : p.ObjPointWX1 - p.ObjPointWX2;
    p.ObjPointWY2 = down ? p.ObjPointWY1 + p.ObjPointWY2 : p.ObjPointWY1 - p.ObjPointWY2;
}

// Drops a perpendicular from the mouse position onto the line and tests how far away its foot is.
// For a line from (0, 0) to (100, 100) and the mouse at (60, 50), t is 0.55 and the foot (55, 55),
// 5 away on each axis: a SelWide of 6 hits, 5 does not.
bool TQClass_DrawLine::CheckSelectableOnPoint(const TPoint& MousePos, int SelWide) {
    const TPoint s = StartPoint();
    const TPoint e = EndPoint();
    const double mx = MousePos.X;
    const double my = MousePos.Y;
    double fx = 0;
    double fy = 0;
    // A line whose two ends coincide also ends up here, which keeps the division by the squared
    // length below from dividing by 0.
    if (s.Y == e.Y) {
        fx = mx;
        fy = s.Y;
    } else if (s.X == e.X) {
        fx = s.X;
        fy = my;
    } else {
        const double dx = double(e.X) - s.X;
        const double dy = double(e.Y) - s.Y;
        const double t = ((mx - s.X) * dx + (my - s.Y) * dy) / (dx * dx + dy * dy);
        fx = s.X + t * dx;
        fy = s.Y + t * dy;
    }
    // A foot beyond either end is a miss, even when the mouse is within SelWide of that end.
    if (fx < std::min(s.X, e.X) || fx > std::max(s.X, e.X) || fy < std::min(s.Y, e.Y) || fy > std::max(s.Y, e.Y))
        return false;
    return std::fabs(mx - fx) < SelWide && std::fabs(my - fy) < SelWide;
}

void TQClass_DrawLine::SelectionOutline(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide,
                                        const TPoint& PositionPoint, const TPoint (&AnchorPoints)[4]) {
    if (!DrawDC || !World) return;
    for (const TPoint& p : {StartPoint(), EndPoint()}) {
        // An end already marked by the position point or an anchor gets no square of its own; an X
        // of -1 means there is no position point.
        bool covered = PositionPoint.X != -1 && p.X == PositionPoint.X && p.Y == PositionPoint.Y;
        for (const TPoint& anchor : AnchorPoints)
            if (anchor.X == p.X && anchor.Y == p.Y) covered = true;
        if (covered) continue;
        // Only the centre is converted; SelRWide is added afterwards, so the size of the square
        // does not depend on the conversion.
        const int x = World->ConWX(p.X);
        const int y = World->ConWY(p.Y);
        DrawDC->Rectangle(x - SelRWide, y - SelRWide, x + SelRWide + 1, y + SelRWide + 1);
    }
}

bool TQClass_DrawLine::SnapPoint(TQClass_GraphicPage*, const TPoint& MousePnt, TPoint& SPoint) {
    // The start is tested first and wins when both ends are in reach. The limits are inclusive,
    // and SPoint stays untouched on a miss.
    for (const TPoint& p : {StartPoint(), EndPoint()})
        if (p.X - SnapDistance <= MousePnt.X && MousePnt.X <= p.X + SnapDistance && p.Y - SnapDistance <= MousePnt.Y &&
            MousePnt.Y <= p.Y + SnapDistance) {
            SPoint = p;
            return true;
        }
    return false;
}

// Changes the deltas so that the dragged line becomes horizontal, vertical or diagonal at 45
// degrees. Only the two ends can be corrected; a move passes unchanged.
void TQClass_DrawLine::ShiftKorr(int ActCorner, bool, int& ByX, int& ByY) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic || (ActCorner != 1 && ActCorner != 4)) return;
    const int xWide = basic->XWide();
    const int yWide = basic->YWide();
    const bool end = ActCorner == 4;
    // The size the line would have after the drag: moving the end adds the delta, moving the start
    // takes it away.
    const int w = end ? xWide + ByX : xWide - ByX;
    const int h = end ? yWide + ByY : yWide - ByY;
    const int aw = std::abs(w);
    const int ah = std::abs(h);
    const int d = std::max(aw, ah);
    // Below a third of the width the height is removed. With size (100, 0) and the end dragged by
    // (0, 20), 20 is less than 33, so ByY becomes 0 and the line stays horizontal.
    if (ah < aw / 3) {
        ByY = end ? -yWide : yWide;
    } else if (aw < ah / 3) {
        ByX = end ? -xWide : xWide;
    } else if (end) {
        // Both sizes are brought to the longer one, each keeping its direction. With size (100, 0)
        // and the end dragged by (0, 80), d is 100, so ByY becomes 100 and the line ends at 45
        // degrees.
        ByX = w > 0 ? d - xWide : -(d + xWide);
        ByY = h > 0 ? d - yWide : -(d + yWide);
    } else {
        ByX = w > 0 ? xWide - d : xWide + d;
        ByY = h > 0 ? yWide - d : yWide + d;
    }
}

void TQClass_DrawLine::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX,
                                   int& ByY) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    BasicByXByY(ActCorner, ByX, ByY);
    if (ByX == 0 && ByY == 0) return;
    // Applied before the group limits, so these have the last word and can bend the line away from
    // the chosen angle.
    if (ShiftPressed) ShiftKorr(ActCorner, DrawNewPoly, ByX, ByY);
    const int xWide = basic->XWide();
    const int yWide = basic->YWide();
    const bool start = ActCorner == 1;
    const bool end = ActCorner == 4;
    TRect group;
    if (GroupINFO_ExtRectangle(group)) {
        // Shifts the delta just far enough to bring the side back between both limits: a side at
        // 90 with ByX = 20 and an upper limit of 100 gets ByX = 10.
        const auto clamp = [](int ASide, int ALow, int AHigh, int& ABy) {
            if (ASide + ABy < ALow) ABy = ALow - ASide;
            if (ASide + ABy > AHigh) ABy = AHigh - ASide;
        };
        if (ActCorner == 0) {
            clamp(ExtR.Left, group.Left, group.Right, ByX);
            clamp(ExtR.Right, group.Left, group.Right, ByX);
            clamp(ExtR.Top, group.Top, group.Bottom, ByY);
            clamp(ExtR.Bottom, group.Top, group.Bottom, ByY);
        } else if (start || end) {
            // Only the side of ExtR on which the dragged end lies may be limited. With a width of
            // -30 the start is the right end, so dragging it is checked against the right side.
            const bool leftSide = (start && xWide >= 0) || (end && xWide < 0);
            clamp(leftSide ? ExtR.Left : ExtR.Right, group.Left, group.Right, ByX);
            // For a height above 0 both vertical tests use the same side, the top for the start
            // and the bottom for the end.
            const int upperSide = (start && yWide < 0) || (end && yWide >= 0) ? ExtR.Bottom : ExtR.Top;
            if (upperSide + ByY < group.Top) ByY = group.Top - upperSide;
            const int lowerSide = (start && yWide <= 0) || (end && yWide > 0) ? ExtR.Bottom : ExtR.Top;
            if (lowerSide + ByY > group.Bottom) ByY = group.Bottom - lowerSide;
        }
    }
    // a drag never makes both ends meet
    if ((start && ByX == xWide && ByY == yWide) || (end && xWide + ByX == 0 && ByY == -yWide)) ByX += World2;
}

void TQClass_DrawLine::CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool, int ByX, int ByY, int) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    // The refresh rectangle is handed over before the geometry changes, while it still describes
    // the old line.
    AddRectToUpdOld(ScreenRefreshRectangle);
    if (ActCorner == 1) {
        // Moving the start must leave the end in place, so the size shrinks by what the position
        // gains: x = 10, width 50 and ByX = 5 give x = 15 and width 45, still ending at 60.
        basic->SetXPos(basic->XPos() + ByX);
        basic->SetYPos(basic->YPos() + ByY);
        basic->SetXWide(basic->XWide() - ByX);
        basic->SetYWide(basic->YWide() - ByY);
    } else if (ActCorner == 4) {
        basic->SetXWide(basic->XWide() + ByX);
        basic->SetYWide(basic->YWide() + ByY);
    }
    // Dragging one end past the other can swap them here, so the end that was corner 4 may be
    // corner 1 afterwards. The call also renews the world values.
    RotateWell();
    CalcDraw(CalcDC);
}

void TQClass_DrawLine::ScaleToNewGroupSize(const TRect& ANewRect) {
    TQClass_GraphicBasic* basic = GetBasic();
    TRect group;
    if (!basic || !GroupINFO_ExtRectangle(group)) return;
    // a group without width or height gives no scale: the line stays as it is
    if (group.Width() == 0 || group.Height() == 0) return;
    const double fx = double(ANewRect.Width()) / group.Width();
    const double fy = double(ANewRect.Height()) / group.Height();
    // Start and size are rounded separately, so the end can differ by one from a scaled end point:
    // with factor 1.4, offset 11 and width 11 both become 15, ending at 30, while 22 scaled
    // directly gives 31.
    basic->SetXPos(int(DelphiRound((basic->XPos() - group.Left) * fx)) + ANewRect.Left);
    basic->SetYPos(int(DelphiRound((basic->YPos() - group.Top) * fy)) + ANewRect.Top);
    basic->SetXWide(int(DelphiRound(basic->XWide() * fx)));
    basic->SetYWide(int(DelphiRound(basic->YWide() * fy)));
    SetExtention();
    CalcWorldCoord();
}

// ---- drawing ----

void TQClass_DrawLine::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                    TQL_DrawOptions) {
    const TQClass_Line* line = GetOutLine();
    if (!line) return;
    const TPoint s = StartPoint();
    const TPoint e = EndPoint();
    // A parent object means export and takes precedence; the device is used only without one.
    if (ParentClass)
        line->DrawExpWorld(ParentClass, GetBasic()->Layer(), s.X, s.Y, e.X, e.Y);
    else if (DrawDC && World)
        line->DrawWorld(*DrawDC, nullptr, *World, GetBasic()->Layer(), s.X, s.Y, e.X, e.Y);
}

void TQClass_DrawLine::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) {
    if (!FaksDC || !World) return;
    const TPoint s = StartPoint();
    const TPoint e = EndPoint();
    // Only the dragged end takes the deltas, and both ends do in a move. Other corner numbers draw
    // nothing, as a line has just these two.
    switch (ActCorner) {
    case 0: World->Line(*FaksDC, s.X + ByX, s.Y + ByY, e.X + ByX, e.Y + ByY); break;
    case 1: World->Line(*FaksDC, s.X + ByX, s.Y + ByY, e.X, e.Y); break;
    case 4: World->Line(*FaksDC, s.X, s.Y, e.X + ByX, e.Y + ByY); break;
    default: break;
    }
}

void TQClass_DrawLine::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!FaksDC || !World || !page) return;
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    // Status 1 draws the old and the new line, 2 only the old one, 0 only the new one. The second
    // pair is used as an end point, in keeping with SetPosPoint.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        World->Line(*FaksDC, p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        World->Line(*FaksDC, p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

} // namespace quarvo
