/*
 * Asks for a view name and turns the answer into a view object of the given user view.
 * ExecuteCxUserViewSaveDialog drives it: it places the dialog, fills the list through SetUserView
 * and runs it modally. The OK handler checks the name, stores the view in FResultView and only
 * then closes with result 1. The grid's layout is not written here; the caller receives the view
 * to fill.
 */
#include "ui/grid/TDlg_Allg_CxUserViewSave.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quarvo {

TDlg_Allg_CxUserViewSave::TDlg_Allg_CxUserViewSave(QWidget* AOwner) : QDialog(AOwner) {
    setObjectName(QStringLiteral("Dlg_Allg_CxUserViewSave"));
    setFixedSize(281, 95);
    L1 = new QLabel(this);
    L1->setObjectName(QStringLiteral("L1"));
    L1->move(9, 7);
    DropD = new TQuarvoCBDropDown(this);
    DropD->setObjectName(QStringLiteral("DropD"));
    DropD->setGeometry(9, 28, 256, 21);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(109, 60, 75, 25);
    // The default button is the one Enter presses.
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(190, 60, 75, 25);
    setWindowTitle(GetText(5147));
    L1->setText(GetTextColon(5147));
    // The label was created without text and no layout sizes it, so it must be fitted after its
    // text is set.
    L1->adjustSize();
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    // Result 2 is Cancel, while Escape gives QDialog's own 0; the caller takes only 1 as OK, so
    // both count as cancelled.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(2); });
}

// With a null user view the list stays empty and OK does nothing, so the dialog can only be
// cancelled.
void TDlg_Allg_CxUserViewSave::SetUserView(TQClass_QuarvoCxUserView* AUserView) {
    FUserView = AUserView;
    DropD->clear();
    if (!FUserView) return;
    TStringList names;
    FUserView->Views()->GetViewNames(names, false);
    for (int i = 0; i < names.Count(); ++i) DropD->addItem(names.Strings(i));
    // Undoes the selection a combo box makes when its first item is added; otherwise that view
    // would be proposed for replacement.
    DropD->setCurrentIndex(-1);
    // The search ignores case and gives -1 for a name no longer listed, which leaves nothing
    // selected.
    if (!FUserView->LastView().isEmpty())
        DropD->setCurrentIndex(DropD->findText(FUserView->LastView(), Qt::MatchFixedString));
}

void TDlg_Allg_CxUserViewSave::ButtonOKClick() {
    if (!FUserView) return;
    const QString name = DropD->currentText();
    if (name.isEmpty()) {
        MsgDlg(GetText(1643), GetText(5147), TMsgDlgType::mtError);
        DropD->setFocus();
        return;
    }
    // Built like GUIViewName of the default view and compared without case: if text 8808 were "T",
    // both "<T>" and "<t>" would be refused. A view so named would look like the default view in
    // lists.
    const QString reserved = QLatin1Char('<') + GetText(8808) + QLatin1Char('>');
    if (AnsiSameText(name, reserved)) {
        MsgDlg(Format(GetText(5148), {reserved}), GetText(5147), TMsgDlgType::mtError);
        DropD->setFocus();
        return;
    }
    TStringList names;
    FUserView->Views()->GetViewNames(names, false);
    const int listed = names.IndexOf(name);
    if (listed < 0) {
        // The view enters the user view here, before the caller sees it.
        FResultView = FUserView->ViewNeeded(name);
        done(1);
        return;
    }
    // Any answer but Yes leaves the dialog open and FResultView unchanged, so another name can be
    // entered.
    if (MsgDlgButtons(Format(GetText(5149), {name}), GetText(5147), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // GetViewNames stored each view beside its name, so the index found in this list leads
    // straight to the view.
    FResultView = dynamic_cast<TQClass_QuarvoCxView*>(names.Objects(listed));
    done(1);
}

// AView is written only when true is returned; otherwise the caller's pointer keeps its value.
bool ExecuteCxUserViewSaveDialog(TQClass_QuarvoCxUserView* AUserView, TQClass_QuarvoCxView*& AView, const QPoint& P) {
    TDlg_Allg_CxUserViewSave dialog;
    QPoint topLeft;
    // The constructor has already fixed the size at 281 by 95, so the position can be worked out
    // before the dialog is shown.
    FitPointToMonitor(P, 1, dialog.width(), dialog.height(), topLeft);
    dialog.move(topLeft);
    dialog.SetUserView(AUserView);
    if (ExecModal(dialog) != 1 || !dialog.ResultView()) return false;
    AView = dialog.ResultView();
    return true;
}

} // namespace quarvo
