// The page of the earlier results a post-processing run builds on (TQClass_OstrelO_Analyse_ExeResults): a tree of
// the chosen results under their analysis definitions, with buttons to add results through the run's selection and
// to delete the selected ones. Entries whose definition the kernel configuration no longer holds sit under the root.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_OstrelO_Analyse_ExeResults;
class TQuarvoCxTreeList;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TQFRM_OstrelO_Analyse_ExeResults : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_Analyse_ExeResults, TQ3PropertyFrame)
public:
    explicit TQFRM_OstrelO_Analyse_ExeResults(QWidget* AOwner);

    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    TQClass_OstrelO_Analyse_ExeResults* Results() const;

    // The tree built again from the entries, expanded.
    void FillResults();
    // Add while the page is not shown disabled; Delete as well, and only while a result entry is selected.
    void SetStatus();
    void Btn_AddClick();
    void Btn_DeleteClick();

    TQuarvoPanel* PNBt;
    TQuarvoSpeedButton* Btn_Add;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoPanel* PNList;
    TQuarvoCxTreeList* ResultTreeList;
};

} // namespace quarvo
