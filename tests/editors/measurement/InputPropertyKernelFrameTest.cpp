// The numeric-settings frame inside the kernel configuration (its unit drop-down and unit-system picker) and the
// picker's "Add all" and "Reset" on an input value.
#include "editors/measurement/OstrelConfigFixture.h"
#include "editors/measurement/TFRM_Dlg_PropertyValueEnumeration.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "editors/measurement/TQFRM_InputProperty.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QListView>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The frame gets no Qt parent, so the returned unique_ptr is its sole owner. AObject is passed as
// a raw pointer and stays with the caller.
std::unique_ptr<TQFRM_InputPropertyNumeric> NumericFrame(TQ_Quarvo* AObject) {
    auto Frame = std::make_unique<TQFRM_InputPropertyNumeric>(nullptr);
    // The object is bound before SetupEdits, so the edits are set up for a known object.
    Frame->SetPropertyClassObject(AObject, nullptr);
    Frame->SetupEdits();
    return Frame;
}

TEST_F(OstrelConfigTest, TheNumericFrameChoosesTheKernelUnitAndItsUnitSystems) {
    TQClass_InputProperty* Property = AddDefinition("Load");
    TQClass_InputPropertyNumeric* Numeric = Property->NumericDefinitions();
    // Slot 19 holds the unit's GUID and slot 20 the unit systems. Both are filled before the frame
    // is built, because the checks below expect the controls to show them from the start.
    Numeric->SetPVString(19, QStringLiteral("{U2}"));
    Numeric->SetPVString(20, QStringLiteral("{B}"));
    const auto Frame = NumericFrame(Numeric);
    // isHidden is used because the frame itself is never shown: isVisible would be false for every
    // control here, whatever the frame chose.
    EXPECT_FALSE(Frame->CboUnitGUID->isHidden());
    EXPECT_TRUE(Frame->EDUnit->isHidden());
    EXPECT_FALSE(Frame->EdUnitsSystems->isHidden());
    // An ASSERT, since the index checks below make sense only with three entries: a blank one at
    // 0, then {U1} at 1 and {U2} at 2.
    ASSERT_EQ(Frame->CboUnitGUID->count(), 3);
    EXPECT_EQ(Frame->CboUnitGUID->itemText(0), QString());
    EXPECT_EQ(Frame->CboUnitGUID->itemText(1), QStringLiteral("kilonewton [kN]"));
    EXPECT_EQ(Frame->CboUnitGUID->currentIndex(), 2);
    EXPECT_EQ(Frame->EdUnitsSystems->text(), QStringLiteral("B"));

    // Selecting by code is enough to write the choice back; no separate save step follows. The
    // field definition receives the bare symbol "kN", while the display name puts it in brackets.
    Frame->CboUnitGUID->setCurrentIndex(1);
    EXPECT_EQ(Numeric->PropertyUnitGUID(), QStringLiteral("{U1}"));
    EXPECT_EQ(Property->FieldDef()->Field_Unit(), QStringLiteral("kN"));
    EXPECT_EQ(Numeric->GetUserClassName(), GetText(3444) + QStringLiteral(" [kN]"));

    // the picker offers every unit system and starts with the chosen ones; A is added in front of the list's end
    QStringList Offered, Chosen;
    // Runs in place of the modal loop during PickButtonClick, so it must be installed before that
    // call. It fills the two local lists by reference.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Picker = dynamic_cast<TFRM_Dlg_PropertyValueEnumeration*>(&ADialog);
        // Any other dialog is cancelled, which leaves Offered empty and fails the comparison below
        // instead of dereferencing null.
        if (!Picker) return int(mrCancel);
        // Both collections are read before the add, so they record the picker's opening state.
        for (int i = 0; i < Picker->PossibleItems->Count(); ++i)
            Offered << static_cast<TQ_Quarvo*>(Picker->PossibleItems->At(i))->GetUserClassName();
        for (int i = 0; i < Picker->CurrentItems->Count(); ++i)
            Chosen << static_cast<TQ_Quarvo*>(Picker->CurrentItems->At(i))->GetUserClassName();
        Picker->LVPossible->setCurrentIndex(Picker->LVPossible->model()->index(0, 0));
        Picker->SB_AddClick();
        return int(mrOk);
    };
    Frame->EdUnitsSystems->PickButtonClick();
    EXPECT_EQ(Offered, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(Chosen, QStringList({QStringLiteral("B")}));
    // The new choice goes behind the existing one, not into the offered order: {B} plus {A} gives
    // "{B},{A}". The property stores GUIDs, the edit shows names.
    EXPECT_EQ(Numeric->PropertyUnitSystemGUIDs(), QStringLiteral("{B},{A}"));
    EXPECT_EQ(Frame->EdUnitsSystems->text(), QStringLiteral("B,A"));
}

TEST_F(OstrelConfigTest, OutsideTheConfigurationTheNumericFrameShowsTheFreeTextUnit) {
    // Created as a root instead of through AddDefinition, so the property has no kernel
    // configuration around it. The unit is then the plain text in slot 1.
    auto Property = CreateRoot<TQClass_InputProperty>();
    Property->NumericDefinitions()->SetPVString(1, QStringLiteral("m"));
    const auto Frame = NumericFrame(Property->NumericDefinitions());
    EXPECT_FALSE(Frame->EDUnit->isHidden());
    EXPECT_EQ(Frame->EDUnit->text(), QStringLiteral("m"));
    EXPECT_TRUE(Frame->CboUnitGUID->isHidden());
    EXPECT_TRUE(Frame->EdUnitsSystems->isHidden());
}

// "Add all" chooses every long text of the value's dictionary, "Reset" its default.
TEST_F(OstrelConfigTest, ThePickersAddAllAndResetChooseTheValuesItems) {
    TQClass_InputProperty* Soil = AddDefinition("Soil");
    Soil->SetPropertyType(TInputPropertyType::iptp_text);
    TQClass_InputPropertyString* Text = Soil->StringDefinitions();
    Text->SetPropertyType(TInpPropTp::tipt_Dict);
    Text->SetPVBoolean(8, true);
    // Slot 5 is the default that Reset returns to further down; it holds the long text, not the
    // code "S".
    Text->SetPVString(5, QStringLiteral("Sand"));
    TQClass_DictionaryCodes* Codes = Text->Dictionary()->Codes();
    Codes->CODE_Add(QStringLiteral("G"), QStringLiteral("Gravel"), QString());
    Codes->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"), QString());
    Codes->PrepareRuntimes();
    auto Value = CreateRoot<TQClass_InputPropertyValue>();
    Value->AssignInputPropertyDefinitions(Soil, QString());
    Value->SetVariationType(TInputPropertyVariationType::ipnt_list);
    Value->SetInputValueList(QString());

    auto Current = CreateRoot<TQClass_QuarvoCollection>();
    auto Possible = CreateRoot<TQClass_QuarvoCollection>();
    Value->GetPossiblePickupItems(Possible.get(), TInputPropertyVariationType::ipnt_list);
    TFRM_Dlg_PropertyValueEnumeration Picker(nullptr);
    // The picker works on the caller's objects through raw pointers. They are declared before it
    // and so are destroyed after it.
    Picker.Setup(Value.get(), Current.get(), Possible.get());
    // Checked separately because click() also works on a hidden button.
    EXPECT_FALSE(Picker.SB_AddAll->isHidden());
    Picker.SB_AddAll->click();
    EXPECT_EQ(Value->InputValueList(), QStringLiteral("Gravel,Sand"));
    EXPECT_EQ(Current->Count(), 2);
    EXPECT_EQ(Picker.LVCurrent->model()->rowCount(), 2);
    // The codes follow the order of the long texts: Gravel, Sand becomes G, S.
    EXPECT_EQ(Value->GetCodesForStringValueList(), QStringLiteral("G,S"));
    // Reset replaces the choice instead of adding to it: two items shrink to the default alone, in
    // the value and in Current.
    Picker.SB_Reset->click();
    EXPECT_EQ(Value->InputValueList(), QStringLiteral("Sand"));
    EXPECT_EQ(Current->Count(), 1);
}

} // namespace
