// The time axis of the time-line chart of tests/charts/ChartTimeLineLayout.h: its range page with the data's
// first and last time stamp and the computed range in navy; the point-in-time dialog on a date and time; the
// series, data-source and graphic pages of series "Level"; the pages of the axis, its scale and its labels.
#include "ShotScenes.h"

#include "charts/ChartTimeLineLayout.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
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
QImage TimeLinePagesPicture(std::initializer_list<TQ_Quarvo*> AObjects) {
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

test::TChartTimeLineLayout TimeLine(TShotSession& ASession) {
    ASession.MainWindow();
    RegisterProgramPropertyFrames();
    return test::BuildChartTimeLineLayout();
}

} // namespace

QImage TimeAxisRangePageScene(TShotSession& Session) {
    test::TChartTimeLineLayout layout = TimeLine(Session);
    TQClass_QDTimeAxisRange* range = layout.Chart->QDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    range->SetEndType(TTisType::tiaxt_relativ);
    range->SetEndRelative(6);
    return TimeLinePagesPicture({range});
}

QImage PointInTimeDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        TDateTime value = EncodeDate(2024, 3, 1) + 0.5;
        ExecuteTimeAxisTimeDialog(value, QPoint(40, 40));
    });
}

QImage TimeLineSeriesPagesScene(TShotSession& Session) {
    test::TChartTimeLineLayout layout = TimeLine(Session);
    TQClass_QDTimeLineSerie* level = layout.Series->Serie(0);
    level->SetUserCaption(QStringLiteral("Level"));
    level->DataSource()->SetDataSourceType(8);
    level->DataSource()->SetFormula(QStringLiteral("$WST:WSTABS$"));
    return TimeLinePagesPicture({level, static_cast<TQ_Quarvo*>(level->DataSource()), level->Graphic()});
}

QImage TimeAxisScaleAndLabelPagesScene(TShotSession& Session) {
    test::TChartTimeLineLayout layout = TimeLine(Session);
    TQClass_QDTimeLineAxis* axis = layout.Chart->QDChart()->TimeLineChart()->TimeAxis();
    axis->SetTitle(QStringLiteral("Sample date"));
    return TimeLinePagesPicture({axis, static_cast<TQ_Quarvo*>(axis->AxisScale()), axis->AxisText()});
}

} // namespace quarvo::shots
