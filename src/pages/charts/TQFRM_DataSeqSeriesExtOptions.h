// The page of the options that hold for all series of a data-sequence column (TQClass_DataSeqSeriesExtOptions):
// breaking curves and bars where values are missing over a distance (203; the distance is chosen in a dialog that
// opens when its field is entered, the focus then going back to the property tree) and the drawing order (201).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqSeriesExtOptions;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_DataSeqSeriesExtOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqSeriesExtOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqSeriesExtOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqSeriesExtOptions* Options() const;
    // The break-distance dialog; on OK stored, shown and 203.
    void EDDistanceEnter();

    TQuarvoLabel* LB1;
    TQuarvoCheckBox* CBCutCurve;
    TQuarvoLabel* LBCutCurve;
    TQuarvoLabel* LBCutBy;
    TQuarvoSpinEdit* EDDistance;
    TQuarvoLabel* LBCutUnit;
    TQuarvoLabel* LB2;
    TQuarvoCheckBox* CBOriDrawOrder;
    TQuarvoLabel* LBOriDrawOrder;

private:
    void UpdateEnabling();
};

} // namespace quarvo
