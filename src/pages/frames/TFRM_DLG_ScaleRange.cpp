/*
 * Runs two small modal dialogs, one for an interval and one for a page break. The Execute
 * functions copy the caller's values into the form's fields, the first showEvent moves them into
 * the controls, CheckOK takes them back into the fields once they are valid, and after mrOk they
 * return to the caller. The fields must therefore be set before the form is shown. FInSetup starts
 * true and keeps the interval's change handlers quiet until the controls are filled.
 */
#include "pages/frames/TFRM_DLG_ScaleRange.h"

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

// Two decimals, step 1, -10000 to 100000, at most 10 characters.
void SetupDepthSpin(TQuarvoSpinEdit* AEdit) {
    AEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    AEdit->SetFloatDecimals(2);
    AEdit->SetIncrement(1);
    AEdit->SetMinValue(-10000);
    AEdit->SetMaxValue(100000);
    AEdit->setMaxLength(10);
}

} // namespace

TFRM_DLG_ScaleRange::TFRM_DLG_ScaleRange(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 200, 122), LBVon(new TQuarvoLabel(PanelBack)), REVon(new TQuarvoSpinEdit(PanelBack)),
      LBBis(new TQuarvoLabel(PanelBack)), REBis(new TQuarvoSpinEdit(PanelBack)),
      CBAutoRange(new TQuarvoCheckBox(PanelBack)) {
    setObjectName(QStringLiteral("FRM_DLG_ScaleRange"));
    LBVon->setObjectName(QStringLiteral("LBVon"));
    REVon->setObjectName(QStringLiteral("REVon"));
    LBBis->setObjectName(QStringLiteral("LBBis"));
    REBis->setObjectName(QStringLiteral("REBis"));
    CBAutoRange->setObjectName(QStringLiteral("CBAutoRange"));
    LBVon->SetCaption(GetTextColon(1149));
    LBBis->SetCaption(GetTextColon(1150));
    CBAutoRange->setText(GetText(1146));
    // The rows are stacked from this height, at least 21 pixels. With 21 the first edit lies at 6,
    // the second at 31, the check box at 56 and the bevel at 75; a taller edit pushes the rest
    // down.
    const int height = std::max(EditHeight, REVon->GetMinHeight());
    REVon->setGeometry(48, 6, width() - 56, height);
    REBis->setGeometry(48, 6 + height + 4, width() - 56, height);
    CBAutoRange->setGeometry(8, REBis->y() + height + 4, width() - 16, 19);
    LBVon->move(8, REVon->y() + 3);
    LBBis->move(8, REBis->y() + 3);
    for (TQuarvoSpinEdit* edit : {REVon, REBis}) {
        SetupDepthSpin(edit);
        // a value changed by hand is no longer the automatic one
        dictionaryframes::OnText(this, edit, FInSetup, [this] {
            CBAutoRange->setChecked(false);
            AutoRange = false;
        });
    }
    LB1->hide();
    PlaceBevel(CBAutoRange->y() + CBAutoRange->height());
    dictionaryframes::OnClick(this, CBAutoRange, FInSetup, [this] {
        AutoRange = CBAutoRange->isChecked();
        // Switching "automatic" off leaves the shown numbers as the starting point for entry by
        // hand; the earlier interval does not come back.
        if (AutoRange) ShowAutoRange();
    });
}

void TFRM_DLG_ScaleRange::ShowAutoRange() {
    // Without the setup flag these values would count as changed by hand and clear "automatic" at
    // once.
    dictionaryframes::InSetup(FInSetup, [&] {
        REVon->SetValue(0);
        REBis->SetValue(AutoBis);
    });
}

void TFRM_DLG_ScaleRange::showEvent(QShowEvent* Event) {
    TQuarvoValueDlgForm::showEvent(Event);
    // Only the first showing loads the fields; a later one must not overwrite what was entered.
    if (!FInSetup) return;
    GuardedCall([&] {
        REVon->SetValue(Von);
        REBis->SetValue(Bis);
        CBAutoRange->setChecked(AutoRange);
        // "Automatic" overrides the stored interval in the display, whatever Von and Bis were
        // passed in.
        if (AutoRange) {
            REVon->SetValue(0);
            REBis->SetValue(AutoBis);
        }
        (DefField == 1 ? REBis : REVon)->setFocus();
    });
    FInSetup = false;
}

bool TFRM_DLG_ScaleRange::CheckOK() {
    const double von = REVon->Value();
    const double bis = REBis->Value();
    const bool automatic = CBAutoRange->isChecked();
    // An interval of 5 to 5 is refused. With "automatic" on the test is skipped, so a frame whose
    // AutoBis is 0 can still be confirmed with 0 to 0.
    if (von >= bis && !automatic) {
        MsgDlgRes(1037, 1635, TMsgDlgType::mtWarning);
        return false;
    }
    // The fields change only after the test, so a refused OK leaves them alone. With "automatic"
    // on the shown automatic limits are stored and replace the earlier interval.
    Von = von;
    Bis = bis;
    AutoRange = automatic;
    return true;
}

TFRMDLG_PageWrap::TFRMDLG_PageWrap(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 200, 98), CBWrap(new TQuarvoCheckBox(PanelBack)), LBBei(new TQuarvoLabel(PanelBack)),
      REBei(new TQuarvoSpinEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRMDLG_PageWrap"));
    CBWrap->setObjectName(QStringLiteral("CBWrap"));
    LBBei->setObjectName(QStringLiteral("LBBei"));
    REBei->setObjectName(QStringLiteral("REBei"));
    CBWrap->setText(GetText(1280));
    LBBei->SetCaption(GetTextColon(3053));
    const int height = std::max(EditHeight, REBei->GetMinHeight());
    CBWrap->setGeometry(8, 6, width() - 16, 19);
    REBei->setGeometry(48, 28, width() - 56, height);
    LBBei->move(8, REBei->y() + 3);
    SetupDepthSpin(REBei);
    LB1->hide();
    PlaceBevel(REBei->y() + height);
}

void TFRMDLG_PageWrap::showEvent(QShowEvent* Event) {
    TQuarvoValueDlgForm::showEvent(Event);
    // As in the interval dialog, the fields are read at the first showing only.
    if (!FInSetup) return;
    GuardedCall([&] {
        CBWrap->setChecked(Wrap);
        REBei->SetValue(Bei);
        REBei->setFocus();
    });
    FInSetup = false;
}

bool TFRMDLG_PageWrap::CheckOK() {
    const bool wrap = CBWrap->isChecked();
    const double bei = REBei->CheckedValue();
    // The depth matters only with the page break on; switched off, a depth of 0 passes and is
    // stored.
    if (wrap && bei <= 0) {
        MsgDlgRes(2603, 1635, TMsgDlgType::mtWarning);
        return false;
    }
    Wrap = wrap;
    Bei = bei;
    return true;
}

bool ExecuteScaleRangeDialog(double AAutoBis, bool& AAutoRange, double& AVon, double& ABis, quint8 ADefField,
                             const QPoint& APoint) {
    TFRM_DLG_ScaleRange form;
    form.AutoBis = AAutoBis;
    form.AutoRange = AAutoRange;
    form.Von = AVon;
    form.Bis = ABis;
    form.DefField = ADefField;
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    // The caller's variables are written only below this line, so cancel cannot leave them half
    // changed.
    if (ExecModal(form) != mrOk) return false;
    AVon = form.Von;
    ABis = form.Bis;
    AAutoRange = form.AutoRange;
    return true;
}

bool ExecutePageWrapDialog(bool& AWrap, double& ABei, const QPoint& APoint) {
    TFRMDLG_PageWrap form;
    form.Wrap = AWrap;
    form.Bei = ABei;
    form.move(APoint);
    if (ExecModal(form) != mrOk) return false;
    // Must be compared before the values are written back, since afterwards both sides are equal.
    // An OK without a change gives false like Cancel, whereas the interval dialog gives true on
    // each OK.
    const bool changed = form.Wrap != AWrap || form.Bei != ABei;
    AWrap = form.Wrap;
    ABei = form.Bei;
    return changed;
}

} // namespace quarvo
