// The property frame of an interpolation generator (class 1385): the method and the numeric field of the map's
// active object layer. A method change rebuilds the generator's child nodes, so that the tree shows the parameters
// of the chosen method (change code 315); a field change reports 314. A stored field that the layer no longer
// offers stays in the generator and shows as an empty selection. Errors of the model while listing the fields pass
// on to the caller of SetupEdits.
#pragma once

#include "runtime/Q3_TCConstants.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <span>

namespace quarvo {

class TQClass_VYRA_Interpolation;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoLabel;

// The methods in their list order: IDW, kriging, spline, heat map.
std::span<const TEnumerationPropertyItem> InterpolationTypeItems();

class TQFRM_VYRA_Interpolation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_Interpolation, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_Interpolation(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_Interpolation* Generator() const;

    void CB_InterpolationTypeChange();
    void CB_InterpolationFieldChange();

    TQuarvoLabel* LB_InterpolationType;
    TQuarvoCBDropDownList* CB_InterpolationType;
    TQuarvoLabel* LB_InterpolationField;
    TQuarvoCBDropDown* CB_InterpolationField;
};

} // namespace quarvo
