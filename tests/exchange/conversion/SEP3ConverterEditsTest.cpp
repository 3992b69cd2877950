// The tree edits and special rules of the SEP3 tree converter.
#include "exchange/conversion/SEP3ConverterFixture.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks the single edits and rules of the tree converter on small trees. Build parses a text for
// a given field, Find picks a node by its text, and the edit is then called directly. Text gives
// the tree written back as a code string, Shape shows the nesting that the string cannot tell, and
// Actions lists the reported messages. Some rules also read the shared Statistic, which must be
// filled before they are called.
const QString Prefix = QStringLiteral("Petrografie => ");

// Adds a node without the parser, for trees that no input text would give, such as a second branch
// directly below the root.
TQClass_QuarvoTreeNode* AddNode(TQClass_QuarvoTreeNode* AParent, const QString& AText) {
    return AParent->Items()->AddChild(AParent, AText);
}

} // namespace

TEST_F(SEP3ConverterTest, AttributesAreAttachedAsNewOrJoinedIntoTheExistingOne) {
    Build("S3PETRO", "fS,u");
    // In "fS,u" both codes are siblings; the edit moves "u" out of the enumeration and below "fS".
    Converter->AttachAsAttribute(Find("fS"), Find("u"));
    EXPECT_EQ(Text(), QStringLiteral("fS(u)"));
    EXPECT_EQ(Actions(), QStringList({Prefix + QStringLiteral("Das Attribut 'u' wurde dem Begriff 'fS' zugeordnet.")}));

    // an attribute that exists takes the new one into an enumeration; the emptied enumeration goes
    TQClass_QuarvoTreeNode* Alone = AddNode(Tree->RootNode(), QString(sep3::EnumChar));
    AddNode(Alone, QStringLiteral("t"));
    Converter->AttachAsAttribute(Find("fS"), Find("t"));
    EXPECT_EQ(Text(), QStringLiteral("fS(u,t)"));
    // The text alone would not reveal a leftover empty enumeration, so the shape is compared as
    // well.
    EXPECT_EQ(Shape(), QStringLiteral("R[E[fS[A[E[u,t]]]]]"));

    Build("S3PETRO", "fS-mS,u");
    // Cleared so that the list compared below can hold just the attachment to the transition.
    Converter->ActList().Clear();
    // The target is the transition node above "fS", so the attribute applies to both ends and the
    // text needs brackets. The message names the transition by its wording, as it has no code.
    Converter->AttachAsAttribute(Find("fS")->ParentNode(), Find("u"));
    EXPECT_EQ(Text(), QStringLiteral("(fS-mS)(u)"));
    EXPECT_EQ(Actions(),
              QStringList({Prefix + QStringLiteral("Das Attribut 'u' wurde dem Begriff 'Übergang von' zugeordnet.")}));

    // a code is never attached below itself
    Build("S3PETRO", "fS(u)");
    Converter->AttachAsAttribute(Find("u"), Find("fS"));
    EXPECT_EQ(Text(), QStringLiteral("fS(u)"));
}

TEST_F(SEP3ConverterTest, CodesSwapJoinAndMoveWithTheirAttributes) {
    Build("S3PETRO", "fS(u)");
    // Owner and attribute trade places, and the nesting itself stays: "fS(u)" becomes "u(fS)".
    Converter->SwapWithFirstAttribute(Find("fS"));
    EXPECT_EQ(Text(), QStringLiteral("u(fS)"));
    EXPECT_EQ(Actions(),
              QStringList({Prefix + QStringLiteral("Die Positionen der Schlüssel 'fS' und 'u' wurden vertauscht.")}));

    Build("S3PETRO", "fS,mS");
    Converter->MoveBeforeAndSwap(Find("fS"), Find("mS"));
    EXPECT_EQ(Text(), QStringLiteral("mS,fS"));

    // a code with an attribute joined with another: the attribute applies to both
    Build("S3PETRO", "fS(u)");
    // "G" starts outside, directly below the root. Joining lifts "u" from "fS" to the new
    // enumeration, since it would otherwise belong to one of the two codes.
    Converter->AddToEnumeration(Find("fS"), AddNode(Tree->RootNode(), QStringLiteral("G")));
    EXPECT_EQ(Text(), QStringLiteral("(fS,G)(u)"));

    // the codes behind the new owner stay and share its attribute; the root is never given up
    Build("S3PETRO", "u,fS");
    Converter->MakeAttributeOfNext(Find("u"));
    EXPECT_EQ(Text(), QStringLiteral("fS(u)"));
    Build("S3PETRO", "u,fS,G");
    Converter->MakeAttributeOfNext(Find("u"));
    EXPECT_EQ(Text(), QStringLiteral("(fS,G)(u)"));
    Build("S3PETRO", "fS");
    Converter->MakeAttributeOfNext(Find("fS")->ParentNode());
    // The added "u" serves to reach its previous sibling, the parsed "fS". That now has a next
    // node and becomes its attribute, whereas the call on the parent node before had no effect.
    Converter->MakeAttributeOfNext(AddNode(Tree->RootNode(), QStringLiteral("u"))->GetPrevSibling());
    EXPECT_EQ(Tree->Items()->Count(), 1);
    EXPECT_EQ(Shape(), QStringLiteral("R[u[A[fS]]]"));
    // a code whose next node is its own attribute cannot move into it; it is not given up for that node either
    Build("S3PETRO", "u(fS),G");
    Converter->MakeAttributeOfNext(Find("u"));
    EXPECT_EQ(Text(), QStringLiteral("u(fS),G"));

    Build("S3PETRO", "fS-mS");
    // Takes a child and changes the node above it, here from a transition to an enumeration.
    TSEP3TreeConverter::TransitionParentToEnumeration(Find("fS"));
    EXPECT_EQ(Text(), QStringLiteral("fS,mS"));
    TSEP3TreeConverter::ReplaceKeepingText(Find("mS"), Find("fS"));
    EXPECT_EQ(Text(), QStringLiteral("fS"));

    // The text goes in before the closing bracket if there is one, so the caller supplies the
    // comma. Without a bracket a new pair is put around it.
    EXPECT_EQ(TSEP3TreeConverter::AppendAttributeText(QStringLiteral("fS(u)"), QStringLiteral(",t")),
              QStringLiteral("fS(u,t)"));
    EXPECT_EQ(TSEP3TreeConverter::AppendAttributeText(QStringLiteral("fS"), QStringLiteral("u")),
              QStringLiteral("fS(u)"));
}

TEST_F(SEP3ConverterTest, SpecialRulesOfSingleCodes) {
    // The rules are lambdas without captures, which is what lets them be stored as plain function
    // pointers; each therefore gets the converter as its argument.
    const struct {
        const char* Field;
        const char* Input;
        void (*Rule)(TSEP3TreeConverter&);
        const char* Output;
    } Cases[] = {
        {"S3PETRO", "G:bo,fS", [](TSEP3TreeConverter& C) { C.ConvertGeneseBo(); }, "Lc,G:>bo,fS"},
        {"S3PETRO", "fS,G:bo", [](TSEP3TreeConverter& C) { C.ConvertGeneseBo(); }, "fS,G:bo"},
        {"S3ZUSAT", "et,enl,et,kp,et", [](TSEP3TreeConverter& C) { C.DeleteEtNodes(); }, "enl,kp"},
        // the walk ends behind an "et" that was the last child of its parent
        {"S3ZUSAT", "enl(et),et,kp", [](TSEP3TreeConverter& C) { C.DeleteEtNodes(); }, "enl,et,kp"},
        {"S3PETRO", "qn3,fS",
         [](TSEP3TreeConverter& C) {
             // The digit moves from "qn3" to the following "fS" and the emptied code goes, which
             // leaves "fS3".
             EXPECT_TRUE(C.MergeQnNumber(C.QuarvoTree->RootNode()->GetFirstChild()->GetFirstChild()));
         },
         "fS3"},
        {"S3PETRO", "qn,fS",
         [](TSEP3TreeConverter& C) {
             // Without a digit there is nothing to move: the tree stays as it is, yet the result
             // is true. It does not tell whether something changed.
             EXPECT_TRUE(C.MergeQnNumber(C.QuarvoTree->RootNode()->GetFirstChild()->GetFirstChild()));
         },
         "qn,fS"},
        {"S3PETRO", "qn3,mS",
         [](TSEP3TreeConverter& C) {
             // "mS" does not take the number, so the result is false and both codes stay.
             EXPECT_FALSE(C.MergeQnNumber(C.QuarvoTree->RootNode()->GetFirstChild()->GetFirstChild()));
         },
         "qn3,mS"},
    };
    for (const auto& Case : Cases) {
        // A new tree for each case, as the rules change it in place.
        Build(Case.Field, Case.Input);
        Case.Rule(*Converter);
        EXPECT_EQ(Text(), QString::fromUtf8(Case.Output)) << Case.Input;
    }

    // a "G:bo" whose attribute holds no main component keeps it below "Lc"
    Build("S3PETRO", "G:bo(u)");
    Converter->ConvertGeneseBo();
    EXPECT_EQ(Shape(), QStringLiteral("R[G:>bo[Lc[A[u]]]]"));

    // Whole codes are compared with regard to case, so "LAG" stays. Unlisted codes such as "bst"
    // come back unchanged. "lag" and "lg" both end as "lw", so the renaming cannot be reversed.
    for (const auto& [From, To] : {std::pair{"lag", "lw"}, std::pair{"lg", "lw"}, std::pair{"LAG", "LAG"},
                                   std::pair{"en", "enl"}, std::pair{"sfv", "str"}, std::pair{"bst", "bst"}})
        EXPECT_EQ(TSEP3TreeConverter::RenameSEP1Code(QLatin1String(From)), QLatin1String(To));
}

TEST_F(SEP3ConverterTest, MainRocksGenesisTermsAndLayerTypes) {
    Build("S3PETRO", "fS-mS(u),G");
    // A transition is collected as a whole and without its attribute. In the next case the leading
    // "u" is skipped and both main rocks are taken.
    EXPECT_EQ(Converter->CollectPetHCodes(), QStringLiteral("fS-mS"));
    Build("S3PETRO", "u,fS,G(t)");
    EXPECT_EQ(Converter->CollectPetHCodes(), QStringLiteral("fS,G"));
    // Collecting just reads the tree, unlike TakeGenesePGCodes below, which removes the codes it
    // returns.
    EXPECT_EQ(Text(), QStringLiteral("u,fS,G(t)"));

    Build("S3GENES", "g,bo,fl");
    EXPECT_EQ(Converter->TakeGenesePGCodes(), QStringLiteral("g,fl"));
    EXPECT_EQ(Text(), QStringLiteral("bo"));

    // The rule compares with the petrography codes in the statistic, so they must be entered
    // before the genesis is converted.
    Statistic.PetCodes().Add(QStringLiteral("H"));
    Build("S3GENES", "H,bo");
    EXPECT_TRUE(Converter->RemovePetroGeneticTerm(Find("H")));
    EXPECT_EQ(Text(), QStringLiteral("bo"));
    EXPECT_EQ(Actions(), QStringList({QStringLiteral("Genese => Der petrogenetische Begriff 'H' wurde aus Genese "
                                                     "entfernt, da er in Petrografie bereits verwendet wird.")}));
    EXPECT_FALSE(Converter->RemovePetroGeneticTerm(Find("bo")));
    Build("S3PETRO", "H");
    // "H" is still listed, but this tree belongs to the petrography field, where the term must
    // stay.
    EXPECT_FALSE(Converter->RemovePetroGeneticTerm(Find("H")));

    Build("S3PETRO", "bst,dn");
    EXPECT_TRUE(Converter->MergeSARTAttribute(Find("dn"), Find("bst")));
    // "dn" is no longer a node of its own; it is now part of the text "bst(dn)", and a search for
    // "bst" still succeeds.
    EXPECT_EQ(Find("dn"), nullptr);
    EXPECT_NE(Find("bst(dn)"), nullptr);
    EXPECT_NE(Find("bst"), nullptr);

    // the SART key without its digits, "?" and bracket; the main rock of the layer as the new code
    Statistic.MainRock = QStringLiteral("fS-mS");
    TSubSchicht Layer;
    // "bst2?(dn)" is reduced to "bst". For this key the main rock becomes the code and the
    // existing "u" its attribute.
    Layer.SetSARTKey(QStringLiteral("bst2?(dn)"));
    Build("S3PETRO", "u");
    Converter->BuildSARTNode(&Layer, Find("u"));
    EXPECT_EQ(Text(), QStringLiteral("(fS-mS)(u)"));
    // The main rock is still set but not used for this key; the existing code goes below "UE"
    // instead.
    Layer.SetSARTKey(QStringLiteral("xx"));
    Build("S3PETRO", "Ki");
    Converter->BuildSARTNode(&Layer, Find("Ki"));
    EXPECT_EQ(Text(), QStringLiteral("UE(Ki)"));
}
