/*
 * Edits the scale of a value axis, with controls that write straight into the axis settings and
 * then post a change code. SetupEdits takes the way back from settings to controls, with FInSetup
 * set so that filling a control does not count as input. Two helpers keep the controls consistent:
 * ApplyStepRange sets the limits of the width edit, and EnableControls greys what the chosen range
 * mode does not use. ApplyStepRange reads stored settings as well as the two interval fields, so
 * both have to be up to date before it is called.
 */
#include "pages/charts/TQFRM_QDChartAxisScale.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/QDChartClassNumbers.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartAxisScale)

TQFRM_QDChartAxisScale::TQFRM_QDChartAxisScale(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNRange(NamedPanel(this, "PNRange")),
      LBRange(NamedWidget<TQuarvoLabel>(PNRange, "LBRange")),
      RBAuto(NamedWidget<TQuarvoRadioButton>(PNRange, "RBAuto")),
      RBUser(NamedWidget<TQuarvoRadioButton>(PNRange, "RBUser")),
      CBRound(NamedWidget<TQuarvoCheckBox>(this, "CBRound")), LMin(NamedWidget<TQuarvoLabel>(this, "LMin")),
      EDMinPercent(NamedWidget<TQuarvoSpinEdit>(this, "EDMinPercent")), LBP(NamedWidget<TQuarvoLabel>(this, "LBP")),
      LBv(NamedWidget<TQuarvoLabel>(this, "LBv")), REUserXV(NamedWidget<TQuarvoSpinEdit>(this, "REUserXV")),
      LBb(NamedWidget<TQuarvoLabel>(this, "LBb")), REUserXB(NamedWidget<TQuarvoSpinEdit>(this, "REUserXB")),
      CBLog(NamedWidget<TQuarvoCheckBox>(this, "CBLog")), CBSpiegel(NamedWidget<TQuarvoCheckBox>(this, "CBSpiegel")),
      RBMain(NamedWidget<TQuarvoRadioButton>(this, "RBMain")), REEdit(NamedWidget<TQuarvoSpinEdit>(this, "REEdit")),
      LBOder(NamedWidget<TQuarvoLabel>(this, "LBOder")), RBAnzahl(NamedWidget<TQuarvoRadioButton>(this, "RBAnzahl")),
      EdAnzahlMain(NamedWidget<TQuarvoSpinEdit>(this, "EdAnzahlMain")),
      LBHelp(NamedWidget<TQuarvoLabel>(this, "LBHelp")), EdHelp(NamedWidget<TQuarvoSpinEdit>(this, "EdHelp")),
      LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")), EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")),
      CBCutDec(NamedWidget<TQuarvoCheckBox>(this, "CBCutDec")), CBUseTh(NamedWidget<TQuarvoCheckBox>(this, "CBUseTh")) {
    SetExecAsDialogMsg(203);
    LBRange->setText(GetTextColon(1148));
    RBAuto->setText(GetText(1139));
    RBUser->setText(GetText(1280));
    // An explicit group makes these two exclude each other, apart from the RBMain and RBAnzahl
    // buttons further down.
    auto* rangeGroup = new QButtonGroup(this);
    rangeGroup->addButton(RBAuto);
    rangeGroup->addButton(RBUser);
    CBRound->setText(GetText(5933));
    LMin->setText(GetTextColon(5934));
    chartpages::SetupIntSpin(EDMinPercent, 0, 20);
    // Two characters are enough for the largest value, 20; the length limits below follow their
    // ranges in the same way.
    EDMinPercent->setMaxLength(2);
    LBP->setText(QStringLiteral("%"));
    LBv->setText(GetTextColon(1149));
    LBb->setText(GetTextColon(1150));
    // These fields show the ends of the interval; they are changed through the range dialog, which
    // opens as soon as one of them gets the focus.
    for (TQuarvoSpinEdit* edit : {REUserXV, REUserXB}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetEditGeneral(true);
    }
    CBLog->setText(GetText(1282));
    CBSpiegel->setText(GetText(1305));
    REEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    REEdit->SetFloatDecimals(6);
    REEdit->SetIncrement(1);
    chartpages::SetupIntSpin(EdAnzahlMain, 1, 50);
    EdAnzahlMain->setMaxLength(2);
    chartpages::SetupIntSpin(EdHelp, 0, 50);
    EdHelp->setMaxLength(2);
    LBKomma->setText(GetTextColon(1226));
    chartpages::SetupIntSpin(EdKomma, 0, 5);
    EdKomma->setMaxLength(1);
    CBCutDec->setText(GetText(1193));
    CBUseTh->setText(GetText(3037));

    auto* range = new QHBoxLayout(PNRange);
    range->setContentsMargins(0, 0, 0, 0);
    range->addWidget(LBRange);
    range->addWidget(RBAuto);
    range->addWidget(RBUser);
    range->addStretch(1);
    auto* left = new QGridLayout;
    left->addWidget(CBRound, 0, 0, 1, 3);
    left->addWidget(LMin, 1, 0);
    left->addWidget(EDMinPercent, 1, 1);
    left->addWidget(LBP, 1, 2);
    left->setRowStretch(2, 1);
    auto* right = new QGridLayout;
    right->addWidget(LBv, 0, 0);
    right->addWidget(REUserXV, 0, 1);
    right->addWidget(LBb, 1, 0);
    right->addWidget(REUserXB, 1, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    auto* divider = new TQuarvoBevel(this);
    divider->setFrameShape(QFrame::VLine);
    columns->addWidget(divider);
    columns->addLayout(right);
    auto* divisions = new QGridLayout;
    // Divisions() can be used this early because the initialiser list has already created all the
    // controls it returns.
    chartpages::AddDivisionRows(this, divisions, 0, Divisions());
    divisions->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNRange);
    outer->addLayout(columns);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(CBLog);
    outer->addWidget(CBSpiegel);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addLayout(divisions);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addLayout(chartpages::DecimalsRow(LBKomma, EdKomma, 5));
    outer->addWidget(CBCutDec);
    outer->addWidget(CBUseTh);
    outer->addStretch(1);
    FitHeight(this);

    // Gets the same set of controls that AddDivisionRows laid out above, so a control added to the
    // set has to be known to both helpers.
    chartpages::ConnectDivisions<TQClass_ValueAxisParams>(this, FInSetup, Divisions(), {203, 203, 203, 201});
    for (TQuarvoRadioButton* button : {RBAuto, RBUser})
        OnClick(this, button, FInSetup, [this] {
            if (!Params()) return;
            // One handler serves both buttons and stores the state of RBUser, whichever of the two
            // was clicked.
            Params()->SetUserRange(RBUser->isChecked());
            // Comes after SetUserRange because it reads the stored mode: switching to a
            // user-defined interval of 0 to 250 raises the smallest width from 0 to 2.5.
            ApplyStepRange();
            EnableControls();
            Params()->TreeViewUI_RefreshChildNodes(false);
            PropertyChange(203);
        });
    OnClick(this, CBRound, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetRoundAuto(CBRound->isChecked());
        // The percentage can be entered only while rounding is on, so its three controls follow
        // this box at once.
        EnableControls();
        PropertyChange(203);
    });
    OnText(this, EDMinPercent, FInSetup, [this] {
        if (!Params()) return;
        // The edit's range of 0 to 20 fits the stored byte.
        Params()->SetRoundPercent(quint8(EDMinPercent->CheckedIntValue()));
        PropertyChange(203);
    });
    // The flag says which end the dialog starts on: false for the field REUserXV, true for
    // REUserXB.
    OnFocusEnter(this, REUserXV, FInSetup, [this] { ExecuteUserRangeDialog(false); });
    OnFocusEnter(this, REUserXB, FInSetup, [this] { ExecuteUserRangeDialog(true); });
    OnClick(this, CBLog, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetLogScale(CBLog->isChecked());
        EnableControls();
        // Needs the log setting stored above, since it chooses the limits by params->LogScale()
        // and not by the check box.
        ApplyStepRange();
        PropertyChange(203);
    });
    OnClick(this, CBSpiegel, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetSpiegel(CBSpiegel->isChecked());
        PropertyChange(203);
    });
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Params()) return;
        // as typed: one character may exceed the edit's maximum
        Params()->SetDecimals(quint8(qBound(0, EdKomma->IntValue(), 255)));
        PropertyChange(202);
    });
    OnClick(this, CBCutDec, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetCutDec(CBCutDec->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBUseTh, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetUseThousandSeparator(CBUseTh->isChecked());
        PropertyChange(202);
    });
}

// The values are matched by position, and several have the same type, so a swapped pair such as
// REEdit and EdAnzahlMain would still compile and tie the wrong edits together.
chartpages::TAxisDivisions TQFRM_QDChartAxisScale::Divisions() const {
    return {RBMain, REEdit, LBOder, RBAnzahl, EdAnzahlMain, LBHelp, EdHelp};
}

// Null without an object or with one of another class. The object is looked up again at each call,
// so the handlers hold no pointer of their own and test the result before use.
TQClass_ValueAxisParams* TQFRM_QDChartAxisScale::Params() const {
    return dynamic_cast<TQClass_ValueAxisParams*>(FPropQuarvo);
}

void TQFRM_QDChartAxisScale::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class takes the object first, as Params() reads it from FPropQuarvo.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_ValueAxisParams* params = Params();
    if (params && params->HasAsParent(chartclass::Circle)) CBSpiegel->hide();
    if (params && (params->HasAsParent(chartclass::Boxplot) || params->HasAsParent(chartclass::Histogram))) {
        // EnableControls and SetupEdits leave the enabled state of these two boxes alone, so what
        // is set here outlasts later refreshes.
        CBSpiegel->setEnabled(false);
        CBLog->setEnabled(false);
    }
}

// Takes scale and mode from the settings but the ends of the interval from the edits, so callers
// fill REUserXV and REUserXB first.
void TQFRM_QDChartAxisScale::ApplyStepRange() {
    const TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    if (params->LogScale()) {
        // Coming from a linear axis the minimum may be above 100, say 200 for an interval of 0 to
        // 20000. Lowering it before the maximum keeps the two limits in order at every step.
        REEdit->SetMinValue(1);
        REEdit->SetMaxValue(100);
        return;
    }
    // The other way round here: the maximum goes up first, because after a logarithmic axis it is
    // 100 and a new minimum of 200 would lie above it.
    REEdit->SetMaxValue(1000000);
    REEdit->SetMinValue(params->UserRange() ? (REUserXB->Value() - REUserXV->Value()) / 100.0 : 0.0);
}

// Goes by the buttons and not by the settings, so it must run after they are checked.
void TQFRM_QDChartAxisScale::EnableControls() {
    const bool user = RBUser->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(LBv), static_cast<QWidget*>(REUserXV), static_cast<QWidget*>(LBb),
                             static_cast<QWidget*>(REUserXB)})
        control->setEnabled(user);
    CBRound->setEnabled(RBAuto->isChecked());
    // The percentage needs both: with RBUser chosen it is greyed even if CBRound is still checked.
    const bool percent = RBAuto->isChecked() && CBRound->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(EDMinPercent), static_cast<QWidget*>(LMin), static_cast<QWidget*>(LBP)})
        control->setEnabled(percent);
}

void TQFRM_QDChartAxisScale::SetupEdits() {
    const TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        (params->UserRange() ? RBUser : RBAuto)->setChecked(true);
        CBRound->setChecked(params->RoundAuto());
        EDMinPercent->SetIntValue(params->RoundPercent());
        REUserXV->SetValue(params->UserVon());
        REUserXB->SetValue(params->UserBis());
        // Stands after the two interval fields, whose values it reads, and before ShowDivisions,
        // which puts the width into the edit. That CBLog is not yet set does not matter here.
        ApplyStepRange();
        CBLog->setChecked(params->LogScale());
        CBSpiegel->setChecked(params->Spiegel());
        EdKomma->SetIntValue(params->Decimals());
        CBCutDec->setChecked(params->CutDec());
        CBUseTh->setChecked(params->UseThousandSeparator());
        // the width shown within the range just set; the stored width stays until the edit is changed
        chartpages::ShowDivisions(*params, Divisions());
        // Last, when the radio buttons and CBRound show the stored state.
        EnableControls();
    });
}

void TQFRM_QDChartAxisScale::ExecuteUserRangeDialog(bool AFocusBis) {
    TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    // Copies for the dialog to change, so a cancelled dialog leaves the settings as they are.
    double von = params->UserVon();
    double bis = params->UserBis();
    if (ExecuteRangeDialog(von, bis, AFocusBis, RBUser->mapToGlobal(QPoint(0, RBUser->height() + 2)))) {
        InSetup(FInSetup, [&] {
            // An interval of -5 to 20 becomes 0 to 20, and one of -5 to -2 becomes 0 to 1; with 0
            // for both ends nothing would be left of the second.
            if (CBLog->isChecked()) {
                if (von < 0) von = 0;
                if (bis < 0) bis = 1;
            }
            // The corrected numbers go to the settings and to the fields, so both show the same
            // interval.
            params->SetUserVon(von);
            REUserXV->SetValue(von);
            params->SetUserBis(bis);
            REUserXB->SetValue(bis);
            // Both fields must hold the new ends by now, as the smallest width is a hundredth of
            // their difference.
            ApplyStepRange();
        });
    }
    // Also after a cancel: the dialog opens on entering a field, so a field that kept the focus
    // could not open it again by a click.
    SetFocusToTreeView();
    PropertyChange(203);
}

void TQFRM_QDChartAxisScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills the page with sample values and needs no axis settings; FInSetup keeps the handlers
    // from acting on them.
    InSetup(FInSetup, [&] {
        RBAuto->setChecked(true);
        CBRound->setChecked(true);
        EDMinPercent->SetIntValue(5);
        REUserXV->SetValue(0);
        REUserXB->SetValue(100);
        // Greyed by hand, because EnableControls is not called here and the click handler of
        // RBAuto is held back.
        REUserXV->setEnabled(false);
        REUserXB->setEnabled(false);
        RBAnzahl->setChecked(true);
        REEdit->SetValue(10);
        // The width is not in use while RBAnzahl is checked.
        REEdit->setEnabled(false);
        EdHelp->SetIntValue(4);
        EdKomma->SetIntValue(2);
    });
}

} // namespace quarvo
