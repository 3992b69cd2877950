#include "map/ui/frames/TQFRM_VYRA_OverlayManager.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "runtime/ui/QuarvoControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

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
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, Btn_ReconnectAll, FInSetup, [this] { Btn_ReconnectAllClick(); });
    OnClick(this, Btn_RefreshPositions, FInSetup, [this] { Btn_RefreshPositionsClick(); });
    OnClick(this, Btn_RefreshSizes, FInSetup, [this] { Btn_RefreshSizesClick(); });
}

TQClass_VYRA_OverlayManager* TQFRM_VYRA_OverlayManager::OverlayManager() const {
    return dynamic_cast<TQClass_VYRA_OverlayManager*>(FPropQuarvo);
}

void TQFRM_VYRA_OverlayManager::Btn_ReconnectAllClick() {
    if (!OverlayManager()) return;
    OverlayManager()->SyncToCurrentView();
    PropertyChange(203);
}

void TQFRM_VYRA_OverlayManager::Btn_RefreshPositionsClick() {
    if (!OverlayManager()) return;
    OverlayManager()->DoProcessOverlays(true, false);
    PropertyChange(202);
}

void TQFRM_VYRA_OverlayManager::Btn_RefreshSizesClick() {
    if (!OverlayManager()) return;
    OverlayManager()->DoProcessOverlays(false, true);
    PropertyChange(202);
}

} // namespace quarvo
