// The pages of a report's settings on B1's layout as the graphics window's property area shows them: a laboratory
// report's settings, a program line and its programme and parameter; a statistic with manual parameters, one
// parameter and the missing-value options; the layout, the column headings and a cell-content design; the
// hydrometer, sieve and main grain tables; the annual statistics with their layout; and the date range pop-up.
#include "ShotScenes.h"

#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "logs/DrawLogFixture.h"
#include "pages/reports/TFRMDLG_DateRange.h"
#include "platform/DateTime.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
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

// Gives each scene its own B1 layout with one report element in the frame, so settings made in one
// scene do not carry over to the next. Layout needs Fixture and Element needs Layout, so the
// declaration order must stay as it is.
struct TReportSettingsScene {
    test::TB1Fixture Fixture;
    test::TB1Layout<> Layout{Fixture};
    // A plain pointer to an element created in the frame's collection. The struct does not delete
    // it, and it is of use only while Layout lives.
    TQClass_DrawReport* Element = Layout.Frame->GroupObjects()->AddClassToCollection<TQClass_DrawReport>();
    TQClass_Report& Report() const { return *Element->Report(); }
};

} // namespace

// Stacks one property page per object, in list order, and returns the area as one image. It stands
// outside the unnamed namespace and so has external linkage, which lets other source files call
// it; a change of its signature reaches beyond the scenes below.
QImage RegistryPagesPicture(std::initializer_list<TQ_Quarvo*> AObjects, int APerColumn) {
    RegisterProgramPropertyFrames();
    // Must outlive the frames, which receive its address. As it is declared before the area, it is
    // destroyed after the area and its children.
    TQuarvoFrameHandler handler;
    QWidget area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    auto* columns = new QHBoxLayout(&area);
    columns->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* stack = nullptr;
    int index = 0;
    for (TQ_Quarvo* object : AObjects) {
        // Counts pages, not columns: three objects at two per column open columns at index 0 and
        // 2, so the second column holds a single page. APerColumn must be at least 1.
        if (index++ % APerColumn == 0) {
            if (stack) stack->addStretch(1);
            stack = new QVBoxLayout;
            stack->setSpacing(0);
            columns->addLayout(stack);
        }
        // The page class is looked up for each object, so the list may mix classes freely as long
        // as each has a registered page; otherwise the next line throws.
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(object, object);
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        TQ3PropertyFrame* frame = page->Create(&area);
        frame->setFrameShape(QFrame::Box);
        // One fixed width for all pages keeps the columns equally wide whatever their contents ask
        // for.
        frame->setFixedWidth(330);
        frame->SetPropertyClassObject(object, &handler);
        frame->SetupEdits();
        stack->addWidget(frame);
    }
    if (stack) stack->addStretch(1);
    // Sized only now, when the last page is in and the size hint includes it; the grab takes the
    // area at this size.
    area.resize(area.sizeHint());
    area.show();
    Settle();
    const QImage picture = area.grab().toImage();
    area.hide();
    return picture;
}

QImage LaboratoryReportPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TReportSettingsScene scene;
    scene.Report().SetReportType(TGrfReportType::grfrp_calculated);
    scene.Report().SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    TQClass_ReportLabor& labor = *scene.Report().GetReportLabor();
    labor.SetShowMultiAnalyses(true);
    labor.SetMultiAnalysesCount(3);
    // The line is created inside the settings' own collection, so the programme and parameter set
    // below belong to that line and not to the report as a whole.
    auto* line = labor.LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
    line->SetLineName(QStringLiteral("Metals"));
    line->SetLineType(TQReportLaborLine::rplb_MesProg);
    line->LineMesProg()->SetDatType(QStringLiteral("QGW"));
    line->LineMesProg()->SetUseSignifikant(true);
    line->LineMesProg()->SetSignifikantAnzahl(3);
    line->LineParam()->SetParameterName(QStringLiteral("WAS:ARS"));
    // Two pages per column: the settings and the line on the left, the line's programme and
    // parameter on the right.
    return RegistryPagesPicture({&labor, line, line->LineMesProg(), line->LineParam()}, 2);
}

QImage StatisticsReportPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TReportSettingsScene scene;
    scene.Report().SetReportType(TGrfReportType::grfrp_calculated);
    scene.Report().SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    scene.Report().GetReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    TQClass_ReportStat& stat = *scene.Report().GetReportStat();
    stat.SetParameterSourceType(TParameterSourceType::pms_Manuell);
    stat.SetTimePeriod(TMESTimePeriod::repStat_annually);
    stat.SetMergeMethod(TMESMergeMethod::repStat_MergeINVsOfLocation);
    auto* param = stat.ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>();
    param->SetParameterName(QStringLiteral("WAS:ARS"));
    param->SetUseDetectionLimitFactor(true);
    stat.BlankDataOption()->SetBlankStatistikData(TBlankDataType::repStat_InsertBlankData);
    // The statistic and its parameter fill the left column. The missing-value options stand alone
    // on the right, held at the top by the closing stretch.
    return RegistryPagesPicture({&stat, param, stat.BlankDataOption()}, 2);
}

QImage ReportLayoutPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TReportSettingsScene scene;
    TQClass_ReportLayout& layout = *scene.Report().GetReportLayout();
    layout.SetMargins(15, 20, 15, 25);
    layout.SetSinglePageContinue(true);
    // A cell design lives in a column's collection, so a column is added first to hold it. The
    // column itself is not in the list below and gets no page.
    auto* column = scene.Report().GetReportCols()->AddClassToCollection<TQClass_ReportCol>();
    auto* design = column->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
    design->SetCellDesignName(QStringLiteral("Deep"));
    design->SetCellConditionType(Tcdtype::tcd_resultcondition);
    design->SetCondition(QStringLiteral("%CELLTEXT>100"));
    return RegistryPagesPicture({&layout, scene.Report().GetReportHeader(), design}, 2);
}

QImage GrainReportTablePagesScene(TShotSession& Session) {
    Session.MainWindow();
    TReportSettingsScene scene;
    scene.Report().GetReportGrainConfigF()->SetDrawHeader(0);
    // The text holds two lines parted by a carriage return and line feed, with two entries on the
    // first and one on the second.
    scene.Report().GetReportGrainConfigMain()->SetParams(QStringLiteral("$D10$ $D60$\r\n$U$"));
    return RegistryPagesPicture({scene.Report().GetReportGrainConfigA(), scene.Report().GetReportGrainConfigF(),
                                 scene.Report().GetReportGrainConfigMain()},
                                2);
}

QImage AnnualStatisticsPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TReportSettingsScene scene;
    TQClass_ReportYearStat& year = *scene.Report().GetReportYearStat();
    year.SetFormula(QStringLiteral("$WAS:WASNN$"));
    year.SetUserRange(true);
    // The user range runs from the first of January 2020 to the first of January 2024. The start
    // month below is a setting of its own and does not move these dates.
    year.SetUserRangeStart(EncodeDate(2020, 1, 1));
    year.SetUserRangeEnd(EncodeDate(2024, 1, 1));
    year.SetStartMonth(11);
    year.Config()->SetSwitchMinMax(true);
    // With one page per column the statistics and their layout stand side by side.
    return RegistryPagesPicture({&year, year.Config()}, 1);
}

QImage DateRangeDialogScene(TShotSession& Session) {
    Session.MainWindow();
    // No second function is passed, so the dialog is pictured as it opens with these values. Both
    // dates are locals of the function that runs it, and nothing done to them there reaches the
    // scene.
    return PictureOfModal([] {
        TDateTime start = EncodeDate(2020, 1, 1);
        TDateTime end = EncodeDate(2024, 1, 1);
        ExecuteDateRangeDialog(start, end, 1, QPoint(200, 200));
    });
}

} // namespace quarvo::shots
