/*
 * Turns the minimum and maximum gathered for an axis into a start value, end value, tick step and
 * tick counters, and maps data values onto a 0 to 1 position along that axis and back. Callers
 * reset the overall range, widen it with their data and may call CheckGesamtMinMax to repair it;
 * CalculateDrawing then derives the drawn range from it, from the user range or from the extended
 * range child. The normalising methods go through GetOutHorScale01, which reruns CalculateDrawing
 * first because NormiereWert reads StartValue and LogMulti from the object. Calculating may also
 * correct the stored step and tick count.
 */
#include "logs/TQClass_ValueAxisParams.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_ValueAxis.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/QuarvoTableInterfaces.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_QDChartAxisScale)
QUARVO_CLASS_IMPL(TQFrame_ValueAxisRange)
QUARVO_CLASS_IMPL(TQFrame_DataSeqValueAxisEachSerie)
QUARVO_CLASS_IMPL(TQClass_ExtValueAxisRange)
QUARVO_CLASS_IMPL(TQClass_ValueAxisParams)

namespace {

// The empty range is inverted, minimum far above maximum, so the first ordinary value replaces
// both ends, and CheckGesamtMinMax can recognise an unfilled range by its maximum lying below its
// minimum.
constexpr double EmptyMin = 1.7e38;
constexpr double EmptyMax = -1.7e38;
// Enough passes for every range the calculation itself produces; a range set from outside (data macros) that is
// longer ends the loop at once on its goal.
constexpr int MaxRoundPasses = 10000;
// The largest power of ten a double holds.
constexpr double MaxPower10 = 308;

constexpr quint16 ClassDataSeqSerie = 131;
constexpr quint16 ClassSchoellerChart = 901;
constexpr quint16 ClassTimeLineChart = 383;
constexpr quint16 ClassHistogramXAxis = 1417;
// the holders of a chart axis page: chart axis, circle chart, Schoeller chart, time-line Y axis
constexpr quint16 ClassChartAxis = 349;
constexpr quint16 ClassCircleChart = 1152;
constexpr quint16 ClassTimeLineYAxis = 385;

// Serves mainly to recognise the two empty markers, which are compared against the same constants
// that were stored.
bool SameExact(double a, double b) {
    return CompareFloatNaN(a, b, 0) == 0;
}

// RoundTo, or the value itself when the rounding position or the quotient is out of range.
double RoundToOrKeep(double Value, int Digit) {
    try {
        return RoundTo(Value, Digit);
    } catch (const EMathError&) {
        return Value;
    }
}

// Round to a 32-bit integer, ties to even; NaN gives 0, values outside the range the nearest end.
qint32 RoundToInt32(double Value) {
    if (std::isnan(Value)) return 0;
    const double r = std::nearbyint(Value);
    // The limits are compared as doubles before the cast, because converting an out-of-range
    // double to an integer is undefined in C++.
    if (r >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (r <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return qint32(r);
}

// Truncating first leaves nothing to round, so 2.9 gives 2 and -2.9 gives -2, while NaN and
// overflow are handled as in RoundToInt32.
qint32 TruncToInt32(double Value) {
    return RoundToInt32(std::trunc(Value));
}

} // namespace

// ---- category labels ----

TCategorieLabel* TCategorieLabels::AddLabel(double APosition, const QString& ACaption) {
    // The plain pointer is taken before ownership moves into the list; the caller gets it for
    // access only and must not delete it.
    auto label = std::make_unique<TCategorieLabel>(APosition, ACaption);
    TCategorieLabel* result = label.get();
    Add(std::move(label));
    return result;
}

// ---- the extended range ----

void TQClass_ExtValueAxisRange::InitProperties() {
    inherited::InitProperties();
    // A default is written only where InitProperty returns true. The numbers are the storage slots
    // the accessors use, so they must stay in step with them; slots 7 and 8 get no default text.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    if (InitProperty<TQ_PropertyReal>(2)) SetPVReal(2, 100);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, 1);
    if (InitProperty<TQ_PropertyByte>(5)) SetUpperRangeDataType(TRangeDataType::trdt_MacroAbsolut);
    if (InitProperty<TQ_PropertyByte>(6)) SetLowerRangeDataType(TRangeDataType::trdt_MacroAbsolut);
    InitProperty<TQ_PropertyString>(7);
    InitProperty<TQ_PropertyString>(8);
}

// Clearing the OK flags makes CalculateDrawing ignore both limits until they have been supplied,
// even when RangeData is on.
void TQClass_ExtValueAxisRange::InitRuntime() {
    inherited::InitRuntime();
    ResetRangeValues();
}

QString TQClass_ExtValueAxisRange::GetUserClassName() const {
    return GetText(1555);
}

void TQClass_ExtValueAxisRange::ResetRangeValues() {
    UpperRange = 0;
    LowerRange = 0;
    UpperRangeOK = false;
    LowerRangeOK = false;
}

// ---- the axis scaling: settings ----

TQClass_ValueAxisParams::~TQClass_ValueAxisParams() = default;

void TQClass_ValueAxisParams::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetStep(10);
    if (InitProperty<TQ_PropertyByte>(2)) SetAnzahlTeil(1);
    if (InitProperty<TQ_PropertyByte>(3)) SetUserRange(false);
    if (InitProperty<TQ_PropertyReal>(4)) SetUserVon(0);
    if (InitProperty<TQ_PropertyReal>(5)) SetUserBis(100);
    if (InitProperty<TQ_PropertyInt16>(6)) SetUserAbstCMM(0);
    if (InitProperty<TQ_PropertyByte>(7)) SetLogScale(false);
    if (InitProperty<TQ_PropertyByte>(8)) SetSpiegel(false);
    if (InitProperty<TQ_PropertyByte>(9)) SetUseAnzahlHaupt(false);
    if (InitProperty<TQ_PropertyByte>(10)) SetAnzahlHaupt(2);
    if (InitProperty<TQ_PropertyByte>(11)) SetDecimals(2);
    if (InitProperty<TQ_PropertyByte>(12)) SetRoundAuto(true);
    if (InitProperty<TQ_PropertyByte>(13)) SetRoundPercent(5);
    if (InitProperty<TQ_PropertyByte>(14)) SetCutDec(false);
    // Slot 15 holds a child object instead of a plain value; ExtValueAxisRange reads it back by
    // the same number.
    InitQuarvoClass(TQClass_ExtValueAxisRange::Class(), 15);
    if (InitProperty<TQ_PropertyByte>(16)) SetUseExponent(false);
    if (InitProperty<TQ_PropertyByte>(17)) SetUseThousandSeparator(false);
    if (InitProperty<TQ_PropertyInt16>(18)) SetYDrawOffset(0);
    if (InitProperty<TQ_PropertyByte>(19)) SetDrawAxis(true);
}

void TQClass_ValueAxisParams::InitRuntime() {
    inherited::InitRuntime();
    FCategorieLabels = std::make_unique<TCategorieLabels>();
}

QString TQClass_ValueAxisParams::GetUserClassName() const {
    // The cases run from special to general: the third child of a Schoeller chart, then a scaling
    // directly below a series with neither series option set, then the general name. The suffix is
    // added only if this object is the parent axis's own Skala and that axis does not use the
    // master scaling.
    if (ParentQuarvo && Ident() == 3 && ParentQuarvo->IsClassType(ClassSchoellerChart)) return GetText(1275);
    const TQClass_DataSeqSeriesOptions* options = DataSeqSeriesOptionsOf(this);
    if (options && HasAsDirectParent(ClassDataSeqSerie) && !options->ArangeHorizontal() &&
        !options->ParameterAxisEachSerie())
        return GetText(1148);
    QString name = GetText(1281);
    if (const auto* axis = dynamic_cast<const TQClass_ValueAxis*>(ParentQuarvo);
        axis && options && axis->Skala() == this && !options->ArangeHorizontal() && !axis->UseMasterSkala())
        name += QStringLiteral(" (") + GetText(3178) + QLatin1Char(')');
    return name;
}

TQ_QuarvoClass TQClass_ValueAxisParams::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // Chart holders are tested first and win over any series settings. Below a series that is not
    // arranged horizontally, the frame depends on ParameterAxisEachSerie; with that option on, the
    // series at index 0 falls through to the inherited frame and later ones get the per-series
    // frame.
    for (quint16 holder : {ClassChartAxis, ClassCircleChart, ClassSchoellerChart, ClassTimeLineYAxis})
        if (HasAsParent(holder)) return TQFrame_QDChartAxisScale::Class();
    const TQClass_DataSeqSeriesOptions* options = DataSeqSeriesOptionsOf(this);
    TQ_Quarvo* serie = GetParentClass(ClassDataSeqSerie);
    if (options && serie && !options->ArangeHorizontal()) {
        if (!options->ParameterAxisEachSerie()) return TQFrame_ValueAxisRange::Class();
        if (serie->ParentQuarvo && serie->ParentQuarvo->IndexOf(serie) > 0)
            return TQFrame_DataSeqValueAxisEachSerie::Class();
    }
    return inherited::GetFrameClass(ReferenzType);
}

TQClass_ExtValueAxisRange* TQClass_ValueAxisParams::ExtValueAxisRange() const {
    return GetObjectAs<TQClass_ExtValueAxisRange>(15);
}

bool TQClass_ValueAxisParams::IsOnDataSequenceSerie() const {
    return HasAsParent(ClassDataSeqSerie);
}

bool TQClass_ValueAxisParams::IsOnTimeLineChart() const {
    return HasAsParent(ClassTimeLineChart);
}

bool TQClass_ValueAxisParams::GetTreeViewUI_NodeHasChildren() const {
    // This condition must match the one in TreeViewUI_CreateChildNodes, otherwise the node would
    // announce children it does not create, or hide one it does.
    return inherited::GetTreeViewUI_NodeHasChildren() || (IsOnTimeLineChart() && !UserRange());
}

void TQClass_ValueAxisParams::TreeViewUI_CreateChildNodes() {
    inherited::TreeViewUI_CreateChildNodes();
    if (IsOnTimeLineChart() && !UserRange()) TreeViewUI_AddChildClass(ExtValueAxisRange());
}

// ---- the overall range ----

void TQClass_ValueAxisParams::ResetGesamtMinMax() {
    GesamtMin = EmptyMin;
    FGesamtMax = EmptyMax;
}

// Unless forced, the range can only grow, so ResetGesamtMinMax has to come before a new round of
// data. A NaN fails both comparisons and changes nothing; a forced call stores whatever it is
// given.
void TQClass_ValueAxisParams::SetGesamtMinMax(double AMin, double AMax, bool AForce) {
    if (AForce) {
        GesamtMin = AMin;
        FGesamtMax = AMax;
        return;
    }
    if (AMin < GesamtMin) GesamtMin = AMin;
    if (AMax > FGesamtMax) FGesamtMax = AMax;
}

void TQClass_ValueAxisParams::AlignGesamtMinMax(double AMin, double AMax) {
    // An end still holding its empty marker takes the new value outright, whatever its size; after
    // that the usual widening applies.
    if (SameExact(GesamtMin, EmptyMin)) GesamtMin = AMin;
    if (SameExact(FGesamtMax, EmptyMax)) FGesamtMax = AMax;
    if (AMin < GesamtMin) GesamtMin = AMin;
    if (AMax > FGesamtMax) FGesamtMax = AMax;
}

void TQClass_ValueAxisParams::CheckGesamtMinMax() {
    const TQClass_ExtValueAxisRange* ext = ExtValueAxisRange();
    // A single value would give an axis of no width, so it is spread by a tenth: 50 becomes 45 to
    // 54.5, the upper part being taken from the already lowered minimum. A user range or a minimum
    // range supplies its own width, so the spread is skipped then.
    if (SameExact(GesamtMin, FGesamtMax) && !SameExact(GesamtMin, EmptyMin) && !UserRange() &&
        !(ext && ext->UseMinRange())) {
        GesamtMin -= std::fabs(GesamtMin) / 10;
        FGesamtMax += std::fabs(GesamtMin) / 10;
    }
    // Catches the untouched empty range as well as reversed ends. With the default step of 10 the
    // axis becomes 0 to 100, and with a fixed tick count 0 to 1.
    if (FGesamtMax < GesamtMin) {
        GesamtMin = 0;
        FGesamtMax = UseAnzahlHaupt() ? 1 : UsableStep() * 10;
    }
}

// ---- the calculation ----

void TQClass_ValueAxisParams::CalcAnzahlHauptStep(double AMin, double AMax, double& AStep) {
    // Below a histogram X axis both AStep and RoundToRange keep their earlier values. Elsewhere
    // the search receives both, and CalculateDrawing uses RoundToRange afterwards as its rounding
    // position.
    if (HasAsParent(ClassHistogramXAxis)) return;
    try {
        CalcAxisInterval(AMin, AMax, AnzahlHaupt(), AStep, RoundToRange);
    } catch (const EMathError&) {
        // a range the interval search cannot divide keeps the step it had
    }
}

// Zero, negative, infinite and NaN steps all become 1, so that the result can serve as a divisor.
double TQClass_ValueAxisParams::UsableStep() const {
    const double step = Step();
    return std::isfinite(step) && step > 0 ? step : 1;
}

void TQClass_ValueAxisParams::CalcGraphicParams(double AMin, double AMax) {
    // These two corrections are written into the settings themselves and must come first: the code
    // below and CalculateDrawing divide by Step() without checking it. A NaN step also differs
    // from UsableStep() and is replaced.
    if (UsableStep() != Step()) SetStep(1);
    if (AnzahlHaupt() == 0) SetAnzahlHaupt(1);
    // On a log scale this number sets how far values are multiplied up before the logarithm. With
    // AnzahlHaupt 4, k is 3 and LogMulti becomes 100; a step of 3 gives the same.
    const double k = UseAnzahlHaupt() ? double(AnzahlHaupt()) - 1 : std::nearbyint(Step());
    LogMulti = 1;
    // The value -1 stays when UserAbstCMM is 0, meaning that no width was derived from the
    // settings.
    ActGraphicWide = -1;
    double width = 0;
    if (LogScale()) {
        // 10 to the power k - 1, and 1 for k - 1 <= 0 or past the range of a double. Whole tens multiplied up
        // stay exact where Power10 (through exp) is off in the last digits and moves whole decades below an integer.
        const double n = k - 1;
        if (n > 0 && n <= MaxPower10)
            for (int i = 0; i < int(n); ++i) LogMulti *= 10;
        if (UserAbstCMM() == 0) return;
        if (UserRange())
            width = (Log10OrZero(UserBis() * LogMulti) - Log10OrZero(UserVon() * LogMulti)) * UserAbstCMM();
        else
            width = Log10OrZero(AMax * LogMulti) * UserAbstCMM();
    } else {
        const double lower = UserRange() ? UserVon() : AMin;
        const double upper = UserRange() ? UserBis() : AMax;
        // Limits an automatic axis to about a hundred steps: 0 to 5000 with step 10 would need
        // 500, so the stored step becomes 50. This has to happen before the step is copied into s.
        if (!UserRange() && (AMax - AMin) / Step() > 99) SetStep((AMax - AMin) / 100);
        if (UserAbstCMM() == 0) return;
        double s = Step();
        if (UseAnzahlHaupt()) {
            CalcAnzahlHauptStep(lower, upper, s);
            if (s == 0) s = 1;
        }
        // The width is the number of steps times UserAbstCMM: 0 to 100 with step 10 and a spacing
        // of 5 gives 50.
        width = (upper - lower) / s * UserAbstCMM();
    }
    ActGraphicWide = RoundToInt32(width);
}

void TQClass_ValueAxisParams::CalculateDrawing() {
    // Has to run before anything else here, since it makes Step() usable as a divisor and sets the
    // LogMulti that the log branch needs.
    CalcGraphicParams(GesamtMin, FGesamtMax);
    const TQClass_ExtValueAxisRange* ext = ExtValueAxisRange();
    StartValue = UserRange() ? UserVon() : GesamtMin;
    FEndValue = UserRange() ? UserBis() : FGesamtMax;
    bool changed = false;
    if (!UserRange() && ext && ext->RangeData()) {
        using enum TRangeDataType;
        // An absolute limit replaces the end of the range, while a trdt_MacroMax limit is taken
        // only if it narrows the range. Either one sets changed, which later suppresses the
        // percentage margin.
        if (ext->UpperRangeOK && (ext->UpperRangeDataType() == trdt_MacroAbsolut ||
                                  (ext->UpperRangeDataType() == trdt_MacroMax && ext->UpperRange < FEndValue))) {
            FEndValue = ext->UpperRange;
            changed = true;
        }
        if (ext->LowerRangeOK && (ext->LowerRangeDataType() == trdt_MacroAbsolut ||
                                  (ext->LowerRangeDataType() == trdt_MacroMax && ext->LowerRange > StartValue))) {
            StartValue = ext->LowerRange;
            changed = true;
        }
    }
    // The signs are recorded before any widening, so that later steps can hold the axis at zero
    // when the data lay on one side of it.
    const bool allPositive = StartValue >= 0 && FEndValue >= 0;
    const bool allNegative = StartValue <= 0 && FEndValue <= 0;

    if (!UserRange() && ext && ext->UseMinRange()) {
        // The missing width is split between both ends, and any part that crosses zero is moved to
        // the other side. With a minimum range of 100, data from 10 to 30 give h = 40, then -30 to
        // 70, and finally 0 to 100.
        const double h = (ext->MinRange() - (FEndValue - StartValue)) / 2;
        if (h > 0) {
            StartValue -= h;
            FEndValue += h;
        }
        if (allPositive && StartValue < 0) {
            FEndValue += std::fabs(StartValue);
            StartValue = 0;
        }
        if (allNegative && FEndValue > 0) {
            StartValue -= FEndValue;
            FEndValue = 0;
        }
        changed = true;
    }

    if (LogScale()) {
        // Log axes count whole decades from 0 and leave StepValue as it was. An end of 500 with
        // LogMulti 100 has a logarithm of about 4.7, so EndCounter is 4.
        StartCounter = 0;
        EndCounter = TruncToInt32(Log10OrZero(FEndValue * LogMulti));
        return;
    }

    // The margin is RoundPercent of the range: 3 to 47 at 5 percent gives 2.2. It stays 0 if the
    // extended range has already changed the ends.
    double m = 0;
    if (!changed && !UserRange() && RoundAuto() && RoundPercent() > 0)
        m = (FEndValue - StartValue) / (100.0 / RoundPercent());

    if (!UseAnzahlHaupt()) {
        StepValue = Step();
        if (!UserRange() && RoundAuto()) {
            const double a0 = StartValue;
            // Truncation puts the start on a multiple of the step, but moves a negative start
            // toward zero, so the passes push it outward again. For -12 to 40 with step 10 and
            // margin 2.6 it goes to -10, then to -20, which is below the goal of -14.6.
            StartValue = std::trunc(StartValue / StepValue) * StepValue;
            if (m != 0) {
                int i = 0;
                for (; i < MaxRoundPasses && StartValue > a0 - m; ++i) {
                    // The amount taken off grows with i, and pass 0 changes nothing; the start
                    // stays a multiple of the step throughout.
                    StartValue -= i * StepValue;
                    if (allPositive && StartValue < 0) {
                        StartValue = 0;
                        break;
                    }
                }
                // When the passes run out, the start is put on its goal directly, giving up the
                // multiple of the step so that the margin is still covered.
                if (i == MaxRoundPasses && StartValue > a0 - m) StartValue = a0 - m;
            }
            const double a1 = FEndValue;
            FEndValue = RoundToOrKeep(StartValue, RoundToRange);
            int i = 0;
            for (; i < MaxRoundPasses && a1 + m > FEndValue; ++i) {
                // Counts up from the new start, so both ends lie on the same grid unless the end
                // is held at zero. In the example above, a start of -20 and a goal of 42.6 lead to
                // an end of 50.
                FEndValue = StartValue + i * StepValue;
                if (allNegative && FEndValue > 0) {
                    FEndValue = 0;
                    break;
                }
            }
            if (i == MaxRoundPasses && a1 + m > FEndValue) FEndValue = a1 + m;
        }
        const double first = StartValue / StepValue, last = FEndValue / StepValue;
        // The counters are 32-bit integers, so the index search is used only while both quotients
        // fit with room to spare; beyond that the saturating rounding takes over.
        if (std::fabs(first) < 2e9 && std::fabs(last) < 2e9) {
            int firstCounter = 0, lastCounter = 0;
            StepIndexRange(StartValue, FEndValue, StepValue, firstCounter, lastCounter);
            StartCounter = firstCounter;
            EndCounter = lastCounter;
        } else {
            StartCounter = RoundToInt32(std::ceil(first));
            EndCounter = RoundToInt32(std::floor(last));
        }
        return;
    }

    if (m > 0) {
        // With a fixed tick count the margin is added to both ends before the interval search, so
        // the step found already allows for it.
        StartValue -= m;
        if (allPositive && StartValue < 0) StartValue = 0;
        FEndValue += m;
        if (allNegative && FEndValue > 0) FEndValue = 0;
        m = 0;
    }
    CalcAnzahlHauptStep(StartValue, FEndValue, StepValue);
    if (!UserRange() && (RoundAuto() || changed)) {
        const double a0 = StartValue;
        // Rounding can move the start up past the data, so the passes lower it until it is at or
        // below a0 again; if they run out, a0 itself is used. The end is treated the same way in
        // the other direction.
        StartValue = RoundToOrKeep(StartValue, RoundToRange);
        for (int i = 0; i < MaxRoundPasses && StartValue > a0; ++i) {
            StartValue = RoundToOrKeep(StartValue - i * StepValue, RoundToRange);
            if (allPositive && StartValue < 0) {
                StartValue = 0;
                break;
            }
        }
        if (StartValue > a0) StartValue = a0;
        const double a1 = FEndValue;
        FEndValue = RoundToOrKeep(StartValue, RoundToRange);
        for (int i = 0; i < MaxRoundPasses && a1 > FEndValue; ++i) {
            FEndValue = RoundToOrKeep(StartValue + i * StepValue, RoundToRange);
            if (allNegative && FEndValue > 0) {
                FEndValue = 0;
                break;
            }
        }
        if (a1 > FEndValue) FEndValue = a1;
        // The rounded ends need a new step, and the range is then made exactly AnzahlHaupt steps
        // long. A purely negative range is anchored at its upper end so that an end at zero stays
        // there; other ranges, including one of only zeros, are anchored at the start.
        CalcAnzahlHauptStep(StartValue, FEndValue, StepValue);
        if (allNegative && !allPositive)
            StartValue = FEndValue - AnzahlHaupt() * StepValue;
        else
            FEndValue = StartValue + AnzahlHaupt() * StepValue;
    }
    StartCounter = 0;
    // One more than the whole steps in the range: 0 to 100 with step 25 gives 5. A step of zero or
    // less gives 1 instead of a division.
    EndCounter = StepValue > 0 ? TruncToInt32(std::trunc((FEndValue - StartValue) / StepValue) + 1) : 1;
}

// Gives data units, or decades on a log scale, per unit of width: 0 to 200 over a width of 1 gives
// 200. An empty width or range gives 1, because callers divide by the result. The log branch
// relies on the LogMulti from the last CalcGraphicParams.
double TQClass_ValueAxisParams::GetOutHorScale(double AMin, double AMax, double AWidth) const {
    if (AWidth == 0) return 1;
    double result;
    if (LogScale()) {
        if (UserRange())
            result = (Log10OrZero(UserBis() * LogMulti) - Log10OrZero(UserVon() * LogMulti)) / AWidth;
        else
            result = (Log10OrZero(AMax * LogMulti) - Log10OrZero(std::max(AMin, 0.0) * LogMulti)) / AWidth;
    } else {
        result = UserRange() ? (UserBis() - UserVon()) / AWidth : (AMax - AMin) / AWidth;
    }
    return result == 0 ? 1 : result;
}

// Besides returning the scale, this refreshes StartValue, which NormiereWert and ReNormiereWert
// subtract or add. Loops therefore call it once up front and reuse the result.
double TQClass_ValueAxisParams::GetOutHorScale01() {
    CalculateDrawing();
    return GetOutHorScale(StartValue, FEndValue, 1);
}

// ---- normalisation ----

double TQClass_ValueAxisParams::NormiereWert(double AScale, double AValue) const {
    // With start 50 and scale 200 the value 100 gives 0.25, or 0.75 when mirrored. Values beyond
    // the ends are not clamped, so 300 gives 1.25. On a log scale a value below the start gives
    // -1, which mirroring turns into 2.
    const double s = UserRange() ? UserVon() : StartValue;
    double c;
    if (LogScale())
        c = AValue - s < 0 ? -1 : (Log10OrZero(AValue * LogMulti) - Log10OrZero(s * LogMulti)) / AScale;
    else
        c = (AValue - s) / AScale;
    if (Spiegel()) c = 1 - c;
    return std::nearbyint(c * 1000000) / 1000000;
}

double TQClass_ValueAxisParams::ReNormiereWert(double AScale, double AValue) const {
    // Undoes the steps of NormiereWert in reverse order: mirrored 0.75 becomes 0.25, times 200 is
    // 50, plus start 50 is 100. AScale must come from the same axis settings as the forward
    // conversion.
    const double r = (Spiegel() ? 1 - AValue : AValue) * AScale;
    const double s = UserRange() ? UserVon() : StartValue;
    if (!LogScale()) return r + s;
    const double exponent = r + Log10OrZero(s * LogMulti);
    const double back = Power10(exponent) / LogMulti;
    // If raising ten to the exponent overflows, the finite exponent is returned in place of the
    // value.
    return std::isfinite(back) ? back : exponent;
}

// Recalculates the whole axis on every call, which suits single values; for many values take the
// scale once, as NormiereWerte does.
double TQClass_ValueAxisParams::NormiereEinzelWert(double AValue) {
    return NormiereWert(GetOutHorScale01(), AValue);
}

double TQClass_ValueAxisParams::ReNormiereEinzelWert(double AValue) {
    return ReNormiereWert(GetOutHorScale01(), AValue);
}

void TQClass_ValueAxisParams::NormiereStatisticResults(TSummaryStatisticResults& AResults) {
    TSummaryStatisticResults& R = AResults;
    R.NRes_Min = NormiereEinzelWert(R.Res_Min);
    R.NRes_Max = NormiereEinzelWert(R.Res_Max);
    R.NRes_Sum = NormiereEinzelWert(R.Res_Sum);
    R.NRes_Mean = NormiereEinzelWert(R.Res_Mean);
    R.NRes_Median = NormiereEinzelWert(R.Res_Median);
    R.NRes_StdDev = NormiereEinzelWert(R.Res_StdDev);
    R.NRes_Variance = NormiereEinzelWert(R.Res_Variance);
    R.NRes_VarianceCoefficient = NormiereEinzelWert(R.Res_VarianceCoefficient);
    R.NRes_WeightedAvarage = NormiereEinzelWert(R.Res_WeightedAvarage);
}

void TQClass_ValueAxisParams::NormiereWerte(IQuarvoTable* ATable, int AColumn, double AAdd) {
    if (!ATable || ATable->GetRecordCount() == 0) return;
    // The column is overwritten in place, so a second call would normalise positions that are
    // already normalised. AAdd is applied after normalising and is therefore a shift in axis
    // positions, not in data units.
    const double scale = GetOutHorScale01();
    for (int i = 0; i < ATable->GetRecordCount(); ++i) {
        IQuarvoRecord* record = ATable->GetRecord_Intf(i);
        if (!record) continue;
        double value = NormiereWert(scale, record->GetValueReal(AColumn));
        if (AAdd != 0) value += AAdd;
        record->SetValueReal(AColumn, value, 6);
    }
}

void TQClass_ValueAxisParams::NormiereKreisWerte(IQuarvoTable* ATable, int ARadiusColumn, int AAngleColumn,
                                                 const TQClass_AngleParam* AAngleParam) {
    if (!ATable || !AAngleParam || ATable->GetRecordCount() == 0) return;
    const double scale = GetOutHorScale01();
    for (int i = 0; i < ATable->GetRecordCount(); ++i) {
        IQuarvoRecord* record = ATable->GetRecord_Intf(i);
        if (!record) continue;
        // Both columns are read before either is written, since the results replace the inputs.
        // The radius column receives the sine part and the angle column the cosine part: position
        // 0.5 at 90 degrees gives 0.5 and practically 0.
        const double w = NormiereWert(scale, record->GetValueReal(ARadiusColumn));
        const double a = AAngleParam->Angle(record->GetValueReal(AAngleColumn)) * std::numbers::pi / 180;
        record->SetValueReal(ARadiusColumn, std::sin(a) * w, 6);
        record->SetValueReal(AAngleColumn, std::cos(a) * w, 6);
    }
}

void TQClass_ValueAxisParams::CalcNormierePolyPoints(TQClass_PolyPoints* APoints, bool AX, bool AOnlyUnset,
                                                     bool ABack) {
    if (!APoints) return;
    const double scale = GetOutHorScale01();
    for (int i = 0; i < APoints->Count(); ++i) {
        auto* point = dynamic_cast<TQClass_PolyPoint*>(APoints->At(i));
        if (!point) continue;
        // In this mode the source is XAxis or YAxis instead of RX or RY, points with UseX or UseY
        // set are left alone, and ABack has no effect.
        if (AOnlyUnset) {
            if (AX && !point->UseX()) point->SetRX(NormiereWert(scale, point->XAxis()));
            if (!AX && !point->UseY()) point->SetRY(NormiereWert(scale, point->YAxis()));
            continue;
        }
        const double v = AX ? point->RX() : point->RY();
        // The way back is rounded to four decimals, which hides small remainders from the
        // six-decimal rounding in NormiereWert.
        const double r = ABack ? RoundToOrKeep(ReNormiereWert(scale, v), -4) : NormiereWert(scale, v);
        if (AX)
            point->SetRX(r);
        else
            point->SetRY(r);
    }
}

// Converts RX in place, so calling it twice without ReNormierePolyPointsX in between scales the
// points twice.
void TQClass_ValueAxisParams::NormierePolyPointsX(TQClass_PolyPoints* APoints) {
    CalcNormierePolyPoints(APoints, true, false, false);
}
void TQClass_ValueAxisParams::NormierePolyPointsY(TQClass_PolyPoints* APoints) {
    CalcNormierePolyPoints(APoints, false, false, false);
}
void TQClass_ValueAxisParams::CheckNormierePolyPointsX(TQClass_PolyPoints* APoints) {
    CalcNormierePolyPoints(APoints, true, true, false);
}
void TQClass_ValueAxisParams::CheckNormierePolyPointsY(TQClass_PolyPoints* APoints) {
    CalcNormierePolyPoints(APoints, false, true, false);
}
void TQClass_ValueAxisParams::ReNormierePolyPointsX(TQClass_PolyPoints* APoints) {
    CalcNormierePolyPoints(APoints, true, false, true);
}
void TQClass_ValueAxisParams::ReNormierePolyPointsY(TQClass_PolyPoints* APoints) {
    CalcNormierePolyPoints(APoints, false, false, true);
}

// ---- categories and presets ----

void TQClass_ValueAxisParams::SetAxisCategories(int ACount, bool AStartOnAxis, bool AEndOnAxis) {
    SetAnzahlTeil(0);
    SetLogScale(false);
    SetCutDec(true);
    SetDecimals(0);
    SetUseAnzahlHaupt(true);
    SetSpiegel(false);
    SetUserRange(true);
    SetUserVon(0);
    // Categories lie one unit apart, with a free unit at each end unless that end sits on the
    // axis. Five categories give 0 to 6 with neither end on the axis, and 0 to 4 with both.
    int upper = ACount + 1;
    if (AStartOnAxis) --upper;
    if (AEndOnAxis) --upper;
    SetUserBis(std::max(upper, 1));
    // The tick count is a byte, so it stops at 255 while UserBis keeps growing; beyond that a main
    // interval covers more than one category.
    SetAnzahlHaupt(quint8(std::clamp(upper, 1, 255)));
}

void TQClass_ValueAxisParams::PrepareAxisCategories(int ACount, bool ARealDistances) {
    SetAxisCategories(ACount, false, false);
    if (!ARealDistances) return;
    // Replaces the 0-based category range by the real one with 5 percent on either side, so a
    // maximum of 200 gives -10 to 210. The overall maximum must already be set, and this must
    // follow SetAxisCategories, which writes both user limits itself.
    SetUserVon(-0.05 * FGesamtMax);
    SetUserBis(1.05 * FGesamtMax);
}

void TQClass_ValueAxisParams::ClearCategoriesLabels() {
    // InitRuntime normally creates the list; this covers a call made before it. After clearing,
    // the list is not empty but holds blank labels at positions 0, 1 and 2.
    if (!FCategorieLabels) FCategorieLabels = std::make_unique<TCategorieLabels>();
    FCategorieLabels->FreeAll();
    for (int i = 0; i < 3; ++i) FCategorieLabels->AddLabel(i, QString());
}

void TQClass_ValueAxisParams::PrepareForCharts() {
    SetUserAbstCMM(0);
    SetUserRange(false);
    // With the user range off these limits do not affect the calculation; they are the values that
    // apply once it is switched on.
    SetUserVon(0);
    SetUserBis(100);
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(3);
    SetAnzahlTeil(4);
}

void TQClass_ValueAxisParams::SetForStackPercent(bool ARestore) {
    if (!DrawAxis()) return;
    if (ARestore) {
        // Restoring copies the saved settings back and keeps the copy; without an earlier save it
        // does nothing.
        if (FOldAxisParams) AssignClass(FOldAxisParams.get());
        return;
    }
    // The copy must be taken before the settings below are overwritten. Each save replaces the
    // previous copy, so a second save without a restore in between would store the percent
    // settings as the old ones.
    FOldAxisParams = CreateRuntime<TQClass_ValueAxisParams>();
    FOldAxisParams->AssignClass(this);
    SetUserRange(true);
    SetUserVon(0);
    SetUserBis(100);
    SetLogScale(false);
    SetSpiegel(false);
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(2);
    SetDecimals(1);
    SetUseExponent(false);
    SetUseThousandSeparator(false);
}

} // namespace quarvo
