// The kernel template of TDlgSelectOstrelTemplate.h.
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "queries/methods/QueryMethodRun.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

// Lets the user pick one foundation from a tree and hands it to OstrelTemplateSource as the
// template for new action objects. SelectOstrelTemplateDialog fills Database, ProjectID and
// Descriptor, then BuildTree reads the foundation copy through the source and hangs its items on
// the nodes as raw pointers. SelectedFoundation turns the selected node back into such an item,
// and both the OK state and ButtonOKClick rely on it. The tree is therefore only usable while
// FoundationClasses holds the copy.
TDlgSelectOstrelTemplate::TDlgSelectOstrelTemplate(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), TVTemplates(new TQuarvoTreeView(this)), BtOK(new TQuarvoButton(this)),
      BTCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelectOstrelTemplate"));
    setWindowTitle(GetTextColon(4078));
    TVTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVTemplates->setHeaderHidden(true);
    TVTemplates->SetImages(PropertyImages);
    BtOK->setText(GetText(1651));
    BTCancel->setText(GetText(1652));
    BtOK->setDefault(true);
    auto* buttons = NewRightAlignedRow({BtOK, BTCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TVTemplates, 1);
    layout->addLayout(buttons);
    resize(360, 400);
    connect(TVTemplates, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { RefreshControls(); }); });
    connect(TVTemplates, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(BtOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
}

// Defined here because deleting the FoundationClasses pointer needs the complete TQ_Quarvo type,
// which the header only forward-declares.
TDlgSelectOstrelTemplate::~TDlgSelectOstrelTemplate() = default;

void TDlgSelectOstrelTemplate::showEvent(QShowEvent* Event) {
    TQuarvoSubForm::showEvent(Event);
    GuardedCall([&] {
        // After SelectOstrelTemplateDialog the flag is already cleared, so the objects are not
        // read twice; a dialog shown without an earlier BuildTree gets its tree here.
        if (FirstActivate) BuildTree();
    });
}

void TDlgSelectOstrelTemplate::BuildTree() {
    FirstActivate = false;
    // the project's objects are read for the tree: under the progress window "New object"
    RunWithQueryProgress(2318, 0, {}, [&] {
        // The nodes go before the copy is released, because their data points into it.
        TVTemplates->Clear();
        FoundationClasses.reset();
        if (Descriptor.compare(OstrelActionObjectType, Qt::CaseInsensitive) == 0 && OstrelTemplateSource)
            FoundationClasses = OstrelTemplateSource->FoundationClasses(Database, ProjectID);
        // This leaves only the lambda: RefreshControls below still runs and sets OK for the empty
        // tree.
        if (!FoundationClasses) return;
        TQuarvoNodeTreeModel* Model = TVTemplates->NodeModel();
        // A lambda cannot name itself, so it receives itself as Self to recurse. The first call
        // passes a null parent, so the children of the copy become the top level and the copy
        // itself gets no node.
        auto AddNodes = [&](auto& Self, TQuarvoTreeNode* AParent, const TQ_Quarvo* AItem) -> void {
            for (TQ_Quarvo* Child : OstrelTemplateSource->Children(AItem)) {
                auto Node = std::make_unique<TQuarvoTreeNode>(Child->GetUserClassName());
                Node->SetData(Child);
                Node->SetImageIndex(Child->GetImageIndex());
                Self(Self, Model->Insert(AParent, -1, std::move(Node)), Child);
            }
        };
        AddNodes(AddNodes, nullptr, FoundationClasses.get());
        TVTemplates->FullExpand();
    });
    RefreshControls();
}

TQ_Quarvo* TDlgSelectOstrelTemplate::SelectedFoundation() const {
    const TQuarvoTreeNode* Node = TVTemplates->Selected();
    auto* Item = Node ? dynamic_cast<TQ_Quarvo*>(Node->Data()) : nullptr;
    // Class and type nodes carry items too, so an item alone is not enough; the source decides
    // whether it is a foundation.
    return Item && OstrelTemplateSource && OstrelTemplateSource->IsFoundation(Item) ? Item : nullptr;
}

void TDlgSelectOstrelTemplate::RefreshControls() {
    BtOK->setEnabled(Descriptor.compare(OstrelActionObjectType, Qt::CaseInsensitive) == 0 && SelectedFoundation() != nullptr);
}

void TDlgSelectOstrelTemplate::ButtonOKClick() {
    if (Descriptor.compare(OstrelActionObjectType, Qt::CaseInsensitive) != 0) {
        done(mrOk);
        return;
    }
    const TQ_Quarvo* Foundation = SelectedFoundation();
    // A double-click arrives here even while OK is disabled, for instance on a class node; the
    // dialog then stays open.
    if (!Foundation) return;
    // No null check is needed for the source, since SelectedFoundation returns an item only while
    // one is bound.
    OstrelTemplateSource->SetFoundationTemplate(*Foundation);
    done(mrOk);
}

bool SelectOstrelTemplateDialog(TQ_Quarvo* ADatabase, const QString& AProjectID, const QString& ADescriptor) {
    TDlgSelectOstrelTemplate dialog(nullptr);
    dialog.Database = ADatabase;
    dialog.ProjectID = AProjectID;
    dialog.Descriptor = ADescriptor;
    // Must follow the three assignments above, which BuildTree reads.
    dialog.BuildTree();
    dialog.MoveToParentCenter();
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
