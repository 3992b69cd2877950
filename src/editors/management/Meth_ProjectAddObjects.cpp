/*
 * Takes objects and object queries dropped from the database tree and hands them to an object
 * transfer, which checks and copies them, while the window only mirrors the transfer's state.
 * PrepareNode supplies the destination project and database. A drop then runs from eventFilter
 * through ListDragDrop and AddNode into the transfer, and RefreshState redraws the list, the
 * options and OK from the result. The rows stand in the order of the transfer's own list, and
 * deletion relies on that. OK prepares and runs the transfer, shows its protocol and asks the main
 * window to close this window.
 */
#include "editors/management/TreeNodeDrop.h"
#include "editors/management/Meth_ProjectAddObjects.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "platform/Messages.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

// The controls must exist before RefreshState at the end, which writes to the list and to OK. No
// destination is known yet; PrepareNode sets it and refreshes again.
TMethProjectAddObjects::TMethProjectAddObjects(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FQuarvoObjectTransfer(CreateRoot<TQClass_QuarvoObjectTransfer>()) {
    setObjectName(QStringLiteral("MethProjectAddObjects"));
    resize(527, 646);
    SetMethodPicture(20);
    TracingCaption->setText(GetText(2394));
    AddLabel(QStringLiteral("LBHelp"), GetText(2395));
    AddLabel(QStringLiteral("LBLocs"), GetText(2353));
    LocListView = NewAddObjectsList(this);
    Body->addWidget(LocListView, 1);
    Btn_Delete = new QPushButton(GetText(1324), this);
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    // The index is tested first because at() requires one within the list; without the picture the
    // button keeps its text alone.
    if (GLOBAL_Images && 93 < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        Btn_Delete->setIcon(GLOBAL_Images->VIL_PropertyImages_Classic.at(93));
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnDeleteClick(); }); });
    Body->addLayout(NewRightAlignedRow({Btn_Delete}));
    // the legend of the list's pictures
    auto* Legend = new QGridLayout;
    const std::pair<int, quint16> Rows[] = {{232, 2973}, {229, 2974}, {230, 2976}, {231, 2975}, {420, 8483}};
    int Row = 0;
    for (const auto& [Picture, Text] : Rows) {
        Legend->addWidget(NewLegendPictureLabel(this, Picture), Row, 0);
        QString Caption = GetText(Text);
        // An empty text has no first character to raise, so it is left as it is.
        if (!Caption.isEmpty()) Caption[0] = Caption[0].toUpper();
        Legend->addWidget(new QLabel(Caption, this), Row, 1);
        ++Row;
    }
    Legend->setColumnStretch(1, 1);
    Body->addLayout(Legend);
    AddLabel(QStringLiteral("LBOptions"), GetTextColon(1545));
    OptionsTree = AddAddObjectsOptionsTree(this, *Body);
    BtnOK = AddButton(QStringLiteral("BtnOK"), 1651);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnOKClick(); }); });
    BtnCancel = AddButton(QStringLiteral("BtnCancel"), 1652);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnCancelClick(); }); });
    FQuarvoObjectTransfer->InitializeSettingsConversionType();
    FQuarvoObjectTransfer->BuildOptionsTree(*OptionsTree, 1);
    SetCaption();
    RefreshState();
}

// Defined here and not in the header, where the transfer is only forward-declared: the unique_ptr
// needs the complete class to delete it.
TMethProjectAddObjects::~TMethProjectAddObjects() = default;

void TMethProjectAddObjects::SetCaption() {
    const TQOMDB_Project* Project = FQuarvoObjectTransfer->DestinationProjectNode;
    setWindowTitle(Project ? GetText(2393) + QStringLiteral(" : ") + Project->UserClassName() : GetText(2393));
}

void TMethProjectAddObjects::LanguageChanged() {
    TManagementMethodForm::LanguageChanged();
    SetCaption();
    FQuarvoObjectTransfer->LanguageChanged();
}

bool TMethProjectAddObjects::PrepareNode() {
    auto* Project = dynamic_cast<TQOMDB_Project*>(QOMClass());
    // Nothing has been stored yet at this point, so a refused node leaves the transfer's
    // destination as it was.
    if (!Project || !Project->GetDatabase()) return false;
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    Transfer.DestinationProjectNode = Project;
    Transfer.DestinationDatabase = Project->GetDatabase();
    SetCaption();
    Transfer.SetGUIDList();
    RefreshState();
    return true;
}

// Row i is built from listed object i, with the picture for the same i. BtnDeleteClick passes row
// indexes back to the transfer, so sorting or filtering the rows here would remove the wrong
// objects.
void TMethProjectAddObjects::RefreshState() {
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    Transfer.SetOptionsState();
    LocListView->BeginUpdate();
    LocListView->Clear();
    const TQClass_QQResultObjects& Listed = Transfer.ListedObjects();
    for (int i = 0; i < Listed.Count(); ++i) {
        TQuarvoCxTreeListNode* Row = LocListView->AddListBoxItem(Listed.ResultObject(i));
        Row->SetImageIndex(Transfer.ListedImage(i));
    }
    LocListView->EndUpdate();
    BtnOK->setEnabled(Transfer.CanStartTransfer());
}

bool TMethProjectAddObjects::CanAddToProject(TQOM_Elementar* ANode) {
    const TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    if (auto* Object = dynamic_cast<TQOMDB_Object*>(ANode)) return Transfer.CanAddToDestinationProject(Object);
    // Measurement-query nodes are refused even where the cast to an object query succeeds. A query
    // at database level is accepted; one inside a project is accepted unless that project is the
    // destination itself.
    if (auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(ANode); Query && !dynamic_cast<TQOMDB_MesQuery*>(ANode))
        return Query->IsChildOfDatabase() || Query->GetProjektKnoten() != Transfer.DestinationProjectNode;
    return false;
}

// The window is refreshed on the error path too, before the exception goes on, so that list and OK
// match whatever the transfer holds by then.
bool TMethProjectAddObjects::AddNode(TQOM_Elementar* ANode) {
    bool Added = false;
    try {
        TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
        // an object of a second source database reaches the transfer, which refuses it with its message
        const bool OtherSource = ANode && Transfer.SourceDatabase && ANode->GetDatabase() != Transfer.SourceDatabase &&
                                 Transfer.ListedObjects().Count() > 0;
        // The order of the tests matters: a null node stops first, and a node of another source
        // database skips CanAddToProject so that the transfer can answer it. With an empty list
        // that detour is closed and the normal test decides.
        Added = ANode && (OtherSource || CanAddToProject(ANode)) && Transfer.AddQOMClass(ANode);
    } catch (...) {
        RefreshState();
        throw;
    }
    RefreshState();
    if (Added) PostToMainWindow(MQ3_ShowNodeMethods, 0);
    return Added;
}

bool TMethProjectAddObjects::ListDragOver(QObject* ASource) const {
    const TQOM_Elementar* Node = DraggedTreeNode(ASource);
    return Node && Node->HasMethodInList(TMethodIdent::CWT_ProjectAddObjF);
}

void TMethProjectAddObjects::ListDragDrop(QObject* ASource) {
    // The source is tested again at the drop, so a drop obeys the same condition as the drag
    // before it.
    if (ListDragOver(ASource)) AddNode(DraggedTreeNode(ASource));
}

bool TMethProjectAddObjects::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Qt delivers drag and drop events of a scrolling view to its viewport, hence the comparison
    // with the viewport and not with the list. Returning true ends the handling of the event here.
    if (AWatched == LocListView->viewport() &&
        HandleTreeNodeDrop(
            AEvent, [this](QObject* ASource) { return ListDragOver(ASource); },
            [this](QObject* ASource, QEvent*) { ListDragDrop(ASource); }))
        return true;
    return TManagementMethodForm::eventFilter(AWatched, AEvent);
}

void TMethProjectAddObjects::BtnDeleteClick() {
    // The indexes are gathered first and removed in one call; removing row by row would shift the
    // indexes of the rows still to come.
    QList<int> Rows;
    for (TQuarvoCxTreeListNode* Row : LocListView->SelectedNodes()) Rows << Row->Index();
    FQuarvoObjectTransfer->RemoveObjects(Rows);
    RefreshState();
    PostToMainWindow(MQ3_ShowNodeMethods, 0);
}

void TMethProjectAddObjects::BtnOKClick() {
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    // A refused preparation leaves the window open with its list, so the user can change it and
    // press OK again.
    if (!Transfer.PrepareTransfer()) return;
    Transfer.TransferObjects();
    if (Transfer.Protocol().GetCount() > 0) Transfer.Protocol().Show(GetText(2393), GetTextColon(1653));
    if (TQOMDB_Project* Project = Transfer.DestinationProjectNode) {
        Project->RefreshOpenQuerys();
        Project->TreeViewUI_SelectNode();
    }
    // The window does not close itself but asks the main window, naming itself by MIdent. The
    // request for the tree focus follows the closing request.
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
    PostToMainWindow(MQ3_FocusTree, 1);
}

void TMethProjectAddObjects::BtnCancelClick() {
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
}

} // namespace quarvo
