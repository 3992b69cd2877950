// The rectangle element (class 111, kind QLOT_DrawRectangle): an axis-parallel rectangle with an outline pen and a
// fill sign. The base drawing pass fills, hatches and outlines it and asks it only for its contour; moving, corner
// dragging, snapping and selection are the base class's rectangle behaviour.
//
// It is also the service that draws a framed or filled rectangle for other elements: they create a temporary
// rectangle, may set Rounded, call SimpleRectangleOut or SimpleBackGroundOut and free it again. Like every element,
// it is calculated and drawn on one thread at a time.
#pragma once

#include "document/TQ_GraphicElementar.h"

namespace quarvo {

class TQClass_GraphicSign;

// Class 111: 1 Basic (position object, sort 1), 2 SignOutLine (fill sign and outline pen, sort 2).
class TQClass_DrawRectangle : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawRectangle, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 111;

    // Run-time only: the contour gets rounded corners of min(width, height) div 4 page units.
    bool Rounded = false;

    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // Element 490, position object 492, sign and outline 494, fill sign 496, its sign definition 502, its colours
    // 504, outline pen 506.
    void InitHelp() override;
    // The element name, else text 1004 "Rectangle".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 15; }
    // No clipboard operation of its own.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The sign definition of the fill sign.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;

    TQClass_SignOutLine* GetSignOutLine() const override;
    TQClass_Line* GetOutLine() const override;
    // ExtR on the device, its right and bottom widened by one pixel, with the pen and brush the drawing pass
    // selected; rounded corners with Rounded.
    void DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions Options) override;
    // The outline as a rectangle record of the element's layer.
    void DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions Options) override;
    // The fill as a rectangle hatch record of the element's layer.
    void DrawObjectHatchToIO(TQ_Quarvo* ParentClass) override;
    QString GetObjName() const override { return QStringLiteral("Rectangle"); }

    // The corner ellipse's width and height in page units for Rounded: min(width, height) div 4 of ExtR.
    int RoundedCornerSize() const;

    // Draws ARect (page units) with ASignOutLine, or with the pair the rectangle holds when it is null, on the
    // device or into ExportGroup. AParentQuarvo becomes the parent link (not the owner), so that the document's
    // layer settings are found through it; DrawOpt is passed on unchanged.
    void SimpleRectangleOut(TQ_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup,
                            TWO_System* World, const TQClass_SignOutLine* ASignOutLine, const TQL_DrawOptions& DrawOpt,
                            const TRect& ARect);
    // Draws ARect filled with ABackGround (or the fill sign it holds when null) and never an outline.
    void SimpleBackGroundOut(TQ_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup,
                             TWO_System* World, const TQClass_GraphicSign* ABackGround, const TQL_DrawOptions& DrawOpt,
                             const TRect& ARect);

private:
    void PlaceForDrawing(TQ_Quarvo* AParentQuarvo, quint8 Layer, const TRect& ARect);
};

} // namespace quarvo
