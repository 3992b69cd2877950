/*
 * Runs questions and settings over the series of a time-line chart and computes the points of a
 * series that combines others. Points live in the table each series returns from Pictures, with
 * the time in field 0 and the value in field 1. ClearPictures gives every series a fresh table,
 * and CalcAggregation then appends to one table what it reads from the tables of its sources, so
 * the sources need their points first. The summary range and the legend texts depend on the
 * finished points and therefore come last. The draw-series class holds one such collection as its
 * child 1 and answers from it.
 */
#include "charts/timelines/TQClass_QDTimeLineSeries.h"

#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"

#include <QHash>

#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineSeries)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineDrawSeries)

namespace {

// Marks a query name as that of a frame query. The trailing blank is part of the mark, so the
// frame query A is stored as "-> A".
const QString FrameQueryPrefix = QStringLiteral("-> ");

// Picks the series whose points count for the chart's range and may feed an aggregation. The
// pointer is not tested here, so callers check it first.
bool IsDataOrAggregation(const TQClass_QDTimeLineSerie* ASerie) {
    const TQDTimeLineSerieType Type = ASerie->SerieType();
    return Type == TQDTimeLineSerieType::gdtlsData || Type == TQDTimeLineSerieType::gdtlsAggregation;
}

// The work records of an aggregation: one per time stamp, in the order the time stamps first appeared, with one
// column per used source. An index by the bits of the time stamp finds the record of a point at once.
class TAggregationWork {
public:
    // Columns can be shorter than the number of sources, because it grows only when a value is put
    // into a later column. Readers must treat a missing cell like an empty one.
    struct TRecord {
        double Time;
        std::vector<std::optional<double>> Columns;
    };

    // An empty value still creates the record and its cell, so the time stamp is known, but it
    // does not erase anything. If one source has several points at the same time, the last
    // non-empty value wins: 4, then 7, then empty leaves 7.
    void Put(double ATime, int AColumn, std::optional<double> AValue) {
        TRecord& Record = Find(ATime);
        if (int(Record.Columns.size()) <= AColumn) Record.Columns.resize(size_t(AColumn) + 1);
        if (AValue) Record.Columns[size_t(AColumn)] = AValue;
    }
    const std::vector<TRecord>& Records() const { return FRecords; }

private:
    // The returned reference points into FRecords and holds only until the next record is added,
    // because the vector may move its contents when it grows. Put is finished with it before that.
    TRecord& Find(double ATime) {
        // A NaN time stamp equals no other: each such point has its own record.
        if (std::isnan(ATime)) return FRecords.emplace_back(TRecord{ATime, {}});
        // +0 and -0 are equal time stamps with different bits.
        const quint64 Key = std::bit_cast<quint64>(ATime == 0.0 ? 0.0 : ATime);
        // Apart from the two zeros, time stamps match only when they are equal bit for bit. Two
        // that differ by a rounding error get two records.
        const auto Found = FIndex.constFind(Key);
        if (Found != FIndex.constEnd()) return FRecords[size_t(*Found)];
        // The size before the append is the position the new record will have, so this line must
        // come before emplace_back. Positions stay valid when the vector grows, which pointers
        // would not.
        FIndex.insert(Key, int(FRecords.size()));
        return FRecords.emplace_back(TRecord{ATime, {}});
    }

    std::vector<TRecord> FRecords;
    QHash<quint64, int> FIndex;
};

// Writes the same two fields that CalcAggregation reads from its sources, so the result of one
// aggregation can feed another.
void AppendPoint(TQClass_Table* ATable, double ATime, double AValue) {
    TQClass_Record* Record = ATable->AppendRecord();
    Record->SetValueReal(0, ATime, 6);
    Record->SetValueReal(1, AValue, 6);
}

} // namespace

void TQClass_QDTimeLineSeries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QDTimeLineSerie::Class());
}

QString TQClass_QDTimeLineSeries::GetUserClassName() const {
    return GetText(3808);
}

void TQClass_QDTimeLineSeries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
    CollectionOptions.CollectionClass = TQClass_QDTimeLineSerie::Class();
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3101;
}

TQClass_QDTimeLineSerie* TQClass_QDTimeLineSeries::Serie(int AIndex) const {
    // Passing this check does not guarantee a series: the cast below gives nullptr for an item of
    // another class, which is why the loops here test each result.
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_QDTimeLineSerie*>(Items()[size_t(AIndex)]);
}

// ---------------------------------------------------------------------------------------------------------------
// The interface of the series' parts

void TQClass_QDTimeLineSeries::SERIES_GetNamesByType(TQDTimeLineSerieType AType, TStringList& AList) const {
    SERIES_GetNamesByTypes({AType}, AList);
}

void TQClass_QDTimeLineSeries::SERIES_GetNamesByTypes(TQDTimeLineSerieTypeSet ATypes, TStringList& AList) const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_QDTimeLineSerie* S = Serie(i); S && ATypes.Contains(S->SerieType()))
            AList.Add(S->GetUserClassName());
}

// Compares UserCaption, whereas the name lists above are filled from GetUserClassName. With
// duplicate captions the series that comes first in the collection hides the others.
TQClass_QDTimeLineSerie* TQClass_QDTimeLineSeries::SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType AType,
                                                                                   const QString& ACaption) const {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = Serie(i); S && S->SerieType() == AType && S->UserCaption() == ACaption)
            return S;
    return nullptr;
}

TQClass_QDTimeLineRegression* TQClass_QDTimeLineSeries::SERIES_GetRegression(const QString& ACaption) const {
    const TQClass_QDTimeLineSerie* S = SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType::gdtlsRegression, ACaption);
    // A nullptr can mean that no such series exists or that the series found has no regression
    // part.
    return S ? S->Regression() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Results

void TQClass_QDTimeLineSeries::ClearPictures() {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = Serie(i)) S->ClearPictures();
}

bool TQClass_QDTimeLineSeries::HasPictures() const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_QDTimeLineSerie* S = Serie(i); S && S->HasPictures()) return true;
    return false;
}

void TQClass_QDTimeLineSeries::GetUsedDatTypes(TStringList& AList) const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_QDTimeLineSerie* S = Serie(i)) S->GetUsedDatTypes(AList);
}

void TQClass_QDTimeLineSeries::CalculateSummaryStatistic() {
    // The range starts inside out, with the minimum far in the future and the maximum far in the
    // past, so that real points replace both. The two bounds are handed from series to series and
    // collect the overall range.
    MinTimeStamp = EncodeDate(9999, 1, 1);
    MaxTimeStamp = EncodeDate(1000, 1, 1);
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = Serie(i); S && IsDataOrAggregation(S))
            S->CalculateSummaryStatistic(MinTimeStamp, MaxTimeStamp);
    quint16 Year = 0, Month = 0, Day = 0;
    DecodeDate(MinTimeStamp, Year, Month, Day);
    // A minimum still in the year 9999 means that no series supplied a point.
    if (Year < 9999) return;
    // The substitute range depends on today's date: in 2030 it covers the years 2025 to 2035.
    DecodeDate(Date(), Year, Month, Day);
    MinTimeStamp = EncodeDate(Year - 5, 1, 1);
    MaxTimeStamp = EncodeDate(Year + 5, 12, 31);
}

// Collects the source values per time stamp, stops if there is nothing to combine, turns each
// record into points and sorts them by time. New points are appended and existing ones are not
// removed, so ClearPictures must run before a recalculation, or the old points stay beside the new
// ones.
void TQClass_QDTimeLineSeries::CalcAggregation(TQClass_QDTimeLineSerie* AAggregation) {
    const TQClass_QDTimeLineAggregation* Aggregation = AAggregation ? AAggregation->Aggregation() : nullptr;
    const TQClass_IDList* SourceIDs = Aggregation ? Aggregation->SourceSeries() : nullptr;
    TQClass_Table* Result = AAggregation ? AAggregation->Pictures() : nullptr;
    if (!SourceIDs || !Result) return;
    const TQClass_QDTimeLineSerieTimeRange* Window = AAggregation->EffectiveTimeRange();
    const int OwnPosition = AAggregation->PositionInSeries();
    const TStatisticMethod Method = Aggregation->StatisticType();

    // 1. The work records, one column per used source.
    TAggregationWork Work;
    int ColumnCount = 0;
    bool ListsItself = false;
    for (int i = 0; i < SourceIDs->Count(); ++i) {
        const quint32 ID = SourceIDs->GetID(i);
        // Noted before the filters below, which drop the series itself as a source; the stack
        // check after the loop still needs to know that it was listed.
        if (OwnPosition > 0 && ID == quint32(OwnPosition)) ListsItself = true;
        // The range is tested while the ID is still unsigned, so a huge ID cannot turn into a
        // negative index in the cast below.
        if (ID < 1 || ID > quint32(SerieCount())) continue;
        const TQClass_QDTimeLineSerie* Source = Serie(int(ID) - 1);
        if (!Source || Source == AAggregation || !IsDataOrAggregation(Source)) continue;
        // The column is taken before the points are looked at, so a source without points still
        // counts as one. When every column is required, such a source keeps all records incomplete
        // and no point results. A source listed twice takes two columns and counts twice: a value
        // of 5 then sums to 10.
        const int Column = ColumnCount++;
        const TQClass_Table* Points = Source->Pictures();
        for (int p = 0; Points && p < Points->RecordCount(); ++p) {
            const TQClass_Record* Point = Points->GetRecord(p);
            if (!Point) continue;
            const double Time = Point->GetValueReal(0);
            // Without a time range no point is excluded.
            if (Window && Window->ExcludesTime(Time)) continue;
            const double Value = Point->GetValueReal(1);
            // NaN is stored as an empty cell; as a number it would turn the sum, mean and
            // difference of its record into NaN.
            Work.Put(Time, Column, std::isnan(Value) ? std::nullopt : std::optional<double>(Value));
        }
    }
    // 2. and 3. Nothing to combine, or a stack of itself.
    if (ColumnCount == 0) return;
    // Only a stack is given up when the series lists itself. The other methods simply go on with
    // the remaining sources.
    if (Method == TStatisticMethod::tsm_Stack && ListsItself) return;

    const bool EveryColumn = Aggregation->AggregationType() == Ttlaopt::tlago_EqualTimeStamp;
    const bool Bars = AAggregation->StackGraphic() &&
                      AAggregation->StackGraphic()->StackGraphicType() == TQDTimeLineStackGraphicType::gdtsBar;
    std::vector<double> Values;
    // Records come in first-seen order: times 1 and 3 from one source followed by 2 from the next
    // arrive as 1, 3, 2. The sort at the end brings the points into time order.
    for (const TAggregationWork::TRecord& Record : Work.Records()) {
        Values.clear();
        int Filled = 0;
        for (int c = 0; c < ColumnCount; ++c) {
            const std::optional<double> Cell =
                c < int(Record.Columns.size()) ? Record.Columns[size_t(c)] : std::optional<double>();
            if (Cell) ++Filled;
            if (Cell)
                Values.push_back(*Cell);
            else if (Method == TStatisticMethod::tsm_Stack)
                Values.push_back(0); // an empty stack level counts 0
        }
        // Filled counts real values and not the zeros that fill gaps in a stack, so an incomplete
        // stack is dropped too. With three sources and two values, Filled is 2 and the record
        // gives no point.
        if (EveryColumn && Filled < ColumnCount) continue;
        switch (Method) {
        case TStatisticMethod::tsm_Stack: {
            // Each source gives one point, all at the same time. Cells 2, empty and 3 give 2, 2
            // and 5 for curves, which need the accumulated height, and 2, 0 and 3 for bars, which
            // get the single heights.
            double Level = 0;
            for (double V : Values) {
                Level += V;
                AppendPoint(Result, Record.Time, Bars ? V : Level);
            }
            break;
        }
        case TStatisticMethod::tsm_Mean:
        case TStatisticMethod::tsm_Sum:
        case TStatisticMethod::tsm_Diff:
        case TStatisticMethod::tsm_Min:
        case TStatisticMethod::tsm_Max: {
            if (Values.empty()) break; // a time stamp whose values are all empty gives no statistic
            double Sum = 0, Min = Values.front(), Max = Values.front();
            for (double V : Values) {
                Sum += V;
                Min = std::min(Min, V);
                Max = std::max(Max, V);
            }
            double Value = Sum;
            // Divides by the number of values present and not by the number of sources: 4, empty
            // and 8 give 6.
            if (Method == TStatisticMethod::tsm_Mean) Value = Sum / double(Values.size());
            if (Method == TStatisticMethod::tsm_Min) Value = Min;
            if (Method == TStatisticMethod::tsm_Max) Value = Max;
            // The first value present minus all the others: 10, 3 and 2 have the sum 15, so the
            // result is 10 - (15 - 10) = 5. The order of the sources matters for this method alone
            // among the single-value ones.
            if (Method == TStatisticMethod::tsm_Diff) Value = Values.front() - (Sum - Values.front());
            AppendPoint(Result, Record.Time, Value);
            break;
        }
        default:
            // The median (and any later method) has no rule for aggregations: no points.
            break;
        }
    }
    // 4.
    Result->SortBySingleField(0, QLatin1Char('N'));
}

// ---------------------------------------------------------------------------------------------------------------
// Settings of all series

QString TQClass_QDTimeLineSeries::FindFormula(Ttlca_axis AAxis) const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_QDTimeLineSerie* S = Serie(i);
            S && S->Calculation() && S->DataSource() && S->Calculation()->AxisType() == AAxis)
            return S->DataSource()->Formula();
    return QString();
}

// Writes to every series on the axis that has a data source, while FindFormula reads only the
// first of them.
void TQClass_QDTimeLineSeries::SetFormula(Ttlca_axis AAxis, const QString& AFormula) {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = Serie(i);
            S && S->Calculation() && S->DataSource() && S->Calculation()->AxisType() == AAxis)
            S->DataSource()->SetFormula(AFormula);
}

void TQClass_QDTimeLineSeries::ShowSymbols(bool AShow) {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = Serie(i); S && S->Graphic()) S->Graphic()->SetDrawSymbols(AShow);
}

void TQClass_QDTimeLineSeries::BreakCurves(bool ABreak, quint32 ABreakValue, TTimeRange ABreakTime) {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = Serie(i); S && S->Graphic()) {
            // The value and the time are stored even when ABreak is false, so the earlier settings
            // are overwritten in that case as well.
            S->Graphic()->SetBreakCurve(ABreak);
            S->Graphic()->SetBreakCurveValue(ABreakValue);
            S->Graphic()->SetBreakCurveTime(ABreakTime);
        }
}

bool TQClass_QDTimeLineSeries::HasQVSelectors(TStringList* AList) const {
    bool Found = false;
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_QDTimeLineSerie* S = Serie(i);
        const TQClass_PreSelection* Selection = S && S->DataSource() ? S->DataSource()->PreSelection() : nullptr;
        if (!Selection || !Selection->HasQVSelectors(AList)) continue;
        Found = true;
        // Without a list the first hit settles the answer. With one the loop goes on, because
        // later series still have to add their selectors.
        if (!AList) break;
    }
    return Found;
}

bool TQClass_QDTimeLineSeries::HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam) {
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_QDTimeLineSerie* S = Serie(i);
        TQClass_PreSelection* Selection = S && S->DataSource() ? S->DataSource()->PreSelection() : nullptr;
        if (Selection && Selection->HasChangedQVSelectors(ASelectorName, ASelectorParam)) return true;
    }
    return false;
}

void TQClass_QDTimeLineSeries::DATA_HandleFrameQueryNames(const QString& AOldName, const QString& ANewName,
                                                          TStringList* AList) {
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_QDTimeLineSerie* S = Serie(i);
        TQClass_QDTimeLineDataSource* Source = S ? S->DataSource() : nullptr;
        if (!Source || !Source->QueryName().startsWith(FrameQueryPrefix)) continue;
        // Renaming comes before listing, so AList receives the new name. The whole name must
        // match: the old name A changes "-> A" but not "-> AB". With an empty AOldName the call
        // only lists.
        if (!AOldName.isEmpty() && Source->QueryName() == FrameQueryPrefix + AOldName)
            Source->SetQueryName(FrameQueryPrefix + ANewName);
        if (AList) AList->Add(Source->QueryName());
    }
}

bool TQClass_QDTimeLineSeries::HasBar() const {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_QDTimeLineSerie* S = Serie(i); S && S->IsBar()) return true;
    return false;
}

void TQClass_QDTimeLineSeries::CalculateTimeLineSpecialsLegendText() {
    using enum TQDTimeLineSerieType;
    for (int i = 0; i < SerieCount(); ++i) {
        TQClass_QDTimeLineSerie* S = Serie(i);
        if (!S || !S->CalculatedLines()) continue;
        const TQDTimeLineSerieType Type = S->SerieType();
        if (Type != gdtlsData && Type != gdtlsAggregation && Type != gdtlsRegression && Type != gdtlsGenerator)
            continue;
        // The range statistic must be calculated first, because the next statement passes
        // RangeStatisticResults on to the legend texts.
        if (S->CalculatedLines()->HasTimeRangeUser()) S->CalculateShowRangeStatistic(true);
        S->CalculatedLines()->CalculateLegendsText(S->Pictures(), S->FullStatisticResults, S->RangeStatisticResults);
    }
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineDrawSeries::InitProperties() {
    inherited::InitProperties();
    // The position 1 must match the one Series() reads.
    InitQuarvoClass(TQClass_QDTimeLineSeries::Class(), 1);
}

TQClass_QDTimeLineSeries* TQClass_QDTimeLineDrawSeries::Series() const {
    return GetObjectAs<TQClass_QDTimeLineSeries>(1);
}

int TQClass_QDTimeLineDrawSeries::FindDataSourceType(Ttlca_axis AAxis) const {
    const TQClass_QDTimeLineSeries* All = Series();
    for (int i = 0; All && i < All->SerieCount(); ++i)
        if (const TQClass_QDTimeLineSerie* S = All->Serie(i);
            S && S->Calculation() && S->DataSource() && S->Calculation()->AxisType() == AAxis)
            return S->DataSource()->DataSourceType();
    return 0;
}

// Looks at item 0 only and returns its query name as stored, including the "-> " of a frame query.
// If that item is no series or has no data source, the result is empty even when later series have
// one.
QString TQClass_QDTimeLineDrawSeries::GetFrameQueryName() const {
    const TQClass_QDTimeLineSeries* All = Series();
    const TQClass_QDTimeLineSerie* First = All ? All->Serie(0) : nullptr;
    return First && First->DataSource() ? First->DataSource()->QueryName() : QString();
}

} // namespace quarvo
