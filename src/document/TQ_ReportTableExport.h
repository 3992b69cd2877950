// The export of a report element's computed table, as it was last calculated for its page: the column titles, the
// table into a worksheet of a spreadsheet workbook, and the two user commands of the graphics window, export to a
// spreadsheet file (.xlsx) and to a separated text file. The report element answers IQuarvoReportTable.
//
// Nothing is recomputed here. Without a computed table the worksheet export returns its start row and the commands
// do nothing. Numbers and dates that cannot be read are written as text. A cancelled file dialog writes nothing;
// failures of the workbook or the file pass on to the caller, and the workbook's updates are resumed on every path.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/StringList.h"

#include <QString>

namespace quarvo {

class TExcelAdapter;

// The sources of one column's export title: ColumnName (column parameters 5), the final title (translated, rich
// or plain), UseRTFColumnTitle (column parameters 11) and the column's text (text parameters 1).
struct TReportColumnTitleSource {
    QString ColumnName;
    QString FinalTitle;
    bool UseRTFColumnTitle = false;
    QString Text;
};

// A report element's definition and computed table, as the exports read them.
class IQuarvoReportTable {
public:
    QUARVO_INTERFACE(IQuarvoReportTable, "{5E0C3B7A-2D41-4F6B-9A8E-71C2D4B9E036}")
    virtual bool ReportHasComputedTable() = 0;
    // The columns of the report definition.
    virtual int ReportColumnCount() = 0;
    virtual TReportColumnTitleSource ReportColumnTitleSource(int AColumn) = 0;
    // The lines of the computed table and their cells (cell property 2).
    virtual int ReportLineCount() = 0;
    virtual int ReportCellCount(int ALine) = 0;
    virtual QString ReportCellText(int ALine, int ACell) = 0;
    // The column default of column ACell: CellTextFormat (2 number, 4 date) and HorAlign; false without one.
    virtual bool ReportColumnDefault(int AColumn, quint8& ACellTextFormat, quint8& AHorAlign) = 0;
    // The TextAlign of the font of the cell's design; false for a cell without design.
    virtual bool ReportCellDesignTextAlign(int ALine, int ACell, quint16& ATextAlign) = 0;
    // The AGS lines of the table (appended). AColumnCount is shared by the reports of one export, starts at 0 and
    // is set once a report wrote header rows; while it is 0 a report writes its header rows first.
    virtual void ReportAddAGSLines(TStringList& ALines, qint32& AColumnCount) = 0;
    virtual QString ReportDataSource() = 0;
    virtual void SetReportDataSource(const QString& ADataSource) = 0;

protected:
    ~IQuarvoReportTable() = default;
};

// The export title of one column: ColumnName, else the final title (as plain text when it is rich text), else the
// text with every "$" a blank, trimmed; CR LF and CR become one blank each.
QString ReportColumnExportTitle(const TReportColumnTitleSource& ASource);
// Appends the non-empty export titles in column order.
void ReportColumnTitles(IQuarvoReportTable& AReport, TStringList& AList);
// The computed table into worksheet AWorksheet from row AStartRow (titles into row 0 first when AStartRow is 0);
// answers the row after the last written line.
int ExportReportToWorksheet(IQuarvoReportTable& AReport, TExcelAdapter& AExcel, int AWorksheet, int AStartRow);
// The lines of the separated text file: the joined non-empty titles, then one line per table line whose cells are
// not all blank. A cell holding the separator or a double quote is quoted, its quotes doubled. Line breaks inside
// cells are removed: the line's text is split at each CR, the parts are trimmed and joined by one blank (empty
// parts dropped), and a remaining LF is a blank too.
TStringList ReportSeparatedText(IQuarvoReportTable& AReport, QChar ASeparator);
// Writes the separated text file (the user's list separator).
void SaveReportSeparatedText(IQuarvoReportTable& AReport, const QString& AFileName);

// The user commands: the save dialog (8844 under "ExportExcelReports", 4690 under "ExportCSVReports"), then the
// workbook, which is then shown (TExcelAdapter::CheckShowExcelFile), or the file. Nothing without a computed table
// or when the dialog is cancelled.
void ExportReportToExcel(IQuarvoReportTable& AReport);
void ExportReportToCSV(IQuarvoReportTable& AReport);

} // namespace quarvo
