// The pages of chart options, time-line inputs, quick-view axes, grain-size charts, design points and report
// headers, each opened through the frame registry for its object.
#include "ShotScenes.h"

#include "charts/ChartGrainLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"
#include "charts/ChartXYLayout.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_AngleParam.h"
#include "primitives/TQClass_PolyPoints.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportStat.h"

namespace quarvo::shots {

// The objects come from two chart layouts and from roots created here, and all of these are
// locals, so the raw pointers handed to the picture stay valid until the function returns.
QImage ChartAndTimeLinePagesScene(TShotSession& Session) {
    Session.MainWindow();
    test::TChartTimeLineRegressionLayout time = test::BuildChartTimeLineRegressionLayout();
    test::TChartXYLayout xy = test::BuildChartXYLayout();
    auto wizard = CreateRoot<TQClass_QVC_TimeLine_Wizzard>();
    // Two series of the same kind that differ in name and value. The name serves as the caption
    // and also as the macro text of the legend entry added to each.
    for (const char* name : {"Alarm level", "Warning level"}) {
        auto* serie = wizard->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
        serie->SetSerieType(TQDTimeLineSerieType::gdtlsFixedLine);
        serie->SetUserCaption(QLatin1String(name));
        // The first letter picks the value: "Alarm level" starts with A and gets 95, "Warning
        // level" gets 80. A further name starting with A would also get 95.
        serie->FixedLine()->SetFixedValue(name[0] == 'A' ? 95 : 80);
        serie->LegendMacros()->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(QLatin1String(name));
    }
    // Added to the series collection of the regression layout, not to the wizard, so time has to
    // outlive every use of this pointer.
    auto* forecast = time.Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    forecast->SetSerieType(TQDTimeLineSerieType::gdtlsGenerator);
    forecast->SetUserCaption(QStringLiteral("Forecast"));
    // The generator is given the regression by name, so this text has to follow if the regression
    // in the layout is renamed.
    forecast->Generator()->AssignFromRegression(QStringLiteral("Model"));
    // Link 0 is picked by position. The layout regresses on "Rain" and then "Temp", so a changed
    // order of sources would put another factor on this page.
    TQClass_TimeLineSourceLink* rain = time.Regression->RegressionSources()->Link(0);
    rain->SetTimeShift(-2);
    auto legend = CreateRoot<TQClass_Chart_ValueLegend>();
    auto segments = CreateRoot<TQClass_ColoredSegmentDef>();
    segments->SetSegmentCount(7);
    TQClass_UserPolyLine* line =
        xy.Chart->QDChartParams()->ChartDesign()->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
    // This point sits in a polyline of the XY chart's own design, whereas the one in
    // ChartOptionAndAxisPagesScene belongs to a free-standing polyline.
    TQClass_PolyPoint* point = line->PolyPoints()->AddPoint(0, 0, 0.25, 0.5, false);
    point->SetUseX(false);
    point->SetXAxis(12.5);
    // Owned roots are passed with get(), while rain, the generator and the point are borrowed from
    // their parents.
    return RegistryPagesPicture({wizard.get(), rain, forecast->Generator(), legend.get(), segments.get(), point}, 3);
}

QImage ChartOptionAndAxisPagesScene(TShotSession& Session) {
    Session.MainWindow();
    test::TChartGrainLayout grain = test::BuildChartGrainLayout();
    // The durov root gets no page itself. It only supplies two of its parts, the extension and the
    // left triangle, and keeps them alive for the picture.
    auto durov = CreateRoot<TQClass_QDChartDurovN>();
    auto xyKind = CreateRoot<TQClass_QDChartXY>();
    auto piper = CreateRoot<TQClass_QDChartPiper>();
    auto histogram = CreateRoot<TQClass_YAxisHistogram>();
    // The title is set on the parameter nested in the histogram's axis, although the histogram
    // itself is the object whose page is shown.
    histogram->QDChartAxis()->ChartParameter()->SetTitle(QStringLiteral("Count"));
    auto value = CreateRoot<TQClass_ValueParam>();
    value->SetTitle(QStringLiteral("Wind speed"));
    value->SetFormula(QStringLiteral("$WDS:SPEED$"));
    auto axisParam = CreateRoot<TQClass_QVC_YAxisParam>();
    axisParam->SetFormula(QStringLiteral("$WST:WSTABS$"));
    // Only the switch for a user range is set; no limits are given here, so the page shows
    // whatever limits a new object holds.
    axisParam->SetUserRange(true);
    auto axisRange = CreateRoot<TQClass_QVC_XAxisRange>();
    auto axisScale = CreateRoot<TQClass_QVC_XAxisScale>();
    axisScale->SetUseMainTick(true);
    axisScale->SetMainTick(5);
    auto column = CreateRoot<TQClass_ReportColParams>();
    // The carriage return splits the title into "Depth" and "[m]". The page shown is that of the
    // column's header text, not of the column.
    column->SetColumnTitle(QStringLiteral("Depth\r[m]"));
    auto report = CreateRoot<TQClass_Report>();
    // Both report types and the data source are set before GetReportStat is called in the list
    // below, so the statistic page is requested from a report already configured as a calculated
    // statistic.
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    report->GetReportDataSource()->SetDataSource(QStringLiteral("-> Wells"));
    auto polyline = CreateRoot<TQClass_UserPolyLine>();
    // The polyline is switched to absolute coordinates before its point is added, so 2.5 and 19.5
    // are entered with that mode already on.
    polyline->SetAbsoluteCoords(true);
    TQClass_PolyPoint* absolute = polyline->PolyPoints()->AddPoint(0, 0, 2.5, 19.5, false);
    return RegistryPagesPicture({grain.Chart->QDChart()->GrainChart(),
                                 grain.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->DataSource(),
                                 xyKind.get(), durov->QDChartDurovExt(), piper.get(), durov->QDChartTriangleDurovLeft(),
                                 histogram.get(), value.get(), axisParam.get(), axisRange.get(), axisScale.get(),
                                 absolute, column->ReportColHeaderText(), report->GetReportStat()},
                                5);
}

} // namespace quarvo::shots
