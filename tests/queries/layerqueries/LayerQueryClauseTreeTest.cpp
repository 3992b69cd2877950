// The clause test over layer descriptions parsed into their SEP3 trees, against the small SEP3 dictionaries of the
// tree's own tests (S3PETRO with the code tree S → fS, mS and G; S3FARBE with Munsell colours).
#include "queries/layerqueries/TQ_SVQ_Clausel.h"

#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/StringList.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class LayerQueryClauseTreeTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder);
        ASSERT_NE(sep3::LoadedDictionary(QStringLiteral("S3PETRO")), nullptr);
    }
};

using TSetup = std::function<void(TQClass_SVQ_Clausel&)>;

TSetup Def(const char* ADef, const char* AQuant = "", const char* AFZ = "") {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QString::fromLatin1(ADef));
        C.ClauselDef()->SetSingleQuant(QString::fromLatin1(AQuant));
        C.ClauselDef()->SetSingleFZ(QString::fromLatin1(AFZ));
    };
}

TSetup Position(TSVQ_CodePosTree APos) {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QStringLiteral("S"));
        C.ClauselTreePos()->SetClauselTreePosition(APos);
    };
}

TSetup Transition(TSVQ_CodePosMain AMode, bool ATransition, bool ASequence, const char* AMust = "",
                  const char* AOE = "", TSVQ_CodePosOnlyExcl AOEMode = TSVQ_CodePosOnlyExcl::qcp_only) {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QStringLiteral("S"));
        TQClass_SVQ_ClauselTransition* t = C.ClauselTransition();
        t->SetClauselTransition(AMode);
        t->SetAllowTransition(ATransition);
        t->SetAllowSequence(ASequence);
        t->ClauselMainMust()->SetSingleDef(QString::fromLatin1(AMust));
        t->ClauselMainOEDef()->SetSingleDef(QString::fromLatin1(AOE));
        t->SetClauselMainOE(AOEMode);
    };
}

TSetup Attributes(TSVQ_CodePosAttr AMode, const char* AMust = "", const char* AOE = "",
                  TSVQ_CodePosOnlyExcl AOEMode = TSVQ_CodePosOnlyExcl::qcp_only) {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QStringLiteral("S"));
        TQClass_SVQ_ClauselAttributes* a = C.ClauselAttributes();
        a->SetClauselAttributes(AMode);
        a->ClauselAttrMust()->SetSingleDef(QString::fromLatin1(AMust));
        a->ClauselAttrOEDef()->SetSingleDef(QString::fromLatin1(AOE));
        a->SetClauselAttrOE(AOEMode);
    };
}

} // namespace

TEST_F(LayerQueryClauseTreeTest, ClauseRulesOverParsedDescriptions) {
    using enum TSVQ_CodePosTree;
    using enum TSVQ_CodePosMain;
    using enum TSVQ_CodePosAttr;
    using enum TSVQ_CodePosOnlyExcl;
    const struct {
        TSetup Setup;
        const char* Dictionary;
        const char* Text;
        bool Expected;
    } cases[] = {
        // patterns, quantities, special characters, code-tree branches
        {Def("S%"), "S3PETRO", "S", true},
        {Def("S%"), "S3PETRO", "u", false},
        {Def("_S"), "S3PETRO", "fS", true},
        {Def("_S"), "S3PETRO", "S", false},
        {Def("fs"), "S3PETRO", "fS", false},
        {Def("G"), "S3PETRO", "fS,G", true},
        {Def("fS", "3"), "S3PETRO", "fS", true},
        {Def("fS", "3"), "S3PETRO", "fS2", false},
        {Def("fS", "2, 4"), "S3PETRO", "fS2", true},
        {Def("mS", "", "?"), "S3PETRO", "mS?", true},
        {Def("mS", "", "?"), "S3PETRO", "mS", false},
        {Def("INTREE(S)"), "S3PETRO", "fS", true},
        {Def("INTREE(S)"), "S3PETRO", "S", true},
        {Def("INTREE(S)"), "S3PETRO", "G", false},
        {Def("INTREE(S, G)"), "S3PETRO", "G", true},
        {Def("INTREE(S)"), "S3FARBE", "fS", false},
        // a colour ignores the quantity list; the colour code itself is no Munsell node
        {Def("10YR%", "2"), "S3FARBE", "gr(10YR7.4)", true},
        {Def("gr", "2"), "S3FARBE", "gr(10YR7.4)", false},
        // a trailing blank is no part of the description
        {Def("S"), "S3PETRO", "S  ", true},
        // position
        {Position(qcpt_main), "S3PETRO", "S", true},
        {Position(qcpt_main), "S3PETRO", "G(S)", false},
        {Position(qcpt_attr), "S3PETRO", "G(S)", true},
        {Position(qcpt_attr), "S3PETRO", "S", false},
        {Position(qcpt_attr), "S3PETRO", "G(u(S))", false},
        // a node that fails does not end the search
        {Position(qcpt_attr), "S3PETRO", "S,G(S)", true},
        // transitions and enumerations
        {Transition(qcpm_allein, false, false), "S3PETRO", "S", true},
        {Transition(qcpm_allein, false, false), "S3PETRO", "S-G", false},
        {Transition(qcpm_allein, false, false), "S3PETRO", "S,u", false},
        {Transition(qcpm_must, true, true), "S3PETRO", "S", false},
        {Transition(qcpm_must, false, true), "S3PETRO", "S-G", false},
        {Transition(qcpm_must, false, true), "S3PETRO", "S,u", true},
        {Transition(qcpm_must, true, false), "S3PETRO", "S-G", true},
        {Transition(qcpm_must, true, false), "S3PETRO", "S,u", false},
        {Transition(qcpm_must, true, false), "S3PETRO", "S+G", true},
        {Transition(qcpm_can, false, false), "S3PETRO", "S", true},
        {Transition(qcpm_can, false, false), "S3PETRO", "S-G", false},
        {Transition(qcpm_can, true, false), "S3PETRO", "S", true},
        {Transition(qcpm_can, true, false), "S3PETRO", "S-G", true},
        {Transition(qcpm_can, true, false), "S3PETRO", "S,u", false},
        // partners: every must code among the other members, the examined code never one of them, attributes not
        {Transition(qcpm_must, false, true, "G, u"), "S3PETRO", "S,G,u", true},
        {Transition(qcpm_must, false, true, "G, u"), "S3PETRO", "S,G", false},
        {Transition(qcpm_must, false, true, "S"), "S3PETRO", "S,G", false},
        {Transition(qcpm_must, false, true, "u"), "S3PETRO", "S,G(u)", false},
        {Transition(qcpm_must, false, true, "", "G"), "S3PETRO", "S,G", true},
        {Transition(qcpm_must, false, true, "", "G"), "S3PETRO", "S,G,u", false},
        {Transition(qcpm_must, false, true, "", "u", qcp_excl), "S3PETRO", "S,u", false},
        {Transition(qcpm_must, false, true, "", "u", qcp_excl), "S3PETRO", "S,G", true},
        {Transition(qcpm_must, true, true, "INTREE(S)"), "S3PETRO", "S-fS", true},
        {Transition(qcpm_must, true, true, "INTREE(S)"), "S3PETRO", "S-G", false},
        // attributes
        {Attributes(qcpa_ohne), "S3PETRO", "S", true},
        {Attributes(qcpa_ohne), "S3PETRO", "S(u)", false},
        {Attributes(qcpa_must), "S3PETRO", "S(u)", true},
        {Attributes(qcpa_must), "S3PETRO", "S", false},
        {Attributes(qcpa_must), "S3PETRO", "(S,G)(u)", true},
        {Attributes(qcpa_can, "u"), "S3PETRO", "S", true},
        {Attributes(qcpa_can, "u"), "S3PETRO", "S(t)", false},
        {Attributes(qcpa_can, "u"), "S3PETRO", "S(u,t)", true},
        {Attributes(qcpa_must, "t"), "S3PETRO", "S(u(t))", false},
        {Attributes(qcpa_must, "", "u"), "S3PETRO", "S(u)", true},
        {Attributes(qcpa_must, "", "u"), "S3PETRO", "S(u,t)", false},
        {Attributes(qcpa_must, "", "t", qcp_excl), "S3PETRO", "S(u,t)", false},
        {Attributes(qcpa_must, "", "t", qcp_excl), "S3PETRO", "S(u)", true},
    };
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    for (const auto& c : cases) {
        auto clause = CreateRoot<TQClass_SVQ_Clausel>();
        c.Setup(*clause);
        clause->Prepare();
        SCOPED_TRACE(clause->ClauselDef()->SingleDef().toStdString() + " on " + c.Text);
        EXPECT_EQ(clause->ClauselTrue(tree.get(), QLatin1String(c.Dictionary), QString::fromLatin1(c.Text), true),
                  c.Expected);
    }
}

TEST_F(LayerQueryClauseTreeTest, TheTreeIsBuiltOnlyWhenAsked) {
    auto clause = CreateRoot<TQClass_SVQ_Clausel>();
    Def("G")(*clause);
    clause->Prepare();
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    EXPECT_TRUE(clause->ClauselTrue(tree.get(), QStringLiteral("S3PETRO"), QStringLiteral("G"), true));
    // the caller's tree still holds G: the content given is not parsed again
    EXPECT_TRUE(clause->ClauselTrue(tree.get(), QStringLiteral("S3PETRO"), QStringLiteral("S"), false));
    EXPECT_FALSE(clause->ClauselTrue(tree.get(), QStringLiteral("S3PETRO"), QStringLiteral("S"), true));
    // without a tree of the caller's the content is parsed for the test
    EXPECT_TRUE(clause->ClauselTrue(nullptr, QStringLiteral("S3PETRO"), QStringLiteral("S,G"), false));
}

TEST_F(LayerQueryClauseTreeTest, SingleClauseEvaluationReadsTheFieldOfTheRecord) {
    auto structure = CreateRoot<TQClass_TableStructure>();
    structure->FieldDefs()->AddPhysicalFieldDef(QStringLiteral("PETRO"), TQuarvoFieldType::quarft_Text, 100,
                                                TQDO_FieldDataType::qdoft_Text, 0);
    structure->FieldDefs()->FieldDef(0)->SetField_Dic(QStringLiteral("S3PETRO"));
    structure->FieldDefs()->AddPhysicalFieldDef(QStringLiteral("ROCKNAME"), TQuarvoFieldType::quarft_Text, 100,
                                                TQDO_FieldDataType::qdoft_Text, 1);
    auto record = CreateRoot<TQClass_Record>();
    record->SetValue(0, QStringLiteral("S,u"));
    record->SetValue(1, QStringLiteral("G(S)"));
    auto clause = CreateRoot<TQClass_SVQ_Clausel>();
    TStringList defs;
    defs.Add(QStringLiteral("X"));
    defs.Add(QStringLiteral("S%"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("PETRO"), defs), 1);
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("petro"), defs), 1);
    // the rock name is read as a description of S3PETRO, its code tree too
    TStringList intree;
    intree.Add(QStringLiteral("INTREE(G)"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("ROCKNAME"), intree), 0);
    // a field the structure lacks reads empty: the empty definition matches first
    TStringList emptyFirst;
    emptyFirst.Add(QString());
    emptyFirst.Add(QStringLiteral("S"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("MISSING"), emptyFirst), 0);
    TStringList none;
    none.Add(QStringLiteral("X"));
    EXPECT_EQ(clause->ExecuteSingleClausel(record.get(), structure.get(), QStringLiteral("PETRO"), none), -1);
}
