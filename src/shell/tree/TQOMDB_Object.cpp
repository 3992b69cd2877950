/*
 * Implements the tree node of one database object. PrivPRJID and PrivLOCID name the object, and
 * most answers are looked up from them on demand instead of being kept in the node. Object type
 * and key come from the register through ObjectRegistryItem, the icon from the database's two
 * details sets, and the query-dependent answers from the linked query and result object.
 * TQOMDB_ObjectQuery fills the public fields right after it has made a node, so the lookups need
 * that step first. Database, register entry and result object can each be missing; the methods
 * then give an empty, null or inherited answer.
 */
#include "shell/tree/TQOMDB_Object.h"

#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_QQWhere.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QCoreApplication>

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_Object)

void TQOMDB_Object::InitRuntime() {
    inherited::InitRuntime();
    // Set after the inherited call, so it replaces whatever default the base has chosen;
    // GetMethodList may still change it for certain object types.
    DefaultMethod = TMethodIdent::CWT_BASEditor;
}

QString TQOMDB_Object::GetUserClassName() const {
    return PQQ_TQObject() ? PQQ_TQObject()->VisName() : QString();
}

QString TQOMDB_Object::GetDetails() const {
    const TQClass_Database* Database = GetDatabase();
    // Item can only be set when Database is, so the test of Item below also covers the use of
    // Database.
    const TObjectLOCRegistryItem* Item = Database ? ObjectRegistryItem() : nullptr;
    const QString Name =
        Item ? Database->ObjectTypeDefinitions()->ObjectTypeDisplayNameUILocalized(Item->ObjectType()) : QString();
    return Name.isEmpty() ? inherited::GetDetails() : Name;
}

int TQOMDB_Object::GetImageIndex() const {
    const TQClass_Database* Database = GetDatabase();
    const bool Measurements = Database && Database->ObjectDetailsMeasurements()->HasObject(PrivPRJID, PrivLOCID);
    const bool Documents = Database && Database->ObjectDetailsDocuments()->HasObjectINVID(PrivPRJID, PrivLOCID);
    // The case with both must be tested first: an object with documents and measurement data would
    // otherwise stop at 231.
    if (Measurements && Documents) return 230;
    if (Documents) return 231;
    return Measurements ? 229 : 232;
}

bool TQOMDB_Object::IsHiddenQueryMethod(int AMethodVUID) const {
    const TQClass_QQQuery* Query = PQQ_TQQuery();
    return Query && Query->GetQueryConfig()->ConfigQOM()->IsHiddenResultObjectsMethod(quint32(AMethodVUID));
}

bool TQOMDB_Object::Publication_CanSendData() const {
    return !IsHiddenMethod(TMethodIdent::CWT_SendData);
}

bool TQOMDB_Object::GetTreeViewUI_NodeHasChildren() const {
    // AllowChilds comes from the query's configuration and overrules the rest: when it is false,
    // even an object with documents shows no children.
    return AllowChilds && (HasNodeQueries || ObjectDetailsDocuments());
}

TQClass_PrjDefItem* TQOMDB_Object::GetObjectPrjDef() const {
    const TQOMDB_ObjectQuery* QueryNode = GetLocQueryKnoten();
    return QueryNode ? QueryNode->QPrjDefItem() : nullptr;
}

QString TQOMDB_Object::GetQueryTemplateObjectID() const {
    return PQQ_TQObject() ? PQQ_TQObject()->ObjectIdent() : QString();
}

TObjectLOCRegistryItem* TQOMDB_Object::ObjectRegistryItem() const {
    TQClass_Database* Database = GetDatabase();
    // The result object is required although the lookup uses only the two ids. Once the query link
    // is gone, the node therefore answers as unregistered, even with its ids still filled.
    if (!Database || !PQQ_TQObject()) return nullptr;
    try {
        // Loading the entry can throw. The error ends here as null, so GetDetails, INV_ID and the
        // other callers have a single case to test and a failed read does not interrupt the
        // building of the tree.
        return Database->OBJECT_LOCRegistryItemNeeded(PrivPRJID, PrivLOCID);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TQOMDB_Object::DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) {
    Q_UNUSED(ACollection);
    TQClass_Database* Database = GetDatabase();
    const TObjectLOCRegistryItem* Entry = ObjectRegistryItem();
    // Leaves ANodeInfo as the caller passed it when there is nothing to look up.
    if (!Database || !Entry) return;
    Database->MEASUREMENTS_GetInvTypes(Entry->ObjectType(), *ANodeInfo.NodeInvTypes());
    ANodeInfo.SetObjectTypeDesc(Entry->ObjectType());
    // The flag is only set here and not cleared, so a read-only state given by the caller stays.
    if (!Database->PROJECT_CanEditMesData(PrivPRJID)) ANodeInfo.SetNodeReadOnly(true);
}

QString TQOMDB_Object::INV_ID() const {
    const TObjectLOCRegistryItem* Item = ObjectRegistryItem();
    return Item ? Item->INVID() : QString();
}

QString TQOMDB_Object::ObjectTypeDecriptor() const {
    const TObjectLOCRegistryItem* Item = ObjectRegistryItem();
    return Item ? Item->ObjectType() : QString();
}

bool TQOMDB_Object::CanDuplicateLoc() const {
    const TQClass_QQQuery* Query = PQQ_TQQuery();
    return Query && Query->CanDuplicateLoc();
}

bool TQOMDB_Object::TrySelectQueryNode() {
    TQOMDB_ObjectQuery* QueryNode = GetLocQueryKnoten();
    if (!QueryNode) return false;
    QueryNode->TreeViewUI_SelectNode();
    // The answer is read after the pending events have run, since a refusal may only show then.
    // Handlers that run here can change the tree, so a caller should fetch its node pointers again
    // afterwards.
    QCoreApplication::processEvents();
    return QueryNode->TreeViewUI_NodeIsSelected();
}

bool TQOMDB_Object::IsADCINVID(const QString& AINVID) const {
    // A part that is no number reads 0.
    const auto Number = [&](int AFrom, int ALength) { return AINVID.mid(AFrom, ALength).toInt(); };
    // Positions count from 0. For project "PRJ001" and object 42 the key "PRJ0010042XYZ000"
    // matches: "PRJ001", then "0042" read as 42, then "000" at position 13. The same key ending in
    // "003" does not. A key that stops before position 13 passes the last test, as an empty part
    // reads 0.
    return AINVID.left(6) == PrivPRJID && Number(6, 4) == PrivLOCID && Number(13, 3) == 0;
}

void TQOMDB_Object::GetMethodList() {
    inherited::GetMethodList();
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    // Empty without a register entry; it then matches neither special type and DefaultMethod stays
    // as it is.
    const QString ObjectType = ObjectTypeDecriptor();
    if (SameText(ObjectType, QStringLiteral("SNUISAG")) || SameText(ObjectType, QStringLiteral("SNUISPV")))
        DefaultMethod = TMethodIdent::CWT_GrfMain;
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    const bool ReadOnly = Database->INFO_ObjectDataReadOnly();
    if (QuarvoMethods && QuarvoMethods->ObjectGroup_CanAddToGroup(this))
        AddIconMethod(TMethodIdent::CWT_AddToLocGroup, 11, 2340, -1, -1);
    if (QuarvoMethods && QuarvoMethods->AddToProject_CanAdd(this))
        AddIconMethod(TMethodIdent::CWT_ProjectAddObjF, 20, 2393, -1, -1);
    // Read-only data does not remove the two editor commands, it only gives them another text.
    AddIconMethod(TMethodIdent::CWT_BASEditor, 25, ReadOnly ? 2142 : 2314, -1, -1);
    AddIconMethod(TMethodIdent::CWT_MESEditor, 33, ReadOnly ? 2441 : 6210, -1, -1);
    AddGraphicMethod();
    AddIconMethod(TMethodIdent::CWT_WebMap, 156, 10124, -1, -1);
    if (Database->DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Location))
        AddIconMethod(TMethodIdent::CWT_ADCManager, 88, 2843, -1, -1);
    AddSpecialImportMethods();
    // Three sides have to agree: the kind of the query, the setting of the database and the right
    // to add objects to this project.
    if (CanDuplicateLoc() && Database->INFO_AllowDuplicateObject() && Database->PROJECT_CanAddObjects(PrivPRJID))
        AddIconMethod(TMethodIdent::CWT_DuplicateLocDlg, 31, 2447, -1, -1);
    AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
    if (Special && Special->ObjectCompare) AddIconMethod(TMethodIdent::CWT_CompareQuarvoObjects, 72, 6233, -1, -1);
    if (!MethodIsActive(TMethodIdent::CWT_BuildLocGroup) && !MethodIsActive(TMethodIdent::CWT_ProjectAddObj) &&
        Database->PROJECT_CanDeleteObjects(PrivPRJID))
        AddIconMethod(TMethodIdent::CWT_DeleteLoc, 9, 2331, -1, -1);
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
    AddPopupMethod(TMethodIdent::CWT_Func_CloseQueryNode, 5867);
}

void TQOMDB_Object::TreeViewUI_AddChildsOnExpand() {
    AddNodeQueriesAndDocuments(TQQ_QueryParentNodeType::qqqn_Location, ObjectTypeDecriptor());
}

bool TQOMDB_Object::GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                                   TADC_TreeEntryType& ALinkType) const {
    const TQClass_Database* Database = GetDatabase();
    const TObjectLOCRegistryItem* Item = Database ? ObjectRegistryItem() : nullptr;
    // Without an entry the base decides both the result and the output parameters.
    if (!Item) return inherited::GetADCLinkInfo(AProjectID, AKey, AReadOnly, ALinkType);
    AProjectID = PrivPRJID;
    AKey = Item->INVID();
    ALinkType = TADC_TreeEntryType::AdcTet_Location;
    // One restriction is enough: a writable project does not lift the entry's own read-only state,
    // nor the other way round.
    AReadOnly = !Database->PROJECT_CanEditDocuments(PrivPRJID) || Item->ObjectReadOnly();
    return true;
}

void TQOMDB_Object::RefreshDocuments() {
    RefreshKeyDocuments(TADCObjectNode::adcn_Location);
}

void TQOMDB_Object::CheckDetailsDocuments() {
    CheckKeyDocumentsDetails();
}

bool TQOMDB_Object::ObjectDetailsMeasurements() const {
    const TQClass_Database* Database = GetDatabase();
    return Database && Database->ObjectDetailsMeasurements()->HasObject(PrivPRJID, PrivLOCID);
}

bool TQOMDB_Object::ObjectDetailsDocuments() const {
    const TQClass_Database* Database = GetDatabase();
    return Database && Database->ObjectDetailsDocuments()->HasObjectINVID(PrivPRJID, PrivLOCID);
}

bool TQOMDB_Object::PrepareObjectQuery(TQClass_QQQuery& AQuery) {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return false;
    const QString Table = Database->Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // Both columns are qualified with the prefixed table name, so the name has to be resolved
    // first. The project id is compared as text, the object number as a number: for object 42 the
    // second condition reads "=42".
    AQuery.InitSimpleLocQuery(Table, Table + QStringLiteral(".PRJ_ID"),
                              TQClass_QQAnd::TextCondition(QStringLiteral("="), PRJ_ID()), true);
    AQuery.AddCondition(Table + QStringLiteral(".LOCID"), QStringLiteral("=") + QString::number(LOC_ID()));
    return true;
}

void TQOMDB_Object::MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs,
                                         TStringList& ANames, TQClass_Selectors*& ASelectors) {
    // Cleared before the database test, so the caller gets a defined pointer on the early return
    // too.
    ASelectors = nullptr;
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    auto Reader = CreateRoot<TQClass_DBData_Object>();
    Reader->OBJECT_ReadMesPointNames(*Database, PRJ_ID(), LOC_ID(), AInvType.InvTypeRegType(),
                                     AInvType.SampleTypeNumber(), AInvIDs, ANames,
                                     TMesPointNameListType::mponlt_dictionary);
}

void TQOMDB_Object::DBMesEditChangeNode(const TStringList* AInvIDs) {
    // The order of the tests matters: a null list means the change may concern this object and
    // must not be searched, and INV_ID, which needs a register lookup, is asked last.
    if (TQClass_Database* Database = GetDatabase(); Database && (!AInvIDs || AInvIDs->IndexOf(INV_ID()) >= 0))
        Database->INFO_RefreshObjectMeasurementDetails(PRJ_ID(), LOC_ID());
    TreeViewUI_RefreshImage();
}

} // namespace quarvo
