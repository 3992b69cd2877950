// The root of the database tree and its group nodes.
//
// The root lists every database of the application's list of databases that the user may see: first one group node
// per configured group (the configuration's SystemDatabasesGroups, in its order), each holding the tree nodes of its
// databases, then the databases without a group, in list order. The database nodes are all collection children of
// the root; only their tree nodes are placed below a group. The root fills itself on its first expansion; a refresh
// drops groups and database nodes, while the databases, their connections and open projects stay in the
// application's list.
//
// It is also the entry through which the main window, command windows and automation callers find, open and select
// databases. Finders answer null; the operations that must have a database raise the program's error with the text
// their comment names, and the automation entries set AutomationErrorCode before they raise.
#pragma once

#include "shell/TQOM_Elementar.h"

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_QQQuery;
class TQE_CustomListViewHandler;
class TQOMDB_Database;
class TQOMDB_Project;

// A group of the database tree: caption GroupName, image 129. Its tree node holds the database nodes of the group;
// the group itself has no children, and expanding it is always allowed.
class TQOMDB_DatabaseGroup : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_DatabaseGroup, TQOM_Elementar)
public:
    QString GetUserClassName() const override { return GroupName; }
    int GetImageIndex() const override { return 129; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }

    QString GroupName;
};

enum class TQOMDB_DatabasesAddOption : quint8 { tdbt_OpenDB, tdbt_AllowPrjCreate };
QUARVO_ENUM_RANGE(TQOMDB_DatabasesAddOption, tdbt_OpenDB, tdbt_AllowPrjCreate)
using TQOMDB_DatabasesAddOptions = EnumSet<TQOMDB_DatabasesAddOption>;

class TQOMDB_Databases : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_Databases, TQOM_Elementar)
public:
    // Text 2424 "Databases".
    QString GetUserClassName() const override;
    // The number of databases in the application's list (hidden ones included), a blank and text 2115.
    QString GetDetails() const override;
    int GetImageIndex() const override { return 146; }
    // The application's list initialised from the configuration, then (only while the root is bound to a tree) the
    // group and database nodes; last the configured default database is selected (not opened) unless the
    // configuration ignores it.
    void TreeViewUI_AddChildsOnExpand() override;
    // CWT_DBConnectionCreate with UserDatabases, CWT_CompareQuarvoObjects with ObjectCompare.
    void GetMethodList() override;

    // The first database node whose database has a connection and this name (without regard to case); null when
    // there is none.
    TQOMDB_Database* FindDatabaseByName(const QString& ADatabaseName) const;
    // The node expanded (which opens its database) and pending messages processed; null without a node.
    TQOMDB_Database* OpenDatabase(const QString& ADatabaseName);
    // The node's image refreshed; nothing without a node.
    void DatabaseOpenEvent(const QString& ADatabaseName);
    // Opens the database's connection with this login and without login dialog. Text 2354 without a node of that
    // name; any error of the opening becomes text 2729. The node is neither expanded nor refreshed.
    TQClass_Database* OpenDataBaseCOMEditMesData(const QString& ADatabaseName, const QString& AUserName,
                                                 const QString& APassword);
    // Every closed database whose connection entry asks to open automatically is expanded (opened) and selected;
    // an error leaves that database closed and the next one is tried.
    void CheckAutoOpenDatabases();
    // One list item per database node with a connection whose name is not AIgnoreDBName (without regard to case),
    // and with tdbt_OpenDB only the open ones.
    void ListViewUI_AddDatabases(TQE_CustomListViewHandler* AHandler, TQOMDB_DatabasesAddOptions AOptions,
                                 const QString& AIgnoreDBName);
    // The node of the database at that index of the application's list, placed before the first ungrouped database
    // node whose name is not smaller (without regard to case), else last; it stays ungrouped. Null, with no node
    // added, while the root is not filled: its filling will show the database.
    TQOMDB_Database* AddNewDB(int AIndex);
    // The first project node of that id, asking the database nodes in child order; null when there is none.
    TQOMDB_Project* SearchProjektKnoten(const QString& AProjectID) const;
    // The project node's image refreshed and, when it is selected, its commands shown again (main-window code 6);
    // nothing without a node.
    void ProjectOpenEvent(const QString& AProjectID);
    // The database node expanded and the project opened through it. Text 2465 without a node of that name, text
    // 2466 when the project cannot be found or opened.
    TQClass_DatabaseProject* OpenPrjStringParams(const QString& ADatabaseName, const QString& AProjectID);
    // The database of some node is open.
    bool HasOpenDatabase() const;
    // For each file name, the system query loaded from it (when there is one) refreshes its nodes (RefreshSysQuery).
    void RefreshSysQueries(const TStringList& AFileNames);
    // Every query node below the root whose definition holds a query and came from that file (without regard to
    // case) takes a fresh copy of the query, not executed, and its name; a node whose query had run is refreshed
    // without expanding, which drops its results.
    void RefreshSysQuery(const TQClass_QQQuery& AQuery, const QString& AFileName);

    // ---- automation
    // Opens the database of that name with the login (an empty user name or password becomes one blank), given to
    // the connection for this run only, and expands its node with IgnoreWhere set. An unknown name sets
    // AutomationErrorCode 6 and raises text 2465.
    TQOMDB_Database* COM_OpenDatabase(const QString& ADatabaseName, const QString& AUserName, const QString& APassword);
    // Selects the node that the INI text (section "Params") names and returns it; see the source for the keys.
    TQOM_Elementar* COM_SelectObject(const QString& AParams);

private:
    void AddDatabaseNodes();
};

} // namespace quarvo
