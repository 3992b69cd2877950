// The property page of one scene of a site plan: name, visibility and offset. Changes are written at once: 293 for
// the name, 241 for visibility, 239 for the offset of the frame scene (a rectangle drawing) and 240 for that of any
// other scene. A line scene has no offset.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;

namespace quarvo {

class TQClass_SitePlanScene;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoSpinEdit;

class TQFRM_SiteplanScene : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SiteplanScene, TQ3PropertyFrame)
public:
    explicit TQFRM_SiteplanScene(QWidget* AOwner);

    void SetupEdits() override;
    // "Borehole name", visible.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_SitePlanScene* Scene() const;

    QGroupBox* GBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoCheckBox* CBVisible = nullptr;
    QGroupBox* GBOffset = nullptr;
    TQuarvoSpinEdit* EdOX = nullptr;
    TQuarvoSpinEdit* EdOY = nullptr;

private:
    void NameChange();
    void VisibleChange();
    void OffsetChange();
};

} // namespace quarvo
