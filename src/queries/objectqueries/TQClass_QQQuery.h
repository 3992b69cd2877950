// The object query: the persisted definition of a search for the objects of a project database or for their
// measuring points. Stored queries and groups of a database, system query files and embedded queries all hold one.
//
// A query holds its configuration, its single queries (TQClass_QQQueries), its result, its value selections, its
// favoured layouts, its map layer configuration and its user restrictions. The database layer runs the single queries
// (every value of a condition bound) and fills the result.
//
// Failure behaviour: the result operations expect well-formed 16-character ids; a number part that is no number
// raises EConvertError. MakeResultFromObjectID raises 5931 for an id that is not 16 characters or holds "$".
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"

#include <QString>
#include <QVariant>

namespace quarvo {

class TQClass_PreSelections;
class TQClass_QQConfig;
class TQClass_QQQueries;
class TQClass_QQResult;
class TQClass_QQResultObject;
class TQClass_QQSingleQuery;
class TQuarvoStream;
class TQQ_ObjQuery;

// What GetChangedObjectName reads of an object that changed; the object manager adapts the loaded object to it.
class IQQChangedObject {
public:
    // The object's general-data translation of the macro for the object id, in the default language and the current
    // unit system.
    virtual QString ChangedObject_TranslateGeneralData(const QString& AMacro, const QString& AObjectID) = 0;
    // The object knows the general-data field; AInRegisterTable tells whether it lies in the object's register
    // (class data) table.
    virtual bool ChangedObject_HasGeneralDataField(const QString& AFieldName, bool& AInRegisterTable) = 0;
    // The field's value in the object's register row; null when the row holds none.
    virtual QVariant ChangedObject_RegisterValue(const QString& AFieldName) = 0;
    // The field's content as text.
    virtual QString ChangedObject_FieldContent(const QString& AFieldName) = 0;

protected:
    ~IQQChangedObject() = default;
};

// Class 416: 1 QueryName (text 1955 "Unnamed" when new), 2 QueryType (byte, qqqqt_User), 3 QueryExecuteType (byte,
// qqqet_sqlselect), 4 QueryResultType (byte, qqqrt_loc), 5 QueryConfig, 6 Queries, 7 QueryResult (the objects the
// query found; a group's content), 8 QuerySelections, 9 FavouredQueryLayouts, 10 AllowForeignObjects (byte Boolean,
// false), 11 VYRA_LayerConfig (the map layer configuration, class 770 of the map layers, made by its class number),
// 13 ReplaceDefaultQuarvoQuery (byte Boolean, false), 14 DefaultQuarvoQueryName (text, empty), 15 UserRestrictions.
// Stored with the stream identifier "Quarvo30-LOCMESQUERY" 5.5 and the older class number 3606.
//
// While class 770 is not registered, a stored child 11 is kept as it was read and written back unchanged, and a new
// query has no child 11.
class TQClass_ObjectTypeDefinitions;
class TQClass_FavouredQueryLayouts;
class TQClass_MeasurementDescription;
class TQClass_UserRestrictions;
class TStringList;

// The class number of the map layer configuration (child 11).
inline constexpr quint16 QueryLayerConfigClassID = 770;

// The frame key of a query that the query wizard edits: its property page is a hint, not the query's page.
class TQFrame_QuerySimple : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QuerySimple, TQ_Quarvo)
};

class TQClass_QQQuery : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_QQQuery, TQ_Quarvo)
public:
    ~TQClass_QQQuery() override;
    void InitProperties() override;
    // ObjectDescriptor and TemplateObjID empty, not executed, no templates.
    void InitRuntime() override;
    // Frees the collected templates.
    void DoneRuntime() override;
    // A copy takes the source's TemplateObjID and ObjectDescriptor.
    void AssignRuntime(TQ_Quarvo* Source) override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Checks the header against "Quarvo30-LOCMESQUERY" (CheckStream: another identifier raises 1633, a newer
    // version 1627). Streams of version 4 and above are read by the class-stream reader. A stream of the older
    // program generation (version high byte below 3) is read whole by the older class library (strings in the older
    // single-byte form) and then converted by AssignFromOlderQuery; its reader's errors pass on and leave the query
    // as it was, and a stream whose root is no older object query raises 1631.
    // Version 3 streams hold single-byte strings and are read with StreamStringMode 0 (3 again afterwards, also on
    // failure).
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // The older query converted field by field: name, kinds, the single queries with their tables ("$U" first: a
    // user join), alternative command, condition tree and display columns, the single queries' sort order, for a
    // group its projects and result objects, and the measurement-data selections with their filters converted.
    // The single queries present before are freed first.
    void AssignFromOlderQuery(const TQQ_ObjQuery& AOlder);
    // Text 2384 "Query", image 90, change code 305, help 11458 (and the help topics of the children).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 90; }
    quint16 GetClassChangeMsg() const override { return 305; }
    void InitHelp() override;
    // An SQL query is stored without its result: the result child leaves the item list for the store and comes
    // back to its place afterwards (also when the store raises). A group is stored with it.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    // The nodes below the query in a property tree. While the query wizard edits the query: the favoured layouts,
    // the map layer configuration and the user restrictions. Else, while the configuration keeps its sort number
    // (it is declared with 1): the configuration and the single queries, and, unless the query is shown in a
    // comparison, the favoured layouts, the map layer configuration and the user restrictions. With sort number 0
    // only the first single query, when there is one. A map layer configuration kept unread (its class not
    // registered) gets no node.
    void TreeViewUI_CreateChildNodes() override;
    // TQFrame_QuerySimple while the query wizard edits the query, else the query's own class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // The first template single query collected for the object type (without regard to case), the table type
    // number and, when ATableDescriptor is not empty, the table descriptor (without regard to case); none else.
    TQClass_QQSingleQuery* FindObjectDataQueryTemplate(const QString& AObjectDescriptor,
                                                       const QString& ATableDescriptor, int ADataTypeNumber) const;
    // The template single queries collected while the query templates are prepared; owned by the query, run time
    // only. The tree of the templates points at them, so they live as long as the query or until the next
    // preparation empties the list.
    TQuarvoObjectCollectionBase<TQClass_QQSingleQuery>& AllTemplates() const { return *FAllTemplates; }

    // Frees every single query and sets the query up as one simple object query on the table T (result kind
    // objects, execute type SQL select): template FROM T, destination fields T.PRJ_ID and T.LOCID, the condition
    // (AConditionField, ACondition) when the field is not empty, and with AAddDisplay the display column T.LONGNAME.
    void InitSimpleLocQuery(const QString& ATableName, const QString& AConditionField, const QString& ACondition,
                            bool AAddDisplay);
    // Appends the condition (AConditionField, ACondition) to the first group of the first single query (a new group
    // when it has none); nothing without a single query.
    void AddCondition(const QString& AConditionField, const QString& ACondition);
    // Adds the single query of the objects registered today on the register table T: the condition T.PHYSFILE
    // "='" + today as YYYYMMDD + "'", destination fields T.PRJ_ID and T.LOCID, display column T.LONGNAME.
    void InitCreateLocNowQuery(const QString& ATableName);
    // The single query of this query that found the result object (its SingleQueryIndex): one of the sequence
    // queries when the query runs as a sequence (ExecuteSequence), else one of the single queries; nullptr when the
    // index names none.
    TQClass_QQSingleQuery* ResultSingleQuery(const TQClass_QQResultObject& AResultObject) const;
    // The new display name of a result object of this query after its object changed, from the single query that
    // found it (ResultSingleQuery: its VisualUpdateMacro, else its display columns). Empty with AFound false when the
    // object has no single query of this query or no column names anything the object knows.
    QString GetChangedObjectName(const TQClass_QQResultObject& AResultObject, IQQChangedObject& AObject,
                                 bool& AFound) const;

    // Adds the single query of all objects of the object type on P + "_LOC_LOCREG" (every object for an empty
    // type); the type reaches the condition as a quoted text, a quote in it doubled.
    void InitLocTypeQuery(const QString& AObjectTypeDescriptor, const QString& ATableSetPrefix);
    // Adds the single query of all measuring points of the type (every measuring point for an empty type): the
    // condition INVID LIKE ten "_", the type, three "_".
    void InitInvTypeQuery(const QString& AInvTypeDescriptor, TMesPointRegType ARegType, const QString& ATableSetPrefix);
    // Adds the single query of the objects a layer query ANumber stored results for (with AWithResult only those
    // with a result).
    void InitQLQQuery(quint16 ANumber, bool AWithResult);
    // Turns the query into the virtual-project query of the project number on P + "_DUMT_PRJLOC".
    void InitDUMTProjectQuery(int AProjectNumber, const QString& ATableSetPrefix, const QString& ADisplayField);
    // Moves a group's result to another database and project: the first project takes the database name and id
    // (and, through ChangeProjectParamsHook, the parameters of that project of the open database); every result
    // object's id takes the new project id. Nothing without a listed project.
    void ChangeGroupProjectParams(const QString& ANewDatabaseName, const QString& ANewProjectID);
    // Replaces the project id in every single query.
    void ChangeQueryPrjID(const QString& AOldProjectID, const QString& ANewProjectID);

    // The result holds only the object or measuring point of the 16-character id (with AClear; else it is added),
    // its project is listed with the database name, and the query counts as executed. Raises 5931 for an id of
    // another length or with "$".
    void MakeResultFromObjectID(const QString& ADatabaseName, const QString& AObjectID, bool AClear);
    // Clears the result, then MakeResultFromObjectID for each id in order. A bad id raises 5931; the ids before it
    // stay in the result.
    void MakeResultFromObjectIDs(const QString& ADatabaseName, const TStringList& AObjectIDs);
    // The result object at the index; none outside the list.
    TQClass_QQResultObject* ObjectAt(int AIndex) const;
    // Sorts the result objects by display name as SortType says; nothing for qqsqs_NoSort.
    void ReSortResultObjects();
    // The result as lines: "project id,number" for qqqrt_loc, the 16-character ids for qqqrt_mes.
    void GetObjectList(TQQ_QueryResultType AResultType, TStringList& AList) const;
    // The label macro for map labels: "{SHORTNAME}" for a group, else "{field}" + ExtendText for every display
    // column of the first single query (the field with its table with AWithTableNames).
    QString GetQueryLabelMacro(bool AWithTableNames) const;
    // Groups only: every result project takes the database name.
    void HandleGroupDBName(const QString& ADatabaseName);
    // Groups only: frees every result object whose project id is in the list (order of the list does not matter);
    // the project list stays.
    void RemoveObjectsFromHiddenProjects(const TStringList& AHiddenProjects);
    // A result object's measuring-point type is kept in the filter or sample register of the description.
    bool ObjectsHasFILPRBRegType(const TQClass_MeasurementDescription& ADescription) const;
    bool LastSQuerySysTemplate() const;
    QString LastSQueryExecuteSQL() const;
    // "[Query]" CR LF, the template SQL parameters of the first single query for the user each with CR LF, CR LF;
    // empty without single queries.
    QString LastSQueryPluginParams(const QString& ADatabaseUser) const;
    bool HasEPSGField() const;
    bool CanDuplicateLoc() const;
    bool CanSEPExport() const;
    bool HasGroundDescription(const TQClass_ObjectTypeDefinitions& ADefinitions) const;
    bool CanLocTypeExport(const QString& AObjectTypeDescriptor) const;
    // The user restrictions are off, or the current user is allowed by them.
    bool CheckUserRestrictions() const;

    QString QueryName() const { return GetPVString(1); }
    void SetQueryName(const QString& Value) { SetPVString(1, Value); }
    TQQ_QueryType QueryType() const { return static_cast<TQQ_QueryType>(GetPVByte(2)); }
    void SetQueryType(TQQ_QueryType Value) { SetPVByte(2, quint8(Value)); }
    TQQ_QueryExecuteType QueryExecuteType() const { return static_cast<TQQ_QueryExecuteType>(GetPVByte(3)); }
    void SetQueryExecuteType(TQQ_QueryExecuteType Value) { SetPVByte(3, quint8(Value)); }
    TQQ_QueryResultType QueryResultType() const { return static_cast<TQQ_QueryResultType>(GetPVByte(4)); }
    void SetQueryResultType(TQQ_QueryResultType Value) { SetPVByte(4, quint8(Value)); }
    TQClass_QQResult* QueryResult() const;
    TQClass_QQQueries* Queries() const;
    // The value selections of a measuring-point query.
    TQClass_PreSelections* QuerySelections() const;
    // The first single query; none when the query has none.
    TQClass_QQSingleQuery* FirstSingleQuery() const;
    // Child 5.
    TQClass_QQConfig* GetQueryConfig() const;
    TQClass_FavouredQueryLayouts* FavouredQueryLayouts() const;
    // Child 11; none while class 770 is not registered.
    TQ_Quarvo* VYRA_LayerConfig() const;
    TQClass_UserRestrictions* UserRestrictions() const;
    TQClass_QQConfig* QueryConfig() const { return GetQueryConfig(); }
    bool AllowForeignObjects() const { return GetPVBoolean(10); }
    void SetAllowForeignObjects(bool Value) { SetPVBoolean(10, Value); }
    bool ReplaceDefaultQuarvoQuery() const { return GetPVBoolean(13); }
    void SetReplaceDefaultQuarvoQuery(bool Value) { SetPVBoolean(13, Value); }
    QString DefaultQuarvoQueryName() const { return GetPVString(14); }
    void SetDefaultQuarvoQueryName(const QString& Value) { SetPVString(14, Value); }

    // The object type (query type qqqqt_LocTypes) or measuring-point type (qqqqt_InvTypes) of a default query.
    QString ObjectDescriptor;

    // The number of objects of the result.
    int ObjectCount() const;
    // The query asks for parameters before it runs: never for a group, else when the condition tree of a single
    // query has a parameter condition.
    bool HasParams() const;
    // A group always counts as executed.
    bool IsExecuted() const;
    // Empties the result (objects and projects) and sets RecCnt to 0.
    void ClearResult();
    // New objects may be created from the query: the all-objects kinds, or an object-type query whose object type
    // exists in the definitions.
    bool CanCreateLoc(const TQClass_ObjectTypeDefinitions& ADefinitions) const;
    // Frees the result objects (objects and measuring points) of the project id (with case) and object number;
    // every object of the project for -1. Then every project that no object uses goes, also when no object was
    // removed. True when any object was removed.
    bool DeleteResultObj(const QString& AProjectID, int AObjectID);
    // A copy of the result object (of this query's result) appended to the other result, with its project; none
    // when the project is not in this query's result or the other result holds that object already.
    TQClass_QQResultObject* AddResultObject(TQClass_QQResult& AResult, const TQClass_QQResultObject& AObject) const;

    // Run-time only: the query ran since it was loaded or its mark was last cleared; the object that a query of
    // the kind "below this object" works for.
    bool Executed = false;
    QString TemplateObjID;
    // Run-time only: the result objects the last run inserted.
    int RecCnt = 0;
    bool GetNewParams = false;
    bool FQueryWizzardActive = false;

private:
    // Frees the collection where the single query is a complete class.
    struct TTemplatesDeleter {
        void operator()(TQuarvoObjectCollectionBase<TQClass_QQSingleQuery>* ATemplates) const;
    };
    std::unique_ptr<TQuarvoObjectCollectionBase<TQClass_QQSingleQuery>, TTemplatesDeleter> FAllTemplates;
    std::unique_ptr<TQ_Object> SavedResults;
    int FSavedResultsIndex = -1;
};

// The filter of an older selector (lines alternating condition, connector, condition, ...) as a record-condition
// expression for the measurement data type of the descriptor in QuarvoMeasurementDescription: connectors unchanged,
// each condition as "$field$" + operator + value (in parentheses when the filter has more than one line), a date
// "dd.mm.yyyy" as 'yyyymmdd', a character value quoted with inner quotes doubled (LIKE with "%" and "_" for "*" and
// "?", HAS with commas as the list ('a','b')). A condition on a field that neither the data type nor the system
// structure "DATTABS" knows contributes nothing; without the data type the expression is empty.
QString OlderSelectorFilterExpression(const TStringList& AFilter, const QString& ADataTypeDescriptor);

// An older data selection into a pre-selection: its name, and one selector per older selector with a filter (only
// the first for a selection of all data types, then without a data type), by OlderSelectorFilterExpression.
class TIVO_DatSelection;
class TQClass_PreSelection;
void AssignOlderDataSelection(const TIVO_DatSelection& AOlder, TQClass_PreSelection& APreSelection);

// Bound by the database object's registration: gives the project parameters of the open database of that name for
// the project id (the group's first project becomes a copy of them). Unbound, the project keeps its parameters.
class TQClass_ProjectParams;
inline void (*ChangeProjectParamsHook)(const QString& ADatabaseName, const QString& AProjectID,
                                       TQClass_ProjectParams& AParams) = nullptr;

} // namespace quarvo
