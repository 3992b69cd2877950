// Two pages of collection items of diagrams.
// - TQFRM_CurveVisualResult: a result curve drawn around a fitted curve: its name (202, the node follows), its band
//   kind (a regression offers confidence interval, confidence band and prediction band, a generator the linear
//   tolerance bound alone, other owners the two bands; only a different kind is stored, 203), the level or, for a
//   generator, the tolerance (a value of 0 is not stored), which limit is drawn, and whether the curve (203), its
//   symbols (203) and a legend entry (202) are drawn, each renewing the curve's child nodes. A stored kind the owner
//   does not offer selects nothing and stays stored.
// - TQFRM_DiagParam: the database parameter of a hydrochemical diagram's fixed quantity, shown in square brackets and
//   stored as the text inside the last pair (empty without one), 203; its button opens the parameter macro dialog.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_CurveVisualResult;
class TQClass_DiagParam;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
enum class TCalculationMode : quint8;

class TQFRM_CurveVisualResult : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_CurveVisualResult, TQ3PropertyFrame)
public:
    explicit TQFRM_CurveVisualResult(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_CurveVisualResult* Curve() const;
    // The band kinds the curve's owner offers, in list order.
    std::vector<TCalculationMode> OfferedModes() const;

    TQuarvoLabel* LB_DisplayName;
    TQuarvoEdit* Edit_DisplayName;
    TQuarvoLabel* LB_ResultType;
    TQuarvoCBDropDownList* Cbx_ResultType;
    TQuarvoLabel* LB_AdditionalParam;
    TQuarvoSpinEdit* Spin_Confidence;
    TQuarvoSpinEdit* Spin_Tolerance;
    TQuarvoRadioButton* RB_HighBand;
    TQuarvoRadioButton* RB_LowBand;
    TQuarvoRadioButton* RB_BothBand;
    TQuarvoCheckBox* CB_ShowCurve;
    TQuarvoCheckBox* CB_ShowSymbol;
    TQuarvoCheckBox* CB_ShowInLegend;

private:
    void StoreLevel(const TQuarvoSpinEdit* ASpin);
};

class TQFRM_DiagParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DiagParam, TQ3PropertyFrame)
public:
    explicit TQFRM_DiagParam(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_DiagParam* Param() const;
    // The parameter macro dialog with the field's text; OK puts the result into the field, whose change stores it.
    void EditParameter();

    TQuarvoLabel* LBParam;
    TQuarvoButtonEdit* EDParam;
};

} // namespace quarvo
