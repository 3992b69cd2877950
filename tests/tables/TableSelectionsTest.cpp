// Sorting, selections into other tables, runs of measurements and the measurement-record searches of an
// in-memory table.
#include "RecordTableFixture.h"

#include "base/EQuarvoError.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "runtime/ui/TQAction.h"
#include "tables/TSortTableData.h"

#include <QStringList>
#include <vector>

namespace quarvo::test {
namespace {

// Exercises operations that reorder, filter or search a whole in-memory table: sorting by one or
// two keys, copying or reducing by a textual condition, keeping runs of regular measurements, and
// grouping or locating samples by moment. Tables are filled from semicolon-separated rows, and
// most results are read back as the text of one column, so the ids in column 0 show both which
// records are left and their order. The remaining tests compare record pointers, or check that
// records survive errors, cancelled walks and the end of another container.
class TableSelectionsTest : public QuarvoTest {};

// ID 0 (number), NAME 1 (text), DATE 2 (date), VAL 3 (number), FLAG 4 (number).
std::unique_ptr<TQClass_Table> MakeValues() {
    return MakeTable(
        {{"ID", "N", 10, 0}, {"NAME", "C", 20, 0}, {"DATE", "D", 19, 0}, {"VAL", "N", 10, 2}, {"FLAG", "N", 2, 0}});
}

// Empty parts are kept by the split, so 1;;;3 puts 3 into field 3 and leaves fields 1 and 2 empty.
// A row may be shorter than the table; its last fields are then not set at all.
void AddRows(TQClass_Table& ATable, const QStringList& ARows) {
    for (const QString& row : ARows) {
        const QStringList values = row.split(QLatin1Char(';'));
        TQClass_Record* record = ATable.AppendRecord();
        for (int i = 0; i < values.size(); ++i) record->SetValue(i, values[i]);
    }
}

QStringList Column(const TQClass_Table& ATable, int AField) {
    QStringList values;
    for (int i = 0; i < ATable.RecordCount(); ++i) values.append(ATable.GetRecord(i)->GetValue(AField));
    return values;
}

TEST_F(TableSelectionsTest, SortingByOneFieldFollowsTheTypeLetter) {
    struct Case {
        int Field;
        const char* Type;
        QStringList Expected;
    };
    // VAL: 3, missing, 1, 3; NAME: b, B, a, b; DATE: the same day at 10:00 and 08:00, then earlier days.
    const std::vector<Case> cases{
        {3, "N", {"2", "3", "1", "4"}},
        {1, "C", {"2", "3", "1", "4"}},
        {1, "M", {"2", "3", "1", "4"}},
        {2, "D", {"4", "3", "1", "2"}},
        {3, "X", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        auto table = MakeValues();
        AddRows(*table, {"1;b;01.03.2024 10:00:00;3", "2;B;01.03.2024 08:00:00;", "3;a;28.02.2024;1",
                         "4;b;01.01.2020;3"});
        table->SortBySingleField(c.Field, QLatin1Char(c.Type[0]));
        EXPECT_EQ(Column(*table, 0), c.Expected) << c.Type;
        // SortBySingleField renumbers the records to their new places, counted from 1, and does so
        // for the unknown type letter as well.
        for (int i = 0; i < table->RecordCount(); ++i) EXPECT_EQ(table->GetRecord(i)->SortID, i + 1);
    }
}

TEST_F(TableSelectionsTest, SortByFieldWithTwoKeysAndReversedOrder) {
    auto table = MakeValues();
    AddRows(*table, {"1;a;;3", "2;b;;", "3;c;;1", "4;d;;3", "5;e;;1"});
    // The third argument reverses the first key, the fourth the second key; -1 means there is no
    // second key. Reversing without one mirrors the whole result, ties included: 2 3 5 1 4 becomes
    // 4 1 5 3 2.
    table->SortByField(3, -1, false, false);
    EXPECT_EQ(Column(*table, 0), QStringList({"2", "3", "5", "1", "4"}));
    // The sort numbers stay, so equal records keep their first order on every sort.
    table->SortByField(3, -1, true, false);
    EXPECT_EQ(Column(*table, 0), QStringList({"4", "1", "5", "3", "2"}));
    // Missing values still lead, then VAL 1 and VAL 3 ascending, but within equal VAL the ids now
    // descend: 5 before 3 and 4 before 1.
    table->SortByField(3, 0, false, true);
    EXPECT_EQ(Column(*table, 0), QStringList({"2", "5", "3", "4", "1"}));
    table->SortByField(3, 1, false, false);
    EXPECT_EQ(Column(*table, 0), QStringList({"2", "3", "5", "1", "4"}));

    // A first key outside the fields does nothing; a second one raises.
    table->SortByField(9, -1, true, false);
    EXPECT_EQ(Column(*table, 0), QStringList({"2", "3", "5", "1", "4"}));
    EXPECT_THROW(table->SortByField(3, 9, false, false), EArgumentOutOfRangeException);
    EXPECT_EQ(table->RecordCount(), 5);
}

TEST_F(TableSelectionsTest, AuxiliarySortListOwnsNothing) {
    auto table = MakeValues();
    AddRows(*table, {"1;;;2", "2;;;1"});
    {
        // The inner block ends the list before the table is counted. If the list freed what it
        // collected, the table would be left with dangling records.
        TSortTableData list;
        for (int i = 0; i < 2; ++i) list.AddToCollector(table->GetRecord(i));
        list.SortFieldNr = 3;
        list.SortFieldType = QLatin1Char('N');
        list.SortUp();
        EXPECT_EQ(list.At(0), table->GetRecord(1));
    }
    EXPECT_EQ(table->RecordCount(), 2);
}

TEST_F(TableSelectionsTest, GetSelectionCopiesTheSelectedRecords) {
    auto source = MakeValues();
    AddRows(*source, {"1;a", "2;b", "3;c", "4;d"});
    auto destination = MakeValues();
    AddRows(*destination, {"9;old"});
    // The destination is replaced, not extended: its old row 9 is gone. %LAST selects just the
    // final record, and the two characters passed along are the wildcards for text patterns.
    source->GetSelection(QStringLiteral("%LAST"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(Column(*destination, 0), QStringList({"4"}));
    // Ids 2, 3 and 4 pass the first part and the name c drops 3. The result must hold copies, as
    // the pointer check below shows, because both tables free their own records.
    source->GetSelection(QStringLiteral("$ID$ >= 2 and $NAME$ <> 'c'"), destination.get(), QLatin1Char('%'),
                         QLatin1Char('_'));
    EXPECT_EQ(Column(*destination, 0), QStringList({"2", "4"}));
    EXPECT_NE(destination->GetRecord(0), source->GetRecord(1));
    EXPECT_EQ(source->RecordCount(), 4);
    // Either table may go first: each frees only its own records.
    destination.reset();
    EXPECT_EQ(Column(*source, 0), QStringList({"1", "2", "3", "4"}));

    // A cancelled walk selects no further record; the records not decided stay in a reduced table.
    ProgressCancelled = true;
    auto cancelled = MakeValues();
    source->GetSelection(QStringLiteral("$ID$ > 1"), cancelled.get(), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(cancelled->RecordCount(), 0);
    source->TryMakeSelection(QStringLiteral("$ID$ > 1"), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(source->RecordCount(), 4);
}

TEST_F(TableSelectionsTest, AFaultySelectionRaisesAndKeepsBothTables) {
    // Lets the test read the usage count. It has to be back at 0 after the failed selection,
    // although an exception ended the walk early.
    QAction = new TQAction;
    auto source = MakeValues();
    AddRows(*source, {"1;;;3", "2;;;abc", "3;;;7"});
    auto destination = MakeValues();
    AddRows(*destination, {"9"});
    try {
        // Record 1 is compared as 3 > 5 and does not match; record 2 puts the text abc against a
        // number and raises. Record 3 would match but is not reached. The destination still holds
        // its 9 afterwards, so it may be changed only once the walk has succeeded.
        source->GetSelection(QStringLiteral("$VAL$ > 5"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the error number and the reduced condition in the message are checked too.
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 3291);
        EXPECT_EQ(E.Message, QStringLiteral("Logical condition error:\r\n\r\n$VAL$ > 5\r\n\r\nreduced to:\r\n\r\n"
                                            "'abc' > 5"));
    }
    EXPECT_EQ(QAction->UsageCnt(), 0);
    EXPECT_EQ(source->RecordCount(), 3);
    EXPECT_EQ(Column(*destination, 0), QStringList({"9"}));

    // TryMakeSelection swallows the error and keeps every record; a sound one reduces the table.
    source->TryMakeSelection(QStringLiteral("$VAL$ > 5"), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(Column(*source, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(QAction->UsageCnt(), 0);
    source->TryMakeSelection(QStringLiteral("$ID$ <> 2"), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(Column(*source, 0), QStringList({"1", "3"}));
    // An empty condition restricts nothing, so both remaining records stay.
    source->TryMakeSelection(QString(), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(source->RecordCount(), 2);
}

TEST_F(TableSelectionsTest, PrepareDataForCalulationFiltersACopy) {
    auto source = MakeTable({{"ID", "N", 10, 0}, {"INVID", "C", 16, 0}}, 8);
    AddRows(*source, {"1;A", "2;B", "3;A", "4;C"});
    TStringList invids;
    invids.Add(QStringLiteral("A"));
    invids.Add(QStringLiteral("C"));
    TStringList selectors;
    selectors.Add(QStringLiteral("$ID$ > 1"));
    selectors.Add(QStringLiteral("$NOSUCH$ > 1"));
    auto table = CreateRoot<TQClass_Table>();
    // The id list keeps records 1, 3 and 4, then the first selector drops 1. The selector with the
    // unknown field neither raises nor removes a record. Filtering works on a copy, so the source
    // keeps its four records.
    table->PrepareDataForCalulation(source.get(), &invids, QString(), selectors);
    EXPECT_EQ(Column(*table, 0), QStringList({"3", "4"}));
    EXPECT_EQ(source->RecordCount(), 4);

    // A general data table keeps all or nothing by the location's id.
    auto general = MakeTable({{"ID", "N", 10, 0}}, 1);
    AddRows(*general, {"1", "2"});
    // This table has no INVID field to compare per record, so the id passed in decides for the
    // table as a whole: A is in the list and both records stay, B is not and both go.
    general->RemoveRecordsNotInINVIDList(&invids, QStringLiteral("A"));
    EXPECT_EQ(general->RecordCount(), 2);
    general->RemoveRecordsNotInINVIDList(&invids, QStringLiteral("B"));
    EXPECT_EQ(general->RecordCount(), 0);
}

TEST_F(TableSelectionsTest, SelectByMesFrequencyKeepsRunsAndMarksTheirEnds) {
    auto table = MakeValues();
    // Daily values 1 to 4 March, a gap of ten days, a lone value, another gap, then 30 March to 1 April.
    AddRows(*table, {"1;;01.03.2024", "2;;02.03.2024", "3;;03.03.2024", "4;;04.03.2024", "5;;14.03.2024",
                     "6;;30.03.2024", "7;;31.03.2024", "8;;01.04.2024"});
    // Accepts spacings from 1 to 2 days, both bounds included. Record 5 lies 10 days after its
    // predecessor and 16 before its successor, so it belongs to no run and is removed. The last
    // record of each run, 4 and 8, gets a 1 in FLAG, so the runs can still be told apart.
    table->SelectByMesFrequency(2, true, 1, true, 2);
    EXPECT_EQ(Column(*table, 0), QStringList({"1", "2", "3", "4", "6", "7", "8"}));
    EXPECT_EQ(Column(*table, 4), QStringList({"", "", "", "1", "", "", "1"}));

    // Open bounds: a spacing of exactly 1 day is no longer accepted.
    auto open = MakeValues();
    AddRows(*open, {"1;;01.03.2024", "2;;02.03.2024", "3;;03.03.2024"});
    // With the lower bound excluded, the daily spacing no longer links neighbours. Each record
    // stands alone and the table ends up empty.
    open->SelectByMesFrequency(2, false, 1, true, 2);
    EXPECT_EQ(open->RecordCount(), 0);
}

// SMPID 0, SMPDATE 1, SMPTIME 2, SMPNAME 3, INVID 4.
std::unique_ptr<TQClass_Table> MakeSamples() {
    return MakeTable({{"SMPID", "C", 10, 0}, {"SMPDATE", "D", 10, 0}, {"SMPTIME", "C", 5, 0},
                      {"SMPNAME", "C", 10, 0}, {"INVID", "C", 16, 0}});
}

TEST_F(TableSelectionsTest, MeasurementsAtTheSameMomentFormGroups) {
    auto table = MakeSamples();
    AddRows(*table, {"A;01.03.2024;10:00;s1", "X;01.03.2024;11:00;s1", "B;01.03.2024;10:00;s1",
                     "C;01.03.2024;10:00;s2", "N;;;s1", "M;;;s1"});
    TStringList list;
    TStringList names;
    // Without the name, A, B and C share 10:00 and form one group; X is alone at 11:00 and is not
    // listed. N and M have no date, and two missing moments do not make a group. The label starts
    // with a space because the name part stays empty.
    table->FindMultipleMesRecords(list, names, false);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), QStringLiteral("A|B|C"));
    EXPECT_EQ(names.Strings(0), QStringLiteral(" 01.03.2024 10:00\t(3)"));
    // With true the sample name must match as well, which takes C out. Both lists hold only the
    // new group afterwards, so they are refilled and not appended to.
    table->FindMultipleMesRecords(list, names, true);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), QStringLiteral("A|B"));
    EXPECT_EQ(names.Strings(0), QStringLiteral("s1 01.03.2024 10:00\t(2)"));

    std::vector<TQClass_Record*> records;
    // Takes the joined ids in the form the group list delivers them. The unknown Q is skipped
    // without leaving a null entry in the result.
    table->GetMultipleMesRecords(QStringLiteral("A|Q|C"), records);
    EXPECT_EQ(records, (std::vector<TQClass_Record*>{table->GetRecord(0), table->GetRecord(3)}));
}

TEST_F(TableSelectionsTest, FindBoundRecordsAroundAMoment) {
    auto table = MakeSamples();
    AddRows(*table, {"A;01.03.2024;08:00;;I1", "B;01.03.2024;10:00;;I1", "C;01.03.2024;09:00;;I2",
                     "D;01.03.2024;12:00;;I1", "E;01.03.2024;14:00;;I1", "F;;;;I1"});
    const TDateTime moment = EncodeDate(2024, 3, 1) + EncodeTime(10, 0, 0, 0);
    TQClass_Record* before = nullptr;
    TQClass_Record* exact = nullptr;
    TQClass_Record* after = nullptr;
    // Only records of I1 count: C at 09:00 is closer than A but belongs to I2. Before and after
    // are the nearest ones, so D at 12:00 wins over E at 14:00, and F is passed over for lack of a
    // date.
    table->FindBoundRecords(moment, QStringLiteral("I1"), before, exact, after);
    EXPECT_EQ(before, table->GetRecord(0));
    EXPECT_EQ(exact, table->GetRecord(1));
    EXPECT_EQ(after, table->GetRecord(3));
    // The three pointers still hold the previous results here, so the call has to set them to null
    // itself when nothing matches.
    table->FindBoundRecords(moment, QStringLiteral("I9"), before, exact, after);
    EXPECT_EQ(before, nullptr);
    EXPECT_EQ(exact, nullptr);
    EXPECT_EQ(after, nullptr);
}

} // namespace
} // namespace quarvo::test
