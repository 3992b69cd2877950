// The symbol element (class 145, kind QLOT_DrawSymbol): one symbol of a symbol library with its fill and outline,
// scaled to the element's width and height. Its position is the symbol's centre, so moving, corner dragging,
// scaling with the group, snapping and the position record are the base class's centre-based forms: a corner drag
// changes both axes symmetrically and the centre stays. The sign registry draws the symbol on the device or records
// it into the element's own export block.
#pragma once

#include "document/TQ_GraphicElementar.h"

namespace quarvo {

// Class 145: 1 Basic (position object, sort 1; XPos/YPos the centre, XWide/YWide the size), 2 Symbol (the graphic
// symbol, sort 2).
class TQClass_DrawSymbol : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawSymbol, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 145;

    // ---- run-time fields ----
    // The offset of a symbol in a site-plan scene, set by the scene builder; 0 otherwise.
    qint32 SitePlanSceneOffsetX = 0;
    qint32 SitePlanSceneOffsetY = 0;

    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // Element 1050, position object 1052, symbol 1054, symbol definition 1056, fill and outline 2271.
    void InitHelp() override;
    // The element name, else text 1061 "Symbol".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 19; }
    // No clipboard operation of its own.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The symbol definition.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;

    TQClass_SignOutLine* GetSignOutLine() const override;
    TQClass_Line* GetOutLine() const override;
    TQClass_GraphicSymbol* GetSymbol() const override;

    // The symbol through the sign registry in the box (XPos - XWide div 2, YPos - YWide div 2) of XWide x YWide on
    // the element's layer: on DrawDC, or with ExportGroup into the element's export block there.
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // Corner 0 moves the centred extent by (ByX, ByY); any other corner draws it about the centre with the new full
    // axes ByX x ByY.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                  int ByY) override;
    // The old and the new position record as rectangles centred at point 1 with half the sizes of point 2.
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    // (XPos - XWide div 2, YPos - YWide div 2, XPos + XWide div 2, YPos + YWide div 2).
    void SetExtention() override;
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY) override;
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override;
    void ScaleToNewGroupSize(const TRect& ANewRect) override;
    // A symbol is 20 page units wide in a scene whatever its width; true.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    using TQClass_GraphicElementar::GetMinElWide;
    // The centre of the extent, when the mouse lies within the snap distance of it in both directions.
    bool SnapPoint(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TPoint& SPoint) override;
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    QString GetObjName() const override { return QStringLiteral("Symbol"); }
};

} // namespace quarvo
