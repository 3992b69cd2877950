// The layer export of 100,000 points with three attributes from EPSG 31467 to GeoJSON in EPSG 4326: the preview
// layer (the shapes copied and converted) and its export through temporary files, beside GDALVectorTranslate of
// the same points from a memory dataset to the same file kind and system, measured in the same run. The line after
// the table gives the export's time divided by the reference's; the goal is 2 at most.
#include "BenchRatios.h"

#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/ui/export/VYRA_LayerExport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <gdal_utils.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

using namespace quarvo;

namespace {

constexpr int PointCount = 100000;

// The points on a grid of 1 km × 1 km cells of Gauss-Krüger zone 3, with a name, a number and a value.
struct TFixture {
    TGIS_LayerVector Layer;
    GDALDatasetH Memory = nullptr;
    QTemporaryDir Folder;
    TFixture() {
        GisKernelStart();
        Layer.SetEPSG(31467);
        Layer.AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
        Layer.AddField(QStringLiteral("NUMBER"), TGIS_FieldType::Number);
        Layer.AddField(QStringLiteral("VALUE"), TGIS_FieldType::Float);
        Memory = GDALCreate(GDALGetDriverByName("Memory"), "points", 0, 0, 0, GDT_Unknown, nullptr);
        OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(reference, 31467);
        OSRSetAxisMappingStrategy(reference, OAMS_TRADITIONAL_GIS_ORDER);
        OGRLayerH layer = GDALDatasetCreateLayer(Memory, "points", reference, wkbPoint, nullptr);
        OSRDestroySpatialReference(reference);
        for (const auto& [name, type] : {std::pair{"NAME", OFTString}, {"NUMBER", OFTInteger}, {"VALUE", OFTReal}}) {
            OGRFieldDefnH field = OGR_Fld_Create(name, type);
            OGR_L_CreateField(layer, field, 1);
            OGR_Fld_Destroy(field);
        }
        for (int i = 0; i < PointCount; ++i) {
            const double x = 3500000 + (i % 400) * 1000.0;
            const double y = 5400000 + (i / 400) * 1000.0;
            const QString name = QStringLiteral("P%1").arg(i);
            Layer.AddShapeFilled(GisPointGeometry(x, y), [&](TGIS_Shape& AShape) {
                AShape.SetFieldAt(0, name);
                AShape.SetFieldAt(1, i);
                AShape.SetFieldAt(2, i * 0.5);
            });
            OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
            OGR_F_SetFieldString(feature, 0, name.toUtf8().constData());
            OGR_F_SetFieldInteger(feature, 1, i);
            OGR_F_SetFieldDouble(feature, 2, i * 0.5);
            OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
            OGR_G_SetPoint_2D(point, 0, x, y);
            OGR_F_SetGeometryDirectly(feature, point);
            if (OGR_L_CreateFeature(layer, feature) != OGRERR_NONE) std::abort();
            OGR_F_Destroy(feature);
        }
    }
    QString Path(const char* AName) const { return Folder.path() + QLatin1Char('/') + QLatin1String(AName); }
};

TFixture& Fixture() {
    static TFixture* fixture = new TFixture;
    return *fixture;
}

void BM_LayerExport(benchmark::State& state) {
    TFixture& f = Fixture();
    TLayerExportOptions options;
    options.EPSG = 4326;
    const QString file = f.Path("export.json");
    for (auto _ : state) {
        const auto preview = BuildLayerExportPreview(f.Layer, options);
        ExportLayerToFile(*preview, file, 4326);
    }
}
BENCHMARK(BM_LayerExport)->Unit(benchmark::kMillisecond);

void BM_GDALVectorTranslate(benchmark::State& state) {
    TFixture& f = Fixture();
    const QByteArray file = f.Path("translate.json").toUtf8();
    char* arguments[] = {const_cast<char*>("-f"), const_cast<char*>("GeoJSON"), const_cast<char*>("-t_srs"),
                         const_cast<char*>("EPSG:4326"), nullptr};
    GDALVectorTranslateOptions* translate = GDALVectorTranslateOptionsNew(arguments, nullptr);
    for (auto _ : state) {
        GDALDatasetH source = f.Memory;
        GDALDatasetH out = GDALVectorTranslate(file.constData(), nullptr, 1, &source, translate, nullptr);
        if (!out) state.SkipWithError("GDALVectorTranslate failed");
        GDALClose(out);
    }
    GDALVectorTranslateOptionsFree(translate);
}
BENCHMARK(BM_GDALVectorTranslate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_LayerExport", "BM_GDALVectorTranslate", "GDALVectorTranslate"}},
                                        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
