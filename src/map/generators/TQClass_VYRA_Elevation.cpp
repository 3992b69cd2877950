/*
 * Finds the elevation tiles under a map rectangle, fetches those the cache folder lacks, and shows
 * and saves their heights. The rectangle first passes from the source map into the preview, where
 * a tile index is laid over it. Execute then picks the index cells in view, gives a background
 * task plain copies of file names and addresses, and returns. FinishRun takes the outcome back by
 * tile position, loads the rasters, measures heights and colours them. The generator and its task
 * share two objects by shared pointer, the HTTP helper and the run state, so the task's callbacks
 * for progress and errors need no pointer to the generator.
 */
#include "map/generators/TQClass_VYRA_Elevation.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "map/generators/VYRA_GeneratorTask.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <gdal.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_Elevation)

// What the download task shares with its generator: the error messages of the helper, and the generator itself
// while it lives (read and cleared only in the user-interface thread).
class TElevationRunState {
public:
    // Set by Execute and cleared by the destructor. The mutex does not cover it, so the worker
    // thread must not read it.
    TQClass_VYRA_Elevation* Owner = nullptr;
    // Guards Errors alone, which the worker fills and the user-interface thread empties.
    std::mutex Mutex;
    QStringList Errors;

    void AddError(const QString& AMessage) {
        const std::lock_guard<std::mutex> Guard(Mutex);
        Errors << AMessage;
    }
    // Hands out the messages and empties the list under one lock, so each message is reported once
    // and none added in between is lost.
    QStringList TakeErrors() {
        const std::lock_guard<std::mutex> Guard(Mutex);
        return std::exchange(Errors, {});
    }
};

namespace {

// The three stops of the height colouring, as alpha, red, green, blue: blue for the lowest, yellow
// for the middle, red for the highest. The alpha of 0xE6 is 230 of 255, so the layers beneath
// still show through by about a tenth.
const QColor RampStart = QColor::fromRgba(0xE6375F90);
const QColor RampMiddle = QColor::fromRgba(0xE6FFFA64);
const QColor RampEnd = QColor::fromRgba(0xE6B4321E);
// Cells with this value count as empty even where the band declares another no-data value or none.
constexpr double NoHeight = -99999;

QString WithDelimiter(const QString& AFolder) {
    // An empty folder stays empty; with a slash added it would turn into the root folder.
    if (AFolder.isEmpty() || AFolder.endsWith(QLatin1Char('/')) || AFolder.endsWith(QLatin1Char('\\'))) return AFolder;
    return AFolder + QLatin1Char('/');
}

// The helper's progress in the user-interface thread, as the generator's busy event (its abort is not taken).
void PostBusy(const std::shared_ptr<TElevationRunState>& AState, qint64 APosition, qint64 AEnd) {
    // Posted to the application object's thread, so the worker does not wait for the handler. The
    // lambda holds the state by shared pointer and keeps it alive until the event has run.
    QMetaObject::invokeMethod(
        qApp,
        [AState, APosition, AEnd] {
            // Read when the event runs, not when it is posted: the generator may have been
            // destroyed in between.
            TQClass_VYRA_Elevation* Owner = AState->Owner;
            if (!Owner || !Owner->OnBusyEvent) return;
            bool Abort = false;
            Owner->OnBusyEvent(Owner, APosition, AEnd, Abort);
        },
        Qt::QueuedConnection);
}

} // namespace

QString SRTMTileName(double ALongitude, double ALatitude) {
    // For longitude 11.5 and latitude 48.1, (11.5 + 180) / 5 = 38.3 gives column 39 and (60 -
    // 48.1) / 5 = 2.38 gives row 3, hence srtm_39_03. Rows count southward from 60° north. floor
    // rather than a plain cast matters for negative quotients: latitude 62 gives -0.4 and so row
    // 0, where a cast would give row 1.
    const int X = 1 + int(std::floor((ALongitude + 180) / 5));
    const int Y = 1 + int(std::floor((60 - ALatitude) / 5));
    return QStringLiteral("srtm_%1_%2").arg(X, 2, 10, QLatin1Char('0')).arg(Y, 2, 10, QLatin1Char('0'));
}

QString SRTMTileServerAddress() {
    // Without a configuration or its file the address is empty, which Execute treats as having no
    // server.
    if (!QuarvoConfig || !QFileInfo::exists(QuarvoConfig->QuarvoIniFileName())) return QString();
    const TIniFile Ini(QuarvoConfig->QuarvoIniFileName());
    return Ini.ReadString(QStringLiteral("MapSettings"), QStringLiteral("SRTMServerURL"), QString());
}

// Defined here and not in the header, because the header only forward-declares the helper and
// make_shared needs the complete type. The same holds for MakeRunState.
std::shared_ptr<TQuarvoHTTPHelper> TQClass_VYRA_Elevation::MakeHelper() {
    return std::make_shared<TQuarvoHTTPHelper>();
}

std::shared_ptr<TElevationRunState> TQClass_VYRA_Elevation::MakeRunState() {
    return std::make_shared<TElevationRunState>();
}

TQClass_VYRA_Elevation::~TQClass_VYRA_Elevation() {
    // Cleared before the abort, so busy events still queued find no owner and do nothing. The task
    // holds its own references to the helper and the state, which therefore may outlive this
    // object.
    FRunState->Owner = nullptr;
    FHTTPHelper->Abort();
}

void TQClass_VYRA_Elevation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_VYRA_Elevation::GetUserClassName() const {
    return GetText(8428);
}

QString TQClass_VYRA_Elevation::SRTMCacheFolder() const {
    // The hint wins, then the configuration, then a folder below the program data. Each way ends
    // in a delimiter, because callers append the tile name directly: "D:/tiles" becomes
    // "D:/tiles/", then "D:/tiles/srtm_39_03.tif".
    if (!SRTMCacheFolderHint().isEmpty()) return WithDelimiter(ExpandQuarvoRootPath(SRTMCacheFolderHint()));
    if (QuarvoConfig) return WithDelimiter(QuarvoConfig->GetConfigSystem()->SRTMCacheFolder());
    return WithDelimiter(QuarvoProgramDataFolder() + QStringLiteral("VYRA/SRTMCACHE/"));
}

void TQClass_VYRA_Elevation::SetSRTMCacheFolder(const QString& AValue) {
    // Counterpart of the expansion in SRTMCacheFolder; a value stored without this step would be
    // tied to the present root path.
    SetSRTMCacheFolderHint(InsertQuarvoRootPath(AValue));
}

void TQClass_VYRA_Elevation::MapPreview_InitByMap(TQClass_VYRA_Map* ASourceMap) {
    inherited::MapPreview_InitByMap(ASourceMap);
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!ASourceMap || !Viewer) return;
    // Must come before the extent is transformed below, since the viewer's reference system is the
    // target of that transformation.
    Viewer->SetEPSG(4326);
    PreviewGIS()->SetMode(TGIS_ViewerMode::Select);
    // normalized() makes width and height positive whichever way the user dragged. top() is then
    // the smaller y and can serve as the extent's minimum.
    const QRectF Rect = ASourceMap->MouseSelMapRect.normalized();
    FMapRect = TGIS_Extent{Rect.left(), Rect.top(), Rect.right(), Rect.bottom()};
    IGIS_Viewer* MapViewer = ASourceMap->GISView();
    // FMapRect stays in the map's system for drawing the map picture, while FWorkExtent is in the
    // preview's. Without a map viewer there is no source system, and the rectangle is taken over
    // unchanged.
    FWorkExtent =
        MapViewer ? GisTransformExtent(FMapRect, MapViewer->SpatialReference(), Viewer->SpatialReference()) : FMapRect;
}

// Unpacks the embedded index and adds it to the preview as an outline layer. Any failure throws,
// so no half-loaded index is left in the preview.
void TQClass_VYRA_Elevation::LoadTileIndex() {
    QFile Resource(QStringLiteral(":/rcdata/SRTM"));
    if (!Resource.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(3692, {Resource.fileName()});
    TQuarvoStream Stream(Resource.readAll());
    UnzipStreamInPlace(Stream);
    // the kernel opens GeoJSON from a file: the entry goes through a folder of its own
    const QTemporaryDir Folder(QDir::tempPath() + QStringLiteral("/QUAXXXXXX"));
    if (!Folder.isValid()) throw EQuarvoError::CreateStr(Folder.errorString());
    const QString FileName = Folder.filePath(QStringLiteral("srtm.geojson"));
    QFile File(FileName);
    // Comparing the written count with the size also catches a short write, for instance on a full
    // disk.
    if (!File.open(QIODevice::WriteOnly) || File.write(Stream.Bytes()) != Stream.Size())
        throw EQuarvoError::CreateStr(File.errorString());
    // Flushes the data to disk before the kernel opens the file by name.
    File.close();
    std::unique_ptr<TGIS_LayerVector> Index = TGIS_LayerVector::OpenFile(FileName);
    // Execute and MapPreview_UpdateSources look the layer up by this name.
    Index->SetName(QLatin1String(GeneratorLayer::SRTMInfoLayer));
    Index->SetEPSG(4326);
    Index->SetTransparency(50);
    TGIS_ParamsList& Params = Index->Params();
    // Only the dark red cell borders are drawn, so the grid does not cover what lies under it.
    Params.SetValue(QStringLiteral("Area.Pattern"), QStringLiteral("Clear"));
    Params.SetColorValue(QLatin1String(TGIS_ParamsList::AreaColor), QColor(Qt::transparent));
    Params.SetColorValue(QLatin1String(TGIS_ParamsList::AreaOutlineColor), QColor::fromRgba(0xFF800000));
    Params.SetColorValue(QLatin1String(TGIS_ParamsList::LineColor), QColor::fromRgba(0xFF800000));
    AddToPreview(std::move(Index));
}

void TQClass_VYRA_Elevation::MapPreview_UpdateSources() {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer) return;
    // Loaded on the first call; later calls find the layer by its name and keep it.
    if (!PreviewLayer(QLatin1String(GeneratorLayer::SRTMInfoLayer))) LoadTileIndex();
    // An empty rectangle, such as a click without a drag, leaves the view as it is.
    if (FWorkExtent.Width() > 0 && FWorkExtent.Height() > 0) Viewer->SetVisibleExtent(FWorkExtent);
    // the map's picture of the rectangle stands in for the preview until a run starts
    if (MapImage()) {
        // Must be shown before it is drawn, because DrawMapImage returns at once for a hidden
        // picture.
        MapImage()->setVisible(true);
        DrawMapImage();
        PreviewGIS()->update();
        PreviewGIS()->setVisible(false);
    } else {
        PreviewGIS()->update();
    }
    if (OnUpdateUIControls) OnUpdateUIControls(this);
}

void TQClass_VYRA_Elevation::DrawMapImage() {
    QLabel* Picture = MapImage();
    // The hidden test also ends the redrawing once Execute has swapped the picture for the live
    // preview.
    if (!Picture || Picture->isHidden() || !ParentMap() || !ParentMap()->GISView()) return;
    if (Picture->width() <= 0 || Picture->height() <= 0) return;
    QImage Bitmap(Picture->size(), QImage::Format_RGB32);
    // The format has no alpha channel, so whatever the map leaves unpainted shows as white.
    Bitmap.fill(Qt::white);
    // Uses the rectangle in the map's own system, as the map's viewer does the drawing and not the
    // preview's.
    RenderViewerToBitmap(*ParentMap()->GISView(), FMapRect, Bitmap, false);
    Picture->setPixmap(QPixmap::fromImage(Bitmap));
}

void TQClass_VYRA_Elevation::DoResizeUI() {
    // The pixmap has the size the label had when it was drawn, so a resize needs a new rendering.
    DrawMapImage();
}

QString TQClass_VYRA_Elevation::CanExecuteHint() {
    const QString Folder = SRTMCacheFolder();
    // An empty text means that nothing stands against a start. The missing folder is reported
    // before the run already done.
    if (!QDir(Folder).exists()) return GetTextFmt(8212, {Folder});
    if (FExecuted) return GetText(10314);
    return {};
}

// Prepares everything in the user-interface thread and returns once the task is started; results
// arrive later in FinishRun. Running stays set until FinishRun or the callback for a run without a
// result clears it.
void TQClass_VYRA_Elevation::Execute() {
    FErrors.clear();
    const QString Folder = SRTMCacheFolder();
    if (!QDir(Folder).exists() || Running()) return;
    IGIS_Viewer* Viewer = PreviewViewer();
    TGIS_LayerVector* Index = Viewer ? PreviewVectorLayer(QLatin1String(GeneratorLayer::SRTMInfoLayer)) : nullptr;
    SetRunning(true);
    if (PreviewGIS()) PreviewGIS()->setVisible(true);
    if (MapImage()) MapImage()->setVisible(false);

    // the tiles that the preview's view touches: none without the tile index, and the run ends with nothing
    FTiles.clear();
    if (Index) {
        // Replaces the dragged rectangle by what the preview shows now, so panning or zooming
        // before the start changes the result. Tile choice, cutting and saving all use this
        // extent, and it must be set before the loop that filters by it.
        FWorkExtent =
            GisTransformExtent(Viewer->VisibleExtent(), Viewer->SpatialReference(), Index->SpatialReference());
        Index->Loop(&FWorkExtent, {}, [this](TGIS_Shape& Shape) {
            auto Tile = std::make_unique<TSRTMTile>();
            Tile->Name = Shape.GetField(QStringLiteral("Name")).toString();
            Tile->Size = Shape.GetField(QStringLiteral("Size")).toLongLong();
            FTiles.push_back(std::move(Tile));
            return true;
        });
    }

    // Plain strings copied into the task, so the worker never touches FTiles, which belongs to the
    // user-interface thread.
    struct TDownload {
        QString File, Url;
    };
    std::vector<TDownload> Downloads;
    QString Server = TileServerAddress.trimmed();
    // without a server only the cache serves: nothing is sent, and a missing tile is named by the finished message
    const bool HasServer = GisIsWebAddress(Server);
    // Built before the slash is added, so the message quotes the address as it was entered. With
    // an empty address the trim removes the blank after the colon.
    const QString NoServer = (GetTextColon(8516) + QLatin1Char(' ') + Server).trimmed();
    if (!Server.isEmpty() && !Server.endsWith(QLatin1Char('/'))) Server += QLatin1Char('/');
    // A tile srtm_39_03 gives "srtm_39_03.tif" in the cache folder and "data/srtm_39_03.zip" below
    // the server address. Entry i belongs to FTiles[i]; FinishRun relies on this order.
    for (const std::unique_ptr<TSRTMTile>& Tile : FTiles)
        Downloads.push_back({Folder + Tile->Name + QStringLiteral(".tif"),
                             Server + QStringLiteral("data/") + Tile->Name + QStringLiteral(".zip")});
    // Written by the task and read by FinishRun after the task has ended, so it needs no lock.
    auto TileOK = std::make_shared<std::vector<bool>>(Downloads.size(), false);
    std::shared_ptr<TQuarvoHTTPHelper> Helper = FHTTPHelper;
    std::shared_ptr<TElevationRunState> State = FRunState;
    State->Owner = this;
    // Drops messages a cancelled run may have left, so they do not show up in this one.
    State->TakeErrors();
    Helper->SetWorkerThreadMode(true);
    // The callbacks capture the state and not this, as they can still fire when the generator is
    // gone.
    Helper->SetOnWork([State](qint64 ACurrent, qint64 AMax) { PostBusy(State, ACurrent, AMax); });
    Helper->SetOnWorkEnd([State](bool) { PostBusy(State, -1, 0); });
    Helper->SetOnError([State](const QString& AMessage) { State->AddError(AMessage); });
    // Takes the task's body, the step after a completed body, and the step for a run without a
    // result. The last one leaves FExecuted false, so a cancelled run can be started again.
    StartTask(
        [Downloads, TileOK, Helper, State, Folder, HasServer, NoServer](TGeneratorTask& Task) {
            bool Told = false;
            for (size_t i = 0; i < Downloads.size(); ++i) {
                // Tested between tiles; a transfer under way is ended by the helper's Abort in
                // DoCancel.
                if (!Task.IsRunning()) return;
                if (!QFileInfo::exists(Downloads[i].File) && !HasServer) {
                    // Told limits the message to one per run: with six tiles missing and no
                    // server, it is added once.
                    if (!std::exchange(Told, true)) State->AddError(NoServer);
                } else if (!QFileInfo::exists(Downloads[i].File)) {
                    // Success is judged afterwards by the file on disk, so an archive that unpacks
                    // without the expected file also counts as a miss.
                    try {
                        Helper->DownloadAndUnzip(Downloads[i].Url, Folder, false);
                    } catch (const std::exception& E) {
                        // a damaged or refused archive fails this tile only
                        State->AddError(ErrorMessageAsOneLine(E));
                    }
                }
                (*TileOK)[i] = QFileInfo::exists(Downloads[i].File);
            }
        },
        [this, TileOK] { FinishRun(*TileOK); },
        [this] {
            FErrors << FRunState->TakeErrors();
            SetRunning(false);
        });
}

std::unique_ptr<TGIS_LayerPixel> OpenSRTMTile(const QString& AFileName) {
    return TGIS_LayerPixel::OpenFile(AFileName, {QStringLiteral("GTiff")});
}

// Turns the extent into a window of columns and rows, then scans that window in blocks. With no
// usable cell the results keep their start values, so a minimum above the maximum tells the caller
// that there is no range.
void SRTMHeightRange(const TGIS_LayerPixel& AGrid, const TGIS_Extent& AExtent, double& AMin, double& AMax) {
    AMin = 1e38;
    AMax = -1e38;
    GDALDatasetH Dataset = AGrid.Dataset();
    // GDAL's order: elements 0 and 3 are the grid's corner, 1 and 5 the cell width and height. The
    // rotation terms 2 and 4 are not used, so the grid must run parallel to its axes.
    double Transform[6] = {0, 1, 0, 0, 0, 1};
    GDALRasterBandH Band = Dataset && GDALGetRasterCount(Dataset) > 0 ? GDALGetRasterBand(Dataset, 1) : nullptr;
    // The cell sizes are divisors below, hence the test for zero.
    if (!Band || GDALGetGeoTransform(Dataset, Transform) != CE_None || Transform[1] == 0 || Transform[5] == 0) return;
    int HasNoData = 0;
    const double NoData = GDALGetRasterNoDataValue(Band, &HasNoData);
    const int W = AGrid.Width(), H = AGrid.Height();
    // the cells whose centres lie inside the extent; a cell index is clamped before it becomes an integer
    const auto Index = [](double AValue, int ACount, bool AUp) {
        // A value that is not finite gives ACount as a lower bound and -1 as an upper one, which
        // makes the window empty.
        if (!std::isfinite(AValue)) return AUp ? ACount : -1;
        // Converting a double beyond the range of int is undefined, so the clamp has to come
        // first. The limits -1 and ACount still let an extent beside the grid be recognised as
        // outside.
        return int(std::clamp(AUp ? std::ceil(AValue) : std::floor(AValue), -1.0, double(ACount)));
    };
    // The half cell moves from edges to centres. With corner 10, cell width 0.5 and an extent from
    // 10.6 to 12, the values are 0.7 and 3.5, so columns 1 to 3 are taken, with centres at 10.75,
    // 11.25 and 11.75.
    const double Cx0 = (AExtent.XMin - Transform[0]) / Transform[1] - 0.5;
    const double Cx1 = (AExtent.XMax - Transform[0]) / Transform[1] - 0.5;
    const double Ry0 = (AExtent.YMin - Transform[3]) / Transform[5] - 0.5;
    const double Ry1 = (AExtent.YMax - Transform[3]) / Transform[5] - 0.5;
    const int C0 = std::max(0, Index(std::min(Cx0, Cx1), W, true));
    const int C1 = std::min(W - 1, Index(std::max(Cx0, Cx1), W, false));
    // In a north-up grid the cell height is negative, so YMin gives the larger row; min and max
    // put the two in order for either sign.
    const int R0 = std::max(0, Index(std::min(Ry0, Ry1), H, true));
    const int R1 = std::min(H - 1, Index(std::max(Ry0, Ry1), H, false));
    // Also reached when a small extent lies between two centres. It keeps Width positive for the
    // division below.
    if (C1 < C0 || R1 < R0) return;
    // read in blocks of rows (about a million cells each), not cell row by cell row
    const int Width = C1 - C0 + 1;
    // A window 6000 columns wide gives 1048576 / 6000 = 174 rows per block. Beyond 1048576 columns
    // the quotient is 0 and the clamp makes it one row.
    const int BlockRows = std::clamp((1 << 20) / Width, 1, R1 - R0 + 1);
    std::vector<double> Block(size_t(Width) * size_t(BlockRows));
    double Min = AMin, Max = AMax;
    // Without a declared no-data value this repeats NoHeight, so the test in the loop needs no
    // extra case.
    const double Skipped = HasNoData ? NoData : NoHeight;
    for (int R = R0; R <= R1; R += BlockRows) {
        // The last block may be shorter: 400 rows in blocks of 174 are read as 174, 174 and 52.
        const int Rows = std::min(BlockRows, R1 - R + 1);
        // Buffer and window have the same size, so the cells arrive without resampling. After a
        // failed read the range covers the blocks read before it.
        if (GDALRasterIO(Band, GF_Read, C0, R, Width, Rows, Block.data(), Width, Rows, GDT_Float64, 0, 0) != CE_None)
            break;
        const double* End = Block.data() + size_t(Width) * size_t(Rows);
        for (const double* V = Block.data(); V != End; ++V) {
            const double Value = *V;
            // NaN and the infinities fail the last test
            if (Value == NoHeight || Value == Skipped || !(std::abs(Value) <= std::numeric_limits<double>::max()))
                continue;
            Min = std::min(Min, Value);
            Max = std::max(Max, Value);
        }
    }
    AMin = Min;
    AMax = Max;
}

void TQClass_VYRA_Elevation::ComputeRange(TSRTMTile& ATile, const TGIS_LayerPixel& ALayer) {
    // Reads the tile's CuttingExtent, which must be set beforehand. The generator's own two fields
    // take over this tile's range, replacing that of the tile before.
    SRTMHeightRange(ALayer, ATile.CuttingExtent, ATile.MinHeight, ATile.MaxHeight);
    FMinHeight = ATile.MinHeight;
    FMaxHeight = ATile.MaxHeight;
}

// Runs in the user-interface thread after the downloads, since it changes preview layers.
void TQClass_VYRA_Elevation::FinishRun(const std::vector<bool>& ATileOK) {
    FErrors << FRunState->TakeErrors();
    for (size_t i = 0; i < FTiles.size() && i < ATileOK.size(); ++i) FTiles[i]->TileOK = ATileOK[i];
    IGIS_Viewer* Viewer = PreviewViewer();
    if (Viewer) {
        TGIS_ViewerLock Lock(Viewer);
        const QString Folder = SRTMCacheFolder();
        // loading
        for (const std::unique_ptr<TSRTMTile>& Tile : FTiles) {
            if (!Tile->TileOK) continue;
            // A layer of the same name left in the preview goes first, so that the name leads to
            // the new one.
            RemovePreviewLayer(Tile->Name);
            Tile->Layer = nullptr;
            const QString File = Folder + Tile->Name + QStringLiteral(".tif");
            // The file may have vanished since the task looked. The tile then has no layer, and
            // CanSaveData refuses.
            if (!QFileInfo::exists(File)) continue;
            try {
                std::unique_ptr<TGIS_LayerPixel> Layer = OpenSRTMTile(File);
                Layer->SetName(Tile->Name);
                // The preview takes ownership; the tile keeps a plain pointer to the layer.
                Tile->Layer = static_cast<TGIS_LayerPixel*>(AddToPreview(std::move(Layer)));
            } catch (const std::exception& E) {
                // a file the kernel cannot read counts as missing
                FErrors << ErrorMessageAsOneLine(E);
                Tile->TileOK = false;
            }
        }
        // cutting and the height range, in the preview's layer order
        for (int i = 0; i < Viewer->Items(); ++i) {
            auto* Layer = dynamic_cast<TGIS_LayerPixel*>(Viewer->Item(i));
            if (!Layer) continue;
            // Matched by pointer, which passes over pixel layers that belong to no tile of this
            // run.
            auto Found = std::find_if(FTiles.begin(), FTiles.end(),
                                      [&](const std::unique_ptr<TSRTMTile>& T) { return T->Layer == Layer; });
            if (Found == FTiles.end()) continue;
            auto Cutting = std::make_unique<TGIS_LayerVector>();
            Cutting->SetName(QStringLiteral("cutting"));
            Cutting->SetEPSG(4326);
            const TGIS_Extent& E = FWorkExtent;
            // Extent 10, 20, 30, 40 gives POLYGON((10 20, 30 20, 30 40, 10 40, 10 20)), closed on
            // its first corner. Seventeen digits carry a double through text without loss.
            Cutting->AddShapeFromText(QStringLiteral("POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))")
                                          .arg(E.XMin, 0, 'g', 17)
                                          .arg(E.YMin, 0, 'g', 17)
                                          .arg(E.XMax, 0, 'g', 17)
                                          .arg(E.YMax, 0, 'g', 17));
            TGIS_ParamsList& Params = Cutting->Params();
            Params.SetValue(QStringLiteral("Area.Pattern"), QStringLiteral("Clear"));
            Params.SetColorValue(QLatin1String(TGIS_ParamsList::AreaColor), QColor(Qt::transparent));
            Params.SetColorValue(QLatin1String(TGIS_ParamsList::AreaOutlineColor), QColor::fromRgba(0xFFFF0000));
            Params.SetValue(QLatin1String(TGIS_ParamsList::AreaOutlineWidth), QStringLiteral("-2"));
            TGIS_Layer* Added = AddToPreview(std::move(Cutting));
            (*Found)->CuttingExtent = GisTransformExtent(E, Added->SpatialReference(), Layer->SpatialReference());
            ComputeRange(**Found, *Layer);
            // Removed within the same pass, so the viewer's item count is back to its old value
            // before the loop goes on.
            RemovePreviewLayer(QStringLiteral("cutting"));
        }
        // colouring by the range computed last
        for (const std::unique_ptr<TSRTMTile>& Tile : FTiles)
            if (Tile->TileOK && Tile->Layer && FMaxHeight >= FMinHeight)
                SetGridColorRamp(*Tile->Layer, RampStart, RampMiddle, RampEnd, FMinHeight, FMaxHeight, 128);
    }
    if (PreviewGIS()) PreviewGIS()->update();
    // The state is complete before OnDone runs, so a handler can already ask for CanSaveData or
    // the finished message.
    SetRunning(false);
    FExecuted = true;
    if (OnDone) OnDone(this);
}

void TQClass_VYRA_Elevation::DoCancel() {
    // The abort cuts a transfer short; otherwise the task would notice the cancel only at the next
    // tile.
    if (FTask && FTask->Cancel()) FHTTPHelper->Abort();
}

QString TQClass_VYRA_Elevation::GetFinishedMessage() {
    if (FErrors.isEmpty()) return GetText(10320);
    QStringList Missing;
    const QString Folder = SRTMCacheFolder();
    // Looks at the folder as it is now, not at the flags of the run.
    for (const std::unique_ptr<TSRTMTile>& Tile : FTiles)
        if (!QFileInfo::exists(Folder + Tile->Name + QStringLiteral(".tif"))) Missing << Tile->Name;
    return GetTextFmt(10319, {Missing.join(QStringLiteral(", "))});
}

bool TQClass_VYRA_Elevation::CanSaveData() {
    if (!FExecuted || FTiles.empty()) return false;
    // One tile without a file or layer forbids saving. The pointer is compared with what the
    // preview holds under that name and not followed, because the preview may have deleted the
    // layer.
    for (const std::unique_ptr<TSRTMTile>& Tile : FTiles)
        if (!Tile->TileOK || !Tile->Layer || PreviewLayer(Tile->Name) != Tile->Layer) return false;
    return true;
}

QString TQClass_VYRA_Elevation::GetSaveDataDescription() {
    return GetTextEllipsis(1377);
}

void TQClass_VYRA_Elevation::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    for (const std::unique_ptr<TSRTMTile>& Tile : FTiles)
        if (Tile->TileOK)
            AList.push_back(std::make_unique<TFileSuggestion>(Tile->Name + QStringLiteral("_cutted"), GetText(10288)));
}

void TQClass_VYRA_Elevation::SaveData(const QString& AFileName) {
    const QFileInfo Info(AFileName);
    bool First = true;
    for (const std::unique_ptr<TSRTMTile>& Tile : FTiles) {
        if (!Tile->TileOK) continue;
        // Saving to "heights.tif" writes the first usable tile there and a second one, srtm_39_03,
        // to "heights_srtm_39_03.tif". completeBaseName keeps inner dots, so "a.b.tif" continues
        // as "a.b_".
        const QString FileName = First ? AFileName
                                       : Info.dir().filePath(Info.completeBaseName() + QLatin1Char('_') + Tile->Name +
                                                             QLatin1Char('.') + Info.suffix());
        First = false;
        SaveGridLayerToFile(FileName, Tile->Name, FWorkExtent);
    }
}

QString TQClass_VYRA_Elevation::GetDisplaySettings() {
    // The tiles share one colour ramp, so the first stands for all of them; front() must not be
    // called on an empty list.
    return FTiles.empty() ? QString() : GetLayerDisplaySettings(FTiles.front()->Name);
}

} // namespace quarvo
