// The page of the value labels beside the symbols of a series (the TQClass_DataSeqTable of a series drawn with
// symbols, reached through the key TQFrame_DataSeqSingleValues): on or off (202), the text offset in millimetres
// (201), the decimals (202), an optional text macro (203; only for measurement data and queries) and the font in a
// sub-page. The macro is chosen in the macro editor that opens when its field is entered; Cancel changes nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqTable;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_DataSeqSingleValues : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqSingleValues, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqSingleValues(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_DataSeqTable* Table() const;
    // The macro editor (mode 0) for the optional macro; on OK shown, stored and 203.
    void EDOptMEnter();

    TQuarvoCheckBox* CBDrawValues;
    TQuarvoLabel* LBO;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* EDX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* EDY;
    TQuarvoCheckBox* CBUseDecimals;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoLabel* LBOptM;
    TQuarvoButtonEdit* EDOptM;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBFont;
    TQ3PropertyFrame* SubFrameFont = nullptr;
};

} // namespace quarvo
