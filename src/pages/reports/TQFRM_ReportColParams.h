// The pages below a report column: its parameters (TQClass_ReportColParams: name, visibility, width and row height,
// text alignment and the spreadsheet content type) and its content options (TQClass_ReportColContentOptions, a node
// without properties of its own whose page edits the parent parameters: removal of empty columns and repeated
// content, and the intermediate lines taken from another column, chosen in TDlg_SelectReportCol).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

namespace quarvo {

class TQClass_ReportCol;
class TQClass_ReportColParams;
class TQClass_ReportCols;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// Edits the column parameters. The name posts 293; visibility 203; the width 203 with footer lines, else 202; the
// row height 202; alignment and content type 201. A picture column shows no content type and no horizontal
// alignment, and its alignment group is titled "Vertical Alignment". A stored content type other than 0, 4 and 8
// shows "Numeric".
class TQFRM_ReportColParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportColParams, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportColParams(QWidget* AOwner);
    // The common connection, then the layout of a text or picture column.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The page as high as the groups the column type shows, then the handler's adjustment.
    void AdjustFrameHandlerHeight() override;
    TQClass_ReportColParams* Params() const;
    bool IsPictureColumn() const;

    TQuarvoGroupBox* GBName;
    TQuarvoEdit* EDName;
    TQuarvoGroupBox* GBVis;
    TQuarvoCheckBox* CBVisible;
    TQuarvoGroupBox* GBSize;
    TQuarvoLabel* LBWidth;
    TQuarvoSpinEdit* EDWidth;
    TQuarvoLabel* LBHeight;
    TQuarvoRadioButton* RBAutoHeight;
    TQuarvoRadioButton* RBMinHeight;
    TQuarvoSpinEdit* EDMinHeight;
    TQuarvoGroupBox* GBAlign;
    TQuarvoPanel* PNH;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;
    TQuarvoPanel* PNV;
    TQuarvoRadioButton* RB4;
    TQuarvoRadioButton* RB5;
    TQuarvoRadioButton* RB6;
    TQuarvoGroupBox* GBFormat;
    TQuarvoRadioButton* RBNum;
    TQuarvoRadioButton* RBAlpha;
    TQuarvoRadioButton* RBDate;
    TQuarvoRadioButton* RBTimeStamp;

private:
    void EDNameChange();
    void RBFormatClick(TQuarvoRadioButton* AButton);
};

// Edits the content options of the parent parameters; every change posts 203. Removing repeated content and taking
// another column's lines exclude each other. The column field opens the column choice on entry and stores only a
// choice confirmed there; its image shows why a stored or typed number cannot be used (420 with the reason).
class TQFRM_ReportColContentOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportColContentOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportColContentOptions(QWidget* AOwner);
    // The common connection, then ReportColParams: the parameters among the object's parents.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    // The enabled states (the four rules of the page).
    void RefreshStates();
    // The column list and the column above ReportColParams; false without either.
    bool FindColumn(TQClass_ReportCols*& ACols, TQClass_ReportCol*& AColumn) const;
    // Image -1 and an empty hint for a usable column number AText (from 1); 420 and the reason otherwise, also for a
    // text that is no whole number. Nothing is checked unless the column takes another column's lines.
    void OnValidationLineFromOtherColumn(const QString& AText, int& AImageIndex, QString& AHintMessage) const;

    TQClass_ReportColParams* ReportColParams = nullptr;

    TQuarvoGroupBox* GBVis;
    TQuarvoCheckBox* cbx_RemoveEmpty;
    TQuarvoLabel* lbl_RemoveContent;
    TQuarvoEdit* tbx_RemoveEmptyString;
    TQuarvoGroupBox* grp_Cells;
    TQuarvoCheckBox* CBRemove;
    TQuarvoLabel* LBRemove;
    TQuarvoCheckBox* CBRemLine;
    TQuarvoCheckBox* cbx_UseLineFromOtherColumn;
    TQuarvoEdit* tbx_LineFromOtherColumn;
    TQuarvoCheckBox* cbx_RemBetweenLines;
    TQuarvoGroupBox* GBCalc;
    TQuarvoCheckBox* CBUseInFooter;

private:
    void tbx_LineFromOtherColumnEnter();
    void ShowLineFromOtherColumn();
};

} // namespace quarvo
