// The property frame of a layer's export options (class 1375): which coordinate system an export of the layer
// uses (the map's, one the user is asked for, or the fixed default), and the fixed default's EPSG code, chosen in
// the coordinate-system dialog and editable only while the fixed default is chosen. Switching away from it keeps
// the code; cancelling the dialog keeps it too.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_LayerExportOptions;
class TQuarvoButtonEdit;
class TQuarvoRadioButton;

class TQFRM_VYRA_LayerExportOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_LayerExportOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_LayerExportOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_LayerExportOptions* Options() const;
    // Writes the type of the first checked button, then the EPSG edit's enabled state.
    void RB_ExportTypeClick();
    // The coordinate-system dialog at the code shown; on OK the chosen code, stored and shown. Nothing in set-up.
    void BtnEdit_EPSGClick();

    TQuarvoRadioButton* RB_UseMapSystem;
    TQuarvoRadioButton* RB_AskUser;
    TQuarvoRadioButton* RB_UseDefault;
    TQuarvoButtonEdit* BtnEdit_EPSG;
};

} // namespace quarvo
