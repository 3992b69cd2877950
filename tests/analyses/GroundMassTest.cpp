// Ground masses and their ground units: the bottoms kept in order when units are added, changed and deleted, older
// stored behaviours, the behaviours every analysis allows, validity, the parameter lists from the chosen norms,
// variation counts and the kernel element.
#include "analyses/OstrelCatalogueFixture.h"
#include "base/EQuarvoError.h"
#include "core/TTQ_ValidInfo.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TInputPropertyVariationType;

// The catalogue finds a parameter by this text, so the two must differ from each other and from
// the bottom depth's GUID.
const QString PhiGUID = QStringLiteral("{PHI}");
const QString CohGUID = QStringLiteral("{COH}");

// Adds the parameters and dictionaries that ground units need to the catalogue fixture. A test
// then builds analyses with GroundAnalysis, gives them to Mass with UserAdds and adds units. Mass
// behaves as a generator until a test sets Generator to false, which changes validity, naming and
// the kernel element.
class GroundMassTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        // Every unit needs this parameter for its bottom. Without it PrepareGroundUnitProperties
        // raises an error, as a test below shows.
        AddParameter(OstrelBottomDepthGUID, QStringLiteral("GMM_ZBOT"));
        AddParameter(PhiGUID, QStringLiteral("PHI"));
        AddParameter(CohGUID, QStringLiteral("COH"));
        // the codes in their order
        AddCode(Config->DictionaryGroundBehaviour(), QStringLiteral("c"), QStringLiteral("Cohesive"));
        AddCode(Config->DictionaryGroundBehaviour(), QStringLiteral("f"), QStringLiteral("Frictional"));
        AddCode(Config->DictionaryGroundBehaviour(), QStringLiteral("r"), QStringLiteral("Rock"));
        // This is the only ground type in the dictionary. "Clay", used in many tests, is therefore
        // free text that stays as entered.
        AddCode(Config->DictionaryGroundType(), QStringLiteral("S"), QStringLiteral("Sand"));
    }

    // An analysis with one model and one default norm whose ground model asks for PHI and, for each behaviour
    // (code and display order), for COH.
    void GroundAnalysis(const QString& AGUID, std::initializer_list<std::pair<const char*, int>> ABehaviours) {
        // The GUIDs of model and norm are derived from the analysis: "{A}" gives "{A}M" and
        // "{A}N". The norm is added as the default, so a test that adds the analysis need not
        // choose one.
        TQClass_Ostrel_Analyse_Norm* Norm =
            AddNorm(AddModel(AddAnalysis(AGUID, AGUID), AGUID + u'M', QStringLiteral("Model")), AGUID + u'N',
                    QStringLiteral("Norm"), true);
        // PHI hangs on the ground model and so appears once for the whole mass. COH hangs on each
        // behaviour and so appears on each unit that has that behaviour.
        Refer(Norm->GroundModel()->GMInputPropertyRefs(), PhiGUID);
        for (const auto& [Code, Order] : ABehaviours) {
            auto* Behaviour =
                Norm->GroundModel()->GroundBehaviours()->AddClassToCollection<TQClass_Ostrel_Analyse_GM_GBehaviour>();
            // Field 1 takes the behaviour's code and field 3 its display order.
            Behaviour->SetPVString(1, QLatin1String(Code));
            Behaviour->SetPVInt16(3, qint16(Order));
            Refer(Behaviour->InputPropertyRefs(), CohGUID);
        }
    }
    TQClass_OstrelO_GroundUnit* AddUnit() const { return Units()->AddClassToCollection<TQClass_OstrelO_GroundUnit>(); }
    TQClass_OstrelO_GroundUnits* Units() const { return Mass->OstrelO_GroundUnits(); }
    std::vector<double> Bottoms() const {
        std::vector<double> Result;
        for (int i = 0; i < Units()->Count(); ++i) Result.push_back(Units()->Unit(i)->Bottom());
        return Result;
    }
    // Inserted as the collection frame's insert button does: declared, moved to its place, then told it was added.
    void Insert(int AIndex) const {
        // With three units and AIndex 1, the new unit is created at index 3, moved to index 1 and
        // the sort IDs are renumbered. The notification comes last because the unit's bottom, and
        // the shift of those below, depend on its final place.
        Units()->InitQuarvoClass(TQClass_OstrelO_GroundUnit::Class(), 0);
        Units()->MoveItem(Units()->Count() - 1, AIndex);
        Units()->SetSortIDsByOrder();
        Units()->Unit(AIndex)->AfterAddCollectionItem();
    }
    // Deleted as the collection frame deletes it.
    void Delete(int AIndex) const {
        TQClass_OstrelO_GroundUnit* Item = Units()->Unit(AIndex);
        bool Removed = false;
        // The notification runs while the unit is still in the list, since its thickness and the
        // units below it are needed to close the gap. After the next call Item is gone and must
        // not be used.
        Units()->BeforeDeleteCollectionItem(Item, Removed);
        Units()->FreeCollectionItem(Item);
    }

    // Created together with the fixture object, that is, before SetUp fills the catalogue.
    std::unique_ptr<TestGroundMass> Mass = CreateRoot<TestGroundMass>();
};

QStringList Lines(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList[i];
    return Result;
}

TEST_F(GroundMassTest, UnitsBelowAChangeKeepTheirThicknesses) {
    AddUnit();
    // The first unit starts at the surface, and each new unit gets a thickness of 1 below the last
    // bottom.
    EXPECT_EQ(Units()->Unit(0)->Top(), 0);
    EXPECT_EQ(Bottoms(), (std::vector<double>{1}));
    AddUnit();
    AddUnit();
    EXPECT_EQ(Bottoms(), (std::vector<double>{1, 2, 3}));

    // inserting pushes every unit below it down by 1
    Insert(1);
    // The new unit reaches from 1 to 2, and the old bottoms 2 and 3 become 3 and 4.
    EXPECT_EQ(Bottoms(), (std::vector<double>{1, 2, 3, 4}));

    // the first unit from 1 to 3 moves every later bottom by 2
    Units()->Unit(0)->SetBottom(3);
    EXPECT_EQ(Bottoms(), (std::vector<double>{3, 4, 5, 6}));
    // The bottom is also held as an input value in BottomVariant, and a shift has to move both.
    EXPECT_DOUBLE_EQ(Units()->Unit(3)->BottomVariant()->RealValue(), 6);

    // deleting the unit of thickness 3 moves the units below it up by 3; the last one goes alone
    Delete(0);
    // The bottoms 4, 5 and 6 each lose the 3 of the deleted unit.
    EXPECT_EQ(Bottoms(), (std::vector<double>{1, 2, 3}));
    Delete(2);
    EXPECT_EQ(Bottoms(), (std::vector<double>{1, 2}));

    // the conversion takes the bottom from its input without shifting the units below
    Units()->Unit(0)->BottomVariant()->SetRealValue(1.5);
    Mass->UNITS_GRAPHIC_UnitSystemConvert(QString());
    // The first bottom goes from 1 to 1.5, yet the second stays at 2. SetBottom would have moved
    // it to 2.5.
    EXPECT_EQ(Bottoms(), (std::vector<double>{1.5, 2}));
    EXPECT_TRUE(Units()->Unit(0)->FDoRecalc);
}

TEST_F(GroundMassTest, OlderStoredUnitsLoadWithCodesAndLongTexts) {
    // Each row gives the stored behaviour and type, then the code and type name expected after
    // loading. Full behaviour texts become codes regardless of case: "ROCK" gives r, "drained" f
    // and "Undrained" c, while the unknown "loose" stays as it is. For types only the exact code
    // "S" is resolved to "Sand"; "s" does not match and is shown unchanged.
    const struct {
        const char* Behaviour;
        const char* Type;
        const char* Code;
        const char* TypeName;
    } Cases[] = {
        {"Cohesive", "S", "c", "Sand"},    {"ROCK", "s", "r", "s"},           {"drained", "Sand", "f", "Sand"},
        {"Undrained", "", "c", ""},        {"Frictional", "Clay", "f", "Clay"}, {"c", "S", "c", "Sand"},
        {"loose", "S", "loose", "Sand"},
    };
    for (const auto& Case : Cases) {
        auto Unit = CreateRoot<TQClass_OstrelO_GroundUnit>();
        Unit->SetGroundBehaviour(QLatin1String(Case.Behaviour));
        Unit->SetGroundType(QLatin1String(Case.Type));
        // The unit goes through its stored bytes into a new object, because the conversion belongs
        // to loading.
        auto Back = LoadedFrom<TQClass_OstrelO_GroundUnit>(StoredBytes(*Unit));
        EXPECT_EQ(Back->GroundBehaviour(), QLatin1String(Case.Code)) << Case.Behaviour;
        EXPECT_EQ(Back->GroundTypeName(), QLatin1String(Case.TypeName)) << Case.Type;
    }
}

TEST_F(GroundMassTest, TheReplacedParameterIsCopiedUnderBothSuccessors) {
    auto Unit = CreateRoot<TQClass_OstrelO_GroundUnit>();
    auto* Old = Unit->InputPropertiesValues()->AddClassToCollection<TQClass_InputPropertyValue>();
    Old->SetPVString(1, OstrelOldUnitParameterGUID);
    Old->SetInputValue(QStringLiteral("12.5"));
    // The second successor already has its own value, which the copying must not overwrite.
    auto* Present = Unit->InputPropertiesValues()->AddClassToCollection<TQClass_InputPropertyValue>();
    Present->SetPVString(1, OstrelNewUnitParameterGUID2);
    Present->SetInputValue(QStringLiteral("7"));

    auto Back = LoadedFrom<TQClass_OstrelO_GroundUnit>(StoredBytes(*Unit));
    const TQClass_InputPropertiesValues* Values = Back->InputPropertiesValues();
    // The old value stays, the first successor is added with a copy of 12.5, and the second keeps
    // its 7, which makes three entries.
    ASSERT_EQ(Values->Count(), 3);
    EXPECT_EQ(Values->GetPropertyValueByGUID(OstrelOldUnitParameterGUID)->InputValue(), QStringLiteral("12.5"));
    EXPECT_EQ(Values->GetPropertyValueByGUID(OstrelNewUnitParameterGUID1)->InputValue(), QStringLiteral("12.5"));
    EXPECT_EQ(Values->GetPropertyValueByGUID(OstrelNewUnitParameterGUID2)->InputValue(), QStringLiteral("7"));
}

TEST_F(GroundMassTest, OnlyBehavioursEveryAnalysisAllowsAreOfferedInDisplayOrder) {
    GroundAnalysis(QStringLiteral("{A}"), {{"f", 1}, {"c", 2}});
    GroundAnalysis(QStringLiteral("{B}"), {{"c", 1}, {"r", 2}});
    GroundAnalysis(QStringLiteral("{C}"), {{"f", 10}, {"c", 2}, {"r", 3}});
    TQClass_OstrelO_GroundUnit* Unit = AddUnit();
    TStringList Offered;
    Unit->GetPossibleBehaviours(Offered);
    // Without an analysis nothing is offered, not the whole dictionary.
    EXPECT_EQ(Offered.Count(), 0);

    UserAdds(Mass->Analyses(), QStringLiteral("{A}"));
    UserAdds(Mass->Analyses(), QStringLiteral("{B}"));
    Unit->GetPossibleBehaviours(Offered);
    // {A} allows f and c, {B} allows c and r, so only c is left. The list carries the names from
    // the dictionary, not the codes.
    EXPECT_EQ(Lines(Offered), QStringList{QStringLiteral("Cohesive")});

    // the display order is compared as text: 10 before 2
    Mass->Analyses()->FreeCollectionItem(Mass->Analyses()->Analyse(1));
    // The analyses are removed from the back, so index 0 is still valid after the first removal.
    Mass->Analyses()->FreeCollectionItem(Mass->Analyses()->Analyse(0));
    UserAdds(Mass->Analyses(), QStringLiteral("{C}"));
    // The list is emptied before it is reused, so the earlier "Cohesive" cannot mix with the new
    // result.
    Offered.Clear();
    Unit->GetPossibleBehaviours(Offered);
    // The orders are 10 for f, 2 for c and 3 for r. As text "10" sorts before "2" and "3", so
    // Frictional comes first; as numbers it would come last.
    EXPECT_EQ(Lines(Offered), (QStringList{QStringLiteral("Frictional"), QStringLiteral("Cohesive"), QStringLiteral("Rock")}));
}

TEST_F(GroundMassTest, AGeneratorUnitReportsItsFirstFault) {
    GroundAnalysis(QStringLiteral("{A}"), {{"c", 1}});
    UserAdds(Mass->Analyses(), QStringLiteral("{A}"));
    // The first unit ends at 2, which is the top of the unit under test and the reference for the
    // depth rows below.
    AddUnit()->SetBottom(2);
    TQClass_OstrelO_GroundUnit* Unit = AddUnit();
    const QString Break = QStringLiteral("\r\n\r\n");
    // Each row spoils one entry and leaves the others valid. A bottom of 0 also lies above the top
    // of 2, yet the zero message is expected, so that check has to come first. For 2.05 the lower
    // limit is the top plus 0.10, that is 2.10. Behaviour f is in the dictionary but not allowed
    // by {A}, and the message names it by its text.
    const struct {
        const char* Name;
        double Bottom;
        const char* Behaviour;
        const char* Type;
        QString Message;
    } Cases[] = {
        {"bottom at the top", 2, "c", "Clay", QStringLiteral("Depth must be greater than in the previous layer!")},
        {"bottom zero", 0, "c", "Clay", QStringLiteral("The selected depth may not be zero.")},
        {"inside the gap", 2.05, "c", "Clay", QStringLiteral("range")},
        {"no behaviour", 3, "", "Clay", QStringLiteral("Ground behaviour:") + Break + QStringLiteral("Input required!")},
        {"not allowed", 3, "f", "Clay",
         QStringLiteral("Ground behaviour:") + Break +
             QStringLiteral("The specified ground behaviour 'Frictional' is not allowed. Please correct the entry.")},
        {"no type", 3, "c", "", QStringLiteral("Ground unit name:") + Break + QStringLiteral("Input required!")},
        {"valid", 3, "c", "Clay", QString()},
    };
    for (const auto& Case : Cases) {
        Unit->SetBottom(Case.Bottom);
        Unit->SetGroundBehaviour(QLatin1String(Case.Behaviour));
        Unit->SetGroundType(QLatin1String(Case.Type));
        // A new object for each row, so no message is carried over from the row before.
        TTQ_ValidInfo Info;
        EXPECT_EQ(Unit->ClassIsValid(Unit, Info), Case.Message.isEmpty()) << Case.Name;
        // "range" is only a marker. The real message contains the display name of the bottom,
        // which is known only from the unit, so it is put together here.
        if (Case.Message == u"range")
            EXPECT_EQ(Info.ErrorMessage, QStringLiteral("The entered value for '") +
                                             Unit->BottomVariant()->GetDisplayName() +
                                             QStringLiteral("' is outside the valid range of 2.10 to 1000.00. "
                                                            "Please check the entry."))
                << Case.Name;
        else
            EXPECT_EQ(Info.ErrorMessage, Case.Message) << Case.Name;
    }

    // a result unit is always valid; a generator ground mass needs an analysis
    Mass->Generator = false;
    // A bottom of 0 was a fault in the table above. It is accepted now because the mass is no
    // longer a generator.
    Unit->SetBottom(0);
    TTQ_ValidInfo Info;
    EXPECT_TRUE(Unit->ClassIsValid(Unit, Info));
    auto Empty = CreateRoot<TestGroundMass>();
    EXPECT_FALSE(Empty->ClassIsValid(Empty.get(), Info));
    EXPECT_EQ(Info.ErrorMessage, QStringLiteral("Please add an analysis and select the desired standards on the models."));
}

TEST_F(GroundMassTest, TheParameterListsFollowTheChosenNormsAndCountTheVariations) {
    GroundAnalysis(QStringLiteral("{A}"), {{"c", 1}});
    UserAdds(Mass->Analyses(), QStringLiteral("{A}"));
    // With no units and no value lists there is exactly one variation, not zero.
    EXPECT_EQ(Mass->VariationCount(), 1);
    TQClass_OstrelO_GroundUnit* First = AddUnit();
    TQClass_OstrelO_GroundUnit* Second = AddUnit();
    // The behaviours are set before the properties are prepared, because the behaviour decides
    // which parameters a unit gets: c brings COH.
    for (TQClass_OstrelO_GroundUnit* Unit : {First, Second}) Unit->SetGroundBehaviour(QStringLiteral("c"));
    Mass->PrepareProperties();
    // PHI belongs to the mass and is listed once, although there are two units.
    ASSERT_EQ(Mass->GroundModelPropertiesValues()->Count(), 1);
    TQClass_InputPropertyValue* Phi = Mass->GroundModelPropertiesValues()->Value(0);
    EXPECT_EQ(Phi->PropertyGUID(), PhiGUID);
    ASSERT_EQ(Second->InputPropertiesValues()->Count(), 1);
    EXPECT_EQ(Second->InputPropertiesValues()->Value(0)->PropertyGUID(), CohGUID);
    EXPECT_EQ(First->BottomVariant()->PropertyGUID(), OstrelBottomDepthGUID);

    // 9 × (1 · 2) × (2 · 1)
    Phi->SetVariationType(ipnt_list);
    Phi->SetInputValueList(QStringLiteral("1,2,3,4,5,6,7,8,9"));
    First->BottomVariant()->SetVariationType(ipnt_list);
    First->BottomVariant()->SetInputValueList(QStringLiteral("1,1.5"));
    TQClass_InputPropertyValue* Coh = Second->InputPropertiesValues()->Value(0);
    Coh->SetVariationType(ipnt_list);
    Coh->SetInputValueList(QStringLiteral("10,20"));
    // PHI has 9 values. The first unit has 2 bottoms and 1 COH value, the second 1 bottom and 2
    // COH values. The counts multiply: 9 × 2 × 2 = 36.
    EXPECT_EQ(Mass->VariationCount(), 36);

    // a unit whose behaviour no norm knows keeps only the bottom
    Second->SetGroundBehaviour(QStringLiteral("r"));
    Second->PrepareGroundUnitProperties();
    // COH is dropped together with its value list. The bottom is not part of this list; it is kept
    // in BottomVariant.
    EXPECT_EQ(Second->InputPropertiesValues()->Count(), 0);
}

TEST_F(GroundMassTest, WithoutTheBottomParameterAUnitRaisesAndStaysAsItWas) {
    TQClass_OstrelO_GroundUnit* Unit = AddUnit();
    Unit->SetBottom(4);
    // The parameter is taken out of the catalogue only after the unit has its bottom, so there is
    // a state that the failed call could damage.
    Config->InputProperties()->FreeCollectionItem(Config->InputProperties()->FindProperty(OstrelBottomDepthGUID));
    try {
        Unit->PrepareGroundUnitProperties();
        FAIL() << "no error";
    } catch (const EQuarvoError& Error) {
        EXPECT_EQ(Error.Message, QStringLiteral("Property GMM_ZBOT not found!"));
    }
    // The error has to be raised before anything in the unit changes, so bottom and parameter GUID
    // are still the old ones.
    EXPECT_EQ(Unit->Bottom(), 4);
    EXPECT_EQ(Unit->BottomVariant()->PropertyGUID(), OstrelBottomDepthGUID);
}

TEST_F(GroundMassTest, AGeneratorAndAResultWriteTheirKernelElements) {
    GroundAnalysis(QStringLiteral("{A}"), {{"c", 1}});
    UserAdds(Mass->Analyses(), QStringLiteral("{A}"));
    Mass->SetName(QStringLiteral("Site"));
    // Name and tree name differ on purpose: a generator shows its name, a result its tree name.
    Mass->SetTreeName(QStringLiteral("Site 1/3"));
    TQClass_OstrelO_GroundUnit* Unit = AddUnit();
    Unit->SetBottom(2);
    Unit->SetGroundType(QStringLiteral("Clay"));
    Unit->SetGroundBehaviour(QStringLiteral("c"));
    // Fills the parameter lists from the norm. The elements for PHI and COH expected below come
    // from them.
    Mass->PrepareProperties();
    EXPECT_EQ(Mass->GetUserClassName(), QStringLiteral("Site"));

    // Joins the attributes in their stored order, so the comparisons below check the order as well
    // as the values.
    auto Attributes = [](const TXmlNode& ANode) {
        QStringList Result;
        for (const TXmlAttribute& A : ANode.Attributes()) Result << A.Name + u'=' + A.Value;
        return Result.join(u'|');
    };
    TXmlNode Root(QStringLiteral("root"));
    Mass->OstrelXML(&Root, true, false);
    const TXmlNode* Generator = Root.Child(0);
    EXPECT_EQ(Generator->Name, QStringLiteral("GroundmassModelGenerator"));
    EXPECT_EQ(Attributes(*Generator), QStringLiteral("use-in-object-ids=yes|name=Site|guid=") + Mass->GUID());
    // The first child is the PHI parameter of the mass, the second the only unit.
    ASSERT_EQ(Generator->ChildCount(), 2);
    EXPECT_EQ(Generator->Child(0)->Name, QStringLiteral("parameter"));
    const TXmlNode* UnitNode = Generator->Child(1);
    EXPECT_EQ(UnitNode->Name, QStringLiteral("GroundUnitGenerator"));
    // Type and behaviour come first, then the bottom and COH. The behaviour is written as
    // "Cohesive", not as its code c, and the type as the text entered.
    ASSERT_EQ(UnitNode->ChildCount(), 4);
    EXPECT_EQ(Attributes(*UnitNode->Child(0)), QStringLiteral("name=groundType|type=enum|value=Clay"));
    EXPECT_EQ(Attributes(*UnitNode->Child(1)), QStringLiteral("name=groundBehaviour|type=enum|value=Cohesive"));
    EXPECT_EQ(UnitNode->Child(2)->Attribute(QStringLiteral("guid")), OstrelBottomDepthGUID);
    EXPECT_EQ(UnitNode->Child(3)->Attribute(QStringLiteral("guid")), CohGUID);

    // The same mass is written again as a result, so only the element names and attributes change
    // with the flag.
    Mass->Generator = false;
    EXPECT_EQ(Mass->GetUserClassName(), QStringLiteral("Site 1/3"));
    TXmlNode Results(QStringLiteral("root"));
    Mass->OstrelXML(&Results, true, true);
    EXPECT_EQ(Results.Child(0)->Name, QStringLiteral("GroundmassModel"));
    // Attributes without a value, here variation and full-name, are still written as empty ones.
    EXPECT_EQ(Attributes(*Results.Child(0)),
              QStringLiteral("variation=|tree-name=Site 1/3|full-name=|name=Site|guid=") + Mass->GUID());
    EXPECT_EQ(Results.Child(0)->Child(1)->Name, QStringLiteral("GroundUnit"));
}

TEST_F(GroundMassTest, AUnitShowsItsDepthsTypeAndBehaviour) {
    TQClass_OstrelO_GroundUnit* First = AddUnit();
    TQClass_OstrelO_GroundUnit* Second = AddUnit();
    Second->SetBottom(12.5);
    Second->SetGroundType(QStringLiteral("Clay"));
    Second->SetGroundBehaviour(QStringLiteral("c"));
    // The abbreviation is taken from the unit itself, so the expected text does not depend on the
    // unit system in use.
    const QString Unit = Second->BottomVariant()->GetCurrentUnitAbbreviation();
    // The top is the bottom of the first unit, 1.0. It gets a leading blank, which makes it as
    // wide as 12.5.
    EXPECT_EQ(Second->GetUserClassName(),
              QStringLiteral(" 1.0 ") + Unit + QStringLiteral(" to 12.5 ") + Unit + QStringLiteral(" Clay - Cohesive"));
    Second->BottomVariant()->SetVariationType(ipnt_list);
    Second->BottomVariant()->SetInputValueList(QStringLiteral("12.5,14.4"));
    // With a value list, the further depth 14.4 follows the first one in brackets.
    EXPECT_EQ(Second->GetUserClassName(), QStringLiteral(" 1.0 ") + Unit + QStringLiteral(" to 12.5(14.4) ") + Unit +
                                              QStringLiteral(" Clay - Cohesive"));
    First->SetGroundBehaviour(QStringLiteral("x"));
    // The code x is not in the dictionary, so a question mark takes the place of the behaviour's
    // name.
    EXPECT_TRUE(First->GetUserClassName().endsWith(QStringLiteral(" - ?")));
}

} // namespace
