// The texts beside a log column: the text options, the text macro of the layer texts (kept per interface language)
// and the font of all layer and depth texts. Nothing here raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_Line;
class TQClass_LocalizeStrings;

// Class 179. 1 TextTRC (byte, 0), 2 DrawDepth (true), 3 AbsoluteDepth, 4 DrawData (true), 5 DepthRelatedComponents,
// 6 TextAlignTRC (byte, 0: the standard's placement), 7 TextTicks (line), 8 TextOnLayerBottomOnly,
// 9 UseObjectAngle, 10 SetDecimals, 11 Decimals (byte, 2). It has no node of its own.
class TQClass_LogTextOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogTextOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 203; }
    quint8 TextTRC() const { return GetPVByte(1); }
    void SetTextTRC(quint8 Value) { SetPVByte(1, Value); }
    bool DrawDepth() const { return GetPVBoolean(2); }
    void SetDrawDepth(bool Value) { SetPVBoolean(2, Value); }
    bool AbsoluteDepth() const { return GetPVBoolean(3); }
    void SetAbsoluteDepth(bool Value) { SetPVBoolean(3, Value); }
    bool DrawData() const { return GetPVBoolean(4); }
    void SetDrawData(bool Value) { SetPVBoolean(4, Value); }
    bool DepthRelatedComponents() const { return GetPVBoolean(5); }
    void SetDepthRelatedComponents(bool Value) { SetPVBoolean(5, Value); }
    quint8 TextAlignTRC() const { return GetPVByte(6); }
    void SetTextAlignTRC(quint8 Value) { SetPVByte(6, Value); }
    TQClass_Line* TextTicks() const;
    bool TextOnLayerBottomOnly() const { return GetPVBoolean(8); }
    void SetTextOnLayerBottomOnly(bool Value) { SetPVBoolean(8, Value); }
    bool UseObjectAngle() const { return GetPVBoolean(9); }
    void SetUseObjectAngle(bool Value) { SetPVBoolean(9, Value); }
    bool SetDecimals() const { return GetPVBoolean(10); }
    void SetSetDecimals(bool Value) { SetPVBoolean(10, Value); }
    quint8 Decimals() const { return GetPVByte(11); }
    void SetDecimals(quint8 Value) { SetPVByte(11, Value); }
};

// Class 185. 1 TextType (Klartext), 2 TextMacro (text), 3 IgnoreBackSlashInDBFields, 4 Reduce,
// 5 IgnoreUnknownFields, 6 TextMacro_LocalizeStrings (sort id 1). Node text 1142 "Text macro", change 203.
class TQClass_LogTextMacro : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogTextMacro, TQ_Quarvo)
public:
    void InitProperties() override;
    // A macro of a layout from before the localised macros becomes the entry of the interface language.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    // The log element, which the macro editor asks for the fields of the object's tables.
    TObject* GetFrameInfoHandler() override;

    TWB_WhatText TextType() const { return static_cast<TWB_WhatText>(GetPVByte(1)); }
    void SetTextType(TWB_WhatText Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    // The entry of the interface language (GetUIString) when the localised strings hold any, else the stored macro.
    QString TextMacro() const;
    // The stored macro and the entry of the interface language.
    void SetTextMacro(const QString& Value);
    bool IgnoreBackSlashInDBFields() const { return GetPVBoolean(3); }
    void SetIgnoreBackSlashInDBFields(bool Value) { SetPVBoolean(3, Value); }
    bool Reduce() const { return GetPVBoolean(4); }
    void SetReduce(bool Value) { SetPVBoolean(4, Value); }
    bool IgnoreUnknownFields() const { return GetPVBoolean(5); }
    void SetIgnoreUnknownFields(bool Value) { SetPVBoolean(5, Value); }
    TQClass_LocalizeStrings* TextMacro_LocalizeStrings() const;
};

// Class 180. 1 LogTextOptions, 2 LogTextMacro (sort id 1), 3 Schriftart (font, sort id 2). Node text 1118 "Text",
// change 203.
class TQClass_LogText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogText, TQ_Quarvo)
public:
    void InitProperties() override;
    // A macro read in the single-byte form of old files with a Cyrillic font is decoded as Cyrillic.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The macro, the font and the tick pen of the options.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_LogTextOptions* LogTextOptions() const;
    TQClass_LogTextMacro* LogTextMacro() const;
    TQClass_Font* Schriftart() const;
};

} // namespace quarvo
