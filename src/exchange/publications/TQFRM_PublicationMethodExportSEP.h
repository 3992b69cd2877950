// The frame of the SEP 1 export: single files or one catalogue. It binds the method's events: the busy window, the
// target folder or catalogue file asked for just before the run, and the message after it.
//
// Failure behaviour: a cancelled dialog starts no run and shows no message.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_PublicationMethodExportSEP;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TQFRM_PublicationMethodExportSEP : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodExportSEP, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodExportSEP(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_PublicationMethodExportSEP* Method() const;
    void RBCatalogClick();
    void BeforeExecute(bool& AllowExecute);

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHint;
    TQuarvoRadioButton* RBSingleFile;
    TQuarvoRadioButton* RBCatalog;
};

} // namespace quarvo
