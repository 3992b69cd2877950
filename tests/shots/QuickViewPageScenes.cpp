// The selector page of a report's selector above the page of its table selection, the quick-view pages of a layout with
// a data-sequence column, a text element, a report selection and marked layers, the time-line and report items' pages
// and the first text option of a time-line chart with its vertical alignment.
#include "ShotScenes.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_QVC_ScaleParams.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"
#include "platform/DateTime.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_QVC_Reports.h"
#include "reports/TQClass_Report.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "tables/TQClass_Selectors.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's page of the object, filled and drawn 320 pixels wide in a box.
QImage QuickViewPagePicture(TQ_Quarvo* AObject) {
    // The object is passed for both arguments of the lookup. A null result ends the scene with the
    // class name in the message, so a page that was not registered can be told from a drawing
    // problem.
    TQ3PropertyFrameClass Page = QuarvoFrameClasses().FindClass(AObject, AObject);
    if (!Page) throw std::runtime_error("no page of " + AObject->ClassName().toStdString());
    // Declared before Area and therefore destroyed after it, so the frame created under Area does
    // not outlive the handler it was given.
    TQuarvoFrameHandler Handler;
    QWidget Area;
    // With this attribute show() lays out and polishes the widgets as usual but puts no window on
    // the screen.
    Area.setAttribute(Qt::WA_DontShowOnScreen);
    TQ3PropertyFrame* Frame = Page->Create(&Area);
    Frame->setFrameShape(QFrame::Box);
    // The object comes first, then SetupEdits(), and only then the size: the resize keeps the
    // height the frame has after filling and replaces just the width by 320. Area takes its size
    // from the frame last, so the picture has neither a cut edge nor a spare margin.
    Frame->SetPropertyClassObject(AObject, &Handler);
    Frame->SetupEdits();
    Frame->resize(320, Frame->height());
    Area.resize(Frame->size());
    Area.show();
    Settle();
    QImage Image = Picture(Area);
    Area.hide();
    return Image;
}

// A layout with a data-sequence column, a text element and a report whose table selection takes a number, two
// layers marked for the quick settings, and its quick-view items.
struct TQuickViewLayout {
    // The body can use Layout although it is declared at the end of the struct, because default
    // member initializers run before the constructor body. The frame registration belongs here
    // too: the pages are looked up only after a TQuickViewLayout has been built.
    TQuickViewLayout() {
        RegisterProgramPropertyFrames();
        Layout->SetIsLayout(true);
        TQ_Quarvo& Objects = *Layout->GraphicObjects();
        Column = Objects.AddClassToCollection<TQClass_DrawDataSequence>();
        Column->SetElementPosition(1000, 200, 600, 2000);
        Column->GetBasic()->SetLayer(1);
        Column->SOParams()->ParameterAchse()->SetAllowQuickConfig(true);
        Text = Objects.AddClassToCollection<TQClass_DrawText>();
        Text->SetElementPosition(200, 2300, 1400, 200);
        Text->GetBasic()->SetLayer(1);
        Text->GetTextParams()->SetAllowQuickConfig(true);
        Text->GetTextParams()->SetText(QStringLiteral("Borehole B1\rDrilled 2024"));
        // the report inside an object frame, whose selections the quick view offers
        auto* Frame = Objects.AddClassToCollection<TQClass_SObjectFrame>();
        Frame->SetElementPosition(100, 100, 900, 1000);
        Frame->GetBasic()->SetLayer(1);
        Report = Frame->GroupObjects()->AddClassToCollection<TQClass_DrawReport>();
        Report->SetElementPosition(200, 200, 700, 800);
        Report->GetBasic()->SetLayer(1);
        TQClass_ReportDataSource& Source = *Report->Report()->GetReportDataSource();
        Source.SetDataSource(QStringLiteral("->SMPREP"));
        Selector = Source.PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
        // The selector and the table selection below get the same name, expression and default, so
        // two pages stacked in one picture show different page kinds over equal values.
        Selector->SetSelectorName(QStringLiteral("Chloride above"));
        Selector->SetSelectionObject(QStringLiteral("WAS"));
        Selector->SetExpressionMacro(QStringLiteral("$WAS:CL$ > %NUMERICPARAM"));
        // The default is passed as text and belongs to the %NUMERICPARAM placeholder of the
        // expression: with 250 the condition reads $WAS:CL$ > 250.
        Selector->SetSelectorDefaultParam(QStringLiteral("250"));
        Selector->SetAllowQuickConfig(true);
        Selection = Source.TableSelection();
        Selection->SetSelectionName(QStringLiteral("Chloride above"));
        Selection->SetExpressionMacro(QStringLiteral("$WAS:CL$ > %NUMERICPARAM"));
        Selection->SetSelectorDefaultParam(QStringLiteral("250"));
        Selection->SetAllowQuickConfig(true);
        TQClass_Layers& Layers = *Layout->GraphicLayers()->Layers();
        for (const char* Name : {"Labels", "Water levels"}) {
            TQClass_Layer* Layer = Layers.LayerNeeded(QLatin1String(Name));
            Layer->SetQuickSetting(true);
            // The first letter decides: "Labels" becomes visible and "Water levels" hidden, so the
            // layer page has one layer in each state. A further name starting with L would be
            // visible as well.
            Layer->SetVisible(Name[0] == 'L');
        }
    }
    // Each call appends a new item to the layout's quick-view configuration, even for a type that
    // is already there. The reference points into that collection, so it must not be used after
    // the TQuickViewLayout is gone.
    template <class T> T& Item() {
        return *Layout->QVConfig()->GraphicQVClasses()->QVConfigs()->template AddClassToCollection<T>();
    }
    // Layout owns the whole tree. The pointers below it are plain shortcuts to elements inside,
    // null until the constructor fills them and valid only as long as Layout lives.
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TQClass_DrawDataSequence* Column = nullptr;
    TQClass_DrawText* Text = nullptr;
    TQClass_DrawReport* Report = nullptr;
    TQClass_Selector* Selector = nullptr;
    TQClass_TableSelection* Selection = nullptr;
};

} // namespace

QImage SelectorPageScene(TShotSession& Session) {
    // The result is not used; the call is made for its effect on the session before the layout is
    // built.
    Session.MainWindow();
    TQuickViewLayout L;
    // A braced list is evaluated from left to right, so the selector's page is drawn first and
    // comes first in the stack.
    return StackedPictures({QuickViewPagePicture(L.Selector), QuickViewPagePicture(L.Selection)});
}

QImage QuickViewElementPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TQuickViewLayout L;
    auto& Range = L.Item<TQClass_QVC_DataSeqRangeSelElement>();
    // The range item is tied to the column by name only, through the column's user class name, so
    // the name is read from the element and not written out a second time.
    Range.SetElementName(L.Column->GetUserClassName());
    auto& Text = L.Item<TQClass_QVC_TextSelElement>();
    auto& Selection = L.Item<TQClass_QVC_SelectionSelElement>();
    // The name is "Chloride above", which the table selection of the layout carries as well.
    Selection.SetSelectorName(L.Selector->SelectorName());
    return StackedPictures(
        {QuickViewPagePicture(&Range), QuickViewPagePicture(&Text), QuickViewPagePicture(&Selection)});
}

QImage QuickViewScaleAndLayerPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TQuickViewLayout L;
    auto& Start = L.Item<TQClass_QVC_PrintPageStartNumber>();
    Start.SetStartNumber(3);
    auto& Vertical = L.Item<TQClass_QVC_ScaleParamsVerScale>();
    Vertical.SetScale(200);
    auto& Plan = L.Item<TQClass_QVC_SiteplanScale>();
    Plan.SetMapScale(25000);
    // One value has a fraction and the next is whole, so the page shows how it writes both.
    Plan.SetPVReal(2, 3560250.5);
    Plan.SetPVReal(3, 5712400);
    // The layer item is created inside the list, after the other three pages have been drawn; it
    // needs no settings because it works on the layers marked in the layout.
    return StackedPictures({QuickViewPagePicture(&Start), QuickViewPagePicture(&Vertical), QuickViewPagePicture(&Plan),
                            QuickViewPagePicture(&L.Item<TQClass_QVC_Layers>())});
}

QImage QuickViewTimeAndReportPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TQuickViewLayout L;
    auto& Period = L.Item<TQClass_QVC_TimeLineAxisRange>();
    // Dates count in whole days, so adding 0.5 gives noon on 1 March 2024, while the end stays at
    // the start of 30 September. The page therefore gets one date with a time of day and one
    // without.
    Period.SetStartAbsolute(EncodeDate(2024, 3, 1) + 0.5);
    Period.SetEndAbsolute(EncodeDate(2024, 9, 30));
    auto& Relative = L.Item<TQClass_QVC_TimeLineStartRelative>();
    Relative.SetStartRelative(6);
    // The number above has no unit of its own; this type makes it 6 months.
    Relative.SetStartRelativeType(TTimeRange::tiaxrt_months);
    auto& Divisions = L.Item<TQClass_QVC_TimeLineTimeAxisScale>();
    Divisions.SetMainTick(12);
    Divisions.SetHelpTick(3);
    auto& Comparison = L.Item<TQClass_QVC_ListComparison>();
    Comparison.DataType = QStringLiteral("QGW");
    Comparison.SetListGroup(QStringLiteral("Drinking water"));
    Comparison.SetListname(QStringLiteral("Limits"));
    auto& Program = L.Item<TQClass_QVC_MesProgram>();
    Program.SetDatType(QStringLiteral("QGW"));
    return StackedPictures({QuickViewPagePicture(&Period), QuickViewPagePicture(&Relative),
                            QuickViewPagePicture(&Divisions), QuickViewPagePicture(&Comparison),
                            QuickViewPagePicture(&Program)});
}

QImage TextOptionPageScene(TShotSession& Session) {
    Session.MainWindow();
    // This scene builds no TQuickViewLayout, whose constructor registers the frames elsewhere, so
    // it has to register them itself before the page lookup.
    RegisterProgramPropertyFrames();
    auto Chart = CreateRoot<TQClass_DrawQDChart>();
    // The chart type is set before the labels are fetched, so no reference into the template is
    // held across the change of type.
    Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_TextDrawOption& Labels = *Chart->QDChartParams()->ChartTemplate()->Labels();
    Labels.Font()->SetSpecialVerAlign(1);
    // Labels belongs to Chart; the picture is finished before Chart is destroyed at the end of the
    // function.
    return QuickViewPagePicture(&Labels);
}

} // namespace quarvo::shots
