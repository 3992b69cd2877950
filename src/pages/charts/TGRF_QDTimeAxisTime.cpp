/*
 * Shows one date edit in a modal pop-up, in two modes that share the same form. The execute
 * functions set the mode, caption and limits before ExecModal runs, CheckOK decides whether OK may
 * close the form, and the result is read from the edit afterwards. AValue changes only after mrOk.
 * SetupPointInTimeEdit stands apart: it prepares a field that shows such a value outside the
 * pop-up.
 */
#include "pages/charts/TGRF_QDTimeAxisTime.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QPalette>

#include <cmath>

namespace quarvo {

namespace {
constexpr int EditTop = 24;
constexpr int EditHeight = 21;
} // namespace

TGRF_QDTimeAxisTime::TGRF_QDTimeAxisTime(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 149, 108), DateEdit(new TQuarvoDateEdit(PanelBack)) {
    setObjectName(QStringLiteral("GRF_QDTimeAxisTime"));
    LB1->setObjectName(QStringLiteral("LBTime"));
    LB1->SetCaption(GetTextColon(3395));
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setGeometry(8, EditTop, width() - 16, EditHeight);
    PlaceBevel(EditTop + EditHeight);
    connect(DateEdit, &TQuarvoCxDateEdit::DateChosen, this, [this] { GuardedCall([this] { BtOKClick(); }); });
}

void TGRF_QDTimeAxisTime::showEvent(QShowEvent* Event) {
    TQuarvoValueDlgForm::showEvent(Event);
    // the keys go to the date, not to the first button of the panel; selected from its end back to its start, so
    // that its beginning stays in view
    DateEdit->setFocus(Qt::OtherFocusReason);
    DateEdit->setSelection(int(DateEdit->text().size()), -int(DateEdit->text().size()));
}

bool TGRF_QDTimeAxisTime::CheckOK() {
    // Text that the edit cannot accept keeps the form open, before its value is read.
    if (!DateEdit->IsValid()) return false;
    const TDateTime value = DateEdit->QuarvoDate();
    if (DateEdit->Kind() == TQuarvoCxDateEdit::TcxCalendarKind::ckDate && value != 0) {
        // Whole days are compared, so the limit days themselves are allowed: with MinDate 45000.5
        // a value of 45000 passes and 44999 does not. A value of 0 skips both limits.
        if (MinDate != 0 && std::floor(value) < std::floor(MinDate)) return false;
        if (MaxDate != 0 && std::floor(value) > std::floor(MaxDate)) return false;
    }
    return true;
}

void SetupPointInTimeEdit(TQuarvoButtonEdit& AEdit) {
    AEdit.setReadOnly(true);
    AEdit.SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    QPalette palette = AEdit.palette();
    palette.setColor(QPalette::Base, TColorToQColor(clBtnFace));
    AEdit.setPalette(palette);
}

bool ExecuteTimeAxisTimeDialog(TDateTime& AValue, const QPoint& APoint) {
    TGRF_QDTimeAxisTime form;
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    // The edit is switched to date and time before it gets the value. MinDate and MaxDate stay 0
    // here, so no limit applies.
    form.DateEdit->AsDateTime();
    form.DateEdit->SetQuarvoDate(AValue);
    form.DateEdit->selectAll();
    if (ExecModal(form) != mrOk) return false;
    AValue = form.DateEdit->QuarvoDate();
    return true;
}

bool ExecuteTimeAxisDateDialog(int ACaption, TDateTime AMinDate, TDateTime AMaxDate, TDateTime& AValue,
                               const QPoint& APoint) {
    TGRF_QDTimeAxisTime form;
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    form.LB1->SetCaption(GetTextColon(ACaption));
    form.MinDate = AMinDate;
    form.MaxDate = AMaxDate;
    form.DateEdit->SetQuarvoDate(AValue);
    form.DateEdit->selectAll();
    if (ExecModal(form) != mrOk) return false;
    const TDateTime chosen = form.DateEdit->QuarvoDate();
    // The given value may carry a time of day, so only its day counts: from 45000.75, choosing
    // 45000 again returns false and AValue keeps its .75.
    if (chosen == std::floor(AValue)) return false;
    AValue = chosen;
    return true;
}

} // namespace quarvo
