// A map of two archive-document layers of the demo database, built on pool tasks: the grid of
// tests/fixtures/map/grid.xyz as a GeoTIFF stored in the archive (grey from its lowest to its highest value) under
// the boreholes of tests/fixtures/map/boreholes.csv as a linked shape file (red markers). The two documents are
// removed from the archive again when the picture is taken.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/MapTestFixture.h"
#include "map/layers/TQClass_VYRA_LayerADC.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/DateTime.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The item is returned so that the caller can read the ADC_ID it carries after the insert and pass
// the same item to DOCUMENTS_DeleteDocument later.
std::unique_ptr<TQClass_DocumentItem> AddDocument(TQClass_Database& ADatabase, const QString& AName,
                                                  const QString& AType, const QString& ALinkedFile) {
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(AName);
    item->SetADC_TYPE(AType);
    item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
    // The file name's ending decides how the document is kept: boreholes.shp is entered by its
    // path alone, with false as the second argument, while grid.tif has its bytes read and stored,
    // with true. The comparison is case-sensitive, so a name ending in .SHP would take the stored
    // branch.
    if (ALinkedFile.endsWith(QLatin1String(".shp"))) {
        item->SetADC_FILE(ALinkedFile);
        ADatabase.DOCUMENTS_AddDocument(*item, false);
    } else {
        QFile file(ALinkedFile);
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the grid was not written");
        // The whole file is read into memory here, so the stored document no longer depends on the
        // file on disk. The linked shape has no such copy.
        const QByteArray content = file.readAll();
        item->ADC_DATA = std::make_unique<TQuarvoStream>(content);
        item->SetADC_SIZE(int(content.size()));
        ADatabase.DOCUMENTS_AddDocument(*item, true);
    }
    return item;
}

} // namespace

QImage MapArchiveLayersScene(TShotSession& Session) {
    TQClass_Database* database = DemoBoreholes(Session.MainWindow()).GetDatabase();
    if (!database) throw std::runtime_error("no demo database");
    // The folder is deleted with its contents when this object goes out of scope. The linked layer
    // refers to boreholes.shp in it, so the folder has to live until the map is loaded and drawn.
    QTemporaryDir folder;
    const QString shape = folder.filePath(QStringLiteral("boreholes.shp"));
    const QString grid = folder.filePath(QStringLiteral("grid.tif"));
    // An empty string from Run means success. The two POSSIBLE_NAMES options name the table
    // columns that become the point coordinates, and KEEP_GEOM_COLUMNS=NO keeps those columns out
    // of the attributes. The a_srs option only assigns the coordinate system; it does not
    // reproject.
    QString error =
        gisfixture::Run(QStringLiteral("ogr2ogr"),
                        {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), QStringLiteral("-a_srs"),
                         QStringLiteral("EPSG:25832"), QStringLiteral("-oo"), QStringLiteral("X_POSSIBLE_NAMES=X"),
                         QStringLiteral("-oo"), QStringLiteral("Y_POSSIBLE_NAMES=Y"), QStringLiteral("-oo"),
                         QStringLiteral("KEEP_GEOM_COLUMNS=NO"), shape, test::BoreholeTable()});
    if (error.isEmpty())
        error = gisfixture::Run(QStringLiteral("gdal_translate"),
                                {QStringLiteral("-q"), QStringLiteral("-a_srs"), QStringLiteral("EPSG:25832"),
                                 QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/map/grid.xyz"), grid});
    // One check serves both tools: gdal_translate is started only if ogr2ogr gave no error, so the
    // text is that of the first tool that failed.
    if (!error.isEmpty()) throw std::runtime_error(error.toStdString());

    const auto gridDocument = AddDocument(*database, QStringLiteral("Grid"), QStringLiteral("TIF"), grid);
    const auto shapeDocument = AddDocument(*database, QStringLiteral("Boreholes"), QStringLiteral("SHP"), shape);
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->CurrentDB = database;
    map->MapSettings()->SetEPSGCode(25832);
    // The order of this list is the order of the layers: the grid gets index 0 and the boreholes
    // index 1. GetLayer(1) below relies on it when it sets the markers, so a change of order here
    // needs a change there.
    for (const TQClass_DocumentItem* document : {gridDocument.get(), shapeDocument.get()}) {
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerADC>();
        layer->SetADC_ID(quint32(document->ADC_ID()));
        // The layer type follows from the type text given to AddDocument, TIF for the grid and SHP
        // for the boreholes.
        layer->LayerBasic()->SetLayerTypeByADCType(document->ADC_TYPE());
        layer->LayerBasic()->SetDisplayName(document->ADC_NAME());
    }
    map->GetLayer(1)->LayerBasic()->SetLayerConfigString(QStringLiteral(
        "Marker.Style=Circle\r\nMarker.Size=240\r\nMarker.Color=0xFFC81428\r\nMarker.OutlineWidth=0\r\n"));
    // The callback has to be in place before RenderMap starts the threaded load, because the flag
    // it sets is what ends the wait below.
    bool loaded = false;
    map->OnMapLoaded = [&] { loaded = true; };
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    viewer->SetSize(QSize(400, 400));
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseThreadLoading);
    // The load runs beside this thread, so events are processed in slices of up to 50 ms until the
    // callback has run. After 20 seconds the loop ends with the flag still false, which is treated
    // as a failure further down.
    QElapsedTimer timer;
    timer.start();
    while (!loaded && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Both documents are deleted before the result is looked at, so a load that timed out or ended
    // in an error layer, and therefore throws, does not leave them in the demo archive.
    database->DOCUMENTS_DeleteDocument(*gridDocument);
    database->DOCUMENTS_DeleteDocument(*shapeDocument);
    // A finished load is not enough: the callback may have run although a layer was replaced by an
    // error layer, so both conditions are tested and the load errors go into the exception.
    if (!loaded || map->ContainsErrorLayer()) {
        TStringList errors;
        map->GetMapLoadErrors(errors);
        throw std::runtime_error("the archive layers were not built: " + errors.Text().toStdString());
    }
    viewer->SetVisibleExtent(gisfixture::Area);
    return viewer->Bitmap();
}

} // namespace quarvo::shots
