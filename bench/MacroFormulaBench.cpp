// One record formula over many records: InitializeRecordFormula of "$A$*2+$B$" once, then CalculateRecordFormula for
// each of 100,000 records, against TryCalculateFormula of the same formula with each record's values already put in,
// in the same run. After the table one line gives the ratio of the two times (the goal is at most 2).
#include "BenchRatios.h"

#include "queries/macros/TQClass_MacroParser.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

using namespace quarvo;

namespace {

constexpr int RecordCount = 100000;
const QString Formula = QStringLiteral("$A$*2+$B$");

std::unique_ptr<TQClass_Table> NewTable() {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddDoubleFieldDef(QStringLiteral("A"), QStringLiteral("A"))->SetField_Dec(2);
    defs->AddDoubleFieldDef(QStringLiteral("B"), QStringLiteral("B"))->SetField_Dec(2);
    for (int i = 0; i < RecordCount; ++i) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::number(i % 1000) + QStringLiteral(".25"));
        record->SetValue(1, QString::number(i % 77) + QStringLiteral(".5"));
    }
    return table;
}

TQClass_Table& Records() {
    static std::unique_ptr<TQClass_Table> table = NewTable();
    return *table;
}

void MacroFormula_CalculateRecordFormula(benchmark::State& state) {
    TQClass_Table& table = Records();
    auto parser = CreateRoot<TQClass_MacroParser>();
    parser->InitializeRecordFormula(Formula, table.TableStructure()->GetFieldDefs(), {});
    for (auto _ : state) {
        double sum = 0;
        bool ok = false;
        for (int i = 0; i < RecordCount; ++i) sum += parser->CalculateRecordFormula(*table.GetRecord(i), ok);
        benchmark::DoNotOptimize(sum);
        if (!ok) state.SkipWithError("the formula does not calculate");
    }
}

void MacroFormula_SubstitutedText(benchmark::State& state) {
    TQClass_Table& table = Records();
    std::vector<QString> texts;
    texts.reserve(RecordCount);
    for (int i = 0; i < RecordCount; ++i)
        texts.push_back(table.GetRecord(i)->GetValue(0) + QStringLiteral("*2+") + table.GetRecord(i)->GetValue(1));
    for (auto _ : state) {
        double sum = 0;
        for (const QString& text : texts) {
            double value = 0;
            TryCalculateFormula(text, value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(MacroFormula_CalculateRecordFormula)->Name("MacroFormula/CalculateRecordFormula")->Unit(benchmark::kMillisecond);
BENCHMARK(MacroFormula_SubstitutedText)->Name("MacroFormula/TryCalculateFormula")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"MacroFormula/CalculateRecordFormula", "MacroFormula/TryCalculateFormula",
                                  "TryCalculateFormula of the substituted text"}});
}
