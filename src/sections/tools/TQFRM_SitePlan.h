// The property page of a site plan: its name, the four steps of a construction, start and stop, break-up, the
// automatic page layout, the use in the layout overview and the drawing order.
//
// Changes are written at once and reported to the graphics window: 293 for the name, the layout overview and the
// page layout of a plan without objects, 235 for the page layout of a plan with objects, 236 and 237 for start and
// stop, 242 after a confirmed break-up. A break-up answered otherwise than Yes changes nothing and reports nothing.
// Without a site plan every handler does nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPushButton;

namespace quarvo {

class TQClass_SitePlan;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_SitePlan : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlan, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlan(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_SitePlan* SitePlan() const;
    void StartStop();
    void BreakUp();

    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoLabel* P1 = nullptr;
    TQuarvoLabel* P2 = nullptr;
    TQuarvoLabel* P3 = nullptr;
    TQuarvoLabel* P4 = nullptr;
    QPushButton* BTS = nullptr;
    QPushButton* BTA = nullptr;
    TQuarvoCheckBox* CBKPage = nullptr;
    TQuarvoCheckBox* CBUseInLayoutOverview = nullptr;
    // The drawing-order frame "SubFrameZReihe" when its class is registered; none until then.
    TQ3PropertyFrame* SubFrameZReihe = nullptr;

private:
    void NameChange();
    void PageChange();
    void LayoutOverviewChange();
};

} // namespace quarvo
