// The page of how a data-sequence column arranges its series (the SeriesOptions of TQClass_DataSeqDrawSeries):
// original or stacked series (203), superimposed or side by side (202), a parameter axis for each series (202), and
// the width and spacing of side-by-side series in millimetres (202). Choices that change which axes and series
// nodes the column shows refresh those nodes when the column's settings enclose the object.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeq;
class TQClass_DataSeqSeriesOptions;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DataSeqDrawSeries : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqDrawSeries, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqDrawSeries(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqSeriesOptions* Options() const;
    // The column settings that hold the object; none outside them.
    TQClass_DataSeq* DataSeq() const;
    void UpdateEnabling();

    TQuarvoLabel* LBType;
    TQuarvoRadioButton* RBSingle;
    TQuarvoRadioButton* RBStapel;
    TQuarvoCheckBox* CBStapel100;
    TQuarvoLabel* LBOrder;
    TQuarvoRadioButton* RBOverlap;
    TQuarvoRadioButton* RBArange;
    TQuarvoCheckBox* CBParameterAxisEachSerie;
    TQuarvoLabel* LBOptions;
    TQuarvoCheckBox* CBDrawEmptySeries;
    TQuarvoCheckBox* CBUserWide;
    TQuarvoSpinEdit* EDUserWide;
    TQuarvoCheckBox* CBUserDistance;
    TQuarvoSpinEdit* EDUserDistance;
};

} // namespace quarvo
