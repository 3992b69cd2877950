// The database configuration window (command 6, modal): the connection and configuration parameters of an open
// database, one "name=value" a line, in a read-only text. It changes nothing and has no OK: "Close" ends it.
#pragma once

#include "editors/management/ManagementForm.h"

class QPlainTextEdit;

namespace quarvo {

class TQClass_Database;

class TMethDatabaseConfig : public TManagementMethodForm {
public:
    explicit TMethDatabaseConfig(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 1073; }
    // A database node with a database: its parameters shown. False for any other node.
    bool PrepareNode() override;

    QPlainTextEdit* MemoParams = nullptr;
    QPushButton* BtnClose = nullptr;
    TQClass_Database* FDatabase = nullptr;
};

void RegisterDatabaseConfigClass();

} // namespace quarvo
