/*
 * Lets the user edit the two ends of a depth range in a small modal form and hands them back only
 * on OK. ExecuteMeterRangeDialog fills the form's plain fields, the first show copies them into
 * the edits, and CheckOK copies the typed numbers back into Von and Bis once they pass. The
 * caller's variables are written last, after ExecModal has returned mrOk, so a refused or
 * cancelled entry does not reach them.
 */
#include "pages/charts/TGRF_MeterRange.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <algorithm>
#include <utility>

namespace quarvo {

namespace {
constexpr int EditHeight = 21;
}

TGRF_MeterRange::TGRF_MeterRange(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 170, 130), LBVon(new TQuarvoLabel(PanelBack)), REVon(new TQuarvoSpinEdit(PanelBack)),
      LBBis(new TQuarvoLabel(PanelBack)), REBis(new TQuarvoSpinEdit(PanelBack)),
      CBUserRange(new TQuarvoCheckBox(PanelBack)) {
    setObjectName(QStringLiteral("GRF_MeterRange"));
    LBVon->setObjectName(QStringLiteral("LBVon"));
    REVon->setObjectName(QStringLiteral("REVon"));
    LBBis->setObjectName(QStringLiteral("LBBis"));
    REBis->setObjectName(QStringLiteral("REBis"));
    CBUserRange->setObjectName(QStringLiteral("CBUserRange"));
    LBVon->SetCaption(GetTextColon(1149));
    LBBis->SetCaption(GetTextColon(1150));
    CBUserRange->setText(GetText(1219));
    // the edits no lower than their spin buttons need
    const int height = std::max(EditHeight, REVon->GetMinHeight());
    // The edits start at 48 and give up 56 of the width, which leaves 8 free at the right. With a
    // height of 21 the rows stand at 8, 33 and 58, and the bevel goes to 77.
    REVon->setGeometry(48, 8, width() - 56, height);
    REBis->setGeometry(48, 8 + height + 4, width() - 56, height);
    LBVon->move(8, REVon->y() + 3);
    LBBis->move(8, REBis->y() + 3);
    CBUserRange->setGeometry(8, REBis->y() + height + 4, width() - 16, 19);
    for (TQuarvoSpinEdit* edit : {REVon, REBis}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetFloatDecimals(3);
        edit->SetMinValue(-10000.0);
        edit->SetMaxValue(100000.0);
        edit->setMaxLength(10);
    }
    LB1->hide();
    PlaceBevel(CBUserRange->y() + 19);
}

void TGRF_MeterRange::showEvent(QShowEvent* Event) {
    TQuarvoValueDlgForm::showEvent(Event);
    // Only the first show loads the fields; a later one would overwrite what the user typed. The
    // constructor cannot do it, since the caller sets the fields after it.
    if (std::exchange(FShown, true)) return;
    GuardedCall([&] {
        REVon->SetValue(Von);
        REBis->SetValue(Bis);
        CBUserRange->setChecked(UserRange);
        (DefField ? REBis : REVon)->setFocus();
    });
}

bool TGRF_MeterRange::CheckOK() {
    const double von = REVon->CheckedValue();
    const double bis = REBis->CheckedValue();
    if (UserRange) {
        if (MDirection == TDepthScaleDirection::dsc_down) {
            // Equal ends fail too: going down, 0 to 100 passes, while 100 to 100 and 100 to 0 are
            // refused. Without UserRange the order is not checked.
            if (!(bis > von)) {
                MsgDlgRes(1222, 1635, TMsgDlgType::mtWarning);
                return false;
            }
        } else if (!(von > bis)) {
            MsgDlgRes(1223, 1635, TMsgDlgType::mtWarning);
            return false;
        }
    }
    Von = von;
    Bis = bis;
    return true;
}

bool ExecuteMeterRangeDialog(TDepthScaleDirection ADirection, double& AVon, double& ABis, bool& AUserRange,
                             bool ADefField, const QPoint& APoint) {
    TGRF_MeterRange form;
    form.MDirection = ADirection;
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
