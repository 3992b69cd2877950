// The page of a curve type (TQClass_PolyCurve): how the measured points are joined into a curve (linear, spline or
// Bezier spline) and, for the two splines, the curve quality. Shown by itself wherever a curve type is edited and
// inside the evaluation settings of a grain-size analysis. Every change posts code 202.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_PolyCurve;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_PolyCurve : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PolyCurve, TQ3PropertyFrame)
public:
    explicit TQFRM_PolyCurve(QWidget* AOwner);
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PolyCurve* Curve() const;

    void CurveTypeChange(int AIndex);
    void QualityChange();

    TQuarvoPanel* FramePanel;
    TQuarvoCBDropDownList* ddl_CurveType;
    TQuarvoLabel* LBQ;
    TQuarvoSpinEdit* EDQ;

private:
    // the quality only for the splines
    void ApplyEnabling();
};

} // namespace quarvo
