// The property frame of a map's selection behaviour (class 961): the layers a selection reaches (a list of the three
// target modes), the selection colour and whether only outlines show. Colour and outline report change code 308.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_BehaviorSelection;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;

class TQFRM_VYRA_BehaviorSelection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_BehaviorSelection, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_BehaviorSelection(QWidget* AOwner);
    // A stored target mode that is none of the three leaves the list without a selection.
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_BehaviorSelection* Selection() const;

    TQuarvoLabel* LB_SelectIn;
    TQuarvoCBDropDownList* CB_SelectableLayers;
    TQuarvoLabel* LB_SelColor;
    TQuarvoGDIComboBox* ColorBox;
    TQuarvoCheckBox* Check_SelectionOutlineOnly;
};

} // namespace quarvo
