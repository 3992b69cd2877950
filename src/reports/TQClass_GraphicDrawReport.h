// The cell layout of a computed report: the report as printable lines of cells (row-wise, in print order), one set
// of defaults per report column (width, alignment, text format, font, the run-time flags of the column) and the
// settings of the column header. The report table element fills it from a computed grid, inserts footer and
// header lines, measures the lines and the header for pagination and reads the content back as a table or as
// separated text for the exports.
//
// Cells of a line are addressed by their position in the line, which is not always their report column (a grid
// column with fewer cells or a rpct_Null cell leaves no gap). Reading a cell outside the layout gives none or the
// empty text, never an error; an empty-line cell whose text is no number is 0 high. Measuring uses the text element
// and the device context the caller lends and releases the selected font on every path.
#pragma once

#include "charts/grain/TQ_GrainMain.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"
#include "reports/TQClass_QReport.h"

#include <QChar>
#include <QString>

namespace quarvo {

class TQClass_DrawText;
class TQClass_Font;
class TQClass_GrainFilterAnalysis;
class TQClass_GrainMain;
class TQClass_QuarvoObject;
class TQClass_QReportHeader;
class TQClass_ReportColParams;
class TQClass_ReportCols;
class TQClass_ReportFooter;
class TQClass_ReportFooterLine;
class TQClass_ReportGrainConfigA;
class TQClass_ReportGrainConfigF;
class TQClass_ReportGrainConfigMain;
class TQClass_ReportYearStat;
class TQClass_Table;
class TQuarvoDC;
class TStringList;
class TWO_System;

// Class 397, one line: child 1 Cells.
class TQClass_QReportLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportLine, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 397;
    void InitProperties() override;
    void InitRuntime() override;
    // Height, width and the flags but InsertedDynCaption, which a copy starts without.
    void AssignRuntime(TQ_Quarvo* Source) override;

    TQClass_QReportCells* Cells() const;
    // None of: dynamic caption, inserted dynamic caption, page break, footer line. A line's kind comes from what it
    // holds (a first cell that is a page-break command or carries a caption flag), so that it holds before the
    // line was measured: row numbers and footer groups are made before that.
    bool IsDataLine() const;
    // The first cell is a page-break command (rpct_NewPage).
    bool HoldsNewPageCommand() const;
    // The first cell carries a dynamic caption (a caption row of a laboratory report); an empty line or a page
    // break is none.
    bool HoldsDynCaption() const;

    // ---- run-time fields, valid after measuring, never stored ----
    qint32 GraphicLineHeight = 0;
    qint32 GraphicLineWidth = 0;
    bool IsNewPageLine = false;
    bool IsRepeatDynCaption = false;
    bool IsDynCaption = false;
    bool InsertedDynCaption = false;
    bool IsFooterLine = false;
};

// Class 398, the owned lines.
class TQClass_QReportLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportLines, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 398;
    void InitProperties() override;

    // None outside the list.
    TQClass_QReportLine* Line(int Index) const;
    TQClass_QReportLine* AddLine();
    // A new line before Index (appended when Index is outside the list).
    TQClass_QReportLine* InsertLine(int Index);
    // Appends a line with one cell of type rpct_NewPage.
    void AddNewPageCommand();
};

// Class 400, the defaults of one report column: child 1 ColParams, child 2 Font.
class TQClass_QReportColumnDefault : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportColumnDefault, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 400;
    void InitProperties() override;
    TQClass_ReportColParams* ColParams() const;
    TQClass_Font* Font() const;
};

// Class 401, one default per report column, in column order.
class TQClass_QReportColumnDefaults : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportColumnDefaults, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 401;
    void InitProperties() override;
    // None outside the list.
    TQClass_QReportColumnDefault* Default(int Index) const;
    // Every default's ColumnWidthDynamic becomes its stored ColumnWidth.
    void PrepareColumnWidthDynamic();
};

// Class 399: 1 ColumnDefaults, 2 Lines, 3 Header.
class TQClass_GraphicDrawReport : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicDrawReport, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 399;
    // The width of a cell whose column has no default and which has no design width of its own.
    static constexpr int DefaultCellWide = 400;

    void InitProperties() override;

    TQClass_QReportColumnDefaults* GetColumnDefaults() const;
    TQClass_QReportLines* GetLines() const;
    TQClass_QReportHeader* GetHeader() const;
    // None for an index outside the defaults.
    TQClass_QReportColumnDefault* GetColumnDefault(int AColumn) const;

    // Rebuilds the defaults from the report's columns. A column stays marked empty only when the column and the
    // default at its position before both say so (a position without an earlier default keeps the column's mark).
    // Then every text row (first cell rpct_SimpleBottomWide) spans the dynamic widths of the non-empty columns.
    void RefreshColumnDefaults(const TQClass_ReportCols& ACols);
    // Child 3 becomes a copy of the report's header settings; nothing for none.
    void RefreshHeader(const TQClass_QReportHeader* AHeader);
    // Refreshes defaults and header, then appends one line per grid row with copies of the row's cells in column
    // order; a column without that cell and a rpct_Null cell add nothing, and a text row's cell spans the dynamic
    // widths of the non-empty columns.
    void GenerateFromQReport(const TQClass_QReport* AReport, const TQClass_ReportCols& ACols,
                             const TQClass_QReportHeader* AHeader);

    // The design width when it is not 0, else the column default's dynamic width, else DefaultCellWide.
    int GetCellWide(int AColumn, const TQClass_QReportCell* ACell) const;
    // The column default's CellTextFormat, 0 without a default.
    quint8 GetCellFormat(int AColumn) const;
    // The cell at that position of the line; none outside the layout.
    TQClass_QReportCell* GetCell(int AColumn, int ARow) const;
    QString GetCellText(int AColumn, int ARow) const;

    // Sets the run-time fields of the line: an empty-line cell gives the height its text reads as (0 when that is
    // no number), a page break only its flag; any other line is as wide as its cells in non-empty columns and as
    // high as the highest of them (its text wrapped inside the margins, or the minimum row height of a column
    // without automatic row height). None for an index outside the lines.
    TQClass_QReportLine* CalculateSizeOfLine(int ALineIndex, TQClass_DrawText& AMeasuringText, TWO_System* AWorld,
                                             TQuarvoDC* ADeviceContext, const TRect& AMargin);
    // HeaderHeight1 from the titles of the non-empty columns measured on one line (the height of one line when
    // no title is there), HeaderHeight2 the same when the header repeats; both 0 when no header is drawn. The
    // measuring text's rich-text flag is false afterwards.
    void CalculateHeaderHeight(TQClass_DrawText& AMeasuringText, TWO_System* AWorld, TQuarvoDC* ADeviceContext,
                               const TRect& AMargin);

    // Numbers the data lines from 1: every "$%ROWNUMBER$" (any letter case) in their cells becomes the number.
    void ParseRowCountMacro();
    // Frees the caption lines that pagination inserted.
    void RemoveInsertedDynCaptions();
    // Appends a copy of every line of the collection.
    void AddLines(const TQClass_QReportLines& ALines);

    // One record per line appended to the table; cell j is written as field j. The table keeps its fields.
    void GetContentTable(TQClass_Table& ATable) const;
    // One text per line, its cells joined by the delimiter (leading empty cells add none, the character 0 joins
    // without one), split at carriage returns into trimmed non-empty parts. The parts become output lines, or with
    // ARemoveLineFeeds one line joined by blanks in which a bare line feed still breaks the line (the text up to
    // it and one blank ending one line). A line without text gives no output.
    void GetContentSeparated(TStringList& AList, QChar ADelimiter, bool ARemoveLineFeeds) const;

    // Inserts the lines of the footer after every group of data lines (AFooterLines) or before it (header lines).
    // Groups follow the footer's group column when GroupRecords is set and the column exists, else one group
    // covers all lines. Statistic lines summarise the number texts of the footer columns (UseInFooter) of the group
    // (texts that are no number stay out); a column whose statistics raised shows an empty cell. The statistics
    // are released also when filling a line fails.
    void AddFooter(const TQClass_ReportFooter& AFooter, TQClass_ReportCols& ACols, bool AFooterLines);

    // The grain-size reports (TQClass_GraphicDrawReportGrain.cpp). Each turns the column header off and appends
    // centred cells. A sieve (presieve) report of a sample with a sieve analysis writes the caption line (only with
    // DrawHeader 1) and one line per sieve; a hydrometer report of a sample with a sedimentation analysis the same
    // with one line per reading; both end with a page break in every case. The parameter report appends one line
    // of one cell: Params with the sample's grain-size macros and the empty object's general-data macros replaced.
    void AddToGrainFReport(TQClass_GrainMain& AGrainMain, const TQClass_ReportGrainConfigF& AConfig);
    void AddToGrainFPreReport(TQClass_GrainMain& AGrainMain, const TQClass_ReportGrainConfigF& AConfig);
    void AddToGrainAReport(TQClass_GrainMain& AGrainMain, const TQClass_ReportGrainConfigA& AConfig);
    void AddToGrainMainReport(TQClass_GrainMain& AGrainMain, const TQClass_ReportGrainConfigMain& AConfig,
                              TQClass_QuarvoObject& AEmptyObject);

    // The year statistics (TQClass_GraphicDrawReportYearStat.cpp): turns the column header off and appends four
    // lines per record of the year table, thirteen widths BasicCellWide each: the month captions from StartMonth,
    // the year caption with the monthly means, the captions of the half years, the year and the extremes, and
    // their values (minimum and maximum swapped with SwitchMinMax). Numbers with the settings' decimals and a point,
    // dates in the short date format unless the text holds "x"; an empty field gives an empty cell.
    void GenerateFromReportYearStat(const TQClass_Table& ATable, const TQClass_ReportYearStat& AYearStat);

    // ---- run-time fields, valid after CalculateHeaderHeight, never stored ----
    qint32 HeaderHeight1 = 0;
    qint32 HeaderHeight2 = 0;

private:
    // Lines [AStart, AEnd] as one group; the index after the inserted lines.
    int InsertFooterGroup(const TQClass_ReportFooter& AFooter, TQClass_ReportCols& ACols, bool AFooterLines, int AStart,
                          int AEnd);
    void FillFooterLine(TQClass_QReportLine& ALine, const TQClass_ReportFooterLine& AFooterLine,
                        TQClass_ReportCols& ACols, int AWidth);
    void AddGrainSieveLines(const TQClass_GrainFilterAnalysis* AAnalysis, TTrialType AKind,
                            const TQClass_ReportGrainConfigF& AConfig);
};

} // namespace quarvo
