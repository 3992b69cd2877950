// The property frame of a map's print layout (a quick-view layout, class 432): "Edit graphic" asks the owner to
// open the layout for editing (change kind 287), the hidden "Print" button to print it (286). Set-up hands the
// larger page side of the layout's graphic to the program (PrintLayoutMaxExtend).
//
// TQFrame_VYRA_PrintLayout is the frame key under which the frame is registered: a map's print layout names it as
// its frame class.
#pragma once

#include "core/TQ_Quarvo.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QVLayout;
class TQuarvoButton;

class TQFrame_VYRA_PrintLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_VYRA_PrintLayout, TQ_Quarvo)
};

// The maximum extent of the print layout shown last (0 before any); user-interface thread only.
inline int PrintLayoutMaxExtend = 0;

inline constexpr quint16 PrintLayoutPrintChange = 286;
inline constexpr quint16 PrintLayoutEditChange = 287;

class TQFRM_VYRA_PrintLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_PrintLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_PrintLayout(QWidget* AOwner);
    // PrintLayoutMaxExtend := the graphic's GetMaxExtend; nothing without a graphic.
    void SetupEdits() override;
    TQClass_QVLayout* Layout() const;
    void SB_OutClick();
    void BtWorkClick();

    TQuarvoButton* BTPrint;
    TQuarvoButton* BtWork;
};

} // namespace quarvo
