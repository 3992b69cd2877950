// The report grid: the removal of duplicate, repeated and empty rows in its order, the lines taken from another
// column, the marking of empty columns, appending another grid and page breaks, and cells outside the grid.
#include "reports/ReportGridFixture.h"

#include "definitions/TQClass_Font.h"

#include <optional>

namespace quarvo::test {
namespace {

using enum TQReportCellType;

// One input grid with the switches for CheckRemoveLines. The defaults leave each optional removal
// off, so a case names just what it turns on, and -1 means that no column gets the setting.
// Designated initializers have to follow the order of these fields.
struct TRemoveCase {
    const char* Name;
    std::vector<QStringList> Rows;
    bool DuplicateLines = false;
    bool Distinct = false;
    bool EmptyLines = false;
    // Emptiness is judged from this column to the right: with 1, {"A", ""} goes although "A"
    // stands in column 0, and {"", "b"} stays.
    int EmptyCheckCol = 0;
    int InvisibleColumn = -1;
    // The column that gets both settings, the blanking of repeated texts and the dropping of the
    // horizontal lines between them.
    int RepeatedEntriesColumn = -1;
    // the type of the first cell of one row
    std::optional<std::pair<int, TQReportCellType>> FirstCellType = std::nullopt;
    std::vector<QStringList> Expected = {};
    // the types of column 0 afterwards, when they matter
    std::vector<TQReportCellType> ExpectedTypes = {};
};

TEST_F(ReportGridTest, CheckRemoveLinesRemovesRowsInItsOrder) {
    const QStringList a{"A", "1"};
    const QStringList b{"B", "2"};
    const TRemoveCase cases[] = {
        {.Name = "three identical rows, consecutive duplicates", .Rows = {a, a, a}, .DuplicateLines = true,
         .Expected = {a}},
        {.Name = "three identical rows, distinct", .Rows = {a, a, a}, .Distinct = true, .Expected = {a}},
        {.Name = "A B A keeps the last A without distinct", .Rows = {a, b, a}, .DuplicateLines = true,
         .Expected = {a, b, a}},
        {.Name = "A B A loses the last A with distinct", .Rows = {a, b, a}, .Distinct = true, .Expected = {a, b}},
        {.Name = "a row of blanks goes by the always-run step", .Rows = {a, {" ", ""}, b}, .Expected = {a, b}},
        {.Name = "a blank text row stays", .Rows = {a, {" ", ""}, b},
         .FirstCellType = std::pair{1, rpct_SimpleBottomWide}, .Expected = {a, {" ", ""}, b}},
        {.Name = "a blank page break stays", .Rows = {a, {"", ""}, b}, .FirstCellType = std::pair{1, rpct_NewPage},
         .Expected = {a, {"", ""}, b}},
        {.Name = "rows differing in an invisible column are duplicates", .Rows = {{"A", "x"}, {"A", "y"}},
         .DuplicateLines = true, .InvisibleColumn = 1, .Expected = {{"A", "x"}}},
        {.Name = "text in an invisible column only is empty", .Rows = {a, {"", "x"}}, .InvisibleColumn = 1,
         .Expected = {a}},
        {.Name = "repeated entries X X Y X", .Rows = {{"X", "1"}, {"X", "2"}, {"Y", "3"}, {"X", "4"}},
         .RepeatedEntriesColumn = 0, .Expected = {{"X", "1"}, {"", "2"}, {"Y", "3"}, {"X", "4"}},
         .ExpectedTypes = {rpct_SimpleLeft, rpct_Simple, rpct_Simple, rpct_Simple}},
        {.Name = "empty from the check column on", .Rows = {{"A", ""}, {"", "b"}}, .EmptyLines = true,
         .EmptyCheckCol = 1, .Expected = {{"", "b"}}},
        {.Name = "a check column outside the grid removes nothing more", .Rows = {{"A", ""}, {"", "b"}},
         .EmptyLines = true, .EmptyCheckCol = 2, .Expected = {{"A", ""}, {"", "b"}}},
    };
    // CheckRemoveLines changes the grid in place, so columns and grid are built anew for each
    // case; otherwise a hidden column or a removed row would carry over into the next one.
    for (const TRemoveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto columns = Columns(2);
        auto grid = Grid(c.Rows);
        if (c.InvisibleColumn >= 0) columns->Column(c.InvisibleColumn)->ColParams()->SetVisible(false);
        if (c.RepeatedEntriesColumn >= 0) {
            columns->Column(c.RepeatedEntriesColumn)->ColParams()->SetRemoveDuplicateEntrys(true);
            columns->Column(c.RepeatedEntriesColumn)->ColParams()->SetRemoveDuplicateHorLines(true);
        }
        // Has to come before the removal, since the type decides whether a blank row survives: {"
        // ", ""} goes as an ordinary row but stays as rpct_SimpleBottomWide, and a blank
        // rpct_NewPage row stays too.
        if (c.FirstCellType) grid->GetCell(0, c.FirstCellType->first)->SetCellType(c.FirstCellType->second);
        grid->CheckRemoveLines(*columns, c.DuplicateLines, c.EmptyLines, c.EmptyCheckCol, c.Distinct);
        EXPECT_EQ(Rows(*grid), c.Expected);
        // A grid is simple while its columns hold equally many cells, so this fails if a removal
        // takes a cell from one column and not from the other.
        EXPECT_TRUE(grid->IsSimpleGrid());
        // Runs for the X X Y X case alone, as the other cases list no types. Row 0 becomes
        // rpct_SimpleLeft because its repeat follows directly; the last X keeps text and type
        // because Y stands between.
        for (size_t r = 0; r < c.ExpectedTypes.size(); ++r)
            EXPECT_EQ(grid->GetCell(0, int(r))->CellType(), c.ExpectedTypes[r]) << r;
    }
}

TEST_F(ReportGridTest, RemovalsLeaveAGridThatIsNotSimple) {
    auto columns = Columns(2);
    auto grid = Grid({{"A", ""}, {"", ""}, {"A", ""}});
    // Column 0 keeps three cells and column 1 has two, so one row index no longer means the same
    // row in both columns.
    grid->Columns()->Column(1)->Cells()->AtFree(0);
    ASSERT_FALSE(grid->IsSimpleGrid());
    // The rows hold duplicates and a blank one and the removals are switched on, so a simple grid
    // would shrink here. The count of 3 shows that both calls leave an uneven grid alone.
    grid->CheckRemoveLines(*columns, true, true, 0, true);
    grid->DeleteEmptyLines(*columns, 0);
    EXPECT_EQ(grid->LineCount(), 3);
    // A grid without columns, checked against two column definitions: the definitions may
    // outnumber the grid's columns.
    auto none = CreateRoot<TQClass_QReport>();
    none->CheckRemoveLines(*columns, true, true, 0, true);
    EXPECT_EQ(none->LineCount(), 0);
}

TEST_F(ReportGridTest, ALineFromAnotherColumnTakesItsBordersAndDropsRepeatsBetweenThem) {
    auto columns = Columns(2);
    TQClass_ReportColParams* source = columns->Column(0)->ColParams();
    source->SetRemoveDuplicateEntrys(true);
    source->SetRemoveDuplicateHorLines(true);
    TQClass_ReportColParams* taking = columns->Column(1)->ColParams();
    taking->SetUseLineFromOtherColumn(true);
    taking->SetLineFromOtherColumn(0);
    taking->SetRemoveBetweenLines(true);
    auto grid = Grid({{"A", "p"}, {"A", "p"}, {"B", "p"}});
    // The general switches are off, so what changes comes from the column settings and the step
    // for blank rows. The second row is blank afterwards and still there: blank rows are removed
    // before repeats are cleared, and the opposite order would lose this row.
    grid->CheckRemoveLines(*columns, false, false, 0, false);
    // A A B: the first A loses its bottom border, and so does the taking column's first cell; the second "p" has
    // no border line above it and goes, the third stands below a border line and stays
    EXPECT_EQ(Rows(*grid), (std::vector<QStringList>{{"A", "p"}, {"", ""}, {"B", "p"}}));
    EXPECT_EQ(grid->GetCell(1, 0)->CellType(), rpct_SimpleLeft);
    EXPECT_EQ(grid->GetCell(1, 1)->CellType(), rpct_Simple);
}

TEST_F(ReportGridTest, CheckRemoveColumnsMarksEmptyColumns) {
    struct Case {
        const char* Name;
        QStringList Cells;
        bool Visible;
        bool RemoveEmpty;
        QString EmptyText;
        bool Empty;
    };
    const Case cases[] = {
        {"blanks and hyphens", {" - ", "", "-", "  "}, true, true, "-", true},
        {"one other text keeps it", {"-", "x", "-"}, true, true, "-", false},
        {"the empty text without regard to case", {"n.a.", "N.A."}, true, true, "n.A.", true},
        {"without the option", {"", ""}, true, false, "", false},
        {"an invisible column", {"x"}, false, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto columns = Columns(1);
        TQClass_ReportColParams* params = columns->Column(0)->ColParams();
        params->SetVisible(c.Visible);
        params->SetRemoveEmptyColumn(c.RemoveEmpty);
        params->SetRemoveEmptyColumnString(c.EmptyText);
        // Starts from the opposite of the expected flag, so the call has to write it both when it
        // marks a column and when it clears the mark.
        params->IsEmptyColumn = !c.Empty;
        std::vector<QStringList> rows;
        for (const QString& cell : c.Cells) rows.push_back({cell});
        // The result lands in the column parameters and not in the grid, which may therefore be a
        // temporary that ends with this statement.
        Grid(rows)->CheckRemoveColumns(*columns);
        EXPECT_EQ(params->IsEmptyColumn, c.Empty);
    }
}

TEST_F(ReportGridTest, AddReportCopiesRowsOfAGridWithAsManyColumns) {
    auto grid = Grid({{"a", "b"}});
    auto other = Grid({{"c", "d"}, {"e", "f"}});
    // Arguments are column, then row. With one row already in the target, row 1 of the other grid
    // arrives as row 2, which is where the width of 77 is looked for below.
    other->GetCell(1, 1)->CellDesignNeeded()->SetCellWide(77);
    other->GetCell(0, 0)->SetCellType(rpct_Line);
    grid->AddReport(other.get());
    EXPECT_EQ(Rows(*grid), (std::vector<QStringList>{{"a", "b"}, {"c", "d"}, {"e", "f"}}));
    EXPECT_EQ(grid->GetCell(0, 1)->CellType(), rpct_Line);
    ASSERT_NE(grid->GetCell(1, 2)->CellDesign(), nullptr);
    EXPECT_EQ(grid->GetCell(1, 2)->CellDesign()->CellWide(), 77);
    // CellDesign reports a missing design as null, whereas CellDesignNeeded creates one; a copied
    // cell without a design must not gain one.
    EXPECT_EQ(grid->GetCell(0, 1)->CellDesign(), nullptr);
    EXPECT_NE(grid->GetCell(1, 2), other->GetCell(1, 1));

    // another column count, or none, changes nothing
    grid->AddReport(Grid({{"x"}}).get());
    grid->AddReport(nullptr);
    EXPECT_EQ(grid->LineCount(), 3);

    // A page break fills a whole row, so the grid stays even: the first cell carries rpct_NewPage
    // and the other is rpct_Null, a covered cell.
    grid->AddNewPage();
    EXPECT_EQ(grid->LineCount(), 4);
    EXPECT_EQ(grid->GetCell(0, 3)->CellType(), rpct_NewPage);
    EXPECT_EQ(grid->GetCell(1, 3)->CellType(), rpct_Null);
}

TEST_F(ReportGridTest, CellsOutsideTheGridAreNone) {
    auto grid = Grid({{"a", "b"}});
    // One step beyond each edge of a grid of two columns and one row, whose last valid cell is
    // column 1, row 0.
    for (const auto& [column, row] : {std::pair{-1, 0}, std::pair{2, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        EXPECT_EQ(grid->GetCell(column, row), nullptr);
        EXPECT_EQ(grid->GetCellText(column, row), QString());
    }
    auto empty = CreateRoot<TQClass_QReport>();
    EXPECT_EQ(empty->LineCount(), 0);
    EXPECT_TRUE(empty->IsSimpleGrid());

    // a design cell carries its width, text and the alignments of its font
    TQClass_QReportCell* cell = grid->Columns()->Column(0)->Cells()->AddDesignCell(250, QStringLiteral("t"), 2, 1);
    EXPECT_EQ(cell->CellType(), rpct_Simple);
    EXPECT_EQ(cell->CellText(), "t");
    EXPECT_EQ(cell->CellDesign()->CellWide(), 250);
    EXPECT_EQ(cell->CellDesign()->Font()->SpecialHorAlign(), 2);
    EXPECT_EQ(cell->CellDesign()->Font()->SpecialVerAlign(), 1);
    // The design cell went into column 0 only, which now has two cells against one in column 1.
    EXPECT_FALSE(grid->IsSimpleGrid());
}

} // namespace
} // namespace quarvo::test
