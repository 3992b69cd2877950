// The filter of a grid table view: conditions (field, operator, value, display text) in groups joined by AND or OR,
// and the list of recently used filters. Texts compare without regard to case; date operators compare the day
// only. The stored form of a filter is not part of this unit.
#pragma once

#include "platform/EnumSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

enum class TQuarvoCxFilterOperator : quint8 {
    fo_Equal,
    fo_NotEqual,
    fo_Less,
    fo_LessEqual,
    fo_Greater,
    fo_GreaterEqual,
    fo_Like,
    fo_NotLike,
    fo_Blanks,
    fo_NonBlanks,
    fo_Yesterday,
    fo_Today,
    fo_Tomorrow,
    fo_Last7Days,
    fo_Next7Days,
    fo_ThisMonth,
    fo_ThisYear,
    fo_InPast,
    fo_InFuture,
    fo_ThisWeek,
    fo_LastWeek,
    fo_LastMonth,
    fo_LastYear,
};
QUARVO_ENUM_RANGE(TQuarvoCxFilterOperator, fo_Equal, fo_LastYear)

enum class TQuarvoCxFilterBoolOperator : quint8 { fbo_And, fbo_Or };

struct TQuarvoCxFilterCondition {
    int FieldIndex = -1;
    TQuarvoCxFilterOperator Operator = TQuarvoCxFilterOperator::fo_Equal;
    QVariant Value;
    QString DisplayValue;
};

struct TQuarvoCxFilterGroup {
    TQuarvoCxFilterBoolOperator BoolOperator = TQuarvoCxFilterBoolOperator::fbo_And;
    std::vector<TQuarvoCxFilterCondition> Conditions;
    std::vector<std::unique_ptr<TQuarvoCxFilterGroup>> Groups;
    bool IsEmpty() const;
};

class TQuarvoCxFilterCriteria {
public:
    // The typed value of a field of the row being filtered (Null or an invalid variant for none).
    using TValueOf = std::function<QVariant(int FieldIndex)>;
    // The caption of the column of a field.
    using TCaptionOf = std::function<QString(int FieldIndex)>;

    TQuarvoCxFilterGroup& Root() { return FRoot; }
    const TQuarvoCxFilterGroup& Root() const { return FRoot; }
    bool Active() const { return FActive; }
    void SetActive(bool Value) { FActive = Value; }
    // Every condition and group removed.
    void Clear();
    bool IsEmpty() const { return FRoot.IsEmpty(); }
    void AddCondition(const TQuarvoCxFilterCondition& ACondition) { FRoot.Conditions.push_back(ACondition); }
    // Removes the conditions of the field at the top of the filter.
    void RemoveFieldConditions(int AFieldIndex);

    // True when the row passes: an inactive or empty filter passes every row.
    bool Matches(const TValueOf& AValueOf) const;
    // The readable filter: each condition as "caption operator value", groups in parentheses, joined by the words
    // of their operators.
    QString Caption(const TCaptionOf& ACaptionOf) const;

    // The captions of the recently used filters, newest first, without repetitions, at most MaxMRUFilters.
    const QStringList& MRUFilters() const { return FMRUFilters; }
    void AddMRUFilter(const QString& ACaption);
    static constexpr int MaxMRUFilters = 10;

    // The text of an operator in the filter box.
    static QString OperatorText(TQuarvoCxFilterOperator AOperator);
    // One condition on one value: exposed for the column filter drop-downs.
    static bool ConditionMatches(const TQuarvoCxFilterCondition& ACondition, const QVariant& AValue);

private:
    TQuarvoCxFilterGroup FRoot;
    bool FActive = false;
    QStringList FMRUFilters;
};

} // namespace quarvo
