// The property page of a publication's SQL parameter: its kind (the name prefix), name extension, database field,
// prompt in the interface language (with the multilingual editor behind the button) and default value. The pages
// validate nothing; a prefix that is no kind is ignored without a message.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_SQLParam;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_SQLParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SQLParam, TQ3PropertyFrame)
public:
    explicit TQFRM_SQLParam(QWidget* AOwner);
    void SetupEdits() override;
    // Prefix index 0, name "1", field "QUARVO_LOC_PARAM1".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SQLParam* Param() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBType;
    TQuarvoLabel* LBName;
    TQuarvoCBDropDownList* CBNamePrefix;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBField;
    TQuarvoEdit* EDField;
    TQuarvoLabel* LBHint;
    TQuarvoButtonEdit* EDHint;
    TQuarvoLabel* LBDefault;
    TQuarvoEdit* EDDefault;

    void CBNamePrefixChange();
    void EDNameChange();
    void EDFieldChange();
    void EDHintChange();
    void EDDefaultChange();
    // The multilingual editor for the prompt, 5 pixels right of the hint edit's left edge and below its bottom.
    void EDHintButtonClick();
};

} // namespace quarvo
