// The condition tree of a single query: a list of groups, each a list of conditions. In the default layout the
// conditions of a group are joined by AND and the groups by OR; a tree whose parent answers IQuarvoWhereLayout with
// AndTree set (a single query) swaps the two. A tree can also stand alone below another object (a dictionary's
// database option); it then uses the default layout.
//
// A condition is a field name (normally TABLE.FIELD) and an operator with its value as SQL text, for example
// ">=1000" or "= 'K'"; ":?" in place of the value makes it a parameter condition, whose value is given for each run
// (RuntimeParam, FinalCondition, FinalOperator). "INTREE" anywhere in the condition marks extended syntax, which
// only the in-memory evaluation of record conditions understands.
//
// The clause comes in three forms: the text of the preview and of the SQL builder (GetWhereClausel), the same with
// the field names between "$" for the in-memory evaluation, and the bound form for the database
// (GetWhereClauselBound), whose values are bound and whose names are checked by the database layer.
//
// Nothing raises but the bound form: an undefined condition (empty field name or condition text) takes part in no
// test, list and clause. The bound form raises EConvertError for an interval parameter whose value is no number and
// refuses (EQuarvoError "IERR:QQTEMPLATE ...") a condition whose text it cannot carry with its values bound.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"
#include "tables/QuarvoRecordConditions.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace quarvo {

class TStringList;

// The layout of a condition tree, answered by the object that holds it (the single query).
class IQuarvoWhereLayout {
public:
    QUARVO_INTERFACE(IQuarvoWhereLayout, "{9E3A5C17-6B2D-4D80-8F41-7C2B0A6E5D93}")
    // False: an OR of AND groups; true: an AND of OR groups.
    virtual bool WhereAndTree() const = 0;

protected:
    ~IQuarvoWhereLayout() = default;
};

// One condition (class 409): 1 FieldName, 2 Condition, 3 DefaultValue, 4 ParamRequired (byte Boolean, true),
// 5 LastParamValue, 6 LastOperator, 7 AddDistanceValue (byte Boolean, false), 8 DistanceValue (double, 0).
class TQClass_QQAnd : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQAnd, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // RuntimeParam, FinalCondition, FinalOperator and then FinalValue come along.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Undefined: FieldName, a blank and "(" text 3469 ")"; defined: for a later condition of its group text 2402
    // "And" (2401 "Or" in the swapped layout) and a blank, then FieldName, a blank and Condition.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(QString& ID) const override;
    void InitHelp() override { SetHelpClassID(6926); }

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& Value) { SetPVString(1, Value); }
    QString Condition() const { return GetPVString(2); }
    void SetCondition(const QString& Value) { SetPVString(2, Value); }
    QString DefaultValue() const { return GetPVString(3); }
    void SetDefaultValue(const QString& Value) { SetPVString(3, Value); }
    bool ParamRequired() const { return GetPVBoolean(4); }
    void SetParamRequired(bool Value) { SetPVBoolean(4, Value); }
    QString LastParamValue() const { return GetPVString(5); }
    void SetLastParamValue(const QString& Value) { SetPVString(5, Value); }
    QString LastOperator() const { return GetPVString(6); }
    void SetLastOperator(const QString& Value) { SetPVString(6, Value); }
    bool AddDistanceValue() const { return GetPVBoolean(7); }
    void SetAddDistanceValue(bool Value) { SetPVBoolean(7, Value); }
    double DistanceValue() const { return GetPVReal(8); }
    void SetDistanceValue(double Value) { SetPVReal(8, Value); }

    // FieldName and Condition both non-empty.
    bool IsDefined() const;
    // Defined and the condition holds ":?".
    bool IsParam() const;
    // Defined, and no parameter condition, or a required one, or one with a value for this run.
    bool UseInWhere() const;
    // Defined and "INTREE" (any case) in the condition.
    bool UseExtendedSyntax() const;
    // Appends the codes of the condition's value list: the text between the last ")" and its matching "(" is the
    // list; with exactly two quotes in it the text between them is one code, otherwise each comma-separated part
    // gives the text between its last two quotes (empty without). Without a list, the text between the last two
    // quotes of the condition when it is not empty.
    void GetCodeList(TStringList& AList) const;
    // FinalOperator and LastOperator := S.
    void SetFinalOperatorParam(const QString& S);
    // S is the value formatted for the database. FinalCondition := FinalOperator + S, or, without FinalOperator,
    // the condition's text before its first ":?" (trailing blanks removed) + S; unchanged for a condition without
    // ":?". The typed value of the second form is what the bound form binds (the first form clears it: the bound
    // form then reads FinalCondition).
    void SetFinalConditionParam(const QString& S);
    void SetFinalConditionParam(const QString& S, const QVariant& AValue);
    // The text before the first ":?" with trailing blanks removed.
    QString ParamOperator() const;
    // "TextCondition": the operator, then the value in single quotes with each quote in it doubled.
    static QString TextCondition(const QString& AOperator, const QString& AValue);

    // The term of the clause: "(" name " " text ")" (text: Condition for a preview, else FinalCondition), or the
    // interval "((" name " >= " V "-" D ") AND (" name " <= " V "+" D "))" of an interval parameter.
    QString WhereTerm(TQQ_QueryBuildSQLOptions Options, bool FieldNamesInDollars) const;
    // The same term with its values bound: the interval's bounds V-D and V+D computed as numbers (EConvertError for
    // a value that is no number); a parameter's typed value when it has one, else the operator and value read from
    // the text.
    TQDO_SQLClause WhereTermBound(TQQ_QueryBuildSQLOptions Options) const;

    // Run-time only.
    QString RuntimeParam;
    QString FinalCondition;
    QString FinalOperator;
    // The typed value of FinalCondition (a QVariantList for a value list); invalid when FinalCondition is to be read.
    QVariant FinalValue;
    // The parameter dialog's edit of the half-width; nothing else reads it.
    void* DistanceEdit = nullptr;
};

// The conditions of a group (class 410), an owning list of TQClass_QQAnd.
class TQClass_QQAnds : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQAnds, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(6926); }
    TQClass_QQAnd* And(int AIndex) const;
};

// One group (class 411): 1 Ands.
class TQClass_QQOr : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQOr, TQ_Quarvo)
public:
    void InitProperties() override;
    // The first group text 2400 "If", later ones 2401 "Or" (2402 "And" in the swapped layout); then two blanks, the
    // caption of the first condition and "  ..." when the group has conditions.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(QString& ID) const override;
    void InitHelp() override { SetHelpClassID(6922); }
    // The conditions are the group's nodes; the list has none of its own.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QQAnds* Ands() const;
    // A new condition at the end of the group.
    TQClass_QQAnd* AddAnd();
    TQClass_QQAnd* AddAnd(const QString& AFieldName, const QString& ACondition, bool AParamRequired);
    bool UseExtendedSyntax() const;
};

// The condition tree (class 412), an owning list of TQClass_QQOr.
class TQClass_QQWhere : public TQ_Quarvo, public IQuarvoWhereClause {
    QUARVO_CLASS(TQClass_QQWhere, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 92; }
    quint16 GetClassChangeMsg() const override { return 306; }
    void InitHelp() override { SetHelpClassID(6920); }

    TQClass_QQOr* Or(int AIndex) const;
    // A new empty group at the end.
    TQClass_QQOr* AddOr();
    // The layout: true only when the parent is a single query whose AndTree is set.
    bool IsAndTree() const;

    // Plain conditions get FinalCondition := Condition; true when some parameter condition has no FinalCondition.
    bool CheckFinalConditions();
    // Some condition is a parameter condition.
    bool HasParams() const;
    // Some required parameter condition has no FinalCondition.
    bool HasEmptyParams() const;
    // RuntimeParam, FinalCondition and FinalValue of every condition emptied; FinalOperator stays.
    void ClearParams();
    // The table part (before the first ".") of a defined condition's field equals the name, without regard to case.
    bool HasTable(const QString& ATableName) const;
    // The fields of the defined conditions, sorted without regard to case, each once, joined by ", ".
    QString GetFieldList() const;
    // Appends each field of a defined condition that the list does not hold yet.
    void AddToSelectList(TStringList& AList) const;
    bool UseExtendedSyntax() const;

    // The clause without the keyword WHERE; empty when nothing restricts. Only qbusqlo_Preview and
    // qbusqlo_Execute of the options matter.
    QString GetWhereClausel(TQQ_QueryBuildSQLOptions Options, bool FieldNamesInDollars) const override;
    // The same clause with its values bound (see the header note for what raises).
    TQDO_SQLClause GetWhereClauselBound(TQQ_QueryBuildSQLOptions Options) const;

private:
    // The conditions that take part, group by group (groups without one left out).
    std::vector<std::vector<const TQClass_QQAnd*>> WhereConditions(TQQ_QueryBuildSQLOptions Options) const;
};

} // namespace quarvo
