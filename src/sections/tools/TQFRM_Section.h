// The property page of a cross-section: its name, the four steps of a construction, start and stop, the link
// options, refresh, break-up, visibility, the automatic page layout and the drawing order.
//
// Changes are written at once and reported to the graphics window: 293 for the name and for the page layout
// without a line, 228 for the page layout with one, 230 and 231 for start and stop, 229 after a confirmed break-up,
// 232 to refresh. A stop or finish whose link-type dialog is cancelled changes nothing and reports nothing; so does
// a break-up answered otherwise than Yes. Without a section every handler does nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPushButton;

namespace quarvo {

class TQClass_Section;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_Section : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Section, TQ3PropertyFrame)
public:
    explicit TQFRM_Section(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_Section* Section() const;
    void StartStop();
    void Options();
    void BreakUp();
    void Refresh();
    void SetVisibility(bool AVisible);

    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoLabel* P1 = nullptr;
    TQuarvoLabel* P2 = nullptr;
    TQuarvoLabel* P3 = nullptr;
    TQuarvoLabel* P4 = nullptr;
    QPushButton* BTS = nullptr;
    QPushButton* BTO = nullptr;
    QPushButton* BTA = nullptr;
    QPushButton* BTR = nullptr;
    TQuarvoCheckBox* CBKPage = nullptr;
    QPushButton* BTVis = nullptr;
    QPushButton* BTUnVis = nullptr;
    // The drawing-order frame "SubFrameZReihe" when its class is registered; none until then.
    TQ3PropertyFrame* SubFrameZReihe = nullptr;

private:
    void NameChange();
    void PageChange();
};

} // namespace quarvo
