// The diagram element: the one layout element that shows every kind of diagram. It stands in a single- or
// multi-object frame, computes one result table per series through the frame's measurement-data loader, places
// its chart area inside its rectangle by the labels and titles its template draws, and draws background, template,
// series and design in the layer order of its kind. Only through TQuarvoDC and the primitives, so that screen,
// pictures, print and export get the same drawing.
//
// The drawing pass writes two stored values for a moment (the Stiff x axis's Spiegel while the left half draws,
// XWide and YWide while the position page's axis lengths are published); both are restored on every exit and
// neither marks the document modified nor reaches its undo store.
#pragma once

#include "base/Q3_TC.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LegendItems.h"
#include "logs/TQClass_ValueAxisParams.h"

#include <QPointF>

#include <memory>
#include <vector>

namespace quarvo {

class IQuarvoChartDataLoader;
class TQClass_AngleParam;
class TQClass_CurveVisualResult;
class TQClass_GrainConfCurveAreas;
class TQClass_LegendMacros;
class TQClass_QDTimeLineSpecial;
class TQClass_QuarvoObject;
class TQClass_QVC_AxisScale;
class TQClass_QVC_TimeLineAxisRange;
class TQClass_QVC_TimeLineStartRelative;
class TQClass_QVC_TimeLineTimeAxisScale;
class TQClass_QVC_TimeLine_Wizzard;
class TQClass_QVC_XAxisParam;
class TQClass_QVC_XAxisRange;
class TQClass_QVC_XAxisScale;
class TQClass_QVC_YAxisParam;
class TQClass_QVC_YAxisRange;
class TQClass_DataSeqSymbol;
class TQClass_Font;
class TQClass_Line;
class TQClass_QDChart;
class TQClass_QDChartAxis;
class TQClass_QDChartBoxplot;
class TQClass_QDChartDurovN;
class TQClass_QDChartHistogram;
class TQClass_QDChartDataSource;
class TQClass_QDChartParams;
class TQClass_QDChartSerie;
class TQClass_QDChartSeries;
class TQClass_QDChartStiff;
class TQClass_QDSingleCharts;
class TQClass_Record;
class TQClass_UserPolyLine;
class TQClass_QDChartLineConnection;
class TQClass_QDChartPointLabel;
class TQClass_Table;
class TQClass_ValueAxisParams;
class TQClass_CurveVisualResults;
class TQClass_QDTimeLineAxis;
class TQClass_QDTimeLineChart;
class TQClass_QDTimeLineSerie;
class TQClass_QDTimeLineSeries;
class TQClass_QDTimeLineSpecials;
class TQClass_QDTimeLineYAxis;
class TQClass_RegressionTextResults;
class TQClass_SignOutLine;
class TQClass_TextDrawOption;
class TSummaryStatisticResults;

// Mirrors an axis (its Spiegel) for the guard's lifetime and clears it again on every exit: the Stiff diagram's
// left half is normalised and drawn so. Only a property value changes; the document is not marked modified.
class TMirroredAxis {
public:
    explicit TMirroredAxis(TQClass_ValueAxisParams& AAxis) : FAxis(AAxis) { FAxis.SetSpiegel(true); }
    ~TMirroredAxis() { FAxis.SetSpiegel(false); }
    TMirroredAxis(const TMirroredAxis&) = delete;
    TMirroredAxis& operator=(const TMirroredAxis&) = delete;

private:
    TQClass_ValueAxisParams& FAxis;
};

// Class 241, kind QLOT_DrawQDChart: 1 Basic (sort id 1), 2 the chart parameters (sort id 3).
class TQClass_DrawQDChart : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawQDChart, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 241;
    ~TQClass_DrawQDChart() override;

    // ---- run-time margins in page units, valid after CalcDraw ----
    qint32 FChartXOffset = 20;
    qint32 FChartYOffset = 20;
    qint32 FTimeLineYTopYOffset = 20;
    qint32 FXAxParamTextAbst = 0;
    qint32 FLYAxParamTextAbst = 0;
    qint32 FRYAxParamTextAbst = 0;

    void InitProperties() override;
    void AfterInitProperties() override;
    // The element name, else text 1513 "Measurement value graphic".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 114; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Problem 1180, no solution, empty texts; a time line whose regressions warned in their last calculation gives
    // problem 1 with those warnings, each serie's led by its name.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    // 400, 0, 0; true.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    QString GetObjName() const override;

    TQClass_QDChartParams* QDChartParams() const;
    TQClass_QDChart* QDChart() const;
    TCTO_DiagrammTyp ChartType() const;

    // ---- calculation ----
    // Empties every result: the tables of all chart and time-line series, the protocols of the Piper, Durov and
    // genesis parameter lists, the single charts' results, the ranges that macros gave both time-line value axes,
    // the pictures of the histogram and the box plot; then rebuilds the legend.
    void ClearElementPictures() override;
    // The calculation pipeline: the used data types by kind, then each series for each frame object (or once
    // outside a multi-object frame). Errors of the loader pass out with the busy window's progress stopped; the
    // rows computed so far stay.
    void CreateElementPictures() override;
    bool HasPictures() const;
    bool HasPict() const override { return HasPictures(); }
    // The protocol of the last calculation: the parameter list's for genesis, Piper and Durov, the text the loader
    // left for Schoeller, Stiff, box plot, histogram and the extended Durov diagram; empty for every other kind.
    QString GetProtokoll() const override;
    // A time line whose series hold a stack drawn as bars.
    bool IsTimeLineBarChart() const;
    // Single charts: one page per record of their result table (none before a calculation); 1 for every other kind.
    int CALC_GetPageCount() override;
    // The loader's chart operations; none without a loader or when it offers none.
    IQuarvoChartDataLoader* GetChartDataLoader();

    // ---- final calculations: the value axes' ranges from the data, the result tables normalised to 0..1 ----
    // The kinds with two value axes (XY, Schoeller, the extended Durov diagram's XY parts, ...).
    void FinalChartCalculation(TQClass_ValueAxisParams* AValueAxisParamsX, TQClass_ValueAxisParams* AValueAxisParamsY);
    // Circle charts: the radial axis's range from every serie's radius, then each point from its radius and angle
    // into x and y of the circle (-1 to 1).
    void FinalCircleCalculation(TQClass_ValueAxisParams* AValueAxisParamsX, TQClass_AngleParam* AAngleParam);
    // Stiff: the x axis runs from 0 to the largest value unless the user fixed it; the right table's values along
    // it, the left table's along it mirrored.
    void NormaliseStiffTables(TQClass_QDChartStiff& AStiff, TQClass_ValueAxisParams& AX);
    // Time lines: the time stamps placed on the time axis, the values on the left or right value axis of each
    // serie, the statistics and trends with them. Nothing while the time axis has no range.
    void FinalTimeLineCalculation();
    // The name of the first design area (in stored order) that holds the Piper or Durov point of the record;
    // empty for a record that cannot be plotted, a point outside every area and every other kind.
    void CALC_AreaClassification(QString& Text, TQ_Quarvo* ARecord) override;

    // ---- layout and drawing pass ----
    void CalcDraw() override;
    void CalcDraw(TQuarvoDC* CalcDC) override;
    // The margins by kind (the first half of CalcDraw).
    void CalcMargins();
    // A new world for the chart area; none for gdtUnknown.
    std::unique_ptr<TWO_System> CreateChartWorld() const;
    void IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                         TQL_DrawOptions DrawOpt) override;
    // The element's picture through the screen buffer of the element base.
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The element extent united with the design's texts, polylines and symbols.
    TRect CalculateScreenRefreshRectangle() override;
    // The link areas of a time line's time axis (only when it has condition links), with the ids of the frame's
    // objects; nothing without objects and for every other kind.
    void PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) override;
    bool POSITION_CanChangeAxisLength() const override;
    void POSITION_GetAxisLenghts(double& XAxisLength, double& YAxisLength) const override;
    void POSITION_SetAxisLenghts(double XAxisLength, double YAxisLength) override;

    // ---- the triangular templates ----
    void DrawTriangleTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    void DrawPiperTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                           const TQL_DrawOptions& ADrawOpt);
    void DrawDurovTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                           const TQL_DrawOptions& ADrawOpt);
    void DrawGeneseTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                            const TQL_DrawOptions& ADrawOpt);

    // ---- value axes ----
    // One value axis: main and minor ticks, grid lines, labels (numbers or the categories given) and the title.
    // Failures are logged once and dropped; at most MaxAxisMainTicks main ticks are drawn.
    static constexpr int MaxAxisMainTicks = 10000;
    void DrawValueAxis(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                       TQClass_ValueAxisParams* AAxisParams, Tvap_DrawOptions AVapOp, const QString& AAxisTitle,
                       const TQL_DrawOptions& ADrawOpt, const TCategorieLabels* AOptionalLables,
                       quint16 AOptionalFontAngle);
    // Both axes, the opposite axes and the frame of an XY-like diagram, into the group "ChartTemplate".
    void DrawXYAchsen(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                      const TQL_DrawOptions& ADrawOpt, TQClass_QDChartAxis* AXAxis, TQClass_QDChartAxis* AYAxis);
    void DrawXYTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                        const TQL_DrawOptions& ADrawOpt);

    // The axes of the grain-size diagram (its x and y axis settings through DrawXYAchsen).
    void DrawGrainTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                           const TQL_DrawOptions& ADrawOpt);
    // The axes of the histogram (its x and y axis settings through DrawXYAchsen).
    void DrawHistogramTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                               const TQL_DrawOptions& ADrawOpt);

    // ---- statistical charts ----
    // One bar per interval, of height count / the y axis' end, into the group "ChartHistogram"; nothing while the
    // calculation left a message.
    void DrawHistogram(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                       const TQL_DrawOptions& ADrawOpt, TQClass_QDChartHistogram* AHistogram);
    // The category axis, the value axis and the left frame line of a box plot.
    void DrawBoxplotTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                             const TQL_DrawOptions& ADrawOpt);
    // Box, median, whiskers and single values into the group "ChartBoxplot"; nothing while the calculation left a
    // message or the quartiles coincide.
    void DrawBoxplot(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                     const TQL_DrawOptions& ADrawOpt, TQClass_QDChartBoxplot* ABoxplot);

    // The category axis, the value axis and the bottom and left frame lines of a Schoeller diagram.
    void DrawSchoellerTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                               const TQL_DrawOptions& ADrawOpt);
    // The group "ChartSeries": per sample one line through its parameters' points, always connected, with symbols.
    void IntDrawSchoellerSeries(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);

    // ---- single charts, in the page world inside the element's rectangle ----
    // The result record the current page draws: the page's record, else the only one; none otherwise.
    const TQClass_Record* SingleChartRecord() const;
    // The sectors of the parameters with an angle, from the top of the largest circle in the element, into the
    // group "ChartSeries".
    void IntDrawPie(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, const TQL_DrawOptions& ADrawOpt,
                    TQClass_QDSingleCharts* ASingleChart);
    // The pie's circle with the pie layout's contour.
    void DrawPieTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld);
    // The bars of the parameters with a value, side by side on the element's bottom, into the group "ChartSeries".
    void IntDrawBar(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, const TQL_DrawOptions& ADrawOpt,
                    TQClass_QDSingleCharts* ASingleChart);

    // ---- the Stiff diagram: the left half in a world from 0 to 2 with its x axis mirrored, the right half from -1
    // to 1, both with their axis line at the middle of the element ----
    // Axes with the left parameters' names on a left y axis, titled TitleStiffLeft; no frame lines.
    void DrawStiffTemplateLeft(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                               const TQL_DrawOptions& ADrawOpt);
    // Axes with the right parameters' names on a right y axis, the top and bottom lines as the x axis is drawn,
    // and the middle line.
    void DrawStiffTemplateRight(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    // The polygon of the half the x axis's Spiegel names, in chart coordinates: from the axis to each row's value
    // and back to the axis. Empty for fewer rows than the right table has.
    std::vector<QPointF> StiffPolygon() const;

    // ---- the circle chart ----
    // The outer circle (radius 1) with the template's contour and one spoke per angle sector with its main-division
    // line, the spoke ends computed anew.
    void DrawCircleChartTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                 TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    // The range labels, the value rings, the spokes, and each serie's symbols, point labels and connecting line,
    // in the chart world of the circle (radius 1 about the origin); a point beyond the circle is left out.
    void IntDrawCircleChart(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                            const TQL_DrawOptions& ADrawOpt);

    // ---- the extended Durov diagram ----
    // Frame, divisions with their numbers, the six parameter names and, with the extension, its two axes.
    void DrawDurovNTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                            const TQL_DrawOptions& ADrawOpt, TQClass_QDChartDurovN* ADurovN, TQ_Quarvo* AParentClass);
    void DrawDurovN(TQuarvoDC* ADrawDC, TWO_System* AWorld, TWO_System* AChartWorld, TQ_Quarvo* AParentClass,
                    const TQL_DrawOptions& ADrawOpt);

    // ---- the chart design ----
    // Whether a design text or symbol at (AX, AY) is drawn, and where: axis values converted where the kind allows
    // them, else chart coordinates; with AClip only inside the chart square.
    bool CheckUserElement(double AX, double AY, bool AAbsCoords, bool AClip, double& NX, double& NY) const;
    // The user polylines (with ClipPoly cut at the chart square, each part drawn); an area the clipping cannot take
    // is logged and left out.
    void DrawChartDesignPolys(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    // A closed band through grain-size curve areas (each diameter at its upper limit, then back at its lower
    // limit, in chart coordinates) with the areas' curve; none leave the polyline unchanged.
    void MakePolyLine(const TQClass_GrainConfCurveAreas* ACurveAreas, TQClass_UserPolyLine& APolyLine) const;
    void DrawChartDesignTexts(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    void DrawChartDesignSymbols(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);

    // ---- series ----
    // The group "ChartSeries", then points and connection lines of every serie, then their labels.
    void IntDrawChartSeries(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                            const TQL_DrawOptions& ADrawOpt);
    void IntDrawSeriesPoints(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                             const TQL_DrawOptions& ADrawOpt);
    // One symbol per row; the stored symbol is left as it is (it is drawn without rotation scaling).
    void IntDrawPoints(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                       const TQClass_Table* APictures, int AXIndex, int AYIndex, const TQClass_DataSeqSymbol* ASymbol);
    // One open polyline through the kept rows.
    void IntDrawConnectPoints(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                              const TQL_DrawOptions& ADrawOpt, const TQClass_Table* APictures, int AXIndex, int AYIndex,
                              const TQClass_QDChartLineConnection* ALineConnection);
    void IntDrawSeriesLables(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                             const TQL_DrawOptions& ADrawOpt);
    void IntDrawPointLabels(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                            const TQClass_Table* APictures, int AXIndex, int AYIndex, int ATextIndex,
                            const TQClass_DataSeqSymbol* ASymbol, const TQClass_QDChartPointLabel* APointLabel,
                            const TQL_DrawOptions& ADrawOpt, bool ADrawSymbol);

    // ---- legend and data sequences ----
    void InitRuntime() override;
    void DoneRuntime() override;
    // Rebuilds the legend entries from the calculated series, by kind.
    void LEGEND_FinalCalculation() override;
    TQClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }
    // Single charts name the page drawn in their legend texts.
    bool INFO_NeedLegendReCalc() override;
    void CheckLegendCalcDraw() override;
    // Fills the design texts named "%LEG:S=<serie>,L=<line>" (any case, both counted from 1) that ask for serie
    // ASerieNr with that legend line of ALegendMacros.
    void CalcUserTextsLegends(int ASerieNr, const TQClass_LegendMacros* ALegendMacros);
    // The legend colours of a linked data sequence's pictures (a TSVO_DataSeqPics) from draw serie ASerieIndex
    // (from 0); only for a data-sequence XY chart.
    void CalculateLegend(int ASerieIndex, TObject* SONPics) override;
    // Clears and refills the object's data-sequence table named after this element from the first draw serie and
    // the design areas; false, with the object untouched, for any other chart.
    bool CalculateDataSequence(TQClass_QuarvoObject& AQuarvoObject) override;

    // ---- the quick view ----
    // This element for a quick-view setting that fits the chart's kind; none for any other.
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    // Fills the setting from the chart (and writes the same values back); true only for the time-line settings
    // that no further element needs to fill.
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    // Applies a handled setting to the chart and recalculates the element; other settings change nothing.
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    bool QView_HasQVSelectors(TStringList& List) override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) override;
    void QView_AssignTimeLineAxisRange(const TQClass_QVC_TimeLineAxisRange& AConfig);
    void QView_AssignTimeLineTimeAxisScale(const TQClass_QVC_TimeLineTimeAxisScale& AConfig);
    void QView_AssignTimeLineStartRelative(const TQClass_QVC_TimeLineStartRelative& AConfig);
    void QView_AssignXAxisParam(const TQClass_QVC_XAxisParam& AConfig);
    void QView_AssignYAxisParam(const TQClass_QVC_YAxisParam& AConfig);
    void QView_AssignXAxisRange(const TQClass_QVC_XAxisRange& AConfig);
    void QView_AssignYAxisRange(const TQClass_QVC_YAxisRange& AConfig, TQClass_ValueAxisParams& AAxisParams);
    void QView_AssignXAxisScale(const TQClass_QVC_XAxisScale& AConfig);
    void QView_AssignYAxisScale(const TQClass_QVC_AxisScale& AConfig, TQClass_ValueAxisParams& AAxisParams);
    void QView_AssignTimeLine_Wizzard(const TQClass_QVC_TimeLine_Wizzard& AConfig);

    // ---- the property pages: parameter trees, selection lists, help ----
    void InitHelp() override;
    // The time-line series, the own chart of the statistic kinds and the extended Durov diagram, else the draw
    // series; none for single charts and the Stiff diagram until their settings classes exist.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // Text 2715.
    QString TabList_GetInfoHint(int PropID) const override;
    void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) override;
    // The parameters of the frame's first object that the edited part may use; the hint is text 2715 and the
    // tree stays as it is without a frame object. Always true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The element's own sign table, then those of the design areas (changed to ChangeQUARDEF when given).
    void LoadSgnSymTabs(const QString& ChangeQUARDEF) override;
    // First the time-line series, then the chart series.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) override;
    // One symbol per row inside the chart square (columns 0 and 1), whatever the kind.
    void IntDrawSymbols(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                        const TQClass_Table* APictures, const TQClass_DataSeqSymbol* ASymbol);
    // The curve through the rows of a table (field 0 x, field 1 y, field 4 the break mark) with its sign filling
    // the band down to the base line; nothing for fewer than two curve points.
    void IntDrawCurve(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                      const TQL_DrawOptions& ADrawOpt, const TQClass_Table* APictures,
                      const TQClass_SignOutLine* ASignOutLine, bool ADrawStair, bool ADrawToChartEnd, bool ASpiegelX,
                      bool ASpiegelY, const TQClass_QDTimeLineAxis* AQDTimeLineAxis);

    // ---- time lines ----
    // The value axes, the time axis and the upper frame line, into the template group.
    void DrawTimeLineTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                              const TQL_DrawOptions& ADrawOpt);
    void DrawTimeLineAxis(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                          const TQL_DrawOptions& ADrawOpt);
    // The lower frame line, and the left and right ones of the value axes that are drawn.
    void DrawTimeLineContour(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                             const TQL_DrawOptions& ADrawOpt);
    // Every serie in six passes into the group "ChartSeries", the frame between the first two; only the frame
    // while the time axis cannot compute its range.
    void IntDrawTimeLineSeries(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TQ_Quarvo* AExpBlockTemplate,
                               TWO_System* AWorld, TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    void IntDrawBalken(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                       const TQL_DrawOptions& ADrawOpt, TQClass_QDTimeLineSerie* ASerie,
                       TQClass_QDTimeLineYAxis* ALeftYAxis);
    void IntDrawStack(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                      const TQL_DrawOptions& ADrawOpt, TQClass_QDTimeLineSerie* ASerie);
    void IntDrawStackFull(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                          const TQL_DrawOptions& ADrawOpt, TQClass_QDTimeLineSerie* ASerie);
    void IntDrawTimeLineSymbols(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                                TQClass_QDTimeLineSerie* ASerie);
    // A line at chart y AValue from max(ASMinSTamp, 0) to min(ASMaxSTamp, 1); nothing unless 0 <= AValue <= 1.
    void IntDrawHorizontalLine(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                               double ASMinSTamp, double ASMaxSTamp, double AValue, const TQClass_Line* ALine);
    // The statistical and trend lines of a serie; nothing for a serie wholly outside the time range.
    void IntDrawLineSpecials(TQClass_QDTimeLineSpecials* ALineSpecials, TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock,
                             TWO_System* AWorld, TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                             const TSummaryStatisticResults& AFullStatisticResults,
                             const TSummaryStatisticResults& ARangeStatisticResults);
    void IntDrawVisResultsTables(TQClass_CurveVisualResults* AVisResults, TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock,
                                 TWO_System* AWorld, TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    // With ClipText only the texts whose position lies in the chart square.
    void IntDrawRegressionTexts(TQClass_RegressionTextResults* ARegressionTextResults, TQuarvoDC* ADrawDC,
                                TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                                const TQL_DrawOptions& ADrawOpt);

private:
    // The quick-view selectors of the series (with a list all of them, without one the first answers).
    bool HasQVSelectors(TStringList* AList) const;
    void PrepareTimeLineWizzard(TQClass_QVC_TimeLine_Wizzard& AWizzard);
    void ApplyTimeLineWizzard(TQClass_QVC_TimeLine_Wizzard& AWizzard);
    void AddCalculatedLineLegendItem(const TQClass_QDTimeLineSpecial* ALine, const TQClass_LegendMacros* AMacros);
    void AddCurveVisualResultLegendItem(const TQClass_CurveVisualResult* AResult, const QString& AMasterText);
    void AddTimeLineLegendItems();
    void AddDrawSeriesLegendItems(TCTO_DiagrammTyp AKind);
    std::unique_ptr<TQClass_LegendItems> FLegendItems;

    // The loader and the unit system of one calculation.
    struct TChartCalcContext {
        IQuarvoChartDataLoader* Loader;
        QString UnitSystem;
    };
    // The data source of the kinds that compute without series (single charts, histogram, box plot); none for the
    // others.
    TQClass_QDChartDataSource* OwnDataSource() const;
    // The final calculation of the kind, after the series are computed.
    void FinalCalculations();
    void CalcChartSerie(const TChartCalcContext& AContext, int AObjectIndex, const TStringList& ADatTypes,
                        TQClass_QDChartSerie* ASerie, TQClass_QDChartDataSource* ADataSource);
    // The time-line series in three passes: the regressions' time ranges, the data series, then aggregations,
    // regressions, generators and checked fixed lines.
    void CalcTimeLineSeries(const TChartCalcContext& AContext, TQClass_QDTimeLineSeries* ASeries);
    // Each serie's grain-size curve of the sample its data source names.
    void CalcGrainSeries(const TChartCalcContext& AContext, TQClass_QDChartSeries* ASeries);
    void LoadTimeLineDataSerie(const TChartCalcContext& AContext, TQClass_QDTimeLineSerie* ASerie,
                               TQClass_LoadedQuarvoObject* AObject);
    // The margins of a time line from its time axis' labels, the value axes' labels and the titles.
    void TimeLineMargins(const TQClass_QDTimeLineChart& ATimeLine, const TQClass_TextDrawOption* ALabels,
                         const TQClass_TextDrawOption* ATitles);
    // Raises the running width and height to the extent of AText in AFont on the page world.
    void MeasureText(TQClass_Font* AFont, const QString& AText, int& AXWide, int& AYWide) const;
    // Template and polygon of the left half, then of the right one.
    void DrawStiffHalves(TQuarvoDC* DrawDC, TQ_Quarvo* TemplateBlock, TWO_System* World,
                         const TQL_DrawOptions& DrawOpt);
    // The background rectangle when BackGroundOpaque asks for it.
    void DrawBackground(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, const TQL_DrawOptions& DrawOpt);
};

} // namespace quarvo
