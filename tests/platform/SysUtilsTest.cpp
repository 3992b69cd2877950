#include <cmath>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

QString U(const char* s) {
    return QString::fromUtf8(s);
}

TFormatSettings CommaSettings() {
    TFormatSettings fs = InvariantFormatSettings();
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    return fs;
}

} // namespace

class SysUtilsTest : public QuarvoTest {};

TEST_F(SysUtilsTest, TrimDropsEveryControlCharacterButNotOtherBlanks) {
    const QString s = U("\t\x01 a b \r\n\x1f");
    EXPECT_EQ(Trim(s), U("a b"));
    EXPECT_EQ(TrimLeft(s), U("a b \r\n\x1f"));
    EXPECT_EQ(TrimRight(s), U("\t\x01 a b"));
    EXPECT_EQ(Trim(U("\u00A0x\u00A0")), U("\u00A0x\u00A0"));   // a non-breaking space is no control character
    EXPECT_EQ(Trim(U(" \t ")), QString());
}

TEST_F(SysUtilsTest, PlainCaseFunctionsFoldOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase(U("straße äbc_z")), U("STRAßE äBC_Z"));
    EXPECT_EQ(LowerCase(U("ÄBC")), U("Äbc"));
    EXPECT_TRUE(SameText(U("Abc"), U("aBC")));
    EXPECT_FALSE(SameText(U("ä"), U("Ä")));
    EXPECT_FALSE(SameText(U("ab"), U("abc")));
    // CompareText compares the upper-case forms: "_" (0x5F) sorts after every letter.
    EXPECT_GT(CompareText(U("_"), U("a")), 0);
    EXPECT_EQ(CompareText(U("HeLLo"), U("hello")), 0);
    EXPECT_LT(CompareText(U("ab"), U("ABC")), 0);
    EXPECT_LT(CompareStr(U("A"), U("a")), 0);
    EXPECT_GT(CompareStr(U("abc"), U("ab")), 0);
    EXPECT_EQ(CompareStr(U("x"), U("x")), 0);
}

TEST_F(SysUtilsTest, AnsiFunctionsFoldAllLettersAndKeepLengths) {
    EXPECT_EQ(AnsiUpperCase(U("straße äöü")), U("STRAßE ÄÖÜ"));   // "ß" does not become "SS"
    EXPECT_EQ(AnsiLowerCase(U("ÄÖÜ ABC")), U("äöü abc"));
    EXPECT_TRUE(AnsiSameText(U("Äbc"), U("äBC")));
    EXPECT_FALSE(AnsiSameText(U("abc"), U("abd")));
    EXPECT_LT(AnsiCompareText(U("a"), U("B")), 0);
    EXPECT_FALSE(AnsiSameStr(U("a"), U("A")));
    EXPECT_TRUE(AnsiSameStr(U("ä"), U("ä")));
}

TEST_F(SysUtilsTest, CopyAndPosAreOneBased) {
    struct {
        qsizetype index, count;
        const char* result;
    } copies[] = {{2, 3, "bcd"}, {1, 2, "ab"}, {0, 2, "ab"}, {-3, 2, "ab"}, {5, 10, "ef"},
                  {6, 1, "f"},   {7, 1, ""},   {1, 0, ""},   {1, -1, ""}};
    for (const auto& c : copies) EXPECT_EQ(Copy(U("abcdef"), c.index, c.count), U(c.result)) << c.index << "," << c.count;
    EXPECT_EQ(Copy(U("abcdef"), 3), U("cdef"));

    EXPECT_EQ(Pos(U("cd"), U("abcdef")), 3);
    EXPECT_EQ(Pos(U("a"), U("abcdef")), 1);
    EXPECT_EQ(Pos(U("x"), U("abcdef")), 0);
    EXPECT_EQ(Pos(QString(), U("abc")), 0);
    EXPECT_EQ(PosEx(U("a"), U("banana"), 3), 4);
    EXPECT_EQ(PosEx(U("a"), U("banana"), 6), 6);
    EXPECT_EQ(PosEx(U("a"), U("banana"), 7), 0);
    EXPECT_EQ(PosEx(U("a"), U("banana"), 0), 0);
}

TEST_F(SysUtilsTest, StringReplaceFlags) {
    const QString s = U("aXbxcx");
    EXPECT_EQ(StringReplace(s, U("x"), U("-"), {}), U("aXb-cx"));
    EXPECT_EQ(StringReplace(s, U("x"), U("-"), {TReplaceFlag::rfReplaceAll}), U("aXb-c-"));
    EXPECT_EQ(StringReplace(s, U("x"), U("-"), {TReplaceFlag::rfIgnoreCase}), U("a-bxcx"));
    EXPECT_EQ(StringReplace(s, U("x"), U("--"), {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase}),
              U("a--b--c--"));
    EXPECT_EQ(StringReplace(U("Öl und öl"), U("ÖL"), U("X"), {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase}),
              U("X und X"));
    EXPECT_EQ(StringReplace(s, QString(), U("-"), {TReplaceFlag::rfReplaceAll}), s);
    EXPECT_EQ(StringReplace(U("aaa"), U("a"), U("aa"), {TReplaceFlag::rfReplaceAll}), U("aaaaaa"));
}

TEST_F(SysUtilsTest, QuotingAndDequoting) {
    EXPECT_EQ(QuotedStr(U("it's")), U("'it''s'"));
    EXPECT_EQ(QuotedStr(QString()), U("''"));
    const QChar q = QLatin1Char('\'');
    struct {
        const char* in;
        const char* out;
    } cases[] = {{"'it''s'", "it's"}, {"abc", "abc"}, {"'abc", "'abc"}, {"'a'b", "a"}, {"''", ""}, {"", ""},
                 {"abc'", "abc'"}};
    for (const auto& c : cases) EXPECT_EQ(AnsiDequotedStr(U(c.in), q), U(c.out)) << c.in;
    EXPECT_EQ(AnsiDequotedStr(AnsiQuotedStr(U("say \"hi\""), QLatin1Char('"')), QLatin1Char('"')), U("say \"hi\""));
}

TEST_F(SysUtilsTest, StrToIntFollowsValRules) {
    struct {
        const char* text;
        int value;
    } good[] = {{"123", 123},      {" 42", 42},    {"+7", 7},      {"-2147483648", std::numeric_limits<int>::min()},
                {"2147483647", std::numeric_limits<int>::max()},    {"$1F", 31},     {"0x1f", 31},
                {"x10", 16},       {"-$10", -16},  {"$FFFFFFFF", -1}, {"$80000000", std::numeric_limits<int>::min()},
                {"007", 7}};
    for (const auto& c : good) {
        int v = 0;
        EXPECT_TRUE(TryStrToInt(U(c.text), v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(StrToInt(U(c.text)), c.value) << c.text;
    }
    for (const char* bad : {"", " ", "12 ", "1.5", "2147483648", "-2147483649", "$100000000", "$", "--1", "1e3", "abc",
                            "\t5", "0x", "12a"}) {
        int v = 99;
        EXPECT_FALSE(TryStrToInt(U(bad), v)) << bad;
        EXPECT_EQ(v, 99) << bad;
        EXPECT_EQ(StrToIntDef(U(bad), -5), -5) << bad;
    }
    try {
        StrToInt(U("abc"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, U("'abc' is not a valid integer value"));
    }
}

TEST_F(SysUtilsTest, SixtyFourBitIntegers) {
    EXPECT_EQ(StrToInt64(U("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StrToInt64(U("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64(U("$FFFFFFFFFFFFFFFF")), -1);
    EXPECT_EQ(StrToInt64(U("$FFFFFFFF")), 4294967295LL);
    EXPECT_THROW(StrToInt64(U("9223372036854775808")), EConvertError);
    EXPECT_EQ(StrToInt64Def(U("x"), 3), 3);
    EXPECT_EQ(StrToUInt64(U("18446744073709551615")), std::numeric_limits<quint64>::max());
    EXPECT_EQ(StrToUInt64(U("$FFFFFFFFFFFFFFFF")), std::numeric_limits<quint64>::max());
    EXPECT_THROW(StrToUInt64(U("18446744073709551616")), EConvertError);
    EXPECT_THROW(StrToUInt64(U("-1")), EConvertError);
}

TEST_F(SysUtilsTest, IntegerTexts) {
    EXPECT_EQ(IntToStr(-42), U("-42"));
    EXPECT_EQ(IntToStr(std::numeric_limits<qint64>::min()), U("-9223372036854775808"));
    EXPECT_EQ(UIntToStr(std::numeric_limits<quint64>::max()), U("18446744073709551615"));
    EXPECT_EQ(IntToHex(255, 4), U("00FF"));
    EXPECT_EQ(IntToHex(0xABCDE, 2), U("ABCDE"));
    EXPECT_EQ(IntToHex(-1, 2), U("FFFFFFFF"));
    EXPECT_EQ(IntToHex(qint64(-1), 2), U("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(IntToHex(quint8(200), 1), U("C8"));
    EXPECT_EQ(BoolToStr(true), U("-1"));
    EXPECT_EQ(BoolToStr(false), U("0"));
    EXPECT_EQ(BoolToStr(true, true), U("True"));
    EXPECT_EQ(BoolToStr(false, true), U("False"));
}

TEST_F(SysUtilsTest, StrToBoolTakesNamesAndNumbers) {
    EXPECT_TRUE(StrToBool(U("TRUE")));
    EXPECT_FALSE(StrToBool(U("false")));
    EXPECT_FALSE(StrToBool(U("0")));
    EXPECT_TRUE(StrToBool(U("-1")));
    EXPECT_TRUE(StrToBool(U("2.5")));
    EXPECT_THROW(StrToBool(U("yes")), EConvertError);
}

TEST_F(SysUtilsTest, FloatToStrWritesFifteenDigitsAndDelphiExponents) {
    struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {100, "100"},
        {-1.5, "-1.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e20, "1E20"},
        {-1e20, "-1E20"},
        {1e15, "1E15"},
        {1e14, "100000000000000"},
        {1234567890.123456789, "1234567890.12346"},
        {1234567890123456.123, "1.23456789012346E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e100, "1E100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.0000442615029219009, "4.42615029219009E-5"},
        {1.5e-7, "1.5E-7"},
        {5e-324, "4.94065645841247E-324"},
        {999999999999999.9, "1E15"},
        {NaN, "NAN"},
        {Inf, "INF"},
        {-Inf, "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), U(c.text)) << c.text;
    EXPECT_EQ(FloatToStr(1.5, CommaSettings()), U("1,5"));
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(FloatToStr(-0.25), U("-0,25"));
}

TEST_F(SysUtilsTest, FloatToStrFFormats) {
    using enum TFloatFormat;
    struct {
        double value;
        TFloatFormat format;
        int precision, digits;
        const char* text;
    } cases[] = {
        {1234.5678, ffFixed, 15, 2, "1234.57"},
        {0.125, ffFixed, 15, 2, "0.13"},    // an exact tie rounds away from zero
        {-0.125, ffFixed, 15, 2, "-0.13"},
        {2.5, ffFixed, 15, 0, "3"},
        {-2.5, ffFixed, 15, 0, "-3"},
        {1.005, ffFixed, 15, 2, "1.00"},    // the binary value lies below 1.005
        {-0.001, ffFixed, 15, 2, "0.00"},
        {0, ffFixed, 15, 3, "0.000"},
        {1.23456789, ffFixed, 5, 8, "1.23460000"},
        {1e20, ffFixed, 15, 2, "1E20"},
        {1.5e-7, ffFixed, 18, 18, "0.000000150000000000"},
        {1e13, ffFixed, 18, 1, "10000000000000.0"},
        {1e18, ffFixed, 18, 18, "1E18"},
        {1e-19, ffFixed, 18, 18, "0.000000000000000000"},
        {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
        {-1234.5, ffNumber, 15, 1, "-1,234.5"},
        {999.999, ffNumber, 15, 2, "1,000.00"},
        {1234.5, ffExponent, 15, 0, "1.23450000000000E+3"},
        {-0.00012, ffExponent, 15, 0, "-1.20000000000000E-4"},
        {0, ffExponent, 15, 3, "0.00000000000000E+000"},
        {1234.5678, ffExponent, 3, 2, "1.23E+03"},
        {1e20, ffGeneral, 12, 4, "1E0020"},
        {1.5e-7, ffGeneral, 12, 2, "1.5E-07"},
        {0.1 + 0.2, ffGeneral, 12, 4, "0.3"},
        {123456789012345.0, ffGeneral, 12, 0, "1.23456789012E14"},
        {NaN, ffFixed, 15, 2, "NAN"},
        {-Inf, ffExponent, 15, 2, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), U(c.text)) << c.text;
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2, CommaSettings()), U("1.234,50"));
}

TEST_F(SysUtilsTest, FloatToStrFCurrencyUsesTheLayout) {
    TFormatSettings fs = InvariantFormatSettings();
    EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffCurrency, 18, 2, fs), U("\u00A41,234.50"));
    EXPECT_EQ(FloatToStrF(-1.5, TFloatFormat::ffCurrency, 18, 2, fs), U("(\u00A41.50)"));
    fs.CurrencyString = QString();
    fs.NegCurrFormat = 1;
    EXPECT_EQ(FloatToStrF(-1234567.891, TFloatFormat::ffCurrency, 20, 2, fs), U("-1,234,567.89"));
    fs.CurrencyString = U("EUR");
    fs.CurrencyFormat = 3;
    fs.NegCurrFormat = 8;
    EXPECT_EQ(FloatToStrF(2, TFloatFormat::ffCurrency, 18, 2, fs), U("2.00 EUR"));
    EXPECT_EQ(FloatToStrF(-2, TFloatFormat::ffCurrency, 18, 2, fs), U("-2.00 EUR"));
}

TEST_F(SysUtilsTest, FormatFloatPatterns) {
    struct {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"0.00", 3.14159, "3.14"},
        {"0.00", 0.125, "0.13"},
        {"0.00", -0.125, "-0.13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.0", -0.04, "0.0"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.###", 1234.5, "1,234.5"},
        {"#,##0.###", 0.5, "0.5"},
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 999, "999"},
        {"#,##0.00", 999.999, "1,000.00"},
        {"0.###E+00", 12345, "1.235E+04"},
        {"0.###E+00", 0.000123456, "1.235E-04"},
        {"0.###E+00", 0, "0E+00"},
        {"0.00E-0", 12345, "1.23E4"},
        {"0.00E-0", 0.0012, "1.20E-3"},
        {"00.0E+0", 1, "10.0E-1"},
        {"0.00;(0.00)", -1.5, "(1.50)"},
        {"0.00;(0.00);\"zero\"", 0, "zero"},
        {"0.00;(0.00);\"zero\"", 0.001, "zero"},
        {"0.00;;\"zero\"", -2, "-2.00"},
        {"#.##", 0.5, ".5"},
        {"0.##", 1, "1"},
        {"0.0#", 1, "1.0"},
        {"0.0#", 1.256, "1.26"},
        {"\"Value: \"0.00\" m\"", 42.5, "Value: 42.50 m"},
        {"'x'0", 5, "x5"},
        {"\"a;b\"0", 5, "a;b5"},
        {"000", 7, "007"},
        {"000", -7, "-007"},
        {"00-00", 1234, "12-34"},
        {"#", 0, ""},
        {"", 1.5, "1.5"},
        {"0", 1e19, "1E19"},
        {"0", 123456789012345678.0, "123456789012346000"},
        {"0.00", NaN, "NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(U(c.pattern), c.value), U(c.text)) << c.pattern << " " << c.value;
    EXPECT_EQ(FormatFloat(U("#,##0.00"), 1234.5, CommaSettings()), U("1.234,50"));
    EXPECT_EQ(FormatFloat(U("###0.##"), 1536.0 / 1024, CommaSettings()), U("1,5"));
}

TEST_F(SysUtilsTest, StrToFloatReadsTheDecimalSeparatorOnly) {
    struct {
        const char* text;
        double value;
    } good[] = {{"1.5", 1.5}, {" 1.5 ", 1.5}, {"-1e3", -1000}, {"+.5", 0.5}, {"5.", 5}, {"1E-2", 0.01},
                {"1e-400", 0}, {"007", 7}, {"-INF", -Inf}, {"inf", Inf}};
    for (const auto& c : good) EXPECT_EQ(StrToFloat(U(c.text)), c.value) << c.text;
    EXPECT_TRUE(std::isnan(StrToFloat(U("NAN"))));
    for (const char* bad : {"", " ", "1,5", "1e400", "1e", "abc", "1 000", "\t1", ".", "1.2.3", "--1", "1e+"}) {
        double v = 7;
        EXPECT_FALSE(TryStrToFloat(U(bad), v)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
    EXPECT_EQ(StrToFloatDef(U("x"), 2.5), 2.5);
    EXPECT_EQ(StrToFloat(U("1,5"), CommaSettings()), 1.5);
    EXPECT_THROW(StrToFloat(U("1.5"), CommaSettings()), EConvertError);
    try {
        StrToFloat(U("x1"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, U("'x1' is not a valid floating point value"));
    }
    // Round trip of FloatToStr through StrToFloat for values with at most 15 digits.
    for (double v : {0.1, -123.456, 1e20, 1.5e-7, 6.02214076e23})
        EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(v)), v);
}

TEST_F(SysUtilsTest, RoundingIsHalfToEvenAndChecked) {
    struct {
        double x;
        qint64 round, trunc;
    } cases[] = {{0.5, 0, 0},   {1.5, 2, 1},   {2.5, 2, 2},   {-0.5, 0, 0},  {-1.5, -2, -1},
                 {-2.5, -2, -2}, {2.4999, 2, 2}, {-2.7, -3, -2}, {1e15 + 0.5, 1000000000000000, 1000000000000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(DelphiRound(c.x), c.round) << c.x;
        EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
    }
    for (double bad : {NaN, Inf, -Inf, 1e19, -1e19}) {
        EXPECT_THROW(DelphiRound(bad), EInvalidOp) << bad;
        EXPECT_THROW(Trunc(bad), EInvalidOp) << bad;
    }
    EXPECT_EQ(Int(-2.75), -2.0);
    EXPECT_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Frac(3.25), 0.25);
}

TEST_F(SysUtilsTest, MulDivRoundsHalfAwayFromZero) {
    struct {
        int a, b, c, result;
    } cases[] = {{10, 3, 4, 8},  {-10, 3, 4, -8}, {10, 3, -4, -8}, {10, 1, 4, 3},        {1, 1, 3, 0},
                 {2, 1, 3, 1},   {5, 1, 0, -1},   {100000, 100000, 100000, 100000},
                 {std::numeric_limits<int>::max(), 2, 1, -1}, {50, 7, 100, 4}};
    for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST_F(SysUtilsTest, FloatingPointErrorsAreRaised) {
    EXPECT_EQ(FDiv(6, 3), 2);
    EXPECT_THROW(FDiv(1, 0), EZeroDivide);
    EXPECT_THROW(FDiv(-1, 0), EZeroDivide);
    EXPECT_THROW(FDiv(0, 0), EInvalidOp);
    EXPECT_THROW(FDiv(Inf, Inf), EInvalidOp);
    EXPECT_THROW(FDiv(1e308, 1e-308), EOverflow);
    EXPECT_TRUE(std::isnan(FDiv(NaN, 0)));
    EXPECT_TRUE(std::isnan(FDiv(NaN, 2)));
    EXPECT_EQ(CheckFinite(1.5), 1.5);
    EXPECT_THROW(CheckFinite(Inf), EOverflow);
    EXPECT_THROW(CheckFinite(NaN), EInvalidOp);
}
