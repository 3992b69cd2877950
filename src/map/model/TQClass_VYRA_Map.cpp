/*
 * Keeps a map's stored layer list and settings in step with the kernel viewer that shows them.
 * RenderMap clears the viewer and starts the layer builds; the layers report back, and the last
 * report sets the drawing order and the groups and lets FinishLoad announce the map. Layers added
 * later mostly go through BuildAddedLayer, whose handler LayerAddedLoaded keeps or drops them. The
 * active layer is a plain kernel pointer, so removing or refreshing a layer forgets it first.
 * GetCurrentMapSettingsFromGIS carries the viewer's state back into the stored objects.
 */
#include "map/model/TQClass_VYRA_Map.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "map/analysis/TGisHelper.h"
#include "map/analysis/TVYRAMarkerManager.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/editor/TGeometrierEditor_LayerFactory.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_Layer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "map/layers/TQClass_VYRA_LayerADC.h"
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"
#include "map/layers/TQClass_VYRA_LayerQuarvoDatapool.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>

namespace quarvo {

// Both property names appear again in GetJSONExportPropertyNames; a rename has to be made in both
// places.
QUARVO_CLASS_IMPL_EX(
    TQClass_VYRA_Map, {},
    {{"VYRA_Layers", TTypeKind::tkClass, "TQClass_VYRA_Layers", nullptr,
      [](const TObject* o) -> TObject* { return static_cast<const TQClass_VYRA_Map*>(o)->VYRA_Layers(); }},
     {"MapSettings", TTypeKind::tkClass, "TQClass_VYRA_MapSettings", nullptr,
      [](const TObject* o) -> TObject* { return static_cast<const TQClass_VYRA_Map*>(o)->MapSettings(); }}})

namespace {

// The current first version byte of the stream identifier.
constexpr int CurrentMapVersion = 6;

} // namespace

// Holds the viewer locked for one scope, so Unlock also runs on an early return or an exception. A
// null viewer is accepted and makes both ends do nothing, which lets callers pass FGISView.get()
// before the map has been rendered. The pointer is not owned: the viewer must outlive the lock.
TGIS_ViewerLock::TGIS_ViewerLock(IGIS_Viewer* AViewer) : FViewer(AViewer) {
    if (FViewer) FViewer->Lock();
}

TGIS_ViewerLock::~TGIS_ViewerLock() {
    if (FViewer) FViewer->Unlock();
}

// ---- life

TQClass_VYRA_Map::~TQClass_VYRA_Map() {
    // whoever shows the map without owning it lets go of it before anything of it is freed
    FLifeToken.Expire();
    // A map drawn into a layout leaves the map information it was handed to, which may outlive it.
    if (const std::shared_ptr<const bool> alive = FConnectedMapInfoAlive.lock();
        alive && FConnectedMapInfo->Map() == static_cast<TObject*>(this))
        FConnectedMapInfo->ConnectMap(nullptr);
    // Ends the paint subscription and frees the helpers first. It leaves FGISView alone, so the
    // viewer is still held when the loop below frees the kernel layers.
    DoneRuntime();
    // The layers free their kernel layers while the viewer that holds them still lives.
    if (TQClass_VYRA_Layers* layers = VYRA_Layers())
        for (int i = 0; i < layers->Count(); ++i)
            if (TQClass_VYRA_LayerElementar* layer = layers->Layer(i)) layer->FreeTatukLayer();
}

void TQClass_VYRA_Map::InitProperties() {
    inherited::InitProperties();
    // The numbers 1 and 2 are the slots that VYRA_Layers() and MapSettings() read back, so they
    // must agree with those two getters.
    InitQuarvoClass(TQClass_VYRA_Layers::Class(), 1, 0);
    InitQuarvoClass(TQClass_VYRA_MapSettings::Class(), 2, 1);
}

void TQClass_VYRA_Map::InitRuntime() {
    inherited::InitRuntime();
    // A negative value means that no stream has been read; InternalVersion then answers with the
    // current version, 6.
    FInternalVersion = -1;
    FMapSearchQuery = CreateRuntimeClass<TQClass_VYRA_MapSearchQuery>();
    // A back pointer to the owner. DoneRuntime resets the query, so the query held here does not
    // outlive its map.
    FMapSearchQuery->ParentMap = this;
    FBitmapHelper = std::make_unique<TVYRA_BitmapHelper>();
}

void TQClass_VYRA_Map::DoneRuntime() {
    // The viewer's subscription calls a lambda that holds this map's address. A shared viewer may
    // live longer than the map, so the subscription has to end before the map goes.
    BindPaintExtra(nullptr);
    FCacheDatabase.reset();
    FPrintMapSelection.clear();
    // The helper leaves the viewer's notifications before it is destroyed, so the viewer has no
    // subscriber left that is gone.
    if (FOverlayHelper) FOverlayHelper->UnsubscribeViewer();
    FOverlayHelper.reset();
    FMarkerManager.reset();
    FLegendHelper.reset();
    FScreenBuffer.reset();
    FMapSearchQuery.reset();
    FBitmapHelper.reset();
    inherited::DoneRuntime();
}

void TQClass_VYRA_Map::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_VYRA_Map*>(Source)) {
        // Just the tree and the mode are taken over here. The viewer, the legend, the helpers and
        // the event handlers are tied to one map, and the target needs its own RenderMap call to
        // be shown.
        CurrentQOMDB = source->CurrentQOMDB;
        MapMode = source->MapMode;
    }
}

QString TQClass_VYRA_Map::GetUserClassName() const {
    return CurrentMapADC ? CurrentMapADC->ADC_NAME() : GetText(4869);
}

QString TQClass_VYRA_Map::CreatorMapName() const {
    // Unlike GetUserClassName, which falls back to a general text, this gives an empty text for a
    // map without a document, so a caller can tell the two cases apart.
    return CurrentMapADC ? CurrentMapADC->ADC_NAME() : QString();
}

void TQClass_VYRA_Map::GetJSONExportPropertyNames(TStringList& AList) const {
    // What the caller's list held before is dropped, so the result is exactly these two names.
    AList.Clear();
    AList.Add(QStringLiteral("VYRA_Layers"));
    AList.Add(QStringLiteral("MapSettings"));
}

void TQClass_VYRA_Map::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    if (TQClass_VYRA_Layers* layers = VYRA_Layers())
        for (int i = 0; i < layers->Count(); ++i)
            if (TQClass_VYRA_LayerElementar* layer = layers->Layer(i)) layer->ChangeInternalDocumentLinks(ChangeInfo);
}

TQClass_VYRA_Layers* TQClass_VYRA_Map::VYRA_Layers() const {
    return GetObjectAs<TQClass_VYRA_Layers>(1);
}

TQClass_VYRA_MapSettings* TQClass_VYRA_Map::MapSettings() const {
    return GetObjectAs<TQClass_VYRA_MapSettings>(2);
}

// ---- stored form

TSTMIdf TQClass_VYRA_Map::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_VYRAMap, OldStreamClassID);
}

void TQClass_VYRA_Map::SaveQuarvoClassToStream(QIODevice& S) {
    // NeedSave looks at the thumbnail's changed mark before it compares anything. Without this
    // reset a map would still ask to be saved right after it was saved.
    if (TQClass_VYRA_MapThumb* thumb = MapSettings() ? MapSettings()->MapThumb() : nullptr) thumb->ResetModified();
    inherited::SaveQuarvoClassToStream(S);
}

void TQClass_VYRA_Map::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // The major version sits in the low byte: a version word of 0x0106 gives 6.
    const int major = version & 0xFF;
    // Streams up to version 2 hold their texts in the older single-byte form.
    const ScopedValue mode(StreamStringMode, major > 2 ? StreamStringMode : quint8(0));
    // The layers read their older forms by the version while they are read; a failed read restores it.
    const int previousVersion = FInternalVersion;
    // After a successful read the stream's number stays here, so InternalVersion answers 4 for a
    // map read from a version 4 stream and not the current 6.
    FInternalVersion = major;
    try {
        inherited::LoadQuarvoClassFromStream(S);
    } catch (const EQuarvoError&) {
        // The program's own errors pass on unchanged with their text. This handler stands before
        // the general one, which would turn them into error 1631.
        FInternalVersion = previousVersion;
        throw;
    } catch (const std::exception&) {
        FInternalVersion = previousVersion;
        // A stream that ends inside a value is a damaged map, as one whose items do not fit.
        throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    }
}

int TQClass_VYRA_Map::InternalVersion() const {
    return FInternalVersion < 0 ? CurrentMapVersion : FInternalVersion;
}

// ---- building

void TQClass_VYRA_Map::RenderMap(std::shared_ptr<IGIS_Viewer> AGISView, TGIS_ControlLegend* ALegend,
                                 TVYRA_LoadMode ALoadMode) {
    // Without a viewer nothing is touched, and an earlier rendering stays as it is.
    if (!AGISView) return;
    const std::shared_ptr<IGIS_Viewer> viewer = AGISView;
    // While this is set, GetCurrentMapSettingsFromGIS returns at once, so a half-filled viewer
    // cannot overwrite the stored parameters and groups. The old value comes back when RenderMap
    // is left, by an exception too.
    const ScopedValue loading(FMapInLoadSettings, true);
    // The cache database is opened on the first rendering and kept for later ones. Its file name
    // depends on the connection string, which is empty for a map without a database.
    if (!FCacheDatabase) {
        const TQClass_Database* database = Database();
        FCacheDatabase = std::make_unique<TMapCacheDatabase>(
            GetMapCacheFileName(database ? database->Connection().DatabaseConnectionString() : QString()));
    }
    FCachedLayers.clear();
    // A cache file that cannot be read (damaged, or no SQLite file) is left alone: the layers read their database.
    FCacheUsable = false;
    if (FCacheDatabase->Ready()) {
        try {
            FCacheDatabase->ReloadLayerStatistics();
            FCacheUsable = true;
        } catch (const std::exception&) {
        }
    }

    // The kernel layers of a previous build go with the cleared viewer.
    for (int i = 0; i < LayerCount(); ++i)
        if (TQClass_VYRA_LayerElementar* layer = GetLayer(i)) layer->FreeTatukLayer();
    // The new viewer is taken over after the loop above, so the old kernel layers are freed while
    // FGISView still holds the viewer they were built for.
    FGISView = viewer;
    BindPaintExtra(viewer);
    // Both helpers are made from the map after FGISView is set, and later renderings use them
    // again.
    if (!FOverlayHelper) FOverlayHelper = TQuarvoVYRAOverlayHelper::CreateFromMap(this);
    if (!FMarkerManager) FMarkerManager = TVYRAMarkerManager::CreateFromMap(this);
    FLegend = ALegend;
    // The old pointer's layer was freed above. The member is cleared directly and not through
    // SetActiveLayer, because the legend and the handler get the new active layer in FinishLoad.
    FActiveLayer = nullptr;
    viewer->Clear();
    // The coordinate system starts out empty; FinishLoad sets the stored code once the layers are
    // in.
    viewer->SetEPSG(0);

    FActiveLoaders = 0;
    FLoadedLayers = 0;
    FLoadFinished = false;
    StartBuildTimeStamp = QDateTime::currentDateTime();
    const bool useCache = MapSettings()->UseLayerCache();
    for (int i = 0; i < LayerCount(); ++i) {
        TQClass_VYRA_LayerElementar* layer = GetLayer(i);
        if (!layer) continue;
        // Counted before BuildLayer, because a layer may report while BuildLayer still runs and
        // LayerFinished ignores reports while the counter is 0. The handlers below are set before
        // the build for the same reason.
        ++FActiveLoaders;
        layer->OnLayerLoaded = [this](TQ_Quarvo* ASender) { LayerFinished(ASender); };
        // With the cache switched off the handler is cleared explicitly, since an earlier
        // rendering may have left one on the layer.
        if (useCache)
            layer->OnRequestCacheLayer = [this](const QString& AHash) { return CachedLayer(AHash); };
        else
            layer->OnRequestCacheLayer = nullptr;
        layer->BuildLayer(ALoadMode);
    }
    // From here on the viewer's state may be read back into the settings, though the loading flag
    // still holds that off until this method returns.
    FInitialized = true;
    // An empty list gets no report that could finish the load, so it is finished here. After
    // complete loading the last report has usually done it already, and FinishLoad then returns at
    // its flag.
    if (LayerCount() == 0 || ALoadMode == TVYRA_LoadMode::UseCompleteLoading) FinishLoad();
}

// Finds the cache entry for a hash, opens the layer its parameter text describes and hands out a
// plain pointer. Null means that the cache cannot serve this layer.
TGIS_LayerVector* TQClass_VYRA_Map::CachedLayer(const QString& AHash) {
    if (!FCacheUsable || !FCacheDatabase || !FCacheDatabase->Ready()) return nullptr;
    bool ok = false;
    const qint32 hash = AHash.toInt(&ok);
    // The hash must be a decimal number that fits 32 bits; a text such as "12ab" counts as not
    // cached.
    if (!ok) return nullptr;
    const std::unique_ptr<TGIS_LayerVector> entry = FCacheDatabase->Layer_Get(hash);
    if (!entry) return nullptr;
    // A layer that this store cannot read (another writer's tables, a damaged file) is built from the database.
    std::unique_ptr<TGIS_LayerVector> layer;
    try {
        layer = OpenSQLiteLayer(entry->Params().Text());
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!layer) return nullptr;
    std::unique_ptr<TGIS_LayerVector>& kept = FCachedLayers[hash];
    // The map keeps ownership through FCachedLayers, so the caller must not delete the pointer it
    // gets.
    kept = std::move(layer);
    return kept.get();
}

void TQClass_VYRA_Map::LayerFinished(TQ_Quarvo* ASender) {
    // A report that comes when no build is being waited for is dropped here, before anything is
    // queued.
    if (FActiveLoaders <= 0) return;
    // Layers report on the user-interface thread: the count runs at once there, and is queued to it otherwise.
    const auto count = [this] { CountLoadedLayer(); };
    // Without an application object there is no event loop to queue to, and the count runs
    // directly in the caller's thread.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), count, Qt::AutoConnection);
    else
        count();
}

// Keeps the map subscribed to at most one living viewer. The viewer is held weakly, so the
// subscription does not keep it alive, and one that is already gone needs no unsubscribing. Null
// just ends the subscription.
void TQClass_VYRA_Map::BindPaintExtra(const std::shared_ptr<IGIS_Viewer>& AViewer) {
    const std::shared_ptr<IGIS_Viewer> bound = FPaintExtraViewer.lock();
    // Rendering again into the same viewer keeps the existing subscription; a second one would run
    // the extra painting twice per repaint.
    if (bound && bound == AViewer) return;
    if (bound) bound->UnsubscribePaintExtra(FPaintExtraSubscription);
    FPaintExtraViewer = AViewer;
    FPaintExtraSubscription = AViewer
                                  ? AViewer->SubscribePaintExtra([this](const IGIS_Viewer& AView, QPainter& APainter) {
                                        DoPaintExtraEvent(AView, APainter);
                                    })
                                  : 0;
}

void TQClass_VYRA_Map::CountLoadedLayer() {
    // Tested again because a queued call runs later than LayerFinished, and a new RenderMap may
    // have set the counter back to 0 by then.
    if (FActiveLoaders <= 0) return;
    ++FLoadedLayers;
    --FActiveLoaders;
    // Progress is reported before the test for the end, so a handler sees 3 of 3 before
    // OnMapLoaded comes.
    if (OnMapLoadProgress) OnMapLoadProgress(FLoadedLayers, LayerCount());
    // No active loader alone does not mean the end. If three layers report inside their own
    // BuildLayer, the active count goes 1, 0, 1, 0, 1, 0 while the loaded count goes 1, 2, 3. Just
    // the third report passes both tests.
    if (FActiveLoaders != 0 || FLoadedLayers != LayerCount()) return;
    // Layers can finish in another order than they have in the list, so the viewer's order is set
    // once they are all in, before the groups are built.
    BringLayerOrderInStep();
    ApplyStoredLayerGroups();
    FinalizeBuildTimeStamp = QDateTime::currentDateTime();
    FinishLoad();
}

void TQClass_VYRA_Map::FinishLoad() {
    // A complete build has finished through its last layer already: the map reports it loaded once.
    if (FLoadFinished) return;
    // Set before the handlers run, so a call that comes back here from one of them returns at
    // once.
    FLoadFinished = true;
    // A stored code of 0 means none was chosen; the viewer then keeps the system it has by now.
    if (FGISView && MapSettings()->EPSGCode() != 0) FGISView->SetEPSG(int(MapSettings()->EPSGCode()));
    // The viewer's first layer becomes active. If the viewer is empty and nothing was active,
    // SetActiveLayer sees no change and raises no event.
    SetActiveLayer(FGISView && !FGISView->IsEmpty() ? FGISView->Item(0) : nullptr);
    if (OnMapLoaded) OnMapLoaded();
    // The overlay starts after OnMapLoaded, and just for the interactive mode.
    if (MapMode == TVYRAMapMode::vmm_Interactive && FOverlayHelper) FOverlayHelper->SetActive(true);
}

// Makes the viewer's order follow the list. Layers without a kernel layer are left out, so list
// index and viewer position can differ: if layer 1 of 0 to 2 has none, layer 2 belongs at viewer
// position 1.
void TQClass_VYRA_Map::BringLayerOrderInStep() {
    if (!FGISView) return;
    std::vector<TGIS_Layer*> order;
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i); layer && layer->TatukLayer())
            order.push_back(layer->TatukLayer());
    // The order is checked first, so that a viewer already in step is neither locked nor changed.
    bool inStep = true;
    for (size_t p = 0; p < order.size(); ++p)
        if (FGISView->IndexOf(order[p]) != int(p)) inStep = false;
    if (inStep) return;
    const TGIS_ViewerLock lock(FGISView.get());
    // Working from the front leaves the positions before p final. With A, B, C wanted and C, A, B
    // present, moving A to 0 gives A, C, B, and moving B to 1 gives A, B, C. The index is looked
    // up anew at each step because earlier moves shift it.
    for (size_t p = 0; p < order.size(); ++p) FGISView->Move(FGISView->IndexOf(order[p]), int(p));
}

// Rebuilds the viewer's groups from the stored text. An empty or unreadable text puts the layers
// into one general group instead.
void TQClass_VYRA_Map::ApplyStoredLayerGroups() {
    if (!FGISView) return;
    FGISView->ClearGroups();
    FHierarchyUnread = false;
    const QString hierarchy = MapSettings()->Hierarchy();
    if (hierarchy.isEmpty() || !FGISView->ParseHierarchy(hierarchy)) {
        // LayerAddedLoaded puts new layers into the group of this same text, so they join the
        // fallback group.
        const QString allLayers = GetText(4998);
        FGISView->AddGroup(allLayers);
        for (int i = 0; i < LayerCount(); ++i)
            if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i); layer && layer->TatukLayer())
                FGISView->MoveLayerToGroup(layer->TatukLayer(), allLayers, true);
        // A text this kernel cannot read (the form of maps written elsewhere) stays as stored until the groups
        // change.
        if (!hierarchy.isEmpty()) {
            // The fallback groups are remembered as text. GetCurrentMapSettingsFromGIS compares
            // against them and leaves the stored text alone while they are unchanged.
            FHierarchyUnread = true;
            FUnreadHierarchyGroups = FGISView->HierarchyText();
        }
    }
    Legend_UpdateControl();
}

void TQClass_VYRA_Map::Legend_UpdateControl() {
    if (FLegend) FLegend->Invalidate();
}

void TQClass_VYRA_Map::GetMapLoadErrors(TStringList& AErrors) const {
    for (int i = 0; i < LayerCount(); ++i) {
        const TQClass_VYRA_LayerElementar* layer = GetLayer(i);
        if (!layer || !layer->HasLoadErrors()) continue;
        const QString text = Trim(layer->ErrorText());
        // A layer can have load errors and still give a blank text; it then adds neither a line
        // nor a separator.
        if (text.isEmpty()) continue;
        // The list is not cleared here, so the line of 80 underscores also comes before the first
        // error when the caller's list already held something.
        if (AErrors.Count() > 0) AErrors.Add(QString(80, QLatin1Char('_')) + QStringLiteral("\r\n"));
        AErrors.Add(text);
    }
}

QString TQClass_VYRA_Map::GetMapLoadInfos(QList<TLoadInfoRow>& ARows) const {
    ARows.clear();
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i))
            ARows.append({layer->DisplayName(), layer->LayerBasic()->LayerTypeShortDescription(),
                          layer->MillisecondsBuildTime(), 210});
    // The end stamp is written when the last layer has reported. During a second rendering it is
    // still the old one and lies before the new start, and the negative span is then shown as 0.
    const qint64 milliseconds = StartBuildTimeStamp.msecsTo(FinalizeBuildTimeStamp);
    // The time is passed as a fraction of a day, which has 86,400,000 milliseconds: a build of
    // 43,200,000 ms would give 0.5.
    return TimeToHMSZ(double(qMax<qint64>(0, milliseconds)) / 86400000.0);
}

// Copies the viewer's state into the stored objects. ARefreshMode is a set of bits tested one by
// one, so a caller can ask for layer parameters and groups in a single call.
void TQClass_VYRA_Map::GetCurrentMapSettingsFromGIS(quint32 ARefreshMode) {
    // Before the first rendering, or during one, the viewer does not yet show the stored state,
    // and reading it back would overwrite good settings.
    if (!FInitialized || FMapInLoadSettings) return;
    if (ARefreshMode & MapRefreshAllLayers)
        for (int i = 0; i < LayerCount(); ++i)
            if (TQClass_VYRA_LayerElementar* layer = GetLayer(i); layer && layer->TatukLayer())
                layer->GetLayerParamsFromGIS();
    if (ARefreshMode & MapRefreshActiveLayer)
        if (TQClass_VYRA_LayerElementar* layer = ActiveQuarvoLayer(); layer && layer->TatukLayer())
            layer->GetLayerParamsFromGIS();
    if ((ARefreshMode & MapRefreshHierarchy) && FGISView && !FGISView->IsEmpty()) {
        QString text;
        try {
            text = FGISView->HierarchyText();
        } catch (const std::exception&) {
            text.clear();
        }
        // The groups are still the fallback made for an unreadable text, so that stored text is
        // kept. Once they differ, the mark is dropped and the kernel's own text takes its place.
        if (FHierarchyUnread && text == FUnreadHierarchyGroups) return;
        FHierarchyUnread = false;
        MapSettings()->SetHierarchy(text);
    }
}

// ---- layers

int TQClass_VYRA_Map::LayerCount() const {
    // Counts the items of the list, including any that GetLayer answers with null, which is why
    // the loops over it test the pointer.
    const TQClass_VYRA_Layers* layers = VYRA_Layers();
    return layers ? layers->Count() : 0;
}

TQClass_VYRA_LayerElementar* TQClass_VYRA_Map::GetLayer(int AIndex) const {
    const TQClass_VYRA_Layers* layers = VYRA_Layers();
    return layers ? layers->Layer(AIndex) : nullptr;
}

TQClass_VYRA_LayerElementar* TQClass_VYRA_Map::GetQuarvoLayer(const QString& AName) const {
    const TQClass_VYRA_Layers* layers = VYRA_Layers();
    return layers ? dynamic_cast<TQClass_VYRA_LayerElementar*>(layers->CollectionClassItemByName(AName, false))
                  : nullptr;
}

TQClass_VYRA_LayerElementarVector* TQClass_VYRA_Map::GetQuarvoLayerVector(const QString& AName) const {
    for (int i = 0; i < LayerCount(); ++i) {
        auto* layer = dynamic_cast<TQClass_VYRA_LayerElementarVector*>(GetLayer(i));
        // The class alone does not decide: the cross-section and query views yield objects of this
        // class too. Case is ignored, and of several layers with the same name the lowest one in
        // the list wins.
        if (layer && layer->IsVectorLayer() && layer->DisplayName().compare(AName, Qt::CaseInsensitive) == 0)
            return layer;
    }
    return nullptr;
}

int TQClass_VYRA_Map::GetQuarvoLayerIndexByTatukLayer(const TGIS_Layer* ALayer) const {
    // Layers that are not built have a null kernel layer, so without this test a null argument
    // would match the first of them.
    if (!ALayer) return -1;
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i); layer && layer->TatukLayer() == ALayer) return i;
    return -1;
}

TQClass_VYRA_LayerElementar* TQClass_VYRA_Map::GetQuarvoLayerByTatukLayer(const TGIS_Layer* ALayer) const {
    // An unknown kernel layer gives index -1, which GetLayer turns into null, so no extra test is
    // needed.
    return GetLayer(GetQuarvoLayerIndexByTatukLayer(ALayer));
}

TGIS_Layer* TQClass_VYRA_Map::ActiveLayer() {
    // The stored pointer is checked against the viewer at each call, because the layer may have
    // left the viewer in the meantime. The first layer then takes its place quietly: neither the
    // legend nor the event handler is told.
    if (FActiveLayer && (!FGISView || FGISView->IndexOf(FActiveLayer) < 0)) FActiveLayer = nullptr;
    if (!FActiveLayer && FGISView && !FGISView->IsEmpty()) FActiveLayer = FGISView->Item(0);
    return FActiveLayer;
}

void TQClass_VYRA_Map::SetActiveLayer(TGIS_Layer* ALayer) {
    SetActiveLayer(ALayer, false);
}

// AForgotten says that ForgetActiveLayer has just cleared the active layer. If the new layer is
// null as well, the comparison alone would see no change, and the handler would not hear that the
// active layer is gone.
void TQClass_VYRA_Map::SetActiveLayer(TGIS_Layer* ALayer, bool AForgotten) {
    if (ALayer == FActiveLayer && !AForgotten) return;
    FActiveLayer = ALayer;
    if (FLegend) FLegend->SetGISLayer(ALayer);
    if (OnMapActiveLayerChanged) OnMapActiveLayerChanged();
}

// To be called before the kernel layer is freed, so that neither the map nor the legend keeps a
// pointer to it. The event is left to SetActiveLayer, which takes the result as AForgotten.
bool TQClass_VYRA_Map::ForgetActiveLayer(const TGIS_Layer* ALayer) {
    if (!ALayer || FActiveLayer != ALayer) return false;
    FActiveLayer = nullptr;
    if (FLegend) FLegend->SetGISLayer(nullptr);
    return true;
}

TQClass_VYRA_LayerElementar* TQClass_VYRA_Map::ActiveQuarvoLayer() {
    return GetQuarvoLayerByTatukLayer(ActiveLayer());
}

TQClass_VYRA_LayerElementarVector* TQClass_VYRA_Map::ActiveQuarvoLayerVector() {
    return dynamic_cast<TQClass_VYRA_LayerElementarVector*>(ActiveQuarvoLayer());
}

bool TQClass_VYRA_Map::IsTopLayer(const TGIS_Layer* ALayer) const {
    const int index = GetQuarvoLayerIndexByTatukLayer(ALayer);
    // The test for a found index matters in an empty map: there the search gives -1, and
    // LayerCount() - 1 is -1 too.
    return index >= 0 && index == LayerCount() - 1;
}

bool TQClass_VYRA_Map::IsBottomLayer(const TGIS_Layer* ALayer) const {
    return ALayer && GetQuarvoLayerIndexByTatukLayer(ALayer) == 0;
}

void TQClass_VYRA_Map::ExchangeLayers(int ASourceLayerIndex, int ADestLayerIndex) {
    // GetLayer is null for positions outside the list, so this also checks the range of both.
    if (!GetLayer(ASourceLayerIndex) || !GetLayer(ADestLayerIndex)) return;
    VYRA_Layers()->Exchange(ASourceLayerIndex, ADestLayerIndex);
    // The exchange changes just the list; the kernel layers have to follow it before the map is
    // redrawn.
    BringLayerOrderInStep();
    InvalidateWholeMap();
}

bool TQClass_VYRA_Map::ContainsLayerType(TVYRALayerType AType) const {
    return ContainsLayerClass(LayerTypeBit(AType));
}

// ALayerClass is a set of type bits, and one layer of any of these types is enough.
// ContainsLayerType passes a single bit, HasWebLayer three at once.
bool TQClass_VYRA_Map::ContainsLayerClass(quint32 ALayerClass) const {
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i);
            layer && (ALayerClass & LayerTypeBit(layer->LayerType())))
            return true;
    return false;
}

bool TQClass_VYRA_Map::ContainsErrorLayer() const {
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i); layer && layer->HasLoadErrors()) return true;
    return false;
}

bool TQClass_VYRA_Map::HasActiveFilters() const {
    for (const TQClass_VYRA_LayerElementarVector* layer : VYRA_Layers()->VectorLayers())
        if (layer->HasScopeCondition()) return true;
    return false;
}

bool TQClass_VYRA_Map::HasWebLayer() const {
    return ContainsLayerClass(LayerTypeBit(TVYRALayerType::lt_WMS) | LayerTypeBit(TVYRALayerType::lt_TMS) |
                              LayerTypeBit(TVYRALayerType::lt_WMTS));
}

void TQClass_VYRA_Map::LAYERS_GetPolygonLayerNames(TStringList& AList) const {
    AList.Clear();
    for (const TQClass_VYRA_LayerElementarVector* layer : VYRA_Layers()->VectorLayers()) {
        // a query layer without geometry texts shows points, whatever shapes its cache gave it
        if (const auto* query = dynamic_cast<const TQClass_VYRA_LayerQuery*>(layer);
            query && !query->ContainsWKTGeometry)
            continue;
        if (layer->HasPolygons()) AList.Add(layer->DisplayName());
    }
}

void TQClass_VYRA_Map::RemoveVYRALayer(int AIndex) {
    TQClass_VYRA_LayerElementar* layer = GetLayer(AIndex);
    if (!layer) return;
    const TGIS_ViewerLock lock(FGISView.get());
    // The order matters: the map and the legend let go of the kernel layer, then it is freed
    // through its list item, and the item itself goes last.
    const bool wasActive = ForgetActiveLayer(layer->TatukLayer());
    layer->FreeTatukLayer();
    VYRA_Layers()->AtFree(AIndex);
    // The viewer's first layer becomes active whichever layer was removed. wasActive makes sure
    // the event also comes when no layer is left.
    SetActiveLayer(FGISView && !FGISView->IsEmpty() ? FGISView->Item(0) : nullptr, wasActive);
    InvalidateWholeMap();
}

bool TQClass_VYRA_Map::RemoveActiveLayer() {
    TGIS_Layer* active = ActiveLayer();
    if (!active) return false;
    const TQClass_VYRA_LayerElementar* layer = GetQuarvoLayerByTatukLayer(active);
    // A viewer layer without an item in the list is named by its own caption in the question.
    const QString name = layer ? layer->DisplayName() : active->Caption();
    // No is the default button, and any answer but Yes leaves the layer in place.
    if (MsgDlgButtonsResFmt(5079, {name}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                            TMsgDlgType::mtConfirmation) != mrYes)
        return false;
    if (layer) RemoveVYRALayer(GetQuarvoLayerIndexByTatukLayer(active));
    return true;
}

bool TQClass_VYRA_Map::RemoveLayerByName(const QString& AName) {
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i);
            layer && layer->DisplayName().compare(AName, Qt::CaseInsensitive) == 0) {
            // Returns right after the removal: the first match is the one removed, and the indexes
            // behind it have shifted.
            RemoveVYRALayer(i);
            return true;
        }
    return false;
}

bool TQClass_VYRA_Map::RefreshActiveLayer(bool DoParamRefresh) {
    TQClass_VYRA_LayerElementar* layer = ActiveQuarvoLayer();
    return layer && RefreshLayer(layer, DoParamRefresh);
}

bool TQClass_VYRA_Map::RefreshLayer(TQClass_VYRA_LayerElementar* ALayer, bool DoParamRefresh) {
    if (!ALayer) return false;
    // Takes over what was changed on the active layer in the viewer while its kernel layer still
    // exists; the rebuild starts from the stored parameters.
    GetCurrentMapSettingsFromGIS(MapRefreshActiveLayer);
    // The layer can refuse the refresh here, while nothing has been freed or hidden yet.
    if (DoParamRefresh && !ALayer->BeforeRefresh()) return false;
    // The legend is hidden while the layer is rebuilt and shown again on every path.
    struct TLegendVisibility {
        TGIS_ControlLegend* Legend;
        bool Visible;
        ~TLegendVisibility() {
            if (Legend) Legend->SetVisible(Visible);
        }
    } legendVisibility{FLegend, FLegend && FLegend->Visible()};
    // The old visibility was read just above, so a legend that was already hidden stays hidden
    // afterwards.
    if (FLegend) FLegend->SetVisible(false);
    // Declared after legendVisibility and therefore destroyed before it: the viewer is unlocked
    // first, then the legend comes back.
    const TGIS_ViewerLock lock(FGISView.get());
    const bool wasActive = ForgetActiveLayer(ALayer->TatukLayer());
    ALayer->FreeTatukLayer();
    // Replaces the handler that RenderMap or an adding method set, so a refresh neither touches
    // the load counters nor is treated as a newly added layer.
    ALayer->OnLayerLoaded = [this](TQ_Quarvo* ASender) { LayerContentChanged(ASender); };
    ALayer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    // The refreshed layer becomes the active one even if another was active before. If the rebuild
    // gave no kernel layer, null is set, and wasActive still raises the event.
    SetActiveLayer(ALayer->TatukLayer(), wasActive);
    return true;
}

void TQClass_VYRA_Map::LayerContentChanged(TQ_Quarvo* ASender) {
    if (!dynamic_cast<TQClass_VYRA_LayerElementar*>(ASender)) return;
    // The rebuilt kernel layer is a new object and need not stand at the old one's position in the
    // viewer.
    BringLayerOrderInStep();
    if (OnMapActiveLayerContentChanged) OnMapActiveLayerContentChanged();
}

void TQClass_VYRA_Map::RefreshActiveLayerParams() {
    if (TQClass_VYRA_LayerElementar* layer = ActiveQuarvoLayer()) layer->ReloadLayerParams();
}

// Builds a layer that is already in the list. Null means that it failed during BuildLayer and
// LayerAddedLoaded has freed it. A layer that reports after BuildLayer has returned comes back as
// a pointer, so with thread loading that is no proof that it loaded.
template <class TLayer> TLayer* TQClass_VYRA_Map::BuildAddedLayer(TLayer* ALayer, TVYRA_LoadMode ALoadMode) {
    // the handler frees a layer that failed; the flag outlives it in the handler's running copy
    auto dropped = std::make_shared<bool>(false);
    ALayer->OnLayerLoaded = [this, dropped](TQ_Quarvo* ASender) {
        if (LayerAddedLoaded(ASender)) *dropped = true;
    };
    ALayer->BuildLayer(ALoadMode);
    return *dropped ? nullptr : ALayer;
}

TQClass_VYRA_LayerQuery* TQClass_VYRA_Map::PrepareQuarvoQueryLayerFromQOMNode(TQOM_Elementar* ANode) {
    const TQClass_QQQuery* query = ANode ? ANode->ObjectQueryNeeded() : nullptr;
    if (!query) return nullptr;
    const TQClass_QQQueries* queries = query->Queries();
    // Several single queries are accepted just when they run as a sequence. The test comes before
    // the layer is added, so the error leaves the list unchanged.
    if (queries && !queries->ExecuteSequence() && queries->SingleQueries() && queries->SingleQueries()->Count() > 1)
        throw EQuarvoError::CreateResFmt(4858, {query->QueryName()});
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    layer->QQQuery()->AssignClass(query);
    layer->SetTemplateObjID(query->TemplateObjID);
    layer->LayerBasic()->SetDisplayName(ANode->GetUserClassName());
    layer->LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoQuery);
    return BuildAddedLayer(layer, TVYRA_LoadMode::UseCompleteLoading);
}

TQClass_VYRA_LayerQuery* TQClass_VYRA_Map::PrepareQuarvoQueryLayerFromTable(TQClass_Table* ATable,
                                                                            const QString& ADisplayName) {
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    // An unnamed table layer is numbered by its sort id: with SortID 7 it is called TableLayer_7.
    layer->LayerBasic()->SetDisplayName(
        ADisplayName.isEmpty() ? QStringLiteral("TableLayer_") + QString::number(layer->SortID) : ADisplayName);
    layer->LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoQuery);
    layer->ForeignTable = ATable;
    layer->UseEPSGRecordValues = true;
    layer->SetLayerEPSGCode(3785);
    return BuildAddedLayer(layer, TVYRA_LoadMode::UseCompleteLoading);
}

TQClass_VYRA_LayerCrossSection* TQClass_VYRA_Map::PrepareCrossSectionFromDoc(const TQClass_DocumentItem& ADoc) {
    // Tested before a layer is added, so a document of another type leaves the map as it was.
    if (!ADoc.IsFileType(QStringLiteral("QGF"))) return nullptr;
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerCrossSection>();
    layer->AddDocReference(ADoc);
    layer->LayerBasic()->SetDisplayName(ADoc.ADC_NAME());
    return BuildAddedLayer(layer, TVYRA_LoadMode::UseThreadLoading);
}

TQClass_VYRA_LayerCrossSection*
TQClass_VYRA_Map::PrepareCrossSectionFromMultiDoc(const TQClass_DocumentItems& ADocList) {
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerCrossSection>();
    // The documents become references of one layer and not a layer each. Empty entries are
    // skipped.
    for (int i = 0; i < ADocList.Count(); ++i)
        if (const TQClass_DocumentItem* doc = ADocList.Item(i)) layer->AddDocReference(*doc);
    // No single document can name the combined layer, so it gets a general text.
    layer->LayerBasic()->SetDisplayName(GetText(4310));
    return BuildAddedLayer(layer, TVYRA_LoadMode::UseThreadLoading);
}

TQClass_VYRA_LayerQuarvoDatapool* TQClass_VYRA_Map::PrepareDatapoolLayer(const TQClass_Database& ADatabase) {
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuarvoDatapool>();
    layer->LayerBasic()->SetDisplayName(ADatabase.DatabaseName());
    return BuildAddedLayer(layer, TVYRA_LoadMode::UseThreadLoading);
}

// ---- archive and web layers

namespace {

// The document types that can become a map layer, compared without regard to case.
// PrepareLayerFromDoc and AddLayerFromDoc return without a layer or a message for other types.
bool IsMapFileDocumentType(const QString& AType) {
    static const QStringList types{"DXF", "SHP", "JPG", "ECW", "TIF", "GRD",    "IMG",
                                   "CSV", "MIF", "KML", "PNG", "GML", "GEOJSON"};
    return types.contains(AType, Qt::CaseInsensitive);
}

// The line end belongs to the line, so callers join lines by plain addition. ParamLine("LAYER",
// "roads") gives LAYER=roads and a line break.
QString ParamLine(const QString& AName, const QString& AValue) {
    return AName + QLatin1Char('=') + AValue + QStringLiteral("\r\n");
}

// A new archive layer at the end of the list, of the document id, kind, name and special parameters.
TQClass_VYRA_LayerADC* AddArchiveLayer(TQClass_VYRA_Layers& ALayers, quint32 AID, TVYRALayerType AType,
                                       const QString& AName, const QString& AParams) {
    // The layer is added but not built; that is up to the caller. An AID of 0 is passed for layers
    // that come from an address or a database file and not from a document.
    auto* layer = ALayers.AddClassToCollection<TQClass_VYRA_LayerADC>();
    layer->SetADC_ID(AID);
    layer->LayerBasic()->SetLayerType(AType);
    layer->LayerBasic()->SetDisplayName(AName);
    layer->SetSpecialParamString(AParams);
    return layer;
}

} // namespace

void TQClass_VYRA_Map::SetLayerADCInfo(TQClass_VYRA_LayerADC* ALayer, const TQClass_DocumentItem& ADoc,
                                       const QString& ADisplaySetting) {
    ALayer->SetADC_ID(quint32(ADoc.ADC_ID()));
    ALayer->LayerBasic()->SetLayerTypeByADCType(ADoc.ADC_TYPE());
    ALayer->LayerBasic()->SetDisplayName(ADoc.ADC_NAME());
    // An empty setting leaves the layer's configuration as it is.
    if (!ADisplaySetting.isEmpty()) ALayer->LayerBasic()->SetLayerConfigString(ADisplaySetting);
}

void TQClass_VYRA_Map::PrepareLayerFromDoc(const TQClass_DocumentItem& ADoc, const QString& ADisplaySetting) {
    if (!IsMapFileDocumentType(ADoc.ADC_TYPE())) return;
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerADC>();
    SetLayerADCInfo(layer, ADoc, ADisplaySetting);
    BuildAddedLayer(layer, TVYRA_LoadMode::UseThreadLoading);
}

void TQClass_VYRA_Map::AddLayerFromDoc(const TQClass_DocumentItem& ADoc, quint32 AEPSGCode, const TGIS_Extent& AExtent,
                                       const QString& ADisplaySetting) {
    if (!IsMapFileDocumentType(ADoc.ADC_TYPE())) return;
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerADC>();
    SetLayerADCInfo(layer, ADoc, ADisplaySetting);
    layer->SetEPSGCode(AEPSGCode);
    const auto number = [](double AValue) { return FloatToStrGeneralPoint(AValue); };
    layer->SetSpecialParamString(ParamLine(QStringLiteral("XMIN"), number(AExtent.XMin)) +
                                 ParamLine(QStringLiteral("YMIN"), number(AExtent.YMin)) +
                                 ParamLine(QStringLiteral("XMAX"), number(AExtent.XMax)) +
                                 ParamLine(QStringLiteral("YMAX"), number(AExtent.YMax)));
    // Built without a handler of the map: the view, the groups and the active layer stay as they
    // are, and a layer that fails remains in the list, where GetMapLoadErrors finds its text.
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
}

TQClass_VYRA_LayerADC* TQClass_VYRA_Map::PrepareLayerFromFile(const QString& AFileName, quint32 AEPSGCode,
                                                              const QString& ADisplaySetting, int AIndex) {
    const QFileInfo file(AFileName);
    auto* layer = VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerADC>();
    layer->SetLocalFileName(AFileName);
    // The type comes from the last suffix and the name from what stands before it: "plan.v2.tif"
    // gives tif and "plan.v2".
    layer->LayerBasic()->SetLayerTypeByADCType(file.suffix());
    layer->LayerBasic()->SetDisplayName(file.completeBaseName());
    if (!ADisplaySetting.isEmpty()) layer->LayerBasic()->SetLayerConfigString(ADisplaySetting);
    layer->SetEPSGCode(AEPSGCode);
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    if (layer->HasLoadErrors() || !layer->TatukLayer()) {
        // The error takes its text from the layer, so it has to be made before the layer is freed.
        const EQuarvoError error = EQuarvoError::CreateStr(layer->ErrorText());
        layer->FreeTatukLayer();
        VYRA_Layers()->AtFree(VYRA_Layers()->IndexOf(layer));
        throw error;
    }
    // The caller's code is a fallback: a file that brings its own coordinate system keeps it.
    if (layer->TatukLayer()->EPSG() <= 0 && AEPSGCode > 0) layer->TatukLayer()->SetEPSG(int(AEPSGCode));
    // The new layer stands last and is moved to the wanted position, limited to the list. With
    // five layers, an AIndex of 9 becomes 4 and -1 becomes 0. The list holds at least this layer,
    // so the limits are valid.
    VYRA_Layers()->MoveItem(LayerCount() - 1, std::clamp(AIndex, 0, LayerCount() - 1));
    BringLayerOrderInStep();
    InvalidateWholeMap();
    return layer;
}

void TQClass_VYRA_Map::PrepareWMSLayerFromDoc(const TQClass_DocumentItem& ADoc, const QString& ADisplayName,
                                              const QString& ATechName) {
    if (ADoc.ADC_TYPE().compare(QLatin1String("URL"), Qt::CaseInsensitive) != 0) return;
    auto* layer =
        AddArchiveLayer(*VYRA_Layers(), quint32(ADoc.ADC_ID()), TVYRALayerType::lt_WMS, ADisplayName, ATechName);
    BuildAddedLayer(layer, TVYRA_LoadMode::UseThreadLoading);
}

void TQClass_VYRA_Map::PrepareWMSLayer(const QString& AUrl, const QString& ADisplayName, const QString& ATechName,
                                       const QString& AFormat, quint32 AEPSGCode, TVYRALayerType ALayerType) {
    // The address alone decides, without regard to case: if a built WMS layer already uses it, the
    // call ends without adding anything.
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i);
            layer && layer->LayerType() == TVYRALayerType::lt_WMS)
            if (const auto* wms = dynamic_cast<const TGIS_LayerWMS*>(layer->TatukLayer());
                wms && wms->Address().compare(AUrl, Qt::CaseInsensitive) == 0)
                return;
    QString params = ParamLine(QStringLiteral("LAYER"), ATechName) + ParamLine(QStringLiteral("PATH"), AUrl);
    // The FORMAT line is left out for an empty format. With the layer "roads" and the code 3857,
    // the text is then the LAYER, PATH and EPSG lines, ending in EPSG=3857.
    if (!AFormat.isEmpty()) params += ParamLine(QStringLiteral("FORMAT"), AFormat);
    params += ParamLine(QStringLiteral("EPSG"), QString::number(AEPSGCode));
    auto* layer = AddArchiveLayer(*VYRA_Layers(), 0, ALayerType, ADisplayName, params);
    BuildAddedLayer(layer, TVYRA_LoadMode::UseCompleteLoading);
    InvalidateWholeMap();
}

// Adds the tile layer without building it, so no viewer is needed; a later RenderMap builds it
// with the others.
TQClass_VYRA_LayerADC* TQClass_VYRA_Map::PrepareTMSLayer_NonVisual(const TQClass_VYRA_TMSConfig& AServiceConfig) {
    return AddArchiveLayer(*VYRA_Layers(), 0, TVYRALayerType::lt_TMS, AServiceConfig.ServiceName(),
                           AServiceConfig.ServiceConfigString());
}

void TQClass_VYRA_Map::PrepareTMSLayer(const QString& AUrl, const QString& ADisplayName) {
    // Made before the search because this text is also what the search compares with the path of
    // the tile layers already built.
    const QString params = TGisHelper::GetTMSParamsString(ADisplayName, AUrl);
    for (int i = 0; i < LayerCount(); ++i)
        if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i);
            layer && layer->LayerType() == TVYRALayerType::lt_TMS)
            if (const auto* tiles = dynamic_cast<const TGIS_LayerWebTiles*>(layer->TatukLayer());
                tiles && tiles->Path().compare(params, Qt::CaseInsensitive) == 0)
                return;
    auto* layer = AddArchiveLayer(*VYRA_Layers(), 0, TVYRALayerType::lt_TMS, ADisplayName, params);
    BuildAddedLayer(layer, TVYRA_LoadMode::UseCompleteLoading);
}

// Has three outcomes: an empty text when the layer was added, a message when the configuration has
// no address, and an exception when the same service is in the map already.
QString TQClass_VYRA_Map::PrepareTMSLayer(const TQClass_VYRA_TMSConfig& AServiceConfig) {
    // without an address the layer could only fail, and its failure would stop the user with a message
    if (GisDefinitionValue(AServiceConfig.ServiceConfigString(), QStringLiteral("Url1")).trimmed().isEmpty())
        return GetTextFmt(4876, {AServiceConfig.ServiceName()}) + QLatin1Char(' ') + GetTextColon(8516);
    // Compares the stored parameter text and not the kernel layer, so a service that was added but
    // not built yet is found as well.
    for (int i = 0; i < LayerCount(); ++i)
        if (const auto* layer = dynamic_cast<const TQClass_VYRA_LayerADC*>(GetLayer(i));
            layer && layer->LayerType() == TVYRALayerType::lt_TMS &&
            layer->SpecialParamString().compare(AServiceConfig.ServiceConfigString(), Qt::CaseInsensitive) == 0)
            throw EQuarvoError::CreateResFmt(10359, {layer->DisplayName()});
    TQClass_VYRA_LayerADC* layer = PrepareTMSLayer_NonVisual(AServiceConfig);
    BuildAddedLayer(layer, TVYRA_LoadMode::UseCompleteLoading);
    InvalidateWholeMap();
    return {};
}

void TQClass_VYRA_Map::PrepareADOLayer(const QString& AMDBFileName, const QString& ALayerName) {
    // The file is named inside the connection string, and the MSJET dialect goes with the Jet
    // provider given there.
    const QString params = ParamLine(QStringLiteral("LAYER"), ALayerName) +
                           ParamLine(QStringLiteral("DIALECT"), QStringLiteral("MSJET")) +
                           ParamLine(QStringLiteral("ADO"),
                                     QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + AMDBFileName);
    auto* layer = AddArchiveLayer(*VYRA_Layers(), 0, TVYRALayerType::lt_MDB, ALayerName, params);
    BuildAddedLayer(layer, TVYRA_LoadMode::UseThreadLoading);
}

// Handles the report of a newly added layer. True means that the layer failed and has been freed,
// so the caller must not use its pointer any more.
bool TQClass_VYRA_Map::LayerAddedLoaded(TQ_Quarvo* ASender) {
    auto* layer = dynamic_cast<TQClass_VYRA_LayerElementar*>(ASender);
    const int index = layer ? VYRA_Layers()->IndexOf(layer) : -1;
    // A sender that is no layer of this list is left alone.
    if (index < 0) return false;
    const bool failed = layer->HasLoadErrors();
    if (failed) {
        if (const TUIOnShowProtokoll& show = QuarvoUIBridge().UIOnShowProtokoll) {
            // The lines are collected before the layer is freed below, since they come from its
            // error stack.
            TStringList lines;
            for (const QString& line : layer->ErrorStack()) lines.Add(line);
            show(lines, GetText(7471), GetText(4846));
        }
        const bool wasActive = ForgetActiveLayer(layer->TatukLayer());
        layer->FreeTatukLayer();
        VYRA_Layers()->AtFree(index);
        // A failed layer that was not active leaves the active layer as it is, unlike
        // RemoveVYRALayer, which chooses the first one.
        if (wasActive) SetActiveLayer(FGISView && !FGISView->IsEmpty() ? FGISView->Item(0) : nullptr, true);
    } else if (TGIS_Layer* kernelLayer = layer->TatukLayer()) {
        // The view moves to the new layer, with its extent expressed in the viewer's coordinate
        // system. A tile service layer leaves the view where it is.
        if (FGISView && layer->LayerType() != TVYRALayerType::lt_TMS)
            FGISView->SetVisibleExtent(GisLayerExtentIn(*kernelLayer, FGISView->SpatialReference()));
        Hierarchy_MoveLayerToGroup(layer, GetText(4998), true);
        SetActiveLayer(kernelLayer);
    }
    InvalidateWholeMap();
    return failed;
}

void TQClass_VYRA_Map::MapsManager_PrepareDefaultsNonVisual(bool UseOSM, quint32 AEPSGCode) {
    // The code is set even when no background layer is wanted.
    MapSettings()->SetEPSGCode(AEPSGCode);
    if (!UseOSM) return;
    // This configuration is temporary: the new layer takes its name and its parameter text, and
    // the object goes at the end of the method.
    const auto osm = CreateRoot<TQClass_VYRA_TMSConfig>();
    osm->InitOSMDefaults();
    PrepareTMSLayer_NonVisual(*osm);
}

void TQClass_VYRA_Map::CreateRuntimeEditorLayer() {
    if (!FGISView) return;
    const TGIS_ViewerLock lock(FGISView.get());
    // The work layers get the coordinate system the viewer has at this moment. RenderMap sets it
    // to 0 and FinishLoad sets the stored code, so call this after the load has finished.
    TGeometrierEditor_LayerFactory::CreateWorkLayers(*FGISView, FGISView->EPSG());
}

// ---- selection and view

bool TQClass_VYRA_Map::GetSelectionFlag(const TGIS_Shape& AShape) const {
    // Answers whether the shape is to be selected after the action. Add and remove decide by
    // themselves, and Shift has no effect on them.
    switch (SelectionMode) {
    case TVYRA_SelectionMode::selModeAdd:
        return true;
    case TVYRA_SelectionMode::selModeRem:
        return false;
    case TVYRA_SelectionMode::selModeNew:
        break;
    }
    // In the mode for a new selection, Shift toggles: a selected shape gives false and an
    // unselected one true. Without Shift the answer is true.
    return ShiftHeld ? !AShape.IsSelected() : true;
}

void TQClass_VYRA_Map::InvalidateWholeMap() {
    if (FGISView) FGISView->NotifyUpdateEnded();
}

void TQClass_VYRA_Map::RaiseSelectionChanged() {
    if (OnMapSelectionChanged) OnMapSelectionChanged();
}

// ---- document

TQClass_Database* TQClass_VYRA_Map::Database() const {
    // A map with a document belongs to the database its document names. If that one is not found
    // the result is null, and CurrentDB is not used in its place.
    if (!CurrentMapADC) return CurrentDB;
    return QuarvoApplication && QuarvoApplication->Databases()
               ? QuarvoApplication->Databases()->FindDataBase(CurrentMapADC->ADCLink_DatabaseName())
               : nullptr;
}

TQOM_Elementar* TQClass_VYRA_Map::MapDocEntry() const {
    if (!CurrentMapADC || !CurrentQOMDB) return nullptr;
    return CurrentQOMDB->FindDocument(CurrentMapADC->ADC_ID());
}

TQOM_Elementar* TQClass_VYRA_Map::MapDocFolder() const {
    const TQOM_Elementar* entry = MapDocEntry();
    return entry ? entry->ParentKnoten() : nullptr;
}

TQClass_DocumentsOfObject* TQClass_VYRA_Map::MapRootFolder() const {
    // The walk starts at the map's own entry and goes upwards, so the nearest node with a document
    // set wins. Without an entry the loop does not run and the result is null.
    for (const TQOM_Elementar* node = MapDocEntry(); node; node = node->ParentKnoten())
        if (TQClass_DocumentsOfObject* set = node->GetADCObjects()) return set;
    return nullptr;
}

bool TQClass_VYRA_Map::IsReadOnly() const {
    // A map without a document counts as read-only, so true does not by itself mean that a
    // document is protected.
    return !CurrentMapADC || CurrentMapADC->IsReadOnly();
}

bool TQClass_VYRA_Map::NeedSave(const TQClass_VYRA_Map* ACompareMap) const {
    const TQClass_VYRA_MapThumb* thumb = MapSettings() ? MapSettings()->MapThumb() : nullptr;
    // The thumbnail's mark is tested first and is enough by itself, whatever the comparison would
    // say.
    if (thumb && thumb->Modified()) return true;
    // Without a map to compare with there is no known stored state, so the map counts as changed.
    if (!ACompareMap) return true;
    // The comparison takes non-const objects, hence the two casts.
    return !const_cast<TQClass_VYRA_Map*>(this)->Compare_ClassIdenticalWith(const_cast<TQClass_VYRA_Map*>(ACompareMap));
}

QString TQClass_VYRA_Map::GetParentProjectID() const {
    return CurrentMapADC ? CurrentMapADC->ADCLink_PRJID() : QString();
}

} // namespace quarvo
