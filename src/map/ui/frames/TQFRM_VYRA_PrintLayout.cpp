/*
 * Shows the button that asks for the layout to be edited and keeps the print button hidden. The
 * clicks only send a change code through PropertyChange; the printing and the editing are left to
 * its receiver. Set-up also publishes the graphic's extent in a global variable that outlives the
 * frame.
 */
#include "map/ui/frames/TQFRM_VYRA_PrintLayout.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuickViewLayout.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"

#include <QHBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_CLASS_IMPL(TQFrame_VYRA_PrintLayout)
QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_PrintLayout)

TQFRM_VYRA_PrintLayout::TQFRM_VYRA_PrintLayout(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), BTPrint(NamedWidget<TQuarvoButton>(this, "BTPrint")),
      BtWork(NamedWidget<TQuarvoButton>(this, "BtWork")) {
    BTPrint->setText(GetText(1704));
    // Still placed and connected, so making it visible is enough to bring it into use; while
    // hidden it takes no room in the row.
    BTPrint->setVisible(false);
    BtWork->setText(GetText(2315));
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(BTPrint);
    outer->addWidget(BtWork);
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, BTPrint, FInSetup, [this] { SB_OutClick(); });
    OnClick(this, BtWork, FInSetup, [this] { BtWorkClick(); });
}

TQClass_QVLayout* TQFRM_VYRA_PrintLayout::Layout() const {
    return dynamic_cast<TQClass_QVLayout*>(FPropQuarvo);
}

void TQFRM_VYRA_PrintLayout::SetupEdits() {
    InSetup(FInSetup, [&] {
        // Without a layout or a graphic the variable keeps the extent of the layout shown before.
        if (const TQClass_QVLayout* layout = Layout(); layout && layout->Graphic())
            PrintLayoutMaxExtend = layout->Graphic()->GetMaxExtend();
    });
}

void TQFRM_VYRA_PrintLayout::SB_OutClick() {
    PropertyChange(PrintLayoutPrintChange);
}

void TQFRM_VYRA_PrintLayout::BtWorkClick() {
    PropertyChange(PrintLayoutEditChange);
}

} // namespace quarvo
