// The circle element (class 161, kind QLOT_DrawCircle): a filled and outlined circle about its centre (XPos, YPos)
// with the radius in the width (value 7); the minimum width (value 9) is the minimum radius, -1 for none. The base
// drawing pass selects pen and fill and asks it for its contour.
//
// Scaling with a group that has no width or height leaves the circle unchanged.
#pragma once

#include "document/TQ_GraphicElementar.h"

namespace quarvo {

// Class 161: 1 Basic (sort 1), 2 SignOutLine (sort 2).
class TQClass_DrawCircle : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawCircle, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 161;

    void InitProperties() override;
    void AfterInitProperties() override;
    // The element name, else text 1007 "Circle".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 16; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    TQClass_SignOutLine* GetSignOutLine() const override;
    TQClass_Line* GetOutLine() const override;
    QRegion GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor) override;
    // A radius of 0 still draws a 2-pixel ellipse.
    void DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions Options) override;
    // A move shifts the circle; a corner draws it about the centre with the radius ByX.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                  int ByY) override;
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    void SetExtention() override;
    // The world radius follows the projection's ScaleX.
    void CalcWorldCoord() override;
    // For a corner both deltas return the new radius.
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY) override;
    // The radius becomes ByX.
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override;
    void ScaleToNewGroupSize(const TRect& ANewRect) override;
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    // (-1, -1) without a minimum radius, else twice it.
    void GetMinXY(int& AMinX, int& AMinY) const override;
    QString GetObjName() const override;

    qint32 Radius() const;
    void SetRadius(qint32 Value);
    qint32 MinRadius() const;
    void SetMinRadius(qint32 Value);
    double RRadius() const;
    void SetRRadius(double Value);
};

} // namespace quarvo
