// The property frame of one web map server entry (class 1561): display name, address, comment and the kind of
// service (WMS, TMS, WMTS). A new display name renames the entry's node at once. No change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;

namespace quarvo {

class TQClass_VYRA_WebServerConfig;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;

class TQFRM_VYRA_WebServerConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_WebServerConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_WebServerConfig(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_WebServerConfig* Config() const;
    void Edit_DisplayNameChange();
    void Edit_URLChange();
    void Memo_CommentChange();
    // WMS when its button is checked, else TMS when that one is, else WMTS.
    void RB_TypeClick();

    TQuarvoLabel* LB_DisplayName;
    TQuarvoEdit* Edit_DisplayName;
    TQuarvoLabel* LB_URL;
    TQuarvoEdit* Edit_URL;
    QGroupBox* Group;
    TQuarvoRadioButton* RB_WMS;
    TQuarvoRadioButton* RB_TMS;
    TQuarvoRadioButton* RB_WMTS;
    TQuarvoMemo* Memo_Comment;
};

} // namespace quarvo
