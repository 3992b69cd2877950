// The value axis and the series of a data-sequence column over 100,000 values: NormiereWerte turns a table column
// into fractions of the axis, beside a plain loop that reads, scales and writes each value; CalcSONPic builds the
// pictures of 100,000 loaded records, beside reading the same value texts as numbers. After the table one line per
// pair gives the plain loop's time divided by the measured path's (its speed as a share of the plain loop's).
#include "BenchRatios.h"

#include "base/QuarvoNumberTexts.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int ValueCount = 100000;

QString ValueText(int AIndex) {
    return QString::number((AIndex * 37) % 1000 / 10.0);
}

std::unique_ptr<TQClass_Table> ValueTable() {
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("C"), 20, 0);
    for (int i = 0; i < ValueCount; ++i) table->AppendRecord()->SetValue(1, ValueText(i));
    return table;
}

std::unique_ptr<TQClass_ValueAxisParams> CalculatedAxis() {
    auto axis = CreateRoot<TQClass_ValueAxisParams>();
    axis->ResetGesamtMinMax();
    axis->SetGesamtMinMax(0, 99.9, false);
    axis->CheckGesamtMinMax();
    axis->CalculateDrawing();
    return axis;
}

void BM_NormiereWerte(benchmark::State& state) {
    auto table = ValueTable();
    auto axis = CalculatedAxis();
    for (auto _ : state) axis->NormiereWerte(table.get(), 1, 0);
}
BENCHMARK(BM_NormiereWerte)->Unit(benchmark::kMillisecond);

void BM_NormiereWertePlainLoop(benchmark::State& state) {
    auto table = ValueTable();
    auto axis = CalculatedAxis();
    const double start = axis->StartValue, width = axis->FEndValue - axis->StartValue;
    for (auto _ : state)
        for (int i = 0; i < table->RecordCount(); ++i) {
            TQClass_Record* record = table->GetRecord(i);
            record->SetValueReal(1, (record->GetValueReal(1) - start) / width, 6);
        }
}
BENCHMARK(BM_NormiereWertePlainLoop)->Unit(benchmark::kMillisecond);

void BM_CalcSONPic(benchmark::State& state) {
    auto settings = CreateRoot<TQClass_DataSeq>();
    TQClass_DataSeqSerie* serie = settings->Serien()->Serie(0);
    TDataSequenceObjectData* data = serie->SeriesData()->AddObjectData(QStringLiteral("B1"), 0);
    for (int i = 0; i < ValueCount; ++i) {
        TQClass_Record* record = data->LoadedData->AppendRecord();
        record->SetValueReal(dslf_Depth, (i + 1) * 0.01, 4);
        record->SetValue(dslf_Value, ValueText(i));
    }
    for (auto _ : state) benchmark::DoNotOptimize(serie->CalcSONPic(*data, 0, 0, true));
}
BENCHMARK(BM_CalcSONPic)->Unit(benchmark::kMillisecond);

void BM_CalcSONPicTextsOnly(benchmark::State& state) {
    QStringList texts;
    for (int i = 0; i < ValueCount; ++i) texts << ValueText(i);
    for (auto _ : state) {
        double sum = 0;
        for (const QString& text : texts) {
            bool ok = false;
            sum += TryTextToFloat(text, ok);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CalcSONPicTextsOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_NormiereWerte", "BM_NormiereWertePlainLoop", "the plain loop", true},
                                         {"BM_CalcSONPic", "BM_CalcSONPicTextsOnly", "reading the texts", true}},
                                        {"--benchmark_repetitions=3"});
}
