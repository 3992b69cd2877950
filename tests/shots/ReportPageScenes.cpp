// The pages of a report table on B1's layout as the graphics window's property area shows them: the kind page of a
// statistics report beside the data source of B1's samples; the column definition, automatic columns, a text column
// with its parameters, content options and legend label, and the footer with a line of mean values; and the choice
// of another column's lines over four columns, the third chosen.
#include "ShotScenes.h"

#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/DrawLogFixture.h"
#include "pages/reports/TDlg_SelectReportCol.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "runtime/ui/QuarvoControls.h"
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

// B1's layout with a report table in its frame.
struct TReportScene {
    // The members are initialised in the order they are declared, and each builds on the one
    // before: Layout takes Fixture, and Element comes out of Layout's frame. Moving Fixture or
    // Layout down would make the later initialisers use objects that do not exist yet.
    test::TB1Fixture Fixture;
    test::TB1Layout<> Layout{Fixture};
    TQClass_DrawReport* Element = Layout.Frame->GroupObjects()->AddClassToCollection<TQClass_DrawReport>();
    TQClass_Report& Report() const { return *Element->Report(); }
    // Fills the collection up to the index asked for, so a caller need not add columns first. On
    // an empty collection Column(2) adds three columns, and a later Column(0) adds none. The
    // method can be const because the columns are reached through the Element pointer.
    TQClass_ReportCol& Column(int AIndex) const {
        TQClass_ReportCols& cols = *Report().GetReportCols();
        while (cols.ColumnCount() <= AIndex) cols.AddClassToCollection<TQClass_ReportCol>();
        return *cols.Column(AIndex);
    }
};

// The registry's pages of the objects in columns of APerColumn pages, each as wide as the property area.
QImage PagesPicture(std::initializer_list<TQ_Quarvo*> AObjects, int APerColumn) {
    RegisterProgramPropertyFrames();
    // Declared before the area because each frame is given its address. Locals are destroyed in
    // reverse order, so the area and its child frames go first and the handler outlives them.
    TQuarvoFrameHandler handler;
    QWidget area;
    // With this attribute show() still lays the widgets out and makes them visible to Qt, but no
    // window appears on the screen.
    area.setAttribute(Qt::WA_DontShowOnScreen);
    auto* columns = new QHBoxLayout(&area);
    columns->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* stack = nullptr;
    int index = 0;
    for (TQ_Quarvo* object : AObjects) {
        // A new column starts whenever the running index is a multiple of APerColumn. Eight
        // objects at four per column start columns at index 0 and 4. APerColumn must not be zero,
        // since it is the divisor.
        if (index++ % APerColumn == 0) {
            // The stretch takes up the spare height under a finished column, so its pages keep to
            // the top when another column is taller.
            if (stack) stack->addStretch(1);
            stack = new QVBoxLayout;
            stack->setSpacing(0);
            columns->addLayout(stack);
        }
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(object, object);
        // A missing page ends the scene with the class name in the message instead of leaving a
        // gap in the picture. The frames made so far are children of the area and are deleted with
        // it.
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        TQ3PropertyFrame* frame = page->Create(&area);
        frame->setFrameShape(QFrame::Box);
        frame->setFixedWidth(330);
        // The object is handed over before SetupEdits, so the frame already knows what it shows
        // when its edits are set up.
        frame->SetPropertyClassObject(object, &handler);
        frame->SetupEdits();
        stack->addWidget(frame);
    }
    // The loop closes a column only when the next one starts, so the last one is closed here. With
    // an empty list there is no stack to close.
    if (stack) stack->addStretch(1);
    // The size hint is taken after the last frame was added, so that it covers all columns.
    area.resize(area.sizeHint());
    area.show();
    Settle();
    const QImage picture = area.grab().toImage();
    area.hide();
    return picture;
}

} // namespace

QImage ReportTypeAndSourcePagesScene(TShotSession& Session) {
    Session.MainWindow();
    TReportScene scene;
    scene.Report().SetReportType(TGrfReportType::grfrp_calculated);
    scene.Report().SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    TQClass_ReportDataSource& source = *scene.Report().GetReportDataSource();
    source.SetDataSource(QStringLiteral("->SMPREP"));
    source.SetINVArten(QStringLiteral("KB"));
    source.SetAdditionalSortField(QStringLiteral("INVZBEG"));
    source.SetAdditionalSortFieldSortUp(true);
    return PagesPicture({&scene.Report(), &source}, 1);
}

QImage ReportColumnPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TReportScene scene;
    TQClass_ReportColsDef& def = *scene.Report().GetReportColsDef();
    def.SetUseReportWidthFixed(true);
    def.SetReportWidthFixed(1800);
    def.SetReportHorizontalAlign(TReportHorizontalAlign::rha_Center);
    TQClass_ReportCol& column = scene.Column(0);
    column.TextParams()->SetUIEditText(QStringLiteral("$INVNAME$"));
    TQClass_ReportColParams& params = *column.ColParams();
    params.SetColumnName(QStringLiteral("Sample"));
    params.SetColumnWidth(250);
    params.SetCellTextFormat(0);
    params.SetRemoveDuplicateEntrys(true);
    column.ReportColLegendText()->SetLegendText(QStringLiteral("Sample name"));
    TQClass_ReportFooter& footer = *scene.Report().GetReportBottomFooter();
    footer.SetGroupRecords(true);
    auto* line = footer.GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    line->SetFooterLineName(QStringLiteral("Mean"));
    line->SetFooterLineType(TRepFooterLineType::trfoolt_mean);
    // Four pages per column put the definition, automatic columns, text column and legend label on
    // the left, and the parameters, content options, footer and its line on the right.
    return PagesPicture({&def, def.GetReportColsAutoDef(), &column, column.ReportColLegendText(), &params,
                         params.ReportColContentOptions(), &footer, line},
                        4);
}

QImage ReportColumnChoiceDialogScene(TShotSession& Session) {
    Session.MainWindow();
    TReportScene scene;
    const char* names[] = {"Sample", "From", "To", "Kind"};
    // Column adds whatever is missing up to i, so naming the columns also creates them.
    for (int i = 0; i < 4; ++i) scene.Column(i).ColParams()->SetColumnName(QLatin1String(names[i]));
    TQClass_ReportCols& cols = *scene.Report().GetReportCols();
    // The first function runs the dialog and the second works on it while it is open. The column
    // chosen stays a local of the first function, as only the picture is wanted.
    return PictureOfModal(
        [&] {
            TQClass_ReportCol* chosen = nullptr;
            ExecuteSelectReportColDialog(10486, &cols, cols.Column(0), chosen);
        },
        [](QDialog& D) {
            // The cast is to a reference, so a dialog of another class raises std::bad_cast
            // instead of being pictured.
            auto& dialog = dynamic_cast<TDlg_SelectReportCol&>(D);
            dialog.ListView->SetCurrentNode(dialog.ListView->Item(2));
        });
}

} // namespace quarvo::shots
