// The engine that runs an object query against a project database for the object manager and fills the query's
// result with projects and result objects. The database object creates one for every run (QUERY_Execute); the
// query windows use it for the statement, the test run and the explanation of one single query.
//
// A run:
//   - a query that is Executed is not run again; a plain run clears its result, runs every single query in order
//     with the given parameter sources and clears GetNewParams; a sequence query asks for its parameters once,
//     then its later single queries keep only the objects that the earlier ones found (the intersection);
//   - a single query whose parameters nobody gives (no dialog bound, the dialog cancelled) runs no statement and
//     adds nothing, without a message;
//   - rows of projects hidden for the user are skipped; every result object remembers its single query;
//   - every row is checked against the objects already found (a hash look-up), also for "DISTINCT" templates,
//     whose display columns may still differ per row;
//   - every statement runs read-only, and a stored text with a second statement is refused with text 2566.
// Read errors raise unless the template's IgnoreSQLError is set; the objects of single queries that ran before
// stay in the result, and Executed is set only after a complete run. Naming and unit conversion failures of the
// result table are ignored.
#pragma once

#include "base/Q3_TC.h"
#include "queries/sql/TQClass_QQQueryHelper.h"

#include <QString>

namespace quarvo {

class TQClass_ObjectTypeDefinitions;
class TQClass_ProjectParams;
class TQClass_QQQuery;
class TQClass_QQSingleQuery;
class TQClass_Record;
class TQClass_Table;

// The id checks of the texts that a query writes into its statement: a project id is six letters A to Z or digits;
// an object id is 16 letters, digits, "?" or "_".
bool IsProjectID(const QString& AID);
bool IsObjectID(const QString& AID);

class TQClass_QQQOMQuery : public TQClass_QQQueryHelper {
    QUARVO_CLASS(TQClass_QQQOMQuery, TQClass_QQQueryHelper)
public:
    // Runs the query on the database for the project (none: every project) and fills its result.
    void ExecuteQOMQuery(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery,
                         const TQClass_ProjectParams* AProjectParams, TQQ_ParamsSourceOptions AParamsSourceOptions,
                         const QString& AUnitSystem, TConvertValuesOptions AConvertValuesOptions);
    // Runs one single query and adds its objects to its parent query's result.
    void ExecuteQOMSingleQuery(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                               const TQClass_ProjectParams* AProjectParams, TQQ_ParamsSourceOptions AParamsSourceOptions,
                               const QString& AUnitSystem, TConvertValuesOptions AConvertValuesOptions);
    // The statement of the single query for the project (empty: the database), its values bound.
    TQDO_SQLClause GetExecuteStatement(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                       const QString& APrjID, TQQ_QueryResultType AResultType,
                                       TQQ_QueryBuildSQLOptions AOptions);
    // The same as text, the values written as the driver's literals.
    QString GetExecuteSQL(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle, const QString& APrjID,
                          TQQ_QueryResultType AResultType, TQQ_QueryBuildSQLOptions AOptions);
    // Whether each row must be looked up among the objects found so far: always (see the class note).
    bool NeedsDuplicateCheck(const TQClass_QQSingleQuery& ASingle) const;
    // A structured template whose FROM is one of the database's object registers (objects, files, samples), a
    // table of one row per object.
    static bool ReadsAnObjectRegister(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle);
    // The user's statement with "$INVID$", "$PRJID$", "$Schema$" and "$LOCID$" of the object id (all occurrences,
    // without regard to case): outside quotes each value bound; inside quotes the id written only when it passes
    // the id check (text 2005 for a project id, 5931 for an object id, else raised); the owner only as a plain name
    // with its point (raises otherwise); the location number without leading zeros, "0" when it is none.
    static TQDO_SQLClause ReplaceObjectPlaceholders(const QString& ASQL, const QString& AObjectID,
                                                    const QString& AOwner);
    // The same placeholders as a list for QDO_UserSQLWithPlaceholders, so that further placeholders can join them
    // in one pass; "$Schema$" is replaced in ASQL itself.
    static std::vector<TQDO_UserSQLPlaceholder> ObjectPlaceholders(QString& ASQL, const QString& AObjectID,
                                                                   const QString& AOwner);

    // The conditions of extended syntax, which the database cannot evaluate, applied to the rows read: the
    // dictionaries of the table's fields are loaded, then the records that the whole condition tree does not select
    // are removed (with the database's wildcards). Nothing for an empty table; a condition that does not read
    // raises.
    void ApplyExtendedWhere(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                            TQClass_Table& ATable);

    // The explanation of the single query for the query window: text 3490 for an alternative command, the
    // description of a template, and for joins the tables, the object types they limit the result to and the fields
    // that may be queried. Empty without a parent query.
    QString GetHint(const TQClass_QQSingleQuery& ASingle, const TQClass_ObjectTypeDefinitions* ADefinitions) const;

private:
    // One row of a result: a record of the result table, or the values of a row kept apart (field i at i).
    class TResultRow {
    public:
        explicit TResultRow(const TQClass_Record* ARecord) : FRecord(ARecord) {}
        TResultRow(const QString* ACells, int ACount) : FCells(ACells), FCount(ACount) {}
        // The text of the column; empty for a blank and outside the row.
        QString Cell(int AColumn) const;

    private:
        const TQClass_Record* FRecord = nullptr;
        const QString* FCells = nullptr;
        int FCount = 0;
    };
    // The name of the row's object from its display columns (of AFieldCount result fields); empty when they give
    // none.
    QString ObjectName(const TQClass_QQSingleQuery& ASingle, int AFieldCount, const TResultRow& ARow,
                       int AFirstColumn) const;
};

} // namespace quarvo
