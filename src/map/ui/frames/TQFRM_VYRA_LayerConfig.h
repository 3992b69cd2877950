// The property frame of a query's map-layer configuration (class 770): its parameter text, written at every change
// (change 312), and Build, which edits the symbology of the query layer's kernel layer in the layer style dialog and
// takes the result back into the layer, the query and the text. Build needs the configuration inside a query layer
// of a map: elsewhere it shows message 4887 and changes nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_LayerConfig;
class TQClass_VYRA_LayerQuery;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoMemo;

class TQFRM_VYRA_LayerConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_LayerConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_LayerConfig(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_LayerConfig* Config() const;
    // The query layer above the configuration; none outside one.
    TQClass_VYRA_LayerQuery* QueryLayer() const;
    void Btn_BuildClick();

    TQuarvoLabel* LB1;
    TQuarvoMemo* Memo1;
    TQuarvoButton* Btn_Build;
};

} // namespace quarvo
