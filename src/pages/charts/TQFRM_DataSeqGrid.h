// The page of a data-sequence column's grid (TQClass_DataSeqGrid): down to the end depth and in the foreground
// (201 each), and drawn also without data (202). The grid's lines have pages of their own.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqGrid;
class TQuarvoCheckBox;

class TQFRM_DataSeqGrid : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqGrid, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqGrid(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_DataSeqGrid* Grid() const;

    TQuarvoCheckBox* CBEndtiefe;
    TQuarvoCheckBox* CBVordergrund;
    TQuarvoCheckBox* CBDrawWithOutData;
};

} // namespace quarvo
