// The property frame of a map's start view (class 1365): the whole map or a centre and scale of the user's, which
// can be taken from the map as it is shown.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_Map;
class TQClass_VYRA_MapStartView;
class TQuarvoButton;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MapStartView : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapStartView, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapStartView(QWidget* AOwner);
    void SetupEdits() override;
    // The sample of the help view: a centre of the user's with three decimals; nothing is written.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MapStartView* StartView() const;
    TQClass_VYRA_Map* Map() const;
    // The viewer's centre and the number after the first colon of its scale text into the spin edits, which write
    // them. Nothing during set-up or without a map.
    void Btn_TakeFromMapClick();
    // The group follows the custom button; taking from the map needs a map that shows something.
    void RefreshEnabled();

    TQuarvoRadioButton* CB_FullScreen;
    TQuarvoRadioButton* CB_UserDefined;
    TQuarvoGroupBox* Group1;
    TQuarvoLabel* LB_MapCenter;
    TQuarvoLabel* LB_X;
    TQuarvoSpinEdit* Spin_X;
    TQuarvoLabel* LB_Y;
    TQuarvoSpinEdit* Spin_Y;
    TQuarvoLabel* LB_Scale;
    TQuarvoLabel* LB_ScalePrefix;
    TQuarvoSpinEdit* Spin_Scale;
    TQuarvoButton* Btn_TakeFromMap;

private:
    void StartViewTypeClick();
};

} // namespace quarvo
