// The page of an analysis run (TQClass_OstrelO_AnalyseExecute): its name, comment and unit system, the sub-pages of
// its input values and of the foundation and ground-model choice (or, for a post-processing run, of the earlier
// results it builds on), the variation count, and the buttons that run the kernel or write its input files.
//
// In a result object the page shows the stored run read-only: the tree name, no unit system, no variation count and
// no run panel. The panels below the top one are placed by pixel as the run asks, one below the other.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_OstrelO_AnalyseExecute;
class TQFRM_OstrelO_Analyse_ExeResults;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

class TQFRM_OstrelO_AnalyseExecute : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_AnalyseExecute, TQ3PropertyFrame)
public:
    // Captions, the four sub-pages, the switch-dependent buttons.
    explicit TQFRM_OstrelO_AnalyseExecute(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // The input values; the foundation and ground-model choices only while a GUID is chosen.
    bool FrameIsValid(bool ShowErrorMessage) override;
    // The page as high as the run panel's bottom.
    void AdjustFrameHandlerHeight() override;

    TQClass_OstrelO_AnalyseExecute* Execution() const;

    void Edit_NameChange();
    void Memo_CommentChange();
    void CBUnitSystemChange();
    // Checks, asks before earlier results are deleted, runs the kernel and has the object data editor save.
    void Btn_RunClick();
    // The kernel's input files under a chosen name, without running it.
    void BTDebugClick();
    void btn_ReadXMLClick();
    // "Count of variations: …", recounted or from the cached counts.
    void RefreshVariationCount(bool ARecount);

    TQuarvoPanel* Panel_Top;
    TQuarvoLabel* LB_Name;
    TQuarvoEdit* Edit_Name;
    TQuarvoLabel* LBUnitSystem;
    TQuarvoCBDropDownList* CBUnitSystem;
    TQuarvoLabel* LBComment;
    TQuarvoMemo* Memo_Comment;
    TQuarvoLabel* LBVarCount;
    TQuarvoPanel* Panel_InputSection;
    TQuarvoPanel* Panel_ActionAndGroundMass;
    TQuarvoPanel* PN_PostProcResults;
    TQuarvoPanel* PNLabel;
    TQuarvoLabel* LBExeResults;
    TQuarvoPanel* Panel_Run;
    TQuarvoButton* Btn_Run;
    TQuarvoButton* BTDebug;
    TQuarvoCheckBox* CBCopyResultFiles;
    TQuarvoButton* btn_ReadXML;

    TQ3PropertyFrame* SubFrameProps = nullptr;
    TQ3PropertyFrame* SubFrameActions = nullptr;
    TQ3PropertyFrame* SubFrameGroundMasses = nullptr;
    TQFRM_OstrelO_Analyse_ExeResults* ExeResultsFrame = nullptr;
    int FIPVLabelLength = 0;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The panels one below the other at the page's width.
    void PlacePanels();
    QPoint ButtonPos(const QWidget* AButton) const;
};

} // namespace quarvo
