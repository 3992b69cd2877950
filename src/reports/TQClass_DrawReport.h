// The report table element: a tabular report placed on a layout page inside an object frame. It keeps only its
// position record and its report parameters; the cell layout is built by CreateElementPictures, measured and split
// over pages (at most 1001) by CalcDraw, and the lines of the page the document shows are drawn by DrawToDevice:
// header, background, cell texts, pictures and bar codes, grid lines and boundary, or an error outline when there is
// nothing to show.
//
// The element also serves the document as a calculation engine (columns from macros, the content as text or as a
// table) and the exports (IQuarvoReportTable). A calculation never raises: the page limit leaves CalcOK false with
// CalcError 4, and a line higher than the element is clamped to its height so that pagination always ends.
#pragma once

#include "document/IQuarvoReportCalculation.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "document/TQ_ReportTableExport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_Report.h"

#include <memory>

namespace quarvo {

class TQClass_DrawText;
class TQClass_DocumentItem;
class TQClass_DrawRectangle;
class TQClass_Line;
class TQClass_QReportCell;
class TQClass_QReportHeader;
class TQClass_QuarvoObject;
class TQClass_QuarvoTree;
class TQClass_Report;
class TQClass_ReportParams;
class TQClass_ReportDataSource;
class TQClass_QReport;
class TQClass_Table;

// Class 250, kind QLOT_DrawReport: 1 Basic (sort id 1), 2 ReportParams (sort id 2).
class TQClass_DrawReport : public TQClass_GraphicElementar,
                           public IQuarvoReportTable,
                           public IQuarvoReportCalculation {
    QUARVO_CLASS(TQClass_DrawReport, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 250;
    // The largest page count a report reaches; the next page break stops the pagination with CalcError 4.
    static constexpr int MaxReportPages = 1000;
    // The error outline colours (TColor, 0x00BBGGRR): no database, a failed calculation with pictures, no pictures.
    static constexpr TColor ErrorColorNoDatabase = 0xFF0000;
    static constexpr TColor ErrorColorCalculation = 0x0000FF;
    static constexpr TColor ErrorColorNoPictures = 0xFF00FF;
    ~TQClass_DrawReport() override;

    // ---- persisted-object operations ----
    void InitProperties() override;
    // FlexPages with page count 1, no legend items, no layout, both offsets 0.
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // The element name, else text 3033 "Report".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 71; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The child the property tree selects first, by the report's kind; none for an unknown kind.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;

    TQClass_ReportParams* ReportParams() const;
    // The report definition; none before the children exist.
    TQClass_Report* Report() const;
    // The calculated cell layout; none until the first CreateElementPictures that built one.
    TQClass_GraphicDrawReport* GraphicDrawReport() const { return FGraphicDrawReport.get(); }
    // Takes the layout over in place of the calculated one (the document's calculation by call and the tests).
    void SetGraphicDrawReport(std::unique_ptr<TQClass_GraphicDrawReport> ALayout);
    TFlexPages& FlexPages() const { return *FFlexPages; }

    // ---- calculation ----
    void CreateElementPictures() override;
    void CalcDraw(TQuarvoDC* CalcDC) override;
    bool HasPict() const override;
    int CALC_GetPageCount() override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    QString GetObjName() const override;
    int GetDataSourceType() const override;
    bool CanExportToExcel() const override { return CalcOK && HasPict(); }
    // The AGS contribution: nothing without a layout. While ColumnCount is 0 the trimmed non-empty rows of the
    // first column's final title (split at CR) come first, and ColumnCount becomes the number of comma-separated
    // items of the second row when there are two rows or more; then the layout's lines joined by ",", unquoted.
    void IntExportToAGS(TStringList& List, qint32& ColumnCount);
    // The layout's lines joined by the user's list separator, the lines joined by CR LF; empty without a layout.
    QString PORTAL_RenderText() override;
    bool DisableMFrameObjektListWork() const override;
    bool CanDrawReport() const { return CalcOK && FGraphicDrawReport != nullptr; }
    // HeaderWithoutData of the report's header.
    bool DrawHeadersWithoutData() const;
    bool IsMergeAllMFrameObjectsStatistic() const;

    // ---- pages and drawing ----
    // The page to draw: the document's active page when the report has that many pages, page 1 of a one-page report
    // with SinglePageContinue; false when the report has no page there.
    bool CheckDrawReport(int& DrawPage) const;
    // The Y below the last line of the drawn page; YPos when there is none. The argument does not choose the page.
    int GetPagePictEnd(int PageNumber) const;
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;
    void SetExtention() override;
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    void GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) override;

    // ---- services ----
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    void PropertyChangeRedraw(TQ_Quarvo* Sender) override;
    void PropertyChangeCalcDraw(TQuarvoDC* CalcDC, TQ_Quarvo* Sender) override;
    void LoadSgnSymTabs(const QString& ChangeQUARDEF) override;
    bool LanguageChangedNeedsDATARefresh() const override;
    void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) override;
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    bool QView_HasQVSelectors(TStringList& List) override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) override;
    void PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) override;
    void LEGEND_FinalCalculation() override;
    TQClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) override;
    // Text 2715: the lists are empty while the element is linked to no object.
    QString TabList_GetInfoHint(int PropID) const override;
    // The entries of the selection list of property PropID of the edited object PropQuarvo (data sources, data
    // types, layer tables): an image of the property images, a tab and the text.
    void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) override;
    // The macros the edited object may use; InfoHint text 2715. The tree stays empty without the element's object
    // or the database object. True.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The fields of the final data table of the report (and the master data with AAddStammOverMes).
    void AddFinalDescParameters(TQClass_QuarvoTree* ATree, TLTO_BuildFieldListOptions AAddTableOptions,
                                bool AAddStammOverMes, bool AAppendStammTabDesc);
    // By the final data-source description: "->SMPREP" 9, "->FILREP" 8, any other 1.
    quint32 GetDataSourceInvType();
    // Whether a change of Sender rebuilds the pictures: one of its owners is a cell design, a year-statistics,
    // grain-size, laboratory-text or footer-line setting.
    static bool ChangeRebuildsPictures(const TQ_Quarvo* Sender);

    // ---- IQuarvoReportCalculation ----
    void DATA_DefineCols(const TStringList& AMacroCollection) override;
    void GetContentSeparated(TStringList& AList, QChar ADelimiter, bool ARemoveLineFeeds) override;
    void GetContentTable(TQClass_Table& ATable) override;

    // ---- IQuarvoReportTable ----
    bool ReportHasComputedTable() override { return HasPict(); }
    int ReportColumnCount() override;
    TReportColumnTitleSource ReportColumnTitleSource(int AColumn) override;
    int ReportLineCount() override;
    int ReportCellCount(int ALine) override;
    QString ReportCellText(int ALine, int ACell) override;
    bool ReportColumnDefault(int AColumn, quint8& ACellTextFormat, quint8& AHorAlign) override;
    bool ReportCellDesignTextAlign(int ALine, int ACell, quint16& ATextAlign) override;
    void ReportAddAGSLines(TStringList& ALines, qint32& AColumnCount) override;
    QString ReportDataSource() override;
    void SetReportDataSource(const QString& ADataSource) override;

    // ---- run-time fields ----
    qint32 HorizontalAlignOffset = 0;
    qint32 VerticalAlignOffset = 0;

    // The options of a basic report's summary table and of a basic query report's frame result.
    static TSVO_InterpretationTypes BasicMeasurementOptions(const TQClass_ReportDataSource& ASource);
    static TSVO_InterpretationTypes BasicQueryOptions(const TQClass_Report& AReport);

private:
    // The text element, rectangle element and margins a drawing pass lends its parts.
    struct TDrawPass;
    // The frame's current object and what the object loop collected (TQClass_DrawReportData.cpp).
    struct TReportBuild;

    // ---- data building (TQClass_DrawReportData.cpp) ----
    // The cell layout of the current selection; none when the frame gives no data.
    std::unique_ptr<TQClass_GraphicDrawReport> BuildReportLayout();
    // The layout of the grid with the footers of basic and statistics reports; none without a grid.
    std::unique_ptr<TQClass_GraphicDrawReport> BuildCellLayout(std::unique_ptr<TQClass_QReport> AGrid);
    // The grid over the frame's objects, object by object (in a multi-object frame only object MFrameObjIndex
    // when it is set; the loop stops on the progress window's cancel); none without objects.
    std::unique_ptr<TQClass_QReport> CreateFrameReport();
    // The grid of one run of the frame query for the whole frame (no frame object id); none without the query.
    std::unique_ptr<TQClass_QReport> CreateFrameQueryReport();
    void AddObjectReports(TReportBuild& ABuild);
    // The first field of the object-id query's rows for the current frame object; empty without one.
    void ObjectIDQueryIds(TReportBuild& ABuild, TStringList& AIds);
    // One object grid per run of ids whose first 10 characters agree, the location loaded from the first of them.
    void AddIdQueryReports(TReportBuild& ABuild, TStringList& AIds);
    // The object's grid appended to the collected one (after a page break with PageBreakOnNewObject); a grid
    // without lines adds nothing.
    void AddObjectReport(TReportBuild& ABuild);
    std::unique_ptr<TQClass_QReport> CreateObjectReport(TReportBuild& ABuild);
    std::unique_ptr<TQClass_QReport> CreateObjectTableReport(TReportBuild& ABuild);
    std::unique_ptr<TQClass_QReport> CreateMeasurementReport(TReportBuild& ABuild);
    // The grid of the table: one grid column per report column (or per field with columns from the data source);
    // none without table rows (unless the table carries class data), measurement-data list or scale parameters.
    std::unique_ptr<TQClass_QReport> CreateQReportFromTable(TQClass_QuarvoObject* AObject, TQClass_Table* ATable,
                                                            int ATranslation, const TStringList* AList);
    // The object's table a statistic runs over: its data sequence or final data table, else an empty table of that
    // structure made into AEmpty; none without structure.
    TQClass_Table* StatisticDataTable(const TQClass_Report& AReport, TQClass_QuarvoObject* AObject,
                                      std::unique_ptr<TQClass_Table>& AEmpty);
    // The statistic merged over the measurement data of all frame objects.
    std::unique_ptr<TQClass_QReport> CreateMergedStatisticReport();
    // The statistic over the whole result of the frame query, or over the data tables of all frame objects; none
    // without frame objects, measurement-data list or statistic parameters.
    std::unique_ptr<TQClass_QReport> CreateQueryStatisticReport();
    // Picture cells of archive-document columns whose object has no document of the cell's name lose the name;
    // the document sets are read into the document's cache once per object.
    void CheckPictureDocuments();
    std::unique_ptr<TQClass_GraphicDrawReport> CreateObjectYearStatistic(const TStringList& AIds);
    std::unique_ptr<TQClass_GraphicDrawReport> CreateFrameYearStatistic();
    std::unique_ptr<TQClass_GraphicDrawReport> YearStatisticLayout(const TStringList& AIds, const TStringList& ATypes);
    // The grain-size report of every id with an analysis; the layout also when it stays empty.
    std::unique_ptr<TQClass_GraphicDrawReport> CreateGrainReportLayout(const TStringList& AIds,
                                                                       TGrfCalcReportType AKind, int AResultField);

    // A change that rebuilds the pictures rebuilds them (true); any other refreshes the layout's column defaults and
    // header from the definition (false).
    bool RebuildOrRefreshAfterChange(const TQ_Quarvo* Sender);
    // Splits the measured lines over pages; the widest line's width. Leaves the free space of the last page in
    // VerticalAlignOffset, or stops with CalcError 4 at the page limit.
    int Paginate(TQClass_DrawText& AMeasuringText, TWO_System* AWorld, TQuarvoDC* ACalcDC, const TRect& AMargin);
    // Ends the current page before line AIndex and opens the next; false at the page limit.
    bool StartNewPage(int AIndex);
    void CalculateAlignOffsets();
    // The Y where the lines of the page begin.
    int PageLinesTop(int APage) const;
    // A line of the table on the device or, without one, into the export block.
    static void DrawGridLine(TDrawPass& APass, const TQClass_Line& ALine, int AX1, int AY1, int AX2, int AY2);
    void DrawHeader(TDrawPass& APass, TQClass_GraphicDrawReport& ALayout, int APage);
    void DrawLine(TDrawPass& APass, int ALineIndex, int AX, int AY, int APageEnd);
    void DrawCellBackground(TDrawPass& APass, const TQClass_QReportCell& ACell, const TRect& ARect);
    void DrawCellText(TDrawPass& APass, const TQClass_QReportCell& ACell, int AColumn, const TRect& ARect);
    // The parameters a column's text may use, by the report's kind.
    void AddColumnParameters(TQClass_QuarvoTree* ATree, TQ_Quarvo* AEdited, bool AAddStammOverMes,
                             bool AAppendStammTabDesc);
    // The parts of the selection lists; each adds nothing that needs the frame's object or the measurement
    // description when there is none.
    TQClass_QuarvoObject* ListObject();
    void AddDataTypes(TStringList& AList);
    void AddMeasurementDataSources(TStringList& AList);
    void AddObjectTables(TStringList& AList, bool ABasic);
    void AddObjectManagerQuery(TStringList& AList);
    void AddDataSourceList(TStringList& AList, const TQClass_Report& AReport);
    // The archived document of a picture cell: the first document of the cell's name in the cached set of the
    // object the cell's text links to; none without a cache, set or document.
    TQClass_DocumentItem* FindCellDocument(const TQClass_QReportCell& ACell) const;
    void DrawPictureCell(TDrawPass& APass, const TQClass_QReportCell& ACell, int AColumn, const TRect& ARect);

    std::unique_ptr<TQClass_LegendItems> FLegendItems;
    std::unique_ptr<TQClass_GraphicDrawReport> FGraphicDrawReport;
    std::unique_ptr<TFlexPages> FFlexPages;
    // The dynamic column widths were prepared in this CreateElementPictures run.
    bool FColWidePrepared = false;
};

} // namespace quarvo
