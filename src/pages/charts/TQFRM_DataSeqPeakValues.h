// The page of a series' peak values (TQClass_DataSeqPeakValues): on or off (202), with the font and the tag line
// in sub-pages of their own codes. A sub-page whose class is not registered is left out.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqPeakValues;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;

class TQFRM_DataSeqPeakValues : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqPeakValues, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqPeakValues(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_DataSeqPeakValues* PeakValues() const;

    TQuarvoCheckBox* CBDrawValues;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBFont;
    TQuarvoBevel* Bevel2;
    TQuarvoLabel* LBLine;
    TQ3PropertyFrame* SubFrameFont = nullptr;
    TQ3PropertyFrame* SubFrameLine = nullptr;
};

} // namespace quarvo
