/*
 * Turns the build's two macros into program values; the date text is parsed once, as ISO 8601.
 */
#include "shell/QuarvoBuild.h"

#include <QDateTime>

namespace quarvo {

QString QuarvoBuildID() {
    return QStringLiteral(QUARVO_BUILD_ID);
}

TDateTime QuarvoBuildDateTime() {
    static const TDateTime Value =
        FromQDateTime(QDateTime::fromString(QStringLiteral(QUARVO_BUILD_DATETIME), Qt::ISODate));
    return Value;
}

} // namespace quarvo
