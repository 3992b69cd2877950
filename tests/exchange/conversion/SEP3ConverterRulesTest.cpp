// The transform rules of the SEP3 tree converter and the questions it asks about the nodes of a tree, with the
// rendering of a tree as SEP3 code text.
#include "exchange/conversion/SEP3ConverterFixture.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds small rule tables and code trees and holds the converter's answers against expected
// texts, flags and action messages. The derived fixture adds five rule dictionaries in SetUp; the
// tests on the plain fixture run without rules and ask about nodes, types and rendering. Build
// fills the shared tree and also sets the converter's current dictionary, which decides the rules
// that apply and the field name in front of a message. The action list collects over successive
// calls, so it is cleared before the calls whose messages are compared.
const QString Prefix = QStringLiteral("Petrografie => ");

class SEP3ConverterRulesTest : public SEP3ConverterTest {
protected:
    void SetUp() override {
        // The base SetUp must run first, because AddRules writes through the transformer it
        // creates. The order of the AddRules calls counts too: a later test removes the "S3GENES"
        // rules by their index 3.
        SEP3ConverterTest::SetUp();
        AddRules("EXACT", "CODE", "S3PETRO", {{"Sand, fein", "fS", ""}, {"Mutterboden", "G:>bo", ""}});
        AddRules("PHRASE", "CODE", "S3PETRO", {{"feinsandig", "fs", ""}, {"etwas ", "->", ""}});
        // The table name in lower case still serves the field "S3PETRO", so rule dictionaries
        // match their field without regard to case. The third text of a rule, here "mS", is only
        // named in the message and never put into the tree.
        AddRules("CODE", "CODE", "s3petro", {{"fs", "fS", "mS"}, {"gs", "G", ""}});
        AddRules("CODE", "CODE", "S3GENES", {{"torf", "H", ""}});
        AddRules("CODE", "CODE", "S3FARBE", {{"hgr", "gr", ""}, {"dkl", "d", ""}});
    }
};

} // namespace

// An exact rule needs the entire text: "Sand, fein, u" stays although it starts with a source.
// Phrase rules work inside the text one after the other: "etwas feinsandig" becomes "etwas fs",
// then the target "->" deletes "etwas " and leaves "fs". The messages follow the rules, not the
// positions in the text.
TEST_F(SEP3ConverterRulesTest, ExactRulesChangeOnlyAWholeTextAndPhrasesReportInTheirOrder) {
    Build("S3PETRO", "fS");
    const struct {
        QString Input;
        QString Exact;
        QStringList Messages;
    } Cases[] = {
        {QStringLiteral("Sand, fein"),
         QStringLiteral("fS"),
         {Prefix + QStringLiteral("Der Text Sand, fein wurde durch den Code 'fS' ersetzt")}},
        {QStringLiteral("Sand, fein, u"), QStringLiteral("Sand, fein, u"), {}},
        {QStringLiteral("Mutterboden"),
         QStringLiteral("G:>bo"),
         {Prefix + QStringLiteral("Der Text Mutterboden wurde durch den Code 'G:>bo' ersetzt")}},
    };
    for (const auto& Case : Cases) {
        Converter->ActList().Clear();
        EXPECT_EQ(Converter->ApplyExactRules(Case.Input), Case.Exact);
        EXPECT_EQ(Actions(), Case.Messages) << Case.Input;
    }

    Converter->ActList().Clear();
    EXPECT_EQ(Converter->ApplyPhraseRules(QStringLiteral("etwas feinsandig")), QStringLiteral("fs"));
    EXPECT_EQ(Actions(), QStringList({Prefix + QStringLiteral("Der Text feinsandig wurde durch den Code 'fs' ersetzt"),
                                      Prefix + QStringLiteral("Der Begriff 'etwas ' wurde gelöscht")}));

    // another field has no rules of these kinds
    Build("S3GENES", "bo");
    Converter->ActList().Clear();
    EXPECT_EQ(Converter->ApplyExactRules(QStringLiteral("Sand, fein")), QStringLiteral("Sand, fein"));
    EXPECT_EQ(Converter->ApplyPhraseRules(QStringLiteral("feinsandig")), QStringLiteral("feinsandig"));
    EXPECT_TRUE(Actions().isEmpty());
}

// Marks and keys are taken off before the rule lookup and put back afterwards: "G:torf?" is looked
// up as "torf" in the genesis rules and returns as "G:H?". A code with ">!" loses the mark but is
// neither converted nor reported. For a colour, "dklbr?" has no rule of its own, so its part "dkl"
// becomes "d", giving "dbr?". The return value tells whether a rule changed the tree.
TEST_F(SEP3ConverterRulesTest, CodeRulesConvertEveryCodeNodeWithItsMarks) {
    const struct {
        const char* Field;
        const char* Input;
        bool Changed;
        const char* Output;
        QStringList Messages;
    } Cases[] = {
        // alternative of the rule, the key's own rules, ">!" protected, "?" behind the result, a key without rules
        {"S3PETRO",
         "fs,G:torf?,gs>!,gs?,S:fs",
         true,
         "fS,G:H?,gs,G?,S:fs",
         {Prefix + QStringLiteral("Der Code 'fs' wurde durch den Code 'fS' ersetzt. (alternativ: mS)"),
          Prefix + QStringLiteral("Der Code 'G:torf?' wurde durch den Code 'G:H?' ersetzt."),
          Prefix + QStringLiteral("Der Code 'gs?' wurde durch den Code 'G?' ersetzt.")}},
        // colours: a whole rule, else by parts; a code no part matches stays with its "?"
        {"S3FARBE",
         "hgr,dklbr?,br?",
         true,
         "gr,dbr?,br?",
         {QStringLiteral("Farbe => Der Code 'hgr' wurde durch den Code 'gr' ersetzt."),
          QStringLiteral("Farbe => Der Code 'dklbr?' wurde durch den Code 'dbr?' ersetzt.")}},
        {"S3PETRO", "mS(u)", false, "mS(u)", {}},
        // no CODE rules of the field
        {"S3STRAT", "fs", false, "fs", {}},
    };
    for (const auto& Case : Cases) {
        Build(Case.Field, Case.Input);
        Converter->ActList().Clear();
        EXPECT_EQ(Converter->ApplyCodeRules(), Case.Changed) << Case.Input;
        EXPECT_EQ(Text(), QString::fromUtf8(Case.Output)) << Case.Input;
        EXPECT_EQ(Actions(), Case.Messages) << Case.Input;
    }

    // without "S3GENES" rules a "G:" node keeps key, code and mark
    Transformer->SvzCodeTransformDictionaries()->AtFree(3);
    Build("S3PETRO", "G:torf?");
    EXPECT_FALSE(Converter->ApplyCodeRules());
    EXPECT_EQ(Text(), QStringLiteral("G:torf?"));

    Build("S3PETRO", "fs");
    EXPECT_EQ(Converter->TransformCode(QStringLiteral("fs")), QStringLiteral("fS"));
    // TransformCode only looks up: without a matching rule, or without a transformer, it gives an
    // empty text. The tree still reads "fs" at the end of the test.
    EXPECT_EQ(Converter->TransformCode(QStringLiteral("xx")), QString());
    Converter->SetSvzCodeTransformer(nullptr);
    EXPECT_FALSE(Converter->ApplyCodeRules());
    EXPECT_EQ(Converter->ApplyExactRules(QStringLiteral("Sand, fein")), QStringLiteral("Sand, fein"));
    EXPECT_EQ(Converter->TransformCode(QStringLiteral("fs")), QString());
    EXPECT_EQ(Text(), QStringLiteral("fs"));
}

// Both arguments are compared with case, unlike the table names of the rule dictionaries: "eo" and
// "s3genes" are refused.
TEST_F(SEP3ConverterRulesTest, KeptGeneseCodesAreThreeCodesOfTheGenesisOnly) {
    for (const char* Code : {"Eo", "Eoe", "H"})
        EXPECT_TRUE(TSEP3TreeConverter::IsKeptGeneseCode(QStringLiteral("S3GENES"), QLatin1String(Code)));
    EXPECT_FALSE(TSEP3TreeConverter::IsKeptGeneseCode(QStringLiteral("S3PETRO"), QStringLiteral("Eo")));
    EXPECT_FALSE(TSEP3TreeConverter::IsKeptGeneseCode(QStringLiteral("S3GENES"), QStringLiteral("eo")));
    EXPECT_FALSE(TSEP3TreeConverter::IsKeptGeneseCode(QStringLiteral("s3genes"), QStringLiteral("Eo")));
}

// The parent decides, not the depth alone. In "fS-mS,G" the code "mS" counts because its
// transition is an element of the top-level enumeration, while in "fS-mS" the transition itself
// stands at the top and "fS" does not count.
TEST_F(SEP3ConverterTest, TopLevelCodesStandUnderTheRootOrInATopLevelEnumeration) {
    const struct {
        const char* Text;
        const char* Node;
        bool TopLevel;
    } Cases[] = {
        {"fS", "fS", true},      {"fS,G", "G", true},   {"fS-mS", "fS", false},
        {"fS-mS,G", "mS", true}, {"fS(u)", "u", false}, {"G(fS-mS,u)", "fS", false},
    };
    for (const auto& Case : Cases) {
        Build("S3PETRO", Case.Text);
        EXPECT_EQ(TSEP3TreeConverter::IsTopLevelCode(Find(Case.Node)), Case.TopLevel) << Case.Text;
    }
    EXPECT_FALSE(TSEP3TreeConverter::IsTopLevelCode(nullptr));
}

TEST_F(SEP3ConverterTest, PlainNumbersAreNeitherDegreesNorPercentages) {
    Build("S3PETRO", "fS(2.5,10%,3)");
    EXPECT_TRUE(Converter->IsPlainNumber(Find("2.5")));
    EXPECT_FALSE(Converter->IsPlainNumber(Find("10%")));
    EXPECT_FALSE(Converter->IsPlainNumber(Find("fS")));
    EXPECT_TRUE(Converter->IsDepthInLayer(Find("2.5")));
    // A decimal comma is read like a point. The layer runs from 0 to 10, so 2.5 is a depth inside
    // it and 30 is not.
    Find("2.5")->SetText(QStringLiteral("2,5"));
    EXPECT_TRUE(Converter->IsPlainNumber(Find("2,5")));
    Find("3")->SetText(QStringLiteral("30"));
    EXPECT_FALSE(Converter->IsDepthInLayer(Find("30")));
    // The unit is state of the tree, not of the node: once it is degrees, a bare "30" is no longer
    // a plain number.
    Tree->CurrentNumberUnit = TCurrentNumberUnit::NumberUnitGrad;
    EXPECT_FALSE(Converter->IsPlainNumber(Find("30")));

    Build("S3PETRO", "fS(2-3),u3,u6");
    EXPECT_TRUE(Converter->IsNumberRange(Find("2")->ParentNode()));
    EXPECT_TRUE(TSEP3TreeConverter::EndsWithDigit1To5(Find("u3")));
    EXPECT_FALSE(TSEP3TreeConverter::EndsWithDigit1To5(Find("u6")));
    Find("u6")->SetText(QString());
    EXPECT_FALSE(TSEP3TreeConverter::EndsWithDigit1To5(Find("")));
}

TEST_F(SEP3ConverterTest, TypesAttributesAndSearchesAnswerFromTheDictionaries) {
    Build("S3PETRO", "fS(ob),mS(ob),G");
    // Find gives the first "ob" in tree order, the one below "fS". The search from "G" must return
    // this one and not the nearer "ob" of "mS", so it goes on past its first hit.
    TQClass_QuarvoTreeNode* Farthest = Find("ob");
    EXPECT_EQ(Converter->FindTypedInPreviousSiblings(Find("G"), QStringLiteral("tiefe")), Farthest);
    EXPECT_EQ(Converter->FindTypedInPreviousSiblings(Find("G"), QStringLiteral("grad")), nullptr);
    EXPECT_TRUE(Converter->IsPetHCode(Find("fS")));
    EXPECT_FALSE(Converter->IsPetHText(Find("fS"), QStringLiteral("u")));
    // Asking about another text in the place of a node must leave the node's own text as it was.
    EXPECT_EQ(Find("fS")->Text(), QStringLiteral("fS"));
    EXPECT_TRUE(Converter->IsDepthAttribute(Farthest));
    EXPECT_FALSE(Converter->NodeHasTypeNameIn(QStringLiteral("S3NONE"), Find("fS"), QStringLiteral("PetH_"), 0));
    EXPECT_FALSE(Converter->NodeHasTypeName(Find("fS"), QStringLiteral("Missing_"), 0));
    EXPECT_TRUE(Converter->NodeIsOfType(Find("G"), QString(), QStringLiteral("PetH_")));
    EXPECT_TRUE(Converter->PrecededByType(Find("G"), QString(), QStringLiteral("Attri_")));

    // an enumeration as owner answers by its first element; an "Attri_" code looks forward
    Build("S3PETRO", "fS,mS");
    TQClass_QuarvoTreeNode* Enumeration = Find("fS")->ParentNode();
    TQClass_QuarvoTreeNode* Wavy = Tree->Items()->AddChild(Enumeration, QStringLiteral("wl"));
    EXPECT_TRUE(Converter->IsAllowedAttribute(Enumeration, Wavy, QString()));
    EXPECT_FALSE(Converter->IsAllowedAttribute(Find("fS"), nullptr, QString()));
    EXPECT_EQ(Converter->FindAttributeTarget(Wavy), Enumeration);

    // the last of two attribute nodes of an enumeration decides
    TQClass_QuarvoTreeNode* Second = Tree->Items()->AddChild(Enumeration, QString(sep3::AttribChar));
    Tree->Items()->AddChild(Second, QStringLiteral("bst"));
    EXPECT_TRUE(Converter->ContainsSubLayerNode(Enumeration));
    TQClass_QuarvoTreeNode* Last = Tree->Items()->AddChild(Enumeration, QString(sep3::AttribChar));
    Tree->Items()->AddChild(Last, QStringLiteral("u"));
    EXPECT_FALSE(Converter->ContainsSubLayerNode(Enumeration));
    TQClass_QuarvoTreeNode* Layered = Tree->Items()->AddChild(Second, QStringLiteral("sr"));
    EXPECT_TRUE(Converter->IsSubLayerQualifier(Find("bst"), Layered));
    EXPECT_FALSE(Converter->IsSubLayerQualifier(Find("bst"), Find("u")));
    EXPECT_FALSE(Converter->IsSubLayerQualifier(Find("u"), Layered));

    Build("S3PETRO", "G(fS-mS),T(u,t)");
    EXPECT_EQ(TSEP3TreeConverter::SubtreeText(Find("fS")->ParentNode(), false), QStringLiteral("fS-mS"));
    EXPECT_EQ(TSEP3TreeConverter::SubtreeText(Find("u")->ParentNode(), true), QStringLiteral("(u,t)"));
    Build("S3PETRO", "fS(ob)");
    EXPECT_EQ(TSEP3TreeConverter::OwnerWithAttributeText(Find("ob")), QStringLiteral("fS(ob)"));
    Build("S3PETRO", "G(fS-mS),T(u,t)");
    TQClass_QuarvoTreeNode* Blank = Tree->Items()->AddChild(Tree->RootNode(), QString(sep3::BlankChar));
    EXPECT_EQ(TSEP3TreeConverter::SubtreeText(Blank, true), QStringLiteral("()"));
    EXPECT_EQ(TSEP3TreeConverter::SubtreeText(nullptr, true), QString());
    // The blank node served only the bracket check; it goes before the tree is searched and
    // counted.
    Blank->Delete();
    // A code inside a transition is answered with the transition node, not with the node of the
    // code.
    EXPECT_EQ(TSEP3TreeConverter::FindInSubtree(Find("G"), QStringLiteral("mS")), Find("fS")->ParentNode());
    EXPECT_EQ(TSEP3TreeConverter::FindInSubtree(Find("G"), QStringLiteral("u")), nullptr);
    // The four are G, fS, mS and T; the attributes u and t do not count. The subtree question
    // leaves out its start node, otherwise "T" would answer true.
    EXPECT_EQ(Converter->CountMainComponents(), 4);
    EXPECT_TRUE(Converter->SubtreeHasMainComponent(Find("G")));
    EXPECT_FALSE(Converter->SubtreeHasMainComponent(Find("T")));
}

TEST_F(SEP3ConverterTest, TreesRenderAsCodeTextWithListsBracketedByDepth) {
    for (const char* Input : {"fS", "fS,u", "fS(u,t)", "fS-mS,G", "G(fS-mS)", "(fS,mS)(u)", "fS(u(t)),G", "G(fS-mS,u)",
                              "fS-mS", "G:bo,S:q(2a)"}) {
        Build("S3PETRO", Input);
        // The shape is taken before and after, since rendering must not alter the tree it reads.
        const QString Before = Shape();
        EXPECT_EQ(Text(), QString::fromUtf8(Input)) << Shape().toStdString();
        EXPECT_EQ(Shape(), Before) << Input;
    }
    // a part of the tree below a start node
    Build("S3PETRO", "G(fS-mS),T");
    EXPECT_EQ(TSEP3TreeConverter::TreeToText(*Tree, Find("G")), QStringLiteral("G(fS-mS)"));
}
