// The formula tree: root search and grouping, type check, calculation and errors, the string literals with doubled
// apostrophes, the wrappers (numbers, error texts, condition rules, %CALC macros) and trees on two threads at once.
#include "tables/TQuarvo_FormelTree.h"

#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <atomic>
#include <cmath>
#include <thread>

using namespace quarvo;

namespace {

struct Outcome {
    int BuildError = 0;
    int CalcError = 0;
    FormulaType Type = FormulaType::NumType;
    double Value = 0;
    QString String;
    bool Bool = false;
};

Outcome Evaluate(TQuarvo_FormelTree& Tree, const QString& Expression) {
    Tree.SetExpression(Expression);
    Tree.Calculate();
    return {Tree.BuildError(), Tree.CalcError(),    Tree.ExpressionType(),
            Tree.ResultVal(),  Tree.ResultString(), Tree.ResultBool()};
}

Outcome Evaluate(const QString& Expression) {
    auto tree = CreateRuntime<TQuarvo_FormelTree>();
    return Evaluate(*tree, Expression);
}

// "op(child,child)": node texts with their children in brackets.
QString Shape(const TQClass_QuarvoTreeNode* Node) {
    if (!Node->HasChildren()) return Node->Text();
    QStringList children;
    for (int i = 0; i < Node->Items()->Count(); ++i) children << Shape(Node->Items()->Node(i));
    return Node->Text() + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

// A parse tree with its own spelling of "and".
class TTestFormelTree : public TQuarvo_FormelTree {
    QUARVO_CLASS(TTestFormelTree, TQuarvo_FormelTree)
public:
    void SetOpNames() override {
        inherited::SetOpNames();
        OpName[12] = QStringLiteral("und");
    }
};

} // namespace

QUARVO_CLASS_IMPL(TTestFormelTree)

class TQuarvo_FormelTreeTest : public QuarvoTest {};

TEST_F(TQuarvo_FormelTreeTest, NumbersByRankAndGrouping) {
    const struct {
        const char* Expression;
        double Value;
    } cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"2^3^2", 64},
        {"8-2-1", 5},
        {"-2^2", -4},
        {"-(3)", -3},
        {"max(1|2)", 2},
        {"MAX(1|2)", 2},
        {"min(3|2,5)", 2.5},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"1,5+1", 2.5},
        {"2^sqrt(4)", 4},
        {"sqr(3)", 9},
        {"abs(0-2)", 2},
        {"log(1000)", 3},
        {"ln(1)", 0},
        {"exp(0)", 1},
        {"10/4", 2.5},
        {"( ( 1+2) )*2", 6},
        {"1/3", 0.333333333333333},
        {"cos(0)+sin(0)", 1},
        {"arctan(0)", 0},
        // "," as decimal separator also in function arguments and alone
        {"1,5", 1.5},
        {"sqrt(2,25)", 1.5},
    };
    for (const auto& c : cases) {
        const Outcome r = Evaluate(QString::fromUtf8(c.Expression));
        EXPECT_EQ(r.BuildError, 0) << c.Expression;
        EXPECT_EQ(r.CalcError, 0) << c.Expression;
        EXPECT_EQ(r.Type, FormulaType::NumType) << c.Expression;
        EXPECT_DOUBLE_EQ(r.Value, c.Value) << c.Expression;
    }
}

TEST_F(TQuarvo_FormelTreeTest, Booleans) {
    const struct {
        const char* Expression;
        bool Value;
    } cases[] = {
        {"1=1 or 1=2 and 1=2", false}, // "or" and "and" share one rank: (1=1 or 1=2) and 1=2
        {"not 1=2", true},
        {"1=1 AND 2=2", true},
        {"1<=2", true},
        {"1<>2", true},
        {"2>=1", true},
        {"2<1", false},
        {"'abc'='abc'", true},
        {"'abc'<'abd'", true},
        {"'O''Neil'='O''Neil'", true},
        {"'O''Neil'='O''Neill'", false},
        {"(1=1)=(2=2)", true},
        {"concat('a'|'b')='ab'", true},
        {"reverse('O''Neil')='lieN''O'", true},
    };
    for (const auto& c : cases) {
        const Outcome r = Evaluate(QString::fromUtf8(c.Expression));
        EXPECT_EQ(r.BuildError, 0) << c.Expression;
        EXPECT_EQ(r.Type, FormulaType::BoolType) << c.Expression;
        EXPECT_EQ(r.Bool, c.Value) << c.Expression;
    }
}

TEST_F(TQuarvo_FormelTreeTest, Strings) {
    const struct {
        const char* Expression;
        const char* Value;
    } cases[] = {
        {"concat('a'|'b')", "ab"},
        {"reverse('abc')", "cba"},
        {"'O''Neil'", "O'Neil"},
        {"''''", "'"},
        {"''", ""},
        {"concat('O'''|'Neil')", "O'Neil"},
        {"concat('O'''|'''Neil')", "O''Neil"},
        {"concat('a/b'|'c')", "a/bc"},
        {"concat('x|y'|'(z')", "x|y(z"},
        {"concat( 'a'|'b( c')", "ab(c"}, // blanks after parentheses go, inside strings too
    };
    for (const auto& c : cases) {
        const Outcome r = Evaluate(QString::fromUtf8(c.Expression));
        EXPECT_EQ(r.BuildError, 0) << c.Expression;
        EXPECT_EQ(r.CalcError, 0) << c.Expression;
        EXPECT_EQ(r.Type, FormulaType::StringType) << c.Expression;
        EXPECT_EQ(r.String, QString::fromUtf8(c.Value)) << c.Expression;
    }
}

TEST_F(TQuarvo_FormelTreeTest, BuildErrors) {
    const struct {
        const char* Expression;
        int Error;
        const char* Text;
    } cases[] = {
        {"1 not 2", 1, "falsche Argumentzahl bei Operator"},
        {"not 1", 2, "falscher Typ bei Operator"},
        {"'a'=1", 2, "falscher Typ bei Operator"},
        {"'a'+'b'", 2, "falscher Typ bei Operator"},
        {"1+(1=1)", 2, "falscher Typ bei Operator"},
        {"1 and 2", 2, "falscher Typ bei Operator"},
        {"max(1,2)", 3, "falsche Argumentzahl bei Funktion"},
        {"max(1|2|3)", 3, "falsche Argumentzahl bei Funktion"},
        {"sqrt()", 3, "falsche Argumentzahl bei Funktion"},
        {"max('a'|2)", 4, "falscher Typ bei Funktion"},
        {"concat(1|'b')", 4, "falscher Typ bei Funktion"},
        {"abc", 5, "Syntax-Fehler"},
        {"1a", 5, "Syntax-Fehler"},
        {"1 band 2", 5, "Syntax-Fehler"},
        {"1 xor 2", 5, "Syntax-Fehler"},
        {"1+", 5, "Syntax-Fehler"},
        {"(1+2", 5, "Syntax-Fehler"},
        {"'", 5, "Syntax-Fehler"},
        {"'O'Neil'", 5, "Syntax-Fehler"},
        {"'''", 5, "Syntax-Fehler"},
    };
    for (const auto& c : cases) {
        const Outcome r = Evaluate(QString::fromUtf8(c.Expression));
        EXPECT_EQ(r.BuildError, c.Error) << c.Expression;
        auto tree = CreateRuntime<TQuarvo_FormelTree>();
        tree->SetExpression(QString::fromUtf8(c.Expression));
        EXPECT_EQ(tree->BuildErrorText(), QString::fromUtf8(c.Text)) << c.Expression;
    }
}

TEST_F(TQuarvo_FormelTreeTest, CalculationErrors) {
    const struct {
        const char* Expression;
        int Error;
        const char* Text;
    } cases[] = {
        {"1/0", 1, "Division durch Null"},
        {"1/0=2", 1, "Division durch Null"},
        {"sqrt(-4)", 8, "benutzerdefinierter Fehler"},
        {"sqrt(0-4)", 8, "benutzerdefinierter Fehler"},
        {"ln(0)", 7, "benutzerdefinierter Fehler"},
        {"log(0-1)", 7, "benutzerdefinierter Fehler"},
    };
    for (const auto& c : cases) {
        auto tree = CreateRuntime<TQuarvo_FormelTree>();
        const Outcome r = Evaluate(*tree, QString::fromUtf8(c.Expression));
        EXPECT_EQ(r.BuildError, 0) << c.Expression;
        EXPECT_EQ(r.CalcError, c.Error) << c.Expression;
        EXPECT_EQ(tree->CalcErrorText(), QString::fromUtf8(c.Text)) << c.Expression;
    }
    // A division by zero stops only its node: the rest is calculated with no value (0) in its place.
    const Outcome r = Evaluate("1/0+5");
    EXPECT_EQ(r.CalcError, 1);
    EXPECT_EQ(r.Value, 5);
}

TEST_F(TQuarvo_FormelTreeTest, ResetAndEmptyExpression) {
    auto tree = CreateRuntime<TQuarvo_FormelTree>();
    EXPECT_EQ(tree->BuildErrorText(), QStringLiteral("kein Fehler"));
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("kein Berechnungsfehler"));
    Evaluate(*tree, "1/0");
    Outcome r = Evaluate(*tree, "");
    EXPECT_EQ(r.BuildError, 0);
    EXPECT_EQ(r.CalcError, 0);
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("kein Berechnungsfehler"));
    EXPECT_EQ(tree->Items()->Count(), 0);
    r = Evaluate(*tree, "abc");
    EXPECT_EQ(r.BuildError, 5);
    r = Evaluate(*tree, "2*3");
    EXPECT_EQ(r.BuildError, 0);
    EXPECT_EQ(r.Value, 6);
    EXPECT_EQ(tree->Items()->Count(), 1);
    tree->SetExpression("( 1+2) * ( 3)");
    EXPECT_EQ(tree->Expression(), QStringLiteral("(1+2)* (3)"));
}

TEST_F(TQuarvo_FormelTreeTest, TreeShapes) {
    const struct {
        const char* Expression;
        const char* Shape;
    } cases[] = {
        {"1+2*3", "+(1,*(2,3))"},
        {"8-2-1", "-(-(8,2),1)"},
        {"2^3^2", "^(^(2,3),2)"},
        {"-2^2", "-(^(2,2))"},
        {"2^sqrt(4)", "^(2,sqrt(4))"},
        {"max((1+2)|'a|b')", "max(+(1,2),'a|b')"},
        {"arcsin(1)+cotan(1)", "+(arcsin(1),cotan(1))"},
        {"not (1<>2)", "not(<>(1,2))"},
    };
    for (const auto& c : cases) {
        auto tree = CreateRuntime<TQuarvo_FormelTree>();
        tree->SetExpression(QString::fromUtf8(c.Expression));
        ASSERT_NE(tree->RootNode(), nullptr) << c.Expression;
        EXPECT_EQ(Shape(tree->RootNode()), QString::fromUtf8(c.Shape)) << c.Expression;
    }
}

TEST_F(TQuarvo_FormelTreeTest, FunctionListBelongsToTheTree) {
    auto tree = CreateRuntime<TQuarvo_FormelTree>();
    auto other = CreateRuntime<TQuarvo_FormelTree>();
    ASSERT_EQ(tree->FunctionList()->Count(), 20);
    EXPECT_EQ(tree->FunctionList()->Strings(0), QStringLiteral("max zzz"));
    EXPECT_EQ(tree->FunctionList()->Strings(19), QStringLiteral("reverse ss"));

    EXPECT_FALSE(tree->AddFunction("", "z"));
    EXPECT_FALSE(tree->AddFunction("f1", "z"));
    EXPECT_FALSE(tree->AddFunction("f", ""));
    EXPECT_FALSE(tree->AddFunction("f", "zx"));
    EXPECT_TRUE(tree->AddFunction("twice", "zz"));
    EXPECT_EQ(tree->FunctionList()->Strings(20), QStringLiteral("twice zz"));

    // A function of one tree only; it builds and checks types but calculates to no value.
    Outcome r = Evaluate(*tree, "twice(2)+1");
    EXPECT_EQ(r.BuildError, 0);
    EXPECT_EQ(r.Value, 1);
    EXPECT_EQ(Evaluate(*tree, "twice('a')").BuildError, 4);
    EXPECT_EQ(Evaluate(*other, "twice(2)").BuildError, 5);

    tree->InitSpezFunctions();
    EXPECT_EQ(tree->FunctionList()->Count(), 20);
}

TEST_F(TQuarvo_FormelTreeTest, DerivedTreeSpellsOperators) {
    auto tree = CreateRuntime<TTestFormelTree>();
    const Outcome r = Evaluate(*tree, "1=1 und 2=2 or 1=2");
    EXPECT_EQ(r.BuildError, 0);
    EXPECT_TRUE(r.Bool);
    EXPECT_EQ(Evaluate(*tree, "1 and 2").BuildError, 5);
}

TEST_F(TQuarvo_FormelTreeTest, TryCalculateFormula) {
    double value = -1;
    EXPECT_TRUE(TryCalculateFormula("1,5+1", value));
    EXPECT_EQ(value, 2.5);
    EXPECT_TRUE(TryCalculateFormula("", value));
    EXPECT_EQ(value, 0);
    value = -1;
    EXPECT_TRUE(TryCalculateFormula("1=1", value));
    EXPECT_EQ(value, 0);
    value = -1;
    EXPECT_FALSE(TryCalculateFormula("abc", value));
    EXPECT_FALSE(TryCalculateFormula("1/0", value));
    EXPECT_EQ(value, -1);

    const struct {
        const char* Expression;
        QString Error;
    } cases[] = {
        {"abc", QStringLiteral("Syntax-Fehler")},
        {"1/0", QStringLiteral("Division durch Null")},
        {"ln(0)", QStringLiteral("Natural log is only defined for positve numbers")},
        {"sqrt(-4)", QStringLiteral("Square roots are only definable for positve numbers")},
        {"2*2", QString()},
    };
    for (const auto& c : cases) {
        QString error = QStringLiteral("old");
        EXPECT_EQ(TryCalculateFormulaWithError(QString::fromUtf8(c.Expression), value, error), c.Error.isEmpty())
            << c.Expression;
        EXPECT_EQ(error, c.Error) << c.Expression;
    }
    EXPECT_EQ(value, 4);
}

TEST_F(TQuarvo_FormelTreeTest, EvaluateConditionFormula) {
    EXPECT_TRUE(EvaluateConditionFormula("1/0 [OnError:Result=true]"));
    EXPECT_FALSE(EvaluateConditionFormula("abc [onerror:result=false]"));
    EXPECT_TRUE(EvaluateConditionFormula("abc [x[y]] [ONERROR:RESULT=TRUE]"));
    EXPECT_TRUE(EvaluateConditionFormula(" 2>1 "));
    EXPECT_FALSE(EvaluateConditionFormula("1+1 [OnError:Result=true]"));
    EXPECT_FALSE(EvaluateConditionFormula(""));
    try {
        EvaluateConditionFormula("abc");
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Syntax-Fehler"));
    }
    // A rule that is not the last bracket group counts for nothing.
    EXPECT_THROW(EvaluateConditionFormula("1/0 [OnError:Result=true] [other]"), Exception);
}

TEST_F(TQuarvo_FormelTreeTest, CalcMacros) {
    EXPECT_EQ(ReplaceCalcMacros("Height %CALC[2*1,5] m", 0, false), QStringLiteral("Height 3 m"));
    EXPECT_EQ(ReplaceCalcMacros("%CALC[abc]", 0, false), QString());
    EXPECT_EQ(ReplaceCalcMacros("%CALC[1<2]", 0, false), QString());
    EXPECT_EQ(ReplaceCalcMacros("%CALC[1+1", 0, false), QStringLiteral("%CALC[1+1"));
    EXPECT_EQ(ReplaceCalcMacros("a %calc[1+1] b %CALC[ 2*3 ] c %CALC[1", 0, false),
              QStringLiteral("a 2 b 6 c %CALC[1"));
    EXPECT_EQ(ReplaceCalcMacros("%CALC[]x", 0, false), QStringLiteral("x"));

    EXPECT_EQ(CalculateCalcMacro("%CALC[10/4@0.3]", 0, false), QStringLiteral("2.500"));
    EXPECT_EQ(CalculateCalcMacro("%CALC[2@a0.1]", 10, false), QStringLiteral("8.0"));
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(CalculateCalcMacro("%CALC[10/4]", 0, true), QStringLiteral("2,5"));
    EXPECT_EQ(CalculateCalcMacro("%CALC[10/4]", 0, false), QStringLiteral("2.5"));
}

// Trees on two threads at once, each with its own results.
TEST_F(TQuarvo_FormelTreeTest, TreesOnTwoThreads) {
    std::atomic<int> failures{0};
    const auto work = [&failures](int Offset) {
        for (int i = 0; i < 200; ++i) {
            const int n = Offset + i;
            auto tree = CreateRuntime<TQuarvo_FormelTree>();
            tree->SetExpression(QStringLiteral("(%1+2)*3-max(%1|1)").arg(n));
            tree->Calculate();
            if (tree->BuildError() != 0 || tree->ResultVal() != (n + 2) * 3 - std::max(n, 1)) ++failures;
            tree->SetExpression(QStringLiteral("concat('%1'|'x')").arg(n));
            tree->Calculate();
            if (tree->ResultString() != QString::number(n) + QLatin1Char('x')) ++failures;
            double value = 0;
            if (!TryCalculateFormula(QStringLiteral("%1/4").arg(n), value) || value != n / 4.0) ++failures;
            if (EvaluateConditionFormula(QStringLiteral("%1<0 [OnError:Result=true]").arg(n))) ++failures;
        }
    };
    std::thread a(work, 0);
    std::thread b(work, 1000);
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST_F(TQuarvo_FormelTreeTest, ResultsThatAreNoFiniteNumberRaise) {
    for (const char* expression : {"cotan(0)", "10^400"}) {
        double value = 7;
        EXPECT_FALSE(TryCalculateFormula(QString::fromLatin1(expression), value)) << expression;
        QString error;
        EXPECT_FALSE(TryCalculateFormulaWithError(QString::fromLatin1(expression), value, error)) << expression;
        EXPECT_FALSE(error.isEmpty()) << expression;
    }
}
