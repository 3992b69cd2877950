// The sheet a grid is exported into: cells holding a text or a number, with a fill colour and thin borders, merged
// ranges and column widths; and its writers, chosen by the file's extension (compared without case): ".xlsx" an
// Office Open XML workbook, ".xls" a BIFF8 workbook (TQuarvoXlsWriter), ".xml" a spreadsheet XML workbook
// (Workbook/Worksheet/Table/Row/Cell/Data), ".html" one HTML table, ".txt" text with the cells of a row joined by a
// separator. The workbooks name their one sheet "Sheet1". Rows and columns count from 0.
//
// Texts keep what they hold. In the text file a cell that holds the separator, a double quote or a line break is
// written in double quotes with its quotes doubled; every other cell as it stands.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <QStringView>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QSaveFile;

namespace quarvo {

struct TQuarvoCxSheetCell {
    QString Text;             // what the cell shows; for a number its display text (the text file writes it)
    bool IsNumber = false;    // spreadsheets (XLSX, XLS, XML) write Number instead of Text
    double Number = 0;
    bool Filled = false;      // a solid fill of the colour Fill
    TColor Fill = 0;
    bool Bordered = false;    // thin borders on all four sides
};

// The kinds of file a sheet is written as.
enum class TQuarvoCxSheetFormat : quint8 { sf_None, sf_XLSX, sf_XLS, sf_XML, sf_HTML, sf_Text };

// The cells are kept row by row, each row a vector indexed by column, so that filling goes row after row and the
// writers stream the rows in order.
class TQuarvoCxSheet {
public:
    // A row's cells by column; an empty slot is no cell.
    using TRow = std::vector<std::optional<TQuarvoCxSheetCell>>;

    void SetText(int ARow, int ACol, QString AText);
    void SetNumber(int ARow, int ACol, double ANumber, QString ADisplayText);
    // The cell, created empty when missing.
    TQuarvoCxSheetCell& Cell(int ARow, int ACol);
    // The cell; none when missing.
    const TQuarvoCxSheetCell* FindCell(int ARow, int ACol) const;
    // Room for that many rows, before a long fill.
    void ReserveRows(int ACount);
    // Moves every cell one column to the right (the widths and merged ranges too).
    void InsertFirstColumn();
    void Merge(int ARow1, int ACol1, int ARow2, int ACol2);
    // In characters.
    void SetColumnWidth(int ACol, double AWidth);
    // The last row and column that hold a cell, plus 1.
    int RowCount() const { return int(FRows.size()); }
    int ColumnCount() const { return FColumnCount; }
    // The cells of a row below RowCount.
    const TRow& Row(int ARow) const { return FRows[size_t(ARow)]; }

    struct TRange {
        int Row1, Col1, Row2, Col2;
    };
    const std::vector<TRange>& Merges() const { return FMerges; }
    const std::map<int, double>& ColumnWidths() const { return FColumnWidths; }

    // The format of a file name by its extension; sf_None for any other.
    static TQuarvoCxSheetFormat FormatOfFileName(const QString& AFileName);
    // Writes the sheet as the format; an existing file is replaced only when the whole file was written. A failure
    // raises EQuarvoError, for sf_XLS also a sheet beyond that format's limits (65,536 rows, 256 columns, 32,767
    // characters a cell), before the file is touched; sf_None writes nothing.
    void SaveToFile(const QString& AFileName, TQuarvoCxSheetFormat AFormat, QChar ASeparator) const;
    // The text-file form of one cell (see above).
    static QString TextCell(const QString& AText, QChar ASeparator);

    // A text file written in parts, each the rows of a sheet that follow the rows written before. Opening and a
    // failed write raise EQuarvoError; the file is replaced only by Commit, when the whole file was written.
    class TTextFile {
    public:
        TTextFile(const QString& AFileName, QChar ASeparator);
        ~TTextFile();
        // Every row of the sheet, with ACells cells (the missing ones empty).
        void Write(const TQuarvoCxSheet& ARows, int ACells);
        // A line written cell by cell: each cell after the first follows a separator; EndLine ends the line.
        void Cell(QStringView AText);
        // A cell already in its text-file form (TextCell with this file's separator).
        void CellAsIs(QStringView AText);
        void EndLine();
        QChar Separator() const { return QChar(FSeparator); }
        void Commit();

    private:
        void Flush();
        // Room for that many characters at FUsed.
        char16_t* Room(size_t ACount) {
            if (FUsed + ACount > FBlock.size()) Grow(ACount);
            return FBlock.data() + FUsed;
        }
        void Grow(size_t ACount);

        QString FFileName;
        char16_t FSeparator;
        std::unique_ptr<QSaveFile> FFile;
        std::u16string FBlock;   // the characters gathered, FUsed of them
        size_t FUsed = 0;
        size_t FCells = 0;       // the cells of the line begun
    };

private:
    void WriteXlsx(const QString& AFileName) const;
    void WriteXls(const QString& AFileName) const;
    void WriteXml(const QString& AFileName) const;
    void WriteHtml(const QString& AFileName) const;
    void WriteText(const QString& AFileName, QChar ASeparator) const;

    std::vector<TRow> FRows;
    int FColumnCount = 0;
    std::vector<TRange> FMerges;
    std::map<int, double> FColumnWidths;
};

} // namespace quarvo
