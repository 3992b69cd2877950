#include "shell/TQuarvoMethodHandler.h"

#include "base/EQuarvoError.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QWidget>

namespace quarvo {

TQuarvoMethodHandler::TQuarvoMethodHandler() : FMethods(std::make_unique<TQuarvoMethods>()) {}

TQuarvoMethodHandler::~TQuarvoMethodHandler() = default;

void TQuarvoMethodHandler::RegisterMethodClasses() {}

bool TQuarvoMethodHandler::IsMethodRegistered(int AMethodID) const {
    Q_UNUSED(AMethodID);
    return false;
}

void InternalExecuteMethodParams(int AMethodID, const QString& AParams) {
    if (!QuarvoMethodHandler || !QuarvoMethodHandler->IsMethodRegistered(AMethodID))
        throw EQuarvoError::CreateResFmt(2469, {AMethodID});
    PendingMethodParams = AParams;
    PostMessage(ApplicationMainForm, RegisterWindowMessage(QStringLiteral("Quarvo-MQ3")), 2, AMethodID);
}

void ExecuteMethodText(const QString& AText) {
    const int Comma = AText.indexOf(QLatin1Char(','));
    const QString Number = (Comma < 0 ? AText : AText.left(Comma)).trimmed();
    InternalExecuteMethodParams(StrToInt(Number), Comma < 0 ? QString() : AText.mid(Comma + 1));
}

} // namespace quarvo
