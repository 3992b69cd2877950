// The page of a data-sequence series (TQClass_DataSeqSerie): a title that differs from the parameter's name
// (change 202; the series node shows it at once). The series-type group is kept hidden.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqSerie;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;

class TQFRM_DataSeqSerie : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqSerie, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqSerie(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_DataSeqSerie* Serie() const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoGroupBox* Group1;
    TQuarvoRadioButton* RBOriginal;
    TQuarvoRadioButton* RBStatistic;
};

} // namespace quarvo
