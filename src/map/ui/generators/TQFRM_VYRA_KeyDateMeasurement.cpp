/*
 * Edits the key date, the tolerance in days and the measured parameter of a key-date generator.
 * Each edit has its own handler that writes straight to the generator, but only a change of the
 * parameter name is reported with PropertyChange. The name can be typed or picked in a dialog,
 * which needs the database of the generator's map; both ways run through
 * BtnEdit_ParameterNameChange. SetupEdits fills the edits with FInSetup set, so that nothing is
 * written back.
 */
#include "map/ui/generators/TQFRM_VYRA_KeyDateMeasurement.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_KeyDateMeasurement.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/ui/generators/TQFRM_VYRA_ContourLine.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_KeyDateMeasurement)

TQFRM_VYRA_KeyDateMeasurement::TQFRM_VYRA_KeyDateMeasurement(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Date(NamedWidget<TQuarvoLabel>(this, "LB_Date")),
      Edit_Date(NamedWidget<TQuarvoDateEdit>(this, "Edit_Date")),
      LB_Tolerance(NamedWidget<TQuarvoLabel>(this, "LB_Tolerance")),
      Spin_Tolerance(NamedWidget<TQuarvoSpinEdit>(this, "Spin_Tolerance")),
      LB_Days(NamedWidget<TQuarvoLabel>(this, "LB_Days")),
      LB_Parameter(NamedWidget<TQuarvoLabel>(this, "LB_Parameter")),
      BtnEdit_ParameterName(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_ParameterName")) {
    LB_Date->setText(GetTextColon(5185));
    LB_Days->setText(GetText(3390));
    LB_Tolerance->setText(GetTextColon(4955));
    LB_Parameter->setText(GetTextColon(6157));
    // The tolerance runs from 0 to 365 in whole steps.
    SetupIntegerSpinEdit(Spin_Tolerance, 365);
    QGridLayout* grid = LabelEditGrid(
        this, {{LB_Date, Edit_Date}, {LB_Tolerance, Spin_Tolerance}, {LB_Parameter, BtnEdit_ParameterName}});
    // Row 1, column 2 is the place behind the tolerance edit, the second pair of the grid. A row
    // inserted above it would have to shift this index.
    grid->addWidget(LB_Days, 1, 2);
    FitHeight(this);

    OnText(this, Spin_Tolerance, FInSetup, [this] { Spin_ToleranceChange(); });
    OnText(this, Edit_Date, FInSetup, [this] { Edit_DateChange(); });
    OnText(this, BtnEdit_ParameterName, FInSetup, [this] { BtnEdit_ParameterNameChange(); });
    connect(BtnEdit_ParameterName, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_ParameterNameButtonClick(); }); });
}

// Null when the frame has no object or one of another class; each caller tests for it.
TQClass_VYRA_KeyDateMeasurement* TQFRM_VYRA_KeyDateMeasurement::Generator() const {
    return dynamic_cast<TQClass_VYRA_KeyDateMeasurement*>(FPropQuarvo);
}

void TQFRM_VYRA_KeyDateMeasurement::SetupEdits() {
    const TQClass_VYRA_KeyDateMeasurement* generator = Generator();
    if (!generator) return;
    InSetup(FInSetup, [&] {
        Spin_Tolerance->SetIntValue(generator->Tolerance());
        Edit_Date->SetQuarvoDate(generator->ReferenceDate());
        BtnEdit_ParameterName->setText(generator->ParameterName());
    });
}

void TQFRM_VYRA_KeyDateMeasurement::Spin_ToleranceChange() {
    TQClass_VYRA_KeyDateMeasurement* generator = Generator();
    if (!generator) return;
    // A negative number is replaced in the edit as well, so that display and stored value agree:
    // -5 becomes 0. The flag keeps this correction from calling the handler again and ends with
    // the block, before the value is stored.
    if (Spin_Tolerance->IntValue() < 0) {
        const ScopedValue inSetup(FInSetup, true);
        Spin_Tolerance->SetIntValue(0);
    }
    generator->SetTolerance(Spin_Tolerance->CheckedIntValue());
}

void TQFRM_VYRA_KeyDateMeasurement::Edit_DateChange() {
    TQClass_VYRA_KeyDateMeasurement* generator = Generator();
    if (!generator) return;
    // a text that is no date (yet) keeps the stored key date
    const TDateTime date = Edit_Date->QuarvoDate();
    // Only values above 0 are stored, and the edit is not corrected, so the user can finish a
    // half-typed date undisturbed.
    if (date > 0) generator->SetReferenceDate(date);
}

void TQFRM_VYRA_KeyDateMeasurement::BtnEdit_ParameterNameButtonClick() {
    const TQClass_VYRA_KeyDateMeasurement* generator = Generator();
    // Generator, parent map and database are tested in turn, as each may be missing; without a
    // database or its measurement description no dialog opens.
    TQClass_Database* database = generator && generator->ParentMap() ? generator->ParentMap()->Database() : nullptr;
    if (!database || !database->MeasurementDescription()) return;
    QString value = BtnEdit_ParameterName->text();
    // The dialog starts with the current name and returns the choice in the same variable. Setting
    // the text then lets the change handler store and report it; after a cancel nothing changes.
    if (ExecuteMesParameterDialog(database->MeasurementDescription(), 0, GetText(6157), value, GetCenterPos()))
        BtnEdit_ParameterName->setText(value);
}

void TQFRM_VYRA_KeyDateMeasurement::BtnEdit_ParameterNameChange() {
    TQClass_VYRA_KeyDateMeasurement* generator = Generator();
    if (!generator) return;
    // Stored as typed, without a comparison with the measurement description, so an empty or
    // unknown name is passed on too.
    generator->SetParameterName(BtnEdit_ParameterName->text());
    PropertyChange(315);
}

void TQFRM_VYRA_KeyDateMeasurement::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display, set under FInSetup so that they do not reach a
    // generator. The parameter name is left as it is.
    InSetup(FInSetup, [&] {
        Edit_Date->SetQuarvoDate(Date());
        Spin_Tolerance->SetIntValue(2);
    });
}

} // namespace quarvo
