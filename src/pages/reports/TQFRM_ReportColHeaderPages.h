// Two report pages:
// - TQFRM_ReportColHeaderText, for the header-text object of a report column: the plain header (a memo; stored with
//   one CR per line break and without trailing blanks and line breaks, 203) or the formatted header (the rich-text
//   sub-page, 202), chosen by two option buttons (202). What it edits lives in the enclosing column parameters;
//   without them the page stays empty and changes nothing.
// - TQFRM_ReportStatLocData, for the frame key of a statistics report over a report base and query statistic:
//   whether all measurement points of a multi-object frame are combined (203). Outside such a frame the box is
//   disabled, and the setting is cleared as soon as the page is filled.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ReportColParams;
class TQClass_ReportStat;
class TQFRM_BasicRTF;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TQFRM_ReportColHeaderText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportColHeaderText, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportColHeaderText(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_ReportColParams* ColParams() const { return FColParams; }

    TQuarvoRadioButton* RBSimple;
    TQuarvoRadioButton* RBRTF;
    TQuarvoPanel* pan_Memo;
    TQuarvoMemo* TextMemo;
    TQuarvoPanel* pan_RTF;
    TQFRM_BasicRTF* SubFrameRTF;

private:
    void ShowKind(bool ARich);
    TQClass_ReportColParams* FColParams = nullptr;
};

class TQFRM_ReportStatLocData : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportStatLocData, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportStatLocData(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ReportStat* Stat() const;

    TQuarvoGroupBox* GR1;
    TQuarvoCheckBox* CB1;
    TQuarvoLabel* LB1;
};

} // namespace quarvo
