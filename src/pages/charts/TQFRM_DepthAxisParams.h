// The divisions page of a data-sequence column's depth axis (TQClass_DepthAxisParams): a main division as a step in
// metres or as a number of main divisions, and the help ticks; every change posts 201.
#pragma once

#include "pages/charts/AxisPageSupport.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DepthAxisParams;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DepthAxisParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DepthAxisParams, TQ3PropertyFrame)
public:
    explicit TQFRM_DepthAxisParams(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DepthAxisParams* Params() const;

    TQuarvoRadioButton* RBMain;
    TQuarvoSpinEdit* REEdit;
    TQuarvoLabel* LBOder;
    TQuarvoRadioButton* RBAnzahl;
    TQuarvoSpinEdit* EdAnzahl;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* EdHelp;

private:
    chartpages::TAxisDivisions Divisions() const;
};

} // namespace quarvo
