// The real program, started as a process of its own in fresh user folders.
#include "core/QuarvoRegistry.h"
#include "shell/QuarvoInstance.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QScopeGuard>
#include <QFileInfo>
#include <QDir>

#include <csignal>
#include <functional>

using namespace quarvo;

namespace {

// A fresh user: home, data, configuration, cache and runtime folders of its own.
class ProgramTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        for (const char* Name : {"home", "data", "config", "cache", "run"}) QDir(Home.path()).mkpath(QString::fromLatin1(Name));
        QFile::setPermissions(Home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("HOME"), Home.filePath(QStringLiteral("home")));
        Env.insert(QStringLiteral("XDG_DATA_HOME"), Home.filePath(QStringLiteral("data")));
        Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.filePath(QStringLiteral("config")));
        Env.insert(QStringLiteral("XDG_CACHE_HOME"), Home.filePath(QStringLiteral("cache")));
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home.filePath(QStringLiteral("run")));
        Env.remove(QStringLiteral("QUARVO_REGISTRY_FILE"));
        const QString Platform = qEnvironmentVariable("QUARVO_PROGRAM_PLATFORM", QStringLiteral("offscreen"));
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), Platform);
    }
    QString DataFolder() const { return Home.filePath(QStringLiteral("data/Quarvo-System/")); }
    QString RegistryFile() const { return Home.filePath(QStringLiteral("config/Quarvo-System/registry.ini")); }
    // A value of the program's registry file, read as the registry layer of this process reads its own.
    QString Registry(const QString& SubKey, const QString& Section, const QString& Ident) const {
        qputenv("QUARVO_REGISTRY_FILE", RegistryFile().toUtf8());
        const QString Value = UserRegReadString(SubKey, Section, Ident, QString());
        qunsetenv("QUARVO_REGISTRY_FILE");
        return Value;
    }
    // Polls Condition every 20 ms: processEvents returns at once when nothing is pending, and a test that polls
    // without a pause takes a whole processor from the program it waits for.
    bool WaitFor(const std::function<bool()>& Condition, int Ms) const {
        QElapsedTimer Timer;
        Timer.start();
        while (!Condition()) {
            if (Timer.elapsed() > Ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        return true;
    }
    bool HandlePublished() const {
        return Registry(QString(), QStringLiteral("System"), QStringLiteral("Handle")).toInt() != 0;
    }
    void Start(QProcess& Program, const QStringList& Arguments = {},
               QProcess::ProcessChannelMode Channels = QProcess::ForwardedChannels) {
        Program.setProcessEnvironment(Env);
        Program.setProcessChannelMode(Channels);
        Program.start(QStringLiteral(QUARVO_PROGRAM), Arguments);
        ASSERT_TRUE(Program.waitForStarted());
    }
    // Starts the program, waits for its published handle and ends it with SIGTERM. With Log, the program's error
    // output (its log) is kept there instead of being passed on.
    // WhileRunning, when given, is called with the process id once the handle is published.
    void RunOnce(const QStringList& Arguments = {}, QByteArray* Log = nullptr,
                 const std::function<void(qint64 Pid)>& WhileRunning = {}) {
        QProcess Program;
        const auto KeepLog = qScopeGuard([&] {
            if (Log) *Log = Program.readAllStandardError();
        });
        Start(Program, Arguments, Log ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
        // A program that ends before it publishes its handle fails the test at once, with its exit.
        WaitFor([&] { return Program.state() == QProcess::NotRunning || HandlePublished(); }, 60000);
        ASSERT_EQ(Program.state(), QProcess::Running)
            << "the program ended before it published its handle: exit code " << Program.exitCode() << ", "
            << (Program.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed");
        ASSERT_TRUE(HandlePublished());
        if (WhileRunning) WhileRunning(Program.processId());
        ::kill(pid_t(Program.processId()), SIGTERM);
        ASSERT_TRUE(Program.waitForFinished(10000));
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Program.exitCode(), 0);
    }
    QByteArray Hash(const QString& File) const {
        QFile F(File);
        if (!F.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(F.readAll(), QCryptographicHash::Sha256);
    }

    // The projects, objects and measurement records of Demo.sqlite, a line each.
    QStringList DemoRows() const {
        QStringList Rows;
        {
            QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("DemoRows"));
            Db.setDatabaseName(DataFolder() + QStringLiteral("Demo.sqlite"));
            Db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (Db.open()) {
                const std::pair<const char*, const char*> Queries[] = {
                    {"LOCPRMGR", "SELECT PRJ_ID || ' ' || PRJ_NAME FROM LOCPRMGR ORDER BY PRJ_ID"},
                    {"LOC_LOCREG", "SELECT LOCTYPE || ' ' || LONGNAME FROM QUARVO_LOC_LOCREG ORDER BY LOCID"},
                    {"MES_MESREG", "SELECT COUNT(*) || ' ' || DAT_TYPE FROM QUARVO_MES_MESREG GROUP BY DAT_TYPE"}};
                for (const auto& [Table, Sql] : Queries) {
                    QSqlQuery Query(Db);
                    if (!Query.exec(QLatin1String(Sql))) Rows << QLatin1String(Table) + QStringLiteral(": ") + Query.lastError().text();
                    while (Query.next()) Rows << QLatin1String(Table) + QStringLiteral(": ") + Query.value(0).toString();
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("DemoRows"));
        return Rows;
    }

    QTemporaryDir Home;
    QProcessEnvironment Env;
};

TEST_F(ProgramTest, FirstStartCreatesTheInstallationWithTheDemoProjectAndAStartAfterItChangesNoneOfIt) {
    RunOnce();
    const QStringList Files{QStringLiteral("QUARVO.INI"), QStringLiteral("SYSLIB/LTPDEF.SYS"),
                            QStringLiteral("CONFIG/Demo.CON"), QStringLiteral("Demo.sqlite")};
    for (const QString& File : Files) EXPECT_TRUE(QFile::exists(DataFolder() + File)) << File;
    EXPECT_EQ(Registry(QString(), QStringLiteral("System"), QStringLiteral("Handle")), QStringLiteral("0"));
    EXPECT_EQ(Registry(QStringLiteral("ChildWindows\\QUARVOMAIN"), QString(), QStringLiteral("ObjectsWidth")), QStringLiteral("280"));
    const QString Profile = Registry(QStringLiteral("ChildWindows\\QUARVOMAIN"), QString(), QStringLiteral("PositionProfile"));
    if (Env.value(QStringLiteral("QT_QPA_PLATFORM")) == QStringLiteral("offscreen"))
        EXPECT_TRUE(Profile.startsWith(QLatin1Char('[') + GetMonitorLayoutKey() + QLatin1Char(']'))) << Profile;
    else
        EXPECT_TRUE(Profile.startsWith(QStringLiteral("[0="))) << Profile;

    // the demo project in the new database
    const QStringList Demo = DemoRows();
    EXPECT_TRUE(Demo.contains(QStringLiteral("LOCPRMGR: DEMO01 Demo"))) << Demo.join(QLatin1Char('\n')).toStdString();
    for (const char* Name : {"BH 1", "BH 2", "BH 3", "BH 4", "BH 5", "GWM 1"})
        EXPECT_TRUE(Demo.contains(QStringLiteral("LOC_LOCREG: QVBORE ") + QLatin1String(Name))) << Name;
    EXPECT_TRUE(Demo.contains(QStringLiteral("MES_MESREG: 56 GWL"))) << Demo.join(QLatin1Char('\n')).toStdString();

    QList<QByteArray> Before;
    for (const QString& File : Files.mid(0, 3)) Before << Hash(DataFolder() + File);
    // the demo's borehole-log layout list beside the database, first in the graphic history and the default list
    const QString DemoList = DataFolder() + QStringLiteral("Demo.QLL");
    ASSERT_TRUE(QFile::exists(DemoList));
    const QString GraphicKey = QStringLiteral("ChildWindows\\GRFMAIN");
    EXPECT_EQ(Registry(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H0")), DemoList);
    EXPECT_EQ(Registry(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default")), DemoList);
    const QByteArray DemoListBefore = Hash(DemoList);
    RunOnce();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Hash(DataFolder() + Files[i]), Before[i]) << Files[i];
    EXPECT_EQ(DemoRows(), Demo);
    EXPECT_EQ(Hash(DemoList), DemoListBefore);
}

// The GIS libraries are opened on the first map or coordinate work only: a started program maps none of them. The
// first start, which sets the installation up (its EPSG dictionary included), comes before.
TEST_F(ProgramTest, AStartedProgramMapsNoneOfTheGisLibraries) {
    RunOnce();
    QByteArray Maps;
    RunOnce({}, nullptr, [&](qint64 Pid) {
        QFile File(QStringLiteral("/proc/%1/maps").arg(Pid));
        if (File.open(QIODevice::ReadOnly)) Maps = File.readAll();
    });
    ASSERT_FALSE(Maps.isEmpty());
    EXPECT_TRUE(Maps.contains("libquarvo")) << "the maps are the program's";
    for (const char* Library : {"libgdal", "libgeos_c", "libgeos.so", "libproj"})
        EXPECT_FALSE(Maps.contains(Library)) << Library;
}

// An installation of an older program lacks files that the newer one generates: every start writes what is missing
// of the system library and leaves the files that are there as they are.
TEST_F(ProgramTest, AStartWritesTheMissingFilesOfTheSystemLibraryAndKeepsTheOthers) {
    RunOnce();
    const QString Syslib = DataFolder() + QStringLiteral("SYSLIB/");
    const QStringList Removed{QStringLiteral("DICREG.SYS"), QStringLiteral("QSOIL.QSD"),
                              QStringLiteral("QVBORE_SNDTYPES.SYS")};
    for (const QString& File : Removed) ASSERT_TRUE(QFile::remove(Syslib + File)) << File;
    // a file the user changed stays as it is
    {
        QFile Changed(Syslib + QStringLiteral("IMEXFLTR.SYS"));
        ASSERT_TRUE(Changed.open(QIODevice::Append));
        Changed.write("changed");
    }
    const QByteArray ChangedHash = Hash(Syslib + QStringLiteral("IMEXFLTR.SYS"));
    const QByteArray LTPDEF = Hash(Syslib + QStringLiteral("LTPDEF.SYS"));
    RunOnce();
    for (const QString& File : Removed) EXPECT_TRUE(QFile::exists(Syslib + File)) << File;
    EXPECT_EQ(Hash(Syslib + QStringLiteral("IMEXFLTR.SYS")), ChangedHash);
    EXPECT_EQ(Hash(Syslib + QStringLiteral("LTPDEF.SYS")), LTPDEF);
    // an installation that never had the list of generated names (an older program's) gets its files too
    QDir(Home.filePath(QStringLiteral("cache/Quarvo-System"))).removeRecursively();
    ASSERT_TRUE(QFile::remove(Syslib + QStringLiteral("DICREG.SYS")));
    RunOnce();
    EXPECT_TRUE(QFile::exists(Syslib + QStringLiteral("DICREG.SYS")));
}

// A damaged plug-in configuration and a damaged build list of the online update are each reported once in the log,
// the list with its header error; the start goes on without them.
TEST_F(ProgramTest, AStartWithAPluginConfigurationAndABuildListNamesEachOnceInTheLogAndGoesOn) {
    RunOnce();
    for (const QString& File :
         {DataFolder() + QStringLiteral("CONFIG/plugins.cfg"), DataFolder() + QStringLiteral("builds.qol")}) {
        QFile F(File);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly)) << File.toStdString();
        F.write("damaged");
    }
    QByteArray Log;
    RunOnce({}, &Log);
    EXPECT_EQ(Log.count("The plug-in configuration is skipped"), 1) << Log.toStdString();
    EXPECT_TRUE(Log.contains("plugins.cfg")) << Log.toStdString();
    EXPECT_EQ(Log.count("The build list of the online update is skipped"), 1) << Log.toStdString();
    EXPECT_TRUE(Log.contains("builds.qol") && Log.contains("QUARVO-UPDATES")) << Log.toStdString();
    EXPECT_TRUE(QFile::exists(DataFolder() + QStringLiteral("builds.qol"))) << "the list is left as it was";
}

TEST_F(ProgramTest, AStartInTheNotificationAreaRunsItsStartUpAndEndsOnSIGTERM) {
    RunOnce({QStringLiteral("-ti")});
    EXPECT_EQ(Registry(QString(), QStringLiteral("System"), QStringLiteral("Handle")), QStringLiteral("0"));
}

// The running program's side, in this process: lock, hand-over server, published handle, a recording receiver.
class TRecordingReceiver : public QObject {
public:
    QList<QPair<WPARAM, QString>> Received;
    QString RegistryFile;
    bool event(QEvent* E) override {
        if (E->type() != RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"))) return QObject::event(E);
        const WPARAM Code = static_cast<QuarvoMessageEvent*>(E)->WParam;
        const QString Ident = Code == MQ3_OpenFile ? QStringLiteral("OpenFileName") : QStringLiteral("ExecuteMethod");
        Received.append({Code, Code == MQ3_ShowInstance ? QString()
                                                        : UserRegReadString(QString(), QStringLiteral("System"), Ident, QString())});
        static_cast<QuarvoMessageEvent*>(E)->Result = 1;
        return true;
    }
};

TEST_F(ProgramTest, ASecondStartHandsItsFileAndCommandTextToTheRunningProgramAndEnds) {
    // This process is the running program: it uses the program's runtime folder and registry file.
    qputenv("XDG_RUNTIME_DIR", Home.filePath(QStringLiteral("run")).toUtf8());
    qputenv("QUARVO_REGISTRY_FILE", RegistryFile().toUtf8());
    const auto Restore = qScopeGuard([] {
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("QUARVO_REGISTRY_FILE");
    });
    TQuarvoInstanceLock Lock(QStringLiteral("QuarvoInstance"));
    ASSERT_TRUE(Lock.IsFirstInstance());
    TRecordingReceiver Receiver;
    TQuarvoHandOverServer Server(QStringLiteral("QuarvoInstance"), &Receiver);
    ASSERT_TRUE(Server.Listen());
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), int(QCoreApplication::applicationPid()));
    QTemporaryFile Plan(Home.filePath(QStringLiteral("plan-XXXXXX.qgf")));
    ASSERT_TRUE(Plan.open());

    QProcess Second;
    Start(Second, {Plan.fileName(), QStringLiteral("-em2")});
    ASSERT_TRUE(WaitFor([&] { return Second.state() == QProcess::NotRunning; }, 5000));
    EXPECT_EQ(Second.exitCode(), 0);
    ASSERT_TRUE(WaitFor([&] { return Receiver.Received.size() >= 3; }, 2000));
    EXPECT_EQ(Receiver.Received,
              (QList<QPair<WPARAM, QString>>{{23, QString()}, {17, QFileInfo(Plan.fileName()).absoluteFilePath()}, {60, QStringLiteral("2")}}));
}

// Later starts while the first start makes the installation and the demo project: one at once and one each 1, 3
// and 10 s after the first. Each waits for the running program and hands over within a few seconds of its published
// handle, and ends; one program goes on running (the one at once may be the first to take the lock).
TEST_F(ProgramTest, LaterStartsWhileTheFirstStartsHandOverOnceItIsReady) {
    const std::vector<qint64> Delays{0, 0, 1000, 3000, 10000};
    std::vector<std::unique_ptr<QProcess>> Programs;
    std::vector<qint64> Started, Ended;
    const auto Stop = qScopeGuard([&] {
        for (const auto& Program : Programs)
            if (Program->state() != QProcess::NotRunning) {
                Program->kill();
                Program->waitForFinished(5000);
            }
    });
    QElapsedTimer Clock;
    Clock.start();
    qint64 Published = -1;
    qint64 Handle = 0;
    WaitFor([&] {
        while (Programs.size() < Delays.size() && Clock.elapsed() >= Delays[Programs.size()]) {
            Programs.push_back(std::make_unique<QProcess>());
            Start(*Programs.back());
            Started.push_back(Clock.elapsed());
            Ended.push_back(-1);
        }
        if (Published < 0 && HandlePublished()) {
            Published = Clock.elapsed();
            Handle = Registry(QString(), QStringLiteral("System"), QStringLiteral("Handle")).toLongLong();
        }
        int Running = 0;
        for (size_t i = 0; i < Programs.size(); ++i) {
            if (Ended[i] < 0 && Programs[i]->state() == QProcess::NotRunning) Ended[i] = Clock.elapsed();
            Running += Ended[i] < 0 ? 1 : 0;
        }
        return Programs.size() == Delays.size() && Published >= 0 && Running == 1;
    }, 90000);
    ASSERT_EQ(Programs.size(), Delays.size());
    ASSERT_GE(Published, 0) << "the first start never published its handle";
    int Survivors = 0;
    for (size_t i = 0; i < Programs.size(); ++i) {
        SCOPED_TRACE("the start at " + std::to_string(Delays[i]) + " ms");
        if (Ended[i] < 0) {
            ++Survivors;
            EXPECT_EQ(Programs[i]->processId(), Handle) << "the running program published its own handle";
            continue;
        }
        EXPECT_EQ(Programs[i]->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Programs[i]->exitCode(), 0);
        EXPECT_LE(Ended[i], qMax(Published, Started[i]) + 5000)
            << "ended " << Ended[i] << " ms, handle published at " << Published << " ms";
    }
    EXPECT_EQ(Survivors, 1);
    for (const auto& Program : Programs)
        if (Program->state() == QProcess::Running) {
            ::kill(pid_t(Program->processId()), SIGTERM);
            EXPECT_TRUE(Program->waitForFinished(10000));
            EXPECT_EQ(Program->exitCode(), 0);
        }
}

TEST_F(ProgramTest, AfterARunningProgramWasKilledTheNextStartIsTheRunningProgram) {
    QProcess Killed;
    Start(Killed);
    ASSERT_TRUE(WaitFor([&] { return Registry(QString(), QStringLiteral("System"), QStringLiteral("Handle")).toInt() != 0; }, 60000));
    Killed.kill();
    Killed.waitForFinished();
    // Its handle stays published; the next start takes the lock over and publishes its own.
    QProcess Next;
    Start(Next);
    ASSERT_TRUE(WaitFor([&] {
        return Registry(QString(), QStringLiteral("System"), QStringLiteral("Handle")).toLongLong() == Next.processId();
    }, 60000));
    ::kill(pid_t(Next.processId()), SIGTERM);
    ASSERT_TRUE(Next.waitForFinished(10000));
    EXPECT_EQ(Next.exitCode(), 0);
}

} // namespace
