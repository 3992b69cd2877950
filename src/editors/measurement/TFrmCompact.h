// The combine dialog of the measurement editor: it collects the groups of loaded records with the same time stamp
// (and, when asked, the same sample name) that may be combined into one record, lets the user drop groups, and
// hands the rest back. Each group is the "|"-joined sample ids of its records, the earliest record first.
#pragma once

#include "platform/StringList.h"
#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_Table;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoSpeedButton;

class TFrmCompact : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFrmCompact(const TQClass_Table& ATable, QWidget* AOwner = nullptr);

    TQuarvoLabel* LabCompact;
    TQuarvoCheckBox* CBxUseSmpName;
    TQuarvoButton* BtnRecordsForCompact;
    TQuarvoListBox* LBxCompactRecords;
    TQuarvoSpeedButton* BtnDelete;
    TQuarvoButton* BtnOk;
    TQuarvoButton* BtnCancel;
    TQuarvoButton* BtnHelp;

    // The groups as listed: sample ids joined by "|", parallel to the list box's lines.
    const TStringList& Groups() const { return FGroups; }
    // Fills both lists; 8819 when there is no group.
    void BtnRecordsForCompactClick();
    void BtnDeleteClick();
    void SetButtonState();

private:
    const TQClass_Table& FTable;
    TStringList FGroups;
};

// True on OK with the listed groups appended to AGroups.
bool ExecuteCompactDlg(const TQClass_Table& ATable, TStringList& AGroups);

} // namespace quarvo
