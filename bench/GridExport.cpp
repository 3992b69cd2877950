// The export of a grid of 100,000 records with 10 columns (texts, integers, reals, a date), measured beside writing
// the same cells without the grid: to XLSX against libxlsxwriter given the cells directly, and to text against the
// same lines written through QFile. The grid's time includes reading the cells from the view; Text/Sheet is the text
// writer alone over the cells read once. After the table one line per pair gives the time divided by the
// reference's; the goals are under 1.5 for XLSX and 2 for text. The export saves its file safely (QSaveFile: written
// beside it, synced to the disk, then put in its place), which the QFile reference does not; the same lines through
// QSaveFile are measured beside them, to show that part. The .xls writer, whose sheets end at 65,536 rows, writes
// the first 65,536 rows of those cells, beside libxlsxwriter given the same rows. The grid and the references' inputs
// are made before the runs.
#include "BenchRatios.h"
#include "BenchTables.h"

#include "platform/DateTime.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxExport.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <xlsxwriter.h>

using namespace quarvo;

namespace {

constexpr int RecordCount = 100000;


struct TFixture {
    std::unique_ptr<TQClass_Table> Table = bench::NewGridTable(RecordCount, true);
    TQuarvoCxGrid Grid;
    TQuarvoCxTableView* View;
    QTemporaryDir Folder;
    TQuarvoCxSheet Cells;   // the reference's cells, read once
    QStringList Lines;      // and the text reference's lines, joined once
    TQuarvoCxSheet XlsCells;   // the first 65,536 rows of Cells
    TFixture() : View(Grid.QuarvoRootLevelView()) {
        View->Initialize(Table.get(), false);
        TQuarvoCxExport::FillSheet(*View, Cells, true);
        for (int r = 0; r < Cells.RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < Cells.ColumnCount(); ++c) cells << Cells.FindCell(r, c)->Text;
            Lines << cells.join(QLatin1Char(';'));
        }
        for (int r = 0; r < std::min(Cells.RowCount(), 65536); ++r)
            for (int c = 0; c < Cells.ColumnCount(); ++c) {
                const TQuarvoCxSheetCell* cell = Cells.FindCell(r, c);
                if (cell->IsNumber) XlsCells.SetNumber(r, c, cell->Number, cell->Text);
                else XlsCells.SetText(r, c, cell->Text);
            }
    }
    ~TFixture() { Grid.ReleaseViews(); }
    QString Path(const char* AName) const { return Folder.path() + QLatin1Char('/') + QLatin1String(AName); }
};

// Made once and kept to the end of the process: a grid freed after the application would outlive its widgets.
TFixture& Fixture() {
    static TFixture* fixture = new TFixture;
    return *fixture;
}

void Xlsx_Grid(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) f.View->ExportView(f.Path("grid.xlsx"), true);
}

// libxlsxwriter given the cells directly.
void WriteXlsxDirect(const TQuarvoCxSheet& ACells, const QByteArray& AFile) {
    lxw_workbook* workbook = workbook_new(AFile.constData());
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    for (int r = 0; r < ACells.RowCount(); ++r) {
        const TQuarvoCxSheet::TRow& row = ACells.Row(r);
        for (size_t c = 0; c < row.size(); ++c) {
            if (!row[c]) continue;
            if (row[c]->IsNumber)
                worksheet_write_number(worksheet, lxw_row_t(r), lxw_col_t(c), row[c]->Number, nullptr);
            else
                worksheet_write_string(worksheet, lxw_row_t(r), lxw_col_t(c), row[c]->Text.toUtf8().constData(),
                                       nullptr);
        }
    }
    workbook_close(workbook);
}

void Xlsx_Direct(benchmark::State& state) {
    TFixture& f = Fixture();
    const QByteArray file = QFile::encodeName(f.Path("direct.xlsx"));
    for (auto _ : state) WriteXlsxDirect(f.Cells, file);
}

void Xls_Sheet(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) f.XlsCells.SaveToFile(f.Path("sheet.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar());
}

void Xls_Xlsx(benchmark::State& state) {
    TFixture& f = Fixture();
    const QByteArray file = QFile::encodeName(f.Path("rows.xlsx"));
    for (auto _ : state) WriteXlsxDirect(f.XlsCells, file);
}

void Text_Grid(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) f.View->ExportView(f.Path("grid.txt"), true);
}

// The text writer alone, over the cells read once: what the export costs beyond reading the view.
void Text_Sheet(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) f.Cells.SaveToFile(f.Path("sheet.txt"), TQuarvoCxSheetFormat::sf_Text, QLatin1Char(';'));
}

void Text_QFile(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        QFile file(f.Path("direct.txt"));
        file.open(QIODevice::WriteOnly);
        for (const QString& line : f.Lines) file.write((line + QStringLiteral("\r\n")).toUtf8());
    }
}

// The same lines through QSaveFile, as the export saves: the file replaced only once it is whole, its data synced to
// the disk before. Not the goal's reference; it shows what the safe save itself costs.
void Text_QSaveFile(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        QSaveFile file(f.Path("saved.txt"));
        file.open(QIODevice::WriteOnly);
        for (const QString& line : f.Lines) file.write((line + QStringLiteral("\r\n")).toUtf8());
        file.commit();
    }
}

} // namespace

BENCHMARK(Xlsx_Grid)->Name("Xlsx/Grid")->Unit(benchmark::kMillisecond);
BENCHMARK(Xlsx_Direct)->Name("Xlsx/libxlsxwriter")->Unit(benchmark::kMillisecond);
BENCHMARK(Xls_Sheet)->Name("Xls/Sheet")->Unit(benchmark::kMillisecond);
BENCHMARK(Xls_Xlsx)->Name("Xls/libxlsxwriter")->Unit(benchmark::kMillisecond);
BENCHMARK(Text_Grid)->Name("Text/Grid")->Unit(benchmark::kMillisecond);
BENCHMARK(Text_Sheet)->Name("Text/Sheet")->Unit(benchmark::kMillisecond);
BENCHMARK(Text_QFile)->Name("Text/QFile")->Unit(benchmark::kMillisecond);
BENCHMARK(Text_QSaveFile)->Name("Text/QSaveFile")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    Fixture();   // made before the runs, so that no measured run includes it
    return bench::RunWithRatios(argc, argv,
                                {{"Xlsx/Grid", "Xlsx/libxlsxwriter", "libxlsxwriter"},
                                 {"Xls/Sheet", "Xls/libxlsxwriter", "libxlsxwriter"},
                                 {"Text/Grid", "Text/QFile", "QFile"},
                                 {"Text/Sheet", "Text/QFile", "QFile"},
                                 {"Text/Grid", "Text/QSaveFile", "QSaveFile"}});
}
