// The base class of every node of the object manager's two trees, and the root of the system tree.
//
// A node is a run-time object of the persisted object model that is never stored: its item list holds its child
// nodes, and it is bound to one node of a tree view (TreeViewUI_*), which shows its caption (UserClassName), details,
// image and has-children mark. A node starts with its expand button shown; its children are filled once, on the
// first expansion (ExpandingEvent), and kept until a refresh (Refresh) frees them.
//
// The node's command list is rebuilt by every GetMethodList: the base empties it, and each node class appends its
// entries in the order in which they are shown (AddIconMethod, AddPopupMethod, GetPluginMethodList).
//
// Lookups along the parent chain answer null, empty or false when a database or a node of the asked class is
// missing; nothing here raises but COM_CheckCalledMethodReferenz and the errors of a node class's children.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "shell/TQuarvoMethods.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_QuarvoTree;
struct TObjectLOCRegistry;
class TQClass_DataEditNodeInfo;
class TQClass_MESEditInvType;
class TQClass_Selectors;
class TStringList;
class TQClass_DocumentItem;
class TQClass_DocumentsOfObject;
class TQClass_FavouredLayouts;
class TQClass_PluginNode;
class TQClass_PrjDefItem;
class TQClass_ProjectParams;
class TQClass_PrjDefItems;
class TQClass_QQQuery;
class TQClass_QQResult;
class TQClass_QQResultObject;
class TQClass_QQSingleQuery;
class TQClass_QQSystemQuery;
class TQClass_QuarvoObject;
class TQClass_DatabaseProject;
class TQOMDB_Database;
class TQOMDB_Documents;
class TQOMDB_Project;
class TQOMDB_MesQuery;
class TQOMDB_ObjectQuery;

// Where a node of the object manager may be dropped: a single-object frame, a multi-object frame, the object list
// of a quick-view layout.
enum class TQOMDragDropDest : quint8 { tqomdd_SingleFrame, tqomdd_MultiFrame, tqomdd_QVLayout };
QUARVO_ENUM_RANGE(TQOMDragDropDest, tqomdd_SingleFrame, tqomdd_QVLayout)

class TQOM_Elementar : public TQ_Quarvo {
    QUARVO_CLASS(TQOM_Elementar, TQ_Quarvo)
public:
    // Frees the command list, then tells the command manager that the node goes away (QOMClassDestroy).
    ~TQOM_Elementar() override;

    // DefaultMethod := CWT_Unknown; the command list emptied.
    void InitRuntime() override;
    // "..."
    QString GetDetails() const override;
    // A node shows its expand button until an expansion found no children.
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Nothing when the node has children; otherwise StartPossibleAndNotActiveMethod(DefaultMethod).
    void TreeViewUI_HandleOnDblClick() override;
    // ExpandingEvent; an allowed expansion is reported to the command manager (QOMClassExpanded).
    void TreeViewUI_HandleExpandingEvent(bool& AllowExpansion) override;
    // A selector edited at a node with a database picks among "(All data types)" (text 3325, image 122) and the
    // data types of the database's measurement description; other objects get nothing.
    void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) override;
    // The parameters of a selector edited at a node with a database: those of its data type (all data types when it
    // names none) from the database's measurement description. The hint is left as it is; always true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;

    // The command a double-click starts; CWT_Unknown for none.
    TMethodIdent DefaultMethod = TMethodIdent::CWT_Unknown;
    // The command list, made empty on first use (most nodes of a large query are never asked for theirs).
    TQ3_MethodList* MethodList() const {
        if (!FMethodList) FMethodList = std::make_unique<TQ3_MethodList>();
        return FMethodList.get();
    }

    // ---- virtual operations of the node classes
    virtual QString GetHint() const { return QString(); }
    // Whether the node's objects may be dropped onto the target; no node may by default.
    virtual bool CanDragDrop(TQOMDragDropDest) const { return false; }
    // The expansion protocol: children are filled once (TreeViewUI_CanAddChildsOnExpand, then
    // TreeViewUI_AddChildsOnExpand inside one tree update). AllowExpansion is true when the node has children
    // afterwards; a node that got none loses its has-children mark. An error while children are added sets the mark
    // again and passes on; the children added so far stay.
    virtual void ExpandingEvent(bool& AllowExpansion);
    virtual void BeforeRefresh() {}
    virtual void AfterRefresh() {}
    // Empties the command list; node classes call it first and then add their entries.
    virtual void GetMethodList();
    // Whether the node's own configuration hides the command of that VUID; false in the base.
    virtual bool IsHiddenQueryMethod(int AMethodVUID) const;
    // The capabilities of the publication window: whether the node offers that export. The node classes override
    // the first three; the others answer by the kind of node here. None raises: without a database or query the
    // answer is false.
    virtual bool Publication_CanSendData() const { return false; }
    virtual bool Publication_CanSEPExport() const { return false; }
    virtual bool Publication_CanSHPExport() const { return false; }
    virtual bool Publication_CanCreateDatabaseReport() const { return false; }
    // Measuring-point query, measuring-point and measuring-point selection nodes whose database has at least one
    // measurement data type.
    virtual bool Publication_CanMesExport() const;
    // Object-query and object nodes.
    virtual bool Publication_CanXMLExport() const;
    // Object-query and object nodes whose database's object-type definitions hold the ground-description object
    // structure.
    virtual bool Publication_CanAGSExport() const;
    // Object-query nodes with a database and a query whose object type's first core structure of kind 10 is the
    // main table.
    virtual bool Publication_CanUnzipDataSequences() const;
    // Object-query nodes whose database holds the ground-description object structure and whose object data are
    // not read only.
    virtual bool Publication_CanGroundDescriptionsExport() const;
    // Object-query nodes while the program's global object-type definitions hold layer-query types.
    virtual bool Publication_CanGMSExport() const;
    virtual QString PRJ_ID() const { return QString(); }
    virtual int LOC_ID() const { return 0; }
    virtual QString INV_ID() const { return QString(); }
    // The parameters of the node's project: of the open project of the project node at or above it; null without
    // one. Result nodes answer those of their result's project list.
    virtual TQClass_ProjectParams* GetProjectParams() const;
    virtual QString GetFolderName() const { return QString(); }
    // The query definition the node stands for; none in the base.
    virtual TQClass_PrjDefItem* GetObjectPrjDef() const { return nullptr; }
    virtual QString GetQueryTemplateObjectID() const { return QString(); }
    virtual TQClass_QQResultObject* GetQueryResultObject() const { return nullptr; }
    // Sets the query up to find the objects the node stands for; false, with the query untouched, for a node that
    // stands for none.
    virtual bool PrepareObjectQuery(TQClass_QQQuery&) { return false; }
    // The data editors ask a node about itself: DataEdit_Prepare readies the node (query nodes run their query
    // when needed), DataEdit_GetNodeInfo fills the investigation types editable there, its read-only flag and its
    // object type. Nothing in the base.
    virtual void DataEdit_Prepare() {}
    virtual void DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) {
        Q_UNUSED(ANodeInfo);
        Q_UNUSED(ACollection);
    }
    // The measuring points of the node of that type for the measurement editor: their keys, one name line each
    // ("key TAB name", as the dictionary of the editor wants it) and the selectors that narrow the records (owned
    // by the node's query; null when none). Nothing, selectors null, in the base. The two shorter forms call the
    // full one and drop what they do not hand back.
    // The data types the node's measuring points can export, as the data-type pickers list them (display name with
    // descriptor, the data type as object), appended: of every measuring-point type of a measuring-point query's
    // executed result, of a measuring point's own type, of a selection's query node; nothing for other nodes.
    void MESExport_GetDataTypesList(TStringList& AList);
    virtual void MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs,
                                      TStringList& ANames, TQClass_Selectors*& ASelectors);
    void MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs, TStringList& ANames);
    void MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& ANames);
    // The measuring points a measurement import offers at the node, as name lines "key TAB name"; nothing in the
    // base.
    virtual void MESImport_GetInvIDList(TStringList& ANames) { Q_UNUSED(ANames); }
    // The same for a sample import into the sample table of the descriptor: the objects whose type holds that table;
    // nothing in the base.
    virtual void MESImportSamples_GetInvIDList(const QString& ASampleTableDescriptor, TStringList& ANames) {
        Q_UNUSED(ASampleTableDescriptor);
        Q_UNUSED(ANames);
    }
    // Measurement data of the listed keys (null: of every point) changed: only when the node's database shows
    // measurement details in the object manager, the object and measuring-point nodes below (and at) the node
    // recompute their details for a listed key (all for null) and refresh their images, whether listed or not.
    void DBMesEditChange(const TStringList* AInvIDs);
    // Documents: the node shows a document, a folder of documents, their id and item, the set they belong to.
    virtual bool IsDocument() const { return false; }
    virtual bool IsDocumentFolder() const { return false; }
    virtual int ADC_ID() const { return 0; }
    virtual TQClass_DocumentItem* GetADCObject() const { return nullptr; }
    virtual TQClass_DocumentsOfObject* GetADCObjects() const { return nullptr; }
    // Appends the ids of the node's documents (graphic documents only on request) to the list when one is given;
    // whether there is one. False in the base.
    virtual bool GetADCIds(TStringList* AList, bool AGraphicsOnly) const;
    // The node's favoured layouts, which the quick view of the graphics window offers for its objects; none.
    virtual TQClass_FavouredLayouts* GetFavouredLayouts() const { return nullptr; }
    // The favoured layouts of the query for its results (AForResults) or for the query as a whole, when the list
    // holds at least one layout; none without a query or for an empty list.
    static TQClass_FavouredLayouts* QueryFavouredLayouts(const TQClass_QQQuery* AQuery, bool AForResults);
    virtual void CloseADCData() {}
    virtual bool ShowDocumentsNodeOnlyIfDocsExists() const { return true; }
    // The owner of the node's documents: project id, document key, whether they are read-only and the tree level.
    // The base clears all four (AdcTet_Unknown) and answers false: the node shows no documents.
    virtual bool GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                                TADC_TreeEntryType& ALinkType) const;
    // The kind of node for the database's document settings; adcn_Unknown in the base.
    virtual TADCObjectNode GetADCLinkObjType() const { return TADCObjectNode::adcn_Unknown; }
    // RefreshDocumentsNode when the database shows documents on nodes of the node's kind.
    virtual void RefreshDocuments();

    // Appends the investigation type to the node information unless it holds it: descriptor, name and register kind
    // from the database's measurement description.
    static void DataEdit_CheckAddMESEditInvType(TQClass_Database& ADatabase, const QString& AInvType,
                                                TQClass_DataEditNodeInfo& ANodeInfo);
    // With a database and the result object's register entry: its investigation type added, ObjectTypeDesc the
    // entry's object type, NodeReadOnly when the project may not edit measurement data. Nothing otherwise.
    void DataEdit_GetResultObjectNodeInfo(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                          TQClass_DataEditNodeInfo& ANodeInfo);

    // One step of DBMesEditChange: the base descends into the child nodes; object and measuring-point nodes
    // recompute their own details instead.
    virtual void DBMesEditChangeNode(const TStringList* AInvIDs);

    // ---- lookups along the parent chain
    // The nearest ancestor that is a tree node.
    TQOM_Elementar* ParentKnoten() const;
    // The node itself when it is a database node, else the nearest such ancestor; null when there is none.
    TQOMDB_Database* GetDataBaseKnoten() const;
    // The database of that node; null without one.
    TQClass_Database* GetDatabase() const;
    // Its name (string property 1); empty without a database.
    QString GetDatabaseName() const;
    // Characters 11 to 13 of INV_ID: the measuring-point type of a measuring-point key.
    QString INV_TYPE() const;

    // ---- the command list
    // Appends an MCT_Icon entry with both texts looked up by number (a short-name number of -1 or 0 gives an empty
    // text) and returns it; null, with nothing added, when the command restrictions refuse the command to the user.
    // The user rights are not asked.
    TQ3_Method* AddIconMethod(TMethodIdent AMethodIdent, int AMethodImage, int AMethodName, int APopupImage,
                              int AMethodShortName);
    // Appends an MCT_Popup entry, unless IsHiddenMethod hides the command.
    void AddPopupMethod(TMethodIdent AMethodIdent, const QString& AMethodName);
    void AddPopupMethod(TMethodIdent AMethodIdent, int AMethodName);
    // The imports of the special functions' networks (TARV, WEKRLP, MIRTDOLK, KQ), each image 95 or 83 with text
    // 9114 or 9119, where the configuration switches them on (and the user rights list the TARV commands).
    void AddSpecialImportMethods();
    // The graphics command: CWT_SwitchToQll while a graphics window is open, else CWT_GrfMain; image 26, text 3606.
    void AddGraphicMethod();
    // One entry for every registered plug-in whose node settings offer it on this node, in the order of the
    // registrations; GlobalMethodIndex is the registration's position counted from 0.
    void GetPluginMethodList();
    // Database and project nodes by their switch and the node state for their kind (open, closed or both);
    // object-query, measuring-point-query, object and measuring-point nodes by their switch alone; every other node
    // offers no plug-in.
    bool IsPossiblePluginNode(const TQClass_PluginNode& APluginNode) const;
    // The JSON text a plug-in started at this node receives (TQClass_PluginNodeInfo::SaveToOrderedJSONExportString,
    // the members in their declared order): the node's screen position (0 when it is not shown in a tree), class
    // name and INV_ID; the database part when the node has a database, with the connection string's password
    // masked; the project part when a project node is at or above it; the query part when it has a loaded object
    // query.
    QString CollectPluginNodeInfo() const;
    // The command's registration, then the database's user rights by the command's VUID, then the node's own
    // IsHiddenQueryMethod. An unregistered command is not hidden.
    bool IsHiddenMethod(TMethodIdent AMethodIdent) const;
    // The node has a database, the command is registered and the user rights list it as a user command.
    bool IsUserMethod(TMethodIdent AMethodIdent) const;
    bool HasMethodInList(TMethodIdent AMethodIdent) const;
    // A window of that command is open.
    bool MethodIsActive(TMethodIdent AMethodIdent) const;
    // Posts command code 2 with the command to the main window when the list holds it and no window of it is open.
    void StartPossibleAndNotActiveMethod(TMethodIdent AMethodIdent);
    // Appends the name of every entry, in list order.
    void GetMethodNames(TStringList& AList) const;
    // For automation callers: a command the list does not hold sets AutomationErrorCode 14 and raises text 2469.
    void COM_CheckCalledMethodReferenz(TMethodIdent AMethodIdent) const;

    // ---- the node's query (the definitions and queries belong to their lists; see TQOM_ElementarQueries.cpp)
    // The loaded query of the node's definition; null without definition or while the query is not loaded. Its
    // TemplateObjID becomes that of the nearest measuring-point node above the node, else of the nearest object
    // node above (empty without either): a system query below an object finds what belongs to that object.
    TQClass_QQQuery* GetObjectQuery() const;
    // Loads the definition's query from the database (owner "DBDEF" below a database without project, else the
    // node's PRJ_ID); null without a database. A stored object or measuring-point group takes the database's name
    // for its projects and loses the objects of projects that the user rights hide.
    TQClass_QQQuery* ReadObjectQueryDef(TQClass_PrjDefItem& APrjDefItem) const;
    // The loaded query, loaded when needed; null without definition.
    TQClass_QQQuery* ObjectQueryNeeded() const;
    // Runs a query of execute type qqqet_sqlselect in the node's database and marks it executed; groups are not
    // run. Below a project it runs for that project, unless the query admits objects of other projects
    // (AllowForeignObjects). Nothing without a database.
    void ExecutedObjectQuery(TQClass_QQQuery& AQuery) const;
    // The single query the node works in: none without an object query; the single query that found the node's
    // result object when it has one, else the first single query of the query (none when it has none). Its
    // ParentTemplateObjID takes the query's TemplateObjID.
    TQClass_QQSingleQuery* GetParentSingleQuery() const;
    // The register row of the node's result object (an object or a measuring point) read into ARegister, which is
    // emptied first; left empty without a database or result object, or when the row cannot be read.
    void ReadLOCREG(TObjectLOCRegistry& ARegister);
    // ObjectQueryNeeded, run unless executed, then the detail text re-read; null without query.
    TQClass_QQQuery* ExecutedObjectQueryNeeded();
    // Query nodes: the object count of the executed query (run when needed), 0 for a group; 0 for other nodes.
    int QueryObjectCount();
    QString QueryObjectDescriptor() const;
    QString GetQueryName() const;
    // The query exists and is a group.
    bool ParentIsGroup() const;
    // The nearest object-query (measuring-point-query) node at or above the node; null when there is none.
    TQOMDB_ObjectQuery* GetLocQueryKnoten() const;
    TQOMDB_MesQuery* GetMesQueryKnoten() const;
    // A database node at or above the node and no project node.
    bool IsChildOfDatabase() const;
    // The node itself when it is a project node, else the nearest such ancestor; null when there is none.
    TQOMDB_Project* GetProjektKnoten() const;
    // The opened project of the project node (the application's list of opened projects); null without one.
    TQClass_DatabaseProject* GetProjekt() const;

    // True for a node without definition; otherwise as CanDuplicateQuery.
    bool CanModifyQuery() const;
    // A node with a definition whose query is a user query, while the database is not read-only and the project
    // node above (when there is one) lets the project's queries be edited.
    bool CanDuplicateQuery() const;
    // The query list of the node's open project (pool: the project id), else of its database (pool "DBDEF"); null
    // and an empty pool without either.
    TQClass_PrjDefItems* GetObjectPrjDefs(QString& APool) const;
    // The database, the node's definition and the list it belongs to; true when all three exist.
    bool GetObjectPrjDefInfo(TQClass_Database*& ADatabase, TQClass_PrjDefItem*& APrjDefItem,
                             TQClass_PrjDefItems*& APrjDefItems, QString& APool) const;

    // ---- query nodes
    // A node for a new definition: added and selected at once when the node has its children; otherwise the node is
    // refreshed and expanded (its filling adds the new node) and then the child node of the definition selected.
    void AddNewQueryNode(TQClass_PrjDefItem* APrjDefItem, TQQ_QueryResultType AResultType);
    // Selects the direct child query node of the definition; nothing when there is none.
    void SelectQueryNode(const TQClass_PrjDefItem* APrjDefItem);
    // A new query child for the definition with the image (-1: the image of the definition's kind), its tree node
    // added; null, with no node, when the query's user restrictions refuse the current user. A measuring-point
    // query's result projects first take the node's database name.
    TQOMDB_ObjectQuery* AddLocQueryKnoten(TQClass_PrjDefItem* APrjDefItem, int AImageIndex);
    TQOMDB_MesQuery* AddMesQueryKnoten(TQClass_PrjDefItem* APrjDefItem, int AImageIndex);
    // The same for a definition made for the node: the node owns it (Obj_Free) and frees it with itself; a refused
    // definition is freed at once.
    TQOMDB_ObjectQuery* AddLocQueryKnoten(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem, int AImageIndex);
    TQOMDB_MesQuery* AddMesQueryKnoten(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem, int AImageIndex);
    // One object-query node (image 222) per object-type query that the database's project manager builds for the
    // project, in its order, each over a definition made for it and owned by it (named after the query). Nothing
    // without a database.
    void AddLocationDBQueries(const QString& AProjectGUID);
    // Fills an objects node. Below a project node (with the project open): the default object queries of the
    // project's query list (a node refused by CheckAddDefaultQueryToQOM is removed again), the project's system
    // queries, then its user queries and groups, whose result projects first take the database's name. At database
    // level: the database's system queries, then every object query and group of the database's query list. All in
    // list order; a query whose user restrictions refuse the current user gets no node.
    void AddObjectsQueries();
    // Stores a new object query (or group) made after AQuery and adds its node below the objects node: the node
    // itself when it is an objects node, the prepared objects node of a database node, else the node's objects
    // child (a project's; none for other nodes). The query goes into the node's open project, else into the
    // database (owner "DBDEF"). The node is added only when the objects node and the new definition exist. The
    // new definition; none without database. Storing errors pass on.
    TQClass_PrjDefItem* AddObjectsQuery(const TQClass_QQQuery& AQuery);
    // The system-query nodes below the node: every system query that the current user may see, that replaces no
    // default query and that the database places below nodes of that kind, in the order of its OrderID and then
    // its name. Nothing without a database.
    void AddSystemQueriesNodes(TQQ_QueryParentNodeType AParentNodeType, TQQ_QueryResultTypes AResultTypes,
                               const QString& ACondition);
    // A query node (image 235 for objects, 236 for measuring points) over a definition made for it and owned by it;
    // null, with the node removed again, when CheckAddQueryToQOM refuses it or adding it raised (the error is
    // dropped).
    TQOMDB_ObjectQuery* AddSystemQueryKnoten(const TQClass_QQSystemQuery& ASystemQuery);
    // On a freshly added query node: true unless the query shows only when it finds objects
    // (OnlyIfResultsExists), has no parameters and its run finds none.
    bool CheckAddQueryToQOM(TQClass_QQQuery& AQuery);
    // CheckAddQueryToQOM for a default query of an object or measuring-point type: a run that fails keeps the node
    // (the query marked not executed), so the other queries still show and expanding this one reports the error.
    bool CheckAddDefaultQueryToQOM(TQClass_QQQuery& AQuery);
    // Adds the result objects the node stands for to the result: true when one was added. A project id admits only
    // objects of that project (the others are skipped). Query nodes run their query when needed and add its
    // objects behind the progress display (text 2393), which the user may cancel.
    bool AddObjectsToQueryResult(TQClass_QQResult& AResult, TQQResultObjectTypes AResultTypes,
                                 const QString& AProjectID);
    // With append: both kinds added without filter, then the projects without objects dropped; the answer of the
    // add. Without: the result emptied first, both kinds added; true.
    bool AddObjectsToQueryResult(TQClass_QQResult& AResult, bool AAppend);
    // An object-query or measuring-point-query node whose query is a select marked executed: the mark cleared and
    // the node refreshed (expanded again), so that the next expansion runs the query again. Others: nothing.
    static void ProcessClass_RefreshExecutedQuery(TQOM_Elementar* ANode);

    // After an object got a new name or new key data: below the database node above this node, every object and
    // measuring-point node of that object (project id and object number) whose query is no group takes the name
    // its query gives the changed object, when the query gives one. Nothing for a null object or without a
    // database node.
    void ObjectNameChanged(TQClass_QuarvoObject* AObject);
    // The walk of ObjectNameChanged below this node: object and measuring-point nodes are updated, not descended
    // into; every other node is descended into.
    void ObjectNameHasChanged(TQClass_QuarvoObject& AObject);

    // ---- documents (see TQOM_ElementarDocuments.cpp)
    // Adds the commands of the document to the command list being built: the preview (unless the document is a
    // placeholder, a link, a PDF, a map, a shape or ECW file or a video) and the special entries of its kind, each
    // CWT_ADCStartMethod; the last one added becomes DefaultMethod. Special entries need a database, are left out
    // for a read-only document unless the kind allows it, and for a document type that forbids editing.
    void CheckADCPreviewOrSpecialMethod(const TQClass_DocumentItem& ADocument);
    // Whether the command can open the node's document (ADocument := GetADCObject, ADatabase := the database;
    // false without either): the graphics window a graphic document, the RTF editor an RTF document, the PDF and
    // link commands their kinds, the map window a map while no map window is open and the map rebuild while one is;
    // any other command: true.
    bool ADCCanOpenInDocumentMethod(TMethodIdent AMethodIdent, TQClass_DocumentItem*& ADocument,
                                    TQClass_Database*& ADatabase) const;
    // An open command window shows the node's document; false without a database.
    bool ADCOpenInDocumentMethod() const;
    // The node and everything below it, depth first: the last document element met with that id; null when none.
    TQOM_Elementar* FindDocument(int ADocumentID) const;
    // The first node above the node that is neither a documents node nor a document element; null when none.
    TQOM_Elementar* GetDocumentsOwnerNode() const;
    // The node's documents child exists and holds a document.
    bool HasDocuments() const;
    // Documents of an owner were added, removed or moved: only when the node's database asks for document
    // refreshes, the nodes at and below this node that show that owner's documents rebuild them: an object node
    // whose key the documents' INVID names and a measuring-point node of that key (neither descended into), a
    // project node of their PRJID for "PROJECT", a database node for "DATABASE". Documents nodes are not descended
    // into.
    void ADCGeneralChange(const TQClass_DocumentsOfObject& ADocuments);
    // The document's data were edited and written back: only when the node's database asks for document refreshes
    // (DOCUMENTS_CheckDocumentRefresh), every document element of the node and below it that shows the document
    // (its id, and its database name without regard to case) takes its time and size, drops its loaded data, and
    // the preview window is told when it works on that element.
    void ADCObjectOLEChange(const TQClass_DocumentItem& ADocument);
    // Adds the documents sub-tree below the node: null without a database or document owner (GetADCLinkInfo), and
    // when the node shows its documents node only with documents and none was read. The document tables are
    // created when missing. An error while the documents are read frees the half-built node and passes on.
    TQOMDB_Documents* AddDocumentsNode();
    // The documents child removed (when there is one) and added again.
    void RefreshDocumentsNode();
    // The node itself when it is a documents node, else its documents child, walked depth first: every document
    // element of a folder tree is selected when the pending document entry (QOMPendingDocumentEntry) is empty or
    // equals its finder id; a selected element is not descended into, so the last match stays selected. Nothing
    // without a documents node.
    void TrySelectDocEntry();

protected:
    // The children of an object or measuring-point node: the system-query nodes of its kind (AObjectType as
    // condition) when some are configured, then the documents node; a documents node that is the only child is
    // expanded with the node.
    void AddNodeQueriesAndDocuments(TQQ_QueryParentNodeType AParentNodeType, const QString& AObjectType);
    // The documents refresh of an object or measuring-point node: when the database shows documents on nodes of
    // the kind, the documents child rebuilt, the node's key (INV_ID) added to or removed from the database's
    // documents-details set, the image and the expand button refreshed.
    void RefreshKeyDocuments(TADCObjectNode AKind);
    // The node's key (INV_ID) in the database's documents-details set when the node has documents, else out of it.
    void CheckKeyDocumentsDetails();

public:

    // ---- folders (system tree, see TQOM_ElementarFolders.cpp)
    // A folder node (TQOMSY_Folder) for every sub-folder of GetFolderName, in the order of the folder listing, each
    // with its tree node and then its own sub-folders, so that the whole hierarchy is built at once. Nothing when
    // the node names no folder or the folder does not exist.
    void AddFolders();
    // The node itself when its GetFolderName is the name; otherwise, depth first through the children in order,
    // the first folder node whose folder is the name. Names compare without regard to case and with their trailing
    // delimiter. Null when nothing matches.
    TQOM_Elementar* FindFolder(const QString& AFolderName);

    // ---- refresh
    // Nothing when an open command window refuses the change of node. Otherwise BeforeRefresh on the node and every
    // node below it; the caption re-read; children freed (the node expanded again when it was expanded or
    // ForceExpand asks, unless NoExpand), or, without children, the has-children mark set again (and expanded with
    // ForceExpand unless NoExpand); last AfterRefresh on the node itself.
    void Refresh(bool ForceExpand, bool NoExpand);
    void BeforeRefreshChilds();

private:
    // The template object id for the node's query: of the nearest measuring-point, else object node above the
    // node; empty without one.
    QString QueryTemplateObjectIDAbove() const;
    // The definition is no query, or its query's user restrictions allow the current user.
    static bool QueryAllowsCurrentUser(const TQClass_PrjDefItem* APrjDefItem);

    mutable std::unique_ptr<TQ3_MethodList> FMethodList;
};

// The parameters of the result object's project in the project list of the query result it belongs to; null
// without object, result or project.
TQClass_ProjectParams* ResultObjectProjectParams(const TQClass_QQResultObject* AObject);

} // namespace quarvo
