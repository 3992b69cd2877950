// The text pages of B1's log, the graphic options of a groundwater element, the interval page of the "Cone" series'
// axis, the own axis of a second series and the extended range of the sequence's parameter axis, one below the other.
#include "ShotScenes.h"

#include "logs/DataSeqColumnFixture.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

QImage LogTextAndAxisRangePagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    test::AddDataSequenceStructures(fixture.Definitions());
    test::TB1DataSeqLayout layout{fixture};
    TQClass_DataSeqSeriesOptions& options = *layout.Settings().DrawSeries()->SeriesOptions();
    options.SetArangeHorizontal(false);
    options.SetParameterAxisEachSerie(false);
    TQClass_LogText& text = *layout.Base.Log->LogParams()->LogText();
    text.LogTextMacro()->SetTextType(TWB_WhatText::UserDef);
    text.LogTextMacro()->SetTextMacro(QStringLiteral("$DEPTH$\r$STRAT$"));
    TQClass_ValueAxisParams& first = *layout.First().ParamAxisSerie();
    first.SetLogScale(true);
    TQClass_ValueAxisParams& common = *layout.Settings().ParameterAchse()->Skala();
    common.ExtValueAxisRange()->SetRangeData(true);
    TQuarvoFrameHandler handler;
    QList<QImage> pictures;
    // the second series' own axis is asked for once each series has its axis
    const auto picture = [&](TQ_Quarvo* AObject) {
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(AObject, AObject);
        if (!page) throw std::runtime_error("no page of " + AObject->ClassName().toStdString());
        QWidget area;
        area.setAttribute(Qt::WA_DontShowOnScreen);
        TQ3PropertyFrame* frame = page->Create(&area);
        frame->setFrameShape(QFrame::Box);
        frame->SetPropertyClassObject(AObject, &handler);
        frame->SetupEdits();
        frame->resize(320, frame->height());
        area.resize(frame->size());
        area.show();
        pictures << Picture(area);
        area.hide();
    };
    picture(&text);
    auto groundwater = CreateRoot<TQClass_GWaterGraphicOptions>();
    groundwater->SetSymbolColorFromDictionary(true);
    picture(groundwater.get());
    picture(text.LogTextMacro());
    picture(&first);
    picture(common.ExtValueAxisRange());
    layout.AddBars(QStringLiteral("Friction"));
    options.SetParameterAxisEachSerie(true);
    layout.Series().Serie(1)->ParamAxisSerie()->SetYDrawOffset(25);
    picture(layout.Series().Serie(1)->ParamAxisSerie());
    return StackedPictures(pictures);
}

} // namespace quarvo::shots
