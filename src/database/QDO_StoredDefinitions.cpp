/*
 * Reads, rewrites and deletes rows of SYS_PRJDEFS, taking the project names from LOCPRMGR when
 * reading. The OBJ_ID that a read delivers is the key by which the write and the delete find their
 * row. Table names are built into the text, while the values compared are bound.
 */
#include "database/QDO_StoredDefinitions.h"

#include "database/QDO_SQLText.h"
#include "database/QuarvoMemTable.h"
#include "database/TQDODatabase.h"
#include "tables/TQDO_CommandSetRecords.h"

namespace quarvo {

namespace {

const QString ProjectManagerTable = QStringLiteral("LOCPRMGR");

} // namespace

QString QDO_StoredDefinitionsTable(const TQDODatabase& ADatabase) {
    return QDO_SQLTableName(ADatabase.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_PRJDEFS")));
}

bool QDO_ReadStoredDefinitions(TQDODatabase& ADatabase, TQuarvoMemTable& ATable) {
    // Cleared before the test, so that rows of an earlier read do not remain when the function
    // returns false.
    ATable.Clear();
    if (!ADatabase.QDO_TableExists(ProjectManagerTable)) return false;
    const QString Definitions = QDO_StoredDefinitionsTable(ADatabase);
    const QString Projects = QDO_SQLTableName(ADatabase.QDO_GetSchemaTabName(ProjectManagerTable));
    // The LEFT JOIN keeps definitions whose PRJ_ID matches no project; an inner join would drop
    // them.
    ATable.ReadFullTable(
        QDO_SQLText(QStringLiteral("SELECT T1.OBJ_ID, T1.OBJ_DESC, T1.OBJ_NAME, T2.PRJ_NAME, T1.OBJ_DATA FROM ") +
                        Definitions + QStringLiteral(" T1 LEFT JOIN ") + Projects +
                        QStringLiteral(" T2 ON T1.PRJ_ID = T2.PRJ_ID WHERE T1.OBJ_DESC<>:W0"),
                    {QStringLiteral("QLQEXEC")}),
        ADatabase);
    return true;
}

void QDO_WriteStoredDefinitionData(TQDODatabase& ADatabase, int AObjID, QIODevice& AData) {
    ADatabase.QDO_PutBlobData(ADatabase.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_PRJDEFS")),
                              QStringLiteral("OBJ_DATA"), QDO_ClauseWithValue({}, QStringLiteral("OBJ_ID=%1"), AObjID),
                              TQDO_FieldDataType::qdoft_Blob, AData);
}

void QDO_DeleteStoredDefinition(TQDODatabase& ADatabase, int AObjID) {
    // The marker :W0 takes the first value of the list, AObjID.
    ADatabase.QDO_ExecuteBound(QDO_SQLText(
        QStringLiteral("DELETE FROM ") + QDO_StoredDefinitionsTable(ADatabase) + QStringLiteral(" WHERE OBJ_ID=:W0"),
        {AObjID}));
}

} // namespace quarvo
