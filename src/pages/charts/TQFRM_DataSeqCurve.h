// The page of a series' curve options (TQClass_DataSeqCurve): closing the line to the axis (201), breaking the
// curve where values are missing (203; disabled and shown checked while the break is set for all series, whose
// option and distance it then shows), and the colour legend from a chart element or a colour data sequence (203).
// The break distance and the chart element are chosen in dialogs that open when their fields are entered; the
// focus then goes back to the property tree. A cancelled dialog stores nothing and posts nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqCurve;
class TQClass_DataSeqCurveLegend;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DataSeqCurve : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqCurve, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqCurve(QWidget* AOwner);
    // The common connection, then AllCut and AllCutDistance from the enclosing series settings (false and 0
    // without them).
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqCurve* Curve() const;
    TQClass_DataSeqCurveLegend* Legend() const;
    void UpdateEnabling();
    // The break-distance dialog; on OK stored, shown and 203.
    void EDDistanceEnter();
    // The chart element that supplies the colours.
    void EDLinkToEnter();
    // The parameter dialog for the colour data sequence; on OK stored, shown and 203.
    void EDParamEnter();

    bool AllCut = false;
    double AllCutDistance = 0;

    TQuarvoCheckBox* CBCloseToAxis;
    TQuarvoCheckBox* CBCutCurve;
    TQuarvoLabel* LBCutCurve;
    TQuarvoLabel* LBCutBy;
    TQuarvoSpinEdit* EDDistance;
    TQuarvoLabel* LBCutUnit;
    TQuarvoBevel* Bevel1;
    TQuarvoCheckBox* CBUseLegend;
    TQuarvoRadioButton* RBChartLegend;
    TQuarvoButtonEdit* EDLinkTo;
    TQuarvoLabel* LBSerie;
    TQuarvoSpinEdit* EDSerie;
    TQuarvoRadioButton* RBSeriesLegend;
    TQuarvoButtonEdit* EDParam;
};

} // namespace quarvo
