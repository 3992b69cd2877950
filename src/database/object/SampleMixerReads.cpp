/*
 * Reads chosen columns of two project tables into a table of the caller. Both public reads build a
 * bound condition and pass it to one helper, which empties the destination and runs the select.
 */
#include "database/object/SampleMixerReads.h"

#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

namespace {

// The table and field names become part of the statement text, so they come as literals from the
// callers below; values belong into AWhere.
void ReadInto(TQClass_Database& ADatabase, const char* ATable, const char* AFields, const TQDO_SQLClause& AWhere,
              TQClass_Table& ADestination) {
    TQDOBASDatabase& Connection = ADatabase.Connection();
    // The read runs once per record a table already holds: it starts empty.
    ADestination.ClearRecords();
    Connection.ReadUnstructuredTableData(Connection.QDO_GetPrefixTabName(QLatin1String(ATable)),
                                         QLatin1String(AFields), AWhere, QString(), false, ADestination, {});
}

} // namespace

void ReadProjectObjectsByType(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AObjectType,
                              bool AOfType, TQClass_Table& ADestination) {
    // A row whose LOCTYPE is NULL fits neither form, because an SQL comparison with NULL is not
    // true.
    const TQDO_SQLClause Type = QDO_ClauseWithValue(
        TQDO_SQLClause(), AOfType ? QStringLiteral("LOCTYPE = %1") : QStringLiteral("LOCTYPE <> %1"), AObjectType);
    ReadInto(ADatabase, "LOC_LOCREG", "LOCID,LONGNAME,SHORTNAME",
             QDO_ClauseAnd(Type, TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID)), ADestination);
}

void ReadProjectSampleRows(TQClass_Database& ADatabase, const QString& AProjectID, TQClass_Table& ADestination) {
    ReadInto(ADatabase, "LOC_SSGPROBE", "INVID,INVNAME,PART,STATUS,LOCID,INVZBEG,INVZEND",
             TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID), ADestination);
}

} // namespace quarvo
