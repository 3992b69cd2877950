// A table statistic in a plausibility rule: "MIN>PH" over the records of one INVID, evaluated for each of 2,000
// records, against "COUNT>PH" over the same selection in the same run. The selection is the same; the minimum only
// reads the selected records, so the ratio of the two times (the goal is at most 1.5) stays near 1.
#include "BenchRatios.h"

#include "queries/macros/TQClass_MacroParser.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QString>

using namespace quarvo;

namespace {

constexpr int RecordCount = 2000;

std::unique_ptr<TQClass_Table> NewTable() {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddTextFieldDef(QStringLiteral("INVID"), 16, QStringLiteral("INVID"));
    for (const char* name : {"PH", "CL", "NA", "K", "MG", "CA", "SO4", "NO3"})
        defs->AddDoubleFieldDef(QLatin1String(name), QLatin1String(name))->SetField_Dec(2);
    for (int i = 0; i < RecordCount; ++i) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("A"));
        for (int f = 1; f <= 8; ++f) record->SetValue(f, QString::number(6 + (i * f) % 300 / 100.0));
    }
    return table;
}

TQClass_Table& Records() {
    static std::unique_ptr<TQClass_Table> table = NewTable();
    return *table;
}

void RunStatistic(benchmark::State& state, const QString& AMacro) {
    TQClass_Table& table = Records();
    auto parser = CreateRoot<TQClass_MacroParser>();
    parser->Macros()->CheckAddMacro(AMacro, TMacroType::mpmact_Numeric);
    parser->PrepareParameterReferences();
    parser->ParseRecordStructureParameters(table.TableStructure()->GetFieldDefs());
    for (auto _ : state) {
        qsizetype length = 0;
        for (int i = 0; i < RecordCount; ++i) {
            parser->CalculateRecordStructureParameters(table.GetRecord(i));
            length += parser->ParameterReferences()->Parameter(0)->RecordValue().size();
        }
        benchmark::DoNotOptimize(length);
        if (length == 0) state.SkipWithError("the statistic gives no value");
    }
}

void MacroStatistic_Min(benchmark::State& state) {
    RunStatistic(state, QStringLiteral("$%COND[#INVID#='A']MIN>PH$"));
}

void MacroStatistic_Count(benchmark::State& state) {
    RunStatistic(state, QStringLiteral("$%COND[#INVID#='A']COUNT>PH$"));
}

} // namespace

BENCHMARK(MacroStatistic_Min)->Name("MacroStatistic/Min")->Unit(benchmark::kMillisecond);
BENCHMARK(MacroStatistic_Count)->Name("MacroStatistic/Count")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"MacroStatistic/Min", "MacroStatistic/Count", "COUNT over the same selection"}});
}
