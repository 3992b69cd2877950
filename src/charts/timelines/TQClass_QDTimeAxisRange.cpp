/*
 * Turns the start and end settings of a time axis into two concrete moments, using the first and
 * last time stamp of the data. FinalStartEnd does the work: it fixes the ends that stand on their
 * own, then derives a relative end from the opposite one, and stores the result in the object. The
 * length and validity queries both go through it and so change that stored state too. The helpers
 * above it add and round calendar units.
 */
#include "charts/timelines/TQClass_QDTimeAxisRange.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/QDChartClassNumbers.h"
#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_TimeRangeAxisSum)
QUARVO_CLASS_IMPL(TQFrame_StiffTimeRange)
QUARVO_CLASS_IMPL(TQClass_QDTimeAxisRange)

namespace {

constexpr double MinutesPerDay = 24.0 * 60.0;

int CurrentYear() {
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    return year;
}

// The moment cut down to the start of its minute, hour, day, month or year.
TDateTime CutToUnit(TDateTime AValue, TTimeRange AUnit) {
    // The units up to years are rounded down; 17 May 2024 14:35 becomes 14:00 that day for hours
    // and 1 May 2024 for months. Other units return the value unchanged.
    quint16 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDateTime(AValue, year, month, day, hour, minute, second, msec);
    switch (AUnit) {
    case TTimeRange::tiaxrt_minutes:
        return EncodeDateTime(year, month, day, hour, minute, 0, 0);
    case TTimeRange::tiaxrt_hours:
        return EncodeDateTime(year, month, day, hour, 0, 0, 0);
    case TTimeRange::tiaxrt_days:
        return EncodeDate(year, month, day);
    case TTimeRange::tiaxrt_months:
        return EncodeDate(year, month, 1);
    case TTimeRange::tiaxrt_years:
        return EncodeDate(year, 1, 1);
    default:
        return AValue;
    }
}

// Relies on the enumeration order: the units that CutToUnit and AddUnits handle must not come
// after tiaxrt_years.
bool HasCalendarStep(TTimeRange AUnit) {
    return AUnit <= TTimeRange::tiaxrt_years;
}

// AValue moved by ACount units (back when negative).
TDateTime AddUnits(TDateTime AValue, TTimeRange AUnit, int ACount) {
    // TDateTime counts in days, so minutes and hours are added as fractions: 90 minutes are 90 ·
    // 60 / 86400 = 0.0625. Months and years differ in length and therefore go through IncMonth.
    switch (AUnit) {
    case TTimeRange::tiaxrt_minutes:
        return AValue + ACount * 60.0 / (MinutesPerDay * 60.0);
    case TTimeRange::tiaxrt_hours:
        return AValue + ACount * 60.0 / MinutesPerDay;
    case TTimeRange::tiaxrt_days:
        return AValue + ACount;
    case TTimeRange::tiaxrt_months:
        return IncMonth(AValue, ACount);
    case TTimeRange::tiaxrt_years:
        return IncMonth(AValue, 12 * ACount);
    default:
        return AValue;
    }
}

} // namespace

// The absolute defaults span the current calendar year, taken from the system date when the
// property is initialised.
void TQClass_QDTimeAxisRange::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetStartType(TTisType::tiaxt_auto);
    if (InitProperty<TQ_PropertyDateTime>(2)) SetStartAbsolute(EncodeDate(CurrentYear(), 1, 1));
    if (InitProperty<TQ_PropertyByte>(3)) SetStartRelativeType(TTimeRange::tiaxrt_months);
    if (InitProperty<TQ_PropertyByte>(4)) SetStartRelative(3);
    if (InitProperty<TQ_PropertyByte>(5)) SetStartRelativeRound(false);
    if (InitProperty<TQ_PropertyByte>(6)) SetEndType(TTisType::tiaxt_auto);
    if (InitProperty<TQ_PropertyDateTime>(7)) SetEndAbsolute(EncodeDate(CurrentYear() + 1, 1, 1));
    if (InitProperty<TQ_PropertyByte>(8)) SetEndRelativeType(TTimeRange::tiaxrt_months);
    if (InitProperty<TQ_PropertyByte>(9)) SetEndRelative(3);
    if (InitProperty<TQ_PropertyByte>(10)) SetEndRelativeRound(false);
    if (InitProperty<TQ_PropertyByte>(11)) SetStiffRecordType(TStiffRecordType::srt_First);
}

// Gives the calculated fields a defined state before the first FinalStartEnd.
void TQClass_QDTimeAxisRange::InitRuntime() {
    inherited::InitRuntime();
    FinalStart = 0;
    FinalEnd = Now();
    ValidAuto = true;
}

QString TQClass_QDTimeAxisRange::GetUserClassName() const {
    return GetText(3397);
}

// The owning chart decides which property frame is used; elsewhere the inherited choice applies.
TQ_QuarvoClass TQClass_QDTimeAxisRange::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (HasAsParent(chartclass::Histogram) || HasAsParent(chartclass::Boxplot))
        return TQFrame_TimeRangeAxisSum::Class();
    if (HasAsParent(chartclass::Stiff)) return TQFrame_StiffTimeRange::Class();
    return inherited::GetFrameClass(ReferenzType);
}

bool TQClass_QDTimeAxisRange::FinalStartEnd(TDateTime AFirst, TDateTime ALast, TDateTime& AFinalStart,
                                            TDateTime& AFinalEnd) {
    // The data range is recorded first, so it is up to date even when the next check gives up.
    MinRange = AFirst;
    MaxRange = ALast;
    const TTisType startType = StartType();
    const TTisType endType = EndType();
    // Each relative end is measured from the other, so two of them leave no fixed point to start
    // from.
    if (startType == TTisType::tiaxt_relativ && endType == TTisType::tiaxt_relativ) return false;

    // Every start type except absolute begins at the first data point; for a relative start this
    // is the fallback if its unit has no calendar step.
    TDateTime start = startType == TTisType::tiaxt_absolut ? StartAbsolute() : AFirst;
    TDateTime end = ALast;
    if (endType == TTisType::tiaxt_absolut)
        end = EndAbsolute();
    else if (endType == TTisType::tiaxt_now)
        end = Now();

    // The end must already be settled here, since the start is counted back from it. With an end
    // of 15 June and 3 months the start is 15 March, or 1 March when rounded.
    if (startType == TTisType::tiaxt_relativ && HasCalendarStep(StartRelativeType())) {
        start = AddUnits(end, StartRelativeType(), -int(StartRelative()));
        if (StartRelativeRound()) start = CutToUnit(start, StartRelativeType());
    }
    if (endType == TTisType::tiaxt_relativ && HasCalendarStep(EndRelativeType())) {
        end = AddUnits(start, EndRelativeType(), EndRelative());
        // Rounds up so that the last unit is wholly included: 15 June becomes 1 June and then 1
        // July. An end already on a boundary also moves on by one unit, from 1 June to 1 July.
        if (EndRelativeRound()) end = AddUnits(CutToUnit(end, EndRelativeType()), EndRelativeType(), 1);
    }
    // A single time stamp would give an axis of length zero, so a fully automatic range is widened
    // to 30 days around it. With any other setting, equal ends remain and the answer is false.
    if (start == end && startType == TTisType::tiaxt_auto && endType == TTisType::tiaxt_auto) {
        start -= 15;
        end += 15;
    }
    FinalStart = start;
    FinalEnd = end;
    AFinalStart = start;
    AFinalEnd = end;
    ValidAuto = end > start;
    return ValidAuto;
}

// The answer of FinalStartEnd is ignored: the zeros set here give length 0 if it stops early, and
// an end before the start gives a negative length.
double TQClass_QDTimeAxisRange::GetOutHorScale(TDateTime AFirst, TDateTime ALast) {
    TDateTime start = 0, end = 0;
    FinalStartEnd(AFirst, ALast, start, end);
    return end - start;
}

// Not a pure query: the call also overwrites the stored range, just as FinalStartEnd does.
bool TQClass_QDTimeAxisRange::CanCalulate(TDateTime AFirst, TDateTime ALast) {
    TDateTime start = 0, end = 0;
    return FinalStartEnd(AFirst, ALast, start, end);
}

} // namespace quarvo
