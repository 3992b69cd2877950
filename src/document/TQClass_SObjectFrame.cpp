/*
 * Implements a graphic frame that shows the data of at most one object, together with its
 * parameters and its storage. The connection type in the frame's parameters decides where data
 * comes from: a copy embedded in the document, a link into a database, a project, a database, or
 * nothing. A primary calculation first brings the objects cache in line with that type and then
 * prepares the draw elements from the cache. Most data queries read the cache's first entry, while
 * the stored INVID, when set, narrows the frame to a MesPoint of that object. Storing swaps the
 * connection type for a moment and writes the embedded copy, so BeforeTQStore and AfterTQStore
 * belong together.
 */
#include "document/TQClass_SObjectFrame.h"

#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_QQWhere.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ObjectFrameLinkOptions)
QUARVO_CLASS_IMPL(TQClass_SObjectFrameParams)
QUARVO_CLASS_IMPL(TQClass_SObjectFrameProperties)
QUARVO_CLASS_IMPL(TQClass_SObjectFrame)

namespace {
constexpr quint16 ScaleParamsClassNumber = 108;

// The open database of the name (none is opened here); none when it is not open.
TQClass_Database* OpenDatabase(const QString& AName) {
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    TQClass_Database* database = databases ? databases->FindDataBase(AName) : nullptr;
    return database && database->Connection().IsOpen() ? database : nullptr;
}
} // namespace

// ---- link options and parameters ----

void TQClass_ObjectFrameLinkOptions::InitProperties() {
    inherited::InitProperties();
    // Both link flags start as false, so a new frame offers neither a project nor a database
    // connection until the options are changed, for example through DATA_AllowAllLinkTypes.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
}

QString TQClass_ObjectFrameLinkOptions::GetUserClassName() const {
    return GetText(8877);
}

void TQClass_SObjectFrameParams::InitProperties() {
    inherited::InitProperties();
    // The connection type is held as the enum's number, so renumbering TQL_SFrameConType would
    // change the meaning of values already stored. The property numbers used here must also match
    // those in the accessors below: 2 for the project, 5 for the scale and 6 for the link options.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TQL_SFrameConType::QLSCon_Empty));
    InitQuarvoClass(TQClass_ProjectParams::Class(), 2);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 0);
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    InitQuarvoClassByNumber(*this, ScaleParamsClassNumber, 5);
    InitQuarvoClass(TQClass_ObjectFrameLinkOptions::Class(), 6, 1);
}

QString TQClass_SObjectFrameParams::GetUserClassName() const {
    return GetText(3141);
}

TQClass_ProjectParams* TQClass_SObjectFrameParams::ProjectParams() const {
    return GetObjectAs<TQClass_ProjectParams>(2);
}

TQClass_ScaleParams* TQClass_SObjectFrameParams::ScaleParams() const {
    return GetObjectAs<TQClass_ScaleParams>(5);
}

TQClass_ObjectFrameLinkOptions* TQClass_SObjectFrameParams::ObjectFrameLinkOptions() const {
    return GetObjectAs<TQClass_ObjectFrameLinkOptions>(6);
}

// ---- frame properties ----

void TQClass_SObjectFrameProperties::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SObjectFrameParams::Class(), 1, 1);
    // Property 2 carries the embedded object as a byte stream. BeforeTQStore fills it and
    // DATA_LoadStoredObjectCopy reads it back.
    if (InitProperty<TQ_PropertyStream>(2)) PrepareStreamProperty(2);
    InitQuarvoClass(TQClass_QQFrameQueries::Class(), 3, 2);
}

QString TQClass_SObjectFrameProperties::GetUserClassName() const {
    return GetText(2494);
}

TQClass_SObjectFrameParams* TQClass_SObjectFrameProperties::FrameParams() const {
    return GetObjectAs<TQClass_SObjectFrameParams>(1);
}

TQClass_QQFrameQueries* TQClass_SObjectFrameProperties::FrameQueries() const {
    return GetObjectAs<TQClass_QQFrameQueries>(3);
}

QByteArray TQClass_SObjectFrameProperties::BorholeData() const {
    // A missing stream gives empty bytes, which LoadObjectCopy takes as nothing to load.
    const TQuarvoStream* stream = GetStreamProperty(2);
    return stream ? stream->Bytes() : QByteArray();
}

void TQClass_SObjectFrameProperties::SetBorholeData(const QByteArray& AData) {
    SetStreamProperty(2, std::make_unique<TQuarvoStream>(AData));
}

// Prepares the stored form without changing the frame for good. The real connection type is kept
// in OriginalConnectionType, the type to be written may become QLSCon_Empty, and AfterTQStore puts
// the real one back.
void TQClass_SObjectFrameProperties::BeforeTQStore() {
    TQClass_SObjectFrameParams* params = FrameParams();
    if (!params) return;
    OriginalConnectionType = params->ConnectionType();
    try {
        const auto* frame = dynamic_cast<const TQClass_GraphicElementar*>(ParentQuarvo);
        const bool inLayout = frame && frame->IsInLayout();
        auto* objectFrame = dynamic_cast<TQClass_SObjectFrame*>(ParentQuarvo);
        // An embedded connection with no object behind it would be stored as a promise of data
        // that is not there, so it is written as empty.
        const bool dataWithoutObject = OriginalConnectionType == TQL_SFrameConType::QLSCon_Data &&
                                       !(objectFrame && objectFrame->GetDATA_FirstObject());
        if (inLayout || dataWithoutObject) params->SetConnectionType(TQL_SFrameConType::QLSCon_Empty);
        PrepareStreamProperty(2);
        TQClass_LoadedQuarvoObject* first = objectFrame ? objectFrame->GetDATA_FirstObject() : nullptr;
        // Only a frame outside a layout embeds its object. For example, a QLSCon_Data frame with a
        // loaded object keeps its type and gets the object's bytes, while the same frame inside a
        // layout is written as QLSCon_Empty and gets no copy here.
        if (!inLayout && OriginalConnectionType == TQL_SFrameConType::QLSCon_Data && first && first->LoadedObject) {
            TQuarvoStream copy;
            first->LoadedObject->SaveQuarvoClassToStream(copy);
            SetBorholeData(copy.Bytes());
        }
    } catch (...) {
        // A failed preparation restores the type at once, so the frame in memory keeps its
        // connection even if AfterTQStore is not reached.
        params->SetConnectionType(OriginalConnectionType);
        throw;
    }
}

void TQClass_SObjectFrameProperties::AfterTQStore() {
    // Relies on BeforeTQStore having run for the same store operation, since
    // OriginalConnectionType holds whatever that call last recorded.
    if (TQClass_SObjectFrameParams* params = FrameParams()) params->SetConnectionType(OriginalConnectionType);
}

// ---- the frame ----

TQClass_SObjectFrame::~TQClass_SObjectFrame() {
    // The helper was created with this frame as its parent, so it is released here while the
    // frame's own members and base classes still exist.
    FFrameQueryHelper.reset();
}

void TQClass_SObjectFrame::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SObjectFrameProperties::Class(), 3, 2);
}

void TQClass_SObjectFrame::InitRuntime() {
    inherited::InitRuntime();
    FFrameQueryHelper = CreateRuntime<TQClass_QQFrameQuery>(this);
}

void TQClass_SObjectFrame::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_SObjectFrame);
    if (TQClass_GraphicObjects* list = GroupObjects()) list->SortID = 3;
    // Runs after the properties exist, because the bytes come from property 3. A frame with an
    // embedded copy therefore has its object in the cache before the first calculation.
    DATA_LoadStoredObjectCopy();
}

void TQClass_SObjectFrame::CalcDraw() {
    // The data must be connected before the inherited drawing, which works on what the cache and
    // the draw elements hold by then. Outside a primary calculation the existing connection is
    // reused.
    if (InPrimaryCalc()) PrimaryCalcConnect();
    inherited::CalcDraw();
}

// Brings the cache in line with the connection type and then always prepares the draw elements.
// Errors while preparing an embedded object or loading a linked one are recorded on the graphic
// instead of ending the calculation.
void TQClass_SObjectFrame::PrimaryCalcConnect() {
    TQClass_SObjectFrameParams* params = FrameParams();
    TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    if (!params || !cache) return;
    using enum TQL_SFrameConType;
    // Unlike the swap made for storing, this change stays: a frame in a layout loses its
    // connection as soon as it is calculated.
    if (IsInLayout()) params->SetConnectionType(QLSCon_Empty);
    switch (params->ConnectionType()) {
    case QLSCon_Data:
        if (TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject(); first && first->LoadedObject) {
            try {
                TQClass_QuarvoObject& object = *first->LoadedObject;
                // The embedded object brings its own type definitions. They are put into the cache
                // before the object is prepared, and its dictionaries are loaded last, only if the
                // object then has definitions.
                cache->CacheFrameEmbeddedObjectTypeDefinitions(object);
                object.RUNTIME_Prepare();
                if (TQClass_ObjectTypeDefinitions* definitions = object.QuarvoObjectDefinitions()) {
                    TStringList databaseDictionaries;
                    definitions->LoadObjectTypeDictionaries(object.ObjectDescriptor(),
                                                            {TDictionaryLoadOption::dilopt_CheckObjectTypeInstalled},
                                                            TLTO_TabSet(), TLTO_TabSet(), databaseDictionaries);
                }
            } catch (const std::exception& E) {
                INFO_AddGraphicException(E);
            }
        } else {
            // An embedded connection whose object is missing or could not be read becomes empty
            // for good, so later calculations take the default branch.
            params->SetConnectionType(QLSCon_Empty);
        }
        break;
    case QLSCon_Link:
        // The old object goes before the new one is loaded. If the database is missing or the load
        // fails, the frame shows no object rather than an outdated one, and the connection type
        // remains QLSCon_Link.
        cache->ClearCache();
        try {
            TQClass_ProjectParams& project = *params->ProjectParams();
            TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
            TQClass_Database* database =
                databases ? databases->DatabaseNeeded(project, {TProjectNeedOption::prnop_AllowChooseDB}) : nullptr;
            // the user chose another database for the link's missing one: the document stores the new name
            if (project.DatabaseNameChanged) SetGraphBad();
            if (database)
                cache->LoadQuarvoObjectToGraphic(this, *database, project, params->LocationID(), INFO_UnitSystem());
        } catch (const std::exception& E) {
            INFO_AddGraphicException(E);
        }
        break;
    case QLSCon_Project:
    case QLSCon_Database:
        cache->ClearCache();
        // For these two types no object is loaded here; only the data connection is tried, using
        // the frame's own project parameters.
        DATA_TryOpenDataConnection(*params->ProjectParams());
        break;
    default:
        break;
    }
    // Reached for each connection type, the empty one included, and also after a recorded error,
    // so the draw elements never keep the state of an earlier connection.
    DATA_ConnectToDrawElements();
}

void TQClass_SObjectFrame::DATA_ConnectToDrawElements() {
    // The offset is reset first and worked out again in the last step, once the scale field, the
    // data and the group's parameters are up to date. Moving CALC_MaxYBaseOffset forward would
    // measure the previous state.
    FMaxYBaseOffset = 0;
    ResetStartOnDataSequence();
    CALC_CheckScaleField();
    IQuarvoGraphic* graphic = nullptr;
    // The connection test comes first, so the graphic is looked up only for a frame connected to a
    // whole database.
    if (GetDATA_DatabaseConnected() && GetGraphicInterface(graphic)) graphic->CALC_SpecialGeothermic();
    DATA_PrepareMesData();
    SetGroupElementParams();
    CALC_MaxYBaseOffset();
}

void TQClass_SObjectFrame::DATA_LoadStoredObjectCopy() {
    const TQClass_SObjectFrameProperties* properties = FrameProperties();
    if (properties) LoadObjectCopy(properties->BorholeData());
}

void TQClass_SObjectFrame::DATA_TakeOverObjectCopy(TQClass_SObjectFrame& ASource) {
    const TQClass_SObjectFrameParams* params = FrameParams();
    // Only a frame that is itself of type QLSCon_Data takes a copy. If the source has no loaded
    // object, this frame keeps what it has.
    if (!params || params->ConnectionType() != TQL_SFrameConType::QLSCon_Data) return;
    TQClass_LoadedQuarvoObject* first = ASource.GetDATA_FirstObject();
    if (!first || !first->LoadedObject) return;
    TQuarvoStream copy;
    // The object is written to a stream and rebuilt from it, so both frames end up with an
    // instance of their own and neither depends on the other's lifetime.
    first->LoadedObject->SaveQuarvoClassToStream(copy);
    LoadObjectCopy(copy.Bytes());
}

void TQClass_SObjectFrame::LoadObjectCopy(const QByteArray& bytes) {
    TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    // Empty bytes leave the cache untouched, whereas bytes that cannot be read empty it further
    // down.
    if (!cache || bytes.isEmpty()) return;
    // The copy is read and put in before the document drops the definitions that no cached object uses: dropping
    // them first would free the definitions that the copy refers to. An unreadable copy is dropped, and the frame
    // shows no object.
    TQuarvoStream stream(bytes);
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Graphic_Create(this);
    quint16 oldStreamClassID = 0;
    // The header is compared with the identification of a fresh object before anything is read, so
    // a foreign or damaged stream is refused without starting to load it.
    bool readable = stream.HasCorrectHeader(object->GetStmIdf(oldStreamClassID));
    if (readable) {
        try {
            object->LoadQuarvoClassFromStream(stream);
        } catch (const Exception&) {
            readable = false;
        }
    }
    // The cache is emptied only after the reading attempt, and for a readable and an unreadable
    // copy alike. An error other than Exception leaves the method before this point with the old
    // contents still in place.
    cache->QuarvoObjects()->FreeAll();
    cache->ObjectTypeDefinitionsCache()->FreeAll();
    if (readable) cache->AddObjectFrameEmbeddedQuarvoObject(std::move(object));
    IQuarvoObjectTypeDefinitionsCache* owner = nullptr;
    // Must follow the insertion above, because the definitions of the new object count as used
    // only once the object is in the cache.
    if (ParentSupports(owner)) owner->RemoveUselessObjectTypeDefinitions();
}

void TQClass_SObjectFrame::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2472);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(2474);
    if (TQClass_GraphicObjects* list = GroupObjects()) list->SetHelpClassID(2491);
    if (TQClass_SObjectFrameProperties* properties = FrameProperties()) {
        properties->SetHelpClassID(2476);
        if (TQClass_SObjectFrameParams* params = properties->FrameParams()) params->SetHelpClassID(2490);
    }
}

QString TQClass_SObjectFrame::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    // A name given to the element wins; without one the frame falls back to the general text.
    return name.isEmpty() ? GetText(1032) : name;
}

TQ_QuarvoClass TQClass_SObjectFrame::GetPositionFrameClass() const {
    return TQFrame_ComplexGroupPos::Class();
}

TQ_Quarvo* TQClass_SObjectFrame::TreeViewUI_DefaultClass() const {
    return FrameParams();
}

QString TQClass_SObjectFrame::GetObjName() const {
    const TQClass_SObjectFrameParams* params = FrameParams();
    if (params && params->ConnectionType() != TQL_SFrameConType::QLSCon_Empty && params->ProjectParams())
        return GetText(1032) + u' ' + params->ProjectParams()->PrjID();
    return GetText(1032);
}

TQClass_SObjectFrameProperties* TQClass_SObjectFrame::FrameProperties() const {
    return GetObjectAs<TQClass_SObjectFrameProperties>(3);
}

TQClass_SObjectFrameParams* TQClass_SObjectFrame::FrameParams() const {
    const TQClass_SObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameParams() : nullptr;
}

// Only the embedded and the linked type distinguish a MesPoint from a whole object, by whether an
// INVID is stored. Missing parameters give -1.
int TQClass_SObjectFrame::GetIconImageIndex() {
    const TQClass_SObjectFrameParams* params = FrameParams();
    if (!params) return -1;
    const bool mesPoint = !params->INVID().isEmpty();
    using enum TQL_SFrameConType;
    switch (params->ConnectionType()) {
    case QLSCon_Data: return mesPoint ? 98 : 97;
    case QLSCon_Link: return mesPoint ? 250 : 249;
    case QLSCon_Project: return 330;
    case QLSCon_Database: return 147;
    case QLSCon_Empty: return 247;
    default: return 247;
    }
}

void TQClass_SObjectFrame::CheckLegendCalcDraw() {
    for (TQClass_GraphicElementar* child : Children()) child->CheckLegendCalcDraw();
}

TQClass_ScaleParams* TQClass_SObjectFrame::INFO_GetScaleParams() {
    const TQClass_SObjectFrameParams* params = FrameParams();
    return params ? params->ScaleParams() : nullptr;
}

// ---- IQuarvoObjectFrame ----

TQClass_Database* TQClass_SObjectFrame::GetDATA_Database() {
    // Gives only a database that is already open. A frame whose database is closed gets none, just
    // like an empty frame.
    const TQClass_SObjectFrameParams* params = FrameParams();
    if (!params || params->ConnectionType() == TQL_SFrameConType::QLSCon_Empty) return nullptr;
    return OpenDatabase(params->ProjectParams()->PrjDatabaseName());
}

QString TQClass_SObjectFrame::GetDATA_ProjectID() {
    const TQClass_SObjectFrameParams* params = FrameParams();
    // Only a project connection answers from the stored parameters. Otherwise the project is the
    // first six characters of the loaded object's INVID, for example "AB1234" from "AB12340017",
    // and without a loaded object the result is empty.
    if (params && params->ConnectionType() == TQL_SFrameConType::QLSCon_Project)
        return params->ProjectParams()->PrjID();
    if (TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject()) return first->ObjectINVID().left(6);
    return QString();
}

TQClass_LoadedQuarvoObject* TQClass_SObjectFrame::GetDATA_FirstObject() {
    const TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    const TQClass_LoadedQuarvoObjects* objects = cache ? cache->QuarvoObjects() : nullptr;
    return objects && objects->Count() > 0 ? objects->Entry(0) : nullptr;
}

QString TQClass_SObjectFrame::GetDATA_FirstObjectINVID() {
    const TQClass_SObjectFrameParams* params = FrameParams();
    // The stored INVID takes precedence and is returned even when no object is loaded, so a
    // non-empty result does not prove that the cache has an entry.
    if (params && !params->INVID().isEmpty()) return params->INVID();
    if (TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject()) return first->ObjectINVID();
    return QString();
}

void TQClass_SObjectFrame::DATA_GetObjectIDList(TStringList& List) {
    const QString id = GetDATA_FirstObjectINVID();
    if (!id.isEmpty()) List.Add(id);
}

int TQClass_SObjectFrame::GetDATA_ObjectCount() {
    const TQClass_SObjectFrameParams* params = FrameParams();
    // Counts the connection, not the cache: any type but QLSCon_Empty gives 1, even when loading
    // failed. Callers still have to check GetDATA_FirstObject.
    return params && params->ConnectionType() != TQL_SFrameConType::QLSCon_Empty ? 1 : 0;
}

// The index is ignored because the frame has one object at most. Without a loaded object the type
// is that of a location and both identifiers are empty.
void TQClass_SObjectFrame::DATA_GetObjectINVIDs(int, QString& ObjectType, QString& ObjectID, QString& MesPointID) {
    // the kind as the multi-object frame gives it: the number of the result object's type
    ObjectType = QString::number(int(TQQResultObjectType::tmofot_location));
    ObjectID.clear();
    MesPointID.clear();
    TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    if (!first) return;
    MesPointID = FrameParams()->INVID();
    if (MesPointID.isEmpty()) {
        ObjectID = first->ObjectINVID();
        return;
    }
    // For a MesPoint the object identifier and the MesPoint identifier are the same text, and the
    // type changes to match.
    ObjectType = QString::number(int(TQQResultObjectType::tmofot_mespoint));
    ObjectID = MesPointID;
}

QString TQClass_SObjectFrame::DATA_GetObjectName(int) {
    TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    return first ? first->GetUserClassName() : GetText(1059);
}

QString TQClass_SObjectFrame::DATA_GetMessPointNameHint(int DataSourceType, int, int MesPointIndex) {
    TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    // Without a loaded object the general text 1059 is returned alone, without the caption that
    // otherwise precedes the long name.
    if (!first || !first->LoadedObject) return GetText(1059);
    return GetTextCapitalizedColon(3134) + QLatin1Char(' ') +
           first->LoadedObject->INVID_GetLongNameByDataSourcePosition(DataSourceType, MesPointIndex);
}

TQClass_LoadedQuarvoObject* TQClass_SObjectFrame::DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) {
    return inherited::DATA_TryLoadLocation(PRJID, LOCID);
}

TQ_Quarvo* TQClass_SObjectFrame::DATA_GetSourceQuery(const QString& SourceName) {
    return DATA_FrameSourceQuery(SourceName);
}

// ---- the data connection ----

TQClass_QQSingleQueries* TQClass_SObjectFrame::GetDATA_FrameQueries() {
    const TQClass_SObjectFrameProperties* properties = FrameProperties();
    const TQClass_QQFrameQueries* queries = properties ? properties->FrameQueries() : nullptr;
    return queries ? queries->Queries() : nullptr;
}

TQClass_ProjectParams* TQClass_SObjectFrame::GetDATA_ProjectParams() {
    const TQClass_SObjectFrameParams* params = FrameParams();
    return params ? params->ProjectParams() : nullptr;
}

bool TQClass_SObjectFrame::GetDATA_DatabaseConnected() {
    return FrameParams()->ConnectionType() == TQL_SFrameConType::QLSCon_Database;
}

void TQClass_SObjectFrame::SetDATA_DatabaseConnected(bool Value) {
    // Passing false sets the empty type whatever the type was before, so it also ends a link, an
    // embedded copy or a project connection. SetDATA_ProjectConnected works the same way.
    FrameParams()->SetConnectionType(Value ? TQL_SFrameConType::QLSCon_Database : TQL_SFrameConType::QLSCon_Empty);
}

bool TQClass_SObjectFrame::GetDATA_ProjectConnected() {
    return FrameParams()->ConnectionType() == TQL_SFrameConType::QLSCon_Project;
}

void TQClass_SObjectFrame::SetDATA_ProjectConnected(bool Value) {
    FrameParams()->SetConnectionType(Value ? TQL_SFrameConType::QLSCon_Project : TQL_SFrameConType::QLSCon_Empty);
}

bool TQClass_SObjectFrame::GetDATA_AllowDatabaseConnection() {
    return FrameParams()->ObjectFrameLinkOptions()->LinkDatabase();
}

bool TQClass_SObjectFrame::GetDATA_AllowProjectConnection() {
    return FrameParams()->ObjectFrameLinkOptions()->LinkProject();
}

void TQClass_SObjectFrame::DATA_AllowAllLinkTypes() {
    FrameParams()->ObjectFrameLinkOptions()->AllowAllLinkTypes();
}

// Takes the frame back to the unconnected state before a new connection is made. Query results
// always go; the parameters of the frame queries are cleared only on request, so they can be kept
// for the next object.
void TQClass_SObjectFrame::DATA_Clear(bool ClearFrameQueryParams) {
    TQClass_SObjectFrameParams* params = FrameParams();
    params->ProjectParams()->ClearProperties();
    params->SetConnectionType(TQL_SFrameConType::QLSCon_Empty);
    params->SetINVID(QString());
    if (TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache()) cache->ClearCache();
    FQOMQuery.reset();
    ClearFrameQueryResults(ClearFrameQueryParams);
    if (FFrameQueryHelper) FFrameQueryHelper->ClearExternalTableStrucs();
    DATA_UnloadMesData();
    DATA_ResetFrameElements();
}

// Links the frame to an object of an already open database. False means that the database is not
// open, and nothing has been changed then; load errors go to the caller.
bool TQClass_SObjectFrame::DATA_LinkObject(const TQClass_ProjectParams& ProjectParams, int AObjectID) {
    TQClass_Database* database = OpenDatabase(ProjectParams.PrjDatabaseName());
    if (!database) return false;
    TQClass_SObjectFrameParams* params = FrameParams();
    params->ProjectParams()->AssignProperties(&ProjectParams);
    // The frame's own copy of the project parameters is used from here on. The type becomes
    // QLSCon_Link only after loading has succeeded, so an exception does not leave a link without
    // an object.
    QuarvoObjectsCache()->LoadQuarvoObjectToGraphic(this, *database, *params->ProjectParams(), AObjectID,
                                                    INFO_UnitSystem());
    params->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
    params->SetLocationID(qint16(AObjectID));
    return true;
}

bool TQClass_SObjectFrame::DATA_ConnectDataClass(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                                                 quint8 AConnectOptions) {
    // The frame is cleared before the data class is examined, so a result of false leaves it
    // without its former connection. Bit 2 of the options keeps the query parameters: 2 or 3
    // passes false to DATA_Clear, while 0 or 1 passes true.
    DATA_Clear((AConnectOptions & 2) == 0);
    if (auto* node = dynamic_cast<TQOM_Elementar*>(ADataClass)) {
        // Database and project connections get the first chance at a node. Only when that check
        // declines is the node treated as a single object or MesPoint.
        if (DATA_CheckConnectQOMDB(node)) {
            DATA_CheckExecuteMasterFrameQuery();
            return true;
        }
        const bool pointNode = dynamic_cast<TQOMDB_MesPoint*>(node) != nullptr;
        const TQClass_ProjectParams* project = node->GetProjectParams();
        if (!project || !(pointNode || dynamic_cast<TQOMDB_Object*>(node))) return false;
        if (!DATA_LinkObject(*project, node->LOC_ID())) return false;
        // Set only after the link has succeeded. DATA_Clear has blanked the INVID, so for a plain
        // object it stays empty and the frame shows the whole object.
        if (pointNode) FrameParams()->SetINVID(node->INV_ID());
        if (TQClass_QQSingleQuery* query = node->GetParentSingleQuery()) KeepObjectManagerQuery(query);
        return true;
    }
    const TQClass_QQResult* result = dynamic_cast<const TQClass_QQResult*>(ADataClass);
    const TQClass_QQResultObject* object = nullptr;
    if (result) {
        const TQClass_QQResultObjects* objects = result->Objects();
        // A whole result contributes just its first object; an empty result leads to false below.
        object = objects && objects->Count() > 0 ? objects->ResultObject(0) : nullptr;
    } else if ((object = dynamic_cast<const TQClass_QQResultObject*>(ADataClass))) {
        // A single result object does not carry its project parameters, so the result it belongs
        // to is looked up among its parents for the project list.
        result = dynamic_cast<const TQClass_QQResult*>(object->GetParentClass(TQClass_QQResult::Class()));
    }
    if (!result || !object) return false;
    const QString id = object->ObjectIdent();
    const TQClass_ProjectParams* project = result->Projects()->FindProjectParams(id.left(6));
    if (!project) return false;
    bool ok = false;
    // The identifier is six characters of project, four digits of object number, then an optional
    // rest. "AB12340017" gives project "AB1234" and number 17. Four digits reach 9999 at most,
    // which fits the 16-bit location number, and a part that is no number ends in false.
    const int objectNumber = id.mid(6, 4).toInt(&ok, 10);
    if (!ok || !DATA_LinkObject(*project, objectNumber)) return false;
    if (object->ObjectType() == TQQResultObjectType::tmofot_mespoint) FrameParams()->SetINVID(id);
    if (AQOMSingleQuery) KeepObjectManagerQuery(AQOMSingleQuery);
    return true;
}

bool TQClass_SObjectFrame::DATA_GetElevationInfo(double& Elevation, int& PaperYStart) {
    // Both a loaded object and a frame master are needed; otherwise the two output values are left
    // as the caller set them.
    TQClass_GraphicElementar* master = CALC_GetFrameMaster();
    if (!GetDATA_FirstObject() || !master) return false;
    Elevation = master->DATA_GetElevation();
    PaperYStart = master->GetBasic()->BeginPY();
    return true;
}

void TQClass_SObjectFrame::DATA_ConnectDSCalcObject(const QString& ADatabaseName,
                                                    TQClass_QuarvoObject* AQuarvoObject) {
    // Clears first in any case, so passing no object is a way to empty the frame. With an object,
    // the link fields are filled from it and nothing is read from a database here.
    DATA_Clear(true);
    if (!AQuarvoObject) return;
    TQClass_SObjectFrameParams* params = FrameParams();
    params->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
    params->ProjectParams()->SetPrjDatabaseName(ADatabaseName);
    params->ProjectParams()->SetPrjID(AQuarvoObject->ProjectID());
    params->SetLocationID(qint16(AQuarvoObject->ObjectID()));
    // the calculation owns the object: the entry only refers to it
    TQClass_LoadedQuarvoObject* entry = QuarvoObjectsCache()->QuarvoObjects()->AddEntry(nullptr);
    // Since the entry does not hold the instance, the caller must keep the object alive for as
    // long as the entry is in the cache.
    entry->LoadedObject = AQuarvoObject;
    entry->HoldQuarvoObjectInstance = false;
    DATA_ConnectAndCalcDrawElements();
}

void TQClass_SObjectFrame::DATA_ObjectsChanged() {
    TQClass_SObjectFrameParams* params = FrameParams();
    // The cache is emptied even when nothing is reloaded: a location number of 0 means there is no
    // linked object to fetch.
    QuarvoObjectsCache()->ClearCache();
    try {
        TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
        if (params->LocationID() != 0 && databases) {
            TQClass_Database* database = databases->DataBaseNeed(params->ProjectParams()->PrjDatabaseName());
            QuarvoObjectsCache()->LoadQuarvoObjectToGraphic(this, *database, *params->ProjectParams(),
                                                            params->LocationID(), INFO_UnitSystem());
        }
    } catch (...) {
        // After a failed reload the elements are still connected and calculated, so the drawing
        // matches the emptied cache before the error goes on to the caller.
        DATA_ConnectAndCalcDrawElements();
        throw;
    }
    DATA_ConnectAndCalcDrawElements();
}

void TQClass_SObjectFrame::DATA_Refresh(bool ClearFrameQueryParams) {
    // Results, prepared data and cached documents are dropped before the recalculation, which
    // would otherwise reuse them. A link also reloads its object through DATA_ObjectsChanged,
    // while the other types recalculate with the cached object; both ways calculate once.
    ClearFrameQueryResults(ClearFrameQueryParams);
    DATA_UnloadMesData();
    DOCUMENTS_ClearDocumentsCache();
    if (FrameParams()->ConnectionType() == TQL_SFrameConType::QLSCon_Link)
        DATA_ObjectsChanged();
    else
        DATA_ConnectAndCalcDrawElements();
}

void TQClass_SObjectFrame::ClearFrameQueryResults(bool ClearFrameQueryParams) {
    if (TQClass_QQSingleQueries* queries = GetDATA_FrameQueries())
        for (int i = 0; i < queries->Count(); ++i)
            if (TQClass_QQSingleQuery* query = queries->SingleQuery(i)) {
                query->ClearLoadedResults();
                if (ClearFrameQueryParams) query->Where()->ClearParams();
            }
}

bool TQClass_SObjectFrame::DATA_HasConnectedObject(const QString& AProjectID, int AObjectID) {
    const TQClass_SObjectFrameParams* params = FrameParams();
    // Only a live link counts. An embedded copy of the same object gives false, and the database
    // name is not compared.
    return params->ConnectionType() == TQL_SFrameConType::QLSCon_Link &&
           params->ProjectParams()->PrjID() == AProjectID && params->LocationID() == AObjectID;
}

void TQClass_SObjectFrame::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    inherited::ChangeInternalDocumentLinks(ChangeInfo);
    const auto* info = dynamic_cast<const TQClass_DocumentLinksChangeInfo*>(ChangeInfo);
    TQClass_SObjectFrameParams* params = FrameParams();
    if (!info || !params) return;
    using enum TQL_SFrameConType;
    const TQL_SFrameConType connection = params->ConnectionType();
    // An embedded copy and an empty frame have no reference into a database, so there is nothing
    // to redirect.
    if (connection != QLSCon_Link && connection != QLSCon_Project && connection != QLSCon_Database) return;
    TQClass_ProjectParams& project = *params->ProjectParams();
    // If either project is left empty, the change concerns the database alone: its name is
    // replaced, while project, location number and INVID stay.
    if (info->SrcProjectID().isEmpty() || info->DstProjectID().isEmpty()) {
        project.SetPrjDatabaseName(info->DstDatabasename());
        return;
    }
    if (project.PrjID() != info->SrcProjectID()) return;
    if (TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr) {
        databases->ChangeProjectParams(info->DstDatabasename(), info->DstProjectID(), project);
    } else {
        project.SetPrjDatabaseName(info->DstDatabasename());
        project.SetPrjID(info->DstProjectID());
    }
    const QString oldINVID = params->INVID();
    // When the linked object itself is renumbered, both the location number and the INVID are
    // rebuilt. Moving object 17 of "AB1234" to number 23 of "CD5678" turns "AB12340017000002" into
    // "CD56780023000002": new project, number padded to four digits, last six characters kept.
    if (info->SrcObjectID() != -1 && info->SrcObjectID() == params->LocationID()) {
        params->SetLocationID(qint16(info->DstObjectID()));
        if (!oldINVID.isEmpty())
            params->SetINVID(info->DstProjectID() + QStringLiteral("%1").arg(info->DstObjectID(), 4, 10, QLatin1Char('0')) +
                             oldINVID.mid(10, 6));
    } else if (!oldINVID.isEmpty()) {
        // Only the project changes here, for example "AB12340017000002" becomes
        // "CD56780017000002". The location number stays as it is.
        params->SetINVID(info->DstProjectID() + oldINVID.mid(6, 10));
    }
}

} // namespace quarvo
