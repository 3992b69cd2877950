#include "database/QDO_ExternalTables.h"

#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

int QDO_ReadExternalObjectRows(TQDOBASDatabase& ADatabase, const QString& ATableName, const QString& AProjectID,
                               int ALocationID, TQClass_Table& ADestTable) {
    const TQDO_SQLClause Where = QDO_ClauseAnd(QDO_ClauseWithValue({}, QStringLiteral("PRJ_ID=%1"), AProjectID),
                                               QDO_ClauseWithValue({}, QStringLiteral("LOCID=%1"), ALocationID));
    return ADatabase.ReadUnstructuredTableData(QDO_SQLName(ATableName), QStringLiteral("*"), Where, QString(), false,
                                               ADestTable, {});
}

} // namespace quarvo
