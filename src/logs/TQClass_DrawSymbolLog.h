// The symbol log (class 199, kind QLOT_DrawSymbolLog): a narrow column beside a log that draws, along the depth of
// one site object, the special symbols of its layer description (the codes of one code kind that the dictionaries
// give a line kind or a point symbol), two entries side by side. It follows the pages of the frame's master.
//
// Its settings are TQClass_SymbolLog (198) with the data source (200) and the pen of the symbols.
//
// Nothing here raises: without an object, pictures, master, scale or tables the column draws nothing or its error
// frame (when the drawing options ask for one), and GetProblemInfo says why.
#pragma once

#include "document/TQ_GraphicElementar.h"

#include <memory>

namespace quarvo {

class TQClass_Line;
class TQOG_SymbolLogPictures;

// Class 200. 1 DataSource (string, empty: the object's layer table), 2 GroupCode (16-bit signed, 16: the code kind
// plus 15), 3 MFrameObjIndex (word16, 1), 4 UseComponentData (false), 5 ShowInLegend (true), 6 SymbolLogTRC (32-bit
// signed, 0: the standard of the layer table). Node text 3141 "Data source", change 203.
class TQClass_SymbolLogDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SymbolLogDataSource, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    QString DataSource() const { return GetPVString(1); }
    void SetDataSource(const QString& Value) { SetPVString(1, Value); }
    qint16 GroupCode() const { return GetPVInt16(2); }
    void SetGroupCode(qint16 Value) { SetPVInt16(2, Value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(3); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(3, Value); }
    bool UseComponentData() const { return GetPVBoolean(4); }
    void SetUseComponentData(bool Value) { SetPVBoolean(4, Value); }
    bool ShowInLegend() const { return GetPVBoolean(5); }
    void SetShowInLegend(bool Value) { SetPVBoolean(5, Value); }
    qint32 SymbolLogTRC() const { return GetPVInt32(6); }
    void SetSymbolLogTRC(qint32 Value) { SetPVInt32(6, Value); }
};

// Class 198. 1 SymbolLogDataSource (sort 1), 2 LineType (the pen of symbols and line kinds, sort 2). Node text 2494
// "Properties", change 203.
class TQClass_SymbolLog : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SymbolLog, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_SymbolLogDataSource* SymbolLogDataSource() const;
    TQClass_Line* LineType() const;
};

// Class 199: 1 Basic (position object, sort 1), 2 SymbolLogParams (the TQClass_SymbolLog settings, sort 2).
class TQClass_DrawSymbolLog : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawSymbolLog, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 199;
    // The width the column takes at least (and for a user width of -1).
    static constexpr int MinWidth = 20;
    // The legend item type of the symbols (bit 3 of the set: consistencies).
    static constexpr int LegendConsistencyBit = 1 << 3;
    // The block of the exported drawing.
    static constexpr const char* BlockName = "SYMBOLLOG";
    // The DrawType of a point symbol: drawn on the page where its picture ends only.
    static constexpr int PointSymbolDrawType = 42;

    ~TQClass_DrawSymbolLog() override;

    // ---- life cycle and identity ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    // The element name, else text 1507 "Special symbol".
    QString GetUserClassName() const override;
    // Offers nothing.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The data source.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // Text 1508 when the element has an object but neither a calculation nor pictures.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    // Text 1507 "Special symbol".
    QString GetObjName() const override;
    TQ_Quarvo* GraphicProperties() const override;

    TQClass_SymbolLog* SymbolLogParams() const;

    // ---- data access ----
    // Object MFrameObjIndex - 1 of the frame whatever index is asked; MFrameObjIndex 0 is no object.
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override;
    // Adds MFrameObjIndex inside a multi-object frame unless the list holds it.
    void MFrameGetUsedObjects(TStringList& IDList) override;

    // ---- pictures ----
    void ClearElementPictures() override;
    // The symbol pictures of the object's layer table from the graphics adapter, with the depth corrections of the
    // frame; FLanguageID from SymbolLogTRC or the table's description.
    void CreateElementPictures() override;
    bool HasPict() const override { return FSymbolLogPictures != nullptr; }

    // ---- calculation ----
    // Needs pictures and a calculated master: CalcError 1 with a master that is not calculated, 10 without.
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    // Takes off the style flags 4 (vertical move) and 16 (vertical scaling).
    void CheckStyle() override;
    // The user width (20 for -1), at least 20; no vertical extent. True with pictures.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    // The X of the first entry: XPos + XWide div 2 - XWide div 4; each entry is XWide div 2 wide and the second
    // lies one such spacing to the right.
    static int EntryX(int AXPos, int AXWide) { return AXPos + AXWide / 2 - AXWide / 4; }
    static int EntryWidth(int AXWide) { return AXWide / 2; }

    // ---- drawing ----
    // The sign and symbol tables of the standard FLanguageID ("QUARDEF" for a missing one).
    void SignSymbolTables(QString& SignTable, QString& SymbolTable) const;
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The base outline for a corner move; else the top and bottom lines and an ellipse across the middle third.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;
    // The consistency legend symbols of every picture when the set holds the consistency type (bit 3).
    void LEGEND_AddItems(int ItemTypes, TQClass_LegendItems* DestinationItems) override;

    // ---- run-time state ----
    std::unique_ptr<TQOG_SymbolLogPictures> FSymbolLogPictures;
    qint32 FLanguageID = 0;

    // Whether a picture is drawn on the page from APageStart to APageEnd, and its page Ys: it must reach onto the
    // page, and a point symbol (first entry's DrawType 42) is drawn only where its bottom lies on the page.
    bool PictureOnPage(double APageStart, double APageEnd, double AOutScale, double ATop, double ABottom,
                       int AFirstDrawType, int& TopY, int& BottomY);

protected:
    // The adapter's pictures for the object (false without adapter); a test hands its own.
    virtual bool CalculatePictures(TQClass_QuarvoObject& AObject, const QString& ADataSourceDesc,
                                   TQOG_SymbolLogPictures& APictures);
};

} // namespace quarvo
