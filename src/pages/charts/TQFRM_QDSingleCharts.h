// Bar or pie for the pie/bar kind (TQClass_QDSingleCharts): 0 bar, 1 pie; any other stored value checks neither
// button. A click posts 201, then the node's children (the pie template is a child of pie charts only) and its
// picture follow the choice.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QDSingleCharts;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoRadioButton;

class TQFRM_QDSingleCharts : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDSingleCharts, TQ3PropertyFrame)
public:
    explicit TQFRM_QDSingleCharts(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDSingleCharts* Charts() const;

    TQuarvoGroupBox* GBChartTypes;
    TQuarvoRadioButton* RdB_Bar;
    TQuarvoRadioButton* RdB_Pie;
    TQuarvoImage* ImageBar;
    TQuarvoImage* ImagePie;
};

} // namespace quarvo
