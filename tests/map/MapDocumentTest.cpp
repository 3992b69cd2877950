// The map document: its settings, its stored form (also of older versions), building its layers into a kernel
// viewer, the layer groups, drawing, the preview picture and the layer operations of the map.
#include "map/MapTestFixture.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "map/kernel/IGIS_Viewer.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/ClassStreamDump.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture for the map document tests. Each test gets its own temporary folder with a freshly
// written borehole package, and the static helpers pass a map through its stored form or turn a
// thrown error into its number.
class MapDocumentTest : public QuarvoTest {
protected:
    // The test file layer is registered before a test body adds such layers or loads maps that
    // hold them. A failed ASSERT here is a fatal failure in SetUp, so GoogleTest does not run the
    // body and no test works with an empty Package path.
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterTestFileLayer();
        ASSERT_TRUE(Folder.isValid());
        QString error;
        Package = WriteBoreholePackage(Folder.path(), error);
        ASSERT_FALSE(Package.isEmpty()) << error;
    }

    // The viewer has the same 400 × 300 size as the picture in the drawing test, so screen
    // positions from MapToScreen can be used there directly as pixel positions.
    static std::shared_ptr<IGIS_Viewer> Viewer() {
        auto viewer = std::make_shared<IGIS_Viewer>();
        viewer->SetSize(QSize(400, 300));
        return viewer;
    }

    // Returns the map's stored form. Saving also changes the map's state: after it a new snapshot
    // no longer counts as unsaved, and the snapshot test calls this helper for that effect alone.
    static QByteArray Bytes(TQClass_VYRA_Map& AMap) {
        TQuarvoStream stream;
        AMap.SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }

    static std::unique_ptr<TQClass_VYRA_Map> Loaded(const QByteArray& ABytes) {
        auto map = CreateRoot<TQClass_VYRA_Map>();
        TQuarvoStream stream(ABytes);
        map->LoadQuarvoClassFromStream(stream);
        return map;
    }

    // Returns the number of the EQuarvoError that the call throws, or 0 when it throws nothing. An
    // exception of another type is not caught here and fails the test through GoogleTest.
    static int ErrorOf(const std::function<void()>& ACall) {
        try {
            ACall();
        } catch (const EQuarvoError& E) {
            return E.QDError();
        }
        return 0;
    }

    // Removes the folder and its contents when the fixture is destroyed, which is after the test
    // body has ended. Files written by a test therefore need no cleanup of their own.
    QTemporaryDir Folder;
    QString Package;
};

TEST_F(MapDocumentTest, ANewMapHoldsTheDefaultSettingsAndThePortalNeedsWebMercator) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    EXPECT_EQ(map->InternalVersion(), 6);
    EXPECT_EQ(map->GetDocumentType(), QStringLiteral("QGM"));
    EXPECT_EQ(map->GetUserClassName(), GetText(4869));
    const TQClass_VYRA_MapSettings& settings = *map->MapSettings();
    EXPECT_FALSE(settings.HideQOMOnMapLoad());
    EXPECT_TRUE(settings.AutoShowPortalDisplay());
    EXPECT_EQ(settings.CoordDisplayDecimals(), 8);
    EXPECT_EQ(settings.EPSGCode(), 0u);
    EXPECT_TRUE(settings.Hierarchy().isEmpty());
    EXPECT_FALSE(settings.UseMapInPortalServer());
    EXPECT_FALSE(settings.UseLayerCache());
    EXPECT_EQ(settings.MapStartView()->StartViewType(), TStartViewType::svt_FullExtent);
    EXPECT_EQ(settings.MapStartView()->CenterX(), 0);
    EXPECT_EQ(settings.MapStartView()->CenterY(), 0);
    EXPECT_EQ(settings.MapStartView()->ScaleValue(), 25000);
    EXPECT_EQ(settings.WebMapSettings()->BaseMapType(), TBaseMapType::bmt_Street);
    EXPECT_FALSE(settings.WebMapSettings()->UseWebCache());
    ASSERT_NE(settings.WebMapSettings()->WebCacheConfig(), nullptr);
    ASSERT_NE(settings.UserRestrictions(), nullptr);
    EXPECT_EQ(settings.MapThumb()->ThumbImage(), nullptr);

    struct TCase {
        bool Portal;
        quint32 EPSG;
        bool Valid;
    };
    // The code matters only with the portal switched on: 4326 is valid without it and invalid with
    // it. With it, an unset code (0) fails as well, while 3857 and 3785 both pass.
    for (const TCase& c : {TCase{false, 4326, true}, TCase{true, 4326, false}, TCase{true, 0, false},
                           TCase{true, 3857, true}, TCase{true, 3785, true}}) {
        map->MapSettings()->SetUseMapInPortalServer(c.Portal);
        map->MapSettings()->SetEPSGCode(c.EPSG);
        // A new info object for each case, so that the error number of an invalid case cannot
        // carry over into the next valid one, where 0 is expected.
        TTQ_ValidInfo info;
        EXPECT_EQ(map->MapSettings()->ClassIsValid(map->MapSettings(), info), c.Valid) << c.Portal << " " << c.EPSG;
        EXPECT_EQ(info.ErrorNumber, c.Valid ? 0 : 10147);
    }
}

TEST_F(MapDocumentTest, AStoredMapReadsBackByteForByteAndItsFailedLayerKeepsItsSettings) {
    const QString file = Folder.filePath(QStringLiteral("map.qgm"));
    TwoLayerMap(Package)->SaveQuarvoClassToFile(file);

    QString error;
    const QStringList dump = ClassStreamDump(file, error, QStringLiteral("--header"));
    ASSERT_FALSE(dump.isEmpty()) << error;
    EXPECT_EQ(dump[0], QStringLiteral("header old-id=0 id=\"Quarvo20-QuarvoVYRAMap\" version=6.6"));
    EXPECT_TRUE(dump[1].startsWith(QStringLiteral("node ident=0 class=684 ")));
    // The two leading blanks place the node one level below the map's node. 684, 683 and 778 are
    // the class numbers of the map, its layer list and its settings, which the last test of this
    // file checks against the registry.
    EXPECT_TRUE(dump.contains(QStringLiteral("  node ident=1 class=683 items=2"))) << dump.join('\n');
    EXPECT_TRUE(dump.filter(QStringLiteral("  node ident=2 class=778 ")).size() == 1) << dump.join('\n');

    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The file's bytes are kept before the map is loaded and drawn. They are the yardstick for the
    // comparison at the end.
    const QByteArray bytes = stored.readAll();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(map->InternalVersion(), 6);
    ASSERT_EQ(map->LayerCount(), 2);

    auto viewer = Viewer();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    // The failed layer stands in the viewer as an empty layer with its name, visibility and parameters.
    TQClass_VYRA_LayerElementar* missing = map->GetLayer(1);
    ASSERT_NE(missing->TatukLayer(), nullptr);
    EXPECT_TRUE(missing->HasLoadErrors());
    EXPECT_EQ(missing->ErrorStack().value(0), GetTextFmt(4876, {QStringLiteral("Missing")}));
    EXPECT_EQ(missing->TatukLayer()->Caption(), QStringLiteral("Missing"));
    EXPECT_FALSE(missing->TatukLayer()->Active());
    EXPECT_EQ(missing->TatukLayer()->Params().Value(QStringLiteral("FOO")), QStringLiteral("bar"));
    // Both layers have an item in the viewer, although one of them could not be loaded.
    EXPECT_EQ(viewer->Items(), 2);

    map->GetCurrentMapSettingsFromGIS(MapRefreshAllLayers);
    EXPECT_EQ(Bytes(*map), bytes);
}

TEST_F(MapDocumentTest, LoadErrorsOfTwoLayersAreSeparatedByALineOfUnderscores) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    for (const char* name : {"First", "Second"}) {
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        // The folder holds no files named First or Second, so both layers fail to load.
        layer->SetFileName(Folder.filePath(QLatin1String(name)));
        layer->LayerBasic()->SetDisplayName(QLatin1String(name));
    }
    map->RenderMap(Viewer(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_TRUE(map->ContainsErrorLayer());
    // the texts are trimmed of control characters, not of other blanks
    const QString first = map->GetLayer(0)->ErrorText();
    // The text in first was taken before this line was added. The comparison below therefore holds
    // only if the control character is trimmed away again. The second layer's line ends in a
    // no-break space, which has to survive the trimming.
    static_cast<TTestFileLayer*>(map->GetLayer(0))->AddErrorLine(QStringLiteral("\x01"));
    static_cast<TTestFileLayer*>(map->GetLayer(1))->AddErrorLine(QStringLiteral("end\u00a0"));
    TStringList errors;
    map->GetMapLoadErrors(errors);
    // Two failed layers give three entries: text, separator, text. The separator stands between
    // the layers and does not follow the last one.
    ASSERT_EQ(errors.Count(), 3);
    EXPECT_EQ(errors.Strings(0), first);
    EXPECT_EQ(errors.Strings(1), QString(80, QLatin1Char('_')) + QStringLiteral("\r\n"));
    EXPECT_EQ(errors.Strings(2), map->GetLayer(1)->ErrorText());
    EXPECT_TRUE(errors.Strings(2).startsWith(GetTextFmt(4876, {QStringLiteral("Second")})));
    EXPECT_TRUE(errors.Strings(2).endsWith(QStringLiteral("end\u00a0")));
}

// A class file of version 2: texts as [u16 n][n bytes].
QByteArray VersionTwoMap(const QByteArray& AHierarchy) {
    QByteArray b;
    // The three writers put the low byte first: u16(684), which is 0x02AC, appends AC 02, and i32
    // appends its low word before its high word.
    auto u8 = [&](int v) { b.append(char(v)); };
    auto u16 = [&](int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    };
    auto i32 = [&](int v) {
        u16(v & 0xFFFF);
        u16((v >> 16) & 0xFFFF);
    };
    const QByteArray ident("Quarvo20-QuarvoVYRAMap");
    // The header is a 16-bit 0, the identifier's length, the identifier and two version bytes. The
    // identifier therefore starts at offset 4 and, being 22 bytes long, puts the first version
    // byte at offset 26. The stream test patches bytes at these two offsets, so a change to the
    // header must be carried over there.
    u16(0);
    u16(int(ident.size()));
    b += ident;
    u8(2);
    u8(0);
    // Each node gives its ident, its class number and its number of items. The map's count of 2
    // covers the two nodes below, the layer list and the settings, so adding a node here means
    // raising it.
    u8(1), u8(0), u16(684), i32(2);            // the map
    u8(1), u8(1), u16(683), i32(0);            // no layers
    u8(1), u8(2), u16(778), i32(1);            // the settings: the hierarchy only
    // The length counts bytes, not characters of a wider encoding: the four bytes of "Gr\xfcn" are
    // announced as 4.
    u8(2), u8(6), u16(int(AHierarchy.size())); // a single-byte text
    b += AHierarchy;
    return b;
}

TEST_F(MapDocumentTest, TheJsonExportNamesTheLayersTheSettingsAndTheStartView) {
    auto map = TwoLayerMap(Package);
    map->MapSettings()->SetHierarchy(QStringLiteral("[QuarvoGroups]"));
    const QJsonObject exported = QJsonDocument::fromJson(map->SaveToJSONExportString().toUtf8()).object();
    // Parsing the export and writing it again in compact form makes the searched texts independent
    // of the export's line breaks and blanks. An export that is not valid JSON becomes an empty
    // object, and the searches below then fail.
    const QString text = QString::fromUtf8(QJsonDocument(exported).toJson(QJsonDocument::Compact));
    for (const char* name : {"\"MapSettings\"", "\"VYRA_Layers\"", "\"Hierarchy\":\"[QuarvoGroups]\"",
                             "\"CoordDisplayDecimals\":8", "\"ScaleValue\":25000", "\"StartViewType\":0",
                             "\"DisplayName\":\"Boreholes\"", "\"Transparency\":100", "\"ObjectsSelectable\":true"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name << "\n" << text;
}

TEST_F(MapDocumentTest, AVersionTwoStreamReadsSingleByteTextsAndLeavesTheStringModeAsItWas) {
    // The byte FC is ü in the single-byte text. Read as UTF-8 it would be invalid, so the
    // comparison shows that the old text form was really used.
    const QByteArray older = VersionTwoMap("Gr\xfcn");
    const auto map = Loaded(older);
    EXPECT_EQ(map->InternalVersion(), 2);
    EXPECT_EQ(map->MapSettings()->Hierarchy(), QString::fromUtf8("Grün"));
    // The string mode is shared by all streams. Loading an old map has to put it back, or the next
    // stream would be read with the old text form. The same is checked below after a load that
    // fails halfway.
    EXPECT_EQ(StreamStringMode, 3);

    auto truncated = CreateRoot<TQClass_VYRA_Map>();
    // Cuts three of the text's four bytes, so the announced length runs past the end of the
    // stream.
    TQuarvoStream cut(older.left(older.size() - 3));
    EXPECT_EQ(ErrorOf([&] { truncated->LoadQuarvoClassFromStream(cut); }), 1631);
    EXPECT_EQ(StreamStringMode, 3);

    // another identifier, a newer version
    QByteArray other = older;
    // Offset 4 is the first character of the identifier, behind two 16-bit values.
    other[4] = 'X';
    TQuarvoStream otherStream(other);
    EXPECT_EQ(ErrorOf([&] { truncated->LoadQuarvoClassFromStream(otherStream); }), 1633);
    QByteArray newer = older;
    // The first version byte, behind the 22 characters of the identifier. 7 is one above the
    // version 6 that a new map has.
    newer[4 + 22] = char(7);
    TQuarvoStream newerStream(newer);
    EXPECT_EQ(ErrorOf([&] { truncated->LoadQuarvoClassFromStream(newerStream); }), 1627);
}

TEST_F(MapDocumentTest, ACompleteBuildReportsTheMapLoadedOnceAndAnEmptyMapAtOnce) {
    auto empty = CreateRoot<TQClass_VYRA_Map>();
    int loaded = 0;
    empty->OnMapLoaded = [&] { ++loaded; };
    empty->RenderMap(Viewer(), nullptr, TVYRA_LoadMode::UseThreadLoading);
    // Even with thread loading the notice has come by the time RenderMap returns, since there is
    // no layer whose end could trigger it later.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(empty->ActiveLayer(), nullptr);
    // Without layers the extent takes fixed huge bounds. A span from -8.5e307 to 8.5e307 is
    // 1.7e308, still below the largest double of about 1.8e308, so subtracting the bounds does not
    // overflow.
    const TGIS_Extent world = empty->GetProjectedExtent();
    EXPECT_EQ(world.XMin, -8.5e307);
    EXPECT_EQ(world.YMax, 8.5e307);

    auto map = TwoLayerMap(Package);
    loaded = 0;
    QList<std::pair<int, int>> progress;
    map->OnMapLoaded = [&] { ++loaded; };
    map->OnMapLoadProgress = [&](qint32 ADone, qint32 ACount) { progress.append({ADone, ACount}); };
    auto viewer = Viewer();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(loaded, 1);
    // The progress counts layers that are finished, whether or not they loaded: the second layer
    // of this map fails and still brings the count to 2 of 2.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_FALSE(map->MapInLoadSettings());
    EXPECT_EQ(map->ActiveLayer(), viewer->Item(0));
    // The stored groups are empty: one group "All layers" holds every layer that was built.
    EXPECT_EQ(viewer->GroupNames(), QStringList{GetText(4998)});
    // The layer that failed is missing from the group, although it has an item in the viewer.
    EXPECT_EQ(viewer->GroupLayers(GetText(4998)), QStringList{map->GetLayer(0)->GUID()});
}

TEST_F(MapDocumentTest, TheViewerFollowsTheListWhenTheLayersFinishInAnotherOrder) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    for (const char* name : {"Bottom", "Middle", "Top"}) {
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        // All three layers read the same package, so they differ in name and place in the list but
        // not in content. The order is therefore checked by comparing layer pointers.
        layer->SetFileName(Package);
        layer->LayerBasic()->SetDisplayName(QLatin1String(name));
    }
    int loaded = 0;
    map->OnMapLoaded = [&] { ++loaded; };
    auto viewer = Viewer();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseThreadLoading);
    // With thread loading the test layers wait for Finish(), so RenderMap returns with none of
    // them done.
    EXPECT_EQ(loaded, 0);
    // The top layer finishes first, then the bottom and the middle one. The map reports itself
    // loaded once, after the last, and the viewer's items must then stand in list order and not in
    // order of arrival.
    for (int i : {2, 0, 1}) static_cast<TTestFileLayer*>(map->GetLayer(i))->Finish();
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(viewer->Items(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(viewer->Item(i), map->GetLayer(i)->TatukLayer()) << i;
}

TEST_F(MapDocumentTest, StoredGroupsAreAppliedAndAnUnreadableTextStaysAsStored) {
    auto map = TwoLayerMap(Package);
    const QString guid = map->GetLayer(0)->GUID();
    // The stored text has a heading line, then one line per group followed by the GUIDs of its
    // layers. "Other" has no layer line and must still appear as an empty group.
    map->MapSettings()->SetHierarchy(QStringLiteral("[QuarvoGroups]\r\nGroup=Site\r\nLayer=") + guid +
                                     QStringLiteral("\r\nGroup=Other\r\n"));
    auto viewer = Viewer();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(viewer->GroupNames(), QStringList({QStringLiteral("Site"), QStringLiteral("Other")}));
    EXPECT_EQ(viewer->GroupLayers(QStringLiteral("Site")), QStringList{guid});

    const QString foreign = QStringLiteral("<Hierarchy><Group Name=\"A\"/></Hierarchy>");
    map->MapSettings()->SetHierarchy(foreign);
    // Building again into the same viewer replaces the groups of the first build. As the text
    // cannot be read, the single group of all layers takes the place of Site and Other.
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(viewer->GroupNames(), QStringList{GetText(4998)});
    map->GetCurrentMapSettingsFromGIS(MapRefreshHierarchy);
    // Reading the groups back must leave the foreign text alone while nobody has changed them.
    // Otherwise opening and saving a map would replace its hierarchy with the default group.
    EXPECT_EQ(map->MapSettings()->Hierarchy(), foreign);
    // Once the groups change, their own text is stored.
    viewer->AddGroup(QStringLiteral("New"));
    map->GetCurrentMapSettingsFromGIS(MapRefreshHierarchy);
    EXPECT_EQ(map->MapSettings()->Hierarchy(), viewer->HierarchyText());
    EXPECT_TRUE(viewer->HierarchyText().contains(QStringLiteral("Group=New")));
}

TEST_F(MapDocumentTest, TheViewerDrawsTheBoreholesAtTheirDevicePositions) {
    auto map = TwoLayerMap(Package);
    auto viewer = Viewer();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    viewer->SetVisibleExtent(gisfixture::Area);
    QImage picture(400, 300, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. The white fill gives the background that the last checks
    // of this test compare with.
    picture.fill(Qt::white);
    {
        // The painter lives in a block of its own so that painting has ended before pixels are
        // read from the picture.
        QPainter painter(&picture);
        viewer->Draw(painter);
    }
    // The expected pixels come from MapToScreen and not from fixed numbers, so the check ties the
    // drawing to the viewer's own conversion of map coordinates.
    for (const QPointF point : {QPointF(500250, 5540750), QPointF(500750, 5540250)}) {
        const QPoint at = viewer->MapToScreen(point).toPoint();
        EXPECT_EQ(picture.pixelColor(at), BoreholeColor) << at.x() << "," << at.y();
    }
    for (const QPoint at : {QPoint(5, 5), QPoint(200, 150), QPoint(395, 295)})
        EXPECT_EQ(picture.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
}

TEST_F(MapDocumentTest, ASnapshotIsStoredAsPngAndMakesTheMapUnsavedUntilItIsSaved) {
    auto map = TwoLayerMap(Package);
    TQClass_VYRA_MapThumb* thumb = map->MapSettings()->MapThumb();
    // The size of this bitmap is the size of the stored picture, 128 × 128, as the PNG check and
    // the preview below expect.
    QImage bitmap(128, 128, QImage::Format_RGB32);
    EXPECT_FALSE(thumb->GetCurrentMapSnapshot(bitmap)); // no viewer yet
    auto viewer = Viewer();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    viewer->SetVisibleExtent(gisfixture::Area);
    ASSERT_TRUE(thumb->GetCurrentMapSnapshot(bitmap));
    EXPECT_TRUE(thumb->Modified());

    const QString png = Folder.filePath(QStringLiteral("thumb.png"));
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(thumb->ThumbImage()->Bytes());
    // Closing writes out the buffered bytes before the other process opens the file.
    file.close();
    QProcess python;
    // A decoder outside Qt confirms that the bytes are a real PNG. The test needs Python 3 at this
    // path with the Pillow package installed.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys; from PIL import Image; i = Image.open(sys.argv[1]); "
                                 "print(i.format, i.size[0], i.size[1])"),
                  png});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("PNG 128 128"))
        << python.readAllStandardError().constData();

    // The copy is taken once and serves both comparisons. As nothing but the save lies between
    // them, it is the save that turns NeedSave from true to false.
    const std::unique_ptr<TQ_Quarvo> stored = map->CreateRootClassCopy();
    const auto* compare = static_cast<const TQClass_VYRA_Map*>(stored.get());
    EXPECT_TRUE(map->NeedSave(compare));
    Bytes(*map);
    EXPECT_FALSE(map->NeedSave(compare));

    QImage shown;
    EXPECT_TRUE(thumb->GetPreviewImage(shown));
    EXPECT_EQ(shown.size(), QSize(128, 128));
    // Neither empty nor damaged content can be decoded. GetPreviewImage then returns false but
    // still fills its argument: shown holds the good picture from before and must be replaced by
    // the placeholder.
    for (const QByteArray& content : {QByteArray(), QByteArray("\x89PNG broken")}) {
        thumb->SetThumbImage(std::make_unique<TQuarvoStream>(content));
        EXPECT_FALSE(thumb->GetPreviewImage(shown));
        EXPECT_EQ(shown, MapThumbPlaceholderImage());
    }
}

TEST_F(MapDocumentTest, RemovingLayersAsksAndFindsLayersByName) {
    auto map = Loaded(Bytes(*TwoLayerMap(Package)));
    auto viewer = Viewer();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    ASSERT_EQ(map->ActiveQuarvoLayer(), map->GetLayer(0));

    int answer = mrNo;
    // The handler captures answer by reference, so assigning a new value to it below changes the
    // reply to the next dialog without installing another handler.
    ExecModalHandler = [&](QDialog&) { return answer; };
    EXPECT_FALSE(map->RemoveActiveLayer());
    EXPECT_EQ(map->LayerCount(), 2);
    answer = mrYes;
    EXPECT_TRUE(map->RemoveActiveLayer());
    ASSERT_EQ(map->LayerCount(), 1);
    EXPECT_EQ(viewer->Items(), 1);
    // The remaining layer becomes active although it failed to load, because its empty layer
    // stands in the viewer.
    EXPECT_EQ(map->ActiveLayer(), map->GetLayer(0)->TatukLayer());
    // Takes the handler away before the local variable it refers to goes out of scope. The
    // removals by name below run without one.
    ExecModalHandler = nullptr;

    EXPECT_FALSE(map->RemoveLayerByName(QStringLiteral("Nowhere")));
    EXPECT_EQ(map->LayerCount(), 1);
    // Names are compared without regard to case: "MISSING" here and "missing" below both find the
    // layer "Missing".
    EXPECT_EQ(map->GetQuarvoLayerVector(QStringLiteral("MISSING")), map->GetLayer(0));
    EXPECT_TRUE(map->RemoveLayerByName(QStringLiteral("missing")));
    EXPECT_EQ(map->LayerCount(), 0);
    EXPECT_EQ(viewer->Items(), 0);
    EXPECT_EQ(map->ActiveLayer(), nullptr);
}

// The map window's legend as the map sees it, recording what the map asks of it.
class TRecordingLegend : public TGIS_ControlLegend {
public:
    TGIS_Layer* GISLayer() const override { return Layer; }
    void SetGISLayer(TGIS_Layer* ALayer) override { Layer = ALayer; }
    QString CurrentGroup() const override { return {}; }
    bool Visible() const override { return Shown; }
    // Keeps each call in order, even one that repeats the current state. A test can thus see that
    // the legend was hidden and then shown, which the final state alone would not reveal.
    void SetVisible(bool AValue) override {
        Shown = AValue;
        Visibility << AValue;
    }
    void Invalidate() override { ++Invalidated; }

    // A borrowed pointer that the legend does not free. The map has to set it anew or clear it
    // when the layer behind it goes away.
    TGIS_Layer* Layer = nullptr;
    bool Shown = true;
    QList<bool> Visibility;
    int Invalidated = 0;
};

TEST_F(MapDocumentTest, ARefreshRebuildsTheLayerBehindAHiddenLegendAndLayersExchangeInTheViewer) {
    auto map = Loaded(Bytes(*TwoLayerMap(Package)));
    auto viewer = Viewer();
    TRecordingLegend legend;
    map->RenderMap(viewer, &legend, TVYRA_LoadMode::UseCompleteLoading);
    TQClass_VYRA_LayerElementar* boreholes = map->GetLayer(0);
    EXPECT_EQ(legend.Layer, boreholes->TatukLayer());
    EXPECT_EQ(legend.Invalidated, 1);

    // a refresh that asks for new parameter values needs the layer's consent, which the base layer does not give
    EXPECT_FALSE(map->RefreshLayer(boreholes, true));
    int contentChanged = 0;
    // Set after the first build, so the count covers the refresh alone.
    map->OnMapActiveLayerContentChanged = [&] { ++contentChanged; };
    // the layer is made anew (the content-changed notice is its load's); its address proves nothing, as the new
    // layer may take the freed one's
    ASSERT_TRUE(map->RefreshLayer(boreholes, false));
    // One hide and one show, in this order: the legend is out of sight while its layer is replaced
    // and visible again afterwards.
    EXPECT_EQ(legend.Visibility, (QList<bool>{false, true}));
    EXPECT_EQ(contentChanged, 1);
    EXPECT_NE(boreholes->TatukLayer(), nullptr);
    EXPECT_EQ(map->ActiveLayer(), boreholes->TatukLayer());
    EXPECT_EQ(legend.Layer, boreholes->TatukLayer());
    // the rebuilt layer takes its place again at the bottom
    EXPECT_EQ(viewer->Item(0), boreholes->TatukLayer());
    // The lock taken for a rebuild has to be released again by the time RefreshLayer returns.
    EXPECT_FALSE(viewer->IsLocked());

    // The exchange must reach both the map's list and the viewer. Index 0 is the bottom layer and
    // the highest index the top one, so the boreholes move from bottom to top.
    map->ExchangeLayers(0, 1);
    EXPECT_EQ(map->GetLayer(1), boreholes);
    EXPECT_EQ(viewer->Item(1), boreholes->TatukLayer());
    EXPECT_TRUE(map->IsTopLayer(boreholes->TatukLayer()));
    EXPECT_TRUE(map->IsBottomLayer(map->GetLayer(0)->TatukLayer()));
}

TEST_F(MapDocumentTest, ALayerAddedToABuiltMapJoinsAllLayersOrIsShownAndDroppedWhenItFails) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto viewer = Viewer();
    TRecordingLegend legend;
    map->RenderMap(viewer, &legend, TVYRA_LoadMode::UseCompleteLoading);
    QStringList protocol;
    QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString& ACaption,
                                             const QString& AComment) {
        // One message adds three entries, so a size of 3 below means that exactly one was shown.
        protocol << ACaption << AComment << ALines.Text().trimmed();
    };
    auto add = [&](const QString& AFile, const QString& AName) {
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        layer->SetFileName(AFile);
        layer->LayerBasic()->SetDisplayName(AName);
        // The handler must be set before BuildLayer, because complete loading finishes inside that
        // call. LayerAddedLoaded takes a failed layer out of the map, so the layer pointer must
        // not be used after the build.
        layer->OnLayerLoaded = [&](TQ_Quarvo* ASender) { map->LayerAddedLoaded(ASender); };
        layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    };
    add(Package + QStringLiteral(".missing"), QStringLiteral("Broken"));
    EXPECT_EQ(map->LayerCount(), 0);
    ASSERT_EQ(protocol.size(), 3);
    EXPECT_EQ(protocol[0], GetText(7471));
    EXPECT_EQ(protocol[1], GetText(4846));
    EXPECT_TRUE(protocol[2].startsWith(GetTextFmt(4876, {QStringLiteral("Broken")})));

    const int invalidated = legend.Invalidated;
    add(Package, QStringLiteral("Boreholes"));
    ASSERT_EQ(map->LayerCount(), 1);
    TGIS_Layer* added = map->GetLayer(0)->TatukLayer();
    EXPECT_EQ(map->ActiveLayer(), added);
    EXPECT_EQ(legend.Layer, added);
    EXPECT_EQ(viewer->GroupOf(added), GetText(4998));
    // the legend shows the group's new member
    EXPECT_EQ(legend.Invalidated, invalidated + 1);
    // the view shows the new layer
    const TGIS_Extent shown = viewer->VisibleExtent();
    // The boreholes lie between x 500250 and 500750, so the view has to reach at least from one to
    // the other.
    EXPECT_LE(shown.XMin, 500250);
    EXPECT_GE(shown.XMax, 500750);

    // without a legend the groups are not shown, and the layer joins none
    auto bare = CreateRoot<TQClass_VYRA_Map>();
    auto bareViewer = Viewer();
    bare->RenderMap(bareViewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    auto* layer = bare->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    layer->SetFileName(Package);
    layer->OnLayerLoaded = [&](TQ_Quarvo* ASender) { bare->LayerAddedLoaded(ASender); };
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    ASSERT_EQ(bare->LayerCount(), 1);
    EXPECT_EQ(bare->ActiveLayer(), layer->TatukLayer());
    EXPECT_TRUE(bareViewer->GroupLayers(GetText(4998)).isEmpty());
}

TEST_F(MapDocumentTest, TheLegendAndTheListenersLetGoOfAnActiveLayerThatIsFreed) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    // The second layer gets a file of its own, which can be deleted and restored later without
    // touching the package of the first.
    const QString copy = Folder.filePath(QStringLiteral("copy.gpkg"));
    ASSERT_TRUE(QFile::copy(Package, copy));
    for (const QString& file : {Package, copy}) {
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        layer->SetFileName(file);
    }
    TRecordingLegend legend;
    auto viewer = Viewer();
    map->RenderMap(viewer, &legend, TVYRA_LoadMode::UseCompleteLoading);
    int changed = 0;
    map->OnMapActiveLayerChanged = [&] { ++changed; };

    // the active layer removed: the next one becomes active, announced once
    map->SetActiveLayer(map->GetLayer(0)->TatukLayer());
    // Clears what choosing the active layer may have counted, so that the removal is measured
    // alone.
    changed = 0;
    map->RemoveVYRALayer(0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(legend.Layer, viewer->Item(0));

    // a rebuild that fails leaves no active layer
    TQClass_VYRA_LayerElementar* last = map->GetLayer(0);
    ASSERT_TRUE(QFile::remove(copy));
    changed = 0;
    // The result is true although the file is gone: it says that the refresh was carried out, not
    // that the layer loaded. The failure shows in the missing kernel layer, whereas a failed layer
    // in a full build of the map gets an empty one.
    ASSERT_TRUE(map->RefreshLayer(last, false));
    EXPECT_EQ(last->TatukLayer(), nullptr);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(legend.Layer, nullptr);
    EXPECT_EQ(map->ActiveLayer(), nullptr);

    // the last layer removed while active: none is active
    ASSERT_TRUE(QFile::copy(Package, copy));
    ASSERT_TRUE(map->RefreshLayer(last, false));
    // With the file back, the rebuilt layer is active again without a call to SetActiveLayer. The
    // removal below relies on this.
    ASSERT_EQ(legend.Layer, last->TatukLayer());
    changed = 0;
    map->RemoveVYRALayer(0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(legend.Layer, nullptr);
    EXPECT_EQ(map->ActiveLayer(), nullptr);
}

TEST_F(MapDocumentTest, WebLayersAndLayerKindsAreFound) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    // Runs through the kinds by number and ends at lt_QuarvoDatapool. A kind numbered above it
    // would not be covered until this bound is moved.
    for (int kind = 0; kind <= int(TVYRALayerType::lt_QuarvoDatapool); ++kind) {
        const auto type = TVYRALayerType(kind);
        layer->LayerBasic()->SetLayerType(type);
        const bool web =
            type == TVYRALayerType::lt_WMS || type == TVYRALayerType::lt_TMS || type == TVYRALayerType::lt_WMTS;
        EXPECT_EQ(map->HasWebLayer(), web) << kind;
        EXPECT_TRUE(map->ContainsLayerType(type));
        // The mask holds the bits of all kinds except the layer's own, so a match would mean that
        // the wrong bit was tested.
        EXPECT_FALSE(map->ContainsLayerClass(~LayerTypeBit(type)));
    }
}

TEST_F(MapDocumentTest, TheMapClassesHaveTheirNumbersAndTheirPropertyFramesWaitOnlyForTheirFrames) {
    struct TCase {
        quint16 Number;
        const char* Name;
    };
    // Stored maps name their classes by these numbers, as the dump and the version 2 stream above
    // show. A changed number would make existing files unreadable, so the lookup is checked in
    // both directions, number to class and name to number.
    for (const TCase& c :
         {TCase{683, "TQClass_VYRA_Layers"}, TCase{684, "TQClass_VYRA_Map"}, TCase{685, "TQClass_VYRA_LayerElementar"},
          TCase{687, "TQClass_VYRA_LayerBasic"}, TCase{778, "TQClass_VYRA_MapSettings"},
          TCase{967, "TQClass_VYRA_QuickSearchParams"}, TCase{1126, "TQClass_VYRA_SpecialParams"},
          TCase{1210, "TQClass_VYRA_LayerElementarVector"}, TCase{1350, "TQClass_VYRA_WebMapSettings"},
          TCase{1365, "TQClass_VYRA_MapStartView"}, TCase{1526, "TQClass_VYRA_MapThumb"}}) {
        const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(c.Number);
        ASSERT_NE(cls, nullptr) << c.Number;
        EXPECT_EQ(cls->Name, QLatin1String(c.Name));
        EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClassGUID(QLatin1String(c.Name)), c.Number);
    }
    const QStringList keys{"TQClass_VYRA_LayerBasic", "TQClass_VYRA_MapSettings",    "TQClass_VYRA_MapStartView",
                           "TQClass_VYRA_MapThumb",   "TQClass_VYRA_WebMapSettings", "TQClass_VYRA_QuickSearchParams"};
    // Each row lists the names that a property frame still waits for. Rows may remain for other
    // reasons, but none may be waiting for one of these map classes.
    for (const TUnresolvedFrameRegistration& row : UnresolvedPropertyFrameRegistrations())
        for (const QString& key : keys) EXPECT_FALSE(row.MissingNames.contains(key)) << key;
}

} // namespace
