// The work-panel actions of the document manager: button states, new folder, renaming (label editing, F2) and
// deleting documents and folders. Folder-tree changes are only marked on the sets (SaveDocumentChanges writes them);
// names and deletions go to the database at once.
#include "archive/TADCMan.h"
#include "archive/TDlgAddADC.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/Format.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQuarvoMethods.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPushButton>

namespace quarvo {

namespace {

bool IsFolder(const TQClass_DocumentStructureNode* ANode) {
    return ANode && ANode->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder;
}

bool IsDocument(const TQClass_DocumentStructureNode* ANode) {
    return ANode && ANode->GetNodeType() == TADC_TreeEntryType::AdcTet_Document;
}

// The graphic document types, which the graphics window opens and which are never saved as plain files.
bool IsGraphicDocumentType(const TQClass_DocumentItem& AItem) {
    return AItem.IsFileType(QStringLiteral("QLO")) || AItem.IsFileType(QStringLiteral("QGF")) ||
           AItem.IsFileType(QStringLiteral("QLL"));
}

} // namespace

TQClass_DocumentStructureNode* TADCMan::ParentStructureNode(const TQClass_DocumentStructureNode& ANode) {
    return ANode.GetParentClass<TQClass_DocumentStructureNode>();
}

bool TADCMan::DocumentInUse(const TQClass_DocumentItem& AItem) const {
    return TheDatabase && QuarvoMethods &&
           QuarvoMethods->ADCUsedInMethod(TheDatabase->DatabaseName(), QString::number(AItem.ADC_ID()));
}

bool TADCMan::NodeMayBeChanged(const TQClass_DocumentStructureNode& ANode) const {
    if (IsFolder(&ANode)) return FolderCanBeModified(ANode);
    if (!IsDocument(&ANode) || !DocumentCanBeModified(ANode)) return false;
    const TQClass_DocumentItem* item = ANode.GetDocumentItem();
    return !item || !DocumentInUse(*item);
}

void TADCMan::SetButtonStates() {
    const TQClass_DocumentStructureNode* node = StructureNode(DocTreeView->Selected());
    if (!IsFolder(node) && !IsDocument(node)) return;
    ShowReadOnlyLabels(node);
    const bool document = IsDocument(node);
    const bool changeable = NodeMayBeChanged(*node);
    BTUeb->setVisible(document && changeable);
    BTExchange->setEnabled(false);
    BTNewFolder->setEnabled(!document && FolderCanBeModified(*node));
    BTNewDoc->setEnabled(!document && !node->GetIsReadOnly());
    BTDel->setEnabled(document ? changeable : FolderCanBeModified(*node) && ParentStructureNode(*node) != nullptr);
    BTSaveAs->setEnabled(false);
    BTOLE->setEnabled(false);
    if (!document) return;
    if (const TQClass_DocumentItem* item = node->GetDocumentItem())
        BTSaveAs->setEnabled(!item->IsURL() && !item->IsADCL() && !item->IsNULL() && !IsGraphicDocumentType(*item));
}

// ---- new folder

void TADCMan::BTNewFolderClick() {
    TQuarvoTreeNode* treeNode = DocTreeView->Selected();
    TQClass_DocumentStructureNode* folder = StructureNode(treeNode);
    TQClass_DocumentsOfObject* set = OwningSet(treeNode);
    if (!IsFolder(folder) || !set || !FolderCanBeModified(*folder)) return;
    TQClass_DocumentStructureNode* newFolder = set->GetDocumentStructure()->AddFolder(*folder, GetText(2897));
    auto child = std::make_unique<TQuarvoTreeNode>(GetText(2897));
    child->SetData(newFolder);
    child->SetImageIndex(129);
    TQuarvoTreeNode* added = DocTreeView->NodeModel()->Insert(treeNode, -1, std::move(child));
    treeNode->SetExpanded(true);
    DocTreeView->SetCurrentNode(added);
    MarkStructureChanged(*set);
    DocTreeView->setFocus();
    EditNodeLabel(added);
}

// ---- new document

void TADCMan::BTNewDocClick() {
    TQuarvoTreeNode* treeNode = DocTreeView->Selected();
    TQClass_DocumentStructureNode* folder = StructureNode(treeNode);
    TQClass_DocumentsOfObject* set = OwningSet(treeNode);
    if (!IsFolder(folder) || !set || !TheDatabase) return;
    QStringList added;
    if (ExecuteAddDocumentDialog(*TheDatabase, *set, folder, nullptr, &added) == -1) return;
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    TQuarvoTreeNode* last = nullptr;
    for (const QString& id : added) {
        TQClass_DocumentItem* item = set->FindADCObjectByID(id.toInt());
        if (!item) continue;
        auto child = std::make_unique<TQuarvoTreeNode>(item->ADC_NAME());
        child->SetData(tree.AddDocument(*folder, item->ADC_ID()));
        child->SetImageIndex(item->GetTreeViewImageIndex());
        last = DocTreeView->NodeModel()->Insert(treeNode, -1, std::move(child));
    }
    MarkStructureChanged(*set);
    if (last) {
        treeNode->SetExpanded(true);
        DocTreeView->SetCurrentNode(last);
    }
    DocTreeView->setFocus();
}

// ---- save as

void TADCMan::BTSaveAsClick() {
    if (!TheDatabase || !CheckLeave()) return;
    TQClass_DocumentItem* item = SelectedDocument();
    if (!item || IsGraphicDocumentType(*item)) return;
    QString fileName = item->ADC_NAME() + QLatin1Char('.') + item->ADC_TYPE().toLower();
    if (!ExecuteSaveDialogFilter(item->GetFileSaveFilter(), fileName, QString(), false)) return;
    TheDatabase->DOCUMENTS_SaveAs(*item, fileName);
    MsgDlg(GetTextFmt(1736, {fileName}), GetText(2923), TMsgDlgType::mtInformation);
}

// ---- renaming

void TADCMan::EditNodeLabel(TQuarvoTreeNode* ANode) {
    const TQClass_DocumentStructureNode* node = StructureNode(ANode);
    if (!node || !NodeMayBeChanged(*node)) return;
    delete FLabelEditor;
    DocTreeView->ScrollToNode(ANode);
    FLabelEditor = new QLineEdit(DocTreeView->viewport());
    FLabelEditor->setObjectName(QStringLiteral("LabelEditor"));
    FLabelEditor->setGeometry(DocTreeView->NodeRect(ANode));
    FLabelEditor->setText(ANode->Texts(0));
    FLabelEditor->selectAll();
    FLabelEditor->show();
    FLabelEditor->setFocus();
    QLineEdit* editor = FLabelEditor;
    // the node may go while its label is edited: it is found again by a persistent index
    const QPersistentModelIndex index(DocTreeView->IndexOfNode(ANode));
    connect(editor, &QLineEdit::editingFinished, this, [this, editor, index] {
        if (FLabelEditor != editor) return;
        FLabelEditor = nullptr;
        editor->deleteLater();
        TQuarvoTreeNode* node = index.isValid() ? DocTreeView->NodeOfIndex(index) : nullptr;
        if (!node) return;
        QString text = editor->text();
        GuardedCall([&] { DocTreeViewEdited(node, text); });
    });
}

void TADCMan::DocTreeViewEdited(TQuarvoTreeNode* ANode, QString& S) {
    TQClass_DocumentStructureNode* node = StructureNode(ANode);
    TQClass_DocumentsOfObject* set = OwningSet(ANode);
    if (!node || !set || !NodeMayBeChanged(*node)) return;
    while (!S.isEmpty() && S.back().isSpace()) S.chop(1);
    if (S.isEmpty()) S = QLatin1Char('[') + GetText(1042) + QLatin1Char(']');
    ANode->SetTexts(0, S);
    if (IsFolder(node)) {
        if (S == node->NodeName()) return;
        node->SetNodeName(S);
        MarkStructureChanged(*set);
        return;
    }
    TQClass_DocumentItem* item = node->GetDocumentItem();
    if (!item || S == item->ADC_NAME()) return;
    item->SetADC_NAME(S);
    set->GetDocumentStructure()->DocNameChanged = true;
    try {
        if (TheDatabase)
            TheDatabase->DOCUMENTS_HandleDocumentData(TExeCmdAction::tecmd_update, *item, item->ADC_FILE().isEmpty());
    } catch (const std::exception& E) {
        ShowApplicationException(E);
    }
}

// ---- deleting

void TADCMan::BTDelClick() {
    TQuarvoTreeNode* treeNode = DocTreeView->Selected();
    TQClass_DocumentStructureNode* node = StructureNode(treeNode);
    TQClass_DocumentsOfObject* set = OwningSet(treeNode);
    if (!treeNode || !treeNode->Parent() || !set || !TheDatabase) return;
    if (IsDocument(node)) {
        TQClass_DocumentItem* item = node->GetDocumentItem();
        if (!item) return;
        if (DocumentInUse(*item)) {
            MsgDlg(GetTextFmt(2905, {item->ADC_NAME(), GetText(2315)}), GetText(1086), TMsgDlgType::mtInformation);
            return;
        }
        if (MsgDlgButtons(GetTextFmt(2874, {item->ADC_NAME()}), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                          TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
            return;
        delete EditNote;
        EditNote = nullptr;
        LBMaskName->clear();
        TheDatabase->DOCUMENTS_DeleteDocument(*item);
        treeNode->SetData(nullptr);
        if (LastRTFADCObj == item) LastRTFADCObj = nullptr;
        if (OLEADCObject == item) OLEADCObject = nullptr;
        // the document's node leaves the folder tree, then the document its set
        node->RemoveFromCollection();
        set->GetDocumentItems()->FreeCollectionItem(item);
        MarkStructureChanged(*set);
        RemoveTreeNode(treeNode);
        return;
    }
    if (!IsFolder(node) || !ParentStructureNode(*node)) return;
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    auto ids = CreateRoot<TQClass_IDList>();
    tree.GetChildDocuments(*node, *ids);
    for (int i = 0; i < ids->Count(); ++i) {
        const TQClass_DocumentItem* item = set->FindADCObjectByID(int(ids->GetID(i)));
        if (item && DocumentInUse(*item)) {
            MsgDlg(GetText(2965), GetText(1086), TMsgDlgType::mtInformation);
            return;
        }
    }
    QString question = GetTextFmt(2899, {node->NodeName()});
    if (ids->Count() > 0) question += QLatin1Char('\n') + GetTextFmt(2900, {ids->Count()});
    if (MsgDlgButtons(question, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    delete EditNote;
    EditNote = nullptr;
    LBMaskName->clear();
    treeNode->SetData(nullptr);
    QList<TQClass_DocumentItem*> items;
    for (int i = 0; i < ids->Count(); ++i)
        if (TQClass_DocumentItem* item = set->FindADCObjectByID(int(ids->GetID(i)))) items << item;
    try {
        TheDatabase->DOCUMENTS_DeleteDocuments(items);
    } catch (...) {
        treeNode->SetData(node);
        throw;
    }
    for (TQClass_DocumentItem* item : items) {
        if (LastRTFADCObj == item) LastRTFADCObj = nullptr;
        if (OLEADCObject == item) OLEADCObject = nullptr;
        set->GetDocumentItems()->FreeCollectionItem(item);
    }
    node->RemoveFromCollection();
    MarkStructureChanged(*set);
    RemoveTreeNode(treeNode);
}

void TADCMan::RemoveTreeNode(TQuarvoTreeNode* ANode) {
    TQuarvoTreeNode* parent = ANode->Parent();
    DocTreeView->SetCurrentNode(parent);
    DocTreeView->NodeModel()->Remove(ANode);
    DocTreeView->setFocus();
}

} // namespace quarvo
