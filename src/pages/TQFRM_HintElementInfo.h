// The element information page: whether the graphic element above the edited node draws correctly and, when not,
// its problem and the solution, as the element reports them in its problem record (HandleProblemInfo). The page
// changes nothing. Without an element it keeps its constructor's texts and empty memos.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPlainTextEdit;

namespace quarvo {

class TQuarvoBevel;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_HintElementInfo : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HintElementInfo, TQ3PropertyFrame)
public:
    explicit TQFRM_HintElementInfo(QWidget* AOwner);

    // The problem record of the nearest graphic element above the edited object: the problem's text (or that of its
    // number) and the solution's; problem 1180 shows "View information:" and no solution caption.
    void SetupEdits() override;
    // Parameter 1 (a coordinate changed) fills the page again.
    void RefreshPropertyFrameData(int Param) override;
    // "View information:", no solution caption, the problem memo text 1180.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHint;
    TQuarvoBevel* Bevel;
    TQuarvoLabel* LBPro;
    QPlainTextEdit* ProMemo;
    TQuarvoLabel* LBSol;
    QPlainTextEdit* SolMemo;

private:
    void ShowProblem(quint16 AProblem, const QString& AProblemText, quint16 ASolution, const QString& ASolutionText);
};

} // namespace quarvo
