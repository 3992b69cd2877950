// The page of a series' drawing kind (TQClass_DataSeqGraphic): curve, bar chart, symbols, table or curve with
// symbols. A choice rebuilds the option nodes below the drawing's node (they depend on the kind) and posts 203.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqGraphic;
class TQuarvoImage;
class TQuarvoRadioButton;

class TQFRM_DataSeqGraphic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqGraphic, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqGraphic(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqGraphic* Graphic() const;

    TQuarvoRadioButton* RBKurve;
    TQuarvoRadioButton* RBBalken;
    TQuarvoRadioButton* RBSymbole;
    TQuarvoRadioButton* RBTabelle;
    TQuarvoRadioButton* RBCurveSymbols;

private:
    void RBClick();
};

} // namespace quarvo
