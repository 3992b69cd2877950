// Saves killed at random moments: quarvo_crash_saver saves one kind of data in a loop, alternating between two
// contents; it is killed with SIGKILL at a moment drawn over the duration of a whole save, and a fresh run of it must
// then read back exactly one of the two contents without error. Half of the kills fall into the first save (the
// content before the trial stays) and half into the second, after the saver told that the first ended (the first
// save's content stays): both states are tried for every kind, however long its save takes. The saves are timed
// before the trials and the first one again in every trial that waits for its end.
// QUARVO_CRASH_TRIALS sets the trials per kind (20 unless set).
#include "CrashDatabaseJobs.h"
#include "CrashFileJobs.h"
#include "database/DatabaseTestSupport.h"
#include "support/QuarvoTest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <random>
#include <vector>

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
        // the kinds on the PostgreSQL server end in "pg"
        if (Kind.endsWith(QLatin1String("pg"))) {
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
    // Starts the saver in AMode with the content AFirst and waits until its saves begin; false when they do not.
    bool StartSaving(QProcess& AProcess, const char* AMode, int AFirst) const {
        AProcess.start(QStringLiteral(QUARVO_CRASH_SAVER), Arguments(AMode) << QString::number(AFirst));
        while (!AProcess.canReadLine())
            if (!AProcess.waitForReadyRead(30000)) return false;
        return AProcess.readLine().trimmed() == "ready";
    }
    // Waits for the saver's next "saved": its moment on AClock in microseconds, or -1 when the saver ended first.
    static qint64 NextSaved(QProcess& AProcess, const QElapsedTimer& AClock) {
        for (;;) {
            while (AProcess.canReadLine())
                if (AProcess.readLine().trimmed() == "saved") return AClock.nsecsElapsed() / 1000;
            if (!AProcess.waitForReadyRead(60000)) return -1;
        }
    }
    // Starts the saver's loop with the content AFirst and kills it ADelayUs microseconds after its saves began, or
    // with AAfterFirst after its first save ended; that save's duration then goes to AFirstSaveUs. False when it
    // did not save.
    bool SaveAndKill(int AFirst, bool AAfterFirst, qint64 ADelayUs, qint64& AFirstSaveUs) const {
        QProcess process;
        if (!StartSaving(process, "save", AFirst)) return false;
        QElapsedTimer clock;
        clock.start();
        qint64 from = 0;
        if (AAfterFirst && (from = AFirstSaveUs = NextSaved(process, clock)) < 0) return false;
        if (const qint64 left = from + ADelayUs - clock.nsecsElapsed() / 1000; left > 0) QThread::usleep(left);
        process.kill();
        process.waitForFinished(30000);
        return process.exitStatus() == QProcess::CrashExit;
    }
    // The durations of the first two saves of a fresh saver, the first one of content AFirst, in microseconds as
    // this process sees them: the medians of three runs, which leave the other content. Empty when a run failed.
    std::vector<qint64> MeasureSaves(int AFirst) const {
        std::vector<qint64> firsts, seconds;
        for (int run = 0; run < 3; ++run) {
            QProcess process;
            if (!StartSaving(process, "measure", AFirst)) return {};
            QElapsedTimer clock;
            clock.start();
            const qint64 first = NextSaved(process, clock);
            const qint64 second = first < 0 ? -1 : NextSaved(process, clock);
            if (second < 0) return {};
            process.waitForFinished(30000);
            firsts.push_back(first);
            seconds.push_back(second - first);
        }
        return {std::max<qint64>(Median(firsts), 1), std::max<qint64>(Median(seconds), 1)};
    }
    static qint64 Median(std::vector<qint64> AValues) {
        std::nth_element(AValues.begin(), AValues.begin() + AValues.size() / 2, AValues.end());
        return AValues[AValues.size() / 2];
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

    TCrashRun prepared = Run("prepare");
    ASSERT_TRUE(prepared.Finished && prepared.ExitCode == 0) << prepared.Output;
    // The durations of the first and the second save for either first content (the contents differ in size), timed
    // before the trials; then content 0 anew.
    const std::vector<qint64> measured[2] = {MeasureSaves(0), MeasureSaves(1)};
    ASSERT_TRUE(measured[0].size() == 2 && measured[1].size() == 2) << "the saves could not be timed";
    prepared = Run("prepare");
    ASSERT_TRUE(prepared.Finished && prepared.ExitCode == 0) << prepared.Output;
    // The first save's duration follows the load of the machine: the median of the last five trials that waited
    // for it; the second's changes in proportion.
    std::vector<qint64> recent[2] = {{measured[0][0]}, {measured[1][0]}};
    // Half of the kills in the first save, half in the second, after the first one ended.
    std::bernoulli_distribution inSecond(0.5);
    // How often the content that was there before the trial was read back, and how often the other one.
    int before = 0, other = 0;
    int current = 0;
    QStringList failures;
    for (int trial = 0; trial < trials; ++trial) {
        // The first save replaces the content that is there by the other one.
        const int first = 1 - current;
        const qint64 firstSave = Median(recent[first]);
        const bool afterFirst = inSecond(random);
        const qint64 span =
            afterFirst ? std::max<qint64>(measured[first][1] * firstSave / measured[first][0], 1) : firstSave;
        const qint64 wait = std::uniform_int_distribution<qint64>(0, span - 1)(random);
        qint64 timed = -1;
        ASSERT_TRUE(SaveAndKill(first, afterFirst, wait, timed)) << "the saver did not save";
        if (timed > 0) {
            recent[first].push_back(timed);
            if (recent[first].size() > 5) recent[first].erase(recent[first].begin());
        }
        const TCrashRun check = Run("check");
        if (check.Finished && check.ExitCode == 0 &&
            (check.Output == QLatin1String("0") || check.Output == QLatin1String("1"))) {
            const int held = check.Output.toInt();
            ++(held == current ? before : other);
            current = held;
            continue;
        }
        failures << QStringLiteral("trial %1 (killed %2 us after the start of its %3 save): %4")
                        .arg(trial)
                        .arg(wait)
                        .arg(afterFirst ? QStringLiteral("second") : QStringLiteral("first"), check.Output);
        // Start again from a whole content, so that each later trial counts on its own.
        const TCrashRun again = Run("prepare");
        ASSERT_TRUE(again.Finished && again.ExitCode == 0) << again.Output;
        current = 0;
    }
    std::printf("[crash] %s: %d trials, %lld failures; read back the content before the trial %d times, the other "
                "%d times (saves timed first at %.1f and %.1f ms, or %.1f and %.1f; seed %u)\n",
                qPrintable(Kind), trials, (long long)failures.size(), before, other, measured[0][0] / 1000.0,
                measured[0][1] / 1000.0, measured[1][0] / 1000.0, measured[1][1] / 1000.0, seed);
    EXPECT_TRUE(failures.isEmpty()) << failures.mid(0, 10).join(u'\n');
    // With many trials both states come about often; kills that all fell before the first save's end would leave
    // the state after a finished save untried.
    if (trials >= 100) {
        EXPECT_GE(before, trials / 10);
        EXPECT_GE(other, trials / 10);
    }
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
INSTANTIATE_TEST_SUITE_P(DatabaseJobs, CrashSavesTest, ::testing::ValuesIn(quarvo::crash::DatabaseJobKinds),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

INSTANTIATE_TEST_SUITE_P(FileJobs, CrashSavesTest, ::testing::ValuesIn(quarvo::crash::FileJobKinds),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
