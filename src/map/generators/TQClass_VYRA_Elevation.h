// The elevation generator (class 1390): terrain heights for the rectangle the user dragged on a map. It finds the
// SRTM tiles (5° × 5° GeoTIFF files, srtm_XX_YY) that the preview's view of the rectangle touches, downloads the
// missing ones from the elevation-tile server into a cache folder on a background task, shows them in the preview
// coloured by height over the rectangle, and saves them cut to it as grid files.
//
// The tile index is the embedded resource "SRTM" (a ZIP of "srtm.geojson", written at build time): every 5° cell
// between 60° south and 60° north by the naming rule, with size 0. A cell without land data is listed too; its
// download fails and the finished message names it. The server's base address is the installation setting
// "MapSettings" / "SRTMServerURL" of QUARVO.INI, without a default host; a tile is fetched from the base address,
// "data/", its name and ".zip", and the archive holds "<name>.tif". Without a server (no http or https address
// with a host) nothing is sent: only cached tiles are used, and a run that misses one adds "Server URL:" and the
// address to its errors, so that the finished message names the missing tiles (10319).
//
// Only the downloads run on the task; loading, cutting, the height range and colouring happen in the user-interface
// thread once the task handed over. One generator completes one run: a second start is refused with 10314.
#pragma once

#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"
#include "map/kernel/TGIS_Extent.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace quarvo {

class TQuarvoHTTPHelper;
class TElevationRunState;

// A tile of the current rectangle.
class TSRTMTile : public TObject {
public:
    QString Name;                     // e.g. srtm_38_03
    qint64 Size = 0;                  // bytes of the download, as the index gives it
    TGIS_LayerPixel* Layer = nullptr; // the tile's layer in the preview once loaded (owned by the preview)
    bool TileOK = false;              // the tile's file is in the cache
    double MinHeight = 0, MaxHeight = 0;
    TGIS_Extent CuttingExtent; // the work extent in the tile's system
};

// The tile name of the cell holding the point (degrees): srtm_XX_YY with XX = 1 + floor((lon + 180) / 5) and YY =
// 1 + floor((60 - lat) / 5), both of two digits.
QString SRTMTileName(double ALongitude, double ALatitude);
// The smallest and largest height of the grid's first band over the cells whose centres lie inside the extent (in
// the grid's system), skipping cells of -99999 and of the band's no-data value; 1e38 and -1e38 when there is none.
void SRTMHeightRange(const TGIS_LayerPixel& AGrid, const TGIS_Extent& AExtent, double& AMin, double& AMax);
// A tile of the elevation cache: a GeoTIFF as the tile server delivers it, read by GDAL's GeoTIFF driver alone, so
// that a damaged or foreign download is refused as a file the kernel cannot read.
std::unique_ptr<TGIS_LayerPixel> OpenSRTMTile(const QString& AFileName);
// The installation's base address of the elevation-tile server; empty without one.
QString SRTMTileServerAddress();

// Class 1390: 1 SRTMCacheFolderHint (empty: the configuration's folder). Image 448, text 8428.
class TQClass_VYRA_Elevation : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_Elevation, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1390;
    ~TQClass_VYRA_Elevation() override;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 448; }

    void MapPreview_InitByMap(TQClass_VYRA_Map* ASourceMap) override;
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    // Every tile in the cache cut to the work extent: the first into the file, each further one beside it as the
    // file's base name, "_", the tile's name and the file's extension (one file per tile, none overwritten).
    void SaveData(const QString& AFileName) override;
    QString GetDisplaySettings() override;
    void Execute() override;
    bool CanSaveData() override;
    QString GetFinishedMessage() override;
    // Stops the downloads at the next data block; the run ends without a result and Running clears.
    void DoCancel() override;
    void DoResizeUI() override;

    QString SRTMCacheFolderHint() const { return GetPVString(1); }
    void SetSRTMCacheFolderHint(const QString& AValue) { SetPVString(1, AValue); }
    // The cache folder with the path macro expanded and a trailing delimiter; the configuration's without a hint.
    QString SRTMCacheFolder() const;
    // Stores the folder with the program-data folder folded into the path macro.
    void SetSRTMCacheFolder(const QString& AValue);

    int TileCount() const { return int(FTiles.size()); }
    const std::vector<std::unique_ptr<TSRTMTile>>& Tiles() const { return FTiles; }
    // The rectangle of the tiles in EPSG 4326 (the preview's visible extent once a run started).
    const TGIS_Extent& WorkExtent() const { return FWorkExtent; }
    double MinHeight() const { return FMinHeight; }
    double MaxHeight() const { return FMaxHeight; }
    bool Executed() const { return FExecuted; }
    const QStringList& ErrorMessages() const { return FErrors; }

    // The base address of the tile server ("/" is added when it lacks one); the installation's at first.
    QString TileServerAddress = SRTMTileServerAddress();

private:
    void LoadTileIndex();
    void DrawMapImage();
    void FinishRun(const std::vector<bool>& ATileOK);
    void ComputeRange(TSRTMTile& ATile, const TGIS_LayerPixel& ALayer);

    std::vector<std::unique_ptr<TSRTMTile>> FTiles;
    TGIS_Extent FWorkExtent;
    TGIS_Extent FMapRect; // the mouse rectangle in the map viewer's system
    double FMinHeight = 0, FMaxHeight = 0;
    bool FExecuted = false;
    QStringList FErrors;
    // shared with the running task, which may outlive the generator
    std::shared_ptr<TQuarvoHTTPHelper> FHTTPHelper = MakeHelper();
    std::shared_ptr<TElevationRunState> FRunState = MakeRunState();
    static std::shared_ptr<TQuarvoHTTPHelper> MakeHelper();
    static std::shared_ptr<TElevationRunState> MakeRunState();
};

} // namespace quarvo
