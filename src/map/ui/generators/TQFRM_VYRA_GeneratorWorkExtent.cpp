/*
 * Maps three radio buttons to the border type of a work extent and back. SetupEdits decides from
 * the extent which buttons show and which one is checked; a click on one of them runs
 * RB_BorderTypeClick, which reads the checked states and stores the type. Button order, option
 * bits and the numbers of the border types have to agree.
 */
#include "map/ui/generators/TQFRM_VYRA_GeneratorWorkExtent.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"
#include "runtime/ui/QuarvoControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_GeneratorWorkExtent)

TQFRM_VYRA_GeneratorWorkExtent::TQFRM_VYRA_GeneratorWorkExtent(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_ExtentType(NamedWidget<TQuarvoLabel>(this, "LB_ExtentType")),
      RB_wholeMap(NamedWidget<TQuarvoRadioButton>(this, "RB_wholeMap")),
      RB_currentView(NamedWidget<TQuarvoRadioButton>(this, "RB_currentView")),
      RB_inputLayerExtent(NamedWidget<TQuarvoRadioButton>(this, "RB_inputLayerExtent")) {
    LB_ExtentType->setText(GetTextColon(10276));
    RB_wholeMap->setText(GetText(5001));
    RB_currentView->setText(GetText(5000));
    RB_inputLayerExtent->setText(GetText(10277));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB_ExtentType);
    for (TQuarvoRadioButton* button : {RB_wholeMap, RB_currentView, RB_inputLayerExtent}) {
        outer->addWidget(button);
        // The three buttons share one handler, which looks at the checked states and not at the
        // sender.
        OnClick(this, button, FInSetup, [this] { RB_BorderTypeClick(); });
    }
    outer->addStretch(1);
    FitHeight(this);
}

TQClass_VYRA_GeneratorWorkExtent* TQFRM_VYRA_GeneratorWorkExtent::WorkExtent() const {
    return dynamic_cast<TQClass_VYRA_GeneratorWorkExtent*>(FPropQuarvo);
}

void TQFRM_VYRA_GeneratorWorkExtent::SetupEdits() {
    const TQClass_VYRA_GeneratorWorkExtent* extent = WorkExtent();
    if (!extent) return;
    InSetup(FInSetup, [&] {
        TQuarvoRadioButton* buttons[] = {RB_wholeMap, RB_currentView, RB_inputLayerExtent};
        // an exclusive group never unchecks its last checked button: all three may end unchecked here
        for (TQuarvoRadioButton* button : buttons) button->setAutoExclusive(false);
        // The index serves as array position, option bit and border type at once. With
        // PossibleOptions 5 (binary 101) the first and third button show; a stored type 1 then
        // checks neither of them, and the hidden second one stays unchecked too.
        for (int bit = 0; bit < 3; ++bit) {
            TQuarvoRadioButton* button = buttons[bit];
            const bool offered = (extent->PossibleOptions >> bit) & 1;
            button->setVisible(offered);
            button->setChecked(offered && int(extent->BorderType()) == bit);
            // Exclusivity returns only after this button has its state; set earlier, it could keep
            // a checked button from being unchecked.
            button->setAutoExclusive(true);
        }
    });
}

void TQFRM_VYRA_GeneratorWorkExtent::RB_BorderTypeClick() {
    TQClass_VYRA_GeneratorWorkExtent* extent = WorkExtent();
    if (!extent) return;
    if (RB_wholeMap->isChecked())
        extent->SetBorderType(TVYRA_WorkExtentType::wet_wholeMap);
    else if (RB_currentView->isChecked())
        extent->SetBorderType(TVYRA_WorkExtentType::wet_currentView);
    else if (RB_inputLayerExtent->isChecked())
        extent->SetBorderType(TVYRA_WorkExtentType::wet_inputExtent);
    // Reported after each click on a valid extent, even when the type is the same as before.
    PropertyChange(314);
}

} // namespace quarvo
