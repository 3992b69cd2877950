// The export of a data grid into a file. TQuarvoCxExport writes one table view as it is shown: a line of the
// captions of the shown columns in their shown order, then the filtered rows in display order; integer and real
// columns go to spreadsheets (XLSX, XLS, XML) as numbers, every other cell as its display text, so a date before 30
// December 1899 arrives as its text too. TSpreadSheetExport writes a grid with detail levels into one sheet: each
// master row with a header line and the rows of the detail view open below it (see ExportToExcel).
#pragma once

#include "ui/grid/TQuarvoCxSheet.h"

#include <QString>

namespace quarvo {

class TQuarvoCxGrid;
class TQuarvoCxTableView;

// What the cells of integer and real columns hold: the number and its display text (sc_All); the number alone, for
// the formats that write numbers as numbers (XLSX, XLS, XML); the display text alone, as a text cell, for the formats that
// write only texts (HTML, text).
enum class TQuarvoCxSheetContent : quint8 { sc_All, sc_Numbers, sc_Texts };

class TQuarvoCxExport {
public:
    TQuarvoCxExport(const QString& AFileName, TQuarvoCxSheetFormat AFormat, TQuarvoCxTableView* AView);

    // All filtered records (not only the shown page); expanded groups and details; the file is a spreadsheet.
    bool SaveAll = true;
    bool Expand = false;
    bool ExcelExport = false;
    // Between the cells of a text file.
    QChar Separator = QLatin1Char('\t');

    // The view's cells into the sheet. A grouped view writes each group row as a line of its caption before its
    // rows; with AExpand every group and row, else only the groups and rows the view shows. AContent leaves out
    // what the file's format does not write.
    static void FillSheet(const TQuarvoCxTableView& AView, TQuarvoCxSheet& ASheet, bool AExpand,
                          TQuarvoCxSheetContent AContent = TQuarvoCxSheetContent::sc_All);
    // Writes the file; a failure raises EQuarvoError.
    void DoExport();

private:
    // The lines FillSheet gives for sc_Texts, each written to the file as it is read, every line with a cell per
    // column.
    static void WriteText(const TQuarvoCxTableView& AView, bool AExpand, TQuarvoCxSheet::TTextFile& AFile);

    QString FFileName;
    TQuarvoCxSheetFormat FFormat;
    TQuarvoCxTableView* FView;
};

class TSpreadSheetExport {
public:
    explicit TSpreadSheetExport(TQuarvoCxGrid* ACxGrid);

    // False for an empty file name (nothing touched), for a grid without a level or a table, and when writing
    // raised. Else the sheet is built (the root view's rows in display order: before the first one a header line of
    // every column, hidden ones included, in column order; each row's display texts; after a master row the header
    // line and the rows of the detail view open below it, as that view filters and sorts them, or an empty row when
    // none is open; header cells silver with thin borders; then a first column with "-" beside each master row
    // followed by a detail header, down to the first row without a second cell; the first two cells of the
    // first row merged, silver and bordered, and the first column 20 wide) and written in the format of the name's
    // extension (an extension that names no format writes nothing and answers false).
    bool ExportToExcel(const QString& AFileName, QChar ASeparator = QLatin1Char('\t'));
    // The built sheet (after ExportToExcel).
    const TQuarvoCxSheet& Sheet() const { return FSheet; }

private:
    bool BuildSheet();

    TQuarvoCxGrid* FGrid;
    TQuarvoCxSheet FSheet;
};

} // namespace quarvo
