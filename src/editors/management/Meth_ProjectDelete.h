// The delete-project window (command 16): started on a project node of an open database, it deletes the project
// with all its data after a warning question. Enter and Escape both cancel; only "Delete" followed by "Yes" deletes.
// On its first activation it warns (LB11) when the project's objects have documents. A failed deletion is raised
// by the database node with text 2032 and reaches the error dialog; the project-manager row stays.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQOMDB_Database;
class TQOMDB_Project;

class TMethProjectDelete : public TManagementMethodForm {
public:
    explicit TMethProjectDelete(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 87; }
    // Only a project node below a database node.
    bool PrepareNode() override;
    // The first activation only: the document warning when the project has documents.
    void InitAfterShow() override;
    void BtnDeleteClick();

    TQOMDB_Project* QOMProject = nullptr;
    TQOMDB_Database* QOMDatabase = nullptr;
    bool FirstActivate = true;

    QLabel* LBHelp = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* PrjName = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LB9 = nullptr;
    QLabel* LB10 = nullptr;
    QLabel* LB11 = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnCancel = nullptr;
};

} // namespace quarvo
