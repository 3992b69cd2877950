// The property page of one scene of a cross-section: name, visibility, size, offset and which objects it is used
// for. The controls that the scene's kind of drawing cannot use are disabled; a polyline scene shows only its name
// and visibility. Changes are written at once: 293 for the name, 227 for visibility and use, 228 for sizes and
// offsets.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;

namespace quarvo {

class TQClass_SectionScene;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_SectionScene : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SectionScene, TQ3PropertyFrame)
public:
    explicit TQFRM_SectionScene(QWidget* AOwner);

    // A polyline scene hides the size, offset and use groups and the frame ends 5 pixels below the name group.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // "Borehole log", visible, automatic width 30, individual use.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_SectionScene* Scene() const;
    // The enabling by the kind of the scene's drawing.
    void ApplyKindRules();

    QGroupBox* GBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoCheckBox* CBVisible = nullptr;
    QGroupBox* GBWide = nullptr;
    TQuarvoRadioButton* RBWideAuto = nullptr;
    TQuarvoRadioButton* RBWideUser = nullptr;
    TQuarvoLabel* LBWide = nullptr;
    TQuarvoSpinEdit* EDWideUser = nullptr;
    TQuarvoLabel* LBHeight = nullptr;
    TQuarvoSpinEdit* EDHeightUser = nullptr;
    QGroupBox* GBOffset = nullptr;
    TQuarvoSpinEdit* EdOX = nullptr;
    TQuarvoSpinEdit* EdOY = nullptr;
    QGroupBox* GBObjects = nullptr;
    TQuarvoRadioButton* RBObjectsUser = nullptr;
    TQuarvoRadioButton* RBObjectsLeft = nullptr;
    TQuarvoRadioButton* RBObjectsRight = nullptr;

private:
    void WidthModeChange();
};

} // namespace quarvo
