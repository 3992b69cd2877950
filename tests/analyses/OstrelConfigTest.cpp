// The kernel configuration: its children in their order with their sort ids, a stored configuration written back
// unchanged, and the global instance of the system-library steps.
#include "analyses/TQClass_Ostrel_Config.h"

#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"

#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Has no set-up or state of its own: the first two tests work on local configurations from
// CreateRoot, and the last one needs the global OstrelConfig to be null at its start and leaves it
// null again.
class OstrelConfigTest : public QuarvoTest {};

TEST_F(OstrelConfigTest, ANewConfigurationHasItsChildrenInOrderWithTheirSortIds) {
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    // The rows follow the declaration order, which is not the order of the sort ids: sorted by
    // SortID the idents would run 6, 1, 4, 8, 5, 3. A null Node leaves that child's stored line
    // unchecked.
    const struct {
        int Ident;
        int SortID;
        const char* Node;
    } Children[] = {{1, 2, "node ident=1 class=865 items=0"},
                    {3, 6, "node ident=3 class=801 items=0"},
                    {4, 3, nullptr},
                    {5, 5, "node ident=5 class=665 items=0"},
                    {6, 1, nullptr},
                    {8, 4, nullptr}};
    const QStringList Lines = DumpedLines(StoredBytes(*Config));
    int Position = 0;
    for (const auto& Child : Children) {
        const auto* Object = dynamic_cast<TQ_Quarvo*>(Config->GetObject(Child.Ident));
        ASSERT_NE(Object, nullptr) << Child.Ident;
        EXPECT_EQ(Object->SortID, Child.SortID) << Child.Ident;
        // Position holds the index of the previous row's child, so a child declared ahead of its
        // predecessor fails here. Starting at 0 lets the first child have index 0.
        EXPECT_GE(Config->IndexOfIdent(Child.Ident), Position) << "declared in order";
        Position = Config->IndexOfIdent(Child.Ident);
        if (Child.Node) {
            EXPECT_TRUE(Lines.contains(QLatin1String(Child.Node))) << Child.Node;
        }
    }
    EXPECT_EQ(Lines.value(0), QStringLiteral("header old-id=0 id=\"QUARVO-OSTRELCONFIG\" version=3.3"));
    // The root's item count is one more than the six children in the table, so a stored item added
    // or dropped at root level changes this line.
    EXPECT_EQ(Lines.value(1), QStringLiteral("node ident=0 class=793 items=7"));
    // The default GUID and the dictionary descriptions are there from creation, before any
    // configuration file is loaded.
    EXPECT_EQ(Config->DefaultUnitSystemGUID, QStringLiteral("{023F5472-502D-4222-B303-084E59527B23}"));
    EXPECT_EQ(Config->DictionaryGroundBehaviour()->Description()->Descriptor(), QStringLiteral("$GEGBEHA"));
    EXPECT_EQ(Config->DictionaryGroundType()->Description()->DefaultStandard(), 9);
}

// A configuration whose analysis has a norm with a ground model and references: read and written again byte for
// byte.
TEST_F(OstrelConfigTest, AStoredConfigurationIsWrittenBackUnchanged) {
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>()->SetMacroName(QStringLiteral("Phi"));
    Config->Ostrel_UnitConfig()->OstrelUnits()->AddClassToCollection<TQClass_Ostrel_Unit>();
    auto* Analyse = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    // AddClassToCollection returns the new item, so the chain goes down one level per call, from
    // analysis to model to norm. The items belong to Config, which must outlive these pointers
    // because Analyse is used again after the reload.
    auto* Norm = Analyse->GetModels()
                     ->AddClassToCollection<TQClass_Ostrel_Analyse_Model>()
                     ->Ostrel_Norms()
                     ->AddClassToCollection<TQClass_Ostrel_Analyse_Norm>();
    TQClass_Ostrel_Analyse_GM* Model = Norm->GroundModel();
    // No property here is given the GUID {P} or {Q}: the test covers how references are stored,
    // not whether they lead to a property.
    Model->GMInputPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>()->SetGUID(QStringLiteral("{P}"));
    auto* Behaviour = Model->GroundBehaviours()->AddClassToCollection<TQClass_Ostrel_Analyse_GM_GBehaviour>();
    Behaviour->InputPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>()->SetGUID(QStringLiteral("{Q}"));
    const QByteArray Stored = StoredBytes(*Config);

    auto Back = LoadedFrom<TQClass_Ostrel_Config>(Stored);
    EXPECT_EQ(Back->InputProperties()->Property(0)->MacroName(), QStringLiteral("Phi"));
    ASSERT_EQ(Back->Ostrel_Analyses()->Count(), 1);
    // The test never sets this GUID, so a match shows that loading takes over the stored one.
    EXPECT_EQ(Back->Ostrel_Analyses()->Analyse(0)->GUID(), Analyse->GUID());
    const QByteArray Again = StoredBytes(*Back);
    EXPECT_EQ(Again, Stored);
    // Equal bytes alone would not reveal a level that is never written, as it would be absent from
    // both streams. The class numbers prove that the nested nodes are really there.
    const QStringList Classes = DumpedClasses(Again);
    for (const char* Number : {"class=801", "class=800", "class=799", "class=798", "class=797", "class=796",
                               "class=623", "class=787", "class=795", "class=794", "class=786"})
        EXPECT_TRUE(Classes.contains(QLatin1String(Number))) << Number;
}

TEST_F(OstrelConfigTest, TheSystemLibraryStepsMakeAndFreeTheGlobalInstance) {
    EXPECT_EQ(OstrelConfigRoot(), nullptr);
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_LoadOstrelConfig);
    ASSERT_NE(OstrelConfig, nullptr);
    // OstrelConfigRoot gives the same object as the global pointer, and the free step below has to
    // reset both to null, or a later test in this process would find a stale configuration.
    EXPECT_EQ(OstrelConfigRoot(), OstrelConfig);
    EXPECT_EQ(OstrelConfig->ClassType()->Name, QStringLiteral("TQClass_Ostrel_Config"));
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_FreeOstrelConfig);
    EXPECT_EQ(OstrelConfig, nullptr);
    EXPECT_EQ(OstrelConfigRoot(), nullptr);
}

} // namespace
