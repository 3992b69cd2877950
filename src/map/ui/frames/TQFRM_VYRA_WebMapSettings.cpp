/*
 * Edits the base map type and the cache option of web map settings. SetupEdits copies the settings
 * into two radio buttons and a check box, and the click handlers copy the state of these controls
 * back. Each handler reads the controls afresh, so one handler serves both radio buttons.
 */
#include "map/ui/frames/TQFRM_VYRA_WebMapSettings.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "runtime/ui/QuarvoControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_WebMapSettings)

TQFRM_VYRA_WebMapSettings::TQFRM_VYRA_WebMapSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Goup_BaseMapType(NamedWidget<TQuarvoGroupBox>(this, "Goup_BaseMapType")),
      CB_Streets(NamedWidget<TQuarvoRadioButton>(Goup_BaseMapType, "CB_Streets")),
      CB_Sat(NamedWidget<TQuarvoRadioButton>(Goup_BaseMapType, "CB_Sat")),
      Check_UseCache(NamedWidget<TQuarvoCheckBox>(this, "Check_UseCache")) {
    SetAlignClient(true);
    Goup_BaseMapType->setTitle(GetText(10142));
    CB_Streets->setText(GetText(8249));
    CB_Sat->setText(GetText(8250));
    Check_UseCache->setText(GetText(10239));
    auto* group = new QVBoxLayout(Goup_BaseMapType);
    group->addWidget(CB_Streets);
    group->addWidget(CB_Sat);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Goup_BaseMapType);
    outer->addWidget(Check_UseCache);
    outer->addStretch(1);

    // The handlers do not test FInSetup themselves; they depend on the flag passed here. A direct
    // call while the controls are being filled would write to the settings.
    OnClick(this, CB_Streets, FInSetup, [this] { CB_BaseMapTypeClick(); });
    OnClick(this, CB_Sat, FInSetup, [this] { CB_BaseMapTypeClick(); });
    OnClick(this, Check_UseCache, FInSetup, [this] { Check_UseCacheClick(); });
}

// Null when the frame holds no object or one of another class.
TQClass_VYRA_WebMapSettings* TQFRM_VYRA_WebMapSettings::Settings() const {
    return dynamic_cast<TQClass_VYRA_WebMapSettings*>(FPropQuarvo);
}

void TQFRM_VYRA_WebMapSettings::SetupEdits() {
    const TQClass_VYRA_WebMapSettings* settings = Settings();
    if (!settings) return;
    InSetup(FInSetup, [&] {
        CB_Streets->setChecked(settings->BaseMapType() == TBaseMapType::bmt_Street);
        CB_Sat->setChecked(settings->BaseMapType() == TBaseMapType::bmt_Sat);
        Check_UseCache->setChecked(settings->UseWebCache());
    });
}

void TQFRM_VYRA_WebMapSettings::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows a fixed sample state for the help, streets chosen and the cache off. The setup flag
    // keeps it out of the settings.
    InSetup(FInSetup, [&] {
        CB_Streets->setChecked(true);
        Check_UseCache->setChecked(false);
    });
}

void TQFRM_VYRA_WebMapSettings::CB_BaseMapTypeClick() {
    TQClass_VYRA_WebMapSettings* settings = Settings();
    if (!settings) return;
    // With neither button checked, the stored type is left as it is.
    if (CB_Streets->isChecked())
        settings->SetBaseMapType(TBaseMapType::bmt_Street);
    else if (CB_Sat->isChecked())
        settings->SetBaseMapType(TBaseMapType::bmt_Sat);
}

void TQFRM_VYRA_WebMapSettings::Check_UseCacheClick() {
    TQClass_VYRA_WebMapSettings* settings = Settings();
    if (!settings) return;
    settings->SetUseWebCache(Check_UseCache->isChecked());
    // The child nodes are refreshed once the new cache option is stored, so that the tree is
    // rebuilt from the current value.
    settings->TreeViewUI_RefreshChildNodes(false);
}

} // namespace quarvo
