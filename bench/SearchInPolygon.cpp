// The search in polygons of the dialog over 500 selected polygons (16-gons of radius 10 to 30, scattered over
// 1000 × 1000 units, so that many overlap) and an object layer of 10,000 points, with a buffer of 5: the preview's
// search clears the preview, merges the polygons, buffers the union, tests every object in the search area's extent
// and adds a marker for every hit. Its reference is GEOS alone on geometries made once: the unary union of the same
// polygons, the buffer and a loop of prepared containment tests over the same points. Both find the same number of
// hits (checked before the timing). The line after the table gives the dialog's time divided by the reference's; the
// goal is 1.5 at most.
#include "../tests/map/SearchInPolygonSupport.h"
#include "BenchRatios.h"

#include "map/kernel/QuarvoGisKernel.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <geos_c.h>
#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int PolygonCount = 500;
constexpr int PointCount = 10000;
constexpr int Buffer = 5;

QString Circle(double AX, double AY, double ARadius) {
    QStringList points;
    for (int i = 0; i <= 16; ++i) {
        const double angle = 2 * M_PI * (i % 16) / 16;
        points << QStringLiteral("%1 %2")
                      .arg(AX + ARadius * std::cos(angle), 0, 'f', 3)
                      .arg(AY + ARadius * std::sin(angle), 0, 'f', 3);
    }
    return QStringLiteral("POLYGON ((%1))").arg(points.join(QStringLiteral(", ")));
}

struct TFixture {
    QStringList Polygons;
    std::vector<QPointF> Points;
    std::shared_ptr<TGIS_ViewerBmp> Viewer = std::make_shared<TGIS_ViewerBmp>();
    std::unique_ptr<TQClass_Table> Rows;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::unique_ptr<TDlgVYRASearchInPolygon> Dialog;
    GEOSContextHandle_t Geos = GEOS_init_r();
    std::vector<GEOSGeometry*> GeosPolygons;
    std::vector<GEOSGeometry*> GeosPoints;

    TFixture() {
        GisKernelStart();
        test::RegisterTestShapeLayer();
        std::mt19937 random(17);
        std::uniform_real_distribution<double> position(0, 1000), radius(10, 30);
        for (int i = 0; i < PolygonCount; ++i) Polygons << Circle(position(random), position(random), radius(random));
        for (int i = 0; i < PointCount; ++i) Points.emplace_back(position(random), position(random));

        Rows = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* defs = Rows->TableStructure()->GetFieldDefs();
        defs->AddTextFieldDef(QStringLiteral("INVID"), 20, QString());
        defs->AddDoubleFieldDef(QStringLiteral("XCOORD"), QString());
        defs->AddDoubleFieldDef(QStringLiteral("YCOORD"), QString());
        defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
        for (int i = 0; i < PointCount; ++i) {
            TQClass_Record* record = Rows->AppendRecord();
            record->SetValue(0, QStringLiteral("PRJ001:%1").arg(i + 1));
            record->SetValueReal(1, Points[size_t(i)].x());
            record->SetValueReal(2, Points[size_t(i)].y());
            record->SetValueInt(3, 25832);
        }
        Map = CreateRoot<TQClass_VYRA_Map>();
        Map->MapSettings()->SetEPSGCode(25832);
        auto* zones = Map->VYRA_Layers()->AddClassToCollection<test::TTestShapeLayer>();
        zones->LayerBasic()->SetDisplayName(QStringLiteral("Zones"));
        zones->Shapes = Polygons;
        auto* objects = Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
        objects->LayerBasic()->SetDisplayName(QStringLiteral("Objects"));
        objects->ForeignTable = Rows.get();
        Viewer->SetSize(QSize(400, 300));
        Map->RenderMap(Viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        TGIS_LayerVector* shapes = zones->TatukVectorLayer();
        for (qint64 id : shapes->FindShapes({})) shapes->GetShape(id)->SetIsSelected(true);

        Dialog = std::make_unique<TDlgVYRASearchInPolygon>();
        Dialog->SetupEdits(Map.get(), QPoint(0, 0));
        Dialog->Cbx_QuarvoLayer->setCurrentIndex(Dialog->Cbx_QuarvoLayer->findText(QStringLiteral("Objects")));
        Dialog->Cbx_BaseLayer->setCurrentIndex(Dialog->Cbx_BaseLayer->findText(QStringLiteral("Zones")));
        Dialog->Check_UseBuffer->setChecked(true);
        Dialog->SpinEdit_Buffer->SetIntValue(Buffer);
        Dialog->Check_AutoRefresh->setChecked(true);

        GEOSWKTReader* reader = GEOSWKTReader_create_r(Geos);
        for (const QString& polygon : Polygons)
            GeosPolygons.push_back(GEOSWKTReader_read_r(Geos, reader, polygon.toUtf8().constData()));
        GEOSWKTReader_destroy_r(Geos, reader);
        for (const QPointF& point : Points)
            GeosPoints.push_back(GEOSGeom_createPointFromXY_r(Geos, point.x(), point.y()));
    }

    // GEOS alone: the union of the polygons, its buffer, and the points it contains.
    int GeosHits() const {
        std::vector<GEOSGeometry*> parts;
        parts.reserve(GeosPolygons.size());
        for (const GEOSGeometry* polygon : GeosPolygons) parts.push_back(GEOSGeom_clone_r(Geos, polygon));
        GEOSGeometry* collection =
            GEOSGeom_createCollection_r(Geos, GEOS_GEOMETRYCOLLECTION, parts.data(), unsigned(parts.size()));
        GEOSGeometry* merged = GEOSUnaryUnion_r(Geos, collection);
        GEOSGeometry* area = GEOSBuffer_r(Geos, merged, Buffer, 8);
        const GEOSPreparedGeometry* prepared = GEOSPrepare_r(Geos, area);
        int hits = 0;
        for (const GEOSGeometry* point : GeosPoints) hits += GEOSPreparedContains_r(Geos, prepared, point) == 1;
        GEOSPreparedGeom_destroy_r(Geos, prepared);
        GEOSGeom_destroy_r(Geos, area);
        GEOSGeom_destroy_r(Geos, merged);
        GEOSGeom_destroy_r(Geos, collection);
        return hits;
    }
    int DialogHits() const {
        Dialog->RunPolygonSearch(false);
        return Dialog->LB_ProcessInfo->text().section(QLatin1Char(' '), 0, 0).toInt();
    }
};

TFixture& Fixture() {
    static TFixture* fixture = [] {
        auto* made = new TFixture;
        const int dialog = made->DialogHits();
        const int geos = made->GeosHits();
        if (dialog != geos || dialog == 0) {
            std::fprintf(stderr, "the dialog finds %d objects, GEOS %d\n", dialog, geos);
            std::abort();
        }
        return made;
    }();
    return *fixture;
}

void BM_SearchInPolygon(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) benchmark::DoNotOptimize(f.DialogHits());
}
BENCHMARK(BM_SearchInPolygon)->Unit(benchmark::kMillisecond);

void BM_GeosUnionBufferContains(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) benchmark::DoNotOptimize(f.GeosHits());
}
BENCHMARK(BM_GeosUnionBufferContains)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_SearchInPolygon", "BM_GeosUnionBufferContains", "GEOS alone"}},
                                        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
