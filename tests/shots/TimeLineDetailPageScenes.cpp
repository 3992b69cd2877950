// The pages of the time-line chart of tests/charts/ChartTimeLineLayout.h below its series "Level": its calculation
// as statistics (median per week), its aggregation and the measurement frequency of its data source; its fixed
// line, its green mean line and its regression's protocol switch. The gathering period of the histogram of
// tests/charts/ChartStatisticsLayout.h with a fixed start; the x axis of the XY chart of tests/charts/ChartXYLayout.h
// with its records as categories; a result curve of the regression and the chart's first Piper parameter.
#include "ShotScenes.h"

#include "charts/ChartStatisticsLayout.h"
#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartXYLayout.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "core/TQClass_StringList.h"
#include "elements/TQClass_DiagParams.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's pages of the objects one below the other, each 320 wide.
QImage DetailPagesPicture(std::initializer_list<TQ_Quarvo*> AObjects) {
    TQuarvoFrameHandler handler;
    QList<QImage> pictures;
    for (TQ_Quarvo* object : AObjects) {
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(object, object);
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        QWidget area;
        area.setAttribute(Qt::WA_DontShowOnScreen);
        TQ3PropertyFrame* frame = page->Create(&area);
        frame->setFrameShape(QFrame::Box);
        frame->SetPropertyClassObject(object, &handler);
        frame->SetupEdits();
        frame->resize(320, frame->height());
        area.resize(frame->size());
        area.show();
        QCoreApplication::processEvents();
        pictures << Picture(area);
        area.hide();
    }
    return StackedPictures(pictures);
}

void Prepare(TShotSession& ASession) {
    ASession.MainWindow();
    RegisterProgramPropertyFrames();
}

} // namespace

QImage TimeLineCalculationPagesScene(TShotSession& Session) {
    Prepare(Session);
    test::TChartTimeLineLayout layout = test::BuildChartTimeLineLayout();
    TQClass_QDTimeLineSerie* level = layout.Series->Serie(0);
    TQClass_QDTimeLineCalculation* calculation = level->Calculation();
    calculation->SetCalcType(Ttlca_calc::tlca_CStatistic);
    calculation->SetStatisticType(TStatisticMethod::tsm_Median);
    calculation->SetTimeRangeType(TTimeRange::tiaxrt_weeks);
    level->Aggregation()->SourceSeries()->SetSeparatedIDs(QStringLiteral("1,2"), QLatin1Char(','), false, false);
    TQClass_QDMesFrequency* frequency = level->DataSource()->MesFrequency();
    frequency->SetCheckMesFrequency(true);
    frequency->SetStopValue(3);
    frequency->SetStopTimeType(TTimeRange::tiaxrt_days);
    return DetailPagesPicture({calculation, static_cast<TQ_Quarvo*>(level->Aggregation()), frequency});
}

QImage TimeLineLinePagesScene(TShotSession& Session) {
    Prepare(Session);
    test::TChartTimeLineLayout layout = test::BuildChartTimeLineLayout();
    TQClass_QDTimeLineSerie* level = layout.Series->Serie(0);
    level->FixedLine()->SetFixedValue(45);
    level->CalculatedLines()->Special(0)->SetLegendText(QStringLiteral("Mean level"));
    return DetailPagesPicture(
        {level->FixedLine(), static_cast<TQ_Quarvo*>(level->CalculatedLines()->Special(0)), level->Regression()});
}

QImage StatisticsTimeRangePageScene(TShotSession& Session) {
    Prepare(Session);
    test::TChartStatisticsLayout layout = test::BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtHistogram);
    TQClass_QDTimeAxisRange* range = layout.Chart->QDChart()->Histogram()->QDTimeAxisRange();
    range->MinRange = EncodeDate(2023, 2, 1);
    range->MaxRange = EncodeDate(2023, 9, 1) + 0.5;
    range->SetStartType(TTisType::tiaxt_absolut);
    range->SetStartAbsolute(EncodeDate(2023, 4, 1));
    return DetailPagesPicture({range});
}

QImage XYXAxisPageScene(TShotSession& Session) {
    Prepare(Session);
    test::TChartXYLayout layout = test::BuildChartXYLayout();
    TQClass_QDChartAxis* axis = layout.Chart->QDChart()->XYChart()->XAxis();
    TQClass_QDChartParameter* param = axis->ChartParameter();
    param->SetRecordsBuildXCategories(true);
    param->SetCategoriesLabel(QStringLiteral("$GEN:NAME$"));
    param->SetFontAngle(450);
    return DetailPagesPicture({axis});
}

QImage ResultCurvePageScene(TShotSession& Session) {
    Prepare(Session);
    test::TChartTimeLineLayout layout = test::BuildChartTimeLineLayout();
    auto* curve =
        layout.Series->Serie(0)->Regression()->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    curve->SetDisplayName(QStringLiteral("Confidence 95 %"));
    curve->SetLevelValue(0.95);
    curve->SetCalculationMode(TCalculationMode::clm_ConfidenceBand);
    // the parameters of a Piper diagram belong to every chart definition
    TQClass_DiagParam* calcium = layout.Chart->QDChart()->PiperChart()->Params()->DiagParam(0);
    return DetailPagesPicture({curve, static_cast<TQ_Quarvo*>(calcium)});
}

} // namespace quarvo::shots
