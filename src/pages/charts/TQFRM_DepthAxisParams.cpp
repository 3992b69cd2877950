#include "pages/charts/TQFRM_DepthAxisParams.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DepthAxisParams)

TQFRM_DepthAxisParams::TQFRM_DepthAxisParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBMain(NamedWidget<TQuarvoRadioButton>(this, "RBMain")),
      REEdit(NamedWidget<TQuarvoSpinEdit>(this, "REEdit")), LBOder(NamedWidget<TQuarvoLabel>(this, "LBOder")),
      RBAnzahl(NamedWidget<TQuarvoRadioButton>(this, "RBAnzahl")),
      EdAnzahl(NamedWidget<TQuarvoSpinEdit>(this, "EdAnzahl")), LBHelp(NamedWidget<TQuarvoLabel>(this, "LBHelp")),
      EdHelp(NamedWidget<TQuarvoSpinEdit>(this, "EdHelp")) {
    RBMain->setText(GetTextColon(1220));
    REEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    REEdit->SetFloatDecimals(3);
    REEdit->SetIncrement(1);
    REEdit->SetMinValue(0.0);
    REEdit->SetMaxValue(10000.0);
    LBOder->setText(GetText(3190));
    RBAnzahl->setText(GetTextColon(3191));
    chartpages::SetupIntSpin(EdAnzahl, 2, 50);
    LBHelp->setText(GetText(1227));
    chartpages::SetupIntSpin(EdHelp, 0, 50);
    auto* divisions = new QButtonGroup(this);
    divisions->addButton(RBMain);
    divisions->addButton(RBAnzahl);
    auto* unit = new TQuarvoLabel(this);
    unit->setText(QStringLiteral("m"));
    auto* grid = new QGridLayout;
    grid->addWidget(RBMain, 0, 0);
    grid->addWidget(REEdit, 0, 1);
    grid->addWidget(unit, 0, 2);
    grid->addWidget(LBOder, 1, 0, 1, 3);
    grid->addWidget(RBAnzahl, 2, 0);
    grid->addWidget(EdAnzahl, 2, 1);
    grid->addWidget(LBHelp, 3, 0);
    grid->addWidget(EdHelp, 3, 1);
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBMain, RBAnzahl})
        OnClick(this, button, FInSetup, [this] {
            if (!Params()) return;
            Params()->SetUseAnzahlHaupt(RBAnzahl->isChecked());
            REEdit->setEnabled(RBMain->isChecked());
            EdAnzahl->setEnabled(RBAnzahl->isChecked());
            PropertyChange(201);
        });
    OnText(this, REEdit, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetStep(REEdit->CheckedValue());
        PropertyChange(201);
    });
    OnText(this, EdAnzahl, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetAnzahlHaupt(quint8(EdAnzahl->CheckedIntValue()));
        PropertyChange(201);
    });
    OnText(this, EdHelp, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetAnzahlTeil(quint8(EdHelp->CheckedIntValue()));
        PropertyChange(201);
    });
}

TQClass_DepthAxisParams* TQFRM_DepthAxisParams::Params() const {
    return dynamic_cast<TQClass_DepthAxisParams*>(FPropQuarvo);
}

void TQFRM_DepthAxisParams::SetupEdits() {
    const TQClass_DepthAxisParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        (params->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
        REEdit->SetValue(params->Step());
        REEdit->setEnabled(!params->UseAnzahlHaupt());
        EdAnzahl->SetIntValue(params->AnzahlHaupt());
        EdAnzahl->setEnabled(params->UseAnzahlHaupt());
        EdHelp->SetIntValue(params->AnzahlTeil());
    });
}

void TQFRM_DepthAxisParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        REEdit->SetValue(10);
        RBMain->setChecked(true);
        EdAnzahl->SetIntValue(5);
        EdAnzahl->setEnabled(false);
    });
}

} // namespace quarvo
