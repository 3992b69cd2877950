// The page of a foundation class: its button that brings the class's pre-defined foundations up to the
// configuration's current models.
#include "analyses/KernelPagesTestSupport.h"
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "analyses/ui/TQFRM_Ostrel_DefinitionPages.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Proves that the refresh button of a foundation class updates the pre-defined foundations of that
// class and no others. Two foundations in different classes receive the same analysis, the
// configuration then gains a model, and one class's page is clicked. The order matters: a model
// added before the foundations would already be in both, and the click would have nothing to do.
class KernelFoundationClassPageTest : public OstrelCatalogueTest {};

TEST_F(KernelFoundationClassPageTest, RefreshGivesTheClasssPreDefinedFoundationsTheNewModelAndLeavesOtherClasses) {
    TQClass_Ostrel_Analyse* Analyse = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    AddNorm(AddModel(Analyse, QStringLiteral("{M1}"), QStringLiteral("Bearing")), QStringLiteral("{N1}"),
            QStringLiteral("EC7"), true);
    // The types lie in separate classes, "{C1}" and "{C2}", which is what keeps Footings out of
    // the refresh.
    TQClass_Ostrel_FoundationType* Piles = AddFoundationType(QStringLiteral("{C1}"), QStringLiteral("{T1}"));
    TQClass_Ostrel_FoundationType* Footings = AddFoundationType(QStringLiteral("{C2}"), QStringLiteral("{T2}"));
    // Both pointers are read again after the click, so the refresh has to change this collection
    // in place and not swap it for a new one.
    TQClass_OstrelO_ModelNorms* Refreshed =
        UserAdds(AddPreDefinedFoundation(Piles)->OstrelO_Analyses(), QStringLiteral("{A}"))->ModelNorms();
    TQClass_OstrelO_ModelNorms* Other =
        UserAdds(AddPreDefinedFoundation(Footings)->OstrelO_Analyses(), QStringLiteral("{A}"))->ModelNorms();
    ASSERT_EQ(Refreshed->Count(), 1);
    ASSERT_EQ(Other->Count(), 1);
    // the configuration gains a model with two default norms
    TQClass_Ostrel_Analyse_Model* Added = AddModel(Analyse, QStringLiteral("{M2}"), QStringLiteral("Settlement"));
    AddNorm(Added, QStringLiteral("{N2}"), QStringLiteral("DIN"), true);
    AddNorm(Added, QStringLiteral("{N3}"), QStringLiteral("BS"), true);

    // The button belongs to the class page, so the test goes from the type up to the class that
    // holds it.
    auto* Class = Piles->GetParentClass<TQClass_Ostrel_FoundationClass>();
    ASSERT_NE(Class, nullptr);
    auto Page = KernelPageOn<TQFRM_Ostrel_FoundationClass>(Class);
    EXPECT_EQ(Page->BTRefreshPreDef->text(), GetText(4355));
    EXPECT_TRUE(Page->BTRefreshPreDef->isEnabled());
    Page->BTRefreshPreDef->click();

    ASSERT_EQ(Refreshed->Count(), 2);
    // The existing entry keeps its place and its norm; the new model comes behind it at index 1,
    // with both of its default norms joined by a comma.
    EXPECT_EQ(Refreshed->ModelNorm(0)->NormGUIDs(), QStringLiteral("{N1}"));
    EXPECT_EQ(Refreshed->ModelNorm(1)->ModelGUID(), QStringLiteral("{M2}"));
    EXPECT_EQ(Refreshed->ModelNorm(1)->NormGUIDs(), QStringLiteral("{N2},{N3}"));
    EXPECT_EQ(Other->Count(), 1) << "a foundation of another class is not touched";
}

} // namespace
} // namespace quarvo::test
