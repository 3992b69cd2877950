// The structure checks of TQClass_Database: the system tables of a project database, created from the built-in
// schema or checked against it, each registered with the columns that the database really has; text columns that
// are shorter than the schema are widened, and the GUIDs of projects and the project GUIDs of objects are repaired;
// and the estimate of how long bringing an object type's tables up to the system library takes.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace quarvo {

namespace {

// The database version that the system tables of this program make.
constexpr int SystemTablesDatabaseVersion = 9;
// The combination index of the measurement register.
const QString MeasurementRegisterIndexes = QStringLiteral("INVID,DAT_TYPE");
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
// on, so that the caller rolls back what it began. Returns whether AWork succeeded.
bool RunInOwnTransaction(TQDOBASDatabase& AConnection, const QString& AWhat, const std::function<void()>& AWork) {
    if (AConnection.QDO_InTransaction()) {
        AWork();
        return true;
    }
    AConnection.QDO_BeginTransaction();
    try {
        AWork();
        AConnection.QDO_CommitTransaction();
        return true;
    } catch (const std::exception& E) {
        AConnection.Logger().QDO_AddLogCmd(AWhat, QString());
        AConnection.Logger().QDO_AddLogExc(E);
        AConnection.QDO_RollbackTransaction();
        return false;
    }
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
        const QString name = AConnection.QDO_IndexName(i, APhysicalName, TQDO_IndexKind::qdoik_Combination);
        if (ContainsText(present, name)) continue;
        QStringList columns;
        for (const QString& column : ACombinations[i].split(QLatin1Char(','))) columns << QDO_SQLName(column.trimmed());
        AConnection.ExecuteSQL(QStringLiteral("CREATE INDEX ") + name + QStringLiteral(" ON ") +
                               AConnection.QDO_GetSchemaTabName(APhysicalName) + QStringLiteral(" (") +
                               columns.join(QLatin1Char(',')) + QLatin1Char(')'));
        ++restored;
    }
    return restored;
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

// ---------------------------------------------------------------------------------------------------- system tables

void TQClass_Database::STRUCTURE_PrepareDatabase() {
    if (INFO_IsEmptyDatabase()) STRUCTURE_CheckSystemTables(true);
}

void TQClass_Database::STRUCTURE_CheckSystemTables(bool ACreate) {
    TQDOBASDatabase& connection = Connection();
    const TDDLAction mode = ACreate ? TDDLAction::tddl_CheckOrCreate : TDDLAction::tddl_Check;
    if (ACreate)
        SYSINFO_WriteDBVersion(SystemTablesDatabaseVersion);
    else
        SYSINFO_Read();
    PRJMAN_Prepare();

    bool objectsLackProjectGUID = false;
    bool projectsLackGUID = false;
    if (!ACreate) {
        objectsLackProjectGUID =
            !connection.QDO_FieldExists(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), ProjectGUIDField);
        if (!connection.UniqueLocationID())
            projectsLackGUID = !connection.QDO_FieldExists(ProjectManagerTable, GUIDField);
    }

    STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"), mode,
                               {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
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
    const TQClass_TableStructure* register_ = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"));
    SetMESREGField_PARSMPID(register_ ? register_->GetFieldDefs()->FindFieldIndex(QStringLiteral("PARSMPID")) : -1);
    SetMESREGField_QUARVOGUID(register_ ? register_->GetFieldDefs()->FindFieldIndex(GUIDField) : -1);

    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("LOCTYPES"), mode,
                               {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
    for (const char* descriptor : {"LOCTABS", "LOCTABTY", "LOCSTRS"})
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QString::fromLatin1(descriptor), mode, {}, QString());
    OBJECTTYPE_FindVersionField();
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("PRJDEFS"), mode, {}, QString());
    for (const char* descriptor : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP"})
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QString::fromLatin1(descriptor),
                                   TDDLAction::tddl_CheckOrCreate, {}, QString());
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("MESSTRS"), TDDLAction::tddl_CheckOrCreate,
                               {TCheckTableOption::ctopt_ExpandStructure}, QString());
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

    STRUCTURE_WidenTextFields(*structure, physicalName, command.TabDef, AIndexDefs);
    DatabaseStructures()->AddDatabaseStructure(structure, command.TabDef,
                                               AOptions.Contains(TCheckTableOption::ctopt_RemoveFieldPrjID));
}

void TQClass_Database::STRUCTURE_CreateMeasurementRegister() {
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
        QSqlQuery rows = connection.QDO_OpenForwardQuery(
            {QStringLiteral("SELECT ") + idName + QStringLiteral(", ") + guidName + QStringLiteral(" FROM ") + table});
        while (rows.next())
            if (rows.value(1).toString().trimmed().isEmpty()) emptyIds << rows.value(0);
    }
    for (const QVariant& rowId : emptyIds)
        connection.QDO_ExecuteBound({QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + guidName +
                                         QStringLiteral(" = :W0 WHERE ") + idName + QStringLiteral(" = :W1"),
                                     {NewGUIDText(), rowId}});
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
        connection.QDO_ExecuteBound({sql});
    });
}

} // namespace quarvo
