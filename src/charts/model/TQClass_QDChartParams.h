// Everything a diagram element stores about its diagram: the series, the chart definition with its kind, the
// chart template, the time-line series and the chart design. Nothing here raises for missing parts: without series,
// axes or an enclosing series the questions give an empty name, 0 or leave the points as they are, and sign and
// symbol libraries that cannot be loaded are skipped.
#pragma once

#include "core/TQ_Quarvo.h"
#include "sections/IQuarvoSceneSettingsSigns.h"

namespace quarvo {

class TQClass_QDChart;
class TQClass_QDChartDesign;
class TQClass_QDChartSeries;
class TQClass_QDChartTemplate;
class TQClass_PolyPoints;
class TQClass_ValueAxisParams;
class TQClass_QDTimeLineDrawSeries;

// Frame key of the chart parameters of the kinds that show their calculation protocol (mapped by name to the
// protocol page); never instantiated or stored.
class TQHint_Protokoll : public TQ_Quarvo {
    QUARVO_CLASS(TQHint_Protokoll, TQ_Quarvo)
};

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
class TQClass_QDChartParams : public TQ_Quarvo, public IQuarvoSceneSettingsSigns {
    QUARVO_CLASS(TQClass_QDChartParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 310;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The chart node; then the time-line series for a time line, or the chart series for the kinds that draw
    // series (triangle, XY, genesis, Piper, Durov, grain, Schoeller, circle, extended Durov); last the design.
    void TreeViewUI_CreateChildNodes() override;
    // TQHint_Protokoll for the kinds with a calculation protocol (genesis, Piper, Durov, Schoeller, Stiff, box plot,
    // histogram, extended Durov), else the frame of the base class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    TQClass_QDChartDrawSeries* DrawSeries() const;
    TQClass_QDChart* QDChart() const;
    TQClass_QDChartTemplate* ChartTemplate() const;
    TQClass_QDTimeLineDrawSeries* TimeLineDrawSeries() const;
    TQClass_QDChartDesign* ChartDesign() const;

    // The DataSourceType of the chart series enclosing AChild (or AChild itself), else of the time-line series
    // enclosing it; 0 when neither does.
    int GetSerieDataSourceType(const TQ_Quarvo* AChild) const;
    // The QueryName of the first chart series' data source; empty without series.
    QString GetFrameQueryName() const;
    // For every design area: a replacement name not empty becomes the sign table of its fill first; then the sign
    // library of its table is loaded, and for every design symbol the symbol library of its table. A library that
    // is loaded already is not read again, one that cannot be loaded is skipped without an error.
    void LoadSgnSymTabs(const QString& AChangeDefaultTable) override;
    // A time line's value axes switched to (or, with ARestore, back from) stacked percentages; other kinds nothing.
    void SetTimeLineYAxisScaleForStackPercent(bool ARestore);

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
    // The axis value of one chart coordinate; 0 without such an axis.
    double GetDesignPolyPointX(double ANormValue) const;
    double GetDesignPolyPointY(double ANormValue) const;
    // Every point's RX and RY from axis values to chart coordinates (6 decimals), or back (4 decimals); an absent
    // axis leaves its coordinate.
    void NormierePolyPoints(TQClass_PolyPoints* APoints) const;
    void ReNormierePolyPoints(TQClass_PolyPoints* APoints) const;
    // Points whose UseX (UseY) is off take the normalised XAxis (YAxis); an absent axis leaves its coordinate.
    void CheckNormierePolyPoints(TQClass_PolyPoints* APoints) const;
};

} // namespace quarvo
