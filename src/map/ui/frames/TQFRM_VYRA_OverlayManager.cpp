/*
 * Puts three buttons below each other, each of which runs one operation on the edited overlay
 * manager and then reports a change code. The manager is looked up again at each click, so without
 * one a click neither works nor reports. The operation comes before PropertyChange, so that the
 * code is sent when the overlays have already been processed.
 */
#include "map/ui/frames/TQFRM_VYRA_OverlayManager.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QVBoxLayout>

namespace quarvo {

using dictionaryframes::FitHeight;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_OverlayManager)

TQFRM_VYRA_OverlayManager::TQFRM_VYRA_OverlayManager(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Btn_ReconnectAll(NamedWidget<TQuarvoButton>(this, "Btn_ReconnectAll")),
      Btn_RefreshPositions(NamedWidget<TQuarvoButton>(this, "Btn_RefreshPositions")),
      Btn_RefreshSizes(NamedWidget<TQuarvoButton>(this, "Btn_RefreshSizes")) {
    SetAlignClient(true);
    Btn_ReconnectAll->setText(GetText(10217));
    Btn_RefreshPositions->setText(GetText(10216));
    Btn_RefreshSizes->setText(GetText(10218));
    auto* outer = new QVBoxLayout(this);
    for (TQuarvoButton* button : {Btn_ReconnectAll, Btn_RefreshPositions, Btn_RefreshSizes}) outer->addWidget(button);
    // The stretch takes the spare height when the frame fills its parent, so the buttons stay
    // together at the top.
    outer->addStretch(1);
    FitHeight(this);
    // set-up fills nothing, so the buttons do not wait for it
    const auto onClick = [this](TQuarvoButton* AButton, void (TQFRM_VYRA_OverlayManager::*AHandler)()) {
        // The handler is captured by value, because the parameters of onClick are gone by the time
        // a click arrives.
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { GuardedCall([&] { (this->*AHandler)(); }); });
    };
    onClick(Btn_ReconnectAll, &TQFRM_VYRA_OverlayManager::Btn_ReconnectAllClick);
    onClick(Btn_RefreshPositions, &TQFRM_VYRA_OverlayManager::Btn_RefreshPositionsClick);
    onClick(Btn_RefreshSizes, &TQFRM_VYRA_OverlayManager::Btn_RefreshSizesClick);
}

TQClass_VYRA_OverlayManager* TQFRM_VYRA_OverlayManager::OverlayManager() const {
    // Null both when nothing is edited and when the object is of another class; the click handlers
    // rely on this as their only test.
    return dynamic_cast<TQClass_VYRA_OverlayManager*>(FPropQuarvo);
}

void TQFRM_VYRA_OverlayManager::Btn_ReconnectAllClick() {
    if (!OverlayManager()) return;
    OverlayManager()->SyncToCurrentView();
    PropertyChange(203);
}

void TQFRM_VYRA_OverlayManager::Btn_RefreshPositionsClick() {
    if (!OverlayManager()) return;
    // The first flag asks for the positions, the second for the sizes; Btn_RefreshSizesClick
    // passes them the other way round, so neither button touches what the other one renews.
    OverlayManager()->DoProcessOverlays(true, false);
    PropertyChange(202);
}

void TQFRM_VYRA_OverlayManager::Btn_RefreshSizesClick() {
    if (!OverlayManager()) return;
    OverlayManager()->DoProcessOverlays(false, true);
    PropertyChange(202);
}

} // namespace quarvo
