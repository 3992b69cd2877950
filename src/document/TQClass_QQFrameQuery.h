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
class TQClass_Table;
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

    // The select list S ("table.field" joined by ",") and the sort list O of AFields (the caller chooses them)
    // with the query's sort columns. Entries of tables the query does not hold, and fields the table's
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

    // The portal's requested fields as select-list names (ASelectFields, each once) and as the names the result
    // answers under (Requested): a "table.field" stays as it is; a bare field takes the first of the query's tables
    // that holds it, and a measurement table answers under its data-type descriptor ("MSD.field").
    void MapPortalFieldNames(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                             const TStringList& Fields, TStringList& ASelectFields, TStringList& Requested);
    // A portal request's object-data query ("BuildObjectQuery": the object type's template for "ObjectQueryType"
    // and "TAB_DESC", the object's project and id as parameters) or measurement-data query ("BuildMesdataQuery":
    // the data type's table with "QueryExt", the measuring point and a date range as parameters, sorted by date)
    // replaces the query's tables and conditions. PortalObjectType and PortalObjectQueryType (-1 without an
    // object-data query) keep what was asked.
    void BuildPortalObjectQuery(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                                const TStringList& Lines);
    // Portal object queries of table types 8 to 10 answer the register fields (INVID, INVZBEG, INVZEND, INVNAME of
    // the filter or sample register; SNDID, SNDNAME of the sounding register) under the register's name: each
    // requested (or, without requested fields, every) field of the object type's data table is copied with its
    // values as a new last field.
    void AddRegisterAliasFields(IQuarvoQueryDatabase& ADataBase, const TQClass_QQSingleQuery& AQQSingleQuery,
                                TQClass_Table& ATable, const TStringList& Requested);
    // A portal object query of table type 11 answers the data sequence of the sounding that its first record names
    // (project, object number, SNDID): the records are replaced by the sequence's values in the object type's
    // structure of table type 11, without its first two fields; without such a structure the result is empty.
    void LoadSoundingDataSequence(IQuarvoQueryDatabase& ADataBase, const TQClass_QQSingleQuery& AQQSingleQuery,
                                  TQClass_Table& ATable);
    // With requested fields, every result field whose name (":" read as ".") is none of them (any case) is removed.
    static void RemoveUnrequestedFields(TQClass_Table& ATable, const TStringList& Requested);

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

private:
    // The physical name of the object type's data table for the table type; empty without one.
    static QString PortalDataTable(IQuarvoQueryDatabase& ADataBase, const QString& AObjectType, int ATableType);
    // The structure of the table, false when it cannot be read.
    bool ReadableStructure(IQuarvoQueryDatabase& ADataBase, const TQClass_QQSingleQuery& AQQSingleQuery,
                           const QString& ATable, TQClass_TableStructure& AStructure);

public:
    // The statement the last read sent, as the preview and command log show it (values as the driver's literals).
    QString LastStatementText;
    // The bound statement of the last read.
    TQDO_SQLClause LastStatement;
};

} // namespace quarvo
