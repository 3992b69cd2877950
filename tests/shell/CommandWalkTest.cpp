// The command walk over the demo project of a first start (CommandWalk.h), in an installation copied for the walk:
// the user's installation stays byte for byte as it was, and the walk's copy of the demo database still opens and
// lists its objects afterwards.
#include "shell/CommandWalk.h"
#include "shell/CommandWalkJobs.h"

#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "support/RegisteredHooks.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace quarvo;

namespace {

// The digest of every file below the folder, by its path relative to the folder.
QMap<QString, QByteArray> FolderDigests(const QString& AFolder) {
    QMap<QString, QByteArray> Digests;
    QDirIterator It(AFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString Path = It.next();
        QFile File(Path);
        Digests[QDir(AFolder).relativeFilePath(Path)] =
            File.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(File.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray("unreadable");
    }
    return Digests;
}

// Copies every file below ASource into ATarget (with the same subfolders).
void CopyFolder(const QString& ASource, const QString& ATarget) {
    QDirIterator It(ASource, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString Path = It.next();
        const QString Target = ATarget + QLatin1Char('/') + QDir(ASource).relativeFilePath(Path);
        QDir().mkpath(QFileInfo(Target).path());
        ASSERT_TRUE(QFile::copy(Path, Target)) << Target.toStdString();
    }
}

// The long names of the project's objects in the database "Demo" of the installation; the error's text when it
// does not open.
QStringList DemoObjectNames(const QString& AFolder) {
    InitQuarvoConfig({QStringLiteral("-af") + AFolder});
    test::UseSystemLibraryFolder(AFolder + QStringLiteral("/SYSLIB"));
    CreateGlobalRoots();
    LoadSystemLibrary(false);
    QStringList Names;
    try {
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Demo"));
        if (Database->INIT_OpenPhysicalLink(QString(), QString(), true)) {
            auto List = CreateRoot<TQClass_Table>();
            Database->PROJECT_GetLocationList(QStringLiteral("DEMO01"), *List);
            for (int i = 0; i < List->RecordCount(); ++i)
                Names << List->GetRecord(i)->GetValue(QStringLiteral("LONGNAME"));
            Database->QuarvoClose();
        }
    } catch (const std::exception& E) {
        Names << QString::fromUtf8(E.what());
    }
    FreeSystemLibrary();
    FreeGlobalRoots();
    DoneQuarvoConfig();
    return Names;
}

QString DemoSource() {
    return QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
}

// A command window that fails as it takes its node.
class TFailingMethodForm : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override { throw EQuarvoError::CreateResFmt(1044, {QStringLiteral("walk.txt")}); }
};

// A command window that shows a message nobody expects before it opens.
class TAskingMethodForm : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override { return true; }
    void InitAfterShow() override { MsgDlgRes(3093, 3078, TMsgDlgType::mtInformation); }
};

class CommandWalkTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // the hooks the registrations bound, as the program has them: the system tree lists the publications
        test::RestoreRegisteredHooks();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        test::FreeReleasedForms();
        QuarvoTest::TearDown();
    }
};

// The user's installation of a first start with the demo project in AUser, and the walk's copy of it in ACopy,
// whose connection names the copy's database.
void MakeWalkInstallation(const QString& AUser, const QString& ACopy) {
    InitQuarvoConfig({QStringLiteral("-af") + AUser});
    CreateFirstStartInstallation(AUser + QLatin1Char('/'), test::SystemLibrarySourceFolder(), DemoSource());
    DoneQuarvoConfig();
    ASSERT_TRUE(QFile::exists(AUser + QStringLiteral("/Demo.sqlite")));
    CopyFolder(AUser, ACopy);
    InitQuarvoConfig({QStringLiteral("-af") + ACopy});
    const QString Con = ACopy + QStringLiteral("/CONFIG/Demo.CON");
    auto Settings = CreateRoot<TQClass_DatabaseSettings>();
    Settings->LoadQuarvoClassFromFile(Con, true);
    Settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + ACopy + QStringLiteral("/Demo.sqlite"));
    Settings->SaveQuarvoClassToFile(Con);
    DoneQuarvoConfig();
}

TEST_F(CommandWalkTest, EveryEnabledCommandOfEveryNodeOpensOrFinishesOnACopyOfTheDemo) {
    // the user's installation of a first start, with the demo project, and the walk's copy of it
    QTemporaryDir User;
    QTemporaryDir Copy;
    ASSERT_TRUE(User.isValid() && Copy.isValid());
    ASSERT_NO_FATAL_FAILURE(MakeWalkInstallation(User.path(), Copy.path()));
    const QMap<QString, QByteArray> UserFiles = FolderDigests(User.path());
    ASSERT_EQ(DemoObjectNames(Copy.path()),
              QStringList({"BH 1", "BH 2", "BH 3", "BH 4", "BH 5", "GWM 1", "BH 6", "BH 8"}));

    const QString ReportFile = QStringLiteral(QUARVO_COMMAND_WALK_REPORT);
    std::vector<test::TWalkRow> Rows;
    QStringList Unbuilt;
    {
        TQuarvoOM Window({QStringLiteral("-af") + Copy.path()});
        // the program's error window, made after the main window as the program makes it
        TQuarvoErrorDlg ErrorWindow;
        test::TCommandWalk Walk(Window, 120);
        Window.show();
        test::WaitForStart(Window);
        ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError().toStdString();
        Walk.Run(ReportFile);
        std::fputs(Walk.Table().toUtf8().constData(), stdout);
        Rows = Walk.Rows();
        for (int i = 0; i < 256; ++i)
            if (QuarvoMethodHandler->IsMethodRegistered(i) && !QuarvoMethodHandler->IsMethodBuilt(TMethodIdent(i)))
                Unbuilt << test::CommandName(TMethodIdent(i));
        EXPECT_GT(Walk.NodeCount(), 30);
    }
    test::FreeReleasedForms();

    int NotBuilt = 0;
    QStringList Failed;
    for (const test::TWalkRow& Row : Rows) {
        if (Row.Outcome == test::TWalkOutcome::NotBuilt) ++NotBuilt;
        if (Row.Outcome == test::TWalkOutcome::Failed)
            Failed << Row.Command + QStringLiteral(" at ") + Row.NodeKind + QLatin1Char(' ') + Row.NodePath +
                          QStringLiteral(": ") + Row.Detail;
    }
    EXPECT_EQ(Failed.join(QLatin1Char('\n')), QString());
    std::printf("%d rows disabled with 2469; the table is in %s\n", NotBuilt, ReportFile.toUtf8().constData());
    EXPECT_EQ(Unbuilt, test::CommandsWithoutWindowClass());

    // nothing of the user's installation changed; the walk's copy still opens with its objects
    EXPECT_EQ(FolderDigests(User.path()), UserFiles);
    const QStringList Objects = DemoObjectNames(Copy.path());
    EXPECT_FALSE(Objects.isEmpty());
    EXPECT_TRUE(Objects.contains(QStringLiteral("BH 1"))) << Objects.join(QLatin1Char(',')).toStdString();
}

} // namespace

namespace {

// The walk's own findings: a command whose window fails shows the program's error window with the numbered text,
// and a dialog outside the table of answers is named; both rows fail, and the data of the node stays.
TEST_F(CommandWalkTest, ACommandThatFailsOrAsksUnexpectedlyIsAFailedRowNamingTheErrorWindowOrTheDialog) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QStringList Arguments = {QStringLiteral("-af") + Folder.path()};
    test::InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'), test::SystemLibrarySourceFolder());
    // the classes are taken when the main window registers its commands
    const test::TScopedMethodWindowClasses Failing(
        {"TMethDatabaseCreateConnection"}, [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFailingMethodForm(AOwner); });
    std::vector<test::TWalkRow> Rows;
    {
        TQuarvoOM Window(Arguments);
        TQuarvoErrorDlg ErrorWindow;
        test::TCommandWalk Walk(Window, 60);
        Window.show();
        test::WaitForStart(Window);
        ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError().toStdString();
        Walk.RunAt(Window.DatabaseTree(), {QStringLiteral("Databases")});
        {
            const test::TScopedMethodWindowClasses Asking(
                {"TMethDatabaseCreateConnection"},
                [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TAskingMethodForm(AOwner); });
            QuarvoMethodHandler->UnRegisterMethodClasses();
            QuarvoMethodHandler->RegisterMethodClasses();
            Walk.RunAt(Window.DatabaseTree(), {QStringLiteral("Databases")});
        }
        Rows = Walk.Rows();
    }
    test::FreeReleasedForms();
    ASSERT_EQ(Rows.size(), 2u);
    EXPECT_EQ(Rows[0].Command, QStringLiteral("CWT_DBConnectionCreate"));
    EXPECT_EQ(Rows[0].Outcome, test::TWalkOutcome::Failed);
    EXPECT_TRUE(Rows[0].Detail.startsWith(QStringLiteral("error window: ") +
                                          GetTextFmt(1044, {QStringLiteral("walk.txt")})))
        << Rows[0].Detail.toStdString();
    EXPECT_EQ(Rows[1].Outcome, test::TWalkOutcome::Failed);
    EXPECT_TRUE(Rows[1].Detail.contains(QStringLiteral("unexpected dialog ")) &&
                Rows[1].Detail.contains(GetText(3093).simplified()))
        << Rows[1].Detail.toStdString();
}

} // namespace

namespace {

// The jobs table: each export and import command of the demo run with OK and the inputs a user gives, and what it
// wrote or read checked by another reader; a job the demo cannot run is listed with why. The user's installation
// stays as it was.
TEST_F(CommandWalkTest, EveryJobOfTheDemoIsDoneAndCheckedOrListedWithWhy) {
    QTemporaryDir User;
    QTemporaryDir Copy;
    // the exported files stay after the run, to be read; each run starts with an empty folder
    const QString Out = QStringLiteral(QUARVO_COMMAND_WALK_FILES);
    QDir(Out).removeRecursively();
    ASSERT_TRUE(User.isValid() && Copy.isValid() && QDir().mkpath(Out));
    ASSERT_NO_FATAL_FAILURE(MakeWalkInstallation(User.path(), Copy.path()));
    // the object comparison's switch on in the walk's copy, as a user turns it on
    TIniFile(Copy.path() + QStringLiteral("/QUARVO.INI"))
        .WriteBool(QStringLiteral("SpecialFunctions"), QStringLiteral("ObjectCompare"), true);
    const QMap<QString, QByteArray> UserFiles = FolderDigests(User.path());
    const test::TWalkJobContext Context{Out + QLatin1Char('/'), Copy.path() + QStringLiteral("/Demo.sqlite"),
                                        DemoSource(), QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/samples/")};
    std::vector<test::TWalkRow> Rows;
    {
        TQuarvoOM Window({QStringLiteral("-af") + Copy.path()});
        TQuarvoErrorDlg ErrorWindow;
        test::TCommandWalk Walk(Window, 120);
        Window.show();
        test::WaitForStart(Window);
        ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError().toStdString();
        test::RunWalkJobs(Walk, Window, Context);
        // one line a job, then the counts of the outcomes
        QString Table;
        for (const test::TWalkRow& Row : Walk.Rows())
            Table += QStringLiteral("%1 | %2 | %3 | %4\n").arg(Row.Command, -26).arg(test::OutcomeText(Row.Outcome), -9)
                         .arg(Row.NodePath, Row.Detail);
        Table += Walk.Table().section(QLatin1Char('\n'), -2);
        // the summary counts the jobs done
        int Done = 0;
        for (const test::TWalkRow& Row : Walk.Rows()) Done += Row.Outcome == test::TWalkOutcome::Done;
        EXPECT_TRUE(Table.contains(QStringLiteral(" %1 done,").arg(Done))) << Table.toStdString();
        std::fputs(Table.toUtf8().constData(), stdout);
        QFile Report(QStringLiteral(QUARVO_COMMAND_WALK_JOBS_REPORT));
        if (Report.open(QIODevice::WriteOnly | QIODevice::Truncate)) Report.write(Table.toUtf8());
        Rows = Walk.Rows();
    }
    test::FreeReleasedForms();

    ASSERT_EQ(Rows.size(), test::WalkJobs().size());
    QStringList NotDone;
    for (size_t i = 0; i < Rows.size(); ++i) {
        const bool Listed = test::WalkJobs()[i].NotReachable != nullptr;
        if (Rows[i].Outcome != (Listed ? test::TWalkOutcome::Disabled : test::TWalkOutcome::Done))
            NotDone << Rows[i].Command + QStringLiteral(" at ") + Rows[i].NodePath + QStringLiteral(": ") + Rows[i].Detail;
    }
    EXPECT_EQ(NotDone.join(QLatin1Char('\n')), QString());
    EXPECT_EQ(FolderDigests(User.path()), UserFiles);
}

} // namespace
