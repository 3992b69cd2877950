// The elevation generator: tiles of a dragged rectangle downloaded from a loopback tile server into a cache folder,
// cut to the rectangle, coloured by height and saved as a grid file (read back by gdalinfo).
#include "map/MapElevationTestSupport.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "map/generators/TQClass_VYRA_Elevation.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "runtime/io/QuarvoZip.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Every test gets its own temporary folder, loopback server and preview window, so no downloaded
// tile or request count carries over from one test to the next. A test first puts archives on the
// server with Serve, then builds a generator with Elevation, which points it at the shared
// preview, the cache folder and the server's port.
class MapElevationTest : public QuarvoTest {
protected:
    // Both folders must exist before a test body runs: a missing cache folder makes the generator
    // refuse to start. The port is known only once the server has started, and Elevation passes it
    // on.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(Cache()));
        ASSERT_TRUE(QDir().mkpath(Work()));
        Preview = std::make_unique<TQuarvo_GisViewerWnd>(nullptr);
        Preview->resize(400, 400);
        Preview->Viewer()->SetSize(QSize(400, 400));
        Port = Server.Start();
    }
    QString Cache() const { return Folder.filePath(QStringLiteral("cache")); }
    QString Work() const { return Folder.filePath(QStringLiteral("work")); }
    // AWest and ANorth are the tile's north-west corner in degrees and have to agree with the
    // name: srtm_38_03 starts at (38 - 1) * 5 - 180 = 5 east and 60 - (3 - 1) * 5 = 50 north. A
    // failed assertion here leaves only this helper; the test goes on without the file on the
    // server.
    void Serve(const QString& AName, double AWest, double ANorth) {
        const QByteArray zip = TileArchive(Work(), AName, AWest, ANorth);
        ASSERT_FALSE(zip.isEmpty());
        Server.SetFile(QStringLiteral("data/") + AName + QStringLiteral(".zip"), zip);
    }
    // Counts requests for the exact path. The server records it with a leading slash, while Serve
    // registers the file without one.
    int Downloads(const QString& AName) const {
        return int(Server.Requests().count(QStringLiteral("/data/") + AName + QStringLiteral(".zip")));
    }

    // A generator for the rectangle (degrees) dragged on a map in EPSG 4326, its sources in the preview.
    std::unique_ptr<TQClass_VYRA_Elevation> Elevation(const QRectF& ARect) {
        // A second call in the same test destroys the map given to the earlier generator, so a
        // test finishes its work with that one first.
        MapViewer = std::make_shared<IGIS_Viewer>();
        Map = DraggedMap(ARect, MapViewer);
        return BoundElevation(*Preview, *Map, Cache(), Port);
    }

    // Members are destroyed in reverse order: the map and the preview go first, then the server,
    // and the folder with the files last.
    QTemporaryDir Folder;
    TileServer Server;
    quint16 Port = 0;
    std::unique_ptr<TQuarvo_GisViewerWnd> Preview;
    std::shared_ptr<IGIS_Viewer> MapViewer;
    std::unique_ptr<TQClass_VYRA_Map> Map;
};

TEST(MapElevationTiles, NamesFollowTheFiveDegreeCells) {
    // Cells are counted from 1, eastwards from -180 and southwards from 60. For 7.5, 47.5 the
    // column is floor(187.5 / 5) + 1 = 38 and the row floor(12.5 / 5) + 1 = 3. A point on a cell
    // edge belongs to the cell east and south of it, so 0, 0 gives 37 and 13. The other cases step
    // just across an edge or sit at the ends of the range.
    const struct {
        double Lon, Lat;
        const char* Name;
    } cases[] = {{7.5, 47.5, "srtm_38_03"}, {-180, 60, "srtm_01_01"},  {179.9, -59.9, "srtm_72_24"},
                 {0, 0, "srtm_37_13"},      {-0.1, 0.1, "srtm_36_12"}, {0.1, -0.1, "srtm_37_13"}};
    for (const auto& item : cases)
        EXPECT_EQ(SRTMTileName(item.Lon, item.Lat), QLatin1String(item.Name)) << item.Lon << " " << item.Lat;
}

// A cache tile is read as the GeoTIFF that the tile server delivers: a file of another raster kind under a tile's
// name (here an ASCII grid, and a grid-shift table whose header asks for half a gigabyte) is refused, though the
// general raster reader takes the first.
TEST(MapElevationTiles, ATileIsReadAsAGeoTiffOnly) {
    QTemporaryDir folder;
    const QString tile = folder.filePath(QStringLiteral("srtm_38_03.tif"));
    QFile file(tile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ncols 2\nnrows 2\nxllcorner 5\nyllcorner 45\ncellsize 2.5\n1 2\n3 4\n");
    file.close();
    const TGIS_Extent read = TGIS_LayerPixel::OpenFile(tile)->Extent();
    // Two cells of 2.5 degrees from 5, 45 cover exactly the area of srtm_38_03, so neither the
    // name nor the extent gives a reason for the refusal below.
    EXPECT_EQ(QRectF(read.XMin, read.YMin, read.Width(), read.Height()), QRectF(5, 45, 5, 5));
    EXPECT_THROW(OpenSRTMTile(tile), std::exception);

    const QString shift =
        QStringLiteral(QUARVO_SOURCE_DIR "/tests/fuzz/corpus/elevationtile/grid-shift-table-of-half-a-gigabyte");
    // QFile::copy does not overwrite an existing file, so the ASCII grid has to go first.
    ASSERT_TRUE(QFile::remove(tile));
    ASSERT_TRUE(QFile::copy(shift, tile));
    EXPECT_THROW(OpenSRTMTile(tile), std::exception);
}

TEST_F(MapElevationTest, TheCacheFolderIsStoredWithThePathMacroAndReadWithADelimiter) {
    // The path macro stands for this folder. Pointing it at the temporary folder makes Cache() lie
    // below it, so the stored hint can be shortened to the macro.
    CurrentProgramDataFolder = Folder.path() + QLatin1Char('/');
    auto generator = CreateRoot<TQClass_VYRA_Elevation>();
    generator->SetSRTMCacheFolder(Cache());
    EXPECT_EQ(generator->SRTMCacheFolderHint(), QuarvoRootMacro + QStringLiteral("/cache"));
    EXPECT_EQ(generator->SRTMCacheFolder(), Cache() + QLatin1Char('/'));
    // An empty hint selects the default folder below the program data folder.
    generator->SetSRTMCacheFolderHint(QString());
    EXPECT_EQ(generator->SRTMCacheFolder(), Folder.path() + QStringLiteral("/VYRA/SRTMCACHE/"));
    // that default folder does not exist: the start is refused and nothing is made
    EXPECT_EQ(generator->CanExecuteHint(), GetTextFmt(8212, {generator->SRTMCacheFolder()}));
    CurrentProgramDataFolder.clear();
}

TEST_F(MapElevationTest, ATileIsDownloadedCutToTheRectangleColouredAndSavedAsAGrid) {
    Serve(QStringLiteral("srtm_38_03"), 5, 50);
    auto generator = Elevation(QRectF(QPointF(7, 47), QPointF(8, 48)));
    // the index: every cell of the naming rule
    TGIS_LayerVector* index = generator->PreviewVectorLayer(QStringLiteral("SRTMInfoLayer"));
    ASSERT_NE(index, nullptr);
    // 360 / 5 = 72 columns by 120 / 5 = 24 rows, from 60 north to 60 south.
    EXPECT_EQ(index->ShapeCount(), 72 * 24);
    EXPECT_EQ(index->Transparency(), 50);
    EXPECT_TRUE(generator->CanExecute());

    QList<std::pair<qint64, qint64>> busy;
    generator->OnBusyEvent = [&busy](TObject*, qint64 APos, qint64 AEnd, bool&) { busy.append({APos, AEnd}); };
    ASSERT_TRUE(ExecuteToEnd(*generator));
    EXPECT_FALSE(generator->Running());
    ASSERT_EQ(generator->TileCount(), 1);
    const TSRTMTile& tile = *generator->Tiles().front();
    EXPECT_EQ(tile.Name, QStringLiteral("srtm_38_03"));
    EXPECT_TRUE(tile.TileOK);
    EXPECT_EQ(Downloads(tile.Name), 1);
    EXPECT_TRUE(QFileInfo::exists(Cache() + QStringLiteral("/srtm_38_03.tif")));
    // The pair (-1, 0) marks the end of progress and may arrive after the run itself has ended,
    // hence the wait. Its result is not needed, as the two checks after it report a timeout.
    WaitUntil([&] { return !busy.isEmpty() && busy.last() == std::pair<qint64, qint64>(-1, 0); }, 5000);
    ASSERT_FALSE(busy.isEmpty());
    EXPECT_EQ(busy.last(), (std::pair<qint64, qint64>(-1, 0)));

    // the range over the cells inside the rectangle (columns and rows 20 to 29), without the -99999 cell
    EXPECT_DOUBLE_EQ(generator->MinHeight(), 300);
    // The tile's cells are 0.1 degree wide, so 7 to 8 east is columns 20 to 29 and 48 to 47 north
    // is rows 20 to 29. Heights start at 200 and rise by 3 and 2 per cell along the two axes: 200
    // + 20 * 5 = 300 at the lowest cell, 200 + 29 * 5 = 345 at the highest.
    EXPECT_DOUBLE_EQ(generator->MaxHeight(), 345);
    ASSERT_NE(tile.Layer, nullptr);
    EXPECT_TRUE(tile.Layer->HasColorRamp());
    EXPECT_TRUE(generator->GetDisplaySettings().contains(QStringLiteral("Ramp.Interval=")));
    EXPECT_EQ(Preview->Viewer()->Get(QStringLiteral("cutting")), nullptr);
    EXPECT_EQ(generator->GetFinishedMessage(), GetText(10320));

    ASSERT_TRUE(generator->CanSaveData());
    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("srtm_38_03_cutted"));
    EXPECT_EQ(suggestions[0]->FileFilter, GetText(10288));
    const QString saved = Work() + QStringLiteral("/srtm_38_03_cutted.grd");
    generator->SaveData(saved);
    // An independent reader checks the file, so an error shared by the project's own writer and
    // reader cannot hide. The -stats switch makes gdalinfo compute the band's maximum used below.
    const QString text =
        gisfixture::Output(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), QStringLiteral("-stats"), saved});
    const QJsonObject info = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(info.value(QStringLiteral("driverShortName")).toString(), QStringLiteral("GSBG")) << text.toStdString();
    const TGIS_Extent work = generator->WorkExtent();
    const QJsonObject corners = info.value(QStringLiteral("cornerCoordinates")).toObject();
    const QJsonArray lowerLeft = corners.value(QStringLiteral("lowerLeft")).toArray();
    const QJsonArray upperRight = corners.value(QStringLiteral("upperRight")).toArray();
    // The tolerance is the width of one cell.
    EXPECT_NEAR(lowerLeft.at(0).toDouble(), work.XMin, 0.1);
    EXPECT_NEAR(lowerLeft.at(1).toDouble(), work.YMin, 0.1);
    EXPECT_NEAR(upperRight.at(0).toDouble(), work.XMax, 0.1);
    EXPECT_NEAR(upperRight.at(1).toDouble(), work.YMax, 0.1);
    const QJsonObject band = info.value(QStringLiteral("bands")).toArray().at(0).toObject();
    // cut: the tile's own maximum (445 at its south-east corner) lies outside
    EXPECT_LE(band.value(QStringLiteral("maximum")).toDouble(), 200 + 3 * 30 + 2 * 30);

    // one run per generator; a new one takes the tile from the cache
    EXPECT_EQ(generator->CanExecuteHint(), GetText(10314));
    auto again = Elevation(QRectF(QPointF(7, 47), QPointF(8, 48)));
    ASSERT_TRUE(ExecuteToEnd(*again));
    EXPECT_TRUE(again->CanSaveData());
    // Still one request after two runs: the second generator found the tile in the cache folder.
    EXPECT_EQ(Downloads(QStringLiteral("srtm_38_03")), 1);
    EXPECT_EQ(again->GetFinishedMessage(), GetText(10320));
}

TEST_F(MapElevationTest, ThePreviewShowsTheRampsEndsAtTheLowestAndHighestCellsOfTheRectangle) {
    Preview->show();
    const auto scene = ElevationPreview(*Preview);
    ASSERT_TRUE(scene->Ok);
    IGIS_Viewer& viewer = *Preview->Viewer();
    const QImage picture = Preview->grab().toImage();
    // the ramp's colours (alpha 0xE6) over the viewer's white: the lowest cell (column 20, row 20) and the highest
    // (column 29, row 29)
    const auto over = [](QRgb AColor) {
        // Blends one channel over white in integers. For red 0x37 = 55 at alpha 0xE6 = 230: (55 *
        // 230 + 255 * 25) / 255 = 74.
        const auto mix = [&](int AValue) { return (AValue * qAlpha(AColor) + 255 * (255 - qAlpha(AColor))) / 255; };
        return QColor(mix(qRed(AColor)), mix(qGreen(AColor)), mix(qBlue(AColor)));
    };
    // Three steps per channel leave room for different rounding in the painting.
    const auto near = [](const QColor& AActual, const QColor& AExpected) {
        return std::abs(AActual.red() - AExpected.red()) <= 3 && std::abs(AActual.green() - AExpected.green()) <= 3 &&
               std::abs(AActual.blue() - AExpected.blue()) <= 3;
    };
    // Both points are cell centres, half a cell away from the neighbouring colours.
    const QColor low = picture.pixelColor(viewer.MapToScreen(QPointF(7.05, 47.95)).toPoint());
    const QColor high = picture.pixelColor(viewer.MapToScreen(QPointF(7.95, 47.05)).toPoint());
    EXPECT_TRUE(near(low, over(0xE6375F90))) << low.name().toStdString();
    EXPECT_TRUE(near(high, over(0xE6B4321E))) << high.name().toStdString();
}

TEST_F(MapElevationTest, ARectangleAcrossTheEquatorAndTheMeridianNamesTheTilesThatFailed) {
    Serve(QStringLiteral("srtm_37_12"), 0, 5);
    auto generator = Elevation(QRectF(QPointF(-0.5, -0.5), QPointF(0.5, 0.5)));
    ASSERT_TRUE(ExecuteToEnd(*generator));
    QStringList names;
    for (const auto& tile : generator->Tiles()) names << tile->Name;
    // Sorted because the order of the tiles is not what is tested here. The missing names below
    // stay in the generator's order, since the message lists them that way.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("srtm_36_12"), QStringLiteral("srtm_36_13"),
                                  QStringLiteral("srtm_37_12"), QStringLiteral("srtm_37_13")}));
    QStringList missing;
    for (const auto& tile : generator->Tiles())
        if (tile->Name != QLatin1String("srtm_37_12"))
            missing << tile->Name;
        else
            EXPECT_TRUE(tile->TileOK && tile->Layer);
    EXPECT_EQ(generator->GetFinishedMessage(), GetTextFmt(10319, {missing.join(QStringLiteral(", "))}));
    // One missing tile is enough to refuse saving, even though another was loaded.
    EXPECT_FALSE(generator->CanSaveData());
}

TEST_F(MapElevationTest, WithoutAServerOnlyTheCacheServesAndNothingIsSent) {
    Serve(QStringLiteral("srtm_38_03"), 5, 50);
    // The tile is on the server, so a request would show up in its list. The first pass leaves
    // nothing in the cache that could serve the second.
    for (const QString& address : {QString(), QStringLiteral("ftp://127.0.0.1:%1").arg(Port)}) {
        auto generator = Elevation(QRectF(QPointF(7, 47), QPointF(8, 48)));
        generator->TileServerAddress = address;
        ASSERT_TRUE(ExecuteToEnd(*generator));
        EXPECT_TRUE(Server.Requests().isEmpty());
        // With an empty address the message is only the prefix, and trimming removes its trailing
        // space.
        EXPECT_EQ(generator->ErrorMessages(), QStringList{(GetTextColonSpace(8516) + address).trimmed()});
        EXPECT_EQ(generator->GetFinishedMessage(), GetTextFmt(10319, {QStringLiteral("srtm_38_03")}));
        EXPECT_FALSE(generator->CanSaveData());
    }
}

TEST_F(MapElevationTest, ARectangleOutsideTheIndexFindsNoTileAndCannotBeSaved) {
    // The index ends at 60 north, so no cell meets this rectangle; the run still completes.
    auto generator = Elevation(QRectF(QPointF(10, 70), QPointF(11, 71)));
    ASSERT_TRUE(ExecuteToEnd(*generator));
    EXPECT_EQ(generator->TileCount(), 0);
    EXPECT_FALSE(generator->CanSaveData());
    EXPECT_TRUE(Server.Requests().isEmpty());
}

TEST_F(MapElevationTest, ACancelledRunEndsRunningWithoutAResultAndMayStartAgain) {
    Serve(QStringLiteral("srtm_38_03"), 5, 50);
    auto generator = Elevation(QRectF(QPointF(7, 47), QPointF(8, 48)));
    bool done = false;
    generator->OnDone = [&done](TObject*) { done = true; };
    generator->Execute();
    generator->DoCancel();
    // DoCancel need not have stopped the run by the time it returns, so the state is checked only
    // after Running turns false.
    ASSERT_TRUE(WaitUntil([&] { return !generator->Running(); }));
    EXPECT_FALSE(done);
    EXPECT_FALSE(generator->Executed());
    EXPECT_FALSE(generator->CanSaveData());
    EXPECT_EQ(Preview->Viewer()->Get(QStringLiteral("srtm_38_03")), nullptr);
    // Unlike a completed run, a cancelled one does not use up the generator's single run.
    EXPECT_TRUE(generator->CanExecute());
    EXPECT_TRUE(ExecuteToEnd(*generator));
    EXPECT_TRUE(generator->CanSaveData());
}

TEST_F(MapElevationTest, ARunBeforeTheTileIndexIsShownEndsWithoutTilesAndIsDone) {
    MapViewer = std::make_shared<IGIS_Viewer>();
    Map = DraggedMap(QRectF(QPointF(7, 47), QPointF(8, 48)), MapViewer);
    // Bound by hand instead of through Elevation, so that the index layer is absent; the assertion
    // below confirms this precondition.
    auto generator = CreateRoot<TQClass_VYRA_Elevation>();
    generator->SetPreviewGIS(Preview.get());
    generator->SetSRTMCacheFolder(Cache());
    generator->MapPreview_InitByMap(Map.get());
    ASSERT_EQ(Preview->Viewer()->Get(QStringLiteral("SRTMInfoLayer")), nullptr);
    EXPECT_TRUE(ExecuteToEnd(*generator));
    EXPECT_EQ(generator->TileCount(), 0);
    // A run that found no tiles counts as the generator's one run, with the same refusal as after
    // a successful one.
    EXPECT_EQ(generator->CanExecuteHint(), GetText(10314));
}

TEST_F(MapElevationTest, AMissingCacheFolderRefusesTheStartAndExecuteDoesNothing) {
    auto generator = Elevation(QRectF(QPointF(7, 47), QPointF(8, 48)));
    const QString missing = Folder.filePath(QStringLiteral("none"));
    generator->SetSRTMCacheFolder(missing);
    EXPECT_EQ(generator->CanExecuteHint(), GetTextFmt(8212, {missing + QLatin1Char('/')}));
    // Execute checks the precondition itself, so a caller that skips CanExecute neither starts a
    // run nor creates the folder.
    generator->Execute();
    EXPECT_FALSE(generator->Running());
    EXPECT_EQ(generator->TileCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace

namespace {

TEST(MapElevationClasses, TheFrameTableNoLongerWaitsForTheElevationAndExportClasses) {
    const QStringList keys{QStringLiteral("TQClass_VYRA_Elevation"),
                           QStringLiteral("TQClass_VYRA_ExportCrossSection3d"),
                           QStringLiteral("TQClass_VYRA_ExportOption2D3D")};
    // A row may still wait for other classes; only these three names must be gone from each list.
    for (const TUnresolvedFrameRegistration& row : UnresolvedPropertyFrameRegistrations())
        for (const QString& key : keys) EXPECT_FALSE(row.MissingNames.contains(key)) << key.toStdString();
}

} // namespace
