// The in-memory table: how it finds its structure, object records and their defaults, emptiness, copying between
// structures, free numbers, inventory ids, the update state and the duplication hooks.
#include "RecordTableFixture.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "base/QuarvoSystemHelpers.h"
#include "core/TQClass_StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/IQuarvoObject.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TTable_Records.h"

#include <functional>

namespace quarvo::test {
namespace {

// A site object that answers one structure by its descriptor.
class SiteObjectFixture : public TQ_Quarvo, public IQuarvoObject {
    QUARVO_CLASS(SiteObjectFixture, TQ_Quarvo)
public:
    // Owned by the site. While it is null, each lookup below answers null, as if no shared
    // structure existed.
    std::unique_ptr<TQClass_TableStructure> Structure;
    // The comparison ignores case, so "general" finds a structure described as "GENERAL". The
    // caller gets a borrowed pointer that stays valid only as long as Structure is kept.
    TQClass_TableStructure* FindSharedTableStructure(const QString& ADescriptor) const override {
        return Structure && SameText(ADescriptor, Structure->GetStructureDescriptor()) ? Structure.get() : nullptr;
    }
    void UpdateRecordFromGrid(TObject*, TObject*, TObject*) override {}
};
QUARVO_CLASS_IMPL(SiteObjectFixture)

void ExpectInternalError(const std::function<void()>& AOperation) {
    // Handlers are tried in order, so the one for EQuarvoError has to stand before the one for
    // Exception. Otherwise a program error that is also an Exception would be judged by its text
    // alone and not reported as the wrong kind.
    try {
        AOperation();
        ADD_FAILURE() << "no exception";
    } catch (const EQuarvoError& E) {
        ADD_FAILURE() << "the program's error instead of the plain exception: " << E.Message;
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("IERR:QZ20170731"));
    }
}

// Appends a record with these values (field index = position, empty texts stay unset), id and state.
TQClass_Record* AddRow(TQClass_Table& ATable, const QStringList& AValues, int ARecordID = 0,
                       TRecordState AState = TRecordState::trst_read) {
    // Id and state are assigned after the values, so the row ends up with exactly the requested
    // ones, whatever SetValue does to the state on the way.
    TQClass_Record* record = ATable.AppendRecord();
    for (int i = 0; i < AValues.size(); ++i) record->SetValue(i, AValues[i]);
    record->RecordID = ARecordID;
    record->SetRecordState(AState);
    return record;
}

// Collects one field from top to bottom. An unset value becomes an empty string, so a single list
// comparison checks the row count, the order and the gaps together.
QStringList Column(const TQClass_Table& ATable, int AFieldIndex) {
    QStringList values;
    for (int i = 0; i < ATable.RecordCount(); ++i) values.append(ATable.GetRecord(i)->GetValue(AFieldIndex));
    return values;
}

class TableTest : public QuarvoTest {};

TEST_F(TableTest, ASharedStructureIsAskedForByTheDataDescriptor) {
    // The site has to be the owner of the table: the table holds no link to a shared structure and
    // can only reach one through the object it was added to.
    auto site = CreateRoot<SiteObjectFixture>();
    site->Structure = CreateRoot<TQClass_TableStructure>();
    // Shared and own structure carry the same descriptor, so text could not tell them apart. The
    // pointer comparison further down proves which one is in use.
    site->Structure->GetDescription()->SetTab_Desc(QStringLiteral("GENERAL"));
    auto* table = site->AddClassToCollection<TQClass_Table>();
    table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("GENERAL"));
    // Freeing the own structure keeps its descriptor as the data descriptor.
    table->ClearTableStructureInstance();
    EXPECT_EQ(table->DataDescriptor(), QStringLiteral("GENERAL"));
    EXPECT_EQ(table->TableStructure(), site->Structure.get());
    // The lower-case spelling separates two sources: TableDescriptor gives back the data
    // descriptor as it was set, while StructureDescriptor reads "GENERAL" from the structure that
    // was found.
    table->SetDataDescriptor(QStringLiteral("general"));
    EXPECT_EQ(table->TableDescriptor(), QStringLiteral("general"));
    EXPECT_EQ(table->StructureDescriptor(), QStringLiteral("GENERAL"));
    // Without a data descriptor there is nothing to ask for (and the structure's descriptor is not at hand).
    table->SetDataDescriptor(QString());
    ExpectInternalError([&] { table->TableDescriptor(); });
}

TEST_F(TableTest, WithoutAnyStructureEveryStructureOperationRaises) {
    // This table is a root without an owner. Once its own structure is gone there is no one to ask
    // for another, although the data descriptor is set.
    auto table = CreateRoot<TQClass_Table>();
    table->SetDataDescriptor(QStringLiteral("GENERAL"));
    table->ClearTableStructureInstance();
    ExpectInternalError([&] { table->FindFieldIndex(QStringLiteral("A")); });
    ExpectInternalError([&] { table->DisplayName(); });
    ExpectInternalError([&] { table->STATE_CalculateUpdated(); });
    // An object record that cannot get its defaults is not left behind.
    ExpectInternalError([&] { table->AppendObjectRecord(); });
    // AppendObjectRecord needs the structure for the defaults and fails there. The count of 0
    // proves that the record is taken out again before the exception leaves the method.
    EXPECT_EQ(table->RecordCount(), 0);
}

TEST_F(TableTest, CreateFromSystemStructureCopiesTheBuiltInStructure) {
    // The built-in structures must exist before a table can be made from one of them; the call
    // below only looks them up by name.
    CreateSystemStructures();
    // The name is given in lower case on purpose. It still finds the structure, and the table then
    // reports the descriptor in the structure's own spelling.
    auto table = TQClass_Table::CreateFromSystemStructure(QStringLiteral("locreg"));
    EXPECT_EQ(table->TableStructure()->GetFieldDefs()->Count(), 13);
    EXPECT_EQ(table->TableDescriptor(), QStringLiteral("LOCREG"));
    EXPECT_FALSE(table->DisplayName().isEmpty());
    // The table must own a copy. With a shared pointer, a field removed or an option set in one
    // table would change the built-in structure for all later users.
    EXPECT_NE(table->TableStructure(), GetSystemStructure(QStringLiteral("LOCREG")));
    EXPECT_TRUE(table->EmptyTableClassData());
    EXPECT_EQ(table->Records()->Table(), table.get());

    // An unknown name is no error: the result is a usable table whose structure has no fields, so
    // a caller has to check the field count and not for null.
    auto unknown = TQClass_Table::CreateFromSystemStructure(QStringLiteral("NOSUCH"));
    EXPECT_EQ(unknown->TableStructure()->GetFieldDefs()->Count(), 0);
}

TEST_F(TableTest, StoredAndLoadedTableComparesIdentical) {
    CreateSystemStructures();
    auto table = TQClass_Table::CreateFromSystemStructure(QStringLiteral("LOCREG"));
    AddRow(*table, {QStringLiteral("PRJ001"), QStringLiteral("12"), QStringLiteral("BOREHOLE")}, 1);
    // Kept as a pointer because the second half of the test adds a measurement extension to this
    // same row before storing the table again.
    TQClass_Record* changed =
        AddRow(*table, {QStringLiteral("PRJ001"), QStringLiteral("13")}, 2, TRecordState::trst_update);

    auto loaded = Reloaded(*table);
    // The comparison is asked from both sides, since a one-sided check could miss something that
    // only the other table holds.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(table.get()));
    EXPECT_TRUE(table->Compare_ClassIdenticalWith(loaded.get()));
    ASSERT_EQ(loaded->RecordCount(), 2);
    EXPECT_EQ(loaded->GetRecord(0)->GetValue(2), QStringLiteral("BOREHOLE"));
    EXPECT_EQ(loaded->GetRecord(1)->RecordState(), TRecordState::trst_update);
    // The back pointer of the records view cannot come from the stored data. Loading has to set it
    // to the new table, or the view would have no table or a wrong one.
    EXPECT_EQ(loaded->Records()->Table(), loaded.get());

    // Measurement extensions are stored but not restored; class data comes back in its stored class.
    changed->GetValueExtWrite(1)->SetMesComment(QStringLiteral("checked"));
    table->SetTableClassData(CreateRoot<TQClass_StringList>());
    auto reloaded = Reloaded(*table);
    EXPECT_EQ(reloaded->GetRecord(1)->GetValueExtRead(1), nullptr);
    EXPECT_FALSE(reloaded->EmptyTableClassData());
    EXPECT_EQ(reloaded->TableClassData()->ClassType(), TQClass_StringList::Class());
}

TEST_F(TableTest, ObjectRecordNeededAppendsObjectRecordsWithFreeIds) {
    auto table = MakeTable({{"KEY", "N", 4, 0}, {"NR", "N", 4, 0}, {"KIND", "C", 10, 0}});
    // The default sits on index 2 because default values are filled from the third field on; on
    // KEY or NR it would have no effect.
    table->TableStructure()->GetFieldDefs()->FieldDef(2)->SetField_Def(QStringLiteral("SAMPLE"));
    AddRow(*table, {QStringLiteral("1")}, 2);
    AddRow(*table, {QStringLiteral("2")}, 5);
    AddRow(*table, {QStringLiteral("3")}, 6);

    // Index 1 already exists, so nothing is added and the answer is false. A negative index is
    // refused in the same way, even with the second argument true.
    EXPECT_FALSE(table->ObjectRecordNeeded(1, false));
    EXPECT_FALSE(table->ObjectRecordNeeded(-1, true));
    EXPECT_EQ(table->RecordCount(), 3);

    // Index 5 needs six rows and three exist, so three are appended. The ids in use are 2, 5 and
    // 6, and the new rows take the lowest free ones in turn: 1, 3, 4.
    EXPECT_TRUE(table->ObjectRecordNeeded(5, false));
    ASSERT_EQ(table->RecordCount(), 6);
    for (int i = 3; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->GetRecord(i)->RecordID, QList<int>({1, 3, 4})[i - 3]);
        EXPECT_EQ(table->GetRecord(i)->RecordState(), TRecordState::trst_update);
        EXPECT_EQ(table->GetRecord(i)->GetValue(2), QStringLiteral("SAMPLE"));
    }

    // With true, a row is inserted at an index that is already taken. Ids 1 to 6 are now in use,
    // so it gets 7, and the row with key "2" moves from index 1 to 2.
    EXPECT_TRUE(table->ObjectRecordNeeded(1, true));
    ASSERT_EQ(table->RecordCount(), 7);
    EXPECT_EQ(table->GetRecord(1)->RecordID, 7);
    EXPECT_EQ(table->GetRecord(2)->GetValue(0), QStringLiteral("2"));
    // SortID follows the position and not the RecordID: after the insertion it runs from 1 to 7
    // without a gap, so the rows behind the new one were renumbered.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(table->GetRecord(i)->SortID, i + 1);
}

TEST_F(TableTest, DefaultValuesFillOnlyEmptyFieldsFromTheThirdOn) {
    auto table = MakeTable({{"KEY0", "C", 10, 0},
                            {"KEY1", "C", 10, 0},
                            {"DAY", "D", 10, 0},
                            {"MOMENT", "S", 20, 0},
                            {"USERNAME", "C", 40, 0},
                            {"LOCKED", "C", 10, 0},
                            {"KIND", "C", 10, 0},
                            {"KEPT", "C", 10, 0},
                            {"BROKEN", "D", 10, 0}});
    const QStringList defaults = {QStringLiteral("k0"),
                                  QStringLiteral("k1"),
                                  QStringLiteral("$%NOW$-1"),
                                  QStringLiteral("$%now$ + 0.5"),
                                  QStringLiteral("$%wsusername$"),
                                  QStringLiteral("$%READONLYAFTERCREATE$"),
                                  QStringLiteral("SAMPLE"),
                                  QStringLiteral("OTHER"),
                                  QStringLiteral("$%NOW$ *")};
    // Default and field share the same index, so the order of the list above must match the order
    // of the fields in the table.
    for (int i = 0; i < defaults.size(); ++i)
        table->TableStructure()->GetFieldDefs()->FieldDef(i)->SetField_Def(defaults[i]);
    TQClass_Record* record = table->AppendRecord();
    // Filled before the defaults are applied: index 7 has the default "OTHER", which must not
    // replace a value that is already there.
    record->SetValue(7, QStringLiteral("mine"));

    // The clock has to be fixed before SetDefaultValues, because the $%NOW$ texts are worked out
    // during that call and not when the default is assigned.
    quarvo::test::UseFixedClock();
    // False does not mean that nothing was filled, as the following checks show. The result only
    // reports on object registry fields, which the next test covers.
    EXPECT_FALSE(table->SetDefaultValues(record));

    EXPECT_TRUE(record->GetValueEmpty(0));
    EXPECT_TRUE(record->GetValueEmpty(1));
    // "-1" takes off one whole day; the time of day is dropped because the field is a date.
    EXPECT_EQ(record->GetValueDate(2), EncodeDate(2026, 3, 13)) << record->GetValue(2);
    // The offset counts in days, so 0.5 adds twelve hours: a fixed time of 09:30 becomes 21:30.
    // The tolerance of 1/86400 of a day is one second, which absorbs rounding when the value
    // passes through text.
    EXPECT_NEAR(record->GetValueTimeStamp(3), EncodeDateTime(2026, 3, 14, 21, 30, 0, 0), 1.0 / 86400)
        << record->GetValue(3);
    // The macro is written in lower case in the default and is still recognised, so macro names
    // are matched without regard to case.
    EXPECT_EQ(record->GetValue(4), GetWindowsUserName());
    // This default is a marker and not a value. Its text must never land in the field, otherwise
    // users would see the raw macro.
    EXPECT_TRUE(record->GetValueEmpty(5));
    EXPECT_EQ(record->GetValue(6), QStringLiteral("SAMPLE"));
    EXPECT_EQ(record->GetValue(7), QStringLiteral("mine"));
    // "$%NOW$ *" has an operator without a number. The field stays empty and the call goes on
    // without an exception, so one bad default does not block a new record.
    EXPECT_TRUE(record->GetValueEmpty(8));
}

TEST_F(TableTest, DefaultValuesTellWhetherAnObjectRegistryFieldWasFilled) {
    CreateSystemStructures();
    // A field of the registry, one of its extension fields, a registry field that already holds a value.
    struct Case {
        const char* Field;
        bool Preset;
        bool Expected;
    };
    // The four cases separate the conditions: a registry field and an extension field that get
    // filled give true, one that holds a value already gives false, and REMARK gives false
    // although its default is filled in.
    for (const Case& c : {Case{"SHORTNAME", false, true}, Case{"ProjectGUID", false, true},
                          Case{"SHORTNAME", true, false}, Case{"REMARK", false, false}}) {
        SCOPED_TRACE(c.Field);
        // Two key fields come first so that the field under test lands on index 2, the first one
        // for which defaults are applied.
        auto table = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "N", 4, 0}, {c.Field, "C", 40, 0}});
        table->TableStructure()->GetFieldDefs()->FieldDef(2)->SetField_Def(QStringLiteral("x"));
        TQClass_Record* record = table->AppendRecord();
        if (c.Preset) record->SetValue(2, QStringLiteral("given"));
        EXPECT_EQ(table->SetDefaultValues(record), c.Expected);
    }
    // With only two fields there is no index 2, so no default can be applied. The answer is false
    // even though SHORTNAME counted as a registry field above.
    auto twoFields = MakeTable({{"PRJ_ID", "C", 6, 0}, {"SHORTNAME", "C", 40, 0}});
    EXPECT_FALSE(twoFields->SetDefaultValues(twoFields->AppendRecord()));
}

TEST_F(TableTest, RecordEmptyLooksOnlyAtTheUserFields) {
    struct Case {
        int TabType;
        const char* Descriptor;
        // The only field of the row that gets a value; each other one stays unset, so the result
        // depends on this index alone.
        int FilledField;
        bool Empty;
    };
    // The cases mark where the user fields begin. In GENERAL with type 0 a value at index 1 is
    // ignored and one at 2 counts; in SNDREG with type 10 the border lies between 2 and 3, in
    // PUS2SVST between 8 and 9. The lower-case "pus2svst" shows that the descriptor is compared
    // without regard to case.
    const Case cases[] = {
        {0, "GENERAL", 1, true}, {0, "GENERAL", 2, false}, {10, "SNDREG", 2, true},  {10, "SNDREG", 3, false},
        {22, "PUMP", 2, true},   {0, "pus2svst", 7, true}, {0, "PUS2SVST", 8, true}, {0, "PUS2SVST", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.TabType << " " << c.Descriptor << " " << c.FilledField);
        auto table = MakeTable({{"F0", "C", 9, 0},
                                {"F1", "C", 9, 0},
                                {"F2", "C", 9, 0},
                                {"F3", "C", 9, 0},
                                {"F4", "C", 9, 0},
                                {"F5", "C", 9, 0},
                                {"F6", "C", 9, 0},
                                {"F7", "C", 9, 0},
                                {"F8", "C", 9, 0},
                                {"F9", "C", 9, 0}},
                               c.TabType);
        table->TableStructure()->GetDescription()->SetTab_Desc(QLatin1String(c.Descriptor));
        // AddRow with an empty list gives a row without values, so the one set here is the only
        // content that RecordEmpty can find.
        AddRow(*table, {})->SetValue(c.FilledField, QStringLiteral("v"));
        EXPECT_EQ(table->RecordEmpty(0), c.Empty);
    }

    // Layers with components: the keys and counters before the depth-to field do not count.
    auto layers = MakeTable({{"PRJ_ID", "C", 6, 0},
                             {"LOCID", "N", 4, 0},
                             {"LAYERID", "N", 4, 0},
                             {"LAYERCNTR", "N", 4, 0},
                             {"DEPTHFROM", "N", 8, 2},
                             {"DEPTHTO", "N", 8, 2},
                             {"GEOL", "C", 40, 0}},
                            2);
    // Under this option and table type 2, the row built next has values at indexes 2, 3 and 4
    // ("1", "2", "0.5") and must still count as empty.
    layers->TableStructure()->GetDescription()->SetItemOption(3, 8, true);
    TQClass_Record* layer =
        AddRow(*layers, {QString(), QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0.5")});
    EXPECT_TRUE(layers->RecordEmpty(layer));
    // GEOL at index 6 lies behind DEPTHTO at index 5, so this value is the first one in the row
    // that counts as user input.
    layer->SetValue(6, QStringLiteral("sand"));
    EXPECT_FALSE(layers->RecordEmpty(layer));

    // A null record and an index past the end both count as empty and do not raise, so callers may
    // ask without checking the range first.
    EXPECT_TRUE(layers->RecordEmpty(nullptr));
    EXPECT_TRUE(layers->RecordEmpty(5));
}

TEST_F(TableTest, GetFreeIDTakesTheNumberAfterTheLastDash) {
    auto table = MakeTable({{"GRP", "C", 9, 0}, {"ID", "C", 9, 0}});
    // "X" has no dash and therefore no number; it must neither occupy one nor disturb the search.
    for (const char* id : {"B-1", "B-2", "B-4", "X"}) AddRow(*table, {QStringLiteral("G"), QLatin1String(id)});
    AddRow(*table, {QStringLiteral("H"), QStringLiteral("B-3")});
    // Group "g" differs from "G" only in case. If both were treated as one group, 3 would be taken
    // and the first result below would be 5.
    AddRow(*table, {QStringLiteral("g"), QStringLiteral("B-3")});
    const QString grp = QStringLiteral("GRP"), id = QStringLiteral("ID");

    // With true the lowest gap is wanted: group G uses 1, 2 and 4, which leaves 3. The "B-3" rows
    // of H and g do not count.
    EXPECT_EQ(table->GetFreeID(grp, QStringLiteral("G"), id, nullptr, true), 3);
    // With false gaps are ignored and the result is the highest number plus one: 4 + 1 = 5.
    EXPECT_EQ(table->GetFreeID(grp, QStringLiteral("G"), id, nullptr, false), 5);
    // The record passed in is left out of the search. Without "B-4" the highest number is 2, so
    // the result is 3; a record can thus be numbered anew without its own id getting in the way.
    EXPECT_EQ(table->GetFreeID(grp, QStringLiteral("G"), id, table->GetRecord(2), false), 3);
    // A group without rows starts at 1. A missing id field gives the same answer and no exception,
    // so 1 alone does not prove that the field exists.
    EXPECT_EQ(table->GetFreeID(grp, QStringLiteral("NONE"), id, nullptr, false), 1);
    EXPECT_EQ(table->GetFreeID(grp, QStringLiteral("G"), QStringLiteral("NOPE"), nullptr, true), 1);
}

TEST_F(TableTest, ChangeINVIDKeepsTypeAndCounter) {
    auto table = MakeTable({{"PRJ_ID", "C", 6, 0}, {"INVID", "C", 16, 0}});
    AddRow(*table, {QStringLiteral("PRJ001"), QStringLiteral("PRJ0010012SMP001")});
    AddRow(*table, {QStringLiteral("PRJ001"), QStringLiteral("PRJ0010012WEL000")});
    // Only the front of the id is replaced. "PRJ001" + "0012" + "SMP001" becomes "PRJ002" + "0007"
    // + "SMP001": the number is padded to four digits, and the last six characters stay, a counter
    // of 000 included.
    table->ChangeINVID(QStringLiteral("PRJ002"), 7);
    EXPECT_EQ(Column(*table, 1), QStringList({QStringLiteral("PRJ0020007SMP001"), QStringLiteral("PRJ0020007WEL000")}));

    // The field is found by its name and not by the form of its content: LOCID holds a text that
    // looks like an inventory id and must stay as it is.
    auto without = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "C", 16, 0}});
    AddRow(*without, {QStringLiteral("PRJ001"), QStringLiteral("PRJ0010012SMP001")});
    without->ChangeINVID(QStringLiteral("PRJ002"), 7);
    EXPECT_EQ(without->GetRecord(0)->GetValue(1), QStringLiteral("PRJ0010012SMP001"));
}

TEST_F(TableTest, AppendTableByStructureMatchesFieldsByName) {
    // The field order differs from the target's and X does not exist there, so a copy by position
    // would put the values into the wrong columns.
    auto source = MakeTable({{"C", "C", 9, 0}, {"A", "C", 9, 0}, {"X", "C", 9, 0}});
    TQClass_Record* first = AddRow(*source, {QStringLiteral("c1"), QStringLiteral("a1"), QStringLiteral("x1")});
    // The extension hangs on index 0 here. It has to follow its value to index 2 of the target,
    // where the field of the same name stands.
    first->GetValueExtWrite(0)->SetMesComment(QStringLiteral("lab"));
    AddRow(*source, {});
    AddRow(*source, {QString(), QString(), QStringLiteral("x3")});
    AddRow(*source, {QString(), QStringLiteral("a4")});

    auto table = MakeTable({{"A", "C", 9, 0}, {"B", "C", 9, 0}, {"C", "C", 9, 0}});
    AddRow(*table, {QStringLiteral("a0")});
    table->AppendTableByStructure(source.get());

    // The record without values adds nothing; one with values of unknown fields only adds an empty record.
    ASSERT_EQ(table->RecordCount(), 4);
    // One own row plus three of the four source rows. "c1" moves from index 0 to 2 and "a1" from 1
    // to 0; "x1" and "x3" have no target field and are dropped.
    EXPECT_EQ(Column(*table, 0), QStringList({"a0", "a1", "", "a4"}));
    EXPECT_EQ(Column(*table, 1), QStringList({"", "", "", ""}));
    EXPECT_EQ(Column(*table, 2), QStringList({"", "c1", "", ""}));
    ASSERT_NE(table->GetRecord(1)->GetValueExtRead(2), nullptr);
    EXPECT_EQ(table->GetRecord(1)->GetValueExtRead(2)->GetMesComment(), QStringLiteral("lab"));
}

TEST_F(TableTest, AppendTableCopiesOnlyIntoAnIdenticalStructure) {
    auto table = MakeTable({{"A", "C", 9, 0}, {"B", "N", 4, 0}});
    AddRow(*table, {QStringLiteral("a0")});
    auto same = MakeTable({{"A", "C", 9, 0}, {"B", "N", 4, 0}});
    AddRow(*same, {QStringLiteral("a1"), QStringLiteral("1")}, 4, TRecordState::trst_update);
    // Differs from the first table only in the width of B, 5 instead of 4. That is enough for the
    // structures not to be identical.
    auto other = MakeTable({{"A", "C", 9, 0}, {"B", "N", 5, 0}});
    AddRow(*other, {QStringLiteral("a2")});

    // With true, a structure that does not match is refused as a whole: the answer is false and no
    // row has been added.
    EXPECT_FALSE(table->AppendTable(other.get(), true));
    EXPECT_EQ(table->RecordCount(), 1);
    EXPECT_TRUE(table->AppendTable(same.get(), true));
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), QStringLiteral("1"));
    // State and RecordID travel with the values, so the copied row stays marked as changed and
    // keeps id 4; no free id is looked up.
    EXPECT_EQ(table->GetRecord(1)->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(table->GetRecord(1)->RecordID, 4);
    // With false the identity of the structures is not required, and the row that was refused
    // above is now appended.
    EXPECT_TRUE(table->AppendTable(other.get(), false));
    // Appending a table to itself must copy just the three rows that were there at the start. A
    // loop that read the growing count again would never end; the result has six rows.
    EXPECT_TRUE(table->AppendTable(table.get(), true));
    EXPECT_EQ(Column(*table, 0), QStringList({"a0", "a1", "a2", "a0", "a1", "a2"}));
}

TEST_F(TableTest, RemovingFieldsMovesTheValuesOfTheOthers) {
    auto table = MakeTable({{"A", "C", 9, 0}, {"B", "C", 9, 0}, {"C", "C", 9, 0}});
    AddRow(*table, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    AddRow(*table, {QString(), QStringLiteral("b2")});
    // Field definitions and the values of each record have to shift together, otherwise the
    // remaining names would point to the values of their former neighbours.
    table->RemoveColumn(0);
    const TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    ASSERT_EQ(defs->Count(), 2);
    EXPECT_EQ(defs->FieldDef(0)->Field_Name(), QStringLiteral("B"));
    // Field_Cnt counts from 1 and is renumbered after the removal: B goes from 2 to 1 and C from 3
    // to 2.
    EXPECT_EQ(defs->FieldDef(0)->Field_Cnt(), 1);
    EXPECT_EQ(defs->FieldDef(1)->Field_Cnt(), 2);
    EXPECT_EQ(Column(*table, 0), QStringList({"b", "b2"}));
    EXPECT_EQ(Column(*table, 1), QStringList({"c", ""}));
    // After the first removal only indexes 0 and 1 are left, so 2 is out of range although it was
    // valid before.
    EXPECT_THROW(table->RemoveColumn(2), EArgumentOutOfRangeException);

    auto wide = MakeTable({{"A", "C", 9, 0}, {"B", "C", 9, 0}, {"C", "C", 9, 0}, {"D", "C", 9, 0}});
    AddRow(*wide, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Remembered to prove that RemoveFields changes the definitions in place; pointers that others
    // hold to them stay valid.
    const TQClass_FieldDefs* before = wide->TableStructure()->GetFieldDefs();
    // The indexes refer to the fields before any removal: 0 and 2 mean A and C. Taking out 0 first
    // and then 2 in the shortened list would hit D and leave B and C.
    TIntegerList removed;
    removed.Add(0);
    removed.Add(2);
    wide->RemoveFields(removed);
    EXPECT_EQ(wide->TableStructure()->GetFieldDefs(), before);
    EXPECT_EQ(before->GetSQLFieldList(), QStringLiteral("B,D"));
    // The list of values shrinks with the fields, so no stale third or fourth value stays behind
    // the last column.
    EXPECT_EQ(wide->GetRecord(0)->ValueCount(), 2);
    EXPECT_EQ(Column(*wide, 0), QStringList({"b"}));
    EXPECT_EQ(Column(*wide, 1), QStringList({"d"}));
}

TEST_F(TableTest, CalculateUpdatedFollowsTheEditPermission) {
    auto table = MakeTable({{"A", "C", 9, 0}, {"B", "C", 9, 0}});
    AddRow(*table, {QStringLiteral("a")}, 1);
    // Takes the present rows as the state that was read. Without this step there is no basis for
    // deciding what has changed since.
    table->STATE_ResetUpdateFlags(false, false);
    EXPECT_FALSE(table->STATE_CalculateUpdated());
    // Goes through the table and not the record, which also sets the record to the update state
    // that the calculation looks for.
    table->ChangeRecordFieldData(0, 1, QStringLiteral("b"));
    EXPECT_TRUE(table->STATE_CalculateUpdated());
    // The calculated result is stored in the table data as well, so later code can read it without
    // calculating again.
    EXPECT_TRUE(table->TableData()->WasUpdateC);

    // The record is still changed, but with this option on the table no longer counts as updated.
    // The flag is set back too and does not keep its earlier true.
    table->TableStructure()->GetDescription()->SetItemOption(3, 4, true);
    EXPECT_FALSE(table->STATE_CalculateUpdated());
    EXPECT_FALSE(table->TableData()->WasUpdateC);
}

TEST_F(TableTest, ResetUpdateFlagsRebuildsTheIdsByTableType) {
    struct Case {
        int TabType;
        bool HasASBVersions;
        bool DataSeqHasBlobs;
        bool Rebuilt;
        bool DuplicatesFlag;
    };
    // Types 26 and 32 keep their ids in these cases. Type 3 is rebuilt only without the first
    // flag. Type 11 is rebuilt with and without blobs, but with them the duplicates flag stays
    // false, which is why the two results are separate columns.
    const Case cases[] = {
        {0, false, false, true, true},  {26, false, false, false, false}, {32, true, true, false, false},
        {3, false, false, true, true},  {3, true, false, false, false},   {15, true, false, false, false},
        {11, false, false, true, true}, {11, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.TabType << " " << c.HasASBVersions << " " << c.DataSeqHasBlobs);
        auto table = MakeTable({{"A", "C", 9, 0}}, c.TabType);
        // Both rows share id 5 and are marked as changed, so a rebuild, a reported duplicate and a
        // reset state each leave a visible trace.
        AddRow(*table, {}, 5, TRecordState::trst_update);
        AddRow(*table, {}, 5, TRecordState::trst_update);
        // Set to true beforehand; otherwise the check for false after the call would also pass if
        // the flag were never touched.
        table->TableData()->WasUpdateC = true;
        table->STATE_ResetUpdateFlags(c.HasASBVersions, c.DataSeqHasBlobs);
        EXPECT_FALSE(table->TableData()->WasUpdateC);
        EXPECT_EQ(table->TableData()->DuplRecIDsLoaded, c.DuplicatesFlag);
        // Duplicate ids are numbered anew when the list is rebuilt.
        EXPECT_EQ(table->GetRecord(1)->RecordID, c.Rebuilt ? 2 : 5);
        // The record states go back to read in every case, also where the ids are left alone.
        EXPECT_EQ(table->GetRecord(0)->RecordState(), TRecordState::trst_read);
        EXPECT_EQ(table->GetRecord(1)->RecordState(), TRecordState::trst_read);
    }
}

TEST_F(TableTest, FullUpdateFlagsWriteTheWholeTableAgain) {
    auto table = MakeTable({{"A", "C", 9, 0}});
    AddRow(*table, {QStringLiteral("a")}, 1);
    AddRow(*table, {QStringLiteral("b")}, 2);
    // Fills the list of ids as read with 1 and 2. Only then does the empty list after the next
    // call mean something.
    table->STATE_ResetUpdateFlags(false, false);
    table->STATE_SetFullUpdateFlags();
    EXPECT_TRUE(table->TableData()->WasUpdateC);
    // Emptying this list is how the full write works: a record whose id is not in it counts as
    // new, so each row is inserted, and no id is left that could count as deleted.
    EXPECT_EQ(table->TableData()->RecordIDs()->Count(), 0);
    EXPECT_TRUE(table->TableData()->RecordIDs_RecordWasInserted(table->GetRecord(1)));
    EXPECT_FALSE(table->TableData()->RecordIDs_HasDeletedRecords());

    // Without records the ids as read stay, so that their rows are deleted.
    table->STATE_ResetUpdateFlags(false, false);
    // Must come after the reset: the ids as read are then known while the rows are gone, and that
    // difference is what marks them as deleted.
    table->ClearRecords();
    table->STATE_SetFullUpdateFlags();
    EXPECT_TRUE(table->TableData()->WasUpdateC);
    EXPECT_TRUE(table->TableData()->RecordIDs_HasDeletedRecords());
}

TEST_F(TableTest, RecordAccessAndLookUpsWithoutMatch) {
    auto table = MakeTable({{"INVID", "C", 16, 0}, {"NR", "N", 4, 0}, {"NAME", "C", 20, 0}});
    AddRow(*table, {QStringLiteral("PRJ0010001SMP001"), QStringLiteral("7"), QStringLiteral("first")}, 11);
    AddRow(*table, {QStringLiteral("PRJ0010001SMP002"), QStringLiteral("8"), QStringLiteral("second")}, 12);

    // The two ways in differ on purpose: GetRecord raises for an index outside the rows, while
    // FindRecord and GetRecordFieldData answer with null or an empty text.
    EXPECT_THROW(table->GetRecord(2), EArgumentOutOfRangeException);
    EXPECT_THROW(table->GetRecord(-1), EArgumentOutOfRangeException);
    EXPECT_EQ(table->FindRecord(2), nullptr);
    EXPECT_EQ(table->GetRecordFieldData(2, 0), QString());
    // A write to an index that does not exist is silently ignored, so a caller gets no hint that
    // the value was lost.
    table->ChangeRecordFieldData(-1, 2, QStringLiteral("x"));
    table->ChangeRecordFieldData(1, 2, QStringLiteral("changed"));
    EXPECT_EQ(table->GetRecordFieldData(1, 2), QStringLiteral("changed"));
    EXPECT_EQ(table->GetRecord(1)->RecordState(), TRecordState::trst_update);
    // The change marks only the row it touches; row 0 keeps its read state.
    EXPECT_EQ(table->GetRecord(0)->RecordState(), TRecordState::trst_read);

    // Starts at 0, which is a valid position, so the later checks for -1 prove that a failed
    // search overwrites the variable and does not leave the last hit in it.
    int index = 0;
    EXPECT_EQ(table->FindRecordByINVID(QStringLiteral("PRJ0010001SMP002"), index), table->GetRecord(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->FindRecordByInteger(7, QStringLiteral("NR"), index), table->GetRecord(0));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(table->FindRecordByRecordID(12), table->GetRecord(1));
    EXPECT_EQ(table->FindRecordByString(QStringLiteral("first"), QStringLiteral("NAME")), table->GetRecord(0));
    // Searches NR for 8 and returns NAME of that row. It gives "changed" and not "second", because
    // it reads the value edited above.
    EXPECT_EQ(table->GetFieldContentByFieldContent(QStringLiteral("NAME"), QStringLiteral("NR"), 8),
              QStringLiteral("changed"));

    // Missing fields and values.
    EXPECT_EQ(table->FindRecordByInteger(7, QStringLiteral("NOPE"), index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(table->FindRecordByINVID(QStringLiteral("PRJ0010001SMP009"), index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(table->FindRecordByRecordID(13), nullptr);
    // An unknown field name is treated like a value that was not found: null, 0 or an empty text,
    // but no exception. A misspelled name therefore goes unnoticed by the caller.
    EXPECT_EQ(table->GetRecord(QStringLiteral("NOPE"), QStringLiteral("first")), nullptr);
    // "FIRST" does not find "first": here the content is compared with regard to case.
    EXPECT_EQ(table->GetRecord(QStringLiteral("NAME"), QStringLiteral("FIRST")), nullptr);
    EXPECT_EQ(table->GetRecordCountByField(QStringLiteral("NOPE")), 0);
    EXPECT_EQ(table->GetMaxFieldContentLen(QStringLiteral("NOPE")), 0);
    EXPECT_EQ(table->GetFieldContentText(QStringLiteral("NOPE"), {}, -1, -1), QString());
    EXPECT_EQ(table->GetFieldContentByFieldContent(QStringLiteral("NAME"), QStringLiteral("NR"), 9), QString());

    // Without an INVID field the search must not fall back to another column, although NR holds
    // the very text that is looked for.
    auto withoutINVID = MakeTable({{"NR", "N", 4, 0}});
    AddRow(*withoutINVID, {QStringLiteral("1")});
    EXPECT_EQ(withoutINVID->FindRecordByINVID(QStringLiteral("1"), index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(TableTest, TableInterfaceReachesTheRecords) {
    auto table = MakeTable({{"A", "C", 9, 0}, {"B", "C", 9, 0}});
    // The interface is a view of the same table and not a copy, so rows added through either one
    // are seen by the other.
    IQuarvoTable& intf = table->NeedSupports<IQuarvoTable>();
    EXPECT_EQ(intf.FindRecordByFieldValue(0, QStringLiteral("x")), nullptr);
    // The argument becomes the RecordID of the new row; the index is still the next free position,
    // here 0.
    IQuarvoRecord* appended = intf.AppendRecord_Intf(9);
    appended->SetValue(0, QStringLiteral("x"));
    AddRow(*table, {QStringLiteral("x")});
    // Both rows hold "x" by now. The search runs from the top, so the first match wins.
    EXPECT_EQ(intf.FindRecordByFieldValue(0, QStringLiteral("x")), appended);
    // The cast brings both sides to the same interface type, because a record and its interface
    // part need not have the same address.
    EXPECT_EQ(intf.GetRecord_Intf(1), static_cast<IQuarvoRecord*>(table->GetRecord(1)));
    EXPECT_EQ(table->GetRecord(0)->RecordID, 9);
    EXPECT_EQ(intf.GetRecordCount(), 2);
    EXPECT_EQ(intf.GetFieldDefs_Intf()->Count(), 2);
    EXPECT_EQ(table->GetFieldDefsCount_Intf(), 2);
    intf.DeleteRecord(0);
    EXPECT_EQ(intf.GetRecordCount(), 1);
    intf.ClearRecords();
    EXPECT_EQ(intf.GetRecordCount(), 0);
}

TEST_F(TableTest, DuplicationClearsTheIdentifyingValues) {
    auto table = MakeTable({{"PRJ_ID", "C", 6, 0},
                            {"INVID", "C", 16, 0},
                            {"QUARVOGUID", "C", 38, 0},
                            {"AUTOID", "C", 9, 0},
                            {"CLEARED", "C", 9, 0},
                            {"NAME", "C", 9, 0}},
                           9);
    const TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    // The flags belong to the field definition and not to the record, so they apply to each row of
    // the table.
    defs->FieldDef(3)->IsLocVarAutoCharID = true;
    defs->FieldDef(4)->IsLocVarClearField = true;
    const QStringList values = {"PRJ001", "PRJ0010001SMP001", "{G}", "A1", "C1", "N1"};
    TQClass_Record* record = AddRow(*table, values);
    // A second row with the same values serves as control: it must stay untouched when only the
    // first one is handled.
    AddRow(*table, values);

    // Clears the inventory id, the GUID and the automatic id of the one record that was passed.
    // The field marked for clearing keeps "C1"; it is dealt with only when a whole object is
    // duplicated.
    table->Edit_AfterRecordDuplicate(record);
    EXPECT_EQ(Column(*table, 1), QStringList({"", "PRJ0010001SMP001"}));
    EXPECT_EQ(Column(*table, 2), QStringList({"", "{G}"}));
    EXPECT_EQ(Column(*table, 3), QStringList({"", "A1"}));
    EXPECT_EQ(Column(*table, 4), QStringList({"C1", "C1"}));

    // Works on all rows and clears the GUID, the automatic id and the marked field. INVID is left
    // alone: it is empty in the first row only because of the call before.
    table->BeforeDuplicateObject();
    EXPECT_EQ(Column(*table, 1), QStringList({"", "PRJ0010001SMP001"}));
    for (int field : {2, 3, 4}) EXPECT_EQ(Column(*table, field), QStringList({"", ""}));
    EXPECT_EQ(Column(*table, 5), QStringList({"N1", "N1"}));

    // Table type 17 names its samples by SMPID; INVID stays.
    auto samples = MakeTable({{"INVID", "C", 16, 0}, {"SMPID", "C", 16, 0}}, 17);
    AddRow(*samples, {QStringLiteral("I"), QStringLiteral("S")});
    // The form without an argument handles all rows of the table after several were duplicated at
    // once.
    samples->Edit_AfterRecordsDuplicate();
    EXPECT_EQ(samples->GetRecord(0)->GetValue(0), QStringLiteral("I"));
    EXPECT_TRUE(samples->GetRecord(0)->GetValueEmpty(1));
}

TEST_F(TableTest, DeleteLastEmptyRecordsStopsAtTheFirstValue) {
    auto table = MakeTable({{"A", "C", 9, 0}});
    AddRow(*table, {});
    AddRow(*table, {QStringLiteral("a")});
    AddRow(*table, {});
    AddRow(*table, {});
    // Works from the end upwards and stops at the first row with a value. Of the four rows the
    // last two go; the empty row at index 0 stays because a filled one stands behind it.
    table->DeleteLastEmptyRecords();
    EXPECT_EQ(table->RecordCount(), 2);
    // With its only value gone, this row no longer shields the empty one before it, so the next
    // call removes both and may leave the table without rows.
    table->GetRecord(1)->Clear();
    table->DeleteLastEmptyRecords();
    EXPECT_EQ(table->RecordCount(), 0);
}

TEST_F(TableTest, ColumnValuesAsListsAndTexts) {
    auto table = MakeTable({{"KEY", "C", 9, 0}, {"NAME", "C", 9, 0}, {"VALUE", "N", 8, 2}, {"NOTE", "C", 9, 0}});
    AddRow(*table, {QStringLiteral("k"), QStringLiteral(" a "), QStringLiteral("1.5")});
    AddRow(*table, {QStringLiteral("k")});
    AddRow(*table, {QStringLiteral("k"), QStringLiteral("b"), QStringLiteral("2")});

    TStringList list;
    // The entries are " a ", empty and "b". Trimming turns the first into "a" and the second is
    // skipped, which leaves two; the index in the list then no longer matches the row index.
    table->FieldValuesToStrings(1, list,
                                {TFieldContentListOption::fclop_Trim, TFieldContentListOption::fclop_IgnoreEmpty});
    EXPECT_EQ(list.CommaText(), QStringLiteral("a,b"));
    // Emptied first, so that the three entries counted below come from this call alone.
    list.Clear();
    table->FieldValuesToStrings(1, list, {});
    EXPECT_EQ(list.Count(), 3);
    // Empty values keep their place between the separators and blanks are not trimmed, so the
    // parts can still be matched to the rows.
    EXPECT_EQ(table->FieldValuesToString(1, QLatin1Char(';')), QStringLiteral(" a ;;b"));
    // The second argument sets the decimals: 1.5 becomes 1.50 and 2 becomes 2.00. An empty value
    // stays empty and is not written as 0.00.
    EXPECT_EQ(table->FieldValuesToString(2, 2, QLatin1Char(';')), QStringLiteral("1.50;;2.00"));

    // The search starts at index 1, so KEY is missing although each row fills it; NOTE is missing
    // because it holds nothing. The three entries from before are gone, so the list is replaced.
    table->GetFieldsWithContent(list, 1);
    EXPECT_EQ(list.CommaText(), QStringLiteral("NAME,VALUE"));
    table->GetUsedFieldsValue(list, QStringLiteral("k"), 0);
    EXPECT_EQ(list.CommaText(), QStringLiteral("KEY"));
    EXPECT_TRUE(table->IsEmptyColumn(3));
    EXPECT_FALSE(table->IsEmptyColumn(1));
    // Counts the rows in which the field has a value: two of three, since the middle row has only
    // its key.
    EXPECT_EQ(table->GetRecordCountByField(QStringLiteral("VALUE")), 2);

    table->ClearColumn(0);
    EXPECT_TRUE(table->IsEmptyColumn(0));
}

TEST_F(TableTest, ClassDataAndRecordsViewBelongToTheTable) {
    auto table = MakeTable({{"A", "C", 9, 0}});
    table->SetDataDescriptor(QStringLiteral("DATA"));
    EXPECT_TRUE(table->EmptyTableClassData());
    // The table takes over ownership of the object, which stays in existence as long as the table
    // keeps it.
    table->SetTableClassData(CreateRoot<TQClass_StringList>());
    EXPECT_FALSE(table->EmptyTableClassData());
    // The class data keeps its place among the declared items.
    EXPECT_EQ(table->IndexOf(table->TableClassData()), 2);
    EXPECT_EQ(table->GetFrameClass(nullptr), TQClass_Table::Class());
    // The frame class depends on whether compare data is present: with it the table is shown in
    // the compare view, without it the table names its own class.
    table->Compare_QuarvoCompareNeeded();
    EXPECT_EQ(table->GetFrameClass(nullptr), TQFrame_TableCompareView::Class());
    // Takes the compare data away before the copy is made, so that the copy starts from an
    // ordinary table.
    table->Compare_QuarvoCompareClear();

    // The copy comes back under its base type. Ownership is released and taken up again at once
    // under the table type, so exactly one pointer frees it.
    auto copy = std::unique_ptr<TQClass_Table>(static_cast<TQClass_Table*>(table->CreateRootClassCopy().release()));
    // A copied view must point to the new table; a pointer carried over from the source would
    // dangle once that table is freed.
    EXPECT_EQ(copy->Records()->Table(), copy.get());
    EXPECT_EQ(copy->TableDescriptor(), QStringLiteral("DATA"));
    QString id;
    // For matching items in a comparison the table identifies itself by its descriptor, so two
    // tables with the same data descriptor get the same id.
    EXPECT_TRUE(copy->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("DATA"));
}

} // namespace
} // namespace quarvo::test
