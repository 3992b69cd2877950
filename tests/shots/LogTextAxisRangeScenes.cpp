// The text pages of B1's log, the graphic options of a groundwater element, the interval page of the "Cone" series'
// axis, the own axis of a second series and the extended range of the sequence's parameter axis, one below the other;
// and in a second scene the line, plasticity, filter and document-picture pages of the log and the data-source and
// text pages of a groundwater column in B1's frame; in a third the document-picture page as the property panel
// shows it, in its caption panel with the button that runs it as a dialog.
#include "ShotScenes.h"

#include "logs/DataSeqColumnFixture.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's page of the object, filled, in a box 320 pixels wide.
QImage PagePicture(TQuarvoFrameHandler& AHandler, TQ_Quarvo* AObject) {
    TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(AObject, AObject);
    if (!page) throw std::runtime_error("no page of " + AObject->ClassName().toStdString());
    QWidget area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    TQ3PropertyFrame* frame = page->Create(&area);
    frame->setFrameShape(QFrame::Box);
    frame->SetPropertyClassObject(AObject, &AHandler);
    frame->SetupEdits();
    frame->resize(320, frame->height());
    area.resize(frame->size());
    area.show();
    QImage picture = Picture(area);
    area.hide();
    return picture;
}

} // namespace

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
    const auto picture = [&](TQ_Quarvo* AObject) { pictures << PagePicture(handler, AObject); };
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

QImage LogLinesDocumentsAndGroundwaterPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    test::AddDataSequenceStructures(fixture.Definitions());
    test::TB1DataSeqLayout layout{fixture};
    TQClass_Log& log = *layout.Base.Log->LogParams();
    TQClass_LogSpecialElements& special = *log.LogGraphic()->LogSpecialElements();
    special.LogLines()->SetDrawLines(true);
    special.LogPlasticity()->SetDrawPlasticity(false);
    TQClass_LogBoreholeDocuments& documents = *log.LogBoreholeDocuments();
    documents.SetDisplayStatic(true);
    documents.SetPosLeft(20);
    documents.MaxCutLeft = 400;
    documents.SetCutLeft(100);
    TQClass_LogBoreholeDocumentsHeader& header = *documents.LogBoreholeDocumentsHeader();
    header.SetDrawHeader(true);
    header.Pixel = 120;
    auto column = CreateRuntime<TQClass_DrawGWater>(layout.Base.Frame->GroupObjects());
    TQClass_GWater& groundwater = *column->GWaterParams();
    layout.Base.Frame->GroupObjects()->Insert(std::move(column));
    groundwater.TextOptions()->SetDrawDepth(false);
    TQuarvoFrameHandler handler;
    QList<QImage> pictures;
    for (TQ_Quarvo* object : std::initializer_list<TQ_Quarvo*>{
             special.LogLines(), special.LogPlasticity(), special.LogFilters(), &documents, &header,
             groundwater.GWaterDataSource(), groundwater.TextOptions()})
        pictures << PagePicture(handler, object);
    return StackedPictures(pictures);
}

QImage LogDocumentsPageInThePropertyPanelScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    test::AddDataSequenceStructures(fixture.Definitions());
    test::TB1DataSeqLayout layout{fixture};
    TQClass_LogBoreholeDocuments& documents = *layout.Base.Log->LogParams()->LogBoreholeDocuments();
    documents.SetDisplayStatic(true);
    QWidget form;
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.resize(640, 420);
    auto* tree = new TQuarvoTreeView(&form);
    tree->setGeometry(0, 0, 200, 420);
    auto* panel = new TQuarvoPanel(&form);
    panel->setGeometry(200, 0, 440, 420);
    auto* box = new TQuarvoScrollBox(panel);
    box->setGeometry(0, 0, 440, 420);
    form.show();
    TQuarvoFrameHandler handler;
    handler.InitTreeViewLink(tree, tree->TreeViewHandler(), panel, box);
    handler.SetPropertyObject(&documents);
    Settle();
    if (handler.ActivePropertyFrames().empty() ||
        !handler.ActivePropertyFrames().front()->findChild<QWidget*>(QStringLiteral("PropExecAsDialogBt")))
        throw std::runtime_error("the page shows no run-as-dialog button");
    QImage picture = Picture(form);
    handler.SetPropertyObject(nullptr);
    handler.DoneTreeViewLink();
    form.hide();
    return picture;
}

} // namespace quarvo::shots
