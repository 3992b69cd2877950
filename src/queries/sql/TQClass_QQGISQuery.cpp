/*
 * Turns a user-template single query into select parts, describes the result table from them and
 * then reads the rows. GetGISResultTable picks the project or the database builder, and each
 * settles FBuildPrjID before entering BuildGISParams. Select list, source and field names come
 * back through parameters, but the bound condition is left in FWhere, so a build and the read
 * after it belong together on one instance.
 */
#include "queries/sql/TQClass_QQGISQuery.h"

#include "database/QDO_SelectParts.h"
#include "database/QuarvoQuerySQL.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQGISQuery)

QString AliasOf(const QString& AEntry) {
    // For "T.X AS XCOORD" the match is at 3, and the text from 3 + 4 = 7 on gives "XCOORD"; an
    // entry without " AS " comes back untrimmed.
    const qsizetype as = AEntry.indexOf(QStringLiteral(" AS "), 0, Qt::CaseInsensitive);
    return as < 0 ? AEntry : AEntry.mid(as + 4).trimmed();
}

namespace {

// The entries separated by ","; one with a blank, a comma or a double quote in double quotes, inner ones doubled.
QString CommaText(const QStringList& AEntries) {
    // The entries A, B C and D"E become A,"B C","D""E"; the quotes keep a comma or blank inside a
    // name from looking like a separator.
    QStringList quoted;
    for (const QString& entry : AEntries) {
        if (entry.contains(QLatin1Char(' ')) || entry.contains(QLatin1Char(',')) || entry.contains(QLatin1Char('"')))
            quoted << QLatin1Char('"') + QString(entry).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                          QLatin1Char('"');
        else
            quoted << entry;
    }
    return quoted.join(QLatin1Char(','));
}

} // namespace

bool TQClass_QQGISQuery::BuildGISParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                        TQQ_QueryDestNodeLevel ALevel, TSQLGisParams& AParams,
                                        TStringList& AFieldNames) {
    using enum TQQ_QueryBuildSQLOption;
    // Cleared before the first return, so a build that stops early leaves no condition of a former
    // query behind.
    FWhere = {};
    // Tested before the query type: a join without a parent query returns false instead of
    // raising.
    if (!ParentQueryOf(ASingle)) return false;
    if (ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_DefaultJoin ||
        ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_UserJoin)
        throw Exception(ALevel == TQQ_QueryDestNodeLevel::qqqnl_project
                            ? QStringLiteral("internal Error: 575A/05052021-1")
                            : QStringLiteral("internal Error: 575A/05052021-2"));
    if (ASingle.QueryType() != TQQ_SingleQueryType::qqsqt_UserTemplate) return false;
    // Asked before any part is built, with the dialog disabled, so a query whose parameters stay
    // open ends here.
    if (!ParamsNeeded(ADatabase, ASingle,
                      {TQQ_ParamsSourceOption::tsqps_DefaultValue, TQQ_ParamsSourceOption::tsqps_DisableDialog}))
        return false;
    TQDO_SelectParts parts;
    if (!GetUserTemplateParts(ADatabase, ASingle, ALevel, {qbusqlo_GIS, qbusqlo_Execute, qbusqlo_NoDistinct}, &AParams,
                              &AFieldNames, parts))
        return false;
    // Taken over only after the parts were built successfully; GetGISResultTable adds it to its
    // own statement later.
    FWhere = parts.Where;
    return true;
}

bool TQClass_QQGISQuery::BuildProjectGISParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                               const QString& APrjID, TSQLGisParams& AParams,
                                               TStringList& AFieldNames) {
    // The layer's project restricts a template whose query names no object of its own.
    FBuildPrjID = APrjID;
    return BuildGISParams(ADatabase, ASingle, TQQ_QueryDestNodeLevel::qqqnl_project, AParams, AFieldNames);
}

bool TQClass_QQGISQuery::BuildDatabaseGISParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                                TSQLGisParams& AParams, TStringList& AFieldNames) {
    // Drops the project id that an earlier project build on this instance may have left, which
    // would otherwise still be set during this build.
    FBuildPrjID.clear();
    return BuildGISParams(ADatabase, ASingle, TQQ_QueryDestNodeLevel::qqqnl_database, AParams, AFieldNames);
}

bool TQClass_QQGISQuery::GetGISResultTable(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                           const QString& APrjID, TQClass_Table& AResultTable, bool IsDBQuery) {
    TSQLGisParams params;
    TStringList fieldNames;
    if (IsDBQuery)
        BuildDatabaseGISParams(ADatabase, ASingle, params, fieldNames);
    else
        BuildProjectGISParams(ADatabase, ASingle, APrjID, params, fieldNames);
    TQDO_SelectParts parts;
    parts.SelectList = params.Select;
    parts.From = params.From;
    QStringList names;
    for (int i = 0; i < fieldNames.Count(); ++i) names << AliasOf(fieldNames.Strings(i));
    // the structure first, also for a statement the caller then declines (a layer taken from the cache)
    ReadSQLTableStructure(ADatabase, ASingle, QDO_SelectStatement(parts).Text(), AResultTable,
                          {TGoodTableStructureOption::mgoodtso_ExtendFieldNames}, CommaText(names),
                          QStringLiteral("."));
    // Added only after the structure was read, so that read runs on select list and source alone,
    // without the condition or its values.
    parts.Where = FWhere;
    const TQDO_SQLClause statement = QDO_SelectStatement(parts);
    bool doExecute = true;
    // The handler gets a text with the values written in as literals, while the read below uses
    // the bound statement. The flag starts as true, so a handler that leaves it alone lets the
    // read go ahead.
    if (OnBeforeExecuteSQL)
        OnBeforeExecuteSQL(QDO_ClauseTextWithLiterals(statement, QueryDriver(ADatabase)), doExecute);
    if (doExecute) QDO_ReadQueryRows(ADatabase.QueryConnection(), statement, AResultTable, {});
    return true;
}

} // namespace quarvo
