// The property page of a dictionary's linked additional information: the base address of the web server and
// whether the link is used. Leaving the page appends a "/" to a stored base address that does not end with one, so
// that the address of a code can be formed from it.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DRIL_LinkInfo;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_DRIL_LinkInfo : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DRIL_LinkInfo, TQ3PropertyFrame)
public:
    explicit TQFRM_DRIL_LinkInfo(QWidget* AOwner);
    void SetupEdits() override;
    // Always valid; completes the stored base address with a final "/" (the edit keeps its text).
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_DRIL_LinkInfo* LinkInfo() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_BaseURL;
    TQuarvoEdit* tbx_BaseURL;
    TQuarvoCheckBox* cbx_UseLinkInfo;
};

} // namespace quarvo
