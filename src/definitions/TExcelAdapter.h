// The spreadsheet adapter: a workbook of worksheets whose cells hold texts, numbers and dates with their number
// formats, between in-memory tables and workbook files.
//
// Office Open XML workbooks (.xlsx) are written through libxlsxwriter and read by an own reader over libzip and
// QXmlStreamReader, which keeps each cell's kind (text, number, boolean as number, ISO date) and the number format of
// its style (styles.xml cellXfs and numFmts; built-in formats 14 to 22 and 45 to 47 are date or time formats).
// Older binary workbooks (.xls) are read by the reader in ExcelXlsReaderSlot, which the GIS folder binds at start-up
// (GDAL's XLS driver); without it loading one raises.
//
// ConnectTable writes a table into the active worksheet from RowIndex; SheetToTable fills a table from a worksheet
// with one column class per worksheet column (time, date, date-time, text).
//
// Rows and columns count from 0. No reading operation raises for a position: an absent cell, a row or column beyond
// the last give an empty text, -1 or false. Loading and saving raise EExcelAdapterError and leave the workbook as it
// was; ConnectTable passes on what writing a cell raises and ends its update bracket on the way.
#pragma once

#include "platform/Exceptions.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <map>
#include <vector>
#include <utility>

namespace quarvo {

QUARVO_DECLARE_EXCEPTION(EExcelAdapterError, Exception, "The spreadsheet file could not be read")

class TQClass_Table;
class TStringList;
enum class TExportHeaderType : quint8;

// The class of a column read by SheetToTable.
enum class TColType : quint8 { ct_Time, ct_Date, ct_DateTime, ct_Text };

// One column read by SheetToTable: its index in the worksheet and its class.
struct TColumn {
    int FColIndex = 0;
    TColType FColType = TColType::ct_Text;
};

// Whether an Excel number format code shows a date or a time: a d, m, y, h or s outside quotes, brackets and escaped
// characters. A time format shows an h or an s and neither d nor y.
bool ExcelFormatIsDateTime(const QString& ACode);
bool ExcelFormatIsTime(const QString& ACode);
// The Excel code of a run-time library date or time pattern ("dd.mm.yyyy hh:nn:ss" → "dd.mm.yyyy hh:mm:ss").
QString ExcelFormatFromDatePattern(const QString& APattern);

class TExcelAdapter {
public:
    // What a cell holds: nothing, a text, a number (a boolean reads as 0 or 1) or a date (days since 30 December 1899).
    enum class TCellKind : quint8 { Empty, Text, Number, Date };

    // A new workbook with one empty worksheet captioned text 8368 with 1, the first one active; RowIndex 0.
    TExcelAdapter();

    // Replaces the workbook by the file's; the first worksheet becomes active. A file that cannot be read (missing,
    // no spreadsheet) raises EExcelAdapterError and leaves the workbook as it was. The ending ".xls" (any case)
    // reads the older binary format.
    void LoadFromFile(const QString& AFileName);
    // Writes the workbook (every worksheet, every cell with its kind and format) as .xlsx; an existing file is
    // replaced only when the whole file was written. A failure raises EExcelAdapterError.
    void SaveToFile(const QString& AFileName) const;
    // Shows a written workbook to the user through the user-interface bridge's document display, whatever the
    // answer; a failed showing is not reported. True when a display is bound (the program knows how to show it).
    static bool CheckShowExcelFile(const QString& AFileName);

    int SheetCount() const { return int(FSheets.size()); }
    // EListError outside 0 to SheetCount - 1.
    void SetActiveSheetIndex(int AIndex);
    int ActiveSheetIndex() const { return FActive; }
    // Makes the worksheet active, adding worksheets captioned text 8368 with their 1-based number up to it.
    void SetActiveWorksheet(int AIndex);
    // The active worksheet's caption.
    QString ActiveWorkSheetCaption() const { return FSheets[FActive].Name; }
    // The first 31 characters with each of / \ [ ] * ? : as a blank; an empty result keeps the old caption.
    void SetActiveWorkSheetCaption(const QString& ACaption);
    // Adds the captions of all worksheets to AList, sorted and each once; the last worksheet is active afterwards.
    void GetSheets(TStringList& AList);

    // The row at which ConnectTable writes the next table.
    int RowIndex() const { return FRowIndex; }
    void SetRowIndex(int Value) { FRowIndex = Value; }

    // Writes the table into the active worksheet from RowIndex: a heading row first when AHeaderType is not
    // meh_None and RowIndex is 0, then one row per record; RowIndex ends after the last row. Empty values write no
    // cell; texts and memos as texts, integers and reals as numbers, dates and time stamps as dates in the short date
    // (and long time) format, a date before 30 December 1899 as its text; other kinds leave the cell empty.
    void ConnectTable(const TQClass_Table& ATable, TExportHeaderType AHeaderType, const QString& AUnitSystem);
    // Fills the empty table from the first worksheet captioned ASheet (case ignored; else the active one): one field
    // "Col" + three digits per kept column, one record per row from the first data row.
    void SheetToTable(const QString& ASheet, bool AFirstLineHeader, TQClass_Table& ATable);

    // The number of rows of the active worksheet: the last row that holds a cell, plus 1.
    int RowCount() const;
    // The last column that holds a cell, plus 1.
    int ColumnCount() const;
    // The text of the cell; empty for a cell that holds nothing.
    QString GetCellValue(int ARow, int AColumn) const;
    // The cell's text without leading and trailing blanks.
    QString GetValue(int ARow, int ACol) const;
    // The first row from 0 whose cell in AColumn reads AValue (case-sensitive), stopping at the first empty cell;
    // -1 when not found.
    int FindStrValue(int AColumn, const QString& AValue) const;
    TCellKind CellKind(int ARow, int AColumn) const;
    // The number or date of the cell; 0 for other cells.
    double CellNumber(int ARow, int AColumn) const;
    QString CellNumberFormat(int ARow, int AColumn) const;

    // Creates the cell (when missing) and sets its text.
    void SetCellText(int ARow, int AColumn, const QString& AText);
    // A number cell with an optional number format code ("#0.00"); its text is the number.
    void SetCellNumber(int ARow, int AColumn, double AValue, const QString& ANumberFormat);
    // A date cell (days since 30 December 1899) shown with the number format code ANumberFormat.
    void SetCellDate(int ARow, int AColumn, double ADate, const QString& ANumberFormat);
    // The horizontal alignment of an existing cell: 0 left, 1 centre, 2 right.
    void SetCellHorAlign(int ARow, int AColumn, int AAlign);
    // The width of every column of the active worksheet from its longest cell text.
    void FitColumnWidths();
    void ApplyBestFit() { FitColumnWidths(); }
    // The width in characters a column was fitted to; 0 when never fitted.
    double ColumnWidth(int AColumn) const { return FSheets[FActive].Widths.value(AColumn); }

    // Around many cell changes; nothing is written before SaveToFile, so they only count.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { if (FUpdateCount > 0) --FUpdateCount; }
    void SuspendUpdates() { BeginUpdate(); }
    void ResumeUpdates() { EndUpdate(); }
    bool UpdatesSuspended() const { return FUpdateCount > 0; }

private:
    struct TCell {
        TCellKind Kind = TCellKind::Empty;
        qint8 HorAlign = -1;   // -1: not set
        double Value = 0;
        QString Text;
        QString NumberFormat;
    };
    struct TSheet {
        QString Name;
        std::map<std::pair<int, int>, TCell> Cells;
        QMap<int, double> Widths;
    };
    TCell& Cell(int ARow, int AColumn);
    const TCell* FindCell(int ARow, int AColumn) const;
    void LoadXlsx(const QString& AFileName);
    void LoadXls(const QString& AFileName);

    QVector<TSheet> FSheets;
    int FActive = 0;
    int FRowIndex = 0;
    int FUpdateCount = 0;
};

// One cell and one worksheet as the reader of older binary workbooks gives them.
struct TExcelReadCell {
    int Row = 0;
    int Column = 0;
    TExcelAdapter::TCellKind Kind = TExcelAdapter::TCellKind::Empty;
    double Value = 0;
    QString Text;
    QString NumberFormat;
};
struct TExcelReadSheet {
    QString Name;
    std::vector<TExcelReadCell> Cells;
};
// The worksheets of the .xls file in their order; a file it cannot read raises EExcelAdapterError.
using TExcelXlsReader = std::function<std::vector<TExcelReadSheet>(const QString& AFileName)>;
// The slot of that reader, empty until a higher folder binds it at start-up.
TExcelXlsReader& ExcelXlsReaderSlot();

} // namespace quarvo
