// Small property frames of query parts: the table entry of a single query, the destination fields of a frame
// query's template and the name of a pre-selection below a tree node. Each writes every change through at once.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoEdit;
class TQuarvoLabel;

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
