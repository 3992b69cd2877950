/*
 * Draws a library symbol whose position is stored as the centre of its box. The sign registry gets
 * the box's upper left corner, while drag outlines, position records and the extent are built
 * around the centre. These places all halve a size by integer division and have to stay in step,
 * or the drag outline would no longer match the extent. Corner checks, corner moves, group scaling
 * and position points go to the inherited ellipse methods, and snapping reads the extent that
 * SetExtention left in ExtR.
 */
#include "elements/TQClass_DrawSymbol.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQClass_GraphicPage.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SaturatedInt.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"

#include <cstdlib>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawSymbol)

namespace {

// The rectangle of full size AXWide x AYWide about (AX, AY), each half rounded toward zero.
void CentredRectangle(TQuarvoDC& DC, TWO_System& World, int AX, int AY, int AXWide, int AYWide) {
    // Size 21 about 100 gives 90 to 110, because 21 / 2 is 10; an odd size is therefore drawn one
    // unit smaller.
    World.Rectangle(DC, AX - AXWide / 2, AY - AYWide / 2, AX + AXWide / 2, AY + AYWide / 2);
}

} // namespace

void TQClass_DrawSymbol::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    // GetSymbol looks the symbol up under this same number 2.
    InitQuarvoClass(TQClass_GraphicSymbol::Class(), 2, 2);
}

void TQClass_DrawSymbol::InitRuntime() {
    inherited::InitRuntime();
    SitePlanSceneOffsetX = 0;
    SitePlanSceneOffsetY = 0;
}

void TQClass_DrawSymbol::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawSymbol);
}

void TQClass_DrawSymbol::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1050);
    if (TQClass_GraphicBasic* Basic = GetBasic()) Basic->SetHelpClassID(1052);
    TQClass_GraphicSymbol* Symbol = GetSymbol();
    // Without a symbol there is nothing below it to label; the ids of the element and its position
    // object are already set by now.
    if (!Symbol) return;
    Symbol->SetHelpClassID(1054);
    if (TQClass_SingleSymbol* Defs = Symbol->SymbolDefs()) Defs->SetHelpClassID(1056);
    if (TQClass_SignOutLine* Parts = Symbol->SignOutLine()) Parts->SetHelpClassID(2271);
}

QString TQClass_DrawSymbol::GetUserClassName() const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    const QString Name = Basic ? Basic->ElementName() : QString();
    return Name.isEmpty() ? GetText(1061) : Name;
}

void TQClass_DrawSymbol::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawSymbol::TreeViewUI_DefaultClass() const {
    const TQClass_GraphicSymbol* Symbol = GetSymbol();
    return Symbol ? Symbol->SymbolDefs() : nullptr;
}

TQClass_GraphicSymbol* TQClass_DrawSymbol::GetSymbol() const {
    return GetObjectAs<TQClass_GraphicSymbol>(2);
}

// Fill and outline belong to the symbol, not directly to the element, so this getter and
// GetOutLine return null when the symbol is missing.
TQClass_SignOutLine* TQClass_DrawSymbol::GetSignOutLine() const {
    const TQClass_GraphicSymbol* Symbol = GetSymbol();
    return Symbol ? Symbol->SignOutLine() : nullptr;
}

TQClass_Line* TQClass_DrawSymbol::GetOutLine() const {
    const TQClass_SignOutLine* Parts = GetSignOutLine();
    return Parts ? Parts->OutLine() : nullptr;
}

void TQClass_DrawSymbol::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                      TQL_DrawOptions) {
    const TSGN_SgnReg* Registry = SignRegistry();
    const TQClass_GraphicBasic* Basic = GetBasic();
    const TQClass_GraphicSymbol* Symbol = GetSymbol();
    if (!Registry || !Basic || !Symbol || !World) return;
    // the box's corner about the stored centre; one past the coordinate range draws nothing
    const qint64 Left = qint64(Basic->XPos()) - Basic->XWide() / 2;
    const qint64 Top = qint64(Basic->YPos()) - Basic->YWide() / 2;
    // The subtraction runs in 64 bits so that it cannot wrap. XPos -2147483648 with XWide 10 gives
    // -2147483653, which changes when cast to 32 bits, and the call ends.
    if (Left != qint32(Left) || Top != qint32(Top)) return;
    TQ_Quarvo* Block = ExportGroup ? CheckExportBlock(ExportGroup, QString()) : nullptr;
    // When the export block cannot be had, the call ends; it does not fall back to drawing on the
    // device.
    if (ExportGroup && !Block) return;
    TQuarvoDC NoDevice(nullptr);
    // A symbol recorded into a block must not appear on the device as well. NoDevice has no
    // painter and stands in because the registry call needs a reference.
    TQuarvoDC& DC = DrawDC && !Block ? *DrawDC : NoDevice;
    Registry->DrawSymbolToWorld(DC, Block, *Symbol, *World, Basic->Layer(), int(Left), int(Top), Basic->XWide(),
                                Basic->YWide());
}

void TQClass_DrawSymbol::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode, TWO_System* World, int ActCorner, int ByX,
                                  int ByY) {
    const TQClass_GraphicBasic* Basic = GetBasic();
    if (!FaksDC || !World || !Basic) return;
    // Corner 0 shifts the centre: XPos 100, XWide 40 and ByX 15 give 95 to 135. For other corners
    // ByX and ByY are sizes, not offsets.
    if (ActCorner == 0)
        CentredRectangle(*FaksDC, *World, Basic->XPos() + ByX, Basic->YPos() + ByY, Basic->XWide(), Basic->YWide());
    else
        CentredRectangle(*FaksDC, *World, Basic->XPos(), Basic->YPos(), ByX, ByY);
}

void TQClass_DrawSymbol::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_GraphicPage* Page = GetGraphicPage();
    if (!FaksDC || !World || !Page) return;
    const TQL_ObjPKoord& P = Page->ObjPosPoint;
    // Status 1 draws both the old and the new rectangle, status 2 the old one alone and status 0
    // the new one alone.
    if (P.ChangeStatus == 1 || P.ChangeStatus == 2)
        CentredRectangle(*FaksDC, *World, P.OldNewPointX1, P.OldNewPointY1, P.OldNewPointX2, P.OldNewPointY2);
    if (P.ChangeStatus == 0 || P.ChangeStatus == 1)
        CentredRectangle(*FaksDC, *World, P.NewPointX1, P.NewPointY1, P.NewPointX2, P.NewPointY2);
}

void TQClass_DrawSymbol::SetExtention() {
    const TQClass_GraphicBasic* Basic = GetBasic();
    if (!Basic) return;
    // a stored symbol may lie at the edge of the page's coordinates
    const qint64 HalfX = Basic->XWide() / 2;
    const qint64 HalfY = Basic->YWide() / 2;
    // XPos 100 with XWide 21 gives 90 to 110, the same halving as in CentredRectangle.
    ExtR = {SaturatedSum(Basic->XPos(), -HalfX), SaturatedSum(Basic->YPos(), -HalfY),
            SaturatedSum(Basic->XPos(), HalfX), SaturatedSum(Basic->YPos(), HalfY)};
    // Runs after ExtR is assigned, so that the refresh area follows the new extent.
    CalculateScreenRefreshRectangle();
}

void TQClass_DrawSymbol::CheckByXByY(int ActCorner, bool, bool ShiftPressed, int World2, int& ByX, int& ByY) {
    // The second argument is fixed at false, so the caller's DrawNewPoly has no effect for
    // symbols.
    CheckByXByYEllipse(ActCorner, false, ShiftPressed, World2, ByX, ByY);
}

void TQClass_DrawSymbol::CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY,
                                    int World2) {
    CornerMoveEllipse(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
}

void TQClass_DrawSymbol::ScaleToNewGroupSize(const TRect& ANewRect) {
    ScaleToNewGroupSizeEllipse(ANewRect);
}

bool TQClass_DrawSymbol::GetMinElWide(int, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    ObjXWide = 20;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return true;
}

bool TQClass_DrawSymbol::SnapPoint(TQClass_GraphicPage*, const TPoint& MousePnt, TPoint& SPoint) {
    // Adding half the difference to the lower edge avoids the sum of both edges, which could
    // overflow for large coordinates of the same sign.
    const TPoint Centre{ExtR.Left + (ExtR.Right - ExtR.Left) / 2, ExtR.Top + (ExtR.Bottom - ExtR.Top) / 2};
    // The catch area is a square, and a distance of exactly SnapDistance still snaps. On false
    // SPoint keeps the caller's value.
    if (std::abs(MousePnt.X - Centre.X) > SnapDistance || std::abs(MousePnt.Y - Centre.Y) > SnapDistance)
        return false;
    SPoint = Centre;
    return true;
}

void TQClass_DrawSymbol::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    SetPosPointEllipse(AMode, ActCorner, ByX, ByY);
}

} // namespace quarvo
