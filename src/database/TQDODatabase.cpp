#include "database/TQDODatabase.h"

#include "platform/SysUtils.h"

#include <QStringList>

namespace quarvo {

QString QDO_MaskPassword(const QString& AConnectionString) {
    if (!AConnectionString.contains(QStringLiteral("Password"), Qt::CaseInsensitive)) return AConnectionString;
    QStringList items = AConnectionString.split(QLatin1Char(';'));
    for (QString& item : items) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq >= 0 && SameText(Trim(item.left(eq)), QStringLiteral("Password")))
            item = item.left(eq + 1) + QStringLiteral("*****");
    }
    return items.join(QLatin1Char(';'));
}

} // namespace quarvo
