// The definition pages of the kernel configuration in the properties dialog over a configuration built in the test:
// each page shows its stored values and writes changes back under its blank rule, the analysis page's process type
// and dependency, the ground-behaviour list, the result-type limits and the sub-level switch of a foundation type.
#include "analyses/KernelPagesTestSupport.h"
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/TQClass_Ostrel_AnalyseRefs.h"
#include "analyses/ui/TQFRM_Ostrel_DefinitionPages.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// Opens the real properties dialog over a configuration and drives its pages from inside the modal
// call. SetUp builds one object for nearly every page and keeps pointers to them; a test passes
// InDialog a function, which asks for the page of an object, works its widgets and reads the
// object back while the dialog is still open. ChildTexts reads the tree beside the pages. Two
// simple radio pages are tested without the dialog, and a last test checks that the page
// registrations of these classes resolve.
class KernelDefinitionPagesTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        RegisterProgramPropertyFrames();
        A = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("Bearing capacity"));
        // The third argument makes B depend on A, while A starts without a dependency.
        B = AddAnalysis(QStringLiteral("{B}"), QStringLiteral("Settlement"), QStringLiteral("{A}"));
        Model = AddModel(A, QStringLiteral("{M}"), QStringLiteral("Bearing"));
        Norm = AddNorm(Model, QStringLiteral("{N}"), QStringLiteral("EC7"), true);
        Type = AddFoundationType(QStringLiteral("{C}"), QStringLiteral("{T}"));
        Type->SetName(QStringLiteral("Pile"));
        AddCode(Config->DictionaryGroundBehaviour(), QStringLiteral("c"), QStringLiteral("Cohesive"));
        AddCode(Config->DictionaryGroundBehaviour(), QStringLiteral("f"), QStringLiteral("Frictional"));
        // Runs after both codes are in, so that the prepared references cover "c" and "f".
        Config->DictionaryGroundBehaviour()->Codes()->PrepareLongReferences();
        Behaviour = Norm->GroundModel()->GroundBehaviours()->AddClassToCollection<TQClass_Ostrel_Analyse_GM_GBehaviour>();
        // Property 1 is the behaviour's code; the page translates it through the dictionary, so
        // "f" appears as "Frictional".
        Behaviour->SetPVString(1, QStringLiteral("f"));
        Unit = Config->Ostrel_UnitConfig()->OstrelUnits()->AddClassToCollection<TQClass_Ostrel_Unit>();
        System = Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
        Translation = A->GetParameterTranslations()->AddClassToCollection<TQClass_Ostrel_ParameterTranslation>();
        FDType = Norm->Foundations()->AddClassToCollection<TQClass_Ostrel_Analyse_FD_Type>();
        // The reference is by GUID, so the page has to look up "{T}" to show the name "Pile".
        FDType->SetFoundationTypeGUID(QStringLiteral("{T}"));
    }
    void TearDown() override {
        // The handler holds references to locals of InDialog and to this fixture, so it must be
        // gone before another test opens a dialog.
        ExecModalHandler = nullptr;
        OstrelCatalogueTest::TearDown();
    }
    // Runs the properties dialog over the configuration; ADrive gets the page of an object by selecting its node.
    void InDialog(const std::function<void(const std::function<TQ3PropertyFrame*(TQ_Quarvo*)>&)>& ADrive) {
        int Answer = mrYes;
        // Has to be installed before ExecutePropertiesDialog, because the drive runs inside that
        // call, at the moment the form would wait for a user.
        ExecModalHandler = PropertiesDialogHandler(
            [&](TDlg_TGProp& Form) {
                TQuarvoFrameHandler* Handler = Form.ClassEditPanel->FrameHandler();
                ADrive([&](TQ_Quarvo* AObject) -> TQ3PropertyFrame* {
                    Handler->DoTVSelectNodeByObject(AObject);
                    // Lets events queued by the selection run first, since the search below
                    // accepts nothing but a visible page.
                    QCoreApplication::processEvents();
                    // The page is found by what it is, not by its name: visible, bound to this
                    // very object and a definition page. The visibility check passes over pages
                    // kept hidden from an earlier selection, and the last cast passes over other
                    // frames bound to the same object.
                    for (QWidget* Child : Form.findChildren<QWidget*>())
                        if (auto* Page = dynamic_cast<TQ3PropertyFrame*>(Child);
                            Page && Page->isVisible() && Page->GetPropertyClassObject() == AObject &&
                            dynamic_cast<TQFRM_Ostrel_DefinitionPage*>(Page))
                            return Page;
                    // Null means that no such page came up; callers must check for it before they
                    // use the result.
                    return nullptr;
                });
                // Also reached after a failed ASSERT in the drive, because ASSERT returns from the
                // lambda it stands in and not from this one; without that the dialog would stay
                // open.
                Form.done(mrOk);
            },
            Messages, Answer);
        ExecutePropertiesDialog(Config.get(), QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                {TPropertyEditOption::trpop_EditWithoutBackup}, 1000, 700, 350, nullptr, QEvent::None);
        // A message collected during the dialog fails the test, and its text is printed.
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    }
    // Reads the tree nodes rather than the object's collections, so it tells what the user sees.
    // An object without a node gives an empty list.
    static QStringList ChildTexts(const TQ_Quarvo* AObject) {
        QStringList Texts;
        if (const auto* Node = static_cast<const TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode()))
            for (int i = 0; i < Node->Count(); ++i) Texts << Node->Items(i)->Texts(0);
        return Texts;
    }

    // Plain pointers to objects that were added to the configuration in SetUp; the fixture does
    // not delete them.
    TQClass_Ostrel_Analyse* A = nullptr;
    TQClass_Ostrel_Analyse* B = nullptr;
    TQClass_Ostrel_Analyse_Model* Model = nullptr;
    TQClass_Ostrel_Analyse_Norm* Norm = nullptr;
    TQClass_Ostrel_FoundationType* Type = nullptr;
    TQClass_Ostrel_Analyse_GM_GBehaviour* Behaviour = nullptr;
    TQClass_Ostrel_Unit* Unit = nullptr;
    TQClass_Ostrel_UnitSystem* System = nullptr;
    TQClass_Ostrel_ParameterTranslation* Translation = nullptr;
    TQClass_Ostrel_Analyse_FD_Type* FDType = nullptr;
    QStringList Messages;
};

// "  ab  " typed: the right-end pages keep the leading blanks, the both-ends pages lose all four, the sub-level name
// is stored as typed; each page first showed the stored value.
TEST_F(KernelDefinitionPagesTest, EveryEditShowsItsPropertyAndStoresTheTypedTextUnderItsBlankRule) {
    // A row names the object, its edit, the property number behind it and the text expected after
    // typing. The blank rule belongs to the edit and not to the whole page: on the analysis page
    // EDName keeps "  ab", while EDExecName stores "ab".
    const struct {
        TQ_Quarvo* Object;
        const char* Edit;
        int Property;
        const char* Stored;
    } Cases[] = {{A, "EDName", 2, "  ab"},          {A, "EDUser", 10, "  ab"},       {A, "EDExecName", 3, "ab"},
                 {A, "EDVersion", 7, "ab"},         {A, "EDXMLName", 13, "ab"},      {Model, "EDName", 4, "  ab"},
                 {Model, "EDXMLName", 5, "  ab"},   {Norm, "EDName", 2, "  ab"},     {Norm, "EDXMLName", 4, "  ab"},
                 {Type, "EDName", 2, "  ab"},       {Type, "EDGenName", 3, "  ab"},  {Type, "EDSublevelName", 7, "  ab  "},
                 {Translation, "EDXMLName", 1, "ab"}, {Translation, "EDDisplName", 2, "ab"},
                 {Unit, "EDLongName", 2, "  ab"},   {Unit, "EDShortName", 3, "  ab"}, {System, "EDName", 2, "  ab"},
                 {System, "EDComment", 3, "  ab"}};
    // Set before the dialog opens, so the pages find it when they are bound. As the text is the
    // same everywhere, it is the later write that reveals a crossed binding: an edit tied to the
    // wrong property leaves "stored" in the expected one.
    for (const auto& Case : Cases) Case.Object->SetPVString(Case.Property, QStringLiteral("stored"));
    InDialog([&](const auto& PageOf) {
        for (const auto& Case : Cases) {
            TQ3PropertyFrame* Page = PageOf(Case.Object);
            ASSERT_NE(Page, nullptr) << Case.Edit;
            auto* Edit = Page->findChild<TQuarvoEdit*>(QLatin1String(Case.Edit));
            ASSERT_NE(Edit, nullptr) << Case.Edit;
            EXPECT_EQ(Edit->text(), QStringLiteral("stored")) << Case.Edit;
            // EDSublevelName can be disabled, depending on whether its type has sections; enabling
            // brings the rows into the same state.
            Edit->setEnabled(true);
            Edit->setText(QStringLiteral("  ab  "));
            EXPECT_EQ(Case.Object->GetPVString(Case.Property), QLatin1String(Case.Stored))
                << Page->FrameClassType()->Name.toStdString() << ' ' << Case.Edit;
        }
    });
}

TEST_F(KernelDefinitionPagesTest, TheAnalysisPageSwitchesTheChildNodesAndItsDependencyListClearsTheGUID) {
    // The node texts are taken from the collections themselves, so the checks do not depend on the
    // wording or language.
    const QString ModelsNode = A->GetModels()->GetUserClassName();
    const QString ResultTypesNode = A->GetExeResultTypes()->GetUserClassName();
    // No analysis has this GUID. It is set before the dialog so that B's page has to cope with it
    // when it is bound.
    B->SetDependOnAnalysisGUID(QStringLiteral("{gone}"));
    InDialog([&](const auto& PageOf) {
        auto* Page = dynamic_cast<TQFRM_Ostrel_Analyse*>(PageOf(A));
        ASSERT_NE(Page, nullptr);
        EXPECT_TRUE(Page->RBBasic->isChecked());
        // The list offers the analyses in the order they were added, A itself included, and then
        // an empty entry that stands for no dependency.
        EXPECT_EQ(ListTexts(*Page->CbxDepAnalysis), QStringList({"Bearing capacity", "Settlement", ""}));
        // An empty GUID leaves the list without a selection at first; it does not select the empty
        // entry at index 2.
        EXPECT_EQ(Page->CbxDepAnalysis->currentIndex(), -1);
        EXPECT_EQ(Page->LBGUID->text(), QStringLiteral("GUID: {A}"));
        // Proves that the node is there beforehand; otherwise its absence after the click would
        // mean nothing.
        EXPECT_TRUE(ChildTexts(A).contains(ModelsNode));
        Page->RBPostProc->click();
        EXPECT_EQ(A->GetAnalysisProcessType(), oanltp_postprocessing);
        EXPECT_FALSE(ChildTexts(A).contains(ModelsNode));
        EXPECT_TRUE(ChildTexts(A).contains(ResultTypesNode));
        // Switching to post-processing takes the models' node out of the tree but deletes no data,
        // so the one model is still in its collection.
        EXPECT_EQ(A->GetModels()->Count(), 1) << "the models stay";
        Page->CbxDepAnalysis->setCurrentIndex(1);
        EXPECT_EQ(A->DependOnAnalysisGUID(), QStringLiteral("{B}"));
        // Choosing the empty entry must clear the "{B}" stored one step earlier, not keep it.
        Page->CbxDepAnalysis->setCurrentIndex(2);
        EXPECT_EQ(A->DependOnAnalysisGUID(), QString());

        // Page is not used from here on, since selecting another node can replace the page of A.
        auto* Depending = dynamic_cast<TQFRM_Ostrel_Analyse*>(PageOf(B));
        ASSERT_NE(Depending, nullptr);
        EXPECT_EQ(Depending->CbxDepAnalysis->currentIndex(), -1) << "a GUID that names no definition";
    });
}

TEST_F(KernelDefinitionPagesTest, BehaviourResultTypeFoundationTypeAndTheRadioPagesStoreTheirChoices) {
    auto* Result = B->GetExeResultTypes()->AddClassToCollection<TQClass_Ostrel_Analyse_ExeResultType>();
    // A page is reached through its object's tree node, and the result types have their node when
    // the analysis is of the post-processing kind.
    B->SetAnalysisProcessType(oanltp_postprocessing);
    // Sections start switched on, so the edit begins enabled and the single click further down
    // turns them off.
    Type->SetHasSections(true);
    Type->SetPVString(7, QStringLiteral("Sections"));
    InDialog([&](const auto& PageOf) {
        auto* BehaviourPage = dynamic_cast<TQFRM_Ostrel_Analyse_GM_GBehaviour*>(PageOf(Behaviour));
        ASSERT_NE(BehaviourPage, nullptr);
        EXPECT_EQ(ListTexts(*BehaviourPage->CB_GroundBehaviour), QStringList({"Cohesive", "Frictional"}));
        EXPECT_EQ(BehaviourPage->CB_GroundBehaviour->currentText(), QStringLiteral("Frictional"));
        BehaviourPage->CB_GroundBehaviour->setCurrentIndex(0);
        EXPECT_EQ(Behaviour->GBehaviourCode(), QStringLiteral("c"));
        // An entry whose text has no code in the dictionary: choosing it stores an empty code
        // instead of keeping the "c" from before.
        BehaviourPage->CB_GroundBehaviour->addItem(QStringLiteral("without code"));
        BehaviourPage->CB_GroundBehaviour->setCurrentIndex(2);
        EXPECT_EQ(Behaviour->GBehaviourCode(), QString());
        BehaviourPage->EDOrder->setText(QStringLiteral("7"));
        EXPECT_EQ(Behaviour->GetPVInt16(3), 7);

        auto* ResultPage = dynamic_cast<TQFRM_Ostrel_Analyse_ExeResultType*>(PageOf(Result));
        ASSERT_NE(ResultPage, nullptr);
        ResultPage->CbxAnalysisTypes->setCurrentIndex(1);
        EXPECT_EQ(Result->ResultAnalysisTypeGUID(), QStringLiteral("{B}"));
        // Out-of-range input is cut to the upper limit and not refused: 20000 is stored as 10000.
        ResultPage->EDMin->setText(QStringLiteral("20000"));
        EXPECT_EQ(Result->MinSelectedResults(), 10000);
        // The value 3 is within range and stored as typed, although the minimum is 10000 at this
        // moment; neither limit is adjusted to the other.
        ResultPage->EDMax->setText(QStringLiteral("3"));
        EXPECT_EQ(Result->MaxSelectedResults(), 3);

        auto* TypePage = dynamic_cast<TQFRM_Ostrel_FoundationType*>(PageOf(Type));
        ASSERT_NE(TypePage, nullptr);
        EXPECT_TRUE(TypePage->EDSublevelName->isEnabled());
        // Turning sections off disables the name's edit but keeps the name, so switching them on
        // again would find "Sections" still stored.
        TypePage->CB_UseExtProps->click();
        EXPECT_FALSE(Type->HasSections());
        EXPECT_FALSE(TypePage->EDSublevelName->isEnabled());
        EXPECT_EQ(Type->SectionsName(), QStringLiteral("Sections")) << "the stored name stays";
        // Byte 8 holds the choice of the radio group: 1 for this button and 0 for RBNo.
        TypePage->RBSpudcan->click();
        EXPECT_EQ(Type->GetPVByte(8), 1);
        TypePage->RBNo->click();
        EXPECT_EQ(Type->GetPVByte(8), 0);

        auto* FDPage = dynamic_cast<TQFRM_Ostrel_Analyse_FD_Type*>(PageOf(FDType));
        ASSERT_NE(FDPage, nullptr);
        EXPECT_EQ(FDPage->CbxName->currentText(), QStringLiteral("Pile"));
    });
}

// The radio pages check the stored value's button and store the checked one's value.
TEST_F(KernelDefinitionPagesTest, TheReferenceAndInputObjectPagesStoreTheCheckedButton) {
    auto Ref = CreateRoot<TQClass_Ostrel_AnalyseRef>();
    Ref->SetModuleExecutionType(TModuleExecutionType::met_Sequential);
    TQFRM_Ostrel_AnalyseRef RefPage(nullptr);
    // The object is bound before SetupEdits, which fills the widgets from it; in the other order
    // there would be nothing to read.
    RefPage.SetPropertyClassObject(Ref.get(), nullptr);
    RefPage.SetupEdits();
    EXPECT_TRUE(RefPage.RB_Sequential->isChecked());
    RefPage.RB_Simultan->click();
    EXPECT_EQ(Ref->GetModuleExecutionType(), TModuleExecutionType::met_Simultan);

    auto Input = CreateRoot<TQClass_Ostrel_InputObject>();
    TQFRM_Ostrel_InputObject InputPage(nullptr);
    InputPage.SetPropertyClassObject(Input.get(), nullptr);
    InputPage.SetupEdits();
    const std::pair<TQuarvoRadioButton*, TSelectedFrom> Buttons[] = {{InputPage.RB_Database, TSelectedFrom::tsf_database},
                                                                      {InputPage.RB_Project, TSelectedFrom::tsf_project},
                                                                      {InputPage.RB_Analyse, TSelectedFrom::tsf_Analyse}};
    // The clicks run one after another on the same object, so each new choice has to replace the
    // one stored before it.
    for (const auto& [Button, Value] : Buttons) {
        Button->click();
        EXPECT_EQ(Input->GetSelectedFrom(), Value) << Button->objectName().toStdString();
    }
    // No object is bound and SetupEdits is not called; help mode alone has to check a button.
    TQFRM_Ostrel_InputObject Help(nullptr);
    Help.SetHelpCtrlClassMode(true);
    EXPECT_TRUE(Help.RB_Project->isChecked());
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

// Needs no configuration, just the registration table. The name filter also takes in classes with
// "OstrelO" in their names, and a failure lists the class names that did not resolve.
TEST(KernelPageRegistration, EveryPairOfTheKernelClassesResolves) {
    RegisterProgramPropertyFrames();
    QStringList Unresolved;
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        if (Pair.KeyClassName.contains(QLatin1String("Ostrel"))) Unresolved << Pair.KeyClassName;
    EXPECT_TRUE(Unresolved.isEmpty()) << Unresolved.join(u' ').toStdString();
}

} // namespace
} // namespace quarvo::test
