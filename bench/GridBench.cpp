// The data grid over an in-memory table of 100,000 records with 8 columns (texts, integers, reals, a date),
// measured beside the plain Qt way of showing the same values: a QStandardItemModel holding them, sorted through a
// QSortFilterProxyModel. Two pairs: reading every cell's display text through the model the item views show, and
// sorting by a real and then by a text column. After the table one line per pair gives the grid's time divided by
// the reference's ("ratio to QStandardItemModel = N.NN"); the goals are under 2 for reading and under 3 for sorting.
#include "BenchRatios.h"
#include "BenchTables.h"

#include "platform/DateTime.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int RecordCount = 100000;
constexpr int ColumnCount = 8;
constexpr int RealColumn = 4;
constexpr int TextColumn = 1;


TQClass_Table* SharedTable() {
    static std::unique_ptr<TQClass_Table> table = bench::NewGridTable(RecordCount, false);
    return table.get();
}

// The reference: the same display texts (numbers as numbers) in a standard model.
std::unique_ptr<QStandardItemModel> MakeStandardModel(const QAbstractItemModel& AGridModel) {
    auto model = std::make_unique<QStandardItemModel>(RecordCount, ColumnCount);
    for (int row = 0; row < RecordCount; ++row)
        for (int column = 0; column < ColumnCount; ++column) {
            const QModelIndex index = AGridModel.index(row, column);
            auto* item = new QStandardItem(AGridModel.data(index, Qt::DisplayRole).toString());
            item->setData(AGridModel.data(index, Qt::EditRole), Qt::EditRole);
            if (column == TextColumn || column == 0 || column == 7)
                item->setData(AGridModel.data(index, Qt::DisplayRole), Qt::EditRole);
            model->setItem(row, column, item);
        }
    return model;
}

// Every cell's display text, read through the model the item views show. Kept out of line, so that an
// instruction count (callgrind --toggle-collect='*ReadEveryCell*') takes the reading alone, without the set-up.
[[gnu::noinline]] qint64 ReadEveryCell(const QAbstractItemModel& AModel) {
    qint64 length = 0;
    for (int row = 0; row < RecordCount; ++row)
        for (int column = 0; column < ColumnCount; ++column)
            length += AModel.data(AModel.index(row, column), Qt::DisplayRole).toString().size();
    return length;
}

struct TGridFixture {
    TQuarvoCxGrid Grid;
    TQuarvoCxTableView* View;
    TGridFixture() : View(Grid.QuarvoRootLevelView()) { View->Initialize(SharedTable(), false); }
    ~TGridFixture() { Grid.ReleaseViews(); }
};

void ReadCells_Grid(benchmark::State& state) {
    TGridFixture fixture;
    const QAbstractItemModel* model = fixture.View->ViewModel();
    for (auto _ : state) benchmark::DoNotOptimize(ReadEveryCell(*model));
}

void ReadCells_QStandardItemModel(benchmark::State& state) {
    TGridFixture fixture;
    const auto standard = MakeStandardModel(*fixture.View->ViewModel());
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(standard.get());
    for (auto _ : state) benchmark::DoNotOptimize(ReadEveryCell(proxy));
}

void SortRealThenText_Grid(benchmark::State& state) {
    TGridFixture fixture;
    TQuarvoCxSortFilterProxy* proxy = fixture.View->SortFilterProxy();
    for (auto _ : state) {
        proxy->SetSortKeys({{RealColumn, Qt::AscendingOrder}});
        proxy->SetSortKeys({{TextColumn, Qt::AscendingOrder}});
        benchmark::DoNotOptimize(proxy->index(0, 0).row());
    }
}

void SortRealThenText_QStandardItemModel(benchmark::State& state) {
    TGridFixture fixture;
    const auto standard = MakeStandardModel(*fixture.View->ViewModel());
    QSortFilterProxyModel proxy;
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSortRole(Qt::EditRole);
    proxy.setSourceModel(standard.get());
    for (auto _ : state) {
        proxy.sort(RealColumn, Qt::AscendingOrder);
        proxy.sort(TextColumn, Qt::AscendingOrder);
        benchmark::DoNotOptimize(proxy.index(0, 0).row());
    }
}

} // namespace

BENCHMARK(ReadCells_Grid)->Name("ReadCells/Grid")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCells_QStandardItemModel)->Name("ReadCells/QStandardItemModel")->Unit(benchmark::kMillisecond);
BENCHMARK(SortRealThenText_Grid)->Name("SortRealThenText/Grid")->Unit(benchmark::kMillisecond);
BENCHMARK(SortRealThenText_QStandardItemModel)
    ->Name("SortRealThenText/QStandardItemModel")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"ReadCells/Grid", "ReadCells/QStandardItemModel", "QStandardItemModel"},
                                 {"SortRealThenText/Grid", "SortRealThenText/QStandardItemModel", "QStandardItemModel"}});
}
