// Converting 2,000 SEP1 layers of five fields each with the whole layer converter (petrography from the genesis,
// the first pass over the fields in the object converter's order, the second pass, the report and the sub-layers),
// as a ratio to parsing, checking and rendering the same field texts alone in the same run.
#include "BenchRatios.h"

#include "core/TQ_Quarvo.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TSEP3TreeConverter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>

using namespace quarvo;

namespace {

// The eight shapes below repeat in turn, 250 layers of each.
constexpr int LayerCount = 2000;

// The fields of a layer in the order petrography, genesis, stratigraphy, colour, additional information.
const char* const Descriptors[] = {"S3PETRO", "S3GENES", "S3STRAT", "S3FARBE", "S3ZUSAT"};
using TLayer = std::array<QString, 5>;

// Each layer is indexed like Descriptors, so layer[f] always belongs to Descriptors[f]. Layer 11
// takes shapes[3]: "S,lag,G" as petrography, "fl,H" as genesis and so on. One shape leaves its
// last field empty, which exercises the skipping of empty fields.
const std::vector<TLayer>& Layers() {
    static const std::vector<TLayer> layers = [] {
        const std::array<const char*, 5> shapes[] = {
            {"S,u", "fl", "qh", "gr", "kp"},       {"(S,u),G", "g", "q", "br", "kp"},
            {"mS3,t", "bo", "j", "dgr", "enl"},     {"S,lag,G", "fl,H", "qh", "gr", "kp"},
            {"KA", "g", "q", "gr", "kp"},          {"S;u,'grau, fest'", "fl", "qh", "br", "kp"},
            {"G(fa(30)),S", "g", "q", "gr,br", ""}, {"fS,mS-G,u", "fl", "qh-j", "gr", "kp"},
        };
        std::vector<TLayer> all;
        all.reserve(LayerCount);
        for (int i = 0; i < LayerCount; ++i) {
            const auto& shape = shapes[i % std::size(shapes)];
            TLayer layer;
            for (size_t f = 0; f < 5; ++f) layer[f] = QString::fromUtf8(shape[f]);
            all.push_back(layer);
        }
        return all;
    }();
    return layers;
}

// Runs its loading once, through the static flag, although both benchmarks call it. The
// dictionaries are the conversion set, passed explicitly as the third argument.
void Prepare() {
    static QTemporaryDir folder;
    static const bool loaded = [] {
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        test::LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, folder.path(),
                                   test::MakeSEP3ConversionDictionaries());
        return true;
    }();
    (void)loaded;
}

// Tree, statistic, options and transformer are created once and lent to a new converter for each
// layer, so they have to outlive it. Only the converter starts fresh with every layer.
void ConvertLayers(benchmark::State& state) {
    Prepare();
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    auto transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    auto options = CreateRoot<TQClass_ObjectConvertOptions>();
    // Makes the converter split off sub-layers, so that the MakeSublayers step at the end of a
    // layer has work to do.
    options->SetExtractSublayers(true);
    TLayerStatistic statistic;
    int errors = 0;
    // The first pass's order of fields (by index into the layer): drilled material has none here.
    const int firstPass[] = {4, 3, 1, 0, 2, 0, 1, 3, 4};
    const int secondPass[] = {0, 1, 2, 3, 4};
    for (auto _ : state) {
        errors = 0;
        for (const TLayer& source : Layers()) {
            // The passes write converted text back into the layer. Working on a copy keeps the
            // shared source unchanged for the next iteration and for the reference.
            TLayer layer = source;
            TSEP3TreeConverter converter(tree.get(), &statistic, options.get(), transformer.get(), false);
            // Comes before both passes, so they work on whatever it leaves in the petrography and
            // the genesis.
            converter.ExtractPetroFromGenese(layer[0], layer[1]);
            for (int f : firstPass) {
                // Tested on every visit and not once per layer, because an earlier step may have
                // changed the field.
                if (layer[size_t(f)].isEmpty()) continue;
                converter.CreateTreeSEP1SEP3Prepare(QLatin1String(Descriptors[f]), layer[size_t(f)], 0, 10);
                // The result replaces the field, so a later visit continues from it: the
                // petrography is visited fourth and sixth, and the sixth step reads what the
                // fourth wrote. Stratigraphy is the only field visited once.
                layer[size_t(f)] = converter.Hauptschicht().Schicht();
            }
            // Runs over the texts as the first pass left them, each field once and in the order of
            // the layer, without writing anything back.
            for (int f : secondPass) {
                if (layer[size_t(f)].isEmpty()) continue;
                converter.CreateTreeSEP1SEP3Modify(QLatin1String(Descriptors[f]), layer[size_t(f)], 0, 10);
                // Read directly after the call, since the statistic is shared by all fields and
                // layers. Fields are counted, not layers, so one layer can add up to five.
                if (statistic.HSErrCode != 0) ++errors;
            }
            // The report is taken after the second pass, when all fields have been through the
            // converter.
            benchmark::DoNotOptimize(converter.GetMessageText(QString()));
            if (converter.SubLayerCount() > 0) converter.MakeSublayers(0, 10);
        }
    }
    state.counters["errors"] = errors;
}

// The reference handles each field by itself, without passes, genesis step or sub-layers. Of the
// 10,000 fields 250 are empty, which leaves 9,750 to parse per iteration.
void ParseCheckRender(benchmark::State& state) {
    Prepare();
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    for (auto _ : state)
        for (const TLayer& layer : Layers())
            for (size_t f = 0; f < 5; ++f) {
                if (layer[f].isEmpty()) continue;
                // The tree is reused, so it is emptied first; check and rendering then see the
                // nodes of this field only.
                tree->Items()->Clear();
                tree->CreateTreeSEP3(QLatin1String(Descriptors[f]), layer[f], 0, 10, false);
                TTQ_ValidInfo info;
                // Works on the tree just built, so it has to follow CreateTreeSEP3, as does the
                // rendering.
                benchmark::DoNotOptimize(tree->CheckSyntaxSEP3(info));
                benchmark::DoNotOptimize(TSEP3TreeConverter::TreeToText(*tree));
            }
}

} // namespace

// Both names appear again in main, where they form the pair for the ratio.
BENCHMARK(ConvertLayers)->Name("Sep1Layer/Convert")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseCheckRender)->Name("Sep1Layer/ParseCheckRender")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // The converter's time is divided by that of the reference, with three repetitions of each in
    // mixed order.
    return bench::RunWithRatios(argc, argv, {{"Sep1Layer/Convert", "Sep1Layer/ParseCheckRender", "ParseCheckRender"}},
                                {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
