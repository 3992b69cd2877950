// The triangulation of the points of a query layer (Delaunay triangles, Voronoi polygons; saved and read back by
// ogrinfo), its refusal of too few points, and the offline background picture from loopback tiles (a PNG with a
// world file, read back by gdalinfo).
#include "map/GisKernelFixture.h"
#include "map/MapGeneratorsTestSupport.h"
#include "map/MapTestFixture.h"
#include "map/MapTileServer.h"
#include "map/MapTriangulationSupport.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "map/generators/TQClass_VYRA_OSMImage.h"
#include "map/generators/TQClass_VYRA_Triangulation.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the map generators for triangulation and background picture against a preview viewer and
// checks the layers they leave there and the files they save. The helper of each fixture builds a
// point map, binds a generator to the preview and copies the sources into it, so that a test only
// has to execute. Results are looked up in the preview's viewer by layer name. Saved files are
// read back by the GDAL command line tools, independently of the code that wrote them. The picture
// tests add a loopback tile server, which must be running before the configuration that names its
// port is read.
class MapTriangulationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Preview = std::make_unique<TQuarvo_GisViewerWnd>(nullptr);
        // The preview is not shown in most tests, so its size is set by hand.
        Preview->resize(500, 400);
    }
    // A triangulation bound to a query layer of the points, its copy in the preview.
    std::unique_ptr<TQClass_VYRA_Triangulation> Triangulation(const std::vector<TGeneratorPoint>& APoints,
                                                              TVYRA_TriangulationType AType) {
        Rows = GeneratorPointRows(APoints);
        MapViewer = std::make_shared<IGIS_Viewer>();
        Map = GeneratorPointMap(*Rows, MapViewer);
        auto generator = CreateRoot<TQClass_VYRA_Triangulation>();
        // The preview has to be known before the MapPreview calls, which fill it with the copy of
        // the layer.
        generator->SetPreviewGIS(Preview.get());
        generator->SetTriangulationType(AType);
        generator->MapPreview_InitByLayer(Map->GetLayer(0));
        generator->MapPreview_UpdateSources();
        return generator;
    }
    // Looked up anew on each call, because a further run replaces the layer and a kept pointer
    // would refer to the old one. Null means that there is no such layer or that it is not a
    // vector layer.
    TGIS_LayerVector* Result() const {
        return dynamic_cast<TGIS_LayerVector*>(Preview->Viewer()->Get(QStringLiteral("TriangulationResult")));
    }

    // Members are destroyed in reverse order: the map first, then its viewer and the rows it was
    // made from, and the preview last. The generators are local to the tests and are gone before
    // any of these.
    std::unique_ptr<TQuarvo_GisViewerWnd> Preview;
    std::unique_ptr<TQClass_Table> Rows;
    std::shared_ptr<IGIS_Viewer> MapViewer;
    std::unique_ptr<TQClass_VYRA_Map> Map;
};

// The corners are offsets in metres from GeneratorX0 and GeneratorY0, the origin that the view
// extents and pixel checks below add themselves.
const std::vector<TGeneratorPoint> Square{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};

TEST_F(MapTriangulationTest, FourPointsGiveTwoTrianglesOrFourCellsBelowThePointsSavedAsAShapeFile) {
    auto generator = Triangulation(Square, TVYRA_TriangulationType::tt_delauny);
    EXPECT_EQ(generator->SourceShapeCount(), 4);
    EXPECT_EQ(Preview->Viewer()->EPSG(), GeneratorEPSG);
    EXPECT_TRUE(generator->InputLayerCSName().contains(QStringLiteral("UTM zone 32N")))
        << generator->InputLayerCSName().toStdString();
    ASSERT_TRUE(generator->CanExecute()) << generator->CanExecuteHint().toStdString();
    // The flag is read straight after Execute with no event loop in between, so the run has to
    // end, and report its end, within the call.
    bool done = false;
    generator->OnDone = [&done](TObject*) { done = true; };
    generator->Execute();
    EXPECT_TRUE(done);
    EXPECT_FALSE(generator->Running());
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ShapeCount(), 2);
    // Index 0 is the bottom of the drawing order, so the triangles do not cover the points they
    // were made from.
    EXPECT_EQ(Preview->Viewer()->IndexOf(Result()), 0);
    // Black is only the fallback for a missing entry, so the light grey must really be set in the
    // layer's parameters.
    EXPECT_EQ(Result()->Params().ColorValue(QLatin1String(TGIS_ParamsList::AreaColor), Qt::black).rgba(), 0xFFD3D3D3u);
    // the triangles span the square
    const TGIS_Extent extent = Result()->Extent();
    EXPECT_DOUBLE_EQ(extent.Width(), 1000);
    EXPECT_DOUBLE_EQ(extent.Height(), 1000);

    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0]->FileName, Map->GetLayer(0)->DisplayName() + QStringLiteral(" (Delauny)"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("triangles.shp"));
    ASSERT_TRUE(generator->CanSaveData());
    // The file is judged by ogrinfo's summary: the geometry type shows that polygons were written,
    // not lines, and the count that both triangles reached the file.
    generator->SaveData(file);
    const QString info =
        gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-so"), file});
    EXPECT_TRUE(info.contains(QStringLiteral("Geometry: Polygon"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Feature Count: 2"))) << info.toStdString();

    // Voronoi: one cell per point, replacing the triangles
    generator->SetTriangulationType(TVYRA_TriangulationType::tt_voronoi);
    generator->Execute();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ShapeCount(), 4);
    // Emptied so that the entry read next can only come from the call for the Voronoi cells.
    suggestions.clear();
    generator->GetSuggestionSaveFileNames(suggestions);
    EXPECT_TRUE(suggestions[0]->FileName.endsWith(QStringLiteral(" (Voronoi)")));
}

TEST_F(MapTriangulationTest, ThreePointsAreRefusedAndPointsOutsideTheViewTakeNoPart) {
    auto few = Triangulation({Square.begin(), Square.begin() + 3}, TVYRA_TriangulationType::tt_delauny);
    EXPECT_EQ(few->CanExecuteHint(), GetText(10324));
    // Execute is called in spite of the refusal: a caller that ignores CanExecute must get neither
    // a result layer nor something to save.
    few->Execute();
    EXPECT_EQ(Result(), nullptr);
    EXPECT_FALSE(few->CanSaveData());

    // a fifth point far off: outside the view it adds no triangles
    std::vector<TGeneratorPoint> points = Square;
    points.push_back({20000, 20000, 0});
    auto generator = Triangulation(points, TVYRA_TriangulationType::tt_delauny);
    ASSERT_TRUE(generator->CanExecute());
    // The view is set after the helper has filled the preview and before the run that goes by it.
    // Its margin of 100 m keeps the four corners well inside, while the fifth point at 20000 m
    // lies far out. Two triangles are what the four corners alone give.
    Preview->Viewer()->SetVisibleExtent(
        TGIS_Extent{GeneratorX0 - 100, GeneratorY0 - 100, GeneratorX0 + 1100, GeneratorY0 + 1100});
    generator->Execute();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ShapeCount(), 2);
}

TEST_F(MapTriangulationTest, ThePreviewDrawsGreyTrianglesWithBlackEdgesBelowThePoints) {
    Preview->show();
    const auto scene = TriangulationPreview(*Preview);
    ASSERT_TRUE(scene->Ok);
    IGIS_Viewer& viewer = *Preview->Viewer();
    ASSERT_EQ(viewer.IndexOf(Result()), 0);
    // the points hidden: inside the square the triangles' grey, outside the viewer's white
    viewer.Get(QStringLiteral("TriangulationSource"))->SetActive(false);
    const QImage picture = Preview->grab().toImage();
    int grey = 0, black = 0;
    // Screen rows run downwards, so the top left pixel belongs to the smallest x and the largest
    // y. The two corners bound the loop below.
    const QPoint from = viewer.MapToScreen({GeneratorX0, GeneratorY0 + 1000}).toPoint();
    const QPoint to = viewer.MapToScreen({GeneratorX0 + 1000, GeneratorY0}).toPoint();
    // Two pixels are left out on each side, so the outer border of the square is not counted and
    // the black pixels found must come from edges inside it.
    for (int y = from.y() + 2; y < to.y() - 2; ++y)
        for (int x = from.x() + 2; x < to.x() - 2; ++x) {
            const QColor c = picture.pixelColor(x, y);
            grey += c == QColor(0xD3, 0xD3, 0xD3);
            // Any dark pixel counts, because smoothing mixes a thin black line with the grey
            // beside it.
            black += c.lightness() < 60;
        }
    // The number of pixels the loops visit: from + 2 up to but not including to − 2 makes to −
    // from − 4 in each direction.
    const int inside = (to.y() - from.y() - 4) * (to.x() - from.x() - 4);
    EXPECT_GT(grey, inside / 2);
    EXPECT_GT(black, 0);
    // A point 20 m to the left of the square, at half its height, where no triangle may reach.
    EXPECT_EQ(picture.pixelColor(viewer.MapToScreen({GeneratorX0 - 20, GeneratorY0 + 500}).toPoint()),
              QColor(Qt::white));
}

// The installation's tile server: the loopback server in a QUARVO.INI of a program-data folder of the test's own.
class MapOSMImageTest : public MapTriangulationTest {
protected:
    void SetUp() override {
        MapTriangulationTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // The server starts first because the system chooses its port, which then goes into the
        // URL in the ini file.
        const quint16 port = Tiles.Start();
        ASSERT_NE(port, 0);
        QFile ini(Folder.filePath(QStringLiteral("QUARVO.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[MapSettings]\nTileServerURL=http://127.0.0.1:%1/tiles\n").arg(port).toUtf8());
        // Closing writes the buffered text to disk, and InitQuarvoConfig must find it there when
        // it reads the folder given by -af.
        ini.close();
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
    }
    // A map of the generator system whose last dragged rectangle is ASize metres square, and a picture generator
    // bound to it, its tiles in the preview.
    std::unique_ptr<TQClass_VYRA_OSMImage> Picture(double ASize) {
        Rows = GeneratorPointRows(Square);
        MapViewer = std::make_shared<IGIS_Viewer>();
        Map = GeneratorPointMap(*Rows, MapViewer);
        // The rectangle has to be in place before MapPreview_InitByMap, which takes the area of
        // the picture from the map.
        Map->MouseSelMapRect = QRectF(GeneratorX0, GeneratorY0, ASize, ASize);
        auto generator = CreateRoot<TQClass_VYRA_OSMImage>();
        generator->SetPreviewGIS(Preview.get());
        generator->MapPreview_InitByMap(Map.get());
        generator->MapPreview_UpdateSources();
        return generator;
    }
    static bool Run(TQClass_VYRA_GeneratorAbstract& AGenerator) { return RunGenerator(AGenerator, 60000); }

    QTemporaryDir Folder;
    // The same colour is expected in the middle of the saved picture, so the two must be changed
    // together.
    TileServer Tiles{QColor(30, 140, 60)};
};

TEST_F(MapOSMImageTest, ThePictureIsThreeTimesThePreviewWideAndSavedAsAGeoreferencedPNG) {
    // a square preview (its viewer as the shown window would size it) shows the square rectangle
    Preview->resize(500, 500);
    Preview->Viewer()->SetSize(QSize(500, 500));
    auto generator = Picture(2000);
    EXPECT_TRUE(generator->CanExecute());
    EXPECT_FALSE(generator->CanSaveData());
    // Noted before the run, which changes the zoom to show the picture with some of its
    // surroundings.
    const double zoom = Preview->Viewer()->Zoom();
    ASSERT_TRUE(Run(*generator));
    ASSERT_TRUE(generator->CanSaveData());
    // the picture shown in a wider view over the tiles, which fade
    EXPECT_DOUBLE_EQ(Preview->Viewer()->Zoom(), zoom * 0.8);
    ASSERT_NE(Preview->Viewer()->Get(GetText(8570)), nullptr);
    EXPECT_EQ(Preview->Viewer()->Get(GetText(8570))->Transparency(), 30);
    EXPECT_FALSE(Tiles.Requests().isEmpty());
    auto* snapshot = dynamic_cast<TGIS_LayerPixel*>(Preview->Viewer()->Get(QStringLiteral("SnapshotLayer")));
    ASSERT_NE(snapshot, nullptr);
    // Three times the preview's 500 pixels in each direction. The square preview matches the
    // square rectangle, so neither side is cut or stretched.
    EXPECT_EQ(snapshot->Width(), 1500);
    EXPECT_EQ(snapshot->Height(), 1500);
    EXPECT_EQ(snapshot->EPSG(), GeneratorEPSG);

    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("Background"));
    EXPECT_EQ(suggestions[0]->FileFilter, GetText(4908));
    const QString file = Folder.filePath(QStringLiteral("Background.png"));
    generator->SaveData(file);
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("Background.wld"))));
    const QJsonObject info =
        QJsonDocument::fromJson(
            gisfixture::Output(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), file}).toUtf8())
            .object();
    EXPECT_EQ(info.value(QStringLiteral("driverShortName")).toString(), QStringLiteral("PNG"));
    const QJsonArray size = info.value(QStringLiteral("size")).toArray();
    ASSERT_EQ(size.size(), 2);
    EXPECT_EQ(size.at(0).toInt(), 1500);
    EXPECT_EQ(size.at(1).toInt(), 1500);
    // the world file places the picture over the work extent
    const QJsonArray transform = info.value(QStringLiteral("geoTransform")).toArray();
    ASSERT_EQ(transform.size(), 6);
    // In GDAL's order, entries 0 and 3 are the outer corner at the top left and entry 1 is the
    // width of a pixel. The picture must therefore start at XMin and YMax and spread the extent's
    // width over its 1500 columns.
    EXPECT_NEAR(transform.at(0).toDouble(), generator->WorkExtent().XMin, 1e-3);
    EXPECT_NEAR(transform.at(3).toDouble(), generator->WorkExtent().YMax, 1e-3);
    EXPECT_NEAR(transform.at(1).toDouble(), generator->WorkExtent().Width() / 1500, 1e-6);
    // the tiles' colour reaches the picture
    QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    // The colour has to match exactly, which also shows that the fading of the tiles in the
    // preview did not get into the saved picture.
    EXPECT_EQ(QColor(picture.pixel(750, 750)).rgb(), QColor(30, 140, 60).rgb());

    // a second run replaces the first picture
    ASSERT_TRUE(Run(*generator));
    // Get would find a layer even if there were two of the name, so the layers are counted.
    int snapshots = 0;
    for (int i = 0; i < Preview->Viewer()->Items(); ++i)
        snapshots += Preview->Viewer()->Item(i)->Name() == QLatin1String("SnapshotLayer");
    EXPECT_EQ(snapshots, 1);
}

TEST_F(MapOSMImageTest, UnreachableTilesLeaveNoPictureAndStillEndTheRun) {
    auto generator = Picture(2000);
    // The generator is bound while the server still runs, and only the run itself meets a dead
    // address. Waiting makes sure that the server has really stopped before the first tile is
    // requested.
    Tiles.quit();
    Tiles.wait();
    EXPECT_TRUE(Run(*generator));
    EXPECT_FALSE(generator->Running());
    EXPECT_FALSE(generator->CanSaveData());
    EXPECT_EQ(Preview->Viewer()->Get(QStringLiteral("SnapshotLayer")), nullptr);
}

} // namespace
