#include "support/QuarvoTest.h"

#include "config/QuarvoRegistry.h"
#include "config/QuarvoRootPath.h"
#include "config/TQClass_QuarvoConfig.h"
#include "platform/FormatSettings.h"
#include "runtime/QuarvoSystemHelpers.h"

#include <QFile>
#include <QGuiApplication>

namespace testing {

void ResetGlobalState() {
    using namespace quarvo;
    FormatSettings = InvariantFormatSettings();
    DoneQuarvoConfig();
    CurrentProgramDataFolder.clear();
    AppliedDPI = 96;
    if (WaitCursorOverridden) QGuiApplication::restoreOverrideCursor();
    WaitCursorLevel = 0;
    WaitCursorOverridden = false;
    // The registry: the private default file of the test run, empty.
    qunsetenv("QUARVO_REGISTRY_FILE");
    QFile::remove(QuarvoRegistryFile());
}

} // namespace testing

namespace quarvo::test {

QString FixturePath(const QString& Name) {
    return QString::fromLocal8Bit(qgetenv("QUARVO_FIXTURES")) + QLatin1Char('/') + Name;
}

} // namespace quarvo::test
