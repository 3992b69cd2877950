// The place of an element on its page: extent and world values, style bits, moving, corner drags with the rectangle
// and the ellipse rules, page-size changes, group scaling, snapping, the position point, drag outlines, hit tests and
// the selection with its handles.
#include "document/TQ_GraphicElementar.h"

#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/LeastForm.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quarvo {

namespace {

constexpr quint16 GraphicClassNumber = 135;
constexpr quint16 LayoutListClassNumber = 202;
// A TColor keeps blue in the high byte and red in the low one, so this value is blue and not red.
constexpr TColor Blue = 0xFF0000;

// Halves go to the even neighbour, as in Delphi: 2.5 becomes 2 and 3.5 becomes 4. std::round would
// give 3 for the first and shift positions by one unit.
int RoundHalfEven(double X) {
    return int(DelphiRound(X));
}

// Missing basic data reads as a cleared bit, so the queries below answer false without their own
// null check.
bool HasStyle(const TQClass_GraphicBasic* ABasic, quint16 ABit) {
    return ABasic && (ABasic->Style() & ABit) != 0;
}

// Step 1 of a corner move: the dragged corner follows the displacement.
void ApplyCornerDisplacement(int ActCorner, int ByX, int ByY, qint32& X, qint32& Y, qint32& W, qint32& H) {
    // The corner numbers used throughout are 1 top left, 2 top right, 3 bottom left, 4 bottom
    // right, and 0 for the whole element. The opposite edge stays put: corner 1 with X 100, W 50
    // and ByX 10 gives X 110 and W 40, so the right edge is still at 150.
    switch (ActCorner) {
    case 0: X += ByX, Y += ByY; break;
    case 1: X += ByX, Y += ByY, W -= ByX, H -= ByY; break;
    case 2: Y += ByY, W += ByX, H -= ByY; break;
    case 3: X += ByX, W -= ByX, H += ByY; break;
    case 4: W += ByX, H += ByY; break;
    default: break;
    }
}

// The displacement of a corner that makes both sizes ASide.
void SquareDisplacement(int ActCorner, int ASide, int XWide, int YWide, int& ByX, int& ByY) {
    // This is the inverse of ApplyCornerDisplacement. For a width of 80 and a side of 60, corner 1
    // needs ByX 20, as its size shrinks by ByX, and corner 2 needs -20. Other corner numbers leave
    // the displacement as it was.
    switch (ActCorner) {
    case 1: ByX = XWide - ASide, ByY = YWide - ASide; break;
    case 2: ByX = ASide - XWide, ByY = YWide - ASide; break;
    case 3: ByX = XWide - ASide, ByY = ASide - YWide; break;
    case 4: ByX = ASide - XWide, ByY = ASide - YWide; break;
    default: break;
    }
}

// A move keeps the extent inside the group's extent.
void ClampMoveToGroup(const TRect& AExt, const TRect& AGroup, int& ByX, int& ByY) {
    // An extent from 20 to 60 in a group starting at 10 turns a ByX of -30 into -10. The right and
    // bottom limits are tested last, so they decide when the extent is larger than the group.
    if (AExt.Left + ByX < AGroup.Left) ByX = AGroup.Left - AExt.Left;
    if (AExt.Right + ByX > AGroup.Right) ByX = AGroup.Right - AExt.Right;
    if (AExt.Top + ByY < AGroup.Top) ByY = AGroup.Top - AExt.Top;
    if (AExt.Bottom + ByY > AGroup.Bottom) ByY = AGroup.Bottom - AExt.Bottom;
}

// The new axes of an ellipse-shaped element for a corner drag.
void EllipseAxes(int ActCorner, int XWide, int YWide, int ByX, int ByY, int& W, int& H) {
    // The centre of an ellipse stays fixed, so a corner displacement counts on both sides. A width
    // of 100 with ByX 10 becomes 80 at a left corner and 120 at a right one.
    W = (ActCorner == 1 || ActCorner == 3) ? XWide - 2 * ByX : XWide + 2 * ByX;
    H = (ActCorner == 1 || ActCorner == 2) ? YWide - 2 * ByY : YWide + 2 * ByY;
}

} // namespace

// ---- style ----

bool TQClass_GraphicElementar::CanDeleteInGroup() const {
    return HasStyle(GetBasic(), TQClass_GraphicBasic::StyleDeletableInGroup);
}

bool TQClass_GraphicElementar::CanMoveH() const {
    return HasStyle(GetBasic(), TQClass_GraphicBasic::StyleMoveH);
}

bool TQClass_GraphicElementar::CanMoveV() const {
    return HasStyle(GetBasic(), TQClass_GraphicBasic::StyleMoveV);
}

bool TQClass_GraphicElementar::CanScaleH() const {
    return HasStyle(GetBasic(), TQClass_GraphicBasic::StyleScaleH);
}

bool TQClass_GraphicElementar::CanScaleV() const {
    return HasStyle(GetBasic(), TQClass_GraphicBasic::StyleScaleV);
}

bool TQClass_GraphicElementar::IsFixed() const {
    return HasStyle(GetBasic(), TQClass_GraphicBasic::StyleFixed);
}

bool TQClass_GraphicElementar::CanSelect() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    // This bit works the other way round from the rest: set means not selectable. The null test is
    // needed because HasStyle would report a cleared bit for missing data and so make the element
    // selectable.
    return basic && !HasStyle(basic, TQClass_GraphicBasic::StyleNotSelectable);
}

void TQClass_GraphicElementar::AddStyle(quint16 AStyle) {
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetStyle(basic->Style() | AStyle);
}

void TQClass_GraphicElementar::RemoveStyle(quint16 AStyle) {
    // The mask is the complement within one byte: for an AStyle of 12 it is 243. Just the low byte
    // of the style is carried over.
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetStyle(basic->Style() & (255 - AStyle));
}

void TQClass_GraphicElementar::SetFixedVertical(bool Value) {
    constexpr quint16 bits = TQClass_GraphicBasic::StyleMoveV | TQClass_GraphicBasic::StyleScaleV;
    // Fixing removes the move and scale bits together, and releasing sets both, whatever the
    // combination was before.
    Value ? RemoveStyle(bits) : AddStyle(bits);
    CheckStyle();
}

void TQClass_GraphicElementar::SetFixedHorizontal(bool Value) {
    constexpr quint16 bits = TQClass_GraphicBasic::StyleMoveH | TQClass_GraphicBasic::StyleScaleH;
    Value ? RemoveStyle(bits) : AddStyle(bits);
    CheckStyle();
}

// With OnlyIfSelected an unselected element keeps its layer. Neither the extent nor the update
// areas are touched here.
void TQClass_GraphicElementar::ChangeLayer(quint8 NewLayer, bool OnlyIfSelected) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic || (OnlyIfSelected && !basic->Selected())) return;
    basic->SetLayer(NewLayer);
}

// ---- extent and position ----

TRect TQClass_GraphicElementar::UnionScreenRefreshRectanglePropertyChange() {
    // The union covers the old and the new place, so one repaint both erases the former picture
    // and shows the new one.
    const TRect before = ScreenRefreshRectangle;
    const TRect after = CalculateScreenRefreshRectangle();
    return {std::min(before.Left, after.Left), std::min(before.Top, after.Top), std::max(before.Right, after.Right),
            std::max(before.Bottom, after.Bottom)};
}

void TQClass_GraphicElementar::CalcWorldCoord() {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    if (!page || !projection) {
        // Without a page or projection there is no scale, so the world values are zeroed instead
        // of keeping stale numbers.
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        basic->SetRXWide(0);
        basic->SetRYWide(0);
        return;
    }
    // Positions go through the page's conversion, while widths and heights are only multiplied by
    // the scale, since a size has no origin. The values are derived, so this has to run again
    // after the position or size changes.
    basic->SetRXPos(page->GetWX(basic->XPos()));
    basic->SetRYPos(page->GetWY(basic->YPos()));
    basic->SetRXWide(basic->XWide() * projection->ScaleX());
    basic->SetRYWide(basic->YWide() * projection->ScaleY());
}

TRect TQClass_GraphicElementar::GetScreenRect(const TWO_System& World) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return TRect();
    // The far corner is converted as a point of its own instead of converting the width, so two
    // elements that share an edge on the page get the same pixel for it. The result is not
    // normalised.
    return {World.ConWX(basic->XPos()), World.ConWY(basic->YPos()), World.ConWX(basic->XPos() + basic->XWide()),
            World.ConWY(basic->YPos() + basic->YWide())};
}

// The rectangle carries a position and a size: Right is the width and Bottom the height. The
// extent and the world values are derived from the stored values, so they are renewed after them.
void TQClass_GraphicElementar::SetElementRectangle(const TRect& Rect) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    basic->SetElementRectangle(Rect);
    SetExtention();
    CalcWorldCoord();
}

void TQClass_GraphicElementar::SetElementPosition(int XPos, int YPos, int XWide, int YWide) {
    SetElementRectangle({XPos, YPos, XWide, YWide});
}

void TQClass_GraphicElementar::SetElementPosition(const TRect& Bounds) {
    // Real corners are turned into position and size first: bounds of 10, 20, 110, 70 become
    // position 10, 20 with size 100, 50.
    SetElementPosition(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
}

void TQClass_GraphicElementar::SetBasicProperties(int XPos, int YPos, int XWide, int YWide, quint8 ALayer) {
    SetElementPosition(XPos, YPos, XWide, YWide);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetLayer(ALayer);
    // The element ends up fixed, so BasicByXByY will cancel later drags until the style is
    // removed.
    AddStyle(TQClass_GraphicBasic::StyleFixed);
}

// Stores sizes, layer and the world sizes directly. The position is left alone and neither
// SetExtention nor CalcWorldCoord runs, so the caller must not expect a current extent afterwards.
void TQClass_GraphicElementar::AfterInsert(int AXWide, int AYWide, int AWorld2, quint8 ALayer) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    basic->SetXWide(AXWide);
    basic->SetYWide(AYWide);
    basic->SetRXWide(AWorld2);
    basic->SetRYWide(AWorld2);
    basic->SetLayer(ALayer);
}

QString TQClass_GraphicElementar::GetGraphSourceFileName() const {
    // A layout list above the element takes precedence, provided it has a file name. Otherwise the
    // graphic document supplies the name, and the result is empty when there is neither.
    if (const TQ_Quarvo* layoutList = GetParentClass(LayoutListClassNumber)) {
        const QString name = layoutList->GetClassFileName();
        if (!name.isEmpty()) return name;
    }
    const TQ_Quarvo* document = GetParentClass(GraphicClassNumber);
    return document ? document->GetClassFileName() : QString();
}

QString TQClass_GraphicElementar::GetGraphSourceFolder() const {
    const QString name = GetGraphSourceFileName();
    return name.isEmpty() ? QString() : ExtractFilePath(name);
}

// ---- moving ----

void TQClass_GraphicElementar::MoveBy(int ByX, int ByY) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    // The area of the old place has to be noted before the values change, and that of the new
    // place after SetExtention. Swapping them would leave a trace of the element at its former
    // position.
    AddRectToUpdOld(ScreenRefreshRectangle);
    // With WasVertMoved set, the vertical displacement is skipped and FrameCALC_ChildUpdated is
    // not called.
    const bool horizontalOnly = WasVertMoved;
    // No limits are applied here; a displacement that has to respect the style or the group must
    // go through CheckByXByY first.
    basic->SetXPos(basic->XPos() + ByX);
    if (!horizontalOnly) basic->SetYPos(basic->YPos() + ByY);
    SetExtention();
    CalcWorldCoord();
    if (!horizontalOnly) FrameCALC_ChildUpdated(TQL_PUType::QLPU_Move);
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TQClass_GraphicElementar::BasicByXByY(int ActCorner, int& ByX, int& ByY) const {
    if (IsFixed()) {
        ByX = 0;
        ByY = 0;
        return;
    }
    // A corner drag needs both the move and the scale bit of an axis, a plain move only the move
    // bit. An element that may move but not scale horizontally keeps ByX for corner 0 and loses it
    // for corners 1 to 4.
    if (!CanMoveH()) ByX = 0;
    if (!CanMoveV()) ByY = 0;
    if (ActCorner >= 1 && ActCorner <= 4) {
        if (!CanScaleH()) ByX = 0;
        if (!CanScaleV()) ByY = 0;
    }
}

void TQClass_GraphicElementar::ShiftKorr(int ActCorner, bool, int& ByX, int& ByY) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic || ActCorner < 1 || ActCorner > 4) return;
    const int xWide = basic->XWide();
    const int yWide = basic->YWide();
    const int w = (ActCorner == 1 || ActCorner == 3) ? xWide - ByX : xWide + ByX;
    const int h = (ActCorner == 1 || ActCorner == 2) ? yWide - ByY : yWide + ByY;
    // The smaller of the two new sizes becomes the side of the square. A 100 by 80 element dragged
    // at corner 4 by 20, 10 would be 120 by 90; the side is 90, so the displacement becomes -10,
    // 10.
    SquareDisplacement(ActCorner, std::min(w, h), xWide, yWide, ByX, ByY);
}

void TQClass_GraphicElementar::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX,
                                           int& ByY) {
    CheckByXByYRectangle(ActCorner, DrawNewPoly, ShiftPressed, World2, ByX, ByY);
}

void TQClass_GraphicElementar::CheckByXByYRectangle(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int,
                                                    int& ByX, int& ByY) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    // The steps build on each other: style locks, then the square for Shift, then the group's
    // limits, then the minimum size, which therefore has the last word.
    BasicByXByY(ActCorner, ByX, ByY);
    if (ByX == 0 && ByY == 0) return;
    if (ShiftPressed) ShiftKorr(ActCorner, DrawNewPoly, ByX, ByY);
    TRect group;
    if (GroupINFO_ExtRectangle(group)) {
        // In a corner drag one edge per axis moves, so both limits are tested against that edge.
        // In a plain move each limit is tested against its own edge. With corner 2, a right edge
        // at 180 and a group ending at 200, a ByX of 50 is cut to 20.
        const int leftEdge = (ActCorner == 2 || ActCorner == 4) ? ExtR.Right : ExtR.Left;
        const int rightEdge = (ActCorner == 1 || ActCorner == 3) ? ExtR.Left : ExtR.Right;
        const int topEdge = (ActCorner == 3 || ActCorner == 4) ? ExtR.Bottom : ExtR.Top;
        const int bottomEdge = (ActCorner == 1 || ActCorner == 2) ? ExtR.Top : ExtR.Bottom;
        if (leftEdge + ByX < group.Left) ByX = group.Left - leftEdge;
        if (rightEdge + ByX > group.Right) ByX = group.Right - rightEdge;
        if (topEdge + ByY < group.Top) ByY = group.Top - topEdge;
        if (bottomEdge + ByY > group.Bottom) ByY = group.Bottom - bottomEdge;
    }
    const int minX = basic->MinXWide();
    const int minY = basic->MinYWide();
    // A MinXWide of -1 switches off the minimum for both axes, and a plain move needs none because
    // it keeps the size.
    if (minX == -1 || ActCorner < 1 || ActCorner > 4) return;
    const int xWide = basic->XWide();
    const int yWide = basic->YWide();
    if (ActCorner == 2 || ActCorner == 4) {
        // With a width of 50 and a minimum of 20, a ByX of -40 at a right corner would leave 10
        // and is cut to -30. At a left corner the sign turns, and a ByX of 40 is cut to 30.
        if (xWide + ByX < minX) ByX = minX - xWide;
    } else if (xWide - ByX < minX) {
        ByX = xWide - minX;
    }
    if (ActCorner == 3 || ActCorner == 4) {
        if (yWide + ByY < minY) ByY = minY - yWide;
    } else if (yWide - ByY < minY) {
        ByY = yWide - minY;
    }
}

// The meaning of ByX and ByY depends on the corner. For a plain move they stay displacements; for
// corners 1 to 4 the values that leave at the end are the new width and height. CornerMoveEllipse
// and SetPosPointEllipse expect them in that form.
void TQClass_GraphicElementar::CheckByXByYEllipse(int ActCorner, bool, bool ShiftPressed, int World2, int& ByX,
                                                  int& ByY) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    BasicByXByY(ActCorner, ByX, ByY);
    if (ByX == 0 && ByY == 0) return;
    const bool corner = ActCorner >= 1 && ActCorner <= 4;
    const int xPos = basic->XPos();
    const int yPos = basic->YPos();
    const int xWide = basic->XWide();
    const int yWide = basic->YWide();
    int w = xWide;
    int h = yWide;
    if (corner) EllipseAxes(ActCorner, xWide, yWide, ByX, ByY, w, h);
    if (ShiftPressed && corner) {
        SquareDisplacement(ActCorner, std::min(w, h), xWide, yWide, ByX, ByY);
        // EllipseAxes doubles the displacement, so the square's difference is halved first. A 100
        // by 60 ellipse dragged at corner 4 by 10, 0 has side 60; ByX becomes -40, halved -20, and
        // 100 - 2 * 20 gives 60.
        ByX /= 2;
        ByY /= 2;
    }
    TRect group;
    if (GroupINFO_ExtRectangle(group)) {
        if (!corner) {
            ClampMoveToGroup(ExtR, group, ByX, ByY);
            return;
        }
        EllipseAxes(ActCorner, xWide, yWide, ByX, ByY, w, h);
        // XPos and YPos are the centre, so the distance to the nearer group edge limits half the
        // axis. With the centre at 100, the group's left at 60 and a width of 120, the width is
        // cut to 200 - 120 = 80.
        if (xPos - w / 2 < group.Left) w = 2 * xPos - 2 * group.Left;
        if (xPos + w / 2 > group.Right) w = 2 * group.Right - 2 * xPos;
        if (yPos - h / 2 < group.Top) h = 2 * yPos - 2 * group.Top;
        if (yPos + h / 2 > group.Bottom) h = 2 * group.Bottom - 2 * yPos;
        // Inside a group the lower limit is World2, not the element's own minimum size. It also
        // lifts negative axes, which arise when a corner is dragged across the centre.
        w = std::max(w, World2);
        h = std::max(h, World2);
    } else {
        if (!corner) return;
        EllipseAxes(ActCorner, xWide, yWide, ByX, ByY, w, h);
        if (basic->MinXWide() != -1) w = std::max(w, int(basic->MinXWide()));
        if (basic->MinYWide() != -1) h = std::max(h, int(basic->MinYWide()));
        // Outside a group an axis may stay negative after a drag across the centre, and the sign
        // is preserved: with World2 at 4, a width of -2 becomes -4. CornerMoveEllipse takes the
        // absolute value.
        if (std::abs(w) < World2) w = w < 0 ? -World2 : World2;
        if (std::abs(h) < World2) h = h < 0 ? -World2 : World2;
    }
    ByX = w;
    ByY = h;
}

void TQClass_GraphicElementar::IntDoCornerMove(int ActCorner, int ByX, int ByY, int World2) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic || ActCorner < 1 || ActCorner > 4) return;
    qint32 x = basic->XPos();
    qint32 y = basic->YPos();
    qint32 w = basic->XWide();
    qint32 h = basic->YWide();
    ApplyCornerDisplacement(ActCorner, ByX, ByY, x, y, w, h);
    // A corner dragged past the opposite edge turns the element over. With X 100, W 50 and ByX -70
    // at corner 4, W becomes -20, so it is stored as W 20 at X 80.
    if (w < 0) {
        w = -w;
        x -= w;
    }
    if (h < 0) {
        h = -h;
        y -= h;
    }
    basic->SetXPos(x);
    basic->SetYPos(y);
    // World2 is the smallest size stored. The limit comes after the turning step, which needs the
    // true negative size to find the new position.
    basic->SetXWide(std::max(w, qint32(World2)));
    basic->SetYWide(std::max(h, qint32(World2)));
}

void TQClass_GraphicElementar::CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY,
                                          int World2) {
    CornerMoveRectangle(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
}

void TQClass_GraphicElementar::CornerMoveRectangle(TQuarvoDC* CalcDC, int ActCorner, bool, int ByX, int ByY,
                                                   int World2) {
    IntDoCornerMove(ActCorner, ByX, ByY, World2);
    // IntDoCornerMove has changed only the stored values, so this rectangle still describes the
    // old place. It must be noted before CalcDraw recalculates the element.
    AddRectToUpdOld(ScreenRefreshRectangle);
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

// ByX and ByY are the new axes from CheckByXByYEllipse, not displacements, so they are stored
// instead of added, and the corner number no longer matters.
void TQClass_GraphicElementar::CornerMoveEllipse(TQuarvoDC* CalcDC, int, bool, int ByX, int ByY, int) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    AddRectToUpdOld(ScreenRefreshRectangle);
    basic->SetXWide(std::abs(ByX));
    basic->SetYWide(std::abs(ByY));
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (const TQClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr) {
        // The centre has not moved, so only the world sizes need renewing. Without a projection
        // they keep their previous values.
        basic->SetRXWide(basic->XWide() * projection->ScaleX());
        basic->SetRYWide(basic->YWide() * projection->ScaleY());
    }
    CalcDraw(CalcDC);
}

// ---- page and group changes ----

void TQClass_GraphicElementar::PageSizeChanged(int OldPageX, int OldPageY, int NewPageX, int NewPageY) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic || (OldPageX == NewPageX && OldPageY == NewPageY)) return;
    if (basic->AnchorDynamic()) {
        // a page without width or height cannot be scaled from: the element stays
        if (OldPageX == 0 || OldPageY == 0) return;
        // Dynamic anchors scale with the page. The examples below use a page growing from 2000 to
        // 3000, so the factor is 1.5, and an element at 200 with a width of 400.
        const double bx = double(NewPageX) / OldPageX;
        const double cy = double(NewPageY) / OldPageY;
        // The near anchor scales the position, here to 300. With the far anchor as well, the width
        // follows to 600; without it the width stays 400.
        if (basic->AnchorLeft()) {
            basic->SetXPos(RoundHalfEven(basic->XPos() * bx));
            if (basic->AnchorRight()) basic->SetXWide(RoundHalfEven(basic->XWide() * bx));
        } else if (basic->AnchorRight()) {
            // With the far anchor alone its edge is scaled and the width kept: the edge at 600
            // goes to 900, so the element starts at 500.
            basic->SetXPos(RoundHalfEven((basic->XPos() + basic->XWide()) * bx) - basic->XWide());
        } else {
            // Without an anchor on this axis the element shifts by half the growth, from 200 to
            // 700, and keeps its size.
            basic->SetXPos(basic->XPos() + (NewPageX - OldPageX) / 2);
        }
        if (basic->AnchorTop()) {
            basic->SetYPos(RoundHalfEven(basic->YPos() * cy));
            if (basic->AnchorBottom()) basic->SetYWide(RoundHalfEven(basic->YWide() * cy));
        } else if (basic->AnchorBottom()) {
            basic->SetYPos(RoundHalfEven((basic->YPos() + basic->YWide()) * cy) - basic->YWide());
        } else {
            basic->SetYPos(basic->YPos() + (NewPageY - OldPageY) / 2);
        }
    } else {
        // Elements without dynamic anchors work with the page's differences instead of its ratio;
        // the basic data applies them.
        basic->CalculatePositionWithOrigin(NewPageX - OldPageX, NewPageY - OldPageY);
    }
    SetExtention();
    CalcWorldCoord();
}

bool TQClass_GraphicElementar::PageSizeCanChange(int OldPageX, int OldPageY, int NewPageX, int NewPageY) {
    const TQClass_GraphicBasic* basic = GetBasic();
    const int dX = NewPageX - OldPageX;
    const int dY = NewPageY - OldPageY;
    // These cases never block a page change: no basic data, section or site plan layers, an
    // unchanged size, and dynamic anchors.
    if (!basic || ElementInSectionObjectLayer() || ElementInSitePlanLayer() || (dX == 0 && dY == 0) ||
        basic->AnchorDynamic())
        return true;
    // one axis: both anchors stretch, the near anchor keeps the position, the far one moves it
    auto axisPasses = [](bool ANear, bool AFar, int APos, int AWide, int ANewPage, int ADiff) {
        // With both anchors the element absorbs the difference, so something must remain: a width
        // of 400 cannot take a loss of 500.
        if (ANear && AFar) return AWide + ADiff > 0;
        // A near anchor keeps the element in place, so its far edge must still fit on the new
        // page.
        if (ANear) return ANewPage >= APos + AWide;
        // When the page shrinks, the first condition is the stricter one; when it grows, the
        // second is, because it counts only half the gain.
        if (AFar) return APos + ADiff > 0 && APos + ADiff / 2 > 0;
        return true;
    };
    // One failing axis is enough to refuse the new size.
    if (!axisPasses(basic->AnchorLeft(), basic->AnchorRight(), basic->XPos(), basic->XWide(), NewPageX, dX))
        return false;
    return axisPasses(basic->AnchorTop(), basic->AnchorBottom(), basic->YPos(), basic->YWide(), NewPageY, dY);
}

void TQClass_GraphicElementar::ScaleToNewGroupSize(const TRect& ANewRect) {
    ScaleToNewGroupSizeRectangle(ANewRect);
}

void TQClass_GraphicElementar::ScaleToNewGroupSizeRectangle(const TRect& ANewRect) {
    TQClass_GraphicBasic* basic = GetBasic();
    TRect group;
    // The group must still report its old extent at this point, because the scale is the new
    // rectangle against that extent. Calling this after the group has taken its new size would
    // give a factor of 1.
    if (!basic || !GroupINFO_ExtRectangle(group)) return;
    // a group without width or height gives no scale: the element stays as it is
    if (group.Width() == 0 || group.Height() == 0) return;
    const double bx = double(ANewRect.Width()) / group.Width();
    const double cy = double(ANewRect.Height()) / group.Height();
    // The distance from the group's edge is scaled, not the absolute position. For a group at 100
    // that doubles its width in place, an element at 120 goes to 20 * 2 + 100 = 140.
    const int x = RoundHalfEven((basic->XPos() - group.Left) * bx) + ANewRect.Left;
    const int y = RoundHalfEven((basic->YPos() - group.Top) * cy) + ANewRect.Top;
    int w = RoundHalfEven(basic->XWide() * bx);
    int h = RoundHalfEven(basic->YWide() * cy);
    if (basic->MinXWide() != -1) w = std::max(w, int(basic->MinXWide()));
    if (basic->MinYWide() != -1) h = std::max(h, int(basic->MinYWide()));
    // Without the scale bit the size may shrink with the group but not grow. The comparison needs
    // the old width, so it comes before the new values are stored.
    if (!CanScaleH()) w = std::min(w, int(basic->XWide()));
    if (!CanScaleV()) h = std::min(h, int(basic->YWide()));
    basic->SetXPos(x);
    basic->SetYPos(y);
    basic->SetXWide(w);
    basic->SetYWide(h);
    // A minimum size can leave the element larger than the scale allows, so it is pushed back
    // inside: a width of 40 at 180 with the right edge at 200 moves to 160.
    if (basic->XPos() + basic->XWide() > ANewRect.Right) basic->SetXPos(ANewRect.Right - basic->XWide());
    if (basic->YPos() + basic->YWide() > ANewRect.Bottom) basic->SetYPos(ANewRect.Bottom - basic->YWide());
    SetExtention();
    CalcWorldCoord();
}

void TQClass_GraphicElementar::ScaleToNewGroupSizeEllipse(const TRect& ANewRect) {
    TQClass_GraphicBasic* basic = GetBasic();
    TRect group;
    if (!basic || !GroupINFO_ExtRectangle(group)) return;
    if (group.Width() == 0 || group.Height() == 0) return;
    const double bx = double(ANewRect.Width()) / group.Width();
    const double cy = double(ANewRect.Height()) / group.Height();
    // The position is the centre and scales like any point. Unlike the rectangle rule, this
    // applies no minimum size and no style bits, and does not push the result back inside the
    // group.
    basic->SetXPos(RoundHalfEven((basic->XPos() - group.Left) * bx) + ANewRect.Left);
    basic->SetYPos(RoundHalfEven((basic->YPos() - group.Top) * cy) + ANewRect.Top);
    basic->SetXWide(RoundHalfEven(basic->XWide() * bx));
    basic->SetYWide(RoundHalfEven(basic->YWide() * cy));
    SetExtention();
    CalcWorldCoord();
}

// ---- snapping and the position point ----

bool TQClass_GraphicElementar::SnapPoint(TQClass_GraphicPage*, const TPoint& MousePnt, TPoint& SPoint) {
    // The first corner within reach wins in this order, even if a later one is nearer. The reach
    // is a square including its border, and SPoint stays untouched when no corner fits.
    const TPoint corners[] = {{ExtR.Left, ExtR.Top}, {ExtR.Right, ExtR.Top}, {ExtR.Left, ExtR.Bottom},
                              {ExtR.Right, ExtR.Bottom}};
    for (const TPoint& corner : corners)
        if (std::abs(MousePnt.X - corner.X) <= SnapDistance && std::abs(MousePnt.Y - corner.Y) <= SnapDistance) {
            SPoint = corner;
            return true;
        }
    return false;
}

void TQClass_GraphicElementar::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    SetPosPointRectangle(AMode, ActCorner, ByX, ByY);
}

namespace {

// The position point of the element's values; while dragging (mode 2) AApplyDrag moves it and the world values
// follow the page.
template <typename Drag>
void FillPositionPoint(TQClass_GraphicPage& APage, const TQClass_GraphicBasic& ABasic, bool AFixed, int AMode,
                       Drag AApplyDrag) {
    // The result goes into the point kept by the page, so each call replaces what the previous one
    // left there. The element itself is not changed.
    TQL_ObjPKoord& point = APage.ObjPosPoint;
    point.ObjFixed = AFixed ? 1 : 0;
    point.ObjPointType = TQL_ObjPType::PPT_Rect;
    point.ObjPointX1 = ABasic.XPos();
    point.ObjPointY1 = ABasic.YPos();
    // The second pair holds width and height, not a second corner; DrawPositionFaks adds the sizes
    // to the first pair in the same way.
    point.ObjPointX2 = ABasic.XWide();
    point.ObjPointY2 = ABasic.YWide();
    point.ObjPointWX1 = ABasic.RXPos();
    point.ObjPointWY1 = ABasic.RYPos();
    point.ObjPointWX2 = ABasic.RXWide();
    point.ObjPointWY2 = ABasic.RYWide();
    if (AMode != 2) return;
    // The drag has to come before the world values, because these are computed from the displaced
    // point. The element's stored world values still belong to its old place.
    AApplyDrag(point);
    const TQClass_ProjectionParams* projection = APage.ProjectionParams();
    point.ObjPointWX1 = APage.GetWX(point.ObjPointX1);
    point.ObjPointWY1 = APage.GetWY(point.ObjPointY1);
    point.ObjPointWX2 = projection ? point.ObjPointX2 * projection->ScaleX() : 0;
    point.ObjPointWY2 = projection ? point.ObjPointY2 * projection->ScaleY() : 0;
}

} // namespace

void TQClass_GraphicElementar::SetPosPointRectangle(int AMode, int ActCorner, int ByX, int ByY) {
    TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!page || !basic) return;
    FillPositionPoint(*page, *basic, IsFixed(), AMode, [&](TQL_ObjPKoord& P) {
        ApplyCornerDisplacement(ActCorner, ByX, ByY, P.ObjPointX1, P.ObjPointY1, P.ObjPointX2, P.ObjPointY2);
    });
}

void TQClass_GraphicElementar::SetPosPointEllipse(int AMode, int ActCorner, int ByX, int ByY) {
    TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!page || !basic) return;
    FillPositionPoint(*page, *basic, IsFixed(), AMode, [&](TQL_ObjPKoord& P) {
        if (ActCorner == 0) {
            P.ObjPointX1 += ByX;
            P.ObjPointY1 += ByY;
        } else if (ActCorner >= 1 && ActCorner <= 4) {
            // The drag values of an ellipse corner are already the new axes, so they replace the
            // sizes; the centre stays. A plain move adds them as displacements.
            P.ObjPointX2 = ByX;
            P.ObjPointY2 = ByY;
        }
    });
}

// ---- drag outlines ----

void TQClass_GraphicElementar::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode, TWO_System* World, int ActCorner, int ByX,
                                        int ByY) {
    if (!FaksDC || !World) return;
    // Works on a copy of the extent, so an outline can be drawn for a pending drag while the
    // element stays as it is. The caller selects pen and brush beforehand, and this version draws
    // the same for each mode.
    TRect r = ExtR;
    switch (ActCorner) {
    case 0: r = {r.Left + ByX, r.Top + ByY, r.Right + ByX, r.Bottom + ByY}; break;
    case 1: r.Left += ByX, r.Top += ByY; break;
    case 2: r.Top += ByY, r.Right += ByX; break;
    case 3: r.Left += ByX, r.Bottom += ByY; break;
    case 4: r.Right += ByX, r.Bottom += ByY; break;
    default: break;
    }
    World->Rectangle(*FaksDC, r.Left, r.Top, r.Right, r.Bottom);
}

void TQClass_GraphicElementar::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!FaksDC || !World || !page) return;
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    // A status of 0 draws only the new outline, 1 the old and the new one, and 2 only the old one.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        World->Rectangle(*FaksDC, p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX1 + p.OldNewPointX2,
                         p.OldNewPointY1 + p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        World->Rectangle(*FaksDC, p.NewPointX1, p.NewPointY1, p.NewPointX1 + p.NewPointX2,
                         p.NewPointY1 + p.NewPointY2);
}

// ---- hit tests and selection ----

bool TQClass_GraphicElementar::CheckSelectableOnPoint(const TPoint& MousePos, int) {
    // Left and top belong to the element, right and bottom do not: with edges at 10 and 20, X 10
    // hits and X 20 misses. An extent without width or height can therefore never be hit here.
    return MousePos.X >= ExtR.Left && MousePos.X < ExtR.Right && MousePos.Y >= ExtR.Top && MousePos.Y < ExtR.Bottom;
}

bool TQClass_GraphicElementar::IsSelectableOnPoint(const TPoint& MousePos, int SelWide) {
    return ElementInWorkLayer() && CanSelect() && CheckSelectableOnPoint(MousePos, SelWide);
}

bool TQClass_GraphicElementar::IsSelected(int ActLayer, bool UseAllLayer) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    // The caller names the layer here; the overload without parameters asks the graphic for its
    // active layer instead.
    return basic && (UseAllLayer || basic->Layer() == ActLayer) && basic->Selected();
}

bool TQClass_GraphicElementar::IsSelected() const {
    IQuarvoGraphic* graphic = nullptr;
    const TQClass_GraphicBasic* basic = GetBasic();
    // Without a graphic there is no active layer to compare with, so the element counts as not
    // selected even if its flag is set.
    if (!basic || !GetGraphicInterface(graphic)) return false;
    return basic->Selected() && (graphic->LAYER_AllEnabled() || basic->Layer() == graphic->LAYER_ActLayer());
}

void TQClass_GraphicElementar::SetSelectionFlag(bool SetIt) {
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetSelected(SetIt);
}

TRect TQClass_GraphicElementar::SelectionHandleArea(TWO_System* World, int SelRWide) const {
    // the handles reach SelRWide pixels (and one for the exclusive edge) beyond the corners
    const int margin = World ? int(std::ceil(std::abs(World->ConToW(SelRWide + 1)))) : 0;
    return {ExtR.Left - margin, ExtR.Top - margin, ExtR.Right + margin, ExtR.Bottom + margin};
}

void TQClass_GraphicElementar::SetSelection(TQuarvoDC*, TWO_System* World, int ActLayer, bool UseAllLayer,
                                            bool SetIt) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic || !(UseAllLayer || basic->Layer() == ActLayer) || !ElementInEditableLayer()) return;
    // An unchanged state returns early and so causes no repaint.
    if (basic->Selected() == SetIt) return;
    SetSelectionFlag(SetIt);
    // Nothing is drawn here; the area is only marked for repainting, and the handles appear or
    // vanish with the next paint.
    AddRectToUpdNew(SelectionHandleArea(World, MarkerWide));
}

int TQClass_GraphicElementar::CountSelected(int ActLayer, bool UseAllLayer, TQ_Quarvo* AHolder) {
    // Returns 1 or 0 so that callers can add up the results. The holder is optional and receives
    // just the elements that were counted.
    if (!IsSelected(ActLayer, UseAllLayer)) return 0;
    if (AHolder) AHolder->AddToCollector(this);
    return 1;
}

void TQClass_GraphicElementar::DrawSelection(TQuarvoDC* DrawDC, TWO_System* World, int ActLayer, bool UseAllLayer) {
    if (IsSelected(ActLayer, UseAllLayer)) InternalSelectionDraw(DrawDC, World, MarkerWide);
}

// Fills the first entries and returns how many; the rest keep what the caller put there.
// InternalSelectionDraw relies on this by presetting them to -1.
int TQClass_GraphicElementar::GetAnchorPoints(TPoint (&Points)[4]) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return 0;
    const TPoint lt{ExtR.Left, ExtR.Top};
    const TPoint lb{ExtR.Left, ExtR.Bottom};
    const TPoint rt{ExtR.Right, ExtR.Top};
    const TPoint rb{ExtR.Right, ExtR.Bottom};
    auto put = [&Points](std::initializer_list<TPoint> AList) {
        int n = 0;
        for (const TPoint& p : AList) Points[n++] = p;
        return n;
    };
    using enum TGraphicAnchorType;
    switch (basic->AnchorType()) {
    case at_LeftTop: return put({lt});
    case at_Left: return put({lt, lb});
    case at_LeftBottom: return put({lb});
    case at_Top: return put({lt, rt});
    case at_Center: return put({lt, lb, rt, rb});
    case at_Bottom: return put({lb, rb});
    case at_RightTop: return put({rt});
    case at_Right: return put({rt, rb});
    case at_RightBottom: return put({rb});
    }
    return 0;
}

TColor TQClass_GraphicElementar::GetSelectionColor() const {
    TColor color = FSelectionColor;
    const bool fixed = IsFixed();
    // A fixed element changes colour only when it carries one of the two standard colours; another
    // colour is kept. The second test sees the result of the first.
    if (color == DefaultSelectionColor && fixed) color = FixedSelectionColor;
    if (color == HighlightColor && fixed) color = Blue;
    return color;
}

void TQClass_GraphicElementar::SelectionOutline(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide,
                                                const TPoint& PositionPoint, const TPoint (&AnchorPoints)[4]) {
    if (!DrawDC || !World) return;
    using enum TSelectionRectangleCorner;
    const std::pair<TPoint, TSelectionRectangleCorner> corners[] = {{{ExtR.Left, ExtR.Top}, src_TopLeft},
                                                                    {{ExtR.Right, ExtR.Top}, src_TopRight},
                                                                    {{ExtR.Left, ExtR.Bottom}, src_BottomLeft},
                                                                    {{ExtR.Right, ExtR.Bottom}, src_BottomRight}};
    TSelectionRectangleCorners mask;
    for (const auto& [point, corner] : corners) {
        // A corner under the position point or an anchor gets no ordinary handle, since a square
        // in its own colour is drawn there. Anchors with X -1 are unused entries and cover
        // nothing.
        bool covered = point.X == PositionPoint.X && point.Y == PositionPoint.Y;
        for (const TPoint& anchor : AnchorPoints)
            if (anchor.X != -1 && anchor.X == point.X && anchor.Y == point.Y) covered = true;
        if (!covered) mask.Include(corner);
    }
    World->DrawSelectionPoints(*DrawDC, ExtR, SelRWide, mask);
}

void TQClass_GraphicElementar::InternalSelectionDraw(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide) {
    if (!DrawDC || !World || !DrawDC->Painter()) return;
    TPoint position{-1, -1};
    if (ShowPositionPoint)
        if (TQClass_GraphicPage* page = GetGraphicPage()) {
            // Mode 1 puts the stored values without a drag into the page's point, which is read on
            // the next line. This overwrites whatever that shared point held before.
            SetPosPoint(1, 0, 0, 0);
            position = {page->ObjPosPoint.ObjPointX1, page->ObjPosPoint.ObjPointY1};
        }
    TPoint anchors[4] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    if (ShowAnchorPoint) GetAnchorPoints(anchors);
    // the handles go into the overlay that the window paints over the drawing at every paint
    const QColor color = TColorToQColor(GetSelectionColor());
    const QPen oldPen = DrawDC->SelectPen(QPen(color));
    const QBrush oldBrush = DrawDC->SelectBrush(QBrush(color));
    // The squares below select further pens and brushes, so the first ones are kept here and put
    // back when the method ends.
    struct TRestore {
        TQuarvoDC* DC;
        QPen Pen;
        QBrush Brush;
        ~TRestore() {
            DC->SelectPen(Pen);
            DC->SelectBrush(Brush);
        }
    } restore{DrawDC, oldPen, oldBrush};
    SelectionOutline(DrawDC, World, SelRWide, position, anchors);
    auto square = [&](const TPoint& APoint, TColor AColor) {
        const QColor c = TColorToQColor(AColor);
        DrawDC->SelectPen(QPen(Qt::NoPen));
        DrawDC->SelectBrush(QBrush(c));
        const int x = World->ConWX(APoint.X);
        const int y = World->ConWY(APoint.Y);
        // The square is centred on the point: with x at 100 and SelRWide 3 it runs from 97 to the
        // exclusive edge 104, which is seven pixels.
        DrawDC->Rectangle(x - SelRWide, y - SelRWide, x + SelRWide + 1, y + SelRWide + 1);
    };
    // Anchors are drawn after the position point, so where both fall on one corner the anchor's
    // colour remains visible.
    if (ShowPositionPoint && position.X != -1) square(position, PositionPointColor);
    if (ShowAnchorPoint)
        for (const TPoint& anchor : anchors)
            if (anchor.X != -1) square(anchor, AnchorPointColor);
}

} // namespace quarvo
