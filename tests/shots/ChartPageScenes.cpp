// The chart pages of the XY chart of tests/charts/ChartXYLayout.h: the kind page with its fourteen pictures and
// "XY-diagram" checked; the parameter and scale pages of the x axis; the series, point-label, connection and own
// formula pages of serie "A".
#include "ShotScenes.h"

#include "charts/ChartXYLayout.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's pages of the objects one below the other, each ASize wide and at least as high as it needs.
QImage ChartPagesPicture(std::initializer_list<TQ_Quarvo*> AObjects, int AHeight = 0) {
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
        frame->resize(320, std::max(frame->height(), AHeight));
        area.resize(frame->size());
        area.show();
        QCoreApplication::processEvents();
        pictures << Picture(area);
        area.hide();
    }
    return StackedPictures(pictures);
}

test::TChartXYLayout ChartXY(TShotSession& ASession) {
    ASession.MainWindow();
    RegisterProgramPropertyFrames();
    return test::BuildChartXYLayout();
}

} // namespace

QImage ChartKindPageScene(TShotSession& Session) {
    test::TChartXYLayout layout = ChartXY(Session);
    return ChartPagesPicture({layout.Chart->QDChart()}, 7 * 96 + 64);
}

QImage ChartAxisPagesScene(TShotSession& Session) {
    test::TChartXYLayout layout = ChartXY(Session);
    TQClass_QDChartAxis* x = layout.Chart->QDChart()->XYChart()->XAxis();
    return ChartPagesPicture({x->ChartParameter(), x->AxisParams()});
}

QImage ChartSeriesPagesScene(TShotSession& Session) {
    test::TChartXYLayout layout = ChartXY(Session);
    TQClass_QDChartSerie* serie = layout.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0);
    serie->SetUserCaption(QStringLiteral("A"));
    serie->PointLabel()->SetTextMacro(QStringLiteral("$NAME$\r$WAS:CL$ mg/l"));
    serie->QDChartLineConnection()->SetSortField(QStringLiteral("SMPDATE"));
    serie->XYSeriesParameters()->SetYFormula(QStringLiteral("$WAS:NA$ + $WAS:K$"));
    return ChartPagesPicture({serie, serie->PointLabel(), serie->QDChartLineConnection(), serie->XYSeriesParameters()});
}

} // namespace quarvo::shots
