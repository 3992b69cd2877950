// The database node of the database tree: one database of the application's list of databases. Its first
// expansion opens the database (login and progress window) and adds one project node per listed project and the
// database-level nodes; Close closes the database and drops the children. Command windows create, change and delete
// projects through it.
//
// The node neither owns its database nor its group: the database belongs to the application's list, the group to
// the root. Errors of opening pass on to the expansion protocol; CreateProject and ModifyProject report a refused
// value through their error text and answer false; ProjektNeeded raises text 2466 for a project it cannot find.
#pragma once

#include "shell/TQOM_Elementar.h"

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_ProjectParams;
class TQOMDB_DatabaseGroup;
class TQOMDB_Project;
class TQOMDB_MesQuery;
class TQOMDB_ObjectQuery;
class TQOMDB_ObjectsSelection;
class TQOMDB_ObjectsSelectionDoc;
class TQClass_PrjDefItem;

// How AddExtendedObjectNodes shows a selection.
enum class TExtendedObjectNodesOption : quint8 { teon_NoSingleObjects, teon_UseExistingGroup, teon_noTreeSelection };
QUARVO_ENUM_RANGE(TExtendedObjectNodesOption, teon_NoSingleObjects, teon_noTreeSelection)
using TExtendedObjectNodesOptions = EnumSet<TExtendedObjectNodesOption>;

// The parameter text of a URL that hands a selection (and a command) to the object manager, as
// CallQuarvoMethodFromURLParams reads it: "&"-separated name=value parts, each value percent-decoded in full.
// Only the names ObjectID, ObjectType, MethodID and MethodParams (without regard to case), each at most once, are
// accepted; any other part, a part without "=" and a repeated name raise text 1618 with the part and its position.
// A MethodID that is no integer raises EConvertError. ObjectType missing or no number reads 0.
struct TQuarvoURLParams {
    QString ObjectID;
    // 0 objects, 1 measuring points, 3 documents, anything else none.
    TQuarvoExtNode Kind = TQuarvoExtNode::qen_Object;
    bool HasMethod = false;
    int MethodID = 0;
    // The parameter text stored for the command: for command 14 the INI text "[Params]", "Plugin=" + the first
    // ":"-part, "[PluginParams]" and "Param<n>=" + each further part, every line ended by CR LF; else MethodParams
    // as it stands. MethodRefused: a MethodParams part of command 14 holds a line break, "[" or "]" (it would add
    // sections or keys to the text), so the command is not handed on.
    QString MethodText;
    bool MethodRefused = false;
};
TQuarvoURLParams ParseQuarvoURLParams(const QString& AParams);

class TQOMDB_Database : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_Database, TQOM_Elementar)
public:
    // The database's DatabaseName; text 2324 "Database" without a database.
    QString GetUserClassName() const override;
    // 25 without a connection; open: 237 for a per-user database, 567 for a configured one; closed: the
    // connection's closed image (25/563 valid, 554/568 invalid; -1 for other connection kinds).
    int GetImageIndex() const override;
    // The connection's object-manager hint; empty without a connection.
    QString GetHint() const override;
    // The hint, or the base details when it is empty.
    QString GetDetails() const override;
    // Opens the database behind one progress window (text 2325, action line 1997, then 3054 while the object
    // details are prepared). A database whose name is a duplicate raises text 3012 before anything opens; the open's
    // errors pass on (3000 for a cancelled login, 2729 for a failed connection); an error after the connection
    // opened (reading the projects or the details) closes the database again and passes on. False when the
    // database was not opened without an error.
    bool TreeViewUI_CanAddChildsOnExpand() const override;
    // The project nodes in the order of the project list, then the objects and measuring-points nodes (when the
    // database has object types and its settings do not hide them), the database-level system-query nodes and the
    // documents node (when the database shows documents on database nodes); the open image; the command windows
    // told. An error while the projects are listed closes the database again.
    void TreeViewUI_AddChildsOnExpand() override;
    // The commands of a closed or of an open database.
    void GetMethodList() override;
    bool Publication_CanSendData() const override;
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return false; }
    // Project id "DBDEF", key "DATABASE", read-only when the database's documents are; true.
    bool GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                        TADC_TreeEntryType& ALinkType) const override;
    TADCObjectNode GetADCLinkObjType() const override { return TADCObjectNode::adcn_DataBase; }

    // The connection's open flag; false without a database or connection.
    bool DatabaseIsOpen() const;

    // ---- projects
    // A project node with a copy of the parameters and its project item, with its tree node: before the objects
    // node, else before the documents node, else at the end.
    TQOMDB_Project* AddProjektNode(const TQClass_ProjectParams& AProjectParams);
    // The project list read (the user's ShowProjectList honoured; the project filter ignored with IgnoreWhere) and
    // one node added per project in list order; whether there was any.
    bool AddProjectNodes();
    // The first child project node whose project ids hold the id (with case); null when there is none.
    TQOMDB_Project* SearchProjektKnoten(const QString& AProjectID) const;
    // The child project node of the id, added from the complete list when the database lists no projects, then
    // expanded (which opens the project). Text 2466 when there is no such project.
    TQOMDB_Project* ProjektNeeded(const QString& AProjectID);
    // A new project from the values: false with the error text when the database refuses them; otherwise the
    // project is created and its node added, selected and expanded.
    bool CreateProject(const QString& AProjectID, const QString& AName, const QString& AAuthor, const QString& AAlias,
                       const QString& AReport, const QString& ATitle, const QString& AClient, const QString& APosition,
                       const QString& AFDBBClient, const QString& AFDBBContractor, const QString& AFDBBObjectType,
                       QString& AErrorText);
    bool CreateProject(const QString& AName, const QString& AAuthor);
    // The open project's name, author and alias (and extended values) checked, stored and copied into the list
    // entry and the project node, whose caption follows. False with the error text when the database refuses them.
    bool ModifyProject(TQClass_DatabaseProject& AProject, const QString& AName, const QString& AAuthor,
                       const QString& AAlias, const QString& AReport, const QString& ATitle, const QString& AClient,
                       const QString& APosition, const QString& AFDBBClient, const QString& AFDBBContractor,
                       const QString& AFDBBObjectType, QString& AErrorText);
    // The command windows told, the project node closed and the project's object and measuring-point nodes removed
    // everywhere below the database, the project deleted in the database, its history entry removed, the database
    // node selected and the project node removed.
    void DeleteProject(TQOMDB_Project* AProjectNode);

    // The child objects (measuring-points) node; null while there is none.
    TQOM_Elementar* GetLocationsNode() const;
    TQOM_Elementar* GetMesPointsNode() const;
    // The child objects node, appended (with its tree node) when missing; the database node and the objects node
    // expanded.
    TQOM_Elementar* CheckPrepareQOMDB_Objects();
    // The object-query node that receives new objects of today below the objects node: the child named text 1597
    // + " " + today's short date, its query loaded; when there is none, a query of the objects registered today on
    // the object register, stored in the database's query list (owner "DBDEF"), and its new node. The database's
    // structure is prepared first. Raises what preparing or storing raises; null without a database.
    TQOMDB_ObjectQuery* PrepareUniqueAddLocation();
    // The query set up as the simple object query over the object register: every object of the database. False
    // without a database.
    bool PrepareObjectQuery(TQClass_QQQuery& AQuery) override;
    // Keeps the tree in step after objects were deleted: every object and measuring-point node below the database
    // of the project id (with case) and object number (-1: every object of the project) is removed together with
    // its result object; query nodes that were not expanded drop the objects from their stored results.
    void ObjectWasDeleted(const QString& AProjectID, int AObjectID);

    // ---- run-time selections
    // A group definition of the kind appended to the database's query list: Obj_Ident -1, Obj_Desc "LOCEXGRP"
    // (objects) or "MESEXGRP" (measuring points), named after the group (text 2350 when the name is empty), over
    // an empty group query of kind qqqqt_ExtObj. Returns the item, which belongs to the list.
    static TQClass_PrjDefItem* AddDBExtObjGroup(TQClass_Database& ADatabase, TQQ_QueryResultType AResultType,
                                               const QString& AGroupName);
    // Such a definition in this node's database and its query node below the parent, with the image; null without
    // a database.
    TQOMDB_ObjectQuery* AddRuntimeLocGroup(TQOM_Elementar& AParent, const QString& AName, int AImageIndex);
    TQOMDB_MesQuery* AddRuntimeMesGroup(TQOM_Elementar& AParent, const QString& AName, int AImageIndex);
    // A document group below the parent, named AName (text 2857 when empty), with its tree node.
    TQOMDB_ObjectsSelectionDoc* AddRuntimeAdcGroup(TQOM_Elementar& AParent, const QString& AName);
    // Once per node: the selection node with its single-selection node (an object group, a measuring-point group
    // and a document group) and its group node, with their tree nodes.
    void PrepareExtendedObjectNodes();
    // The selection child; null while there is none.
    TQOMDB_ObjectsSelection* GetObjectsSelection() const;
    // Shows objects (AKind qen_Object: keys of project id + four-digit number) or measuring points (qen_Mes: 16-
    // character keys), one key per line of AKeys (the text before a "=" of the line), in the selection sub-tree:
    // one key (unless teon_NoSingleObjects) goes to the single-selection group of its kind and its node is selected;
    // more go to a new run-time group named AGroupName below the group node (image 239), or with
    // teon_UseExistingGroup to an existing query node of that caption below the selection node. A key already in
    // the group is not added twice; the projects of the keys are opened. teon_noTreeSelection selects nothing.
    // Nothing for an empty text, without the selection node, and for qen_None; document selections (qen_ADC) need
    // the document reading of the database and add nothing yet. Errors of opening a project or reading a name pass
    // on.
    void AddExtendedObjectNodes(const QString& AKeys, TQuarvoExtNode AKind, const QString& AGroupName,
                                TExtendedObjectNodesOptions AOptions);
    // A selection handed over by a URL's parameter text (ParseQuarvoURLParams, whose errors pass on before anything
    // changes): the selection nodes prepared; keys separated by ":" shown in the group text 4867 "GIS selection
    // (objects)", which replaces an earlier group of that caption; a single key as a single selection. With a
    // MethodID that is not refused, the command text is written to the registry value "ExecuteMethod" under
    // "System" and code 58 posted to the main window with the command number; errors of that step are dropped.
    void CallQuarvoMethodFromURLParams(const QString& AParams);

    // ---- closing
    // The document windows let the database close.
    bool CloseAllADCMethods() const;
    // Closes the project nodes, the database's open projects and the database; drops the children. Nothing while a
    // document window refuses.
    void Close();

    TQClass_Database* FDatabase = nullptr;
    TQOMDB_DatabaseGroup* FDatabaseGroup = nullptr;
    // While true, the project list is read without the configured project filter.
    bool IgnoreWhere = false;
    // The expansion opened the database: its project nodes take the further project ids that the open read.
    mutable bool FOpenedByExpansion = false;
};

} // namespace quarvo
