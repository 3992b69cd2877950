// Everything a diagram element stores about its diagram: the series, the chart definition with its kind, the
// chart template, the time-line series and the chart design.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_QDChart;
class TQClass_QDChartDesign;
class TQClass_QDChartSeries;
class TQClass_QDChartTemplate;
class TQClass_PolyPoints;
class TQClass_ValueAxisParams;
class TQClass_QDTimeLineDrawSeries;

// Class 314: 1 Series (sort id 1).
class TQClass_QDChartDrawSeries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDrawSeries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 314;
    void InitProperties() override;
    TQClass_QDChartSeries* Series() const;
};

// Class 310: 1 DrawSeries, 2 QDChart, 3 ChartTemplate, 4 TimeLineDrawSeries, 5 ChartDesign. Text 2494 "Properties",
// image 33, change 203.
class TQClass_QDChartParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 310;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_QDChartDrawSeries* DrawSeries() const;
    TQClass_QDChart* QDChart() const;
    TQClass_QDChartTemplate* ChartTemplate() const;
    TQClass_QDTimeLineDrawSeries* TimeLineDrawSeries() const;
    TQClass_QDChartDesign* ChartDesign() const;

    // ---- design points anchored at axis values ----
    // The value axes that design points are measured against: x and y of an XY or grain chart, the left value axis
    // of a time line as its y; none for the other kinds.
    TQClass_ValueAxisParams* GetXValueAxisParams() const;
    TQClass_ValueAxisParams* GetYValueAxisParams() const;
    // Only a kind with an x value axis has design points at axis values.
    bool AllowAbsoluteDesigns() const { return GetXValueAxisParams() != nullptr; }
    // The chart coordinate of one axis value; 0 without such an axis.
    double GetDesignPolyPointNormX(double AValue) const;
    double GetDesignPolyPointNormY(double AValue) const;
    // Points whose UseX (UseY) is off take the normalised XAxis (YAxis); an absent axis leaves its coordinate.
    void CheckNormierePolyPoints(TQClass_PolyPoints* APoints) const;
};

} // namespace quarvo
