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
class TQClass_QDChartRose;
class TQClass_QDChartSchoeller;
class TQClass_QDSingleCharts;
class TQClass_QDChartStiff;
class TQClass_QDChartTriangle;
class TQClass_QDChartXY;
class TQClass_QDTimeLineChart;

// Class 240: 1 ChartType (byte, the time line when new), 2 Triangle, 3 XYChart, 4 PiperChart, 5 DurovChart,
// 6 GeneseChart, 7 TimeLineChart, 8 SingleCharts, 9 GrainChart, 10 SchoellerChart, 12 CircleChart, 13 StiffChart,
// 14 Boxplot, 15 Histogram, 16 DurovN; 11 (RoseChart) is never declared, so its accessor always gives none. A kind
// outside the enumeration has no settings child: it shows no nodes and draws nothing. Text 6434 "Diagram type",
// image 56, change 203.
class TQClass_QDChart : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChart, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 240;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 56; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Inside chart parameters only: the node of the kind's settings with the parameters' chart template below it
    // (single charts without the template); nothing for the unknown and the rose kind.
    void TreeViewUI_CreateChildNodes() override;

    TCTO_DiagrammTyp GetChartType() const { return TCTO_DiagrammTyp(GetPVByte(1)); }
    void SetChartType(TCTO_DiagrammTyp Value) { SetPVByte(1, quint8(Value)); }
    TQClass_QDChartTriangle* Triangle() const;
    TQClass_QDChartXY* XYChart() const;
    TQClass_QDChartPiper* PiperChart() const;
    TQClass_QDChartDurov* DurovChart() const;
    TQClass_QDChartGenese* GeneseChart() const;
    TQClass_QDTimeLineChart* TimeLineChart() const;
    TQClass_QDSingleCharts* SingleCharts() const;
    TQClass_QDChartGrain* GrainChart() const;
    TQClass_QDChartSchoeller* SchoellerChart() const;
    // Item 11, which no chart declares: always none, also for the rose kind.
    TQClass_QDChartRose* RoseChart() const;
    TQClass_QDChartCircle* CircleChart() const;
    TQClass_QDChartStiff* StiffChart() const;
    TQClass_QDChartBoxplot* Boxplot() const;
    TQClass_QDChartHistogram* Histogram() const;
    TQClass_QDChartDurovN* DurovN() const;
    // The settings child of the stored kind; none for the unknown and the rose kind and for a kind outside the
    // enumeration.
    TQ_Quarvo* KindSettings() const;
    // The XY kind whose axes both draw data-sequence values, or both dynamic measurement data: the chart then
    // draws data of the site object itself.
    bool IsDataSeqXYChart() const;
    bool IsDynamicMeasurementDataXYChart() const;
    bool IsBasedOnQuarvoObjectChart() const { return IsDataSeqXYChart() || IsDynamicMeasurementDataXYChart(); }
    // A data-sequence XY chart draws the values of a borehole log, a grain chart engineering data; every other
    // kind draws laboratory values.
    bool IsLogsChart() const { return IsDataSeqXYChart(); }
    bool IsEngineerChart() const { return GetChartType() == TCTO_DiagrammTyp::gdtGrain; }
    bool IsLabsChart() const { return !IsLogsChart() && !IsEngineerChart(); }
    // An XY chart whose x parameter lets the records build the x categories; with a distance formula they are
    // placed by it instead of by record number.
    bool IsXYCategoriesChart() const;
    bool IsXYCategoriesDistanceChart() const;
};

} // namespace quarvo
