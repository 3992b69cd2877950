// Saves killed at random moments: quarvo_crash_saver saves one kind of data in a loop, alternating between two
// contents; it is killed with SIGKILL 0-50 ms after it starts saving, and a fresh run of it must then read back
// exactly one of the two contents without error. QUARVO_CRASH_TRIALS sets the trials per kind (20 unless set).
#include "database/DatabaseTestSupport.h"
#include "support/QuarvoTest.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>

namespace {

struct TCrashRun {
    QString Output;
    int ExitCode = -1;
    bool Finished = false;
};

class CrashSavesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Kind = QString::fromLatin1(GetParam());
        if (Kind == QLatin1String("pg") || Kind == QLatin1String("objpg")) {
            QUARVO_REQUIRE_POSTGRES();
            QString user;
            Connection = quarvo::test::PostgresConnectionString(&user) + QStringLiteral(";USER_NAME=") + user;
        }
        ASSERT_TRUE(Dir.isValid());
    }

    QStringList Arguments(const char* AMode) const {
        return {QString::fromLatin1(AMode), Kind, Dir.path(), Connection};
    }
    // Runs the saver in the mode to its end.
    TCrashRun Run(const char* AMode) const {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUARVO_CRASH_SAVER), Arguments(AMode));
        TCrashRun run;
        run.Finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
        run.Output = QString::fromUtf8(process.readAll()).trimmed();
        run.ExitCode = process.exitCode();
        return run;
    }
    // Starts the saver's loop with the content AFirst, waits until it saves, lets it save for ADelayMs and kills
    // it. False when it did not start saving.
    bool SaveAndKill(int AFirst, int ADelayMs) const {
        QProcess process;
        process.start(QStringLiteral(QUARVO_CRASH_SAVER), Arguments("save") << QString::number(AFirst));
        while (!process.canReadLine())
            if (!process.waitForReadyRead(30000)) return false;
        QThread::msleep(ADelayMs);
        process.kill();
        process.waitForFinished(30000);
        return process.exitStatus() == QProcess::CrashExit;
    }

    QString Kind;
    QString Connection;
    QTemporaryDir Dir;
};

TEST_P(CrashSavesTest, KilledSavesLeaveTheOldContentOrTheNew) {
    const int trials =
        qEnvironmentVariableIsSet("QUARVO_CRASH_TRIALS") ? qEnvironmentVariableIntValue("QUARVO_CRASH_TRIALS") : 20;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 50);

    const TCrashRun prepared = Run("prepare");
    ASSERT_TRUE(prepared.Finished && prepared.ExitCode == 0) << prepared.Output;
    // How often the content that was there before the trial was read back, and how often the other one.
    int before = 0, other = 0;
    int current = 0;
    QStringList failures;
    for (int trial = 0; trial < trials; ++trial) {
        const int wait = delay(random);
        // The first save replaces the content that is there by the other one.
        ASSERT_TRUE(SaveAndKill(1 - current, wait)) << "the saver did not start saving";
        const TCrashRun check = Run("check");
        if (check.Finished && check.ExitCode == 0 &&
            (check.Output == QLatin1String("0") || check.Output == QLatin1String("1"))) {
            const int held = check.Output.toInt();
            ++(held == current ? before : other);
            current = held;
            continue;
        }
        failures << QStringLiteral("trial %1 (killed after %2 ms): %3").arg(trial).arg(wait).arg(check.Output);
        // Start again from a whole content, so that each later trial counts on its own.
        const TCrashRun again = Run("prepare");
        ASSERT_TRUE(again.Finished && again.ExitCode == 0) << again.Output;
        current = 0;
    }
    std::printf("[crash] %s: %d trials, %lld failures; read back the content before the trial %d times, the other "
                "%d times (seed %u)\n",
                qPrintable(Kind), trials, (long long)failures.size(), before, other, seed);
    EXPECT_TRUE(failures.isEmpty()) << failures.mid(0, 10).join(u'\n');
}

// A site object killed in its save right after the first batch of its replaced layer table: the object is the one
// before the save, every table whole.
TEST_P(CrashSavesTest, AnObjectKilledAfterTheFirstBatchIsTheOldOne) {
    if (!Kind.startsWith(QLatin1String("obj"))) GTEST_SKIP() << "site objects only";
    const TCrashRun prepared = Run("prepare");
    ASSERT_TRUE(prepared.Finished && prepared.ExitCode == 0) << prepared.Output;
    QProcess process;
    process.start(QStringLiteral(QUARVO_CRASH_SAVER), Arguments("hold") << QStringLiteral("1"));
    QByteArray output;
    while (!output.contains("batch")) {
        ASSERT_TRUE(process.waitForReadyRead(60000)) << output.toStdString();
        output += process.readAll();
    }
    process.kill();
    process.waitForFinished(30000);
    const TCrashRun check = Run("check");
    EXPECT_TRUE(check.Finished && check.ExitCode == 0) << check.Output;
    EXPECT_EQ(check.Output, "0");
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrashSavesTest, ::testing::Values("class", "ini", "text", "zip", "sqlite", "pg", "objsqlite", "objpg"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
