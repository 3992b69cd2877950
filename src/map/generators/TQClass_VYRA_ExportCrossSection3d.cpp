/*
 * Turns the closed polylines drawn in cross-section documents into polygons in world coordinates
 * and exports them. Section lines of a map layer lead to the documents through their ADC_ID field;
 * Execute opens each document, walks its drawing elements and lets AddPolygon convert the knots
 * through the section. The polygons gather in a preview layer with a fixed name, which SaveData
 * later looks up, so saving depends on an earlier run. The options class decides whether they keep
 * three dimensions or are projected onto two chosen axes.
 */
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "map/analysis/TGisHelper.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/Paths.h"
#include "primitives/TQClass_PolyPoints.h"
#include "sections/TQClass_Section.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <ogr_api.h>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_ExportOption2D3D)
QUARVO_CLASS_IMPL(TQClass_VYRA_ExportCrossSection3d)

namespace {

// Both names are used when the fields are created, filled and read back for the DXF export, so
// they are kept in one place.
const QString LayerField = QStringLiteral("Layer");
const QString ElementField = QStringLiteral("Element");

double WorldValue(TValueToUse AUse, double AX, double AY, double AZ) {
    switch (AUse) {
    case TValueToUse::useX:
        return AX;
    case TValueToUse::useY:
        return AY;
    case TValueToUse::useZ:
        return AZ;
    }
    // Reached for a value outside the enumeration, which a stored byte can hold; X then serves as
    // the fallback.
    return AX;
}

bool IsBrushFilled(const TQClass_DrawPolyLine& APolyLine) {
    // A polyline without a fill sign or without definitions counts as not brush-filled and is
    // therefore exported.
    const TQClass_GraphicSign* Sign = APolyLine.GetFillSign();
    return Sign && Sign->SignDefs() && Sign->SignDefs()->SignType() == TQLBT_FillType::FTQL_Brush;
}

} // namespace

// ---- the 2-D / 3-D settings ----

void TQClass_VYRA_ExportOption2D3D::InitProperties() {
    inherited::InitProperties();
    // The defaults project onto a vertical plane: X across and -Z upward. A world point (100, 20,
    // 50) becomes (100, -50). They are set only where InitProperty returns true.
    if (InitProperty<TQ_PropertyByte>(1)) SetDimension(TExportDimension::ed_2D);
    if (InitProperty<TQ_PropertyByte>(2)) SetSourceX(TValueToUse::useX);
    if (InitProperty<TQ_PropertyByte>(3)) SetSourceY(TValueToUse::useZ);
    if (InitProperty<TQ_PropertyReal>(4)) SetFactorX(1);
    if (InitProperty<TQ_PropertyReal>(5)) SetFactorY(-1);
}

QString TQClass_VYRA_ExportOption2D3D::GetUserClassName() const {
    return GetText(11099);
}

// ---- the export ----

void TQClass_VYRA_ExportCrossSection3d::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetExportOption(TExportOption::teo_ExportSelected);
    if (InitProperty<TQ_PropertyByte>(2)) SetSplitMode(TPolygonSplitmode::psm_Difference);
    if (InitProperty<TQ_PropertyByte>(3)) SetIgnoreRasterPolygons(true);
    // Creates the 2-D / 3-D options as object 4, the number under which VYRA_ExportOption2D3D()
    // fetches them.
    InitQuarvoClass(TQClass_VYRA_ExportOption2D3D::Class(), 4);
}

QString TQClass_VYRA_ExportCrossSection3d::GetUserClassName() const {
    return GetText(11091);
}

void TQClass_VYRA_ExportCrossSection3d::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(VYRA_ExportOption2D3D());
}

TQClass_VYRA_ExportOption2D3D* TQClass_VYRA_ExportCrossSection3d::VYRA_ExportOption2D3D() const {
    return GetObjectAs<TQClass_VYRA_ExportOption2D3D>(4);
}

void TQClass_VYRA_ExportCrossSection3d::MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) {
    inherited::MapPreview_InitByLayer(ASourceLayer);
    FPolygonCount = 0;
    if (!ASourceLayer || !PreviewViewer()) return;
    // Two views of one source: the map layer gives access to the database, the vector layer holds
    // the section lines.
    FSourceLayer = ASourceLayer;
    FSectionLines = ASourceLayer->AsVectorLayer();
    // the map finds its kernel layers by their names: the map's layer keeps its own
    FSectionLinesName = ASourceLayer->DisplayName();
}

void TQClass_VYRA_ExportCrossSection3d::MapPreview_UpdateSources() {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer || !FSectionLines) return;
    const TGIS_Extent Extent =
        GisTransformExtent(FSectionLines->Extent(), FSectionLines->SpatialReference(), Viewer->SpatialReference());
    // Either dimension is enough, because a line running exactly east-west has no height and would
    // otherwise not be shown.
    if (Extent.Width() > 0 || Extent.Height() > 0) {
        Viewer->SetVisibleExtent(Extent);
        // Relative to the zoom that SetVisibleExtent has just set, so it has to follow it; it
        // leaves a margin around the lines.
        Viewer->SetZoom(Viewer->Zoom() * 0.95);
    }
    if (PreviewGIS()) PreviewGIS()->update();
    if (OnUpdateUIControls) OnUpdateUIControls(this);
}

QString TQClass_VYRA_ExportCrossSection3d::CanExecuteHint() {
    // A selection is demanded only in the mode that exports selected lines. FindShapes uses the
    // same condition as Execute, so both judge by the same shapes.
    if (ExportOption() == TExportOption::teo_ExportSelected &&
        (!FSectionLines || FSectionLines->FindShapes(QStringLiteral("GIS_Selected = True")).isEmpty()))
        return GetText(11092);
    return {};
}

// Adds one polyline as a polygon with its layer and element names. The knots are converted first
// and the ring is built afterwards, so a line with too few usable points leaves no OGR geometry
// behind.
void TQClass_VYRA_ExportCrossSection3d::AddPolygon(TGIS_LayerVector& AResult, TQClass_DrawPolyLine& APolyLine,
                                                   TQClass_Section& ASection) {
    const TQClass_VYRA_ExportOption2D3D* Options = VYRA_ExportOption2D3D();
    const bool ThreeD = Options->Dimension() == TExportDimension::ed_3D;
    const TQClass_PolyPoints* Knots = APolyLine.PolyPoints();
    struct TWorld {
        double X, Y, Z;
    };
    std::vector<TWorld> Points;
    // Missing knots skip the loop, and the test for three points then ends the method.
    for (int i = 0; Knots && i < Knots->Count(); ++i) {
        const TQClass_PolyPoint* Knot = Knots->PointAt(i);
        TWorld P{};
        // A knot the section cannot place in the world is left out, and its neighbours are joined
        // directly.
        if (Knot && ASection.CalcWorldVertex(Knot->X(), Knot->Y(), P.X, P.Y, P.Z)) Points.push_back(P);
    }
    // the first point is left out where the polyline repeats it at its end (the ring closes by itself)
    if (Points.size() > 1 && Points.front().X == Points.back().X && Points.front().Y == Points.back().Y &&
        Points.front().Z == Points.back().Z)
        Points.erase(Points.begin());
    // a ring needs three points; fewer leave no polygon
    if (Points.size() < 3) return;
    GisKernelStart();
    OGRGeometryH Ring = OGR_G_CreateGeometry(wkbLinearRing);
    // the ring closes on its first point
    for (size_t i = 0; i <= Points.size(); ++i) {
        // With four points, i runs from 0 to 4 and the remainder of 4 is 0, so the fifth vertex
        // repeats the first.
        const TWorld& P = Points[i % Points.size()];
        // The 3-D form takes the world coordinates with Z negated and ignores the chosen sources
        // and factors; these apply to the 2-D form alone.
        if (ThreeD)
            OGR_G_SetPoint(Ring, int(i), P.X, P.Y, -P.Z);
        else
            OGR_G_SetPoint_2D(Ring, int(i), Options->FactorX() * WorldValue(Options->SourceX(), P.X, P.Y, P.Z),
                              Options->FactorY() * WorldValue(Options->SourceY(), P.X, P.Y, P.Z));
    }
    OGRGeometryH Polygon = OGR_G_CreateGeometry(ThreeD ? wkbPolygon25D : wkbPolygon);
    // The polygon takes ownership of the ring, so the ring must not be destroyed separately.
    OGR_G_AddGeometryDirectly(Polygon, Ring);
    // Needed by the call as an output; the number itself is not used.
    int LayerNumber = 0;
    const QString LayerName = APolyLine.GetLayerName(LayerNumber);
    const QString ElementName = APolyLine.GetBasic() ? APolyLine.GetBasic()->ElementName() : QString();
    AResult.AddShapeFilled(TGIS_Geometry(Polygon), [&](TGIS_Shape& AShape) {
        AShape.SetField(LayerField, LayerName);
        AShape.SetField(ElementField, ElementName);
    });
}

// Rebuilds the polygon layer from the documents of the section lines, in one go and without a
// background task. An exception still leaves through Finish, so the preview is refreshed and
// Running is cleared before the caller sees the error.
void TQClass_VYRA_ExportCrossSection3d::Execute() {
    IGIS_Viewer* Viewer = PreviewViewer();
    if (!Viewer || !FSectionLines || !CanExecute()) return;
    const bool ThreeD = VYRA_ExportOption2D3D()->Dimension() == TExportDimension::ed_3D;
    SetRunning(true);
    // The result of an earlier run goes first, as the new layer takes the same name.
    RemovePreviewLayer(QLatin1String(GeneratorLayer::Polygons));
    auto NewResult = std::make_unique<TGIS_LayerVector>();
    NewResult->SetName(QLatin1String(GeneratorLayer::Polygons));
    // The polygons take the section lines' coordinate system; without a known code the layer is
    // left without one.
    if (FSectionLines->EPSG() > 0) NewResult->SetEPSG(FSectionLines->EPSG());
    NewResult->AddField(LayerField, TGIS_FieldType::String, 255);
    NewResult->AddField(ElementField, TGIS_FieldType::String, 255);
    // The preview owns the layer from here on, and Result is a plain pointer into it.
    auto* Result = static_cast<TGIS_LayerVector*>(AddToPreview(std::move(NewResult)));
    FPolygonCount = 0;
    FSkippedLineCount = 0;
    // the preview shows what was built, also when a missing file ends the run
    const auto Finish = [&] {
        // Comes before the extent is read, as it can change the shapes. It applies to 2-D results
        // in difference mode only.
        if (!ThreeD && SplitMode() == TPolygonSplitmode::psm_Difference) TGisHelper::RemoveOverlappings(*Result);
        const TGIS_Extent Extent = Result->Extent();
        // The shape count is tested first because an empty layer has no meaningful extent to zoom
        // to.
        if (Result->ShapeCount() > 0 && (Extent.Width() > 0 || Extent.Height() > 0)) {
            Viewer->SetVisibleExtent(
                GisTransformExtent(Extent, Result->SpatialReference(), Viewer->SpatialReference()));
            Viewer->SetZoom(Viewer->Zoom() * 0.95);
        }
        if (PreviewGIS()) PreviewGIS()->update();
        SetRunning(false);
    };
    try {
        // Without a source layer or database the document loop ends at once and the run finishes
        // with an empty layer.
        TQClass_Database* Database = FSourceLayer ? FSourceLayer->MapDatabase() : nullptr;
        const QString Condition =
            ExportOption() == TExportOption::teo_ExportSelected ? QStringLiteral("GIS_Selected = True") : QString();
        QList<int> Documents;
        // An empty condition lets every section line through. Lines with the ids 7, 7 and 9 give
        // the list 7, 9 in order of first appearance.
        FSectionLines->Loop(nullptr, Condition, [&](TGIS_Shape& AShape) {
            const int Id = AShape.GetField(QStringLiteral("ADC_ID")).toInt();
            // a document of several section lines is exported once
            if (!Documents.contains(Id)) Documents << Id;
            return true;
        });
        for (const int Id : Documents) {
            if (!Database) break;
            std::unique_ptr<TQClass_DocumentItem> Doc;
            try {
                // A document that cannot be read is passed over and the others are still exported.
                // This differs from the missing file below, which ends the whole run.
                Doc = Database->DOCUMENTS_ReadDocumentItem(Id);
            } catch (const std::exception&) {
                continue;
            }
            if (!Doc) continue;
            const QString FileName = Database->DOCUMENTS_ADCPrepareOLE(*Doc, true);
            // An empty name is let through; only a named file that does not exist is an error.
            if (!FileName.isEmpty() && !QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(3692, {FileName});
            // Stands outside the inner try, so an exception from preparing the data ends the run
            // through Finish.
            Database->DOCUMENTS_ADCPrepare(
                *Doc, {TADC_PrepareOption::AdcPo_RaiseException, TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc});
            // Documents that are no graphic, or a graphic without a section, fall through these
            // null checks and add nothing.
            auto* Graphic = dynamic_cast<TQClass_Graphic*>(Doc->ADC_PRDATA.get());
            IQuarvoSection* Master = Graphic ? Graphic->SECTION_Master() : nullptr;
            TQClass_Section* Section = Master ? Master->AsSection() : nullptr;
            if (Section) {
                // Done once per section, before AddPolygon asks it for world coordinates.
                Section->CalcSectionPointsDistance();
                TAllElementsEnumerator Elements(Graphic->GraphicObjects());
                while (Elements.MoveNext()) {
                    auto* PolyLine = dynamic_cast<TQClass_DrawPolyLine*>(Elements.GetCurrent());
                    // Brush-filled lines left out here do not enter the count of skipped lines;
                    // that one counts open polylines.
                    if (!PolyLine || (IgnoreRasterPolygons() && IsBrushFilled(*PolyLine))) continue;
                    if (!PolyLine->IsClosed()) {
                        ++FSkippedLineCount;
                        continue;
                    }
                    AddPolygon(*Result, *PolyLine, *Section);
                    ++FPolygonCount;
                }
            }
            // Graphic, Master and Section point into this data and must not be used after it is
            // released.
            Doc->ADC_PRDATA.reset();
        }
    } catch (...) {
        Finish();
        // The error goes on to the caller, and OnDone is not called for such a run.
        throw;
    }
    Finish();
    if (OnDone) OnDone(this);
}

QString TQClass_VYRA_ExportCrossSection3d::GetSaveDataDescription() {
    return GetTextEllipsis(11100);
}

void TQClass_VYRA_ExportCrossSection3d::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    // Both suggestions share this base name and differ in their description text.
    const QString Base = ExtractFileName(FSectionLinesName) + QStringLiteral("_polygons");
    AList.push_back(std::make_unique<TFileSuggestion>(Base, GetText(5756)));
    AList.push_back(std::make_unique<TFileSuggestion>(Base, GetText(1613)));
}

void TQClass_VYRA_ExportCrossSection3d::SaveData(const QString& AFileName) {
    TGIS_LayerVector* Polygons = PreviewVectorLayer(QLatin1String(GeneratorLayer::Polygons));
    if (!Polygons) return;
    // The suffix chooses the format, whatever its case: "a.DXF" takes the polyline path below,
    // anything else the general vector export.
    if (QFileInfo(AFileName).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) != 0) {
        SaveVectorLayerToFile(AFileName, QLatin1String(GeneratorLayer::Polygons));
        return;
    }
    // the rings as closed polylines on the drawing layer of their polygon
    GisKernelStart();
    // A working layer for this export alone; it never enters the preview and goes when the method
    // ends.
    TGIS_LayerVector Rings;
    if (Polygons->EPSG() > 0) Rings.SetEPSG(Polygons->EPSG());
    Rings.AddField(LayerField, TGIS_FieldType::String, 255);
    Polygons->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        OGRGeometryH Geometry = AShape.Geometry();
        const QVariant Layer = AShape.GetField(LayerField);
        // The parts of a polygon are its rings, so a hole is written as a line of its own beside
        // the outer boundary.
        for (int i = 0; Geometry && i < OGR_G_GetGeometryCount(Geometry); ++i) {
            // Still owned by the polygon, so its points are copied into a new line instead of
            // being handed over.
            OGRGeometryH Ring = OGR_G_GetGeometryRef(Geometry, i);
            const bool Z = OGR_G_Is3D(Ring);
            OGRGeometryH Line = OGR_G_CreateGeometry(Z ? wkbLineString25D : wkbLineString);
            // Copies the repeated end point too, which keeps the line closed.
            for (int k = 0; k < OGR_G_GetPointCount(Ring); ++k) {
                double X = 0, Y = 0, H = 0;
                OGR_G_GetPoint(Ring, k, &X, &Y, &H);
                if (Z)
                    OGR_G_SetPoint(Line, k, X, Y, H);
                else
                    OGR_G_SetPoint_2D(Line, k, X, Y);
            }
            // Carries the polygon's layer name over; GDAL's DXF driver takes an entity's drawing
            // layer from a field of this name.
            Rings.AddShapeFilled(TGIS_Geometry(Line), [&](TGIS_Shape& ALine) { ALine.SetField(LayerField, Layer); });
        }
        return true;
    });
    // written beside the target and moved over it when complete
    const QFileInfo Target(AFileName);
    // Created in the target's own folder, so the final rename stays on one volume. The folder is
    // deleted on leaving the method, also after an exception.
    QTemporaryDir Folder(Target.absoluteDir().filePath(QStringLiteral(".export-XXXXXX")));
    if (!Folder.isValid()) throw EQuarvoError::CreateResFmt(1709, {AFileName});
    const QString Written = QDir(Folder.path()).filePath(Target.fileName());
    // If this fails, the existing target has not been touched yet.
    Rings.ExportToFile(Written, QStringLiteral("DXF"), 0);
    // QFile::rename does not overwrite, so an existing target has to be removed first.
    if (QFileInfo::exists(AFileName) && !QFile::remove(AFileName)) throw EQuarvoError::CreateResFmt(1709, {AFileName});
    if (!QFile::rename(Written, AFileName)) throw EQuarvoError::CreateResFmt(1709, {AFileName});
}

} // namespace quarvo
