/*
 * Lays out two check boxes and a distance field and ties them to the options object behind
 * FPropQuarvo. SetupEdits copies the options into the controls inside InSetup, and the click
 * handlers, registered with the same FInSetup flag, write a user's change back before they post
 * its code. The distance takes another path: entering its field hands control to a shared routine
 * that stores the result through a callback. Data is reached through Options(), and a null result
 * leaves it untouched.
 */
#include "pages/charts/TQFRM_DataSeqSeriesExtOptions.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqParams.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqSeriesExtOptions)

TQFRM_DataSeqSeriesExtOptions::TQFRM_DataSeqSeriesExtOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      CBCutCurve(NamedWidget<TQuarvoCheckBox>(this, "CBCutCurve")),
      LBCutCurve(NamedWidget<TQuarvoLabel>(this, "LBCutCurve")), LBCutBy(NamedWidget<TQuarvoLabel>(this, "LBCutBy")),
      EDDistance(NamedWidget<TQuarvoSpinEdit>(this, "EDDistance")),
      LBCutUnit(NamedWidget<TQuarvoLabel>(this, "LBCutUnit")), LB2(NamedWidget<TQuarvoLabel>(this, "LB2")),
      CBOriDrawOrder(NamedWidget<TQuarvoCheckBox>(this, "CBOriDrawOrder")),
      LBOriDrawOrder(NamedWidget<TQuarvoLabel>(this, "LBOriDrawOrder")) {
    LB1->setText(GetTextColon(3100));
    LBCutCurve->setText(GetText(3232));
    LBCutCurve->SetWordWrap(true);
    LBCutBy->setText(GetTextColon(3233));
    // The range starts at one tenth, so a distance of zero lies outside it.
    chartpages::SetupTenthsSpin(EDDistance, 0.1, 10000.0);
    LBCutUnit->setText(QStringLiteral("m"));
    LB2->setText(GetTextColon(1817));
    LBOriDrawOrder->setText(GetText(5856));
    LBOriDrawOrder->SetWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(LB1, 0, 0, 1, 2);
    grid->addWidget(CBCutCurve, 1, 0, Qt::AlignTop);
    grid->addWidget(LBCutCurve, 1, 1);
    auto* distance = new QHBoxLayout;
    distance->addWidget(LBCutBy);
    distance->addWidget(EDDistance);
    distance->addWidget(LBCutUnit);
    distance->addStretch(1);
    grid->addLayout(distance, 2, 1);
    grid->addWidget(LB2, 3, 0, 1, 2);
    grid->addWidget(CBOriDrawOrder, 4, 0, Qt::AlignTop);
    grid->addWidget(LBOriDrawOrder, 4, 1);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBCutCurve, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetCutCurve(CBCutCurve->isChecked());
        // The enabling follows the check box, which already has its new state when the click
        // arrives.
        UpdateEnabling();
        PropertyChange(203);
    });
    OnFocusEnter(this, EDDistance, FInSetup, [this] { EDDistanceEnter(); });
    OnClick(this, CBOriDrawOrder, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetOriginalDrawOrder(CBOriDrawOrder->isChecked());
        PropertyChange(201);
    });
}

// The cast gives null when nothing is connected and also when the object is of another class, so
// callers test the result before they use it.
TQClass_DataSeqSeriesExtOptions* TQFRM_DataSeqSeriesExtOptions::Options() const {
    return dynamic_cast<TQClass_DataSeqSeriesExtOptions*>(FPropQuarvo);
}

void TQFRM_DataSeqSeriesExtOptions::SetupEdits() {
    const TQClass_DataSeqSeriesExtOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        CBCutCurve->setChecked(options->CutCurve());
        EDDistance->SetValue(options->CutCurveDistance());
        CBOriDrawOrder->setChecked(options->OriginalDrawOrder());
        // Has to come after CBCutCurve is set, because UpdateEnabling reads the box and not the
        // options.
        UpdateEnabling();
    });
}

void TQFRM_DataSeqSeriesExtOptions::UpdateEnabling() {
    LBCutBy->setEnabled(CBCutCurve->isChecked());
    EDDistance->setEnabled(CBCutCurve->isChecked());
}

void TQFRM_DataSeqSeriesExtOptions::EDDistanceEnter() {
    TQClass_DataSeqSeriesExtOptions* options = Options();
    if (!options) {
        // With no options there is nothing to choose, but the focus is still sent to the tree
        // instead of resting in the field.
        SetFocusToTreeView();
        return;
    }
    // The current distance goes in as a value and a new one comes back through the lambda. The
    // lambda holds the bare options pointer, so the object has to stay alive until the call is
    // done.
    chartpages::EnterBreakDistance(this, EDDistance, LBCutBy, FInSetup, options->CutCurveDistance(),
                                   [options](double ADistance) { options->SetCutCurveDistance(ADistance); });
}

void TQFRM_DataSeqSeriesExtOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display go into the controls only; the options keep what they
    // hold.
    InSetup(FInSetup, [&] {
        CBCutCurve->setChecked(true);
        EDDistance->SetValue(1);
    });
}

} // namespace quarvo
