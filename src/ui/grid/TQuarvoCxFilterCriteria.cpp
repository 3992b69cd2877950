#include "ui/grid/TQuarvoCxFilterCriteria.h"

#include "platform/DateTime.h"
#include "platform/Variants.h"
#include "ui/QuarvoKitTexts.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

bool IsBlank(const QVariant& V) {
    return VarIsClear(V) || (V.metaType().id() == QMetaType::QString && V.toString().isEmpty());
}

bool IsDateValue(const QVariant& V) {
    return V.metaType() == QMetaType::fromType<VarDate>();
}

// -1, 0, 1; texts without case, dates by their day, numbers by value.
int CompareValues(const QVariant& A, const QVariant& B) {
    if (IsDateValue(A) || IsDateValue(B)) {
        const double a = std::floor(VarAsDouble(A));
        const double b = std::floor(VarAsDouble(B));
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (VarIsNumeric(A) && VarIsNumeric(B)) {
        const double a = VarAsDouble(A);
        const double b = VarAsDouble(B);
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (VarIsNumeric(A) && VarIsStr(B)) {
        bool ok = false;
        const double b = VarAsString(B).toDouble(&ok);
        if (ok) return CompareValues(A, QVariant(b));
    }
    const int c = VarAsString(A).compare(VarAsString(B), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// "%" any text, "_" one character; the whole text must match.
bool LikeMatches(const QString& AText, const QString& APattern) {
    QString expression;
    for (const QChar c : APattern) {
        if (c == QLatin1Char('%'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(expression),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption);
    return re.match(AText).hasMatch();
}

bool DayInRange(const QVariant& AValue, double AFirst, double ALast) {
    if (IsBlank(AValue)) return false;
    const double day = std::floor(VarAsDouble(AValue));
    return day >= AFirst && day <= ALast;
}

bool GroupMatches(const TQuarvoCxFilterGroup& AGroup, const TQuarvoCxFilterCriteria::TValueOf& AValueOf) {
    const bool isAnd = AGroup.BoolOperator == TQuarvoCxFilterBoolOperator::fbo_And;
    bool any = false;
    for (const TQuarvoCxFilterCondition& condition : AGroup.Conditions) {
        const bool m = TQuarvoCxFilterCriteria::ConditionMatches(condition, AValueOf(condition.FieldIndex));
        if (isAnd && !m) return false;
        if (!isAnd && m) return true;
        any = true;
    }
    for (const auto& group : AGroup.Groups) {
        if (group->IsEmpty()) continue;
        const bool m = GroupMatches(*group, AValueOf);
        if (isAnd && !m) return false;
        if (!isAnd && m) return true;
        any = true;
    }
    return isAnd || !any;
}

QString GroupCaption(const TQuarvoCxFilterGroup& AGroup, const TQuarvoCxFilterCriteria::TCaptionOf& ACaptionOf) {
    QStringList parts;
    for (const TQuarvoCxFilterCondition& condition : AGroup.Conditions) {
        QString part = ACaptionOf(condition.FieldIndex) + QLatin1Char(' ') +
                       TQuarvoCxFilterCriteria::OperatorText(condition.Operator);
        const auto op = condition.Operator;
        if (op <= TQuarvoCxFilterOperator::fo_NotLike) part += QLatin1Char(' ') + condition.DisplayValue;
        parts << part;
    }
    for (const auto& group : AGroup.Groups)
        if (!group->IsEmpty()) parts << QLatin1Char('(') + GroupCaption(*group, ACaptionOf) + QLatin1Char(')');
    const QString word = AGroup.BoolOperator == TQuarvoCxFilterBoolOperator::fbo_And
                             ? KitText(TKitTextArea::kta_Logical, QStringLiteral("and"))
                             : KitText(TKitTextArea::kta_Logical, QStringLiteral("or"));
    return parts.join(QLatin1Char(' ') + word + QLatin1Char(' '));
}

} // namespace

bool TQuarvoCxFilterGroup::IsEmpty() const {
    if (!Conditions.empty()) return false;
    for (const auto& group : Groups)
        if (!group->IsEmpty()) return false;
    return true;
}

void TQuarvoCxFilterCriteria::Clear() {
    FRoot.Conditions.clear();
    FRoot.Groups.clear();
    FRoot.BoolOperator = TQuarvoCxFilterBoolOperator::fbo_And;
}

bool TQuarvoCxFilterCriteria::ConditionMatches(const TQuarvoCxFilterCondition& ACondition, const QVariant& AValue) {
    using enum TQuarvoCxFilterOperator;
    const double today = Date();
    switch (ACondition.Operator) {
    case fo_Blanks: return IsBlank(AValue);
    case fo_NonBlanks: return !IsBlank(AValue);
    case fo_Yesterday: return DayInRange(AValue, today - 1, today - 1);
    case fo_Today: return DayInRange(AValue, today, today);
    case fo_Tomorrow: return DayInRange(AValue, today + 1, today + 1);
    case fo_Last7Days: return DayInRange(AValue, today - 6, today);
    case fo_Next7Days: return DayInRange(AValue, today, today + 6);
    case fo_ThisMonth:
    case fo_ThisYear:
    case fo_LastMonth:
    case fo_LastYear: {
        if (IsBlank(AValue)) return false;
        quint16 y = 0, m = 0, d = 0, vy = 0, vm = 0, vd = 0;
        DecodeDate(today, y, m, d);
        DecodeDate(VarAsDouble(AValue), vy, vm, vd);
        switch (ACondition.Operator) {
        case fo_ThisMonth: return vy == y && vm == m;
        case fo_ThisYear: return vy == y;
        case fo_LastYear: return vy == y - 1;
        default: return m == 1 ? (vy == y - 1 && vm == 12) : (vy == y && vm == m - 1);
        }
    }
    case fo_ThisWeek:
    case fo_LastWeek: {
        // Weeks begin on Monday.
        const double monday = today - ((DayOfWeek(today) + 5) % 7);
        const double first = ACondition.Operator == fo_ThisWeek ? monday : monday - 7;
        return DayInRange(AValue, first, first + 6);
    }
    case fo_InPast: return !IsBlank(AValue) && std::floor(VarAsDouble(AValue)) < today;
    case fo_InFuture: return !IsBlank(AValue) && std::floor(VarAsDouble(AValue)) > today;
    default: break;
    }
    if (IsBlank(AValue)) return ACondition.Operator == fo_NotEqual || ACondition.Operator == fo_NotLike;
    switch (ACondition.Operator) {
    case fo_Equal: return CompareValues(AValue, ACondition.Value) == 0;
    case fo_NotEqual: return CompareValues(AValue, ACondition.Value) != 0;
    case fo_Less: return CompareValues(AValue, ACondition.Value) < 0;
    case fo_LessEqual: return CompareValues(AValue, ACondition.Value) <= 0;
    case fo_Greater: return CompareValues(AValue, ACondition.Value) > 0;
    case fo_GreaterEqual: return CompareValues(AValue, ACondition.Value) >= 0;
    case fo_Like: return LikeMatches(VarAsString(AValue), VarAsString(ACondition.Value));
    case fo_NotLike: return !LikeMatches(VarAsString(AValue), VarAsString(ACondition.Value));
    default: return false;
    }
}

bool TQuarvoCxFilterCriteria::Matches(const TValueOf& AValueOf) const {
    if (!FActive || IsEmpty()) return true;
    return GroupMatches(FRoot, AValueOf);
}

QString TQuarvoCxFilterCriteria::Caption(const TCaptionOf& ACaptionOf) const {
    if (IsEmpty()) return QString();
    return QLatin1Char('(') + GroupCaption(FRoot, ACaptionOf) + QLatin1Char(')');
}

void TQuarvoCxFilterCriteria::RemoveFieldConditions(int AFieldIndex) {
    auto& conditions = FRoot.Conditions;
    conditions.erase(std::remove_if(conditions.begin(), conditions.end(),
                                    [&](const TQuarvoCxFilterCondition& c) { return c.FieldIndex == AFieldIndex; }),
                     conditions.end());
}

void TQuarvoCxFilterCriteria::AddMRUFilter(const QString& ACaption) {
    if (ACaption.isEmpty()) return;
    FMRUFilters.removeAll(ACaption);
    FMRUFilters.prepend(ACaption);
    while (FMRUFilters.size() > MaxMRUFilters) FMRUFilters.removeLast();
}

QString TQuarvoCxFilterCriteria::OperatorText(TQuarvoCxFilterOperator AOperator) {
    using enum TQuarvoCxFilterOperator;
    const auto comparison = [](const char* AText) {
        return KitText(TKitTextArea::kta_Comparison, QLatin1String(AText));
    };
    const auto dates = [](const char* AText) { return KitText(TKitTextArea::kta_DateOperators, QLatin1String(AText)); };
    switch (AOperator) {
    case fo_Equal: return comparison("=");
    case fo_NotEqual: return comparison("<>");
    case fo_Less: return comparison("<");
    case fo_LessEqual: return comparison("<=");
    case fo_Greater: return comparison(">");
    case fo_GreaterEqual: return comparison(">=");
    case fo_Like: return comparison("like");
    case fo_NotLike: return comparison("not like");
    case fo_Blanks: return KitText(TKitTextArea::kta_Logical, QStringLiteral("is blank"));
    case fo_NonBlanks: return KitText(TKitTextArea::kta_Logical, QStringLiteral("is not blank"));
    case fo_Yesterday: return dates("is yesterday");
    case fo_Today: return dates("is today");
    case fo_Tomorrow: return dates("is tomorrow");
    case fo_Last7Days: return dates("is last 7 days");
    case fo_Next7Days: return dates("is next 7 days");
    case fo_ThisMonth: return dates("is this month");
    case fo_ThisYear: return dates("is this year");
    case fo_ThisWeek: return dates("is this week");
    case fo_LastWeek: return dates("is last week");
    case fo_LastMonth: return dates("is last month");
    case fo_LastYear: return dates("is last year");
    case fo_InPast: return dates("is prior to today");
    case fo_InFuture: return dates("is later than today");
    default: return QString();
    }
}

} // namespace quarvo
