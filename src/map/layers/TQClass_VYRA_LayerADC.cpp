/*
 * Builds map layers from files and web services, in the calling thread or in a pool task. The
 * layer resolves its document to a local file and passes file name, parameters and kind to a
 * loader, whose worker creates and opens the kernel layer. The worker then adds it to the viewer,
 * and LoaderLoaded takes it back, copies the error text and reports the end through LayerLoaded.
 * Loader and task share the worker, so a task may outlive its loader; the Gone flag then stops the
 * hand-over from touching the freed loader.
 */
#include "map/layers/TQClass_VYRA_LayerADC.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QThreadPool>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_LayerADC)

namespace {

// Counts background tasks from queueing to the end of their hand-over. It is atomic because it
// goes up on the starting thread and down on a pool thread.
std::atomic<int> RunningLoaderTasks{0};

// The current first version byte of stored maps.
constexpr int CurrentMapFormat = 6;

// The kinds that are read from a local file. DoBuildLayer uses this to decide whether a document
// has to be fetched first.
bool IsFileKind(TVYRALayerType AType) {
    using enum TVYRALayerType;
    switch (AType) {
    case lt_SHP:
    case lt_DXF:
    case lt_JPG:
    case lt_DNG:
    case lt_ECW:
    case lt_TIFF:
    case lt_GRD:
    case lt_IMG:
    case lt_CSV:
    case lt_MIF:
    case lt_KML:
    case lt_PNG:
    case lt_GML:
    case lt_GEOJSON:
        return true;
    default:
        return false;
    }
}

// The kinds a build handles: the file kinds but MIF and KML, and the services.
bool IsBuiltKind(TVYRALayerType AType) {
    using enum TVYRALayerType;
    if (AType == lt_MIF || AType == lt_KML) return false;
    return IsFileKind(AType) || AType == lt_WMS || AType == lt_TMS || AType == lt_MDB || AType == lt_WMTS;
}

// A parameter of "name=value" lines, name case ignored; empty when missing.
QString ParamValue(const QString& AText, const QString& AName) {
    return GisDefinitionValue(AText, AName);
}

// A parameter that is present but empty counts as missing.
bool HasParam(const QString& AText, const QString& AName) {
    return !ParamValue(AText, AName).isEmpty();
}

// Accepts a comma as decimal sign: "12,5" gives 12.5. A missing or unreadable value gives NaN, as
// does "1.234,5", which turns into "1.234.5".
double ParamNumber(const QString& AText, const QString& AName) {
    QString value = ParamValue(AText, AName);
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::nan("");
}

// The database file of a provider text ("Provider=...;Data Source=<file>"); the whole text without that entry.
QString AccessDataSource(const QString& AProviderText) {
    for (const QString& entry : AProviderText.split(QLatin1Char(';'))) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        // The value starts after the first "=", so further ones stay part of the file name: "Data
        // Source=a=b.mdb" gives "a=b.mdb". Entries without a name before "=" are passed over.
        if (equals > 0 && entry.left(equals).trimmed().compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0)
            return entry.mid(equals + 1).trimmed();
    }
    return AProviderText;
}

QString ExceptionText(const std::exception& AError) {
    TStringList lines;
    ErrorLinesToStrings(AError, lines);
    QStringList texts;
    for (int i = 0; i < lines.Count(); ++i) texts << lines.Strings(i);
    // The lines are joined with CR LF because LoaderLoaded splits the text at exactly that pair to
    // get one load error line each.
    return texts.isEmpty() ? QString::fromUtf8(AError.what()) : texts.join(QStringLiteral("\r\n"));
}

} // namespace

// ---- worker

TVYRALayerLoaderADC_Simple::~TVYRALayerLoaderADC_Simple() {
    RemoveLayer();
}

// Works from the worker's own fields, as it may run on a pool thread, and leaves the new layer in
// FOwned. The viewer receives it only in DoAddToGISView.
void TVYRALayerLoaderADC_Simple::PrepareLayer() {
    using enum TVYRALayerType;
    ErrorDescription.clear();
    RemoveLayer();
    const QString& params = SpecialParamString;
    std::unique_ptr<TGIS_Layer> layer;
    switch (LayerType) {
    case lt_TMS: {
        auto tiles = std::make_unique<TGIS_LayerWebTiles>();
        tiles->SetPath(params);
        layer = std::move(tiles);
        break;
    }
    case lt_WMS: {
        auto wms = std::make_unique<TGIS_LayerWMS>();
        QString path;
        // With a file name the whole parameter text is taken as the layer to use. Without one,
        // path, layer and EPSG code come from named parameters.
        if (!FileName.isEmpty()) {
            path = FileName;
            wms->LayersToUse() << params;
        } else {
            path = ParamValue(params, QStringLiteral("Path"));
            wms->LayersToUse() << ParamValue(params, QStringLiteral("Layer"));
            // A missing or non-numeric code raises here, and PrepareAndOpen turns that into the
            // error description.
            wms->SetForcedEPSG(StrToInt(ParamValue(params, QStringLiteral("EPSG"))));
        }
        if (HasParam(params, QStringLiteral("Format")))
            path += QStringLiteral("?\rFORMAT=") + ParamValue(params, QStringLiteral("Format"));
        wms->SetPath(path);
        layer = std::move(wms);
        break;
    }
    case lt_WMTS: {
        auto wmts = std::make_unique<TGIS_LayerWMTS>();
        QStringList lines{QStringLiteral("[Map Layer]"), QStringLiteral("Storage=WMTS"),
                          QStringLiteral("Url=") + ParamValue(params, QStringLiteral("Path")),
                          QStringLiteral("InvertAxis=False")};
        if (HasParam(params, QStringLiteral("Layer"))) {
            // The stored value names the layer before its first ";"; one without ";" names none.
            const QString stored = ParamValue(params, QStringLiteral("Layer"));
            // "roads;x" gives "Layer=roads", while "roads" alone gives an empty "Layer=".
            const qsizetype semicolon = stored.indexOf(QLatin1Char(';'));
            lines << QStringLiteral("Layer=") + (semicolon < 0 ? QString() : stored.left(semicolon));
        }
        if (HasParam(params, QStringLiteral("Format")))
            lines << QStringLiteral("ImageFormat=") + ParamValue(params, QStringLiteral("Format"));
        if (HasParam(params, QStringLiteral("TileMatrixSet")))
            lines << QStringLiteral("TileMatrixSet=") + ParamValue(params, QStringLiteral("TileMatrixSet"));
        wmts->SetPath(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        layer = std::move(wmts);
        break;
    }
    case lt_MDB:
        // The kernel has no reader of the layers it stored in Access databases; the user learns which file it was.
        throw EQuarvoError::CreateResFmt(11600, {AccessDataSource(ParamValue(params, QStringLiteral("ADO")))});
    // No layer is made and no error is set; the later steps then find FLayer null and do nothing.
    // DoBuildLayer already ends these kinds before a loader exists.
    case lt_MIF:
    case lt_KML:
        return;
    default:
        if (!IsFileKind(LayerType)) return;
        if (IsVectorLayerType(LayerType))
            layer = TGIS_LayerVector::OpenFile(FileName);
        else
            layer = TGIS_LayerPixel::OpenFile(FileName);
        break;
    }
    layer->SetName(DisplayName);
    layer->SetCaption(DisplayName);
    // Vector layers are held in OGR's memory store, whose layers keep a spatial index of their own.
    FOwned = std::move(layer);
    // FLayer points to the layer wherever it lives, while FOwned owns it only until the viewer
    // takes it over.
    FLayer = FOwned.get();
}

// Only the web layers need this step, as file layers come from OpenFile. With a null FLayer the
// casts give null and nothing happens.
void TVYRALayerLoaderADC_Simple::OpenLayer() {
    if (auto* tiles = dynamic_cast<TGIS_LayerWebTiles*>(FLayer)) tiles->Open();
    if (auto* wms = dynamic_cast<TGIS_LayerWMS*>(FLayer)) wms->Open();
    if (auto* wmts = dynamic_cast<TGIS_LayerWMTS*>(FLayer)) wmts->Open();
    // A PNG gets its position in the map from the four parameters. A missing or unreadable one is
    // passed on as NaN, not as 0.
    if (LayerType == TVYRALayerType::lt_PNG && FLayer && !SpecialParamString.isEmpty()) {
        const QString& params = SpecialParamString;
        if (auto* pixel = dynamic_cast<TGIS_LayerPixel*>(FLayer))
            pixel->SetExtent({ParamNumber(params, QStringLiteral("XMIN")), ParamNumber(params, QStringLiteral("YMIN")),
                              ParamNumber(params, QStringLiteral("XMAX")),
                              ParamNumber(params, QStringLiteral("YMAX"))});
    }
}

void TVYRALayerLoaderADC_Simple::DoAddToGISView() {
    try {
        // Without a viewer the layer stays in FOwned, from where TakeTatukLayer still delivers it.
        if (FOwned && FViewer) {
            FLayer = FViewer->Add(std::move(FOwned));
            FInViewer = FViewer;
        }
        // This has to follow OpenLayer, since it relies on the coordinate systems the service
        // offers. The code is forced only when the list has it as a whole entry, and the layer is
        // reopened to work with it. A conversion error is dropped, other errors go into
        // ErrorDescription.
        if (auto* wms = dynamic_cast<TGIS_LayerWMS*>(FLayer)) {
            const QString epsg = ParamValue(SpecialParamString, QStringLiteral("EPSG"));
            if (!epsg.isEmpty() &&
                wms->OfferedCoordinateSystems().contains(QStringLiteral("EPSG:") + epsg, Qt::CaseInsensitive)) {
                wms->SetForcedEPSG(StrToInt(epsg));
                wms->ReOpen();
            }
        }
    } catch (const EConvertError&) {
    } catch (const std::exception& e) {
        ErrorDescription = ExceptionText(e);
    }
}

void TVYRALayerLoaderADC_Simple::RemoveLayer() {
    // By the layer itself: another layer of the viewer may carry the same name.
    if (FInViewer && FLayer && FInViewer->IndexOf(FLayer) >= 0) FInViewer->Remove(FLayer);
    FOwned.reset();
    FLayer = nullptr;
    FInViewer = nullptr;
}

// Passes ownership to the caller, from FOwned or out of the viewer, and clears both pointers so
// that the worker's destructor leaves the layer alone. The result is null when the build made
// none.
std::unique_ptr<TGIS_Layer> TVYRALayerLoaderADC_Simple::TakeTatukLayer() {
    std::unique_ptr<TGIS_Layer> layer;
    if (FOwned)
        layer = std::move(FOwned);
    else if (FInViewer && FLayer && FInViewer->IndexOf(FLayer) >= 0)
        layer = FInViewer->Remove(FLayer);
    FLayer = nullptr;
    FInViewer = nullptr;
    return layer;
}

// ---- loader

TVYRALoaderADC::TVYRALoaderADC(IGIS_Viewer* AViewer) : FWorker(std::make_shared<TVYRALayerLoaderADC_Simple>(AViewer)) {}

TVYRALoaderADC::~TVYRALoaderADC() {
    // Does not wait for a running task, whose own reference keeps the worker alive. The loader has
    // to be freed on the user-interface thread: the hand-over tests Gone there, so the loader
    // cannot vanish between the test and its use.
    FWorker->Gone = true;
}

int TVYRALoaderADC::RunningTasks() {
    return RunningLoaderTasks.load();
}

namespace {

// The slow part of a build; its failure becomes the worker's error description.
void PrepareAndOpen(TVYRALayerLoaderADC_Simple& AWorker, const std::function<void()>& AHook) {
    // The hook runs inside the try, so an error it raises is reported like a failed build.
    // RemoveLayer drops a half-made layer, so a failure here leaves only its text.
    try {
        if (AHook) AHook();
        AWorker.PrepareLayer();
        AWorker.OpenLayer();
    } catch (const std::exception& e) {
        AWorker.RemoveLayer();
        AWorker.ErrorDescription = ExceptionText(e);
    }
}

} // namespace

void TVYRALoaderADC::Execute() {
    // The kernel reads its settings on this thread before a task needs it.
    GisKernelStart();
    if (LoadMode == TVYRA_LoadMode::UseCompleteLoading) {
        PrepareAndOpen(*FWorker, {});
        FWorker->DoAddToGISView();
        // The handler is called from a copy because LoaderLoaded frees this loader, and OnLoaded
        // with it, while the handler runs. Nothing may touch a member after this call.
        if (const auto handler = OnLoaded) handler(this);
        return;
    }
    // The task gets its own reference to the worker and a plain loader pointer, which it may
    // follow only after testing Gone.
    const std::shared_ptr<TVYRALayerLoaderADC_Simple> worker = FWorker;
    TVYRALoaderADC* loader = this;
    const std::function<void()> hook = PrepareLayerHook;
    // Raised before the start, so RunningTasks does not show 0 while a task is still waiting in
    // the queue.
    ++RunningLoaderTasks;
    QThreadPool::globalInstance()->start([worker, loader, hook] {
        PrepareAndOpen(*worker, hook);
        // The rest runs on the user-interface thread, which the task waits for. A loader freed meanwhile (its
        // layer or map closed) is not touched: the kernel layer made here is freed with the worker.
        const auto finish = [worker, loader] {
            if (worker->Gone) {
                worker->RemoveLayer();
                return;
            }
            worker->DoAddToGISView();
            if (const auto handler = loader->OnLoaded) handler(loader);
        };
        // The blocking call needs a running event loop on the user-interface thread. If that
        // thread waited for RunningTasks to reach 0 without handling events, both would wait for
        // each other. Without an application object the hand-over is skipped.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, finish, Qt::BlockingQueuedConnection);
        --RunningLoaderTasks;
    });
}

// ---- layer

TQClass_VYRA_LayerADC::~TQClass_VYRA_LayerADC() {
    // Freed before the other members: OnLoaded holds this layer's pointer, and a task still
    // running then finds Gone set and does not call it.
    FLoader.reset();
}

void TQClass_VYRA_LayerADC::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(2);
    // SpecialParams reads the object from index 3, so the two numbers have to stay equal.
    InitQuarvoClass(TQClass_VYRA_SpecialParams::Class(), 3);
    InitProperty<TQ_PropertyWord32>(4);
    InitProperty<TQ_PropertyWord32>(5);
}

void TQClass_VYRA_LayerADC::InitRuntime() {
    inherited::InitRuntime();
    FPreparedFileName.clear();
    FDisplayOptions.clear();
}

void TQClass_VYRA_LayerADC::DoneRuntime() {
    // The loader goes before the inherited teardown, so a late hand-over cannot reach a layer
    // without its runtime state.
    FLoader.reset();
    inherited::DoneRuntime();
}

void TQClass_VYRA_LayerADC::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Maps of an internal version below 4 take the document id from OldDocumentID. After this step
    // the other methods can rely on ADC_ID alone.
    if (const TQClass_VYRA_Map* map = OwnerMap(); map && map->InternalVersion() < 4) SetADC_ID(OldDocumentID());
}

void TQClass_VYRA_LayerADC::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    // A negative answer leaves the id as it is, while 0 is taken over like any other id. Change
    // information of another type is ignored.
    if (const auto* info = dynamic_cast<const TQClass_DocumentLinksChangeInfo*>(ChangeInfo))
        if (const int newID = info->NewDocumentID(int(ADC_ID())); newID >= 0) SetADC_ID(quint32(newID));
}

TQClass_VYRA_SpecialParams* TQClass_VYRA_LayerADC::SpecialParams() const {
    return GetObjectAs<TQClass_VYRA_SpecialParams>(3);
}

QString TQClass_VYRA_LayerADC::SpecialParamString() const {
    const TQClass_VYRA_SpecialParams* params = SpecialParams();
    // The root path is expanded on each read, while the setter stores its text unchanged. Writing
    // back a value read here would therefore store the expanded path.
    return params ? ExpandQuarvoRootPath(params->ParamString()) : QString();
}

void TQClass_VYRA_LayerADC::SetSpecialParamString(const QString& AValue) {
    SpecialParams()->SetParamString(AValue);
}

void TQClass_VYRA_LayerADC::DoBuildLayer(TVYRA_LoadMode ALoadMode) {
    const TVYRALayerType kind = LayerType();
    if (!IsBuiltKind(kind)) {
        // The build of a kind without a reader ends at once: a map waits for every layer's end.
        LayerLoaded(this);
        return;
    }
    // A local file name makes the document unnecessary. A WMS layer needs one only with an id
    // other than 0; TMS, WMTS and MDB layers do with their parameters.
    const bool needsDocument =
        FLocalFileName.isEmpty() && (IsFileKind(kind) || (kind == TVYRALayerType::lt_WMS && ADC_ID() != 0));
    // PrepareDocument has already called LayerLoaded when it returns false, so the end must not be
    // reported again here.
    if (needsDocument && !PrepareDocument()) return;
    if (!FLocalFileName.isEmpty()) {
        ClearLoadErrors();
        FPreparedFileName = FLocalFileName;
    }
    // Replacing an earlier loader sets Gone on its worker, so a build still running is discarded.
    // All values must be set before Execute, because the task may read them at once. With complete
    // loading FLoader is already null when Execute returns.
    FLoader = std::make_unique<TVYRALoaderADC>(GetGISView());
    FLoader->SetFileName(FPreparedFileName);
    FLoader->SetDisplayName(DisplayName());
    FLoader->SetSpecialParamString(SpecialParamString());
    FLoader->SetLayerType(kind);
    FLoader->LoadMode = ALoadMode;
    FLoader->OnLoaded = [this](TVYRALoaderADC* ASender) { LoaderLoaded(ASender); };
    // Ends, now or on the task's hand-over, in LoaderLoaded.
    FLoader->Execute();
}

bool TQClass_VYRA_LayerADC::PrepareDocument() {
    TQClass_VYRA_Map* map = OwnerMap();
    if (!map) return true;
    ClearLoadErrors();
    FPreparedFileName.clear();
    // Ids above 65535 do not fit into 16 bits: in a map of version 3, id 70000 raises error 5069
    // to the caller instead of becoming a load error line.
    if (map->InternalVersion() < 4 && ADC_ID() > 65535)
        throw EQuarvoError::CreateResFmt(5069,
                                         {QString::number(map->InternalVersion()), QString::number(CurrentMapFormat)});
    TQClass_Database* database = map->Database();
    if (!database) throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 575A/300312"));
    std::unique_ptr<TQClass_DocumentItem> item;
    // A read that raises is treated like a document that does not exist: the item stays null and
    // the same two error lines follow.
    try {
        item = database->DOCUMENTS_ReadDocumentItem(int(ADC_ID()));
    } catch (const std::exception&) {
    }
    if (!item) {
        AddLoadErrorLine(MsgLoadError());
        AddLoadErrorLine(GetTextFmt(2132, {int(ADC_ID())}));
        LayerLoaded(this);
        return false;
    }
    try {
        FPreparedFileName = database->DOCUMENTS_ADCPrepareOLE(*item, true);
        FDisplayOptions = database->DOCUMENTS_GetVYRADocInfo(*item);
    } catch (const std::exception& e) {
        // The file may already have been prepared when reading the display options fails, so its
        // name is cleared again.
        FPreparedFileName.clear();
        AddLoadErrorLine(MsgLoadError());
        AddLoadErrorLine(ExceptionText(e));
        LayerLoaded(this);
        return false;
    }
    return true;
}

void TQClass_VYRA_LayerADC::LoaderLoaded(TVYRALoaderADC* ASender) {
    if (ASender && ASender == FLoader.get()) {
        // The layer has to be taken before the loader is reset, as the worker's destructor would
        // remove and free it. Layer and error text can come together, for instance when only the
        // reopening of a WMS layer failed, and both are kept.
        std::unique_ptr<TGIS_Layer> layer = ASender->TakeTatukLayer();
        if (layer) SetTatukLayer(std::move(layer));
        if (const QString error = ASender->ErrorDescription(); !error.isEmpty()) {
            AddLoadErrorLine(MsgLoadError());
            for (const QString& line : error.split(QStringLiteral("\r\n"))) AddLoadErrorLine(line);
        }
        // The loader ends here; its handler runs from the copy the loader made.
        FLoader.reset();
    }
    LayerLoaded(this);
}

void TQClass_VYRA_LayerADC::AssignLayerParams() {
    // The document's display options serve only as a default. A layer loaded from a stream or with
    // a configuration of its own keeps its settings.
    if (!LoadedFromStream() && LayerBasic()->LayerConfigString().isEmpty() && !FDisplayOptions.isEmpty())
        LayerBasic()->SetLayerConfigString(FDisplayOptions);
    if (LayerType() == TVYRALayerType::lt_MDB && TatukLayer() && EPSGCode() != 0)
        TatukLayer()->SetEPSG(int(EPSGCode()));
    inherited::AssignLayerParams();
}

void TQClass_VYRA_LayerADC::GetLayerParamsFromGIS() {
    inherited::GetLayerParamsFromGIS();
    // A negative code becomes 0; converted directly, -1 would turn into 4294967295.
    if (const TGIS_Layer* layer = TatukLayer()) SetEPSGCode(quint32(std::max(0, layer->EPSG())));
}

QString TQClass_VYRA_LayerADC::GetObjIDFieldname() const {
    if (const TGIS_LayerVector* layer = TatukVectorLayer()) {
        // INVID wins over ADC_ID when a layer has both. Layers with neither, and those that are
        // not vector layers, fall back to the kernel's shape number.
        if (layer->FindField(QStringLiteral("INVID")) >= 0) return QStringLiteral("INVID");
        if (layer->FindField(QStringLiteral("ADC_ID")) >= 0) return QStringLiteral("ADC_ID");
    }
    return QStringLiteral("GIS_UID");
}

void TQClass_VYRA_LayerADC::ShapeSelectionChanged(TGIS_Shape* AShape) {
    if (!AShape) return;
    const QString field = GetObjIDFieldname();
    const QString id =
        field == QLatin1String("GIS_UID") ? QString::number(AShape->Uid()) : AShape->GetField(field).toString();
    TStringList& ids = SelectedObjectIDsList();
    const int at = ids.IndexOf(id);
    if (AShape->IsSelected()) {
        // Empty ids and ids already listed are not added. Shapes with the same id thus share one
        // entry, and deselecting one of them removes it for all.
        if (!id.isEmpty() && at < 0) ids.Add(id);
    } else if (at >= 0) {
        ids.Delete(at);
    }
}

void TQClass_VYRA_LayerADC::WEBMAP_LayerToJSON(const QString& ATempFileName) {
    const TQClass_VYRA_Map* map = OwnerMap();
    const TGIS_LayerVector* layer = TatukVectorLayer();
    if (!map || !layer) return;
    // The export gets a local copy of the name, so a change it made to the name would not reach
    // the caller.
    QString fileName = ATempFileName;
    ExportMapLayer(*layer, 1156, fileName, int(map->MapSettings()->EPSGCode()));
}

} // namespace quarvo
