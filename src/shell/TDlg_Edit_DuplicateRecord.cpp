// The duplicate-record dialog of TDlg_Edit_DuplicateRecord.h.
#include "shell/TDlg_Edit_DuplicateRecord.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace quarvo {

TDlg_Edit_DuplicateRecord::TDlg_Edit_DuplicateRecord(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), GB(new QGroupBox(this)), RBLast(new QRadioButton(GB)), RBNext(new QRadioButton(GB)),
      CBDetails(new QCheckBox(GB)), ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("Dlg_Edit_DuplicateRecord"));
    setFixedSize(296, 138);
    // The group box at the top with margins of 8; the button panel of 35 below it.
    GB->setGeometry(8, 8, 280, 89);
    RBLast->setGeometry(12, 14, 260, 20);
    RBNext->setGeometry(12, 38, 260, 20);
    CBDetails->setGeometry(12, 62, 260, 20);
    // Both radio buttons have the group box as parent, so Qt keeps them exclusive; the copy goes
    // to the end unless the user changes it.
    RBLast->setChecked(true);
    CBDetails->setChecked(true);
    ButtonOK->setDefault(true);
    setWindowTitle(GetText(2668));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    RBLast->setText(GetText(2677));
    RBNext->setText(GetText(2676));
    CBDetails->setText(GetText(2752));
    PlaceButtons();
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlg_Edit_DuplicateRecord::PlaceButtons() {
    // QRect::bottom() is y + height - 1, hence the + 1. With the full group box: 96 + 1 + 5 = 102,
    // which centres a button of 24 in the panel of 35. Cancel then starts at x = 213 and OK at
    // 132.
    const int top = GB->geometry().bottom() + 1 + (35 - 24) / 2;
    ButtonCancel->setGeometry(width() - 8 - 75, top, 75, 24);
    ButtonOK->setGeometry(width() - 8 - 75 - 6 - 75, top, 75, 24);
}

void TDlg_Edit_DuplicateRecord::HideDetails() {
    // The box is 20 high, so 25 goes: the group box shrinks from 89 to 64, the dialog from 138 to
    // 113. The sizes are taken from the present ones, so a second call would shrink both again.
    const int shorter = CBDetails->height() + 5;
    CBDetails->setVisible(false);
    GB->resize(GB->width(), GB->height() - shorter);
    setFixedSize(width(), height() - shorter);
    // The buttons hang on the lower edge of the group box and must be placed after it has shrunk;
    // their top moves from 102 to 77.
    PlaceButtons();
}

bool ExecuteDuplicateRecordDialog(bool ShowDetails, bool& AsLast, bool& WithDetails) {
    TDlg_Edit_DuplicateRecord dialog;
    dialog.MoveToParentCenter();
    if (!ShowDetails) dialog.HideDetails();
    if (ExecModal(dialog) != mrOk) return false;
    AsLast = dialog.RBLast->isChecked();
    // A hidden CBDetails keeps its initial check, so WithDetails comes back true after OK when
    // ShowDetails is false.
    WithDetails = dialog.CBDetails->isChecked();
    return true;
}

} // namespace quarvo
