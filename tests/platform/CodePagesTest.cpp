#include <QLocale>
#include <QScopeGuard>
#include <QStringDecoder>

#include <utility>

#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

QByteArray AllBytes() {
    QByteArray b;
    for (int i = 0; i < 256; ++i) b.append(char(i));
    return b;
}

} // namespace

class CodePagesTest : public QuarvoTest {};

TEST_F(CodePagesTest, EveryByteRoundTripsAsOnWindows) {
    const QByteArray all = AllBytes();
    for (int cp : {1250, 1251, 1252}) {
        const QString text = DecodeAnsi(all, cp);
        ASSERT_EQ(text.size(), 256) << cp;
        EXPECT_EQ(EncodeAnsi(text, cp), all) << cp;
    }
    const QString w1252 = DecodeAnsi(all, 1252);
    EXPECT_EQ(w1252[0x80], QChar(0x20AC));
    EXPECT_EQ(w1252[0x81], QChar(0x0081));   // undefined on the page: kept as the control character
    EXPECT_EQ(w1252[0x8D], QChar(0x008D));
    EXPECT_EQ(w1252[0x9F], QChar(0x0178));
    EXPECT_EQ(w1252[0xE4], QChar(0x00E4));
    const QString w1251 = DecodeAnsi(all, 1251);
    EXPECT_EQ(w1251[0xC0], QChar(0x0410));
    EXPECT_EQ(w1251[0x98], QChar(0x0098));
    EXPECT_EQ(DecodeAnsi(all, 1250)[0x8A], QChar(0x0160));
    // Pages with bytes that map to no character still round-trip every other byte.
    for (int cp : {1253, 1254, 1255, 1256, 1257, 1258}) {
        const QString text = DecodeAnsi(all, cp);
        ASSERT_EQ(text.size(), 256) << cp;
        const QByteArray back = EncodeAnsi(text, cp);
        for (int i = 0; i < 256; ++i) {
            if (text[i] == QChar::ReplacementCharacter) continue;
            EXPECT_EQ(quint8(back[i]), i) << cp;
        }
    }
}

// The pages built in decode every byte as the system's converter does.
TEST_F(CodePagesTest, BuiltInPagesDecodeAsTheConverter) {
    const QByteArray all = AllBytes();
    for (const auto& [cp, name] : {std::pair{1252, "windows-1252"}, std::pair{28591, "ISO-8859-1"}}) {
        QStringDecoder decoder(name);
        ASSERT_TRUE(decoder.isValid()) << name;
        EXPECT_EQ(DecodeAnsi(all, cp), decoder.decode(all)) << name;
        EXPECT_EQ(EncodeAnsi(DecodeAnsi(all, cp), cp), all) << name;
    }
}

TEST_F(CodePagesTest, EncodingMissingCharacters) {
    EXPECT_EQ(EncodeAnsi(U("Привет"), 1251), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"));
    EXPECT_EQ(EncodeAnsi(U("café"), 1251), QByteArray("cafe"));   // best fit drops the accent
    EXPECT_EQ(EncodeAnsi(U("a中b"), 1252), QByteArray("a?b"));
    EXPECT_EQ(EncodeAnsi(U("a😀b"), 1252), QByteArray("a?b"));
    EXPECT_EQ(EncodeAnsi(U("a€"), 1252), QByteArray("a\x80"));
    EXPECT_EQ(EncodeAnsi(QString(), 1252), QByteArray());
    EXPECT_EQ(EncodeAnsi(U("ä"), CP_UTF8), QByteArray("\xC3\xA4"));
    EXPECT_EQ(DecodeAnsi(QByteArray("\xC3\xA4"), CP_UTF8), U("ä"));
    EXPECT_EQ(EncodeAnsi(U("ä"), 28591), QByteArray("\xE4"));
    EXPECT_EQ(DecodeAnsi(QByteArray("\x80\xFF"), 28591), U("\u0080ÿ"));
    try {
        DecodeAnsi(QByteArray("a"), 437);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, U("Invalid code page (437)"));
    }
}

TEST_F(CodePagesTest, SystemCodePageIsPinnedOrDerivedFromTheLocale) {
    ASSERT_EQ(SystemAnsiCodePage(), 1252);   // the test environment pins it
    EXPECT_EQ(DecodeAnsi(QByteArray("\x80"), CP_ACP), U("€"));
    {
        qputenv("QUARVO_ANSI_CODEPAGE", "1251");
        const auto restore = qScopeGuard([] { qputenv("QUARVO_ANSI_CODEPAGE", "1252"); });
        EXPECT_EQ(SystemAnsiCodePage(), 1251);
        EXPECT_EQ(EncodeAnsi(U("Ж"), CP_ACP), QByteArray("\xC6"));
    }
    struct {
        const char* locale;
        int cp;
    } cases[] = {{"ru_RU", 1251}, {"uk_UA", 1251}, {"bg_BG", 1251}, {"be_BY", 1251}, {"sr_RS", 1251},
                 {"sr_Latn_RS", 1250}, {"pl_PL", 1250}, {"cs_CZ", 1250}, {"hu_HU", 1250}, {"hr_HR", 1250},
                 {"ro_RO", 1250}, {"el_GR", 1253}, {"tr_TR", 1254}, {"az_AZ", 1254}, {"he_IL", 1255},
                 {"ar_SA", 1256}, {"fa_IR", 1256}, {"lt_LT", 1257}, {"et_EE", 1257}, {"vi_VN", 1258},
                 {"de_DE", 1252}, {"en_US", 1252}, {"fr_FR", 1252}, {"C", 1252}};
    for (const auto& c : cases)
        EXPECT_EQ(AnsiCodePageOfLocale(QLocale(QString::fromLatin1(c.locale))), c.cp) << c.locale;
}
