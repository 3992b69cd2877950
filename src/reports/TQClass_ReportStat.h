// The settings of statistics and year-statistics reports. A statistics report evaluates a list of measurement
// parameters, chosen by hand or derived before each run from a data type and (optionally) one of its measurement
// programs, grouped by time period, per investigation or merged per location; it also carries the steps of a
// statistics run: the 24 result fields, binding the parameters to the fields of the evaluated table, collecting
// the table's values and writing the results. A year statistic is configured by a formula over measurement macros,
// an optional date range, the first month of its year and the layout of its table.
//
// Nothing here reports errors: a parameter whose field the evaluated table lacks keeps the field index -1 and is
// skipped; without a parent that offers the parameter names the automatic list stays empty.
#pragma once

#include "core/TQ_Quarvo.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportStatParams.h"
#include "platform/DateTime.h"

#include <QString>

#include <memory>
#include <span>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Font;
class TQClass_PreSelection;
class TQClass_QuarvoTree;
class TQClass_Record;
class TQClass_Table;
class TStringList;

enum class TMESMergeMethod : quint8 { repStat_NoMerge, repStat_MergeINVsOfLocation };

// One of the 24 result fields of a statistics run: name (also the macro of report columns), type letter, length,
// decimals and the text number of its caption.
struct TReportStatCalcField {
    QLatin1String Name;
    char Type;
    int Len;
    int Dec;
    quint16 CaptionRes;
};
// The 24 result fields, in the fixed order by which the statistic parameters write them.
std::span<const TReportStatCalcField> ReportStatCalcFields();

// The frame class of statistics settings over a query statistic: the frame registry maps it to its own frame.
class TQFrame_ReportStatLocData : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_ReportStatLocData, TQ_Quarvo)
};

// Class 464: child 1 Params (sort id 0), the derived parameter list; rebuilt before each run.
class TQClass_ReportStatAutoParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportStatAutoParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 464;
    void InitProperties() override;
    TQClass_ReportStatParams* Params() const;
};

// Class 357: 1 MergeAllMFrameObjects (false), 2 TimePeriod (repStat_none), 3 ManuellParams, 4 MergeMethod
// (repStat_NoMerge), 5 ParameterSourceType (pms_Auto; pms_Manuell for a stored object with property 1 but without
// property 5), 6 ParameterSource (a measurement program), 7 DatType, 8 AutoParams, 9 BlankDataOption.
class TQClass_ReportStat : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportStat, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 357;
    void InitProperties() override;
    // Text 6687 "Statistic".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 133; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The parameter list while manual parameters are in force, and always the blank-value options.
    void TreeViewUI_CreateChildNodes() override;
    // TQFrame_ReportStatLocData over a query statistic, else the inherited answer.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // The nearest enclosing graphic element.
    TObject* GetFrameInfoHandler() override;

    bool MergeAllMFrameObjects() const { return GetPVBoolean(1); }
    void SetMergeAllMFrameObjects(bool Value) { SetPVBoolean(1, Value); }
    TMESTimePeriod TimePeriod() const { return TMESTimePeriod(GetPVByte(2)); }
    void SetTimePeriod(TMESTimePeriod Value) { SetPVByte(2, quint8(Value)); }
    TQClass_ReportStatParams* ManuellParams() const;
    TMESMergeMethod MergeMethod() const { return TMESMergeMethod(GetPVByte(4)); }
    void SetMergeMethod(TMESMergeMethod Value) { SetPVByte(4, quint8(Value)); }
    TParameterSourceType ParameterSourceType() const { return TParameterSourceType(GetPVByte(5)); }
    void SetParameterSourceType(TParameterSourceType Value) { SetPVByte(5, quint8(Value)); }
    QString ParameterSource() const { return GetPVString(6); }
    void SetParameterSource(const QString& Value) { SetPVString(6, Value); }
    QString DatType() const { return GetPVString(7); }
    void SetDatType(const QString& Value) { SetPVString(7, Value); }
    TQClass_ReportStatAutoParams* AutoParams() const;
    TQClass_ReportStatBlankDataOption* BlankDataOption() const;

    // Manual parameters are in force over a query statistic of the owning report, or with pms_Manuell.
    bool UsesManuellParams() const;
    // The parameter list in force: ManuellParams, else the automatic list.
    TQClass_ReportStatParams* Params() const;

    // DatType and ParameterSource; true with pms_Auto.
    bool GetMesProgram(QString& ADatType, QString& AProgramName) const;
    // Writes DatType and ParameterSource; true.
    bool SetMesProgram(const QString& ADatType, const QString& AProgramName);
    // Rebuilds the automatic list from the parameter names the graphic element above gives for DatType and
    // ParameterSource; nothing while manual parameters are in force.
    void CheckAutoParams();
    // The data type (text before the first ":") of every parameter name, skipping empty parts and repetitions.
    void AddUsedDataTypes(TStringList& AList) const;
    // Every parameter name with ":" as ".", skipping names the list holds.
    void AddQueryFieldNames(TStringList& AList) const;
    // A node "Statistical results" (CALCPARS, image 133) with the 24 result macros below it (image 46), sorted by
    // their captions in the current language.
    void BuildReportStatParameters(TQClass_QuarvoTree* ATree) const;

    // ---- a statistics run, in this order ----
    // Per used data type "<type>:SMPDATE" (D 10) and "<type>:SMPTIME" (C 5), then the 24 result fields; the
    // position of the first result field.
    int PrepareStatisticFields(TQClass_Table& AResultTable) const;
    void AppendCalculatedFields(TQClass_FieldDefs& AFieldDefs) const;
    void ClearParameterRunTimeValues();
    // Binds every parameter to the field of its name; a parameter without such a field keeps its field numbers.
    void PrepareStatParams(const TQClass_FieldDefs& AFieldDefs);
    // Collects the values of every record into the bound parameters; the date range starts anew.
    void AppendValuesFromTable(const TQClass_Table& ATable);
    // Widens the range by the record's time stamp (0 without a date field); a start of 0 counts as unset.
    void CalcMinMaxDate(const TQClass_ReportStatParam& AParam, const TQClass_Record& ARecord, TDateTime& AStart,
                        TDateTime& AEnd) const;
    void WriteResults(TQClass_Table& AResultTable, const TQClass_Table* ASourceTable,
                      const TQClass_Record* AMasterRecord, int AStatStart);

    TDateTime FMinDateTime = 0;
    TDateTime FMaxDateTime = 0;

private:
    QString LayoutUnitSystem() const;
};

// Class 436, the layout of a year-statistics table: 1 Font, 2 Decimals (2), 3 MinCaption ("Min"), 4 MaxCaption
// ("Max"), 5 Half1Caption ("1. " + text 3498), 6 Half2Caption ("2. " + text 3498), 7 BasicCellWide (130),
// 8 SwitchMinMax (false).
class TQClass_ReportYearStatConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportYearStatConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 436;
    void InitProperties() override;
    // Text 3500 "Layout settings".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 88; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_Font* Font() const;
    quint8 Decimals() const { return GetPVByte(2); }
    void SetDecimals(quint8 Value) { SetPVByte(2, Value); }
    QString MinCaption() const { return GetPVString(3); }
    void SetMinCaption(const QString& Value) { SetPVString(3, Value); }
    QString MaxCaption() const { return GetPVString(4); }
    void SetMaxCaption(const QString& Value) { SetPVString(4, Value); }
    QString Half1Caption() const { return GetPVString(5); }
    void SetHalf1Caption(const QString& Value) { SetPVString(5, Value); }
    QString Half2Caption() const { return GetPVString(6); }
    void SetHalf2Caption(const QString& Value) { SetPVString(6, Value); }
    quint16 BasicCellWide() const { return GetPVWord16(7); }
    void SetBasicCellWide(quint16 Value) { SetPVWord16(7, Value); }
    bool SwitchMinMax() const { return GetPVBoolean(8); }
    void SetSwitchMinMax(bool Value) { SetPVBoolean(8, Value); }
};

// Class 431: 1 Formula, 2 UserRange (false), 3 UserRangeStart (1 January of this year), 4 UserRangeEnd (1 January of
// the next), 5 StartMonth (1; a stored 0 or a value above 12 reads as 1), 6 Config (sort id 1), 7 YearCaptionJan
// (false).
class TQClass_ReportYearStat : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportYearStat, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 431;
    void InitProperties() override;
    void AfterInitProperties() override;
    // Text 3495 "Annual statistics".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 133; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;

    QString Formula() const { return GetPVString(1); }
    void SetFormula(const QString& Value) { SetPVString(1, Value); }
    bool UserRange() const { return GetPVBoolean(2); }
    void SetUserRange(bool Value) { SetPVBoolean(2, Value); }
    TDateTime UserRangeStart() const { return GetPVTDateTime(3); }
    void SetUserRangeStart(TDateTime Value) { SetPVTDateTime(3, Value); }
    TDateTime UserRangeEnd() const { return GetPVTDateTime(4); }
    void SetUserRangeEnd(TDateTime Value) { SetPVTDateTime(4, Value); }
    quint8 StartMonth() const { return GetPVByte(5); }
    void SetStartMonth(quint8 Value) { SetPVByte(5, Value); }
    TQClass_ReportYearStatConfig* Config() const;
    bool YearCaptionJan() const { return GetPVBoolean(7); }
    void SetYearCaptionJan(bool Value) { SetPVBoolean(7, Value); }

    // The data-type prefixes of the macros of Formula, without repetitions.
    void GetUsedDatTypes(TStringList& AList) const;
    // A new pre-selection, owned by the caller: empty without UserRange, else one selector over SMPDATE between
    // the two dates, both inclusive.
    std::unique_ptr<TQClass_PreSelection> CreatePreSelection() const;
    // StartMonth above 1 and YearCaptionJan.
    bool CheckYearCaptionJan() const { return StartMonth() > 1 && YearCaptionJan(); }
};

} // namespace quarvo
