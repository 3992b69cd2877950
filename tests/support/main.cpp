// The shared main of every test executable: a private set of user folders, the application object, the class
// registrations of the library and the text tables. After every test the global state is put back, so that no test
// depends on the order of the tests (the shuffled runs of ./dev test show it).
#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/io/QuarvoPictureDecoding.h"
#include "runtime/text/TQClass_StringResources.h"
#include "support/QuarvoTest.h"
#include "support/RegisterAllClassIds.h"

namespace {

// Puts back after each test, also a plain TEST or one that failed halfway, what a test may change: the
// variables of the library (ResetGlobalState), the environment variables and the current folder as they were
// before the first test.
class RestoreAfterEachTest final : public ::testing::EmptyTestEventListener {
public:
    RestoreAfterEachTest() : FEnvironment(QProcessEnvironment::systemEnvironment()), FFolder(QDir::currentPath()) {}

    void OnTestEnd(const ::testing::TestInfo&) override {
        ::testing::ResetGlobalState();
        const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
        for (const QString& name : now.keys())
            if (!FEnvironment.contains(name)) qunsetenv(name.toLocal8Bit().constData());
        for (const QString& name : FEnvironment.keys())
            if (!now.contains(name) || now.value(name) != FEnvironment.value(name))
                qputenv(name.toLocal8Bit().constData(), FEnvironment.value(name).toLocal8Bit());
        if (QDir::currentPath() != FFolder) QDir::setCurrent(FFolder);
    }

private:
    const QProcessEnvironment FEnvironment;
    const QString FFolder;
};

} // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreAfterEachTest);

    return RUN_ALL_TESTS();
}
