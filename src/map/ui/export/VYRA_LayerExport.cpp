/*
 * Copies a vector layer into memory, reduced to the wanted shapes and converted into the target
 * system, and writes a layer into a GIS file through GDAL's OGR. The extension selects the driver
 * before anything is created, so an unknown one raises without leaving a trace on the disk. The
 * writing goes to a temporary folder beside the target, and the finished files are then renamed to
 * the target's name. Failures leave as exceptions, and the destructors of the locals release the
 * transformation and the folder on that way too.
 */
#include "map/ui/export/VYRA_LayerExport.h"

#include "base/EQuarvoError.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <filesystem>
#include <system_error>

namespace quarvo {

namespace {

// All four sides must reach the limit: an extent with XMin 0 and the other sides at the limit
// still filters.
bool IsWholeWorld(const TGIS_Extent& AExtent) {
    return AExtent.XMin <= -GisWholeWorldLimit && AExtent.YMin <= -GisWholeWorldLimit &&
           AExtent.XMax >= GisWholeWorldLimit && AExtent.YMax >= GisWholeWorldLimit;
}

// Point and MultiPoint stand for each other, so a wish for either keeps both, while Arc and
// Polygon keep only their own type.
bool KeepsShapeType(TGIS_ShapeType AWanted, TGIS_ShapeType AType) {
    switch (AWanted) {
    case TGIS_ShapeType::Unknown:
        return true;
    case TGIS_ShapeType::Point:
    case TGIS_ShapeType::MultiPoint:
        return AType == TGIS_ShapeType::Point || AType == TGIS_ShapeType::MultiPoint;
    case TGIS_ShapeType::Arc:
    case TGIS_ShapeType::Polygon:
        return AType == AWanted;
    }
    return false;
}

// Owns the OGR handle, so that it is destroyed also when the shape loop raises. A null handle
// means that the coordinates are copied unchanged.
struct TTransformation {
    OGRCoordinateTransformationH T = nullptr;
    ~TTransformation() {
        if (T) OCTDestroyCoordinateTransformation(T);
    }
};

} // namespace

std::unique_ptr<TGIS_LayerVector> BuildLayerExportPreview(const TGIS_LayerVector& ASource,
                                                          const TLayerExportOptions& AOptions) {
    GisKernelStart();
    auto preview = std::make_unique<TGIS_LayerVector>();
    preview->SetName(ASource.Name());
    preview->SetCaption(ASource.Caption());
    preview->SetEPSG(AOptions.EPSG);
    // The fields keep the source's order, because the copies are filled by position further down.
    for (int i = 0; i < ASource.FieldCount(); ++i) {
        const TGIS_FieldInfo field = ASource.FieldInfo(i);
        preview->AddField(field.Name, field.FieldType, field.Width, field.Decimals);
    }
    preview->Params() = ASource.Params();

    TTransformation transformation;
    // A transformation is made only when both layers have a system and the two differ.
    if (ASource.SpatialReference() && preview->SpatialReference() &&
        !OSRIsSame(ASource.SpatialReference(), preview->SpatialReference())) {
        transformation.T = OCTNewCoordinateTransformation(ASource.SpatialReference(), preview->SpatialReference());
        if (!transformation.T) RaiseGisError(QStringLiteral("EPSG:%1").arg(AOptions.EPSG));
    }
    const bool wholeWorld = IsWholeWorld(AOptions.Extent);
    QStringList fields;
    for (int i = 0; i < ASource.FieldCount(); ++i) fields << ASource.FieldInfo(i).Name;
    // The extent filters the source's own coordinates, before any conversion. The callback returns
    // true for a skipped shape too, so that the loop goes on.
    ASource.Loop(wholeWorld ? nullptr : &AOptions.Extent, AOptions.Scope, [&](TGIS_Shape& AShape) {
        if (!KeepsShapeType(AOptions.ShapeType, AShape.ShapeType())) return true;
        TGIS_Geometry geometry = GisCloneGeometry(AShape.Geometry());
        // OGR_G_Transform changes the geometry in place, hence the clone. A shape without a
        // geometry skips this step and is still added with its field values.
        if (geometry && transformation.T && OGR_G_Transform(geometry.get(), transformation.T) != OGRERR_NONE)
            RaiseGisError(QStringLiteral("EPSG:%1").arg(AOptions.EPSG));
        preview->AddShapeFilled(std::move(geometry), [&](TGIS_Shape& ACopy) {
            for (int i = 0; i < fields.size(); ++i) ACopy.SetFieldAt(i, AShape.GetField(fields[i]));
        });
        return true;
    });
    return preview;
}

QString LayerExportDriver(const QString& AFileName, QStringList& ADatasetOptions) {
    // Only the part after the last dot counts: "plan.v2.SHP" gives "shp".
    const QString extension = QFileInfo(AFileName).suffix().toLower();
    if (extension == QLatin1String("shp")) return QStringLiteral("ESRI Shapefile");
    if (extension == QLatin1String("gml")) return QStringLiteral("GML");
    if (extension == QLatin1String("mif")) {
        ADatasetOptions << QStringLiteral("FORMAT=MIF");
        return QStringLiteral("MapInfo File");
    }
    if (extension == QLatin1String("kml")) return QStringLiteral("KML");
    if (extension == QLatin1String("json") || extension == QLatin1String("geojson")) return QStringLiteral("GeoJSON");
    if (extension == QLatin1String("dxf")) return QStringLiteral("DXF");
    throw EQuarvoError::CreateStr(QStringLiteral("No export format for the file %1").arg(AFileName));
}

void ExportLayerToFile(const TGIS_LayerVector& ALayer, const QString& AFileName, int AEPSG) {
    QStringList datasetOptions;
    const QString driver = LayerExportDriver(AFileName, datasetOptions);
    const QFileInfo target(AFileName);
    // beside the target, so that the files move into place by a rename on the same file system
    QTemporaryDir folder(target.absolutePath() + QStringLiteral("/.export-XXXXXX"));
    // The folder cannot be made when, for example, the target's directory does not exist.
    if (!folder.isValid()) throw EQuarvoError::CreateStr(QStringLiteral("%1: %2").arg(AFileName, folder.errorString()));
    // the layer takes the name of its file: "Export"
    const QString written = folder.filePath(QStringLiteral("Export.") + target.suffix());
    if (driver == QLatin1String("DXF")) {
        // a drawing has fixed entity fields and takes no fields of the layer: the shapes go alone
        TGIS_LayerVector shapes;
        shapes.SetName(ALayer.Name());
        // A layer without a system (code 0) stays without one in the copy.
        if (ALayer.EPSG() != 0) shapes.SetEPSG(ALayer.EPSG());
        ALayer.Loop(nullptr, QString(), [&](TGIS_Shape& AShape) {
            shapes.AddShape(GisCloneGeometry(AShape.Geometry()));
            return true;
        });
        shapes.ExportToFile(written, driver, AEPSG, {}, datasetOptions);
    } else {
        ALayer.ExportToFile(written, driver, AEPSG, {}, datasetOptions);
    }
    // every file the driver wrote (a shape file's index, table and system, a schema beside GML) replaces the
    // target's file of the same extension
    const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        // a driver may write its extensions in lower case: the main file takes the target's spelling, the files
        // beside it its case
        QString extension = file.fileName().mid(QStringLiteral("Export").size());
        // For the target "Roads.SHP", a written "Export.shp" gets ".SHP" and "Export.dbf" becomes
        // ".DBF"; for "Roads.shp" the ".dbf" stays as the driver wrote it.
        if (extension.mid(1).compare(target.suffix(), Qt::CaseInsensitive) == 0)
            extension = QLatin1Char('.') + target.suffix();
        else if (target.suffix() == target.suffix().toUpper())
            extension = extension.toUpper();
        // The complete base name keeps inner dots, so the files beside "plan.v2.shp" are named
        // "plan.v2" as well.
        const QString destination = target.absolutePath() + QLatin1Char('/') + target.completeBaseName() + extension;
        std::error_code error;
        // The rename replaces an existing file. This overload reports through the error code
        // instead of throwing, so the failure can be raised as the program's error with the
        // destination in it.
        std::filesystem::rename(file.absoluteFilePath().toStdString(), destination.toStdString(), error);
        if (error)
            throw EQuarvoError::CreateStr(
                QStringLiteral("%1: %2").arg(destination, QString::fromStdString(error.message())));
    }
}

} // namespace quarvo
