// The settings of a Stiff diagram: rows of two parameters (a left and a right one) stacked from top to bottom, the
// left values plotted left of a centre line and the right values right of it, joined into one filled polygon. The
// loader computes the parameters' values of one sample and fills the two result tables through
// PrepareResultTable; the diagram element normalises them against the x axis (the left one mirrored) and draws
// both halves from them.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "tables/TQClass_Table.h"

#include <memory>

namespace quarvo {

class TQClass_ChartParamsLists;
class TQClass_QDChartAxis;
class TQClass_QDChartDataSource;
class TQClass_QDTimeAxisRange;
class TQClass_SignOutLine;
class TQClass_SingleChartParam;
class TQClass_ValueAxisParams;
class TStringList;

// Class 1289: 1 QDChartAxisX, 2 QDChartAxisY, 3 QDChartDataSource, 4 ChartParamsLists (the rows), 5 QDTimeAxisRange,
// 6 TimeRangeStart, 7 TimeRangeEnd (the first and last sample of the last calculation), 8 SignOutLine (the
// polygon). New settings: x axis 0 to 5 in five steps, y axis 0 to 1 without its axis line, a blue-green fill.
// Text 8737 "Stiff diagram", image 526.
class TQClass_QDChartStiff : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartStiff, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1289;
    ~TQClass_QDChartStiff() override;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 526; }
    // Data source, x axis, rows, time range and polygon (the y axis has no node).
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QDChartAxis* QDChartAxisX() const;
    TQClass_QDChartAxis* QDChartAxisY() const;
    TQClass_QDChartDataSource* QDChartDataSource() const;
    TQClass_ChartParamsLists* ChartParamsLists() const;
    TQClass_QDTimeAxisRange* QDTimeAxisRange() const;
    TDateTime TimeRangeStart() const { return GetPVTDateTime(6); }
    void SetTimeRangeStart(TDateTime Value) { SetPVTDateTime(6, Value); }
    TDateTime TimeRangeEnd() const { return GetPVTDateTime(7); }
    void SetTimeRangeEnd(TDateTime Value) { SetPVTDateTime(7, Value); }
    TQClass_SignOutLine* SignOutLine() const;

    // The left (item 0) and the right (item 1) parameter of a row; none when the row lacks it.
    TQClass_SingleChartParam* LeftParam(int ARow) const;
    TQClass_SingleChartParam* RightParam(int ARow) const;
    int RowCount() const;

    // One record per row, in row order: field 0 the parameter's value, field 1 its vertical position.
    TQClass_Table* ResultTableLeft() const { return FResultTableLeft.get(); }
    TQClass_Table* ResultTableRight() const { return FResultTableRight.get(); }
    // With n rows, row i lies at (n - i) / (n + 1) on the y axis (the first at the top), written into the
    // PercentValue of both its parameters.
    void CalculateParamPositions();
    // The y axis' category labels: the titles of the left (right) parameters at their rows' positions.
    void PrepareCategoriesLabelsLeft();
    void PrepareCategoriesLabelsRight();
    // Both tables anew from the parameters' values and positions.
    void PrepareResultTable();
    void ClearResultTable();
    // The largest value of the right table and of as many records of the left one; 0 when the right one is empty.
    double GetMaxXValue() const;
    // The data types of every row's formulas, in order.
    void GetUsedDatTypes(TStringList& AList) const;

    // The failed formulas of the last calculation, one a line.
    QString Protokoll;
    // The x axis was created new (not read): AfterInitProperties gives both axes and the fill their defaults.
    bool FWasInitialized = false;

private:
    void PrepareCategoriesLabels(bool ALeft);
    std::unique_ptr<TQClass_Table> FResultTableLeft;
    std::unique_ptr<TQClass_Table> FResultTableRight;
};

} // namespace quarvo
