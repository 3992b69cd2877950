#include "runtime/text/TQClass_StringResources.h"

#include <QFile>
#include <QHash>

namespace quarvo {

namespace {

// A text line holds "\t", "\r", "\n" and "\\" for TAB, CR, LF and one backslash.
QString Unescape(QStringView s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar c = s[i + 1];
            if (c == QLatin1Char('t')) { out += QLatin1Char('\t'); ++i; continue; }
            if (c == QLatin1Char('r')) { out += QLatin1Char('\r'); ++i; continue; }
            if (c == QLatin1Char('n')) { out += QLatin1Char('\n'); ++i; continue; }
            if (c == QLatin1Char('\\')) { out += QLatin1Char('\\'); ++i; continue; }
        }
        out += s[i];
    }
    return out;
}

// The English table embedded from resources/texts/texts-en.tsv: number, TAB, text per line.
const QHash<quint16, QString>& EnglishTexts() {
    static const QHash<quint16, QString> texts = [] {
        QHash<quint16, QString> t;
        QFile f(QStringLiteral(":/texts/texts-en.tsv"));
        if (!f.open(QIODevice::ReadOnly)) return t;
        const QString all = QString::fromUtf8(f.readAll());
        for (QStringView line : QStringView(all).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            if (tab <= 0) continue;
            bool ok = false;
            const uint n = line.left(tab).toUInt(&ok);
            if (ok && n > 0 && n <= 0xFFFF) t.insert(quint16(n), Unescape(line.mid(tab + 1)));
        }
        return t;
    }();
    return texts;
}

} // namespace

QString GetText(quint16 Ident) {
    if (Ident == 0) return QString();
    return EnglishTexts().value(Ident);
}

} // namespace quarvo
