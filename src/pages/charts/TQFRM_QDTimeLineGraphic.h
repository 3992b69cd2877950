// How a time-line series is drawn. The graphic page: curve (steps, to the diagram's end, breaks at empty records
// or at gaps longer than a count of a unit), bars (width and offset in millimetres, stored in tenths), symbols and
// the legend entry, enabled only while something is drawn. The stack page of an aggregation: drawn or not, the kind
// (columns or areas to 100 % or in real values, or bars) with widths and spacing; moving between the percent kinds
// and the value kinds puts the chart's y axes on 0 to 100 or gives them back their kept scales.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QDTimeLineGraphic;
class TQClass_QDTimeLineStackGraphic;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QDTimeLineGraphic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineGraphic, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineGraphic(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineGraphic* Graphic() const;
    void EnableControls();

    TQuarvoGroupBox* GBCurve;
    TQuarvoCheckBox* CBDrawCurve;
    TQuarvoCheckBox* CBDrawStair;
    TQuarvoCheckBox* CBDrawToEndOfChart;
    TQuarvoCheckBox* CBBreakNull;
    TQuarvoCheckBox* CBBreakC;
    TQuarvoLabel* LBBreak;
    TQuarvoSpinEdit* EDBreakValue;
    TQuarvoCBDropDownList* DRBreakTime;
    TQuarvoGroupBox* GBBar;
    TQuarvoCheckBox* CBDrawBar;
    TQuarvoCheckBox* CBBarComplete;
    TQuarvoLabel* LBBarWide;
    TQuarvoSpinEdit* EDBarWide;
    TQuarvoLabel* lbl_BarXOffset;
    TQuarvoSpinEdit* tbx_BarXOffset;
    TQuarvoCheckBox* CBBarBreak;
    TQuarvoLabel* LBBarBreak;
    TQuarvoGroupBox* GBSymbols;
    TQuarvoCheckBox* CBDrawSymbols;
    TQuarvoCheckBox* CBSymbolsBreak;
    TQuarvoLabel* LBSymbolsBreak;
    TQuarvoGroupBox* GBLegend;
    TQuarvoCheckBox* CBLegend;
};

class TQFRM_QDTimeLineStackGraphic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineStackGraphic, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineStackGraphic(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineStackGraphic* Stack() const;
    // The button of a kind (0 to 4).
    TQuarvoRadioButton* KindButton(int AKind) const;
    // The kind chosen: the y axes switched between the percent and the value kinds, then stored, the page set up
    // again and 203 posted.
    void ChooseKind(int AKind);
    void EnableControls();

    TQuarvoGroupBox* GBStack;
    TQuarvoCheckBox* CBDrawStack;
    TQuarvoCheckBox* CBStackComplete;
    TQuarvoGroupBox* GBStackTypes;
    TQuarvoLabel* lbl_Stack;
    TQuarvoRadioButton* RdB_Percent;
    TQuarvoRadioButton* RdB_Stack;
    TQuarvoLabel* LBStackWide;
    TQuarvoSpinEdit* EDStackWide;
    TQuarvoLabel* lbl_StackTrend;
    TQuarvoRadioButton* RdB_PercentTrend;
    TQuarvoRadioButton* RdB_StackTrend;
    TQuarvoGroupBox* GBBar;
    TQuarvoLabel* lbl_Bar;
    TQuarvoRadioButton* rdb_Bar;
    TQuarvoLabel* lbl_BarWidth;
    TQuarvoSpinEdit* EDBarWidth;
    TQuarvoLabel* lbl_BarSpacing;
    TQuarvoSpinEdit* EDBarSpacing;
};

} // namespace quarvo
