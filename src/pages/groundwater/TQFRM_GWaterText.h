// The texts of a groundwater element (TQClass_GWaterTextOptions): depth, absolute depth, inclination, decimals, the
// two special texts and the font.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_GWaterTextOptions;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// DrawDepth (1), AbsoluteDepth (2), DepthAndAbsolute (8), Decimals (3), DrawData (4) and DrawDataExt (5) post 202,
// UseObjectAngle (7) 201; the font sub-page "SubFrameFont" posts its own codes. Without "Show depth" the depth
// options are disabled and keep their values; an element that draws the inclination shows "Adjust inclination"
// checked and disabled without storing it.
class TQFRM_GWaterText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GWaterText, TQ3PropertyFrame)
public:
    explicit TQFRM_GWaterText(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GWaterTextOptions* Options() const;

    TQClass_GraphicElementar* GraphicElementar = nullptr;

    TQuarvoLabel* LBLeftText;
    TQuarvoCheckBox* CBDepth;
    TQuarvoCheckBox* CBDepthAbs;
    TQuarvoCheckBox* cbx_DepthAndAbsolute;
    TQuarvoCheckBox* CBAngle;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBData;
    TQuarvoCheckBox* CBDataExt;
    TQuarvoBevel* BV1;
    TQuarvoLabel* LBFont;
    TQ3PropertyFrame* SubFrameFont;

private:
    bool ElementUsesAngle() const;
    void SetStatus();
};

} // namespace quarvo
