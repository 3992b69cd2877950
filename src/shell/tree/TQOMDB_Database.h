// The database node of the database tree: one database of the application's list of databases. Its first
// expansion opens the database; its projects and database-level nodes come with the node's full form, so an opened
// database node shows no children yet.
//
// The node neither owns its database nor its group: the database belongs to the application's list, the group to
// the root.
#pragma once

#include "shell/TQOM_Elementar.h"

namespace quarvo {

class TQClass_Database;
class TQOMDB_DatabaseGroup;

class TQOMDB_Database : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_Database, TQOM_Elementar)
public:
    // The database's DatabaseName; text 2324 "Database" without a database.
    QString GetUserClassName() const override;
    // The database's image (the connection's); 25 without a database.
    int GetImageIndex() const override;
    // Opens the database with its stored login (or the run-time login given to its connection). A database whose
    // name is a duplicate raises text 3012 and stays closed; a failing open raises the database's error.
    bool TreeViewUI_CanAddChildsOnExpand() const override;

    // The connection's open flag; false without a database or connection.
    bool DatabaseIsOpen() const;

    TQClass_Database* FDatabase = nullptr;
    TQOMDB_DatabaseGroup* FDatabaseGroup = nullptr;
    // While true, the project list is read without the configured project filter.
    bool IgnoreWhere = false;
};

} // namespace quarvo
