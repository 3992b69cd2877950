// The cells of a drawn report and the rules that style them: the conditional cell designs of a column (the first
// whose condition holds gives the cell its font and background), the design a cell carries, the cell of the report
// grid, and the legend text with macros of a chart or data-sequence series.
//
// Conditions never abort a report: an evaluation error counts as a condition that does not hold. No operation raises
// for missing data.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Font;
class TQClass_SignOutLine;
class TStringList;

enum class Tcdtype : quint8 { tcd_recordcondition, tcd_resultcondition, tcd_ConfidenceCondition };
enum class TQReportCellType : quint8 {
    rpct_Simple, rpct_SimpleLeft, rpct_SimpleBottom, rpct_Line, rpct_EmptyLine, rpct_Null, rpct_SimpleBottomWide,
    rpct_NewPage, rpct_Picture
};

// The field type of a cell text format byte: 2 number, 4 date, 8 time stamp, any other text.
TQuarvoFieldType CellFormatFieldType(quint8 AFormat);
// The cell text brought to the form of the field type: in a number every "," becomes "."; a date (the locale's
// date separator read as ".") is written as dd.mm.yyyy, unchanged when it cannot be read; a time stamp has its text
// up to the first blank treated as a date; a text stays as it is.
QString NormalizeValueByFieldType(const QString& AText, TQuarvoFieldType AFieldType);

// Class 371, one conditional design: 1 CellDesignName, 2 CellConditionType, 3 Condition, 4 CellTextFormat (2),
// 5 Font (sort 1), 6 BackGround (sort 2; a new design has no outline pen).
class TQClass_QReportCellDesign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportCellDesign, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 371;
    void InitProperties() override;
    // The sort position, ".) ", then CellDesignName, or the condition cut to 15 characters with "...".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 142; }
    quint16 GetClassChangeMsg() const override { return 203; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // The help topics of the font, the background sign, its definition and colours, and the outline.
    void InitHelp() override;
    // The font, the background's sign and the background's outline.
    void TreeViewUI_CreateChildNodes() override;

    QString CellDesignName() const { return GetPVString(1); }
    void SetCellDesignName(const QString& Value) { SetPVString(1, Value); }
    Tcdtype CellConditionType() const { return Tcdtype(GetPVByte(2)); }
    void SetCellConditionType(Tcdtype Value) { SetPVByte(2, quint8(Value)); }
    QString Condition() const { return GetPVString(3); }
    void SetCondition(const QString& Value) { SetPVString(3, Value); }
    quint8 CellTextFormat() const { return GetPVByte(4); }
    void SetCellTextFormat(quint8 Value) { SetPVByte(4, Value); }
    TQuarvoFieldType CellFieldType() const { return CellFormatFieldType(CellTextFormat()); }
    TQClass_Font* Font() const;
    TQClass_SignOutLine* BackGround() const;

    // The macro tree of a result condition: "CALCPARS" (text 3308 "Calculated parameters") with the one entry
    // "%CELLTEXT" (text 3439 "Cell contents"), as name=caption lines with the children indented by a tab.
    void BuildCellTextParameters(TStringList& ATree) const;
};

// Class 396, the ordered designs of a column: the first one that holds wins.
class TQClass_QReportCellDesigns : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportCellDesigns, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 396;
    void InitProperties() override;
    // Text 3442 "Presentation conditions".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 143; }
    quint16 GetClassChangeMsg() const override { return 203; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // Item class TQClass_QReportCellDesign, all buttons, properties message 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_QReportCellDesign* Design(int Index) const;
    // The field names of the record conditions (upper case, ":" as ".").
    void AddQueryFieldNames(TStringList& AList) const;
    // With a table name every design's background sign takes it as its sign table; then each table is loaded.
    void LoadSgnSymTabs(const QString& AChangeDefaultTable);
};

// Class 402, the design a cell carries: 1 CellWide (0: the column width), 2 Font, 3 BackGround.
class TQClass_GraphicCellDesign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicCellDesign, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 402;
    void InitProperties() override;

    quint16 CellWide() const { return GetPVWord16(1); }
    void SetCellWide(quint16 Value) { SetPVWord16(1, Value); }
    TQClass_Font* Font() const;
    TQClass_SignOutLine* BackGround() const;
    // The font and the background of the design; CellWide stays.
    void AssignFromConditionCellDesign(const TQClass_QReportCellDesign& ADesign);
};

// Class 352, one cell of the report grid: 1 CellType, 2 CellText, 3 CellDesign (only on demand), 4 QLLinkParams
// (portal link parameters, class 583, only on demand), 5 CellDocumentName.
class TQClass_QReportCell : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportCell, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 352;
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;

    TQReportCellType CellType() const { return TQReportCellType(GetPVByte(1)); }
    void SetCellType(TQReportCellType Value) { SetPVByte(1, quint8(Value)); }
    QString CellText() const { return GetPVString(2); }
    void SetCellText(const QString& Value) { SetPVString(2, Value); }
    QString CellDocumentName() const { return GetPVString(5); }
    void SetCellDocumentName(const QString& Value) { SetPVString(5, Value); }

    TQClass_GraphicCellDesign* CellDesign() const;
    TQClass_GraphicCellDesign* CellDesignNeeded();
    // None when the link-parameter class is not registered.
    TQ_Quarvo* QLLinkParams() const;
    TQ_Quarvo* QLLinkParamsNeeded();
    void RemoveQLLinkParams();

    // LaborCellFlag 3 or 6.
    bool IsDynCaption() const { return LaborCellFlag == 3 || LaborCellFlag == 6; }
    bool IsRepeatDynCaption() const { return IsDynCaption() && RepeatDynCaption; }
    // AProjectID the first 6 characters of the text, AObjectID the text; "DATABASE" (without regard to case) gives
    // the project "DBDEF".
    void GetDocumentLink(QString& AProjectID, QString& AObjectID) const;

    bool HasTrueLink = false;
    TColor TrueLinkColor = 0;
    quint8 LaborCellFlag = 0;
    bool RepeatDynCaption = false;
};

// Class 487, one legend text with macros of a chart, time-line or data-sequence series: 1 Macro (translated),
// 2 Translation, 3 Macro_LocalizeStrings (sort 1).
class TQClass_LegendMacro : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LegendMacro, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 487;
    void InitProperties() override;
    // Seeds an empty translation list with the plain text for the interface language.
    void AfterInitProperties() override;
    // The sort position, ": ", then the macro cut to 15 characters with "...".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 50; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // 2780 under a chart series (313), else 2782 under a time-line series (379), else 4273 under a data-sequence
    // series (131).
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;

    // The interface language's translation (with the fallback) when there are translations, else the plain text.
    QString Macro() const;
    void SetMacro(const QString& Value);
    quint8 Translation() const { return GetPVByte(2); }
    void SetTranslation(quint8 Value) { SetPVByte(2, Value); }

    // The text computed from the macro by the last calculation of the owning series (not stored).
    QString LegendText;
};

} // namespace quarvo

namespace quarvo {

class TQClass_LocalizeStrings;

// A plain text property paired with its translations: the translation of the interface language (with the
// fallback English, German, Dutch, first) when the list holds one, else the plain value.
QString TranslatedPropertyText(const TQ_Quarvo& AOwner, int APlainIdent, const TQClass_LocalizeStrings* AStrings);
// Stores the plain value and the interface language's translation.
void SetTranslatedPropertyText(TQ_Quarvo& AOwner, int APlainIdent, TQClass_LocalizeStrings* AStrings,
                               const QString& AValue);
// A list without texts gains the plain value, when there is one, for the interface language.
void SeedTranslatedPropertyText(const TQ_Quarvo& AOwner, int APlainIdent, TQClass_LocalizeStrings* AStrings);

} // namespace quarvo
