// The groundwater column (class 279, kind QLOT_DrawGWater): the groundwater levels of one site object of an object
// frame marked along depth beside its log. For each level a groundwater sign of the drawing standard, a tick from
// the sign down or up to the level's exact depth, the depth text and the level's description; levels that belong
// together (a level when drilling and the level it rose or fell to) get arrows and a connecting line. Entries that
// would overlap are pushed down by at least one text line; the column follows the pages of the frame's master.
//
// Its settings are TQClass_GWater (278) with the data source (277), the texts (276) and the graphic options (275).
//
// Nothing here raises while calculating or drawing: without an object, pictures, master or scale the column draws
// only its error frame (when the drawing options ask for one), and GetProblemInfo says why. A level off the page,
// or one pushed below the element's bottom, is skipped.
#pragma once

#include "document/TQ_GraphicElementar.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"

#include <memory>

namespace quarvo {

class TQClass_Font;
class TQClass_Line;

// Class 277. 1 DataSource (string, empty: the object's automatic source), 2 MFrameObjIndex (word16, 1; the object
// of the frame, counted from 1). Node text 3141 "Data source", change 203.
class TQClass_GWaterSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GWaterSource, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    QString DataSource() const { return GetPVString(1); }
    void SetDataSource(const QString& Value) { SetPVString(1, Value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(2); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(2, Value); }
};

// Class 276. 1 DrawDepth (true), 2 AbsoluteDepth, 3 Decimals (byte, 2), 4 DrawData (true), 5 DrawDataExt,
// 6 Schriftart (font), 7 UseObjectAngle, 8 DepthAndAbsolute; Booleans as bytes. Node text 1118 "Text", change 202.
class TQClass_GWaterTextOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GWaterTextOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    // A font on the clipboard can be pasted (item name text 1022 "Font").
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Only tclpo_PasteClass: a font goes to Schriftart (its simple font settings reset), any other object is
    // assigned to the options themselves.
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;

    bool DrawDepth() const { return GetPVBoolean(1); }
    void SetDrawDepth(bool Value) { SetPVBoolean(1, Value); }
    bool AbsoluteDepth() const { return GetPVBoolean(2); }
    void SetAbsoluteDepth(bool Value) { SetPVBoolean(2, Value); }
    quint8 Decimals() const { return GetPVByte(3); }
    void SetDecimals(quint8 Value) { SetPVByte(3, Value); }
    bool DrawData() const { return GetPVBoolean(4); }
    void SetDrawData(bool Value) { SetPVBoolean(4, Value); }
    bool DrawDataExt() const { return GetPVBoolean(5); }
    void SetDrawDataExt(bool Value) { SetPVBoolean(5, Value); }
    TQClass_Font* Schriftart() const;
    bool UseObjectAngle() const { return GetPVBoolean(7); }
    void SetUseObjectAngle(bool Value) { SetPVBoolean(7, Value); }
    bool DepthAndAbsolute() const { return GetPVBoolean(8); }
    void SetDepthAndAbsolute(bool Value) { SetPVBoolean(8, Value); }
    // Any text at all: DrawDepth, DrawData or DrawDataExt.
    bool DrawAText() const { return DrawDepth() || DrawData() || DrawDataExt(); }
};

// Class 275. 1 DrawTicks (true), 2 AutoXWide (true), 3 Symbols (line, sort 1, node text 3241), 4 Ticks (line, sort
// 2, node text 1167), 5 DrawSymbol (true), 6 DrawToLeft (true), 7 SymbolColorFromDictionary, 8
// TickColorFromDictionary, 9 TextColorFromDictionary, 10 Language (byte, 0: automatic), 11 ShowInLegend (true).
// Node text 3240 "Graphic properties", change 203.
class TQClass_GWaterGraphicOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GWaterGraphicOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    bool DrawTicks() const { return GetPVBoolean(1); }
    void SetDrawTicks(bool Value) { SetPVBoolean(1, Value); }
    bool AutoXWide() const { return GetPVBoolean(2); }
    void SetAutoXWide(bool Value) { SetPVBoolean(2, Value); }
    TQClass_Line* Symbols() const;
    TQClass_Line* Ticks() const;
    bool DrawSymbol() const { return GetPVBoolean(5); }
    void SetDrawSymbol(bool Value) { SetPVBoolean(5, Value); }
    bool DrawToLeft() const { return GetPVBoolean(6); }
    void SetDrawToLeft(bool Value) { SetPVBoolean(6, Value); }
    bool SymbolColorFromDictionary() const { return GetPVBoolean(7); }
    void SetSymbolColorFromDictionary(bool Value) { SetPVBoolean(7, Value); }
    bool TickColorFromDictionary() const { return GetPVBoolean(8); }
    void SetTickColorFromDictionary(bool Value) { SetPVBoolean(8, Value); }
    bool TextColorFromDictionary() const { return GetPVBoolean(9); }
    void SetTextColorFromDictionary(bool Value) { SetPVBoolean(9, Value); }
    quint8 Language() const { return GetPVByte(10); }
    void SetLanguage(quint8 Value) { SetPVByte(10, Value); }
    bool ShowInLegend() const { return GetPVBoolean(11); }
    void SetShowInLegend(bool Value) { SetPVBoolean(11, Value); }
};

// Class 278. 1 GWaterDataSource (sort 1), 2 TextOptions (sort 2), 3 GraphicOptions (sort 3). Node text 2494
// "Properties", change 203.
class TQClass_GWater : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GWater, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_GWaterSource* GWaterDataSource() const;
    TQClass_GWaterTextOptions* TextOptions() const;
    TQClass_GWaterGraphicOptions* GraphicOptions() const;
};

// Class 279: 1 Basic (position object, sort 1), 2 GWaterParams (the TQClass_GWater settings, sort 2).
class TQClass_DrawGWater : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawGWater, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 279;

    ~TQClass_DrawGWater() override;

    // ---- life cycle and identity ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    // The element name, else text 1231 "Groundwater".
    QString GetUserClassName() const override;
    // Offers nothing.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // Text 1239 when the element has an object but neither a calculation nor pictures.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    // Text 1231 "Groundwater".
    QString GetObjName() const override;
    TQ_Quarvo* GraphicProperties() const override;

    TQClass_GWater* GWaterParams() const;

    // ---- data access ----
    // Object MFrameObjIndex - 1 of the frame whatever index is asked; MFrameObjIndex 0 is no object.
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override;
    // Adds MFrameObjIndex inside a multi-object frame unless the list holds it.
    void MFrameGetUsedObjects(TStringList& IDList) override;
    // "m", or the unit symbol of the first picture's depth field in the document's unit system when it has one.
    QString INFO_GetDepthUnitSymbol() const override;
    bool UseAbsoluteTiefenText() const override;
    bool UseDepthAndAbsoluteText() const override;
    bool UseAngleTiefenText() const override;

    // ---- pictures ----
    void ClearElementPictures() override { GWPics.reset(); }
    // The object's groundwater pictures, the drawing standard and the depth corrections of the frame.
    void CreateElementPictures() override;
    bool HasPict() const override { return GWPics != nullptr; }

    // ---- calculation ----
    // Needs pictures and a calculated master; measures the texts (ATextHigh) and widens the element with AutoXWide.
    // CalcError 10 without a master, 1 with a master that is not calculated.
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    // Takes off the style flags 4 (vertical move) and 16 (vertical scaling).
    void CheckStyle() override;
    // The user width (200 for -1), at least 50; no vertical extent. True with pictures.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    // The half width of the sign (30 for the standard 2, else 15) and the sign height (20 for 2, else 30).
    static int SignHalfWidth(int ADrawTRC) { return ADrawTRC == 2 ? 30 : 15; }
    static int SignHeight(int ADrawTRC) { return ADrawTRC == 2 ? 20 : 30; }
    // The longest text of the pictures in characters (at most MaxTextChars): depth text and first description line.
    int LongestTextChars() const;
    static constexpr int MaxTextChars = 255;

    // ---- drawing (TQClass_DrawGWaterDrawing.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The base outline for a corner move; else three lines and a downward triangle.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;
    // The legend symbol of every picture when the set holds the groundwater type (bit 5).
    void LEGEND_AddItems(int ItemTypes, TQClass_LegendItems* DestinationItems) override;

    // ---- run-time state ----
    std::unique_ptr<TSVO_GWaterPics> GWPics;
    qint32 DrawTRC = 0;
    qint32 ATextHigh = 0;
    double NNHoehe = 0;

private:
    class TDrawPass;
};

} // namespace quarvo
