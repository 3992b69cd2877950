// The pages of B1's well-construction column one below the other, as the graphics window's property area stacks
// them: data source, drawing options and lines in the first column; horizontal scale, texts, the borehole text
// column and a piezometer in the second. The same for the sample column: what is shown, drawing kind and graphic
// options, then the label options and a user macro.
#include "ShotScenes.h"

#include "logs/SampleWellColumnFixture.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_WellParams.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's pages of the objects, bound and filled, in two columns: the first AFirstColumn pages, then the rest.
QImage PageColumns(std::initializer_list<TQ_Quarvo*> AObjects, int AFirstColumn) {
    TQuarvoFrameHandler handler;
    QWidget area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    auto* columns = new QHBoxLayout(&area);
    columns->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* stacks[2] = {new QVBoxLayout, new QVBoxLayout};
    int index = 0;
    for (TQ_Quarvo* object : AObjects) {
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(object, object);
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        TQ3PropertyFrame* frame = page->Create(&area);
        frame->setFrameShape(QFrame::Box);
        frame->setFixedWidth(330);
        frame->SetPropertyClassObject(object, &handler);
        frame->SetupEdits();
        stacks[index++ < AFirstColumn ? 0 : 1]->addWidget(frame);
    }
    for (QVBoxLayout* stack : stacks) {
        stack->setSpacing(0);
        stack->addStretch(1);
        columns->addLayout(stack);
    }
    area.resize(area.sizeHint());
    area.show();
    Settle();
    const QImage picture = area.grab().toImage();
    area.hide();
    return picture;
}

} // namespace

QImage WellPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    test::TB1SampleWellLayout layout(fixture);
    TQClass_Well& well = *layout.Well->WellParams();
    TQClass_WellText& text = *well.WellText();
    text.TextBorehole()->SetTextType(TWellTextMacroType::wtmt_user);
    text.TextBorehole()->SetTextMacro(QStringLiteral("$DIAMETER$ mm\r$DEPTH$ m"));
    well.Piezometers()->Piezometer(1)->SetPiezometerOffset(-125);
    const std::initializer_list<TQ_Quarvo*> objects = {well.WellSourceOptions(),
                                                       well.WellGraphicOptions(),
                                                       well.WellGraphicOptions()->Lines(),
                                                       well.WellHorScale(),
                                                       &text,
                                                       text.TextBorehole(),
                                                       well.Piezometers(),
                                                       well.Piezometers()->Piezometer(1)};
    return PageColumns(objects, 3);
}

QImage SamplePagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    test::TB1SampleWellLayout layout(fixture);
    TQClass_Samples& samples = *layout.Samples->SampleParams();
    samples.SampleSourceOptions()->SetProbenarten(QStringLiteral("KB,SP"));
    TQClass_SampleTextMacro& macro = *samples.SampleText()->SampleTextMacro();
    macro.SetTextType(TSampleTextMacroType::dstmt_user);
    macro.SetTextMacro(QStringLiteral("$INVNAME$\r$INVZBEG$ - $INVZEND$ m"));
    return PageColumns({samples.SampleSourceOptions(), samples.SampleDrawType(),
                        samples.SampleDrawType()->SampleGraphicOptions(), samples.SampleText(), &macro},
                       3);
}

} // namespace quarvo::shots
