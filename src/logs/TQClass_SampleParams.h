// The settings of a sample column (classes 253 to 261): which sample records are drawn, how each one is drawn (a
// symbol beside a depth tick, or a table row with boundary lines) and how its text is built and placed. The tree is
// rooted in TQClass_Samples, property 2 of the sample column element; the vertical scale it draws with is the
// enclosing frame's, not part of this tree.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_Line;
class TQClass_LocalizeStrings;
class TQClass_TableSelection;

// The sign library and then the symbol library of a layer-description standard (its sign table, none outside the
// table; its symbol table, "QUARDEF" outside the table) into the program's registries; failures are swallowed, the
// columns draw with the libraries that are loaded.
void LoadStandardSignAndSymbolLibs(quint16 AStandard);
// The vertical scale of the enclosing frame (the nearest scale child of an ancestor), with the help id, for the tree
// of column settings that lie inside a graphic document; none elsewhere.
TQ_Quarvo* FrameScaleNode(const TQ_Quarvo& ASettings, int AHelpID);

enum class TSampleDrawType : quint8 { dsmpdt_graphic, dsmpdt_table };
enum class TSampleSymbolPosition : quint8 { dsmpsp_center, dsmpsp_top, dsmpsp_bottom };
enum class TSampleTextMacroType : quint8 { dstmt_default, dstmt_user };

// Class 253. 1 TextTRC (byte, 0: the standard of the sample tables), 2 DrawData (true), 3 TextAlignTRC (byte, 3:
// 1 top, 2 centred, 3 bottom), 4 AllowOverlapping (false). No change message of its own.
class TQClass_SampleTextOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleTextOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint8 TextTRC() const { return GetPVByte(1); }
    void SetTextTRC(quint8 Value) { SetPVByte(1, Value); }
    bool DrawData() const { return GetPVBoolean(2); }
    void SetDrawData(bool Value) { SetPVBoolean(2, Value); }
    quint8 TextAlignTRC() const { return GetPVByte(3); }
    void SetTextAlignTRC(quint8 Value) { SetPVByte(3, Value); }
    bool AllowOverlapping() const { return GetPVBoolean(4); }
    void SetAllowOverlapping(bool Value) { SetPVBoolean(4, Value); }
};

// Class 254. 1 TextType (byte, dstmt_default), 2 TextMacro (text), 3 TextMacro_LocalizeStrings (sort id 1).
// Node text 1142 "Text macro" (image 50), change 203.
class TQClass_SampleTextMacro : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleTextMacro, TQ_Quarvo)
public:
    void InitProperties() override;
    // A single-language macro of an older layout becomes the entry of the interface language.
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 50; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The sample column, which offers the fields of the sample table while the macro is edited.
    TObject* GetFrameInfoHandler() override;

    TSampleTextMacroType TextType() const { return static_cast<TSampleTextMacroType>(GetPVByte(1)); }
    void SetTextType(TSampleTextMacroType Value) { SetPVByte(1, quint8(Value)); }
    // The entry of the interface language when the localised strings hold any, else the stored macro.
    QString TextMacro() const;
    // The stored macro and the entry of the interface language.
    void SetTextMacro(const QString& Value);
    TQClass_LocalizeStrings* TextMacro_LocalizeStrings() const;
};

// Class 255. 1 SampleTextOptions, 2 SampleTextMacro (sort id 1), 3 Schriftart (font of all sample texts, sort id 2).
// Node text 1118 "Text" (image 21), change 203.
class TQClass_SampleText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleText, TQ_Quarvo)
public:
    void InitProperties() override;
    // A macro read in the single-byte form of old files with a Cyrillic font is decoded as Cyrillic.
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_SampleTextOptions* SampleTextOptions() const;
    TQClass_SampleTextMacro* SampleTextMacro() const;
    TQClass_Font* Schriftart() const;
};

// Class 256: the pens of the table drawing type, 1 Boundaries, 2 Sides, 3 Ticks (sort ids 1 to 3). Node text 3129
// "tabular" (image 71), change 201.
class TQClass_SampleTable : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleTable, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 71; }
    quint16 GetClassChangeMsg() const override { return 201; }
    TQClass_Line* Boundaries() const;
    TQClass_Line* Sides() const;
    TQClass_Line* Ticks() const;
};

// Class 257. 1 SampleTRC (byte), 2 DrawColors (true), 3 DrawTicks (true), 4 DrawIntervall (false), 5 RectangleWidth
// (word16, 20), 6 RectangleHeight (word16, 25), 7 UseIntervallHeight (false), 8 SymbolField (text), 9
// SymbolPosition (byte, dsmpsp_center), 10 ShowInLegend (true). No change message of its own.
class TQClass_SampleGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleGraphic, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint8 SampleTRC() const { return GetPVByte(1); }
    void SetSampleTRC(quint8 Value) { SetPVByte(1, Value); }
    bool DrawColors() const { return GetPVBoolean(2); }
    void SetDrawColors(bool Value) { SetPVBoolean(2, Value); }
    bool DrawTicks() const { return GetPVBoolean(3); }
    void SetDrawTicks(bool Value) { SetPVBoolean(3, Value); }
    bool DrawIntervall() const { return GetPVBoolean(4); }
    void SetDrawIntervall(bool Value) { SetPVBoolean(4, Value); }
    quint16 RectangleWidth() const { return GetPVWord16(5); }
    void SetRectangleWidth(quint16 Value) { SetPVWord16(5, Value); }
    quint16 RectangleHeight() const { return GetPVWord16(6); }
    void SetRectangleHeight(quint16 Value) { SetPVWord16(6, Value); }
    bool UseIntervallHeight() const { return GetPVBoolean(7); }
    void SetUseIntervallHeight(bool Value) { SetPVBoolean(7, Value); }
    QString SymbolField() const { return GetPVString(8); }
    void SetSymbolField(const QString& Value) { SetPVString(8, Value); }
    TSampleSymbolPosition SymbolPosition() const { return static_cast<TSampleSymbolPosition>(GetPVByte(9)); }
    void SetSymbolPosition(TSampleSymbolPosition Value) { SetPVByte(9, quint8(Value)); }
    bool ShowInLegend() const { return GetPVBoolean(10); }
    void SetShowInLegend(bool Value) { SetPVBoolean(10, Value); }
};

// Class 258. 1 SampleGraphic, 2 SymbolLine, 3 BottomTick, 4 DepthTick (the pens, sort ids 1 to 3). Node text 3128
// "graphically" (image 76), change 203.
class TQClass_SampleGraphicOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleGraphicOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 76; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_SampleGraphic* SampleGraphic() const;
    TQClass_Line* SymbolLine() const;
    TQClass_Line* BottomTick() const;
    TQClass_Line* DepthTick() const;
};

// Class 259. 1 DrawType (byte, dsmpdt_graphic), 2 AutoXWide (false), 3 SampleGraphicOptions, 4 SampleTable. Node text
// 1152 "Drawing type" (image 27), change 202.
class TQClass_SampleDrawType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleDrawType, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 27; }
    quint16 GetClassChangeMsg() const override { return 202; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Only the settings of the drawing type in force: the table's, else the graphic options.
    void TreeViewUI_CreateChildNodes() override;

    TSampleDrawType DrawType() const { return static_cast<TSampleDrawType>(GetPVByte(1)); }
    void SetDrawType(TSampleDrawType Value) { SetPVByte(1, quint8(Value)); }
    bool AutoXWide() const { return GetPVBoolean(2); }
    void SetAutoXWide(bool Value) { SetPVBoolean(2, Value); }
    TQClass_SampleGraphicOptions* SampleGraphicOptions() const;
    TQClass_SampleTable* SampleTable() const;
    bool IsTable() const { return DrawType() == TSampleDrawType::dsmpdt_table; }
};

// Class 260. 1 Probenarten (comma-separated sample kinds, empty: all), 2 ProbenartenExl (the list names kinds to
// leave out), 3 ProbenartenField (empty: the first primary sign field), 4 Selection (class 338, sort id 1), 5
// MFrameObjIndex (word16, 1), 6 SampleBeginField ("INVZBEG"), 7 SampleEndField ("INVZEND"). Node text 3141 "Data
// source" (image 25), change 203.
class TQClass_SampleSourceOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SampleSourceOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }

    QString Probenarten() const { return GetPVString(1); }
    void SetProbenarten(const QString& Value) { SetPVString(1, Value); }
    bool ProbenartenExl() const { return GetPVBoolean(2); }
    void SetProbenartenExl(bool Value) { SetPVBoolean(2, Value); }
    QString ProbenartenField() const { return GetPVString(3); }
    void SetProbenartenField(const QString& Value) { SetPVString(3, Value); }
    TQClass_TableSelection* Selection() const;
    quint16 MFrameObjIndex() const { return GetPVWord16(5); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(5, Value); }
    QString SampleBeginField() const { return GetPVString(6); }
    void SetSampleBeginField(const QString& Value) { SetPVString(6, Value); }
    QString SampleEndField() const { return GetPVString(7); }
    void SetSampleEndField(const QString& Value) { SetPVString(7, Value); }
};

// Class 261 (no property 1). 2 SampleSourceOptions, 3 SampleDrawType, 4 SampleText. Node text 2494 "Properties"
// (image 33), change 203.
class TQClass_Samples : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Samples, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Inside a graphic document first the frame's vertical scale (help 1160), then the three children.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_SampleSourceOptions* SampleSourceOptions() const;
    TQClass_SampleDrawType* SampleDrawType() const;
    TQClass_SampleText* SampleText() const;

    // The sign library and then the symbol library of the standard in SampleTRC; errors are swallowed.
    void LoadSgnSymTabs();
};

} // namespace quarvo
