// The filter of a grid table view: conditions (field, operator, value, display text) in groups joined by AND or OR,
// and the list of recently used filters. Texts compare without regard to case; date operators compare the day
// only. A filter is stored as text: "Hex:" and two upper-case hexadecimal digits per byte of a small binary stream
// (a version byte, then the root group: its operator, its conditions with their typed values, its groups).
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
    // Removes the conditions of the field at the top of the filter, and the groups at the top that hold only
    // conditions of that field (the two conditions of a column's custom filter).
    void RemoveFieldConditions(int AFieldIndex);
    // True when the top of the filter holds a condition of the field or such a group of it.
    bool HasFieldConditions(int AFieldIndex) const;
    // The condition of a column as its custom filter shows it: one or two conditions of the field at the top of an
    // AND filter, or one group at the top that holds one or two conditions of the field and nothing else, with the
    // operator joining them. False (and nothing given) when the field's conditions have another form, when other
    // conditions of the field stand beside them, or when the field has none.
    bool GetFieldCondition(int AFieldIndex, std::vector<TQuarvoCxFilterCondition>& AConditions,
                           TQuarvoCxFilterBoolOperator& ABoolOperator) const;
    // The column's condition replaced: one condition goes to the top of the filter, two go into a group at the top
    // joined by the operator, none leaves the field without condition. Other fields' conditions stay; the filter is
    // on when it is not empty afterwards.
    void SetFieldCondition(int AFieldIndex, const std::vector<TQuarvoCxFilterCondition>& AConditions,
                           TQuarvoCxFilterBoolOperator ABoolOperator);

    // True when the row passes: an inactive or empty filter passes every row.
    bool Matches(const TValueOf& AValueOf) const;
    // The readable filter: each condition as "caption operator value", groups in parentheses, joined by the words
    // of their operators.
    QString Caption(const TCaptionOf& ACaptionOf) const;

    // The captions of the recently used filters, newest first, without repetitions, at most MaxMRUFilters; beside
    // each its stored form (SaveToHex of that filter; '' when none was given).
    const QStringList& MRUFilters() const { return FMRUFilters; }
    const QStringList& MRUFilterHexes() const { return FMRUFilterHexes; }
    void AddMRUFilter(const QString& ACaption, const QString& AHex = QString());
    // Appends a filter at the end of the list (the order of a stored list); nothing for an empty caption, a
    // caption already listed or a full list.
    void AppendMRUFilter(const QString& ACaption, const QString& AHex);
    void ClearMRUFilters();

    // The conditions and groups as stored text; '' for an empty filter. The Active flag is not part of it.
    QString SaveToHex() const;
    // Reads a text of SaveToHex: true and the conditions replaced (an empty text empties the filter); false for a
    // text that does not read back, and then the filter is unchanged.
    bool LoadFromHex(const QString& AHex);
    static constexpr int MaxMRUFilters = 10;

    // The text of an operator in the filter box.
    static QString OperatorText(TQuarvoCxFilterOperator AOperator);
    // One condition on one value: exposed for the column filter drop-downs.
    static bool ConditionMatches(const TQuarvoCxFilterCondition& ACondition, const QVariant& AValue);

private:
    TQuarvoCxFilterGroup FRoot;
    bool FActive = false;
    QStringList FMRUFilters;
    QStringList FMRUFilterHexes;
};

} // namespace quarvo
