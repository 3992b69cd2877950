// The object node of the database tree: one object found by the query of the object-query node above it. It shows
// the object's name and, by its image, whether measurement data or documents exist for it (the database's two
// object-details sets), and answers for its project id, object number and result object.
//
// The query and its result object belong to the query node's definition; the node only refers to them
// (TQOMDB_ResultObjectLink). Once the definition is freed or its query replaced, it shows no name and answers as
// without a result object.
#pragma once

#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_ResultObjectLink.h"

namespace quarvo {

class TQClass_QQQuery;
class TQClass_QQResultObject;
class TObjectLOCRegistryItem;

class TQOMDB_Object : public TQOM_Elementar, public TQOMDB_ResultObjectLink {
    QUARVO_CLASS(TQOMDB_Object, TQOM_Elementar)
public:
    // The base, then DefaultMethod CWT_BASEditor (the object data editor).
    void InitRuntime() override;
    // The result object's VisName; empty without one.
    QString GetUserClassName() const override;
    // The display name of the object's type in the interface language; "..." when it is empty or there is no
    // database or register entry.
    QString GetDetails() const override;
    // 230 measurement data and documents, 231 documents only, 229 measurement data only, 232 neither.
    int GetImageIndex() const override;
    // AllowChilds and (HasNodeQueries or the object has documents).
    bool GetTreeViewUI_NodeHasChildren() const override;
    // The query's object-manager configuration allows a list of commands on its result nodes that does not name
    // this one; false without a query.
    bool IsHiddenQueryMethod(int AMethodVUID) const override;
    // CWT_SendData is not hidden at the node.
    bool Publication_CanSendData() const override;
    // One object goes onto every target.
    bool CanDragDrop(TQOMDragDropDest) const override { return true; }
    QString PRJ_ID() const override { return PrivPRJID; }
    int LOC_ID() const override { return PrivLOCID; }
    // The register entry's key; empty without one.
    QString INV_ID() const override;
    // The parameters of the object's project in the query result's project list.
    TQClass_ProjectParams* GetProjectParams() const override { return ResultObjectProjectParams(PQQ_TQObject()); }
    // The commands for one object; none without a database. DefaultMethod becomes CWT_GrfMain for the object types
    // "SNUISAG" and "SNUISPV" (without regard to case), else stays CWT_BASEditor.
    void GetMethodList() override;
    // The definition of the nearest object-query node above; null without one.
    TQClass_PrjDefItem* GetObjectPrjDef() const override;
    // The result object's ObjectIdent.
    QString GetQueryTemplateObjectID() const override;
    TQClass_QQResultObject* GetQueryResultObject() const override { return PQQ_TQObject(); }
    // The favoured layouts of the query for its results; none when it has none or the node has no query.
    TQClass_FavouredLayouts* GetFavouredLayouts() const override { return QueryFavouredLayouts(PQQ_TQQuery(), true); }
    // The investigation types of the object's type, the object type, and read-only when the project may not edit
    // measurement data; nothing without a database or register entry.
    void DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) override;
    // The object's measuring points of the type, read from the database (the names as dictionary lines); no
    // selectors. Nothing without a database.
    void MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs, TStringList& ANames,
                              TQClass_Selectors*& ASelectors) override;
    using TQOM_Elementar::MESEdit_GetInvIDList;
    // The object's measurement details recomputed when its key is listed (always for no list), then its image.
    void DBMesEditChangeNode(const TStringList* AInvIDs) override;
    // The query set up as the simple object query of this object alone on the object register (the database's
    // "LOC_LOCREG" with its table prefix): its project id and object number. False without a database.
    bool PrepareObjectQuery(TQClass_QQQuery& AQuery) override;
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return true; }
    // The system-query nodes of object nodes (the object type as condition), then the documents node; a documents
    // node that is the only child is expanded with the node.
    void TreeViewUI_AddChildsOnExpand() override;
    // The project id, the register entry's key and AdcTet_Location; read-only when the project's documents may not
    // be edited or the entry is read-only. False without a database or register entry.
    bool GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                        TADC_TreeEntryType& ALinkType) const override;
    TADCObjectNode GetADCLinkObjType() const override { return TADCObjectNode::adcn_Location; }
    // When the database shows documents on object nodes: the documents child rebuilt, the documents-details set
    // brought up to date, the image and the expand button refreshed.
    void RefreshDocuments() override;

    // The register entry of the object, loaded when needed; null without a database or when it cannot be read.
    TObjectLOCRegistryItem* ObjectRegistryItem() const;
    // The register entry's object type; empty without one.
    QString ObjectTypeDecriptor() const;
    // The query may duplicate its objects: a select of the all-objects, object-type, user, user-system,
    // system-execute or replaced all-objects kind.
    bool CanDuplicateLoc() const;
    // The document key names this object: characters 1-6 the project id, 7-10 the object number, 14-16 read as a
    // number 0 (a part that is no number reads 0).
    bool IsADCINVID(const QString& AINVID) const;

    // Selects the object-query node above the node and lets pending events run; whether that node is selected then
    // (a command window may refuse the change). False without such a node.
    bool TrySelectQueryNode();

    // The object is in the database's set of objects with measurement data (documents); false without a database.
    bool ObjectDetailsMeasurements() const;
    bool ObjectDetailsDocuments() const;
    // The object's key added to the database's documents-details set when the node has documents, else removed;
    // nothing without a database.
    void CheckDetailsDocuments();

    QString PrivPRJID;
    qint16 PrivLOCID = 0;
    bool AllowChilds = false;
    bool HasNodeQueries = false;
    bool JustCreatedLoc = false;
};

} // namespace quarvo
