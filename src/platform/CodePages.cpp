#include "platform/CodePages.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/Exceptions.h"

namespace quarvo {

namespace {

QByteArray ConverterName(int CodePage) {
    if (CodePage == CP_ACP) CodePage = SystemAnsiCodePage();
    if (CodePage >= 1250 && CodePage <= 1258) return "windows-" + QByteArray::number(CodePage);
    if (CodePage == 28591) return "ISO-8859-1";
    if (CodePage == CP_UTF8) return "UTF-8";
    throw EConvertError(QStringLiteral("Invalid code page (%1)").arg(CodePage));
}

} // namespace

QString DecodeAnsi(const QByteArray& Bytes, int CodePage) {
    QStringDecoder decoder(ConverterName(CodePage).constData());
    if (!decoder.isValid()) throw EConvertError(QStringLiteral("Invalid code page (%1)").arg(CodePage));
    return decoder.decode(Bytes);
}

QByteArray EncodeAnsi(const QString& Text, int CodePage) {
    QStringEncoder encoder(ConverterName(CodePage).constData());
    if (!encoder.isValid()) throw EConvertError(QStringLiteral("Invalid code page (%1)").arg(CodePage));
    QByteArray whole = encoder.encode(Text);
    if (!encoder.hasError()) return whole;

    // Some character is missing from the page: encode one character at a time.
    auto tryEncode = [&](QStringView ch, QByteArray& out) {
        encoder.resetState();
        const QByteArray b = encoder.encode(ch);
        if (encoder.hasError()) return false;
        out += b;
        return true;
    };
    QByteArray out;
    for (qsizetype i = 0; i < Text.size();) {
        const qsizetype len = (Text[i].isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QStringView ch = QStringView(Text).mid(i, len);
        i += len;
        if (tryEncode(ch, out)) continue;
        const QString decomposed = ch.toString().normalized(QString::NormalizationForm_D);
        const qsizetype baseLen = decomposed.size() > 0 && decomposed[0].isHighSurrogate() ? 2 : 1;
        if (decomposed.size() > baseLen && tryEncode(QStringView(decomposed).left(baseLen), out)) continue;
        out += '?';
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
