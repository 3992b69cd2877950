// The single charts: one pie or bar chart per row of values. The measurement-data loader fills the result table
// with one record per chart (the angles, values and shares of the parameters); the diagram element draws the
// record of the page it prints, and the legend shows the titles with the values of that page.
#pragma once

#include "core/TQ_Quarvo.h"

#include <memory>

namespace quarvo {

class TQClass_QDChartDataSource;
class TQClass_QDChartTemplateSingleCharts;
class TQClass_SingleChartParams;
class TQClass_Table;

// Stored as a byte.
enum class TQDChartType : quint8 { gdbar = 0, gdpie = 1 };

// Class 666: 1 QDChartDataSource (sort id 1), 2 SingleChartParams (sort id 2), 3 ChartType (a pie when new),
// 4 ChartTemplateSingleCharts. Text 5753 "Pie/Bar chart", image 261 for a pie and 262 for a bar chart, help 5465.
class TQClass_QDSingleCharts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDSingleCharts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 666;
    ~TQClass_QDSingleCharts() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // The data source, the parameters and, for a pie, the pie layout.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QDChartDataSource* QDChartDataSource() const;
    TQClass_SingleChartParams* SingleChartParams() const;
    TQDChartType ChartType() const { return TQDChartType(GetPVByte(3)); }
    void SetChartType(TQDChartType Value) { SetPVByte(3, quint8(Value)); }
    TQClass_QDChartTemplateSingleCharts* ChartTemplateSingleCharts() const;

    // One record per chart (page), see TQClass_SingleChartParams::AttachResultsToRecord.
    TQClass_Table* ResultTable() const { return FResultTable.get(); }
    // The legend line of the parameter: empty outside the list; its title and, when the result table holds the
    // page (counted from 1), the value and the share of that page as the parameter asks, each on a line of its own.
    QString GetLegendText(int APage, int AIndex) const;

private:
    std::unique_ptr<TQClass_Table> FResultTable;
};

} // namespace quarvo
