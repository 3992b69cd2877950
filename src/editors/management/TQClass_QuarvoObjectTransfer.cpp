/*
 * Collects objects from one source database and copies or moves them into a project of a
 * destination database, converting them to another object type where that is chosen. AddQOMClass
 * fills the result list of a query object, and the first object taken fixes the source database
 * for the rest. PrepareTransfer must run before TransferObjects: it settles the options, the
 * conversion and the layer versions to drop, and prepares the destination. The run then loads,
 * converts and adds the listed objects one after the other, and the protocol collects messages on
 * them. The options tree is kept in step with the list through the object types and versions noted
 * in each entry's ExtendedInfo.
 */
#include "editors/management/TQClass_QuarvoObjectTransfer.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "editors/management/ManagementForm.h"
#include "editors/management/TDlgCbxLink.h"
#include "editors/management/TDlg_ShowDataTypeDiffs.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoObjectTransfer)

namespace {

// Pads the number to at least four digits: project "ABC" and object 7 give "ABC0007", while 12345
// stays uncut. FPresent and FImages are filled under this key but read and cleared by
// SVObjectID(), so both must produce the same text.
QString ObjectKey(const QString& AProjectID, int AObjectID) {
    return AProjectID + QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0'));
}

// The object types a conversion accepts. Kinds without a list of their own, tcvNoConversion among
// them, get the empty list, so IsConversionSourceType answers false for whatever type is asked.
// The lists are function statics, which keeps the returned reference valid after the call.
const QStringList& SourceTypesOf(TConversionType AType) {
    static const QStringList None;
    static const QStringList Sep1Sep3{"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022",
                                      "BWSTDLOC", "KEVNHA",   "PUSNSTV2", "SSGYOVBL"};
    static const QStringList MvpSep3{"SSGMVPST"};
    static const QStringList PekoSep3{"SHSTDAGD"};
    static const QStringList SahSep3{"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022", "KEVNHA"};
    static const QStringList Sep1Vuke{"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022", "SSGALTLA", "SSGALTLB"};
    switch (AType) {
    case TConversionType::tcvSep1_Sep3: return Sep1Sep3;
    case TConversionType::tcvMvp_Sep3: return MvpSep3;
    case TConversionType::tcvPeko_Sep3: return PekoSep3;
    case TConversionType::tcvSah_Sep3: return SahSep3;
    case TConversionType::tcvSep1_Vuke: return Sep1Vuke;
    default: return None;
    }
}

// The value of NAME in "NAME=VALUE;NAME=VALUE".
QString InfoValue(const QString& AInfo, const QString& AName) {
    // From "ObjectType=ABDBSEP3;VERSION=1,2" the name VERSION yields "1,2". The first matching
    // pair wins, a pair without a name before the equal sign is passed over, and a name that is
    // missing yields an empty string. Values must not contain a semicolon, as the text is split
    // there first.
    for (const QString& Pair : AInfo.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int Equal = Pair.indexOf(QLatin1Char('='));
        if (Equal > 0 && SameText(Pair.left(Equal), AName)) return Pair.mid(Equal + 1);
    }
    return QString();
}

// A transaction of the destination around one preparation step: committed when the step answers true, rolled back
// when it answers false or raises (then raised again with the line AErrorText). A step inside the caller's
// transaction, or on a server that cannot take table changes back, runs in none of its own.
bool RunInTransaction(TQClass_Database& ADatabase, quint16 AErrorText, const std::function<bool()>& AStep) {
    TQDOBASDatabase& Connection = ADatabase.Connection();
    // Decided once, before the step runs, so that the code below ends only a transaction that was
    // begun here.
    const bool Own = !Connection.QDO_InTransaction() && Connection.QDO_TransactionalDDL();
    if (Own) Connection.QDO_BeginTransaction();
    bool Result = false;
    try {
        Result = AStep();
    } catch (const std::exception& E) {
        // Asked again because the step may have ended the transaction itself; the same holds for
        // the normal way out below.
        if (Own && Connection.QDO_InTransaction()) Connection.QDO_RollbackTransaction();
        ReRaiseWithMessageRes(E, 2, AErrorText, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    // A step that answers false, for instance after a refused dialog, takes its table changes back
    // here. Where no own transaction was begun, the changes made up to that point stay, or are
    // left to the caller's transaction.
    if (Own && Connection.QDO_InTransaction()) {
        if (Result)
            Connection.QDO_CommitTransaction();
        else
            Connection.QDO_RollbackTransaction();
    }
    return Result;
}

} // namespace

// Gives the object type that converted objects get in the destination. A kind added to the
// enumeration without a case here falls to ABDBSEP3; the empty string stands for no conversion.
QString ConversionDestinationType(TConversionType AType) {
    switch (AType) {
    case TConversionType::tcvNoConversion: return QString();
    case TConversionType::tcvSep1_Vuke: return QStringLiteral("VUKEGEOA");
    default: return QStringLiteral("ABDBSEP3");
    }
}

bool IsConversionSourceType(TConversionType AType, const QString& AObjectType) {
    return SourceTypesOf(AType).contains(AObjectType, Qt::CaseInsensitive);
}

// Releases the runtime objects while the members of this class still exist. In a destructor the
// call reaches this class's own DoneRuntime, even if a derived class overrides it.
TQClass_QuarvoObjectTransfer::~TQClass_QuarvoObjectTransfer() {
    DoneRuntime();
}

// Start values: copy rather than move, both flags on and no conversion. A value is written only if
// InitProperty answers true for its slot.
void TQClass_QuarvoObjectTransfer::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TObjectTransferMode::ObjectTransferMode_Copy));
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, true);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, quint8(TConversionType::tcvNoConversion));
    if (InitProperty<TQ_PropertyByte>(5)) SetPVByte(5, quint8(TConversionType::tcvNoConversion));
}

void TQClass_QuarvoObjectTransfer::InitRuntime() {
    inherited::InitRuntime();
    FObjectCollection = CreateRoot<TQClass_QQQuery>();
    FObjectCollection->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    FObjectCollection->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    FProtokoll = std::make_unique<TPTO_Protokoll>();
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
    FObjectConvertConfig = CreateRoot<TQClass_ObjectConvertConfig>();
    // Both lists collect values from the whole object list. Ignoring duplicates works only on a
    // sorted list, so both settings belong together: twenty listed objects of one type leave one
    // entry.
    for (TStringList* List : {&FSourceObjectTypes, &FVersionCodes}) {
        List->SetSorted(true);
        List->SetDuplicates(TDuplicates::dupIgnore);
    }
}

// Releases in the reverse order of creation, and before the base class takes down its part.
void TQClass_QuarvoObjectTransfer::DoneRuntime() {
    FObjectConvertConfig.reset();
    FDBData_Object.reset();
    FProtokoll.reset();
    FObjectCollection.reset();
    inherited::DoneRuntime();
}

// Without a chosen project node the ID is empty; callers that compare against it test the node
// first.
QString TQClass_QuarvoObjectTransfer::DestinationProjectID() const {
    return DestinationProjectNode ? DestinationProjectNode->PRJ_ID() : QString();
}

// The caption of a version row. A missing registration, a missing dictionary, an error while
// loading and a code without a text all end the same way: the code itself is shown, so a row never
// has an empty caption unless its code is empty.
QString TQClass_QuarvoObjectTransfer::GetVersionLong(const QString& ACode) const {
    QString Text;
    if (QuarvoDictionaryRegistration) {
        try {
            if (TQClass_Dictionary* Versions = QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("S3INTGRP")))
                Text = Versions->SEARCH_DefaultLong(ACode, false);
        } catch (const std::exception&) {
            // without the dictionary the code stands for itself
        }
    }
    return Text.isEmpty() ? ACode : Text;
}

// Picks the conversion this installation offers. The order of the tests decides when several
// switches are set: NetworkPEKO together with ConvertSep2Vuke gives tcvPeko_Sep3. Without a
// configuration, or with none of the switches set, it is tcvSep1_Sep3. This is just the offer;
// PrepareConversion decides whether a run really converts.
void TQClass_QuarvoObjectTransfer::InitializeSettingsConversionType() {
    TConversionType Kind = TConversionType::tcvSep1_Sep3;
    if (QuarvoConfig) {
        const TQClass_QuarvoConfigSpecialFunctions& Special = *QuarvoConfig->GetConfigSpecialFunctions();
        if (Special.NetworkPEKO)
            Kind = TConversionType::tcvPeko_Sep3;
        else if (Special.NetworkWUSK)
            Kind = TConversionType::tcvMvp_Sep3;
        else if (Special.NetworkDOLK)
            Kind = TConversionType::tcvSah_Sep3;
        else if (Special.ConvertSep2Vuke)
            Kind = TConversionType::tcvSep1_Vuke;
    }
    SetSettingConversionType(Kind);
}

// Renews the captions in the tree after a change of language. The method nodes are null when the
// tree was built with mode 0, hence the test on each node.
void TQClass_QuarvoObjectTransfer::LanguageChanged() {
    const std::pair<TQuarvoCxTreeListNode*, quint16> Captions[] = {
        {FOptionNodeMethod, 6575}, {FOptionNodeCopy, 1727},     {FOptionNodeMove, 2967},
        {FOptionNodeData, 8725},   {FOptionNodeMES, 2441},      {FOptionNodeADC, 2857},
        {FOptionNodeVersions, 1158}, {FOptionNodeConverter, 7845}};
    for (const auto& [Node, Text] : Captions)
        if (Node) Node->SetTexts(0, GetText(Text));
}

// ---- the listed objects

TQClass_QQResultObjects& TQClass_QuarvoObjectTransfer::ListedObjects() const {
    return *FObjectCollection->QueryResult()->Objects();
}

// Rebuilds the set of GUIDs the destination already holds, trimmed and in upper case, the same
// form AddListedObject uses for its lookup. It has to be filled before objects are listed, because
// that lookup happens once, when an object is added. Without a destination the set stays empty and
// no object is marked as present.
void TQClass_QuarvoObjectTransfer::SetGUIDList() {
    FDestinationGUIDList.clear();
    if (!DestinationDatabase) return;
    QHash<QString, quint8> GUIDs;
    DestinationDatabase->OBJECT_GetHeadTabGUIDs(GUIDs);
    for (auto It = GUIDs.cbegin(); It != GUIDs.cend(); ++It) FDestinationGUIDList.insert(It.key().trimmed().toUpper());
}

// Refuses an object that already lies in the destination project of the same database, and one
// that is already in the list. An object from another project of the same database is accepted.
bool TQClass_QuarvoObjectTransfer::CanAddToDestinationProject(const TQOMDB_Object* ANode) const {
    if (!ANode || !ANode->GetDatabase()) return false;
    if (DestinationProjectNode && DestinationDatabase && ANode->PRJ_ID() == DestinationProjectID() &&
        SameText(ANode->GetDatabase()->DatabaseName(), DestinationDatabase->DatabaseName()))
        return false;
    return !ListedObjects().FindLocationObject(ANode->PRJ_ID(), ANode->LOC_ID());
}

// Lists one object and notes what later steps need: its type and versions, whether the destination
// has it already, and its image. Answers false, with the list unchanged, for an object that is
// already listed or that the list does not take.
bool TQClass_QuarvoObjectTransfer::AddListedObject(TQClass_Database& ADatabase, const QString& AProjectID,
                                                   int AObjectID, const QString& AName, const QString& AObjectType,
                                                   int AImage) {
    if (ListedObjects().FindLocationObject(AProjectID, AObjectID)) return false;
    // The flag speaks for the list as a whole and is cleared in RemoveObjects once the list is
    // empty.
    if (ADatabase.INFO_LocationHasADC(AProjectID, AObjectID)) FSourceObjectsHasDocuments = true;
    TQClass_QQResultObject* Item = ListedObjects().AddLocationObject(AProjectID, AObjectID, AName);
    if (!Item) return false;
    // SetOptionsState reads this text back through InfoValue, so the names and the separators must
    // match there. A complete entry looks like "ObjectType=ABDBSEP3;VERSION=1,2".
    Item->ExtendedInfo = QStringLiteral("ObjectType=") + AObjectType;
    const QString Key = ObjectKey(AProjectID, AObjectID);
    // within one database nothing is present already
    if (&ADatabase != DestinationDatabase) {
        // An object whose GUID the destination knows is still listed, but its key in FPresent
        // changes its image and holds back CanStartTransfer until it is removed. An object without
        // a GUID cannot be recognised this way and counts as not present.
        const QString GUID = FDBData_Object->OBJECT_GetGUID(ADatabase, AProjectID, AObjectID).trimmed().toUpper();
        if (!GUID.isEmpty() && FDestinationGUIDList.contains(GUID)) FPresent.insert(Key);
    }
    if (SameText(AObjectType, QStringLiteral("ABDBSEP3"))) {
        TStringList Versions;
        FDBData_Object->OBJECT_ReadSEP3LayerVersions(ADatabase, AProjectID, AObjectID, Versions, QString());
        Item->ExtendedInfo += QStringLiteral(";VERSION=") + Versions.CommaText();
    }
    FImages.insert(Key, AImage);
    return true;
}

// The first node fixes the source database and later nodes must come from the same one.
// AOtherDatabase tells the caller that this was the reason for a refusal. If the very first node
// is refused further down, the source stays set here and AddQOMClass clears it again because the
// list is still empty.
bool TQClass_QuarvoObjectTransfer::AddObjectNode(TQOMDB_Object& ANode, bool& AOtherDatabase) {
    TQClass_Database* Database = ANode.GetDatabase();
    if (!Database) return false;
    if (!SourceDatabase) {
        SourceDatabase = Database;
        SourceQOMDBDatabase = ANode.GetDataBaseKnoten();
    } else if (Database != SourceDatabase) {
        AOtherDatabase = true;
        return false;
    }
    if (!CanAddToDestinationProject(&ANode)) return false;
    return AddListedObject(*Database, ANode.PRJ_ID(), ANode.LOC_ID(), ANode.GetUserClassName(),
                           ANode.ObjectTypeDecriptor(), ANode.GetImageIndex());
}

// Takes a single object node, or an object query node whose results are added one by one; other
// nodes add nothing. Answers true as soon as at least one object was added, even if others were
// refused or the user cancelled halfway.
bool TQClass_QuarvoObjectTransfer::AddQOMClass(TQOM_Elementar* ANode) {
    if (!ANode) return false;
    bool Added = false;
    bool OtherDatabase = false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives the cursor back on every way out, including an exception from the database.
    const auto Restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    RunWithProgress(2393, 1, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        if (auto* Object = dynamic_cast<TQOMDB_Object*>(ANode)) {
            if (QAction) QAction->SetActionTxtInc(Object->GetUserClassName());
            Added = AddObjectNode(*Object, OtherDatabase);
            return;
        }
        auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(ANode);
        if (!Query) return;
        Query->TreeViewUI_ExpandNode(false);
        TQClass_QQQuery* Found = Query->ObjectQueryNeeded();
        // Only the result of a query that was really executed is gone through; otherwise nothing
        // is listed.
        if (!Found || !Found->IsExecuted()) return;
        TQClass_Database* Database = Query->GetDatabase();
        if (!Database) return;
        const TQClass_QQResultObjects& Result = *Found->QueryResult()->Objects();
        if (QAction) QAction->SetMax(Result.Count() + 1);
        // A cancel ends the loop between two objects, and those added so far stay in the list.
        for (int i = 0; i < Result.Count() && !ProgressCancelled && !OtherDatabase; ++i) {
            const TQClass_QQResultObject& Item = *Result.ResultObject(i);
            if (Item.ObjectType() == TQQResultObjectType::tmofot_mespoint) continue;
            if (QAction) QAction->SetActionTxtInc(Item.VisName());
            // The results of one query share one database, so this test can fail only on the first
            // object that reaches it; from then on the source is this database.
            if (!SourceDatabase) {
                SourceDatabase = Database;
                SourceQOMDBDatabase = Query->GetDataBaseKnoten();
            } else if (Database != SourceDatabase) {
                OtherDatabase = true;
                break;
            }
            // an object that cannot be read is passed over
            try {
                const QString ProjectID = Item.PRJID();
                const int ObjectID = Item.LocationID();
                // This path does not go through CanAddToDestinationProject, so the test for the
                // destination project is made here. Objects already listed are refused by
                // AddListedObject itself.
                if (DestinationProjectNode && Database == DestinationDatabase && ProjectID == DestinationProjectID())
                    continue;
                // The two answers choose the image: 230 with values and documents, 229 with values
                // alone, 231 with documents alone, 232 with neither.
                const bool Values = Database->INFO_LocationHasINV(ProjectID, ObjectID);
                const bool Documents = Database->INFO_LocationHasADC(ProjectID, ObjectID);
                // The call stands to the left of the "or" on purpose. With Added in front, the
                // short-circuit would skip the call after the first success and just one object of
                // the query would be listed.
                Added = AddListedObject(*Database, ProjectID, ObjectID, Item.VisName(),
                                        Database->OBJECT_GetObjectTypeDesc(ProjectID, ObjectID),
                                        Values ? (Documents ? 230 : 229) : (Documents ? 231 : 232)) ||
                        Added;
            } catch (const std::exception&) {
            }
        }
    });
    // a refused first object fixes no source database
    if (ListedObjects().Count() == 0) {
        // Leaves the next call free to fix another database as the source.
        SourceDatabase = nullptr;
        SourceQOMDBDatabase = nullptr;
    }
    // Told once after the loop. Objects taken from the right database before that stay listed.
    if (OtherDatabase) MsgDlgRes(5161, 2393, TMsgDlgType::mtInformation);
    return Added;
}

// Removes from the highest index down, because freeing an entry moves the later ones up: of the
// indexes 1 and 3, removing 1 first would turn 3 into 2. Indexes outside the list are ignored. An
// index may be passed only once, since a second removal at the same place would hit the entry that
// moved up.
void TQClass_QuarvoObjectTransfer::RemoveObjects(const QList<int>& AIndexes) {
    QList<int> Sorted = AIndexes;
    std::sort(Sorted.begin(), Sorted.end(), std::greater<int>());
    TQClass_QQResultObjects& Listed = ListedObjects();
    for (int Index : Sorted) {
        if (Index < 0 || Index >= Listed.Count()) continue;
        // Both keys are taken from the entry, so this has to happen before AtFree releases it.
        FPresent.remove(Listed.ResultObject(Index)->SVObjectID());
        FImages.remove(Listed.ResultObject(Index)->SVObjectID());
        Listed.AtFree(Index);
    }
    // An empty list gives up its source, so the next object may come from another database.
    if (Listed.Count() == 0) {
        SourceDatabase = nullptr;
        SourceQOMDBDatabase = nullptr;
        FSourceObjectsHasDocuments = false;
        FPresent.clear();
        FImages.clear();
    }
}

// Answers -1 for an index without an entry. The mark for an object already in the destination
// takes precedence over the image noted when it was listed; an entry without a noted image gets
// 232, the image for neither values nor documents.
int TQClass_QuarvoObjectTransfer::ListedImage(int AIndex) const {
    const TQClass_QQResultObject* Item = ListedObjects().ResultObject(AIndex);
    if (!Item) return -1;
    if (FPresent.contains(Item->SVObjectID())) return TransferObjectExistsImage;
    return FImages.value(Item->SVObjectID(), 232);
}

// One listed object that the destination already holds is enough to hold back the start; it must
// be removed from the list first.
bool TQClass_QuarvoObjectTransfer::CanStartTransfer() const {
    return SourceDatabase && ListedObjects().Count() > 0 && FPresent.isEmpty();
}

// ---- options tree

void TQClass_QuarvoObjectTransfer::BuildOptionsTree(TQuarvoCxTreeList& ATree, int AMode) {
    // Setting the checks below can raise NodeCheckChanged, and on a second build the handler of
    // the first is still connected. The flag makes OptionsTreeCheckChanged ignore these signals
    // until the tree is complete.
    const ScopedValue<bool> InSetup(FInSetup, true);
    FOptionsTreeList = &ATree;
    ATree.Clear();
    while (ATree.ColumnCount() > 0) ATree.model()->removeColumn(0);
    ATree.AddColumn(1545);
    ATree.AddColumn(2806);
    // The hidden second column carries the version code. SetOptionsState finds existing rows by
    // it, and PrepareTransfer reads the codes to remove from it, while the first column shows the
    // translated text.
    ATree.setColumnHidden(1, true);
    ATree.SimpleView();
    ATree.setHeaderHidden(true);
    ATree.Root()->SetCheckGroup(true);
    // The cleared tree no longer has the nodes of an earlier build. In mode 0 no method group
    // follows, so the pointers must be null for the tests elsewhere to pass it over.
    FOptionNodeMethod = FOptionNodeCopy = FOptionNodeMove = nullptr;
    if (AMode != 0) {
        FOptionNodeMethod = ATree.AddCheckItem(nullptr, 6575, -1, false);
        FOptionNodeMethod->SetCheckGroup(true);
        FOptionNodeCopy = ATree.AddCheckItem(FOptionNodeMethod, 1727, -1, !IsMove());
        FOptionNodeMove = ATree.AddCheckItem(FOptionNodeMethod, 2967, -1, IsMove());
    }
    FOptionNodeData = ATree.AddCheckItem(nullptr, 8725, -1, false);
    FOptionNodeData->SetCheckGroup(true);
    FOptionNodeMES = ATree.AddCheckItem(FOptionNodeData, 2441, -1, true);
    FOptionNodeADC = ATree.AddCheckItem(FOptionNodeData, 2857, -1, true);
    FOptionNodeVersions = ATree.AddCheckItem(FOptionNodeData, 1158, -1, false);
    FOptionNodeVersions->SetCheckGroup(true);
    FOptionNodeConverter = ATree.AddCheckItem(nullptr, 7845, -1, false);
    FOptionNodeConverter->SetCheckGroup(true);
    FOptionNodeConversion = ATree.AddCheckItem(FOptionNodeConverter, 0, -1, false);
    // The caption depends on the kind of conversion, so it is set here instead of through a fixed
    // text number.
    FOptionNodeConversion->SetTexts(0, ConversionTypeName(SettingConversionType()));
    const TConversionType Kind = SettingConversionType();
    // These three kinds start out chosen; tcvSep1_Sep3 and tcvSep1_Vuke wait for the user to tick
    // the box.
    FOptionNodeConversion->SetChecked(Kind == TConversionType::tcvMvp_Sep3 || Kind == TConversionType::tcvPeko_Sep3 ||
                                      Kind == TConversionType::tcvSah_Sep3);
    FOptionNodeConversion->SetEnabled(false);
    ATree.expandAll();
    // Without this, building the tree again would call the handler twice for one click. It cuts
    // every receiver of this signal on the tree, not just the one connected below.
    QObject::disconnect(&ATree, &TQuarvoCxTreeList::NodeCheckChanged, nullptr, nullptr);
    // The tree is the context object, so the connection ends with the tree. The lambda holds this
    // object by pointer, which must therefore live as long as the tree can send the signal.
    QObject::connect(&ATree, &TQuarvoCxTreeList::NodeCheckChanged, &ATree,
                     [this](TQuarvoCxTreeListNode* ANode) { OptionsTreeCheckChanged(ANode); });
}

void TQClass_QuarvoObjectTransfer::OptionsTreeCheckChanged(TQuarvoCxTreeListNode* ANode) {
    if (FInSetup || !ANode) return;
    // the method group is a choice of one
    if (ANode == FOptionNodeCopy || ANode == FOptionNodeMove) {
        const ScopedValue<bool> InSetup(FInSetup, true);
        // Taking the tick off one node chooses the other: clearing Copy gives Move = true,
        // clearing Move gives Move = false. Both nodes are then set from this one value, so
        // exactly one is ticked.
        const bool Move = ANode == FOptionNodeMove ? ANode->Checked() : !ANode->Checked();
        FOptionNodeMove->SetChecked(Move);
        FOptionNodeCopy->SetChecked(!Move);
        SetObjectTransferMode(Move ? TObjectTransferMode::ObjectTransferMode_Move
                                   : TObjectTransferMode::ObjectTransferMode_Copy);
        // A move deletes the object in the source, so measurements and documents have to go along.
        // Both are switched on, and their boxes are locked until Copy is chosen again.
        if (Move) {
            SetCopyMeasurements(true);
            SetCopyDocuments(true);
            FOptionNodeMES->SetChecked(true);
            FOptionNodeADC->SetChecked(true);
        }
        FOptionNodeMES->SetEnabled(!Move);
        FOptionNodeADC->SetEnabled(!Move);
        // The version and conversion branches are offered for a copy only, so their visibility has
        // to be worked out again.
        SetOptionsState();
    }
    // Runs after a change of any node: the ticks in the tree are the state that counts, and the
    // two properties follow them.
    if (FOptionNodeADC) SetCopyDocuments(FOptionNodeADC->Checked());
    if (FOptionNodeMES) SetCopyMeasurements(FOptionNodeMES->Checked());
}

// Looks at the types gathered by the last SetOptionsState, so that has to run after the list
// changes and before this is asked.
bool TQClass_QuarvoObjectTransfer::AnySourceTypeOf(TConversionType AType) const {
    for (int i = 0; i < FSourceObjectTypes.Count(); ++i)
        if (IsConversionSourceType(AType, FSourceObjectTypes.Strings(i))) return true;
    return false;
}

// Gathers the types and versions of the listed objects anew and brings the version rows into line.
// Rows that still apply are left alone, so a tick the user removed survives when further objects
// are listed.
void TQClass_QuarvoObjectTransfer::SetOptionsState() {
    FSourceObjectTypes.Clear();
    FVersionCodes.Clear();
    const TQClass_QQResultObjects& Listed = ListedObjects();
    for (int i = 0; i < Listed.Count(); ++i) {
        const QString& Info = Listed.ResultObject(i)->ExtendedInfo;
        const QString Type = InfoValue(Info, QStringLiteral("ObjectType"));
        if (!Type.isEmpty()) FSourceObjectTypes.Add(Type);
        for (const QString& Code : InfoValue(Info, QStringLiteral("VERSION")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            FVersionCodes.Add(Code);
    }
    // The gathered types are needed without a tree as well, for the measurements and the
    // conversion; only the display ends here.
    if (!FOptionNodeVersions) return;
    for (int i = 0; i < FVersionCodes.Count(); ++i) {
        const QString Code = FVersionCodes.Strings(i);
        bool Shown = false;
        for (int j = 0; j < FOptionNodeVersions->Count() && !Shown; ++j)
            Shown = SameText(FOptionNodeVersions->Items(j)->Texts(1), Code);
        if (Shown) continue;
        TQuarvoCxTreeListNode* Row = FOptionNodeVersions->AddChild();
        Row->SetTexts(0, GetVersionLong(Code));
        Row->SetTexts(1, Code);
        // A new version starts ticked, which means it is kept; PrepareTransfer collects the
        // unticked rows for removal.
        Row->SetChecked(true);
    }
    // Goes backwards because deleting a row moves the rows after it up.
    for (int j = FOptionNodeVersions->Count() - 1; j >= 0; --j) {
        TQuarvoCxTreeListNode* Row = FOptionNodeVersions->Items(j);
        if (FVersionCodes.IndexOf(Row->Texts(1)) < 0) FOptionsTreeList->DeleteNode(Row);
    }
    // TransferObject leaves the versions alone during a move, so there is nothing to choose then.
    const bool Versions = FVersionCodes.Count() > 0 && !IsMove();
    FOptionNodeVersions->SetVisible(Versions);
    if (Versions) FOptionNodeVersions->SetExpanded(true);
    // One suitable object is enough: with tcvMvp_Sep3 set, the branch shows once an SSGMVPST is in
    // the list, whatever else is listed beside it.
    const bool Convertible = AnySourceTypeOf(SettingConversionType()) && !IsMove();
    FOptionNodeConversion->SetEnabled(Convertible);
    FOptionNodeConverter->SetVisible(Convertible);
    // a ROTEX installation converts always
    FOptionNodeConversion->SetEnabled(SettingConversionType() != TConversionType::tcvSah_Sep3);
}

// ---- preparing

bool TQClass_QuarvoObjectTransfer::PrepareMeasurements() {
    // Without measurements the options of an earlier preparation must not linger, since
    // AddToDestination starts from FAddObjectOptions for every object.
    if (!NeedCopyMeasurements()) {
        FAddObjectOptions = {};
        return true;
    }
    if (!DestinationDatabase->INFO_IsEmptyDatabase()) DestinationDatabase->MEASUREMENTS_LoadSystemData();
    TAddObjectOptions Options{TAddObjectOption::MeasurementOption_HandleMeasurements,
                              TAddObjectOption::MeasurementOption_AddMissingDataTypes,
                              TAddObjectOption::MeasurementOption_AddMissingMesParameters};
    // A refusal ends the preparation before the options are taken over, and RunInTransaction takes
    // back what was changed up to here, where it can.
    if (!CheckDataTypeDiffs(*SourceDatabase, *DestinationDatabase, FSourceObjectTypes, Options)) return false;
    FAddObjectOptions = Options;
    DestinationDatabase->STRUCTURE_PrepareDatabase();
    DestinationDatabase->MEASUREMENTS_ExtendObjectsDataTypes(FSourceObjectTypes, *SourceDatabase, FAddObjectOptions);
    return true;
}

// Makes sure the standard conversion file is on disk, offering a download if it is not, then loads
// it and prepares the destination for the target type. False means the user declined, no usable
// server address was found or the download failed.
bool TQClass_QuarvoObjectTransfer::PrepareSEP3Conversion() {
    QString Standard = TQClass_ObjectConvertConfig::StandardFile();
    const QString ConfigFolder = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() : QString();
    // The folder and the file name are joined as they are, so the configured folder has to end
    // with its separator.
    if (Standard.isEmpty()) Standard = ConfigFolder + StandardConversionFileName;
    if (!QFileInfo(Standard).isFile()) {
        const QString Web = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->WebAddress : QString();
        const QString Label = Format(GetText(5498), {Standard + QStringLiteral(" (") + Web + ManualDownloadPath +
                                                     QLatin1Char(')')});
        if (!ExecuteCheckBoxLinkDialog(GetText(6090), GetText(5500), Label, GetText(5499), Web + HelpArticlePath,
                                       false))
            return false;
        // only an https address of the update server is asked
        const QString Server =
            QuarvoConfig ? TQClass_QuarvoConfigSystem::CheckedUpdateServer(QuarvoConfig->GetConfigSystem()->UpdateServer)
                         : QString();
        // The address is empty without a configuration too; in both cases no request is made.
        if (Server.isEmpty()) return false;
        TQuarvoHTTP HTTP;
        if (!HTTP.DownloadAndUnzip(6090, Server + ConversionArchivePath, ConfigFolder, false)) return false;
    }
    try {
        FObjectConvertConfig->LoadStandard();
    } catch (const std::exception& E) {
        // The error gets its line here and then passes through RunInTransaction, which rolls back
        // its own transaction and adds the line of the conversion step.
        ReRaiseWithMessageRes(E, 2, 6100, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    const QString Destination = ConversionDestinationType(ConversionType());
    DestinationDatabase->OBJECT_PrepareLinkedObjectTypes(Destination, nullptr, DestinationProjectID(), {}, nullptr,
                                                         nullptr);
    DestinationDatabase->DICTIONARY_LoadObjectTypeDictionaries(Destination, {}, nullptr, nullptr);
    if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->SEP3_PrepareDicsForConv();
    return true;
}

// Prepares the destination type, four dictionaries and the three assignment lists that
// CONVERT_SEPToVUKE later reads for every object.
bool TQClass_QuarvoObjectTransfer::PrepareVukeConversion() {
    const QString Destination = ConversionDestinationType(ConversionType());
    DestinationDatabase->OBJECT_PrepareLinkedObjectTypes(Destination, nullptr, DestinationProjectID(), {}, nullptr,
                                                         nullptr);
    for (const char* Descriptor : {"S3PETRO", "S3SART", "S3GENES", "S3STRAT"}) {
        DestinationDatabase->DICTIONARY_LoadDictionary(QLatin1String(Descriptor), {});
        // Success is judged by looking the dictionary up among the loaded ones. One that is
        // missing ends the preparation before any of the lists is read.
        if (!FindLoadedDictionary(QLatin1String(Descriptor))) return false;
    }
    DestinationDatabase->DICTIONARY_LoadObjectTypeDictionaries(Destination, {}, nullptr, nullptr);
    // The file names are appended directly, so the folder must end with its separator; without a
    // configuration they are relative to the current directory.
    const QString Syslib = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->SyslibFolder : QString();
    FVuke_PetroConvList.LoadFromFile(Syslib + QStringLiteral("Vuke_petro_sep.txt"));
    FVuke_GeneseConvList.LoadFromFile(Syslib + QStringLiteral("Vuke_genese_sep.txt"));
    FVuke_StratConvList.LoadFromFile(Syslib + QStringLiteral("Vuke_strat_sep.txt"));
    return true;
}

// Turns the offered conversion into the one in force. It needs the tick, a copy and at least one
// listed object of a suitable type: with tcvMvp_Sep3 ticked and only SHSTDAGD objects listed, the
// result is tcvNoConversion and the run copies them unchanged. The value is written every time, so
// the choice of an earlier run does not carry over.
bool TQClass_QuarvoObjectTransfer::PrepareConversion() {
    const bool Chosen = FOptionNodeConversion && FOptionNodeConversion->Checked() && !IsMove() &&
                        AnySourceTypeOf(SettingConversionType());
    SetConversionType(Chosen ? SettingConversionType() : TConversionType::tcvNoConversion);
    switch (ConversionType()) {
    case TConversionType::tcvNoConversion: return true;
    case TConversionType::tcvSep1_Vuke: return PrepareVukeConversion();
    default: return PrepareSEP3Conversion();
    }
}

bool TQClass_QuarvoObjectTransfer::PrepareTransfer() {
    if (!SourceDatabase || !DestinationDatabase) return false;
    // Comes first because the steps below rely on the source types, and the list may have changed
    // since the tree was last updated.
    SetOptionsState();
    // Measurements and conversion are prepared in separate transactions. If the conversion step is
    // refused later, the committed changes of this one remain in the destination.
    if (!RunInTransaction(*DestinationDatabase, 10579, [this] { return PrepareMeasurements(); })) return false;
    // The destination cannot take documents: the user may go on without them or stop, and No is
    // the default. Going on switches the option off and locks its box, so the tree shows what the
    // run will do.
    if (NeedCopyDocuments() && !DestinationDatabase->DOCUMENTS_CanUse()) {
        if (MsgDlgButtonsRes(2972, 2393, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                             TMsgDlgType::mtConfirmation) != mrYes)
            return false;
        SetCopyDocuments(false);
        if (FOptionNodeADC) {
            FOptionNodeADC->SetChecked(false);
            FOptionNodeADC->SetEnabled(false);
        }
    }
    if (!RunInTransaction(*DestinationDatabase, 10580, [this] { return PrepareConversion(); })) return false;
    // Filled anew from the unticked rows. TransferObject applies the list to objects that are
    // copied without conversion.
    FRemoveLayerVersions.Clear();
    if (FOptionNodeVersions)
        for (int i = 0; i < FOptionNodeVersions->Count(); ++i)
            if (!FOptionNodeVersions->Items(i)->Checked())
                FRemoveLayerVersions.Add(FOptionNodeVersions->Items(i)->Texts(1));
    return true;
}

// ---- the run

void TQClass_QuarvoObjectTransfer::TransferObjects() {
    // The old messages go first, so a call that finds nothing to transfer leaves an empty
    // protocol.
    FProtokoll->Clear();
    TQClass_QQResultObjects& Listed = ListedObjects();
    if (Listed.Count() == 0 || !SourceDatabase || !DestinationDatabase) return;
    // a move between these databases that ended on the way is settled first
    if (SourceDatabase != DestinationDatabase) FDBData_Object->OBJECT_FinishMoves(*SourceDatabase, *DestinationDatabase);
    int Skipped = 0;
    RunWithProgress(2393, Listed.Count() + 1, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        // A cancel takes effect between two objects; those already transferred stay in the
        // destination.
        for (int i = 0; i < Listed.Count() && !ProgressCancelled; ++i) {
            bool WasSkipped = false;
            // False stops the whole run, whereas an object that is merely refused answers true and
            // the next one follows.
            if (!TransferObject(*Listed.ResultObject(i), WasSkipped)) break;
            if (WasSkipped) ++Skipped;
        }
    });
    if (Skipped > 0)
        FProtokoll->Lines().Insert(0, Format(GetText(2622), {Skipped}) + QStringLiteral("\r\n") +
                                          QString(40, QLatin1Char('_')) + QStringLiteral("\r\n"));
    // The counts come from CONVERT_SEPToSEP3. Objects of kind tcvSah_Sep3 are converted without a
    // statistic, so no header is written for them.
    const TConversionType Kind = ConversionType();
    if (Kind == TConversionType::tcvSep1_Sep3 || Kind == TConversionType::tcvMvp_Sep3 ||
        Kind == TConversionType::tcvPeko_Sep3) {
        const TLayerStatistic& S = FLayerStatistic;
        const QString Break = QStringLiteral("\r\n");
        const QString Header = QStringLiteral("Schichtanzahl: \t") + QString::number(S.LayerCnt) + Break +
                               QStringLiteral("davon \t") + QString::number(S.succLayerCnt) + QStringLiteral(" OK") +
                               Break + QStringLiteral("es wurden \t") + QString::number(S.ErrLayerCnt) +
                               QStringLiteral(" Fehler gefunden.") + Break + Break + QStringLiteral("Subschichten: \t") +
                               QString::number(S.SubLayerCnt) + Break + QStringLiteral("davon \t") +
                               QString::number(S.succSubLayerCnt) + QStringLiteral(" OK") + Break +
                               QStringLiteral("es wurden  \t") + QString::number(S.ErrSubLayerCnt) +
                               QStringLiteral(" Fehler gefunden.") + Break + QString(40, QLatin1Char('_'));
        // Each insertion goes to the top, so the blocks are written in reverse: the finished
        // protocol starts with the title, followed by the statistic, the number of skipped objects
        // and the messages of the single objects.
        FProtokoll->Lines().Insert(0, Header);
        FProtokoll->Lines().Insert(0, QStringLiteral("SEP1-SEP3 Konvertierung - Folgende Meldungen wurden erstellt:") +
                                          Break);
    }
}

// One listed object: false when the run must stop (an abort during its conversion).
bool TQClass_QuarvoObjectTransfer::TransferObject(const TQClass_QQResultObject& AItem, bool& ASkipped) {
    TQClass_QQResultObject& Item = const_cast<TQClass_QQResultObject&>(AItem);
    if (QAction) QAction->SetActionTxtInc(Item.VisName());
    const QString ProjectID = Item.PRJID();
    const int ObjectID = Item.LocationID();
    // An object whose project does not permit the export is counted as skipped, and the run goes
    // on.
    if (!SourceDatabase->PROJECT_CanExportObjects(ProjectID)) {
        ASkipped = true;
        return true;
    }
    const QString Descriptor = SourceDatabase->OBJECT_GetObjectTypeDesc(ProjectID, ObjectID);
    auto Loaded = TQClass_QuarvoObject::Database_Create(SourceDatabase);
    FDBData_Object->OBJECT_LoadData(*SourceDatabase, *Loaded, ProjectID, ObjectID);
    const QString LongName = Loaded->GENDATA_GetLongName();
    // The list entry takes over the long name found in the loaded data; an empty one leaves the
    // shown name as it was.
    if (!LongName.isEmpty()) Item.SetVisName(LongName);
    // Decided for each object: with tcvMvp_Sep3 in force an SSGMVPST is converted, while a KEVNHA
    // in the same list is copied as it is.
    const bool Convert = ConversionType() != TConversionType::tcvNoConversion &&
                         IsConversionSourceType(ConversionType(), Descriptor);
    // Works on the loaded object before it is written, so the dropped versions never reach the
    // destination.
    if (!IsMove() && !Convert && FRemoveLayerVersions.Count() > 0) Loaded->LAYERS_RemoveVersions(FRemoveLayerVersions);
    if (!Convert) {
        // the writer hands the data over to an object of the destination's definitions itself
        if (!DestinationDatabase->Connection().ObjectTypeAllowed(Loaded->ObjectDescriptor())) {
            FProtokoll->Add(LongName + QStringLiteral(" : ") + Format(GetText(1612), {Descriptor}));
            return true;
        }
        // Passing the same object as both source and target marks the plain case without
        // conversion for AddToDestination.
        AddToDestination(*Loaded, *Loaded, ProjectID, ObjectID);
        return true;
    }
    auto Target = CreateRuntime<TQClass_QuarvoObjectConverter>(DestinationDatabase);
    Target->RUNTIME_InitialisationNewInProject(DestinationDatabase->PROJECT_ProjectGUID(ProjectID), ProjectID,
                                               quint32(ObjectID), DestinationDatabase->ObjectTypeDefinitions(),
                                               ConversionDestinationType(ConversionType()));
    bool Converted = false;
    if (ConversionType() == TConversionType::tcvSep1_Vuke) {
        TStringList Errors;
        Target->CONVERT_SEPToVUKE(*Loaded, FVuke_PetroConvList, FVuke_GeneseConvList, FVuke_StratConvList, Errors,
                                  FLayerStatistic);
        // Errors of this conversion are reported, closed by a line of equal signs, but do not keep
        // the object out: it is added all the same.
        if (Errors.Count() > 0) {
            for (int i = 0; i < Errors.Count(); ++i) FProtokoll->Add(Errors.Strings(i));
            FProtokoll->Add(QString(60, QLatin1Char('=')));
        }
        Converted = true;
    } else {
        Converted = ConfiguredConversion(*Loaded, *Target);
        // a cancel during the layer conversion leaves a half-converted object: it is not added
        if (ProgressCancelled) {
            FProtokoll->Add(Format(GetText(6096), {LongName}));
            return false;
        }
        // The extra checks apply to this kind only, and they can still refuse an object that was
        // converted.
        if (Converted && ConversionType() == TConversionType::tcvSah_Sep3) Converted = RotexChecks(*Loaded, *Target);
    }
    // An object that was refused has left its reason in the protocol by now; the run continues
    // with the next one.
    if (Converted) AddToDestination(*Loaded, *Target, ProjectID, ObjectID);
    return true;
}

// Converts by the loaded configuration. False leaves the object out, with a protocol line saying
// why: either its type has no conversion in the configuration, or a phrase rule failed on its
// texts.
bool TQClass_QuarvoObjectTransfer::ConfiguredConversion(TQClass_QuarvoObject& ALoaded,
                                                        TQClass_QuarvoObjectConverter& ATarget) {
    const QString Descriptor = ALoaded.ObjectDescriptor();
    const TQClass_ObjectConversion* Conversion = FObjectConvertConfig->GetObjectConversion(Descriptor);
    if (!Conversion) {
        FProtokoll->Add(Format(GetText(6096), {ALoaded.GENDATA_GetLongName()}) + QLatin1Char(' ') +
                        Format(GetText(6097), {Descriptor}));
        return false;
    }
    // This kind follows the configured rules alone, without layer errors or counts; its own checks
    // come afterwards in RotexChecks.
    if (ConversionType() == TConversionType::tcvSah_Sep3) {
        ATarget.CONVERT_ObjectConvert(ALoaded, *Conversion);
        return true;
    }
    ATarget.CONVERT_InitTransformer(Conversion->GenCodeTransformer());
    TStringList Errors;
    // rules of the layer transformer that fail on this object's texts leave the object out with one protocol line;
    // its layers do not count
    const TLayerStatistic Counted = FLayerStatistic;
    try {
        ATarget.CONVERT_SEPToSEP3(ALoaded, Errors, FLayerStatistic, Conversion->ObjectConvertOptions(),
                                  Conversion->SvzCodeTransformer());
    } catch (const EQuarvoError& E) {
        // Only errors of phrase rules are settled here. Any other error is raised further and ends
        // the run instead of being noted as a fault of this one object.
        if (!IsPhraseRuleError(E)) throw;
        // Takes back what the failed object had counted: with 40 layers before it and 47 when the
        // rule failed, the count returns to 40.
        FLayerStatistic = Counted;
        FProtokoll->Add(Format(GetText(6096), {ALoaded.GENDATA_GetLongName()}) + QLatin1Char(' ') + E.Message);
        return false;
    }
    // Single errors from a conversion that ran to its end are reported, and the object is still
    // added.
    for (int i = 0; i < Errors.Count(); ++i) FProtokoll->Add(Errors.Strings(i));
    return true;
}

// Checks a converted object against the destination and completes its fields. Duplicate
// coordinates or an archive number already in use refuse it with a protocol line; a district or
// elevation that cannot be found does not.
bool TQClass_QuarvoObjectTransfer::RotexChecks(TQClass_QuarvoObject& ALoaded, TQClass_QuarvoObjectConverter& ATarget) {
    const QString Prefix = ALoaded.GENDATA_GetLongName() + QStringLiteral(" : ");
    const double X = ATarget.GENDATA_GetX();
    const double Y = ATarget.GENDATA_GetY();
    QString Other;
    // Comes before any field is filled, so an object at coordinates already in use is turned away
    // without further lookups.
    if (DestinationDatabase->OBJECT_HasDuplicateCoordinates(ATarget.INVID_GetLocationINVID(), X, Y, Other)) {
        FProtokoll->Add(Prefix + QStringLiteral("wurde NICHT importiert. Die Datenbank enthält (") + Other +
                        QStringLiteral(") mit den angegebenen Koordinaten."));
        return false;
    }
    // The sheet number is worked out from the coordinates and replaces what the conversion left in
    // the field. The archive number below is checked and assigned within this sheet.
    const QString TK25 = TopographicSheetNumberText(X, Y);
    ATarget.GENDATA_SetFieldContent(QStringLiteral("TK25"), TK25, true);
    if (DestinationDatabase->INFO_LocEditROTEX()) {
        const QString XText = ATarget.GENDATA_GetFieldContent(QStringLiteral("XCOORD"));
        const QString YText = ATarget.GENDATA_GetFieldContent(QStringLiteral("YCOORD"));
        try {
            ATarget.GENDATA_SetFieldContent(QStringLiteral("GEMARKUNG"),
                                            DestinationDatabase->ROTEX_GetGemarkung(XText, YText), true);
        } catch (const std::exception&) {
            // the district stays as it was
        }
        try {
            const QString Find = ATarget.GENDATA_GetFieldContent(QStringLiteral("HFIND"));
            // Only these values of HFIND have the elevation looked up again; with any other value,
            // or none, ZCOORDB keeps what it has. After a successful lookup HFIND is set to "D".
            if (QStringList{"D", "R", "G", "U", "V"}.contains(Find)) {
                QString Error;
                const double Height = DestinationDatabase->ROTEX_GetHoehe(XText, YText, Error);
                // An error reported by the lookup gets a protocol line and leaves the elevation
                // alone; one that is raised is passed over in silence.
                if (!Error.isEmpty()) {
                    FProtokoll->Add(Prefix + Error);
                } else {
                    ATarget.GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), Height, true);
                    ATarget.GENDATA_SetFieldContent(QStringLiteral("HFIND"), QStringLiteral("D"), true);
                    FProtokoll->Add(Prefix + QStringLiteral("Die Höhe wurde neu berechnet."));
                }
            }
        } catch (const std::exception&) {
            // the elevation stays as it was
        }
    }
    const QString Type = ATarget.ObjectDescriptor();
    const QString Extension = ATarget.GENDATA_GetFieldContent(QStringLiteral("ARFACHEXT"));
    const QString Number = ATarget.GENDATA_GetFieldContent(QStringLiteral("ARNUM")).trimmed();
    // A number that came along must be free for this type, sheet and extension. A text that is not
    // a number is checked as 0. Without one, the next number for the same combination is assigned.
    if (!Number.isEmpty()) {
        if (DestinationDatabase->OBJECT_HasARNUM(Type, ATarget.INVID_GetLocationINVID(), TK25, Extension, StrToIntDef(Number, 0))) {
            FProtokoll->Add(Prefix + QStringLiteral("Die Archivnummer ") + Number +
                            QStringLiteral(" ist für TK25/ARFACHEXT bereits vergeben."));
            return false;
        }
    } else {
        ATarget.GENDATA_SetFieldContentInteger(
            QStringLiteral("ARNUM"), DestinationDatabase->OBJECT_GetNextARNUM(Type, ATarget.INVID_GetLocationINVID(), TK25, Extension),
            true);
    }
    FProtokoll->Add(Prefix + QStringLiteral("wurde importiert."));
    return true;
}

void TQClass_QuarvoObjectTransfer::AddToDestination(TQClass_QuarvoObject& ALoaded, TQClass_QuarvoObject& ATarget,
                                                    const QString& AProjectID, int AObjectID) {
    // A converted object is a new one and lacks the registration options of its source; without
    // conversion both names mean the same object.
    if (&ATarget != &ALoaded) ATarget.LocRegOptions = ALoaded.LocRegOptions;
    // A copy, so that what is included for this object does not pile up in the options shared by
    // the whole run.
    TAddObjectOptions Options = FAddObjectOptions;
    Options.Include(TAddObjectOption::ObjectOption_RemoveLink);
    if (NeedCopyDocuments()) Options.Include(TAddObjectOption::DocumentOption_HandleDocuments);
    if (NeedCopyMeasurements()) Options.Include(TAddObjectOption::MeasurementOption_HandleMeasurements);
    TFormulaCalculationOptions Formulas{TFormulaCalculationOption::trecfcopt_ObjectTable};
    // A copy within one database would otherwise stand beside its original with the same GUID. A
    // move leaves the option off, as does a copy into another database, where the GUID is how
    // AddListedObject recognises an object that is already there.
    if (SourceDatabase == DestinationDatabase && !IsMove())
        Formulas.Include(TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs);
    // Wrapped as a function because OBJECT_MoveToDatabase calls the add itself and hands in work
    // to be done within its transaction; a plain copy passes nothing.
    const auto Add = [&](const std::function<void(const QString&, int)>& AInTransaction) {
        FDBData_Object->OBJECT_Add(SourceDatabase, *DestinationDatabase, ATarget, DestinationProjectID(), Options,
                                   Formulas, FSourceObjectTypes, AInTransaction);
    };
    if (IsMove() && SourceDatabase == DestinationDatabase) {
        // inside one database the add and the deletion are one transaction: never the object in both projects
        FDBData_Object->OBJECT_MoveInDatabase(*DestinationDatabase, ATarget, AProjectID, AObjectID,
                                              DestinationProjectID(), Options, Formulas, FSourceObjectTypes);
    } else if (IsMove()) {
        // into another database the two cannot share a transaction: a deletion the source would refuse is refused
        // before anything is added, and the object is in one of the two after every step (finished or undone by
        // the next run when the program ends on the way)
        FDBData_Object->OBJECT_MoveToDatabase(*SourceDatabase, *DestinationDatabase, AProjectID, AObjectID, {}, Add);
    } else {
        Add({});
    }
    if (DestinationProjectNode) DestinationProjectNode->CheckForNewLTP(ATarget.ObjectDescriptor());
    // Reached only when the move returned without raising, so the source tree does not drop an
    // object whose move failed.
    if (IsMove() && SourceQOMDBDatabase) SourceQOMDBDatabase->ObjectWasDeleted(AProjectID, AObjectID);
}

} // namespace quarvo
