// The pages of the inputs of computed time-line series:
// - TQFRM_TimeLineSourceLink: the source series of a link, its time shift, the averaging window and the
//   extended search for the last measurement, the coefficient under a generator, and the curve fitting. A master
//   source link (held by its regression or generator itself) shows only the series. Choosing the series posts 203
//   only inside a collection of more than one link; switching between automatic and custom fitting posts nothing;
//   every other change posts 203.
// - TQFRM_QDTimeLineGenerator: copies the set-up of a regression series (the child nodes rebuilt, 203), the input
//   series of the master source and the constant coefficient (203 each), and shows the generator's formula.
// A stored enumeration without item in its list shows no selection and is stored only when the user picks one.
#pragma once

#include "runtime/ui/QuarvoTextTableItems.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <span>

namespace quarvo {

// The time units offered by the time-line pages: minutes, hours, days, months and years (texts 3401, 3389, 3390,
// 3391, 3392).
std::span<const TTextTableItem> TimeRangeTextItems();

class TQClass_QDTimeLineGenerator;
class TQClass_TimeLineSourceLink;
class TQuarvoCBDropDownList;
class TQuarvoButton;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_TimeLineSourceLink : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TimeLineSourceLink, TQ3PropertyFrame)
public:
    explicit TQFRM_TimeLineSourceLink(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_TimeLineSourceLink* Link() const;

    TQuarvoPanel* pan_Top;
    TQuarvoLabel* LBSourceSerie;
    TQuarvoCBDropDownList* CBDropDownList_SourceSerie;
    TQuarvoPanel* pan_Main;
    TQuarvoLabel* LBTimeRange;
    TQuarvoSpinEdit* TimeShiftValue;
    TQuarvoCBDropDownList* CBDropDownList_TimeRange;
    TQuarvoLabel* LBTimeSlot;
    TQuarvoSpinEdit* TimeSlotValue;
    TQuarvoCBDropDownList* CBDropDownList_TimeSlotRange;
    TQuarvoCBDropDownList* CBDropDownList_TimeSlotDirection;
    TQuarvoLabel* LBTimeSlotExtended;
    TQuarvoSpinEdit* TimeSlotExtendedValue;
    TQuarvoCBDropDownList* CBDropDownList_TimeSlotExtendedRange;
    TQuarvoLabel* LB_Coefficient;
    TQuarvoSpinEdit* Edit_MultiLinRegrCoeff;
    TQuarvoGroupBox* Group_Fitting;
    TQuarvoRadioButton* RB_AutoFit;
    TQuarvoRadioButton* RB_UserFit;
    TQuarvoCBDropDownList* CBDropDownList_Fitting;
    TQuarvoLabel* LB_Polynomgrad;
    TQuarvoSpinEdit* PolynomGrad;
    TQuarvoLabel* LB_MaxPolynomGrad;
    TQuarvoSpinEdit* MaxPolynomGrad;

private:
    void RefreshControls();
};

class TQFRM_QDTimeLineGenerator : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineGenerator, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineGenerator(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineGenerator* Generator() const;
    void AssignFromRegression();

    TQuarvoLabel* LB_HelpText;
    TQuarvoLabel* LBSourceSerie;
    TQuarvoCBDropDownList* CBDropDownList_SourceSerie;
    TQuarvoButton* Btn_AssignFromRegression;
    TQuarvoLabel* LB_GeneratorFormula;
    TQuarvoLabel* LB_MasterSource;
    TQuarvoCBDropDownList* CBDropDownList_MasterDataSourceSerie;
    TQuarvoLabel* LB_x0Coefficient;
    TQuarvoSpinEdit* SpinEdit_X0Coefficient;

private:
    void RefreshControls();
};

} // namespace quarvo
