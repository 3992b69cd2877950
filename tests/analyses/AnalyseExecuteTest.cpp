// The analysis execution without a database: its declaration, the conversion of the older single-analysis form, the
// choice of foundations through its run-time input value, and the chosen results of a post-processing execution.
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "core/TQClass_StringList.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

using enum TInputPropertyVariationType;

// Follows a choice of foundations or ground models from the stored GUID text to the input value
// shown to the user and back. The configuration comes from the base fixture, and SetUp adds the
// one analysis {A} that most tests choose. A test either creates a bare execution with CreateRoot
// or takes one owned by a site object from AnalysisObject, because the owner decides whether it
// acts as a generator or as a result. Where foundations matter, the test puts them into DBActions
// itself and sets DBActionsRead, and only then calls PrepareInputAction, which reads that list.
class AnalyseExecuteTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        TQClass_Ostrel_Analyse_Model* Model =
            AddModel(AddAnalysis(QStringLiteral("{A}"), QStringLiteral("Bearing capacity")), QStringLiteral("{M}"),
                     QStringLiteral("Bearing"));
        // Two norms let the conversion test tell the stored one from the first: it stores {N2}, so
        // a conversion that simply took the first norm of {M} would show {N1}.
        AddNorm(Model, QStringLiteral("{N1}"), QStringLiteral("N1"), true);
        AddNorm(Model, QStringLiteral("{N2}"), QStringLiteral("N2"));
    }
    // A foundation as the database gives it to the execution: a copy of its class data, with the analysis {A} when
    // AUsable.
    static std::unique_ptr<TQ_Quarvo> Candidate(const QString& AGUID, const QString& AName, bool AUsable) {
        // String 2 holds the GUID that ActionGUIDs refers to. Usability is expressed only through
        // the list of analyses: without {A} in it, a generator that has chosen {A} drops the
        // foundation.
        auto Foundation = CreateRoot<TQClass_OstrelO_Foundation>();
        Foundation->SetPVString(2, AGUID);
        Foundation->SetName(AName);
        if (AUsable) UserAdds(Foundation->OstrelO_Analyses(), QStringLiteral("{A}"));
        return Foundation;
    }
    // Reads string 1 of each item, the text the pick-up lists show. Expects a collection whose
    // items all derive from TQ_Quarvo.
    static QStringList NamesOf(const TQ_Quarvo& AItems) {
        QStringList Names;
        for (int i = 0; i < AItems.Count(); ++i) Names << dynamic_cast<TQ_Quarvo*>(AItems.At(i))->GetPVString(1);
        return Names;
    }
};

// Checks a bare execution first, then the same class under two site objects, so that the defaults
// can be told from what the owner contributes.
TEST_F(AnalyseExecuteTest, ANewExecutionIsAGeneratorWithItsDefaults) {
    auto Execution = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    EXPECT_TRUE(Execution->GUID().startsWith(u'{'));
    EXPECT_TRUE(Execution->UseActionInAnalysisName());
    EXPECT_TRUE(Execution->UseGroundMassInAnalysisName());
    EXPECT_EQ(Execution->UnitSystemGUID(), OstrelDefaultUnitSystemGUID);
    EXPECT_TRUE(Execution->IsGenerator()) << "no owning site object";
    EXPECT_EQ(Execution->ParentDatabase(), nullptr);
    EXPECT_EQ(Execution->ParentProjectID(), QString());
    EXPECT_EQ(Execution->AnalysisProcessType(), oanltp_basic);
    // -1 lies outside the range of a real count, so "not counted yet" stays distinct from a count
    // of zero.
    EXPECT_EQ(Execution->CurrentGroundMassVarCount, -1);
    EXPECT_EQ(Execution->CurrentFoundationVarCount, -1);
    UserAdds(Execution->OstrelO_Analyses(), QStringLiteral("{A}"));
    // The count is a text, not a number. It is "0" even though an analysis has just been chosen,
    // because ParentDatabase is null here.
    EXPECT_EQ(Execution->VariationCount(), QStringLiteral("0")) << "without database";
    // analyses that ask for no parameter leave the values empty, however many the configuration holds
    AddParameter(QStringLiteral("{P9}"), QStringLiteral("DEPTH"));
    Execution->PrepareProperties();
    EXPECT_EQ(Execution->InputPropertiesValues()->Count(), 0);
    // The reference is added to the analysis in the configuration, not to the execution. The next
    // PrepareProperties finds it through the chosen {A}, so the values go from 0 to 1 on the same
    // object; the call can be repeated after a change of the configuration.
    Refer(Config->Ostrel_Analyses()->Analyse(0)->GetPropertyRefs(), QStringLiteral("{P9}"));
    Execution->PrepareProperties();
    EXPECT_EQ(Execution->InputPropertiesValues()->Count(), 1);

    // the owning object decides the role and the process type
    TestAnalysisObject Result = AnalysisObject(QStringLiteral("Q1GRANLY"), 2);
    EXPECT_FALSE(Result.Execution->IsGenerator());
    // The site object carries the GUID of its execution in the general-data field OBJECTGUID, so
    // the two must agree.
    EXPECT_EQ(Result.Object->GENDATA_GetFieldContent(QStringLiteral("OBJECTGUID")), Result.Execution->GUID());
    TestAnalysisObject Post = AnalysisObject(QStringLiteral("Q1GRPANL"));
    EXPECT_TRUE(Post.Execution->IsGenerator());
    EXPECT_EQ(Post.Execution->AnalysisProcessType(), oanltp_postprocessing);
}

// Conversion happens while loading, not when the old fields are set. The test therefore goes
// through stored bytes: old form to list, then the list form through a second round trip.
TEST_F(AnalyseExecuteTest, TheOlderSingleAnalysisBecomesAnAnalysisOnce) {
    auto Older = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    // String 7 holds the single analysis type of the older form; its models and norms are in
    // SingleModelNorms beside it.
    Older->SetPVString(7, QStringLiteral("{A}"));
    auto* Norm = Older->SingleModelNorms()->AddClassToCollection<TQClass_OstrelO_ModelNorm>();
    Norm->SetModelGUID(QStringLiteral("{M}"));
    Norm->SetNormGUIDs(QStringLiteral("{N2}"));
    // Stored as false on purpose: the loaded object below reports true, which shows that loading
    // sets the flag rather than taking over the stored value.
    Older->SetUseActionInAnalysisName(false);
    // The bytes are taken while the list of analyses is still empty, which is the state an older
    // execution is stored in.
    const QByteArray Stored = StoredBytes(*Older);
    EXPECT_EQ(Older->OstrelO_Analyses()->Count(), 0) << "a new list converts nothing";

    auto Loaded = LoadedFrom<TQClass_OstrelO_AnalyseExecute>(Stored);
    ASSERT_EQ(GUIDs(Loaded->OstrelO_Analyses()), QStringList({"{A}"}));
    EXPECT_EQ(Loaded->OstrelO_Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0)->NormGUIDs(), QStringLiteral("{N2}"));
    EXPECT_TRUE(Loaded->UseActionInAnalysisName()) << "set again after every declaration";
    // These bytes already contain {A} in the list. A conversion that ran again without looking at
    // the list would give {A} twice.
    auto Again = LoadedFrom<TQClass_OstrelO_AnalyseExecute>(StoredBytes(*Loaded));
    EXPECT_EQ(GUIDs(Again->OstrelO_Analyses()), QStringList({"{A}"}));

    // a type the configuration does not hold is not converted
    Older->SetPVString(7, QStringLiteral("{gone}"));
    EXPECT_EQ(LoadedFrom<TQClass_OstrelO_AnalyseExecute>(StoredBytes(*Older))->OstrelO_Analyses()->Count(), 0);
}

// Splitting and taking the first entry treat the same text differently. For " {a} , {b}" the split
// trims its parts to "{a}" and "{b}", while the first entry keeps its blanks as " {a} ". An empty
// text gives no parts at all, yet an empty part between two commas is kept, so "{a},,{b}" has
// three.
TEST_F(AnalyseExecuteTest, GUIDListsKeepEmptyPartsAndTheFirstEntryIsTheTextBeforeTheComma) {
    const struct {
        const char* Text;
        QStringList Parts;
        const char* First;
    } Cases[] = {{"", {}, ""},
                 {"{a}", {"{a}"}, "{a}"},
                 {" {a} , {b}", {"{a}", "{b}"}, " {a} "},
                 {"{a},,{b}", {"{a}", "", "{b}"}, "{a}"}};
    auto Execution = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    for (const auto& Case : Cases) {
        EXPECT_EQ(SplitOstrelGUIDs(QLatin1String(Case.Text)), Case.Parts) << Case.Text;
        // Both lists get the same text, so foundations and ground models are held to one rule.
        Execution->SetActionGUIDs(QLatin1String(Case.Text));
        Execution->SetGroundMassGUIDs(QLatin1String(Case.Text));
        EXPECT_EQ(Execution->FirstActionGUID(), QLatin1String(Case.First)) << Case.Text;
        EXPECT_EQ(Execution->FirstGroundMassGUID(), QLatin1String(Case.First)) << Case.Text;
    }
}

// Three candidates are offered in the order F1, F2, F3 and chosen in the order F3, F2, F1. The
// different orders show which list each result follows.
TEST_F(AnalyseExecuteTest, PreparingTheChoiceDropsFoundationsTheAnalysesCannotUseAndKeepsTheOrder) {
    TestAnalysisObject Site = AnalysisObject();
    TQClass_OstrelO_AnalyseExecute* Execution = Site.Execution;
    UserAdds(Execution->OstrelO_Analyses(), QStringLiteral("{A}"));
    Execution->DBActions.push_back(Candidate(QStringLiteral("{F1}"), QStringLiteral("Pile 1"), true));
    Execution->DBActions.push_back(Candidate(QStringLiteral("{F2}"), QStringLiteral("Pad"), false));
    Execution->DBActions.push_back(Candidate(QStringLiteral("{F3}"), QStringLiteral("Pile 3"), true));
    // Marks DBActions as already filled, so the preparation works with the three candidates above.
    Execution->DBActionsRead = true;

    Execution->SetActionGUIDs(QStringLiteral("{F3},{F2},{F1}"));
    // {F2} does not list {A} and is removed from the choice itself, not just from the display:
    // "{F3},{F2},{F1}" becomes "{F3},{F1}". SaveActionGUIDSList receives the same reduced text.
    Execution->PrepareInputAction();
    TQClass_InputPropertyValue* Input = Execution->InputActionGUIDS();
    EXPECT_EQ(Execution->ActionGUIDs(), QStringLiteral("{F3},{F1}"));
    EXPECT_EQ(Execution->SaveActionGUIDSList, QStringLiteral("{F3},{F1}"));
    // The input value holds names joined by commas, in the order of the chosen GUIDs, while
    // ActionGUIDs keeps the GUIDs.
    EXPECT_EQ(Input->InputValue(), QStringLiteral("Pile 3,Pile 1"));
    EXPECT_EQ(Input->PropertyDefinitions()->Description(), QStringLiteral("Foundation"));
    EXPECT_FALSE(Input->ShowUseInAnalysisName);
    EXPECT_TRUE(Input->AllowEdit);

    auto Possible = CreateRoot<TQClass_QuarvoCollection>();
    // The items on offer follow DBActions, not the choice, so Pile 1 comes before Pile 3 here. The
    // unusable Pad is missing from this list too.
    Input->GetPossiblePickupItems(Possible.get(), ipnt_list);
    EXPECT_EQ(NamesOf(*Possible), QStringList({"Pile 1", "Pile 3"}));

    const struct {
        const char* GUIDs;
        TInputPropertyVariationType Kind;
    } Kinds[] = {{"", ipnt_constant}, {"{F1}", ipnt_constant}, {"{F1},{F3}", ipnt_list}};
    // The variation type follows from the number of chosen GUIDs: none or one is a constant, two
    // make a list. Input is fetched once above and remains the same object through the repeated
    // preparations.
    for (const auto& Case : Kinds) {
        Execution->SetActionGUIDs(QLatin1String(Case.GUIDs));
        Execution->PrepareInputAction();
        EXPECT_EQ(Input->VariationType(), Case.Kind) << Case.GUIDs;
    }

    // the ground models follow the same rules
    Execution->PrepareInputGroundMass();
    EXPECT_EQ(Execution->InputGroundMassGUIDS()->PropertyDefinitions()->Description(), QStringLiteral("Ground model"));
    // No ground model GUID was set in this test, so the value is empty while the definition still
    // has its description.
    EXPECT_EQ(Execution->InputGroundMassGUIDS()->InputValue(), QString());
}

// Walks one input value from a list to a constant, to nothing and back to the list. The list must
// survive the steps between, although ActionGUIDs is overwritten by them.
TEST_F(AnalyseExecuteTest, ASingleChoiceAndBackToTheListRestoresTheList) {
    TestAnalysisObject Site = AnalysisObject();
    TQClass_OstrelO_AnalyseExecute* Execution = Site.Execution;
    UserAdds(Execution->OstrelO_Analyses(), QStringLiteral("{A}"));
    Execution->DBActions.push_back(Candidate(QStringLiteral("{F1}"), QStringLiteral("Pile 1"), true));
    Execution->DBActions.push_back(Candidate(QStringLiteral("{F3}"), QStringLiteral("Pile 3"), true));
    Execution->DBActionsRead = true;
    TQClass_InputPropertyValue* Input = Execution->InputActionGUIDS();

    // the page stores the ticked items
    auto Ticked = CreateRoot<TQClass_QuarvoCollection>();
    // Copies are ticked, so DBActions keeps its own objects. They go in reversed, which makes
    // "{F3},{F1}" proof that the order of ticking is stored and not that of DBActions.
    Ticked->Insert(Execution->DBActions[1]->CreateRootClassCopy());
    Ticked->Insert(Execution->DBActions[0]->CreateRootClassCopy());
    Input->SetCurrentPickupItems(Ticked.get());
    EXPECT_EQ(Execution->ActionGUIDs(), QStringLiteral("{F3},{F1}"));
    Execution->PrepareInputAction();
    EXPECT_EQ(Input->InputValue(), QStringLiteral("Pile 3,Pile 1"));

    // The type has to be set before OnPropertyValueChange, which acts on it: a null item clears
    // the choice for a constant but brings the list back for ipnt_list.
    Input->SetVariationType(ipnt_constant);
    // Boolean 8 of the input value is handed to UseActionInAnalysisName by the change call that
    // follows.
    Input->SetPVBoolean(8, false);
    Input->OnPropertyValueChange(Input, Execution->DBActions[0].get());
    EXPECT_EQ(Execution->ActionGUIDs(), QStringLiteral("{F1}"));
    EXPECT_FALSE(Execution->UseActionInAnalysisName());
    Input->OnPropertyValueChange(Input, nullptr);
    EXPECT_EQ(Execution->ActionGUIDs(), QString()) << "a single value without a chosen foundation";
    Input->SetVariationType(ipnt_list);
    // ActionGUIDs is empty at this point, so the two GUIDs can only come from the list kept aside
    // earlier.
    Input->OnPropertyValueChange(Input, nullptr);
    EXPECT_EQ(Execution->ActionGUIDs(), QStringLiteral("{F3},{F1}"));
}

// The foundation is created without {A}, which a generator would drop. A result keeps it, since
// its foundation is fixed and the input is there to be read, not edited.
TEST_F(AnalyseExecuteTest, AResultListsOnlyItsOwnFoundationResultUnderItsTreeName) {
    TestAnalysisObject Site = AnalysisObject(QStringLiteral("Q1GRANLY"), 2);
    TQClass_OstrelO_AnalyseExecute* Execution = Site.Execution;
    std::unique_ptr<TQ_Quarvo> Own = Candidate(QStringLiteral("{R}"), QStringLiteral("Pile"), false);
    // String 7 is the tree name and differs from the plain name "Pile", so the checks below can
    // tell which of the two is shown.
    Own->SetPVString(7, QStringLiteral("Pile / D=2.00"));
    Execution->DBActions.push_back(std::move(Own));
    Execution->DBActionsRead = true;
    Execution->SetActionGUIDs(QStringLiteral("{R}"));

    Execution->PrepareInputAction();
    TQClass_InputPropertyValue* Input = Execution->InputActionGUIDS();
    EXPECT_EQ(Execution->ActionGUIDs(), QStringLiteral("{R}")) << "a result drops nothing";
    EXPECT_EQ(Input->InputValue(), QStringLiteral("Pile / D=2.00"));
    EXPECT_FALSE(Input->AllowEdit);
    EXPECT_FALSE(Input->ShowVariations);
    auto Current = CreateRoot<TQClass_QuarvoCollection>();
    // The item handed out carries the tree name in string 1, where NamesOf reads it, although the
    // foundation itself has it in string 7.
    Input->GetCurrentPickupItems(Current.get());
    EXPECT_EQ(NamesOf(*Current), QStringList({"Pile / D=2.00"}));
}

// Counts the chosen results per result type and compares each count with an inclusive range. One
// type is known to the configuration and one is not, to cover the fallback name.
TEST_F(AnalyseExecuteTest, TheChosenResultsAreCheckedAgainstEveryResultType) {
    TQClass_Ostrel_Analyse* Post = AddAnalysis(QStringLiteral("{P}"), QStringLiteral("Settlement sum"));
    Post->SetAnalysisProcessType(oanltp_postprocessing);
    AddAnalysis(QStringLiteral("{B}"), QStringLiteral("Settlement"));
    const struct {
        const char* Type;
        int Min, Max;
    } Needs[] = {{"{B}", 1, 2}, {"{unknown}", 0, 1}};
    for (const auto& Need : Needs) {
        auto* Type = Post->GetExeResultTypes()->AddClassToCollection<TQClass_Ostrel_Analyse_ExeResultType>();
        Type->SetResultAnalysisTypeGUID(QLatin1String(Need.Type));
        Type->SetMinSelectedResults(Need.Min);
        Type->SetMaxSelectedResults(Need.Max);
    }
    // {unknown} was never added as an analysis, so the result type falls back to a fixed name and
    // image instead of failing.
    EXPECT_EQ(Post->GetExeResultTypes()->ResultType(1)->GetUserClassName(), QStringLiteral("not defined"));
    EXPECT_EQ(Post->GetExeResultTypes()->ResultType(1)->GetImageIndex(), 265);

    auto Results = CreateRoot<TQClass_OstrelO_Analyse_ExeResults>();
    // The lower-case "{b}" is deliberate: these results have to count for the type "{B}".
    for (const char* GUID : {"{R1}", "{R2}", "{R3}"})
        Results->AddResult(QLatin1String(GUID), QStringLiteral("{b}"), QStringLiteral("Result ") + QLatin1String(GUID));
    // The message lists each result type with its range, in the order they were added, whether or
    // not the check succeeds. The expected text is therefore the same before and after a deletion.
    const QString Listed = QStringLiteral("Please select the following analysis results:\r\n\r\n"
                                          "Settlement: \r\nMin: 1  -  Max: 2\r\n\r\n"
                                          "not defined: \r\nMin: 0  -  Max: 1\r\n\r\n");
    QString Message;
    EXPECT_FALSE(Results->HasNeededResultObjects(Post, Message)) << "three of a type with at most two";
    EXPECT_EQ(Message, Listed);
    // Leaves two results of {B}, the upper bound itself, and none of {unknown}, whose minimum is
    // 0; both ranges are met.
    Results->DeleteResult(QStringLiteral("{R2}"));
    EXPECT_TRUE(Results->HasNeededResultObjects(Post, Message)) << "type GUIDs compare in any letter case";
    EXPECT_EQ(Message, Listed);
    Results->DeleteResult(QStringLiteral("{R1}"));
    Results->DeleteResult(QStringLiteral("{R3}"));
    EXPECT_FALSE(Results->HasNeededResultObjects(Post, Message)) << "none of a type with at least one";
    // Without an analysis there are no types to list, so the check fails with a message of its own
    // in place of the list.
    EXPECT_FALSE(Results->HasNeededResultObjects(nullptr, Message));
    EXPECT_EQ(Message, QStringLiteral("The Ostrel configuration file is outdated. Please contact your administrator."));
}

// Keeps the list of results and the table Q1PCAREL of the site object in step, first after adding
// and then after deleting.
TEST_F(AnalyseExecuteTest, TheObjectMirrorsTheChosenResultsAndAddNeedsResultTypes) {
    TestAnalysisObject Site = AnalysisObject(QStringLiteral("Q1GRPANL"));
    TQClass_OstrelO_AnalyseExecute* Execution = Site.Execution;
    TQClass_OstrelO_Analyse_ExeResults* Results = Execution->PostProcExeResults();
    EXPECT_EQ(Results->GetUserClassName(), QStringLiteral("Results"));
    TCollectionOptions Options;
    Results->GetCollectionClassInfo(Options);
    EXPECT_EQ(Options.PropsMsg, 296);
    EXPECT_TRUE(Options.NeedFullRefresh);
    EXPECT_TRUE(Options.CollectionFrameOption.Contains(TCollectionFrameOption::tcfb_AddNewClassesUserDialog));

    Results->AddResult(QStringLiteral("{R1}"), QStringLiteral("{B}"), QStringLiteral("one"));
    Results->AddResult(QStringLiteral("{R2}"), QStringLiteral("{C}"), QStringLiteral("two"));
    // Writes one record for each chosen result in list order, so record 1 belongs to {R2}.
    Execution->RefreshPostProcsOnSVObject();
    const TQClass_Table* Mirror = Site.Object->DataTables()->FindTableByDescriptor(QStringLiteral("Q1PCAREL"));
    ASSERT_NE(Mirror, nullptr);
    ASSERT_EQ(Mirror->RecordCount(), 2);
    const int GUIDField = Mirror->FindFieldIndex(QStringLiteral("CONSANGUID"));
    const int TypeField = Mirror->FindFieldIndex(QStringLiteral("ANTYPEGUID"));
    EXPECT_EQ(Mirror->GetRecordFieldData(1, GUIDField), QStringLiteral("{R2}"));
    EXPECT_EQ(Mirror->GetRecordFieldData(1, TypeField), QStringLiteral("{C}"));
    Results->AtFree(0);
    // Follows the removal, as the mirror must be written again afterwards. {R2} moves from record
    // 1 to record 0, while the table and its field indices stay usable.
    Results->AfterDeleteCollectionItem(1093);
    ASSERT_EQ(Mirror->RecordCount(), 1);
    EXPECT_EQ(Mirror->GetRecordFieldData(0, GUIDField), QStringLiteral("{R2}"));

    // analyses without result types: the Add button refuses with its message, the list stays
    AddAnalysis(QStringLiteral("{P}"), QStringLiteral("P"))->SetAnalysisProcessType(oanltp_postprocessing);
    UserAdds(Execution->OstrelO_Analyses(), QStringLiteral("{P}"));
    QStringList Shown;
    // Stands in for the modal dialog, which would otherwise wait for a user. It notes the title
    // and the label named "Message", then answers with OK.
    ExecModalHandler = [&Shown](QDialog& ADialog) {
        const QLabel* Text = ADialog.findChild<QLabel*>(QStringLiteral("Message"));
        Shown << ADialog.windowTitle() + u'|' + (Text ? Text->text() : QString());
        return int(mrOk);
    };
    EXPECT_FALSE(Results->DoUserDlgNewCollectionItems(QPoint()));
    // The handler outlives this test and refers to the local Shown, so it has to be removed before
    // Shown goes out of scope.
    ExecModalHandler = nullptr;
    EXPECT_EQ(Shown, QStringList({"Post processing analysis types|Please add an analysis."}));
    // The one entry left is {R2} from the deletion above.
    EXPECT_EQ(Results->Count(), 1);
}

} // namespace
} // namespace quarvo::test
