// The statement builder of object queries: it resolves the table names of a single query to table structures of
// the open database, finds field definitions, builds the select list, the FROM list and the statement parts of
// default joins, user joins and user templates, gives the parameter conditions their values and describes the
// conditions. The object-manager engine (TQClass_QQQOMQuery) and the map's and the layouts' query builders derive
// from it; the operations under "protected" serve them.
//
// Statements are filled into TQDO_SelectParts and assembled by the database layer (database/QDO_SelectParts.h):
// the names the builder writes itself are checked, the user's stored texts (column names, FROM text) go as they
// stand, and every value that is not stored in the query (parameter values, project id and GUID, object id) is
// bound. The text forms (GetUserTemplateSQL, GetExecuteSQL) show the bound values as the driver's literals.
//
// Failure behaviour: a missing database, object-type definitions or measurement description makes every
// resolution answer false; nothing raises there. A measuring-point query without a table that holds object ids
// raises text 2414; a condition that cannot be carried with its values bound raises (database/QuarvoQuerySQL.h);
// errors of the database layer pass on unchanged.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SelectParts.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "tables/TQClass_TableStructure.h"

#include <QString>

#include <memory>
#include <vector>

class QSqlDriver;

namespace quarvo {

class IQuarvoQueryDatabase;
class TQClass_FieldDef;
class TQClass_QQAnd;
class TQClass_QQQuery;
class TQClass_QQSingleQuery;
class TQClass_QueryParameterInfos;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_TableRelations;
class TQClass_Table;
class TStringList;
struct TSQLGisParams;

class TQClass_QQQueryHelper : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQQueryHelper, TQ_Quarvo)
public:
    ~TQClass_QQQueryHelper() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // ---- table structures and field definitions
    // Resolves a table name of a single query (see the source for the families); the structure is copied into
    // AStructure. False when the name is not known (and, with dtsopt_DetectQuarvoTablesOnly, not a table of the
    // program).
    bool FindTableStructureExt(IQuarvoQueryDatabase& ADatabase, const QString& ATableName,
                               TQQ_DetectTableStructureOptions AOptions, QString& ADisplayName, QString& ADatTypeDesc,
                               TQClass_TableStructure& AStructure);
    // "table.field": the table resolved, the field copied into AFieldDef.
    bool FieldDefNeeded(IQuarvoQueryDatabase& ADatabase, const QString& AFieldName,
                        TQQ_DetectTableStructureOptions AOptions, TQClass_FieldDef& AFieldDef);
    // A field expression of the single query (a field function stripped first, AFieldFunctionDetected tells).
    bool FieldDefNeeded(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                        const QString& AExpression, TQClass_FieldDef& AFieldDef, bool& AFieldFunctionDetected);
    bool FieldDefNeeded(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                        const QString& AExpression, TQClass_FieldDef& AFieldDef);
    void ClearExternalTableStrucs();
    // Names and describes the fields of a result table read by the database layer: field i takes entry i of the
    // select list (a comma text; without one every "table.field" of the tables), then the definition of the field
    // found in the tables ("DEPTH_1" is found as DEPTH) is copied over, and with mgoodtso_ExtendFieldNames the field
    // is named table (or data type) + ASeparator + field. Fields without a definition keep their names. When a
    // field of a data type with time stamps is found, the register's sample date (its physical name + ASeparator +
    // "SMPDATE") becomes a time stamp; the dictionaries of the fields are loaded (one that fails is left out).
    void MakeGoodTableStructure(IQuarvoQueryDatabase& ADatabase, TQClass_Table& ATable, const TStringList& ATables,
                                TQQ_DetectTableStructureOptions AOptions, TGoodTableStructureOptions AGoodOptions,
                                const QString& ASelectList, const QString& ASeparator);

    // Completes the definitions of a table's fields from the tables of the list: a "table.field" name is looked up
    // among the program's tables (the field takes the definition), any other name as "table.field" for each table
    // in order until one has it. Fields that are found nowhere stay as they are.
    void MakeGoodTableStructureSQL(IQuarvoQueryDatabase& ADatabase, const TStringList& ATables, TQClass_Table& ATable);
    // The field tree of the single query for editors: a node for each of its tables (for an alternative command one
    // node named after the query, image 163) with the sorted field items below; AOptions leave out data-type or
    // other tables and choose the items' prefix (data type or table name). A table that does not resolve is left
    // out; a template's structures are prepared for the unit system when one is given.
    void BuildTableParameters(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                              TQClass_QuarvoTree& ATree, TLTO_BuildFieldListOptions AOptions,
                              const QString& AUnitSystem);

    // The result structure of the single query's alternative command, read without its rows: "$INVID$" and
    // "$PRJID$" become empty, "$LOCID$" 0, the typed placeholders sample literals; the field mapping applied, dotted
    // names renamed; cached by the statement's text. False without a database; raises text 2566 for a command that
    // is not one SELECT.
    bool GetUserSQLTableStructure(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                  TQClass_TableStructure& AStructure);

    // ---- statement parts
    // The select list (filled into AList, joined with ", ").
    QString GetSelectList(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                          TQQ_QueryDestNodeLevel ALevel, TQQ_QueryResultType AResultType, TStringList& AList,
                          TQQ_QueryBuildSQLOptions AOptions);
    // The FROM tables of a default or user join; raises text 2414 for a measuring-point query without key table.
    void GetSelectTables(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                         TQQ_QueryResultType AResultType, TStringList& AList);
    // Owner-prefixed physical name, a blank and the logical name as alias, for each name, separated by ", ".
    QString GetFromTables(IQuarvoQueryDatabase& ADatabase, const TStringList& ATables);
    // The parts of a user template's statement (none without a parent query): select list, FROM text, the
    // restriction to the node and the condition tree bound, the sort clause, each with the owner put before the
    // template's table names. AGISParams receives the parts as the GIS builder reads them, AQuarvoFieldNames the
    // select list's entries without the owner.
    bool GetUserTemplateParts(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                              TQQ_QueryDestNodeLevel ALevel, TQQ_QueryBuildSQLOptions AOptions,
                              TSQLGisParams* AGISParams, TStringList* AQuarvoFieldNames, TQDO_SelectParts& AParts);
    // The statement of a user template as the SQL preview shows it, built without a database: the FROM text as it
    // stands, the conditions as written (parameter markers included) and the restriction to the node with its
    // placeholders ('$ProjectGUID' for a project, '$PRJID' and $LOCID for an object, '$INVID' for a measuring
    // point). Empty for a single query outside a query. The text is for reading only and is never sent.
    QString GetUserTemplatePreviewSQL(TQClass_QQSingleQuery& ASingle, TQQ_QueryDestNodeLevel ALevel);
    // The same statement as text, the bound values shown as literals.
    QString GetUserTemplateSQL(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                               TQQ_QueryDestNodeLevel ALevel, TQQ_QueryBuildSQLOptions AOptions,
                               TSQLGisParams* AGISParams, TStringList* AQuarvoFieldNames);

    // ---- parameters
    // The single query may run: values assigned from their sources, the user asked through the bridge when a
    // parameter is still open or the query's GetNewParams is set (an unbound bridge answers false).
    bool ParamsNeeded(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                      TQQ_ParamsSourceOptions AOptions);
    // The same for the single queries of a sequence.
    bool CheckSequenceParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery,
                             TQQ_ParamsSourceOptions AOptions);
    // One value into one condition: "$%SYSDATE$" formulas evaluated to a date, the value kept as RuntimeParam
    // unless it has one, then the final condition set with the value bound (an "IN" value list split into its
    // entries, each bound; a list that does not read raises).
    void AssignDefaultParamValue(IQuarvoQueryDatabase& ADatabase, TQClass_QQAnd& ACondition,
                                 TQuarvoFieldType AFieldType, const QString& AUsedDefault);
    // The open parameter conditions take the values of the lines of AQueryParams by position.
    void AssignExternalParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                              const TStringList& AQueryParams);
    // The user's statement with its typed placeholders (prefix + name of a line) bound to the line's values;
    // a placeholder inside a quoted literal raises text 2566.
    TQDO_SQLClause AssignUserSQLQueryParams(IQuarvoQueryDatabase& ADatabase, const TStringList& AQueryParams,
                                            const QString& AUserSQL);
    // The same placeholders as a list for QDO_UserSQLWithPlaceholders (those the statement holds).
    static std::vector<TQDO_UserSQLPlaceholder> UserSQLParamPlaceholders(const TStringList& AQueryParams,
                                                                         const QString& AUserSQL);
    // The list refilled with one entry for each open parameter condition whose field definition is found: type
    // letter, field name, long name, default value and operator.
    void BuildParamsInfo(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                         TQClass_QueryParameterInfos& AParamInfos);
    // The readable description of the single query's conditions ("----" without any).
    QString GetConditionDescription(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle);

    // ---- templates of the query editing window
    // Rebuilds the tree of ready-made single queries for the query being edited: "Standard templates" (all objects,
    // the tables and data types of every object type, free table links, an alternative command) and, with
    // bqtop_AddSystemQueries, the templates of the system configuration (that heading also when none is offered; the
    // standard heading only when something stands below it). Each template node carries its single query as data;
    // the query keeps the single queries in its AllTemplates until the next call.
    void PrepareTemplates(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery, TQClass_QuarvoTree& ATree,
                          TBuildQueryTemplateOptions AOptions);
    // The join text of the relations in order (LEFT JOIN for the main tables, INNER JOIN otherwise); with
    // AFromRegister a level-2 table joins the location register's key in place of its predecessor's.
    static QString TemplateJoinText(const TQClass_TableRelations& ARelations, bool AFromRegister);

protected:
    // The object-type part of the templates below AParent; AResultFlag 0 locations, 1 measuring points.
    void AddObjectTypeTemplates(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery, TQClass_QuarvoTree& ATree,
                                TQClass_QuarvoTreeNode* AParent, int AResultFlag);
    bool FindTableStructure(IQuarvoQueryDatabase& ADatabase, const QString& ATableName,
                            TQQ_DetectTableStructureOptions AOptions, QString& ADatTypeDesc,
                            TQClass_TableStructure& AStructure);
    // The first table of the list that has the field (a table part of AFieldName must name it).
    bool FindFieldDefInTables(IQuarvoQueryDatabase& ADatabase, const QString& AFieldName, const TStringList& ATables,
                              TQQ_DetectTableStructureOptions AOptions, QString& ATableName, QString& ADatTypeDesc,
                              TQClass_FieldDef* AFieldDef);
    // The structure (no rows) of a statement without WHERE, made good as above with the single query's tables.
    void ReadSQLTableStructure(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                               const QString& AStatement, TQClass_Table& ADest, TGoodTableStructureOptions AGoodOptions,
                               const QString& ASelectList, const QString& ASeparator);
    void AssignSourceParamValues(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                 TQQ_ParamsSourceOptions AOptions);
    TQuarvoFieldType GetParamFieldType(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                       const QString& AExpression);

    // The project of the statement being built (empty at database level): a template restricted to a project
    // node takes it when the query has no template object id.
    QString FBuildPrjID;
    // The further ids of that project (a project copied in from another database keeps its objects' ids): a
    // project restriction also takes the rows with one of these ids.
    QStringList FBuildFurtherPrjIDs;

private:
    // A new template single query of the kind whose parent is the query, kept in the query's templates.
    TQClass_QQSingleQuery* NewTemplate(TQClass_QQQuery& AQuery, TQQ_SingleQueryType AType, const QString& AName);

    std::unique_ptr<TQClass_TableStructures> FExternalTableStrucs;
};

// The driver of the database's connection that forms the literals of shown statements; none while it is closed.
const QSqlDriver* QueryDriver(IQuarvoQueryDatabase& ADatabase);
// The parent query of a single query (none for a single query outside a query).
TQClass_QQQuery* ParentQueryOf(const TQClass_QQSingleQuery& ASingle);

} // namespace quarvo
