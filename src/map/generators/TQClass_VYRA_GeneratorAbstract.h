// The base of the result-layer generators (class 1387): a persisted settings object that a host window binds to a
// map, a preview viewer and a picture control, and that builds its input and result as named layers of the preview.
// A generator never changes the map: its result reaches the user as a file that SaveData writes. Background work
// runs on pool tasks (VYRA_GeneratorTask.h); every change of the preview and every event happens in the
// user-interface thread. The work-extent settings (class 1384) and the file-name suggestions live here too.
//
// Nothing here raises for a missing preview or layer: the helpers do nothing and give none or an empty text.
#pragma once

#include "core/TQ_Quarvo.h"
#include "map/kernel/TGIS_Extent.h"
#include "map/layers/TMapCacheDatabase.h"

#include <QString>

#include <memory>
#include <vector>

class QColor;
class QLabel;

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;
class TGIS_LayerPixel;
class TGIS_LayerVector;
class TGIS_LayerWebTiles;
class TGeneratorTask;
class TQClass_VYRA_LayerElementar;
class TQClass_VYRA_Map;
class TQuarvo_GisViewerWnd;

// A proposed file of a result: a base name without folder, and a dialog filter ("description|*.ext").
class TFileSuggestion : public TObject {
public:
    TFileSuggestion(const QString& AFileName, const QString& AFileFilter)
        : FileName(AFileName), FileFilter(AFileFilter) {}
    QString FileName;
    QString FileFilter;
};
using TFileSuggestions = std::vector<std::unique_ptr<TFileSuggestion>>;

// The layer names of the previews; a generator finds its layers by these only.
namespace GeneratorLayer {
inline constexpr const char* SrcLayer = "SrcLayer";
inline constexpr const char* ResultGrid = "ResultGrid";
inline constexpr const char* GridComplete = "Grid_Complete";
inline constexpr const char* GridCutted = "Grid_Cutted";
inline constexpr const char* VectorSource = "VectorSource";
inline constexpr const char* InputGrid = "InputGrid";
inline constexpr const char* ContourLines = "ContourLines";
inline constexpr const char* Polygons = "Polygons";
inline constexpr const char* PreviewLayer = "PreviewLayer";
inline constexpr const char* SRTMInfoLayer = "SRTMInfoLayer";
inline constexpr const char* SnapshotLayer = "SnapshotLayer";
inline constexpr const char* TriangulationSource = "TriangulationSource";
inline constexpr const char* TriangulationResult = "TriangulationResult";
} // namespace GeneratorLayer

class TQClass_VYRA_GeneratorAbstract : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_GeneratorAbstract, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1387;
    ~TQClass_VYRA_GeneratorAbstract() override;

    // ---- the operations, in their order ----
    // Nothing for none; else the layer's map becomes ParentMap and, with a map, the preview takes its EPSG code.
    virtual void MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer);
    // Nothing for none; else the map becomes ParentMap, the preview takes its EPSG code and the user's wheel setting.
    virtual void MapPreview_InitByMap(TQClass_VYRA_Map* ASourceMap);
    virtual void MapPreview_UpdateSources() {}
    virtual QString CanExecuteHint() { return {}; }
    virtual QString GetSaveDataDescription() { return {}; }
    virtual void GetSuggestionSaveFileNames(TFileSuggestions& AList) {}
    virtual QString GetSaveConfigExtension() { return {}; }
    virtual void SaveData(const QString& AFileName) {}
    virtual QString GetDisplaySettings() { return {}; }
    virtual void Execute() {}
    virtual bool CanSaveData() { return false; }
    virtual QString GetFinishedMessage() { return {}; }
    virtual void DoCancel() {}
    virtual void DoResizeUI() {}

    // Lets go of the running background work (neither of its ends runs any more) and clears Running: the host
    // binds the generator to another input.
    void ReleaseTask();

    // True exactly when CanExecuteHint is empty.
    bool CanExecute() { return CanExecuteHint().isEmpty(); }

    TQClass_VYRA_Map* ParentMap() const { return FParentMap; }
    TQuarvo_GisViewerWnd* PreviewGIS() const { return FPreviewGIS; }
    void SetPreviewGIS(TQuarvo_GisViewerWnd* AValue) { FPreviewGIS = AValue; }
    QLabel* MapImage() const { return FMapImage; }
    void SetMapImage(QLabel* AValue) { FMapImage = AValue; }
    bool Running() const { return FRunning; }

    // Progress of the kernel work, in the user-interface thread; setting the flag cancels the run.
    TGIS_BusyEvent OnBusyEvent;
    // Raised once when a run finished, in the user-interface thread.
    TNotifyEvent OnDone;
    // Raised when inputs or the selection changed and the host should refresh its controls.
    TNotifyEvent OnUpdateUIControls;

    // ---- the preview's layers ----
    // The preview's viewer; none without a preview.
    IGIS_Viewer* PreviewViewer() const;
    // The layer of that name in the preview; none without it.
    TGIS_Layer* PreviewLayer(const QString& AName) const;
    TGIS_LayerVector* PreviewVectorLayer(const QString& AName) const;
    TGIS_LayerPixel* PreviewPixelLayer(const QString& AName) const;
    // Removes the preview's layer of that name (when there is one).
    void RemovePreviewLayer(const QString& AName);

    // A copy of the source in the preview under the name, in the source's system: only the field AFieldName (when
    // the source has it; none when it lacks it) or, for an empty name, every field; every shape with its values, the
    // source's display parameters, the field as label field. ACount is the number of shapes. None without a preview.
    TGIS_LayerVector* AddVectorCopyToPreview(const TGIS_LayerVector& ASource, const QString& ALayerName,
                                             const QString& AFieldName, int& ACount);
    TGIS_LayerVector* AddVectorCopyToPreview(const TGIS_LayerVector& ASource, const QString& ALayerName,
                                             const QString& AFieldName);
    // A layer on the source grid's cells (its file opened again, or a copy in memory) under the name in the
    // preview, with the source's display parameters. None without a preview.
    TGIS_LayerPixel* AddGridCopyToPreview(const TGIS_LayerPixel& ASource, const QString& ALayerName);
    // The OpenStreetMap tiles (the tile-service configuration's defaults) as a web-tiles layer of the preview, named
    // after the service, opened; none without a preview. A tile address the configuration refuses raises.
    TGIS_LayerWebTiles* AddOSMTilesToPreview();
    // The grid of the preview's layer over the extent, at its own resolution, into the file ("grd": Golden Software
    // binary grid, "tif"/"tiff": GeoTIFF, "asc": ASCII grid, "png": PNG with a world file beside it). Nothing without
    // the layer; an unknown extension or a refusal of GDAL raises the program's error.
    void SaveGridLayerToFile(const QString& AFileName, const QString& ALayerName, const TGIS_Extent& AExtent);
    // The preview's vector layer as the file (its extension chooses the format; shape file by default), in the
    // layer's system. Nothing without the layer.
    void SaveVectorLayerToFile(const QString& AFileName, const QString& ALayerName);
    // The parameter list of the preview's layer as text; empty without the layer.
    QString GetLayerDisplaySettings(const QString& ALayerName) const;
    // The grid's colour ramp from AMin (AStart) to AMax (AEnd), the middle colour AMiddle at (AMax - AMin) / 2
    // switched off; its settings stand in the layer's parameters, with the ramp interval (AMax - AMin) /
    // ARampSteps and the legend interval (AMax - AMin) / 10.
    static void SetGridColorRamp(TGIS_LayerPixel& AGrid, const QColor& AStart, const QColor& AMiddle,
                                 const QColor& AEnd, double AMin, double AMax, double ARampSteps);

protected:
    void SetParentMap(TQClass_VYRA_Map* AMap) { FParentMap = AMap; }
    void SetRunning(bool AValue) { FRunning = AValue; }
    // Adds the layer to the preview (under its lock, after removing one of the same name); none without a preview.
    TGIS_Layer* AddToPreview(std::unique_ptr<TGIS_Layer> ALayer);
    // Adds the layer in the place of the preview's layer of the same name (on top when there is none).
    TGIS_Layer* ReplacePreviewLayer(std::unique_ptr<TGIS_Layer> ALayer);
    // The task of the running background work; a new start lets go of the one before.
    std::shared_ptr<TGeneratorTask> FTask;
    // Starts the background work as the generator's task (TGeneratorTask::Start with OnBusyEvent as progress).
    void StartTask(std::function<void(TGeneratorTask& Task)> ABody, std::function<void()> AComplete,
                   std::function<void()> ACanceled = {});
    // A background task that opens a copy of the grid (AddGridCopyToPreview's copy: its file is read on the task)
    // and adds it to the preview under the name in the user-interface thread, then shows the preview's full extent
    // and calls AThen. Nothing without a preview or when the preview holds that layer already.
    void StartGridCopyTask(const TGIS_LayerPixel& ASource, const QString& ALayerName, std::function<void()> AThen);

private:
    TQClass_VYRA_Map* FParentMap = nullptr;
    TQuarvo_GisViewerWnd* FPreviewGIS = nullptr;
    QLabel* FMapImage = nullptr;
    bool FRunning = false;
};

// The extents a generator's result may cover.
enum class TVYRA_WorkExtentType : quint8 { wet_wholeMap = 0, wet_currentView = 1, wet_inputExtent = 2 };

// Class 1384: 1 BorderType (wet_currentView). Text 10272 "Cutting", image 150. PossibleOptions: bit n offers type
// n on the settings page; all three (7) after the properties are initialised.
class TQClass_VYRA_GeneratorWorkExtent : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_GeneratorWorkExtent, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1384;
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 150; }

    TVYRA_WorkExtentType BorderType() const { return TVYRA_WorkExtentType(GetPVByte(1)); }
    void SetBorderType(TVYRA_WorkExtentType AValue) { SetPVByte(1, quint8(AValue)); }

    quint8 PossibleOptions = 0;
};

} // namespace quarvo
