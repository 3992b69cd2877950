// The report table element on an A4 page: the first and the second page of a report whose header repeats, and the
// three error outlines of report elements without a result.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"

#include <QPainter>

namespace quarvo::shots {
namespace {

// A report element of the layout whose Database the scene decides.
class TShotReport : public TQClass_DrawReport {
    QUARVO_CLASS(TShotReport, TQClass_DrawReport)
public:
    // Not owned. The scene that sets it must keep the database alive or set the pointer back to
    // null; null stands for a report without a database.
    TQClass_Database* Database = nullptr;
    TQClass_Database* GetDATA_Database() override { return Database; }
};
QUARVO_CLASS_IMPL(TShotReport)

std::unique_ptr<TQClass_Graphic> NewLayout() {
    // The palettes are shared by the whole program, so each is created only when it is not there
    // yet and a later scene finds the first one's.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicLayers()->Layers()->CreateVisTab();
    return layout;
}

// Depth, soil and a remark for 30 samples, in columns of 300, 700 and 600 units, on pages of 1200 units.
TShotReport* AddSampleReport(TQClass_Graphic& ALayout) {
    auto* element = test::AddTestChild<TShotReport>(ALayout.GraphicObjects());
    element->SetBasicProperties(200, 300, 0, 1200, 1);
    TQClass_Report* report = element->Report();
    TQClass_ReportCols* cols = report->GetReportCols();
    // Clears the collection so that exactly the three columns below remain, matching the three
    // cells that each line gets.
    cols->FreeAll();
    const QStringList titles{"Depth [m]", "Soil", "Remark"};
    const int widths[] = {300, 700, 600};
    for (int c = 0; c < 3; ++c) {
        TQClass_ReportColParams* params = cols->AddClassToCollection<TQClass_ReportCol>()->ColParams();
        params->SetColumnWidth(quint16(widths[c]));
        params->SetColumnTitle(titles[c]);
        params->SetHorAlign(c == 0 ? 2 : 0);
    }
    report->GetReportLayout()->Boundaries()->SetWidth(2);
    report->GetReportHeader()->SetRepeatHeader(true);
    // Called once the widths are set and before the layout takes its defaults from the columns, so
    // both steps see the final values.
    report->PrepareColWide();
    // Built apart from the element and moved into it when complete. The element then owns it, and
    // the element returned belongs to ALayout, so the caller must keep ALayout alive.
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    layout->RefreshColumnDefaults(*cols);
    layout->RefreshHeader(report->GetReportHeader());
    const QStringList soils{"Sand, medium", "Silt, clayey", "Gravel, sandy", "Clay"};
    for (int i = 0; i < 30; ++i) {
        TQClass_QReportCells* cells = layout->GetLines()->AddLine()->Cells();
        // The depth grows by half a unit per line: the first line gives 0.50 and the thirtieth
        // 15.00.
        cells->AddCell()->SetCellText(QString::number(0.5 * (i + 1), 'f', 2));
        cells->AddCell()->SetCellText(soils[i % soils.size()]);
        cells->AddCell()->SetCellText(i % 7 == 3 ? QStringLiteral("groundwater met") : QString());
    }
    element->SetGraphicDrawReport(std::move(layout));
    return element;
}

QImage DrawA4(TQClass_Graphic& ALayout) {
    // The page is 2100 by 2970 units, A4 in tenths of a millimetre, and a pixel covers four of
    // them: 2100 / 4 is 525, and 2970 / 4 is 742.5, rounded up to 743.
    QImage image(525, 743, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    world.Setup(0, 2970, 2100, 0, 0, 743, 525, 0);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    // Set after InitDrawOptions, so that the initialisation cannot replace the clip, which spans
    // the whole page.
    options.ClipRect = {0, 0, 2100, 2970};
    for (int i = 0; i < ALayout.GraphicObjects()->Count(); ++i)
        ALayout.GraphicObjects()->ElementAt(i)->DrawToDevice(&dc, nullptr, &world, options);
    return image;
}

QImage ReportPage(int APage) {
    auto layout = NewLayout();
    TShotReport* report = AddSampleReport(*layout);
    // CalcDraw needs a device before there is a page to draw on. This small image only supplies
    // one; its pixels are never used. DrawA4 later paints on an image of its own.
    QImage measure(10, 10, QImage::Format_RGB32);
    QPainter painter(&measure);
    TQuarvoDC dc(&painter);
    report->CalcDraw(&dc);
    // The page is chosen after the calculation and before drawing. Each call builds a new report,
    // so the second page does not depend on the first having been drawn.
    layout->GraphicPage()->PageInformation.CurrentPage = APage;
    return DrawA4(*layout);
}

} // namespace

QImage ReportTablePage1Scene(TShotSession&) {
    return ReportPage(1);
}

QImage ReportTablePage2Scene(TShotSession&) {
    return ReportPage(2);
}

// Left to right: no database (blue), a database but no data (magenta), data past the page limit (red).
QImage ReportErrorOutlineScene(TShotSession&) {
    auto layout = NewLayout();
    // Declared after the layout and therefore destroyed before it, while the elements hold plain
    // pointers to it.
    auto database = CreateRoot<TQClass_Database>();
    QImage measure(10, 10, QImage::Format_RGB32);
    QPainter painter(&measure);
    TQuarvoDC dc(&painter);
    for (int k = 0; k < 3; ++k) {
        auto* element = test::AddTestChild<TShotReport>(layout->GraphicObjects());
        // The left edges are 150, 800 and 1450. At a width of 550 this leaves gaps of 100, and the
        // last element ends at 2000, inside the page width of 2100.
        element->SetBasicProperties(150 + k * 650, 400, 550, 1200, 1);
        element->Report()->GetReportHeader()->SetDrawHeader(false);
        // The second and third elements share one database. They differ only in the third being
        // given lines below.
        element->Database = k == 0 ? nullptr : database.get();
        if (k == 2) {
            auto cells = CreateRoot<TQClass_GraphicDrawReport>();
            // Each line has one cell of the empty-line type whose text, 1200, equals the element's
            // height. 1002 of them take the report past the page limit.
            for (int i = 0; i < 1002; ++i) {
                TQClass_QReportCell* cell = cells->GetLines()->AddLine()->Cells()->AddCell();
                cell->SetCellType(TQReportCellType::rpct_EmptyLine);
                cell->SetCellText(QStringLiteral("1200"));
            }
            element->SetGraphicDrawReport(std::move(cells));
        }
        element->CalcDraw(&dc);
        // Set again after CalcDraw, so that the outline is 550 wide whatever the calculation left.
        // SetExtention comes last to work from this width.
        element->GetBasic()->SetXWide(550);
        element->SetExtention();
    }
    const QImage image = DrawA4(*layout);
    // The database goes before the layout when the function ends, so the pointers are cleared
    // first and no element is left with a dangling one during its own destruction.
    for (int i = 0; i < layout->GraphicObjects()->Count(); ++i)
        if (auto* element = dynamic_cast<TShotReport*>(layout->GraphicObjects()->ElementAt(i))) element->Database = nullptr;
    return image;
}

} // namespace quarvo::shots
