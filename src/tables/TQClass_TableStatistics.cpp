// Statistics over the columns of the in-memory table, the device points of chart series and the comparison of
// records with comparison lists.
#include "tables/TQClass_Table.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "core/QuarvoCollections.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/IQuarvoWorldConversion.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQuarvo_FormelTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvo {

namespace {

// Start values for the search for the dated extremes in CalculateFieldStatistic. The first dated
// value that lies between the two replaces both of them.
constexpr double StartMinimum = 1e27;
constexpr double StartMaximum = -1e27;
constexpr int ResultDecimals = 8;

QString FormatDate(TDateTime AValue, const QString& AOptionalFormat) {
    return AOptionalFormat.isEmpty() ? DateToStr(AValue) : FormatDateTime(AOptionalFormat, AValue);
}

// The value of a group of one interval: its first record, the interval's time stamp and its values.
struct TTimeGroup {
    // The group does not own these records. The pointers come from GetRecord of the table being
    // evaluated, so that table must not lose records while a group is open.
    std::vector<const TQClass_Record*> Records;
    TDateTime Date = 0;
};

// The point in time of a record: a date text, as the measurement tables hold it, or a day number, as the device
// points of a time-line chart hold it.
TDateTime RecordTimeStamp(const TQClass_Record& ARecord, int ADateField) {
    // A field that yields no time stamp is read again as a plain number of days. Zero therefore
    // doubles as the mark for "no date": a text that is neither a date nor a number ends there,
    // and so does an infinite or NaN number.
    const TDateTime stamp = ARecord.GetValueTimeStamp(ADateField);
    if (stamp != 0) return stamp;
    bool valid = false;
    const double days = ARecord.GetValueReal(ADateField, valid);
    return valid && std::isfinite(days) ? days : 0;
}

// The time stamp of a record's interval; false for a range that has none.
bool IntervalTimeStamp(TDateTime AValue, TTimeRange ARange, bool AMiddle, int AStartMonth, TDateTime& AStamp) {
    quint16 year = 0;
    quint16 month = 0;
    quint16 day = 0;
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
    quint16 msec = 0;
    // Grouping rests on mapping every moment of an interval to one and the same stamp, which the
    // caller then compares. The 17th of a month at 14:38 becomes 14:00 of that day for hours, or
    // 14:30 with AMiddle; for months it becomes the 1st, or the 15th with AMiddle.
    DecodeDateTime(AValue, year, month, day, hour, minute, second, msec);
    const TDateTime date = EncodeDate(year, month, day);
    // The year in which the record's year counted from AStartMonth starts, and its month counted from there.
    const int shiftedYear = AStartMonth != 0 && month < AStartMonth ? year - 1 : year;
    // Adding 12 keeps the left side of the modulo from going negative. With AStartMonth 4, April
    // becomes month 1, and March becomes (3 - 4 + 12) % 12 + 1 = 12 of the year before.
    const int shiftedMonth = (month - AStartMonth + 12) % 12 + 1;
    switch (ARange) {
    case TTimeRange::tiaxrt_minutes:
        AStamp = date + EncodeTime(hour, minute, AMiddle ? 30 : 0, 0);
        return true;
    case TTimeRange::tiaxrt_hours:
        AStamp = date + EncodeTime(hour, AMiddle ? 30 : 0, 0, 0);
        return true;
    case TTimeRange::tiaxrt_days:
        AStamp = date + (AMiddle ? 0.5 : 0.0);
        return true;
    case TTimeRange::tiaxrt_months:
        AStamp = EncodeDate(year, month, AMiddle ? 15 : 1);
        return true;
    case TTimeRange::tiaxrt_years:
        // With a start month the stamp names the shifted year by its 1 January, and AMiddle plays
        // no part. For AStartMonth 4, February 2021 and May 2020 both give 1 January 2020 and so
        // fall into one group.
        if (AStartMonth != 0)
            AStamp = EncodeDate(shiftedYear, 1, 1);
        else
            AStamp = EncodeDate(year, AMiddle ? 7 : 1, 1);
        return true;
    case TTimeRange::tiaxrt_halfyears:
        // The shifted half-years are named by 1 January and 1 July of the shifted year. For
        // AStartMonth 4, February 2021 is shifted month 11 of 2020 and gives 1 July 2020, the same
        // stamp as October 2020.
        if (AStartMonth != 0)
            AStamp = EncodeDate(shiftedYear, shiftedMonth > 6 ? 7 : 1, 1);
        else if (month >= 7)
            AStamp = EncodeDate(year, AMiddle ? 10 : 7, 1);
        else
            AStamp = EncodeDate(year, AMiddle ? 4 : 1, 1);
        return true;
    case TTimeRange::tiaxrt_weeks: {
        // DayOfWeek counts from Sunday (1); the week starts on Monday.
        const TDateTime monday = date - (DayOfWeek(date) + 5) % 7;
        // A Monday has day number 2 and goes back (2 + 5) % 7 = 0 days; a Sunday has 1 and goes
        // back 6 days, to the start of the week it closes. The middle, 3.5 days later, is Thursday
        // noon.
        AStamp = monday + (AMiddle ? 3.5 : 0.0);
        return true;
    }
    default:
        // The single month, the single half-year and the range over all years have no stamp.
        // CalculateTimeStatistic handles those three before it comes here and gives up on false.
        return false;
    }
}

// The one record holding the extreme gives its date text; several give "n x".
QString ExtremeDateText(const std::vector<const TQClass_Record*>& ARecords, const std::vector<double>& AValues,
                        double AExtreme, int ADateField) {
    int count = 0;
    const TQClass_Record* holder = nullptr;
    // Exact comparison works because the caller picked AExtreme out of AValues without rounding
    // it. AValues and ARecords must run in parallel, since the index found in one is used in the
    // other. A minimum of 3 in the values 3, 7, 3 gives "2 x".
    for (size_t i = 0; i < AValues.size(); ++i)
        if (AValues[i] == AExtreme) {
            ++count;
            holder = ARecords[i];
        }
    if (count == 1) return holder->GetValue(ADateField);
    return QString::number(count) + QStringLiteral(" x");
}

// The crossing of the segment (x1, y1) - (x2, y2) with the vertical at x, its y kept within -100 ... 100.
double CrossingY(double x1, double y1, double x2, double y2, double x) {
    // Linear interpolation: from (-0.5, 10) to (0.5, 30) the crossing at x = 0 is 10 + 0.5 * 20 /
    // 1 = 20. A segment with x1 equal to x2 would divide by zero, so it takes its end value y2.
    const double y = x2 == x1 ? y2 : y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    return std::clamp(y, -100.0, 100.0);
}

} // namespace

// ---- summary statistics

bool TQClass_Table::StatisticValue(const TQClass_Record& ARecord, int AFieldIndex, bool AAllowNegativeValue,
                                  double& AValue) {
    // False means that the record does not count. AValue is written in that case too, so callers
    // have to look at the result before they use it.
    bool valid = false;
    AValue = ARecord.GetValueReal(AFieldIndex, valid);
    if (!valid) return false;
    // Where negative values are not allowed, a negative number is either the marker for "no
    // value", which is dropped, or it counts by its magnitude: -5 enters as 5. The marker test has
    // to come before fabs, which removes the sign.
    if (!AAllowNegativeValue && AValue < 0) {
        if (IsNoValueMarker(AValue)) return false;
        AValue = std::fabs(AValue);
    }
    return true;
}

// AStatisticResults is not reset here. The date comparisons start from the dates it already holds,
// so callers pass a newly constructed object. AExcludeRecord leaves one record out of the
// evaluation; null leaves out none.
void TQClass_Table::CalculateFieldStatistic(int AFieldIndex, bool AAllowNegativeValue,
                                            TSummaryStatisticResults& AStatisticResults,
                                            const TQClass_Record* AExcludeRecord) const {
    double minimum = StartMinimum;
    double maximum = StartMaximum;
    TQD_ValueArray values;
    for (int i = 0; i < RecordCount(); ++i) {
        const TQClass_Record* record = GetRecord(i);
        if (record == AExcludeRecord) continue;
        double value = 0;
        if (!StatisticValue(*record, AFieldIndex, AAllowNegativeValue, value)) continue;
        // The time stamp is expected in fields 4 and 5. A record without one still counts in the
        // summary figures, but it cannot become the first or last value or give a date to an
        // extreme.
        const TDateTime stamp = record->GetValueTimeStamp(4, 5);
        if (stamp != 0) {
            // The dates decide, not the record order: with 4 on day 10 and then 9 on day 3,
            // FirstValue is 9 and LastValue is 4. The comparisons are strict, so of two records
            // with the same stamp or the same extreme the one met first stays.
            if (stamp < AStatisticResults.FirstValueDate) {
                AStatisticResults.FirstValueDate = stamp;
                AStatisticResults.FirstValue = value;
            }
            if (stamp > AStatisticResults.LastValueDate) {
                AStatisticResults.LastValueDate = stamp;
                AStatisticResults.LastValue = value;
            }
            if (value < minimum) {
                minimum = value;
                AStatisticResults.MinValueDate = stamp;
            }
            if (value > maximum) {
                maximum = value;
                AStatisticResults.MaxValueDate = stamp;
            }
        }
        values.push_back(value);
    }
    // The local minimum and maximum served only to find MinValueDate and MaxValueDate. The summary
    // figures themselves are worked out from the collected values.
    CalcSummaryStatistics(values, AStatisticResults);
}

// SerieMinX and SerieMaxX are read from the first and the last record without a search, so the
// records must ascend in ATimeXFieldIndex. The two global limits are widened and not reset, which
// lets one pair of variables run over several series; the caller sets their start values. An empty
// table leaves them as they are.
void TQClass_Table::CalculateParameterStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                                TSummaryStatisticResults& AStatisticResults, double& AGlobalTimeXMin,
                                                double& AGlobalTimeXMax) const {
    AStatisticResults.ResetValues();
    const int count = RecordCount();
    if (count == 0) return;
    AStatisticResults.SerieMinX = GetRecord(0)->GetValueReal(ATimeXFieldIndex);
    AStatisticResults.SerieMaxX = GetRecord(count - 1)->GetValueReal(ATimeXFieldIndex);
    AGlobalTimeXMin = std::min(AGlobalTimeXMin, AStatisticResults.SerieMinX);
    AGlobalTimeXMax = std::max(AGlobalTimeXMax, AStatisticResults.SerieMaxX);
    TQD_ValueArray values;
    for (int i = 0; i < count; ++i) {
        const TQClass_Record* record = GetRecord(i);
        // The x value and the statistic value are added together, so entry n of WeightedAvarageX
        // belongs to entry n of values. Both lists must be complete before CalcSummaryStatistics
        // is called.
        AStatisticResults.WeightedAvarageX.push_back(record->GetValueReal(ATimeXFieldIndex));
        values.push_back(record->GetValueReal(AStatisticFieldIndex));
    }
    CalcSummaryStatistics(values, AStatisticResults);
}

int TQClass_Table::CalculateRangeStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                           TSummaryStatisticResults& AStatisticResults, bool AUseNormValues) const {
    AStatisticResults.ResetValues();
    TQD_ValueArray values;
    for (int i = 0; i < RecordCount(); ++i) {
        const TQClass_Record* record = GetRecord(i);
        const double x = record->GetValueReal(ATimeXFieldIndex);
        // The edges 0 and 1 belong to the range. Written as a negation, the test also drops a NaN,
        // which would slip through "x < 0 || x > 1".
        if (AUseNormValues && !(x >= 0 && x <= 1)) continue;
        AStatisticResults.WeightedAvarageX.push_back(x);
        values.push_back(record->GetValueReal(AStatisticFieldIndex));
    }
    // With no value in range the results stay as ResetValues left them, and the returned count of
    // 0 tells the caller so.
    if (!values.empty()) CalcSummaryStatistics(values, AStatisticResults);
    return int(values.size());
}

// Takes the readable values with their sign, unlike CalculateFieldStatistic, which can turn
// negative ones around. Fewer than two values give 0.
double TQClass_Table::CalculatePercentil(int AFieldIndex, double APercent) const {
    TQuarvoRealCollection values;
    for (int i = 0; i < RecordCount(); ++i) {
        bool valid = false;
        const double value = GetRecord(i)->GetValueReal(AFieldIndex, valid);
        if (valid) values.AddUnchecked(value);
    }
    return values.Count() < 2 ? 0 : values.Percentile(APercent);
}

QString TQClass_Table::CalculateStatisticMacro(const TQClass_FieldDef* AFieldDef, int AFieldIndex,
                                               const QString& AStatisticName, const QString& AOptionalFormat,
                                               const TQClass_Record* AExcludeRecord) const {
    const QString name = UpperCase(AStatisticName);
    // With a field definition the number is shown in the field's own display form; without one it
    // becomes a plain text with a decimal point. The optional format is applied to that text
    // afterwards.
    const auto number = [&](double AValue) {
        const QString text = AFieldDef ? AFieldDef->FormatFloatDatabaseUnitDisplay(AValue) : FloatToStrPoint(AValue);
        return FormatNumberTextIfOptions(text, AOptionalFormat, AValue);
    };
    // This comes before the test for a field definition because a percentile can do without one.
    // The format parameter carries the percentage: "90" asks for the 90th percentile. A text that
    // is not a whole number from 1 to 99 gives an empty result.
    if (name.startsWith(QLatin1String("PERCENTIL"))) {
        if (RecordCount() == 0) return QString();
        int percent = 0;
        if (!TryStrToInt(AOptionalFormat, percent) || percent < 1 || percent > 99) return QString();
        return number(CalculatePercentil(AFieldIndex, percent));
    }
    if (!AFieldDef) return QString();
    if (AFieldDef->FieldTypeNumeric()) {
        TSummaryStatisticResults results;
        CalculateFieldStatistic(AFieldIndex, AFieldDef->MesParamNegativeAllowed(), results, AExcludeRecord);
        // Without values, COUNT is still a meaningful answer. The other names give an empty text,
        // so that the start values in results do not appear as if they were measured.
        if (results.Res_Count == 0) return name == QLatin1String("COUNT") ? QStringLiteral("0") : QString();
        // For numeric fields, FIRST and LAST follow the time stamps of the records. The branch for
        // other field types further down goes by the position in the table instead.
        if (name == QLatin1String("LAST")) return number(results.LastValue);
        if (name == QLatin1String("FIRST")) return number(results.FirstValue);
        if (name == QLatin1String("FIRSTDATE")) return FormatDate(results.FirstValueDate, AOptionalFormat);
        if (name == QLatin1String("LASTDATE")) return FormatDate(results.LastValueDate, AOptionalFormat);
        if (name == QLatin1String("MIN")) return number(results.Res_Min);
        if (name == QLatin1String("MAX")) return number(results.Res_Max);
        if (name == QLatin1String("MEAN")) return number(results.Res_Mean);
        if (name == QLatin1String("SUM")) return number(results.Res_Sum);
        if (name == QLatin1String("COUNT")) return QString::number(results.Res_Count);
        if (name == QLatin1String("MINDATE")) return FormatDate(results.MinValueDate, AOptionalFormat);
        if (name == QLatin1String("MAXDATE")) return FormatDate(results.MaxValueDate, AOptionalFormat);
        if (name == QLatin1String("STDDEV")) return number(results.Res_StdDev);
        if (name == QLatin1String("VARIANCE")) return number(results.Res_Variance);
        if (name == QLatin1String("VARIANCECOEFF")) return number(results.Res_VarianceCoefficient);
        return QString();
    }
    if (RecordCount() == 0) return QString();
    const TQClass_Record* record = name == QLatin1String("FIRST")  ? GetRecord(0)
                                   : name == QLatin1String("LAST") ? GetRecord(RecordCount() - 1)
                                                                   : nullptr;
    if (!record) return QString();
    if (AFieldDef->FieldTypeType() == TQuarvoFieldType::quarft_Date)
        return FormatDate(DMYTextToDate(record->GetValue(AFieldIndex)), AOptionalFormat);
    if (AFieldDef->IsTextMemo()) return record->GetValue(AFieldIndex);
    return QString();
}

// Walks the table once, gathers neighbouring records of the same interval and writes one result
// record per group to AResultTable. Since a group is closed as soon as a later interval begins,
// the records must ascend in ADateField.
void TQClass_Table::CalculateTimeStatistic(TStatisticMethods AStatisticMethods, TTimeRange ATimeRange,
                                           TTimeRangePos ATimeRangePos, int AStartMonth, TQClass_Table* AResultTable,
                                           int ADateField, int AValueField, int AResultFieldMean,
                                           int AResultFieldSum, int AResultFieldMin, int AResultFieldMinDate,
                                           int AResultFieldMax, int AResultFieldMaxDate,
                                           int AResultFieldMedian) const {
    if (RecordCount() == 0 || !AResultTable) return;
    using enum TStatisticMethod;
    const auto complete = [&](const TTimeGroup& AGroup) {
        if (AGroup.Records.empty()) return;
        // The result record is set up from the first record of the group, then its date and the
        // requested figures are overwritten. This happens before the values are read, so a group
        // without a readable value still leaves a record with its date.
        TQClass_Record* result = AResultTable->AddRecord(AGroup.Records.front());
        result->SetValueReal(ADateField, AGroup.Date, ResultDecimals);
        std::vector<double> values;
        std::vector<const TQClass_Record*> holders;
        for (const TQClass_Record* record : AGroup.Records) {
            bool valid = false;
            const double value = record->GetValueReal(AValueField, valid);
            if (!valid) continue;
            // values and holders grow together, so that ExtremeDateText can get from a value back
            // to its record.
            values.push_back(value);
            holders.push_back(record);
        }
        if (values.empty()) return;
        double sum = 0;
        for (double value : values) sum += value;
        const double minimum = *std::min_element(values.begin(), values.end());
        const double maximum = *std::max_element(values.begin(), values.end());
        if (AStatisticMethods.Contains(tsm_Mean))
            result->SetValueReal(AResultFieldMean, sum / double(values.size()), ResultDecimals);
        if (AStatisticMethods.Contains(tsm_Sum)) result->SetValueReal(AResultFieldSum, sum, ResultDecimals);
        if (AStatisticMethods.Contains(tsm_Median)) {
            // A copy is sorted because values has to keep the order of holders. For 1, 2, 4, 9 the
            // median is the mean of the two middle values, 3.
            std::vector<double> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            const size_t n = sorted.size();
            const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
            result->SetValueReal(AResultFieldMedian, median, ResultDecimals);
        }
        if (AStatisticMethods.Contains(tsm_Min)) result->SetValueReal(AResultFieldMin, minimum, ResultDecimals);
        if (AStatisticMethods.Contains(tsm_Max)) result->SetValueReal(AResultFieldMax, maximum, ResultDecimals);
        // The date texts are switched by the field index, with -1 for "not wanted", and do not
        // depend on AStatisticMethods.
        if (AResultFieldMinDate != -1)
            result->SetValue(AResultFieldMinDate, ExtremeDateText(holders, values, minimum, ADateField));
        if (AResultFieldMaxDate != -1)
            result->SetValue(AResultFieldMaxDate, ExtremeDateText(holders, values, maximum, ADateField));
    };

    const bool middle = ATimeRangePos == TTimeRangePos::tiaxp_middle;
    // These ranges put the matching records of the whole table into one group, whatever their
    // year. For a single month, AStartMonth is the wanted month itself. For a half-year it is the
    // first of six: with 11, April gives (4 - 11 + 12) % 12 + 1 = 6 and is in, May gives 7 and is
    // out.
    if (ATimeRange == TTimeRange::tiaxrt_singlemonth || ATimeRange == TTimeRange::tiaxrt_singlehalfyear ||
        ATimeRange == TTimeRange::tiaxrt_allyears) {
        TTimeGroup group;
        for (int i = 0; i < RecordCount(); ++i) {
            const TQClass_Record* record = GetRecord(i);
            quint16 year = 0;
            quint16 month = 0;
            quint16 day = 0;
            DecodeDate(RecordTimeStamp(*record, ADateField), year, month, day);
            const int shiftedMonth = (month - AStartMonth + 12) % 12 + 1;
            const bool member = ATimeRange == TTimeRange::tiaxrt_allyears ||
                                (ATimeRange == TTimeRange::tiaxrt_singlemonth ? month == AStartMonth
                                                                              : shiftedMonth < 7);
            if (member) group.Records.push_back(record);
        }
        complete(group);
        return;
    }
    TTimeGroup group;
    TDateTime previous = 0;
    for (int i = 0; i < RecordCount(); ++i) {
        const TQClass_Record* record = GetRecord(i);
        TDateTime stamp = 0;
        if (!IntervalTimeStamp(RecordTimeStamp(*record, ADateField), ATimeRange, middle, AStartMonth, stamp)) return;
        // A larger stamp closes the open group. That group gets the previous stamp, because the
        // new one already belongs to the next interval. By the hour, 8:10, 8:50 and 9:05 have the
        // stamps 8:00, 8:00 and 9:00, so the third record closes the group of 8:00.
        if (!group.Records.empty() && stamp > previous) {
            group.Date = previous;
            complete(group);
            group.Records.clear();
        }
        group.Records.push_back(record);
        previous = stamp;
    }
    // No later record follows to close the last group, so it is completed here.
    group.Date = previous;
    complete(group);
}

// Scales a column to the range 0 to 1: 2, 4, 6 become 0, 0.5, 1 with AUsedScale 4 and AMinVal 2,
// and value * AUsedScale + AMinVal leads back. With fewer than two records neither output is
// written, so callers set them beforehand, as the overload below does.
void TQClass_Table::Normiere(int AColumnIndex, double& AUsedScale, double& AMinVal) {
    if (RecordCount() < 2) return;
    TSummaryStatisticResults results;
    // Negative values must be allowed here. Otherwise -3 would enter the minimum as 3, while the
    // loop below scales the signed value.
    CalculateFieldStatistic(AColumnIndex, true, results, nullptr);
    AUsedScale = results.Res_Max - results.Res_Min;
    AMinVal = results.Res_Min;
    // A constant column has the scale 0 and would divide by zero, so its values stay unchanged.
    if (results.Res_Min == results.Res_Max) return;
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        bool valid = false;
        const double value = record->GetValueReal(AColumnIndex, valid);
        if (valid) record->SetValueReal(AColumnIndex, (value - AMinVal) / AUsedScale);
    }
}

void TQClass_Table::Normiere(int AColumnIndex) {
    double scale = 0;
    double minimum = 0;
    Normiere(AColumnIndex, scale, minimum);
}

// Replaces the field by the result of a formula in which $PARAM$, in upper or lower case, stands
// for the field's text. With "$PARAM$*2" a field of 3 is evaluated as "3*2" and becomes 6. Where
// the formula cannot be evaluated, the record keeps its value.
void TQClass_Table::CalculateSimpleParamFormel(const QString& AFormel, int AParamField) {
    if (AFormel.isEmpty()) return;
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        QString formula = AFormel;
        formula.replace(QLatin1String("$PARAM$"), record->GetValue(AParamField), Qt::CaseInsensitive);
        double value = 0;
        if (TryCalculateFormula(formula, value)) record->SetValueReal(AParamField, value);
    }
}

// ---- chart series

void TQClass_Table::CalculateCurvePoints(const IQuarvoWorldConversion& AWorld, TQClass_Table* ACurvePoints,
                                         bool ADrawStair, bool ADrawToChartEnd) const {
    if (!ACurvePoints) return;
    // The source holds x, y and a flag in fields 0, 1 and 4, with x = 0 as the left and x = 1 as
    // the right edge of the chart. Its records must ascend in x, because the walk ends at the
    // first x of 1 or more. ACurvePoints should come in empty: the entry point at the left edge
    // depends on its record count.
    const int deviceY0 = AWorld.ConWY(0);
    bool havePrevious = false;
    int previousDeviceY = 0;
    int previousFlag = 0;
    const auto append = [&](int ADeviceY, int ADeviceX, int AFlag) {
        TQClass_Record* point = ACurvePoints->AppendRecord();
        // The device y goes into field 0 and the device x into field 1, the reverse of the source
        // table.
        point->SetValueInt(0, ADeviceY);
        point->SetValueInt(1, ADeviceX);
        point->SetValueInt(4, AFlag);
    };
    const auto addPoint = [&](double x, double y, int flag) {
        const int deviceX = AWorld.ConWX(x);
        // Mirrors the point at the device line of y = 0: if that line is at 200 and ConWY(y) gives
        // 150, the point lies at 250.
        const int deviceY = 2 * deviceY0 - AWorld.ConWY(y);
        bool step = false;
        // A stair runs level at the old height up to the new x and then jumps, so a corner is put
        // in before the new point. After a point with flag 2 the corner takes over the 2 and the
        // new point gets 0. Other flags add no corner.
        if (ADrawStair && havePrevious) {
            if (previousFlag == 0) {
                append(previousDeviceY, deviceX, 0);
                step = true;
            } else if (previousFlag == 2) {
                append(previousDeviceY, deviceX, 2);
                flag = 0;
                step = true;
            }
        }
        append(deviceY, deviceX, flag);
        // The series ends with the step.
        if (step && x == 1) ACurvePoints->DeleteRecord(ACurvePoints->RecordCount() - 1);
        havePrevious = true;
        previousDeviceY = deviceY;
        previousFlag = flag;
    };

    bool endedEarly = false;
    for (int i = 0; i < RecordCount() && !endedEarly; ++i) {
        const TQClass_Record* record = GetRecord(i);
        const double x = record->GetValueReal(0);
        const double y = record->GetValueReal(1);
        const int flag = record->GetValueInt(4);
        const TQClass_Record* before = i > 0 ? GetRecord(i - 1) : nullptr;
        const double bx = before ? before->GetValueReal(0) : 0;
        const double by = before ? before->GetValueReal(1) : 0;
        const int bflag = before ? before->GetValueInt(4) : 0;
        if (x == 0) {
            addPoint(x, y, flag);
        } else if (x < 0) {
            continue;
        } else if (x < 1) {
            // The first point inside the chart whose predecessor lies left of it gets an entry
            // point on the left edge, so that the line starts there and not at the first record.
            if (ACurvePoints->RecordCount() == 0 && before) addPoint(0, CrossingY(bx, by, x, y, 0), bflag);
            addPoint(x, y, flag);
        } else if (x == 1) {
            if (before && bx < 0) addPoint(0, CrossingY(bx, by, x, y, 0), bflag);
            addPoint(x, y, flag);
            endedEarly = true;
        } else if (x > 1) {
            if (before) {
                // A segment can span the whole chart, for example from x = -0.2 to 1.4. It then
                // needs a crossing on the left edge as well as one on the right.
                if (bx < 0) addPoint(0, CrossingY(bx, by, x, y, 0), bflag);
                addPoint(1, CrossingY(bx, by, x, y, 1), bflag);
            }
            endedEarly = true;
        }
    }
    // Extends a series that stops short of the right edge by a level line at its last height. It
    // calls append directly because the height read back is already a device value and no stair
    // corner is wanted.
    if (ADrawToChartEnd && !endedEarly && ACurvePoints->RecordCount() > 0)
        append(ACurvePoints->GetRecord(ACurvePoints->RecordCount() - 1)->GetValueInt(0), AWorld.ConWX(1), 0);
}

// ---- comparison lists

QString TQClass_Table::LISTCOMPARE_ClassificateRecord(const TQClass_CompListGroup* ACompListGroup,
                                                      const TQClass_Record* ARecord) const {
    if (!ACompListGroup || !ARecord || !ACompListGroup->CompLists()) return QString();
    const TQClass_CompLists* lists = ACompListGroup->CompLists();
    const int last = lists->Count() - 1;
    // level is the index of the highest list whose limit has been exceeded so far, -1 for none.
    // The lists are expected in order from the lowest to the highest limits.
    int level = -1;
    bool limitFound = false;
    TRecordValueEnumerator values = ARecord->GetEnumerator();
    while (level < last && values.MoveNext()) {
        const TRecordValueItem item = values.GetCurrent();
        double value = 0;
        // Zero, negative and NaN values have nothing to exceed and are skipped, as are texts that
        // are not numbers.
        if (!TryTextToFloatValue(item.Value, value) || !(value > 0)) continue;
        const TQClass_FieldDef* fieldDef = ARecord->HasFieldDef(item.FieldIndex);
        if (!fieldDef) continue;
        // Starts above the level already reached, since a lower list cannot change the result any
        // more. With limits 10, 50 and 100, a value of 60 passes the first two, sets level to 1
        // and stops at the third. Lists without a limit for this field are passed over.
        for (int l = level + 1; l <= last; ++l) {
            const TQClass_CompList* list = lists->List(l);
            const TQClass_CompListField* limit = list ? list->FIELD_Get(fieldDef->Field_Name()) : nullptr;
            if (!limit) continue;
            limitFound = true;
            double compareValue = 0;
            // One value that cannot be brought to the unit of its limit decides the result for the
            // whole record.
            if (!ACompListGroup->LISTCOMPARE_TryGetRecordCompareValue(value, fieldDef, limit, compareValue))
                return QStringLiteral("Unit Error");
            if (compareValue <= limit->Value()) break;
            level = l;
        }
    }
    // No field of the record met a limit, which is different from staying below all of them. This
    // also catches a group without lists before List(last) is used.
    if (!limitFound) return QString();
    if (level >= last) return QLatin1Char('>') + lists->List(last)->ListName();
    // The record belongs to the first list it does not exceed: level 1 in the example above gives
    // the third list, level -1 the first.
    const TQClass_CompList* list = lists->List(level + 1);
    return list->Short().isEmpty() ? list->ListName() : list->Short();
}

bool TQClass_Table::LISTCOMPARE_CalculateField(const TQClass_CompListGroup* ACompListGroup,
                                               const TQClass_Record* ARecord, const TQClass_FieldDef* AField,
                                               int AFieldIndex, const TQClass_CompListField* CompListField,
                                               TQClass_Record* CompareResult) const {
    if (!ACompListGroup || !ARecord || !AField || !CompListField || !CompareResult) return false;
    if (ARecord->GetValueEmpty(AFieldIndex)) return false;
    bool valid = false;
    const double value = ARecord->GetValueReal(AFieldIndex, valid);
    if (!valid) return false;
    double measured = 0;
    if (!ACompListGroup->LISTCOMPARE_TryGetRecordCompareValue(value, AField, CompListField, measured)) return false;
    const double limit = CompListField->Value();
    // Only a real exceedance is reported; a value equal to the limit is not one. Demanding a
    // positive limit also guards the two divisions below. Nothing has been written to
    // CompareResult up to this point, so false leaves it unchanged.
    if (!(limit > 0) || !(measured > limit)) return false;
    CompareResult->SetValue(0, AField->Field_Name());
    CompareResult->SetValue(1, AField->Field_Long());
    CompareResult->SetValueReal(2, limit);
    CompareResult->SetValue(3, CompListField->FieldUnitSymbol());
    CompareResult->SetValueReal(4, measured);
    // Fields 5 and 6 hold the exceedance as a factor and in percent: a measured 60 against a limit
    // of 50 gives 1.2 and 20.
    CompareResult->SetValueReal(5, measured / limit, 4);
    CompareResult->SetValueReal(6, (measured - limit) * 100 / limit, 2);
    // Keeps the way back from the result to the field of the compared record.
    CompareResult->RecordID = AFieldIndex;
    return true;
}

bool TQClass_Table::LISTCOMPARE_CalculateField(const TQClass_CompListGroup* ACompListGroup,
                                               const TQClass_Record* ARecord, const TQClass_FieldDef* AField,
                                               int AFieldIndex, const TQClass_CompListField* CompListField) const {
    // Answers just whether the limit is exceeded; the filled record is a throwaway.
    const auto result = CreateRoot<TQClass_Record>();
    return LISTCOMPARE_CalculateField(ACompListGroup, ARecord, AField, AFieldIndex, CompListField, result.get());
}

void TQClass_Table::LISTCOMPARE_CalculateRecord(const TQClass_CompListGroup* ACompListGroup,
                                                const TQClass_CompList* ACompList, const TQClass_Record* ARecord,
                                                const TQClass_FieldDefs* ARecordFieldDefs,
                                                const TStringList& ACalculateFields) {
    if (!ACompList || !ARecordFieldDefs) return;
    // Adds one record to this table for each named field that exceeds its limit. Names without a
    // limit in the comparison list or without a field definition are passed over, so the table may
    // stay empty.
    for (int i = 0; i < ACalculateFields.Count(); ++i) {
        const QString& name = ACalculateFields.Strings(i);
        const TQClass_CompListField* limit = ACompList->FIELD_Get(name);
        if (!limit) continue;
        const int fieldIndex = ARecordFieldDefs->FindFieldIndex(name);
        const TQClass_FieldDef* fieldDef = ARecordFieldDefs->FieldDef(fieldIndex);
        if (!fieldDef) continue;
        const auto result = CreateRoot<TQClass_Record>();
        if (LISTCOMPARE_CalculateField(ACompListGroup, ARecord, fieldDef, fieldIndex, limit, result.get()))
            AddRecord(result.get());
    }
}

} // namespace quarvo
