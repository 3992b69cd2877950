// The result lines of report statistics: 10 parameters with 10,000 values each (100,000 values) over the months of
// one year, in the order of their dates shuffled, written per month by AppendCalcResults. The reference is a
// std::stable_sort of the same 100,000 values by their dates in the same run; the line after the table gives the
// ratio (goal: at most 3).
#include "BenchRatios.h"

#include "elements/TQClass_ReportStatParams.h"
#include "reports/TQClass_ReportStat.h"
#include "platform/DateTime.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <algorithm>
#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int ParamCount = 10;
// 10 parameters with 10,000 values each make the 100,000 values that the reference sorts.
constexpr int ValuesPerParam = 10000;

// Report holds the values per parameter for AppendCalcResults, while Values holds copies of all of
// them in one list for the sort. Source only serves to feed values in, and Result receives the
// computed lines.
struct TStatFixture {
    std::unique_ptr<TQClass_ReportStat> Report = CreateRoot<TQClass_ReportStat>();
    std::unique_ptr<TQClass_Table> Source = CreateRoot<TQClass_Table>();
    std::unique_ptr<TQClass_Table> Result = CreateRoot<TQClass_Table>();
    std::vector<TValObj> Values;

    TStatFixture() {
        Report->SetParameterSourceType(TParameterSourceType::pms_Manuell);
        Report->SetTimePeriod(TMESTimePeriod::repStat_monthly);
        TQClass_FieldDefs& source = *Source->TableStructure()->GetFieldDefs();
        // The order of these two fields is used by number below: 0 is the date (FldNrDate) and 1
        // the value (FldNrInSummTab). Swapping them means changing the setters on the record too.
        source.AddField(QStringLiteral("WAS:SMPDATE"), QStringLiteral("D"), 10, 0);
        source.AddField(QStringLiteral("WAS:VALUE"), QStringLiteral("N"), 20, 4);
        TQClass_FieldDefs& result = *Result->TableStructure()->GetFieldDefs();
        for (const QString& name : ReportStatResultFieldNames()) result.AddField(name, QStringLiteral("C"), 40, 0);
        std::mt19937 random(7);
        // 2020 is a leap year, so offsets 0 to 364 reach from 1 January to 30 December. All dates
        // stay within the twelve months that the benchmark expects.
        std::uniform_int_distribution<int> day(0, 364);
        std::uniform_real_distribution<double> value(0, 100);
        const TDateTime start = EncodeDate(2020, 1, 1);
        // One record is enough for all values: it is overwritten and handed to AddMESVal each
        // time, so both fields must be set before that call.
        TQClass_Record* record = Source->AppendRecord();
        for (int p = 0; p < ParamCount; ++p) {
            auto* param = Report->Params()->AddClassToCollection<TQClass_ReportStatParam>();
            param->FldNrInSummTab = 1;
            param->FldNrDate = 0;
            for (int i = 0; i < ValuesPerParam; ++i) {
                record->SetValueDate(0, start + day(random));
                record->SetValue(1, QString::number(value(random), 'f', 3));
                param->AddMESVal(*record);
            }
            // Copied by value, so shuffling and sorting this list leaves the parameters' own lists
            // alone.
            for (const TValObj* v : param->Values()) Values.push_back(*v);
        }
        // Without the shuffle the list would stay grouped by parameter.
        std::shuffle(Values.begin(), Values.end(), random);
    }
};

// Built on the first call, which comes from a benchmark and thus after main has registered the
// class ids. Both benchmarks share the one instance.
TStatFixture& Fixture() {
    static TStatFixture fixture;
    return fixture;
}

void BM_AppendCalcResults(benchmark::State& state) {
    TStatFixture& f = Fixture();
    const TDateTime first = EncodeDate(2020, 1, 1);
    for (auto _ : state) {
        for (int p = 0; p < ParamCount; ++p)
            f.Report->Params()->Param(p)->AppendCalcResults(*f.Result, nullptr, nullptr, 0, first, 0);
        // Checking and clearing stay outside the timing. The table must hold 10 × 12 = 120 lines
        // here; if it were not cleared, the second iteration would count 240.
        state.PauseTiming();
        if (f.Result->RecordCount() != ParamCount * 12) state.SkipWithError("one line per parameter and month");
        f.Result->TableData()->ClearRecords();
        state.ResumeTiming();
    }
    state.counters["values"] = double(f.Values.size());
}

void BM_StableSortByDate(benchmark::State& state) {
    TStatFixture& f = Fixture();
    for (auto _ : state) {
        // A fresh copy for each iteration, since sorting the same vector again would measure
        // sorted input. The copying counts towards the reference's time.
        std::vector<TValObj> values(f.Values);
        // The comparer returns a signed result, and "< 0" turns it into the strict "less" that the
        // sort requires. With 100,000 values on 365 days, about 274 share each date, and these
        // keep their shuffled order.
        std::stable_sort(values.begin(), values.end(),
                         [](const TValObj& L, const TValObj& R) { return TValObjComparerOriDT(&L, &R) < 0; });
        benchmark::DoNotOptimize(values.data());
    }
}

BENCHMARK(BM_AppendCalcResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StableSortByDate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Precedes the benchmarks because the fixture creates its objects through CreateRoot.
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"BM_AppendCalcResults", "BM_StableSortByDate", "std::stable_sort"}});
}
