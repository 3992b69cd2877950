// A single query: one question against a project database, either a structured template (tables, a FROM text with
// its joins, the condition tree, display and sort columns, result fields and the fields that bind each row to an
// object) or an alternative SQL command typed by the user. An object query holds a list of them in
// TQClass_QQQueries. Object frames of layouts keep the result of a single query for each frame object in it
// (LoadedResults) until ClearLoadedResults.
//
// The texts it assembles (ORDER BY, restrictions to a project, a database or the node it runs under, the statement
// parts for plug-ins) come in the form the SQL builder and the preview show; the restrictions have a bound form
// for the database as well, whose values are bound and whose names are checked by the database layer.
//
// Nothing raises but: CheckAlternateSQL (text 2566 for a command that begins with no statement keyword), a
// location restriction whose object id has no number in characters 7 to 10 (EConvertError), the bound forms (see
// database/QuarvoQuerySQL.h) and GetTemplateSQLParams (an owner that is no plain name, a condition it cannot bind).
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"
#include "definitions/TQClass_QQWhere.h"

#include <QString>

#include <memory>

class QSqlDriver;

namespace quarvo {

class TQClass_PreSelection;
class TQClass_QQOrders;
class TQClass_QQResultFields;
class TQClass_QQTables;
class TQClass_QQTemplateDef;
class TQClass_QQUserSQL;
class TQClass_QQVisuals;
class TQClass_Table;
class TStringList;

// Which template fields SetDefaultTemplateFieldsToTable sets.
enum class TWhatFields : quint8 { templateFields_Where, templateFields_Dest };
QUARVO_ENUM_RANGE(TWhatFields, templateFields_Where, templateFields_Dest)

// The result of a single query for one frame object: its kind, its object id and the owned result table.
class TLoadedSingleQueryResult : public TObject {
public:
    TLoadedSingleQueryResult();
    ~TLoadedSingleQueryResult() override;
    TQQResultObjectType ResultObjectType = TQQResultObjectType::tmofot_location;
    QString ResultINVID;
    std::unique_ptr<TQClass_Table> ResultTable;
};

// The loaded results, in insertion order.
class TLoadedSingleQueryResults : public TQuarvoObjectCollectionBase<TLoadedSingleQueryResult> {
public:
    // The first result of the kind with exactly that object id (case-sensitive); none without one.
    TLoadedSingleQueryResult* FindResult(TQQResultObjectType AObjectType, const QString& AINVID) const;
    // Frees every result whose object id is empty.
    void ClearEmptyINVIDResults();
};

// The parts of a template statement for the GIS layer query.
struct TSQLGisParams {
    QString Select;
    QString From;
    QString Where;
    QString XField;
    QString YField;
    QString INVIDField;
    QString EPSGField;
};

// Class 413: 1 QueryName (text 1955 "Unnamed"), 2 QueryType (byte, qqsqt_UserTemplate), 3 Tables, 4 TemplateDef,
// 5 Where, 6 Visuals, 7 UserSQL, 8 PreviewTableValues (byte Boolean, false), 9 QueryDescription, 10 Orders,
// 11 ResultFields, 12 AndTree (byte Boolean, false: an OR of AND groups), 13 VisualMacro, 14 VisualUpdateMacro,
// 15 DetectDateTimeFields (byte Boolean, false).
class TQClass_QQSingleQuery : public TQ_Quarvo, public IQuarvoWhereLayout {
    QUARVO_CLASS(TQClass_QQSingleQuery, TQ_Quarvo)
public:
    ~TQClass_QQSingleQuery() override;
    void InitProperties() override;
    void InitRuntime() override;
    // ParentTemplateObjID, ParentNodeType and RecCnt come along, in this order, and nothing else.
    void AssignRuntime(TQ_Quarvo* Source) override;
    void InitHelp() override;
    // QueryName, or text 3467 "Sub-query" when it is empty.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetQueryName(AName); }
    int GetImageIndex() const override { return 90; }
    quint16 GetClassChangeMsg() const override { return 305; }
    QString GetUniqueCollectionItemName() const override { return QueryName(); }
    void SetUniqueCollectionItemName(const QString& AName) override { SetQueryName(AName); }
    bool CollectionCompareItemID(QString& ID) const override;
    // Inside a graphic frame (an ancestor of class 520) TQFrame_QQSingleQueryGraphicFrame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // The children the kind shows (see the class note in the source).
    void TreeViewUI_CreateChildNodes() override;
    // CheckUniqueNames.
    void AfterAddCollectionItem() override;
    // In the single-query list of an object query (an ancestor of class 414) the names are made unique.
    void CheckUniqueNames();
    // Only tclpo_PasteClass: everything of the pasted object is taken over; inside a graphic frame its display
    // columns then go.
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    bool WhereAndTree() const override { return AndTree(); }

    QString QueryName() const { return GetPVString(1); }
    void SetQueryName(const QString& Value) { SetPVString(1, Value); }
    TQQ_SingleQueryType QueryType() const { return static_cast<TQQ_SingleQueryType>(GetPVByte(2)); }
    void SetQueryType(TQQ_SingleQueryType Value) { SetPVByte(2, quint8(Value)); }
    TQClass_QQTables* Tables() const;
    TQClass_QQTemplateDef* TemplateDef() const;
    TQClass_QQWhere* Where() const;
    TQClass_QQVisuals* Visuals() const;
    TQClass_QQUserSQL* UserSQL() const;
    bool PreviewTableValues() const { return GetPVBoolean(8); }
    void SetPreviewTableValues(bool Value) { SetPVBoolean(8, Value); }
    QString QueryDescription() const { return GetPVString(9); }
    void SetQueryDescription(const QString& Value) { SetPVString(9, Value); }
    TQClass_QQOrders* Orders() const;
    TQClass_QQResultFields* ResultFields() const;
    bool AndTree() const { return GetPVBoolean(12); }
    void SetAndTree(bool Value) { SetPVBoolean(12, Value); }
    QString VisualMacro() const { return GetPVString(13); }
    void SetVisualMacro(const QString& Value) { SetPVString(13, Value); }
    QString VisualUpdateMacro() const { return GetPVString(14); }
    void SetVisualUpdateMacro(const QString& Value) { SetPVString(14, Value); }
    bool DetectDateTimeFields() const { return GetPVBoolean(15); }
    void SetDetectDateTimeFields(bool Value) { SetPVBoolean(15, Value); }

    // EmbeddedLayoutLayer is not -1.
    bool IsInEmbeddedLayout() const { return EmbeddedLayoutLayer != -1; }
    // dtsopt_LongTableNames for the kinds qqsqt_UserSQL and qqsqt_UserTemplate, plus
    // dtsopt_DetectExternalTimeStampFields with DetectDateTimeFields.
    TQQ_DetectTableStructureOptions DetectTableStructureOptions() const;

    // ---- statement parts
    // The existing text, " AND " and the clause of the condition tree (without "$"); either alone when the other is
    // empty.
    QString AppendWhere(const QString& AWhere, TQQ_QueryBuildSQLOptions Options) const;
    // Appends the display columns; with extended syntax in the condition tree also its fields not yet listed.
    void GetVisualSelectList(TStringList& AList) const;
    // The sort columns used for ForQOM, then the sorted display columns, joined by ", ".
    QString GetVisualAndOrderOrderBy(bool ForQOM) const;
    // The sorted display columns in the list, then the sort columns used for ForQOM in the list.
    QString GetVisualAndOrderOrderBy(bool ForQOM, const TStringList& AFieldList) const;
    // " ORDER BY " + GetVisualAndOrderOrderBy(true); without sort terms the first table + ".INVID" (measuring
    // points) or ".LOCID" (objects). Empty without sort terms and tables.
    QString GetOrderBy(TQQResultObjectType AResultType, const TStringList& ATables) const;
    // (T.PRJ_ID = 'P') for every table, joined by " AND ", then (T0.LOCID = Ti.LOCID) for every later table.
    QString GetProjectJoinedWhere(const QString& APrjID, const TStringList& ATables) const;
    TQDO_SQLClause GetProjectJoinedWhereBound(const QString& APrjID, const TStringList& ATables) const;
    // (T0.PRJ_ID = Ti.PRJ_ID) AND (T0.LOCID = Ti.LOCID) for every later table, joined by " AND "; empty for fewer
    // than two tables.
    QString GetDatabaseJoinedWhere(const TStringList& ATables) const;
    TQDO_SQLClause GetDatabaseJoinedWhereBound(const TStringList& ATables) const;
    // The field whose definition describes a table-field expression: an expression without "(" as it stands (no
    // function); with "(" (a function) the text from the first table of Tables named in it onwards, up to the first
    // character that is no letter, digit, "_" or "."; the expression as it stands when it names no table.
    QString CheckFieldFunction(const QString& AExpression, bool& IsFieldFunction) const;

    // ---- loaded results of object frames
    // The result table gets the structure and a copy of the records of the loaded result of the object (nothing
    // without one), then bit 11 of the options the combined sample time, the pre-selection's and the table
    // selection's expressions (wildcards "%" and "_", failing ones ignored) and bit 0 the value interpretation.
    void GetActFrameResult(TQQResultObjectType AObjectType, const QString& AINVID,
                           const TQClass_PreSelection* APreSelection, const QString& ATableSelection, int AOptions,
                           TQClass_Table& AResultTable) const;
    // The field definitions of the object's loaded result appended to those of the table.
    void AddActResultStructure(TQQResultObjectType AObjectType, const QString& AINVID,
                               TQClass_Table& AResultTable) const;
    void ClearLoadedResults();

    // ---- template and alternative command
    void SetDefaultTemplateFieldsToTable(const QString& ATableName, TWhatFields AWhatFields);
    // A template on the object register of the table set.
    void InitLocRegQuery(const QString& ATableSetPrefix);
    // The restriction to the node the query runs under; with APreview the values are placeholders. An empty
    // WhereProjectGUIDField becomes "ProjectGUID" first.
    QString GetUserTemplateObjIDWhere(TQQ_QueryParentNodeType AParentNodeType, const QString& ATemplateObjID,
                                      const QString& AProjectGUID, bool APreview);
    TQDO_SQLClause GetUserTemplateObjIDWhereBound(TQQ_QueryParentNodeType AParentNodeType,
                                                  const QString& ATemplateObjID, const QString& AProjectGUID);
    // For a structured template: "SELECT=", "FROM=", "WHERE=" and "ORDER BY=" with their parts, the owner put before
    // the table names, the values of the WHERE part written as literals by the driver (without one a number as it
    // reads and a text in quotes). Nothing for other kinds.
    void GetTemplateSQLParams(const QString& AOwner, TStringList& AList, const QSqlDriver* ADriver = nullptr);
    // The alternative command when it begins (without regard to case) with "SELECT", "EXEC" or "TRANSFORM"; raises
    // text 2566 otherwise. Leading blanks are not skipped.
    QString CheckAlternateSQL() const;
    // Every old id between single quotes in the alternative command becomes the new one (case-sensitive).
    void ChangeQueryPrjID(const QString& AOldPrjID, const QString& ANewPrjID);

    // ---- run-time only
    QString TempTemplateName;
    QString TempTemplateLocType;
    QString TempTemplateTabDesc;
    int TempTemplateTabType = 0;
    int Inserted = 0;
    int RecCnt = 0;
    QString LastExecuteSQL;
    bool QOMBuildMethod = false;
    QString ParentTemplateObjID;
    TQQ_QueryParentNodeType ParentNodeType = TQQ_QueryParentNodeType::qqqn_Database;
    std::unique_ptr<TLoadedSingleQueryResults> LoadedResults;
    int EmbeddedLayoutLayer = -1;
    std::unique_ptr<TStringList> PortalFieldList;
    std::unique_ptr<TStringList> PortalQueryParams;
    QString PortalObjectType;
    int PortalObjectQueryType = -1;

private:
    bool InGraphicFrame() const;
};

// The key under which the page of a single query inside a graphic frame is registered.
class TQFrame_QQSingleQueryGraphicFrame : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QQSingleQueryGraphicFrame, TQ_Quarvo)
};

// The single queries (class 414), an owning list of TQClass_QQSingleQuery.
class TQClass_QQSingleQueries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQSingleQueries, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 2398 "Sub-query" outside a query and in an executable system query (qqqqt_SysExecute), else text 3489
    // "Templates"; image 58, change code 305.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 305; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The list shows the single queries that are not IsInEmbeddedLayout: those of an embedded layout are its own.
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;
    TQClass_QQSingleQuery* SingleQuery(int AIndex) const;
    TQClass_QQSingleQuery* AddSingleQuery();
    // The condition tree of some single query has a parameter condition.
    bool HasParams() const;
    // Frees every single query that came from the embedded layout on that layer (EmbeddedLayoutLayer).
    void RemoveEmbeddedLayoutQueries(int AEmbeddedLayoutLayer);
};

// The single queries of an object query (class 415): 1 SingleQueries, 2 SortType (byte, qqsqs_NoSort),
// 3 ExecuteSequence (byte Boolean, false), 4 SequenceQueries.
class TQClass_QQQueries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQQueries, TQ_Quarvo)
public:
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 305; }
    TQClass_QQSingleQueries* SingleQueries() const;
    TQQ_SingleQueriesSort SortType() const { return static_cast<TQQ_SingleQueriesSort>(GetPVByte(2)); }
    void SetSortType(TQQ_SingleQueriesSort Value) { SetPVByte(2, quint8(Value)); }
    bool ExecuteSequence() const { return GetPVBoolean(3); }
    void SetExecuteSequence(bool Value) { SetPVBoolean(3, Value); }
    TQClass_QQSingleQueries* SequenceQueries() const;
};

} // namespace quarvo
