// Tables and workbooks: ConnectTable of 100,000 rows of 8 columns and the save of the workbook, against a plain
// libxlsxwriter loop that writes the same cells with the same formats in the same run (goal at most 1.5); and
// SheetToTable of that file (loading included) against a plain loop over GDAL's XLSX layer of the same file that reads
// every field of every feature (goal at most 2). After the table one line per pair gives the ratio.
#include "BenchRatios.h"

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TExcelAdapter.h"
#include "platform/FormatSettings.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <gdal.h>
#include <ogr_api.h>
#include <xlsxwriter.h>

#include <memory>

using namespace quarvo;

namespace {

// With the heading that makes 100,001 sheet rows, well below the 1,048,576 a worksheet can hold.
// The plain writer's loop takes its row count from the table, so this constant alone sets the
// size.
constexpr int Rows = 100000;

QString File(const char* AName) {
    return QDir::temp().filePath(QString::fromLatin1(AName));
}

// Text, integer, real, date, time stamp, text, real, integer.
const TQClass_Table& Table() {
    // Filled on the first call and then shared by the writers and the file for the readers. The
    // callers fetch it before their timed loops, so filling it is never part of a measurement. The
    // filling is not guarded by the static's initialisation, so calls have to come from one
    // thread.
    static std::unique_ptr<TQClass_Table> table;
    if (!table) {
        table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        // The order of these fields fixes the column numbers 0 to 7 used when filling the records
        // and again in PlainXlsxWriter, whose headings repeat the names. A change here has to be
        // made in those places too.
        fields->AddTextFieldDef(QStringLiteral("NAME"), 20, QString());
        fields->AddIntFieldDef(QStringLiteral("COUNT"), QString());
        fields->AddDoubleFieldDef(QStringLiteral("DEPTH"), QString());
        fields->AddDateFieldDef(QStringLiteral("DAY"), QString());
        fields->AddTimeStampFieldDef(QStringLiteral("STAMP"), QString());
        fields->AddTextFieldDef(QStringLiteral("SOIL"), 20, QString());
        fields->AddDoubleFieldDef(QStringLiteral("LEVEL"), QString());
        fields->AddIntFieldDef(QStringLiteral("CLASS"), QString());
        for (int r = 0; r < Rows; ++r) {
            TQClass_Record* record = table->AppendRecord();
            // Different in every row, while SOIL repeats one word, so the string handling meets
            // both unique and repeated texts.
            record->SetValue(0, QStringLiteral("B%1").arg(r));
            record->SetValueInt(1, r);
            record->SetValueReal(2, r * 0.25);
            // Day numbers repeat after 1,000 rows: row 1234 gets 45234 here and 45234.5, noon of
            // that day, as its time stamp.
            record->SetValueDate(3, 45000 + r % 1000);
            record->SetValueTimeStamp(4, 45000.5 + r % 1000);
            record->SetValue(5, QStringLiteral("sand"));
            // Falls from 100.5 in the first row to 0.501 in the last, so it stays positive.
            record->SetValueReal(6, 100.5 - r * 0.001);
            record->SetValueInt(7, r % 7);
        }
    }
    return *table;
}

void ConnectTableAndSave(benchmark::State& state) {
    const TQClass_Table& table = Table();
    for (auto _ : state) {
        // A new adapter for each pass, so no pass adds to the workbook of the one before; its
        // construction and destruction count in the time.
        TExcelAdapter excel;
        excel.ConnectTable(table, TExportHeaderType::meh_Shortname, QString());
        excel.SaveToFile(File("bench-adapter.xlsx"));
    }
}

// The same cells straight through libxlsxwriter: the heading, then per row texts, numbers and dates with a date
// and a date-time format.
void PlainXlsxWriter(benchmark::State& state) {
    const TQClass_Table& table = Table();
    const QByteArray file = QFile::encodeName(File("bench-plain.xlsx"));
    // Both format codes come from the program's own date settings and are converted once, outside
    // the timing.
    const QByteArray dateCode = ExcelFormatFromDatePattern(FormatSettings.ShortDateFormat).toUtf8();
    const QByteArray stampCode =
        ExcelFormatFromDatePattern(FormatSettings.ShortDateFormat + QLatin1Char(' ') + FormatSettings.LongTimeFormat).toUtf8();
    for (auto _ : state) {
        lxw_workbook* workbook = workbook_new(file.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
        // Formats belong to their workbook and are freed with it, so they are created again in
        // each pass.
        lxw_format* date = workbook_add_format(workbook);
        format_set_num_format(date, dateCode.constData());
        lxw_format* stamp = workbook_add_format(workbook);
        format_set_num_format(stamp, stampCode.constData());
        const char* headings[] = {"NAME", "COUNT", "DEPTH", "DAY", "STAMP", "SOIL", "LEVEL", "CLASS"};
        for (int c = 0; c < 8; ++c) worksheet_write_string(sheet, 0, lxw_col_t(c), headings[c], nullptr);
        for (int r = 0; r < table.RecordCount(); ++r) {
            const TQClass_Record* record = table.GetRecord(r);
            // Row 0 holds the heading, so record 0 goes to row 1 and record 99,999 to row 100,000.
            const auto row = lxw_row_t(r + 1);
            worksheet_write_string(sheet, row, 0, record->GetValue(0).toUtf8().constData(), nullptr);
            worksheet_write_number(sheet, row, 1, record->GetValueInt(1), nullptr);
            worksheet_write_number(sheet, row, 2, record->GetValueReal(2), nullptr);
            // A workbook stores a date as a plain number; only the cell format makes it show as
            // one.
            worksheet_write_number(sheet, row, 3, record->GetValueDate(3), date);
            worksheet_write_number(sheet, row, 4, record->GetValueTimeStamp(4), stamp);
            worksheet_write_string(sheet, row, 5, record->GetValue(5).toUtf8().constData(), nullptr);
            worksheet_write_number(sheet, row, 6, record->GetValueReal(6), nullptr);
            worksheet_write_number(sheet, row, 7, record->GetValueInt(7), nullptr);
        }
        // Writes the file and frees the workbook with its sheet and formats, so it has to stay
        // inside the timed loop, and none of these pointers may be used afterwards.
        workbook_close(workbook);
    }
}

const QString& WrittenWorkbook() {
    // Written once, by whichever reading benchmark runs first. A file of its own keeps the readers
    // working when a filter leaves out the writers.
    static const QString file = [] {
        const QString name = File("bench-read.xlsx");
        TExcelAdapter excel;
        excel.ConnectTable(Table(), TExportHeaderType::meh_Shortname, QString());
        excel.SaveToFile(name);
        return name;
    }();
    return file;
}

void LoadAndSheetToTable(benchmark::State& state) {
    const QString& file = WrittenWorkbook();
    for (auto _ : state) {
        TExcelAdapter excel;
        excel.LoadFromFile(file);
        auto table = CreateRoot<TQClass_Table>();
        // The sheet name has to match the one in the file that ConnectTable produced.
        excel.SheetToTable(QStringLiteral("Sheet1"), true, *table);
        benchmark::DoNotOptimize(table->RecordCount());
    }
}

void PlainGdalXlsxLayer(benchmark::State& state) {
    const QByteArray file = QFile::encodeName(WrittenWorkbook());
    // Registering the drivers is needed once per process and stays out of the timing.
    GDALAllRegister();
    for (auto _ : state) {
        // The null-terminated list lets GDAL try the XLSX driver alone.
        const char* const drivers[] = {"XLSX", nullptr};
        GDALDatasetH dataset = GDALOpenEx(file.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr);
        OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
        const int fields = OGR_FD_GetFieldCount(OGR_L_GetLayerDefn(layer));
        qint64 characters = 0;
        // Each feature belongs to the caller and has to be destroyed; null ends the layer.
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            // Asking for each value as text forces it to be read; "sand" adds 4. The returned text
            // belongs to the feature, so it is measured before the feature goes.
            for (int f = 0; f < fields; ++f)
                if (OGR_F_IsFieldSetAndNotNull(feature, f)) characters += qint64(qstrlen(OGR_F_GetFieldAsString(feature, f)));
            OGR_F_Destroy(feature);
        }
        // Closing in every pass makes the next one open and parse the file again, as the adapter's
        // load does. The layer goes with the dataset.
        GDALClose(dataset);
        benchmark::DoNotOptimize(characters);
    }
}

} // namespace

// The names given here have to equal those in the pairs in main.
BENCHMARK(ConnectTableAndSave)->Name("Spreadsheet/ConnectTableSave")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainXlsxWriter)->Name("Spreadsheet/PlainXlsxWriter")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndSheetToTable)->Name("Spreadsheet/SheetToTable")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainGdalXlsxLayer)->Name("Spreadsheet/PlainGdalXlsx")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // In each pair the program's own benchmark comes first and its plain reference second.
    return bench::RunWithRatios(
        argc, argv,
        {{"Spreadsheet/ConnectTableSave", "Spreadsheet/PlainXlsxWriter", "a plain libxlsxwriter loop (at most 1.5)"},
         {"Spreadsheet/SheetToTable", "Spreadsheet/PlainGdalXlsx", "a plain loop over GDAL's XLSX layer (at most 2)"}});
}
