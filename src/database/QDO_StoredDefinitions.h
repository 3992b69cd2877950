// The stored query and group definitions of a project database (SYS_PRJDEFS) for the view of their permissions:
// reading them with their project names, writing one definition's stream back and deleting one definition.
#pragma once

#include <QString>

class QIODevice;

namespace quarvo {

class TQDODatabase;
class TQuarvoMemTable;

// The physical name of the definitions table: schema, table-name prefix and SYS_PRJDEFS.
QString QDO_StoredDefinitionsTable(const TQDODatabase& ADatabase);
// Every definition except the executed layer queries (OBJ_DESC "QLQEXEC", bound) with the fields OBJ_ID, OBJ_DESC,
// OBJ_NAME, PRJ_NAME (of the project manager LOCPRMGR, empty without a matching project) and OBJ_DATA, into
// ATable. False, leaving ATable empty, when the database has no project manager.
bool QDO_ReadStoredDefinitions(TQDODatabase& ADatabase, TQuarvoMemTable& ATable);
// OBJ_DATA of the definition AObjID (bound) becomes the whole content of AData.
void QDO_WriteStoredDefinitionData(TQDODatabase& ADatabase, int AObjID, QIODevice& AData);
// Deletes the definition AObjID (bound).
void QDO_DeleteStoredDefinition(TQDODatabase& ADatabase, int AObjID);

} // namespace quarvo
