// The property frame of a portal link of layout objects (class 1239): the map layer the objects link to, chosen from
// the layers of the enclosing map layout or typed. A stored layer the layout lacks stays shown, after an empty
// entry. A change reports 201.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapObjectLink;
class TQuarvoComboBox;
class TQuarvoLabel;

class TQFRM_VYRA_MapObjectLink : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapObjectLink, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapObjectLink(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MapObjectLink* ObjectLink() const;

    TQuarvoLabel* LB1;
    TQuarvoComboBox* CBx_Layers;
};

} // namespace quarvo
