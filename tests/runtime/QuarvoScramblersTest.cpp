// Stored passwords: the salted system password, the proxy password scrambler and the object-id masking.
#include "runtime/QuarvoScramblers.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <QRegularExpression>

using namespace quarvo;

namespace {

bool OnlyUpperLetters(const QString& Text) {
    return QRegularExpression(QStringLiteral("^[A-Z]*$")).match(Text).hasMatch();
}

} // namespace

class QuarvoScramblersTest : public QuarvoTest {};

TEST_F(QuarvoScramblersTest, TheSystemPasswordIsASaltedHash) {
    // (each hash takes its full count of rounds: a few checks only)
    const QString first = ScrambleSystemPassword(QStringLiteral("Secret42"));
    EXPECT_NE(ScrambleSystemPassword(QStringLiteral("Secret42")), first);
    EXPECT_FALSE(first.contains(QStringLiteral("Secret42")));
    EXPECT_TRUE(CheckSystemPassword(QStringLiteral("Secret42"), first));
    EXPECT_FALSE(CheckSystemPassword(QStringLiteral("secret42"), first));
}

TEST_F(QuarvoScramblersTest, ProxyPasswordsScrambleRandomlyAndComeBack) {
    const QString password = QStringLiteral("p@ss wörd €");
    const QString first = ScramblePasswordText(password);
    const QString second = ScramblePasswordText(password);
    EXPECT_NE(first, second);
    for (const QString& stored : {first, second}) {
        EXPECT_EQ(stored.size(), 160);
        EXPECT_TRUE(OnlyUpperLetters(stored)) << stored;
        EXPECT_EQ(UnscramblePasswordText(stored), password);
    }
    const QString long45 = QString(45, u'x');
    const QString stored45 = ScramblePasswordText(long45);
    EXPECT_EQ(stored45.size(), 180);
    EXPECT_EQ(UnscramblePasswordText(stored45), long45);

    // letters after the last complete group are ignored; short texts give nothing
    EXPECT_EQ(UnscramblePasswordText(first + QStringLiteral("AB")), password);
    EXPECT_EQ(UnscramblePasswordText(QStringLiteral("ABC")), QString());
    EXPECT_EQ(ScramblePasswordText(QString()), QString());
    EXPECT_EQ(UnscramblePasswordText(QString()), QString());
}

TEST_F(QuarvoScramblersTest, EveryCharacterOfTheTableComesBackAndOthersRaise) {
    QByteArray bytes;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F) bytes.append(char(b));
    const QString all = DecodeAnsi(bytes, 1252);
    ASSERT_EQ(all.size(), 223);
    EXPECT_EQ(UnscramblePasswordText(ScramblePasswordText(all)), all);

    EXPECT_THROW(ScramblePasswordText(QStringLiteral("Ж")), Exception);
    EXPECT_THROW(ScramblePasswordText(QStringLiteral("tab\there")), Exception);
    EXPECT_THROW(ScramblePasswordText(QStringLiteral("del\x7F")), Exception);
    // a code that is in no table gives a character without an error
    EXPECT_NO_THROW(UnscramblePasswordText(QStringLiteral("AAZZAAZZ")));
}

TEST_F(QuarvoScramblersTest, MaskingIsDeterministicPerKey) {
    const QString id = QStringLiteral("{8E2A-Grüße}");
    const QString masked = MaskObjectIdText(id, 4711);
    EXPECT_EQ(masked, MaskObjectIdText(id, 4711));
    EXPECT_NE(masked, MaskObjectIdText(id, 4712));
    EXPECT_EQ(masked.size(), 2 * EncodeAnsi(id, SystemAnsiCodePage()).size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(masked).hasMatch());
    // stored layers keep their ids: the rule never changes
    EXPECT_EQ(MaskObjectIdText(QStringLiteral("AB12"), 0x1234), QStringLiteral("533B5D1A"));
    EXPECT_EQ(MaskObjectIdText(QString(), 1), QString());
}

TEST_F(QuarvoScramblersTest, SubstituteCharsMapsByPosition) {
    EXPECT_EQ(SubstituteChars(QStringLiteral("abc xyz"), QStringLiteral("abc"), QStringLiteral("123")),
              QStringLiteral("123 xyz"));
}
