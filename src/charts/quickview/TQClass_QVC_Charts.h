// The quick-view configuration of charts: small stored objects through which the quick view and the web portal
// change a prepared layout's chart without its full property pages: the time range and relative start of a time
// line, the parameters, ranges and scales of the chart axes, and the time-line wizard. The diagram element fills
// them from its chart definition and writes them back after a change.
//
// Portal parameters come from outside: a number or date that is no date-time of the years 1 to 9999 (or not
// finite) is refused and leaves the value as it was; an unreadable text counts as 0.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "document/TQClass_QVC_Elementar.h"
#include "platform/DateTime.h"

#include <optional>

namespace quarvo {

class TQClass_QDTimeLineSeries;

// The date-time a portal text stands for: a number as the date-time number itself, any other text as a date
// "dd.mm.yyyy" (with a time "hh:nn:ss.zzz" after it); 0 for an empty or unreadable text. None for a number or a
// date and time that is no date-time of the calendar (not finite, or outside the years 1 to 9999): such a value
// is refused.
std::optional<TDateTime> PortalTextToDateTime(const QString& AText);

// Class 476: 1 StartAbsolute (1 January of the previous year), 2 EndAbsolute (1 January of the next year),
// 3 FrameHTML. Text 3397 "Time interval", image 139, change 203, help 4335.
class TQClass_QVC_TimeLineAxisRange : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_TimeLineAxisRange, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 476;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 139; }
    quint16 GetClassChangeMsg() const override { return 203; }

    // 55 and 56 the start and end, 65 the Monday 00:00 of the start's week, 66 the last millisecond of the end's
    // Sunday, 57 and 58 the first day of the start's month and the last of the end's, 59 and 60 1 January of the
    // start's year and 31 December of the end's; numbers in the general format with 15 significant digits.
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars* CalculatedLocTypeVars) override;
    // 2: "Start time (Numeric)" and "End time (Numeric)".
    int GetPortalParameterInfo(TStringList* AList) override;
    QString GetPortalName() override { return QStringLiteral("TimeLineAxisRange"); }
    // Parameter 1 the start, parameter 2 the end (PortalTextToDateTime); a refused value leaves its end as it was.
    void AssignPortalParams(const TStringList& Params) override;
    // "Param1=" and "Param2=" with the start and end as date and time texts.
    void GetPortalParams(TStringList& Params) override;
    QString GetPortalFrameHTML() override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }

    TDateTime StartAbsolute() const { return GetPVTDateTime(1); }
    void SetStartAbsolute(TDateTime Value) { SetPVTDateTime(1, Value); }
    TDateTime EndAbsolute() const { return GetPVTDateTime(2); }
    void SetEndAbsolute(TDateTime Value) { SetPVTDateTime(2, Value); }
    QString FrameHTML() const { return GetPVString(3); }
    void SetFrameHTML(const QString& Value) { SetPVString(3, Value); }
};

// Class 448: 1 StartRelativeType (years), 2 StartRelative (10), 3 FrameHTML. Text 3572 "Time line presentation
// for the last" + "...", image 139, change 203, help 3697.
class TQClass_QVC_TimeLineStartRelative : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_TimeLineStartRelative, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 448;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 139; }
    quint16 GetClassChangeMsg() const override { return 203; }

    // 2: text 5734 "Value", then text 10111 "Start type", in the order AssignPortalParams reads them.
    int GetPortalParameterInfo(TStringList* AList) override;
    QString GetPortalName() override;
    // Exactly two parameters: the first, an integer, the count; the second, an integer, the unit (0 minutes,
    // 1 hours, 2 days, 3 months, anything else years). A first parameter that is no number 0 to 255 leaves the
    // count as it is.
    void AssignPortalParams(const TStringList& Params) override;
    QString GetPortalFrameHTML() override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }

    TTimeRange StartRelativeType() const { return static_cast<TTimeRange>(GetPVByte(1)); }
    void SetStartRelativeType(TTimeRange Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    quint8 StartRelative() const { return GetPVByte(2); }
    void SetStartRelative(quint8 Value) { SetPVByte(2, Value); }
    QString FrameHTML() const { return GetPVString(3); }
    void SetFrameHTML(const QString& Value) { SetPVString(3, Value); }
};

// Class 542, the base of the axis parameters: 1 Formula, 2 UserRange (false), 3 UserVon (0), 4 UserBis (100),
// 5 Decimals (2), 6 AxisLabel.
class TQClass_QVC_AxisParamBase : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_AxisParamBase, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 542;
    void InitProperties() override;
    void InitRuntime() override;
    quint16 GetClassChangeMsg() const override { return 203; }
    // The caption of the property frame: the display name.
    virtual QString GetFrameCaption() const { return GetUserClassName(); }

    QString Formula() const { return GetPVString(1); }
    void SetFormula(const QString& Value) { SetPVString(1, Value); }
    bool UserRange() const { return GetPVBoolean(2); }
    void SetUserRange(bool Value) { SetPVBoolean(2, Value); }
    double UserVon() const { return GetPVReal(3); }
    void SetUserVon(double Value) { SetPVReal(3, Value); }
    double UserBis() const { return GetPVReal(4); }
    void SetUserBis(double Value) { SetPVReal(4, Value); }
    quint8 Decimals() const { return GetPVByte(5); }
    void SetDecimals(quint8 Value) { SetPVByte(5, Value); }
    QString AxisLabel() const { return GetPVString(6); }
    void SetAxisLabel(const QString& Value) { SetPVString(6, Value); }

protected:
    // The formula parameters of the time-line axes: 1 with "<display name> (Alphanumeric)"; the first parameter,
    // if any, becomes Formula.
    int FormulaParameterInfo(TStringList* AList) const;
    void AssignFormulaParam(const TStringList& Params);
};

// Class 482: text 3607 "Parameter for left axis", image 110, help 3701.
class TQClass_QVC_TimeLineLeftAxisParam : public TQClass_QVC_AxisParamBase {
    QUARVO_CLASS(TQClass_QVC_TimeLineLeftAxisParam, TQClass_QVC_AxisParamBase)
public:
    static constexpr quint16 ClassNumber = 482;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    int GetPortalParameterInfo(TStringList* AList) override { return FormulaParameterInfo(AList); }
    QString GetPortalName() override { return QStringLiteral("TimeLineLeftAxisParam"); }
    void AssignPortalParams(const TStringList& Params) override { AssignFormulaParam(Params); }
};

// Class 489: text 3582 "Parameter for right axis", image 110, help 3707.
class TQClass_QVC_TimeLineRightAxisParam : public TQClass_QVC_AxisParamBase {
    QUARVO_CLASS(TQClass_QVC_TimeLineRightAxisParam, TQClass_QVC_AxisParamBase)
public:
    static constexpr quint16 ClassNumber = 489;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    int GetPortalParameterInfo(TStringList* AList) override { return FormulaParameterInfo(AList); }
    QString GetPortalName() override { return QStringLiteral("TimeLineRightAxisParam"); }
    void AssignPortalParams(const TStringList& Params) override { AssignFormulaParam(Params); }
};

// Class 479: text 3914 "X-Axis parameter", image 110, help 4329.
class TQClass_QVC_XAxisParam : public TQClass_QVC_AxisParamBase {
    QUARVO_CLASS(TQClass_QVC_XAxisParam, TQClass_QVC_AxisParamBase)
public:
    static constexpr quint16 ClassNumber = 479;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
};

// Class 480: text 3915 "Y-Axis parameter", image 110, help 4331.
class TQClass_QVC_YAxisParam : public TQClass_QVC_AxisParamBase {
    QUARVO_CLASS(TQClass_QVC_YAxisParam, TQClass_QVC_AxisParamBase)
public:
    static constexpr quint16 ClassNumber = 480;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
};

// Class 593, the base of the axis ranges: 1 UserRange (false), 2 UserVon (0), 3 UserBis (100), 4 Decimals (2).
class TQClass_QVC_AxisRangeBase : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_AxisRangeBase, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 593;
    void InitProperties() override;
    void InitRuntime() override;
    quint16 GetClassChangeMsg() const override { return 203; }
    virtual QString GetFrameCaption() const { return GetUserClassName(); }

    bool UserRange() const { return GetPVBoolean(1); }
    void SetUserRange(bool Value) { SetPVBoolean(1, Value); }
    double UserVon() const { return GetPVReal(2); }
    void SetUserVon(double Value) { SetPVReal(2, Value); }
    double UserBis() const { return GetPVReal(3); }
    void SetUserBis(double Value) { SetPVReal(3, Value); }
    quint8 Decimals() const { return GetPVByte(4); }
    void SetDecimals(quint8 Value) { SetPVByte(4, Value); }
};

// Class 594: text 5846 "X-Axis range", image 55, help 5268.
class TQClass_QVC_XAxisRange : public TQClass_QVC_AxisRangeBase {
    QUARVO_CLASS(TQClass_QVC_XAxisRange, TQClass_QVC_AxisRangeBase)
public:
    static constexpr quint16 ClassNumber = 594;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 55; }
};

// Class 595: text 5847 "Y-Axis range", image 52, help 5269.
class TQClass_QVC_YAxisRange : public TQClass_QVC_AxisRangeBase {
    QUARVO_CLASS(TQClass_QVC_YAxisRange, TQClass_QVC_AxisRangeBase)
public:
    static constexpr quint16 ClassNumber = 595;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 52; }
};

// Class 1058, the base of the axis scales: 1 MainTick, 2 HelpTick, 3 UseMainTick, 4 Step (0 and false).
class TQClass_QVC_AxisScale : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_AxisScale, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 1058;
    void InitProperties() override;
    void InitRuntime() override;
    quint16 GetClassChangeMsg() const override { return 203; }
    virtual QString GetFrameCaption() const { return GetUserClassName(); }

    quint8 MainTick() const { return GetPVByte(1); }
    void SetMainTick(quint8 Value) { SetPVByte(1, Value); }
    quint8 HelpTick() const { return GetPVByte(2); }
    void SetHelpTick(quint8 Value) { SetPVByte(2, Value); }
    bool UseMainTick() const { return GetPVBoolean(3); }
    void SetUseMainTick(bool Value) { SetPVBoolean(3, Value); }
    double Step() const { return GetPVReal(4); }
    void SetStep(double Value) { SetPVReal(4, Value); }
};

// Class 1059: text 5503 "Axis scale X-Axis", image 55.
class TQClass_QVC_XAxisScale : public TQClass_QVC_AxisScale {
    QUARVO_CLASS(TQClass_QVC_XAxisScale, TQClass_QVC_AxisScale)
public:
    static constexpr quint16 ClassNumber = 1059;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 55; }
};

// Class 1060: text 5504 "Axis scale Y-Axis", image 52.
class TQClass_QVC_YAxisScale : public TQClass_QVC_AxisScale {
    QUARVO_CLASS(TQClass_QVC_YAxisScale, TQClass_QVC_AxisScale)
public:
    static constexpr quint16 ClassNumber = 1060;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 52; }
};

// Class 1251: text 5505 "Axis range left Y-Axis", image 52, help 8998.
class TQClass_QVC_TimeLineYAxisScaleLeft : public TQClass_QVC_AxisScale {
    QUARVO_CLASS(TQClass_QVC_TimeLineYAxisScaleLeft, TQClass_QVC_AxisScale)
public:
    static constexpr quint16 ClassNumber = 1251;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 52; }
};

// Class 1252: text 5506 "Axis range right Y-Axis", image 52, help 8999.
class TQClass_QVC_TimeLineYAxisScaleRight : public TQClass_QVC_AxisScale {
    QUARVO_CLASS(TQClass_QVC_TimeLineYAxisScaleRight, TQClass_QVC_AxisScale)
public:
    static constexpr quint16 ClassNumber = 1252;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 52; }
};

// Class 1253: 1 MainTick, 2 HelpTick. Text 5507 "Axis scale time axis", image 55, help 8992.
class TQClass_QVC_TimeLineTimeAxisScale : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_TimeLineTimeAxisScale, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 1253;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 55; }
    quint16 GetClassChangeMsg() const override { return 203; }

    quint8 MainTick() const { return GetPVByte(1); }
    void SetMainTick(quint8 Value) { SetPVByte(1, Value); }
    quint8 HelpTick() const { return GetPVByte(2); }
    void SetHelpTick(quint8 Value) { SetPVByte(2, Value); }
};

// Class 680, the time-line wizard: 1 ShowSymbols (true), 2 BreakCurve (false), 3 BreakValue (60), 4 BreakTime
// (days), 5 YScale_UserRange (false), 6 YScale_UserStart (0), 7 YScale_UserEnd (100), 8 YScale_StepValue (2),
// 9 TimeScale_Auto (true), 10 TimeScale_UserStart and 11 TimeScale_UserEnd (now), 12 ShowGelaendehoehe (true),
// 13 ShowMaximum (true), 14 Series. Text 5713 "Time line assistant", image 134, change 203.
class TQClass_QVC_TimeLine_Wizzard : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_TimeLine_Wizzard, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 680;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 134; }
    quint16 GetClassChangeMsg() const override { return 203; }

    bool ShowSymbols() const { return GetPVBoolean(1); }
    void SetShowSymbols(bool Value) { SetPVBoolean(1, Value); }
    bool BreakCurve() const { return GetPVBoolean(2); }
    void SetBreakCurve(bool Value) { SetPVBoolean(2, Value); }
    quint32 BreakValue() const { return GetPVWord32(3); }
    void SetBreakValue(quint32 Value) { SetPVWord32(3, Value); }
    TTimeRange BreakTime() const { return static_cast<TTimeRange>(GetPVByte(4)); }
    void SetBreakTime(TTimeRange Value) { SetPVByte(4, static_cast<quint8>(Value)); }
    bool YScale_UserRange() const { return GetPVBoolean(5); }
    void SetYScale_UserRange(bool Value) { SetPVBoolean(5, Value); }
    double YScale_UserStart() const { return GetPVReal(6); }
    void SetYScale_UserStart(double Value) { SetPVReal(6, Value); }
    double YScale_UserEnd() const { return GetPVReal(7); }
    void SetYScale_UserEnd(double Value) { SetPVReal(7, Value); }
    double YScale_StepValue() const { return GetPVReal(8); }
    void SetYScale_StepValue(double Value) { SetPVReal(8, Value); }
    bool TimeScale_Auto() const { return GetPVBoolean(9); }
    void SetTimeScale_Auto(bool Value) { SetPVBoolean(9, Value); }
    TDateTime TimeScale_UserStart() const { return GetPVTDateTime(10); }
    void SetTimeScale_UserStart(TDateTime Value) { SetPVTDateTime(10, Value); }
    TDateTime TimeScale_UserEnd() const { return GetPVTDateTime(11); }
    void SetTimeScale_UserEnd(TDateTime Value) { SetPVTDateTime(11, Value); }
    bool ShowGelaendehoehe() const { return GetPVBoolean(12); }
    void SetShowGelaendehoehe(bool Value) { SetPVBoolean(12, Value); }
    bool ShowMaximum() const { return GetPVBoolean(13); }
    void SetShowMaximum(bool Value) { SetPVBoolean(13, Value); }
    TQClass_QDTimeLineSeries* Series() const;

    // Automatic while TimeScale_Auto is on, else absolute.
    TTisType TimeScaleType() const;
    // The names of the fixed-line series, each with its series.
    void GetFreeLines(TStringList& AList) const;

    // Set by the diagram element.
    double RT_YScaleVon = 0;
    double RT_YScaleBis = 0;
    double RT_YScaleStep = 0;
};

} // namespace quarvo
