// The pages of a chart's parameters and axes:
// - TQFRM_QDChartParameter: the formula (edited in the macro dialog, 203), the title (202, the node follows) and the
//   draw sides of an XY, particle-size or Stiff axis (202; "bottom"/"top" on an x axis, else "left"/"right"). It
//   edits the parameter of an axis, a circle axis, a histogram or the first one of a box plot, else the object
//   itself. Circle and histogram parameters have no title row; a box-plot parameter shows its whisker option.
// - TQfrm_ChartParameterOptions_Boxplot: the whisker width in percent of the box, at most 100 (201).
// - TQFRM_QDStiffChartXAxisParameter: the left and right titles of a Stiff x axis and its draw sides (202 each).
// - TQFRM_QDChartSchoeller: where the parameter axis starts and ends (the x axis is laid out again, then 203) and
//   the axis texts (201).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ChartParameterOptions_Boxplot;
class TQClass_QDChartParameter;
class TQClass_QDChartSchoeller;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The parameter a page of a chart parameter edits for the selected object.
TQClass_QDChartParameter* ChartParameterOf(TQ_Quarvo* AObject);

class TQfrm_ChartParameterOptions_Boxplot : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_ChartParameterOptions_Boxplot, TQ3PropertyFrame)
public:
    explicit TQfrm_ChartParameterOptions_Boxplot(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ChartParameterOptions_Boxplot* Options() const;

    TQuarvoLabel* lbl_Label;
    TQuarvoSpinEdit* tbx_WhiskerWidth;
    TQuarvoLabel* lbl_Percent;
};

class TQFRM_QDChartParameter : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartParameter, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartParameter(QWidget* AOwner);
    // The box-plot sub-page gets the parameter's options; circle and histogram parameters lose the title row, a
    // box-plot parameter shows the whisker option in place of the draw sides.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDChartParameter* Param() const;
    // The macro dialog for the formula; the focus goes back to the property tree in every case.
    void EditFormula();

    TQuarvoPanel* PNBasic;
    TQuarvoLabel* Lab_Formula;
    TQuarvoLabel* LBHint;
    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoPanel* pan_ShowName;
    TQuarvoLabel* Lab_ShowName;
    TQuarvoEdit* Edt_ShowName;
    TQuarvoPanel* PNDraw;
    TQuarvoLabel* LBDraw;
    TQuarvoCheckBox* CBLB;
    TQuarvoCheckBox* CBRT;
    TQuarvoPanel* pan_BoxplotOptions;
    TQfrm_ChartParameterOptions_Boxplot* BoxplotoptionsFrame;
};

class TQFRM_QDStiffChartXAxisParameter : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDStiffChartXAxisParameter, TQ3PropertyFrame)
public:
    explicit TQFRM_QDStiffChartXAxisParameter(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDChartParameter* Param() const;

    TQuarvoPanel* PNBasic;
    TQuarvoLabel* lbl_Left;
    TQuarvoEdit* tbx_Left;
    TQuarvoLabel* lbl_Right;
    TQuarvoEdit* tbx_Right;
    TQuarvoPanel* PNDraw;
    TQuarvoLabel* LBDraw;
    TQuarvoCheckBox* CBLB;
    TQuarvoCheckBox* CBRT;
};

class TQFRM_QDChartSchoeller : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartSchoeller, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartSchoeller(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QDChartSchoeller* Schoeller() const;

    TQuarvoCheckBox* cbx_StartOnAxis;
    TQuarvoCheckBox* cbx_EndOnAxis;
    TQuarvoLabel* lbl_XAchse;
    TQuarvoEdit* tbx_XAchse;
    TQuarvoLabel* lbl_YAchse;
    TQuarvoEdit* tbx_YAchse;
};

} // namespace quarvo
