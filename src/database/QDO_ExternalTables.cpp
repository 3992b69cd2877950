/*
 * Reads the rows that belong to one project and location from a table named by the caller, and
 * hands the bound statement to the database's own table reader.
 */
#include "database/QDO_ExternalTables.h"

#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

int QDO_ReadExternalObjectRows(TQDOBASDatabase& ADatabase, const QString& ATableName, const QString& AProjectID,
                               int ALocationID, TQClass_Table& ADestTable) {
    // Each condition holds a single value, so both write %1 for it; QDO_ClauseAnd then joins them
    // into one clause.
    const TQDO_SQLClause Where = QDO_ClauseAnd(QDO_ClauseWithValue({}, QStringLiteral("PRJ_ID=%1"), AProjectID),
                                               QDO_ClauseWithValue({}, QStringLiteral("LOCID=%1"), ALocationID));
    // the table lies beside the project's tables: in the connection's schema
    const QString Table = QDO_SQLTableName(ADatabase.QDO_GetSchemaTabName(QDO_SQLName(ATableName)));
    TReadTableContentOptions Options;
    Options.Include(TReadTableContentOption::rtcoo_ExpandStructure);
    // Where's text and values must be passed on together, because the values are not part of the
    // text.
    return ADatabase.ReadTableContent(
        QDO_SQLText(QStringLiteral("SELECT * FROM ") + Table + QStringLiteral(" WHERE ") + Where.Text(), Where.Values()),
        ADestTable, Options);
}

} // namespace quarvo
