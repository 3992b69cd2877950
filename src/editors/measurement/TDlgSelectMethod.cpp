/*
 * Offers the known methods in a two-column list and hands the picked one back as a pointer. An
 * edit of the search text rebuilds the list, while OK and a double click take the same path
 * through TrySelect and close the dialog with mrOk once a method is found. The method objects
 * belong to others; the dialog passes on their address.
 */
#include "editors/measurement/TDlgSelectMethod.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The item of a method that carries its designation.
constexpr int MethodDINItem = 3;

} // namespace

TDlgSelectMethod::TDlgSelectMethod(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), pan_Main(new TQuarvoPanel(this)), lbl_Search(new TQuarvoLabel(pan_Main)),
      tbx_Search(new TQuarvoEdit(pan_Main)), lbNames(new TQuarvoListView(pan_Main)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelectMethod"));
    resize(480, 420);
    pan_Main->setObjectName(QStringLiteral("pan_Main"));
    lbl_Search->setObjectName(QStringLiteral("lbl_Search"));
    tbx_Search->setObjectName(QStringLiteral("tbx_Search"));
    lbNames->setObjectName(QStringLiteral("lbNames"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonOK->setText(GetText(1651));
    lbl_Search->SetCaption(GetTextColon(1693));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(pan_Main, 1);
    auto* MainLayout = new QVBoxLayout(pan_Main);
    auto* SearchRow = new QHBoxLayout;
    SearchRow->addWidget(lbl_Search);
    SearchRow->addWidget(tbx_Search, 1);
    MainLayout->addLayout(SearchRow);
    MainLayout->addWidget(lbNames, 1);
    auto* Buttons = NewRightAlignedRow({ButtonOK, ButtonCancel});
    Layout->addLayout(Buttons);

    lbNames->SetColumnCount(2);
    lbNames->SetHeaderTexts({QStringLiteral("Name"), QStringLiteral("DIN")});
    lbNames->SetColumnAlignment(1, Qt::AlignCenter);
    lbNames->setRootIsDecorated(false);
    lbNames->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The first fill runs here with the search field as created, so the list does not wait for a
    // first keystroke.
    tbx_SearchChange();

    connect(tbx_Search, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_SearchChange(); }); });
    connect(lbNames, &TQuarvoListView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlgSelectMethod::tbx_SearchChange() {
    // The extensions object may be null; the list is then emptied rather than left with the rows
    // of an earlier fill.
    TQClass_MesValueMethods* Methods = QuarvoMesValueExtensions ? QuarvoMesValueExtensions->Methods() : nullptr;
    if (!Methods) {
        lbNames->Clear();
        return;
    }
    Methods->ListViewUI_BuildDesc(lbNames->ListViewHandler(), MethodDINItem, tbx_Search->text());
}

bool TDlgSelectMethod::TrySelect() {
    // When no method is found TheMethod keeps its value, so a failed try does not lose what was
    // set before.
    auto* Method = lbNames->SelectedObjectClass<TQClass_MesValueMethod>();
    if (!Method) return false;
    TheMethod = Method;
    return true;
}

void TDlgSelectMethod::ButtonOKClick() {
    // Without a selected method nothing happens: the dialog stays open and shows no message.
    if (TrySelect()) done(mrOk);
}

bool ExecuteSelectMethodDialog(const QString& ACaption, TQClass_MesValueMethod*& AMethod) {
    TDlgSelectMethod Dialog(ApplicationMainForm);
    Dialog.MoveToParentCenter();
    Dialog.setWindowTitle(ACaption);
    // The caller's present method merely seeds TheMethod. No row is selected for it here, so OK
    // still needs a selection by the user.
    Dialog.TheMethod = AMethod;
    // A result other than mrOk returns before the assignment below.
    if (ExecModal(Dialog) != mrOk) return false;
    AMethod = Dialog.TheMethod;
    return true;
}

} // namespace quarvo
