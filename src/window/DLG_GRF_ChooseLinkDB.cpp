/*
 * Lets the user pick one of the application's databases by name and hands the name back. Each time
 * the form is shown, the list is filled anew and the entry called SelectedName is preselected if
 * it exists. SelectedName carries the name in both directions: ChooseGraphicLinkDatabase sets it
 * before the modal loop and reads it after OK. RegisterGraphicLinkDatabaseDialog makes this
 * available to the user-interface handler through a hook.
 */
#include "window/DLG_GRF_ChooseLinkDB.h"

#include "base/QuarvoTexts.h"
#include "database/object/ApplicationDatabaseList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/TQuarvoUIHandler.h"

#include <QLabel>
#include <QPushButton>

namespace quarvo {

TDlg_Grf_ChooseLinkDB::TDlg_Grf_ChooseLinkDB(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Dlg_Grf_ChooseLinkDB"));
    setWindowTitle(GetText(2325));
    setFixedSize(424, 287);
    LBHint = new QLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setWordWrap(true);
    LBHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBHint->setGeometry(12, 10, 399, 66);
    LBDB = new QLabel(GetText(2054), this);
    LBDB->setObjectName(QStringLiteral("LBDB"));
    LBDB->setGeometry(12, 82, 399, 16);
    DBListView = NewDatabaseListView(this);
    DBListView->setColumnWidth(0, 370);
    DBListView->setGeometry(12, 100, 400, 142);
    ButtonOK = new QPushButton(GetText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    // Disabled until DBListViewClick finds a selected entry.
    ButtonOK->setEnabled(false);
    ButtonOK->setGeometry(248, 252, 80, 24);
    ButtonCancel = new QPushButton(GetText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(332, 252, 80, 24);
    connect(DBListView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] { DBListViewClick(); });
    connect(DBListView, &TQuarvoNodeView::NodeClicked, this, [this] { DBListViewClick(); });
    // A double click confirms only while OK is enabled, so it follows the same rule as the button.
    connect(DBListView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] {
        if (ButtonOK->isEnabled()) ButtonOKClick();
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlg_Grf_ChooseLinkDB::showEvent(QShowEvent* Event) {
    TQuarvoMethodForm::showEvent(Event);
    GuardedCall([&] { FormShow(); });
}

void TDlg_Grf_ChooseLinkDB::FormShow() {
    // Runs on every show, so the old entries must go first or they would be listed twice.
    DBListView->Clear();
    ListViewUI_AddApplicationDatabases(DBListView->ListViewHandler());
    // Drops any selection and current entry left from filling, so that just a preset name found in
    // the list can enable OK.
    DBListView->UnSelectAll();
    DBListView->SetCurrentNode(nullptr);
    // A preset name that is not listed selects nothing, and the user has to choose before OK is
    // possible.
    if (!SelectedName.isEmpty() && DBListView->FindItemByCaption(SelectedName, false)) {
        DBListView->SelectItemByCaption(SelectedName);
        DBListView->setFocus();
    }
    // Called directly so that OK matches the list even if no selection signal was sent.
    DBListViewClick();
}

void TDlg_Grf_ChooseLinkDB::DBListViewClick() {
    ButtonOK->setEnabled(DBListView->GetFirstSelected() != nullptr);
}

void TDlg_Grf_ChooseLinkDB::ButtonOKClick() {
    const TQuarvoTreeNode* Item = DBListView->GetFirstSelected();
    if (!Item) return;
    // Column 0 holds the database name. It is stored before the dialog closes, because the caller
    // reads it right after the modal loop.
    SelectedName = Item->Texts(0);
    done(mrOk);
}

// ANewDatabaseName is both the preselection and the result; on anything but OK it keeps its old
// value.
bool ChooseGraphicLinkDatabase(const QString& APrompt, QString& ANewDatabaseName) {
    TDlg_Grf_ChooseLinkDB Dialog;
    Dialog.LBHint->setText(APrompt);
    Dialog.SelectedName = ANewDatabaseName;
    Dialog.MoveToParentCenter();
    if (ExecModal(Dialog) != mrOk) return false;
    ANewDatabaseName = Dialog.SelectedName;
    return true;
}

void RegisterGraphicLinkDatabaseDialog() {
    // The function captures nothing, so it depends on no object's lifetime. The preselection comes
    // from NewDatabaseName, not from ADatabaseName.
    QuarvoUIHandlerHooks().GraphicLinkDatabaseDialog = [](const QString& APrompt, const QString& ADatabaseName,
                                                          QString& NewDatabaseName) {
        Q_UNUSED(ADatabaseName);
        return ChooseGraphicLinkDatabase(APrompt, NewDatabaseName);
    };
}

} // namespace quarvo
