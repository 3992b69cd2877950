/*
 * Reads a workbook twice through GDAL and lays the second reading over the first. The plain
 * reading fills a map of cells for each worksheet, with the first row as data; the reading with
 * headings then replaces the cells below the first row in those columns where it found a more
 * specific type than text. Dates and times become serial day numbers with a matching number
 * format. The plain reading must succeed, whereas without the second one the sheets keep their
 * plain cells.
 */
#include "map/convert/QuarvoXlsWorkbookReader.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cpl_conv.h>
#include <gdal.h>
#include <ogr_api.h>

#include <cmath>
#include <map>
#include <memory>

namespace quarvo {

namespace {

// Being noreturn, it lets callers go on without a branch for the failed case. Both texts are
// passed to one arg call, so a file name containing %2 is not taken for a placeholder.
[[noreturn]] void Fail(const QString& AFileName, const QString& AReason) {
    throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be read: %2").arg(AFileName, AReason));
}

// Days since 30 December 1899 of a calendar date and a time of day; NaN for an invalid date.
double SerialOf(int AYear, int AMonth, int ADay, double ASeconds) {
    const QDate date(AYear, AMonth, ADay);
    if (!date.isValid()) return NAN;
    // 1 January 2024 gives 45292, and with 43200 seconds (noon) 45292.5.
    return double(QDate(1899, 12, 30).daysTo(date)) + ASeconds / 86400.0;
}

// The cells of one worksheet by row and column while it is read.
struct TSheetCells {
    QString Name;
    std::map<std::pair<int, int>, TExcelReadCell> Cells;
    // The map is sorted by its key, so the cells come out row by row and by column within a row.
    // Their Row and Column are set here from the key, as the reading leaves them alone.
    TExcelReadSheet Sheet() const {
        TExcelReadSheet sheet{Name, {}};
        sheet.Cells.reserve(Cells.size());
        for (const auto& [position, cell] : Cells) {
            TExcelReadCell copy = cell;
            copy.Row = position.first;
            copy.Column = position.second;
            sheet.Cells.push_back(std::move(copy));
        }
        return sheet;
    }
};

// Sets a GDAL configuration option for this thread while the guard lives; the thread has none of its own after.
class TThreadConfigOption {
public:
    // Only the pointer of the key is kept for the destructor, so the key must outlive the guard; a
    // string literal does.
    TThreadConfigOption(const char* AKey, const char* AValue) : FKey(AKey) { CPLSetThreadLocalConfigOption(AKey, AValue); }
    ~TThreadConfigOption() { CPLSetThreadLocalConfigOption(FKey, nullptr); }
    TThreadConfigOption(const TThreadConfigOption&) = delete;
    TThreadConfigOption& operator=(const TThreadConfigOption&) = delete;

private:
    const char* FKey;
};

using TDatasetHandle = std::unique_ptr<void, decltype(&GDALClose)>;

// Gives an empty handle when the XLS driver cannot open the file, and leaves the error to the
// caller. Both guards must stay alive until the loop over the layers is done: a definition first
// asked for after the return would be built without these options.
TDatasetHandle OpenXls(const QString& AFileName, const char* AHeaders) {
    GDALAllRegister();
    const TThreadConfigOption headers("OGR_XLS_HEADERS", AHeaders);
    const TThreadConfigOption types("OGR_XLS_FIELD_TYPES", "AUTO");
    const char* const drivers[] = {"XLS", nullptr};
    TDatasetHandle dataset(
        GDALOpenEx(QFile::encodeName(AFileName).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr),
        &GDALClose);
    if (!dataset) return dataset;
    // The driver reads the header option when a layer's definition is first asked for.
    for (int i = 0; i < GDALDatasetGetLayerCount(dataset.get()); ++i)
        OGR_L_GetLayerDefn(GDALDatasetGetLayer(dataset.get(), i));
    return dataset;
}

} // namespace

std::vector<TExcelReadSheet> ReadXlsWorkbook(const QString& AFileName) {
    if (!QFileInfo(AFileName).isFile()) Fail(AFileName, QStringLiteral("no such file"));
    TDatasetHandle plain = OpenXls(AFileName, "DISABLE");
    if (!plain) Fail(AFileName, QStringLiteral("no workbook of the older binary format"));
    // The same workbook read with its first row as headings gives the field types of the rows below it: a column
    // of dates under a text heading is a date column there.
    TDatasetHandle headed = OpenXls(AFileName, "FORCE");

    std::vector<TExcelReadSheet> loaded;
    for (int l = 0; l < GDALDatasetGetLayerCount(plain.get()); ++l) {
        OGRLayerH layer = GDALDatasetGetLayer(plain.get(), l);
        TSheetCells sheet;
        sheet.Name = QString::fromUtf8(OGR_L_GetName(layer));
        // (row, column) → cell, filled by one reading of a layer
        const auto readLayer = [&sheet](OGRLayerH ALayer, int AFirstRow, const std::vector<bool>* AOnly) {
            // AFirstRow is the sheet row that the layer's first feature stands for. AOnly limits
            // the reading to the flagged columns; null means every column.
            OGRFeatureDefnH definition = OGR_L_GetLayerDefn(ALayer);
            const int count = OGR_FD_GetFieldCount(definition);
            OGR_L_ResetReading(ALayer);
            int row = AFirstRow;
            while (OGRFeatureH feature = OGR_L_GetNextFeature(ALayer)) {
                for (int f = 0; f < count; ++f) {
                    if (AOnly && (size_t(f) >= AOnly->size() || !(*AOnly)[size_t(f)])) continue;
                    TExcelReadCell cell;
                    if (OGR_F_IsFieldSetAndNotNull(feature, f)) {
                        const OGRFieldType type = OGR_Fld_GetType(OGR_FD_GetFieldDefn(definition, f));
                        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, zone = 0;
                        switch (type) {
                        case OFTInteger:
                        case OFTInteger64:
                        case OFTReal:
                            cell.Kind = TExcelAdapter::TCellKind::Number;
                            cell.Value = OGR_F_GetFieldAsDouble(feature, f);
                            // Fifteen significant digits hide binary rounding: 0.30000000000000004
                            // becomes "0.3".
                            cell.Text = QString::number(cell.Value, 'g', 15);
                            break;
                        case OFTDate:
                        case OFTTime:
                        case OFTDateTime:
                            OGR_F_GetFieldAsDateTime(feature, f, &year, &month, &day, &hour, &minute, &second, &zone);
                            cell.Kind = TExcelAdapter::TCellKind::Number;
                            cell.Text = QString::fromUtf8(OGR_F_GetFieldAsString(feature, f));
                            if (type == OFTTime) {
                                // A time is a fraction of a day: 18:00:00 gives 64800 / 86400 =
                                // 0.75.
                                cell.Value = (hour * 3600 + minute * 60 + double(second)) / 86400.0;
                                cell.NumberFormat = QStringLiteral("hh:mm:ss");
                            } else {
                                cell.Value = SerialOf(year, month, day, hour * 3600 + minute * 60 + double(second));
                                cell.NumberFormat = type == OFTDate ? QStringLiteral("yyyy-mm-dd")
                                                                    : QStringLiteral("yyyy-mm-dd hh:mm:ss");
                                // SerialOf found no such calendar date, so the cell falls back to
                                // the text GDAL gives for the field, already stored above.
                                if (std::isnan(cell.Value)) {
                                    cell.Kind = TExcelAdapter::TCellKind::Text;
                                    cell.NumberFormat.clear();
                                }
                            }
                            break;
                        default:
                            cell.Kind = TExcelAdapter::TCellKind::Text;
                            cell.Text = QString::fromUtf8(OGR_F_GetFieldAsString(feature, f));
                            break;
                        }
                    }
                    // Empty cells are not stored. In the second reading an empty field also
                    // removes what the first one left there, so that a typed column does not keep
                    // a stray text from the plain reading.
                    if (cell.Kind != TExcelAdapter::TCellKind::Empty) sheet.Cells[{row, f}] = cell;
                    else if (AOnly) sheet.Cells.erase({row, f});
                }
                OGR_F_Destroy(feature);
                ++row;
            }
        };
        // The plain reading has to come first, since the second one overwrites and erases cells in
        // the same map.
        readLayer(layer, 0, nullptr);
        if (headed && l < GDALDatasetGetLayerCount(headed.get())) {
            OGRLayerH below = GDALDatasetGetLayer(headed.get(), l);
            OGRFeatureDefnH plainDefinition = OGR_L_GetLayerDefn(layer);
            OGRFeatureDefnH belowDefinition = OGR_L_GetLayerDefn(below);
            std::vector<bool> typed(size_t(OGR_FD_GetFieldCount(belowDefinition)), false);
            bool any = false;
            for (int f = 0; f < int(typed.size()) && f < OGR_FD_GetFieldCount(plainDefinition); ++f) {
                const OGRFieldType above = OGR_Fld_GetType(OGR_FD_GetFieldDefn(plainDefinition, f));
                const OGRFieldType under = OGR_Fld_GetType(OGR_FD_GetFieldDefn(belowDefinition, f));
                // For a column with the heading "Start" above dates, the plain reading sees text
                // and the headed one a date, so the column is flagged. A column that is text in
                // both readings, or already typed in the plain one, keeps its first cells.
                typed[size_t(f)] = above == OFTString && under != OFTString;
                any = any || typed[size_t(f)];
            }
            // The headed layer has used up row 0 as field names, so its first feature is sheet row
            // 1, and the heading text from the plain reading stays in place.
            if (any) readLayer(below, 1, &typed);
        }
        loaded.push_back(sheet.Sheet());
    }
    // A worksheet without cells still counts as loaded; this is reached only when the workbook has
    // no layer at all.
    if (loaded.empty()) Fail(AFileName, QStringLiteral("no worksheet"));
    return loaded;
}

void RegisterXlsWorkbookReader() {
    ExcelXlsReaderSlot() = &ReadXlsWorkbook;
}

} // namespace quarvo
