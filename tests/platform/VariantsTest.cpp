#include <QStringList>

#include <cmath>
#include <limits>

#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/Variants.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

template <class T>
QVariant V(T value) {
    return QVariant::fromValue(value);
}

QVariant S(const char* s) {
    return QVariant(QString::fromUtf8(s));
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class VariantsTest : public QuarvoTest {};

TEST_F(VariantsTest, VarTypeGivesDelphiCodes) {
    struct {
        QVariant value;
        quint16 type;
    } cases[] = {
        {QVariant(), varEmpty},        {VarNull(), varNull},          {V(qint16(1)), varSmallint},
        {V(1), varInteger},            {V(1.5f), varSingle},          {V(1.5), varDouble},
        {VarFromDate(2.5), varDate},   {V(true), varBoolean},         {V(qint8(1)), varShortInt},
        {V(quint8(1)), varByte},       {V(quint16(1)), varWord},      {V(quint32(1)), varLongWord},
        {V(qint64(1)), varInt64},      {V(quint64(1)), varUInt64},    {V(QByteArray("a")), varString},
        {S("a"), varUString},          {V(QString()), varUString},    {V(QStringList{}), 0xFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(VarType(c.value), c.type) << c.value.metaType().name();

    EXPECT_TRUE(VarIsEmpty(QVariant()));
    EXPECT_FALSE(VarIsEmpty(VarNull()));
    EXPECT_TRUE(VarIsNull(VarNull()));
    EXPECT_FALSE(VarIsNull(QVariant()));
    EXPECT_TRUE(VarIsClear(VarNull()));
    EXPECT_TRUE(VarIsClear(QVariant()));
    EXPECT_FALSE(VarIsClear(S("")));
    EXPECT_TRUE(VarIsNumeric(V(true)));
    EXPECT_TRUE(VarIsNumeric(VarFromDate(1)));
    EXPECT_FALSE(VarIsNumeric(S("1")));
    EXPECT_TRUE(VarIsStr(V(QByteArray())));
    EXPECT_FALSE(VarIsStr(V(1)));
}

TEST_F(VariantsTest, VarAsStringWritesDelphiTexts) {
    struct {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(), ""},
        {V(quint8(65)), "65"},   // Qt's own conversion gives "A"
        {V(qint8(-5)), "-5"},
        {V(quint16(65535)), "65535"},
        {V(quint32(4000000000u)), "4000000000"},
        {V(std::numeric_limits<quint64>::max()), "18446744073709551615"},
        {V(1e20), "1E20"},   // Qt's own conversion gives "1e+20"
        {V(0.1 + 0.2), "0.3"},
        {V(0.5f), "0.5"},
        {V(true), "True"},
        {V(false), "False"},
        {VarFromDate(EncodeDateTime(2024, 3, 5, 14, 7, 9, 0)), "05.03.2024 14:07:09"},
        {VarFromDate(EncodeDate(2024, 3, 5)), "05.03.2024"},
        {S("ä"), "ä"},
        {V(QByteArray("\xE4\x80")), "ä€"},   // the system's ANSI code page, 1252 in the tests
    };
    for (const auto& c : cases) EXPECT_EQ(VarAsString(c.value), U(c.text)) << c.text;

    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(VarAsString(V(1.5)), U("1,5"));

    try {
        VarAsString(VarNull());
        FAIL();
    } catch (const EVariantTypeCastError& e) {
        EXPECT_EQ(e.Message, U("Could not convert variant of type (Null) into type (UnicodeString)"));
    }
    EXPECT_EQ(VarToStr(VarNull()), QString());
    EXPECT_EQ(VarToStr(V(7)), U("7"));
    EXPECT_THROW(VarAsString(V(QStringList{U("a")})), EVariantTypeCastError);
}

TEST_F(VariantsTest, IntegerConversionsRoundHalfToEvenAndCheckRanges) {
    struct {
        QVariant value;
        int result;
    } good[] = {
        {QVariant(), 0},   {V(quint8(65)), 65}, {S("12"), 12},  {S(" 12"), 12},   {S(" 7 "), 7},  {S("$1F"), 31},
        {S("$FFFFFFFF"), -1}, {S("12.5"), 12}, {S("13.5"), 14}, {S("-2.5"), -2}, {V(2.5), 2},    {V(3.5), 4},
        {V(-0.5), 0},      {V(true), -1},       {V(false), 0},  {VarFromDate(45351.5), 45352},  {V(quint32(7)), 7},
        {V(qint64(-2147483648LL)), std::numeric_limits<int>::min()},
    };
    for (const auto& c : good) EXPECT_EQ(VarAsInt32(c.value), c.result) << VarAsString(c.value).toStdString();

    for (const QVariant& bad : {S("abc"), S(""), S("1,5"), S("12abc"), VarNull(), V(QStringList{})})
        EXPECT_THROW(VarAsInt32(bad), EVariantTypeCastError) << VarType(bad);
    for (const QVariant& big : {S("3000000000"), S("2147483647.5"), V(quint32(4000000000u)), V(qint64(5000000000LL)),
                                V(2147483647.5), V(NaN), V(std::numeric_limits<double>::infinity()),
                                V(std::numeric_limits<quint64>::max())})
        EXPECT_THROW(VarAsInt32(big), EVariantOverflowError) << VarType(big);
    try {
        VarAsInt32(S("abc"));
        FAIL();
    } catch (const EVariantTypeCastError& e) {
        EXPECT_EQ(e.Message, U("Could not convert variant of type (UnicodeString) into type (Integer)"));
    }
    try {
        VarAsInt32(V(qint64(5000000000LL)));
        FAIL();
    } catch (const EVariantOverflowError& e) {
        EXPECT_EQ(e.Message, U("Overflow while converting variant of type (Int64) into type (Integer)"));
    }

    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(VarAsInt32(S("1,5")), 2);
    EXPECT_THROW(VarAsInt32(S("1.5")), EVariantTypeCastError);
}

TEST_F(VariantsTest, SixtyFourBitConversions) {
    EXPECT_EQ(VarAsInt64(S("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(VarAsInt64(S("$FFFFFFFFFFFFFFFF")), -1);
    EXPECT_EQ(VarAsInt64(V(quint32(4000000000u))), 4000000000LL);
    EXPECT_EQ(VarAsInt64(S("1e10")), 10000000000LL);
    EXPECT_EQ(VarAsInt64(V(true)), -1);
    EXPECT_THROW(VarAsInt64(V(std::numeric_limits<quint64>::max())), EVariantOverflowError);
    EXPECT_THROW(VarAsInt64(V(1e19)), EVariantOverflowError);
    EXPECT_THROW(VarAsInt64(S("1e19")), EVariantOverflowError);
    EXPECT_THROW(VarAsInt64(S("x")), EVariantTypeCastError);

    EXPECT_EQ(VarAsUInt64(V(std::numeric_limits<quint64>::max())), std::numeric_limits<quint64>::max());
    EXPECT_EQ(VarAsUInt64(S("18446744073709551615")), std::numeric_limits<quint64>::max());
    EXPECT_EQ(VarAsUInt64(V(1.5)), 2u);
    EXPECT_EQ(VarAsUInt64(V(quint8(3))), 3u);
    EXPECT_EQ(VarAsUInt64(QVariant()), 0u);
    for (const QVariant& bad : {V(-1), V(true), S("-1"), V(-0.6), V(2e19)})
        EXPECT_THROW(VarAsUInt64(bad), EVariantOverflowError) << VarType(bad);
    EXPECT_THROW(VarAsUInt64(S("abc")), EVariantTypeCastError);
    EXPECT_THROW(VarAsUInt64(VarNull()), EVariantTypeCastError);
}

TEST_F(VariantsTest, DoubleAndBooleanConversions) {
    EXPECT_EQ(VarAsDouble(S("1.5")), 1.5);
    EXPECT_EQ(VarAsDouble(S(" -2E3 ")), -2000);
    EXPECT_EQ(VarAsDouble(S("$10")), 16);
    EXPECT_EQ(VarAsDouble(V(true)), -1);
    EXPECT_EQ(VarAsDouble(VarFromDate(2.25)), 2.25);
    EXPECT_EQ(VarAsDouble(V(quint32(4000000000u))), 4e9);
    EXPECT_EQ(VarAsDouble(QVariant()), 0);
    EXPECT_TRUE(std::isnan(VarAsDouble(V(NaN))));
    EXPECT_THROW(VarAsDouble(S("1,5")), EVariantTypeCastError);
    EXPECT_THROW(VarAsDouble(VarNull()), EVariantTypeCastError);

    struct {
        QVariant value;
        bool result;
    } bools[] = {{S("True"), true},  {S("false"), false}, {S("TRUE"), true},    {S("0"), false},  {S("1"), true},
                 {S("2.5"), true},   {V(0), false},       {V(quint8(2)), true}, {V(0.0), false},  {V(-0.1), true},
                 {QVariant(), false}, {V(true), true},    {VarFromDate(0), false}};
    for (const auto& c : bools) EXPECT_EQ(VarAsBoolean(c.value), c.result) << VarAsString(c.value).toStdString();
    EXPECT_THROW(VarAsBoolean(S("yes")), EVariantTypeCastError);
    EXPECT_THROW(VarAsBoolean(S("")), EVariantTypeCastError);
    EXPECT_THROW(VarAsBoolean(VarNull()), EVariantTypeCastError);
}

TEST_F(VariantsTest, VarEqualsFollowsTheVariantOperator) {
    const QVariant date = VarFromDate(EncodeDate(2024, 3, 5));
    struct {
        QVariant a, b;
        bool equal;
    } cases[] = {
        {VarNull(), VarNull(), true},
        {VarNull(), QVariant(), false},
        {VarNull(), V(0), false},
        {VarNull(), S(""), false},
        {QVariant(), QVariant(), true},
        {QVariant(), V(0), true},
        {QVariant(), V(0.0), true},
        {QVariant(), S(""), true},
        {QVariant(), S("0"), false},
        {QVariant(), V(false), true},
        {QVariant(), V(1), false},
        {QVariant(), VarFromDate(0), true},
        {V(1), V(quint8(1)), true},
        {V(-1), V(std::numeric_limits<quint64>::max()), false},
        {V(qint64(9007199254740993LL)), V(quint64(9007199254740993ULL)), true},
        {V(qint64(9007199254740993LL)), V(qint64(9007199254740992LL)), false},
        {V(2), V(2.0), true},
        {V(0.1), V(0.1f), false},
        {V(true), V(-1), true},
        {V(true), V(1), false},
        {V(true), V(true), true},
        {V(true), V(false), false},
        {S("12"), V(12), true},
        {V(12), S("12.0"), true},
        {S("$C"), V(12), true},
        {S("abc"), V(12), false},
        {S("a"), S("A"), false},
        {S("a"), S("a"), true},
        {V(QByteArray("a")), S("a"), true},
        {S("True"), V(true), true},
        {S("0"), V(false), true},
        {S("yes"), V(true), false},
        {S("05.03.2024"), date, true},
        {S("45356"), date, true},
        {S("x"), date, false},
        {VarFromDate(2), V(2), true},
        {V(QStringList{U("a")}), V(QStringList{U("a")}), true},
        {V(QStringList{U("a")}), S("a"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VarEquals(c.a, c.b), c.equal) << VarType(c.a) << " vs " << VarType(c.b);
        EXPECT_EQ(VarEquals(c.b, c.a), c.equal) << VarType(c.b) << " vs " << VarType(c.a);
    }
}
