// Archive-document and web layers: files of the project archive (a shape file made by ogr2ogr, a GeoTIFF made by
// gdal_translate) built on pool tasks into a map and drawn; missing documents and old map formats; tile layers
// against a tile server on 127.0.0.1, and the addresses that are refused; a map freed while a task still runs.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/MapTestFixture.h"
#include "map/MapTileServer.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "map/analysis/TGisHelper.h"
#include "map/convert/ui/GetWMSLayerInfo.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "map/layers/TQClass_VYRA_LayerADC.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Shared by the documents that AddDocument stores; each gets it as its project link.
const QString Project = QStringLiteral("ABC123");

// Turns a thrown EQuarvoError into its number, so that a test can compare it in one line. A result
// of 0 stands for a call that returned normally; an exception of another type is not caught here
// and fails the test.
int ErrorOf(const std::function<void()>& ACall) {
    try {
        ACall();
    } catch (const EQuarvoError& E) {
        return E.QDError();
    }
    return 0;
}

// The layer's error list without the first line (4876).
QStringList ErrorsAfterHead(const TQClass_VYRA_LayerElementar& ALayer) {
    // On an empty list mid(1) gives an empty list again, so a layer without errors makes the
    // comparison fail instead of reading past the end.
    return ALayer.ErrorStack().mid(1);
}

// Base of the tests that need a document archive: the database comes from DatabaseObjectTestBase,
// the files of linked documents lie in a temporary folder.
class MapArchiveLayerTest : public DatabaseObjectTestBase {
protected:
    // The base has to run first because it provides Database. When it has stopped the set-up, the
    // return keeps the table creation from running. A failed ASSERT here makes GoogleTest skip the
    // test body.
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        ASSERT_TRUE(Folder.isValid());
    }
    // The wait runs the event loop for up to 20 seconds, so notifications posted by tasks can
    // still be delivered. It is an EXPECT and not an ASSERT, so the base's clean-up runs even when
    // a task is still counted.
    void TearDown() override {
        // No task may outlive the test's objects.
        EXPECT_TRUE(QTest::qWaitFor([] { return TVYRALoaderADC::RunningTasks() == 0; }, 20000));
        DatabaseObjectTestBase::TearDown();
    }

    // Stores a document in one of two ways. With ALinkedFile set, the item carries just the path
    // and AContent is ignored; with an empty path, the bytes travel in ADC_DATA together with
    // their size. The id is read from the item after the insert.
    int AddDocument(const QString& AName, const QString& AType, const QString& ALinkedFile,
                    const QByteArray& AContent) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
        item->SetADCLink_PRJID(Project);
        item->SetADC_FILE(ALinkedFile);
        if (ALinkedFile.isEmpty()) {
            item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
            item->SetADC_SIZE(int(AContent.size()));
        }
        // The flag is true exactly when ADC_DATA was filled above, so a linked document is added
        // without content.
        Database->DOCUMENTS_AddDocument(*item, ALinkedFile.isEmpty());
        return item->ADC_ID();
    }

    // The boreholes as a shape file (linked) and the grid as a GeoTIFF (stored in the database).
    void AddFixtureDocuments() {
        // The shape file is linked by its path, so it must stay in Folder until the layers built
        // from it are finished. Run answers with an empty string on success; any other text is
        // printed as the reason of the failure.
        const QString shape = Folder.filePath(QStringLiteral("boreholes.shp"));
        ASSERT_EQ(
            gisfixture::Run(QStringLiteral("ogr2ogr"),
                            {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), QStringLiteral("-a_srs"),
                             QStringLiteral("EPSG:25832"), QStringLiteral("-oo"), QStringLiteral("X_POSSIBLE_NAMES=X"),
                             QStringLiteral("-oo"), QStringLiteral("Y_POSSIBLE_NAMES=Y"), QStringLiteral("-oo"),
                             QStringLiteral("KEEP_GEOM_COLUMNS=NO"), shape, BoreholeTable()}),
            QString());
        const QString grid = Folder.filePath(QStringLiteral("grid.tif"));
        ASSERT_EQ(gisfixture::Run(QStringLiteral("gdal_translate"),
                                  {QStringLiteral("-q"), QStringLiteral("-a_srs"), QStringLiteral("EPSG:25832"),
                                   QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/map/grid.xyz"), grid}),
                  QString());
        // The whole GeoTIFF is read into memory and handed over as content. The layer built from
        // GridID therefore depends on the database and not on this file.
        QFile tif(grid);
        ASSERT_TRUE(tif.open(QIODevice::ReadOnly));
        ShapeID = AddDocument(QStringLiteral("Boreholes"), QStringLiteral("SHP"), shape, {});
        GridID = AddDocument(QStringLiteral("Grid"), QStringLiteral("TIF"), {}, tif.readAll());
    }

    // Gives a map that can read the archive. CurrentDB is a plain pointer to the fixture's
    // database, which the map does not own here. The code 25832 equals the system both fixture
    // files are written in, so data and map share their coordinates.
    std::unique_ptr<TQClass_VYRA_Map> NewMap() {
        auto map = CreateRoot<TQClass_VYRA_Map>();
        map->CurrentDB = Database.get();
        map->MapSettings()->SetEPSGCode(25832);
        return map;
    }

    // Appends a layer that refers to a document by id, without building it; that happens in
    // RenderMap. The order of the calls is the order of the layers. The pointer belongs to the
    // map's collection, so callers must not delete it.
    static TQClass_VYRA_LayerADC* AddLayer(TQClass_VYRA_Map& AMap, int AID, const QString& AType,
                                           const QString& AName) {
        auto* layer = AMap.VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerADC>();
        layer->SetADC_ID(quint32(AID));
        layer->LayerBasic()->SetLayerTypeByADCType(AType);
        layer->LayerBasic()->SetDisplayName(AName);
        return layer;
    }

    static std::shared_ptr<IGIS_Viewer> NewViewer(const QSize& ASize) {
        auto viewer = std::make_shared<IGIS_Viewer>();
        viewer->SetSize(ASize);
        return viewer;
    }

    // The white ground makes the result independent of what the image memory held before, and a
    // place without data shows up as white.
    static QImage Draw(const IGIS_Viewer& AViewer) {
        QImage image(AViewer.Size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        AViewer.Draw(painter);
        return image;
    }

    // Removed with its files when the fixture object is destroyed, which is after TearDown has
    // waited for the tasks.
    QTemporaryDir Folder;
    // Both ids stay 0 until AddFixtureDocuments has run, so tests that use them must call it
    // first.
    int ShapeID = 0;
    int GridID = 0;
};

// Runs the complete path: documents in, tasks load them, the viewer receives both kernel layers,
// and the drawn pixels are compared at map coordinates.
TEST_P(MapArchiveLayerTest, AShapeFileAndAGeoTiffOfTheArchiveBuildOnTasksAndDrawWhereTheirDataLies) {
    AddFixtureDocuments();
    auto map = NewMap();
    AddLayer(*map, GridID, QStringLiteral("TIF"), QStringLiteral("Grid"));
    TQClass_VYRA_LayerADC* boreholes = AddLayer(*map, ShapeID, QStringLiteral("SHP"), QStringLiteral("Boreholes"));
    // The marker's colour has to agree with BoreholeColor, which the pixel checks compare exactly.
    // An outline width of 0 leaves the fill as the marker's one colour.
    boreholes->LayerBasic()->SetLayerConfigString(
        QStringLiteral("Marker.Style=Circle\r\nMarker.Size=240\r\n"
                       "Marker.Color=0xFFC81428\r\nMarker.OutlineWidth=0\r\n"));
    int loaded = 0;
    map->OnMapLoaded = [&] { ++loaded; };
    auto viewer = NewViewer(QSize(400, 400));
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseThreadLoading);
    // The notification must not come from inside RenderMap in this mode; it arrives while qWaitFor
    // runs the event loop.
    EXPECT_EQ(loaded, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded > 0; }, 20000));
    // Gives a second notification time to arrive. Without this pause the next check could pass
    // before a duplicate had been delivered.
    QTest::qWait(50);
    EXPECT_EQ(loaded, 1);

    ASSERT_FALSE(map->ContainsErrorLayer()) << map->GetLayer(0)->ErrorText().toStdString() << "\n"
                                            << map->GetLayer(1)->ErrorText().toStdString();
    ASSERT_EQ(viewer->Items(), 2);
    // Item 0 is drawn first. With the order reversed the grid would cover the borehole markers and
    // the colour checks would fail.
    EXPECT_EQ(viewer->Item(0), map->GetLayer(0)->TatukLayer()); // the grid at the bottom, as listed
    EXPECT_EQ(boreholes->GetObjIDFieldname(), QStringLiteral("GIS_UID"));
    // The web map's copy of the layer: GeoJSON in the map's system.
    const QString json = boreholes->WEBMAP_ExportToJSON(Folder.filePath(QStringLiteral("boreholes.json")));
    EXPECT_TRUE(json.contains(QLatin1String("\"FeatureCollection\""))) << json.left(300).toStdString();
    EXPECT_TRUE(json.contains(QLatin1String("BH 2"))) << json.left(300).toStdString();

    viewer->SetVisibleExtent(gisfixture::Area);
    const QImage image = Draw(*viewer);
    // Reads the pixel under a map position. Going through MapToScreen keeps the checks valid if
    // the viewer's size or extent changes.
    const auto at = [&](double AX, double AY) { return image.pixelColor(viewer->MapToScreen({AX, AY}).toPoint()); };
    EXPECT_EQ(at(500250, 5540750), BoreholeColor);
    EXPECT_EQ(at(500750, 5540250), BoreholeColor);
    // The grid in grey from its lowest value (north-west, black) to its highest (south-east, white).
    EXPECT_LT(at(500125, 5540875).lightness(), 20);
    EXPECT_GT(at(500875, 5540125).lightness(), 235);
    // A cell in between checks that the grey scale is linear: 6 of 15 steps give 255 * 6 / 15 =
    // 102, and the tolerance of 12 accepts 90 to 114.
    EXPECT_NEAR(at(500625, 5540625).lightness(), 255 * 6 / 15, 12);
}

// Two kinds of failure are told apart: a missing document is recorded on the layer and the map
// still reports itself as loaded, while a missing database makes RenderMap throw.
TEST_P(MapArchiveLayerTest, AMissingDocumentGivesTwoErrorLinesAndNoKernelLayer) {
    auto map = NewMap();
    TQClass_VYRA_LayerADC* layer = AddLayer(*map, 4711, QStringLiteral("SHP"), QStringLiteral("Gone"));
    int loaded = 0;
    map->OnMapLoaded = [&] { ++loaded; };
    map->RenderMap(NewViewer(QSize(100, 100)), nullptr, TVYRA_LoadMode::UseThreadLoading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded > 0; }, 5000));
    // The order matters: first the general line with the layer's display name, then the cause with
    // the document id.
    EXPECT_EQ(layer->ErrorStack(), QStringList({GetTextFmt(4876, {QStringLiteral("Gone")}), GetTextFmt(2132, {4711})}));
    EXPECT_EQ(layer->TatukLayer(), nullptr);
    EXPECT_TRUE(map->ContainsErrorLayer());

    // Without a database the build is refused.
    auto orphan = CreateRoot<TQClass_VYRA_Map>();
    // The id plays no part, because the missing CurrentDB stops the build. Complete loading lets
    // the exception reach the caller directly.
    AddLayer(*orphan, 1, QStringLiteral("SHP"), QStringLiteral("Any"));
    try {
        orphan->RenderMap(NewViewer(QSize(100, 100)), nullptr, TVYRA_LoadMode::UseCompleteLoading);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("internal Error: 575A/300312"));
    }
}

// Makes an old file out of a new one: a map is saved in the current format, its version byte is
// set back to 3, and the bytes are read into a second map.
TEST_P(MapArchiveLayerTest, AMapOfFormatThreeReadsTheOldIdAndRefusesIdsAboveSixteenBits) {
    auto stored = NewMap();
    // The current id is 0 and just the old id is set, so the 17 found after reading can have come
    // from the old field alone.
    TQClass_VYRA_LayerADC* layer = AddLayer(*stored, 0, QStringLiteral("SHP"), QStringLiteral("Old"));
    layer->SetOldDocumentID(17);
    TQuarvoStream stream;
    stored->SaveQuarvoClassToStream(stream);
    QByteArray bytes = stream.Bytes();
    // The header: old id (16 bits), the identifier's length (16 bits) and bytes, then the two version bytes.
    const int identifierLength = quint8(bytes[2]) | (quint8(bytes[3]) << 8);
    // The first version byte follows two 16-bit fields and the identifier: an identifier of 10
    // bytes puts it at index 14. The check for 6 comes before the patch, so a changed header or a
    // raised format version fails here and not as a confusing read error. The second version byte
    // keeps its value.
    ASSERT_EQ(bytes[4 + identifierLength], 6);
    bytes[4 + identifierLength] = 3;

    auto map = CreateRoot<TQClass_VYRA_Map>();
    TQuarvoStream old(bytes);
    map->LoadQuarvoClassFromStream(old);
    EXPECT_EQ(map->InternalVersion(), 3);
    auto* reread = dynamic_cast<TQClass_VYRA_LayerADC*>(map->GetLayer(0));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->ADC_ID(), 17u);

    map->CurrentDB = Database.get();
    // 70000 is above 65535, the largest value of a 16-bit id. The map still counts as format 3
    // after loading, so rendering is refused with 5069 before it matters that no such document
    // exists.
    reread->SetADC_ID(70000);
    EXPECT_EQ(ErrorOf([&] { map->RenderMap(NewViewer(QSize(100, 100)), nullptr, TVYRA_LoadMode::UseCompleteLoading); }),
              5069);
}

// Two semaphores fix the order of events, so the map is freed while the task is inside its
// preparation and not by chance before or after it.
TEST_P(MapArchiveLayerTest, AMapFreedWhileItsLayerPreparesOnATaskEndsCleanly) {
    AddFixtureDocuments();
    QSemaphore entered, release;
    // The hook runs on the task: it reports its arrival and then blocks until the test lets it go.
    // A single layer is added, so one release is enough.
    TVYRALoaderADC::PrepareLayerHook = [&] {
        entered.release();
        release.acquire();
    };
    auto map = NewMap();
    AddLayer(*map, GridID, QStringLiteral("TIF"), QStringLiteral("Grid"));
    bool loaded = false;
    map->OnMapLoaded = [&] { loaded = true; };
    auto viewer = NewViewer(QSize(100, 100));
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseThreadLoading);
    // Blocks this thread without running the event loop. That is sufficient, because the signal
    // comes from the task's thread.
    ASSERT_TRUE(entered.tryAcquire(1, 10000));
    // Map and viewer go while the task is held. Releasing it afterwards makes the task finish with
    // both of its former partners gone.
    map.reset();
    viewer.reset();
    release.release();
    // The wait also runs the event loop, so a notification that was sent in spite of the freed map
    // would have a chance to set loaded before it is checked.
    EXPECT_TRUE(QTest::qWaitFor([] { return TVYRALoaderADC::RunningTasks() == 0; }, 10000));
    EXPECT_FALSE(loaded);
}

// The field is chosen by name and rank, not by its place in the table.
TEST_P(MapArchiveLayerTest, TheObjectIdFieldIsInvidThenAdcIdThenTheShapeId) {
    struct TCase {
        const char* Header;
        const char* Field;
    };
    auto map = NewMap();
    // Rendering the empty map first gives it a viewer, so that AddLayerFromDoc can build each
    // layer at once; the loop reads the kernel layer without waiting.
    map->RenderMap(NewViewer(QSize(100, 100)), nullptr, TVYRA_LoadMode::UseCompleteLoading);
    // In the first case ADC_ID stands before INVID and INVID still wins. In the second ADC_ID is
    // found behind another column. The third has neither name and falls back to GIS_UID.
    for (const TCase& c :
         {TCase{"ADC_ID,INVID,NAME", "INVID"}, TCase{"NAME,ADC_ID", "ADC_ID"}, TCase{"NAME,KIND", "GIS_UID"}}) {
        const int id =
            AddDocument(QLatin1String(c.Field), QStringLiteral("CSV"), {}, QByteArray(c.Header) + "\n1,2,3\n");
        const auto document = Database->DOCUMENTS_ReadDocumentItem(id);
        // The very small and the very large bound test the number texts at both ends of the range;
        // 2 and 3.5 have to appear without trailing zeros.
        map->AddLayerFromDoc(*document, 25832, {1e-5, 2, 3.5, 1.5e13}, {});
        auto* layer = dynamic_cast<TQClass_VYRA_LayerADC*>(map->GetLayer(map->LayerCount() - 1));
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->TatukLayer(), nullptr) << layer->ErrorText().toStdString();
        EXPECT_EQ(layer->GetObjIDFieldname(), QLatin1String(c.Field));
        // the numbers in the general form with a point
        EXPECT_EQ(layer->SpecialParamString(), QStringLiteral("XMIN=") + FloatToStrGeneralPoint(1e-5) +
                                                   QStringLiteral("\r\nYMIN=2\r\nXMAX=3.5\r\nYMAX=") +
                                                   FloatToStrGeneralPoint(1.5e13) + QStringLiteral("\r\n"));
        EXPECT_EQ(layer->EPSGCode(), 25832u);
    }

    // A document of a kind without a reader ends its build at once, without a kernel layer.
    auto kml = NewMap();
    AddLayer(*kml, AddDocument(QStringLiteral("Track"), QStringLiteral("KML"), {}, "<kml/>"), QStringLiteral("KML"),
             QStringLiteral("Track"));
    int loaded = 0;
    kml->OnMapLoaded = [&] { ++loaded; };
    kml->RenderMap(NewViewer(QSize(100, 100)), nullptr, TVYRA_LoadMode::UseThreadLoading);
    // There is no wait before this check: although threaded loading is asked for, the notification
    // must have come before RenderMap returned.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(kml->GetLayer(0)->TatukLayer(), nullptr);
}

// Drives the loader directly on this thread, without a map or a database.
TEST_P(MapArchiveLayerTest, AnImageTakesTheExtentOfItsParametersAndKeepsItsOwnWithoutThem) {
    AddFixtureDocuments();
    const QString grid = Folder.filePath(QStringLiteral("grid.tif"));
    struct TCase {
        const char* Params;
        TGIS_Extent Expected;
    };
    // The second case has decimal commas: YMIN=0,5 becomes 0.5 and XMAX=4,5 becomes 4.5. In the
    // third XMIN is no number, and then the other three values are dropped too, so the image keeps
    // its own extent and does not get a mixed one.
    for (const TCase& c :
         {TCase{"", gisfixture::Area}, TCase{"XMIN=0\r\nYMIN=0,5\r\nXMAX=4,5\r\nYMAX=8\r\n", {0, 0.5, 4.5, 8}},
          TCase{"XMIN=x\r\nYMIN=0\r\nXMAX=4\r\nYMAX=8\r\n", gisfixture::Area}}) {
        TVYRALayerLoaderADC_Simple worker(nullptr);
        // The layer type is set to an image kind although the file is a GeoTIFF. The file thus
        // brings an extent of its own, which the parameters can replace.
        worker.LayerType = TVYRALayerType::lt_PNG;
        worker.FileName = grid;
        worker.SpecialParamString = QLatin1String(c.Params);
        // PrepareLayer has to come before OpenLayer; the extent is read after both.
        worker.PrepareLayer();
        worker.OpenLayer();
        ASSERT_NE(worker.TatukLayer(), nullptr);
        const TGIS_Extent extent = worker.TatukLayer()->Extent();
        EXPECT_DOUBLE_EQ(extent.XMin, c.Expected.XMin) << c.Params;
        EXPECT_DOUBLE_EQ(extent.YMin, c.Expected.YMin) << c.Params;
        EXPECT_DOUBLE_EQ(extent.XMax, c.Expected.XMax) << c.Params;
        EXPECT_DOUBLE_EQ(extent.YMax, c.Expected.YMax) << c.Params;
    }
}

// The parameter is the name of the database kind. It also becomes the suffix of the test names, so
// it may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Databases, MapArchiveLayerTest, ::testing::Values("SQLite"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- web layers

class MapWebLayerTest : public QuarvoTest {};

TEST_F(MapWebLayerTest, ATileLayerRequestsOnlyTilesOfItsAddressAndDrawsThem) {
    TileServer server;
    const quint16 port = server.Start();
    ASSERT_NE(port, 0);
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(3857);
    auto viewer = std::make_shared<IGIS_Viewer>();
    viewer->SetSize(QSize(512, 512));
    // The map is rendered while still empty, so that PrepareTMSLayer finds a viewer and builds the
    // layer immediately.
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    map->PrepareTMSLayer(QStringLiteral("http://127.0.0.1:") + QString::number(port) + QStringLiteral("/tiles"),
                         QStringLiteral("Tiles"));
    ASSERT_EQ(map->LayerCount(), 1);
    ASSERT_NE(map->GetLayer(0)->TatukLayer(), nullptr) << map->GetLayer(0)->ErrorText().toStdString();
    // The same address again adds nothing.
    map->PrepareTMSLayer(QStringLiteral("http://127.0.0.1:") + QString::number(port) + QStringLiteral("/tiles"),
                         QStringLiteral("Tiles"));
    EXPECT_EQ(map->LayerCount(), 1);

    // This is the full square of EPSG:3857. On 512 by 512 pixels it takes two by two tiles of 256
    // pixels, so the pixels 128 and 384 are tile centres: (384, 128) lies in column 1, row 0.
    viewer->SetVisibleExtent({-20037508.34, -20037508.34, 20037508.34, 20037508.34});
    QImage image(viewer->Size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    viewer->Draw(painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(128, 128), TileServer::TileColor(0, 0));
    EXPECT_EQ(image.pixelColor(384, 128), TileServer::TileColor(1, 0));
    EXPECT_EQ(image.pixelColor(128, 384), TileServer::TileColor(0, 1));
    EXPECT_EQ(image.pixelColor(384, 384), TileServer::TileColor(1, 1));
    const QStringList requests = server.Requests();
    EXPECT_FALSE(requests.isEmpty());
    // Every request has to stay below the given address and have the form of three numbers and
    // .png, for example /tiles/1/0/1.png.
    for (const QString& path : requests)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^/tiles/\\d+/\\d+/\\d+\\.png$")).match(path).hasMatch())
            << path.toStdString();
}

TEST_F(MapWebLayerTest, AWmsLayerTakesItsLayerFromTheCapabilitiesAndIsAddedOnce) {
    TileServer server;
    const quint16 port = server.Start();
    ASSERT_NE(port, 0);
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(4326);
    auto viewer = std::make_shared<IGIS_Viewer>();
    viewer->SetSize(QSize(200, 200));
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    const QString url = QStringLiteral("http://127.0.0.1:") + QString::number(port) + QStringLiteral("/wms");
    // Collects what the map would show to the user; it is printed if no layer was added, together
    // with the requests the server saw.
    QString protocol;
    QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString&, const QString&) {
        protocol = ALines.Text();
    };
    map->PrepareWMSLayer(url, QStringLiteral("Roads"), QStringLiteral("roads"), QStringLiteral("image/png"), 4326,
                         TVYRALayerType::lt_WMS);
    ASSERT_EQ(map->LayerCount(), 1) << protocol.toStdString() << server.Requests().join(QLatin1Char(' ')).toStdString();
    const auto* wms = dynamic_cast<const TGIS_LayerWMS*>(map->GetLayer(0)->TatukLayer());
    ASSERT_NE(wms, nullptr) << map->GetLayer(0)->ErrorText().toStdString();
    EXPECT_EQ(wms->OfferedCoordinateSystems(), QStringList{QStringLiteral("EPSG:4326")});
    EXPECT_EQ(wms->ForcedEPSG(), 4326);
    // The same arguments again must leave the count at 1, without an exception.
    map->PrepareWMSLayer(url, QStringLiteral("Roads"), QStringLiteral("roads"), QStringLiteral("image/png"), 4326,
                         TVYRALayerType::lt_WMS);
    EXPECT_EQ(map->LayerCount(), 1);

    // Ten degrees on 200 pixels in each direction, so the pixel (100, 100) read below lies at 10
    // east, 50 north.
    viewer->SetVisibleExtent({5, 45, 15, 55});
    QImage image(viewer->Size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    viewer->Draw(painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(100, 100), TileServer::WmsColor);
    bool mapRequested = false;
    for (const QString& path : server.Requests()) mapRequested = mapRequested || path == QLatin1String("/wms");
    EXPECT_TRUE(mapRequested);
}

// The parameters are set on the layer as a stored map would carry them. RenderMap does not throw
// for them; the refusal is found in the layer's own error list.
TEST_F(MapWebLayerTest, StoredAddressesThatAreNotOnTheWebAreRefusedAsTheLayersError) {
    struct TCase {
        TVYRALayerType Kind;
        const char* Params;
        const char* Refused;
    };
    // The addresses come in different shapes: a file URL in a key, a whole XML description, a GDAL
    // virtual path and XML in place of a WMS path. Refused is the text expected after the colon of
    // the message.
    const TCase cases[] = {
        {TVYRALayerType::lt_TMS, "[Map Layer]\r\nUrl1=file:///etc/passwd\r\n", "file:///etc/passwd"},
        {TVYRALayerType::lt_TMS,
         "<GDAL_WMS><Service name=\"TMS\"><ServerUrl>file:///etc</ServerUrl></Service>"
         "</GDAL_WMS>",
         ""},
        {TVYRALayerType::lt_WMTS, "Path=/vsicurl/http://127.0.0.1/x\r\nLayer=a;b\r\n", "/vsicurl/http://127.0.0.1/x"},
        {TVYRALayerType::lt_WMS, "PATH=<GDAL_WMS></GDAL_WMS>\r\nLAYER=a\r\nEPSG=3857\r\n", "<GDAL_WMS></GDAL_WMS>"},
    };
    for (const TCase& c : cases) {
        auto map = CreateRoot<TQClass_VYRA_Map>();
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerADC>();
        layer->LayerBasic()->SetLayerType(c.Kind);
        layer->LayerBasic()->SetDisplayName(QStringLiteral("Web"));
        layer->SetSpecialParamString(QLatin1String(c.Params));
        // No CurrentDB is set: unlike an archive document, a web layer gets as far as its own
        // address check without a database.
        map->RenderMap(std::make_shared<IGIS_Viewer>(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
        EXPECT_EQ(layer->TatukLayer(), nullptr) << c.Params;
        // Comparing the whole list also proves that no further error follows the refusal.
        EXPECT_EQ(ErrorsAfterHead(*layer), QStringList{GetText(8516) + QStringLiteral(": ") + QLatin1String(c.Refused)})
            << c.Params;
    }
}

// Checks the texts handed to the kernel layers. OpenLayer is not called, so the host name h need
// not exist.
TEST_F(MapWebLayerTest, WebParametersBecomeTheKernelLayersPaths) {
    TVYRALayerLoaderADC_Simple wms(nullptr);
    wms.LayerType = TVYRALayerType::lt_WMS;
    wms.SpecialParamString = QStringLiteral("PATH=http://h/wms\r\nLAYER=roads\r\nFORMAT=image/png\r\nEPSG=25832\r\n");
    wms.PrepareLayer();
    const auto* layer = dynamic_cast<const TGIS_LayerWMS*>(wms.TatukLayer());
    ASSERT_NE(layer, nullptr);
    // The path holds the address and the format; the EPSG value does not appear in it but arrives
    // as the forced code.
    EXPECT_EQ(layer->Path(), QStringLiteral("http://h/wms?\rFORMAT=image/png"));
    EXPECT_EQ(layer->ForcedEPSG(), 25832);

    // A WMS without a numeric EPSG code fails with the conversion error.
    wms.SpecialParamString = QStringLiteral("PATH=http://h/wms\r\nLAYER=roads\r\n");
    EXPECT_THROW(wms.PrepareLayer(), EConvertError);

    TVYRALayerLoaderADC_Simple wmts(nullptr);
    wmts.LayerType = TVYRALayerType::lt_WMTS;
    // The layer value has two parts divided by a semicolon: from ortho;default just ortho reaches
    // the path. InvertAxis=False is written although it is not given.
    wmts.SpecialParamString = QStringLiteral("Path=http://h/wmts\r\nLayer=ortho;default\r\nFormat=image/jpeg\r\n"
                                             "TileMatrixSet=EPSG:3857\r\n");
    wmts.PrepareLayer();
    const auto* tiles = dynamic_cast<const TGIS_LayerWMTS*>(wmts.TatukLayer());
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->Path(), QStringLiteral("[Map Layer]\r\nStorage=WMTS\r\nUrl=http://h/wmts\r\nInvertAxis=False\r\n"
                                            "Layer=ortho\r\nImageFormat=image/jpeg\r\nTileMatrixSet=EPSG:3857\r\n"));
    // The description GDAL gets is written here, escaped.
    const QByteArray description =
        GisWMTSDescription(QStringLiteral("Url=http://h/wmts?a=1&b=2\r\nLayer=x"), QStringLiteral("/tmp/c"));
    EXPECT_TRUE(description.contains("<GetCapabilitiesUrl>http://h/wmts?a=1&amp;b=2</GetCapabilitiesUrl>"))
        << description.toStdString();
}

// The ADO value itself contains equals signs and semicolons, so the file has to be taken out of
// its Data Source entry and not from a simple split of the line.
TEST_F(MapWebLayerTest, AnAccessLayerIsRefusedWithItsDatabaseFileNotWithTheProviderText) {
    TVYRALayerLoaderADC_Simple mdb(nullptr);
    mdb.LayerType = TVYRALayerType::lt_MDB;
    mdb.SpecialParamString = QStringLiteral("LAYER=wells\r\nDIALECT=MSJET\r\n"
                                            "ADO=Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/site.mdb\r\n");
    try {
        mdb.PrepareLayer();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(11600, {QStringLiteral("/data/site.mdb")}));
        EXPECT_FALSE(E.Message.contains(QStringLiteral("Provider"))) << E.Message.toStdString();
    }
    EXPECT_EQ(mdb.TatukLayer(), nullptr);
}

TEST_F(MapWebLayerTest, ATileConfigurationIsAddedOnceAndDocumentLinksFollowARenumbering) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->RenderMap(std::make_shared<IGIS_Viewer>(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
    auto config = CreateRoot<TQClass_VYRA_TMSConfig>();
    config->SetServiceName(QStringLiteral("Local tiles"));
    // Opening a tile layer asks the server nothing yet.
    config->SetServiceConfigString(
        TGisHelper::GetTMSParamsString(QStringLiteral("Local tiles"), QStringLiteral("http://127.0.0.1:9/t")));
    // An empty answer means success. The answer is a text for the user, while a repeated
    // configuration is reported by an exception.
    EXPECT_EQ(map->PrepareTMSLayer(*config), QString());
    ASSERT_EQ(map->LayerCount(), 1);
    ASSERT_NE(dynamic_cast<TGIS_LayerWebTiles*>(map->GetLayer(0)->TatukLayer()), nullptr)
        << map->GetLayer(0)->ErrorText().toStdString();
    // This overload throws on a duplicate, whereas the one taking an address and a name silently
    // adds nothing.
    EXPECT_EQ(ErrorOf([&] { (void)map->PrepareTMSLayer(*config); }), 10359);
    EXPECT_EQ(map->LayerCount(), 1);
    // Without a tile address (an installation that names no tile server) no layer is added; the answer says why.
    auto unset = CreateRoot<TQClass_VYRA_TMSConfig>();
    unset->SetServiceName(QStringLiteral("No tiles"));
    // An address made of a single space counts as no address.
    unset->SetServiceConfigString(TGisHelper::GetTMSParamsString(QStringLiteral("No tiles"), QStringLiteral(" ")));
    EXPECT_EQ(map->PrepareTMSLayer(*unset), QStringLiteral("The layer No tiles could not be created. Server URL:"));
    EXPECT_EQ(map->LayerCount(), 1);

    // The OpenStreetMap default is added without being built.
    auto defaults = CreateRoot<TQClass_VYRA_Map>();
    defaults->MapsManager_PrepareDefaultsNonVisual(true, 3857);
    ASSERT_EQ(defaults->LayerCount(), 1);
    EXPECT_EQ(defaults->GetLayer(0)->LayerType(), TVYRALayerType::lt_TMS);
    // RenderMap was not called on this map, so the layer exists with its settings but without a
    // kernel layer.
    EXPECT_EQ(defaults->GetLayer(0)->TatukLayer(), nullptr);

    auto* archived = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerADC>();
    archived->SetADC_ID(2);
    auto info = CreateRoot<TQClass_DocumentLinksChangeInfo>();
    // An entry reads old id = new id. The first entry concerns document 1, so the layer with id 2
    // must keep its id; after 2=12 is added, the second call turns it into 12.
    info->ADCIDMap()->AddString(QStringLiteral("1=11"));
    map->ChangeInternalDocumentLinks(info.get());
    EXPECT_EQ(archived->ADC_ID(), 2u);
    info->ADCIDMap()->AddString(QStringLiteral("2=12"));
    map->ChangeInternalDocumentLinks(info.get());
    EXPECT_EQ(archived->ADC_ID(), 12u);
}

TEST_F(MapWebLayerTest, TheLayersOfAServiceDocumentAreListedUnchecked) {
    TileServer server;
    const quint16 port = server.Start();
    auto doc = CreateRoot<TQClass_DocumentItem>();
    doc->SetADC_FILE(QStringLiteral("http://127.0.0.1:%1/wms?").arg(port));
    TQuarvoListView view;
    // The result is false even though a row is added, so it must not be read as the number or
    // presence of layers.
    EXPECT_FALSE(GetWMSLayerInfo(doc.get(), &view));
    ASSERT_EQ(view.ItemCount(), 1) << "the root without a name is no layer";
    EXPECT_EQ(TQuarvoListView::SubItem(view.Item(0), 0), QStringLiteral("Roads"));
    // The caption is the service's technical name, roads; the title Roads stands in the first
    // sub-item.
    EXPECT_EQ(view.FindItemByCaption(QStringLiteral("roads"), false), view.Item(0));
    EXPECT_EQ(view.Item(0)->CheckState(), Qt::Unchecked);
    // The row refers back to the document by plain pointer. Here doc is declared before view and
    // therefore outlives it.
    EXPECT_EQ(view.Item(0)->Data(), doc.get());

    // no document: nothing; an address that is not on the web is refused before anything is read
    EXPECT_FALSE(GetWMSLayerInfo(nullptr, &view));
    EXPECT_EQ(view.ItemCount(), 1);
    doc->SetADC_FILE(QStringLiteral("file:///etc/passwd"));
    // The rows from the first call must survive the exception, so the address is checked before
    // the view is changed.
    EXPECT_THROW(GetWMSLayerInfo(doc.get(), &view), EQuarvoError);
    EXPECT_EQ(view.ItemCount(), 1);
}

} // namespace
