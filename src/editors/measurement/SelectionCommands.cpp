/*
 * Creates, edits, duplicates and deletes the selections of a measuring-point query, and registers
 * the three command windows by name. In each window PrepareNode resolves the tree node to its
 * selection, the query and the place of the query's definition in the database, and answers false
 * when one of them is not to be had. The OK step relies on those members: it changes the query in
 * memory, writes it with StoreQuery and only then adds, refreshes or removes tree nodes.
 */
#include "editors/measurement/SelectionCommands.h"
#include "editors/measurement/RegisterMeasurementCommands.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "platform/Messages.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Code 5 of the command message: every open command window lets go of the selected tree node.
constexpr WPARAM MQ3_RemoveSelectedObject = 5;

// An update in all three commands, even for a deleted selection, because the stored item is the
// query and that goes on existing.
void StoreQuery(TQClass_Database& ADatabase, const QString& APool, TQClass_PrjDefItem*& AItem,
                TQClass_PrjDefItems* AItems) {
    ADatabase.QUERY_HandleData(TExeCmdAction::tecmd_update, APool, AItem, AItems);
}

} // namespace

// ---- create or edit

bool TFuncDBCreateEditSelection::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    if (dynamic_cast<TQOMDB_MesQuery*>(Node)) {
        // A null NodeSelection tells ExecuteModalOK that a new selection is wanted.
        NodeSelection = nullptr;
    } else if (auto* Selection = dynamic_cast<TQOMDB_MesSelection*>(Node)) {
        NodeSelection = Selection->PSelection;
        // A selection node without its selection has nothing to edit; going on with null would
        // turn the edit into a new selection.
        if (!NodeSelection) return false;
    } else {
        return false;
    }
    if (!Node->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefItems, PrjDefsPool)) return false;
    TheQuery = Node->ObjectQueryNeeded();
    return TheQuery != nullptr;
}

void TFuncDBCreateEditSelection::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQOM_Elementar* Node = QOMClass();
    if (!Node || !TheQuery || !Database) return;
    // The selection's frames reach the node's database and query through the parent link.
    auto Work = CreateRuntime<TQClass_PreSelection>(Node);
    QString Caption;
    if (NodeSelection) {
        Caption = GetText(7261);
        // The dialog edits this copy, so a cancel leaves the query's own selection untouched.
        Work->AssignClass(NodeSelection);
    } else {
        Caption = GetText(7252);
        Work->SetSelectionName(GetText(7252));
    }
    if (!ExecutePropertiesDialog(Work.get(), Caption, nullptr, mapToGlobal(QPoint(0, 0)), TEW_PosType::ewpt_TopLeft,
                                 {TPropertyEditOption::trpop_EffectDesign}, -1, -1, -1, nullptr, QEvent::None))
        return;
    // A new selection joins the query only here, after OK, so a cancel leaves no empty entry
    // behind. In both cases the edited values then go from Work into the object that the query
    // holds.
    TQClass_PreSelection* Target = NodeSelection;
    if (!Target) Target = TheQuery->QuerySelections()->AddClassToCollection<TQClass_PreSelection>();
    Target->AssignClass(Work.get());
    StoreQuery(*Database, PrjDefsPool, PrjDefItem, PrjDefItems);
    if (NodeSelection) {
        // An edited selection keeps its node, which needs only a refresh; a new one gets its own
        // node and becomes the selected one.
        Node->Refresh(true, false);
    } else if (auto* Query = dynamic_cast<TQOMDB_MesQuery*>(Node)) {
        if (TQOMDB_MesSelection* Added = Query->AddValQueryNode(Target)) Added->TreeViewUI_SelectNode();
    }
}

// ---- duplicate

bool TDuplicateSelection::PrepareNode() {
    AValQuery = dynamic_cast<TQOMDB_MesSelection*>(QOMClass());
    if (!AValQuery || !AValQuery->PSelection) return false;
    AMesQuery = AValQuery->GetMesQueryKnoten();
    if (!AMesQuery) return false;
    TheQuery = AMesQuery->ObjectQueryNeeded();
    if (!TheQuery) return false;
    return AMesQuery->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefItems, PrjDefsPool);
}

void TDuplicateSelection::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = false;
    if (!AValQuery || !AMesQuery || !TheQuery || !Database) return;
    // The copy belongs to the query's collection; the node added below only refers to it.
    auto* Copy = static_cast<TQClass_PreSelection*>(TheQuery->QuerySelections()->AddClassCopyToCollection(
        AValQuery->PSelection));
    StoreQuery(*Database, PrjDefsPool, PrjDefItem, PrjDefItems);
    if (TQOMDB_MesSelection* Added = AMesQuery->AddValQueryNode(Copy)) Added->TreeViewUI_SelectNode();
}

// ---- delete

TFrmDeleteSelection::TFrmDeleteSelection(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("FrmDeleteSelection"));
    setWindowTitle(GetText(7260));
    SetMethodPicture(65);
    TracingCaption->hide();
    ButtonHelp->hide();
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(7251));
    QueryName = AddNameLabel(QStringLiteral("QueryName"), true);
    LB2 = AddLabel(QStringLiteral("LB2"), GetText(2334));
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1729, ButtonCancel, QStringLiteral("ButtonCancel"), 1730, true,
                  [this] { ButtonOKClick(); });
    resize(400, 119);
}

bool TFrmDeleteSelection::PrepareNode() {
    ValQuery = dynamic_cast<TQOMDB_MesSelection*>(QOMClass());
    if (!ValQuery) return false;
    QueryName->setText(ValQuery->UserClassName());
    MesQuery = ValQuery->GetMesQueryKnoten();
    if (!MesQuery) return false;
    return MesQuery->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefItems, PrjDefsPool);
}

// Order matters here: the other windows let go of the node first, then the selection leaves the
// query, the query is stored, and the node itself goes last.
void TFrmDeleteSelection::ButtonOKClick() {
    if (!ValQuery || !MesQuery || !Database) return;
    // A local pointer, because ValQuery is set to null before the node is removed and the removal
    // still needs it.
    TQOMDB_MesSelection* Node = ValQuery;
    if (ApplicationMainForm) SendMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RemoveSelectedObject, 0);
    // The IndexOf test limits the removal to a selection the query really holds. The node's
    // pointer is cleared afterwards, so that nothing reaches the removed selection through it.
    if (TQClass_QQQuery* Query = MesQuery->GetObjectQuery())
        if (Node->PSelection && Query->QuerySelections()->IndexOf(Node->PSelection) >= 0)
            Query->QuerySelections()->FreeI(Node->PSelection);
    Node->PSelection = nullptr;
    StoreQuery(*Database, PrjDefsPool, PrjDefItem, PrjDefItems);
    if (auto* Parent = dynamic_cast<TQOM_Elementar*>(Node->ParentQuarvo)) {
        // The parent is selected first, so that the tree's selection does not rest on the node
        // about to be removed.
        Parent->TreeViewUI_SelectNode();
        ValQuery = nullptr;
        Parent->TreeViewUI_RemoveChildNode(Node);
    }
    done(mrOk);
}

void RegisterSelectionCommandClasses() {
    RegisterMethodWindowClass(QStringLiteral("TFuncDBCreateEditSelection"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFuncDBCreateEditSelection(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TDuplicateSelection"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TDuplicateSelection(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFrmDeleteSelection"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFrmDeleteSelection(AOwner); });
}

} // namespace quarvo
