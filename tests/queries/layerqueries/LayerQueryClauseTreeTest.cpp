// The clause test over layer descriptions parsed into their SEP3 trees, against the small SEP3 dictionaries of the
// tree's own tests (S3PETRO with the code tree S → fS, mS and G; S3FARBE with Munsell colours).
#include "LayerQueryTestData.h"

#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/StringList.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>


using namespace quarvo;
using namespace quarvo::test;

namespace {

// Puts clauses to short layer descriptions and checks the answers row by row. The fixture loads
// the dictionaries before a test starts; a test then sets up a clause, calls Prepare and asks
// ClauselTrue with a dictionary name and a text. The tree handed in is shared state: the last
// argument decides whether the text is parsed into it or whether its present content is judged.
// ExecuteSingleClausel goes a different way, taking the text from a record by field name and
// trying a list of definitions on it.
class LayerQueryClauseTreeTest : public EmptyDictionaryLibraryTest {
protected:
    // The base SetUp runs first, since the loading uses Registration and Folder. The assertion
    // stops the test when S3PETRO is missing; otherwise rows that expect false could pass for the
    // wrong reason.
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder);
        ASSERT_NE(sep3::LoadedDictionary(QStringLiteral("S3PETRO")), nullptr);
    }
};

} // namespace

// Runs one table of clauses against parsed texts. Patterns compare case-sensitively, so fs misses
// fS. In a pattern _ needs exactly one character (_S finds fS but not S), while % also accepts
// none (S% finds S).
TEST_F(LayerQueryClauseTreeTest, ClauseRulesOverParsedDescriptions) {
    using enum TSVQ_CodePosTree;
    using enum TSVQ_CodePosMain;
    using enum TSVQ_CodePosAttr;
    using enum TSVQ_CodePosOnlyExcl;
    // A row is independent of its neighbours and may be added or moved freely. Rows mostly come in
    // groups that differ in one point, the flag, the mode or the text, so a failing row points to
    // the rule that broke.
    const struct {
        // The setup is called on a new clause. In ClauseTransition the first flag admits the joins
        // - and +, the second the comma: with must and (true, false), S-G and S+G hold and S,u
        // fails. With can, a lone S holds as well.
        TClauseSetup Setup;
        // The name decides how the text is read: INTREE(S) holds for fS under S3PETRO and fails
        // for the same fS under S3FARBE.
        const char* Dictionary;
        // The text is taken as Latin-1. A code without a digit counts as quantity 3: the list "3"
        // accepts fS and refuses fS2, while "2, 4" accepts fS2.
        const char* Text;
        // For partner lists, a must list "G, u" holds on S,G,u and fails on S,G, because u is
        // absent. An only list "G" fails on S,G,u, because u is not in it. With qcp_excl the list
        // forbids instead: "u" fails on S,u and holds on S,G.
        bool Expected;
    } cases[] = {
        // patterns, quantities, special characters, code-tree branches
        {ClauseDef("S%"), "S3PETRO", "S", true},
        {ClauseDef("S%"), "S3PETRO", "u", false},
        {ClauseDef("_S"), "S3PETRO", "fS", true},
        {ClauseDef("_S"), "S3PETRO", "S", false},
        {ClauseDef("fs"), "S3PETRO", "fS", false},
        {ClauseDef("G"), "S3PETRO", "fS,G", true},
        {ClauseDef("fS", "3"), "S3PETRO", "fS", true},
        {ClauseDef("fS", "3"), "S3PETRO", "fS2", false},
        {ClauseDef("fS", "2, 4"), "S3PETRO", "fS2", true},
        {ClauseDef("mS", "", "?"), "S3PETRO", "mS?", true},
        {ClauseDef("mS", "", "?"), "S3PETRO", "mS", false},
        {ClauseDef("INTREE(S)"), "S3PETRO", "fS", true},
        {ClauseDef("INTREE(S)"), "S3PETRO", "S", true},
        {ClauseDef("INTREE(S)"), "S3PETRO", "G", false},
        {ClauseDef("INTREE(S, G)"), "S3PETRO", "G", true},
        {ClauseDef("INTREE(S)"), "S3FARBE", "fS", false},
        // a colour ignores the quantity list; the colour code itself is no Munsell node
        {ClauseDef("10YR%", "2"), "S3FARBE", "gr(10YR7.4)", true},
        {ClauseDef("gr", "2"), "S3FARBE", "gr(10YR7.4)", false},
        // a trailing blank is no part of the description
        {ClauseDef("S"), "S3PETRO", "S  ", true},
        // position
        {ClausePosition(qcpt_main), "S3PETRO", "S", true},
        {ClausePosition(qcpt_main), "S3PETRO", "G(S)", false},
        {ClausePosition(qcpt_attr), "S3PETRO", "G(S)", true},
        {ClausePosition(qcpt_attr), "S3PETRO", "S", false},
        {ClausePosition(qcpt_attr), "S3PETRO", "G(u(S))", false},
        // a node that fails does not end the search
        {ClausePosition(qcpt_attr), "S3PETRO", "S,G(S)", true},
        // transitions and enumerations
        {ClauseTransition(qcpm_allein, false, false), "S3PETRO", "S", true},
        {ClauseTransition(qcpm_allein, false, false), "S3PETRO", "S-G", false},
        {ClauseTransition(qcpm_allein, false, false), "S3PETRO", "S,u", false},
        {ClauseTransition(qcpm_must, true, true), "S3PETRO", "S", false},
        {ClauseTransition(qcpm_must, false, true), "S3PETRO", "S-G", false},
        {ClauseTransition(qcpm_must, false, true), "S3PETRO", "S,u", true},
        {ClauseTransition(qcpm_must, true, false), "S3PETRO", "S-G", true},
        {ClauseTransition(qcpm_must, true, false), "S3PETRO", "S,u", false},
        {ClauseTransition(qcpm_must, true, false), "S3PETRO", "S+G", true},
        {ClauseTransition(qcpm_can, false, false), "S3PETRO", "S", true},
        {ClauseTransition(qcpm_can, false, false), "S3PETRO", "S-G", false},
        {ClauseTransition(qcpm_can, true, false), "S3PETRO", "S", true},
        {ClauseTransition(qcpm_can, true, false), "S3PETRO", "S-G", true},
        {ClauseTransition(qcpm_can, true, false), "S3PETRO", "S,u", false},
        // partners: every must code among the other members, the examined code never one of them, attributes not
        {ClauseTransition(qcpm_must, false, true, "G, u"), "S3PETRO", "S,G,u", true},
        {ClauseTransition(qcpm_must, false, true, "G, u"), "S3PETRO", "S,G", false},
        {ClauseTransition(qcpm_must, false, true, "S"), "S3PETRO", "S,G", false},
        {ClauseTransition(qcpm_must, false, true, "u"), "S3PETRO", "S,G(u)", false},
        {ClauseTransition(qcpm_must, false, true, "", "G"), "S3PETRO", "S,G", true},
        {ClauseTransition(qcpm_must, false, true, "", "G"), "S3PETRO", "S,G,u", false},
        {ClauseTransition(qcpm_must, false, true, "", "u", qcp_excl), "S3PETRO", "S,u", false},
        {ClauseTransition(qcpm_must, false, true, "", "u", qcp_excl), "S3PETRO", "S,G", true},
        {ClauseTransition(qcpm_must, true, true, "INTREE(S)"), "S3PETRO", "S-fS", true},
        {ClauseTransition(qcpm_must, true, true, "INTREE(S)"), "S3PETRO", "S-G", false},
        // attributes
        {ClauseAttributes(qcpa_ohne), "S3PETRO", "S", true},
        {ClauseAttributes(qcpa_ohne), "S3PETRO", "S(u)", false},
        {ClauseAttributes(qcpa_must), "S3PETRO", "S(u)", true},
        {ClauseAttributes(qcpa_must), "S3PETRO", "S", false},
        {ClauseAttributes(qcpa_must), "S3PETRO", "(S,G)(u)", true},
        {ClauseAttributes(qcpa_can, "u"), "S3PETRO", "S", true},
        {ClauseAttributes(qcpa_can, "u"), "S3PETRO", "S(t)", false},
        {ClauseAttributes(qcpa_can, "u"), "S3PETRO", "S(u,t)", true},
        {ClauseAttributes(qcpa_must, "t"), "S3PETRO", "S(u(t))", false},
        {ClauseAttributes(qcpa_must, "", "u"), "S3PETRO", "S(u)", true},
        {ClauseAttributes(qcpa_must, "", "u"), "S3PETRO", "S(u,t)", false},
        {ClauseAttributes(qcpa_must, "", "t", qcp_excl), "S3PETRO", "S(u,t)", false},
        {ClauseAttributes(qcpa_must, "", "t", qcp_excl), "S3PETRO", "S(u)", true},
    };
    // One tree serves the whole table, which works because the call below asks for a fresh parse.
    // Without that, the second row (S% on u) would still see the S of the first row and answer
    // true.
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    for (const auto& c : cases) {
        // A new clause for each row keeps the restrictions of one row from carrying over into the
        // next.
        auto clause = CreateRoot<TQClass_SVQ_Clausel>();
        c.Setup(*clause);
        // Prepare follows the setup, so that it works on the finished definitions.
        clause->Prepare();
        // The expectation reads the same for all rows; this trace tells which definition and text
        // failed.
        SCOPED_TRACE(clause->ClauselDef()->SingleDef().toStdString() + " on " + c.Text);
        EXPECT_EQ(clause->ClauselTrue(tree.get(), QLatin1String(c.Dictionary), QString::fromLatin1(c.Text), true),
                  c.Expected);
    }
}

// The calls share one clause and one tree, so their order matters: the first leaves G in the tree,
// and the second is true only because of that. The last call passes no tree, and there even a
// false flag leads to a parse.
TEST_F(LayerQueryClauseTreeTest, TheTreeIsBuiltOnlyWhenAsked) {
    auto clause = CreateRoot<TQClass_SVQ_Clausel>();
    ClauseDef("G")(*clause);
    clause->Prepare();
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    EXPECT_TRUE(clause->ClauselTrue(tree.get(), QStringLiteral("S3PETRO"), QStringLiteral("G"), true));
    // the caller's tree still holds G: the content given is not parsed again
    EXPECT_TRUE(clause->ClauselTrue(tree.get(), QStringLiteral("S3PETRO"), QStringLiteral("S"), false));
    // Only the flag differs from the call before. S now replaces G in the tree, so the clause for
    // G fails.
    EXPECT_FALSE(clause->ClauselTrue(tree.get(), QStringLiteral("S3PETRO"), QStringLiteral("S"), true));
    // without a tree of the caller's the content is parsed for the test
    EXPECT_TRUE(clause->ClauselTrue(nullptr, QStringLiteral("S3PETRO"), QStringLiteral("S,G"), false));
}

TEST_F(LayerQueryClauseTreeTest, SingleClauseEvaluationReadsTheFieldOfTheRecord) {
    auto structure = CreateRoot<TQClass_TableStructure>();
    structure->FieldDefs()->AddPhysicalFieldDef(QStringLiteral("PETRO"), TQuarvoFieldType::quarft_Text, 100,
                                                TQDO_FieldDataType::qdoft_Text, 0);
    // Only PETRO is given a dictionary. ROCKNAME gets none, so its reading as S3PETRO below cannot
    // come from the field definition.
    structure->FieldDefs()->FieldDef(0)->SetField_Dic(QStringLiteral("S3PETRO"));
    structure->FieldDefs()->AddPhysicalFieldDef(QStringLiteral("ROCKNAME"), TQuarvoFieldType::quarft_Text, 100,
                                                TQDO_FieldDataType::qdoft_Text, 1);
    auto record = CreateRoot<TQClass_Record>();
    // Values are set by field index, in the order in which the fields were added above.
    record->SetValue(0, QStringLiteral("S,u"));
    record->SetValue(1, QStringLiteral("G(S)"));
    auto clause = CreateRoot<TQClass_SVQ_Clausel>();
    // The result is a position in this list, so the order counts: on S,u the entry X at 0 fails
    // and S% at 1 matches, which gives 1.
    TStringList defs;
    defs.Add(QStringLiteral("X"));
    defs.Add(QStringLiteral("S%"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("PETRO"), defs), 1);
    // Field names are found regardless of case. Had petro not been found, the text would read
    // empty and the result would not be 1.
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("petro"), defs), 1);
    // the rock name is read as a description of S3PETRO, its code tree too
    TStringList intree;
    intree.Add(QStringLiteral("INTREE(G)"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("ROCKNAME"), intree), 0);
    // a field the structure lacks reads empty: the empty definition matches first
    TStringList emptyFirst;
    // Both the empty text and the order show here: S at position 1 could not match an empty field,
    // and the empty entry at 0 does.
    emptyFirst.Add(QString());
    emptyFirst.Add(QStringLiteral("S"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("MISSING"), emptyFirst), 0);
    // No match gives -1, since 0 is already the first definition; a caller has to test for a
    // negative result.
    TStringList none;
    none.Add(QStringLiteral("X"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("PETRO"), none), -1);
}
