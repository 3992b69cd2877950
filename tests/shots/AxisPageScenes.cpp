// The axis pages: the scaling, axis and labelling pages of the "Cone" column's value axis, the interval pop-up of the
// scaling page, the axis, view and label pages of a depth scale beside B1's log, and the depth range pop-up.
#include "ShotScenes.h"

#include "logs/DataSeqColumnFixture.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "pages/TFRMDLG_SondUserRange.h"
#include "pages/charts/TGRF_MeterRange.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QWidget>

#include <memory>
#include <stdexcept>

namespace quarvo::shots {

namespace {

// B1 with its data-sequence column and a depth scale left of the log, the pages registered.
struct TB1Axes {
    explicit TB1Axes(TShotSession& ASession) {
        ASession.MainWindow();
        RegisterProgramPropertyFrames();
        auto scale = CreateRuntime<TQClass_DrawDepthScale>(Layout.Base.Frame->GroupObjects());
        Scale = scale.get();
        Layout.Base.Frame->GroupObjects()->Insert(std::move(scale));
        Scale->SetElementPosition(100, test::TB1Fixture::LogYPos, 80, test::TB1Fixture::LogYWide);
    }
    test::TB1Fixture Fixture;
    bool Prepared = (test::AddDataSequenceStructures(Fixture.Definitions()), true);
    test::TB1DataSeqLayout Layout{Fixture};
    TQClass_DrawDepthScale* Scale = nullptr;
};

// The registry's pages of the objects, one below the other, each as the property area shows it.
QImage PagesPicture(std::initializer_list<TQ_Quarvo*> AObjects) {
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
        pictures << Picture(area);
        area.hide();
    }
    return StackedPictures(pictures);
}

} // namespace

QImage ValueAxisPagesScene(TShotSession& Session) {
    TB1Axes axes(Session);
    TQClass_ValueAxis& axis = *axes.Layout.Settings().ParameterAchse();
    axis.Skala()->SetStep(5);
    axis.Skala()->SetUserAbstCMM(150);
    return PagesPicture({axis.Skala(), &axis, axis.Beschriftung()});
}

QImage ValueAxisRangeDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        bool user = true;
        double von = 2;
        double bis = 8.5;
        ExecuteSondUserRangeDialog(0, 9, user, von, bis, 1, QPoint(40, 40));
    });
}

QImage DepthScalePagesScene(TShotSession& Session) {
    TB1Axes axes(Session);
    TQClass_DepthScale& scale = *axes.Scale->DrawParam();
    scale.Axis()->SetUserRange(true);
    scale.Axis()->SetRangeFrom(0);
    scale.Axis()->SetRangeTo(8);
    scale.Graphic()->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    return PagesPicture({scale.Axis(), scale.Graphic(), scale.Text()});
}

QImage DepthRangeDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        bool user = true;
        double von = 0;
        double bis = 12.5;
        ExecuteMeterRangeDialog(TDepthScaleDirection::dsc_down, von, bis, user, false, QPoint(40, 40));
    });
}

} // namespace quarvo::shots
