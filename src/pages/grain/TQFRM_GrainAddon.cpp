/*
 * Shows and edits the supplementary values of a grain-size analysis, with the TQClass_GrainAddon
 * behind FPropQuarvo as their store. A number typed for Dg or Fg, or calculated by the button of
 * its field, goes into that object; DsChanged then derives Ds and the grain group, and SetupEdits
 * writes the object back into the fields. A typed grain group, soil group or limit goes straight
 * into the object and starts no calculation. FInSetup marks the time in which SetupEdits fills the
 * fields, so that the change handlers do not take the page's own writes for input.
 */
#include "pages/grain/TQFRM_GrainAddon.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAddon.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/grain/GrainPageKit.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainAddon)

namespace {

// DsChanged matches by LowerBound alone; the upper bound exists only in Text. The groups overlap:
// 0.75 lies in both of the first two. Text is also what the object holds as its group, and
// SetupEdits finds the list entry by it.
struct TGrainGroup {
    const char* Text;
    double LowerBound;
};
// DIN 4924, from the finest up
constexpr TGrainGroup GrainGroupTable[] = {{"0,4 - 0,8", 0.4},    {"0,71 - 1,25", 0.71}, {"1,0 - 2,0", 1.0},
                                           {"2,0 - 3,15", 2.0},   {"3,15 - 5,6", 3.15},  {"5,6 - 8", 5.6},
                                           {"8,0 - 16,0", 8.0},   {"16,0 - 31,5", 16.0}};

// These formats fill the fields and also give the text of a zero that the calculation buttons
// compare the field with, so both uses must share one format.
const QString DgFormat = QStringLiteral("0.00");
const QString FactorFormat = QStringLiteral("0.##");

// The number of a typed text read with a point whatever the user's settings; none when it is no number.
std::optional<double> TypedNumber(const QString& AText) {
    // A text that converts to infinity or to not-a-number counts as no number too, so neither can
    // enter the product Ds.
    try {
        const double Value = TextToFloatStrict(AText);
        if (std::isfinite(Value)) return Value;
    } catch (const EConvertError&) {
    }
    return std::nullopt;
}

TQuarvoButtonEdit* CalcEdit(QWidget* AParent, const char* AName) {
    auto* Edit = NamedWidget<TQuarvoButtonEdit>(AParent, AName);
    Edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Calc);
    return Edit;
}

TQuarvoSpinEdit* LimitSpin(QWidget* AParent, const char* AName) {
    auto* Edit = NamedWidget<TQuarvoSpinEdit>(AParent, AName);
    Edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Edit->SetMinValue(0);
    Edit->SetMaxValue(100);
    Edit->SetIncrement(1);
    return Edit;
}

TQuarvoLabel* Heading(QWidget* AParent, const char* AName, quint16 AText) {
    auto* L = NamedWidget<TQuarvoLabel>(AParent, AName);
    L->setText(GetText(AText));
    QFont Bold = L->font();
    Bold.setBold(true);
    L->setFont(Bold);
    return L;
}

} // namespace

// Members are initialised in the order of their declaration. FramePanel is declared first because
// the other controls take it as their parent.
TQFRM_GrainAddon::TQFRM_GrainAddon(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      lbl_W113(Heading(FramePanel, "lbl_W113", 9217)), tbx_Dg(CalcEdit(FramePanel, "tbx_Dg")),
      tbx_Fg(CalcEdit(FramePanel, "tbx_Fg")), tbx_Ds(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_Ds")),
      ddl_Korngrp(NamedWidget<TQuarvoCBDropDown>(FramePanel, "ddl_Korngrp")),
      lbl_DIN18196Head(Heading(FramePanel, "lbl_DIN18196Head", 9245)),
      lbl_DIN18196(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_DIN18196")), tbx_Flow(LimitSpin(FramePanel, "tbx_Flow")),
      tbx_Roll(LimitSpin(FramePanel, "tbx_Roll")), tbx_DIN18196(CalcEdit(FramePanel, "tbx_DIN18196")) {
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    tbx_Ds->setReadOnly(true);
    ddl_Korngrp->setEditable(true);
    ddl_Korngrp->addItems(GrainGroups());
    lbl_DIN18196->setText(GetText(9245));

    auto* Grid = new QGridLayout(FramePanel);
    int Row = 0;
    const auto Line = [&](quint16 ACaption, QWidget* AControl) {
        auto* L = new TQuarvoLabel(FramePanel);
        L->setText(GetText(ACaption));
        Grid->addWidget(L, Row, 0);
        Grid->addWidget(AControl, Row++, 1);
    };
    Grid->addWidget(lbl_W113, Row++, 0, 1, 2);
    Line(5678, tbx_Dg);
    Line(5679, tbx_Fg);
    Line(5681, tbx_Ds);
    Line(5680, ddl_Korngrp);
    Grid->addWidget(lbl_DIN18196Head, Row++, 0, 1, 2);
    Line(5347, tbx_Flow);
    Line(5346, tbx_Roll);
    Grid->addWidget(lbl_DIN18196, Row, 0);
    Grid->addWidget(tbx_DIN18196, Row++, 1);
    Grid->setColumnStretch(1, 1);
    // Row now stands one past the last line; this empty row takes the spare height and keeps the
    // lines together at the top.
    Grid->setRowStretch(Row, 1);

    // a typed number is taken when the user leaves the field, so that its digits can be typed one by one
    connect(tbx_Dg, &QLineEdit::editingFinished, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_DgChange(); });
    });
    connect(tbx_Fg, &QLineEdit::editingFinished, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_FgChange(); });
    });
    connect(tbx_Dg, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { DgButtonClick(); }); });
    connect(tbx_Fg, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { FgButtonClick(); }); });
    connect(tbx_DIN18196, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { DIN18196ButtonClick(); }); });
    // Typed and picked texts both arrive here. The FInSetup check matters because SetupEdits may
    // clear the selection for a moment, which would otherwise store an empty group.
    connect(ddl_Korngrp, &QComboBox::currentTextChanged, this, [this](const QString& AText) {
        if (!FInSetup && Addon()) Addon()->SetKorngrp(AText);
    });
    OnText(this, tbx_DIN18196, FInSetup, [this] {
        if (Addon()) Addon()->SetDIN18196(tbx_DIN18196->text());
    });
    OnText(this, tbx_Flow, FInSetup, [this] {
        if (Addon()) Addon()->SetFlow(tbx_Flow->Value());
    });
    OnText(this, tbx_Roll, FInSetup, [this] {
        if (Addon()) Addon()->SetRoll(tbx_Roll->Value());
    });
    grainpages::FitPage(this, FramePanel);
}

QStringList TQFRM_GrainAddon::GrainGroups() {
    QStringList Texts;
    for (const TGrainGroup& G : GrainGroupTable) Texts << QLatin1String(G.Text);
    return Texts;
}

// Null when the page has no object or one of another class; the handlers test for this before they
// write.
TQClass_GrainAddon* TQFRM_GrainAddon::Addon() const {
    return dynamic_cast<TQClass_GrainAddon*>(FPropQuarvo);
}

void TQFRM_GrainAddon::SetupEdits() {
    TQClass_GrainAddon* A = Addon();
    if (!A) return;
    InSetup(FInSetup, [&] {
        tbx_Dg->setText(FormatFloat(DgFormat, A->Dg()));
        tbx_Fg->setText(FormatFloat(FactorFormat, A->Fg()));
        tbx_Ds->setText(FormatFloat(FactorFormat, A->Ds()));
        // A group that is not in the list gives index -1, which clears the selection; the next
        // line then puts its text into the editable field.
        ddl_Korngrp->setCurrentIndex(ddl_Korngrp->findText(A->Korngrp()));
        ddl_Korngrp->setCurrentText(A->Korngrp());
        tbx_DIN18196->setText(A->DIN18196());
        tbx_Flow->SetValue(A->Flow());
        tbx_Roll->SetValue(A->Roll());
    });
}

// Callers must have made sure that Addon() is not null. A Dg of 0.5 and an Fg of 5 give a Ds of
// 2.5 and the group "2,0 - 3,15". A group picked by hand is replaced here as soon as Dg or Fg is
// handled again.
void TQFRM_GrainAddon::DsChanged() {
    TQClass_GrainAddon* A = Addon();
    A->SetDs(A->Dg() * A->Fg());
    // from the coarsest group down: the first whose lower bound lies strictly below Ds
    for (int i = int(std::size(GrainGroupTable)) - 1; i >= 0; --i)
        if (GrainGroupTable[i].LowerBound < A->Ds()) {
            // A Ds of exactly 0.71 still gets "0,4 - 0,8", as the bound must lie below it. At 0.4
            // or less no row matches and the previous group stays; above 31.5 the coarsest group
            // is taken.
            A->SetKorngrp(QLatin1String(GrainGroupTable[i].Text));
            break;
        }
    SetupEdits();
}

void TQFRM_GrainAddon::tbx_DgChange() {
    TQClass_GrainAddon* A = Addon();
    if (!A) return;
    // When the text is no number the object keeps its old Dg, and the refill at the end of
    // DsChanged puts that value back into the field.
    if (const std::optional<double> Value = TypedNumber(tbx_Dg->text())) A->SetDg(*Value);
    DsChanged();
}

void TQFRM_GrainAddon::tbx_FgChange() {
    TQClass_GrainAddon* A = Addon();
    if (!A) return;
    if (const std::optional<double> Value = TypedNumber(tbx_Fg->text())) A->SetFg(*Value);
    DsChanged();
}

bool TQFRM_GrainAddon::MayOverwrite(const QString& AShown, const QString& AEmpty, quint16 ACaption) {
    // A shown zero counts as empty for Dg and Fg, since their buttons pass the formatted zero as
    // AEmpty. Any answer other than Yes keeps the value.
    if (AShown.isEmpty() || AShown == AEmpty) return true;
    return MsgDlgButtonsRes(5447, ACaption, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                            TMsgDlgType::mtConfirmation) == mrYes;
}

void TQFRM_GrainAddon::DgButtonClick() {
    TQClass_GrainAddon* A = Addon();
    if (!A || !MayOverwrite(tbx_Dg->text(), FormatFloat(DgFormat, 0), 5678)) return;
    A->CalcDg();
    DsChanged();
}

void TQFRM_GrainAddon::FgButtonClick() {
    TQClass_GrainAddon* A = Addon();
    if (!A || !MayOverwrite(tbx_Fg->text(), FormatFloat(FactorFormat, 0), 5679)) return;
    A->CalcFg();
    DsChanged();
}

void TQFRM_GrainAddon::DIN18196ButtonClick() {
    TQClass_GrainAddon* A = Addon();
    if (!A || !MayOverwrite(tbx_DIN18196->text(), QString(), 9245)) return;
    A->CalcDIN18196();
    // Ds and the grain group do not depend on the soil group, so a refill without DsChanged is
    // enough.
    SetupEdits();
}

} // namespace quarvo
