// The definitions of analysis input parameters and their two frames: the validity of a numeric setting, the
// parameter-group members, the child nodes by type, and what the frames show and write.
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQFRM_InputProperty.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TFRM_Dlg_PropertyValueEnumeration.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/NodeViewSupport.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QListView>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TInputPropertyVariationType;

// The fixture builds a new, empty List for every test. A test adds definitions through Add,
// changes them through numbered properties or through the controls of a frame from MakeFrame, and
// reads the outcome through getters, ValidityMessage or the texts shown. The pointers from Add are
// kept raw and never deleted by the tests, so they must not be used once List is gone or emptied.
class InputPropertyTest : public QuarvoTest {
protected:
    // Names are not checked here: the tests add several definitions called "P" to one list, and
    // one with an empty name. The method can be const because it changes what List points to, not
    // the pointer itself.
    TQClass_InputProperty* Add(const char* AMacroName) const {
        auto* Property = List->AddClassToCollection<TQClass_InputProperty>();
        Property->SetMacroName(QLatin1String(AMacroName));
        return Property;
    }
    // The validity message of the property's default numeric setting; empty when valid.
    static QString ValidityMessage(TQClass_InputProperty& AProperty) {
        // The setting is passed as the object to check as well as being the one that checks. The
        // message is read only after a failed check, so a failure that left ErrorMessage empty
        // would look like a valid setting to the tests.
        TTQ_ValidInfo Info;
        TQClass_InputPropertyNumeric& Numeric = *AProperty.NumericDefinitions();
        return Numeric.ClassIsValid(&Numeric, Info) ? QString() : Info.ErrorMessage;
    }
    // Works for both frame classes. The object is bound before SetupEdits runs, so the edits are
    // set up for that object. The frame has no parent widget, which leaves the returned pointer as
    // its only owner; as a local of the test body it is destroyed before List and the object it
    // edits.
    template <class F>
    static std::unique_ptr<F> MakeFrame(TQ_Quarvo* AObject) {
        auto Frame = std::make_unique<F>(nullptr);
        Frame->SetPropertyClassObject(AObject, nullptr);
        Frame->SetupEdits();
        return Frame;
    }

    std::unique_ptr<TQClass_InputProperties> List = CreateRoot<TQClass_InputProperties>();
};

TEST_F(InputPropertyTest, ANewDefinitionHasItsDefaultsAndAGUIDOfItsOwn) {
    TQClass_InputProperty* A = Add("A");
    TQClass_InputProperty* B = Add("B");
    // 38 characters is the braced text form of a GUID: 32 hexadecimal digits, 4 hyphens and 2
    // braces.
    EXPECT_EQ(A->PropertyGUID().size(), 38);
    EXPECT_NE(A->PropertyGUID(), B->PropertyGUID());
    EXPECT_EQ(A->PropertyType(), TInputPropertyType::iptp_numeric);
    const TQClass_InputPropertyNumeric& Numeric = *A->NumericDefinitions();
    // Properties are addressed by number, and each class has its own numbering. Number 11 is a
    // switch in the numeric setting, but in the definition it is the string with the group
    // members, so a number means nothing without its class.
    EXPECT_EQ(Numeric.GetPVReal(8), 1.0);
    EXPECT_TRUE(Numeric.GetPVBoolean(11));
    EXPECT_EQ(Numeric.DefaultInputType(), ipnt_constant);
    EXPECT_EQ(A->StringDefinitions()->GetPVInt32(3), 80);
    EXPECT_EQ(A->StringDefinitions()->PropertyType(), TInpPropTp::tipt_Enum);
    EXPECT_EQ(ValidityMessage(*A), QString());
    // A copy keeps the source's GUID.
    auto* Copy = dynamic_cast<TQClass_InputProperty*>(List->AddClassCopyToCollection(A));
    // The copy is returned through a more general pointer, so the cast can give null; the
    // assertion ends the test before the next line would dereference it.
    ASSERT_NE(Copy, nullptr);
    // List now holds two definitions with one GUID. GUIDs differ between new definitions, but a
    // list that has taken copies can't be assumed to be free of duplicates.
    EXPECT_EQ(Copy->PropertyGUID(), A->PropertyGUID());
    EXPECT_EQ(Numeric.GetUserClassName(), GetText(3444));
    // An empty macro name can't serve as a caption, so a fixed text takes its place.
    EXPECT_EQ(Add("")->GetUserClassName(), GetText(3469));
}

// Stored and read back: the GUID stays (a new one only for a new definition), and so does every setting.
TEST_F(InputPropertyTest, ADefinitionListIsStoredAndReadBackWithItsGUIDs) {
    TQClass_InputProperty* Property = Add("Phi");
    Property->SetPVString(3, QStringLiteral("Friction angle"));
    // The type, switch 11 and the default input type are all moved away from their defaults
    // (numeric, true, constant), so a property lost in storage would come back as the default and
    // be noticed. Turning the type to text must not drop the numeric setting, which is filled in
    // below and still expected after reading.
    Property->SetPropertyType(TInputPropertyType::iptp_text);
    Property->SetPVBoolean(10, true);
    TQClass_InputPropertyNumeric& Numeric = *Property->NumericDefinitions();
    Numeric.SetPVByte(2, 4);
    Numeric.SetPVReal(4, 45.5);
    Numeric.SetPVBoolean(11, false);
    Numeric.SetPVBoolean(26, true);
    Numeric.SetDefaultInputType(ipnt_auto);
    Property->NumericsDefinitions()->AddClassToCollection<TQClass_InputPropertyNumeric>()->SetPVString(
        19, QStringLiteral("{UNIT}"));
    Property->Dependencies()->AddClassToCollection<TQClass_InputPropertyDependence>()->SetPVString(
        3, QStringLiteral("A>1"));
    // Back is a second list beside List. Property still points into the original, so it can be
    // compared with what was read.
    const auto Back = Reloaded(*List);
    ASSERT_EQ(Back->Count(), 1);
    const TQClass_InputProperty& Read = *Back->Property(0);
    EXPECT_EQ(Read.PropertyGUID(), Property->PropertyGUID());
    EXPECT_EQ(Read.MacroName(), QStringLiteral("Phi"));
    EXPECT_EQ(Read.PropertyType(), TInputPropertyType::iptp_text);
    // Written above by number and read here by name, which also ties number 10 to this getter. The
    // same holds below for 2 with Decimals, 4 with MaxValue and 19 with PropertyUnitGUID.
    EXPECT_TRUE(Read.EditParameterGroup());
    const TQClass_InputPropertyNumeric& ReadNumeric = *Read.NumericDefinitions();
    EXPECT_EQ(ReadNumeric.Decimals(), 4);
    EXPECT_EQ(ReadNumeric.MaxValue(), 45.5);
    EXPECT_FALSE(ReadNumeric.GetPVBoolean(11));
    EXPECT_TRUE(ReadNumeric.GetPVBoolean(26));
    // Number 8 was never set, so this checks that an untouched default also survives the round
    // trip.
    EXPECT_EQ(ReadNumeric.GetPVReal(8), 1.0);
    EXPECT_EQ(ReadNumeric.DefaultInputType(), ipnt_auto);
    ASSERT_EQ(Read.NumericsDefinitions()->Count(), 1);
    // The static_cast checks nothing. It holds because the only item put into this collection was
    // of this class, and the count asserted just before guarantees that item 0 exists.
    EXPECT_EQ(static_cast<TQClass_InputPropertyNumeric*>(Read.NumericsDefinitions()->At(0))->PropertyUnitGUID(),
              QStringLiteral("{UNIT}"));
    ASSERT_EQ(Read.Dependencies()->Count(), 1);
    EXPECT_EQ(static_cast<TQ_Quarvo*>(Read.Dependencies()->At(0))->GetPVString(3), QStringLiteral("A>1"));
    // The own dictionary of the text settings is named after the definition.
    EXPECT_EQ(Read.StringDefinitions()->Dictionary()->Description()->Descriptor(), Property->PropertyGUID());
    // The test never touches the dictionary itself: its descriptor follows the GUID and its
    // display name follows string property 3.
    EXPECT_EQ(Read.StringDefinitions()->Dictionary()->Description()->DisplayName(), QStringLiteral("Friction angle"));
}

TEST_F(InputPropertyTest, TheNumericValidityReportsTheFirstFaultInItsOrder) {
    // An untouched range is valid, but 5 to 5 is not: a maximum that is set has to exceed the
    // minimum. Two rows carry two faults and so fix the order. "maximum below" also switches off
    // 11, yet the range text 7326 comes first. The last row has no statistic kinds and a default
    // that is not allowed, and gets 4219 rather than 4220.
    const struct {
        const char* Name;
        // Every lambda has a type of its own, so std::function gives the rows one common member
        // type. The setting is taken by reference, as changes to a copy would never reach the
        // definition.
        std::function<void(TQClass_InputPropertyNumeric&)> Set;
        quint16 Text; // 0: valid
    } Cases[] = {
        {"no range", [](auto&) {}, 0},
        {"equal range", [](auto& N) { N.SetPVReal(3, 5); N.SetPVReal(4, 5); }, 7326},
        {"maximum below", [](auto& N) { N.SetPVReal(3, 5); N.SetPVReal(4, 2); N.SetPVBoolean(11, false); }, 7326},
        {"automatic only", [](auto& N) { N.SetPVBoolean(11, false); N.SetPVBoolean(24, true); N.SetDefaultInputType(ipnt_auto); }, 4218},
        {"no value only", [](auto& N) { N.SetPVBoolean(11, false); N.SetPVBoolean(21, true); }, 4219},
        {"statistic without kinds", [](auto& N) { N.SetPVBoolean(14, true); }, 4220},
        {"statistic with kinds", [](auto& N) { N.SetPVBoolean(14, true); N.SetPVString(15, QStringLiteral("mean")); }, 0},
        {"default not allowed before kinds", [](auto& N) { N.SetPVBoolean(14, true); N.SetDefaultInputType(ipnt_list); }, 4219},
    };
    for (const auto& Case : Cases) {
        // Each row starts from a new definition, so no fault carries over from the row before.
        TQClass_InputProperty* Property = Add("P");
        Case.Set(*Property->NumericDefinitions());
        EXPECT_EQ(ValidityMessage(*Property), Case.Text ? GetText(Case.Text) : QString()) << Case.Name;
        // Settings of a definition of another type are never checked.
        Property->SetPropertyType(TInputPropertyType::iptp_date);
        // The faulty values are still stored at this point; the message is empty only because the
        // type is no longer numeric.
        EXPECT_EQ(ValidityMessage(*Property), QString()) << Case.Name;
    }
}

TEST_F(InputPropertyTest, GroupMembersAreTheOtherDefinitionsNamedByGUIDInTheirOrder) {
    TQClass_InputProperty* Group = Add("G");
    TQClass_InputProperty* A = Add("A");
    TQClass_InputProperty* B = Add("B");
    TQClass_InputProperty* C = Add("C");
    // The stored order is C, an unknown GUID, A. The result "C,A" shows that names follow the
    // stored order, not the order A, B, C of the list, and that a GUID without a definition is
    // skipped without leaving an empty entry.
    Group->SetPVString(11, C->PropertyGUID() + QStringLiteral(",{GONE},") + A->PropertyGUID());
    EXPECT_EQ(Group->GetCurrentParameterGroupParamsNames(), QStringLiteral("C,A"));

    auto Possible = CreateRoot<TQClass_InputProperties>();
    // The candidates come in list order and leave out the group itself, whether or not they are
    // already members: B is offered although only C and A are stored.
    Group->GetPossibleParameterGroupParams(Possible.get());
    QStringList Names;
    for (int i = 0; i < Possible->Count(); ++i) Names << Possible->Property(i)->MacroName();
    EXPECT_EQ(Names, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    auto Chosen = CreateRoot<TQClass_InputProperties>();
    // Chosen holds copies, not the objects in List. That works because a copy keeps its GUID, and
    // the GUID is all that is written to the group. B goes in before A, and the stored string
    // keeps that order.
    Chosen->AddClassCopyToCollection(B);
    Chosen->AddClassCopyToCollection(A);
    Group->SetCurrentParameterGroupParams(Chosen.get());
    EXPECT_EQ(Group->ParameterGroupParams(), B->PropertyGUID() + QLatin1Char(',') + A->PropertyGUID());
    // An empty selection clears the stored members; it is not taken as "no change".
    Chosen->FreeAll();
    Group->SetCurrentParameterGroupParams(Chosen.get());
    EXPECT_EQ(Group->ParameterGroupParams(), QString());

    // Outside a list of definitions there are no members.
    auto Alone = CreateRoot<TQClass_InputProperty>();
    Alone->SetPVString(11, A->PropertyGUID());
    Alone->GetPossibleParameterGroupParams(Possible.get());
    // The call leaves the collection as it was: the 3 are still A, B and C from the earlier call.
    // A caller that passes a used collection therefore can't tell this case by the count.
    EXPECT_EQ(Possible->Count(), 3);
    EXPECT_EQ(Alone->GetCurrentParameterGroupParamsNames(), QString());
}

TEST_F(InputPropertyTest, TheNumericSettingForAUnitFallsBackToTheDefault) {
    TQClass_InputProperty* Property = Add("P");
    Property->NumericDefinitions()->SetPVString(19, QStringLiteral("{ab}"));
    auto* PerUnit = Property->NumericsDefinitions()->AddClassToCollection<TQClass_InputPropertyNumeric>();
    PerUnit->SetPVString(19, QStringLiteral("{CD}"));
    // Only {CD} in its exact spelling finds the per-unit setting; {cd} falls back to the default,
    // so the comparison is case-sensitive. {AB} gives the default as well, although the default's
    // own GUID is spelled {ab}.
    EXPECT_EQ(Property->OstrelNumericDef(QStringLiteral("{AB}")), Property->NumericDefinitions());
    EXPECT_EQ(Property->OstrelNumericDef(QStringLiteral("{CD}")), PerUnit);
    EXPECT_EQ(Property->OstrelNumericDef(QStringLiteral("{cd}")), Property->NumericDefinitions());
    EXPECT_TRUE(PerUnit->IsPerUnitDefinition());
    // The default is not an item of this collection, which counts only the added settings, but the
    // collection is still asked about it and refuses its deletion.
    EXPECT_FALSE(Property->NumericsDefinitions()->EnableDeleteCollectionItem(Property->NumericDefinitions()));
    EXPECT_TRUE(Property->NumericsDefinitions()->EnableDeleteCollectionItem(PerUnit));

    // The field takes the double type and the default's decimals in its format.
    Property->NumericDefinitions()->SetPVByte(2, 3);
    // The decimals must be set before this call, which turns 3 into the ".3" of the format.
    // Property 19 still holds {ab} here, so the definition has a unit GUID and the field is
    // filled.
    Property->InitializeFieldDefUnit();
    EXPECT_EQ(Property->FieldDef()->Field_Fmt(), QStringLiteral("20.3"));
    EXPECT_TRUE(Property->FieldDef()->IsDouble());
    // Without a kernel unit the field is left as it is.
    Property->FieldDef()->SetField_Unit(QStringLiteral("kN"));
    // An empty GUID is what counts as no unit here. The "kN" entered before would show any
    // overwriting by the next call.
    Property->NumericDefinitions()->SetPVString(19, QString());
    Property->InitializeFieldDefUnit();
    EXPECT_EQ(Property->FieldDef()->Field_Unit(), QStringLiteral("kN"));
}

TEST_F(InputPropertyTest, SwitchingTheTypeReplacesTheDefinitionNodesAndKeepsTheDependencies) {
    TQClass_InputProperty* Property = Add("P");
    TQuarvoTreeView Tree;
    Property->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
    ASSERT_EQ(Tree.TopLevelCount(), 1);
    // The field's caption is taken from the object itself, unlike the other captions, which are
    // fixed texts. Its node appears under numeric definitions only.
    const QString Field = Property->FieldDef()->GetUserClassName();
    EXPECT_EQ(ChildCaptions(*Tree.TopLevelNode(0)), QStringList({GetText(3444), Field, GetText(4129)}));

    // The frame is made after the tree already shows the definition, so a type change made in the
    // frame has nodes to replace.
    const auto Frame = MakeFrame<TQFRM_InputProperty>(Property);
    EXPECT_TRUE(Frame->RBNum->isChecked());
    // The frame is never shown, so isVisible would be false for every control. isVisibleTo asks
    // whether the button would appear if the frame were shown. The hidden date button can still be
    // checked from code, as a row below does.
    EXPECT_FALSE(Frame->RBDate->isVisibleTo(Frame.get()));
    // Numeric is the starting type and comes last. Checking a button that is already checked emits
    // no toggled signal, so as the first row it would test nothing; as the last it shows that the
    // numeric and field nodes come back.
    const struct {
        TQuarvoRadioButton* Button;
        TInputPropertyType Type;
        QStringList Children;
    } Cases[] = {{Frame->RBAlpha, TInputPropertyType::iptp_text, {GetText(3445), GetText(4129)}},
                 {Frame->RBFileName, TInputPropertyType::iptp_filename, {GetText(6464), GetText(4129)}},
                 {Frame->RBDate, TInputPropertyType::iptp_date, {GetText(4129)}},
                 {Frame->RBNum, TInputPropertyType::iptp_numeric, {GetText(3444), Field, GetText(4129)}}};
    for (const auto& Case : Cases) {
        Case.Button->setChecked(true);
        EXPECT_EQ(Property->PropertyType(), Case.Type);
        // The root must stay a single node while its children change; TopLevelNode(0) below relies
        // on it.
        ASSERT_EQ(Tree.TopLevelCount(), 1);
        EXPECT_EQ(ChildCaptions(*Tree.TopLevelNode(0)), Case.Children) << int(Case.Type);
    }
}

TEST_F(InputPropertyTest, ThePropertyFrameWritesTrimmedTextsAndEnablesTheGroupEdits) {
    TQClass_InputProperty* Property = Add("Old");
    const auto Frame = MakeFrame<TQFRM_InputProperty>(Property);
    EXPECT_EQ(Frame->LBGUID->text(), QStringLiteral("GUID: ") + Property->PropertyGUID());
    EXPECT_EQ(Frame->EDMacroName->text(), QStringLiteral("Old"));
    // The list type is spelled out because labels and edits have different classes, from which no
    // common element type could be deduced.
    for (QWidget* W : std::initializer_list<QWidget*>{Frame->LBParams, Frame->EDParams, Frame->LBName, Frame->EDName})
        EXPECT_FALSE(W->isEnabled());
    // Setting the text is enough to write the property; the frame needs no separate call to store
    // its edits.
    Frame->EDMacroName->setText(QStringLiteral("  Phi  "));
    Frame->EDDesc->setText(QStringLiteral(" Friction angle "));
    Frame->EDName->setText(QStringLiteral(" Strength  "));
    Frame->EDHint->setText(QStringLiteral(" Hint "));
    EXPECT_EQ(Property->MacroName(), QStringLiteral("Phi"));
    EXPECT_EQ(Property->Description(), QStringLiteral("Friction angle"));
    // Numbers 12 and 14 lose only their trailing spaces: " Strength  " becomes " Strength". Macro
    // name and description are trimmed at both ends.
    EXPECT_EQ(Property->GetPVString(12), QStringLiteral(" Strength"));
    EXPECT_EQ(Property->GetPVString(14), QStringLiteral(" Hint"));
    Frame->CBParamGroup->setChecked(true);
    EXPECT_TRUE(Property->EditParameterGroup());
    EXPECT_TRUE(Frame->EDParams->isEnabled());
    EXPECT_TRUE(Frame->EDName->isEnabled());
}

TEST_F(InputPropertyTest, TheMembersArePickedFromTheOtherDefinitions) {
    TQClass_InputProperty* Group = Add("G");
    Add("A");
    TQClass_InputProperty* B = Add("B");
    const auto Frame = MakeFrame<TQFRM_InputProperty>(Group);
    QStringList Offered;
    int Answer = mrOk;
    // The handler takes the place of the user in the modal dialog: it works the controls and
    // returns the dialog's result. Offered and Answer are captured by reference, so the test can
    // change Answer between two openings without installing a new handler.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Picker = dynamic_cast<TFRM_Dlg_PropertyValueEnumeration*>(&ADialog);
        // Any other dialog is cancelled, which leaves Offered unfilled and fails the test instead
        // of blocking it. The int conversion matches the type of Answer, since both returns of the
        // lambda must have one type.
        if (!Picker) return int(mrCancel);
        Offered.clear();
        for (int i = 0; i < Picker->PossibleItems->Count(); ++i)
            Offered << static_cast<TQ_Quarvo*>(Picker->PossibleItems->At(i))->GetUserClassName();
        EXPECT_TRUE(Picker->SB_AddAll->isHidden());
        // Row 1 is the second candidate, B; the click then moves it to the chosen side.
        Picker->LVPossible->setCurrentIndex(Picker->LVPossible->model()->index(1, 0));
        Picker->SB_AddClick();
        return Answer;
    };
    // Cancel comes first, while the group is still empty, so B picked in the dialog would be
    // noticed if it were stored regardless.
    Answer = mrCancel;
    Frame->EDParams->PickButtonClick();
    EXPECT_EQ(Offered, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(Group->ParameterGroupParams(), QString()) << "Cancel takes nothing";
    Answer = mrOk;
    Frame->EDParams->PickButtonClick();
    // The property stores the GUID, while the edit shows the name found for it.
    EXPECT_EQ(Group->ParameterGroupParams(), B->PropertyGUID());
    EXPECT_EQ(Frame->EDParams->text(), QStringLiteral("B"));
}

TEST_F(InputPropertyTest, TheNumericFrameShowsTheDecimalsInEveryRealEdit) {
    TQClass_InputPropertyNumeric* Numeric = Add("P")->NumericDefinitions();
    Numeric->SetPVReal(3, 1.5);
    Numeric->SetPVReal(4, 20);
    const auto Frame = MakeFrame<TQFRM_InputPropertyNumeric>(Numeric);
    // With no decimals set, 1.5 is displayed as 2, while the stored number stays 1.5.
    EXPECT_EQ(Frame->EDMin->text(), QStringLiteral("2"));
    EXPECT_TRUE(Frame->EDUnit->isVisibleTo(Frame.get()));
    EXPECT_FALSE(Frame->CboUnitGUID->isVisibleTo(Frame.get()));
    Frame->EdDec->setText(QStringLiteral("3"));
    EXPECT_EQ(Numeric->Decimals(), 3);
    // The texts stand in the order of the edits in the loop below; the two lists must be changed
    // together.
    const QStringList Expected{QStringLiteral("1.500"), QStringLiteral("20.000"), QStringLiteral("0.000"),
                               QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("1.000")};
    QStringList Shown;
    for (TQuarvoSpinEdit* Edit : {Frame->EDMin, Frame->EDMax, Frame->EdMinW, Frame->EdMaxW, Frame->EdDef, Frame->EDSpin})
        Shown << Edit->text();
    EXPECT_EQ(Shown, Expected);
    // Had the first display written its text back, the minimum would now be 2 and the fraction
    // lost.
    EXPECT_EQ(Numeric->MinValue(), 1.5) << "showing the decimals again writes nothing";
    // Decimals above the limit are cut to 8, not refused.
    Frame->EdDec->setText(QStringLiteral("12"));
    EXPECT_EQ(Numeric->Decimals(), 8);
    Frame->EDMax->setText(QStringLiteral("2.25"));
    EXPECT_EQ(Numeric->MaxValue(), 2.25);
    // The enumeration is stored exactly as typed, leading space and line break included.
    Frame->MeEnum->setPlainText(QStringLiteral(" 1800\n2100"));
    EXPECT_EQ(Numeric->Enumeration(), QStringLiteral(" 1800\n2100"));
}

TEST_F(InputPropertyTest, TheVariantsEnableTheirDefaultsAndTheFrameChecksTheSetting) {
    TQClass_InputPropertyNumeric* Numeric = Add("P")->NumericDefinitions();
    const auto Frame = MakeFrame<TQFRM_InputPropertyNumeric>(Numeric);
    EXPECT_TRUE(Frame->AutoClassValid());
    EXPECT_TRUE(Frame->RBDConstant->isChecked());
    EXPECT_FALSE(Frame->RBDStatistic->isEnabled());
    EXPECT_FALSE(Frame->EDStats->isEnabled());

    Frame->CBStatistic->setChecked(true);
    EXPECT_TRUE(Frame->RBDStatistic->isEnabled());
    EXPECT_TRUE(Frame->EDStats->isEnabled());
    // Allowing the statistic without naming any kinds is a fault at once, in the setting and in
    // the frame's own check. Entering "mean" removes it, so the frame is valid again below.
    EXPECT_EQ(ValidityMessage(*Numeric->InputProperty()), GetText(4220));
    EXPECT_FALSE(Frame->FrameIsValid(false));
    Frame->EDStats->setText(QStringLiteral(" mean "));
    EXPECT_EQ(Numeric->StatisticTypes(), QStringLiteral("mean"));
    Frame->RBDStatistic->setChecked(true);
    EXPECT_EQ(Numeric->DefaultInputType(), ipnt_statistic);
    EXPECT_TRUE(Frame->FrameIsValid(false));

    // Unchecking a variant that is the default keeps the default stored; the check then reports it.
    Frame->CBStatistic->setChecked(false);
    EXPECT_FALSE(Frame->RBDStatistic->isEnabled());
    EXPECT_EQ(Numeric->DefaultInputType(), ipnt_statistic);
    EXPECT_EQ(ValidityMessage(*Numeric->InputProperty()), GetText(4219));

    Frame->CBWithoutDefault->setChecked(true);
    EXPECT_TRUE(Numeric->GetPVBoolean(18));
    EXPECT_FALSE(Frame->EdDef->isEnabled());
    // setChecked also works on a disabled button, so each button's input type can be checked
    // without first allowing its variant.
    for (auto [Button, Type] : {std::pair{Frame->RBDNoValue, ipnt_novalue}, std::pair{Frame->RBDAuto, ipnt_auto},
                                std::pair{Frame->RBDList, ipnt_list}, std::pair{Frame->RBDIncrement, ipnt_increment}}) {
        Button->setChecked(true);
        EXPECT_EQ(Numeric->DefaultInputType(), Type);
    }
}

TEST_F(InputPropertyTest, APerUnitSettingHidesTheProfileAndTheVariants) {
    TQClass_InputProperty* Property = Add("P");
    auto* PerUnit = Property->NumericsDefinitions()->AddClassToCollection<TQClass_InputPropertyNumeric>();
    for (TQClass_InputPropertyNumeric* Numeric : {Property->NumericDefinitions(), PerUnit}) {
        const auto Frame = MakeFrame<TQFRM_InputPropertyNumeric>(Numeric);
        // The same frame class serves both settings; only the default one shows the input panel,
        // the profile panel and the box for having no default.
        const bool Shown = Numeric != PerUnit;
        EXPECT_EQ(Frame->PNInput->isVisibleTo(Frame.get()), Shown);
        EXPECT_EQ(Frame->PNProfile->isVisibleTo(Frame.get()), Shown);
        EXPECT_EQ(Frame->CBWithoutDefault->isVisibleTo(Frame.get()), Shown);
    }
}

TEST_F(InputPropertyTest, TheHelpPicturesShowTheirSamplesAndWriteNothing) {
    TQFRM_InputPropertyNumeric Numeric(nullptr);
    // No object is bound in this mode, so MakeFrame is not used; the edits show fixed samples
    // instead.
    Numeric.SetHelpCtrlClassMode(true);
    EXPECT_EQ(Numeric.EDUnit->text(), QStringLiteral("h"));
    EXPECT_EQ(Numeric.EDMax->text(), QStringLiteral("2400"));
    EXPECT_EQ(Numeric.MeEnum->toPlainText(), QStringLiteral("1800\n2100\n2400"));
    // With nothing bound there is no property to compare. The check is that the change handler
    // runs through without an object, as with the radio button at the end.
    Numeric.EDMin->setText(QStringLiteral("5"));
    TQFRM_InputProperty Property(nullptr);
    Property.SetHelpCtrlClassMode(true);
    EXPECT_EQ(Property.EDMacroName->text(), QStringLiteral("Par1"));
    EXPECT_TRUE(Property.RBNum->isChecked());
    Property.RBAlpha->setChecked(true);
}

} // namespace
