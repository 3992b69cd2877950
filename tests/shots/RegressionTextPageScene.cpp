// The page of a result text of a time-line chart: the R² text of the regression of
// tests/charts/ChartTimeLineRegressionLayout.h, clipped, and a text of the calculated mean line of
// tests/charts/ChartTimeLineLayout.h showing the curve quality.
#include "ShotScenes.h"

#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

namespace quarvo::shots {

QImage RegressionTextPageScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TChartTimeLineRegressionLayout regression = test::BuildChartTimeLineRegressionLayout();
    TQClass_RegressionTextResult* rSquare = regression.Regression->RegressionTextResults()->Result(1);
    rSquare->SetClipText(true);
    test::TChartTimeLineLayout timeLine = test::BuildChartTimeLineLayout();
    auto* fit = timeLine.Series->Serie(0)
                    ->CalculatedLines()
                    ->Special(0)
                    ->GetRegressionTextResults()
                    ->AddClassToCollection<TQClass_RegressionTextResult>();
    fit->SetTextType(TRegrResTextType::rrtt_FitQuality);
    fit->SetRxPos(0.6);
    fit->SetRyPos(0.1);
    return StackedPictures({FrameDialogPicture(rSquare), FrameDialogPicture(fit)});
}

} // namespace quarvo::shots
