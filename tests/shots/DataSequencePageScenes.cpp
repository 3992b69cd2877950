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

QImage DataSequenceParameterPageScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    test::AddDataSequenceStructures(fixture.Definitions());
    test::TB1DataSeqLayout layout(fixture);
    return FrameDialogPicture(layout.First().ParamDef());
}

QImage DataSequenceCurvePagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    test::AddDataSequenceStructures(fixture.Definitions());
    test::TB1DataSeqLayout layout(fixture);
    TQClass_DataSeqGraphic& graphic = *layout.First().Graphic();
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
