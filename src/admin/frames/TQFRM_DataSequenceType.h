// The property page of one data-sequence type: its name and its GUID, which the button generates anew.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QLineEdit;
class QToolButton;

namespace quarvo {

class TQClass_DataSequenceType;

class TQFRM_DataSequenceType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSequenceType, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSequenceType(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_DataSequenceType* DataSequenceType() const;

    QLineEdit* tbx_Name = nullptr;
    QLineEdit* tbx_GUID = nullptr;
    QToolButton* Btn_GenerateGUID = nullptr;
};

} // namespace quarvo
