/*
 * Warps the web tiles under the preview's visible extent into one picture held in memory.
 * MapPreview_UpdateSources adds the tile layer and moves the view to the dragged rectangle;
 * Execute takes the extent from that view and starts a task whose body is FetchTiles. Both end
 * steps of the task lead to Finish, which shows the picture if there is one and ends the run. The
 * body works on copies of the path, extent and sizes and returns its picture through a shared
 * holder, so it touches no member of the generator.
 */
#include "map/generators/TQClass_VYRA_OSMImage.h"

#include "base/QuarvoTexts.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/generators/VYRA_GeneratorTask.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <cpl_string.h>
#include <gdal.h>
#include <gdal_utils.h>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_OSMImage)

namespace {

// The system of the map's viewer: the map's own.
int MapEPSG(const TQClass_VYRA_Map* AMap) {
    // 0 stands for "no map"; the callers test for a value above 0 before they convert or choose a
    // system.
    return AMap ? int(AMap->MapSettings()->EPSGCode()) : 0;
}

// The tiles of the service over the extent in the system, AWidth × AHeight pixels; raises when GDAL fails or the run
// is cancelled.
std::unique_ptr<TGIS_LayerPixel> FetchTiles(const QString& APath, const TGIS_Extent& AExtent, int AEPSG, int AWidth,
                                            int AHeight, TGeneratorTask& ATask) {
    GisKernelStart();
    // a layer of the task's own: GDAL's datasets serve one thread at a time, and the preview draws its tiles
    TGIS_LayerWebTiles Tiles;
    Tiles.SetPath(APath);
    Tiles.Open();
    // Errors left from earlier calls must go first, because the check after the warp takes any
    // pending error as a failure of this run.
    ClearGisErrors();
    char** Arguments = nullptr;
    // Extent and pixel size are both given, so the cell size follows from them: 1000 units over
    // 2000 pixels make cells of 0.5. The 17 digits carry a double through the text without loss.
    QStringList List{QStringLiteral("-of"),
                     QStringLiteral("MEM"),
                     QStringLiteral("-te"),
                     QString::number(AExtent.XMin, 'g', 17),
                     QString::number(AExtent.YMin, 'g', 17),
                     QString::number(AExtent.XMax, 'g', 17),
                     QString::number(AExtent.YMax, 'g', 17),
                     QStringLiteral("-ts"),
                     QString::number(AWidth),
                     QString::number(AHeight),
                     QStringLiteral("-r"),
                     QStringLiteral("bilinear")};
    // Without a target system GDAL keeps that of the source, and the extent is then read in it as
    // well.
    if (AEPSG > 0) List << QStringLiteral("-t_srs") << QStringLiteral("EPSG:%1").arg(AEPSG);
    for (const QString& Argument : List) Arguments = CSLAddString(Arguments, Argument.toUtf8().constData());
    GDALWarpAppOptions* Options = GDALWarpAppOptionsNew(Arguments, nullptr);
    CSLDestroy(Arguments);
    if (!Options) RaiseGisError(QLatin1String(GeneratorLayer::SnapshotLayer));
    // The task is the callback's argument: once the run is cancelled the callback answers 0 and
    // GDAL stops the warp, which then ends in the raise below.
    GDALWarpAppOptionsSetProgress(Options, TGeneratorTask::GdalProgress, &ATask);
    GDALDatasetH Source = Tiles.Dataset();
    GDALDatasetH Picture = GDALWarp(GeneratorLayer::SnapshotLayer, nullptr, 1, &Source, Options, nullptr);
    GDALWarpAppOptionsFree(Options);
    // A picture may come back although an error was reported on the way. It is closed and refused,
    // so no partly filled picture reaches the preview.
    if (!Picture || GisErrorsPending()) {
        if (Picture) GDALClose(Picture);
        RaiseGisError(QLatin1String(GeneratorLayer::SnapshotLayer));
    }
    std::unique_ptr<TGIS_LayerPixel> Result =
        TGIS_LayerPixel::FromDataset(Picture, QLatin1String(GeneratorLayer::SnapshotLayer));
    if (AEPSG > 0) Result->SetEPSG(AEPSG);
    return Result;
}

} // namespace

QString TQClass_VYRA_OSMImage::GetUserClassName() const {
    return GetText(10317);
}

void TQClass_VYRA_OSMImage::MapPreview_UpdateSources() {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer) return;
    // The layer is added once and kept; later calls just move the view.
    if (!FTiles) FTiles = AddOSMTilesToPreview();
    if (ParentMap()) {
        // the dragged rectangle, from the map's system into the preview's
        const QRectF Rect = ParentMap()->MouseSelMapRect.normalized();
        TGIS_Extent Extent{Rect.left(), Rect.top(), Rect.right(), Rect.bottom()};
        const int From = MapEPSG(ParentMap()), To = Viewer->EPSG();
        if (From > 0 && To > 0 && From != To) {
            TVYRAFormatConverter Converter;
            // The converted corners go into temporaries, so if either conversion fails the extent
            // stays wholly unconverted instead of mixing two systems. Minimum and maximum restore
            // the order of the corners.
            double X1 = Extent.XMin, Y1 = Extent.YMin, X2 = Extent.XMax, Y2 = Extent.YMax;
            if (Converter.CoordConvert2D(From, To, Extent.XMin, Extent.YMin, X1, Y1) &&
                Converter.CoordConvert2D(From, To, Extent.XMax, Extent.YMax, X2, Y2))
                Extent = {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
        }
        // A click without dragging gives an empty rectangle, which leaves the view where it was.
        if (Extent.Width() > 0 && Extent.Height() > 0) Viewer->SetVisibleExtent(Extent);
    }
    if (PreviewGIS()) PreviewGIS()->update();
    if (OnUpdateUIControls) OnUpdateUIControls(this);
}

void TQClass_VYRA_OSMImage::Execute() {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer || !PreviewGIS()) return;
    RemovePreviewLayer(QLatin1String(GeneratorLayer::SnapshotLayer));
    // The map's system comes first; the viewer's serves when there is no map or the map has no
    // system.
    const int EPSG = MapEPSG(ParentMap()) > 0 ? MapEPSG(ParentMap()) : Viewer->EPSG();
    FWorkExtent = Viewer->VisibleExtent();
    // A preview 800 pixels wide gives 2400; with an extent of 1000 by 500 the height becomes 1200,
    // which keeps the cells square. An extent without width gives height 0 and ends the run below.
    const int Width = 3 * PreviewGIS()->width();
    const int Height =
        FWorkExtent.Width() > 0 ? int(std::nearbyint(Width * FWorkExtent.Height() / FWorkExtent.Width())) : 0;
    SetRunning(true);
    if (!FTiles || Width <= 0 || Height <= 0) {
        Finish(nullptr);
        return;
    }
    const QString Path = FTiles->Path();
    const TGIS_Extent Extent = FWorkExtent;
    // The steps are stored as std::function, which must be copyable, so the movable picture sits
    // in a shared holder. The body fills it before the completion step empties it.
    auto Holder = std::make_shared<std::unique_ptr<TGIS_LayerPixel>>();
    StartTask([Holder, Path, Extent, EPSG, Width,
               Height](TGeneratorTask& Task) { *Holder = FetchTiles(Path, Extent, EPSG, Width, Height, Task); },
              [this, Holder] { Finish(std::move(*Holder)); }, [this] { Finish(nullptr); });
}

// Gets null when there was nothing to fetch or the run was cancelled or failed; the view and the
// tiles are adjusted then too, and OnDone is still raised.
void TQClass_VYRA_OSMImage::Finish(std::unique_ptr<TGIS_LayerPixel> ASnapshot) {
    if (IGIS_Viewer* Viewer = PreviewViewer()) {
        TGIS_ViewerLock Lock(Viewer);
        if (ASnapshot) {
            ASnapshot->SetName(QLatin1String(GeneratorLayer::SnapshotLayer));
            AddToPreview(std::move(ASnapshot));
        }
        Viewer->SetZoom(Viewer->Zoom() * 0.8);
        if (FTiles) FTiles->SetTransparency(30);
    }
    if (PreviewGIS()) PreviewGIS()->update();
    // The running state ends before OnDone, so its handler finds the generator idle.
    SetRunning(false);
    if (OnDone) OnDone(this);
}

bool TQClass_VYRA_OSMImage::CanSaveData() {
    // Execute removes the old picture at its start, so this is false during a run and after one
    // that failed.
    return PreviewLayer(QLatin1String(GeneratorLayer::SnapshotLayer)) != nullptr;
}

QString TQClass_VYRA_OSMImage::GetSaveDataDescription() {
    return GetText(10318);
}

void TQClass_VYRA_OSMImage::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    AList.push_back(std::make_unique<TFileSuggestion>(QStringLiteral("Background"), GetText(4908)));
}

void TQClass_VYRA_OSMImage::SaveData(const QString& AFileName) {
    // The extent stored by Execute is passed, not the current view, which Finish has zoomed since.
    SaveGridLayerToFile(AFileName, QLatin1String(GeneratorLayer::SnapshotLayer), FWorkExtent);
}

} // namespace quarvo
