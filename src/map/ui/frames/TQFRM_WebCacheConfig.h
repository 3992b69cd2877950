// The property page of a layout's web-tile cache settings: the expiration time in minutes and whether requesting the
// layout renews it, with a hint that follows the typed time. Changes are reported as 299.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_WebCacheConfig;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_WebCacheConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WebCacheConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_WebCacheConfig(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_WebCacheConfig* Config() const;
    // 10183 with the edit's text.
    void RefreshHint();

    TQuarvoLabel* LB_ExpirationTime;
    TQuarvoSpinEdit* Edit_ExpirationTime;
    TQuarvoCheckBox* Check_RenewExpiration;
    TQuarvoLabel* LB_RefreshExpiration;
};

} // namespace quarvo
