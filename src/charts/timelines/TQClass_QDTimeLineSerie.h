// One series of a time-line chart: a curve of measured data, a combination of other series, a fixed line, a
// regression result, a generated line or a checked fixed line. Every series carries all its parts whatever its
// kind; the kind decides which are used. At run time it holds its point table (field 0 the time stamp, field 1 the
// value, field 4 the line-break state, field 5 the sample id) and its summary statistics.
//
// Nothing raises for missing parts: a series outside a collection or chart answers empty texts, none or false.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "core/TQ_Quarvo.h"
#include "elements/TQClass_LegendMacros.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/TQClass_Table.h"

#include <memory>

namespace quarvo {

class TQClass_QDTimeAxisRange;
class TQClass_QDTimeLineAggregation;
class TQClass_QDTimeLineCalculation;
class TQClass_QDTimeLineCheckedFixedLine;
class TQClass_QDTimeLineDataSource;
class TQClass_QDTimeLineFixedLine;
class TQClass_QDTimeLineGenerator;
class TQClass_QDTimeLineGraphic;
class TQClass_QDTimeLineRegression;
class TQClass_QDTimeLineSeries;
class TQClass_QDTimeLineSpecial;
class TQClass_QDTimeLineSpecials;
class TQClass_QDTimeLineStackGraphic;
class TQClass_ValueAxisParams;
class TStringList;

class IQuarvoQDTimeLineSerie {
public:
    QUARVO_INTERFACE(IQuarvoQDTimeLineSerie, "{4F0C2B1E-6C7A-4E55-9B0E-3E1D8A7C52F4}")
    virtual TQDTimeLineSerieType GetSerieType_Intf() const = 0;

protected:
    ~IQuarvoQDTimeLineSerie() = default;
};

// Class 379: 1 UserCaption, 2 SerieType (data), 3 DataSource, 4 Calculation, 5 Graphic, 6 CalculatedLines,
// 7 FixedLine, 8 Aggregation, 9 LegendMacros, 10 StackGraphic, 11 TimeRange, 12 Regression, 13 Generator,
// 14 CheckedFixedLine. UserCaption or text 3554 "Time line serie", image 125, change 203.
class TQClass_QDTimeLineSerie : public TQ_Quarvo, public IQuarvoQDTimeLineSerie {
    QUARVO_CLASS(TQClass_QDTimeLineSerie, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 379;
    ~TQClass_QDTimeLineSerie() override;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 125; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void InitHelp() override;
    TObject* GetFrameInfoHandler() override;
    // The parts its kind uses, in the order of the kind.
    void TreeViewUI_CreateChildNodes() override;
    TQDTimeLineSerieType GetSerieType_Intf() const override { return SerieType(); }

    QString UserCaption() const { return GetPVString(1); }
    void SetUserCaption(const QString& Value) { SetPVString(1, Value); }
    TQDTimeLineSerieType SerieType() const { return static_cast<TQDTimeLineSerieType>(GetPVByte(2)); }
    void SetSerieType(TQDTimeLineSerieType Value) { SetPVByte(2, static_cast<quint8>(Value)); }
    TQClass_QDTimeLineDataSource* DataSource() const;
    TQClass_QDTimeLineCalculation* Calculation() const;
    TQClass_QDTimeLineGraphic* Graphic() const;
    TQClass_QDTimeLineSpecials* CalculatedLines() const;
    TQClass_QDTimeLineFixedLine* FixedLine() const;
    TQClass_QDTimeLineAggregation* Aggregation() const;
    TQClass_LegendMacros* LegendMacros() const;
    TQClass_QDTimeLineStackGraphic* StackGraphic() const;
    TQClass_QDTimeLineSerieTimeRange* TimeRange() const;
    TQClass_QDTimeLineRegression* Regression() const;
    TQClass_QDTimeLineGenerator* Generator() const;
    TQClass_QDTimeLineCheckedFixedLine* CheckedFixedLine() const;

    // The collection the series belongs to; none outside one.
    TQClass_QDTimeLineSeries* Series() const;
    // The series' position in its collection, from 1; 0 outside one.
    int PositionInSeries() const;

    TQClass_Table* Pictures() const { return FPictures.get(); }
    // A new empty point table and fresh legend texts.
    void ClearPictures();
    bool HasPictures() const;
    // The time window that applies: the regression's while UseRegressionTimeRange is set, else the own one.
    const TQClass_QDTimeLineSerieTimeRange* EffectiveTimeRange() const;
    // For a data series, the measurement data types its data source uses.
    void GetUsedDatTypes(TStringList& AList) const;
    // The statistics of the points (time field 0, value field 1) into FullStatisticResults; the first and last
    // time stamps widen AMinTimeStamp and AMaxTimeStamp.
    void CalculateSummaryStatistic(double& AMinTimeStamp, double& AMaxTimeStamp);
    // An aggregation of the same collection stacks this series.
    bool IsInStack() const;
    // The series is a stack drawn as bars.
    bool IsBar() const;
    // The enclosing document asks for sample ids (its extended parameter RegressionEvents is "1").
    bool GetNeedSMPIds() const;
    bool NeedSMPIds() const { return GetNeedSMPIds(); }
    // The statistics of the points whose time position lies in 0 ... 1 (all points without AUseNormValues) into
    // RangeStatisticResults; the number of points taken.
    int CalculateShowRangeStatistic(bool AUseNormValues);

    // The time stamps (field 0) as positions on the time axis that ARange computes from AFirst and ALast (0 at
    // its start, 1 at its end, four decimals), with the line-break states of BreakCurve, and NSerieMinX/NSerieMaxX;
    // a fixed line takes its span from its own time window. Nothing while the axis has no length.
    void NormiereTimeRange(TQClass_QDTimeAxisRange* ARange, TDateTime AFirst, TDateTime ALast);
    // Both statistics and the calculated lines' macro values scaled to the value axis.
    void NormiereStatistic(TQClass_ValueAxisParams* AAxis);
    // A data series computed as measured whose point label is switched on.
    bool DoDrawLabels() const;

    // The legend text: a data series' computed master legend, a fixed line's GetFixedLineLegendText, the master
    // legend macro of the other kinds.
    QString GetMasterLegendText() const;
    // The master legend macro with %FIXEDLINEVALUE replaced by the fixed line's value.
    QString GetFixedLineLegendText() const;
    // The first calculated line whose legend text is exactly ATextValue (case counts); none without one.
    TQClass_QDTimeLineSpecial* GetFixedLineByLegendText(const QString& ATextValue) const;
    // A regression series of the same collection takes this series as its master source.
    bool IsRegressionMasterSource() const;

    // Empties the special macros; each extended range of the time-line chart's left and then right y axis that
    // takes its data from this series (RangeDataSerie its position) adds its upper and then its lower range macro,
    // for the loader to compute.
    void PrepareSpecialMacros();
    // The same ranges take their macro bounds from the computed special macros 0 (upper) and 1 (lower), with the
    // success flags; a missing special macro leaves a range as it was.
    void ExtValueAxisRangeFromMacros();
    // Removes every point without a value; the point before it ends its line (state 1).
    void CheckLineBreakNULL();
    // With the measurement frequency switched on, keeps the runs of points whose spacing lies in its window.
    void CheckMesFrequency();
    // For all but aggregations computed as a statistic per interval: the points replaced by one per interval. A
    // failure leaves the points as they were and passes on.
    void CheckCalcStatistic();
    TQClass_LegendMacros* SpecialMacros() const { return FSpecialMacros.get(); }

    TSummaryStatisticResults FullStatisticResults;
    TSummaryStatisticResults RangeStatisticResults;
    bool UseRegressionTimeRange = false;
    TQClass_QDTimeLineSerieTimeRange* RegressionTimeRange() const { return FRegressionTimeRange.get(); }
    int ConvertIDIndex = 0;

private:
    std::unique_ptr<TQClass_Table> FPictures;
    std::unique_ptr<TQClass_QDTimeLineSerieTimeRange> FRegressionTimeRange;
    std::unique_ptr<TQClass_LegendMacros> FSpecialMacros;
};

} // namespace quarvo
