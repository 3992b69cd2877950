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

const SingleBytePage& Page(int Slot) {
    static std::array<SingleBytePage, 10> pages;
    static std::array<std::once_flag, 10> built;
    std::call_once(built[size_t(Slot)], [Slot] {
        const QByteArray name = Slot == 9 ? QByteArray("ISO-8859-1") : "windows-" + QByteArray::number(1250 + Slot);
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) all[i] = char(i);
        QStringDecoder decoder(name.constData());
        SingleBytePage& p = pages[size_t(Slot)];
        p.Chars = decoder.decode(all);
        if (p.Chars.size() != 256) p.Chars = QString::fromLatin1(all);   // no converter: never expected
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
