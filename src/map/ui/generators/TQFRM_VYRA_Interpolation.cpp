/*
 * Connects two lists, the interpolation method and the numeric field, to an interpolation
 * generator. The methods are a fixed list filled in the constructor, whereas the fields are asked
 * from the generator anew in each SetupEdits. Both change handlers store first and report
 * afterwards; the method's handler also refreshes the generator's tree nodes in between. FInSetup
 * separates filling the lists from a user's choice.
 */
#include "map/ui/generators/TQFRM_VYRA_Interpolation.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace dictionaryframes;

std::span<const TEnumerationPropertyItem> InterpolationTypeItems() {
    // Lives as long as the program, since the caller receives a view of it and no copy. The enum
    // number in each entry links the list to the generator's type, whatever the order.
    static const TEnumerationPropertyItem items[] = {
        {int(TVYRA_InterpolationType::eit_IDW), 10274, {}, 0},
        {int(TVYRA_InterpolationType::eit_Kriging), 10275, {}, 0},
        {int(TVYRA_InterpolationType::eit_Spline), 1228, {}, 0},
        {int(TVYRA_InterpolationType::eit_HeatMap), 10273, {}, 0},
    };
    return items;
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_Interpolation)

TQFRM_VYRA_Interpolation::TQFRM_VYRA_Interpolation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_InterpolationType(NamedWidget<TQuarvoLabel>(this, "LB_InterpolationType")),
      CB_InterpolationType(NamedWidget<TQuarvoCBDropDownList>(this, "CB_InterpolationType")),
      LB_InterpolationField(NamedWidget<TQuarvoLabel>(this, "LB_InterpolationField")),
      CB_InterpolationField(NamedWidget<TQuarvoCBDropDown>(this, "CB_InterpolationField")) {
    LB_InterpolationType->setText(GetTextColon(5736));
    LB_InterpolationField->setText(GetTextColon(10011));
    CB_InterpolationType->SetupEnumerationItems(InterpolationTypeItems(), -1);
    LabelEditGrid(this, {{LB_InterpolationType, CB_InterpolationType}, {LB_InterpolationField, CB_InterpolationField}});
    FitHeight(this);

    // The types are already in the list here, so filling them calls no handler.
    connect(CB_InterpolationType, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB_InterpolationTypeChange(); });
    });
    connect(CB_InterpolationField, &QComboBox::currentTextChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB_InterpolationFieldChange(); });
    });
}

// Null without an object or with one of another class; SetupEdits and the handlers then do
// nothing.
TQClass_VYRA_Interpolation* TQFRM_VYRA_Interpolation::Generator() const {
    return dynamic_cast<TQClass_VYRA_Interpolation*>(FPropQuarvo);
}

void TQFRM_VYRA_Interpolation::SetupEdits() {
    const TQClass_VYRA_Interpolation* generator = Generator();
    if (!generator) return;
    InSetup(FInSetup, [&] {
        CB_InterpolationType->SelectEnumerationItem(int(generator->InterpolationType()));
        TStringList fields;
        // Asked before the list is cleared: if this call throws, the entries shown so far remain.
        generator->GetPossibleFields(fields);
        CB_InterpolationField->clear();
        // Added in the order of the string list, so that a position in one is the position in the
        // other. With "Height" and "NOx", a stored "NOx" selects index 1, and a name that is not
        // found gives -1, no selection.
        for (int i = 0; i < fields.Count(); ++i) CB_InterpolationField->addItem(fields.Strings(i));
        // a field the layer no longer offers stays stored and shows as an empty selection
        CB_InterpolationField->setCurrentIndex(fields.IndexOf(generator->NumericFieldName()));
    });
}

void TQFRM_VYRA_Interpolation::CB_InterpolationTypeChange() {
    TQClass_VYRA_Interpolation* generator = Generator();
    if (!generator) return;
    // The type must be stored before the nodes are refreshed, as the child nodes show the
    // parameters of the method that the generator holds.
    generator->SetInterpolationType(TVYRA_InterpolationType(CB_InterpolationType->SelectedEnumerationItem()));
    generator->TreeViewUI_RefreshNodeName();
    generator->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(315);
}

void TQFRM_VYRA_Interpolation::CB_InterpolationFieldChange() {
    TQClass_VYRA_Interpolation* generator = Generator();
    if (!generator) return;
    // The entries carry no data beside their text, so the text itself is the field name.
    generator->SetNumericFieldName(CB_InterpolationField->currentText());
    PropertyChange(314);
}

void TQFRM_VYRA_Interpolation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample texts for the help display. Clearing the lists would otherwise run both change
    // handlers and put the samples' side effects into the generator.
    InSetup(FInSetup, [&] {
        CB_InterpolationField->clear();
        CB_InterpolationField->SetQuarvoHelpText(QStringLiteral("NOx"));
        CB_InterpolationType->clear();
        CB_InterpolationType->SetQuarvoHelpText(GetText(10273));
    });
}

} // namespace quarvo
