// The pages of one point of a user polyline (201 for each value change, the point's node caption refreshed):
// - TQFRM_PolyPointR01: X and Y relative to the drawing area (-2 to 2), or, inside an XY, time-line or grain-size
//   chart, as values on the chart's axes, converted to the relative coordinate as they are entered. Points outside
//   such a chart are forced to relative coordinates when bound. Switching a coordinate's kind posts nothing.
// - TQFRM_PolyPointAbs, for the frame key of a point of a polyline in absolute coordinates: X and Y as they are.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_PolyPoint;
class TQClass_QDChartParams;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_PolyPointR01 : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PolyPointR01, TQ3PropertyFrame)
public:
    explicit TQFRM_PolyPointR01(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PolyPoint* Point() const;
    // The enclosing chart is an XY, time-line or grain-size chart.
    bool IsAxisChart() const;

    TQuarvoLabel* LBNorm;
    TQuarvoLabel* LBAxis;
    TQuarvoRadioButton* rbt_UseX;
    TQuarvoSpinEdit* REX;
    TQuarvoRadioButton* rbt_UseY;
    TQuarvoSpinEdit* REY;
    TQuarvoRadioButton* rbt_UseXR;
    TQuarvoSpinEdit* REXR;
    TQuarvoRadioButton* rbt_UseYR;
    TQuarvoSpinEdit* REYR;

private:
    void EnableControls();
    TQClass_QDChartParams* FChartParams = nullptr;
};

class TQFRM_PolyPointAbs : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PolyPointAbs, TQ3PropertyFrame)
public:
    explicit TQFRM_PolyPointAbs(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PolyPoint* Point() const;

    TQuarvoLabel* LBAxis;
    TQuarvoSpinEdit* REXR;
    TQuarvoSpinEdit* REYR;
};

} // namespace quarvo
