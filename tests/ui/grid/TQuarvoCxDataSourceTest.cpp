// The model of a grid level over an in-memory table: master/detail/sub-detail keys, appending into a detail
// level, typed values and units, the one-shot skip of the grid's own write-back.
#include "platform/FormatSettings.h"
#include "platform/Variants.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/UnitCatalogueFixture.h"
#include "ui/grid/TQuarvoCxDataSource.h"

using namespace quarvo;
using quarvo::test::MakeTable;

namespace {

// Runs a grid level's data source directly against small in-memory tables, without a grid. A
// source built with -1, -1 is a top level that shows every record, while a detail source shows the
// records whose key field equals the key of the master record given by SetMaster, and that master
// may itself be a detail source. Each test builds its sources as locals over the fixture's tables
// or a table of its own, changes data through the source or behind it, and compares the source's
// rows with the table underneath.
class GridDataSourceTest : public QuarvoTest {
protected:
    // The detail records of A are kept apart on purpose: A1 is table record 0 and A2 is table
    // record 2, with B1 between them. The same holds for x1 and x3 in Sub. A test that confused a
    // level's row numbers with table record numbers would therefore fail.
    void SetUp() override {
        QuarvoTest::SetUp();
        Master = MakeTable({{"KEY", "C", 10, 0}, {"NAME", "C", 20, 0}});
        Detail = MakeTable({{"MKEY", "C", 10, 0}, {"DKEY", "C", 10, 0}});
        Sub = MakeTable({{"DKEYREF", "C", 10, 0}, {"X", "C", 10, 0}});
        Add(*Master, {"A", "first"});
        Add(*Master, {"B", "second"});
        Add(*Master, {"", "no key"});
        Add(*Detail, {"A", "A1"});
        Add(*Detail, {"B", "B1"});
        Add(*Detail, {"A", "A2"});
        Add(*Sub, {"A2", "x1"});
        Add(*Sub, {"B1", "x2"});
        Add(*Sub, {"A2", "x3"});
    }
    // Values go to the fields by position, starting at field 0, so their order must follow the
    // field list given to MakeTable.
    static void Add(TQClass_Table& ATable, std::initializer_list<const char*> AValues) {
        TQClass_Record* record = ATable.AppendRecord();
        int i = 0;
        for (const char* value : AValues) record->SetValue(i++, QLatin1String(value));
    }
    // The sources receive plain pointers to these tables. As locals of a test body they are gone
    // before the fixture releases the tables.
    std::unique_ptr<TQClass_Table> Master, Detail, Sub;
};

TEST_F(GridDataSourceTest, DetailCountsFollowTheMasterKeyThroughEveryLevel) {
    TQuarvoCxDataSource top(Master.get(), -1, -1);
    TQuarvoCxDataSource detail(Detail.get(), 0, 0);
    // The first number is the key field in the master's table, the second the key field in the
    // source's own table: DKEY is field 1 of Detail and DKEYREF is field 0 of Sub.
    TQuarvoCxDataSource sub(Sub.get(), 1, 0);
    // Attached before the first SetMaster, so the row changes made by each new master happen under
    // the tester too.
    for (TQuarvoCxDataSource* source : {&top, &detail, &sub}) test::AttachModelTester(source);
    EXPECT_EQ(top.GetRecordCount(), 3);
    EXPECT_EQ(top.GetMasterKey(), QString());

    struct Case { int MasterRecord; const char* Key; int Count; };
    // One detail source is moved from master to master, so each count must replace the previous
    // one: A has A1 and A2, B has B1, and the empty key has none.
    for (const Case c : {Case{0, "A", 2}, Case{1, "B", 1}, Case{2, "", 0}}) {
        detail.SetMaster(&top, c.MasterRecord);
        EXPECT_EQ(detail.GetMasterKey(), QLatin1String(c.Key)) << c.MasterRecord;
        EXPECT_EQ(detail.rowCount(), c.Count) << c.MasterRecord;
    }
    // The second detail record of "A" is A2: the sub-detail resolves its key through both levels.
    detail.SetMaster(&top, 0);
    // The 1 counts rows of the detail level, not records of the table. With A as master, row 1 is
    // A2, although table record 1 is B1.
    sub.SetMaster(&detail, 1);
    EXPECT_EQ(sub.GetMasterKey(), QStringLiteral("A2"));
    ASSERT_EQ(sub.GetRecordCount(), 2);
    EXPECT_EQ(sub.GetRecordHandle(1)->GetValue(1), QStringLiteral("x3"));
    // The index is again relative to the level: table record 2 is the second record of A2, hence
    // 1, while record 1 belongs to B1 and is not found.
    EXPECT_EQ(sub.RecordIndexOf(Sub->GetRecord(2)), 1);
    EXPECT_EQ(sub.RecordIndexOf(Sub->GetRecord(1)), -1);
    EXPECT_EQ(sub.GetRecordHandle(2), nullptr);
    EXPECT_EQ(sub.GetRecordHandle(-1), nullptr);
    // Below a master without key there is nothing.
    detail.SetMaster(&top, 2);
    // The detail level is empty now, so row 0 does not exist in it. The sub-detail must answer
    // with no records rather than keep those of A2.
    sub.SetMaster(&detail, 0);
    EXPECT_EQ(sub.GetRecordCount(), 0);
}

TEST_F(GridDataSourceTest, AppendingInADetailLevelFillsTheKeyAndAnEmptyKeyTakesNone) {
    TQuarvoCxDataSource top(Master.get(), -1, -1);
    TQuarvoCxDataSource detail(Detail.get(), 0, 0);
    test::AttachModelTester(&detail);
    detail.SetMaster(&top, 1);
    // The new record gets its key from the master, otherwise it would not belong to the level it
    // was added to. The level grows from 1 to 2, the table from 3 to 4.
    TQClass_Record* record = detail.AppendRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetValue(0), QStringLiteral("B"));
    EXPECT_EQ(detail.rowCount(), 2);
    EXPECT_EQ(Detail->RecordCount(), 4);
    // Inserting before B1, table record 1, puts the new record first in the level of B as well.
    TQClass_Record* inserted = detail.InsertRecord(Detail->GetRecord(1));
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->GetValue(0), QStringLiteral("B"));
    EXPECT_EQ(detail.GetRecordHandle(0), inserted);

    // Without a master key there is nothing to fill in, so the append is refused and the table
    // keeps its 5 records.
    detail.SetMaster(&top, 2);
    EXPECT_EQ(detail.AppendRecord(), nullptr);
    EXPECT_EQ(Detail->RecordCount(), 5);

    // The inserted record belongs to B, so the level returns to B before deleting it. B1 and the
    // appended record remain.
    detail.SetMaster(&top, 1);
    detail.DeleteRecord(inserted);
    EXPECT_EQ(detail.rowCount(), 2);
    EXPECT_EQ(Detail->RecordCount(), 4);
}

TEST_F(GridDataSourceTest, ValuesAreTypedByValidationAndRealsShowInTheUserEditUnit) {
    test::InstallUnitCatalogue();
    auto table = MakeTable({{"TEXT", "C", 10, 0}, {"COUNT", "N", 5, 0}, {"MASS", "N", 20, 4}, {"DAY", "D", 10, 0}});
    TQClass_FieldDef* mass = table->TableStructure()->GetFieldDefs()->FieldDef(2);
    // Stored unit and edit unit differ, so a missing conversion shows up as a factor of 1000: the
    // stored 1.5 g must read as 1500 mg.
    mass->SetField_Unit(QStringLiteral("g"));
    mass->UserEditUnitSymbol = QStringLiteral("mg");
    table->TableStructure()->PrepareValidationOptions();
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(0, QStringLiteral("abc"));
    record->SetValue(1, QStringLiteral("12"));
    record->SetValue(2, QStringLiteral("1.5"));
    record->SetValueDate(3, EncodeDate(2024, 2, 29));

    TQuarvoCxDataSource source(table.get(), -1, -1);
    source.SetColumnFields({0, 1, 2, 3});
    EXPECT_EQ(source.GetValue(record, 0), QVariant(QStringLiteral("abc")));
    // COUNT has no decimals and must arrive as an integer. The type is checked apart from the
    // value, because VarAsInt32 alone would not show which type was delivered.
    EXPECT_EQ(VarType(source.GetValue(record, 1)), VarType(QVariant(int(0))));
    EXPECT_EQ(VarAsInt32(source.GetValue(record, 1)), 12);
    EXPECT_NEAR(VarAsDouble(source.GetValue(record, 2)), 1500.0, 1e-9);
    EXPECT_EQ(source.GetValue(record, 3), VarFromDate(EncodeDate(2024, 2, 29)));
    EXPECT_TRUE(VarIsNull(source.GetValue(nullptr, 0)));

    // Written in mg, kept in g; the record counts as changed; Null empties.
    record->SetRecordState(TRecordState::trst_read);
    // The way back divides: 2500 mg are stored as 2.5 g. The state was set to read just before, so
    // the change to update can only come from this write.
    ASSERT_TRUE(source.setData(source.index(0, 2), 2500.0));
    EXPECT_NEAR(record->GetValueReal(2), 2.5, 1e-9);
    EXPECT_EQ(record->RecordState(), TRecordState::trst_update);
    ASSERT_TRUE(source.setData(source.index(0, 0), VarNull()));
    EXPECT_TRUE(record->GetValueEmpty(0));
    EXPECT_FALSE(source.data(source.index(0, 0), Qt::EditRole).isValid());
}

// The display role is the table's display text for every kind of field: stored texts pass unchanged, numbers and
// dates are converted (here with a decimal comma), and a joined memo shows the text of its whole family.
TEST_F(GridDataSourceTest, TheDisplayRoleIsTheTablesDisplayText) {
    FormatSettings.DecimalSeparator = u',';
    auto table = MakeTable({{"TEXT", "C", 10, 0}, {"COUNT", "N", 5, 0}, {"MASS", "N", 20, 2}, {"DAY", "D", 10, 0},
                            {"MEMO1", "C", 3, 0}, {"MEMO2", "C", 3, 0}});
    table->TableStructure()->PrepareValidationOptions();
    // Field 4 leads the joined memo, so column 4 shows "abc" and "def" together.
    table->TableStructure()->GetFieldDefs()->FieldDef(4)->ValidateOptions()->SetValidateJoinedMemoInput(true);
    TQClass_Record* full = table->AppendRecord();
    full->SetValue(0, QStringLiteral(" a.b "));
    full->SetValue(1, QStringLiteral("12"));
    full->SetValue(2, QStringLiteral("1.256"));
    full->SetValueDate(3, EncodeDate(2024, 2, 29));
    full->SetValue(4, QStringLiteral("abc"));
    full->SetValue(5, QStringLiteral("def"));
    table->AppendRecord();   // every field empty

    TQuarvoCxDataSource source(table.get(), -1, -1);
    source.SetColumnFields({0, 1, 2, 3, 4, 5});
    // Compares all 12 cells with the table's own text, including the row whose fields are empty.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(source.data(source.index(row, column)).toString(),
                      table->Edit_ContentToDisplayControl(table->GetRecord(row), column))
                << row << "/" << column;
    // Fixed texts back up the comparison above, which would also pass if both sides were wrong
    // alike. The dot in a text field stays a dot despite the decimal comma, whereas 1.256 is
    // rounded to the field's two decimals.
    EXPECT_EQ(source.data(source.index(0, 0)).toString(), QStringLiteral(" a.b "));
    EXPECT_EQ(source.data(source.index(0, 2)).toString(), QStringLiteral("1,26"));
    EXPECT_EQ(source.data(source.index(0, 4)).toString(), QStringLiteral("abcdef"));
}

TEST_F(GridDataSourceTest, ARowReadsItsRecordAgainWhenRowsComeOrGo) {
    TQuarvoCxDataSource top(Master.get(), -1, -1);
    test::AttachModelTester(&top);
    top.SetColumnFields({0, 1});
    const auto name = [&top](int ARow) { return top.CellData(ARow, 1, Qt::DisplayRole).toString(); };
    EXPECT_EQ(name(1), QStringLiteral("second"));
    // Row 1 was read just before, so a source that held on to that record would still answer
    // "second".
    top.InsertRecord(Master->GetRecord(1))->SetValue(1, QStringLiteral("inserted"));
    EXPECT_EQ(name(1), QStringLiteral("inserted"));
    top.DeleteRecord(Master->GetRecord(1));
    EXPECT_EQ(name(1), QStringLiteral("second"));
    // Freed behind the model's back, then told.
    Master->DeleteRecord(1);
    top.DataChanged();
    EXPECT_EQ(name(1), QStringLiteral("no key"));
    // The row after the last one, read before and after an append.
    EXPECT_FALSE(top.CellData(2, 1, Qt::DisplayRole).isValid());
    // Row 2 was read as missing a moment ago. That answer must not outlive the append.
    top.AppendRecord()->SetValue(1, QStringLiteral("appended"));
    EXPECT_EQ(name(2), QStringLiteral("appended"));
    EXPECT_FALSE(top.CellData(0, 2, Qt::DisplayRole).isValid());   // no such column
}

TEST_F(GridDataSourceTest, TheSkipFlagDropsExactlyTheNextWrite) {
    TQuarvoCxDataSource source(Master.get(), -1, -1);
    source.SetColumnFields({0, 1});
    TQClass_Record* record = Master->GetRecord(0);
    // The view has written the dictionary choice itself; the grid's write-back of the same edit is dropped.
    record->SetValue(1, QStringLiteral("chosen"));
    // Covers one write only: the next setData is dropped and clears the flag, and the one after it
    // reaches the record.
    source.SetSkipSetValue();
    source.setData(source.index(0, 1), QStringLiteral("typed"));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("chosen"));
    EXPECT_FALSE(source.SkipSetValue());
    source.setData(source.index(0, 1), QStringLiteral("next"));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("next"));
}

} // namespace
