#include "admin/commands/Meth_DatabaseAddObjects.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "editors/management/TreeNodeDrop.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QList<QIcon>* LegendImages() {
    return GLOBAL_Images ? &GLOBAL_Images->VIL_PropertyImages_Classic : nullptr;
}

} // namespace

TMethDatabaseAddObjects::TMethDatabaseAddObjects(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FQuarvoObjectTransfer(CreateRoot<TQClass_QuarvoObjectTransfer>()) {
    setObjectName(QStringLiteral("MethDatabaseAddObjects"));
    resize(527, 646);
    SetMethodPicture(20);
    TracingCaption->setText(GetText(2394));
    AddLabel(QStringLiteral("LBHelp"), GetText(2395));
    AddLabel(QStringLiteral("LBLocs"), GetText(2353));
    LocListView = NewAddObjectsList(this);
    Body->addWidget(LocListView, 1);
    Btn_Delete = new QPushButton(GetText(1324), this);
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    if (const QList<QIcon>* Images = LegendImages(); Images && 93 < Images->size()) Btn_Delete->setIcon(Images->at(93));
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnDeleteClick(); }); });
    auto* DeleteRow = new QHBoxLayout;
    DeleteRow->addStretch(1);
    DeleteRow->addWidget(Btn_Delete);
    Body->addLayout(DeleteRow);
    // the legend of the list's pictures
    auto* Legend = new QGridLayout;
    const std::pair<int, quint16> Rows[] = {{232, 2973}, {229, 2974}, {231, 2975}, {230, 2976}, {420, 8483}};
    int Row = 0;
    for (const auto& [Picture, Text] : Rows) {
        Legend->addWidget(NewLegendPictureLabel(this, Picture), Row, 0);
        Legend->addWidget(new QLabel(GetText(Text), this), Row, 1);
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
    // a database destination takes copies only: no method group
    FQuarvoObjectTransfer->BuildOptionsTree(*OptionsTree, 0);
    SetCaption();
    RefreshState();
}

TMethDatabaseAddObjects::~TMethDatabaseAddObjects() = default;

void TMethDatabaseAddObjects::SetCaption() {
    const TQClass_Database* Database = GOMDB_Database ? GOMDB_Database->FDatabase : nullptr;
    setWindowTitle(Database ? GetText(2393) + QStringLiteral(" : ") + Database->DatabaseName() : GetText(2393));
}

void TMethDatabaseAddObjects::LanguageChanged() {
    TManagementMethodForm::LanguageChanged();
    SetCaption();
    FQuarvoObjectTransfer->LanguageChanged();
}

void TMethDatabaseAddObjects::SetHelpCtrlClassMode() {
    LocListView->BeginUpdate();
    LocListView->Clear();
    for (int i = 1; i <= 3; ++i) LocListView->AddListBoxText(QStringLiteral("B %1").arg(i))->SetImageIndex(97);
    LocListView->EndUpdate();
}

bool TMethDatabaseAddObjects::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node || !Node->FDatabase) return false;
    GOMDB_Database = Node;
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    Transfer.DestinationDatabase = Node->FDatabase;
    SetCaption();
    Transfer.SetGUIDList();
    RefreshState();
    return true;
}

void TMethDatabaseAddObjects::RefreshState() {
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    Transfer.SetOptionsState();
    LocListView->BeginUpdate();
    LocListView->Clear();
    const TQClass_QQResultObjects& Listed = Transfer.ListedObjects();
    for (int i = 0; i < Listed.Count(); ++i)
        LocListView->AddListBoxItem(Listed.ResultObject(i))->SetImageIndex(Transfer.ListedImage(i));
    LocListView->EndUpdate();
    BtnOK->setEnabled(Transfer.CanStartTransfer());
}

bool TMethDatabaseAddObjects::ListDragOver(QObject* ASource) const {
    const TQOM_Elementar* Node = DraggedTreeNode(ASource);
    if (!Node || (!dynamic_cast<const TQOMDB_Object*>(Node) && !dynamic_cast<const TQOMDB_ObjectQuery*>(Node)))
        return false;
    return Node->GetDataBaseKnoten() && Node->GetDataBaseKnoten() != GOMDB_Database;
}

void TMethDatabaseAddObjects::ListDragDrop(QObject* ASource) {
    if (!ListDragOver(ASource)) return;
    try {
        FQuarvoObjectTransfer->AddQOMClass(DraggedTreeNode(ASource));
    } catch (...) {
        RefreshState();
        throw;
    }
    RefreshState();
}

bool TMethDatabaseAddObjects::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == LocListView->viewport() &&
        HandleTreeNodeDrop(
            AEvent, [this](QObject* ASource) { return ListDragOver(ASource); },
            [this](QObject* ASource, QEvent*) { ListDragDrop(ASource); }))
        return true;
    return TManagementMethodForm::eventFilter(AWatched, AEvent);
}

void TMethDatabaseAddObjects::BtnDeleteClick() {
    QList<int> Rows;
    for (TQuarvoCxTreeListNode* Row : LocListView->SelectedNodes()) Rows << Row->Index();
    FQuarvoObjectTransfer->RemoveObjects(Rows);
    RefreshState();
    PostToMainWindow(MQ3_ShowNodeMethods, 0);
}

void TMethDatabaseAddObjects::BtnOKClick() {
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    if (!Transfer.PrepareTransfer()) return;
    TQOMDB_ObjectQuery* Location = GOMDB_Database ? GOMDB_Database->PrepareUniqueAddLocation() : nullptr;
    Transfer.TransferObjects();
    if (Transfer.Protocol().GetCount() > 0) Transfer.Protocol().Show(GetText(2393), GetTextColon(1653));
    if (Location) {
        if (TQClass_QQQuery* Query = Location->GetObjectQuery()) Query->Executed = false;
        Location->Refresh(true, false);
        Location->TreeViewUI_SelectNode();
    }
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
    PostToMainWindow(MQ3_FocusTree, 1);
}

void TMethDatabaseAddObjects::BtnCancelClick() {
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
}

void RegisterDatabaseAddObjectsClass() {
    RegisterMethodWindowClass(QStringLiteral("TMethDatabaseAddObjects"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMethDatabaseAddObjects(AOwner);
    });
}

} // namespace quarvo
