// The computed report as a grid: columns of cells, so that row r of the report is cell r of every column. Report
// generators fill it row by row; the grid then removes duplicate, repeated and empty rows and marks empty columns
// by the settings of the report's column definitions (column k of the grid belongs to definition k).
//
// No operation raises for missing data: a cell outside the grid is none and its text empty; the removals do
// nothing on a grid without columns or whose columns hold different numbers of cells; a grid column without a
// column definition counts as visible and is removed from nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "elements/TQClass_QReportCells.h"

#include <QString>

namespace quarvo {

class TQClass_ReportCols;

// The kind of a laboratory-report row, carried by its first cell's LaborCellFlag, and whether it may be dropped.
enum class TQReportLaborCellFlag : quint8 {
    qrcf_ReportLaborParameterLine,
    qrcf_ReportLaborTextLineFixed,
    qrcf_ReportLaborNewPageFixed,
    qrcf_ReportLaborDynCaptionFixed,
    qrcf_ReportLaborTextLineRemove,
    qrcf_ReportLaborNewPageRemove,
    qrcf_ReportLaborDynCaptionRemove
};

// Class 375, the owned cells of a grid column or of a layout line.
class TQClass_QReportCells : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportCells, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 375;
    void InitProperties() override;

    // None outside the list.
    TQClass_QReportCell* Cell(int Index) const;
    // A new cell of type rpct_Simple, appended.
    TQClass_QReportCell* AddCell();
    // A new cell with the text, a design of that width and the design font's special alignments, appended.
    TQClass_QReportCell* AddDesignCell(int AWidth, const QString& AText = QString(), quint8 AHorAlign = 0,
                                       quint8 AVerAlign = 0);
};

// Class 372, one grid column: child 1 Cells.
class TQClass_QReportColumn : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportColumn, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 372;
    void InitProperties() override;
    TQClass_QReportCells* Cells() const;
};

// Class 373, the columns of a grid.
class TQClass_QReportColumns : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportColumns, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 373;
    void InitProperties() override;

    // None outside the list.
    TQClass_QReportColumn* Column(int Index) const;
    TQClass_QReportColumn* AddColumn();
    // Frees cell ARow of every column that has one.
    void DeleteLine(int ARow);
};

// Class 374, the grid: child 1 Columns.
class TQClass_QReport : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReport, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 374;
    void InitProperties() override;

    TQClass_QReportColumns* Columns() const;
    int ColumnCount() const;
    // The cell count of the first column, 0 without columns.
    int LineCount() const;
    // Every column holds as many cells as the first one.
    bool IsSimpleGrid() const;
    TQClass_QReportCell* GetCell(int AColumn, int ARow) const;
    QString GetCellText(int AColumn, int ARow) const;

    // Deletes every row that holds no text in a visible column from AFirstColumn on, unless its first cell is a
    // text row (rpct_SimpleBottomWide) or a row holds a page break. Nothing for a first column outside the grid.
    void DeleteEmptyLines(const TQClass_ReportCols& ACols, int AFirstColumn);
    // The removals in their order: empty rows from EmptyCheckCol (with RemoveEmptyLines), duplicate rows (all
    // later repetitions with RemoveLinesDistinct, else consecutive ones with RemoveDuplicateLines), repeated
    // entries of the columns that ask for it, empty rows from column 0 (always), empty rows from EmptyCheckCol again
    // (with RemoveEmptyLines), and the lines that columns take from other columns.
    void CheckRemoveLines(const TQClass_ReportCols& ACols, bool RemoveDuplicateLines, bool RemoveEmptyLines,
                          int EmptyCheckCol, bool RemoveLinesDistinct);
    // Sets IsEmptyColumn of every column definition: an invisible column is empty; a visible one with
    // RemoveEmptyColumn is empty when no cell holds a text other than blanks or RemoveEmptyColumnString (compared
    // without regard to case).
    void CheckRemoveColumns(const TQClass_ReportCols& ACols) const;
    // Appends a copy of every row of the other grid (designs included); nothing for none or a grid with another
    // number of columns.
    void AddReport(const TQClass_QReport* AOther);
    // Appends a page-break row: rpct_NewPage in the first column, rpct_Null in the others.
    void AddNewPage();

private:
    // The texts of the row in the visible columns, in column order.
    QString RowKey(const TQClass_ReportCols& ACols, int ARow) const;
    void RemoveDuplicateRows(const TQClass_ReportCols& ACols, bool ADistinct);
    void RemoveRepeatedEntries(const TQClass_ReportCols& ACols);
    void TakeLinesFromOtherColumns(const TQClass_ReportCols& ACols);
};

} // namespace quarvo
