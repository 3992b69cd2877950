// The two small charts that follow the focused cell of a data grid. The column chart draws the values of the
// grid's focused column over every row that passes the filter, as a red line with square markers, the focused row's
// marker filled red; the row chart draws the numeric values of the focused record over the visible columns, as
// bars that vary their colour by category. TQuarvoCxChart is the widget a window places on a page; it holds one
// TQuarvoCxChartView, which paints the chart with QPainter.
//
// A host sets QuarvoCxGrid, hands the chart view to the grid (SetColumnChartView or SetRowChartView) and sets
// Active while the chart is shown; the grid then keeps the chart in step with its focused view, row, column and
// values. Neither the grid nor the chart owns the other.
//
// Nothing raises for missing data: without a grid, a focused table view, rows (column chart) or a record (row
// chart) the chart stays empty; a non-numeric column or a row without visible numeric columns shows its message
// (texts 5287, 5289) as the title.
#pragma once

#include "core/QuarvoCollections.h"
#include "ui/grid/QuarvoCxGridTypes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QPaintEvent;

namespace quarvo {

class TQClass_FieldDef;
class TQClass_Record;
class TQuarvoCxChart;
class TQuarvoCxGrid;
class TQuarvoCxTableView;

enum class TQuarvoCxChartType : quint8 { gcxct_column, gcxct_row };

class TQuarvoCxChartView : public QWidget {
    Q_OBJECT
public:
    // Inactive, without grid and rows.
    TQuarvoCxChartView(TQuarvoCxChart* ParentChart, TQuarvoCxChartType ChartType);
    ~TQuarvoCxChartView() override;

    TQuarvoCxChart* ParentChart() const { return FParentChart; }
    TQuarvoCxChartType ChartType() const { return FChartType; }
    TQuarvoCxGrid* QuarvoCxGrid() const { return FQuarvoCxGrid; }
    void SetQuarvoCxGrid(TQuarvoCxGrid* Value) { FQuarvoCxGrid = Value; }
    // The table view whose filtered rows the column chart draws.
    TQuarvoCxTableView* DataController() const { return FDataController; }
    void SetDataController(TQuarvoCxTableView* Value) { FDataController = Value; }
    // Column chart: the value (filtered row) of the focused row. Setting it on a row chart does nothing.
    int DataRowIndex() const { return FDataRowIndex; }
    void SetDataRowIndex(int Value);
    // Row chart: the table record drawn. Setting it on a column chart does nothing.
    int QuarvoRecordIndex() const { return FQuarvoRecordIndex; }
    void SetQuarvoRecordIndex(int Value);
    // Row chart: bars are labelled with the fields' short names.
    bool ParameterShortNames() const { return FParameterShortNames; }
    void SetParameterShortNames(bool Value) { FParameterShortNames = Value; }
    // The chart is drawn only while active: true builds it, false clears it.
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    // Kept for hosts that set it; the chart chooses the shown categories itself.
    void SetCategoriesPerPage(int) {}

    // Draws the chart anew from the grid's focused table view.
    void BuildGraph();
    // Removes the series and its values; the axis goes back to automatic.
    void ClearGraph();
    // One value of the record changed; only that point or bar is updated (the column chart's axis widens when the
    // value lies outside it).
    void RecordValueCange(TQClass_Record* ARecord, TQClass_FieldDef* AFieldDef, int AFieldIndex);
    // A non-empty title is set again in the current language.
    void LanguageChanged();

    // ---- what is drawn
    QString Title() const { return FTitle; }
    bool HasSeries() const { return FHasSeries; }
    int ValueCount() const { return int(FValues.size()); }
    // The value at the index; none for an empty point (a gap) or outside.
    std::optional<double> Value(int AIndex) const;
    // Row chart: the label of the bar.
    QString Category(int AIndex) const;
    // Column chart: square markers (fewer than 100 records); without them the focused value is framed.
    bool MarkersVisible() const { return FMarkers; }
    // The value axis: automatic, or the custom bounds.
    bool AxisAutomatic() const { return FAxisAutomatic; }
    double AxisMin() const { return FAxisMin; }
    double AxisMax() const { return FAxisMax; }
    // The categories shown: all while they fit at 4 pixels each, else a page from FirstVisibleCategory on.
    int FirstVisibleCategory() const { return FFirstVisibleCategory; }
    int VisibleCategoryCount() const;
    // The hint of a value: none for an empty value; the value (column chart), or label ": " value (row chart).
    QString ValueHint(int AIndex) const;
    // Where the value is drawn (the point, or the middle of the bar's top); an invalid point when it is not shown.
    QPoint ValuePosition(int AIndex) const;
    // The value under a widget point: a marker (5 pixels around it) or a bar; -1 for none.
    int ValueAt(const QPoint& APos) const;
    // A click on the value: the column chart focuses its row without moving its own page, the row chart focuses
    // its field in the grid's root table view.
    void ValueClick(int AIndex);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    void BuildColumnChart(TQuarvoCxTableView* AView);
    void BuildRowChart(TQuarvoCxTableView* AView);
    // Custom bounds around the values seen (1.7e38 as minimum: none seen, automatic range).
    void SetAxisRange(double AMin, double AMax, bool ANegativeAllowed);
    // The value of a record's field as the chart shows it: read as a number, converted from the field's basic unit
    // into the user's unit; NaN for an empty or non-numeric value.
    static double ChartValue(const TQClass_Record* ARecord, const TQClass_FieldDef* AField, int AFieldIndex);
    QRect PlotRect() const;
    double CategoryX(int AIndex) const;
    double ValueY(double AValue) const;
    double AxisLow() const;
    double AxisHigh() const;

    TQuarvoCxChart* FParentChart;
    QPointer<TQuarvoCxGrid> FQuarvoCxGrid;
    QPointer<TQuarvoCxTableView> FDataController;
    std::map<int, int> FValuesRecordIndex;         // column chart: value index -> record index
    std::unique_ptr<TQuarvoID1VsID2> FRowValueField;   // row chart: value index <-> field index
    int FFieldIndex = -1;
    int FDataRowIndex = -1;
    int FQuarvoRecordIndex = -1;
    bool FMoveView = true;
    TQuarvoCxChartType FChartType;
    bool FParameterShortNames = false;
    bool FActive = false;
    bool FNegativeAllowed = false;

    QString FTitle;
    bool FHasSeries = false;
    std::vector<std::optional<double>> FValues;
    std::vector<QString> FCategories;
    bool FMarkers = true;
    bool FAxisAutomatic = true;
    double FAxisMin = 0;
    double FAxisMax = 0;
    int FFirstVisibleCategory = 0;
};

class TQuarvoCxChart : public QWidget {
    Q_OBJECT
public:
    // CreateQuarvo: the widget with its chart view of the type.
    TQuarvoCxChart(QWidget* AOwner, TQuarvoCxChartType ChartType);
    TQuarvoCxChartView* ChartView() const { return FChartView; }
    // Offered to hosts; the chart itself never calls it.
    TQuarvoCxGrid_RowEvent QChart_OnValueClick;

private:
    TQuarvoCxChartView* FChartView = nullptr;
};

} // namespace quarvo
