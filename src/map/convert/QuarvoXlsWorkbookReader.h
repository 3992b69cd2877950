// The reader of older binary workbooks (.xls) for the spreadsheet adapter, on GDAL's XLS driver: one layer per
// worksheet, opened with OGR_XLS_HEADERS=DISABLE and OGR_XLS_FIELD_TYPES=AUTO so that the first row is data. A cell
// takes the kind of its column's field type: date, time and date-time columns give numbers with a date, time or
// date-time format, real and integer columns numbers, every other column texts. A column that holds a text in its
// first row takes the field types of the rows below it (the same file read with the first row as headings).
#pragma once

#include "definitions/TExcelAdapter.h"

namespace quarvo {

// The worksheets of the file; a missing file or one that is no such workbook raises EExcelAdapterError.
std::vector<TExcelReadSheet> ReadXlsWorkbook(const QString& AFileName);
// Binds ReadXlsWorkbook to the adapter's slot.
void RegisterXlsWorkbookReader();

} // namespace quarvo
