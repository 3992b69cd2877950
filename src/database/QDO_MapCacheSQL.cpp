/*
 * Keeps the books of a map cache in SQLite: it lists the tables, creates and reads the bookkeeping
 * table, and adds, touches, counts and removes the entries of single layers. Names that go into
 * the text of a statement pass a check first, since SQL cannot bind a table name; the other values
 * are bound. No state is kept between calls. Removing a layer completely takes several calls, one
 * per layer table and one per row table.
 */
#include "database/QDO_MapCacheSQL.h"

#include "database/QDO_SQLText.h"
#include "database/TQDODatabase.h"
#include "platform/StringList.h"
#include "runtime/text/QuarvoQueryTexts.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>

namespace quarvo {

namespace {

// "L_", digits and at most a leading minus sign.
const QString& CheckedLayerName(const QString& AName) {
    // "L_12" and "L_-3" pass, "L_" and "L_+3" raise. "l_12" passes too, but NAME=:W0 compares
    // case-sensitively, so it would not find a row stored as "L_12"; callers have to keep one
    // spelling.
    static const QRegularExpression Pattern(QStringLiteral("^L_-?[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    if (!Pattern.match(AName).hasMatch()) RaiseInvalidSQLName(AName);
    return AName;
}

// One of the two row tables of the file.
QString CheckedRowTable(const QString& ATable) {
    // The comparison is exact, including case, because the name is put into the statement as it
    // stands.
    if (ATable != QLatin1String(QDO_MapCacheInfoTable) && ATable != QLatin1String(QDO_MapCacheLayerRegistry))
        RaiseInvalidSQLName(ATable);
    return ATable;
}

} // namespace

// The "!" makes the underscore in the LIKE pattern literal; as a wildcard it would also hide a
// table named "sqliteXabc". The helper tables that SQLite keeps for an R*Tree are ordinary tables
// there and appear in the list as well.
void QDO_MapCacheTableList(TQDODatabase& ACache, TStringList& AList) {
    AList.Clear();
    // The schema table, not the catalogue: the index of a layer is a virtual table (an R*Tree), which the
    // catalogue's list of tables leaves out.
    QSqlQuery query = ACache.QDO_OpenForwardQuery(QDO_SQLText(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite!_%' "
                       "ESCAPE '!' ORDER BY name")));
    while (query.next()) AList.Add(query.value(0).toString());
}

void QDO_MapCacheCreateInfoTable(TQDODatabase& ACache) {
    ACache.QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("CREATE TABLE INFO_QuarvoLayers ('NAME' TEXT NOT NULL UNIQUE, 'CREATORMAP' TEXT, "
                                   "'CREATED' TEXT, 'LASTUSE' TEXT, 'EXPIRATION' INTEGER, PRIMARY KEY('NAME'))")));
}

std::vector<TQDO_MapCacheRow> QDO_MapCacheReadInfo(TQDODatabase& ACache) {
    QSqlQuery query = ACache.QDO_OpenForwardQuery(
        QDO_SQLText(QStringLiteral("SELECT NAME, CREATORMAP, CREATED, LASTUSE, EXPIRATION FROM INFO_QuarvoLayers")));
    std::vector<TQDO_MapCacheRow> rows;
    // Values are read by position, so the order of the selected columns has to match the members
    // of TQDO_MapCacheRow. A layer not touched since its insert has NULL in LASTUSE, which arrives
    // as a null string.
    while (query.next())
        rows.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString(), query.value(4).toInt()});
    return rows;
}

// SQLite's datetime('now') is UTC, as is CREATED, so the two can be compared as texts. A layer
// without a row is no error: the update then changes nothing.
void QDO_MapCacheTouchLayer(TQDODatabase& ACache, const QString& ALayerName) {
    ACache.QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("UPDATE INFO_QuarvoLayers Set LastUse=datetime('now') WHERE NAME=:W0"),
                    {CheckedLayerName(ALayerName)}));
}

void QDO_MapCacheInsertLayer(TQDODatabase& ACache, const QString& ALayerName, const QString& ACreatorMap,
                             qint32 AExpiration) {
    // An empty map name is stored as an empty text, not as NULL.
    ACache.QDO_ExecuteBound(QDO_SQLText(
        QStringLiteral("INSERT INTO INFO_QuarvoLayers (NAME, CREATORMAP, CREATED, "
                       "EXPIRATION) VALUES (:W0, :W1, datetime('now'), :W2)"),
        {CheckedLayerName(ALayerName), ACreatorMap.isNull() ? QStringLiteral("") : ACreatorMap, AExpiration}));
}

void QDO_MapCacheDropLayerTable(TQDODatabase& ACache, const QString& ALayerName, const QString& ASuffix) {
    if (ASuffix != QLatin1String("_GEO") && ASuffix != QLatin1String("_FEA") && ASuffix != QLatin1String("_IDX"))
        RaiseInvalidSQLName(ASuffix);
    // The minus sign of the one negative layer name needs the driver's quotes; any other name reads the same.
    const QString table = ACache.QDO_SqlDatabase().driver()->escapeIdentifier(CheckedLayerName(ALayerName) + ASuffix,
                                                                              QSqlDriver::TableName);
    // For layer "L_-3" and suffix "_GEO" the driver gives the quoted name "L_-3_GEO"; unquoted,
    // the minus would be read as an operator and the statement would fail.
    ACache.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("drop table ") + table));
}

void QDO_MapCacheDeleteLayerRows(TQDODatabase& ACache, const QString& ATable, const QString& ALayerName) {
    ACache.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("delete from %1 where NAME=:W0").arg(CheckedRowTable(ATable)),
                                        {CheckedLayerName(ALayerName)}));
}

int QDO_MapCacheCountLayerRows(TQDODatabase& ACache, const QString& ATable, const QString& ALayerName) {
    QSqlQuery query = ACache.QDO_OpenForwardQuery(
        QDO_SQLText(QStringLiteral("select count(Name) from %1 where NAME=:W0").arg(CheckedRowTable(ATable)),
                    {CheckedLayerName(ALayerName)}));
    return query.next() ? query.value(0).toInt() : 0;
}

qint32 QDO_MapCacheLayerExpiration(TQDODatabase& ACache, const QString& ALayerName) {
    QSqlQuery query = ACache.QDO_OpenForwardQuery(QDO_SQLText(
        QStringLiteral("SELECT EXPIRATION FROM INFO_QuarvoLayers WHERE NAME=:W0"), {CheckedLayerName(ALayerName)}));
    // A stored 0 and a missing row give the same result; QDO_MapCacheCountLayerRows tells them
    // apart.
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace quarvo
