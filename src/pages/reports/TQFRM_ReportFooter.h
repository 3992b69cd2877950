// The pages of a report's footers: the grouping of the report lines (TQClass_ReportFooter) and one footer line
// (TQClass_ReportFooterLine: its name, the statistic it shows, decimals, joined cells and the confidence level).
#pragma once

#include "reports/TQClass_ReportFooter.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

namespace quarvo {

class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// The list entry of a footer-line type (0 to 12) and its formula note (lines joined by CR LF); empty outside.
QString FooterLineTypeEntry(int AType);
QString FooterLineTypeNote(int AType);
// The confidence levels offered, in order.
inline constexpr const char* FooterConfidenceLevels[] = {"0.85", "0.90", "0.95", "0.975", "0.98", "0.99"};

// Edits GroupRecords and GroupColumn (shown one higher, 1 to 255); both post 203.
class TQFRM_ReportFooter : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportFooter, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportFooter(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportFooter* Footer() const;

    TQuarvoCheckBox* CBGroup;
    TQuarvoLabel* LBCol;
    TQuarvoSpinEdit* EDGroupCol;
};

// Edits one footer line; every change posts 203. The name comes from the text dialog opened on entering its field
// (an empty name refused there, Cancel keeps it). A stored type above 12 or a level not among the six leaves the
// list without selection, and the stored value stays until the user picks an entry.
class TQFRM_ReportFooterLine : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportFooterLine, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportFooterLine(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportFooterLine* Line() const;

    TQuarvoGroupBox* GBName;
    TQuarvoButtonEdit* EDName;
    TQuarvoLabel* LBJoinCell;
    TQuarvoSpinEdit* EDJoinCell;
    TQuarvoGroupBox* GBType;
    TQuarvoCBDropDownList* CBType;
    TQuarvoLabel* LBDec;
    TQuarvoSpinEdit* EdDec;
    TQuarvoCheckBox* CBConfidence;
    TQuarvoLabel* LBConf;
    TQuarvoLabel* LBAlpha;
    TQuarvoCBDropDownList* CBAlpha;
    TQuarvoLabel* LBHint;
    TQuarvoLabel* LBH;

private:
    void EDNameEnter();
    void EDNameChange();
    void CBTypeChange();
    void CBAlphaChange();
};

} // namespace quarvo
