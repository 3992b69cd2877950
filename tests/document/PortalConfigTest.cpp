// The portal, website, cache and embedded-layout settings of a layout, and the web layout entries with their JSON
// exchange.
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QuarvoConfigWebLayout.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Google Test builds a new object of this class for each test, so each test gets an empty folder
// of its own and files with equal names cannot meet. QTemporaryDir removes the folder when the
// fixture is destroyed, which means that a path from here must not be used after the test.
class PortalConfigTest : public QuarvoTest {
protected:
    QTemporaryDir Folder;

    // Only joins the folder and the name. Nothing is created on disk, which is why a test can also
    // use this to name a file that does not exist.
    QString Path(const QString& AName) const { return Folder.filePath(AName); }

    // A layout file whose website properties have the resolution.
    QString WriteLayout(const QString& AName, qint16 AResolution) const {
        // The website properties have no file of their own here. They sit inside a whole graphic
        // document, under its extended configuration and portal settings, so a complete layout has
        // to be created and saved to get them onto the disk.
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->GraphicExtConfig()->QLGraphicPortalConfig()->WebConfig()->SetResolution(AResolution);
        layout->SaveQuarvoClassToFile(Path(AName));
        return Path(AName);
    }

    // A file that cannot be opened gives an empty array, the same result as for an empty file.
    static QByteArray ReadBytes(const QString& APath) {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(PortalConfigTest, ClassesDefaultsAndNames) {
    struct Case {
        quint16 Number;
        const char* Name;
        int Image;
    };
    // Each row is a class number, the name shown to the user and the image index. The classes are
    // created through their registered numbers, so a changed registration shows up here as well as
    // a changed name or image.
    const Case cases[] = {{518, "Portal properties", 269}, {508, "Website properties", 190},
                          {1360, "Cache settings", 512},   {1176, "Layout snippets", 480},
                          {1175, "Layout snippet", 482},   {1178, "Drawing layer properties", 210}};
    for (const Case& c : cases) {
        const std::unique_ptr<TQ_Quarvo> item = CreateRoot(QuarvoClassRegistry().GetQuarvoClass(c.Number));
        // This has to be an ASSERT: the next lines dereference the object, and a null pointer
        // would end the whole test program instead of this test.
        ASSERT_NE(item, nullptr) << c.Number;
        EXPECT_EQ(item->GetUserClassName(), QString::fromUtf8(c.Name)) << c.Number;
        EXPECT_EQ(item->GetImageIndex(), c.Image) << c.Number;
    }
    // For this number only the registration is checked, not the name or the image.
    ASSERT_NE(QuarvoClassRegistry().GetQuarvoClass(1177), nullptr);

    // the additional properties: their change message and help topic, and those of the overview settings
    auto ext = CreateRoot<TQClass_GraphicExtConfig>();
    EXPECT_EQ(ext->GetClassChangeMsg(), 292);
    EXPECT_EQ(ext->GetHelpClassID(nullptr), 8766);
    EXPECT_EQ(ext->GetLayoutOverviewConfig()->GetClassChangeMsg(), 293);
    EXPECT_EQ(ext->GetLayoutOverviewConfig()->GetHelpClassID(nullptr), 8772);

    auto web = CreateRoot<TQClass_QLGraphicWebConfig>();
    EXPECT_EQ(web->Resolution(), 800);
    EXPECT_EQ(web->RefreshIntervall(), 0);
    // White, the same value that the JSON test further down reads back as the decimal number
    // 16777215.
    EXPECT_EQ(web->BKColor(), 0xFFFFFF);
    EXPECT_EQ(web->PortalImageType(), TQuarvoPortalImageType::qpimt_png);
    EXPECT_EQ(web->ImageAlign(), 2);
    EXPECT_FALSE(web->UseWebCache());
    EXPECT_EQ(web->WebCacheConfig()->ExpirationTime(), 60u);
    EXPECT_FALSE(web->WebCacheConfig()->RenewExpirationTime());

    auto layout = CreateRoot<TQClass_EmbeddedLayout>();
    EXPECT_TRUE(layout->IsActive());
    EXPECT_FALSE(layout->ForeGround());
    EXPECT_FALSE(layout->FitToDestination());
    EXPECT_TRUE(layout->AddFrameQueries());
    EXPECT_EQ(layout->CurrentLayerID, -1);
    // 7 is 1 + 2 + 4, three flags set, which matches the three getters below that give true. The
    // quick setting is the flag that is off; switching it on in the storage test further down
    // gives 15, so it is worth 8.
    EXPECT_EQ(layout->LayoutLayer()->Options(), 7);
    EXPECT_TRUE(layout->LayoutLayer()->LayerVisible());
    EXPECT_TRUE(layout->LayoutLayer()->LayerScreen());
    EXPECT_TRUE(layout->LayoutLayer()->LayerPrinter());
    EXPECT_FALSE(layout->LayoutLayer()->LayerQuickSetting());

    // names and images of an embedded layout
    layout->AddMessage(QStringLiteral("first"));
    EXPECT_EQ(layout->GetImageIndex(), 483);
    // A second message does not replace the first. It is appended after a carriage return and line
    // feed.
    layout->AddMessage(QStringLiteral("second"));
    EXPECT_EQ(layout->CurrentMessage, QStringLiteral("first\r\nsecond"));
    // Being inactive takes precedence for the image: the messages are still there, yet the index
    // changes from 483 to 481.
    layout->SetIsActive(false);
    EXPECT_EQ(layout->GetImageIndex(), 481);
    // The displayed name falls back to the file name while no name is set. Once SetName has been
    // called, the name wins, although the file name is still present.
    layout->SetLayoutFileName(QStringLiteral("part.qlo"));
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("part.qlo"));
    layout->SetName(QStringLiteral("Header"));
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("Header"));

    // Each entry lists names its registration could not resolve. The classes used in this area
    // must not be among them; an empty list passes without any comparison.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name :
             {"TQClass_QLGraphicPortalConfig", "TQClass_QLGraphicWebConfig", "TQClass_WebCacheConfig",
              "TQClass_EmbeddedLayoutsConfig", "TQClass_EmbeddedLayouts", "TQClass_EmbeddedLayout",
              "TQClass_EmbeddedLayoutLayer", "TQClass_QuarvoConfigWebLayout"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(PortalConfigTest, ResolutionFollowsTheLongerPageSide) {
    struct Case {
        int OldX, OldY, NewX, NewY;
        qint16 Expected;
    };
    // The new resolution is the old one times the new longer side divided by the old longer side,
    // starting from 800. Turning the page keeps 2970 as the longer side, so 800 stays. 5940 / 2970
    // doubles it to 1600, and 3000 / 2000 gives 1200 although the longer side moves from X to Y. A
    // zero side in the old or new size leaves the value alone; otherwise the fourth row would give
    // 1600. 800 * 1001 / 1000 is 800.8 and is rounded to 801, not cut off.
    const Case cases[] = {{2100, 2970, 2970, 2100, 800}, {2100, 2970, 4200, 5940, 1600},
                          {2100, 2970, 0, 2100, 800},    {0, 2970, 4200, 5940, 800},
                          {1000, 1000, 1001, 10, 801},   {2000, 1000, 1000, 3000, 1200}};
    for (const Case& c : cases) {
        // A new object for each row is needed because PageSizeChanged scales the current value.
        // With a shared one, the results of earlier rows would carry over.
        auto web = CreateRoot<TQClass_QLGraphicWebConfig>();
        web->PageSizeChanged(c.OldX, c.OldY, c.NewX, c.NewY);
        EXPECT_EQ(web->Resolution(), c.Expected) << c.OldX << " " << c.NewX << " " << c.NewY;
    }
}

TEST_F(PortalConfigTest, TheDocumentsPageChangeScalesThePortalResolution) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetNewPage(2100, 2970);
    TQClass_QLGraphicWebConfig* web = layout->GraphicExtConfig()->QLGraphicPortalConfig()->WebConfig();
    // Set after the first page size, since that page change may already scale the value. From here
    // the base is 800 for a longer side of 2970.
    web->SetResolution(800);
    layout->SetNewPage(4200, 5940);
    EXPECT_EQ(web->Resolution(), 1600);
    // Only the orientation changes, the longer side stays 5940, so the resolution must not be
    // scaled a second time.
    layout->SetNewPage(5940, 4200);
    EXPECT_EQ(web->Resolution(), 1600);
}

TEST_F(PortalConfigTest, ExtendedConfigurationStoresPortalAndEmbeddedLayouts) {
    const QString hostName = Path(QStringLiteral("host.qlo"));
    {
        auto host = CreateRoot<TQClass_Graphic>();
        TQClass_GraphicExtConfig* config = host->GraphicExtConfig();
        config->SetEnableEmbeddedLayouts(true);
        config->QLGraphicPortalConfig()->WebConfig()->SetResolution(1234);
        // The host needs its file name before the relative name of the part is resolved, because
        // the folder of the host file is the base for it.
        host->SetClassFileName(hostName);
        TQClass_EmbeddedLayout* part =
            config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->AddLayout(QStringLiteral("parts/head.qlo"));
        EXPECT_EQ(part->AbsoluteFileName(), Folder.path() + QStringLiteral("/parts/head.qlo"));
        // The opposite direction: a full path below the host's folder is cut down to the part
        // behind that folder.
        EXPECT_EQ(part->GetRelativeLayoutFileName(Folder.path() + QStringLiteral("/other/x.qlo")),
                  QStringLiteral("other/x.qlo"));
        // Changes the layer options from the default 7 to 15, so the check after loading can tell
        // a stored value from a default.
        part->LayoutLayer()->SetLayerQuickSetting(true);
        EXPECT_TRUE(config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->HasActiveLayouts());
        // The only embedded layout is head.qlo, so this match comes from the host's own file name.
        // The comparison ignores case.
        EXPECT_TRUE(config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->HasLayoutName(hostName.toUpper()));
        host->SaveQuarvoClassToFile(hostName);
    }
    // The first host went out of scope with the block above, so the values checked from here on
    // can only come from the file.
    auto host = CreateRoot<TQClass_Graphic>();
    host->LoadQuarvoClassFromFile(hostName, true);
    TQClass_GraphicExtConfig* config = host->GraphicExtConfig();
    EXPECT_TRUE(config->EnableEmbeddedLayouts());
    EXPECT_EQ(config->QLGraphicPortalConfig()->WebConfig()->Resolution(), 1234);
    TQClass_EmbeddedLayouts* layouts = config->EmbeddedLayoutsConfig()->EmbeddedLayouts();
    ASSERT_EQ(layouts->LayoutCount(), 1);
    // The name is stored in the relative form in which it was added, not as the resolved path.
    EXPECT_EQ(layouts->Layout(0)->LayoutFileName(), QStringLiteral("parts/head.qlo"));
    EXPECT_EQ(layouts->Layout(0)->LayoutLayer()->Options(), 15);
    // without a host the names stay as they are
    auto alone = CreateRoot<TQClass_EmbeddedLayout>();
    alone->SetLayoutFileName(QStringLiteral("a/b.qlo"));
    EXPECT_EQ(alone->GetAbsoluteLayoutFileName(), QStringLiteral("a/b.qlo"));
    EXPECT_EQ(alone->GetRelativeLayoutFileName(QStringLiteral("/x/y.qlo")), QStringLiteral("/x/y.qlo"));
}

TEST_F(PortalConfigTest, DependenciesAreFoundDownTheChildLayoutsAndCyclesEnd) {
    // Builds the chain A, B, C, in which each layout embeds the next. C is reachable from A only
    // through B.
    auto a = CreateRoot<TQClass_EmbeddedLayout>();
    a->SetAbsoluteFileName(QStringLiteral("/l/A.qlo"));
    auto* b = a->EmbeddedChildLayouts()->AddClassToCollection<TQClass_EmbeddedLayout>();
    b->SetAbsoluteFileName(QStringLiteral("/l/B.qlo"));
    auto* c = b->EmbeddedChildLayouts()->AddClassToCollection<TQClass_EmbeddedLayout>();
    c->SetAbsoluteFileName(QStringLiteral("/l/C.qlo"));
    c->CurrentMessage = QStringLiteral("C failed");
    // Needs two steps down the chain and a comparison that ignores case.
    EXPECT_TRUE(a->DependingOn(QStringLiteral("/L/c.QLO")));
    EXPECT_TRUE(a->HasChildLayoutName(QStringLiteral("/l/C.qlo")));
    // A layout does not count as its own child, even though its name is known.
    EXPECT_FALSE(a->HasChildLayoutName(QStringLiteral("/l/A.qlo")));
    EXPECT_FALSE(a->DependingOn(QStringLiteral("/l/D.qlo")));
    // The message of the child C is carried up into its parent B, which had none itself.
    b->BuildSummaryMessage();
    EXPECT_EQ(b->CurrentMessage, QStringLiteral("C failed"));

    // B and C embed each other: the walk ends
    c->EmbeddedChildLayouts()->AddToCollector(b);
    // D is in none of the layouts, so the search cannot stop at an early match and has to go round
    // the cycle. Without a stop at layouts already visited it would never return.
    EXPECT_FALSE(a->DependingOn(QStringLiteral("/l/D.qlo")));
    EXPECT_TRUE(c->DependingOn(QStringLiteral("/l/B.qlo")));
    // Undoes the cycle before the objects are destroyed at the end of the test.
    c->EmbeddedChildLayouts()->DeleteAll();
}

TEST_F(PortalConfigTest, WebLayoutEntriesStartLayoutNamesAndJSON) {
    auto list = CreateRoot<TQClass_QuarvoCollection>();
    auto* first = list->AddClassToCollection<TQClass_QuarvoConfigWebLayout>();
    auto* second = list->AddClassToCollection<TQClass_QuarvoConfigWebLayout>();
    EXPECT_EQ(first->GetUserClassName(), QStringLiteral("untitled"));
    EXPECT_FALSE(first->GUID().isEmpty());
    EXPECT_NE(first->GUID(), second->GUID());
    first->SetIsStartLayout(true);
    // Both entries must be in the same collection for this: making the second the start layout
    // takes the mark from the first, so the list has at most one.
    second->SetIsStartLayout(true);
    EXPECT_FALSE(first->IsStartLayout());
    EXPECT_TRUE(second->IsStartLayout());
    EXPECT_EQ(second->GetImageIndex(), 464);
    EXPECT_EQ(first->GetImageIndex(), 287);

    // any key spelling is read; the GUID is not taken over
    const QString guid = first->GUID();
    // The start mark read from JSON follows the same rule as the setter and is taken away from the
    // second entry. A text without website properties is accepted here, where the entry has no
    // layout file; with a loaded layout it is refused, as the last test shows.
    first->AssignPropertiesFromJSON(QStringLiteral(
        R"({"NAME": "wells", "ISSTARTLAYOUT": true, "gUID": "{00000000-0000-0000-0000-000000000000}"})"));
    EXPECT_EQ(first->URLName(), QStringLiteral("wells"));
    EXPECT_TRUE(first->IsStartLayout());
    EXPECT_FALSE(second->IsStartLayout());
    EXPECT_EQ(first->GUID(), guid);

    // a missing file: no website properties, a null JSON object
    first->SetFileName(Path(QStringLiteral("missing.qlo")));
    EXPECT_EQ(first->LayoutWebConfig(), nullptr);
    const QJsonObject json = first->JSON_QuarvoConfigWebLayout()->ToJSON();
    // The key must be present with a null value. For an absent key Qt returns an undefined value,
    // for which isNull gives false.
    EXPECT_TRUE(json.value(QStringLiteral("jSON_QLGraphicWebConfig")).isNull());
    EXPECT_EQ(json.value(QStringLiteral("name")).toString(), QStringLiteral("wells"));
}

TEST_F(PortalConfigTest, WebLayoutJSONFormHasExactlyTheKeysOfTheTable) {
    auto entry = CreateRoot<TQClass_QuarvoConfigWebLayout>();
    entry->SetURLName(QStringLiteral("site"));
    entry->SetFileName(WriteLayout(QStringLiteral("site.qlo"), 640));
    // the JSON form loads the layout
    EXPECT_EQ(entry->LayoutWebConfig(), nullptr);
    // Called for its side effect only: it reads the layout file, so the website properties, null a
    // line above, exist afterwards.
    entry->JSON_QuarvoConfigWebLayout();
    ASSERT_NE(entry->LayoutWebConfig(), nullptr);
    const QString jsonName = Path(QStringLiteral("entry.json"));
    {
        // The block closes the file, and with that flushes it, before the other process opens it.
        QFile file(jsonName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(entry->JSON_QuarvoConfigWebLayout()->ToJSON()).toJson());
    }
    // an independent reader lists the keys of every level and a few values
    const QString script =
        QStringLiteral("import json,sys\n"
                       "d=json.load(open(sys.argv[1]))\n"
                       "w=d['jSON_QLGraphicWebConfig']; c=w['jSON_WebCacheConfig']\n"
                       "print(','.join(sorted(d)))\n"
                       "print(','.join(sorted(w)))\n"
                       "print(','.join(sorted(c)))\n"
                       "print(d['name'], d['isStartLayout'], w['resolution'], w['bKColor'], c['expirationTime'])\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, jsonName});
    // Gives false after 30 seconds and also when the interpreter could not be started, so the test
    // fails instead of hanging.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Guards the index accesses below. Four printed lines give five elements, because the text
    // ends with a line break and split adds an empty last one.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("gUID,isStartLayout,jSON_QLGraphicWebConfig,name"));
    // The image type and the alignment are properties of the class but not part of the JSON form.
    // A key added to or dropped from the form changes this sorted list.
    EXPECT_EQ(lines[1], QStringLiteral("bKColor,jSON_WebCacheConfig,refreshIntervall,resolution,useWebCache"));
    EXPECT_EQ(lines[2], QStringLiteral("expirationTime,renewExpirationTime"));
    // The values in the order of the last print: False is Python's spelling of the boolean, 640
    // comes from the layout file, the others are defaults.
    EXPECT_EQ(lines[3], QStringLiteral("site False 640 16777215 60"));
}

TEST_F(PortalConfigTest, JSONChangesTheLayoutOnlyWhenTheWholeTextIsValid) {
    const QString layoutName = WriteLayout(QStringLiteral("web.qlo"), 800);
    // The bytes before any change. Comparing whole files also reveals a save that would write
    // without altering a checked property.
    const QByteArray original = ReadBytes(layoutName);
    auto entry = CreateRoot<TQClass_QuarvoConfigWebLayout>();
    entry->SetURLName(QStringLiteral("before"));
    entry->SetFileName(layoutName);
    entry->LoadLayout();
    // In order: a text cut off before its closing brackets, a resolution of the wrong type, no
    // cache object, no website object, a name of the wrong type beside valid website properties,
    // and an array instead of an object. Several contain a valid new name, so applying values
    // while still checking later ones would show up.
    const QString invalid[] = {QStringLiteral(R"({"name": "after", "jSON_QLGraphicWebConfig": {"resolution": 1000)"),
                               QStringLiteral(R"({"name": "after", "jSON_QLGraphicWebConfig": {"resolution": "big",
                          "jSON_WebCacheConfig": {"expirationTime": 5}}})"),
                               QStringLiteral(R"({"name": "after", "jSON_QLGraphicWebConfig": {"resolution": 1000}})"),
                               QStringLiteral(R"({"name": "after"})"),
                               QStringLiteral(R"({"name": 5, "jSON_QLGraphicWebConfig": {"resolution": 1000,
                          "jSON_WebCacheConfig": {"expirationTime": 5}}})"),
                               QStringLiteral("[1, 2]")};
    for (const QString& text : invalid) {
        entry->AssignPropertiesFromJSON(text);
        // After each refused text all three places must be untouched: the entry, the website
        // properties in memory and the file.
        EXPECT_EQ(entry->URLName(), QStringLiteral("before")) << text;
        EXPECT_EQ(entry->LayoutWebConfig()->Resolution(), 800) << text;
        EXPECT_EQ(ReadBytes(layoutName), original) << text;
    }
    // Not all keys are required: the background colour and the refresh interval are left out and
    // the text is still accepted.
    entry->AssignPropertiesFromJSON(QStringLiteral(
        R"({"name": "after", "jSON_QLGraphicWebConfig": {"Resolution": 1000, "useWebCache": true,
            "jSON_WebCacheConfig": {"expirationTime": 5, "renewExpirationTime": true}}})"));
    EXPECT_EQ(entry->URLName(), QStringLiteral("after"));
    // AssignPropertiesFromJSON itself writes the layout file; there is no separate save call.
    EXPECT_NE(ReadBytes(layoutName), original);
    auto reread = CreateRoot<TQClass_Graphic>();
    reread->LoadQuarvoClassFromFile(layoutName, true);
    TQClass_QLGraphicWebConfig* web = reread->GraphicExtConfig()->QLGraphicPortalConfig()->WebConfig();
    EXPECT_EQ(web->Resolution(), 1000);
    EXPECT_TRUE(web->UseWebCache());
    EXPECT_EQ(web->WebCacheConfig()->ExpirationTime(), 5u);
    EXPECT_TRUE(web->WebCacheConfig()->RenewExpirationTime());
    // A property that the text does not mention keeps its value.
    EXPECT_EQ(web->BKColor(), 0xFFFFFF);
}

} // namespace
} // namespace quarvo::test
