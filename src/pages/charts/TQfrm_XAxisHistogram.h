// The page of a histogram's x axis: how its classes are formed (automatic, posting 371; by width, entered in the
// number dialog, 203; by count, 203; significant decimals that round the width, 203) and the axis title and
// decimals (201 each). Choosing the kind posts nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_XAxisHistogram;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// AValue rounded to ADecimals places, halves away from zero, read as the decimal the user sees (2.675 gives 2.68).
double RoundSigDecimals(double AValue, int ADecimals);

class TQfrm_XAxisHistogram : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_XAxisHistogram, TQ3PropertyFrame)
public:
    explicit TQfrm_XAxisHistogram(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_XAxisHistogram* Axis() const;
    // The number dialog for the class width; the focus goes back to the property tree.
    void EditIntervalWidth();

    TQuarvoGroupBox* grp_Intervall;
    TQuarvoCheckBox* cbx_IntervalAuto;
    TQuarvoGroupBox* grp_IntervalKind;
    TQuarvoRadioButton* rbt_IntervalWidth;
    TQuarvoSpinEdit* tbx_IntervalWidth;
    TQuarvoRadioButton* rbt_IntervalCount;
    TQuarvoSpinEdit* tbx_IntervalCount;
    TQuarvoLabel* lbl_SigDecimals;
    TQuarvoSpinEdit* tbx_SigDecimals;
    TQuarvoGroupBox* grp_DisplaySettings;
    TQuarvoLabel* lbl_Label;
    TQuarvoEdit* tbx_Label;
    TQuarvoLabel* lbl_Decimals;
    TQuarvoSpinEdit* tbx_Decimals;

private:
    void EnableControls();
};

} // namespace quarvo
