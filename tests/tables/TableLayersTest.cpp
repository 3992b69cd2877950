// Layers with components, depth ranges, detail records and the version/detail views of an in-memory table.
#include "RecordTableFixture.h"

#include "tables/TTable_Records.h"

#include <QStringList>
#include <vector>

namespace quarvo::test {
namespace {

// Exercises an in-memory table through small hand-built record sets: main layers and their
// components, depth ranges, detail rows of a master key, and views filtered by version and detail.
// Builder functions fill a table in a fixed order and the tests then address records by index, so
// reordering a builder changes what the expectations mean. Searches are checked by comparing
// pointers, which shows that they return the stored record itself and not a copy. No table is
// shared between tests, but within a test the inserts and deletes shift the indexes that later
// steps rely on.
class TableLayersTest : public QuarvoTest {};

// A layer table (type 2) with components: LAYERID 0, LAYERCNTR 1, DEPTHFROM 2, DEPTHTO 3.
std::unique_ptr<TQClass_Table> MakeComponentTable() {
    auto table = MakeTable({{"LAYERID", "N", 10, 0}, {"LAYERCNTR", "N", 10, 0}, {"DEPTHFROM", "N", 10, 2},
                            {"DEPTHTO", "N", 10, 2}},
                           2);
    table->TableStructure()->GetDescription()->SetItemOption(3, 8, true);
    return table;
}

// A counter of 0 makes a main layer, a higher one a component of the layer with the same id.
// Depths left out are stored as null strings, which the range tests expect to be treated as
// missing, not as 0. The record belongs to the table; the returned pointer is only borrowed.
TQClass_Record* AddLayer(TQClass_Table& ATable, int ALayerID, int ACounter, const QString& AFrom = QString(),
                         const QString& ATo = QString()) {
    TQClass_Record* record = ATable.AppendRecord();
    record->SetValueInt(0, ALayerID);
    record->SetValueInt(1, ACounter);
    record->SetValue(2, AFrom);
    record->SetValue(3, ATo);
    return record;
}

// Main layers 0 (base 2) and 1 (base 5), layer 1 with the components of counters 1 and 2.
std::unique_ptr<TQClass_Table> MakeLayers() {
    // Fixed indexes for the tests: 0 and 1 are the main layers, 2 and 3 the components of layer 1.
    // The main layers store only a base, component 1 only a top, component 2 neither, so the
    // missing depths have to be derived.
    auto table = MakeComponentTable();
    AddLayer(*table, 0, 0, QString(), QStringLiteral("2"));
    AddLayer(*table, 1, 0, QString(), QStringLiteral("5"));
    AddLayer(*table, 1, 1, QStringLiteral("2.5"), QString());
    AddLayer(*table, 1, 2);
    return table;
}

TEST_F(TableLayersTest, NewLayerRecordsGetTheirLayerIdAndCounter) {
    auto table = MakeLayers();
    // With -1 for both arguments a new main layer goes to the end: ids 0 and 1 are taken, so it
    // gets id 2 and counter 0.
    TQClass_Record* main = table->CreateLayerRecord(-1, -1);
    EXPECT_EQ(table->GetRecord(4), main);
    EXPECT_EQ(main->GetValue(0), QStringLiteral("2"));
    EXPECT_EQ(main->GetValue(1), QStringLiteral("0"));
    EXPECT_EQ(main->RecordState(), TRecordState::trst_update);
    // Layer 1 already has counters 1 and 2, so the new component gets 3. It goes in at index 1 and
    // pushes its own main layer to index 2, so indexes taken before the call are stale while
    // record pointers such as main still hold.
    TQClass_Record* component = table->CreateLayerRecord(1, 1);
    EXPECT_EQ(table->GetRecord(1), component);
    EXPECT_EQ(component->GetValue(0), QStringLiteral("1"));
    EXPECT_EQ(component->GetValue(1), QStringLiteral("3"));
    EXPECT_NE(component->RecordID, main->RecordID);

    auto empty = MakeComponentTable();
    TQClass_Record* first = empty->CreateLayerRecord(-1, -1);
    EXPECT_EQ(first->GetValue(0), QStringLiteral("0"));
    // The table holds only layer 0 here, so 7 matches nothing and there is no counter to continue:
    // numbering starts at 0, not at 1.
    EXPECT_EQ(empty->CreateLayerRecord(7, -1)->GetValue(1), QStringLiteral("0"));
}

TEST_F(TableLayersTest, VersionedLayerDataTakesTheVersionFromTheDescriptor) {
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "C", 10, 0}, {"INTV", "N", 10, 0}}, 19);
    // The digits after the LAYV prefix are read as a number, so 0012 is stored as 12 without its
    // leading zeros. ABCD is no number and leaves INTV empty instead of writing 0 or raising.
    table->SetDataDescriptor(QStringLiteral("LAYV0012"));
    EXPECT_EQ(table->CreateLayerRecord(-1, -1)->GetValue(2), QStringLiteral("12"));
    table->SetDataDescriptor(QStringLiteral("LAYVABCD"));
    EXPECT_TRUE(table->CreateLayerRecord(-1, -1)->GetValueEmpty(2));
}

TEST_F(TableLayersTest, CountsAndFindsMainLayersAndComponents) {
    auto table = MakeLayers();
    // -1 counts the main layers, while a layer id counts only the components of that layer: two
    // for layer 1, none for layer 0. The main layer is not part of its own count.
    EXPECT_EQ(table->GetTypeDependedRecordCount(-1), 2);
    EXPECT_EQ(table->GetTypeDependedRecordCount(1), 2);
    EXPECT_EQ(table->GetTypeDependedRecordCount(0), 0);
    EXPECT_EQ(table->FindRecord(1, -1, 0, 1), table->GetRecord(1));
    // The second argument is a null-based position among the components, not the stored counter:
    // position 1 is the second component, record 3, whose counter is 2. With -1, as above, the
    // main layer itself is meant.
    EXPECT_EQ(table->FindRecord(1, 1, 0, 1), table->GetRecord(3));
    EXPECT_EQ(table->FindRecord(2, 1, 0, 1), nullptr);
    EXPECT_EQ(table->FindRecord(-1, -1, 0, 1), nullptr);
    EXPECT_EQ(table->FindTypeDependedRecord(1), table->GetRecord(1));

    int index = -5;
    EXPECT_EQ(table->FindMainRecord(1, 0, 1, index), table->GetRecord(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->FindMainRecord(9, 0, 1, index), nullptr);
    // A miss does not show in index: it is still 1 after the search for layer 9, and only the
    // empty table at the end of the test gives -1. Callers have to test the returned pointer.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->FindMainRecord(table->GetRecord(3), index), table->GetRecord(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->GetRecord(3)->MainLayerRecordIndex(), 1);
    EXPECT_EQ(table->FindPreviousMainRecord(1, 0, 1), table->GetRecord(0));
    EXPECT_EQ(table->FindPreviousMainRecord(0, 0, 1), nullptr);

    int layer = 0;
    int mainDS = 0;
    int subDS = 0;
    // Turns a record index into a layer id, a main layer position and a component position. Record
    // 3 gives 1, 1 and 1 as the second component of layer 1; a main layer has no component
    // position and gives -1 there.
    EXPECT_TRUE(table->FindLayerRecord(3, 0, 1, layer, mainDS, subDS));
    EXPECT_EQ(std::vector<int>({layer, mainDS, subDS}), std::vector<int>({1, 1, 1}));
    EXPECT_TRUE(table->FindLayerRecord(1, 0, 1, layer, mainDS, subDS));
    EXPECT_EQ(std::vector<int>({layer, mainDS, subDS}), std::vector<int>({1, 1, -1}));
    // A component whose main layer is missing, and an index outside the records.
    AddLayer(*table, 8, 1);
    // Record 4 exists, but no main layer has id 8, so the search fails and resets mainDS to -1
    // rather than leaving the 1 of the call before.
    EXPECT_FALSE(table->FindLayerRecord(4, 0, 1, layer, mainDS, subDS));
    EXPECT_EQ(mainDS, -1);
    EXPECT_FALSE(table->FindLayerRecord(9, 0, 1, layer, mainDS, subDS));

    auto empty = MakeComponentTable();
    EXPECT_EQ(empty->FindMainRecord(0, 0, 1, index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(TableLayersTest, DeletingAMainLayerTakesOnlyItsOwnComponents) {
    auto table = MakeLayers();
    AddLayer(*table, 2, 0, QString(), QStringLiteral("8"));
    // Deleting a component removes that record alone, so five records become four. The next call
    // hits main layer 1 and also takes its remaining component, leaving layers 0 and 2.
    table->DeleteObjectRecord(table->GetRecord(3));
    EXPECT_EQ(table->RecordCount(), 4);
    table->DeleteObjectRecord(table->GetRecord(1));
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("0"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("2"));
    // A record of another table is left alone.
    auto other = MakeLayers();
    // The foreign record has layer id 0, just like record 0 of this table. Nothing may be removed
    // here, so a record must be matched by identity and not by its layer number.
    table->DeleteObjectRecord(other->GetRecord(0));
    EXPECT_EQ(other->RecordCount(), 4);
    EXPECT_EQ(table->RecordCount(), 2);
}

TEST_F(TableLayersTest, LayerRangesWithComponents) {
    auto table = MakeLayers();
    double from = -1;
    double to = -1;
    bool top = false;
    bool bottom = false;
    // Layer 1 stores no top, so it starts at the base of layer 0, which is 2. The two flags stay
    // false even so: a top taken from the layer above does not count as calculated, unlike depths
    // a component takes from its main layer.
    table->GetLayerTopBottom(table->GetRecord(1), from, to, top, bottom);
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({2, 5}));
    EXPECT_FALSE(top || bottom);
    // Empty depths: the main layer's range, both calculated; an own depth-from is kept.
    table->GetLayerTopBottom(table->GetRecord(3), from, to, top, bottom);
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({2, 5}));
    EXPECT_TRUE(top && bottom);
    table->GetLayerTopBottom(table->GetRecord(2), from, to, top, bottom);
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({2.5, 5}));
    EXPECT_FALSE(top);
    EXPECT_TRUE(bottom);
    // The first main layer has no predecessor and starts at 0. This call also shows that the flags
    // can be left out.
    table->GetLayerTopBottom(table->GetRecord(0), from, to);
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({0, 2}));
}

TEST_F(TableLayersTest, LayerRangesWithoutComponents) {
    // One depth field serves both directions. A negative value is the top of a layer above the
    // reference level and runs to the next depth, but not beyond 0: -0.5 is followed by 2 and so
    // ends at 0. A positive value is a base, starting at the previous base or at 0: 2 gives 0 to
    // 2, 5 gives 2 to 5. The text -0,5 shows that a decimal comma is read too.
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "C", 10, 0}, {"DEPTH", "N", 10, 2}}, 2);
    for (const char* depth : {"-1", "-0,5", "2.0", "5"}) table->AppendRecord()->SetValue(2, QLatin1String(depth));
    const std::vector<std::vector<double>> expected{{-1, -0.5}, {-0.5, 0}, {0, 2}, {2, 5}};
    for (int i = 0; i < 4; ++i) {
        // Reset on each pass to a value outside the expected ranges, so an output that was not
        // written cannot pass with the result of the previous record.
        double from = 99;
        double to = 99;
        table->GetLayerTopBottom(table->GetRecord(i), from, to);
        EXPECT_EQ(std::vector<double>({from, to}), expected[size_t(i)]) << i;
    }
    // The last record above the reference level reaches to 0.
    auto above = MakeTable({{"A", "C", 10, 0}, {"B", "C", 10, 0}, {"DEPTH", "N", 10, 2}}, 2);
    above->AppendRecord()->SetValue(2, QStringLiteral("-3"));
    double from = 99;
    double to = 99;
    above->GetLayerTopBottom(above->GetRecord(0), from, to);
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({-3, 0}));
}

TEST_F(TableLayersTest, CheckLayerRecordRangeWhileWalkingFromTheTop) {
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "C", 10, 0}, {"DEPTH", "N", 10, 2}}, 2);
    for (const char* depth : {"-2", "1", "4"}) table->AppendRecord()->SetValue(2, QLatin1String(depth));
    // Null-based: the base is the next record's stored depth; the last record has none.
    double from = 0;
    double to = 0;
    // Record 1 ends at the stored depth of record 2, which is 4. Record 2 has no successor, so the
    // next call returns false and to keeps that 4; it must not be used after a false result.
    EXPECT_TRUE(table->CheckLayerRecordRange(table->GetRecord(1), 1, true, false, -1, 2, from, to));
    EXPECT_EQ(to, 4);
    EXPECT_FALSE(table->CheckLayerRecordRange(table->GetRecord(2), 2, true, false, -1, 2, from, to));
    EXPECT_EQ(to, 4);
    // Base-stored: a negative base starts the layer there and ends it at the next base, at most 0.
    from = 0;
    EXPECT_TRUE(table->CheckLayerRecordRange(table->GetRecord(0), 0, false, false, -1, 2, from, to));
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({-2, 0}));
    from = 0;
    // Here from is input as well as output: it carries the depth reached so far. The positive base
    // 1 leaves it at 0 and only sets the end, whereas the base -2 before replaced it.
    EXPECT_TRUE(table->CheckLayerRecordRange(table->GetRecord(1), 1, false, false, -1, 2, from, to));
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({0, 1}));

    // With a depth-from field a negative top is taken.
    auto components = MakeComponentTable();
    AddLayer(*components, 0, 0, QStringLiteral("-1.5"), QStringLiteral("3"));
    AddLayer(*components, 1, 0, QString(), QStringLiteral("6"));
    from = 0;
    EXPECT_TRUE(components->CheckLayerRecordRange(components->GetRecord(0), 0, false, true, 2, 3, from, to));
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({-1.5, 3}));
    // Stands for the base of the first layer, as a walk from the top would carry it on. The second
    // layer has an empty top, so this 3 is kept and the range becomes 3 to 6.
    from = 3;
    EXPECT_TRUE(components->CheckLayerRecordRange(components->GetRecord(1), 1, false, true, 2, 3, from, to));
    EXPECT_EQ(std::vector<double>({from, to}), std::vector<double>({3, 6}));
}

TEST_F(TableLayersTest, DetailRecordsByMasterKey) {
    auto table = MakeTable({{"KEY", "C", 10, 0}, {"NAME", "C", 10, 0}});
    for (const char* key : {"M1", "M2", "M1", "m1", "M1"}) table->AppendRecord()->SetValue(0, QLatin1String(key));
    // The key is compared with case, so m1 does not count and the matches are records 0, 2 and 4.
    // Positions are null-based among the matches: position 1 is record 2, position 3 is past the
    // end and gives null. GetDetailRecordIndex is the reverse lookup, with -1 for a record of
    // another key.
    EXPECT_EQ(table->DetailRecordCount(0, QStringLiteral("M1")), 3);
    EXPECT_EQ(table->FindDetailRecord(1, 0, QStringLiteral("M1")), table->GetRecord(2));
    EXPECT_EQ(table->FindDetailRecord(3, 0, QStringLiteral("M1")), nullptr);
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(4), 0, QStringLiteral("M1")), 2);
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(3), 0, QStringLiteral("M1")), -1);
}

// Collects the NAME texts in the order of the walk. The texts are copied out, so the result stays
// usable when the table was a temporary that ends with the calling expression.
QStringList Names(const TTable_Records& AView) {
    QStringList names;
    for (TQClass_Record* record : AView) names.append(record->GetValue(2));
    return names;
}

// Records "a" ... "f" with (INTV, TOURID): (3,7) (3,1) (2,7) (3,7) (1,1) (3,0).
std::unique_ptr<TQClass_Table> MakeVersionTable(int ATabType) {
    auto table = MakeTable({{"INTV", "N", 10, 0}, {"TOURID", "N", 10, 0}, {"NAME", "C", 10, 0}}, ATabType);
    const QStringList rows{"3,7,a", "3,1,b", "2,7,c", "3,7,d", "1,1,e", "3,0,f"};
    for (const QString& row : rows) {
        const QStringList values = row.split(QLatin1Char(','));
        TQClass_Record* record = table->AppendRecord();
        for (int i = 0; i < 3; ++i) record->SetValue(i, values[i]);
    }
    return table;
}

TEST_F(TableLayersTest, RecordsViewsFollowTheTableType) {
    // The same arguments filter differently by table type: 29 compares version and detail, 27 only
    // the version, 6 only the detail, and 2 nothing. Record c (2,7) therefore appears for type 6
    // but not for 27, and b (3,1) the other way round.
    EXPECT_EQ(Names(MakeVersionTable(29)->Records(3, 7)), QStringList({"a", "d"}));
    EXPECT_EQ(Names(MakeVersionTable(27)->Records(3, 7)), QStringList({"a", "b", "d", "f"}));
    EXPECT_EQ(Names(MakeVersionTable(6)->Records(3, 7)), QStringList({"a", "c", "d"}));
    EXPECT_EQ(Names(MakeVersionTable(2)->Records(3, 7)), QStringList({"a", "b", "c", "d", "e", "f"}));
    // Records(version) looks for detail -1 where the table has a detail field.
    EXPECT_EQ(Names(MakeVersionTable(29)->Records(3)), QStringList());
    EXPECT_EQ(Names(*MakeVersionTable(29)->Records()), QStringList());
    EXPECT_EQ(Names(*MakeVersionTable(2)->Records()).size(), 6);

    // The enumerator form.
    auto table = MakeVersionTable(29);
    // Only record b has (3,1). The enumerator starts before the first record, so GetCurrent is
    // null until MoveNext succeeds, and MoveNext stays false however often it is called past the
    // end.
    TTable_RecordEnumerator enumerator = table->Records(3, 1).GetEnumerator();
    EXPECT_EQ(enumerator.GetCurrent(), nullptr);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.GetCurrent(), table->GetRecord(1));
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());
}

TEST_F(TableLayersTest, NestedWalksWithOtherArgumentsKeepTheirRecords) {
    auto table = MakeVersionTable(27);
    QStringList outer;
    QStringList inner;
    // The inner walk runs in full for each of the four outer records and finds only e. If both
    // walks shared one filter, the inner version 1 would replace the outer 3 and cut the outer
    // list short.
    for (TQClass_Record* record : table->Records(3)) {
        outer.append(record->GetValue(2));
        for (TQClass_Record* other : table->Records(1)) inner.append(other->GetValue(2));
    }
    EXPECT_EQ(outer, QStringList({"a", "b", "d", "f"}));
    EXPECT_EQ(inner, QStringList({"e", "e", "e", "e"}));
}

} // namespace
} // namespace quarvo::test
