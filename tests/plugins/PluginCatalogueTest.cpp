// The plug-in catalogue page against a local HTTPS server: the catalogue's text, connecting, the state of each
// entry's action button, installing a package and what a hostile package or a missing catalogue leaves behind.
#include "plugins/TQFRM_PluginContainer.h"

#include "base/QuarvoLanguages.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "support/PluginCatalogueServer.h"
#include "support/PropertiesDialogRunner.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QSslConfiguration>
#include <QToolButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Three tests call the catalogue functions directly: reading the JSON text, filling the language
// into the publisher's address and choosing the address to open. The others put files into the
// server's map, open a page with OpenPage, click Connect and then an entry's action button. Both
// clicks have done their work when they return, so results are checked without waiting. Dialogs
// end up in Messages and exceptions in Errors. StartServer and the served files must come before
// the click on Connect.
constexpr const char* LoggerGUID = "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11";
constexpr const char* MonitorGUID = "7D2C4E61-8A3B-4F5D-A1C9-5E0B3D7F2A22";

// A file that cannot be opened gives no bytes, so a comparison with the expected content fails
// instead of stopping the test.
QByteArray FileBytes(const QString& AFile) {
    QFile F(AFile);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// A white picture with a coloured square in its middle.
QByteArray PngBytes(QRgb AColor) {
    QImage Picture(32, 32, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    // The square covers pixels 8 to 23 in both directions. Shown at 128 instead of 32, each pixel
    // becomes four wide, so the square spans 32 to 95: the point (64, 64) lies in it and (2, 2) in
    // the white margin.
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) Picture.setPixel(x, y, AColor);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    // The format must be named, as a buffer has no file name whose ending could tell it.
    Picture.save(&Buffer, "PNG");
    return Bytes;
}

// The GUIDs repeat LoggerGUID and MonitorGUID as text and must change with them. Names and
// descriptions differ on purpose from those of the served config.json files, so a label shows
// which source it was taken from. The order here is the order in the list: Logger is item 0,
// Monitor item 1.
QByteArray CatalogJson() {
    return QByteArrayLiteral(R"([
        {"Name": "Logger", "Publisher": "Harbour Geotechnics", "PublisherWebsite": "https://example.org/<#Language>/logger",
         "Description": "from the catalogue", "PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"},
        {"Name": "Monitor", "Publisher": "Aquifer Lab", "PublisherWebsite": "https://example.org/wells",
         "Description": "from the catalogue", "PluginGUID": "7D2C4E61-8A3B-4F5D-A1C9-5E0B3D7F2A22"}
    ])");
}

} // namespace

TEST(PluginCatalogueTextTest, OnlyAnArrayOfObjectsWithGUIDsBecomesCatalogueRecords) {
    struct Case {
        const char* Text;
        bool Read;
        QStringList GUIDs;
    };
    const QString Guid = QLatin1String(LoggerGUID);
    // An empty array is a valid catalogue without entries. A single object, an array that also
    // holds a number, a text cut off before its end and an empty text are refused as a whole, even
    // where a usable entry came first.
    const Case Cases[] = {
        {R"([{"Name": "A", "PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"}])", true, {Guid}},
        {"[]", true, {}},
        {R"({"Name": "A", "PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"})", false, {}},
        {R"([{"PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"}, 7])", false, {}},
        {R"([{"PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"})", false, {}},
        {"", false, {}},
        // entries whose GUID could lead elsewhere are left out, the others kept
        {R"([{"PluginGUID": "../../x"}, {"PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11?a=b"},
             {"PluginGUID": 12}, {"PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"}])",
         true,
         {Guid}},
    };
    // One table serves all cases, as the page may load its table more than once.
    auto Table = CreatePluginCatalogTable();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        // Put in before each load, so a result without it proves that the table is emptied first,
        // and that a refused text leaves no old records either.
        TQClass_Record* Stale = Table->AppendRecord();
        Stale->SetValue(QStringLiteral("PluginGUID"), QStringLiteral("stale"));
        EXPECT_EQ(LoadPluginCatalog(*Table, QByteArray(C.Text)), C.Read);
        QStringList GUIDs;
        for (int i = 0; i < Table->RecordCount(); ++i)
            GUIDs << Table->GetRecord(i)->GetValue(QStringLiteral("PluginGUID"));
        EXPECT_EQ(GUIDs, C.GUIDs);
    }

    // every field from its member; one that is missing or no text reads empty
    ASSERT_TRUE(LoadPluginCatalog(*Table, R"([{"Name": "Logger", "Publisher": 5, "PublisherWebsite": "https://x.org",
        "Description": "Writes logs", "PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"}])"));
    const TQClass_Record* Record = Table->GetRecord(0);
    EXPECT_EQ(Record->GetValue(QStringLiteral("Name")), QStringLiteral("Logger"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("Publisher")), QString());
    EXPECT_EQ(Record->GetValue(QStringLiteral("PublisherWebsite")), QStringLiteral("https://x.org"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("Description")), QStringLiteral("Writes logs"));
}

using PluginCatalogueLanguageTest = QuarvoTest;

// gtest does not allow TEST and TEST_F under one suite name, so this test on the QuarvoTest
// fixture cannot join PluginCatalogueTextTest and uses the alias above.
TEST_F(PluginCatalogueLanguageTest, ThePublishersAddressTakesTheInterfaceLanguage) {
    // The placeholder stands here twice, so replacing only the first would fail.
    const QString Website = QStringLiteral("https://example.org/<#Language>/plugins/<#Language>");
    struct Case {
        TResourceLanguage Language;
        const char* Expected;
    };
    // German gives "deutsch". French has no word of its own here and falls back to "english", the
    // same as English.
    for (const Case& C : {Case{TResourceLanguage::gstr_german, "https://example.org/deutsch/plugins/deutsch"},
                          Case{TResourceLanguage::gstr_english, "https://example.org/english/plugins/english"},
                          Case{TResourceLanguage::gstr_france, "https://example.org/english/plugins/english"}}) {
        CurrentUILanguage = C.Language;
        EXPECT_EQ(PluginPublisherURL(Website), QLatin1String(C.Expected)) << int(C.Language);
    }
}

// The web address comes from the catalogue: only an http or https address with a host reaches the desktop.
TEST(PluginCatalogueTextTest, OnlyAWebAddressOfThePublisherIsOpened) {
    struct Case {
        const char* Shown;
        // An empty text means that nothing is opened.
        const char* Opened;
    };
    for (const Case& C :
         {Case{"https://example.org/logger", "https://example.org/logger"},
          Case{" http://example.org ", "http://example.org"}, Case{"HTTPS://example.org", "https://example.org"},
          Case{"file:///usr/bin/xterm", ""}, Case{"/usr/bin/xterm", ""}, Case{"xterm", ""},
          Case{"ftp://example.org/x", ""}, Case{"javascript:alert(1)", ""}, Case{"smb://server/share", ""},
          Case{"https:///no-host", ""}, Case{"", ""}})
        EXPECT_EQ(PluginPublisherAddressToOpen(QLatin1String(C.Shown)), QLatin1String(C.Opened)) << C.Shown;
}

class PluginCatalogueTest : public test::PluginCatalogueServerTest {
protected:
    void SetUp() override {
        PluginCatalogueServerTest::SetUp();
        // Dialogs are recorded as title and text with a bar between them, such as
        // "Note|Installation / update successful", and accepted at once, so a click does not wait
        // for a user.
        ExecModalHandler = [this](QDialog& ADialog) {
            Messages << test::MessageRecord(ADialog);
            return int(QDialog::Accepted);
        };
        // An exception raised behind a click arrives here instead of in a dialog, which keeps
        // failures in Errors apart from the notes in Messages.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    void TearDown() override {
        // The page holds a pointer to Container, so it goes first, while everything it may use
        // still exists.
        Page.reset();
        delete QuarvoHTTP;
        // The pointer is global and outlives the test, so it must not keep the address of the
        // deleted object.
        QuarvoHTTP = nullptr;
        PluginCatalogueServerTest::TearDown();
    }
    // Serves all that connecting needs but no plugin.zip, which a test that installs adds itself.
    // Entries are overwritten and not cleared, so a second call with another version changes just
    // the logger's configuration and keeps a package served before.
    void ServeCatalogue(const QString& ALoggerVersion) {
        Served(QStringLiteral("PluginCatalog.json")) = CatalogJson();
        Served(QLatin1String(LoggerGUID) + ".png") = PngBytes(qRgb(200, 0, 0));
        Served(QLatin1String(MonitorGUID) + ".png") = PngBytes(qRgb(0, 0, 200));
        Served(QLatin1String(LoggerGUID) + "/config.json") =
            PluginConfigJson(QLatin1String(LoggerGUID), QStringLiteral("Borehole logger"), ALoggerVersion);
        Served(QLatin1String(MonitorGUID) + "/config.json") =
            PluginConfigJson(QLatin1String(MonitorGUID), QStringLiteral("Well monitor"), QStringLiteral("3.0"));
    }
    // A fresh page on a container read from plugins.cfg, as the configuration dialog shows it.
    TQFRM_PluginContainer& OpenPage() {
        // The old page goes before its container is replaced, as it still points to it. References
        // to a page or its items from an earlier call are invalid from here on.
        Page.reset();
        Container = CreateRoot<TQClass_PluginContainer>();
        // The result is not checked, because before the first installation there is no plugins.cfg
        // and the container just stays empty.
        Container->InitFromConfig();
        Page = std::make_unique<TQFRM_PluginContainer>(nullptr);
        // The page gets its container before SetupEdits, which sets up the controls for it.
        Page->SetPropertyClassObject(Container.get(), nullptr);
        Page->SetupEdits();
        Page->resize(750, 700);
        Page->show();
        return *Page;
    }
    // Valid only for an index below PluginListItemCount, so the tests assert the count first.
    static QString ActionText(const TQFRM_PluginContainer& APage, int AIndex) {
        return APage.PluginListItem(AIndex)->Btn_Action->text();
    }
    static bool ActionEnabled(const TQFRM_PluginContainer& APage, int AIndex) {
        return APage.PluginListItem(AIndex)->Btn_Action->isEnabled();
    }

    std::unique_ptr<TQClass_PluginContainer> Container;
    std::unique_ptr<TQFRM_PluginContainer> Page;
    QStringList Messages;
    QStringList Errors;
};

TEST_F(PluginCatalogueTest, ConnectingListsTheEntriesAndInstallingMarksThemInstalledUntilANewerVersionAppears) {
    ASSERT_TRUE(StartServer());
    ServeCatalogue(QStringLiteral("1.2"));
    // The script is the only file in the package, and its bytes are compared again after the
    // installation.
    Served(QLatin1String(LoggerGUID) + "/plugin.zip") = PluginZipBytes(QStringLiteral("logger.sh"), "#!/bin/sh\n");

    TQFRM_PluginContainer& Fresh = OpenPage();
    EXPECT_EQ(Fresh.Btn_Connect->text(), QStringLiteral("Connecting"));
    EXPECT_EQ(Fresh.LB_RepoText->Caption(),
              QStringLiteral("Connect to the plug-in archive to see a list of the available plug-ins"));
    EXPECT_TRUE(Fresh.Btn_Connect->isEnabled());
    EXPECT_FALSE(Fresh.PluginList->isEnabled());
    EXPECT_EQ(Fresh.PluginListItemCount(), 0);
    // Opening the page asks the server for nothing; the first request waits for the click on
    // Connect.
    EXPECT_TRUE(Server.Requests.isEmpty());

    // Set before connecting, since the publisher's address is filled in when the entries are
    // built: <#Language> becomes "deutsch" below.
    CurrentUILanguage = TResourceLanguage::gstr_german;
    Fresh.Btn_Connect->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    EXPECT_FALSE(Fresh.Btn_Connect->isEnabled());
    EXPECT_TRUE(Fresh.PluginList->isEnabled());
    ASSERT_EQ(Fresh.PluginListItemCount(), 2);
    const TPluginListItem& First = *Fresh.PluginListItem(0);
    EXPECT_EQ(First.LB_Header->Caption(), QStringLiteral("Borehole logger")); // the name of the configuration
    EXPECT_EQ(First.LB_Publisher->Caption(), QStringLiteral("Harbour Geotechnics"));
    EXPECT_EQ(First.LB_PublisherURL->Caption(), QStringLiteral("https://example.org/deutsch/logger"));
    // The configuration's description is shown, not the "from the catalogue" that the catalogue
    // gives for both entries.
    EXPECT_EQ(First.LB_Description->Caption(), QStringLiteral("Borehole logger tool"));
    EXPECT_EQ(Fresh.PluginListItem(1)->LB_Header->Caption(), QStringLiteral("Well monitor"));
    EXPECT_EQ(First.height(), 180);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QToolButton& Picture = *Fresh.PluginListItem(i)->Btn_Image;
        EXPECT_FALSE(Picture.isEnabled());
        // Asked for in the disabled state because the button is disabled. Qt would by default make
        // a grey version for it, which the colour check below would notice.
        const QImage Shown = Picture.icon().pixmap(128, 128, QIcon::Disabled).toImage();
        ASSERT_EQ(Shown.size(), QSize(128, 128));
        EXPECT_EQ(Shown.pixel(64, 64), i == 0 ? qRgb(200, 0, 0) : qRgb(0, 0, 200)); // not greyed
        EXPECT_EQ(qAlpha(Shown.pixel(2, 2)), 0);                                    // the white is transparent
        EXPECT_EQ(ActionText(Fresh, i), QStringLiteral("Install"));
        EXPECT_TRUE(ActionEnabled(Fresh, i));
    }

    // installing the first entry
    Fresh.PluginListItem(0)->Btn_Action->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Note|Installation / update successful")});
    const QString Folder = TQClass_PluginContainer::PluginInstallFolder(QLatin1String(LoggerGUID));
    EXPECT_EQ(FileBytes(Folder + QStringLiteral("/logger.sh")), QByteArray("#!/bin/sh\n"));
    EXPECT_EQ(ActionText(Fresh, 0), QStringLiteral("installed"));
    EXPECT_FALSE(ActionEnabled(Fresh, 0));
    EXPECT_EQ(ActionText(Fresh, 1), QStringLiteral("Install"));
    // A second container reads plugins.cfg again, so the entry is shown to be on disk and not only
    // in the container of the page.
    auto Stored = CreateRoot<TQClass_PluginContainer>();
    ASSERT_TRUE(Stored->InitFromConfig());
    ASSERT_EQ(Stored->PluginConfigurations()->Count(), 1);
    EXPECT_EQ(Stored->PluginConfigurations()->Item(0)->PluginGUID(), QLatin1String(LoggerGUID));

    // a newer version in the catalogue offers the update
    ServeCatalogue(QStringLiteral("1.10"));
    TQFRM_PluginContainer& Later = OpenPage();
    Later.Btn_Connect->click();
    ASSERT_EQ(Later.PluginListItemCount(), 2);
    EXPECT_EQ(ActionText(Later, 0), QStringLiteral("Update"));
    EXPECT_TRUE(ActionEnabled(Later, 0));
    EXPECT_EQ(ActionText(Later, 1), QStringLiteral("Install"));
}

TEST_F(PluginCatalogueTest, AMissingOrBrokenCatalogueLeavesTheListEmptyAndConnectUsableWithoutAMessage) {
    // Taken before StartServer, which makes the server's certificate trusted through the default
    // configuration. Taken later, it would no longer be the untrusting one.
    const QSslConfiguration Untrusting = QSslConfiguration::defaultConfiguration();
    ASSERT_TRUE(StartServer());
    // no catalogue on the server, then one that is no array
    const QByteArray NotAnArray = "{}";
    // A null pointer stands for a server without a catalogue. The cast gives both elements the
    // same type, without which the list's type could not be deduced.
    for (const QByteArray* Body : {static_cast<const QByteArray*>(nullptr), &NotAnArray}) {
        Server.Files.clear();
        if (Body) Served(QStringLiteral("PluginCatalog.json")) = *Body;
        TQFRM_PluginContainer& P = OpenPage();
        P.Btn_Connect->click();
        // Connect stays usable, so the user can try again, while the list remains disabled as
        // before connecting.
        EXPECT_TRUE(P.Btn_Connect->isEnabled());
        EXPECT_FALSE(P.PluginList->isEnabled());
        EXPECT_EQ(P.PluginListItemCount(), 0);
    }
    // One request for each pass: the list stayed empty because of the answer and not because
    // nobody asked.
    EXPECT_EQ(Server.Requests.count(QStringLiteral("/plugins/PluginCatalog.json")), 2);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();

    // a server whose certificate is not trusted is not asked at all
    ServeCatalogue(QStringLiteral("1.2"));
    const QSslConfiguration Trusting = QSslConfiguration::defaultConfiguration();
    QSslConfiguration::setDefaultConfiguration(Untrusting);
    // Cleared so that the check below sees only what this attempt sends.
    Server.Requests.clear();
    TQFRM_PluginContainer& Untrusted = OpenPage();
    Untrusted.Btn_Connect->click();
    // Put back before the checks, so that the last part runs with a trusted server again.
    QSslConfiguration::setDefaultConfiguration(Trusting);
    EXPECT_TRUE(Untrusted.Btn_Connect->isEnabled());
    EXPECT_EQ(Untrusted.PluginListItemCount(), 0);
    // The connection ends in the TLS handshake, before an HTTP request is sent, so the server
    // records none although it offers a complete catalogue.
    EXPECT_TRUE(Server.Requests.isEmpty()) << Server.Requests.join(' ').toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();

    // without a download server nothing is asked
    QuarvoConfig->GetConfigSystem()->UpdateServer.clear();
    Server.Requests.clear();
    TQFRM_PluginContainer& P = OpenPage();
    P.Btn_Connect->click();
    EXPECT_TRUE(P.Btn_Connect->isEnabled());
    EXPECT_TRUE(Server.Requests.isEmpty());
}

TEST_F(PluginCatalogueTest, APackageWithAnEntryOutsideThePluginFolderInstallsNothing) {
    ASSERT_TRUE(StartServer());
    ServeCatalogue(QStringLiteral("1.2"));
    // The first name climbs two levels. The second uses backslashes, goes down into "sub" and then
    // up twice, and so ends one level above its start. It shows that backslashes count as
    // separators and that the whole path is judged, not just its beginning.
    for (const char* Entry : {"../../escaped.sh", "sub\\..\\..\\escaped.sh"}) {
        SCOPED_TRACE(Entry);
        // Emptied for each pass, so that exactly one error belongs to the current package.
        Errors.clear();
        Served(QLatin1String(LoggerGUID) + "/plugin.zip") = PluginZipBytes(QLatin1String(Entry), "#!/bin/sh\n");
        TQFRM_PluginContainer& P = OpenPage();
        P.Btn_Connect->click();
        ASSERT_EQ(P.PluginListItemCount(), 2);
        P.PluginListItem(0)->Btn_Action->click();
        ASSERT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors[0].contains(QStringLiteral("outside the target folder"))) << Errors[0].toStdString();
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
        // The entry can still be installed and no plugins.cfg was written: a plug-in whose package
        // is refused is not recorded as installed.
        EXPECT_EQ(ActionText(P, 0), QStringLiteral("Install"));
        EXPECT_FALSE(QFileInfo::exists(TQClass_PluginContainer::ConfigFileName()));
    }
    const QString PluginFolder = QuarvoConfig->GetConfigSystem()->PluginFolder();
    // Without NoDotAndDotDot an existing folder would list "." and ".." and never count as empty.
    // This check and the two below cover the plug-in folder itself, one level above it and two
    // levels above it.
    EXPECT_TRUE(QDir(PluginFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(PluginFolder + QStringLiteral("../escaped.sh")));
    EXPECT_FALSE(QFileInfo::exists(QDir(PluginFolder).absoluteFilePath(QStringLiteral("../../escaped.sh"))));
}

TEST_F(PluginCatalogueTest, AnEntryWithoutItsConfigurationRaisesTheMissingConfigurationText) {
    ASSERT_TRUE(StartServer());
    ServeCatalogue(QStringLiteral("1.2"));
    // The map is keyed by the full request path, hence the "/plugins/" in front, which Served adds
    // by itself. Only the monitor's configuration goes, while its catalogue entry and picture
    // stay.
    Server.Files.erase(QStringLiteral("/plugins/") + QLatin1String(MonitorGUID) + "/config.json");
    TQFRM_PluginContainer& P = OpenPage();
    P.Btn_Connect->click();
    ASSERT_EQ(P.PluginListItemCount(), 2);
    EXPECT_EQ(P.PluginListItem(1)->LB_Header->Caption(), QStringLiteral("Monitor")); // the catalogue's own name
    // The missing configuration is tolerated while connecting and becomes an error only when the
    // entry is to be installed.
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    P.PluginListItem(1)->Btn_Action->click();
    // Asserted because the lines below read Errors[0], which must exist.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(
        Errors[0].contains(QStringLiteral("The configuration files for the following plugin are not available")))
        << Errors[0].toStdString();
    // The message also names the GUID, so the user can tell which plug-in is meant.
    EXPECT_TRUE(Errors[0].contains(QLatin1String(MonitorGUID)));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
}
