/*
 * Edits how selection works on a map: which layers it reaches, its colour and whether just the
 * outline is drawn. SetupEdits fills the controls from the object behind FPropQuarvo, and the
 * handlers write each change back at once, with FInSetup keeping the two apart. The target mode
 * travels as text: the list is filled with names from TQClass_VYRA_BehaviorSelection, and the same
 * class turns the chosen name back into a mode. Colour and outline are also reported through
 * PropertyChange, the target mode is not.
 */
#include "map/ui/frames/TQFRM_VYRA_BehaviorSelection.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/ui/frames/TQFRM_VYRA_Behavior.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_BehaviorSelection)

TQFRM_VYRA_BehaviorSelection::TQFRM_VYRA_BehaviorSelection(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_SelectIn(NamedWidget<TQuarvoLabel>(this, "LB_SelectIn")),
      CB_SelectableLayers(NamedWidget<TQuarvoCBDropDownList>(this, "CB_SelectableLayers")),
      LB_SelColor(NamedWidget<TQuarvoLabel>(this, "LB_SelColor")),
      ColorBox(NamedWidget<TQuarvoGDIComboBox>(this, "ColorBox")),
      Check_SelectionOutlineOnly(NamedWidget<TQuarvoCheckBox>(this, "Check_SelectionOutlineOnly")) {
    LB_SelectIn->setText(GetTextColon(4956));
    LB_SelColor->setText(GetTextColon(1031));
    ColorBox->SetColTab(QString());
    ColorBox->SetCustomColorStyle(true);
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    Check_SelectionOutlineOnly->setText(GetText(5036));
    auto* grid = new QGridLayout;
    grid->addWidget(LB_SelectIn, 0, 0);
    grid->addWidget(CB_SelectableLayers, 0, 1);
    grid->addWidget(LB_SelColor, 1, 0);
    grid->addWidget(ColorBox, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(Check_SelectionOutlineOnly);
    outer->addStretch(1);
    FitHeight(this);

    // Qt sends activated just for a choice made by the user, not when SetupEdits clears and
    // refills the list. The mode is found by the entry's text, so the entries must stay exactly as
    // FillSelectionTargets supplies them.
    connect(CB_SelectableLayers, &QComboBox::activated, this, [this] {
        if (FInSetup || !Selection()) return;
        GuardedCall([&] {
            Selection()->SetTargetMode(
                TQClass_VYRA_BehaviorSelection::GetTargetModeEnumByName(CB_SelectableLayers->currentText()));
        });
    });
    // The colour is stored before the code is sent, so a redraw that follows reads the new colour.
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [this] {
        if (FInSetup || !Selection()) return;
        GuardedCall([&] {
            Selection()->SetColor(ColorBox->GDIColor());
            PropertyChange(VYRA_BehaviorChange);
        });
    });
    OnClick(this, Check_SelectionOutlineOnly, FInSetup, [this] {
        if (!Selection()) return;
        Selection()->SetShowOnlySelectionOutline(Check_SelectionOutlineOnly->isChecked());
        PropertyChange(VYRA_BehaviorChange);
    });
}

TQClass_VYRA_BehaviorSelection* TQFRM_VYRA_BehaviorSelection::Selection() const {
    return dynamic_cast<TQClass_VYRA_BehaviorSelection*>(FPropQuarvo);
}

void TQFRM_VYRA_BehaviorSelection::SetupEdits() {
    const TQClass_VYRA_BehaviorSelection* selection = Selection();
    if (!selection) return;
    InSetup(FInSetup, [&] {
        TStringList targets;
        TQClass_VYRA_BehaviorSelection::FillSelectionTargets(targets);
        // SetupEdits can run more than once on the same frame; without the clear, three entries
        // would become six on the second run.
        CB_SelectableLayers->clear();
        for (int i = 0; i < targets.Count(); ++i) CB_SelectableLayers->addItem(targets.Strings(i));
        // Has to follow the filling, because the index counts positions in the finished list and
        // cannot select anything in an empty one.
        CB_SelectableLayers->setCurrentIndex(selection->GetCurrentTargetModeIndex());
        ColorBox->SetGDIColor(selection->Color());
        Check_SelectionOutlineOnly->setChecked(selection->ShowOnlySelectionOutline());
    });
}

void TQFRM_VYRA_BehaviorSelection::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Just the colour gets a sample for the help display; the list and the outline box are not
    // touched here.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { ColorBox->SetGDIIndex(3); });
}

} // namespace quarvo
