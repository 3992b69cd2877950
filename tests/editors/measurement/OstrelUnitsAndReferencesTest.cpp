// Kernel units and unit systems, the numeric settings that name them, the references to definitions and the ground
// model of the kernel configuration.
#include "editors/measurement/OstrelConfigFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "platform/StringList.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TPropAutomaticType;

// Checks how units, unit systems, numeric settings and definitions find one another by GUID, and
// what comes back when nothing matches. The tests work on the fixture's fresh configuration, add
// entries where needed and set properties by slot number. Some objects are created as separate
// roots to show which answers need an enclosing configuration and which use the one linked for the
// program. The last test also stores a ground model and reads it back.
TEST_F(OstrelConfigTest, UnitsAndUnitSystemsAreFoundByGUID) {
    // shown names
    TQClass_Ostrel_Unit* Unnamed = AddUnit("", "", "");
    EXPECT_EQ(Unnamed->GetUserClassName(), GetText(3469) + QStringLiteral(" [???]"));
    EXPECT_EQ(U1->GetUserClassName(), QStringLiteral("kilonewton [kN]"));
    EXPECT_EQ(AddSystem("{N}", "", {false, false, false})->GetUserClassName(), GetText(3469));
    // symbols: an empty GUID finds only a unit with an empty GUID
    EXPECT_EQ(Units()->GetUnitSymbol(QStringLiteral("{U2}")), QStringLiteral("MN"));
    // The symbol lookup is case-sensitive: "{u2}" does not find "{U2}", and a miss gives an empty
    // string instead of an error.
    EXPECT_EQ(Units()->GetUnitSymbol(QStringLiteral("{u2}")), QString());
    // From here on no unit has an empty GUID. "{X}" now names a unit but no unit system, so the
    // system lookups below still drop it.
    Unnamed->SetPVString(1, QStringLiteral("{X}"));
    EXPECT_EQ(Units()->GetUnitSymbol(QString()), QString());
    // names in the order of the text, blanks, empty entries and unknown GUIDs dropped
    EXPECT_EQ(Systems()->GetOstrelUnitSystemsNames(QStringLiteral(" {A} , ,{X},{B}")), QStringLiteral("A,B"));
    EXPECT_EQ(Systems()->GetOstrelUnitSystemsNames(QStringLiteral("{B},{A}")), QStringLiteral("B,A"));
    auto Picked = CreateRoot<TQClass_Ostrel_UnitSystems>();
    // The result goes into a separate list in the order of the text, B before A, although the
    // configuration holds A before B.
    Systems()->GetOstrelUnitSystems(QStringLiteral("{B}, {X} ,{A}"), Picked.get());
    EXPECT_EQ(TQClass_Ostrel_UnitSystems::GetOstrelUnitSystemsGUIDs(Picked.get()), QStringLiteral("{B},{A}"));
}

TEST_F(OstrelConfigTest, ValidUnitSystemsAreAppendedForEachUse) {
    const struct {
        quint8 ValidFor;
        QStringList Names;
    } Cases[] = {{1, {"B"}}, {2, {"A", "B"}}, {3, {"B"}}, {4, {}}};
    for (const auto& Case : Cases) {
        TStringList List;
        // This entry must survive the call: the method appends to the caller's list and does not
        // clear it.
        List.Add(QStringLiteral("before"));
        Systems()->GetValidUnitSystems(List, Case.ValidFor);
        QStringList Names;
        for (int i = 0; i < List.Count(); ++i) Names << List[i];
        EXPECT_EQ(Names, QStringList{"before"} + Case.Names) << int(Case.ValidFor);
        // For use 4 the list holds only "before", which has no unit system to compare. Otherwise B
        // comes last, because it was added after A and is valid for uses 1 to 3.
        if (List.Count() > 1) {
            EXPECT_EQ(List.Objects(List.Count() - 1), B);
        }
    }
}

TEST_F(OstrelConfigTest, ANewUnitGetsAGUIDOfItsOwnAndACopyKeepsTheSourcesGUID) {
    auto* Fresh = Units()->AddClassToCollection<TQClass_Ostrel_Unit>();
    // A GUID in braces has 32 digits, 4 hyphens and 2 braces, 38 characters in all.
    EXPECT_EQ(Fresh->GUID().size(), 38);
    auto* Copy = dynamic_cast<TQClass_Ostrel_Unit*>(Units()->AddClassCopyToCollection(U1));
    ASSERT_NE(Copy, nullptr);
    // The collection now holds two units with the GUID "{U1}": adding a copy neither refuses the
    // duplicate nor replaces its GUID.
    EXPECT_EQ(Copy->GUID(), QStringLiteral("{U1}"));
    TCollectionOptions Options;
    Units()->GetCollectionClassInfo(Options);
    EXPECT_EQ(Options.CheckUniqueProperty, 1);
}

// The settings for a unit and the unit of a unit system, over the default and the per-unit settings.
TEST_F(OstrelConfigTest, NumericSettingsAreChosenByUnitAndUnitSystem) {
    TQClass_InputProperty* P = AddDefinition("Load");
    TQClass_InputPropertyNumeric* Default = P->NumericDefinitions();
    Default->SetPVString(19, QStringLiteral("{U1}"));
    Default->SetPVString(20, QStringLiteral("{A}"));
    auto* PerUnit = P->NumericsDefinitions()->AddClassToCollection<TQClass_InputPropertyNumeric>();
    PerUnit->SetPVString(19, QStringLiteral("{U2}"));
    // Blanks and lower case are deliberate: the search for "{B}" below must still match this
    // entry, so the comparison trims and ignores case.
    PerUnit->SetPVString(20, QStringLiteral(" {b} "));
    EXPECT_EQ(P->OstrelNumericDef(QStringLiteral("{u1}")), Default);
    EXPECT_EQ(P->OstrelNumericDef(QStringLiteral("{U2}")), PerUnit);
    // No settings name "{U9}", so the default settings are returned, not null. FindUnitGUID does
    // likewise for the unknown system "{C}" and gives the default's unit "{U1}".
    EXPECT_EQ(P->OstrelNumericDef(QStringLiteral("{U9}")), Default);
    EXPECT_EQ(P->FindUnitGUID(QStringLiteral("{A}")), QStringLiteral("{U1}"));
    EXPECT_EQ(P->FindUnitGUID(QStringLiteral("{B}")), QStringLiteral("{U2}"));
    EXPECT_EQ(P->FindUnitGUID(QStringLiteral("{C}")), QStringLiteral("{U1}"));
    // shown names: "Numeric" with the known kernel unit in brackets, without it for an unknown unit and for settings
    // outside a configuration
    EXPECT_EQ(Default->GetUserClassName(), GetText(3444) + QStringLiteral(" [kN]"));
    PerUnit->SetPVString(19, QStringLiteral("{U9}"));
    EXPECT_EQ(PerUnit->GetUserClassName(), GetText(3444));
    auto Outside = CreateRoot<TQClass_InputProperty>();
    Outside->NumericDefinitions()->SetPVString(19, QStringLiteral("{U1}"));
    EXPECT_EQ(Outside->NumericDefinitions()->GetUserClassName(), GetText(3444));
    // the field takes the kernel unit's symbol from the program's configuration, even outside it
    Outside->NumericDefinitions()->SetPVByte(2, 3);
    Outside->InitializeFieldDefUnit();
    EXPECT_EQ(Outside->FieldDef()->Field_Unit(), QStringLiteral("kN"));
    EXPECT_EQ(Outside->FieldDef()->Field_Fmt(), QStringLiteral("20.3"));
}

TEST_F(OstrelConfigTest, ProfileParametersAndTheOwnDictionaryComeFromTheEnclosingConfiguration) {
    TQClass_InputProperty* Depth = AddDefinition("Depth");
    TQClass_InputProperty* Soil = AddDefinition("Soil");
    // Slot 17 holds the GUID of another definition, here Soil, which GetProfileInputProperty
    // resolves to the object.
    Depth->NumericDefinitions()->SetPVString(17, Soil->PropertyGUID());
    TStringList Parameters;
    Depth->NumericDefinitions()->GetOstrelParameters(Parameters);
    // This stops the test before entry 1 is read from a list that is too short.
    ASSERT_EQ(Parameters.Count(), 2);
    EXPECT_EQ(Parameters[1], QStringLiteral("Soil"));
    EXPECT_EQ(Parameters.Objects(1), Soil);
    EXPECT_EQ(Depth->NumericDefinitions()->GetProfileInputProperty(), Soil);
    // translation type 9 inside the configuration, 1 elsewhere
    EXPECT_EQ(Soil->StringDefinitions()->Dictionary()->Description()->DefaultStandard(), 9);
    auto Outside = CreateRoot<TQClass_InputProperty>();
    EXPECT_EQ(Outside->StringDefinitions()->Dictionary()->Description()->DefaultStandard(), 1);
    Outside->NumericDefinitions()->SetPVString(17, Soil->PropertyGUID());
    // The GUID exists in the linked configuration, yet the result is null: this search goes
    // through the enclosing configuration, which a separate root lacks. Callers must expect null.
    EXPECT_EQ(Outside->NumericDefinitions()->GetProfileInputProperty(), nullptr);
}

TEST_F(OstrelConfigTest, TheAutomaticTypeOfAMergedListCountsTheSummaryReferencesOfEachGUID) {
    auto Merged = CreateRoot<TQClass_InputPropertyRefs>();
    auto Summary = CreateRoot<TQClass_InputPropertyRefs>();
    auto AddRef = [](TQClass_InputPropertyRefs& AList, const char* AGUID, bool AAllow) {
        auto* Ref = AList.AddClassToCollection<TQClass_InputPropertyRef>();
        Ref->SetGUID(QLatin1String(AGUID));
        Ref->SetPVBoolean(3, AAllow);
        return Ref;
    };
    // The flags in the merged list are set against the expected results: "{L}" has false and
    // becomes "all", "{N}" has true and becomes "without". Only the flags in the summary count.
    TQClass_InputPropertyRef* Mixed = AddRef(*Merged, "{M}", false);
    TQClass_InputPropertyRef* All = AddRef(*Merged, "{L}", false);
    TQClass_InputPropertyRef* None = AddRef(*Merged, "{N}", true);
    TQClass_InputPropertyRef* Missing = AddRef(*Merged, "{Z}", true);
    AddRef(*Summary, "{M}", true);
    AddRef(*Summary, "{M}", false);
    AddRef(*Summary, "{L}", true);
    AddRef(*Summary, "{N}", false);
    // "{M}" has one allowing reference out of two and is mixed, "{L}" one of one, "{N}" none of
    // one. "{Z}" does not occur in the summary and is treated like "{N}".
    Merged->CalculateAutomaticType(*Summary);
    EXPECT_EQ(Mixed->CurrentAutomaticType, prautot_mixed);
    EXPECT_EQ(All->CurrentAutomaticType, prautot_all);
    EXPECT_EQ(None->CurrentAutomaticType, prautot_without);
    EXPECT_EQ(Missing->CurrentAutomaticType, prautot_without);
    EXPECT_TRUE(Merged->ShouldShowAutoCheckBox);
    auto Empty = CreateRoot<TQClass_InputPropertyRefs>();
    // A second run with an empty summary must turn the check box flag off again, so the flag is
    // worked out anew on each call and does not stay set.
    Merged->CalculateAutomaticType(*Empty);
    EXPECT_FALSE(Merged->ShouldShowAutoCheckBox);
}

// The ground model: names from the configuration, and a stored model read back to the same bytes.
TEST_F(OstrelConfigTest, TheGroundModelShowsItsBehavioursAndIsStoredUnchanged) {
    TQClass_Dictionary* Behaviours = Config->DictionaryGroundBehaviour();
    Behaviours->Codes()->CODE_Add(QStringLiteral("c"), QStringLiteral("cohesive"), QString());
    Behaviours->Codes()->PrepareRuntimes();
    TQClass_InputProperty* Phi = AddDefinition("Phi");

    // below the configuration (a run-time parent link), where the norms will hold it
    auto* Holder = Config->InputProperties();
    auto Model = CreateRuntime<TQClass_Ostrel_Analyse_GM>(Holder);
    auto* Behaviour = Model->GroundBehaviours()->AddClassToCollection<TQClass_Ostrel_Analyse_GM_GBehaviour>();
    // A new behaviour starts with the code "f". The dictionary only knows "c", so the name is "?"
    // until a known code is set.
    EXPECT_EQ(Behaviour->GBehaviourCode(), QStringLiteral("f"));
    EXPECT_EQ(Behaviour->GetUserClassName(), QStringLiteral("?"));
    Behaviour->SetPVString(1, QStringLiteral("c"));
    EXPECT_EQ(Behaviour->GetUserClassName(), QStringLiteral("cohesive"));
    // Codes are compared with case: "C" does not find "c" and the name falls back to "?".
    Behaviour->SetPVString(1, QStringLiteral("C"));
    EXPECT_EQ(Behaviour->GetUserClassName(), QStringLiteral("?"));
    Behaviour->SetPVString(1, QStringLiteral("c"));
    auto* Ref = Behaviour->InputPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>();
    Ref->SetGUID(Phi->PropertyGUID());
    Ref->SetSeriesValueCheck(TPropRefSeriesValueCheck::prrsvch_decrease_equal);
    EXPECT_EQ(Ref->GetUserClassName(), QStringLiteral("Phi"));
    // A reference whose definition does not exist shows an empty name, not the "?" of an unknown
    // behaviour code. It stays in the model and so takes part in the round trip below.
    Model->GMInputPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>()->SetGUID(QStringLiteral("{gone}"));
    EXPECT_EQ(Model->GMInputPropertyRefs()->Ref(0)->GetUserClassName(), QString());
    // the prefixes of the reference lists
    EXPECT_EQ(Model->GMInputPropertyRefs()->GetUserClassName(), GetText(5065) + u' ' + GetText(3772));
    EXPECT_EQ(Behaviour->InputPropertyRefs()->GetUserClassName(), GetText(5984) + u' ' + GetText(3772));
    // The prefix comes from the owner of the list, so a list without one shows the bare text.
    EXPECT_EQ(CreateRoot<TQClass_InputPropertyRefs>()->GetUserClassName(), GetText(3772));

    const QByteArray First = StoredBytes(*Model);
    auto Back = Reloaded(*Model);
    // Equal bytes alone do not prove that a value was stored, since a field left out of both
    // streams would also match. That is why the series check is read back separately below.
    EXPECT_EQ(StoredBytes(*Back), First);
    auto* BackBehaviour = dynamic_cast<TQClass_Ostrel_Analyse_GM_GBehaviour*>(Back->GroundBehaviours()->At(0));
    ASSERT_NE(BackBehaviour, nullptr);
    EXPECT_EQ(BackBehaviour->InputPropertyRefs()->Ref(0)->SeriesValueCheck(),
              TPropRefSeriesValueCheck::prrsvch_decrease_equal);
}

} // namespace
