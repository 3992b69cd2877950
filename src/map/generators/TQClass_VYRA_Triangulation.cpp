/*
 * Builds a layer of triangles or Voronoi cells from the vertices of a vector layer with GEOS.
 * MapPreview_InitByLayer copies the source into the preview and records its name and shape count;
 * the other methods find that copy again by its layer name. Execute converts the shapes in view to
 * GEOS, computes the cells, converts them back and adds them as a second named layer, which
 * CanSaveData and SaveData look up. Everything runs in the caller's thread, so the view matters
 * twice: it is what the user sees and what limits the input.
 */
#include "map/generators/TQClass_VYRA_Triangulation.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_Geos.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QColor>

#include <memory>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_Triangulation)

namespace {

// The polygon of the extent.
TGeosGeometry ExtentPolygon(const TGIS_Extent& AExtent) {
    GEOSContextHandle_t Context = GisGeosContext();
    GEOSCoordSequence* Ring = GEOSCoordSeq_create_r(Context, 5, 2);
    // Four corners need five points, since a linear ring must end where it starts: lower left,
    // lower right, upper right, upper left, lower left.
    const double X[] = {AExtent.XMin, AExtent.XMax, AExtent.XMax, AExtent.XMin, AExtent.XMin};
    const double Y[] = {AExtent.YMin, AExtent.YMin, AExtent.YMax, AExtent.YMax, AExtent.YMin};
    for (unsigned i = 0; i < 5; ++i) GEOSCoordSeq_setXY_r(Context, Ring, i, X[i], Y[i]);
    // GEOS takes over the sequence with the ring and the ring with the polygon, so the polygon
    // alone is left to own. A failed ring gives an empty result.
    GEOSGeometry* Shell = GEOSGeom_createLinearRing_r(Context, Ring);
    return TGeosGeometry(Shell ? GEOSGeom_createPolygon_r(Context, Shell, nullptr, 0) : nullptr);
}

} // namespace

void TQClass_VYRA_Triangulation::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTriangulationType(TVYRA_TriangulationType::tt_delauny);
}

QString TQClass_VYRA_Triangulation::GetUserClassName() const {
    return GetText(10321);
}

void TQClass_VYRA_Triangulation::MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) {
    inherited::MapPreview_InitByLayer(ASourceLayer);
    if (!ASourceLayer) return;
    FLayerName = ASourceLayer->DisplayName();
    // Reset before the vector layer is looked at, so a source without one leaves the count at 0
    // and CanExecuteHint refuses the run.
    FShapeCount = 0;
    const TGIS_LayerVector* Source = ASourceLayer->AsVectorLayer();
    if (!Source) return;
    TGIS_LayerVector* Copy =
        AddVectorCopyToPreview(*Source, QLatin1String(GeneratorLayer::TriangulationSource), {}, FShapeCount);
    // With the viewer in the copy's system, the visible extent that Execute reads is in the same
    // coordinates as the shapes it filters.
    if (Copy && Copy->EPSG() > 0 && PreviewViewer()) PreviewViewer()->SetEPSG(Copy->EPSG());
}

void TQClass_VYRA_Triangulation::MapPreview_UpdateSources() {
    IGIS_Viewer* Viewer = PreviewViewer();
    TGIS_LayerVector* Copy = PreviewVectorLayer(QLatin1String(GeneratorLayer::TriangulationSource));
    if (Viewer && Copy) {
        // This also sets the default input of Execute: the whole copy is in view until the user
        // zooms or moves, and shapes outside the view are left out of the run.
        Viewer->SetVisibleExtent(Copy->Extent());
        Viewer->SetZoom(Viewer->Zoom() * 0.95);
    }
    if (PreviewGIS()) PreviewGIS()->update();
    if (OnUpdateUIControls) OnUpdateUIControls(this);
}

QString TQClass_VYRA_Triangulation::InputLayerCSName() const {
    const TGIS_LayerVector* Copy = PreviewVectorLayer(QLatin1String(GeneratorLayer::TriangulationSource));
    const auto System = Copy && Copy->EPSG() > 0 ? TGisCoordinateSystem::FromEPSG(Copy->EPSG()) : nullptr;
    return System ? System->FriendlyName() : QString();
}

QString TQClass_VYRA_Triangulation::CanExecuteHint() {
    // Counts the shapes of the whole copy, whether or not they are in view. An empty hint means
    // the run may start.
    if (FShapeCount < 4) return GetText(10324);
    return {};
}

void TQClass_VYRA_Triangulation::Execute() {
    IGIS_Viewer* Viewer = PreviewViewer();
    TGIS_LayerVector* Copy = PreviewVectorLayer(QLatin1String(GeneratorLayer::TriangulationSource));
    if (!Viewer || !Copy || !CanExecute()) return;
    SetRunning(true);
    // The old result goes before anything can fail, so after an error there is no outdated layer
    // left to save.
    RemovePreviewLayer(QLatin1String(GeneratorLayer::TriangulationResult));
    auto Result = std::make_unique<TGIS_LayerVector>();
    Result->SetName(QLatin1String(GeneratorLayer::TriangulationResult));
    if (Copy->EPSG() > 0) Result->SetEPSG(Copy->EPSG());
    try {
        GisKernelStart();
        GEOSContextHandle_t Context = GisGeosContext();
        // the shapes of every kind within the visible extent: their vertices are the nodes
        const TGIS_Extent Visible = Viewer->VisibleExtent();
        // the parts stay owned here while the shapes are read (also when reading one fails)
        std::vector<TGeosGeometry> Parts;
        // A shape that gives no GEOS geometry is skipped, and the loop goes on to the next.
        Copy->Loop(&Visible, {}, [&](TGIS_Shape& Shape) {
            if (TGeosGeometry Geometry = GisToGeos(Context, Shape.Geometry())) Parts.push_back(std::move(Geometry));
            return true;
        });
        // GEOS takes the parts over at the call, also when it fails (it frees them then)
        std::vector<GEOSGeometry*> Handles;
        // After release the vector's elements own nothing, so their destructors do not free what
        // the collection now holds.
        for (TGeosGeometry& Part : Parts) Handles.push_back(Part.release());
        TGeosGeometry Input(
            GEOSGeom_createCollection_r(Context, GEOS_GEOMETRYCOLLECTION, Handles.data(), unsigned(Handles.size())));
        TGeosGeometry Cells;
        if (Input && TriangulationType() == TVYRA_TriangulationType::tt_voronoi) {
            const TGeosGeometry Envelope = ExtentPolygon(Visible);
            // The envelope makes the diagram cover at least the visible extent. The zeros ask for
            // no snapping of vertices and for polygons instead of edges.
            Cells.reset(GEOSVoronoiDiagram_r(Context, Input.get(), Envelope.get(), 0, 0));
        } else if (Input) {
            Cells.reset(GEOSDelaunayTriangulation_r(Context, Input.get(), 0, 0));
        }
        // Without cells the count is 0; the run then still ends normally, with an empty result
        // layer.
        const int Count = Cells ? GEOSGetNumGeometries_r(Context, Cells.get()) : 0;
        // The geometry read here still belongs to Cells, which therefore has to outlive the loop.
        for (int i = 0; i < Count; ++i)
            if (TGIS_Geometry Cell = GisFromGeos(Context, GEOSGetGeometryN_r(Context, Cells.get(), i)))
                Result->AddShape(std::move(Cell));
    } catch (...) {
        // Without this reset the generator would stay marked as running after an error that leaves
        // the method.
        SetRunning(false);
        throw;
    }
    // The colours are set while Result still owns the layer; the pointer is empty once
    // AddToPreview has taken it.
    TGIS_ParamsList& Params = Result->Params();
    Params.SetColorValue(QLatin1String(TGIS_ParamsList::AreaColor), QColor::fromRgba(0xFFD3D3D3));
    Params.SetColorValue(QLatin1String(TGIS_ParamsList::AreaOutlineColor), QColor::fromRgba(0xFF000000));
    {
        TGIS_ViewerLock Lock(Viewer);
        // drawn below the points
        if (TGIS_Layer* Added = AddToPreview(std::move(Result))) Viewer->Move(Viewer->IndexOf(Added), 0);
    }
    if (PreviewGIS()) PreviewGIS()->update();
    SetRunning(false);
    if (OnDone) OnDone(this);
}

bool TQClass_VYRA_Triangulation::CanSaveData() {
    return PreviewLayer(QLatin1String(GeneratorLayer::TriangulationResult)) != nullptr;
}

QString TQClass_VYRA_Triangulation::GetSaveDataDescription() {
    return GetTextEllipsis(2428);
}

void TQClass_VYRA_Triangulation::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    // A layer named Wells suggests "Wells (Voronoi)" or "Wells (Delauny)", so the two kinds do not
    // propose the same file name.
    const QString Kind = TriangulationType() == TVYRA_TriangulationType::tt_voronoi ? QStringLiteral(" (Voronoi)")
                                                                                    : QStringLiteral(" (Delauny)");
    AList.push_back(std::make_unique<TFileSuggestion>(FLayerName + Kind, GetText(5756)));
}

void TQClass_VYRA_Triangulation::SaveData(const QString& AFileName) {
    SaveVectorLayerToFile(AFileName, QLatin1String(GeneratorLayer::TriangulationResult));
}

} // namespace quarvo
