// The legend model: entries that elements produce (a text, an item type and the symbols drawn for it), the entry
// list that groups collect, compact and lay out on a grid, and the stored settings of a legend (options, the layout
// of one entry, the frame). Lengths are page units (tenths of a millimetre).
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QString>

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicSymbol;
class TQClass_Line;
class TQClass_SignOutLine;
class TQClass_String;
class TQClass_TextFrame;
class TSVO_GWaterPic;
class TSVO_SamplePic;
class TSVO_WellPic;

// The value of SourceElementName that names the enclosing object frame.
inline const QString ObjectFrameLegendName = QStringLiteral("%ObjectFrameLegend");

// A symbol of a data sequence or a legend entry (class 231): 1 Symbol (the graphic symbol, class 144), 2 XWide,
// 3 YWide (16-bit; -1 in a legend: the entry's symbol rectangle gives the size). Text 1061 "Symbol" with image 350
// inside a chart curve result (class 1134), else 2557 "Symbols" with image 314; change message 201. Help 1519, the
// symbol definition 1523, the fill and outline 1525. While class 144 is not registered a stored symbol child is kept
// as read.
class TQClass_DataSeqSymbol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqSymbol, TQ_Quarvo)
public:
    static constexpr quint16 ChartCurveResultClassID = 1134;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    // The node shows the graphic symbol's parts: its symbol definition, then its fill and outline.
    bool GetTreeViewUI_NodeHasChildren() const override { return Symbol() != nullptr; }
    void TreeViewUI_CreateChildNodes() override;
    // The child Symbol (number 1); none while its class is not registered.
    TQ_Quarvo* Symbol() const;
    qint16 XWide() const { return GetPVInt16(2); }
    void SetXWide(qint16 Value) { SetPVInt16(2, Value); }
    qint16 YWide() const { return GetPVInt16(3); }
    void SetYWide(qint16 Value) { SetPVInt16(3, Value); }
};

// A short text in place of a symbol (class 1266): 1 UseRTFText, 2 SymbolString (its property 1 holds the text).
class TQClass_SymbolText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SymbolText, TQ_Quarvo)
public:
    void InitProperties() override;
    bool UseRTFText() const { return GetPVBoolean(1); }
    void SetUseRTFText(bool Value) { SetPVBoolean(1, Value); }
    TQClass_String* SymbolString() const;
    QString SymbolTextValue() const;
    void SetSymbolTextValue(const QString& Value);
};

// The symbols of one entry, in order (class 473): sign outlines, lines, data-sequence symbols, symbol texts.
class TQClass_LegendSymbols : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LegendSymbols, TQ_Quarvo)
public:
    void InitProperties() override;
    // A data-sequence symbol of the list has the symbol table (without regard to case) and the index of the search
    // symbol (a TQClass_SingleSymbol); false for any other search object.
    bool HasSymbol(const TQ_Quarvo* SearchSymbol) const;
};

// One legend entry (class 474): 1 Text (lines separated by CR LF), 2 LegendSymbols, 3 ItemType.
class TQClass_LegendItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LegendItem, TQ_Quarvo)
public:
    void InitProperties() override;
    // DrawOrder.
    QVariant GetSortValue() const override;

    QString Text() const { return GetPVString(1); }
    void SetText(const QString& Value) { SetPVString(1, Value); }
    TQClass_LegendSymbols* LegendSymbols() const;
    TLegendItemType ItemType() const { return static_cast<TLegendItemType>(GetPVByte(3)); }
    void SetItemType(TLegendItemType Value) { SetPVByte(3, quint8(Value)); }

    // Each appends a copy to LegendSymbols and returns it (none for no source).
    TQClass_Line* AddLineFromSignOutLine(const TQClass_SignOutLine* SignOutLine);
    TQClass_SignOutLine* AddSignOutLineFromSignOutLine(const TQClass_SignOutLine* SignOutLine);
    // The outline's line alone when the fill sign is empty, else the whole sign outline.
    TQ_Quarvo* AddCurveLegendSymbol(const TQClass_SignOutLine* SignOutLine);
    TQClass_DataSeqSymbol* AddSymbolLegendSymbol(const TQClass_DataSeqSymbol* Symbol);
    TQClass_Line* AddLineLegendSymbol(const TQClass_Line* Line);
    // A new data-sequence symbol of the given size holding a copy of the graphic symbol.
    TQClass_DataSeqSymbol* AddLegendSymbol(const TQ_Quarvo* GraphicSymbol, qint16 Width, qint16 Height);
    // The first symbol is a symbol text.
    bool HasTextSymbol() const;

    // Run-time, set by the legend element; never stored nor copied.
    int TextSizeX = 0;
    int TextSizeY = 0;
    int SymbolTextSizeX = 0;
    int SymbolTextSizeY = 0;
    int DrawOrder = 0;
    TRect SymbolRect;
    TRect TextRect;
};

class TQClass_GraphicLegend;

// The entries of a legend (class 475).
class TQClass_LegendItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LegendItems, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_LegendItem* Item(int AIndex) const;

    bool HasSymbol(const TQ_Quarvo* SearchSymbol) const;
    bool HasTextSymbol() const;
    // Removes identical entries, sorts by text (case-sensitive, stable) and merges the texts of entries with
    // identical symbols into the first of them (lines not yet there are appended with CR LF).
    void Compact();
    // Lays the entries out row by row on a grid of cells. SizeX comes in as the available width and goes out as
    // the legend's width; SizeY gets its height; MaxSizeX and MaxSizeY are the largest text width and height. At
    // least one column, also when the cell width is 0.
    void CalculatePositions(const TQClass_GraphicLegend& Legend, int& SizeX, int& SizeY, int MaxSizeX, int MaxSizeY);

    // ---- adders: each appends one entry (AddConsistencyLegendSymbol up to two) ----
    // An entry with a sign outline whose fill sign is built from the legend sign and the sign table; returns the
    // sign outline.
    TQClass_SignOutLine* AddSignOutLineItem(const QString& AText, TLegendItemType AItemType, const QString& SignTab,
                                            const TLegendSign& LegendSign);
    // An entry of type legit_LayerComponent with a data-sequence symbol of the given size: symbol SymbolIndex of
    // SymbTab, filled and outlined by a copy of SignOutLine.
    TQClass_LegendItem* AddComponentLegendSymbol(const QString& SymbTab, const QString& AText, int SymbolIndex,
                                                 qint16 Width, qint16 Height, const TQClass_SignOutLine* SignOutLine);
    // One entry of type legit_Consistency per reference whose DrawType is neither 0 nor 42, each with the
    // reference's legend text and a data-sequence symbol of size -1 x -1 prepared from the reference, SignTab and
    // Line; returns the number of entries added.
    int AddConsistencyLegendSymbol(const TConsistencyRefs& ConsistencyRefs, const QString& SignTab,
                                   const TQClass_Line* Line);
    // An entry of type legit_MeasurementPoint with the record's legend text and a symbol 35 wide: "$Sampletypes" 0
    // with the record's fill sign in SignTab.
    TQClass_LegendItem* AddFilterLegendSymbol(const TSVO_WellPic& WellPic, const QString& SignTab);
    // An entry of type legit_Samples with the record's legend text and a symbol 30 wide prepared from the record,
    // both tables and Line.
    TQClass_LegendItem* AddSampleLegendSymbol(const TSVO_SamplePic& SamplePic, const QString& SignTab,
                                              const QString& SymbTab, const TQClass_Line* Line);
    // Nothing for the types 8 and 9; else an entry of type legit_Groundwater with the text of the type (looked up
    // in the resource language of the description standard) and a data-sequence symbol of size -1 x -1 prepared
    // from the record, the standard, Line and the colour switch.
    TQClass_LegendItem* AddGroundwaterLegendSymbol(const TSVO_GWaterPic& GWaterPic, quint16 DescriptionStandard,
                                                   const TQClass_Line* Line, bool ColorFromDictionary);
    // The entry text of a groundwater kind in the current language: the text table of the groundwater kinds, "-"
    // for 5, empty for unknown kinds.
    static QString GroundwaterLegendText(quint8 GWType);

private:
    // A new entry (into AItem when given) whose only symbol is a data-sequence symbol of the size (-1: the symbol
    // rectangle's); its graphic symbol, none while that class is not registered.
    TQClass_GraphicSymbol* AddDataSeqSymbolItem(const QString& AText, TLegendItemType AItemType, qint16 XWide,
                                                qint16 YWide, TQClass_LegendItem** AItem);

public:
    // Run-time: the largest symbol-text width and height (set by the legend element).
    int TextSymbolX = 0;
    int TextSymbolY = 0;
};

// The layout of one entry (class 470): 1 TextAlign (0 text left of the symbol, 1 right, 2 above, 3 below),
// 2 SymbolWidth, 3 SymbolHeight, 4 Font, 5 TextFrame. Text 3866, image 187, change message 202.
class TQClass_LegendItemStructure : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LegendItemStructure, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 187; }
    quint16 GetClassChangeMsg() const override { return 202; }
    quint8 TextAlign() const { return GetPVByte(1); }
    void SetTextAlign(quint8 Value) { SetPVByte(1, Value); }
    int SymbolWidth() const { return GetPVInt32(2); }
    void SetSymbolWidth(int Value) { SetPVInt32(2, Value); }
    int SymbolHeight() const { return GetPVInt32(3); }
    void SetSymbolHeight(int Value) { SetPVInt32(3, Value); }
    TQClass_Font* Font() const;
    TQClass_TextFrame* TextFrame() const;
};

// The options of a legend (class 471): 1 SourceElementName, 2 ElementSpaceX, 3 ElementSpaceY, 4 Align (0 left,
// 1 centre, 2 right), 5 BorderSpaceX, 6 BorderSpaceY, 7 UseFixedWidth, 8 FixedWidth. Text 2253, image 70, change
// message 202.
class TQClass_LegendOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LegendOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 202; }
    QString SourceElementName() const { return GetPVString(1); }
    void SetSourceElementName(const QString& Value) { SetPVString(1, Value); }
    // The source name, with the enclosing object frame shown as text 1032; writing text 1032 (any case) stores the
    // object-frame name.
    QString DisplaySourceElementName() const;
    void SetDisplaySourceElementName(const QString& Value);
    int ElementSpaceX() const { return GetPVInt32(2); }
    void SetElementSpaceX(int Value) { SetPVInt32(2, Value); }
    int ElementSpaceY() const { return GetPVInt32(3); }
    void SetElementSpaceY(int Value) { SetPVInt32(3, Value); }
    quint8 Align() const { return GetPVByte(4); }
    void SetAlign(quint8 Value) { SetPVByte(4, Value); }
    int BorderSpaceX() const { return GetPVInt32(5); }
    void SetBorderSpaceX(int Value) { SetPVInt32(5, Value); }
    int BorderSpaceY() const { return GetPVInt32(6); }
    void SetBorderSpaceY(int Value) { SetPVInt32(6, Value); }
    bool UseFixedWidth() const { return GetPVBoolean(7); }
    void SetUseFixedWidth(bool Value) { SetPVBoolean(7, Value); }
    quint16 FixedWidth() const { return GetPVWord16(8); }
    void SetFixedWidth(quint16 Value) { SetPVWord16(8, Value); }
};

// The settings of one legend (class 472): 1 LegendOptions, 2 LegendItemStructure, 3 SignOutline (the frame),
// 4 LegendStartOffsetX, 5 LegendEndOffsetX. Text 2494, image 33, change message 203.
class TQClass_GraphicLegend : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicLegend, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_LegendOptions* LegendOptions() const;
    TQClass_LegendItemStructure* LegendItemStructure() const;
    TQClass_SignOutLine* SignOutline() const;
    qint16 LegendStartOffsetX() const { return GetPVInt16(4); }
    qint16 LegendEndOffsetX() const { return GetPVInt16(5); }
};

} // namespace quarvo
