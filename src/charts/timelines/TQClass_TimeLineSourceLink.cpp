/*
 * Brings the values of source series onto the times of a master table and turns them into inputs
 * and results of a regression. AttachSourceStructuresToTable gives each link a column;
 * Merge2Series then fills that column per master record with one value or a mean, and deletes
 * records for which it finds none. FitCurve_DoCalculate fills the coefficients that curve values,
 * formula texts and DoPrepareInputValues read, so a polynomial link must be fitted before its
 * inputs are prepared. DoPrepareInputValues replaces the column values by their curve terms, which
 * leaves a problem that is linear in the multi-line coefficients. GetRegressionFormula and
 * GetGeneratorValue use those coefficients together with a constant passed in by the caller.
 */
#include "charts/timelines/TQClass_TimeLineSourceLink.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/QuarvoCurveFit.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "core/TQ_Property.h"
#include "document/TQ_Interfaces.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_TimeLineSourceLink)
QUARVO_CLASS_IMPL(TQClass_TimeLineSourceLinks)

namespace {

// Marks a value that is not available, such as a coefficient before any fit. It spreads through
// arithmetic, so a result built on a missing part is NaN as well.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A source value is kept both as number and as text, so that a single match can be written to the
// master table exactly as the series holds it, without a round trip through double.
struct TSourcePoint {
    double Time;
    double Value;
    QString ValueText; // as the series holds it
};

// A time moved by a count of units: minutes, hours and days by their length, months and years by the calendar;
// every other unit leaves it.
TDateTime MoveByUnits(TDateTime ATime, TTimeRange AUnit, int ACount) {
    switch (AUnit) {
    case TTimeRange::tiaxrt_minutes:
        // Date-times count in days, so a minute is 1/1440: 90 minutes add 0.0625. A negative count
        // moves back in time, which the frame start relies on.
        return ATime + ACount / 1440.0;
    case TTimeRange::tiaxrt_hours:
        return ATime + ACount / 24.0;
    case TTimeRange::tiaxrt_days:
        return ATime + ACount;
    case TTimeRange::tiaxrt_months:
        return IncMonth(ATime, ACount);
    case TTimeRange::tiaxrt_years:
        return IncMonth(ATime, 12 * ACount);
    default:
        return ATime;
    }
}

// The time when it is a date-time of the calendar; EConvertError otherwise.
double CheckedDateTime(double ATime) {
    // The finiteness test is needed because NaN would pass both comparisons. The lower bound is
    // still accepted, the upper one is not.
    if (!std::isfinite(ATime) || ATime < -693593.0 || ATime >= 2958466.0)
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(ATime, 0, 'g'));
    return ATime;
}

// The points as time (field 0) and value (field 1) texts of the table, which is emptied first.
void FillPointTable(TQClass_Table& ATable, const std::vector<TSourcePoint>& APoints) {
    // Merge2Series uses one table for all master records, so the points of the previous record
    // must go first.
    ATable.ClearRecords();
    for (const TSourcePoint& P : APoints) {
        TQClass_Record* R = ATable.AppendRecord();
        R->SetValue(0, FloatToStrPoint(P.Time));
        R->SetValue(1, P.ValueText);
    }
}

// Σ c_k·x^k for k from the degree down to 1 (no constant term); 0 for a degree below 1.
double PolynomTerms(const TQClass_TimeLineSourceLink& ALink, double AX) {
    double Sum = 0;
    // The cap of 9 is the last index of the ten coefficients. With degree 2, c1 = 2, c2 = 3 and x
    // = 2 the sum is 3·4 + 2·2 = 16; the constant c0 is left to the caller.
    for (int k = std::min(ALink.GetBestPolynomGrad(), 9); k >= 1; --k)
        Sum += ALink.GetFitCurve_Coeff(k) * std::pow(AX, k);
    return Sum;
}

} // namespace

void TQClass_TimeLineSourceLink::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetSourceSeriesName(QString());
    if (InitProperty<TQ_PropertyInt32>(2)) SetTimeShift(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetTimeShiftType(TTimeRange::tiaxrt_days);
    if (InitProperty<TQ_PropertyByte>(4)) SetCurveFitType(TCurveFitType::cft_LinearFit);
    if (InitProperty<TQ_PropertyByte>(5)) SetAutoCurveFit(false);
    if (InitProperty<TQ_PropertyByte>(6)) SetPolynomGrad(3);
    if (InitProperty<TQ_PropertyByte>(7)) SetMaxPolynomGrad(5);
    if (InitProperty<TQ_PropertyInt32>(8)) SetTimeSlot(1);
    if (InitProperty<TQ_PropertyByte>(9)) SetTimeSlotType(TTimeRange::tiaxrt_days);
    if (InitProperty<TQ_PropertyByte>(10)) SetTimeSlotDirection(TTimeSlotDirection::tisldir_both);
    if (InitProperty<TQ_PropertyInt32>(11)) SetTimeSlotLastMesExtend(0);
    if (InitProperty<TQ_PropertyByte>(12)) SetTimeSlotLastMesExtendType(TTimeRange::tiaxrt_days);
    InitQuarvoClass(TQClass_Regression_ExcludeSettings::Class(), 13, 1);
    // NaN stands for a coefficient not yet computed; 0 would look like a source without influence.
    if (InitProperty<TQ_PropertyReal>(14)) SetMultiLineRegrCoeff(NaN);
}

QString TQClass_TimeLineSourceLink::GetUserClassName() const {
    // The result is more than a caption: GetSourceSerie looks the series up by it and
    // AttachSourceStructuresToTable names the table column with it. A link without a series name
    // therefore searches under the substitute text.
    const QString Name = SourceSeriesName();
    if (!Name.isEmpty()) return Name;
    return GetText(IsMasterSource() ? 8535 : 3730);
}

TQClass_Regression_ExcludeSettings* TQClass_TimeLineSourceLink::GetExcludeSettings() const {
    return GetObjectAs<TQClass_Regression_ExcludeSettings>(13);
}

bool TQClass_TimeLineSourceLink::IsMasterSource() const {
    // Decided by the parent alone: a link inside the collection is an ordinary source, and one
    // held anywhere else, or without a parent, counts as the master.
    return !dynamic_cast<const TQClass_TimeLineSourceLinks*>(ParentQuarvo);
}

TQClass_QDTimeLineRegression* TQClass_TimeLineSourceLink::GetRegression() const {
    return GetParentClass<TQClass_QDTimeLineRegression>();
}

void TQClass_TimeLineSourceLink::GetAllPossibleSourceSeriesNames(TStringList& AList) const {
    // Cleared before the parent is asked, so a link outside any series collection gives an empty
    // list and not the caller's old entries.
    AList.Clear();
    IQuarvoQDTimeLineSeries* Series = nullptr;
    if (ParentSupports(Series)) Series->SERIES_GetNamesByType(TQDTimeLineSerieType::gdtlsData, AList);
}

TQClass_QDTimeLineSerie* TQClass_TimeLineSourceLink::GetSourceSerie() const {
    IQuarvoQDTimeLineSeries* Series = nullptr;
    // The series is looked up anew on each call and not held here, so callers must be ready for
    // nullptr after a series was renamed or removed.
    if (!ParentSupports(Series)) return nullptr;
    return Series->SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType::gdtlsData, GetUserClassName());
}

bool TQClass_TimeLineSourceLink::DateTimeInExcludeSlots(TDateTime ADateTime) const {
    // The time is compared as given, without the link's time shift. Missing settings or slots mean
    // that nothing is excluded.
    const TQClass_Regression_ExcludeSettings* Settings = GetExcludeSettings();
    const TQClass_Regression_ExcludeTimeSlots* Slots = Settings ? Settings->Regression_ExcludeTimeSlots() : nullptr;
    return Slots && Slots->IsExcluded(ADateTime);
}

TDateTime TQClass_TimeLineSourceLink::ShiftDateTime(TDateTime ADateTime) const {
    return MoveByUnits(ADateTime, GetTimeShiftType(), TimeShift());
}

void TQClass_TimeLineSourceLink::GetTimeFrame(TDateTime AMasterTime, TDateTime& AFrameStart,
                                              TDateTime& AFrameStop) const {
    // The shifted time is computed on the way but not handed out; Merge2Series calls the rule
    // directly because it needs that time too.
    const TFrameRule Rule = FrameRule();
    TDateTime Shifted = 0;
    Rule.Frame(AMasterTime, Shifted, AFrameStart, AFrameStop);
}

TQClass_TimeLineSourceLink::TFrameRule TQClass_TimeLineSourceLink::FrameRule() const {
    // Copies the settings into a plain value, so a loop over many master times reads the
    // properties once.
    return {GetTimeShiftType(), TimeShift(), GetTimeSlotType(), TimeSlot(),
            GetTimeSlotDirection() == TTimeSlotDirection::tisldir_both};
}

void TQClass_TimeLineSourceLink::TFrameRule::Frame(TDateTime AMasterTime, TDateTime& AShifted, TDateTime& AStart,
                                                   TDateTime& AStop) const {
    // The shift comes first and the slot is laid around the shifted time. For master day 10, a
    // shift of -2 days and a slot of 1 day the shifted time is day 8 and the frame runs from 7 to
    // 9, or from 7 to 8 when the slot reaches in one direction.
    AShifted = MoveByUnits(AMasterTime, ShiftUnit, Shift);
    AStart = MoveByUnits(AShifted, SlotUnit, -Slot);
    AStop = BothDirections ? MoveByUnits(AShifted, SlotUnit, Slot) : AShifted;
}

// Walks the master records and the source points together. Each master record ends up either with
// a value in the link's column or deleted, so later sources see only the records that all earlier
// ones could serve. The column index must be set beforehand, and both master times and source
// points are expected in ascending time.
void TQClass_TimeLineSourceLink::Merge2Series(TQClass_Table* AMasterTable) {
    const TQClass_QDTimeLineSerie* Source = GetSourceSerie();
    // With no source or an empty master table nothing is touched: no record is deleted and no
    // value is counted.
    if (!AMasterTable || AMasterTable->RecordCount() == 0 || !Source || !Source->Pictures()) return;
    const int DateField = AMasterTable->FindFieldIndex(QStringLiteral("DATUM"));
    std::vector<TSourcePoint> Copy;
    const TQClass_Table* Points = Source->Pictures();
    Copy.reserve(size_t(Points->RecordCount()));
    for (int i = 0; i < Points->RecordCount(); ++i) {
        const TQClass_Record* P = Points->GetRecord(i);
        // Works on a copy because points are reordered and dropped below while the series must
        // stay as it is. One time outside the valid range raises EConvertError before the master
        // table has been changed.
        Copy.push_back({CheckedDateTime(P->GetValueReal(0)), P->GetValueReal(1), P->GetValue(1)});
    }
    std::vector<TSourcePoint> Carry;
    // The window before the last master time's frame whose values may serve that time.
    TDateTime LastStart = 0, LastStop = 0;
    // Taken before the loop, while the last master record is certain to be there; the loop may
    // delete records.
    GetTimeFrame(CheckedDateTime(AMasterTable->GetRecord(AMasterTable->RecordCount() - 1)->GetValueReal(DateField)),
                 LastStart, LastStop);
    // An extension of 0 switches the fallback off. If the last frame starts at day 7 and the
    // extension is 3 days, points strictly between day 4 and day 7 can stand in for the last
    // master time.
    const bool Extend = TimeSlotLastMesExtend() != 0;
    const TDateTime ExtendStart =
        Extend ? MoveByUnits(LastStart, GetTimeSlotLastMesExtendType(), -TimeSlotLastMesExtend()) : LastStart;

    // Master times ascend, so the points that fall before a window are a prefix of the copy: they are dropped by
    // moving its head.
    size_t Head = 0;
    const std::unique_ptr<TQClass_Table> UsableTable = CreateRoot<TQClass_Table>();
    const TFrameRule Rule = FrameRule();
    const TQClass_Regression_ExcludeSettings* Settings = GetExcludeSettings();
    const TQClass_Regression_ExcludeTimeSlots* Slots = Settings ? Settings->Regression_ExcludeTimeSlots() : nullptr;
    for (int i = 0; i < AMasterTable->RecordCount();) {
        TQClass_Record* Record = AMasterTable->GetRecord(i);
        const TDateTime Master = CheckedDateTime(Record->GetValueReal(DateField));
        TDateTime Shifted = 0, Start = 0, Stop = 0;
        Rule.Frame(Master, Shifted, Start, Stop);
        std::vector<TSourcePoint> Usable;
        for (size_t j = Head; j < Copy.size();) {
            const double T = Copy[j].Time;
            // Both frame ends are exclusive, so the shifted time needs its own test: in a
            // one-sided frame from 7 to 8 it equals the end and would be lost. A point at 8
            // counts, one at 7 does not. With a slot of 0 just the exact time matches.
            const bool InFrame = ((Start < T && T < Stop) || T == Shifted) && !(Slots && Slots->IsExcluded(T));
            if (InFrame) {
                // The point stays in the copy, since frames of neighbouring master times may
                // overlap and the same value may serve several of them.
                Usable.push_back(Copy[j]);
                ++j;
            } else if (T < Start) {
                // A point passes here once, when it is dropped for good, so it cannot enter Carry
                // twice. It may have served an earlier master time and still be carried for the
                // last one.
                if (Extend && ExtendStart < T && T < LastStart) Carry.push_back(Copy[j]);
                // Removed from the copy: a point before the window that follows kept points is moved to the head.
                if (j != Head) std::rotate(Copy.begin() + std::ptrdiff_t(Head), Copy.begin() + std::ptrdiff_t(j),
                                           Copy.begin() + std::ptrdiff_t(j) + 1);
                // Both indexes advance because the rotation moved the kept points up by one and
                // preserved their order: with kept points at 2 and 3 and a dropped one at 4, the
                // dropped point goes to 2, the kept ones to 3 and 4, and the scan continues at 5.
                ++Head;
                ++j;
            } else {
                ++j;
                // Later points cannot fall into this frame, so the scan ends. A point on the frame
                // start or end, or an excluded one inside the frame, is passed over without ending
                // it.
                if (T > Stop) break;
            }
        }
        // Applies to the last master record alone, and only if its own frame gave nothing.
        // Comparing with the current record count stays right after deletions, because the last
        // record keeps its place at the end.
        if (i == AMasterTable->RecordCount() - 1 && Usable.empty()) Usable = Carry;
        // None or one value needs no table of usable values.
        bool Kept = false;
        if (Usable.size() <= 1) {
            Kept = AppendOneValue(Usable.empty() ? nullptr : &Usable.front().ValueText, Record);
        } else {
            FillPointTable(*UsableTable, Usable);
            // Two or more values are condensed to their mean here.
            Kept = AppendUsableRecord(UsableTable.get(), Record);
        }
        // After a deletion the next record moves to position i, so the index must stand still;
        // advancing it would skip that record.
        if (Kept)
            ++i;
        else
            AMasterTable->DeleteRecord(i);
    }
}

// Writes a single source value or, for a null text, reports the gap. The result tells Merge2Series
// whether to keep the master record.
bool TQClass_TimeLineSourceLink::AppendOneValue(const QString* AValueText, TQClass_Record* AMasterRecord) {
    if (!AValueText) {
        RegisterInputValue(TValueType::vt_Ignore);
        // The callback runs before the caller deletes the record, so its fields can still be read.
        // The listener must not hold on to the record afterwards.
        if (FOnMissingParam) FOnMissingParam(AMasterRecord, GetUserClassName());
        return false;
    }
    // The text goes over unchanged, so a single match keeps its original spelling; a mean is
    // written from a number instead.
    AMasterRecord->SetValue(FRegrTableFieldIndex, *AValueText);
    RegisterInputValue(TValueType::vt_Match);
    return true;
}

bool TQClass_TimeLineSourceLink::AppendUsableRecord(const TQClass_Table* AUsable, TQClass_Record* AMasterRecord) {
    const int Count = AUsable ? AUsable->RecordCount() : 0;
    // Handles a missing or empty table and a single row like AppendOneValue does, so counters and
    // callbacks are the same whichever way a value arrives.
    if (Count == 0) return AppendOneValue(nullptr, AMasterRecord);
    if (Count == 1) {
        const QString Value = AUsable->GetRecord(0)->GetValue(1);
        return AppendOneValue(&Value, AMasterRecord);
    }
    const QString Name = GetUserClassName();
    TSummaryStatisticResults Statistic;
    // Field 1 holds the values as FillPointTable wrote them; field 0 is the time and takes no part
    // in the mean.
    AUsable->CalculateFieldStatistic(1, true, Statistic, nullptr);
    const double Mean = Statistic.Res_Mean;
    AMasterRecord->SetValue(FRegrTableFieldIndex, FloatToStrPoint(Mean));
    RegisterInputValue(TValueType::vt_Merge);
    // The list of merged values is built just for the listener. It holds one "time/value" entry
    // per point, joined by commas, next to the count and the mean.
    if (FOnMergedParam) {
        QStringList Values;
        for (int i = 0; i < Count; ++i) {
            const TQClass_Record* R = AUsable->GetRecord(i);
            Values << DateTimeToText(R->GetValueReal(0)) + QStringLiteral("/") +
                          FloatToStrGeneralPoint(R->GetValueReal(1));
        }
        FOnMergedParam(AMasterRecord, Name, Count, Values.join(QLatin1Char(',')), Mean);
    }
    return true;
}

void TQClass_TimeLineSourceLink::RegisterInputValue(TValueType AValueType) {
    // Merge2Series handles a master record with exactly one of the three kinds, so the counters of
    // one run add up to the number of records it started with. They are not reset there; a further
    // run adds to them.
    switch (AValueType) {
    case TValueType::vt_Ignore:
        ++FInputValueInfo.FIgnoredValueCount;
        break;
    case TValueType::vt_Match:
        ++FInputValueInfo.FMatchingValueCount;
        break;
    case TValueType::vt_Merge:
        ++FInputValueInfo.FMergedValueCount;
        break;
    }
}

// Runs either the fit chosen in the settings or, with AutoCurveFit, the candidates in turn.
// ABestFitQuality is input as well as output: its value on entry is the mark the first fit has to
// beat. The winning kind is handed back in AFitType, whereas FitCurve_GetY and the formula go by
// the CurveFitType property.
void TQClass_TimeLineSourceLink::FitCurve_DoCalculate(TCurveFit& AFit, double& ABestFitQuality,
                                                      TCurveFitType& AFitType) {
    std::array<double, 10>& C = FFittingResults.CoeffArray;
    // Runs one fit; a fit that cannot be computed leaves everything as it was.
    const auto Try = [&](TCurveFitType AKind, const std::function<double()>& AFitFunction) {
        double Quality = 0;
        try {
            Quality = AFitFunction();
        } catch (const std::exception&) {
            return false;
        }
        // Written as a negated "greater" so that a NaN quality is refused too. On a tie the
        // earlier kind stays: a parabola of quality 0.9 does not replace a line of 0.9.
        if (!(Quality > ABestFitQuality)) return false;
        ABestFitQuality = Quality;
        AFitType = AKind;
        return true;
    };
    // The line fit takes the slope first and the constant second, unlike the fits below. The index
    // keeps its meaning for all kinds: C[0] is the constant term, as FitCurve_GetY expects.
    const auto Linear = [&] { return AFit.CalcLinFit(C[1], C[0]); };
    const auto Parabola = [&] { return AFit.CalcParabolFit(C[0], C[1], C[2]); };
    const auto Hyperbola = [&] { return AFit.CalcHyperbolFit(C[0], C[1]); };
    const auto Logarithm = [&] { return AFit.CalcLogFit(C[0], C[1]); };
    const auto Polynom = [&](int ADegree) {
        return [&AFit, &C, ADegree] {
            std::vector<double> Coeffs;
            const double Quality = AFit.CalcPolyFit(ADegree, Coeffs);
            // Positions beyond the fitted degree are set to 0, so no coefficient of a previous fit
            // remains. The fit works on its own vector, and an exception in it leaves C unchanged.
            for (size_t k = 0; k < C.size(); ++k) C[k] = k < Coeffs.size() ? Coeffs[k] : 0;
            return Quality;
        };
    };
    if (AutoCurveFit()) {
        Try(TCurveFitType::cft_LinearFit, Linear);
        Try(TCurveFitType::cft_ParabolFit, Parabola);
        Try(TCurveFitType::cft_HyperbolFit, Hyperbola);
        Try(TCurveFitType::cft_LogFit, Logarithm);
        // Preset for the case that no polynomial wins; each improvement below overwrites it. With
        // a maximum of 5, if degrees 3 and 4 improve the quality and 5 does not, the result is 4.
        FFittingResults.BestPolynomGrad = MaxPolynomGrad();
        // Polynomials start at degree 3, because degrees 1 and 2 are already covered by the line
        // and the parabola.
        if (MaxPolynomGrad() >= 3)
            for (int Degree = 3; Degree <= MaxPolynomGrad(); ++Degree)
                if (Try(TCurveFitType::cft_PolyFit, Polynom(Degree))) FFittingResults.BestPolynomGrad = Degree;
        return;
    }
    // The degree must be recorded even for a fixed choice, since PolynomTerms and the formula
    // texts read it from the results and not from the setting.
    FFittingResults.BestPolynomGrad = PolynomGrad();
    switch (GetCurveFitType()) {
    case TCurveFitType::cft_LinearFit:
        Try(TCurveFitType::cft_LinearFit, Linear);
        break;
    case TCurveFitType::cft_ParabolFit:
        Try(TCurveFitType::cft_ParabolFit, Parabola);
        break;
    case TCurveFitType::cft_PolyFit:
        Try(TCurveFitType::cft_PolyFit, Polynom(PolynomGrad()));
        break;
    case TCurveFitType::cft_HyperbolFit:
        Try(TCurveFitType::cft_HyperbolFit, Hyperbola);
        break;
    case TCurveFitType::cft_LogFit:
        Try(TCurveFitType::cft_LogFit, Logarithm);
        break;
    default:
        break;
    }
}

// Evaluates the curve with the current coefficients. After ClearFitCurveCoeff the result is NaN.
// The hyperbola at x = 0 and the logarithm at x <= 0 are not caught here, so the caller has to
// expect infinite or NaN values.
double TQClass_TimeLineSourceLink::FitCurve_GetY(double AX) const {
    const std::array<double, 10>& C = FFittingResults.CoeffArray;
    switch (GetCurveFitType()) {
    case TCurveFitType::cft_LinearFit:
        return C[0] + C[1] * AX;
    case TCurveFitType::cft_ParabolFit:
        // With coefficients 1, 2 and 3 and x = 2 this gives 1 + 4 + 12 = 17.
        return C[0] + C[1] * AX + C[2] * AX * AX;
    case TCurveFitType::cft_PolyFit:
        return C[0] + PolynomTerms(*this, AX);
    case TCurveFitType::cft_HyperbolFit:
        return C[0] + C[1] / AX;
    case TCurveFitType::cft_LogFit:
        return C[0] + C[1] * std::log(AX);
    default:
        return NaN;
    }
}

QString TQClass_TimeLineSourceLink::GetFitCurve_Formula() const {
    // Coefficients are shown with four decimals, so the text is for reading; calculating with it
    // would lose precision. A negative coefficient brings its own sign, as in "x + -1".
    const auto C = [this](int k) { return FloatToStrFixedLocal(GetFitCurve_Coeff(k), 4); };
    switch (GetCurveFitType()) {
    case TCurveFitType::cft_LinearFit:
        return C(1) + QStringLiteral("x + ") + C(0);
    case TCurveFitType::cft_ParabolFit:
        return C(2) + QStringLiteral("x² + ") + C(1) + QStringLiteral("x + ") + C(0);
    case TCurveFitType::cft_HyperbolFit:
        return C(1) + QStringLiteral("* 1/x + ") + C(0);
    case TCurveFitType::cft_LogFit:
        return C(1) + QStringLiteral("* ln(x) + ") + C(0);
    case TCurveFitType::cft_PolyFit: {
        QStringList Terms;
        // Runs from the highest power down, with the same cap as PolynomTerms, so the text lists
        // the terms that are really summed. A power with coefficient 0 is still shown.
        for (int k = std::min(GetBestPolynomGrad(), 9); k >= 1; --k) Terms << C(k) + QStringLiteral(" x^%1").arg(k);
        Terms << C(0);
        return Terms.join(QStringLiteral(" + "));
    }
    default:
        return GetText(2893);
    }
}

bool TQClass_TimeLineSourceLink::CollectSourceObjectInfo() {
    // A fresh object replaces the old one first, so nothing from an earlier call survives a
    // failure. After false it exists but may be empty; a problem text is set just for a missing
    // series.
    FSourceObjectInfo = std::make_unique<TSourceObjectInfo>();
    const TQClass_QDTimeLineSerie* Serie = GetSourceSerie();
    if (!Serie) {
        FSourceObjectInfo->ProblemText = Format(GetText(8582), {SourceSeriesName()});
        return false;
    }
    const TQClass_QDTimeLineDataSource* Source = Serie->DataSource();
    IQuarvoObjectFrame* Frame = nullptr;
    if (!Source || !ParentSupports(Frame)) return false;
    // In a frame of several objects the data source names its object (from 1); otherwise the frame's one object.
    const int Count = Frame->GetDATA_ObjectCount();
    int Index = 0;
    if (Count > 1) {
        // The stored number counts from 1, the frame from 0: number 2 becomes index 1. An unset 0
        // becomes -1 and is refused below.
        Index = Source->MFrameObjIndex() - 1;
        if (Index < 0 || Index >= Count) return false;
    } else if (Count < 1) {
        return false;
    }
    QString ObjectType, ObjectID, MesPointID;
    Frame->DATA_GetObjectINVIDs(Index, ObjectType, ObjectID, MesPointID);
    if (ObjectID.isEmpty()) return false;
    // The measuring point is the more exact place and takes precedence; the object's own id serves
    // when there is none.
    FSourceObjectInfo->INVID = MesPointID.isEmpty() ? ObjectID : MesPointID;
    FSourceObjectInfo->PRJID = Frame->GetDATA_ProjectID();
    // Without a project in the frame the first six characters of the object id are taken, even if
    // INVID holds the measuring point. A shorter id is used whole.
    if (FSourceObjectInfo->PRJID.isEmpty()) FSourceObjectInfo->PRJID = ObjectID.left(6);
    FSourceObjectInfo->ObjName = Frame->DATA_GetObjectName(Index);
    FSourceObjectInfo->UsedParam = Source->Formula();
    return true;
}

double TQClass_TimeLineSourceLink::GetFitCurve_Coeff(int AIndex) const {
    // An index outside 0 to 9 gives NaN, the same answer as a coefficient that has been cleared.
    if (AIndex < 0 || AIndex >= int(FFittingResults.CoeffArray.size())) return NaN;
    return FFittingResults.CoeffArray[size_t(AIndex)];
}

void TQClass_TimeLineSourceLink::ClearFitCurveCoeff() {
    // Clears the curve coefficients and the link's multi-line coefficient together, so that
    // neither can be combined with a new value of the other. The recorded polynomial degree stays.
    FFittingResults.CoeffArray.fill(NaN);
    SetMultiLineRegrCoeff(NaN);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_TimeLineSourceLinks::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_TimeLineSourceLink::Class());
}

QString TQClass_TimeLineSourceLinks::GetUserClassName() const {
    return GetText(8540);
}

void TQClass_TimeLineSourceLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_TimeLineSourceLink::Class();
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.MinItemCount = 0;
    // Allows at most six sources beside the master; none at all is permitted, and the methods
    // below handle that case.
    CollectionOptions.MaxItemCount = 6;
}

TQClass_TimeLineSourceLink* TQClass_TimeLineSourceLinks::Link(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_TimeLineSourceLink*>(Items()[size_t(AIndex)]);
}

bool TQClass_TimeLineSourceLinks::SourcesOK(QString& AName) const {
    // Stops at the first link whose series cannot be found and names it. AName is untouched when
    // all are found, and an empty collection counts as OK.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_TimeLineSourceLink* L = Link(i); L && !L->GetSourceSerie()) {
            AName = L->GetUserClassName();
            return false;
        }
    return true;
}

void TQClass_TimeLineSourceLinks::AttachSourceStructuresToTable(TQClass_Table* ATable) {
    TQClass_FieldDefs* Fields = ATable && ATable->TableStructure() ? ATable->TableStructure()->GetFieldDefs() : nullptr;
    if (!Fields) return;
    for (int i = 0; i < Count(); ++i)
        if (TQClass_TimeLineSourceLink* L = Link(i)) {
            Fields->AddField(L->GetUserClassName(), QStringLiteral("N"), 20, 0);
            // The new field is the last one, so its index is the count minus one. Merge2Series
            // writes to this index and DoPrepareInputValues and GetGeneratorValue read from it, so
            // this step has to come before them.
            L->FRegrTableFieldIndex = Fields->Count() - 1;
        }
}

// Replaces each value in place by the term its curve needs, so it must run once per filled table:
// a second run would turn x² into x⁴. For a parabola the value 3 becomes 9.
void TQClass_TimeLineSourceLinks::DoPrepareInputValues(TQClass_Table* AMasterTable) {
    if (!AMasterTable) return;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_TimeLineSourceLink* L = Link(i);
        // Linear links need no change, and a negative index marks a link that has no column yet.
        if (!L || L->GetCurveFitType() == TCurveFitType::cft_LinearFit || L->RegrTableFieldIndex() < 0) continue;
        const int Field = L->RegrTableFieldIndex();
        for (int r = 0; r < AMasterTable->RecordCount(); ++r) {
            TQClass_Record* Record = AMasterTable->GetRecord(r);
            if (!Record) continue;
            const double X = Record->GetValueReal(Field);
            double Y = X;
            switch (L->GetCurveFitType()) {
            case TCurveFitType::cft_ParabolFit:
                Y = X * X;
                break;
            case TCurveFitType::cft_PolyFit:
                // Uses the fitted coefficients without the constant, because the regression has
                // one common constant of its own. Before a fit the coefficients may be NaN, and
                // the column is then emptied.
                Y = PolynomTerms(*L, X);
                break;
            case TCurveFitType::cft_HyperbolFit:
                Y = 1.0 / X; // 1/0 is no number: the value is left empty
                break;
            case TCurveFitType::cft_LogFit:
                Y = std::log(X); // ln of 0 or less is no number: the value is left empty
                break;
            default:
                break;
            }
            // The finiteness test also catches a square or polynomial that overflows, so no
            // infinity reaches the table.
            Record->SetValueRealOrNAN(Field, std::isfinite(Y) ? Y : NaN, 10);
        }
    }
}

QString TQClass_TimeLineSourceLinks::GetRegressionFormula(double AConstCoefficient) const {
    if (Count() == 0) return QStringLiteral("NaN");
    QString Formula = QStringLiteral("y = ");
    for (int i = 0; i < Count(); ++i) {
        const TQClass_TimeLineSourceLink* L = Link(i);
        if (!L) continue;
        // The number follows the position in the collection, starting at 1, so x2 is the second
        // link even if the first is passed over.
        const QString Name = QStringLiteral("x%1").arg(i + 1);
        QString Term;
        switch (L->GetCurveFitType()) {
        case TCurveFitType::cft_LinearFit:
            Term = QStringLiteral(" ") + Name;
            break;
        case TCurveFitType::cft_ParabolFit:
            Term = QStringLiteral(" ") + Name + QStringLiteral("²");
            break;
        case TCurveFitType::cft_HyperbolFit:
            Term = QStringLiteral(" 1/") + Name;
            break;
        case TCurveFitType::cft_LogFit:
            Term = QStringLiteral(" ln(") + Name + QStringLiteral(")");
            break;
        case TCurveFitType::cft_PolyFit: {
            QStringList Powers;
            // The polynomial's own coefficients stand inside the brackets, and the multi-line
            // coefficient in front multiplies the whole sum, matching the value
            // DoPrepareInputValues puts in the column.
            for (int k = std::min(L->GetBestPolynomGrad(), 9); k >= 1; --k)
                Powers << FloatToStrFixedLocal(L->GetFitCurve_Coeff(k), 4) + QStringLiteral(" ") + Name +
                              QStringLiteral("^%1").arg(k);
            Term = QStringLiteral(" (") + Powers.join(QStringLiteral(" + ")) + QStringLiteral(")");
            break;
        }
        default:
            break;
        }
        Formula +=
            FloatToStrExponentLocal(L->MultiLineRegrCoeff()) + QStringLiteral(" ") + Term + QStringLiteral(" + ");
    }
    // Each term ends in " + ", and the constant completes the last one: the text has the shape "y
    // = a x1 + b x2 + c".
    return Formula + QStringLiteral(" ") + FloatToStrGeneralPoint(AConstCoefficient);
}

double TQClass_TimeLineSourceLinks::GetGeneratorValue(const TQClass_Record* ARecord, int ADateFieldIndex,
                                                      double AConstCoefficient) const {
    Q_UNUSED(ADateFieldIndex);
    // Without sources the result is 0, and the constant is not added.
    if (Count() == 0) return 0;
    double Value = 0;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_TimeLineSourceLink* L = Link(i);
        if (!L) continue;
        // One link with a curve other than the line makes the whole value NaN, because the record
        // is read as it is and no curve term is formed here.
        if (L->GetCurveFitType() != TCurveFitType::cft_LinearFit) return NaN;
        // With coefficients 2 and 3, values 5 and 1 and a constant of 4 the result is 10 + 3 + 4 =
        // 17. A missing record or a coefficient not yet computed makes the sum NaN.
        Value += L->MultiLineRegrCoeff() * (ARecord ? ARecord->GetValueReal(L->RegrTableFieldIndex()) : NaN);
    }
    // A NaN constant means that there is none; adding it would wipe out the sum.
    if (!std::isnan(AConstCoefficient)) Value += AConstCoefficient;
    return Value;
}

} // namespace quarvo
