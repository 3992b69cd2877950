// The commands of the system-queries node of the system tree: a new system query (a small modal window asking for
// its name), editing or viewing one in the properties dialog, and comparing the active system queries with those
// of another folder. A system query is a query of type qqqqt_SysExecute stored alone as class stream in a file
// "<name>.QSQ" of the configured query-definition folder.
#pragma once

#include "editors/management/ManagementForm.h"

#include <QString>

class QLineEdit;

namespace quarvo {

class TQOMSY_SystemQueries;

// New system query (command 86): OK writes an empty system query under the name given; an existing file is
// replaced only after Yes to 2996, else the window stays open. The new query then opens for editing (code 2, 87).
class TMethNewSystemQuery : public TManagementMethodForm {
public:
    explicit TMethNewSystemQuery(QWidget* AOwner = nullptr);
    bool PrepareNode() override;
    void SetControlStatus() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    void ButtonOKClick();

    QLabel* LB2 = nullptr;
    QLineEdit* EDName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    TQOMSY_SystemQueries* QNode = nullptr;
    QString FileName;
};

// Edit system query (command 87) at a system-query node. With the configuration's system-edit switch the query is
// edited and written back on OK, its copies in the program's list and the open databases refreshed; without it the
// query is only shown and nothing is written.
class TFunc_EditSystemQuery : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Compare system queries (command 88): the active system queries against those of a chosen folder in the class
// comparison dialog; on OK the files of the entries that changed there are written and refreshed everywhere.
class TFunc_CompareSystemQueries : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

void RegisterSystemQueryCommands();

} // namespace quarvo
