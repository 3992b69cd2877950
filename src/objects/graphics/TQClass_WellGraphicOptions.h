// The pens of a well drawing (class 282), its switches (class 267) and the options of its depth and data texts
// (class 268). They hold data only: the graphics adapter reads them when it calculates the pictures of a well.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

// Class 282 "Line types" (image 31): 1 BoreholeLineOptions, 2 CasingLineOptions, 3 CenterLineOptions (the pens of
// the borehole lines, the casing lines and the centre line, each a line of class 104 with its defaults), 4
// DrawCenterLine (false). The line class belongs to the graphics above this folder: the pens are made through the
// class registry and the drawing casts them; while no class 104 is registered, a stored pen is kept as read and a new
// object has none.
class TQClass_WellGraphicLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WellGraphicLines, TQ_Quarvo)
public:
    // The class number of the pens.
    static constexpr quint16 LineClassID = 104;

    void InitProperties() override;
    // Text 1164 "Line types".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 31; }
    quint16 GetClassChangeMsg() const override { return 201; }

    // The pens; none while the line class is not registered.
    TQ_Quarvo* BoreholeLineOptions() const { return GetObjectAs<TQ_Quarvo>(1); }
    TQ_Quarvo* CasingLineOptions() const { return GetObjectAs<TQ_Quarvo>(2); }
    TQ_Quarvo* CenterLineOptions() const { return GetObjectAs<TQ_Quarvo>(3); }
    bool DrawCenterLine() const { return GetPVBoolean(4); }
    void SetDrawCenterLine(bool Value) { SetPVBoolean(4, Value); }
};

// Class 267 "Graphic properties" (image 70): 1 WellTRC (byte, 0: the drawing's standard), 2 DrawColors (true), 3
// SignPenWidth (byte), 4 DrawWallThickness (false), 5 DrawBackfill (true), 6 DrawSpecialCasing (true), 7 WallColor
// (int32, 0xC8C8C8), 8 Lines (the pens, list position 1), 9 DrawCasing (true), 10 DrawBorehole (true), 11 UseBLCODE
// (false). A stored object from before item 8 loads with default pens.
class TQClass_WellGraphicOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WellGraphicOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3240 "Graphic properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 203; }

    quint8 WellTRC() const { return GetPVByte(1); }
    void SetWellTRC(quint8 Value) { SetPVByte(1, Value); }
    bool DrawColors() const { return GetPVBoolean(2); }
    void SetDrawColors(bool Value) { SetPVBoolean(2, Value); }
    quint8 SignPenWidth() const { return GetPVByte(3); }
    void SetSignPenWidth(quint8 Value) { SetPVByte(3, Value); }
    bool DrawWallThickness() const { return GetPVBoolean(4); }
    void SetDrawWallThickness(bool Value) { SetPVBoolean(4, Value); }
    bool DrawBackfill() const { return GetPVBoolean(5); }
    void SetDrawBackfill(bool Value) { SetPVBoolean(5, Value); }
    bool DrawSpecialCasing() const { return GetPVBoolean(6); }
    void SetDrawSpecialCasing(bool Value) { SetPVBoolean(6, Value); }
    qint32 WallColor() const { return GetPVInt32(7); }
    void SetWallColor(qint32 Value) { SetPVInt32(7, Value); }
    bool DrawCasing() const { return GetPVBoolean(9); }
    void SetDrawCasing(bool Value) { SetPVBoolean(9, Value); }
    bool DrawBorehole() const { return GetPVBoolean(10); }
    void SetDrawBorehole(bool Value) { SetPVBoolean(10, Value); }
    bool UseBLCODE() const { return GetPVBoolean(11); }
    void SetUseBLCODE(bool Value) { SetPVBoolean(11, Value); }
    TQClass_WellGraphicLines* Lines() const { return GetObjectAs<TQClass_WellGraphicLines>(8); }
};

// Class 268: 1 TextTRC (byte, 0: the default standard), 2 DrawDepth (true), 3 AbsoluteDepth (false), 4 DrawData
// (true), 5 UseObjectAngle (false), 6 DepthAlign (byte, da_Automatic).
class TQClass_WellTextOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WellTextOptions, TQ_Quarvo)
public:
    void InitProperties() override;

    quint8 TextTRC() const { return GetPVByte(1); }
    void SetTextTRC(quint8 Value) { SetPVByte(1, Value); }
    bool DrawDepth() const { return GetPVBoolean(2); }
    void SetDrawDepth(bool Value) { SetPVBoolean(2, Value); }
    bool AbsoluteDepth() const { return GetPVBoolean(3); }
    void SetAbsoluteDepth(bool Value) { SetPVBoolean(3, Value); }
    bool DrawData() const { return GetPVBoolean(4); }
    void SetDrawData(bool Value) { SetPVBoolean(4, Value); }
    bool UseObjectAngle() const { return GetPVBoolean(5); }
    void SetUseObjectAngle(bool Value) { SetPVBoolean(5, Value); }
    TDepthAlign DepthAlign() const { return static_cast<TDepthAlign>(GetPVByte(6)); }
    void SetDepthAlign(TDepthAlign Value) { SetPVByte(6, quint8(Value)); }
};

} // namespace quarvo
