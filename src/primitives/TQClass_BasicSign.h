// The vector content of the sign and symbol libraries: integer points and rectangles, draw commands (ellipse,
// rectangle, line, polyline or polygon, arc, chord, pie, circle), their lists and sets, the basic sign (one hatch
// pattern with its cell size, colours and a fill and an empty set of three command lists each) and the basic symbol
// (a filled and an outline command list). The libraries own, load and store these objects.
//
// Points a draw command uses (P1 is point 0 of its list):
//   SymNull none; SymEllipse and SymRectangle P1, P2 opposite corners; SymLine P1 to P2; SymPoly all points (a
//   closed polygon when filled with 3 or more points, else a polyline of 2 or more); SymArc, SymChord, SymPie P1, P2
//   the bounding box, P3 start and P4 end (counter-clockwise from P3 to P4); SymCircle P1 the centre, the X of P2
//   the radius.
//
// Nothing here raises for missing data: a coordinate outside a point list reads 0 and a write to it is ignored, a
// command list outside a set is none.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QString>

class QPainter;
class QRectF;

namespace quarvo {

class TStringList;

// A point (class 784): 1 X, 2 Y, signed 32-bit.
class TQClass_IntPoint2D : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_IntPoint2D, TQ_Quarvo)
public:
    void InitProperties() override;
    qint32 X() const { return GetPVInt32(1); }
    void SetX(qint32 Value) { SetPVInt32(1, Value); }
    qint32 Y() const { return GetPVInt32(2); }
    void SetY(qint32 Value) { SetPVInt32(2, Value); }
};

// The points of a draw command (class 785), no minimum count.
class TQClass_IntPoints2D : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_IntPoints2D, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_IntPoint2D* AddPoint(qint32 X, qint32 Y);
    TQClass_IntPoint2D* Point(int Index) const;
    // 0 outside the list.
    qint32 GetX(int Index) const;
    qint32 GetY(int Index) const;
    // Ignored outside the list.
    void SetX(int Index, qint32 Value);
    void SetY(int Index, qint32 Value);
};

// One draw command (class 947): 1 CommandType (a TSymDrawType, default SymNull), 2 IntPoints2D.
class TQClass_BasicDrawCommand : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BasicDrawCommand, TQ_Quarvo)
public:
    void InitProperties() override;
    TSymDrawType CommandType() const { return TSymDrawType(GetPVByte(1)); }
    void SetCommandType(TSymDrawType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_IntPoints2D* Points() const { return GetObjectAs<TQClass_IntPoints2D>(2); }
    // The coordinates of the points 0 to 3; 0 for a point the command does not have.
    qint32 X1() const { return PointX(0); }
    qint32 Y1() const { return PointY(0); }
    qint32 X2() const { return PointX(1); }
    qint32 Y2() const { return PointY(1); }
    qint32 X3() const { return PointX(2); }
    qint32 Y3() const { return PointY(2); }
    qint32 X4() const { return PointX(3); }
    qint32 Y4() const { return PointY(3); }
    // Normalises the direction of the line through the points 0 and 1, so that equal lines compare equal: a
    // horizontal line runs from the smaller to the larger X, a vertical one from the smaller to the larger Y, and
    // any other line whose first Y is the greater has its two points swapped.
    void RotateLine();

private:
    qint32 PointX(int Index) const;
    qint32 PointY(int Index) const;
};

// A list of draw commands (class 948).
class TQClass_BasicDrawCommands : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BasicDrawCommands, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_BasicDrawCommand* AddCommand(TSymDrawType AType);
    TQClass_BasicDrawCommand* Command(int Index) const;
};

// A set of command lists (class 972).
class TQClass_BasicDrawCommandsSet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BasicDrawCommandsSet, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_BasicDrawCommands* Commands(int Index) const;
};

// A rectangle (class 974): 1 Left, 2 Top, 3 Right, 4 Bottom, signed 32-bit.
class TQClass_IntRectangle : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_IntRectangle, TQ_Quarvo)
public:
    void InitProperties() override;
    void SetRect(const TRect& Source);
    TRect Rect() const;
};

// One sign of a sign library (class 973): 1 SignNumber (unsigned 16-bit), 2 SignName, 3 SignType (a
// TSgnDrawType, default SgnInvalid), 4 SignHWide and 5 SignVWide (the cell, default 100 x 100), 6 BKColor (default
// white FFFFFF), 7 SYColor (default black), 8 DrawExt (the part of the cell the drawing occupies),
// 9 FillDrawCommandsSet and 10 EmptyDrawCommandsSet. Once created or loaded each set holds at least the command
// lists 0, 1 and 2.
class TQClass_BasicSign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BasicSign, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    quint16 SignNumber() const { return GetPVWord16(1); }
    void SetSignNumber(quint16 Value) { SetPVWord16(1, Value); }
    QString SignName() const { return GetPVString(2); }
    void SetSignName(const QString& Value) { SetPVString(2, Value); }
    TSgnDrawType SignType() const { return TSgnDrawType(GetPVByte(3)); }
    void SetSignType(TSgnDrawType Value) { SetPVByte(3, quint8(Value)); }
    quint16 SignHWide() const { return GetPVWord16(4); }
    void SetSignHWide(quint16 Value) { SetPVWord16(4, Value); }
    quint16 SignVWide() const { return GetPVWord16(5); }
    void SetSignVWide(quint16 Value) { SetPVWord16(5, Value); }
    TColor BKColor() const { return TColor(GetPVInt32(6)); }
    void SetBKColor(TColor Value) { SetPVInt32(6, qint32(Value)); }
    TColor SYColor() const { return TColor(GetPVInt32(7)); }
    void SetSYColor(TColor Value) { SetPVInt32(7, qint32(Value)); }
    TQClass_IntRectangle* DrawExt() const { return GetObjectAs<TQClass_IntRectangle>(8); }
    TQClass_BasicDrawCommandsSet* FillDrawCommandsSet() const { return GetObjectAs<TQClass_BasicDrawCommandsSet>(9); }
    TQClass_BasicDrawCommandsSet* EmptyDrawCommandsSet() const { return GetObjectAs<TQClass_BasicDrawCommandsSet>(10); }
    // Appends empty command lists to both sets until each holds at least 3.
    void PrepareCommandSets();
    // Command list Index of the fill set (AFill) or of the empty set; none outside the set.
    TQClass_BasicDrawCommands* GetCommands(int Index, bool AFill) const;
    // Whether any of the lists 0 to 2 of either set holds a command.
    bool HasCommands() const;
};

// The signs of a library (class 975).
class TQClass_BasicSigns : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BasicSigns, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_BasicSign* AddSign();
    TQClass_BasicSign* Sign(int Index) const;
};

// One symbol of a symbol library (class 949), drawn in a box of 0 to 100 in X and Y: 1 SymbolNumber (unsigned
// 16-bit), 2 SymbolName, 3 FillDrawCommands, 4 EmptyDrawCommands.
class TQClass_BasicSymbol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BasicSymbol, TQ_Quarvo)
public:
    void InitProperties() override;
    quint16 SymbolNumber() const { return GetPVWord16(1); }
    void SetSymbolNumber(quint16 Value) { SetPVWord16(1, Value); }
    QString SymbolName() const { return GetPVString(2); }
    void SetSymbolName(const QString& Value) { SetPVString(2, Value); }
    TQClass_BasicDrawCommands* FillDrawCommands() const { return GetObjectAs<TQClass_BasicDrawCommands>(3); }
    TQClass_BasicDrawCommands* EmptyDrawCommands() const { return GetObjectAs<TQClass_BasicDrawCommands>(4); }
    // Appends the lines of the symbol's clear-text CGM metafile: the frame from "BEGMF;" to "ENDMF;", the empty
    // list's elements, then "INTSTYLE SOLID;" and the fill list's elements; the box of 0 to 100 becomes the
    // device coordinates -10000 to 10000 with Y upwards (x -> 200x - 10000, y -> 10000 - 200y).
    void CreateCGM(TStringList& CGMLines) const;
};

// The symbols of a library (class 950).
class TQClass_BasicSymbols : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BasicSymbols, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_BasicSymbol* AddSymbol();
    TQClass_BasicSymbol* Symbol(int Index) const;
};

// The number of the keyword of a draw command in the text tables of the libraries, without regard to case:
// 1 "Ellipse", 2 "FullEllipse", 3 "Rectangle", 4 "FullRectangle", 5 "Line", 6 "PolyLine", 7 "FullPolyLine", 8 "Arc",
// 9 "Chord", 10 "FullChord", 11 "Pie", 12 "FullPie", 13 "Circle", 14 "FullCircle"; 0 for any other text.
int DrawCommandKeywordIndex(const QString& AText);
// The command type of a keyword number ("PolyLine" is SymPoly), SymNull for 0 or a number outside 1 to 14.
TSymDrawType DrawCommandKeywordType(int AKeyword);
// Whether the keyword number puts its command into the filled list (the "Full" keywords).
bool DrawCommandKeywordFilled(int AKeyword);

// Draws the commands, in their integer coordinates, with the painter's pen and brush and its transformation: AFill
// fills closed shapes (polygons of 3 or more points, chords, pies, ellipses, rectangles, circles) with the brush;
// without it they are outlined only. Lines, arcs and polylines are always outlines. A command short of the points
// its kind needs draws nothing.
void PaintBasicDrawCommands(QPainter& APainter, const TQClass_BasicDrawCommands& ACommands, bool AFill);
// One cell of the sign: the rectangle filled with ABackColor, then the command list 0 of the fill set (filled in
// ASignColor) and of the empty set (outlined in ASignColor), the sign's SignHWide x SignVWide units mapped onto
// ACell with Y upwards.
void PaintBasicSignCell(QPainter& APainter, const QRectF& ACell, const TQClass_BasicSign& ASign, TColor ABackColor,
                        TColor ASignColor);

} // namespace quarvo
