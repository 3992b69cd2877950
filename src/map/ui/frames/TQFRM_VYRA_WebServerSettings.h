// The property frame of the user's web map server settings (class 1563): a hint above the server configurations,
// which are the settings' child nodes. The hidden "Save as default settings" button stores the settings as a class
// stream file (".lst") chosen in the save dialog. No change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPushButton;

namespace quarvo {

class TQClass_VYRA_WebServerSettings;
class TQuarvoLabel;

class TQFRM_VYRA_WebServerSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_WebServerSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_WebServerSettings(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_WebServerSettings* Settings() const;
    // The settings as a class stream file chosen in the save dialog (remembered folder "ExportMES"); nothing when
    // the dialog is cancelled.
    void Btn_SaveAsDefaultsClick();

    TQuarvoLabel* LBHint;
    QPushButton* Btn_SaveAsDefaults;
};

} // namespace quarvo
