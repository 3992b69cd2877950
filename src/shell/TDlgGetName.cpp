// The name-input dialog of TDlgGetName.h.
#include "shell/TDlgGetName.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

// The limit of 40 characters set here holds for a dialog that is created directly;
// ExecuteInputNameDialog replaces it with its AMaxLength.
TDlgGetName::TDlgGetName(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), ED_Name(new TQuarvoEdit(this)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgGetName"));
    setFixedSize(342, 83);
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    ED_Name->setObjectName(QStringLiteral("ED_Name"));
    ED_Name->setGeometry(16, 18, 309, 21);
    ED_Name->setMaxLength(40);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(234, 49, 91, 24);
    ButtonOK->setDefault(true);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(136, 49, 91, 24);
    setTabOrder(ED_Name, ButtonCancel);
    setTabOrder(ButtonCancel, ButtonOK);
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The edit is filled from DefName at show, so a caller has to set DefName and not just the edit's
// text. A DefName longer than the edit's limit is cut by the edit and then counts as changed on
// OK.
void TDlgGetName::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    ED_Name->setText(DefName);
    ED_Name->selectAll();
    ED_Name->setFocus();
}

void TDlgGetName::ButtonOKClick() {
    // Only trailing blanks go. A DefName of "Plan " therefore differs from the unchanged input,
    // which becomes "Plan".
    const QString name = TrimRight(ED_Name->text());
    if (name.isEmpty() && Required) {
        MsgDlgRes(1643, 1635, TMsgDlgType::mtError);
        return;
    }
    // An unchanged name skips the search, so an entry can keep its own name although the list of
    // taken names holds it.
    if (name != DefName || GetNewName) {
        if (DuplEntrys && DuplEntrys->IndexOf(name) >= 0) {
            MsgDlgRes(1644, 1635, TMsgDlgType::mtError);
            return;
        }
        DefName = name;
    }
    done(mrOk);
}

bool ExecuteInputNameDialog(quint16 ACaptionID, QString& AName, TStringList* ADuplEntrys, bool ARequired,
                            bool AGetNewName, int AMaxLength, bool& Changed) {
    TDlgGetName dialog;
    dialog.MoveToParentCenter();
    dialog.setWindowTitle(GetText(ACaptionID));
    dialog.DuplEntrys = ADuplEntrys;
    dialog.DefName = AName;
    dialog.GetNewName = AGetNewName;
    dialog.Required = ARequired;
    dialog.ED_Name->setMaxLength(AMaxLength);
    dialog.ED_Name->setText(AName);
    dialog.ED_Name->selectAll();
    if (ExecModal(dialog) != mrOk) return false;
    // AName still holds the in-name here, because the dialog worked on its own copy in DefName.
    // "plan" instead of "Plan" counts as a change.
    Changed = dialog.DefName != AName;
    if (Changed) AName = dialog.DefName;
    return true;
}

// Changed is dropped here: a caller that must know whether the name differs has to compare it
// itself.
bool ExecuteInputNameDialog(quint16 ACaptionID, QString& AName, bool ARequired, bool AGetNewName, int AMaxLength) {
    bool changed = false;
    return ExecuteInputNameDialog(ACaptionID, AName, nullptr, ARequired, AGetNewName, AMaxLength, changed);
}

} // namespace quarvo
