// The map printed in a graphic document: the print selection, the preparation for a layout (off-screen viewer,
// rotation for the north arrow, reproduced selection), the print values and the drawing into the layout with its
// one-picture cache.
#include "map/model/TQClass_VYRA_Map.h"

#include "base/EQuarvoError.h"
#include "database/object/TADC_VYRAMapInfo.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "graphics/TWO_System.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

constexpr double DegToRad = 0.017453292519943295;

// The legend options of a map drawn into a layout: inactive layers and layers without items left out, vector and
// pixel layers listed.
constexpr quint64 LayoutLegendOptions = 15;

// Equal within a relative 1e-12 (at least 1e-12 apart).
bool SameValue(double A, double B) {
    // The absolute floor covers values near zero; for larger ones the tolerance grows with the
    // smaller magnitude, so two coordinates near 5,000,000 may differ by about 0.000005. A NaN on
    // either side compares false and counts as different.
    const double tolerance = std::max(1e-12 * std::min(std::fabs(A), std::fabs(B)), 1e-12);
    return std::fabs(A - B) <= tolerance;
}

bool SameExtent(const TGIS_Extent& A, const TGIS_Extent& B) {
    return SameValue(A.XMin, B.XMin) && SameValue(A.YMin, B.YMin) && SameValue(A.XMax, B.XMax) &&
           SameValue(A.YMax, B.YMax);
}

// Rectangles that do not meet give crossed edges: spans of 0 to 10 and 20 to 30 give Left 20 and
// Right 10. The caller has to test the result before using its width or height.
TRect Intersection(const TRect& A, const TRect& B) {
    return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
}

// White, the picture's transparent colour, becomes transparent.
void MakeWhiteTransparent(QImage& AImage) {
    for (int y = 0; y < AImage.height(); ++y) {
        // The cast to QRgb needs a 32-bit format, which the buffer of DrawQuarvoClass has. The
        // match is exact: opaque white becomes 0 wherever it stands in the picture, while a
        // near-white edge pixel such as 0xFFFEFEFE stays.
        auto* line = reinterpret_cast<QRgb*>(AImage.scanLine(y));
        for (int x = 0; x < AImage.width(); ++x)
            if (line[x] == 0xFFFFFFFFu) line[x] = 0;
    }
}

} // namespace

const TGIS_LayerVector* TQClass_VYRA_Map::PrintSelectionLayer(const QString& AName) const {
    // The selection names the kernel layer; its display name is taken too.
    const TQClass_VYRA_LayerElementarVector* layer = GetQuarvoLayerVector(AName);
    // Runs when the lookup above found nothing and stops at the first vector layer whose kernel
    // name matches, ignoring case.
    for (int i = 0; !layer && i < LayerCount(); ++i) {
        const auto* candidate = dynamic_cast<const TQClass_VYRA_LayerElementarVector*>(GetLayer(i));
        if (candidate && candidate->IsVectorLayer() && candidate->TatukLayer() &&
            candidate->TatukLayer()->Name().compare(AName, Qt::CaseInsensitive) == 0)
            layer = candidate;
    }
    // A layer without a kernel layer, or with one that is no vector layer, also yields null, which
    // the preparation skips.
    return layer ? dynamic_cast<const TGIS_LayerVector*>(layer->TatukLayer()) : nullptr;
}

// Notes the shapes selected in AViewerWindow, by layer name and uid, so that
// PrepareDrawQuarvoClass can reproduce the selection in this map's own layers. Entries are added
// to those FPrintMapSelection already holds.
void TQClass_VYRA_Map::PRINT_AssignMapSelection(IGIS_Viewer* AViewerWindow) {
    if (!AViewerWindow) return;
    for (int i = 0; i < AViewerWindow->Items(); ++i) {
        const auto* layer = dynamic_cast<const TGIS_LayerVector*>(AViewerWindow->Item(i));
        if (!layer) continue;
        auto selection = std::make_unique<TPrint_LayerSelection>();
        selection->Layername = layer->Name();
        // The preparation narrows a shape's uid to 32 bits in the same way before it searches this
        // list, so both places have to keep the same width.
        for (const qint64 uid : layer->FindShapes(QStringLiteral("GIS_Selected = True")))
            selection->UIDList.append(qint32(uid));
        // A layer with nothing selected gets no entry, and the preparation leaves its shapes as
        // they are. An empty entry would hide them instead.
        if (!selection->UIDList.isEmpty()) FPrintMapSelection.push_back(std::move(selection));
    }
}

TGIS_Extent TQClass_VYRA_Map::PRINT_MapExtent() {
    return FGISView ? FGISView->FullExtent() : TGIS_Extent();
}

QString TQClass_VYRA_Map::PRINT_MapUnits() {
    const std::shared_ptr<const TGisCoordinateSystem> system =
        FGISView ? TGisCoordinateSystem::FromEPSG(FGISView->EPSG()) : nullptr;
    return system ? system->UnitSymbol() : QString();
}

qint32 TQClass_VYRA_Map::PRINT_MapEPSG() {
    return FGISView ? FGISView->EPSG() : 0;
}

// Brings the map into the state DrawQuarvoClass paints from: rendered layers, connected map info,
// rotation, overlays and hidden shapes. An argument that is not a document item changes nothing.
void TQClass_VYRA_Map::PrepareDrawQuarvoClass(TObject* ExtendedPrepareOptions) {
    auto* document = dynamic_cast<TQClass_DocumentItem*>(ExtendedPrepareOptions);
    if (!document) return;
    CurrentMapADC = document;
    MapMode = TVYRAMapMode::vmm_Layout;
    if (!FGISView) {
        // The map is about to be rendered anew, so the key of the cached picture is dropped;
        // otherwise the next draw could be answered with the picture of an earlier rendering.
        FPrevClipRect = TRect();
        FPrevClipExtent = TGIS_Extent();
        if (!FLegendHelper) {
            FLegendHelper = std::make_unique<TQuarvoVYRALegend>();
            FLegendHelper->SetOptions(TLegendOptions::FromUInt64(LayoutLegendOptions));
        }
        RenderMap(FBitmapHelper->SharedSnapshotGIS(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
        // An error layer ends the preparation here by exception, before the map info is connected.
        if (ContainsErrorLayer()) throw EQuarvoError::CreateRes(4957);
    }
    TADC_VYRAMapInfo* info = document->ADC_VYRAMapInfo.get();
    if (!info) return;
    info->ConnectMap(this);
    FConnectedMapInfo = info;
    FConnectedMapInfoAlive = info->Alive();
    info->PrintExtent = PrintExtent;
    auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(info->VYRA_MapLayout());
    // the layout's portal links offer the fields of this map's layers
    if (layout) layout->RefreshPortalLinkLayers(*this);
    // Rotation, overlays and print selection need both a layout and a viewer. Without them the map
    // info stays connected and the shapes keep their visibility.
    if (MapMode != TVYRAMapMode::vmm_Layout || !layout || !FGISView) return;
    if (const TQClass_VYRA_MapNorthArrow* arrow = layout->NorthArrow()) {
        const QPointF point = arrow->GetRotationPoint(info->DisplayExtent());
        // An arrow at 30 degrees turns the map by -30: angle is about -0.5236 radians, and
        // SetRotation receives it converted back to degrees. The comparison below is exact, so a
        // rounding difference merely sets the same turn again.
        const double angle = -arrow->Angle() * DegToRad;
        const QPointF current = FGISView->RotationPoint();
        // the kernel's viewer turns in degrees
        if (FGISView->Rotation() * DegToRad != angle || current.x() != point.x() || current.y() != point.y()) {
            FGISView->SetRotationPoint(point);
            FGISView->SetRotation(angle / DegToRad);
        }
    }
    RefreshLayoutOverlays(*layout, info->DisplayExtent(), true);
    for (const std::unique_ptr<TPrint_LayerSelection>& selection : FPrintMapSelection) {
        const auto* kernelLayer = PrintSelectionLayer(selection->Layername);
        if (!kernelLayer) continue;
        kernelLayer->Loop(nullptr, QString(), [&selection](TGIS_Shape& shape) {
            const bool selected = selection->UIDList.contains(qint32(shape.Uid()));
            // The two sides are equal in the wrong states, a selected shape that is hidden or an
            // unselected one that is visible, and just those are flipped.
            if (shape.IsHidden() == selected) shape.SetIsHidden(!selected);
            return true;
        });
    }
}

bool TQClass_VYRA_Map::DrawQuarvoClass(QPainter* DrawDC, int PixelsPerInch, const TRect& DestinationRectangle,
                                       const TRect& ClipRectangle, TObject* ExtendedDrawOptions) {
    auto* info = dynamic_cast<TADC_VYRAMapInfo*>(ExtendedDrawOptions);
    if (!info) return false;
    // Tells whether the map is free of error layers, not whether something was painted; the exits
    // below return it even when the clip is empty or the rendering threw.
    const bool result = !ContainsErrorLayer();
    // A call that arrives while a painting is running returns at once, since it would replace the
    // buffer and the key the outer call works with.
    if (FLayoutPainting || !DrawDC || !FBitmapHelper) return result;
    const ScopedValue painting(FLayoutPainting, true);
    const TGIS_Extent extent = info->DisplayExtent();
    const TWO_System world(0, extent.Height(), extent.Width(), 0, DestinationRectangle.Left,
                           DestinationRectangle.Bottom, DestinationRectangle.Right, DestinationRectangle.Top,
                           WorldSystemFitting, FitType::Center);
    const TRect clip = Intersection(world.ViewPortRectangle(), ClipRectangle);
    if (clip.IsEmpty()) return result;
    // ConYW counts from the top edge downward, so it is subtracted from YMax, and the clip's
    // bottom gives YMin. With a YMax of 1500, a clip bottom lying 500 map units down gives a YMin
    // of 1000.
    const TGIS_Extent clipExtent{extent.XMin + world.ConXW(clip.Left), extent.YMax - world.ConYW(clip.Bottom),
                                 extent.XMin + world.ConXW(clip.Right), extent.YMax - world.ConYW(clip.Top)};
    // Size and map extent decide, not the position: a clip of 200 x 100 that moved across the page
    // with the same extent is served from the buffer.
    if (info->UseScreenBuffer && FScreenBuffer && clip.Width() == FPrevClipRect.Width() &&
        clip.Height() == FPrevClipRect.Height() && SameExtent(clipExtent, FPrevClipExtent)) {
        DrawDC->drawImage(QPoint(clip.Left, clip.Top), *FScreenBuffer);
    } else {
        FScreenBuffer = std::make_unique<QImage>(clip.Width(), clip.Height(), QImage::Format_ARGB32_Premultiplied);
        try {
            // a map window's viewer: its layers and its turn drawn by the off-screen one
            TGIS_ViewerBmp& snapshot = FBitmapHelper->SnapshotGIS();
            // When the map's viewer is the off-screen one itself, this step must be skipped:
            // clearing the layers would empty the viewer about to be drawn.
            if (FGISView && FGISView.get() != &snapshot) {
                FBitmapHelper->ClearLayers();
                for (int i = 0; i < FGISView->Items(); ++i) FBitmapHelper->AttachLayer(FGISView->Item(i));
                snapshot.SetEPSG(FGISView->EPSG());
                snapshot.SetRotationPoint(FGISView->RotationPoint());
                snapshot.SetRotation(FGISView->Rotation());
            }
            ++FLayoutRenderCount;
            FBitmapHelper->MapToBitmap(FScreenBuffer.get(), ToQRect(clip), clipExtent, PixelsPerInch);
            MakeWhiteTransparent(*FScreenBuffer);
            DrawDC->drawImage(QPoint(clip.Left, clip.Top), *FScreenBuffer);
            // The key is stored after the rendering succeeded. On an exception the old key
            // remains, but the buffer is gone, and the test above needs both, so the next call
            // renders again.
            FPrevClipRect = clip;
            FPrevClipExtent = clipExtent;
        } catch (const std::exception&) {
            FScreenBuffer.reset();
            return result;
        }
    }
    auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(info->VYRA_MapLayout());
    if (!layout) return result;
    TQClass_VYRA_MapLegend* legend = layout->Legend();
    if (legend && legend->DrawLegend() && FLegendHelper) {
        const int x = info->LegendXPos();
        const int y = info->LegendYPos();
        const TRect legendRect{x, y, x + info->LegendXWide(), y + info->MapLayoutRect.Height()};
        FLegendHelper->SetDPI(PixelsPerInch);
        legend->ConnectCurrentLegend(FLegendHelper.get(), legendRect);
        FLegendHelper->RebuildLegend(FGISView.get());
    }
    // the element may have moved the extent since the preparation (its user centre)
    RefreshLayoutOverlays(*layout, extent, false);
    return result;
}

void TQClass_VYRA_Map::RefreshLayoutOverlays(TQClass_VYRA_MapLayout& ALayout, const TGIS_Extent& AExtent,
                                             bool AAlways) {
    TQClass_VYRA_OverlayManager* overlays = ALayout.MapLayout_OverlayManager();
    if (!overlays || !FOverlayHelper) return;
    // Another overlay manager forces a rebuild even at the same extent. The preparation passes
    // true for AAlways; the drawing passes false and so rebuilds just after a change.
    if (!AAlways && FOverlaysBuiltFor == overlays && SameExtent(FOverlayHelper->DisplayExtent, AExtent)) return;
    FOverlaysBuiltFor = overlays;
    FOverlayHelper->MapMode = MapMode;
    // Besides steering the rebuild, this is the extent the next call compares against.
    FOverlayHelper->DisplayExtent = AExtent;
    overlays->ConnectCurrentOverlayManager(FOverlayHelper.get());
    // a stored layout asks for its own objects again, a new one for all in its extent
    if (overlays->WasLoaded) {
        TStringList ids;
        overlays->GetRequestedINVIDs(ids);
        // The list is local to this block, so its address is good for the duration of the call
        // only.
        FOverlayHelper->RebuildOverlays(&ids);
    } else {
        FOverlayHelper->RebuildOverlays();
    }
}

} // namespace quarvo
