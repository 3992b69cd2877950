/*
 * Draws a rectangle from its extent ExtR, as an element of a page or as a helper that another
 * element fills in and uses at once. Sub-object 1 holds position, size and layer, sub-object 2 the
 * outline pen and the fill sign. The helper calls follow a fixed order: place the rectangle,
 * adjust pen or sign, then run the inherited DrawToDevice. The contour and hatch methods read ExtR
 * directly, so it has to be current before they run.
 */
#include "elements/TQClass_DrawRectangle.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_GraphicBasic.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawRectangle)

void TQClass_DrawRectangle::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    // The first number is the one GetSignOutLine passes to GetObjectAs, so the two must change
    // together.
    InitQuarvoClass(TQClass_SignOutLine::Class(), 2, 2);
}

void TQClass_DrawRectangle::InitRuntime() {
    inherited::InitRuntime();
    // A caller that wants rounded corners sets the flag after this point, since an earlier value
    // is lost here.
    Rounded = false;
}

void TQClass_DrawRectangle::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The kind is stored in the position object, which is used without a null test, so
    // InitProperties must have created it.
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawRectangle);
}

void TQClass_DrawRectangle::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(490);
    if (TQClass_GraphicBasic* Basic = GetBasic()) Basic->SetHelpClassID(492);
    TQClass_SignOutLine* Parts = GetSignOutLine();
    if (!Parts) return;
    Parts->SetHelpClassID(494);
    if (TQClass_GraphicSign* Sign = Parts->Sign()) {
        Sign->SetHelpClassID(496);
        if (TQ_Quarvo* Defs = Sign->SignDefs()) Defs->SetHelpClassID(502);
        if (TQ_Quarvo* Colors = Sign->Colors()) Colors->SetHelpClassID(504);
    }
    if (TQClass_Line* Line = Parts->OutLine()) Line->SetHelpClassID(506);
}

QString TQClass_DrawRectangle::GetUserClassName() const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    const QString Name = Basic ? Basic->ElementName() : QString();
    return Name.isEmpty() ? GetText(1004) : Name;
}

void TQClass_DrawRectangle::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // The caller's record is overwritten with defaults, so nothing from an earlier query remains
    // in it.
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawRectangle::TreeViewUI_DefaultClass() const {
    TQClass_SignOutLine* Parts = GetSignOutLine();
    TQClass_GraphicSign* Sign = Parts ? Parts->Sign() : nullptr;
    return Sign ? Sign->SignDefs() : nullptr;
}

TQClass_SignOutLine* TQClass_DrawRectangle::GetSignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(2);
}

TQClass_Line* TQClass_DrawRectangle::GetOutLine() const {
    TQClass_SignOutLine* Parts = GetSignOutLine();
    return Parts ? Parts->OutLine() : nullptr;
}

int TQClass_DrawRectangle::RoundedCornerSize() const {
    // An extent of 200 by 90 gives 90 / 4 = 22; the division drops the remainder.
    return std::min(ExtR.Right - ExtR.Left, ExtR.Bottom - ExtR.Top) / 4;
}

void TQClass_DrawRectangle::DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions) {
    if (!DrawDC || !World) return;
    if (Rounded) {
        const int Corner = RoundedCornerSize();
        // One value serves both axes, so width and height of the corner ellipse are equal in page
        // units.
        World->RoundRectangle(*DrawDC, ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom, Corner, Corner);
    } else {
        World->Rectangle(*DrawDC, ExtR);
    }
}

void TQClass_DrawRectangle::DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions) {
    if (TQClass_Line* Line = GetOutLine())
        Line->GRFIO_AddRectangle(ParentClass, GetBasic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

void TQClass_DrawRectangle::DrawObjectHatchToIO(TQ_Quarvo* ParentClass) {
    TQClass_SignOutLine* Parts = GetSignOutLine();
    if (TQClass_GraphicSign* Sign = Parts ? Parts->Sign() : nullptr)
        GRFIO_AddRectangleHatch(*Sign, ParentClass, GetBasic()->Layer(), ExtR);
}

// Turns two corners into position and size: (10, 20, 110, 70) is stored as position 10, 20 with
// size 100 by 50. SetExtention comes last because it has to see the new values.
void TQClass_DrawRectangle::PlaceForDrawing(TQ_Quarvo* AParentQuarvo, quint8 Layer, const TRect& ARect) {
    ParentQuarvo = AParentQuarvo;
    TQClass_GraphicBasic* Basic = GetBasic();
    Basic->SetXPos(ARect.Left);
    Basic->SetYPos(ARect.Top);
    Basic->SetXWide(ARect.Right - ARect.Left);
    Basic->SetYWide(ARect.Bottom - ARect.Top);
    Basic->SetLayer(Layer);
    SetExtention();
}

void TQClass_DrawRectangle::SimpleRectangleOut(TQ_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC,
                                               TQ_Quarvo* ExportGroup, TWO_System* World,
                                               const TQClass_SignOutLine* ASignOutLine, const TQL_DrawOptions& DrawOpt,
                                               const TRect& ARect) {
    PlaceForDrawing(AParentQuarvo, Layer, ARect);
    // With null the pair already held stays in force; the text element relies on this when it
    // assigns its border pen first.
    if (ASignOutLine) GetSignOutLine()->AssignClass(ASignOutLine);
    DrawToDevice(DrawDC, ExportGroup, World, DrawOpt);
}

void TQClass_DrawRectangle::SimpleBackGroundOut(TQ_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC,
                                                TQ_Quarvo* ExportGroup, TWO_System* World,
                                                const TQClass_GraphicSign* ABackGround, const TQL_DrawOptions& DrawOpt,
                                                const TRect& ARect) {
    PlaceForDrawing(AParentQuarvo, Layer, ARect);
    // Style 0 suppresses the outline and is not restored, so a rectangle reused for an outline
    // afterwards needs its pen set again.
    GetOutLine()->SetStyle(0);
    if (ABackGround) GetSignOutLine()->Sign()->AssignClass(ABackGround);
    DrawToDevice(DrawDC, ExportGroup, World, DrawOpt);
}

} // namespace quarvo
