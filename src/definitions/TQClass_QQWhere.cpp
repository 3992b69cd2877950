/*
 * Turns a two-level tree of conditions into an SQL restriction, either as text or as a clause with
 * bound values. Before a run, the caller stores each parameter's value in its condition and
 * CheckFinalConditions fills in the plain ones; the clause builders then read FinalCondition,
 * FinalValue or, for an interval, RuntimeParam. WhereConditions decides for both forms which
 * conditions take part, so text and bound clause restrict alike. The layout flag comes from the
 * tree's parent and swaps the joining words, captions and images of conditions and groups.
 */
#include "definitions/TQClass_QQWhere.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "database/QuarvoQuerySQL.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQAnd)
QUARVO_CLASS_IMPL(TQClass_QQAnds)
QUARVO_CLASS_IMPL(TQClass_QQOr)
QUARVO_CLASS_IMPL(TQClass_QQWhere)

namespace {

const QString ParamMarker = QStringLiteral(":?");

// The tree above a condition or group, if it is one's.
const TQClass_QQWhere* WhereOf(const TQ_Quarvo* AObject) {
    // Climbs the whole parent chain, since a condition sits below its list, its group and then the
    // tree. Without a tree above, the result is null and SwappedLayout falls back to the default
    // layout.
    for (const TQ_Quarvo* parent = AObject ? AObject->ParentQuarvo : nullptr; parent; parent = parent->ParentQuarvo)
        if (const auto* where = dynamic_cast<const TQClass_QQWhere*>(parent)) return where;
    return nullptr;
}

bool SwappedLayout(const TQ_Quarvo* AObject) {
    const TQClass_QQWhere* where = WhereOf(AObject);
    return where && where->IsAndTree();
}

// The interval value V: the run-time value with every "," turned into ".".
QString IntervalValue(const QString& ARuntimeParam) {
    return QString(ARuntimeParam).replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Condition

void TQClass_QQAnd::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // The default is written only when InitProperty answers true. The numbers are the ones the
    // accessors in the header use and have to change together with them.
    if (InitProperty<TQ_PropertyByte>(4)) SetParamRequired(true);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyString>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, false);
    if (InitProperty<TQ_PropertyReal>(8)) SetPVReal(8, 0);
}

// LastParamValue and LastOperator are properties, not run-time fields, so the last input outlives
// this reset.
void TQClass_QQAnd::InitRuntime() {
    inherited::InitRuntime();
    RuntimeParam.clear();
    FinalCondition.clear();
    FinalOperator.clear();
    FinalValue.clear();
    DistanceEdit = nullptr;
}

void TQClass_QQAnd::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A source of another class leaves the fields as they are. DistanceEdit is not taken over: it
    // belongs to the dialog working on the source.
    if (const auto* source = dynamic_cast<const TQClass_QQAnd*>(Source)) {
        RuntimeParam = source->RuntimeParam;
        FinalCondition = source->FinalCondition;
        FinalOperator = source->FinalOperator;
        FinalValue = source->FinalValue;
    }
}

QString TQClass_QQAnd::GetUserClassName() const {
    if (!IsDefined()) return FieldName() + QStringLiteral(" (") + GetText(3469) + QLatin1Char(')');
    QString caption;
    // The first condition of a group has no joining word before it, so the same condition reads
    // differently at index 0 and at index 1.
    if (CollectionIndex() > 0) caption = GetText(SwappedLayout(this) ? 2401 : 2402) + QLatin1Char(' ');
    return caption + FieldName() + QLatin1Char(' ') + Condition();
}

int TQClass_QQAnd::GetImageIndex() const {
    return SwappedLayout(this) ? 155 : 154;
}

bool TQClass_QQAnd::CollectionCompareItemID(QString& ID) const {
    // The ID is the caption, so it depends on the position in the group and the layout as well as
    // on field and condition.
    ID = GetUserClassName();
    return true;
}

bool TQClass_QQAnd::IsDefined() const {
    return !FieldName().isEmpty() && !Condition().isEmpty();
}

bool TQClass_QQAnd::IsParam() const {
    return IsDefined() && Condition().contains(ParamMarker);
}

// An optional parameter is judged by RuntimeParam, not by FinalCondition: one that has only
// FinalCondition set still drops out of the clause.
bool TQClass_QQAnd::UseInWhere() const {
    return IsDefined() && (!IsParam() || ParamRequired() || !RuntimeParam.isEmpty());
}

bool TQClass_QQAnd::UseExtendedSyntax() const {
    return IsDefined() && Condition().contains(QLatin1String("INTREE"), Qt::CaseInsensitive);
}

// Examples: "IN ('A','B')" gives A and B; "INTREE ('A,B')" has just two quotes and gives the
// single code "A,B"; "= 'K'" has no list and gives K.
void TQClass_QQAnd::GetCodeList(TStringList& AList) const {
    const QString condition = Condition();
    // The text between the last two quotes of a text; empty when it has fewer than two.
    const auto lastQuoted = [](const QString& AText) {
        const qsizetype last = AText.lastIndexOf(QLatin1Char('\''));
        // A quote at position 0 has none before it. It must stop here, because the search below
        // would start at -1, which Qt takes as the last character.
        if (last <= 0) return QString();
        const qsizetype before = AText.lastIndexOf(QLatin1Char('\''), last - 1);
        return before < 0 ? QString() : AText.mid(before + 1, last - before - 1);
    };
    QString list;
    const qsizetype close = condition.lastIndexOf(QLatin1Char(')'));
    // Walks back from the last ")" and counts nesting, so that inner brackets stay part of the
    // list. If no "(" matches, the list stays empty and the quoted text at the end is used.
    if (close >= 0) {
        int depth = 0;
        for (qsizetype i = close; i >= 0; --i) {
            if (condition[i] == QLatin1Char(')'))
                ++depth;
            else if (condition[i] == QLatin1Char('(') && --depth == 0) {
                list = condition.mid(i + 1, close - i - 1);
                break;
            }
        }
    }
    if (!list.isEmpty()) {
        // Must come before the split at commas, or a comma inside a single quoted code would tear
        // it apart.
        if (list.count(QLatin1Char('\'')) == 2) {
            const qsizetype first = list.indexOf(QLatin1Char('\''));
            AList.Add(list.mid(first + 1, list.indexOf(QLatin1Char('\''), first + 1) - first - 1));
            return;
        }
        for (const QString& part : list.split(QLatin1Char(','))) AList.Add(lastQuoted(part));
        return;
    }
    if (const QString code = lastQuoted(condition); !code.isEmpty()) AList.Add(code);
}

void TQClass_QQAnd::SetFinalOperatorParam(const QString& S) {
    // The operator goes into the run-time field for this run and into the stored property as the
    // last choice. Call this before SetFinalConditionParam, which puts FinalOperator in front of
    // the value.
    FinalOperator = S;
    SetLastOperator(S);
}

QString TQClass_QQAnd::ParamOperator() const {
    const QString condition = Condition();
    const qsizetype marker = condition.indexOf(ParamMarker);
    // For "TABLE.FIELD" with the condition ">= :?" this gives ">=". Text after the marker is not
    // part of the result.
    return TrimRight(marker < 0 ? condition : condition.left(marker));
}

void TQClass_QQAnd::SetFinalConditionParam(const QString& S) {
    SetFinalConditionParam(S, QVariant());
}

void TQClass_QQAnd::SetFinalConditionParam(const QString& S, const QVariant& AValue) {
    // A chosen operator wins over the one written in the condition. With the condition ">= :?" and
    // S "1000" the result is ">=1000"; with FinalOperator "<" it is "<1000".
    if (!FinalOperator.isEmpty()) {
        FinalCondition = FinalOperator + S;
    } else if (Condition().contains(ParamMarker, Qt::CaseInsensitive)) {
        FinalCondition = ParamOperator() + S;
    } else {
        // Leaves before FinalValue is set, so FinalCondition and FinalValue stay a matching pair.
        return;
    }
    FinalValue = AValue;
}

QString TQClass_QQAnd::TextCondition(const QString& AOperator, const QString& AValue) {
    return AOperator + QuotedStr(AValue);
}

QString TQClass_QQAnd::WhereTerm(TQQ_QueryBuildSQLOptions Options, bool FieldNamesInDollars) const {
    const QString name = FieldNamesInDollars ? QLatin1Char('$') + FieldName() + QLatin1Char('$') : FieldName();
    // An interval is built from RuntimeParam and ignores FinalCondition, also in a preview. For
    // T.F with the value "10,5" and the distance 0.5 it reads ((T.F >= 10.5-0.5) AND (T.F <=
    // 10.5+0.5)).
    if (AddDistanceValue() && IsParam()) {
        const QString v = IntervalValue(RuntimeParam);
        const QString d = FloatToStrGeneralPoint(DistanceValue());
        return QStringLiteral("((") + name + QStringLiteral(" >= ") + v + QLatin1Char('-') + d +
               QStringLiteral(") AND (") + name + QStringLiteral(" <= ") + v + QLatin1Char('+') + d +
               QStringLiteral("))");
    }
    // Outside a preview the text is what CheckFinalConditions or SetFinalConditionParam stored, so
    // one of them has to run first. A preview shows the condition as entered, with ":?" still in
    // it.
    const QString text = Options.Contains(TQQ_QueryBuildSQLOption::qbusqlo_Preview) ? Condition() : FinalCondition;
    return QLatin1Char('(') + name + QLatin1Char(' ') + text + QLatin1Char(')');
}

TQDO_SQLClause TQClass_QQAnd::WhereTermBound(TQQ_QueryBuildSQLOptions Options) const {
    if (AddDistanceValue() && IsParam()) {
        // Works on a copy, so the program-wide settings keep their separator. IntervalValue has
        // already made every comma a point, and the parser must therefore expect a point whatever
        // the user's locale is.
        TFormatSettings point = FormatSettings;
        point.DecimalSeparator = QLatin1Char('.');
        const double value = StrToFloat(IntervalValue(RuntimeParam), point);
        // The bounds are computed here, unlike in the text form: 10.5 with the distance 0.5 binds
        // 10 and 11.
        return QDO_QueryRangeTerm(FieldName(), value - DistanceValue(), value + DistanceValue());
    }
    const bool preview = Options.Contains(TQQ_QueryBuildSQLOption::qbusqlo_Preview);
    // The typed value goes first because it needs no reading back from text. The operator is
    // chosen by the same rule as in SetFinalConditionParam, so both forms compare alike.
    if (!preview && IsParam() && FinalValue.isValid())
        return QDO_QueryConditionTerm(FieldName(), FinalOperator.isEmpty() ? ParamOperator() : FinalOperator,
                                      FinalValue);
    QString op;
    QVariant value;
    // Reached by plain conditions, by previews and by parameters set without a typed value;
    // operator and value are then taken apart from the text.
    QDO_SplitQueryCondition(preview ? Condition() : FinalCondition, op, value);
    return QDO_QueryConditionTerm(FieldName(), op, value);
}

// ---------------------------------------------------------------------------------------------------------------
// Conditions of a group

void TQClass_QQAnds::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQAnd::Class());
}

void TQClass_QQAnds::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call so that these values replace the inherited ones; the class is
    // the one InitProperties loads.
    CollectionOptions.CollectionClass = TQClass_QQAnd::Class();
    CollectionOptions.PropsMsg = 306;
    CollectionOptions.HintRes = 3256;
}

QString TQClass_QQAnds::GetUserClassName() const {
    return GetText(3471);
}

TQClass_QQAnd* TQClass_QQAnds::And(int AIndex) const {
    return dynamic_cast<TQClass_QQAnd*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// Group

void TQClass_QQOr::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQAnds::Class(), 1);
}

QString TQClass_QQOr::GetUserClassName() const {
    // Groups use the joining word opposite to that of their conditions: "Or" by default, "And" in
    // the swapped layout.
    QString caption = CollectionIndex() > 0 ? GetText(SwappedLayout(this) ? 2402 : 2401) : GetText(2400);
    if (const TQClass_QQAnd* first = Ands()->And(0))
        caption += QStringLiteral("  ") + first->GetUserClassName() + QStringLiteral("  ...");
    return caption;
}

int TQClass_QQOr::GetImageIndex() const {
    // The two image numbers of TQClass_QQAnd, exchanged, so group and condition differ in both
    // layouts.
    return SwappedLayout(this) ? 154 : 155;
}

bool TQClass_QQOr::CollectionCompareItemID(QString& ID) const {
    ID = GetUserClassName();
    return true;
}

void TQClass_QQOr::TreeViewUI_CreateChildNodes() {
    TQClass_QQAnds& ands = *Ands();
    // Hangs the conditions directly below the group's node and leaves out the list object between
    // them.
    for (int i = 0; i < ands.Count(); ++i)
        if (TQClass_QQAnd* item = ands.And(i)) TreeViewUI_AddChildClass(item);
}

TQClass_QQAnds* TQClass_QQOr::Ands() const {
    return GetObjectAs<TQClass_QQAnds>(1);
}

TQClass_QQAnd* TQClass_QQOr::AddAnd() {
    return Ands()->AddClassToCollection<TQClass_QQAnd>();
}

TQClass_QQAnd* TQClass_QQOr::AddAnd(const QString& AFieldName, const QString& ACondition, bool AParamRequired) {
    TQClass_QQAnd* item = AddAnd();
    item->SetFieldName(AFieldName);
    item->SetCondition(ACondition);
    item->SetParamRequired(AParamRequired);
    return item;
}

bool TQClass_QQOr::UseExtendedSyntax() const {
    for (int i = 0; i < Ands()->Count(); ++i)
        if (const TQClass_QQAnd* item = Ands()->And(i); item && item->UseExtendedSyntax()) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Tree

namespace {

// Every condition of every group, in order.
template <class Tree, class F> void ForEachCondition(Tree& AWhere, F&& AVisit) {
    // Visits to the end without an early exit, so callers that look for a match have to keep an
    // earlier hit themselves. Items of another class are skipped.
    for (int g = 0; g < AWhere.Count(); ++g)
        if (const TQClass_QQOr* group = AWhere.Or(g))
            for (int a = 0; a < group->Ands()->Count(); ++a)
                if (TQClass_QQAnd* item = group->Ands()->And(a)) AVisit(*item);
}

} // namespace

void TQClass_QQWhere::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQOr::Class());
}

void TQClass_QQWhere::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQOr::Class();
    CollectionOptions.PropsMsg = 306;
    CollectionOptions.HintRes = 3256;
}

QString TQClass_QQWhere::GetUserClassName() const {
    return GetText(1948);
}

TQClass_QQOr* TQClass_QQWhere::Or(int AIndex) const {
    return dynamic_cast<TQClass_QQOr*>(CollectionItemClass(AIndex));
}

TQClass_QQOr* TQClass_QQWhere::AddOr() {
    return AddClassToCollection<TQClass_QQOr>();
}

bool TQClass_QQWhere::IsAndTree() const {
    // Only the direct parent is asked. A tree without a parent, or below an object that does not
    // answer the interface, gets the default layout.
    const auto* layout = dynamic_cast<const IQuarvoWhereLayout*>(ParentQuarvo);
    return layout && layout->WhereAndTree();
}

// Has to run before a clause is built for execution, since WhereTerm reads FinalCondition there.
// Optional parameters without a value count as missing too; HasEmptyParams is the test for
// required ones alone.
bool TQClass_QQWhere::CheckFinalConditions() {
    bool missing = false;
    ForEachCondition(*this, [&](TQClass_QQAnd& AItem) {
        if (AItem.IsParam()) {
            if (AItem.FinalCondition.isEmpty()) missing = true;
            return;
        }
        AItem.FinalCondition = AItem.Condition();
        // A value left from an earlier run must not stay beside the new text.
        AItem.FinalValue.clear();
    });
    return missing;
}

bool TQClass_QQWhere::HasParams() const {
    bool found = false;
    ForEachCondition(*this, [&](const TQClass_QQAnd& AItem) { found = found || AItem.IsParam(); });
    return found;
}

bool TQClass_QQWhere::HasEmptyParams() const {
    bool found = false;
    ForEachCondition(*this, [&](const TQClass_QQAnd& AItem) {
        found = found || (AItem.IsParam() && AItem.ParamRequired() && AItem.FinalCondition.isEmpty());
    });
    return found;
}

// As FinalOperator stays, the next SetFinalConditionParam still uses the operator chosen before.
void TQClass_QQWhere::ClearParams() {
    ForEachCondition(*this, [](TQClass_QQAnd& AItem) {
        AItem.RuntimeParam.clear();
        AItem.FinalCondition.clear();
        AItem.FinalValue.clear();
    });
}

bool TQClass_QQWhere::HasTable(const QString& ATableName) const {
    bool found = false;
    ForEachCondition(*this, [&](const TQClass_QQAnd& AItem) {
        // The test of found keeps a hit: without it the next condition would overwrite the result.
        if (found || !AItem.IsDefined()) return;
        const QString field = AItem.FieldName();
        const qsizetype point = field.indexOf(QLatin1Char('.'));
        // A field without a point has an empty table part, so "NAME" does not match the table
        // "NAME"; "KUNDE.NAME" matches "kunde".
        found = SameText(point < 0 ? QString() : field.left(point), ATableName);
    });
    return found;
}

QString TQClass_QQWhere::GetFieldList() const {
    TStringList fields;
    // Ignoring duplicates works only in a sorted list, so the sorting has to be switched on before
    // the fields are added.
    fields.SetSorted(true);
    fields.SetDuplicates(TDuplicates::dupIgnore);
    ForEachCondition(*this, [&](const TQClass_QQAnd& AItem) {
        if (AItem.IsDefined()) fields.Add(AItem.FieldName());
    });
    QStringList joined;
    for (int i = 0; i < fields.Count(); ++i) joined << fields[i];
    return joined.join(QStringLiteral(", "));
}

void TQClass_QQWhere::AddToSelectList(TStringList& AList) const {
    ForEachCondition(*this, [&](const TQClass_QQAnd& AItem) {
        // Keeps the order of the list and puts new fields at its end; whether a field is already
        // there is decided by the list's own comparison.
        if (AItem.IsDefined() && AList.IndexOf(AItem.FieldName()) < 0) AList.Add(AItem.FieldName());
    });
}

bool TQClass_QQWhere::UseExtendedSyntax() const {
    for (int g = 0; g < Count(); ++g)
        if (const TQClass_QQOr* group = Or(g); group && group->UseExtendedSyntax()) return true;
    return false;
}

// Extended conditions cannot go to the database, so for an execution they are left out in a way
// that can only widen the result, never lose a record that the later evaluation in memory would
// accept. Without the execute option they stay in.
std::vector<std::vector<const TQClass_QQAnd*>>
TQClass_QQWhere::WhereConditions(TQQ_QueryBuildSQLOptions Options) const {
    std::vector<std::vector<const TQClass_QQAnd*>> groups;
    const bool swapped = IsAndTree();
    const bool execute = Options.Contains(TQQ_QueryBuildSQLOption::qbusqlo_Execute);
    // Two or more groups of the default layout with an extended condition: the database is asked for everything,
    // and the extended conditions are evaluated in memory afterwards.
    if (execute && !swapped && Count() > 1 && UseExtendedSyntax()) return groups;
    for (int g = 0; g < Count(); ++g) {
        const TQClass_QQOr* group = Or(g);
        if (!group) continue;
        // The group is an OR here. For "A or INTREE B", sending A alone would lose the records
        // that match only B, so the whole group is dropped.
        if (swapped && execute && group->UseExtendedSyntax()) continue;
        std::vector<const TQClass_QQAnd*> used;
        for (int a = 0; a < group->Ands()->Count(); ++a) {
            const TQClass_QQAnd* item = group->Ands()->And(a);
            // In the default layout this is reached with an extended condition only for a single
            // AND group. Leaving one part out of an AND widens the result, so the remaining parts
            // can still be sent.
            if (!item || (execute && item->UseExtendedSyntax()) || !item->UseInWhere()) continue;
            used.push_back(item);
        }
        // An empty group would give an empty text between two joining words.
        if (!used.empty()) groups.push_back(std::move(used));
    }
    return groups;
}

QString TQClass_QQWhere::GetWhereClausel(TQQ_QueryBuildSQLOptions Options, bool FieldNamesInDollars) const {
    const bool swapped = IsAndTree();
    const QString inner = swapped ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
    const QString outer = swapped ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    const auto wrapped = [](const QStringList& AParts, const QString& AJoiner) {
        const QString text = AParts.join(AJoiner);
        // A single part gets no further brackets, as each term brings its own. Groups (a, b) and
        // (c) in the default layout give (((a) AND (b)) OR (c)).
        return AParts.size() > 1 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
    };
    QStringList groupTexts;
    // With no group left, both joins yield an empty text, which means no restriction.
    for (const auto& group : WhereConditions(Options)) {
        QStringList terms;
        for (const TQClass_QQAnd* item : group) terms << item->WhereTerm(Options, FieldNamesInDollars);
        groupTexts << wrapped(terms, inner);
    }
    return wrapped(groupTexts, outer);
}

TQDO_SQLClause TQClass_QQWhere::GetWhereClauselBound(TQQ_QueryBuildSQLOptions Options) const {
    const bool swapped = IsAndTree();
    std::vector<TQDO_SQLClause> groupClauses;
    for (const auto& group : WhereConditions(Options)) {
        std::vector<TQDO_SQLClause> terms;
        for (const TQClass_QQAnd* item : group) terms.push_back(item->WhereTermBound(Options));
        // The flag asks for OR: inside a group in the swapped layout, between groups in the
        // default one. It has to match the inner and outer words of GetWhereClausel.
        groupClauses.push_back(QDO_QueryJoinTerms(terms, swapped));
    }
    return QDO_QueryJoinTerms(groupClauses, !swapped);
}

} // namespace quarvo
