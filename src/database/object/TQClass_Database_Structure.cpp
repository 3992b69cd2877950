// The structure checks of TQClass_Database: the system tables of a project database, created from the built-in
// schema or checked against it, each registered with the columns that the database really has; text columns that
// are shorter than the schema are widened, and the GUIDs of projects and the project GUIDs of objects are repaired;
// and the estimate of how long bringing an object type's tables up to the system library takes.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quarvo {

namespace {

// The database version that the system tables of this program make.
constexpr int SystemTablesDatabaseVersion = 9;
// The combination index of the measurement register.
const QString MeasurementRegisterIndexes = QStringLiteral("INVID,DAT_TYPE");
// The object register's combination indexes: a project's highest object number (the next free one) is found in the
// first without reading the project's rows; the objects of a project and type (the queries of the object tree, the
// project's register rows) are read through the second without reading the other projects' rows; the project GUIDs
// stored under each project id are found in the third without reading the rows of either; a map's points of an
// extent in the fourth without reading the rows outside it.
const QString ObjectRegisterIndexes =
    QStringLiteral("PRJ_ID,LOCID\nProjectGUID,LOCTYPE\nPRJ_ID,ProjectGUID\nEPSG,XCOORD,YCOORD");
const QString ProjectManagerTable = QStringLiteral("LOCPRMGR");
const QString ProjectManagerStructure = QStringLiteral("PRJMGR");
const QString GUIDField = QStringLiteral("QUARVOGUID");
const QString ProjectGUIDField = QStringLiteral("ProjectGUID");

bool IsCharacterType(TQDO_FieldDataType AType) {
    return AType == TQDO_FieldDataType::qdoft_Text || AType == TQDO_FieldDataType::qdoft_Memo;
}

bool ContainsText(const TStringList& AList, const QString& AName) {
    for (int i = 0; i < AList.Count(); ++i)
        if (AList[i].compare(AName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Runs AWork in a transaction of its own, or inside the caller's when one is open. A failure of an own transaction
// is written to the command log with AWhat, rolled back and not raised; inside the caller's transaction it passes
// on, so that the caller rolls back what it began. Returns whether AWork succeeded. Where DDL ends a transaction
// (MariaDB) there is no own transaction: a failure is logged and not raised all the same.
bool RunInOwnTransaction(TQDOBASDatabase& AConnection, const QString& AWhat, const std::function<void()>& AWork) {
    if (AConnection.QDO_InTransaction()) {
        AWork();
        return true;
    }
    const bool own = !AConnection.QDO_DDLEndsTransaction();
    if (own) AConnection.QDO_BeginTransaction();
    try {
        AWork();
        if (own) AConnection.QDO_CommitTransaction();
        return true;
    } catch (const std::exception& E) {
        AConnection.Logger().QDO_AddLogCmd(AWhat, QString());
        AConnection.Logger().QDO_AddLogExc(E);
        if (own) AConnection.QDO_RollbackTransaction();
        return false;
    }
}

// The creation of the combination index of line AIndex of ACombinations, under the name that the creation of the
// table gives it.
QString CombinationIndexStatement(const TQDOBASDatabase& AConnection, const QString& APhysicalName,
                                  const TStringList& ACombinations, int AIndex) {
    QStringList columns;
    for (const QString& column : ACombinations[AIndex].split(QLatin1Char(','))) columns << QDO_SQLName(column.trimmed());
    return QStringLiteral("CREATE INDEX ") +
           AConnection.QDO_IndexName(AIndex, APhysicalName, TQDO_IndexKind::qdoik_Combination) +
           QStringLiteral(" ON ") + AConnection.QDO_GetSchemaTabName(APhysicalName) + QStringLiteral(" (") +
           columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Creates every index of the found definition (fields with the index bit, then the combination lines) that the
// table's index list lacks; the names are those that the creation of the table gives.
int RestoreMissingIndexes(TQDOBASDatabase& AConnection, const QString& APhysicalName, const TQDO_DF_TabDef& AFoundDef,
                          const TStringList& ACombinations) {
    TStringList present;
    AConnection.QDO_TableGetIndexList(APhysicalName, present);
    int restored = 0;
    TQDO_DF_TabDef singles;
    singles.Assign(AFoundDef);
    for (int i = 0; i < singles.Count(); ++i) {
        TQDO_DF_FldEntry& entry = *singles.At(i);
        if (!(entry.FldOpt & TQDO_DF_FldEntry::FldOptIndexed)) continue;
        if (ContainsText(present, AConnection.QDO_IndexName(i, APhysicalName, TQDO_IndexKind::qdoik_Single)))
            entry.FldOpt &= ~(TQDO_DF_FldEntry::FldOptIndexed | TQDO_DF_FldEntry::FldOptUniqueIndex);
        else
            ++restored;
    }
    AConnection.QDOCreateIndexTable(singles, APhysicalName, TStringList());
    for (int i = 0; i < ACombinations.Count(); ++i) {
        if (ContainsText(present, AConnection.QDO_IndexName(i, APhysicalName, TQDO_IndexKind::qdoik_Combination)))
            continue;
        AConnection.ExecuteSQL(CombinationIndexStatement(AConnection, APhysicalName, ACombinations, i));
        ++restored;
    }
    return restored;
}

// Creates the combination indexes of the lines of AIndexDefs that the checked table lacks, under the names that the
// creation of the table gives: a database made before an index was defined gets it at its next check. Not inside a
// transaction (DDL would end it on some servers); a failure (a database that may not be changed) is written to the
// command log and not raised: the indexes only make reading quicker.
void CreateMissingCombinationIndexes(TQDOBASDatabase& AConnection, const QString& APhysicalName,
                                     const QString& AIndexDefs) {
    if (AIndexDefs.isEmpty() || AConnection.QDO_InTransaction()) return;
    TStringList combinations;
    combinations.SetText(AIndexDefs);
    TStringList present;
    AConnection.QDO_TableGetIndexList(APhysicalName, present);
    for (int i = 0; i < combinations.Count(); ++i) {
        const QString name = AConnection.QDO_IndexName(i, APhysicalName, TQDO_IndexKind::qdoik_Combination);
        if (ContainsText(present, name)) continue;
        RunInOwnTransaction(AConnection, QStringLiteral("CREATEINDEX:") + name, [&] {
            AConnection.ExecuteSQL(CombinationIndexStatement(AConnection, APhysicalName, combinations, i));
        });
    }
}

// The table kinds whose core tables a structure update walks.
TLTO_TabSet UpdatedTableKinds() {
    TLTO_TabSet kinds;
    for (int kind = 1; kind <= 16; ++kind) kinds.Include(quint8(kind));
    for (int kind : {18, 19, 22, 37}) kinds.Include(quint8(kind));
    for (int kind = 25; kind <= 34; ++kind) kinds.Include(quint8(kind));
    return kinds;
}

// The fields in the order of their Field_Cnt.
QList<const TQClass_FieldDef*> FieldsByCount(const TQClass_FieldDefs& AFields) {
    QList<const TQClass_FieldDef*> fields;
    for (int i = 0; i < AFields.Count(); ++i) fields << AFields.FieldDef(i);
    std::stable_sort(fields.begin(), fields.end(), [](const TQClass_FieldDef* A, const TQClass_FieldDef* B) {
        return A->Field_Cnt() < B->Field_Cnt();
    });
    return fields;
}

} // namespace

// One system table as a check found it.
struct TCheckedSystemTable {
    QString Descriptor;
    TQDO_DF_TabDef Found;
    bool RemoveFieldPrjID = false;
};

// The system tables of one database as the check found them, in the order of the check, at the database version
// Version. Complete stays false when the check changed the database (then it is not remembered).
struct TCheckedSystemTables {
    int Version = 0;
    bool Complete = true;
    std::vector<std::unique_ptr<TCheckedSystemTable>> Tables;
};

namespace {

// The checks remembered for the process, by the key of their database.
std::map<QString, std::unique_ptr<TCheckedSystemTables>>& RememberedSystemTableChecks() {
    static std::map<QString, std::unique_ptr<TCheckedSystemTables>> checks;
    return checks;
}

// The database version of the kind-1 row of the system information read; 0 without one.
int StoredDatabaseVersion(const TQClass_Table& ASysInfo, const TQClass_Record* ARecord) {
    if (!ARecord) return 0;
    return StrToIntDef(Trim(ARecord->GetValue(ASysInfo.FindFieldIndex(QStringLiteral("INFO_VAL")))), 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------------- system tables

QString TQClass_Database::CheckedSystemTablesKey() const {
    if (!FQDODatabase) return QString();
    const TQDOBASDatabase& connection = *FQDODatabase;
    // a hash: the connection text stays with the connection
    const QString identity = QString::number(int(connection.ProviderType())) + QLatin1Char('\n') +
                             connection.DatabaseSettings().ConnectionString() + QLatin1Char('\n') +
                             connection.DatabaseSettings().Schema() + QLatin1Char('\n') +
                             connection.QDO_GetPrefixTabName(QString());
    return QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void TQClass_Database::STRUCTURE_ForgetCheckedSystemTables() {
    RememberedSystemTableChecks().clear();
}

void TQClass_Database::STRUCTURE_PrepareDatabase() {
    if (INFO_IsEmptyDatabase()) STRUCTURE_CheckSystemTables(true);
}

void TQClass_Database::STRUCTURE_CheckSystemTables(bool ACreate) {
    TQDOBASDatabase& connection = Connection();
    if (ACreate)
        SYSINFO_WriteDBVersion(SystemTablesDatabaseVersion);
    else
        SYSINFO_Read();
    PRJMAN_Prepare();

    const QString key = CheckedSystemTablesKey();
    auto& remembered = RememberedSystemTableChecks();
    if (ACreate) {
        remembered.erase(key);
    } else {
        const int version = StoredDatabaseVersion(*FSysInfo, SysInfoRecord(1));
        if (const auto found = remembered.find(key); found != remembered.end() && found->second->Version == version) {
            RegisterCheckedSystemTables(*found->second);
            return;
        }
        if (!key.isEmpty() && !connection.QDO_InTransaction()) {
            auto record = std::make_unique<TCheckedSystemTables>();
            record->Version = version;
            FRecordedSystemTables = record.get();
            const auto stopRecording = qScopeGuard([this] { FRecordedSystemTables = nullptr; });
            CheckSystemTablesOfDatabase(false);
            if (record->Complete) remembered[key] = std::move(record);
            else remembered.erase(key);
            return;
        }
    }
    CheckSystemTablesOfDatabase(ACreate);
}

void TQClass_Database::RegisterCheckedSystemTables(const TCheckedSystemTables& AChecked) {
    for (const auto& table : AChecked.Tables) {
        const TQClass_TableStructure* structure = GetSystemStructure(table->Descriptor);
        if (!structure) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE ") + table->Descriptor);
        DatabaseStructures()->AddDatabaseStructure(structure, table->Found, table->RemoveFieldPrjID);
        // the rows' GUIDs are repaired as by every check whose columns exist: rows come without them at any time
        if (SameText(table->Descriptor, QStringLiteral("LOCREG"))) {
            STRUCTURE_FillMissingGUIDs(ProjectManagerTable, ProjectManagerStructure, QStringLiteral("PRJ_ID"));
            STRUCTURE_FillObjectProjectGUIDs();
        }
    }
    SetSystemTableFieldPositions();
}

void TQClass_Database::SetSystemTableFieldPositions() {
    const TQClass_TableStructure* register_ = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"));
    SetMESREGField_PARSMPID(register_ ? register_->GetFieldDefs()->FindFieldIndex(QStringLiteral("PARSMPID")) : -1);
    SetMESREGField_QUARVOGUID(register_ ? register_->GetFieldDefs()->FindFieldIndex(GUIDField) : -1);
    OBJECTTYPE_FindVersionField();
}

void TQClass_Database::CheckSystemTablesOfDatabase(bool ACreate) {
    TQDOBASDatabase& connection = Connection();
    const TDDLAction mode = ACreate ? TDDLAction::tddl_CheckOrCreate : TDDLAction::tddl_Check;

    bool objectsLackProjectGUID = false;
    bool projectsLackGUID = false;
    if (!ACreate) {
        objectsLackProjectGUID =
            !connection.QDO_FieldExists(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), ProjectGUIDField);
        if (!connection.UniqueLocationID())
            projectsLackGUID = !connection.QDO_FieldExists(ProjectManagerTable, GUIDField);
    }

    if (FRecordedSystemTables && (projectsLackGUID || objectsLackProjectGUID)) FRecordedSystemTables->Complete = false;
    STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"), mode,
                               {TCheckTableOption::ctopt_AppendExtendedFields}, ObjectRegisterIndexes);
    if (!ACreate) {
        if (projectsLackGUID) STRUCTURE_AddProjectGUIDs();
        if (objectsLackProjectGUID) STRUCTURE_FillObjectProjectGUIDs();
        if (!projectsLackGUID && !objectsLackProjectGUID) {
            STRUCTURE_FillMissingGUIDs(ProjectManagerTable, ProjectManagerStructure, QStringLiteral("PRJ_ID"));
            STRUCTURE_FillObjectProjectGUIDs();
        }
    }
    STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("FILREG"), mode,
                               {TCheckTableOption::ctopt_RemoveFieldPrjID}, QString());
    STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("PRBREG"), mode,
                               {TCheckTableOption::ctopt_RemoveFieldPrjID}, QString());
    if (TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"))))
        STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate,
                                   {TCheckTableOption::ctopt_ExpandStructure,
                                    TCheckTableOption::ctopt_AllowAlternateOrder},
                                   MeasurementRegisterIndexes);
    else
        STRUCTURE_CreateMeasurementRegister();

    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("LOCTYPES"), mode,
                               {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
    for (const char* descriptor : {"LOCTABS", "LOCTABTY", "LOCSTRS"})
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QString::fromLatin1(descriptor), mode, {}, QString());
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("PRJDEFS"), mode, {}, QString());
    for (const char* descriptor : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP"})
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QString::fromLatin1(descriptor),
                                   TDDLAction::tddl_CheckOrCreate, {}, QString());
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("MESSTRS"), TDDLAction::tddl_CheckOrCreate,
                               {TCheckTableOption::ctopt_ExpandStructure}, QString());
    SetSystemTableFieldPositions();
}

void TQClass_Database::STRUCTURE_CreateMissingCombinationIndexes(const QString& APhysicalName,
                                                                 const QString& AIndexDefs) {
    CreateMissingCombinationIndexes(Connection(), APhysicalName, AIndexDefs);
}

void TQClass_Database::STRUCTURE_CheckSystemTable(const QString& APool, const QString& ADescriptor,
                                                  TDDLAction AAction, TCheckTableOptions AOptions,
                                                  const QString& AIndexDefs) {
    TQDOBASDatabase& connection = Connection();
    const QString physicalName = AOptions.Contains(TCheckTableOption::ctopt_CallFromLTPCreator)
                                     ? APool + ADescriptor
                                     : connection.QDO_GetPrefixTabName(APool + ADescriptor);
    const TQClass_TableStructure* structure = GetSystemStructure(ADescriptor);
    if (!structure)
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE ") + ADescriptor);
    const TQClass_TableStructure* extension =
        AOptions.Contains(TCheckTableOption::ctopt_AppendExtendedFields)
            ? GetSystemStructure(ADescriptor + QStringLiteral("SYSEXTSTR"))
            : nullptr;

    TQDO_DF_DDLCommandSet set;
    auto owned = std::make_unique<TQDO_DF_DDLCommand>();
    TQDO_DF_DDLCommand& command = *owned;
    set.CommandSet.Add(std::move(owned));
    command.DDLAction = AAction;
    command.TableName = physicalName;
    command.CommandOptions = AOptions;
    command.CommandOptions.Include(TCheckTableOption::ctopt_RaiseException);
    structure->GetFieldDefs()->AssignToDFTabDef(command.TabDef);
    if (extension) extension->GetFieldDefs()->AssignToDFTabDef(command.TabDefExt);
    command.CombinationIndexDefs.SetText(AIndexDefs);
    connection.QDO_DDLCommandSet(set);
    CreateMissingCombinationIndexes(connection, physicalName, AIndexDefs);

    STRUCTURE_WidenTextFields(*structure, physicalName, command.TabDef, AIndexDefs);
    DatabaseStructures()->AddDatabaseStructure(structure, command.TabDef,
                                               AOptions.Contains(TCheckTableOption::ctopt_RemoveFieldPrjID));
    if (FRecordedSystemTables) {
        auto checked = std::make_unique<TCheckedSystemTable>();
        checked->Descriptor = ADescriptor;
        checked->Found.Assign(command.TabDef);
        checked->RemoveFieldPrjID = AOptions.Contains(TCheckTableOption::ctopt_RemoveFieldPrjID);
        FRecordedSystemTables->Tables.push_back(std::move(checked));
    }
}

void TQClass_Database::STRUCTURE_CreateMeasurementRegister() {
    if (FRecordedSystemTables) FRecordedSystemTables->Complete = false;
    TQDOBASDatabase& connection = Connection();
    const TQClass_TableStructure* builtIn = GetSystemStructure(QStringLiteral("MESREG"));
    if (!builtIn) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE MESREG"));
    auto structure = CreateRoot<TQClass_TableStructure>();
    structure->AssignClass(builtIn);
    if (TQClass_FieldDef* date = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")))
        date->MES_SMPDateToTimeStamp();

    TQDO_DF_DDLCommandSet set;
    TQDO_DF_DDLCommand* command =
        connection.AddDDLCommand(set, TDDLAction::tddl_Create, QStringLiteral("MES_MESREG"), *structure,
                                 {TCheckTableOption::ctopt_AllowAlternateOrder,
                                  TCheckTableOption::ctopt_RaiseException},
                                 nullptr, MeasurementRegisterIndexes);
    connection.QDO_DDLCommandSet(set);
    DatabaseStructures()->AddDatabaseStructure(builtIn, command->TabDef, false);
}

void TQClass_Database::OBJECTTYPE_FindVersionField() {
    const TQClass_TableStructure* types = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("LOCTYPES"));
    SetLOCTYPESField_GENVERS(types ? types->GetFieldDefs()->FindFieldIndex(QStringLiteral("GEN_VERS")) : -1);
}

// ---------------------------------------------------------------------------------------------------- effort

int TQClass_Database::STRUCTURE_CheckEffort(const QString& AObjectTypeDesc, bool AIncludeFormulas,
                                            quint8& ARequiredActions) {
    const TQClass_ObjectTypeDefinitions* system = QuarvoObjectTypeDefinitions;
    const TQClass_ObjectTypeDefinitions* database = ObjectTypeDefinitions();
    if (!system || !database) return 0;
    const TQClass_ObjectType* systemType = system->FindObjectType(AObjectTypeDesc, false);
    if (!systemType || !database->HasObjectType(AObjectTypeDesc, false)) return 0;

    TQDOBASDatabase& connection = Connection();
    TStringList descriptors;
    system->AddTableNames(AObjectTypeDesc, descriptors, UpdatedTableKinds(),
                          {TLTO_BuildTableListOption::lbtlo_CoreTablesOnly,
                           TLTO_BuildTableListOption::lbtlo_Descriptor});
    int seconds = 0;
    for (int t = 0; t < descriptors.Count(); ++t) {
        const TQClass_TableStructure* systemTable = system->FindDefinitionsCoreStructure(descriptors[t]);
        const TQClass_TableStructure* databaseTable = database->FindDefinitionsCoreStructure(descriptors[t]);
        if (!systemTable || !databaseTable) continue;
        const TQClass_FieldDefs& systemFields = *systemTable->GetFieldDefs();
        const TQClass_FieldDefs& databaseFields = *databaseTable->GetFieldDefs();
        if (systemFields.Count() == 0 || databaseFields.Count() == 0) continue;
        const QString dataTable = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + descriptors[t]);

        const bool gainsBlob = systemFields.HasField(TQuarvoFieldType::quarft_Blob) &&
                               !databaseFields.HasField(TQuarvoFieldType::quarft_Blob);
        const bool becomesMain =
            systemTable->GetDescription()->IsMainTab() && !databaseTable->GetDescription()->IsMainTab();
        if (systemTable->GetDescription()->Tab_Type() == 10 && (gainsBlob || becomesMain)) {
            const QString values = database->FindObjectTypeCoreStructureDescriptor(AObjectTypeDesc, 11);
            const QString valueTable = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + values);
            if (!values.isEmpty() && TABLE_Exists(valueTable)) {
                TStringList objects;
                seconds += 2 * connection.ReadFieldValues(valueTable, QStringLiteral("LOCID"), TQDO_SQLClause(), true,
                                                          objects);
            }
            ARequiredActions |= 1;
        }

        const bool unreadRows = databaseFields.HasField(TQuarvoFieldType::quarft_Blob) ||
                                databaseFields.HasField(QStringLiteral("SNDDATA"));
        for (const TQClass_FieldDef* field : FieldsByCount(systemFields)) {
            const QString name = field->Field_Name();
            if (databaseFields.HasField(name)) continue;
            const bool counts = SameText(name, GUIDField) || !field->Field_Def().isEmpty() ||
                                (AIncludeFormulas && systemTable->FieldDef_HasFormula(name));
            if (!counts) continue;
            if (unreadRows) break;
            const int rows = connection.GetRecordCount(dataTable, QStringLiteral("*"), TQDO_SQLClause());
            if (rows > 10) seconds += rows / 1000;
        }
    }
    return seconds + systemType->SystemDataTypes()->Count();
}

// ---------------------------------------------------------------------------------------------------- widening

void TQClass_Database::STRUCTURE_WidenTextFields(const TQClass_TableStructure& AStructure,
                                                 const QString& APhysicalName, const TQDO_DF_TabDef& AFoundDef,
                                                 const QString& AIndexDefs) {
    const TQClass_FieldDefs& fields = *AStructure.GetFieldDefs();
    QList<const TQClass_FieldDef*> shortFields;
    for (int i = 0; i < fields.Count(); ++i) {
        const TQClass_FieldDef* field = fields.FieldDef(i);
        const TQDO_DF_FldEntry* found = AFoundDef.FindField(field->Field_Name());
        if (found && IsCharacterType(found->FldBDETyp) && found->FldLen < field->Field_Len()) shortFields << field;
    }
    if (shortFields.isEmpty()) return;
    if (FRecordedSystemTables) FRecordedSystemTables->Complete = false;

    TQDOBASDatabase& connection = Connection();
    TStringList indexes;
    connection.QDO_TableGetIndexList(APhysicalName, indexes);
    const QString indexText = indexes.Text();
    bool rebuildIndexes = false;
    for (const TQClass_FieldDef* field : shortFields)
        if (indexText.contains(field->Field_Name(), Qt::CaseSensitive)) rebuildIndexes = true;
    TStringList combinations;
    combinations.SetText(AIndexDefs);

    const bool widened = RunInOwnTransaction(connection, QStringLiteral("WIDENFIELDS:") + APhysicalName, [&] {
        if (rebuildIndexes) connection.QDO_TableDropAllIndex(APhysicalName);
        for (const TQClass_FieldDef* field : shortFields) connection.AlterTableModifyField(APhysicalName, *field);
        if (rebuildIndexes) connection.QDOCreateIndexTable(AFoundDef, APhysicalName, combinations);
    });
    if (widened || !rebuildIndexes) return;
    // Where DDL commits at once, the rollback does not bring back the dropped indexes.
    try {
        const int restored = RestoreMissingIndexes(connection, APhysicalName, AFoundDef, combinations);
        if (restored > 0)
            connection.Logger().QDO_AddLogLine(QStringLiteral("WARNING: ") + QString::number(restored) +
                                               QStringLiteral(" index(es) of ") + APhysicalName +
                                               QStringLiteral(" created again after a failed widening"));
    } catch (const std::exception& E) {
        connection.Logger().QDO_AddLogCmd(QStringLiteral("RESTOREINDEX:") + APhysicalName, QString());
        connection.Logger().QDO_AddLogExc(E);
    }
}

// ---------------------------------------------------------------------------------------------------- GUIDs

void TQClass_Database::STRUCTURE_AddProjectGUIDs() {
    TQDOBASDatabase& connection = Connection();
    PRJMAN_CheckTable();
    TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(ProjectManagerStructure);
    if (structure && !structure->GetFieldDefs()->HasField(GUIDField)) {
        TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        TQClass_FieldDef* guid = fields.AddTextFieldDef(GUIDField, 38, GUIDField);
        guid->SetField_Opt(guid->Field_Opt() | 1u);
        connection.AlterTableAddField(ProjectManagerTable, fields, GUIDField);
        // Only the new column's index: the others exist.
        TQDO_DF_TabDef index;
        fields.AssignToDFTabDef(index);
        for (TQDO_DF_FldEntry* entry : index)
            if (entry->FldName.compare(GUIDField, Qt::CaseInsensitive) != 0) entry->FldOpt = 0;
        connection.QDOCreateIndexTable(index, ProjectManagerTable, TStringList());
        DatabaseStructures()->DeleteTableStructure(ProjectManagerStructure);
        PRJMAN_CheckTable();
    }
    STRUCTURE_FillMissingGUIDs(ProjectManagerTable, ProjectManagerStructure, QStringLiteral("PRJ_ID"));
}

bool TQClass_Database::STRUCTURE_FillMissingGUIDs(const QString& APhysicalName, const QString& ADescriptor,
                                                  const QString& AIdFieldName) {
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(ADescriptor);
    if (!structure) return false;
    const TQClass_FieldDef* guid = structure->GetFieldDefs()->FindFieldDef(GUIDField);
    const TQClass_FieldDef* id = structure->GetFieldDefs()->FindFieldDef(AIdFieldName);
    if (!guid || !id) return false;

    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetSchemaTabName(QDO_SQLTableName(APhysicalName));
    const QString idName = QDO_SQLName(id->Field_Name());
    const QString guidName = QDO_SQLName(guid->Field_Name());
    QVariantList emptyIds;
    {
        QSqlQuery rows = connection.QDO_OpenForwardQuery(QDO_SQLText(
            QStringLiteral("SELECT ") + idName + QStringLiteral(", ") + guidName + QStringLiteral(" FROM ") + table));
        while (rows.next())
            if (rows.value(1).toString().trimmed().isEmpty()) emptyIds << rows.value(0);
    }
    for (const QVariant& rowId : emptyIds)
        connection.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + guidName +
                                                    QStringLiteral(" = :W0 WHERE ") + idName + QStringLiteral(" = :W1"),
                                                {NewGUIDText(), rowId}));
    return !emptyIds.isEmpty();
}

void TQClass_Database::STRUCTURE_FillObjectProjectGUIDs() {
    TQDOBASDatabase& connection = Connection();
    const QString objects = connection.QDO_GetSchemaTabName(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")));
    const QString projects = connection.QDO_GetSchemaTabName(ProjectManagerTable);
    RunInOwnTransaction(connection, QStringLiteral("PROJECTGUIDS:") + objects, [&] {
        const QVariant missing = connection.QDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT COUNT(PRJ_ID) FROM ") + objects + QStringLiteral(" WHERE ") + ProjectGUIDField +
            QStringLiteral(" ") + QStringLiteral("IS NULL"));
        if (missing.toInt() <= 0) return;
        QString sql;
        switch (connection.ProviderType()) {
        case TQDO_ProviderType::ProviderType_MSAccess:
            sql = QStringLiteral("UPDATE ") + objects + QStringLiteral(" INNER JOIN ") + projects +
                  QStringLiteral(" ON ") + projects + QStringLiteral(".PRJ_ID") + QStringLiteral("=") + objects +
                  QStringLiteral(".PRJ_ID") + QStringLiteral(" SET ") + objects + QStringLiteral(".") +
                  ProjectGUIDField + QStringLiteral("=") + projects + QStringLiteral(".") + GUIDField;
            break;
        case TQDO_ProviderType::ProviderType_Oracle:
            sql = QStringLiteral("MERGE INTO ") + objects + QStringLiteral(" USING ") + projects +
                  QStringLiteral(" ON (") + projects + QStringLiteral(".PRJ_ID") + QStringLiteral("=") + objects +
                  QStringLiteral(".PRJ_ID") + QStringLiteral(") WHEN MATCHED THEN UPDATE SET ") + objects +
                  QStringLiteral(".") + ProjectGUIDField + QStringLiteral("=") + projects + QStringLiteral(".") +
                  GUIDField;
            break;
        default:
            // One statement that every other server takes (UPDATE ... FROM is not portable).
            sql = QStringLiteral("UPDATE ") + objects + QStringLiteral(" SET ") + ProjectGUIDField +
                  QStringLiteral(" = (SELECT P.") + GUIDField + QStringLiteral(" FROM ") + projects +
                  QStringLiteral(" P WHERE P.PRJ_ID = ") + objects + QStringLiteral(".PRJ_ID) WHERE EXISTS (SELECT 1 "
                                                                                     "FROM ") +
                  projects + QStringLiteral(" P WHERE P.PRJ_ID = ") + objects + QStringLiteral(".PRJ_ID)");
            break;
        }
        connection.QDO_ExecuteBound(QDO_SQLText(sql));
    });
}

// ---------------------------------------------------------------------------------------------------- update

namespace {

// The busy window of an update, stopped on every path.
class UpdateProgress {
public:
    UpdateProgress(const QString& ACaption, int AMax) {
        if (!QAction) return;
        QAction->Start(ACaption, AMax);
        FStarted = true;
    }
    ~UpdateProgress() {
        if (FStarted) QAction->Stop();
    }
    void Show(const QString& AText, int APosition) const {
        if (!FStarted) return;
        QAction->SetActionTxt(AText);
        QAction->SetPosition(APosition);
    }

private:
    bool FStarted = false;
};

// The core-table descriptors of the object type over the updated table kinds.
void UpdatedTableDescriptors(const TQClass_ObjectTypeDefinitions& ADefinitions, const QString& AObjectTypeDesc,
                             TStringList& AList) {
    ADefinitions.AddTableNames(AObjectTypeDesc, AList, UpdatedTableKinds(),
                               {TLTO_BuildTableListOption::lbtlo_CoreTablesOnly,
                                TLTO_BuildTableListOption::lbtlo_Descriptor});
}

// The parameter fields of a data type.
std::unique_ptr<TQClass_FieldDefs> ParameterFields(const TQClass_MeasurementDataType& ADataType) {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *fields);
    return fields;
}

} // namespace

// The update runs inside the caller's transaction and opens none of its own. On SQLite and PostgreSQL DDL is
// transactional, so the caller's rollback undoes all of it; on MySQL/MariaDB and Oracle every ALTER TABLE commits
// implicitly, and a rollback there undoes only the rows written after the last DDL statement.
void TQClass_Database::STRUCTURE_DoUpdate(const QString& AObjectTypeDesc) {
    if (AObjectTypeDesc.isEmpty()) return;
    // the next open checks the system tables again
    RememberedSystemTableChecks().erase(CheckedSystemTablesKey());
    SYSINFO_WriteDBVersion(SystemTablesDatabaseVersion);
    TQClass_ObjectTypeDefinitions* system = QuarvoObjectTypeDefinitions;
    TQClass_ObjectTypeDefinitions& database = *ObjectTypeDefinitions();
    const TQClass_ObjectType* systemType = system ? system->FindObjectType(AObjectTypeDesc, false) : nullptr;
    const TQClass_ObjectType* databaseType = database.FindObjectType(AObjectTypeDesc, false);
    if (!systemType || !databaseType) return;
    TQDOBASDatabase& connection = Connection();

    // 2. the object type's own tables exist
    if (database.ObjectType_StructureNeedsUpdate(AObjectTypeDesc)) {
        if (databaseType->IsDocumentDescription())
            OBJECTTYPE_CheckObjectTypeADCTables(AObjectTypeDesc);
        else
            OBJECTTYPE_CheckObjectTypeLOCTables(AObjectTypeDesc);
    }
    // 3.
    TStringList databaseTables;
    UpdatedTableDescriptors(database, AObjectTypeDesc, databaseTables);
    const UpdateProgress progress(GetText(8800) + QStringLiteral(" [") + systemType->DisplayNameCLDefault() +
                                      QLatin1Char(']'),
                                  databaseTables.Count());
    // 4.
    OBJECT_PrepareLinkedObjectTypes(AObjectTypeDesc, nullptr, QString(), {}, nullptr, nullptr);
    // 5. the table links of the system type
    const TQClass_StringList& systemNames = *systemType->CoreTableNames();
    const TQClass_StringList& databaseNames = *databaseType->CoreTableNames();
    for (int i = 0; i < systemNames.Count(); ++i)
        if (!databaseNames.HasString(systemNames.GetString(i), true))
            OBJECTTYPE_InsertLOCTABS(AObjectTypeDesc, systemNames.GetString(i));
    // 6. new tables
    TStringList systemTables;
    UpdatedTableDescriptors(*system, AObjectTypeDesc, systemTables);
    for (int t = 0; t < systemTables.Count(); ++t) {
        if (database.FindDefinitionsCoreStructure(systemTables[t])) continue;
        const TQClass_TableStructure* systemTable = system->FindDefinitionsCoreStructure(systemTables[t]);
        if (!systemTable) continue;
        OBJECTTYPE_LOCTABTY(TExeCmdAction::tecmd_insert, *systemTable);
        OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_insert, *systemTable);
    }
    // 7. existing tables
    for (int t = 0; t < databaseTables.Count(); ++t) {
        const QString descriptor = databaseTables[t];
        TQClass_TableStructure* databaseTable = database.FindDefinitionsCoreStructure(descriptor);
        const TQClass_TableStructure* systemTable = system->FindDefinitionsCoreStructure(descriptor);
        if (!databaseTable || !systemTable || systemTable->GetFieldDefs()->Count() == 0) continue;
        OBJECTTYPE_LOCTABTY(TExeCmdAction::tecmd_update, *systemTable);
        progress.Show(databaseTable->GetDescription()->DisplayNameCLDefault(), t + 1);
        const QString pool = databaseTable->GetDescription()->Tab_Type() == 33 ? QStringLiteral("ADC_")
                                                                                : QStringLiteral("LOC_");
        const QString dataTable = connection.QDO_GetPrefixTabName(pool + descriptor);
        const QString defaultTable = databaseTable->DefaultTableFieldDefs
                                         ? connection.QDO_GetPrefixTabName(QStringLiteral("DEF_") + descriptor)
                                         : QString();
        const QString historyTable = databaseTable->HistoryTableFieldDefs
                                         ? connection.QDO_GetPrefixTabName(QStringLiteral("HIS_") + descriptor)
                                         : QString();
        const bool classData = databaseTable->GetDescription()->IsClassData();
        TQClass_FieldDefs& databaseFields = *databaseTable->GetFieldDefs();
        for (const TQClass_FieldDef* systemField : FieldsByCount(*systemTable->GetFieldDefs())) {
            const QString name = systemField->Field_Name();
            if (const TQClass_FieldDef* databaseField = databaseFields.FindFieldDef(name)) {
                if (!databaseField->DB_FieldNeedsUpdate(*systemField)) continue;
                QStringList tables;
                for (const QString& table : {defaultTable, historyTable, classData ? QString() : dataTable})
                    if (!table.isEmpty()) tables << table;
                if (databaseField->DB_CanUpdateField(*systemField)) {
                    for (const QString& table : tables) connection.AlterTableModifyField(table, *systemField);
                    continue;
                }
                // A change that cannot convert the values is made only where the column holds none (in the
                // default and history tables too, so that no value is lost); an empty column is dropped and added
                // again with the new type, which every database system accepts.
                for (const QString& table : tables)
                    if (connection.GetRecordCount(table, name, TQDO_SQLClause()) > 0)
                        throw EQuarvoError::CreateStr(GetText(8604) + GetText(7019) + QStringLiteral(". ") +
                                                      GetTextFmt(10503, {descriptor + QLatin1Char('.') + name}) +
                                                      QLatin1Char(' ') + GetText(8645));
                for (const QString& table : tables) {
                    connection.AlterTableDropField(table, name);
                    connection.AlterTableAddField(table, *systemField);
                }
                continue;
            }
            const quint16 lastCount =
                databaseFields.Count() > 0 ? databaseFields.FieldDef(databaseFields.Count() - 1)->Field_Cnt() : 0;
            auto* added = databaseFields.AddClassToCollection<TQClass_FieldDef>();
            added->AssignClass(systemField);
            added->SetField_Cnt(lastCount);
            for (TQClass_FieldDefs* companion :
                 {databaseTable->DefaultTableFieldDefs.get(), databaseTable->HistoryTableFieldDefs.get()})
                if (companion) companion->AddClassToCollection<TQClass_FieldDef>()->AssignClass(systemField);
            for (const QString& table : {defaultTable, historyTable, dataTable})
                if (!table.isEmpty() && !connection.QDO_FieldExists(table, name))
                    connection.AlterTableAddField(table, *systemField);
        }
        OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_update, *systemTable);
    }
    // 8. investigation types
    TStringList invTypes;
    system->GetObjectTypeInvTypes(AObjectTypeDesc, invTypes);
    if (FMeasurementDescription->InvTypes()->AddPossibleInvTypes(invTypes))
        MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, QString());
    // 9.
    DOCUMENTS_FillMissingGUIDs();
    // 10.
    OBJECTTYPE_UpdateLOCTYPES(AObjectTypeDesc, systemType->Options(), systemType->VersionStr(),
                              systemType->DisplayNameCLDefault());
    OBJECTTYPE_UpdateSystemDataTypes(*systemType);
    // 11. The ENISO002 data types of a version before 9.0.6 are renamed in full (not beside Q1BORLOG); those of
    // 9.0.6 only where that version introduced them.
    if (SameText(AObjectTypeDesc, QStringLiteral("ENISO002")) &&
        CompareVersionText(systemType->VersionStr(), QStringLiteral("9.0.6"), true) == 2) {
        const int databaseVersion = CompareVersionText(databaseType->VersionStr(), QStringLiteral("9.0.6"), true);
        if (databaseVersion == 0 && !database.HasObjectType(QStringLiteral("Q1BORLOG"), false))
            MEASUREMENTS_FixENISO(false);
        else if (databaseVersion == 1)
            MEASUREMENTS_FixENISO(true);
    }
}

void TQClass_Database::OBJECTTYPE_UpdateSystemDataTypes(const TQClass_ObjectType& ASystemType) {
    const TQClass_StringList& descriptors = *ASystemType.SystemDataTypes();
    if (descriptors.Count() == 0) return;
    const TQClass_MeasurementDescription* systemDescription = QuarvoMeasurementDescription;
    TQClass_MeasurementDescription& description = *FMeasurementDescription;
    if (!systemDescription) return;
    TStringList roots;
    for (int i = 0; i < descriptors.Count(); ++i) roots.Add(descriptors.GetString(i));
    const QString conflicts =
        description.DataTypes()->HasRootChildError(roots, *systemDescription->DataTypes());
    if (!conflicts.isEmpty()) throw EQuarvoError::CreateResFmt(10483, {conflicts});

    TStringList invTypes;
    FObjectTypeDefinitions->GetObjectTypeInvTypes(ASystemType.Descriptor(), invTypes);
    for (int i = 0; i < descriptors.Count(); ++i) {
        const TQClass_MeasurementDataType* systemRoot = systemDescription->DATATYPE_ROOT_FindDataType(descriptors.GetString(i));
        if (!systemRoot) continue;
        const TQClass_MeasurementDataType* databaseRoot = description.DATATYPE_ROOT_FindDataType(descriptors.GetString(i));
        if (!databaseRoot)
            MEASUREMENTS_ROOT_AddDataType(*systemRoot, {}, invTypes, nullptr);
        else if (systemRoot->INFO_HasSubDataTypes() && !databaseRoot->INFO_HasSubDataTypes())
            MEASUREMENTS_AddSubDataTypes(*systemRoot, invTypes);
    }

    const UpdateProgress progress(GetText(10473) + QStringLiteral(" [") + ASystemType.DisplayNameCLDefault() +
                                      QLatin1Char(']'),
                                  descriptors.Count());
    TQDOBASDatabase& connection = Connection();
    for (int i = 0; i < descriptors.Count(); ++i) {
        const TQClass_MeasurementDataType* systemRoot = systemDescription->DATATYPE_ROOT_FindDataType(descriptors.GetString(i));
        if (!systemRoot) continue;
        progress.Show(systemRoot->DisplayNameCLDefault(), i);
        auto copy = CreateRoot<TQClass_MeasurementDataTypes>();
        systemRoot->COMPLEX_GetCopy(*copy);
        for (int c = 0; c < copy->Count(); ++c) {
            TQClass_MeasurementDataType& systemType = *copy->DataType(c);
            TQClass_MeasurementDataType* databaseType = description.DATATYPE_COMPLEX_FindDataType(systemType.Descriptor());
            if (!databaseType) continue;
            const auto databaseFields = ParameterFields(*databaseType);
            const auto systemFields = ParameterFields(systemType);
            bool changed = false;
            bool update = false;
            for (int f = 0; f < systemFields->Count(); ++f) {
                const TQClass_FieldDef& field = *systemFields->FieldDef(f);
                const TQClass_FieldDef* existing = databaseFields->FindFieldDef(field.Field_Name());
                // Only an SDM data type keeps its parameters as columns of its TAB01 table; an LDM data type keeps
                // them as rows, so only its definition changes.
                const QString valueTable = connection.QDO_GetSchemaPrefixTabName(
                    QStringLiteral("MES_") + databaseType->Descriptor() + QStringLiteral("TAB01"));
                if (!existing) {
                    if (databaseType->Option_SDM()) connection.AlterTableAddField(valueTable, field);
                    changed = true;
                } else if (existing->DB_FieldNeedsUpdate(field) && existing->DB_CanUpdateField(field)) {
                    if (databaseType->Option_SDM()) connection.AlterTableModifyField(valueTable, field);
                    changed = true;
                }
                if (changed || (existing && existing->DB_FieldNeedsStructureUpdate(field))) update = true;
            }
            if (update) MEASUREMENTS_UpdateDataType(*databaseType, systemType);
        }
    }
}

void TQClass_Database::MEASUREMENTS_UpdateDataType(TQClass_MeasurementDataType& ADataType,
                                                   const TQClass_MeasurementDataType& ASystemDataType) {
    quint32 lastParamID = 0;
    const TQClass_MeasurementDataTypes& roots = *FMeasurementDescription->DataTypes();
    for (int i = 0; i < roots.Count(); ++i)
        lastParamID = std::max(lastParamID, roots.DataType(i)->MESPARAM_COMPLEX_PARAMID_GetHighest());
    auto groups = CreateRoot<TQClass_MeasurementParameterGroups>();
    groups->AssignClass(ASystemDataType.MeasurementParameterGroups());
    for (int g = 0; g < groups->Count(); ++g) {
        TQClass_FieldDefs& parameters = *groups->Group(g)->ParamDefs();
        for (int p = 0; p < parameters.Count(); ++p) {
            TQClass_FieldDef& parameter = *parameters.FieldDef(p);
            const TQClass_FieldDef* existing = nullptr;
            const TQClass_MeasurementParameterGroups& own = *ADataType.MeasurementParameterGroups();
            for (int o = 0; !existing && o < own.Count(); ++o)
                existing = own.Group(o)->ParamDefs()->FindFieldDef(parameter.Field_Name());
            parameter.SetParam_ID(existing ? existing->Param_ID() : ++lastParamID);
        }
    }
    ADataType.MeasurementParameterGroups()->AssignClass(groups.get());
    MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_update, ADataType);
    MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_update, ADataType);
    MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, ADataType.Descriptor());
}

// ---------------------------------------------------------------------------------------------------- units

namespace {

// Copies of every data type of the description, each complex in complex order.
std::unique_ptr<TQClass_MeasurementDataTypes> DataTypeCopies(const TQClass_MeasurementDescription& ADescription) {
    auto copies = CreateRoot<TQClass_MeasurementDataTypes>();
    const TQClass_MeasurementDataTypes& roots = *ADescription.DataTypes();
    for (int i = 0; i < roots.Count(); ++i) roots.DataType(i)->COMPLEX_GetCopy(*copies);
    return copies;
}

// The field takes the system field's unit and long name when it has none and the system field another one.
bool TakeMissingUnit(TQClass_FieldDef& AField, const TQClass_FieldDef* ASystemField) {
    if (!ASystemField || !AField.Field_Unit().isEmpty() || ASystemField->Field_Unit().isEmpty() ||
        ASystemField->Field_Unit() == AField.Field_Unit())
        return false;
    AField.SetField_Unit(ASystemField->Field_Unit());
    AField.SetField_Long(ASystemField->Field_Long());
    return true;
}

// The object type's row in SYS_LOCTYPES takes the options and the name; its version stays.
void UpdateLOCTYPESOptionsAndName(TQDOBASDatabase& AConnection, const QString& AObjectTypeDesc, quint32 AOptions,
                                  const QString& AName) {
    const QString table =
        AConnection.QDO_GetSchemaTabName(AConnection.QDO_GetPrefixTabName(QStringLiteral("SYS_LOCTYPES")));
    AConnection.QDO_ExecuteBound(QDO_SQLText(
        QStringLiteral("UPDATE ") + table + QStringLiteral(" SET GEN_OPT = :W0, GEN_NAME = :W1 WHERE GEN_DESC = :W2"),
        {qint64(AOptions), AName, AObjectTypeDesc}));
}

} // namespace

void TQClass_Database::STRUCTURE_RepairMissingUnits() {
    if (const TQClass_MeasurementDescription* systemDescription = QuarvoMeasurementDescription) {
        const auto copies = DataTypeCopies(*FMeasurementDescription);
        for (int i = 0; i < copies->Count(); ++i) {
            TQClass_MeasurementDataType& copy = *copies->DataType(i);
            const TQClass_MeasurementDataType* systemType =
                systemDescription->DATATYPE_COMPLEX_FindDataType(copy.Descriptor());
            if (!systemType) continue;
            const auto systemFields = ParameterFields(*systemType);
            bool changed = false;
            TQClass_MeasurementParameterGroups& groups = *copy.MeasurementParameterGroups();
            for (int g = 0; g < groups.Count(); ++g) {
                TQClass_FieldDefs& parameters = *groups.Group(g)->ParamDefs();
                for (int p = 0; p < parameters.Count(); ++p)
                    if (TakeMissingUnit(*parameters.FieldDef(p),
                                        systemFields->FindFieldDef(parameters.FieldDef(p)->Field_Name())))
                        changed = true;
            }
            if (changed) MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_update, copy);
        }
    }
    const TQClass_ObjectTypeDefinitions* system = QuarvoObjectTypeDefinitions;
    if (!system) return;
    for (TQClass_TableStructure* structure : FObjectTypeDefinitions->DefinitionsCoreStructures()) {
        const TQClass_TableStructure* systemStructure =
            system->FindDefinitionsCoreStructure(structure->GetStructureDescriptor());
        if (!systemStructure) continue;
        TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        for (int f = 0; f < fields.Count(); ++f) {
            TQClass_FieldDef& field = *fields.FieldDef(f);
            if (!field.Field_Unit().isEmpty()) continue;
            const TQClass_FieldDef* systemField = systemStructure->GetFieldDefs()->FindFieldDef(field.Field_Name());
            if (!TakeMissingUnit(field, systemField)) continue;
            // One field per table and opening: the others follow at later openings.
            OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_update, *structure);
            break;
        }
    }
}

void TQClass_Database::STRUCTURE_ConvertDynamicUnits() {
    TQDOBASDatabase& connection = Connection();
    const bool ownTransaction = !connection.QDO_InTransaction();
    if (ownTransaction) connection.QDO_BeginTransaction();
    try {
        FMeasurementDescription->DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
        const auto copies = DataTypeCopies(*FMeasurementDescription);
        for (int i = 0; i < copies->Count(); ++i)
            MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_update, *copies->DataType(i));
        FObjectTypeDefinitions->ConvertDynamicUnitToUCSSystem();
        for (TQClass_TableStructure* structure : FObjectTypeDefinitions->DefinitionsCoreStructures())
            OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_update, *structure);
        const TQClass_ObjectTypes& types = *FObjectTypeDefinitions->ObjectTypes();
        for (int i = 0; i < types.Count(); ++i) {
            const TQClass_ObjectType& type = *types.ObjectType(i);
            UpdateLOCTYPESOptionsAndName(connection, type.Descriptor(), type.Options(), type.DisplayNameCLDefault());
        }
        if (ownTransaction) connection.QDO_CommitTransaction();
    } catch (...) {
        if (ownTransaction) connection.QDO_RollbackTransaction();
        throw;
    }
}

} // namespace quarvo
