// Where the rows of a report come from and which of them remain: the data source (a data token or a data-table
// name, the pre-selection, the table selection and the options that thin out the lines), the tree node of the line
// options, and the table selection, a selection expression with one optional parameter that the user changes
// quickly (also from the quick view). Chart series and sample drawings use the table selection the same way.
//
// The owning report definition (class 249) is reached by number: property 1 the report type (0 basic), child 2 the
// column collection, property 5 the calculated-report kind (2 statistics, 3 year statistics). Without an owning
// report every question about it answers false. No operation raises for missing data.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "tables/TQClass_Selectors.h"

#include <QString>
#include <memory>

namespace quarvo {

class TStringList;

enum class TSampleGDConnect : quint8 { sgdc_all, sgdc_top };

// The data tokens of a report's data source.
namespace ReportDataToken {
inline constexpr QLatin1String SampleReport("->SMPREP");
inline constexpr QLatin1String SampleDescriptionReport("->SMPREP:");
inline constexpr QLatin1String FilterReport("->FILREP");
inline constexpr QLatin1String LocationReport("->LOCREP");
inline constexpr QLatin1String MesPointReport("->INVREP");
inline constexpr QLatin1String ObjectQueryReport("->UTQREP");
inline constexpr QLatin1String QueryReport("-> ");
inline constexpr QLatin1String DataSequenceReport(">DS:");
inline constexpr QLatin1String DataSequenceSummary("%DSSUMTAB");
inline constexpr QLatin1String DynamicMeasurementReport(">DYM:");
}

// Class 338, a selection expression with an optional parameter: 1 ExpressionMacro, 2 SelectionName,
// 3 SelectorDefaultParam (a date as "YYYYMMDD"), 4 AllowQuickConfig. A run-time selector mirrors the four
// properties (its 1 SelectionName, 3 ExpressionMacro, 5 SelectorDefaultParam, 6 AllowQuickConfig); every writer
// here writes both.
class TQClass_TableSelection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableSelection, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 338;
    ~TQClass_TableSelection() override;
    void InitProperties() override;
    void InitRuntime() override;
    // Copies the four properties into the selector.
    void AfterInitProperties() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Text 7550 "Selection" under a sample-source options object (class 260), else text 3323 "Post-selection".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 120; }
    quint16 GetClassChangeMsg() const override { return 203; }

    QString ExpressionMacro() const { return GetPVString(1); }
    void SetExpressionMacro(const QString& Value);
    QString SelectionName() const { return GetPVString(2); }
    void SetSelectionName(const QString& Value);
    QString SelectorDefaultParam() const { return GetPVString(3); }
    void SetSelectorDefaultParam(const QString& Value);
    bool AllowQuickConfig() const { return GetPVBoolean(4); }
    void SetAllowQuickConfig(bool Value);
    TQClass_Selector* Selector() const { return FSelector.get(); }

    // From the upper-cased expression: 2 with "%NUMERICPARAM", else 1 with "%STRINGPARAM", else 3 with
    // "%DATEPARAM", else 0.
    int ParamType() const;
    bool HasParam() const { return ParamType() != 0; }
    // The expression with every placeholder of its type replaced, without regard to case, by the parameter: a text
    // or date between single quotes with every inner quote doubled (the text rule of the condition language, so a
    // quote in the parameter never ends the text), a number unchanged. Without a placeholder the expression itself.
    QString Expression() const;
    // The parameter as a date ("YYYYMMDD"; 0 when unreadable) or a number (0 when unreadable); writing stores it
    // through the selector and copies the selector's text into SelectorDefaultParam.
    TDateTime ParamAsDate() const;
    void SetParamAsDate(TDateTime Value);
    double ParamAsNumber() const;
    void SetParamAsNumber(double Value);
    // The parameter as the user sees it: a number with the locale's separator, a date in the locale's form.
    QString GetParamFrameText() const;
    // False unless AllowQuickConfig; then SelectionName with the selector is added to the list (when given).
    bool HasQVSelector(TStringList* AList) const;
    // With AllowQuickConfig and the name equal to SelectionName (without regard to case): a selection with a
    // parameter takes AParam as its parameter, one without as its expression; true. Else false, nothing changes.
    bool HasChangedQVSelector(const QString& AName, const QString& AParam);
    // The measurement data types ("WAS" of "$WAS:PH$") and the field names of the expression.
    void GetUsedDatTypes(TStringList& AList) const;
    void AddQueryFieldNames(TStringList& AList) const;

private:
    std::unique_ptr<TQClass_Selector> FSelector;
};

// Class 997, the tree node of the line options of a data source; no properties, not offered to the clipboard.
class TQClass_ReportLineOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLineOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 997;
    // Text 4602 "Line options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 206; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 245, the data source of a report (properties in the class's .cpp, in stored order).
class TQClass_ReportDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportDataSource, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 245;
    ~TQClass_ReportDataSource() override;
    void InitProperties() override;
    void InitRuntime() override;
    // Migrates reports stored before property 10: when every column of the owning report removes duplicate
    // entries, the columns' flags are cleared and RemoveDuplicateLines is set.
    void AfterInitProperties() override;
    // Text 3141 "Data source".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // None for a year-statistics report; else the line options (not in a comparison view), the pre-selection (a
    // measurement report) or its selectors (any other), then the table selection.
    void TreeViewUI_CreateChildNodes() override;

    // "->SMPREP" for a text that starts with "->SMPREP:", else the stored text.
    QString DataSource() const;
    QString FullDataSource() const { return GetPVString(1); }
    void SetDataSource(const QString& Value) { SetPVString(1, Value); }
    QString INVArtenField() const { return GetPVString(2); }
    void SetINVArtenField(const QString& Value) { SetPVString(2, Value); }
    QString INVArten() const { return GetPVString(3); }
    void SetINVArten(const QString& Value) { SetPVString(3, Value); }
    bool INVArtenExcl() const { return GetPVBoolean(4); }
    void SetINVArtenExcl(bool Value) { SetPVBoolean(4, Value); }
    bool RemoveEmptyLines() const { return GetPVBoolean(5); }
    void SetRemoveEmptyLines(bool Value) { SetPVBoolean(5, Value); }
    quint8 EmptyCheckCol() const { return GetPVByte(6); }
    void SetEmptyCheckCol(quint8 Value) { SetPVByte(6, Value); }
    TQClass_PreSelection* PreSelection() const;
    TQClass_TableSelection* TableSelection() const;
    bool UseDistinctInQuery() const { return GetPVBoolean(9); }
    void SetUseDistinctInQuery(bool Value) { SetPVBoolean(9, Value); }
    bool RemoveDuplicateLines() const { return GetPVBoolean(10); }
    void SetRemoveDuplicateLines(bool Value) { SetPVBoolean(10, Value); }
    bool RemoveEmptyMeasurementLines() const { return GetPVBoolean(11); }
    void SetRemoveEmptyMeasurementLines(bool Value) { SetPVBoolean(11, Value); }
    QString ObjectIDQuery() const { return GetPVString(12); }
    void SetObjectIDQuery(const QString& Value) { SetPVString(12, Value); }
    bool UseSequenceObjectIDs() const { return GetPVBoolean(13); }
    void SetUseSequenceObjectIDs(bool Value) { SetPVBoolean(13, Value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(14); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(14, Value); }
    TSampleGDConnect SampleGDConnect() const { return TSampleGDConnect(GetPVByte(15)); }
    void SetSampleGDConnect(TSampleGDConnect Value) { SetPVByte(15, quint8(Value)); }
    bool PageBreakOnNewObject() const { return GetPVBoolean(16); }
    void SetPageBreakOnNewObject(bool Value) { SetPVBoolean(16, Value); }
    bool InterpretSymbolValues() const { return GetPVBoolean(17); }
    void SetInterpretSymbolValues(bool Value) { SetPVBoolean(17, Value); }
    QString AdditionalSortField() const { return GetPVString(18); }
    void SetAdditionalSortField(const QString& Value) { SetPVString(18, Value); }
    bool AdditionalSortFieldSortUp() const { return GetPVBoolean(19); }
    void SetAdditionalSortFieldSortUp(bool Value) { SetPVBoolean(19, Value); }
    bool RemoveLinesDistinct() const { return GetPVBoolean(20); }
    void SetRemoveLinesDistinct(bool Value) { SetPVBoolean(20, Value); }

    TQClass_ReportLineOptions* ReportLineOptions() const { return FReportLineOptions.get(); }
    // Property 10 was missing from the loaded object.
    bool NewPropertyRemoveDuplicateLines() const { return FNewPropertyRemoveDuplicateLines; }

    // DataSource is exactly "->SMPREP", "->FILREP", "->LOCREP" or "->INVREP" (with case).
    bool HasMessReportDesc() const;
    // DataSource is exactly "->UTQREP" or starts with "-> ".
    bool HasQueryReportDesc() const;
    bool IsReportStatistic() const;
    // A statistics report whose data source is set and is no measurement token.
    bool IsReportBaseAndQueryStatistic() const;
    bool IsReportYearStatistic() const;
    // The owning report is a basic report and the data source is no query.
    bool CanUseObjectIDQuery() const;
    // In a statistics report the statistics settings (child 7 of the report) rebuild their child nodes; nothing for
    // any other report or without one.
    void CheckRefreshStatisticNodes() const;
    // The measurement data types of the table selection's expression.
    void GetUsedDatTypes(TStringList& AList) const;
    // The table selection's expression when not empty, then the pre-selection's selectors.
    void GetSummarySelectorList(TStringList& AList) const;

private:
    TQ_Quarvo* OwningReport() const;
    std::unique_ptr<TQClass_ReportLineOptions> FReportLineOptions;
    bool FNewPropertyRemoveDuplicateLines = false;
};

} // namespace quarvo
