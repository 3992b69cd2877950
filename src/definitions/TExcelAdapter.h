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
    // Shows a written workbook to the user through the user-interface bridge's document display; nothing when the
    // file does not exist or no display is bound. What the display raises passes on.
    static void CheckShowExcelFile(const QString& AFileName);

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

    // A number cell with an optional number format code ("#0.00"); its text is the number.
    void SetCellNumber(int ARow, int AColumn, double AValue, const QString& ANumberFormat);
    // A date cell (days since 30 December 1899) shown with the number format code ANumberFormat.
    void SetCellDate(int ARow, int AColumn, double ADate, const QString& ANumberFormat);
    // The horizontal alignment of an existing cell: 0 left, 1 centre, 2 right.
    void SetCellHorAlign(int ARow, int AColumn, int AAlign);
    // Makes the worksheet active, adding empty worksheets up to it when the workbook has fewer.
    void SetActiveWorksheet(int AIndex);
    // The width of every column of the active worksheet from its longest cell text.
    void FitColumnWidths();
    // The width in characters a column was fitted to; 0 when never fitted.
    double ColumnWidth(int AColumn) const { return FSheets[FActive].Widths.value(AColumn); }

    // Around many cell changes; nothing is written before SaveToFile, so they only count.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { if (FUpdateCount > 0) --FUpdateCount; }
    void SuspendUpdates() { BeginUpdate(); }
    void ResumeUpdates() { EndUpdate(); }
    bool UpdatesSuspended() const { return FUpdateCount > 0; }

private:
    // What a cell holds beyond its text: a number or date with its format code, and its alignment.
    struct TCellFormat {
        enum class TKind : quint8 { Text, Number, Date } Kind = TKind::Text;
        double Value = 0;
        QString NumberFormat;
        int HorAlign = -1;   // -1: not set
    };
    struct TSheet {
        QString Name;
        QMap<QPair<int, int>, QString> Cells;
        QMap<QPair<int, int>, TCellFormat> Formats;
        QMap<int, double> Widths;
    };
    QVector<TSheet> FSheets;
    int FActive = 0;
    int FUpdateCount = 0;
};

} // namespace quarvo
