#include "support/QuarvoTest.h"

#include "config/QuarvoRootPath.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoStreams.h"
#include "platform/FormatSettings.h"

namespace testing {

void ResetGlobalState() {
    using namespace quarvo;
    FormatSettings = InvariantFormatSettings();
    CurrentProgramDataFolder.clear();
    StreamStringMode = 3;
    ResetStreamIdentifierLoadVersions();
}

} // namespace testing

namespace quarvo::test {

QString FixturePath(const QString& Name) {
    return QString::fromLocal8Bit(qgetenv("QUARVO_FIXTURES")) + QLatin1Char('/') + Name;
}

} // namespace quarvo::test
