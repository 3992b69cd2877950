// The pages of B1's data-sequence column: the "Cone" parameter page in its property frame, and the drawing kind,
// curve and link pages of the "Cone" series stacked as the graphics window's property area shows them.
#include "ShotScenes.h"

#include "logs/DataSeqColumnFixture.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// B1 with its data-sequence column, the pages registered.
struct TB1Column {
    explicit TB1Column(TShotSession& ASession) {
        ASession.MainWindow();
        RegisterProgramPropertyFrames();
    }
    test::TB1Fixture Fixture;
    bool Prepared = (test::AddDataSequenceStructures(Fixture.Definitions()), true);
    test::TB1DataSeqLayout Layout{Fixture};
};

} // namespace

QImage DataSequenceParameterPageScene(TShotSession& Session) {
    TB1Column column(Session);
    return FrameDialogPicture(column.Layout.First().ParamDef());
}

QImage DataSequenceCurvePagesScene(TShotSession& Session) {
    TB1Column column(Session);
    TQClass_DataSeqGraphic& graphic = *column.Layout.First().Graphic();
    graphic.Curve()->SetCutCurve(true);
    graphic.Curve()->CurveLegend()->SetUseLegend(true);
    graphic.Link()->SetUseLink(true);
    TQuarvoFrameHandler handler;
    QWidget area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    auto* stack = new QVBoxLayout(&area);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (TQ_Quarvo* object : std::initializer_list<TQ_Quarvo*>{&graphic, graphic.Curve(), graphic.Link()}) {
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(object, object);
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        TQ3PropertyFrame* frame = page->Create(&area);
        frame->setFrameShape(QFrame::Box);
        frame->SetPropertyClassObject(object, &handler);
        frame->SetupEdits();
        stack->addWidget(frame);
    }
    stack->addStretch(1);
    area.resize(320, area.sizeHint().height());
    area.show();
    Settle();
    const QImage picture = area.grab().toImage();
    area.hide();
    return picture;
}

} // namespace quarvo::shots
