// The property frame of one display setting of the geometry editor's editing layers (class 1536): visible, colour
// and size. Each change is written into the setting at once and reported with change type 360, on which the host
// applies the settings to the editor.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GeoEditor_DisplaySet;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_GeoEditor_DisplaySet : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GeoEditor_DisplaySet, TQ3PropertyFrame)
public:
    static constexpr quint16 DisplaySettingsChangeType = 360;

    explicit TQFRM_GeoEditor_DisplaySet(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GeoEditor_DisplaySet* DisplaySet() const;

    TQuarvoPanel* FramePanel;
    TQuarvoCheckBox* Cbx_Visible;
    TQuarvoLabel* LB_Color;
    TQuarvoGDIComboBox* ColorBox;
    TQuarvoLabel* LB_Size;
    TQuarvoSpinEdit* Spin_Size;

private:
    // Runs the change outside setup, then reports it.
    void Changed(const std::function<void(TQClass_GeoEditor_DisplaySet&)>& AWrite);
};

} // namespace quarvo
