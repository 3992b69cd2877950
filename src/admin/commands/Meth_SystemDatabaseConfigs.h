// The commands of the system databases, the connections that the administrator sets up for every user of the
// installation. Each is one connection file in the configuration folder, "<name>.CON", holding one
// TQClass_DatabaseSettings in the binary class stream; names of existing files are found without regard to case.
//
// TMeth_AddSystemDatabaseConfig (171) creates a file with the default settings and then opens the connection editor
// on the new node; TMeth_ImportSystemDatabaseConfigs (172) converts the connections of an older QUARVO.INI (section
// "SystemDataBases" and one section per connection); TFunc_EditSystemDBConfig (170) edits a connection in the
// properties dialog, read-only while system editing is locked; TMeth_DeleteConfigFile (173) deletes the file (not
// the database). After every create, import and delete the application's list of databases is read again and the
// "System databases" node and the database tree are rebuilt from the files.
//
// A name with "\", "/" or ":" is refused (text 3071), also a name read from an INI file: a connection name is a file
// name inside the configuration folder. A file or folder that cannot be written raises the program's error, which
// the shell shows; the window stays open.
#pragma once

#include "editors/management/ManagementForm.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QStatusBar;

namespace quarvo {

class TQOMSY_DatabaseConfig;
class TQOMSY_DatabaseConfigs;
class TQOMDB_Databases;
class TQuarvoButtonEdit;

// The connection file of the system database of that name: the configuration folder, the name and ".CON", or the
// existing file whose name differs from it only in case.
QString SystemDatabaseConfigFile(const QString& AName);

// The application's databases read again from the connection files, and the "System databases" node (expanded)
// and the database tree's root (expanded when it was) rebuilt. The nodes of the old databases are freed before the
// databases they point to; either node may be null.
void RefreshSystemDatabases(TQOMSY_DatabaseConfigs* AConfigsNode, TQOMDB_Databases* ADatabasesRoot);

class TMeth_AddSystemDatabaseConfig : public TManagementMethodForm {
public:
    explicit TMeth_AddSystemDatabaseConfig(QWidget* AOwner = nullptr);
    // Only the "System databases" node.
    bool PrepareNode() override;
    // The new connection's node selected and the connection editor (170) started at it; TreeFocus false. When the
    // node is not found, TreeFocus true.
    void ExecuteModalOK(bool& TreeFocus) override;

    // Writes the new file (asking 2996 before it replaces one), reads the databases again and closes with OK.
    void BtnOKClick();
    void UpdateOK();

    QLineEdit* EDName = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QString FName;
    TQOMSY_DatabaseConfigs* FConfigsNode = nullptr;
};

class TMeth_ImportSystemDatabaseConfigs : public TManagementMethodForm {
public:
    explicit TMeth_ImportSystemDatabaseConfigs(QWidget* AOwner = nullptr);
    // Only the "System databases" node; the list filled from the program's INI file.
    bool PrepareNode() override;

    // The values of section "SystemDataBases" of the named file in file order, empty ones dropped; a name that is
    // a system database already is listed disabled (not checkable). Empty for a missing file.
    void FillList();
    // OK exactly while an item is checked.
    void UpdateOK();
    // 11052 with image 420 for a disabled item, an empty status for any other.
    void ItemClicked(QListWidgetItem* AItem);
    void BrowseClick();
    // Nothing while the file is missing. Otherwise every checked connection is written, replacing its file, the
    // databases are read again and the window closes with OK.
    void BtnOKClick();
    // Whether the item stands for an existing system database.
    static bool ItemDisabled(const QListWidgetItem* AItem);

    TQuarvoButtonEdit* BtnEdit_QuarvoINI = nullptr;
    QListWidget* Listbox_Connections = nullptr;
    QLabel* LB_Connections = nullptr;
    QLabel* LB_IniFile = nullptr;
    QLabel* LBHelp = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FStatusImage = nullptr;
    QLabel* FStatusText = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    TQOMSY_DatabaseConfigs* FConfigsNode = nullptr;
};

class TFunc_EditSystemDBConfig : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    // Only a system database node with its database.
    bool PrepareNode() override;
    // The connection's settings loaded from its file and shown in the properties dialog "Database connection"; OK
    // writes them back. While system editing is locked the dialog is read-only and nothing is written. A file that
    // cannot be read raises before the dialog.
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TMeth_DeleteConfigFile : public TManagementMethodForm {
public:
    explicit TMeth_DeleteConfigFile(QWidget* AOwner = nullptr);
    // Only a system database node.
    bool PrepareNode() override;
    // FConfigsNode selected when a file was deleted; TreeFocus true.
    void ExecuteModalOK(bool& TreeFocus) override;

    // Deletes the connection file when it exists (a file that cannot be deleted raises) and rebuilds the nodes;
    // closes with OK in any case.
    void BtnOKClick();

    QLabel* LBHelp = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    TQOMSY_DatabaseConfig* FNode = nullptr;
    TQOMSY_DatabaseConfigs* FConfigsNode = nullptr;
};

// Registers the four window classes by name.
void RegisterSystemDatabaseConfigClasses();

} // namespace quarvo
