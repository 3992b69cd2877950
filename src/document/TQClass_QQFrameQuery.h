// The frame queries of an object frame and their query builder.
//
// TQClass_QQFrameQueries (class 520) is the stored container: child 1 holds the single queries that the frame's
// elements use as data sources. TQClass_QQFrameQuery (class 1332) is the frame's run-time builder: for the frame's
// current object it turns a single query of the user-template or user-SQL kind into one statement, reads the result
// into an in-memory table and keeps it in the query's LoadedResults per object, so that a second request for the
// same object reads nothing.
//
// Statements go through the one SQL path of the database layer (database/QDO_SelectParts.h): the builder fills the
// statement parts; the project id, the object number and the measuring-point id of the frame object are bound,
// never written into the text. A user's statement runs read-only and only as one statement; its placeholders
// become bound values, and one inside a quoted literal is written only when the id passes the id check.
//
// Failure behaviour: a user statement that does not begin with SELECT, EXEC or TRANSFORM raises text 2566 and reads
// nothing; a second statement or a quoted placeholder whose id fails the check is refused before it is sent; a
// template object id whose characters 7 to 10 are no number raises EConvertError (in a placeholder it becomes
// "0"); database errors pass on unchanged. A table whose structure cannot be read is left out of the select list.
// When a step raises, no result is kept.
#pragma once

#include "core/TQ_Quarvo.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

class TQClass_QQSingleQueries;
class TQClass_QQSingleQuery;
class TLoadedSingleQueryResult;
class TStringList;

class TQClass_QQFrameQueries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQFrameQueries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 520;
    // 1 Queries (single queries, no sort id).
    void InitProperties() override;
    // "Queries" (text 2991).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 260; }
    quint16 GetClassChangeMsg() const override { return 305; }
    void InitHelp() override { SetHelpClassID(11500); }
    TQClass_QQSingleQueries* Queries() const;
};

class TQClass_QQFrameQuery : public TQClass_QQQueryHelper {
    QUARVO_CLASS(TQClass_QQFrameQuery, TQClass_QQQueryHelper)
public:
    static constexpr quint16 ClassNumber = 1332;

    // The result of the single query for the frame object (kind and composite id): the loaded one when there is
    // one, else read and kept. None for a query of another kind than user template or user SQL. AFieldList (may be
    // none) names the "table.field" columns the element needs; AUseDistinct makes the template DISTINCT when it
    // has a select list.
    TLoadedSingleQueryResult* CurrentFrameResultNeeded(IQuarvoQueryDatabase& ADataBase,
                                                       TQClass_QQSingleQuery& AQQSingleQuery,
                                                       TQQResultObjectType AActFrameObjectType,
                                                       const QString& AActFrameObjectID, const TStringList* AFieldList,
                                                       bool AUseDistinct, const QString& AUnitSystem,
                                                       TConvertValuesOptions AConvertValuesOptions);

    // The select list S ("table.field" joined by ",") and the sort list O of the fields: result fields of the
    // query when it has some, else AFields. Entries of tables the query does not hold, and fields the table's
    // structure does not hold, are left out; "table.*" stands for every field. Without any entry S is the first
    // field of the first table (or "*" when that cannot be read). Both stay empty for none and for user SQL.
    void BuildSelectList(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                         const TStringList* AFields, QString& S, QString& O);
    // The statement parts of a template query, formed by the database layer: the select list S (distinct when
    // asked, or every table's fields), the template's table list with the schema before the table names, and with
    // AWithConditions the restriction to the node, the object condition and the query's conditions, all bound, and
    // the sort list.
    TQDO_SQLClause BuildTemplateSQL(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                                    const QString& S, const QString& O, TQQResultObjectType AActFrameObjectType,
                                    const QString& AActFrameObjectID, bool AUseDistinct, bool AWithConditions);
    // The user's statement (text 2566 unless it begins with SELECT, EXEC or TRANSFORM) with the object
    // placeholders replaced.
    TQDO_SQLClause BuildUserSQL(IQuarvoQueryDatabase& ADataBase, const TQClass_QQSingleQuery& AQQSingleQuery,
                                const QString& AActFrameObjectID);
    // "$INVID$", "$PRJID$", "$Schema$" and "$LOCID$" of the object id, without regard to case, bound (the same rule
    // as the object queries' placeholders).
    static TQDO_SQLClause ReplaceObjectPlaceholders(const QString& AStatement, const QString& AObjectID,
                                                    const QString& AOwner);

    // ---- portal requests ----
    // Every frame query takes the default values of its unset parameters; a query named by a portal request is
    // prepared first with the request's lines (requested fields and parameter values).
    void SetFrameQueriesParams(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQueries& AFrameQueries,
                               const std::vector<std::pair<QString, const TStringList*>>& APortalQueries);
    // The lines that begin with "Fld" (any case) give the requested fields (the text after the first "=", when not
    // empty); no list when none does.
    static void SetPortalFieldList(TQClass_QQSingleQuery& AQQSingleQuery, const TStringList& Lines);
    // The n-th parameter condition of each OR term takes the value of "Param" + n, bound.
    void SetPortalParams(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                         const TStringList& Lines);
    // Every parameter condition without a final value takes its default; other conditions their condition text.
    void AssignDefaultParams(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery);

    // The statement the last read sent, as the preview and command log show it (values as the driver's literals).
    QString LastStatementText;
    // The bound statement of the last read.
    TQDO_SQLClause LastStatement;
};

} // namespace quarvo
