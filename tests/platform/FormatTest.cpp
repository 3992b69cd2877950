#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

class FormatTest : public QuarvoTest {};

TEST_F(FormatTest, BraceListsTakeEveryArgumentKind) {
    const qint64 big = 5000000000LL;
    const quint32 word = 4000000000u;
    const qsizetype size = 3;
    const QString name = U("Zone");
    EXPECT_EQ(Format(U("%d %d %d %d %s %s"), {42, big, word, size, name, QStringLiteral("x")}),
              U("42 5000000000 4000000000 3 Zone x"));
    EXPECT_EQ(Format(U("%s|%s|%s"), {"utf-8 ä", QLatin1String("latin"), QChar(u'ß')}), U("utf-8 ä|latin|ß"));
    EXPECT_EQ(Format(U("%u"), {quint64(18446744073709551615ull)}), U("18446744073709551615"));
    EXPECT_EQ(Format(U("%d"), {quint8(200)}), U("200"));
    EXPECT_EQ(Format(U("no args"), {}), U("no args"));
}

TEST_F(FormatTest, IntegerConversions) {
    struct {
        const char* fmt;
        FormatArg arg;
        const char* text;
    } cases[] = {
        {"%d", -17, "-17"},
        {"%5d", 42, "   42"},
        {"%-5d|", 42, "42   |"},
        {"%.3d", -5, "-005"},
        {"%.4d", 123456, "123456"},
        {"%x", 255, "FF"},
        {"%X", 255, "FF"},
        {"%.4x", 255, "00FF"},
        {"%x", -1, "FFFFFFFF"},
        {"%x", qint64(-1), "FFFFFFFFFFFFFFFF"},
        {"%u", -1, "4294967295"},
        {"%u", qint64(-1), "18446744073709551615"},
        {"%D", 7, "7"},
        {"%p", static_cast<const void*>(nullptr), "0000000000000000"},
        {"%p", reinterpret_cast<const void*>(quintptr(0xABC)), "0000000000000ABC"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(U(c.fmt), {c.arg}), U(c.text)) << c.fmt;
}

TEST_F(FormatTest, FloatConversionsUseTheSettings) {
    struct {
        const char* fmt;
        double value;
        const char* text;
    } cases[] = {
        {"%f", 3.14159, "3.14"},
        {"%8.4f", 3.14159, "  3.1416"},
        {"%.0f", 0.5, "1"},
        {"%.2f", 0.125, "0.13"},
        {"%.1f", -0.04, "0.0"},
        {"%f", 1e20, "1E20"},
        {"%e", 1234.5678, "1.23456780000000E+003"},
        {"%.3e", 1234.5678, "1.23E+003"},
        {"%e", -0.00012, "-1.20000000000000E-004"},
        {"%g", 0.5, "0.5"},
        {"%g", 1e20, "1E020"},
        {"%g", 1.5e-7, "1.5E-007"},
        {"%.3g", 1234.5, "1.23E003"},
        {"%n", 1234567.891, "1,234,567.89"},
        {"%.0n", 1234567.891, "1,234,568"},
        {"%m", -1.5, "(\u00A41.50)"},
        {"%.1m", 2, "\u00A42.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(U(c.fmt), {c.value}), U(c.text)) << c.fmt;

    TFormatSettings fs = InvariantFormatSettings();
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    EXPECT_EQ(Format(U("%8.4f"), {3.14159}, fs), U("  3,1416"));
    EXPECT_EQ(Format(U("%n"), {1234.5}, fs), U("1.234,50"));
    FormatSettings = fs;
    EXPECT_EQ(Format(U("%.1f"), {2.25}), U("2,3"));
}

TEST_F(FormatTest, TextWidthPrecisionIndexAndStar) {
    EXPECT_EQ(Format(U("[%6s][%-6s][%.2s]"), {U("abc"), U("abc"), U("abc")}), U("[   abc][abc   ][ab]"));
    EXPECT_EQ(Format(U("%1:s %0:s %s"), {U("a"), U("b"), U("c")}), U("b a b"));
    EXPECT_EQ(Format(U("%0:s-%0:s"), {U("x")}), U("x-x"));
    EXPECT_EQ(Format(U("[%*d]"), {4, 7}), U("[   7]"));
    EXPECT_EQ(Format(U("[%-*.*f]"), {8, 2, 1.5}), U("[1.50    ]"));
    EXPECT_EQ(Format(U("100%% of %s"), {U("it")}), U("100% of it"));
    EXPECT_EQ(Format(U("%2:-4s|"), {1, 2, U("z")}), U("z   |"));
}

TEST_F(FormatTest, MismatchesRaiseConvertErrorsWithDelphiTexts) {
    auto message = [](const QString& fmt, const FormatArgs& args) {
        try {
            Format(fmt, args);
        } catch (const EConvertError& e) {
            return e.Message;
        }
        return U("no error");
    };
    EXPECT_EQ(message(U("%s"), {1}), U("Format '%s' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("%d"), {1.5}), U("Format '%d' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("%f"), {1}), U("Format '%f' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("%x"), {U("a")}), U("Format '%x' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("%p"), {1}), U("Format '%p' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("%k"), {1}), U("Format '%k' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("abc %"), {1}), U("Format 'abc %' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("%*d"), {U("w"), 1}), U("Format '%*d' invalid or incompatible with argument"));
    EXPECT_EQ(message(U("%s and %s"), {U("a")}), U("No argument for format '%s and %s'"));
    EXPECT_EQ(message(U("%3:s"), {U("a")}), U("No argument for format '%3:s'"));
    EXPECT_EQ(message(U("0123456789012345678901234567890123456789 %d"), {}),
              U("No argument for format '0123456789012345678901234567890'"));
}
