// The structure checks of TQClass_Database: one system table at a time, checked or created from the built-in schema
// and registered with the columns that the database really has.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "database/TQDOBASDatabase.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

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
