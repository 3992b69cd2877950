// The option pages of charts and the pages of quick-view axes, grain-size charts, time-line source links,
// generators and the time-line wizard, design points and report headers: each opened through the frame registry
// for its object (the frame keys through their objects' frame-class queries), showing the stored value and writing
// one change with its code; then the behaviours of each page that the table cannot show.
#include "charts/ChartGrainLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"
#include "charts/ChartXYLayout.h"
#include "document/DocumentTestClasses.h"
#include "pages/PageHost.h"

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
#include "logs/TQClass_AngleParam.h"
#include "pages/charts/TQFRM_ChartOptionPages.h"
#include "pages/charts/TQFRM_PolyPointPages.h"
#include "pages/charts/TQFRM_QDChartGrainPages.h"
#include "pages/charts/TQFRM_QVC_AxisPages.h"
#include "pages/charts/TQFRM_QVC_TimeLine_Wizzard.h"
#include "pages/charts/TQFRM_TimeLineSourcePages.h"
#include "pages/reports/TQFRM_ReportColHeaderPages.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "reports/TQClass_Report.h"
#include "elements/TQClass_ReportDataSource.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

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
    AList->setCurrentIndex(AIndex);
    AList->activated(AIndex);
}
QStringList Items(const QComboBox* AList) {
    QStringList items;
    for (int i = 0; i < AList->count(); ++i) items << AList->itemText(i);
    return items;
}

// A grain-size chart inside a multi-object frame, with one series, and its data source.
struct TGrainInMultiFrame {
    std::unique_ptr<TTestSymbolRegistries> Symbols = std::make_unique<TTestSymbolRegistries>();
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TQClass_MObjectFrame* Multi = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDChartDataSource* Source = nullptr;
    TGrainInMultiFrame() {
        Layout->SetIsLayout(true);
        Multi = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        Chart = AddTestChild<TQClass_DrawQDChart>(Multi->GroupObjects());
        Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtGrain);
        auto* serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        Source = serie->DataSource();
    }
};

class ChartOptionPagesTest : public ::testing::Test {
protected:
    TPageHost Host;
    TChartXYLayout XY = BuildChartXYLayout();
    TChartGrainLayout Grain = BuildChartGrainLayout();
    TChartTimeLineRegressionLayout Time = BuildChartTimeLineRegressionLayout();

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
    TQClass_TimeLineSourceLink& RainLink() const { return *Time.Regression->RegressionSources()->Link(0); }
    TQClass_QDTimeLineGenerator& Generator() {
        if (!FGenerator) {
            auto* serie = Time.Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
            serie->SetSerieType(TQDTimeLineSerieType::gdtlsGenerator);
            serie->SetUserCaption(QStringLiteral("Forecast"));
            FGenerator = serie->Generator();
        }
        return *FGenerator;
    }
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
        if (!AMacro.isEmpty()) serie->LegendMacros()->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(AMacro);
        return serie;
    }

private:
    TQClass_QDTimeLineGenerator* FGenerator = nullptr;
};

TEST_F(ChartOptionPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_QDChartDurovExt& ext = *Durov->QDChartDurovExt();
    TQClass_QDChartTriangleDurov& triangle = *Durov->QDChartTriangleDurovLeft();
    const auto title = [](auto& AAxis) { return AAxis.QDChartAxis()->ChartParameter(); };
    const TPageCase cases[] = {
        {"TQFRM_QDChartXY", [&] { return XYKind.get(); }, [&] { XYKind->SetFixedGrid(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "cbx_FixedGrid")->isChecked()); },
         [](QWidget* P) { Button(P, "cbx_FixedGrid")->click(); }, [&] { EXPECT_FALSE(XYKind->FixedGrid()); }, 202},
        {"TQfrm_QDChartDurovExt", [&] { return &ext; }, [] {},
         [](QWidget* P) { EXPECT_EQ(Button(P, "cbx_UseExt")->text(), GetText(10481)); },
         [](QWidget* P) { Button(P, "cbx_UseExt")->click(); }, [&] { EXPECT_TRUE(ext.UseExt()); }, 203},
        {"TQFRM_QDChartPiper", [&] { return Piper.get(); }, [&] { Piper->SetUseIonBalance(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "cbx_UseIonBalance")->isChecked()); },
         [](QWidget* P) { Button(P, "cbx_UseIonBalance")->click(); },
         [&] { EXPECT_TRUE(Piper->UseIonBalance()); }, 203},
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
             EXPECT_EQ(List(P, "CBDropDownList_SourceSerie")->currentText(), QStringLiteral("Rain"));
             EXPECT_EQ(List(P, "CBDropDownList_TimeRange")->currentText(), GetText(3390));
         },
         [](QWidget* P) { Pick(List(P, "CBDropDownList_TimeSlotRange"), 4); },
         [&] { EXPECT_EQ(RainLink().GetTimeSlotType(), TTimeRange::tiaxrt_years); }, 203},
        {"TQFRM_QDTimeLineGenerator", [&] { return &Generator(); }, [&] { Generator().SetConstCoefficient(1.25); },
         [](QWidget* P) {
             EXPECT_EQ(Spin(P, "SpinEdit_X0Coefficient")->Value(), 1.25);
             EXPECT_EQ(Items(List(P, "CBDropDownList_SourceSerie")), QStringList{QStringLiteral("Model")});
         },
         [](QWidget* P) { Spin(P, "SpinEdit_X0Coefficient")->setText(QStringLiteral("0.5")); },
         [&] { EXPECT_EQ(Generator().ConstCoefficient(), 0.5); }, 203},
        {"TQFRM_QVC_TimeLine_Wizzard", [&] { return Wizard.get(); }, [&] { Wizard->SetYScale_StepValue(2.5); },
         [](QWidget* P) {
             EXPECT_EQ(Spin(P, "ED_Teile")->Value(), 2.5);
             EXPECT_EQ(Control<QTabWidget>(P, "PageControl")->tabText(1), GetText(5733));
         },
         [](QWidget* P) { Button(P, "CB_Maximum")->click(); },
         [&] { EXPECT_FALSE(Wizard->ShowMaximum()); }, 0}, // written, posted only with "Refresh automatically"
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
             EXPECT_EQ(Control<QPlainTextEdit>(P, "TextMemo")->toPlainText(), QStringLiteral("Depth\n[m]"));
             EXPECT_TRUE(Button(P, "RBSimple")->isChecked());
         },
         [](QWidget* P) { Control<QPlainTextEdit>(P, "TextMemo")->setPlainText(QStringLiteral("A\nB\n \n")); },
         [&] { EXPECT_EQ(Column->ColumnTitle(), QStringLiteral("A\rB")); }, 203},
        {"TQFRM_ReportStatLocData", [&] { return &QueryStatistic(); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Control<QGroupBox>(P, "GR1")->title(), GetText(3731)); }, [](QWidget*) {},
         [] {}, 0},
    };
    ExpectPageCases(Host, cases);
}

TEST_F(ChartOptionPagesTest, NoPairOfThesePagesIsLeftUnresolved) {
    const QStringList pages = {
        "TQFRM_QDChartGrain",        "TQFRM_QDChartDataSourceGrain", "TQFRM_QVC_TimeLine_Wizzard",
        "TQFRM_TimeLineSourceLink",  "TQFRM_QDTimeLineGenerator",    "TQFRM_QDChartXY",
        "TQfrm_QDChartDurovExt",     "TQFRM_QDChartPiper",           "TQfrm_QDChartTriangleDurov",
        "TQfrm_YAxisHistogram",      "TQfrm_XAxisBoxplot",           "TQfrm_YAxisBoxplot",
        "TQFRM_Chart_ValueLegend",   "TQFRM_ColoredSegmentDef",      "TQFRM_ValueParam",
        "TQFRM_QVC_AxisParamBase",   "TQFRM_QVC_AxisRangeBase",      "TQFRM_QVC_AxisScale",
        "TQFRM_PolyPointR01",        "TQFRM_PolyPointAbs",           "TQFRM_ReportColHeaderText",
        "TQFRM_ReportStatLocData"};
    Host.Posted();
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
    // the frame keys lead to their pages; the data source of another chart kind keeps its ordinary page
    EXPECT_EQ(TPageHost::PageClassOf(&GrainSource())->Name, QStringLiteral("TQFRM_QDChartDataSourceGrain"));
    EXPECT_EQ(TPageHost::PageClassOf(XY.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->DataSource())->Name,
              QStringLiteral("TQFRM_QDChartDataSource"));
    EXPECT_EQ(TPageHost::PageClassOf(&QueryStatistic())->Name, QStringLiteral("TQFRM_ReportStatLocData"));
}

} // namespace
} // namespace quarvo::test
