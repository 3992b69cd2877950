// The hint shown in place of the properties of a graphic element that is edited by a double click: the frame key
// TQHint_DblClickSelect (an object names it in GetFrameClass) and its frame, whose zoom button reports property
// change 290 to the frame's owner.
#pragma once

#include "core/TQ_Quarvo.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoImage;
class TQuarvoLabel;

class TQHint_DblClickSelect : public TQ_Quarvo {
    QUARVO_CLASS(TQHint_DblClickSelect, TQ_Quarvo)
};

// The change code of the zoom button.
inline constexpr quint16 HintZoomToElementChange = 290;

class TQFRM_HintDblClickSelect : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HintDblClickSelect, TQ3PropertyFrame)
public:
    explicit TQFRM_HintDblClickSelect(QWidget* AOwner);

    // The inherited step, then LBAuf shows the layer name of the element.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

    TQuarvoPanel* FramePanel;
    TQuarvoImage* ImHint;
    // Text 3095.
    TQuarvoLabel* LBHint;
    // The layer name of the graphic element (HintLayerName, shell/QuarvoHintLayerName.h).
    TQuarvoLabel* LBAuf;
    // Text 3099; reports HintZoomToElementChange.
    TQuarvoButton* BtZoom;
};

} // namespace quarvo
