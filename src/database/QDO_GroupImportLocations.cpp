/*
 * Builds and runs one select that lists registered locations together with chosen fields of a
 * location table. Table and column names are assembled as text, while the project id goes along as
 * a value of the clause.
 */
#include "database/QDO_GroupImportLocations.h"

#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

int QDO_ReadGroupImportLocations(TQDOBASDatabase& ADatabase, const QString& ATableDesc, const QStringList& AFields,
                                 const QString& AProjectID, TQClass_Table& ARows) {
    // Trimmed because the name is used directly before a dot in the column list.
    const QString registry = ADatabase.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")).trimmed();
    const bool registerOnly = SameText(ATableDesc, QStringLiteral("LOCREG"));
    const QString table =
        registerOnly ? registry
                     : ADatabase.QDO_GetSchemaPrefixTabName(QDO_SQLName(QStringLiteral("LOC_") + ATableDesc)).trimmed();
    // Every column carries its table name, since PRJ_ID and LOCID occur in both joined tables.
    QStringList columns;
    for (const char* column : {"PRJ_ID", "LOCID", "LONGNAME"})
        columns << registry + QLatin1Char('.') + QLatin1String(column);
    for (const QString& field : AFields) columns << table + QLatin1Char('.') + QDO_SQLName(field);
    QString from = registry;
    // The register is not joined to itself; when it is the requested table, the fields come from
    // it directly.
    if (!registerOnly)
        from = QStringLiteral("%1 INNER JOIN %2 ON (%1.LOCID = %2.LOCID) AND (%1.PRJ_ID = %2.PRJ_ID)").arg(table, registry);
    // With an empty project id this clause stays empty and the select covers all projects.
    TQDO_SQLClause where;
    if (!AProjectID.isEmpty())
        where = QDO_ClauseWithValue({}, QStringLiteral(" WHERE ") + registry + QStringLiteral(".PRJ_ID = %1"), AProjectID);
    const TQDO_SQLClause statement =
        QDO_SQLText(QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + from +
                        where.Text(),
                    where.Values());
    return ADatabase.ReadTableContent(statement, ARows, {TReadTableContentOption::rtcoo_ExpandStructure});
}

} // namespace quarvo
