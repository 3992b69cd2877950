#include "config/QDO_ConnectionKinds.h"

#include "platform/SysUtils.h"

#include <QStringList>

namespace quarvo {

namespace {

const QChar Quote = QLatin1Char('"');

// The quoted value that opens at AStart (a double quote): the position after its closing quote, -1 when none
// follows. AValue, when given, gets its inner text with the doubled quotes single.
qsizetype QuotedEnd(const QString& AText, qsizetype AStart, QString* AValue) {
    for (qsizetype i = AStart + 1; i < AText.size(); ++i) {
        if (AText[i] != Quote) {
            if (AValue) *AValue += AText[i];
        } else if (i + 1 < AText.size() && AText[i + 1] == Quote) {
            if (AValue) *AValue += Quote;
            ++i;
        } else {
            return i + 1;
        }
    }
    return -1;
}

// The position of the double quote that opens a quoted value right after the "=" at AEquals: the first character
// after it but blanks, when a closing quote follows; -1 otherwise.
qsizetype QuoteAfter(const QString& AText, qsizetype AEquals) {
    qsizetype i = AEquals + 1;
    while (i < AText.size() && AText[i] == QLatin1Char(' ')) ++i;
    return i < AText.size() && AText[i] == Quote && QuotedEnd(AText, i, nullptr) >= 0 ? i : -1;
}

} // namespace

QStringList QDO_ConnectionStringItems(const QString& AConnectionString) {
    QStringList items;
    qsizetype start = 0;
    qsizetype i = 0;
    // only the first "=" of an item starts its value, which may be quoted; a quote after a later "=" is a character
    bool inValue = false;
    while (i < AConnectionString.size()) {
        const QChar c = AConnectionString[i];
        const qsizetype quote = c == QLatin1Char('=') && !inValue ? QuoteAfter(AConnectionString, i) : -1;
        if (c == QLatin1Char('=')) inValue = true;
        if (quote >= 0) {
            i = QuotedEnd(AConnectionString, quote, nullptr);
        } else if (c == QLatin1Char(';')) {
            items << AConnectionString.mid(start, i - start);
            start = ++i;
            inValue = false;
        } else {
            ++i;
        }
    }
    items << AConnectionString.mid(start);
    return items;
}

QString QDO_ConnectionItemName(const QString& AItem) {
    const qsizetype equals = AItem.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : Trim(AItem.left(equals));
}

QString QDO_ConnectionItemValue(const QString& AItem, bool ATrim) {
    const qsizetype equals = AItem.indexOf(QLatin1Char('='));
    if (equals < 0) return QString();
    if (const qsizetype quote = QuoteAfter(AItem, equals); quote >= 0) {
        QString value;
        QuotedEnd(AItem, quote, &value);
        return value;
    }
    const QString value = AItem.mid(equals + 1);
    return ATrim ? Trim(value) : value;
}

QString QDO_ConnectionItem(const QString& AName, const QString& AValue) {
    const bool quoted = AValue.contains(QLatin1Char(';')) || AValue.startsWith(Quote) || Trim(AValue) != AValue;
    if (!quoted) return AName + QLatin1Char('=') + AValue;
    return AName + QStringLiteral("=\"") + QString(AValue).replace(Quote, QStringLiteral("\"\"")) + Quote;
}

QString QDO_ConnectionStringValue(const QString& AConnectionString, const QString& AName) {
    for (const QString& item : QDO_ConnectionStringItems(AConnectionString))
        if (SameText(QDO_ConnectionItemName(item), AName)) return QDO_ConnectionItemValue(item, true);
    return QString();
}

QString QDO_MaskPassword(const QString& AConnectionString) {
    if (!AConnectionString.contains(QStringLiteral("Password"), Qt::CaseInsensitive)) return AConnectionString;
    QStringList items = QDO_ConnectionStringItems(AConnectionString);
    for (QString& item : items) {
        // The name is the text before the first "="; the first item of a parameter line ("FireDACConnection=
        // Password=x") has the line's own name in front of it.
        qsizetype start = 0;
        for (qsizetype eq = item.indexOf(QLatin1Char('=')); eq >= 0; eq = item.indexOf(QLatin1Char('='), start)) {
            if (SameText(Trim(item.mid(start, eq - start)), QStringLiteral("Password"))) {
                item = item.left(eq + 1) + QStringLiteral("*****");
                break;
            }
            start = eq + 1;
        }
    }
    return items.join(QLatin1Char(';'));
}

} // namespace quarvo
