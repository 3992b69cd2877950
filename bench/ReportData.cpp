// The data side of a basic measurement report: the grid of 10 columns, each a field macro, over a summary table of
// 5,000 rows (every cell the column's text translated over its row, with its design and title), beside copying the
// same values cell by cell into a grid with a plain loop. After the table one line gives the report's time divided
// by the reference's (the goal is 5 at most).
#include "BenchRatios.h"

#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quarvo;

namespace {

constexpr int RowCount = 5000;
constexpr int ColumnCount = 10;

struct TReportDataBench {
    quarvo::test::SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object = Fixture.NewObject();
    std::unique_ptr<TQClass_Table> Summary = CreateRoot<TQClass_Table>();
    std::unique_ptr<TQClass_Report> Report = CreateRoot<TQClass_Report>();
    std::unique_ptr<TQClass_MesdataInvidList> List = CreateRuntime<TQClass_MesdataInvidList>();
    TReportDataBench() {
        TQClass_FieldDefs& fields = *Summary->TableStructure()->FieldDefs();
        TQClass_ReportCols& cols = *Report->GetReportCols();
        cols.FreeAll();
        for (int k = 0; k < ColumnCount; ++k) {
            const QString name = QStringLiteral("W%1:READING").arg(k);
            fields.AddField(name, QStringLiteral("N"), 20, 4);
            cols.AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(QLatin1Char('$') + name +
                                                                                  QLatin1Char('$'));
        }
        for (int r = 0; r < RowCount; ++r) {
            TQClass_Record* record = Summary->AppendRecord();
            for (int k = 0; k < ColumnCount; ++k) record->SetValue(k, QString::number(r * 0.25 + k, 'f', 4));
        }
    }
};

TReportDataBench* GBench = nullptr;

void BM_BuildBasicMeasurementReport(benchmark::State& state) {
    TQClass_ReportCols& cols = *GBench->Report->GetReportCols();
    for (auto _ : state) {
        auto grid = CreateRoot<TQClass_QReport>();
        for (int k = 0; k < cols.Count(); ++k)
            GBench->List->CalcQReportColumn(GBench->Object.get(), GBench->Summary.get(), nullptr, *cols.Column(k), 0,
                                            QString(), 1, *grid->Columns()->AddColumn());
        benchmark::DoNotOptimize(grid->LineCount());
    }
}
BENCHMARK(BM_BuildBasicMeasurementReport)->Unit(benchmark::kMillisecond);

void BM_CopyValuesIntoGrid(benchmark::State& state) {
    for (auto _ : state) {
        auto grid = CreateRoot<TQClass_QReport>();
        for (int k = 0; k < ColumnCount; ++k) {
            TQClass_QReportCells* cells = grid->Columns()->AddColumn()->Cells();
            for (int r = 0; r < GBench->Summary->RecordCount(); ++r)
                cells->AddCell()->SetCellText(GBench->Summary->GetRecord(r)->GetValue(k));
        }
        benchmark::DoNotOptimize(grid->LineCount());
    }
}
BENCHMARK(BM_CopyValuesIntoGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    auto bench = std::make_unique<TReportDataBench>();
    GBench = bench.get();
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_BuildBasicMeasurementReport", "BM_CopyValuesIntoGrid", "a plain copy into the grid"}},
        {"--benchmark_repetitions=3"});
}
