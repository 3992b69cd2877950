// The record statistics of one measurement data type over a set of objects, and the range of records to load:
// when a data type holds more records than it may load at once, only the newest load (the load mode
// dtlm_timerange with the range [LoadMinDate, LoadMaxDate)). The time-line ruler of the measurement editor spans
// all records in IntervalCount intervals.
//
// Persisted properties: 1 RecordLoadMax (32 bits, 5000), 2 IntervalCount (16 bits, 1000), 3 IntervalSteps (16
// bits, 10). Nothing here raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "tables/TQClass_Table.h"

#include "core/QuarvoCollections.h"

#include <functional>
#include <memory>

namespace quarvo {


// One interval of the ruler: [IntervalStart, IntervalEnd) with the records counted in it.
class TMesdataDataTypeInterval : public TObject {
public:
    bool Loaded = false;
    TDateTime IntervalStart = 0;
    TDateTime IntervalEnd = 0;
    qint32 RecordCount = 0;
    // 0 to 3: the size class of the count against the largest count of all intervals.
    qint32 RecordRange = 0;

    TDateTime IntervalRange() const { return IntervalEnd - IntervalStart; }
    // False only when AEnd lies before the start or AStart at or after the end.
    bool IntersectInterval(TDateTime AStart, TDateTime AEnd) const {
        return !(AEnd < IntervalStart || AStart >= IntervalEnd);
    }
};

// The intervals in ascending time, adjoining one another.
class TMesdataDataTypeIntervals : public TQuarvoObjectCollectionBase<TMesdataDataTypeInterval> {
public:
    // False as soon as one interval is not loaded; when all are, the record ranges are computed.
    bool CheckAllIntervalsLoaded();
    // Each interval's record range: the number of j = 0, 1, 2 with RecordCount > j x (largest count div 3).
    void CalculateRecordRanges();
};

class TQClass_MesdataDataTypeInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesdataDataTypeInfo, TQ_Quarvo)
public:
    ~TQClass_MesdataDataTypeInfo() override;
    void InitProperties() override;
    // The id list.
    void InitRuntime() override;

    qint32 RecordLoadMax() const { return GetPVInt32(1); }
    void SetRecordLoadMax(qint32 Value) { SetPVInt32(1, Value); }
    qint16 IntervalCount() const { return GetPVInt16(2); }
    void SetIntervalCount(qint16 Value) { SetPVInt16(2, Value); }
    qint16 IntervalSteps() const { return GetPVInt16(3); }
    void SetIntervalSteps(qint16 Value) { SetPVInt16(3, Value); }

    // The data type keeps the sample time inside the sample date.
    bool UseTimeStamp() const { return FUseTimeStamp; }
    void SetUseTimeStamp(bool Value) { FUseTimeStamp = Value; }
    // The inventory ids of the objects.
    TStringList* IDs() const { return FIDs.get(); }

    // The totals over all ids: start values 0, 2147483647.0 and -2147483647.0.
    qint32 StatRecordCount() const { return FStatRecordCount; }
    TDateTime StatRecordMinDate() const { return FStatRecordMinDate; }
    TDateTime StatRecordMaxDate() const { return FStatRecordMaxDate; }
    TDateTime StatDataRange() const { return FStatRecordMaxDate - FStatRecordMinDate; }
    // Adds a count and widens the span by the dates.
    void AddStatistics(qint32 ACount, TDateTime AMinDate, TDateTime AMaxDate);

    // The range a count covers and the count found there.
    TDateTime IntervalCountMinDate = 0;
    TDateTime IntervalCountMaxDate = 0;
    qint32 IntervalCountCount = 0;
    TDateTime IntervalCountRange() const { return IntervalCountMaxDate - IntervalCountMinDate; }

    // The ruler: its whole span, the range shown as loaded and its intervals.
    TDateTime RulerMinDate = 0;
    TDateTime RulerMaxDate = 0;
    TDateTime RulerRangeMinDate = 0;
    TDateTime RulerRangeMaxDate = 0;
    // The end of the range was chosen by the user (else a remembered range keeps only its start).
    bool RulerRangeMaxDateSet = false;
    TDateTime RulerTimeRange() const { return RulerMaxDate - RulerMinDate; }
    TMesdataDataTypeIntervals& Intervals() const { return *FIntervals; }
    // The interval width is at least one minute.
    bool IntervalRounded = false;
    // Intervals below this index still wait for counting.
    qint32 IntervalPosition = 0;
    // Intervals counted per step: IntervalCount div IntervalSteps.
    int IntervalRange() const;
    bool IntervalCountFinished() const {
        return FLoadMode != TDataTypeLoadMode::dtlm_timerange || IntervalPosition <= 0;
    }
    // Builds IntervalCount intervals over the span of the statistics (rounded to minutes with time stamps, else to
    // whole days, the maximum one minute or one day further on); IntervalPosition = IntervalCount.
    void PrepareIntervals();

    // ---- counting records into the intervals
    // The intervals of the step, clamped to the list: IntervalCountMinDate/MaxDate their span, rounded like the
    // load range; a new empty interval table.
    void PrepareIntervalLoad(int StartInterval, int EndInterval);
    // Counts every row of the interval table (date field 0, time field 1) into the step's intervals, marks them
    // loaded, frees the table and calls OnDrawIntervals.
    void FinishIntervalLoad();
    // Counts the loaded records (fields 4 and 5) into the intervals from the one holding LoadMinDate on (all in
    // dtlm_all), marks those loaded; IntervalPosition = the first of them.
    void AssignLoadedDataInfo(const TQClass_Table& LoadedData);
    // Only in dtlm_timerange while counting is not finished: counts the loaded records into every interval, marks
    // loaded each interval not yet loaded that meets [RulerRangeMinDate, RulerRangeMaxDate]; when then all are
    // loaded (their record ranges computed) IntervalPosition = 0. OnDrawIntervals.
    void AssignRulerRangeLoadedDataInfo(const TQClass_Table& LoadedData);
    // The records of [StartDate, EndDate) by the interval counts, an interval cut by either end counted in
    // proportion to the part inside; 0 for an empty range, -1 when the range meets an interval not yet counted.
    qint32 GetIntervalRecordCount(TDateTime StartDate, TDateTime EndDate) const;
    // The record ranges of all intervals, then OnDrawIntervals.
    void CalculateIntervalRecordRanges();
    // The time stamps read for the step being counted; none outside a step.
    TQClass_Table* IntervalTable() const { return FIntervalTable.get(); }
    int StepStart() const { return FIntervalStart; }
    int StepEnd() const { return FIntervalEnd; }
    // Called when the intervals changed (the ruler repaints).
    std::function<void(TObject* Sender)> OnDrawIntervals;

    // ---- the ruler
    // The interval under a position of a ruler of that width; -1 when there are none.
    int IntervalAtPosition(int Position, int Width) const;
    // 0x00BBGGRR: white without interval or count, orange while not counted, three blues by record range when
    // counting is finished, else the middle blue.
    virtual quint32 GetIntervalColor(int Position, int Width) const;
    // "start - end", CR LF, "Records: " and the count; empty without a counted interval.
    virtual QString GetIntervalHint(int Position, int Width) const;

    // The user range last chosen on the ruler, as examined.
    bool UserIntervalChecked = false;
    bool UserIntervalAssigned = false;
    TDateTime UserIntervalMin = 0;
    TDateTime UserIntervalMax = 0;

    // dtlm_all when the load range covers the statistics span, else dtlm_timerange.
    void AdjustLoadMode();
    // In dtlm_timerange only: the range is the ruler's loaded range.
    bool SameLoadInterval(TDateTime AMinDate, TDateTime AMaxDate) const;

    // The last record load, for the estimates: its times and the memory figures before and after.
    TDateTime StartLoadTime = 0;
    TDateTime EndLoadTime = 0;
    quint64 StartFreeMem = 0;
    quint64 StartUsedMem = 0;
    quint64 EndUsedMem = 0;
    bool ReadInfosStarted = false;
    // Interval counts are wanted.
    bool BuildMesFrequency = true;
    // Updates the running averages of bytes and milliseconds per record from the last load. Nothing for no record,
    // while background counting runs, or when the memory grew by less than one byte per record (also when it
    // shrank).
    void CalculateRecordStatistic(qint32 ARecordCount);
    // The share of the free memory at the start that that many records take, rounded, at most 100; 0 when the
    // free memory is unknown (0).
    int GetRecordMemoryPercent(qint32 ARecordCount) const;
    double GetRecordTimeSeconds(qint32 ARecordCount) const;
    double RecMemAverage() const { return FRecMemAverage; }
    double RecMSecAverage() const { return FRecMSecAverage; }

    TDataTypeLoadMode LoadMode() const { return FLoadMode; }
    void SetLoadMode(TDataTypeLoadMode Value) { FLoadMode = Value; }
    // The load range [min, max). Writing rounds: with time stamps the minimum to whole minutes and the maximum to
    // whole minutes plus one minute; without, the minimum to the whole day and the maximum to the whole day plus
    // one day.
    TDateTime LoadMinDate() const { return FLoadMinDate; }
    void SetLoadMinDate(TDateTime Value);
    TDateTime LoadMaxDate() const { return FLoadMaxDate; }
    void SetLoadMaxDate(TDateTime Value);
    // The same two fields without rounding.
    TDateTime ILoadMinDate() const { return FLoadMinDate; }
    void SetILoadMinDate(TDateTime Value) { FLoadMinDate = Value; }
    TDateTime ILoadMaxDate() const { return FLoadMaxDate; }
    void SetILoadMaxDate(TDateTime Value) { FLoadMaxDate = Value; }

private:
    bool FUseTimeStamp = false;
    std::unique_ptr<TStringList> FIDs;
    std::unique_ptr<TMesdataDataTypeIntervals> FIntervals;
    std::unique_ptr<TQClass_Table> FIntervalTable;
    int FIntervalStart = 0;
    int FIntervalEnd = 0;
    void CountRecordTimeStamp(TDateTime ATimeStamp);
    void MarkStepIntervalsLoaded();
    qint32 FStatRecordCount = 0;
    TDateTime FStatRecordMinDate = 2147483647.0;
    TDateTime FStatRecordMaxDate = -2147483647.0;
    double FRecMemAverage = 0;
    double FRecMSecAverage = 0;
    qint32 FRecAverageCount = 0;
    TDataTypeLoadMode FLoadMode = TDataTypeLoadMode::dtlm_all;
    TDateTime FLoadMinDate = 0;
    TDateTime FLoadMaxDate = 0;
};

} // namespace quarvo
