#include "runtime/text/QuarvoNumberFormat.h"

#include "support/QuarvoTest.h"

#include <cmath>
#include <limits>

#include "platform/FormatSettings.h"

using namespace quarvo;
using enum TFormatNumberOption;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

class QuarvoNumberFormatTest : public QuarvoTest {
protected:
    static void UseDecimalComma() { FormatSettings.DecimalSeparator = u','; }
};

struct FormatCase {
    const char* text;
    int decimals;
    TFormatNumberOptions flags;
    double ref, factor;
    char16_t decimalChar;
    quint8 precision;
    const char* expected;
};

void CheckFormatCases(std::initializer_list<FormatCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumberText(QString::fromUtf8(c.text), c.decimals, c.flags, c.ref, c.factor,
                                   QChar(c.decimalChar), c.precision),
                  QString::fromUtf8(c.expected))
            << c.text << " with " << c.decimals << " decimals";
}

} // namespace

TEST_F(QuarvoNumberFormatTest, FormatsWithTheFlagsInTheirRuleOrder) {
    CheckFormatCases({
        {"1.5", 3, {}, 0, 1, 0, 0, "1.500"},
        {"<0.05", 3, {}, 0, 1, 0, 0, "<0.050"},
        {">7", 1, {}, 0, 1, 0, 0, ">7.0"},
        {"<", 3, {}, 0, 1, 0, 0, ""},     // the rest does not read: the limit sign goes
        {"<<1", 1, {}, 0, 1, 0, 0, "<1"}, // only one limit sign is taken off
        {"1.2.3", 1, {}, 0, 1, 0, 0, "1.2.3"},
        {"1.250", 0, {fnop_keepdecimals}, 0, 2, 0, 0, "2.500"},
        {"1,25", 0, {fnop_keepdecimals}, 0, 1, 0, 0, "1.25"},
        {"12", 2, {fnop_keepdecimals}, 0, 1, 0, 0, "12"},
        {"12.3", 2, {fnop_elevation}, 100, 1, 0, 0, "87.70"},
        {"12.3", 2, {fnop_elevation, fnop_plus}, 100, 1, 0, 0, "+87.70"},
        {"112.3", 2, {fnop_elevation, fnop_plus}, 100, 1, 0, 0, "-12.30"},
        {"12.3", 1, {fnop_elevation, fnop_absolute}, 10, 1, 0, 0, "2.3"},
        {"<0.5", 2, {fnop_plus}, 0, 1, 0, 0, "+<0.50"}, // "+" before the limit sign
        {"0", 1, {fnop_plus}, 0, 1, 0, 0, "+0.0"},
        {"1E3", 2, {}, 0, 1, 0, 0, "1.0E+3"},
        {"2.5e-3", 2, {fnop_cutdecimals}, 0, 1, 0, 0, "2.5E-3"}, // exponent input wins over the other rules
        {"1500", 2, {fnop_exponent}, 0, 1, 0, 0, "1.5E+3"},
        {"1.500", 2, {fnop_cutdecimals}, 0, 1, 0, 0, "1.5"},
        {"2.000", 2, {fnop_cutdecimals}, 0, 1, 0, 0, "2"},
        {"1.5", 2, {}, 0, 1000, 0, 0, "1500.00"},
        {"0.0123456", 2, {fnop_significant}, 0, 1, 0, 3, "0.0123"},
        {"0.0123456", 5, {fnop_significant, fnop_keepdecimals}, 0, 1, 0, 3, "0.0123000"}, // rounded first
        {"-0.0123456", 2, {fnop_significant, fnop_plus}, 0, 1, 0, 3, "-0.0123"},
        {"1.5", 2, {}, 0, NaN, 0, 0, "NAN"},
        {"1.5", 2, {fnop_plus}, 0, NaN, 0, 0, "NAN"},
        {"1.5", 2, {fnop_exponent}, 0, NaN, 0, 0, "NAN"},
    });
}

TEST_F(QuarvoNumberFormatTest, ReturnsTextsThatAreNoNumberTextsUnchanged) {
    CheckFormatCases({
        {"", 2, {}, 0, 1, 0, 0, ""},
        {" 1.5", 2, {}, 0, 1, 0, 0, " 1.5"},
        {"1.5 m", 2, {}, 0, 1, 0, 0, "1.5 m"},
        {"abc", 2, {fnop_grad}, 0, 1, 0, 0, "abc"},
        {"n.b.", 2, {}, 0, 1, 0, 0, "n.b."},
    });
}

TEST_F(QuarvoNumberFormatTest, UsesTheLocaleSeparatorOrTheGivenDecimalChar) {
    UseDecimalComma();
    CheckFormatCases({
        {"1.5", 3, {}, 0, 1, 0, 0, "1,500"},
        {"1.5", 3, {}, 0, 1, u'.', 0, "1.500"},
        {"1,25", 0, {fnop_keepdecimals}, 0, 1, 0, 0, "1,25"},
        {"0.0123456", 2, {fnop_significant}, 0, 1, 0, 3, "0,0123"},
        {"0.0123456", 2, {fnop_significant}, 0, 1, u'.', 3, "0.0123"},
        {"12.5125", 1, {fnop_grad}, 0, 1, 0, 0, "12\u00B030'45,0\""},
    });
    EXPECT_EQ(FormatSettings.DecimalSeparator, u','); // nothing global changed
    FormatSettings.DecimalSeparator = u'.';
    CheckFormatCases({{"1.5", 3, {}, 0, 1, u',', 0, "1,500"}});
}

TEST_F(QuarvoNumberFormatTest, WritesDegreesMinutesAndSeconds) {
    CheckFormatCases({
        {"12.5125", 1, {fnop_grad}, 0, 1, 0, 0, "12\u00B030'45.0\""},
        {"1.5", 2, {fnop_grad}, 0, 1, 0, 0, "1\u00B030'0.00\""},
        {"-0.5", 0, {fnop_grad}, 0, 1, 0, 0, "0\u00B030'0\""}, // the sign only through the whole degrees
        {"-12.5", 0, {fnop_grad}, 0, 1, 0, 0, "-12\u00B030'0\""},
        {"-12.5", 0, {fnop_grad, fnop_absolute}, 0, 1, 0, 0, "12\u00B030'0\""},
        {"12.5", 0, {fnop_grad, fnop_plus, fnop_elevation}, 100, 2, 0, 0, "12\u00B030'0\""}, // other flags ignored
        {"12.99999999", 1, {fnop_grad}, 0, 1, 0, 0, "13\u00B00'0.0\""},                      // 59'60.0" carries
        {"-0.99999999", 1, {fnop_grad}, 0, 1, 0, 0, "-1\u00B00'0.0\""},
        {"<5", 1, {fnop_grad}, 0, 1, 0, 0, "GRD Convert Error"},
        {"-", 1, {fnop_grad}, 0, 1, 0, 0, "GRD Convert Error"},
        {"1e300", 1, {fnop_grad}, 0, 1, 0, 0, "GRD Convert Error"},
    });
}

TEST_F(QuarvoNumberFormatTest, ExtremeDecimalCountsAreBounded) {
    // The count reaches the rounding as a loop bound: it must not run for seconds or turn the value into NaN.
    EXPECT_EQ(FormatNumberTextDigits(QStringLiteral("1.5"), std::numeric_limits<int>::max()),
              QStringLiteral("1.500000000000000000"));
    EXPECT_EQ(FormatNumberTextDigits(QStringLiteral("1.5"), std::numeric_limits<int>::min()), QStringLiteral("0"));
    EXPECT_EQ(FormatNumberTextByOptions(QStringLiteral("1.5"), QStringLiteral("0.2147483647"), 0),
              QStringLiteral("1.500000000000000000"));
}

TEST_F(QuarvoNumberFormatTest, ParsesOptionTextsInTheirFixedOrder) {
    int intDigits = 7, decimals = 5;
    TFormatNumberOptions flags;
    double factor = 1;
    QChar decimalChar = u'x';
    quint8 precision = 0;
    ParseFormatNumberOptions(QStringLiteral("0.3sig4DS,+"), intDigits, decimals, flags, factor, decimalChar, precision);
    EXPECT_EQ(intDigits, 0);
    EXPECT_EQ(decimals, 3);
    EXPECT_EQ(precision, 4);
    EXPECT_EQ(decimalChar, u',');
    EXPECT_EQ(flags, (TFormatNumberOptions{fnop_plus, fnop_significant}));
    EXPECT_EQ(factor, 1);

    const struct {
        const char* options;
        TFormatNumberOptions flags;
        int decimals;     // the caller's 9 when the text names none
        double factor;    // the caller's 1 when the text names none
        quint8 precision; // the caller's 0 when the text names none
        char16_t decimalChar;
    } cases[] = {
        {"sig1", {fnop_significant}, 9, 1, 2, 0},
        {"sig99", {fnop_significant}, 9, 1, 15, 0},
        {"SIG15", {fnop_significant}, 9, 1, 15, 0},
        {"sig", {}, 9, 1, 0, 0}, // without digits nothing changes
        {"sig3x sig3", {fnop_significant}, 9, 1, 3, 0},
        {"cutdec", {fnop_cutdecimals}, 9, 1, 0, 0}, // its d, e and c switch nothing on
        {"CUTDECgrd", {fnop_cutdecimals, fnop_grad}, 9, 1, 0, 0},
        {"ds;", {}, 9, 1, 0, u';'},                 // the DS is found in any case; its d is gone before "d"
        {"0.2DS", {fnop_keepdecimals}, 0, 1, 0, 0}, // no character after DS: its D is the option d
        {"aPDE+", {fnop_elevation, fnop_absolute, fnop_keepdecimals, fnop_exponent, fnop_plus}, 9, 1, 0, 0},
        {"a*1e3", {fnop_elevation, fnop_exponent}, 9, 13, 0, 0}, // the e is an option before the factor is read
        {"0.1*2*4", {}, 0, 4, 0, 0},                             // the last "*"; "1*2" is no integer
        {"2", {}, 9, 1, 0, 0},                                   // without a point the decimals stay
        {"x.y", {}, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        intDigits = 0;
        decimals = 9;
        flags = {};
        factor = 1;
        decimalChar = u'x';
        precision = 0;
        ParseFormatNumberOptions(QString::fromLatin1(c.options), intDigits, decimals, flags, factor, decimalChar,
                                 precision);
        EXPECT_EQ(flags, c.flags) << c.options;
        EXPECT_EQ(decimals, c.decimals) << c.options;
        EXPECT_EQ(factor, c.factor) << c.options;
        EXPECT_EQ(precision, c.precision) << c.options;
        EXPECT_EQ(decimalChar, QChar(c.decimalChar)) << c.options;
    }

    // A factor that does not read is NaN, and it writes "NAN".
    ParseFormatNumberOptionText(QStringLiteral("*x"), decimals, flags, factor, decimalChar, precision);
    EXPECT_TRUE(std::isnan(factor));
    EXPECT_EQ(FormatNumberTextByOptions(QStringLiteral("1.5"), QStringLiteral("0.1*x"), 0), QStringLiteral("NAN"));
}

TEST_F(QuarvoNumberFormatTest, OptionWrappersStartFromTheirDefaults) {
    int intDigits = 5, decimals = 5;
    TFormatNumberOptions flags{fnop_grad};
    double factor = 3;
    ParseFormatNumberOptionsDefault(QStringLiteral("p"), intDigits, decimals, flags, factor);
    EXPECT_EQ(intDigits, 0);
    EXPECT_EQ(decimals, 0);
    EXPECT_EQ(flags, TFormatNumberOptions{fnop_absolute});
    EXPECT_EQ(factor, 1);

    EXPECT_EQ(FormatNumberTextByOptions(QStringLiteral("1.5"), QString(), 0), QStringLiteral("1.50"));
    EXPECT_EQ(FormatNumberTextIfOptions(QStringLiteral("1.5"), QString(), 0), QStringLiteral("1.5"));
    EXPECT_EQ(FormatNumberTextIfOptions(QStringLiteral("12.3"), QStringLiteral("0.1a+"), 100), QStringLiteral("+87.7"));
    EXPECT_EQ(FormatNumberTextByOptions(QStringLiteral("12.5125"), QStringLiteral("0.0grd"), 0),
              QStringLiteral("12\u00B030'45\""));
    EXPECT_EQ(FormatNumberTextByOptions(QStringLiteral("0.5"), QStringLiteral("0.3*1000DS,"), 0),
              QStringLiteral("500,000"));
    EXPECT_EQ(FormatNumberTextFlags(QStringLiteral("-2"), 1, {fnop_absolute}), QStringLiteral("2.0"));
}

TEST_F(QuarvoNumberFormatTest, RemoveTrailingZeros) {
    const struct {
        const char *text, *expected;
        char16_t decimalChar;
    } cases[] = {
        {"12.500", "12.5", u' '}, {"3.000E+05", "3E+05", u' '}, {"7,0", "7", u' '},       {"1.2.0", "1.2.0", u' '},
        {"100", "100", u' '},     {"1.0,5", "1.0,5", u','},     {"1,50", "1,5", u','},    {"12.500", "12.500", u','},
        {"1,0.0", "1,0", u'.'},   {"-0.000", "-0", u' '},       {"1,2,0", "1,2,0", u' '},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveTrailingZeros(QString::fromLatin1(c.text), QChar(c.decimalChar)), QLatin1String(c.expected))
            << c.text;
}

TEST_F(QuarvoNumberFormatTest, CompareNumberTexts) {
    const struct {
        const char *left, *right, *op;
        bool result;
    } cases[] = {
        {"2,5", "2.5", "=", true}, {"2,5", "2.5", "==", false}, {"2", "3", "<", true},  {"2", "3", "<=", true},
        {"3", "3", ">=", true},    {"3", "2", ">", true},       {"3", "2", "<>", true}, {"3", "3", "<>", false},
        {"3", "2", "<", false},    {"x", "2", "<>", false},     {"2", "", "<>", false}, {"2", "2", " =", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareNumberTexts(QLatin1String(c.left), QLatin1String(c.right), QLatin1String(c.op)), c.result)
            << c.left << " " << c.op << " " << c.right;
}

TEST_F(QuarvoNumberFormatTest, NoValueMarkers) {
    for (double v : {-99.0, -88.0, -77.0, -66.0}) EXPECT_TRUE(IsNoValueMarker(v)) << v;
    for (double v : {-99.5, 99.0, 0.0, -55.0, NaN}) EXPECT_FALSE(IsNoValueMarker(v)) << v;

    for (const char* s : {"-99", "-88", "-77", "-66"}) {
        EXPECT_TRUE(IsNoValueMarkerText(QLatin1String(s))) << s;
        EXPECT_TRUE(IsNoValueNumberText(QLatin1String(s))) << s;
    }
    for (const char* s : {"-99.0", "-99,0", " -88", "-6.6E1"}) {
        EXPECT_FALSE(IsNoValueMarkerText(QLatin1String(s))) << s;
        EXPECT_TRUE(IsNoValueNumberText(QLatin1String(s))) << s;
    }
    for (const char* s : {"", "99", "-99.5", "x"}) EXPECT_FALSE(IsNoValueNumberText(QLatin1String(s))) << s;

    EXPECT_TRUE(NumberTextEquals(QStringLiteral("1,5"), 1.5));
    EXPECT_FALSE(NumberTextEquals(QStringLiteral("1.5"), 1.6));
    EXPECT_TRUE(NumberTextEquals(QStringLiteral("abc"), NaN));
    EXPECT_FALSE(NumberTextEquals(QStringLiteral("abc"), 0));
}
