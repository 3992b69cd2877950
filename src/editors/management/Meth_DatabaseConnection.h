// The windows of the user's own database connections, kept in the per-user registry below "Database\<name>":
//
// TMethDatabaseCreateConnection (command 117) creates a connection on the root of the database tree and edits one
// on a database node. A connection is a database file (the program's SQLite database, chosen or newly created) or a
// connection string typed or built in the connection editor. The password of a string goes to the secret store,
// never into the registry (TQDODatabase::QDO_WriteUserConnectionString). Renaming moves every value of the old key
// and the secret to the new name. A refused form shows its message (caption 7672 creating, 7679 editing) and keeps
// the window open with the input unchanged; a failed connection test reaches the error dialog with the password
// masked.
//
// TMethDatabaseDeleteConnection (command 119) removes a connection (its node, its database, its registry key and its
// secret) and, when asked, its database file (texts 7685, 7686, 7687 under caption 7677).
#pragma once

#include "editors/management/ManagementForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQOMDB_Database;
class TQOMDB_Databases;

enum class TDBDlgModus : quint8 { Modus_Create, Modus_Change };

// The configured name of a database of the list: the name up to the first "[", right-trimmed, for a name that the
// list marked as a duplicate; the name itself otherwise.
QString ConfiguredDatabaseName(const QString& AName, bool ADuplicate);

// A new or renamed connection's name holds none of "\", ":" and "/" (the registry splits its key paths at "\" and
// "/", and a connection file must stay inside the configuration folder) and no "." (a database's name is its
// connection file's name up to the first ".", so "Site.v2" would come back as "Site"); blanks and letters of any
// script are allowed. Otherwise text 3071 names the first such character, under ACaption, and the result is false.
bool CheckConnectionNameChars(const QString& AName, quint16 ACaption);

class TMethDatabaseCreateConnection : public TManagementMethodForm {
public:
    explicit TMethDatabaseCreateConnection(QWidget* AOwner = nullptr);

    // 575 editing; creating 1072 with a database file chosen, else 1062.
    int GetHelpID() override;
    // The root of the database tree (create) or a database node (edit).
    bool PrepareNode() override;
    // The new database's node selected; TreeFocus true.
    void ExecuteModalOK(bool& TreeFocus) override;
    void SetHelpCtrlClassMode() override;

    // The form check: false (its message shown) when the input cannot be written.
    bool CheckForm();
    // The connection string the input stands for (after a passed form check).
    QString ConnectionString() const;
    void BtnOKClick();
    void BtnTestClick();
    void BtnDBSelectClick();
    void BtnDBCreateClick();
    void BtnConnectionStringClick();

    TDBDlgModus FModus = TDBDlgModus::Modus_Create;
    QString FDBBefore;
    QString FDBName;
    QString FOriName;
    QString FEnterpriseCon;
    // The stored connection's password: the edit shows the string with the password masked, and a masked password
    // left in place stands for this one.
    QString FStoredPassword;
    QString FChooseDBFile;
    QString FCreateDBFile;
    TQOMDB_Databases* FRoot = nullptr;
    TQOMDB_Database* FNewNode = nullptr;
    TQOMDB_Database* FDatabaseNode = nullptr;
    TQClass_Database* FDatabase = nullptr;

    QLabel* LBHelp = nullptr;
    QLineEdit* Edit_DBName = nullptr;
    QGroupBox* GBx_Database = nullptr;
    QRadioButton* RB_UseDesktopDB = nullptr;
    QRadioButton* RB_UseConnectionString = nullptr;
    QWidget* Panel_ConfigureDesktopDB = nullptr;
    QRadioButton* RB_UseClientServerDB = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QPushButton* Btn_DBSelect = nullptr;
    QRadioButton* RdB_DBCreate = nullptr;
    QLabel* Lab_DBCreate = nullptr;
    QPushButton* Btn_DBCreate = nullptr;
    QCheckBox* CBReadOnly = nullptr;
    QWidget* Panel_ConfigureClientServerDB = nullptr;
    QLineEdit* P2_EdtConnectionString = nullptr;
    QPushButton* P2_BtnConnectionString = nullptr;
    QPushButton* P2_BtnTest = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    // The panels and buttons that follow the radio buttons.
    void UpdatePanels();
    quint16 Caption() const { return FModus == TDBDlgModus::Modus_Create ? 7672 : 7679; }
};

class TMethDatabaseDeleteConnection : public TManagementMethodForm {
public:
    explicit TMethDatabaseDeleteConnection(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 576; }
    // Only a database node.
    bool PrepareNode() override;
    void BtnOKClick();

    TQOMDB_Database* FDatabaseNode = nullptr;
    QString DBName;
    QString OriName;
    QString DBFile;

    QLabel* LBHelp = nullptr;
    QLabel* LabDBName = nullptr;
    QLabel* LabDeleteFile = nullptr;
    QLabel* LabFilename = nullptr;
    QCheckBox* CBxDeleteFile = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

} // namespace quarvo
