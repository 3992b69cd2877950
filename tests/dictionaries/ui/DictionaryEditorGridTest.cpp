/*
 * Calls the grid's event handlers directly to see what they allow, and types into cells to see
 * what posting does to the dictionary. The handlers take a record and a field number and answer
 * through a reference argument, so a refusal shows up as a flag or an error text. Typed cells go
 * through the fixture's helpers, which validate first and post only what was accepted. The later
 * tests cover deletion, renaming in the tree, the search filter and column visibility.
 */
#include "dictionaries/ui/DictionaryEditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TTQ_ValidInfo.h"

#include <QLineEdit>

namespace quarvo::test {

namespace {

// One expected answer of the edit check: the kind of record, the cell asked about and the option
// that applies.
struct CellRule {
    const char* Row;   // the first cell of the record; "" for a new record
    // In a code's record, 0 is the code, 3 the text in the default standard and 4 the text in
    // standard 1.
    int Field;
    bool CodeChange;   // the dictionary allows code changes
    bool Editable;
};

} // namespace

// With code changes off, field 4 of codes and parameters stays open while the other listed cells
// close. Field 1 is open for codes only, and a type parameter refuses field 4 even with code
// changes on.
TEST_F(DictionaryEditorTest, EditableCellsFollowTheRecordKindAndTheSwitches) {
    const CellRule rules[] = {
        {"AA", 0, true, true},     {"AA", 1, true, true},     {"AA", 3, true, true},   {"AA", 4, true, true},
        {"AA", 0, false, false},   {"AA", 1, false, false},   {"AA", 3, false, false}, {"AA", 4, false, true},
        {"$PRE", 0, true, true},   {"$PRE", 1, true, false},  {"$PRE", 3, true, true}, {"$PRE", 4, true, true},
        {"$PRE", 0, false, false}, {"$PRE", 4, false, true},  {"$TYP5", 3, true, true}, {"$TYP5", 4, true, false},
        {"$TYP5", 1, true, false}, {"", 0, true, true},       {"", 1, true, false},
    };
    for (const CellRule& rule : rules) {
        quint32 options = Dictionary().Description()->Options();
        // Bit 3 forbids code changes when set, so CodeChange true clears it. The other option bits
        // keep their values.
        Dictionary().Description()->SetOptions(rule.CodeChange ? options & ~(1u << 3) : options | (1u << 3));
        // An empty Row yields null here, and the call below then appends a record that has no code
        // or parameter behind it yet.
        TQClass_Record* record = *rule.Row ? Row(QLatin1String(rule.Row)) : nullptr;
        // Starts as the opposite of the expected answer, so a handler that leaves the argument
        // untouched fails the case.
        bool allow = !rule.Editable;
        Editor->RArid_OnCanEditCell(record ? record : Editor->GridTable()->AppendRecord(), rule.Field, allow);
        EXPECT_EQ(allow, rule.Editable) << rule.Row << " field " << rule.Field << " code change " << rule.CodeChange;
    }
    // without editing rights nothing is editable
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    // Field 4 of a code is editable under both settings of the code change option, so a refusal
    // here can only come from the missing editing right.
    bool allow = true;
    Editor->RArid_OnCanEditCell(Row(QStringLiteral("AA")), 4, allow);
    EXPECT_FALSE(allow);
}

// Codes are compared with case: "bb" is accepted beside "BB". Names with a dollar sign are
// compared without it: a new "$Pre" collides with "$PRE". A record may keep its own name, even in
// another case, as "$pre" on "$PRE" shows.
TEST_F(DictionaryEditorTest, CellChecksRefuseBlanksEmptyTextsAndRepeatedCodes) {
    const struct {
        const char* Row;
        int Field;
        const char* Text;
        // A number other than 0 is also the number of the text expected as the error message.
        int Error;   // 0: accepted
    } cases[] = {
        {"AA", 1, "D B", 1801},  {"AA", 1, "DB", 0},      {"AA", 3, "", 1769},     {"AA", 3, "beta", 1772},
        {"AA", 0, "BB", 1771},   {"AA", 0, "bb", 0},      {"AA", 0, "A A", 1801},  {"AA", 0, "", 1770},
        {"$PRE", 0, "$pre", 0},  {"$TYP5", 0, "$TYP5", 0}, {"", 0, "AA", 1771},    {"", 0, "$typ5", 1771},
        {"", 0, "$Pre", 1771},   {"", 0, "$NEW", 0},
    };
    for (const auto& c : cases) {
        TQClass_Record* record = *c.Row ? Row(QLatin1String(c.Row)) : Editor->GridTable()->AppendRecord();
        // A fresh result for each case, so that an earlier refusal cannot leak into the next one.
        TTQ_ValidInfo info;
        Editor->RArid_OnCellValidate(record, c.Field, QLatin1String(c.Text), info);
        EXPECT_EQ(info.IsValid, c.Error == 0) << c.Row << " " << c.Field << " '" << c.Text << "'";
        if (c.Error) {
            EXPECT_EQ(info.ErrorMessage, GetText(quint16(c.Error))) << c.Text;
        }
    }
    // the checks leave the objects as they were
    EXPECT_EQ(Dictionary().Codes()->Code(0)->Code(), QStringLiteral("AA"));
    EXPECT_EQ(Dictionary().TypeParams()->TypeParam(0)->TypeID(), 5u);
    // a type number that is no number fails with the conversion error, the type parameter keeps its number
    TTQ_ValidInfo info;
    EXPECT_THROW(Editor->RArid_OnCellValidate(Row(QStringLiteral("$TYP5")), 0, QStringLiteral("$TYPx"), info), Exception);
    EXPECT_EQ(Dictionary().TypeParams()->TypeParam(0)->TypeID(), 5u);
}

// "$TYP" with a number makes a type parameter, another name after a dollar sign makes a parameter,
// and both must appear in the dictionary as soon as the row is posted.
TEST_F(DictionaryEditorTest, TheFirstCellDecidesTheKindOfTheRecord) {
    TQClass_Record* type = TypeNewRow(QStringLiteral("$TYP7"));
    ASSERT_NE(type, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    const TQClass_DictionaryTypeParam* made = Dictionary().TypeParams()->FindParamByID(7);
    ASSERT_NE(made, nullptr);
    // No name was typed, so the type parameter gets a default one that ends with its identifier in
    // brackets.
    EXPECT_EQ(made->TypeName(), GetText(8613) + QStringLiteral(" [$TYP7]"));

    TQClass_Record* param = TypeNewRow(QStringLiteral("$abc"));
    ASSERT_NE(param, nullptr);
    ASSERT_NE(Dictionary().Params()->FindParam(QStringLiteral("$abc")), nullptr);

    // a dollar sign before an existing code frees the code with its texts and makes a parameter
    TQClass_Record* code = Focus(QStringLiteral("AA"));
    ASSERT_TRUE(TypeInto(code, 0, QStringLiteral("$AA")));
    EXPECT_EQ(Dictionary().Codes()->FindCode(QStringLiteral("AA"), false), nullptr);
    ASSERT_NE(Dictionary().Params()->FindParam(QStringLiteral("$AA")), nullptr);
    // The dictionary starts with "AA" and "BB"; only "BB" is left as a code.
    EXPECT_EQ(Dictionary().Codes()->Count(), 1);
}

TEST_F(DictionaryEditorTest, PostingWritesTextsAndClearingKeepsTheDefinition) {
    TQClass_Record* record = Focus(QStringLiteral("AA"), 4);
    TQClass_DictionaryCodeDef* english = Dictionary().Codes()->Code(0)->CodeDefs()->FindCodeDef(1);
    ASSERT_NE(english, nullptr);
    // Gives the definition something besides its text, so the checks below can tell a cleared text
    // from a definition that was made anew.
    english->Sign()->SetBackColor(0x00FFFF);
    ASSERT_TRUE(TypeInto(record, 4, QString()));
    // Looked up again rather than reusing the pointer from before the post, which might no longer
    // be the dictionary's definition.
    english = Dictionary().Codes()->Code(0)->CodeDefs()->FindCodeDef(1);
    ASSERT_NE(english, nullptr) << "the definition stays";
    EXPECT_EQ(english->Long(), QString());
    EXPECT_EQ(english->Sign()->BackColor(), 0x00FFFFu);

    // a parameter content that ends with a blank keeps it through the marking apostrophe
    TQClass_Record* param = Focus(QStringLiteral("$PRE"), 3);
    // The stored content is "with " with a trailing blank, and the cell shows "with '". Typing "by
    // '" goes the other way and stores "by ".
    EXPECT_EQ(param->GetValue(3), QStringLiteral("with '"));
    ASSERT_TRUE(TypeInto(param, 3, QStringLiteral("by '")));
    EXPECT_EQ(Dictionary().Params()->FindParam(QStringLiteral("$PRE"))->DefaultContent(), QStringLiteral("by "));
}

TEST_F(DictionaryEditorTest, DeletingTheLastCodeOrACodeOfTheTreeIsRefused) {
    // The tree node that uses "AA" is what blocks the first deletion, as two codes still exist at
    // that point.
    auto* node = Dictionary().DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code,
                                                                                  QStringLiteral("AA"));
    node->SetNodeData(QStringLiteral("AA"));
    bool allow = true;
    Editor->RArid_OnBeforeDeleteRecord(Row(QStringLiteral("AA")), allow);
    EXPECT_FALSE(allow);
    // Compares the first 30 characters of the message text, so the rest may differ.
    EXPECT_TRUE(Shown.last().contains(GetText(5852).left(30))) << Shown.last().toStdString();
    EXPECT_EQ(Dictionary().Codes()->Count(), 2);

    allow = true;
    Editor->RArid_OnBeforeDeleteRecord(Row(QStringLiteral("BB")), allow);
    EXPECT_TRUE(allow);
    // The handler itself takes the code out of the dictionary when it allows the deletion; the
    // count drops from 2 to 1 although no grid row was deleted.
    EXPECT_EQ(Dictionary().Codes()->Count(), 1);
    // The row of "BB" is still in the table after its code has gone, so its link to that code is
    // cut.
    Row(QStringLiteral("BB"))->QuarvoTag = nullptr;

    // With the tree emptied, the only reason left to refuse "AA" is that it is the last code.
    Dictionary().DictionaryTree()->RootNode()->ChildNodes()->FreeAll();
    allow = true;
    Editor->RArid_OnBeforeDeleteRecord(Row(QStringLiteral("AA")), allow);
    EXPECT_FALSE(allow);
    EXPECT_TRUE(Shown.last().contains(GetText(1796))) << Shown.last().toStdString();
    EXPECT_EQ(Dictionary().Codes()->Count(), 1);
}

TEST_F(DictionaryEditorTest, RenamingACodeRenamesItInTheTree) {
    auto* node = Dictionary().DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code,
                                                                                  QStringLiteral("AA"));
    node->SetNodeData(QStringLiteral("AA"));
    TQClass_Record* record = Focus(QStringLiteral("AA"));
    ASSERT_TRUE(TypeInto(record, 0, QStringLiteral("AC")));
    EXPECT_NE(Dictionary().TREE_GetTreeNodeByCode(QStringLiteral("AC")), nullptr);
    EXPECT_EQ(Dictionary().TREE_GetTreeNodeByCode(QStringLiteral("AA")), nullptr);
}

// The four rows are two codes, one parameter and one type parameter. "ALP" finds "alpha" in the
// row of "AA", and setting the text alone is enough to apply the filter.
TEST_F(DictionaryEditorTest, TheSearchTextFiltersTheShownColumnsWithoutCase) {
    auto* filter = Editor->findChild<QLineEdit*>(QStringLiteral("EDFilter"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(View().FilteredRowCount(), 4);
    filter->setText(QStringLiteral("ALP"));
    EXPECT_EQ(View().FilteredRowCount(), 1);
    filter->setText(QStringLiteral("$"));
    EXPECT_EQ(View().FilteredRowCount(), 2) << "the parameter and the type parameter";
    filter->clear();
    EXPECT_EQ(View().FilteredRowCount(), 4);
}

TEST_F(DictionaryEditorTest, TheDbCodeColumnIsShownOnlyWithRecoding) {
    // Passes when the column is missing as well as when it exists but is hidden.
    EXPECT_EQ(View().ColumnByFieldName(QStringLiteral("CODE_DB")) >= 0 &&
                  View().IsColumnVisible(QStringLiteral("CODE_DB")),
              false);
    EXPECT_FALSE(View().IsColumnVisible(QStringLiteral("CODE_OPT")));
    // Bit 7 turns recoding on. The grid is rebuilt before the columns are checked again, and
    // CODE_OPT has to stay hidden in both states.
    Dictionary().Description()->SetOptions(Dictionary().Description()->Options() | (1u << 7));
    Editor->RebuildGrid();
    EXPECT_TRUE(View().IsColumnVisible(QStringLiteral("CODE_DB")));
    EXPECT_FALSE(View().IsColumnVisible(QStringLiteral("CODE_OPT")));
}

} // namespace quarvo::test
