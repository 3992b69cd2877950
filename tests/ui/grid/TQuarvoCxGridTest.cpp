// The data grid end to end, offscreen: a window with a grid over a table of 50 records and a detail table; the
// column widths and captions by field; the header menu; the search; lazy reading of a large table.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/FormatSettings.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/grid/GridModelTesters.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxExport.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxCustomFilterDialog.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTest>

using namespace quarvo;
using quarvo::test::AttachGridModelTesters;
using quarvo::test::MakeTable;

namespace {

// Drives a real grid through mouse events, menu actions and method calls, and checks what its
// models, widgets and dialogs then show. SetUp fills a master table and a detail table with
// computable values, shows the window and binds Root to the master, so the tests can derive row
// counts and orders from the record number. Changes made directly on Table are announced with
// DataChanged, while those made through the data source reach the models by themselves. Dialogs do
// not block: ExecModalHandler answers them, and the texts collected in Dialogs are compared
// afterwards.
class GridTest : public QuarvoTest {
protected:
    // The order matters. Field captions, unit, fixed column and combo type are set before
    // Initialize, which builds the columns from them. The window is shown and its events processed
    // first, because the tests check visibility and click at pixel positions that need a finished
    // layout.
    void SetUp() override {
        QuarvoTest::SetUp();
        Table = MakeTable({{"CODE", "C", 10, 0},
                           {"NAME", "C", 30, 0},
                           {"COUNT", "N", 5, 0},
                           {"DEPTH", "N", 20, 2},
                           {"DAY", "D", 10, 0},
                           {"STAMP", "S", 19, 0},
                           {"SOIL", "C", 120, 0}});
        const char* longs[] = {"Code", "Name", "Count", "Depth [m]", "Day", "Stamp", "Soil"};
        for (int i = 0; i < 7; ++i) Field(i)->SetField_Long(QLatin1String(longs[i]));
        // CODE and NAME become the fixed band. Their cells are hidden in MainView, so tests that
        // click there must use column 2 or higher, and header drags of columns 0 and 1 go through
        // FixedView.
        Field(1)->SetIsLastFixedCol(true);
        // The unit is held apart from the caption "Depth [m]". With header units off the caption
        // is expected to become "Depth", and the unit item of the header menu shows for this
        // column but not for NAME.
        Field(3)->SetField_Unit(QStringLiteral("m"));
        Table->TableStructure()->PrepareValidationOptions();
        Field(6)->ValidateOptions()->SetValidateType(TVAL_VType::VDictComboV);
        for (int i = 0; i < 50; ++i) {
            TQClass_Record* record = Table->AppendRecord();
            record->SetValue(0, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')));
            record->SetValue(1, QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')));
            // 37 and 50 have no common factor, so the 50 records get each number from 0 to 49
            // exactly once, in mixed order: record 1 gets 37, record 2 gets 24 and record 27 gets
            // 49. Counts expected from filters on COUNT rest on this.
            record->SetValueInt(2, (i * 37) % 50);
            // Runs from 0 to 12.25 in steps of a quarter, so a bound of 2.5 is reached at record
            // 10 and leaves 40 records at or above it.
            record->SetValueReal(3, i / 4.0);
            // One day per record, from 1 January 2024 to 19 February 2024 for record 49. STAMP and
            // SOIL stay empty in all records.
            record->SetValueDate(4, EncodeDate(2024, 1, 1) + i);
        }
        Detail = MakeTable({{"MCODE", "C", 10, 0}, {"VAL", "C", 10, 0}});
        // Master row 0 (C00) has three detail rows and row 1 (C01) has one; the other masters have
        // none. Detail therefore starts with four records, and one appended by a test gets index
        // 4.
        for (const char* code : {"C00", "C00", "C00", "C01"}) {
            TQClass_Record* record = Detail->AppendRecord();
            record->SetValue(0, QLatin1String(code));
            record->SetValue(1, QStringLiteral("v"));
        }
        Window.resize(1000, 600);
        Grid = new TQuarvoCxGrid(&Window);
        Grid->AlignClientMargins(0, 0, 0, 0);
        Window.show();
        QApplication::processEvents();
        Root = Grid->QuarvoRootLevelView();
        // The validation options are prepared above: the combo column keeps its type.
        Root->Initialize(Table.get(), false);
        // Gives the child level its table. The tests reach the view of an opened row through
        // Root->DetailViewOfRow, not through DetailView.
        DetailView = Grid->AddDetailTableView(Grid->QuarvoRootLevel()->AddChildLevel());
        DetailView->Initialize(Detail.get(), 0, 0, true);
        QApplication::processEvents();
        // Qt's model checks run on every model of both levels after each change of the test.
        AttachGridModelTesters(Root);
        AttachGridModelTesters(DetailView);
        // No row has the focus yet.
        Root->MainView()->setCurrentIndex(QModelIndex());
    }
    // The views let go of the tables while the tables, the grid and the window all still exist.
    // Grid must therefore still be alive here, which matters to a test that moves it under another
    // parent.
    void TearDown() override {
        Grid->ReleaseViews();
        QuarvoTest::TearDown();
    }
    TQClass_FieldDef* Field(int AIndex) const { return Table->TableStructure()->GetFieldDefs()->FieldDef(AIndex); }
    // Answers every dialog with OK and keeps its title and text.
    void RecordDialogs() {
        // Runs in place of the modal loop. An entry is the title, a bar and the texts of all
        // labels joined without a separator, such as "Search for|The term 'n4' was not found
        // (anymore)!". The 1 it returns is QDialog::Accepted.
        ExecModalHandler = [this](QDialog& Dialog) {
            QString text;
            for (const QLabel* label : Dialog.findChildren<QLabel*>()) text += label->text();
            Dialogs << Dialog.windowTitle() + QLatin1Char('|') + text;
            return 1;
        };
    }
    // Lists hidden actions too, since actions() returns them regardless of visibility. A test that
    // cares whether an item is offered has to ask isVisible as well.
    QStringList ActionNames() const {
        QStringList names;
        for (const QAction* action : Grid->HeaderMenu()->actions()) names << action->objectName();
        return names;
    }

    // Declared before Window because members are destroyed in reverse order: the window and the
    // grid inside it go first, and the tables they point to go last.
    std::unique_ptr<TQClass_Table> Table, Detail;
    QWidget Window;
    // Owned by Window as its Qt parent, so there is no delete here. Root and DetailView are plain
    // pointers handed out by the grid.
    TQuarvoCxGrid* Grid = nullptr;
    TQuarvoCxTableView* Root = nullptr;
    TQuarvoCxTableView* DetailView = nullptr;
    QStringList Dialogs;
};

TEST_F(GridTest, ColumnsTakeTheirCaptionsEditorsAndTheFixedBand) {
    ASSERT_EQ(Root->ColumnCount(), 7);
    EXPECT_EQ(Root->FixedEditCols(), 2);
    EXPECT_TRUE(Root->FixedView()->isVisible());
    // Both bands carry all seven columns and hide those of the other band. A column therefore has
    // the same index in FixedView, MainView and the view model, and no test has to convert one.
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(Root->FixedView()->isColumnHidden(c), c >= 2) << c;
        EXPECT_EQ(Root->MainView()->isColumnHidden(c), c < 2) << c;
    }
    EXPECT_EQ(Root->ColumnName(3), QStringLiteral("DEPTH"));
    EXPECT_EQ(Root->ColumnCaption(3), QStringLiteral("Depth [m]"));
    EXPECT_EQ(Root->ViewModel()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Depth [m]"));
    // The steps build on each other: without units the caption loses "[m]", and with short names
    // the field name DEPTH replaces the caption altogether. The last check shows that the switch
    // is also written to the current user view.
    Root->SetHeaderUnits(false);
    EXPECT_EQ(Root->ColumnCaption(3), QStringLiteral("Depth"));
    Root->SetHeaderShortNames(true);
    EXPECT_EQ(Root->ColumnCaption(3), QStringLiteral("DEPTH"));
    EXPECT_TRUE(Root->QuarvoCxUserView()->ViewNeeded()->ShortNamesInHeader());
    // Editors and glyphs by validation type.
    EXPECT_EQ(Root->ColumnProperties(2)->ContainerClassName(), QStringLiteral("TQuarvoCxNumericEdit"));
    EXPECT_EQ(Root->ColumnProperties(6)->ContainerClassName(), QStringLiteral("TQuarvoPxComboBox"));
    EXPECT_EQ(Root->ColumnButtonGlyph(6), QStringLiteral("BTNDOWN"));
    EXPECT_EQ(Root->ColumnButtonGlyph(4), QStringLiteral("BTNDOWN"));
    EXPECT_EQ(Root->ColumnProperties(0)->ContainerClassName(), QStringLiteral("TQuarvoCxTextEdit"));
    // A date column: 11 characters "8" and the button, at least the caption and 37.
    const QFontMetrics metrics(Root->MainView()->font());
    // The header may use another font than the cells, so the caption is measured with its own
    // metrics. The wider of the two results wins, whichever that is with the fonts of the
    // platform.
    const QFontMetrics header(Root->MainView()->horizontalHeader()->font());
    EXPECT_EQ(Root->ColumnWidth(4), std::max(metrics.horizontalAdvance(QStringLiteral("88888888888")) + 17,
                                             header.horizontalAdvance(QStringLiteral("Day")) + 37));
    // Rows have one fixed height of at least 20.
    EXPECT_EQ(Root->MainView()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_GE(Root->MainView()->verticalHeader()->defaultSectionSize(), 20);
}

TEST_F(GridTest, ColumnWidthsInCharactersFollowTheFieldType) {
    auto table = MakeTable({{"LONGTEXT", "C", 120, 0},
                            {"TEXT", "C", 30, 0},
                            {"EXPO", "N", 20, 4},
                            {"SMALL", "N", 3, 0},
                            {"DAY", "D", 10, 0},
                            {"STAMP", "S", 19, 0},
                            {"WEMSG", "C", 10, 0}});
    // Exponent editing is what makes the width of EXPO 12 instead of one derived from its length
    // of 20.
    table->TableStructure()->GetFieldDefs()->FieldDef(2)->SetEditExponent(true);
    // Root displays a different table here. The width is worked out from the field definition
    // passed in, so a field that is not a column of the view can be measured.
    const auto width = [&](int AField) {
        return Root->ColumnCharWidth(table->TableStructure()->GetFieldDefs()->FieldDef(AField));
    };
    // Expected results: a text field is capped at 60 (120 gives 60, 30 stays 30), a number of 3
    // digits gets 4, and a date of 10 gets 11. WEMSG gets 250 by its name, although its length is
    // 10.
    EXPECT_EQ(width(0), 60);
    EXPECT_EQ(width(1), 30);
    EXPECT_EQ(width(2), 12);
    EXPECT_EQ(width(3), 4);
    EXPECT_EQ(width(4), 11);
    EXPECT_EQ(width(5), 19);
    EXPECT_EQ(width(6), 250);
    {
        // With a slash as the separator both date types become one character wider, 11 to 12 and
        // 19 to 20. The separator is global, so the scoped value puts the old one back at the end
        // of the block for the tests that follow.
        const ScopedValue separator(FormatSettings.DateSeparator, QLatin1Char('/'));
        EXPECT_EQ(width(4), 12);
        EXPECT_EQ(width(5), 20);
    }
    // In a type-12 table INVIDT takes four ninths of the usable width, the columns after it keep their defaults.
    auto investigations = MakeTable({{"INVIDT", "C", 20, 0}, {"OTHER", "C", 300, 0}}, 12);
    TQuarvoCxGrid grid(&Window);
    // Set before Initialize, so that the 910 pixels from which the width of INVIDT is derived are
    // already known.
    grid.resize(910, 400);
    grid.QuarvoRootLevelView()->Initialize(investigations.get(), true);
    const int scrollBar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The division comes before the multiplication and drops the remainder. With a scroll bar of
    // 16 pixels, 894 / 9 is 99 and the width 396, while multiplying first would give 397.
    EXPECT_EQ(grid.QuarvoRootLevelView()->ColumnWidth(0), ((910 - scrollBar) / 9) * 4);
    EXPECT_EQ(grid.QuarvoRootLevelView()->ColumnWidth(1), grid.QuarvoRootLevelView()->MainView()->horizontalHeader()->defaultSectionSize());
    grid.ReleaseViews();
}

TEST_F(GridTest, AHeaderClickSortsTheViewAndTheTableKeepsItsOrder) {
    QHeaderView* header = Root->MainView()->horizontalHeader();
    // The middle of the section, in viewport coordinates. Near its edges a press would start
    // resizing the column, and at its right end it would hit the filter button instead of sorting.
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    std::vector<TQClass_Record*> rows;
    Root->GetFilteredRecords(rows);
    ASSERT_EQ(rows.size(), 50u);
    // Comparing neighbours is enough to prove the whole order, whatever record the rows begin
    // with.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1]->GetValueInt(2), rows[i]->GetValueInt(2));
    // The sort lives in the proxy. Record 1 of the table is still C01, although its COUNT of 37
    // puts it far down in the view.
    EXPECT_EQ(Table->GetRecord(1)->GetValue(0), QStringLiteral("C01"));
    // A second click sorts descending; texts sort without case.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    rows.clear();
    Root->GetFilteredRecords(rows);
    EXPECT_EQ(rows.front()->GetValueInt(2), 49);
    // A mix of cases at the front: ignoring case gives a, B, c, N03, whereas an order by character
    // code would put B first and move a and c behind all the N names. The sort that follows names
    // its column in lower case, so the lookup ignores case too.
    Table->GetRecord(0)->SetValue(1, QStringLiteral("a"));
    Table->GetRecord(1)->SetValue(1, QStringLiteral("B"));
    Table->GetRecord(2)->SetValue(1, QStringLiteral("c"));
    Root->SetColumnSorting(QStringLiteral("name"), Qt::AscendingOrder);
    rows.clear();
    Root->GetFilteredRecords(rows);
    EXPECT_EQ(rows[0]->GetValue(1), QStringLiteral("a"));
    EXPECT_EQ(rows[1]->GetValue(1), QStringLiteral("B"));
    EXPECT_EQ(rows[2]->GetValue(1), QStringLiteral("c"));
    EXPECT_EQ(rows[3]->GetValue(1), QStringLiteral("N03"));
}

TEST_F(GridTest, TheViewModelReadsTheRowsInTheViewsOrderAfterEachSortFilterAppendAndDetailRow) {
    const QAbstractItemModel* model = Root->ViewModel();
    const QAbstractItemModel* sorted = Root->SortFilterProxy();
    const auto cell = [model](int ARow, int AColumn) { return model->index(ARow, AColumn).data().toString(); };
    // Without detail rows the view model shows the sort proxy's rows one for one.
    const auto sameAsSortProxy = [&] {
        // The row counts are compared first, so the cell loop cannot pass merely because one model
        // is shorter. After that each cell of each row must agree.
        if (model->rowCount() != sorted->rowCount()) return false;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                if (model->index(row, column).data() != sorted->index(row, column).data()) return false;
        return true;
    };
    // COUNT holds every number from 0 to 49 once.
    Root->SortFilterProxy()->SetSortKeys({{2, Qt::DescendingOrder}});
    // Sorted descending, the record with COUNT 49 is at the top and record 0, with COUNT 0, at the
    // bottom.
    ASSERT_EQ(model->rowCount(), 50);
    EXPECT_EQ(cell(0, 2), QStringLiteral("49"));
    EXPECT_EQ(cell(49, 2), QStringLiteral("0"));
    // Row 50 and column 7 lie one past the end. The model has to answer with an invalid index
    // there and not with a neighbouring cell.
    EXPECT_FALSE(model->index(50, 0).isValid());
    EXPECT_FALSE(model->index(0, 7).isValid());
    Root->SetFilter(QStringLiteral("NAME"), TQuarvoCxFilterOperator::fo_Like, QStringLiteral("N1%"), QStringLiteral("N1%"));
    // The pattern lets N10 to N19 through, ten records. The sort keys set before stay in force
    // under the filter.
    ASSERT_EQ(model->rowCount(), 10);
    for (int row = 0; row < 10; ++row) EXPECT_TRUE(cell(row, 1).startsWith(QStringLiteral("N1"))) << row;
    EXPECT_TRUE(sameAsSortProxy());
    // The rows the filter lets in again take their places in the sort.
    Root->ClearFilter();
    ASSERT_EQ(model->rowCount(), 50);
    EXPECT_EQ(cell(0, 2), QStringLiteral("49"));
    EXPECT_EQ(cell(49, 2), QStringLiteral("0"));
    EXPECT_TRUE(sameAsSortProxy());
    // A new record stands at the end until the next sort.
    Root->QuarvoCxDataSource()->AppendRecord()->SetValue(0, QStringLiteral("NEW"));
    ASSERT_EQ(model->rowCount(), 51);
    EXPECT_EQ(cell(50, 0), QStringLiteral("NEW"));
    EXPECT_TRUE(sameAsSortProxy());
    // A detail row below the first row moves the rows after it down by one.
    const QString second = cell(1, 1);
    // The return value is the state the row has afterwards, so true means it is now open. Here the
    // new row 1 belongs to the detail view: it holds no data in the model, the former row 1 is
    // found at row 2 and NEW moves from 50 to 51.
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    ASSERT_EQ(model->rowCount(), 52);
    EXPECT_FALSE(model->index(1, 1).data().isValid());
    EXPECT_EQ(cell(2, 1), second);
    EXPECT_EQ(cell(51, 0), QStringLiteral("NEW"));
}

// Records coming and going with and without detail rows and under group rows: the view model shows the records
// that stay in their places (the model checks of the fixture watch each step).
TEST_F(GridTest, RecordsComeAndGoWithAndWithoutDetailRowsAndUnderGroupRows) {
    TQuarvoCxDataSource* source = Root->QuarvoCxDataSource();
    const QAbstractItemModel* model = Root->ViewModel();
    const auto code = [model](int ARow) { return model->index(ARow, 0).data().toString(); };
    // Deleting through the data source, not the table, is what tells the proxies above it about
    // the change. The 49 rows left are C01 to C49.
    source->DeleteRecord(Table->GetRecord(0));
    ASSERT_EQ(model->rowCount(), 49);
    EXPECT_EQ(code(0), QStringLiteral("C01"));
    EXPECT_EQ(code(48), QStringLiteral("C49"));
    // An open detail row closes when records come or go.
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    source->AppendRecord()->SetValue(0, QStringLiteral("NEW"));
    // 49 records and the new one make 50. A result of 51 would mean that the detail row had stayed
    // open.
    ASSERT_EQ(model->rowCount(), 50);
    EXPECT_EQ(code(49), QStringLiteral("NEW"));
    ASSERT_TRUE(Root->SetMasterRowExpanded(2, true));
    // Record 0 is C01 by now, as C00 went above. The open row below C03 closes again, so the 50
    // records become 49 rows.
    source->DeleteRecord(Table->GetRecord(0));
    ASSERT_EQ(model->rowCount(), 49);
    EXPECT_EQ(code(0), QStringLiteral("C02"));
    EXPECT_EQ(code(48), QStringLiteral("NEW"));

    Root->SetGroupColumns({2});
    // With all groups open the row count is groups plus records. The 48 records left from the
    // fixture have different counts and NEW has none, so there are 49 groups and 49 records, 98
    // rows.
    Root->DetailProxy()->SetAllGroupsExpanded(true);
    const int rows = model->rowCount();
    // Without a count the new record joins NEW in the first group, the one of the empty count.
    source->InsertRecord(Table->GetRecord(0))->SetValue(0, QStringLiteral("IN"));
    ASSERT_EQ(model->rowCount(), rows + 1);
    EXPECT_EQ(code(0), QStringLiteral("Count : "));
    // Compared as a set, because the order of IN and NEW inside their group is not part of what is
    // tested.
    EXPECT_EQ((QSet<QString>{code(1), code(2)}), (QSet<QString>{QStringLiteral("IN"), QStringLiteral("NEW")}));
    // Row 0 of the source is IN, which was inserted before the former first record. NAME is not
    // the grouped column, so the change must leave the record in its group; deleting it then
    // brings back the earlier row count.
    source->setData(source->index(0, 1), QStringLiteral("renamed"));
    source->DeleteRecord(Table->GetRecord(0));
    EXPECT_EQ(model->rowCount(), rows);
}

TEST_F(GridTest, GroupRowsCollectEqualTextsOpenOnAClickAndTheViewKeepsTheGrouping) {
    // 17 "Sand" and 33 "Clay"/"clay": texts that differ only in case are one group.
    for (int i = 0; i < 50; ++i)
        Table->GetRecord(i)->SetValue(1, QLatin1String(i % 3 == 0 ? "Sand" : (i % 3 == 1 ? "Clay" : "clay")));
    // The names were written directly to the records, past the data source. Without this call the
    // view would not know about them when it builds the groups.
    Root->DataChanged();
    // The popup call fills the menu for column 1, and its actions then work on that column. The
    // item is looked up by object name, since its text depends on the language.
    Grid->HeaderMenuPopup(Root, 1);
    for (QAction* action : Grid->HeaderMenu()->actions())
        if (action->objectName() == QLatin1String("GroupByThisField")) action->trigger();
    ASSERT_EQ(Root->GroupColumns(), std::vector<int>{1});
    QAbstractItemModel* model = Root->ViewModel();
    // Collapsed groups, in the sorted order of their texts; every record still passes the filter.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Name : Clay"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("Name : Sand"));
    // A group row has no record of its own, so callers must expect a null here. FilteredRowCount
    // counts records rather than visible rows and stays at 50 with just two rows shown.
    EXPECT_EQ(Root->RecordOfViewRow(0), nullptr);
    EXPECT_EQ(Root->FilteredRowCount(), 50);
    EXPECT_EQ(Root->GroupByBox()->text(), QStringLiteral("Name"));
    // A click opens the group: its rows follow its group row.
    QTableView* main = Root->MainView();
    // Aims at column 2 because column 0 is hidden in the main band and its rectangle would be
    // empty. The opened group adds 33 rows to the two group rows, which makes 35.
    QTest::mouseClick(main->viewport(), Qt::LeftButton, {}, main->visualRect(model->index(0, 2)).center());
    ASSERT_EQ(model->rowCount(), 35);
    for (int row = 1; row <= 33; ++row)
        EXPECT_EQ(Root->RecordOfViewRow(row)->GetValue(1).toLower(), QStringLiteral("clay")) << row;
    EXPECT_EQ(model->index(34, 0).data().toString(), QStringLiteral("Name : Sand"));
    // The export writes each group row as a line; without expanding only what the view shows.
    TQuarvoCxSheet shown, all;
    TQuarvoCxExport::FillSheet(*Root, shown, false);
    TQuarvoCxExport::FillSheet(*Root, all, true);
    // One caption row comes first in the sheet. With everything written there are 2 group rows and
    // 50 records, 52 lines: "Clay" is at sheet row 1, its records at 2 to 34, "Sand" at 35 and its
    // first record at 36.
    EXPECT_EQ(shown.RowCount(), 1 + 35);
    EXPECT_EQ(all.RowCount(), 1 + 52);
    ASSERT_NE(all.FindCell(35, 0), nullptr);
    EXPECT_EQ(all.FindCell(35, 0)->Text, QStringLiteral("Name : Sand"));
    EXPECT_EQ(all.FindCell(36, 1)->Text, QStringLiteral("Sand"));
    // A second group column nests its groups in the open ones; the open group stays open.
    Root->SetColumnGroupIndex(0, 1);
    EXPECT_EQ(Root->GroupColumns(), (std::vector<int>{1, 0}));
    // The two name groups plus one code group for each of the 33 clay records, as the codes are
    // all different. The new inner groups start closed, so no record is visible yet.
    EXPECT_EQ(model->rowCount(), 2 + 33);
    EXPECT_EQ(Root->GroupByBox()->text(), QStringLiteral("Name > Code"));

    // The view keeps the group index of each column; a reset ends grouping and applying the view brings it back.
    TQClass_QuarvoCxView* view = Root->QuarvoCxUserView()->ViewNeeded(QStringLiteral("grouped"));
    Root->StoreViewSettings(view);
    // Returns -2 when the view has no such column, which keeps a missing column apart from one
    // that is present but not grouped, whose index is -1.
    const auto groupIndexOf = [&](const char* AField) {
        for (int i = 0; i < view->Columns()->Count(); ++i)
            if (view->Columns()->Column(i)->FieldName() == QLatin1String(AField))
                return view->Columns()->Column(i)->GroupIndex();
        return -2;
    };
    EXPECT_EQ(groupIndexOf("NAME"), 0);
    EXPECT_EQ(groupIndexOf("CODE"), 1);
    EXPECT_EQ(groupIndexOf("COUNT"), -1);
    Root->ResetViewSettings();
    EXPECT_TRUE(Root->GroupColumns().empty());
    EXPECT_EQ(model->rowCount(), 50);
    Root->ApplyViewSettings(view);
    EXPECT_EQ(Root->GroupColumns(), (std::vector<int>{1, 0}));
    // The menu item ends grouping by its column.
    Grid->HeaderMenuPopup(Root, 1);
    for (QAction* action : Grid->HeaderMenu()->actions())
        if (action->objectName() == QLatin1String("GroupByThisField")) {
            EXPECT_TRUE(action->isChecked());
            action->trigger();
        }
    // With NAME taken out, CODE moves up from the second place to the first.
    EXPECT_EQ(Root->GroupColumns(), std::vector<int>{0});
}

TEST_F(GridTest, AHeaderDraggedOntoTheGroupByBoxGroupsByItsColumnAtThePlaceItIsLetGo) {
    QLabel* box = Root->GroupByBox();
    ASSERT_TRUE(box->isVisible());
    const std::vector<int> order = {Root->ColumnPosition(1), Root->ColumnPosition(2)};
    // Drags the column's header section (in its band) onto the box at x and lets it go there.
    const auto drag = [&](int AColumn, int AX) {
        // Sections of columns 0 and 1 have to be grabbed in the fixed band. The other band has
        // these columns hidden, so there would be nothing to press.
        QHeaderView* header = (AColumn < Root->FixedEditCols() ? Root->FixedView() : Root->MainView())->horizontalHeader();
        const QPoint start(header->sectionViewportPosition(AColumn) + 10, header->height() / 2);
        // The header keeps receiving the mouse while the button is down, even when the pointer is
        // over the box. The target is therefore converted through global coordinates into the
        // header's own, where it can lie outside the header.
        const QPoint target = header->viewport()->mapFromGlobal(box->mapToGlobal(QPoint(AX, box->height() / 2)));
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, start);
        // A first move of 30 pixels gets past the distance at which a press counts as a drag. The
        // move to the box then belongs to a drag already in progress.
        QTest::mouseMove(header->viewport(), start + QPoint(30, 0));
        QTest::mouseMove(header->viewport(), target);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, target);
    };
    // Five pixels from the right edge lies behind the captions, so the column is added as the
    // innermost group. The same spot is used below to move NAME behind COUNT.
    drag(2, box->width() - 5);
    EXPECT_EQ(Root->GroupColumns(), std::vector<int>{2});
    EXPECT_EQ(Root->ViewModel()->index(0, 0).data().toString(), QStringLiteral("Count : 0"));
    // From the fixed band, let go left of the first caption: the outermost group.
    drag(1, 1);
    EXPECT_EQ(Root->GroupColumns(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Root->GroupByBox()->text(), QStringLiteral("Name > Count"));
    // A grouped column dragged to the end moves there.
    drag(1, box->width() - 5);
    EXPECT_EQ(Root->GroupColumns(), (std::vector<int>{2, 1}));
    // The columns keep their places and nothing was sorted by the drags.
    EXPECT_EQ((std::vector<int>{Root->ColumnPosition(1), Root->ColumnPosition(2)}), order);
    EXPECT_TRUE(Root->SortFilterProxy()->SortKeys().empty());
    // A hidden box takes nothing.
    Root->SetGroupColumns({});
    box->hide();
    drag(2, 5);
    EXPECT_TRUE(Root->GroupColumns().empty());
}

TEST_F(GridTest, ASelectedGroupRowStandsForTheRecordsOfItsGroupEachListedOnce) {
    for (int i = 0; i < 50; ++i) Table->GetRecord(i)->SetValue(1, QLatin1String(i % 2 == 0 ? "Clay" : "Sand"));
    Root->DataChanged();
    Root->SetMultiSelect(true);
    Root->SetGroupColumns({1});
    QAbstractItemModel* model = Root->ViewModel();
    // "Clay" opened: its group row, its 25 rows, then the closed "Sand" group.
    ASSERT_TRUE(Root->ToggleGroupRow(0));
    ASSERT_EQ(model->rowCount(), 27);
    // Group numbers are read from the rows while they are known: row 0 is the open "Clay" group
    // row and row 26, behind its 25 records, the closed "Sand" one.
    const int clay = Root->DetailProxy()->GroupOfRow(0), sand = Root->DetailProxy()->GroupOfRow(26);
    ASSERT_GE(sand, 0);
    QItemSelectionModel* selection = Root->MainView()->selectionModel();
    // Row 3 is a record inside "Clay", which is selected as a whole through row 0. Its record must
    // be counted once, so the result is 25 + 25 = 50 and not 51. The closed "Sand" group counts
    // although none of its records is shown.
    for (const int row : {0, 3, 26})
        selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::vector<TQClass_Record*> selected;
    EXPECT_EQ(Root->GetSelectedRecords(selected), 50);
    EXPECT_EQ(QSet<TQClass_Record*>(selected.begin(), selected.end()).size(), 50);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(selected[size_t(i)]->GetValue(1), QStringLiteral("Clay")) << i;
    EXPECT_EQ(Root->SetSelectedRecordsFlag(), 50);
    // A group's records whether it is open or not; none of an unknown group.
    std::vector<TQClass_Record*> group;
    // GetGroupRecords adds to the list it is given and returns the size of the whole list. The
    // closed group yields 25, the open one raises it to 50, and the two invalid numbers, -1 and
    // one past the last group, add nothing.
    EXPECT_EQ(Root->GetGroupRecords(sand, group), 25);
    for (const TQClass_Record* record : group) EXPECT_EQ(record->GetValue(1), QStringLiteral("Sand"));
    EXPECT_EQ(Root->GetGroupRecords(clay, group), 50);
    EXPECT_EQ(Root->GetGroupRecords(-1, group), 50);
    EXPECT_EQ(Root->GetGroupRecords(Root->DetailProxy()->GroupCount(), group), 50);
}

TEST_F(GridTest, TheRightButtonOnAGroupRowOffersToMakeAnObjectGroupNamedByTheGroupsAroundIt) {
    for (int i = 0; i < 50; ++i) Table->GetRecord(i)->SetValue(1, QLatin1String(i % 2 == 0 ? "Clay" : "Sand"));
    Root->DataChanged();
    Root->SetGroupColumns({1, 0});
    // Opening "Clay" shows its 25 code groups, with "Code : C00" in row 1. Row 0 then stands for
    // 25 records and row 1 for one.
    ASSERT_TRUE(Root->ToggleGroupRow(0));
    QTableView* main = Root->MainView();
    QAbstractItemModel* model = Root->ViewModel();
    ASSERT_EQ(model->index(1, 0).data().toString(), QStringLiteral("Code : C00"));
    const auto rightClick = [&](int ARow) {
        QTest::mouseClick(main->viewport(), Qt::RightButton, {}, main->visualRect(model->index(ARow, 2)).center());
    };
    // Without the owner's event there is no menu.
    rightClick(1);
    EXPECT_FALSE(Root->GroupRowPopup()->isVisible());
    QStringList calls;
    // Each call is noted as table match, caption and number of records, for example "1|Clay|25".
    // The handler gets a group number, not a list, and fetches the records itself.
    Grid->QGrid_OnGroupRowCreateObjectGroup = [&](TObject*, TQClass_Table* ATable, int AGroupIndex,
                                                  const QString& ACaption) {
        std::vector<TQClass_Record*> records;
        Root->GetGroupRecords(AGroupIndex, records);
        calls << QStringLiteral("%1|%2|%3").arg(ATable == Table.get()).arg(ACaption).arg(records.size());
    };
    rightClick(1);
    ASSERT_TRUE(Root->GroupRowPopup()->isVisible());
    Root->GroupRowPopup()->hide();
    rightClick(0);
    ASSERT_TRUE(Root->GroupRowPopup()->isVisible());
    Root->GroupRowPopup()->hide();
    // The menu names the group last clicked; a data row opens no menu.
    Root->ToggleGroupRow(1);
    ASSERT_NE(Root->RecordOfViewRow(2), nullptr);
    rightClick(2);
    EXPECT_FALSE(Root->GroupRowPopup()->isVisible());
    // The click on the data row opened no menu and left the target alone, so this still acts on
    // row 0, the last group row clicked: "Clay" with 25 records. After the next click on row 1 the
    // same action reports "Clay C00" with one.
    Root->GroupRowPopup()->actions().at(0)->trigger();
    rightClick(1);
    Root->GroupRowPopup()->hide();
    Root->GroupRowPopup()->actions().at(0)->trigger();
    EXPECT_EQ(calls, QStringList({QStringLiteral("1|Clay|25"), QStringLiteral("1|Clay C00|1")}));
}

TEST_F(GridTest, AFilterShowsTheMatchingRowsAndItsCaptionHasNoParentheses) {
    Root->SetFilter(QStringLiteral("NAME"), TQuarvoCxFilterOperator::fo_Like, QStringLiteral("N1%"), QStringLiteral("N1%"));
    EXPECT_EQ(Root->FilteredRowCount(), 10);
    EXPECT_TRUE(Root->State_HasActiveFilter());
    const QString caption = Root->ActiveFilterCaption();
    EXPECT_EQ(caption, QStringLiteral("Name like N1%"));
    EXPECT_TRUE(Root->FilterBox()->isVisible());
    // SetFilter replaces the whole filter and does not add to it. None of N10 to N19 has a COUNT
    // of 45 or more, so a combination of both would leave no row instead of the five expected.
    Root->SetFilter(QStringLiteral("COUNT"), TQuarvoCxFilterOperator::fo_GreaterEqual, 45, QStringLiteral("45"));
    EXPECT_EQ(Root->FilteredRowCount(), 5);
    // A name that no column answers to changes nothing.
    Root->SetFilter(QStringLiteral("NOSUCH"), TQuarvoCxFilterOperator::fo_Blanks, QVariant(), QString());
    EXPECT_EQ(Root->FilteredRowCount(), 5);
    Root->ClearFilter();
    EXPECT_EQ(Root->FilteredRowCount(), 50);
    EXPECT_TRUE(Root->ActiveFilterCaption().isEmpty());
    EXPECT_FALSE(Root->FilterBox()->isVisible());
    // The host's row event filters too.
    Grid->QGrid_OnFilterRecord = [](TQuarvoCxTableView*, TQClass_Record* Record, bool& Allow) {
        Allow = Record->GetValueInt(2) < 10;
    };
    // Assigning the handler changes no data, so the filter is evaluated again on purpose. It lets
    // through the ten records with a COUNT below 10.
    Root->DataChanged();
    Root->SortFilterProxy()->RefreshFilter();
    EXPECT_EQ(Root->FilteredRowCount(), 10);
}

TEST_F(GridTest, AColumnsFilterDropDownListsItsItemsAndEachChoiceFiltersThatColumn) {
    const QStringList items = Root->ColumnFilterItems(1);
    // Four fixed entries come before the values, and all 50 names are different, so there are 54
    // items and the first name is at index 4.
    ASSERT_EQ(items.size(), 54);
    EXPECT_EQ(items.mid(0, 5), (QStringList{"(All)", "(Custom...)", "(Blanks)", "(NonBlanks)", "N00"}));
    EXPECT_TRUE(Root->ColumnFilterItems(4).contains(QStringLiteral("Last week")));
    struct Case { int Column; const char* Item; int Rows; };
    // The cases run on one another: conditions of different columns add up, while a new choice for
    // the same column replaces its old one. "Past" on DAY keeps the one row of N05, "Future"
    // leaves none because all days lie in early 2024, and "(All)" on DAY brings N05 back.
    for (const Case c : {Case{1, "N05", 1}, Case{4, "Past", 1}, Case{4, "Future", 0}, Case{4, "(All)", 1},
                         Case{1, "(Blanks)", 0}, Case{1, "(NonBlanks)", 50}, Case{1, "(All)", 50}}) {
        Root->ApplyColumnFilterItem(c.Column, QLatin1String(c.Item));
        EXPECT_EQ(Root->FilteredRowCount(), c.Rows) << c.Column << c.Item;
    }
    EXPECT_FALSE(Root->State_HasActiveFilter());
    // Under a filter the drop-downs list only the values of the records it lets through.
    Root->ApplyColumnFilterItem(1, QStringLiteral("N05"));
    EXPECT_EQ(Root->ColumnFilterItems(1).mid(4), QStringList{QStringLiteral("N05")});
    // Filtering by NAME also shortens the list of CODE: the four fixed entries and C05.
    EXPECT_EQ(Root->ColumnFilterItems(0).size(), 5);
    Root->ApplyColumnFilterItem(1, QStringLiteral("(All)"));
    EXPECT_EQ(Root->ColumnFilterItems(1).size(), 54);
}

// The custom filter of a column, driven through its widgets: the test's Drive sets them and presses a button.
class GridCustomFilterTest : public GridTest {
protected:
    using TDrive = std::function<void(TQuarvoCxCustomFilterDialog& Dialog)>;
    // Shows the column's custom filter (through its drop-down item with AThroughItem); messages are recorded in
    // Dialogs and answered with OK. True when the dialog was accepted and applied.
    bool Run(int AColumn, const TDrive& Drive, bool AThroughItem = false) {
        bool shown = false;
        // Serves two kinds of dialog, because a message raised while the filter dialog handles its
        // OK button comes through here as well. The filter dialog is handed to Drive; anything
        // else is noted and answered with 1.
        ExecModalHandler = [this, Drive, &shown](QDialog& Dialog) {
            if (auto* filter = qobject_cast<TQuarvoCxCustomFilterDialog*>(&Dialog)) {
                shown = true;
                Drive(*filter);
                return filter->result();   // 0 while the dialog is still open
            }
            QString text;
            for (const QLabel* label : Dialog.findChildren<QLabel*>()) text += label->text();
            Dialogs << Dialog.windowTitle() + QLatin1Char('|') + text;
            return 1;
        };
        bool accepted = false;
        if (AThroughItem) {
            // The drop-down route returns nothing, so a change of the saved criteria stands in for
            // acceptance. A run through the item that is accepted without changing the filter
            // would therefore be reported as false.
            const QString before = Root->FilterCriteria().SaveToHex();
            Root->ApplyColumnFilterItem(AColumn, QStringLiteral("(Custom...)"));
            accepted = Root->FilterCriteria().SaveToHex() != before;
        } else {
            accepted = Root->ShowColumnCustomFilter(AColumn);
        }
        // The handler refers to the local variable shown, so it must be removed before this method
        // returns. A test that needs other answers afterwards has to set its own handler again.
        ExecModalHandler = nullptr;
        EXPECT_TRUE(shown);
        return accepted;
    }
    static void SetRow(TQuarvoCxCustomFilterDialog& Dialog, int ARow, TQuarvoCxFilterOperator AOperator,
                       const QString& AValue) {
        QComboBox* box = ARow == 0 ? Dialog.Operator1 : Dialog.Operator2;
        // The entry is found by the operator stored in it, not by position, because the list
        // begins with an empty entry.
        box->setCurrentIndex(box->findData(int(AOperator)));
        (ARow == 0 ? Dialog.Value1 : Dialog.Value2)->setEditText(AValue);
    }
    static TQuarvoCxFilterOperator RowOperator(const TQuarvoCxCustomFilterDialog& Dialog, int ARow) {
        return TQuarvoCxFilterOperator((ARow == 0 ? Dialog.Operator1 : Dialog.Operator2)->currentData().toInt());
    }
};

TEST_F(GridCustomFilterTest, TheDialogNamesTheColumnAndOKFiltersByTwoConditionsJoinedByOrOrAnd) {
    using enum TQuarvoCxFilterOperator;
    Root->ApplyColumnFilterItem(4, QStringLiteral("(NonBlanks)"));
    // COUNT holds every number from 0 to 49 once.
    EXPECT_TRUE(Run(
        2,
        [](TQuarvoCxCustomFilterDialog& D) {
            EXPECT_EQ(D.windowTitle(), QStringLiteral("Custom Filter"));
            EXPECT_EQ(D.LabelShowRows->text(), QStringLiteral("Show rows where:"));
            EXPECT_EQ(D.LabelColumn->text(), QStringLiteral("Count"));
            EXPECT_EQ(D.LabelSingleChar->text(), QStringLiteral("Use _ to represent any single character"));
            EXPECT_EQ(D.LabelSeriesChars->text(), QStringLiteral("Use % to represent any series of characters"));
            EXPECT_EQ(D.RadioAnd->text() + D.RadioOr->text(), QStringLiteral("ANDOR"));
            EXPECT_EQ(D.ButtonOK->text() + D.ButtonCancel->text(), QStringLiteral("OKCancel"));
            // The empty entry and the ten operators; a new filter starts with "Equals" and an empty second row.
            ASSERT_EQ(D.Operator1->count(), 11);
            EXPECT_EQ(D.Operator1->itemText(9), QStringLiteral("Is blank"));
            EXPECT_EQ(D.Operator1->currentText(), QStringLiteral("Equals"));
            EXPECT_TRUE(D.Operator2->currentText().isEmpty());
            EXPECT_FALSE(D.Value2->isEnabled());
            EXPECT_EQ(D.Value1->count(), 50);
            SetRow(D, 0, fo_GreaterEqual, QStringLiteral("45"));
            D.RadioOr->setChecked(true);
            SetRow(D, 1, fo_Less, QStringLiteral("2"));
            D.ButtonOK->click();
        },
        true));
    // 45 to 49 are five records, and 0 and 1 two more. The condition on DAY set at the start is
    // joined to these by AND and removes nothing, as all records have a date.
    EXPECT_EQ(Root->FilteredRowCount(), 7);
    EXPECT_TRUE(Root->ColumnHasFilter(2));
    EXPECT_TRUE(Root->ActiveFilterCaption().contains(QStringLiteral(" or "))) << Root->ActiveFilterCaption();
    // Opened again, it shows the column's condition; AND narrows it.
    EXPECT_TRUE(Run(2, [](TQuarvoCxCustomFilterDialog& D) {
        EXPECT_EQ(RowOperator(D, 0), fo_GreaterEqual);
        EXPECT_EQ(D.Value1->currentText(), QStringLiteral("45"));
        EXPECT_TRUE(D.RadioOr->isChecked());
        EXPECT_EQ(RowOperator(D, 1), fo_Less);
        EXPECT_EQ(D.Value2->currentText(), QStringLiteral("2"));
        SetRow(D, 0, fo_GreaterEqual, QStringLiteral("10"));
        D.RadioAnd->setChecked(true);
        SetRow(D, 1, fo_Less, QStringLiteral("20"));
        D.ButtonOK->click();
    }));
    // 10 to 19 inclusive. If the dialog had kept the OR, all 50 records would match one of the two
    // conditions.
    EXPECT_EQ(Root->FilteredRowCount(), 10);
    // One condition; then (All) removes the column's condition while the date column keeps its own.
    EXPECT_TRUE(Run(2, [](TQuarvoCxCustomFilterDialog& D) {
        SetRow(D, 0, fo_NotEqual, QStringLiteral("7"));
        // Entry 0 is the empty one, which switches the second condition off. What remains is a
        // single comparison that excludes one record.
        D.Operator2->setCurrentIndex(0);
        D.ButtonOK->click();
    }));
    EXPECT_EQ(Root->FilteredRowCount(), 49);
    Root->ApplyColumnFilterItem(2, QStringLiteral("(All)"));
    EXPECT_EQ(Root->FilteredRowCount(), 50);
    EXPECT_FALSE(Root->ColumnHasFilter(2));
    EXPECT_TRUE(Root->ColumnHasFilter(4));
    EXPECT_TRUE(Dialogs.isEmpty());
}

TEST_F(GridCustomFilterTest, LikeTakesUnderscoreForOneCharacterAndPercentForAnySeries) {
    using enum TQuarvoCxFilterOperator;
    struct Case { int Column; TQuarvoCxFilterOperator Operator; const char* Pattern; int Rows; };
    // The pattern must cover the whole text: "N_" finds nothing because the names have three
    // characters, while "n_5" finds N05, N15, N25, N35 and N45 in spite of its case. For COUNT the
    // number is compared as text, so "4_" means 40 to 49.
    for (const Case& c : {Case{1, fo_Like, "N1%", 10}, Case{1, fo_Like, "n_5", 5}, Case{1, fo_Like, "%9", 5},
                          Case{1, fo_Like, "N_", 0}, Case{1, fo_NotLike, "N%", 0}, Case{1, fo_NotLike, "N4_", 40},
                          Case{2, fo_Like, "4_", 10}}) {
        EXPECT_TRUE(Run(c.Column, [&c](TQuarvoCxCustomFilterDialog& D) {
            SetRow(D, 0, c.Operator, QLatin1String(c.Pattern));
            D.ButtonOK->click();
        }));
        EXPECT_EQ(Root->FilteredRowCount(), c.Rows) << c.Pattern;
        Root->ClearFilter();
    }
}

TEST_F(GridCustomFilterTest, ValuesAreReadAsTheColumnsTypeAndAnInvalidOneIsRefusedWithNothingApplied) {
    using enum TQuarvoCxFilterOperator;
    struct Case { int Column; TQuarvoCxFilterOperator Operator; const char* Value; int Rows; };
    // DEPTH holds i / 4, DAY the days from 01.01.2024 on.
    for (const Case& c : {Case{2, fo_Equal, " 7 ", 1}, Case{3, fo_GreaterEqual, "2.5", 40},
                          Case{4, fo_Less, "05.01.2024", 4}}) {
        // The blanks around 7 are ignored. A DEPTH of 2.5 is reached at record 10, which leaves 40
        // records, and before 5 January lie the days 1 to 4.
        EXPECT_TRUE(Run(c.Column, [&c](TQuarvoCxCustomFilterDialog& D) {
            SetRow(D, 0, c.Operator, QLatin1String(c.Value));
            D.ButtonOK->click();
        }));
        EXPECT_EQ(Root->FilteredRowCount(), c.Rows) << c.Value;
        Root->ClearFilter();
    }
    // A filter with a known result is in place first. That way a refused value that had still been
    // applied or had cleared the filter would show in the row count or in the caption.
    Root->SetFilter(QStringLiteral("COUNT"), fo_GreaterEqual, 45, QStringLiteral("45"));
    const QString caption = Root->ActiveFilterCaption();
    // Covers text for a number, a fraction for a field without decimals, a date that does not
    // exist and an empty value for a text field. Each must give exactly one message and leave the
    // dialog open.
    for (const Case& c : {Case{2, fo_Equal, "abc", 0}, Case{2, fo_Less, "4.5", 0}, Case{3, fo_Greater, "x1", 0},
                          Case{4, fo_Equal, "32.13.2024", 0}, Case{1, fo_Equal, "", 0}}) {
        Dialogs.clear();
        EXPECT_FALSE(Run(c.Column, [&c](TQuarvoCxCustomFilterDialog& D) {
            SetRow(D, 0, c.Operator, QLatin1String(c.Value));
            D.ButtonOK->click();
            EXPECT_EQ(D.result(), 0);   // still open
        }));
        EXPECT_EQ(Dialogs, QStringList{QStringLiteral("Custom Filter|Invalid value")}) << c.Value;
        EXPECT_EQ(Root->FilteredRowCount(), 5) << c.Value;
        EXPECT_EQ(Root->ActiveFilterCaption(), caption);
    }
}

TEST_F(GridCustomFilterTest, CancelKeepsTheFilterAndAConditionOfAnotherFormIsNotShown) {
    using enum TQuarvoCxFilterOperator;
    Root->SetFilter(QStringLiteral("NAME"), fo_Like, QStringLiteral("N1%"), QStringLiteral("N1%"));
    // The saved form is compared as well as the row count, since two different filters can let the
    // same number of rows through.
    const QString stored = Root->FilterCriteria().SaveToHex();
    EXPECT_FALSE(Run(1, [](TQuarvoCxCustomFilterDialog& D) {
        EXPECT_EQ(RowOperator(D, 0), fo_Like);
        EXPECT_EQ(D.Value1->currentText(), QStringLiteral("N1%"));
        SetRow(D, 0, fo_Equal, QStringLiteral("N05"));
        D.ButtonCancel->click();
    }));
    EXPECT_EQ(Root->FilteredRowCount(), 10);
    EXPECT_EQ(Root->FilterCriteria().SaveToHex(), stored);
    // A relative date is no condition of the dialog: it opens as for a new filter.
    Root->ApplyColumnFilterItem(4, QStringLiteral("Past"));
    EXPECT_FALSE(Run(4, [](TQuarvoCxCustomFilterDialog& D) {
        EXPECT_EQ(RowOperator(D, 0), fo_Equal);
        EXPECT_TRUE(D.Value1->currentText().isEmpty());
        D.ButtonCancel->click();
    }));
    // All days are in the past, so the added date condition removes nothing from the ten names.
    // The number also shows that cancelling left the NAME condition alone.
    EXPECT_EQ(Root->FilteredRowCount(), 10);
}

TEST_F(GridTest, APressOnAHeadersFilterButtonListsTheColumnsItemsWithoutSortingAndAChoiceFilters) {
    // COUNT is in the main band; its button sits at the right end of its section.
    auto* header = qobject_cast<TQuarvoCxHeaderView*>(Root->MainView()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    const QRect button = header->FilterButtonRect(2);
    ASSERT_FALSE(button.isEmpty());
    EXPECT_FALSE(Root->ColumnHasFilter(2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button.center());
    // The press opens a popup that does not block, so the test goes on at once and can read its
    // actions. They remain usable after the popup is hidden, which the loop below relies on.
    ASSERT_NE(Root->ColumnFilterPopup(), nullptr);
    const QList<QAction*> actions = Root->ColumnFilterPopup()->actions();
    ASSERT_EQ(actions.size(), 4 + 50);
    EXPECT_EQ(actions[1]->text(), QStringLiteral("(Custom...)"));
    // The button lies inside the header section, so the same press could also have been taken as a
    // click that sorts.
    EXPECT_FALSE(header->isSortIndicatorShown());
    Root->ColumnFilterPopup()->hide();
    for (QAction* action : actions)
        if (action->text() == QLatin1String("7")) action->trigger();
    EXPECT_EQ(Root->FilteredRowCount(), 1);
    EXPECT_TRUE(Root->ColumnHasFilter(2));
    EXPECT_FALSE(Root->ColumnHasFilter(1));
    // A press beside the button sorts as before; without customisation there are no buttons.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 4, button.center().y()));
    // The press was four pixels from the left edge of the section, far from the button at its
    // right end, and so it did sort.
    EXPECT_TRUE(header->isSortIndicatorShown());
    Grid->WithoutCustomization();
    EXPECT_TRUE(header->FilterButtonRect(2).isEmpty());
}

TEST_F(GridTest, ClicksOnCellsReportTheRecordAndTheField) {
    QStringList clicks;
    Grid->QGrid_OnCellClick = [&](TQuarvoCxTableView* View, TQClass_Record* Record, int FieldIndex, const QRect& Rect) {
        clicks << QStringLiteral("click %1 %2 %3").arg(Record->GetValue(0)).arg(FieldIndex).arg(Rect.isValid());
    };
    Grid->QGrid_OnCellDblClick = [&](TQuarvoCxTableView*, TQClass_Record* Record, int FieldIndex, const QRect&) {
        clicks << QStringLiteral("double %1 %2").arg(Record->GetValue(0)).arg(FieldIndex);
    };
    QTableView* view = Root->MainView();
    // Row 2 and column 3 stand for record C02 and field DEPTH, as nothing is sorted or filtered.
    // The view of the main band is enough, because column 3 is not in the fixed one.
    const QRect cell = view->visualRect(view->model()->index(2, 3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(clicks.contains(QStringLiteral("click C02 3 1")));
    EXPECT_TRUE(clicks.contains(QStringLiteral("double C02 3")));
    // The texts of double clicks do not contain the word "click", so the filter counts the single
    // ones. Neither the right button nor the double click may add another.
    EXPECT_EQ(clicks.filter(QStringLiteral("click")).size(), 1);
}

TEST_F(GridTest, AnExpandedMasterRowShowsItsDetailRowsAndOnlyTheTopLevelHasAGroupByBox) {
    EXPECT_TRUE(Root->GroupByBox()->isVisible());
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    TQuarvoCxTableView* detail = Root->DetailViewOfRow(0);
    ASSERT_NE(detail, nullptr);
    // Lets the new detail widget get its place inside the expanded row before its visibility is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(detail->FilteredRowCount(), 3);
    EXPECT_EQ(detail->MasterRecordKey(), QStringLiteral("C00"));
    EXPECT_TRUE(detail->Widget()->isVisible());
    EXPECT_FALSE(detail->GroupByBox()->isVisible());
    EXPECT_FALSE(detail->IsTopLevel());
    EXPECT_EQ(Root->ViewModel()->rowCount(), 51);
    // The master rows keep their records around the detail row.
    EXPECT_EQ(Root->FilteredRowCount(), 50);
    // Takes the number of a master row without counting detail rows. Master row 1 is at row 2 of
    // the view model while row 0 is open.
    Root->GotoRow(1);
    EXPECT_EQ(Root->FocusedQuarvoRecord(), Table->GetRecord(1));
    // Appending in the detail fills its key; closing the row frees the detail view.
    Grid->BeginDataEdit();
    // Appending needs edit mode, which is why BeginDataEdit comes first. The master key is filled
    // in by the view, so the new record belongs to the open row without the caller setting it.
    ASSERT_NE(detail->AppendRecord(), nullptr);
    EXPECT_EQ(Detail->GetRecord(4)->GetValue(0), QStringLiteral("C00"));
    // Returns false because the row is closed now, not because the call failed. The pointer detail
    // must not be used after this line.
    EXPECT_FALSE(Root->SetMasterRowExpanded(0, false));
    EXPECT_EQ(Root->DetailViewOfRow(0), nullptr);
    EXPECT_EQ(Root->ViewModel()->rowCount(), 50);
}

TEST_F(GridTest, NavigationStepsIntoAndOutOfExpandedDetailViews) {
    Grid->Navigate(TEditorNavigation::engd_Create);
    EXPECT_EQ(Root->FocusedRow(), -1);
    Grid->GotoFirst();
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    TQuarvoCxTableView* detail = Root->DetailViewOfRow(0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->MasterView(), Root);
    EXPECT_EQ(detail->MasterRow(), 0);
    QStringList path;
    // Notes the position first and steps afterwards. The fifth step therefore leads on from m1 to
    // m2, which is where the way back begins.
    for (int i = 0; i < 5; ++i) {
        TQuarvoCxTableView* view = Grid->FocusedQuarvoTableView();
        path << QStringLiteral("%1%2").arg(view == Root ? QLatin1Char('m') : QLatin1Char('d')).arg(view->FocusedRow());
        Grid->Navigate(TEditorNavigation::engd_GotoNext);
    }
    EXPECT_EQ(path, QStringList({"m0", "d0", "d1", "d2", "m1"}));
    Grid->GotoPrev();   // from m2
    EXPECT_EQ(Root->FocusedRow(), 1);
    Grid->GotoPrev();
    // Going back from m1 enters the open detail view at its last row, not at its first. Three
    // further steps pass d1 and d0 and end on the master row.
    EXPECT_EQ(Grid->FocusedQuarvoTableView(), detail);
    EXPECT_EQ(detail->FocusedRow(), 2);
    Grid->GotoPrev();
    Grid->GotoPrev();
    Grid->GotoPrev();
    EXPECT_EQ(Grid->FocusedQuarvoTableView(), Root);
    EXPECT_EQ(Root->FocusedRow(), 0);
    Grid->GotoLast();
    EXPECT_EQ(Root->FocusedRow(), 49);
}

TEST_F(GridTest, EditModeFocusesTheFirstRowAndChangesTheEmptyTextOfEveryGrid) {
    TQuarvoCxGrid second(&Window);
    // Both grids take the text from one shared setting. The second grid is never put into edit
    // mode itself, so its text shows whether the change reaches grids other than the one being
    // edited.
    auto* secondView = qobject_cast<TQuarvoCxItemView*>(second.QuarvoRootLevelView()->MainView());
    ASSERT_NE(secondView, nullptr);
    EXPECT_EQ(secondView->EmptyText(), QStringLiteral("<No data to display>"));
    EXPECT_EQ(Root->FocusedRow(), -1);
    Grid->BeginDataEdit();
    EXPECT_TRUE(Grid->DataEditMode());
    // Without a focused row, entering edit mode picks the first one. Tests that depend on a
    // selection have to allow for this.
    EXPECT_EQ(Root->FocusedRow(), 0);
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Table->GetRecord(0));
    EXPECT_EQ(secondView->EmptyText(), QStringLiteral("<No data to display>\r\nUse the key INS to add a new record."));
    Grid->EndDataEdit();
    EXPECT_EQ(secondView->EmptyText(), QStringLiteral("<No data to display>"));
    second.WithoutRecordOperation();
    EXPECT_EQ(TQuarvoCxGrid::EmptyViewText(), QStringLiteral("<No data to display>"));
}

TEST_F(GridTest, AnAppendedRecordIsRealAndGoesAgainOnCancel) {
    Grid->AppendRecord();
    EXPECT_EQ(Table->RecordCount(), 50);   // out of edit mode nothing happens
    Grid->BeginDataEdit();
    Grid->AppendRecord();
    ASSERT_EQ(Table->RecordCount(), 51);
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Table->GetRecord(50));
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Inserting);
    // Takes the pending record out of the table again but stays in edit mode. With true, as used
    // further down, edit mode ends as well.
    Grid->CancelDataEdit(false);
    EXPECT_EQ(Table->RecordCount(), 50);
    EXPECT_TRUE(Grid->DataEditMode());
    // A posted record stays.
    Grid->AppendRecord();
    Grid->PostDataEdit();
    Grid->CancelDataEdit(true);
    EXPECT_EQ(Table->RecordCount(), 51);
    EXPECT_FALSE(Grid->DataEditMode());
}

TEST_F(GridTest, APropertyFrameCancelsThePendingEditOfTheGridsInsideIt) {
    TQ3PropertyFrame frame(&Window);
    auto* inner = new QWidget(&frame);
    // The grid is put two levels below the frame, so the frame has to look for grids at any depth
    // and not just among its direct children.
    Grid->setParent(inner);
    Grid->BeginDataEdit();
    Grid->AppendRecord();
    EXPECT_EQ(Table->RecordCount(), 51);
    frame.CancelFrameEditMode();
    EXPECT_EQ(Table->RecordCount(), 50);
    EXPECT_TRUE(Grid->DataEditMode());
    // The frame is a local object and would delete its children at the end of the test, the grid
    // among them. Moving the grid back keeps it alive for TearDown.
    Grid->setParent(&Window);
}

TEST_F(GridTest, SelectedRecordsAreDeletedAfterOneConfirmation) {
    int answer = mrNo;
    // Reads answer at the time of the call through the reference, so setting the variable to mrYes
    // later is enough to change the reply.
    ExecModalHandler = [&](QDialog& Dialog) {
        QString text;
        for (const QLabel* label : Dialog.findChildren<QLabel*>()) text += label->text();
        Dialogs << Dialog.windowTitle() + QLatin1Char('|') + text;
        return answer;
    };
    Root->SetMultiSelect(true);
    EXPECT_TRUE(Root->MultiSelect());
    QItemSelectionModel* selection = Root->MainView()->selectionModel();
    for (const int row : {3, 5})
        selection->select(Root->ViewModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::vector<TQClass_Record*> selected;
    EXPECT_EQ(Root->GetSelectedRecords(selected), 2);
    EXPECT_EQ(Root->SetSelectedRecordsFlag(), 2);
    EXPECT_TRUE(Table->GetRecord(3)->RecordSelected);
    EXPECT_FALSE(Table->GetRecord(4)->RecordSelected);
    Grid->DeleteRecord();   // out of edit mode nothing happens
    EXPECT_TRUE(Dialogs.isEmpty());
    Grid->BeginDataEdit();   // focuses and selects the first row
    // Entering edit mode has selected row 0. If that selection stayed, the confirmation would
    // speak of three records instead of two.
    selection->clearSelection();
    for (const int row : {3, 5})
        selection->select(Root->ViewModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Grid->DeleteRecord();
    // After No the records are still there, but their selection is gone. The rows must be selected
    // again before the second attempt.
    EXPECT_EQ(Table->RecordCount(), 50);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Dialogs[0].startsWith(QStringLiteral("Delete records|You are about to delete 2 record(s).")));
    EXPECT_FALSE(selection->hasSelection());   // No drops the selection
    answer = mrYes;
    for (const int row : {3, 5})
        selection->select(Root->ViewModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Grid->DeleteRecord();
    EXPECT_EQ(Table->RecordCount(), 48);
    // Rows 3 and 5 were deleted. C04 between them must survive, which would fail if the second
    // deletion used positions that the first had shifted.
    EXPECT_EQ(Table->FindRecordByString(QStringLiteral("C03"), QStringLiteral("CODE")), nullptr);
    EXPECT_NE(Table->FindRecordByString(QStringLiteral("C04"), QStringLiteral("CODE")), nullptr);
}

TEST_F(GridTest, TheHeaderMenuGetsTheProgramsItemsOnceInTheirOrder) {
    Grid->HeaderMenuPopup(Root, 3);
    EXPECT_FALSE(ActionNames().contains(QStringLiteral("QuarvoMenuLongShort")));
    Grid->ShowQuarvoMenus = true;
    Grid->AllowUserEditUnit = true;
    Grid->QGrid_OnSearchColumnEvent = [](TQuarvoCxTableView*) {};
    Grid->HeaderMenuPopup(Root, 3);
    // Called twice on purpose. The menu object is kept between popups, so items added without a
    // check would appear twice.
    Grid->HeaderMenuPopup(Root, 3);
    const QStringList names = ActionNames();
    ASSERT_GE(names.size(), 5);
    EXPECT_EQ(names.mid(0, 5), (QStringList{QStringLiteral("QuarvoMenuUCS"), QStringLiteral("QuarvoMenuLongShort"),
                                            QStringLiteral("QuarvoMenuUnits"), QStringLiteral("QuarvoMenuSearchCol"),
                                            QStringLiteral("QuarvoSeparator")}));
    EXPECT_EQ(names.count(QStringLiteral("QuarvoMenuLongShort")), 1);
    const auto action = [&](const char* AName) {
        for (QAction* a : Grid->HeaderMenu()->actions())
            if (a->objectName() == QLatin1String(AName)) return a;
        // The cast gives both return statements the type QAction*, without which the return type
        // of the lambda could not be deduced.
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_EQ(action("QuarvoMenuUCS")->text(), QStringLiteral("Measurement unit..."));
    EXPECT_EQ(action("QuarvoMenuSearchCol")->text(), QStringLiteral("Search field..."));
    EXPECT_EQ(action("QuarvoMenuLongShort")->text(), QStringLiteral("Short field name"));
    EXPECT_EQ(action("QuarvoMenuUnits")->text(), QStringLiteral("Without measurement units"));
    EXPECT_TRUE(action("QuarvoMenuUCS")->isVisible());
    // The item carries the number of the clicked column as its data, so code that handles it can
    // tell for which column the menu was opened.
    EXPECT_EQ(action("QuarvoMenuUCS")->data().toInt(), 3);
    EXPECT_FALSE(action("GroupFooters")->isVisible());
    EXPECT_FALSE(action("FieldChooser")->isVisible());
    // The unit item is hidden for a text column; a click on the units item switches the header.
    Grid->HeaderMenuPopup(Root, 1);
    EXPECT_FALSE(action("QuarvoMenuUCS")->isVisible());
    action("QuarvoMenuUnits")->trigger();
    EXPECT_EQ(Root->ColumnCaption(3), QStringLiteral("Depth"));
    Grid->HeaderMenuPopup(Root, 1);
    // The text names what a click will do next, not the present state. After units were switched
    // off it offers to show them.
    EXPECT_EQ(action("QuarvoMenuUnits")->text(), QStringLiteral("With measurement units"));
}

TEST_F(GridTest, SearchNextAfterTheLastHitReportsNotFound) {
    RecordDialogs();
    Grid->SearchFrom(0);   // no focused field: ends silently
    EXPECT_TRUE(Dialogs.isEmpty());
    Root->GotoRow(0);
    Root->SetFocusedFieldIndex(1);
    // Case is ignored, but the characters must follow each other: N04 does not contain "n4", so
    // the first hit is N40 at record 40.
    Grid->SetSearchText(QStringLiteral("n4"));
    Grid->SearchFrom(0);
    EXPECT_EQ(Root->FocusedQuarvoRecordIndex(), 40);
    // N49 is itself a hit. The search for the next one starts behind the focused record, finds
    // nothing more and leaves the focus where it is.
    Root->SetFocusedQuarvoRecordIndex(49);
    Grid->Search_Next();
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringLiteral("Search for|The term 'n4' was not found (anymore)!"));
    EXPECT_EQ(Root->FocusedQuarvoRecordIndex(), 49);
}

TEST_F(GridTest, SearchStartAsksForTheTextAndSearchesFromTheFirstRecord) {
    EXPECT_THROW(Grid->Search_Start(), EQuarvoError);
    QStringList asked;
    QString answer = QStringLiteral("n07");
    // Takes the place of the input dialog. AText arrives with the last search text and leaves with
    // the new one, and a false result counts as cancelled.
    QuarvoCxGridSearchDialog = [&](quint16 ACaptionID, QString& AText, int AMaxLength) {
        asked << QStringLiteral("%1 %2 %3").arg(ACaptionID).arg(AText).arg(AMaxLength);
        AText = answer;
        return !answer.isEmpty();
    };
    // The focus starts behind the record that is looked for. Reaching record 7 proves that the
    // search begins at the first record and not at row 30.
    Root->GotoRow(30);
    Root->SetFocusedFieldIndex(1);
    Grid->Search_Start();
    EXPECT_EQ(Root->FocusedQuarvoRecordIndex(), 7);
    EXPECT_EQ(Grid->SearchText(), QStringLiteral("n07"));
    answer.clear();
    Grid->Search_Start();   // cancelled: nothing changes
    // The two blanks in the first entry enclose an empty text, since nothing had been searched
    // before. The second call offers the previous term. It also set the text to empty, but as it
    // returned false the grid kept "n07".
    EXPECT_EQ(asked, (QStringList{QStringLiteral("1693  255"), QStringLiteral("1693 n07 255")}));
    EXPECT_EQ(Grid->SearchText(), QStringLiteral("n07"));
}

TEST_F(GridTest, TheViewDropDownListsEveryViewAndSelectsTheCurrentOne) {
    TQuarvoCBDropDownList dropDown;
    Grid->SetViewSettingsDropDown(&dropDown);
    TQClass_QuarvoCxUserView* user = Root->QuarvoCxUserView();
    user->ViewNeeded(QStringLiteral("Mine"));
    // Differs from the stored name in case. The list must still select "Mine", while the grid
    // reports the name as it was given here.
    user->SetLastView(QStringLiteral("mine"));
    Grid->RefreshViewSettingsDropDown();
    ASSERT_EQ(dropDown.count(), 2);
    EXPECT_EQ(dropDown.itemText(0), QStringLiteral("<User defined view>"));
    EXPECT_EQ(dropDown.currentText(), QStringLiteral("Mine"));
    EXPECT_EQ(Grid->CurrentViewSettingsName(), QStringLiteral("mine"));
    // A language change shows the default view's name in the new language.
    dropDown.setItemText(0, QStringLiteral("<old language>"));
    Grid->LanguageChanged();
    EXPECT_EQ(dropDown.itemText(0), QStringLiteral("<User defined view>"));
    EXPECT_EQ(dropDown.currentText(), QStringLiteral("Mine"));
    // The current view, which holds no columns yet, applies without changing the columns.
    EXPECT_NO_THROW(Grid->InitializeViewSettings());
    EXPECT_EQ(Root->ColumnCount(), 7);
    // The list is a local object and is gone before TearDown runs, so the grid must stop referring
    // to it first.
    Grid->SetViewSettingsDropDown(nullptr);
}

TEST_F(GridTest, TheMessageHandlerTakesOnlyCode75WithArgument2) {
    RecordDialogs();
    // The handler recognises the message by the number registered for this name, so the string has
    // to match the one it uses.
    static const QEvent::Type MQ3 = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    Root->ValidInfo().ErrorMessage = QStringLiteral("wrong");
    PostMessage(Root->MessageHandler(), MQ3, 75, 1);
    // The message is queued, not delivered at once. Without processing events here, the empty list
    // below would prove nothing about the argument 1.
    QApplication::processEvents();
    EXPECT_TRUE(Dialogs.isEmpty());
    PostMessage(Root->MessageHandler(), MQ3, 75, 2);
    QApplication::processEvents();
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Dialogs[0].endsWith(QStringLiteral("|wrong")));
}

TEST_F(GridTest, ScrollingALargeTableReadsOnlyTheRecordsAroundTheShownRows) {
    auto big = MakeTable({{"NAME", "C", 20, 0}, {"VALUE", "N", 20, 4}});
    for (int i = 0; i < 100000; ++i) {
        TQClass_Record* record = big->AppendRecord();
        record->SetValue(0, QStringLiteral("R%1").arg(i));
        record->SetValueReal(1, i * 0.5);
    }
    TQuarvoCxGrid grid(&Window);
    grid.resize(800, 400);
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(big.get(), true);
    grid.show();
    QApplication::processEvents();
    // Loading and the first display read records too. The counter starts again here, so that what
    // follows measures the jump to the end of the table and nothing before it.
    view->QuarvoCxDataSource()->ResetRecordReads();
    view->GotoRow(99990);
    // Paints at once, so the cells at the new position are really read before the counter is
    // taken.
    view->MainView()->viewport()->repaint();
    QApplication::processEvents();
    const qint64 reads = view->QuarvoCxDataSource()->RecordReads();
    // Zero reads would mean that nothing was painted or counted, which would make the upper limit
    // meaningless. The limit of 2000 is two percent of the records and leaves room for rows around
    // the visible ones.
    EXPECT_GT(reads, 0);
    EXPECT_LT(reads, 2000);
    EXPECT_EQ(view->FocusedQuarvoRecord(), big->GetRecord(99990));
    grid.ReleaseViews();
}

TEST_F(GridTest, ComboListsTakeTheRestrictionWhileTheFieldKeepsTheListWithoutTheCategory) {
    // The global takes over the raw pointer. The registration must exist before the dictionary is
    // created in it and before the field refers to that dictionary by name.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TStringList items;
    // A line holds a code and its text, separated by a tab. "Sand" and "sand" differ in case
    // alone, so that the list has to tell them apart.
    for (const char* line : {"sa\tSand", "gs\tGravel", "cl\tClay", "si\tsand"}) items.Add(QString::fromUtf8(line));
    TQClass_Dictionary* dictionary = QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("SOIL"), QStringLiteral("SOIL"), 5, items);
    // Sand is put in category BY and Gravel in HE, while Clay and the second sand have none. Codes
    // without a category must pass the restriction, so Gravel is the one to drop out.
    dictionary->Codes()->FindCode(QStringLiteral("sa"), false)->SetCodeCategories(QStringLiteral("BY"));
    dictionary->Codes()->FindCode(QStringLiteral("gs"), false)->SetCodeCategories(QStringLiteral("HE"));
    Field(6)->SetField_Dic(QStringLiteral("SOIL"));
    Grid->QGrid_OnDictionaryRestriction = [](TObject*, TQClass_Table*, TQClass_Record*, int FieldIndex,
                                             TDictionaryQueryRestriction& Restriction) {
        Restriction.InputCategory = QStringLiteral("BY");
        return FieldIndex == 6;
    };
    Root->RefreshDictionaryItems(Table->GetRecord(0));
    const auto& combo = static_cast<TQuarvoCxComboBoxProperties*>(Root->ColumnProperties(6))->Items();
    // The list starts with an empty entry and is sorted by text. As the second sand has the same
    // text apart from case, its code is added in brackets, which keeps the two choices distinct.
    EXPECT_EQ(combo.Text(), QStringLiteral("\r\nClay\r\nSand\r\nsand [si]\r\n"));
    EXPECT_EQ(Field(6)->ValidateOptions()->DictionaryLongItems().Text(),
              QStringLiteral("\r\nClay\r\nGravel\r\nSand\r\nsand [si]\r\n"));
    // With the event flag a record is needed.
    Field(6)->ValidateOptions()->SetDictionaryLongItems(TStringList());
    Root->RefreshRestrictedDictionaryItems(nullptr);
    // The list was emptied just before, so a count of zero shows that the call without a record
    // filled nothing in.
    EXPECT_EQ(Field(6)->ValidateOptions()->DictionaryLongItems().Count(), 0);
}

TEST_F(GridTest, TimeStampsShowMillisecondsOnlyWhenTheyHaveThem) {
    const QString with = TQuarvoCxTableView::TimeStampDisplayText(EncodeDateTime(2024, 3, 5, 14, 7, 9, 250));
    const QString without = TQuarvoCxTableView::TimeStampDisplayText(EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    EXPECT_TRUE(with.endsWith(QStringLiteral(":250"))) << with;
    EXPECT_EQ(with.left(without.size()), without);
    // The milliseconds are appended as a colon and three digits, four characters in all, and the
    // text before them is the same in both cases. A time stamp of 0 counts as empty and gives no
    // text.
    EXPECT_EQ(with.size(), without.size() + 4);
    EXPECT_TRUE(TQuarvoCxTableView::TimeStampDisplayText(0).isEmpty());
}

TEST_F(GridTest, DateColumnsOfferThePastAndTheFutureAndTheRestUnlessRemoved) {
    // Column 0 holds text and has no date choices at all. Columns 4 and 5, a date and a time
    // stamp, both do.
    EXPECT_TRUE(Root->DateFilterItems(0).isEmpty());
    const QStringList all = Root->DateFilterItems(4);
    EXPECT_TRUE(all.contains(QStringLiteral("Today")));
    EXPECT_FALSE(all.contains(QStringLiteral("Tomorrow")));
    Root->SetRemoveSpecialDateFilters(true);
    // With the special filters removed, two entries are left in this order. Today and the rest of
    // the relative dates are gone for time stamps too.
    EXPECT_EQ(Root->DateFilterItems(5), (QStringList{QStringLiteral("Past"), QStringLiteral("Future")}));
}

} // namespace
