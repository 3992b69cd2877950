// The series of a time-line chart: the questions the diagram element, the quick view and the series' own parts
// ask about all series (names, formulas per axis, selectors, renamed frame queries), the summary range of the
// chart and the aggregated series. The parts of a series find the collection through IQuarvoQDTimeLineSeries on
// their parent chain.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

namespace quarvo {

class TQClass_QDTimeLineRegression;
class TQClass_QDTimeLineSerie;
class TStringList;

class IQuarvoQDTimeLineSeries {
public:
    QUARVO_INTERFACE(IQuarvoQDTimeLineSeries, "{E9A2F127-EE7B-4AA1-B1BE-6BD5118FCA7F}")
    // The display names of the series of that kind, in collection order, appended to AList.
    virtual void SERIES_GetNamesByType(TQDTimeLineSerieType AType, TStringList& AList) const = 0;
    virtual void SERIES_GetNamesByTypes(TQDTimeLineSerieTypeSet ATypes, TStringList& AList) const = 0;
    // The first series of that kind whose UserCaption equals ACaption exactly; none without one.
    virtual TQClass_QDTimeLineSerie* SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType AType,
                                                                     const QString& ACaption) const = 0;
    // The regression part of the first regression series named ACaption; none without one.
    virtual TQClass_QDTimeLineRegression* SERIES_GetRegression(const QString& ACaption) const = 0;

protected:
    ~IQuarvoQDTimeLineSeries() = default;
};

// Class 381: the series. Text 3808 "Time series", image 58, change 203; move and delete buttons only, hint 3101.
class TQClass_QDTimeLineSeries : public TQ_Quarvo, public IQuarvoQDTimeLineSeries {
    QUARVO_CLASS(TQClass_QDTimeLineSeries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 381;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    void SERIES_GetNamesByType(TQDTimeLineSerieType AType, TStringList& AList) const override;
    void SERIES_GetNamesByTypes(TQDTimeLineSerieTypeSet ATypes, TStringList& AList) const override;
    TQClass_QDTimeLineSerie* SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType AType,
                                                             const QString& ACaption) const override;
    TQClass_QDTimeLineRegression* SERIES_GetRegression(const QString& ACaption) const override;

    int SerieCount() const { return Count(); }
    // The series at the index (from 0); none for a bad index or another item.
    TQClass_QDTimeLineSerie* Serie(int AIndex) const;

    // Every series gets a new empty point table, fresh legend texts and a regression without results.
    void ClearPictures();
    bool HasPictures() const;
    void GetUsedDatTypes(TStringList& AList) const;
    // MinTimeStamp and MaxTimeStamp from the points of the data and aggregation series; a chart without points
    // spans 1 January five years back to 31 December five years ahead.
    void CalculateSummaryStatistic();
    // The points of the aggregation series AAggregation from its sources. The sources are the positions (from 1)
    // its aggregation lists; positions outside the collection, the series itself and series that are neither
    // data nor aggregation series are skipped. Without a used source the points stay as they are.
    void CalcAggregation(TQClass_QDTimeLineSerie* AAggregation);
    // The formula of the first series on that axis; empty without one.
    QString FindFormula(Ttlca_axis AAxis) const;
    void SetFormula(Ttlca_axis AAxis, const QString& AFormula);
    void ShowSymbols(bool AShow);
    void BreakCurves(bool ABreak, quint32 ABreakValue, TTimeRange ABreakTime);
    // With a list the quick-view selectors of every series' pre-selection are collected; without one the answer
    // comes at the first series that has one.
    bool HasQVSelectors(TStringList* AList) const;
    bool HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam);
    // Renames the frame query of every series that reads one ("-> " followed by the name) from AOldName to
    // ANewName (when AOldName is given) and lists the frame query names in AList (when given).
    void DATA_HandleFrameQueryNames(const QString& AOldName, const QString& ANewName, TStringList* AList);
    // A series is drawn as bars.
    bool HasBar() const;
    // The legend texts of the calculated lines of the data, aggregation, regression and generator series.
    void CalculateTimeLineSpecialsLegendText();

    TDateTime MinTimeStamp = 0;
    TDateTime MaxTimeStamp = 0;
};

// Class 382: 1 Series. The series a diagram element draws.
class TQClass_QDTimeLineDrawSeries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineDrawSeries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 382;
    void InitProperties() override;
    TQClass_QDTimeLineSeries* Series() const;
    // The DataSourceType of the first series on that axis; 0 without one.
    int FindDataSourceType(Ttlca_axis AAxis) const;
    // The QueryName of the first series; empty without series.
    QString GetFrameQueryName() const;
};

} // namespace quarvo
