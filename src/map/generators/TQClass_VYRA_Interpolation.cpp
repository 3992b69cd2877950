/*
 * Computes a raster grid from the objects of a vector layer by one of four methods and shows it in
 * a preview. MapPreview_InitByLayer stores the source layer and MapPreview_UpdateSources copies it
 * into the preview; the start check, the extent choice and Execute then work on that copy. Execute
 * gathers points, parameters and an empty grid in the calling thread, lets a task compute and
 * colour the grid, and adds it to the preview at completion. The small parameter classes supply
 * the exponent and the semivariance model. The preview's layer names link the steps, so saving
 * works once a layer named ResultGrid is there.
 */
#include "map/generators/TQClass_VYRA_Interpolation.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "map/generators/VYRA_GeneratorTask.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QColor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include <gdal.h>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_InterpolIDW)
QUARVO_CLASS_IMPL(TQClass_VYRA_InterpolKriging)
QUARVO_CLASS_IMPL(TQClass_VYRA_InterpolSpline)
QUARVO_CLASS_IMPL(TQClass_VYRA_InterpolHeatMap)
QUARVO_CLASS_IMPL(TQClass_VYRA_Interpolation)

namespace {

// The preview's mouse while an interpolation is bound to it: the right button drags, any release restores the mode.
class TPreviewMouseFilter : public QObject {
public:
    explicit TPreviewMouseFilter(TQuarvo_GisViewerWnd* AViewer) : FViewer(AViewer) {}

protected:
    // Qt calls the filter before the viewer's own handler, so the viewer is already in Drag mode
    // when it sees the right press. Returning false passes the event on; returning true would
    // swallow it and no drag could begin.
    bool eventFilter(QObject* AObject, QEvent* AEvent) override {
        if (AObject == FViewer && AEvent->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(AEvent)->button() == Qt::RightButton) {
            // The mode to return to is read before SetMode overwrites it. FSaved marks it as
            // valid, so a release with no right press before it leaves the viewer's mode alone.
            FSavedMode = FViewer->Mode();
            FSaved = true;
            FViewer->SetMode(TGIS_ViewerMode::Drag);
        } else if (AObject == FViewer && AEvent->type() == QEvent::MouseButtonRelease && FSaved) {
            FViewer->SetMode(FSavedMode);
            FSaved = false;
        }
        return false;
    }

private:
    TQuarvo_GisViewerWnd* FViewer;
    TGIS_ViewerMode FSavedMode = TGIS_ViewerMode::Select;
    bool FSaved = false;
};

// The values are read as 0xAARRGGBB: 0x000000FF has alpha 0 and blue 255, 0xFFFF0000 has alpha 255
// and red 255. fromRgba keeps the alpha byte, whereas the QColor constructor taking a QRgb ignores
// it and would make the low end opaque.
const QColor RampStart = QColor::fromRgba(0x000000FF);
const QColor RampMiddle = QColor::fromRgba(0xFF00FF00);
const QColor RampEnd = QColor::fromRgba(0xFFFF0000);

// The colour ramp of the result from its minimum to its maximum, the middle colour not used; its settings stand in
// the layer's parameters.
void ColourResultGrid(TGIS_LayerPixel& AGrid) {
    // Without a minimum and maximum for band 1 no ramp is set and the grid keeps the display it
    // had.
    double Min = 0, Max = 0;
    if (!AGrid.MinMax(1, Min, Max)) return;
    TQClass_VYRA_GeneratorAbstract::SetGridColorRamp(AGrid, RampStart, RampMiddle, RampEnd, Min, Max, 100);
}

} // namespace

// ---- the parameters ----

void TQClass_VYRA_InterpolIDW::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty answers true. The number 3 and the real type
    // must match GetPVReal(3) and SetPVReal(3) in Exponent and SetExponent.
    if (InitProperty<TQ_PropertyReal>(3)) SetExponent(3);
}

QString TQClass_VYRA_InterpolIDW::GetUserClassName() const {
    return GetText(10274);
}

void TQClass_VYRA_InterpolKriging::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetSemivariance(TVYRA_InterpolationSemivariance::sv_PowerLaw);
}

QString TQClass_VYRA_InterpolKriging::GetUserClassName() const {
    return GetText(10275);
}

QString TQClass_VYRA_InterpolSpline::GetUserClassName() const {
    return GetText(1228);
}

QString TQClass_VYRA_InterpolHeatMap::GetUserClassName() const {
    return GetText(10273);
}

// ---- the generator ----

TQClass_VYRA_Interpolation::~TQClass_VYRA_Interpolation() = default;

// The numbers 1 to 7 are the keys by which the getters find their property or object. A class
// registered here under one number must be the class its getter asks for with GetObjectAs, for
// example 4 for VYRA_InterpolIDW.
void TQClass_VYRA_Interpolation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetInterpolationType(TVYRA_InterpolationType::eit_IDW);
    InitQuarvoClass(TQClass_VYRA_GeneratorWorkExtent::Class(), 3);
    InitQuarvoClass(TQClass_VYRA_InterpolIDW::Class(), 4);
    InitQuarvoClass(TQClass_VYRA_InterpolKriging::Class(), 5);
    InitQuarvoClass(TQClass_VYRA_InterpolSpline::Class(), 6);
    InitQuarvoClass(TQClass_VYRA_InterpolHeatMap::Class(), 7);
}

QString TQClass_VYRA_Interpolation::GetUserClassName() const {
    return GetText(4951);
}

TSTMIdf TQClass_VYRA_Interpolation::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_EmbeddedGISInterpolation, OldStreamClassID);
}

// Splines and the heat map have no properties of their own, so with these methods the work extent
// is the only child.
void TQClass_VYRA_Interpolation::TreeViewUI_CreateChildNodes() {
    if (InterpolationType() == TVYRA_InterpolationType::eit_IDW) TreeViewUI_AddChildClass(VYRA_InterpolIDW());
    if (InterpolationType() == TVYRA_InterpolationType::eit_Kriging) TreeViewUI_AddChildClass(VYRA_InterpolKriging());
    TreeViewUI_AddChildClass(VYRA_GeneratorWorkExtent());
}

TQClass_VYRA_GeneratorWorkExtent* TQClass_VYRA_Interpolation::VYRA_GeneratorWorkExtent() const {
    return GetObjectAs<TQClass_VYRA_GeneratorWorkExtent>(3);
}

TQClass_VYRA_InterpolIDW* TQClass_VYRA_Interpolation::VYRA_InterpolIDW() const {
    return GetObjectAs<TQClass_VYRA_InterpolIDW>(4);
}

TQClass_VYRA_InterpolKriging* TQClass_VYRA_Interpolation::VYRA_InterpolKriging() const {
    return GetObjectAs<TQClass_VYRA_InterpolKriging>(5);
}

TQClass_VYRA_InterpolSpline* TQClass_VYRA_Interpolation::VYRA_InterpolSpline() const {
    return GetObjectAs<TQClass_VYRA_InterpolSpline>(6);
}

TQClass_VYRA_InterpolHeatMap* TQClass_VYRA_Interpolation::VYRA_InterpolHeatMap() const {
    return GetObjectAs<TQClass_VYRA_InterpolHeatMap>(7);
}

void TQClass_VYRA_Interpolation::GetPossibleFields(TStringList& AList) const {
    TQClass_VYRA_LayerElementarVector* Layer = ParentMap() ? ParentMap()->ActiveQuarvoLayerVector() : nullptr;
    if (Layer) Layer->GetNumericFieldNames(AList, TConnectedObject::lo_TatukField);
}

void TQClass_VYRA_Interpolation::MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) {
    inherited::MapPreview_InitByLayer(ASourceLayer);
    if (!ASourceLayer) return;
    // The pointer is not owned here, so the layer must outlive its use as a source. If
    // AsVectorLayer gives null, MapPreview_UpdateSources returns without doing anything.
    FSourceLayer = ASourceLayer->AsVectorLayer();
    // The filter is installed once, however often a source layer is set. The generator owns it,
    // and Qt drops an event filter from the watched object when the filter is destroyed.
    if (PreviewGIS() && !FMouseFilter) {
        FMouseFilter = std::make_unique<TPreviewMouseFilter>(PreviewGIS());
        PreviewGIS()->installEventFilter(FMouseFilter.get());
    }
}

// The call changes state: the first one sets FExtentInitialized whatever the border type is, and
// that decides what wet_currentView returns from then on.
TGIS_Extent TQClass_VYRA_Interpolation::ExtentToUse() {
    const bool Initialized = FExtentInitialized;
    FExtentInitialized = true;
    IGIS_Viewer* Viewer = PreviewViewer();
    const TGIS_Extent Visible = Viewer ? Viewer->VisibleExtent() : TGIS_Extent{};
    switch (VYRA_GeneratorWorkExtent()->BorderType()) {
    case TVYRA_WorkExtentType::wet_wholeMap:
        return ParentMap() ? ParentMap()->GetProjectedExtent() : Visible;
    case TVYRA_WorkExtentType::wet_currentView:
        // The first call returns the source layer's extent, so the preview opens on the data;
        // later calls return what the user has zoomed to.
        if (Initialized) return Visible;
        return FSourceLayer && Viewer ? GisLayerExtentIn(*FSourceLayer, Viewer->SpatialReference()) : Visible;
    case TVYRA_WorkExtentType::wet_inputExtent:
        // This measures the copy in the preview, so the copy must have been added before. Its
        // extent is converted to the viewer's system, in which the grid is laid out.
        if (TGIS_LayerVector* Source = PreviewVectorLayer(QLatin1String(GeneratorLayer::SrcLayer)); Source && Viewer)
            return GisLayerExtentIn(*Source, Viewer->SpatialReference());
        return Visible;
    }
    return Visible;
}

void TQClass_VYRA_Interpolation::MapPreview_UpdateSources() {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer || !FSourceLayer) return;
    // The copy comes before ExtentToUse, which looks it up for wet_inputExtent. FSourceCount is
    // filled here and is what the start check later compares with MaxSourceObjects.
    AddVectorCopyToPreview(*FSourceLayer, QLatin1String(GeneratorLayer::SrcLayer), NumericFieldName(), FSourceCount);
    // With wet_currentView the first update moves the view to the source layer; on later updates
    // ExtentToUse returns the visible extent itself, so the user's zoom stays.
    Viewer->SetVisibleExtent(ExtentToUse());
    if (OnUpdateUIControls) OnUpdateUIControls(this);
}

QString TQClass_VYRA_Interpolation::CanExecuteHint() {
    // Only the heat map can do without a field, since it can count each object as 1; the other
    // methods need a value at each point.
    if (InterpolationType() != TVYRA_InterpolationType::eit_HeatMap) {
        if (NumericFieldName().isEmpty()) return GetText(10295);
        TGIS_LayerVector* Source = PreviewVectorLayer(QLatin1String(GeneratorLayer::SrcLayer));
        if (!Source) return {};
        if (Source->FindField(NumericFieldName()) < 0) return GetTextFmt(8472, {NumericFieldName()});
    }
    // The limit is inclusive: 10000 objects pass, 10001 are refused.
    if (FSourceCount > MaxSourceObjects) return GetTextFmt(10310, {QString::number(MaxSourceObjects)});
    return {};
}

void TQClass_VYRA_Interpolation::Execute() {
    IGIS_Viewer* Viewer = PreviewViewer();
    TGIS_LayerVector* Source = PreviewVectorLayer(QLatin1String(GeneratorLayer::SrcLayer));
    if (!Viewer || !Source) return;
    SetRunning(true);
    const TGIS_Extent Extent = ExtentToUse();
    // The row count follows the extent's shape so that cells come out about square: 800 by 600
    // units give 0.75 and 400 columns by 300 rows. A width of zero counts as aspect 1, and a very
    // flat extent still gets one row.
    const double Aspect = Extent.Width() > 0 ? Extent.Height() / Extent.Width() : 1;
    TInterpolationGrid Grid{Extent, GridColumns, std::max(1, int(DelphiRound(GridColumns * Aspect)))};
    // The former result goes before the new run, so CanSaveData answers false until the new grid
    // has been added.
    RemovePreviewLayer(QLatin1String(GeneratorLayer::ResultGrid));

    // the points are read here: the preview's layers stay with this thread
    auto Points = std::make_shared<TInterpolationPoints>();
    const QString Field = NumericFieldName();
    // The other methods pass the start check only with a field; for the heat map a missing field
    // leaves UseField false and each Z at 1.
    const bool UseField = !Field.isEmpty() && Source->FindField(Field) >= 0;
    Source->Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
        if (!Shape.Geometry()) return true;
        double Z = 1;
        if (UseField) {
            bool Ok = false;
            Z = Shape.GetField(Field).toDouble(&Ok);
            // Text that is no number, NaN and infinity drop the whole object, before X or Y is
            // stored. The three arrays therefore keep the same length and one index means one
            // point.
            if (!Ok || !std::isfinite(Z)) return true;
        }
        // A line or an area enters the computation as a single point, its centroid.
        const QPointF Centre = Shape.Centroid();
        Points->X.push_back(Centre.x());
        Points->Y.push_back(Centre.y());
        Points->Z.push_back(Z);
        return true;
    });
    // the grid lies in the preview's system, the copied points in their source's
    GisTransformPoints(Points->X, Points->Y, Source->SpatialReference(), Viewer->SpatialReference());
    const TGIS_Extent SourceExtent = GisLayerExtentIn(*Source, Viewer->SpatialReference());

    // the new grid, handed from the task to the preview at completion
    auto Holder = std::make_shared<std::unique_ptr<TGIS_LayerPixel>>();
    try {
        *Holder = TGIS_LayerPixel::CreateGrid(Extent, Grid.Columns, Grid.Rows, Viewer->EPSG());
    } catch (...) {
        // No task has been started at this point, so none of its callbacks would end the running
        // state; it must be reset before the exception goes on.
        SetRunning(false);
        throw;
    }
    TGIS_LayerPixel* Result = Holder->get();
    Result->SetName(QLatin1String(GeneratorLayer::ResultGrid));
    const TVYRA_InterpolationType Method = InterpolationType();
    // The parameters are copied into locals here, so the task does not touch the property objects
    // and a change during the run has no effect on it.
    const double Exponent = VYRA_InterpolIDW()->Exponent();
    // The cast goes by number, so TVYRA_InterpolationSemivariance and TSemivarianceModel must
    // number their models alike.
    const auto Model = TSemivarianceModel(VYRA_InterpolKriging()->Semivariance());

    StartTask(
        [Points, Grid, Holder, Result, Method, Exponent, Model, SourceExtent, UseField](TGeneratorTask& Task) {
            std::vector<float> Values;
            const TInterpolationProgress Progress = [&Task](double AComplete) { return Task.Progress(AComplete); };
            bool Done = false;
            switch (Method) {
            case TVYRA_InterpolationType::eit_IDW:
                Done = InterpolateIDW(*Points, Grid, Exponent, Values, Progress);
                break;
            case TVYRA_InterpolationType::eit_Kriging:
                Done = InterpolateKriging(*Points, Grid, Model, Values, Progress);
                break;
            case TVYRA_InterpolationType::eit_Spline:
                Done = InterpolateSplines(*Points, Grid, 1e-9, Values, Progress);
                break;
            case TVYRA_InterpolationType::eit_HeatMap:
                Done = GaussianHeatmap(*Points, Grid, EstimateHeatmapRadius(*Points, SourceExtent, Grid) / 2, UseField,
                                       Values, Progress);
                break;
            }
            // A computation that stopped early may have left Values incomplete, so nothing is
            // written to the grid then.
            if (!Done || !Task.IsRunning()) return;
            // the grid is not in the preview yet: only this task touches it
            if (GDALRasterIO(GDALGetRasterBand(Result->Dataset(), 1), GF_Write, 0, 0, Grid.Columns, Grid.Rows,
                             Values.data(), Grid.Columns, Grid.Rows, GDT_Float32, 0, 0) != CE_None)
                RaiseGisError(QLatin1String(GeneratorLayer::ResultGrid));
            Result->DataChanged();
            // The ramp takes its limits from the band's values, so it can only follow the write
            // and DataChanged.
            ColourResultGrid(*Result);
        },
        [this, Holder] {
            // Running is off before OnDone, so a handler finds the run finished. If the viewer is
            // gone, the grid is not added, but OnDone is still raised.
            SetRunning(false);
            IGIS_Viewer* Viewer = PreviewViewer();
            if (Viewer) {
                TGIS_ViewerLock Lock(Viewer);
                TGIS_Layer* Added = AddToPreview(std::move(*Holder));
                // under the source points
                const int Source = Viewer->IndexOf(Viewer->Get(QLatin1String(GeneratorLayer::SrcLayer)));
                if (Added && Source >= 0) Viewer->Move(Viewer->IndexOf(Added), Source);
            }
            if (OnDone) OnDone(this);
        },
        [this] { SetRunning(false); });
}

void TQClass_VYRA_Interpolation::DoCancel() {
    // There is no task before the first run. Running is not reset here; the callbacks given to
    // StartTask do that.
    if (FTask) FTask->Cancel();
}

bool TQClass_VYRA_Interpolation::CanSaveData() {
    return PreviewLayer(QLatin1String(GeneratorLayer::ResultGrid)) != nullptr;
}

QString TQClass_VYRA_Interpolation::GetSaveDataDescription() {
    return GetTextEllipsis(10287);
}

void TQClass_VYRA_Interpolation::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    AList.push_back(std::make_unique<TFileSuggestion>(
        QStringLiteral("Interpolation (") + NumericFieldName() + QStringLiteral(")"), GetText(10288)));
}

QString TQClass_VYRA_Interpolation::GetSaveConfigExtension() {
    return GetText(10289);
}

void TQClass_VYRA_Interpolation::SaveData(const QString& AFileName) {
    if (!CanSaveData()) return;
    SaveGridLayerToFile(AFileName, QLatin1String(GeneratorLayer::ResultGrid), ExtentToUse());
}

QString TQClass_VYRA_Interpolation::GetDisplaySettings() {
    return GetLayerDisplaySettings(QLatin1String(GeneratorLayer::ResultGrid));
}

} // namespace quarvo
