// The property frame of a link source of a topological operation (class 1013): the other operation of the same
// set whose results the source takes. The list never offers the operation that holds the source; a stored name
// that is no longer in the list selects nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_TSQLinkSource;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_VYRA_TSQLinkSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_TSQLinkSource, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_TSQLinkSource(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_TSQLinkSource* LinkSource() const;
    void Cbx_LinkSourceChange();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_LinkSource;
    TQuarvoCBDropDownList* Cbx_LinkSource;
};

} // namespace quarvo
