// The page of a symbol's size (TQClass_DataSeqSymbol), in millimetres with one decimal (0.0 to 50.0; change 201).
// It serves the symbols of data-sequence series, chart series, time lines, box plots and result curves alike.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqSymbol;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_DataSeqSymbol : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqSymbol, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqSymbol(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqSymbol* Symbol() const;

    TQuarvoLabel* LBS;
    TQuarvoLabel* LBWidth;
    TQuarvoSpinEdit* EDX;
    TQuarvoLabel* LBHeight;
    TQuarvoSpinEdit* EDY;
};

} // namespace quarvo
