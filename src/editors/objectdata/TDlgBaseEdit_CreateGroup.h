// The object group of the shown objects: the user names a new group, and OK stores it below an objects node with
// every object that the given records carry (their QuarvoTag is the site object).
#pragma once

#include "shell/Q3BForm.h"

#include <vector>

namespace quarvo {

class TQClass_Record;
class TQOMDB_Objects;
class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoLabel;

class TDlgBaseEdit_CreateGroup : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgBaseEdit_CreateGroup(QWidget* AOwner = nullptr);

    void SetControlText() override;
    int GetHelpID() override { return 144; }
    // OK is enabled while the trimmed name is not empty.
    void RefreshControls();
    // With the database of the objects node: a new group of objects named after the trimmed name holds every
    // site object of the records once; it is stored and its node added below the objects node; the dialog ends
    // with OK. Nothing without a database or with a blank name. Storing errors pass on and the dialog stays open.
    void ButtonOKClick();

    TQuarvoLabel* Image;
    TQuarvoLabel* LBHelp;
    TQuarvoLabel* LB2;
    TQuarvoEdit* EDName;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;

    TQOMDB_Objects* FQOMDB_Objects = nullptr;
    std::vector<TQClass_Record*> Records;
};

// The dialog at the screen position (kept inside the monitor's work area), the name proposed; true when the group
// was added.
bool ExecuteCreateGroupDlg(TQOMDB_Objects& AObjectsNode, const std::vector<TQClass_Record*>& ARecords,
                           const QString& AProposedName, const QPoint& APos);

} // namespace quarvo
