// The database view window (command 5): how a closed database shows its projects and queries in the tree, kept in
// the per-user registry below "Database\<name>": the sort order and the shown field of the project list
// (ProjectListOrder, ProjectListVisual: 0 ID, 1 Name, 2 Alias, 5 Author, 6 Date), the condition (ProjectListWhere,
// at most 255 characters) and field combination (VisualDefinition) of the list, and five switches. Only changed
// values are written; an open database is not offered.
#pragma once

#include "editors/management/ManagementForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQOMDB_Database;

// The list line of a stored order or display code: 0 ID, 1 Name, 2 Alias, 5 Author, any other Date.
int DatabaseViewLineOfCode(int ACode);
// The code of a list line: ID 0, Name 1, Alias 2, Date 6, Author 5; no line (-1) 1.
int DatabaseViewCodeOfLine(int ALine);

class TMethDatabaseProperties : public TManagementMethodForm {
public:
    explicit TMethDatabaseProperties(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 1085; }
    // Only a database node whose connection is not open.
    bool PrepareNode() override;
    // The node refreshed when a value was written; TreeFocus true.
    void ExecuteModalOK(bool& TreeFocus) override;
    void BtnOKClick();

    TQClass_Database* FDatabase = nullptr;
    TQOMDB_Database* FDatabaseNode = nullptr;
    int FOldOrder = 1;
    int FOldVisual = 1;
    QString FOldWhere;
    QString FOldVisDef;
    bool FOldChecks[5] = {true, true, true, true, true};
    bool MustRefresh = false;
    bool InHandleON = false;

    QComboBox* CBSort = nullptr;
    QComboBox* CBVis = nullptr;
    QLineEdit* EDVis = nullptr;
    QLineEdit* EDWhere = nullptr;
    QCheckBox* CB_LocTypes = nullptr;
    QCheckBox* CB_InvTypes = nullptr;
    QCheckBox* CB_DBAdmin = nullptr;
    QCheckBox* CB_ADCTree = nullptr;
    QCheckBox* CB_ShowProjects = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    // The five check boxes with their registry value names, in the order of FOldChecks.
    QList<QPair<QCheckBox*, QString>> Switches() const;
};

} // namespace quarvo
