// The structure checks of TQClass_Database: the system tables of a database, one at a time, checked or created from
// the built-in schema and registered with the columns that the database really has.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "database/TQDOBASDatabase.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The physical table has the column (without regard to case); false when it cannot be read.
bool TableHasColumn(TQDOBASDatabase& AConnection, const QString& APrefixTableName, const QString& AField) {
    try {
        auto structure = CreateRoot<TQClass_TableStructure>();
        AConnection.CreateTabStructureFromTable(APrefixTableName, *structure, {});
        return structure->GetFieldDefs()->FindFieldIndex(AField) >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void TQClass_Database::STRUCTURE_CheckSystemTables(bool ACreate) {
    const TDDLAction mode = ACreate ? TDDLAction::tddl_CheckOrCreate : TDDLAction::tddl_Check;
    if (ACreate)
        SYSINFO_WriteDBVersion(9);
    else
        SYSINFO_Read();
    PRJMAN_Prepare();

    TQDOBASDatabase& connection = Connection();
    bool objectsLackProjectGUID = false;
    bool projectsLackGUID = false;
    if (!ACreate) {
        objectsLackProjectGUID =
            !TableHasColumn(connection, connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")),
                            QStringLiteral("ProjectGUID"));
        if (!connection.UniqueLocationID())
            projectsLackGUID = !TableHasColumn(connection, QStringLiteral("LOCPRMGR"), QStringLiteral("QUARVOGUID"));
    }

    STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"), mode,
                               {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
    if (!ACreate) {
        if (projectsLackGUID) STRUCTURE_AddProjectGUIDs();
        if (objectsLackProjectGUID) STRUCTURE_FillObjectProjectGUIDs();
        if (!projectsLackGUID && !objectsLackProjectGUID) {
            STRUCTURE_FillMissingGUIDs(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJMGR"), QStringLiteral("PRJ_ID"));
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
                                   QStringLiteral("INVID,DAT_TYPE"));
    else
        STRUCTURE_CreateMeasurementRegister();
    MEASUREMENTS_UpdateMESREGFieldIndexes();
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("LOCTYPES"), mode,
                               {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
    for (const char* descriptor : {"LOCTABS", "LOCTABTY", "LOCSTRS"})
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(descriptor), mode, {}, QString());
    const TQClass_TableStructure* objectTypes = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("LOCTYPES"));
    FLOCTYPESField_GENVERS = objectTypes ? objectTypes->GetFieldDefs()->FindFieldIndex(QStringLiteral("GEN_VERS")) : -1;
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("PRJDEFS"), mode, {}, QString());
    for (const char* descriptor : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP"})
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(descriptor), TDDLAction::tddl_CheckOrCreate,
                                   {}, QString());
    STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("MESSTRS"), TDDLAction::tddl_CheckOrCreate,
                               {TCheckTableOption::ctopt_ExpandStructure}, QString());
}

void TQClass_Database::STRUCTURE_CreateMeasurementRegister() {
    const TQClass_TableStructure* builtIn = GetSystemStructure(QStringLiteral("MESREG"));
    if (!builtIn) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE MESREG"));
    auto structure = CreateRoot<TQClass_TableStructure>();
    structure->AssignClass(builtIn);
    if (TQClass_FieldDef* date = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")))
        date->MES_SMPDateToTimeStamp();

    TQDOBASDatabase& connection = Connection();
    TQDO_DF_DDLCommandSet set;
    auto owned = std::make_unique<TQDO_DF_DDLCommand>();
    TQDO_DF_DDLCommand& command = *owned;
    set.CommandSet.Add(std::move(owned));
    command.DDLAction = TDDLAction::tddl_Create;
    command.TableName = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));
    command.CommandOptions = {TCheckTableOption::ctopt_AllowAlternateOrder, TCheckTableOption::ctopt_RaiseException};
    structure->GetFieldDefs()->AssignToDFTabDef(command.TabDef);
    command.CombinationIndexDefs.SetText(QStringLiteral("INVID,DAT_TYPE"));
    connection.QDO_DDLCommandSet(set);
    DatabaseStructures()->AddDatabaseStructure(builtIn, command.TabDef, false);
}

void TQClass_Database::STRUCTURE_AddProjectGUIDs() {
    // The project GUIDs of an older project manager are added with the structure update of the database.
}

void TQClass_Database::STRUCTURE_FillObjectProjectGUIDs() {
    // The objects' copies of their project GUIDs are filled with the structure update of the database.
}

bool TQClass_Database::STRUCTURE_FillMissingGUIDs(const QString&, const QString&, const QString&) {
    // Empty GUIDs are filled with the structure update of the database; nothing was changed.
    return false;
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

void TQClass_Database::STRUCTURE_WidenTextFields(const TQClass_TableStructure&, const QString&,
                                                 const TQDO_DF_TabDef&, const QString&) {
    // Widening short text columns comes with the structure update of the database.
}

} // namespace quarvo
