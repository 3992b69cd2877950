// The catalogue of the kernel configuration: foundation classes and types, models and norms, analysis definitions;
// their look-ups, the defaults of stored data from older files, and the catalogue written back byte for byte.
#include "analyses/OstrelCatalogueFixture.h"
#include "base/QuarvoRootPath.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "platform/StringList.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Small catalogues are built through the fixture's Add helpers and then queried by GUID, tag name
// or process type, and many expected results depend on the order in which the entries were added.
// Where an object is needed outside a configuration, CreateRoot makes it on its own. Stored data
// is tested by a round trip: StoredBytes writes an object and LoadedFrom reads the bytes into a
// new one, with FreeObject called before the writing where a property has to be absent. The last
// test joins these parts: it stores a filled configuration, loads it and stores the copy.
class FoundationCatalogueTest : public OstrelCatalogueTest {};

// {T2} is put into both classes on purpose, so the answers show which class wins when a type GUID
// occurs twice.
TEST_F(FoundationCatalogueTest, FoundationTypesAreFoundInTheFirstClassThatHoldsThem) {
    AddFoundationType(QStringLiteral("{C1}"), QStringLiteral("{T1}"));
    TQClass_Ostrel_FoundationType* Shared = AddFoundationType(QStringLiteral("{C1}"), QStringLiteral("{T2}"));
    AddFoundationType(QStringLiteral("{C2}"), QStringLiteral("{T2}"))->SetName(QStringLiteral("second"));
    AddFoundationType(QStringLiteral("{C2}"), QStringLiteral("{T3}"));
    const TQClass_Ostrel_FoundationClasses* Classes = Config->Ostrel_FoundationClasses();
    // The last two rows are misses: {T9} was never added, and {t1} differs from {T1} only in case,
    // so the look-up has to compare GUIDs case-sensitively.
    const struct {
        const char* Type;
        const char* Class;
    } Cases[] = {{"{T1}", "{C1}"}, {"{T2}", "{C1}"}, {"{T3}", "{C2}"}, {"{T9}", ""}, {"{t1}", ""}};
    for (const auto& Case : Cases) {
        EXPECT_EQ(Classes->FoundFoundationClassGUID(QLatin1String(Case.Type)), QLatin1String(Case.Class)) << Case.Type;
        // The first character of Class tells whether a type is expected, so both look-ups must
        // agree on hit or miss for the same GUID.
        EXPECT_EQ(Classes->FoundFoundationType(QLatin1String(Case.Type)) != nullptr, *Case.Class != 0) << Case.Type;
    }
    // A non-null result would not tell which {T2} was found; comparing the pointer shows it is the
    // one in {C1} and not the one named "second".
    EXPECT_EQ(Classes->FoundFoundationType(QStringLiteral("{T2}")), Shared);

    TStringList List;
    List.Add(QStringLiteral("kept"));
    // The list is appended to, not cleared. One entry was there and four types follow, which gives
    // 5; the {T2} of each class appears, at index 2 and index 3, so duplicates are not merged.
    Classes->GetFoundationTypesList(List);
    ASSERT_EQ(List.Count(), 5);
    EXPECT_EQ(List.Strings(0), QStringLiteral("kept"));
    EXPECT_EQ(List.Strings(3), QStringLiteral("second"));
    // Each text is paired with an object, so a caller can get from the chosen line to the type
    // without another search by GUID.
    EXPECT_EQ(List.Objects(2), Shared);
}

TEST_F(FoundationCatalogueTest, StoredDataWithoutLaterPropertiesTakesTheirDefaults) {
    // a type of an older configuration without its draw type draws no preview
    auto Type = CreateRoot<TQClass_Ostrel_FoundationType>();
    // A value other than the default is stored first. The later ostrfddt_none can then come only
    // from the missing property, not from a draw type that is lost in storing.
    Type->SetDrawType(TOstrelFoundationDrawType::ostrfddt_spudcan);
    EXPECT_EQ(LoadedFrom<TQClass_Ostrel_FoundationType>(StoredBytes(*Type))->DrawType(),
              TOstrelFoundationDrawType::ostrfddt_spudcan);
    // FreeObject takes the property out of the object, so the bytes written next lack it, as those
    // of an older configuration would.
    Type->FreeObject(8);
    EXPECT_EQ(LoadedFrom<TQClass_Ostrel_FoundationType>(StoredBytes(*Type))->DrawType(),
              TOstrelFoundationDrawType::ostrfddt_none);

    // a new norm keeps an empty kernel name until it is set; one stored without it takes its name
    auto Norm = CreateRoot<TQClass_Ostrel_Analyse_Norm>();
    Norm->SetName(QStringLiteral("EC 7"));
    EXPECT_EQ(Norm->XMLName(), QString());
    // Stored as empty and not stored at all are different cases: here the empty kernel name is in
    // the data, and loading must not replace it with "EC 7".
    EXPECT_EQ(LoadedFrom<TQClass_Ostrel_Analyse_Norm>(StoredBytes(*Norm))->XMLName(), QString());
    Norm->FreeObject(4);
    EXPECT_EQ(LoadedFrom<TQClass_Ostrel_Analyse_Norm>(StoredBytes(*Norm))->XMLName(), QStringLiteral("EC 7"));
}

// A norm is listed when it is both a default and active. In the second row all three are defaults
// but {N2} is inactive, which gives "{N1},{N3}"; in the last row a single hit is written without a
// comma.
TEST_F(FoundationCatalogueTest, DefaultNormsAreTheActiveDefaultsInOrder) {
    const struct {
        bool Default[3];
        bool Active[3];
        const char* Expected;
    } Cases[] = {{{true, false, true}, {true, true, true}, "{N1},{N3}"},
                 {{true, true, true}, {true, false, true}, "{N1},{N3}"},
                 {{false, false, false}, {true, true, true}, ""},
                 {{false, true, false}, {true, true, true}, "{N2}"}};
    for (const auto& Case : Cases) {
        // Each row gets a new model, because norms left from the row before would also be counted.
        auto Model = CreateRoot<TQClass_Ostrel_Analyse_Model>();
        for (int i = 0; i < 3; ++i) {
            TQClass_Ostrel_Analyse_Norm* Norm = AddNorm(Model.get(), QStringLiteral("{N%1}").arg(i + 1),
                                                        QStringLiteral("N%1").arg(i + 1), Case.Default[i]);
            Norm->SetIsActive(Case.Active[i]);
        }
        EXPECT_EQ(Model->GetDefaultNorms(), QLatin1String(Case.Expected));
    }
}

// {M1} has a norm that names no foundation type, while {M2} has one that names two. The questions
// put to the models can therefore be answered only by going on past the first model.
TEST_F(FoundationCatalogueTest, TheModelsAnswerForTheirNormsAndFoundationTypes) {
    TQClass_Ostrel_Analyse* Analyse = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    TQClass_Ostrel_Analyse_Model* M1 = AddModel(Analyse, QStringLiteral("{M1}"), QStringLiteral("Bearing"));
    TQClass_Ostrel_Analyse_Model* M2 = AddModel(Analyse, QStringLiteral("{M2}"), QStringLiteral("Settlement"));
    AddNorm(M1, QStringLiteral("{N1}"), QStringLiteral("EC7"));
    TQClass_Ostrel_Analyse_Norm* N2 = AddNorm(M2, QStringLiteral("{N2}"), QStringLiteral("DIN"));
    AddFoundationType(QStringLiteral("{C1}"), QStringLiteral("{T1}"));
    AddFoundationType(QStringLiteral("{C2}"), QStringLiteral("{T2}"));
    NameFoundationType(N2, QStringLiteral("{T9}")); // in no class
    NameFoundationType(N2, QStringLiteral("{T2}"));
    auto* Behaviour =
        N2->GroundModel()->GroundBehaviours()->AddClassToCollection<TQClass_Ostrel_Analyse_GM_GBehaviour>();
    const TQClass_Ostrel_Analyse_Models* Models = Analyse->GetModels();

    // The search has to skip two dead ends: {N1} names no type, and the first entry of {N2}, {T9},
    // belongs to no class. The next entry, {T2}, leads to {C2}.
    EXPECT_EQ(Models->GetFirstFoundationClassGUID(), QStringLiteral("{C2}"));
    // The model was added as "Settlement", so the tag is found although its case differs; an
    // unknown tag gives null.
    EXPECT_EQ(Models->ModelByXMLTagName(QStringLiteral("SETTLEMENT")), M2);
    EXPECT_EQ(Models->ModelByXMLTagName(QStringLiteral("other")), nullptr);
    EXPECT_TRUE(Models->HasFoundationType(QStringLiteral("{T2}")));
    // {T1} is in the catalogue, but no norm names it. The question is what the norms accept, not
    // what the classes hold.
    EXPECT_FALSE(Models->HasFoundationType(QStringLiteral("{T1}")));
    EXPECT_TRUE(Models->IsValidModelNorm(QStringLiteral("{M2}"), QStringLiteral("{N2}")));
    // {N2} exists, but under {M2}; a norm is valid only together with the model it belongs to.
    EXPECT_FALSE(Models->IsValidModelNorm(QStringLiteral("{M1}"), QStringLiteral("{N2}")));
    QString Name;
    // Name is an output that also matters on failure. With a known norm it holds the norm's name
    // even if the foundation type is refused; with the unknown {NX} it holds the GUID that was
    // asked for, so a message can still name something.
    EXPECT_TRUE(Models->IsValidForNormAndFoundation(QStringLiteral("{M2}"), QStringLiteral("{N2}"),
                                                    QStringLiteral("{T2}"), Name));
    EXPECT_EQ(Name, QStringLiteral("DIN"));
    EXPECT_FALSE(Models->IsValidForNormAndFoundation(QStringLiteral("{M2}"), QStringLiteral("{N2}"),
                                                     QStringLiteral("{T1}"), Name));
    EXPECT_EQ(Name, QStringLiteral("DIN"));
    EXPECT_FALSE(Models->IsValidForNormAndFoundation(QStringLiteral("{M2}"), QStringLiteral("{NX}"),
                                                     QStringLiteral("{T2}"), Name));
    EXPECT_EQ(Name, QStringLiteral("{NX}"));
    TStringList Behaviours;
    // The behaviour sits two levels below the norm, in its ground model, and is collected from
    // there with its object.
    Models->AddBehaviours(Behaviours);
    ASSERT_EQ(Behaviours.Count(), 1);
    EXPECT_EQ(Behaviours.Objects(0), Behaviour);
    // an entry of a type no class holds shows "not defined"; outside a configuration no class is found
    EXPECT_EQ(N2->Foundations()->FDType(0)->GetUserClassName(), QStringLiteral("not defined"));
    EXPECT_EQ(N2->Foundations()->FDType(1)->GetUserClassName(), QStringLiteral("Type {T2}"));
    EXPECT_EQ(CreateRoot<TQClass_Ostrel_Analyse_Models>()->GetFirstFoundationClassGUID(), QString());
}

// {B} and {C} both depend on {A}, and {B} is switched off. {P} has no name and another process
// type, so each of them tests a different reason to be listed or left out.
TEST_F(FoundationCatalogueTest, AnalysisDefinitionsAreListedAndFoundInOrder) {
    TQClass_Ostrel_Analyse* A = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    AddAnalysis(QStringLiteral("{B}"), QStringLiteral("B"), QStringLiteral("{A}"))->SetIsActive(false);
    AddAnalysis(QStringLiteral("{C}"), QStringLiteral("C"), QStringLiteral("{A}"));
    TQClass_Ostrel_Analyse* P = AddAnalysis(QStringLiteral("{P}"), QString());
    P->SetAnalysisProcessType(TOstrelAnalysisProcessType::ganltp_postprocessing);
    const TQClass_Ostrel_Analyses* Analyses = Config->Ostrel_Analyses();

    TStringList List;
    List.Add(QStringLiteral("kept"));
    // {B} drops out as inactive and {P} because its process type differs; the entry that was there
    // stays in front.
    Analyses->GetActiveAnalysis(List, TOstrelAnalysisProcessType::ganltp_basic);
    EXPECT_EQ(List.CommaText(), QStringLiteral("kept,A,C"));
    EXPECT_EQ(List.Objects(1), A);
    // The same list is filled further, so the post-processing definition lands at index 3, after
    // kept, A and C. As its name is empty, a default text is shown for it.
    Analyses->GetActiveAnalysis(List, TOstrelAnalysisProcessType::ganltp_postprocessing);
    EXPECT_EQ(List.Strings(3), QStringLiteral("Name of assessment"));
    EXPECT_EQ(P->GetPVString(14), QStringLiteral("1"));

    // Both outputs start as "x", so that the empty values after a miss prove they were cleared and
    // not merely left alone.
    QString GUID = QStringLiteral("x"), Name = QStringLiteral("x");
    // The first dependent definition is reported, and being inactive does not exclude it: {B}
    // comes before {C}.
    EXPECT_TRUE(Analyses->IsDependedAnalysis(QStringLiteral("{A}"), GUID, Name));
    EXPECT_EQ(GUID + Name, QStringLiteral("{B}B"));
    EXPECT_FALSE(Analyses->IsDependedAnalysis(QStringLiteral("{C}"), GUID, Name));
    EXPECT_EQ(GUID + Name, QString());
    // nothing depends on an empty GUID, though most definitions depend on nothing
    EXPECT_FALSE(Analyses->IsDependedAnalysis(QString(), GUID, Name));

    // The folder is a global that other code reads too, so its value is kept here and put back
    // after the check.
    const QString Folder = CurrentProgramDataFolder;
    CurrentProgramDataFolder = QStringLiteral("/opt/quarvo/");
    // The placeholder stands for the program data folder. That folder ends in a slash and the text
    // after the placeholder begins with one, yet the result has a single slash between "quarvo"
    // and "kernel".
    A->SetExecuteApplication(QStringLiteral("$%quarvoroot$/kernel/ostrel"));
    EXPECT_EQ(A->GetFinalExecuteApplication(), QStringLiteral("/opt/quarvo/kernel/ostrel"));
    CurrentProgramDataFolder = Folder;

    // a definition added to a list gets a fresh GUID; the GUID is the list's unique property
    auto* Added = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    auto* Other = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    EXPECT_NE(Added->GUID(), Other->GUID());
    EXPECT_TRUE(Added->GUID().startsWith(u'{'));
    TCollectionOptions Options;
    Config->Ostrel_Analyses()->GetCollectionClassInfo(Options);
    EXPECT_EQ(Options.CheckUniqueProperty, 1);
}

// The order of the steps makes the case: the foundation takes the analysis while it has one model,
// and the second model comes afterwards, so the chosen analysis lacks exactly {M2}.
TEST_F(FoundationCatalogueTest, PreDefinedFoundationsGetTheModelNormsTheirAnalysesMiss) {
    TQClass_Ostrel_Analyse* Analyse = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    TQClass_Ostrel_Analyse_Model* M1 = AddModel(Analyse, QStringLiteral("{M1}"), QStringLiteral("Bearing"));
    AddNorm(M1, QStringLiteral("{N1}"), QStringLiteral("EC7"), true);
    TQClass_OstrelO_Foundation* Foundation =
        AddPreDefinedFoundation(AddFoundationType(QStringLiteral("{C1}"), QStringLiteral("{T1}")));
    TQClass_OstrelO_Analyse* Chosen = UserAdds(Foundation->OstrelO_Analyses(), QStringLiteral("{A}"));
    // The default norm {N1} is cleared as a user might do. If the preparation rebuilt existing
    // entries, {N1} would come back and the check below would fail.
    Chosen->ModelNorms()->ModelNorm(0)->SetNormGUIDs(QString());
    // the configuration gains a model with two default norms
    TQClass_Ostrel_Analyse_Model* M2 = AddModel(Analyse, QStringLiteral("{M2}"), QStringLiteral("Settlement"));
    AddNorm(M2, QStringLiteral("{N2}"), QStringLiteral("DIN"), true);
    AddNorm(M2, QStringLiteral("{N3}"), QStringLiteral("BS"), true);

    // The call starts at the foundation classes and reaches the analyses chosen in their
    // pre-defined foundations. Models already present are kept and missing ones are appended.
    Config->Ostrel_FoundationClasses()->PreparePreDefinedFoundations();
    TQClass_OstrelO_ModelNorms* Norms = Chosen->ModelNorms();
    ASSERT_EQ(Norms->Count(), 2);
    EXPECT_EQ(Norms->ModelNorm(0)->NormGUIDs(), QString()) << "a model norm that is there stays as it is";
    EXPECT_EQ(Norms->ModelNorm(1)->ModelGUID(), QStringLiteral("{M2}"));
    EXPECT_EQ(Norms->ModelNorm(1)->NormGUIDs(), QStringLiteral("{N2},{N3}"));
    EXPECT_EQ(Norms->ModelNorm(1)->InputModelNorm()->VariationType(), TInputPropertyVariationType::ipnt_list)
        << "pick list prepared";
}

// The catalogue is filled with at least one entry in many of its nested lists, since a list left
// empty would not show whether its elements survive storing and loading.
TEST_F(FoundationCatalogueTest, ACatalogueSavedTwiceGivesIdenticalBytes) {
    TQClass_Ostrel_Analyse* Analyse = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    TQClass_Ostrel_Analyse_Norm* Norm = AddNorm(AddModel(Analyse, QStringLiteral("{M1}"), QStringLiteral("Bearing")),
                                                QStringLiteral("{N1}"), QStringLiteral("EC7"), true);
    NameFoundationType(Norm, QStringLiteral("{T1}"));
    // An element without values is enough here; what counts is that its class occurs in the stored
    // data.
    Norm->Foundations()->FDType(0)->FoundationPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>();
    Analyse->GetParameterTranslations()->AddClassToCollection<TQClass_Ostrel_ParameterTranslation>()->SetXMLName(
        QStringLiteral("qult"));
    Analyse->GetExeResultTypes()
        ->AddClassToCollection<TQClass_Ostrel_Analyse_ExeResultType>()
        ->SetResultAnalysisTypeGUID(QStringLiteral("{R}"));
    TQClass_Ostrel_FoundationType* Type = AddFoundationType(QStringLiteral("{C1}"), QStringLiteral("{T1}"));
    Type->SetDrawType(TOstrelFoundationDrawType::ostrfddt_spudcan);
    UserAdds(AddPreDefinedFoundation(Type)->OstrelO_Analyses(), QStringLiteral("{A}"));

    const QByteArray First = StoredBytes(*Config);
    auto Back = LoadedFrom<TQClass_Ostrel_Config>(First);
    const QByteArray Second = StoredBytes(*Back);
    // Equal bytes mean that loading has neither dropped, added nor reordered anything that storing
    // writes.
    EXPECT_EQ(Second, First);
    // Equal bytes alone would also result if a property were missing from both, so one value is
    // read from the loaded copy.
    EXPECT_EQ(Back->Ostrel_FoundationClasses()->FoundFoundationType(QStringLiteral("{T1}"))->DrawType(),
              TOstrelFoundationDrawType::ostrfddt_spudcan);
    // The same gap is closed for whole classes: each number listed must occur in the dump, which
    // shows that these nested objects were really written.
    const QStringList Classes = DumpedClasses(Second);
    for (const char* Number :
         {"class=665",  "class=626",  "class=625", "class=624", "class=813", "class=810", "class=801", "class=800",
          "class=799",  "class=798",  "class=797", "class=796", "class=681", "class=989", "class=978", "class=977",
          "class=1092", "class=1091", "class=807", "class=806", "class=809", "class=808"})
        EXPECT_TRUE(Classes.contains(QLatin1String(Number))) << Number;
}

} // namespace
