/*
 * Decides whether a record passes a tree of filter conditions, words that tree as a caption, and
 * stores it as hex text. Matching walks down from the root group: each group asks a callback for
 * the value of a condition's field and combines the answers with its own and/or. The per-field
 * methods look only at the root's conditions and at the groups directly below it, so what one of
 * them writes the others can find again. The stored form is a byte stream in which the writing and
 * reading functions must agree item by item. The list of recent filters is two parallel lists,
 * captions and hex texts, changed together.
 */
#include "ui/grid/TQuarvoCxFilterCriteria.h"

#include "core/QuarvoStreams.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/Variants.h"
#include "ui/QuarvoKitTexts.h"

#include <QBuffer>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace quarvo {

namespace {

// Counts a text as blank only at length zero; a text of spaces is a value like any other.
bool IsBlank(const QVariant& V) {
    return VarIsClear(V) || (V.metaType().id() == QMetaType::QString && V.toString().isEmpty());
}

// Compares the exact type, so a plain number is not a date here even when it holds a day number.
bool IsDateValue(const QVariant& V) {
    return V.metaType() == QMetaType::fromType<VarDate>();
}

// -1, 0, 1; texts without case, dates by their day, numbers by value.
int CompareValues(const QVariant& A, const QVariant& B) {
    // One date among the two is enough to compare by day. The fraction is the time of day and is
    // dropped: 45000.25 and 45000.75 both become 45000 and count as equal, so an equals condition
    // on a date finds all times of that day.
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
    // A number against a text that reads as a number compares by value: 10 against "9.5" gives 1,
    // where a text comparison would put "10" first. The second call gets two numbers and so ends
    // in the branch above. A text that does not convert, such as "9,5" with its comma, goes on to
    // the text comparison.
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
    // Characters other than the two wildcards are escaped, so they stand for themselves: "1.5%"
    // becomes "1\.5.*", which matches "1.50" but not "1x5".
    for (const QChar c : APattern) {
        if (c == QLatin1Char('%'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the pattern cover the whole text, and the dot option lets "%" and "_" match
    // line breaks too, so a text of several lines can match.
    const QRegularExpression re(QRegularExpression::anchoredPattern(expression),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption);
    return re.match(AText).hasMatch();
}

// Both ends belong to the range and are whole day numbers; the value loses its time of day first,
// so any time on the last day still counts. A blank value lies in no range and is turned away
// before it is converted.
bool DayInRange(const QVariant& AValue, double AFirst, double ALast) {
    if (IsBlank(AValue)) return false;
    const double day = std::floor(VarAsDouble(AValue));
    return day >= AFirst && day <= ALast;
}

// Stops at the first answer that settles the group: a false one under "and", a true one under
// "or". Conditions are tried before subgroups, so values that are no longer needed are not asked
// for.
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
        // An empty group has to be skipped, because on its own it answers true, and under "or"
        // that would let every record through.
        if (group->IsEmpty()) continue;
        const bool m = GroupMatches(*group, AValueOf);
        if (isAnd && !m) return false;
        if (!isAnd && m) return true;
        any = true;
    }
    // Getting here under "and" means nothing failed. Under "or" it means nothing matched, which is
    // false if anything was tried and true if there was nothing to try.
    return isAnd || !any;
}

// Joins the parts with the group's own word and puts subgroups in parentheses, so mixed operators
// stay unambiguous: a root "and" over one condition and an "or" group reads like Name = X and
// (Depth < 2 or Depth > 5).
QString GroupCaption(const TQuarvoCxFilterGroup& AGroup, const TQuarvoCxFilterCriteria::TCaptionOf& ACaptionOf) {
    QStringList parts;
    for (const TQuarvoCxFilterCondition& condition : AGroup.Conditions) {
        QString part = ACaptionOf(condition.FieldIndex) + QLatin1Char(' ') +
                       TQuarvoCxFilterCriteria::OperatorText(condition.Operator);
        const auto op = condition.Operator;
        // Relies on the order of the enumeration: operators up to fo_NotLike compare with a value
        // and show it, while those after it are complete without one. A new operator must be
        // placed on the right side of that border.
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

// Looks through the whole tree, so groups that contain nothing but empty groups still count as
// empty.
bool TQuarvoCxFilterGroup::IsEmpty() const {
    if (!Conditions.empty()) return false;
    for (const auto& group : Groups)
        if (!group->IsEmpty()) return false;
    return true;
}

void TQuarvoCxFilterCriteria::Clear() {
    // The operator goes back to "and" as well, since a leftover "or" would change how the next
    // conditions combine. Whether the filter is active and the recent filters stay as they are.
    FRoot.Conditions.clear();
    FRoot.Groups.clear();
    FRoot.BoolOperator = TQuarvoCxFilterBoolOperator::fbo_And;
}

// Works in two stages. Operators that need no comparison value are answered in the first switch,
// among them the two that ask about blanks; the rest go on to the blank rule and then to the
// comparison with the condition's value.
bool TQuarvoCxFilterCriteria::ConditionMatches(const TQuarvoCxFilterCondition& ACondition, const QVariant& AValue) {
    using enum TQuarvoCxFilterOperator;
    const double today = Date();
    switch (ACondition.Operator) {
    case fo_Blanks: return IsBlank(AValue);
    case fo_NonBlanks: return !IsBlank(AValue);
    case fo_Yesterday: return DayInRange(AValue, today - 1, today - 1);
    case fo_Today: return DayInRange(AValue, today, today);
    case fo_Tomorrow: return DayInRange(AValue, today + 1, today + 1);
    // Today is one of the seven days: with today as day 100 the range is 94 to 100, and for the
    // next seven days 100 to 106.
    case fo_Last7Days: return DayInRange(AValue, today - 6, today);
    case fo_Next7Days: return DayInRange(AValue, today, today + 6);
    case fo_ThisMonth:
    case fo_ThisYear:
    case fo_LastMonth:
    case fo_LastYear: {
        // Has to come before the decoding below, which needs a value that converts to a day
        // number.
        if (IsBlank(AValue)) return false;
        quint16 y = 0, m = 0, d = 0, vy = 0, vm = 0, vd = 0;
        DecodeDate(today, y, m, d);
        DecodeDate(VarAsDouble(AValue), vy, vm, vd);
        switch (ACondition.Operator) {
        case fo_ThisMonth: return vy == y && vm == m;
        case fo_ThisYear: return vy == y;
        case fo_LastYear: return vy == y - 1;
        // The month before January is December of the previous year: in January 2024 this accepts
        // December 2023, where a plain m - 1 would look for month 0.
        default: return m == 1 ? (vy == y - 1 && vm == 12) : (vy == y && vm == m - 1);
        }
    }
    case fo_ThisWeek:
    case fo_LastWeek: {
        // Weeks begin on Monday.
        const double monday = today - ((DayOfWeek(today) + 5) % 7);
        // The offset above is 0 for a DayOfWeek of 2 and 6 for a DayOfWeek of 1, so Sunday closes
        // the week instead of opening it. Either week covers seven full days, and this week
        // therefore includes its days still to come.
        const double first = ACondition.Operator == fo_ThisWeek ? monday : monday - 7;
        return DayInRange(AValue, first, first + 6);
    }
    // Today itself is neither past nor future, whatever time of day the value carries.
    case fo_InPast: return !IsBlank(AValue) && std::floor(VarAsDouble(AValue)) < today;
    case fo_InFuture: return !IsBlank(AValue) && std::floor(VarAsDouble(AValue)) > today;
    default: break;
    }
    // A blank value differs from anything, so the two negated operators accept it and all the
    // other comparisons reject it, even equality with an empty text. Blank values are found with
    // fo_Blanks.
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
    // A filter that is switched off or has no conditions lets every record pass.
    if (!FActive || IsEmpty()) return true;
    return GroupMatches(FRoot, AValueOf);
}

QString TQuarvoCxFilterCriteria::Caption(const TCaptionOf& ACaptionOf) const {
    if (IsEmpty()) return QString();
    return QLatin1Char('(') + GroupCaption(FRoot, ACaptionOf) + QLatin1Char(')');
}

namespace {

// A group without groups of its own whose conditions all belong to the field.
bool IsFieldGroup(const TQuarvoCxFilterGroup& AGroup, int AFieldIndex) {
    // The test for no conditions is needed because all_of answers true for an empty range, which
    // would make an empty group belong to every field.
    if (AGroup.Conditions.empty() || !AGroup.Groups.empty()) return false;
    return std::all_of(AGroup.Conditions.begin(), AGroup.Conditions.end(),
                       [AFieldIndex](const TQuarvoCxFilterCondition& c) { return c.FieldIndex == AFieldIndex; });
}

} // namespace

// Removes the field's conditions from the root and the groups that are wholly the field's. A group
// that mixes fields or has subgroups is left whole, including its conditions on this field.
// FActive is not updated here; SetFieldCondition does that after its own changes.
void TQuarvoCxFilterCriteria::RemoveFieldConditions(int AFieldIndex) {
    auto& conditions = FRoot.Conditions;
    conditions.erase(std::remove_if(conditions.begin(), conditions.end(),
                                    [&](const TQuarvoCxFilterCondition& c) { return c.FieldIndex == AFieldIndex; }),
                     conditions.end());
    auto& groups = FRoot.Groups;
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [&](const std::unique_ptr<TQuarvoCxFilterGroup>& g) {
                                    return IsFieldGroup(*g, AFieldIndex);
                                }),
                 groups.end());
}

// Uses the same tests as RemoveFieldConditions, so it answers false right after a removal, even if
// a mixed group still names the field.
bool TQuarvoCxFilterCriteria::HasFieldConditions(int AFieldIndex) const {
    const auto& conditions = FRoot.Conditions;
    if (std::any_of(conditions.begin(), conditions.end(),
                    [AFieldIndex](const TQuarvoCxFilterCondition& c) { return c.FieldIndex == AFieldIndex; }))
        return true;
    return std::any_of(FRoot.Groups.begin(), FRoot.Groups.end(),
                       [AFieldIndex](const std::unique_ptr<TQuarvoCxFilterGroup>& g) {
                           return IsFieldGroup(*g, AFieldIndex);
                       });
}

// Succeeds when the field's filter is one or two conditions in a single place, the root or one
// group of its own. Three conditions, or some in both places, give false, and then neither output
// is touched.
bool TQuarvoCxFilterCriteria::GetFieldCondition(int AFieldIndex, std::vector<TQuarvoCxFilterCondition>& AConditions,
                                                TQuarvoCxFilterBoolOperator& ABoolOperator) const {
    std::vector<TQuarvoCxFilterCondition> top;
    for (const TQuarvoCxFilterCondition& condition : FRoot.Conditions)
        if (condition.FieldIndex == AFieldIndex) top.push_back(condition);
    std::vector<const TQuarvoCxFilterGroup*> groups;
    for (const auto& group : FRoot.Groups)
        if (IsFieldGroup(*group, AFieldIndex)) groups.push_back(group.get());
    // Two conditions in the root can be reported as a pair only if the root joins them with "and";
    // under "or" they are alternatives alongside the other fields' conditions. For a single
    // condition the operator makes no difference.
    if (!top.empty() && groups.empty() && top.size() <= 2 &&
        (top.size() == 1 || FRoot.BoolOperator == TQuarvoCxFilterBoolOperator::fbo_And)) {
        AConditions = std::move(top);
        ABoolOperator = TQuarvoCxFilterBoolOperator::fbo_And;
        return true;
    }
    if (top.empty() && groups.size() == 1 && groups.front()->Conditions.size() <= 2) {
        AConditions = groups.front()->Conditions;
        ABoolOperator = groups.front()->BoolOperator;
        return true;
    }
    return false;
}

// Replaces what the field had. One condition goes straight into the root; several get a group, so
// that their "or" applies among themselves and not to other fields' conditions. An empty list just
// removes the field.
void TQuarvoCxFilterCriteria::SetFieldCondition(int AFieldIndex, const std::vector<TQuarvoCxFilterCondition>& AConditions,
                                                TQuarvoCxFilterBoolOperator ABoolOperator) {
    RemoveFieldConditions(AFieldIndex);
    if (AConditions.size() == 1) {
        FRoot.Conditions.push_back(AConditions.front());
        // The field index given to the method wins over the one inside the condition, here and in
        // the group below.
        FRoot.Conditions.back().FieldIndex = AFieldIndex;
    } else if (!AConditions.empty()) {
        auto group = std::make_unique<TQuarvoCxFilterGroup>();
        group->BoolOperator = ABoolOperator;
        group->Conditions = AConditions;
        for (TQuarvoCxFilterCondition& condition : group->Conditions) condition.FieldIndex = AFieldIndex;
        FRoot.Groups.push_back(std::move(group));
    }
    // Setting a condition switches the filter on, even if it was off before, and removing the last
    // one switches it off.
    FActive = !IsEmpty();
}

void TQuarvoCxFilterCriteria::AddMRUFilter(const QString& ACaption, const QString& AHex) {
    if (ACaption.isEmpty()) return;
    // A caption already in the list moves to the front and takes the new hex text: adding C to A,
    // B, C gives C, A, B. Both lists are changed at the same index, which keeps each caption
    // beside its own filter.
    const int at = FMRUFilters.indexOf(ACaption);
    if (at >= 0) {
        FMRUFilters.removeAt(at);
        FMRUFilterHexes.removeAt(at);
    }
    FMRUFilters.prepend(ACaption);
    FMRUFilterHexes.prepend(AHex);
    // Drops the oldest entries, which are at the end because new ones go in at the front.
    while (FMRUFilters.size() > MaxMRUFilters) {
        FMRUFilters.removeLast();
        FMRUFilterHexes.removeLast();
    }
}

// Adds at the old end. Unlike AddMRUFilter it leaves a known caption where it is, and ignores a
// new one when the list is full instead of pushing another out.
void TQuarvoCxFilterCriteria::AppendMRUFilter(const QString& ACaption, const QString& AHex) {
    if (ACaption.isEmpty() || FMRUFilters.contains(ACaption) || FMRUFilters.size() >= MaxMRUFilters) return;
    FMRUFilters.append(ACaption);
    FMRUFilterHexes.append(AHex);
}

void TQuarvoCxFilterCriteria::ClearMRUFilters() {
    FMRUFilters.clear();
    FMRUFilterHexes.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// Stored form

namespace {

// The first byte of a stored filter. LoadFromHex refuses any other number, so a change to the
// layout needs a new one.
constexpr quint8 FilterStreamVersion = 1;
// Groups nest at most this deep in a stored filter; deeper text does not read back.
constexpr int MaxStoredGroupDepth = 32;

// The tags of a stored value.
enum class TStoredValue : quint8 { sv_Empty, sv_Null, sv_Text, sv_Real, sv_Integer, sv_Boolean, sv_Date };

// The order of the tests keeps the types apart: dates, booleans and reals are taken out first,
// because whatever reaches the numeric test is stored as a 64-bit integer. The tag is the position
// in TStoredValue, so inserting a tag before existing ones would change the meaning of filters
// already stored.
void WriteValue(TSWriter& W, const QVariant& V) {
    if (!V.isValid()) {
        W.WriteByte(quint8(TStoredValue::sv_Empty));
    } else if (VarIsNull(V)) {
        W.WriteByte(quint8(TStoredValue::sv_Null));
    } else if (IsDateValue(V)) {
        W.WriteByte(quint8(TStoredValue::sv_Date));
        W.WriteDouble(VarAsDouble(V));
    } else if (V.metaType().id() == QMetaType::Bool) {
        W.WriteByte(quint8(TStoredValue::sv_Boolean));
        W.WriteByte(V.toBool() ? 1 : 0);
    } else if (V.metaType().id() == QMetaType::Double || V.metaType().id() == QMetaType::Float) {
        W.WriteByte(quint8(TStoredValue::sv_Real));
        W.WriteDouble(V.toDouble());
    } else if (VarIsNumeric(V)) {
        W.WriteByte(quint8(TStoredValue::sv_Integer));
        W.WriteInt64(VarAsInt64(V));
    } else {
        W.WriteByte(quint8(TStoredValue::sv_Text));
        W.WriteString(VarAsString(V));
    }
}

QVariant ReadValue(TSReader& R) {
    const quint8 tag = R.ReadByte();
    switch (TStoredValue(tag)) {
    case TStoredValue::sv_Empty: return QVariant();
    case TStoredValue::sv_Null: return VarNull();
    case TStoredValue::sv_Text: return QVariant(R.ReadString());
    case TStoredValue::sv_Real: return QVariant(R.ReadDouble());
    case TStoredValue::sv_Integer: return QVariant(R.ReadInt64());
    case TStoredValue::sv_Boolean: return QVariant(R.ReadByte() != 0);
    case TStoredValue::sv_Date: return QVariant::fromValue(VarDate{R.ReadDouble()});
    }
    // A tag beyond sv_Date matches no case above and ends here.
    throw EReadError();
}

// Writes the operator, the number of conditions, the conditions, the number of subgroups and then
// each subgroup in the same form. ReadGroup takes them in exactly this order.
void WriteGroup(TSWriter& W, const TQuarvoCxFilterGroup& AGroup) {
    W.WriteByte(quint8(AGroup.BoolOperator));
    W.WriteInt32(qint32(AGroup.Conditions.size()));
    for (const TQuarvoCxFilterCondition& condition : AGroup.Conditions) {
        W.WriteInt32(condition.FieldIndex);
        W.WriteByte(quint8(condition.Operator));
        WriteValue(W, condition.Value);
        W.WriteString(condition.DisplayValue);
    }
    W.WriteInt32(qint32(AGroup.Groups.size()));
    for (const auto& group : AGroup.Groups) WriteGroup(W, *group);
}

// A count of items of at least AMinItemSize bytes each, checked against the bytes left.
int ReadCount(TSReader& R, int AMinItemSize) {
    const qint32 count = R.ReadInt32();
    if (count < 0) throw EReadError();
    // Multiplies in 64 bits, since a large count would overflow an int: 300,000,000 items of 10
    // bytes are 3,000,000,000. Checking before the loops stops a damaged count from starting a
    // long run of reads.
    R.CheckBytesLeft(qint64(count) * AMinItemSize);
    return count;
}

void ReadGroup(TSReader& R, TQuarvoCxFilterGroup& AGroup, int ADepth) {
    // The root is depth 0, so up to 32 levels may lie below it. The limit keeps the recursion
    // bounded whatever the stream contains.
    if (ADepth > MaxStoredGroupDepth) throw EReadError();
    const quint8 boolOperator = R.ReadByte();
    if (boolOperator > quint8(TQuarvoCxFilterBoolOperator::fbo_Or)) throw EReadError();
    AGroup.BoolOperator = TQuarvoCxFilterBoolOperator(boolOperator);
    // The least a condition takes is 10 bytes: 4 for the field index, 1 for the operator, 1 for
    // the tag of a value without content, and 4 left for the display text.
    const int conditions = ReadCount(R, 10);
    for (int i = 0; i < conditions; ++i) {
        TQuarvoCxFilterCondition condition;
        condition.FieldIndex = R.ReadInt32();
        const quint8 op = R.ReadByte();
        // Takes fo_LastYear as the highest operator; one added after it would be refused here
        // until this bound moves along.
        if (op > quint8(TQuarvoCxFilterOperator::fo_LastYear)) throw EReadError();
        condition.Operator = TQuarvoCxFilterOperator(op);
        condition.Value = ReadValue(R);
        condition.DisplayValue = R.ReadString();
        AGroup.Conditions.push_back(std::move(condition));
    }
    // An empty subgroup takes 9 bytes: 1 for its operator and 4 for each of its two counts.
    const int groups = ReadCount(R, 9);
    for (int i = 0; i < groups; ++i) {
        auto group = std::make_unique<TQuarvoCxFilterGroup>();
        ReadGroup(R, *group, ADepth + 1);
        AGroup.Groups.push_back(std::move(group));
    }
}

} // namespace

QString TQuarvoCxFilterCriteria::SaveToHex() const {
    // An empty filter is stored as an empty text, which LoadFromHex reads back as a cleared
    // filter.
    if (IsEmpty()) return QString();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TSWriter writer(buffer);
        writer.WriteByte(FilterStreamVersion);
        WriteGroup(writer, FRoot);
    }
    // Each byte becomes two digits, so with version 1 the text begins with Hex:01.
    return QStringLiteral("Hex:") + QString::fromLatin1(buffer.data().toHex().toUpper());
}

// On false the current filter is unchanged. On success the tree is replaced, but FActive keeps its
// value, so the caller decides whether the loaded filter applies.
bool TQuarvoCxFilterCriteria::LoadFromHex(const QString& AHex) {
    if (AHex.isEmpty()) {
        Clear();
        return true;
    }
    if (!AHex.startsWith(QLatin1String("Hex:"))) return false;
    const QString digits = AHex.mid(4);
    if (digits.size() % 2 != 0) return false;
    // QByteArray::fromHex skips characters that are not hex digits, so a damaged text would
    // otherwise shift the bytes unnoticed. A character outside ASCII is tested as 'x', which fails
    // the test and keeps the argument in the range isxdigit accepts.
    for (const QChar c : digits)
        if (!isxdigit(c.unicode() < 128 ? c.unicode() : 'x')) return false;
    QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Reads into a separate tree, so an exception halfway leaves the current one whole.
    TQuarvoCxFilterGroup root;
    try {
        TSReader reader(buffer);
        if (reader.ReadByte() != FilterStreamVersion) return false;
        ReadGroup(reader, root, 0);
        // Bytes left over after the root group mean that the text is not one complete filter.
        if (reader.BytesLeft() != 0) return false;
    } catch (const std::exception&) {
        return false;
    }
    FRoot = std::move(root);
    return true;
}

QString TQuarvoCxFilterCriteria::OperatorText(TQuarvoCxFilterOperator AOperator) {
    using enum TQuarvoCxFilterOperator;
    const auto comparison = [](const char* AText) {
        return KitText(TKitTextArea::kta_Comparison, QLatin1String(AText));
    };
    const auto dates = [](const char* AText) { return KitText(TKitTextArea::kta_DateOperators, QLatin1String(AText)); };
    // The two blank operators take their words from the same area as "and" and "or", not from the
    // date operators. An operator without a case yields an empty text, and a caption would then
    // show the field with nothing after it.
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
