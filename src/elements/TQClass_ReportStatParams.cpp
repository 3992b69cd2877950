/*
 * Turns the measured values of a statistics report into result lines, one per parameter and time
 * period. A caller sets a parameter's field numbers after ClearStatValues, feeds source records
 * through AddMESVal, then calls AppendCalcResults. Each value is classified and given its period
 * start on collection and waits in a list sorted by that start. AppendCalcResults prunes the list,
 * cuts it wherever the period start rises and hands each group, ordered by its own dates, to
 * WritePeriod. The settings come from an enclosing object of class 357, looked up again on each
 * use.
 */
#include "elements/TQClass_ReportStatParams.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "document/TQ_Interfaces.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace RS = ReportStatOffset;

namespace {

// The statistics settings of the report, reached by number.
constexpr quint16 ReportStatClassNumber = 357;
constexpr int ReportStatMergeAllIdent = 1;
constexpr int ReportStatTimePeriodIdent = 2;
constexpr int ReportStatBlankDataIdent = 9;

// These codes share the Wert field with real numbers and are compared exactly. They count as codes
// only while IsNormalValue is false: with FldAllowNegative set, -99 is an ordinary measurement.
constexpr double NotDetectable = -99;
constexpr double NotDeterminable = -88;
constexpr double CodeX = -77;
constexpr double CodeEmpty = -66;

// Replaces a result that became infinite, and also the weighted mean when its calculation throws.
constexpr QLatin1String LimitExceeded("(>lim)");

double NaN() {
    return std::numeric_limits<double>::quiet_NaN();
}

// Delphi's reading of a date-time: the whole days and, for either sign, the fraction as the time of day.
qint64 MSecKey(TDateTime A) {
    // The fraction counts forward from midnight even for negative days: -1.25 is 06:00 on day -1,
    // so its key is -86400000 + 21600000 = -64800000. Multiplying -1.25 directly would place it
    // before that day began.
    const double days = std::trunc(A);
    const qint64 msec = std::llround(std::fabs(A - days) * double(MSecsPerDay));
    return qint64(days) * MSecsPerDay + msec;
}

// Reduces the 64-bit difference to a sign before it becomes an int. Thirty days are 2,592,000,000
// ms, which no longer fits a 32-bit int and could reverse the order.
int Sign(qint64 A) {
    return A < 0 ? -1 : (A > 0 ? 1 : 0);
}

} // namespace

// The order must match ReportStatOffset entry by entry, because results are written by offset and
// not by name. A new field needs the same position in both.
const QStringList& ReportStatResultFieldNames() {
    static const QStringList names = {
        "%MESPARAMLONG",     "%MESPARAMSHORT",     "%MESPARAMUNIT",        "%MESPARAMCOUNT",
        "%MESPARAMMID",      "%MESPARAMMAX",       "%MESPARAMMIN",         "%MESPARAMYEAR",
        "%MESPARAMMONTH",    "%MESPARAMCOUNTNN",   "%MESPARAMCOUNTNB",     "%MESPARAMCOUNTUN",
        "%MESPARAMMEDIAN",   "%MESPARAMSTDDEV",    "%MESPARAMVARIANCE",    "%MESPARAMSUM",
        "%MESPARAMFIRST",    "%MESPARAMFIRSTDATE", "%MESPARAMLAST",        "%MESPARAMLASTDATE",
        "%MESPARAMMINIMUMDATE", "%MESPARAMMAXIMUMDATE", "%MESPARAMCOUNTALL", "%MESPARAMWEIGHTEDAVERAGE"};
    return names;
}

int CompareDateTimeMSec(TDateTime A, TDateTime B) {
    return Sign(MSecKey(A) - MSecKey(B));
}

// Values of one period compare equal here, so this order separates periods but says nothing about
// the sequence inside one. AppendCalcResults sorts each group by OriDT for that.
int TValObjComparer(const TValObj* Left, const TValObj* Right) {
    return CompareDateTimeMSec(Left->DT, Right->DT);
}

int TValObjComparerOriDT(const TValObj* Left, const TValObj* Right) {
    return CompareDateTimeMSec(Left->OriDT, Right->OriDT);
}

// ---------------------------------------------------------------------------------------------------------------
// The sorted value list

TSortedDateTimeValues::TSortedDateTimeValues(TSortedDateTimeValuesCompareType ACompareType, bool AOwnsItems)
    : TQuarvoObjectSortedCollection<TValObj>(ACompareType == TSortedDateTimeValuesCompareType::sdtvct_dt
                                                 ? TComparer([](TValObj* L, TValObj* R) { return TValObjComparer(L, R); })
                                                 : TComparer([](TValObj* L, TValObj* R) {
                                                       return TValObjComparerOriDT(L, R);
                                                   })),
      FCompareType(ACompareType), FOwnsItems(AOwnsItems) {}

// Runs before the base destructor, which therefore finds an empty list whether or not the items
// were owned.
TSortedDateTimeValues::~TSortedDateTimeValues() {
    ClearValues();
}

// The position must be searched before the item is appended, while the list is still sorted
// throughout.
void TSortedDateTimeValues::InsertReference(TValObj* AItem) {
    const int position = SearchInsertPosition(AItem);
    AddToCollector(AItem);
    // The new item sits at the end and moves only if it belongs earlier. With three items and
    // position 1, it is appended at index 3 and moved to 1.
    if (position < Count() - 1) Move(Count() - 1, position);
}

void TSortedDateTimeValues::ClearValues() {
    if (FOwnsItems)
        FreeAll();
    else
        DeleteAll();
}

// ---------------------------------------------------------------------------------------------------------------
// Blank-value options

QUARVO_CLASS_IMPL(TQClass_ReportStatBlankDataOption)

void TQClass_ReportStatBlankDataOption::InitProperties() {
    inherited::InitProperties();
    // Defaults are written only when InitProperty answers true: blank values are left out and
    // counters without values stay empty.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TBlankDataType::repStat_NoBlankData));
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, quint8(TNoDataDisplayType::repStat_ShowEmpty));
}

QString TQClass_ReportStatBlankDataOption::GetUserClassName() const {
    return GetText(3970);
}

int TQClass_ReportStatBlankDataOption::GetHelpClassID(TQ_Quarvo*) const {
    return 5071;
}

// ---------------------------------------------------------------------------------------------------------------
// One parameter

QUARVO_CLASS_IMPL(TQClass_ReportStatParam)

struct TQClass_ReportStatParam::TOwnerSettings {
    // The two blank-value defaults matter when the settings object has no child 9. The other two
    // are overwritten whenever OwnerSettings succeeds.
    bool MergeAllMFrameObjects = false;
    TMESTimePeriod TimePeriod = TMESTimePeriod::repStat_none;
    TBlankDataType BlankStatistikData = TBlankDataType::repStat_NoBlankData;
    TNoDataDisplayType ShowZeroCounter = TNoDataDisplayType::repStat_ShowEmpty;
};

TQClass_ReportStatParam::~TQClass_ReportStatParam() = default;

void TQClass_ReportStatParam::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    // A factor of 0.5 enters a value below the detection limit as half that limit, once property 2
    // is switched on.
    if (InitProperty<TQ_PropertyReal>(3)) SetPVReal(3, 0.5);
}

void TQClass_ReportStatParam::AfterInitProperties() {
    inherited::AfterInitProperties();
    ClearStatValues();
}

QString TQClass_ReportStatParam::GetUIMesParamName() const {
    IQuarvoGraphicElementar* element = nullptr;
    if (ParentSupports(element)) return element->GetUIGraphicParamName(ParameterName());
    return ParameterName();
}

QString TQClass_ReportStatParam::GetUserClassName() const {
    if (ParameterName().isEmpty()) return GetText(6157);
    return GetUIMesParamName();
}

int TQClass_ReportStatParam::GetHelpClassID(TQ_Quarvo*) const {
    return 886;
}

// Also drops the link to the source columns: AddMESVal ignores records until FldNrInSummTab is set
// again. The stored properties are not touched.
void TQClass_ReportStatParam::ClearStatValues() {
    FldNrInSummTab = -1;
    FldNrDate = -1;
    FldNrTime = -1;
    FldDisplayDecimals = 2;
    FldAllowNegative = false;
    FldLong.clear();
    FldName.clear();
    FldUnit.clear();
    FValues->ClearValues();
}

// On false ASettings is left as it was, and both callers stop. A missing child 9 is no failure.
bool TQClass_ReportStatParam::OwnerSettings(TOwnerSettings& ASettings) const {
    const TQ_Quarvo* report = GetParentClass(ReportStatClassNumber);
    if (!report) return false;
    ASettings.MergeAllMFrameObjects = report->GetPVBoolean(ReportStatMergeAllIdent);
    ASettings.TimePeriod = TMESTimePeriod(report->GetPVByte(ReportStatTimePeriodIdent));
    if (const auto* blank = report->GetObjectAs<TQClass_ReportStatBlankDataOption>(ReportStatBlankDataIdent)) {
        ASettings.BlankStatistikData = blank->BlankStatistikData();
        ASettings.ShowZeroCounter = blank->ShowZeroCounter();
    }
    return true;
}

TDateTime TQClass_ReportStatParam::PeriodStart(TDateTime ADate) const {
    TOwnerSettings settings;
    if (!OwnerSettings(settings)) return 0;
    quint16 year = 0, month = 0, day = 0;
    // For 17 May 2023 the two month-based settings give 1 May 2023 and the annual one 1 January
    // 2023. Without a period, every date maps to the same day in year 1, so all values fall into
    // one group.
    switch (settings.TimePeriod) {
    case TMESTimePeriod::repStat_monthly:
    case TMESTimePeriod::repStat_MonthYear:
        DecodeDate(ADate, year, month, day);
        return EncodeDate(year, month, 1);
    case TMESTimePeriod::repStat_annually:
        DecodeDate(ADate, year, month, day);
        return EncodeDate(year, 1, 1);
    case TMESTimePeriod::repStat_none:
    default:
        return EncodeDate(1, 1, 1);
    }
}

void TQClass_ReportStatParam::AddMESVal(const TQClass_Record& ARecord) {
    if (FldNrInSummTab < 0) return;
    auto value = std::make_unique<TValObj>();
    const QString text = ARecord.GetValue(FldNrInSummTab);
    value->Wert = TextToFloatOrNaN(text);
    // Unless FldAllowNegative is set, a negative number is no measurement but one of the codes or
    // a value below the detection limit, stored as the negated limit.
    if (text.isEmpty())
        value->IsNormalValue = false;
    else
        value->IsNormalValue = FldAllowNegative || !(value->Wert < 0);
    // A value below the limit becomes an estimate that enters the statistics: -5 with factor 0.5
    // gives 0.5 * -5 * -1 = 2.5. Codes, zero and NaN carry no limit and stay outside.
    if (UseDetectionLimitFactor() && !value->IsNormalValue) {
        const double w = value->Wert;
        if (!std::isnan(w) && w != 0 && w != CodeEmpty && w != CodeX && w != NotDeterminable && w != NotDetectable) {
            value->Wert = DetectionLimitFactor() * w * -1;
            value->IsNormalValue = true;
        }
    }
    value->OriDT = FldNrDate == -1 ? Date() : ARecord.GetValueTimeStamp(FldNrDate, FldNrTime);
    // The period is fixed at collection time. If TimePeriod changes afterwards, the values must be
    // collected again, since AppendCalcResults reads the new setting but groups by the stored DT.
    value->DT = PeriodStart(value->OriDT);
    // The list takes ownership and keeps the values sorted by DT, which the grouping in
    // AppendCalcResults relies on.
    FValues->Insert(std::move(value));
}

QString TQClass_ReportStatParam::NumberText(double AValue) const {
    return FloatToStrFixedPoint(AValue, FldDisplayDecimals);
}

QString TQClass_ReportStatParam::CodedValueText(const TValObj& AValue) const {
    // Normal values must be handled first, so that a permitted negative number keeps its minus
    // sign and a permitted -99 is not shown as a code.
    if (AValue.IsNormalValue) return FloatToStrFixedLocal(AValue.Wert, FldDisplayDecimals);
    if (AValue.Wert == NotDetectable) return GetText(6773);
    if (AValue.Wert == NotDeterminable) return GetText(6771);
    if (AValue.Wert == CodeX) return QStringLiteral("X");
    if (AValue.Wert == CodeEmpty || AValue.Wert == 0 || std::isnan(AValue.Wert)) return QString();
    // What remains is a value below the detection limit: -5 without decimals is shown as "<5".
    return FloatToStrFixedLocal(AValue.Wert, FldDisplayDecimals).replace(QLatin1Char('-'), QLatin1Char('<'));
}

TQClass_Record* TQClass_ReportStatParam::AppendResultLine(TQClass_Table& AResultTable,
                                                          const TQClass_Table* ASourceTable,
                                                          const TQClass_Record* AMasterRecord, int AStatStart,
                                                          const TOwnerSettings& ASettings) const {
    TQClass_Record* line = AResultTable.AppendRecord();
    // Master values go in first, so the parameter fields written below win where both fill the
    // same field. A merged line belongs to no single object and takes none.
    if (!ASettings.MergeAllMFrameObjects && AMasterRecord && ASourceTable)
        line->AddValuesByName(AMasterRecord, ASourceTable->TableStructure()->GetFieldDefs());
    line->SetValue(AStatStart + RS::MesParamLong, FldLong);
    line->SetValue(AStatStart + RS::MesParamShort, FldName);
    line->SetValue(AStatStart + RS::MesParamUnit, FldUnit);
    // WritePeriod overwrites the three code counters in any case, but Count only when normal
    // values exist. This zero is therefore what a period made up solely of codes shows there.
    if (ASettings.ShowZeroCounter == TNoDataDisplayType::repStat_ShowZero)
        for (int offset : {RS::Count, RS::CountNN, RS::CountNB, RS::CountUN}) line->SetValue(AStatStart + offset, QStringLiteral("0"));
    return line;
}

namespace {

void WritePeriodDate(TQClass_Record& ALine, int AStatStart, TMESTimePeriod ATimePeriod, TDateTime ADT) {
    // A date of 0 means no period is known, so year and month stay empty.
    if (ADT == 0 || ATimePeriod == TMESTimePeriod::repStat_none) return;
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(ADT, year, month, day);
    ALine.SetValue(AStatStart + RS::Year, QString::number(year));
    // The month has two digits, May being "05". Annual lines carry only the year.
    if (ATimePeriod == TMESTimePeriod::repStat_monthly || ATimePeriod == TMESTimePeriod::repStat_MonthYear)
        ALine.SetValue(AStatStart + RS::Month, QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
}

// The text of a computed number, "(>lim)" when it overflowed.
QString CheckedNumber(double AValue, int ADecimals) {
    if (std::isinf(AValue)) return LimitExceeded;
    return FloatToStrFixedPoint(AValue, ADecimals);
}

} // namespace

void TQClass_ReportStatParam::WritePeriod(TQClass_Table& AResultTable, const TQClass_Table* ASourceTable,
                                          const TQClass_Record* AMasterRecord, int AStatStart,
                                          const TOwnerSettings& ASettings,
                                          const TSortedDateTimeValues& APeriod) const {
    // Lets the caller flush before anything has been gathered without producing a line.
    if (APeriod.Count() == 0) return;
    TQClass_Record* line = AppendResultLine(AResultTable, ASourceTable, AMasterRecord, AStatStart, ASettings);
    // All values of the group share one DT, so the first stands for the period.
    WritePeriodDate(*line, AStatStart, ASettings.TimePeriod, APeriod.First()->DT);

    TQD_ValueArray values;
    TQD_ValueArray dates;
    values.reserve(size_t(APeriod.Count()));
    dates.reserve(size_t(APeriod.Count()));
    int countNN = 0, countNB = 0, countUN = 0;
    // values and dates grow together, so one index addresses a measurement and its date. Codes are
    // only counted; CountUN takes whatever is neither of the two named codes, including blanks and
    // values below the limit. Count, CountNN, CountNB and CountUN add up to CountAll.
    for (const TValObj* value : APeriod) {
        if (value->IsNormalValue) {
            values.push_back(value->Wert);
            dates.push_back(value->OriDT);
        } else if (value->Wert == NotDetectable) {
            ++countNN;
        } else if (value->Wert == NotDeterminable) {
            ++countNB;
        } else {
            ++countUN;
        }
    }
    line->SetValue(AStatStart + RS::CountNN, QString::number(countNN));
    line->SetValue(AStatStart + RS::CountNB, QString::number(countNB));
    line->SetValue(AStatStart + RS::CountUN, QString::number(countUN));
    line->SetValue(AStatStart + RS::CountAll, QString::number(APeriod.Count()));

    const int n = int(values.size());
    if (n >= 1) {
        const int decimals = FldDisplayDecimals;
        double sum = 0;
        for (double v : values) sum += v;
        const double mean = sum / n;
        int maxIndex = 0, minIndex = 0;
        const double maximum = MaxValueIndex(values, maxIndex);
        const double minimum = MinValueIndex(values, minIndex);
        // The sample variance divides by n - 1, so a single value leaves it NaN. For 2, 4 and 6
        // the mean is 4, the squares sum to 8, the variance is 4 and the deviation 2.
        double variance = NaN();
        if (n >= 2) {
            double squares = 0;
            for (double v : values) squares += (v - mean) * (v - mean);
            variance = squares / (n - 1);
        }
        // Sorts a copy, because values must stay aligned with dates for the extremes and the
        // weighted mean. The median of 1, 3, 8 is 3; of 1, 3, 8, 10 it is (3 + 8) / 2 = 5.5.
        TQD_ValueArray sorted(values);
        std::sort(sorted.begin(), sorted.end());
        const double median = n % 2 == 1 ? sorted[size_t(n / 2)] : (sorted[size_t(n / 2 - 1)] + sorted[size_t(n / 2)]) / 2;

        line->SetValue(AStatStart + RS::Count, QString::number(n));
        line->SetValue(AStatStart + RS::Mid, NumberText(mean));
        line->SetValue(AStatStart + RS::Max, NumberText(maximum));
        line->SetValueTimeStamp(AStatStart + RS::MaximumDate, dates[size_t(maxIndex)]);
        line->SetValue(AStatStart + RS::Min, NumberText(minimum));
        line->SetValueTimeStamp(AStatStart + RS::MinimumDate, dates[size_t(minIndex)]);
        if (std::isinf(variance)) {
            line->SetValue(AStatStart + RS::StdDev, LimitExceeded);
            line->SetValue(AStatStart + RS::Variance, LimitExceeded);
        } else {
            line->SetValue(AStatStart + RS::StdDev, NumberText(std::sqrt(variance)));
            line->SetValue(AStatStart + RS::Variance, NumberText(variance));
        }
        line->SetValue(AStatStart + RS::Median, NumberText(median));
        line->SetValue(AStatStart + RS::Sum, CheckedNumber(sum, decimals));
        // Set beforehand so that an exception below leaves this text and the rest of the line is
        // still written.
        QString weighted = LimitExceeded;
        try {
            // Works on dates itself, so the dates of the extremes have to be written before this
            // step. A single date is passed on unchanged.
            if (n >= 2) NormaliseValues(dates, n);
            weighted = CheckedNumber(quarvo::WeightedAverage(values, dates, n), decimals);
        } catch (const std::exception&) {
        }
        line->SetValue(AStatStart + RS::WeightedAverage, weighted);
    }
    // First and last are taken from all values, codes included, so they may read "X", "<5" or
    // empty while their dates are still written.
    const TValObj& first = *APeriod.First();
    const TValObj& last = *APeriod.Last();
    line->SetValue(AStatStart + RS::First, CodedValueText(first));
    line->SetValueTimeStamp(AStatStart + RS::FirstDate, first.OriDT);
    line->SetValue(AStatStart + RS::Last, CodedValueText(last));
    line->SetValueTimeStamp(AStatStart + RS::LastDate, last.OriDT);
}

void TQClass_ReportStatParam::AppendCalcResults(TQClass_Table& AResultTable, const TQClass_Table* ASourceTable,
                                                const TQClass_Record* AMasterRecord, int AStatStart,
                                                TDateTime AMinDateTime, TDateTime /*AMaxDateTime*/) {
    TOwnerSettings settings;
    if (!OwnerSettings(settings)) return;
    const bool insertBlank = settings.BlankStatistikData == TBlankDataType::repStat_InsertBlankData;

    if (FValues->Count() == 0) {
        // A parameter without values: one blank line for the report's first period, only when blank values are
        // asked for.
        if (!insertBlank || settings.ShowZeroCounter == TNoDataDisplayType::repStat_DontShow) return;
        TQClass_Record* line = AppendResultLine(AResultTable, ASourceTable, AMasterRecord, AStatStart, settings);
        // PeriodStart makes the blank line show the same year and month as a line with values
        // would.
        if (AMinDateTime != 0) WritePeriodDate(*line, AStatStart, settings.TimePeriod, PeriodStart(AMinDateTime));
        return;
    }

    quint16 minYear = 0, month = 0, day = 0;
    // Only minYear is used later; month and day are scratch variables, overwritten in the loop.
    DecodeDate(AMinDateTime, minYear, month, day);
    // Runs backwards because AtFree shifts the later items down. The values are freed for good, so
    // a repeated call sees the pruned list.
    for (int i = FValues->Count() - 1; i >= 0; --i) {
        const TValObj* value = FValues->At(i);
        bool drop = false;
        // Monthly lines cover only the year of AMinDateTime: if that is November 2022, values from
        // January 2023 are dropped. repStat_MonthYear keeps every year.
        if (settings.TimePeriod == TMESTimePeriod::repStat_monthly) {
            quint16 year = 0;
            DecodeDate(value->DT, year, month, day);
            drop = year != minYear;
        }
        // Blank means not normal and NaN or zero. Codes such as CodeEmpty stay and are counted. If
        // nothing survives the loop, no line is written.
        if (!drop && !insertBlank && !value->IsNormalValue && (std::isnan(value->Wert) || value->Wert == 0))
            drop = true;
        if (drop) FValues->AtFree(i);
    }

    // Borrows the values from FValues; as a non-owning list it only forgets them when cleared or
    // destroyed.
    TSortedDateTimeValues period(TSortedDateTimeValuesCompareType::sdtvct_oridt, false);
    TDateTime previous = 0;
    // The sort must come before WritePeriod, which takes the first and last value from the ends of
    // the list.
    const auto flush = [&] {
        period.Sort();
        WritePeriod(AResultTable, ASourceTable, AMasterRecord, AStatStart, settings, period);
        period.ClearValues();
    };
    for (TValObj* value : *FValues) {
        // DT never falls, so a rise marks a new period. For January, January, February the first
        // flush finds an empty list, the one at February writes January, and the call after the
        // loop writes February.
        if (CompareDateTimeMSec(value->DT, previous) > 0) flush();
        previous = value->DT;
        // Gathered in DT order and sorted stably by OriDT at the change: the order of sorted insertion.
        period.AddToCollector(value);
    }
    // No later value follows the last period to trigger its flush; without this call its line
    // would be missing.
    flush();
}

// ---------------------------------------------------------------------------------------------------------------
// The parameter list

QUARVO_CLASS_IMPL(TQClass_ReportStatParams)

void TQClass_ReportStatParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ReportStatParam::Class());
}

QString TQClass_ReportStatParams::GetUserClassName() const {
    return GetText(3700);
}

void TQClass_ReportStatParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ReportStatParam::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TQClass_ReportStatParam* TQClass_ReportStatParams::Param(int Index) const {
    // Null when the item is not a TQClass_ReportStatParam, so callers have to check the result.
    return dynamic_cast<TQClass_ReportStatParam*>(CollectionItemClass(Index));
}

} // namespace quarvo
