#include "map/ui/generators/TQFRM_VYRA_ContourLine.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

namespace {

// A layout that gives the edit less than its least height would leave its buttons unplaced.
void KeepLeastHeight(TQuarvoSpinEdit* AEdit) {
    AEdit->setMinimumHeight(AEdit->GetMinHeight());
}

} // namespace

void SetupIntegerSpinEdit(TQuarvoSpinEdit* AEdit, int AMaxValue) {
    KeepLeastHeight(AEdit);
    AEdit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    AEdit->SetMinValue(0);
    AEdit->SetMaxValue(AMaxValue);
    AEdit->SetIncrement(1);
}

void SetupDecimalsSpinEdit(TQuarvoSpinEdit* AEdit) {
    SetupIntegerSpinEdit(AEdit, 8);
}

void SetupRealSpinEdit(TQuarvoSpinEdit* AEdit) {
    KeepLeastHeight(AEdit);
    AEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    AEdit->SetIncrement(1);
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_ContourLine)

TQFRM_VYRA_ContourLine::TQFRM_VYRA_ContourLine(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_ContourBase(NamedWidget<TQuarvoLabel>(this, "LB_ContourBase")),
      SpinEdit_ContourBase(NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_ContourBase")),
      LB_ContourDistance(NamedWidget<TQuarvoLabel>(this, "LB_ContourDistance")),
      SpinEdit_ContourInterval(NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_ContourInterval")),
      Btn_GetFromGrid(NamedWidget<TQuarvoButton>(this, "Btn_GetFromGrid")),
      LB_Decimals(NamedWidget<TQuarvoLabel>(this, "LB_Decimals")),
      SpinEdit_Decimals(NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_Decimals")),
      Cbx_StoreLineValues(NamedWidget<TQuarvoCheckBox>(this, "Cbx_StoreLineValues")),
      LB_FieldName(NamedWidget<TQuarvoLabel>(this, "LB_FieldName")),
      Edit_AttributeField(NamedWidget<TQuarvoEdit>(this, "Edit_AttributeField")) {
    LB_ContourBase->setText(GetTextColon(6579));
    LB_ContourDistance->setText(GetTextColon(8838));
    LB_Decimals->setText(GetTextColon(7086));
    Cbx_StoreLineValues->setText(GetText(10255));
    LB_FieldName->setText(GetText(6947));
    Btn_GetFromGrid->setText(GetText(10256));
    SetupDecimalsSpinEdit(SpinEdit_Decimals);
    SetupRealSpinEdit(SpinEdit_ContourBase);
    SetupRealSpinEdit(SpinEdit_ContourInterval);

    QGridLayout* grid = LabelEditGrid(this, {{LB_ContourBase, SpinEdit_ContourBase},
                                             {LB_ContourDistance, SpinEdit_ContourInterval},
                                             {LB_Decimals, SpinEdit_Decimals}});
    grid->addWidget(Btn_GetFromGrid, 0, 2, 2, 1);
    grid->addWidget(Cbx_StoreLineValues, 3, 0, 1, 3);
    grid->addWidget(LB_FieldName, 4, 0);
    grid->addWidget(Edit_AttributeField, 4, 1, 1, 2);
    FitHeight(this);

    OnText(this, SpinEdit_ContourBase, FInSetup, [this] { SpinEdit_ContourBaseChange(); });
    OnText(this, SpinEdit_ContourInterval, FInSetup, [this] { SpinEdit_ContourIntervalChange(); });
    OnText(this, SpinEdit_Decimals, FInSetup, [this] { SpinEdit_DecimalsChange(); });
    OnClick(this, Cbx_StoreLineValues, FInSetup, [this] { Cbx_StoreLineValuesClick(); });
    OnText(this, Edit_AttributeField, FInSetup, [this] { Edit_AttributeFieldChange(); });
}

TQClass_VYRA_ContourLine* TQFRM_VYRA_ContourLine::Generator() const {
    return dynamic_cast<TQClass_VYRA_ContourLine*>(FPropQuarvo);
}

void TQFRM_VYRA_ContourLine::ShowBaseAndInterval(int ADecimals, double ABase, double AInterval) {
    // also inside SetupEdits: the flag is restored, not cleared
    const ScopedValue inSetup(FInSetup, true);
    for (TQuarvoSpinEdit* edit : {SpinEdit_ContourBase, SpinEdit_ContourInterval})
        edit->SetFloatDecimals(quint8(ADecimals));
    SpinEdit_ContourBase->SetValue(ABase);
    SpinEdit_ContourInterval->SetValue(AInterval);
}

void TQFRM_VYRA_ContourLine::SetupEdits() {
    const TQClass_VYRA_ContourLine* generator = Generator();
    if (!generator) return;
    InSetup(FInSetup, [&] {
        SpinEdit_Decimals->SetIntValue(generator->Decimals());
        ShowBaseAndInterval(generator->Decimals(), generator->Base(), generator->Interval());
        Cbx_StoreLineValues->setChecked(generator->UseAttributeField());
        Edit_AttributeField->setText(generator->AttributeField());
        Edit_AttributeField->setEnabled(Cbx_StoreLineValues->isChecked());
    });
}

void TQFRM_VYRA_ContourLine::SpinEdit_ContourBaseChange() {
    if (TQClass_VYRA_ContourLine* generator = Generator()) generator->SetBase(SpinEdit_ContourBase->Value());
}

void TQFRM_VYRA_ContourLine::SpinEdit_ContourIntervalChange() {
    TQClass_VYRA_ContourLine* generator = Generator();
    if (!generator) return;
    generator->SetInterval(SpinEdit_ContourInterval->Value());
    PropertyChange(315);
}

void TQFRM_VYRA_ContourLine::SpinEdit_DecimalsChange() {
    TQClass_VYRA_ContourLine* generator = Generator();
    if (!generator) return;
    generator->SetDecimals(quint8(SpinEdit_Decimals->CheckedIntValue()));
    ShowBaseAndInterval(generator->Decimals(), generator->Base(), generator->Interval());
    PropertyChange(315);
}

void TQFRM_VYRA_ContourLine::Cbx_StoreLineValuesClick() {
    TQClass_VYRA_ContourLine* generator = Generator();
    if (!generator) return;
    generator->SetUseAttributeField(Cbx_StoreLineValues->isChecked());
    Edit_AttributeField->setEnabled(Cbx_StoreLineValues->isChecked());
    PropertyChange(315);
}

void TQFRM_VYRA_ContourLine::Edit_AttributeFieldChange() {
    TQClass_VYRA_ContourLine* generator = Generator();
    if (!generator) return;
    generator->SetAttributeField(Edit_AttributeField->text());
    PropertyChange(315);
}

void TQFRM_VYRA_ContourLine::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        SpinEdit_Decimals->SetIntValue(2);
        ShowBaseAndInterval(2, 15.3, 1);
        Cbx_StoreLineValues->setChecked(true);
        Edit_AttributeField->setText(QStringLiteral("Elevation"));
        Edit_AttributeField->setEnabled(true);
    });
}

} // namespace quarvo
