// The clause test: definitions prepared from their texts, code matching, and the position, transition and
// attribute rules over the code nodes of a field, given here as the nodes a parse tree yields.
#include "LayerQueryTestData.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoCollections.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class LayerQueryClauseTest : public QuarvoTest {};

// Copies the list into a QStringList so that one comparison checks count, order and text, and a
// failure prints the entries.
QStringList Lines(const TStringList& AList) {
    QStringList lines;
    for (int i = 0; i < AList.Count(); ++i) lines << AList.Strings(i);
    return lines;
}

// A quantity of 0 is the default and is treated as 3 by the clause test. FZ is left as
// constructed, which the cases below use as the blank one.
TSVQ_CodeInfo Code(const char* ACode, int AZahl = 0, TSVQ_NodeCodeType AType = TSVQ_NodeCodeType::nct_Code) {
    TSVQ_CodeInfo info;
    info.TheCode = QString::fromLatin1(ACode);
    info.Zahl = AZahl;
    info.TheType = AType;
    return info;
}

// A node standing in a group of the given partners.
TSVQ_ClauselNode Node(const char* ACode, TSVQ_NodeGroup AGroup = TSVQ_NodeGroup::ng_alone,
                      std::vector<TSVQ_CodeInfo> APartners = {}) {
    TSVQ_ClauselNode node;
    node.Info = Code(ACode);
    // The parent flag follows from the group, so a node with a parent but outside any group has to
    // be set by hand, as inPlainGroup is below.
    node.HasParent = AGroup != TSVQ_NodeGroup::ng_alone;
    node.Group = AGroup;
    node.Partners = std::move(APartners);
    return node;
}

// The node is taken by value, so the caller's node stays as it was. The flag and the list are
// separate fields and have to be set together.
TSVQ_ClauselNode WithAttributes(TSVQ_ClauselNode ANode, std::vector<TSVQ_CodeInfo> AAttributes) {
    ANode.HasAttributes = true;
    ANode.AttributeCodes = std::move(AAttributes);
    return ANode;
}

// A code tree with one branch: T and the codes below it.
bool BranchOfT(const QString& ABranch, const QString& ACode) {
    // Answers true only for branch "T" with the codes "T" and "Tf"; a question about another
    // branch fails, whatever the code.
    return ABranch == QLatin1String("T") && (ACode == QLatin1String("T") || ACode == QLatin1String("Tf"));
}

} // namespace

TEST_F(LayerQueryClauseTest, PreparedDefinitionsAndPatterns) {
    struct Case {
        const char* Def;
        QStringList Entries;
    };
    // Each code inside INTREE( ) becomes its own entry with the keyword in front, and these
    // entries precede the plain ones. In "a intree( X ) b, intree(Y)" both calls are cut out,
    // which leaves "a  b" with two blanks and an empty part that is dropped. Without both brackets
    // the word is plain text: "INTREE(S, T" is just split at the comma.
    for (const Case& c : {Case{"INTREE(S, T),U", {"INTREES", "INTREET", "U"}}, Case{"S,,T", {"S", "T"}},
                          Case{"a intree( X ) b, intree(Y)", {"INTREEX", "INTREEY", "a  b"}},
                          Case{"INTREE S, T", {"INTREE S", "T"}}, Case{"INTREE(S, T", {"INTREE(S", "T"}}}) {
        SCOPED_TRACE(c.Def);
        auto def = CreateRoot<TQClass_SVQ_SearchDef>();
        def->SetSingleDef(QString::fromLatin1(c.Def));
        // Quantities are split at commas, trimmed, and dropped when empty, so " 3 ,, 4" gives "3"
        // and "4".
        def->SetSingleQuant(QStringLiteral(" 3 ,, 4"));
        // The lists read below are filled here from the texts, so this call has to follow the
        // setters.
        def->Prepare();
        EXPECT_EQ(Lines(def->ListDef()), c.Entries);
        EXPECT_EQ(Lines(def->ListQuant()), (QStringList{"3", "4"}));
    }
    struct Pattern {
        const char* Pattern;
        const char* Code;
        bool Matches;
    };
    // "%" stands for any number of characters, none included, and "_" for exactly one. The whole
    // code has to fit, with case: "S" does not match "Sg", and "S%" does not match "s". "%" alone
    // also matches an empty code.
    for (const Pattern& p :
         {Pattern{"S%", "S", true}, Pattern{"S%", "Sg", true}, Pattern{"S%", "s", false}, Pattern{"_S", "fS", true},
          Pattern{"_S", "S", false}, Pattern{"%g%", "fSg", true}, Pattern{"S", "Sg", false}, Pattern{"%", "", true}}) {
        SCOPED_TRACE(std::string(p.Pattern) + " " + p.Code);
        EXPECT_EQ(SVQ_CodePatternMatches(QString::fromLatin1(p.Pattern), QString::fromLatin1(p.Code)), p.Matches);
    }
}

TEST_F(LayerQueryClauseTest, ClauseRulesOverCodeNodes) {
    using enum TSVQ_NodeGroup;
    // Setup is a callable that configures a fresh clause; Nodes are what the field yields, and
    // Expected is the result for all of them together.
    struct Case {
        const char* Name;
        TClauseSetup Setup;
        std::vector<TSVQ_ClauselNode> Nodes;
        bool Expected;
    };
    TSVQ_ClauselNode attribute = Node("S");
    // One attribute ancestor makes the node an attribute of a main code. With two, as in the next
    // node, it is an attribute of an attribute, which qcpt_attr refuses.
    attribute.AttributeAncestors = 1;
    TSVQ_ClauselNode attributeOfAttribute = Node("S");
    attributeOfAttribute.AttributeAncestors = 2;
    // a node whose parent is neither a transition nor an enumeration stands alone
    TSVQ_ClauselNode inPlainGroup = Node("S");
    // A qcpm_must clause refuses this node yet accepts one without a parent, while qcpm_allein
    // accepts both, so the parent flag matters apart from the group.
    inPlainGroup.HasParent = true;
    TSVQ_ClauselNode noInfo = Node("S");
    // The code text still fits "S"; only the missing code info makes the node fail.
    noInfo.HasCodeInfo = false;
    TSVQ_ClauselNode other = Node("S");
    other.Info.TheType = TSVQ_NodeCodeType::nct_Other;
    TSVQ_ClauselNode munsell = Node("S");
    // The 7 would fail a definition that asks for quantity 3; the node passes because quantities
    // are not tested for this type.
    munsell.Info = Code("S", 7, TSVQ_NodeCodeType::nct_Munsell);
    TSVQ_ClauselNode blankFZ = Node("S");
    TSVQ_ClauselNode markedFZ = Node("S");
    // The definition asks for "X" and the node carries "x", which passes since case is ignored
    // here, unlike in the code patterns.
    markedFZ.Info.FZ = QLatin1Char('x');
    TSVQ_ClauselNode quantity2 = Node("S");
    quantity2.Info.Zahl = 2;
    TSVQ_ClauselNode quantity3 = Node("S");
    quantity3.Info.Zahl = 3;
    const std::vector<TSVQ_CodeInfo> gravel = {Code("G")};
    // The two lists serve as partners and as attributes. A must list "G,T" fails on gravel because
    // T is missing. An only list "G" fails on gravelAndClay because T is left over, and an
    // excluded "T" fails because T is present.
    const std::vector<TSVQ_CodeInfo> gravelAndClay = {Code("G"), Code("T")};

    // The first flag of ClauseTransition admits transitions, the second enumerations. With
    // qcpm_must, false and true, a node in a transition fails and one in an enumeration passes.
    // The two lists after the flags name the partners that must be there and those that alone may
    // be there, or with qcp_excl may not.
    const std::vector<Case> cases = {
        // code matching, quantities and special characters
        {"pattern", ClauseDef("S%"), {Node("Sg")}, true},
        {"pattern case", ClauseDef("S%"), {Node("s")}, false},
        {"second node", ClauseDef("G"), {Node("S"), Node("G")}, true},
        {"no code info", ClauseDef("S"), {noInfo}, false},
        {"not a code", ClauseDef("S"), {other}, false},
        {"intree", ClauseDef("INTREE(T)"), {Node("Tf")}, true},
        {"intree outside branch", ClauseDef("INTREE(T)"), {Node("U")}, false},
        {"quantity 0 counts as 3", ClauseDef("S", "3"), {Node("S")}, true},
        {"quantity 3", ClauseDef("S", "3"), {quantity3}, true},
        {"quantity 2", ClauseDef("S", "3"), {quantity2}, false},
        {"munsell ignores quantities", ClauseDef("S", "3"), {munsell}, true},
        {"blank FZ never passes", ClauseDef("S", "", "x"), {blankFZ}, false},
        {"FZ without case", ClauseDef("S", "", "X"), {markedFZ}, true},
        // position
        {"main on main", ClausePosition(TSVQ_CodePosTree::qcpt_main), {Node("S")}, true},
        {"main on attribute", ClausePosition(TSVQ_CodePosTree::qcpt_main), {attribute}, false},
        {"attribute on attribute", ClausePosition(TSVQ_CodePosTree::qcpt_attr), {attribute}, true},
        {"attribute of attribute", ClausePosition(TSVQ_CodePosTree::qcpt_attr), {attributeOfAttribute}, false},
        {"attribute on main", ClausePosition(TSVQ_CodePosTree::qcpt_attr), {Node("S")}, false},
        // transitions and enumerations
        {"alone alone", ClauseTransition(TSVQ_CodePosMain::qcpm_allein, false, false), {Node("S")}, true},
        {"alone in group", ClauseTransition(TSVQ_CodePosMain::qcpm_allein, false, false), {Node("S", ng_transition)}, false},
        {"must alone", ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true), {inPlainGroup}, false},
        {"must without parent", ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true), {Node("S")}, true},
        {"alone under a plain node", ClauseTransition(TSVQ_CodePosMain::qcpm_allein, false, false), {inPlainGroup}, true},
        {"must sequence only in transition",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, false, true),
         {Node("S", ng_transition)},
         false},
        {"must sequence only in enumeration",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, false, true),
         {Node("S", ng_enumeration)},
         true},
        {"must transition only in enumeration",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, false),
         {Node("S", ng_enumeration)},
         false},
        {"must no flag", ClauseTransition(TSVQ_CodePosMain::qcpm_must, false, false), {Node("S", ng_transition)}, false},
        {"can no flag like alone", ClauseTransition(TSVQ_CodePosMain::qcpm_can, false, false), {inPlainGroup}, true},
        {"can no flag in group",
         ClauseTransition(TSVQ_CodePosMain::qcpm_can, false, false),
         {Node("S", ng_transition)},
         false},
        {"can alone", ClauseTransition(TSVQ_CodePosMain::qcpm_can, true, false), {inPlainGroup}, true},
        {"can transition in enumeration",
         ClauseTransition(TSVQ_CodePosMain::qcpm_can, true, false),
         {Node("S", ng_enumeration)},
         false},
        {"must partners present",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true, "G,T"),
         {Node("S", ng_transition, gravelAndClay)},
         true},
        {"must partner missing",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true, "G,T"),
         {Node("S", ng_transition, gravel)},
         false},
        {"the code is no partner of itself",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true, "S"),
         {Node("S", ng_transition, gravel)},
         false},
        {"only listed partners",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true, "", "G"),
         {Node("S", ng_transition, gravelAndClay)},
         false},
        {"only listed partners pass",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true, "", "G,T"),
         {Node("S", ng_transition, gravelAndClay)},
         true},
        {"excluded partner",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true, "", "T", TSVQ_CodePosOnlyExcl::qcp_excl),
         {Node("S", ng_transition, gravelAndClay)},
         false},
        {"no excluded partner",
         ClauseTransition(TSVQ_CodePosMain::qcpm_must, true, true, "", "U", TSVQ_CodePosOnlyExcl::qcp_excl),
         {Node("S", ng_transition, gravelAndClay)},
         true},
        // attributes
        {"without attributes", ClauseAttributes(TSVQ_CodePosAttr::qcpa_ohne), {WithAttributes(Node("S"), gravel)}, false},
        {"without, none", ClauseAttributes(TSVQ_CodePosAttr::qcpa_ohne), {Node("S")}, true},
        {"must, none", ClauseAttributes(TSVQ_CodePosAttr::qcpa_must), {Node("S")}, false},
        {"must, any attributes", ClauseAttributes(TSVQ_CodePosAttr::qcpa_must), {WithAttributes(Node("S"), gravel)}, true},
        {"can, none", ClauseAttributes(TSVQ_CodePosAttr::qcpa_can, "G"), {Node("S")}, true},
        {"can, must list missing",
         ClauseAttributes(TSVQ_CodePosAttr::qcpa_can, "T"),
         {WithAttributes(Node("S"), gravel)},
         false},
        {"must list", ClauseAttributes(TSVQ_CodePosAttr::qcpa_must, "G"), {WithAttributes(Node("S"), gravelAndClay)}, true},
        {"only attributes",
         ClauseAttributes(TSVQ_CodePosAttr::qcpa_must, "", "G"),
         {WithAttributes(Node("S"), gravelAndClay)},
         false},
        {"excluded attribute",
         ClauseAttributes(TSVQ_CodePosAttr::qcpa_must, "", "G", TSVQ_CodePosOnlyExcl::qcp_excl),
         {WithAttributes(Node("S"), gravel)},
         false},
        // a failing node does not end the search
        {"later node passes", ClausePosition(TSVQ_CodePosTree::qcpt_attr), {Node("S"), attribute}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new clause for each case keeps the settings of one case from reaching the next.
        auto clause = CreateRoot<TQClass_SVQ_Clausel>();
        c.Setup(*clause);
        // Setup only stores texts and options, so the clause has to be prepared before its nodes
        // are tested.
        clause->Prepare();
        // One passing node is enough: definition "G" holds for the nodes S and G, though S alone
        // would fail.
        EXPECT_EQ(clause->ClauselNodesTrue(c.Nodes, BranchOfT), c.Expected);
    }
    // without a code tree an INTREE entry never matches, a pattern still does
    auto clause = CreateRoot<TQClass_SVQ_Clausel>();
    clause->ClauselDef()->SetSingleDef(QStringLiteral("INTREE(T), T%"));
    clause->Prepare();
    // The empty braces pass no branch test, so "Tf" can only get through by the pattern "T%".
    EXPECT_TRUE(clause->ClauselNodesTrue({Node("Tf")}, {}));
    EXPECT_FALSE(clause->ClauselNodesTrue({Node("U")}, {}));
}

TEST_F(LayerQueryClauseTest, EmptyFieldsAndSingleClauseEvaluation) {
    auto clause = CreateRoot<TQClass_SVQ_Clausel>();
    clause->Prepare();
    // An empty definition matches an empty field and nothing else; the next check passes "S" as
    // the content and fails.
    EXPECT_TRUE(clause->ClauselTrue(nullptr, QString(), QString(), true));
    EXPECT_FALSE(clause->ClauselTrue(nullptr, QString(), QStringLiteral("S"), true));
    clause->ClauselDef()->SetSingleDef(QStringLiteral("S"));
    // The changed definition takes effect only once prepared again. It then asks for "S", which an
    // empty field cannot give.
    clause->Prepare();
    EXPECT_FALSE(clause->ClauselTrue(nullptr, QString(), QString(), true));

    // a field the structure lacks reads empty: only the empty definition matches
    auto structure = CreateRoot<TQClass_TableStructure>();
    TStringList defs;
    defs.Add(QString());
    defs.Add(QStringLiteral("S"));
    // The result is the position of the first definition that matches: the empty one stands at 0.
    // When none matches the result is -1, as with the list holding only "S" below.
    EXPECT_EQ(clause->ExecuteSingleClausel(nullptr, structure.get(), QStringLiteral("MISSING"), defs), 0);
    // The call leaves the field name it was given in the clause, so a clause used this way does
    // not keep its former field.
    EXPECT_EQ(clause->ClauselField(), QStringLiteral("MISSING"));
    TStringList noEmpty;
    noEmpty.Add(QStringLiteral("S"));
    EXPECT_EQ(clause->ExecuteSingleClausel(nullptr, structure.get(), QStringLiteral("MISSING"), noEmpty), -1);
}

TEST_F(LayerQueryClauseTest, ClausesSortByTheirFieldIndex) {
    auto q = FullLayerQuery();
    TQClass_SVQ_Clausels* clauses = q->Definitions()->Clausels();
    // The clauses 1, 2 and 3 get the field indexes 4, -1 and 2. Sorted ascending these are -1, 2
    // and 4, which gives the clause order 2, 3, 1; a negative index simply comes first.
    const int fields[] = {4, -1, 2};
    for (int i = 0; i < 3; ++i) clauses->Clausel(i)->FieldNr = fields[i];
    TQuarvoObjectCollectionBase<TQClass_SVQ_Clausel> list(TSVQ_ClauselComparer{});
    for (int i = 0; i < 3; ++i) list.AddToCollector(clauses->Clausel(i));
    list.Sort();
    EXPECT_EQ(list.At(0)->ClauselID(), 2);
    EXPECT_EQ(list.At(1)->ClauselID(), 3);
    EXPECT_EQ(list.At(2)->ClauselID(), 1);
    // The clauses belong to the query and the list only borrows them. It is emptied here because
    // it is destroyed before q, which still needs its clauses.
    list.DeleteAll();
}
