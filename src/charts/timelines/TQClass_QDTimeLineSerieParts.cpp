/*
 * Sets up the configuration parts of a time-line series with working defaults and answers the
 * questions that depend on more than one stored item. Setup runs the inherited InitProperties
 * first, then goes through the numbered items; a default is written only when InitProperty answers
 * true for that item, and nested objects are set up by InitQuarvoClass. The item numbers and
 * property classes used here have to agree with the typed accessors in the header, which read the
 * same slots. Counts of time units become days through one conversion, shared by the measurement
 * frequency window and the curve's break gap. The tree methods offer only the nested parts that
 * the current settings use.
 */
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "document/TQ_LegendItems.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_Selectors.h"

#include <cmath>

namespace quarvo {

// A part class needs both halves: QUARVO_CLASS in its declaration and QUARVO_CLASS_IMPL here.
QUARVO_CLASS_IMPL(TQClass_QDMesFrequency)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineDataSource)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineCalculation)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineGraphic)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineStackGraphic)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineSerieTimeRange)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineFixedLine)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineAggregation)

double TimeLineUnitsToDays(double AValue, TTimeRange AUnit) {
    // Months and years are average lengths, not calendar steps: twelve months give 12 * 30.4375 =
    // 365.25 days, exactly one year, and 3 months give 91.3125 whatever the season. Short units
    // become fractions, so 90 minutes give 0.0625 and 36 hours give 1.5.
    switch (AUnit) {
    case TTimeRange::tiaxrt_minutes:
        return AValue / 1440.0;
    case TTimeRange::tiaxrt_hours:
        return AValue / 24.0;
    case TTimeRange::tiaxrt_days:
        return AValue;
    case TTimeRange::tiaxrt_years:
        return AValue * 365.25;
    default:
        return AValue * 30.4375;
    }
}

// The result depends on the day of the call, since only the year of the current date is kept.
// Called during 2024, -1 gives 1 January 2023 and 1 gives 1 January 2025, both at midnight.
TDateTime FirstOfYearFromNow(int AYears) {
    quint16 Year = 0, Month = 0, Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    return EncodeDate(Year + AYears, 1, 1);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDMesFrequency::InitProperties() {
    // The window starts switched off and as wide as 0 minutes to 100 years, which
    // GetStartBreakValue and GetStopBreakValue turn into 0 and 36525 days. Value and unit are
    // separate items, so changing only a unit rescales its bound.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetCheckMesFrequency(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetStartGreaterEqual(false);
    if (InitProperty<TQ_PropertyWord32>(3)) SetStartValue(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetStartTimeType(TTimeRange::tiaxrt_minutes);
    if (InitProperty<TQ_PropertyByte>(5)) SetStopLessEqual(true);
    if (InitProperty<TQ_PropertyWord32>(6)) SetStopValue(100);
    if (InitProperty<TQ_PropertyByte>(7)) SetStopTimeType(TTimeRange::tiaxrt_years);
}

QString TQClass_QDMesFrequency::GetUserClassName() const {
    return GetText(1418);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineDataSource::InitProperties() {
    // The pre-selection and the measurement frequency are set up whatever the source type is, so
    // changing DataSourceType later needs no further setup.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDataSourceType(8);
    if (InitProperty<TQ_PropertyWord16>(2)) SetINVObjIndex(1);
    if (InitProperty<TQ_PropertyWord16>(3)) SetMFrameObjIndex(1);
    if (InitProperty<TQ_PropertyString>(4)) SetFormula(QString());
    InitQuarvoClass(TQClass_PreSelection::Class(), 5);
    if (InitProperty<TQ_PropertyString>(6)) SetQueryName(QStringLiteral("->UTQREP"));
    InitQuarvoClass(TQClass_QDMesFrequency::Class(), 7);
    if (InitProperty<TQ_PropertyByte>(8)) SetNULLNumericToZero(false);
}

QString TQClass_QDTimeLineDataSource::GetUserClassName() const {
    return GetText(3583);
}

void TQClass_QDTimeLineDataSource::TreeViewUI_CreateChildNodes() {
    // With type 0 only the node is left out; the pre-selection object stays in its slot with its
    // settings.
    if (DataSourceType() != 0) TreeViewUI_AddChildClass(PreSelection());
    TreeViewUI_AddChildClass(MesFrequency());
}

TObject* TQClass_QDTimeLineDataSource::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

TQClass_PreSelection* TQClass_QDTimeLineDataSource::PreSelection() const {
    // The slot number must be the one given to InitQuarvoClass for this class in InitProperties.
    return GetObjectAs<TQClass_PreSelection>(5);
}

TQClass_QDMesFrequency* TQClass_QDTimeLineDataSource::MesFrequency() const {
    return GetObjectAs<TQClass_QDMesFrequency>(7);
}

void TQClass_QDTimeLineDataSource::GetUsedDatTypes(TStringList& AList) const {
    // Only the formula is read: DataSourceType is not consulted, and neither QueryName nor the
    // pre-selection adds anything to the list.
    ExtractMacroPrefixes(Formula(), AList);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineCalculation::InitProperties() {
    // Statistic, interval and position get values although CalcType starts as plain data, so a
    // later switch of CalcType finds a complete setting.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAxisType(Ttlca_axis::tlca_aLeft);
    if (InitProperty<TQ_PropertyByte>(2)) SetCalcType(Ttlca_calc::tlca_cData);
    if (InitProperty<TQ_PropertyByte>(3)) SetStatisticType(TStatisticMethod::tsm_Mean);
    if (InitProperty<TQ_PropertyByte>(4)) SetTimeRangeType(TTimeRange::tiaxrt_months);
    if (InitProperty<TQ_PropertyByte>(5)) SetTimePosType(TTimeRangePos::tiaxp_middle);
}

QString TQClass_QDTimeLineCalculation::GetUserClassName() const {
    return GetText(1469);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineGraphic::InitProperties() {
    // A fresh graphic draws just the curve, which is enough for IsVisible to be true. Curve
    // breaking is off, but its gap is already 1 day, so GetBreakTimeDiff gives 1.0. The numbers do
    // not follow the subjects (BarWide is 8, BarComplete 14, BarXOffset 20), so a new item needs
    // an unused number rather than a place beside its relatives.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawCurve(true);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetBreakCurve(false);
    if (InitProperty<TQ_PropertyWord32>(4)) SetBreakCurveValue(1);
    if (InitProperty<TQ_PropertyByte>(5)) SetBreakCurveTime(TTimeRange::tiaxrt_days);
    if (InitProperty<TQ_PropertyByte>(6)) SetDrawBar(false);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 7);
    if (InitProperty<TQ_PropertyWord16>(8)) SetBarWide(50);
    if (InitProperty<TQ_PropertyByte>(9)) SetBarBreakOnly(false);
    if (InitProperty<TQ_PropertyByte>(10)) SetDrawSymbols(false);
    InitQuarvoClass(TQClass_DataSeqSymbol::Class(), 11);
    if (InitProperty<TQ_PropertyByte>(12)) SetSymbolsBreakOnly(false);
    InitQuarvoClass(TQClass_QDChartPointLabel::Class(), 13);
    if (InitProperty<TQ_PropertyByte>(14)) SetBarComplete(false);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 15);
    if (InitProperty<TQ_PropertyByte>(16)) SetShowInLegend(true);
    if (InitProperty<TQ_PropertyByte>(17)) SetDrawStair(false);
    if (InitProperty<TQ_PropertyByte>(18)) SetDrawToEndOfChart(false);
    if (InitProperty<TQ_PropertyByte>(19)) SetBreakCurveNULLValues(false);
    if (InitProperty<TQ_PropertyInt32>(20)) SetBarXOffset(0);
}

QString TQClass_QDTimeLineGraphic::GetUserClassName() const {
    return GetText(3167);
}

void TQClass_QDTimeLineGraphic::TreeViewUI_CreateChildNodes() {
    // The cast gives null when the parent is none or not a series; the curve, bar and symbol nodes
    // then still appear, while the stack line and point label are left out.
    const auto* Serie = dynamic_cast<const TQClass_QDTimeLineSerie*>(ParentQuarvo);
    if (DrawCurve()) TreeViewUI_AddChildClass(CurveSignOutLine());
    if (DrawBar()) TreeViewUI_AddChildClass(BarSignOutLine());
    // No switch of this class controls the stack line. The series is asked instead, and its answer
    // depends on the aggregations of its collection, so this node can come or go while the graphic
    // itself is unchanged.
    if (Serie && Serie->IsInStack()) TreeViewUI_AddChildClass(StackSignOutLine());
    if (DrawSymbols()) TreeViewUI_AddChildClass(Symbol());
    // The calculation is tested before its CalcType is read, because the accessor returns a
    // pointer that may be null. The label object exists for other kinds of series too; only its
    // node depends on these conditions.
    if (Serie && Serie->SerieType() == TQDTimeLineSerieType::gdtlsData && Serie->Calculation() &&
        Serie->Calculation()->CalcType() == Ttlca_calc::tlca_cData)
        TreeViewUI_AddChildClass(PointLabel());
}

TQClass_SignOutLine* TQClass_QDTimeLineGraphic::CurveSignOutLine() const {
    // Slots 2, 7 and 15 hold the same class for curve, bar and stack, so a mixed-up number would
    // not show as a type error but as the wrong line.
    return GetObjectAs<TQClass_SignOutLine>(2);
}

TQClass_SignOutLine* TQClass_QDTimeLineGraphic::BarSignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(7);
}

TQClass_DataSeqSymbol* TQClass_QDTimeLineGraphic::Symbol() const {
    return GetObjectAs<TQClass_DataSeqSymbol>(11);
}

TQClass_QDChartPointLabel* TQClass_QDTimeLineGraphic::PointLabel() const {
    return GetObjectAs<TQClass_QDChartPointLabel>(13);
}

TQClass_SignOutLine* TQClass_QDTimeLineGraphic::StackSignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(15);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineStackGraphic::InitProperties() {
    // StackWide is an unsigned 16-bit item, while BarSpacing and BarWidth are signed 32-bit ones;
    // the property classes here match the getters that read them.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawStack(true);
    if (InitProperty<TQ_PropertyWord16>(2)) SetStackWide(50);
    if (InitProperty<TQ_PropertyByte>(3)) SetStackGraphicType(TQDTimeLineStackGraphicType::gdtsPercent);
    if (InitProperty<TQ_PropertyByte>(4)) SetStackComplete(false);
    if (InitProperty<TQ_PropertyInt32>(5)) SetBarSpacing(0);
    if (InitProperty<TQ_PropertyInt32>(6)) SetBarWidth(30);
}

QString TQClass_QDTimeLineStackGraphic::GetUserClassName() const {
    return GetText(3167);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineSerieTimeRange::InitProperties() {
    // The default ends are computed once and stored as fixed dates, so they do not move along with
    // the clock afterwards.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetUseTimeRange(false);
    if (InitProperty<TQ_PropertyDateTime>(2)) SetStartAbsolute(FirstOfYearFromNow(-1));
    if (InitProperty<TQ_PropertyDateTime>(3)) SetEndAbsolute(FirstOfYearFromNow(1));
}

bool TQClass_QDTimeLineSerieTimeRange::ExcludesTime(TDateTime ATime) const {
    // This test comes first, so a window that is switched off excludes nothing, not even a NaN
    // time stamp.
    if (!UseTimeRange()) return false;
    // NaN counts as the lowest value: before every start, after no end.
    if (std::isnan(ATime)) return true;
    // Both ends belong to the window: with an end of 1 January 00:00 that instant is kept, but
    // 00:01 of the same day is left out. A start later than the end excludes every time. Both
    // comparisons are false for NaN, which is why it is handled beforehand.
    return ATime < StartAbsolute() || ATime > EndAbsolute();
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineFixedLine::InitProperties() {
    // Axis, visibility and legend switch are this part's own items, independent of the similar
    // ones in the calculation and graphic parts.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAxisType(Ttlca_axis::tlca_aLeft);
    if (InitProperty<TQ_PropertyReal>(2)) SetFixedValue(0);
    InitQuarvoClass(TQClass_Line::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetShowLine(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetShowInLegend(true);
}

QString TQClass_QDTimeLineFixedLine::GetUserClassName() const {
    return GetText(3425);
}

TQClass_Line* TQClass_QDTimeLineFixedLine::Line() const {
    return GetObjectAs<TQClass_Line>(3);
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineAggregation::InitProperties() {
    // No source series is entered here; only the way of combining them has a default, the mean
    // over equal time stamps.
    inherited::InitProperties();
    InitQuarvoClass(TQClass_IDList::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetStatisticType(TStatisticMethod::tsm_Mean);
    if (InitProperty<TQ_PropertyByte>(3)) SetAggregationType(Ttlaopt::tlago_EqualTimeStamp);
}

QString TQClass_QDTimeLineAggregation::GetUserClassName() const {
    return GetText(3427);
}

TQClass_IDList* TQClass_QDTimeLineAggregation::SourceSeries() const {
    return GetObjectAs<TQClass_IDList>(1);
}

} // namespace quarvo
