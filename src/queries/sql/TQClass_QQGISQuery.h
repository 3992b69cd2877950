// The rows of a map layer that an object query defines: the layer loader asks for the result table of a
// user-template single query, whose object-id, X, Y and EPSG columns become the layer's shapes. The statement never
// holds "DISTINCT" and no sort order; its values are bound.
//
// Failure behaviour: a default or user join raises Exception "internal Error: 575A/05052021-1" (project level) or
// "-2" (database level); a single query that cannot be filled (no parent query, an alternative command, parameters
// nobody gives) leads to an empty statement whose read fails in the database layer; database errors pass on.
#pragma once

#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/sql/TQClass_QQQueryHelper.h"

#include <functional>

namespace quarvo {

// The name of a select entry's column in the result table: the text after the first " AS " (without regard to
// case), else the entry.
QString AliasOf(const QString& AEntry);

// The statement about to be read; setting DoExecute to false reads only the structure.
using TSQLExecuteEvent = std::function<void(const QString& ASQLStatement, bool& DoExecute)>;

class TQClass_QQGISQuery : public TQClass_QQQueryHelper {
    QUARVO_CLASS(TQClass_QQGISQuery, TQClass_QQQueryHelper)
public:
    // The result table of the single query: named and described fields, then the rows. OnBeforeExecuteSQL sees the
    // statement first; when it declines (the caller has the rows already, as the map cache does), nothing is read
    // and the table stays as it was. True whenever it returns.
    bool GetGISResultTable(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle, const QString& APrjID,
                           TQClass_Table& AResultTable, bool IsDBQuery);

    TSQLExecuteEvent OnBeforeExecuteSQL;

protected:
    bool BuildProjectGISParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle, const QString& APrjID,
                               TSQLGisParams& AParams, TStringList& AFieldNames);
    bool BuildDatabaseGISParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle, TSQLGisParams& AParams,
                                TStringList& AFieldNames);

private:
    bool BuildGISParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle, TQQ_QueryDestNodeLevel ALevel,
                        TSQLGisParams& AParams, TStringList& AFieldNames);
    // The bound condition of the last filled statement.
    TQDO_SQLClause FWhere;
};

} // namespace quarvo
