/*
 * Links the edits of a polygonizer to the bound object in both directions. SetupEdits copies the
 * object's values into the edits with FInSetup raised; after that a typed or clicked change runs
 * its handler, which fetches the object anew through Generator, writes one value and calls
 * PropertyChange(315). Decimals and tolerance are coupled: ShowTolerance sets format and value
 * together, and both the setup and a change of the decimals go through it.
 */
#include "map/ui/generators/TQFRM_VYRA_Polygonizer.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "map/ui/generators/TQFRM_VYRA_ContourLine.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_Polygonizer)

TQFRM_VYRA_Polygonizer::TQFRM_VYRA_Polygonizer(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Decimals(NamedWidget<TQuarvoLabel>(this, "LB_Decimals")),
      SpinEdit_Decimals(NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_Decimals")),
      LB_FieldName(NamedWidget<TQuarvoLabel>(this, "LB_FieldName")),
      Edit_AttributeField(NamedWidget<TQuarvoEdit>(this, "Edit_AttributeField")),
      LB_Tolerance(NamedWidget<TQuarvoLabel>(this, "LB_Tolerance")),
      SpinEdit_Tolerance(NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_Tolerance")),
      Cbx_IgnoreNoData(NamedWidget<TQuarvoCheckBox>(this, "Cbx_IgnoreNoData")),
      Cbx_SplitShapes(NamedWidget<TQuarvoCheckBox>(this, "Cbx_SplitShapes")) {
    LB_Decimals->setText(GetTextColon(7086));
    LB_FieldName->setText(GetTextColon(6947));
    LB_Tolerance->setText(GetTextColon(4955));
    Cbx_IgnoreNoData->setText(GetText(11107));
    Cbx_SplitShapes->setText(GetText(11108));
    SetupDecimalsSpinEdit(SpinEdit_Decimals);
    SetupRealSpinEdit(SpinEdit_Tolerance);
    QGridLayout* grid = LabelEditGrid(
        this,
        {{LB_Decimals, SpinEdit_Decimals}, {LB_FieldName, Edit_AttributeField}, {LB_Tolerance, SpinEdit_Tolerance}});
    // The three label and edit pairs take rows 0 to 2, so the check boxes go on at rows 3 and 4
    // and span both columns.
    grid->addWidget(Cbx_IgnoreNoData, 3, 0, 1, 2);
    grid->addWidget(Cbx_SplitShapes, 4, 0, 1, 2);
    FitHeight(this);

    // Connected after the controls have their texts and formats. The handlers take FInSetup along,
    // the flag that SetupEdits, ShowTolerance and the help mode raise while they fill the edits.
    OnText(this, SpinEdit_Decimals, FInSetup, [this] { SpinEdit_DecimalsChange(); });
    OnText(this, Edit_AttributeField, FInSetup, [this] { Edit_AttributeFieldChange(); });
    OnText(this, SpinEdit_Tolerance, FInSetup, [this] { SpinEdit_ToleranceChange(); });
    OnClick(this, Cbx_IgnoreNoData, FInSetup, [this] { Cbx_IgnoreNoDataClick(); });
    OnClick(this, Cbx_SplitShapes, FInSetup, [this] { Cbx_SplitShapesClick(); });
}

TQClass_VYRA_Polygonizer* TQFRM_VYRA_Polygonizer::Generator() const {
    // Null when no object is bound or it is of another class; SetupEdits and the handlers then
    // return without touching anything.
    return dynamic_cast<TQClass_VYRA_Polygonizer*>(FPropQuarvo);
}

void TQFRM_VYRA_Polygonizer::ShowTolerance(int ADecimals, double ATolerance) {
    // also inside SetupEdits: the flag is restored, not cleared
    const ScopedValue inSetup(FInSetup, true);
    // The format goes first, so the value is set under the new number of decimals. With a stored
    // tolerance of 10.526 and one decimal the edit can show 10.5; the raised flag keeps that
    // shortened text from being written back over 10.526.
    SpinEdit_Tolerance->SetFloatDecimals(quint8(ADecimals));
    SpinEdit_Tolerance->SetValue(ATolerance);
}

void TQFRM_VYRA_Polygonizer::SetupEdits() {
    const TQClass_VYRA_Polygonizer* generator = Generator();
    if (!generator) return;
    InSetup(FInSetup, [&] {
        SpinEdit_Decimals->SetIntValue(generator->Decimals());
        ShowTolerance(generator->Decimals(), generator->Tolerance());
        Edit_AttributeField->setText(generator->AttributeField());
        Cbx_IgnoreNoData->setChecked(generator->IgnoreNoData());
        Cbx_SplitShapes->setChecked(generator->SplitShapes());
    });
}

void TQFRM_VYRA_Polygonizer::SpinEdit_DecimalsChange() {
    TQClass_VYRA_Polygonizer* generator = Generator();
    if (!generator) return;
    generator->SetDecimals(quint8(SpinEdit_Decimals->CheckedIntValue()));
    // Both values are read back from the generator, so the edit follows what it holds after
    // SetDecimals, and the tolerance comes from the stored number instead of the text formatted
    // before.
    ShowTolerance(generator->Decimals(), generator->Tolerance());
    PropertyChange(315);
}

void TQFRM_VYRA_Polygonizer::Edit_AttributeFieldChange() {
    TQClass_VYRA_Polygonizer* generator = Generator();
    if (!generator) return;
    generator->SetAttributeField(Edit_AttributeField->text());
    PropertyChange(315);
}

void TQFRM_VYRA_Polygonizer::SpinEdit_ToleranceChange() {
    TQClass_VYRA_Polygonizer* generator = Generator();
    if (!generator) return;
    generator->SetTolerance(SpinEdit_Tolerance->Value());
    PropertyChange(315);
}

void TQFRM_VYRA_Polygonizer::Cbx_IgnoreNoDataClick() {
    TQClass_VYRA_Polygonizer* generator = Generator();
    if (!generator) return;
    generator->SetIgnoreNoData(Cbx_IgnoreNoData->isChecked());
    PropertyChange(315);
}

void TQFRM_VYRA_Polygonizer::Cbx_SplitShapesClick() {
    TQClass_VYRA_Polygonizer* generator = Generator();
    if (!generator) return;
    generator->SetSplitShapes(Cbx_SplitShapes->isChecked());
    PropertyChange(315);
}

void TQFRM_VYRA_Polygonizer::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values that go into the edits and not into a generator. Leaving the mode sets nothing
    // back: the sample stays until SetupEdits fills the edits again.
    InSetup(FInSetup, [&] {
        SpinEdit_Decimals->SetIntValue(2);
        ShowTolerance(2, 10.5);
        Edit_AttributeField->setText(QStringLiteral("Elevation"));
        Cbx_IgnoreNoData->setChecked(true);
        Cbx_SplitShapes->setChecked(false);
    });
}

} // namespace quarvo
