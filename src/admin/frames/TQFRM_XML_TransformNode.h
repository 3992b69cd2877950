// The property page of one value-transform pair of an XML export template: the data field content and the XML export
// code it becomes. Both keys are taken exactly as typed, blanks included, because the export compares them exactly.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_XML_TransformNode;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_XML_TransformNode : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformNode, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformNode(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_XML_TransformNode* TransformNode() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_SourceKey;
    TQuarvoEdit* Edit_SourceKey;
    TQuarvoLabel* LB_DestKey;
    TQuarvoEdit* Edit_DestKey;

    void Edit_SourceKeyChange();
    void Edit_DestKeyChange();
};

} // namespace quarvo
