// The archive-document layer (class 682): a map layer over a file of the project's document archive (shape files,
// drawings, images, grids, CSV, GML and GeoJSON), or over a web map service (WMS, WMTS, tile service) whose address
// and options stand in the layer's special parameter text ("name=value" lines, names compared without case).
//
// Stored: 1 LayerBasic, 2 the document id of maps below internal format 4 (16 bits, no name), 3 SpecialParams,
// 4 EPSGCode, 5 ADC_ID (0 for web services that are not archived).
//
// A build prepares the document's file through the map's database and hands it to a loader, which makes the kernel
// layer either at once or with the slow part (opening the file, connecting to the service) on a task of the default
// thread pool; the hand-over to the user-interface thread is synchronous. A layer (or its map) freed while its task
// still runs lets the task finish alone: the task then only frees the kernel layer it made.
//
// Failures: a missing document gives 4876 and 2132, an unreadable one 4876 and the archive's message; a map below
// format 4 with an id above 65535 raises 5069; a map without database raises "internal Error: 575A/300312". Every
// other failure of the build becomes the layer's error list (4876 and the message). Drawing files of ECW and
// Access databases have no reader here and fail so. A web address that is not http or https is refused (8516).
#pragma once

#include "map/layers/TQClass_VYRA_LayerElementar.h"

#include <atomic>
#include <functional>
#include <memory>

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;
class TQClass_VYRA_SpecialParams;

// The worker: makes, sets up and opens the kernel layer, then adds it to the viewer. It is shared between its
// loader and the loader's pool task; Gone tells the task that the loader (and its layer) went away.
class TVYRALayerLoaderADC_Simple {
public:
    explicit TVYRALayerLoaderADC_Simple(IGIS_Viewer* AViewer) : FViewer(AViewer) {}
    ~TVYRALayerLoaderADC_Simple();
    TVYRALayerLoaderADC_Simple(const TVYRALayerLoaderADC_Simple&) = delete;
    TVYRALayerLoaderADC_Simple& operator=(const TVYRALayerLoaderADC_Simple&) = delete;

    QString FileName;
    QString DisplayName;
    QString SpecialParamString;
    TVYRALayerType LayerType = TVYRALayerType::lt_SHP;
    QString ErrorDescription;
    std::atomic<bool> Gone{false};

    // Makes the kernel layer of the kind and sets it up; no layer for a kind without a reader here. Raises for a
    // file or service that cannot be opened, a refused address, and a WMS without a numeric "EPSG".
    void PrepareLayer();
    // A PNG's extent from the parameters "XMIN" ... "YMAX" (decimal commas read as points).
    void OpenLayer();
    // Adds the kernel layer to the viewer (a WMS then takes the requested system when the service offers it);
    // conversion errors are ignored, any other error becomes ErrorDescription. Never raises.
    void DoAddToGISView();
    // Takes the kernel layer out of the viewer (when it stands there) and frees it.
    void RemoveLayer();
    TGIS_Layer* TatukLayer() const { return FLayer; }
    // Hands the kernel layer over, out of the viewer; none without one.
    std::unique_ptr<TGIS_Layer> TakeTatukLayer();

private:
    IGIS_Viewer* FViewer;
    std::unique_ptr<TGIS_Layer> FOwned;
    TGIS_Layer* FLayer = nullptr;
    IGIS_Viewer* FInViewer = nullptr;
};

class TVYRALoaderADC {
public:
    explicit TVYRALoaderADC(IGIS_Viewer* AViewer);
    // A running task finishes without this loader.
    ~TVYRALoaderADC();
    TVYRALoaderADC(const TVYRALoaderADC&) = delete;
    TVYRALoaderADC& operator=(const TVYRALoaderADC&) = delete;

    TVYRA_LoadMode LoadMode = TVYRA_LoadMode::UseCompleteLoading;
    // Raised on the user-interface thread when the build ended; the handler may free the loader.
    std::function<void(TVYRALoaderADC* ASender)> OnLoaded;

    void SetFileName(const QString& AValue) { FWorker->FileName = AValue; }
    void SetDisplayName(const QString& AValue) { FWorker->DisplayName = AValue; }
    void SetSpecialParamString(const QString& AValue) { FWorker->SpecialParamString = AValue; }
    void SetLayerType(TVYRALayerType AValue) { FWorker->LayerType = AValue; }
    TGIS_Layer* TatukLayer() const { return FWorker->TatukLayer(); }
    std::unique_ptr<TGIS_Layer> TakeTatukLayer() { return FWorker->TakeTatukLayer(); }
    QString ErrorDescription() const { return FWorker->ErrorDescription; }

    // Complete loading: the whole build, then OnLoaded, before it returns. Thread loading: starts the task and
    // returns. Either way a failure of PrepareLayer or OpenLayer becomes ErrorDescription and the build ends as
    // usual; nothing is raised, also with complete loading: the map window and printing build a stored map that way,
    // and one service that cannot be reached must not end the build of the other layers and leave the map's count
    // of running builds open; the map reports a layer just added that fails with its error list.
    void Execute();

    // The tasks started and not yet ended (for tests and a clean exit).
    static int RunningTasks();
    // Called on the pool thread before PrepareLayer (tests hold a task there); none normally.
    static inline std::function<void()> PrepareLayerHook;

private:
    std::shared_ptr<TVYRALayerLoaderADC_Simple> FWorker;
};

class TQClass_VYRA_LayerADC : public TQClass_VYRA_LayerElementarVector {
    QUARVO_CLASS(TQClass_VYRA_LayerADC, TQClass_VYRA_LayerElementarVector)
public:
    static constexpr quint16 ClassNumber = 682;
    ~TQClass_VYRA_LayerADC() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;

    void AssignLayerParams() override;
    void GetLayerParamsFromGIS() override;
    void ShapeSelectionChanged(TGIS_Shape* AShape) override;
    // "INVID", else "ADC_ID", else "GIS_UID", by the kernel layer's fields.
    QString GetObjIDFieldname() const override;
    void WEBMAP_LayerToJSON(const QString& ATempFileName) override;

    quint16 OldDocumentID() const { return GetPVWord16(2); }
    void SetOldDocumentID(quint16 AValue) { SetPVWord16(2, AValue); }
    TQClass_VYRA_SpecialParams* SpecialParams() const;
    // The special parameter text with the root macro expanded.
    QString SpecialParamString() const;
    void SetSpecialParamString(const QString& AValue);
    quint32 EPSGCode() const { return GetPVWord32(4); }
    void SetEPSGCode(quint32 AValue) { SetPVWord32(4, AValue); }
    quint32 ADC_ID() const { return GetPVWord32(5); }
    void SetADC_ID(quint32 AValue) { SetPVWord32(5, AValue); }

    // The prepared document's file; empty before a build and for web services.
    QString PreparedFileName() const { return FPreparedFileName; }
    // A file of the disk that is no document of the archive (a result the map's tools saved): the build reads it in
    // place of a document. Held while the program runs, not stored; empty for a layer of a document.
    QString LocalFileName() const { return FLocalFileName; }
    void SetLocalFileName(const QString& AValue) { FLocalFileName = AValue; }
    // A build is running on a pool task.
    bool Loading() const { return bool(FLoader); }

protected:
    void DoBuildLayer(TVYRA_LoadMode ALoadMode) override;

private:
    bool PrepareDocument();
    // The end of a build through the loader: its kernel layer and error description are taken over and the loader
    // is freed; then the layer's LayerLoaded.
    void LoaderLoaded(TVYRALoaderADC* ASender);

    QString FPreparedFileName;
    QString FLocalFileName;
    QString FDisplayOptions;
    std::unique_ptr<TVYRALoaderADC> FLoader;
};

} // namespace quarvo
