/*
 * Implements the windows that edit a group, delete a group or query, and duplicate a query into
 * other projects. In each, PrepareNode must succeed first, as it takes the node, its query or
 * definition and the database from the tree. The group editor works on a private copy, FWorkQuery:
 * drops and buttons change the copy's result objects, RefreshList rebuilds the rows from them, and
 * only SaveGroup carries the copy over to the node, the definition and the database. Deleting and
 * duplicating write to the database directly and then bring the tree into line.
 */
#include "editors/management/TreeNodeDrop.h"
#include "editors/management/Meth_ObjectGroup.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_UsersAndGroups.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "queries/methods/TQClass_QueryMethod_RefeshGroupObjectNames.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Sent to the main form by TMethDeleteObjectQueryBase before the definition is deleted.
constexpr WPARAM MQ3_RemoveSelectedNode = 5;

// Falls back to the hint as button text when the image list is missing, the picture number lies
// beyond its end or the picture is empty, so the button never appears blank. Only the upper bound
// is tested, so APicture must not be negative.
QPushButton* ToolButton(QWidget* AParent, const char* AName, int APicture, quint16 AHint) {
    auto* Button = new QPushButton(AParent);
    Button->setObjectName(QLatin1String(AName));
    Button->setToolTip(GetText(AHint));
    if (GLOBAL_Images && APicture < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        Button->setIcon(GLOBAL_Images->VIL_PropertyImages_Classic.at(APicture));
    if (Button->icon().isNull()) Button->setText(GetText(AHint));
    return Button;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Editing a group

TMethBuildObjectGroup::TMethBuildObjectGroup(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethBuildObjectGroup"));
    resize(480, 560);
    SetMethodPicture(10);
    AddLabel(QStringLiteral("LBHelp"), GetText(2339));
    auto* NameRow = new QFormLayout;
    EDGroupName = new QLineEdit(this);
    EDGroupName->setObjectName(QStringLiteral("EDGroupName"));
    EDGroupName->setMaxLength(40);
    NameRow->addRow(GetTextColon(1957), EDGroupName);
    Body->addLayout(NameRow);
    LBLocs = AddLabel(QStringLiteral("LBLocs"), GetText(2353));
    auto* ListRow = new QHBoxLayout;
    ObjectListView = new TQuarvoCxTreeList(this);
    ObjectListView->setObjectName(QStringLiteral("ObjectListView"));
    ObjectListView->SimpleView();
    ObjectListView->AddColumn(2353);
    ObjectListView->setHeaderHidden(true);
    ObjectListView->setRootIsDecorated(false);
    ObjectListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ObjectListView->setAcceptDrops(true);
    // In a Qt item view the viewport receives the mouse and drop events, not the view itself. It
    // therefore has to accept drops too, and the event filter is installed on it so that
    // eventFilter sees a drop before the view handles it.
    ObjectListView->viewport()->setAcceptDrops(true);
    ObjectListView->setDragEnabled(true);
    ObjectListView->viewport()->installEventFilter(this);
    ListRow->addWidget(ObjectListView, 1);
    auto* Buttons = new QVBoxLayout;
    Btn_Delete = ToolButton(this, "Btn_Delete", 93, 1324);
    Btn_Up = ToolButton(this, "Btn_Up", 597, 3227);
    Btn_Down = ToolButton(this, "Btn_Down", 162, 3228);
    Btn_Refresh = ToolButton(this, "Btn_Refresh", 191, 4626);
    Btn_Properties = ToolButton(this, "Btn_Properties", 33, 5912);
    for (QPushButton* Button : {Btn_Delete, Btn_Up, Btn_Down, Btn_Refresh, Btn_Properties}) Buttons->addWidget(Button);
    Buttons->addStretch(1);
    ListRow->addLayout(Buttons);
    Body->addLayout(ListRow, 1);
    connect(Btn_Properties, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnPropertiesClick(); }); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnDeleteClick(); }); });
    connect(Btn_Up, &QPushButton::clicked, this, [this] { GuardedCall([&] { MoveSelected(-1); }); });
    connect(Btn_Down, &QPushButton::clicked, this, [this] { GuardedCall([&] { MoveSelected(1); }); });
    connect(Btn_Refresh, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnRefreshClick(); }); });
    BtnAssign = AddButton(QStringLiteral("BtnAssign"), 1725);
    connect(BtnAssign, &QPushButton::clicked, this, [this] { GuardedCall([&] { SaveGroup(); }); });
    BtnOK = AddButton(QStringLiteral("BtnOK"), 1651);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnOKClick(); }); });
    BtnCancel = AddButton(QStringLiteral("BtnCancel"), 1652);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnCancelClick(); }); });
    // Runs here without a node or working copy, which gives the object heading and an empty owner
    // in the title. PrepareNode calls it again once both are known.
    SetTexts();
}

TMethBuildObjectGroup::~TMethBuildObjectGroup() = default;

bool TMethBuildObjectGroup::IsMeasurementGroup() const {
    return FWorkQuery && FWorkQuery->QueryResultType() == TQQ_QueryResultType::qqqrt_mes;
}

// Depends on FWorkQuery for the heading and on FNode for the owner: the project's name when the
// group lies below a project, otherwise the database name.
void TMethBuildObjectGroup::SetTexts() {
    TracingCaption->setText(GetText(2338));
    LBLocs->setText(GetText(IsMeasurementGroup() ? 2444 : 2353));
    QString Owner;
    if (FNode) {
        if (TQOMDB_Project* Project = FNode->GetProjektKnoten())
            Owner = Project->UserClassName();
        else
            Owner = FNode->GetDatabaseName();
    }
    setWindowTitle(GetText(2442) + QStringLiteral(" : ") + Owner);
}

bool TMethBuildObjectGroup::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (!Node) return false;
    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItem* Item = nullptr;
    TQClass_PrjDefItems* Items = nullptr;
    QString Pool;
    if (!Node->GetObjectPrjDefInfo(Database, Item, Items, Pool)) return false;
    TQClass_QQQuery* Query = Node->ObjectQueryNeeded();
    if (!Query) return false;
    // The members are set only after the checks have passed, so a refused node leaves them as they
    // were.
    FNode = Node;
    FDatabase = Database;
    FPrjDefItem = Item;
    FPrjDefItems = Items;
    FPrjDefsPool = Pool;
    FNodeQuery = Query;
    FProject = Node->GetProjekt();
    // The copy keeps edits away from the node's own query, which FNodeQuery still points to for
    // SaveGroup. SetTexts and RefreshList must come after the assignment, since both read the
    // copy.
    FWorkQuery = CreateRoot<TQClass_QQQuery>();
    FWorkQuery->AssignClass(Query);
    EDGroupName->setText(FWorkQuery->QueryName());
    SetTexts();
    RefreshList();
    return true;
}

void TMethBuildObjectGroup::LanguageChanged() {
    TManagementMethodForm::LanguageChanged();
    SetTexts();
}

// Row i has to show result object i: deleting, moving and dropping use the row index directly as
// an index into the result objects. Clearing the list also loses the selection, which MoveSelected
// therefore sets again.
void TMethBuildObjectGroup::RefreshList() {
    ObjectListView->BeginUpdate();
    ObjectListView->Clear();
    if (FWorkQuery) {
        const TQClass_QQResultObjects& Objects = *FWorkQuery->QueryResult()->Objects();
        for (int i = 0; i < Objects.Count(); ++i) ObjectListView->AddListBoxItem(Objects.ResultObject(i));
    }
    ObjectListView->EndUpdate();
}

// Decides whether a tree node fits the group: first by kind, then by place in the tree, then by
// whether it is already listed. The group's own node is refused, so a group cannot take itself in.
bool TMethBuildObjectGroup::CanAddToGroup(TQOM_Elementar* ANode) {
    if (!ANode || !FNode || !FWorkQuery || ANode == FNode) return false;
    const bool Measurements = IsMeasurementGroup();
    auto* Object = dynamic_cast<TQOMDB_Object*>(ANode);
    auto* MesPoint = dynamic_cast<TQOMDB_MesPoint*>(ANode);
    auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(ANode);
    const bool MesQuery = dynamic_cast<TQOMDB_MesQuery*>(ANode) != nullptr;
    if (FWorkQuery->QueryResultType() == TQQ_QueryResultType::qqqrt_loc) {
        // A location group takes objects and queries that are not measurement queries. MesQuery is
        // tested separately because a measurement query node can pass the cast to
        // TQOMDB_ObjectQuery as well.
        if (!Object && !(Query && !MesQuery)) return false;
    } else if (Measurements) {
        if (!MesPoint && !MesQuery) return false;
    } else {
        return false;
    }
    // the same project node, or at database level the same database node
    TQOMDB_Database* Database = FNode->GetDataBaseKnoten();
    if (!Database || ANode->GetDataBaseKnoten() != Database) return false;
    // A group inside a project accepts nodes of that project only. A group at database level has
    // no project node, so this test is skipped and nodes from different projects of the same
    // database may be mixed.
    if (TQOMDB_Project* Project = FNode->GetProjektKnoten(); Project && ANode->GetProjektKnoten() != Project)
        return false;
    const TQClass_QQResultObjects& Listed = *FWorkQuery->QueryResult()->Objects();
    // An object counts as listed only when project and location ID both match, so equal location
    // IDs from two projects can stand side by side. Measurement points are looked up by INV_ID
    // alone. Query nodes get no such test here.
    if (Object) return !Listed.FindLocationObject(Object->PRJ_ID(), Object->LOC_ID());
    if (MesPoint) return !Listed.FindMesPointObject(MesPoint->INV_ID());
    return true;
}

bool TMethBuildObjectGroup::AddZIVNode(TQOM_Elementar* ANode) {
    if (!CanAddToGroup(ANode)) return false;
    ObjectListView->clearSelection();
    const TQQResultObjectTypes Kinds = IsMeasurementGroup() ? TQQResultObjectTypes{TQQResultObjectType::tmofot_mespoint}
                                                            : TQQResultObjectTypes{TQQResultObjectType::tmofot_location};
    // At database level there is no project node and the project ID passed on is empty.
    const QString ProjectID = FNode->GetProjektKnoten() ? FNode->GetProjektKnoten()->PRJ_ID() : QString();
    const bool Added = ANode->AddObjectsToQueryResult(*FWorkQuery->QueryResult(), Kinds, ProjectID);
    // The list and the main window are updated only if the node really added something. The focus
    // goes to the list in both cases.
    if (Added) {
        RefreshList();
        PostToMainWindow(MQ3_ShowNodeMethods, 0);
    }
    ObjectListView->setFocus();
    return Added;
}

void TMethBuildObjectGroup::AddQOMNode(TQOM_Elementar* ANode) {
    if (ANode) AddZIVNode(ANode);
}

// The list itself is accepted as a source because its entries can be reordered by dragging. Tree
// nodes need only offer CWT_AddToLocGroup at this stage; the closer test of CanAddToGroup follows
// in AddZIVNode when the node is dropped.
bool TMethBuildObjectGroup::ListDragOver(QObject* ASource) const {
    if (ASource == ObjectListView) return true;
    const TQOM_Elementar* Node = DraggedTreeNode(ASource);
    return Node && Node->HasMethodInList(TMethodIdent::CWT_AddToLocGroup);
}

void TMethBuildObjectGroup::ListDragDrop(QObject* ASource, int ADestinationIndex) {
    if (ASource != ObjectListView) {
        if (ListDragOver(ASource)) AddZIVNode(DraggedTreeNode(ASource));
        return;
    }
    // inside the list: the dragged entries move to the drop position
    TQClass_QQResultObjects& Objects = *FWorkQuery->QueryResult()->Objects();
    std::vector<int> Moved;
    for (TQuarvoCxTreeListNode* Row : ObjectListView->SelectedNodes()) Moved.push_back(Row->Index());
    std::sort(Moved.begin(), Moved.end());
    if (Moved.empty()) return;
    std::vector<TQ_Object*> Taken;
    // The drop position counts in the list before the move and becomes the position after the
    // taken entries are gone. With A B C D E, dragging A and C to position 4 starts at 4; taking C
    // (2) lowers it to 3, taking A (0) to 2. B D E remain, and A and C go in at 2 and 3: B D A C
    // E. A negative index means the end of the list.
    int Destination = ADestinationIndex < 0 ? Objects.Count() : ADestinationIndex;
    // Going from the highest index down keeps the lower ones valid. AtDelete hands the entry over
    // without freeing it, so Taken holds it until AtInsert takes ownership again; inserting at the
    // front restores the original order.
    for (auto It = Moved.rbegin(); It != Moved.rend(); ++It) {
        if (*It < Destination) --Destination;
        Taken.insert(Taken.begin(), Objects.AtDelete(*It));
    }
    for (size_t i = 0; i < Taken.size(); ++i)
        Objects.AtInsert(int(Destination + i), std::unique_ptr<TQ_Object>(Taken[i]));
    RefreshList();
}

bool TMethBuildObjectGroup::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == ObjectListView->viewport() &&
        HandleTreeNodeDrop(
            AEvent, [this](QObject* ASource) { return ListDragOver(ASource); },
            [this](QObject* ASource, QEvent* ADrop) {
                const QPoint At = static_cast<QDropEvent*>(ADrop)->position().toPoint();
                const QModelIndex Index = ObjectListView->indexAt(At);
                // A drop on a row puts the entries before that row. Below the last row indexAt
                // finds nothing, and -1 makes ListDragDrop append them.
                ListDragDrop(ASource, Index.isValid() ? Index.row() : -1);
            }))
        return true;
    return TManagementMethodForm::eventFilter(AWatched, AEvent);
}

void TMethBuildObjectGroup::BtnDeleteClick() {
    if (!FWorkQuery) return;
    std::vector<int> Rows;
    for (TQuarvoCxTreeListNode* Row : ObjectListView->SelectedNodes()) Rows.push_back(Row->Index());
    // Highest row first: with rows 1 and 3 selected, freeing 1 first would shift the entry at 3 to
    // 2, and the second call would hit the wrong one.
    std::sort(Rows.begin(), Rows.end(), std::greater<int>());
    TQClass_QQResultObjects& Objects = *FWorkQuery->QueryResult()->Objects();
    for (int Row : Rows) Objects.AtFree(Row);
    if (Rows.empty()) return;
    RefreshList();
    PostToMainWindow(MQ3_ShowNodeMethods, 0);
}

void TMethBuildObjectGroup::MoveSelected(int ADelta) {
    if (!FWorkQuery) return;
    TQClass_QQResultObjects& Objects = *FWorkQuery->QueryResult()->Objects();
    std::vector<int> Rows;
    for (TQuarvoCxTreeListNode* Row : ObjectListView->SelectedNodes()) Rows.push_back(Row->Index());
    std::sort(Rows.begin(), Rows.end());
    // The selection moves as a whole or not at all. If its first row is already at the top, or its
    // last at the bottom, nothing changes, even when other selected rows would have room.
    if (Rows.empty() || (ADelta < 0 && Rows.front() == 0) || (ADelta > 0 && Rows.back() == Objects.Count() - 1))
        return;
    // Downward moves start with the lowest row on screen so that selected neighbours don't
    // overtake each other. In A B C D with rows 1 and 2 selected, moving 2 and then 1 gives A D B
    // C; in ascending order B would be moved twice and C would slip back.
    if (ADelta > 0) std::reverse(Rows.begin(), Rows.end());
    for (int Row : Rows) {
        std::unique_ptr<TQ_Object> Taken(Objects.AtDelete(Row));
        Objects.AtInsert(Row + ADelta, std::move(Taken));
    }
    RefreshList();
    // Rows still holds the old indices, so the moved entries are found at Row + ADelta. Selecting
    // them again lets the user press the button repeatedly.
    for (int Row : Rows)
        if (TQuarvoCxTreeListNode* Node = ObjectListView->Root()->Items(Row + ADelta)) Node->SetSelected(true);
}

void TMethBuildObjectGroup::BtnRefreshClick() {
    if (!FWorkQuery || !FDatabase) return;
    // Works on the working copy, not on the node's query.
    TQClass_QueryMethod_RefeshGroupObjectNames::Execute(*FDatabase, *FWorkQuery);
    RefreshList();
}

void TMethBuildObjectGroup::BtnPropertiesClick() {
    // the restrictions of the working copy, stored with the group by Apply or OK
    TQClass_UserRestrictions* Restrictions = FWorkQuery ? FWorkQuery->UserRestrictions() : nullptr;
    if (!Restrictions) return;
    ExecutePropertiesDialog(Restrictions, GetText(8758), nullptr, pos(), TEW_PosType::ewpt_TopLeft, {}, 800, 700, -1,
                            nullptr, QEvent::None);
}

void TMethBuildObjectGroup::SaveGroup() {
    if (!FWorkQuery || !FNodeQuery || !FDatabase || !FPrjDefItem) return;
    // Only trailing blanks are cut. A name of blanks alone becomes empty and is replaced by text
    // 1955, so a group is not stored without a name.
    QString Name = TrimRight(EDGroupName->text());
    if (Name.isEmpty()) Name = GetText(1955);
    FWorkQuery->SetQueryName(Name);
    // Has to come before the two copies below, so that the node's query and the definition both
    // receive the reduced project list.
    FWorkQuery->QueryResult()->DeleteUnUsedProjects();
    FNodeQuery->AssignClass(FWorkQuery.get());
    FPrjDefItem->SetObj_Name(Name);
    FPrjDefItem->InitializeQuery(FWorkQuery.get());
    // The call gets a local pointer, so FPrjDefItem keeps its value for a further save; after
    // Assign the window stays open and the working copy can be edited on.
    TQClass_PrjDefItem* Item = FPrjDefItem;
    FDatabase->QUERY_HandleData(TExeCmdAction::tecmd_update, FPrjDefsPool, Item, FPrjDefItems);
    // Shows the name as stored, without trailing blanks or with the default filled in.
    EDGroupName->setText(Name);
    FNode->TreeViewUI_SelectNode();
    FNode->TreeViewUI_RefreshNodeName();
    FNode->TreeViewUI_RefreshChildNodes(false);
}

void TMethBuildObjectGroup::BtnOKClick() {
    // If saving throws, the messages below are not posted and the window stays open with its
    // edits.
    SaveGroup();
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
    PostToMainWindow(MQ3_FocusTree, 1);
}

// Writes nothing back: edits since the last save exist only in the working copy. What Assign has
// already stored stays stored.
void TMethBuildObjectGroup::BtnCancelClick() {
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
}

// ---------------------------------------------------------------------------------------------------------------
// Deleting a group or a query

TMethDeleteObjectQueryBase::TMethDeleteObjectQueryBase(QWidget* AOwner, bool AGroup)
    : TManagementMethodForm(AOwner), FGroup(AGroup) {
    setObjectName(AGroup ? QStringLiteral("MethDeleteObjectGroup") : QStringLiteral("MethDeleteObjectQuery"));
    resize(370, 300);
    setWindowTitle(GetText(AGroup ? 2351 : 2342));
    TracingCaption->setText(GetText(AGroup ? 2351 : 2342));
    SetMethodPicture(AGroup ? 15 : 13);
    LBQuestion = AddLabel(QStringLiteral("LBQuestion"), GetText(AGroup ? 2352 : 2348));
    QueryName = AddNameLabel(QStringLiteral("QueryName"), true);
    LB2 = AddLabel(QStringLiteral("LB2"), GetText(2334));
    LB3 = AddLabel(QStringLiteral("LB3"), GetText(2673));
    Body->addStretch(1);
    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1729, BtnCancel, QStringLiteral("BtnCancel"), 1730, true,
                  [this] { BtnOKClick(); });
}

bool TMethDeleteObjectQueryBase::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (!Node) return false;
    QueryName->setText(Node->UserClassName());
    if (!Node->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefItems, PrjDefsPool)) return false;
    FNode = Node;
    return true;
}

void TMethDeleteObjectQueryBase::BtnOKClick() {
    if (!FNode || !Database || !PrjDefItem) return;
    // Sent, not posted: the main form has handled the message before the definition is deleted in
    // the next step.
    if (ApplicationMainForm) SendMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RemoveSelectedNode, 0);
    TQClass_PrjDefItem* Item = PrjDefItem;
    Database->QUERY_HandleData(TExeCmdAction::tecmd_delete, PrjDefsPool, Item, PrjDefItems);
    // The pointer would dangle after the deletion. With it cleared, another call of BtnOKClick
    // returns at the first test.
    PrjDefItem = nullptr;
    // the freed definition leaves no node pointing at it
    TQOMDB_ObjectQuery* Node = FNode;
    FNode = nullptr;
    Node->SetQPrjDefItem(nullptr);
    // The parent is fetched while the node still exists and is selected before the child goes, so
    // the selection does not rest on a node being removed. Node must not be used after
    // TreeViewUI_RemoveChildNode.
    auto* Parent = dynamic_cast<TQ_Quarvo*>(Node->ParentQuarvo);
    if (auto* ParentNode = dynamic_cast<TQOM_Elementar*>(Parent)) ParentNode->TreeViewUI_SelectNode();
    if (Parent)
        Parent->TreeViewUI_RemoveChildNode(Node);
    done(mrOk);
}

// ---------------------------------------------------------------------------------------------------------------
// Duplicating a query

TMethDuplicateObjectQuery::TMethDuplicateObjectQuery(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethDuplicateObjectQuery"));
    resize(420, 420);
    setWindowTitle(GetText(2537));
    TracingCaption->setText(GetText(2994));
    SetMethodPicture(44);
    AddLabel(QStringLiteral("LBHelp"), GetText(2590));
    AddLabel(QStringLiteral("LBP"), GetTextColon(2591));
    PrjView = new TQuarvoCxTreeList(this);
    PrjView->setObjectName(QStringLiteral("PrjView"));
    PrjView->SimpleView();
    PrjView->AddColumn(2591);
    PrjView->AddColumn(QStringLiteral("ID"), 70);
    PrjView->setRootIsDecorated(false);
    PrjView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Body->addWidget(PrjView, 1);
    connect(PrjView, &QAbstractItemView::doubleClicked, this, [this] { GuardedCall([&] { BtnOKClick(); }); });
    ButtonAlle = AddButton(QStringLiteral("ButtonAlle"), 1733);
    connect(ButtonAlle, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonAlleClick(); }); });
    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, false,
                  [this] { BtnOKClick(); });
}

bool TMethDuplicateObjectQuery::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (!Node) return false;
    TQClass_QQQuery* Query = Node->ObjectQueryNeeded();
    TQClass_DatabaseProject* Project = Node->GetProjekt();
    TQOMDB_Database* DatabaseNode = Node->GetDataBaseKnoten();
    if (!Query || !Project || !DatabaseNode || !DatabaseNode->FDatabase) return false;
    ALocQuery = Node;
    // Stays null for a query that is not a measurement query.
    AMesQuery = dynamic_cast<TQOMDB_MesQuery*>(Node);
    TheQuery = Query;
    TheProjekt = Project;
    TheDBNode = DatabaseNode;
    Database = DatabaseNode->FDatabase;
    // The project list lives only in this method. The rows therefore carry name and ID as text,
    // and BtnOKClick reads the ID back from column 1.
    auto Projects = CreateRoot<TQClass_ProjectList>();
    Database->PRJMAN_ReadProjectList(*Projects, true, true);
    PrjView->Clear();
    TQuarvoCxTreeListNode* Current = nullptr;
    for (int i = 0; i < Projects->Count(); ++i) {
        const TQClass_ProjectParams& Params = *Projects->Project(i);
        TQuarvoCxTreeListNode* Row = PrjView->AddItem();
        Row->SetTexts(0, Params.PrjName());
        Row->SetTexts(1, Params.PrjID());
        if (Params.PrjID() == Project->DatabaseProject_ProjectID()) Current = Row;
    }
    // The query's own project is preselected; if it is not in the list, the first row is taken,
    // and an empty list leaves nothing selected.
    if (!Current && PrjView->Root()->Count() > 0) Current = PrjView->Root()->Items(0);
    if (Current) Current->SetSelected(true);
    return true;
}

void TMethDuplicateObjectQuery::ButtonAlleClick() {
    for (int i = 0; i < PrjView->Root()->Count(); ++i) PrjView->Root()->Items(i)->SetSelected(true);
}

void TMethDuplicateObjectQuery::BtnOKClick() {
    if (!TheQuery || !TheDBNode || !Database || !TheProjekt) return;
    std::vector<TQuarvoCxTreeListNode*> Selected;
    for (int i = 0; i < PrjView->Root()->Count(); ++i)
        if (PrjView->Root()->Items(i)->Selected()) Selected.push_back(PrjView->Root()->Items(i));
    const QString CurrentID = TheProjekt->DatabaseProject_ProjectID();
    const TQQ_QueryResultType ResultType = TheQuery->QueryResultType();
    RunWithProgress(2537, int(Selected.size()) + 1, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        for (TQuarvoCxTreeListNode* Row : Selected) {
            // Cancelling takes effect between two projects. Copies stored before that remain.
            if (ProgressCancelled) break;
            const QString ProjectID = Row->Texts(1);
            if (QAction) QAction->SetActionTxtInc(Row->Texts(0));
            TQOMDB_Project* ProjectNode = nullptr;
            try {
                ProjectNode = TheDBNode->ProjektNeeded(ProjectID);
            } catch (const EQuarvoError&) {
                // a project that the tree cannot show is passed over
            }
            // ProjectNode is still null if ProjektNeeded threw, and the loop goes on with the next
            // project. Exceptions other than EQuarvoError are not caught here and end the whole
            // run.
            TQClass_DatabaseProject* Project = ProjectNode ? ProjectNode->GetProjekt() : nullptr;
            if (!Project) continue;
            TQClass_PrjDefItem* Item = Database->QUERY_AddQuery(TheQuery->QueryExecuteType(), ResultType,
                                                                TheQuery->QueryName(), ProjectID,
                                                                *Project->ProjectQueries());
            // The order matters: the new definition first takes over the source query, and only
            // then is its own query changed into a user query and moved from the source project's
            // ID to the target's. Done earlier, these changes would be overwritten by the source.
            Item->InitializeQuery(TheQuery);
            Item->SetObj_Name(TheQuery->QueryName());
            TQClass_QQQuery* Copy = Item->Query();
            Copy->SetQueryType(TQQ_QueryType::qqqqt_User);
            Copy->ChangeQueryPrjID(CurrentID, ProjectID);
            // a copy for another project is stored, not run
            if (ProjectID != CurrentID) Copy->Executed = false;
            Database->QUERY_HandleData(TExeCmdAction::tecmd_update, ProjectID, Item, nullptr);
            TQOM_Elementar* Parent = ResultType == TQQ_QueryResultType::qqqrt_mes ? ProjectNode->GetMesPointsNode()
                                                                                   : ProjectNode->GetLocationsNode();
            // The copy is already stored at this point, so skipping only concerns the view: a
            // branch without child nodes gets no node added here.
            if (!Parent || Parent->TreeViewUI_ChildCount() == 0) continue;
            TQOMDB_ObjectQuery* NewNode = Parent->AddLocQueryKnoten(Item, -1);
            // The new node is selected only for a single copy within the same project. With
            // several targets or another project the tree selection stays where it was.
            if (NewNode && Selected.size() == 1 && ProjectID == CurrentID) NewNode->TreeViewUI_SelectNode();
        }
    });
    done(mrOk);
}

} // namespace quarvo
