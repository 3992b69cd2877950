// Checking and translating 10,000 typical SEP3 layer descriptions against the small SEP3 test dictionaries, each as
// a ratio to building the same strings' trees with the formula parser's SetExpression in the same run.
#include "BenchRatios.h"

#include "core/TQ_Quarvo.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "tables/TQuarvo_FormelTree.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

// The ten shapes below repeat in turn, so each occurs 1,000 times.
constexpr int StringCount = 10000;

// Typical descriptions: enumerations, transitions, attributes with depths, percentages and quantity digits.
const std::vector<QString>& Strings() {
    static const std::vector<QString> strings = [] {
        const char* const shapes[] = {"fS,u",         "mS-gS,u2",      "fS(u,t),G",      "G,mS(10.20),u",
                                      "fS(30%),gS",   "(mS-gS)(u),t",  "lg(dic(1.5)),fS", "fS?,mS(wei,stf)",
                                      "gS,fS-mS,u(t)", "fa(30),fS(hb)"};
        std::vector<QString> all;
        all.reserve(StringCount);
        // The remainder picks the shape: string 23 takes shapes[3], "G,mS(10.20),u". The mix is
        // therefore the same on every run without a random generator.
        for (int i = 0; i < StringCount; ++i) all.push_back(QString::fromUtf8(shapes[i % std::size(shapes)]));
        return all;
    }();
    return strings;
}

// Loads the dictionaries once per process, however often the benchmarks are called, because the
// static flag is initialised a single time. The folder is declared first so that it exists when
// the loader needs its path, and as a static it stays on disk until the program ends.
void Prepare() {
    static QTemporaryDir folder;
    static const bool loaded = [] {
        // release() hands the object over to the global pointer; no smart pointer deletes it
        // afterwards.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        test::LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, folder.path());
        return true;
    }();
    (void)loaded;
}

// One tree checks all strings, while each string gets its own info object, so no message is
// carried over to the next. A true result counts as a failed string.
void CheckSyntax(benchmark::State& state) {
    Prepare();
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    int errors = 0;
    for (auto _ : state) {
        // Reset for each iteration, so the counter reports the failures of one pass over the
        // 10,000 strings and not a sum that grows with the number of iterations.
        errors = 0;
        for (const QString& s : Strings()) {
            TTQ_ValidInfo info;
            if (tree->CheckSyntax(QStringLiteral("S3PETRO"), false, s, info)) ++errors;
        }
    }
    state.counters["failed"] = errors;
}

void Translate(benchmark::State& state) {
    Prepare();
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    for (auto _ : state)
        for (const QString& s : Strings())
            benchmark::DoNotOptimize(tree->Translate(QStringLiteral("S3PETRO"), false, s, 0, TWB_WhatText::Klartext,
                                                     false, true));
}

// Needs no Prepare(), as SetExpression is given nothing but the string. Reading the root node
// afterwards keeps the built tree in use for the optimiser.
void SetExpressionReference(benchmark::State& state) {
    auto tree = CreateRuntime<TQuarvo_FormelTree>();
    for (auto _ : state)
        for (const QString& s : Strings()) {
            tree->SetExpression(s);
            benchmark::DoNotOptimize(tree->RootNode());
        }
}

} // namespace

// These names are repeated in main as the pairs for the ratios, so a rename has to be made in both
// places.
BENCHMARK(CheckSyntax)->Name("SEP3/CheckSyntax")->Unit(benchmark::kMillisecond);
BENCHMARK(Translate)->Name("SEP3/Translate")->Unit(benchmark::kMillisecond);
BENCHMARK(SetExpressionReference)->Name("SEP3/SetExpression")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // Both ratios share one denominator. Random interleaving mixes the repetitions of the three
    // benchmarks, so a slow phase of the machine does not fall on one of them alone.
    return bench::RunWithRatios(argc, argv,
                                {{"SEP3/CheckSyntax", "SEP3/SetExpression", "SetExpression"},
                                 {"SEP3/Translate", "SEP3/SetExpression", "SetExpression"}},
                                {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
