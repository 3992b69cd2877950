// Tables as delimited text: ReadFromASCII and CreateASCII of 100,000 lines of 10 columns, each against the same
// operation on 10,000 lines in the same run. Linear work gives a ratio near 10; a quadratic step would show as
// about 100. After the table one line per operation gives the ratio.
#include "BenchRatios.h"

#include "base/Q3_TC.h"
#include "platform/StringList.h"
#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <memory>

using namespace quarvo;

namespace {

constexpr int Columns = 10;

// Lines of Columns values "r.c" joined by ";", with a header line.
const TStringList& Lines(int ALineCount) {
    static std::map<int, TStringList> cache;
    TStringList& lines = cache[ALineCount];
    if (lines.Count() == 0) {
        QStringList header;
        for (int c = 0; c < Columns; ++c) header << QStringLiteral("F%1").arg(c);
        lines.Add(header.join(QLatin1Char(';')));
        for (int r = 0; r < ALineCount; ++r) {
            QStringList values;
            for (int c = 0; c < Columns; ++c) values << QStringLiteral("%1.%2").arg(r).arg(c);
            lines.Add(values.join(QLatin1Char(';')));
        }
    }
    return lines;
}

std::unique_ptr<TQClass_Table> ReadTable(int ALineCount) {
    auto table = CreateRoot<TQClass_Table>();
    table->ReadFromASCII(Lines(ALineCount), QLatin1Char(';'), true);
    return table;
}

void ReadLines(benchmark::State& state, int count) {
    Lines(count);
    for (auto _ : state) {
        auto table = ReadTable(count);
        benchmark::DoNotOptimize(table->RecordCount());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}

void CreateLines(benchmark::State& state, int count) {
    const auto table = ReadTable(count);
    for (auto _ : state) {
        auto lines = std::make_unique<TStringList>();
        table->CreateASCII(*lines, QLatin1Char(';'), TExportHeaderType::meh_Shortname, QString());
        benchmark::DoNotOptimize(lines->Count());
        // Freeing the output is the allocator's work, not the writer's.
        state.PauseTiming();
        lines.reset();
        state.ResumeTiming();
    }
}

void TableText_Read100000(benchmark::State& state) { ReadLines(state, 100000); }
void TableText_Read10000(benchmark::State& state) { ReadLines(state, 10000); }
void TableText_Create100000(benchmark::State& state) { CreateLines(state, 100000); }
void TableText_Create10000(benchmark::State& state) { CreateLines(state, 10000); }

} // namespace

BENCHMARK(TableText_Read100000)->Name("TableText/Read/100000")->Unit(benchmark::kMillisecond);
BENCHMARK(TableText_Read10000)->Name("TableText/Read/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(TableText_Create100000)->Name("TableText/Create/100000")->Unit(benchmark::kMillisecond);
BENCHMARK(TableText_Create10000)->Name("TableText/Create/10000")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"TableText/Read/100000", "TableText/Read/10000", "10,000 lines (at most 12)"},
                                 {"TableText/Create/100000", "TableText/Create/10000", "10,000 lines (at most 12)"}});
}
