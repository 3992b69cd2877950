#include "admin/dialogs/TDlg_SelectCollectionItem.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

TDlg_SelectCollectionItem::TDlg_SelectCollectionItem(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), ItemView(new TQuarvoListView(this)), ButtonOk(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("Dlg_SelectCollectionItem"));
    ItemView->setObjectName(QStringLiteral("ItemView"));
    ItemView->setHeaderHidden(true);
    ItemView->setRootIsDecorated(false);
    ItemView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ItemView->SetImages(PropertyImages);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setText(GetText(1651));
    ButtonOk->setDefault(true);
    ButtonOk->setEnabled(false);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setText(GetText(1652));
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOk);
    Buttons->addWidget(ButtonCancel);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(ItemView, 1);
    Layout->addLayout(Buttons);
    resize(300, 360);
    connect(ItemView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([&] { ItemViewClick(); }); });
    connect(ItemView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ItemViewDblClick(); }); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOkClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlg_SelectCollectionItem::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    if (!FFilled) FillItems();
}

void TDlg_SelectCollectionItem::FillItems() {
    FFilled = true;
    ItemView->Clear();
    if (!FCollection) return;
    for (int i = 0; i < FCollection->Count(); ++i) {
        TQ_Quarvo* Item = FCollection->CollectionItemClass(i);
        if (!Item) continue;
        const QString Caption = FDisplayNameType == TDisplayNameType::dnt_PropID
                                    ? Item->GetPVString(FDisplayNamePropIdent)
                                    : Item->GetUserClassName();
        TQuarvoTreeNode* Node = ItemView->AddObject(Caption, Item);
        Node->SetImageIndex(Item->GetImageIndex());
    }
}

void TDlg_SelectCollectionItem::ItemViewClick() {
    ButtonOk->setEnabled(ItemView->Selected() != nullptr);
}

void TDlg_SelectCollectionItem::ItemViewDblClick() {
    if (ButtonOk->isEnabled()) ButtonOkClick();
}

void TDlg_SelectCollectionItem::ButtonOkClick() {
    TQuarvoTreeNode* Node = ItemView->Selected();
    FSelectedItem = Node ? dynamic_cast<TQ_Quarvo*>(Node->Data()) : nullptr;
    done(mrOk);
}

bool ExecuteSelectCollectionItemDialog(quint16 ACaption, TQ_Quarvo* ACollection, TQ_Quarvo*& ASelected) {
    TDlg_SelectCollectionItem Dialog(ApplicationMainForm);
    Dialog.setWindowTitle(GetText(ACaption));
    Dialog.FCollection = ACollection;
    Dialog.MoveToParentCenter();
    if (ExecModal(Dialog) != mrOk) return false;
    ASelected = Dialog.FSelectedItem;
    return true;
}

} // namespace quarvo
