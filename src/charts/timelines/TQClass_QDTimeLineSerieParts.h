// The parts of a time-line series: where its values come from and which gaps between measurements it keeps, on
// which axis and how they are condensed, how they are drawn (curve, bars, symbols, stacks), the constant of a fixed
// line, the combination of other series and a time window. All are configuration inside a chart definition.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "runtime/QuarvoStatistics.h"

namespace quarvo {

class TQClass_DataSeqSymbol;
class TQClass_IDList;
class TQClass_Line;
class TQClass_PreSelection;
class TQClass_QDChartPointLabel;
class TQClass_SignOutLine;
class TStringList;

// A count of time units in days: a minute 1/1440, an hour 1/24, a day 1, a month 30.4375, a year 365.25; every
// other unit counts as months.
double TimeLineUnitsToDays(double AValue, TTimeRange AUnit);
// 1 January of the year AYears from the current one (the default ends of time windows).
TDateTime FirstOfYearFromNow(int AYears);

// Class 650: 1 CheckMesFrequency (false), 2 StartGreaterEqual (false), 3 StartValue (0), 4 StartTimeType
// (minutes), 5 StopLessEqual (true), 6 StopValue (100), 7 StopTimeType (years). Text 1418 "Measurement
// frequency", image 308, change 203.
class TQClass_QDMesFrequency : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDMesFrequency, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 650;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 308; }
    quint16 GetClassChangeMsg() const override { return 203; }

    bool CheckMesFrequency() const { return GetPVBoolean(1); }
    void SetCheckMesFrequency(bool Value) { SetPVBoolean(1, Value); }
    bool StartGreaterEqual() const { return GetPVBoolean(2); }
    void SetStartGreaterEqual(bool Value) { SetPVBoolean(2, Value); }
    quint32 StartValue() const { return GetPVWord32(3); }
    void SetStartValue(quint32 Value) { SetPVWord32(3, Value); }
    TTimeRange StartTimeType() const { return static_cast<TTimeRange>(GetPVByte(4)); }
    void SetStartTimeType(TTimeRange Value) { SetPVByte(4, static_cast<quint8>(Value)); }
    bool StopLessEqual() const { return GetPVBoolean(5); }
    void SetStopLessEqual(bool Value) { SetPVBoolean(5, Value); }
    quint32 StopValue() const { return GetPVWord32(6); }
    void SetStopValue(quint32 Value) { SetPVWord32(6, Value); }
    TTimeRange StopTimeType() const { return static_cast<TTimeRange>(GetPVByte(7)); }
    void SetStopTimeType(TTimeRange Value) { SetPVByte(7, static_cast<quint8>(Value)); }

    // The window's bounds in days.
    double GetStartBreakValue() const { return TimeLineUnitsToDays(StartValue(), StartTimeType()); }
    double GetStopBreakValue() const { return TimeLineUnitsToDays(StopValue(), StopTimeType()); }
};

// Class 380: 1 DataSourceType (8), 2 INVObjIndex (1), 3 MFrameObjIndex (1), 4 Formula, 5 PreSelection,
// 6 QueryName ("->UTQREP"), 7 MesFrequency, 8 NULLNumericToZero (false). Type 0 takes the rows of the source query
// QueryName; any other names the kind of measuring points the frame object lists. Text 3583 "Data source /
// parameter", image 25, change 203.
class TQClass_QDTimeLineDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineDataSource, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 380;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The pre-selection when DataSourceType is not 0, always the measurement frequency.
    void TreeViewUI_CreateChildNodes() override;
    // The enclosing graphic element.
    TObject* GetFrameInfoHandler() override;

    quint8 DataSourceType() const { return GetPVByte(1); }
    void SetDataSourceType(quint8 Value) { SetPVByte(1, Value); }
    quint16 INVObjIndex() const { return GetPVWord16(2); }
    void SetINVObjIndex(quint16 Value) { SetPVWord16(2, Value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(3); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(3, Value); }
    QString Formula() const { return GetPVString(4); }
    void SetFormula(const QString& Value) { SetPVString(4, Value); }
    TQClass_PreSelection* PreSelection() const;
    QString QueryName() const { return GetPVString(6); }
    void SetQueryName(const QString& Value) { SetPVString(6, Value); }
    TQClass_QDMesFrequency* MesFrequency() const;
    bool NULLNumericToZero() const { return GetPVBoolean(8); }
    void SetNULLNumericToZero(bool Value) { SetPVBoolean(8, Value); }

    // Adds the measurement data types named by the macro prefixes of Formula.
    void GetUsedDatTypes(TStringList& AList) const;
};

// Class 389: 1 AxisType (left), 2 CalcType (data), 3 StatisticType (mean), 4 TimeRangeType (months),
// 5 TimePosType (middle). Text 1469 "Processing options", image 46, change 203.
class TQClass_QDTimeLineCalculation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineCalculation, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 389;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 46; }
    quint16 GetClassChangeMsg() const override { return 203; }

    Ttlca_axis AxisType() const { return static_cast<Ttlca_axis>(GetPVByte(1)); }
    void SetAxisType(Ttlca_axis Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    Ttlca_calc CalcType() const { return static_cast<Ttlca_calc>(GetPVByte(2)); }
    void SetCalcType(Ttlca_calc Value) { SetPVByte(2, static_cast<quint8>(Value)); }
    TStatisticMethod StatisticType() const { return static_cast<TStatisticMethod>(GetPVByte(3)); }
    void SetStatisticType(TStatisticMethod Value) { SetPVByte(3, static_cast<quint8>(Value)); }
    TTimeRange TimeRangeType() const { return static_cast<TTimeRange>(GetPVByte(4)); }
    void SetTimeRangeType(TTimeRange Value) { SetPVByte(4, static_cast<quint8>(Value)); }
    TTimeRangePos TimePosType() const { return static_cast<TTimeRangePos>(GetPVByte(5)); }
    void SetTimePosType(TTimeRangePos Value) { SetPVByte(5, static_cast<quint8>(Value)); }
};

// Class 386: twenty items from 1 DrawCurve to 20 BarXOffset (see InitProperties). Text 3167 "Presentation
// options", image 141, change 203.
class TQClass_QDTimeLineGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineGraphic, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 386;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 141; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The curve line, bar line, stack line (for a series inside a stack), symbol and point label (for a data
    // series shown as measured) as they are switched on.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawCurve() const { return GetPVBoolean(1); }
    void SetDrawCurve(bool Value) { SetPVBoolean(1, Value); }
    TQClass_SignOutLine* CurveSignOutLine() const;
    bool BreakCurve() const { return GetPVBoolean(3); }
    void SetBreakCurve(bool Value) { SetPVBoolean(3, Value); }
    quint32 BreakCurveValue() const { return GetPVWord32(4); }
    void SetBreakCurveValue(quint32 Value) { SetPVWord32(4, Value); }
    TTimeRange BreakCurveTime() const { return static_cast<TTimeRange>(GetPVByte(5)); }
    void SetBreakCurveTime(TTimeRange Value) { SetPVByte(5, static_cast<quint8>(Value)); }
    bool DrawBar() const { return GetPVBoolean(6); }
    void SetDrawBar(bool Value) { SetPVBoolean(6, Value); }
    TQClass_SignOutLine* BarSignOutLine() const;
    quint16 BarWide() const { return GetPVWord16(8); }
    void SetBarWide(quint16 Value) { SetPVWord16(8, Value); }
    bool BarBreakOnly() const { return GetPVBoolean(9); }
    void SetBarBreakOnly(bool Value) { SetPVBoolean(9, Value); }
    bool DrawSymbols() const { return GetPVBoolean(10); }
    void SetDrawSymbols(bool Value) { SetPVBoolean(10, Value); }
    TQClass_DataSeqSymbol* Symbol() const;
    bool SymbolsBreakOnly() const { return GetPVBoolean(12); }
    void SetSymbolsBreakOnly(bool Value) { SetPVBoolean(12, Value); }
    TQClass_QDChartPointLabel* PointLabel() const;
    bool BarComplete() const { return GetPVBoolean(14); }
    void SetBarComplete(bool Value) { SetPVBoolean(14, Value); }
    TQClass_SignOutLine* StackSignOutLine() const;
    bool ShowInLegend() const { return GetPVBoolean(16); }
    void SetShowInLegend(bool Value) { SetPVBoolean(16, Value); }
    bool DrawStair() const { return GetPVBoolean(17); }
    void SetDrawStair(bool Value) { SetPVBoolean(17, Value); }
    bool DrawToEndOfChart() const { return GetPVBoolean(18); }
    void SetDrawToEndOfChart(bool Value) { SetPVBoolean(18, Value); }
    bool BreakCurveNULLValues() const { return GetPVBoolean(19); }
    void SetBreakCurveNULLValues(bool Value) { SetPVBoolean(19, Value); }
    qint32 BarXOffset() const { return GetPVInt32(20); }
    void SetBarXOffset(qint32 Value) { SetPVInt32(20, Value); }

    // The gap in days after which the curve is broken.
    double GetBreakTimeDiff() const { return TimeLineUnitsToDays(BreakCurveValue(), BreakCurveTime()); }
    bool IsVisible() const { return DrawBar() || DrawCurve() || DrawSymbols(); }
};

// Class 538: 1 DrawStack (true), 2 StackWide (50), 3 StackGraphicType (percent), 4 StackComplete (false),
// 5 BarSpacing (0), 6 BarWidth (30). Text 3167, image 141, change 203.
class TQClass_QDTimeLineStackGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineStackGraphic, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 538;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 141; }
    quint16 GetClassChangeMsg() const override { return 203; }

    bool DrawStack() const { return GetPVBoolean(1); }
    void SetDrawStack(bool Value) { SetPVBoolean(1, Value); }
    quint16 StackWide() const { return GetPVWord16(2); }
    void SetStackWide(quint16 Value) { SetPVWord16(2, Value); }
    TQDTimeLineStackGraphicType StackGraphicType() const {
        return static_cast<TQDTimeLineStackGraphicType>(GetPVByte(3));
    }
    void SetStackGraphicType(TQDTimeLineStackGraphicType Value) { SetPVByte(3, static_cast<quint8>(Value)); }
    bool StackComplete() const { return GetPVBoolean(4); }
    void SetStackComplete(bool Value) { SetPVBoolean(4, Value); }
    qint32 BarSpacing() const { return GetPVInt32(5); }
    void SetBarSpacing(qint32 Value) { SetPVInt32(5, Value); }
    qint32 BarWidth() const { return GetPVInt32(6); }
    void SetBarWidth(qint32 Value) { SetPVInt32(6, Value); }
};

// Class 646: 1 UseTimeRange (false), 2 StartAbsolute (1 January of the previous year), 3 EndAbsolute (1 January
// of the next year).
class TQClass_QDTimeLineSerieTimeRange : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineSerieTimeRange, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 646;
    void InitProperties() override;

    bool UseTimeRange() const { return GetPVBoolean(1); }
    void SetUseTimeRange(bool Value) { SetPVBoolean(1, Value); }
    TDateTime StartAbsolute() const { return GetPVTDateTime(2); }
    void SetStartAbsolute(TDateTime Value) { SetPVTDateTime(2, Value); }
    TDateTime EndAbsolute() const { return GetPVTDateTime(3); }
    void SetEndAbsolute(TDateTime Value) { SetPVTDateTime(3, Value); }

    // Whether the window is on and leaves the time stamp out: before the start or after the end, a NaN time stamp
    // counting as the lowest value.
    bool ExcludesTime(TDateTime ATime) const;
};

// Class 394: 1 AxisType (left), 2 FixedValue (0), 3 Line, 4 ShowLine (true), 5 ShowInLegend (true). Text 3425
// "Default line", image 87, change 203.
class TQClass_QDTimeLineFixedLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineFixedLine, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 394;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 203; }

    Ttlca_axis AxisType() const { return static_cast<Ttlca_axis>(GetPVByte(1)); }
    void SetAxisType(Ttlca_axis Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    double FixedValue() const { return GetPVReal(2); }
    void SetFixedValue(double Value) { SetPVReal(2, Value); }
    TQClass_Line* Line() const;
    bool ShowLine() const { return GetPVBoolean(4); }
    void SetShowLine(bool Value) { SetPVBoolean(4, Value); }
    bool ShowInLegend() const { return GetPVBoolean(5); }
    void SetShowInLegend(bool Value) { SetPVBoolean(5, Value); }
};

// Class 395: 1 SourceSeries (positions of the source series in the collection, from 1), 2 StatisticType (mean),
// 3 AggregationType (equal time stamps). Text 3427 "Aggregation preferences", image 70, change 203.
class TQClass_QDTimeLineAggregation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineAggregation, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 395;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_IDList* SourceSeries() const;
    TStatisticMethod StatisticType() const { return static_cast<TStatisticMethod>(GetPVByte(2)); }
    void SetStatisticType(TStatisticMethod Value) { SetPVByte(2, static_cast<quint8>(Value)); }
    Ttlaopt AggregationType() const { return static_cast<Ttlaopt>(GetPVByte(3)); }
    void SetAggregationType(Ttlaopt Value) { SetPVByte(3, static_cast<quint8>(Value)); }
};

} // namespace quarvo
