// The object query: the persisted definition of a search for the objects of a project database or for their
// measuring points. Stored queries and groups of a database, system query files and embedded queries all hold one.
//
// This is the query's first form: its own stored values (name, kinds, the foreign-objects switch and the
// replacement of a default query) with the run-time ObjectDescriptor, and its class-file header. The children that
// hold the configuration, the single queries, the result, the pre-selections, the favoured layouts, the map layer
// configuration and the user restrictions come with the query model; until then a query has no single query and no
// result, so the members that set up or change those find nothing to work on.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_QQConfig;
class TQClass_QQResult;
class TQClass_QQResultObject;
class TQuarvoStream;

// Class 416: 1 QueryName (text 1955 "Unnamed" when new), 2 QueryType (byte, qqqqt_User), 3 QueryExecuteType (byte,
// qqqet_sqlselect), 4 QueryResultType (byte, qqqrt_loc), 7 QueryResult (the objects the query found; a group's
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

    // Adds the single query of all objects of the object type. The query has no single queries yet: nothing to add.
    void InitLocTypeQuery(const QString& AObjectTypeDescriptor, const QString& ATableSetPrefix);
    // Adds the single query of all measuring points of the type. Nothing to add yet (see InitLocTypeQuery).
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
    // The query asks for parameters before it runs. The query has no single queries (which hold the parameters)
    // yet: false.
    bool HasParams() const { return false; }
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
};

} // namespace quarvo
