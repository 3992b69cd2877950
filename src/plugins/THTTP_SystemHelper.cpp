#include "plugins/THTTP_SystemHelper.h"

#include "base/EQuarvoError.h"
#include "platform/LeastForm.h"

#include <QRegularExpression>

namespace quarvo {

THTTP_SystemHelper::THTTP_SystemHelper() = default;

QString THTTP_SystemHelper::PLUGIN_ProduceSystemDataResult(const QStringList& ARequestParams) {
    QUARVO_LEAST_FORM("the request table of the system-data requests and its answers");
    Q_UNUSED(ARequestParams);
    throw EQuarvoError::CreateStr(QStringLiteral("System-data requests are not available yet."));
}

QStringList PLUGIN_SplitRequestText(const QString& ARequest) {
    QString Text = ARequest;
    Text.replace(QLatin1Char('&'), QLatin1Char('\r'));
    return Text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
}

} // namespace quarvo
