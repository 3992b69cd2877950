// The option pages of charts and the pages of quick-view axes, grain-size charts, time-line source links,
// generators and the time-line wizard, design points and report headers: each opened through the frame registry
// for its object (the frame keys through their objects' frame-class queries), showing the stored value and writing
// one change with its code; then the behaviours of each page that the table cannot show.
// first: the global quarvo::QAction of runtime/ui/TQAction.h would hide Qt's class from this header
#include "ui/controls/QuarvoCxEdit.h"

#include "charts/ChartGrainLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"
#include "charts/ChartXYLayout.h"
#include "document/DocumentTestClasses.h"
#include "pages/PageHost.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "document/TQClass_MObjectFrame.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_AngleParam.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/charts/TQFRM_ChartOptionPages.h"
#include "pages/charts/TQFRM_PolyPointPages.h"
#include "pages/charts/TQFRM_QDChartGrainPages.h"
#include "pages/charts/TQFRM_QVC_AxisPages.h"
#include "pages/charts/TQFRM_QVC_TimeLine_Wizzard.h"
#include "pages/charts/TQFRM_TimeLineSourcePages.h"
#include "pages/reports/TQFRM_ReportColHeaderPages.h"
#include "platform/DateTime.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace quarvo::test {
namespace {

TQuarvoSpinEdit* Spin(QWidget* APage, const char* AName) {
    return Control<TQuarvoSpinEdit>(APage, AName);
}
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}
QComboBox* List(QWidget* APage, const char* AName) {
    return Control<QComboBox>(APage, AName);
}
// The user picks the item at AIndex of the list (its activation, as a click gives it).
void Pick(QComboBox* AList, int AIndex) {
    // Setting the index from code does not make Qt emit activated, which is reserved for a choice
    // by the user. The signal is therefore sent by hand; without it a page listening to activated
    // would not react.
    AList->setCurrentIndex(AIndex);
    AList->activated(AIndex);
}
// The order of the list is kept, so comparing the result also checks the order in which a page
// offers its items.
QStringList Items(const QComboBox* AList) {
    QStringList items;
    for (int i = 0; i < AList->count(); ++i) items << AList->itemText(i);
    return items;
}

// A grain-size chart inside a multi-object frame, with one series, and its data source.
struct TGrainInMultiFrame {
    // Declared before Layout, so the registries exist when the layout is created and are still
    // there when it is destroyed.
    std::unique_ptr<TTestSymbolRegistries> Symbols = std::make_unique<TTestSymbolRegistries>();
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    // This and the two pointers below lead into the tree owned by Layout and are valid as long as
    // the struct lives.
    TQClass_MObjectFrame* Multi = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDChartDataSource* Source = nullptr;
    TGrainInMultiFrame() {
        Layout->SetIsLayout(true);
        Multi = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        // The chart is added to the group objects of the frame and not to the layout directly.
        // This place in the tree is what enables the sample number on the data-source page.
        Chart = AddTestChild<TQClass_DrawQDChart>(Multi->GroupObjects());
        Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtGrain);
        auto* serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        Source = serie->DataSource();
    }
};

class ChartOptionPagesTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the charts and loose objects below. The tests
    // delete their pages themselves, while the edited objects still exist.
    TPageHost Host;
    TChartXYLayout XY = BuildChartXYLayout();
    TChartGrainLayout Grain = BuildChartGrainLayout();
    TChartTimeLineRegressionLayout Time = BuildChartTimeLineRegressionLayout();

    // From here on the objects are roots of their own, without a chart or document above them.
    // Pages that look at the owners of their object therefore find none.
    std::unique_ptr<TQClass_QDChartXY> XYKind = CreateRoot<TQClass_QDChartXY>();
    std::unique_ptr<TQClass_QDChartDurovN> Durov = CreateRoot<TQClass_QDChartDurovN>();
    std::unique_ptr<TQClass_QDChartPiper> Piper = CreateRoot<TQClass_QDChartPiper>();
    std::unique_ptr<TQClass_YAxisHistogram> HistogramY = CreateRoot<TQClass_YAxisHistogram>();
    std::unique_ptr<TQClass_XAxisBoxplot> BoxplotX = CreateRoot<TQClass_XAxisBoxplot>();
    std::unique_ptr<TQClass_YAxisBoxplot> BoxplotY = CreateRoot<TQClass_YAxisBoxplot>();
    std::unique_ptr<TQClass_Chart_ValueLegend> Legend = CreateRoot<TQClass_Chart_ValueLegend>();
    std::unique_ptr<TQClass_ColoredSegmentDef> Segments = CreateRoot<TQClass_ColoredSegmentDef>();
    std::unique_ptr<TQClass_ValueParam> Value = CreateRoot<TQClass_ValueParam>();
    std::unique_ptr<TQClass_QVC_XAxisParam> AxisParam = CreateRoot<TQClass_QVC_XAxisParam>();
    std::unique_ptr<TQClass_QVC_YAxisRange> AxisRange = CreateRoot<TQClass_QVC_YAxisRange>();
    std::unique_ptr<TQClass_QVC_TimeLineYAxisScaleLeft> AxisScale = CreateRoot<TQClass_QVC_TimeLineYAxisScaleLeft>();
    std::unique_ptr<TQClass_QVC_TimeLine_Wizzard> Wizard = CreateRoot<TQClass_QVC_TimeLine_Wizzard>();
    std::unique_ptr<TQClass_ReportColParams> Column = CreateRoot<TQClass_ReportColParams>();
    std::unique_ptr<TQClass_Report> Report = CreateRoot<TQClass_Report>();

    TQClass_QDChartGrain& GrainKind() const { return *Grain.Chart->QDChart()->GrainChart(); }
    TQClass_QDChartDataSource& GrainSource() const {
        return *Grain.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->DataSource();
    }
    // The first of the two source links of the regression. Tests that need a link which is not
    // alone in its collection use this one.
    TQClass_TimeLineSourceLink& RainLink() const { return *Time.Regression->RegressionSources()->Link(0); }
    // The generator series is added to the time-line chart on the first call and remembered. Tests
    // that do not call this method keep the chart as it was built.
    TQClass_QDTimeLineGenerator& Generator() {
        if (!FGenerator) {
            auto* serie = Time.Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
            serie->SetSerieType(TQDTimeLineSerieType::gdtlsGenerator);
            serie->SetUserCaption(QStringLiteral("Forecast"));
            FGenerator = serie->Generator();
        }
        return *FGenerator;
    }
    // The polyline is created on first use and then shared, so Point(0) and Point(1) belong to the
    // same object and a change of its coordinate mode affects both.
    TQClass_UserPolyLine& Polyline() {
        TQClass_UserPolyLines& lines = *XY.Chart->QDChartParams()->ChartDesign()->UserPolyLines();
        if (lines.Count() == 0) {
            TQClass_PolyPoints* points = lines.AddClassToCollection<TQClass_UserPolyLine>()->PolyPoints();
            points->AddPoint(0, 0, 0.25, 0.5, false);
            points->AddPoint(0, 0, 0.75, 0.125, false);
        }
        return *lines.Area(0);
    }
    TQClass_PolyPoint& Point(int AIndex) { return *Polyline().PolyPoints()->PointAt(AIndex); }
    // Turns the loose report into a calculated statistic on a query before handing out its
    // statistic object. Repeated calls set the same values again, so it can be used both for
    // opening a page and for asking its class.
    TQClass_ReportStat& QueryStatistic() {
        Report->SetReportType(TGrfReportType::grfrp_calculated);
        Report->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
        Report->GetReportDataSource()->SetDataSource(QStringLiteral("-> Wells"));
        return *Report->GetReportStat();
    }
    // A fixed-line series named ACaption with the value, and with a legend macro of that text unless it is empty.
    TQClass_QDTimeLineSerie* AddFreeLine(const QString& ACaption, double AValue, const QString& AMacro) {
        auto* serie = Wizard->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
        serie->SetSerieType(TQDTimeLineSerieType::gdtlsFixedLine);
        serie->SetUserCaption(ACaption);
        serie->FixedLine()->SetFixedValue(AValue);
        // An empty AMacro adds no legend macro at all, which is different from a macro with empty
        // text: the wizard's name field has nothing to write to for such a line.
        if (!AMacro.isEmpty()) serie->LegendMacros()->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(AMacro);
        return serie;
    }

private:
    // Points into the series owned by Time, so it is not deleted here. Null means that the
    // generator series has not been added yet.
    TQClass_QDTimeLineGenerator* FGenerator = nullptr;
};

TEST_F(ChartOptionPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_QDChartDurovExt& ext = *Durov->QDChartDurovExt();
    TQClass_QDChartTriangleDurov& triangle = *Durov->QDChartTriangleDurovLeft();
    // A generic lambda, because the axis classes of the histogram and the box plot are used
    // through the same QDChartAxis call here.
    const auto title = [](auto& AAxis) { return AAxis.QDChartAxis()->ChartParameter(); };
    // Several rows type a value outside the limits and expect the nearest allowed one: 2 segments
    // become 4, 9 decimals become 5, 70 help ticks become 50 and a relative X of 3 becomes 2. Rows
    // share objects: the one for TQFRM_PolyPointAbs switches the polyline to absolute coordinates,
    // so it stands after the one that needs relative ones.
    const TPageCase cases[] = {
        {"TQFRM_QDChartXY", [&] { return XYKind.get(); }, [&] { XYKind->SetFixedGrid(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "cbx_FixedGrid")->isChecked()); },
         [](QWidget* P) { Button(P, "cbx_FixedGrid")->click(); }, [&] { EXPECT_FALSE(XYKind->FixedGrid()); }, 202},
        {"TQfrm_QDChartDurovExt", [&] { return &ext; }, [] {},
         [](QWidget* P) { EXPECT_EQ(Button(P, "cbx_UseExt")->text(), GetText(10481)); },
         [](QWidget* P) { Button(P, "cbx_UseExt")->click(); }, [&] { EXPECT_TRUE(ext.UseExt()); }, 203},
        {"TQFRM_QDChartPiper", [&] { return Piper.get(); }, [&] { Piper->SetUseIonBalance(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "cbx_UseIonBalance")->isChecked()); },
         [](QWidget* P) { Button(P, "cbx_UseIonBalance")->click(); }, [&] { EXPECT_TRUE(Piper->UseIonBalance()); },
         203},
        {"TQfrm_QDChartTriangleDurov", [&] { return &triangle; }, [&] { triangle.SetRevertAxis(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "cbx_RevertAxis")->isChecked()); },
         [](QWidget* P) { Button(P, "cbx_RevertAxis")->click(); }, [&] { EXPECT_FALSE(triangle.RevertAxis()); }, 203},
        {"TQfrm_YAxisHistogram", [&] { return HistogramY.get(); },
         [&] { title(*HistogramY)->SetTitle(QStringLiteral("Count")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_Label")->text(), QStringLiteral("Count")); },
         [](QWidget* P) { Edit(P, "tbx_Label")->setText(QStringLiteral("Frequency")); },
         [&] { EXPECT_EQ(title(*HistogramY)->Title(), QStringLiteral("Frequency")); }, 201},
        {"TQfrm_XAxisBoxplot", [&] { return BoxplotX.get(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) { Edit(P, "tbx_Label")->setText(QStringLiteral("Well")); },
         [&] { EXPECT_EQ(title(*BoxplotX)->Title(), QStringLiteral("Well")); }, 201},
        {"TQfrm_YAxisBoxplot", [&] { return BoxplotY.get(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) { Edit(P, "tbx_Label")->setText(QStringLiteral("pH")); },
         [&] { EXPECT_EQ(title(*BoxplotY)->Title(), QStringLiteral("pH")); }, 201},
        {"TQFRM_Chart_ValueLegend", [&] { return Legend.get(); }, [&] { Legend->SetPVInt16(2, 125); },
         [](QWidget* P) {
             // The stored 125 tenths are 12.5, but the field shows 12. Typing 12.5 in the next
             // step still stores 125, so the rounding concerns the display and not the input.
             EXPECT_EQ(Spin(P, "ED_X")->Value(), 12); // whole millimetres
             EXPECT_TRUE(Button(P, "RBtn_Right")->isChecked());
         },
         [](QWidget* P) { Spin(P, "ED_X")->setText(QStringLiteral("12.5")); },
         [&] { EXPECT_EQ(Legend->XOffset(), 125); }, 201},
        {"TQFRM_ColoredSegmentDef", [&] { return Segments.get(); }, [&] { Segments->SetSegmentCount(6); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "ED_DividerCount")->IntValue(), 6); },
         [](QWidget* P) { Spin(P, "ED_DividerCount")->setText(QStringLiteral("2")); },
         [&] { EXPECT_EQ(Segments->SegmentCount(), 4); }, 203},
        {"TQFRM_ValueParam", [&] { return Value.get(); }, [&] { Value->SetTitle(QStringLiteral("Speed")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "Edt_ShowName")->text(), QStringLiteral("Speed")); },
         [](QWidget* P) { Edit(P, "Edt_ShowName")->setText(QStringLiteral("Gust")); },
         [&] { EXPECT_EQ(Value->Title(), QStringLiteral("Gust")); }, 202},
        {"TQFRM_QVC_AxisParamBase", [&] { return AxisParam.get(); }, [&] { AxisParam->SetDecimals(3); },
         [&](QWidget* P) {
             EXPECT_EQ(Control<QLabel>(P, "LB1")->text(), AxisParam->GetFrameCaption());
             EXPECT_EQ(Spin(P, "EdKomma")->IntValue(), 3);
             // The button belongs to the user range, which is off in a new parameter. The test of
             // the range dialog switches it on.
             EXPECT_FALSE(Control(P, "BTUser")->isEnabled());
         },
         [](QWidget* P) { Edit(P, "tbx_AxisLabel")->setText(QStringLiteral("Depth")); },
         [&] { EXPECT_EQ(AxisParam->AxisLabel(), QStringLiteral("Depth")); }, 202},
        {"TQFRM_QVC_AxisRangeBase", [&] { return AxisRange.get(); }, [] {},
         [&](QWidget* P) { EXPECT_EQ(Control<QLabel>(P, "LB1")->text(), AxisRange->GetFrameCaption() + ':'); },
         [](QWidget* P) { Spin(P, "EdKomma")->setText(QStringLiteral("9")); },
         [&] { EXPECT_EQ(AxisRange->Decimals(), 5); }, 202},
        {"TQFRM_QVC_AxisScale", [&] { return AxisScale.get(); }, [&] { AxisScale->SetUseMainTick(true); },
         [](QWidget* P) {
             // UseMainTick selects the division by number, so the field for the step is locked
             // while this choice is active.
             EXPECT_TRUE(Button(P, "RBAnzahl")->isChecked());
             EXPECT_FALSE(Control(P, "REEdit")->isEnabled());
         },
         [](QWidget* P) { Spin(P, "EdHelp")->setText(QStringLiteral("70")); },
         [&] { EXPECT_EQ(AxisScale->HelpTick(), 50); }, 203},
        {"TQFRM_QDChartGrain", [&] { return &GrainKind(); }, [&] { GrainKind().SetDrawSum(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "rbt_Summe")->isChecked()); },
         [](QWidget* P) { Button(P, "rbt_Verteilung")->click(); }, [&] { EXPECT_FALSE(GrainKind().DrawSum()); }, 203},
        {"TQFRM_QDChartDataSourceGrain", [&] { return &GrainSource(); }, [] {},
         [](QWidget* P) { EXPECT_FALSE(Control(P, "EDIndex")->isEnabled()); }, // not in a multi-object frame
         [](QWidget* P) { Spin(P, "EDIndex")->setText(QStringLiteral("3")); },
         [&] { EXPECT_EQ(GrainSource().SampleNumber(), 3); }, 203},
        {"TQFRM_TimeLineSourceLink", [&] { return &RainLink(); }, [&] { RainLink().SetTimeShift(-2); },
         [](QWidget* P) {
             EXPECT_EQ(Spin(P, "TimeShiftValue")->IntValue(), -2);
             // The link finds its series by name and the list shows it as the current item. The
             // change that follows picks item 4 of another list, which stands for years.
             EXPECT_EQ(List(P, "CBDropDownList_SourceSerie")->currentText(), QStringLiteral("Rain"));
             EXPECT_EQ(List(P, "CBDropDownList_TimeRange")->currentText(), GetText(3390));
         },
         [](QWidget* P) { Pick(List(P, "CBDropDownList_TimeSlotRange"), 4); },
         [&] { EXPECT_EQ(RainLink().GetTimeSlotType(), TTimeRange::tiaxrt_years); }, 203},
        {"TQFRM_QDTimeLineGenerator", [&] { return &Generator(); }, [&] { Generator().SetConstCoefficient(1.25); },
         [](QWidget* P) {
             EXPECT_EQ(Spin(P, "SpinEdit_X0Coefficient")->Value(), 1.25);
             // The list of a generator offers the regression alone. Level, Rain and Temp of the
             // same chart do not appear because there is nothing to take over from them.
             EXPECT_EQ(Items(List(P, "CBDropDownList_SourceSerie")), QStringList{QStringLiteral("Model")});
         },
         [](QWidget* P) { Spin(P, "SpinEdit_X0Coefficient")->setText(QStringLiteral("0.5")); },
         [&] { EXPECT_EQ(Generator().ConstCoefficient(), 0.5); }, 203},
        {"TQFRM_QVC_TimeLine_Wizzard", [&] { return Wizard.get(); }, [&] { Wizard->SetYScale_StepValue(2.5); },
         [](QWidget* P) {
             EXPECT_EQ(Spin(P, "ED_Teile")->Value(), 2.5);
             EXPECT_EQ(Control<QTabWidget>(P, "PageControl")->tabText(1), GetText(5733));
         },
         [](QWidget* P) { Button(P, "CB_Maximum")->click(); }, [&] { EXPECT_FALSE(Wizard->ShowMaximum()); },
         0}, // written, posted only with "Refresh automatically"
        {"TQFRM_PolyPointR01", [&] { return &Point(0); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Spin(P, "REX")->Value(), 0.25); },
         [](QWidget* P) { Spin(P, "REX")->setText(QStringLiteral("3")); }, [&] { EXPECT_EQ(Point(0).RX(), 2); }, 201},
        {"TQFRM_PolyPointAbs", [&] { return &Point(1); }, [&] { Polyline().SetAbsoluteCoords(true); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "REXR")->Value(), 0.75); },
         [](QWidget* P) { Spin(P, "REYR")->setText(QStringLiteral("-40.5")); },
         [&] { EXPECT_EQ(Point(1).RY(), -40.5); }, 201},
        {"TQFRM_ReportColHeaderText", [&] { return Column->ReportColHeaderText(); },
         [&] { Column->SetColumnTitle(QStringLiteral("Depth\r[m]")); },
         [](QWidget* P) {
             // The title stores its line breaks as carriage returns, while the text field works
             // with line feeds. On the way back "A\nB\n \n" becomes "A\rB": the breaks are
             // converted and the blank lines at the end are dropped.
             EXPECT_EQ(Control<QPlainTextEdit>(P, "TextMemo")->toPlainText(), QStringLiteral("Depth\n[m]"));
             EXPECT_TRUE(Button(P, "RBSimple")->isChecked());
         },
         [](QWidget* P) { Control<QPlainTextEdit>(P, "TextMemo")->setPlainText(QStringLiteral("A\nB\n \n")); },
         [&] { EXPECT_EQ(Column->ColumnTitle(), QStringLiteral("A\rB")); }, 203},
        {"TQFRM_ReportStatLocData", [&] { return &QueryStatistic(); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Control<QGroupBox>(P, "GR1")->title(), GetText(3731)); }, [](QWidget*) {}, [] {},
         0},
    };
    // Setting the absolute mode on the polyline directly leaves its points alone, as the row
    // showing 0.75 in REXR depends on. Converting the points is done when the switch on the
    // polyline's page is used.
    ExpectPageCases(Host, cases);
}

TEST_F(ChartOptionPagesTest, NoPairOfThesePagesIsLeftUnresolved) {
    // These are names of page classes and are compared with the frame side of a pair, because
    // several of the pages are registered for frame keys and not for the class of their object.
    const QStringList pages = {"TQFRM_QDChartGrain",       "TQFRM_QDChartDataSourceGrain", "TQFRM_QVC_TimeLine_Wizzard",
                               "TQFRM_TimeLineSourceLink", "TQFRM_QDTimeLineGenerator",    "TQFRM_QDChartXY",
                               "TQfrm_QDChartDurovExt",    "TQFRM_QDChartPiper",           "TQfrm_QDChartTriangleDurov",
                               "TQfrm_YAxisHistogram",     "TQfrm_XAxisBoxplot",           "TQfrm_YAxisBoxplot",
                               "TQFRM_Chart_ValueLegend",  "TQFRM_ColoredSegmentDef",      "TQFRM_ValueParam",
                               "TQFRM_QVC_AxisParamBase",  "TQFRM_QVC_AxisRangeBase",      "TQFRM_QVC_AxisScale",
                               "TQFRM_PolyPointR01",       "TQFRM_PolyPointAbs",           "TQFRM_ReportColHeaderText",
                               "TQFRM_ReportStatLocData"};
    Host.Posted();
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
    // the frame keys lead to their pages; the data source of another chart kind keeps its ordinary page
    EXPECT_EQ(TPageHost::PageClassOf(&GrainSource())->Name, QStringLiteral("TQFRM_QDChartDataSourceGrain"));
    // The object has the same class as the grain chart's data source. The page depends on the kind
    // of chart above it, so both results have to be checked.
    EXPECT_EQ(TPageHost::PageClassOf(XY.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->DataSource())->Name,
              QStringLiteral("TQFRM_QDChartDataSource"));
    // The page belongs to a statistic on a query, so the report has to be set up by QueryStatistic
    // before its class is asked for.
    EXPECT_EQ(TPageHost::PageClassOf(&QueryStatistic())->Name, QStringLiteral("TQFRM_ReportStatLocData"));
}

// ---- grain-size chart ----

TEST_F(ChartOptionPagesTest, AfterAFillTheAreaCurveControlsAreDisabledAndTheSampleNumberFollowsTheMultiObjectFrame) {
    // The area curve is switched on in the object first. The box then has to show the stored state
    // although the user cannot change it.
    GrainKind().SetDrawCurveArea(1);
    auto* chartPage = Host.Open<TQFRM_QDChartGrain>(&GrainKind());
    ASSERT_TRUE(chartPage);
    EXPECT_TRUE(chartPage->cbx_DrawCurveArea->isChecked());
    EXPECT_FALSE(chartPage->cbx_DrawCurveArea->isEnabled());
    EXPECT_FALSE(chartPage->ddl_CurveArea->isEnabled());
    delete chartPage;

    TGrainInMultiFrame multi;
    multi.Source->SetSampleNumber(1);
    auto* page = Host.Open<TQFRM_QDChartDataSourceGrain>(multi.Source);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->EDIndex->isEnabled());
    EXPECT_EQ(page->EDIndex->IntValue(), 1);
    // Sample numbers start at 1 but the hints are counted from 0, so sample 1 belongs to hint 0.
    const QString firstHint = multi.Chart->DATA_GetFrameObjectNameHint(0);
    // Without this check two empty texts would count as a match in the tooltip comparisons below.
    EXPECT_FALSE(firstHint.isEmpty());
    EXPECT_EQ(page->EDIndex->toolTip(), firstHint);
    EXPECT_EQ(page->GBMultiFrame->toolTip(), firstHint);
    // a number below 1 is stored as 1
    page->EDIndex->setText(QStringLiteral("0"));
    EXPECT_EQ(multi.Source->SampleNumber(), 1);
    // The stored number was 1 before and is 1 again, yet the typing still posts its 203: the page
    // does not compare the old and the new value.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;

    // outside a multi-object frame the stored number stays as it was
    GrainSource().SetSampleNumber(4);
    page = Host.Open<TQFRM_QDChartDataSourceGrain>(&GrainSource());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->LBIndex->isEnabled());
    // Opening the page must not bring the number back to 1, even though the field is locked for
    // this chart.
    EXPECT_EQ(GrainSource().SampleNumber(), 4);
    delete page;
}

// ---- time-line wizard ----

TEST_F(ChartOptionPagesTest, TheWizardPostsOnlyOnRequestOrWithRefreshAutomatically) {
    auto* page = Host.Open<TQFRM_QVC_TimeLine_Wizzard>(Wizard.get());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->AutoRefresh());
    // With automatic refreshing off, the page still writes each of these two changes into the
    // object at once. Just the message to the window is held back, as the empty list below shows.
    page->CB_ShowSymbol->click();
    page->EDBreakValue->setText(QStringLiteral("90"));
    EXPECT_FALSE(Wizard->ShowSymbols());
    EXPECT_EQ(Wizard->BreakValue(), 90u);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    page->Btn_Refresh->click();
    // The button posts one general 203 for whatever was changed before. The two edits do not
    // appear as messages of their own.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->CB_AutoRefresh->click();
    // Switching automatic refreshing on posts a 203 itself, so that earlier silent changes reach
    // the window. Switching it off again further below posts nothing.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->CB_ShowSymbol->click();
    // From now on an edit posts its own code at once; for the symbols this is 201 and not the
    // general 203 of the button.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    page->CB_AutoRefresh->click();
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // "Automatic values" before the chart applied the element: the run-time range 0 to 0
    Wizard->SetYScale_UserStart(5);
    Wizard->SetYScale_UserEnd(80);
    // The two values were set on the object behind the page's back, so the fields have to be
    // filled again before the page is used further.
    page->SetupEdits();
    page->CB_AutoYScale->click(); // user range on, so that the button is enabled
    // Drops whatever the click before may have posted, so the last check of this test sees nothing
    // but the effect of the button.
    Host.Posted();
    page->Btn_ApplySettings->click();
    EXPECT_TRUE(Wizard->YScale_UserRange());
    // The user range of 5 to 80 is overwritten by the range of the last drawing. Nothing has been
    // drawn here, so both ends become 0, while the user range itself stays switched on.
    EXPECT_EQ(Wizard->YScale_UserStart(), 0);
    EXPECT_EQ(Wizard->YScale_UserEnd(), 0);
    EXPECT_EQ(Wizard->YScale_StepValue(), 2);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

TEST_F(ChartOptionPagesTest, TheTimeRangeIsEnteredInTheDateDialogAndCancelKeepsIt) {
    // The end date can be edited only with the automatic time scale off; otherwise its field would
    // be locked.
    Wizard->SetTimeScale_Auto(false);
    const TDateTime before = Wizard->TimeScale_UserEnd();
    auto* page = Host.Open<TQFRM_QVC_TimeLine_Wizzard>(Wizard.get());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->EdBis->isEnabled());
    // Automatic refreshing has to be on, or an accepted date would be stored without a message.
    // The 203 of the switch itself is removed by the next line.
    page->CB_AutoRefresh->click();
    Host.Posted();
    // A TDateTime counts days, so adding 0.5 gives noon on 2 April 2024. The time of day has to
    // survive the dialog too.
    const TDateTime chosen = EncodeDate(2024, 4, 2) + 0.5;
    // Queues one answer for the date dialog: without a value it is cancelled, with one the date is
    // entered and the OK button clicked. The inner lambda copies the value because it runs after
    // this call has returned.
    const auto answer = [this](std::optional<TDateTime> AValue) {
        Host.AnswerNextDialog([AValue](QDialog& ADialog) {
            auto* form = dynamic_cast<TGRF_QDTimeAxisTime*>(&ADialog);
            EXPECT_TRUE(form);
            if (!form || !AValue) return int(mrCancel);
            form->DateEdit->SetQuarvoDate(*AValue);
            QTest::mouseClick(form->OkCancelPanel->OkButton(), Qt::LeftButton);
            return form->result();
        });
    };
    answer(std::nullopt);
    page->EdBis->ButtonClick();
    EXPECT_EQ(Wizard->TimeScale_UserEnd(), before);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    answer(chosen);
    page->EdBis->ButtonClick();
    // Compared as floating-point numbers, since the date passes through the edit control and may
    // come back with a tiny difference.
    EXPECT_DOUBLE_EQ(Wizard->TimeScale_UserEnd(), chosen);
    EXPECT_EQ(page->EdBis->text(), DateTimeToText(chosen));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

TEST_F(ChartOptionPagesTest, TheBreakUnitListShowsNoItemForWeeksAndMonthsForAnUnreadableUnit) {
    struct Case {
        quint8 Stored;
        int Shown;
    };
    // Hours are the second item and give 1. Weeks are a valid unit without an item, so nothing is
    // selected. The value 200 is no unit, and the list falls back to item 3.
    for (const Case c :
         {Case{quint8(TTimeRange::tiaxrt_hours), 1}, Case{quint8(TTimeRange::tiaxrt_weeks), -1}, Case{200, 3}}) {
        SCOPED_TRACE(int(c.Stored));
        // Written as a raw byte, because the third value could not be given as one of the named
        // units.
        Wizard->SetPVByte(4, c.Stored);
        auto* page = Host.Open<TQFRM_QVC_TimeLine_Wizzard>(Wizard.get());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->DRBreakTime->currentIndex(), c.Shown);
        // Showing a substitute item must not change the object. The odd value stays stored until
        // the user picks something, which the next lines do with item 4.
        EXPECT_EQ(Wizard->GetPVByte(4), c.Stored);
        Pick(page->DRBreakTime, 4);
        EXPECT_EQ(Wizard->BreakTime(), TTimeRange::tiaxrt_years);
        delete page;
    }
}

TEST_F(ChartOptionPagesTest, FreeLinesShowTheirValueNameAndPenAndStoreWidthsInTheirUnits) {
    auto* page = Host.Open<TQFRM_QVC_TimeLine_Wizzard>(Wizard.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CheckLBFreeLines->count(), 0);
    EXPECT_FALSE(page->ED_FreeLineName->isEnabled());
    EXPECT_FALSE(page->ED_FreeLineValue->isEnabled());
    // The page is closed here and opened again below, so that its list is filled with the two
    // lines added in between.
    delete page;

    TQClass_QDTimeLineSerie* limit = AddFreeLine(QStringLiteral("Limit"), 40, QStringLiteral("Alarm level"));
    limit->FixedLine()->SetShowLine(true);
    TQClass_QDTimeLineSerie* plain = AddFreeLine(QStringLiteral("Plain"), 12.5, QString());
    plain->FixedLine()->SetShowLine(false);
    page = Host.Open<TQFRM_QVC_TimeLine_Wizzard>(Wizard.get());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->CheckLBFreeLines->count(), 2);
    EXPECT_EQ(page->CheckLBFreeLines->currentRow(), 0);
    // The list shows the caption "Limit", while the name field below shows the legend macro "Alarm
    // level". These are two separate texts of one line, and typing a name changes the macro.
    EXPECT_EQ(page->CheckLBFreeLines->item(0)->text(), QStringLiteral("Limit"));
    EXPECT_EQ(page->CheckLBFreeLines->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(page->CheckLBFreeLines->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(page->ED_FreeLineValue->Value(), 40);
    EXPECT_EQ(page->ED_FreeLineName->text(), QStringLiteral("Alarm level"));

    // Taken from the first line, which is the current row, so the width edits below have to arrive
    // in this pen.
    TQClass_Line& pen = *limit->FixedLine()->Line();
    page->RBPixel->click();
    page->EdWidthPixel->setText(QStringLiteral("1"));
    EXPECT_FALSE(pen.ExtendedPen());
    // One pixel is stored as width 0, together with the extended pen switched off.
    EXPECT_EQ(pen.Width(), 0);
    page->RBMM->click();
    page->EdWidthHMM->setText(QStringLiteral("0.25"));
    EXPECT_TRUE(pen.ExtendedPen());
    // Millimetres are stored in hundredths: 0.25 becomes 25. The extended pen is switched on with
    // this unit, so the two buttons lead to different width properties of the same pen.
    EXPECT_EQ(pen.WidthHMM(), 25);
    page->ED_FreeLineName->setText(QStringLiteral("Alarm"));
    EXPECT_EQ(limit->LegendMacros()->LegendMacro(0)->Macro(), QStringLiteral("Alarm"));
    // the check mark of the line it was toggled on
    page->CheckLBFreeLines->item(1)->setCheckState(Qt::Checked);
    // Row 0 is still the current one at this point. The mark has to go to the line whose item was
    // toggled and not to the selected line.
    EXPECT_TRUE(plain->FixedLine()->ShowLine());
    EXPECT_TRUE(limit->FixedLine()->ShowLine());

    // a free line without legend macro: its value and check mark, the name left as it was
    page->CheckLBFreeLines->setCurrentRow(1);
    EXPECT_EQ(page->ED_FreeLineValue->Value(), 12.5);
    // The field keeps the text of the line selected before, because this line has no macro to
    // show.
    EXPECT_EQ(page->ED_FreeLineName->text(), QStringLiteral("Alarm"));
    page->ED_FreeLineName->setText(QStringLiteral("ignored"));
    // Typing a name does not create a macro for a line without one, so the text is not stored
    // anywhere.
    EXPECT_EQ(plain->LegendMacros()->Count(), 0);
    page->ED_FreeLineValue->setText(QStringLiteral("20"));
    EXPECT_EQ(plain->FixedLine()->FixedValue(), 20);
    // The value goes to the current row alone. The first line keeps its 40 after the second one
    // received 20.
    EXPECT_EQ(limit->FixedLine()->FixedValue(), 40);
    // None of the edits since the page was opened posted a message, since automatic refreshing was
    // not switched on.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

// ---- source links and generators ----

TEST_F(ChartOptionPagesTest, AMasterSourceShowsOnlyTheSeriesAndASingleLinkPostsNothingForIt) {
    TQClass_TimeLineSourceLink& master = *Time.Regression->RegressionMasterSource();
    auto* page = Host.Open<TQFRM_TimeLineSourceLink>(&master);
    ASSERT_TRUE(page);
    // The master source needs no shift or fitting, so those two parts of the page are hidden and
    // the choice of the series remains.
    EXPECT_TRUE(page->pan_Main->isHidden());
    EXPECT_TRUE(page->Group_Fitting->isHidden());
    EXPECT_EQ(Items(page->CBDropDownList_SourceSerie),
              (QStringList{QStringLiteral("Level"), QStringLiteral("Rain"), QStringLiteral("Temp")}));
    Pick(page->CBDropDownList_SourceSerie, 1);
    EXPECT_EQ(master.SourceSeriesName(), QStringLiteral("Rain"));
    // The series name is stored although no message follows. For the master source and for a
    // single link, the absence of a message does not mean that nothing was changed.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;

    // the only link of a collection, under a generator: the coefficient shown
    auto* only = Generator().GeneratorSources()->AddClassToCollection<TQClass_TimeLineSourceLink>();
    page = Host.Open<TQFRM_TimeLineSourceLink>(only);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->pan_Main->isHidden());
    // The coefficient is visible because a generator lies above this link. For the regression's
    // link, the next test finds the same field hidden.
    EXPECT_FALSE(page->Edit_MultiLinRegrCoeff->isHidden());
    Pick(page->CBDropDownList_SourceSerie, 2);
    EXPECT_EQ(only->SourceSeriesName(), QStringLiteral("Temp"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    page->Edit_MultiLinRegrCoeff->setText(QStringLiteral("0.125"));
    EXPECT_EQ(only->MultiLineRegrCoeff(), 0.125);
    // The coefficient posts its change even for a single link; just the choice of the series stays
    // silent.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;

    // one of the two links of the regression: the series choice posts
    page = Host.Open<TQFRM_TimeLineSourceLink>(&RainLink());
    ASSERT_TRUE(page);
    Pick(page->CBDropDownList_SourceSerie, 0);
    EXPECT_EQ(RainLink().SourceSeriesName(), QStringLiteral("Level"));
    // This link has a neighbour in its collection, and now the same choice of a series does post.
    // The number of links makes the difference, not the page.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(ChartOptionPagesTest, TheFittingModeEnablesItsControlsWithoutPostingAndTheFitListKeepsFiveItems) {
    RainLink().SetAutoCurveFit(false);
    // The exponential type has no item in the list. It is chosen here to see that the page shows
    // no selection for it and leaves the stored type as it is.
    RainLink().SetCurveFitType(TCurveFitType::cft_Exponential);
    auto* page = Host.Open<TQFRM_TimeLineSourceLink>(&RainLink());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->Edit_MultiLinRegrCoeff->isHidden()); // no generator above
    // Fills the page a second time. The list must still hold its five items afterwards and not
    // collect them twice.
    page->SetupEdits();
    EXPECT_EQ(Items(page->CBDropDownList_Fitting),
              (QStringList{GetText(1221), GetText(8547), GetText(8548), GetText(8549), GetText(1282)}));
    EXPECT_EQ(page->CBDropDownList_Fitting->currentIndex(), -1);
    EXPECT_TRUE(page->CBDropDownList_Fitting->isEnabled());
    // Fitting by hand is on, but the degree applies to the polynomial type, so its field stays
    // locked until that type is picked.
    EXPECT_FALSE(page->PolynomGrad->isEnabled());
    EXPECT_EQ(RainLink().GetCurveFitType(), TCurveFitType::cft_Exponential);

    Pick(page->CBDropDownList_Fitting, 2);
    // Item 2 stands for the polynomial fit. Picking it stores the type, unlocks the degree and
    // posts 203.
    EXPECT_EQ(RainLink().GetCurveFitType(), TCurveFitType::cft_PolyFit);
    EXPECT_TRUE(page->PolynomGrad->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    page->RB_AutoFit->click();
    EXPECT_TRUE(RainLink().AutoCurveFit());
    EXPECT_FALSE(page->CBDropDownList_Fitting->isEnabled());
    EXPECT_FALSE(page->PolynomGrad->isEnabled());
    // The maximum degree belongs to automatic fitting, while the degree and the list of types
    // belong to fitting by hand. Each mode locks the controls of the other.
    EXPECT_TRUE(page->MaxPolynomGrad->isEnabled());
    page->RB_UserFit->click();
    EXPECT_FALSE(RainLink().AutoCurveFit());
    // Both switches of the mode were stored at once, but neither posted a message.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    page->PolynomGrad->setText(QStringLiteral("7"));
    // The degree is limited: 7 is stored as 5.
    EXPECT_EQ(RainLink().PolynomGrad(), 5);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(ChartOptionPagesTest, TheGeneratorAssignsFromTheChosenRegressionOnly) {
    auto* page = Host.Open<TQFRM_QDTimeLineGenerator>(&Generator());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CBDropDownList_SourceSerie->currentIndex(), -1);
    EXPECT_FALSE(page->Btn_AssignFromRegression->isEnabled());
    Pick(page->CBDropDownList_SourceSerie, 0);
    EXPECT_TRUE(page->Btn_AssignFromRegression->isEnabled());
    // Choosing a regression just unlocks the button. Nothing is copied and nothing is posted until
    // the button is clicked.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    page->Btn_AssignFromRegression->click();
    // The two source links of the regression are copied into the generator, and its master source
    // takes over the series Level.
    EXPECT_EQ(Generator().GeneratorSources()->Count(), 2);
    EXPECT_EQ(Generator().GeneratorMasterSource()->SourceSeriesName(), QStringLiteral("Level"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // filled again: nothing chosen, the formula of the copied set-up shown
    EXPECT_FALSE(page->Btn_AssignFromRegression->isEnabled());
    EXPECT_EQ(page->LB_GeneratorFormula->text(), Generator().GeneratorFormula());
    EXPECT_EQ(page->CBDropDownList_MasterDataSourceSerie->currentText(), QStringLiteral("Level"));
    delete page;

    // Here the page is created from its class without an object to edit. In the help mode it has
    // to fill its list with a sample entry by itself, where the normal way would read the chart.
    page = dynamic_cast<TQFRM_QDTimeLineGenerator*>(TQFRM_QDTimeLineGenerator::Class()->Create(&Host.Window));
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->CBDropDownList_SourceSerie->currentText(), QStringLiteral("Generator"));
    delete page;
}

// ---- chart options ----

TEST_F(ChartOptionPagesTest, UsingTheExtendedDiagramAddsAndRemovesTheSideDiagramsNodes) {
    TQuarvoTreeView tree;
    // The nodes can be watched only if the chart is attached to a tree. The check of the
    // connection below makes sure of that before the children are counted.
    Durov->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    TQClass_QDChartDurovExt& ext = *Durov->QDChartDurovExt();
    ASSERT_TRUE(ext.TreeViewUI_HasConnection());
    // The node is looked up again at each call. The loop also copes with a missing node and then
    // returns an empty list.
    const auto children = [&ext] {
        QList<TObject*> data;
        auto* node = static_cast<TQuarvoTreeNode*>(ext.TreeViewUI_TreeNode());
        for (int i = 0; node && i < node->Count(); ++i) data << node->Items(i)->Data();
        return data;
    };
    // The expected order is the right diagram first and then the bottom one, as the comparison
    // covers the order as well.
    const QList<TObject*> sides{ext.QDChartDurovXYRight(), ext.QDChartDurovXYBottom()};
    auto* page = Host.Open<TQfrm_QDChartDurovExt>(&ext);
    ASSERT_TRUE(page);
    page->CheckBox->click();
    EXPECT_EQ(children(), sides);
    page->CheckBox->click();
    EXPECT_EQ(children(), QList<TObject*>{});
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

TEST_F(ChartOptionPagesTest, ValueLegendLengthsAreStoredInTenthsWithinTheirSixteenBits) {
    auto* page = Host.Open<TQFRM_Chart_ValueLegend>(Legend.get());
    ASSERT_TRUE(page);
    struct Case {
        const char* Field;
        const char* Typed;
        int Property;
        qint16 Stored;
    };
    // The input is multiplied by ten and then limited. 12.5 gives 125; -5000 would give -50000 and
    // ends at -32768; 99999 ends at 32767. The width has narrower limits: 0.25 is raised to 10 and
    // 2000 is cut to 10000.
    for (const Case c :
         {Case{"ED_X", "12.5", 2, 125}, Case{"ED_Y", "-5000", 3, -32768}, Case{"ED_X", "99999", 2, 32767},
          Case{"ED_Width", "0.25", 4, 10}, Case{"ED_Width", "2000", 4, 10000}}) {
        SCOPED_TRACE(c.Typed);
        Spin(page, c.Field)->setText(QLatin1String(c.Typed));
        EXPECT_EQ(Legend->GetPVInt16(c.Property), c.Stored);
    }
    Legend->SetPVInt16(2, 125);
    // The value 1 matches neither of the two buttons, so both have to stay unchecked. Clicking the
    // left one then replaces it with 0.
    Legend->SetPVByte(7, 1);
    page->SetupEdits();
    EXPECT_EQ(page->ED_X->Value(), 12);
    EXPECT_FALSE(page->RBtn_Left->isChecked());
    EXPECT_FALSE(page->RBtn_Right->isChecked());
    page->RBtn_Left->click();
    EXPECT_EQ(Legend->Align(), 0);
    delete page;
}

TEST_F(ChartOptionPagesTest, SevenSegmentsOnAHundredPixelPreviewAreFourteenPixelsWide) {
    auto* page = Host.Open<TQFRM_ColoredSegmentDef>(Segments.get());
    ASSERT_TRUE(page);
    // The source colours are edited in a collection frame embedded in this page, so that frame
    // must work on the same list as the segments.
    EXPECT_EQ(page->CollectionFrame->GetPropertyClassObject(), Segments->SourceColors());
    // The fixed width makes the arithmetic exact: 100 / 7 gives 14 whole pixels, seven segments
    // cover 98, and columns 98 and 99 are left over.
    page->Image_Preview->setFixedSize(100, 20);
    page->DrawPreview();
    // Taken before the count changes. It serves as the reference for the two columns that the new
    // segments do not reach.
    const QColor before = page->Image_Preview->pixmap().toImage().pixelColor(98, 10);
    page->ED_DividerCount->setText(QStringLiteral("7"));
    ASSERT_EQ(Segments->SegmentCount(), 7);
    const QImage picture = page->Image_Preview->pixmap().toImage();
    ASSERT_EQ(picture.width(), 100);
    const TQClass_ColorPalette& gradient = *Segments->GradienColors();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const QColor colour = TColorToQColor(gradient.GetColor(i));
        // Segment i starts at 14 * i and ends at 14 * i + 13. The first and last column are
        // probed, at the top and the bottom row, so a shift by one pixel would be noticed. Segment
        // 6 covers 84 to 97.
        EXPECT_EQ(picture.pixelColor(14 * i, 0), colour);
        EXPECT_EQ(picture.pixelColor(14 * i + 13, 19), colour);
    }
    // If neighbouring colours were equal, the probes above could not tell where one segment ends.
    EXPECT_NE(picture.pixelColor(0, 0), picture.pixelColor(14, 0));
    EXPECT_EQ(picture.pixelColor(98, 10), before); // the last two pixels keep the previous picture
    EXPECT_EQ(picture.pixelColor(99, 10), before);
    delete page;
}

TEST_F(ChartOptionPagesTest, AnAxisTitleChangeAltersOnlyTheCurrentLanguagesTranslation) {
    TQClass_QDChartParameter& parameter = *HistogramY->QDChartAxis()->ChartParameter();
    TQClass_LocalizeStrings& texts = *parameter.Title_LocalizeStrings();
    texts.AddString(TResourceLanguage::gstr_english, QStringLiteral("Count"));
    texts.AddString(TResourceLanguage::gstr_german, QStringLiteral("Anzahl"));
    auto* page = Host.Open<TQfrm_YAxisHistogram>(HistogramY.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tbx_Label->text(), texts.GetString(CurrentUILanguage));
    page->tbx_Label->setText(QStringLiteral("Frequency"));
    // The test works whichever of the two languages is running: the page edits the current one,
    // and the other must keep its text.
    const TResourceLanguage other = CurrentUILanguage == TResourceLanguage::gstr_english
                                        ? TResourceLanguage::gstr_german
                                        : TResourceLanguage::gstr_english;
    EXPECT_EQ(texts.GetString(CurrentUILanguage), QStringLiteral("Frequency"));
    EXPECT_EQ(texts.GetString(other), other == TResourceLanguage::gstr_german ? "Anzahl" : "Count");
    delete page;
}

TEST_F(ChartOptionPagesTest, TheAngleParameterFormulaComesFromTheMacroEditorAndCancelKeepsIt) {
    Value->SetFormula(QStringLiteral("$WDS:DIR$"));
    auto* page = Host.Open<TQFRM_ValueParam>(Value.get());
    ASSERT_TRUE(page);
    QString caption;
    // The first answer cancels, so the formula and the message list must stay untouched. The
    // caption is kept to see that the dialog names the object's class.
    Host.AnswerNextDialog([&caption](QDialog& ADialog) {
        caption = ADialog.windowTitle();
        return int(mrCancel);
    });
    page->Edt_Formula->ButtonClick();
    EXPECT_EQ(caption, GetTextColonSpace(3050) + Value->GetUserClassName());
    EXPECT_EQ(Value->Formula(), QStringLiteral("$WDS:DIR$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    Host.AnswerNextDialog([](QDialog& ADialog) {
        auto* dialog = dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog);
        EXPECT_TRUE(dialog);
        if (!dialog) return int(mrCancel);
        dialog->show();
        dialog->Makro->setPlainText(QStringLiteral("$WDS:SPEED$"));
        // The click goes through the dialog's own OK button, and the result it sets is returned.
        // The page then stores the text and shows it in its field.
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        dialog->hide();
        return dialog->result();
    });
    page->Edt_Formula->ButtonClick();
    EXPECT_EQ(Value->Formula(), QStringLiteral("$WDS:SPEED$"));
    EXPECT_EQ(page->Edt_Formula->text(), Value->Formula());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// ---- quick-view axes ----

TEST_F(ChartOptionPagesTest, DefiningThePresentationAreaOpensTheRangeDialogWhichPostsEvenWhenCancelled) {
    AxisParam->SetUserVon(10);
    AxisParam->SetUserBis(90);
    auto* page = Host.Open<TQFRM_QVC_AxisParamBase>(AxisParam.get());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->BTUser->isEnabled());
    QPoint shownAt;
    // The answer runs while the dialog is open. It is therefore the place to read the preset start
    // value and the position on the screen.
    Host.AnswerNextDialog([&shownAt](QDialog& ADialog) {
        auto* range = dynamic_cast<TFRM_DLG_Range*>(&ADialog);
        EXPECT_TRUE(range);
        if (range) {
            EXPECT_EQ(range->Von, 10);
        }
        shownAt = ADialog.pos();
        return int(mrCancel);
    });
    page->CBUser->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    // The dialog opens with its corner two pixels below the lower left corner of the button.
    EXPECT_EQ(shownAt, page->BTUser->mapToGlobal(QPoint(0, page->BTUser->height() + 2)));
    // Cancelling the dialog does not take back the switch: the user range stays on with its old
    // limits of 10 and 90, and the change is posted.
    EXPECT_TRUE(AxisParam->UserRange());
    EXPECT_TRUE(page->CBUser->isChecked());
    EXPECT_TRUE(page->BTUser->isEnabled());
    EXPECT_EQ(AxisParam->UserVon(), 10);
    EXPECT_EQ(AxisParam->UserBis(), 90);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    Host.AnswerNextDialog([](QDialog& ADialog) {
        auto* range = dynamic_cast<TFRM_DLG_Range*>(&ADialog);
        if (!range) return int(mrCancel);
        // The limits are set on the dialog object directly and then confirmed. The button uses the
        // same dialog as the switch did.
        range->Von = -5;
        range->Bis = 5;
        return int(mrOk);
    });
    page->BTUser->click();
    EXPECT_EQ(AxisParam->UserVon(), -5);
    EXPECT_EQ(AxisParam->UserBis(), 5);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    page->CBUser->click();
    EXPECT_FALSE(AxisParam->UserRange());
    EXPECT_FALSE(page->BTUser->isEnabled());
    // Switching the range off keeps its limits, so they are there again when it is switched on
    // later. No dialog is opened this time.
    EXPECT_EQ(AxisParam->UserVon(), -5);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

TEST_F(ChartOptionPagesTest, ChoosingTheKindOfMainDivisionsKeepsTheOtherValue) {
    AxisScale->SetStep(2.5);
    AxisScale->SetMainTick(6);
    auto* page = Host.Open<TQFRM_QVC_AxisScale>(AxisScale.get());
    ASSERT_TRUE(page);
    // The step is the default kind of division, since UseMainTick was not set here. Its count
    // field is therefore locked at first.
    EXPECT_TRUE(page->RBMain->isChecked());
    EXPECT_FALSE(page->EdAnzahlMain->isEnabled());
    page->RBAnzahl->click();
    EXPECT_TRUE(AxisScale->UseMainTick());
    // The step of 2.5 survives the change to the division by number, just as the number 6 survives
    // the way back below. Switching the kind therefore loses no input.
    EXPECT_EQ(AxisScale->Step(), 2.5);
    EXPECT_TRUE(page->EdAnzahlMain->isEnabled());
    EXPECT_FALSE(page->REEdit->isEnabled());
    page->RBMain->click();
    EXPECT_FALSE(AxisScale->UseMainTick());
    EXPECT_EQ(AxisScale->MainTick(), 6);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

// ---- design points ----

TEST_F(ChartOptionPagesTest, AnAxisValueOfAPointInAnXYChartIsStoredWithItsRelativeCoordinate) {
    TQClass_PolyPoint& point = Point(0);
    auto* page = Host.Open<TQFRM_PolyPointR01>(&point);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->rbt_UseXR->isEnabled());
    EXPECT_TRUE(page->rbt_UseX->isChecked());
    EXPECT_FALSE(page->REXR->isEnabled());
    page->rbt_UseXR->click();
    EXPECT_FALSE(point.UseX());
    // Changing to axis values alone moves nothing: the relative position stays at 0.25 and no
    // message is posted until a value is typed.
    EXPECT_EQ(point.RX(), 0.25);
    EXPECT_TRUE(page->REXR->isEnabled());
    EXPECT_FALSE(page->REX->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    page->REXR->setText(QStringLiteral("12.5"));
    // The chart itself supplies the expected position, so the test does not repeat the axis
    // arithmetic. The later comparison with 0.25 makes sure that the point has really moved.
    const double expected = XY.Chart->QDChartParams()->GetDesignPolyPointNormX(12.5);
    EXPECT_EQ(point.XAxis(), 12.5);
    EXPECT_DOUBLE_EQ(point.RX(), expected);
    EXPECT_NE(point.RX(), 0.25);
    // The field shows the position rounded to six decimals, while the point keeps the full value.
    EXPECT_DOUBLE_EQ(page->REX->Value(), std::round(expected * 1e6) / 1e6);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;
}

TEST_F(ChartOptionPagesTest, APointOutsideAnAxisChartIsForcedToRelativeCoordinates) {
    auto loose = CreateRoot<TQClass_UserPolyLine>();
    // The point lies on a polyline without a chart above it, so there are no axes that could give
    // an axis value.
    TQClass_PolyPoint* point = loose->PolyPoints()->AddPoint(0, 0, 0.5, 0.5, false);
    point->SetUseX(false);
    point->SetUseY(false);
    Piper->SetUseIonBalance(false);
    auto* page = Host.Open<TQFRM_PolyPointR01>(point);
    ASSERT_TRUE(page);
    // Opening the page is enough to write the point: both flags were false before and are true
    // now, without a click. The buttons for axis values are locked so that this cannot be undone
    // on the page.
    EXPECT_TRUE(point->UseX());
    EXPECT_TRUE(point->UseY());
    EXPECT_FALSE(page->rbt_UseXR->isEnabled());
    EXPECT_FALSE(page->rbt_UseYR->isEnabled());
    EXPECT_TRUE(page->REY->isEnabled());
    delete page;
}

// ---- report pages ----

TEST_F(ChartOptionPagesTest, TheHeaderKindSwitchKeepsThePlainTitleAndAHeaderWithoutColumnChangesNothing) {
    Column->SetColumnTitle(QStringLiteral("Depth"));
    auto* page = Host.Open<TQFRM_ReportColHeaderText>(Column->ReportColHeaderText());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->pan_RTF->isHidden());
    // Each kind of header has its own panel. The click swaps the panels and sets a flag in the
    // column, but the plain title is kept for the way back.
    page->RBRTF->click();
    EXPECT_TRUE(Column->UseRTFColumnTitle());
    EXPECT_TRUE(page->pan_Memo->isHidden());
    EXPECT_FALSE(page->pan_RTF->isHidden());
    EXPECT_EQ(Column->ColumnTitle(), QStringLiteral("Depth"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    page->RBSimple->click();
    EXPECT_FALSE(Column->UseRTFColumnTitle());
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("Depth"));
    delete page;

    // A header created alone has no column to hold a title. Typing and switching must then leave
    // the page usable and post nothing.
    auto header = CreateRoot<TQClass_ReportColHeaderText>();
    page = Host.Open<TQFRM_ReportColHeaderText>(header.get());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->TextMemo->toPlainText().isEmpty());
    page->TextMemo->setPlainText(QStringLiteral("X"));
    page->RBRTF->click();
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

TEST_F(ChartOptionPagesTest, TheStatisticsScopeIsClearedAtOnceOutsideAMultiObjectFrame) {
    TQClass_ReportStat& stat = QueryStatistic();
    stat.SetMergeAllMFrameObjects(true);
    auto* page = Host.Open<TQFRM_ReportStatLocData>(&stat);
    ASSERT_TRUE(page);
    // The flag was set to true just before, and opening the page cleared it. Merging needs a
    // multi-object frame above the report, and this one has none.
    EXPECT_FALSE(stat.MergeAllMFrameObjects());
    EXPECT_FALSE(page->CB1->isEnabled());
    EXPECT_FALSE(page->CB1->isChecked());
    delete page;
}

} // namespace
} // namespace quarvo::test
