// The page of the interpolation scripts' container: where the script host is installed and which command-line
// parameters it gets. Both texts are stored as typed and post no change; nothing here starts the script host.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_SurferScriptContainer;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_SurferScriptContainer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SurferScriptContainer, TQ3PropertyFrame)
public:
    explicit TQFRM_SurferScriptContainer(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SurferScriptContainer* Container() const;
    // The open-file dialog for the script host, starting at the stored path; a cancel leaves the path.
    void ChoosePath();

    TQuarvoLabel* Label_ScripterPath;
    TQuarvoButtonEdit* Edit_ScripterPath;
    TQuarvoLabel* Label_ExecParam;
    TQuarvoEdit* Edit_ExecParam;
};

} // namespace quarvo
