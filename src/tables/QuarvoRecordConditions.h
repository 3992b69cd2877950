// Record conditions: Boolean texts over the fields of a record, with four list and pattern operators that the
// formula language lacks. A condition is turned into a plain formula for one record and handed to
// EvaluateConditionFormula: field references become the record's values written as literals, and every operator use
// becomes "(1=1)" or "(1=0)". Table selections, read-only and visibility rules of input masks, plausibility rules,
// dictionary restrictions, conditional links and cell designs use them.
//
// The language:
// - "$NAME$" refers to a field (names compared without regard to case); "$%CELLTEXT$" stands for a single value
//   where no record is involved.
// - After a reference, optionally with a text containing NOT between it and the keyword (which negates):
//   LIKE 'pattern' (pattern match, case-sensitive, with the caller's wildcards), HAS list (an item of the value,
//   read as a comma-separated list, matches an entry of the list with "%" and "_"), INTREE list (the value is a code
//   of the subtree of a listed code in the field's dictionary tree). A list is "(...)" of quoted items (one quoted
//   item when it holds exactly two quotes) or one quoted text 'a,b,c'.
// - A reference directly followed by "=NULL" or "<>NULL": the value is empty / not empty (NOT does not apply).
// - Everything else is formula text.
//
// Values enter the formula as literals by field type (ValueToSQLLiteral): numbers with ".", dates as 'yyyymmdd',
// time stamps as 'yyyymmddhhmmss', all other texts quoted with every apostrophe doubled, so that no value can change
// a condition's logic. An empty value of a record becomes "(1=0) and '0'" (text and date fields) or "(1=0) and 0",
// so that any comparison with it is false.
//
// The work is split so that a condition used for many records is analysed once: PrepareRecordCondition rewrites
// it and lists the operators; EvaluatePreparedCondition substitutes one record's values and evaluates.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"

#include <QChar>
#include <QString>
#include <memory>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Record;
class TStringList;

enum class Tint_OpParamType : quint8 { opt_FieldValue, opt_InTree, opt_Like, opt_Has, opt_IsNULL, opt_IsNotNULL };
QUARVO_ENUM_RANGE(Tint_OpParamType, opt_FieldValue, opt_IsNotNULL)

// One prepared operator or field reference.
class int_OpParam : public TObject {
public:
    int_OpParam();
    ~int_OpParam() override;

    Tint_OpParamType OpType = Tint_OpParamType::opt_FieldValue;
    // The placeholder in the prepared text: "$§OPCODE_" + running number + "$" for operators; the reference as
    // written, with its two "$", for field values.
    QString OpName;
    bool OpNot = false;
    // The field's index in the field definitions; 0 for %CELLTEXT; -1 when the definitions lack the field.
    int FldIndex = -1;
    TQuarvoFieldType FldType = TQuarvoFieldType::quarft_Text;
    // The LIKE pattern.
    QString OpValue;
    // INTREE on a field with a definition: the codes of the subtrees of the listed codes in the field's dictionary
    // tree (empty when the dictionary has no tree), sorted when searched.
    std::unique_ptr<TStringList> TreeCodes;
    // HAS: the list entries.
    std::unique_ptr<TStringList> OpCodeList;
};

using Tint_OpParams = TQuarvoObjectCollectionBase<int_OpParam>;

// Rewrites the condition: the operators are compiled in the keyword order INTREE, HAS, LIKE, "=NULL", "<>NULL",
// each found (also inside names or quoted texts) with the nearest pair of "$" before it as its field reference, and
// every occurrence of the whole operator text is replaced by its placeholder; then an opt_FieldValue entry is added
// for every other reference. An operator that cannot be read (no reference, no operand) stops the compiling of its
// keyword and stays in the text, where it makes the formula fail. Without FieldDefs only %CELLTEXT is known, of
// the cell field type. Never raises. Ops is filled, not cleared.
QString PrepareRecordCondition(const TQClass_FieldDefs* FieldDefs, TQuarvoFieldType CellFieldType,
                               const QString& Condition, Tint_OpParams& Ops);
// Substitutes the values of the record (without record: Value for every operand) and evaluates. ReducedText gets
// the formula as handed to the evaluator, or as far as substitution got. ValueMissing reports a field missing from
// the definitions or an empty operand of LIKE, HAS or INTREE. Strict gives false at the first missing field; lenient
// leaves its reference in the text, where it makes the formula fail. Exceptions of the evaluator pass through.
bool EvaluatePreparedCondition(const QString& PreparedText, const Tint_OpParams& Ops, const TQClass_Record* Record,
                               const QString& Value, QString& ReducedText, bool EmptyNumericAsEmpty, bool Strict,
                               bool& ValueMissing, QChar MultiJoker, QChar SingleJoker);
// A record condition prepared once for many records and evaluated leniently, as a table selection does
// (EvaluatePreparedCondition with EmptyNumericAsEmpty and Strict false). The comparison of one numeric field with a
// number written as digits, optionally with "." and digits ("$DEPTH$ > 600", "600 <= $DEPTH$"), is kept as such:
// a record whose value is written the same way is answered by comparing the two numbers, as the formula evaluator
// compares them. Every other record and every other condition goes through EvaluatePreparedCondition.
class TPreparedRecordCondition {
public:
    TPreparedRecordCondition(const TQClass_FieldDefs* FieldDefs, const QString& Condition);
    ~TPreparedRecordCondition();

    // EvaluatePreparedCondition's result and ValueMissing for the record; exceptions of the evaluator pass through.
    bool Evaluate(const TQClass_Record* Record, bool& ValueMissing, QChar MultiJoker, QChar SingleJoker);
    // The reduced text of the last evaluation, as EvaluatePreparedCondition gives it (also when it raised); empty
    // before the first.
    QString ReducedText() const;

private:
    enum class TComparison : quint8 { None, Equal, Less, Greater, NotEqual, LessEqual, GreaterEqual };
    enum class TLastEvaluation : quint8 { None, Formula, Comparison };

    QString FPrepared;
    Tint_OpParams FOps;
    // The kept comparison: the field's operator, the number and which side the field stands on.
    TComparison FComparison = TComparison::None;
    const int_OpParam* FField = nullptr;
    bool FFieldFirst = true;
    double FNumber = 0;
    TLastEvaluation FLast = TLastEvaluation::None;
    QString FReducedText;   // of the last evaluation through the formula
    QString FLastLiteral;   // of the last evaluation by comparison
};

// False for an empty condition or without record or field definitions; else prepared (cell type text) and
// evaluated strictly; false when anything raises.
bool EvaluateRecordCondition(const QString& Condition, const TQClass_Record* Record, const TQClass_FieldDefs* FieldDefs,
                             bool EmptyNumericAsEmpty, bool& ValueMissing, QChar MultiJoker, QChar SingleJoker);
// A condition tree that gives its clause as text (the condition tree of queries, in the query model): with
// FieldNamesInDollars the field names stand between "$", so that the clause is a record condition for
// RecordMatchesCondition. Empty when nothing restricts.
class IQuarvoWhereClause {
public:
    QUARVO_INTERFACE(IQuarvoWhereClause, "{5B0D7E2A-3C41-4F8E-9A6B-2E7D1C9F4A31}")
    virtual QString GetWhereClausel(TQQ_QueryBuildSQLOptions Options, bool FieldNamesInDollars) const = 0;

protected:
    ~IQuarvoWhereClause() = default;
};

// EvaluateRecordCondition with the wildcards "%" and "_"; false whenever a value is missing.
bool RecordMatchesCondition(const QString& Condition, const TQClass_Record* Record, const TQClass_FieldDefs* FieldDefs);
// One cell text against a condition over $%CELLTEXT$: false for an empty value or condition and when anything
// raises.
bool EvaluateValueCondition(const QString& Value, const QString& Condition, TQuarvoFieldType CellFieldType,
                            bool EmptyNumericAsEmpty, QChar MultiJoker, QChar SingleJoker);

} // namespace quarvo
