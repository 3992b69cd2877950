// The foundation, analysis and model-norm pages bound without a frame handler: a pre-defined foundation against one
// of a result object, the buttons that choose all or the default norms, and one norm page per model.
#include "analyses/KernelPagesTestSupport.h"
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/ui/TQFRM_OstrelO_AnalysePages.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoEditControls.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Gives each test one analysis with two models, then binds a foundation or analysis page straight
// to an object and checks both directions: what the widgets show and what a click or typed text
// leaves in the object. The analysis tests start from an execution object, let UserAdds insert
// "{A}" with its default norms, and read the selection back through Chosen before and after the
// buttons are clicked. SetUp registers the program's property frames before a test makes its page.
class KernelAnalysisPagesTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        RegisterProgramPropertyFrames();
        TQClass_Ostrel_Analyse* Analyse = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("Bearing capacity"));
        TQClass_Ostrel_Analyse_Model* Bearing = AddModel(Analyse, QStringLiteral("{M1}"), QStringLiteral("Bearing"));
        // The trailing true marks a default norm. N2 goes without it, so a freshly added analysis
        // starts with N1 and N3 and leaves N2 out.
        AddNorm(Bearing, QStringLiteral("{N1}"), QStringLiteral("N1"), true);
        AddNorm(Bearing, QStringLiteral("{N2}"), QStringLiteral("N2"));
        AddNorm(Bearing, QStringLiteral("{N3}"), QStringLiteral("N3"), true);
        TQClass_Ostrel_Analyse_Model* Sliding = AddModel(Analyse, QStringLiteral("{M2}"), QStringLiteral("Sliding"));
        AddNorm(Sliding, QStringLiteral("{S1}"), QStringLiteral("S1"));
        // Here the default is the second norm, so code that simply took the first norm of a model
        // would be caught.
        AddNorm(Sliding, QStringLiteral("{S2}"), QStringLiteral("S2"), true);
    }
    // One string per model in collection order, its norm GUIDs joined by commas, so comparing the
    // list checks count, order and content together.
    static QStringList Chosen(const TQClass_OstrelO_Analyse& AAnalyse) {
        QStringList Norms;
        for (int i = 0; i < AAnalyse.ModelNorms()->Count(); ++i) Norms << AAnalyse.ModelNorms()->ModelNorm(i)->NormGUIDs();
        return Norms;
    }
};

TEST_F(KernelAnalysisPagesTest, APreDefinedFoundationIsEditedWithItsCustomSwitchAResultOneShowsItsTreeName) {
    TQClass_OstrelO_Foundation* Template = AddPreDefinedFoundation(AddFoundationType(QStringLiteral("{C}"), QStringLiteral("{T}")));
    Template->SetName(QStringLiteral("Standard pile"));
    auto Page = KernelPageOn<TQFRM_OstrelO_Foundation>(Template);
    EXPECT_EQ(Page->Edit_Name()->objectName(), QStringLiteral("Edit_Name"));
    EXPECT_EQ(Page->Edit_Name()->text(), QStringLiteral("Standard pile"));
    EXPECT_FALSE(Page->Edit_Name()->isReadOnly());
    // isHidden reports the widget's own hidden state, so these checks do not depend on the page
    // being on screen.
    EXPECT_FALSE(Page->CBCustom->isHidden());
    EXPECT_EQ(Page->CBCustom->text(), GetText(4592));
    EXPECT_FALSE(Page->LBVarCount->isHidden());
    Page->CBCustom->click();
    EXPECT_TRUE(Template->IsConfigCustom());
    // Two blanks at either end are typed; the object must hold the trimmed name at once, as no
    // validation or store call follows.
    Page->Edit_Name()->setText(QStringLiteral("  Bored pile  "));
    EXPECT_EQ(Template->Name(), QStringLiteral("Bored pile"));

    auto Result = CreateRoot<TQClass_OstrelO_Foundation>();
    Result->SetName(QStringLiteral("Pile"));
    // Name and property 7 get different texts, so the next check can tell which of the two a
    // result page shows.
    Result->SetPVString(7, QStringLiteral("Quay / Pile"));
    auto ResultPage = KernelPageOn<TQFRM_OstrelO_Foundation>(Result.get());
    EXPECT_EQ(ResultPage->Edit_Name()->text(), QStringLiteral("Quay / Pile"));
    EXPECT_TRUE(ResultPage->Edit_Name()->isReadOnly());
    EXPECT_TRUE(ResultPage->CBCustom->isHidden());
    EXPECT_TRUE(ResultPage->CBUnitSystem->isHidden());
    EXPECT_TRUE(ResultPage->LBVarCount->isHidden());
}

TEST_F(KernelAnalysisPagesTest, AllModelsThenResetLeaveExactlyTheDefaultNormsAndTheNormPagesAreBuiltAgain) {
    auto Run = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    TQClass_OstrelO_Analyse* Analyse = UserAdds(Run->OstrelO_Analyses(), QStringLiteral("{A}"));
    ASSERT_EQ(Chosen(*Analyse), QStringList({"{N1},{N3}", "{S2}"}));
    auto Page = KernelPageOn<TQFRM_OstrelO_Analyse>(Analyse);
    EXPECT_EQ(Page->LBName->text(), QStringLiteral("Bearing capacity"));
    EXPECT_EQ(Page->LBTyp->text(), GetTextColon(2854));
    EXPECT_FALSE(Page->PNButtons->isHidden());
    EXPECT_TRUE(Page->BTAll->isEnabled());
    QStringList Names;
    for (const TQFRM_OstrelO_ModelNorm* Sub : Page->SubFrameNorms->SubFrames()) Names << Sub->objectName();
    EXPECT_EQ(Names, QStringList({"ModelNorm0", "ModelNorm1"}));
    ASSERT_NE(Page->SubFrameNorms->SubFrames()[0]->InputFrame, nullptr);
    // The pages are stacked without a gap: the second starts at the first one's top plus its
    // height.
    EXPECT_EQ(Page->SubFrameNorms->SubFrames()[1]->y(),
              Page->SubFrameNorms->SubFrames()[0]->y() + Page->SubFrameNorms->SubFrames()[0]->height());

    // Kept for comparison alone; it must not be dereferenced after the click, which replaces the
    // page.
    const TQFRM_OstrelO_ModelNorm* First = Page->SubFrameNorms->SubFrames()[0];
    Page->BTAll->click();
    EXPECT_EQ(Chosen(*Analyse), QStringList({"{N1},{N2},{N3}", "{S1},{S2}"}));
    EXPECT_NE(Page->SubFrameNorms->SubFrames()[0], First) << "built again";
    EXPECT_EQ(Page->SubFrameNorms->SubFrames().size(), 2u);
    EXPECT_FALSE(Page->SubFrameNorms->isHidden());
    // Reset starts from the full selection, so it has to take N2 and S1 away again.
    Page->BTReset->click();
    EXPECT_EQ(Chosen(*Analyse), QStringList({"{N1},{N3}", "{S2}"}));
}

TEST_F(KernelAnalysisPagesTest, TheButtonsAreHiddenInAResultObjectAndDisabledWithoutGUID) {
    // Page and analysis match those of the plain run below; the owning object differs, and that
    // alone hides the panel.
    TestAnalysisObject Result = AnalysisObject(QStringLiteral("Q1GRANLY"), 2);
    TQClass_OstrelO_Analyse* Stored = UserAdds(Result.Execution->OstrelO_Analyses(), QStringLiteral("{A}"));
    EXPECT_TRUE(KernelPageOn<TQFRM_OstrelO_Analyse>(Stored)->PNButtons->isHidden());

    auto Run = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    TQClass_OstrelO_Analyse* Unnamed = UserAdds(Run->OstrelO_Analyses(), QStringLiteral("{A}"));
    // The GUID is cleared after UserAdds, which needs it to find the definition, and before the
    // page is bound, so that the buttons start out disabled.
    Unnamed->SetGUID(QString());
    auto Page = KernelPageOn<TQFRM_OstrelO_Analyse>(Unnamed);
    EXPECT_FALSE(Page->PNButtons->isHidden());
    EXPECT_FALSE(Page->BTAll->isEnabled());
    EXPECT_FALSE(Page->BTReset->isEnabled());
}

} // namespace
} // namespace quarvo::test
