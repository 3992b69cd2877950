/*
 * Turns a choice on a maps page into database work, followed by a tree selection and a queued
 * method. Listing reads the table of maps once and keeps it, and both previews and navigation work
 * from its rows. Navigation resolves a document id to a tree node, first adding an object's node
 * to the tree where the map belongs to an object; creating a map stores it serialised and then
 * takes the same way to its node. The action's node has to be set before the other calls, since
 * databases and tree searches start from it.
 */
#include "map/model/TQClass_VYRA_MapAction.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/layers/TMapCacheDatabase.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "shell/Q3BForm.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectsSelection.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QPainter>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_MapAction)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapActions)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapAction_ListMaps)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapAction_NewMap)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapAction_HandleCache)

namespace {

// NewMap writes this id and NavigateToADC compares against it to start at the action's own node,
// so both must use the same value.
const QString DatabaseProject = QStringLiteral("DBDEF");
const QString DatabaseLevel = QStringLiteral("DATABASE");
constexpr int ThumbSize = 128;

// Accepts null, so callers can pass QOMClass() unchecked and test only the database they get back.
TQClass_Database* DatabaseOf(const TQOM_Elementar* ANode) {
    return ANode ? ANode->GetDatabase() : nullptr;
}

// The picture of a map's stored thumbnail, 128 x 128 from its top-left corner, black made transparent.
QImage ThumbPicture(const QImage& AThumb) {
    QImage picture(ThumbSize, ThumbSize, QImage::Format_ARGB32);
    // A thumbnail smaller than the picture leaves pixels unpainted. Filled with black, they turn
    // transparent in the loop below: a 100 x 80 thumbnail leaves 28 columns and 48 rows clear.
    picture.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are changed directly through
        // scanLine.
        QPainter painter(&picture);
        painter.drawImage(0, 0, AThumb);
    }
    // The mask ignores alpha, so opaque black 0xFF000000 becomes 0 (fully transparent) while
    // 0xFF000001 stays. Black inside the thumbnail itself turns transparent as well.
    for (int y = 0; y < ThumbSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < ThumbSize; ++x)
            if ((line[x] & 0x00FFFFFF) == 0) line[x] = 0;
    }
    return picture;
}

// The first node at or below the node (depth first) whose caption is the text.
TQOM_Elementar* FindNodeByCaption(TQOM_Elementar* ANode, const QString& ACaption) {
    // Also ends the recursion for items that are no tree nodes, whose dynamic_cast gives null.
    if (!ANode) return nullptr;
    if (ANode->GetUserClassName() == ACaption) return ANode;
    for (TQ_Object* item : ANode->Items())
        if (TQOM_Elementar* found = FindNodeByCaption(dynamic_cast<TQOM_Elementar*>(item), ACaption)) return found;
    return nullptr;
}

// The node below the database node that shows the object of the inventory id with its documents folder "Maps":
// the object added to the selection sub-tree, found by its long name and expanded. None when it cannot be shown.
TQOM_Elementar* ObjectStartNode(TQOMDB_Database& ADatabaseNode, const QString& AProjectID, const QString& AINVID) {
    TQClass_Database* database = ADatabaseNode.GetDatabase();
    if (!database) return nullptr;
    // The object number is the four characters from index 6: an id "ABCDEF0042" gives 42. A
    // shorter id or one without digits there gives 0 and ends the search.
    const int objectID = StrToIntDef(AINVID.mid(6, 4), 0);
    if (objectID <= 0) return nullptr;
    auto location = CreateRoot<TQClass_Table>();
    database->OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *location, AProjectID, objectID,
                                  {TReadTableContentOption::rtcoo_ExpandStructure}, QString());
    if (location->RecordCount() == 0) return nullptr;
    const QString longName = location->GetRecord(0)->GetValue(QStringLiteral("LONGNAME"));
    ADatabaseNode.PrepareExtendedObjectNodes();
    ADatabaseNode.AddExtendedObjectNodes(AINVID.left(10), TQuarvoExtNode::qen_Object, QStringLiteral("Maps"), {});
    // The selection sub-tree is searched first, so the node just added wins over one with the same
    // caption elsewhere. The whole database tree is only the second try.
    TQOM_Elementar* node = FindNodeByCaption(ADatabaseNode.GetObjectsSelection(), longName);
    if (!node) node = FindNodeByCaption(&ADatabaseNode, longName);
    // Expanded before it is returned, because the caller goes on to search the items below this
    // node for the document.
    if (node) node->TreeViewUI_ExpandNode(false);
    return node;
}

} // namespace

TQOM_Elementar* FindMapDocumentNode(TQOM_Elementar* AStart, qint32 ADocumentID) {
    if (!AStart) return nullptr;
    // The id counts only on document nodes. A null start is allowed, so a failed lookup of the
    // start node can be passed straight in.
    if (AStart->IsDocument() && AStart->ADC_ID() == ADocumentID) return AStart;
    for (TQ_Object* item : AStart->Items())
        if (TQOM_Elementar* found = FindMapDocumentNode(dynamic_cast<TQOM_Elementar*>(item), ADocumentID)) return found;
    return nullptr;
}

void OpenMapNode(TQOM_Elementar& ANode, bool AOptimize) {
    // The selection comes before the queued method, and it is all that happens when there is no
    // startup list.
    ANode.TreeViewUI_SelectNode();
    if (!QuarvoStartupMethods) return;
    TMethodIdent method = TMethodIdent::CWT_VYRAMapOptimize;
    // The rebuild is chosen only if QuarvoMethods exists and already has a CWT_VYRA form; in the
    // other cases CWT_VYRA itself is queued.
    if (!AOptimize)
        method = QuarvoMethods && QuarvoMethods->HasMethodForm(TMethodIdent::CWT_VYRA) ? TMethodIdent::CWT_RebuildVYRA
                                                                                       : TMethodIdent::CWT_VYRA;
    QuarvoStartupMethods->Add(std::make_unique<TQ3_StartupMethod>(qint32(MQ3_StartMethod), qint32(method)));
}

// ---- TQClass_VYRA_MapAction

void TQClass_VYRA_MapAction::RaiseActionFinished() {
    // The handler is optional. Both callers raise it as their last step and use no member
    // afterwards.
    if (OnActionFinished) OnActionFinished(this);
}

// ---- TQClass_VYRA_MapActions

void TQClass_VYRA_MapActions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_MapAction::Class());
}

void TQClass_VYRA_MapActions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The base goes first, so whatever it sets, the three values below win.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_VYRA_MapAction::Class();
    CollectionOptions.MinItemCount = 0;
}

// ---- TQClass_VYRA_MapAction_ListMaps

TQClass_VYRA_MapAction_ListMaps::~TQClass_VYRA_MapAction_ListMaps() = default;

TQClass_Table* TQClass_VYRA_MapAction_ListMaps::InfoTable() {
    if (!FInfoTable) {
        // Filled as a local and stored only after the read returned, so an exception leaves
        // FInfoTable null. A table left empty for want of a database is kept too, so the node must
        // be set before the first call.
        auto table = CreateRoot<TQClass_Table>();
        if (TQClass_Database* database = DatabaseOf(QOMClass())) database->DOCUMENTS_ReadMapList(*table);
        FInfoTable = std::move(table);
    }
    return FInfoTable.get();
}

void TQClass_VYRA_MapAction_ListMaps::FillPreviewThumbs() {
    // Cleared first, so a repeated call does not append a second set and the picture index stays
    // equal to the row index.
    FImageList.clear();
    TQClass_Table* table = InfoTable();
    TQClass_Database* database = DatabaseOf(QOMClass());
    if (!database) return;
    for (int i = 0; i < table->RecordCount(); ++i) {
        const int id = StrToIntDef(table->GetRecord(i)->GetValue(0).trimmed(), -1);
        const auto item = database->DOCUMENTS_ReadDocumentItem(id);
        database->DOCUMENTS_ReadDocumentData(*item, true);
        auto map = CreateRoot<TQClass_VYRA_Map>();
        // Rewound so that the load starts at the first byte, wherever reading the data left the
        // position.
        item->ADC_DATA->seek(0);
        map->LoadQuarvoClassFromStream(*item->ADC_DATA);
        QImage thumb;
        map->MapSettings()->MapThumb()->GetPreviewImage(thumb);
        FImageList << ThumbPicture(thumb);
    }
}

void TQClass_VYRA_MapAction_ListMaps::NavigateToADC(qint32 adc_id) {
    TQClass_Table* table = InfoTable();
    const TQClass_Record* row = nullptr;
    for (int i = 0; i < table->RecordCount() && !row; ++i)
        if (StrToIntDef(table->GetRecord(i)->GetValue(0).trimmed(), -1) == adc_id) row = table->GetRecord(i);
    if (!row || !QOMClass()) return;
    const QString projectID = row->GetValue(2).trimmed();
    const QString invID = row->GetValue(3).trimmed();
    TQOM_Elementar* start = QOMClass();
    // Maps of the database level are searched from the action's own node; the others need the node
    // of their project or object.
    if (projectID != DatabaseProject) {
        TQOMDB_Database* databaseNode = QOMClass()->GetDataBaseKnoten();
        start = nullptr;
        if (databaseNode) {
            // The project node is requested for object maps too, before the object is looked up.
            // It stays the start only if the object id is "Database" or "Project" in either case;
            // an id such as "ABCDEF0042" replaces it with the object's node, or null.
            start = databaseNode->ProjektNeeded(projectID);
            if (!SameText(invID, QStringLiteral("Database")) && !SameText(invID, QStringLiteral("Project")))
                start = ObjectStartNode(*databaseNode, projectID, invID);
        }
    }
    TQOM_Elementar* node = FindMapDocumentNode(start, adc_id);
    if (!node) return;
    // The name is compared with the display texts, so ActionName has to come from the same text
    // numbers. Another name opens nothing, yet the finished event still follows.
    if (ActionName() == GetText(4933))
        OpenMapNode(*node, false);
    else if (ActionName() == GetText(10341))
        OpenMapNode(*node, true);
    RaiseActionFinished();
}

// ---- TQClass_VYRA_MapAction_NewMap

bool TQClass_VYRA_MapAction_NewMap::CheckNameExisting(const QString& AName) {
    TQClass_Database* database = DatabaseOf(QOMClass());
    // False also covers a missing database, so it does not promise that NewMap will store
    // anything.
    return database && database->DOCUMENTS_MapNameExists(AName);
}

void TQClass_VYRA_MapAction_NewMap::NewMap(const QString& AName, bool UseOSM, qint32 AEPSGCode) {
    TQOMDB_Database* databaseNode = QOMClass() ? QOMClass()->GetDataBaseKnoten() : nullptr;
    TQClass_Database* database = databaseNode ? databaseNode->GetDatabase() : nullptr;
    if (!database) return;
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_TYPE(QStringLiteral("QGM"));
    item->SetADC_FILE(QString());
    item->SetADC_NAME(AName);
    item->SetADC_DATETIME(Now());
    item->SetADC_DESC(QStringLiteral("DOC_MAP"));
    item->SetADCLink_DatabaseName(database->DatabaseName());
    item->SetADCLink_PRJID(DatabaseProject);
    item->SetADCLink_INVID(DatabaseLevel);
    {
        // The map is needed only to produce the content, so the block frees it before the database
        // work starts.
        auto map = CreateRoot<TQClass_VYRA_Map>();
        map->MapsManager_PrepareDefaultsNonVisual(UseOSM, quint32(AEPSGCode));
        auto content = std::make_unique<TQuarvoStream>();
        map->SaveQuarvoClassToStream(*content);
        // Taken before the move, after which content is null.
        item->SetADC_SIZE(int(content->Size()));
        item->ADC_DATA = std::move(content);
    }
    // Runs before the document is added, which needs the tables.
    database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    auto documents = CreateRoot<TQClass_DocumentsOfObject>();
    documents->PRJID = DatabaseProject;
    documents->INVID = DatabaseLevel;
    documents->LinkType = TADC_TreeEntryType::AdcTet_Database;
    database->DOCUMENTS_AddDocumentToFolder(*item, *documents, QStringLiteral("Maps"));
    // Read after the add, because the item is new and the id is needed to find its node.
    const qint32 id = item->ADC_ID();
    // Refreshed before the search, so that the tree can show the new document. If the node is
    // still not found below the action's node, the map is stored but not opened.
    databaseNode->RefreshDocumentsNode();
    if (TQOM_Elementar* node = FindMapDocumentNode(QOMClass(), id)) OpenMapNode(*node, false);
    RaiseActionFinished();
}

// ---- TQClass_VYRA_MapAction_HandleCache

TQClass_VYRA_MapAction_HandleCache::~TQClass_VYRA_MapAction_HandleCache() = default;

void TQClass_VYRA_MapAction_HandleCache::SetQOMClass(TQOM_Elementar* ANode) {
    inherited::SetQOMClass(ANode);
    const TQClass_Database* database = DatabaseOf(ANode);
    // Replaces the previous cache database and destroys it, so a pointer taken from
    // CacheDatabase() earlier is invalid after this call.
    FCacheDatabase = std::make_unique<TMapCacheDatabase>(
        GetMapCacheFileName(database ? database->Connection().DatabaseConnectionString() : QString()));
}

} // namespace quarvo
