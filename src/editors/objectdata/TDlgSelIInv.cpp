// The measuring-point choice of TDlgSelIInv.h.
#include "editors/objectdata/TDlgSelIInv.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QVBoxLayout>

namespace quarvo {

// Runs a modal list of measuring points and hands back the id and name of the selected one.
// SelectMeasuringPointDialog creates the dialog on the stack, sets its captions, fills the list
// and waits for the result. The OK button and a double click both lead to ButtonOKClick, which
// stores the selection in SelInv and SelInvT before it ends the dialog. The caller's strings are
// assigned only after mrOk, so a cancelled choice leaves them as they were.
TDlgSelIInv::TDlgSelIInv(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LBText(new TQuarvoLabel(this)), DescView(new TQuarvoListView(this)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelIInv"));
    LBText->setObjectName(QStringLiteral("LBText"));
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->SetColumnCount(2);
    DescView->setColumnWidth(0, 260);
    DescView->setColumnWidth(1, 120);
    DescView->setRootIsDecorated(false);
    DescView->setHeaderHidden(true);
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    DescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBText);
    layout->addWidget(DescView, 1);
    layout->addLayout(NewRightAlignedRow({ButtonOK, ButtonCancel}));
    resize(526, 145);
    connect(DescView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
}

void TDlgSelIInv::SetFieldName(const QString& ALongName) {
    setWindowTitle(GetTextFmt(2221, {ALongName}));
    LBText->setText(GetTextFmt(2220, {ALongName}));
}

void TDlgSelIInv::SetItems(const TStringList& AItems) {
    DescView->Clear();
    DescView->AddDescItems(AItems);
    // The first row becomes current so that OK works without a click. An empty list has no such
    // row, and ButtonOKClick then leaves the dialog open.
    if (DescView->ItemCount() > 0) DescView->SetCurrentNode(DescView->Item(0));
}

void TDlgSelIInv::ButtonOKClick() {
    const TQuarvoTreeNode* row = DescView->Selected();
    if (!row) return;
    // A shorter id stays whole; one of 20 characters loses its last 4. The name below is not cut.
    SelInv = TQuarvoListView::SubItem(row, 0).left(16);
    SelInvT = row->Texts(0);
    done(mrOk);
}

bool SelectMeasuringPointDialog(const TStringList& AItems, const QString& ALongName, QString& AInv, QString& AInvT) {
    TDlgSelIInv dialog(nullptr);
    dialog.SetFieldName(ALongName);
    dialog.SetItems(AItems);
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return false;
    AInv = dialog.SelInv;
    AInvT = dialog.SelInvT;
    return true;
}

} // namespace quarvo
