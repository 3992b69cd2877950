// The property page of one name of a data-sequence type. A name must be unique, without regard to case, among the
// names of all types of its group, and so must a non-empty FDBB-ID; otherwise the page is invalid (8700). The
// default description and the FDBB-ID show only in a Q1 holder; without the right to change the system
// configuration the edits are disabled.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QLabel;
class QLineEdit;

namespace quarvo {

class TQClass_DataSequenceNameObj;

class TQFRM_DataSequenceNameObj : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSequenceNameObj, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSequenceNameObj(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_DataSequenceNameObj* NameObj() const;

    QLineEdit* tbx_SNDName = nullptr;
    QLineEdit* tbx_DisplayName = nullptr;
    QLabel* lbl_ParDesc = nullptr;
    QLineEdit* tbx_ParDesc = nullptr;
    QLabel* lbl_FDBB_ID = nullptr;
    QLineEdit* tbx_FDBB_ID = nullptr;
};

} // namespace quarvo
