// References between analysis definitions, workflows, input objects and driving systems: how they resolve and read,
// their stored defaults, and the add step of their lists through the new-item dialog.
#include "analyses/TQClass_Ostrel_AnalyseRefs.h"

#include "analyses/OstrelCatalogueFixture.h"

#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/MethodTestSupport.h"
#include "shell/TFRMDLG_NewCollectionItem.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Config, built with the fixture, holds the tree that SetUp fills. Workflow and InputObjects are
// plain pointers to items added to its analyses list, so they stay usable while Config lives and
// the fixture does not delete them.
class OstrelReferencesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // A GUID is the name in braces, so Alpha gets "{Alpha}" and no definition has "{Gamma}".
        // The order matters to the tests: Alpha becomes entry 0 and Beta entry 1, both in the list
        // and in the dialog's offer.
        for (const char* Name : {"Alpha", "Beta"}) {
            auto* Analyse = Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
            Analyse->SetGUID(QStringLiteral("{%1}").arg(QLatin1String(Name)));
            Analyse->SetName(QLatin1String(Name));
        }
        // a workflow and input objects where references resolve: inside the analyses list
        Workflow = Analyses()->AddClassToCollection<TQClass_Ostrel_Workflow>();
        InputObjects = Analyses()->AddClassToCollection<TQClass_Ostrel_InputObjects>();
    }
    TQClass_Ostrel_Analyses* Analyses() const { return Config->Ostrel_Analyses(); }
    // The new-item dialog of the list, answered by choosing the entry at AChoose (-1: none) and OK; every other
    // window is recorded in Messages.
    std::unique_ptr<TQ_Quarvo> AddStep(TQ_Quarvo* AList, int AChoose) {
        // Has to be installed before the dialog call at the end of AddStep, because the modal
        // window is answered from inside that call.
        ExecModalHandler = [&](QDialog& ADialog) -> int {
            auto* Form = dynamic_cast<TFRMDLG_NewCollectionItem*>(&ADialog);
            if (!Form) {
                // Title and text are joined by a bar. Messages is not cleared between calls, so a
                // test sees the windows of all its AddStep calls together.
                Messages << ADialog.windowTitle() + QLatin1Char('|') + DialogText(ADialog);
                return int(mrOk);
            }
            Caption = Form->LBCaption->Caption();
            // Cleared only when the new-item dialog appears. An empty Offered after an earlier
            // non-empty one therefore shows that the dialog did open and listed nothing.
            Offered.clear();
            for (int i = 0; i < Form->LVClasses->ItemCount(); ++i) Offered << Form->LVClasses->Item(i)->Texts(0);
            // The index is used as given, so a caller passes an entry that the dialog offers, or
            // -1 to press OK with nothing selected by the test.
            if (AChoose >= 0) Form->LVClasses->SetCurrentNode(Form->LVClasses->Item(AChoose));
            return int(mrOk);
        };
        // The caller owns the new item through the returned pointer and gets null when no item
        // results.
        return ExecuteNewCollectionItemInstanceDialogForm(AList, QPoint(0, 0));
    }

    // Member initialisers run before SetUp, which is why SetUp can already reach the analyses list
    // through Config.
    std::unique_ptr<TQClass_Ostrel_Config> Config = CreateRoot<TQClass_Ostrel_Config>();
    TQClass_Ostrel_Workflow* Workflow = nullptr;
    TQClass_Ostrel_InputObjects* InputObjects = nullptr;
    QStringList Messages;
    QStringList Offered;
    QString Caption;
};

TEST_F(OstrelReferencesTest, AReferenceReadsAsItsDefinitionElseItsOfferedNameElseInvalid) {
    TQClass_Ostrel_AnalyseRefs* Dependent = Workflow->GetDependentAnalyses();
    auto* Known = Dependent->AddClassToCollection<TQClass_Ostrel_AnalyseRef>();
    Known->SetGUID(QStringLiteral("{Beta}"));
    auto* Unknown = Dependent->AddClassToCollection<TQClass_Ostrel_AnalyseRef>();
    Unknown->SetGUID(QStringLiteral("{Gamma}"));
    // "{Gamma}" matches no definition, so this name is what gets shown. Lost below has the same
    // GUID but no such name, and reads "Invalid".
    Unknown->FTempDisplayName = QStringLiteral("Offered");
    auto* Object = InputObjects->AddClassToCollection<TQClass_Ostrel_InputObject>();
    Object->SetAnalyseGUID(QStringLiteral("{Alpha}"));
    auto* Lost = InputObjects->AddClassToCollection<TQClass_Ostrel_InputObject>();
    Lost->SetAnalyseGUID(QStringLiteral("{Gamma}"));
    // The GUID exists in Config, but this object is a root of its own, with no analyses list
    // around it to search, so even "{Alpha}" does not resolve.
    auto Outside = CreateRoot<TQClass_Ostrel_AnalyseRef>();
    Outside->SetGUID(QStringLiteral("{Alpha}"));
    auto Offer = CreateRoot<TQClass_Ostrel_AnalyseRef>();
    Offer->FTempDisplayName = QStringLiteral("Alpha offered");
    auto LostOutside = CreateRoot<TQClass_Ostrel_InputObject>();
    LostOutside->SetAnalyseGUID(QStringLiteral("{Alpha}"));

    const struct {
        const TQ_Quarvo* Object;
        const char* Shown;
    } Cases[] = {{Known, "Beta"},
                 {Unknown, "Offered"},
                 {Object, "Alpha"},
                 {Lost, "Invalid"},
                 {Outside.get(), "Invalid"},
                 {Offer.get(), "Alpha offered"},
                 {LostOutside.get(), "Invalid"}};
    for (const auto& C : Cases) EXPECT_EQ(C.Object->GetUserClassName(), QLatin1String(C.Shown));
    // Compares the pointer, not the text: the reference leads to the very definition object in the
    // list, at index 1 because Beta was added second.
    EXPECT_EQ(Known->ReferencedAnalyse(), Analyses()->Analyse(1));
}

// A new reference runs after its parents, a new input object is chosen from the project; what is set is stored.
TEST_F(OstrelReferencesTest, NewItemsTakeTheirDefaultsAndStoreWhatIsSet) {
    auto Reference = CreateRoot<TQClass_Ostrel_AnalyseRef>();
    auto Object = CreateRoot<TQClass_Ostrel_InputObject>();
    EXPECT_EQ(Reference->GetModuleExecutionType(), TModuleExecutionType::met_Sequential);
    EXPECT_EQ(Reference->GetPVByte(2), 1);
    EXPECT_EQ(Object->GetSelectedFrom(), TSelectedFrom::tsf_project);
    EXPECT_EQ(Object->GetPVByte(2), 1);

    Reference->SetGUID(QStringLiteral("{Alpha}"));
    // Differs from the default checked above, as tsf_database does below. A value left out of the
    // stored bytes would load as the default and fail the comparison.
    Reference->SetModuleExecutionType(TModuleExecutionType::met_Simultan);
    // Set to a text so that the empty string after loading proves the name is left out of storage,
    // rather than never having been set.
    Reference->FTempDisplayName = QStringLiteral("not stored");
    Object->SetSelectedFrom(TSelectedFrom::tsf_database);
    const auto ReferenceBack = LoadedFrom<TQClass_Ostrel_AnalyseRef>(StoredBytes(*Reference));
    const auto ObjectBack = LoadedFrom<TQClass_Ostrel_InputObject>(StoredBytes(*Object));
    EXPECT_EQ(ReferenceBack->GUID(), QStringLiteral("{Alpha}"));
    EXPECT_EQ(ReferenceBack->GetModuleExecutionType(), TModuleExecutionType::met_Simultan);
    EXPECT_EQ(ReferenceBack->FTempDisplayName, QString());
    EXPECT_EQ(ObjectBack->GetSelectedFrom(), TSelectedFrom::tsf_database);

    // a driving system carries a whole definition of its own
    auto Systems = CreateRoot<TQClass_Ostrel_DrivingSystems>();
    auto* System = Systems->AddClassToCollection<TQClass_Ostrel_DrivingSystem>();
    // The definition is there as soon as the system is added; the test names it without creating
    // one first.
    System->GetOstrel_Analyse()->SetName(QStringLiteral("Drive"));
    const auto SystemsBack = LoadedFrom<TQClass_Ostrel_DrivingSystems>(StoredBytes(*Systems));
    // Stops the test before At(0) is called on a list that came back empty.
    ASSERT_EQ(SystemsBack->Count(), 1);
    EXPECT_EQ(dynamic_cast<TQClass_Ostrel_DrivingSystem*>(SystemsBack->At(0))->GetOstrel_Analyse()->Name(),
              QStringLiteral("Drive"));
}

TEST_F(OstrelReferencesTest, TheListsAreNamedByTheirPlace) {
    auto Third = CreateRoot<TQClass_Ostrel_AnalyseRefs>();
    // With this SortID the list has an empty name, yet it keeps image 468 like the two lists of
    // the workflow.
    Third->SortID = 3;
    const struct {
        const TQ_Quarvo* Object;
        const char* Shown;
        int Image;
    } Cases[] = {{Workflow, "Dependencies", 12},
                 {Workflow->GetDependentAnalyses(), "Dependent assessments", 468},
                 {Workflow->GetCompatibleAnalyses(), "Compatible assessments", 468},
                 {Third.get(), "", 468},
                 {InputObjects, "Input objects", 126}};
    for (const auto& C : Cases) {
        EXPECT_EQ(C.Object->GetUserClassName(), QLatin1String(C.Shown));
        // Prints the expected name, so a wrong image can be traced to its row; for Third that text
        // is blank.
        EXPECT_EQ(C.Object->GetImageIndex(), C.Image) << C.Shown;
    }
    EXPECT_EQ(CreateRoot<TQClass_Ostrel_DrivingSystems>()->GetUserClassName(), QStringLiteral("Driving systems"));
}

// The add step offers one reference per definition, named as it, and adds the chosen one; outside an analyses list
// it offers nothing. Input objects are never added here: a notice, and nothing offered.
TEST_F(OstrelReferencesTest, TheAddStepOffersTheDefinitionsAndNoInputObject) {
    const std::unique_ptr<TQ_Quarvo> Chosen = AddStep(Workflow->GetCompatibleAnalyses(), 1);
    EXPECT_EQ(Caption, QStringLiteral("Analysis types"));
    EXPECT_EQ(Offered, QStringList({QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    auto* Reference = dynamic_cast<TQClass_Ostrel_AnalyseRef*>(Chosen.get());
    // Also covers a null result, since dynamic_cast of null gives null; the lines below
    // dereference the pointer.
    ASSERT_NE(Reference, nullptr);
    EXPECT_EQ(Reference->GUID(), QStringLiteral("{Beta}"));
    EXPECT_EQ(Reference->GetModuleExecutionType(), TModuleExecutionType::met_Sequential);

    auto Loose = CreateRoot<TQClass_Ostrel_AnalyseRefs>();
    // OK is pressed with no entry to select, and the result is null rather than an empty
    // reference.
    EXPECT_EQ(AddStep(Loose.get(), -1), nullptr);
    EXPECT_TRUE(Offered.isEmpty());
    // Confirms that neither call so far opened another window, so the single notice expected below
    // must come from the input objects.
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n');

    // Asks for entry 0 on purpose: had the dialog offered an input object, it would have been
    // chosen and returned.
    EXPECT_EQ(AddStep(InputObjects, 0), nullptr);
    EXPECT_TRUE(Offered.isEmpty());
    EXPECT_EQ(Messages, QStringList({QStringLiteral("Input objects|Input objects cannot be added here.")}));
    EXPECT_EQ(InputObjects->Count(), 0);
}

} // namespace
