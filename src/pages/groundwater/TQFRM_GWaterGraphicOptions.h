// The graphic options of a groundwater element (TQClass_GWaterGraphicOptions): the presentation standard of the
// dictionary texts, the legend, the symbol, the tags and the text colour.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GWaterGraphicOptions;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;

// Language (10) and DrawToLeft (6), AutoXWide (2) post 203; ShowInLegend (11), DrawSymbol (5), the three
// dictionary colours (7, 8, 9) and DrawTicks (1) post 201.
class TQFRM_GWaterGraphicOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GWaterGraphicOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_GWaterGraphicOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GWaterGraphicOptions* Options() const;

    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoCheckBox* CBLegend;
    TQuarvoGroupBox* GBSymb;
    TQuarvoCheckBox* CBSymbol;
    TQuarvoCheckBox* CBSymDic;
    TQuarvoGroupBox* GBTicks;
    TQuarvoCheckBox* CBTicks;
    TQuarvoCheckBox* CBTicksDic;
    TQuarvoCheckBox* cbx_DrawToLeft;
    TQuarvoGroupBox* GBTxt;
    TQuarvoCheckBox* CBTxtDic;
    TQuarvoCheckBox* CBAutoXWide;
};

// The data-source, graphic-option and text pages of the groundwater element.
void RegisterGroundwaterPages();

} // namespace quarvo
