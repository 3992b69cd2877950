// The analyses of an object with their model norms: adding with the analyses they depend on, refusing deletion,
// following the configuration after loading, the pick lists and their exclusivity rules, validity, the kernel
// parameters, what each context offers, and the stored list.
#include "analyses/OstrelCatalogueFixture.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/StreamRoundTrip.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TInputPropertyVariationType;

// Builds a small catalogue per test, adds analyses to the lists of ground masses, foundations and
// runs with UserAdds, and checks what those lists hold, offer, accept and store. A configuration
// analysis has models and a model has norms; the list entry mirrors this with one ModelNorm per
// model, whose NormGUIDs is the choice as comma-separated GUIDs. The catalogue is built before
// UserAdds, because an added analysis starts with the norms that are default then. Reloading with
// StoredGroundMass and LoadedFrom brings a stored choice into line with the configuration as it is
// at loading. List entries are plain pointers, so their owner must stay alive while they are used.
class ObjectAnalysesTest : public OstrelCatalogueTest {
protected:
    // Analysis {A} "A" with the model {M} "Bearing": norms {N1} EC7 (default), {N2} DIN (default), {N3} BS.
    TQClass_Ostrel_Analyse_Model* BearingAnalysis() {
        // The model is returned so that a test can add further norms or change one before an
        // analysis is added. {N3} is not a default, which lets tests tell the default choice
        // {N1},{N2} from a choice of all three.
        TQClass_Ostrel_Analyse_Model* Model = AddModel(AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A")),
                                                       QStringLiteral("{M}"), QStringLiteral("Bearing"));
        AddNorm(Model, QStringLiteral("{N1}"), QStringLiteral("EC7"), true);
        AddNorm(Model, QStringLiteral("{N2}"), QStringLiteral("DIN"), true);
        AddNorm(Model, QStringLiteral("{N3}"), QStringLiteral("BS"));
        return Model;
    }
    // Each call gives a separate owner with an empty analyses list.
    std::unique_ptr<TestGroundMass> GroundMass() { return CreateRoot<TestGroundMass>(); }
};

QStringList Names(const TQ_Quarvo& AItems) {
    QStringList Result;
    for (int i = 0; i < AItems.Count(); ++i) Result << dynamic_cast<const TQ_Quarvo*>(AItems.At(i))->GetUserClassName();
    return Result;
}

// Keeps the order in which the attributes were written, so a comparison with the result checks the
// order as well as the names.
QStringList AttributeNames(const TXmlNode& ANode) {
    QStringList Result;
    for (const TXmlAttribute& A : ANode.Attributes()) Result << A.Name;
    return Result;
}

TEST_F(ObjectAnalysesTest, AnAddedAnalysisBringsTheChainItDependsOnAndGuardsIt) {
    const struct {
        const char* Name;
        const char* DependsOn;
    } Chain[] = {{"A", ""}, {"B", "{A}"}, {"C", "{B}"}};
    // Each pass adds one analysis with one model and one default norm. For "B" these are {B},
    // depending on {A}, with the model {MB} and the norm {NB}.
    for (const auto& Link : Chain) {
        const QString Name = QLatin1String(Link.Name);
        TQClass_Ostrel_Analyse* Analyse =
            AddAnalysis(QStringLiteral("{%1}").arg(Name), Name, QLatin1String(Link.DependsOn));
        AddNorm(AddModel(Analyse, QStringLiteral("{M%1}").arg(Name), QStringLiteral("Model ") + Name),
                QStringLiteral("{N%1}").arg(Name), Name, true);
    }
    auto Owner = GroundMass();
    TQClass_OstrelO_Analyses* List = Owner->Analyses();
    UserAdds(List, QStringLiteral("{C}"));
    // Only {C} was added. It needs {B}, which needs {A}, and each needed analysis has to stand
    // before the one that needs it.
    EXPECT_EQ(GUIDs(List), QStringList({"{A}", "{B}", "{C}"}));
    // The analyses brought along get their default norm too, not just the one the user picked.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(List->Analyse(i)->ModelNorms()->ModelNorm(0)->NormCount(), 1) << i;
    // A lower bound: further preparations may happen, but there must be at least one for each of
    // the three entries.
    EXPECT_GE(Owner->Prepared, 3);

    QString Message;
    // The call only answers and fills the message; it removes nothing, as the count of 3 below
    // confirms.
    EXPECT_FALSE(List->CanDeleteCollectionItem(List->Analyse(0), Message));
    EXPECT_EQ(Message,
              QStringLiteral("The analysis 'A' is required to perform the analysis 'B' and can not be deleted."));
    EXPECT_EQ(List->Count(), 3);
    // Nothing depends on {C}. The message still holds the refusal from above, so a permitted
    // deletion has to clear it.
    EXPECT_TRUE(List->CanDeleteCollectionItem(List->Analyse(2), Message));
    EXPECT_EQ(Message, QString());
    EXPECT_TRUE(List->IsDependedOnAnalysis(QStringLiteral("{B}")));
    EXPECT_FALSE(List->IsDependedOnAnalysis(QStringLiteral("{C}")));

    std::vector<TQClass_OstrelO_Analyse*> Serie;
    // The series starts at the given analysis and goes down to what it needs: from {C} over {B} to
    // {A}, the reverse of the list order.
    List->GetAnalysisSerie(List->Analyse(2), Serie);
    ASSERT_EQ(Serie.size(), 3u);
    EXPECT_EQ(Serie[2], List->Analyse(0));
}

// Of two configuration analyses that depend on A only the second is in the list: it still guards A.
TEST_F(ObjectAnalysesTest, EveryDependentAnalysisInTheListGuardsTheOneItNeeds) {
    AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    AddAnalysis(QStringLiteral("{B}"), QStringLiteral("B"), QStringLiteral("{A}"));
    AddAnalysis(QStringLiteral("{B2}"), QStringLiteral("B2"), QStringLiteral("{A}"));
    auto Owner = GroundMass();
    TQClass_OstrelO_Analyses* List = Owner->Analyses();
    // This brings {A} but not {B}: adding pulls in what an analysis needs, not others that need
    // the same one. A search that stopped at {B}, the first dependent in the configuration, would
    // leave {A} unguarded.
    UserAdds(List, QStringLiteral("{B2}"));
    ASSERT_EQ(GUIDs(List), QStringList({"{A}", "{B2}"}));
    QString Message;
    EXPECT_FALSE(List->CanDeleteCollectionItem(List->Analyse(0), Message));
    EXPECT_EQ(Message,
              QStringLiteral("The analysis 'A' is required to perform the analysis 'B2' and can not be deleted."));
    EXPECT_TRUE(List->IsDependedOnAnalysis(QStringLiteral("{A}")));
}

TEST_F(ObjectAnalysesTest, AnalysesThatDependOnEachOtherGiveASeriesOfTwo) {
    // Each needs the other, so following the dependencies has no natural end and has to stop at an
    // analysis already met.
    AddAnalysis(QStringLiteral("{X}"), QStringLiteral("X"), QStringLiteral("{Y}"));
    AddAnalysis(QStringLiteral("{Y}"), QStringLiteral("Y"), QStringLiteral("{X}"));
    auto Owner = GroundMass();
    TQClass_OstrelO_Analyses* List = Owner->Analyses();
    UserAdds(List, QStringLiteral("{X}"));
    // {X} brings {Y} in front of itself, and the need of {Y} for {X} must not add a second {X}.
    EXPECT_EQ(GUIDs(List), QStringList({"{Y}", "{X}"}));
    std::vector<TQClass_OstrelO_Analyse*> Serie;
    List->GetAnalysisSerie(List->Analyse(1), Serie);
    // From {X} to {Y}; the next step would be {X} again, which is already in the series.
    ASSERT_EQ(Serie.size(), 2u);
    EXPECT_EQ(Serie[0], List->Analyse(1));
    EXPECT_EQ(Serie[1], List->Analyse(0));
}

TEST_F(ObjectAnalysesTest, AStoredAnalysisFollowsTheModelsOfItsConfiguration) {
    TQClass_Ostrel_Analyse* Analyse = AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    TQClass_Ostrel_Analyse_Model* Kept = AddModel(Analyse, QStringLiteral("{M1}"), QStringLiteral("Kept"));
    // Neither this norm nor those of the old model are defaults, so the stored choices are set by
    // hand below.
    AddNorm(Kept, QStringLiteral("{N1}"), QStringLiteral("EC7"));
    AddModel(Analyse, QStringLiteral("{M3}"), QStringLiteral("Removed"));
    TQClass_Ostrel_Analyse_Model* Old = AddModel(Analyse, OstrelReplacedModelGUID, QStringLiteral("Old"));
    AddNorm(Old, QStringLiteral("{T1}"), QStringLiteral("T1"));
    AddNorm(Old, QStringLiteral("{T2}"), QStringLiteral("T2"));
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_ModelNorms* Stored = Owner->Analyses()->Analyse(0)->ModelNorms();
    Stored->FindModelNorm(QStringLiteral("{M1}"))->SetNormGUIDs(QStringLiteral("{N1}"));
    Stored->FindModelNorm(OstrelReplacedModelGUID)->SetNormGUIDs(QStringLiteral("{T1},{T2}"));
    // Taken before the configuration changes, so the bytes hold the old models while the loading
    // further down meets the new ones.
    const QByteArray Bytes = StoredGroundMass(*Owner);

    // the configuration is updated: a new model in front, one removed, the old model replaced by its successor
    Analyse->GetModels()->FreeCollectionItem(Analyse->GetModels()->FindModel(QStringLiteral("{M3}")));
    Analyse->GetModels()->FreeCollectionItem(Analyse->GetModels()->FindModel(OstrelReplacedModelGUID));
    // Inserted at the front to show that the loaded entries follow the order of the configuration,
    // not the order in which they were stored.
    TQClass_Ostrel_Analyse_Model* New = Analyse->GetModels()->InsertClassToCollection<TQClass_Ostrel_Analyse_Model>(0);
    New->SetGUID(QStringLiteral("{M2}"));
    // A model the stored data does not know gets its default norm, here {N2}.
    AddNorm(New, QStringLiteral("{N2}"), QStringLiteral("DIN"), true);
    TQClass_Ostrel_Analyse_Model* Successor = AddModel(Analyse, OstrelReplacingModelGUID, QStringLiteral("New"));
    // {T1} and {T2} are not defaults here and {T3} is. The expected {T1},{T2} can therefore only
    // come from the choice stored for the old model; an entry made afresh would have {T3}.
    AddNorm(Successor, QStringLiteral("{T1}"), QStringLiteral("T1"), false);
    AddNorm(Successor, QStringLiteral("{T2}"), QStringLiteral("T2"), false);
    AddNorm(Successor, QStringLiteral("{T3}"), QStringLiteral("T3"), true);

    auto Back = LoadedFrom<TestGroundMass>(Bytes);
    const TQClass_OstrelO_ModelNorms* Norms = Back->Analyses()->Analyse(0)->ModelNorms();
    // Two of the three stored entries remain, {M1} under its own GUID and the old model under its
    // successor's. {M3} is dropped and {M2} is new, which gives three again.
    ASSERT_EQ(Norms->Count(), 3);
    const struct {
        const QString Model;
        const char* Norms;
    } Expected[] = {
        {QStringLiteral("{M2}"), "{N2}"}, {QStringLiteral("{M1}"), "{N1}"}, {OstrelReplacingModelGUID, "{T1},{T2}"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Norms->ModelNorm(i)->ModelGUID(), Expected[i].Model) << i;
        EXPECT_EQ(Norms->ModelNorm(i)->NormGUIDs(), QLatin1String(Expected[i].Norms)) << i;
    }
}

TEST_F(ObjectAnalysesTest, StoredNormsThatLeftTheModelAreDroppedOnLoading) {
    BearingAnalysis();
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    // {N3} exists but is no default, and {Gone} is in no model. Loading must remove only {Gone}
    // and must not bring the defaults {N1},{N2} back.
    Owner->Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0)->SetNormGUIDs(QStringLiteral("{N3},{Gone}"));
    auto Back = LoadedFrom<TestGroundMass>(StoredGroundMass(*Owner));
    EXPECT_EQ(Back->Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0)->NormGUIDs(), QStringLiteral("{N3}"));

    // without an owning analysis the stored choice stays
    auto Lone = CreateRoot<TQClass_OstrelO_ModelNorm>();
    Lone->SetModelGUID(QStringLiteral("{M}"));
    Lone->SetNormGUIDs(QStringLiteral("{N3},{Gone}"));
    // With no analysis around it there is no model to compare the GUIDs with, so even {Gone} has
    // to survive.
    EXPECT_EQ(LoadedFrom<TQClass_OstrelO_ModelNorm>(StoredBytes(*Lone))->NormGUIDs(), QStringLiteral("{N3},{Gone}"));
}

TEST_F(ObjectAnalysesTest, TheKernelParameterOfAModelNormFollowsItsNormCount) {
    BearingAnalysis();
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_ModelNorms* Norms = Owner->Analyses()->Analyse(0)->ModelNorms();
    TQClass_OstrelO_ModelNorm* Norm = Norms->ModelNorm(0);
    // Two norms make a list with a "values" attribute, one norm a constant with "value". An empty
    // choice is written as a constant with an empty value but counts as 0 variations.
    const struct {
        const char* GUIDs;
        bool UseInName;
        QStringList Attributes;
        const char* Value;
        TInputPropertyVariationType Kind;
        int Variations;
    } Cases[] = {
        {"{N1},{N3}", false, {"guid", "name", "variation", "values", "type"}, "ec7,bs", ipnt_list, 2},
        {"{N2}", true, {"guid", "name", "use-in-object-ids", "value", "type"}, "din", ipnt_constant, 1},
        {"", false, {"guid", "name", "value", "type"}, "", ipnt_constant, 0},
    };
    for (const auto& Case : Cases) {
        Norm->SetNormGUIDs(QLatin1String(Case.GUIDs));
        Norm->SetUseNormInAnalysisName(Case.UseInName);
        // Brings the input value into line with the norms and the name flag set just above, so it
        // has to run before the XML is written and the variation type is read.
        Norm->PrepareInputModelNorm();
        // A new parent for each case, so that one child means one parameter for the one model.
        TXmlNode Parent(QStringLiteral("Action"));
        Norms->OstrelXML(&Parent);
        ASSERT_EQ(Parent.ChildCount(), 1);
        const TXmlNode& Parameter = *Parent.Child(0);
        EXPECT_EQ(Parameter.Name, QStringLiteral("parameter"));
        EXPECT_EQ(AttributeNames(Parameter), Case.Attributes) << Case.GUIDs;
        EXPECT_EQ(Parameter.Attribute(QStringLiteral("guid")), QStringLiteral("{M}"));
        // Names go to the kernel in lower case: the model "Bearing" becomes "bearing" and the
        // norms "EC7,BS" become "ec7,bs".
        EXPECT_EQ(Parameter.Attribute(QStringLiteral("name")), QStringLiteral("bearing"));
        EXPECT_EQ(Parameter.Attribute(Case.Variations == 2 ? QStringLiteral("values") : QStringLiteral("value")),
                  QLatin1String(Case.Value));
        EXPECT_EQ(Parameter.Attribute(QStringLiteral("type")), QStringLiteral("enum"));
        EXPECT_EQ(Norm->InputModelNorm()->VariationType(), Case.Kind) << Case.GUIDs;
        EXPECT_EQ(Norms->VariationCount(), Case.Variations) << Case.GUIDs;
    }
    // The last case left the choice empty, which the display name shows as question marks.
    EXPECT_EQ(Norm->GetUserClassName(), QStringLiteral("Bearing : ???"));
    Norm->SetNormGUIDs(QStringLiteral("{N1},{N3}"));
    EXPECT_EQ(Norm->GetUserClassName(), QStringLiteral("Bearing : EC7,BS"));
}

TEST_F(ObjectAnalysesTest, AnExclusiveNormIsChosenOnlyOnItsOwnInItsContext) {
    TQClass_Ostrel_Analyse_Model* Model = BearingAnalysis();
    TQClass_Ostrel_Analyse_Norm* Exclusive = AddNorm(Model, QStringLiteral("{E}"), QStringLiteral("Ex"));
    Exclusive->SetPVBoolean(12, true); // exclusive for a foundation only
    TQClass_Ostrel_FoundationType* Type = AddFoundationType(QStringLiteral("{C}"), QStringLiteral("{T}"));
    // Runs after {E} was added, so all four norms apply to the foundation type and only the
    // exclusivity rule can remove one from an offer.
    for (int n = 0; n < Model->Ostrel_Norms()->Count(); ++n)
        NameFoundationType(Model->Ostrel_Norms()->Norm(n), QStringLiteral("{T}"));
    TQClass_OstrelO_Foundation* Foundation = AddPreDefinedFoundation(Type);
    UserAdds(Foundation->OstrelO_Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_ModelNorm* InFoundation = Foundation->OstrelO_Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_ModelNorm* InGroundMass = Owner->Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);

    // For a list, "Ex" may not join {N1}, so it is not offered; once {E} is chosen, it is the only
    // one offered. A constant holds a single norm and a pick replaces it, so all four are offered.
    // The ground mass ignores the foundation flag.
    const struct {
        TQClass_OstrelO_ModelNorm* Norm;
        const char* Chosen;
        TInputPropertyVariationType Kind;
        QStringList Offered;
    } Cases[] = {
        {InFoundation, "{N1}", ipnt_list, {"EC7", "DIN", "BS"}},
        {InFoundation, "{N1}", ipnt_listAllButton, {"EC7", "DIN", "BS"}},
        {InFoundation, "{N1}", ipnt_constant, {"EC7", "DIN", "BS", "Ex"}},
        {InFoundation, "{E},{N1}", ipnt_list, {"Ex"}},
        {InGroundMass, "{N1}", ipnt_list, {"EC7", "DIN", "BS", "Ex"}},
    };
    for (const auto& Case : Cases) {
        Case.Norm->SetNormGUIDs(QLatin1String(Case.Chosen));
        // A new collection for each case, because the offered norms are added to it.
        auto Items = CreateRoot<TQClass_QuarvoCollection>();
        Case.Norm->GetPossibleNormConfigs(Items.get(), Case.Kind);
        EXPECT_EQ(Names(*Items), Case.Offered) << Case.Chosen << " " << int(Case.Kind);
    }
    // in a ground mass the ground-model flag governs
    Exclusive->SetPVBoolean(11, true);
    // The same choice and kind as in the last case above; only flag 11 is new, and "Ex" disappears
    // from the offer.
    InGroundMass->SetNormGUIDs(QStringLiteral("{N1}"));
    auto Items = CreateRoot<TQClass_QuarvoCollection>();
    InGroundMass->GetPossibleNormConfigs(Items.get(), ipnt_list);
    EXPECT_EQ(Names(*Items), QStringList({"EC7", "DIN", "BS"}));
    // a norm chosen alone keeps no list choice
    InFoundation->SetNormGUIDs(QStringLiteral("{E}"));
    InFoundation->PrepareInputModelNorm();
    // Both the shown and the kept list have to be empty, since the kept one is what returns when
    // the user switches back to a list.
    EXPECT_EQ(InFoundation->InputModelNorm()->InputValueList(), QString());
    EXPECT_EQ(InFoundation->SaveInputValueList, QString());
}

TEST_F(ObjectAnalysesTest, ModelNormsAreCheckedOnlyInsideAGenerator) {
    TQClass_Ostrel_Analyse_Model* Model = BearingAnalysis();
    // Flag 11 is the one that counts in a ground mass, so {E} is exclusive for the owner used
    // below.
    AddNorm(Model, QStringLiteral("{E}"), QStringLiteral("Ex"))->SetPVBoolean(11, true);
    // The second analysis has a default norm, so adding it later changes the number of analyses
    // without leaving a choice empty.
    AddNorm(AddModel(AddAnalysis(QStringLiteral("{D}"), QStringLiteral("D")), QStringLiteral("{MD}"),
                     QStringLiteral("Other")),
            QStringLiteral("{ND}"), QStringLiteral("ND"), true);
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_Analyse* A = Owner->Analyses()->Analyse(0);
    TQClass_OstrelO_ModelNorm* Norm = A->ModelNorms()->ModelNorm(0);
    // Norm is captured by reference: once it points to the foundation's model norm further down,
    // the same lambda checks that one. The result is "valid" or the error text.
    auto Check = [&Norm](const char* AGUIDs) {
        Norm->SetNormGUIDs(QLatin1String(AGUIDs));
        TTQ_ValidInfo Info;
        return Norm->ClassIsValid(Norm, Info) ? QStringLiteral("valid") : Info.ErrorMessage;
    };
    EXPECT_EQ(Check(""), QStringLiteral("Bearing:\r\n\r\nInput required!"));
    EXPECT_EQ(Check("{E}"), QStringLiteral("valid")) << "one analysis allows exclusive norms";
    UserAdds(Owner->Analyses(), QStringLiteral("{D}"));
    // {A} and {D} do not depend on each other, so with both in the list exclusive norms are no
    // longer allowed. The choice that was valid a moment ago is refused, and the message names
    // "Ex" but not EC7.
    EXPECT_FALSE(A->ExclusiveModelsAllowed());
    EXPECT_EQ(Check("{N1},{E}"), QStringLiteral("A\r\n\r\nThe following exclusive models may not be used:\r\n\r\n"
                                                "Bearing: Ex"));
    QString Lines;
    // Delivers the "model: norm" line that also ends the message above.
    EXPECT_TRUE(A->ModelNorms()->HasExclusiveModels(Lines));
    EXPECT_EQ(Lines, QStringLiteral("Bearing: Ex"));
    EXPECT_EQ(Check("{N1}"), QStringLiteral("valid"));
    // The empty choice refused at the start now passes, so the check depends on the owner being a
    // generator.
    Owner->Generator = false;
    EXPECT_EQ(Check(""), QStringLiteral("valid"));

    // a norm that does not apply to the foundation type
    TQClass_Ostrel_FoundationType* Type = AddFoundationType(QStringLiteral("{C}"), QStringLiteral("{T}"));
    // Only {N1} is named for the type {T}. {N2} therefore does not apply to the foundation, and
    // the message for {N1},{N2} lists DIN alone.
    NameFoundationType(Model->Ostrel_Norms()->FindNorm(QStringLiteral("{N1}")), QStringLiteral("{T}"));
    TQClass_OstrelO_Foundation* Foundation = AddPreDefinedFoundation(Type);
    UserAdds(Foundation->OstrelO_Analyses(), QStringLiteral("{A}"));
    Norm = Foundation->OstrelO_Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);
    EXPECT_EQ(Check("{N1}"), QStringLiteral("valid"));
    EXPECT_EQ(Check("{N1},{N2}"), QStringLiteral("A\r\nBearing\r\nDIN\r\n\r\nThis combination of analysis type, model "
                                                 "and norm can not be carried out for this foundation."));
    // The third line of the message names the norm. {NX} has no configuration to take a name from,
    // so its GUID stands there instead.
    EXPECT_EQ(Check("{NX}").section(QStringLiteral("\r\n"), 2, 2), QStringLiteral("{NX}"));

    // an analysis without configuration, and an empty list inside a generator
    TTQ_ValidInfo Info;
    // The new entry has no GUID and so finds no configuration. It is refused although the owner's
    // generator flag is already off, unlike an empty norm choice.
    auto* Unknown = Owner->Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>();
    EXPECT_FALSE(Unknown->ClassIsValid(Unknown, Info));
    EXPECT_EQ(Info.ErrorMessage,
              QStringLiteral("Please add an analysis and select the desired standards on the models."));
    auto Empty = GroundMass();
    // An empty list is an error in a generator only; the same list passes once the flag is off.
    EXPECT_FALSE(Empty->Analyses()->ClassIsValid(Empty->Analyses(), Info));
    Empty->Generator = false;
    EXPECT_TRUE(Empty->Analyses()->ClassIsValid(Empty->Analyses(), Info));
}

TEST_F(ObjectAnalysesTest, DependentAnalysesAllowExclusiveNorms) {
    AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    AddAnalysis(QStringLiteral("{B}"), QStringLiteral("B"), QStringLiteral("{A}"));
    AddAnalysis(QStringLiteral("{D}"), QStringLiteral("D"));
    auto Owner = GroundMass();
    // Brings {A} along, so the list ends up with a linked pair and, in {D}, an analysis without
    // any link.
    UserAdds(Owner->Analyses(), QStringLiteral("{B}"));
    UserAdds(Owner->Analyses(), QStringLiteral("{D}"));
    TQClass_OstrelO_Analyses* List = Owner->Analyses();
    ASSERT_EQ(GUIDs(List), QStringList({"{A}", "{B}", "{D}"}));
    EXPECT_TRUE(List->Analyse(0)->ExclusiveModelsAllowed()) << "another depends on it";
    EXPECT_TRUE(List->Analyse(1)->ExclusiveModelsAllowed()) << "it depends on another";
    // {D} is neither needed by another entry nor in need of one, and it is not alone in the list,
    // so the exception for linked analyses does not reach it.
    EXPECT_FALSE(List->Analyse(2)->ExclusiveModelsAllowed());
    EXPECT_TRUE(CreateRoot<TQClass_OstrelO_Analyse>()->ExclusiveModelsAllowed()) << "no list";
}

TEST_F(ObjectAnalysesTest, SetFromXMLValueIgnoresCaseAndInactiveNorms) {
    TQClass_Ostrel_Analyse_Model* Model = BearingAnalysis();
    // An inactive norm cannot be taken from XML, so "bs" must find nothing although it matches BS
    // by name.
    Model->Ostrel_Norms()->FindNorm(QStringLiteral("{N3}"))->SetIsActive(false);
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_ModelNorm* Norm = Owner->Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);
    const struct {
        const char* XML;
        const char* GUIDs;
    } Cases[] = {{"DIN", "{N2}"}, {"Ec7", "{N1}"}, {"bs", ""}, {"other", ""}};
    for (const auto& Case : Cases) {
        // Each case starts from two chosen norms. An empty result thus shows that a value without
        // a match clears the choice instead of leaving it, and that a match replaces both.
        Norm->SetNormGUIDs(QStringLiteral("{N1},{N2}"));
        Norm->SetFromXMLValue(QLatin1String(Case.XML));
        EXPECT_EQ(Norm->NormGUIDs(), QLatin1String(Case.GUIDs)) << Case.XML;
    }
}

TEST_F(ObjectAnalysesTest, ThePickListTakesTheChoiceBackIntoTheModelNorm) {
    BearingAnalysis();
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_Analyse* Analyse = Owner->Analyses()->Analyse(0);
    TQClass_OstrelO_ModelNorm* Norm = Analyse->ModelNorms()->ModelNorm(0);
    EXPECT_EQ(Norm->NormGUIDs(), QStringLiteral("{N1},{N2}"));
    // In a ground mass the model name gets a prefix; the run further down shows plain "Bearing".
    EXPECT_EQ(Norm->InputModelNorm()->PropertyDefinitions()->Description(), QStringLiteral("Applicable bearing"));
    EXPECT_FALSE(Norm->InputModelNorm()->ShowUseInAnalysisName);

    // With false the choice takes in the norms that are not defaults, so {N3} joins. As a list
    // choice it is also kept in SaveInputValueList.
    Analyse->SelectAllOrDefaultNorms(false);
    EXPECT_EQ(Norm->NormGUIDs(), QStringLiteral("{N1},{N2},{N3}"));
    EXPECT_EQ(Norm->SaveInputValueList, QStringLiteral("{N1},{N2},{N3}"));
    // switched to one norm, the picked norm is taken; back to a list, the kept list choice
    TQClass_InputPropertyValue* Value = Norm->InputModelNorm();
    Value->SetVariationType(ipnt_constant);
    auto Picked = CreateRoot<TQClass_QuarvoCollection>();
    Norm->GetPossibleNormConfigs(Picked.get(), ipnt_constant);
    // Calls the change handler directly in place of a pick. The offer follows the model's order,
    // so item 2 is {N3}. It becomes the only chosen norm, while the kept list stays as it was.
    Value->OnPropertyValueChange(Value, dynamic_cast<TQ_Quarvo*>(Picked->At(2)));
    EXPECT_EQ(Norm->NormGUIDs(), QStringLiteral("{N3}"));
    Value->SetVariationType(ipnt_list);
    // Property 8 of the input value is the use-in-name flag. The handler must carry it into the
    // model norm even when it is called without a picked norm.
    Value->SetPVBoolean(8, true);
    // No norm is passed, so the choice comes from the kept list: {N3} alone becomes {N1},{N2},{N3}
    // again.
    Value->OnPropertyValueChange(Value, nullptr);
    EXPECT_EQ(Norm->NormGUIDs(), QStringLiteral("{N1},{N2},{N3}"));
    EXPECT_TRUE(Norm->UseNormInAnalysisName());

    TestAnalysisObject Site = AnalysisObject();
    UserAdds(Site.Execution->OstrelO_Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_ModelNorm* InExecution = Site.Execution->OstrelO_Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);
    EXPECT_EQ(InExecution->InputModelNorm()->PropertyDefinitions()->Description(), QStringLiteral("Bearing"));
    EXPECT_TRUE(InExecution->InputModelNorm()->AllowEdit);
    // The new option alone does not lock the input; AllowEdit changes when the input value is
    // prepared again.
    Site.Object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 2, true);
    InExecution->PrepareInputModelNorm();
    EXPECT_FALSE(InExecution->InputModelNorm()->AllowEdit);
}

TEST_F(ObjectAnalysesTest, TheNeededParametersAreTheRequiredNormsOfEveryModel) {
    BearingAnalysis();
    // Required holds what is asked for and Object what is there; the question goes from the first
    // to the second.
    auto Required = GroundMass();
    auto Object = GroundMass();
    EXPECT_FALSE(Required->Analyses()->HasNeededParams(*Object->Analyses())) << "nothing required";
    UserAdds(Required->Analyses(), QStringLiteral("{A}"));
    EXPECT_FALSE(Required->Analyses()->HasNeededParams(*Object->Analyses())) << "analysis missing";
    UserAdds(Object->Analyses(), QStringLiteral("{A}"));
    TQClass_OstrelO_ModelNorm* Needed = Required->Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);
    TQClass_OstrelO_ModelNorm* Chosen = Object->Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);
    // A norm chosen in addition does no harm, so {N1} is met by {N1},{N2}. {N3} is missing in the
    // second case. An empty requirement gives false, not true, so false can also mean that nothing
    // was asked for.
    const struct {
        const char* Needed;
        const char* Chosen;
        bool Result;
    } Cases[] = {{"{N1}", "{N1},{N2}", true}, {"{N1},{N3}", "{N1},{N2}", false}, {"", "{N1}", false}};
    for (const auto& Case : Cases) {
        Needed->SetNormGUIDs(QLatin1String(Case.Needed));
        Chosen->SetNormGUIDs(QLatin1String(Case.Chosen));
        EXPECT_EQ(Required->Analyses()->HasNeededParams(*Object->Analyses()), Case.Result) << Case.Needed;
    }
}

TEST_F(ObjectAnalysesTest, EachListOffersTheAnalysesOfItsContext) {
    TQClass_Ostrel_Analyse_Norm* ForType = AddNorm(AddModel(AddAnalysis(QStringLiteral("{F}"), QStringLiteral("F")),
                                                            QStringLiteral("{MF}"), QStringLiteral("Piles")),
                                                   QStringLiteral("{NF}"), QStringLiteral("NF"), true);
    AddAnalysis(QStringLiteral("{G}"), QStringLiteral("G"));
    // Inactive, so it must not appear in any offer below.
    AddAnalysis(QStringLiteral("{I}"), QStringLiteral("I"))->SetIsActive(false);
    AddAnalysis(QStringLiteral("{H}"), QStringLiteral("H"));
    TQClass_Ostrel_Analyse* Post = AddAnalysis(QStringLiteral("{P}"), QStringLiteral("P"));
    Post->SetAnalysisProcessType(TOstrelAnalysisProcessType::ganltp_postprocessing);
    AddNorm(AddModel(Post, QStringLiteral("{MP}"), QStringLiteral("Post")), QStringLiteral("{NP}"),
            QStringLiteral("NP"));
    NameFoundationType(ForType, QStringLiteral("{T}"));
    // {F} and {P} both have a norm for the type {T}; {G} and {H} have no models at all. This is
    // what separates the offers in a foundation.
    NameFoundationType(Post->GetModels()->Model(0)->Ostrel_Norms()->Norm(0), QStringLiteral("{T}"));
    TQClass_OstrelO_Foundation* Foundation =
        AddPreDefinedFoundation(AddFoundationType(QStringLiteral("{C}"), QStringLiteral("{T}")));
    auto Mass = GroundMass();
    TestAnalysisObject BasicSite = AnalysisObject();
    TestAnalysisObject PostSite = AnalysisObject(QStringLiteral("Q1GRPANL"));
    TQClass_OstrelO_Analyses* BasicList = BasicSite.Execution->OstrelO_Analyses();
    TQClass_OstrelO_Analyses* PostList = PostSite.Execution->OstrelO_Analyses();

    // Fills a new collection with what the list offers and returns the GUIDs. It uses EXPECT
    // because a failing ASSERT can only leave a function that returns void.
    auto Offered = [](TQClass_OstrelO_Analyses* AList) {
        auto Items = CreateRoot<TQClass_QuarvoCollection>();
        EXPECT_EQ(AList->ListViewUI_SelectNewClass(Items.get()), QStringLiteral("Analysis types"));
        QStringList Result;
        for (int i = 0; i < Items->Count(); ++i) Result << dynamic_cast<TQClass_OstrelO_Analyse*>(Items->At(i))->GUID();
        return Result;
    };
    // A foundation goes by its type and not by the process type, so the post-processing {P} is
    // offered here, while the ground mass and the basic run leave it out.
    EXPECT_EQ(Offered(Foundation->OstrelO_Analyses()), QStringList({"{F}", "{P}"}));
    EXPECT_EQ(Offered(Mass->Analyses()), QStringList({"{F}", "{G}", "{H}"}));
    EXPECT_EQ(Offered(PostList), QStringList({"{P}"}));
    EXPECT_EQ(Offered(BasicList), QStringList({"{F}", "{G}", "{H}"}));
    UserAdds(BasicList, QStringLiteral("{G}"));
    EXPECT_EQ(Offered(BasicList), QStringList({"{H}"})) << "F's first foundation class differs from G's none";
    UserAdds(Mass->Analyses(), QStringLiteral("{G}"));
    // The ground mass drops only the {G} it already has. It keeps offering {F}, which the run with
    // the same addition no longer does.
    EXPECT_EQ(Offered(Mass->Analyses()), QStringList({"{F}", "{H}"}));
    Foundation->SetFoundationTypeGUID(QStringLiteral("{unknown}"));
    // Without a known foundation type no analysis can apply, so the offer is empty.
    EXPECT_EQ(Offered(Foundation->OstrelO_Analyses()), QStringList());

    // The list's own name depends on the kind of run, while the title of the pick list was the
    // same for both.
    EXPECT_EQ(PostList->GetUserClassName(), QStringLiteral("Post processing analysis types"));
    EXPECT_EQ(BasicList->GetUserClassName(), QStringLiteral("Analysis types"));
}

TEST_F(ObjectAnalysesTest, APostProcessingAnalysisOpensTheHintFrame) {
    AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A"));
    AddAnalysis(QStringLiteral("{P}"), QStringLiteral("P"))
        ->SetAnalysisProcessType(TOstrelAnalysisProcessType::ganltp_postprocessing);
    // Comes before the frame lookup below, which searches the registered frame classes.
    RegisterProgramPropertyFrames();
    auto Execution = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    TQClass_OstrelO_Analyse* Post = UserAdds(Execution->OstrelO_Analyses(), QStringLiteral("{P}"));
    TQClass_OstrelO_Analyse* Basic = UserAdds(Execution->OstrelO_Analyses(), QStringLiteral("{A}"));
    // The post-processing analysis is sent to the hint frame, while the basic one names its own
    // class as frame class. Both stand in the same run, so the difference comes from the analysis.
    const TQ3PropertyFrameClass PostFrame = QuarvoFrameClasses().FindClass(Post, nullptr);
    ASSERT_NE(PostFrame, nullptr);
    EXPECT_EQ(PostFrame->Name, QStringLiteral("TQFRM_HintEigenschaften"));
    EXPECT_EQ(Basic->GetFrameClass(nullptr), TQClass_OstrelO_Analyse::Class());
}

TEST_F(ObjectAnalysesTest, AnAnalysesListSavedTwiceGivesIdenticalBytes) {
    BearingAnalysis();
    auto Owner = GroundMass();
    UserAdds(Owner->Analyses(), QStringLiteral("{A}"));
    // A value other than the initial one, so that the comparison covers more than an untouched
    // entry.
    Owner->Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0)->SetUseNormInAnalysisName(true);
    const QByteArray First = StoredBytes(*Owner->Analyses());
    // The list makes the trip inside its ground mass and is then stored alone, like the first
    // time. An entry added, lost or moved in loading would change the bytes. The loaded owner is a
    // temporary, but it lives to the end of this statement, long enough for StoredBytes to read
    // its list.
    const QByteArray Second = StoredBytes(*LoadedFrom<TestGroundMass>(StoredGroundMass(*Owner))->Analyses());
    EXPECT_EQ(Second, First);

    TCollectionOptions Options;
    Owner->Analyses()->GetCollectionClassInfo(Options);
    EXPECT_EQ(Options.PropsMsg, 296);
    EXPECT_TRUE(Options.NeedFullRefresh);
    TTG_ClipboardInfo Clipboard;
    Owner->Analyses()->GetClipboardInfo(Owner->Analyses()->ClassType(), Clipboard);
    EXPECT_EQ(Clipboard.ClipboardInfo, TClipInsertOptions::FromUInt64(16));
}

} // namespace
