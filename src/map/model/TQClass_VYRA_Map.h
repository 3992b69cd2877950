// A map (class 684): the ordered layer list (child 1) and the map settings (child 2), stored as the class stream of
// a "QGM" archive document under "Quarvo20-QuarvoVYRAMap" 6.6. At run time it is bound to one kernel viewer (and
// optionally a legend control): it builds every layer into the viewer, keeps the viewer's layer order and groups in
// step with its list, keeps the active layer and raises the events the map window listens to.
//
// Failures: a stream of another identifier or a newer version is refused (1633, 1627) before anything is read; a
// damaged or cut stream raises 1631 and leaves the map and the string mode as they were. Layers that fail to build do
// not stop a build: GetMapLoadErrors collects their texts. Every viewer lock taken here is released on every path.
// Nothing raises for a missing layer: lookups give none, -1 or false.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/QuarvoGuardedPtr.h"
#include "core/TQ_Quarvo.h"
#include "database/object/IQuarvoVYRAMapPrint.h"
#include "map/analysis/TQClass_VYRA_MapSearchQuery.h"
#include "map/analysis/TQuarvoVYRALegend.h"
#include "map/analysis/TQuarvoVYRAOverlayHelper.h"
#include "map/analysis/TVYRAMarkerManager.h"
#include "map/kernel/TGIS_Extent.h"
#include "map/layers/TMapCacheDatabase.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/VYRA_MapParts.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <map>
#include <memory>

class QPainter;

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;
class TGIS_Shape;
class TQClass_Database;
class TQClass_Table;
class TQClass_VYRA_LayerQuery;
class TADC_VYRAMapInfo;
class TQClass_DocumentItem;
class TQClass_DocumentItems;
class TQClass_VYRA_LayerCrossSection;
class TQClass_VYRA_LayerQuarvoDatapool;
class TQClass_VYRA_MapLayout;
class TQOMDB_Database;
class TQOM_Elementar;
class TQClass_DocumentStructureNode;
class TQClass_VYRA_LayerADC;
class TQClass_VYRA_TMSConfig;
class TQClass_DocumentsOfObject;

enum class TVYRA_CurrentMethod : quint8 {
    methSelect,
    methVectorInfo,
    methZoom,
    methPan,
    methHotlink,
    methDistance,
    methShowCrossSection,
    methElevationData,
    methPixelInfo,
    methOSMImageData,
    methGeometryEditor,
};
enum class TVYRA_SelectionMode : quint8 { selModeNew, selModeAdd, selModeRem };

struct TCoordString {
    QString X;
    QString Y;
};

// The selection to reproduce when the map is drawn into a layout.
struct TPrint_LayerSelection {
    QString Layername;
    QList<qint32> UIDList;
};

// Bits of GetCurrentMapSettingsFromGIS.
inline constexpr quint32 MapRefreshAllLayers = 1;
inline constexpr quint32 MapRefreshActiveLayer = 2;
inline constexpr quint32 MapRefreshHierarchy = 8;

// The viewer's update lock for a scope.
class TGIS_ViewerLock {
public:
    explicit TGIS_ViewerLock(IGIS_Viewer* AViewer);
    ~TGIS_ViewerLock();
    TGIS_ViewerLock(const TGIS_ViewerLock&) = delete;
    TGIS_ViewerLock& operator=(const TGIS_ViewerLock&) = delete;

private:
    IGIS_Viewer* FViewer;
};

class TQClass_VYRA_Map : public TQ_Quarvo, public IQuarvoStream, public IQuarvoVYRAMapPrint, public IQuarvoLifeToken {
    QUARVO_CLASS(TQClass_VYRA_Map, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 684;
    ~TQClass_VYRA_Map() override;
    // A layout document may show this map without owning it: it watches the map through this token.
    std::weak_ptr<const bool> LifeToken() const override { return FLifeToken.Watch(); }
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 165; }
    QString GetDocumentType() const override { return QStringLiteral("QGM"); }
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // ---- printing and drawing into layouts (TQClass_VYRA_MapPrint.cpp) ----
    // Only for a document item: the map becomes the document's, switches to layout mode and, the first time,
    // builds its layers completely into its off-screen viewer (a layer that fails raises 4957); then it connects to
    // the document's map information, gives the layout's portal links its vector layers' names and fields, turns
    // its view for the layout's north arrow and hides the shapes that were not selected when printing started.
    void PrepareDrawQuarvoClass(TObject* ExtendedPrepareOptions) override;
    // Only for map information: draws the part of the displayed extent inside the clip rectangle, from its last
    // picture while neither the clip's size nor its extent changed, then rebuilds the legend snapshot when the
    // layout draws a legend and the layout's overlays when the extent shown is no longer theirs. The destination
    // takes the extent's aspect only with the program's fitting setting (WorldSystemFitting). False when a layer failed
    // (it still draws), or for other options. A picture that fails to render is dropped and nothing is drawn for that
    // call.
    bool DrawQuarvoClass(QPainter* DrawDC, int PixelsPerInch, const TRect& DestinationRectangle,
                         const TRect& ClipRectangle, TObject* ExtendedDrawOptions) override;
    // Appends, for each vector layer of the viewer in its order, the ids of its selected shapes (none: nothing).
    void PRINT_AssignMapSelection(IGIS_Viewer* AViewerWindow);
    // The viewer's full extent, its system's unit symbol and EPSG code; zeros and empty without a viewer.
    TGIS_Extent PRINT_MapExtent() override;
    QString PRINT_MapUnits() override;
    qint32 PRINT_MapEPSG() override;
    // How often a picture was rendered for a layout (not taken from the last one).
    int LayoutRenderCount() const { return FLayoutRenderCount; }
    TQuarvoVYRALegend* LegendHelper() const { return FLegendHelper.get(); }
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    void SaveQuarvoClassToStream(QIODevice& S) override;
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_VYRA_Layers* VYRA_Layers() const;
    TQClass_VYRA_MapSettings* MapSettings() const;

    // ---- building ----
    void RenderMap(std::shared_ptr<IGIS_Viewer> AGISView, TGIS_ControlLegend* ALegend, TVYRA_LoadMode ALoadMode);
    void InitUserSettings(TQClass_VYRA_Behavior* ABehavior) { GISUserSettings = ABehavior; }
    // The trimmed error texts of the failing layers, separated by a line of 80 "_" and CR LF.
    void GetMapLoadErrors(TStringList& AErrors) const;
    // One row per layer (display name, short kind, build milliseconds) and the build time "hh:mm:ss:zzz".
    struct TLoadInfoRow {
        QString DisplayName;
        QString LayerType;
        qint64 Milliseconds = 0;
        int ImageIndex = 210;
    };
    QString GetMapLoadInfos(QList<TLoadInfoRow>& ARows) const;
    bool MapInLoadSettings() const { return FMapInLoadSettings; }
    bool Initialized() const { return FInitialized; }
    void GetCurrentMapSettingsFromGIS(quint32 ARefreshMode);

    IGIS_Viewer* GISView() const { return FGISView.get(); }
    std::shared_ptr<IGIS_Viewer> SharedGISView() const { return FGISView; }
    TGIS_ControlLegend* Legend() const { return FLegend; }

    // ---- layers ----
    int LayerCount() const;
    TQClass_VYRA_LayerElementar* GetLayer(int AIndex) const;
    TQClass_VYRA_LayerElementar* GetQuarvoLayer(const QString& AName) const;
    TQClass_VYRA_LayerElementarVector* GetQuarvoLayerVector(const QString& AName) const;
    int GetQuarvoLayerIndexByTatukLayer(const TGIS_Layer* ALayer) const;
    TQClass_VYRA_LayerElementar* GetQuarvoLayerByTatukLayer(const TGIS_Layer* ALayer) const;
    bool IsDummyLayer(const TGIS_Layer* ALayer) const { return GetQuarvoLayerIndexByTatukLayer(ALayer) < 0; }
    TGIS_Layer* ActiveLayer();
    // A different layer is stored, handed to the legend and announced (OnMapActiveLayerChanged); the same again
    // does nothing.
    void SetActiveLayer(TGIS_Layer* ALayer);
    TQClass_VYRA_LayerElementar* ActiveQuarvoLayer();
    TQClass_VYRA_LayerElementarVector* ActiveQuarvoLayerVector();
    bool IsTopLayer(const TGIS_Layer* ALayer) const;
    bool IsBottomLayer(const TGIS_Layer* ALayer) const;
    void ExchangeLayers(int ASourceLayerIndex, int ADestLayerIndex);
    bool ContainsLayerType(TVYRALayerType AType) const;
    bool ContainsLayerClass(quint32 ALayerClass) const;
    bool ContainsErrorLayer() const;
    bool HasActiveFilters() const;
    bool HasWebLayer() const;
    void LAYERS_GetPolygonLayerNames(TStringList& AList) const;
    void RemoveVYRALayer(int AIndex);
    bool RemoveActiveLayer();
    bool RemoveLayerByName(const QString& AName);
    bool RefreshActiveLayer(bool DoParamRefresh);
    bool RefreshLayer(TQClass_VYRA_LayerElementar* ALayer, bool DoParamRefresh);
    void RefreshActiveLayerParams();
    void MapsManager_PrepareDefaultsNonVisual(bool UseOSM, quint32 AEPSGCode);
    // The layers added here end their builds in LayerAddedLoaded: a layer that fails is shown in a protocol and
    // dropped, and those that give the layer then give none.
    //
    // A query layer of the node's object query, built at once; none when the node has no query or the layer failed.
    // A query of several single queries that does not run as a sequence raises 4858 before a layer is added.
    TQClass_VYRA_LayerQuery* PrepareQuarvoQueryLayerFromQOMNode(TQOM_Elementar* ANode);
    // A query layer over the caller's table (not owned; it must outlive the layer's builds), built at once: each
    // record's coordinates are taken in its own EPSG code. Its name is the caller's caption (the lists of layers
    // show it), or "TableLayer_" and its sort id without one. None when the layer failed.
    TQClass_VYRA_LayerQuery* PrepareQuarvoQueryLayerFromTable(TQClass_Table* ATable,
                                                              const QString& ADisplayName = QString());
    // A cross-section layer of the section document (type "QGF", case ignored), named after it, built at once; none
    // for a document of another type or when the layer failed.
    TQClass_VYRA_LayerCrossSection* PrepareCrossSectionFromDoc(const TQClass_DocumentItem& ADoc);
    // A cross-section layer of every document of the list in list order, named "Cross sections" (4310), built at
    // once; none when it failed.
    TQClass_VYRA_LayerCrossSection* PrepareCrossSectionFromMultiDoc(const TQClass_DocumentItems& ADocList);
    // The layer of every object of the map's database with coordinates, named after the given database; none when
    // it failed. A database error while building passes on.
    TQClass_VYRA_LayerQuarvoDatapool* PrepareDatapoolLayer(const TQClass_Database& ADatabase);
    // ---- archive and web layers (TQClass_VYRA_LayerADC), each with the added layer's handler unless said ----
    // Document id, kind by the document's type, name and, when given, the display settings as parameter text.
    void SetLayerADCInfo(TQClass_VYRA_LayerADC* ALayer, const TQClass_DocumentItem& ADoc,
                         const QString& ADisplaySetting);
    // A layer of a map file document (DXF, SHP, JPG, ECW, TIF, GRD, IMG, CSV, MIF, KML, PNG, GML, GEOJSON; case
    // ignored), built on a task; nothing for another type.
    void PrepareLayerFromDoc(const TQClass_DocumentItem& ADoc, const QString& ADisplaySetting);
    // The same with the EPSG code and the extent ("XMIN" ... "YMAX"), built at once without a handler.
    void AddLayerFromDoc(const TQClass_DocumentItem& ADoc, quint32 AEPSGCode, const TGIS_Extent& AExtent,
                         const QString& ADisplaySetting);
    // A layer of a map file that is no document (a result the map's tools saved: a grid or a shape file), named
    // after the file without folder and extension, with the display settings when given, placed at AIndex of the
    // layer list (at the end for an index past it) and built at once, without the added layer's handler: the
    // active layer stays. A file without coordinate system takes AEPSGCode. A file that cannot be read raises the
    // layer's error lines, and no layer is added.
    TQClass_VYRA_LayerADC* PrepareLayerFromFile(const QString& AFileName, quint32 AEPSGCode,
                                                const QString& ADisplaySetting, int AIndex);
    // A WMS layer of a "URL" document (case ignored) on the technical layer name, built on a task.
    void PrepareWMSLayerFromDoc(const TQClass_DocumentItem& ADoc, const QString& ADisplayName,
                                const QString& ATechName);
    // A web layer of the address, built at once; nothing when a WMS layer of that address (case ignored) exists.
    void PrepareWMSLayer(const QString& AUrl, const QString& ADisplayName, const QString& ATechName,
                         const QString& AFormat, quint32 AEPSGCode, TVYRALayerType ALayerType);
    // A tile layer of the configuration, neither built nor with a handler.
    TQClass_VYRA_LayerADC* PrepareTMSLayer_NonVisual(const TQClass_VYRA_TMSConfig& AServiceConfig);
    // A tile layer of the address, built at once; nothing when a tile layer of that definition exists.
    void PrepareTMSLayer(const QString& AUrl, const QString& ADisplayName);
    // A tile layer of the configuration, built at once; 10359 when the map holds that definition already. A
    // configuration without tile address ("Url1=" empty: the installation names no tile server) adds no layer and
    // sends nothing: the answer is why, 4876 with the service name and 8516 ("The layer OpenStreetMaps Tiles could
    // not be created. Server URL:"). Empty when the layer was added.
    [[nodiscard]] QString PrepareTMSLayer(const TQClass_VYRA_TMSConfig& AServiceConfig);
    // A layer of an Access database's table, built on a task (Access has no reader here: it fails).
    void PrepareADOLayer(const QString& AMDBFileName, const QString& ALayerName);
    void CreateRuntimeEditorLayer();
    // The layer-loaded handler of layers added to a built map: a layer with load errors is shown in a protocol (7471,
    // 4846) and freed; any other is zoomed to (but a tile layer), moved into "All layers" (4998) and made active.
    // Whether the layer was freed.
    bool LayerAddedLoaded(TQ_Quarvo* ASender);

    // ---- selection state (the rules of the selection tools) ----
    bool GetSelectionFlag(const TGIS_Shape& AShape) const;
    QPointF MouseDownMapPoint;
    QPointF MouseDownScreenPoint;
    QRectF MouseSelMapRect;
    QRectF MouseSelScreenRect;
    bool ShiftHeld = false;
    TVYRA_SelectionMode SelectionMode = TVYRA_SelectionMode::selModeNew;
    TVYRA_CurrentMethod CurrentMethod = TVYRA_CurrentMethod::methSelect;
    // The union of the extents of the layers' kernel layers (switched off or not) in the viewer's system; empty
    // layers add nothing, and all zeros when every one is empty. The whole world without a viewer or kernel layer.
    TGIS_Extent GetProjectedExtent() const;
    void InvalidateWholeMap();
    void RaiseSelectionChanged();

    // ---- selection, layer groups and view (TQClass_VYRA_MapView.cpp). Without a viewer they do nothing. ----
    void ClearSelection();
    void ClearSelectionIfNessesary();
    void InvertSelection();
    // A click of the current tool at the viewer point: the selection reaches the layers of the user's target mode
    // (all vector layers without user settings).
    void DoMouseDown(bool AShift, int AX, int AY);
    // A rectangle of the current tool; one whose corners coincide is only stored.
    void DoMouseRect(bool AShift, const QRect& ARect);
    void FireMapSelectionChanged();
    void FireFinishedMouseRectangle();
    void Fire_MapMessage(const QString& AMessage);
    // The selected object ids by kind: objects and measuring points of query layers, documents of section and
    // shapefile layers whose id field is ADC_ID (none for GIS_UID), objects of other shapefile layers.
    void GetSelectedObjectIDs(TStringList& ALocList, TStringList& AMesList, TStringList& AADCIDList) const;
    // The active query layers in list order flash the object of that id, until one finds it; whether one did.
    bool DoFullSearch(const QString& AINVID);
    // The after-paint hook of the viewer the map is bound to, with its painter at the end of every drawing: the
    // overlays of the interactive map (OVERLAY_DrawAll; a map drawn into a layout shows its overlays as picture
    // elements of the layout instead), then the markers (MARKERS_DrawAll).
    void DoPaintExtraEvent(const IGIS_Viewer& AViewer, QPainter& APainter) const;
    // The overlay helper rebuilds the overlays of every layer for the current view; nothing without one.
    void OVERLAY_RefreshAll();
    // The mini layouts draw their pictures, each at its object's position on the viewer; only when the helper has
    // overlays.
    void OVERLAY_DrawAll(const IGIS_Viewer& AViewer, QPainter& APainter) const;
    // The active markers; nothing without a marker manager.
    void MARKERS_DrawAll(QPainter& APainter) const;

    // The viewer's groups in their order.
    void Hierarchy_GetGroupNames(TStringList& AList) const;
    // The group of the layer; empty when it is in none. Never raises.
    QString Hierarchy_GetGroupName(const TQClass_VYRA_LayerElementar* ALayer) const;
    // False without legend, when the layer is in that group already (the name without "&", case ignored), or when
    // the group is missing and may not be made.
    bool Hierarchy_MoveLayerToGroup(TQClass_VYRA_LayerElementar* ALayer, const QString& AGroupName,
                                    bool CreateGroupIfNotExists);
    // The name asked (caption 1957, names in use refused, at most 100 characters); false when cancelled.
    bool Hierarchy_MoveLayerToNewGroup(TQClass_VYRA_LayerElementar* ALayer);
    void Hierarchy_AddGroupLayer();
    void Hierarchy_RenameGroupLayer();
    // The legend's current group with its layers, after text 8171 was answered Yes for a group with layers.
    bool Hierarchy_RemoveActiveLayerGroup();

    TGIS_Extent VisibleExtent() const;
    void FullExtent();
    void ShowStartExtent();
    // The selected shapes of the active vector layer, at 0.95 of the zoom that fits them.
    void ZoomToSelection();
    // The active layer's extent; a single point is centred at "1:1".
    void ZoomToLayer();
    void ZoomToShape(const TGIS_Shape& AShape, double AZoomScale);
    // The n of the viewer's "1:n"; -1 without a viewer or when n is no integer.
    qint32 CurrentScale() const;
    // The map point of a viewer point, and the centre of the view, with CoordDisplayDecimals decimals and ".".
    TCoordString GetMouse(int AX, int AY) const;
    TCoordString GetCenter() const;
    bool ProjectionUsed() const;

    // ---- document ----
    void SetCurrentQOMNode(TQOM_Elementar* ANode) { CurrentQOMNode = ANode; }
    void SetCurrentMapADC(TQClass_DocumentItem* ADoc) { CurrentMapADC = ADoc; }
    TQClass_Database* Database() const;
    TQOM_Elementar* MapDocEntry() const;
    TQOM_Elementar* MapDocFolder() const;
    TQClass_DocumentsOfObject* MapRootFolder() const;
    bool IsReadOnly() const;
    bool NeedSave(const TQClass_VYRA_Map* ACompareMap) const;
    QString GetParentProjectID() const;
    int InternalVersion() const;

    TQClass_DocumentItem* CurrentMapADC = nullptr;
    TQOMDB_Database* CurrentQOMDB = nullptr;
    TQOM_Elementar* CurrentQOMNode = nullptr;
    TQClass_Database* CurrentDB = nullptr;
    TQClass_VYRA_Behavior* GISUserSettings = nullptr;
    TVYRAMapMode MapMode = TVYRAMapMode::vmm_Interactive;
    bool InPrintPreview = false;
    TGIS_Extent PrintExtent;
    QDateTime StartBuildTimeStamp;
    QDateTime FinalizeBuildTimeStamp;

    std::function<void()> OnMapLoaded;
    std::function<void(qint32 ADoneCount, qint32 ACount)> OnMapLoadProgress;
    std::function<void()> OnMapActiveLayerContentChanged;
    std::function<void()> OnMapActiveLayerChanged;
    std::function<void()> OnMapSelectionChanged;
    std::function<void()> OnMapFinishedMouseRectangle;
    std::function<void(const QString& AMessage)> OnMapMessage;

    TVYRA_BitmapHelper* BitmapHelper() const { return FBitmapHelper.get(); }
    TMapCacheDatabase* CacheDatabase() const { return FCacheDatabase.get(); }
    // The cached layer of a query layer's statement hash (decimal), opened and kept for the current build; none
    // while the cache is not ready or unreadable, without a valid row, or when its tables cannot be read.
    TGIS_LayerVector* CachedLayer(const QString& AHash);
    // The name under which the map caches its layers: its document's name, empty without document.
    QString CreatorMapName() const;
    TQClass_VYRA_MapSearchQuery* MapSearchQuery() const { return FMapSearchQuery.get(); }
    TQuarvoVYRAOverlayHelper* OverlayHelper() const { return FOverlayHelper.get(); }
    TVYRAMarkerManager* MarkerManager() const { return FMarkerManager.get(); }
    std::vector<std::unique_ptr<TPrint_LayerSelection>>& PrintMapSelection() { return FPrintMapSelection; }

private:
    // The layout's overlay manager connects the overlay helper, which rebuilds the overlays for the extent; unless
    // AAlways, only when the manager or the extent changed since the last time.
    void RefreshLayoutOverlays(TQClass_VYRA_MapLayout& ALayout, const TGIS_Extent& AExtent, bool AAlways);
    // The kernel layer of a print selection: the vector layer of that display name or of that kernel layer name.
    const TGIS_LayerVector* PrintSelectionLayer(const QString& AName) const;
    void LayerFinished(TQ_Quarvo* ASender);
    void CountLoadedLayer();
    void FinishLoad();
    void BringLayerOrderInStep();
    void ApplyStoredLayerGroups();
    void LayerContentChanged(TQ_Quarvo* ASender);
    // Builds a layer added to the map with LayerAddedLoaded as its handler; none when the handler freed it.
    template <class TLayer> TLayer* BuildAddedLayer(TLayer* ALayer, TVYRA_LoadMode ALoadMode);
    // Before the kernel layer is freed: when it is the active one, none is active and the legend lets go of it;
    // whether it was.
    bool ForgetActiveLayer(const TGIS_Layer* ALayer);
    // SetActiveLayer, announced also when the layer stays the same after ForgetActiveLayer (AForgotten).
    void SetActiveLayer(TGIS_Layer* ALayer, bool AForgotten);
    void Legend_UpdateControl();

    // Binds the after-paint hook to the viewer (and takes it off the one bound before).
    void BindPaintExtra(const std::shared_ptr<IGIS_Viewer>& AViewer);

    std::shared_ptr<IGIS_Viewer> FGISView;
    // The viewer whose after-paint listeners hold the map's hook, and the hook's number there.
    std::weak_ptr<IGIS_Viewer> FPaintExtraViewer;
    int FPaintExtraSubscription = 0;
    TGIS_ControlLegend* FLegend = nullptr;
    TGIS_Layer* FActiveLayer = nullptr;
    int FActiveLoaders = 0;
    int FLoadedLayers = 0;
    int FInternalVersion = -1;
    bool FMapInLoadSettings = false;
    bool FInitialized = false;
    bool FLoadFinished = false;
    // The viewer's groups text made when the stored hierarchy could not be read: while the groups stay so, the
    // stored text is kept.
    QString FUnreadHierarchyGroups;
    bool FHierarchyUnread = false;
    std::unique_ptr<TMapCacheDatabase> FCacheDatabase;
    // The layers taken from the cache in the current build, by hash; the query layers draw copies of them.
    std::map<qint32, std::unique_ptr<TGIS_LayerVector>> FCachedLayers;
    bool FCacheUsable = false;
    std::unique_ptr<TQuarvoVYRAOverlayHelper> FOverlayHelper;
    std::unique_ptr<TVYRAMarkerManager> FMarkerManager;
    std::unique_ptr<TQuarvoVYRALegend> FLegendHelper;
    std::unique_ptr<TVYRA_BitmapHelper> FBitmapHelper;
    std::unique_ptr<TQClass_VYRA_MapSearchQuery> FMapSearchQuery;
    std::vector<std::unique_ptr<TPrint_LayerSelection>> FPrintMapSelection;
    // The layout's last picture with its clip rectangle and world extent.
    std::unique_ptr<QImage> FScreenBuffer;
    TRect FPrevClipRect;
    TGIS_Extent FPrevClipExtent;
    bool FLayoutPainting = false;
    // The overlay manager of the layout whose overlays the helper holds (only compared, never used).
    const void* FOverlaysBuiltFor = nullptr;
    int FLayoutRenderCount = 0;
    // The map information the map was last handed to, while it lives.
    TADC_VYRAMapInfo* FConnectedMapInfo = nullptr;
    std::weak_ptr<const bool> FConnectedMapInfoAlive;
    TLifeToken FLifeToken;
};

} // namespace quarvo
