/*
 * Edits the type and spline quality of one curve. Each change is written to the bound curve first
 * and then announced with PropertyChange(202). The quality can be edited only for a curve that is
 * not linear, a rule applied again after each step that could upset it: filling the page, changing
 * the type and entering edit mode.
 */
#include "pages/grain/TQFRM_PolyCurve.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/grain/GrainPageKit.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_PolyCurve)

TQFRM_PolyCurve::TQFRM_PolyCurve(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      ddl_CurveType(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "ddl_CurveType")),
      LBQ(NamedWidget<TQuarvoLabel>(FramePanel, "LBQ")), EDQ(NamedWidget<TQuarvoSpinEdit>(FramePanel, "EDQ")) {
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    // The index is cast straight to TQuarvoPolyCurveType and back, so the entries must keep the
    // order of the enum's values 0 to 2.
    ddl_CurveType->addItems({GetText(1221), GetText(1228), GetText(5375)});
    LBQ->setText(GetTextColon(1230));
    EDQ->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    EDQ->SetMinValue(1);
    EDQ->SetMaxValue(50);
    EDQ->SetIncrement(1);
    auto* Grid = new QGridLayout(FramePanel);
    Grid->addWidget(ddl_CurveType, 0, 0, 1, 2);
    Grid->addWidget(LBQ, 1, 0);
    Grid->addWidget(EDQ, 1, 1);
    Grid->setColumnStretch(1, 1);

    connect(ddl_CurveType, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { CurveTypeChange(AIndex); });
    });
    OnText(this, EDQ, FInSetup, [this] { QualityChange(); });
    // a page that embeds this one keeps the panel's height as it is now
    grainpages::FitPage(this, FramePanel);
}

TQClass_PolyCurve* TQFRM_PolyCurve::Curve() const {
    return dynamic_cast<TQClass_PolyCurve*>(FPropQuarvo);
}

void TQFRM_PolyCurve::SetupEdits() {
    TQClass_PolyCurve* C = Curve();
    if (!C) return;
    InSetup(FInSetup, [&] {
        const int Type = int(C->PolyCurveType());
        // A type outside 0 to 2 has no entry, so the list then keeps the selection it had.
        if (Type >= 0 && Type <= 2) ddl_CurveType->setCurrentIndex(Type);
        EDQ->SetIntValue(C->SplineQuality());
        ApplyEnabling();
    });
}

// Also switches the quality off when no curve is bound.
void TQFRM_PolyCurve::ApplyEnabling() {
    const TQClass_PolyCurve* C = Curve();
    EDQ->setEnabled(C && C->PolyCurveType() != TQuarvoPolyCurveType::tqpdt_linear);
}

void TQFRM_PolyCurve::SetFrameEditMode(bool EditMode) {
    // Has to come first, since it would undo the disabling done below.
    inherited::SetFrameEditMode(EditMode);
    // the edit mode enables every control: the quality stays off for a linear curve
    if (EditMode) ApplyEnabling();
}

void TQFRM_PolyCurve::CurveTypeChange(int AIndex) {
    TQClass_PolyCurve* C = Curve();
    // The range check keeps -1, the index of an empty selection, from being cast to a curve type.
    if (!C || AIndex < 0 || AIndex > 2) return;
    C->SetPolyCurveType(TQuarvoPolyCurveType(AIndex));
    ApplyEnabling();
    // Comes last, so whoever reacts to it already finds the new type in the curve.
    PropertyChange(202);
}

void TQFRM_PolyCurve::QualityChange() {
    TQClass_PolyCurve* C = Curve();
    if (!C) return;
    C->SetSplineQuality(EDQ->CheckedIntValue());
    PropertyChange(202);
}

void TQFRM_PolyCurve::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows the first entry for display only: under FInSetup CurveTypeChange does not run, and the
    // curve keeps its type.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { ddl_CurveType->setCurrentIndex(0); });
}

} // namespace quarvo
