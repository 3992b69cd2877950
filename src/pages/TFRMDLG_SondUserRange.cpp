/*
 * Lets the user switch a value interval between the automatic one and a typed one, and hands the
 * result back only after OK. ExecuteSondUserRangeDialog copies the caller's values into the form's
 * fields, the first show event moves them into the controls, and CheckOK moves them back into the
 * fields, from where they return to the caller. FInSetup starts true and marks the time in which
 * the program, not the user, fills the controls.
 */
#include "pages/TFRMDLG_SondUserRange.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <algorithm>

namespace quarvo {

namespace {
constexpr int EditHeight = 21;
}

TFRMDLG_SondUserRange::TFRMDLG_SondUserRange(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 220, 122), CBUserRange(new TQuarvoCheckBox(PanelBack)),
      LBVon(new TQuarvoLabel(PanelBack)), REVon(new TQuarvoSpinEdit(PanelBack)), LBBis(new TQuarvoLabel(PanelBack)),
      REBis(new TQuarvoSpinEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRMDLG_SondUserRange"));
    CBUserRange->setObjectName(QStringLiteral("CBUserRange"));
    LBVon->setObjectName(QStringLiteral("LBVon"));
    REVon->setObjectName(QStringLiteral("REVon"));
    LBBis->setObjectName(QStringLiteral("LBBis"));
    REBis->setObjectName(QStringLiteral("REBis"));
    CBUserRange->setText(GetText(1280));
    LBVon->SetCaption(GetTextColon(1149));
    LBBis->SetCaption(GetTextColon(1150));
    // the edits no lower than their spin buttons need
    const int height = std::max(EditHeight, REVon->GetMinHeight());
    CBUserRange->setGeometry(8, 6, width() - 16, 19);
    REVon->setGeometry(48, 28, width() - 56, height);
    // With a height of 21 the second edit starts at 28 + 21 + 4 = 53 and ends at 74, where the
    // bevel goes; a larger height moves both down.
    REBis->setGeometry(48, 28 + height + 4, width() - 56, height);
    LBVon->move(8, REVon->y() + 3);
    LBBis->move(8, REBis->y() + 3);
    for (TQuarvoSpinEdit* edit : {REVon, REBis}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetFloatDecimals(8);
        edit->SetMinValue(-500000000.0);
        edit->SetMaxValue(500000000.0);
        edit->setMaxLength(20);
        edit->SetEditGeneral(true);
        // typing a value makes the interval user-defined
        dictionaryframes::OnText(this, edit, FInSetup, [this] { CBUserRange->setChecked(true); });
    }
    LB1->hide();
    PlaceBevel(REBis->y() + height);
    dictionaryframes::OnClick(this, CBUserRange, FInSetup, [this] {
        UserRange = CBUserRange->isChecked();
        if (!UserRange) ShowAutoRange();
    });
}

void TFRMDLG_SondUserRange::ShowAutoRange() {
    // Writing the edits under FInSetup keeps their OnText handler from ticking CBUserRange, which
    // the user has just cleared.
    dictionaryframes::InSetup(FInSetup, [&] {
        REVon->SetValue(AutoVon);
        REBis->SetValue(AutoBis);
    });
}

void TFRMDLG_SondUserRange::showEvent(QShowEvent* Event) {
    TQuarvoValueDlgForm::showEvent(Event);
    if (!FInSetup) return;
    GuardedCall([&] {
        REVon->SetValue(Von);
        REBis->SetValue(Bis);
        CBUserRange->setChecked(UserRange);
        if (!UserRange) {
            REVon->SetValue(AutoVon);
            REBis->SetValue(AutoBis);
        }
        (DefField == 1 ? REBis : REVon)->setFocus();
    });
    // From here on later show events return early, so typed values are not overwritten.
    FInSetup = false;
}

bool TFRMDLG_SondUserRange::CheckOK() {
    const double von = REVon->CheckedValue();
    const double bis = REBis->CheckedValue();
    const bool user = CBUserRange->isChecked();
    // The values are compared only with the flag on: 5 to 5 is then refused, while an automatic 0
    // to 0 passes. The fields are written after this test, so a refused OK leaves them as they
    // were.
    if (user && von >= bis) {
        MsgDlgRes(1222, 1635, TMsgDlgType::mtWarning);
        return false;
    }
    Von = von;
    Bis = bis;
    UserRange = user;
    return true;
}

bool ExecuteSondUserRangeDialog(double AAutoVon, double AAutoBis, bool& AUserRange, double& AVon, double& ABis,
                                quint8 ADefField, const QPoint& APoint) {
    TFRMDLG_SondUserRange form;
    // The fields have to be set before ExecModal, since the form reads them when it is first
    // shown.
    form.AutoVon = AAutoVon;
    form.AutoBis = AAutoBis;
    form.Von = AVon;
    form.Bis = ABis;
    form.UserRange = AUserRange;
    form.DefField = ADefField;
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    if (ExecModal(form) != mrOk) return false;
    AVon = form.Von;
    ABis = form.Bis;
    AUserRange = form.UserRange;
    return true;
}

} // namespace quarvo
