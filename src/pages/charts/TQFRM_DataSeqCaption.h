// The page of a data-sequence column's title (TQClass_DataSeqCaption): drawn or not (202), its offset in
// millimetres (201 each) and its font in a sub-page with codes of its own; without the font page's class the
// panel ends at the font label.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqCaption;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_DataSeqCaption : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqCaption, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqCaption(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqCaption* Caption() const;

    TQuarvoCheckBox* CBDrawCaption;
    TQuarvoLabel* LBPosition;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* EDX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* EDY;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBFont;
    TQ3PropertyFrame* SubFrameFont = nullptr;
};

} // namespace quarvo
