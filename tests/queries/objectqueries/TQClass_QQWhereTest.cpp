// The condition tree of a single query: its WHERE clause in the three forms (preview, in-memory with the field
// names between "$", bound for the database), its parameter bookkeeping and the code lists of its conditions.
#include "definitions/TQClass_QQWhere.h"

#include "base/EQuarvoError.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/Variants.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quarvo;
using enum TQQ_QueryBuildSQLOption;

namespace {

// Bound values may be numbers or texts. Comparing them as text lets one list serve all cases, but
// it does not show which type a value has.
QStringList ValueTexts(const QVariantList& AValues) {
    QStringList texts;
    for (const QVariant& value : AValues) texts << VarAsString(value);
    return texts;
}

// One tree with its expected texts. The same Build result is used for all three forms, so a case
// also shows where the forms differ on purpose, such as in the marker of a preview.
struct WhereCase {
    const char* Name;
    bool AndTree;
    TQQ_QueryBuildSQLOptions Options;
    std::function<void(TQClass_QQWhere&)> Build;
    QString Preview;
    QString InMemory;
    // A null string means that the bound form must throw, while "" means an empty clause. The two
    // must not be exchanged, because the loop tells them apart with isNull.
    QString Bound;
    QStringList BoundValues;
};

void TwoPlainConditions(TQClass_QQOr& AGroup) {
    AGroup.AddAnd(QStringLiteral("A.X"), QStringLiteral(">=1000"), true);
    AGroup.AddAnd(QStringLiteral("A.Y"), QStringLiteral("= 'K'"), true);
}

TEST(WhereClause, EachFormOfTheClauseFollowsTheTreeAndTheOptions) {
    const QString x = QStringLiteral("A.X");
    const QString y = QStringLiteral("A.Y");
    // The builders that use x and y capture them by reference. This is fine as long as they run
    // inside this test, where both still exist.
    const std::vector<WhereCase> cases = {
        {"one group",
         false,
         {},
         [](TQClass_QQWhere& W) { TwoPlainConditions(*W.AddOr()); },
         "((A.X >=1000) AND (A.Y = 'K'))",
         "(($A.X$ >=1000) AND ($A.Y$ = 'K'))",
         "((A.X >= :W0) AND (A.Y = :W1))",
         {"1000", "K"}},
        {"two groups",
         false,
         {},
         [&](TQClass_QQWhere& W) {
             // One condition per group gives OR between them, whereas two conditions in one group
             // gave AND in the case before.
             W.AddOr()->AddAnd(x, QStringLiteral(">=1000"), true);
             W.AddOr()->AddAnd(y, QStringLiteral("= 'K'"), true);
         },
         "((A.X >=1000) OR (A.Y = 'K'))",
         "(($A.X$ >=1000) OR ($A.Y$ = 'K'))",
         "((A.X >= :W0) OR (A.Y = :W1))",
         {"1000", "K"}},
        {"one condition, one pair of parentheses",
         false,
         {},
         [&](TQClass_QQWhere& W) { W.AddOr()->AddAnd(x, QStringLiteral(">=1000"), true); },
         "(A.X >=1000)",
         "($A.X$ >=1000)",
         "(A.X >= :W0)",
         {"1000"}},
        {"swapped layout",
         true,
         {},
         [&](TQClass_QQWhere& W) {
             // With AndTree set the join words change places: conditions within a group are joined
             // by OR and the groups by AND.
             TwoPlainConditions(*W.AddOr());
             // The literal 'Q''s' keeps its doubled quote in both text forms and is bound as the
             // plain value Q's.
             W.AddOr()->AddAnd(QStringLiteral("A.Z"), QStringLiteral("<> 'Q''s'"), true);
         },
         "(((A.X >=1000) OR (A.Y = 'K')) AND (A.Z <> 'Q''s'))",
         "((($A.X$ >=1000) OR ($A.Y$ = 'K')) AND ($A.Z$ <> 'Q''s'))",
         "(((A.X >= :W0) OR (A.Y = :W1)) AND (A.Z <> :W2))",
         {"1000", "K", "Q's"}},
        {"empty tree", false, {}, [](TQClass_QQWhere&) {}, "", "", "", {}},
        {"empty groups and undefined conditions",
         false,
         {},
         [&](TQClass_QQWhere& W) {
             // Three kinds of nothing: a group without conditions, a condition without text, and
             // one without a field. None may leave empty parentheses or a join word behind.
             W.AddOr();
             W.AddOr()->AddAnd(x, QString(), true);
             W.AddOr()->AddAnd(QString(), QStringLiteral("=1"), true);
         },
         "",
         "",
         "",
         {}},
        {"optional parameter without value leaves its group out",
         false,
         {},
         [&](TQClass_QQWhere& W) {
             // The false makes the parameter optional. Without a value its condition drops out,
             // its group is then empty, and no OR remains in front of the other group.
             W.AddOr()->AddAnd(x, QStringLiteral("= :?"), false);
             W.AddOr()->AddAnd(y, QStringLiteral("= 'K'"), true);
         },
         "(A.Y = 'K')",
         "($A.Y$ = 'K')",
         "(A.Y = :W0)",
         {"K"}},
        {"two groups with INTREE when executed: everything",
         false,
         {qbusqlo_Execute},
         [&](TQClass_QQWhere& W) {
             // The database cannot evaluate INTREE. Dropping just this alternative of an OR would
             // lose matching records, so the whole clause is dropped and the statement reads more
             // than needed instead.
             W.AddOr()->AddAnd(x, QStringLiteral("INTREE ('G')"), true);
             W.AddOr()->AddAnd(y, QStringLiteral("= 'K'"), true);
         },
         "",
         "",
         "",
         {}},
        {"one group with INTREE when executed: that condition dropped",
         false,
         {qbusqlo_Execute},
         [&](TQClass_QQWhere& W) {
             // Within a group joined by AND, dropping one condition can only let more records
             // through, so the other one may stay. The small letters show that the keyword is
             // recognised without regard to case.
             TQClass_QQOr& group = *W.AddOr();
             group.AddAnd(x, QStringLiteral("intree ('G')"), true);
             group.AddAnd(y, QStringLiteral("= 'K'"), true);
         },
         "(A.Y = 'K')",
         "($A.Y$ = 'K')",
         "(A.Y = :W0)",
         {"K"}},
        {"INTREE kept for the in-memory evaluation",
         false,
         {},
         [&](TQClass_QQWhere& W) { W.AddOr()->AddAnd(x, QStringLiteral("INTREE ('G')"), true); },
         "(A.X INTREE ('G'))",
         "($A.X$ INTREE ('G'))",
         QString(),
         {}},
        {"swapped layout drops a group with INTREE when executed",
         true,
         {qbusqlo_Execute},
         [&](TQClass_QQWhere& W) {
             // Here the group is joined by OR, so it must go as a whole, including its ordinary
             // condition. The second group is joined by AND and can remain.
             TQClass_QQOr& group = *W.AddOr();
             group.AddAnd(x, QStringLiteral("INTREE ('G')"), true);
             group.AddAnd(x, QStringLiteral("= 1"), true);
             // The comma inside 'B,2' belongs to the value and does not separate it, so the list
             // has three values and three placeholders.
             W.AddOr()->AddAnd(y, QStringLiteral("IN ('A1','B,2', 3)"), true);
         },
         "(A.Y IN ('A1','B,2', 3))",
         "($A.Y$ IN ('A1','B,2', 3))",
         "(A.Y IN (:W0,:W1,:W2))",
         {"A1", "B,2", "3"}},
        {"interval parameter",
         false,
         {},
         [&](TQClass_QQWhere& W) {
             TQClass_QQAnd& item = *W.AddOr()->AddAnd(x, QStringLiteral("= :?"), true);
             item.SetAddDistanceValue(true);
             item.SetDistanceValue(2);
             // The decimal comma becomes a point. The text forms leave the sum to the evaluation,
             // as 12.5-2 and 12.5+2; the bound form calculates it and passes 10.5 and 14.5.
             item.RuntimeParam = QStringLiteral("12,5");
         },
         "((A.X >= 12.5-2) AND (A.X <= 12.5+2))",
         "(($A.X$ >= 12.5-2) AND ($A.X$ <= 12.5+2))",
         "((A.X >= :W0) AND (A.X <= :W1))",
         {"10.5", "14.5"}},
        {"text parameter with its typed value",
         false,
         {},
         [&](TQClass_QQWhere& W) {
             TQClass_QQAnd& item = *W.AddOr()->AddAnd(y, QStringLiteral("LIKE :?"), true);
             item.RuntimeParam = QStringLiteral("O'N%");
             // The leading blank is needed: without a chosen operator the text before the marker
             // is used without its trailing blank. The second argument hands over the value
             // itself, so O'N% need not be read back from the quoted text.
             item.SetFinalConditionParam(QStringLiteral(" 'O''N%'"), item.RuntimeParam);
         },
         "(A.Y LIKE :?)",
         "($A.Y$ LIKE 'O''N%')",
         "(A.Y LIKE :W0)",
         {"O'N%"}},
        {"parameter read back from its final condition",
         false,
         {},
         [&](TQClass_QQWhere& W) {
             TQClass_QQAnd& item = *W.AddOr()->AddAnd(y, QStringLiteral("IN :?"), true);
             item.RuntimeParam = QStringLiteral("1,2");
             // No typed value is given, so the bound form has to take the list apart itself and
             // obtains the values 1 and 2.
             item.SetFinalConditionParam(QStringLiteral(" (1,2)"));
         },
         "(A.Y IN :?)",
         "($A.Y$ IN (1,2))",
         "(A.Y IN (:W0,:W1))",
         {"1", "2"}},
        {"null tests",
         false,
         {},
         [&](TQClass_QQWhere& W) { W.AddOr()->AddAnd(y, QStringLiteral("is not null"), true); },
         "(A.Y is not null)",
         "($A.Y$ is not null)",
         "(A.Y IS NOT NULL)",
         {}},
    };
    for (const WhereCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto single = CreateRoot<TQClass_QQSingleQuery>();
        single->SetAndTree(c.AndTree);
        TQClass_QQWhere& where = *single->Where();
        // The tree must be complete before CheckFinalConditions runs, because that call gives
        // conditions without a marker their final condition, for example ">=1000".
        c.Build(where);
        where.CheckFinalConditions();
        // Works on a copy, since the two other forms must be built without the preview option.
        TQQ_QueryBuildSQLOptions preview = c.Options;
        preview.Include(qbusqlo_Preview);
        EXPECT_EQ(where.GetWhereClausel(preview, false), c.Preview);
        EXPECT_EQ(where.GetWhereClausel(c.Options, true), c.InMemory);
        if (c.Bound.isNull()) {
            // Extended syntax is no database condition: the bound form refuses it.
            EXPECT_THROW(where.GetWhereClauselBound(c.Options), EQuarvoError);
            // There is no bound clause to compare after the expected exception.
            continue;
        }
        const TQDO_SQLClause bound = where.GetWhereClauselBound(c.Options);
        EXPECT_EQ(bound.Text(), c.Bound);
        EXPECT_EQ(ValueTexts(bound.Values()), c.BoundValues);
    }
}

// Text that reaches the statement directly must have a known form. Whatever cannot be split into
// field, operator and values ends in an exception and not in a clause.
TEST(WhereClause, TheBoundFormRefusesWhatItCannotBind) {
    auto where = CreateRoot<TQClass_QQWhere>();
    TQClass_QQAnd& item = *where->AddOr()->AddAnd(QStringLiteral("A.X"), QStringLiteral("= :?"), true);
    item.SetAddDistanceValue(true);
    // No distance was set, so the preview shows 0 on both sides. The semicolon is not a decimal
    // sign, which makes the text unusable as a number.
    item.RuntimeParam = QStringLiteral("12;5");
    // The preview keeps the text; the database needs a number.
    EXPECT_EQ(where->GetWhereClausel({qbusqlo_Preview}, false),
              QStringLiteral("((A.X >= 12;5-0) AND (A.X <= 12;5+0))"));
    EXPECT_THROW(where->GetWhereClauselBound({}), EConvertError);

    struct Refused {
        const char* Field;
        const char* Condition;
    };
    // The conditions cover a subquery, a second statement, text after a closed literal, an
    // operator with two values and an empty list. The last two have a harmless condition and fail
    // because of their field name: foreign characters, and three parts instead of two.
    for (const Refused& r : {Refused{"A.X", "IN (SELECT X FROM T)"}, Refused{"A.X", "= 1; DELETE FROM T"},
                             Refused{"A.X", "= 'a' OR 1=1 OR 'b'"}, Refused{"A.X", "BETWEEN 1 AND 2"},
                             Refused{"A.X", "IN ()"}, Refused{"A.X);--", "= 1"}, Refused{"S.A.X", "= 1"}}) {
        SCOPED_TRACE(r.Condition);
        // Each case gets its own tree, so an exception can only come from the condition under
        // test.
        auto tree = CreateRoot<TQClass_QQWhere>();
        tree->AddOr()->AddAnd(QLatin1String(r.Field), QLatin1String(r.Condition), true);
        tree->CheckFinalConditions();
        EXPECT_ANY_THROW(tree->GetWhereClauselBound({}));
    }
}

TEST(WhereClause, ParametersLiveFromTheirValueToClearParams) {
    auto where = CreateRoot<TQClass_QQWhere>();
    TQClass_QQAnd& param = *where->AddOr()->AddAnd(QStringLiteral("A.Y"), QStringLiteral("= :? AND 1"), true);
    TQClass_QQAnd& plain = *where->Or(0)->AddAnd(QStringLiteral("A.X"), QStringLiteral(">1"), true);
    TQClass_QQAnd& optional = *where->Or(0)->AddAnd(QStringLiteral("A.Z"), QStringLiteral(":?"), false);
    EXPECT_TRUE(where->HasParams());
    EXPECT_TRUE(where->HasEmptyParams());
    // The call returns true although the required parameter has no value yet. HasEmptyParams is
    // the method that tells whether a value is missing.
    EXPECT_TRUE(where->CheckFinalConditions());
    EXPECT_EQ(plain.FinalCondition, QStringLiteral(">1"));

    // Without operator the text before the marker is the operator; what follows the marker is dropped.
    param.SetFinalConditionParam(QStringLiteral("'AB'"));
    EXPECT_EQ(param.FinalCondition, QStringLiteral("='AB'"));
    // The operator is remembered twice: as the last operator, which is stored with the query, and
    // as the final operator for the next final condition.
    param.SetFinalOperatorParam(QStringLiteral("LIKE "));
    EXPECT_EQ(param.LastOperator(), QStringLiteral("LIKE "));
    param.SetFinalConditionParam(QStringLiteral("'AB'"));
    EXPECT_EQ(param.FinalCondition, QStringLiteral("LIKE 'AB'"));
    // A condition without marker keeps its final condition.
    plain.SetFinalConditionParam(QStringLiteral("'AB'"));
    EXPECT_EQ(plain.FinalCondition, QStringLiteral(">1"));
    // A final condition is enough for the parameter to count as filled; the test never assigns its
    // RuntimeParam.
    EXPECT_FALSE(where->HasEmptyParams()); // the optional one is not required
    EXPECT_TRUE(where->CheckFinalConditions());
    EXPECT_FALSE(optional.UseInWhere());
    // For an optional parameter the runtime value decides whether it takes part in the clause.
    optional.RuntimeParam = QStringLiteral("x");
    EXPECT_TRUE(optional.UseInWhere());

    where->ClearParams();
    EXPECT_TRUE(param.FinalCondition.isEmpty());
    EXPECT_TRUE(optional.RuntimeParam.isEmpty());
    // ClearParams removes values and final conditions but keeps the chosen operator, so the next
    // value is combined with LIKE again.
    EXPECT_EQ(param.FinalOperator, QStringLiteral("LIKE "));
    EXPECT_TRUE(where->HasEmptyParams());
}

TEST(WhereClause, CodeListsTablesAndFieldsOfTheConditions) {
    struct Case {
        const char* Condition;
        QStringList Codes;
    };
    // Each element of a list yields one entry, holding the text between its quotes. Numbers
    // therefore give empty entries in a list, while "= 1" with neither list nor quotes gives none.
    for (const Case& c : {Case{"IN ('A1','B2')", {"A1", "B2"}}, Case{"= 'A1'", {"A1"}}, Case{"IN (1,2)", {"", ""}},
                          Case{"IN ('a,b')", {"a,b"}}, Case{"IN (UPPER('x'), 'y')", {"x", "y"}}, Case{"= 1", {}}}) {
        SCOPED_TRACE(c.Condition);
        auto item = CreateRoot<TQClass_QQAnd>();
        item->SetCondition(QLatin1String(c.Condition));
        TStringList codes;
        item->GetCodeList(codes);
        QStringList got;
        for (int i = 0; i < codes.Count(); ++i) got << codes[i];
        EXPECT_EQ(got, c.Codes);
    }

    auto where = CreateRoot<TQClass_QQWhere>();
    where->AddOr()->AddAnd(QStringLiteral("LOCREG.X"), QStringLiteral("=1"), true);
    where->Or(0)->AddAnd(QStringLiteral("B.Y"), QStringLiteral("=1"), true);
    where->AddOr()->AddAnd(QStringLiteral("locreg.x"), QStringLiteral("=2"), true);
    where->Or(1)->AddAnd(QStringLiteral("C.UNDEFINED"), QString(), true);
    EXPECT_TRUE(where->HasTable(QStringLiteral("locreg")));
    // C.UNDEFINED has a field but no condition text, so it is not part of the clause and its table
    // is not needed.
    EXPECT_FALSE(where->HasTable(QStringLiteral("C")));
    // The list is sorted and free of duplicates: locreg.x equals LOCREG.X without regard to case
    // and is named once, in the spelling that was added first.
    EXPECT_EQ(where->GetFieldList(), QStringLiteral("B.Y, LOCREG.X"));
    TStringList select;
    select.Add(QStringLiteral("b.y"));
    where->AddToSelectList(select);
    // "b.y" was already selected and counts as B.Y, so only LOCREG.X is added.
    EXPECT_EQ(select.Count(), 2);
    EXPECT_EQ(select[1], QStringLiteral("LOCREG.X"));
}

// Captions and images are worked out on each call from the position and from AndTree, so they
// change without rebuilding the tree.
TEST(WhereClause, CaptionsFollowTheLayoutOfTheSingleQuery) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    TQClass_QQOr& first = *single->Where()->AddOr();
    first.AddAnd(QStringLiteral("A.X"), QStringLiteral(">1"), true);
    TQClass_QQAnd& second = *first.AddAnd(QStringLiteral("A.Y"), QStringLiteral("=2"), true);
    TQClass_QQOr& later = *single->Where()->AddOr();
    TQClass_QQAnd& undefined = *later.AddAnd();
    // Only the field is set. The caption then shows "(not defined)" in the place of the condition.
    undefined.SetFieldName(QStringLiteral("A.Z"));
    EXPECT_EQ(first.GetUserClassName(), QStringLiteral("If  A.X >1  ..."));
    EXPECT_EQ(second.GetUserClassName(), QStringLiteral("And A.Y =2"));
    EXPECT_EQ(later.GetUserClassName(), QStringLiteral("Or  A.Z (not defined)  ..."));
    EXPECT_EQ(first.GetImageIndex(), 155);
    // Groups and conditions exchange their join words here, and the images follow: 155 belonged to
    // the group before and now belongs to the condition.
    single->SetAndTree(true);
    EXPECT_EQ(second.GetUserClassName(), QStringLiteral("Or A.Y =2"));
    EXPECT_EQ(later.GetUserClassName(), QStringLiteral("And  A.Z (not defined)  ..."));
    EXPECT_EQ(first.GetImageIndex(), 154);
    EXPECT_EQ(second.GetImageIndex(), 155);
}

} // namespace
