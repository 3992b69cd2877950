// The axes of a data-sequence column: the parameter (value) axis with its master scaling and labels, the depth axis
// with its tick spacing and labels, and the two axis lines with their ticks that each of them draws. Settings only;
// the column draws them. Nothing here raises; an accessor of a missing child gives none.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_Line;
class TQClass_TickLine;
class TQClass_ValueAxisParams;

// For the settings that take a pasted font: with a font on the clipboard the object offers to paste it (item name
// 1022 "Font", the object's change type) and true; otherwise false and nothing changed.
bool GetFontPasteClipboardInfo(const TQ_Quarvo& ATarget, TQ_QuarvoClass ClipboardClass,
                               TTG_ClipboardInfo& ClipboardInfo);
// A font pasted (tclpo_PasteClass) into AFont, with angle and alignment reset when AResetSimpleParams is set; true
// when the clipboard object was a font (whatever the option), false for any other object.
bool PasteFontFromClipboard(TQ_Quarvo* ClipClass, int InsertOption, TQClass_Font* AFont, bool AResetSimpleParams);

// Class 118. 1 AxisLine (line), 2 MainTick and 3 HelpTick (ticks; a new help tick has length 0). Node text 3058
// "Axis", image 87, change 202.
class TQClass_Axis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Axis, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_Line* AxisLine() const;
    TQClass_TickLine* MainTick() const;
    TQClass_TickLine* HelpTick() const;
};

// Class 119. 1 TopLeft and 2 BottomRight (axes, sort ids 1 and 2). A new BottomRight draws no ticks.
class TQClass_AxisGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_AxisGraphic, TQ_Quarvo)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_Axis* TopLeft() const;
    TQClass_Axis* BottomRight() const;
    // DefaultLength 10 for the main tick of TopLeft, 0 for its help tick and both ticks of BottomRight.
    void SetDefaultTickLengths();
};

// Class 120. 1 Step (real, 1; 0 draws no ticks), 2 AnzahlTeil (byte, 1), 3 UseAnzahlHaupt (false),
// 4 AnzahlHaupt (byte, 2). Node text 1281 "Axis range", image 52, change 202.
class TQClass_DepthAxisParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DepthAxisParams, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 52; }
    quint16 GetClassChangeMsg() const override { return 202; }

    double Step() const { return GetPVReal(1); }
    void SetStep(double Value) { SetPVReal(1, Value); }
    quint8 AnzahlTeil() const { return GetPVByte(2); }
    void SetAnzahlTeil(quint8 Value) { SetPVByte(2, Value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(3); }
    void SetUseAnzahlHaupt(bool Value) { SetPVBoolean(3, Value); }
    quint8 AnzahlHaupt() const { return GetPVByte(4); }
    void SetAnzahlHaupt(quint8 Value) { SetPVByte(4, Value); }
};

// Class 121. 1 DrawText (true), 2 AbsTiefe (false), 3 AnzKomma (byte, 1), 4 Schriftart (font), 5 UseObjectAngle
// (false). Node text 1118 "Text", image 21, change 202. A pasted font loses its angle and alignment.
class TQClass_DepthAxisText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DepthAxisText, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // A font on the clipboard can be pasted into Schriftart (item name 1022 "Font").
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;

    bool DrawText() const { return GetPVBoolean(1); }
    void SetDrawText(bool Value) { SetPVBoolean(1, Value); }
    bool AbsTiefe() const { return GetPVBoolean(2); }
    void SetAbsTiefe(bool Value) { SetPVBoolean(2, Value); }
    quint8 AnzKomma() const { return GetPVByte(3); }
    void SetAnzKomma(quint8 Value) { SetPVByte(3, Value); }
    TQClass_Font* Schriftart() const;
    bool UseObjectAngle() const { return GetPVBoolean(5); }
    void SetUseObjectAngle(bool Value) { SetPVBoolean(5, Value); }
};

// Class 122. 1 Skala (depth-axis range), 2 Beschriftung (labels), 3 Darstellung (axis lines). Node text 3043
// "Depth axis", image 7, change 202. After loading the ticks take their default lengths.
class TQClass_DepthAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DepthAxis, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 7; }
    quint16 GetClassChangeMsg() const override { return 202; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Skala, Beschriftung, TopLeft and BottomRight.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_DepthAxisParams* Skala() const;
    TQClass_DepthAxisText* Beschriftung() const;
    TQClass_AxisGraphic* Darstellung() const;
};

// Class 124. 1 DrawText (true), 2 AnzKomma (byte, 1), 3 Schriftart (font), 4 CutDec, 5 UseExponent (false).
// Node text 1118 "Text", image 21, change 202.
class TQClass_ValueAxisText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ValueAxisText, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 202; }

    bool DrawText() const { return GetPVBoolean(1); }
    void SetDrawText(bool Value) { SetPVBoolean(1, Value); }
    quint8 AnzKomma() const { return GetPVByte(2); }
    void SetAnzKomma(quint8 Value) { SetPVByte(2, Value); }
    TQClass_Font* Schriftart() const;
    bool CutDec() const { return GetPVBoolean(4); }
    void SetCutDec(bool Value) { SetPVBoolean(4, Value); }
    bool UseExponent() const { return GetPVBoolean(5); }
    void SetUseExponent(bool Value) { SetPVBoolean(5, Value); }

    // Whether every series has its own parameter axis: false outside a data-sequence column; with the series side
    // by side when the column does not use the master scaling; otherwise the series option ParameterAxisEachSerie.
    bool SeparateAxisOnSeries() const;
};

// Class 125. 1 UseMasterSkala (true), 2 Skala (master scaling), 3 Beschriftung (labels), 4 Darstellung (axis
// lines), 5 AllowQuickConfig (true). Node text 3063 "Parameter axis", image 6, change 213. After loading the ticks
// take their default lengths.
class TQClass_ValueAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ValueAxis, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 6; }
    quint16 GetClassChangeMsg() const override { return 213; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Inside a data-sequence column: Skala when the column shows the master scaling, then Beschriftung, TopLeft and
    // BottomRight.
    void TreeViewUI_CreateChildNodes() override;

    bool UseMasterSkala() const { return GetPVBoolean(1); }
    void SetUseMasterSkala(bool Value) { SetPVBoolean(1, Value); }
    TQClass_ValueAxisParams* Skala() const;
    TQClass_ValueAxisText* Beschriftung() const;
    TQClass_AxisGraphic* Darstellung() const;
    bool AllowQuickConfig() const { return GetPVBoolean(5); }
    void SetAllowQuickConfig(bool Value) { SetPVBoolean(5, Value); }
};

} // namespace quarvo
