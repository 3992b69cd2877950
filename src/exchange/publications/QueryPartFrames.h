// Small property frames of query parts: a selector of a pre-selection, the table entry of a single query, the
// destination fields of a frame query's template and the name of a pre-selection below a tree node. Each writes
// every change through at once.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoRadioButton;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;

// A selector: its name (change type 293), its data type chosen in the table dialog or typed as "name [descriptor]"
// (203) and its condition as macro text, edited in the macro editor on entering the memo (203).
class TQFRM_Selector : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Selector, TQ3PropertyFrame)
public:
    explicit TQFRM_Selector(QWidget* AOwner);
    void SetupEdits() override;
    // A sample selector on groundwater chemistry.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void EDNameChange();
    // The descriptor inside the last pair of square brackets; none without a closing bracket.
    void EDObjectChange();
    void EDObjectButtonClick();
    void TextMemoChange();
    // The macro editor on the condition; on OK the memo shows (and so writes) the result.
    void TextMemoEnter();

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBSelObject;
    TQuarvoButtonEdit* EDObject;
    TQuarvoImage* Leg1;
    TQuarvoLabel* LBExpression;
    TQuarvoMemo* TextMemo;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

// A single query of a graphic frame's query list: its name asked in the text dialog (change type 304; kept unique in
// the list, the graphic's data elements following the new name), its kind and the combination of its conditions
// (306), its remark (305) and the detection of timestamp fields. Alternative SQL has no combination of conditions.
class TQFRM_QQSingleQueryGraphicFrame : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQSingleQueryGraphicFrame, TQ3PropertyFrame)
public:
    explicit TQFRM_QQSingleQueryGraphicFrame(QWidget* AOwner);
    void SetupEdits() override;
    void EDNameEnter();
    void TypeClick();
    void TreeClick();
    void EDDescriptionChange();
    void CBDetectDTClick();
    // The combination choice only for a structured template.
    void ApplyTypeRule();

    TQuarvoLabel* LBName;
    TQuarvoButtonEdit* EDName;
    TQuarvoGroupBox* GBType;
    TQuarvoRadioButton* RBTemplate;
    TQuarvoRadioButton* RBUserSQL;
    TQuarvoLabel* LBDescription;
    TQuarvoMemo* EDDescription;
    TQuarvoGroupBox* GBTree;
    TQuarvoRadioButton* RBOr;
    TQuarvoRadioButton* RBAnd;
    TQuarvoGroupBox* GBTimeStamp;
    TQuarvoCheckBox* CBDetectDT;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

// The table name of a single query's table entry (change type 306), stored without trailing blanks.
class TQFRM_QQTable : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QQTable, TQ3PropertyFrame)
public:
    explicit TQFRM_QQTable(QWidget* AOwner);
    void SetupEdits() override;
    void EDNameChange();

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
};

// The name of a pre-selection (no change reported), stored without trailing blanks.
class TQFRM_NamedPreSelection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_NamedPreSelection, TQ3PropertyFrame)
public:
    explicit TQFRM_NamedPreSelection(QWidget* AOwner);
    void SetupEdits() override;
    void EDNameChange();

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
};

// The three destination field names of a frame query's template (change type 306), stored without surrounding
// blanks.
class TQFRM_GISQueryTemplateDestFields : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GISQueryTemplateDestFields, TQ3PropertyFrame)
public:
    explicit TQFRM_GISQueryTemplateDestFields(QWidget* AOwner);
    void SetupEdits() override;
    void EDFieldChange();

    TQuarvoLabel* LBProjectIDField;
    TQuarvoLabel* LBLocationIDField;
    TQuarvoLabel* LBInvIDField;
    TQuarvoEdit* EDProjectIDField;
    TQuarvoEdit* EDLocationIDField;
    TQuarvoEdit* EDInvIDField;
};

void RegisterQueryPartFrames();

} // namespace quarvo
