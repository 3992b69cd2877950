/*
 * Edits one value, the cross colour of the search marker object behind FPropQuarvo. A new colour
 * in the box is written to the object at once and no change code is sent; SetupEdits loads the box
 * from the object under FInSetup.
 */
#include "map/ui/frames/TQFRM_VYRA_BehaviorSearchMarker.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/SignBox.h"

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_BehaviorSearchMarker)

TQFRM_VYRA_BehaviorSearchMarker::TQFRM_VYRA_BehaviorSearchMarker(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_SelColor(NamedWidget<TQuarvoLabel>(this, "LB_SelColor")),
      ColorBox(NamedWidget<TQuarvoGDIComboBox>(this, "ColorBox")) {
    LB_SelColor->setText(GetTextColon(1031));
    ColorBox->SetColTab(QString());
    ColorBox->SetCustomColorStyle(true);
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    LabelEditGrid(this, {{LB_SelColor, ColorBox}});
    FitHeight(this);

    // Connected directly and not through OnClick, so the handler has to test FInSetup itself;
    // otherwise a Change raised during a fill would be written back to the object.
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [this] {
        if (FInSetup || !SearchMarker()) return;
        GuardedCall([&] { SearchMarker()->SetCrossColor(ColorBox->GDIColor()); });
    });
}

TQClass_VYRA_BehaviorSearchMarker* TQFRM_VYRA_BehaviorSearchMarker::SearchMarker() const {
    return dynamic_cast<TQClass_VYRA_BehaviorSearchMarker*>(FPropQuarvo);
}

void TQFRM_VYRA_BehaviorSearchMarker::SetupEdits() {
    const TQClass_VYRA_BehaviorSearchMarker* marker = SearchMarker();
    if (!marker) return;
    InSetup(FInSetup, [&] { ColorBox->SetGDIColor(marker->CrossColor()); });
}

void TQFRM_VYRA_BehaviorSearchMarker::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Picks a sample entry by its position in the list, where SetupEdits sets a colour value.
    // InSetup keeps the sample out of the object.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { ColorBox->SetGDIIndex(3); });
}

} // namespace quarvo
