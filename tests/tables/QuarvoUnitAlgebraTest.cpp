/*
 * Turns unit texts such as 'u1/u2' into trees, normalises them and derives an affine map from one
 * unit to another, checking each stage. A symbol source supplies the defining expression of every
 * symbol, and an empty expression marks a base unit. The fixture hands that source to the parser
 * or to the conversion, which report through one shared protocol and, for conversions, one shared
 * affine map. Tests read both right after a call, because the next call works on the same two
 * members. Towards the end the node classes are also driven directly, without text, for
 * comparison, affine arithmetic and tree ownership.
 */
#include "tables/QuarvoUnitAlgebra.h"

#include "support/QuarvoTest.h"

#include <QElapsedTimer>
#include <QHash>


using namespace quarvo;
using enum TUnitConversionResult;

namespace {

// The symbols of the tests: four base units and three derived ones.
class TTestSymbols : public SymbolSource {
public:
    TTestSymbols() {
        // Base units carry an empty expression, so their look-up succeeds but offers nothing to
        // expand further.
        for (const char* base : {"m", "s", "kg", "K"}) Expressions.insert(QLatin1String(base), QString());
        Expressions.insert(QStringLiteral("u1"), QStringLiteral("1000*m"));
        Expressions.insert(QStringLiteral("u2"), QStringLiteral("3600*s"));
        // The shift comes before the factor: a value of 20 in t is (20 + 273.15) * 1 = 293.15 in
        // K.
        Expressions.insert(QStringLiteral("t"), QStringLiteral("MakeAffine(273.15,1)*K"));
        // scaled units beside affine ones: a tenth of a kelvin, a scale shifted and scaled in one expression,
        // and a scale only scaled
        Expressions.insert(QStringLiteral("dK"), QStringLiteral("0.1*K"));
        // The division applies after the shift: 212 in f is (212 + 459.67) / 1.8 = 373.15 in K.
        Expressions.insert(QStringLiteral("f"), QStringLiteral("MakeAffine(459.67,1)*K/1.8"));
        Expressions.insert(QStringLiteral("r"), QStringLiteral("K/1.8"));
    }
    // An unknown symbol returns false and leaves AExpression as it was. That differs from true
    // with an empty expression, which is the answer for a base unit.
    bool LookupSymbol(const QString& ASymbol, QString& AExpression) override {
        if (!Expressions.contains(ASymbol)) return false;
        AExpression = Expressions.value(ASymbol);
        return true;
    }
    // Tests add their own symbols here before they parse. GoogleTest builds a new fixture for each
    // test, so such additions do not reach the next one.
    QHash<QString, QString> Expressions;
};

class UnitAlgebraTest : public QuarvoTest {
protected:
    // The environment ends with this call while the tree lives on, so callers rely only on what
    // the tree itself holds. The result is null after a parse failure and also for an empty text.
    std::unique_ptr<TNodeBase> Parse(const QString& AText) {
        TNodeMathEnv env(&Symbols);
        return TNodeBase::Parse(AText, env, Protocol);
    }
    // The text form of the normalised tree of the text.
    QString Normalized(const QString& AText) {
        TNodeMathEnv env(&Symbols);
        // The parsed tree is handed over, and the result may have another root: 'm*m/m' goes in as
        // a division and comes out as the bare unit m.
        auto tree = TNodeBase::NormalizeNode(TNodeBase::Parse(AText, env, Protocol), env, Protocol);
        return tree ? tree->ToString() : QStringLiteral("<none>");
    }
    bool Convert(const QString& ASource, const QString& ATarget) {
        return ConvertUnitExpressions(&Symbols, ASource, ATarget, Affine, Protocol);
    }

    TTestSymbols Symbols;
    // Successive calls within a test share this, and parsing an empty text leaves it unchanged.
    // Tests that need to know which call set it reset it first.
    TUnitConversionProtocol Protocol;
    // Holds the map after a successful conversion and is null after a failed one, so it may be
    // dereferenced only on success.
    std::unique_ptr<TAffineConstant> Affine;
};

} // namespace

TEST_F(UnitAlgebraTest, ConversionsFindFactorsAndAffineMaps) {
    struct Case {
        const char* Source;
        const char* Target;
        double Value;
        double Expected;
    };
    // Value is a measure in Source, Expected the same measure in Target. From f to t, 212 becomes
    // 373.15 in K, and undoing the shift of t gives 373.15 - 273.15 = 100. From t to dK, (20 +
    // 273.15) / 0.1 = 2931.5. The swapped rows check that inversion undoes factor and shift in the
    // reverse order.
    const Case cases[] = {
        {"u1/u2", "m/s", 36, 10},       // (1000 m) / (3600 s)
        {"m/s", "u1/u2", 10, 36},
        {"t", "K", 20, 293.15},         // an affine unit
        {"K", "t", 293.15, 20},         // and back through the inverted map
        {"kg*m/s^2", "kg*m/s/s", 3, 3},   // the same unit written differently
        // a number beside an affine map scales the value after or before the shift, as it stands
        {"t", "dK", 20, 2931.5},
        {"dK", "t", 2931.5, 20},
        {"f", "K", 212, 373.15},
        {"f", "t", 212, 100},
        {"t", "f", 100, 212},
        {"f", "r", 32, 491.67},
        {"r", "f", 491.67, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Source) + " -> " + c.Target);
        // The assertions end the test on failure, since the checks below dereference Affine.
        ASSERT_TRUE(Convert(QLatin1String(c.Source), QLatin1String(c.Target))) << Protocol.Reason;
        ASSERT_TRUE(Affine);
        EXPECT_EQ(Protocol.Code, Success);
        // Values such as 273.15 and 1/1.8 have no exact binary form, so the result is compared
        // within a tolerance.
        EXPECT_NEAR(Affine->Transform(c.Value), c.Expected, 1e-9);
    }
    ASSERT_TRUE(Convert(QStringLiteral("u1/u2"), QStringLiteral("m/s")));
    // The factor is 1000 / 3600, about 0.2778, which takes 36 to 10. Without an affine unit on
    // either side the offset has to be exactly zero.
    EXPECT_DOUBLE_EQ(Affine->Factor, 1000.0 / 3600.0);
    EXPECT_EQ(Affine->Offset, 0);
}

TEST_F(UnitAlgebraTest, ConversionBetweenDimensionsFailsWithTheRest) {
    // A map is set beforehand so that the null check below proves that a failure clears it.
    Affine = std::make_unique<TAffineConstant>(1, 2);
    EXPECT_FALSE(Convert(QStringLiteral("m"), QStringLiteral("s")));
    EXPECT_FALSE(Affine);
    EXPECT_EQ(Protocol.Code, FailedConverting);
    // The rest is what remains of the source divided by the target. Normalisation writes the
    // division as a product with the power -1, and m and s do not cancel.
    EXPECT_EQ(Protocol.Reason,
              QStringLiteral("Es konnte keine Konvertierung von 'm' nach 's' gefunden werden. Rest: "
                             "'TProduct(m, TPower(s, -1))'"));
    EXPECT_GT(Protocol.SearchLoopCount, 0);
}

TEST_F(UnitAlgebraTest, AConversionThatDividesByZeroFails) {
    // Both definitions have the factor 0: z scales by it directly and za computes (x + 1) * 0.
    // Reaching either as a target would need the inverse of that factor.
    Symbols.Expressions.insert(QStringLiteral("z"), QStringLiteral("0*m"));
    Symbols.Expressions.insert(QStringLiteral("za"), QStringLiteral("MakeAffine(1,0)*m"));
    // The last target adds a unit that does not cancel to the zero factor and has to fail with the
    // same code.
    for (const char* target : {"z", "za", "z*s"}) {
        SCOPED_TRACE(target);
        Affine = std::make_unique<TAffineConstant>();
        EXPECT_FALSE(Convert(QStringLiteral("m"), QLatin1String(target)));
        EXPECT_FALSE(Affine);
        EXPECT_EQ(Protocol.Code, FailedConverting);
        EXPECT_TRUE(Protocol.Reason.startsWith(QStringLiteral("Es konnte keine Konvertierung von 'm' nach '")))
            << Protocol.Reason;
    }
}

TEST_F(UnitAlgebraTest, ParseFailuresNameTheRestAndItsPosition) {
    struct Case {
        const char* Text;
        const char* Rest;
        int Position;
    };
    // Position counts from 1 and marks where the rest begins: in 'm-s' the rest '-s' starts at 2.
    // With 'm *' nothing is left, so the position is one past the three characters, 4.
    const Case cases[] = {
        {"m-s", "-s", 2},                                         // no subtraction
        {"-1*m", "-1*m", 1},                                      // no sign
        {"makeaffine(273.15,1)*K", "makeaffine(273.15,1)*K", 1},  // MakeAffine only with its exact capitals
        {"m*(s", "(s", 3},                                        // an open bracket
        {"m *", "", 4},                                           // an operator without text behind it
        {"m*(s-kg)", "-kg)", 5},                                  // inside brackets: the position in the whole text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Without this reset, values from the case before could satisfy the checks below.
        Protocol = {};
        EXPECT_FALSE(Parse(QLatin1String(c.Text)));
        EXPECT_EQ(Protocol.Code, FailedParsing);
        EXPECT_EQ(Protocol.Reason, QStringLiteral("Literal oder Literal und Operator erwartet, '") +
                                       QLatin1String(c.Rest) + QStringLiteral("' erhalten."));
        // Term keeps the whole text even when the rest is only its tail, because the position
        // refers to the whole text.
        EXPECT_EQ(Protocol.Term, QLatin1String(c.Text));
        EXPECT_EQ(Protocol.PositionHint, c.Position);
    }
    // and the conversion of such a text fails without raising
    EXPECT_FALSE(Convert(QStringLiteral("m-s"), QStringLiteral("m")));
    EXPECT_EQ(Protocol.Code, FailedParsing);
}

TEST_F(UnitAlgebraTest, ParsingGroupsByPrecedenceAndToTheLeft) {
    // ToString writes the operation before its operands, so the nesting shows the grouping. In the
    // next check the left grouping matters: (m/s)/s is not m/(s/s), which would reduce to m.
    EXPECT_EQ(Parse(QStringLiteral("kg*m/s^2"))->ToString(), QStringLiteral("TDivision(TProduct(kg, m), TPower(s, 2))"));
    EXPECT_EQ(Parse(QStringLiteral("m/s/s"))->ToString(), QStringLiteral("TDivision(TDivision(m, s), s)"));
    EXPECT_EQ(Parse(QStringLiteral("m+s*kg/K"))->ToString(),
              QStringLiteral("TSum(m, TDivision(TProduct(s, kg), K))"));
    // Blanks are skipped, and the brackets keep the product together as the base; without them the
    // power would apply to s alone.
    EXPECT_EQ(Parse(QStringLiteral(" ( m * s ) ^ 2 "))->ToString(), QStringLiteral("TPower(TProduct(m, s), 2)"));
    EXPECT_EQ(Parse(QStringLiteral("MakeAffine(1.5,2)*K"))->ToString(),
              QStringLiteral("TProduct(TAffineFunction(1.5, 2), K)"));
    // a unit with the symbol and its expression
    auto unit = Parse(QStringLiteral("u1"));
    // Parsing keeps u1 as a single node that carries its definition. Replacing it by 1000*m is
    // left to normalisation.
    auto* u = dynamic_cast<TUnit*>(unit.get());
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Expression, QStringLiteral("1000*m"));
}

TEST_F(UnitAlgebraTest, ASymbolWithOperatorCharactersIsFoundOnlyAsTheWholeText) {
    // The new symbol contains an operator, so the same text could also be read as m divided by s.
    // Its definition is longer than the symbol, so the 'm/s' inside it is read as a division and
    // does not lead back to the symbol.
    Symbols.Expressions.insert(QStringLiteral("m/s"), QStringLiteral("1*m/s"));
    auto whole = Parse(QStringLiteral("m/s"));
    ASSERT_TRUE(dynamic_cast<TUnit*>(whole.get()));
    EXPECT_EQ(Parse(QStringLiteral("m/s*s"))->ToString(), QStringLiteral("TProduct(TDivision(m, s), s)"));
    EXPECT_TRUE(Convert(QStringLiteral("m/s"), QStringLiteral("u1/u2")));
}

TEST_F(UnitAlgebraTest, NormalisationRules) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // Constants are gathered in front and nested sums flattened: '(2+m)+(3+s)' gives 2 + 3 = 5,
    // then m and s. Powers of powers multiply their exponents, 2 * 3 = 6. For '0^0' the exponent
    // zero decides, not the base. An affine function turns into a map only if its arguments are
    // constants, hence the two different last results.
    const Case cases[] = {
        {"m*m/m", "m"},
        {"m/m", "1"},
        {"2*3", "6"},
        {"2^3", "8"},
        {"m^0", "1"},
        {"0^2", "0"},
        {"0^0", "1"},
        {"m^1", "m"},
        {"(m*s)^2", "TProduct(TPower(m, 2), TPower(s, 2))"},
        {"(m^2)^3", "TPower(m, 6)"},
        {"m*s*m", "TProduct(TPower(m, 2), s)"},
        {"2+3+m", "TSum(5, m)"},
        {"(2+m)+(3+s)", "TSum(5, m, s)"},
        {"u1", "TProduct(1000, m)"},
        {"m", "m"}, // a base unit stays
        {"MakeAffine(273.15,2)", "x->(x+273.15)*2"},
        {"MakeAffine(m,1)*K", "TProduct(TAffineFunction(m, 1), K)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Normalized(QLatin1String(c.Text)), QLatin1String(c.Expected));
    }
    // the empty text parses to no tree and leaves the protocol alone
    Protocol = {};
    EXPECT_FALSE(Parse(QStringLiteral("  ")));
    // A null tree alone is therefore no sign of an error; the code tells an empty text from a
    // failed parse.
    EXPECT_EQ(Protocol.Code, Success);
    EXPECT_TRUE(Protocol.Reason.isEmpty());
}

TEST_F(UnitAlgebraTest, AnAffineFunctionOfNonConstantsStaysAndDoesNotConvert) {
    // With the unit m as its shift the function cannot become a map, so it is still there when K
    // has cancelled against K.
    EXPECT_FALSE(Convert(QStringLiteral("MakeAffine(m,1)*K"), QStringLiteral("K")));
    EXPECT_EQ(Protocol.Code, FailedConverting);
    // K/K leaves the constant 1 beside the function
    EXPECT_EQ(Protocol.Reason, QStringLiteral("Es konnte keine Konvertierung von 'TProduct(TAffineFunction(m, 1), K)' "
                                              "nach 'K' gefunden werden. Rest: 'TProduct(1, TAffineFunction(m, 1))'"));
}

TEST_F(UnitAlgebraTest, CyclicDefinitionsFailAtOnceWithTheUnitNamed) {
    // The pair never reaches a base unit: a = 2*b = 2*3*a = 6*a, and so on.
    Symbols.Expressions.insert(QStringLiteral("a"), QStringLiteral("2*b"));
    Symbols.Expressions.insert(QStringLiteral("b"), QStringLiteral("3*a"));
    // each unit doubles the work of the one before: only the look-up limit ends this one quickly
    Symbols.Expressions.insert(QStringLiteral("c"), QStringLiteral("d*d"));
    // One c becomes two d, these four c, these eight d, so the open units grow with each level.
    Symbols.Expressions.insert(QStringLiteral("d"), QStringLiteral("c*c"));
    QElapsedTimer timer;
    timer.start();
    for (const char* unit : {"a", "b", "c"}) {
        SCOPED_TRACE(unit);
        Affine = std::make_unique<TAffineConstant>();
        EXPECT_FALSE(Convert(QLatin1String(unit), QStringLiteral("m")));
        EXPECT_FALSE(Affine);
        // A cycle has its own code, distinct from the one for units that merely do not match.
        EXPECT_EQ(Protocol.Code, InternalError);
        EXPECT_TRUE(Protocol.Reason.startsWith(QStringLiteral("Die Definition der Einheit '"))) << Protocol.Reason;
        // The margin lets the counter end slightly above the limit.
        EXPECT_LE(Protocol.SearchLoopCount, MaxUnitSearchLoopCount + 10);
    }
    EXPECT_LT(timer.elapsed(), 10000);
    // a later conversion with the same protocol is not affected
    EXPECT_TRUE(Convert(QStringLiteral("u1"), QStringLiteral("m")));
    EXPECT_EQ(Protocol.Code, Success);
}

TEST_F(UnitAlgebraTest, ComparisonOfNodes) {
    struct Case {
        const char* Left;
        const char* Right;
        bool Equal;
    };
    // The trees come straight from the parser without normalisation, so the outcome rests on
    // Compare alone.
    const Case cases[] = {
        {"m*s", "s*m", true},         // products compare as multisets
        {"m*s*kg", "m*s*K", false},   // first factors match, a later one does not
        {"m*s", "m*s*s", false},      // products need the same count
        {"m*m", "m*s", false},        // each factor is taken once
        {"m+s", "s+m", true},
        {"m/s", "m/s", true},
        {"m/s", "s/m", false},
        {"m^2", "m^2", true},
        {"m^2", "m^3", false},
        {"2", "2", true},
        {"2", "2.5", false},
        {"MakeAffine(1,2)", "MakeAffine(3,4)", true}, // the arguments of affine functions are not compared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Left) + " vs " + c.Right);
        auto left = Parse(QLatin1String(c.Left));
        auto right = Parse(QLatin1String(c.Right));
        EXPECT_EQ(left->Compare(right.get()), c.Equal);
    }
    // sums do not compare the count: every own summand finds one of the other
    TSum sum;
    for (const char* unit : {"s", "m", "kg"}) sum.Add(std::make_unique<TUnit>(QLatin1String(unit), QString()));
    // The comparison is not symmetric: m and s both find a partner among the three summands, while
    // in the other direction kg finds none.
    EXPECT_TRUE(Parse(QStringLiteral("m+s"))->Compare(&sum));
    EXPECT_FALSE(sum.Compare(Parse(QStringLiteral("m+s")).get()));

    // patterns: an alias stands for its target, a wildcard takes any node of its classes and remembers it
    auto power = Parse(QStringLiteral("m^2"));
    auto unit = Parse(QStringLiteral("m"));
    TPower pattern;
    // The alias only points at the tree held by unit, so unit has to outlive the pattern.
    pattern.AddChild(std::make_unique<TAlias>(unit.get()));
    pattern.AddChild(std::make_unique<TWildcard>());
    // The exponent is the second child, which is why the wildcard is added after the base. The
    // pattern owns it, and this pointer is only for access.
    auto* wildcard = static_cast<TWildcard*>(pattern.Exponent());
    EXPECT_FALSE(pattern.Compare(power.get())); // no class supported yet
    wildcard->AddSupport(TConstant::Class());
    EXPECT_TRUE(pattern.Compare(power.get()));
    // Match points into the tree of power and is usable only as long as that tree lives.
    EXPECT_EQ(wildcard->Match, static_cast<TPower*>(power.get())->Exponent());
    // Here the wildcard refuses s, which is no constant; in the next check the alias refuses s as
    // the base.
    EXPECT_FALSE(pattern.Compare(Parse(QStringLiteral("m^s")).get()));
    EXPECT_FALSE(pattern.Compare(Parse(QStringLiteral("s^2")).get()));
}

TEST_F(UnitAlgebraTest, AffineConstants) {
    // The text leaves out an offset of 0 and a factor of 1, so the identity reads just 'x->x'.
    EXPECT_EQ(TAffineConstant(273.15, 1).ToString(), QStringLiteral("x->(x+273.15)"));
    EXPECT_EQ(TAffineConstant(0, 2).ToString(), QStringLiteral("x->x*2"));
    EXPECT_EQ(TAffineConstant(-5, 0.5).ToString(), QStringLiteral("x->(x-5)*0.5"));
    EXPECT_EQ(TAffineConstant(0, 1).ToString(), QStringLiteral("x->x"));

    // composition: first this map, then the other
    TAffineConstant celsius(273.15, 1), scale(0, 1.8);
    // Multiply changes its object, and celsius is still needed unchanged for the comparison, so
    // its values are copied. For 100 both ways give (100 + 273.15) * 1.8 = 671.67.
    TAffineConstant composed(celsius.Offset, celsius.Factor);
    composed.Multiply(scale);
    for (double x : {-40.0, 0.0, 100.0}) EXPECT_NEAR(composed.Transform(x), scale.Transform(celsius.Transform(x)), 1e-9);
    // Invert works in place too, so a clone is inverted. The round trip takes 37 to 310.15 * 1.8 =
    // 558.27 and back.
    auto inverse = composed.CloneAffine();
    inverse->Invert();
    EXPECT_NEAR(inverse->Transform(composed.Transform(37)), 37, 1e-9);
    TAffineConstant times(1, 2);
    // The overload for a number multiplies both stored fields: offset 1 * 3 = 3, factor 2 * 3 = 6.
    times.Multiply(3);
    EXPECT_EQ(times.Offset, 3);
    EXPECT_EQ(times.Factor, 6);

    EXPECT_FALSE(TAffineConstant(0, 1).HasTransformation());
    EXPECT_FALSE(TAffineConstant(1e-15, 1 + 1e-15).HasTransformation()); // within the tolerance
    EXPECT_TRUE(TAffineConstant(0, 2).HasTransformation());
    EXPECT_TRUE(TAffineConstant(1, 1).HasTransformation());
}

TEST_F(UnitAlgebraTest, TreeEditingKeepsParentsAndOwnership) {
    auto product = std::make_unique<TProduct>();
    product->Multiply(std::make_unique<TUnit>(QStringLiteral("m"), QString()));
    // Inserting at 0 moves m from index 0 to index 1, where the checks below look for it.
    product->InsertChild(0, std::make_unique<TConstant>(2));
    ASSERT_EQ(product->ChildCount(), 2);
    EXPECT_EQ(product->Child(1)->Parent(), product.get());
    EXPECT_EQ(product->ToString(), QStringLiteral("TProduct(2, m)"));
    // Detaching passes ownership to the caller and clears the parent link, so the node can be
    // placed elsewhere.
    std::unique_ptr<TNodeBase> unit = product->DetachChild(1);
    EXPECT_EQ(unit->Parent(), nullptr);
    EXPECT_EQ(product->ChildCount(), 1);
    // The unit takes the place of the constant, and the constant comes back to the caller, who
    // owns it from then on.
    std::unique_ptr<TNodeBase> constant = product->Child(0)->ReplaceBy(std::move(unit));
    EXPECT_EQ(constant->ToString(), QStringLiteral("2"));
    EXPECT_EQ(product->ToString(), QStringLiteral("TProduct(m)"));
    EXPECT_FALSE(constant->ReplaceBy(std::make_unique<TConstant>(1))); // no parent: nothing changes
    auto copy = product->Clone();
    EXPECT_TRUE(copy->Compare(product.get()));
    // Children of a copy must refer to the copy; a link to the original would dangle once that is
    // destroyed.
    EXPECT_EQ(copy->Child(0)->Parent(), copy.get());
    TNodeMathEnv env(nullptr);
    // Function names are known even without a symbol source, and only in their exact capitals.
    EXPECT_EQ(env.GetFunctionClass(QStringLiteral("MakeAffine")), TAffineFunction::Class());
    EXPECT_EQ(env.GetFunctionClass(QStringLiteral("MAKEAFFINE")), nullptr);
}
