/*
 * Draws, drags, scales and measures a circle whose only size is a radius, kept in the width of the
 * position object that GetBasic() returns. Drawing and export read centre and radius from there,
 * while the region and the group limits use ExtR, so SetExtention has to run after either changes.
 * In a corner drag CheckByXByY turns the mouse delta into a new radius, which DrawFaks,
 * SetPosPoint and CornerMove then take in ByX as an absolute value. The world radius is derived
 * from the width and the page's projection.
 */
#include "elements/TQClass_DrawCircle.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/QuarvoShapeElements.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The cast is unchecked: the property accessors below hand over a plain TObject, which has to be a
// TQClass_DrawCircle.
const TQClass_DrawCircle* AsCircle(const TObject* O) {
    return static_cast<const TQClass_DrawCircle*>(O);
}

TQClass_DrawCircle* AsCircle(TObject* O) {
    return static_cast<TQClass_DrawCircle*>(O);
}

} // namespace

// The radius, the minimum radius and the world radius under their own names: values 7, 9 and 13 of the position
// object.
QUARVO_CLASS_IMPL_EX(
    TQClass_DrawCircle, {},
    {{"Radius", TTypeKind::tkInteger, "Integer", [](const TObject* o) { return QVariant(AsCircle(o)->Radius()); },
      nullptr, [](TObject* o, const QVariant& v) { AsCircle(o)->SetRadius(v.toInt()); }},
     {"MinRadius", TTypeKind::tkInteger, "Integer", [](const TObject* o) { return QVariant(AsCircle(o)->MinRadius()); },
      nullptr, [](TObject* o, const QVariant& v) { AsCircle(o)->SetMinRadius(v.toInt()); }},
     {"RRadius", TTypeKind::tkFloat, "Double", [](const TObject* o) { return QVariant(AsCircle(o)->RRadius()); },
      nullptr, [](TObject* o, const QVariant& v) { AsCircle(o)->SetRRadius(v.toDouble()); }}})

void TQClass_DrawCircle::InitProperties() {
    inherited::InitProperties();
    InitShapeChildren(*this);
}

void TQClass_DrawCircle::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawCircle);
}

QString TQClass_DrawCircle::GetUserClassName() const {
    return ShapeUserClassName(*this, 1007);
}

void TQClass_DrawCircle::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawCircle::TreeViewUI_DefaultClass() const {
    return ShapeDefaultClass(*this);
}

TQClass_SignOutLine* TQClass_DrawCircle::GetSignOutLine() const {
    return ShapeSignOutLine(*this);
}

TQClass_Line* TQClass_DrawCircle::GetOutLine() const {
    return ShapeOutLine(*this);
}

QString TQClass_DrawCircle::GetObjName() const {
    return GetText(1007);
}

qint32 TQClass_DrawCircle::Radius() const {
    return GetBasic()->XWide();
}

void TQClass_DrawCircle::SetRadius(qint32 Value) {
    GetBasic()->SetXWide(Value);
}

qint32 TQClass_DrawCircle::MinRadius() const {
    return GetBasic()->MinXWide();
}

void TQClass_DrawCircle::SetMinRadius(qint32 Value) {
    GetBasic()->SetMinXWide(Value);
}

double TQClass_DrawCircle::RRadius() const {
    return GetBasic()->RXWide();
}

void TQClass_DrawCircle::SetRRadius(double Value) {
    GetBasic()->SetRXWide(Value);
}

// ---- drawing ----

QRegion TQClass_DrawCircle::GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor) {
    return EllipseContureRegion(ExtR, OutDest, World, ShadeFactor);
}

void TQClass_DrawCircle::DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions) {
    if (!DrawDC || !World) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    World->Circle(*DrawDC, basic->XPos(), basic->YPos(), Radius());
}

void TQClass_DrawCircle::DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions) {
    const TQClass_GraphicBasic* basic = GetBasic();
    // Without an outline the circle exports nothing.
    if (const TQClass_Line* line = GetOutLine())
        line->GRFIO_AddCircle(ParentClass, basic->Layer(), basic->XPos(), basic->YPos(), Radius());
}

void TQClass_DrawCircle::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode, TWO_System* World, int ActCorner, int ByX,
                                  int ByY) {
    if (!FaksDC || !World) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    if (ActCorner == 0)
        World->Circle(*FaksDC, basic->XPos() + ByX, basic->YPos() + ByY, Radius());
    else if (ActCorner >= 1 && ActCorner <= 4)
        World->Circle(*FaksDC, basic->XPos(), basic->YPos(), ByX);
}

void TQClass_DrawCircle::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!FaksDC || !World || !page) return;
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    // Status 1 draws both the old and the new position, 2 only the old one, 0 only the new one.
    // The X2 values carry the radius, not a second point.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        World->Circle(*FaksDC, p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1) World->Circle(*FaksDC, p.NewPointX1, p.NewPointY1, p.NewPointX2);
}

// ---- geometry ----

void TQClass_DrawCircle::SetExtention() {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    // The width is applied in full to both sides: centre (100, 80) with radius 30 gives (70, 50,
    // 130, 110).
    const int r = basic->XWide();
    ExtR = {basic->XPos() - r, basic->YPos() - r, basic->XPos() + r, basic->YPos() + r};
    CalculateScreenRefreshRectangle();
}

void TQClass_DrawCircle::CalcWorldCoord() {
    inherited::CalcWorldCoord();
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    // Set after the inherited step, so this value is the one that stays. A radius of 200 with a
    // ScaleX of 0.5 gives 100; without a page or projection the world radius becomes 0.
    basic->SetRXWide(projection ? basic->XWide() * projection->ScaleX() : 0);
}

void TQClass_DrawCircle::CheckByXByY(int ActCorner, bool, bool, int World2, int& ByX, int& ByY) {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const int r = basic->XWide();
    const bool corner = ActCorner >= 1 && ActCorner <= 4;
    if (corner) {
        // A circle that is fixed or cannot scale both ways answers with its present radius, not
        // with 0, because the result is taken as a radius and 0 would shrink the circle to a
        // point.
        if (IsFixed() || !CanScaleH() || !CanScaleV()) {
            ByX = r;
            ByY = r;
            return;
        }
    } else {
        BasicByXByY(ActCorner, ByX, ByY);
        if (ByX == 0 && ByY == 0) return;
    }
    const int x = basic->XPos();
    const int y = basic->YPos();
    TRect group;
    const bool inGroup = GroupINFO_ExtRectangle(group);
    if (!corner) {
        if (!inGroup) return;
        // Each side is checked in turn: with ExtR from 10 to 30, a group ending at 35 and ByX =
        // 10, the right side would reach 40, so ByX becomes 5. When the circle is wider than the
        // group, the right limit wins because it is applied last.
        if (ExtR.Left + ByX < group.Left) ByX = group.Left - ExtR.Left;
        if (ExtR.Right + ByX > group.Right) ByX = group.Right - ExtR.Right;
        if (ExtR.Top + ByY < group.Top) ByY = group.Top - ExtR.Top;
        if (ExtR.Bottom + ByY > group.Bottom) ByY = group.Bottom - ExtR.Bottom;
        return;
    }
    // At corners 2 and 4 a positive ByX enlarges the circle, at 1 and 3 it shrinks it: radius 50
    // and ByX = 20 give 70 or 30. The incoming ByY has no influence.
    int b = (ActCorner == 2 || ActCorner == 4) ? r + ByX : r - ByX;
    if (inGroup) {
        // The centre stays put, so the radius may not exceed the distance to the nearest group
        // side: x = 40 in a group starting at 0 caps it at 40.
        b = std::min(b, x - group.Left);
        b = std::min(b, group.Right - x);
        b = std::min(b, y - group.Top);
        b = std::min(b, group.Bottom - y);
    } else if (MinRadius() != -1) {
        // The minimum radius counts only outside a group.
        b = std::max(b, int(MinRadius()));
    }
    // This lower limit is applied last, so it holds even where the limits above gave less.
    b = std::max(b, World2);
    ByX = b;
    ByY = b;
}

void TQClass_DrawCircle::CornerMove(TQuarvoDC* CalcDC, int, bool, int ByX, int, int) {
    TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    basic->SetXWide(ByX);
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (const TQClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr)
        basic->SetRXWide(ByX * projection->ScaleX());
    // The refresh rectangle is handed over as it stands before CalcDraw runs.
    AddRectToUpdOld(ScreenRefreshRectangle);
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

void TQClass_DrawCircle::ScaleToNewGroupSize(const TRect& ANewRect) {
    TQClass_GraphicBasic* basic = GetBasic();
    TRect group;
    if (!basic || !GroupINFO_ExtRectangle(group)) return;
    // a group without width or height gives no scale: the circle stays as it is
    if (group.Width() == 0 || group.Height() == 0) return;
    // The centre scales by each factor separately, the radius by the smaller one, so the circle
    // stays round. A group of 100 by 200 scaled to 200 by 200 gives factors 2 and 1: a horizontal
    // offset of 30 becomes 60, a radius of 10 stays 10.
    const double bx = double(ANewRect.Width()) / group.Width();
    const double cy = double(ANewRect.Height()) / group.Height();
    basic->SetXPos(int(DelphiRound((basic->XPos() - group.Left) * bx)) + ANewRect.Left);
    basic->SetYPos(int(DelphiRound((basic->YPos() - group.Top) * cy)) + ANewRect.Top);
    // The absolute values keep the radius from turning negative when the new rectangle has a
    // negative width or height.
    basic->SetXWide(int(DelphiRound(basic->XWide() * std::min(std::fabs(bx), std::fabs(cy)))));
    SetExtention();
    CalcWorldCoord();
}

// Fills the page's shared ObjPosPoint with the stored geometry and, in mode 2, replaces it with
// what the drag would give; the element itself is not changed.
void TQClass_DrawCircle::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!page || !basic) return;
    TQL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjFixed = IsFixed() ? 1 : 0;
    p.ObjPointType = TQL_ObjPType::PPT_Circ;
    p.ObjPointX1 = basic->XPos();
    p.ObjPointY1 = basic->YPos();
    p.ObjPointX2 = basic->XWide();
    p.ObjPointWX1 = basic->RXPos();
    p.ObjPointWY1 = basic->RYPos();
    p.ObjPointWX2 = basic->RXWide();
    if (AMode != 2) return;
    if (ActCorner == 0) {
        p.ObjPointX1 += ByX;
        p.ObjPointY1 += ByY;
    } else if (ActCorner >= 1 && ActCorner <= 4) {
        p.ObjPointX2 = ByX;
    }
    const TQClass_ProjectionParams* projection = page->ProjectionParams();
    // The world values read above belong to the undragged circle, so all three are derived again
    // from the adjusted page values.
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
    p.ObjPointWX2 = projection ? p.ObjPointX2 * projection->ScaleX() : 0;
}

void TQClass_DrawCircle::GetMinXY(int& AMinX, int& AMinY) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const int minimum = basic ? basic->MinXWide() : -1;
    // The minimum is a radius, the result a full width and height: 15 gives 30 by 30. The -1 for
    // none is passed on undoubled, or it would come out as -2.
    AMinX = minimum == -1 ? -1 : 2 * minimum;
    AMinY = AMinX;
}

} // namespace quarvo
