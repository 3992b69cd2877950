/*
 * Asks for a period with a start and an end date in a small pop-up. ExecuteDateRangeDialog loads
 * both dates into the edits, places the form at the given point, shifts it onto the screen and
 * runs it modally. CheckOK holds the conditions for a valid period, and the caller's dates are
 * overwritten only after OK.
 */
#include "pages/reports/TFRMDLG_DateRange.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace quarvo {

namespace {
constexpr int EditTop = 8;
constexpr int EditHeight = 21;
constexpr int EditLeft = 48;
} // namespace

TFRMDLG_DateRange::TFRMDLG_DateRange(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 180, 100), LBVon(new TQuarvoLabel(PanelBack)), EDVon(new TQuarvoDateEdit(PanelBack)),
      LBBis(new TQuarvoLabel(PanelBack)), EDBis(new TQuarvoDateEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRMDLG_DateRange"));
    LBVon->setObjectName(QStringLiteral("LBVon"));
    EDVon->setObjectName(QStringLiteral("EDVon"));
    LBBis->setObjectName(QStringLiteral("LBBis"));
    EDBis->setObjectName(QStringLiteral("EDBis"));
    LBVon->SetCaption(GetTextColon(1149));
    LBBis->SetCaption(GetTextColon(1150));
    LB1->hide();
    EDVon->setGeometry(EditLeft, EditTop, width() - EditLeft - 8, EditHeight);
    // The edits are placed by hand: the first starts at 8, the second at 8 + 21 + 4 = 33, and the
    // bevel is then placed at 33 + 21 = 54.
    EDBis->setGeometry(EditLeft, EditTop + EditHeight + 4, width() - EditLeft - 8, EditHeight);
    LBVon->move(8, EDVon->y() + 3);
    LBBis->move(8, EDBis->y() + 3);
    PlaceBevel(EDBis->y() + EditHeight);
}

void TFRMDLG_DateRange::showEvent(QShowEvent* Event) {
    // The base class goes first, so the focus set afterwards is the one that stays. A DefField
    // other than 1 selects the start date.
    TQuarvoValueDlgForm::showEvent(Event);
    (DefField == 1 ? EDBis : EDVon)->setFocus();
}

bool TFRMDLG_DateRange::CheckOK() {
    // each edit's own check first; an empty edit names no date either
    for (TQuarvoDateEdit* edit : {EDVon, EDBis})
        if (!edit->IsValid() || edit->text().trimmed().isEmpty()) {
            edit->setFocus();
            return false;
        }
    // Equal values are refused too, so an accepted period is never empty.
    if (EDBis->QuarvoDate() <= EDVon->QuarvoDate()) {
        MsgDlgRes(3375, 1635, TMsgDlgType::mtWarning);
        return false;
    }
    return true;
}

bool ExecuteDateRangeDialog(TDateTime& AStart, TDateTime& AEnd, quint8 ADefField, const QPoint& APoint) {
    TFRMDLG_DateRange form;
    form.DefField = ADefField;
    form.EDVon->SetQuarvoDate(AStart);
    form.EDBis->SetQuarvoDate(AEnd);
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    // kept on the work area of the monitor it opens on
    if (const QScreen* screen = QGuiApplication::screenAt(APoint)) {
        const QRect area = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1: with an area from 0 to 1919 and
        // a form 180 wide, the largest x is 1740. The inner std::max keeps the upper bound from
        // falling below the lower one, which std::clamp requires; an oversized form ends up at the
        // left or top edge.
        form.move(std::clamp(form.x(), area.left(), std::max(area.left(), area.right() + 1 - form.width())),
                  std::clamp(form.y(), area.top(), std::max(area.top(), area.bottom() + 1 - form.height())));
    }
    if (ExecModal(form) != mrOk) return false;
    AStart = form.EDVon->QuarvoDate();
    AEnd = form.EDBis->QuarvoDate();
    return true;
}

} // namespace quarvo
