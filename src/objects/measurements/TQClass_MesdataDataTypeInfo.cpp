/*
 * Divides the time span of a data type's measurement records into intervals, notes for each how
 * many records it holds and whether it has been read, and answers counts, colours and hints from
 * that. AddStatistics gathers the span, PrepareIntervals cuts it up, and the intervals are then
 * filled stepwise (PrepareIntervalLoad, later FinishIntervalLoad) or from an already loaded table.
 * These paths share the index range FIntervalStart to FIntervalEnd and count records before
 * marking intervals loaded, because counting passes over loaded ones. Separately, running averages
 * of memory and time per record give estimates for a planned load.
 */
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "core/TQ_Property.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MesdataDataTypeInfo)

namespace {
// TDateTime counts in days, so a minute is 1/1440 of the unit.
constexpr TDateTime OneMinute = 1.0 / 1440.0;
}

TQClass_MesdataDataTypeInfo::~TQClass_MesdataDataTypeInfo() = default;

// Adds one record to the interval of the current step that contains it. Intervals are half-open,
// so a time stamp on a shared boundary counts for the later one only. Loaded intervals are passed
// over, which keeps records that are read again from being counted twice; time stamps outside the
// step are dropped.
void TQClass_MesdataDataTypeInfo::CountRecordTimeStamp(TDateTime ATimeStamp) {
    for (int i = std::max(0, FIntervalStart); i <= FIntervalEnd && i < FIntervals->Count(); ++i) {
        TMesdataDataTypeInterval& interval = *FIntervals->At(i);
        if (!interval.Loaded && interval.IntervalStart <= ATimeStamp && ATimeStamp < interval.IntervalEnd)
            ++interval.RecordCount;
    }
}

// Has to run after the step's records are counted, since CountRecordTimeStamp ignores loaded
// intervals. An interval without records is marked too: loaded with count 0 means known to be
// empty, not unread.
void TQClass_MesdataDataTypeInfo::MarkStepIntervalsLoaded() {
    for (int i = std::max(0, FIntervalStart); i <= FIntervalEnd && i < FIntervals->Count(); ++i)
        FIntervals->At(i)->Loaded = true;
}

// Sets the step and the date bounds for reading it. An index out of range falls back to the first
// or last interval; without intervals the step becomes 0 to -1, over which the later loops do
// nothing.
void TQClass_MesdataDataTypeInfo::PrepareIntervalLoad(int StartInterval, int EndInterval) {
    const int last = FIntervals->Count() - 1;
    if (StartInterval < 0 || StartInterval > last) StartInterval = 0;
    if (EndInterval < 0 || EndInterval > last) EndInterval = last;
    FIntervalStart = StartInterval;
    FIntervalEnd = EndInterval;
    if (last >= 0) {
        const TDateTime start = FIntervals->At(StartInterval)->IntervalStart;
        const TDateTime end = FIntervals->At(EndInterval)->IntervalEnd;
        // The bounds are widened to whole minutes or whole days: without time stamps an end of
        // 45000.5 becomes 45001. Rows from neighbouring intervals may therefore arrive, and
        // CountRecordTimeStamp discards them.
        IntervalCountMinDate = FUseTimeStamp ? TruncateToMinutes(start) : std::trunc(start);
        IntervalCountMaxDate = FUseTimeStamp ? TruncateToMinutes(end) + OneMinute : std::trunc(end) + 1.0;
    }
    FIntervalTable = CreateRuntime<TQClass_Table>(this);
}

// Closes the step opened by PrepareIntervalLoad: the time stamps in columns 0 and 1 are counted,
// the step is marked and the temporary table released before the redraw.
void TQClass_MesdataDataTypeInfo::FinishIntervalLoad() {
    if (FIntervalTable)
        for (int r = 0; r < FIntervalTable->RecordCount(); ++r)
            CountRecordTimeStamp(FIntervalTable->GetRecord(r)->GetValueTimeStamp(0, 1));
    MarkStepIntervalsLoaded();
    FIntervalTable.reset();
    if (OnDrawIntervals) OnDrawIntervals(this);
}

// Takes the counts from a loaded measurement table, whose columns 4 and 5 are SMPDATE and SMPTIME.
// After a full load the step covers every interval.
void TQClass_MesdataDataTypeInfo::AssignLoadedDataInfo(const TQClass_Table& LoadedData) {
    FIntervalStart = 0;
    FIntervalEnd = FIntervals->Count() - 1;
    if (FLoadMode == TDataTypeLoadMode::dtlm_timerange) {
        // Looks for the interval holding the load's start and moves its boundary there, so that no
        // interval is half read. With intervals 10-20 and 20-30 and a start of 24, they become
        // 10-24 and 24-30, and the step begins at the second. The neighbour's end moves along to
        // leave no gap.
        for (int i = FIntervalEnd; i >= 0; --i) {
            TMesdataDataTypeInterval& interval = *FIntervals->At(i);
            if (interval.IntervalStart <= FLoadMinDate && FLoadMinDate < interval.IntervalEnd) {
                FIntervalStart = i;
                if (FLoadMinDate > interval.IntervalStart) {
                    interval.IntervalStart = FLoadMinDate;
                    if (i > 0) FIntervals->At(i - 1)->IntervalEnd = FLoadMinDate;
                }
                break;
            }
        }
    }
    for (int r = 0; r < LoadedData.RecordCount(); ++r)
        CountRecordTimeStamp(LoadedData.GetRecord(r)->GetValueTimeStamp(4, 5));
    MarkStepIntervalsLoaded();
    IntervalPosition = FIntervalStart;
}

// Does nothing after a full load or once interval counting has finished.
void TQClass_MesdataDataTypeInfo::AssignRulerRangeLoadedDataInfo(const TQClass_Table& LoadedData) {
    if (FLoadMode != TDataTypeLoadMode::dtlm_timerange || IntervalCountFinished()) return;
    FIntervalStart = 0;
    FIntervalEnd = FIntervals->Count() - 1;
    for (int r = 0; r < LoadedData.RecordCount(); ++r)
        CountRecordTimeStamp(LoadedData.GetRecord(r)->GetValueTimeStamp(4, 5));
    // Marking waits until all rows are counted, as a marked interval would accept no more.
    for (int i = 0; i < FIntervals->Count(); ++i) {
        TMesdataDataTypeInterval& interval = *FIntervals->At(i);
        if (!interval.Loaded && interval.IntersectInterval(RulerRangeMinDate, RulerRangeMaxDate))
            interval.Loaded = true;
    }
    // CheckAllIntervalsLoaded also recalculates the record ranges when it succeeds, so the redraw
    // below already has current ones.
    if (FIntervals->CheckAllIntervalsLoaded()) IntervalPosition = 0;
    if (OnDrawIntervals) OnDrawIntervals(this);
}

// Estimates the records between two dates, assuming they are spread evenly within an interval. An
// empty or reversed range gives 0; -1 means that an interval concerned is not loaded and the
// number is unknown.
qint32 TQClass_MesdataDataTypeInfo::GetIntervalRecordCount(TDateTime StartDate, TDateTime EndDate) const {
    if (StartDate >= EndDate) return 0;
    qint32 sum = 0;
    for (int i = 0; i < FIntervals->Count(); ++i) {
        const TMesdataDataTypeInterval& interval = *FIntervals->At(i);
        if (StartDate >= interval.IntervalEnd || EndDate < interval.IntervalStart) continue;
        if (!interval.Loaded) return -1;
        const TDateTime range = interval.IntervalRange();
        qint32 before = 0;
        qint32 after = 0;
        // The shares outside the requested range are subtracted. An interval 10-20 with 100
        // records, asked for 12-15, loses 20 before and 50 after, leaving 30. The check also
        // prevents a division by zero.
        if (range > 0) {
            if (interval.IntervalStart < StartDate && StartDate <= interval.IntervalEnd)
                before = qint32(std::nearbyint(interval.RecordCount * (StartDate - interval.IntervalStart) / range));
            if (interval.IntervalStart < EndDate && EndDate <= interval.IntervalEnd)
                after = qint32(std::nearbyint(interval.RecordCount * (interval.IntervalEnd - EndDate) / range));
        }
        sum += interval.RecordCount - before - after;
    }
    return sum;
}

void TQClass_MesdataDataTypeInfo::CalculateIntervalRecordRanges() {
    FIntervals->CalculateRecordRanges();
    if (OnDrawIntervals) OnDrawIntervals(this);
}

// Maps a position within the width to an interval index, -1 without intervals. Rounding can reach
// the count itself, hence the upper limit: position 190 of 200 with 10 intervals gives 9.5,
// rounded to 10, limited to 9.
int TQClass_MesdataDataTypeInfo::IntervalAtPosition(int Position, int Width) const {
    const int count = FIntervals->Count();
    if (count == 0) return -1;
    const int index = Width >= 1 ? int(std::nearbyint(double(Position) * count / Width)) : 0;
    return std::min(index, count - 1);
}

quint32 TQClass_MesdataDataTypeInfo::GetIntervalColor(int Position, int Width) const {
    const int index = IntervalAtPosition(Position, Width);
    if (index < 0) return 0xFFFFFF;
    const TMesdataDataTypeInterval& interval = *FIntervals->At(index);
    if (!interval.Loaded) return 0x4696F7;
    if (interval.RecordCount == 0) return 0xFFFFFF;
    // The shades by record range need the counts of all intervals, as the ranges are relative to
    // the largest. Until then every loaded interval with records gets the same middle shade.
    if (IntervalCountFinished() && BuildMesFrequency) {
        if (interval.RecordRange == 1) return 0xE4CCB8;
        if (interval.RecordRange == 2) return 0xD7B395;
        return 0xBD814F;
    }
    return 0xD7B395;
}

QString TQClass_MesdataDataTypeInfo::GetIntervalHint(int Position, int Width) const {
    const int index = IntervalAtPosition(Position, Width);
    if (index < 0 || !FIntervals->At(index)->Loaded) return QString();
    const TMesdataDataTypeInterval& interval = *FIntervals->At(index);
    // Intervals cut at whole minutes need no seconds; narrower ones show the long time format,
    // since their limits could otherwise look alike.
    const QString format = IntervalRounded ? QStringLiteral("ddddd t") : QStringLiteral("ddddd tt");
    return FormatDateTime(format, interval.IntervalStart) + QStringLiteral(" - ") +
           FormatDateTime(format, interval.IntervalEnd) + QStringLiteral("\r\n") + GetTextColonSpace(5210) +
           QString::number(interval.RecordCount);
}

void TQClass_MesdataDataTypeInfo::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetPVInt32(1, 5000);
    if (InitProperty<TQ_PropertyInt16>(2)) SetPVInt16(2, 1000);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 10);
}

void TQClass_MesdataDataTypeInfo::InitRuntime() {
    inherited::InitRuntime();
    FIDs = std::make_unique<TStringList>();
    FIntervals = std::make_unique<TMesdataDataTypeIntervals>();
}

// Can be called repeatedly: counts add up and the date span only widens.
void TQClass_MesdataDataTypeInfo::AddStatistics(qint32 ACount, TDateTime AMinDate, TDateTime AMaxDate) {
    FStatRecordCount += ACount;
    FStatRecordMinDate = std::min(FStatRecordMinDate, AMinDate);
    FStatRecordMaxDate = std::max(FStatRecordMaxDate, AMaxDate);
}

// Whole-number division; with no steps set, one step covers all intervals.
int TQClass_MesdataDataTypeInfo::IntervalRange() const {
    return IntervalSteps() > 0 ? IntervalCount() / IntervalSteps() : IntervalCount();
}

void TQClass_MesdataDataTypeInfo::PrepareIntervals() {
    const int count = IntervalCount();
    if (FUseTimeStamp) {
        // The upper limit lies one minute or one day past the truncated latest record, so that
        // this record still falls inside the last half-open interval.
        RulerMinDate = TruncateToMinutes(FStatRecordMinDate);
        RulerMaxDate = TruncateToMinutes(FStatRecordMaxDate) + OneMinute;
    } else {
        RulerMinDate = std::trunc(FStatRecordMinDate);
        RulerMaxDate = std::trunc(FStatRecordMaxDate) + 1.0;
    }
    FIntervals->FreeAll();
    if (count > 0) {
        const TDateTime width = (RulerMaxDate - RulerMinDate) / count;
        IntervalRounded = width >= OneMinute;
        TMesdataDataTypeInterval* previous = nullptr;
        for (int i = 0; i < count; ++i) {
            auto interval = std::make_unique<TMesdataDataTypeInterval>();
            // Rounded intervals start where the previous one ended, so truncation leaves neither
            // gap nor overlap. Ten minutes in 4 intervals have a width of 2.5, giving ends at 2,
            // 5, 7 and 10.
            interval->IntervalStart =
                i == 0 ? RulerMinDate : (IntervalRounded ? previous->IntervalEnd : RulerMinDate + i * width);
            if (i == count - 1) {
                interval->IntervalEnd = RulerMaxDate;
            } else if (IntervalRounded) {
                interval->IntervalEnd = TruncateToMinutes(RulerMinDate + (i + 1) * width);
                // Keeps an interval from becoming empty when truncation lands on its own start.
                if (interval->IntervalEnd == interval->IntervalStart) interval->IntervalEnd += OneMinute;
            } else {
                interval->IntervalEnd = interval->IntervalStart + width;
            }
            previous = interval.get();
            FIntervals->Add(std::move(interval));
        }
    }
    IntervalPosition = count;
}

// The load counts as complete when its dates enclose the whole statistics span, so both the
// statistics and the load dates must be set before.
void TQClass_MesdataDataTypeInfo::AdjustLoadMode() {
    FLoadMode = FStatRecordMinDate >= FLoadMinDate && FLoadMaxDate >= FStatRecordMaxDate
                    ? TDataTypeLoadMode::dtlm_all
                    : TDataTypeLoadMode::dtlm_timerange;
}

bool TQClass_MesdataDataTypeInfo::SameLoadInterval(TDateTime AMinDate, TDateTime AMaxDate) const {
    return FLoadMode == TDataTypeLoadMode::dtlm_timerange && AMinDate == RulerRangeMinDate &&
           AMaxDate == RulerRangeMaxDate;
}

// Merges one load into the averages, weighted by record count: 100 records at 200 bytes and then
// 300 at 400 bytes give 350. Loads without records, or made while interval counting is still
// running, are left out.
void TQClass_MesdataDataTypeInfo::CalculateRecordStatistic(qint32 ARecordCount) {
    if (ARecordCount < 1 || (ReadInfosStarted && !IntervalCountFinished())) return;
    // Signed 64 bits: memory given back during the load makes the difference negative, not a huge number.
    const qint64 grown = qint64(EndUsedMem) - qint64(StartUsedMem);
    const double bytes = double(grown) / ARecordCount;
    // Also drops loads during which used memory shrank.
    if (bytes < 1) return;
    // The date difference is in days; 86400000 is the number of milliseconds in a day.
    const double msecs = (EndLoadTime - StartLoadTime) * 86400000.0 / ARecordCount;
    if (FRecAverageCount == 0) {
        FRecMemAverage = bytes;
        FRecMSecAverage = msecs;
    } else {
        const double total = double(FRecAverageCount) + ARecordCount;
        FRecMemAverage = (FRecMemAverage * FRecAverageCount + bytes * ARecordCount) / total;
        if (msecs > 0) FRecMSecAverage = (FRecMSecAverage * FRecAverageCount + msecs * ARecordCount) / total;
    }
    FRecAverageCount += ARecordCount;
}

// Answers 0 when the free memory is unknown. The limit of 100 is applied before the conversion to
// int, so a huge estimate cannot overflow it.
int TQClass_MesdataDataTypeInfo::GetRecordMemoryPercent(qint32 ARecordCount) const {
    if (StartFreeMem == 0) return 0;
    const double percent = std::nearbyint(ARecordCount * FRecMemAverage * 100.0 / double(StartFreeMem));
    return int(std::min(percent, 100.0));
}

double TQClass_MesdataDataTypeInfo::GetRecordTimeSeconds(qint32 ARecordCount) const {
    return FRecMSecAverage * ARecordCount / 1000.0;
}

// ---------------------------------------------------------------------------------------------------------------

bool TMesdataDataTypeIntervals::CheckAllIntervalsLoaded() {
    for (int i = 0; i < Count(); ++i)
        if (!At(i)->Loaded) return false;
    CalculateRecordRanges();
    return true;
}

// Sorts intervals into classes 0 to 3 by thirds of the largest count. With a largest count of 10
// the third is 3: 0 stays 0, 1-3 give 1, 4-6 give 2 and 7 upwards 3. A largest count below 3 makes
// the third 0, so every interval with records gets 3.
void TMesdataDataTypeIntervals::CalculateRecordRanges() {
    qint32 largest = 0;
    for (int i = 0; i < Count(); ++i) largest = std::max(largest, At(i)->RecordCount);
    const qint32 third = largest / 3;
    for (int i = 0; i < Count(); ++i) {
        TMesdataDataTypeInterval& interval = *At(i);
        interval.RecordRange = 0;
        for (int j = 0; j < 3 && interval.RecordCount > third * j; ++j) ++interval.RecordRange;
    }
}

// Truncation depends on FUseTimeStamp, which must be set before the load dates.
void TQClass_MesdataDataTypeInfo::SetLoadMinDate(TDateTime Value) {
    FLoadMinDate = FUseTimeStamp ? TruncateToMinutes(Value) : std::trunc(Value);
}

// Moves past the given minute or day so that it is wholly included: day 45000 becomes 45001, which
// covers a record at 45000.7.
void TQClass_MesdataDataTypeInfo::SetLoadMaxDate(TDateTime Value) {
    FLoadMaxDate = FUseTimeStamp ? TruncateToMinutes(Value) + OneMinute : std::trunc(Value) + 1.0;
}

} // namespace quarvo
