// The field-definition list: look-ups, fixed system fields, numbering, comparison with a database table, field
// lists, the table definitions of the database layer and the unit operations.
#include "tables/TQClass_FieldDefs.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_TreeNodeDatas.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <functional>

using namespace quarvo;
using enum TQuarvoFieldType;
using enum TLTO_BuildFieldListOption;

namespace {

// The helpers are static and the fixture holds no members, so each test builds its own lists and
// cannot see fields left by another. Tests identify a field mostly by its zero-based place in the
// order of the names passed to List().
class FieldDefsTest : public QuarvoTest {
protected:
    // A list of text fields with these names, each of length 10, long name "Long " + name.
    static std::unique_ptr<TQClass_FieldDefs> List(std::initializer_list<const char*> Names) {
        // This form of AddField is given no field number, so Field_Cnt stays 0.
        // NumberingFieldsAndParameters depends on that when it expects FldCntOK() to be false and
        // the highest number to be 0 on a new list.
        auto list = CreateRoot<TQClass_FieldDefs>();
        for (const char* name : Names)
            list->AddField(QLatin1String(name), QStringLiteral("C"), 10, 0,
                           QStringLiteral("Long ") + QLatin1String(name));
        return list;
    }
    // Reads the names through GetDescriptorList, which fills them in list order. Comparing the
    // result therefore checks the order and number of the fields as well as their names.
    static QStringList Names(const TQClass_FieldDefs& AList) {
        TStringList names;
        AList.GetDescriptorList(names);
        return names.ToQStringList();
    }
    // The message number and text of the comparison's error; 0 and empty when it passes.
    static std::pair<int, QString> CompareError(const TQClass_FieldDefs& AFound, const TQClass_FieldDefs& AExpected,
                                                int ACount) {
        // CompareFieldDefs reports a mismatch by raising, so the error is turned into a plain pair
        // that EXPECT_EQ can compare. An exception of another kind is not caught here and fails
        // the test. An ACount of 0 stands for the whole expected definition, while a positive one
        // limits the comparison to that many leading columns.
        try {
            AFound.CompareFieldDefs(AExpected, ACount);
        } catch (const EQuarvoError& E) {
            return {E.QDError(), E.Message};
        }
        return {0, QString()};
    }
};

} // namespace

// The type is not stored by the test but worked out from the letter, the length and the decimals,
// and is read back through the table definition that AssignToDFTabDef fills.
TEST_F(FieldDefsTest, TheTypeOfADefinitionFollowsItsLetterLengthAndDecimals) {
    struct Case {
        const char* Type;
        int Len;
        int Dec;
        TQuarvoFieldType Expected;
    };
    // The first three rows mark the border between whole numbers and doubles: N with 10,0 is still
    // an integer, while one more digit (11,0) or one decimal (10,1) makes it a double. The small
    // "n" shows that type letters are matched with case, unlike field names, and an empty letter
    // counts as text.
    const Case cases[] = {{"N", 10, 0, quarft_Int},     {"N", 11, 0, quarft_Double}, {"N", 10, 1, quarft_Double},
                          {"n", 10, 0, quarft_Unknown}, {"", 10, 0, quarft_Text},    {"S", 20, 10, quarft_TimeStamp}};
    auto list = CreateRoot<TQClass_FieldDefs>();
    for (const Case& c : cases) list->AddField(QStringLiteral("F"), QLatin1String(c.Type), c.Len, c.Dec);
    TQDO_DF_TabDef tabDef;
    list->AssignToDFTabDef(tabDef);
    // This has to stop the test on a difference, because the loop below uses the same index for
    // the table definition and for the cases.
    ASSERT_EQ(tabDef.Count(), int(std::size(cases)));
    for (int i = 0; i < tabDef.Count(); ++i)
        EXPECT_EQ(tabDef.At(i)->FldType, cases[i].Expected)
            << cases[i].Type << " " << cases[i].Len << "," << cases[i].Dec;
    // The unknown type comes from the "n" row. No row yields a memo, so the second call covers the
    // miss.
    EXPECT_TRUE(list->HasField(quarft_Unknown));
    EXPECT_FALSE(list->HasField(quarft_Memo));
}

// A failed look-up answers with a neutral value: -1 for an index, null for a field, an empty
// string for a text and 2 for display decimals. Callers can rely on these instead of checking the
// index first.
TEST_F(FieldDefsTest, LookUpsCompareNamesWithoutCaseAndNeverRaise) {
    // The same last part DEPTH appears behind a colon (1), behind a dot (2) and plain (3), so each
    // kind of look-up gives a different index and the rules cannot be confused.
    auto list = List({"PRJ_ID", "LOCHEAD:DEPTH", "T.DEPTH", "DEPTH"});
    EXPECT_EQ(list->FindFieldIndex(QStringLiteral("prj_id")), 0);
    // This look-up accepts a plain name as well as the part behind a colon and takes the first hit
    // in list order, hence 1 and not 3.
    EXPECT_EQ(list->FindTableFieldIndex(QStringLiteral("DEPTH")), 1) << "LOCHEAD:DEPTH comes first";
    EXPECT_EQ(list->FindAnyFieldIndex(QStringLiteral("DEPTH")), 3) << "a plain DEPTH wins over T.DEPTH";
    EXPECT_EQ(list->FindDepthFieldIndex(), 1);

    // With the plain DEPTH gone, FindAnyFieldIndex falls back to a qualified name. It is expected
    // to find T.DEPTH at 2 although LOCHEAD:DEPTH stands earlier at 1, while the table look-up
    // still gives 1.
    list->RemoveField(QStringLiteral("depth"));
    EXPECT_EQ(list->FindAnyFieldIndex(QStringLiteral("DEPTH")), 2);
    EXPECT_EQ(list->FindTableFieldIndex(QStringLiteral("depth")), 1);
    list->RemoveField(QStringLiteral("LOCHEAD:DEPTH"));
    EXPECT_EQ(list->FindTableFieldIndex(QStringLiteral("DEPTH")), -1) << "T.DEPTH has no table part before a colon";

    // The start value 7 is neither a valid result nor the miss value, so the check proves that the
    // overload writes -1 into the argument on a miss and does not leave it untouched.
    int index = 7;
    EXPECT_FALSE(list->FindFieldIndex(QStringLiteral("NONE"), index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(list->FindFieldDef(QStringLiteral("NONE")), nullptr);
    // Two removals have left PRJ_ID and T.DEPTH, so the valid indexes are 0 and 1. The calls below
    // go past the end with 5 and 9 and below the start with -1.
    EXPECT_EQ(list->FieldDef(5), nullptr);
    EXPECT_EQ(list->GetFieldDefInterface(-1), nullptr);
    EXPECT_EQ(list->GetFieldName(5), QString());
    EXPECT_EQ(list->GetFieldLongName(-1), QString());
    EXPECT_EQ(list->GetFieldDictionaryDesc(QStringLiteral("NONE")), QString());
    EXPECT_EQ(list->GetNumericDisplayDecimals(9, TFieldUnitType::FieldUnitSystemUnit, QString()), 2);
    EXPECT_EQ(list->GetDatabaseUnitDisplayDecimals(-1), 2);
    EXPECT_EQ(list->GetLayoutUnitSystemDisplayDecimals(9), 2);
    // T.DEPTH is still in the list here, so a name qualified with a dot does not count as the
    // depth field.
    EXPECT_EQ(list->FindDepthField(), nullptr);
    EXPECT_EQ(list->GetOffsetFieldName(), QString());
    EXPECT_EQ(list->GetFirstPrimarySignField(), -1);
    EXPECT_EQ(list->GetLastFixedCol(), -1);
}

TEST_F(FieldDefsTest, NameLookUpsFoldOnlyTheLettersAToZAndTakeTheFirstOfDuplicates) {
    // "ıd" (dotless i) and "ſum" (long s) upper-case to ID and SUM under the Unicode rules, which the look-up does
    // not use.
    auto list = CreateRoot<TQClass_FieldDefs>();
    // Depth and DEPTH are the same name for the look-up, so this pair shows which of two
    // duplicates is returned.
    for (const char* name : {"Depth", "DEPTH", "Straße", "Ärger", "ıd", "ſum"})
        list->AddField(QString::fromUtf8(name), QStringLiteral("C"), 10, 0);
    // The foreign item goes in at index 1 and pushes the later fields back by one: DEPTH moves to
    // 2, Straße to 3, Ärger to 4, "ıd" to 5 and "ſum" to 6. The look-up has to step over it and
    // still return positions that count it.
    list->InsertClassToCollection<TQClass_StringList>(1);
    ASSERT_EQ(list->FieldDef(1), nullptr) << "an item of another class keeps its place in the numbering";

    // Letters outside A to Z must match exactly. "STRAßE" finds Straße because its ß is unchanged,
    // "strasse" does not, and "ärger" misses "Ärger" because ä and Ä are not folded. An empty name
    // finds nothing, not even the foreign item.
    const std::pair<const char*, int> cases[] = {
        {"depth", 0}, {"DEPTH", 0}, {"dEpTh", 0}, {"STRAßE", 3}, {"strasse", -1}, {"ärger", -1},
        {"ÄRGER", 4}, {"ID", -1},   {"ıD", 5},    {"SUM", -1},   {"ſUM", 6},      {"", -1},
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(list->FindFieldIndex(QString::fromUtf8(name)), index) << name;
        // The pointer look-up must agree with the index look-up. For a miss the index is -1 and
        // FieldDef(-1) gives null, so the same line covers both outcomes.
        EXPECT_EQ(list->FindFieldDef(QString::fromUtf8(name)), list->FieldDef(index)) << name;
    }
}

// The look-up has to give the right answer after the list changes behind its back, including when
// the change comes through the base class or through a field itself. A new operation that adds,
// removes, moves or renames fields belongs in this table.
TEST_F(FieldDefsTest, NameLookUpsFollowEveryChangeOfTheList) {
    // Each change is made to a list A, B, C whose names were all looked up before, most of them through the
    // general item operations of the base class.
    const auto other = List({"X", "B"});
    // The stream is written once, before the cases run, and holds the fields X and B. The case
    // that loads it has to rewind it, since saving leaves the position behind the data.
    TQuarvoStream stored;
    other->SaveQuarvoClassToStream(stored);
    struct Case {
        const char* Change;
        std::function<void(TQClass_FieldDefs&)> Apply;
        QStringList Expected;
    };
    // Lambdas that take TQ_Quarvo& call the operation through the base class, where the static
    // type knows nothing of field names. AtDelete takes an item out without destroying it, so its
    // lambda puts the result into a unique_ptr. SortDownByValue and SetPVString are both given
    // property 1, which is the field name.
    const Case cases[] = {
        {"AddField",
         [](TQClass_FieldDefs& L) { L.AddField(QStringLiteral("D"), QStringLiteral("C"), 10, 0); },
         {"A", "B", "C", "D"}},
        {"InsertClassToCollection",
         [](TQClass_FieldDefs& L) {
             // The field enters the list without a name and gets it afterwards, so the look-up
             // must notice the insertion and the later rename, and must also move A, B and C up by
             // one.
             L.InsertClassToCollection<TQClass_FieldDef>(0)->SetField_Name(QStringLiteral("D"));
         },
         {"D", "A", "B", "C"}},
        {"AtFree", [](TQ_Quarvo& L) { L.AtFree(0); }, {"B", "C"}},
        {"AtDelete", [](TQ_Quarvo& L) { std::unique_ptr<TQ_Object> taken(L.AtDelete(1)); }, {"A", "C"}},
        {"FreeAll", [](TQ_Quarvo& L) { L.FreeAll(); }, {}},
        {"FreeMySelf of a field", [](TQ_Quarvo& L) { static_cast<TQ_Quarvo*>(L.At(1))->FreeMySelf(); }, {"A", "C"}},
        {"RemoveField", [](TQClass_FieldDefs& L) { L.RemoveField(QStringLiteral("b")); }, {"A", "C"}},
        {"Exchange", [](TQ_Quarvo& L) { L.Exchange(0, 2); }, {"C", "B", "A"}},
        {"MoveItem", [](TQ_Quarvo& L) { L.MoveItem(2, 0); }, {"C", "A", "B"}},
        {"SortDownByValue", [](TQ_Quarvo& L) { L.SortDownByValue(1, true); }, {"C", "B", "A"}},
        {"AssignClass", [&](TQ_Quarvo& L) { L.AssignClass(other.get()); }, {"X", "B"}},
        {"LoadQuarvoClassFromStream",
         [&](TQ_Quarvo& L) {
             // Without this the load would start at the end of the data written above.
             stored.SetPosition(0);
             L.LoadQuarvoClassFromStream(stored);
         },
         {"X", "B"}},
        {"SetField_Name",
         [](TQClass_FieldDefs& L) { L.FieldDef(0)->SetField_Name(QStringLiteral("D")); },
         {"D", "B", "C"}},
        {"SetPVString of a field",
         [](TQ_Quarvo& L) { static_cast<TQ_Quarvo*>(L.At(0))->SetPVString(1, QStringLiteral("D")); },
         {"D", "B", "C"}},
        {"AssignProperties of a field",
         [&](TQClass_FieldDefs& L) { L.FieldDef(2)->AssignProperties(other->FieldDef(0)); },
         {"A", "B", "X"}},
        {"RenameField",
         [](TQClass_FieldDefs& L) { L.RenameField(QStringLiteral("b"), QStringLiteral("D")); },
         {"A", "D", "C"}},
        {"a rename in front of a same name",
         [](TQClass_FieldDefs& L) { L.FieldDef(1)->SetField_Name(QStringLiteral("c")); },
         {"A", "c", "C"}},
    };
    // D and X are missing from the start list but appear in some of the results. Looking them up
    // early checks that an earlier miss is not remembered once such a field exists.
    const char* const looked[] = {"A", "B", "C", "D", "X"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        // Each case gets a fresh A, B, C, so no case depends on the change made by the one before.
        auto list = List({"A", "B", "C"});
        // These calls must come before the change. They give the look-up the chance to remember
        // positions, and without them the test could not tell an outdated answer from a first one.
        for (const char* name : looked) list->FindFieldIndex(QLatin1String(name));
        c.Apply(*list);
        // The positions checked below are computed from the expected names, so they mean something
        // only if the list really has this content and order.
        ASSERT_EQ(Names(*list), c.Expected);
        for (const char* name : looked) {
            int first = -1;
            // The loop runs backwards so that the last assignment is the smallest index. For A, c,
            // C and the name "C" it sets 2, then 1, and the look-up must return 1, the first of
            // the two.
            for (int i = int(c.Expected.size()) - 1; i >= 0; --i)
                if (c.Expected[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0) first = i;
            // Searching in small letters makes every hit depend on the comparison without case,
            // also after the change.
            EXPECT_EQ(list->FindFieldIndex(QLatin1String(name).toString().toLower()), first) << name;
        }
    }
}

// Long names are matched by the text in front of the unit in square brackets, without case.
// "Temperature [°C]" and "temperature" therefore both find "Temperature [K]", but "Temp [K]" does
// not, because the same unit does not help when the text differs.
TEST_F(FieldDefsTest, LongNamesWithUnitsFindEachOther) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    list->AddField(QStringLiteral("A"), QStringLiteral("N"), 20, 4, QStringLiteral("Depth"));
    TQClass_FieldDef* temp =
        list->AddField(QStringLiteral("T"), QStringLiteral("N"), 20, 4, QStringLiteral("Temperature [K]"));
    EXPECT_EQ(list->FindFieldLongDynUnits(QStringLiteral("Temperature [°C]")), temp);
    EXPECT_EQ(list->FindFieldLongDynUnits(QStringLiteral("temperature")), temp);
    EXPECT_EQ(list->FindFieldLongDynUnits(QStringLiteral("Temp [K]")), nullptr);

    // the plain long name of older data is a separate property
    EXPECT_EQ(list->FindFieldDefLong(QStringLiteral("Depth")), nullptr);
    // Property 7 holds this older long name. FindFieldDefLong reads that property alone, which is
    // why "Depth", given to AddField as the long name, was not found above.
    temp->SetPVString(7, QStringLiteral("Old temperature"));
    EXPECT_EQ(list->FindFieldDefLong(QStringLiteral("OLD TEMPERATURE")), temp);
}

// Adding the project field is repeatable: the second call finds it and changes nothing, so callers
// need not ask first.
TEST_F(FieldDefsTest, TheProjectIDGoesInFrontOnlyOnce) {
    auto list = List({"A", "B"});
    list->AddFieldPrjID();
    list->AddFieldPrjID();
    EXPECT_EQ(Names(*list), QStringList({"PRJ_ID", "A", "B"}));
    // List() leaves the numbers at 0, so this passes only if inserting the field at the front has
    // numbered the whole list.
    EXPECT_TRUE(list->FldCntOK());
    const TQClass_FieldDef* prj = list->FieldDef(0);
    EXPECT_EQ(prj->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(prj->Field_Len(), 6);
    EXPECT_EQ(prj->Field_Opt(), 1u);
    EXPECT_EQ(prj->Field_Long(), QStringLiteral("Quarvo Project ID"));
    EXPECT_EQ(prj->Field_LongLocalizeStrings()->GetString(TResourceLanguage::gstr_english),
              QStringLiteral("Quarvo Project ID"));

    // Removing the first field has to number the rest again, otherwise A and B would keep 2 and 3
    // and the check below would fail.
    list->RemoveFieldPrjID();
    EXPECT_EQ(Names(*list), QStringList({"A", "B"}));
    EXPECT_TRUE(list->FldCntOK());
}

// PrepareForHistory replaces the content of the list it is called on (OLD disappears), puts four
// fixed fields in front and appends copies of the source fields.
TEST_F(FieldDefsTest, HistoryFieldsStandInFrontOfACopyWithoutUniqueIndexes) {
    auto source = List({"ID", "NAME"});
    source->FieldDef(0)->SetHasIndex(true);
    source->FieldDef(0)->SetHasUniqueIndex(true);
    auto history = List({"OLD"});
    history->PrepareForHistory(*source);

    EXPECT_EQ(Names(*history), QStringList({"HISID", "HISDATE", "HISTIME", "DB_USER", "ID", "NAME"}));
    // The numbers run from 1 to 6 across the fixed and the copied fields alike.
    for (int i = 0; i < history->Count(); ++i) EXPECT_EQ(history->FieldDef(i)->Field_Cnt(), i + 1);
    // Index 4 is the copy of ID, the first field behind the four fixed ones. It keeps the plain
    // index and loses just the uniqueness.
    EXPECT_TRUE(history->FieldDef(4)->HasIndex());
    EXPECT_FALSE(history->FieldDef(4)->HasUniqueIndex());
    EXPECT_TRUE(source->FieldDef(0)->HasUniqueIndex()) << "the source stays as it was";

    struct Expected {
        const char* Type;
        int Len;
        quint32 Opt;
        const char* Long;
    };
    // One row for each of HISID, HISDATE, HISTIME and DB_USER, in list order.
    const Expected expected[] = {{"N", 10, 3, "History: ID"},
                                 {"D", 8, 0, "History: Sample date"},
                                 {"C", 5, 0, "History: Sample time"},
                                 {"C", 30, 0, "History: Username"}};
    for (int i = 0; i < 4; ++i) {
        const TQClass_FieldDef* def = history->FieldDef(i);
        EXPECT_EQ(def->Field_Type(), QLatin1String(expected[i].Type)) << i;
        EXPECT_EQ(def->Field_Len(), expected[i].Len) << i;
        EXPECT_EQ(def->Field_Opt(), expected[i].Opt) << i;
        EXPECT_EQ(def->Field_LongLocalizeStrings()->GetString(TResourceLanguage::gstr_automatic),
                  QLatin1String(expected[i].Long))
            << i;
        // The long name is stored as a single entry, which the automatic language finds, and not
        // as one entry for each language.
        EXPECT_EQ(def->Field_LongLocalizeStrings()->Count(), 1) << i;
    }
}

// The checks run in a fixed order: number of columns, then for each column the name at its
// position, the type and the dimension. Each step below repairs the previous fault so that the
// next kind of error can surface.
TEST_F(FieldDefsTest, ComparingWithADatabaseTableRaisesAtTheFirstFailure) {
    auto expected = List({"A", "B", "C", "D"});
    // B now needs 40 characters while the found table offers 10. The first comparison still
    // reports the missing fourth column, which shows that the count is checked before any single
    // column.
    expected->FieldDef(1)->SetField_Len(40);

    auto found = List({"A", "B", "C"});
    EXPECT_EQ(CompareError(*found, *expected, 0),
              std::make_pair(1887, QStringLiteral("The table contains only 3 of the necessary 4 columns.")));
    EXPECT_EQ(CompareError(*found, *expected, 1), std::make_pair(0, QString())) << "only the first column compared";

    // The numbers in the message, 40,0, are the length and decimals of the definition and not
    // those found.
    found->FieldDef(1)->SetField_Len(30);
    EXPECT_EQ(CompareError(*found, *expected, 3),
              std::make_pair(1917, QStringLiteral("The field dimension B must be 40,0.")));
    found->FieldDef(1)->SetField_Len(50);
    EXPECT_EQ(CompareError(*found, *expected, 3).first, 0) << "a longer column satisfies the definition";

    // Columns are compared by position, and the message counts them from 1, so index 2 is reported
    // as column 3.
    found->FieldDef(2)->SetField_Name(QStringLiteral("X"));
    EXPECT_EQ(CompareError(*found, *expected, 3),
              std::make_pair(1888, QStringLiteral("Column 3 with the name C not found. (found: X)")));
    // The small "c" satisfies the name check, so the comparison gets as far as the type. Had case
    // mattered, the error would be 1888 and not 1916.
    found->FieldDef(2)->SetField_Name(QStringLiteral("c"));
    found->FieldDef(2)->SetField_Type(QStringLiteral("N"));
    EXPECT_EQ(CompareError(*found, *expected, 3),
              std::make_pair(1916, QStringLiteral("The data type for field C is not C.")));
    EXPECT_EQ(Names(*found), QStringList({"A", "B", "c"})) << "the comparison changes nothing";

    // With the type of C put right, the remaining fault is in A, where the definition wants 2
    // decimals and the table has 0. The length matches at 10, so the dimension error comes from
    // the decimals alone.
    found->FieldDef(2)->SetField_Type(QStringLiteral("C"));
    found->FieldDef(2)->SetField_Dec(0);
    expected->FieldDef(0)->SetField_Dec(2);
    EXPECT_EQ(CompareError(*found, *expected, 3).first, 1917) << "fewer decimals fail too";
}

// A long text may be spread over columns with the same stem and a running number. The sum starts
// only from the name ending in 1: REM1 gives 254 + 254 + 100 = 608, although REM3 is missing
// between REM2 and REM4.
TEST_F(FieldDefsTest, AJoinedMemoSumsItsNumberedColumns) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    list->AddField(QStringLiteral("REM1"), QStringLiteral("C"), 254, 0);
    list->AddField(QStringLiteral("REM2"), QStringLiteral("C"), 254, 0);
    list->AddField(QStringLiteral("REM4"), QStringLiteral("C"), 100, 0);
    list->AddField(QStringLiteral("REMARK"), QStringLiteral("C"), 80, 0);
    EXPECT_EQ(list->JoinedMemoLength(QStringLiteral("REM1")), 608);
    EXPECT_EQ(list->JoinedMemoLength(QStringLiteral("rem1")), 608);
    // Starting from REM2 gives its own length and no sum. REMARK shares the letters REM but has no
    // number behind them, so it neither joins the sum nor starts one. Names without a column give
    // 0.
    EXPECT_EQ(list->JoinedMemoLength(QStringLiteral("REM2")), 254);
    EXPECT_EQ(list->JoinedMemoLength(QStringLiteral("REMARK")), 80);
    EXPECT_EQ(list->JoinedMemoLength(QStringLiteral("MEMO")), 0);
    EXPECT_EQ(list->JoinedMemoLength(QStringLiteral("MEMO1")), 0);
    EXPECT_EQ(list->JoinedMemoLength(QString()), 0);
}

// Covers two independent numberings: Param_ID, which identifies a parameter, and Field_Cnt, which
// gives a field its place.
TEST_F(FieldDefsTest, NumberingFieldsAndParameters) {
    auto list = List({"A", "B", "C"});
    list->FieldDef(1)->SetParam_ID(12);
    EXPECT_EQ(list->PARAMID_GetHighest(), 12u);
    // The counter holds the last number used, so it is raised before each assignment. From 7, A
    // gets 8, B keeps its existing 12 and C gets 9. The counter ends at 9, ready to be passed on
    // to another list, and is not lifted to 12.
    quint32 counter = 7;
    list->PARAMID_Actualize(counter);
    EXPECT_EQ(list->FieldDef(0)->Param_ID(), 8u);
    EXPECT_EQ(list->FieldDef(1)->Param_ID(), 12u);
    EXPECT_EQ(list->FieldDef(2)->Param_ID(), 9u);
    EXPECT_EQ(counter, 9u);
    EXPECT_EQ(list->FindFieldDefByParamId(9), list->FieldDef(2));
    list->PARAMID_ClearAll();
    EXPECT_EQ(list->PARAMID_GetHighest(), 0u);

    EXPECT_FALSE(list->FldCntOK());
    // 0 means that there are fields but none is numbered. An empty list gives -1, as checked
    // below, so the two situations can be told apart.
    EXPECT_EQ(list->GetHighestFieldCnt(), 0);
    list->SetFieldCnt();
    EXPECT_TRUE(list->FldCntOK());
    EXPECT_EQ(list->GetHighestFieldCnt(), 3);
    EXPECT_EQ(CreateRoot<TQClass_FieldDefs>()->GetHighestFieldCnt(), -1);

    // Groups for A, B, C and D become G1, G1, G2, G1. The last field returns to a group that was
    // already used, which decides how the numbering treats groups that are not adjacent.
    for (const auto& [index, group] : {std::pair{0, "G1"}, std::pair{1, "G1"}, std::pair{2, "G2"}})
        list->FieldDef(index)->SetField_Grp(QLatin1String(group));
    list->AddField(QStringLiteral("D"), QStringLiteral("C"), 10, 0)->SetField_Grp(QStringLiteral("G1"));
    // The number starts again at 1 whenever the group differs from that of the field before. D
    // therefore gets 1 and not 3, so fields of one group must stand together to be numbered
    // through.
    list->RenumberFldCntStructureGroups();
    std::vector<int> counts;
    for (int i = 0; i < list->Count(); ++i) counts.push_back(list->FieldDef(i)->Field_Cnt());
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));

    // The list has four fields, so 3 is the last index. A value of -1 means up to the end, and one
    // past the end is pulled back to 3.
    EXPECT_EQ(list->CheckMaxField(-1), 3);
    EXPECT_EQ(list->CheckMaxField(2), 2);
    EXPECT_EQ(list->CheckMaxField(3), 3);
    EXPECT_EQ(list->CheckMaxField(9), 3);
}

// Each way of adding a field fills in different defaults. The fields are added first and checked
// afterwards, so the indexes and numbers below follow from this order.
TEST_F(FieldDefsTest, AddedFieldsTakeTheirTypeDefaults) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    const TQClass_FieldDef* text = list->AddTextFieldDef(QStringLiteral("T"), 80, QString());
    const TQClass_FieldDef* number = list->AddDoubleFieldDef(QStringLiteral("D"), QStringLiteral("Value"));
    const TQClass_FieldDef* date = list->AddDateFieldDef(QStringLiteral("DT"), QStringLiteral("Date"));
    // The last argument is a number and not a text, and the long name checked below is looked up
    // from it. The two values before it are the field number and the options.
    const TQClass_FieldDef* titled =
        list->AddField(QStringLiteral("X"), QStringLiteral("C"), 5, 0, 3, 16, quint16(2126));
    // The length 99 is passed on purpose: an integer field ignores it and takes 10, while the text
    // field added at the end keeps its 120.
    list->AddPhysicalFieldDef(QStringLiteral("P"), quarft_Int, 99, TQDO_FieldDataType::qdoft_Integer, 4);
    const TQClass_FieldDef* physical = list->FieldDef(4);

    EXPECT_EQ(text->Field_Len(), 80);
    EXPECT_EQ(text->Field_Long(), QStringLiteral("T")) << "the name without long name";
    EXPECT_EQ(number->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(number->Field_Len(), 20);
    EXPECT_EQ(number->Field_Dec(), 4);
    EXPECT_EQ(number->Field_Fmt(), QStringLiteral("20.4"));
    EXPECT_TRUE(number->MesParamNegativeAllowed());
    EXPECT_EQ(date->Field_Type(), QStringLiteral("D"));
    EXPECT_FALSE(date->MesParamNegativeAllowed());
    EXPECT_EQ(titled->Field_Cnt(), 3);
    EXPECT_EQ(titled->Field_Opt(), 16u);
    EXPECT_EQ(titled->Field_Long(), QStringLiteral("Quarvo Project ID"));
    EXPECT_EQ(physical->Field_Len(), 10) << "only a text takes the given length";
    // 5 is the one-based place in the list. The field before carries 3, so the number is not
    // simply the previous one plus one.
    EXPECT_EQ(physical->Field_Cnt(), 5);
    EXPECT_TRUE(physical->MesParamNegativeAllowed());
    EXPECT_EQ(physical->PhysicalDataType(), TQDO_FieldDataType::qdoft_Integer);
    EXPECT_EQ(physical->PhysicalIndex(), 4);
    // Unlike AddTextFieldDef, this call does not use the field name as a substitute for a missing
    // long name.
    EXPECT_EQ(physical->Field_Long(), QString());

    // through the interface, as a read command widens a table
    IQuarvoFieldDefs& intf = *list;
    // Calling through the interface type makes sure that the members a read command needs are
    // reachable there and act on the same list.
    intf.AddPhysicalFieldDef(QStringLiteral("NOTE"), quarft_Text, 120, TQDO_FieldDataType::qdoft_Text, 5);
    EXPECT_EQ(intf.Count(), 6);
    EXPECT_TRUE(intf.HasField(QStringLiteral("note")));
    EXPECT_EQ(intf.GetFieldDefInterface(5)->Field_Len(), 120);
}

TEST_F(FieldDefsTest, FixedFieldSets) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    // Names count from 1 while indexes count from 0, so the last field, index 254, is FLD255. The
    // long name repeats the field name.
    list->AddStringFields();
    ASSERT_EQ(list->Count(), 255);
    EXPECT_EQ(list->GetFieldName(254), QStringLiteral("FLD255"));
    EXPECT_EQ(list->FieldDef(254)->Field_Len(), 254);
    EXPECT_EQ(list->GetFieldLongName(0), QStringLiteral("FLD1"));

    auto project = CreateRoot<TQClass_FieldDefs>();
    // The query is asked before and after, since a function that constantly answers true would
    // pass the second check alone.
    EXPECT_FALSE(project->HasExtendPrMgr_KovraE());
    project->ExtendPrMgr_KovraE();
    EXPECT_TRUE(project->HasExtendPrMgr_KovraE());
    std::vector<int> lengths;
    for (int i = 0; i < project->Count(); ++i) lengths.push_back(project->FieldDef(i)->Field_Len());
    // Comparing the vectors checks the number of added fields, seven, together with the length and
    // place of each.
    EXPECT_EQ(lengths, (std::vector<int>{30, 254, 254, 10, 38, 38, 38}));
    EXPECT_EQ(project->GetFieldLongName(6), QStringLiteral("PRJ_KXLTP"));
}

TEST_F(FieldDefsTest, AppendingAndRemovingFields) {
    auto source = List({"A", "B", "C"});
    source->FieldDef(1)->SetPhysicalIndex(7);
    auto list = List({"B"});
    // Both ends of the range count: 1 to 2 copies B and C, each with the prefix in front of its
    // name. The B already in the list is no obstacle, because the copy is called T_B.
    list->AppendFields(*source, 1, 2, {}, QStringLiteral("T_"));
    EXPECT_EQ(Names(*list), QStringList({"B", "T_B", "T_C"}));
    EXPECT_EQ(list->FieldDef(1)->PhysicalIndex(), 7) << "copies keep the run-time data";
    // Without a range the whole source is copied. B is skipped because the list has that name,
    // while T_B and T_C do not stand in the way of anything.
    list->AppendFields(*source, {TAppendFieldsOption::appfo_WithoutDuplicates});
    EXPECT_EQ(Names(*list), QStringList({"B", "T_B", "T_C", "A", "C"}));
    list->AppendFields(*source, 2, 1, {}, QString());
    EXPECT_EQ(list->Count(), 5) << "an empty range copies nothing";

    TStringList keep;
    // The names are matched without case, so "a" and "t_c" keep A and T_C. B and T_B are not
    // listed and go, and the remaining fields keep their order.
    keep.SetCommaText(QStringLiteral("a,t_c,C"));
    list->DeleteByNotInFieldList(keep);
    EXPECT_EQ(Names(*list), QStringList({"T_C", "A", "C"}));
    list->DeleteByNotInFieldDefs(*source);
    EXPECT_EQ(Names(*list), QStringList({"A", "C"}));

    auto ids = CreateRoot<TQClass_IDList>();
    // The IDs are zero-based indexes of the fields to keep. Their order has no influence, and 17
    // lies past the end and is ignored, so 2, 0, 17 keeps X and Z.
    ids->AddIDs({2, 0, 17});
    auto three = List({"X", "Y", "Z"});
    three->DeleteByNotInIDList(*ids);
    EXPECT_EQ(Names(*three), QStringList({"X", "Z"}));

    // measurement selection marks the unselected parameters with -1 (the start value of every state index)
    three->FieldDef(1)->StateIndex = 0;
    three->MES_RemoveUnselected();
    EXPECT_EQ(Names(*three), QStringList({"Z"}));
    // Z was second before the removal and is numbered 1 afterwards, so the sort number is set from
    // what is left.
    EXPECT_EQ(three->FieldDef(0)->SortID, 1);

    auto notSelected = List({"OLD"});
    // Split writes the fields of the source that are missing from the first list into the second
    // one, whose old content is dropped. The source itself keeps A, B and C, which the index 2
    // used below relies on. The temporary list lives until the end of the statement, long enough
    // for the call.
    source->Split(*List({"b"}), *notSelected);
    EXPECT_EQ(Names(*notSelected), QStringList({"A", "C"}));

    // Only A and C get the property. Each result entry joins the name and the value with a comma,
    // and B, which has no such property, is left out of the list and then deleted by
    // DeleteByMissingProperty.
    source->FieldDef(0)->SetField_Prp(QStringLiteral("KEY=1"));
    source->FieldDef(2)->SetField_Prp(QStringLiteral("KEY=3"));
    TStringList byProperty;
    source->GetFieldNamesByProperty(byProperty, QStringLiteral("KEY"));
    EXPECT_EQ(byProperty.ToQStringList(), QStringList({"A,1", "C,3"}));
    source->DeleteByMissingProperty(QStringLiteral("KEY"));
    EXPECT_EQ(Names(*source), QStringList({"A", "C"}));
}

TEST_F(FieldDefsTest, FieldListsForPickListsFilterAndQualifyNames) {
    // Each field is there for one filter: NUM for the number filter, TXT for the dictionary
    // filter, RO for the read-only filter and STY, through its group, for the style sheet filter.
    auto list = CreateRoot<TQClass_FieldDefs>();
    list->AddField(QStringLiteral("NUM"), QStringLiteral("N"), 10, 2, QStringLiteral("Number"));
    list->AddField(QStringLiteral("TXT"), QStringLiteral("C"), 10, 0, QStringLiteral("Text"))
        ->SetField_Dic(QStringLiteral("DIC"));
    list->AddField(QStringLiteral("RO"), QStringLiteral("C"), 10, 0, QStringLiteral("Read only"))->SetIsReadOnly(true);
    list->AddField(QStringLiteral("STY"), QStringLiteral("C"), 10, 0, QStringLiteral("Style"))
        ->SetField_Grp(QStringLiteral("%UGLStyleSheet"));

    struct Case {
        TLTO_BuildFieldListOptions Options;
        const char* Prefix;
        int Start;
        int End;
        QStringList Expected;
    };
    // Start and End are inclusive, -1 means no limit, and an End past the last field is accepted.
    // In the last row the range 2 to 9 covers RO and STY, and the filter then removes STY. The
    // dollar signs enclose the whole qualified name, so T and NUM with a colon give $T:NUM$.
    // Without a prefix no delimiter is written.
    const Case cases[] = {
        {{}, "", -1, -1, {"Number[NUM]", "Text[TXT]", "Read only[RO]", "Style[STY]"}},
        {{lbtvo_FieldNames}, "T", 1, 2, {"T.TXT", "T.RO"}},
        {{lbtvo_FieldNames, lbtvo_FieldNamesDollar, lbtvo_PrefixDelCharDD}, "T", 0, 0, {"$T:NUM$"}},
        {{lbtvo_FieldLongOnly, lbtvo_TextFieldsOnly, lbtvo_WithoutReadOnlyField}, "", -1, -1, {"Text", "Style"}},
        {{lbtvo_NumberFieldsOnly}, "LOC", -1, -1, {"Number[LOC.NUM]"}},
        {{lbtvo_FieldNames, lbtvo_DictionaryFieldsOnly}, "", -1, -1, {"TXT"}},
        {{lbtvo_FieldNames, lbtvo_RemoveUGLStyleSheetFields}, "", 2, 9, {"RO"}},
    };
    for (const Case& c : cases) {
        TStringList names;
        // An entry that is already there must survive, because the names are appended. The checks
        // below therefore skip index 0 and expect one entry more.
        names.Add(QStringLiteral("kept"));
        list->GetFieldNamesExt(names, c.Options, QLatin1String(c.Prefix), c.Start, c.End);
        ASSERT_EQ(names.Count(), c.Expected.size() + 1) << c.Expected.join(',');
        EXPECT_EQ(names.ToQStringList().mid(1), c.Expected);
        for (int i = 1; i < names.Count(); ++i) {
            // Each appended name carries its field as the attached object, so a pick list can get
            // back to the definition without taking the text apart.
            const auto* def = dynamic_cast<const TQClass_FieldDef*>(names.Objects(i));
            ASSERT_NE(def, nullptr) << names.Strings(i);
            // The second half is for the rows that show the long name alone, where the field name
            // does not occur in the text.
            EXPECT_TRUE(names.Strings(i).contains(def->Field_Name()) || names.Strings(i) == def->Field_Long())
                << names.Strings(i);
        }
    }

    TStringList longNames;
    list->GetNameDescriptorList(longNames);
    EXPECT_EQ(longNames.Strings(0), QStringLiteral("Number[NUM]"));
    EXPECT_EQ(list->GetSQLFieldList(), QStringLiteral("NUM,TXT,RO,STY"));
    EXPECT_EQ(list->GetSQLFieldList(QStringLiteral("T")), QStringLiteral("T.NUM,T.TXT,T.RO,T.STY"));
    // The prefix belongs to each name, so an empty list gives an empty string and not a lone "T.".
    EXPECT_EQ(CreateRoot<TQClass_FieldDefs>()->GetSQLFieldList(QStringLiteral("T")), QString());
}

TEST_F(FieldDefsTest, FieldNodesAreSortedBelowTheParentNode) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    // Two fields share the long name Width and are added in the order B, A. The sort therefore has
    // to decide by the field name behind the equal long names.
    list->AddField(QStringLiteral("B"), QStringLiteral("N"), 20, 4, QStringLiteral("Width"))
        ->SetField_Unit(QStringLiteral("m"));
    list->AddField(QStringLiteral("A"), QStringLiteral("C"), 10, 0, QStringLiteral("Width"));
    list->AddField(QStringLiteral("C"), QStringLiteral("C"), 10, 0, QStringLiteral("Area"));

    auto tree = CreateRoot<TQClass_QuarvoTree>();
    TQClass_QuarvoTreeNode* root = tree->AddNameNode(nullptr, QStringLiteral("Data fields"), 275, nullptr);
    list->AddFieldNamesToTree(tree.get(), root, {lbtvo_PrefixDelCharDD}, QStringLiteral("LOC"));
    QStringList texts;
    for (TQClass_QuarvoTreeNode* node = root->GetFirstChild(); node; node = node->GetNextSibling()) {
        texts.append(node->Text());
        EXPECT_EQ(node->NodeImage(), 110);
    }
    // Area comes before Width, and between the equal long names [LOC:A] comes before [LOC:B], so
    // the nodes do not follow the list order B, A, C.
    EXPECT_EQ(texts, QStringList({"Area   [LOC:C]", "Width   [LOC:A]", "Width   [LOC:B]"}));

    // The last node belongs to B, the first field of the list. Its Data() points to the field in
    // the list itself, while ExtData() holds a separate node description with the unit.
    const TQClass_QuarvoTreeNode* width = root->GetLastChild();
    EXPECT_EQ(width->Data(), list->FieldDef(0));
    const auto* data = dynamic_cast<const TQClass_TreeNodeData*>(width->ExtData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->MesUnit(), QStringLiteral("m"));
    EXPECT_EQ(data->FieldDef(), list->FieldDef(0)) << "the node's copy still names the field";

    // without a prefix no delimiter stands in front of the names; field names as node names
    auto nodes = CreateRoot<TQClass_TreeNodeDatas>();
    // The range 1 to -1 leaves out B and runs to the end, giving A and C. The last argument
    // becomes the image index of each node.
    list->GetFieldNamesExt(*nodes, {lbtvo_FieldNames, lbtvo_FieldNamesDollar}, QString(), 1, -1, 5);
    ASSERT_EQ(nodes->Count(), 2);
    EXPECT_EQ(nodes->Item(0)->Name(), QStringLiteral("$A$"));
    EXPECT_EQ(nodes->Item(0)->Descriptor(), QString());
    EXPECT_EQ(nodes->Item(1)->ImageIndex(), 5);
}

// Runs both ways between the list and a table definition: physical data are taken over into
// existing fields, missing fields are appended, and finally a definition is written from the list.
TEST_F(FieldDefsTest, TableDefinitionsOfTheDatabaseLayer) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    list->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 50, 0);
    list->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 50, 0);
    list->AddField(QStringLiteral("VAL"), QStringLiteral("N"), 20, 4);

    TQDO_DF_TabDef tabDef;
    // The entries differ from the list on purpose. NAME is longer than a text field may be, VAL
    // has another length than the list, and CNT has no field yet. The physical index runs against
    // the order, so matching by position would be noticed.
    tabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("NAME"), quarft_Text, 255, 0,
                                                  TQDO_FieldDataType::qdoft_Text, 2));
    tabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("NOTE"), quarft_Text, 100, 0,
                                                  TQDO_FieldDataType::qdoft_Text, 0));
    tabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("VAL"), quarft_Double, 30, 0,
                                                  TQDO_FieldDataType::qdoft_Float, 1));
    tabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("CNT"), quarft_Int, 0, 0,
                                                  TQDO_FieldDataType::qdoft_Integer, 3));
    // Fields are matched by name. A text takes the physical length up to a limit of 254, so the
    // 255 of NAME becomes 254 and the 100 of NOTE is taken as it is.
    list->GetPhysDataTypesFromDFTabDef(tabDef);
    EXPECT_EQ(list->FieldDef(0)->Field_Len(), 254);
    EXPECT_EQ(list->FieldDef(1)->Field_Len(), 100);
    EXPECT_EQ(list->FieldDef(2)->Field_Len(), 20) << "only text fields take the physical length";
    EXPECT_EQ(list->FieldDef(0)->PhysicalIndex(), 2);
    EXPECT_EQ(list->FieldDef(2)->PhysicalDataType(), TQDO_FieldDataType::qdoft_Float);

    // Three of the four entries have a field of that name and are passed over, so only CNT is
    // added. It takes its name as the long name and 4 as its number.
    list->AppendFieldsFromDFTabDef(tabDef);
    ASSERT_EQ(list->Count(), 4);
    const TQClass_FieldDef* added = list->FieldDef(3);
    EXPECT_EQ(added->Field_Name(), QStringLiteral("CNT"));
    EXPECT_EQ(added->Field_Long(), QStringLiteral("CNT"));
    EXPECT_EQ(added->FieldTypeType(), quarft_Int);
    EXPECT_EQ(added->Field_Cnt(), 4);
    EXPECT_TRUE(added->MesParamNegativeAllowed());
    EXPECT_EQ(added->PhysicalIndex(), 3);

    list->FieldDef(0)->SetField_Opt(3);
    TQDO_DF_TabDef back;
    // The entry OLD must be gone afterwards: AssignToDFTabDef replaces the content and does not
    // append to it.
    back.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("OLD"), quarft_Text, 1, 0,
                                                TQDO_FieldDataType::qdoft_Text, 0));
    list->AssignToDFTabDef(back);
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back.At(0)->FldName, QStringLiteral("NAME"));
    EXPECT_EQ(back.At(0)->FldLen, 254);
    EXPECT_EQ(back.At(0)->FldOpt, 3);
    // The list was created without physical types, so this value shows that what was read from the
    // first definition is carried through to the second.
    EXPECT_EQ(back.At(0)->FldBDETyp, TQDO_FieldDataType::qdoft_Text);
    EXPECT_EQ(back.At(3)->FldType, quarft_Int);
    EXPECT_EQ(back.At(3)->PhysIndex, 3);
}

// The settings run one after the other on the same four fields, and later steps use the names,
// types and lengths left by earlier ones. Moving a block changes what the following ones find.
TEST_F(FieldDefsTest, BulkSettings) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    list->AddField(QStringLiteral("T.A"), QStringLiteral("N"), 10, 0)->SetIsLastFixedCol(true);
    list->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0)->SetField_Dic(QStringLiteral("dic"));
    list->AddField(QStringLiteral("L:C"), QStringLiteral("S"), 20, 10)->SetField_Dic(QStringLiteral("DIC"));
    list->AddField(QStringLiteral("L:D"), QStringLiteral("C"), 10, 0)->SetField_Dic(QStringLiteral(" "));

    // The flag is set for the whole list but takes effect on the number field and not on the date.
    list->SetIsNegativeAllowedFlag(true);
    EXPECT_TRUE(list->FieldDef(0)->MesParamNegativeAllowed());
    EXPECT_FALSE(list->FieldDef(1)->MesParamNegativeAllowed());
    EXPECT_EQ(list->GetLastFixedCol(), 0);
    list->RemoveFixedColFlags();
    EXPECT_EQ(list->GetLastFixedCol(), -1);

    TStringList dictionaries;
    // The result counts both "dic" and "DIC", while the string list merges them into one entry.
    // The blank dictionary name of L:D counts as none.
    EXPECT_EQ(list->GetDictionaryList(&dictionaries), 2);
    EXPECT_EQ(dictionaries.ToQStringList(), QStringList({"dic"})) << "the list's own comparison ignores case";
    // The old name is matched with case, so "dic" stays and only L:C changes. HasDictionaryDesc,
    // by contrast, ignores case.
    list->ChangeDictionaryItemDescriptor(QStringLiteral("DIC"), QStringLiteral("NEW"));
    EXPECT_EQ(list->GetFieldDictionaryDesc(1), QStringLiteral("dic"));
    EXPECT_EQ(list->GetFieldDictionaryDesc(QStringLiteral("l:c")), QStringLiteral("NEW"));
    EXPECT_TRUE(list->HasDictionaryDesc(QStringLiteral("new")));

    TStringList tables;
    // The table is the part in front of a colon. L:C and L:D give one entry L, and the dot in T.A
    // does not make T a table.
    list->GetTableNames(tables);
    EXPECT_EQ(tables.ToQStringList(), QStringList({"L"}));

    // The switch works in both directions: the sample date becomes a time stamp of length 20 and
    // goes back to a length of 10.
    list->MES_ChangeSMPDateField(true);
    EXPECT_EQ(list->FieldDef(1)->FieldTypeType(), quarft_TimeStamp);
    EXPECT_EQ(list->FieldDef(1)->Field_Len(), 20);
    list->MES_ChangeSMPDateField(false);
    EXPECT_EQ(list->FieldDef(1)->Field_Len(), 10);
    // Dates and time stamps both become text. The time stamp keeps its length of 20, so its
    // content still fits.
    list->SetDateFieldDefToString();
    EXPECT_EQ(list->FieldDef(1)->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(list->FieldDef(2)->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(list->FieldDef(2)->Field_Len(), 20);

    // The first field changes its name step by step: T.A becomes T:A, then A, then X_A. The later
    // calls must use the name valid at that point.
    list->RenameDotFieldNames();
    EXPECT_EQ(list->GetFieldName(0), QStringLiteral("T:A"));
    list->RenameField(QStringLiteral("t:a"), QStringLiteral("A"));
    list->AddFieldNamePrefix(QStringLiteral("X_"));
    EXPECT_EQ(list->GetFieldName(0), QStringLiteral("X_A"));
    list->SetFldLongFromFldName();
    EXPECT_EQ(list->GetFieldLongName(3), QStringLiteral("X_L:D"));
    list->SetDisplayLen(QStringLiteral("x_a"), 12);
    EXPECT_EQ(list->FieldDef(0)->Field_Fmt(), QStringLiteral("12"));

    TStringList some;
    some.Add(QStringLiteral("X_A"));
    // The counts must start at zero here. MES_WithoutValueCount answers true as soon as one of the
    // fields it looks at has no values. With the name list it looks at X_A alone, so a count of 3
    // turns the answer to false, while the call without a list still finds the other empty fields.
    list->MES_ResetValueCount();
    EXPECT_TRUE(list->MES_WithoutValueCount(&some));
    list->FieldDef(0)->ValueCount = 3;
    EXPECT_FALSE(list->MES_WithoutValueCount(&some));
    EXPECT_TRUE(list->MES_WithoutValueCount());
}

// The preparation strips what should not count as a difference between two definitions: unit
// views, further languages, the older long name and the flag for negative values.
TEST_F(FieldDefsTest, PreparingForADatabaseComparison) {
    auto list = CreateRoot<TQClass_FieldDefs>();
    TQClass_FieldDef* def = list->AddDoubleFieldDef(QStringLiteral("V"), QStringLiteral("Value"));
    def->Field_LongLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Wert"));
    def->Field_LongLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Amount"));
    def->SetPVString(7, QStringLiteral("Old"));
    auto* view = def->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->UnitSystems()->AddString(QStringLiteral("{US}"));
    // Asked before the preparation as well, so that the false below is an effect of the call and
    // not of a view that was never found.
    EXPECT_TRUE(list->HasUnitSystem(QStringLiteral("{US}")));

    list->PrepareForDBCompare();
    EXPECT_EQ(def->Field_ParameterViews()->Count(), 0);
    EXPECT_FALSE(list->HasUnitSystem(QStringLiteral("{US}")));
    // Of the texts given, one entry remains and it holds the English one, Amount. Neither the
    // German text nor the "Value" passed when the field was added survives.
    ASSERT_EQ(def->Field_LongLocalizeStrings()->Count(), 1);
    EXPECT_EQ(def->Field_LongLocalizeStrings()->GetString(CurrentUILanguage), QStringLiteral("Amount"));
    EXPECT_EQ(def->GetPVString(7), QString());
    EXPECT_FALSE(def->MesParamNegativeAllowed());
}

TEST_F(FieldDefsTest, TheListIsStoredWithItsFields) {
    auto list = List({"A", "B"});
    // 77 differs from the length List() gives, so the value read back must come from the stream.
    list->FieldDef(1)->SetField_Len(77);
    TQuarvoStream stream;
    list->SaveQuarvoClassToStream(stream);
    // Saving leaves the position at the end, and loading reads from the current position.
    stream.SetPosition(0);
    auto back = CreateRoot<TQClass_FieldDefs>();
    back->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(Names(*back), QStringList({"A", "B"}));
    EXPECT_EQ(back->FieldDef(1)->Field_Len(), 77);
    // A loaded field must name the list that loaded it as its parent, not the list it was saved
    // from.
    EXPECT_EQ(back->FieldDef(1)->ParentQuarvo, back.get());
    EXPECT_EQ(back->QuarvoClassRegGUID(), 328);
    EXPECT_EQ(back->GetUserClassName(), QStringLiteral("Data fields"));
    EXPECT_EQ(back->GetImageIndex(), 132);

    TCollectionOptions options;
    back->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_FieldDef::Class());
    EXPECT_FALSE(options.OrderImportant);
    EXPECT_EQ(options.CollectionFrameButton,
              TCollectionFrameButtons({TCollectionFrameButton::tcfbtn_Up, TCollectionFrameButton::tcfbtn_Down}));
}

// ---------------------------------------------------------------------------------------------------------------
// Units: each operation reaches every field

namespace {

// The unit tests add lists with a text field between two number fields, so that an operation has
// to pass over a field without unit handling and still reach the last one.
class FieldDefsUnitTest : public FieldDefsTest {
protected:
    // Double fields D and V in the units, and a text field T.
    static std::unique_ptr<TQClass_FieldDefs> UnitList(const QString& ADUnit, const QString& AVUnit) {
        // The indexes are fixed by this order: D is 0, T is 1 and V is 2. The tests below address
        // the fields by these numbers.
        auto list = CreateRoot<TQClass_FieldDefs>();
        list->AddDoubleFieldDef(QStringLiteral("D"), QStringLiteral("Depth"))->SetField_Unit(ADUnit);
        list->AddTextFieldDef(QStringLiteral("T"), 10, QStringLiteral("Text"));
        list->AddDoubleFieldDef(QStringLiteral("V"), QStringLiteral("Value"))->SetField_Unit(AVUnit);
        return list;
    }
    static TQClass_ParameterView* AddView(TQClass_FieldDef& ADef, const QString& ASymbol, const QString& AGUID) {
        auto* view = ADef.Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(ASymbol);
        // A view applies to the unit systems whose GUIDs it lists. Adding one here is what lets
        // HasUnitSystem and GetByUnitSystemGUID find it.
        view->UnitSystems()->AddString(AGUID);
        return view;
    }
    // The unit symbol of each field's first view; "-" for a field without views.
    static QStringList FirstViews(const TQClass_FieldDefs& AList) {
        QStringList symbols;
        for (int i = 0; i < AList.Count(); ++i) {
            const TQClass_ParameterViews* views = AList.FieldDef(i)->Field_ParameterViews();
            // The count is checked first so that View(0) is not asked of an empty collection.
            symbols << (views->Count() ? views->View(0)->UnitSymbol() : QStringLiteral("-"));
        }
        return symbols;
    }
};

} // namespace

TEST_F(FieldDefsUnitTest, CopyUnitSystemReachesEveryField) {
    auto list = UnitList(QStringLiteral("m"), QStringLiteral("kg"));
    AddView(*list->FieldDef(0), QStringLiteral("ft"), QStringLiteral("{A}"));
    AddView(*list->FieldDef(2), QStringLiteral("lb"), QStringLiteral("{A}"));
    // {B} must be unknown beforehand, otherwise the views found below would not prove that
    // anything was copied.
    EXPECT_FALSE(list->HasUnitSystem(QStringLiteral("{B}")));
    list->CopyUnitSystem(QStringLiteral("{A}"), QStringLiteral("{B}"));
    EXPECT_EQ(list->FieldDef(0)->Field_ParameterViews()->GetByUnitSystemGUID(QStringLiteral("{B}"))->UnitSymbol(),
              QStringLiteral("ft"));
    EXPECT_EQ(list->FieldDef(2)->Field_ParameterViews()->GetByUnitSystemGUID(QStringLiteral("{B}"))->UnitSymbol(),
              QStringLiteral("lb"));
}

TEST_F(FieldDefsUnitTest, HasFieldUnitConvertNeedsADoubleFieldWithUnit) {
    EXPECT_FALSE(UnitList(QString(), QString())->HasFieldUnitConvert());
    // One number field with a unit is enough, even when the other has none. A unit on a text
    // field, as set below, does not count.
    EXPECT_TRUE(UnitList(QString(), QStringLiteral("kg"))->HasFieldUnitConvert());
    auto text = List({"A"});
    text->FieldDef(0)->SetField_Unit(QStringLiteral("m"));
    EXPECT_FALSE(text->HasFieldUnitConvert());
}

TEST_F(FieldDefsUnitTest, DetectImportUnitsReadsEveryName) {
    // A single unit in brackets at the end is moved from the name to the unit, with or without a
    // space in front of it. The name with two bracketed parts is left whole.
    auto list = List({"TEMP [K]", "A [m] [s]", "DEPTH[m]"});
    list->DetectImportUnits();
    EXPECT_EQ(Names(*list), QStringList({"TEMP", "A [m] [s]", "DEPTH"}));
    EXPECT_EQ(list->FieldDef(0)->Field_Unit(), QStringLiteral("K"));
    EXPECT_EQ(list->FieldDef(2)->Field_Unit(), QStringLiteral("m"));
}

TEST_F(FieldDefsUnitTest, ConvertDynamicUnitToUCSSystemConvertsEveryField) {
    // In the first unit the part before the underscore becomes the unit of the field and ft
    // becomes a view for US customary units. "m3" names just one unit, so V is rewritten as "m³"
    // and gets no view.
    auto list = UnitList(QStringLiteral("m_ft@20.1"), QStringLiteral("m3"));
    list->FieldDef(1)->SetField_Unit(QStringLiteral("m3"));
    list->ConvertDynamicUnitToUCSSystem();
    EXPECT_EQ(list->FieldDef(0)->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(list->FieldDef(1)->Field_Unit(), QStringLiteral("m3")) << "a text field keeps its unit";
    EXPECT_EQ(list->FieldDef(2)->Field_Unit(), QStringLiteral("m³"));
    EXPECT_EQ(FirstViews(*list), QStringList({"ft", "-", "-"}));
    EXPECT_TRUE(list->HasUnitSystem(UnitSystemGUID_USCustomary));
}

TEST_F(FieldDefsUnitTest, Internal_AddDisplayUnitsToMeterReachesEveryField) {
    // The two fields need different partners: m gets a view in ft and mm one in in. The text field
    // gets none.
    auto list = UnitList(QStringLiteral("m"), QStringLiteral("mm"));
    list->Internal_AddDisplayUnitsToMeter();
    EXPECT_EQ(FirstViews(*list), QStringList({"ft", "-", "in"}));
}

TEST_F(FieldDefsUnitTest, DetectUnknownUnitSymbolsListsFieldsWithUnknownUnits) {
    auto list = UnitList(QStringLiteral("m"), QStringLiteral("xyz"));
    list->FieldDef(1)->SetField_Unit(QStringLiteral("abc")); // a text field has no unit to check

    TStringList protocol;
    // The protocol is added to and not replaced. The returned number counts the reported fields
    // and leaves this entry out.
    protocol.Add(QStringLiteral("before"));
    EXPECT_EQ(list->DetectUnknownUnitSymbols(protocol), 2) << "without a catalogue no unit is known";
    EXPECT_EQ(protocol.ToQStringList(), QStringList({"before", "D: m", "V: xyz"}));

    // release() hands the catalogue to the global pointer, which DetectUnknownUnitSymbols
    // consults. From here on a unit counts as known if the catalogue has its symbol.
    QuarvoUnitSystem = CreateRoot<TQClass_QUnitSystem>().release();
    auto* group = QuarvoUnitSystem->UnitGroups()->AddClassToCollection<TQClass_QUnitSystem_UnitsGroup>();
    auto* metre = group->Units()->AddClassToCollection<TQClass_QUnitSystem_Unit>();
    metre->SymbolLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("m"));
    // The dictionary is built from the symbols present at this moment, so it has to come after the
    // symbol has been set.
    QuarvoUnitSystem->BuildSymbolDictionary();
    // The entries of the first run would otherwise still stand in front of the new result.
    protocol.Clear();
    EXPECT_EQ(list->DetectUnknownUnitSymbols(protocol), 1);
    EXPECT_EQ(protocol.ToQStringList(), QStringList({"V: xyz"}));
}

TEST_F(FieldDefsUnitTest, FillingAStringListChangesItOnce) {
    // The data give each fill at least two entries: two table names T1 and T2, three dictionaries,
    // and A and T1:X in common with the other list. With a single entry, one notification for the
    // whole fill could not be told from one for each entry.
    auto list = List({"A", "T1:X", "T2:Y"});
    for (int i = 0; i < list->Count(); ++i) list->FieldDef(i)->SetField_Dic(QStringLiteral("DIC%1").arg(i));
    auto other = List({"A", "T1:X", "Z"});
    auto units = UnitList(QStringLiteral("xyz"), QStringLiteral("abc"));
    const std::function<void(TStringList&)> fills[] = {
        [&](TStringList& L) { list->GetDescriptorList(L); },
        [&](TStringList& L) { list->GetNameDescriptorList(L); },
        [&](TStringList& L) { list->GetDictionaryList(&L); },
        [&](TStringList& L) { list->GetTableNames(L); },
        [&](TStringList& L) { list->GetSameFieldNames(*other, L, TStringList()); },
        [&](TStringList& L) { units->DetectUnknownUnitSymbols(L); },
    };
    for (size_t i = 0; i < std::size(fills); ++i) {
        TStringList target;
        int changes = 0;
        // The handler is attached to an empty list before the fill, so it counts the notifications
        // of the fill alone. One is expected however many entries are added, which spares
        // listeners a refresh for each line.
        target.OnChange = [&](TStringList*) { ++changes; };
        fills[i](target);
        EXPECT_GE(target.Count(), 2) << "fill " << i;
        EXPECT_EQ(changes, 1) << "fill " << i;
    }
}

TEST_F(FieldDefsUnitTest, SYSTEM_UpdateMatchesFieldsByName) {
    auto source = UnitList(QStringLiteral("m"), QStringLiteral("kg"));
    AddView(*source->FieldDef(0), QStringLiteral("ft"), QStringLiteral("{A}"));
    AddView(*source->FieldDef(2), QStringLiteral("lb"), QStringLiteral("{A}"));
    // After the rename the source has no V, so the target's V must stay without unit and view
    // although it stands at the same position as W. This tells matching by name from matching by
    // index.
    source->RenameField(QStringLiteral("V"), QStringLiteral("W"));

    auto list = UnitList(QString(), QString());
    list->RenameField(QStringLiteral("D"), QStringLiteral("d"));
    list->SYSTEM_Update(*source);
    EXPECT_EQ(list->FieldDef(0)->Field_Unit(), QStringLiteral("m")) << "names compare without case";
    EXPECT_EQ(list->FieldDef(2)->Field_Unit(), QString()) << "no source field V";
    EXPECT_EQ(FirstViews(*list), QStringList({"ft", "-", "-"}));
}
