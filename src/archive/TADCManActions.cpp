// The work-panel actions of the document manager: button states, new folder, renaming (label editing, F2) and
// deleting documents and folders. Folder-tree changes are only marked on the sets (SaveDocumentChanges writes them);
// names and deletions go to the database at once.
#include "archive/TADCMan.h"
#include "archive/TDlgAddADC.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/Format.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPushButton>

namespace quarvo {

namespace {

// Null is allowed and gives false, so callers can pass the result of StructureNode on without
// testing it first.
bool IsFolder(const TQClass_DocumentStructureNode* ANode) {
    return ANode && ANode->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder;
}

// Not the opposite of IsFolder: null and nodes of other types fail both tests, and callers use
// that to turn such a selection away.
bool IsDocument(const TQClass_DocumentStructureNode* ANode) {
    return ANode && ANode->GetNodeType() == TADC_TreeEntryType::AdcTet_Document;
}

// The graphic document types, which the graphics window opens and which are never saved as plain files.
bool IsGraphicDocumentType(const TQClass_DocumentItem& AItem) {
    return AItem.IsFileType(QStringLiteral("QLO")) || AItem.IsFileType(QStringLiteral("QGF")) ||
           AItem.IsFileType(QStringLiteral("QLL"));
}

} // namespace

// The parent in the folder structure, not in the tree view. Deleting and dragging take a null
// result as the sign of a top folder, which must stay where it is.
TQClass_DocumentStructureNode* TADCMan::ParentStructureNode(const TQClass_DocumentStructureNode& ANode) {
    return ANode.GetParentClass<TQClass_DocumentStructureNode>();
}

// Without a database or without QuarvoMethods the answer is false, so a document then counts as
// not in use.
bool TADCMan::DocumentInUse(const TQClass_DocumentItem& AItem) const {
    return TheDatabase && QuarvoMethods &&
           QuarvoMethods->ADCUsedInMethod(TheDatabase->DatabaseName(), QString::number(AItem.ADC_ID()));
}

// A folder depends on its modification right alone. A document must also not be used by a method,
// and one whose item cannot be found skips that test. Other node types give false.
bool TADCMan::NodeMayBeChanged(const TQClass_DocumentStructureNode& ANode) const {
    if (IsFolder(&ANode)) return FolderCanBeModified(ANode);
    if (!IsDocument(&ANode) || !DocumentCanBeModified(ANode)) return false;
    const TQClass_DocumentItem* item = ANode.GetDocumentItem();
    return !item || !DocumentInUse(*item);
}

void TADCMan::SetButtonStates() {
    const TQClass_DocumentStructureNode* node = StructureNode(DocTreeView->Selected());
    // Any other selection leaves the buttons as they were.
    if (!IsFolder(node) && !IsDocument(node)) return;
    ShowReadOnlyLabels(node);
    const bool document = IsDocument(node);
    const bool changeable = NodeMayBeChanged(*node);
    BTUeb->setVisible(document && changeable);
    BTUeb->setEnabled(document && changeable);
    BTExchange->setEnabled(document && changeable);
    BTNewFolder->setEnabled(!document && FolderCanBeModified(*node));
    BTNewDoc->setEnabled(!document && !node->GetIsReadOnly());
    // The conditional binds more loosely than &&: a document follows changeable, while a folder
    // must be modifiable and have a parent, which keeps the top folder from being deleted.
    BTDel->setEnabled(document ? changeable : FolderCanBeModified(*node) && ParentStructureNode(*node) != nullptr);
    // Both are switched off before the early returns below, so a folder never keeps the states of
    // a document selected earlier.
    BTSaveAs->setEnabled(false);
    BTOLE->setEnabled(false);
    if (!document) return;
    BTOLE->setEnabled(true);
    const TQClass_DocumentItem* item = node->GetDocumentItem();
    if (!item) return;
    const bool special = item->IsURL() || item->IsADCL() || item->IsNULL();
    BTSaveAs->setEnabled(!special && !IsGraphicDocumentType(*item));
    const TQClass_DatabaseSettingsDocuments* settings = TheDatabase ? TheDatabase->DOCUMENTS_GetObjectTypeDefs() : nullptr;
    // Without settings for the type, BTOLE stays enabled. With them one reason is enough to
    // disable it: a QLO document, for example, loses the button when CWT_GrfMain is hidden, even
    // if its type allows editing.
    if (const IQuarvoDatabaseSettingsDocType* type = settings ? settings->GetDocTypeIntf(item->ADC_TYPE()) : nullptr) {
        const bool graphicsHidden = QOMClass() && QOMClass()->IsHiddenMethod(TMethodIdent::CWT_GrfMain);
        if (!type->GetAllowEdit() || item->NoOLEEdit() || special || (IsGraphicDocumentType(*item) && graphicsHidden))
            BTOLE->setEnabled(false);
    }
}

// ---- new folder

void TADCMan::BTNewFolderClick() {
    TQuarvoTreeNode* treeNode = DocTreeView->Selected();
    TQClass_DocumentStructureNode* folder = StructureNode(treeNode);
    TQClass_DocumentsOfObject* set = OwningSet(treeNode);
    if (!IsFolder(folder) || !set || !FolderCanBeModified(*folder)) return;
    // The structure node comes first, because the tree node carries only a pointer to it as its
    // data. Both trees have to be extended together.
    TQClass_DocumentStructureNode* newFolder = set->GetDocumentStructure()->AddFolder(*folder, GetText(2897));
    auto child = std::make_unique<TQuarvoTreeNode>(GetText(2897));
    child->SetData(newFolder);
    child->SetImageIndex(129);
    // Insert takes the node over and returns the plain pointer that selection and label editing
    // need; -1 appends it behind the existing children.
    TQuarvoTreeNode* added = DocTreeView->NodeModel()->Insert(treeNode, -1, std::move(child));
    treeNode->SetExpanded(true);
    DocTreeView->SetCurrentNode(added);
    MarkStructureChanged(*set);
    DocTreeView->setFocus();
    // Must come last: the label editor takes the focus, and setting the focus to the tree
    // afterwards would end the editing at once.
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
        // An id without a document in this set is skipped, so fewer tree nodes than ids may be
        // created.
        TQClass_DocumentItem* item = set->FindADCObjectByID(id.toInt());
        if (!item) continue;
        auto child = std::make_unique<TQuarvoTreeNode>(item->ADC_NAME());
        child->SetData(tree.AddDocument(*folder, item->ADC_ID()));
        child->SetImageIndex(item->GetTreeViewImageIndex());
        last = DocTreeView->NodeModel()->Insert(treeNode, -1, std::move(child));
    }
    MarkStructureChanged(*set);
    // Without a new node the selection and the folder's expansion stay as they were.
    if (last) {
        treeNode->SetExpanded(true);
        DocTreeView->SetCurrentNode(last);
    }
    DocTreeView->setFocus();
}

// ---- save as

void TADCMan::BTSaveAsClick() {
    if (!TheDatabase || !CheckLeave()) return;
    // Read only after CheckLeave has agreed, so the selection is the one that holds after leaving
    // the editor.
    TQClass_DocumentItem* item = SelectedDocument();
    if (!item || IsGraphicDocumentType(*item)) return;
    // A document named Plan of type PDF is proposed as Plan.pdf.
    QString fileName = item->ADC_NAME() + QLatin1Char('.') + item->ADC_TYPE().toLower();
    if (!ExecuteSaveDialogFilter(item->GetFileSaveFilter(), fileName, QString(), false)) return;
    TheDatabase->DOCUMENTS_SaveAs(*item, fileName);
    MsgDlg(GetTextFmt(1736, {fileName}), GetText(2923), TMsgDlgType::mtInformation);
}

// ---- renaming

void TADCMan::EditNodeLabel(TQuarvoTreeNode* ANode) {
    const TQClass_DocumentStructureNode* node = StructureNode(ANode);
    if (!node || !NodeMayBeChanged(*node)) return;
    // At most one label editor exists, so an earlier one goes before the next is made.
    delete FLabelEditor;
    // Scrolling has to precede NodeRect, whose result depends on the scroll position. The
    // rectangle is used relative to the viewport, which is therefore the editor's parent.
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
        // Qt can emit editingFinished twice for one edit, on Return and again on the loss of
        // focus. The first call clears FLabelEditor, so the second one ends here and the name is
        // not written twice.
        if (FLabelEditor != editor) return;
        FLabelEditor = nullptr;
        // The editor is still emitting this signal and must not be deleted directly; its text also
        // remains readable below.
        editor->deleteLater();
        // If the node was removed in the meantime, the index is invalid and the typed text is
        // dropped.
        TQuarvoTreeNode* node = index.isValid() ? DocTreeView->NodeOfIndex(index) : nullptr;
        if (!node) return;
        QString text = editor->text();
        GuardedCall([&] { DocTreeViewEdited(node, text); });
    });
}

// Carries an edited label into the tree node and then into the folder's or document's name. The
// rights are tested again here, because they may have changed while the editor was open. S is
// altered in place to the text finally used.
void TADCMan::DocTreeViewEdited(TQuarvoTreeNode* ANode, QString& S) {
    TQClass_DocumentStructureNode* node = StructureNode(ANode);
    TQClass_DocumentsOfObject* set = OwningSet(ANode);
    if (!node || !set || !NodeMayBeChanged(*node)) return;
    while (!S.isEmpty() && S.back().isSpace()) S.chop(1);
    // Only trailing blanks are cut, so a label made of blanks is empty by now and gets text 1042
    // in square brackets instead.
    if (S.isEmpty()) S = QLatin1Char('[') + GetText(1042) + QLatin1Char(']');
    // Set before the comparisons below, so the tree shows the trimmed text even when the name
    // itself proves unchanged.
    ANode->SetTexts(0, S);
    if (IsFolder(node)) {
        // An unchanged name leaves the set unmarked, so merely opening and closing the editor
        // gives nothing to save.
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
    // The root of the tree view cannot be deleted; RemoveTreeNode also needs a parent to move the
    // selection to.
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
        // EditNote goes before the document is freed, and the pointer is cleared so that nothing
        // reaches the deleted object later.
        delete EditNote;
        EditNote = nullptr;
        LBMaskName->clear();
        TheDatabase->DOCUMENTS_DeleteDocument(*item);
        // The structure node is destroyed before the tree node, which would otherwise carry a
        // dangling pointer while RemoveTreeNode changes the selection.
        treeNode->SetData(nullptr);
        if (LastRTFADCObj == item) LastRTFADCObj = nullptr;
        // External editing is closed while the item still exists; both remembered pointers must be
        // cleared before the item is freed below.
        if (OLEADCObject == item) {
            CloseExternalEdit();
            OLEADCObject = nullptr;
        }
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
    // The ids of the documents below the folder serve three times: for the test of use, for the
    // count in the question and for the deletion.
    tree.GetChildDocuments(*node, *ids);
    for (int i = 0; i < ids->Count(); ++i) {
        const TQClass_DocumentItem* item = set->FindADCObjectByID(int(ids->GetID(i)));
        // A single document in use refuses the whole folder, and it does so before the user is
        // asked anything.
        if (item && DocumentInUse(*item)) {
            MsgDlg(GetText(2965), GetText(1086), TMsgDlgType::mtInformation);
            return;
        }
    }
    QString question = GetTextFmt(2899, {node->NodeName()});
    // With three documents below the folder the question gets a second line containing the number
    // 3; an empty folder gets the first line only.
    if (ids->Count() > 0) question += QLatin1Char('\n') + GetTextFmt(2900, {ids->Count()});
    if (MsgDlgButtons(question, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    delete EditNote;
    EditNote = nullptr;
    LBMaskName->clear();
    // Detached for the deletion as in the document case; the catch block below attaches the folder
    // again if the database refuses.
    treeNode->SetData(nullptr);
    QList<TQClass_DocumentItem*> items;
    for (int i = 0; i < ids->Count(); ++i)
        if (TQClass_DocumentItem* item = set->FindADCObjectByID(int(ids->GetID(i)))) items << item;
    // The database goes first. As long as it can still throw, neither the set nor the folder
    // structure has been touched, so restoring the tree node's data is enough to keep the trees in
    // step.
    try {
        TheDatabase->DOCUMENTS_DeleteDocuments(items);
    } catch (...) {
        treeNode->SetData(node);
        throw;
    }
    for (TQClass_DocumentItem* item : items) {
        if (LastRTFADCObj == item) LastRTFADCObj = nullptr;
        if (OLEADCObject == item) {
            CloseExternalEdit();
            OLEADCObject = nullptr;
        }
        set->GetDocumentItems()->FreeCollectionItem(item);
    }
    node->RemoveFromCollection();
    MarkStructureChanged(*set);
    RemoveTreeNode(treeNode);
}

// ---- drag and drop

bool TADCMan::DraggedNode(bool AFromFolderList, TQuarvoTreeNode*& ATreeNode, TQClass_DocumentsOfObject*& ASet) const {
    // From the tree, the dragged node is the selection itself. From the folder list it is the
    // child of the selection that shares its structure node with the selected row. The set comes
    // from the tree selection in both cases, and both outputs are assigned even when the result is
    // false.
    TQuarvoTreeNode* selected = DocTreeView->Selected();
    ATreeNode = nullptr;
    ASet = OwningSet(selected);
    if (!AFromFolderList) {
        ATreeNode = selected;
    } else if (const TQClass_DocumentStructureNode* row = StructureNode(LV->Selected()); row && selected) {
        // the folder list shows the children of the selected tree node
        for (int i = 0; i < selected->Count() && !ATreeNode; ++i)
            if (StructureNode(selected->Items(i)) == row) ATreeNode = selected->Items(i);
    }
    return ATreeNode && ASet && StructureNode(ATreeNode);
}

// Decides without changing anything. It runs on each drag move and once more at the start of
// DocTreeDragDrop, so a new rule added here governs both the cursor and the drop.
bool TADCMan::DocTreeDragAccept(const TQuarvoTreeNode* ATarget, bool AFromFolderList) const {
    TQuarvoTreeNode* sourceNode = nullptr;
    TQClass_DocumentsOfObject* sourceSet = nullptr;
    if (!DraggedNode(AFromFolderList, sourceNode, sourceSet)) return false;
    const TQClass_DocumentStructureNode* T = StructureNode(ATarget);
    const TQClass_DocumentStructureNode* S = StructureNode(sourceNode);
    const TQClass_DocumentsOfObject* targetSet = OwningSet(ATarget);
    if (!targetSet || !(IsFolder(T) || IsDocument(T)) || !(IsFolder(S) || IsDocument(S))) return false;
    // DocTreeDragDrop dereferences the parent of S without a test and relies on this line for it.
    if (S == T || !ParentStructureNode(*S)) return false;
    if (const TQClass_DocumentStructureNode* folder = S->Folder(); folder && folder->AddDocumentToPhysicalFolderOnly())
        return false;
    if (IsDocument(S)) {
        if (!NodeMayBeChanged(*S)) return false;
        // A document may not enter a folder that is read-only or filled through automatic links.
        // The test uses T->Folder(), so it also applies when the target is a document.
        if (const TQClass_DocumentStructureNode* folder = T->Folder();
            folder && (folder->GetIsReadOnly() ||
                       folder->NodeSourceType == TADC_StructureNodeSourceType::AdcNode_AutoLink ||
                       folder->NodeSourceType == TADC_StructureNodeSourceType::AdcNode_UserWithAutoLink))
            return false;
    } else if (!NodeMayBeChanged(*S) || !NodeMayBeChanged(*T)) {
        // A folder needs the right to change at both ends, so a target document that is in use
        // refuses it too.
        return false;
    }
    // The remaining tests concern moves within one set; in another set the node can meet neither
    // its own place nor its own subfolders.
    if (targetSet != sourceSet) return true;
    // A drop on the own parent means "move to first place", which changes nothing if the node is
    // already there.
    if (ParentStructureNode(*S) == T && ATarget->Count() > 0 && ATarget->Items(0) == sourceNode) return false;
    // Walks from the target up to the top. With A containing B and B containing C, dragging A onto
    // C reaches A at the third step and is refused, since A would end up inside itself.
    if (IsFolder(S))
        for (const TQClass_DocumentStructureNode* node = T; node; node = ParentStructureNode(*node))
            if (node == S) return false;
    return true;
}

// The move is made in the tree view and in the folder structure first. Within one set it is then
// only marked; a move to another set is written at once and undone in the catch block if writing
// fails.
void TADCMan::DocTreeDragDrop(TQuarvoTreeNode* ATarget, bool AFromFolderList) {
    if (!TheDatabase || !DocTreeDragAccept(ATarget, AFromFolderList)) return;
    TQuarvoTreeNode* sourceNode = nullptr;
    TQClass_DocumentsOfObject* sourceSet = nullptr;
    // The result needs no test: DocTreeDragAccept has just succeeded with the same selection.
    DraggedNode(AFromFolderList, sourceNode, sourceSet);
    TQClass_DocumentStructureNode* S = StructureNode(sourceNode);
    TQClass_DocumentStructureNode* T = StructureNode(ATarget);
    TQClass_DocumentsOfObject* targetSet = OwningSet(ATarget);
    auto ids = CreateRoot<TQClass_IDList>();
    if (IsDocument(S)) ids->AddID(quint32(S->DocumentID()));
    else sourceSet->GetDocumentStructure()->GetChildDocuments(*S, *ids);
    // For a single document NodeMayBeChanged has already tested the use. For a folder it looks at
    // the folder only, so the documents below are tested here.
    if (IsFolder(S)) {
        for (int i = 0; i < ids->Count(); ++i) {
            const TQClass_DocumentItem* item = sourceSet->FindADCObjectByID(int(ids->GetID(i)));
            if (item && DocumentInUse(*item)) {
                MsgDlg(GetText(2966), GetText(2967), TMsgDlgType::mtInformation);
                return;
            }
        }
    }
    const bool otherSet = targetSet != sourceSet;
    if (otherSet) {
        const QString from = sourceSet->TreeNode ? sourceSet->TreeNode->Texts(0) : QString();
        const QString to = targetSet->TreeNode ? targetSet->TreeNode->Texts(0) : QString();
        if (MsgDlgButtons(GetTextFmt(2931, {from, to}), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                          TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) != mrYes)
            return;
    }
    TQuarvoNodeTreeModel& model = *DocTreeView->NodeModel();
    // Must be fetched before the move, because afterwards the parent of S is already the new one.
    TQClass_DocumentStructureNodes* sourceCollection = ParentStructureNode(*S)->ChildNodes();
    // where the node came from, to put it back when the database refuses the move to the other set
    TQuarvoTreeNode* const formerParent = sourceNode->Parent();
    const int formerIndex = sourceNode->Index();
    const int formerCollectionIndex = sourceCollection->IndexOf(S);
    // The marks are remembered because MarkStructureChanged is called on both sets before the
    // writing that may fail.
    const bool sourceMarked = sourceSet->GetDocumentStructure()->DocTreeChanged;
    const bool targetMarked = targetSet->GetDocumentStructure()->DocTreeChanged;
    if (IsFolder(T)) {
        if (!otherSet && ParentStructureNode(*S) == T) {
            model.Move(sourceNode, ATarget, 0);
            // AtDelete gives the node up without destroying it; taken owns it until AtInsert puts
            // it in first place.
            std::unique_ptr<TQ_Object> taken(sourceCollection->AtDelete(sourceCollection->IndexOf(S)));
            sourceCollection->AtInsert(0, std::move(taken));
        } else {
            // In a new folder the tree node goes to the end, and the structure node changes
            // collection to match.
            model.Move(sourceNode, ATarget, -1);
            ATarget->SetExpanded(true);
            T->ChildNodes()->MoveCollectionItemFrom(sourceCollection, S);
            MarkStructureChanged(*sourceSet);
        }
    } else {
        TQuarvoTreeNode* parent = ATarget->Parent();
        // T is a document here, and the dragged node takes its position among the siblings.
        model.Move(sourceNode, parent, ATarget->Index());
        TQClass_DocumentStructureNodes* targetCollection = ParentStructureNode(*T)->ChildNodes();
        if (targetCollection != sourceCollection) targetCollection->MoveCollectionItemFrom(sourceCollection, S);
        // SortID is renumbered from 1 in the order of the tree view, and SortUp then brings the
        // collection into line. If C is dropped on A in the order A, B, C, the result is C=1, A=2,
        // B=3.
        for (int i = 0; i < parent->Count(); ++i)
            if (TQClass_DocumentStructureNode* node = StructureNode(parent->Items(i))) node->SortID = i + 1;
        targetCollection->SortUp(false);
    }
    sourceNode->SetExpanded(true);
    DocTreeView->SetCurrentNode(sourceNode);
    MarkStructureChanged(*sourceSet);
    DocTreeView->setFocus();
    if (!otherSet) return;
    QList<int> moved;
    for (int i = 0; i < ids->Count(); ++i) moved << int(ids->GetID(i));
    MarkStructureChanged(*targetSet);
    TQClass_ObjectDetails* details = TheDatabase->ObjectDetailsDocuments();
    // Recorded before the writing, so the catch block can tell entries that existed already from
    // those added on the way.
    const bool sourceListed = details && details->HasINVID(sourceSet->INVID);
    const bool targetListed = details && details->HasINVID(targetSet->INVID);
    try {
        // the links and both folder trees as one transaction
        SaveDocumentChanges([&] { TheDatabase->DOCUMENTS_ChangeDocumentsLinks(moved, *sourceSet, *targetSet); });
    } catch (...) {
        // nothing was written: the documents, the folder-tree node and the tree node go back where they were
        for (const int id : moved) {
            TQClass_DocumentItem* item = targetSet->FindADCObjectByID(id);
            // Only documents that really arrived in the target set are taken back; one that never
            // left the source set is skipped and not inserted twice.
            if (!item || sourceSet->FindADCObjectByID(id)) continue;
            item->SetADCLink_PRJID(sourceSet->PRJID);
            item->SetADCLink_INVID(sourceSet->INVID);
            // DeleteChildObject hands the item over undestroyed, and the unique_ptr passes the
            // ownership on to the source set.
            sourceSet->GetDocumentItems()->ReInsertObject(
                std::unique_ptr<TQ_Object>(targetSet->GetDocumentItems()->DeleteChildObject(item)));
        }
        if (details) {
            if (sourceListed) details->CheckAddINVID(sourceSet->INVID);
            if (!targetListed) details->DeleteINVID(targetSet->INVID);
        }
        sourceCollection->MoveCollectionItemFrom(ParentStructureNode(*S)->ChildNodes(), S);
        // The node is back in its collection but not necessarily at its old position, so it is
        // taken out once more and inserted at the remembered index.
        std::unique_ptr<TQ_Object> taken(sourceCollection->AtDelete(sourceCollection->IndexOf(S)));
        sourceCollection->AtInsert(formerCollectionIndex, std::move(taken));
        model.Move(sourceNode, formerParent, formerIndex);
        DocTreeView->SetCurrentNode(sourceNode);
        // A set with unsaved changes from before the drag stays marked; one that was clean loses
        // the mark this move gave it.
        sourceSet->GetDocumentStructure()->DocTreeChanged = sourceMarked;
        targetSet->GetDocumentStructure()->DocTreeChanged = targetMarked;
        sourceSet->SetRootImageIndex();
        targetSet->SetRootImageIndex();
        throw;
    }
}

bool TADCMan::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (DocTreeView && AWatched == DocTreeView->viewport()) {
        const QEvent::Type type = AEvent->type();
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            // Qt derives the enter and move events from QDropEvent, so the cast holds for all
            // three types.
            auto* event = static_cast<QDropEvent*>(AEvent);
            const bool fromList = event->source() == LV || event->source() == LV->viewport();
            TQuarvoTreeNode* target = DocTreeView->NodeAt(event->position().toPoint());
            // Entering is accepted regardless of the target, because Qt sends move events only
            // after an accepted enter; the real decision falls on each move.
            bool accept = type == QEvent::DragEnter;
            GuardedCall([&] {
                if (type == QEvent::Drop) DocTreeDragDrop(target, fromList);
                else if (!accept) accept = DocTreeDragAccept(target, fromList);
            });
            // the view itself moves nothing: the move is done above, the drag copies nothing
            event->setDropAction(Qt::CopyAction);
            if (accept || type == QEvent::Drop) event->accept();
            else event->ignore();
            // Returning true keeps the event from the view, whose own drop handling would
            // otherwise run as well.
            return true;
        }
    }
    return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
}

// The selection goes to the parent before the removal, so the current node is never one that is
// being destroyed. The node needs a parent, and its data must already be cleared if the structure
// node is gone.
void TADCMan::RemoveTreeNode(TQuarvoTreeNode* ANode) {
    TQuarvoTreeNode* parent = ANode->Parent();
    DocTreeView->SetCurrentNode(parent);
    DocTreeView->NodeModel()->Remove(ANode);
    DocTreeView->setFocus();
}

} // namespace quarvo
