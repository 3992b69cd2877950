// A single query: one question against a project database, made of its tables, the template (FROM text and the
// fields that bind each row to a project and object), the condition tree and the display columns. An object query
// holds a list of them in TQClass_QQQueries; its result is the union of theirs. The database layer builds and runs
// the statement, binding every value of a condition.
//
// Of the parts, the alternative SQL command (7), the sort columns (10) and the result fields (11) come with the query
// windows that edit them; until then a single query has none.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_QQTables;
class TQClass_QQTemplateDef;
class TQClass_QQVisuals;
class TQClass_QQWhere;

// Class 413: 1 QueryName (text 1955 "Unnamed"), 2 QueryType (byte, qqsqt_UserTemplate), 3 Tables, 4 TemplateDef,
// 5 Where, 6 Visuals, 8 PreviewTableValues (byte Boolean, false), 9 QueryDescription, 12 AndTree (byte Boolean,
// false: an OR of AND groups), 13 VisualMacro, 14 VisualUpdateMacro, 15 DetectDateTimeFields (byte Boolean, false).
class TQClass_QQSingleQuery : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQSingleQuery, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // RecCnt comes along.
    void AssignRuntime(TQ_Quarvo* Source) override;

    QString QueryName() const { return GetPVString(1); }
    void SetQueryName(const QString& Value) { SetPVString(1, Value); }
    TQQ_SingleQueryType QueryType() const { return static_cast<TQQ_SingleQueryType>(GetPVByte(2)); }
    void SetQueryType(TQQ_SingleQueryType Value) { SetPVByte(2, quint8(Value)); }
    TQClass_QQTables* Tables() const;
    TQClass_QQTemplateDef* TemplateDef() const;
    TQClass_QQWhere* Where() const;
    TQClass_QQVisuals* Visuals() const;
    bool AndTree() const { return GetPVBoolean(12); }
    void SetAndTree(bool Value) { SetPVBoolean(12, Value); }
    QString VisualMacro() const { return GetPVString(13); }
    QString VisualUpdateMacro() const { return GetPVString(14); }
    void SetVisualUpdateMacro(const QString& Value) { SetPVString(14, Value); }

    // Run-time only: result objects this single query added in the current run, and its last record count.
    int Inserted = 0;
    int RecCnt = 0;
};

// The single queries (class 414), an owning list of TQClass_QQSingleQuery.
class TQClass_QQSingleQueries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQSingleQueries, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QQSingleQuery* SingleQuery(int AIndex) const;
    TQClass_QQSingleQuery* AddSingleQuery();
    // The condition tree of some single query has a parameter condition.
    bool HasParams() const;
};

// The single queries of an object query (class 415): 1 SingleQueries, 2 SortType (byte, qqsqs_NoSort),
// 3 ExecuteSequence (byte Boolean, false), 4 SequenceQueries.
class TQClass_QQQueries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQQueries, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_QQSingleQueries* SingleQueries() const;
    TQQ_SingleQueriesSort SortType() const { return static_cast<TQQ_SingleQueriesSort>(GetPVByte(2)); }
    void SetSortType(TQQ_SingleQueriesSort Value) { SetPVByte(2, quint8(Value)); }
    bool ExecuteSequence() const { return GetPVBoolean(3); }
    TQClass_QQSingleQueries* SequenceQueries() const;
};

} // namespace quarvo
