// A stored map of 5,000 boreholes drawn into a layout rectangle of 1200 by 1200 pixels: repeated paints of an
// unchanged clip take the map's last picture (one bitmap copy), beside paints whose extent changes each time and so
// render the map, in the same run. After the table one line gives the cached paint's time divided by the render's
// (the goal is at most 0.1).
#include "BenchRatios.h"
#include "map/MapLayoutSupport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int PointCount = 5000;

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_VYRA_MapLayout> Layout;
    std::unique_ptr<TQClass_DocumentItem> Document;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    QImage Target{1200, 1200, QImage::Format_ARGB32_Premultiplied};
};

TSetup& Setup() {
    static TSetup* setup = [] {
        bench::RegisterAllClassIds();
        auto* s = new TSetup;
        const QString file = s->Dir.filePath(QStringLiteral("points.geojson"));
        QFile points(file);
        if (!points.open(QIODevice::WriteOnly)) qFatal("the points cannot be written");
        QByteArray text = R"({"type":"FeatureCollection","crs":{"type":"name","properties":)"
                          R"({"name":"urn:ogc:def:crs:EPSG::25832"}},"features":[)";
        for (int i = 0; i < PointCount; ++i) {
            if (i > 0) text += ',';
            text += QStringLiteral(R"({"type":"Feature","properties":{"ID":"P%1"},"geometry":{"type":"Point",)"
                                   R"("coordinates":[%2,%3]}})")
                        .arg(i)
                        .arg(500000 + (i % 71) * 14.0)
                        .arg(5540000 + (i / 71) * 14.0)
                        .toUtf8();
        }
        text += "]}";
        points.write(text);
        points.close();
        s->Map = test::BoreholeMap(file, test::WriteSiteAreas(s->Dir.path()));
        s->Layout = CreateRoot<TQClass_VYRA_MapLayout>();
        s->Document = CreateRoot<TQClass_DocumentItem>();
        s->Document->SetADC_TYPE(QStringLiteral("QGM"));
        s->Document->ADC_VYRAMapInfo = std::make_unique<TADC_VYRAMapInfo>();
        s->Document->ADC_VYRAMapInfo->ConnectLayout(s->Layout.get());
        s->Map->PrepareDrawQuarvoClass(s->Document.get());
        s->Layout->Extent()->SetUseUserExtent(true);
        s->Layout->Extent()->SetRoundMapLimits(false);
        return s;
    }();
    return *setup;
}

void Paint(benchmark::State& state, bool AChangeExtent) {
    TSetup& s = Setup();
    const TRect rect{0, 0, 1200, 1200};
    QPainter painter(&s.Target);
    int step = 0;
    for (auto _ : state) {
        // the extent moves by a metre each time, or stays
        const double shift = AChangeExtent ? (++step % 2) : 0;
        s.Layout->Extent()->SetUserExtent({500000 + shift, 5540000, 501000 + shift, 5541000});
        s.Map->DrawQuarvoClass(&painter, 96, rect, rect, s.Document->ADC_VYRAMapInfo.get());
    }
}

void BM_DrawQuarvoClassCached(benchmark::State& state) {
    Paint(state, false);
}
BENCHMARK(BM_DrawQuarvoClassCached)->Unit(benchmark::kMicrosecond);

void BM_DrawQuarvoClassRender(benchmark::State& state) {
    Paint(state, true);
}
BENCHMARK(BM_DrawQuarvoClassRender)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_DrawQuarvoClassCached", "BM_DrawQuarvoClassRender", "a render of a changed extent"}},
        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
