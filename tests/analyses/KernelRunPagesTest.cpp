// The page of an analysis run and the page of a post-processing run's earlier results, bound without a frame
// handler: what a generator, a result object and a post-processing generator show, the edits written into the run
// and its site object, and the result tree with its delete button.
#include "analyses/KernelPagesTestSupport.h"
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/ui/TQFRM_OstrelO_AnalyseExecute.h"
#include "analyses/ui/TQFRM_OstrelO_Analyse_ExeResults.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Binds the two property pages straight to a run or a result list and checks both directions: what
// the objects put on the controls, and what an edit or a delete writes back. SetUp fills the
// configuration with two analyses and three unit systems; each test then creates its own site
// object, whose Execution is the run under test. Visibility is read with isHidden(), which reports
// a control's own flag and so does not need the page on screen.
class KernelRunPagesTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        RegisterProgramPropertyFrames();
        // release() gives up ownership, and TearDown here does not reset the global, so a later
        // test finds the same configuration object. A test that depends on a setting has to set it
        // itself, as the first one does with EditOstrelConfig.
        if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        AddAnalysis(QStringLiteral("{A}"), QStringLiteral("Bearing capacity"));
        AddAnalysis(QStringLiteral("{B}"), QStringLiteral("Settlement"));
        AddSystem(QStringLiteral("{US1}"), QStringLiteral("Metric"), true);
        // The system not meant for analyses stands between the other two on purpose: combo row 1
        // must then be {US3}, the third system, so a page that used the row as the system's index
        // would fail.
        AddSystem(QStringLiteral("{US2}"), QStringLiteral("Ground only"), false);
        AddSystem(QStringLiteral("{US3}"), QStringLiteral("Imperial"), true);
    }
    void TearDown() override {
        // The handler set by a test captures that test's locals by reference, so it must not stay
        // installed after the test.
        ExecModalHandler = nullptr;
        OstrelCatalogueTest::TearDown();
    }
    void AddSystem(const QString& AGUID, const QString& AName, bool AForAnalysis) const {
        auto* System =
            Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
        // GUID, name and the analysis flag go in by property number, so 1, 2 and 6 have to match
        // the numbering of the unit system class.
        System->SetPVString(1, AGUID);
        System->SetPVString(2, AName);
        System->SetPVBoolean(6, AForAnalysis);
    }
};

TEST_F(KernelRunPagesTest, AGeneratorShowsItsNameUnitSystemsAndRunPanelAndWritesItsEdits) {
    // The whole check runs for both switch values. Each pass gets a new site object, so the edits
    // at the end of the first pass do not reach the second.
    for (const bool Switch : {false, true}) {
        QuarvoConfig->GetConfigSystem()->EditOstrelConfig = Switch;
        TestAnalysisObject Site = AnalysisObject();
        TQClass_OstrelO_AnalyseExecute* Run = Site.Execution;
        ASSERT_NE(Run, nullptr);
        Run->SetName(QStringLiteral("Quay wall"));
        // Name and tree name differ so that the text in Edit_Name tells which of them was read; a
        // generator shows its name.
        Run->SetTreeName(QStringLiteral("tree name"));
        Run->SetUnitSystemGUID(QStringLiteral("{US3}"));
        auto Page = KernelPageOn<TQFRM_OstrelO_AnalyseExecute>(Run);
        EXPECT_EQ(Page->Edit_Name->text(), QStringLiteral("Quay wall"));
        EXPECT_FALSE(Page->Edit_Name->isReadOnly());
        EXPECT_EQ(ListTexts(*Page->CBUnitSystem), QStringList({"Metric", "Imperial"})) << "those valid for analyses";
        EXPECT_EQ(Page->CBUnitSystem->currentText(), QStringLiteral("Imperial"));
        EXPECT_FALSE(Page->LBUnitSystem->isHidden());
        EXPECT_FALSE(Page->LBVarCount->isHidden());
        // Only the label up to the space after the colon is compared; the count behind it is left
        // open.
        EXPECT_TRUE(Page->LBVarCount->text().startsWith(GetTextColon(4242) + QLatin1Char(' ')));
        EXPECT_FALSE(Page->Panel_Run->isHidden());
        EXPECT_GT(Page->Panel_Run->height(), 0);
        // The page ends where the run panel ends, so its height has to follow the panels shown
        // above.
        EXPECT_EQ(Page->height(), Page->Panel_Run->y() + Page->Panel_Run->height());
        EXPECT_TRUE(Page->PN_PostProcResults->isHidden());
        EXPECT_FALSE(Page->Panel_ActionAndGroundMass->isHidden());
        // Panels are stacked with one free pixel: a panel at y 10 with height 100 puts the next
        // one at 111.
        EXPECT_EQ(Page->Panel_ActionAndGroundMass->y(),
                  Page->Panel_InputSection->y() + Page->Panel_InputSection->height() + 1);
        EXPECT_EQ(Page->Panel_Run->y(),
                  Page->Panel_ActionAndGroundMass->y() + Page->Panel_ActionAndGroundMass->height() + 1);
        EXPECT_EQ(Page->BTDebug->isHidden(), !Switch);
        EXPECT_EQ(Page->CBCopyResultFiles->isHidden(), !Switch);
        EXPECT_TRUE(Page->btn_ReadXML->isHidden()) << "never shown";
        ASSERT_NE(Page->SubFrameActions, nullptr);
        // These compare pointers: the sub frames must work on the run's own GUID lists, not on
        // copies, or their edits would not reach the run.
        EXPECT_EQ(Page->SubFrameActions->GetPropertyClassObject(), Run->InputActionGUIDS());
        EXPECT_EQ(Page->SubFrameGroundMasses->GetPropertyClassObject(), Run->InputGroundMassGUIDS());

        // the name as typed, also in the site object's names; comment; a unit system
        Page->Edit_Name->setText(QStringLiteral(" Pier 7 "));
        // The outer spaces must survive, and the run holds the text right after setText, without a
        // separate store call. LONGNAME follows the edit, while RESOBJNAME keeps the tree name set
        // above.
        EXPECT_EQ(Run->Name(), QStringLiteral(" Pier 7 "));
        EXPECT_EQ(Site.Object->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral(" Pier 7 "));
        EXPECT_EQ(Site.Object->GENDATA_GetFieldContent(QStringLiteral("RESOBJNAME")), QStringLiteral("tree name"));
        Page->Memo_Comment->setPlainText(QStringLiteral("first line\nsecond"));
        EXPECT_EQ(Run->GetPVString(9), QStringLiteral("first line\nsecond"));
        // Row 0 is Metric, so the run must change from {US3} to {US1}.
        Page->CBUnitSystem->setCurrentIndex(0);
        EXPECT_EQ(Run->UnitSystemGUID(), QStringLiteral("{US1}"));
    }
}

TEST_F(KernelRunPagesTest, AResultObjectShowsTheTreeNameReadOnlyWithoutUnitSystemRunPanelOrCount) {
    TestAnalysisObject Site = AnalysisObject(QStringLiteral("Q1GRANLY"), 2);
    TQClass_OstrelO_AnalyseExecute* Run = Site.Execution;
    Run->SetName(QStringLiteral("Quay wall"));
    Run->SetTreeName(QStringLiteral("Quay wall / GM1 / Pile 2"));
    auto Page = KernelPageOn<TQFRM_OstrelO_AnalyseExecute>(Run);
    EXPECT_EQ(Page->Edit_Name->text(), QStringLiteral("Quay wall / GM1 / Pile 2"));
    EXPECT_TRUE(Page->Edit_Name->isReadOnly());
    EXPECT_TRUE(Page->LBUnitSystem->isHidden());
    EXPECT_TRUE(Page->CBUnitSystem->isHidden());
    EXPECT_EQ(Page->LBComment->y(), Page->LBUnitSystem->y()) << "the comment moves up";
    EXPECT_TRUE(Page->LBVarCount->isHidden());
    EXPECT_TRUE(Page->Panel_Run->isHidden());
    EXPECT_EQ(Page->Panel_Run->height(), 0);
    EXPECT_TRUE(Page->PN_PostProcResults->isHidden());
    // Showing the tree name in the name field must not alter the stored one.
    EXPECT_EQ(Run->TreeName(), QStringLiteral("Quay wall / GM1 / Pile 2"));
}

TEST_F(KernelRunPagesTest, APostProcessingGeneratorShowsTheResultsPanelInPlaceOfTheChoices) {
    TestAnalysisObject Site = AnalysisObject(QStringLiteral("Q1GRPANL"));
    auto Page = KernelPageOn<TQFRM_OstrelO_AnalyseExecute>(Site.Execution);
    EXPECT_FALSE(Page->PN_PostProcResults->isHidden());
    // The same 250 returns below, where the run panel starts one pixel under this panel.
    EXPECT_EQ(Page->PN_PostProcResults->height(), 250);
    EXPECT_TRUE(Page->Panel_ActionAndGroundMass->isHidden());
    EXPECT_EQ(Page->ExeResultsFrame->GetPropertyClassObject(), Site.Execution->PostProcExeResults());
    EXPECT_EQ(Page->Panel_Run->y(), Page->PN_PostProcResults->y() + 250 + 1);
    EXPECT_EQ(Page->LBExeResults->text(), GetTextColon(5280));

    // a post-processing result object shows neither
    TestAnalysisObject Result = AnalysisObject(QStringLiteral("Q1GRPANL"), 2);
    // The type is the same as above and only the option differs, so the results panel depends on
    // both.
    auto ResultPage = KernelPageOn<TQFRM_OstrelO_AnalyseExecute>(Result.Execution);
    EXPECT_TRUE(ResultPage->PN_PostProcResults->isHidden());
}

// Entries of one definition share a top-level node; an entry whose definition is gone sits under the root; Delete
// is enabled only while an entry is selected, asks, and removes only after Yes.
TEST_F(KernelRunPagesTest, TheResultTreeGroupsByDefinitionAndDeletesTheSelectedEntriesAfterYes) {
    TestAnalysisObject Site = AnalysisObject(QStringLiteral("Q1GRPANL"));
    TQClass_OstrelO_Analyse_ExeResults* List = Site.Execution->PostProcExeResults();
    List->AddResult(QStringLiteral("{R1}"), QStringLiteral("{A}"), QStringLiteral("A one"));
    List->AddResult(QStringLiteral("{R2}"), QStringLiteral("{gone}"), QStringLiteral("orphan"));
    List->AddResult(QStringLiteral("{R3}"), QStringLiteral("{B}"), QStringLiteral("B one"));
    // The second entry for {A} comes after the one for {B}, so the tree has to group by definition
    // and not by neighbouring entries.
    List->AddResult(QStringLiteral("{R4}"), QStringLiteral("{A}"), QStringLiteral("A two"));
    TQFRM_OstrelO_Analyse_ExeResults Page(nullptr);
    Page.SetPropertyClassObject(List, nullptr);
    Page.SetupEdits();
    TQuarvoCxTreeListNode* Root = Page.ResultTreeList->Root();
    QStringList Shown;
    // Turns the tree into one text per top node, with the image number in brackets and the
    // children after a colon, as in "Settlement(265):B one(97)".
    for (int i = 0; i < Root->Count(); ++i) {
        TQuarvoCxTreeListNode* Node = Root->Items(i);
        QStringList Children;
        for (int c = 0; c < Node->Count(); ++c)
            Children << Node->Items(c)->Texts(0) + QStringLiteral("(%1)").arg(Node->Items(c)->ImageIndex());
        Shown << Node->Texts(0) + QStringLiteral("(%1)").arg(Node->ImageIndex()) +
                     (Children.isEmpty() ? QString() : QLatin1Char(':') + Children.join(u','));
    }
    EXPECT_EQ(Shown, QStringList({"Bearing capacity(265):A one(97),A two(97)", "orphan(97)", "Settlement(265):B one(97)"}));
    EXPECT_TRUE(Page.Btn_Add->isEnabled());
    EXPECT_FALSE(Page.Btn_Delete->isEnabled()) << "nothing selected";
    Root->Items(0)->SetSelected(true);
    EXPECT_FALSE(Page.Btn_Delete->isEnabled()) << "only a definition node";
    // Selects "A two" ({R4}) and the orphan ({R2}). Nothing here deselects the definition node,
    // yet "A one" has to survive: a selected definition does not take its children along.
    Root->Items(0)->Items(1)->SetSelected(true);
    Root->Items(1)->SetSelected(true);
    EXPECT_TRUE(Page.Btn_Delete->isEnabled());

    QStringList Messages;
    // The handler reads Answer by reference, so one handler can say No to the first click and Yes
    // to the second.
    int Answer = mrNo;
    ExecModalHandler = [&](QDialog& ADialog) {
        Messages << MessageRecord(ADialog);
        return Answer;
    };
    Page.Btn_Delete->click();
    // Compared before the second click, which adds a message of its own.
    EXPECT_EQ(Messages, QStringList{GetText(1732) + QLatin1Char('|') + GetText(1717) + QLatin1Char('?')});
    EXPECT_EQ(List->Count(), 4) << "No keeps every entry";
    Answer = mrYes;
    Page.Btn_Delete->click();
    QStringList Left;
    for (int i = 0; i < List->Count(); ++i) Left << List->Result(i)->ResultAnalysisGUID();
    EXPECT_EQ(Left, QStringList({"{R1}", "{R3}"}));
    // The root is asked for again because the delete rebuilt the tree. Bearing capacity keeps "A
    // one", Settlement keeps "B one", and the orphan's node is gone.
    EXPECT_EQ(Page.ResultTreeList->Root()->Count(), 2);
    EXPECT_FALSE(Page.Btn_Delete->isEnabled()) << "the selection went with the rebuild";
}

} // namespace
} // namespace quarvo::test
