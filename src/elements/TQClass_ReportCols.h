// The columns of a report and the report's frame and lines: the column collection, one column (its cell text with
// macros, parameters, font, conditional cell designs, condition links and legend text), the column parameters with
// their translated header texts, the content-options node, the legend text and the report layout. The report
// definition (class 249) and the drawing of the table read these settings; a column's condition links (class 573)
// give its cells their portal links.
//
// Lengths are page units (tenths of a millimetre). The tree, display-name and sum operations tolerate empty
// collections; the validation of LineFromOtherColumn never leaves the tested value in the column.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/TQClass_FieldDef.h"

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Font;
class TQClass_GraphicSign;
class TQClass_Line;
class TQClass_LocalizeStrings;
class TQClass_PictureBarCodeOptions;
class TQClass_QLConditionLinks;
class TQClass_QuarvoObject;
class TQClass_QReportCell;
class TQClass_QReportCellDesigns;
class TQClass_Record;
class TQClass_TableStructure;
class TQClass_TextParams;
class TStringList;

enum class TReportColumnType : quint8 { rpcolt_Text, rpcolt_Picture };

// What the header-text node asks its parent: whether the rich-text title is shown.
class IQuarvoReportColParams {
public:
    QUARVO_INTERFACE(IQuarvoReportColParams, "{3F0C8B52-7D1E-4A96-B2C4-9E51A6D07F83}")
    virtual bool GetUseRTFColumnTitle() const = 0;

protected:
    ~IQuarvoReportColParams() = default;
};

// Class 1154, the translations of the two titles: child 1 Title_LocalizeStrings, child 2 TitleRTF_LocalizeStrings.
class TQClass_ReportColHeaderText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportColHeaderText, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1154;
    void InitProperties() override;
    // Text 3593 "Column heading".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 188; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The rich-text translations when the parent shows the rich-text title, else the plain ones.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_LocalizeStrings* Title_LocalizeStrings() const;
    TQClass_LocalizeStrings* TitleRTF_LocalizeStrings() const;
};

// Class 1441, the tree node of a text column's content options; no properties.
class TQClass_ReportColContentOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportColContentOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1441;
    // Text 1367 "Options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 431; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
};

// Class 242, the parameters of one column (properties 1 to 24 in the class's .cpp, in stored order).
class TQClass_ReportColParams : public TQ_Quarvo, public IQuarvoReportColParams {
    QUARVO_CLASS(TQClass_ReportColParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 242;
    ~TQClass_ReportColParams() override;
    void InitProperties() override;
    // The content-options node; no title translation, width 0, not empty.
    void InitRuntime() override;
    // Seeds the empty translation lists with the plain titles for the interface language.
    void AfterInitProperties() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Text 1579 "Column properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // A text column: the content options; a bar-code picture column: its bar-code options.
    void TreeViewUI_CreateChildNodes() override;
    QString GetRTFText() const override { return ColumnTitleRTF(); }
    void SetRTFText(const QString& Value) override;
    bool GetUseRTFColumnTitle() const override { return UseRTFColumnTitle(); }

    quint16 ColumnWidth() const { return GetPVWord16(1); }
    void SetColumnWidth(quint16 Value) { SetPVWord16(1, Value); }
    quint8 HorAlign() const { return GetPVByte(2); }
    void SetHorAlign(quint8 Value) { SetPVByte(2, Value); }
    quint8 VerAlign() const { return GetPVByte(3); }
    void SetVerAlign(quint8 Value) { SetPVByte(3, Value); }
    bool RemoveDuplicateEntrys() const { return GetPVBoolean(4); }
    void SetRemoveDuplicateEntrys(bool Value) { SetPVBoolean(4, Value); }
    QString ColumnName() const { return GetPVString(5); }
    void SetColumnName(const QString& Value) { SetPVString(5, Value); }
    // Translated (the plain value without translations).
    QString ColumnTitle() const;
    void SetColumnTitle(const QString& Value);
    quint8 CellTextFormat() const { return GetPVByte(7); }
    void SetCellTextFormat(quint8 Value) { SetPVByte(7, Value); }
    bool Visible() const { return GetPVBoolean(8); }
    void SetVisible(bool Value) { SetPVBoolean(8, Value); }
    bool RemoveDuplicateHorLines() const { return GetPVBoolean(9); }
    void SetRemoveDuplicateHorLines(bool Value) { SetPVBoolean(9, Value); }
    bool UseInFooter() const { return GetPVBoolean(10); }
    void SetUseInFooter(bool Value) { SetPVBoolean(10, Value); }
    bool UseRTFColumnTitle() const { return GetPVBoolean(11); }
    void SetUseRTFColumnTitle(bool Value) { SetPVBoolean(11, Value); }
    QString ColumnTitleRTF() const;
    void SetColumnTitleRTF(const QString& Value);
    bool RemoveEmptyColumn() const { return GetPVBoolean(13); }
    void SetRemoveEmptyColumn(bool Value) { SetPVBoolean(13, Value); }
    QString RemoveEmptyColumnString() const { return GetPVString(14); }
    void SetRemoveEmptyColumnString(const QString& Value) { SetPVString(14, Value); }
    bool AutoRowHeight() const { return GetPVBoolean(15); }
    void SetAutoRowHeight(bool Value) { SetPVBoolean(15, Value); }
    quint16 MinRowHeight() const { return GetPVWord16(16); }
    void SetMinRowHeight(quint16 Value) { SetPVWord16(16, Value); }
    TReportColumnType ReportColumnType() const { return TReportColumnType(GetPVByte(17)); }
    void SetReportColumnType(TReportColumnType Value) { SetPVByte(17, quint8(Value)); }
    TGraphPictureType PictureType() const { return TGraphPictureType(GetPVByte(18)); }
    void SetPictureType(TGraphPictureType Value) { SetPVByte(18, quint8(Value)); }
    QString DocumentName() const { return GetPVString(19); }
    void SetDocumentName(const QString& Value) { SetPVString(19, Value); }
    TQClass_PictureBarCodeOptions* PictureBarCodeOptions() const;
    bool UseLineFromOtherColumn() const { return GetPVBoolean(21); }
    void SetUseLineFromOtherColumn(bool Value) { SetPVBoolean(21, Value); }
    quint16 LineFromOtherColumn() const { return GetPVWord16(22); }
    void SetLineFromOtherColumn(quint16 Value) { SetPVWord16(22, Value); }
    bool RemoveBetweenLines() const { return GetPVBoolean(23); }
    void SetRemoveBetweenLines(bool Value) { SetPVBoolean(23, Value); }
    TQClass_ReportColHeaderText* ReportColHeaderText() const;
    TQClass_ReportColContentOptions* ReportColContentOptions() const { return FReportColContentOptions.get(); }

    // TranslatedTitle while TitleTranslated, else the rich-text title when UseRTFColumnTitle, else the title.
    QString GetFinalTitle() const;
    void ResetTitleTranslation();

    bool TitleTranslated = false;
    QString TranslatedTitle;
    bool IsEmptyColumn = false;
    int ColumnWidthDynamic = 0;

private:
    std::unique_ptr<TQClass_ReportColContentOptions> FReportColContentOptions;
};

// Class 1263, the legend text of a column: 1 ShowAlways, 2 LegendText (translated), 3 LegendText_LocalizeStrings.
class TQClass_ReportColLegendText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportColLegendText, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1263;
    void InitProperties() override;
    void AfterInitProperties() override;
    // Text 3597 "Legend label".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;

    bool ShowAlways() const { return GetPVBoolean(1); }
    void SetShowAlways(bool Value) { SetPVBoolean(1, Value); }
    QString LegendText() const;
    void SetLegendText(const QString& Value);
};

// Class 243, one column: 1 TextParams (the cell text with macros), 2 ColParams, 3 Font, 4 CellDesigns,
// 5 ConditionLinks (class 573), 6 ReportColLegendText.
class TQClass_ReportCol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportCol, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 243;
    ~TQClass_ReportCol() override;
    void InitProperties() override;
    // The Cyrillic check of the font against the cell text and both titles.
    void AfterInitProperties() override;
    // Sets the help topics of its font, parameters, bar-code options and cell designs.
    void InitHelp() override;
    // The sort position, ": ", then ColumnName, or the cell text cut to 40 characters with "...".
    QString GetUserClassName() const override;
    // Text 3596 "Column".
    QString GetClipboardName() const override;
    int GetImageIndex() const override { return 34; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;

    TQClass_TextParams* TextParams() const;
    TQClass_ReportColParams* ColParams() const;
    TQClass_Font* Font() const;
    TQClass_QReportCellDesigns* CellDesigns() const;
    TQClass_QLConditionLinks* ConditionLinks() const;
    TQClass_ReportColLegendText* ReportColLegendText() const;
    QString CellText() const;
    void SetCellText(const QString& Value);
    bool IsTextColumn() const;

    // An enclosing graphic document has the portal enabled.
    bool PortalEnabled() const;
    // The first cell design whose condition holds styles the cell (errors count as false, confidence designs are
    // skipped). Then the cell's link state is reset and, with the portal enabled, the first condition link that
    // holds for the cell text and record fills the cell's link parameters for the object (a site object) and
    // record: the cell has a true link in the condition link's colour, or, when the link builds nothing, no link
    // parameters at all.
    void CalculateCellDesignAndURL(TQClass_QReportCell& ACell, TQ_Quarvo* AObject, TQClass_Record* ARecord,
                                   TQClass_TableStructure* ATableStructure, bool AKeepNumericNull) const;
    // The first confidence design styles the cell, whatever its condition.
    void CalculateCellConfidence(TQClass_QReportCell& ACell) const;

    // The field definition attached while columns are defined from the data source; owned.
    TQClass_FieldDef* AutoColField() const { return FAutoColField.get(); }
    void SetAutoColField(std::unique_ptr<TQClass_FieldDef> Value);
    // The footer values of the column while the footers are calculated.
    TQD_ValueArray* FooterValues() const { return FFooterValues.get(); }
    TSummaryStatisticResults* FooterResults() const { return FFooterResults.get(); }

private:
    friend class TQClass_ReportCols;
    void CalculateCellLink(TQClass_QReportCell& ACell, TQClass_QuarvoObject* AObject, TQClass_Record* ARecord,
                           TQClass_TableStructure* ATableStructure) const;
    std::unique_ptr<TQClass_FieldDef> FAutoColField;
    std::unique_ptr<TQD_ValueArray> FFooterValues;
    std::unique_ptr<TSummaryStatisticResults> FFooterResults;
};

// Class 244, the columns of a report; a column's position is its index.
class TQClass_ReportCols : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportCols, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 244;
    void InitProperties() override;
    // CheckAfterInit.
    void AfterInitProperties() override;
    // Text 3224 "Column properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Item class TQClass_ReportCol, all buttons, properties message 203, hint 3225, at least one item.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_ReportCol* Column(int Index) const;
    int ColumnCount() const { return Count(); }
    // An empty collection gains the column "$DEPTH$" (width 200, title "Column 1"); the sort positions follow the
    // order.
    void CheckAfterInit();
    // The sum of the widths of the first AColumnCount columns (0 or more than there are: all), without empty ones.
    int GetSumColWidth(int AColumnCount) const;
    int GetSumColWidthDynamic(int AColumnCount) const;
    void GetColTextMacros(TStringList& AList) const;
    void GetUsedDatTypes(TStringList& AList) const;
    // The field names of the cell texts, of the record conditions of the cell designs and, with the portal enabled,
    // of the condition links (upper case, ":" as ".").
    void AddQueryFieldNames(TStringList& AList) const;
    bool RemoveDuplicateEntrysOnAllCols() const;
    void DisableDuplicateEntrysOnAllCols();
    void PrepareFootersCalculation();
    void ReleaseFootersCalculation();
    void LoadSgnSymTabs(const QString& AChangeDefaultTable);
    void ResetTitleTranslation();

    // Whether the column may take its lines from the column at ANewValue: refused with image 420 and text 10488 for
    // its own index, 1339 outside the collection and 10489 for a circular reference. The column keeps its value.
    bool CanUseLineFromOtherColumn(TQClass_ReportCol& AColumn, int ANewValue, int& AImageIndex,
                                   QString& AHintMessage) const;
    bool CanUseLineFromOtherColumn(TQClass_ReportCol& AColumn, int ANewValue) const;
    // A column takes its lines from another one and no chain of references is circular.
    bool DoReportLineFromOtherColumn() const;
    // The chain of references from the column runs into itself.
    bool HasLineReferenceCycle(int AColumnIndex) const;
};

// Class 246, the frame and lines of a report: 1 to 4 the cell margins (20 each), 5 Boundaries, 6 HorLines,
// 7 VerLines (pens, sort 1 to 3), 8 SinglePageContinue, 9 BackGround (fill sign).
class TQClass_ReportLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLayout, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 246;
    void InitProperties() override;
    // Text 3167 "Presentation options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 27; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // Background and boundaries, and for every report but a main grain report the row and column lines; none
    // without an owning report.
    void TreeViewUI_CreateChildNodes() override;

    quint16 TopMargin() const { return GetPVWord16(1); }
    quint16 BottomMargin() const { return GetPVWord16(2); }
    quint16 LeftMargin() const { return GetPVWord16(3); }
    quint16 RightMargin() const { return GetPVWord16(4); }
    void SetMargins(quint16 ALeft, quint16 ATop, quint16 ARight, quint16 ABottom);
    // Left, top, right and bottom as the cell margin rectangle.
    TRect CellMarginRect() const;
    TQClass_Line* Boundaries() const;
    TQClass_Line* HorLines() const;
    TQClass_Line* VerLines() const;
    bool SinglePageContinue() const { return GetPVBoolean(8); }
    void SetSinglePageContinue(bool Value) { SetPVBoolean(8, Value); }
    TQClass_GraphicSign* BackGround() const;
    // With a table name the background sign takes it as its sign table; then that table is loaded.
    void LoadSgnSymTabs(const QString& AChangeDefaultTable);
};

} // namespace quarvo
