// The cell layout: lines generated from a grid, the widths of text rows, the measured heights of lines and of the
// header on an offscreen picture, row numbers, and the content as a table and as separated text (read back by
// tests/scripts/read_csv.py where a delimiter is involved).
#include "reports/ReportGridFixture.h"

#include "definitions/TQClass_Font.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/StringList.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "support/PdfTools.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using enum TQReportCellType;

// Adds a layout and a header to the grid helpers. The test framework builds a new fixture object
// for each test, so lines, column defaults and header settings don't pass from one test to the
// next.
class ReportLayoutTest : public ReportGridTest {
protected:
    std::unique_ptr<TQClass_GraphicDrawReport> Layout = CreateRoot<TQClass_GraphicDrawReport>();
    std::unique_ptr<TQClass_QReportHeader> Header = CreateRoot<TQClass_QReportHeader>();

    // A layout of the lines, one cell per text.
    void SetLines(const std::vector<QStringList>& ALines) {
        // Lines are appended to those already there, so a test that reuses the layout calls
        // FreeAll first. The lines may differ in their number of cells.
        for (const QStringList& texts : ALines) {
            TQClass_QReportCells* cells = Layout->GetLines()->AddLine()->Cells();
            for (const QString& text : texts) cells->AddCell()->SetCellText(text);
        }
    }
    // The content as a list of output lines. Their number need not match the layout's: a line of
    // empty cells gives none, and a line break inside a cell gives two.
    QStringList Separated(QChar ADelimiter, bool ARemoveLineFeeds) const {
        TStringList list;
        Layout->GetContentSeparated(list, ADelimiter, ARemoveLineFeeds);
        QStringList lines;
        for (int i = 0; i < list.Count(); ++i) lines << list.Strings(i);
        return lines;
    }
};

// Measuring on an offscreen picture of one pixel a page unit, with a measuring text as the element lends it.
struct TMeasuring {
    // The order of these members matters: the painter works on the image and the DC on the
    // painter. They are built from top to bottom and destroyed in reverse, so the painter ends
    // before its image does.
    QImage Image{2100, 2970, QImage::Format_RGB32};
    QPainter Painter{&Image};
    TQuarvoDC DC{&Painter};
    // The same size as the image, which makes one page unit one pixel, so measured heights can be
    // compared with the column widths and margins as plain numbers.
    TWO_System World = TWO_System::CreatePage(2100, 2970);
    std::unique_ptr<TQClass_DrawText> Text = CreateRoot<TQClass_DrawText>();
    TMeasuring() { Text->PrepareSimpleText(nullptr, 0, nullptr); }
    // The wrapped height of the text at the width in the font.
    int Height(const QString& AText, int AWidth, const TQClass_Font& AFont) {
        // The shared text object takes on the font and keeps it after the call, so each
        // measurement has to set its own.
        Text->GetFont()->AssignClass(&AFont);
        int width = 0;
        int height = 0;
        Text->CalcTextExtentionWordBreak(&DC, &World, AText, AWidth, width, height);
        return height;
    }
    // The height of the text on one line in the font.
    int LineHeight(const QString& AText, const TQClass_Font& AFont) {
        Text->GetFont()->AssignClass(&AFont);
        // Word wrap stays off in the shared text afterwards.
        Text->GetTextParams()->SetWordBreak(false);
        // A named object, so that the selection lasts until the measuring below is done; an
        // unnamed temporary would end with its own statement.
        const TQFontSelection selection(*Text->GetFont(), &World, DC, OpaqueRect, false);
        int width = 0;
        int height = 0;
        Text->CalcTextExtentionNoWordBreak(&DC, &World, AText, width, height);
        return height;
    }
};

TEST_F(ReportLayoutTest, GenerateFromQReportCopiesTheCellsOfEveryRow) {
    auto columns = Columns({300, 200, 100});
    auto grid = Grid({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
    grid->Columns()->Column(1)->Cells()->AtFree(2);        // the second column has one cell fewer
    grid->GetCell(2, 1)->SetCellType(rpct_Null);           // and a covered cell in the second row
    grid->GetCell(0, 0)->CellDesignNeeded()->SetCellWide(55);
    Header->SetRepeatHeader(false);
    Layout->GenerateFromQReport(grid.get(), *columns, Header.get());

    struct Case {
        int Line;
        QStringList Texts;
    };
    for (const Case& c : {Case{0, {"a", "b", "c"}}, Case{1, {"d", "e"}}, Case{2, {"g", "i"}}}) {
        const TQClass_QReportCells* cells = Layout->GetLines()->Line(c.Line)->Cells();
        QStringList texts;
        for (int j = 0; j < cells->Count(); ++j) texts << cells->Cell(j)->CellText();
        EXPECT_EQ(texts, c.Texts) << c.Line;
    }
    EXPECT_EQ(Layout->GetLines()->Count(), 3);
    // copies, with their designs
    EXPECT_NE(Layout->GetCell(0, 0), grid->GetCell(0, 0));
    // The cell's own design width of 55 goes before the 300 of its column; the next cell has no
    // design and takes the 200 of column 1.
    EXPECT_EQ(Layout->GetCellWide(0, Layout->GetCell(0, 0)), 55);
    EXPECT_EQ(Layout->GetCellWide(1, Layout->GetCell(1, 0)), 200);
    // the defaults and the header follow the report
    EXPECT_EQ(Layout->GetColumnDefaults()->Count(), 3);
    EXPECT_FALSE(Layout->GetHeader()->RepeatHeader());
    // Column 3 lies behind the three defaults, so neither a design nor a column gives a width and
    // the fallback of 400 applies, with or without a cell.
    EXPECT_EQ(Layout->GetCellWide(3, Layout->GetCell(2, 0)), 400);
    EXPECT_EQ(Layout->GetCellWide(3, nullptr), 400);
    // The layout keeps its own column defaults: a change to the report's columns reaches it
    // through RefreshColumnDefaults.
    columns->Column(2)->ColParams()->SetCellTextFormat(4);
    Layout->RefreshColumnDefaults(*columns);
    EXPECT_EQ(Layout->GetCellFormat(2), 4);
    EXPECT_EQ(Layout->GetCellFormat(3), 0);
    // outside the layout
    for (const auto& [column, row] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_EQ(Layout->GetCell(column, row), nullptr);
        EXPECT_EQ(Layout->GetCellText(column, row), QString());
    }
}

TEST_F(ReportLayoutTest, ATextRowSpansTheNonEmptyColumnsAfterGenerationAndEveryRefresh) {
    auto columns = Columns({300, 200, 100});
    // Set before the generation, which takes the mark over into the layout's defaults; a later
    // refresh does not set it, as the end of this test shows.
    columns->Column(1)->ColParams()->IsEmptyColumn = true;
    auto grid = Grid({{"wide", "", ""}, {"a", "b", "c"}});
    grid->GetCell(0, 0)->SetCellType(rpct_SimpleBottomWide);
    // The cells beside the text are covered and are not copied, which leaves the line with a
    // single cell.
    grid->GetCell(1, 0)->SetCellType(rpct_Null);
    grid->GetCell(2, 0)->SetCellType(rpct_Null);
    Layout->GenerateFromQReport(grid.get(), *columns, Header.get());
    ASSERT_EQ(Layout->GetLines()->Line(0)->Cells()->Count(), 1);
    // 300 + 100; the 200 of the empty middle column is left out. The width is written to the
    // layout's copy of the cell, so the grid can be used again unchanged.
    EXPECT_EQ(Layout->GetCell(0, 0)->CellDesign()->CellWide(), 400);
    EXPECT_EQ(grid->GetCell(0, 0)->CellDesign(), nullptr) << "the grid's cell keeps no design";

    columns->Column(2)->ColParams()->ColumnWidthDynamic = 150;
    Layout->RefreshColumnDefaults(*columns);
    // The refresh works out text rows again from the current dynamic widths: 300 + 150.
    EXPECT_EQ(Layout->GetCell(0, 0)->CellDesign()->CellWide(), 450);
    // a column marked empty now, whose default was not, is not empty in the layout
    columns->Column(0)->ColParams()->IsEmptyColumn = true;
    Layout->RefreshColumnDefaults(*columns);
    EXPECT_FALSE(Layout->GetColumnDefault(0)->ColParams()->IsEmptyColumn);
    EXPECT_TRUE(Layout->GetColumnDefault(1)->ColParams()->IsEmptyColumn);
    // The width follows the marks of the columns passed in, where 0 and 1 are now empty, so the
    // 150 of column 2 remains, although the layout's own default for column 0 is still not empty.
    EXPECT_EQ(Layout->GetCell(0, 0)->CellDesign()->CellWide(), 150);

    // Goes back from the dynamic width of 150, taken over by the refresh, to the stored width of
    // 100.
    Layout->GetColumnDefaults()->PrepareColumnWidthDynamic();
    EXPECT_EQ(Layout->GetColumnDefault(2)->ColParams()->ColumnWidthDynamic, 100);
}

TEST_F(ReportLayoutTest, CalculateSizeOfLineMeasuresTheCellsOfNonEmptyColumns) {
    TMeasuring measuring;
    const TRect margin{10, 20, 30, 40};
    auto columns = Columns({300, 200});
    Layout->RefreshColumnDefaults(*columns);
    TQClass_ReportColParams* first = Layout->GetColumnDefault(0)->ColParams();
    first->SetMinRowHeight(300);
    const TQClass_Font& font = *Layout->GetColumnDefault(0)->Font();
    // The text wraps within the column less the left and right margins, 300 - 10 - 30 = 260. The
    // top and bottom margins, 20 + 40, are the 60 added to the expected height.
    const int textHeight = measuring.Height(QStringLiteral("Sand"), 300 - 10 - 30, font);
    ASSERT_GT(textHeight, 0);
    // Keeps the cases apart: if the text with its margins reached 300, minimum and automatic
    // height could give the same result.
    ASSERT_LT(textHeight + 60, 300);

    struct Case {
        const char* Name;
        TQReportCellType Type;
        QString Text;
        // When set, the minimum of 300 no longer applies and the row is as high as its text with
        // margins.
        bool AutoRowHeight;
        int Height;
        int Width;
        bool NewPage;
    };
    const Case cases[] = {
        {"minimum row height", rpct_Simple, "Sand", false, 300, 300, false},
        {"automatic row height", rpct_Simple, "Sand", true, textHeight + 60, 300, false},
        {"an empty cell has no minimum", rpct_Simple, "", false, 0, 300, false},
        {"empty line of 12", rpct_EmptyLine, "12", false, 12, 0, false},
        {"empty line that is no number", rpct_EmptyLine, "x", false, 0, 0, false},
        {"page break", rpct_NewPage, "", false, 0, 0, true},
        {"picture without document", rpct_Picture, "p", true, 0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Layout->GetLines()->FreeAll();
        TQClass_QReportCell* cell = Layout->GetLines()->AddLine()->Cells()->AddCell();
        cell->SetCellType(c.Type);
        cell->SetCellText(c.Text);
        // Set directly on the layout's default, so no refresh is needed before measuring.
        first->SetAutoRowHeight(c.AutoRowHeight);
        const TQClass_QReportLine* line = Layout->CalculateSizeOfLine(0, *measuring.Text, &measuring.World,
                                                                      &measuring.DC, margin);
        // An index without a line gives null, so the pointer is checked before its fields are
        // read.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GraphicLineHeight, c.Height);
        EXPECT_EQ(line->GraphicLineWidth, c.Width);
        EXPECT_EQ(line->IsNewPageLine, c.NewPage);
    }

    // a picture cell is square without a minimum height, and the empty column adds neither width nor height
    Layout->GetLines()->FreeAll();
    TQClass_QReportCells* cells = Layout->GetLines()->AddLine()->Cells();
    TQClass_QReportCell* picture = cells->AddCell();
    picture->SetCellType(rpct_Picture);
    picture->SetCellText(QStringLiteral("p"));
    // The document name makes the difference: the same cell without one was measured with height 0
    // above.
    picture->SetCellDocumentName(QStringLiteral("PRJ0010001"));
    cells->AddCell()->SetCellText(QStringLiteral("a text in a column marked empty"));
    // Without this mark the second cell would add its 200 to the width, and its wrapped text could
    // decide the height.
    Layout->GetColumnDefault(1)->ColParams()->IsEmptyColumn = true;
    const TQClass_QReportLine* line =
        Layout->CalculateSizeOfLine(0, *measuring.Text, &measuring.World, &measuring.DC, margin);
    // The automatic row height is still on from the last case, so this 300 is the column width
    // used as height and not the minimum of the same number.
    EXPECT_EQ(line->GraphicLineHeight, 300);
    EXPECT_EQ(line->GraphicLineWidth, 300);
    EXPECT_EQ(Layout->CalculateSizeOfLine(1, *measuring.Text, &measuring.World, &measuring.DC, margin), nullptr);
}

TEST_F(ReportLayoutTest, CalculateHeaderHeightGivesEmptyTitlesOneLine) {
    TMeasuring measuring;
    // Top and bottom, 7 + 11, give the 18 that is added to the line height below.
    const TRect margin{5, 7, 5, 11};
    auto columns = Columns({300, 200});
    for (int i = 0; i < 2; ++i) columns->Column(i)->ColParams()->SetColumnTitle(QString());
    Layout->RefreshColumnDefaults(*columns);
    Layout->RefreshHeader(Header.get());
    // Switched on beforehand so that the later check proves the call turns it off; titles are
    // measured as plain text.
    measuring.Text->GetTextParams()->SetAsRTF(true);
    Layout->CalculateHeaderHeight(*measuring.Text, &measuring.World, &measuring.DC, margin);
    // The reference is taken after the call because it changes the font and word wrap of the same
    // text object. Any one-line text would do; what counts is the header's font.
    const int oneLine = measuring.LineHeight(QStringLiteral("T"), *Header->Font());
    ASSERT_GT(oneLine, 0);
    EXPECT_EQ(Layout->HeaderHeight1, oneLine + 18);
    // HeaderHeight1 is for the first page and HeaderHeight2 for the later ones; they are equal as
    // long as the header repeats.
    EXPECT_EQ(Layout->HeaderHeight2, Layout->HeaderHeight1);
    EXPECT_FALSE(measuring.Text->GetTextParams()->AsRTF());

    // a taller title font raises the header; without repetition the later pages have none
    Header->Font()->SetFontSize(Header->Font()->FontSize() * 3);
    Header->SetRepeatHeader(false);
    columns->Column(1)->ColParams()->SetColumnTitle(QStringLiteral("Depth"));
    // Both refreshes are needed: the titles come with the columns, the font and the repeat setting
    // with the header.
    Layout->RefreshColumnDefaults(*columns);
    Layout->RefreshHeader(Header.get());
    Layout->CalculateHeaderHeight(*measuring.Text, &measuring.World, &measuring.DC, margin);
    EXPECT_GT(Layout->HeaderHeight1, oneLine + 18);
    EXPECT_EQ(Layout->HeaderHeight2, 0);

    // A header that isn't drawn takes no room on the first page either, whatever its titles and
    // font.
    Header->SetDrawHeader(false);
    Layout->RefreshHeader(Header.get());
    Layout->CalculateHeaderHeight(*measuring.Text, &measuring.World, &measuring.DC, margin);
    EXPECT_EQ(Layout->HeaderHeight1, 0);
}

TEST_F(ReportLayoutTest, RowNumbersCountDataLinesOnly) {
    // the lines as they are before measuring: a footer line, a page-break command, a caption row and a text row of
    // a laboratory report, and a data line of its own
    SetLines({{"$%ROWNUMBER$"},
              {"$%rownumber$"},
              {"$%ROWNUMBER$"},
              {"$%ROWNUMBER$"},
              {"$%RowNumber$."},
              {"x"},
              {"$%ROWNUMBER$"}});
    TQClass_QReportLines* lines = Layout->GetLines();
    // Footer line, page break and dynamic caption neither get a number nor use one up, and their
    // macro text stays as it is.
    lines->Line(1)->IsFooterLine = true;
    lines->Line(2)->Cells()->Cell(0)->SetCellType(rpct_NewPage);
    lines->Line(3)->Cells()->Cell(0)->LaborCellFlag = quint8(TQReportLaborCellFlag::qrcf_ReportLaborDynCaptionRemove);
    // This flag, unlike the caption's, leaves the line counted as data.
    lines->Line(6)->Cells()->Cell(0)->LaborCellFlag = quint8(TQReportLaborCellFlag::qrcf_ReportLaborTextLineFixed);
    Layout->ParseRowCountMacro();
    QStringList texts;
    for (int i = 0; i < lines->Count(); ++i) texts << Layout->GetCellText(0, i);
    EXPECT_EQ(texts, QStringList({"1", "$%rownumber$", "$%ROWNUMBER$", "$%ROWNUMBER$", "2.", "x", "4"}));
}

TEST_F(ReportLayoutTest, InsertedCaptionsGoAndCopiesStartWithout) {
    SetLines({{"a"}, {"caption"}, {"b"}});
    TQClass_QReportLines* lines = Layout->GetLines();
    lines->Line(1)->InsertedDynCaption = true;
    lines->Line(2)->IsFooterLine = true;
    lines->Line(2)->GraphicLineHeight = 42;
    auto copy = CreateRoot<TQClass_GraphicDrawReport>();
    copy->AddLines(*lines);
    ASSERT_EQ(copy->GetLines()->Count(), 3);
    // The mark for an inserted caption is the one thing not carried over; the footer mark and the
    // measured height are. In the copy the caption is therefore an ordinary line.
    EXPECT_FALSE(copy->GetLines()->Line(1)->InsertedDynCaption);
    EXPECT_TRUE(copy->GetLines()->Line(2)->IsFooterLine);
    EXPECT_EQ(copy->GetLines()->Line(2)->GraphicLineHeight, 42);
    Layout->RemoveInsertedDynCaptions();
    EXPECT_EQ(Layout->GetLines()->Count(), 2);
    EXPECT_EQ(Layout->GetCellText(0, 1), "b");
    Layout->GetLines()->AddNewPageCommand();
    EXPECT_EQ(Layout->GetCell(0, 2)->CellType(), rpct_NewPage);
}

TEST_F(ReportLayoutTest, GetContentSeparatedJoinsAndSplitsTheCells) {
    struct Case {
        const char* Name;
        QStringList Cells;
        // QChar(0) stands for no delimiter: the texts are put together without anything between
        // them.
        QChar Delimiter;
        bool RemoveLineFeeds;
        QStringList Expected;
    };
    const Case cases[] = {
        {"leading empty cells add no delimiter", {"", "", "x"}, u',', false, {"x"}},
        {"an empty cell between texts", {"a", "", "b"}, u',', false, {"a,,b"}},
        {"delimiter 0 concatenates", {"a", "b", "c"}, QChar(0), false, {"abc"}},
        {"a line break gives two lines", {"one\r\ntwo", "x"}, u';', false, {"one", "two;x"}},
        {"removing line feeds joins the parts", {"one\r\ntwo", "x"}, u';', true, {"one two;x"}},
        {"parts are trimmed and empty parts dropped", {" a \r\r\n \t", "b "}, u',', false, {"a", ",b"}},
        {"a bare line feed still breaks the line", {"a\nb\r\nc"}, u',', true, {"a ", "b c"}},
        {"a line of empty cells gives nothing", {"", "", ""}, u',', false, {}},
        {"a line of blanks gives nothing", {" ", "\r\n"}, QChar(0), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Layout->GetLines()->FreeAll();
        SetLines({c.Cells});
        // A break inside a cell ends the output line, and the rest of the cell starts the next
        // one, so "one\r\ntwo" and "x" give "one" and "two;x"; with line feeds removed a blank
        // joins the parts. Leading empty cells leave no delimiter, so "x" behind two of them moves
        // to the front, while an empty cell between texts keeps its place as "a,,b".
        EXPECT_EQ(Separated(c.Delimiter, c.RemoveLineFeeds), c.Expected);
    }
}

TEST_F(ReportLayoutTest, SeparatedContentReadsBackAsItsCells) {
    // Three lines that read back as two: the first loses its leading empty cell and comes back
    // with three values, the second has its break turned into a blank, and the third is empty and
    // writes nothing.
    SetLines({{"", "Sand", "", "12.5"}, {"Clay", "silty\r\nstiff", "3"}, {"", ""}});
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("content.csv"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Line feeds are removed so that one layout line stays one row of the file. The encoding has
    // to match the "utf-8" handed to the script.
    for (const QString& line : Separated(u',', true)) out.write((line + QStringLiteral("\r\n")).toUtf8());
    // Closing writes out what is still buffered; the script is another process and would otherwise
    // find an incomplete file.
    out.close();
    const TToolRun read =
        RunPdfTool(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_csv.py"), file, QStringLiteral(","),
                    QStringLiteral("utf-8")});
    ASSERT_EQ(read.ExitCode, 0) << read.Output.toStdString();
    EXPECT_EQ(read.Output.trimmed().split(QLatin1Char('\n')),
              QStringList({R"(["Sand", "", "12.5"])", R"(["Clay", "silty stiff", "3"])"}));
}

TEST_F(ReportLayoutTest, GetContentTableWritesOneRecordPerLine) {
    SetLines({{"a", "", "c"}, {"d"}});
    auto table = CreateRoot<TQClass_Table>();
    // The fields have to exist before the call: GetContentTable fills the table's fields by
    // position and adds none, as the count of 3 at the end confirms.
    for (const char* name : {"F1", "F2", "F3"}) table->TableStructure()->GetFieldDefs()->AddTextFieldDef(name, 20, QString());
    Layout->GetContentTable(*table);
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), "a");
    // An empty cell keeps its field here, so "c" stays in the third one.
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), "");
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), "c");
    // A line with fewer cells than the table has fields still gives a record of its own.
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), "d");
    EXPECT_EQ(table->TableStructure()->GetFieldDefs()->Count(), 3);
}

} // namespace
} // namespace quarvo::test
