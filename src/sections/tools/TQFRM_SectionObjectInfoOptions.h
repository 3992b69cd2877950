// The property page of the object texts of a section's distance ruler: heading, text macro (with the macro
// editor), the layer-description standard and where the texts stand. Every change is written at once and reported
// with code 233.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_SectionObjectInfoOptions;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;

class TQFRM_SectionObjectInfoOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SectionObjectInfoOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_SectionObjectInfoOptions(QWidget* AOwner);

    void SetupEdits() override;
    // Heading "Borehole name", macro "$SHORTNAME$", below the object.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_SectionObjectInfoOptions* Options() const;
    // The macro editor for the edited object at the frame's centre; on OK the edit takes the macro.
    void EditMacro();

    TQuarvoLabel* LBCaption = nullptr;
    TQuarvoEdit* EDCaption = nullptr;
    TQuarvoLabel* LBMacro = nullptr;
    TQuarvoButtonEdit* EDMacro = nullptr;
    TQuarvoLabel* LBNorm = nullptr;
    TQuarvoCBDropDownList* CBL_TRC = nullptr;
    TQuarvoLabel* LBPos = nullptr;
    TQuarvoRadioButton* RBBelow = nullptr;
    TQuarvoRadioButton* RBBetween = nullptr;
};

} // namespace quarvo
