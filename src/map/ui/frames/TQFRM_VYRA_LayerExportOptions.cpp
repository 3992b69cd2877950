/*
 * Edits the choice of coordinate system for a layer export together with its default EPSG code.
 * The three buttons share one handler, which stores the type and enables or disables the code
 * field to match; SetupEdits applies the same rule when it loads an object. The code has its own
 * path: the field cannot be typed in, and its button opens a dialog whose result is stored and
 * shown.
 */
#include "map/ui/frames/TQFRM_VYRA_LayerExportOptions.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_LayerExportOptions)

TQFRM_VYRA_LayerExportOptions::TQFRM_VYRA_LayerExportOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RB_UseMapSystem(NamedWidget<TQuarvoRadioButton>(this, "RB_UseMapSystem")),
      RB_AskUser(NamedWidget<TQuarvoRadioButton>(this, "RB_AskUser")),
      RB_UseDefault(NamedWidget<TQuarvoRadioButton>(this, "RB_UseDefault")),
      BtnEdit_EPSG(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_EPSG")) {
    SetAlignClient(true);
    RB_UseMapSystem->setText(GetText(10151));
    RB_AskUser->setText(GetText(10221));
    RB_UseDefault->setText(GetText(10222));
    BtnEdit_EPSG->setReadOnly(true);
    BtnEdit_EPSG->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(RB_UseMapSystem);
    outer->addWidget(RB_AskUser);
    outer->addWidget(RB_UseDefault);
    outer->addWidget(BtnEdit_EPSG);
    outer->addStretch(1);

    // One handler is enough for the three, as it works out the type from the check marks and not
    // from the sender.
    for (TQuarvoRadioButton* button : {RB_UseMapSystem, RB_AskUser, RB_UseDefault})
        OnClick(this, button, FInSetup, [this] { RB_ExportTypeClick(); });
    // This signal is connected without OnClick and so without the set-up flag, which is why
    // BtnEdit_EPSGClick tests FInSetup itself.
    connect(BtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { BtnEdit_EPSGClick(); }); });
}

TQClass_VYRA_LayerExportOptions* TQFRM_VYRA_LayerExportOptions::Options() const {
    return dynamic_cast<TQClass_VYRA_LayerExportOptions*>(FPropQuarvo);
}

void TQFRM_VYRA_LayerExportOptions::SetupEdits() {
    const TQClass_VYRA_LayerExportOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        const TVYRALayerExportOption type = options->ExportType();
        RB_UseMapSystem->setChecked(type == TVYRALayerExportOption::leo_UseMapSystem);
        RB_AskUser->setChecked(type == TVYRALayerExportOption::leo_AskUser);
        RB_UseDefault->setChecked(type == TVYRALayerExportOption::leo_UseDefault);
        // The code is shown for every type, even while the field is disabled, so the user sees
        // what a switch to the default would use.
        BtnEdit_EPSG->setText(QString::number(options->DefaultEPSG()));
        BtnEdit_EPSG->setEnabled(type == TVYRALayerExportOption::leo_UseDefault);
    });
}

void TQFRM_VYRA_LayerExportOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills in sample values as a set-up, so a bound object keeps its own type and code.
    InSetup(FInSetup, [&] {
        RB_UseMapSystem->setChecked(true);
        BtnEdit_EPSG->setText(QStringLiteral("4326"));
    });
}

void TQFRM_VYRA_LayerExportOptions::RB_ExportTypeClick() {
    TQClass_VYRA_LayerExportOptions* options = Options();
    if (!options) return;
    // The map's system is also the result if no button is checked, so a defined type is stored in
    // every case.
    TVYRALayerExportOption type = TVYRALayerExportOption::leo_UseMapSystem;
    if (RB_UseMapSystem->isChecked())
        type = TVYRALayerExportOption::leo_UseMapSystem;
    else if (RB_AskUser->isChecked())
        type = TVYRALayerExportOption::leo_AskUser;
    else if (RB_UseDefault->isChecked())
        type = TVYRALayerExportOption::leo_UseDefault;
    options->SetExportType(type);
    BtnEdit_EPSG->setEnabled(type == TVYRALayerExportOption::leo_UseDefault);
}

void TQFRM_VYRA_LayerExportOptions::BtnEdit_EPSGClick() {
    TQClass_VYRA_LayerExportOptions* options = Options();
    if (FInSetup || !options) return;
    // The field holds decimal text written by this class, so toInt recovers the number: "4326"
    // becomes 4326. Text that is no number would give 0.
    int code = BtnEdit_EPSG->text().toInt();
    // The variable carries the code in both directions: the dialog starts from it and leaves the
    // choice in it. A cancelled dialog returns here, before anything is stored.
    if (!ExecuteCRSDialog(this, code)) return;
    options->SetDefaultEPSG(code);
    BtnEdit_EPSG->setText(QString::number(code));
}

} // namespace quarvo
