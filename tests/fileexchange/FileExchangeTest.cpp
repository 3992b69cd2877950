// The update file exchanger: its switches as a table, and the program run as a process on a temporary
// installation (each run waits the exchanger's pause of three seconds, so the runs are few).
#include "fileexchange/FileExchangeInput.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace {

const QString ExchangerProgram = QStringLiteral(QUARVO_FILEEXCHANGE_PROGRAM);

struct TSwitchCase {
    const char* Why;
    QStringList Arguments;
    const char16_t* Name;
    std::optional<QString> Expected;
};

TEST(FileExchangeSwitchTest, ReadSwitchValueFollowsTheSwitchSyntax) {
    const QString Long = QString(700, QLatin1Char('x'));
    const std::vector<TSwitchCase> Cases = {
        {"\"/\" and \":\"", {QStringLiteral("/dest:C:\\A")}, u"Dest", QStringLiteral("C:\\A")},
        {"\"-\", \"=\" and the name in capitals", {QStringLiteral("-DEST=C:\\A")}, u"Dest", QStringLiteral("C:\\A")},
        {"\"=\" is sought before \":\"", {QStringLiteral("-Dest=a:b")}, u"Dest", QStringLiteral("a:b")},
        {"so this name is \"Dest:a\"", {QStringLiteral("-Dest:a=b")}, u"Dest", std::nullopt},
        {"without \"-\" or \"/\" no switch", {QStringLiteral("Source=x")}, u"Source", std::nullopt},
        {"neither separator: skipped",
         {QStringLiteral("-Source"), QStringLiteral("-Source=y")},
         u"Source",
         QStringLiteral("y")},
        {"a value cut to 666", {QStringLiteral("-Source=") + Long}, u"Source", Long.left(666)},
        {"the first of two counts",
         {QStringLiteral("-Source=first"), QStringLiteral("/source:second")},
         u"Source",
         QStringLiteral("first")},
        {"an empty value is given", {QStringLiteral("-Source=")}, u"Source", QString()},
        {"a longer name is another", {QStringLiteral("-SourceFile=x")}, u"Source", std::nullopt},
        {"a doubled \"-\" belongs to the name", {QStringLiteral("--Source=x")}, u"Source", std::nullopt},
        {"only ASCII letters ignore case", {QStringLiteral("-\u017Fource=x")}, u"Source", std::nullopt},
        {"the rest after the first \"=\"",
         {QStringLiteral("-x"), QStringLiteral("-Source=a=b")},
         u"Source",
         QStringLiteral("a=b")},
        {"no arguments", {}, u"Source", std::nullopt},
    };
    for (const TSwitchCase& Case : Cases)
        EXPECT_EQ(ReadSwitchValue(Case.Arguments, Case.Name), Case.Expected) << Case.Why;
}

TEST(FileExchangeSwitchTest, OnlyLanguageZeroIsGermanAndTheProgramFolderDropsTheExchangersOwnName) {
    const QString German = QStringLiteral("Aktualisierung erfolgreich.");
    const QString English = QStringLiteral("update successful");
    const std::vector<std::pair<std::optional<QString>, QString>> Languages = {
        {QStringLiteral("0"), German},  {QStringLiteral("1"), English}, {QStringLiteral("2"), English},
        {QStringLiteral("x"), English}, {std::nullopt, English},
    };
    for (const auto& [Value, Successful] : Languages)
        EXPECT_EQ(LanguageTextsOf(Value).Successful, Successful) << Value.value_or(QStringLiteral("(none)"));

    const std::vector<std::pair<QString, QString>> Paths = {
        {QStringLiteral("/opt/q/BIN/QuarvoFileExchange"), QStringLiteral("/opt/q/")},
        {QStringLiteral("/opt/q/bin/quarvofileexchange.EXE"), QStringLiteral("/opt/q/")},
        {QStringLiteral("/opt/q/tools/QuarvoFileExchange"), QStringLiteral("/opt/q/tools/QuarvoFileExchange")},
        {QStringLiteral("/a/BIN/QuarvoFileExchange/b/BIN/QuarvoFileExchange"),
         QStringLiteral("/a//b/BIN/QuarvoFileExchange")},
    };
    for (const auto& [Path, Folder] : Paths) EXPECT_EQ(ProgramFolderOf(Path), Folder) << Path;

    // a placeholder inside a filled value stays as it is
    EXPECT_EQ(FillPlaceholders(QStringLiteral("%s to %s."), {QStringLiteral("a%s"), QStringLiteral("b")}),
              QStringLiteral("a%s to b."));
}

// Where the files of a Source lie, and which names are refused because they could lead out of their folders.
TEST(FileExchangeSwitchTest, ASourceStaysInsideTheUpdateAndTheBackupFolder) {
    const std::vector<std::pair<QString, bool>> Cases = {
        {QStringLiteral("BIN/program"), true}, {QStringLiteral("a..b/x.."), true}, {QStringLiteral("./x"), true},
        {QString(), false},                    {QStringLiteral("/x"), false},      {QStringLiteral(".."), false},
        {QStringLiteral("a/../b"), false},     {QStringLiteral("a/.."), false},    {QStringLiteral("../x"), false},
    };
    for (const auto& [Source, Inside] : Cases)
        EXPECT_EQ(SourceFilesOf(Source, QStringLiteral("/u"), QStringLiteral("/b/")).Inside, Inside) << Source;
    const TSourceFiles Files = SourceFilesOf(QStringLiteral("BIN/program"), QStringLiteral("/u/"), QStringLiteral("/b/"));
    EXPECT_EQ(Files.NewFile, QStringLiteral("/u/BIN/program"));
    EXPECT_EQ(Files.BackupFile, QStringLiteral("/b/BIN/program"));
    EXPECT_EQ(SourceFilesOf(QStringLiteral("x"), QString(), QStringLiteral("/b/")).NewFile, QStringLiteral("x"));
}

// A program folder as an installation has it after an online update placed its files: the exchanger in BIN/, the
// program file BIN/program (a shell script unless the test puts another there), its new version in UPDATE/BIN/,
// the build list and a backup folder with its BIN/ subfolder.
class FileExchangeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        P = Dir.path() + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(P + QStringLiteral("BIN")));
        ASSERT_TRUE(QDir().mkpath(P + QStringLiteral("UPDATE/BIN/sub")));
        ASSERT_TRUE(QDir().mkpath(P + QStringLiteral("BACKUP/BIN")));
        // a copy, not a link: the exchanger finds the program folder from its own resolved path
        ASSERT_TRUE(QFile::copy(ExchangerProgram, P + QStringLiteral("BIN/QuarvoFileExchange")));
        WriteFile(QStringLiteral("BIN/program"), "#!/bin/sh\necho old\n", 0755);
        WriteFile(QStringLiteral("UPDATE/BIN/program"),
                  QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(Marker()).toUtf8(), 0644);
        WriteFile(QStringLiteral("UPDATE/BIN/sub/readme.txt"), "unpacked", 0644);
        WriteFile(QStringLiteral("builds.qol"), "the build list", 0644);
    }

    QString Marker() const { return P + QStringLiteral("started.txt"); }

    void WriteFile(const QString& AName, const QByteArray& AContent, int AMode) {
        QFile F(P + AName);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(AContent);
        F.close();
        QFileDevice::Permissions Permissions =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (AMode & 0100) Permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        ASSERT_TRUE(F.setPermissions(Permissions));
    }

    QByteArray ReadAll(const QString& AName) const {
        QFile F(P + AName);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("(missing)");
    }

    // Every folder and file below the program folder with its content.
    QMap<QString, QByteArray> Tree() const {
        QMap<QString, QByteArray> Entries;
        QDirIterator It(P, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (It.hasNext()) {
            const QString Path = It.next();
            Entries[Path.mid(P.size())] = It.fileInfo().isDir() ? QByteArray("(folder)") : ReadAll(Path.mid(P.size()));
        }
        return Entries;
    }

    struct TRun {
        int ExitCode = -1;
        QString Out, Err;
    };

    TRun Run(const QStringList& AArguments) const {
        QProcess Process;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("QUARVO_FILEEXCHANGE_NO_WAIT"), QStringLiteral("1"));
        Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt warns on standard error without a runtime folder of the user
        Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeDir.path());
        Process.setProcessEnvironment(Environment);
        Process.start(P + QStringLiteral("BIN/QuarvoFileExchange"), AArguments);
        TRun Result;
        if (!Process.waitForFinished(60000)) {
            ADD_FAILURE() << "the exchanger did not end";
            Process.kill();
            Process.waitForFinished();
            return Result;
        }
        Result.ExitCode = Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
        Result.Out = QString::fromUtf8(Process.readAllStandardOutput());
        Result.Err = QString::fromUtf8(Process.readAllStandardError());
        return Result;
    }

    // The switches as the desktop program passes them ("\" in the names, the backup folder with a trailing "\").
    QStringList Switches(const QString& ADest, const QString& ALanguage) const {
        return {QStringLiteral("-Source=BIN\\program"), QStringLiteral("-Dest=") + ADest,
                QStringLiteral("/UpdateFolder:") + P + QStringLiteral("UPDATE"),
                QStringLiteral("-BackupFolder=") + P + QStringLiteral("BACKUP\\"),
                QStringLiteral("-Language=") + ALanguage};
    }

    QTemporaryDir Dir;
    QTemporaryDir RuntimeDir;
    QString P;
};

// The main road, with the old program file still running (a running program file cannot be opened for writing).
TEST_F(FileExchangeRunTest, ASuccessfulExchangeBacksUpReplacesCleansUpAndStartsTheNewProgram) {
    const QString Sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(Sleep.isEmpty());
    QFile::remove(P + QStringLiteral("BIN/program"));
    ASSERT_TRUE(QFile::copy(Sleep, P + QStringLiteral("BIN/program")));
    const QByteArray OldProgram = ReadAll(QStringLiteral("BIN/program"));
    QProcess Running;
    Running.start(P + QStringLiteral("BIN/program"), {QStringLiteral("60")});
    ASSERT_TRUE(Running.waitForStarted());

    const TRun Result = Run(Switches(P + QStringLiteral("BIN\\program"), QStringLiteral("0")));
    Running.kill();
    Running.waitForFinished();

    EXPECT_EQ(Result.ExitCode, 0);
    EXPECT_EQ(Result.Out, P + QStringLiteral("BIN/program wird ersetzt.\n"));
    EXPECT_EQ(Result.Err, QStringLiteral("Aktualisierung erfolgreich.\n"));
    EXPECT_EQ(ReadAll(QStringLiteral("BIN/program")),
              QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(Marker()).toUtf8());
    EXPECT_TRUE(QFileInfo(P + QStringLiteral("BIN/program")).isExecutable()) << "the program file's permissions";
    EXPECT_EQ(ReadAll(QStringLiteral("BACKUP/BIN/program")), OldProgram);
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("UPDATE")));
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("builds.qol")));
    QStringList BinFiles = QDir(P + QStringLiteral("BIN")).entryList(QDir::Files | QDir::Hidden);
    BinFiles.sort();
    EXPECT_EQ(BinFiles, QStringList({QStringLiteral("QuarvoFileExchange"), QStringLiteral("program")}))
        << "no temporary file left";
    for (int i = 0; i < 100 && !QFileInfo::exists(Marker()); ++i) QThread::msleep(100);
    EXPECT_EQ(ReadAll(QStringLiteral("started.txt")), QByteArray("started\n")) << "the new program was started";
}

// A failed exchange keeps what tells the desktop program's next start that the update is unfinished.
TEST_F(FileExchangeRunTest, AFailedExchangeKeepsTheUpdateFolderAndTheBuildList) {
    const QMap<QString, QByteArray> Before = Tree();
    const QString Dest = P + QStringLiteral("MISSING/program");

    const TRun Result = Run(Switches(Dest, QStringLiteral("x")));

    EXPECT_EQ(Result.ExitCode, 0);
    const QString Failed = P + QStringLiteral("UPDATE/BIN/program can't be copied to ") + Dest +
                           QStringLiteral(". Maybe you don't have the nessecary filesystem rights or the program is "
                                          "running as a service. Please contact your administrator.");
    EXPECT_EQ(Result.Out, QStringLiteral("replacing ") + Dest + QStringLiteral(".\n") + Failed + QLatin1Char('\n'));
    EXPECT_EQ(Result.Err, Failed + QLatin1Char('\n'));
    EXPECT_EQ(Tree(), Before);
    EXPECT_FALSE(QFileInfo::exists(Marker()));
}

// A Source that could lead out of the update folder or the backup folder is refused before anything is backed up,
// replaced or removed: with ".." the backup copy of the program file would land beside the program folder's own
// files, and an absolute name with no update folder would put a file from anywhere in the program's place.
TEST_F(FileExchangeRunTest, ASourceThatLeavesItsFoldersIsRefusedAndTouchesNoFile) {
    WriteFile(QStringLiteral("victim"), "precious", 0644);
    ASSERT_TRUE(QDir().mkpath(P + QStringLiteral("OUTSIDE")));
    WriteFile(QStringLiteral("OUTSIDE/program"), "#!/bin/sh\necho foreign\n", 0755);
    const QMap<QString, QByteArray> Before = Tree();
    const QString Dest = P + QStringLiteral("BIN/program");
    struct TRefused {
        const char* Why;
        QString Source;
        QString UpdateFolder;
    };
    const std::vector<TRefused> Cases = {
        {"\"..\" written with \"\\\"", QStringLiteral("BIN\\..\\..\\victim"), P + QStringLiteral("UPDATE")},
        {"\"..\" first", QStringLiteral("../victim"), P + QStringLiteral("UPDATE")},
        {"\"..\" alone", QStringLiteral(".."), P + QStringLiteral("UPDATE")},
        {"an absolute name", P + QStringLiteral("OUTSIDE/program"), QString()},
        {"an absolute name with \"\\\"", QString(P + QStringLiteral("OUTSIDE/program")).replace(u'/', u'\\'),
         P + QStringLiteral("UPDATE")},
    };
    for (const TRefused& Case : Cases) {
        QStringList Arguments = Switches(Dest, QStringLiteral("1"));
        Arguments[0] = QStringLiteral("-Source=") + Case.Source;
        Arguments[2] = QStringLiteral("-UpdateFolder=") + Case.UpdateFolder;
        const TRun Refused = Run(Arguments);
        EXPECT_EQ(Refused.ExitCode, 0) << Case.Why;
        const QString Source = QString(Case.Source).replace(u'\\', u'/');
        const QString Failed =
            (Case.UpdateFolder.isEmpty() ? Source : Case.UpdateFolder + QLatin1Char('/') + Source) +
            QStringLiteral(" can't be copied to ") + Dest +
            QStringLiteral(". Maybe you don't have the nessecary filesystem rights or the program is running as a "
                           "service. Please contact your administrator.");
        EXPECT_EQ(Refused.Out, Failed + QLatin1Char('\n')) << Case.Why;
        EXPECT_EQ(Refused.Err, Failed + QLatin1Char('\n')) << Case.Why;
        EXPECT_EQ(Tree(), Before) << Case.Why;
    }
    EXPECT_FALSE(QFileInfo::exists(Marker()));
}

// Runs that end before the exchange: a missing switch silently, an uncreatable backup folder (below a plain file,
// which stops root too, or an empty name) with its message.
TEST_F(FileExchangeRunTest, AMissingSwitchOrAnUncreatableBackupFolderTouchesNoFile) {
    WriteFile(QStringLiteral("plain"), "a file", 0644);
    const QMap<QString, QByteArray> Before = Tree();
    const QString Dest = P + QStringLiteral("BIN/program");

    QStringList NoBackup = Switches(Dest, QStringLiteral("0"));
    NoBackup.removeAt(3);
    const TRun Silent = Run(NoBackup);
    EXPECT_EQ(Silent.ExitCode, 0);
    EXPECT_EQ(Silent.Out, QString());
    EXPECT_EQ(Silent.Err, QString());
    EXPECT_EQ(Tree(), Before);

    const QString Text = QStringLiteral("Unable to create a backup folder. Please make sure, that you have the "
                                        "nessecary filesystem rights in the Quarvo folder and restart the update.");
    // the backup folder as given, and as the box shows it
    const std::vector<std::pair<QString, QString>> Uncreatable = {
        {P + QStringLiteral("plain\\BACKUP"), P + QStringLiteral("plain/BACKUP/")},
        {QString(), QString()}, // not the root folder
    };
    for (const auto& [Given, Shown] : Uncreatable) {
        QStringList Arguments = Switches(Dest, QStringLiteral("1"));
        Arguments[3] = QStringLiteral("-BackupFolder=") + Given;
        const TRun Refused = Run(Arguments);
        EXPECT_EQ(Refused.ExitCode, 0);
        EXPECT_EQ(Refused.Out, QStringLiteral("replacing ") + Dest + QStringLiteral(".\n") + Text + QLatin1Char('\n'));
        EXPECT_EQ(Refused.Err, Text + QStringLiteral("  ") + Shown + QLatin1Char('\n'));
        EXPECT_EQ(Tree(), Before) << Given;
    }
    EXPECT_FALSE(QFileInfo::exists(Marker()));
}

} // namespace
