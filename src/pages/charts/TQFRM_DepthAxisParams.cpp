/*
 * Sets how a depth axis is divided, leaving most of the work to shared helpers in chartpages.
 * Divisions() gathers the page's controls into one bundle, which is used to lay out the rows,
 * connect the handlers and show the values. The constructor does the first two, and SetupEdits
 * does the last for the connected object.
 */
#include "pages/charts/TQFRM_DepthAxisParams.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/charts/AxisPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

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
    REEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    REEdit->SetFloatDecimals(3);
    // The arrows move by a whole unit, while three decimals can still be entered.
    REEdit->SetIncrement(1);
    REEdit->SetMinValue(0.0);
    REEdit->SetMaxValue(10000.0);
    chartpages::SetupIntSpin(EdAnzahl, 2, 50);
    chartpages::SetupIntSpin(EdHelp, 0, 50);
    // The unit is fixed on this page, so the label needs no member; the page owns it as its
    // parent.
    auto* unit = new TQuarvoLabel(this);
    unit->setText(QStringLiteral("m"));
    auto* grid = new QGridLayout;
    chartpages::AddDivisionRows(this, grid, 0, Divisions(), unit);
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);
    // The template argument names the class the handlers edit, and the four codes are the changes
    // they post. They are alike here, so the page does not tell its listeners which division
    // setting changed.
    chartpages::ConnectDivisions<TQClass_DepthAxisParams>(this, FInSetup, Divisions(), {201, 201, 201, 201});
}

// The order has to match the fields of TAxisDivisions, because the list is filled by position. The
// bundle holds pointers to the page's own controls, so it can be built anew for each use.
chartpages::TAxisDivisions TQFRM_DepthAxisParams::Divisions() const {
    return {RBMain, REEdit, LBOder, RBAnzahl, EdAnzahl, LBHelp, EdHelp};
}

// Null when the connected object is missing or of another class.
TQClass_DepthAxisParams* TQFRM_DepthAxisParams::Params() const {
    return dynamic_cast<TQClass_DepthAxisParams*>(FPropQuarvo);
}

void TQFRM_DepthAxisParams::SetupEdits() {
    const TQClass_DepthAxisParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] { chartpages::ShowDivisions(*params, Divisions()); });
}

void TQFRM_DepthAxisParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows a step of 10 as the chosen way of dividing. The number field is filled with 5 but
    // disabled, as the two ways exclude each other.
    InSetup(FInSetup, [&] {
        REEdit->SetValue(10);
        RBMain->setChecked(true);
        EdAnzahl->SetIntValue(5);
        EdAnzahl->setEnabled(false);
    });
}

} // namespace quarvo
