// The condition tree of a single query: a list of groups, each a list of conditions. In the default layout the
// conditions of a group are joined by AND and the groups by OR; a single query whose AndTree is set swaps the two.
//
// A condition is a field name (normally TABLE.FIELD) and an operator with its value as text, for example ">=1000"
// or "='P00001'"; ":?" in place of the value makes it a parameter condition. The database layer turns a condition
// into a term with its value bound when the query runs. A condition tree can also stand alone below another object
// (a dictionary's database option); it then uses the default layout. Nothing here raises; an undefined condition (empty field
// name or condition text) takes part in no test and no statement.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// One condition (class 409): 1 FieldName, 2 Condition, 3 DefaultValue, 4 ParamRequired (byte Boolean, true),
// 5 LastParamValue, 6 LastOperator, 7 AddDistanceValue (byte Boolean, false), 8 DistanceValue (double, 0).
class TQClass_QQAnd : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQAnd, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // RuntimeParam, FinalCondition and FinalOperator come along.
    void AssignRuntime(TQ_Quarvo* Source) override;

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& Value) { SetPVString(1, Value); }
    QString Condition() const { return GetPVString(2); }
    void SetCondition(const QString& Value) { SetPVString(2, Value); }
    bool ParamRequired() const { return GetPVBoolean(4); }
    void SetParamRequired(bool Value) { SetPVBoolean(4, Value); }

    // FieldName and Condition both non-empty.
    bool IsDefined() const;
    // Defined and the condition holds ":?".
    bool IsParam() const;
    // The condition text of an operator and a text value: the operator, then the value in single quotes with each
    // quote in it doubled. The database layer reads the value back and binds it.
    static QString TextCondition(const QString& AOperator, const QString& AValue);

    // Run-time only.
    QString RuntimeParam;
    QString FinalCondition;
    QString FinalOperator;
};

// The conditions of a group (class 410), an owning list of TQClass_QQAnd.
class TQClass_QQAnds : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQAnds, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QQAnd* And(int AIndex) const;
};

// One group (class 411): 1 Ands.
class TQClass_QQOr : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQOr, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_QQAnds* Ands() const;
    // A new condition at the end of the group.
    TQClass_QQAnd* AddAnd();
    TQClass_QQAnd* AddAnd(const QString& AFieldName, const QString& ACondition, bool AParamRequired);
};

// The condition tree (class 412), an owning list of TQClass_QQOr.
class TQClass_QQWhere : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQWhere, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QQOr* Or(int AIndex) const;
    // A new empty group at the end.
    TQClass_QQOr* AddOr();
    // Some condition is a parameter condition.
    bool HasParams() const;
};

} // namespace quarvo
