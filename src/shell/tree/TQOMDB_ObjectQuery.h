// The query nodes of the database tree: an object query (TQOMDB_ObjectQuery) or a measuring-point query
// (TQOMDB_MesQuery) of a project or database, shown with its definition's name and the image it was added with.
// Expanding an object query runs it and shows its objects; the measuring-point result nodes come with their class.
//
// The definition belongs to the query list of its project or database, unless it was made for the node at run time
// (Obj_Free): then the node owns it and frees it with itself. A definition that its list frees while the node is
// shown leaves the node without definition: it then has no query, no name and no commands of its own.
#pragma once

#include "database/object/TQClass_PrjDefItems.h"
#include "shell/TQOM_Elementar.h"

#include <functional>

namespace quarvo {

class TQClass_PrjDefItem;
class TQClass_QQQuery;
class TQClass_QQResultObject;
class TQOMDB_Object;

class TQOMDB_ObjectQuery : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectQuery, TQOM_Elementar)
public:
    ~TQOMDB_ObjectQuery() override;
    // The database's object-manager name of the definition (the text of all objects, an object or measuring-point
    // type's name for a type query, else Obj_Name); the definition's Obj_Name for an all-objects query replaced by
    // a system query, and without a database (outside a database tree); empty without definition.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return QueryImageIndex; }
    TQClass_PrjDefItem* GetObjectPrjDef() const override { return QPrjDefItem(); }
    // The open project's id; empty at database level or while the project is closed.
    QString PRJ_ID() const override;
    // For a loaded, executed query: "<count> " and text 3686 (object queries) or 2379 (measuring-point queries);
    // else empty.
    QString GetHint() const override;
    // The hint; "..." when it is empty.
    QString GetDetails() const override;
    // The query's objects go onto a multi-object frame or a quick-view layout, not onto a single-object frame.
    bool CanDragDrop(TQOMDragDropDest ADest) const override { return ADest != TQOMDragDropDest::tqomdd_SingleFrame; }
    // The favoured layouts of the loaded query for the query as a whole; none while it is not loaded or has none.
    // A measuring-point query answers the same.
    TQClass_FavouredLayouts* GetFavouredLayouts() const override;
    // The query runs (when needed) and one object node per result object is added, in result order; the nodes may
    // open as the query's object-manager configuration allows (AllowOpenChildNodes). A result of more than 999
    // objects, or any result when the configuration asks for details on the child nodes (DetailsForChildsNodes) and
    // the database shows documents on object nodes or details in the object manager, shows the progress display
    // (text 2372), which the user may cancel: the nodes added so far stay. Nothing without a database or query;
    // errors of the run pass on.
    void TreeViewUI_AddChildsOnExpand() override;
    // The loaded query's object-manager configuration allows a list of commands on the query node that does not
    // name this one; false without a loaded query.
    bool IsHiddenQueryMethod(int AMethodVUID) const override;
    // CWT_SendData is not hidden at the node.
    bool Publication_CanSendData() const override;
    // CWT_ExportSEP is not hidden, the database has an object type of kind 1 and the query, loaded when needed,
    // allows the export; false without a database or query.
    bool Publication_CanSEPExport() const override;
    // CWT_SHP_Export is not hidden and the query, loaded when needed, is of execute type qqqet_sqlselect; false
    // without a query.
    bool Publication_CanSHPExport() const override;
    // The loaded query is marked not executed, so that the next expansion runs it again.
    void BeforeRefresh() override;
    // The command windows are attached to the rebuilt node (ReConnectNode) when one of them works on it.
    void AfterRefresh() override;
    // The objects node above; null without one.
    TQOM_Elementar* GetLocationsNode() const;
    // Runs the query when needed (ExecutedObjectQueryNeeded).
    void DataEdit_Prepare() override;
    // With a database: the node expanded (its query run) and, for each object node whose object type has a data
    // structure of the sample table, the line key TAB caption.
    void MESImportSamples_GetInvIDList(const QString& ASampleTableDescriptor, TStringList& ANames) override;
    // For the executed query (run when needed): the node information of the first result object; with
    // ColNodeInvTypeAll and a database also the investigation type of every result object, each once.
    void DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) override;

    // Appends an object node for the result object of the query, with its tree node.
    TQOMDB_Object* AddQOMDB_Object(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                   bool AAllowOpenChildNodes, bool AHasNodeQueries);
    // The child object node of the project id and object number (compared as 16-bit numbers); null when there is
    // none or the query is not loaded. Does not expand the node.
    TQOMDB_Object* GetLocationNode(const QString& AProjectID, int AObjectID) const;
    // Creates an object of the type in the node's project, runs the query again and selects the new object's node
    // (the main window is asked to open the data editor on it). False, with nothing created, without project,
    // database or loaded query, when the user refuses the link object of a type that needs one, or refuses the
    // calculation template of "Q1GRACTN". Errors of the creation pass on.
    bool CreateNewLocation(const QString& AObjectTypeDescriptor);
    // Deletes the node's object from the database (it leaves its stored groups), then the database node removes the
    // object's nodes and result objects everywhere below it (ObjectWasDeleted); below no database node only this
    // node and its result object go. Nothing without a database; errors of the deletion pass on and leave the node.
    void DeleteLocation(TQOMDB_Object& ANode);

    // The commands on the objects of the query and on the query itself; nothing without a database or query. A
    // query that cannot be loaded offers only its delete entry (when it may be changed); its error is shown through
    // the bridge, not raised.
    void GetMethodList() override;
    // Deletes the child objects in turn behind the progress display the caller started (each caption shown;
    // stops when the user cancels) and answers how many were skipped: objects that may not be deleted, or whose
    // object type forbids deleting, stay. 0 without a database. Errors of a deletion pass on.
    int DeleteAllObjects();
    // For the executed query (run when needed): each result object's VisName with the result object attached, in
    // result order; the index of the object of that project id and number, -1 when none or the query did not run.
    int FillListBox(TStringList& AItems, const QString& AProjectID, int AObjectID);

    // Takes a definition made for the node: marked Obj_Free, owned and freed with the node.
    void TakePrjDefItem(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem);

    // The definition; none without one, or once its list freed it.
    TQClass_PrjDefItem* QPrjDefItem() const { return FQPrjDefItem.Get(); }
    // A definition of a list, which the node does not own (a definition it owns comes with TakePrjDefItem).
    void SetQPrjDefItem(TQClass_PrjDefItem* APrjDefItem);
    int QueryImageIndex = -1;

protected:
    // Calls AAdd for each result object of the query in result order. A result of more than 999 objects, or with
    // AExtraWork any result, shows the progress display (caption ACaption, maximum the count + 1, with ACountText the
    // count in its text), which advances with each object's VisName; a cancel stops the walk. The display is stopped
    // on every exit.
    void ForEachResultObject(TQClass_QQQuery& AQuery, int ACaption, bool ACountText, bool AExtraWork,
                             const std::function<void(TQClass_QQResultObject&)>& AAdd);
    // Appends an object node for the result object of the query, without its tree node.
    TQOMDB_Object* NewQOMDB_Object(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                   bool AAllowOpenChildNodes, bool AHasNodeQueries);
        // The definition is a group of the node's kind.
    bool IsGroupDefinition() const;
    // The query loaded for the command list; on a load error only the delete entry (when the query may be
    // changed), the error shown, ALoadFailed set and null returned.
    TQClass_QQQuery* QueryForMethodList(bool& ALoadFailed);
    // The entries of the definition: editing, parameters, duplicating and deleting a user query or group, or those
    // of a configured default query.
    void AddQueryDefinitionMethods(const TQClass_QQQuery& AQuery);
    // The popup entries last in the list: the refresh, and for a group the refresh of its objects' names.
    void AddRefreshMethods();

private:
    TPrjDefItemRef FQPrjDefItem;
    // The definition made for the node (Obj_Free), when it has one.
    std::unique_ptr<TQClass_PrjDefItem> FOwnedPrjDefItem;
    // The project id of the object node made last: the nodes of one project share the text.
    QString FLastPRJID;
};

class TQOMDB_MesPoint;
class TQOMDB_MesSelection;
class TQClass_PreSelection;

// Expanding a measuring-point query runs it and shows one measuring-point node per result object.
class TQOMDB_MesQuery : public TQOMDB_ObjectQuery {
    QUARVO_CLASS(TQOMDB_MesQuery, TQOMDB_ObjectQuery)
public:
    // The query runs (when needed) and one measuring-point node per result object is added, in result order; they
    // may open as the query's configuration allows. A result of more than 999 points, or any result when the
    // configuration asks for details on the child nodes and the database shows documents on measuring-point nodes
    // or details in the object manager, shows the progress display (text 2409), which the user may cancel: the
    // nodes added so far stay. Then one value-selection node per value selection of the query, in order (also after a
    // cancel). Nothing without a database or query; errors of the run pass on.
    void TreeViewUI_AddChildsOnExpand() override;
    // The query commands by the kind of definition, then the measurement commands. A query that cannot be loaded
    // offers only its delete entry (when it may be changed); its error is shown, not raised.
    void GetMethodList() override;
    // A measuring-point query offers neither data transfer nor SEP export (the answers of the object query do
    // not apply); its shape-file export is the object query's.
    bool Publication_CanSendData() const override { return false; }
    bool Publication_CanSEPExport() const override { return false; }

    // Every key of the executed result of the type, and the name lines key TAB VisName; no selectors. The query
    // runs when needed; nothing without a query.
    void MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs, TStringList& ANames,
                              TQClass_Selectors*& ASelectors) override;
    using TQOM_Elementar::MESEdit_GetInvIDList;
    // The name lines key TAB VisName of the executed result (the query run when needed).
    void MESImport_GetInvIDList(TStringList& ANames) override;
    // The measuring-points node above; null without one.
    TQOM_Elementar* GetMesPointsNode() const;
    // The child measuring-point node of the key (with case); null when there is none.
    TQOMDB_MesPoint* GetMesPointNode(const QString& AKey) const;
    // A value-selection node for the selection appended, with its tree node.
    TQOMDB_MesSelection* AddValQueryNode(TQClass_PreSelection* ASelection);
};

} // namespace quarvo
