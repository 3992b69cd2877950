/*
 * Copies layer versions from working objects into their counterparts in an archive database,
 * matched by GUID. PrepareNode has to succeed first, as it sets the start node and the source
 * database; a click in the database list then sets the archive database. BtnDBOkClick starts the
 * comparison: the source objects are read, their twins searched, and both sets of version codes
 * merged into one list of rows with check boxes. BtnOptOkClick turns the ticks into actions and
 * runs the update object by object, after which the same page shows the protocol. The search
 * results and the version list carry the state from each step to the next.
 */
#include "plugins/customer/Meth_BORV_UpdateArchive.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_QQWhere.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QE_DevExListViewHandler.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr quint16 CaptionText = 9114;
constexpr int UpdateImage = 191;
constexpr int AppendImage = 154;
// Names the column twice over: the source objects are read with it, and the archive search puts it
// into its condition, so both sides match on the same field. The protocol also prints it as a
// label.
const QString GUIDField = QStringLiteral("QUARVOGUID");

// The busy window for the scope: started with the caption and maximum, stopped on every exit.
class TBusyWindow {
public:
    TBusyWindow(quint16 ACaption, int AMax) {
        // Resets the shared cancel flag, which the loops poll; a cancel left over from an earlier
        // run would otherwise end the new one before its first object.
        ProgressCancelled = false;
        if (QAction) QAction->Start(ACaption, AMax, {TQDActionOption::qdaOpt_AllowCancel});
    }
    // Runs during stack unwinding too, so in UpdateArchiveLayerVersions the window is already
    // stopped when the catch block starts.
    ~TBusyWindow() {
        if (QAction) QAction->Stop();
    }
    // A copy would stop the action a second time when it is destroyed.
    TBusyWindow(const TBusyWindow&) = delete;
    TBusyWindow& operator=(const TBusyWindow&) = delete;
    // Static because the collecting and searching methods step the window that PrepareComparison
    // holds, without having the object at hand.
    static void Step(const QString& AName) {
        if (QAction) QAction->SetActionTxtInc(AName);
    }
};

// Turns the list into a set of codes that ignores case: "a1" and "A1" met in two objects stay one
// entry. As with a Delphi string list, duplicates are dropped only while the list is sorted, so
// the sort setting belongs to the rule.
void PrepareCodeList(TStringList& AList) {
    AList.SetCaseSensitive(false);
    AList.SetDuplicates(TDuplicates::dupIgnore);
    AList.SetSorted(true);
}

// A protocol section: the text, its underline and an empty line.
void AddSection(TPTO_Protokoll& AProtocol, const QString& AText) {
    AProtocol.Add(AText);
    AProtocol.AddUnderEmptyLine(QLatin1Char('_'));
}

QPushButton* NewButton(QWidget* AParent, const char* AName, quint16 AText) {
    auto* Button = new QPushButton(GetText(AText), AParent);
    Button->setObjectName(QLatin1String(AName));
    return Button;
}

} // namespace

// Builds both pages into one layout; showing one panel and hiding the other is what switches
// between them. The three calls at the end need the finished widgets, so they must stay behind the
// construction.
TMeth_BORV_UpdateArchive::TMeth_BORV_UpdateArchive(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_BORV_UpdateArchive"));
    setWindowTitle(GetText(CaptionText));
    setFixedSize(530, 307);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);

    PanHeader = new QWidget(this);
    PanHeader->setObjectName(QStringLiteral("PanHeader"));
    PanHeader->setFixedHeight(60);
    auto* Header = new QHBoxLayout(PanHeader);
    Image1 = new QLabel(PanHeader);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The image list may be absent or hold fewer than 96 images; the label then stays empty.
    if (MethodImages48 && 95 < MethodImages48->size()) Image1->setPixmap(MethodImages48->at(95).pixmap(48, 48));
    LBHelp = new QLabel(PanHeader);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    Header->addWidget(Image1);
    Header->addWidget(LBHelp, 1);
    Layout->addWidget(PanHeader);

    PanSelectArchive = new QWidget(this);
    PanSelectArchive->setObjectName(QStringLiteral("PanSelectArchive"));
    auto* Select = new QVBoxLayout(PanSelectArchive);
    LBDB = new QLabel(GetTextColon(9116), PanSelectArchive);
    LBDB->setObjectName(QStringLiteral("LBDB"));
    DBListView = new TQuarvoCxTreeList(PanSelectArchive);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    DBListView->SimpleView();
    DBListView->AddColumn(QString(), 370);
    DBListView->setHeaderHidden(true);
    DBListView->setRootIsDecorated(false);
    connect(DBListView, &QAbstractItemView::clicked, this, [this] { GuardedCall([&] { DBListViewClick(); }); });
    BtnDBOk = NewButton(PanSelectArchive, "BtnDBOk", 7958);
    BtnDBOk->setDefault(true);
    // Stays disabled until DBListViewClick has resolved the selected row to a database.
    BtnDBOk->setEnabled(false);
    BtnDBCancel = NewButton(PanSelectArchive, "BtnDBCancel", 1652);
    connect(BtnDBOk, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnDBOkClick(); }); });
    connect(BtnDBCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* SelectButtons = new QHBoxLayout;
    SelectButtons->addStretch(1);
    SelectButtons->addWidget(BtnDBOk);
    SelectButtons->addWidget(BtnDBCancel);
    Select->addWidget(LBDB);
    Select->addWidget(DBListView, 1);
    Select->addLayout(SelectButtons);
    Layout->addWidget(PanSelectArchive, 1);

    PanUpdateOptions = new QWidget(this);
    PanUpdateOptions->setObjectName(QStringLiteral("PanUpdateOptions"));
    auto* Options = new QVBoxLayout(PanUpdateOptions);
    Options->setContentsMargins(10, 10, 10, 10);
    LBM = new QLabel(GetTextColon(10191), PanUpdateOptions);
    LBM->setObjectName(QStringLiteral("LBM"));
    CompareVersionList = new TQuarvoCxTreeList(PanUpdateOptions);
    CompareVersionList->setObjectName(QStringLiteral("CompareVersionList"));
    MemoProtokoll = new QPlainTextEdit(PanUpdateOptions);
    MemoProtokoll->setObjectName(QStringLiteral("MemoProtokoll"));
    MemoProtokoll->setReadOnly(true);
    MemoProtokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoProtokoll->setPlainText(QString());
    // The hidden memo doubles as the mode flag of the page: while it is hidden, BtnOptOk runs the
    // update; once it is shown, the same button saves the protocol.
    MemoProtokoll->hide();
    BtnOptOk = NewButton(PanUpdateOptions, "BtnOptOk", 6353);
    BtnOptOk->setDefault(true);
    // Enabled by PrepareComparison once at least one source object has a unique twin.
    BtnOptOk->setEnabled(false);
    BtnOptCancel = NewButton(PanUpdateOptions, "BtnOptCancel", 1652);
    connect(BtnOptOk, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnOptOkClick(); }); });
    connect(BtnOptCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* OptionButtons = new QHBoxLayout;
    OptionButtons->addStretch(1);
    OptionButtons->addWidget(BtnOptOk);
    OptionButtons->addWidget(BtnOptCancel);
    Options->addWidget(LBM);
    Options->addWidget(CompareVersionList, 1);
    Options->addWidget(MemoProtokoll, 1);
    Options->addLayout(OptionButtons);
    Layout->addWidget(PanUpdateOptions, 1);

    CreateHintsAndTags();
    InitMethodForm();
    FormShow();
}

TMeth_BORV_UpdateArchive::~TMeth_BORV_UpdateArchive() {
    DoneMethodForm();
}

void TMeth_BORV_UpdateArchive::CreateHintsAndTags() {
    LBHelp->setText(FirstHelpText());
    // Columns that exist already are kept, so a repeated call renews the help text without adding
    // the three columns again.
    if (CompareVersionList->ColumnCount() > 0) return;
    CompareVersionList->AddColumn(quint16(6190), 50);
    CompareVersionList->AddColumn(quint16(9116), 90);
    CompareVersionList->AddColumn(quint16(3141), 90);
    // auto-width columns: they share the list's width
    CompareVersionList->header()->setSectionResizeMode(QHeaderView::Stretch);
    CompareVersionList->setRootIsDecorated(false);
    CompareVersionList->Root()->SetCheckGroup(true);
}

// Gives the code lists their set behaviour once; later steps only clear and refill them and rely
// on these settings. The data object created here does the reading of versions and the loading and
// saving of objects for both databases.
void TMeth_BORV_UpdateArchive::InitMethodForm() {
    PrepareCodeList(SourceVersionCodes);
    PrepareCodeList(DestVersionCodes);
    ArchiveSearchResults.clear();
    LayerVersions.clear();
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
}

void TMeth_BORV_UpdateArchive::DoneMethodForm() {
    ArchiveSearchResults.clear();
    LayerVersions.clear();
    FDBData_Object.reset();
}

QString TMeth_BORV_UpdateArchive::FirstHelpText() const {
    return GetText(9343) + QLatin1Char(' ') + GetText(9344);
}

void TMeth_BORV_UpdateArchive::FormShow() {
    PanSelectArchive->show();
    PanUpdateOptions->hide();
}

// Accepts an object node or an object query node that has a database and lies below a databases
// node, provided changes are allowed. The fields are assigned only after every check has passed,
// so a result of false leaves the earlier state as it was. A missing node fails the first check,
// since a dynamic_cast of null gives null.
bool TMeth_BORV_UpdateArchive::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    if (!dynamic_cast<TQOMDB_Object*>(Node) && !dynamic_cast<TQOMDB_ObjectQuery*>(Node)) return false;
    if (!QuarvoMethods || !QuarvoMethods->CheckAllowChange(false, true)) return false;
    TQClass_Database* Database = Node->GetDatabase();
    if (!Database) return false;
    TQOMDB_Databases* Root = nullptr;
    // Climbs the parents and stops at the nearest databases node, whose entries fill the selection
    // list.
    for (TQ_Quarvo* Parent = Node->ParentQuarvo; Parent && !Root; Parent = Parent->ParentQuarvo)
        Root = dynamic_cast<TQOMDB_Databases*>(Parent);
    if (!Root) return false;
    FStartNode = Node;
    FDatabasesNode = Root;
    SourceDatabase = Database;
    // A newly prepared node starts without an archive choice, in step with the cleared list and
    // the disabled button.
    ArchiveDatabase = nullptr;
    DBListView->Clear();
    Root->ListViewUI_AddDatabases(DBListView->ListViewHandler(), {}, Database->DatabaseName());
    BtnDBOk->setEnabled(false);
    return true;
}

// Handles both an empty selection and a row that stands for no database by disabling the button,
// so the comparison starts only from a resolved database.
void TMeth_BORV_UpdateArchive::DBListViewClick() {
    TQuarvoCxTreeListNode* Row = DBListView->Selected();
    auto* Node = Row ? dynamic_cast<TQOMDB_Database*>(Row->Data()) : nullptr;
    if (!Node) {
        BtnDBOk->setEnabled(false);
        return;
    }
    Node->TreeViewUI_ExpandNode(false);
    ArchiveDatabase = Node->GetDatabase();
    if (!ArchiveDatabase) {
        BtnDBOk->setEnabled(false);
        return;
    }
    // The prefix belongs to the connection, so the table name is worked out anew for each selected
    // database. SearchArchiveObjects uses it as the query's table and to qualify the GUID column.
    ArchiveGenTableName = ArchiveDatabase->Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_S3STAMM"));
    BtnDBOk->setEnabled(true);
}

void TMeth_BORV_UpdateArchive::BtnDBOkClick() {
    if (!ArchiveDatabase) return;
    // The page is switched before the comparison runs; PrepareComparison switches back if it finds
    // no twin.
    ShowUpdateOptions();
    PrepareComparison();
}

void TMeth_BORV_UpdateArchive::ShowUpdateOptions() {
    LBHelp->setText(GetText(9345));
    PanSelectArchive->hide();
    PanUpdateOptions->show();
}

void TMeth_BORV_UpdateArchive::PrepareComparison() {
    // A single object node counts as one; for a query node the number of result objects replaces
    // this, or 0 when there is no query or no result.
    int Count = 1;
    if (auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(FStartNode)) {
        TQClass_QQQuery* Query = QueryNode->ExecutedObjectQueryNeeded();
        Count = Query && Query->QueryResult() ? Query->QueryResult()->Objects()->Count() : 0;
    }
    {
        // Each object steps the window twice, once when it is read and once when its twin is
        // searched: 5 objects give a maximum of 10. The enclosing block closes the window before
        // the message below can open.
        TBusyWindow Busy(1997, 2 * Count);
        CollectSourceObjects();
        SearchArchiveObjects();
    }
    // Counts unique twins only. If each GUID matches no archive object or several, there is
    // nothing to update and the user returns to the database selection.
    if (ArchiveObjectsFounded > 0) {
        BuildLayerVersionList();
        BtnOptOk->setEnabled(true);
        return;
    }
    MsgDlgRes(9347, CaptionText, TMsgDlgType::mtInformation);
    PanUpdateOptions->hide();
    PanSelectArchive->show();
    LBHelp->setText(FirstHelpText());
}

void TMeth_BORV_UpdateArchive::CollectSourceObjects() {
    SourceVersionCodes.Clear();
    ArchiveSearchResults.clear();
    if (auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(FStartNode)) {
        TStringList Items;
        QueryNode->FillListBox(Items, QString(), -1);
        for (int i = 0; i < Items.Count() && !ProgressCancelled; ++i) {
            // The cast is unchecked: it relies on FillListBox attaching a query result object to
            // each entry.
            auto* Object = static_cast<TQClass_QQResultObject*>(Items.Objects(i));
            ReadSourceObject(Object->PRJID(), Object->LocationID(), Object->VisName());
        }
    } else if (FStartNode) {
        ReadSourceObject(FStartNode->PRJ_ID(), FStartNode->LOC_ID(), FStartNode->UserClassName());
    }
}

// Passes the same code list for each object without clearing it in between, so it gathers the
// versions of the whole selection. The value returned by the read is kept as the object's GUID.
void TMeth_BORV_UpdateArchive::ReadSourceObject(const QString& AProjectID, int AObjectID, const QString& AName) {
    TBusyWindow::Step(AName);
    auto Source = std::make_unique<TSourceObject>();
    Source->SourceProjectID = AProjectID;
    Source->SourceObjectID = AObjectID;
    Source->SourceName = AName;
    Source->SourceIdent =
        FDBData_Object
            ->OBJECT_ReadSEP3LayerVersions(*SourceDatabase, AProjectID, AObjectID, SourceVersionCodes, GUIDField)
            .trimmed();
    // An object with an empty GUID is kept as well, so that the protocol can name it later.
    ArchiveSearchResults.push_back(std::move(Source));
}

// Needs ArchiveDatabase and ArchiveGenTableName from the database click. With three objects whose
// GUIDs match 0, 1 and 2 archive objects, the results are FoundNot, FoundUnique and FoundMultiple,
// and the counter ends at 1.
void TMeth_BORV_UpdateArchive::SearchArchiveObjects() {
    DestVersionCodes.Clear();
    ArchiveObjectsFounded = 0;
    for (const auto& Source : ArchiveSearchResults) {
        if (ProgressCancelled) break;
        TBusyWindow::Step(Source->SourceName);
        // Set before the GUID check, so an object skipped there already has a definite result.
        Source->SearchResult = TArchiveSearchResult::FoundNot;
        // an object without GUID has no twin; its protocol says why
        if (Source->SourceIdent.isEmpty()) continue;
        auto Query = CreateRoot<TQClass_QQQuery>();
        // the GUID goes into the condition as a quoted value, which the query engine binds as a parameter
        Query->InitSimpleLocQuery(ArchiveGenTableName, ArchiveGenTableName + QLatin1Char('.') + GUIDField,
                                  TQClass_QQAnd::TextCondition(QStringLiteral("="), Source->SourceIdent), false);
        ArchiveDatabase->QUERY_Execute(*Query, nullptr, {}, GetQuarvoCurrentUnitSystem(), {});
        const TQClass_QQResultObjects& Found = *Query->QueryResult()->Objects();
        if (Found.Count() > 1) {
            // Several hits leave no way to tell which object is the twin, so no archive IDs are
            // stored and no versions are read from them.
            Source->SearchResult = TArchiveSearchResult::FoundMultiple;
        } else if (Found.Count() == 1) {
            const TQClass_QQResultObject* Twin = Found.ResultObject(0);
            Source->SearchResult = TArchiveSearchResult::FoundUnique;
            Source->ArchiveProjectID = Twin->PRJID();
            Source->ArchiveObjectID = Twin->LocationID();
            // Only the version codes matter here and the return value is dropped, because the twin
            // was already identified by its GUID.
            FDBData_Object->OBJECT_ReadSEP3LayerVersions(*ArchiveDatabase, Source->ArchiveProjectID,
                                                         Source->ArchiveObjectID, DestVersionCodes, QString());
            ++ArchiveObjectsFounded;
        }
    }
}

// Merges the two code lists, source codes first. With source codes A and B and archive codes B and
// C, the result is A append, B update, C none. This uses up DestVersionCodes: afterwards it holds
// just the codes that no source object has.
void TMeth_BORV_UpdateArchive::BuildLayerVersionList() {
    LayerVersions.clear();
    // The dictionary only supplies readable names. Without it, or when a code has no long text,
    // the code itself is displayed.
    const TQClass_Dictionary* Dictionary = SourceDatabase->DICTIONARY_LoadDictionary(
        QStringLiteral("S3INTGRP"), {TDictionaryLoadOption::dilopt_IgnoreException});
    const auto Add = [&](const QString& ACode, TLayerVersionAction AAction) {
        auto Version = std::make_unique<TLayerVersion>();
        Version->VersionCode = ACode;
        QString Long;
        Version->VersionLong =
            Dictionary && Dictionary->SEARCH_DefaultLong(ACode, Long, true) && !Long.isEmpty() ? Long : ACode;
        Version->VersionAction = AAction;
        LayerVersions.push_back(std::move(Version));
    };
    for (int i = 0; i < SourceVersionCodes.Count(); ++i) {
        const QString& Code = SourceVersionCodes.Strings(i);
        // The lists span all the objects, so "update" means that some twin holds the code, not
        // that each one does. The outcome for a single object comes from the assignment and can
        // differ from the action shown.
        if (const int Index = DestVersionCodes.IndexOf(Code); Index >= 0) {
            Add(Code, TLayerVersionAction::lvaction_update);
            // Removing the matched code keeps the loop below from listing it a second time as an
            // archive-only version.
            DestVersionCodes.Delete(Index);
        } else {
            Add(Code, TLayerVersionAction::lvaction_append);
        }
    }
    for (int i = 0; i < DestVersionCodes.Count(); ++i)
        Add(DestVersionCodes.Strings(i), TLayerVersionAction::lvaction_none);
    ShowLayerVersions();
}

// Adds one row per entry in the order of LayerVersions; BtnOptOkClick pairs rows and versions by
// position, so sorting or skipping rows here would apply ticks to the wrong versions. Column 0
// names the action, column 1 the version in the archive, column 2 the version in the source.
void TMeth_BORV_UpdateArchive::ShowLayerVersions() {
    CompareVersionList->BeginUpdate();
    CompareVersionList->Clear();
    // Set again after Clear, so that the new rows are added below a root with the check group
    // switched on.
    CompareVersionList->Root()->SetCheckGroup(true);
    for (const auto& Version : LayerVersions) {
        TQuarvoCxTreeListNode* Row = CompareVersionList->AddItem();
        switch (Version->VersionAction) {
        case TLayerVersionAction::lvaction_update:
            Row->SetTexts(0, GetText(1735));
            Row->SetTexts(1, Version->VersionLong);
            Row->SetTexts(2, Version->VersionLong);
            Row->SetChecked(true);
            Row->SetImageIndex(UpdateImage);
            break;
        case TLayerVersionAction::lvaction_append:
            Row->SetTexts(0, GetText(1436));
            Row->SetTexts(2, Version->VersionLong);
            Row->SetChecked(true);
            Row->SetImageIndex(AppendImage);
            break;
        case TLayerVersionAction::lvaction_none:
            Row->SetTexts(1, Version->VersionLong);
            Row->SetChecked(false);
            // An archive-only version has no source to copy from, so its row is shown for
            // information and cannot be ticked.
            Row->SetEnabled(false);
            break;
        }
    }
    CompareVersionList->EndUpdate();
}

void TMeth_BORV_UpdateArchive::BtnOptOkClick() {
    // Asks for isHidden, which reflects the explicit hide and show of the memo, and not for its
    // visibility on screen, which would also depend on the parent panel.
    if (!MemoProtokoll->isHidden()) {
        QString FileName;
        // Leaving the file dialog without a name changes nothing; the protocol stays on the page
        // and can be saved later.
        if (!ExecuteSaveDialogFilter(GetText(3736), FileName, QString(), false)) return;
        TPTO_Protokoll Saved;
        const QStringList Lines = MemoProtokoll->toPlainText().split(QLatin1Char('\n'));
        for (const QString& Line : Lines) Saved.Add(Line);
        Saved.SetSaveName(FileName);
        Saved.SaveToFile();
        return;
    }
    bool AnyTicked = false;
    for (int i = 0; i < CompareVersionList->Root()->Count() && i < int(LayerVersions.size()); ++i) {
        const TQuarvoCxTreeListNode* Row = CompareVersionList->Root()->Items(i);
        TLayerVersion& Version = *LayerVersions[size_t(i)];
        // a version of the archive only is never applied, whatever its row shows
        const bool Ticked =
            Row->Checked() && Row->Enabled() && Version.VersionAction != TLayerVersionAction::lvaction_none;
        // Stored for each row, including unticked ones, so a tick removed after an earlier press
        // does not leave an old action behind.
        Version.SelectedAction = Ticked ? Version.VersionAction : TLayerVersionAction::lvaction_none;
        AnyTicked = AnyTicked || Ticked;
    }
    if (!AnyTicked) {
        MsgDlgRes(9346, CaptionText, TMsgDlgType::mtInformation);
        return;
    }
    UpdateArchiveLayerVersions();
}

// Works through the search results and writes a protocol section for each. Objects without a GUID,
// without a twin or with several twins get their reason noted and are skipped; the others are
// loaded from both databases, given the selected versions and saved to the archive if something
// changed.
void TMeth_BORV_UpdateArchive::UpdateArchiveLayerVersions() {
    TPTO_Protokoll Protocol;
    Protocol.Add(GetTextColon(CaptionText) + QLatin1Char(' ') + DateTimeToText(Now()));
    Protocol.Add(Format(GetText(9221), {ArchiveDatabase->DatabaseName()}));
    Protocol.AddUnderline(QLatin1Char('_'));
    Protocol.AddEmptyLine();
    try {
        TBusyWindow Busy(CaptionText, int(ArchiveSearchResults.size()));
        for (const auto& Source : ArchiveSearchResults) {
            // Checked between objects only, so an object already begun is finished and, where
            // needed, saved before a cancel takes effect.
            if (ProgressCancelled) break;
            TBusyWindow::Step(Source->SourceName);
            Protocol.Add(GUIDField + QStringLiteral(": ") + Source->SourceIdent + QStringLiteral("  (") +
                         Source->SourceName + QLatin1Char(')'));
            // Comes before the check for FoundNot, because an object without a GUID also carries
            // that result and would otherwise get the less exact message.
            if (Source->SourceIdent.isEmpty()) {
                AddSection(Protocol, Format(GetText(9226), {GUIDField}));
                continue;
            }
            if (Source->SearchResult == TArchiveSearchResult::FoundNot) {
                AddSection(Protocol, Format(GetText(9225), {Source->SourceIdent}));
                continue;
            }
            if (Source->SearchResult == TArchiveSearchResult::FoundMultiple) {
                AddSection(Protocol, Format(GetText(9348), {Source->SourceIdent}));
                continue;
            }
            TLTO_TabSet Tables;
            // Both objects are loaded with the same set of table types, so the source and its twin
            // offer the same tables to the assignment.
            for (const quint8 Type : {quint8(1), quint8(18), quint8(19)}) Tables.Include(Type);
            // The working object only serves as the source of the versions; the single save in
            // this method goes to the archive.
            auto Working = TQClass_QuarvoObject::Database_Create(SourceDatabase);
            FDBData_Object->OBJECT_LoadData(*SourceDatabase, *Working, Source->SourceProjectID, Source->SourceObjectID,
                                            Tables, {});
            auto Archived = TQClass_QuarvoObject::Database_Create(ArchiveDatabase);
            FDBData_Object->OBJECT_LoadData(*ArchiveDatabase, *Archived, Source->ArchiveProjectID,
                                            Source->ArchiveObjectID, Tables, {});
            Protocol.AddEmptyLine();
            bool Changed = false;
            for (const auto& Version : LayerVersions) {
                if (Version->SelectedAction == TLayerVersionAction::lvaction_none) continue;
                const TAssignLayerVersionResult Result =
                    Archived->LAYERS_BORV_AssignVersion(*Working, Version->VersionCode, true);
                // The preset text stands unless the assignment reports a replaced or an added
                // version. A source object lacking the selected version is a normal case, since
                // the selection covers the versions of all the objects.
                quint16 Outcome = 9349;
                if (Result == TAssignLayerVersionResult::DestinationReplace) Outcome = 9350;
                if (Result == TAssignLayerVersionResult::DestinationAdd) Outcome = 9351;
                Changed = Changed || Result != TAssignLayerVersionResult::SourceNotFound;
                Protocol.Add(Version->VersionLong + QStringLiteral(": ") + GetText(Outcome));
            }
            // the layer tables are written from the versions' tables
            if (Changed) Archived->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_LayerDescription);
            // Two conditions guard the save: at least one version was assigned, and the
            // recalculation reports an update. The summary table has to be rebuilt before this, so
            // that the check and the save see its new content.
            if (Changed && Archived->TABLES_CalculateUpdated())
                FDBData_Object->OBJECT_SaveData(*ArchiveDatabase, *Archived, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
            Protocol.AddEmptyLine();
        }
    } catch (const std::exception& E) {
        // the objects saved before stay saved; the protocol ends with the error, newest line first
        Protocol.AddEmptyLine();
        TStringList Lines;
        ErrorLinesToStringsReversed(E, Lines);
        for (int i = 0; i < Lines.Count(); ++i) Protocol.Add(Lines.Strings(i));
    }
    // appended below the memo's first, empty line
    QStringList Text{MemoProtokoll->toPlainText()};
    const TStringList& Lines = Protocol.Lines();
    for (int i = 0; i < Lines.Count(); ++i) Text << Lines.Strings(i);
    MemoProtokoll->setPlainText(Text.join(QLatin1Char('\n')));
    // Puts the page into protocol mode, also after an error. With the memo shown, the next press
    // of BtnOptOk saves the text and does not run the update again.
    CompareVersionList->hide();
    MemoProtokoll->show();
    BtnOptOk->setText(GetText(1374));
    BtnOptCancel->setText(GetText(2730));
}

} // namespace quarvo
