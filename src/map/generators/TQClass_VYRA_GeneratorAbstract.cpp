/*
 * Builds a generator's inputs and results as named layers in a preview viewer, runs its background
 * work and writes finished layers to files. The layer name is the key throughout: the helpers look
 * a layer up by it, and AddToPreview and ReplacePreviewLayer drop the old holder of a name before
 * adding the new one. FPreviewGIS decides whether anything happens, so the window must be set
 * before the map is bound and before layers are added. Slow work goes through StartTask, which
 * keeps one current task in FTask, and its completion adds the layer. Grids are saved through
 * GDAL, vector layers through ExportMapLayer.
 */
#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/generators/VYRA_GeneratorTask.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QFileInfo>

#include <cpl_string.h>
#include <gdal.h>
#include <gdal_utils.h>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_GeneratorAbstract)
QUARVO_CLASS_IMPL(TQClass_VYRA_GeneratorWorkExtent)

TQClass_VYRA_GeneratorAbstract::~TQClass_VYRA_GeneratorAbstract() {
    // a task still at work finds nobody to hand its result to
    if (FTask) FTask->Detach();
}

// The EPSG code is passed on only in this call: a preview window set afterwards does not receive
// it until an init method runs again. A layer outside a map leaves ParentMap null and the viewer's
// code unchanged.
void TQClass_VYRA_GeneratorAbstract::MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) {
    if (!ASourceLayer) return;
    FParentMap = ASourceLayer->GetParentClass<TQClass_VYRA_Map>();
    if (FParentMap && PreviewViewer()) PreviewViewer()->SetEPSG(int(FParentMap->MapSettings()->EPSGCode()));
}

void TQClass_VYRA_GeneratorAbstract::MapPreview_InitByMap(TQClass_VYRA_Map* ASourceMap) {
    if (!ASourceMap) return;
    FParentMap = ASourceMap;
    if (PreviewViewer()) PreviewViewer()->SetEPSG(int(ASourceMap->MapSettings()->EPSGCode()));
    if (FPreviewGIS && ASourceMap->GISUserSettings)
        FPreviewGIS->SetInvertMouseWheel(ASourceMap->GISUserSettings->InvertMouseWheel());
}

// The viewer is looked up anew on each call and stays owned by the window, so callers test the
// pointer for null and do not keep it beyond a change of the window.
IGIS_Viewer* TQClass_VYRA_GeneratorAbstract::PreviewViewer() const {
    return FPreviewGIS ? FPreviewGIS->Viewer().get() : nullptr;
}

TGIS_Layer* TQClass_VYRA_GeneratorAbstract::PreviewLayer(const QString& AName) const {
    IGIS_Viewer* Viewer = PreviewViewer();
    return Viewer ? Viewer->Get(AName) : nullptr;
}

// Null means either that no layer has this name or that the layer is of another kind, for example
// a grid; callers cannot tell the two apart.
TGIS_LayerVector* TQClass_VYRA_GeneratorAbstract::PreviewVectorLayer(const QString& AName) const {
    return dynamic_cast<TGIS_LayerVector*>(PreviewLayer(AName));
}

TGIS_LayerPixel* TQClass_VYRA_GeneratorAbstract::PreviewPixelLayer(const QString& AName) const {
    return dynamic_cast<TGIS_LayerPixel*>(PreviewLayer(AName));
}

void TQClass_VYRA_GeneratorAbstract::RemovePreviewLayer(const QString& AName) {
    if (IGIS_Viewer* Viewer = PreviewViewer()) Viewer->Delete(AName);
}

// Ownership passes to the viewer and the returned pointer is only borrowed. Without a viewer the
// layer handed in is destroyed on return.
TGIS_Layer* TQClass_VYRA_GeneratorAbstract::AddToPreview(std::unique_ptr<TGIS_Layer> ALayer) {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer || !ALayer) return nullptr;
    TGIS_ViewerLock Lock(Viewer);
    Viewer->Delete(ALayer->Name());
    return Viewer->Add(std::move(ALayer));
}

TGIS_Layer* TQClass_VYRA_GeneratorAbstract::ReplacePreviewLayer(std::unique_ptr<TGIS_Layer> ALayer) {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer || !ALayer) return nullptr;
    TGIS_ViewerLock Lock(Viewer);
    // The position has to be read before AddToPreview removes the old layer. With the old layer at
    // index 1, the new one is added and then moved back to 1; a negative index means there was
    // none, and the new layer stays where Add put it. The lock taken above spans removal, adding
    // and move together.
    const int Index = Viewer->IndexOf(Viewer->Get(ALayer->Name()));
    TGIS_Layer* Added = AddToPreview(std::move(ALayer));
    if (Added && Index >= 0) Viewer->Move(Viewer->IndexOf(Added), Index);
    return Added;
}

void TQClass_VYRA_GeneratorAbstract::StartTask(std::function<void(TGeneratorTask& Task)> ABody,
                                               std::function<void()> AComplete, std::function<void()> ACanceled) {
    // Detaching first keeps the completion of the previous task from running after the new one has
    // started. FRunning is not touched here; a derived generator sets it through SetRunning.
    if (FTask) FTask->Detach();
    TGeneratorTask::TProgress Progress;
    // Progress is wired only if a handler is present at the start, so one assigned later has no
    // effect on this run. The inner test covers a handler that is cleared while the task is still
    // working.
    if (OnBusyEvent)
        Progress = [this](qint64 APosition, qint64 AEnd, bool& AAbort) {
            if (OnBusyEvent) OnBusyEvent(this, APosition, AEnd, AAbort);
        };
    FTask = TGeneratorTask::Start(std::move(ABody), std::move(AComplete), std::move(ACanceled), std::move(Progress));
}

void TQClass_VYRA_GeneratorAbstract::ReleaseTask() {
    // Resetting the pointer alone would only drop this reference; Detach is what keeps the two
    // ends of the task from running.
    if (FTask) FTask->Detach();
    FTask.reset();
    FRunning = false;
}

void TQClass_VYRA_GeneratorAbstract::StartGridCopyTask(const TGIS_LayerPixel& ASource, const QString& ALayerName,
                                                       std::function<void()> AThen) {
    // When the layer is already there, AThen is not called either, so a caller must not rely on it
    // as a sign that the layer exists.
    if (!PreviewViewer() || PreviewLayer(ALayerName)) return;
    // a grid of a file is opened on the task; one in memory is copied here, where it is drawn
    auto Holder = std::make_shared<std::unique_ptr<TGIS_LayerPixel>>();
    // Path and parameter text are taken now because the lambdas do not capture ASource, which may
    // be gone by the time they run. The copy travels in a shared holder since std::function needs
    // copyable captures and a unique_ptr is not copyable.
    const QString Path = ASource.Path();
    if (Path.isEmpty()) *Holder = ASource.CreateCopy();
    const QString Params = ASource.Params().Text();
    StartTask(
        [Holder, Path](TGeneratorTask&) {
            // The holder is already filled for a grid in memory, so only a grid with a path is
            // opened here.
            if (!*Holder) *Holder = TGIS_LayerPixel::OpenFile(Path);
        },
        [this, Holder, ALayerName, Params, AThen] {
            (*Holder)->SetName(ALayerName);
            (*Holder)->Params().SetText(Params);
            AddToPreview(std::move(*Holder));
            if (IGIS_Viewer* Viewer = PreviewViewer()) Viewer->SetVisibleExtent(Viewer->FullExtent());
            if (AThen) AThen();
        });
}

TGIS_LayerVector* TQClass_VYRA_GeneratorAbstract::AddVectorCopyToPreview(const TGIS_LayerVector& ASource,
                                                                         const QString& ALayerName,
                                                                         const QString& AFieldName, int& ACount) {
    // Set before the first return, so the caller reads 0 when there is no preview.
    ACount = 0;
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer) return nullptr;
    // ASource must not be the preview's own layer of this name, because that layer is removed here
    // before the source is read.
    RemovePreviewLayer(ALayerName);
    auto Copy = std::make_unique<TGIS_LayerVector>();
    Copy->SetName(ALayerName);
    if (ASource.EPSG() > 0) Copy->SetEPSG(ASource.EPSG());
    // the fields: the one asked for (none when the source lacks it), or all
    std::vector<QString> Fields;
    if (!AFieldName.isEmpty()) {
        const int Index = ASource.FindField(AFieldName);
        if (Index >= 0) {
            const TGIS_FieldInfo Info = ASource.FieldInfo(Index);
            Copy->AddField(Info.Name, Info.FieldType, Info.Width, Info.Decimals);
            Fields.push_back(Info.Name);
        }
    } else {
        for (int i = 0; i < ASource.FieldCount(); ++i) {
            const TGIS_FieldInfo Info = ASource.FieldInfo(i);
            Copy->AddField(Info.Name, Info.FieldType, Info.Width, Info.Decimals);
            Fields.push_back(Info.Name);
        }
    }
    TGIS_ViewerLock Lock(Viewer);
    ASource.Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
        Copy->AddShapeFilled(GisCloneGeometry(Shape.Geometry()), [&](TGIS_Shape& Target) {
            for (const QString& Field : Fields) Target.SetField(Field, Shape.GetField(Field));
        });
        ++ACount;
        return true;
    });
    // The whole parameter text goes in first and the label field after it, so that the requested
    // field wins over a label field in the source's text.
    Copy->Params().SetText(ASource.Params().Text());
    if (!AFieldName.isEmpty()) Copy->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), AFieldName);
    return static_cast<TGIS_LayerVector*>(Viewer->Add(std::move(Copy)));
}

TGIS_LayerVector* TQClass_VYRA_GeneratorAbstract::AddVectorCopyToPreview(const TGIS_LayerVector& ASource,
                                                                         const QString& ALayerName,
                                                                         const QString& AFieldName) {
    int Count = 0;
    return AddVectorCopyToPreview(ASource, ALayerName, AFieldName, Count);
}

TGIS_LayerPixel* TQClass_VYRA_GeneratorAbstract::AddGridCopyToPreview(const TGIS_LayerPixel& ASource,
                                                                      const QString& ALayerName) {
    if (!PreviewViewer()) return nullptr;
    // The copy is made in the calling thread and before AddToPreview removes a layer of the same
    // name. StartGridCopyTask, in contrast, keeps an existing layer and opens files on its task.
    std::unique_ptr<TGIS_LayerPixel> Copy = ASource.CreateCopy();
    Copy->SetName(ALayerName);
    return static_cast<TGIS_LayerPixel*>(AddToPreview(std::move(Copy)));
}

void TQClass_VYRA_GeneratorAbstract::SaveGridLayerToFile(const QString& AFileName, const QString& ALayerName,
                                                         const TGIS_Extent& AExtent) {
    TGIS_LayerPixel* Source = PreviewPixelLayer(ALayerName);
    if (!Source) return;
    // Only the last suffix counts, in any case: "area.v2.TIF" gives "tif" and so GTiff. An unknown
    // suffix is refused before any GDAL work begins.
    const QString Extension = QFileInfo(AFileName).suffix().toLower();
    const char* DriverName = Extension == QLatin1String("grd")                                         ? "GSBG"
                             : Extension == QLatin1String("tif") || Extension == QLatin1String("tiff") ? "GTiff"
                             : Extension == QLatin1String("asc")                                       ? "AAIGrid"
                             : Extension == QLatin1String("png")                                       ? "PNG"
                                                                                                       : nullptr;
    if (!DriverName) throw EQuarvoError::CreateStr(AFileName);
    GisKernelStart();
    ClearGisErrors();
    // the cells over the extent at the grid's own resolution ("Testout"), then the file in the chosen format
    char** Arguments = nullptr;
    // The order after -te is fixed by GDAL: minimum x, minimum y, maximum x, maximum y. Seventeen
    // significant digits bring a double back unchanged, so the cut does not shift through
    // rounding. The MEM format keeps this step off the disk and yields a finished dataset, which
    // the PNG and AAIGrid drivers need because they can only copy one.
    for (const QString& Argument : {QStringLiteral("-of"), QStringLiteral("MEM"), QStringLiteral("-te"),
                                    QString::number(AExtent.XMin, 'g', 17), QString::number(AExtent.YMin, 'g', 17),
                                    QString::number(AExtent.XMax, 'g', 17), QString::number(AExtent.YMax, 'g', 17)})
        Arguments = CSLAddString(Arguments, Argument.toUtf8().constData());
    GDALWarpAppOptions* Options = GDALWarpAppOptionsNew(Arguments, nullptr);
    CSLDestroy(Arguments);
    GDALDatasetH Source0 = Source->Dataset();
    // Options that GDAL rejects are null and leave Cut null as well, so both failures end in the
    // same error below, after the options are freed.
    GDALDatasetH Cut = Options ? GDALWarp("Testout", nullptr, 1, &Source0, Options, nullptr) : nullptr;
    if (Options) GDALWarpAppOptionsFree(Options);
    if (!Cut) RaiseGisError(AFileName);
    std::unique_ptr<TGIS_LayerPixel> Layer = TGIS_LayerPixel::FromDataset(Cut, QStringLiteral("Testout"));
    if (Source->EPSG() > 0) Layer->SetEPSG(Source->EPSG());
    if (QLatin1String(DriverName) != QLatin1String("PNG")) {
        Layer->ExportToFile(AFileName, QLatin1String(DriverName));
        return;
    }
    // a picture: its place in the world file beside it
    char** Create = CSLAddString(nullptr, "WORLDFILE=YES");
    // The 0 switches strict copying off: PNG holds only 8-bit or 16-bit unsigned cells, and a grid
    // of another type, such as floating point, is converted instead of refused.
    GDALDatasetH Picture = GDALCreateCopy(GDALGetDriverByName("PNG"), AFileName.toUtf8().constData(), Layer->Dataset(),
                                          0, Create, nullptr, nullptr);
    CSLDestroy(Create);
    if (!Picture) RaiseGisError(AFileName);
    GDALClose(Picture);
}

TGIS_LayerWebTiles* TQClass_VYRA_GeneratorAbstract::AddOSMTilesToPreview() {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer) return nullptr;
    auto Config = CreateRoot<TQClass_VYRA_TMSConfig>();
    Config->InitOSMDefaults();
    auto Tiles = std::make_unique<TGIS_LayerWebTiles>();
    Tiles->SetPath(Config->ServiceConfigString());
    Tiles->SetName(Config->ServiceName());
    // Opening comes before the lock and Add, so an error raised here leaves the preview as it was.
    Tiles->Open();
    TGIS_ViewerLock Lock(Viewer);
    return static_cast<TGIS_LayerWebTiles*>(Viewer->Add(std::move(Tiles)));
}

void TQClass_VYRA_GeneratorAbstract::SaveVectorLayerToFile(const QString& AFileName, const QString& ALayerName) {
    TGIS_LayerVector* Layer = PreviewVectorLayer(ALayerName);
    if (!Layer) return;
    // Any change ExportMapLayer makes to the name stays in this local copy and does not reach the
    // caller.
    QString FileName = AFileName;
    ExportMapLayer(*Layer, 1152, FileName, Layer->EPSG());
}

QString TQClass_VYRA_GeneratorAbstract::GetLayerDisplaySettings(const QString& ALayerName) const {
    const TGIS_Layer* Layer = PreviewLayer(ALayerName);
    return Layer ? Layer->Params().Text() : QString();
}

void TQClass_VYRA_GeneratorAbstract::SetGridColorRamp(TGIS_LayerPixel& AGrid, const QColor& AStart,
                                                      const QColor& AMiddle, const QColor& AEnd, double AMin,
                                                      double AMax, double ARampSteps) {
    // The ramp is applied to the grid directly and also written to its parameters, the text that
    // GetLayerDisplaySettings returns.
    AGrid.SetColorRamp(AStart, AEnd, AMin, AMax);
    TGIS_ParamsList& Params = AGrid.Params();
    const QString Section = QStringLiteral("Pixel");
    Params.SetColorValue(QStringLiteral("Ramp.StartColor"), AStart, Section);
    Params.SetColorValue(QStringLiteral("Ramp.MiddleColor"), AMiddle, Section);
    Params.SetColorValue(QStringLiteral("Ramp.EndColor"), AEnd, Section);
    Params.SetValue(QStringLiteral("Ramp.Min"), QString::number(AMin, 'g', 17), Section);
    Params.SetValue(QStringLiteral("Ramp.Max"), QString::number(AMax, 'g', 17), Section);
    Params.SetValue(QStringLiteral("Ramp.Middle"), QString::number((AMax - AMin) / 2, 'g', 17), Section);
    Params.SetValue(QStringLiteral("Ramp.UseMiddle"), QStringLiteral("False"), Section);
    // ARampSteps must not be 0, as the quotient would then not be a finite number. With AMin 100,
    // AMax 300 and 20 steps the ramp interval is 10, and the legend interval below is 20.
    Params.SetValue(QStringLiteral("Ramp.Interval"), QString::number((AMax - AMin) / ARampSteps, 'g', 17), Section);
    Params.SetValue(QStringLiteral("Legend.Interval"), QString::number((AMax - AMin) / 10, 'g', 17), Section);
}

// ---- the work extent ----

void TQClass_VYRA_GeneratorWorkExtent::InitProperties() {
    inherited::InitProperties();
    // SetBorderType writes into property 1, so it runs only after that property is initialised,
    // and only when InitProperty reports true.
    if (InitProperty<TQ_PropertyByte>(1)) SetBorderType(TVYRA_WorkExtentType::wet_currentView);
}

void TQClass_VYRA_GeneratorWorkExtent::AfterInitProperties() {
    inherited::AfterInitProperties();
    // 7 is 1 + 2 + 4, the bits of whole map, current view and input extent; 3 would offer only the
    // first two. Before this call the field is 0 and offers none.
    PossibleOptions = 7;
}

QString TQClass_VYRA_GeneratorWorkExtent::GetUserClassName() const {
    return GetText(10272);
}

} // namespace quarvo
