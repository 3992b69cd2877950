/*
 * Computes the contents of a diagram element and hands them on for drawing.
 * CreateElementPictures() clears the old results, collects the data types that the chosen kind
 * uses and then computes object by object through CalcChartSerie(), or in a single pass for time
 * lines and grain curves. The rows come from an IQuarvoChartDataLoader and land in the result
 * tables of the series or in the settings of the kind itself. FinalCalculations() must come last,
 * because it derives statistics, axis ranges and the legend from those results. All steps share
 * the settings object behind QDChartParams(), and most of them accept that parts of it are absent.
 */
#include "charts/element/TQClass_DrawQDChart.h"

#include "base/QuarvoTexts.h"
#include "charts/element/IQuarvoChartDataLoader.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "document/IQuarvoMesDataLoader.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DiagParams.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/TQAction.h"

#include <QScopeGuard>

#include <algorithm>
#include <exception>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawQDChart)

using enum TCTO_DiagrammTyp;

// The index 2 given here for the chart settings is the one QDChartParams() reads them back with,
// so the two must change together.
void TQClass_DrawQDChart::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_QDChartParams::Class(), 2, 3);
}

// The identity is set on the basic object here, after the inherited step, and is skipped when
// there is no such object.
void TQClass_DrawQDChart::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_GraphicBasic* Basic = GetBasic()) Basic->SetIdent(TQL_OType::QLOT_DrawQDChart);
}

// A name the user gave to the element wins. With no basic object, or with an empty name, the
// general text 1513 is shown, which is also what GetObjName() returns.
QString TQClass_DrawQDChart::GetUserClassName() const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    const QString Name = Basic ? Basic->ElementName() : QString();
    return Name.isEmpty() ? GetText(1513) : Name;
}

QString TQClass_DrawQDChart::GetObjName() const {
    return GetText(1513);
}

// Overwrites whatever the caller had in the structure with a default-constructed one, so no old
// content is taken for information about this element.
void TQClass_DrawQDChart::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// The answer is the same for every input: a width of 400 and a vertical extent from 0 to 0,
// whatever the first two arguments are.
bool TQClass_DrawQDChart::GetMinElWide(int, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    ObjXWide = 400;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return true;
}

// Index 2 matches the registration in InitProperties().
TQClass_QDChartParams* TQClass_DrawQDChart::QDChartParams() const {
    return GetObjectAs<TQClass_QDChartParams>(2);
}

TQClass_QDChart* TQClass_DrawQDChart::QDChart() const {
    const TQClass_QDChartParams* Params = QDChartParams();
    return Params ? Params->QDChart() : nullptr;
}

// A missing chart is reported as gdtUnknown rather than as an error, so callers can compare the
// kind without testing QDChart() first. A result other than gdtUnknown therefore also proves that
// QDChart() is not null.
TCTO_DiagrammTyp TQClass_DrawQDChart::ChartType() const {
    const TQClass_QDChart* Chart = QDChart();
    return Chart ? Chart->GetChartType() : gdtUnknown;
}

namespace {

// Follows the chain from the settings to the series and gives null as soon as one link is missing,
// so callers need a single test. Time lines keep their series in a separate list, see
// TimeLineSeriesOf().
TQClass_QDChartSeries* DrawSeriesOf(const TQClass_QDChartParams* AParams) {
    TQClass_QDChartDrawSeries* Draw = AParams ? AParams->DrawSeries() : nullptr;
    return Draw ? Draw->Series() : nullptr;
}

TQClass_QDTimeLineSeries* TimeLineSeriesOf(const TQClass_QDChartParams* AParams) {
    TQClass_QDTimeLineDrawSeries* Draw = AParams ? AParams->TimeLineDrawSeries() : nullptr;
    return Draw ? Draw->Series() : nullptr;
}

// The warnings of the last calculation of every regression serie of the time line that has any, each block led by
// the serie's name and a colon; empty when none warned.
QString RegressionWarningsText(const TQClass_QDTimeLineSeries* ASeries) {
    QString Text;
    // The test of ASeries sits in the loop condition, so a null list runs no pass and yields the
    // empty text.
    for (int i = 0; ASeries && i < ASeries->SerieCount(); ++i) {
        const TQClass_QDTimeLineSerie* Serie = ASeries->Serie(i);
        if (!Serie || Serie->SerieType() != TQDTimeLineSerieType::gdtlsRegression) continue;
        const TQClass_QDTimeLineRegression* Regression = Serie->Regression();
        const TQClass_RegressionWarningList* Warnings = Regression ? Regression->RegressionLOG() : nullptr;
        if (!Warnings || Warnings->Count() == 0) continue;
        Text += Serie->GetUserClassName() + QStringLiteral(":\r\n") + Warnings->GetErrorText();
    }
    return Text;
}

// The protocol of a water-analysis kind's parameter list, and the one a loader left in a kind's settings.
template <class TKind> QString ParamsProtocolOf(const TKind* AKind) {
    // Covers the kinds that keep their protocol in a parameter list, while LoadedProtocolOf()
    // covers those that carry it as a field. Both give an empty text when the kind has no
    // settings.
    return AKind && AKind->Params() ? AKind->Params()->Protokoll() : QString();
}

template <class TKind> QString LoadedProtocolOf(const TKind* AKind) {
    return AKind ? AKind->Protokoll : QString();
}

QString FormulaOf(const TQClass_QDChartParameter* AParameter) {
    return AParameter ? AParameter->Formula() : QString();
}

// Goes through the axis to its parameter and leaves the null test of the parameter to the overload
// above, so a missing axis and a missing parameter both give an empty formula.
QString FormulaOf(const TQClass_QDChartAxis* AAxis) {
    return AAxis ? FormulaOf(AAxis->ChartParameter()) : QString();
}

} // namespace

// Fills in the default answer first, number 1180 with empty texts, and returns with it for every
// kind but the time line. A time line whose regressions left warnings changes the number to 1 and
// supplies the collected text. The answer depends on the last calculation, so it is meaningful
// after CreateElementPictures().
void TQClass_DrawQDChart::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    ProblemInfo.TheProblem = 1180;
    ProblemInfo.TheLoesung = 0;
    ProblemInfo.TheProblemStr.clear();
    ProblemInfo.TheLoesungStr.clear();
    if (ChartType() != gdtTimeLine) return;
    // the warnings that the regressions collected for the chart to show
    const QString Warnings = RegressionWarningsText(TimeLineSeriesOf(QDChartParams()));
    if (Warnings.isEmpty()) return;
    ProblemInfo.TheProblem = 1;
    ProblemInfo.TheProblemStr = Warnings;
}

// ---------------------------------------------------------------------------------------------------------------
// Results

void TQClass_DrawQDChart::ClearElementPictures() {
    // Clears the results of all kinds listed here and not just of the chosen one, so that nothing
    // from an earlier kind survives when the user switches. Each part is tested on its own,
    // because a chart need not have all of them.
    if (TQClass_QDChartSeries* Series = DrawSeriesOf(QDChartParams())) Series->ClearPictures();
    if (TQClass_QDChart* Chart = QDChart()) {
        if (TQClass_QDChartHistogram* Histogram = Chart->Histogram()) Histogram->ClearElementPictures();
        if (TQClass_QDChartBoxplot* Boxplot = Chart->Boxplot()) Boxplot->ClearElementPictures();
        // CALC_GetPageCount() counts the rows of this table, so from here until the next
        // calculation the single charts have no pages.
        if (TQClass_QDSingleCharts* Single = Chart->SingleCharts(); Single && Single->ResultTable())
            Single->ResultTable()->ClearRecords();
        if (TQClass_QDChartStiff* Stiff = Chart->StiffChart()) Stiff->ClearResultTable();
        // the parameter lists write their protocol sample by sample: each calculation starts a new one
        for (TQClass_DiagParams* Params :
             {Chart->PiperChart() ? Chart->PiperChart()->Params() : nullptr,
              Chart->DurovChart() ? Chart->DurovChart()->Params() : nullptr,
              Chart->GeneseChart() ? Chart->GeneseChart()->Params() : nullptr})
            if (Params) Params->ClearProtokoll();
        // a range a macro gave in the last calculation must not outlive a serie that stays empty this time
        if (const TQClass_QDTimeLineChart* TimeLine = Chart->TimeLineChart())
            for (const TQClass_QDTimeLineYAxis* Axis : {TimeLine->LeftYAxis(), TimeLine->RightYAxis()})
                if (TQClass_ValueAxisParams* AxisParams = Axis ? Axis->AxisParams() : nullptr)
                    if (TQClass_ExtValueAxisRange* Range = AxisParams->ExtValueAxisRange()) Range->ResetRangeValues();
    }
    // The time-line series hang on the settings and not on the chart, which is why they are
    // cleared outside the block above.
    if (TQClass_QDTimeLineSeries* TimeLines = TimeLineSeriesOf(QDChartParams())) TimeLines->ClearPictures();
    // Brings the legend in line with the emptied results. CreateElementPictures() can return early
    // without reaching FinalCalculations(), and then this call is the one that counts.
    LEGEND_FinalCalculation();
}

// Gives the data source of the four kinds that compute one result per object instead of series. A
// null result makes CreateElementPictures() go through the series, so a new kind with its own
// source has to be entered here as well as in CalcChartSerie().
TQClass_QDChartDataSource* TQClass_DrawQDChart::OwnDataSource() const {
    const TQClass_QDChart* Chart = QDChart();
    if (!Chart) return nullptr;
    switch (Chart->GetChartType()) {
    case gdtHistogram:
        return Chart->Histogram() ? Chart->Histogram()->QDChartDataSource() : nullptr;
    case gdtBoxplot:
        return Chart->Boxplot() ? Chart->Boxplot()->QDChartDataSource() : nullptr;
    case gdtSingleCharts:
        return Chart->SingleCharts() ? Chart->SingleCharts()->QDChartDataSource() : nullptr;
    case gdtStiff:
        return Chart->StiffChart() ? Chart->StiffChart()->QDChartDataSource() : nullptr;
    default:
        return nullptr;
    }
}

// Asks the two series lists only. Results kept in the settings of a kind, such as the table of the
// single charts, do not count here.
bool TQClass_DrawQDChart::HasPictures() const {
    const TQClass_QDChartSeries* Series = DrawSeriesOf(QDChartParams());
    const TQClass_QDTimeLineSeries* TimeLines = TimeLineSeriesOf(QDChartParams());
    return (Series && Series->HasPictures()) || (TimeLines && TimeLines->HasPictures());
}

// Where the protocol is found depends on the kind: some keep it in their parameter list, which
// ClearElementPictures() empties before each calculation, others in a field of their settings.
// Kinds without a case have an empty protocol.
QString TQClass_DrawQDChart::GetProtokoll() const {
    const TQClass_QDChart* Chart = QDChart();
    if (!Chart) return QString();
    switch (Chart->GetChartType()) {
    case gdtGeneseBbg:
        return ParamsProtocolOf(Chart->GeneseChart());
    case gdtPiper:
        return ParamsProtocolOf(Chart->PiperChart());
    case gdtDurov:
        return ParamsProtocolOf(Chart->DurovChart());
    case gdtSchoeller:
        return LoadedProtocolOf(Chart->SchoellerChart());
    case gdtStiff:
        return LoadedProtocolOf(Chart->StiffChart());
    case gdtBoxplot:
        return LoadedProtocolOf(Chart->Boxplot());
    case gdtHistogram:
        return LoadedProtocolOf(Chart->Histogram());
    case gdtDurovN:
        return LoadedProtocolOf(Chart->DurovN());
    default:
        return QString();
    }
}

// The kind is tested too, because the settings can still hold time-line series with bars while
// another kind is chosen.
bool TQClass_DrawQDChart::IsTimeLineBarChart() const {
    const TQClass_QDTimeLineSeries* TimeLines = TimeLineSeriesOf(QDChartParams());
    return ChartType() == gdtTimeLine && TimeLines && TimeLines->HasBar();
}

int TQClass_DrawQDChart::CALC_GetPageCount() {
    // Every other kind fills exactly one page. This test also covers a missing chart, which
    // reports gdtUnknown, so QDChart() can be used below without a check.
    if (ChartType() != gdtSingleCharts) return 1;
    const TQClass_QDSingleCharts* Single = QDChart()->SingleCharts();
    // One page per row of the result table: 12 rows give 12 pages, and an empty or missing table
    // gives 0. The number is therefore valid only after the calculation.
    return Single && Single->ResultTable() ? Single->ResultTable()->RecordCount() : 0;
}

// Finds the loader through the measurement data of the frame. The result is null when the hook
// MesDataLoaderOf is not set, when there is no measurement data, or when the loader does not
// implement the chart interface, which the dynamic_cast finds out. The calculations then leave the
// results empty instead of failing.
IQuarvoChartDataLoader* TQClass_DrawQDChart::GetChartDataLoader() {
    if (!MesDataLoaderOf) return nullptr;
    TQClass_MesdataInvidList* MesData = GetDATA_MesData();
    return MesData ? dynamic_cast<IQuarvoChartDataLoader*>(MesDataLoaderOf(MesData)) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// The calculation pipeline

void TQClass_DrawQDChart::CreateElementPictures() {
    // The element does not move while it computes: its frame is looked up once.
    const TFrameScope Frame(*this);
    // Comes before all checks, so that each early return below leaves an empty chart and not the
    // results of an earlier calculation.
    ClearElementPictures();
    TQClass_QDChart* Chart = QDChart();
    TQClass_QDChartSeries* Series = DrawSeriesOf(QDChartParams());
    // The ordinary series list is required for every kind, even for those that compute without it.
    if (!Chart || !Series) return;
    TStringList DatTypes;
    switch (Chart->GetChartType()) {
    case gdtTri: {
        const TQClass_QDChartTriangle* Triangle = Chart->Triangle();
        // Without defined edges there are no formulas to evaluate. The return also skips
        // FinalCalculations(), which is enough because the legend was already updated while
        // clearing.
        if (!Triangle || !Triangle->EdgesDefined()) return;
        Triangle->GetUsedDatTypes(DatTypes);
        break;
    }
    case gdtXY: {
        const TQClass_QDChartXY* XY = Chart->XYChart();
        if (!XY || !XY->AxisDefined()) return;
        // For a chart based on an object chart the list of data types stays empty, but the
        // calculation goes on. Otherwise the types of the series are added to those of the axes,
        // since a serie can replace an axis formula with its own, see CalcChartSerie().
        if (!Chart->IsBasedOnQuarvoObjectChart()) {
            XY->GetUsedDatTypes(DatTypes);
            Series->GetUsedDatTypes(DatTypes);
        }
        break;
    }
    case gdtTimeLine:
        if (const TQClass_QDTimeLineSeries* TimeLines = TimeLineSeriesOf(QDChartParams()))
            TimeLines->GetUsedDatTypes(DatTypes);
        break;
    case gdtGeneseBbg:
        if (const TQClass_QDChartGenese* Genese = Chart->GeneseChart(); Genese && Genese->Params())
            Genese->Params()->GetUsedDatTypes(DatTypes);
        break;
    case gdtPiper:
        if (const TQClass_QDChartPiper* Piper = Chart->PiperChart(); Piper && Piper->Params())
            Piper->Params()->GetUsedDatTypes(DatTypes);
        break;
    case gdtDurov:
        if (const TQClass_QDChartDurov* Durov = Chart->DurovChart(); Durov && Durov->Params())
            Durov->Params()->GetUsedDatTypes(DatTypes);
        break;
    case gdtGrain:
        DatTypes.Add(QStringLiteral("G78"));
        break;
    case gdtSingleCharts:
        if (const TQClass_QDSingleCharts* Single = Chart->SingleCharts(); Single && Single->SingleChartParams())
            Single->SingleChartParams()->GetUsedDatTypes(DatTypes);
        break;
    case gdtSchoeller:
        if (const TQClass_QDChartSchoeller* Schoeller = Chart->SchoellerChart())
            if (const TQClass_SchoellerChartParams* Params = Schoeller->SchoellerChartParams())
                Params->GetUsedDatTypes(DatTypes);
        break;
    case gdtStiff:
        if (const TQClass_QDChartStiff* Stiff = Chart->StiffChart()) Stiff->GetUsedDatTypes(DatTypes);
        break;
    case gdtCircle:
        if (const TQClass_QDChartCircle* Circle = Chart->CircleChart()) Circle->GetUsedDatTypes(DatTypes);
        break;
    case gdtDurovN:
        if (const TQClass_QDChartDurovN* DurovN = Chart->DurovN()) DurovN->GetUsedDatTypes(DatTypes);
        break;
    case gdtHistogram:
        if (const TQClass_QDChartHistogram* Histogram = Chart->Histogram()) Histogram->GetUsedDatTypes(DatTypes);
        break;
    case gdtBoxplot:
        if (const TQClass_QDChartBoxplot* Boxplot = Chart->Boxplot()) Boxplot->GetUsedDatTypes(DatTypes);
        break;
    default:
        // Nothing to compute: no kind, the rose, and the kinds whose settings come with their own calculation.
        return;
    }

    // What stays the same for every serie and object is looked up once.
    const TChartCalcContext Context{GetChartDataLoader(), INFO_UnitSystem()};
    // The kinds with a data source of their own compute one result per object, without series.
    TQClass_QDChartDataSource* Own = OwnDataSource();
    TQClass_QDTimeLineSeries* TimeLines = TimeLineSeriesOf(QDChartParams());
    const bool TimeLine = Chart->GetChartType() == gdtTimeLine;
    const bool Grain = Chart->GetChartType() == gdtGrain;
    // Computes everything that belongs to one frame object, where -1 stands for the single object
    // outside a multi-object frame. With a data source of its own the kind is computed once and
    // the series are ignored; otherwise each serie is computed with its own source. The lambda
    // holds references to local variables and must not outlive this call.
    auto EachSerie = [&](int AObjectIndex) {
        if (Own) {
            CalcChartSerie(Context, AObjectIndex, DatTypes, nullptr, Own);
            return;
        }
        for (int i = 0; i < Series->SerieCount(); ++i)
            if (TQClass_QDChartSerie* Serie = Series->Serie(i))
                CalcChartSerie(Context, AObjectIndex, DatTypes, Serie, Serie->DataSource());
    };
    // Outside a multi-object frame there is one object, so there is no loop, no progress and
    // nothing to abort.
    if (!INFO_IsPartOfMFrame()) {
        if (TimeLine)
            CalcTimeLineSeries(Context, TimeLines);
        else if (Grain)
            CalcGrainSeries(Context, Series);
        else
            EachSerie(-1);
        FinalCalculations();
        return;
    }
    const int ObjectCount = GetDATA_ObjectCount();
    // A frame without objects still gets its final step, so axes and legend are settled for an
    // empty chart.
    if (ObjectCount <= 0) {
        FinalCalculations();
        return;
    }
    // The progress runs while the objects are computed and is stopped on every exit.
    if (QAction) QAction->StartCaptureMain(1494, ObjectCount);
    // An exception stops the progress and is passed on. FinalCalculations() is not reached in that
    // case, unlike after an abort by the user.
    try {
        if (TimeLine) CalcTimeLineSeries(Context, TimeLines);
        // the grain curves name their samples themselves: computed once
        if (Grain) CalcGrainSeries(Context, Series);
        // The two kind flags are part of the loop condition, so for time lines and grain curves,
        // which were computed just above, the loop does not run at all.
        for (int i = 0; !TimeLine && !Grain && i < ObjectCount; ++i) {
            // Tested before each object, so an abort takes effect between objects. With 5 objects
            // and an abort during the third, the results of objects 0 to 2 stay and object 3 is
            // not started.
            if (ProgressCancelled) break;
            EachSerie(i);
        }
    } catch (...) {
        if (QAction) QAction->StopCaptureMain();
        throw;
    }
    if (QAction) QAction->StopCaptureMain();
    // An abort keeps the rows of the objects done, and those are normalised too.
    FinalCalculations();
}

// Runs once after all objects are computed, because statistics and axis ranges need the complete
// results. Kinds without a case here get the legend step alone.
void TQClass_DrawQDChart::FinalCalculations() {
    TQClass_QDChart* Chart = QDChart();
    // A missing chart is treated as gdtUnknown and falls through to the default, so the legend
    // step at the end still runs.
    switch (Chart ? Chart->GetChartType() : gdtUnknown) {
    case gdtTimeLine:
        if (TQClass_QDTimeLineSeries* TimeLines = TimeLineSeriesOf(QDChartParams())) {
            TimeLines->CalculateSummaryStatistic();
            TimeLines->CalculateTimeLineSpecialsLegendText();
            FinalTimeLineCalculation();
        }
        break;
    case gdtXY:
        if (TQClass_QDChartXY* XY = Chart->XYChart(); XY && XY->XAxis() && XY->YAxis()) {
            // DrawSeries() is used without a test because CreateElementPictures() has already
            // returned when there is no series list. A new caller of this method has to guarantee
            // the same.
            if (TQClass_QDChartSeries* Series = QDChartParams()->DrawSeries()->Series()) {
                Series->CalculateSummaryStatistic();
                Series->CalculateChartSpecialsLegendText();
                Series->CalculateTrendStatistics();
            }
            // The axes are settled after the statistics and the trends of the series. The X
            // parameters come first and the Y parameters second, as in the other calls of this
            // method.
            FinalChartCalculation(XY->XAxis()->AxisParams(), XY->YAxis()->AxisParams());
        }
        break;
    case gdtSchoeller:
        if (TQClass_QDChartSchoeller* Schoeller = Chart->SchoellerChart())
            FinalChartCalculation(Schoeller->ValueAxisParamsX(), Schoeller->ValueAxisParamsY());
        break;
    case gdtGrain:
        if (TQClass_QDChartGrain* GrainChart = Chart->GrainChart();
            GrainChart && GrainChart->GetXAxis() && GrainChart->GetYAxis())
            FinalChartCalculation(GrainChart->GetXAxis()->AxisParams(), GrainChart->GetYAxis()->AxisParams());
        break;
    case gdtCircle:
        if (TQClass_QDChartCircle* Circle = Chart->CircleChart(); Circle && Circle->QDChartAxisCircle())
            FinalCircleCalculation(Circle->QDChartAxisCircle()->AxisParams(), Circle->AngleParam());
        break;
    case gdtStiff:
        if (TQClass_QDChartStiff* Stiff = Chart->StiffChart(); Stiff && Stiff->QDChartAxisX() && Stiff->QDChartAxisY())
            FinalChartCalculation(Stiff->QDChartAxisX()->AxisParams(), Stiff->QDChartAxisY()->AxisParams());
        break;
    case gdtDurovN:
        if (TQClass_QDChartDurovN* DurovN = Chart->DurovN())
            if (TQClass_QDChartDurovExt* Ext = DurovN->QDChartDurovExt(); Ext && Ext->UseExt()) {
                // The two additional panels supply one axis each: the right panel gives the X axis
                // and the bottom panel the Y axis. Nothing is settled unless the extension is in
                // use and both axes exist.
                TQClass_QDChartDurovXYRight* Right = Ext->QDChartDurovXYRight();
                TQClass_QDChartDurovXYBottom* Bottom = Ext->QDChartDurovXYBottom();
                TQClass_QDChartAxis* X = Right ? Right->QDChartAxis() : nullptr;
                TQClass_QDChartAxis* Y = Bottom ? Bottom->QDChartAxis() : nullptr;
                if (X && Y) FinalChartCalculation(X->AxisParams(), Y->AxisParams());
            }
        break;
    default:
        break;
    }
    // The legend follows every calculation, whatever the kind.
    LEGEND_FinalCalculation();
}

// Loads the data for one frame object and lets the loader compute one result from it. ASerie is
// null for the kinds with a data source of their own, whose results go into the settings of the
// kind. AObjectIndex counts from 0, or is -1 for the single object. A missing source, loader or
// object ends the call without a result.
void TQClass_DrawQDChart::CalcChartSerie(const TChartCalcContext& AContext, int AObjectIndex,
                                         const TStringList& ADatTypes, TQClass_QDChartSerie* ASerie,
                                         TQClass_QDChartDataSource* ADataSource) {
    if (!ADataSource) return;
    const int FrameIndex = ADataSource->MFrameObjIndex();
    // The source counts frame objects from 1, and 0 means that it applies to all of them. A source
    // with 3 is computed for AObjectIndex 2 and skipped for 0 and 1. For the single object, -1,
    // the setting is not looked at.
    if (AObjectIndex != -1 && FrameIndex != 0 && FrameIndex != AObjectIndex + 1) return;
    IQuarvoChartDataLoader* Loader = AContext.Loader;
    TQClass_LoadedQuarvoObject* Object = DATA_NeedObject(AObjectIndex);
    if (!Loader || !Object) return;
    if (AObjectIndex != -1 && Object->LoadedObject && QAction)
        QAction->SetActionTxtInc(Object->LoadedObject->GENDATA_GetLongName());

    // Source keeps pointers to this list and to ADatTypes, so it is valid only until this method
    // returns. The list may be filled after the pointer is set, which is what happens below.
    TStringList ObjectIDs;
    TQChartLoaderSource Source;
    Source.Object = Object;
    Source.ObjectIDs = &ObjectIDs;
    Source.DatTypes = &ADatTypes;
    Source.DataSourceType = ADataSource->DataSourceType();
    Source.PreSelection = ADataSource->PreSelection();
    if (const TQClass_TableSelection* Selection = ADataSource->TableSelection())
        Source.Selection = Selection->Expression();
    TQClass_QDChart* Chart = QDChart();
    // There are three ways to the data, and exactly one is taken: data sequences of the site
    // object, measuring points found by the data source type, or the rows of a frame query when
    // that type is 0.
    if (Chart->IsDataSeqXYChart()) {
        // The data sequences the chart shows, loaded for the site object itself.
        TQClass_Database* Database = GetDATA_Database();
        TQClass_QuarvoObjectGraphics* Graphics = CALC_GetQuarvoObjectGraphics();
        if (Database && Graphics && Object->LoadedObject) {
            TStringList Names;
            Chart->XYChart()->GetDataSequenceNames(Names);
            Graphics->DATASEQ_CheckLoadData(*Object->LoadedObject, *Database, INFO_IsPartOfSFrame(),
                                            AContext.UnitSystem, Names);
        }
    } else if (ADataSource->DataSourceType() != 0) {
        // Fills the list that Source.ObjectIDs already points to, so the loader sees these ids
        // without a further assignment.
        DATA_GetINVIDList(AObjectIndex, ADataSource->DataSourceType(), ObjectIDs, ADataSource->INVArten(),
                          ADataSource->INVArtenField(), ADataSource->INVArtenExcl());
        if (ObjectIDs.Count() > 0) DATA_LoadMessData(ObjectIDs, ADatTypes); // nothing to load for no ids
    } else {
        // A series of the rows of a frame query: nothing without the query; its result for the frame object is
        // loaded before the loader reads it.
        auto* Query = dynamic_cast<TQClass_QQSingleQuery*>(DATA_GetSourceQuery(ADataSource->QueryName()));
        if (!Query) return;
        // The single object has the index -1, but the query calls below are given 0 for it.
        const int Index = std::max(AObjectIndex, 0);
        // Writes straight into Source. On the other two paths the type and id of the frame object
        // stay empty.
        DATA_GetObjectINVID(Index, Source.FrameObjectType, Source.FrameObjectID);
        DATA_SourceQueryResultNeeded(ADataSource->QueryName(), Index);
        Source.SourceQuery = Query;
    }

    // The kinds with results of their own are handled before the serie is looked at, because
    // ASerie is null for them. Each case returns, so the code below deals with series only.
    switch (Chart->GetChartType()) {
    case gdtHistogram:
        Loader->MakeHistogram(Source, Chart->Histogram());
        return;
    case gdtBoxplot:
        Loader->MakeBoxplot(Source, Chart->Boxplot());
        return;
    case gdtSingleCharts: {
        TQClass_QDSingleCharts* Single = Chart->SingleCharts();
        Loader->CalculateSingleChartsValues(Source, Single->SingleChartParams(), Single->ResultTable());
        return;
    }
    case gdtStiff:
        Loader->MakeStiffChart(Source, Chart->StiffChart());
        return;
    default:
        break;
    }
    if (!ASerie) return;
    const TQClass_QDChartPointLabel* Label = ASerie->PointLabel();
    // A label that is missing or switched off gives an empty macro, so the loader gets no label
    // text to evaluate.
    const QString TextMacro = Label && Label->DrawLabel() ? Label->TextMacro() : QString();
    const QString& UnitSystem = AContext.UnitSystem;
    TQClass_LegendMacros* Legend = ASerie->LegendMacros();
    // The same table is passed for each frame object of the serie, so it gathers the rows of all
    // of them. This is why it is emptied once before the calculation and not here.
    TQClass_Table* Result = ASerie->Pictures();
    const TQClass_QDChartLineConnection* Connection = ASerie->QDChartLineConnection();
    const QString SortField = Connection ? Connection->SortField() : QString();
    switch (Chart->GetChartType()) {
    case gdtTri: {
        // The triangle is not tested again: CreateElementPictures() returns before this point when
        // it is missing or its edges are not defined.
        const TQClass_QDChartTriangle* T = Chart->Triangle();
        Loader->MakeTriangleSerie(Source, UnitSystem, FormulaOf(T->LeftEdge()), FormulaOf(T->UpperEdge()),
                                  FormulaOf(T->RightEdge()), TextMacro, Legend, Result);
        break;
    }
    case gdtXY: {
        TQClass_QDChartXY* XY = Chart->XYChart();
        const TQClass_QDChartXYSeriesParameters* Own = ASerie->XYSeriesParameters();
        // X and Y are decided separately: a formula of the serie replaces that of the axis only
        // where it is not empty. If the serie sets just a Y formula, X still comes from the axis.
        const QString XFormula = Own && !Own->XFormula().isEmpty() ? Own->XFormula() : FormulaOf(XY->XAxis());
        const QString YFormula = Own && !Own->YFormula().isEmpty() ? Own->YFormula() : FormulaOf(XY->YAxis());
        Loader->MakeXYSerie(Source, UnitSystem, Chart->IsDataSeqXYChart(), Chart->IsDynamicMeasurementDataXYChart(),
                            XY->XAxis(), XY->YAxis(), XFormula, YFormula, TextMacro, SortField, Legend, Result);
        break;
    }
    case gdtGeneseBbg:
        Loader->MakeGeneseSerie(Source, UnitSystem, TextMacro, Chart->GeneseChart()->Params(), Legend, Result);
        break;
    case gdtPiper:
        Loader->MakePiperSerie(Source, UnitSystem, TextMacro, Chart->PiperChart(), Legend, Result);
        break;
    case gdtDurov:
        Loader->MakeDurovSerie(Source, UnitSystem, TextMacro, Chart->DurovChart()->Params(), Legend, Result);
        break;
    case gdtDurovN:
        Loader->MakeDurovNSerie(Source, UnitSystem, TextMacro, Chart->DurovN(), Legend, Result);
        break;
    case gdtSchoeller:
        Loader->MakeSchoellerSerie(Source, UnitSystem, Chart->SchoellerChart(), Legend, Result);
        break;
    case gdtCircle: {
        TQClass_QDChartCircle* Circle = Chart->CircleChart();
        Loader->MakeCircleSerie(Source, UnitSystem, Circle->QDChartAxisCircle(), Circle->AngleParam(), TextMacro,
                                SortField, Legend, Result);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Grain-size curves

void TQClass_DrawQDChart::CalcGrainSeries(const TChartCalcContext& AContext, TQClass_QDChartSeries* ASeries) {
    const TQClass_QDChartGrain* GrainChart = QDChart() ? QDChart()->GrainChart() : nullptr;
    // Without a loader, series or grain settings nothing is computed, and the tables stay as empty
    // as ClearElementPictures() left them.
    if (!AContext.Loader || !ASeries || !GrainChart) return;
    // The database is the same for every serie, so its name is fetched once before the loop.
    const QString Database = GetDATA_DatabaseName();
    for (int i = 0; i < ASeries->SerieCount(); ++i) {
        TQClass_QDChartSerie* Serie = ASeries->Serie(i);
        if (!Serie || !Serie->DataSource()) continue;
        // the sample: frame object number SampleNumber, counted from 1; 0 is the single frame's object
        const int Sample = Serie->DataSource()->SampleNumber();
        // Converts the sample number to an object index: 0 becomes -1, 1 becomes 0 and 3 becomes
        // 2.
        const int Index = Sample == 0 ? -1 : Sample - 1;
        TQClass_LoadedQuarvoObject* Object = DATA_NeedObject(Index);
        // A sample whose object is not available leaves only its own curve empty, and the other
        // series are still computed.
        if (!Object) continue;
        QString ObjectType, ObjectID;
        DATA_GetObjectINVID(Index, ObjectType, ObjectID);
        const TQClass_QDChartLineConnection* Connection = Serie->QDChartLineConnection();
        // the curve areas of the calculation go to the serie's run-time set, which the bands are drawn from
        AContext.Loader->MakeGrainSerie(Object, AContext.UnitSystem, Database, ObjectID, QString(),
                                        Serie->LegendMacros(), Serie->Pictures(), Serie->GrainCurveAreas(),
                                        Connection ? Connection->PolyCurve() : nullptr, GrainChart->DrawSum());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Time lines

namespace {

// The multi-object frame of the chart, when it is in one.
TQClass_MObjectFrame* MultiObjectFrameOf(const TQClass_DrawQDChart& AChart) {
    // Any other kind of frame fails the cast and gives null, just like no frame at all. Callers
    // then simply go without reading ahead.
    IQuarvoObjectFrame* Frame = nullptr;
    return AChart.GetObjectFrameInterface(Frame) ? dynamic_cast<TQClass_MObjectFrame*>(Frame) : nullptr;
}

// A data serie of a time line with the frame object it shows.
using TTimeLineDataSerie = std::pair<TQClass_QDTimeLineSerie*, TQClass_LoadedQuarvoObject*>;

// The frame objects of a time line's data series read at once, ahead of the series that ask for them one by one.
void PreloadTimeLineObjects(const TQClass_DrawQDChart& AChart, TQClass_QDTimeLineSeries& ASeries) {
    using enum TQDTimeLineSerieType;
    TQClass_MObjectFrame* Multi = MultiObjectFrameOf(AChart);
    // Reading ahead is only a saving of time. Without a multi-object frame the series fetch their
    // objects one by one, with the same result.
    if (!Multi) return;
    QList<int> Objects;
    for (int i = 0; i < ASeries.SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = ASeries.Serie(i);
            S && S->SerieType() == gdtlsData && S->DataSource() && S->DataSource()->MFrameObjIndex() > 0)
            Objects << S->DataSource()->MFrameObjIndex() - 1;
    // A single object gains nothing from being read ahead. Series with the frame numbers 3, 0 and
    // 1 give the indexes 2 and 0, since the serie with 0 uses the single object and is left out.
    if (Objects.size() > 1) Multi->DATA_PreloadObjects(Objects);
}

// The measurements of the measuring points of the data series (as each serie's own load names them) read in one
// load per list of data types, which the series' own loads then find loaded.
void PreloadTimeLineMeasurements(TQClass_DrawQDChart& AChart, const std::vector<TTimeLineDataSerie>& ASeries) {
    // With fewer than two series there is nothing to combine. The entries must have a data source,
    // which CalcTimeLineSeries() checks before it adds them.
    if (ASeries.size() < 2) return;
    // Each entry pairs a list of data types with the ids of the measuring points to be loaded for
    // it.
    std::vector<std::pair<TStringList, TStringList>> Loads;
    for (const TTimeLineDataSerie& Entry : ASeries) {
        const TQClass_QDTimeLineDataSource* Source = Entry.first->DataSource();
        // Series with type 0 read the rows of a frame query and have no measuring points to load.
        if (Source->DataSourceType() == 0) continue;
        TStringList IDs;
        AChart.DATA_GetINVIDList(Source->MFrameObjIndex() == 0 ? -1 : Source->MFrameObjIndex() - 1,
                                 Source->DataSourceType(), IDs);
        const int Index = Source->INVObjIndex();
        // INVObjIndex() counts from 1 and 0 means none. The same test stands in
        // LoadTimeLineDataSerie(), and the two have to stay alike so that exactly the points
        // needed later are loaded here.
        if (Index == 0 || IDs.Count() < Index) continue;
        TStringList DatTypes;
        Source->GetUsedDatTypes(DatTypes);
        // Lists match only when they have the same entries in the same order. Series with the
        // types A, B share one load, while a serie with B, A starts a second one.
        auto Load = std::find_if(Loads.begin(), Loads.end(), [&](const auto& ALoad) {
            return ALoad.first.ToQStringList() == DatTypes.ToQStringList();
        });
        if (Load == Loads.end()) {
            // Adding an entry can move the vector's storage and invalidate the iterator, so Load
            // is taken anew from the end.
            Loads.emplace_back();
            Load = std::prev(Loads.end());
            Load->first.Assign(DatTypes);
        }
        Load->second.Add(IDs.Strings(Index - 1));
    }
    // A group with a single point is left to the serie's own load, which would do the same work.
    for (const auto& [DatTypes, IDs] : Loads)
        if (IDs.Count() > 1) AChart.DATA_LoadMessData(IDs, DatTypes);
}

} // namespace

// Works in a fixed order: the regressions set the time ranges of the series they depend on, the
// data series are loaded, and then the derived series are computed from them. Without a loader or
// series nothing happens.
void TQClass_DrawQDChart::CalcTimeLineSeries(const TChartCalcContext& AContext, TQClass_QDTimeLineSeries* ASeries) {
    if (!AContext.Loader || !ASeries) return;
    using enum TQDTimeLineSerieType;
    // Has to come before the loading, because LoadTimeLineDataSerie() reads the time range of each
    // serie and whether the range of the regression applies.
    for (int i = 0; i < ASeries->SerieCount(); ++i)
        if (TQClass_QDTimeLineSerie* S = ASeries->Serie(i); S && S->SerieType() == gdtlsRegression && S->Regression())
            S->Regression()->SetDependentSeriesTimeRanges();
    {
        // the objects read ahead serve this calculation only
        const auto DropPreloaded = qScopeGuard([this] {
            if (TQClass_MObjectFrame* Multi = MultiObjectFrameOf(*this)) Multi->DATA_DropPreloadedObjects();
        });
        // The guard above is already in place, so the objects read ahead are dropped even if this
        // call or a later one throws.
        PreloadTimeLineObjects(*this, *ASeries);
        // each data serie's object in serie order; an object that fails to load ends the calculation after the
        // series before it are computed
        std::vector<TTimeLineDataSerie> DataSeries;
        // Holds an error from collecting the objects until the series collected before it are
        // loaded.
        std::exception_ptr Failure;
        try {
            for (int i = 0; i < ASeries->SerieCount(); ++i) {
                TQClass_QDTimeLineSerie* S = ASeries->Serie(i);
                if (!S || S->SerieType() != gdtlsData || !S->DataSource()) continue;
                const int FrameIndex = S->DataSource()->MFrameObjIndex();
                // A null object is not an error: the serie is left out and stays empty while the
                // loop goes on. Only an exception ends the collecting. The frame number counts
                // from 1, and 0 stands for the single object, passed as -1.
                if (TQClass_LoadedQuarvoObject* Object = DATA_GetObject(FrameIndex == 0 ? -1 : FrameIndex - 1))
                    DataSeries.emplace_back(S, Object);
            }
        } catch (...) {
            Failure = std::current_exception();
        }
        PreloadTimeLineMeasurements(*this, DataSeries);
        for (const auto& [S, Object] : DataSeries) LoadTimeLineDataSerie(AContext, S, Object);
        // Thrown only after the loads, so the rows of the earlier series are kept, but the derived
        // series below are no longer computed. If one of those loads throws first, its exception
        // goes out instead of this one.
        if (Failure) std::rethrow_exception(Failure);
    }
    // All data series are loaded by now, and the derived ones follow in list order. When one of
    // them is computed, a derived serie further down the list has no results yet. Data series fall
    // into the default, as they are done.
    for (int i = 0; i < ASeries->SerieCount(); ++i) {
        TQClass_QDTimeLineSerie* S = ASeries->Serie(i);
        if (!S) continue;
        switch (S->SerieType()) {
        case gdtlsAggregation:
            ASeries->CalcAggregation(S);
            break;
        case gdtlsRegression:
            if (S->Regression()) S->Regression()->CalcRegression();
            break;
        case gdtlsGenerator:
            if (S->Generator()) S->Generator()->CalcGeneratorLines();
            break;
        case gdtlsCheckedFixedLine:
            if (S->CheckedFixedLine()) S->CheckedFixedLine()->CalcCheckedFixedLine();
            break;
        default:
            break;
        }
    }
}

// Loads the rows of one data serie and then does the steps that depend on them. The caller
// guarantees a loader, a data source and that AObject is the object the source names. An early
// return leaves the table of the serie empty and skips the later steps as well.
void TQClass_DrawQDChart::LoadTimeLineDataSerie(const TChartCalcContext& AContext, TQClass_QDTimeLineSerie* ASerie,
                                                TQClass_LoadedQuarvoObject* AObject) {
    TQClass_QDTimeLineDataSource* Source = ASerie->DataSource();
    TStringList DatTypes;
    Source->GetUsedDatTypes(DatTypes);
    const int FrameIndex = Source->MFrameObjIndex() == 0 ? -1 : Source->MFrameObjIndex() - 1;
    QString INVID;
    QString FrameObjectType;
    TQClass_QQSingleQuery* Query = nullptr;
    if (Source->DataSourceType() != 0) {
        TStringList IDs;
        DATA_GetINVIDList(FrameIndex, Source->DataSourceType(), IDs);
        const int Index = Source->INVObjIndex();
        // The position counts from 1. With three ids, position 2 takes the second one, while 0 or
        // 4 ends the call without loading anything.
        if (Index == 0 || IDs.Count() < Index) return;
        INVID = IDs.Strings(Index - 1);
        // When PreloadTimeLineMeasurements() has read this point together with others, the call
        // finds the data already loaded.
        DATA_LoadMessData(INVID, DatTypes);
    } else {
        // A series of the rows of a frame query, read for the frame object.
        Query = dynamic_cast<TQClass_QQSingleQuery*>(DATA_GetSourceQuery(Source->QueryName()));
        if (!Query) return;
        const int Index = std::max(FrameIndex, 0);
        // On this path INVID receives the id of the frame object instead of that of a measuring
        // point, and the loader gets it through the same argument.
        DATA_GetObjectINVID(Index, FrameObjectType, INVID);
        DATA_SourceQueryResultNeeded(Source->QueryName(), Index);
    }
    // Must precede the loader call, which is given the special macros of the serie.
    ASerie->PrepareSpecialMacros();
    // With the regression's time range the serie is loaded without a time restriction.
    std::unique_ptr<TQClass_QDTimeLineSerieTimeRange> Unrestricted;
    const TQClass_QDTimeLineSerieTimeRange* Range = ASerie->TimeRange();
    // The replacement range is owned by this method and lives until it returns. Range only borrows
    // it, just as it otherwise borrows the range of the serie, whose own setting is not changed.
    if (ASerie->UseRegressionTimeRange) {
        Unrestricted = CreateRoot<TQClass_QDTimeLineSerieTimeRange>();
        Range = Unrestricted.get();
    }
    const TQClass_QDTimeLineGraphic* Graphic = ASerie->Graphic();
    // The options are single bits: 2 is always set, 1 turns null values into zero, 4 asks for the
    // sample ids and 8 breaks the curve at null values. A serie with zero conversion and breaks
    // but no ids passes 2 + 1 + 8 = 11.
    int Options = 2;
    if (Source->NULLNumericToZero()) Options |= 1;
    if (ASerie->NeedSMPIds()) Options |= 4;
    if (Graphic && Graphic->BreakCurveNULLValues()) Options |= 8;
    const TQClass_QDChartPointLabel* Label = Graphic ? Graphic->PointLabel() : nullptr;
    // Without a range object the loader is told to use no time range, and both limits are passed
    // as 0.
    AContext.Loader->CalcDataTimeLine(AObject, AContext.UnitSystem, Query, FrameObjectType, Source->DataSourceType(),
                                      INVID, DatTypes, Source->PreSelection(), Range && Range->UseTimeRange(),
                                      Range ? Range->StartAbsolute() : 0, Range ? Range->EndAbsolute() : 0,
                                      Source->Formula(), Label ? Label->TextMacro() : QString(), ASerie->LegendMacros(),
                                      ASerie->SpecialMacros(), ASerie->Pictures(), Options);
    // From here on the steps work with what the loader has just delivered, so they must stay
    // behind its call. A value axis range taken from macros lasts until ClearElementPictures()
    // resets it.
    ASerie->ExtValueAxisRangeFromMacros();
    // Uses the same condition as option bit 8 above, so the loader and this check agree on whether
    // the curve is broken.
    if (Graphic && Graphic->BreakCurveNULLValues()) ASerie->CheckLineBreakNULL();
    ASerie->CheckMesFrequency();
    ASerie->CheckCalcStatistic();
    // The calculated lines come last, after the statistics, and take the site object for their
    // macros.
    if (TQClass_QDTimeLineSpecials* Lines = ASerie->CalculatedLines()) Lines->CalculateMacros(AObject);
}

} // namespace quarvo
