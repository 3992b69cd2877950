// The page of a user-drawn polygon in a chart: its name (208), a value formula and decimals (no change posted),
// whether its points are absolute axis values (the points converted first, 201) and whether areas are clipped at
// the chart border (201). Absolute coordinates are offered only inside a chart with value axes.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DrawQDChart;
class TQClass_UserPolyLine;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_UserPolyline : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UserPolyline, TQ3PropertyFrame)
public:
    explicit TQFRM_UserPolyline(QWidget* AOwner);
    // Remembers the enclosing chart; the absolute switch is enabled only when its parameters allow absolute designs.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UserPolyLine* Polyline() const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBFormula;
    TQuarvoEdit* EDFormula;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBAbsoluteCoords;
    TQuarvoCheckBox* CBClipPoly;

private:
    TQClass_DrawQDChart* FChart = nullptr;
};

} // namespace quarvo
