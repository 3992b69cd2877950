// The pages of a report's columns: how the columns are defined (TQClass_ReportColsDef: by hand or from the data
// source's fields, the fixed report width and the table's alignment), the options of automatic columns
// (TQClass_ReportColsAutoDef), one column (TQClass_ReportCol: text or picture, its text macro or picture source
// and text options) and the legend label of a column (TQClass_ReportColLegendText).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <functional>

namespace quarvo {

class TQClass_ReportCol;
class TQClass_ReportColLegendText;
class TQClass_ReportColsAutoDef;
class TQClass_ReportColsDef;
class TQClass_TextParams;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// Edits the column definition: the kind rebuilds the definition's child nodes and posts 203; the fixed width (1.0
// to 500.0 mm, stored in tenths) posts 203 when the report has footer lines, else 202; an alignment button posts
// 202 only when it changes the stored alignment.
class TQFRM_ReportColsDef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportColsDef, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportColsDef(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ReportColsDef* ColsDef() const;

    TQuarvoGroupBox* grp_ColDef;
    TQuarvoRadioButton* RB_Man;
    TQuarvoRadioButton* RB_Data;
    TQuarvoGroupBox* grp_ReportWidth;
    TQuarvoCheckBox* cbx_UseReportWidthFixed;
    TQuarvoSpinEdit* tbx_ReportWidthFixed;
    TQuarvoGroupBox* grp_ReportVerticalAlignment;
    TQuarvoSpeedButton* btn_AlignTop;
    TQuarvoSpeedButton* btn_AlignCenterVertical;
    TQuarvoSpeedButton* btn_AlignBottom;
    TQuarvoGroupBox* grp_ReportHorizontalAlignment;
    TQuarvoSpeedButton* btn_AlignLeft;
    TQuarvoSpeedButton* btn_AlignCenterHorizontal;
    TQuarvoSpeedButton* btn_AlignRight;

private:
    // The width edit follows the check box; the buttons of the stored alignments are down.
    void RefreshStates();
    void RB_ColDefClick();
    void WidthChange();
    void VerticalAlignClick(int AValue);
    void HorizontalAlignClick(int AValue);
};

// Edits the options of automatic columns; every change posts 203. "Remove table name" is enabled only for short
// headings and keeps its stored value while disabled.
class TQFRM_ReportColsAutoDef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportColsAutoDef, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportColsAutoDef(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ReportColsAutoDef* AutoDef() const;

    TQuarvoGroupBox* GBCaptions;
    TQuarvoRadioButton* RBShort;
    TQuarvoCheckBox* CBRemobeTableNames;
    TQuarvoRadioButton* RBLong;
    TQuarvoGroupBox* GBFormats;
    TQuarvoLabel* LBText;
    TQuarvoEdit* EDText;
    TQuarvoLabel* LBZahl;
    TQuarvoEdit* EDZahl;
    TQuarvoLabel* LBDate;
    TQuarvoEdit* EDDate;
    TQuarvoLabel* LBTimeS;
    TQuarvoEdit* EDDateTime;

private:
    void OnChooseHeaderType();
};

// Edits one column: its type and picture kind (each rebuilds the column's child nodes), the text that the memo,
// EDLink and EDBarMacro all show and write, the document name, the standard and the backslash options; every change
// posts 203. The macro fields open the macro editor when entered or their button is pressed.
class TQFRM_ReportCol : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportCol, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportCol(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportCol* Column() const;
    TQClass_TextParams* TextParams() const;

    // The picture or the macro group by the column type, the page's height, the picture edits' enabled states.
    void RefreshLayout();

    TQuarvoGroupBox* GBType;
    TQuarvoRadioButton* RBText;
    TQuarvoRadioButton* RBPicture;
    TQuarvoGroupBox* GBMacro;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoGroupBox* GBPicture;
    TQuarvoRadioButton* RBDoc;
    TQuarvoLabel* LBLink;
    TQuarvoButtonEdit* EDLink;
    TQuarvoLabel* LBDocName;
    TQuarvoButtonEdit* EDDocName;
    TQuarvoRadioButton* RBBar;
    TQuarvoLabel* LBMacro;
    TQuarvoButtonEdit* EDBarMacro;
    TQuarvoGroupBox* GBOptions;
    TQuarvoCheckBox* CBUseBS;
    TQuarvoLabel* LBUseBS;
    TQuarvoCheckBox* CBReplaceBS;
    TQuarvoLabel* LBReplaceBS;
    TQuarvoCheckBox* CBIgnoreUnkown;
    TQuarvoLabel* LBIgnoreUnkown;

private:
    // The text of one of the three text controls stored; the other two show it.
    void TextChange(QWidget* ASource, const QString& AText);
    void ShowText(const QString& AText, QWidget* AExcept);
    // The macro editor for the column's text with the caption; on OK AShow shows the result.
    void EditMacro(quint16 ACaption, const QString& AText, const std::function<void(const QString&)>& AShow);
    void OnTypeClick();
    void OnPictureTypeClick();
    void SelectTranslation(int AValue);
};

// Edits the legend label of a column: both controls post 203.
class TQFRM_ReportColLegendText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportColLegendText, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportColLegendText(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ReportColLegendText* LegendText() const;

    TQuarvoCheckBox* cbx_ShowAlways;
    TQuarvoLabel* lbl_LegendText;
    TQuarvoEdit* tbx_LegendText;
};

} // namespace quarvo
