// The property frame of a layer source of a topological operation (class 1014): the layer of the operation's map,
// whether its selection, all its objects or those matching a condition are taken, and whether they are merged.
// After every change but typing the condition (Enter in the condition restarts it) the frame starts the source's
// search in the background and shows the number of matches when the search reports its end.
//
// The end of a search reaches the frame through a queued call to a guarded pointer: a frame destroyed while its
// search runs is never reached, and a report of a source that the frame no longer shows is dropped. A layer name
// that no longer exists selects no layer; the search then finds nothing and the frame shows 0 matches.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QKeyEvent;

namespace quarvo {

class TQClass_VYRA_TSQLayerSource;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoVYRAConditionPanel;

class TQFRM_VYRA_TSQLayerSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_TSQLayerSource, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_TSQLayerSource(QWidget* AOwner);
    ~TQFRM_VYRA_TSQLayerSource() override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_TSQLayerSource* LayerSource() const;

    void CBx_LayersChange();
    void RB_SourceClick();
    void CBx_MergeClick();
    void Memo_OnConditionChange();
    void Memo_OnKeyDown(QKeyEvent* AKey);
    // The source's search has ended: its number of matches (and "Merged") into LB_Info.
    void OnSearchResultAvailabe();
    // The condition edit follows the source type; the merge option shows when the source allows merging.
    void ControlsState();

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* Panel_Top;
    TQuarvoLabel* LB1;
    TQuarvoCBDropDown* CBx_Layers;
    TQuarvoRadioButton* RB_Selection;
    TQuarvoRadioButton* RB_AllObjects;
    TQuarvoRadioButton* RB_Condition;
    TQuarvoPanel* Panel_MergeOption;
    TQuarvoCheckBox* CBx_Merge;
    TQuarvoPanel* Panel_Condition;
    TQuarvoPanel* Panel_MatchInfo;
    TQuarvoLabel* LB_Info;
    TQuarvoPanel* Panel_Memo;
    TQuarvoVYRAConditionPanel* FConditionPanel;

private:
    // Connects the condition panel to the layer of the selected item (none without one).
    void ConnectSelectedLayer();
    // Starts the source's search without waiting; LB_Info is emptied until it ends.
    void RestartSearch();
    void PlaceTopControls();
};

} // namespace quarvo
