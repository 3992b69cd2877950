/*
 * Holds lists of key pairs that translate a source key into a destination key, and fills them from
 * an external Access or SQLite file. An empty list asks the configuration of its document for the
 * pairs; the configuration opens the file, checks its settings, reads the matching rows and sorts
 * the list. The connection stays open in the configuration for later lists and is closed when that
 * is destroyed, while table names are read over a separate, short-lived connection. Lookups either
 * scan the list or search it by its sort order.
 */
#include "exchange/publications/TQClass_XML_KeyLists.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "exchange/publications/TQClass_XML_TransformItem.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_XML_TransformNode)
QUARVO_CLASS_IMPL(TQClass_XML_TransformNodes)
QUARVO_CLASS_IMPL(TQClass_XML_KeyListConfig)

namespace {

// ".mdb" and ".accdb" files go through the read-only Access source, every other file is an SQLite database.
bool IsAccessFile(const QString& AFileName) {
    return !TQDODatabase::QDO_AccessConnectionString(AFileName).isEmpty();
}

// Leaves cleaning up after a failure to the caller: GetTableNames closes its local database, while
// PrepareRuntimeNodes keeps the object and tests IsOpen on the next call.
void OpenKeyListFile(TQDOBASDatabase& ADatabase, const QString& AFileName) {
    if (IsAccessFile(AFileName)) {
        ADatabase.QDO_OpenMSAccessDataBase(AFileName);
        return;
    }
    // the key-list file is only read
    const QString Connection = TQDODatabase::QDO_ConnectionStringSetParam(
        TQDODatabase::QDO_SQLiteConnectionString(AFileName), QStringLiteral("ReadOnly"), QStringLiteral("True"));
    ADatabase.QDO_OpenConnection(Connection, QString(), true);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// A key pair

void TQClass_XML_TransformNode::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetSourceKey(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetDestKey(QString());
}

QString TQClass_XML_TransformNode::GetUserClassName() const {
    // The general text appears only if both keys are empty. A pair with just the source key "A" is
    // shown as "A --> ".
    if (SourceKey().isEmpty() && DestKey().isEmpty()) return GetText(1042);
    return SourceKey() + QStringLiteral(" --> ") + DestKey();
}

// ---------------------------------------------------------------------------------------------------------------
// A key list

void TQClass_XML_TransformNodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_XML_TransformNode::Class());
}

QString TQClass_XML_TransformNodes::GetUserClassName() const {
    return GetText(3998);
}

void TQClass_XML_TransformNodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_XML_TransformNode::Class();
    // A list under an item that takes its pairs from a linked database table offers no buttons for
    // editing. The cast gives null for every other kind of parent, which then gets all buttons and
    // the search panel.
    const auto* Simple = dynamic_cast<const TQClass_XML_TransformItem_Simple*>(ParentQuarvo);
    if (Simple && Simple->UseLinkedDBTable()) {
        CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_hidebuttons};
        return;
    }
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_SearchPanel};
}

TQClass_XML_TransformNode* TQClass_XML_TransformNodes::Node(int AIndex) const {
    return dynamic_cast<TQClass_XML_TransformNode*>(CollectionItemClass(AIndex));
}

// Adds the pair without checking for duplicates and without sorting. Whoever fills a list for
// FindSorted has to sort it afterwards, as PrepareRuntimeNodes does.
void TQClass_XML_TransformNodes::AddTransformNode(const QString& ASourceKey, const QString& ADestKey) {
    auto* Pair = AddClassToCollection<TQClass_XML_TransformNode>();
    Pair->SetSourceKey(ASourceKey);
    Pair->SetDestKey(ADestKey);
}

void TQClass_XML_TransformNodes::InitNodesFromDB(const QString& AListName, bool DoRaiseExceptions) {
    // A list that already has pairs is kept, so repeated calls do not read the database again. To
    // force a reload the list must be emptied first.
    if (Count() > 0) return;
    auto* Document = GetParentClass<TQClass_XML_Document>();
    if (!Document) return;
    Document->KeyListConfig()->PrepareRuntimeNodes(*this, AListName, DoRaiseExceptions);
}

// Compares exactly, including case, and needs no sorted list. With duplicate source keys the first
// pair wins. An empty answer can mean either no pair or a pair with an empty destination key;
// callers here treat both as no translation.
QString TQClass_XML_TransformNodes::TryTransform(const QString& AKey) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_XML_TransformNode* Pair = Node(i); Pair && Pair->SourceKey() == AKey) return Pair->DestKey();
    return QString();
}

// Meant for a list in the order SortUp leaves. It returns the pair itself, so a missing key (null)
// can be told from an empty destination key.
const TQClass_XML_TransformNode* TQClass_XML_TransformNodes::FindSorted(const QString& AKey) const {
    int Index = 0;
    if (Count() == 0 || !Search(QVariant(AKey), Index, false)) return nullptr;
    return Node(Index);
}

// ---------------------------------------------------------------------------------------------------------------
// The key-list database of a template

void TQClass_XML_KeyListConfig::TKeyListDBDeleter::operator()(TQDOBASDatabase* ADatabase) const {
    delete ADatabase;
}

TQClass_XML_KeyListConfig::~TQClass_XML_KeyListConfig() {
    // The body runs before the members are destroyed, so the connection is closed while the
    // database object still exists; the deleter frees it afterwards.
    if (FKeyListDB) FKeyListDB->QDO_CloseDataBase();
}

void TQClass_XML_KeyListConfig::InitProperties() {
    inherited::InitProperties();
    for (int Number = 1; Number <= 5; ++Number) InitProperty<TQ_PropertyString>(Number);
}

void TQClass_XML_KeyListConfig::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8494);
}

QString TQClass_XML_KeyListConfig::GetUserClassName() const {
    return GetText(8284);
}

bool TQClass_XML_KeyListConfig::KeyListDatabaseOpen() const {
    return FKeyListDB && FKeyListDB->IsOpen();
}

void TQClass_XML_KeyListConfig::GetTableNames(TStringList& AList, bool AReloadDatabase) {
    // Without a reload the names from the last read are returned. A reload clears them first, so
    // an empty path or a missing file gives an empty list and no error.
    if (AReloadDatabase) {
        FTableNames.Clear();
        const QString File = GetPVPathString(1);
        if (!File.isEmpty() && QFileInfo(File).isFile()) {
            TQDOBASDatabase Database(TQDO_DataBaseType::FDC_DataBase, KeyListConnectionName);
            try {
                OpenKeyListFile(Database, File);
                Database.GetTableNames_AccessOnly(FTableNames);
            } catch (...) {
                // Names read before the failure are discarded, so the cache never holds a partial
                // list. The exception leaves AList untouched, as it is filled only at the end.
                Database.QDO_CloseDataBase();
                FTableNames.Clear();
                throw;
            }
            Database.QDO_CloseDataBase();
        }
    }
    AList.Clear();
    AList.AddStrings(FTableNames);
}

void TQClass_XML_KeyListConfig::PrepareRuntimeNodes(TQClass_XML_TransformNodes& AKeyList, const QString& AListName,
                                                    bool DoRaiseExceptions) {
    // Emptied before any check, so every early return leaves an empty list and not the pairs of an
    // earlier one. DoRaiseExceptions decides whether the caller also gets an exception; without a
    // configured file name there is none in either case.
    AKeyList.FreeAll();
    if (DBFileName().isEmpty()) return;
    const QString File = GetPVPathString(1);
    if (!QFileInfo(File).isFile()) {
        if (DoRaiseExceptions) throw EQuarvoError::CreateResFmt(3692, {File}, TQuarvoErrorCategorie::EC_IOError);
        return;
    }
    // a failure to open the file or to read the pairs names the connection options
    const auto Failed = [&](const std::exception& E) {
        // Pairs already added before the error are dropped, so a list is either complete or empty.
        AKeyList.FreeAll();
        if (DoRaiseExceptions) ReRaiseWithMessageRes(E, 1, 8289, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    };
    // the connection is opened first and stays open for later lists, whatever the settings hold
    try {
        if (!FKeyListDB) FKeyListDB.reset(new TQDOBASDatabase(TQDO_DataBaseType::FDC_DataBase, KeyListConnectionName));
        // An open connection is reused as it is; the file name matters only when one has to be
        // opened.
        if (!FKeyListDB->IsOpen()) OpenKeyListFile(*FKeyListDB, File);
    } catch (const std::exception& E) {
        Failed(E);
        return;
    }
    const struct {
        QString Value;
        quint16 Caption;
    } Settings[] = {{Fld_SourceKey(), 8285}, {Fld_DestKey(), 8286}, {Fld_ListDescriptor(), 8287}, {AListName, 3998}};
    // The first empty setting ends the method, and the message names it by its caption. The order
    // of the array thus decides which one is reported if several are empty.
    for (const auto& Setting : Settings) {
        if (!Setting.Value.isEmpty()) continue;
        if (DoRaiseExceptions) throw EQuarvoError::CreateResFmt(8288, {GetText(Setting.Caption)});
        return;
    }
    try {
        ReadKeyPairs(AKeyList, AListName);
    } catch (const std::exception& E) {
        Failed(E);
        return;
    }
    // Sorted once, after all pairs are in, which is the order FindSorted relies on.
    AKeyList.SortUp(false);
}

void TQClass_XML_KeyListConfig::ReadKeyPairs(TQClass_XML_TransformNodes& AKeyList, const QString& AListName) {
    // The fields are read back by position: 0 is the source key, 1 the destination key and 2, for
    // Access only, the list name. The column list of each query must keep that order.
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& Fields = *Table->TableStructure()->GetFieldDefs();
    Fields.AddTextFieldDef(QStringLiteral("src"), 254, QString());
    Fields.AddTextFieldDef(QStringLiteral("dst"), 254, QString());
    const QString Columns = QDO_SQLName(Fld_SourceKey()) + QLatin1Char(',') + QDO_SQLName(Fld_DestKey());
    const QString KeyTable = QDO_SQLName(KeyTableName());
    bool TakeAll = true;
    if (IsAccessFile(GetPVPathString(1))) {
        // the Access source reads whole tables: the list name is compared here
        Fields.AddTextFieldDef(QStringLiteral("lst"), 254, QString());
        FKeyListDB->ReadUnstructuredTableData(KeyTable, Columns + QLatin1Char(',') + QDO_SQLName(Fld_ListDescriptor()),
                                              {}, QString(), false, *Table, {});
        TakeAll = false;
    } else {
        // Here the database filters by list name, so every returned row belongs to the list and no
        // third column is needed.
        const TQDO_SQLClause Where =
            QDO_ClauseWithValue({}, QDO_SQLName(Fld_ListDescriptor()) + QStringLiteral(" = %1"), AListName);
        FKeyListDB->ReadUnstructuredTableData(KeyTable, Columns, Where, QString(), false, *Table, {});
    }
    for (int r = 0; r < Table->RecordCount(); ++r) {
        const TQClass_Record& Row = *Table->GetRecord(r);
        // For Access, rows of other lists are dropped by an exact comparison. With list names A,
        // B, A in the table and A wanted, two pairs are added.
        if (!TakeAll && Row.GetValue(2) != AListName) continue;
        AKeyList.AddTransformNode(Row.GetValue(0), Row.GetValue(1));
    }
}

} // namespace quarvo
