// The page of a series' value table (TQClass_DataSeqTable): whether values are written (202), their vertical
// alignment (201), zero and negative values (202), the decimals (202), and the font and intermediate lines in
// sub-pages with codes of their own. A sub-page whose class is not registered is left out.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqTable;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DataSeqTable : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqTable, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqTable(QWidget* AOwner);
    // The common connection; the sub-pages take the font and the intermediate line with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_DataSeqTable* Table() const;

    TQuarvoCheckBox* CBDrawValues;
    TQuarvoRadioButton* RBTop;
    TQuarvoRadioButton* RBCenter;
    TQuarvoRadioButton* RBBottom;
    TQuarvoCheckBox* CBUseNullValues;
    TQuarvoCheckBox* CBInterpretValues;
    TQuarvoCheckBox* CBUseDecimals;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBFont;
    TQuarvoBevel* Bevel2;
    TQuarvoLabel* LBLine1;
    TQ3PropertyFrame* SubFrameFont = nullptr;
    TQ3PropertyFrame* SubFrameLine = nullptr;
};

} // namespace quarvo
