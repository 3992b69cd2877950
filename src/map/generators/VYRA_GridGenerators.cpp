/*
 * Derives three kinds of result from a pixel layer: a grid cut along a picked polygon, contour
 * lines, and polygons of equal cell values. MapPreview_InitByLayer stores the source,
 * MapPreview_UpdateSources has it copied into the preview, and Execute leaves its result there
 * under a fixed layer name by which CanSaveData and SaveData find it. Clipping works in the
 * caller's thread. The other two give GDAL a private copy of the grid on a pool task and build the
 * displayed layer in the completion step, so the preview is changed in the user-interface thread
 * alone.
 */
#include "map/generators/VYRA_GridGenerators.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "map/generators/VYRA_GeneratorTask.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_Geos.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/Paths.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QObject>
#include <QTemporaryDir>

#include <cpl_string.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_utils.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_Clipping)
QUARVO_CLASS_IMPL(TQClass_VYRA_ContourLine)
QUARVO_CLASS_IMPL(TQClass_VYRA_Polygonizer)

double RoundHalfEven(double AValue, int ADecimals) {
    // With 2 decimals 1.125 becomes 112.5, rounds to the even 112 and returns as 1.12; 1.375
    // becomes 137.5, rounds to 138 and returns as 1.38.
    const double Scale = std::pow(10.0, ADecimals);
    // nearbyint rounds in the default mode: to nearest, halves to even
    const double Result = std::nearbyint(AValue * Scale) / Scale;
    // Scaling a huge value can overflow to infinity; such a value, like a NaN, comes back
    // unchanged.
    return std::isfinite(Result) ? Result : AValue;
}

namespace {

// The file-name part of a layer's caption: without folders, dots kept.
QString CaptionBaseName(const TGIS_LayerPixel* AGrid) {
    // Without a grid the name is empty, and the suggested file names consist of their suffix
    // alone, such as "_contour".
    return AGrid ? ExtractFileName(AGrid->Caption()) : QString();
}

// The caller frees the list with CSLDestroy. CSLAddString copies the text, so the temporary UTF-8
// bytes may go at once. An empty list gives null, which GDAL accepts as no options.
char** Strings(const QStringList& AList) {
    char** Result = nullptr;
    for (const QString& Item : AList) Result = CSLAddString(Result, Item.toUtf8().constData());
    return Result;
}

// The OGR index of a user field of the layer (the layer keeps flag fields of its own); -1 when missing.
int OgrFieldIndex(const TGIS_LayerVector& ALayer, const QString& AName) {
    // GDAL's contour and polygonize calls take a field by its number, so it is looked up by name
    // and not assumed to be 0.
    return OGR_FD_GetFieldIndex(OGR_L_GetLayerDefn(ALayer.OgrLayer()), AName.toUtf8().constData());
}

// The shapes of a layer that GDAL filled through OGR, as shapes of the target with their values.
void CopyShapes(const TGIS_LayerVector& ASource, TGIS_LayerVector& ATarget, const QString& AField,
                const std::function<TGIS_Geometry(OGRGeometryH)>& AGeometry) {
    ASource.Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
        // Without a conversion function the geometry is cloned, because the source shape keeps its
        // own.
        TGIS_Geometry Geometry = AGeometry ? AGeometry(Shape.Geometry()) : GisCloneGeometry(Shape.Geometry());
        // A shape that yields no geometry is left out, and the loop continues.
        if (!Geometry) return true;
        ATarget.AddShapeFilled(std::move(Geometry), [&](TGIS_Shape& Target) {
            // An empty field name copies the geometries without values.
            if (!AField.isEmpty()) Target.SetField(AField, Shape.GetField(AField));
        });
        return true;
    });
}

// The geometry simplified by GEOS, keeping its topology; the geometry as it is when GEOS refuses.
TGIS_Geometry SimplifyPreserveTopology(OGRGeometryH AGeometry, double ATolerance) {
    GEOSContextHandle_t Context = GisGeosContext();
    const TGeosGeometry Geos = GisToGeos(Context, AGeometry);
    // There are two ways back to the unchanged geometry: it cannot be converted to GEOS, or the
    // simplified one cannot be converted back. Either way the shape is kept.
    if (!Geos) return GisCloneGeometry(AGeometry);
    const TGeosGeometry Simple(GEOSTopologyPreserveSimplify_r(Context, Geos.get(), ATolerance), {Context});
    TGIS_Geometry Result = GisFromGeos(Context, Simple.get());
    return Result ? std::move(Result) : GisCloneGeometry(AGeometry);
}

// The polygons of the source joined by their value: one multi-part shape a value, in the order of the value's first
// polygon, carrying the value. Polygons without a value form one shape too.
void JoinEqualValues(const TGIS_LayerVector& ASource, TGIS_LayerVector& ATarget, const QString& AField) {
    struct TGroup {
        QVariant Value;
        TGIS_Geometry Parts;
    };
    // The vector keeps the groups in order of first appearance, and the map leads from a value to
    // its position there. Values 1.5, 2, 1.5 give the positions 0, 1, 0 and so two shapes.
    std::vector<TGroup> Groups;
    // the value's bits (-0 as 0), none for a polygon without a value
    std::map<std::optional<quint64>, size_t> ByValue;
    ASource.Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
        OGRGeometryH Geometry = Shape.Geometry();
        if (!Geometry) return true;
        const QVariant Value = Shape.GetField(AField);
        // Adding 0.0 turns -0 into +0, whose bits differ though they compare equal. An empty key
        // keeps polygons without a value apart from those with the value 0.
        const std::optional<quint64> Key =
            Value.isValid() ? std::optional<quint64>(std::bit_cast<quint64>(Value.toDouble() + 0.0)) : std::nullopt;
        // Proposes the next free position; if the key is known, the map keeps the old one and
        // Added is false. The push below must follow at once, or positions and groups drift apart.
        auto [It, Added] = ByValue.try_emplace(Key, Groups.size());
        if (Added) Groups.push_back({Value, TGIS_Geometry(OGR_G_CreateGeometry(wkbMultiPolygon))});
        // Looked up after the push, because push_back may move the groups to new memory.
        OGRGeometryH Parts = Groups[It->second].Parts.get();
        // Flattening drops the Z and M marks from the type, so a multi-polygon with heights is
        // recognised too. Its members are added one by one, since a multi-polygon holds polygons
        // and not other multi-polygons.
        if (OGR_GT_Flatten(OGR_G_GetGeometryType(Geometry)) == wkbMultiPolygon) {
            for (int i = 0; i < OGR_G_GetGeometryCount(Geometry); ++i)
                OGR_G_AddGeometryDirectly(Parts, OGR_G_Clone(OGR_G_GetGeometryRef(Geometry, i)));
        } else {
            // The direct call takes ownership of what it is given, hence the clone: the original
            // still belongs to the source's shape.
            OGR_G_AddGeometryDirectly(Parts, OGR_G_Clone(Geometry));
        }
        return true;
    });
    for (TGroup& Group : Groups)
        ATarget.AddShapeFilled(std::move(Group.Parts), [&](TGIS_Shape& Target) {
            // The group's geometry has been moved away by now, but its value is still there. A
            // group without a value leaves the field unset.
            if (Group.Value.isValid()) Target.SetField(AField, Group.Value);
        });
}

// A new, empty result layer with one floating-point field, in the system of the input grid.
std::unique_ptr<TGIS_LayerVector> ResultLayer(const QString& AName, const QString& AField, int AEPSG) {
    auto Layer = std::make_unique<TGIS_LayerVector>();
    Layer->SetName(AName);
    if (AEPSG > 0) Layer->SetEPSG(AEPSG);
    // An empty field name gives a layer without a value field.
    if (!AField.isEmpty()) Layer->AddField(AField, TGIS_FieldType::Float, 0, 0);
    return Layer;
}

// A click into the preview picks a polygon for the clipping.
class TClippingMouseFilter : public QObject {
public:
    // Both pointers are borrowed. The clipping owns this filter through FMouseFilter, so the owner
    // outlives it.
    explicit TClippingMouseFilter(TQClass_VYRA_Clipping* AOwner, QObject* AViewer) : FOwner(AOwner), FViewer(AViewer) {}

protected:
    bool eventFilter(QObject* AObject, QEvent* AEvent) override {
        if (AObject == FViewer && AEvent->type() == QEvent::MouseButtonPress)
            FOwner->PickAt(static_cast<QMouseEvent*>(AEvent)->position());
        // False passes the event on, so the viewer still handles the click itself.
        return false;
    }

private:
    TQClass_VYRA_Clipping* FOwner;
    QObject* FViewer;
};

} // namespace

// ---- clipping ----

TQClass_VYRA_Clipping::~TQClass_VYRA_Clipping() = default;

void TQClass_VYRA_Clipping::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyInt32>(2);
}

QString TQClass_VYRA_Clipping::GetUserClassName() const {
    return GetText(10290);
}

void TQClass_VYRA_Clipping::MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) {
    inherited::MapPreview_InitByLayer(ASourceLayer);
    // Without a source layer the earlier grid and the list of polygon layers stay as they are.
    if (!ASourceLayer) return;
    FSourceGrid = ASourceLayer->AsPixelLayer();
    FPolygonLayerNames.Clear();
    if (ParentMap()) ParentMap()->LAYERS_GetPolygonLayerNames(FPolygonLayerNames);
    if (PreviewGIS()) {
        PreviewGIS()->SetMode(TGIS_ViewerMode::Select);
        // The filter is created and installed once. A second call reuses it, so a click is not
        // picked twice.
        if (!FMouseFilter) {
            FMouseFilter = std::make_unique<TClippingMouseFilter>(this, PreviewGIS());
            PreviewGIS()->installEventFilter(FMouseFilter.get());
        }
    }
}

void TQClass_VYRA_Clipping::MapPreview_UpdateSources() {
    if (!PreviewViewer()) return;
    // The step that follows the grid: it adds the polygons and then shows the full extent, which
    // should cover both. It runs at once if the complete grid is already in the preview or there
    // is no source grid.
    auto Then = [this] {
        // The stored name is checked against the current list of polygon layers; one that is no
        // longer listed yields no layer, and the preview keeps the polygons it had.
        TQClass_VYRA_LayerElementarVector* Layer = ParentMap() && FPolygonLayerNames.IndexOf(PolygonLayerName()) >= 0
                                                       ? ParentMap()->GetQuarvoLayerVector(PolygonLayerName())
                                                       : nullptr;
        if (Layer && Layer->AsVectorLayer()) {
            AddVectorCopyToPreview(*Layer->AsVectorLayer(), QLatin1String(GeneratorLayer::VectorSource), {});
            // The copy is new and nothing in it is marked, so the remembered selection must not
            // point into it.
            FSelected = 0;
        }
        if (IGIS_Viewer* Viewer = PreviewViewer()) Viewer->SetVisibleExtent(Viewer->FullExtent());
        if (OnUpdateUIControls) OnUpdateUIControls(this);
    };
    if (FSourceGrid && !PreviewLayer(QLatin1String(GeneratorLayer::GridComplete)))
        StartGridCopyTask(*FSourceGrid, QLatin1String(GeneratorLayer::GridComplete), Then);
    else
        Then();
}

// Moves the selection mark: the old shape loses it before the new one gets it, so at most one is
// marked through here. A uid of 0 just clears the selection.
void TQClass_VYRA_Clipping::SelectShape(qint64 AUid) {
    TGIS_LayerVector* Source = PreviewVectorLayer(QLatin1String(GeneratorLayer::VectorSource));
    if (!Source) return;
    if (FSelected > 0)
        if (std::unique_ptr<TGIS_Shape> Old = Source->GetShape(FSelected)) Old->SetIsSelected(false);
    FSelected = AUid;
    if (FSelected > 0)
        if (std::unique_ptr<TGIS_Shape> New = Source->GetShape(FSelected)) New->SetIsSelected(true);
}

void TQClass_VYRA_Clipping::PickAt(const QPointF& AScreenPoint) {
    IGIS_Viewer* Viewer = PreviewViewer();
    TGIS_LayerVector* Source = PreviewVectorLayer(QLatin1String(GeneratorLayer::VectorSource));
    if (!Viewer || !Source) return;
    std::unique_ptr<TGIS_Shape> Found = Source->LocateShape(Viewer->ScreenToMap(AScreenPoint), 0);
    // A click that hits no shape keeps the current selection.
    if (!Found) return;
    SelectShape(Found->Uid());
    if (PreviewGIS()) PreviewGIS()->update();
    if (OnUpdateUIControls) OnUpdateUIControls(this);
}

// The conditions are tested in the order the user meets them, and the text of the first unmet one
// is returned; an empty text means the run may start.
QString TQClass_VYRA_Clipping::CanExecuteHint() {
    TGIS_LayerVector* Source = PreviewVectorLayer(QLatin1String(GeneratorLayer::VectorSource));
    std::unique_ptr<TGIS_Shape> Shape = Source && FSelected > 0 ? Source->GetShape(FSelected) : nullptr;
    if (!Shape) return GetText(10292);
    if (Shape->ShapeType() != TGIS_ShapeType::Polygon) return GetText(10293);
    // The grid needs a known system, because Execute exports the cutting polygon into it.
    if (!FSourceGrid || FSourceGrid->EPSG() == 0) return GetText(10294);
    return {};
}

void TQClass_VYRA_Clipping::Execute() {
    IGIS_Viewer* Viewer = PreviewViewer();
    TGIS_LayerVector* Source = PreviewVectorLayer(QLatin1String(GeneratorLayer::VectorSource));
    if (!Viewer || !Source || !CanExecute()) return;
    std::unique_ptr<TGIS_Shape> Shape = Source->GetShape(FSelected);
    {
        // Held to the end of the block, through the removal of old layers, the adding of the
        // result and the change of view, and released on an error as well.
        TGIS_ViewerLock Lock(Viewer);
        RemovePreviewLayer(QLatin1String(GeneratorLayer::GridCutted));
        // the cutting polygon in the grid's system, as a file GDAL's warp reads
        auto Cutline = std::make_unique<TGIS_LayerVector>();
        if (Source->EPSG() > 0) Cutline->SetEPSG(Source->EPSG());
        Cutline->AddShape(GisCloneGeometry(Shape->Geometry()));
        // The folder object must outlive the warp, which opens the file by its name; its
        // destructor removes the folder with the file.
        const QTemporaryDir CutFolder(QDir::tempPath() + QStringLiteral("/QUAXXXXXX"));
        if (!CutFolder.isValid()) throw EQuarvoError::CreateStr(CutFolder.errorString());
        const QString CutFile = CutFolder.filePath(QStringLiteral("cutline.geojson"));
        Cutline->ExportToFile(CutFile, QStringLiteral("GeoJSON"), FSourceGrid->EPSG());
        // Cropping reduces the output to the extent of the polygon, and cells of that rectangle
        // outside the polygon receive the grid's no-data value.
        char** Arguments = Strings({QStringLiteral("-of"), QStringLiteral("MEM"), QStringLiteral("-cutline"), CutFile,
                                    QStringLiteral("-crop_to_cutline"), QStringLiteral("-dstnodata"),
                                    QString::number(TGIS_LayerPixel::GridNoData)});
        GisKernelStart();
        ClearGisErrors();
        GDALWarpAppOptions* Options = GDALWarpAppOptionsNew(Arguments, nullptr);
        CSLDestroy(Arguments);
        GDALDatasetH Input = FSourceGrid->Dataset();
        // Refused options lead to a null result as well, so the one check below covers both
        // failures.
        GDALDatasetH Cut =
            Options ? GDALWarp(GeneratorLayer::GridCutted, nullptr, 1, &Input, Options, nullptr) : nullptr;
        if (Options) GDALWarpAppOptionsFree(Options);
        if (!Cut) RaiseGisError(QLatin1String(GeneratorLayer::GridCutted));
        std::unique_ptr<TGIS_LayerPixel> Grid =
            TGIS_LayerPixel::FromDataset(Cut, QLatin1String(GeneratorLayer::GridCutted));
        // The result takes over the source's display settings and caption, so it is drawn and
        // named like the grid it was cut from.
        Grid->Params().SetText(FSourceGrid->Params().Text());
        Grid->SetCaption(FSourceGrid->Caption());
        Grid->SetName(QLatin1String(GeneratorLayer::GridCutted));
        AddToPreview(std::move(Grid));
        // The complete grid goes once the cut has succeeded; after a failed warp it is still in
        // the preview. Its absence also makes MapPreview_UpdateSources copy it anew.
        RemovePreviewLayer(QLatin1String(GeneratorLayer::GridComplete));
        // the polygon is in its layer's system, the view in the preview's
        const TGIS_Extent PolygonExtent =
            GisTransformExtent(Shape->Extent(), Source->SpatialReference(), Viewer->SpatialReference());
        // With the selection cleared, CanExecuteHint asks for a polygon again before another run.
        SelectShape(0);
        if (PolygonExtent.Width() > 0 && PolygonExtent.Height() > 0) Viewer->SetVisibleExtent(PolygonExtent);
    }
    if (PreviewGIS()) PreviewGIS()->update();
    if (OnDone) OnDone(this);
}

bool TQClass_VYRA_Clipping::CanSaveData() {
    return PreviewLayer(QLatin1String(GeneratorLayer::GridCutted)) != nullptr;
}

QString TQClass_VYRA_Clipping::GetSaveDataDescription() {
    return GetTextEllipsis(10287);
}

void TQClass_VYRA_Clipping::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    AList.push_back(
        std::make_unique<TFileSuggestion>(CaptionBaseName(FSourceGrid) + QStringLiteral("_cutted"), GetText(10288)));
}

void TQClass_VYRA_Clipping::SaveData(const QString& AFileName) {
    // The view at the moment of saving is passed on, so zooming after the cut changes the extent
    // handed over.
    if (IGIS_Viewer* Viewer = PreviewViewer())
        SaveGridLayerToFile(AFileName, QLatin1String(GeneratorLayer::GridCutted), Viewer->VisibleExtent());
}

QString TQClass_VYRA_Clipping::GetDisplaySettings() {
    return GetLayerDisplaySettings(QLatin1String(GeneratorLayer::GridCutted));
}

// ---- contour lines ----

void TQClass_VYRA_ContourLine::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDecimals(2);
    if (InitProperty<TQ_PropertyByte>(2)) SetUseAttributeField(true);
    if (InitProperty<TQ_PropertyString>(3)) SetAttributeField(QStringLiteral("LINEVALUE"));
    // InitProperty answers true where a default is due, so false marks an interval that came with
    // the object. SetSourceGrid then leaves it alone.
    FIntervalLoaded = !InitProperty<TQ_PropertyReal>(4);
    InitProperty<TQ_PropertyReal>(5);
}

QString TQClass_VYRA_ContourLine::GetUserClassName() const {
    return GetText(10254);
}

bool TQClass_VYRA_ContourLine::CalculateInterval(const TGIS_LayerPixel& AGrid, double& ABase, double& AInterval) {
    double Min = 0, Max = 0;
    if (!AGrid.MinMax(1, Min, Max)) return false;
    // Aims at about ten levels. A flat grid would give 0, whose logarithm is not finite, so 1 is
    // used instead.
    const double Raw = Max > Min ? (Max - Min) / 10 : 1;
    const double Power = std::pow(10.0, std::floor(std::log10(Raw)));
    const double Step = Raw / Power;
    // Rounds the raw step up to 1, 2, 5 or 10 times a power of ten. For values from 12 to 87 the
    // raw step is 7.5, the power 1 and the interval 10.
    AInterval = (Step <= 1 ? 1 : Step <= 2 ? 2 : Step <= 5 ? 5 : 10) * Power;
    // The base is the multiple of the interval at or below the minimum: 12 with interval 10 gives
    // 10, and -3 gives -10, since floor goes downwards.
    ABase = std::floor(Min / AInterval) * AInterval;
    return true;
}

void TQClass_VYRA_ContourLine::SetSourceGrid(TGIS_LayerPixel* AGrid) {
    FSourceGrid = AGrid;
    double Base = 0, Interval = 0;
    // A grid without a usable minimum and maximum leaves base and interval unchanged.
    if (FSourceGrid && !FIntervalLoaded && CalculateInterval(*FSourceGrid, Base, Interval)) {
        SetBase(Base);
        SetInterval(Interval);
    }
}

void TQClass_VYRA_ContourLine::MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) {
    if (ASourceLayer) SetSourceGrid(ASourceLayer->AsPixelLayer());
}

void TQClass_VYRA_ContourLine::MapPreview_UpdateSources() {
    if (FSourceGrid) StartGridCopyTask(*FSourceGrid, QLatin1String(GeneratorLayer::InputGrid), {});
}

QString TQClass_VYRA_ContourLine::CanExecuteHint() {
    if (Running()) return GetText(10311);
    // the lines need no coordinate system: they take the grid's, or none
    if (!FSourceGrid) return GetText(11340);
    // An interval of 0 would describe no sequence of levels, so it is refused here before GDAL
    // sees it.
    if (Interval() == 0) return GetText(10296);
    return {};
}

void TQClass_VYRA_ContourLine::Execute() {
    // The input is the preview's copy and not the source grid, so nothing happens until that copy
    // is in the preview.
    TGIS_LayerPixel* Input = PreviewPixelLayer(QLatin1String(GeneratorLayer::InputGrid));
    if (!Input || !CanExecute()) return;
    SetRunning(true);
    const QString Name = QLatin1String(GeneratorLayer::ContourLines);
    const QString Field = AttributeField();
    const bool UseField = UseAttributeField();
    // the empty layer shows at once; the lines are drawn into a layer of the task's own and replace it at the end
    AddToPreview(ResultLayer(Name, Field, Input->EPSG()));
    // Shared pointers, because the body and the completion step are copyable functions that both
    // hold these objects; the last one to go frees them.
    std::shared_ptr<TGIS_LayerPixel> Grid;
    std::shared_ptr<TGIS_LayerVector> Lines;
    // An exception here comes before any task exists whose end steps could reset the running
    // state, so it is reset by hand.
    try {
        Grid = Input->CreateCopy();
        Lines = ResultLayer(Name, Field, Input->EPSG());
    } catch (...) {
        SetRunning(false);
        throw;
    }
    // The properties are read now, in the caller's thread; the body gets plain values and does not
    // reach back into the generator.
    const double Base = this->Base(), Interval = this->Interval();
    const int Decimals = this->Decimals();
    StartTask(
        [Grid, Lines, Field, UseField, Base, Interval, Decimals](TGeneratorTask& Task) {
            GisKernelStart();
            ClearGisErrors();
            GDALRasterBandH Band = GDALGetRasterBand(Grid->Dataset(), 1);
            // Lines arise at the base plus whole multiples of the interval: base 10 and interval
            // 10 give 10, 20, 30 and so on.
            QStringList Options{QStringLiteral("LEVEL_BASE=") + QString::number(Base, 'g', 17),
                                QStringLiteral("LEVEL_INTERVAL=") + QString::number(Interval, 'g', 17)};
            // Without a field to fill, the index is -1 and the option is left out, so the lines
            // carry no height.
            const int FieldIndex = UseField && !Field.isEmpty() ? OgrFieldIndex(*Lines, Field) : -1;
            if (FieldIndex >= 0) Options << QStringLiteral("ELEV_FIELD=") + QString::number(FieldIndex);
            int HasNoData = 0;
            const double NoData = GDALGetRasterNoDataValue(Band, &HasNoData);
            // Named to GDAL so that cells without data do not take part as heights.
            if (HasNoData) Options << QStringLiteral("NODATA=") + QString::number(NoData, 'g', 17);
            char** List = Strings(Options);
            const CPLErr Result =
                GDALContourGenerateEx(Band, Lines->OgrLayer(), List, TGeneratorTask::GdalProgress, &Task);
            CSLDestroy(List);
            // Asked before the result, because a cancelled run makes GDAL report a failure too;
            // that one must end quietly and not as an error.
            if (!Task.IsRunning()) return;
            if (Result != CE_None) RaiseGisError(QLatin1String(GeneratorLayer::ContourLines));
            if (FieldIndex >= 0)
                Lines->Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
                    // The height is rounded in the stored field itself, so the label shows the
                    // rounded number: 20.000000001 becomes 20 with 2 decimals.
                    Shape.SetField(Field, RoundHalfEven(Shape.GetField(Field).toDouble(), Decimals));
                    return true;
                });
        },
        [this, Lines, Name, Field, UseField] {
            SetRunning(false);
            // The preview may have lost its viewer during the run. The layer is skipped then, but
            // OnDone still comes.
            if (IGIS_Viewer* Viewer = PreviewViewer()) {
                TGIS_ViewerLock Lock(Viewer);
                std::unique_ptr<TGIS_LayerVector> Result = ResultLayer(Name, Field, Lines->EPSG());
                // The lines are copied into a fresh layer, and the one GDAL wrote to stays with
                // the task. Without the value field just the geometries are copied.
                CopyShapes(*Lines, *Result, UseField ? Field : QString(), {});
                TGIS_ParamsList& Params = Result->Params();
                if (UseField) {
                    Params.SetValue(QLatin1String(TGIS_ParamsList::LabelField), Field);
                    Params.SetValue(QStringLiteral("Label.Position"), QStringLiteral("MiddleCenter,Flow"));
                    Params.SetValue(QStringLiteral("Label.Allocator"), QStringLiteral("False"));
                    Params.SetValue(QStringLiteral("Label.Alignment"), QStringLiteral("Follow"));
                }
                Params.SetValue(QStringLiteral("Label.Visible"),
                                UseField ? QStringLiteral("True") : QStringLiteral("False"));
                // Takes the place of the empty layer of the same name that was added at the start.
                // The label settings are made before, as Result is given away here.
                ReplacePreviewLayer(std::move(Result));
                Viewer->SetVisibleExtent(Viewer->FullExtent());
            }
            if (OnDone) OnDone(this);
        },
        [this] { SetRunning(false); });
}

void TQClass_VYRA_ContourLine::DoCancel() {
    // Just requests the end: the body stops at its next progress call, and the cancel step then
    // resets the running state. Before the first run there is no task to cancel.
    if (FTask) FTask->Cancel();
}

bool TQClass_VYRA_ContourLine::CanSaveData() {
    return PreviewLayer(QLatin1String(GeneratorLayer::ContourLines)) != nullptr;
}

QString TQClass_VYRA_ContourLine::GetSaveDataDescription() {
    return GetTextEllipsis(10297);
}

void TQClass_VYRA_ContourLine::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    AList.push_back(
        std::make_unique<TFileSuggestion>(CaptionBaseName(FSourceGrid) + QStringLiteral("_contour"), GetText(5756)));
}

void TQClass_VYRA_ContourLine::SaveData(const QString& AFileName) {
    SaveVectorLayerToFile(AFileName, QLatin1String(GeneratorLayer::ContourLines));
}

QString TQClass_VYRA_ContourLine::GetDisplaySettings() {
    return GetLayerDisplaySettings(QLatin1String(GeneratorLayer::ContourLines));
}

// ---- grid to polygon ----

void TQClass_VYRA_Polygonizer::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDecimals(2);
    if (InitProperty<TQ_PropertyString>(2)) SetAttributeField(QStringLiteral("AREAVALUE"));
    if (InitProperty<TQ_PropertyReal>(3)) SetTolerance(2);
    if (InitProperty<TQ_PropertyByte>(4)) SetIgnoreNoData(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetSplitShapes(false);
}

QString TQClass_VYRA_Polygonizer::GetUserClassName() const {
    return GetText(11105);
}

QString TQClass_VYRA_Polygonizer::ValueField() const {
    // Polygons need a field for their value, which also decides what is joined, so an empty
    // setting falls back to the default name.
    return AttributeField().isEmpty() ? QStringLiteral("AREAVALUE") : AttributeField();
}

void TQClass_VYRA_Polygonizer::MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) {
    if (ASourceLayer) FSourceGrid = ASourceLayer->AsPixelLayer();
}

void TQClass_VYRA_Polygonizer::MapPreview_UpdateSources() {
    if (FSourceGrid) StartGridCopyTask(*FSourceGrid, QLatin1String(GeneratorLayer::InputGrid), {});
}

QString TQClass_VYRA_Polygonizer::CanExecuteHint() {
    // A second run is refused while one is active, because both would write to the same result
    // layer.
    if (Running()) return GetText(10311);
    if (!FSourceGrid) return GetText(11340);
    if (Tolerance() == 0) return GetText(11109);
    return {};
}

void TQClass_VYRA_Polygonizer::Execute() {
    TGIS_LayerPixel* Input = PreviewPixelLayer(QLatin1String(GeneratorLayer::InputGrid));
    if (!Input || !CanExecute()) return;
    SetRunning(true);
    const QString Name = QLatin1String(GeneratorLayer::Polygons);
    const QString Field = ValueField();
    AddToPreview(ResultLayer(Name, Field, Input->EPSG()));
    std::shared_ptr<TGIS_LayerPixel> Grid;
    // GDAL makes one polygon of every connected region; without SplitShapes the regions of one value are joined
    // into one multi-part shape
    std::shared_ptr<TGIS_LayerVector> Regions;
    std::shared_ptr<TGIS_LayerVector> Areas;
    const bool Split = SplitShapes();
    try {
        Grid = Input->CreateCopy();
        Regions = ResultLayer(Name, Field, Input->EPSG());
        // When split, both pointers name one layer; the body compares them to see whether joining
        // is needed.
        Areas = Split ? Regions : ResultLayer(Name, Field, Input->EPSG());
    } catch (...) {
        SetRunning(false);
        throw;
    }
    const int Decimals = this->Decimals();
    // Narrowed to single precision on the way, so 0.1 reaches GEOS as about 0.1000000015. The
    // tolerance is a distance in the units of the layer's coordinates.
    const double Tolerance = float(this->Tolerance());
    const bool IgnoreNoData = this->IgnoreNoData();
    StartTask(
        [Grid, Regions, Areas, Field, Decimals, IgnoreNoData](TGeneratorTask& Task) {
            GisKernelStart();
            ClearGisErrors();
            // equal classes: the cells rounded to the decimals, in a copy of the task's own
            std::unique_ptr<TGIS_LayerPixel> Rounded = Grid->CreateCopy();
            // The loop below writes into the cells. A copy that has a path is therefore copied
            // once more into memory, so that the rounded values go there.
            if (!Rounded->Path().isEmpty()) {
                GDALDatasetH Copy =
                    GDALCreateCopy(GDALGetDriverByName("MEM"), "", Rounded->Dataset(), 0, nullptr, nullptr, nullptr);
                if (!Copy) RaiseGisError(QLatin1String(GeneratorLayer::Polygons));
                Rounded = TGIS_LayerPixel::FromDataset(Copy, QLatin1String(GeneratorLayer::Polygons));
            }
            GDALRasterBandH Band = GDALGetRasterBand(Rounded->Dataset(), 1);
            int HasNoData = 0;
            const double NoData = GDALGetRasterNoDataValue(Band, &HasNoData);
            const int W = Rounded->Width(), H = Rounded->Height();
            // One row is held at a time, so the buffer grows with the width of the grid and not
            // with its area.
            std::vector<double> Line(size_t(std::max(W, 0)));
            for (int Row = 0; Row < H; ++Row) {
                if (GDALRasterIO(Band, GF_Read, 0, Row, W, 1, Line.data(), W, 1, GDT_Float64, 0, 0) != CE_None)
                    RaiseGisError(QLatin1String(GeneratorLayer::Polygons));
                // With 2 decimals 1.001 and 1.004 both become 1 and can form one region. No-data
                // cells keep their exact value: -9999.125 rounded to -9999.12 would no longer
                // match the band's no-data value and would count as data.
                for (double& V : Line)
                    if (!(HasNoData && V == NoData) && std::isfinite(V)) V = RoundHalfEven(V, Decimals);
                if (GDALRasterIO(Band, GF_Write, 0, Row, W, 1, Line.data(), W, 1, GDT_Float64, 0, 0) != CE_None)
                    RaiseGisError(QLatin1String(GeneratorLayer::Polygons));
            }
            // With the mask, cells it marks as invalid form no polygons; with null in its place,
            // no-data areas become polygons like any other value.
            const CPLErr Result =
                GDALFPolygonize(Band, IgnoreNoData ? GDALGetMaskBand(Band) : nullptr, Regions->OgrLayer(),
                                OgrFieldIndex(*Regions, Field), nullptr, TGeneratorTask::GdalProgress, &Task);
            // Comes before the error check for the same reason as with the contour lines: a
            // cancelled call also returns a failure.
            if (!Task.IsRunning()) return;
            if (Result != CE_None) RaiseGisError(QLatin1String(GeneratorLayer::Polygons));
            // Joining runs still on the task's thread, over layers that the preview does not hold.
            if (Areas != Regions) JoinEqualValues(*Regions, *Areas, Field);
        },
        [this, Areas, Name, Field, Decimals, Tolerance] {
            SetRunning(false);
            if (IGIS_Viewer* Viewer = PreviewViewer()) {
                TGIS_ViewerLock Lock(Viewer);
                std::unique_ptr<TGIS_LayerVector> Result = ResultLayer(Name, Field, Areas->EPSG());
                // Simplifies shape by shape after the joining, so a multi-part shape passes
                // through GEOS as a whole. A shape that cannot be simplified is copied as it is.
                CopyShapes(*Areas, *Result, Field, [Tolerance](OGRGeometryH AGeometry) {
                    return SimplifyPreserveTopology(AGeometry, Tolerance);
                });
                // Rounded a second time because GDALFPolygonize works in single precision: a cell
                // of 1.1 can return as 1.10000002 and would be labelled so.
                Result->Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
                    Shape.SetField(Field, RoundHalfEven(Shape.GetField(Field).toDouble(), Decimals));
                    return true;
                });
                TGIS_ParamsList& Params = Result->Params();
                Params.SetValue(QLatin1String(TGIS_ParamsList::LabelField), Field);
                Params.SetValue(QStringLiteral("Label.Position"), QStringLiteral("MiddleCenter"));
                Params.SetValue(QStringLiteral("Label.Allocator"), QStringLiteral("False"));
                Params.SetValue(QStringLiteral("Label.Visible"), QStringLiteral("True"));
                Params.SetColorValue(QLatin1String(TGIS_ParamsList::AreaOutlineColor), QColor::fromRgba(0xFF000000));
                Result->SetTransparency(50);
                // Replaces the empty layer shown since the start of the run; the settings above
                // have to be made while Result still owns the new one.
                ReplacePreviewLayer(std::move(Result));
                Viewer->SetVisibleExtent(Viewer->FullExtent());
            }
            if (OnDone) OnDone(this);
        },
        [this] { SetRunning(false); });
}

void TQClass_VYRA_Polygonizer::DoCancel() {
    // The running state is not reset here but in the cancel step, once the body has really
    // stopped.
    if (FTask) FTask->Cancel();
}

bool TQClass_VYRA_Polygonizer::CanSaveData() {
    return PreviewLayer(QLatin1String(GeneratorLayer::Polygons)) != nullptr;
}

QString TQClass_VYRA_Polygonizer::GetSaveDataDescription() {
    return GetTextEllipsis(11100);
}

void TQClass_VYRA_Polygonizer::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    AList.push_back(
        std::make_unique<TFileSuggestion>(CaptionBaseName(FSourceGrid) + QStringLiteral("_polygon"), GetText(5756)));
}

void TQClass_VYRA_Polygonizer::SaveData(const QString& AFileName) {
    SaveVectorLayerToFile(AFileName, QLatin1String(GeneratorLayer::Polygons));
}

QString TQClass_VYRA_Polygonizer::GetDisplaySettings() {
    // Reads the settings of the result layer in the preview, not those of the input grid.
    return GetLayerDisplaySettings(QLatin1String(GeneratorLayer::Polygons));
}

} // namespace quarvo
