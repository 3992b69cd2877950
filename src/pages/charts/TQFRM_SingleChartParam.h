// The pages of one parameter of a single or Stiff chart and of a Schoeller chart:
// - TQFRM_SingleChartParam: the formula (macro dialog, 203 on OK, then 202 in every case), the legend label (202;
//   captioned "Text" inside a Stiff chart, whose parameter row is renamed with it), "Show value" (291), "Show
//   percentage" (202) and the legend decimals (0 to 10, 203).
// - TQFRM_SchoellerChartParam: the text (202) and the formula (macro dialog, 203 on OK only).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_SchoellerChartParam;
class TQClass_SingleChartParam;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_SingleChartParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SingleChartParam, TQ3PropertyFrame)
public:
    explicit TQFRM_SingleChartParam(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SingleChartParam* Param() const;
    // The macro dialog for the formula; the caption is refreshed, 202 posted and the focus given back to the
    // property tree whether it was confirmed or not.
    void EditFormula();

    TQuarvoLabel* Lab_Formula;
    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoLabel* LBHint;
    TQuarvoGroupBox* GBLegend;
    TQuarvoLabel* Lab_ShowName;
    TQuarvoEdit* Edt_ShowName;
    TQuarvoCheckBox* cbx_LegendShowValue;
    TQuarvoCheckBox* cbx_LegendShowPercentValue;
    TQuarvoLabel* lbl_LegendValueDigit;
    TQuarvoSpinEdit* txt_LegendValueDigit;
};

class TQFRM_SchoellerChartParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SchoellerChartParam, TQ3PropertyFrame)
public:
    explicit TQFRM_SchoellerChartParam(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SchoellerChartParam* Param() const;
    void EditFormula();

    TQuarvoLabel* Lab_ShowName;
    TQuarvoEdit* Edt_ShowName;
    TQuarvoLabel* Lab_Formula;
    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoLabel* LBHint;
};

} // namespace quarvo
