/*
 * Edits whether a layer's quick search is on and which field it searches. SetupEdits fills the
 * controls from the settings under FInSetup, and the handlers write each change straight back, so
 * there is no separate step to apply them. Whatever changes the check box must call RefreshEnabled
 * afterwards, since the field list's state hangs on it.
 */
#include "map/ui/frames/TQFRM_VYRA_QuickSearchParams.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/layers/TQClass_VYRA_LayerBasic.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_QuickSearchParams)

TQFRM_VYRA_QuickSearchParams::TQFRM_VYRA_QuickSearchParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Check1(NamedWidget<TQuarvoCheckBox>(this, "Check1")),
      LB1(NamedWidget<TQuarvoLabel>(this, "LB1")), CB1(NamedWidget<TQuarvoCBDropDownList>(this, "CB1")) {
    Check1->setText(GetText(8165));
    LB1->setText(GetTextColon(3470));
    auto* field = new QHBoxLayout;
    field->addWidget(LB1);
    field->addWidget(CB1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Check1);
    outer->addLayout(field);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, Check1, FInSetup, [this] {
        // The settings may be missing, but the list's state is refreshed all the same, because it
        // depends on the check box alone.
        if (Params()) Params()->SetUseQuickSearch(Check1->isChecked());
        RefreshEnabled();
    });
    connect(CB1, &QComboBox::currentTextChanged, this, [this] {
        // currentTextChanged also fires when code changes the list. Without this test, clear() and
        // the filling in SetupEdits could overwrite the stored field with an empty or wrong name.
        if (FInSetup || !Params()) return;
        GuardedCall([&] { Params()->SetSearchField(CB1->currentText()); });
    });
}

TQClass_VYRA_QuickSearchParams* TQFRM_VYRA_QuickSearchParams::Params() const {
    return dynamic_cast<TQClass_VYRA_QuickSearchParams*>(FPropQuarvo);
}

void TQFRM_VYRA_QuickSearchParams::SetupEdits() {
    const TQClass_VYRA_QuickSearchParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        // The names are fetched anew at each set-up, so the list follows the fields the layer has
        // at that time.
        TStringList fields;
        params->GetFieldNames(fields);
        CB1->clear();
        for (int i = 0; i < fields.Count(); ++i) CB1->addItem(fields.Strings(i));
        Check1->setChecked(params->UseQuickSearch());
        // a stored field that the layer lacks stays visible as the list's text
        CB1->setPlaceholderText(params->SearchField());
        CB1->SetTextExt(params->SearchField(), false);
        RefreshEnabled();
    });
}

void TQFRM_VYRA_QuickSearchParams::RefreshEnabled() {
    // Reads the check box and not the settings, so it also works in help mode, where there may be
    // no settings object.
    CB1->setEnabled(Check1->isChecked());
}

void TQFRM_VYRA_QuickSearchParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // Ticked so that RefreshEnabled shows the field list as usable in the help display.
        Check1->setChecked(true);
        CB1->SetQuarvoHelpText(QStringLiteral("SHORTNAME"));
        RefreshEnabled();
    });
}

} // namespace quarvo
