// Three axis pages of diagrams.
// - TQFRM_QDTimeLineYAxis: whether a time-line chart's y axis (201) and its scale and labels (202) are drawn, and its
//   translated title (202).
// - TQFRM_QDTimeRangeAxisSum: the period over which a histogram or box plot gathers its values (frame key
//   TQFrame_TimeRangeAxisSum): the time-axis range page whose automatic values are the range's own first and last
//   time stamp of the data, as last computed.
// - TQFRM_QDXYChartXAxisParameter: the parameter of an XY chart's x axis (frame key TQFrame_XYChartXAxis): the chart
//   parameter page (formula, title, draw sides) with the formula enabled only while the records do not build
//   categories, and whether every record is a category (then the label macro, the label angle in whole degrees
//   stored in tenths, and the distance formula are enabled, and the axis node rebuilds its children).
#pragma once

#include "pages/charts/TQFRM_QDChartParameter.h"
#include "pages/charts/TQFRM_QDTimeAxisRange.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QDTimeLineYAxis;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_QDTimeLineYAxis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineYAxis, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineYAxis(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineYAxis* Axis() const;

    TQuarvoCheckBox* CBDrawAxis;
    TQuarvoCheckBox* CBDrawTicks;
    TQuarvoLabel* LBTitle;
    TQuarvoEdit* EdTitle;
};

class TQFRM_QDTimeRangeAxisSum : public TQFRM_QDTimeAxisRange {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeRangeAxisSum, TQFRM_QDTimeAxisRange)
public:
    explicit TQFRM_QDTimeRangeAxisSum(QWidget* AOwner);

protected:
    bool AutoRange(TDateTime& AFirst, TDateTime& ALast, TQClass_QDTimeAxisRange*& AComputing) const override;
};

class TQFRM_QDXYChartXAxisParameter : public TQFRM_QDChartParameter {
    QUARVO_FRAME_CLASS(TQFRM_QDXYChartXAxisParameter, TQFRM_QDChartParameter)
public:
    explicit TQFRM_QDXYChartXAxisParameter(QWidget* AOwner);
    void SetupEdits() override;
    // The macro dialog for the category label (ADistance false) or the distance formula; OK puts the text into the
    // edit, whose change stores it.
    void EditCategoryMacro(bool ADistance);

    TQuarvoPanel* PNKat;
    TQuarvoCheckBox* CBKat;
    TQuarvoLabel* LBKatLabel;
    TQuarvoButtonEdit* EDKatLabel;
    TQuarvoLabel* LBAngle;
    TQuarvoSpinEdit* EdAngle;
    TQuarvoLabel* LBDistance;
    TQuarvoButtonEdit* EDDistance;

private:
    void EnableCategories(bool ACategories);
};

} // namespace quarvo
