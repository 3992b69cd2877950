// The ellipse element (class 146, kind QLOT_DrawEllipse): a filled and outlined ellipse about its centre (XPos,
// YPos) with the full axes in the width and height. Dragging a corner keeps the centre: CheckByXByY returns the new
// axes, and the corner move sets them.
#pragma once

#include "document/TQ_GraphicElementar.h"

namespace quarvo {

// Class 146: 1 Basic (sort 1), 2 SignOutLine (sort 2).
class TQClass_DrawEllipse : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawEllipse, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 146;

    void InitProperties() override;
    void AfterInitProperties() override;
    // The element name, else text 1006 "Ellipse".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 18; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    TQClass_SignOutLine* GetSignOutLine() const override;
    TQClass_Line* GetOutLine() const override;
    QRegion GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor) override;
    void DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions Options) override;
    // A move shifts the ellipse; a corner draws it about the centre with the axes ByX and ByY.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                  int ByY) override;
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    // (X - W div 2, Y - H div 2, X + W div 2, Y + H div 2).
    void SetExtention() override;
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY) override;
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override;
    void ScaleToNewGroupSize(const TRect& ANewRect) override;
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    QString GetObjName() const override;
};

} // namespace quarvo
