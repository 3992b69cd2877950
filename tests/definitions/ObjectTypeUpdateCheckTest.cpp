// Object types from the update server: the local HTTPS server of the download tests serves the package list, the
// package QVTESTPK, the version list and the checksum list, made from the test sources; installation, the update check and the refusals of damaged or
// unlisted archives, of names that leave the package area and of addresses that are not HTTPS.
#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoObjectTypeOnline.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/LoopbackHttpsServer.h"
#include "support/ObjectTypePackages.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

using namespace quarvo;

namespace {

// Counts the messages of one kind that reach it.
class TMessageReceiver : public QWidget {
public:
    explicit TMessageReceiver(QEvent::Type AType) : FType(AType) {}
    // The WParam of each message received, in order of arrival, so a test can check both the
    // number of messages and their codes.
    QList<WPARAM> Codes;

protected:
    bool event(QEvent* AEvent) override {
        if (AEvent->type() == FType) {
            // The cast relies on the type test above: the type is a registered message number, and
            // events of that type are taken to be QuarvoMessageEvent.
            Codes << static_cast<QuarvoMessageEvent*>(AEvent)->WParam;
            return true;
        }
        return QWidget::event(AEvent);
    }

private:
    // Given at run time, because the number comes from RegisterWindowMessage and is not a
    // constant.
    QEvent::Type FType;
};

// Gives each test a running HTTPS server with the package at 2.0.0, a loaded system library
// without that package, and a configuration that points to the server.
class ObjectTypeUpdateCheckTest : public test::SystemLibraryTest {
protected:
    void SetUp() override {
        test::SystemLibraryTest::SetUp();
        Root = FTempFolder.path() + QLatin1Char('/');
        Server = std::make_unique<test::TLoopbackHttpsServer>(FTempFolder.path());
        // The server has to run before its address is put into the configuration. A fatal failure
        // in SetUp makes googletest skip the test body.
        ASSERT_TRUE(Server->Start());
        // the package folder QVTESTPK at version 2.0.0, offered for installation
        Packages = std::make_unique<test::TObjectTypePackages>(*Server, Root);
        // The version is set first, so that the archive and the lists published next carry it.
        SetPackageVersion(QStringLiteral("2.0.0"));
        PublishAll();
        // the unit conversion is not fetched from this server
        UnitConversionDownloadHandler = [](const QString&, QIODevice&) { return false; };
        LoadSystemLibrary(false);
        QuarvoHTTP = new TQuarvoHTTP;
        QuarvoConfig->GetConfigSystem()->UpdateServer =
            TQClass_QuarvoConfigSystem::CheckedUpdateServer(Server->Address());
        // An address that the check refuses would come out empty, and the tests would then fail
        // for a reason that has nothing to do with packages.
        ASSERT_FALSE(QuarvoConfig->GetConfigSystem()->UpdateServer.isEmpty());
    }
    void TearDown() override {
        // The packages were built on the server object and are released before it.
        Packages.reset();
        Server.reset();
        test::SystemLibraryTest::TearDown();
    }

    void SetPackageVersion(const QString& AVersion) { Packages->SetPackageVersion(AVersion); }
    void PublishAll(const QString& AURLFile = QStringLiteral("QVTESTPK.zip")) { Packages->PublishAll(AURLFile); }
    void ListChecksums() { Packages->ListChecksums(); }

    TStringList Descriptors(std::initializer_list<const char*> ANames) {
        TStringList list;
        for (const char* name : ANames) list.Add(QLatin1String(name));
        return list;
    }

    // The installed QVTESTPK at a lower version than the online one.
    void InstallOlderPackage() {
        // Publishes 1.5.0, installs it, and then publishes 2.0.0 without installing. The library
        // therefore stays at 1.5.0 while the server offers the newer version.
        SetPackageVersion(QStringLiteral("1.5.0"));
        PublishAll();
        ASSERT_TRUE(InstallObjectTypesFromWeb(Descriptors({"QVTESTPK"})));
        SetPackageVersion(QStringLiteral("2.0.0"));
        PublishAll();
    }

    // The body served for a file of the object-type folder.
    QByteArray& File(const QString& AName) { return Packages->File(AName); }

    // The path in front of the file names as the server records it in Requests.
    const QString Prefix = QStringLiteral("/objecttypes/10.1/");
    QString Root;
    std::unique_ptr<test::TLoopbackHttpsServer> Server;
    // Declared after Server, so it is also destroyed before it when TearDown does not run.
    std::unique_ptr<test::TObjectTypePackages> Packages;
};

TEST_F(ObjectTypeUpdateCheckTest, ObjectTypesInstallFromTheServerAndTheWorkFolderGoes) {
    TMessageReceiver main(RegisterWindowMessage(QStringLiteral("Quarvo-MQ3")));
    ApplicationMainForm = &main;
    // The receiver lives on the stack. The guard is declared after it and so runs first, clearing
    // the global pointer before the widget is gone, also when the test ends early.
    const auto noMain = qScopeGuard([] { ApplicationMainForm = nullptr; });
    // A snapshot of the temporary folder; the same listing after the installation shows that no
    // work folder was left behind.
    const QStringList tempBefore = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_TRUE(InstallObjectTypesFromWeb(Descriptors({"QVTESTPK"})));
    // The refresh message is posted, not sent, so it arrives only when the event loop has run.
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Codes, QList<WPARAM>{70});
    EXPECT_EQ(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempBefore);
    EXPECT_TRUE(Server->Requests.contains(Prefix + QStringLiteral("QVTESTPK.zip")));

    // Loading the library again shows that the object type was written to disk and is not merely
    // present in memory.
    FreeSystemLibrary();
    LoadSystemLibrary(false);
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr);
    EXPECT_TRUE(QFileInfo::exists(SyslibFolder + QStringLiteral("QVTKIND.QSD")));
    EXPECT_TRUE(QFileInfo::exists(SyslibFolder + QStringLiteral("QVTMGEN.QBM")));

    // an unknown descriptor after a known one: the first stays, the refresh is posted
    main.Codes.clear();
    try {
        // The names are handled in order: QVTESTPK is installed before NOSUCH raises the error.
        // The exception does not undo it, the refresh is still posted once, and the work folder is
        // removed on this path too.
        InstallObjectTypesFromWeb(Descriptors({"QVTESTPK", "NOSUCH"}));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("The object type 'NOSUCH' was not found on the Quarvo website.\r\n"
                                            "Please contact your system administrator."));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Codes, QList<WPARAM>{70});
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr);
    EXPECT_EQ(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempBefore);
}

TEST_F(ObjectTypeUpdateCheckTest, TheCheckFindsNewerVersionsAndTheUpdatesInstall) {
    InstallOlderPackage();
    int notified = 0;
    // Called for an update that the check finds; with one newer package it has to run exactly
    // once.
    QuarvoObjectTypeUpdates->AddDownloadUpdate = [&](TObject*) { ++notified; };
    ASSERT_TRUE(CheckObjectTypeUpdates(false, false));
    ASSERT_EQ(QuarvoObjectTypeUpdates->Count(), 1);
    EXPECT_EQ(QuarvoObjectTypeUpdates->Update(0)->URLFile(), QStringLiteral("QVTESTPK.zip"));
    EXPECT_EQ(QuarvoObjectTypeUpdates->Update(0)->DestObjectType()->VersionStr(), QStringLiteral("2.0.0"));
    EXPECT_EQ(notified, 1);

    // The update is put into a list of its own, with the installed and the new object type. The
    // archive name has to be set as well, since it tells which file to fetch.
    auto updates = CreateRoot<TQClass_ObjectTypeUpdates>();
    updates->AddUpdate(*QuarvoObjectTypeUpdates->Update(0)->SourceObjectType(),
                       *QuarvoObjectTypeUpdates->Update(0)->DestObjectType())
        ->SetURLFile(QStringLiteral("QVTESTPK.zip"));
    ApplyObjectTypeUpdates(*updates);
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false)->VersionStr(),
              QStringLiteral("2.0.0"));
    // equal versions: nothing pending
    EXPECT_FALSE(CheckObjectTypeUpdates(false, false));
    // A check that finds nothing also empties the list, so the update found earlier does not stay
    // pending.
    EXPECT_EQ(QuarvoObjectTypeUpdates->Count(), 0);
}

TEST_F(ObjectTypeUpdateCheckTest, AbortAndSilenceEndTheCheckWithoutAnError) {
    InstallOlderPackage();
    ASSERT_TRUE(CheckObjectTypeUpdates(false, false));
    // The flag is already set when the check starts. The check then ends with false instead of an
    // error and drops the update found just before.
    QuarvoObjectTypeUpdates->AbortDownload = true;
    EXPECT_FALSE(CheckObjectTypeUpdates(false, false));
    EXPECT_EQ(QuarvoObjectTypeUpdates->Count(), 0);
    // Reset so that the checks below fail because of the missing server and not because of the
    // flag.
    QuarvoObjectTypeUpdates->AbortDownload = false;

    int dialogs = 0;
    ExecModalHandler = [&](QDialog&) {
        ++dialogs;
        return 1;
    };
    // The configuration still holds the address, but nobody answers there any more.
    Server.reset();
    // The first argument makes the check silent: the same failure gives false here and an
    // exception in the next line. Neither may open a dialog.
    EXPECT_FALSE(CheckObjectTypeUpdates(true, false));
    EXPECT_THROW(CheckObjectTypeUpdates(false, false), EQuarvoError);
    EXPECT_EQ(dialogs, 0);
    // The handler refers to the local counter and must be gone before the test returns.
    ExecModalHandler = nullptr;
}

TEST_F(ObjectTypeUpdateCheckTest, ArchivesThatDoNotMatchTheirLineAreRefused) {
    // Expects the refusal and also that nothing was installed. Only the end of the message is
    // compared, because other text may stand in front of it.
    const auto expectRefused = [&](const char* ACase) {
        try {
            InstallObjectTypesFromWeb(Descriptors({"QVTESTPK"}));
            ADD_FAILURE() << ACase << ": installed";
        } catch (const EQuarvoError& E) {
            EXPECT_TRUE(E.Message.endsWith(
                QStringLiteral("The downloaded file does not match its published size and checksum.")))
                << ACase << ": " << E.Message.toStdString();
        }
        EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr) << ACase;
    };
    // Copies of the served bodies, since File returns a reference and the cases below change the
    // content in place.
    const QByteArray package = File(QStringLiteral("QVTESTPK.zip"));
    const QByteArray sums = File(QStringLiteral("ObjectTypes.sha256"));

    // Flips one bit and leaves the length as it was, so only the checksum can reveal the change.
    File(QStringLiteral("QVTESTPK.zip"))[100] = char(File(QStringLiteral("QVTESTPK.zip"))[100] ^ 1);
    expectRefused("one byte changed");
    // Ten bytes more than the published size.
    File(QStringLiteral("QVTESTPK.zip")) = package + QByteArray(10, 'x');
    expectRefused("longer than its line");
    // The intact archive is put back first, so that the missing line in the checksum list is the
    // only reason for the next refusal.
    File(QStringLiteral("QVTESTPK.zip")) = package;
    QByteArray unlisted;
    // Copies the list without the package's line; split takes the line ends away, so they are
    // added again.
    for (const QByteArray& line : sums.split('\n'))
        if (!line.endsWith(" QVTESTPK.zip")) unlisted += line + '\n';
    File(QStringLiteral("ObjectTypes.sha256")) = unlisted;
    expectRefused("not listed");
    File(QStringLiteral("ObjectTypes.sha256")) = sums;

    // a package file that leaves the package area is refused before any request
    auto updates = CreateRoot<TQClass_ObjectTypeUpdates>();
    // QVBORE serves as both source and destination because only the file name matters here: it
    // climbs out of the folder with two dots.
    updates->AddUpdate(*QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false),
                       *QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false))
        ->SetURLFile(QStringLiteral("../x.zip"));
    // The requests of the cases above are cleared, so an empty list afterwards proves that the
    // name was refused before anything was fetched.
    Server->Requests.clear();
    EXPECT_THROW(ApplyObjectTypeUpdates(*updates), EQuarvoError);
    EXPECT_TRUE(Server->Requests.isEmpty());
}

TEST_F(ObjectTypeUpdateCheckTest, WithoutAnHTTPSServerNothingIsRequested) {
    for (const char* server : {"", "http://127.0.0.1:<port>", "file:///tmp"}) {
        // The value is set directly, without CheckedUpdateServer, so the installation and the
        // check have to refuse it themselves. The port is that of the running server, which means
        // that a plain HTTP request would reach it and not simply fail to connect.
        QuarvoConfig->GetConfigSystem()->UpdateServer =
            QString::fromLatin1(server).replace(QStringLiteral("<port>"), QString::number(QUrl(Server->Address()).port()));
        Server->Requests.clear();
        EXPECT_THROW(InstallObjectTypesFromWeb(Descriptors({"QVTESTPK"})), EQuarvoError) << server;
        // The installation throws, while the silent check only returns false. In both cases the
        // request list has to stay empty.
        EXPECT_FALSE(CheckObjectTypeUpdates(true, false)) << server;
        EXPECT_TRUE(Server->Requests.isEmpty()) << server;
        EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr);
    }
}

} // namespace
