// The property frame of a contour-line generator (class 1379): the decimals, which are also the decimals shown for
// base and interval, the attribute field that takes the line values, the interval and the base. A change of the
// decimals shows the stored base and interval again in the new format and leaves them as stored. Every change but
// that of the base reports 315. The button "reset / get from grid" is shown without an action: a generator whose
// interval was not stored computes interval and base from its grid.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_ContourLine;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_ContourLine : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_ContourLine, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_ContourLine(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_ContourLine* Generator() const;

    void SpinEdit_ContourBaseChange();
    void SpinEdit_ContourIntervalChange();
    void SpinEdit_DecimalsChange();
    void Cbx_StoreLineValuesClick();
    void Edit_AttributeFieldChange();

    TQuarvoLabel* LB_ContourBase;
    TQuarvoSpinEdit* SpinEdit_ContourBase;
    TQuarvoLabel* LB_ContourDistance;
    TQuarvoSpinEdit* SpinEdit_ContourInterval;
    TQuarvoButton* Btn_GetFromGrid;
    TQuarvoLabel* LB_Decimals;
    TQuarvoSpinEdit* SpinEdit_Decimals;
    TQuarvoCheckBox* Cbx_StoreLineValues;
    TQuarvoLabel* LB_FieldName;
    TQuarvoEdit* Edit_AttributeField;

private:
    // Base and interval shown with the decimals.
    void ShowBaseAndInterval(int ADecimals, double ABase, double AInterval);
};

// An integer edit of the generators' frames: 0 to AMaxValue, step 1.
void SetupIntegerSpinEdit(TQuarvoSpinEdit* AEdit, int AMaxValue);
// The decimals edit of the grid generators' frames: an integer of 0 to 8, step 1.
void SetupDecimalsSpinEdit(TQuarvoSpinEdit* AEdit);
// A real edit of the grid generators' frames: step 1, no limits.
void SetupRealSpinEdit(TQuarvoSpinEdit* AEdit);

} // namespace quarvo
