// The property frame of a map's thumbnail (class 1526): the saved preview picture, or the placeholder when there is
// none or it cannot be read, and the button that takes a new one from the map as it is shown. No change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapThumb;
class TQuarvoButton;
class TQuarvoImage;
class TQuarvoLabel;

class TQFRM_VYRA_MapThumb : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapThumb, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapThumb(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_MapThumb* Thumb() const;
    // Empties the stored picture, then stores and shows a 128 x 128 snapshot of the map's current view; the picture
    // stays empty when the thumbnail has no map or the map shows nothing.
    void BTThumbClick();

    TQuarvoLabel* LBThumb;
    TQuarvoImage* ThumbImage;
    TQuarvoButton* BTThumb;
};

} // namespace quarvo
