// The parameters of a statistics report: each one collects the measured values of one measurement parameter from
// the source records and writes one result line per time period (counts by kind of value, mean, extremes with their
// dates, median, standard deviation, sample variance, sum, first and last value, time-weighted mean), the parameter
// list, and the options for blank values.
//
// The owning statistics settings (class 357, with the report) are reached by number: property 1
// MergeAllMFrameObjects, property 2 TimePeriod and child 9 the blank-value options. Without them a parameter's
// period start is 0 and AppendCalcResults writes nothing. No operation raises for missing data: a field index of -1,
// an empty value text or an unreadable date give NaN, a value that is not normal, or today's date.
#pragma once

#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <QString>

namespace quarvo {

class TQClass_Record;
class TQClass_Table;
class TStringList;

enum class TBlankDataType : quint8 { repStat_InsertBlankData, repStat_NoBlankData };
enum class TNoDataDisplayType : quint8 { repStat_ShowZero, repStat_ShowEmpty, repStat_DontShow };
enum class TMESTimePeriod : quint8 { repStat_none, repStat_monthly, repStat_annually, repStat_MonthYear };
enum class TSortedDateTimeValuesCompareType : quint8 { sdtvct_dt, sdtvct_oridt };

// The offsets of the 24 result fields, counted from the first of them.
namespace ReportStatOffset {
enum : int {
    MesParamLong = 0, MesParamShort, MesParamUnit, Count, Mid, Max, Min, Year, Month, CountNN, CountNB, CountUN,
    Median, StdDev, Variance, Sum, First, FirstDate, Last, LastDate, MinimumDate, MaximumDate, CountAll,
    WeightedAverage, FieldCount
};
}
// The names of the 24 result fields in offset order ("%MESPARAMLONG" … "%MESPARAMWEIGHTEDAVERAGE").
const QStringList& ReportStatResultFieldNames();

// One collected value: Wert the value, IsNormalValue whether it enters the statistics, DT the start of its period,
// OriDT its own date and time.
struct TValObj : public TObject {
    double Wert = 0;
    bool IsNormalValue = false;
    TDateTime DT = 0;
    TDateTime OriDT = 0;
};

// Date-times compared at millisecond resolution: equal when the date and the millisecond of the day are equal.
int CompareDateTimeMSec(TDateTime A, TDateTime B);
int TValObjComparer(const TValObj* Left, const TValObj* Right);
int TValObjComparerOriDT(const TValObj* Left, const TValObj* Right);

// The values sorted by DT (sdtvct_dt) or by OriDT (sdtvct_oridt); an inserted value goes behind every value that
// compares equal to it. An owning list frees its values; a list that does not own them only forgets them.
class TSortedDateTimeValues : public TQuarvoObjectSortedCollection<TValObj> {
public:
    TSortedDateTimeValues(TSortedDateTimeValuesCompareType ACompareType, bool AOwnsItems);
    ~TSortedDateTimeValues() override;
    TSortedDateTimeValuesCompareType CompareType() const { return FCompareType; }
    bool OwnsItems() const { return FOwnsItems; }
    // Into a list that does not own its values: the value in its sorted place.
    void InsertReference(TValObj* AItem);
    // Empties the list, freeing the values only when it owns them.
    void ClearValues();

private:
    TSortedDateTimeValuesCompareType FCompareType;
    bool FOwnsItems;
};

// Class 465, the blank-value options: 1 BlankStatistikData, 2 ShowZeroCounter.
class TQClass_ReportStatBlankDataOption : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportStatBlankDataOption, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 465;
    void InitProperties() override;
    // Text 3970 "Blank values".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 257; }
    quint16 GetClassChangeMsg() const override { return 203; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;

    TBlankDataType BlankStatistikData() const { return TBlankDataType(GetPVByte(1)); }
    void SetBlankStatistikData(TBlankDataType Value) { SetPVByte(1, quint8(Value)); }
    TNoDataDisplayType ShowZeroCounter() const { return TNoDataDisplayType(GetPVByte(2)); }
    void SetShowZeroCounter(TNoDataDisplayType Value) { SetPVByte(2, quint8(Value)); }
};

// Class 359, one parameter of a statistics report: 1 ParameterName (data type code, ":" and the parameter name),
// 2 UseDetectionLimitFactor, 3 DetectionLimitFactor.
class TQClass_ReportStatParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportStatParam, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 359;
    ~TQClass_ReportStatParam() override;
    void InitProperties() override;
    // ClearStatValues.
    void AfterInitProperties() override;
    // GetUIMesParamName, or text 6157 "Parameter" when ParameterName is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;

    QString ParameterName() const { return GetPVString(1); }
    void SetParameterName(const QString& Value) { SetPVString(1, Value); }
    bool UseDetectionLimitFactor() const { return GetPVBoolean(2); }
    void SetUseDetectionLimitFactor(bool Value) { SetPVBoolean(2, Value); }
    double DetectionLimitFactor() const { return GetPVReal(3); }
    void SetDetectionLimitFactor(double Value) { SetPVReal(3, Value); }

    // The display name of ParameterName through the enclosing graphic element; else the raw name.
    QString GetUIMesParamName() const;

    // Run-time fields back to their start values; the collected values are freed.
    void ClearStatValues();
    // Collects the value of one source record (nothing while FldNrInSummTab is -1).
    void AddMESVal(const TQClass_Record& ARecord);
    // Writes the result lines of this parameter into AResultTable at the 24 fields from AStatStart. With
    // MergeAllMFrameObjects off, a master record and a source table, each line first takes the master record's
    // values by field name. AMinDateTime is the earliest date over all parameters' values (0 when none);
    // AMaxDateTime is not used. Values of other years than AMinDateTime are dropped for monthly periods and, without
    // repStat_InsertBlankData, blank values; a parameter without values gets one line for AMinDateTime's period only
    // with repStat_InsertBlankData (and ShowZeroCounter not repStat_DontShow). Nothing without an owning report.
    void AppendCalcResults(TQClass_Table& AResultTable, const TQClass_Table* ASourceTable,
                           const TQClass_Record* AMasterRecord, int AStatStart, TDateTime AMinDateTime,
                           TDateTime AMaxDateTime);

    // The start of the period of the date by the owning report's TimePeriod; 0 without an owning report.
    TDateTime PeriodStart(TDateTime ADate) const;
    const TSortedDateTimeValues& Values() const { return *FValues; }

    int FldNrInSummTab = -1;
    int FldNrDate = -1;
    int FldNrTime = -1;
    int FldDisplayDecimals = 2;
    bool FldAllowNegative = false;
    QString FldLong;
    QString FldName;
    QString FldUnit;

private:
    struct TOwnerSettings;
    bool OwnerSettings(TOwnerSettings& ASettings) const;
    void WritePeriod(TQClass_Table& AResultTable, const TQClass_Table* ASourceTable,
                     const TQClass_Record* AMasterRecord, int AStatStart, const TOwnerSettings& ASettings,
                     const TSortedDateTimeValues& APeriod) const;
    TQClass_Record* AppendResultLine(TQClass_Table& AResultTable, const TQClass_Table* ASourceTable,
                                     const TQClass_Record* AMasterRecord, int AStatStart,
                                     const TOwnerSettings& ASettings) const;
    QString NumberText(double AValue) const;
    QString CodedValueText(const TValObj& AValue) const;

    std::unique_ptr<TSortedDateTimeValues> FValues =
        std::make_unique<TSortedDateTimeValues>(TSortedDateTimeValuesCompareType::sdtvct_dt, true);
};

// Class 358, the parameter list of a statistics report.
class TQClass_ReportStatParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportStatParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 358;
    void InitProperties() override;
    // Text 3700 "Parameter list".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Item class TQClass_ReportStatParam, all buttons, properties message 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_ReportStatParam* Param(int Index) const;
};

} // namespace quarvo
