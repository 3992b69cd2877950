#include "support/QuarvoTest.h"

#include "config/QuarvoRootPath.h"
#include "platform/FormatSettings.h"
#include "runtime/QuarvoSystemHelpers.h"
#include "runtime/text/QuarvoDateTexts.h"

#include <QGuiApplication>

namespace testing {

void ResetGlobalState() {
    using namespace quarvo;
    FormatSettings = InvariantFormatSettings();
    LocaleDateOrder = {0, 1, 2};
    LocaleDateFormatText = QStringLiteral("DD/MM/YYYY");
    CurrentProgramDataFolder.clear();
    AppliedDPI = 96;
    if (WaitCursorOverridden) QGuiApplication::restoreOverrideCursor();
    WaitCursorLevel = 0;
    WaitCursorOverridden = false;
}

} // namespace testing

namespace quarvo::test {

QString FixturePath(const QString& Name) {
    return QString::fromLocal8Bit(qgetenv("QUARVO_FIXTURES")) + QLatin1Char('/') + Name;
}

} // namespace quarvo::test
