// The scale of a chart's value axis (TQClass_ValueAxisParams below a chart axis, a circle or Schoeller chart or a
// time-line y axis): the interval, automatic (rounded by a minimum percentage) or user-defined in the range dialog
// that the two interval fields open when entered; logarithmic and mirrored axes; the main divisions by width or
// number, the help ticks, the decimals and the thousands separator. Interval, rounding, log, mirror and divisions
// post 203, help ticks 201, the label settings 202. The page's edit-as-dialog code is 203.
//
// The width edit lies between 1 and 100 on a logarithmic axis, else between a hundredth of a user-defined interval
// (0 for an automatic one) and 1000000; a width is stored limited. A circle chart's axis has no mirror switch, a box
// plot's or histogram's axis shows log and mirror disabled.
#pragma once

#include "pages/charts/AxisPageSupport.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ValueAxisParams;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QDChartAxisScale : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartAxisScale, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartAxisScale(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ValueAxisParams* Params() const;

    // The range dialog with the focus on "from" (false) or "to" (true), at the left of "User-defined" 2 pixels below
    // it. On OK the interval is stored (on a logarithmic axis a from below 0 becomes 0, a to below 0 becomes 1); the
    // focus goes back to the property tree and 203 is posted in either case.
    void ExecuteUserRangeDialog(bool AFocusBis);

    TQuarvoPanel* PNRange;
    TQuarvoLabel* LBRange;
    TQuarvoRadioButton* RBAuto;
    TQuarvoRadioButton* RBUser;
    TQuarvoCheckBox* CBRound;
    TQuarvoLabel* LMin;
    TQuarvoSpinEdit* EDMinPercent;
    TQuarvoLabel* LBP;
    TQuarvoLabel* LBv;
    TQuarvoSpinEdit* REUserXV;
    TQuarvoLabel* LBb;
    TQuarvoSpinEdit* REUserXB;
    TQuarvoCheckBox* CBLog;
    TQuarvoCheckBox* CBSpiegel;
    TQuarvoRadioButton* RBMain;
    TQuarvoSpinEdit* REEdit;
    TQuarvoLabel* LBOder;
    TQuarvoRadioButton* RBAnzahl;
    TQuarvoSpinEdit* EdAnzahlMain;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* EdHelp;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBCutDec;
    TQuarvoCheckBox* CBUseTh;

private:
    chartpages::TAxisDivisions Divisions() const;
    void ApplyStepRange();
    void EnableControls();
};

} // namespace quarvo
