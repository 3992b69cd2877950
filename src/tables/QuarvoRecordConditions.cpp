#include "tables/QuarvoRecordConditions.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQuarvo_FormelTree.h"

#include <array>
#include <charconv>
#include <utility>

namespace quarvo {

namespace {

using enum Tint_OpParamType;

const QString TrueText = QStringLiteral("(1=1)");
const QString FalseText = QStringLiteral("(1=0)");
const QString CellTextName = QStringLiteral("%CELLTEXT");

struct TOperatorKeyword {
    const char* Keyword;
    Tint_OpParamType OpType;
};
// The order of compiling.
constexpr std::array<TOperatorKeyword, 5> OperatorKeywords{{
    {"INTREE", opt_InTree},
    {"HAS", opt_Has},
    {"LIKE", opt_Like},
    {"=NULL", opt_IsNULL},
    {"<>NULL", opt_IsNotNULL},
}};

QString OpCodePlaceholder(int Number) {
    return QStringLiteral("$§OPCODE_%1$").arg(Number);
}

// The field of a reference name: its index and type in the definitions; without definitions only %CELLTEXT (index
// 0, the cell field type) is known.
void LookUpField(const TQClass_FieldDefs* FieldDefs, TQuarvoFieldType CellFieldType, const QString& Name,
                 int_OpParam& Op) {
    if (FieldDefs) {
        Op.FldIndex = FieldDefs->FindFieldIndex(Name);
        if (const TQClass_FieldDef* field = FieldDefs->FieldDef(Op.FldIndex)) Op.FldType = field->FieldTypeType();
    } else if (SameText(Name, CellTextName)) {
        Op.FldIndex = 0;
        Op.FldType = CellFieldType;
    }
}

// The codes of the dictionary subtrees that INTREE lists: the codes below the class-tree node of every listed code
// in the field's loaded dictionary. The list stays empty without a loaded dictionary or its tree, so INTREE is then
// false for every value (true when negated).
void CreateTreeCodes(const TQClass_FieldDef* Field, const TStringList& Listed, int_OpParam& Op) {
    Op.TreeCodes = std::make_unique<TStringList>();
    Op.TreeCodes->SetCaseSensitive(true);
    if (const IQuarvoDictionary* dictionary = Field ? Field->DICT_GetDictionary() : nullptr)
        dictionary->GetTreeCodesBelow(Listed, *Op.TreeCodes);
}

// Compiles the next use of the keyword into an operator. False when the keyword does not occur or its use cannot be
// read; then the text stays as it is.
bool CompileOperator(const TQClass_FieldDefs* FieldDefs, TQuarvoFieldType CellFieldType,
                     const TOperatorKeyword& Keyword, QString& Text, int& Counter, Tint_OpParams& Ops) {
    const QString keyword = QLatin1String(Keyword.Keyword);
    const int position = int(UpperCase(Text).indexOf(keyword));
    if (position < 0) return false;
    const int close = position > 0 ? int(Text.lastIndexOf(QLatin1Char('$'), position - 1)) : -1;
    const int open = close > 0 ? int(Text.lastIndexOf(QLatin1Char('$'), close - 1)) : -1;
    if (close < 0 || open < 0) return false;

    auto op = std::make_unique<int_OpParam>();
    op->OpType = Keyword.OpType;
    TStringList list;
    int end = position + int(keyword.size()) - 1;
    switch (Keyword.OpType) {
    case opt_InTree:
    case opt_Has:
        if (!ParseValueListAt(Text, position, int(keyword.size()), list, end)) return false;
        break;
    case opt_Like:
        if (!ParseQuotedValueAt(Text, position, int(keyword.size()), op->OpValue, end)) return false;
        break;
    default:
        break;
    }

    op->OpName = OpCodePlaceholder(Counter + 1);
    op->OpNot = ContainsTextIgnoreCase(QStringLiteral("NOT"), Text.mid(close + 1, position - close - 1));
    LookUpField(FieldDefs, CellFieldType, AnsiUpperCase(Text.mid(open + 1, close - open - 1)), *op);
    if (Keyword.OpType == opt_InTree && FieldDefs && op->FldIndex >= 0)
        CreateTreeCodes(FieldDefs->FieldDef(op->FldIndex), list, *op);
    if (Keyword.OpType == opt_Has) op->OpCodeList = std::make_unique<TStringList>(list);

    const QString replaced = ReplaceAllTextIgnoreCase(Text, Text.mid(open, end - open + 1), op->OpName);
    if (replaced == Text) return false;
    Text = replaced;
    ++Counter;
    Ops.Insert(std::move(op));
    return true;
}

bool HasOpName(const Tint_OpParams& Ops, const QString& Name) {
    for (const int_OpParam* op : Ops)
        if (SameText(op->OpName, Name)) return true;
    return false;
}

// The literal of a record's value in the formula; an empty value makes every comparison with it false.
QString RecordValueLiteral(const QString& Value, TQuarvoFieldType FieldType) {
    if (!Value.isEmpty()) return ValueToSQLLiteral(Value, FieldType, false);
    if (FieldType == TQuarvoFieldType::quarft_Text || FieldType == TQuarvoFieldType::quarft_Date)
        return QStringLiteral("(1=0) and '0'");
    return QStringLiteral("(1=0) and 0");
}

// A number written as digits, optionally followed by "." and digits: true with its value.
bool ReadPlainNumber(QStringView Text, double& Value) {
    std::array<char, 64> ascii{};
    if (Text.isEmpty() || Text.size() > qsizetype(ascii.size())) return false;
    qsizetype point = -1;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text[i].unicode();
        if (c == u'.' && point < 0 && i > 0)
            point = i;
        else if (c < u'0' || c > u'9')
            return false;
        ascii[size_t(i)] = char(c);
    }
    if (point == Text.size() - 1) return false;
    const char* end = ascii.data() + Text.size();
    const auto read = std::from_chars(ascii.data(), end, Value, std::chars_format::fixed);
    return read.ptr == end && read.ec == std::errc();
}

// The comparison operator at the start of the text and its length; 0 when none stands there.
int ReadComparison(QStringView Text, int& Comparison) {
    static constexpr std::array<std::pair<const char16_t*, int>, 6> spellings{{
        {u"<>", 4}, {u"<=", 5}, {u">=", 6}, {u"=", 1}, {u"<", 2}, {u">", 3},
    }};
    for (const auto& [spelling, comparison] : spellings) {
        const QStringView s(spelling);
        if (Text.startsWith(s)) {
            Comparison = comparison;
            return int(s.size());
        }
    }
    return 0;
}

QStringView TrimmedBlanks(QStringView Text) {
    while (!Text.isEmpty() && Text.front() == QLatin1Char(' ')) Text = Text.mid(1);
    while (!Text.isEmpty() && Text.back() == QLatin1Char(' ')) Text.chop(1);
    return Text;
}

} // namespace

int_OpParam::int_OpParam() = default;
int_OpParam::~int_OpParam() = default;

QString PrepareRecordCondition(const TQClass_FieldDefs* FieldDefs, TQuarvoFieldType CellFieldType,
                               const QString& Condition, Tint_OpParams& Ops) {
    QString text = Condition;
    int counter = 0;
    for (const TOperatorKeyword& keyword : OperatorKeywords)
        while (CompileOperator(FieldDefs, CellFieldType, keyword, text, counter, Ops)) {
        }

    // A name with a "." is read as the field after its table part, unless the list holds a field of the whole name
    // (the selection fields of a macro are named after their placeholders, "TABLE.FIELD" included).
    TStringList references;
    TStringList wholeNames;
    ExtractMacros(text, references);
    if (FieldDefs && text.contains(QLatin1Char('.'))) ExtractMacros(text, wholeNames, nullptr, false, false, true);
    for (int i = 0; i < references.Count(); ++i) {
        QString reference = references.Strings(i);
        if (FieldDefs && i < wholeNames.Count() && wholeNames.Strings(i) != reference &&
            FieldDefs->FindFieldIndex(AnsiUpperCase(Trim(wholeNames.Strings(i)))) >= 0)
            reference = wholeNames.Strings(i);
        const QString name = QLatin1Char('$') + reference + QLatin1Char('$');
        if (HasOpName(Ops, name)) continue;
        auto op = std::make_unique<int_OpParam>();
        op->OpName = name;
        LookUpField(FieldDefs, CellFieldType, AnsiUpperCase(Trim(reference)), *op);
        Ops.Insert(std::move(op));
    }
    return text;
}

bool EvaluatePreparedCondition(const QString& PreparedText, const Tint_OpParams& Ops, const TQClass_Record* Record,
                               const QString& Value, QString& ReducedText, bool EmptyNumericAsEmpty, bool Strict,
                               bool& ValueMissing, QChar MultiJoker, QChar SingleJoker) {
    ValueMissing = false;
    QString text = PreparedText;
    ReducedText = text;
    const auto replace = [&](const int_OpParam& op, const QString& by) {
        text = ReplaceAllTextIgnoreCase(text, op.OpName, by);
        ReducedText = text;
    };
    const auto replaceResult = [&](const int_OpParam& op, bool result) {
        replace(op, result != op.OpNot ? TrueText : FalseText);
    };

    for (const int_OpParam* op : Ops) {
        if (op->FldIndex == -1) {
            ValueMissing = true;
            if (Strict && PreparedText.contains(QLatin1Char('$'))) return false;
            continue;
        }
        const QString value = Record ? Record->GetValue(op->FldIndex) : Value;
        switch (op->OpType) {
        case opt_FieldValue:
            replace(*op, Record ? RecordValueLiteral(value, op->FldType)
                                : ValueToSQLLiteral(value, op->FldType, EmptyNumericAsEmpty));
            break;
        case opt_InTree:
            if (!Record || !op->TreeCodes) break;
            if (value.isEmpty()) {
                ValueMissing = true;
                replaceResult(*op, false);
                break;
            }
            op->TreeCodes->Sort();
            replaceResult(*op, op->TreeCodes->IndexOf(value) >= 0);
            break;
        case opt_Like:
            if (value.isEmpty()) ValueMissing = true;
            replaceResult(*op, MatchWildcard(value, op->OpValue, MultiJoker, SingleJoker, true));
            break;
        case opt_Has:
            if (Record && !op->OpCodeList) break;
            if (value.isEmpty()) {
                ValueMissing = true;
                replaceResult(*op, false);
                break;
            }
            replaceResult(*op, op->OpCodeList && MatchesAnyPattern(value, *op->OpCodeList));
            break;
        case opt_IsNULL:
            replace(*op, value.isEmpty() ? TrueText : FalseText);
            break;
        case opt_IsNotNULL:
            replace(*op, value.isEmpty() ? FalseText : TrueText);
            break;
        default:
            break;
        }
    }
    text = ReplaceCalcMacros(text, 0, false);
    ReducedText = text;
    return EvaluateConditionFormula(text);
}

TPreparedRecordCondition::TPreparedRecordCondition(const TQClass_FieldDefs* FieldDefs, const QString& Condition) {
    FPrepared = PrepareRecordCondition(FieldDefs, TQuarvoFieldType::quarft_Text, Condition, FOps);
    // The kept comparison: one numeric field, compared with a number, nothing else in the text but blanks.
    if (FOps.Count() != 1) return;
    const int_OpParam* field = FOps.At(0);
    if (field->OpType != opt_FieldValue || field->FldIndex < 0 ||
        (field->FldType != TQuarvoFieldType::quarft_Int && field->FldType != TQuarvoFieldType::quarft_Double))
        return;
    const QStringView text = TrimmedBlanks(FPrepared);
    const QStringView name = field->OpName;
    const bool fieldFirst = text.startsWith(name);
    if (!fieldFirst && !text.endsWith(name)) return;
    QStringView rest = TrimmedBlanks(fieldFirst ? text.mid(name.size()) : text.chopped(name.size()));
    int comparison = 0;
    double number = 0;
    if (fieldFirst) {
        const int length = ReadComparison(rest, comparison);
        if (length == 0 || !ReadPlainNumber(TrimmedBlanks(rest.mid(length)), number)) return;
    } else {
        qsizetype digits = 0;
        while (digits < rest.size() && (rest[digits].isDigit() || rest[digits] == QLatin1Char('.'))) ++digits;
        const QStringView after = TrimmedBlanks(rest.mid(digits));
        const int length = ReadComparison(after, comparison);
        if (length == 0 || length != after.size() || !ReadPlainNumber(rest.left(digits), number)) return;
    }
    FComparison = static_cast<TComparison>(comparison);
    FField = field;
    FFieldFirst = fieldFirst;
    FNumber = number;
}

TPreparedRecordCondition::~TPreparedRecordCondition() = default;

bool TPreparedRecordCondition::Evaluate(const TQClass_Record* Record, bool& ValueMissing, QChar MultiJoker,
                                        QChar SingleJoker) {
    if (FComparison != TComparison::None && Record) {
        QString literal = RecordValueLiteral(Record->GetValue(FField->FldIndex), FField->FldType);
        double value = 0;
        if (ReadPlainNumber(literal, value)) {
            FLast = TLastEvaluation::Comparison;
            FLastLiteral = std::move(literal);
            ValueMissing = false;
            // the formula compares its left operand with its right one
            const double x = FFieldFirst ? value : FNumber;
            const double y = FFieldFirst ? FNumber : value;
            switch (FComparison) {
            case TComparison::Equal: return x == y;
            case TComparison::Less: return x < y;
            case TComparison::Greater: return x > y;
            case TComparison::NotEqual: return x != y;
            case TComparison::LessEqual: return x <= y;
            case TComparison::GreaterEqual: return x >= y;
            case TComparison::None: break;
            }
        }
    }
    FLast = TLastEvaluation::Formula;
    return EvaluatePreparedCondition(FPrepared, FOps, Record, QString(), FReducedText, false, false, ValueMissing,
                                     MultiJoker, SingleJoker);
}

QString TPreparedRecordCondition::ReducedText() const {
    switch (FLast) {
    case TLastEvaluation::Formula: return FReducedText;
    case TLastEvaluation::Comparison: return ReplaceAllTextIgnoreCase(FPrepared, FField->OpName, FLastLiteral);
    case TLastEvaluation::None: break;
    }
    return QString();
}

bool EvaluateRecordCondition(const QString& Condition, const TQClass_Record* Record, const TQClass_FieldDefs* FieldDefs,
                             bool EmptyNumericAsEmpty, bool& ValueMissing, QChar MultiJoker, QChar SingleJoker) {
    ValueMissing = false;
    if (Condition.isEmpty() || !Record || !FieldDefs) return false;
    try {
        Tint_OpParams ops;
        const QString prepared = PrepareRecordCondition(FieldDefs, TQuarvoFieldType::quarft_Text, Condition, ops);
        QString reduced;
        return EvaluatePreparedCondition(prepared, ops, Record, QString(), reduced, EmptyNumericAsEmpty, true,
                                         ValueMissing, MultiJoker, SingleJoker);
    } catch (const std::exception&) {
        return false;
    }
}

bool RecordMatchesCondition(const QString& Condition, const TQClass_Record* Record,
                            const TQClass_FieldDefs* FieldDefs) {
    bool missing = false;
    const bool result =
        EvaluateRecordCondition(Condition, Record, FieldDefs, false, missing, QLatin1Char('%'), QLatin1Char('_'));
    return result && !missing;
}

bool EvaluateValueCondition(const QString& Value, const QString& Condition, TQuarvoFieldType CellFieldType,
                            bool EmptyNumericAsEmpty, QChar MultiJoker, QChar SingleJoker) {
    if (Condition.isEmpty() || Value.isEmpty()) return false;
    try {
        Tint_OpParams ops;
        const QString prepared = PrepareRecordCondition(nullptr, CellFieldType, Condition, ops);
        QString reduced;
        bool missing = false;
        return EvaluatePreparedCondition(prepared, ops, nullptr, Value, reduced, EmptyNumericAsEmpty, true, missing,
                                         MultiJoker, SingleJoker);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace quarvo
