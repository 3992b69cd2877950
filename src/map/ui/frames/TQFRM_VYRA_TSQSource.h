// The property frame of a source of a topological operation (class 1015): whether the source takes objects of a
// layer of the map or the results of another operation. The tree then shows the layer source or the result link
// below the source.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_TSQSource;
class TQuarvoCBDropDownList;
class TQuarvoLabel;

class TQFRM_VYRA_TSQSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_TSQSource, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_TSQSource(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_TSQSource* Source() const;
    void CBx_SourceTypeChange();

    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CBx_SourceType;
};

} // namespace quarvo
