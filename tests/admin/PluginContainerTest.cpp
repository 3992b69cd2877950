// The plug-in store plugins.cfg and the online catalogue: pictures and configurations from the download server,
// installed and outdated entries, installing a package into the plug-in folder.
#include "shell/TQClass_PluginConfiguration.h"

#include "support/ClassStreamDump.h"
#include "support/PluginCatalogueServer.h"
#include "support/RaisedErrorText.h"
#include "tables/TQClass_Record.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

using namespace quarvo;

namespace {

// One identifier is bare and the other stands in braces, so the store and the request paths meet
// both spellings.
constexpr const char* FirstGUID = "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11";
constexpr const char* SecondGUID = "{7D2C4E61-8A3B-4F5D-A1C9-5E0B3D7F2A22}";

// A file that is missing or cannot be opened gives empty bytes, not a failure. A comparison of two
// calls therefore also holds when the file existed at neither time.
QByteArray FileBytes(const QString& AFile) {
    QFile F(AFile);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// The picture is one plain colour, so a single pixel identifies it even after scaling. The buffer
// writes straight into Bytes and has to be open for writing before the PNG encoder gets it.
QByteArray PngBytes(QRgb AColor) {
    QImage Picture(16, 16, QImage::Format_RGB32);
    Picture.fill(AColor);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, "PNG");
    return Bytes;
}

} // namespace

// Three lists of the container take part in these tests: FMemTable holds the catalogue rows,
// FOnlineConfigs the configurations that belong to them on the server, and PluginConfigurations
// what is installed. Tests either fill them by hand or let the Prepare calls fetch them from the
// server of the base class.
class PluginContainerTest : public test::PluginCatalogueServerTest {
protected:
    void SetUp() override {
        PluginCatalogueServerTest::SetUp();
        // Errors that the container reports instead of raising are gathered here, so a test can
        // count them or print them when an expectation fails.
        Container->OnError = [this](const QString& AMessage) { Errors << AMessage; };
    }
    // The order of the calls fixes a row's number, which SetCurrentRecord counts from 1 but
    // GetRecord and FImageList count from 0. The fixed description lets a test see whether the
    // online configuration has replaced it.
    void AddCatalogEntry(const QString& AGUID, const QString& AName) {
        TQClass_Record* Record = Container->FMemTable->AppendRecord();
        Record->SetValue(QStringLiteral("PluginGUID"), AGUID);
        Record->SetValue(QStringLiteral("Name"), AName);
        Record->SetValue(QStringLiteral("Description"), QStringLiteral("from the catalogue"));
    }
    TQClass_PluginConfiguration* Installed(int AIndex) const {
        return Container->PluginConfigurations()->Item(AIndex);
    }

    std::unique_ptr<TQClass_PluginContainer> Container = CreateRoot<TQClass_PluginContainer>();
    QStringList Errors;
};

TEST_F(PluginContainerTest, TheStoreRoundTripsWithItsHeaderAndNodes) {
    EXPECT_FALSE(Container->InitFromConfig()); // no file: nothing read, no error
    for (const char* GUID : {FirstGUID, SecondGUID}) {
        auto* Config = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
        // Property 4 is the one that PluginGUID() reads back below.
        Config->SetPVString(4, QLatin1String(GUID));
        Config->SetASMID(QStringLiteral("Assembly ") + QLatin1String(GUID));
    }
    Container->SaveToConfig();
    const QString File = TQClass_PluginContainer::ConfigFileName();
    const QByteArray Written = FileBytes(File);
    // The type text takes 30 characters after four leading bytes, so the two bytes checked next
    // begin at 4 + 30 = 34.
    EXPECT_EQ(Written.mid(4, 30), QByteArray("Quarvo Plugin Container Config"));
    EXPECT_EQ(Written.mid(34, 2), QByteArray::fromHex("0101"));

    // A second container takes its entries from the file alone, so nothing left in memory by the
    // first can make the comparison succeed.
    auto Reread = CreateRoot<TQClass_PluginContainer>();
    ASSERT_TRUE(Reread->InitFromConfig());
    ASSERT_EQ(Reread->PluginConfigurations()->Count(), 2);
    EXPECT_EQ(Reread->PluginConfigurations()->Item(1)->PluginGUID(), QLatin1String(SecondGUID));
    EXPECT_EQ(Reread->PluginConfigurations()->Item(0)->ASMID(), QStringLiteral("Assembly ") + FirstGUID);
    // Saving what was just read must give the same bytes again. This fails if reading drops a
    // property, or if saving writes anything that differs from one run to the next.
    Reread->SaveToConfig();
    EXPECT_EQ(FileBytes(File), Written);
    QString DumpError;
    const QString Dump = test::ClassStreamDump(File, DumpError, QStringLiteral("--header")).join(QLatin1Char('\n'));
    ASSERT_TRUE(DumpError.isEmpty()) << DumpError.toStdString();
    // The numbers are looked for anywhere in the joined dump, so their presence is checked but not
    // their order.
    for (const char* Node : {"1544", "1543", "1542"}) EXPECT_TRUE(Dump.contains(QLatin1String(Node))) << Node;

    // another kind of file is refused
    QByteArray Other = Written;
    // Both texts have 16 characters, so lengths and offsets in the file stay valid and only the
    // type text can be the reason for the refusal.
    Other.replace("Plugin Container", "Plugin Cabinet!!");
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Other);
    F.close();
    // A missing file makes InitFromConfig return false, while a file of the wrong type raises an
    // error. Callers have to handle both.
    EXPECT_TRUE(test::ErrorText([&] { Reread->InitFromConfig(); })
                    .contains(QStringLiteral("The object type is not Quarvo Plugin Container Config.")));
}

// Parts are compared as numbers: 1.2 is older than 1.10 because 2 < 10, although a text comparison
// would say the opposite. Only as many parts count as the installed text has, so for 1.2 against
// 1.2.1 the last part is ignored and the entry is not outdated.
TEST_F(PluginContainerTest, VersionsAreComparedByTheInstalledTextsParts) {
    AddCatalogEntry(QLatin1String(FirstGUID), QStringLiteral("Logger"));
    struct Case {
        const char* InstalledVersion;
        const char* OnlineVersion; // null: no online configuration
        bool Outdated;
    };
    for (const Case& C : {Case{"1.2", "1.10", true}, Case{"1.2", "1.2.1", false}, Case{"1.0", "1.0", false},
                          Case{"2.0", "1.9", false}, Case{"1.0", nullptr, false}}) {
        // Both lists are emptied in each round, since an item left from the round before has the
        // same GUID and could be found instead of the new one. The catalogue row stays.
        Container->PluginConfigurations()->FreeAll();
        Container->FOnlineConfigs->FreeAll();
        auto* Mine = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
        Mine->SetPVString(4, QLatin1String(FirstGUID));
        Mine->SetPVString(2, QLatin1String(C.InstalledVersion));
        if (C.OnlineVersion) {
            auto* Online = Container->FOnlineConfigs->AddClassToCollection<TQClass_PluginConfiguration>();
            Online->SetPVString(4, QLatin1String(FirstGUID));
            Online->SetPVString(2, QLatin1String(C.OnlineVersion));
        }
        // The flags start with the opposite of what is expected, IsOutdated for the four cases
        // that expect false, so a check that leaves a flag unwritten is noticed.
        bool IsInstalled = false;
        bool IsOutdated = true;
        Container->SetCurrentRecord(1);
        Container->CheckCurrentPluginConfig(IsInstalled, IsOutdated);
        EXPECT_TRUE(IsInstalled) << C.InstalledVersion;
        EXPECT_EQ(IsOutdated, C.Outdated) << C.InstalledVersion << " " << (C.OnlineVersion ? C.OnlineVersion : "-");
    }
    // The current row is still the first one, but nothing is installed any more. Such an entry
    // must not count as outdated either, and both flags start true to prove that they are written.
    Container->PluginConfigurations()->FreeAll();
    bool IsInstalled = true;
    bool IsOutdated = true;
    Container->CheckCurrentPluginConfig(IsInstalled, IsOutdated);
    EXPECT_FALSE(IsInstalled);
    EXPECT_FALSE(IsOutdated);
}

TEST_F(PluginContainerTest, TheCatalogueIsPreparedInstalledAndUpdatedFromTheServer) {
    ASSERT_TRUE(StartServer());
    // an empty catalogue asks for nothing
    Container->PrepareImages();
    // Requests are made per catalogue row, so without rows the server must not be contacted at
    // all.
    Container->PrepareOnlineConfigs();
    EXPECT_TRUE(Server.Requests.isEmpty());

    // This entry goes between the two that the server knows. A result list that skipped it would
    // shift the entry behind it, which the checks at index 1 and 2 would show.
    const QString Third = QStringLiteral("1A2B3C4D-0000-4000-8000-00000000AA33");
    AddCatalogEntry(QLatin1String(FirstGUID), QStringLiteral("Catalogue name 1"));
    AddCatalogEntry(Third, QStringLiteral("Catalogue name 3")); // neither picture nor configuration on the server
    AddCatalogEntry(QLatin1String(SecondGUID), QStringLiteral("Catalogue name 2"));
    // The picture lies beside the plug-in's folder as GUID.png, while config.json and plugin.zip
    // lie inside it. Only the first entry gets a package, since only that one is installed here.
    Served(QLatin1String(FirstGUID) + ".png") = PngBytes(qRgb(200, 0, 0));
    Served(QLatin1String(SecondGUID) + ".png") = PngBytes(qRgb(0, 0, 200));
    Served(QLatin1String(FirstGUID) + "/config.json") =
        test::PluginConfigJson(QLatin1String(FirstGUID), QStringLiteral("Borehole logger"), QStringLiteral("1.2"));
    Served(QLatin1String(SecondGUID) + "/config.json") =
        test::PluginConfigJson(QLatin1String(SecondGUID), QStringLiteral("Well monitor"), QStringLiteral("3.0"));
    Served(QLatin1String(FirstGUID) + "/plugin.zip") = test::PluginZipBytes(QStringLiteral("logger.exe"), "program");

    Container->PrepareImages();
    // FImageList runs parallel to the catalogue: three rows give three icons, and a picture that
    // could not be loaded leaves a null icon.
    ASSERT_EQ(Container->FImageList.size(), 3);
    EXPECT_FALSE(Container->FImageList[0].isNull());
    EXPECT_TRUE(Container->FImageList[1].isNull()); // keeps the third entry at its own position
    // QIcon does not enlarge a pixmap beyond its source, and a 16 by 16 picture has no pixel at
    // 64, 64. The check holds only if the container has scaled the picture up before storing it.
    EXPECT_EQ(Container->FImageList[2].pixmap(128, 128).toImage().pixel(64, 64), qRgb(0, 0, 200));
    // The one error belongs to the missing picture in the middle, which must not stop the loading
    // of the third.
    EXPECT_EQ(Errors.size(), 1);

    Container->PrepareOnlineConfigs();
    // Unlike the pictures, this list has no placeholder: three rows give two configurations. An
    // index into the catalogue is therefore no index into this list, and the two must be matched
    // by GUID.
    ASSERT_EQ(Container->FOnlineConfigs->Count(), 2);
    const TQClass_Table& Catalog = *Container->FMemTable;
    // Name and description from the server replace those of the catalogue row. The row without an
    // online configuration keeps its own name.
    EXPECT_EQ(Catalog.GetRecord(0)->GetValue(QStringLiteral("Name")), QStringLiteral("Borehole logger"));
    EXPECT_EQ(Catalog.GetRecord(0)->GetValue(QStringLiteral("Description")), QStringLiteral("Borehole logger tool"));
    EXPECT_EQ(Catalog.GetRecord(1)->GetValue(QStringLiteral("Name")), QStringLiteral("Catalogue name 3"));
    EXPECT_EQ(Catalog.GetRecord(2)->GetValue(QStringLiteral("Name")), QStringLiteral("Well monitor"));

    // installing the first entry
    Container->SetCurrentRecord(1);
    ASSERT_TRUE(Container->InstallOnlinePlugin()) << Errors.join(QStringLiteral(" | ")).toStdString();
    const QString Folder = TQClass_PluginContainer::PluginInstallFolder(QLatin1String(FirstGUID));
    EXPECT_EQ(FileBytes(Folder + QStringLiteral("/logger.exe")), QByteArray("program"));
    ASSERT_EQ(Container->PluginConfigurations()->Count(), 1);
    EXPECT_TRUE(Installed(0)->InstalledFromCatalog());
    EXPECT_EQ(Installed(0)->DisplayName(), QStringLiteral("Borehole logger"));
    EXPECT_EQ(Installed(0)->PluginType(), TPluginType::pt_ExePlugin);
    // The test never calls SaveToConfig here, so finding the entry in a fresh container proves
    // that the installation has written the store itself.
    auto Stored = CreateRoot<TQClass_PluginContainer>();
    ASSERT_TRUE(Stored->InitFromConfig());
    ASSERT_EQ(Stored->PluginConfigurations()->Count(), 1);
    EXPECT_TRUE(Stored->PluginConfigurations()->Item(0)->InstalledFromCatalog());

    // Installed and online version are both 1.2 now, and equal versions are not outdated.
    bool IsInstalled = false;
    bool IsOutdated = true;
    Container->CheckCurrentPluginConfig(IsInstalled, IsOutdated);
    EXPECT_TRUE(IsInstalled);
    EXPECT_FALSE(IsOutdated);

    // a newer catalogue version: outdated, and installing again updates the same item
    auto Newer = CreateRoot<TQClass_PluginContainer>();
    Newer->OnError = Container->OnError;
    // This container knows the installed 1.2 from the file only. Its catalogue row is added by
    // hand and its online configuration comes from the server.
    ASSERT_TRUE(Newer->InitFromConfig());
    TQClass_Record* Record = Newer->FMemTable->AppendRecord();
    Record->SetValue(QStringLiteral("PluginGUID"), QLatin1String(FirstGUID));
    // The new answers must be in place before PrepareOnlineConfigs asks for them. With 1.10 online
    // against the installed 1.2 the entry becomes outdated.
    Served(QLatin1String(FirstGUID) + "/config.json") =
        test::PluginConfigJson(QLatin1String(FirstGUID), QStringLiteral("Borehole logger 2"), QStringLiteral("1.10"));
    Served(QLatin1String(FirstGUID) + "/plugin.zip") = test::PluginZipBytes(QStringLiteral("logger2.exe"), "program 2");
    Newer->PrepareOnlineConfigs();
    Newer->CheckCurrentPluginConfig(IsInstalled, IsOutdated);
    EXPECT_TRUE(IsInstalled);
    EXPECT_TRUE(IsOutdated);
    ASSERT_TRUE(Newer->InstallOnlinePlugin());
    // An update finds the installed item by its GUID and changes it. A second item for the same
    // plug-in would make the count 2.
    ASSERT_EQ(Newer->PluginConfigurations()->Count(), 1);
    EXPECT_EQ(Newer->PluginConfigurations()->Item(0)->PluginVersion(), QStringLiteral("1.10"));
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("/logger2.exe")));
    // The update replaces the content of the plug-in's folder. Unpacking over it would leave
    // logger.exe next to logger2.exe.
    EXPECT_FALSE(QFileInfo::exists(Folder + QStringLiteral("/logger.exe")));
}

TEST_F(PluginContainerTest, AFailedInstallChangesNothing) {
    ASSERT_TRUE(StartServer());
    // The GUID becomes part of a folder name and of a request path, so one that climbs to the
    // parent folder has to be refused before either is built.
    const QString Escape = QStringLiteral("../x");
    AddCatalogEntry(Escape, QStringLiteral("Escape"));
    AddCatalogEntry(QLatin1String(SecondGUID), QStringLiteral("No package"));
    AddCatalogEntry(QLatin1String(FirstGUID), QStringLiteral("Broken package"));
    // Each row gets an online configuration, so the installations fail for the reason under test
    // and not for the missing configuration checked at the end.
    for (const QString& GUID : {Escape, QString::fromLatin1(SecondGUID), QString::fromLatin1(FirstGUID)}) {
        auto* Online = Container->FOnlineConfigs->AddClassToCollection<TQClass_PluginConfiguration>();
        Online->SetPVString(4, GUID);
    }
    // This package is a proper archive that the server would deliver, so only the GUID can make
    // the installation fail. The second entry has no package at all, and the third gets bytes that
    // are no archive.
    Served(Escape + "/plugin.zip") = test::PluginZipBytes(QStringLiteral("evil.exe"), "evil");
    Served(QLatin1String(FirstGUID) + "/plugin.zip") = "no archive";
    const QByteArray Before = FileBytes(TQClass_PluginContainer::ConfigFileName());

    for (int Record = 1; Record <= 3; ++Record) {
        Container->SetCurrentRecord(Record);
        EXPECT_FALSE(Container->InstallOnlinePlugin()) << Record;
        // Each failure reports exactly one error, so the total equals the record number: two
        // errors after record 2.
        EXPECT_EQ(Errors.size(), Record) << Record;
    }
    EXPECT_EQ(Container->PluginConfigurations()->Count(), 0);
    EXPECT_EQ(FileBytes(TQClass_PluginContainer::ConfigFileName()), Before);
    // The refusal has to come before the download, not merely before unpacking.
    EXPECT_FALSE(Server.Requests.contains(QStringLiteral("/plugins/../x/plugin.zip")));
    const QString PluginFolder = QuarvoConfig->GetConfigSystem()->PluginFolder();
    EXPECT_FALSE(QFileInfo::exists(PluginFolder + QStringLiteral("../x")));
    // Not even an empty or half-filled folder may remain from the package that could not be
    // unpacked.
    EXPECT_TRUE(QDir(PluginFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // without its online configuration an entry cannot be installed
    Container->FOnlineConfigs->FreeAll();
    // A missing online configuration raises an error, whereas the failures above return false and
    // report through OnError.
    EXPECT_TRUE(test::ErrorText([&] { Container->InstallOnlinePlugin(); })
                    .contains(QStringLiteral("The configuration files for the following plugin are not available")));
}
