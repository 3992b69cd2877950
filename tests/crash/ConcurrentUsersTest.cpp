// Two users side by side on one database of each server: two processes of quarvo_concurrent_user import their own
// measurement files and add, replace and delete documents at the same time; then no id is held twice, no row of
// either is lost, and each import's protocol names exactly the rows it wrote.
#include "database/DatabaseTestSupport.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace quarvo::test;

class ConcurrentUsersTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        const QString system = QLatin1String(GetParam());
        if (system == QLatin1String("FB")) {
            QUARVO_REQUIRE_FIREBIRD();
            const QString file = Dir.path() + QStringLiteral("/Site.fdb");
            ASSERT_TRUE(QFile::copy(FirebirdTemplateFile(), file));
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            Connection = QStringLiteral("DriverID=FB;Database=") + file + QStringLiteral(";USER_NAME=SYSDBA");
            Schema = QStringLiteral("-");
            ASSERT_TRUE(SharedFirebirdRoot());
            return;
        }
        if (system == QLatin1String("PG")) {
            QUARVO_REQUIRE_POSTGRES();
        } else {
            QUARVO_REQUIRE_MYSQL();
        }
        ASSERT_TRUE(NewServerDatabase(system, QStringLiteral("QCONC"), Connection, Schema, Drop));
    }
    void TearDown() override {
        if (!Drop.isEmpty()) RunAdminStatements(Connection, Drop);
    }

    // The embedded Firebird engine opens a database file for its process alone unless it runs in the classic mode:
    // the users' processes get an engine root of their own in the test's folder, the installed one with that mode.
    bool SharedFirebirdRoot() {
        const QString installed = qEnvironmentVariable("FIREBIRD", QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"));
        QFile conf(installed + QStringLiteral("/firebird.conf"));
        if (!conf.open(QIODevice::ReadOnly)) return false;
        const QString root = Dir.path() + QStringLiteral("/firebird");
        QDir().mkpath(root);
        for (const QFileInfo& entry : QDir(installed).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.fileName() != QLatin1String("firebird.conf") &&
                !QFile::link(entry.absoluteFilePath(), root + u'/' + entry.fileName()))
                return false;
        QFile own(root + QStringLiteral("/firebird.conf"));
        if (!own.open(QIODevice::WriteOnly)) return false;
        QByteArray text;
        for (const QByteArray& line : conf.readAll().split('\n'))
            if (!line.trimmed().startsWith("ServerMode")) text += line + '\n';
        own.write(text + "ServerMode = Classic\n");
        Environment.insert(QStringLiteral("FIREBIRD"), root);
        return true;
    }

    void Start(QProcess& AProcess, const QString& AMode, const QStringList& AMore = {}) const {
        AProcess.setProcessEnvironment(Environment);
        AProcess.setProcessChannelMode(QProcess::MergedChannels);
        AProcess.start(QStringLiteral(QUARVO_CONCURRENT_USER),
                       QStringList{AMode, Dir.path(), Connection, Schema} + AMore);
    }
    // Runs the helper in the mode to its end: its output, empty after a clean end without any.
    QString Run(const QString& AMode) const {
        QProcess process;
        Start(process, AMode);
        const bool finished = process.waitForFinished(300000);
        const QString output = QString::fromUtf8(process.readAll()).trimmed();
        if (!finished) return QStringLiteral("no end: ") + output;
        return process.exitCode() == 0 ? output : QStringLiteral("exit %1: ").arg(process.exitCode()) + output;
    }
    static bool WaitForReady(QProcess& AProcess) {
        while (!AProcess.canReadLine())
            if (!AProcess.waitForReadyRead(120000)) return false;
        return AProcess.readLine().trimmed() == "ready";
    }

    QTemporaryDir Dir;
    QString Connection;
    QString Schema;
    QStringList Drop;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
};

TEST_P(ConcurrentUsersTest, TwoUsersImportAndManageDocumentsSideBySide) {
    ASSERT_EQ(Run(QStringLiteral("prepare")), QString());
    QProcess users[2];
    for (int user = 0; user < 2; ++user) Start(users[user], QStringLiteral("run"), {QString::number(user + 1)});
    for (QProcess& user : users) ASSERT_TRUE(WaitForReady(user)) << user.readAll().toStdString();
    // both begin their rounds at once
    QFile(Dir.path() + QStringLiteral("/go")).open(QIODevice::WriteOnly);
    for (int user = 0; user < 2; ++user) {
        EXPECT_TRUE(users[user].waitForFinished(600000)) << "user " << user + 1;
        EXPECT_EQ(users[user].exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(users[user].exitCode(), 0) << "user " << user + 1 << ": " << users[user].readAll().toStdString();
    }
    EXPECT_EQ(Run(QStringLiteral("check")), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(Databases, ConcurrentUsersTest, ::testing::Values("PG", "MySQL", "FB"),
                         [](const auto& AInfo) { return std::string(AInfo.param); });

} // namespace
