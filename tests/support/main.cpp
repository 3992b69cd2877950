// The shared main of every test executable: a private set of user folders, the application object, the class
// registrations of the library and the text tables.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/io/QuarvoPictureDecoding.h"
#include "runtime/text/TQClass_StringResources.h"
#include "support/QuarvoTest.h"
#include "support/RegisterAllClassIds.h"

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quarvo-test-XXXXXX"));
    if (!home.isValid()) {
        fprintf(stderr, "cannot create the test folder\n");
        return 2;
    }
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString dir = home.path() + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(dir);
        qputenv(var, dir.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    quarvo::SetPictureDecodingLimit();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    quarvo::test::RegisterAllClassIds();
    quarvo::LoadStringResources();
    ::testing::ResetGlobalState();

    return RUN_ALL_TESTS();
}
