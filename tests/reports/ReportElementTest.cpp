// The report table element on a layout: its class, the pagination of layouts generated from grids, the alignment
// offsets, the drawing of a page by pixels on an offscreen image, the error outlines, and the answers it gives the
// document, its property pages and the exports.
#include "reports/ReportGridFixture.h"

#include "core/TQClass_QuarvoTree.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "document/TQ_ReportTableExport.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_QVC_Reports.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "tables/TQClass_Selectors.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "reports/PrintedLayout.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using enum TQReportCellType;

// The element with a database connection whenever the test gives it one.
class TTestReportElement : public TQClass_DrawReport {
    QUARVO_CLASS(TTestReportElement, TQClass_DrawReport)
public:
    // A borrowed pointer. The tests that set it put it back to null before they end, because the
    // element lives until TearDown while the database is a local of the test body.
    TQClass_Database* Database = nullptr;
    TQClass_Database* GetDATA_Database() override { return Database; }
};
QUARVO_CLASS_IMPL(TTestReportElement)

constexpr QRgb Red = 0xFFFF0000;
// QImage::pixel returns the alpha byte as well, and it is 0xFF for an RGB32 image, so the
// constants must carry it to compare equal.
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Magenta = 0xFFFF00FF;

// The usual order in a test is SetColumns, SetRows, Calculate, Draw. The rows are generated
// against the columns that exist at that moment, and a drawing relies on the line heights and
// offsets that Calculate left in the element. Column settings made between SetRows and Calculate
// may need RefreshColumnDefaults to reach the generated layout.
class ReportElementTest : public ReportGridTest {
protected:
    void SetUp() override {
        ReportGridTest::SetUp();
        // The palettes are global, so a second test finds those of the first; they are created
        // only while the pointer is null.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Element = AddTestChild<TTestReportElement>(Layout->GraphicObjects());
        // The element stands at (100, 100) with a height of 1000, and these two numbers are behind
        // nearly all the pixel positions and page splits expected below. Its width is 0, and a
        // test that needs a width sets one.
        Element->SetBasicProperties(100, 100, 0, 1000, 1);
        Definition = Element->Report();
        // Without the header the first line begins exactly at the element's top, y 100. A test
        // about the header switches it on again.
        Definition->GetReportHeader()->SetDrawHeader(false);
    }
    void TearDown() override {
        // Frees the whole object tree, so Element and Definition must not be used from here on. It
        // goes before the base class takes down its own part.
        Layout.reset();
        ReportGridTest::TearDown();
    }

    // The report's columns of these widths, and a layout of one line per row of texts generated from a grid: a row
    // of a number only is an empty line that many units high, "|" a page break.
    void SetColumns(std::vector<int> AWidths) {
        TQClass_ReportCols* cols = Definition->GetReportCols();
        // The earlier columns go first, so a second call replaces the columns and does not add to
        // them.
        cols->FreeAll();
        for (int width : AWidths)
            cols->AddClassToCollection<TQClass_ReportCol>()->ColParams()->SetColumnWidth(quint16(width));
        // Needs the complete set of columns, so it follows the loop. A test that changes a width
        // later calls it again itself.
        Definition->PrepareColWide();
    }
    // The returned layout belongs to the element. Another SetRows or SetGraphicDrawReport(nullptr)
    // replaces it, so a reference kept from an earlier call must not be used after that.
    TQClass_GraphicDrawReport& SetRows(const std::vector<QStringList>& ARows) {
        auto grid = Grid(ARows);
        auto layout = CreateRoot<TQClass_GraphicDrawReport>();
        layout->GenerateFromQReport(grid.get(), *Definition->GetReportCols(), Definition->GetReportHeader());
        TQClass_QReportLines* lines = layout->GetLines();
        // The index runs over the generated lines and over ARows alike, which relies on one line
        // for each row of texts.
        for (int i = 0; i < lines->Count(); ++i) {
            TQClass_QReportCell* first = lines->Line(i)->Cells()->Cell(0);
            bool number = false;
            // The flag becomes true only if the whole text is an integer that fits an int. "300"
            // does; "1.5" does not, and neither does "4006381333931", which is too large and
            // therefore stays an ordinary cell.
            first->CellText().toInt(&number);
            // The row must also consist of a single text: {"3", "B 2"} begins with a number but
            // remains a line of two cells.
            if (number && ARows[size_t(i)].size() == 1) first->SetCellType(rpct_EmptyLine);
            if (first->CellText() == QLatin1String("|")) first->SetCellType(rpct_NewPage);
        }
        // The cell types are set before the layout is handed over, so the element never calculates
        // with the plain text cells.
        Element->SetGraphicDrawReport(std::move(layout));
        return *Element->GraphicDrawReport();
    }
    // The pages as (BeginPic, EndPic) pairs.
    std::vector<std::pair<int, int>> Pages() const {
        std::vector<std::pair<int, int>> pages;
        // Pages count from 1, while the line numbers in the pairs count from 0 and include both
        // ends: {2, 2} is a page holding just the third line.
        for (int p = 1; p <= Element->FlexPages().PageCount; ++p)
            pages.emplace_back(Element->FlexPages().BeginPic(p), Element->FlexPages().EndPic(p));
        return pages;
    }
    // Paginates the current layout and computes the alignment offsets. The small image merely
    // provides a device to calculate with; its pixels are not looked at.
    void Calculate() {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        Element->CalcDraw(&dc);
    }

    // The page drawn at one pixel a unit over (0, 0)-(1500, 1500).
    QImage Draw(TQL_DestType ADest = TQL_DestType::QLDT_Screen) {
        QImage image(1500, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_System world = TWO_System::CreatePage(2100, 2970);
        // The first four numbers of Setup describe the window in layout units and the last four
        // the same window in pixels. With 1500 for both, a cell edge at unit 400 is found at pixel
        // 400.
        world.Setup(0, 1500, 1500, 0, 0, 1500, 1500, 0);
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        // The destination is what separates a screen drawing from a printed one; the page, the
        // scale and the device stay the same for both.
        options.OutDest = ADest;
        // The clip rectangle is the whole page and larger than the image, so nothing inside the
        // picture is cut off by it.
        options.ClipRect = {0, 0, 2100, 2970};
        Element->DrawToDevice(&dc, nullptr, &world, options);
        return image;
    }
    // Style 0 makes a line invisible and the default 1 makes it visible. A TColor has red in its
    // lowest byte, the reverse of a QRgb: 0x0000FF is drawn as Red and 0xFF0000 as Blue.
    static void SetLine(TQClass_Line* ALine, TColor AColor, quint8 AStyle = 1) {
        ALine->SetStyle(AStyle);
        ALine->SetColor(AColor);
        ALine->SetWidth(1);
    }
    // Lines the caller does not look at are left out of the picture.
    void HideLines() {
        // Covers the frame, the lines between rows and the lines between columns. A test that
        // counts dark pixels needs this, since a table line would be counted as text.
        TQClass_ReportLayout* layout = Definition->GetReportLayout();
        for (TQClass_Line* line : {layout->Boundaries(), layout->HorLines(), layout->VerLines()}) SetLine(line, 0, 0);
    }
    // Counts exact matches, so the blended pixels at a smoothed edge are not included. The area
    // includes its last row and column and has to lie within the image.
    static int CountColour(const QImage& AImage, QRgb AColour, QRect AArea = {}) {
        // A default QRect has no width and no height and is therefore null, which stands for the
        // whole image.
        if (AArea.isNull()) AArea = AImage.rect();
        int count = 0;
        for (int y = AArea.top(); y <= AArea.bottom(); ++y)
            for (int x = AArea.left(); x <= AArea.right(); ++x)
                if (AImage.pixel(x, y) == AColour) ++count;
        return count;
    }
    // The columns of dark pixels between the rows, as (first, last).
    static std::pair<int, int> DarkColumns(const QImage& AImage, int ATop, int ABottom, int ALeft, int ARight) {
        // All four bounds are inclusive. Without any dark pixel the result is (-1, -1), which
        // fails the position checks made with it.
        int first = -1;
        int last = -1;
        for (int x = ALeft; x <= ARight; ++x)
            for (int y = ATop; y <= ABottom; ++y)
                if (qGray(AImage.pixel(x, y)) < 100) {
                    // The columns are visited from left to right, so the first hit fixes the left
                    // edge and each later one moves the right edge.
                    if (first < 0) first = x;
                    last = x;
                    // One dark pixel is enough for a column; the break leaves the loop over the
                    // rows and the search goes on with the next column.
                    break;
                }
        return {first, last};
    }

    // Owns the element and, through it, the report definition. The two raw pointers below point
    // into this tree.
    std::unique_ptr<TQClass_Graphic> Layout;
    TTestReportElement* Element = nullptr;
    TQClass_Report* Definition = nullptr;
};

TEST_F(ReportElementTest, TheElementIsClass250OfKind45WithItsTwoChildren) {
    EXPECT_EQ(GetQuarvoClass(250), TQClass_DrawReport::Class());
    auto element = CreateRoot<TQClass_DrawReport>();
    EXPECT_EQ(element->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawReport);
    // The checks below go through the children, so a missing one ends the test here.
    ASSERT_NE(element->ReportParams(), nullptr);
    EXPECT_NE(element->Report(), nullptr);
    EXPECT_EQ(element->GetImageIndex(), 71);
    // The general name is the answer until the element gets a name of its own, which then replaces
    // it.
    EXPECT_EQ(element->GetUserClassName(), QStringLiteral("Report"));
    element->GetBasic()->SetElementName(QStringLiteral("Samples"));
    EXPECT_EQ(element->GetUserClassName(), QStringLiteral("Samples"));
    // Before any calculation the element already counts as one page, although it has no picture
    // yet.
    EXPECT_EQ(element->CALC_GetPageCount(), 1);
    EXPECT_FALSE(element->HasPict());
    // Called on the element alone; the ids of the report and of its layout are then checked as
    // well, so the call has to reach down to them.
    element->InitHelp();
    EXPECT_EQ(element->HelpClassID(), 741);
    EXPECT_EQ(element->Report()->HelpClassID(), 755);
    EXPECT_EQ(element->Report()->GetReportLayout()->HelpClassID(), 866);
}

TEST_F(ReportElementTest, ThePropertyTreeSelectsTheChildOfTheReportsKind) {
    using enum TGrfCalcReportType;
    EXPECT_EQ(Element->TreeViewUI_DefaultClass(), Definition->GetReportCols());
    // For a basic report the way its columns are defined decides the selected child: the columns
    // themselves at first, the column definition once they come from a data source.
    Definition->GetReportColsDef()->SetColumDefinitionType(TReportColumDefinitionType::rcdft_DataSource);
    EXPECT_EQ(Element->TreeViewUI_DefaultClass(), Definition->GetReportColsDef());
    // From here the calculation kind decides. The data source setting is still in force, yet the
    // statistic case below expects the columns and not the column definition.
    Definition->SetReportType(TGrfReportType::grfrp_calculated);
    // The casts give all children the common base pointer type that the pair needs. The unknown
    // kind has no child of its own and falls back to the report.
    const std::vector<std::pair<TGrfCalcReportType, TQ_Quarvo*>> cases = {
        {grfcrp_unknown, static_cast<TQ_Quarvo*>(Definition)},
        {grfcrp_Statistic, static_cast<TQ_Quarvo*>(Definition->GetReportCols())},
        {grfcrp_YearStatistic, static_cast<TQ_Quarvo*>(Definition->GetReportYearStat())},
        {grfcrp_GrainA, static_cast<TQ_Quarvo*>(Definition->GetReportGrainConfigA())},
        {grfcrp_GrainFPre, static_cast<TQ_Quarvo*>(Definition->GetReportGrainConfigFPre())},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(int(kind));
        Definition->SetCalcReportType(kind);
        EXPECT_EQ(Element->TreeViewUI_DefaultClass(), expected);
    }
}

TEST_F(ReportElementTest, LinesAreSplitOverPagesOfTheElementsHeight) {
    struct TCase {
        const char* Name;
        std::vector<QStringList> Rows;
        std::vector<std::pair<int, int>> Pages;
        std::vector<int> Heights;
    };
    // A line goes on the current page while the sum of heights stays within 1000. With three lines
    // of 400 the first two make 800 and the third would make 1200, so it starts page 2. A page
    // break has height 0 and belongs to the page it begins, except as the last line, where it
    // stays on the page before.
    const std::vector<TCase> cases = {
        {"lines that fit give one page", {{"300"}, {"300"}, {"300"}}, {{0, 2}}, {300, 300, 300}},
        {"a line that does not fit moves whole", {{"400"}, {"400"}, {"400"}}, {{0, 1}, {2, 2}}, {400, 400, 400}},
        {"a page break as the last line opens no page", {{"300"}, {"|"}}, {{0, 1}}, {300, 0}},
        {"a page break elsewhere begins its page", {{"300"}, {"|"}, {"300"}}, {{0, 0}, {1, 2}}, {300, 0, 300}},
        {"a line higher than the element stays alone, clamped", {{"1500"}, {"100"}}, {{0, 0}, {1, 1}}, {1000, 100}},
        {"a high line after others starts the next page", {{"100"}, {"1500"}, {"100"}}, {{0, 0}, {1, 1}, {2, 2}},
         {100, 1000, 100}},
    };
    SetColumns({300});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh layout, because the calculation writes into the lines: the height
        // of 1500 is stored as 1000.
        TQClass_GraphicDrawReport& layout = SetRows(c.Rows);
        Calculate();
        EXPECT_TRUE(Element->CalcOK);
        EXPECT_EQ(Pages(), c.Pages);
        std::vector<int> heights;
        for (int i = 0; i < layout.GetLines()->Count(); ++i) heights.push_back(layout.GetLines()->Line(i)->GraphicLineHeight);
        EXPECT_EQ(heights, c.Heights);
    }
}

TEST_F(ReportElementTest, RepeatedCaptionsAreCopiedOntoLaterPagesAndRemovedByTheNextPagination) {
    SetColumns({300});
    TQClass_GraphicDrawReport& layout =
        SetRows({{"Caption"}, {"600"}, {"600"}, {"600"}, {"|"}, {"Second caption"}, {"600"}});
    for (int i : {0, 5}) {
        TQClass_QReportCell* cell = layout.GetLines()->Line(i)->Cells()->Cell(0);
        cell->LaborCellFlag = 3;
        cell->RepeatDynCaption = true;
    }
    Element->GetBasic()->SetYWide(1000);
    // The second run starts from a layout that already holds the copies of the first. It must drop
    // them before it paginates, otherwise the nine expected lines would grow with each run.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Calculate();
        QStringList texts;
        std::vector<bool> inserted;
        for (int i = 0; i < layout.GetLines()->Count(); ++i) {
            texts << layout.GetCellText(0, i);
            inserted.push_back(layout.GetLines()->Line(i)->InsertedDynCaption);
        }
        // page 2 begins with a copy of the first caption; page 3 (after the page break) with the second caption
        // itself, which gets no copy
        EXPECT_EQ(texts, (QStringList{"Caption", "600", "Caption", "600", "Caption", "600", "|", "Second caption",
                                      "600"}));
        // The seven given rows became nine lines; the copies are those at index 2 and 4, the first
        // lines of pages 2 and 3. The flag is what tells a copy from the real caption with the
        // same text.
        EXPECT_EQ(inserted, (std::vector<bool>{false, false, true, false, true, false, false, false, false}));
        // A caption and one line of 600 fit, a further 600 would exceed 1000, so the first three
        // pages hold two lines each. The last page begins with the page break at index 6 and shows
        // the second caption after it.
        EXPECT_EQ(Pages(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {4, 5}, {6, 8}}));
    }
}

TEST_F(ReportElementTest, TheThousandAndSecondPageStopsThePaginationWithItsProblem) {
    SetColumns({300});
    auto database = CreateRoot<TQClass_Database>();
    // With a connection present, the problems reported below are those of the page limit and of
    // the absent pictures, not that of a missing database.
    Element->Database = database.get();
    // Each line is as high as the element and fills one page, so the number of rows equals the
    // number of pages.
    std::vector<QStringList> rows(1001, QStringList{"1000"});
    SetRows(rows);
    Calculate();
    EXPECT_TRUE(Element->CalcOK);
    EXPECT_EQ(Element->CALC_GetPageCount(), 1001);

    // One row more than the limit. The pages made so far are kept and the count stays at 1001, but
    // the calculation is marked as failed with error 4.
    rows.push_back({"1000"});
    SetRows(rows);
    Calculate();
    EXPECT_FALSE(Element->CalcOK);
    EXPECT_EQ(Element->CalcError, 4);
    EXPECT_EQ(Element->CALC_GetPageCount(), 1001);
    TQL_ProblemInfo problem;
    Element->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1191);
    EXPECT_EQ(problem.TheLoesung, 1576);
    EXPECT_EQ(GetText(1576), QStringLiteral("Increase the height of the graphic element"));

    // Taking the pictures away gives a different problem number, so the error of the earlier
    // calculation does not stick.
    Element->SetGraphicDrawReport(nullptr);
    Calculate();
    Element->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 2719);
    // The database is destroyed at the end of this body, before TearDown frees the element that
    // points to it.
    Element->Database = nullptr;
}

TEST_F(ReportElementTest, RemovedColumnsAndTheFreeSpaceAlignABasicReport) {
    SetColumns({300, 300, 201, 200});
    TQClass_ReportCols* cols = Definition->GetReportCols();
    // The two removed columns free 300 + 201 = 501 units. The odd sum shows the rounding when it
    // is halved: centred gives 501 / 2 = 250, right-aligned the full 501.
    cols->Column(1)->ColParams()->IsEmptyColumn = true;
    cols->Column(2)->ColParams()->IsEmptyColumn = true;
    SetRows({{"100"}, {"150"}});
    // The generated layout keeps column defaults of its own. This brings them in line with the
    // definition before the offsets are calculated.
    Element->GraphicDrawReport()->RefreshColumnDefaults(*cols);
    TQClass_ReportColsDef* definition = Definition->GetReportColsDef();
    using enum TReportHorizontalAlign;
    using enum TReportVerticalAlign;
    struct TCase {
        TReportHorizontalAlign Horizontal;
        bool Fixed;
        TReportVerticalAlign Vertical;
        int HA;
        int VA;
    };
    // the free space of the one page is 1000 - 250 = 750
    for (const TCase& c : {TCase{rha_Center, false, rva_Top, 250, 0}, TCase{rha_Right, false, rva_Bottom, 501, 750},
                           TCase{rha_Right, true, rva_Center, 0, 375}, TCase{rha_Left, false, rva_Center, 0, 375}}) {
        SCOPED_TRACE(testing::Message() << int(c.Horizontal) << " " << c.Fixed << " " << int(c.Vertical));
        definition->SetReportHorizontalAlign(c.Horizontal);
        // A fixed report width switches the horizontal offset off: the third case is right-aligned
        // like the second and still expects 0.
        definition->SetUseReportWidthFixed(c.Fixed);
        definition->SetReportVerticalAlign(c.Vertical);
        Calculate();
        EXPECT_EQ(Element->HorizontalAlignOffset, c.HA);
        EXPECT_EQ(Element->VerticalAlignOffset, c.VA);
    }
    // two pages: no vertical offset; a calculated report: none at all
    definition->SetUseReportWidthFixed(false);
    definition->SetReportVerticalAlign(rva_Bottom);
    // Together 1200 units, more than the 1000 of the element, so the report needs two pages.
    SetRows({{"600"}, {"600"}});
    // SetRows made a new layout, so its column defaults have to be refreshed again.
    Element->GraphicDrawReport()->RefreshColumnDefaults(*cols);
    Calculate();
    EXPECT_EQ(Element->CALC_GetPageCount(), 2);
    EXPECT_EQ(Element->VerticalAlignOffset, 0);
    Definition->SetReportType(TGrfReportType::grfrp_calculated);
    Calculate();
    EXPECT_EQ(Element->HorizontalAlignOffset, 0);
}

TEST_F(ReportElementTest, AOnePageReportIsDrawnOnEveryPageOnlyWithSinglePageContinue) {
    SetColumns({300});
    SetRows({{"100"}});
    Calculate();
    int page = 0;
    // Without the setting a report of one page appears on page 1 alone; with it the same page is
    // repeated on later pages of the document.
    for (bool single : {false, true}) {
        SCOPED_TRACE(single);
        Definition->GetReportLayout()->SetSinglePageContinue(single);
        Layout->GraphicPage()->PageInformation.CurrentPage = 1;
        // The argument receives the report's own page to draw, and the result tells whether there
        // is anything to draw on the document's current page.
        EXPECT_TRUE(Element->CheckDrawReport(page));
        EXPECT_EQ(page, 1);
        Layout->GraphicPage()->PageInformation.CurrentPage = 3;
        EXPECT_EQ(Element->CheckDrawReport(page), single);
        // The end is the element's top plus the height drawn there: 100 + 100 = 200 when page 3
        // repeats the report, and just the top, 100, when nothing is drawn.
        EXPECT_EQ(Element->GetPagePictEnd(3), single ? 200 : 100);
    }
}

TEST_F(ReportElementTest, TheHeaderItsSeparatorsAndTheBoundaryStandWhereTheLayoutPlacesThem) {
    SetColumns({300, 300});
    TQClass_QReportHeader* header = Definition->GetReportHeader();
    header->SetDrawHeader(true);
    SetLine(header->Lines(), 0x0000FF);
    // The outline of the header is switched off, so a red pixel in the header can only come from a
    // separator between its columns.
    header->Design()->OutLine()->SetStyle(0);
    TQClass_ReportLayout* layout = Definition->GetReportLayout();
    SetLine(layout->Boundaries(), 0xFF0000);
    SetLine(layout->HorLines(), 0x00FF00);
    SetLine(layout->VerLines(), 0, 0);
    // Centring moves the table down, so the positions below also show that the header, the frame
    // and the lines all take the vertical offset into account.
    Definition->GetReportColsDef()->SetReportVerticalAlign(TReportVerticalAlign::rva_Center);
    Definition->GetReportCols()->Column(0)->ColParams()->SetColumnTitle(QStringLiteral("Depth"));
    SetRows({{"A", "B"}, {"C", "D"}});
    Calculate();
    const TQClass_GraphicDrawReport& cells = *Element->GraphicDrawReport();
    // With a header height of 0 the checks would compare the wrong places; the same goes for the
    // offset below.
    ASSERT_GT(cells.HeaderHeight1, 0);
    const int va = Element->VerticalAlignOffset;
    ASSERT_GT(va, 0);
    const QImage image = Draw();
    // the separator at the edge of the first column, over the header's height
    const int headerMiddle = 100 + va + cells.HeaderHeight1 / 2;
    // The first column ends at 100 + 300 = 400. The table itself ends at 700, where the header
    // gets no separator.
    EXPECT_EQ(image.pixel(400, headerMiddle), Red);
    EXPECT_NE(image.pixel(700, headerMiddle), Red);
    // the boundary's top edge below the header, moved down by the vertical offset
    const int top = 100 + cells.HeaderHeight1 + va;
    // At x 250 the probe is in the middle of the first column, clear of the corners and of the
    // separator at 400.
    EXPECT_EQ(image.pixel(250, top), Blue);
    EXPECT_NE(image.pixel(250, top - 3), Blue);
    // a line under the first line, none under the last (there the boundary closes the table)
    const int first = top + cells.GetLines()->Line(0)->GraphicLineHeight;
    const int last = first + cells.GetLines()->Line(1)->GraphicLineHeight;
    EXPECT_EQ(image.pixel(250, first), Green);
    EXPECT_EQ(image.pixel(250, last), Blue);
    // Blue at the lower edge could simply cover a green line. Drawn again without the boundary,
    // the edge shows whether a line is there at all. The styles are read while drawing, so no new
    // calculation is needed.
    SetLine(layout->Boundaries(), 0, 0);
    const QImage open = Draw();
    EXPECT_EQ(open.pixel(250, first), Green);
    // The area covers the five rows from last - 2 to last + 2 over the full width of the table,
    // 100 to 699.
    EXPECT_EQ(CountColour(open, Green, QRect(100, last - 2, 600, 5)), 0);
}

TEST_F(ReportElementTest, CellTextsStandAtTheirMarginsByTheColumnsAlignment) {
    SetColumns({400, 400, 400});
    HideLines();
    // The loop index doubles as the alignment: 0 is left, 1 is centred and 2 is right.
    for (int c = 0; c < 3; ++c) Definition->GetReportCols()->Column(c)->ColParams()->SetHorAlign(quint8(c));
    SetRows({{"Left", "Centre", "Right"}});
    Calculate();
    const int height = Element->GraphicDrawReport()->GetLines()->Line(0)->GraphicLineHeight;
    // The row has to be higher than its two margins of 20, or there would be no room for text to
    // look for.
    ASSERT_GT(height, 40);
    // the cells run from 100 to 500, 500 to 900 and 900 to 1300; the margins are 20
    const QImage image = Draw();
    const auto [leftFirst, leftLast] = DarkColumns(image, 100, 100 + height, 100, 499);
    // The text starts at 100 + 20 = 120. The tolerance allows for the blank space a glyph has at
    // its side and for pale edge pixels that do not count as dark.
    EXPECT_NEAR(leftFirst, 120, 4);
    EXPECT_LT(leftLast, 300);
    const auto [centreFirst, centreLast] = DarkColumns(image, 100, 100 + height, 500, 899);
    // The middle of the text is compared with the middle of the cell, (500 + 900) / 2 = 700, which
    // holds for any width of the word.
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 700, 6);
    const auto [rightFirst, rightLast] = DarkColumns(image, 100, 100 + height, 900, 1299);
    // The last dark column lies at 1300 - 20 = 1280. That the text also begins right of the cell's
    // middle, 1100, shows it is not stretched over the cell.
    EXPECT_NEAR(rightLast, 1280, 4);
    EXPECT_GT(rightFirst, 1100);
}

// A screen draws a cell's text in the lines its row was measured in. At a zoom whose font the screen rounds to whole
// pixels the text runs wider than measured, and wrapped again it ran past the bottom of its row.
TEST_F(ReportElementTest, AWrappedCellStaysInsideItsRowAtEveryZoom) {
    SetColumns({300, 300});
    HideLines();
    SetRows({{"silt slightly clayey, calcareous (loess loam)", "x"}});
    // Measured once for all zooms; the loop below changes nothing but the scale of the drawing.
    Calculate();
    const int height = Element->GraphicDrawReport()->GetLines()->Line(0)->GraphicLineHeight;
    ASSERT_GT(height, 100) << "three lines";
    // 81 zooms from 0.1 to 0.5 in steps of 0.005, fine enough to meet the sizes at which a font
    // changes by a whole pixel.
    for (int k = 0; k <= 80; ++k) {
        const double scale = 0.1 + 0.005 * k;
        const int size = int(1500 * scale);
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            TQuarvoDC dc(&painter);
            TWO_System world = TWO_System::CreatePage(2100, 2970);
            // The window in units stays the same and the pixel side shrinks with the zoom, so unit
            // 200 is at pixel 100 when the scale is 0.5.
            world.Setup(0, 1500, 1500, 0, 0, size, size, 0);
            TQL_DrawOptions options;
            InitDrawOptions(1, options);
            options.ClipRect = {0, 0, 2100, 2970};
            Element->DrawToDevice(&dc, nullptr, &world, options);
        }
        // nothing of the first cell's text below its row
        const int rowBottom = int(std::ceil((100 + height) * scale));
        // The rectangle is as wide as the first cell and ends with the last row of the image.
        const QRect below(int(100 * scale), rowBottom + 1, int(300 * scale), size - rowBottom - 1);
        int dark = 0;
        for (int y = below.top(); y <= below.bottom(); ++y)
            for (int x = below.left(); x <= below.right(); ++x)
                if (qGray(image.pixel(x, y)) < 160) ++dark;
        EXPECT_EQ(dark, 0) << "zoom " << scale;
    }
}

TEST_F(ReportElementTest, ARemovedColumnIsSkippedExceptInFooterLinesAndADesignWidthWidensItsCell) {
    SetColumns({300, 300, 300});
    TQClass_ReportLayout* layout = Definition->GetReportLayout();
    SetLine(layout->Boundaries(), 0, 0);
    SetLine(layout->HorLines(), 0, 0);
    SetLine(layout->VerLines(), 0x0000FF);
    // Set before the rows are generated, so the new layout already knows that the column is
    // removed.
    Definition->GetReportCols()->Column(1)->ColParams()->IsEmptyColumn = true;
    TQClass_GraphicDrawReport& cells = SetRows({{"x", "", ""}, {"x", "", ""}, {"x", "", ""}});
    // Gives this one cell a width of 500 in place of the column's 300; the cells above and below
    // keep theirs.
    cells.GetLines()->Line(1)->Cells()->Cell(0)->CellDesignNeeded()->SetCellWide(500);
    Calculate();
    // Set after the calculation, so it is the drawing that must look at the flag when it decides
    // whether to skip the removed column.
    cells.GetLines()->Line(2)->IsFooterLine = true;
    const QImage image = Draw();
    // Adds up the heights of the lines above, starting at the element's top, and aims at half the
    // height of the line itself, where a vertical line is met away from the row's edges.
    const auto middleOf = [&](int ALine) {
        int y = 100;
        for (int i = 0; i < ALine; ++i) y += cells.GetLines()->Line(i)->GraphicLineHeight;
        return y + cells.GetLines()->Line(ALine)->GraphicLineHeight / 2;
    };
    // line 0: the removed column takes no room, so the only separator stands after the first cell
    EXPECT_EQ(image.pixel(400, middleOf(0)), Red);
    EXPECT_NE(image.pixel(700, middleOf(0)), Red);
    // line 1: the first cell is 500 wide
    EXPECT_EQ(image.pixel(600, middleOf(1)), Red);
    EXPECT_NE(image.pixel(400, middleOf(1)), Red);
    // the footer line keeps the removed column
    EXPECT_EQ(image.pixel(400, middleOf(2)), Red);
    // All three cells are drawn here, so 700 is an inner edge between the second and the third and
    // does get a line.
    EXPECT_EQ(image.pixel(700, middleOf(2)), Red);
}

TEST_F(ReportElementTest, WithoutAResultTheErrorOutlineTellsWhyOnTheScreenOnly) {
    SetColumns({300});
    // The fixture's element has a width of 0; the outline needs an extent to be visible.
    Element->GetBasic()->SetXWide(400);
    Element->SetExtention();
    auto database = CreateRoot<TQClass_Database>();
    struct TCase {
        const char* Name;
        bool WithDatabase;
        int Lines;
        QRgb Colour;
    };
    // The first two cases both lack pictures and differ only in the connection, so blue shows that
    // the missing database is reported ahead of the missing pictures. In the third, 1002 lines of
    // full height exceed the limit of 1001 pages.
    for (const TCase& c : {TCase{"no database", false, 0, Blue}, TCase{"no pictures", true, 0, Magenta},
                           TCase{"the page limit", true, 1002, Red}}) {
        SCOPED_TRACE(c.Name);
        Element->Database = c.WithDatabase ? database.get() : nullptr;
        if (c.Lines > 0)
            SetRows(std::vector<QStringList>(size_t(c.Lines), QStringList{"1000"}));
        else
            Element->SetGraphicDrawReport(nullptr);
        Calculate();
        EXPECT_FALSE(Element->CanDrawReport());
        EXPECT_GT(CountColour(Draw(), c.Colour), 0);
        // The same element in the same state leaves no pixel of that colour when the destination
        // is a printer.
        EXPECT_EQ(CountColour(Draw(TQL_DestType::QLDT_Printer), c.Colour), 0);
    }
    Element->Database = nullptr;
}

TEST_F(ReportElementTest, ABarCodeCellIsDrawnInsideItsPlacedRectangle) {
    SetColumns({400});
    HideLines();
    TQClass_ReportColParams* params = Definition->GetReportCols()->Column(0)->ColParams();
    params->SetReportColumnType(TReportColumnType::rpcolt_Picture);
    params->SetPictureType(TGraphPictureType::gpt_BarCode);
    // With the automatic height off, the minimum becomes the height of the row, which makes the
    // cell's position predictable.
    params->SetAutoRowHeight(false);
    params->SetMinRowHeight(200);
    params->SetVerAlign(2);
    TQClass_GraphicDrawReport& cells = SetRows({{"300"}, {"4006381333931"}});
    TQClass_QReportCell* cell = cells.GetLines()->Line(1)->Cells()->Cell(0);
    cell->SetCellType(rpct_Picture);
    cell->SetCellDocumentName(QStringLiteral("4006381333931"));
    Calculate();
    const int height = cells.GetLines()->Line(1)->GraphicLineHeight;
    ASSERT_EQ(height, 200);
    const QImage image = Draw();
    // the cell runs from y 400 to 600 and x 100 to 500; inside the margins of 20 the code is drawn
    const QRect placed(121, 421, 358, 158);
    EXPECT_GT(CountColour(image, 0xFF000000, placed), 1000);
    // All black pixels of the page minus those inside the rectangle: nothing may be black outside
    // it. The hidden table lines make this count meaningful.
    EXPECT_EQ(CountColour(image, 0xFF000000) - CountColour(image, 0xFF000000, placed), 0);
}

TEST_F(ReportElementTest, AnArchivePictureIsFittedIntoItsCellAndPlacedByTheColumnsAlignment) {
    SetColumns({400});
    HideLines();
    TQClass_ReportColParams* params = Definition->GetReportCols()->Column(0)->ColParams();
    params->SetReportColumnType(TReportColumnType::rpcolt_Picture);
    params->SetPictureType(TGraphPictureType::gpt_adc);
    params->SetAutoRowHeight(false);
    params->SetMinRowHeight(200);
    params->SetVerAlign(2);
    // The cell's text is the key under which the document is stored in the cache below; the
    // document name then picks the item.
    TQClass_GraphicDrawReport& cells = SetRows({{"P000010007BRG000"}});
    TQClass_QReportCell* cell = cells.GetLines()->Line(0)->Cells()->Cell(0);
    cell->SetCellType(rpct_Picture);
    cell->SetCellDocumentName(QStringLiteral("Photo"));
    // a red picture four times as wide as high, prepared in the document cache of the layout
    QImage red(200, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    // Closing and opening again puts the buffer back to its start, so the reading begins with the
    // first byte of the picture.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    auto image = std::make_unique<TSJPGImage>();
    image->LoadFromStream(buffer, TQuarvoImageFormat::qifmt_png);
    TQClass_DocumentsOfObject* documents =
        Element->DOCUMENTS_GetADCObjectsCache()->AddDocumentsOfObject(QStringLiteral("P00001"),
                                                                        QStringLiteral("P000010007BRG000"));
    TQClass_DocumentItem* document = documents->GetDocumentItems()->AddItem();
    document->SetADC_NAME(QStringLiteral("Photo"));
    document->SetADC_TYPE(QStringLiteral("PNG"));
    // The document takes over the picture; the local pointer is empty afterwards.
    document->ADC_PRDATA = std::move(image);
    auto database = CreateRoot<TQClass_Database>();
    Element->Database = database.get();
    Calculate();
    ASSERT_EQ(cells.GetLines()->Line(0)->GraphicLineHeight, 200);
    const QImage page = Draw();
    // the cell (100, 100)-(500, 300): the fitted picture is 100 high, moved to the bottom, inside the margins of 20
    // and one pixel
    const QRect placed(121, 221, 358, 58);
    // More red than the 200 * 50 pixels of the source, so the picture was enlarged and not just
    // copied.
    EXPECT_GT(CountColour(page, Red, placed), 200 * 50);
    EXPECT_EQ(CountColour(page, Red), CountColour(page, Red, placed));
    // without the document the cell stays empty
    document->SetADC_NAME(QStringLiteral("Other"));
    // No calculation lies between the renaming and this drawing, so the document is looked up
    // while drawing.
    EXPECT_EQ(CountColour(Draw(), Red), 0);
    Element->Database = nullptr;
}

TEST_F(ReportElementTest, APrintedReportPageIsAValidPdfWithTheCellTextsInLineOrder) {
    SetColumns({500, 700});
    Definition->GetReportHeader()->SetDrawHeader(true);
    Definition->GetReportCols()->Column(0)->ColParams()->SetColumnTitle(QStringLiteral("Sample"));
    Definition->GetReportCols()->Column(1)->ColParams()->SetColumnTitle(QStringLiteral("Soil"));
    SetRows({{"S1", "Sand"}, {"S2", "Silt"}, {"S3", "Gravel"}});
    Calculate();
    ASSERT_TRUE(Element->CalcOK);
    QTemporaryDir folder;
    // Goes through the whole layout and not just the element, so the text comes from the page as
    // it is printed.
    const QString text = PrintedFirstPageText(*Layout, folder.filePath(QStringLiteral("report.pdf")));
    int previous = -1;
    for (const char* cell : {"Sample", "Soil", "S1", "Sand", "S2", "Silt", "S3", "Gravel"}) {
        // Each search starts behind the previous find, so a text that is present but out of order
        // fails as well: the titles must come first, then the cells line by line.
        const int at = text.indexOf(QLatin1String(cell), previous + 1);
        EXPECT_GT(at, previous) << cell << " in " << text.toStdString();
        // A text that is not found gives -1 and leaves the position alone, so the remaining texts
        // are still checked from the last good place.
        if (at > previous) previous = at;
    }
}

// ---- services ----

TEST_F(ReportElementTest, ADesignChangeRebuildsThePicturesAndAWidthChangeOnlyRefreshesTheDefaults) {
    TQClass_ReportCol* column = Definition->GetReportCols()->Column(0);
    auto* design = column->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
    struct TCase {
        const char* Name;
        TQ_Quarvo* Sender;
        bool Rebuilds;
    };
    // The sender decides: an object inside a cell design asks for new pictures, while the column's
    // own parameters and a null sender do not.
    for (const TCase& c : {TCase{"a cell design's font", design->GetObjectAs<TQ_Quarvo>(5), true},
                           TCase{"a column's width", column->ColParams(), false}, TCase{"nothing", nullptr, false}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TQClass_DrawReport::ChangeRebuildsPictures(c.Sender), c.Rebuilds);
        // Needed in each round, because the round with the rebuild leaves the element without a
        // layout.
        SetRows({{"100"}});
        column->ColParams()->SetColumnWidth(700);
        Definition->PrepareColWide();
        Element->PropertyChangeRedraw(c.Sender);
        // rebuilding frees the layout (this frame has no data to build it again from)
        ASSERT_EQ(Element->GraphicDrawReport() != nullptr, !c.Rebuilds);
        if (!c.Rebuilds) {
            // The layout survived and its own copy of the column follows the new width.
            EXPECT_EQ(Element->GraphicDrawReport()->GetColumnDefault(0)->ColParams()->ColumnWidth(), 700);
        }
    }
}

TEST_F(ReportElementTest, WithoutAnObjectTheListsAndTreesHoldOnlyTheirFixedEntries) {
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    QString hint;
    // The call succeeds even though it has nothing to offer; the tree stays empty and the hint
    // gives the reason.
    EXPECT_TRUE(Element->BuildParameterTree(Definition->GetReportCols()->Column(0)->TextParams(), 1, tree.get(), hint));
    EXPECT_EQ(hint, QStringLiteral("This list contains no values, when the current graphic element is not linked to "
                                   "an object."));
    int leaves = 0;
    // A leaf that is not null adds 1 through the conversion of the comparison to a number.
    for (TQClass_QuarvoTreeNode* node : tree->LeafNodes()) leaves += node != nullptr;
    EXPECT_EQ(leaves, 0);
    TStringList list;
    Element->TabList_AddListItems(Definition->GetReportDataSource(), 1, list);
    ASSERT_EQ(list.Count(), 2);
    // An entry consists of parts separated by tabs, and the second part is the text compared here.
    EXPECT_EQ(list.Strings(0).section(QLatin1Char('\t'), 1), QStringLiteral("(Automatic)"));
    EXPECT_EQ(list.Strings(1).section(QLatin1Char('\t'), 1), QStringLiteral("Object manager query [->UTQREP]"));
}

TEST_F(ReportElementTest, OnlyTextsInSeveralLanguagesNeedTheDataAfterALanguageChange) {
    TQClass_LocalizeStrings* text = Definition->GetReportCols()->Column(0)->TextParams()->Text_LocalizeStrings();
    // Removes the languages a new column may bring, so that the count starts from nothing: one
    // language needs no new data, two do.
    text->FreeAll();
    text->SetString(TResourceLanguage::gstr_english, QStringLiteral("$DEPTH$"));
    EXPECT_FALSE(Element->LanguageChangedNeedsDATARefresh());
    text->SetString(TResourceLanguage::gstr_german, QStringLiteral("$TIEFE$"));
    EXPECT_TRUE(Element->LanguageChangedNeedsDATARefresh());
    // a rich-text title in two languages counts only while the column uses it
    text->FreeAll();
    TQClass_ReportColParams* params = Definition->GetReportCols()->Column(0)->ColParams();
    TQClass_LocalizeStrings* title = params->ReportColHeaderText()->TitleRTF_LocalizeStrings();
    title->SetString(TResourceLanguage::gstr_english, QStringLiteral("Depth"));
    title->SetString(TResourceLanguage::gstr_german, QStringLiteral("Tiefe"));
    EXPECT_FALSE(Element->LanguageChangedNeedsDATARefresh());
    // The two titles were there before; it is this switch alone that changes the answer.
    params->SetUseRTFColumnTitle(true);
    EXPECT_TRUE(Element->LanguageChangedNeedsDATARefresh());
}

TEST_F(ReportElementTest, RenamingAFrameQueryRenamesTheDataSourceThatNamesIt) {
    TQClass_ReportDataSource* source = Definition->GetReportDataSource();
    struct TCase {
        QString Before;
        QString After;
        int Listed;
    };
    // The first source names the query and is renamed. "-> Q10" merely begins with the same
    // letters and keeps its name, but is listed as a frame query in use. "->SMPREP" has no blank
    // after the arrow and is neither renamed nor listed.
    for (const TCase& c : {TCase{"-> Q1", "-> Q2", 1}, TCase{"-> Q10", "-> Q10", 1}, TCase{"->SMPREP", "->SMPREP", 0}}) {
        SCOPED_TRACE(c.Before.toStdString());
        source->SetDataSource(c.Before);
        TStringList used;
        Element->DATA_HandleFrameQueryNames(QStringLiteral("Q1"), QStringLiteral("Q2"), used);
        EXPECT_EQ(source->FullDataSource(), c.After);
        EXPECT_EQ(used.Count(), c.Listed);
        if (c.Listed) {
            // The list receives the name as it is after the renaming, "-> Q2" and not "-> Q1".
            EXPECT_EQ(used.Strings(0), c.After);
        }
    }
}

TEST_F(ReportElementTest, ABasicReportsLegendListsItsTitledColumnsAndACalculatedOneNone) {
    SetColumns({100, 100, 100});
    TQClass_ReportCols* cols = Definition->GetReportCols();
    cols->Column(0)->ColParams()->SetColumnTitle(QStringLiteral("Depth"));
    cols->Column(0)->ReportColLegendText()->SetLegendText(QStringLiteral("Depth below ground"));
    // A column without a title has nothing to show as a symbol and is left out; the third is left
    // out because it is removed. That leaves one entry of three columns.
    cols->Column(1)->ColParams()->SetColumnTitle(QString());
    cols->Column(2)->ColParams()->SetColumnTitle(QStringLiteral("Removed"));
    cols->Column(2)->ColParams()->IsEmptyColumn = true;
    Element->LEGEND_FinalCalculation();
    // The collection is fetched once and stays the same object; later calculations refill it, so
    // the pointer is used again below.
    TQClass_LegendItems* items = Element->LEGEND_GetItems();
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->Item(0)->Text(), QStringLiteral("Depth below ground"));
    const auto* symbol = dynamic_cast<TQClass_SymbolText*>(items->Item(0)->LegendSymbols()->CollectionItemClass(0));
    ASSERT_NE(symbol, nullptr);
    // The column title becomes the symbol and the legend text stands beside it as the explanation.
    EXPECT_EQ(symbol->SymbolTextValue(), QStringLiteral("Depth"));
    // Overrules the removal of the third column, so it comes back as the second entry. The column
    // without a title stays out.
    cols->Column(2)->ReportColLegendText()->SetShowAlways(true);
    Element->LEGEND_FinalCalculation();
    EXPECT_EQ(items->Count(), 2);
    Definition->SetReportType(TGrfReportType::grfrp_calculated);
    Element->LEGEND_FinalCalculation();
    EXPECT_EQ(items->Count(), 0);
}

TEST_F(ReportElementTest, TheLinkMapHasAnAreaForEveryCellWithLinkParameters) {
    SetColumns({300, 300});
    TQClass_GraphicDrawReport& cells = SetRows({{"a", "b"}, {"c", "d"}});
    // Fills in the link of one cell. The action is the same in both calls below, so only the
    // parameters decide whether the cell gets an area.
    const auto link = [&](int ALine, int ACell, const QString& AParams) {
        auto* params = dynamic_cast<TQClass_QLLinkParams*>(
            cells.GetLines()->Line(ALine)->Cells()->Cell(ACell)->QLLinkParamsNeeded());
        params->SetQuarvoServiceAction(QStringLiteral("ShowObject"));
        params->SetURLParams(AParams);
    };
    link(0, 1, QStringLiteral("id=7"));
    // An action with empty parameters makes no area, hence the single entry expected below.
    link(1, 0, QString());
    // The areas follow the line heights, which exist only after the calculation.
    Calculate();
    auto map = CreateRoot<TQClass_LinkMapItems>();
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    Element->PORTAL_GetLinkMap(&world, map.get());
    ASSERT_EQ(map->Count(), 1);
    auto* item = dynamic_cast<TQClass_LinkMapItem*>(map->CollectionItemClass(0));
    EXPECT_EQ(item->URLParams(), QStringLiteral("id=7"));
    EXPECT_EQ(item->HintText(), QStringLiteral("b"));
    TRect area;
    item->GetRectangle(area);
    // The second cell runs from 100 + 300 = 400 to 700. The expected rectangle goes through the
    // same conversion as the map's, so the comparison does not depend on the scale of the page.
    const TRect expected = world.ConWRect(TRect{400, 100, 700, 100 + cells.GetLines()->Line(0)->GraphicLineHeight});
    EXPECT_EQ(area.Left, expected.Left);
    EXPECT_EQ(area.Right, expected.Right);
}

TEST_F(ReportElementTest, TheDocumentDefinesColumnsByMacrosAndReadsTheComputedContent) {
    TStringList macros;
    macros.Add(QStringLiteral("$DEPTH$"));
    macros.Add(QStringLiteral("$NAME$"));
    Element->DATA_DefineCols(macros);
    // The two macros give exactly two columns, so the column that a new report starts with is not
    // kept in addition.
    ASSERT_EQ(Element->ReportColumnCount(), 2);
    EXPECT_EQ(Definition->GetReportCols()->Column(1)->TextParams()->Text(), QStringLiteral("$NAME$"));
    Element->SetReportDataSource(QStringLiteral("->LOCREP"));
    EXPECT_EQ(Element->ReportDataSource(), QStringLiteral("->LOCREP"));
    EXPECT_FALSE(Element->ReportHasComputedTable());
    // Two texts in each row, so the "3" stays a cell text and is not turned into an empty line.
    SetRows({{"1.5", "B 1"}, {"3", "B 2"}});
    EXPECT_TRUE(Element->ReportHasComputedTable());
    EXPECT_EQ(Element->ReportCellText(1, 1), QStringLiteral("B 2"));
    TStringList lines;
    Element->GetContentSeparated(lines, QChar(';'), false);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Strings(0), QStringLiteral("1.5;B 1"));
    // the exports read the same element: titles from the columns' texts, then the cells
    Definition->GetReportCols()->Column(0)->ColParams()->SetColumnName(QStringLiteral("Depth"));
    const TStringList exported = ReportSeparatedText(*Element, QChar(';'));
    ASSERT_EQ(exported.Count(), 3);
    EXPECT_EQ(exported.Strings(0), QStringLiteral("Depth;NAME"));
    EXPECT_EQ(exported.Strings(2), QStringLiteral("3;B 2"));
}

TEST_F(ReportElementTest, AListComparisonGivesItsListToTheMacrosWithoutReplacingValues) {
    Definition->SetReportType(TGrfReportType::grfrp_calculated);
    Definition->SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
    TQClass_ListComparisonBase* base = Definition->GetListComparison()->GetBase();
    base->SetListGroup(QStringLiteral("Drinking water"));
    base->SetListname(QStringLiteral("Limits 2023"));
    TLTO_CalculatedLocTypeVars vars;
    // A value under id 41, the one the list name would use, is already there before the element
    // adds its own.
    auto given = std::make_unique<TLTO_CalculatedLocTypeVar>();
    given->ID = 41;
    given->Value = QStringLiteral("kept");
    vars.Add(std::move(given));
    Element->INFO_AddMacroParameters(&vars);
    std::map<int, QString> values;
    // A later entry with the same id overwrites an earlier one in this map, so a second value
    // added for 41 would show up as well, not just a replaced one.
    for (int i = 0; i < vars.Count(); ++i) values[vars.At(i)->ID] = vars.At(i)->Value;
    EXPECT_EQ(values[40], QStringLiteral("Drinking water"));
    EXPECT_EQ(values[41], QStringLiteral("kept"));
}

TEST_F(ReportElementTest, TheQuickViewConfiguresTheListTheProgramAndTheSelectorsOfItsReport) {
    auto list = CreateRoot<TQClass_QVC_ListComparison>();
    auto program = CreateRoot<TQClass_QVC_MesProgram>();
    auto selection = CreateRoot<TQClass_QVC_SelectionSelElement>();
    // a basic report without quick-configurable selectors handles none of them
    for (TQ_Quarvo* config : {static_cast<TQ_Quarvo*>(list.get()), static_cast<TQ_Quarvo*>(program.get()),
                              static_cast<TQ_Quarvo*>(selection.get())}) {
        // A null handler means that the element does not feel responsible; otherwise it returns
        // itself.
        EXPECT_EQ(Element->QView_IAmQVClassHandler(config), nullptr) << config->ClassName().toStdString();
        EXPECT_FALSE(Element->QView_PrepareConfigClass(config));
    }
    EXPECT_EQ(Element->QView_IAmQVClassHandler(nullptr), nullptr);

    // a list comparison: the configuration shows the base's list, and a chosen list goes back and rebuilds
    Definition->SetReportType(TGrfReportType::grfrp_calculated);
    Definition->SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
    TQClass_ListComparisonBase* base = Definition->GetListComparison()->GetBase();
    base->SetDataType(QStringLiteral("WAS"));
    base->SetListGroup(QStringLiteral("G"));
    base->SetListname(QStringLiteral("L"));
    EXPECT_EQ(Element->QView_IAmQVClassHandler(list.get()), Element);
    // Copies the values from the report into the configuration; the way back is
    // QView_DoPropChange.
    ASSERT_TRUE(Element->QView_PrepareConfigClass(list.get()));
    EXPECT_EQ(list->DataType + "/" + list->ListGroup() + "/" + list->Listname(), "WAS/G/L");
    list->SetListname(QStringLiteral("L2"));
    // There must be pictures to lose: without data a rebuild leaves none, and that is how the test
    // recognises it.
    SetRows({{"1"}});
    Element->QView_DoPropChange(list.get(), 0);
    EXPECT_EQ(base->Listname(), "L2");
    EXPECT_EQ(Element->GraphicDrawReport(), nullptr) << "the pictures are rebuilt";

    // a laboratory report's program: only a change rebuilds
    Definition->SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    EXPECT_EQ(Element->QView_IAmQVClassHandler(program.get()), nullptr) << "no program line";
    // The program is offered only once the report has a line of this type; the line is what makes
    // the element a handler.
    Definition->GetReportLabor()->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>()->SetLineType(
        TQReportLaborLine::rplb_MesProg);
    Definition->GetReportLabor()->SetMesProgram(QStringLiteral("BOD"), QStringLiteral("P3"));
    EXPECT_EQ(Element->QView_IAmQVClassHandler(program.get()), Element);
    EXPECT_EQ(Element->QView_IAmQVClassHandler(list.get()), nullptr);
    ASSERT_TRUE(Element->QView_PrepareConfigClass(program.get()));
    EXPECT_EQ(program->DatType() + "/" + program->MesProgram(), "BOD/P3");
    program->SetMesProgram(QStringLiteral("P4"));
    SetRows({{"1"}});
    Element->QView_DoPropChange(program.get(), 0);
    EXPECT_EQ(Element->GraphicDrawReport(), nullptr);
    QString type, name;
    EXPECT_TRUE(Definition->GetReportLabor()->GetMesProgram(type, name));
    // The new program arrived and the data type, which was not changed, is still the old one.
    EXPECT_EQ(type + "/" + name, "BOD/P4");
    // without the program line the configuration changes nothing
    Definition->GetReportLabor()->LaborLines()->FreeAll();
    SetRows({{"1"}});
    Element->QView_DoPropChange(program.get(), 0);
    EXPECT_NE(Element->GraphicDrawReport(), nullptr);

    // selectors: the pre-selection's and the table selection's are both listed and both take a new parameter
    TQClass_ReportDataSource* source = Definition->GetReportDataSource();
    TStringList selectors;
    EXPECT_FALSE(Element->QView_HasQVSelectors(selectors));
    EXPECT_EQ(selectors.Count(), 0);
    // A selector of the pre-selection is an item in a collection, whereas the table selection is
    // itself the selector and carries its own name and expression.
    auto* selector = source->PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
    selector->SetSelectorName(QStringLiteral("Depth"));
    selector->SetExpressionMacro(QStringLiteral("DEPTH > %NUMERICPARAM"));
    selector->SetAllowQuickConfig(true);
    source->TableSelection()->SetSelectionName(QStringLiteral("Depth"));
    source->TableSelection()->SetExpressionMacro(QStringLiteral("DEPTH < %NUMERICPARAM"));
    source->TableSelection()->SetAllowQuickConfig(true);
    EXPECT_TRUE(Element->QView_HasQVSelectors(selectors));
    EXPECT_EQ(selectors.Count(), 2);
    EXPECT_EQ(Element->QView_IAmQVClassHandler(selection.get()), Element);
    // The name is given in capitals and still matches "Depth", so the comparison ignores case. One
    // call reaches both selectors and puts 12 in place of the placeholder.
    EXPECT_TRUE(Element->QView_SelectorParamChange(QStringLiteral("DEPTH"), QStringLiteral("12")));
    EXPECT_EQ(selector->GetExpression(), QStringLiteral("DEPTH > 12"));
    EXPECT_EQ(source->TableSelection()->Expression(), QStringLiteral("DEPTH < 12"));
    EXPECT_FALSE(Element->QView_SelectorParamChange(QStringLiteral("Other"), QStringLiteral("3")));
}

TEST_F(ReportElementTest, APortalLinksQuickSettingListsTheConfigurationsOfItsDestinationLayout) {
    QTemporaryDir dir;
    auto other = CreateRoot<TQClass_Graphic>();
    other->SetIsLayout(true);
    other->QVConfig()->GraphicQVClasses()->AddQVClass(1080);
    // The destination is found by its name on disk, so the layout has to be saved with its class
    // 1080 before the list is asked for.
    other->SaveToFile(dir.filePath(QStringLiteral("Other.QLO")));
    // No file of this name is written; it tells the element in which folder the neighbouring
    // layout "Other" is to be found.
    Layout->SetClassFileName(dir.filePath(QStringLiteral("Mine.QLO")));
    auto link = CreateRoot<TQClass_QLLink>();
    link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Other"));
    TQClass_QLQLSetting* setting = link->LinkGetPortalPage()->QLSettings()->AddSetting(1080);
    TStringList list;
    Element->TabList_AddListItems(setting, 1, list);
    ASSERT_EQ(list.Count(), 1);
    // Only the end of the entry is compared, the name of the class with its number in brackets.
    EXPECT_TRUE(list.Strings(0).endsWith(QStringLiteral("Coordinates [1080]"))) << list.Strings(0).toStdString();
    // a destination that is not there lists nothing
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Missing"));
    // Emptied first, so that the count below shows what this call alone added.
    list.Clear();
    Element->TabList_AddListItems(setting, 1, list);
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace quarvo::test
