// The persisted pen of the drawable objects (class 104) and the outline record it writes into an export model
// (class 152).
//
// A line draws simple figures in world coordinates on a device context or, given an export target (a model root
// that owns an element list, class 153), writes them as outline records instead and draws nothing. A Style of 0
// draws and exports nothing. Every drawing selects the line's pen for its duration and puts the context's previous
// pen back on every way out.
//
// Pens: Style 0 is Qt::NoPen. A line without ExtendedPen is a cosmetic pen of Width pixels in the palette entry's
// Qt style. With ExtendedPen the width w is ConWS(WidthHMM / 10) of the world system, with round caps and joins; a
// palette entry with dash items makes the dash pattern of ConWS(item / 10) pixels (each at least 1) divided by w, so
// that dashes scale with the view like the width.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"
#include "primitives/QuarvoGrfExport.h"

#include <QPen>
#include <utility>
#include <vector>

namespace quarvo {

class TQuarvoDC;
class TWO_System;
class TQClass_Line;

// An outline of an export model (class 152): 1 GrfExpBaseInfo (layer and values), 2 OutLineType, 3 Line (a copy of
// the pen). Values by type: a line or polyline X, Y of each point; an ellipse its bounding box X1, Y1, X2, Y2; a
// circle X, Y, R; an arc the bounding box, the start point and the end point.
class TQClass_GrfExpOutLine : public TQClass_GrfExpElement {
    QUARVO_CLASS(TQClass_GrfExpOutLine, TQClass_GrfExpElement)
public:
    void InitProperties() override;
    void InitRuntime() override;
    TGrfExpOutLineType OutLineType() const { return TGrfExpOutLineType(GetPVByte(2)); }
    void SetOutLineType(TGrfExpOutLineType Value) { SetPVByte(2, quint8(Value)); }
    TQClass_Line* Line() const;

    // Not stored: whether the polyline closes on its first point.
    bool Closed = false;
};

// A cosmetic pen of the GDI pen style, Width pixels and the colour.
QPen CreateSimplePen(quint32 AWinPenStyle, int AWidth, TColor AColor);
// The pen that draws nothing.
QPen CreateNullPen();

// Rubber-band rectangles of the map tools, in device coordinates: a black dotted cosmetic rectangle whose pixels
// invert what lies below, so that drawing it twice erases it (on an image; other devices draw it plainly). The
// context's pen and the painter's composition mode are put back.
void DrawXorRectangle(TQuarvoDC& DC, const TPoint& TopLeft, const TPoint& BottomRight);
// Erases the rectangle to OldBottomRight, draws the one to BottomRight and keeps BottomRight in OldBottomRight.
void MoveXorRectangle(TQuarvoDC& DC, const TPoint& TopLeft, const TPoint& BottomRight, TPoint& OldBottomRight);

// Class 104: 1 Style (byte, 1; an index into the pen-style palette, 0 no line), 2 Color (int32, 0), 3 ExtendedPen
// (true), 4 Width (byte, 0 pixels), 5 WidthHMM (word16, 10 hundredths of a millimetre).
class TQClass_Line : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Line, TQ_Quarvo)
public:
    // The well-known numbers of the enclosing classes that name a line.
    static constexpr quint16 OutLineClassID = 190;
    static constexpr quint16 SignOutLineClassID = 106;
    static constexpr quint16 GraphicSymbolClassID = 144;

    void InitProperties() override;
    // The name by the nearest enclosing kind of object and the number the line has there ("Line type" else).
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 201; }

    quint8 Style() const { return GetPVByte(1); }
    void SetStyle(quint8 Value) { SetPVByte(1, Value); }
    TColor Color() const { return TColor(GetPVInt32(2)); }
    void SetColor(TColor Value) { SetPVInt32(2, qint32(Value)); }
    bool ExtendedPen() const { return GetPVBoolean(3); }
    void SetExtendedPen(bool Value) { SetPVBoolean(3, Value); }
    quint8 Width() const { return GetPVByte(4); }
    void SetWidth(quint8 Value) { SetPVByte(4, Value); }
    quint16 WidthHMM() const { return GetPVWord16(5); }
    void SetWidthHMM(quint16 Value) { SetPVWord16(5, Value); }

    // The GDI pen style of the palette entry at Style; 0 without such an entry.
    quint32 WinStyle() const;
    // Style as one of the six widget pen styles: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot; a
    // Style above 5 reads solid, and writing any other style leaves Style alone.
    Qt::PenStyle VclStyle() const;
    void SetVclStyle(Qt::PenStyle Value);

    // The pen at the scale of the world system (see above).
    QPen CreatePen(const TWO_System& World) const;

    // ---- drawing on a device context only ----
    void DrawDCWorld(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2, double Y2) const;
    // Between device points; the world serves for the pen width.
    void DrawDCDevice(TQuarvoDC& DC, const TWO_System& World, int X1, int Y1, int X2, int Y2) const;
    // The open polyline 1-2, on to 3 when C >= 3 and to 4 when C > 3.
    void DrawDCWorldAnstrich(TQuarvoDC& DC, const TWO_System& World, int C, double X1, double Y1, double X2, double Y2,
                             double X3, double Y3, double X4, double Y4) const;
    // With the context's current brush.
    void DrawCircle(TQuarvoDC& DC, const TWO_System& World, double X, double Y, double R) const;
    void DrawRectangle(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2, double Y2) const;

    // ---- drawing, or with an export target ParentClass its outline records on Layer ----
    void DrawWorld(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1, double Y1,
                   double X2, double Y2) const;
    void DrawExpWorld(TQ_Quarvo* ParentClass, quint8 Layer, double X1, double Y1, double X2, double Y2) const;
    // One line record per drawn segment.
    void DrawWorldAnstrich(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int C,
                           double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                           double Y4) const;
    // ForceFill is not passed on: one circle record.
    void DrawCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X, double Y,
                    double R, bool ForceFill) const;
    // An arc, chord or pie (What) in the box (X1, Y1)-(X2, Y2) from the direction of (X3, Y3) to that of (X4, Y4).
    void DrawArcChordPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                         TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                         double Y4) const;

    // The figure makers for a caller that holds its pen and brush: on the device with them, or as records.
    void MakeLine(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1, double Y1,
                  double X2, double Y2) const;
    void MakeLine(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, const TPoint& P1,
                  const TPoint& P2) const;
    // With an export target and ForceFill, rings for every device radius from |ConWS(R)| - 1 down to 1 follow the
    // circle record, so that the disk stays filled in the export.
    void MakeCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X, double Y,
                    double R, bool ForceFill) const;
    void MakeCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, const TPoint& P,
                    double R, bool ForceFill) const;
    // Only arcs are exported; chords and pies give no record.
    void MakeArcChordPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                         TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                         double Y4) const;
    void MakeArcChordPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                         TSymDrawType What, const TPoint& P1, const TPoint& P2, const TPoint& P3,
                         const TPoint& P4) const;

    // A vertical pattern along x = X1 from Y1 to Y2, repeated every Par1 (see the implementation for the fourteen
    // types). A Par1 of 0, or any failure, ends the pattern silently with the context's pen put back. A pattern that
    // SpecialRepeatsAllowed refuses (for the wave also over its shorter step), or whose coordinates with a margin of
    // |Par1| + |Par2| + |Breite| leave SpecialCoordinatesInRange, draws and exports nothing at all. Of the periods
    // only those that SpecialShownRepeats finds about the world are made; lines over the full height stay whole.
    void DrawWorldSpecial(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int SpecialType,
                          int X1, int Y1, int Y2, int Breite, int Par1, int Par2, bool Doppelt, bool Welle2Dash,
                          bool ATripple) const;
    // The most repeats that one special pattern, or one column of consistency marks, may draw: more than a page can
    // hold at any scale that shows them.
    static constexpr qint64 MaxSpecialRepeats = 100000;
    // True when the repeats of a period of AStep over the height from Y1 to Y2 (either order, either sign of the
    // step) are at most MaxSpecialRepeats; false for a step of 0.
    static bool SpecialRepeatsAllowed(qint64 Y1, qint64 Y2, qint64 AStep);
    // True when the height from Y1 to Y2, X1 widened by AMargin on either side and the Y range widened by AMargin
    // at either end are all 32-bit coordinates: the sums a pattern forms within that margin cannot overflow.
    static bool SpecialCoordinatesInRange(qint64 X1, qint64 Y1, qint64 Y2, qint64 AMargin);
    // The repeats k of ACount (from 0) of a period AStep (either sign) from Y whose place Y + k * AStep lies within
    // the world's Y range widened by its height and one period on either side, as first and one past the last; an
    // empty range (first = last) when none does. Repeats farther off cannot show on the device or the page: they are
    // left out, so that the work of a tall stored box stays within what its world shows.
    static std::pair<int, int> SpecialShownRepeats(const TWO_System& World, qint64 Y, qint64 AStep, int ACount);

    // ---- the export writers; nothing when the target has no element list ----
    void GRFIO_AddLine(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) const;
    void GRFIO_AddCircle(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 R) const;
    void GRFIO_AddArc(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 X3,
                      qint32 Y3, qint32 X4, qint32 Y4) const;
    void GRFIO_AddEllipse(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) const;
    void GRFIO_AddRectangle(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) const;
    void GRFIO_AddDreieck(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2,
                          int Orient) const;
    void GRFIO_AddHalfDreieck(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) const;
    void GRFIO_AddPolyline(TQ_Quarvo* AGRFIOClass, quint8 Layer, const std::vector<TPoint>& PolyPoints,
                           bool Closed) const;

private:
    // The pen with the style AStyle in place of Style.
    QPen CreatePenOfStyle(const TWO_System& World, quint8 AStyle) const;
    // A new outline of the type in the target's list, with a copy of this line; none without a list.
    TQClass_GrfExpOutLine* AddOutLine(TQ_Quarvo* AGRFIOClass, quint8 Layer, TGrfExpOutLineType AType) const;
};

// Selects a pen into the context for the lifetime of the object and puts the previous one back.
class TQPenSelection {
public:
    TQPenSelection(TQuarvoDC& ADC, const QPen& APen);
    ~TQPenSelection();
    TQPenSelection(const TQPenSelection&) = delete;
    TQPenSelection& operator=(const TQPenSelection&) = delete;

private:
    TQuarvoDC& FDC;
    QPen FOldPen;
};

} // namespace quarvo
