// The page of a new stored map (action 1377): its name, the coordinate system (3785 at first, chosen in the
// coordinate-system dialog) and an OpenStreetMap background. "New map" (or Enter in the name) trims the name and,
// when a map of that name exists, asks whether to use it nevertheless (10236, No by default); errors of the check
// and of the creation reach the error dialog.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapAction_NewMap;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_VYRA_MapAction_NewMap : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapAction_NewMap, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapAction_NewMap(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_MapAction_NewMap* Action() const;

    // Enabled while the name is not empty (blanks count).
    void UpdateOkButton();
    void BtnEdit_EPSGButtonClick();
    void Btn_OkClick();

    TQuarvoLabel* LB_Name;
    TQuarvoEdit* Edit_Name;
    TQuarvoCheckBox* Check_UseOSM;
    TQuarvoLabel* LB_RequireOnlineConnection;
    TQuarvoLabel* LB_EPSG;
    TQuarvoButtonEdit* BtnEdit_EPSG;
    TQuarvoButton* Btn_Ok;
    TQuarvoPanel* Panel_Bottom;
    TQuarvoButton* Btn_Back = nullptr;
};

} // namespace quarvo
