// The object query: the persisted definition of a search for the objects of a project database or for their
// measuring points. Stored queries and groups of a database, system query files and embedded queries all hold one.
//
// A query holds its configuration, its single queries (TQClass_QQQueries), its result and its value selections. The database layer runs
// the single queries (every value of a condition bound) and fills the result. Still to come with the query model:
// the favoured layouts, the map layer configuration and the user restrictions, and the set-ups
// of the default queries of object and measuring-point types (InitLocTypeQuery, InitInvTypeQuery), which the
// database reads from its object register directly until then.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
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
// qqqet_sqlselect), 4 QueryResultType (byte, qqqrt_loc), 5 QueryConfig, 6 Queries, 7 QueryResult, 8 QuerySelections (the objects the query found; a group's
// content), 10 AllowForeignObjects (byte Boolean, false),
// 13 ReplaceDefaultQuarvoQuery (byte Boolean, false), 14 DefaultQuarvoQueryName (text, empty). Stored with the stream
// identifier "Quarvo30-LOCMESQUERY" 5.5 and the older class number 3606.
class TQClass_ObjectTypeDefinitions;

class TQClass_QQQuery : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_QQQuery, TQ_Quarvo)
public:
    void InitProperties() override;
    // ObjectDescriptor empty.
    void InitRuntime() override;
    // A copy takes the source's ObjectDescriptor.
    void AssignRuntime(TQ_Quarvo* Source) override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Checks the header against "Quarvo30-LOCMESQUERY" (CheckStream: another identifier raises 1633, a newer
    // version 1627). Streams of version 4 and above are read by the class-stream reader; an older stream raises the
    // program's error 1631, as it needs the conversion of older queries.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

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
    // The new display name of a result object of this query after its object changed, from the single query that
    // found it (its VisualUpdateMacro, else its display columns). Empty with AFound false when the object has no
    // single query of this query or no column names anything the object knows.
    QString GetChangedObjectName(const TQClass_QQResultObject& AResultObject, IQQChangedObject& AObject,
                                 bool& AFound) const;

    // Adds the single query of all objects of the object type. Not built yet: the database reads default queries
    // from its object register.
    void InitLocTypeQuery(const QString& AObjectTypeDescriptor, const QString& ATableSetPrefix);
    // Adds the single query of all measuring points of the type. Not built yet (see InitLocTypeQuery).
    void InitInvTypeQuery(const QString& AInvTypeDescriptor, TMesPointRegType ARegType, const QString& ATableSetPrefix);
    // Moves a group's result to another database and project. The query has no result yet: nothing to move.
    void ChangeGroupProjectParams(const QString& ANewDatabaseName, const QString& ANewProjectID);
    // Replaces the project id in every single query. The query has no single queries yet: nothing to change.
    void ChangeQueryPrjID(const QString& AOldProjectID, const QString& ANewProjectID);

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
    // every object of the project for -1.
    void DeleteResultObj(const QString& AProjectID, int AObjectID);
    // A copy of the result object appended to the result, unless the result holds an object of that kind and id;
    // the new object, or null when it was there already.
    TQClass_QQResultObject* AddResultObject(TQClass_QQResult& AResult, const TQClass_QQResultObject& AObject) const;

    // Run-time only: the query ran since it was loaded or its mark was last cleared; the object that a query of
    // the kind "below this object" works for.
    bool Executed = false;
    QString TemplateObjID;
    // Run-time only: the result objects the last run inserted.
    int RecCnt = 0;
};

} // namespace quarvo
