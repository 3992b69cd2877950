/*
 * Keeps an ellipse as a centre with two full axes and derives its bounding rectangle ExtR from
 * them. Contour, region and export work from ExtR, so SetExtention has to run after a change of
 * centre or axes. Drag previews are drawn from the drag values and leave the stored geometry
 * alone, while limits, corner moves and scaling are passed on to the inherited ellipse routines.
 */
#include "elements/TQClass_DrawEllipse.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/QuarvoShapeElements.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawEllipse)

void TQClass_DrawEllipse::InitProperties() {
    inherited::InitProperties();
    InitShapeChildren(*this);
}

void TQClass_DrawEllipse::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawEllipse);
}

QString TQClass_DrawEllipse::GetUserClassName() const {
    return ShapeUserClassName(*this, 1006);
}

void TQClass_DrawEllipse::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawEllipse::TreeViewUI_DefaultClass() const {
    return ShapeDefaultClass(*this);
}

TQClass_SignOutLine* TQClass_DrawEllipse::GetSignOutLine() const {
    return ShapeSignOutLine(*this);
}

TQClass_Line* TQClass_DrawEllipse::GetOutLine() const {
    return ShapeOutLine(*this);
}

QString TQClass_DrawEllipse::GetObjName() const {
    return GetText(1006);
}

QRegion TQClass_DrawEllipse::GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor) {
    return EllipseContureRegion(ExtR, OutDest, World, ShadeFactor);
}

void TQClass_DrawEllipse::DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions) {
    if (DrawDC && World) World->Ellipse(*DrawDC, ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

void TQClass_DrawEllipse::DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions) {
    if (const TQClass_Line* line = GetOutLine())
        line->GRFIO_AddEllipse(ParentClass, GetBasic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

void TQClass_DrawEllipse::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode, TWO_System* World, int ActCorner, int ByX,
                                   int ByY) {
    if (!FaksDC || !World) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    const int x = basic->XPos();
    const int y = basic->YPos();
    // A move shifts ExtR as a whole. For corners 1 to 4 the new full axes are halved about the
    // centre in the same way as in SetExtention, so the preview matches the final shape: ByX = 60
    // at x = 100 spans 70 to 130.
    if (ActCorner == 0)
        World->Ellipse(*FaksDC, ExtR.Left + ByX, ExtR.Top + ByY, ExtR.Right + ByX, ExtR.Bottom + ByY);
    else if (ActCorner >= 1 && ActCorner <= 4)
        World->Ellipse(*FaksDC, x - ByX / 2, y - ByY / 2, x + ByX / 2, y + ByY / 2);
}

void TQClass_DrawEllipse::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_GraphicPage* page = GetGraphicPage();
    if (!FaksDC || !World || !page) return;
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    // The position values hold a centre and full axes, unlike ExtR, so they are turned into
    // corners here.
    const auto draw = [&](int X, int Y, int W, int H) { World->Ellipse(*FaksDC, X - W / 2, Y - H / 2, X + W / 2, Y + H / 2); };
    // Status 1 draws the old and the new ellipse, 2 only the old one, 0 only the new one.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        draw(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1) draw(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

void TQClass_DrawEllipse::SetExtention() {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    // Integer halving drops an odd unit: a width of 101 gives 50 on each side, so ExtR is 100
    // wide, with the centre exactly in the middle.
    const int w = basic->XWide() / 2;
    const int h = basic->YWide() / 2;
    ExtR = {basic->XPos() - w, basic->YPos() - h, basic->XPos() + w, basic->YPos() + h};
    CalculateScreenRefreshRectangle();
}

void TQClass_DrawEllipse::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX,
                                      int& ByY) {
    CheckByXByYEllipse(ActCorner, DrawNewPoly, ShiftPressed, World2, ByX, ByY);
}

void TQClass_DrawEllipse::CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY,
                                     int World2) {
    CornerMoveEllipse(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
}

void TQClass_DrawEllipse::ScaleToNewGroupSize(const TRect& ANewRect) {
    ScaleToNewGroupSizeEllipse(ANewRect);
}

void TQClass_DrawEllipse::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    SetPosPointEllipse(AMode, ActCorner, ByX, ByY);
}

} // namespace quarvo
