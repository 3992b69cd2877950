// The chart definition of a diagram element: the kind it draws and one settings object per kind, all kept side by
// side so that switching the kind keeps the settings of the others; the rose's item (11) is not declared.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_QDChartBoxplot;
class TQClass_QDChartCircle;
class TQClass_QDChartHistogram;
class TQClass_QDChartDurov;
class TQClass_QDChartDurovN;
class TQClass_QDChartGenese;
class TQClass_QDChartGrain;
class TQClass_QDChartPiper;
class TQClass_QDChartSchoeller;
class TQClass_QDSingleCharts;
class TQClass_QDChartStiff;
class TQClass_QDChartTriangle;
class TQClass_QDChartXY;
class TQClass_QDTimeLineChart;

// Class 240: 1 ChartType (byte, the time line when new), 2 Triangle, 3 XYChart, 4 PiperChart, 5 DurovChart,
// 6 GeneseChart, 7 TimelineChart, 8 SingleCharts, 9 GrainChart, 10 SchoellerChart, 12 CircleChart, 13 StiffChart,
// 14 BoxplotChart, 15 HistogramChart, 16 DurovN. Text 6434 "Diagram type", image 56, change 203.
class TQClass_QDChart : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChart, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 240;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 56; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TCTO_DiagrammTyp GetChartType() const { return TCTO_DiagrammTyp(GetPVByte(1)); }
    void SetChartType(TCTO_DiagrammTyp Value) { SetPVByte(1, quint8(Value)); }
    TQClass_QDChartTriangle* Triangle() const;
    TQClass_QDChartXY* XYChart() const;
    TQClass_QDChartPiper* PiperChart() const;
    TQClass_QDChartDurov* DurovChart() const;
    TQClass_QDChartGenese* GeneseChart() const;
    TQClass_QDTimeLineChart* TimelineChart() const;
    TQClass_QDSingleCharts* SingleCharts() const;
    TQClass_QDChartGrain* GrainChart() const;
    TQClass_QDChartSchoeller* SchoellerChart() const;
    TQClass_QDChartCircle* CircleChart() const;
    TQClass_QDChartStiff* StiffChart() const;
    TQClass_QDChartBoxplot* BoxplotChart() const;
    TQClass_QDChartHistogram* HistogramChart() const;
    TQClass_QDChartDurovN* DurovN() const;
    // The XY kind whose axes both draw data-sequence values, or both dynamic measurement data: the chart then
    // draws data of the site object itself.
    bool IsDataSeqXYChart() const;
    bool IsDynamicMeasurementDataXYChart() const;
    bool IsBasedOnQuarvoObjectChart() const { return IsDataSeqXYChart() || IsDynamicMeasurementDataXYChart(); }
    // An XY chart whose x parameter lets the records build the x categories; with a distance formula they are
    // placed by it instead of by record number.
    bool IsXYCategoriesChart() const;
    bool IsXYCategoriesDistanceChart() const;
};

} // namespace quarvo
