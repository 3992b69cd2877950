#include "runtime/QuarvoScramblers.h"

#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "runtime/QuarvoPasswordHash.h"

#include <QRandomGenerator>
#include <array>

namespace quarvo {

namespace {

// ---- the proxy password scrambler ----

// The character table: 223 characters, the printable characters of code page 1252 in byte order (0x20 to 0xFF
// without 0x7F). Its middle part (0x80-0x9F) is given here; the bytes that code page leaves undefined stand for
// themselves.
constexpr int TableSize = 223;
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// The fill character pads short passwords; it cannot be typed, so no password ends with it.
constexpr char16_t FillChar = 0x0081;

// The code table: 223 distinct two-letter codes.
constexpr char CodeTable[] =
    "CONWYJKKFGZVOZSSDQKDDJNJJUCSENRHSIHNECMOURYASYNAAZRUSHRPGJGLPXMEQRJHBTJIQUZSSJADNIZBIOOQWNTXMLGVKFBN"
    "VQIFDCTERTXAZWNYWOGWXHWQGQVAYOIMMAGUDBAIOPCWPWGGPAHKMZTWZTTZBDSGLIAMWSBFEALEBKXJGASVWMEGDVWAICUPQQNV"
    "OWPQVNBSXVKYGHFJDXYXASTLVGFMMGRZAHWZINOUCZGMFEDTWTPTEKNEUZFBOLLPLKUETATKYEERSBQOQKIXHXJYPEFUIZAGTDOI"
    "XUKQNSOVNGQLBMTRLGCGIJBEYGSFUKXIZEKIXEQMUBHUJPJAHFPKVIPIWHVXNHCFEDYNSDFYLCKHDMDGDZAKXDSZKOGYCMGTFWOC"
    "TSOSEHFRJDRWAYVLKNFPLFRJIEDLEUTTMFVUNZQTIQXTJB";
static_assert(sizeof(CodeTable) == 2 * TableSize + 1);

QChar TableChar(int Index) {
    if (Index < 95) return QChar(char16_t(0x20 + Index));
    if (Index < 127) return QChar(Cp1252High[Index - 95]);
    return QChar(char16_t(0xA0 + Index - 127));
}

// The position of the character in the table, -1 when it has none.
int CharIndex(QChar C) {
    const char16_t u = C.unicode();
    if (u >= 0x20 && u <= 0x7E) return u - 0x20;
    if (u >= 0xA0 && u <= 0xFF) return 127 + (u - 0xA0);
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == u) return 95 + i;
    return -1;
}

// 0..25 for a letter; other characters are folded into that range.
int LetterValue(QChar C) {
    const int u = C.toUpper().unicode();
    return u >= 'A' && u <= 'Z' ? u - 'A' : u % 26;
}

// The position of a two-letter code in the code table, -1 when it is none of them.
int CodeIndex(QChar First, QChar Second) {
    static const std::array<qint16, 26 * 26> positions = [] {
        std::array<qint16, 26 * 26> p;
        p.fill(-1);
        for (int i = 0; i < TableSize; ++i) p[(CodeTable[2 * i] - 'A') * 26 + (CodeTable[2 * i + 1] - 'A')] = qint16(i);
        return p;
    }();
    return positions[LetterValue(First) * 26 + LetterValue(Second)];
}

// The random letters shift the code of a character.
int Shift(int Random1, int Random2) {
    return Random1 * 26 + Random2;
}

// ---- the object-id masking ----

constexpr quint32 MaskMultiplier = 40503;
constexpr quint32 MaskIncrement = 11329;

} // namespace

QString ScrambleSystemPassword(const QString& Password) {
    return HashPassword(Password);
}

bool CheckSystemPassword(const QString& Entered, const QString& Stored) {
    return VerifyPassword(Entered, Stored);
}

QString SubstituteChars(const QString& Text, const QString& FromAlphabet, const QString& ToAlphabet) {
    QString result = Text;
    for (QChar& c : result) {
        const qsizetype at = FromAlphabet.indexOf(c);
        if (at >= 0 && at < ToAlphabet.size()) c = ToAlphabet[at];
    }
    return result;
}

QString ScramblePasswordText(const QString& Text) {
    if (Text.isEmpty()) return QString();
    QString padded = Text;
    while (padded.size() < 40) padded += QChar(FillChar);
    QString result;
    result.reserve(padded.size() * 4);
    QRandomGenerator* random = QRandomGenerator::global();
    for (QChar c : padded) {
        const int index = CharIndex(c);
        if (index < 0)
            throw Exception(QStringLiteral("Internal error: the password holds a character that cannot be stored."));
        const int r1 = int(random->bounded(26)), r2 = int(random->bounded(26));
        const int code = (index + Shift(r1, r2)) % TableSize;
        result += QChar(char16_t('A' + r1));
        result += QChar(char16_t('A' + r2));
        result += QLatin1Char(CodeTable[2 * code]);
        result += QLatin1Char(CodeTable[2 * code + 1]);
    }
    return result;
}

QString UnscramblePasswordText(const QString& Text) {
    QString result;
    for (qsizetype i = 0; i + 4 <= Text.size(); i += 4) {
        const int code = CodeIndex(Text[i + 2], Text[i + 3]);
        if (code < 0) {
            result += QChar(FillChar);
            continue;
        }
        const int shift = Shift(LetterValue(Text[i]), LetterValue(Text[i + 1]));
        result += TableChar(((code - shift) % TableSize + TableSize) % TableSize);
    }
    while (result.endsWith(QChar(FillChar))) result.chop(1);
    return result;
}

QString MaskObjectIdText(const QString& IdText, quint16 Key) {
    const QByteArray bytes = EncodeAnsi(IdText, SystemAnsiCodePage());
    quint32 state = Key;
    QString result;
    result.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const quint32 masked = (quint8(byte) ^ (state >> 8)) & 0xFF;
        result += IntToHex(masked, 2);
        state = ((masked + state) * MaskMultiplier + MaskIncrement) & 0xFFFF;
    }
    return result;
}

} // namespace quarvo
