// The point of a record in a Durov triangle for 10,000 records: AddToResultRecord with its three formulas, against
// the same three formulas prepared once in the macro language and evaluated per record, in the same run. After the
// table one line gives the ratio of the two times (the goal is at most 1.5): the triangle keeps its formulas
// prepared, so that what it adds per record is the arithmetic of the shares.
#include "BenchRatios.h"

#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QString>

#include <array>

using namespace quarvo;

namespace {

constexpr int RecordCount = 10000;
const std::array<QString, 3> Formulas{QStringLiteral("$R$*2"), QStringLiteral("$B$+1"), QStringLiteral("$T$/3")};

std::unique_ptr<TQClass_Table> NewTable() {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    for (const char* name : {"R", "B", "T"}) defs->AddDoubleFieldDef(QLatin1String(name), QLatin1String(name));
    for (int i = 0; i < RecordCount; ++i) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::number(i % 97) + QStringLiteral(".25"));
        record->SetValue(1, QString::number(i % 31) + QStringLiteral(".5"));
        record->SetValue(2, QString::number(i % 53 + 1));
    }
    return table;
}

TQClass_Table& Records() {
    static std::unique_ptr<TQClass_Table> table = NewTable();
    return *table;
}

void BM_AddToResultRecord(benchmark::State& state) {
    TQClass_Table& table = Records();
    auto chart = CreateRoot<TQClass_QDChartDurovN>();
    TQClass_QDChartTriangleDurov* triangle = chart->QDChartTriangleDurovLeft();
    triangle->QDChartParameterRight()->SetFormula(Formulas[0]);
    triangle->QDChartParameterBottom()->SetFormula(Formulas[1]);
    triangle->QDChartParameterTop()->SetFormula(Formulas[2]);
    auto result = CreateRoot<TQClass_Record>();
    const TQClass_FieldDefs* defs = table.TableStructure()->GetFieldDefs();
    for (auto _ : state) {
        for (int i = 0; i < RecordCount; ++i)
            if (!triangle->AddToResultRecord(*table.GetRecord(i), *result, defs, false).isEmpty()) {
                state.SkipWithError("a formula does not calculate");
                return;
            }
        benchmark::DoNotOptimize(result->GetValue(1));
    }
}

void BM_PreparedFormulas(benchmark::State& state) {
    TQClass_Table& table = Records();
    std::array<std::unique_ptr<TQClass_MacroParser>, 3> parsers;
    for (size_t i = 0; i < parsers.size(); ++i) {
        parsers[i] = CreateRoot<TQClass_MacroParser>();
        parsers[i]->InitializeRecordFormula(Formulas[i], table.TableStructure()->GetFieldDefs(), {});
    }
    for (auto _ : state) {
        double sum = 0;
        bool ok = false;
        for (int i = 0; i < RecordCount; ++i)
            for (auto& parser : parsers) sum += parser->CalculateRecordFormula(*table.GetRecord(i), ok);
        benchmark::DoNotOptimize(sum);
        if (!ok) state.SkipWithError("a formula does not calculate");
    }
}

} // namespace

BENCHMARK(BM_AddToResultRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreparedFormulas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_AddToResultRecord", "BM_PreparedFormulas", "the three formulas prepared once in the macro language"}},
        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
