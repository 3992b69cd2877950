// The water-analysis evaluation of 100,000 samples of a measurement table (the values taken from each record, then
// substituted, converted and balanced), against taking the values of the same samples from their records alone.
#include "BenchRatios.h"

#include "elements/TQClass_DiagParams.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>

using namespace quarvo;

namespace {

constexpr int SampleCount = 100000;

struct TSamples {
    std::unique_ptr<TQClass_Table> Table = CreateRoot<TQClass_Table>();
    std::unique_ptr<TQClass_DiagParams> Params = CreateRoot<TQClass_DiagParams>();
    std::vector<TQClass_Record*> Records;

    TSamples() {
        TQClass_FieldDefs& defs = *Table->TableStructure()->GetFieldDefs();
        // the fields carry the parameters' names after "WAS:"
        for (int i = 0; i < Params->Count(); ++i) {
            const QString name = Params->DiagParam(i)->ParameterName();
            defs.AddField(name.mid(name.indexOf(QLatin1Char(':')) + 1), QStringLiteral("N"), 20, 4);
        }
        Params->InitFieldIndices(defs, true);
        Records.reserve(SampleCount);
        for (int s = 0; s < SampleCount; ++s) {
            TQClass_Record* record = Table->AppendRecord();
            // the main ions, every tenth sample without sulphate (then estimated); the rest stay empty
            const double v = 1 + (s % 97) * 0.01;
            // Ca, Mg, Na, K, HCO3, Cl and SO4 (IDs 1 to 5, 7 and 8)
            for (int field : {1, 2, 3, 4, 5, 7, 8})
                if (field != 8 || s % 10 != 0) record->SetValue(field, QString::number(20 * v * field, 'f', 3));
            Records.push_back(record);
        }
    }
};

TSamples& Samples() {
    static TSamples samples;
    return samples;
}

void BM_SetValuesFromRecord(benchmark::State& state) {
    TSamples& samples = Samples();
    for (auto _ : state)
        for (TQClass_Record* record : samples.Records) {
            samples.Params->SetValuesFromRecord(*record);
            benchmark::DoNotOptimize(samples.Params->Daten().Param[1]);
        }
    state.SetItemsProcessed(state.iterations() * SampleCount);
}

void BM_Evaluate(benchmark::State& state) {
    TSamples& samples = Samples();
    for (auto _ : state)
        for (TQClass_Record* record : samples.Records) {
            samples.Params->SetValuesFromRecord(*record);
            double ionBalance = 0;
            samples.Params->Evaluate(nullptr, 0, ionBalance, true);
            benchmark::DoNotOptimize(ionBalance);
        }
    state.SetItemsProcessed(state.iterations() * SampleCount);
}

BENCHMARK(BM_SetValuesFromRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Evaluate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"BM_Evaluate", "BM_SetValuesFromRecord", "taking the values alone"}});
}
