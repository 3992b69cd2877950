// The SEP3 parse tree: building, the code records of its nodes, the syntax checks, translation and shares, over the
// dictionaries of SEP3TestDictionaries.h loaded from their files through the program's registration.
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/QuarvoLayerSignParts.h"
#include "support/SystemLibraryFixture.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The tree as bracket text: R root, E enumeration, T transition, A attribute bracket, "_" a blank mark.
QString Readable(const QString& AText) {
    // The marks are replaced wherever they stand in the text, so an enumeration mark inside a
    // quoted code shows too: 'a,b' comes out as 'aEb'. The hyphen is different: it becomes T just
    // where it is the whole text, so a hyphen inside a longer text stays as it is.
    QString s = AText;
    s.replace(sep3::RootChar, QLatin1Char('R'));
    s.replace(sep3::EnumChar, QLatin1Char('E'));
    s.replace(sep3::AttribChar, QLatin1Char('A'));
    s.replace(sep3::BlankChar, QLatin1Char('_'));
    if (s == QLatin1String("-")) s = QStringLiteral("T");
    return s;
}

// Works down the tree by recursion, one call for each level, so it suits the small trees of these
// tests. A leaf gives its text alone. A child with an empty text still takes its place: T[a,] is a
// transition whose second side is empty.
QString BracketText(const TQClass_QuarvoTreeNode* ANode) {
    QString text = Readable(ANode->Text());
    // Items() may be null as well as empty; both count as a leaf and give no brackets.
    if (const TQClass_QuarvoTreeNodes* children = ANode->Items(); children && children->Count() > 0) {
        QStringList parts;
        for (int i = 0; i < children->Count(); ++i) parts << BracketText(children->Node(i));
        text += QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return text;
}

class SEP3Test : public EmptyDictionaryLibraryTest {
protected:
    // The base set-up has to come first, because the loading uses its Registration and Folder. If
    // S3PETRO is not loaded, the fatal assertion ends the set-up and the test body is not run.
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder);
        ASSERT_NE(sep3::LoadedDictionary(QStringLiteral("S3PETRO")), nullptr);
        Tree = CreateRuntime<TQuarvoTreeSEP3>();
    }
    // A dictionary of that descriptor and delimiters with the codes a, b, c, d, mS and gS, in the cache.
    void AddPlain(const QString& ADescriptor, const QString& ADelimiters) {
        // The codes are the same for each such dictionary and just the delimiters differ, so a
        // difference between two parse results can come from nothing but the delimiters.
        TStringList items;
        for (const char* code : {"a", "b", "c", "d", "mS", "gS"}) items.Add(QLatin1String(code));
        Registration->CreateInMemDic(ADescriptor, ADescriptor, 5, items)->Description()->SetDelimiters(ADelimiters);
    }
    // Gives an empty string when there is no root. CreateTree leaves the former tree in place when
    // it does not know the dictionary, so a misspelt name after a good parse would return the tree
    // of the parse before.
    QString Parse(const QString& ADictionary, const QString& AText) {
        Tree->CreateTree(ADictionary, AText, 0, 0, false);
        return Tree->RootNode() ? BracketText(Tree->RootNode()) : QString();
    }
    // Compares the raw node text, not the letters of Readable, and returns the first hit in
    // NextNode order. With a code that occurs twice, as in "t-t", the second one cannot be reached
    // this way. Without a root the loop does not start and the result is null.
    TQClass_QuarvoTreeNode* Find(const QString& AText) const {
        for (TQClass_QuarvoTreeNode* n = Tree->RootNode(); n; n = sep3::NextNode(n))
            if (n->Text() == AText) return n;
        return nullptr;
    }
    // Owns the nodes that Find returns. Tests that put a new tree here must fetch their nodes
    // again afterwards.
    std::unique_ptr<TQuarvoTreeSEP3> Tree;
};

TEST_F(SEP3Test, ParseTable) {
    // The three dictionaries show that the delimiters alone decide the split. mS+gS is a
    // transition under PLUS but a single code under P, and a(b) is a code with a bracket under P
    // but one plain text under NOPAR.
    AddPlain(QStringLiteral("P"), QStringLiteral(",-()"));
    AddPlain(QStringLiteral("PLUS"), QStringLiteral(",-()+"));
    AddPlain(QStringLiteral("NOPAR"), QStringLiteral(",-"));
    // Some rows fix the binding rules. Transitions bind closer than enumerations: a,b(c)-d gives
    // E[a,T[b[A[c]],d]]. A bracket behind a group becomes the last child of the group's
    // enumeration, as in E[a,b,A[c]], while a second bracket behind a single code goes into the
    // first one, as in A[b,A[c]]. Parentheses that just group leave no node: fS,(u) equals fS,u.
    // An unclosed one stays in the text, as "(u".
    const struct {
        const char* Dictionary;
        const char* Text;
        const char* Tree;
    } cases[] = {
        {"P", "fS(u)", "R[fS[A[u]]]"},
        {"P", "fS,u", "R[E[fS,u]]"},
        {"P", "a,b,c", "R[E[a,b,c]]"},
        {"P", "mS-gS", "R[T[mS,gS]]"},
        {"PLUS", "mS+gS", "R[T[mS,gS]]"},
        {"P", "mS+gS", "R[mS+gS]"},
        {"P", "(a,b)(c)", "R[E[a,b,A[c]]]"},
        {"P", "a()", "R[a[A[_]]]"},
        {"NOPAR", "a(b)", "R[a(b)]"},
        {"P", "a b", "R[a_b]"},
        {"P", "a, b", "R[E[a,_b]]"},
        {"P", "a~b", "R[~[a,b]]"},
        {"P", "'a,b',c", "R[E['aEb',c]]"},
        {"P", "a(b)(c)", "R[a[A[b,A[c]]]]"},
        {"P", "a,b(c)-d", "R[E[a,T[b[A[c]],d]]]"},
        {"P", "a(b,c-d)", "R[a[A[E[b,T[c,d]]]]]"},
        {"P", "fS(u", "R[fS[A[(u]]]"},
        {"P", "fS,(u)", "R[E[fS,u]]"},
        {"P", "-a", "R[T[a]]"},
        {"P", "a-,b", "R[E[T[a,],b]]"},
        {"NOPAR", "a(b,c)", "R[E[a(b,c)]]"},
        {"P", "max(a)", "R[max[A[a]]]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(QLatin1String(c.Dictionary), QString::fromUtf8(c.Text)), QString::fromUtf8(c.Tree))
            << c.Dictionary << " " << c.Text;
}

// A call that cannot build a tree must change nothing at all: the nodes, the depths and the
// sub-layer flag of the call before are all kept.
TEST_F(SEP3Test, AnUnknownDictionaryOrAnEmptyStringKeepsTheTree) {
    // The two trailing blanks are there to show that OriExpression holds the trimmed text.
    Tree->CreateTree(QStringLiteral("S3PETRO"), QStringLiteral("fS,u  "), 3, 10, true);
    EXPECT_EQ(Tree->OriExpression, QStringLiteral("fS,u"));
    EXPECT_EQ(Tree->QuarvoType, QuarvoFormulaType::SEP3Syntax);
    // The first pair fails by its dictionary, the second by a text of blanks, which counts as
    // empty.
    for (const auto& [dictionary, text] : {std::pair{"NONE", "mS"}, std::pair{"S3PETRO", "   "}}) {
        Tree->CreateTree(QLatin1String(dictionary), QLatin1String(text), 0, 0, false);
        EXPECT_EQ(BracketText(Tree->RootNode()), QStringLiteral("R[E[fS,u]]")) << dictionary;
        // The failing call passed 0 as the top depth and false for the sub-layer, so 3 and true
        // can come just from the first call.
        EXPECT_EQ(Tree->OK, 3);
        EXPECT_TRUE(Tree->IsSubLayer);
    }
    // A tree that has not parsed anything yet has the type Empty; the SEP3Syntax seen above is set
    // by a successful CreateTree.
    auto fresh = CreateRuntime<TQuarvoTreeSEP3>();
    EXPECT_EQ(fresh->QuarvoType, QuarvoFormulaType::Empty);
    EXPECT_EQ(fresh->FunctionList()->Count(), 0) << "the formula functions are no SEP3 names";
    EXPECT_EQ(fresh->OpName[3], QString(QChar(0x00AE)));
    EXPECT_EQ(fresh->OpName[12], QString(QChar(0x00B6)));
}

// The text parses to R[E[E[fS,mS,A[u]],G]], and the questions below are all about this shape.
TEST_F(SEP3Test, DepthsAndStructureQuestions) {
    Tree->CreateTree(QStringLiteral("S3PETRO"), QStringLiteral("(fS,mS)(u),G"), 3, 10, false);
    // With the layer from 3 to 10, a thickness of 2 measured from the top gives 3 + 2 = 5, and
    // from the bottom 10 - 2 = 8. The bottom depth itself still lies within the bounds.
    EXPECT_EQ(Tree->GetDepthFromObThickness(2), 5);
    EXPECT_EQ(Tree->GetDepthFromUnThickness(2), 8);
    EXPECT_TRUE(Tree->IsDepthInLayerBounds(10));
    // The new bottom is used at once, without building the tree again. Now 3 + 2 = 5 would lie
    // below the bottom at 4, and the result is 2 instead.
    Tree->UK = 4;
    EXPECT_EQ(Tree->GetDepthFromObThickness(2), 2);

    // The bracket hangs on the group and not on its codes, yet each code of the group has to find
    // it. G stands outside the group and has none.
    TQClass_QuarvoTreeNode* attribute = nullptr;
    for (const char* code : {"fS", "mS"}) {
        ASSERT_TRUE(Tree->HasAttribut(Find(QLatin1String(code)), attribute)) << code;
        EXPECT_EQ(BracketText(attribute), QStringLiteral("A[u]"));
    }
    EXPECT_FALSE(Tree->HasAttribut(Find(QStringLiteral("G")), attribute));
    EXPECT_TRUE(Tree->IsAttribut(Find(QStringLiteral("u"))));
    // Counts the attribute brackets above the node; u lies in one.
    EXPECT_EQ(Tree->CountParentAtt(Find(QStringLiteral("u"))), 1);
    // the walk over codes meets the bracket but never enters it
    QStringList walked;
    for (TQClass_QuarvoTreeNode* n : Tree->CodeWalk(Tree->RootNode())) walked << Readable(n->Text());
    // The start node is not part of the walk: the first E is the outer enumeration, not the root.
    // The u inside the bracket is missing, as the walk passes on from A to G.
    EXPECT_EQ(walked, (QStringList{"E", "E", "fS", "mS", "A", "G"}));
    // For a code the type is given as a number in text form, so a text that is no number raises
    // EConvertError instead of answering false. A structure node such as the root is compared with
    // its mark.
    EXPECT_TRUE(Tree->CheckTyp(Find(QStringLiteral("fS")), QStringLiteral("1")));
    EXPECT_FALSE(Tree->CheckTyp(Find(QStringLiteral("fS")), QStringLiteral("2")));
    EXPECT_THROW(Tree->CheckTyp(Find(QStringLiteral("fS")), QStringLiteral("x")), EConvertError);
    EXPECT_TRUE(Tree->CheckTyp(Tree->RootNode(), QString(sep3::RootChar)));
}

// ---- code records

TEST_F(SEP3Test, CodeRecordTable) {
    // Several rows come in pairs that differ in one condition. The number 10.20 is valid inside a
    // bracket but gives 4080 at the top level, and hb is valid behind fS but gives 4055 alone. A
    // digit behind a code is split off where it is allowed: fS2 gives the code fS and "stark
    // Feinsand", while mS2 gets 4022 and keeps the digit in its code.
    const struct {
        const char* Dictionary;
        const char* Text;
        const char* Node;
        // 0 stands for no error. The record is filled in either case, so a caller has to read this
        // number and cannot go by the return value.
        int Err;
        TSEP3_CodeType Type;
        // The code without its additions: the question mark, the percent sign, a leading
        // comparison sign and the prefix before the colon are taken off, so 30% gives 30 and <5
        // gives 5.
        const char* TheCode;
        // Compared just for the errors 0, 1857 and 4022. In the other rows the text is there for
        // the reader and is not tested.
        const char* Klar;
    } cases[] = {
        {"S3PETRO", "P:", "P:", 4016, TSEP3_CodeType::sct_Unknown, "", ""},
        {"S3SART", "P:fS", "P:fS", 0, TSEP3_CodeType::sct_Code, "fS", "Feinsand"},
        {"S3PETRO", "fS?", "fS?", 0, TSEP3_CodeType::sct_Code, "fS", "Feinsand?"},
        {"S3PETRO", "fS2", "fS2", 0, TSEP3_CodeType::sct_Code, "fS", "stark Feinsand"},
        {"S3PETRO", "mS2", "mS2", 4022, TSEP3_CodeType::sct_Code, "mS2", "Mittelsand"},
        {"S3PETRO", "fS(u1.5)", "u1.5", 1857, TSEP3_CodeType::sct_Unknown, "u1.5", "u1.5"},
        {"S3PETRO", "fS(10.20)", "10.20", 0, TSEP3_CodeType::sct_Zahl, "10.20", "10.20m"},
        {"S3PETRO", "10.20", "10.20", 4080, TSEP3_CodeType::sct_Unknown, "10.20", ""},
        {"S3PETRO", "fS(1.123456)", "1.123456", 4015, TSEP3_CodeType::sct_Unknown, "1.123456", ""},
        {"S3PETRO", "fS(30%)", "30%", 0, TSEP3_CodeType::sct_ProzentZahl, "30", "30%"},
        {"S3PETRO", "fS(3.5%)", "3.5%", 4014, TSEP3_CodeType::sct_Unknown, "3.5", ""},
        {"S3PETRO", "fS(<5)", "<5", 0, TSEP3_CodeType::sct_Zahl, "5", "<5m"},
        {"S3PETRO", "fS(>abc)", ">abc", 1857, TSEP3_CodeType::sct_Unknown, "abc", ">abc"},
        {"S3FARBE", "gr(10YR7.4)", "10YR7.4", 0, TSEP3_CodeType::sct_Munsell, "10YR7.4", "10YR7.4"},
        {"S3FARBE", "10YR7.4", "10YR7.4", 4040, TSEP3_CodeType::sct_Unknown, "10YR7.4", ""},
        {"S3FARBE", "gr(10YR5)", "10YR5", 4037, TSEP3_CodeType::sct_Unknown, "10YR5", "10YR5"},
        {"S3PETRO", "o", "o", 4017, TSEP3_CodeType::sct_Code, "o", "ohne Typ"},
        {"S3PETRO", "hb", "hb", 4055, TSEP3_CodeType::sct_Code, "hb", "halbfest"},
        {"S3PETRO", "fS(hb)", "hb", 0, TSEP3_CodeType::sct_Code, "hb", "halbfest"},
        {"NONE", "Z:x", "", 0, TSEP3_CodeType::sct_Unknown, "", ""},
        {"S3PETRO", "Z:x", "Z:x", 1861, TSEP3_CodeType::sct_Unknown, "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Dictionary) + " " + c.Text);
        // A new tree for each row is needed by the row with the dictionary NONE: an old tree would
        // keep its nodes, and the root would not be null.
        Tree = CreateRuntime<TQuarvoTreeSEP3>();
        Tree->CreateTree(QLatin1String(c.Dictionary), QString::fromUtf8(c.Text), 0, 0, false);
        TQClass_QuarvoTreeNode* node = Find(QString::fromUtf8(c.Node));
        // An empty node name marks the row in which no tree comes about. There is no record to ask
        // for then, and the row ends here.
        if (!*c.Node) {
            EXPECT_EQ(Tree->RootNode(), nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr);
        TSEP3_NodeCodeInfo info;
        // True tells that the node is a code and has a record, even where the record carries an
        // error.
        EXPECT_TRUE(Tree->GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info));
        EXPECT_EQ(info.Err, c.Err);
        EXPECT_EQ(info.TheType, c.Type);
        EXPECT_EQ(info.TheCode, QString::fromUtf8(c.TheCode));
        // a leading comparison sign is taken off also from a text that is no number
        const QChar sign = c.Node[0] == '<' || c.Node[0] == '>' ? QLatin1Char(c.Node[0]) : QLatin1Char(' ');
        EXPECT_EQ(info.GGZ, sign);
        // These are the cases whose clear text is fixed by the table; 1857, for example, gives the
        // unknown text back as it was written.
        if (c.Err == 0 || c.Err == 1857 || c.Err == 4022) {
            EXPECT_EQ(info.Klar, QString::fromUtf8(c.Klar));
        }
    }
    // A structure node has no code record: the call answers false and the code stays empty.
    TSEP3_NodeCodeInfo structure;
    Tree->CreateTree(QStringLiteral("S3PETRO"), QStringLiteral("fS,u"), 0, 0, false);
    EXPECT_FALSE(Tree->GetNodeCodeInfo(Tree->RootNode(), structure));
    EXPECT_TRUE(structure.TheCode.isEmpty());
}

// The four codes arrive in the order of the text, so the indexes 0 to 3 below stand for fS, fS2, G
// and mS?.
TEST_F(SEP3Test, QueryTermsMatchCodes) {
    Tree->CreateTree(QStringLiteral("S3PETRO"), QStringLiteral("fS,fS2,G,mS?"), 0, 0, false);
    TSEP3_NodeCodeInfoList codes;
    Tree->GetSubCodeList(Tree->RootNode(), nullptr, codes);
    // Has to be fatal, since the lines below index the list without another look at its size.
    ASSERT_EQ(codes.size(), 4u);
    const TQClass_Dictionary* petro = sep3::LoadedDictionary(QStringLiteral("S3PETRO"));
    TStringList none, three, question;
    three.Add(QStringLiteral("3"));
    question.Add(QStringLiteral("?"));
    // A code without a digit counts as quantity 3 in a query, so plain fS meets the 3 and fS2 does
    // not.
    EXPECT_TRUE(TQuarvoTreeSEP3::CodeQuantOK(*codes[0], three));
    EXPECT_FALSE(TQuarvoTreeSEP3::CodeQuantOK(*codes[1], three));
    // The percent sign stands for any rest, also an empty one, so fS% meets fS itself. Case counts
    // here: FS% does not.
    EXPECT_TRUE(TQuarvoTreeSEP3::CodeMatching(*codes[0], petro, QStringLiteral("fS%"), none, none));
    EXPECT_FALSE(TQuarvoTreeSEP3::CodeMatching(*codes[2], petro, QStringLiteral("fS%"), none, none));
    EXPECT_FALSE(TQuarvoTreeSEP3::CodeMatching(*codes[0], petro, QStringLiteral("FS%"), none, none));
    // INTREE followed by a code asks whether the code lies below that one in the dictionary's
    // tree. fS and mS lie below S, G does not. The word INTREE may be written in any case, and a
    // code that the tree does not have matches nothing.
    EXPECT_TRUE(TQuarvoTreeSEP3::CodeMatching(*codes[0], petro, QStringLiteral("INTREES"), none, none));
    // The last list asks for additions to the code. mS? carries the question mark and matches; fS
    // lacks it and fails in the next line, though it lies below S as well. An empty list asks for
    // nothing.
    EXPECT_TRUE(TQuarvoTreeSEP3::CodeMatching(*codes[3], petro, QStringLiteral("intreeS"), none, question));
    EXPECT_FALSE(TQuarvoTreeSEP3::CodeMatching(*codes[0], petro, QStringLiteral("INTREES"), none, question));
    EXPECT_FALSE(TQuarvoTreeSEP3::CodeMatching(*codes[2], petro, QStringLiteral("INTREES"), none, none));
    EXPECT_FALSE(TQuarvoTreeSEP3::CodeMatching(*codes[0], petro, QStringLiteral("INTREEnone"), none, none));
    EXPECT_TRUE(TQuarvoTreeSEP3::CodeMatchingInList(codes, petro, QStringLiteral("G"), none, none));
    // One matching term is enough: x% fails, but the underscore in m_ stands for one character and
    // meets the S of mS.
    TStringList terms;
    terms.Add(QStringLiteral("x%"));
    terms.Add(QStringLiteral("m_"));
    EXPECT_TRUE(TQuarvoTreeSEP3::NodeCodeMatchingInList(*codes[3], petro, terms, none, none));
}

TEST_F(SEP3Test, LayerTypeCodesOpenSubLayers) {
    // sch is a layer type that S3PETRO lacks; lag is one that S3PETRO knows as a code of its own
    Tree->CreateTree(QStringLiteral("S3PETRO"), QStringLiteral("lag,fS,sch,S:sch,P:sch2"), 0, 0, false);
    // One answer for each code in the order of the text. A bare sch opens a sub-layer because
    // S3PETRO lacks it, and so does P:sch2, where the prefix names the same dictionary and the
    // digit does not matter. S:sch names the layer type dictionary itself and opens none.
    QList<bool> opens;
    for (TQClass_QuarvoTreeNode* n : Tree->CodeWalk(Tree->RootNode()))
        if (n->Text() != QString(sep3::EnumChar)) opens << Tree->IsSubLayerNode(n);
    EXPECT_EQ(opens, (QList<bool>{false, false, true, false, true}));
}

// ---- checks

struct TCheckCase {
    const char* Dictionary;
    const char* Text;
    int Error;
    // The number of the second message, or 0 if the error has just one.
    int Error2;
    const char* Node; // the returned node's text ("R" the root, "" none)
    // The text of the node that info names beside the returned one. An empty text means that the
    // row does not test it.
    const char* Related = "";
    // With both depths at 0 the layer has no bounds to test against: fS(25) passes then, but gives
    // 4038 in a layer from 2 to 10.
    double Top = 0;
    double Bottom = 0;
    bool SubLayer = false;
    // Leaves out the check of the delimiters, so the unclosed parenthesis of "fS(u" is no longer
    // reported at the root but at the node with the text "(u".
    bool NoDelimiterCheck = false;
};

TEST_F(SEP3Test, CheckTable) {
    // An interval must grow: 5.0-4.0 and also 4.0-4.0 give 4052. It has two ends, so 1-2-3 gives
    // 4050. A depth with three decimals, 12.345, is refused with 4039, whereas 0.001-0.003 inside
    // dic passes. nf is accepted behind a single code but gives 4047 behind the group (fS,mS).
    const TCheckCase cases[] = {
        {"S3PETRO", "fS,u", 4027, 4032, "u", "u"},
        {"S3PETRO", "u,fS", 4031, 4032, "u", "u"},
        {"S3PETRO", "fS(u", 2650, 0, "R"},
        {"S3PETRO", "fS(u", 2650, 0, "(u", "", 0, 0, false, true},
        {"S3PETRO", "fS(u)t", 4011, 0, "R"},
        {"S3PETRO", "fS(u,)", 1853, 4012, "R"},
        {"S3PETRO", "fS-,u", 1853, 4013, "R"},
        {"S3PETRO", "fS u", 1853, 4010, "R"},
        {"S3PETRO", "fS,", 1853, 4008, "R"},
        {"S3PETRO", ",fS", 1853, 4009, "R"},
        {"S3PETRO", "fS(,u)", 4002, 0, ""},
        {"S3PETRO", "fS,xyz", 1857, 0, "xyz"},
        {"S3PETRO", "fS-t", 4036, 0, "t"},
        {"S3PETRO", "fS-G", 4018, 4019, "G", "fS"},
        {"S3PETRO", "t-t", 4031, 4032, "t", "t"},
        {"S3PETRO", "fS(nf)", 0, 0, ""},
        {"S3PETRO", "(fS,mS)(nf)", 4047, 0, "nf"},
        {"S3PETRO", "fS(G)", 4025, 4026, "G", "fS"},
        {"S3PETRO", "fS(5.0-4.0)", 4052, 0, "5.0"},
        {"S3PETRO", "fS(4.0-4.0)", 4052, 0, "4.0"},
        {"S3PETRO", "fS(1-2-3)", 4050, 0, "1"},
        {"S3PETRO", "fS(12.345)", 4039, 0, "12.345"},
        {"S3PETRO", "fS(25)", 4038, 0, "25", "", 2, 10},
        {"S3PETRO", "fS(25)", 0, 0, ""},
        {"S3PETRO", "fS(4)", 0, 0, "", "", 2, 10},
        {"S3PETRO", "lg(dic(5-fS))", 4052, 0, "5"},
        {"S3PETRO", "lg(dic(1,2))", 4053, 0, "dic"},
        {"S3PETRO", "lg(dic(0.001-0.003))", 0, 0, ""},
        {"S3PETRO", "fS(lag)", 4029, 4030, "lag", "fS"},
        {"S3PETRO", "fS(lag)", 4051, 0, "lag", "fS", 0, 0, true},
        {"S3PETRO", "fS(u(lag))", 0, 0, ""},
        {"S3PETRO", "fS,mS-gS(u)", 0, 0, ""},
        {"S3SART", "lag,dn", 4453, 4452, "dn", "dn"},
        {"S3SART", "dn", 4033, 4452, "dn", "dn"},
        {"S3SART", "lag(dn)", 0, 0, ""},
        {"S3FARBE", "10YR7.4", 4040, 0, "10YR7.4"},
    };
    for (const TCheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.Dictionary) + " " + c.Text);
        TTQ_ValidInfo info;
        // The layer's data go to the check by two ways, in info and as arguments of CreateTree,
        // and both have to agree.
        info.InLayerTop = c.Top;
        info.InLayerBottom = c.Bottom;
        info.InLayerSubLayer = c.SubLayer;
        Tree = CreateRuntime<TQuarvoTreeSEP3>();
        Tree->CreateTree(QLatin1String(c.Dictionary), QString::fromUtf8(c.Text), c.Top, c.Bottom, c.SubLayer);
        TSEP3_CheckOptions options;
        if (c.NoDelimiterCheck) options.Include(TSEP3_CheckOption::cop_NoTrennzeichen);
        // Returns the node at which the first error was found, or null if the text is valid.
        TQClass_QuarvoTreeNode* node = Tree->CheckSyntaxSEP3(info, options);
        EXPECT_EQ(info.ErrorNumber, c.Error);
        EXPECT_EQ(info.ErrorNumber2, c.Error2);
        const QString expected = QString::fromUtf8(c.Node);
        // This error points to the empty place before the comma in "fS(,u)". The returned node has
        // an empty text, which the table could not tell from "no node", so the case is tested
        // apart.
        if (c.Error == 4002) {
            EXPECT_TRUE(node && node->Text().isEmpty());
        } else if (expected.isEmpty()) {
            EXPECT_EQ(node, nullptr);
        }
        if (!expected.isEmpty()) {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(Readable(node->Text()), expected);
        }
        if (*c.Related) {
            // The field holds a general object, hence the cast. It points into Tree and can be
            // read just as long as that tree lives.
            auto* related = dynamic_cast<TQClass_QuarvoTreeNode*>(info.ErrorRelNode);
            ASSERT_NE(related, nullptr);
            EXPECT_EQ(related->Text(), QString::fromUtf8(c.Related));
        }
        // every mark is turned back
        for (TQClass_QuarvoTreeNode* n = Tree->RootNode(); n; n = sep3::NextNode(n))
            EXPECT_TRUE(n->Text() != QString(sep3::TransTestChar) && n->Text() != QString(sep3::AttribTestChar));
    }
}

TEST_F(SEP3Test, TransitionErrorsNameTheCommonTransitionsAndTheAdmissibleCodes) {
    TTQ_ValidInfo info;
    // CheckSyntax builds the tree and checks it in one call. The tree and info then belong
    // together, and the message and list functions below need both.
    ASSERT_NE(Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS-G"), info), nullptr);
    EXPECT_EQ(info.ErrorExtInfo, QStringLiteral("11,71"));
    // The full message joins the two texts of the error with two carriage returns; the short form
    // ends after the first text.
    EXPECT_EQ(Tree->GetErrorMsg(info), GetTextFmt(4018, {QStringLiteral("fS")}) + QStringLiteral("\r\r") + GetText(4019));
    EXPECT_EQ(Tree->GetErrorMsgKAB(info), GetTextFmt(4018, {QStringLiteral("fS")}));
    TStringList codes;
    ASSERT_TRUE(Tree->FillErrorShowList(info, codes));
    const QString all = codes.Text();
    // The codes are searched with their parentheses, since a bare S would also be found inside fS.
    for (const char* code : {"(fS)", "(mS)", "(gS)", "(S)"}) EXPECT_TRUE(all.contains(QLatin1String(code))) << all;
    EXPECT_FALSE(all.contains(QLatin1String("(G)"))) << all;

    // main components for 4027; nothing for an error without list
    Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS,u"), info);
    // The list is emptied by hand so that entries of the error before cannot satisfy the tests
    // that follow.
    codes.Clear();
    ASSERT_TRUE(Tree->FillErrorShowList(info, codes));
    EXPECT_TRUE(codes.Text().contains(QLatin1String("(G)")));
    EXPECT_FALSE(codes.Text().contains(QLatin1String("(u)")));
    EXPECT_EQ(Tree->GetErrorMsg(info), GetText(4027) + QStringLiteral("\r\r") + GetText(4032));
    Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS u"), info);
    codes.Clear();
    // This error comes from a delimiter, and there are no codes to propose: the answer is false
    // and the list stays empty.
    EXPECT_FALSE(Tree->FillErrorShowList(info, codes));
    EXPECT_EQ(codes.Count(), 0);
    // Without an error number there is no text to look up, so the message already in info is
    // returned unchanged.
    info.ErrorNumber = 0;
    info.ErrorMessage = QStringLiteral("as it was");
    EXPECT_EQ(Tree->GetErrorMsg(info), QStringLiteral("as it was"));
}

// The first end of the interval is a number and the second a code. Reading fS as a number must not
// let an exception out of the check; it has to end as error 4052 with the offending text in the
// message.
TEST_F(SEP3Test, AnIntervalOfNoNumbersIsReportedNotRaised) {
    TTQ_ValidInfo info;
    TQClass_QuarvoTreeNode* node = nullptr;
    EXPECT_NO_THROW(node = Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("lg(dic(5-fS))"), info));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(info.ErrorNumber, 4052);
    EXPECT_TRUE(info.ErrorMessage.contains(QLatin1String("fS"))) << info.ErrorMessage;
}

// The parser has a depth limit, and the tests stand on both sides of it: 200 nested parentheses
// are built, 300 are refused. Without such a limit, nesting chosen by the input would set the
// depth of the tree.
TEST_F(SEP3Test, HugeStringsGiveAResult) {
    TTQ_ValidInfo info;
    // parentheses nested too deeply are refused at the root
    const QString deep = QString(300, QLatin1Char('(')) + QStringLiteral("fS") + QString(300, QLatin1Char(')'));
    TQClass_QuarvoTreeNode* node = Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, deep, info);
    EXPECT_EQ(node, Tree->RootNode());
    EXPECT_EQ(info.ErrorNumber, 2650);
    // Unclosed parentheses in large number end with the same error number as a nest that is too
    // deep.
    Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QString(10000, QLatin1Char('(')), info);
    EXPECT_EQ(info.ErrorNumber, 2650);
    // a nest of 200 is still built
    const QString nested = QString(200, QLatin1Char('(')) + QStringLiteral("fS") + QString(200, QLatin1Char(')'));
    // Null means valid. The parentheses around a single code just group it, so even 200 of them
    // are no error.
    EXPECT_EQ(Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, nested, info), nullptr);
    EXPECT_FALSE(Tree->TooDeep());
    // thousands of attribute groups behind one code, and a long chain of "~"
    QString groups = QStringLiteral("fS");
    // Each further bracket goes into the one before, as in a(b)(c), so the tree gets deeper with
    // every group although the text itself is not nested.
    for (int i = 0; i < 3000; ++i) groups += QStringLiteral("(u)");
    EXPECT_NE(Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, groups, info), nullptr);
    EXPECT_TRUE(Tree->TooDeep());
    // 100,000 codes in one enumeration
    QStringList many;
    // Here the tree is wide but not deep: all codes hang side by side under one enumeration node,
    // so the depth limit does not apply.
    for (int i = 0; i < 100000; ++i) many << (i % 2 ? QStringLiteral("fS") : QStringLiteral("mS"));
    EXPECT_EQ(Tree->CheckSyntax(QStringLiteral("S3PETRO"), false, many.join(QLatin1Char(',')), info), nullptr);
    EXPECT_EQ(Tree->RootNode()->GetFirstChild()->Items()->Count(), 100000);
}

// ---- translation and shares

TEST_F(SEP3Test, TranslationTableThroughTheRegistration) {
    // The option 0x800 puts a blank behind the comma of an enumeration. Units depend on the code
    // before the bracket: metres behind fS, degrees behind fa, none behind kgr. The missing zero
    // of .5 is added, parentheses that just group are not written, and an unknown code such as
    // xyz? passes through unchanged.
    const struct {
        const char* Dictionary;
        const char* Text;
        quint32 Options;
        const char* Translation;
    } cases[] = {
        {"S3PETRO", "fS,u", 0x800, "Feinsand, schluffig"},
        {"S3PETRO", "fS,u", 0, "Feinsand,schluffig"},
        {"S3PETRO", "fS(0.5)", 0, "Feinsand 0,5m"},
        {"S3PETRO", "fS(.5)", 0, "Feinsand 0,5m"},
        {"S3PETRO", "fa(30)", 0, "fallend 30°"},
        {"S3PETRO", "kgr(30)", 0, "Kerngewinn 30"},
        {"S3PETRO", "mS-gS", 0, "Mittelsand bis Grobsand"},
        {"S3PETRO", "(mS-gS),u", 0, "Mittelsand bis Grobsand,schluffig"},
        {"S3PETRO", "fS2,xyz?", 0, "stark Feinsand,xyz?"},
        {"S3PETRO", "fS(u)", 0, "Feinsand (schluffig)"},
        {"S3SART", "lag(dn)", 0, "duenn Lage"},
    };
    // The expected texts have a decimal comma, so the separator is fixed here. It gets its former
    // value back when the test ends, which keeps the other tests independent of this one.
    ScopedValue comma(FormatSettings.DecimalSeparator, QChar(QLatin1Char(',')));
    for (const auto& c : cases)
        EXPECT_EQ(Registration->TRANSLATE_Content(QString::fromUtf8(c.Text), QLatin1String(c.Dictionary), 0, 2,
                                                  c.Options, false, 0),
                  QString::fromUtf8(c.Translation))
            << c.Text;
    // The same call with 0 instead of 2 as the fourth argument gives FS and not Feinsand.
    EXPECT_EQ(Registration->TRANSLATE_Content(QStringLiteral("fS"), QStringLiteral("S3PETRO"), 0, 0, 0, false, 0),
              QStringLiteral("FS"))
        << "the norm texts";
    // Behind fa the number is an angle. After the translation the unit is metres again, so it does
    // not carry over to the next text.
    Tree->Translate(QStringLiteral("S3PETRO"), false, QStringLiteral("fa(3)"), 0, TWB_WhatText::Klartext, true, false);
    EXPECT_EQ(Tree->CurrentNumberUnit, TCurrentNumberUnit::NumberUnitMeter);
    // This call leaves readable texts in the structure nodes in place of their marks, so the root
    // and the bracket no longer come out as R and A.
    EXPECT_EQ(BracketText(Tree->RootNode()), GetText(4041) + QStringLiteral("[fa[") + GetText(4044) + QStringLiteral("[3]]]"));
}

TEST_F(SEP3Test, DelimiterInfoTellsWhatStandsBeforeEachCode) {
    Tree->CreateTree(QStringLiteral("S3PETRO"), QStringLiteral("fS,mS-gS+G/S(u)"), 0, 0, false);
    Tree->GenerateDelimiterInfo();
    QList<int> states;
    // The value follows from the delimiter to the left: 1 for the comma, 2 for the hyphen, 3 for
    // the plus sign and 5 for the slash. 4 means that none stands there, as for fS at the start of
    // the text and u at the start of its bracket.
    for (const char* code : {"fS", "mS", "gS", "G", "S", "u"}) states << Find(QLatin1String(code))->StateIndex;
    EXPECT_EQ(states, (QList<int>{4, 1, 2, 3, 5, 4}));
}

TEST_F(SEP3Test, SharesAndConsistency) {
    TWBO_GAnteile parts;
    // The braces clear all entries first, so that an entry the calculation does not fill is empty
    // and not random.
    TConsistencyRefs consistency{};
    CalculateSEP3GAnteile(QStringLiteral("S3PETRO"), QStringLiteral("fS(wei,stf,hfe),mS(A),u2"), 0, parts, consistency);
    QStringList shares;
    // The three parts are the code, the number and the percentage. fS without a digit counts 10
    // and gives 100, u2 counts 2 and gives 20.
    for (int i = 0; i < parts.Count(); ++i)
        shares << QStringLiteral("%1:%2:%3").arg(parts.At(i)->SignCode).arg(parts.At(i)->OriZahl).arg(parts.At(i)->SignProz);
    EXPECT_EQ(shares, (QStringList{"fS:10:100", "u:2:20"})) << "mS is filled ground: neither it nor A counts";
    // The consistencies are stored in the order in which they stand in the bracket: wei at 0, stf
    // at 1.
    EXPECT_EQ(consistency[0].LegendText, QStringLiteral("weich"));
    EXPECT_EQ(consistency[0].DrawType, 5);
    EXPECT_EQ(consistency[1].LegendText, QStringLiteral("steif"));
}

} // namespace

namespace {

TEST_F(SEP3Test, ASEP3FieldIsCheckedByItsTree) {
    TTQ_ValidInfo info;
    info.InFieldDictionary = QStringLiteral("S3PETRO");
    info.InFieldMaxLen = 254;
    EXPECT_TRUE(Registration->ValidateDictionary(2, QStringLiteral("fS(u),mS"), info));
    EXPECT_TRUE(info.IsValid);
    // The same info is used again, so the error numbers below also show that the second run
    // overwrites the result of the first.
    EXPECT_FALSE(Registration->ValidateDictionary(2, QStringLiteral("fS,u"), info));
    EXPECT_EQ(info.ErrorNumber, 4027);
    // The field check gives the full message with both texts, as GetErrorMsg of the tree does.
    EXPECT_EQ(info.ErrorMessage, GetText(4027) + QStringLiteral("\r\r") + GetText(4032));
    EXPECT_EQ(info.ErrorRelNode, nullptr) << "the tree's nodes are gone with the tree";
    EXPECT_EQ(info.InLayerValidType, TTG_ValidLayerType::rt_sep3);
}

} // namespace
