// The property frame of a vector layer's quick search (class 967): whether it is on and the field searched, chosen
// from the fields of the layer that owns the settings. A stored field the layer lacks shows as text without a
// selected entry. No change code: the layer reads the settings when it searches.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_QuickSearchParams;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;

class TQFRM_VYRA_QuickSearchParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_QuickSearchParams, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_QuickSearchParams(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_QuickSearchParams* Params() const;
    // The field list can be used exactly while the quick search is on.
    void RefreshEnabled();

    TQuarvoCheckBox* Check1;
    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CB1;
};

} // namespace quarvo
