// The online update through the real main window of a first-start installation (the program-data folder of the
// test), against a local HTTPS update server that offers a build list, its package and an empty object-type list:
// the check, the install with its backups and the recorded build list, the hand-over to the exchanger (its start
// recorded), and the next start that finishes the interrupted update from the package still unpacked.
#include "admin/update/TMethOnlineUpdate.h"

#include "admin/update/TQfrm_ObjectTypeUpdates.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoProgramBuild.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_Updates.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoObjectTypeOnline.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/LoopbackHttpsServer.h"
#include "support/ObjectTypePackages.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Whether the message is the question before the program file is replaced: the message dialog breaks a long line
// after a hyphen, so the texts are compared without their white space (the program's path may hold a hyphen).
bool AsksToReplaceTheProgram(const QString& AMessage) {
    const auto squeezed = [](QString AText) { return AText.remove(QRegularExpression(QStringLiteral("\\s"))); };
    return squeezed(AMessage).contains(squeezed(GetTextFmt(5649, {QCoreApplication::applicationFilePath()})));
}

const QString Offered = QStringLiteral("Q2690523");
const QString BuildsPath = QStringLiteral("/onlineupdate/100/");
const QString TypesPath = QStringLiteral("/objecttypes/10.1/");

QByteArray ReadAll(const QString& AFile) {
    QFile File(AFile);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void WriteFile(const QString& AFile, const QByteArray& ABytes) {
    QDir().mkpath(QFileInfo(AFile).absolutePath());
    QFile File(AFile);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << AFile.toStdString();
    File.write(ABytes);
}

// Keeps the main window's close request (code 19) from closing it, and records it.
class TCloseRequests : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override {
        if (AEvent->type() != QuarvoMQ3Message() || static_cast<QuarvoMessageEvent*>(AEvent)->WParam != 19)
            return false;
        ++Count;
        return true;
    }
};

struct TStartedProcess {
    QString Program;
    QStringList Arguments;
    QString Folder;
};

class OnlineUpdateWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        P = Folder.path() + QLatin1Char('/');
        Arguments = {QStringLiteral("-af") + Folder.path()};
        InstallFirstStart(Arguments, P, SystemLibrarySourceFolder());
        ASSERT_TRUE(Server.Start());
        PublishEmptyObjectTypeList();
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Form = dynamic_cast<TMethOnlineUpdate*>(&ADialog)) {
                ++WindowsShown;
                return OnWindow ? OnWindow(*Form) : int(mrCancel);
            }
            Messages << DialogText(ADialog);
            return Answers.isEmpty() ? int(mrYes) : Answers.takeFirst();
        };
        OnlineUpdateStartProcess() = [this](const QString& AProgram, const QStringList& AArguments,
                                            const QString& AFolder) {
            Started.append({AProgram, AArguments, AFolder});
            return true;
        };
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        OnlineUpdateStartProcess() = [](const QString& AProgram, const QStringList& AArguments,
                                        const QString& AFolder) {
            return QProcess::startDetached(AProgram, AArguments, AFolder);
        };
        QuarvoTest::TearDown();
    }

    // A start of the real main window, as the program's start does it.
    void StartWindow() {
        Window.reset();
        FreeReleasedForms();
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->installEventFilter(&CloseRequests);
        QuarvoConfig->GetConfigSystem()->UpdateServer =
            TQClass_QuarvoConfigSystem::CheckedUpdateServer(Server.Address());
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        // the main window's start binds the error dialog; the test collects what reaches it
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    // Runs the events until the condition holds or 20 s have passed.
    static void WaitFor(const std::function<bool()>& ACondition) {
        QElapsedTimer Timer;
        Timer.start();
        while (!ACondition() && Timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    void StartFromSystemNode() {
        TQOMSY_System* System = Window->SystemRoot();
        System->TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_OnlineUpdate, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                                nullptr);
    }
    static void Check(TMethOnlineUpdate& AForm) {
        AForm.Btn_DLCheckVersion->click();
        WaitFor([&] { return !AForm.FInProgress; });
    }

    // The server's list: one build of the three files, made on the given day.
    void PublishBuild(const QString& ABuildNr, TDateTime ABuildTime) {
        auto List = CreateRoot<TQClass_Updates>();
        auto* Update = List->AddClassToCollection<TQClass_Update>();
        Update->SetMajorVersion(10);
        auto* Build = Update->GetBuildUpdates()->AddClassToCollection<TQClass_BuildUpdate>();
        Build->SetVersion(QStringLiteral("10.2"));
        Build->SetBuildNr(ABuildNr);
        Build->SetBuildTime(ABuildTime);
        for (const char* File : {"BIN\\ferrix.exe", "BIN\\helper.txt", "README.TXT"}) {
            auto* Action = Build->GetUpdateActions()->AddClassToCollection<TQClass_UpdateAction>();
            Action->SetFileName(QLatin1String(File));
            Action->SetNameGerman(QLatin1String(File));
        }
        TQuarvoStream Stream;
        List->SaveQuarvoClassToStream(Stream);
        Server.Files[BuildsPath + QStringLiteral("buildsshuttle.qol")] = Stream.Bytes();
    }
    // The package "ferrix.zip" with the three files.
    void PublishPackage() {
        const QString Package = P + QStringLiteral("package/");
        WriteFile(Package + QStringLiteral("BIN/ferrix.exe"), "new program");
        WriteFile(Package + QStringLiteral("BIN/helper.txt"), "new helper");
        WriteFile(Package + QStringLiteral("README.TXT"), "new readme");
        QProcess Zip;
        Zip.setWorkingDirectory(Package);
        Zip.start(QStringLiteral("python3"), {"-c",
                                              "import sys, zipfile\n"
                                              "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                              "    [z.write(f) for f in sys.argv[2:]]",
                                              P + "ferrix.zip", "BIN/ferrix.exe", "BIN/helper.txt", "README.TXT"});
        ASSERT_TRUE(Zip.waitForFinished(30000));
        ASSERT_EQ(Zip.exitCode(), 0) << Zip.readAllStandardError().toStdString();
        Server.Files[BuildsPath + QStringLiteral("ferrix.zip")] = ReadAll(P + QStringLiteral("ferrix.zip"));
        QDir(Package).removeRecursively();
    }
    // An online version list that offers nothing, with its checksum line.
    void PublishEmptyObjectTypeList() {
        auto Versions = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
        TQuarvoStream Stream;
        Versions->SaveQuarvoClassToStream(Stream);
        ZipStreamInPlace(Stream, QStringLiteral("ObjectTypeVersions.sys"));
        const QByteArray Bytes = Stream.Bytes();
        Server.Files[TypesPath + QStringLiteral("ObjectTypeVersions.zip")] = Bytes;
        Server.Files[TypesPath + QStringLiteral("ObjectTypes.sha256")] =
            QCryptographicHash::hash(Bytes, QCryptographicHash::Sha256).toHex() + ' ' +
            QByteArray::number(Bytes.size()) + " ObjectTypeVersions.zip\n";
    }
    int PackageRequests() const { return int(Server.Requests.count(BuildsPath + QStringLiteral("ferrix.zip"))); }

    QTemporaryDir Folder;
    QString P;
    QStringList Arguments;
    TLoopbackHttpsServer Server{Folder.path()};
    std::unique_ptr<TQuarvoOM> Window;
    TCloseRequests CloseRequests;
    std::function<int(TMethOnlineUpdate&)> OnWindow;
    QList<int> Answers;
    QStringList Messages;
    QStringList Errors;
    QList<TStartedProcess> Started;
    int WindowsShown = 0;
};

// The main road: a newer build is found, installed with backups and handed over; the next start finishes it from
// the package that is still unpacked.
TEST_F(OnlineUpdateWindowTest, ANewerBuildIsPlacedWithBackupsHandedOverAndFinishedAtTheNextStart) {
    PublishBuild(Offered, EncodeDate(2025, 5, 23) + EncodeTime(9, 0, 0, 0));
    PublishPackage();
    WriteFile(P + QStringLiteral("BIN/helper.txt"), "old helper");
    WriteFile(P + QStringLiteral("README.TXT"), "old readme");
    WriteFile(P + QStringLiteral("BIN/QuarvoFileExchange"), "the exchanger");
    StartWindow();

    OnWindow = [&](TMethOnlineUpdate& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(5626));
        EXPECT_EQ(AForm.size(), QSize(518, 224));
        EXPECT_FALSE(AForm.ButtonExecute->isEnabled());
        Check(AForm);
        EXPECT_EQ(AForm.lbl_NewVersion->text(), GetText(5635));
        EXPECT_EQ(AForm.lbl_NewVersion->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(AForm.lbl_NewVersionInfo->text(),
                  GetTextFmt(5647, {Offered, DateTimeToStr(EncodeDate(2025, 5, 23) + EncodeTime(9, 0, 0, 0))}));
        EXPECT_TRUE(AForm.ButtonExecute->isEnabled());
        EXPECT_TRUE(Server.Requests.contains(TypesPath + QStringLiteral("ObjectTypeVersions.zip")));
        AForm.ButtonExecute->click();
        return int(mrCancel);
    };
    StartFromSystemNode();
    ASSERT_EQ(WindowsShown, 1);
    EXPECT_EQ(Errors, QStringList());
    EXPECT_EQ(PackageRequests(), 1);

    // the two files beside the program are placed, the old ones backed up
    EXPECT_EQ(ReadAll(P + QStringLiteral("BIN/helper.txt")), QByteArray("new helper"));
    EXPECT_EQ(ReadAll(P + QStringLiteral("README.TXT")), QByteArray("new readme"));
    auto Local = CreateRoot<TQClass_Updates>();
    TQClass_BuildUpdate* Recorded =
        Local->GetLastUpdateFromFileByUpdateFile(P + QStringLiteral("builds.qol"), QStringLiteral("ferrix.exe"), 10, 0);
    ASSERT_NE(Recorded, nullptr);
    EXPECT_EQ(Recorded->BuildNr(), Offered);
    const QString Backup = Recorded->BackupFolder();
    EXPECT_TRUE(Backup.startsWith(P + QStringLiteral("BACKUP_"))) << Backup.toStdString();
    EXPECT_FALSE(QFileInfo(Backup).fileName().contains(QLatin1Char(':')));
    EXPECT_EQ(ReadAll(Backup + QStringLiteral("/BIN/helper.txt")), QByteArray("old helper"));
    EXPECT_EQ(ReadAll(Backup + QStringLiteral("/README.TXT")), QByteArray("old readme"));
    const TQClass_UpdateActions& Actions = *Recorded->GetUpdateActions();
    EXPECT_FALSE(Actions.Action(0)->Done()) << "the program file is left to the exchanger";
    EXPECT_TRUE(Actions.Action(1)->Done());
    EXPECT_TRUE(Actions.Action(2)->Done());

    // the question, then the exchanger's start and the program's end
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(AsksToReplaceTheProgram(Messages[0]))
        << Messages[0].toStdString();
    ASSERT_EQ(Started.size(), 1);
    EXPECT_EQ(Started[0].Program, P + QStringLiteral("BIN/QuarvoFileExchange"));
    EXPECT_EQ(Started[0].Folder, P + QStringLiteral("BIN/"));
    EXPECT_EQ(Started[0].Arguments,
              QStringList({QStringLiteral("-Source=BIN\\ferrix.exe"),
                           QStringLiteral("-Dest=") + QCoreApplication::applicationFilePath(),
                           QStringLiteral("-UpdateFolder=") + P + QStringLiteral("UPDATESHUTTLE/"),
                           QStringLiteral("-BackupFolder=") + Backup + QLatin1Char('\\'),
                           QStringLiteral("-Language=%1").arg(int(CurrentUILanguage))}));
    QCoreApplication::processEvents();
    EXPECT_EQ(CloseRequests.Count, 1);

    // The exchanger did not run: the next start finds the unfinished build and opens the window to finish it.
    Messages.clear();
    Answers = {int(mrNo)};
    OnWindow = [&](TMethOnlineUpdate& AForm) {
        EXPECT_TRUE(AForm.DoFinishOnlineUpdate);
        EXPECT_EQ(AForm.windowTitle(), GetText(5639));
        EXPECT_EQ(AForm.LBHelp->text(), GetText(5638));
        EXPECT_TRUE(AForm.ButtonExecute->isEnabled());
        AForm.ButtonExecute->click();
        return int(mrCancel);
    };
    StartWindow();
    WaitFor([&] { return WindowsShown == 2; });
    ASSERT_EQ(WindowsShown, 2);
    EXPECT_EQ(PackageRequests(), 1) << "the package was still unpacked";
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(AsksToReplaceTheProgram(Messages[0]));
    EXPECT_EQ(Started.size(), 1) << "No keeps the program running";
    EXPECT_EQ(Errors, QStringList());
}

TEST_F(OnlineUpdateWindowTest, TheOwnBuildIsUpToDateAndTheWindowWaitsForTheCheckBeforeItCloses) {
    PublishBuild(QuarvoBuildNr(), QuarvoBuildTime());
    StartWindow();
    bool ClosedDuringCheck = true;
    OnWindow = [&](TMethOnlineUpdate& AForm) {
        Check(AForm);
        EXPECT_EQ(AForm.lbl_NewVersion->text(), GetText(5631));
        EXPECT_EQ(AForm.lbl_NewVersion->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
        EXPECT_FALSE(AForm.ButtonExecute->isEnabled());
        EXPECT_EQ(AForm.result(), 0);
        // a close while the check runs only asks it to stop: the window closes when the check has ended
        AForm.Btn_DLCheckVersion->click();
        EXPECT_TRUE(AForm.FInProgress);
        AForm.ButtonCancel->click();
        AForm.reject();
        ClosedDuringCheck = AForm.result() != 0;
        WaitFor([&] { return !AForm.FInProgress && AForm.result() != 0; });
        EXPECT_EQ(AForm.result(), int(mrCancel));
        EXPECT_FALSE(QuarvoObjectTypeUpdates->AbortDownload) << "the abort request is used up";
        return int(mrCancel);
    };
    StartFromSystemNode();
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_FALSE(ClosedDuringCheck);
    EXPECT_EQ(Errors, QStringList());
    EXPECT_EQ(PackageRequests(), 0);
}

// A package that cannot be downloaded is reported and the run goes on: each file it should have brought is asked
// about with Abort and Retry, and Abort keeps the list with the flags reached so far.
TEST_F(OnlineUpdateWindowTest, AMissingPackageIsReportedAndAbortKeepsTheFlagsReached) {
    PublishBuild(Offered, EncodeDate(2025, 5, 23));
    StartWindow();
    Answers = {int(mrRetry), int(mrAbort)};
    OnWindow = [&](TMethOnlineUpdate& AForm) {
        Check(AForm);
        AForm.ButtonExecute->click();
        return int(mrCancel);
    };
    StartFromSystemNode();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(GetText(5661))) << Errors[0].toStdString();
    const QString Missing = GetTextFmt(3692, {P + QStringLiteral("UPDATESHUTTLE/BIN/helper.txt")});
    ASSERT_EQ(Messages.size(), 2) << Messages.join('\n').toStdString();
    // the dialog breaks long lines at blanks of its own
    const auto WithoutBlanks = [](QString AText) { return AText.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
    EXPECT_TRUE(WithoutBlanks(Messages[0]).contains(WithoutBlanks(Missing))) << Messages[0].toStdString();
    EXPECT_TRUE(WithoutBlanks(Messages[1]).contains(WithoutBlanks(Missing))) << "asked again after Retry";
    auto Local = CreateRoot<TQClass_Updates>();
    TQClass_BuildUpdate* Recorded =
        Local->GetLastUpdateFromFileByUpdateFile(P + QStringLiteral("builds.qol"), QStringLiteral("ferrix.exe"), 10, 0);
    ASSERT_NE(Recorded, nullptr) << "the list is kept";
    EXPECT_FALSE(Recorded->GetUpdateActions()->Action(1)->Done());
    EXPECT_EQ(Recorded->GetUpdateActions()->Action(1)->ErrorMsg(), Missing);
    EXPECT_TRUE(Started.isEmpty());
}

// Code 74 runs the whole update before the window is shown, without a check.
TEST_F(OnlineUpdateWindowTest, CodeSeventyFourRunsTheUpdateBeforeTheWindowShows) {
    PublishBuild(Offered, EncodeDate(2025, 5, 23));
    PublishPackage();
    StartWindow();
    Answers = {int(mrNo)};
    OnWindow = [&](TMethOnlineUpdate& AForm) {
        EXPECT_TRUE(AForm.DoOnlineUpdate);
        EXPECT_EQ(ReadAll(P + QStringLiteral("README.TXT")), QByteArray("new readme")) << "placed before the show";
        EXPECT_EQ(AForm.lbl_NewVersion->text(), QString()) << "no check ran";
        return int(mrCancel);
    };
    PostMessage(Window.get(), QuarvoMQ3Message(), 74, 0);
    WaitFor([&] { return WindowsShown == 1; });
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_EQ(PackageRequests(), 1);
    EXPECT_FALSE(Server.Requests.contains(TypesPath + QStringLiteral("ObjectTypeVersions.zip")));
    EXPECT_EQ(Errors, QStringList());
}

// An object-type update found by the check starts checked and enables Install although the program is up to date;
// Install installs it and stops there.
TEST_F(OnlineUpdateWindowTest, ACheckedObjectTypeUpdateIsInstalledAlsoWhenTheProgramIsUpToDate) {
    PublishBuild(QuarvoBuildNr(), QuarvoBuildTime());
    TObjectTypePackages Packages(Server, P);
    Packages.SetPackageVersion(QStringLiteral("1.5.0"));
    Packages.PublishAll();
    StartWindow();
    TStringList Types;
    Types.Add(QStringLiteral("QVTESTPK"));
    ASSERT_TRUE(InstallObjectTypesFromWeb(Types));
    Packages.SetPackageVersion(QStringLiteral("2.0.0"));
    Packages.PublishAll();
    Messages.clear();

    OnWindow = [&](TMethOnlineUpdate& AForm) {
        Check(AForm);
        EXPECT_EQ(AForm.lbl_NewVersion->text(), GetText(5631));
        EXPECT_TRUE(AForm.Panel_ObjectTypesUpdates->isVisibleTo(&AForm));
        EXPECT_EQ(AForm.height(), 500);
        TQuarvoCxTreeList& List = *AForm.FFrameObjectTypeUpdates->CxTreeList;
        EXPECT_EQ(List.Root()->Count(), 1);
        if (List.Root()->Count() != 1) return int(mrCancel);
        TQuarvoCxTreeListNode& Row = *List.Root()->Items(0);
        EXPECT_TRUE(Row.Checked());
        EXPECT_EQ(Row.Texts(2), QStringLiteral("2.0.0"));
        EXPECT_TRUE(AForm.ButtonExecute->isEnabled());
        // a check mark changed in the frame updates the install button
        Row.SetChecked(false);
        emit List.NodeCheckChanged(&Row);
        QCoreApplication::processEvents();
        EXPECT_FALSE(AForm.ButtonExecute->isEnabled());
        Row.SetChecked(true);
        emit List.NodeCheckChanged(&Row);
        QCoreApplication::processEvents();
        EXPECT_TRUE(AForm.ButtonExecute->isEnabled());
        AForm.ButtonExecute->click();
        return int(mrCancel);
    };
    StartFromSystemNode();
    EXPECT_EQ(Errors, QStringList());
    EXPECT_TRUE(std::any_of(Messages.begin(), Messages.end(), [](const QString& M) {
        return M.contains(GetText(1043));
    })) << Messages.join('\n').toStdString();
    const TQClass_ObjectType* Installed =
        QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false);
    ASSERT_NE(Installed, nullptr);
    EXPECT_EQ(Installed->VersionStr(), QStringLiteral("2.0.0"));
    EXPECT_EQ(PackageRequests(), 0) << "an up-to-date program downloads no build";
    EXPECT_FALSE(QFile::exists(P + QStringLiteral("builds.qol")));
}

TEST_F(OnlineUpdateWindowTest, ABuildListThatCannotBeDownloadedOrHasNoBuildIsReported) {
    StartWindow();
    OnWindow = [&](TMethOnlineUpdate& AForm) {
        Check(AForm);
        auto Empty = CreateRoot<TQClass_Updates>();
        TQuarvoStream Stream;
        Empty->SaveQuarvoClassToStream(Stream);
        Server.Files[BuildsPath + QStringLiteral("buildsshuttle.qol")] = Stream.Bytes();
        Check(AForm);
        EXPECT_EQ(AForm.lbl_NewVersion->text(), QString());
        return int(mrCancel);
    };
    StartFromSystemNode();
    ASSERT_EQ(WindowsShown, 1) << Messages.join('\n').toStdString();
    ASSERT_EQ(Errors.size(), 2) << Errors.join('\n').toStdString();
    EXPECT_TRUE(Errors[0].contains(GetText(5650))) << Errors[0].toStdString();
    EXPECT_TRUE(Errors[1].contains(GetText(5648))) << Errors[1].toStdString();
    EXPECT_FALSE(QFile::exists(P + QStringLiteral("builds.qol")));
}

} // namespace
