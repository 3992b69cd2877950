// The property page of a site plan's labelling options, which are stored in the site-plan parameters above the
// options node: labels outside the frame, overlapping text, and the tag lines' length, end and alignment. Every
// change is written at once and reported with code 243; without parameters above, the controls stay empty and
// changes are only reported.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_SitePlanParams;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_SiteplanCalculationOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SiteplanCalculationOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_SiteplanCalculationOptions(QWidget* AOwner);

    void SetupEdits() override;
    // Maximum length 15, "Draw to symbol centre" and "Arrange labels to tag" on.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    // The parameters above the bound node; none.
    TQClass_SitePlanParams* Params() const;

    TQuarvoCheckBox* CBIgnoreLimits = nullptr;
    TQuarvoCheckBox* CBIgnoreOverlapping = nullptr;
    TQuarvoLabel* LBA = nullptr;
    TQuarvoCheckBox* CBTickToSymbolCenter = nullptr;
    TQuarvoCheckBox* CBTextAlignToTick = nullptr;
    TQuarvoLabel* LBML = nullptr;
    TQuarvoSpinEdit* EDML = nullptr;

private:
    void OptionsChange();
};

} // namespace quarvo
