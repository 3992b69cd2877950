// The inputs of the elevation tests and shots: a small SRTM-like tile served as its archive by a loopback server,
// and the preview of a run over a rectangle inside it.
#pragma once

#include "map/MapGeneratorsTestSupport.h"
#include "map/MapTileServer.h"

#include "core/TQuarvoStream.h"
#include "map/generators/TQClass_VYRA_Elevation.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "runtime/io/QuarvoZip.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {

// A tile of 50 × 50 cells of 0.1° from its north-west corner, in EPSG 4326, whose cell value is 200 + 3 × column +
// 2 × row, but -99999 at column 25, row 25; the archive "<name>.zip" holding "<name>.tif", empty on failure.
inline QByteArray TileArchive(const QString& AFolder, const QString& AName, double AWest, double ANorth) {
    QByteArray text = "ncols 50\nnrows 50\nxllcorner " + QByteArray::number(AWest) + "\nyllcorner " +
                      QByteArray::number(ANorth - 5) + "\ncellsize 0.1\nNODATA_value -32768\n";
    for (int r = 0; r < 50; ++r) {
        for (int c = 0; c < 50; ++c)
            text += QByteArray::number(c == 25 && r == 25 ? -99999 : 200 + 3 * c + 2 * r) + ' ';
        text += '\n';
    }
    const QString ascii = AFolder + QLatin1Char('/') + AName + QStringLiteral(".asc");
    const QString tif = AFolder + QLatin1Char('/') + AName + QStringLiteral(".tif");
    if (!gisfixture::WriteText(ascii, text)) return {};
    const QString error = gisfixture::Run(QStringLiteral("gdal_translate"),
                                          {QStringLiteral("-q"), QStringLiteral("-a_srs"), QStringLiteral("EPSG:4326"),
                                           QStringLiteral("-ot"), QStringLiteral("Float32"), ascii, tif});
    if (!error.isEmpty()) return {};
    QFile file(tif);
    if (!file.open(QIODevice::ReadOnly)) return {};
    TQuarvoStream archive(file.readAll());
    ZipStreamInPlace(archive, AName + QStringLiteral(".tif"));
    return archive.Bytes();
}

// A preview of the tile srtm_38_03 over 7…8° east, 47…48° north (cells 20 to 29 of each axis: heights
// 300 to 345), downloaded from the loopback server into a cache folder of its own. Ok tells whether the run finished.
struct TElevationPreview {
    QTemporaryDir Folder;
    TileServer Server;
    std::shared_ptr<IGIS_Viewer> MapViewer = std::make_shared<IGIS_Viewer>();
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::unique_ptr<TQClass_VYRA_Elevation> Generator;
    bool Ok = false;
};

// A map in EPSG 4326 on which the rectangle (degrees) was dragged.
inline std::unique_ptr<TQClass_VYRA_Map> DraggedMap(const QRectF& ARect, const std::shared_ptr<IGIS_Viewer>& AViewer) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(4326);
    AViewer->SetSize(QSize(400, 400));
    map->RenderMap(AViewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    map->MouseSelMapRect = ARect;
    return map;
}

// An elevation generator bound to the preview and the map, with the cache folder and the loopback server's port, its
// sources in the preview.
inline std::unique_ptr<TQClass_VYRA_Elevation> BoundElevation(TQuarvo_GisViewerWnd& APreview, TQClass_VYRA_Map& AMap,
                                                              const QString& ACache, quint16 APort) {
    auto generator = CreateRoot<TQClass_VYRA_Elevation>();
    generator->SetPreviewGIS(&APreview);
    generator->SetSRTMCacheFolder(ACache);
    generator->TileServerAddress = QStringLiteral("http://127.0.0.1:%1").arg(APort);
    generator->MapPreview_InitByMap(&AMap);
    generator->MapPreview_UpdateSources();
    return generator;
}

// Executes and waits for the end of the run; whether it ended and OnDone came.
inline bool ExecuteToEnd(TQClass_VYRA_GeneratorAbstract& AGenerator) {
    bool done = false;
    AGenerator.OnDone = [&done](TObject*) { done = true; };
    AGenerator.Execute();
    const bool ended = WaitUntil([&] { return !AGenerator.Running(); });
    AGenerator.OnDone = nullptr;
    return ended && done;
}

inline std::unique_ptr<TElevationPreview> ElevationPreview(TQuarvo_GisViewerWnd& APreview) {
    auto scene = std::make_unique<TElevationPreview>();
    const QString cache = scene->Folder.filePath(QStringLiteral("cache"));
    if (!QDir().mkpath(cache)) return scene;
    const QByteArray zip = TileArchive(scene->Folder.path(), QStringLiteral("srtm_38_03"), 5, 50);
    if (zip.isEmpty()) return scene;
    scene->Server.SetFile(QStringLiteral("data/srtm_38_03.zip"), zip);
    const quint16 port = scene->Server.Start();
    scene->Map = DraggedMap(QRectF(QPointF(7, 47), QPointF(8, 48)), scene->MapViewer);
    scene->Generator = BoundElevation(APreview, *scene->Map, cache, port);
    scene->Ok = ExecuteToEnd(*scene->Generator);
    return scene;
}

} // namespace quarvo::test
