// The property frame of one mini layout (the small layout picture drawn beside each object of a layer): the layout
// file, the corner the picture sits at, whether it is drawn, the largest overlap, the transparency, white made
// transparent, and the frame line. Changes that invalidate the cached pictures (the frame line, its colour and
// width among them: the frame is drawn into the pictures) clear the mini layout's overlay cache (code 311); the
// corner reports 307. The two sliders wait for the dragging to stop: the overlap clears
// the cache 1000 ms after its last move, the transparency refreshes the semi-transparent pictures 250 ms after its
// last move (code 307).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

class QGroupBox;
class QSlider;
class QTimer;

namespace quarvo {

class TQClass_VYRA_MiniLayout;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MiniLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MiniLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MiniLayout(QWidget* AOwner);
    void SetupEdits() override;
    // A sample file, active, top left, transparency 200, overlap 25.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MiniLayout* MiniLayout() const;

    // A text equal to the stored path (without regard to case) changes nothing; else it is stored, the hint and the
    // node caption follow, the cache is cleared and 311 reported.
    void BtnEdit_LayoutFileChange();
    // The open dialog (filter 1407) from the edit's text; the chosen name goes into the edit.
    void BtnEdit_LayoutFileButtonClick();
    void SB_PlacementClick(TQuarvoButton* AButton);
    // The stored corner's button is the group's default button; colour and width are enabled with the frame line.
    void UpdatePlacementButtons();
    void TrackBar_OverlappingChange();
    void TrackBar_TransparacyChange();
    // The timers' handlers: each stops its timer first.
    void Timer_RefreshOverlappingTimer();
    void Timer_RefreshTransparacyTimer();
    // A setting drawn into the pictures changed: the overlay cache is cleared and 311 reported.
    void PicturesChanged();

    TQuarvoCheckBox* CB_Active;
    TQuarvoLabel* LB_LayoutFile;
    TQuarvoButtonEdit* BtnEdit_LayoutFile;
    QGroupBox* Group_Align;
    TQuarvoLabel* LB_Align;
    // In the order of the placement corners: top left, top centre, ..., bottom right.
    std::array<TQuarvoButton*, 9> PlacementButtons{};
    QGroupBox* Group2;
    TQuarvoLabel* LB_Overlapping;
    QSlider* TrackBar_Overlapping;
    TQuarvoLabel* LB_Transparacy;
    QSlider* TrackBar_Transparacy;
    TQuarvoCheckBox* Check_RemoveWhite;
    QGroupBox* Group3;
    TQuarvoGDIComboBox* ColorBox;
    TQuarvoSpinEdit* EdWidthPixel;
    TQuarvoCheckBox* Check_DrawBorder;
    QTimer* Timer_RefreshOverlapping;
    QTimer* Timer_RefreshTransparacy;
};

} // namespace quarvo
