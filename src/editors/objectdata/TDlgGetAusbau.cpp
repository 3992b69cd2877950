/*
 * Lets the user pick a site object by database, project and object, and loads its data into a
 * source object from which the caller can take the well design. The destination object is only
 * asked which objects qualify and whether it already has well data; nothing is written to it here.
 * Each choice fills the next list and discards what the later ones held. The last database and
 * project captions are remembered, so filling the database list can run the whole chain without a
 * click. Both objects must therefore be set before ListDatabases is called.
 */
#include "editors/objectdata/TDlgGetAusbau.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The sounding data stay behind: the well design needs none of it.
constexpr quint8 SoundingDataTable = 11;

// Builds a flat, read-only list with one selectable row, since each of the three steps works on a
// single choice.
TQuarvoListView* NewReportList(QWidget* AOwner, const QString& AName) {
    auto* View = new TQuarvoListView(AOwner);
    View->setObjectName(AName);
    View->SetColumnCount(1);
    View->setHeaderHidden(true);
    View->setRootIsDecorated(false);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::SingleSelection);
    return View;
}

} // namespace

TDlgGetAusbau::TDlgGetAusbau(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LB1(new TQuarvoLabel(this)), LBDB(new TQuarvoLabel(this)), LBPrj(new TQuarvoLabel(this)),
      LBObj(new TQuarvoLabel(this)), DBListView(NewReportList(this, QStringLiteral("DBListView"))),
      PrjListView(NewReportList(this, QStringLiteral("PrjListView"))),
      LocListView(NewReportList(this, QStringLiteral("LocListView"))), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)),
      FDBData_Object(CreateRoot<TQClass_DBData_Object>()) {
    setObjectName(QStringLiteral("DlgGetAusbau"));
    LB1->setWordWrap(true);
    auto* Lists = new QGridLayout;
    Lists->addWidget(LBDB, 0, 0);
    Lists->addWidget(LBPrj, 0, 1);
    Lists->addWidget(LBObj, 0, 2);
    Lists->addWidget(DBListView, 1, 0);
    Lists->addWidget(PrjListView, 1, 1);
    Lists->addWidget(LocListView, 1, 2);
    Lists->setColumnStretch(2, 2);
    ButtonOK->setDefault(true);
    // FillObjectList enables OK once a project offers at least one suitable object.
    ButtonOK->setEnabled(false);
    ButtonHelp->hide();
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LB1);
    Layout->addLayout(Lists, 1);
    Layout->addLayout(NewRightAlignedRow({ButtonHelp, ButtonOK, ButtonCancel}));
    resize(720, 420);
    SetControlText();
    // The database and project lists react to clicks, not to a changed selection. Code that
    // selects a row itself must call DatabaseClick or ProjectClick afterwards, as the preselection
    // does.
    connect(DBListView, &TQuarvoNodeView::NodeClicked, this,
            [this] { GuardedCall([&] { DatabaseClick(DBListView->SelectedObjectClass<TQOMDB_Database>()); }); });
    connect(PrjListView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([&] { ProjectClick(); }); });
    connect(LocListView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TDlgGetAusbau::~TDlgGetAusbau() = default;

void TDlgGetAusbau::SetControlText() {
    setWindowTitle(GetText(3282));
    LB1->setText(GetTextColon(3283));
    LBDB->setText(GetTextColon(2324));
    LBPrj->setText(GetTextColon(2084));
    LBObj->setText(GetTextColon(2385));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
}

void TDlgGetAusbau::ListDatabases() {
    DBListView->Clear();
    if (QOMDB_DatabasesRoot) QOMDB_DatabasesRoot->ListViewUI_AddDatabases(DBListView->ListViewHandler(), {}, QString());
    // A database that is no longer listed is simply not found, and the other lists stay empty
    // until the user clicks.
    if (TQuarvoTreeNode* Row = DBListView->FindItemByCaption(GetAusbauLastDatabase, false)) {
        DBListView->SetCurrentNode(Row);
        DatabaseClick(DBListView->SelectedObjectClass<TQOMDB_Database>());
    }
}

void TDlgGetAusbau::DatabaseClick(TQOMDB_Database* ANode) {
    if (!ANode) return;
    SourceDB = ANode;
    // The project belonged to the previous database; while this is null, FillObjectList lists
    // nothing.
    SourcePrj = nullptr;
    GetAusbauLastDatabase = ANode->UserClassName();
    ANode->TreeViewUI_ExpandNode(false);
    SourceDatabase = ANode->GetDatabase();
    PrjListView->Clear();
    LocListView->Clear();
    FObjects.clear();
    ButtonOK->setEnabled(false);
    // Tested only after the lists are cleared, so a node without a database leaves empty lists and
    // a disabled OK, not rows of the database chosen before.
    if (!SourceDatabase) return;
    SourceDatabase->PRJMAN_FillProjectListView(PrjListView->ListViewHandler());
    // The project is looked up by caption in whichever database was chosen, so changing to a
    // database with a project of the same caption selects that one.
    if (TQuarvoTreeNode* Row = PrjListView->FindItemByCaption(GetAusbauLastProject, false)) {
        PrjListView->SetCurrentNode(Row);
        ProjectClick();
    }
}

void TDlgGetAusbau::ProjectClick() {
    const TQuarvoTreeNode* Row = PrjListView->Selected();
    if (!SourceDB || !Row) return;
    // The row's first sub-item is the key for the project node; the caption saved below serves
    // only to find the row again next time.
    TQOMDB_Project* Node = SourceDB->ProjektNeeded(TQuarvoListView::SubItem(Row, 0));
    Node->TreeViewUI_ExpandNode(false);
    SourcePrj = Node->GetProjekt();
    SourceDatabase = SourceDB->GetDatabase();
    GetAusbauLastProject = Row->Texts(0);
    FillObjectList();
}

void TDlgGetAusbau::FillObjectList() {
    LocListView->Clear();
    FObjects.clear();
    ButtonOK->setEnabled(false);
    if (!SourceDatabase || !SourcePrj || !DestinationObject) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out of the method, including an exception from
    // the database call.
    const auto Restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    auto Objects = CreateRoot<TQClass_Table>();
    SourceDatabase->PROJECT_GetLocationList(SourcePrj->DatabaseProject_ProjectID(), *Objects);
    const int NumberField = Objects->FindFieldIndex(QStringLiteral("LOCID"));
    // Project and object number identify an object only within one database, so the destination is
    // recognised as itself only when all three agree. Object 12 of project A is left out for
    // itself, but object 12 of project B stays in the list.
    const bool SameDatabase = DestinationObject->ParentDatabase() == SourceDatabase;
    for (int i = 0; i < Objects->RecordCount(); ++i) {
        const TQClass_Record* Object = Objects->GetRecord(i);
        const QString Type = Trim(Object->GetValue(QStringLiteral("LOCTYPE")));
        const QString ProjectID = Trim(Object->GetValue(QStringLiteral("PRJ_ID")));
        const int Number = Object->GetValueInt(NumberField);
        // The destination decides by object type whether well data can be taken over; other types
        // never reach the list.
        if (!DestinationObject->WELL_CanAssignData(Type)) continue;
        if (SameDatabase && ProjectID == DestinationObject->ProjectID() &&
            quint32(Number) == DestinationObject->ObjectID())
            continue;
        LocListView->AddSimpleItem(Object->GetValue(QStringLiteral("LONGNAME")) + QStringLiteral("    [") +
                                   QString::number(Number) + QLatin1Char(']'));
        // Added in step with the row, after both filters, so row i belongs to FObjects[i]. If
        // record 1 of 0 to 3 is filtered out, rows 0, 1 and 2 stand for records 0, 2 and 3.
        // Sorting the list view would break this link.
        FObjects.append({ProjectID, Number});
    }
    // OK is enabled before a row is selected; ButtonOKClick does nothing until there is one.
    ButtonOK->setEnabled(!FObjects.isEmpty());
}

void TDlgGetAusbau::ButtonOKClick() {
    const TQuarvoTreeNode* Row = LocListView->Selected();
    if (!Row || !SourceObject || !SourceDatabase) return;
    // The row's position is the key into FObjects, because the row itself carries only text.
    int Index = -1;
    for (int i = 0; i < LocListView->ItemCount(); ++i)
        if (LocListView->Item(i) == Row) Index = i;
    if (Index < 0 || Index >= FObjects.size()) return;
    TLTO_TabSet Skip;
    Skip.Include(SoundingDataTable);
    FDBData_Object->OBJECT_LoadData(*SourceDatabase, *SourceObject, FObjects[Index].first, FObjects[Index].second, {},
                                    Skip);
    bool Locked = false;
    // Locked is only there for the call: a lock matters for the destination, while the source is
    // just read.
    if (SourceObject->WELL_HasData(Locked)) {
        done(mrOk);
        return;
    }
    // An object without well data does not close the dialog. The loaded tables are cleared so that
    // nothing of it remains in SourceObject, and the user can choose another object.
    SourceObject->TABLES_ClearData();
    MsgDlgRes(3284, 3282, TMsgDlgType::mtInformation);
}

bool ExecuteGetAusbauDialog(TQClass_QuarvoEditObject& ASourceObject, TQClass_QuarvoEditObject& ADestinationObject) {
    bool Locked = false;
    // Asked before the dialog is built, so the user does not choose an object in vain. Locked well
    // data ends the call with an error; unlocked data may be replaced after a confirmation that
    // defaults to No.
    if (ADestinationObject.WELL_HasData(Locked)) {
        if (Locked) {
            MsgDlgRes(6131, 3282, TMsgDlgType::mtError);
            return false;
        }
        if (MsgDlgButtonsRes(3285, 3282, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                             TMsgDlgType::mtConfirmation) != mrYes)
            return false;
    }
    TDlgGetAusbau Dialog(nullptr);
    Dialog.SourceObject = &ASourceObject;
    Dialog.DestinationObject = &ADestinationObject;
    Dialog.MoveToParentCenter();
    // Comes after both objects are set, because a remembered database and project lead straight
    // into FillObjectList, which lists nothing without a destination.
    Dialog.ListDatabases();
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
