// The pages of three smaller report settings: the cell padding and single-page continuation of the report layout
// (TQClass_ReportLayout; margins post 202, the continuation 201), the column headings switches
// (TQClass_QReportHeader, 202 each) and a conditional cell design (TQClass_QReportCellDesign: the name posts 293,
// every other change 203). The design's condition comes from the macro editor opened on entering its memo; Cancel
// leaves it and posts nothing, and the focus goes back to the property tree in either case.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QReportCellDesign;
class TQClass_QReportHeader;
class TQClass_ReportLayout;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_ReportLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportLayout(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportLayout* Layout() const;

    TQuarvoCheckBox* CBSPageCont;
    TQuarvoLabel* LBSPageCont;
    TQuarvoBevel* BV1;
    TQuarvoLabel* LBMargin;
    TQuarvoLabel* LB1;
    TQuarvoSpinEdit* EDTop;
    TQuarvoLabel* LB2;
    TQuarvoSpinEdit* EDBottom;
    TQuarvoLabel* LB4;
    TQuarvoSpinEdit* EDLeft;
    TQuarvoLabel* LB3;
    TQuarvoSpinEdit* EDRight;

private:
    // Writes the margin of that edit, held to 0 to 50 mm, and posts 202.
    void MarginChange(const TQuarvoSpinEdit* AEdit);
};

class TQFRM_QReportHeader : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QReportHeader, TQ3PropertyFrame)
public:
    explicit TQFRM_QReportHeader(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QReportHeader* Header() const;

    TQuarvoCheckBox* CBDraw;
    TQuarvoCheckBox* CBRepeat;
    TQuarvoCheckBox* CBWithoutData;
    TQuarvoLabel* LBHint;
};

// A stored condition type above 1 shows the confidence condition; a content type other than 0, 4 and 8 shows
// "Numeric". The content-type group is enabled only for the cell-content condition, the memo unless the confidence
// condition is chosen.
class TQFRM_QReportCellDesign : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QReportCellDesign, TQ3PropertyFrame)
public:
    explicit TQFRM_QReportCellDesign(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QReportCellDesign* Design() const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoBevel* BV1;
    TQuarvoLabel* LBCondition;
    TQuarvoRadioButton* RBConditionRecord;
    TQuarvoRadioButton* RBCondResult;
    TQuarvoRadioButton* RBCondConf;
    TQuarvoMemo* TextMemo;
    TQuarvoGroupBox* GBCellFormat;
    TQuarvoRadioButton* RBNum;
    TQuarvoRadioButton* RBAlpha;
    TQuarvoRadioButton* RBDate;
    TQuarvoRadioButton* RBTimeStamp;

private:
    void RefreshEnabled();
    void RBCondClick();
    void TextMemoEnter();
    void RBFormatClick();
};

} // namespace quarvo
