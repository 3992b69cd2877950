/*
 * Edits the scale of a value axis: its divisions, the displayed interval, the axis options and,
 * for a single series, the label decimals. Handlers store each change in the params object and
 * post a code, while SetupEdits loads the controls under FInSetup. The interval fields are never
 * typed into the params directly: entering one opens the range dialog, and ExecuteRangeDialog
 * stores the result. The limits of the division width depend on the interval shown and on the
 * logarithmic flag, so whatever changes one of these calls ApplyWidthLimits afterwards.
 */
#include "pages/charts/TQFRM_ValueAxisParams.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "pages/TFRMDLG_SondUserRange.h"
#include "pages/charts/AxisPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ValueAxisParams)

TQFRM_ValueAxisParams::TQFRM_ValueAxisParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNGroup(NamedPanel(this, "PNGroup")),
      RBMain(NamedWidget<TQuarvoRadioButton>(PNGroup, "RBMain")),
      REEdit(NamedWidget<TQuarvoSpinEdit>(PNGroup, "REEdit")), LBOder(NamedWidget<TQuarvoLabel>(PNGroup, "LBOder")),
      RBAnzahl(NamedWidget<TQuarvoRadioButton>(PNGroup, "RBAnzahl")),
      EdAnzahlMain(NamedWidget<TQuarvoSpinEdit>(PNGroup, "EdAnzahlMain")),
      LBHelp(NamedWidget<TQuarvoLabel>(PNGroup, "LBHelp")), EdHelp(NamedWidget<TQuarvoSpinEdit>(PNGroup, "EdHelp")),
      Bevel1(NamedWidget<TQuarvoBevel>(PNGroup, "Bevel1")), LBRange(NamedWidget<TQuarvoLabel>(PNGroup, "LBRange")),
      CBUserRange(NamedWidget<TQuarvoCheckBox>(PNGroup, "CBUserRange")),
      LBVon(NamedWidget<TQuarvoLabel>(PNGroup, "LBVon")), REUserXV(NamedWidget<TQuarvoSpinEdit>(PNGroup, "REUserXV")),
      LBBis(NamedWidget<TQuarvoLabel>(PNGroup, "LBBis")), REUserXB(NamedWidget<TQuarvoSpinEdit>(PNGroup, "REUserXB")),
      CBLog(NamedWidget<TQuarvoCheckBox>(PNGroup, "CBLog")),
      CBSpiegel(NamedWidget<TQuarvoCheckBox>(PNGroup, "CBSpiegel")),
      Bevel2(NamedWidget<TQuarvoBevel>(PNGroup, "Bevel2")),
      CBAbstand(NamedWidget<TQuarvoCheckBox>(PNGroup, "CBAbstand")),
      REAbstand(NamedWidget<TQuarvoSpinEdit>(PNGroup, "REAbstand")), PNKomma(NamedPanel(PNGroup, "PNKomma")),
      LBKomma(NamedWidget<TQuarvoLabel>(PNKomma, "LBKomma")), EdKomma(NamedWidget<TQuarvoSpinEdit>(PNKomma, "EdKomma")),
      CBCutDec(NamedWidget<TQuarvoCheckBox>(PNKomma, "CBCutDec")),
      CBExp(NamedWidget<TQuarvoCheckBox>(PNKomma, "CBExp")) {
    // The controls were created in the order of their declaration in the class, not in that of the
    // initialiser list. PNGroup must therefore stay declared before its children, and PNKomma
    // after PNGroup but before its own controls, or they would be given an uninitialised parent.
    REEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    REEdit->SetFloatDecimals(6);
    REEdit->SetIncrement(1);
    chartpages::SetupIntSpin(EdAnzahlMain, 1, 50);
    EdAnzahlMain->setMaxLength(2);
    chartpages::SetupIntSpin(EdHelp, 0, 50);
    EdHelp->setMaxLength(2);
    LBRange->setText(GetTextColon(1148));
    CBUserRange->setText(GetText(1280));
    LBVon->setText(GetTextColon(1149));
    LBBis->setText(GetTextColon(1150));
    for (TQuarvoSpinEdit* edit : {REUserXV, REUserXB}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetEditGeneral(true);
    }
    CBLog->setText(GetText(1282));
    CBSpiegel->setText(GetText(1305));
    CBAbstand->setText(GetText(1284));
    chartpages::SetupTenthsSpin(REAbstand, 0.0, 100.0);
    LBKomma->setText(GetTextColon(1226));
    chartpages::SetupIntSpin(EdKomma, 0, 8);
    EdKomma->setMaxLength(1);
    CBCutDec->setText(GetText(1193));
    CBExp->setText(GetText(1790));

    auto* grid = new QGridLayout;
    // The division rows start at row 0 and the page's own rows go on at row 4, so rows 0 to 3 must
    // be left to them.
    chartpages::AddDivisionRows(PNGroup, grid, 0, Divisions());
    grid->addWidget(Bevel1, 4, 0, 1, 3);
    grid->addWidget(LBRange, 5, 0, 1, 3);
    grid->addWidget(CBUserRange, 6, 0, 1, 3);
    grid->addWidget(LBVon, 7, 0);
    grid->addWidget(REUserXV, 7, 1);
    grid->addWidget(LBBis, 8, 0);
    grid->addWidget(REUserXB, 8, 1);
    grid->addWidget(CBLog, 9, 0, 1, 3);
    grid->addWidget(CBSpiegel, 10, 0, 1, 3);
    grid->addWidget(Bevel2, 11, 0, 1, 3);
    grid->addWidget(CBAbstand, 12, 0, 1, 3);
    auto* unit = new TQuarvoLabel(PNGroup);
    unit->setText(QStringLiteral("mm"));
    grid->addWidget(REAbstand, 13, 1);
    grid->addWidget(unit, 13, 2);
    grid->setColumnStretch(2, 1);
    // The decimals have a grid of their own inside PNKomma, so that hiding the panel removes the
    // line, the label and the edits together.
    auto* decimals = new QGridLayout(PNKomma);
    decimals->setContentsMargins(0, 0, 0, 0);
    decimals->addWidget(new TQuarvoBevel(PNKomma), 0, 0, 1, 3);
    decimals->addWidget(LBKomma, 1, 0);
    decimals->addWidget(EdKomma, 1, 1);
    decimals->addWidget(CBCutDec, 2, 0, 1, 3);
    decimals->addWidget(CBExp, 3, 0, 1, 3);
    decimals->setColumnStretch(2, 1);
    auto* group = new QVBoxLayout(PNGroup);
    group->addLayout(grid);
    group->addWidget(PNKomma);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(PNGroup);
    outer->addStretch(1);
    FitHeight(this);

    // the width is stored limited to the current limits
    chartpages::ConnectDivisions<TQClass_ValueAxisParams>(this, FInSetup, Divisions(), {213, 213, 213, 201});
    // The flag is stored before the dialog opens because ExecuteRangeDialog reads it back as the
    // dialog's starting state. That path returns early, as the dialog method posts 213 itself and
    // a second post would follow otherwise.
    OnClick(this, CBUserRange, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetUserRange(CBUserRange->isChecked());
        if (CBUserRange->isChecked()) {
            ExecuteRangeDialog(0);
            return;
        }
        // Switching the user range off overwrites the user's interval with the automatic one. The
        // fields are filled before ApplyWidthLimits runs, since it takes the interval from them
        // and would otherwise work with the old one.
        InSetup(FInSetup, [&] {
            double von = 0;
            double bis = 0;
            GetAutoRange(von, bis);
            Params()->SetUserVon(von);
            Params()->SetUserBis(bis);
            ShowInterval(von, bis);
            ApplyWidthLimits();
        });
        PropertyChange(213);
    });
    OnFocusEnter(this, REUserXV, FInSetup, [this] { ExecuteRangeDialog(0); });
    OnFocusEnter(this, REUserXB, FInSetup, [this] { ExecuteRangeDialog(1); });
    // The flag goes into the params first: ApplyWidthLimits hands over the params, not the check
    // box, so the reverse order would apply the limits of the previous scale type.
    OnClick(this, CBLog, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetLogScale(CBLog->isChecked());
        ApplyWidthLimits();
        PropertyChange(213);
    });
    OnClick(this, CBSpiegel, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetSpiegel(CBSpiegel->isChecked());
        PropertyChange(213);
    });
    OnClick(this, CBAbstand, FInSetup, [this] {
        if (!Params()) return;
        // The spacing is stored in tenths of a millimetre: 100 stands for the 10.0 shown in the
        // edit. 0 means no fixed spacing, hence the minimum of 1.0 while the option is on, as a
        // stored 0 would load as switched off. The minimum is moved before the value, so that the
        // new value already lies within the range when it is set.
        InSetup(FInSetup, [&] {
            const bool on = CBAbstand->isChecked();
            Params()->SetUserAbstCMM(on ? 100 : 0);
            REAbstand->SetMinValue(on ? 1.0 : 0.0);
            REAbstand->SetValue(on ? 10.0 : 0.0);
            REAbstand->setEnabled(on);
        });
        PropertyChange(213);
    });
    // Stores the edit in the same unit, so 12.5 mm becomes 125.
    OnText(this, REAbstand, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetUserAbstCMM(chartpages::StoredTenths(REAbstand));
        PropertyChange(213);
    });
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Params()) return;
        // The bound keeps the cast to a byte from wrapping; without it 256 would be stored as 0.
        Params()->SetDecimals(quint8(qBound(0, EdKomma->IntValue(), 255)));
        PropertyChange(202);
    });
    OnClick(this, CBCutDec, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetCutDec(CBCutDec->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBExp, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetUseExponent(CBExp->isChecked());
        PropertyChange(202);
    });
}

// The seven controls are matched to the fields of TAxisDivisions by position, so their order here
// must follow that type. Layout, handlers and loading all use this one bundle.
chartpages::TAxisDivisions TQFRM_ValueAxisParams::Divisions() const {
    return {RBMain, REEdit, LBOder, RBAnzahl, EdAnzahlMain, LBHelp, EdHelp};
}

// Null when no property is set or when it is of another type; the handlers then do nothing.
TQClass_ValueAxisParams* TQFRM_ValueAxisParams::Params() const {
    return dynamic_cast<TQClass_ValueAxisParams*>(FPropQuarvo);
}

void TQFRM_ValueAxisParams::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // the decimals of a common axis are set on its labelling page
    PNKomma->setVisible(Params() && Params()->IsOnDataSequenceSerie());
    // Repeated after the call in the constructor because the visibility of the decimals panel has
    // just been decided.
    FitHeight(this);
}

void TQFRM_ValueAxisParams::GetAutoRange(double& AVon, double& ABis) const {
    AVon = 0;
    ABis = 0;
    if (const auto* column = chartpages::EnclosingOf<TQClass_DrawDataSequence>(FPropQuarvo))
        column->GetDataSeqValueRange(AVon, ABis);
}

// Fills the two fields only. Storing the interval in the params is up to the caller, which also
// wraps the call in InSetup.
void TQFRM_ValueAxisParams::ShowInterval(double AVon, double ABis) {
    REUserXV->SetValue(AVon);
    REUserXB->SetValue(ABis);
}

// Takes the interval from the fields but the scale type from the params, so both must be up to
// date before the call.
void TQFRM_ValueAxisParams::ApplyWidthLimits() {
    if (const TQClass_ValueAxisParams* params = Params())
        chartpages::ApplyValueAxisStepLimits(*params, REEdit, REUserXV->Value(), REUserXB->Value());
}

// The order of the steps counts: old width limits are cleared, the divisions shown, the interval
// brought up to date, and only then are the new limits set. Limits left over from the axis shown
// before could otherwise alter the stored width on display.
void TQFRM_ValueAxisParams::SetupEdits() {
    TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        // the width shown as stored: the limits follow from the interval below
        REEdit->SetMinValue(0);
        REEdit->SetMaxValue(0);
        chartpages::ShowDivisions(*params, Divisions());
        CBUserRange->setChecked(params->UserRange());
        if (!params->UserRange()) {
            double von = 0;
            double bis = 0;
            GetAutoRange(von, bis);
            params->SetUserVon(von);
            params->SetUserBis(bis);
        }
        // Serves both kinds of interval, as an automatic one has just been written into the
        // params.
        ShowInterval(params->UserVon(), params->UserBis());
        ApplyWidthLimits();
        CBLog->setChecked(params->LogScale());
        CBSpiegel->setChecked(params->Spiegel());
        // The same rule as in the click handler: a stored value above 0 means a fixed spacing with
        // a minimum of 1.0, and 0 means none with the edit disabled.
        const bool spacing = params->UserAbstCMM() > 0;
        CBAbstand->setChecked(spacing);
        REAbstand->SetMinValue(spacing ? 1.0 : 0.0);
        chartpages::ShowTenths(REAbstand, params->UserAbstCMM());
        REAbstand->setEnabled(spacing);
        // For an axis common to all series these edits are not loaded; they keep their former
        // content in the hidden panel.
        if (params->IsOnDataSequenceSerie()) {
            PNKomma->setVisible(true);
            EdKomma->SetIntValue(params->Decimals());
            CBCutDec->setChecked(params->CutDec());
            CBExp->setChecked(params->UseExponent());
        }
    });
}

void TQFRM_ValueAxisParams::ExecuteRangeDialog(quint8 ADefField) {
    TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    // The dialog works on local copies, so cancelling it leaves the params as they were.
    double von = params->UserVon();
    double bis = params->UserBis();
    double autoVon = 0;
    double autoBis = 0;
    GetAutoRange(autoVon, autoBis);
    bool userRange = params->UserRange();
    // Left-aligned with the label, five pixels below its lower edge, in screen coordinates.
    const QPoint point = LBRange->mapToGlobal(QPoint(0, LBRange->height() + 5));
    if (ExecuteSondUserRangeDialog(autoVon, autoBis, userRange, von, bis, ADefField, point)) {
        InSetup(FInSetup, [&] {
            // Negative limits have no place on a logarithmic axis. -5 to 50 becomes 0 to 50, and
            // -5 to -2 becomes 0 to 1, where using 0 for both ends would leave an empty interval.
            if (CBLog->isChecked()) {
                if (von < 0) von = 0;
                if (bis < 0) bis = 1;
            }
            params->SetUserVon(von);
            params->SetUserBis(bis);
            ShowInterval(von, bis);
            params->SetUserRange(userRange);
            // Set under FInSetup, because the click handler of this box would open the dialog
            // again.
            CBUserRange->setChecked(userRange);
            ApplyWidthLimits();
        });
    }
    // The interval fields open the dialog when they receive the focus, so the focus must not stay
    // on them once it is closed.
    SetFocusToTreeView();
    PropertyChange(213);
}

void TQFRM_ValueAxisParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display: five divisions on an interval of 0 to 100. They go into
    // the controls only, not into the params.
    InSetup(FInSetup, [&] {
        REEdit->SetValue(10);
        REEdit->setEnabled(false);
        RBAnzahl->setChecked(true);
        EdAnzahlMain->SetIntValue(5);
        CBUserRange->setChecked(true);
        ShowInterval(0, 100);
        REAbstand->setEnabled(false);
        EdKomma->SetIntValue(2);
    });
}

} // namespace quarvo
