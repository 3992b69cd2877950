/*
 * Implements small settings objects for time lines and chart axes, and a time-line wizard that
 * holds its own series. InitProperties declares each object's numbered properties and sets
 * defaults where a property is new, while InitRuntime resets state such as StateIndex. Two of the
 * classes, the absolute time range and the relative start, also take their values from lists of
 * portal texts: one method tells the caller how many parameters there are and how they are
 * labelled, another assigns them by position. The absolute range further derives week, month and
 * year limits from its two dates.
 */
#include "charts/quickview/TQClass_QVC_Charts.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QVC_TimeLineAxisRange)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLineStartRelative)
QUARVO_CLASS_IMPL(TQClass_QVC_AxisParamBase)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLineLeftAxisParam)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLineRightAxisParam)
QUARVO_CLASS_IMPL(TQClass_QVC_XAxisParam)
QUARVO_CLASS_IMPL(TQClass_QVC_YAxisParam)
QUARVO_CLASS_IMPL(TQClass_QVC_AxisRangeBase)
QUARVO_CLASS_IMPL(TQClass_QVC_XAxisRange)
QUARVO_CLASS_IMPL(TQClass_QVC_YAxisRange)
QUARVO_CLASS_IMPL(TQClass_QVC_AxisScale)
QUARVO_CLASS_IMPL(TQClass_QVC_XAxisScale)
QUARVO_CLASS_IMPL(TQClass_QVC_YAxisScale)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLineYAxisScaleLeft)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLineYAxisScaleRight)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLineTimeAxisScale)
QUARVO_CLASS_IMPL(TQClass_QVC_TimeLine_Wizzard)

namespace {

// The date-time numbers of 1 January of the year 1 and of the day after 31 December 9999.
constexpr double FirstDateTime = -693593.0;
constexpr double AfterLastDateTime = 2958466.0;

bool IsCalendarDateTime(double AValue) {
    // NaN and the infinities are rejected first. The upper limit is exclusive so that every time
    // of day on 31 December 9999 still passes: 2958465.999 is accepted, 2958466 is not.
    return std::isfinite(AValue) && AValue >= FirstDateTime && AValue < AfterLastDateTime;
}

// The new entry is moved into AVars, which owns it from then on.
void AddVar(TLTO_CalculatedLocTypeVars& AVars, int AID, TDateTime AValue) {
    auto Var = std::make_unique<TLTO_CalculatedLocTypeVar>();
    Var->ID = AID;
    // 15 significant digits: the last millisecond of a day stays on that day.
    Var->Value = FloatToStrPoint(AValue);
    AVars.Add(std::move(Var));
}

// Days from the Monday of the week to the date (Monday 0 ... Sunday 6).
int DaysAfterMonday(TDateTime ADate) {
    // DayOfWeek counts from Sunday as 1. Monday gives (2 + 5) % 7 = 0, Saturday (7 + 5) % 7 = 5
    // and Sunday (1 + 5) % 7 = 6.
    return (DayOfWeek(ADate) + 5) % 7;
}

QString NumericCaption(quint16 AText) {
    return GetText(AText) + QStringLiteral(" (") + GetText(3444) + QStringLiteral(")");
}

} // namespace

// The text is tried as a date-time number first and as a day-month-year date only if that fails.
// "45000" is therefore taken as the number of 15 March 2023. The result is empty for a value
// outside the calendar, such as 3000000, while text that cannot be converted gives the date number
// 0.
std::optional<TDateTime> PortalTextToDateTime(const QString& AText) {
    double Value = 0;
    if (!TryTextToFloatValue(AText, Value)) {
        try {
            Value = DMYTextToDateOrZero(AText);
        } catch (const EConvertError&) {
            return 0;
        }
    }
    if (!IsCalendarDateTime(Value)) return std::nullopt;
    return Value;
}

// ---------------------------------------------------------------------------------------------------------------
// The time range of a time line

void TQClass_QVC_TimeLineAxisRange::InitProperties() {
    inherited::InitProperties();
    // The default is set only when InitProperty reports the property as new, so a value that is
    // already there is kept. Property 3 gets no default.
    if (InitProperty<TQ_PropertyDateTime>(1)) SetStartAbsolute(FirstOfYearFromNow(-1));
    if (InitProperty<TQ_PropertyDateTime>(2)) SetEndAbsolute(FirstOfYearFromNow(1));
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_QVC_TimeLineAxisRange::InitRuntime() {
    inherited::InitRuntime();
    // StateIndex is runtime state and not one of the numbered properties, so it starts at 0 here
    // each time.
    StateIndex = 0;
}

void TQClass_QVC_TimeLineAxisRange::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(4335);
}

QString TQClass_QVC_TimeLineAxisRange::GetUserClassName() const {
    return GetText(3397);
}

// Variables 55 and 56 carry the exact start and end and are added even when the dates lie outside
// the calendar; the others are then left out. For Wednesday 15 May 2024 to Tuesday 20 August 2024,
// the weeks run from Monday 13 May to the end of Sunday 25 August (65, 66), the months from 1 May
// to 31 August (57, 58) and the years from 1 January to 31 December (59, 60).
void TQClass_QVC_TimeLineAxisRange::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars* CalculatedLocTypeVars) {
    if (!CalculatedLocTypeVars) return;
    const TDateTime Start = StartAbsolute(), End = EndAbsolute();
    AddVar(*CalculatedLocTypeVars, 55, Start);
    AddVar(*CalculatedLocTypeVars, 56, End);
    // The calendar values need dates the calendar knows.
    if (!IsCalendarDateTime(Start) || !IsCalendarDateTime(End)) return;
    quint16 StartYear = 0, StartMonth = 0, StartDay = 0, EndYear = 0, EndMonth = 0, EndDay = 0;
    DecodeDate(Start, StartYear, StartMonth, StartDay);
    DecodeDate(End, EndYear, EndMonth, EndDay);
    // Decoding and encoding again drops the time of day, so the week limits below are counted from
    // whole days.
    const TDateTime StartDate = EncodeDate(StartYear, StartMonth, StartDay);
    const TDateTime EndDate = EncodeDate(EndYear, EndMonth, EndDay);
    // Going back by the days since Monday leaves a Monday unchanged and moves a Sunday back by six
    // days.
    AddVar(*CalculatedLocTypeVars, 65, StartDate - DaysAfterMonday(StartDate));
    // The end moves forward to the Sunday of its week, a Tuesday by 6 - 1 = 5 days. This variable
    // also gets the last millisecond of the day, while 58 and 60 hold midnight at the start of
    // their day.
    AddVar(*CalculatedLocTypeVars, 66,
           ComposeDateTime(EndDate + (6 - DaysAfterMonday(EndDate)), EncodeTime(23, 59, 59, 999)));
    AddVar(*CalculatedLocTypeVars, 57, EncodeDate(StartYear, StartMonth, 1));
    // DaysInAMonth needs the year as well, because February has 29 days in a leap year.
    AddVar(*CalculatedLocTypeVars, 58, EncodeDate(EndYear, EndMonth, DaysInAMonth(EndYear, EndMonth)));
    AddVar(*CalculatedLocTypeVars, 59, EncodeDate(StartYear, 1, 1));
    AddVar(*CalculatedLocTypeVars, 60, EncodeDate(EndYear, 12, 31));
}

// The count is returned even without a list, so a caller can pass nullptr to ask for the number
// alone. The captions stand in the order in which AssignPortalParams reads the values.
int TQClass_QVC_TimeLineAxisRange::GetPortalParameterInfo(TStringList* AList) {
    if (AList) {
        AList->Add(NumericCaption(3393));
        AList->Add(NumericCaption(3396));
    }
    return 2;
}

// Each value is optional. A missing entry, or one for which PortalTextToDateTime returns nothing,
// leaves the stored date unchanged, and the other date is still assigned.
void TQClass_QVC_TimeLineAxisRange::AssignPortalParams(const TStringList& Params) {
    if (Params.Count() > 0)
        if (const auto Start = PortalTextToDateTime(Params.Strings(0))) SetStartAbsolute(*Start);
    if (Params.Count() > 1)
        if (const auto End = PortalTextToDateTime(Params.Strings(1))) SetEndAbsolute(*End);
}

void TQClass_QVC_TimeLineAxisRange::GetPortalParams(TStringList& Params) {
    Params.Clear();
    // These entries carry a name before the value, whereas AssignPortalParams expects the bare
    // value at each position.
    Params.Add(QStringLiteral("Param1=") + DateTimeToText(StartAbsolute()));
    Params.Add(QStringLiteral("Param2=") + DateTimeToText(EndAbsolute()));
}

// ---------------------------------------------------------------------------------------------------------------
// The relative start of a time line

void TQClass_QVC_TimeLineStartRelative::InitProperties() {
    inherited::InitProperties();
    // A new object starts ten years back: the type gives the unit, StartRelative the number of
    // units.
    if (InitProperty<TQ_PropertyByte>(1)) SetStartRelativeType(TTimeRange::tiaxrt_years);
    if (InitProperty<TQ_PropertyByte>(2)) SetStartRelative(10);
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_QVC_TimeLineStartRelative::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

void TQClass_QVC_TimeLineStartRelative::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3697);
}

QString TQClass_QVC_TimeLineStartRelative::GetUserClassName() const {
    return GetText(3572) + QStringLiteral("...");
}

int TQClass_QVC_TimeLineStartRelative::GetPortalParameterInfo(TStringList* AList) {
    if (AList) {
        AList->Add(GetText(5734));
        AList->Add(GetText(10111));
    }
    return 2;
}

// The same text as the class name, but without the trailing dots.
QString TQClass_QVC_TimeLineStartRelative::GetPortalName() {
    return GetText(3572);
}

// Works only with exactly two entries, the count and then the code of the unit; any other number
// of entries changes nothing. "12" and "1" give 12 hours. The two are handled independently: "300"
// and "3" keep the old count but still switch the unit to months.
void TQClass_QVC_TimeLineStartRelative::AssignPortalParams(const TStringList& Params) {
    if (Params.Count() != 2) return;
    int Count = 0;
    // The range test protects the cast to quint8, which would turn 300 into 44.
    if (TryStrToInt(Trim(Params.Strings(0)), Count) && Count >= 0 && Count <= 255) SetStartRelative(quint8(Count));
    // Text that is not a number becomes -1 and so ends in the default branch, as does any code
    // other than 0 to 3: the unit is then years.
    switch (StrToIntDef(Trim(Params.Strings(1)), -1)) {
    case 0:
        SetStartRelativeType(TTimeRange::tiaxrt_minutes);
        break;
    case 1:
        SetStartRelativeType(TTimeRange::tiaxrt_hours);
        break;
    case 2:
        SetStartRelativeType(TTimeRange::tiaxrt_days);
        break;
    case 3:
        SetStartRelativeType(TTimeRange::tiaxrt_months);
        break;
    default:
        SetStartRelativeType(TTimeRange::tiaxrt_years);
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Axis parameters

void TQClass_QVC_AxisParamBase::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The range of 0 to 100 is stored from the start, but the user range is switched off until
    // someone sets it. Properties 1 and 6 are declared without a default.
    if (InitProperty<TQ_PropertyByte>(2)) SetUserRange(false);
    if (InitProperty<TQ_PropertyReal>(3)) SetUserVon(0);
    if (InitProperty<TQ_PropertyReal>(4)) SetUserBis(100);
    if (InitProperty<TQ_PropertyByte>(5)) SetDecimals(2);
    InitProperty<TQ_PropertyString>(6);
}

void TQClass_QVC_AxisParamBase::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

// The caption is built from the object's own GetUserClassName(), so it names the axis the formula
// belongs to. As with the portal parameters, a null list still gives the count.
int TQClass_QVC_AxisParamBase::FormulaParameterInfo(TStringList* AList) const {
    if (AList) AList->Add(GetUserClassName() + QStringLiteral(" (") + GetText(3445) + QStringLiteral(")"));
    return 1;
}

// Only the first entry is used. An empty list keeps the present formula, while an empty first
// entry is passed on to SetFormula.
void TQClass_QVC_AxisParamBase::AssignFormulaParam(const TStringList& Params) {
    if (Params.Count() > 0) SetFormula(Params.Strings(0));
}

void TQClass_QVC_TimeLineLeftAxisParam::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3701);
}

QString TQClass_QVC_TimeLineLeftAxisParam::GetUserClassName() const {
    return GetText(3607);
}

void TQClass_QVC_TimeLineRightAxisParam::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3707);
}

QString TQClass_QVC_TimeLineRightAxisParam::GetUserClassName() const {
    return GetText(3582);
}

void TQClass_QVC_XAxisParam::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(4329);
}

QString TQClass_QVC_XAxisParam::GetUserClassName() const {
    return GetText(3914);
}

void TQClass_QVC_YAxisParam::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(4331);
}

QString TQClass_QVC_YAxisParam::GetUserClassName() const {
    return GetText(3915);
}

// ---------------------------------------------------------------------------------------------------------------
// Axis ranges

void TQClass_QVC_AxisRangeBase::InitProperties() {
    inherited::InitProperties();
    // The same defaults as in TQClass_QVC_AxisParamBase, but under property numbers one lower,
    // since no text property comes first. The numbers of the two classes must not be mixed up.
    if (InitProperty<TQ_PropertyByte>(1)) SetUserRange(false);
    if (InitProperty<TQ_PropertyReal>(2)) SetUserVon(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetUserBis(100);
    if (InitProperty<TQ_PropertyByte>(4)) SetDecimals(2);
}

void TQClass_QVC_AxisRangeBase::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

void TQClass_QVC_XAxisRange::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5268);
}

QString TQClass_QVC_XAxisRange::GetUserClassName() const {
    return GetText(5846);
}

void TQClass_QVC_YAxisRange::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5269);
}

QString TQClass_QVC_YAxisRange::GetUserClassName() const {
    return GetText(5847);
}

// ---------------------------------------------------------------------------------------------------------------
// Axis scales

void TQClass_QVC_AxisScale::InitProperties() {
    inherited::InitProperties();
    // The results of InitProperty are not used here, so the four properties keep whatever value
    // they are created with.
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyReal>(4);
}

void TQClass_QVC_AxisScale::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

QString TQClass_QVC_XAxisScale::GetUserClassName() const {
    return GetText(5503);
}

QString TQClass_QVC_YAxisScale::GetUserClassName() const {
    return GetText(5504);
}

void TQClass_QVC_TimeLineYAxisScaleLeft::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8998);
}

QString TQClass_QVC_TimeLineYAxisScaleLeft::GetUserClassName() const {
    return GetText(5505);
}

void TQClass_QVC_TimeLineYAxisScaleRight::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8999);
}

QString TQClass_QVC_TimeLineYAxisScaleRight::GetUserClassName() const {
    return GetText(5506);
}

void TQClass_QVC_TimeLineTimeAxisScale::InitProperties() {
    inherited::InitProperties();
    // Two byte properties, again declared without setting a default.
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyByte>(2);
}

void TQClass_QVC_TimeLineTimeAxisScale::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

void TQClass_QVC_TimeLineTimeAxisScale::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8992);
}

QString TQClass_QVC_TimeLineTimeAxisScale::GetUserClassName() const {
    return GetText(5507);
}

// ---------------------------------------------------------------------------------------------------------------
// The time-line wizard

void TQClass_QVC_TimeLine_Wizzard::InitProperties() {
    // Properties 2 to 4 belong together: a new wizard holds a break limit of 60 days, with
    // breaking the curve switched off. Likewise the y range of 0 to 100 is stored while its user
    // range is off.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetShowSymbols(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetBreakCurve(false);
    if (InitProperty<TQ_PropertyWord32>(3)) SetBreakValue(60);
    if (InitProperty<TQ_PropertyByte>(4)) SetBreakTime(TTimeRange::tiaxrt_days);
    if (InitProperty<TQ_PropertyByte>(5)) SetYScale_UserRange(false);
    if (InitProperty<TQ_PropertyReal>(6)) SetYScale_UserStart(0);
    if (InitProperty<TQ_PropertyReal>(7)) SetYScale_UserEnd(100);
    if (InitProperty<TQ_PropertyReal>(8)) SetYScale_StepValue(2);
    // With the automatic scale on, TimeScaleType() reports the automatic type. The user start and
    // end below still get the current time, so they hold a real date when the automatic scale is
    // switched off.
    if (InitProperty<TQ_PropertyByte>(9)) SetTimeScale_Auto(true);
    if (InitProperty<TQ_PropertyDateTime>(10)) SetTimeScale_UserStart(Now());
    if (InitProperty<TQ_PropertyDateTime>(11)) SetTimeScale_UserEnd(Now());
    if (InitProperty<TQ_PropertyByte>(12)) SetShowGelaendehoehe(true);
    if (InitProperty<TQ_PropertyByte>(13)) SetShowMaximum(true);
    // Series() fetches the child object by this same number, so the two must change together.
    InitQuarvoClass(TQClass_QDTimeLineSeries::Class(), 14);
}

void TQClass_QVC_TimeLine_Wizzard::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
    // The RT_ values are not stored as properties; they are back at 0 after each runtime
    // initialisation.
    RT_YScaleVon = 0;
    RT_YScaleBis = 0;
    RT_YScaleStep = 0;
}

QString TQClass_QVC_TimeLine_Wizzard::GetUserClassName() const {
    return GetText(5713);
}

TQClass_QDTimeLineSeries* TQClass_QVC_TimeLine_Wizzard::Series() const {
    return GetObjectAs<TQClass_QDTimeLineSeries>(14);
}

// TimeScale_Auto() alone decides, so of the time range types only these two can result.
TTisType TQClass_QVC_TimeLine_Wizzard::TimeScaleType() const {
    return TimeScale_Auto() ? TTisType::tiaxt_auto : TTisType::tiaxt_absolut;
}

// Collects the series of the fixed-line type in their order, each with its class name as text and
// the series itself as the attached object. The list holds plain pointers to the wizard's series,
// so its entries must not be used after a series has been removed.
void TQClass_QVC_TimeLine_Wizzard::GetFreeLines(TStringList& AList) const {
    // Clearing comes before the test for the series object, so the caller gets an empty list and
    // no old entries when there is none.
    AList.Clear();
    const TQClass_QDTimeLineSeries* All = Series();
    for (int i = 0; All && i < All->SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = All->Serie(i); S && S->SerieType() == TQDTimeLineSerieType::gdtlsFixedLine)
            AList.AddObject(S->GetUserClassName(), S);
}

} // namespace quarvo
