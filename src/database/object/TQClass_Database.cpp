/*
 * Holds one project database: its connection, the definitions read from it and the rows of its
 * system-information table. INIT_CreatePhysicalLink has to come before anything that reaches the
 * database, since such calls go through Connection(). The definitions are built and dropped as a
 * group, and closing replaces them with empty ones. System information is read once without
 * creating the table; the writers create it on demand and then work under the free-number lock on
 * freshly read rows. Job marks live in the same table under a type of their own.
 */
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "config/TQClass_UserRights.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QBuffer>
#include <QMutexLocker>
#include <QScopeGuard>

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

const QString SysInfoTable = QStringLiteral("SYS_SYSINFO");
const QString SysInfoDescriptor = QStringLiteral("SYSINFO");
const QString InfoIdField = QStringLiteral("INFO_ID");
const QString InfoTypeField = QStringLiteral("INFO_TYPE");
const QString InfoDefField = QStringLiteral("INFO_DEF");
const QString InfoValField = QStringLiteral("INFO_VAL");
const QString ClassDataField = QStringLiteral("QCLASSDATA");

// These values of INFO_TYPE tell the rows of the table apart. The first three kinds are looked up
// as a single row; job marks may have many rows, told apart by their token in INFO_DEF.
constexpr int InfoTypeDatabaseVersion = 1;
constexpr int InfoTypeProjectStructureExt = 3;
constexpr int InfoTypeHighestDocumentID = 4;
constexpr int InfoTypeJobMark = 100;

// Every cached name equal to AName without regard to case.
bool CacheHas(const TStringList& ACache, const QString& AName) {
    for (int i = 0; i < ACache.Count(); ++i)
        if (SameText(ACache[i], AName)) return true;
    return false;
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_Database)

// ---------------------------------------------------------------------------------------------------------------
// Data model and lifecycle

TQClass_Database::~TQClass_Database() {
    FTableNameCache.reset();
    FProjectManager.reset();
    FProjectListViewSource.reset();
    // The connection is no longer reachable while it closes.
    std::unique_ptr<TQDOBASDatabase> connection = std::move(FQDODatabase);
    connection.reset();
    INIT_FreeDefinitions();
    FObjectTypeVersionSets.reset();
}

void TQClass_Database::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // INIT_FreeDefinitions leaves the project list and the cache alone, so QuarvoClose does not
    // replace them.
    InitQuarvoClass(TQClass_ProjectList::Class(), 3);
    InitQuarvoClass(TQClass_DatabaseProjectsCache::Class(), 4);
}

void TQClass_Database::InitRuntime() {
    inherited::InitRuntime();
    // The object starts without a connection; INIT_CreatePhysicalLink provides one later.
    FQDODatabase.reset();
    INIT_CreateDefinitions();
    FQOMVisible = true;
    // Made here and not in INIT_CreateDefinitions, so the version sets stay when a close rebuilds
    // the definitions.
    FObjectTypeVersionSets = CreateRuntime<TQClass_ObjectTypeVersionOptionSets>(this);
    FTableNameCache = std::make_unique<TStringList>();
    FProjectManager = std::make_unique<TQuarvoProjectManager>();
}

QString TQClass_Database::GetUserClassName() const {
    return FQDODatabase ? FQDODatabase->QDODatabaseName() : QString();
}

int TQClass_Database::GetImageIndex() const {
    return FQDODatabase ? FQDODatabase->ClosedImageIndex() : inherited::GetImageIndex();
}

QString TQClass_Database::GetProjectGUID(const QString& APrjID) const {
    return ProjectList()->FindProjectGUID(APrjID);
}

void TQClass_Database::INIT_CreatePhysicalLink(TQDO_DataBaseType ADatabaseType, const QString& ADatabaseName) {
    // An earlier connection object is destroyed by this assignment, and references obtained from
    // Connection() before it become invalid.
    FQDODatabase = std::make_unique<TQDOBASDatabase>(ADatabaseType, ADatabaseName);
    SetDatabaseName(ADatabaseName);
}

void TQClass_Database::QuarvoClose() {
    // The connection object itself stays; its database is closed and the definitions are rebuilt
    // empty. Pointers into the old definitions must not be used after this call.
    if (FQDODatabase) FQDODatabase->QDO_CloseDataBase();
    INIT_ResetDefinitions();
}

TQDOBASDatabase& TQClass_Database::Connection() const {
    // A call made before INIT_CreatePhysicalLink ends in this error and not in a null access.
    if (!FQDODatabase) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBNOCONNECTION"));
    return *FQDODatabase;
}

void TQClass_Database::INIT_CreateDefinitions() {
    DuplicateName = false;
    FLastSaveObjectFailed = false;
    FHasDocumentTables = false;
    FHasLayerQueryTables = false;
    FObjectTypeDefinitions = CreateRuntime<TQClass_ObjectTypeDefinitions>(this);
    FMeasurementDescription = CreateRuntime<TQClass_MeasurementDescription>(this);
    FDatabaseStructures = CreateRuntime<TQClass_TableStructures>(this);
    FDatabaseQueries = CreateRuntime<TQClass_PrjDefItems>(this);
    FUserRights = CreateRuntime<TQClass_UserRights>(this);
    FObjectRegistry = CreateRuntime<TQClass_ObjectRegistry>(this);
    FObjectDetailsMeasurements = CreateRuntime<TQClass_ObjectDetails>(this);
    FObjectDetailsDocuments = CreateRuntime<TQClass_ObjectDetails>(this);
    // The new table has no fields yet. SYSINFO_TakeDocumentID relies on this to see that no
    // system-information table is known.
    FSysInfo = CreateRoot<TQClass_Table>();
    // Makes the next writer run SYSINFO_Initialize again, because the structure it recorded went
    // with the old table.
    FIsInitializedSysInfo = false;
    FDatDictObjectTypes = std::make_unique<TStringList>();
    FDocumentAliasNames = std::make_unique<TADCAliasNames>();
    FObjectTypeUpdates = CreateRuntime<TQClass_ObjectTypeUpdates>(this);
    INIT_FollowRollbacks();
}

// Leaves the members null. INIT_CreateDefinitions has to follow before a SYSINFO method runs,
// since those use FSysInfo without a test.
void TQClass_Database::INIT_FreeDefinitions() {
    FObjectTypeDefinitions.reset();
    FMeasurementDescription.reset();
    FDatabaseStructures.reset();
    FDatabaseQueries.reset();
    FUserRights.reset();
    FObjectRegistry.reset();
    FObjectDetailsMeasurements.reset();
    FObjectDetailsDocuments.reset();
    FSysInfo.reset();
    FDatDictObjectTypes.reset();
    FDocumentAliasNames.reset();
    FObjectTypeUpdates.reset();
}

void TQClass_Database::INIT_ResetDefinitions() {
    INIT_FreeDefinitions();
    INIT_CreateDefinitions();
}

// ---------------------------------------------------------------------------------------------------------------
// SQL and file helpers

QString TQClass_Database::SQL_GetTableName(const QString& InTabName) const {
    return Connection().QDO_GetSchemaPrefixTabName(InTabName);
}

void TQClass_Database::SQL_GetValueList(const QString& APrjID, const QString& Pool, const QString& TabField,
                                        const TQDO_SQLClause& Clausel, bool Distinct, TStringList& ValueList) {
    TQDOBASDatabase& connection = Connection();
    // TabField is a table, optionally followed by a field: "LOC_" with "LOCREG.LOCID" reads the
    // field LOCID of LOC_LOCREG. Without a dot the field name is passed on empty.
    const qsizetype dot = TabField.indexOf(QLatin1Char('.'));
    const QString table = connection.QDO_GetPrefixTabName(Pool + (dot < 0 ? TabField : TabField.left(dot)));
    const QString field = dot < 0 ? QString() : TabField.mid(dot + 1);
    TQDO_SQLClause condition;
    // An empty project id sets no restriction, so the values of all projects are read.
    if (!APrjID.isEmpty()) condition = TQDOBASDatabase::SQL_GetProjectIDCondition(APrjID);
    // The parentheses keep an OR in the caller's condition from reaching past the project
    // condition.
    if (!Clausel.IsEmpty()) condition = QDO_ClauseAnd(condition, QDO_ClauseInParentheses(Clausel));
    connection.ReadFieldValues(table, field, condition, Distinct, ValueList);
}

QString TQClass_Database::DBRootFolder() const {
    const TQDOBASDatabase& connection = Connection();
    switch (connection.ProviderType()) {
    case TQDO_ProviderType::ProviderType_Unknown:
    case TQDO_ProviderType::ProviderType_MSAccess:
    case TQDO_ProviderType::ProviderType_SQLite:
        break;
    default:
        // The remaining providers are treated as having no database file, so there is no folder to
        // name.
        return QString();
    }
    // The delimiter is cut so that a path can follow the placeholder with its own delimiter.
    return ExcludeTrailingPathDelimiter(ExtractFilePath(connection.DesktopDBFileName()));
}

QString TQClass_Database::FILE_CheckDBRoot(const QString& AFileName) const {
    // For a provider without a root folder the placeholder is replaced by nothing.
    return StringReplace(AFileName, QStringLiteral("$%DBROOT$"), DBRootFolder(),
                         {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
}

// ---------------------------------------------------------------------------------------------------------------
// Tables

bool TQClass_Database::TABLE_SetStructureFromDatabaseStructure(const QString& ADescriptor,
                                                               TQClass_Table& ATable) const {
    const TQClass_TableStructure* structure =
        FDatabaseStructures ? FDatabaseStructures->TableStructureByDescriptor(ADescriptor) : nullptr;
    // ATable keeps its structure when the descriptor is unknown or the definitions have been
    // freed.
    if (!structure) return false;
    ATable.TableStructure()->AssignClass(structure);
    return true;
}

std::unique_ptr<TQClass_Table> TQClass_Database::TABLE_CreateFromSystemStructure(const QString& ADescriptor) {
    // An unknown descriptor gives null, which the caller has to test.
    if (!GetSystemStructure(ADescriptor)) return nullptr;
    return TQClass_Table::CreateFromSystemStructure(ADescriptor);
}

bool TQClass_Database::TABLE_Exists(const QString& ATableName) {
    {
        QMutexLocker lock(&FTableNameCacheLock);
        // A hit is answered from memory alone, so a table dropped by another program is still
        // reported until the names are refreshed or forgotten. A miss asks the database, so a
        // newly made table is found.
        if (CacheHas(*FTableNameCache, ATableName)) return true;
    }
    // The connection is asked without the lock; the answer then replaces the cache under it.
    TStringList names;
    Connection().QDO_GetTableList(names, ATableName);
    QMutexLocker lock(&FTableNameCacheLock);
    FTableNameCache->Assign(names);
    // Looked up under the same lock as the assignment, so no other thread can exchange the names
    // in between.
    return CacheHas(*FTableNameCache, ATableName);
}

void TQClass_Database::TABLE_ForgetTableNames() {
    QMutexLocker lock(&FTableNameCacheLock);
    // The next TABLE_Exists finds nothing cached and asks the connection.
    FTableNameCache->Clear();
}

void TQClass_Database::TABLE_DropInDB(const QString& APrefixTableName) {
    // The drop comes first: when it throws, the cached names stay as they were.
    Connection().DoNotUse_DropTableInDB(APrefixTableName);
    // Every cached spelling of the name goes: the lookup compares without regard to case, so an entry left in
    // another case would still answer for the dropped table. A table whose name differs only in case is found again
    // by the refresh of its next lookup.
    QMutexLocker lock(&FTableNameCacheLock);
    // Runs backwards because a deletion moves the later entries down by one; a forward loop would
    // skip the entry after each deleted one.
    for (int i = FTableNameCache->Count() - 1; i >= 0; --i)
        if (SameText((*FTableNameCache)[i], APrefixTableName)) FTableNameCache->Delete(i);
}

bool TQClass_Database::TABLE_HasRecords(const QString& ATableName, const QString& AFieldName,
                                        const TQDO_SQLClause& ACondition) {
    return Connection().GetRecordCountPrefix(ATableName, AFieldName, ACondition) > 0;
}

// ---------------------------------------------------------------------------------------------------------------
// System information

void TQClass_Database::SYSINFO_PrepareTable() {
    // Takes the structure that the preceding STRUCTURE_CheckSystemTable recorded, so this method
    // has to run after that check.
    TABLE_SetStructureFromDatabaseStructure(SysInfoDescriptor, *FSysInfo);
    // The check takes every further column so that a class-data blob column is seen; of those only that one is
    // used, so that the rows are read and rewritten over the four built-in columns and the blob alone.
    if (const TQClass_TableStructure* builtIn = GetSystemStructure(SysInfoDescriptor)) {
        TStringList keep;
        const TQClass_FieldDefs& fields = *builtIn->GetFieldDefs();
        for (int i = 0; i < fields.Count(); ++i) keep.Add(fields.FieldDef(i)->Field_Name());
        // The blob column is not one of the built-in fields and would be removed below without
        // this entry.
        keep.Add(ClassDataField);
        FSysInfo->TableStructure()->FieldDefs()->DeleteByNotInFieldList(keep);
    }
    // Version 1 holds until SYSINFO_CheckDBVersion finds a version row. A later call of this
    // method overwrites a version already read.
    FCheckedDBVersion = 1;
}

void TQClass_Database::SYSINFO_Read() {
    try {
        // Checks without asking for the table to be created, unlike SYSINFO_Initialize.
        // FIsInitializedSysInfo stays false here, so the first writer still runs the creating
        // check.
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), SysInfoDescriptor, TDDLAction::tddl_Check,
                                   {TCheckTableOption::ctopt_AppendExtendedFields,
                                    TCheckTableOption::ctopt_ExpandStructure},
                                   QString());
        SYSINFO_PrepareTable();
        TQDOBASDatabase& connection = Connection();
        connection.ReadFullTableContent(connection.QDO_GetPrefixTabName(SysInfoTable), *FSysInfo, {}, {});
    } catch (const std::exception&) {
        // A database without a readable system-information table opens with what could be read.
    }
}

void TQClass_Database::SYSINFO_Initialize() {
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), SysInfoDescriptor, TDDLAction::tddl_CheckOrCreate,
                               {TCheckTableOption::ctopt_AppendExtendedFields, TCheckTableOption::ctopt_ExpandStructure},
                               QString());
    SYSINFO_PrepareTable();
    // Set last: when the check throws, the flag stays false and the next writer tries again.
    FIsInitializedSysInfo = true;
}

// Gives the first row of the type or null. The record belongs to FSysInfo and is gone once
// SysInfoRowForWrite clears the rows.
TQClass_Record* TQClass_Database::SysInfoRecord(int AInfoType) const {
    const int field = FSysInfo->FindFieldIndex(InfoTypeField);
    // A table without a structure has no such field and counts as having no row.
    if (field < 0) return nullptr;
    for (int i = 0; i < FSysInfo->RecordCount(); ++i) {
        TQClass_Record* record = FSysInfo->GetRecord(i);
        if (StrToIntDef(Trim(record->GetValue(field)), 0) == AInfoType) return record;
    }
    return nullptr;
}

void TQClass_Database::SYSINFO_CheckDBVersion() {
    const TQClass_Record* record = SysInfoRecord(InfoTypeDatabaseVersion);
    // Without a version row the assumed version 1 stands. The rows must have been read by
    // SYSINFO_Read before this call.
    if (!record) return;
    // A value that is not a number counts as 0 and so passes the check below.
    FCheckedDBVersion = StrToIntDef(Trim(record->GetValue(FSysInfo->FindFieldIndex(InfoValField))), 0);
    if (FCheckedDBVersion <= QuarvoMaxDatabaseVersion) return;
    const QString maxVersion = QString::number(QuarvoMaxDatabaseVersion) + QStringLiteral(".0");
    // The message shows versions with one decimal, so a stored 12 appears as 12.0.
    throw EQuarvoError::Create(
        8986, GetTextFmt(8986, {DatabaseName(), QString::number(FCheckedDBVersion) + QStringLiteral(".0"),
                                maxVersion}) +
                  QStringLiteral("\r\n\r\n") + GetText(8987) + QStringLiteral("\r\n\r\n") + GetText(8988));
}

// Has to run inside QDO_FreeIDWrite, because both the rows read and the free number hold only as
// long as the lock does.
TQClass_Record* TQClass_Database::SysInfoRowForWrite(int AInfoType, const QString& AInfoDef, bool& AIsNew) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(SysInfoTable);
    // What another program wrote before this unit took its lock counts.
    FSysInfo->ClearRecords();
    connection.ReadFullTableContent(table, *FSysInfo, {}, {});
    AIsNew = false;
    if (TQClass_Record* record = SysInfoRecord(AInfoType)) return record;
    AIsNew = true;
    // The new row exists only in memory at first; AIsNew tells the caller to insert it where an
    // existing row would be updated.
    TQClass_Record* record = FSysInfo->AppendRecord();
    record->SetValue(InfoIdField, QString::number(connection.GetFreeID(table, InfoIdField)));
    record->SetValue(InfoTypeField, QString::number(AInfoType));
    record->SetValue(InfoDefField, AInfoDef);
    return record;
}

void TQClass_Database::SYSINFO_WriteDBVersion(int Version) {
    if (!FIsInitializedSysInfo) SYSINFO_Initialize();
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(SysInfoTable);
    bool written = false;
    connection.QDO_FreeIDWrite(table, [&] {
        // Cleared at the start of the body, so that the result of an abandoned run would not count
        // if the body were run again.
        written = false;
        bool isNew = false;
        TQClass_Record* record = SysInfoRowForWrite(InfoTypeDatabaseVersion, QStringLiteral("Database version"), isNew);
        // The stored version never goes down: writing 7 over a stored 8 changes neither the row
        // nor FCheckedDBVersion.
        if (!isNew && StrToIntDef(Trim(record->GetValue(InfoValField)), 0) >= Version) return;
        record->SetValue(InfoTypeField, QString::number(InfoTypeDatabaseVersion));
        record->SetValue(InfoDefField, QStringLiteral("Database version"));
        record->SetValue(InfoValField, QString::number(Version));
        connection.IDCMD_RecordActionExecute(isNew ? TExeCmdAction::tecmd_insert : TExeCmdAction::tecmd_update,
                                             *record, table, InfoIdField, *FSysInfo->TableStructure()->FieldDefs(),
                                             -1, false);
        written = true;
    });
    // Done after the write unit has ended, so a write that throws leaves the remembered version
    // unchanged.
    if (written) FCheckedDBVersion = Version;
}

void TQClass_Database::SYSINFO_InitializeOutsideTransaction() {
    // Initialising can create the table, which is not to happen within a running transaction; the
    // call then does nothing.
    if (FIsInitializedSysInfo || Connection().QDO_InTransaction()) return;
    // the version read at the opening stays what it is
    const int version = FCheckedDBVersion;
    // SYSINFO_Initialize sets the version back to 1 through SYSINFO_PrepareTable. The guard
    // restores it on every way out, also when an exception passes.
    const auto keepVersion = qScopeGuard([&] { FCheckedDBVersion = version; });
    try {
        SYSINFO_Initialize();
    } catch (const std::exception&) {
        // another connection may have made the table in the meantime: then it is checked as it stands
        if (!TABLE_Exists(Connection().QDO_GetPrefixTabName(SysInfoTable))) throw;
        // Errors of this second attempt reach the caller.
        SYSINFO_Initialize();
    }
}

// Gives the number for a new document and records it as the highest one used. A number recorded
// here is not given out again by this method, even when its document has been deleted since.
int TQClass_Database::SYSINFO_TakeDocumentID(int AFreeID) {
    // the structure that the opening or SYSINFO_Initialize recorded; none: no table known to write to
    if (FSysInfo->FindFieldIndex(InfoValField) < 0) return AFreeID;
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(SysInfoTable);
    int id = AFreeID;
    connection.QDO_FreeIDWrite(table, [&] {
        bool isNew = false;
        TQClass_Record* record =
            SysInfoRowForWrite(InfoTypeHighestDocumentID, QStringLiteral("Highest document id"), isNew);
        // With 41 proposed and 57 stored the result is 58; with 30 stored it is 41. A new row has
        // no value yet, counts as 0 and lets a proposed number of 1 or more stand.
        id = std::max(AFreeID, StrToIntDef(Trim(record->GetValue(InfoValField)), 0) + 1);
        record->SetValue(InfoValField, QString::number(id));
        connection.IDCMD_RecordActionExecute(isNew ? TExeCmdAction::tecmd_insert : TExeCmdAction::tecmd_update,
                                             *record, table, InfoIdField, *FSysInfo->TableStructure()->FieldDefs(),
                                             -1, false);
    });
    return id;
}

void TQClass_Database::SYSINFO_WriteProjectStructureExt(TQClass_FieldDefs* AFieldDefs) {
    if (!AFieldDefs) return;
    if (!FIsInitializedSysInfo) SYSINFO_Initialize();
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(SysInfoTable);
    connection.QDO_FreeIDWrite(table, [&] {
        bool isNew = false;
        TQClass_Record* record =
            SysInfoRowForWrite(InfoTypeProjectStructureExt, QStringLiteral("ProjectStructureExt"), isNew);
        // The row has to be in the database before the blob is written, because the blob is
        // addressed by the row's INFO_ID. An existing row needs no update of its other columns.
        if (isNew)
            connection.IDCMD_RecordActionExecute(TExeCmdAction::tecmd_insert, *record, table, InfoIdField,
                                                 *FSysInfo->TableStructure()->FieldDefs(), -1, false);
        const TQClass_FieldDef* blobField = FSysInfo->TableStructure()->FieldDefs()->FindFieldDef(ClassDataField);
        // A table without the blob column gets the row but no field definitions.
        if (!blobField) return;
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        AFieldDefs->SaveQuarvoClassToStream(stream);
        // Saving leaves the position at the end of the buffer; without the rewind the blob would
        // be read from there.
        stream.seek(0);
        // The schema belongs to the name: without it a server database with a schema would not find the table.
        connection.QDO_PutBlobData(
            connection.QDO_GetSchemaPrefixTabName(SysInfoTable), ClassDataField,
            QDO_ClauseWithValue({}, InfoIdField + QStringLiteral(" = %1"),
                                StrToIntDef(Trim(record->GetValue(InfoIdField)), 0)),
            blobField->PhysicalDataType(), stream);
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Job marks

namespace {

// The marks of the token; every mark for a null token.
TQDO_SQLClause JobMarkCondition(const QString& AToken) {
    // The type condition is always present, so neither listing nor deleting marks can touch the
    // version or document-number rows.
    TQDO_SQLClause condition = QDO_ClauseWithValue({}, InfoTypeField + QStringLiteral(" = %1"), InfoTypeJobMark);
    // The test is for null and not for empty. JOBMARK_List passes a null string on purpose to get
    // the marks of every token.
    if (AToken.isNull()) return condition;
    return QDO_ClauseAnd(condition, QDO_ClauseWithValue({}, InfoDefField + QStringLiteral(" = %1"), AToken));
}

} // namespace

void TQClass_Database::JOBMARK_Prepare() {
    // Does the table check ahead of time, so that a later JOBMARK_Write finds the table and its
    // structure ready.
    if (!FIsInitializedSysInfo) SYSINFO_Initialize();
    Connection().QDO_FreeIDWriteReady();
}

void TQClass_Database::JOBMARK_Write(const QString& AToken, const QString& AText) {
    if (!FIsInitializedSysInfo) SYSINFO_Initialize();
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(SysInfoTable);
    connection.QDO_FreeIDWrite(table, [&] {
        // A table of its own holds the new row, so the rows in FSysInfo stay as they are. Its
        // structure comes from FSysInfo, which is why the initialisation above has to come first.
        auto row = CreateRoot<TQClass_Table>();
        row->TableStructure()->AssignClass(FSysInfo->TableStructure());
        TQClass_Record& record = *row->AppendRecord();
        // Taken inside the write unit, so that another writer using the same lock cannot get the
        // same number.
        record.SetValue(InfoIdField, QString::number(connection.GetFreeID(table, InfoIdField)));
        record.SetValue(InfoTypeField, QString::number(InfoTypeJobMark));
        // No search for an existing mark is made: writing the same token twice gives two rows.
        record.SetValue(InfoDefField, AToken);
        // Longer texts lose their end. The start survives, and that is the part JOBMARK_List
        // compares with its prefix.
        record.SetValue(InfoValField, AText.left(254));
        connection.IDCMD_RecordActionExecute(TExeCmdAction::tecmd_insert, record, table, InfoIdField,
                                             *row->TableStructure()->FieldDefs(), -1, false);
    });
}

bool TQClass_Database::JOBMARK_Exists(const QString& AToken) {
    // No mark counts as existing for an empty token. This also keeps a null token from matching
    // the marks of all others.
    if (AToken.isEmpty()) return false;
    TQDOBASDatabase& connection = Connection();
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(SysInfoTable), InfoIdField,
                                     JobMarkCondition(AToken)) > 0;
}

QList<QPair<QString, QString>> TQClass_Database::JOBMARK_List(const QString& APrefix) {
    if (!FIsInitializedSysInfo) SYSINFO_Initialize();
    TQDOBASDatabase& connection = Connection();
    auto rows = CreateRoot<TQClass_Table>();
    rows->TableStructure()->AssignClass(FSysInfo->TableStructure());
    connection.ReadFullTableContent(connection.QDO_GetPrefixTabName(SysInfoTable), *rows, {}, JobMarkCondition({}));
    std::vector<std::pair<int, QPair<QString, QString>>> found;
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& record = *rows->GetRecord(i);
        const QString text = record.GetValue(InfoValField).trimmed();
        // The prefix is compared here and not in the statement, with regard to case and after
        // trimming the stored text.
        if (!text.startsWith(APrefix)) continue;
        found.push_back({StrToIntDef(Trim(record.GetValue(InfoIdField)), 0),
                         {record.GetValue(InfoDefField).trimmed(), text}});
    }
    // Sorted by number and not by text, so 9 comes before 10. Rows whose number cannot be read
    // count as 0 and keep the order in which they were read.
    std::stable_sort(found.begin(), found.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    QList<QPair<QString, QString>> marks;
    for (const auto& [id, mark] : found) marks << mark;
    return marks;
}

void TQClass_Database::JOBMARK_Delete(const QString& AToken) {
    // A null token would give a condition without a token and delete every job mark.
    if (AToken.isEmpty()) return;
    TQDOBASDatabase& connection = Connection();
    // Removes all rows of the token, also when it was written more than once.
    connection.DeleteTableData(connection.QDO_GetPrefixTabName(SysInfoTable), JobMarkCondition(AToken));
}

} // namespace quarvo
