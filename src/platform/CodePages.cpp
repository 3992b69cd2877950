#include "platform/CodePages.h"

#include <QHash>
#include <QLocale>
#include <QStringDecoder>

#include <array>
#include <mutex>

#include "platform/Exceptions.h"

namespace quarvo {

namespace {

// A single-byte page as a table: the character of every byte, and the byte of every character that has one.
struct SingleBytePage {
    QString Chars;
    QHash<char16_t, char> Bytes;
};

// The index of a single-byte page in the cache, -1 for UTF-8; raises for pages we do not know.
int PageSlot(int CodePage) {
    if (CodePage >= 1250 && CodePage <= 1258) return CodePage - 1250;
    if (CodePage == 28591) return 9;
    if (CodePage == CP_UTF8) return -1;
    throw EConvertError(QStringLiteral("Invalid code page (%1)").arg(CodePage));
}

// Bytes 0x80 to 0x9F of windows-1252, the page of most systems, as its converter decodes them (a byte that the page
// leaves undefined stays the control character); every other byte is its Latin-1 character. Built in, so that the
// usual page needs no converter of the system's character-set library, which costs a good part of a millisecond to
// open.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const SingleBytePage& Page(int Slot) {
    static std::array<SingleBytePage, 10> pages;
    static std::array<std::once_flag, 10> built;
    std::call_once(built[size_t(Slot)], [Slot] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) all[i] = char(i);
        SingleBytePage& p = pages[size_t(Slot)];
        if (Slot == 2 || Slot == 9) {
            p.Chars = QString::fromLatin1(all);
            if (Slot == 2)
                for (int i = 0; i < 32; ++i) p.Chars[0x80 + i] = QChar(Windows1252High[i]);
        } else {
            QStringDecoder decoder(("windows-" + QByteArray::number(1250 + Slot)).constData());
            p.Chars = decoder.decode(all);
            if (p.Chars.size() != 256) p.Chars = QString::fromLatin1(all);   // no converter: never expected
        }
        for (int i = 255; i >= 0; --i)
            if (p.Chars[i] != QChar::ReplacementCharacter) p.Bytes.insert(p.Chars[i].unicode(), char(i));
    });
    return pages[size_t(Slot)];
}

int ResolveCodePage(int CodePage) {
    return CodePage == CP_ACP ? SystemAnsiCodePage() : CodePage;
}

} // namespace

QString DecodeAnsi(const QByteArray& Bytes, int CodePage) {
    const int slot = PageSlot(ResolveCodePage(CodePage));
    if (slot < 0) return QString::fromUtf8(Bytes);
    const QString& chars = Page(slot).Chars;
    QString out(Bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < Bytes.size(); ++i) out[i] = chars[quint8(Bytes[i])];
    return out;
}

QByteArray EncodeAnsi(const QString& Text, int CodePage) {
    const int slot = PageSlot(ResolveCodePage(CodePage));
    if (slot < 0) return Text.toUtf8();
    const QHash<char16_t, char>& bytes = Page(slot).Bytes;
    QByteArray out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c.isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        auto it = bytes.constFind(c.unicode());
        if (it == bytes.constEnd() && c.decompositionTag() == QChar::Canonical)
            it = bytes.constFind(c.decomposition().at(0).unicode());
        out += it == bytes.constEnd() ? '?' : *it;
    }
    return out;
}

int SystemAnsiCodePage() {
    bool ok = false;
    const int pinned = qEnvironmentVariableIntValue("QUARVO_ANSI_CODEPAGE", &ok);
    if (ok && pinned > 0) return pinned;
    return AnsiCodePageOfLocale(QLocale::system());
}

int AnsiCodePageOfLocale(const QLocale& Locale) {
    const bool cyrillic = Locale.script() == QLocale::CyrillicScript;
    switch (Locale.language()) {
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian:
    case QLocale::Albanian:
        return 1250;
    case QLocale::Serbian:
    case QLocale::Bosnian:
        return cyrillic ? 1251 : 1250;
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Bulgarian:
    case QLocale::Belarusian:
    case QLocale::Macedonian:
    case QLocale::Kazakh:
    case QLocale::Kyrgyz:
    case QLocale::Tatar:
    case QLocale::Mongolian:
    case QLocale::Tajik:
    case QLocale::Bashkir:
        return 1251;
    case QLocale::Uzbek:
    case QLocale::Azerbaijani:
        return cyrillic ? 1251 : 1254;
    case QLocale::Greek:
        return 1253;
    case QLocale::Turkish:
        return 1254;
    case QLocale::Hebrew:
        return 1255;
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
        return 1256;
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return 1257;
    case QLocale::Vietnamese:
        return 1258;
    default:
        return 1252;
    }
}

} // namespace quarvo
