// The property frame of a generator's work extent (class 1384): three radio buttons for the whole map, the current
// view and the extent of the input layer. A button shows only when the extent's PossibleOptions offer its type
// (bit 0, 1, 2); a stored type whose button is hidden leaves all three unchecked. A click stores the first checked
// type (nothing when none is) and reports 314.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_GeneratorWorkExtent;
class TQuarvoLabel;
class TQuarvoRadioButton;

class TQFRM_VYRA_GeneratorWorkExtent : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_GeneratorWorkExtent, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_GeneratorWorkExtent(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_GeneratorWorkExtent* WorkExtent() const;

    void RB_BorderTypeClick();

    TQuarvoLabel* LB_ExtentType;
    TQuarvoRadioButton* RB_wholeMap;
    TQuarvoRadioButton* RB_currentView;
    TQuarvoRadioButton* RB_inputLayerExtent;
};

} // namespace quarvo
