// Records: the value list and its text forms, typed access, state, copying and remapping, the stored form, the
// exchange with the database layer's rows, display names and the measurement operations.
#include "tables/TQClass_Record.h"

#include "core/TQClass_StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <cmath>

using namespace quarvo;
using quarvo::test::MakeTable;
using quarvo::test::Reloaded;

namespace {

// Each test starts from a fresh six-field table and one empty record in it. The tests then address
// fields mostly by index rather than by name and compare the record's value list, state and
// extensions after each step.
class RecordTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The order of these fields is part of the tests: ID is 0, NAME 1, DEPTH 2, SMPDATE 3,
        // SMPTIME 4 and STAMP 5. Inserting or moving a field here would shift the bare indexes
        // used below.
        Table = MakeTable({{"ID", "N", 10, 0},
                           {"NAME", "C", 20, 0},
                           {"DEPTH", "N", 10, 2},
                           {"SMPDATE", "D", 8, 0},
                           {"SMPTIME", "C", 5, 0},
                           {"STAMP", "S", 16, 0}});
        // The record is made by the table and the fixture never deletes it, so the pointer must
        // not be used once Table is gone.
        Rec = Table->AppendRecord();
    }

    // The field indexes of the entries in list order.
    static std::vector<int> Indexes(const TQClass_Record& ARecord) {
        std::vector<int> indexes;
        // The enumerator starts in front of the first entry, so MoveNext has to run before Current
        // is read. On an empty list the loop body is skipped and the result is empty.
        for (auto it = ARecord.GetEnumerator(); it.MoveNext();) indexes.push_back(it.Current().FieldIndex);
        return indexes;
    }

    std::unique_ptr<TQClass_Table> Table;
    TQClass_Record* Rec = nullptr;
};

} // namespace

TEST_F(RecordTest, AnEmptyTextRemovesTheEntryAndANewTextIsAppendedAtTheEnd) {
    Rec->SetValue(1, QStringLiteral("Sand"));
    Rec->SetValue(2, QStringLiteral("1.5"));
    // The sign creates an extension on the value, so that the removal below can be seen to take
    // the extension along with the text.
    Rec->GetValueExtWrite(1)->SetMesChar(QStringLiteral("<"));
    Rec->SetValue(1, QString());
    EXPECT_EQ(Rec->ValueCount(), 1);
    EXPECT_EQ(Rec->GetValue(1), QString());
    EXPECT_EQ(Rec->GetValueExtRead(1), nullptr);
    Rec->SetValue(1, QStringLiteral("Clay"));
    // The list follows the order of insertion, not the field index: field 2 stayed in place while
    // field 1 left and came back behind it.
    EXPECT_EQ(Indexes(*Rec), (std::vector<int>{2, 1}));

    // index -1 and names the structure lacks do nothing and read empty
    Rec->SetValue(-1, QStringLiteral("x"));
    Rec->SetValue(QStringLiteral("NOSUCH"), QStringLiteral("x"));
    EXPECT_EQ(Rec->ValueCount(), 2);
    EXPECT_EQ(Rec->GetValue(-1), QString());
    // The lower-case name still finds NAME, so the look-up of field names ignores case.
    EXPECT_EQ(Rec->GetValue(QStringLiteral("name")), QStringLiteral("Clay"));
    EXPECT_TRUE(std::isnan(Rec->GetValueReal(QStringLiteral("NOSUCH"))));
    // Plain SetValue leaves the state alone, even after the writes, the removal and the
    // re-insertion above. Marking a change is the work of SetValueCheckUpdate.
    EXPECT_EQ(Rec->RecordState(), TRecordState::trst_read);
}

// A record's first entries are listed in the record itself, more of them on the heap: the list keeps its order and
// its look-ups across that change, when entries leave it and when it is copied or emptied.
TEST_F(RecordTest, ALongValueListKeepsItsOrderWhenItGrowsAndShrinks) {
    // The indexes run to 13 although the table has six fields: the value list is not bounded by
    // the structure.
    for (int i = 0; i < 14; ++i) Rec->AddRecordValue(i, QStringLiteral("v%1").arg(i));
    ASSERT_EQ(Rec->ValueCount(), 14);
    Rec->SetValue(2, QString());
    Rec->SetValue(0, QString());
    // The argument is the first index to drop, so the entries 12 and 13 go. Together with the
    // removed 0 and 2, ten of the fourteen entries are left.
    Rec->RemoveColumns(12);
    EXPECT_EQ(Indexes(*Rec), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Rec->GetValue(11), QStringLiteral("v11"));
    EXPECT_EQ(Rec->GetValue(2), QString());

    // The target is a second record of the same table, filled from a list that is still long and
    // already has gaps in it.
    TQClass_Record* copy = Table->AppendRecord();
    copy->AssignValues(Rec);
    EXPECT_EQ(Indexes(*copy), Indexes(*Rec));
    EXPECT_EQ(copy->GetValue(7), QStringLiteral("v7"));

    Rec->Clear();
    EXPECT_TRUE(Rec->IsEmpty());
    // Filling the list again after Clear shows that an emptied record can be reused and carries no
    // old entries into the new count of 8.
    for (int i = 0; i < 8; ++i) Rec->SetValue(i, QStringLiteral("w%1").arg(i));
    EXPECT_EQ(Rec->GetValue(7), QStringLiteral("w7"));
    EXPECT_EQ(Rec->ValueCount(), 8);
}

TEST_F(RecordTest, OnlyAChangedTextMarksTheRecordUpdated) {
    Rec->SetValue(1, QStringLiteral("Sand"));
    // Writing the text that is already there returns false and leaves the state at trst_read, so a
    // caller can use the result to tell whether anything changed.
    EXPECT_FALSE(Rec->SetValueCheckUpdate(1, QStringLiteral("Sand")));
    EXPECT_EQ(Rec->RecordState(), TRecordState::trst_read);
    // The comparison is case-sensitive here: "Sand" to "sand" counts as a change.
    // Compare_GetDifferentFields, tested further down, treats such texts as equal.
    EXPECT_TRUE(Rec->SetValueCheckUpdate(1, QStringLiteral("sand")));
    EXPECT_EQ(Rec->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(Rec->GetValue(1), QStringLiteral("sand"));

    // The last argument allows an existing text to be replaced. With false, field 1 keeps "sand"
    // and the call returns false, while the empty field 2 accepts "3"; with true, "Clay" replaces
    // the text.
    EXPECT_FALSE(Rec->ChangeValue(1, QStringLiteral("Clay"), false));
    EXPECT_TRUE(Rec->ChangeValue(2, QStringLiteral("3"), false));
    EXPECT_TRUE(Rec->ChangeValue(1, QStringLiteral("Clay"), true));
    EXPECT_EQ(Rec->GetValue(1), QStringLiteral("Clay"));
}

TEST_F(RecordTest, TypedGettersReadTheTextForms) {
    struct Case {
        const char* Text;
        int Int;
        double Real; // NaN: not a number
    };
    const double nan = std::nan("");
    // Blanks around a number are ignored, and both point and comma serve as decimal separator. A
    // fraction is not cut to an integer: "1.5" read as an integer gives 0, not 1. The empty text
    // removes the entry, so that row reads a missing value.
    const Case cases[] = {{" 12 ", 12, 12}, {"1.5", 0, 1.5}, {"1,5", 0, 1.5},
                          {"abc", 0, nan},  {"", 0, nan},    {"-7", -7, -7}};
    for (const Case& c : cases) {
        Rec->SetValue(2, QLatin1String(c.Text));
        EXPECT_EQ(Rec->GetValueInt(2), c.Int) << c.Text;
        // NaN is unequal to itself, so an equality check on it would fail and the NaN rows need a
        // branch of their own. GetValueRealZero turns the same NaN into 0.
        if (std::isnan(c.Real)) {
            EXPECT_TRUE(std::isnan(Rec->GetValueReal(2))) << c.Text;
            EXPECT_EQ(Rec->GetValueRealZero(2), 0) << c.Text;
        } else {
            EXPECT_DOUBLE_EQ(Rec->GetValueReal(2), c.Real) << c.Text;
        }
    }
    Rec->SetValue(2, QStringLiteral("2.5"));
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where ordinary rounding
    // up would give 3 and 4.
    EXPECT_EQ(Rec->GetValueReal(2, 0), 2) << "halves to even";
    Rec->SetValue(2, QStringLiteral("3.5"));
    EXPECT_EQ(Rec->GetValueReal(2, 0), 4);
    Rec->SetValue(2, QStringLiteral("2.345"));
    bool ok = false;
    // The 2 leaves two digits in all here: 2.345 becomes 2.3, whereas two decimal places would
    // give 2.34 or 2.35.
    EXPECT_DOUBLE_EQ(Rec->GetValueReal(2, 2, ok), 2.3);
    EXPECT_TRUE(ok);
    // An unknown name gives 0 as an integer but NaN as a real number, so the integer getter cannot
    // tell a missing field from a stored zero.
    EXPECT_EQ(Rec->GetValueInt(QStringLiteral("NOSUCH")), 0);
}

TEST_F(RecordTest, DatesAndTimesTravelInTheirTextForms) {
    const TDateTime moment = EncodeDateTime(2020, 3, 5, 14, 30, 0, 0);
    // The moment is split over two fields, the date in field 3 and the time in field 4. The time
    // text holds hours and minutes without seconds, so the round trip below is exact because the
    // moment has zero seconds.
    Rec->SetValueTimeStamp(3, 4, moment);
    EXPECT_EQ(Rec->GetValue(3), QStringLiteral("05.03.2020"));
    EXPECT_EQ(Rec->GetValue(4), QStringLiteral("14:30"));
    EXPECT_DOUBLE_EQ(Rec->GetValueTimeStamp(3, 4), moment);
    EXPECT_DOUBLE_EQ(Rec->GetValueDate(3), EncodeDate(2020, 3, 5));

    // This moment has no time part. Were the earlier "14:30" left in field 4, the pair would read
    // back as half past two on the new date.
    Rec->SetValueTimeStamp(3, 4, EncodeDate(2021, 1, 2));
    EXPECT_EQ(Rec->GetValue(3), QStringLiteral("02.01.2021"));
    EXPECT_EQ(Rec->GetValue(4), QString()) << "midnight removes the time value";

    // The form with one index writes date and time into a single text, this time with seconds.
    // That text has 19 characters and is kept whole although STAMP is defined with a length of 16.
    Rec->SetValueTimeStamp(5, moment);
    EXPECT_EQ(Rec->GetValue(5), QStringLiteral("05.03.2020 14:30:00"));
    EXPECT_DOUBLE_EQ(Rec->GetValueTimeStamp(5), moment);
    // A time stamp of 0 stands for no value and removes the entry. Field 4 was already emptied at
    // midnight above, so the date in field 3 is the one value left.
    Rec->SetValueTimeStamp(5, 0);
    EXPECT_EQ(Rec->ValueCount(), 1);

    // unreadable texts give 0, never an error
    Rec->SetValue(5, QStringLiteral("99.99.2020 xx"));
    EXPECT_EQ(Rec->GetValueTimeStamp(5), 0);
    Rec->SetValue(4, QStringLiteral("25:99"));
    EXPECT_EQ(Rec->GetValueTime(4), 0);
}

TEST_F(RecordTest, NumbersAreWrittenWithAPoint) {
    // A decimal comma is set to separate the two text forms: the stored text keeps the point, and
    // the display text follows this setting.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    Rec->SetValueReal(2, 2.5, 2);
    EXPECT_EQ(Rec->GetValue(2), QStringLiteral("2.50"));
    EXPECT_EQ(Rec->GetValueRealDisplay(2), QStringLiteral("2,50"));
    // In binary floating point this sum is slightly more than 0.3. The stored text must not show
    // the stray digits, such as 0.30000000000000004.
    Rec->SetValueReal(2, 0.1 + 0.2);
    EXPECT_EQ(Rec->GetValue(2), QStringLiteral("0.3"));
    // A separator passed by the caller is used as given, in place of both the point and the comma
    // from the settings.
    Rec->SetValueReal(2, 2.5, 1, QLatin1Char(';'));
    EXPECT_EQ(Rec->GetValue(2), QStringLiteral("2;5"));
    // NaN takes the entry out of the list instead of storing a text for it, so the count falls to
    // 0.
    Rec->SetValueRealOrNAN(2, std::nan(""), 2);
    EXPECT_EQ(Rec->ValueCount(), 0);
}

TEST_F(RecordTest, RemovingAndMappingColumnsMovesTheIndexes) {
    Rec->SetValue(1, QStringLiteral("a"));
    Rec->SetValue(2, QStringLiteral("b"));
    Rec->SetValue(3, QStringLiteral("c"));
    // Removing a column deletes its entry and moves the higher indexes down by one: "b" goes, and
    // "c" moves from 3 to 2.
    Rec->RemoveColumn(2);
    EXPECT_EQ(Indexes(*Rec), (std::vector<int>{1, 2}));
    EXPECT_EQ(Rec->GetValue(2), QStringLiteral("c"));

    // The position in the list is the old index and the number there is the new one. "a" moves
    // from 1 to 5 and "c" from 2 to 0, while the entries keep their order, which is why 5 is
    // listed before 0.
    Rec->MapValues({-1, 5, 0});
    EXPECT_EQ(Indexes(*Rec), (std::vector<int>{5, 0}));
    EXPECT_EQ(Rec->GetValue(0), QStringLiteral("c"));

    Rec->SetValue(7, QStringLiteral("x"));
    // RemoveColumns cuts by field index, not by list position: 5 and 7 go, although 5 is the first
    // entry of the list and 0 stands between them.
    Rec->RemoveColumns(5);
    EXPECT_EQ(Indexes(*Rec), (std::vector<int>{0}));
}

TEST_F(RecordTest, RemovingAColumnThatDoesNotExistKeepsEveryValueInPlace) {
    Rec->SetValue(0, QStringLiteral("a"));
    Rec->SetValue(2, QStringLiteral("b"));
    // The name is unknown, so there is no column to remove. If a not-found index of -1 were
    // handled like a real one, the shift would move 0 to -1 and 2 to 1.
    Rec->RemoveColumn(Rec->FindFieldIndex(QStringLiteral("NOSUCH")));
    EXPECT_EQ(Indexes(*Rec), (std::vector<int>{0, 2}));
    EXPECT_EQ(Rec->GetValue(0), QStringLiteral("a"));
    EXPECT_EQ(Rec->GetValue(2), QStringLiteral("b"));
}

TEST_F(RecordTest, TheMemoryLayoutOfMeasurementRowsDropsFieldsSixAndSeven) {
    auto source = MakeTable({});
    TQClass_Record* row = source->AppendRecord();
    // Each text equals its source index, so the result shows where a value came from: 5 stays at
    // 5, 6 and 7 are dropped, and 8 arrives at 6.
    for (int i : {5, 6, 7, 8}) row->SetValue(i, QString::number(i));
    row->RecordID = 12;
    Rec->MES_MapMemoryToDatabaseRecord(row);
    EXPECT_EQ(Indexes(*Rec), (std::vector<int>{5, 6}));
    EXPECT_EQ(Rec->GetValue(6), QStringLiteral("8"));
    EXPECT_EQ(Rec->RecordID, 12);
}

TEST_F(RecordTest, AStoredRecordLoadsItsTextsButNotItsExtensionsOrClassData) {
    Rec->SetValue(1, QStringLiteral("O'Neil"));
    Rec->SetValue(2, QStringLiteral("-0.5"));
    Rec->GetValueExtWrite(2)->SetMesChar(QStringLiteral("<"));
    Rec->SetRecordState(TRecordState::trst_update);
    Rec->SetRecordClassData(CreateRoot<TQClass_StringList>());
    Rec->RecordID = 7;

    // The record goes through its stored form into a new object. The extension and the class data
    // set above are left out on the way, while texts and state come back.
    auto loaded = Reloaded(*Rec);
    EXPECT_EQ(loaded->GetValue(1), QStringLiteral("O'Neil"));
    EXPECT_EQ(loaded->GetValue(2), QStringLiteral("-0.5"));
    EXPECT_EQ(loaded->GetValueExtRead(2), nullptr);
    EXPECT_EQ(loaded->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(loaded->RecordClassData(), nullptr);
    EXPECT_EQ(loaded->GetObject(1), nullptr) << "the stored value list exists only while storing or loading";
    // the record itself is as before
    EXPECT_EQ(Rec->GetObject(1), nullptr);
    // Storing does not strip the source: the extension missing from the loaded record is still
    // present here.
    EXPECT_NE(Rec->GetValueExtRead(2), nullptr);
}

TEST_F(RecordTest, ComparingRecordsSeesTextsAndExtensions) {
    Rec->SetValue(1, QStringLiteral("Sand"));
    TQClass_Record* other = Table->AppendRecord();
    other->AssignValues(Rec);
    EXPECT_TRUE(Rec->Compare_ClassIdenticalWith(other));
    other->SetValue(2, QStringLiteral("1.5"));
    const IQuarvoRecord* otherIntf = other;
    // The two numbers are the first and last field index, both included. Fields 0 to 1 agree, and
    // widening the range to 2 brings in the "1.5" that Rec lacks.
    EXPECT_TRUE(Rec->CompareRecordValues_Intf(otherIntf, 0, 1));
    EXPECT_FALSE(Rec->CompareRecordValues_Intf(otherIntf, 0, 2));
    // A range whose start lies behind its end has nothing to compare and counts as equal, even
    // with no record to compare against.
    EXPECT_TRUE(Rec->CompareRecordValues_Intf(nullptr, 3, 2));
    other->SetValue(1, QStringLiteral("SAND"));
    TQuarvoIntegerCollection different;
    other->Compare_GetDifferentFields(Rec, different);
    EXPECT_EQ(different.GetAsString(QLatin1Char(',')), QStringLiteral("2")) << "texts differing in case only are equal";
    other->AssignValues(Rec);
    other->GetValueExtWrite(1)->SetMesComment(QStringLiteral("checked"));
    // A comment in the extension is enough to make two records differ, even where the text of the
    // field is the same.
    EXPECT_FALSE(Rec->Compare_ClassIdenticalWith(other));
    // Comparing leaves object slot 1 empty on both records, the slot in which a value list appears
    // while a record is stored or loaded.
    EXPECT_EQ(Rec->GetObject(1), nullptr);
    EXPECT_EQ(other->GetObject(1), nullptr);
}

TEST_F(RecordTest, ACopyTakesTheRunTimeFieldsButNotTheTag) {
    int tag = 0;
    Rec->SetValue(1, QStringLiteral("Sand"));
    Rec->GetValueExtWrite(1)->SetMesCond(QStringLiteral("3"));
    Rec->RecordID = 4;
    Rec->RecordSelected = true;
    Rec->RecordLockType = TRecordLockType::rlockt_HasDocuments;
    Rec->QuarvoTag = &tag;
    // The collection returns the copy under a more general type. The cast is valid because the
    // object copied is a TQClass_Record.
    auto* copy = static_cast<TQClass_Record*>(Table->TableData()->AddClassCopyToCollection(Rec));
    EXPECT_EQ(copy->GetValue(1), QStringLiteral("Sand"));
    EXPECT_EQ(copy->MES_ValueCondition(1), 3);
    EXPECT_EQ(copy->RecordID, 4);
    EXPECT_TRUE(copy->RecordSelected);
    EXPECT_EQ(copy->RecordLockType, TRecordLockType::rlockt_HasDocuments);
    // The tag points to a variable of this test and belongs to the source alone, so the copy
    // starts with none.
    EXPECT_EQ(copy->QuarvoTag, nullptr);
    // a deep copy: the extension is the copy's own
    copy->GetValueExtWrite(1)->SetMesCond(QStringLiteral("4"));
    EXPECT_EQ(Rec->MES_ValueCondition(1), 3);
}

TEST_F(RecordTest, ParameterRowsCarryIndexesTextsAndTheRecordID) {
    Rec->AddRecordValue(1, QStringLiteral("first"));
    // AddRecordValue appends without looking for an existing entry, so field 1 is now listed
    // twice. Look-ups return the first one, which hides this text.
    Rec->AddRecordValue(1, QStringLiteral("hidden"));
    Rec->AddRecordValueInt(0, 3);
    Rec->AddRecordValueDate(3, EncodeDate(2020, 3, 5));
    EXPECT_EQ(Rec->GetValue(1), QStringLiteral("first"));

    TQDO_DF_DataRecord row;
    Rec->AssignToDFRecord(row);
    // The record holds four entries, but the hidden second text for field 1 is not handed over, so
    // the row has three.
    EXPECT_EQ(row.ColEntries.size(), 3);
    EXPECT_EQ(row.GetStringValue(1), QStringLiteral("first"));
    EXPECT_EQ(row.GetStringValue(3), QStringLiteral("05.03.2020"));

    row.RecID = 9;
    TQClass_Record* back = Table->AppendRecord();
    // This value is absent from the row. It must be gone afterwards, which shows that
    // AssignFromDFRecord replaces the values instead of merging them.
    back->SetValue(2, QStringLiteral("old"));
    back->AssignFromDFRecord(row);
    EXPECT_EQ(back->RecordID, 9);
    EXPECT_EQ(back->GetValue(2), QString());
    EXPECT_EQ(back->GetValueInt(0), 3);
}

TEST_F(RecordTest, RecordMatchComparesByTheDestinationType) {
    TQClass_Record* import = Table->AppendRecord();
    TRecordMatchItems items;
    auto owned = std::make_unique<TRecordMatchItem>();
    // The plain pointer is taken before ownership moves into the list. It stays valid because the
    // item itself does not move, and the steps below use it to alter the one rule in place.
    TRecordMatchItem* item = owned.get();
    items.Insert(std::move(owned));
    item->SourceValueIndex = 3;
    item->DestValueIndex = 3;

    item->DestFieldType = TQuarvoFieldType::quarft_Date;
    EXPECT_FALSE(Rec->RecordMatch(import, items)) << "two empty dates do not match";
    Rec->SetValue(3, QStringLiteral("05.03.2020"));
    import->SetValue(3, QStringLiteral("05.03.2020"));
    EXPECT_TRUE(Rec->RecordMatch(import, items));

    item->SourceValueIndex = item->DestValueIndex = 2;
    item->DestFieldType = TQuarvoFieldType::quarft_Double;
    // Field 2 is empty in both records and reads as NaN. The match treats that as equal, unlike
    // two empty dates above and unlike a plain comparison of NaN with NaN.
    EXPECT_TRUE(Rec->RecordMatch(import, items)) << "NaN equals NaN";
    // The texts differ in separator and trailing zero but are compared as numbers, so both stand
    // for 1.5 and match.
    Rec->SetValue(2, QStringLiteral("1.50"));
    import->SetValue(2, QStringLiteral("1,5"));
    EXPECT_TRUE(Rec->RecordMatch(import, items));

    item->SourceValueIndex = item->DestValueIndex = 1;
    item->DestFieldType = TQuarvoFieldType::quarft_Text;
    Rec->SetValue(1, QStringLiteral("Sand"));
    import->SetValue(1, QStringLiteral("SAND"));
    EXPECT_TRUE(Rec->RecordMatch(import, items));
    // Text matching ignores case until this flag is set; then "Sand" and "SAND" no longer match.
    item->MatchCaseSensitive = true;
    EXPECT_FALSE(Rec->RecordMatch(import, items));
}

TEST_F(RecordTest, JoinedFieldsSplitALongTextByTheFieldLengths) {
    // Three numbered fields of three characters form one long text. "abcdefg" is cut by these
    // lengths into "abc", "def" and "g".
    auto table = MakeTable({{"MEMO1", "C", 3, 0}, {"MEMO2", "C", 3, 0}, {"MEMO3", "C", 3, 0}});
    TQClass_Record* rec = table->AppendRecord();
    auto updated = CreateRoot<TQClass_IDList>();
    EXPECT_TRUE(
        rec->SetValueJoinedByFieldNameFromControl(QStringLiteral("MEMO1"), QStringLiteral("abcdefg"), updated.get()));
    EXPECT_EQ(rec->GetValue(0), QStringLiteral("abc"));
    EXPECT_EQ(rec->GetValue(2), QStringLiteral("g"));
    EXPECT_EQ(rec->GetValueJoinedByFieldNameToControl(QStringLiteral("MEMO1")), QStringLiteral("abcdefg"));
    EXPECT_EQ(rec->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(updated->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("0,1,2"));

    // The list is emptied first, so that it reports the second write alone. "abc" and "def" are
    // unchanged then, and only the third field, whose "g" is removed, is listed.
    updated->FreeAll();
    EXPECT_TRUE(
        rec->SetValueJoinedByFieldNameFromControl(QStringLiteral("MEMO1"), QStringLiteral("abcdef"), updated.get()));
    EXPECT_EQ(updated->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("2"));
    EXPECT_EQ(rec->ValueCount(), 2);
    // Joining starts at the field that is named, not at the start of the family: from MEMO2 on
    // there is "def", and MEMO3 is empty.
    EXPECT_EQ(rec->GetValueJoinedByFieldNameToControl(QStringLiteral("MEMO2")), QStringLiteral("def"));
}

TEST_F(RecordTest, AFieldOutsideAJoinedFamilyIsWrittenAsAChangeToo) {
    auto updated = CreateRoot<TQClass_IDList>();
    EXPECT_TRUE(
        Rec->SetValueJoinedByFieldNameFromControl(QStringLiteral("NAME"), QStringLiteral("Sand"), updated.get()));
    EXPECT_EQ(Rec->GetValue(1), QStringLiteral("Sand"));
    EXPECT_EQ(Rec->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(updated->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1"));

    // The state is set back so that the second write can show its effect: the same text again
    // returns false and leaves trst_read. The list of changed fields may be null, at least when
    // nothing changes.
    Rec->SetRecordState(TRecordState::trst_read);
    EXPECT_FALSE(Rec->SetValueJoinedByFieldNameFromControl(QStringLiteral("NAME"), QStringLiteral("Sand"), nullptr));
    EXPECT_EQ(Rec->RecordState(), TRecordState::trst_read);
}

TEST_F(RecordTest, DisplayNamesFollowTheTableType) {
    struct Case {
        int TabType;
        QStringList Values;
        const char* Expected;
    };
    // Each row pairs a table type with its values. Type 1 adds name and coordinates when they are
    // given and otherwise falls back to the first value. Type 4 needs both ends of its range. For
    // type 18 a number is counted from zero, so "0" shows as 1, and a text that is no number gives
    // the plain title.
    const Case cases[] = {
        {1, {"B1", "Well", "10", "20"}, "B1 - Well (x:10 | y:20)"},
        {1, {"B1", "Well"}, "B1"},
        {2, {"1.5"}, "Depth to: 1.5"},
        {19, {"3"}, "Depth to: 3"},
        {4, {"0", "2"}, "0 - 2"},
        {4, {"0"}, ""},
        {11, {"S1", "2"}, "S1 : 2"},
        {18, {"0"}, "1. borehole log"},
        {18, {"x"}, "Borehole log"},
        {16, {"17"}, "17"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TQClass_Record::GenerateDisplayName(c.TabType, TStringList::FromQStringList(c.Values)),
                  QLatin1String(c.Expected))
            << c.TabType;

    auto layers = MakeTable({{"ID", "N", 10, 0}, {"DEPTH", "N", 10, 2}}, 2);
    TQClass_Record* layer = layers->AppendRecord();
    // The depth is at index 1 here and ID is left empty, so the name must come from the depth
    // field and not from the first one. The compare ID below is the same text without its label.
    layer->SetValue(1, QStringLiteral("4.5"));
    EXPECT_EQ(layer->GetUserClassName(), QStringLiteral("Depth to: 4.5"));
    QString id;
    EXPECT_TRUE(layer->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("4.5"));
    EXPECT_EQ(layer->GetImageIndex(), 506);
}

TEST_F(RecordTest, MeasurementInterpretationTurnsMarkersIntoSymbols) {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    fields->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0);
    // The position in this list must equal the value index, so this definition governs value 1. A
    // colon as the fourth character of the name is what makes the field subject to interpretation.
    fields->AddField(QStringLiteral("ABC:X"), QStringLiteral("N"), 10, 2);
    struct Case {
        int WhatToDo;
        const char* Stored;
        const char* Shown;
    };
    // With 1, a negative number becomes "<" and its amount, and the markers become symbols or an
    // empty text. With 3, -99 shows as 0. With 5, the negative number stays, with 257 it loses its
    // sign, and with 0 nothing changes.
    const Case cases[] = {{1, "-0.5", "<0.5"},  {1, "-99", "n.d."},  {1, "-88", "n.t."},  {1, "-77", "X"},
                          {1, "-66", ""},       {3, "-99", "0"},     {3, "-0.5", "<0.5"}, {5, "-0.5", "-0.5"},
                          {257, "-0.5", "0.5"}, {0, "-0.5", "-0.5"}, {1, "2.5", "2.5"}};
    for (const Case& c : cases) {
        // MakeInterpretation overwrites the text in the record, so each case has to begin again
        // from the stored form and not from the previous result.
        Rec->Clear();
        Rec->SetValue(1, QLatin1String(c.Stored));
        Rec->MakeInterpretation(fields.get(), c.WhatToDo);
        EXPECT_EQ(Rec->GetValue(1), QLatin1String(c.Shown)) << c.WhatToDo << " " << c.Stored;
    }

    // a field whose first colon is not the fourth character, and negatives allowed, stay as stored
    fields->FieldDef(1)->SetMesParamNegativeAllowed(true);
    Rec->Clear();
    Rec->SetValue(1, QStringLiteral("-99"));
    Rec->MakeInterpretation(fields.get(), 1);
    EXPECT_EQ(Rec->GetValue(1), QStringLiteral("-99"));
    // Negatives are disallowed again, so the name "AB:X", with its colon in third place, is the
    // one reason left for keeping "-99".
    fields->FieldDef(1)->SetMesParamNegativeAllowed(false);
    fields->FieldDef(1)->SetField_Name(QStringLiteral("AB:X"));
    Rec->MakeInterpretation(fields.get(), 1);
    EXPECT_EQ(Rec->GetValue(1), QStringLiteral("-99"));

    // a ">" sign of the extension goes in front
    fields->FieldDef(1)->SetField_Name(QStringLiteral("ABC:X"));
    Rec->SetValue(1, QStringLiteral("5"));
    Rec->GetValueExtWrite(1)->SetMesChar(QStringLiteral(">"));
    Rec->MakeInterpretation(fields.get(), 1);
    EXPECT_EQ(Rec->GetValue(1), QStringLiteral(">5"));
}

TEST_F(RecordTest, MeasurementSymbolsConditionsAndFrameColours) {
    // The marker need not match exactly: -99.2 still counts as -99. Zero has a symbol of its own,
    // and NaN gives an empty text.
    EXPECT_EQ(TQClass_Record::MES_GetSymbolString(-99.2), QStringLiteral("n.d."));
    EXPECT_EQ(TQClass_Record::MES_GetSymbolString(0.0), QStringLiteral("n.a."));
    EXPECT_EQ(TQClass_Record::MES_GetSymbolString(std::nan("")), QString());
    EXPECT_TRUE(TQClass_Record::MES_IsFieldSymbol(QStringLiteral("-88")));
    // Not every marker counts as a field symbol: -88 does, but -77 does not, although
    // interpretation shows it as "X".
    EXPECT_FALSE(TQClass_Record::MES_IsFieldSymbol(QStringLiteral("-77")));

    // With no conditions noted the answer is 1, not 0. Once values carry 3 and 2, the lowest of
    // them is returned.
    EXPECT_EQ(Rec->MES_LowestValueCondition(), 1);
    Rec->SetValue(1, QStringLiteral("3"));
    Rec->SetValue(2, QStringLiteral("-77"));
    Rec->GetValueExtWrite(1)->SetMesCond(QStringLiteral("3"));
    Rec->GetValueExtWrite(2)->SetMesCond(QStringLiteral("2"));
    EXPECT_EQ(Rec->MES_LowestValueCondition(), 2);

    auto fields = CreateRoot<TQClass_IDList>();
    fields->AddIDs({1, 2, 4});
    // The second argument is the first field index to touch and the third is the condition. Field
    // 1 takes 4, which makes the call report a change; repeating it below finds nothing to change
    // and returns false.
    EXPECT_TRUE(Rec->MES_SetValueCondition(*fields, 1, 4));
    EXPECT_EQ(Rec->MES_ValueCondition(1), 4);
    EXPECT_EQ(Rec->MES_ValueCondition(2), 2) << "-77 keeps its condition";
    EXPECT_FALSE(Rec->MES_SetValueCondition(*fields, 1, 4));
    // From field 2 on, condition 5 is set even on the -77 value, which kept its 2 when 4 was to be
    // set.
    EXPECT_TRUE(Rec->MES_SetValueCondition(*fields, 2, 5));
    EXPECT_EQ(Rec->MES_ValueCondition(2), 5);
    EXPECT_EQ(Rec->MES_ValueCondition(1), 4) << "below the parameter start";

    TQClass_FieldDef* depth = Table->TableStructure()->GetFieldDefs()->FieldDef(2);
    TColor colour = 0;
    Rec->SetValue(2, QStringLiteral("-0.5"));
    // The result tells whether a frame colour applies. A negative number gives blue, a plain
    // positive one gives none, and a ">" sign in the extension gives magenta.
    EXPECT_TRUE(Rec->MES_EditFrameColor(depth, 2, colour));
    EXPECT_EQ(colour, RGBColor(0, 0, 255));
    Rec->SetValue(2, QStringLiteral("5"));
    EXPECT_FALSE(Rec->MES_EditFrameColor(depth, 2, colour));
    Rec->GetValueExtWrite(2)->SetMesChar(QStringLiteral(">"));
    EXPECT_TRUE(Rec->MES_EditFrameColor(depth, 2, colour));
    EXPECT_EQ(colour, RGBColor(255, 0, 255));
    Rec->SetValue(2, QStringLiteral("n.d."));
    EXPECT_FALSE(Rec->MES_EditFrameColor(depth, 2, colour));
}

TEST_F(RecordTest, TheChangeProtocolNotesInsertedAndReplacedValues) {
    FormatSettings.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    FormatSettings.ShortTimeFormat = QStringLiteral("hh:nn");
    // This record plays the values as they were read, and Rec plays the edited ones. The protocol
    // compares the two and writes its notes into the extensions of Rec.
    TQClass_Record* read = Table->AppendRecord();
    read->SetValue(1, QStringLiteral("Sand"));
    read->SetValue(2, QStringLiteral("1.5"));
    Rec->SetValue(1, QStringLiteral("Clay"));
    Rec->SetValue(2, QStringLiteral("1.5"));
    Rec->SetValue(3, QStringLiteral("05.03.2020"));
    Rec->GetValueExtWrite(1)->SetMesComment(QStringLiteral("lab"));
    Rec->MES_ChangeProtocol(read, QStringLiteral("ann"));

    const QString replaced = Rec->GetValueExtRead(1)->GetMesComment();
    // The new note is added on a new line behind the existing comment "lab", with the old text
    // named before the new one. The check stops after the user name and the slash, leaving what
    // follows open.
    EXPECT_TRUE(replaced.startsWith(QStringLiteral("lab\r\nSand by Clay replaced (ann/"))) << replaced;
    // The text is the same in both records, so there is no note, and no empty extension is created
    // for it either.
    EXPECT_EQ(Rec->GetValueExtRead(2), nullptr);
    // SMPDATE never gets a note
    EXPECT_EQ(Rec->GetValueExtRead(3), nullptr);

    // Field 0 has no text in the record read earlier, so the note says "inserted" instead of
    // naming a replaced text.
    Rec->SetValue(0, QStringLiteral("4"));
    Rec->MES_ChangeProtocol(read, QStringLiteral("ann"));
    EXPECT_TRUE(Rec->GetValueExtRead(0)->GetMesComment().startsWith(QStringLiteral("4 inserted (ann/")));
}

TEST_F(RecordTest, AFieldDefinitionIsBuiltFromADefinitionRow) {
    // The position of each text decides which property it fills: 1 is the name, 2 the type, 3 the
    // length, 6 the options, 7 the long name, 8 the dictionary and 9 the group. The empty texts
    // leave no entries in the record.
    const char* values[] = {"",  "LONGFIELDNAME", "N", "10", "2", "3", "4096", "Long name", "DICTIONARY", "GRPX",
                            "m", "10.2",          "",  "",   "",  "",  "",     ""};
    for (int i = 0; i < 18; ++i) Rec->SetValue(i, QLatin1String(values[i]));
    auto field = CreateRoot<TQClass_FieldDef>();
    Rec->BuildFieldDef(field.get());
    // Overlong texts are cut without an error: the name to 10 characters, the dictionary to 8 and
    // the group to 3. The long name comes through whole.
    EXPECT_EQ(field->Field_Name(), QStringLiteral("LONGFIELDN"));
    EXPECT_EQ(field->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(field->Field_Len(), 10);
    EXPECT_EQ(field->Field_Opt(), 4096u);
    EXPECT_EQ(field->Field_Dic(), QStringLiteral("DICTIONA"));
    EXPECT_EQ(field->Field_Grp(), QStringLiteral("GRP"));
    EXPECT_EQ(field->Field_Long(), QStringLiteral("Long name"));
}

TEST_F(RecordTest, ARecordWithoutTableAnswersNeutrally) {
    auto alone = CreateRoot<TQClass_Record>();
    // The value list works without a table, since values are kept by index. What needs the
    // structure answers with null, -1 or an empty text.
    alone->SetValue(0, QStringLiteral("x"));
    EXPECT_EQ(alone->TableStructure(), nullptr);
    EXPECT_EQ(alone->FindFieldIndex(QStringLiteral("NAME")), -1);
    EXPECT_EQ(alone->RecordIndex(), -1);
    EXPECT_EQ(alone->MainLayerRecordIndex(), -1);
    EXPECT_EQ(alone->GetUserClassName(), QString());
    EXPECT_EQ(alone->GetValue(0), QStringLiteral("x"));

    TQClass_Record* second = Table->AppendRecord();
    // Record indexes count from zero: Rec from the fixture is 0, so the record appended here is 1.
    EXPECT_EQ(second->RecordIndex(), 1);
    EXPECT_EQ(second->MainLayerRecordIndex(), 1);
}
