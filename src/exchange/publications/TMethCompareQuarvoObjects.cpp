/*
 * Lets a user load database objects into a destination list and a source list, link them in pairs,
 * compare the pairs and carry differences over. All work on objects goes through one processor,
 * FQuarvoCompareProcessing; the window keeps lists and views in step with its collections. Control
 * runs from the loading page to the main result page and from there to a table, record or class
 * page, with one page shown at a time. FShownCompareObject and FShownTable remember what a detail
 * page was opened for, so that closing it can tidy up and return to the right page. Views point at
 * objects of the processor, so they are disconnected before those objects are freed.
 */
#include "exchange/publications/TMethCompareQuarvoObjects.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "editors/management/TreeNodeDrop.h"
#include "exchange/compare/TDlg_CompareClasses.h"
#include "exchange/compare/TQuarvoCompareViews.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QToolTip>
#include <QVBoxLayout>

namespace quarvo {

namespace {

using Side = TAddObjectsTarget;
using Display = TClassCompareDisplay;

QPushButton* NewButton(QWidget* AParent, const char* AName, quint16 AText) {
    auto* Button = new QPushButton(GetText(AText), AParent);
    Button->setObjectName(QLatin1String(AName));
    return Button;
}

// Word wrap lets long help texts break over several lines instead of forcing the window wide. Bold
// is set on a copy of the label's own font, so family and size stay as the style gives them.
QLabel* NewLabel(QWidget* AParent, const char* AName, const QString& AText, bool ABold = false) {
    auto* Label = new QLabel(AText, AParent);
    Label->setObjectName(QLatin1String(AName));
    Label->setWordWrap(true);
    if (ABold) {
        QFont Font = Label->font();
        Font.setBold(true);
        Label->setFont(Font);
    }
    return Label;
}

QWidget* NewPage(QWidget* AParent, const char* AName) {
    auto* Page = new QWidget(AParent);
    Page->setObjectName(QLatin1String(AName));
    return Page;
}

// "first\r\n(second)"
QString TwoLineHint(quint16 AFirst, quint16 ASecond) {
    return GetText(AFirst) + QStringLiteral("\r\n(") + GetText(ASecond) + QLatin1Char(')');
}

// The text, or "text: database" once the side's database is known.
QString SideCaption(quint16 AText, const TQClass_Database* ADatabase) {
    return ADatabase ? GetTextColonSpace(AText) + ADatabase->DatabaseName() : GetText(AText);
}

// Joins the parts of header captions, as in "object / table / record".
const QString Separator = QStringLiteral(" / ");

// Switches the view to all differences; one that shows them already re-applies its display.
void ShowAllDifferences(TQuarvoClassCompareView& AView) {
    if (AView.ClassCompareDisplay() == Display::ccmpstd_AllDiffs)
        AView.CheckDisplayOption();
    else
        AView.SetClassCompareDisplay(Display::ccmpstd_AllDiffs);
}

// The captions of both sides, both bars, the root drawn simply or not, and drag and drop on or off.
void SetupSideView(TQuarvoClassCompareView& AView, bool ASimpleRoot, bool ADragDrop) {
    AView.SetLeftCaption(GetText(2361));
    AView.SetRightCaption(GetText(3141));
    AView.SetDrawSimpleRootNode(ASimpleRoot);
    AView.SetShowHeaderPanel(true);
    AView.SetShowToolsPanel(true);
    AView.SetSupportsDragDrop(ADragDrop);
}

// Gives null for a null node, for a node without data and for data of another type, so callers can
// pass whatever lies under the mouse and test only the result.
TQClass_LoadedQuarvoObject* LoadedObjectOf(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TQClass_LoadedQuarvoObject*>(ANode->Data()) : nullptr;
}

} // namespace

// Builds the widgets first, then wires them. The processor is created at the top because
// SetControlStatus, called at the end and from selection changes, dereferences it without a test.
// SetupLists and SetupViews need the lists and views to exist already.
TMethCompareQuarvoObjects::TMethCompareQuarvoObjects(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethCompareQuarvoObjects"));
    setWindowTitle(GetText(6233));
    FQuarvoCompareProcessing = CreateRoot<TQClass_QuarvoCompareProcessing>();

    auto* Main = new QVBoxLayout(this);
    LBHelp = NewLabel(this, "LBHelp",
                      QStringList{GetText(6259), GetText(6261), GetText(6263), GetText(6264)}.join(QLatin1Char(' ')));
    Main->addWidget(LBHelp);

    // the loading page
    PNLoadObjects = NewPage(this, "PNLoadObjects");
    auto* Load = new QVBoxLayout(PNLoadObjects);
    Load->setContentsMargins(0, 0, 0, 0);
    Splitter = new QSplitter(Qt::Vertical, PNLoadObjects);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // Together with the minimum height of 200 for the object lists, this keeps the splitter handle
    // from folding either half away completely.
    Splitter->setChildrenCollapsible(false);
    PNObjects = NewPage(Splitter, "PNObjects");
    PNObjects->setMinimumHeight(200);
    auto* Sides = new QHBoxLayout(PNObjects);
    Sides->setContentsMargins(0, 0, 0, 0);
    Sides->setSpacing(0);
    // Builds one column: caption, database name, list and delete button. A left margin of 0 also
    // marks the destination column and picks its object names, so the margins are not free to
    // change: destination passes 0 and 10, source 10 and 0. As the layout between them has no
    // spacing, the gap is 10 + 10 = 20 pixels.
    auto AddSide = [&](const char* AName, quint16 ACaption, QLabel*& ACaptionLabel, QLabel*& ADatabaseLabel,
                       quint16 ADatabaseText, TQuarvoCxTreeList*& AList, QPushButton*& ADelete, int ALeft,
                       int ARight) {
        auto* Panel = NewPage(PNObjects, AName);
        auto* Column = new QVBoxLayout(Panel);
        Column->setContentsMargins(ALeft, 0, ARight, 0);
        ACaptionLabel = NewLabel(Panel, ALeft == 0 ? "LBDestination" : "LBSource", GetText(ACaption));
        ADatabaseLabel = NewLabel(Panel, ALeft == 0 ? "LBDestinationDB" : "LBSourceDB", GetText(ADatabaseText), true);
        AList = new TQuarvoCxTreeList(Panel);
        ADelete = NewButton(Panel, ALeft == 0 ? "BtnDeleteDestination" : "BtnDeleteSource", 6245);
        Column->addWidget(ACaptionLabel);
        Column->addWidget(ADatabaseLabel);
        Column->addWidget(AList, 1);
        Column->addWidget(ADelete, 0, Qt::AlignLeft);
        Sides->addWidget(Panel, 1);
    };
    AddSide("PNDestination", 6247, LBDestination, LBDestinationDB, 2361, FDestinationObjects, BtnDeleteDestination, 0,
            10);
    AddSide("PNSource", 6248, LBSource, LBSourceDB, 3141, FSourceObjects, BtnDeleteSource, 10, 0);
    FDestinationObjects->setObjectName(QStringLiteral("FDestinationObjects"));
    FSourceObjects->setObjectName(QStringLiteral("FSourceObjects"));

    auto* LinksPanel = NewPage(Splitter, "PNLinks");
    auto* Links = new QVBoxLayout(LinksPanel);
    Links->setContentsMargins(0, 0, 0, 0);
    LBLinks = NewLabel(LinksPanel, "LBLinks", GetText(2223), true);
    // Text 6246 is also the caption of BtnAutoConnect, so the help quotes the button exactly as it
    // is labelled, in whatever language the texts are.
    LBLinkHelp = NewLabel(LinksPanel, "LBLinkHelp",
                          Format(GetText(6253), {GetText(6246)}) + QLatin1Char(' ') + GetText(6254));
    auto* LinkButtons = new QHBoxLayout;
    BtnAutoConnect = NewButton(LinksPanel, "BtnAutoConnect", 6246);
    BtnRemoveLinks = NewButton(LinksPanel, "BtnRemoveLinks", 6249);
    LinkButtons->addWidget(BtnAutoConnect);
    LinkButtons->addWidget(BtnRemoveLinks);
    LinkButtons->addStretch(1);
    FConnectedObjects = new TQuarvoCxTreeList(LinksPanel);
    FConnectedObjects->setObjectName(QStringLiteral("FConnectedObjects"));
    LBCompare = NewLabel(LinksPanel, "LBCompare", GetText(6233), true);
    LBCompare->setAlignment(Qt::AlignHCenter);
    BtnCompare = NewButton(LinksPanel, "BtnCompare", 6250);
    Links->addWidget(LBLinks);
    Links->addWidget(LBLinkHelp);
    Links->addLayout(LinkButtons);
    Links->addWidget(FConnectedObjects, 1);
    Links->addSpacing(5);
    Links->addWidget(LBCompare);
    Links->addWidget(BtnCompare, 0, Qt::AlignHCenter);
    Load->addWidget(Splitter, 1);
    Main->addWidget(PNLoadObjects, 1);

    // the compare pages
    auto AddViewPage = [&](const char* AName, QWidget*& APage, QWidget* AView) {
        APage = NewPage(this, AName);
        auto* Layout = new QVBoxLayout(APage);
        Layout->setContentsMargins(0, 0, 0, 0);
        AView->setParent(APage);
        Layout->addWidget(AView);
        Main->addWidget(APage, 1);
        APage->hide();
    };
    FMainCompareView = new TQuarvoClassCompareView(this);
    FTableCompareView = new TQuarvoClassCompareView(this);
    FRecordCompareView = new TQuarvoCompareRecordView(this);
    FClassCompareView = new TQuarvoClassCompareView(this);
    AddViewPage("PNMainCompareView", PNMainCompareView, FMainCompareView);
    AddViewPage("PNTableCompareView", PNTableCompareView, FTableCompareView);
    AddViewPage("PNRecordCompareView", PNRecordCompareView, FRecordCompareView);
    AddViewPage("PNClassCompareView", PNClassCompareView, FClassCompareView);

    SetupLists();
    SetupViews();
    // The click handlers run inside GuardedCall, like the other signal handlers here, so the work
    // is not called bare from Qt's signal dispatch.
    connect(BtnDeleteDestination, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { BtnDeleteObjectsClick(Side::aot_Destination); }); });
    connect(BtnDeleteSource, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { BtnDeleteObjectsClick(Side::aot_Source); }); });
    connect(BtnAutoConnect, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnAutoConnectClick(); }); });
    connect(BtnRemoveLinks, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnRemoveLinksClick(); }); });
    connect(BtnCompare, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnCompareClick(); }); });
    // Brings buttons and column captions to the empty state: nothing selected, no objects, no
    // links.
    SetControlStatus();
}

// The child widgets are destroyed only by the QWidget base destructor, after this body has run, so
// they outlive the processor. Clearing the lists can also raise selectionChanged, which leads to
// SetControlStatus and from there to the processor; the reset therefore has to stay last.
TMethCompareQuarvoObjects::~TMethCompareQuarvoObjects() {
    // the views and lists show objects of the processor: they let go of them before it goes
    FMainCompareView->ClearClassConnection();
    FTableCompareView->ClearClassConnection();
    FClassCompareView->ClearClassConnection();
    FRecordCompareView->ClearClassConnection();
    FDestinationObjects->Clear();
    FSourceObjects->Clear();
    FConnectedObjects->Clear();
    FQuarvoCompareProcessing.reset();
}

// Prepares the two object lists alike and gives the link list its three columns.
void TMethCompareQuarvoObjects::SetupLists() {
    for (TQuarvoCxTreeList* List : {FDestinationObjects, FSourceObjects}) {
        List->PrepareAsListBox(List == FDestinationObjects ? 2361 : 3141, TQuarvoColumnSortOrder::cso_Ascending);
        List->setSelectionMode(QAbstractItemView::ExtendedSelection);
        List->setAcceptDrops(true);
        // In a scroll area the viewport is the widget that receives mouse and drag events, so both
        // the drop flag and the event filter go there and not only on the list.
        List->viewport()->setAcceptDrops(true);
        List->viewport()->installEventFilter(this);
        // The connection belongs to the selection model the list has at this moment. Giving the
        // list another model later would replace the selection model, and the buttons would no
        // longer follow the selection.
        connect(List->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { GuardedCall([&] { SetControlStatus(); }); });
    }
    // The column order is relied on elsewhere: AddLinkRow writes the destination name to 0, the
    // display name to 1 and the source name to 2, and LinkListHint answers for column 1 alone.
    FConnectedObjects->AddColumn(7823, 400);
    FConnectedObjects->AddColumn(2911, 150);
    FConnectedObjects->AddColumn(7824, 400);
    FConnectedObjects->SimpleView();
    FConnectedObjects->setRootIsDecorated(false);
    FConnectedObjects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FConnectedObjects->viewport()->installEventFilter(this);
    connect(FConnectedObjects->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { SetControlStatus(); }); });
}

// Ties the four views to the handlers of this window. Tag 1 is the closing tool in all the click
// handlers. The execute handlers of the main, table and record views use their tag just to fetch
// the tool's hint as the caption of the delete question.
void TMethCompareQuarvoObjects::SetupViews() {
    TQuarvoClassCompareView& Main = *FMainCompareView;
    SetupSideView(Main, false, true);
    Main.SetToolsVisibility({1, 6, 7, 5, 4, 8});
    Main.SetToolHint(7, TwoLineHint(6217, 6216));
    Main.SetToolHint(6, TwoLineHint(6217, 6214));
    Main.SetToolHint(4, TwoLineHint(6212, 6214));
    Main.SetToolHint(5, TwoLineHint(6212, 6216));
    Main.SetToolHint(8, GetText(6218));
    Main.OnToolStateChanged = [this](QWidget*) { MainToolStateChanged(); };
    Main.OnToolClick = [this](QWidget*, int ATag) { MainToolClick(ATag); };
    Main.OnExecuteUpdate = [this](QWidget*, int ATag) { MainExecuteUpdate(ATag); };
    Main.OnShowDetails = [this](QWidget*, TQ_Quarvo* AElement) { ShowElementDetails(AElement); };

    TQuarvoClassCompareView& Table = *FTableCompareView;
    SetupSideView(Table, true, true);
    Table.SetToolsVisibility({1, 2, 3, 6, 7, 5, 4, 8});
    Table.SetToolHint(2, GetText(6201));
    Table.SetToolHint(3, GetText(6203));
    Table.SetToolHint(6, TwoLineHint(6202, 6198));
    Table.SetToolHint(7, TwoLineHint(6202, 6201));
    Table.SetToolHint(4, TwoLineHint(6185, 6198));
    Table.SetToolHint(5, TwoLineHint(6185, 6201));
    Table.SetToolHint(8, GetText(6204));
    Table.OnToolStateChanged = [this](QWidget*) { TableToolStateChanged(); };
    Table.OnToolClick = [this](QWidget*, int ATag) { TableToolClick(ATag); };
    Table.OnExecuteUpdate = [this](QWidget*, int ATag) { TableExecuteUpdate(ATag); };
    Table.OnShowDetails = [this](QWidget*, TQ_Quarvo* AElement) { ShowElementDetails(AElement); };

    FRecordCompareView->OnToolClick = [this](QWidget*, int ATag) { RecordToolClick(ATag); };
    FRecordCompareView->OnExecuteUpdate = [this](QWidget*, int ATag) { RecordExecuteUpdate(ATag); };

    TQuarvoClassCompareView& Class = *FClassCompareView;
    // The class view takes no drag and drop and has no execute handler: its update runs through
    // ClassToolClick with tags 8 and 9. Which of the two is visible is decided anew in
    // ShowElementDetails.
    SetupSideView(Class, true, false);
    Class.SetToolCaption(TClassCompareState::ccmpst_SameClassPropsDifferent, GetText(6237));
    Class.OnToolClick = [this](QWidget*, int ATag) { ClassToolClick(ATag); };
    Class.OnShowDetails = [this](QWidget*, TQ_Quarvo* AElement) { ClassShowDetails(AElement); };
}

// Tells whether the current tree node is of a kind this window can start from. The databases node
// is accepted too, although DisplayNode loads nothing for it, so the window then opens with empty
// lists.
bool TMethCompareQuarvoObjects::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    return dynamic_cast<TQOMDB_Databases*>(Node) || dynamic_cast<TQOMDB_ObjectQuery*>(Node) ||
           dynamic_cast<TQOMDB_Object*>(Node);
}

// A query or object node is loaded into the destination side straight away; the source side is
// left for the user to fill. The messages come last, when list and buttons already show the result
// of loading.
void TMethCompareQuarvoObjects::DisplayNode() {
    TQOM_Elementar* Node = QOMClass();
    if (dynamic_cast<TQOMDB_ObjectQuery*>(Node) || dynamic_cast<TQOMDB_Object*>(Node)) {
        FQuarvoCompareProcessing->AddObjectsFromQOM(Node, Side::aot_Destination);
        RebuildObjectList(Side::aot_Destination);
    }
    SetControlStatus();
    ShowLoadMessages();
}

// Passes while fewer than two method forms are listed. From two on, the user gets a message and
// the answer is no.
bool TMethCompareQuarvoObjects::CanShowNoModalMethod() {
    if (ScreenMethodForms().size() < 2) return true;
    MsgDlgRes(2570, 6233, TMsgDlgType::mtInformation);
    return false;
}

// The splitter has its real height only once the window is laid out, so the sizes are set at the
// first show and not in the constructor. Later shows return early and keep both the user's
// splitter position and the current page.
void TMethCompareQuarvoObjects::showEvent(QShowEvent* AEvent) {
    TQuarvoMethodForm::showEvent(AEvent);
    if (!FFirstShow) return;
    FFirstShow = false;
    // The upper half never goes below 200, the minimum height of the object lists. A height of 700
    // gives 350 and 350; a height of 300 gives 200 and 100; below 200 the lower part is clamped to
    // 0 instead of going negative.
    const int Half = std::max(200, Splitter->height() / 2);
    Splitter->setSizes({Half, std::max(0, Splitter->height() - Half)});
    ShowPage(PNLoadObjects);
}

TQuarvoCxTreeList* TMethCompareQuarvoObjects::ObjectList(TAddObjectsTarget ASide) const {
    return ASide == Side::aot_Destination ? FDestinationObjects : FSourceObjects;
}

// Derives all button states and both list captions from the current lists and the processor. It
// keeps no state of its own, so it can be called as often as needed, but it must follow a change
// of selection, row visibility, links or databases.
void TMethCompareQuarvoObjects::SetControlStatus() {
    TQClass_QuarvoCompareProcessing& Engine = *FQuarvoCompareProcessing;
    auto HasSelection = [](const TQuarvoCxTreeList* AList) { return !AList->SelectedNodes().empty(); };
    // Linked objects are hidden and not removed, so a list full of linked objects counts as empty
    // here. With nothing left to pair on one side, automatic linking is switched off.
    auto ShowsObject = [](const TQuarvoCxTreeList* AList) {
        for (const TQuarvoCxTreeListNode* Node : AList->AllNodes())
            if (Node->Visible()) return true;
        return false;
    };
    BtnDeleteDestination->setEnabled(HasSelection(FDestinationObjects));
    BtnDeleteSource->setEnabled(HasSelection(FSourceObjects));
    BtnAutoConnect->setEnabled(Engine.DestinationDatabase() && Engine.SourceDatabase() &&
                               ShowsObject(FDestinationObjects) && ShowsObject(FSourceObjects));
    BtnRemoveLinks->setEnabled(HasSelection(FConnectedObjects));
    BtnCompare->setEnabled(Engine.SyncObjects().Count() > 0);
    FDestinationObjects->ChangeColumnName(0, SideCaption(2361, Engine.DestinationDatabase()));
    FSourceObjects->ChangeColumnName(0, SideCaption(3141, Engine.SourceDatabase()));
}

// ---------------------------------------------------------------------------------------------------------------
// Loading and linking

namespace {
const QString ObjectDragMimeType = QStringLiteral("application/x-quarvo-compare-object");
} // namespace

// Writes the address of the dragging list as decimal text. It serves as a mark of identity that
// DragSource compares, and is never turned back into a pointer. The caller gets ownership and
// passes it on to the QDrag.
QMimeData* TMethCompareQuarvoObjects::NewObjectDragData(const TQuarvoCxTreeList* AList) {
    auto* Mime = new QMimeData;
    Mime->setData(ObjectDragMimeType, QByteArray::number(quintptr(AList)));
    return Mime;
}

// Finds out where a drag began. A drag with the list format is matched against this window's two
// lists by comparing the text, so one begun in the list of another window matches neither and
// yields null, which ObjectListDragOver refuses. Other drags, such as those from the tree, are
// known by the event's own source.
QObject* TMethCompareQuarvoObjects::DragSource(const QDropEvent& AEvent) const {
    const QMimeData* Mime = AEvent.mimeData();
    if (Mime && Mime->hasFormat(ObjectDragMimeType)) {
        const QByteArray Identity = Mime->data(ObjectDragMimeType);
        for (TQuarvoCxTreeList* List : {FDestinationObjects, FSourceObjects})
            if (Identity == QByteArray::number(quintptr(List))) return List;
        return nullptr;
    }
    return AEvent.source();
}

// Decides whether a drop would be taken, without changing anything. From the tree, query and
// object nodes are welcome anywhere on the list. From a list, the drag must come from the opposite
// side, with exactly one object selected there, and point at a row that holds a loaded object.
bool TMethCompareQuarvoObjects::ObjectListDragOver(QObject* ASource, TAddObjectsTarget ASide,
                                                   const TQuarvoCxTreeListNode* AUnderMouse) const {
    if (qobject_cast<TQuarvoTreeView*>(ASource)) {
        TQOM_Elementar* Node = DraggedTreeNode(ASource);
        return dynamic_cast<TQOMDB_ObjectQuery*>(Node) || dynamic_cast<TQOMDB_Object*>(Node);
    }
    const TQuarvoCxTreeList* Other = ObjectList(ASide == Side::aot_Destination ? Side::aot_Source : Side::aot_Destination);
    return ASource == Other && Other->SelectedNodes().size() == 1 && LoadedObjectOf(AUnderMouse);
}

void TMethCompareQuarvoObjects::ObjectListDragDrop(QObject* ASource, TAddObjectsTarget ASide,
                                                   TQuarvoCxTreeListNode* AUnderMouse) {
    // The check is repeated for the drop itself, and the code below depends on it: it proves that
    // the other list has exactly one selected node, so front() is valid, and that the row under
    // the mouse holds an object.
    if (!ObjectListDragOver(ASource, ASide, AUnderMouse)) return;
    if (qobject_cast<TQuarvoTreeView*>(ASource)) {
        FQuarvoCompareProcessing->AddObjectsFromQOM(DraggedTreeNode(ASource), ASide);
        RebuildObjectList(ASide);
    } else {
        const TQuarvoCxTreeList* Other =
            ObjectList(ASide == Side::aot_Destination ? Side::aot_Source : Side::aot_Destination);
        TQClass_LoadedQuarvoObject* Dragged = LoadedObjectOf(Other->SelectedNodes().front());
        TQClass_LoadedQuarvoObject* Target = LoadedObjectOf(AUnderMouse);
        if (Dragged) {
            // The destination object goes first whichever way the drag went. Dragging source S
            // onto destination D gives Target = D and Dragged = S; dragging D onto S gives Target
            // = S and Dragged = D. Both end as the pair (D, S).
            TQClass_LoadedQuarvoObject* Destination = ASide == Side::aot_Destination ? Target : Dragged;
            TQClass_LoadedQuarvoObject* Source = ASide == Side::aot_Destination ? Dragged : Target;
            // No link returned means no row; the lists then stay as they are apart from the
            // selection.
            if (TCollectionSyncItem* Link = FQuarvoCompareProcessing->ManualConnectObjects(Destination, Source))
                AddLinkRow(Link);
        }
        // Linked rows are about to be hidden. Without this, the selection could stay on a row
        // nobody sees and keep its delete button enabled.
        FDestinationObjects->clearSelection();
        FSourceObjects->clearSelection();
    }
    AfterDrop();
}

// The visibility of the rows feeds into the state of BtnAutoConnect, so the status has to be set
// after ApplyLinkVisibility. If the last free object of a side was just linked, it is the second
// call that disables the button.
void TMethCompareQuarvoObjects::AfterDrop() {
    SetControlStatus();
    ApplyLinkVisibility();
    SetControlStatus();
    ShowLoadMessages();
}

void TMethCompareQuarvoObjects::RebuildObjectList(TAddObjectsTarget ASide) {
    TQClass_LoadedQuarvoObjects* Objects = FQuarvoCompareProcessing->ObjectList(ASide);
    // a list view shows the numbered children; the list binds the collection, which removes its selected entries
    Objects->SetSortIDsByOrder();
    // The rebuilt rows know nothing of earlier links, so the visibility is applied again
    // afterwards; otherwise objects that are already linked would be offered a second time.
    ObjectList(ASide)->BuildFromQuarvoClass(Objects);
    ApplyLinkVisibility();
}

// Shows exactly the objects without a link. The flag on the object is the only source, so whoever
// adds or removes a link must have it set or cleared before calling this. Rows without a loaded
// object are left untouched.
void TMethCompareQuarvoObjects::ApplyLinkVisibility() {
    for (TQuarvoCxTreeList* List : {FDestinationObjects, FSourceObjects})
        for (TQuarvoCxTreeListNode* Node : List->AllNodes())
            if (TQClass_LoadedQuarvoObject* Object = LoadedObjectOf(Node)) Node->SetVisible(!Object->LinkFounded());
}

void TMethCompareQuarvoObjects::ShowLoadMessages() {
    TStringList& Messages = FQuarvoCompareProcessing->LoadObjectsMessages();
    if (Messages.Count() == 0) return;
    // The lines are copied to a protocol and the collected messages emptied before it is shown, so
    // the same lines do not turn up again after the next load. With no messages, no window
    // appears.
    TPTO_Protokoll Protocol;
    for (const QString& Line : Messages.ToQStringList()) Protocol.Add(Line);
    Messages.Clear();
    Protocol.Show(GetText(6233), GetText(6634));
}

// If the processor reports that it linked nothing, a message is shown and lists and selection stay
// as they were. Otherwise the link list is built anew, since the call does not tell which links
// were added.
void TMethCompareQuarvoObjects::BtnAutoConnectClick() {
    if (!FQuarvoCompareProcessing->AutoConnectObjects()) {
        MsgDlgRes(6257, 6246, TMsgDlgType::mtInformation);
        return;
    }
    RebuildLinkList();
    ApplyLinkVisibility();
    FDestinationObjects->clearSelection();
    FSourceObjects->clearSelection();
    SetControlStatus();
}

void TMethCompareQuarvoObjects::AddLinkRow(TCollectionSyncItem* ALink) {
    // Gives an empty text when the item is null or is not a loaded object, so a row can still be
    // written for such a link.
    auto Name = [](TObject* AItem) {
        auto* Object = dynamic_cast<TQClass_LoadedQuarvoObject*>(AItem);
        return Object ? Object->GetUserClassName() : QString();
    };
    TQuarvoCxTreeListNode* Row = FConnectedObjects->AddItem();
    Row->SetTexts(0, Name(ALink->FDestinationItem));
    Row->SetTexts(1, ALink->FDisplayName);
    Row->SetTexts(2, Name(ALink->FSourceItem));
    // The row keeps a plain pointer to the link, which belongs to the processor's collection.
    // BtnRemoveLinksClick and LinkListHint get from the row to the link through it, so it has to
    // be cut before the link is freed.
    Row->SetData(ALink);
}

// Rows follow the order of the processor's links. BeginUpdate and EndUpdate bracket the change, so
// clearing and refilling count as one update.
void TMethCompareQuarvoObjects::RebuildLinkList() {
    FConnectedObjects->BeginUpdate();
    FConnectedObjects->Clear();
    const TCollectionSyncItems& Links = FQuarvoCompareProcessing->SyncObjects();
    for (int i = 0; i < Links.Count(); ++i) AddLinkRow(Links.At(i));
    FConnectedObjects->EndUpdate();
}

// Gives the part of the compare identity after its first colon, for the middle column alone.
// "a:b:c" gives "b:c"; a text without a colon, an empty one or a row without a link gives an empty
// hint, which the event filter takes as nothing to show.
QString TMethCompareQuarvoObjects::LinkListHint(const TQuarvoCxTreeListNode* ANode, int AColumn) const {
    if (!ANode || AColumn != 1) return {};
    const auto* Link = dynamic_cast<const TCollectionSyncItem*>(ANode->Data());
    if (!Link || Link->FCompareIdent.isEmpty()) return {};
    const int Colon = Link->FCompareIdent.indexOf(QLatin1Char(':'));
    return Colon < 0 ? QString() : Link->FCompareIdent.mid(Colon + 1);
}

void TMethCompareQuarvoObjects::BtnRemoveLinksClick() {
    TCollectionSyncItems& Links = FQuarvoCompareProcessing->SyncObjects();
    for (TQuarvoCxTreeListNode* Row : FConnectedObjects->SelectedNodes()) {
        auto* Link = dynamic_cast<TCollectionSyncItem*>(Row->Data());
        if (!Link) continue;
        // Clearing the flag on both partners is what brings them back into the object lists when
        // ApplyLinkVisibility runs below. A null partner fails the cast and is passed over.
        for (TObject* Item : {Link->FDestinationItem, Link->FSourceItem})
            if (auto* Object = dynamic_cast<TQClass_LoadedQuarvoObject*>(Item)) Object->SetLinkFounded(false);
        // The row lets go of the link first, because FreeItem destroys it and the row lives on
        // until the list is rebuilt.
        Row->SetData(nullptr);
        Links.FreeItem(Link);
    }
    RebuildLinkList();
    ApplyLinkVisibility();
    SetControlStatus();
}

// The selection does not have to be passed on: the list is bound to the side's collection, which
// removes its selected entries itself. Only buttons and captions are left to refresh.
void TMethCompareQuarvoObjects::BtnDeleteObjectsClick(TAddObjectsTarget ASide) {
    FQuarvoCompareProcessing->RemoveSelectedQOMObjects(ASide);
    SetControlStatus();
}

// Turns the links into compare objects and shows them on the main page. The view is disconnected
// before AddCompareObjects works on the very collection it may still be showing from an earlier
// run. A side without a database leaves its name in the header empty.
void TMethCompareQuarvoObjects::BtnCompareClick() {
    TQClass_QuarvoCompareProcessing& Engine = *FQuarvoCompareProcessing;
    FMainCompareView->ClearClassConnection();
    Engine.AddCompareObjects();
    FMainCompareView->InitClassConnection(Engine.CompareObjects());
    FMainCompareView->Expand();
    const QString Destination = Engine.DestinationDatabase() ? Engine.DestinationDatabase()->DatabaseName() : QString();
    const QString Source = Engine.SourceDatabase() ? Engine.SourceDatabase()->DatabaseName() : QString();
    FMainCompareView->SetHeaderCaption(GetTextColonSpace(2361) + Destination + Separator + GetTextColonSpace(3141) +
                                       Source);
    ShowPage(PNMainCompareView);
    // Called directly so that the count in the tool caption is right as soon as the page appears.
    MainToolStateChanged();
}

// ---------------------------------------------------------------------------------------------------------------
// Pages

void TMethCompareQuarvoObjects::ShowPage(QWidget* APage) {
    // Hides all pages but the given one, so at most one is visible. The help text belongs to the
    // loading page and goes with it.
    for (QWidget* Page : {PNLoadObjects, PNMainCompareView, PNTableCompareView, PNRecordCompareView,
                          PNClassCompareView})
        Page->setVisible(Page == APage);
    LBHelp->setVisible(APage == PNLoadObjects);
}

// Asks isHidden and not isVisible, because isVisible is also false when the window around the page
// is hidden. Null is returned if no page has been shown yet.
QWidget* TMethCompareQuarvoObjects::VisiblePage() const {
    for (QWidget* Page : {PNLoadObjects, PNMainCompareView, PNTableCompareView, PNRecordCompareView,
                          PNClassCompareView})
        if (!Page->isHidden()) return Page;
    return nullptr;
}

// The No button is the default, so pressing Enter by reflex deletes nothing. Any answer other than
// Yes counts as a refusal.
bool TMethCompareQuarvoObjects::AskDelete(quint16 AQuestion, const QString& ACaption) const {
    const QString Question = GetText(AQuestion) + QStringLiteral("\n\n") + GetText(5172);
    return MsgDlgButtons(Question, ACaption, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

// Accepts the compare object itself or any element below it, and gives null for null and for
// elements outside a compare object.
TQClass_QuarvoCompareObject* TMethCompareQuarvoObjects::CompareObjectOf(TQ_Quarvo* AElement) const {
    if (!AElement) return nullptr;
    if (auto* Object = dynamic_cast<TQClass_QuarvoCompareObject*>(AElement)) return Object;
    return AElement->GetParentClass<TQClass_QuarvoCompareObject>();
}

// Equal elements are dropped first, because whether the object has anything left to show depends
// on it. CheckRemoveMySelf may take the object out of the result, so neither this method nor its
// callers may use the pointer afterwards. A null object just refreshes the tools.
void TMethCompareQuarvoObjects::TidyCompareObject(TQClass_QuarvoCompareObject* ACompareObject) {
    if (ACompareObject) {
        ACompareObject->RemoveSameElements();
        ACompareObject->CheckRemoveMySelf();
    }
    FMainCompareView->SetToolStates();
}

QString TMethCompareQuarvoObjects::DetailHeader(TQClass_QuarvoCompareObject& ACompareObject) const {
    return GetTextColonSpace(1201) + ACompareObject.GetUserClassName();
}

void TMethCompareQuarvoObjects::MainToolStateChanged() {
    // The caption reflects how many compare objects remain: with 3 left it ends in ": 3", and at 0
    // it changes to the caption for equal sides.
    const int Count = FQuarvoCompareProcessing->CompareObjects()->Count();
    if (Count == 0)
        FMainCompareView->SetToolCaption(TClassCompareState::ccmpst_SameClass, GetText(6230));
    else
        FMainCompareView->SetToolCaption(TClassCompareState::ccmpst_SameClassPropsDifferent,
                                         GetText(6232) + QStringLiteral(": ") + QString::number(Count));
}

void TMethCompareQuarvoObjects::MainToolClick(int ATag) {
    // Closing throws the whole comparison away, hence the question. The view is disconnected
    // before FreeAll, since it shows the objects being freed; the links on the loading page are
    // not touched and can be compared again.
    if (ATag != 1) return;
    const QString Question = GetText(6258) + QStringLiteral("\n\n") + GetText(5839);
    if (MsgDlgButtons(Question, GetText(6233), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    ShowPage(PNLoadObjects);
    FMainCompareView->ClearClassConnection();
    FQuarvoCompareProcessing->CompareObjects()->FreeAll();
}

void TMethCompareQuarvoObjects::MainExecuteUpdate(int ATag) {
    // Runs in two passes: the first only looks for deletions in the target, the second updates. A
    // refusal therefore comes before anything has been changed, and the user is asked once, not
    // once per object.
    TQClass_QuarvoCompareObjects& Objects = *FQuarvoCompareProcessing->CompareObjects();
    // one question for the whole update, at the first object that would lose data in the target
    for (int i = 0; i < Objects.Count(); ++i) {
        TCompareElementList Elements;
        Objects.CompareObject(i)->GetUpdateElements(Elements);
        if (TQClass_QuarvoCompareObject::HasDeleteDestElements(Elements)) {
            if (!AskDelete(6229, FMainCompareView->GetToolHint(ATag))) return;
            break;
        }
    }
    for (int i = 0; i < Objects.Count(); ++i) {
        TQClass_QuarvoCompareObject* Object = Objects.CompareObject(i);
        TCompareElementList Elements;
        Object->GetUpdateElements(Elements);
        if (!Elements.empty()) {
            FQuarvoCompareProcessing->UpdateCompareObject(Object, Elements);
            Object->RemoveSameElements();
            // A removed object makes the next one move up to its index, so the index steps back to
            // meet it. With three objects and number 1 removed, old number 2 becomes 1; i goes to
            // 0 and the loop raises it to 1 again. Without this, old number 2 would be skipped.
            if (Object->CheckRemoveMySelf()) --i;
        }
        QCoreApplication::processEvents();
    }
    // The tool states depend on what is left in the result, so they are set once after the loop.
    FMainCompareView->SetToolStates();
}

// ---------------------------------------------------------------------------------------------------------------
// Details

void TMethCompareQuarvoObjects::ShowElementDetails(TQ_Quarvo* AElement) {
    // Opens the page that fits the details the processor prepares: a record, a table, or another
    // object that carries compare information. Elements outside a compare object and elements
    // without details leave the current page as it is.
    auto* Element = dynamic_cast<TQClass_QuarvoCompareElement*>(AElement);
    TQClass_QuarvoCompareObject* CompareObject = CompareObjectOf(AElement);
    if (!Element || !CompareObject) return;
    TQ_Quarvo* Detail = FQuarvoCompareProcessing->PrepareElementDetails(CompareObject, Element);
    if (!Detail) return;
    FShownCompareObject = CompareObject;
    if (auto* Record = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(Detail)) {
        QString Header = DetailHeader(*CompareObject);
        // A record opened from a table gets the table's name in the header, as in "object / table
        // / record"; one without a table above it gives "object / record".
        if (auto* Table = Record->GetParentClass<TQClass_QuarvoCompareElementTable>())
            Header += Separator + Table->GetUserClassName();
        FRecordCompareView->InitClassConnection(Record);
        FRecordCompareView->SetHeaderCaption(Header + Separator + Record->GetUserClassName());
        ShowPage(PNRecordCompareView);
        return;
    }
    if (auto* Table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(Detail)) {
        // Remembered for the table page's handlers, and for RecordToolClick, which returns to the
        // table page as long as this is set.
        FShownTable = Table;
        // Saved before the table view connects to the same element; TableToolClick restores it
        // once that view has let go. The two calls have to stay paired.
        Table->TreeViewUI_SaveHandler();
        FTableCompareView->InitClassConnection(Table);
        FTableCompareView->SetHeaderCaption(DetailHeader(*CompareObject) + Separator + Table->GetUserClassName());
        FTableCompareView->Expand();
        ShowAllDifferences(*FTableCompareView);
        ShowPage(PNTableCompareView);
        return;
    }
    if (Detail->Compare_HasCompareInfo()) {
        FClassCompareView->InitClassConnection(Detail);
        FClassCompareView->SetHeaderCaption(DetailHeader(*CompareObject) + Separator + Detail->GetUserClassName());
        FClassCompareView->Expand();
        ShowAllDifferences(*FClassCompareView);
        // The element selected in the main view decides which update is offered: tool 9 if it is
        // new in the destination, tool 8 otherwise. ClassToolClick reads the same selection and
        // state again, so the two places must be changed together.
        auto* Selected = dynamic_cast<TQClass_QuarvoCompareElement*>(
            FMainCompareView->GetSelectedObjectClass(TQClass_QuarvoCompareElementClass::Class()));
        if (Selected && Selected->DestinationCompareState() == TClassCompareState::ccmpst_NewClass) {
            FClassCompareView->SetToolHint(9, GetText(6238));
            FClassCompareView->SetToolsVisibility({1, 2, 3, 9});
        } else {
            FClassCompareView->SetToolHint(8, GetText(6236));
            FClassCompareView->SetToolsVisibility({1, 2, 3, 8});
        }
        ShowPage(PNClassCompareView);
    }
}

void TMethCompareQuarvoObjects::TableToolStateChanged() {
    // With no table open the caption for equal tables is used, so a state change that arrives
    // before or after a table is shown does no harm.
    if (FShownTable && FShownTable->HasDifferentChildElements())
        FTableCompareView->SetToolCaption(TClassCompareState::ccmpst_SameClassPropsDifferent, GetText(6205));
    else
        FTableCompareView->SetToolCaption(TClassCompareState::ccmpst_SameClass, GetText(6207));
}

void TMethCompareQuarvoObjects::TableExecuteUpdate(int ATag) {
    if (!FShownTable) return;
    TCompareElementList Elements;
    // The elements are collected once and used both for the question and for the update, so what
    // the user agreed to is what gets carried out.
    FShownTable->GetChildActionElements(Elements);
    if (TQClass_QuarvoCompareObject::HasDeleteDestElements(Elements) &&
        !AskDelete(6220, FTableCompareView->GetToolHint(ATag)))
        return;
    FQuarvoCompareProcessing->UpdateCompareObject(FShownCompareObject, Elements);
    FQuarvoCompareProcessing->AfterUpdateRecords(FShownTable);
    // The update changes which rows still differ, so the current display choice is applied to them
    // again.
    FTableCompareView->CheckDisplayOption();
}

void TMethCompareQuarvoObjects::TableToolClick(int ATag) {
    if (ATag != 1 || !FShownTable) return;
    // The order matters: the view disconnects before the child elements it shows are freed, and
    // the saved handler is put back on the table only after that. FShownTable is cleared last,
    // which tells RecordToolClick that there is no table page to return to.
    ShowPage(PNMainCompareView);
    FTableCompareView->ClearClassConnection();
    FShownTable->ChildCompareElements()->FreeAll();
    FShownTable->TreeViewUI_RestoreHandler();
    FShownTable = nullptr;
    // The member is emptied in the same step, because tidying may remove the object and the member
    // would be left pointing at it.
    TidyCompareObject(std::exchange(FShownCompareObject, nullptr));
}

void TMethCompareQuarvoObjects::RecordExecuteUpdate(int ATag) {
    // The record comes from the view itself, so there is no separate member for it; without a
    // connected record nothing happens.
    TQClass_QuarvoCompareElementRecord* Record = FRecordCompareView->CompareElementRecord();
    if (!Record) return;
    // The user is asked only if the update would delete record values in the destination, and a
    // refusal leaves everything unchanged.
    if (Record->HasDeleteDestinationRecordValues() && !AskDelete(6219, FRecordCompareView->GetToolHint(ATag))) return;
    FQuarvoCompareProcessing->UpdateCompareElement(Record);
    FRecordCompareView->RefreshView();
}

void TMethCompareQuarvoObjects::RecordToolClick(int ATag) {
    TQClass_QuarvoCompareElementRecord* Record = FRecordCompareView->CompareElementRecord();
    if (ATag != 1 || !Record) return;
    // The type is read before the record is closed further down. General data and master records
    // go back to the main page, as does any record while no table is open; the others return to
    // their table.
    const TCompareElementRecordType Type = Record->RecordType();
    const bool ToMain = Type == TCompareElementRecordType::CmpRecType_GeneralData ||
                        Type == TCompareElementRecordType::CmpRecType_Master || !FShownTable;
    // The view lets go of the record before the processor closes it.
    FRecordCompareView->ClearClassConnection();
    ShowPage(ToMain ? PNMainCompareView : PNTableCompareView);
    FQuarvoCompareProcessing->CloseRecordCompareView(Record);
    if (!ToMain) {
        // Back in the table, its differences may have changed through the record, so display and
        // tools are brought up to date. The compare object is kept, because the table page is
        // still open for it.
        FTableCompareView->CheckDisplayOption();
        FTableCompareView->SetToolStates();
    } else {
        TidyCompareObject(std::exchange(FShownCompareObject, nullptr));
    }
}

void TMethCompareQuarvoObjects::ClassToolClick(int ATag) {
    // Shared by closing and by a finished update: the view disconnects before the processor closes
    // the details it was showing.
    auto CloseClassPage = [this] {
        ShowPage(PNMainCompareView);
        FClassCompareView->ClearClassConnection();
        FQuarvoCompareProcessing->CloseClassCompareView();
    };
    if (ATag == 1) {
        CloseClassPage();
        return;
    }
    if (ATag != 8 && ATag != 9) return;
    // The class page shows the details of an element that is still selected in the hidden main
    // view, so the update is applied to that selection and not to the class on the page.
    auto* Selected = dynamic_cast<TQClass_QuarvoCompareElement*>(
        FMainCompareView->GetSelectedObjectClass(TQClass_QuarvoCompareElementClass::Class()));
    TQClass_QuarvoCompareObject* CompareObject = CompareObjectOf(Selected);
    if (!Selected || !CompareObject) return;
    // The state of the element, not the tag, chooses between deleting and assigning. Tags 8 and 9
    // differ in the tool shown, and ShowElementDetails picks that tool by the same state.
    if (Selected->DestinationCompareState() == TClassCompareState::ccmpst_NewClass) {
        Selected->SetElementAction(TCompareElementAction::CmpElAction_DeleteDest);
        const QString Question = GetText(6238) + QStringLiteral(".\n\n") + GetText(5172);
        if (MsgDlgButtons(Question, GetText(6238), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                          TMsgDlgType::mtConfirmation) != mrYes)
            return;
    } else {
        Selected->SetElementAction(TCompareElementAction::CmpElAction_Assign);
    }
    FQuarvoCompareProcessing->UpdateCompareElement(Selected);
    // The page is closed first, since tidying may remove the compare object that the shown details
    // belong to.
    CloseClassPage();
    TidyCompareObject(CompareObject);
}

void TMethCompareQuarvoObjects::ClassShowDetails(TQ_Quarvo* AElement) {
    // The check also covers the next statement, which dereferences the compare information without
    // testing it.
    if (!AElement || !AElement->Compare_HasCompareInfo()) return;
    ShowComparePropertiesDialog(AElement, AElement->Compare_CompareInfo()->FCompareResultClass,
                                FClassCompareView->LeftCaption(), {});
}

// ---------------------------------------------------------------------------------------------------------------
// Drags, hints and layout

bool TMethCompareQuarvoObjects::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Handles the hints of the link list, and presses, drags and drops on the two object lists.
    // Other events go to the base class or, for the object lists, on to the list itself.
    if (AWatched == FConnectedObjects->viewport() && AEvent->type() == QEvent::ToolTip) {
        auto* Help = static_cast<QHelpEvent*>(AEvent);
        const QModelIndex At = FConnectedObjects->indexAt(Help->pos());
        // Nodes are looked up through column 0, while the column under the mouse is passed
        // separately. Over an empty area the index is invalid and its column is -1, so the hint is
        // empty and a hint still showing is hidden.
        const QString Hint = LinkListHint(FConnectedObjects->NodeOfIndex(At.siblingAtColumn(0)), At.column());
        if (Hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(Help->globalPos(), Hint, FConnectedObjects->viewport());
        return true;
    }
    for (const Side ListSide : {Side::aot_Destination, Side::aot_Source}) {
        TQuarvoCxTreeList* List = ObjectList(ListSide);
        if (AWatched != List->viewport()) continue;
        const auto NodeAt = [List](const QPoint& APos) {
            return List->NodeOfIndex(List->indexAt(APos).siblingAtColumn(0));
        };
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress:
            // Only the position is noted. Returning false lets the list handle the press as well,
            // which is what selects the row that may then be dragged.
            FPressPos = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
            return false;
        case QEvent::MouseMove: {
            // a list drags its one selected object onto the other list, from a press on an object
            const auto* Mouse = static_cast<QMouseEvent*>(AEvent);
            // The distance is measured from the press as the sum of both axes, so a small tremor
            // during a click starts no drag. With a start distance of 10, a move by (6, 3) makes 9
            // and is left to the list, while (6, 4) makes 10 and starts the drag.
            if (!(Mouse->buttons() & Qt::LeftButton) || !NodeAt(FPressPos) || List->SelectedNodes().size() != 1 ||
                (Mouse->position().toPoint() - FPressPos).manhattanLength() < QApplication::startDragDistance())
                return false;
            // Qt takes ownership of the mime data and disposes of the QDrag itself after exec. The
            // call returns only when the drag has ended, so the drop is handled while this line is
            // still running.
            auto* Drag = new QDrag(List);
            Drag->setMimeData(NewObjectDragData(List));
            Drag->exec(Qt::LinkAction);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events. Testing
            // again at each move matters for drags between the lists, where the answer depends on
            // the row under the mouse.
            auto* Event = static_cast<QDragMoveEvent*>(AEvent);
            // Starts as a refusal, so the drag is turned down if the guarded call ends before it
            // sets an answer.
            bool Accept = false;
            GuardedCall([&] {
                Accept = ObjectListDragOver(DragSource(*Event), ListSide, NodeAt(Event->position().toPoint()));
            });
            if (Accept)
                Event->acceptProposedAction();
            else
                Event->ignore();
            // Returning true keeps the list's own drag handling from overruling the answer.
            return true;
        }
        case QEvent::Drop: {
            auto* Event = static_cast<QDropEvent*>(AEvent);
            GuardedCall([&] {
                // The row is found from the position of the drop. On empty ground the node is
                // null, which is fine for a drop from the tree and makes ObjectListDragDrop ignore
                // one from the other list.
                ObjectListDragDrop(DragSource(*Event), ListSide, NodeAt(Event->position().toPoint()));
            });
            Event->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }
    return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
}

// Registers a factory under the class name, so the window can be created by name without its
// callers knowing the class. The new form gets the given owner as its parent, which destroys it in
// the usual Qt way. It has to run before the window is first asked for.
void RegisterCompareQuarvoObjectsWindow() {
    RegisterMethodWindowClass(QStringLiteral("TMethCompareQuarvoObjects"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMethCompareQuarvoObjects(AOwner);
    });
}

} // namespace quarvo
