// Two kinds of time-line series that turn configuration into points and events instead of loading measurements.
// A generator applies a regression formula (the coefficients of its influencing series plus a constant) to freshly
// merged source data: the generated curve, a tolerance band around it and value-check events for the measurements
// of the master series that leave or stay inside the band. A checked fixed line compares every measurement of one
// data series with the constant of its own fixed line and fires value-check events.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_Table.h"

#include <functional>
#include <limits>
#include <memory>

namespace quarvo {

class TQClass_CurveVisualResults;
class TQClass_QDTimeLineSerie;
class TQClass_TimeLineSourceLink;
class TQClass_TimeLineSourceLinks;
class TStringList;


// Class 1357: 1 GeneratorType (polynomial), 2 GeneratorSources, 3 ConstCoefficient (NaN), 5 GeneratorMasterSource,
// 6 CurveVisualResults. Text 1545 "Preferences", image 514.
class TQClass_QDTimeLineGenerator : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineGenerator, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1357;
    ~TQClass_QDTimeLineGenerator() override;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 514; }
    TObject* GetFrameInfoHandler() override;

    TQDTimeLineGeneratorType GeneratorType() const { return static_cast<TQDTimeLineGeneratorType>(GetPVByte(1)); }
    void SetGeneratorType(TQDTimeLineGeneratorType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    TQClass_TimeLineSourceLinks* GeneratorSources() const;
    double ConstCoefficient() const { return GetPVReal(3); }
    void SetConstCoefficient(double Value) { SetPVReal(3, Value); }
    TQClass_TimeLineSourceLink* GeneratorMasterSource() const;
    TQClass_CurveVisualResults* CurveVisualResults() const;
    // The regression formula of the source links with ConstCoefficient.
    QString GeneratorFormula() const;
    // -1 without a master link or when its series or data source is missing; else the series' DataSourceType.
    int DestDataSourceType() const;

    // The names of the chart's regression series and data series; empty without a series collection.
    void GetAllRegressionSeriesNames(TStringList& AList) const;
    void GetAllDataSeriesNames(TStringList& AList) const;
    // The generated series, its tolerance bands and events. Without a data series named like the master source the
    // series keeps its points.
    void CalcGeneratorLines();
    // Takes over the sources, the constant, the master source and the calculation part of the regression series of
    // that name; without such a series the sources are emptied.
    void AssignFromRegression(const QString& ARegressionName);

    TValueCheckEvent OnToleranceCheckEvent;
    TMissingInfluencingParamEvent OnMissingInfluencingParamEvent;
    TMergedInfluencingParamValuesEvent OnMergedInfluencingParamValuesEvent;

    // The work table of the last calculation: "DATUM" (days after the base time), the master value, "SMPID" and
    // one field per source link.
    TQClass_Table* WorkTable() const { return FWorkTable.get(); }
    int DateFieldIndex() const { return FDateFieldIndex; }
    double BaseTime() const { return FBaseTime; }

private:
    TQClass_QDTimeLineSerie* OwnSerie() const;
    std::unique_ptr<TQClass_Table> FWorkTable;
    int FDateFieldIndex = -1;
    double FBaseTime = std::numeric_limits<double>::quiet_NaN();
};

// Class 1359: 1 TimeLineSourceLink, 2 MesValueEvents. Text 1545 "Preferences", image 515.
class TQClass_QDTimeLineCheckedFixedLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineCheckedFixedLine, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1359;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 515; }
    TObject* GetFrameInfoHandler() override;

    TQClass_TimeLineSourceLink* TimeLineSourceLink() const;
    TQClass_RegressionMesValueEvents* MesValueEvents() const;
    int DestDataSourceType() const;
    // Every measurement of the source series with a sample id, inside the own series' time window and outside the
    // link's excluded slots, checked against the own fixed line's value. Without the source series nothing happens.
    void CalcCheckedFixedLine();

    TValueCheckEvent OnValueCheckEvent;
};

} // namespace quarvo
