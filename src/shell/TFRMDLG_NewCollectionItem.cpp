#include "shell/TFRMDLG_NewCollectionItem.h"

#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TFRM_DLG_Frame.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace quarvo {

TFRMDLG_NewCollectionItem::TFRMDLG_NewCollectionItem(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(250, 300);
    LBCaption = new TQuarvoLabel(this);
    LBCaption->setObjectName(QStringLiteral("LBCaption"));
    LBCaption->setGeometry(8, 6, 234, 16);
    LVClasses = new TQuarvoListView(this);
    LVClasses->setObjectName(QStringLiteral("LVClasses"));
    LVClasses->setGeometry(8, 26, 234, 230);
    LVClasses->SetColumnCount(1);
    LVClasses->setColumnWidth(0, 220);
    LVClasses->setHeaderHidden(true);
    LVClasses->setRootIsDecorated(false);
    LVClasses->setSelectionMode(QAbstractItemView::SingleSelection);
    LVClasses->SetImages(PropertyImages);
    QuarvoOkCancelPanel1 = new TQuarvoOkCancelPanel(this);
    QuarvoOkCancelPanel1->setObjectName(QStringLiteral("QuarvoOkCancelPanel1"));
    // The list over the rest, under the caption and 8 pixels from the sides; 6 above the buttons.
    DockControl(LVClasses, TAlign::alClient, QMargins(8, 26, 8, 6));
    connect(QuarvoOkCancelPanel1, &TQuarvoOkCancelPanel::OkClicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
    connect(QuarvoOkCancelPanel1, &TQuarvoOkCancelPanel::CancelClicked, this,
            [this] { GuardedCall([this] { BtCancelClick(); }); });
    connect(LVClasses, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
}

TFRMDLG_NewCollectionItem::~TFRMDLG_NewCollectionItem() {
    for (int i = 0; i < LVClasses->ItemCount(); ++i) {
        TQuarvoTreeNode* Item = LVClasses->Item(i);
        delete ItemData(Item);
        SetItemData(Item, nullptr);
    }
}

void TFRMDLG_NewCollectionItem::FillClasses(TQ_Quarvo* Collection) {
    auto Root = CreateRoot<TQ_Quarvo>();
    LBCaption->SetCaption(Collection->ListViewUI_SelectNewClass(Root.get()));
    std::vector<TQ_Object*> Instances = Root->Items();
    // The list takes the instances over; the root lets them go without freeing them.
    Root->DeleteAll();
    for (TQ_Object* Object : Instances) {
        auto* Instance = dynamic_cast<TQ_Quarvo*>(Object);
        if (!Instance) {
            delete Object;
            continue;
        }
        Instance->ParentQuarvo = nullptr;
        TQuarvoTreeNode* Item = LVClasses->AddObject(Instance->GetUserClassName(), Instance);
        SetItemImageIndex(Item, Instance->GetImageIndex());
    }
    QuarvoOkCancelPanel1->SetOkButtonEnabled(LVClasses->ItemCount() > 0);
    if (LVClasses->ItemCount() > 0) LVClasses->SetCurrentNode(LVClasses->Item(0));
}

TQ_Quarvo* TFRMDLG_NewCollectionItem::SelectedInstance() const {
    TQuarvoTreeNode* Item = LVClasses->GetFirstSelected();
    return Item ? dynamic_cast<TQ_Quarvo*>(ItemData(Item)) : nullptr;
}

std::unique_ptr<TQ_Quarvo> TFRMDLG_NewCollectionItem::TakeSelectedInstance() {
    TQuarvoTreeNode* Item = LVClasses->GetFirstSelected();
    if (!Item) return nullptr;
    std::unique_ptr<TQ_Quarvo> Instance(dynamic_cast<TQ_Quarvo*>(ItemData(Item)));
    SetItemData(Item, nullptr);
    return Instance;
}

void TFRMDLG_NewCollectionItem::BtOKClick() {
    if (!QuarvoOkCancelPanel1->OkButtonEnabled() || !SelectedInstance()) return;
    done(mrOk);
}

void TFRMDLG_NewCollectionItem::BtCancelClick() {
    done(mrCancel);
}

bool TFRMDLG_NewCollectionItem::FormKeyDown(QKeyEvent* Event) {
    return TQuarvoDlgForm::FormKeyDown(Event) ||
           DlgOkCancelKeyDown(Event, [this] { BtOKClick(); }, [this] { BtCancelClick(); });
}

bool ExecuteNewCollectionItemDialogForm(TQ_Quarvo* Collection, const QPoint& Point, TQ_QuarvoClass& ItemClass) {
    if (!Collection) return false;
    TFRMDLG_NewCollectionItem Form;
    Form.MoveToPosition(Point, TEW_PosType::ewpt_TopLeft);
    Form.FillClasses(Collection);
    if (ExecModal(Form) != mrOk) return false;
    const TQ_Quarvo* Instance = Form.SelectedInstance();
    if (!Instance) return false;
    ItemClass = Instance->ClassType();
    return true;
}

std::unique_ptr<TQ_Quarvo> ExecuteNewCollectionItemInstanceDialogForm(TQ_Quarvo* Collection, const QPoint& Point) {
    if (!Collection) return nullptr;
    TFRMDLG_NewCollectionItem Form;
    Form.MoveToPosition(Point, TEW_PosType::ewpt_TopLeft);
    Form.FillClasses(Collection);
    if (ExecModal(Form) != mrOk) return nullptr;
    return Form.TakeSelectedInstance();
}

} // namespace quarvo
