// The fill sign with its outline pen (class 106): every filled figure of the drawings goes through it. Like the
// line, each figure draws on a device context or, given an export target (a model root that owns an element list),
// writes export records instead and draws nothing: with a forced fill first the hatched area of the sign, then the
// outline through the line's writers.
//
// The Draw operations select the pen and brush around their Make operation (only without an export target) and
// release them on every way out; the Make operations draw with whatever the context holds. A selection keeps the
// context's previous pen, brush and colours in the object, so an object serves one selection at a time.
//
// Nothing here raises for missing children: a sign or outline that is not there draws and exports nothing of it.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QBrush>
#include <QColor>
#include <QPen>

namespace quarvo {

class TQuarvoDC;
class TWO_System;
class TQClass_GraphicSign;
class TQClass_Line;
class TQClass_PolyPoints;

// The frame key of the fill and outline inside a symbol, chart or log table.
class TQFrame_SymbolSignOutLine : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SymbolSignOutLine, TQ_Quarvo)
};

// Class 106: 1 Sign (owned fill sign, sort 1), 2 OutLine (owned line, sort 2).
class TQClass_SignOutLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SignOutLine, TQ_Quarvo)
public:
    void InitProperties() override;
    // The name by the nearest matching enclosing object ("Background", "Curve", "Fill", "Frame", ...), else text
    // 1342 "Properties".
    QString GetUserClassName() const override;
    // 33 inside a circle, ellipse, polyline or rectangle element, else 35.
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    // TQFrame_SymbolSignOutLine inside a symbol, grain-size chart, log table, single chart or symbol sub-layers.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // Only tclpo_PasteClass with a fill and outline on the clipboard. Inside a symbol the outline is always taken
    // and the sign only when the clipboard's sign is a brush fill; elsewhere the base class pastes.
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;

    TQClass_GraphicSign* Sign() const;
    TQClass_Line* OutLine() const;

    // ---- preparation ----
    // A brush fill whose main sign 1 is BrushType at intensity 1, white behind AColor (colours user-defined).
    void SetBrushSign(int BrushType, TColor AColor);
    // Brush style 1 in AColor, and the outline in AColor too.
    void SetSolidSingleColor(TColor AColor);
    // Main sign 1 becomes 1 and the sign colours transparent.
    void PrepareSymbolSignOutLine();

    // ---- pen and brush ----
    // The outline's pen and a brush: the palette's style brush of main sign 1 for a brush fill (which may change the
    // context's background and text colours), else a solid brush of BackColor.
    void SelectPenAndBrush(TQuarvoDC& DC, const TWO_System& World);
    void ReleasePenAndBrush(TQuarvoDC& DC);

    // ---- figures (see the header comment) ----
    void MakeRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                       double Y1, double X2, double Y2, bool ForceFill);
    void MakeRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                       const TPoint& P1, const TPoint& P2, bool ForceFill);
    void MakeRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, const TRect& R,
                       bool ForceFill);
    void DrawRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                       double Y1, double X2, double Y2, bool ForceFill);
    void DrawRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, const TRect& R,
                       bool ForceFill);
    // A triangle with apex (X1, Y1), half base X2 and height Y2 opening by Orient (TWO_System::Dreieck); filled with
    // ForceFill, else an open outline on the device.
    void MakeDreieck(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                     double Y1, double X2, double Y2, int Orient, bool ForceFill);
    void DrawDreieck(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                     double Y1, double X2, double Y2, int Orient, bool ForceFill);
    void MakeHalfDreieck(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                         double Y1, double X2, double Y2, bool ForceFill);
    // Exported as its outline only.
    void MakeEllipse(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                     double Y1, double X2, double Y2);
    void MakeEllipse(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, const TPoint& P1,
                     const TPoint& P2);
    // The line's circle; exported with ForceFill as the circle and its concentric rings.
    void MakeCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X, double Y,
                    double R, bool ForceFill);
    void DrawCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X, double Y,
                    double R, bool ForceFill);
    // The points as a filled polygon with ForceFill, else as a polyline; exported closed with ForceFill.
    void MakePoly(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                  const TQClass_PolyPoints& PolyPoints, bool ForceFill);
    void DrawPoly(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                  const TQClass_PolyPoints& PolyPoints, bool ForceFill);
    // A pie in the box (X1, Y1)-(X2, Y2) between the directions of (X3, Y3) and (X4, Y4); exports nothing (only
    // arcs are exported).
    void MakePie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1, double Y1,
                 double X2, double Y2, double X3, double Y3, double X4, double Y4);
    void DrawPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1, double Y1,
                 double X2, double Y2, double X3, double Y3, double X4, double Y4);

    // An arrow head as an open three-point line of the outline, its tip at (WohinX, WohinY) pointing down with
    // ToDown, else up: length 15 and half-width 10 for the layer-description standards 4 and 24, else 30 and 15.
    // With Unten the arrow moves down by its length.
    void DrawPfeil(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int DrawTRC,
                   double WohinY, double WohinX, bool ToDown, bool Unten);
    // The groundwater sign of kind GWType (0 to 19) at (SX, SY) for the layer-description standard DrawTRC. Kinds 8
    // and 9 draw nothing and leave the context alone; kinds above 19 only select and release pen and brush.
    void DrawGW(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int DrawTRC, int GWType,
                double SX, double SY, bool LegendSymbol);

    // Run-time, between SelectPenAndBrush and ReleasePenAndBrush: the context's previous pen, brush, background
    // and text colours.
    QPen OldPen;
    QBrush OldBrush;
    QColor OldBKC;
    QColor OldTextC;

private:
    // Whether the selection made a style brush, whose colours the release puts back.
    bool FStyleBrushSelected = false;
};

// SelectPenAndBrush for the lifetime of the object, only without an export target.
class TQPenAndBrushSelection {
public:
    TQPenAndBrushSelection(TQClass_SignOutLine& ASignOutLine, TQuarvoDC& ADC, TQ_Quarvo* AParentClass,
                           const TWO_System& AWorld);
    ~TQPenAndBrushSelection();
    TQPenAndBrushSelection(const TQPenAndBrushSelection&) = delete;
    TQPenAndBrushSelection& operator=(const TQPenAndBrushSelection&) = delete;

private:
    TQClass_SignOutLine& FSignOutLine;
    TQuarvoDC& FDC;
    bool FSelected;
};

} // namespace quarvo
