// The double-click hint frame of TQFRM_HintDblClickSelect.h.
#include "shell/TQFRM_HintDblClickSelect.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoHintLayerName.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQHint_DblClickSelect)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HintDblClickSelect)

TQFRM_HintDblClickSelect::TQFRM_HintDblClickSelect(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(new TQuarvoPanel(this)), ImHint(new TQuarvoImage(FramePanel)),
      LBHint(new TQuarvoLabel(FramePanel)), LBAuf(new TQuarvoLabel(FramePanel)), BtZoom(new TQuarvoButton(FramePanel)) {
    // FramePanel takes its geometry from width() and height() below, so the frame gets its size
    // first; the panel then covers 320 by 90.
    resize(320, 90);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->setGeometry(0, 0, width(), height());
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    ImHint->setObjectName(QStringLiteral("ImHint"));
    ImHint->setGeometry(8, 8, 16, 16);
    // Without the shared image list the picture stays empty, while the texts and the button are
    // still set up.
    if (PropertyImages) ImHint->SetImageFromImageList(*PropertyImages, 11);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->move(30, 9);
    LBHint->SetCaption(GetText(3095));
    LBAuf->setObjectName(QStringLiteral("LBAuf"));
    LBAuf->move(30, 30);
    BtZoom->setObjectName(QStringLiteral("BtZoom"));
    BtZoom->setText(GetText(3099));
    BtZoom->setGeometry(30, 54, 160, 24);
    // The frame is both the captured pointer and the context object of the connection, so Qt drops
    // the connection with the frame and the lambda cannot run on a destroyed one.
    connect(BtZoom, &QPushButton::clicked, this,
            [this] { GuardedCall([this] { PropertyChange(HintZoomToElementChange); }); });
}

// Runs again for a further element, and the caption is then replaced by that element's layer name.
// Until the first call LBAuf has no caption.
void TQFRM_HintDblClickSelect::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    LBAuf->SetCaption(HintLayerName(AProperty));
}

} // namespace quarvo
