#include "shell/tree/TQOMDB_MesPoint.h"

#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_MesPoint)
QUARVO_CLASS_IMPL(TQOMDB_MesSelection)

void TQOMDB_MesPoint::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_MESEditor;
}

QString TQOMDB_MesPoint::GetUserClassName() const {
    return PQQ_TQObject() ? PQQ_TQObject()->VisName() : QString();
}

int TQOMDB_MesPoint::GetImageIndex() const {
    const bool Measurements = ObjectDetailsMeasurements();
    const bool Documents = ObjectDetailsDocuments();
    if (Measurements && Documents) return 243;
    if (Documents) return 244;
    return Measurements ? 242 : 245;
}

bool TQOMDB_MesPoint::IsHiddenQueryMethod(int AMethodVUID) const {
    const TQClass_QQQuery* Query = PQQ_TQQuery();
    return Query && Query->GetQueryConfig()->ConfigQOM()->IsHiddenResultObjectsMethod(quint32(AMethodVUID));
}

bool TQOMDB_MesPoint::GetTreeViewUI_NodeHasChildren() const {
    return AllowChilds && (HasNodeQueries || ObjectDetailsDocuments());
}

QString TQOMDB_MesPoint::PRJ_ID() const {
    return PQQ_TQObject() ? PQQ_TQObject()->PRJID() : QString();
}

int TQOMDB_MesPoint::LOC_ID() const {
    return PQQ_TQObject() ? PQQ_TQObject()->LocationID() : 0;
}

QString TQOMDB_MesPoint::INV_ID() const {
    return PQQ_TQObject() ? PQQ_TQObject()->INVID() : QString();
}

TQClass_PrjDefItem* TQOMDB_MesPoint::GetObjectPrjDef() const {
    const TQOMDB_MesQuery* QueryNode = GetMesQueryKnoten();
    return QueryNode ? QueryNode->QPrjDefItem() : nullptr;
}

QString TQOMDB_MesPoint::GetQueryTemplateObjectID() const {
    return PQQ_TQObject() ? PQQ_TQObject()->ObjectIdent() : QString();
}

TObjectLOCRegistryItem* TQOMDB_MesPoint::ObjectRegistryItem() const {
    TQClass_Database* Database = GetDatabase();
    if (!Database || !PQQ_TQObject()) return nullptr;
    try {
        return Database->OBJECT_LOCRegistryItemNeeded(PRJ_ID(), LOC_ID());
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TQOMDB_MesPoint::TreeViewUI_AddChildsOnExpand() {
    const TObjectLOCRegistryItem* Item = ObjectRegistryItem();
    AddNodeQueriesAndDocuments(TQQ_QueryParentNodeType::qqqn_Mespoint, Item ? Item->ObjectType() : QString());
}

bool TQOMDB_MesPoint::GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                                     TADC_TreeEntryType& ALinkType) const {
    const TQClass_Database* Database = GetDatabase();
    const TObjectLOCRegistryItem* Item = Database ? ObjectRegistryItem() : nullptr;
    if (!Item) return inherited::GetADCLinkInfo(AProjectID, AKey, AReadOnly, ALinkType);
    AProjectID = PRJ_ID();
    AKey = INV_ID();
    ALinkType = TADC_TreeEntryType::AdcTet_InvId;
    AReadOnly = !Database->PROJECT_CanEditDocuments(AProjectID) || Item->ObjectReadOnly();
    return true;
}

void TQOMDB_MesPoint::RefreshDocuments() {
    RefreshKeyDocuments(TADCObjectNode::adcn_Measurementpoint);
}

bool TQOMDB_MesPoint::ObjectDetailsMeasurements() const {
    const TQClass_Database* Database = GetDatabase();
    return Database && Database->ObjectDetailsMeasurements()->HasINVID(INV_ID());
}

bool TQOMDB_MesPoint::ObjectDetailsDocuments() const {
    const TQClass_Database* Database = GetDatabase();
    return Database && Database->ObjectDetailsDocuments()->HasINVID(INV_ID());
}

void TQOMDB_MesPoint::CheckDetailsMeasurements() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    if (Database->INFO_MesPointHasINV(INV_ID()))
        Database->ObjectDetailsMeasurements()->CheckAddINVID(INV_ID());
    else
        Database->ObjectDetailsMeasurements()->DeleteINVID(INV_ID());
}

void TQOMDB_MesPoint::CheckDetailsDocuments() {
    CheckKeyDocumentsDetails();
}

void TQOMDB_MesPoint::GetMethodList() {
    inherited::GetMethodList();
    if (TQClass_Database* Database = GetDatabase()) {
        const TQClass_QuarvoConfigSpecialFunctions* Special =
            QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
        if (QuarvoMethods && QuarvoMethods->ObjectGroup_CanAddToGroup(this))
            AddIconMethod(TMethodIdent::CWT_AddToLocGroup, 11, 2340, -1, -1);
        AddIconMethod(TMethodIdent::CWT_MESEditor, 33, Database->INFO_ObjectDataReadOnly() ? 2441 : 6210, -1, -1);
        AddIconMethod(TMethodIdent::CWT_BASEditor, 25, 2142, -1, -1);
        AddGraphicMethod();
        if (Database->DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Measurementpoint))
            AddIconMethod(TMethodIdent::CWT_ADCManager, 88, 2843, -1, -1);
        AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
        if (Special && Special->NetworkKolven) AddIconMethod(TMethodIdent::CWT_MoveMP, 96, 7633, -1, -1);
        if (!Database->PROJECT_IsReadOnly(PRJ_ID()))
            AddIconMethod(TMethodIdent::CWT_ImportMeasurementData, 50, 7125, -1, -1);
    }
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
    AddPopupMethod(TMethodIdent::CWT_Func_CloseQueryNode, 5867);
}

// ---------------------------------------------------------------------------------------------------------------
// Value selections

void TQOMDB_MesSelection::InitRuntime() {
    inherited::InitRuntime();
    PSelection = nullptr;
    DefaultMethod = TMethodIdent::CWT_MESEditor;
}

QString TQOMDB_MesSelection::GetUserClassName() const {
    return PSelection ? PSelection->SelectionName() : QString();
}

TQClass_PrjDefItem* TQOMDB_MesSelection::GetObjectPrjDef() const {
    const TQOMDB_MesQuery* Query = GetMesQueryKnoten();
    return Query ? Query->GetObjectPrjDef() : nullptr;
}

void TQOMDB_MesSelection::GetMethodList() {
    inherited::GetMethodList();
    if (const TQOMDB_MesQuery* Query = GetMesQueryKnoten(); Query && Query->CanModifyQuery()) {
        AddIconMethod(TMethodIdent::CWT_EditSelection, 63, 7228, -1, -1);
        AddIconMethod(TMethodIdent::CWT_DuplSelection, 66, 7231, -1, -1);
        AddIconMethod(TMethodIdent::CWT_DelSelection, 65, 7230, -1, -1);
    }
    AddIconMethod(TMethodIdent::CWT_MESEditor, 33, 6210, -1, -1);
    AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
}

void TQOMDB_MesPoint::DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) {
    Q_UNUSED(ACollection);
    TQClass_QQResultObject* Object = PQQ_TQObject();
    if (Object) DataEdit_GetResultObjectNodeInfo(*PQQ_TQQuery(), *Object, ANodeInfo);
}

void TQOMDB_MesSelection::DataEdit_Prepare() {
    if (TQOMDB_MesQuery* Query = GetMesQueryKnoten()) Query->DataEdit_Prepare();
}

void TQOMDB_MesSelection::DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo,
                                               TNodeInvTypeCollection ACollection) {
    if (TQOMDB_MesQuery* Query = GetMesQueryKnoten()) Query->DataEdit_GetNodeInfo(ANodeInfo, ACollection);
}

void TQOMDB_MesPoint::MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs,
                                           TStringList& ANames, TQClass_Selectors*& ASelectors) {
    Q_UNUSED(AInvType);
    ASelectors = nullptr;
    if (!PQQ_TQObject()) return;
    AInvIDs.Add(INV_ID());
    ANames.Add(INV_ID() + QLatin1Char('\t') + PQQ_TQObject()->VisName());
}

void TQOMDB_MesPoint::MESImport_GetInvIDList(TStringList& ANames) {
    if (PQQ_TQObject()) ANames.Add(INV_ID() + QLatin1Char('\t') + PQQ_TQObject()->VisName());
}

void TQOMDB_MesPoint::DBMesEditChangeNode(const TStringList* AInvIDs) {
    if (!AInvIDs || AInvIDs->IndexOf(INV_ID()) >= 0) CheckDetailsMeasurements();
    TreeViewUI_RefreshImage();
}

void TQOMDB_MesSelection::MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs,
                                               TStringList& ANames, TQClass_Selectors*& ASelectors) {
    ASelectors = nullptr;
    if (TQOMDB_MesQuery* Query = GetMesQueryKnoten()) Query->MESEdit_GetInvIDList(AInvType, AInvIDs, ANames);
    if (PSelection) ASelectors = PSelection->Selectors();
}

} // namespace quarvo
