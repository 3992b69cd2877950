// The page of the limits that a log applies to the sub-layers of interbedded layers: the most sub-layers
// considered (2 to 20) and the least height of an interbedded section (5 to 100 whole millimetres, stored in tenths);
// each change 203.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_SubLayersQ1InterbeddingParams;
class TQuarvoBevel;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_SubLayersQ1InterbeddingParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SubLayersQ1InterbeddingParams, TQ3PropertyFrame)
public:
    explicit TQFRM_SubLayersQ1InterbeddingParams(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SubLayersQ1InterbeddingParams* Params() const;

    TQuarvoLabel* LBRestriction;
    TQuarvoLabel* LBAnzahl;
    TQuarvoSpinEdit* EDAnzahl;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBHeight;
    TQuarvoSpinEdit* EDHeight;
    TQuarvoLabel* LBmm;
};

} // namespace quarvo
