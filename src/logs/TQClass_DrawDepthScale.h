// The depth scale (class 228, kind QLOT_DrawDepthScale): a vertical depth axis beside the logs of an object frame.
// An axis line, main and help ticks, labels at the main ticks and optionally a band of alternating filled
// rectangles, all at the frame's vertical scale and on the pages of the frame's master. The labels show depths
// below ground, negative depths or absolute heights in any of the four scale units.
//
// Its settings are TQClass_DepthScale (227) with the axis range (224), the label texts (225) and the view (226).
//
// Nothing here raises while calculating or drawing: without a master, a calculated master or an elevation the
// scale reports CalcError 10, 1 or 11 and draws only its error outline (when the drawing options ask for one);
// without a frame scale it measures and draws nothing. A page that would need more than MaxMainTicksPerPage main
// ticks (a tiny stored step) gets no ticks or labels.
#pragma once

#include "document/TQ_GraphicElementar.h"

namespace quarvo {

class TQClass_Font;
class TQClass_Line;
class TQClass_TickLine;

enum class TDepthScaleDirection : quint8 { dsc_down, dsc_up, dsc_absolute };
QUARVO_ENUM_RANGE(TDepthScaleDirection, dsc_down, dsc_absolute)
enum class TDepthScaleTickOrientation : quint8 { dsto_right, dsto_left };
QUARVO_ENUM_RANGE(TDepthScaleTickOrientation, dsto_right, dsto_left)
enum class TDepthScaleDrawType : quint8 { dsdt_simple, dsdt_rectangles };
QUARVO_ENUM_RANGE(TDepthScaleDrawType, dsdt_simple, dsdt_rectangles)

// Class 224. 1 Direction (dsc_down), 2 UserRange, 3 RangeFrom (real, 0), 4 RangeTo (real, 0), 5 Step (real, 1),
// 6 AnzahlTeil (byte, 0), 8 UseAnzahlHaupt, 9 AnzahlHaupt (byte, 2), 10 UseObjectAngle, 11 StartByNull,
// 12 CrossSectionHeight, 13 ScaleAxisUnit (su_m); Booleans and enumerations as bytes; number 7 is not declared.
// Node text 1281 "Axis range", change 202.
class TQClass_DepthScaleAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DepthScaleAxis, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 202; }

    TDepthScaleDirection Direction() const { return TDepthScaleDirection(GetPVByte(1)); }
    void SetDirection(TDepthScaleDirection Value) { SetPVByte(1, quint8(Value)); }
    bool UserRange() const { return GetPVBoolean(2); }
    void SetUserRange(bool Value) { SetPVBoolean(2, Value); }
    double RangeFrom() const { return GetPVReal(3); }
    void SetRangeFrom(double Value) { SetPVReal(3, Value); }
    double RangeTo() const { return GetPVReal(4); }
    void SetRangeTo(double Value) { SetPVReal(4, Value); }
    double Step() const { return GetPVReal(5); }
    void SetStep(double Value) { SetPVReal(5, Value); }
    quint8 AnzahlTeil() const { return GetPVByte(6); }
    void SetAnzahlTeil(quint8 Value) { SetPVByte(6, Value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(8); }
    void SetUseAnzahlHaupt(bool Value) { SetPVBoolean(8, Value); }
    quint8 AnzahlHaupt() const { return GetPVByte(9); }
    void SetAnzahlHaupt(quint8 Value) { SetPVByte(9, Value); }
    bool UseObjectAngle() const { return GetPVBoolean(10); }
    void SetUseObjectAngle(bool Value) { SetPVBoolean(10, Value); }
    bool StartByNull() const { return GetPVBoolean(11); }
    void SetStartByNull(bool Value) { SetPVBoolean(11, Value); }
    bool CrossSectionHeight() const { return GetPVBoolean(12); }
    void SetCrossSectionHeight(bool Value) { SetPVBoolean(12, Value); }
    TScaleUnit ScaleAxisUnit() const { return TScaleUnit(GetPVByte(13)); }
    void SetScaleAxisUnit(TScaleUnit Value) { SetPVByte(13, quint8(Value)); }

    // In a cross-section the scale spans the section's heights: UserRange on, from the greatest to the least.
    void CheckCrossSectionHeight(double ASectionMinHeight, double ASectionMaxHeight);
};

// Class 225. 1 TickOrientation (dsto_right), 2 AnzKomma (byte, 1), 3 Schriftart (font), 4 StartValueAtTop.
// Node text 1118 "Text", change 202.
class TQClass_DepthScaleText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DepthScaleText, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    // A font on the clipboard can be pasted into Schriftart (item name text 1022 "Font").
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A font goes to Schriftart (angle and alignment reset); any other object replaces the label settings.
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;

    TDepthScaleTickOrientation TickOrientation() const { return TDepthScaleTickOrientation(GetPVByte(1)); }
    void SetTickOrientation(TDepthScaleTickOrientation Value) { SetPVByte(1, quint8(Value)); }
    quint8 AnzKomma() const { return GetPVByte(2); }
    void SetAnzKomma(quint8 Value) { SetPVByte(2, Value); }
    TQClass_Font* Schriftart() const;
    bool StartValueAtTop() const { return GetPVBoolean(4); }
    void SetStartValueAtTop(bool Value) { SetPVBoolean(4, Value); }
};

// Class 226. 1 DrawType (dsdt_simple), 2 RectangleWidth (byte, 10), 3 AxisLine (line), 4 MainTick (tick, sort 1),
// 5 HelpTick (tick, sort 2, TickLength 15 when created). Node text 1117 "View", change 202.
class TQClass_DepthScaleGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DepthScaleGraphic, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 226;
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 202; }

    TDepthScaleDrawType DrawType() const { return TDepthScaleDrawType(GetPVByte(1)); }
    void SetDrawType(TDepthScaleDrawType Value) { SetPVByte(1, quint8(Value)); }
    quint8 RectangleWidth() const { return GetPVByte(2); }
    void SetRectangleWidth(quint8 Value) { SetPVByte(2, Value); }
    TQClass_Line* AxisLine() const;
    TQClass_TickLine* MainTick() const;
    TQClass_TickLine* HelpTick() const;
};

// Class 227. 1 Axis (sort 1), 2 Text (sort 2), 3 Graphic (sort 3). Node text 2494 "Properties", change 202.
class TQClass_DepthScale : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DepthScale, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    TQClass_DepthScaleAxis* Axis() const;
    TQClass_DepthScaleText* Text() const;
    TQClass_DepthScaleGraphic* Graphic() const;
};

// Class 228: 1 Basic (position object, sort 1), 2 DrawParam (the TQClass_DepthScale settings, sort 2).
class TQClass_DrawDepthScale : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawDepthScale, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 228;
    // A page that needs more main ticks than this (a tiny stored step) gets no ticks or labels.
    static constexpr qint64 MaxMainTicksPerPage = 10000;
    // The label text is measured with at least this many and at most MaxLabelChars characters "8".
    static constexpr int MinLabelChars = 4;
    static constexpr int MaxLabelChars = 30;

    // ---- life cycle and identity ----
    void InitProperties() override;
    void AfterInitProperties() override;
    // The element name, else text 1214 "Depth scale".
    QString GetUserClassName() const override;
    // Offers nothing.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The axis settings.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // Text 1214 "Depth scale".
    QString GetObjName() const override;
    TQ_Quarvo* GraphicProperties() const override;

    TQClass_DepthScale* DrawParam() const;

    // ---- calculation ----
    // Needs a calculated master; measures the widest label of all pages and sizes the element and its ticks.
    // CalcError 10 without a master, 1 with a master that is not calculated, 11 for an absolute scale on a master
    // object without elevation (9999).
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    // Takes off the style flags 4 (vertical move) and 16 (vertical scaling).
    void CheckStyle() override;
    // The user width (200 for -1), at least 50; no vertical extent; true.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;

    // The per-page preparation of CalcDraw and DrawToDevice: APageStart and APageEnd are the page's depths in
    // ScaleAxisUnit, APageOffset the Y of the depth start below the element top. Sets UsedFactor, UsedStep,
    // RoundToRange, StartNN, BegM and EndM and narrows the page to the user range. True when the page lies
    // outside the user range; false without a frame scale (nothing changed) or when it lies inside.
    bool CalcScalePageRange(double& APageStart, double& APageEnd, int& APageOffset);
    // Whether the last CalcScalePageRange ran with a frame scale and left at most MaxMainTicksPerPage main ticks.
    bool PageTicksUsable() const { return FPageReady && qint64(EndM) - qint64(BegM) + 1 <= MaxMainTicksPerPage; }
    // The label of main-tick index i, and the depth (in ScaleAxisUnit) at which it is drawn.
    QString LabelText(qint32 AIndex) const;
    double LabelDepth(qint32 AIndex) const;
    // The output scale of the frame in ScaleAxisUnit per tenth of a millimetre; 0 without a frame scale.
    double OutScale();
    // The symbol of ScaleAxisUnit: "cm", "m", "in" or "ft".
    QString AxisUnitSymbol() const;

    // ---- drawing (TQClass_DrawDepthScaleDrawing.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The base outline for a corner move; else the left edge, the top and bottom edges and a line at half height.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;

    // ---- run-time state ----
    qint32 BegM = 0;
    qint32 EndM = 0;
    qint32 ATextHigh = 0;
    double UsedStep = 1;
    double UsedFactor = 1;
    double StartNN = 0;
    qint8 RoundToRange = 0;

private:
    class TDrawPass;
    // The label value of index i (the step multiple, or StartNN minus it for an absolute scale).
    double LabelValue(qint32 AIndex) const;
    // The band width: RectangleWidth with dsdt_rectangles, else 0.
    int BandWidth() const;
    // The greatest label length of all pages of the master, MinLabelChars when there are none, at most
    // MaxLabelChars.
    int LongestLabelChars(TQClass_GraphicElementar& AMaster);

    double FElevation = 0;
    bool FPageReady = false;
};

} // namespace quarvo
