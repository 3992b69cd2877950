// The measuring-point node of the database tree: one measuring point found by the query of the measuring-point
// query node above it. Its image tells whether measurements or documents exist for its key (the database's two
// object-details sets); it answers for its project id, object number, key and result object, and shows its
// documents when expanded.
//
// The query and its result object belong to the query node's definition; the node only refers to them
// (TQOMDB_ResultObjectLink). Once the definition is freed or its query replaced, it shows no name and answers as
// without a result object.
#pragma once

#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_ResultObjectLink.h"

namespace quarvo {

class TObjectLOCRegistryItem;

class TQOMDB_MesPoint : public TQOM_Elementar, public TQOMDB_ResultObjectLink {
    QUARVO_CLASS(TQOMDB_MesPoint, TQOM_Elementar)
public:
    // The base, then DefaultMethod CWT_MESEditor (the measurement editor).
    void InitRuntime() override;
    // The result object's VisName; empty without one.
    QString GetUserClassName() const override;
    // 243 measurements and documents, 244 documents only, 242 measurements only, 245 neither.
    int GetImageIndex() const override;
    // AllowChilds and (HasNodeQueries or the point has documents).
    bool GetTreeViewUI_NodeHasChildren() const override;
    // One measuring point goes onto every target.
    bool CanDragDrop(TQOMDragDropDest) const override { return true; }
    // The query's object-manager configuration allows a list of commands on its result nodes that does not name
    // this one; false without a query.
    bool IsHiddenQueryMethod(int AMethodVUID) const override;
    // The system-query nodes of measuring-point nodes (the object type as condition), then the documents node; a
    // documents node that is the only child is expanded with the node.
    void TreeViewUI_AddChildsOnExpand() override;
    // The commands for one measuring point: the icon entries need a database, the refresh and collapse entries are
    // always there.
    void GetMethodList() override;
    // The result object's project id, object number and key; empty or 0 without one.
    QString PRJ_ID() const override;
    int LOC_ID() const override;
    QString INV_ID() const override;
    // The parameters of the point's project in the query result's project list.
    TQClass_ProjectParams* GetProjectParams() const override { return ResultObjectProjectParams(PQQ_TQObject()); }
    // The definition of the query node above; null without one.
    TQClass_PrjDefItem* GetObjectPrjDef() const override;
    // The result object's ObjectIdent.
    QString GetQueryTemplateObjectID() const override;
    TQClass_QQResultObject* GetQueryResultObject() const override { return PQQ_TQObject(); }
    // The favoured layouts of the query for its results; none when it has none or the node has no query.
    TQClass_FavouredLayouts* GetFavouredLayouts() const override { return QueryFavouredLayouts(PQQ_TQQuery(), true); }
    // The node information of its own result object (DataEdit_GetResultObjectNodeInfo).
    void DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) override;
    // Its own key, and the name line key TAB VisName; no selectors. Nothing without a result object.
    void MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs, TStringList& ANames,
                              TQClass_Selectors*& ASelectors) override;
    using TQOM_Elementar::MESEdit_GetInvIDList;
    // The name line key TAB VisName; nothing without a result object.
    void MESImport_GetInvIDList(TStringList& ANames) override;
    // Its measurement details recomputed when its key is listed (always for no list), then its image.
    void DBMesEditChangeNode(const TStringList* AInvIDs) override;
    // The project id, the key and AdcTet_InvId; read-only when the project's documents may not be edited or the
    // register entry of the object is read-only. False without a database or register entry.
    bool GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                        TADC_TreeEntryType& ALinkType) const override;
    TADCObjectNode GetADCLinkObjType() const override { return TADCObjectNode::adcn_Measurementpoint; }
    // When the database shows documents on measuring-point nodes: the documents child rebuilt, the documents-details
    // set brought up to date, the image and the expand button refreshed.
    void RefreshDocuments() override;

    // The register entry of the point's object, loaded when needed; null without a database or result object, or
    // when it cannot be read.
    TObjectLOCRegistryItem* ObjectRegistryItem() const;
    // The key is in the database's set of points with measurements (documents); false without a database.
    bool ObjectDetailsMeasurements() const;
    bool ObjectDetailsDocuments() const;
    // The key added to the measurements set when the database says the point has measurements, else removed.
    void CheckDetailsMeasurements();
    // The key added to the documents set when the node has documents, else removed.
    void CheckDetailsDocuments();

    bool AllowChilds = false;
    bool HasNodeQueries = false;
};

class TQClass_PreSelection;

// A value selection of the measuring-point query node above: a named selection of measurement data, shown after
// the measuring points. It has no children; a double-click starts the measurement editor. The selection belongs to
// the query; the node only refers to it.
class TQOMDB_MesSelection : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_MesSelection, TQOM_Elementar)
public:
    // The base, then DefaultMethod CWT_MESEditor.
    void InitRuntime() override;
    // The selection's SelectionName; empty without one.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 119; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    // The definition of the measuring-point query node above; null without one.
    TQClass_PrjDefItem* GetObjectPrjDef() const override;
    // Edit, duplicate and delete (when the query node above may be changed), then the measurement editor and
    // publishing.
    void GetMethodList() override;
    // The answers of the measuring-point query node above; nothing without one.
    void DataEdit_Prepare() override;
    void DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) override;
    // The keys and names of the measuring-point query node above, and the selectors of the selection.
    void MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs, TStringList& ANames,
                              TQClass_Selectors*& ASelectors) override;
    using TQOM_Elementar::MESEdit_GetInvIDList;

    TQClass_PreSelection* PSelection = nullptr;
};

} // namespace quarvo
