// The spreadsheet adapter: a workbook of worksheets whose cells hold texts, read from and written to Office Open
// XML spreadsheets (.xlsx). Writing goes through libxlsxwriter; reading takes the archive apart with libzip and reads
// the workbook, the shared strings and the worksheets with QXmlStreamReader (cell values as their texts: shared and
// inline strings, numbers as stored). Older binary workbooks (.xls) are not read: loading one raises the adapter's
// error (EExcelAdapterError) and changes nothing.
//
// Rows and columns count from 0.
#pragma once

#include "platform/Exceptions.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

namespace quarvo {

QUARVO_DECLARE_EXCEPTION(EExcelAdapterError, Exception, "The spreadsheet file could not be read")

class TExcelAdapter {
public:
    // A new workbook with one empty worksheet, the first one active.
    TExcelAdapter();

    // Replaces the workbook by the file's; the first worksheet becomes active. A file that cannot be read (missing,
    // no spreadsheet, an .xls workbook) raises EExcelAdapterError and leaves the workbook as it was.
    void LoadFromFile(const QString& AFileName);
    // Writes the workbook (every worksheet, every cell as text) as .xlsx; an existing file is replaced. A failure
    // raises EExcelAdapterError.
    void SaveToFile(const QString& AFileName) const;

    int SheetCount() const { return int(FSheets.size()); }
    // EListError outside 0 to SheetCount - 1.
    void SetActiveSheetIndex(int AIndex);
    int ActiveSheetIndex() const { return FActive; }
    // The number of rows of the active worksheet: the last row that holds a cell, plus 1.
    int RowCount() const;
    // The text of the cell; empty for a cell that holds nothing.
    QString GetCellValue(int ARow, int AColumn) const;
    // Creates the cell (when missing) and sets its text.
    void SetCellText(int ARow, int AColumn, const QString& AText);

    // Around many cell changes; nothing is written before SaveToFile, so they only count.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { if (FUpdateCount > 0) --FUpdateCount; }

private:
    struct TSheet {
        QString Name;
        QMap<QPair<int, int>, QString> Cells;
    };
    QVector<TSheet> FSheets;
    int FActive = 0;
    int FUpdateCount = 0;
};

} // namespace quarvo
