// The delete-objects window (command 39): started on an object query or object group, it deletes every object of
// it after two questions (the second only when objects have measurement values or documents). Write-protected
// objects are kept and counted (text 2619); the query or group itself stays. Declining a question deletes nothing;
// declining the second keeps the window open.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQOMDB_ObjectQuery;

class TMethLocationDeleteAll : public TManagementMethodForm {
public:
    explicit TMethLocationDeleteAll(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 188; }
    // Only an object query or object group (not a measuring-point query); QueryName shows its name.
    bool PrepareNode() override;
    // QueryName shows text 2316 "All objects".
    void SetHelpCtrlClassMode() override;
    // The deletion run of the OK button (see the source).
    void ButtonOKClick();

    TQOMDB_ObjectQuery* LocQuery = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* QueryName = nullptr;
    QLabel* LB2 = nullptr;
    QLabel* LB3 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

} // namespace quarvo
