/*
 * Implements a drawing frame that shows data of several database objects together, along with the
 * settings objects it stores. The frame holds a result list of object ids and their projects; ids
 * become loaded objects on demand through DATA_GetObject, which looks in the cache, then among
 * objects read ahead, then in the database. CalcDraw drives a primary calculation: it opens a data
 * connection if one is set, then prepares elevation, scale and measurement data for the child
 * elements. Changes to the data end in DATA_ObjectsChanged, which reconnects and recalculates the
 * elements. The maximum elevation found among the used objects is kept in the frame as a common
 * start level for its children.
 */
#include "document/TQClass_MObjectFrame.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_QQWhere.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "objects/cache/GraphicObjectsLoad.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "shell/TQOM_Elementar.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <memory>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MObjectFrameElevation)
QUARVO_CLASS_IMPL(TQClass_MObjectFrameParams)
QUARVO_CLASS_IMPL(TQClass_MObjectFrameProperties)
QUARVO_CLASS_IMPL(TQClass_QVC_MFrameStartElevation)
QUARVO_CLASS_IMPL(TQClass_MObjectFrame)

namespace {
constexpr quint16 ScaleParamsClassNumber = 108;
// Starting value for the search for a maximum in CalcFrameElevation. It lies so far below zero
// that a negative elevation such as -3.0 still counts as higher; starting from 0 would lose it.
constexpr double NoElevationYet = -1.7e38;

// Looks a database up by name and hands it out only when its connection is already open. Without
// an application object, for an unknown name or for a closed connection the result is null;
// nothing is opened here.
TQClass_Database* OpenDatabase(const QString& AName) {
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    TQClass_Database* database = databases ? databases->FindDataBase(AName) : nullptr;
    return database && database->Connection().IsOpen() ? database : nullptr;
}

// Resets the info to its default-constructed state, so whatever the caller had filled in before is
// gone. The settings classes below answer each clipboard request this way, whichever class is
// asked for.
void NotOnClipboard(TTG_ClipboardInfo& ClipboardInfo) {
    ClipboardInfo = TTG_ClipboardInfo();
}
} // namespace

// ---- elevation, parameters, properties, quick-view entry ----

void TQClass_MObjectFrameElevation::InitProperties() {
    inherited::InitProperties();
    // The defaults are written only when InitProperty returns true, so they do not overwrite a
    // value in the other case. By default the alignment is off and the start elevation is not the
    // user's own.
    if (InitProperty<TQ_PropertyByte>(1)) SetAlignElevation(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetUserStartElevation(false);
    if (InitProperty<TQ_PropertyReal>(3)) SetStartElevation(0);
}

void TQClass_MObjectFrameElevation::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7212);
}

QString TQClass_MObjectFrameElevation::GetUserClassName() const {
    return GetText(4241);
}

void TQClass_MObjectFrameElevation::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NotOnClipboard(ClipboardInfo);
}

void TQClass_MObjectFrameParams::InitProperties() {
    inherited::InitProperties();
    // The first number is the ident under which the part is kept. The accessors below fetch by the
    // same number, 1 for the results, 3 for the project and 4 for the link options, and
    // BeforeTQStore takes out 1 and 3 by it, so the numbers must change together.
    InitQuarvoClass(TQClass_QQResult::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetConnectionType(TQL_MFrameConType::QLMCon_ResultObjects);
    InitQuarvoClass(TQClass_ProjectParams::Class(), 3);
    InitQuarvoClass(TQClass_ObjectFrameLinkOptions::Class(), 4, 1);
}

void TQClass_MObjectFrameParams::InitRuntime() {
    inherited::InitRuntime();
    // The selection lives only at run time and starts empty; DATA_Clear empties it again together
    // with the object list.
    CurrentSelectedObjectINVID.clear();
}

void TQClass_MObjectFrameParams::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2514);
}

QString TQClass_MObjectFrameParams::GetUserClassName() const {
    return GetText(3141);
}

void TQClass_MObjectFrameParams::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NotOnClipboard(ClipboardInfo);
}

TQClass_QQResult* TQClass_MObjectFrameParams::FrameElements() const {
    return GetObjectAs<TQClass_QQResult>(1);
}

TQClass_ProjectParams* TQClass_MObjectFrameParams::ProjectParams() const {
    return GetObjectAs<TQClass_ProjectParams>(3);
}

TQClass_ObjectFrameLinkOptions* TQClass_MObjectFrameParams::ObjectFrameLinkOptions() const {
    return GetObjectAs<TQClass_ObjectFrameLinkOptions>(4);
}

void TQClass_MObjectFrameProperties::InitProperties() {
    inherited::InitProperties();
    // Idents 1 to 4 match the GetObjectAs calls in the four accessors of this class. The scale
    // parameters are created by class number instead of by class, yet are fetched by ident like
    // the others.
    InitQuarvoClass(TQClass_MObjectFrameParams::Class(), 1, 1);
    InitQuarvoClassByNumber(*this, ScaleParamsClassNumber, 2);
    InitQuarvoClass(TQClass_QQFrameQueries::Class(), 3, 2);
    InitQuarvoClass(TQClass_MObjectFrameElevation::Class(), 4, 3);
}

void TQClass_MObjectFrameProperties::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2483);
}

QString TQClass_MObjectFrameProperties::GetUserClassName() const {
    return GetText(2494);
}

void TQClass_MObjectFrameProperties::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NotOnClipboard(ClipboardInfo);
}

TQClass_MObjectFrameParams* TQClass_MObjectFrameProperties::FrameParams() const {
    return GetObjectAs<TQClass_MObjectFrameParams>(1);
}

TQClass_ScaleParams* TQClass_MObjectFrameProperties::ScaleParams() const {
    return GetObjectAs<TQClass_ScaleParams>(2);
}

TQClass_QQFrameQueries* TQClass_MObjectFrameProperties::FrameQueries() const {
    return GetObjectAs<TQClass_QQFrameQueries>(3);
}

TQClass_MObjectFrameElevation* TQClass_MObjectFrameProperties::FrameElevation() const {
    return GetObjectAs<TQClass_MObjectFrameElevation>(4);
}

void TQClass_QVC_MFrameStartElevation::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetStartElevation(0);
}

void TQClass_QVC_MFrameStartElevation::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

QString TQClass_QVC_MFrameStartElevation::GetUserClassName() const {
    return GetText(4241);
}

namespace {

// The object number of an object id (project id of six characters, then the object's number of four); false when
// the id holds none.
bool ObjectNumberOfKey(const QString& AKey, int& ANumber) {
    bool ok = false;
    // For the id "ABC0010042" the part from position 6 is "0042", which gives 42; base 10 is fixed
    // so that leading zeros do not matter. An id too short to reach position 6 yields an empty
    // part, and the conversion reports false.
    ANumber = AKey.mid(6, 4).toInt(&ok, 10);
    return ok;
}

} // namespace

// ---- the frame: declaration ----

struct TQClass_MObjectFrame::TPreloadedObjects {
    // An object read ahead, owned here until DATA_GetObject takes it over. The database pointer
    // does not own anything; it records where the object came from, so that it is used only if the
    // project still leads to the same database.
    struct TPreloaded {
        TQClass_Database* Database = nullptr;
        std::unique_ptr<TQClass_QuarvoObject> Object;
    };
    // Keyed by the full object id as SVObjectID returns it, the same key that is used to search
    // the cache.
    std::map<QString, TPreloaded> Objects;
};

TQClass_MObjectFrame::~TQClass_MObjectFrame() {
    FPreloaded.reset();
    FFrameQueryHelper.reset();
}

void TQClass_MObjectFrame::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MObjectFrameProperties::Class(), 3, 2);
    // stored as position data, frame properties, elements
    const int properties = IndexOfIdent(3);
    // Both positions are looked up by ident because the order in which the inherited class creates
    // its parts is not fixed here. With the elements at 1 and the properties at 2, the properties
    // move to 1; if they already come first, nothing is moved.
    const int elements = IndexOfIdent(2);
    if (elements >= 0 && properties > elements) MoveItem(properties, elements);
}

void TQClass_MObjectFrame::InitRuntime() {
    inherited::InitRuntime();
    FElevationFound = false;
    FMaxElevation = 0;
    // The helper is built with a pointer to this frame, so it must not outlive it. DoneRuntime and
    // the destructor both release it, and resetting it a second time does no harm.
    FFrameQueryHelper = CreateRuntime<TQClass_QQFrameQuery>(this);
}

void TQClass_MObjectFrame::DoneRuntime() {
    // Released before the inherited cleanup, while the frame the helper refers to still has its
    // run-time state.
    FFrameQueryHelper.reset();
    inherited::DoneRuntime();
}

void TQClass_MObjectFrame::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_MObjectFrame);
    if (TQClass_GraphicObjects* list = GroupObjects()) list->SortID = 3;
}

void TQClass_MObjectFrame::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2479);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(2481);
    if (TQClass_GraphicObjects* list = GroupObjects()) list->SetHelpClassID(2516);
}

// Prepares the frame for storing. In a layout, the results and the project parameters are lifted
// out of the parameters and the connection type is set to ResultObjects, so the data is not
// written along. AfterTQStore must follow to put everything back, as the frame owns the removed
// parts only through FTakenOut in between.
void TQClass_MObjectFrame::BeforeTQStore() {
    inherited::BeforeTQStore();
    FTakenOut.clear();
    TQClass_MObjectFrameParams* params = FrameParams();
    // Outside a layout the frame is stored with its data; FTakenOut then stays empty, which tells
    // AfterTQStore that there is nothing to restore.
    if (!params || !IsInLayout()) return;
    FStoredConnectionType = params->ConnectionType();
    // taken out in descending position, so that the earlier position stays valid
    std::vector<int> positions;
    for (const int ident : {1, 3})
        if (const int at = params->IndexOfIdent(ident); at >= 0) positions.push_back(at);
    // Sorting through the reverse iterators gives descending order. With parts at 0 and 2,
    // position 2 goes first and 0 second; the other way round, the part at 2 would have slipped to
    // 1 before its turn.
    std::sort(positions.rbegin(), positions.rend());
    // AtDelete hands the part over to the unique_ptr, paired with the position it had before the
    // removal.
    for (const int at : positions) FTakenOut.emplace_back(at, std::unique_ptr<TQ_Object>(params->AtDelete(at)));
    params->SetConnectionType(TQL_MFrameConType::QLMCon_ResultObjects);
}

void TQClass_MObjectFrame::AfterTQStore() {
    // The connection type is restored only along with the parts, since FStoredConnectionType is
    // not set for a frame outside a layout. Walking the list backwards inserts position 0 before
    // position 2, so each part lands where it was; the minimum with Count keeps the position
    // inside the list.
    if (TQClass_MObjectFrameParams* params = FrameParams(); params && !FTakenOut.empty()) {
        // back in ascending position
        for (auto it = FTakenOut.rbegin(); it != FTakenOut.rend(); ++it)
            params->AtInsert(std::min(it->first, params->Count()), std::move(it->second));
        params->SetConnectionType(FStoredConnectionType);
    }
    // The pointers have been moved from by now; clearing the list keeps a later call from
    // inserting empty parts.
    FTakenOut.clear();
    inherited::AfterTQStore();
}

// A name given to the element itself wins; the general text is used when the name is empty or the
// basic part does not exist.
QString TQClass_MObjectFrame::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(2998) : name;
}

void TQClass_MObjectFrame::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

TQ_Quarvo* TQClass_MObjectFrame::TreeViewUI_DefaultClass() const {
    return FrameParams();
}

TQClass_MObjectFrameProperties* TQClass_MObjectFrame::FrameProperties() const {
    return GetObjectAs<TQClass_MObjectFrameProperties>(3);
}

// Goes through the frame properties and gives null when they do not exist. Many methods below call
// this first and treat null as a frame without data.
TQClass_MObjectFrameParams* TQClass_MObjectFrame::FrameParams() const {
    const TQClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameParams() : nullptr;
}

TQClass_MObjectFrameElevation* TQClass_MObjectFrame::FrameElevation() const {
    const TQClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameElevation() : nullptr;
}

TQ_QuarvoClass TQClass_MObjectFrame::GetPositionFrameClass() const {
    return TQFrame_ComplexGroupPos::Class();
}

QString TQClass_MObjectFrame::GetObjName() const {
    return GetText(2998);
}

TQClass_ScaleParams* TQClass_MObjectFrame::INFO_GetScaleParams() {
    const TQClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->ScaleParams() : nullptr;
}

int TQClass_MObjectFrame::GetIconImageIndex() {
    const TQClass_MObjectFrameParams* params = FrameParams();
    if (!params) return -1;
    // The content decides before the connection: an icon for locations only, for measuring points
    // only, or for other mixtures. The connection type matters only while the list is empty.
    const TQClass_QQResultObjects* objects = params->FrameElements()->Objects();
    if (objects->Count() > 0) {
        if (objects->OnlyLocations()) return 126;
        if (objects->OnlyMesPoints()) return 158;
        return 240;
    }
    switch (params->ConnectionType()) {
    case TQL_MFrameConType::QLMCon_Project:
        return 330;
    case TQL_MFrameConType::QLMCon_Database:
        return 147;
    default:
        return 248;
    }
}

// Redirects the frame's links when a document is moved to another database or project. Both the
// project entries and the object ids must change, because an object finds its project through the
// first six characters of its id.
void TQClass_MObjectFrame::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    inherited::ChangeInternalDocumentLinks(ChangeInfo);
    const auto* info = dynamic_cast<const TQClass_DocumentLinksChangeInfo*>(ChangeInfo);
    const TQClass_MObjectFrameParams* params = FrameParams();
    if (!info || !params) return;
    TQClass_QQResult& elements = *params->FrameElements();
    TQClass_ProjectList& projects = *elements.Projects();
    // Without both project ids there is no single project to replace, so just the database name is
    // exchanged, and this in all project entries; the object ids stay as they are.
    if (info->SrcProjectID().isEmpty() || info->DstProjectID().isEmpty()) {
        for (int i = 0; i < projects.Count(); ++i) projects.Project(i)->SetPrjDatabaseName(info->DstDatabasename());
        return;
    }
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    for (int i = 0; i < projects.Count(); ++i) {
        TQClass_ProjectParams& project = *projects.Project(i);
        if (project.PrjID() != info->SrcProjectID()) continue;
        // The database list, when there is one, fills in the target project's parameters.
        // Otherwise the name and id are written directly.
        if (databases) {
            databases->ChangeProjectParams(info->DstDatabasename(), info->DstProjectID(), project);
        } else {
            project.SetPrjDatabaseName(info->DstDatabasename());
            project.SetPrjID(info->DstProjectID());
        }
    }
    TQClass_QQResultObjects& objects = *elements.Objects();
    for (int i = 0; i < objects.Count(); ++i) {
        TQClass_QQResultObject& object = *objects.ResultObject(i);
        // Only the project part of the id is exchanged. Going from project "ABC001" to "XYZ002",
        // "ABC0010042" becomes "XYZ0020042"; ids of other projects are left alone.
        if (object.PRJID() == info->SrcProjectID())
            object.SetObjectIdent(info->DstProjectID() + object.ObjectIdent().mid(6));
    }
}

// ---- IQuarvoObjectFrame ----

TQClass_Database* TQClass_MObjectFrame::GetDATA_Database() {
    // With a project or database connection the database is named by the connection's own
    // parameters. With plain result objects it is found through the project of the first loaded
    // object, so the result is null until an object has been loaded.
    const TQClass_MObjectFrameParams* params = FrameParams();
    if (!params) return nullptr;
    if (params->ConnectionType() != TQL_MFrameConType::QLMCon_ResultObjects)
        return OpenDatabase(params->ProjectParams()->PrjDatabaseName());
    const TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    if (!first) return nullptr;
    const TQClass_ProjectParams* project =
        params->FrameElements()->Projects()->FindProjectParams(first->ObjectINVID().left(6));
    return project ? OpenDatabase(project->PrjDatabaseName()) : nullptr;
}

// A project connection answers with its own project id. In the other cases the id comes from the
// first loaded object, so "ABC0010042" gives "ABC001", and it is empty while nothing is loaded.
QString TQClass_MObjectFrame::GetDATA_ProjectID() {
    const TQClass_MObjectFrameParams* params = FrameParams();
    if (params && params->ConnectionType() == TQL_MFrameConType::QLMCon_Project)
        return params->ProjectParams()->PrjID();
    if (const TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject()) return first->ObjectINVID().left(6);
    return QString();
}

// Reads the result list and not the cache, so it answers even before an object has been loaded; an
// empty list gives an empty string.
QString TQClass_MObjectFrame::GetDATA_FirstObjectINVID() {
    const TQClass_MObjectFrameParams* params = FrameParams();
    const TQClass_QQResultObjects* objects = params ? params->FrameElements()->Objects() : nullptr;
    return objects && objects->Count() > 0 ? objects->ResultObject(0)->ObjectIdent() : QString();
}

void TQClass_MObjectFrame::DATA_GetObjectIDList(TStringList& List) {
    const TQClass_MObjectFrameParams* params = FrameParams();
    if (!params) return;
    const TQClass_QQResultObjects& objects = *params->FrameElements()->Objects();
    for (int i = 0; i < objects.Count(); ++i) List.Add(objects.ResultObject(i)->ObjectIdent());
}

QString TQClass_MObjectFrame::GetDATA_SelectedObjectINVID() {
    const TQClass_MObjectFrameParams* params = FrameParams();
    return params ? params->CurrentSelectedObjectINVID : QString();
}

int TQClass_MObjectFrame::GetDATA_ObjectCount() {
    const TQClass_MObjectFrameParams* params = FrameParams();
    return params ? params->FrameElements()->Objects()->Count() : 0;
}

// ObjectIndex counts from zero here, as in DATA_GetObject, and the call may load the object. If
// that fails, the type stays "0" and both ids stay empty.
void TQClass_MObjectFrame::DATA_GetObjectINVIDs(int ObjectIndex, QString& ObjectType, QString& ObjectID,
                                                QString& MesPointID) {
    ObjectType = QStringLiteral("0");
    ObjectID.clear();
    MesPointID.clear();
    TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(ObjectIndex);
    if (!loaded) return;
    // The parameters need no check of their own here: DATA_GetObject returns an object only if
    // they exist and the index is in range.
    const TQClass_QQResultObject& object = *FrameParams()->FrameElements()->Objects()->ResultObject(ObjectIndex);
    ObjectType = QString::number(int(object.ObjectType()));
    if (object.ObjectType() == TQQResultObjectType::tmofot_mespoint) {
        ObjectID = object.ObjectIdent();
        MesPointID = object.ObjectIdent();
    } else {
        ObjectID = loaded->ObjectINVID();
    }
}

// Here objects are numbered from one and 0 has a text of its own, so number 3 reads entry 2 of the
// list. A number outside 1 to Count gets the fallback text.
QString TQClass_MObjectFrame::DATA_GetObjectName(int ObjectIndex) {
    if (ObjectIndex == 0) return GetText(3317);
    const TQClass_MObjectFrameParams* params = FrameParams();
    const TQClass_QQResultObjects* objects = params ? params->FrameElements()->Objects() : nullptr;
    if (!objects || ObjectIndex < 1 || ObjectIndex > objects->Count()) return GetText(1059);
    return objects->ResultObject(ObjectIndex - 1)->VisName();
}

QString TQClass_MObjectFrame::DATA_GetMessPointNameHint(int DataSourceType, int ObjectIndex, int MesPointIndex) {
    const QString head = GetTextCapitalizedColon(3134) + QLatin1Char(' ');
    const TQClass_MObjectFrameParams* params = FrameParams();
    const TQClass_QQResultObjects* objects = params ? params->FrameElements()->Objects() : nullptr;
    if (!objects || ObjectIndex < 1 || ObjectIndex > objects->Count()) return head + GetText(1059);
    const TQClass_QQResultObject& object = *objects->ResultObject(ObjectIndex - 1);
    QString hint = head + object.VisName();
    const TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    // Looks in the cache only, so asking for a hint does not trigger a database read. For an
    // object that is not loaded the hint ends after the object's name.
    if (const TQClass_LoadedQuarvoObject* loaded =
            cache ? cache->QuarvoObjects()->FindLQuarvoObject(object.SVObjectID()) : nullptr;
        loaded && loaded->LoadedObject)
        hint += QStringLiteral(" - ") +
                loaded->LoadedObject->INVID_GetLongNameByDataSourcePosition(DataSourceType, MesPointIndex);
    return hint;
}

// Gives the first entry in the cache, which is the first one loaded and need not be the first of
// the result list. DATA_ConnectToDrawElements therefore loads entry 0 before anything else.
TQClass_LoadedQuarvoObject* TQClass_MObjectFrame::GetDATA_FirstObject() {
    const TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    const TQClass_LoadedQuarvoObjects* objects = cache ? cache->QuarvoObjects() : nullptr;
    return objects && objects->Count() > 0 ? objects->Entry(0) : nullptr;
}

// Returns the object at a zero-based index and loads it if needed. The result is null for an index
// out of range, an unknown project, an id without a number or a database that is not available, so
// callers have to check it.
TQClass_LoadedQuarvoObject* TQClass_MObjectFrame::DATA_GetObject(int ObjectIndex) {
    TQClass_MObjectFrameParams* params = FrameParams();
    TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    if (!params || !cache) return nullptr;
    TQClass_QQResult& elements = *params->FrameElements();
    if (ObjectIndex < 0 || ObjectIndex >= elements.Objects()->Count()) return nullptr;
    const TQClass_QQResultObject& object = *elements.Objects()->ResultObject(ObjectIndex);
    const QString key = object.SVObjectID();
    // A cached object is returned before the project and database are touched, which makes
    // repeated calls cheap.
    if (TQClass_LoadedQuarvoObject* cached = cache->QuarvoObjects()->FindLQuarvoObject(key)) return cached;
    TQClass_ProjectParams* project = elements.Projects()->FindProjectParams(key.left(6));
    if (!project) return nullptr;
    int objectNumber = 0;
    if (!ObjectNumberOfKey(key, objectNumber)) return nullptr;
    try {
        TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
        if (!databases) return nullptr;
        // The project is passed to DatabaseNeeded as a modifiable object, with the option that
        // allows choosing a database, so its database name can differ afterwards. Comparing with
        // the old name shows whether the graphic has to be marked through SetGraphBad.
        const QString nameBefore = project->PrjDatabaseName();
        TQClass_Database* database = databases->DatabaseNeeded(*project, {TProjectNeedOption::prnop_AllowChooseDB});
        if (project->PrjDatabaseName() != nameBefore) SetGraphBad();
        if (!database) return nullptr;
        // an object read ahead of the calculation from this database is taken instead of being read
        std::unique_ptr<TQClass_QuarvoObject> preloaded;
        if (FPreloaded)
            if (const auto found = FPreloaded->Objects.find(key); found != FPreloaded->Objects.end()) {
                // The entry is removed in either case. If it came from another database it is
                // dropped, and the object is read anew from the current one below.
                if (found->second.Database == database) preloaded = std::move(found->second.Object);
                FPreloaded->Objects.erase(found);
            }
        if (preloaded)
            return AddQuarvoObjectToGraphic(*cache, *database, *project, std::move(preloaded), INFO_UnitSystem());
        return cache->LoadQuarvoObjectToGraphic(this, *database, *project, objectNumber, INFO_UnitSystem());
    } catch (const std::exception& E) {
        // During the primary calculation a failed load is noted with the graphic and the drawing
        // goes on without this object. At other times the exception reaches the caller.
        if (!InPrimaryCalc()) throw;
        INFO_AddGraphicException(E);
        return nullptr;
    }
}

// Reads several objects ahead, grouped by project, and keeps them in FPreloaded for DATA_GetObject
// to pick up. With ids "ABC0010042", "ABC0010043" and "XYZ0020007", project ABC001 is read in one
// call for 42 and 43, while the single object of XYZ002 is left to its normal load.
void TQClass_MObjectFrame::DATA_PreloadObjects(const QList<int>& AObjectIndexes) {
    TQClass_MObjectFrameParams* params = FrameParams();
    TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    if (!params || !cache || !databases || !CanAddQuarvoObjectsToGraphic(*cache)) return;
    TQClass_QQResult& elements = *params->FrameElements();
    // the object numbers of the objects to load, each once, by project in the order of the first index; the ids
    QStringList projects;
    QHash<QString, QHash<int, QString>> keys;
    QHash<QString, QList<int>> numbers;
    for (const int index : AObjectIndexes) {
        if (index < 0 || index >= elements.Objects()->Count()) continue;
        const QString key = elements.Objects()->ResultObject(index)->SVObjectID();
        // Objects already read ahead or already in the cache are left out, so calling this twice
        // with the same indexes does not read them again.
        if ((FPreloaded && FPreloaded->Objects.count(key)) || cache->QuarvoObjects()->FindLQuarvoObject(key)) continue;
        int objectNumber = 0;
        if (!ObjectNumberOfKey(key, objectNumber)) continue;
        QHash<int, QString>& keysOfProject = keys[key.left(6)];
        // Different indexes can lead to the same object; its number is requested once and the
        // first id stays as the key.
        if (keysOfProject.contains(objectNumber)) continue;
        keysOfProject.insert(objectNumber, key);
        if (!numbers.contains(key.left(6))) projects << key.left(6);
        numbers[key.left(6)] << objectNumber;
    }
    for (const QString& projectID : projects) {
        const QList<int>& objects = numbers[projectID];
        TQClass_ProjectParams* project = elements.Projects()->FindProjectParams(projectID);
        // One object alone gains nothing from a joint read, so DATA_GetObject loads it when it is
        // needed.
        if (!project || objects.size() < 2) continue;
        try {
            const QString nameBefore = project->PrjDatabaseName();
            TQClass_Database* database = databases->DatabaseNeeded(*project, {TProjectNeedOption::prnop_AllowChooseDB});
            if (project->PrjDatabaseName() != nameBefore) SetGraphBad();
            if (!database) continue;
            for (auto& [number, object] :
                 LoadQuarvoObjectsForGraphic(this, *database, *project, objects, INFO_UnitSystem())) {
                if (!FPreloaded) FPreloaded = std::make_shared<TPreloadedObjects>();
                // The loader returns numbers, not ids, so the number is turned back into the id
                // that DATA_GetObject will search for. The object's ownership passes to the map.
                FPreloaded->Objects[keys[projectID].value(number)] = {database, std::move(object)};
            }
        } catch (const std::exception&) {
            // the objects' own loads tell what fails
        }
    }
}

// Frees the objects read ahead that were not picked up; those already taken belong to the
// graphic's cache and are not affected.
void TQClass_MObjectFrame::DATA_DropPreloadedObjects() {
    FPreloaded.reset();
}

// Counts the objects still waiting to be taken, so the number falls as DATA_GetObject picks them
// up.
int TQClass_MObjectFrame::PreloadedObjectCount() const {
    return FPreloaded ? int(FPreloaded->Objects.size()) : 0;
}

TQClass_LoadedQuarvoObject* TQClass_MObjectFrame::DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) {
    return inherited::DATA_TryLoadLocation(PRJID, LOCID);
}

TQ_Quarvo* TQClass_MObjectFrame::DATA_GetSourceQuery(const QString& SourceName) {
    return DATA_FrameSourceQuery(SourceName);
}

// ---- the start elevation ----

bool TQClass_MObjectFrame::CalcFrameElevation(double& AElevation) {
    // Finds the highest elevation among the objects the children use. The return value says only
    // that the alignment is on and there are objects; whether an elevation was found is in
    // FElevationFound. With elevations 12.5, 48.2 and 30.0 the result is 48.2; with none found it
    // returns true and 0.
    AElevation = 0;
    FElevationFound = false;
    const TQClass_MObjectFrameElevation* settings = FrameElevation();
    const int count = GetDATA_ObjectCount();
    if (count == 0 || !settings || !settings->AlignElevation()) return false;
    TStringList used;
    for (TQClass_GraphicElementar* child : Children()) child->MFrameGetUsedObjects(used);
    std::vector<int> indexes;
    // The children report object numbers counted from one, and "0" stands for all objects. A
    // single "0" therefore makes the other entries irrelevant.
    if (used.IndexOf(QStringLiteral("0")) >= 0) {
        for (int i = 0; i < count; ++i) indexes.push_back(i);
    } else {
        for (int i = 0; i < used.Count(); ++i) {
            bool ok = false;
            const int number = used.Strings(i).toInt(&ok);
            // The list is zero-based, so "3" becomes index 2. Texts that are not numbers are
            // passed over; a number beyond the list gets null from DATA_GetObject and is skipped
            // in the loop below.
            if (ok && number >= 1) indexes.push_back(number - 1);
        }
    }
    AElevation = NoElevationYet;
    for (const int index : indexes) {
        const TQClass_LoadedQuarvoObject* object = DATA_GetObject(index);
        if (!object) continue;
        const double elevation = object->Elevation();
        if (elevation > AElevation) {
            AElevation = elevation;
            FElevationFound = true;
        }
    }
    if (!FElevationFound) AElevation = 0;
    return true;
}

// The user's own start elevation goes before the calculated one. Otherwise the value is the one
// DATA_ConnectToDrawElements stored last, so that method must have run first; nothing is
// calculated here. A false result means that no common start level applies.
bool TQClass_MObjectFrame::GetFrameStartElevation(double& AElevation) {
    const TQClass_MObjectFrameElevation* settings = FrameElevation();
    if (!settings || !settings->AlignElevation()) return false;
    if (settings->UserStartElevation()) {
        AElevation = settings->StartElevation();
        return true;
    }
    AElevation = FMaxElevation;
    return FElevationFound;
}

// Recalculates the maximum, for example after children have changed which objects they use, and
// starts a rebuild only if it differs from the stored value. FMaxElevation itself is not written
// here; a true result means that DATA_ObjectsChanged was called.
bool TQClass_MObjectFrame::CheckFrameElevationChange() {
    double elevation = 0;
    if (!CalcFrameElevation(elevation) || CompareFloatNaN(elevation, FMaxElevation, 0) == 0) return false;
    DATA_ObjectsChanged();
    return true;
}

// ---- quick view ----

TQClass_GraphicElementar* TQClass_MObjectFrame::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    // The inherited class may claim the entry first. The frame then claims only the start
    // elevation entry, and only while the settings allow it to be set; the two methods below
    // repeat this condition.
    if (TQClass_GraphicElementar* handler = inherited::QView_IAmQVClassHandler(Config)) return handler;
    const TQClass_MObjectFrameElevation* settings = FrameElevation();
    if (dynamic_cast<TQClass_QVC_MFrameStartElevation*>(Config) && settings && settings->CanSetStartElevation())
        return this;
    return nullptr;
}

bool TQClass_MObjectFrame::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    if (inherited::QView_PrepareConfigClass(Config)) return true;
    auto* entry = dynamic_cast<TQClass_QVC_MFrameStartElevation*>(Config);
    const TQClass_MObjectFrameElevation* settings = FrameElevation();
    if (!entry || !settings || !settings->CanSetStartElevation()) return false;
    // Fills the entry with the current setting before it is edited; QView_DoPropChange carries the
    // edited value back.
    entry->SetStartElevation(settings->StartElevation());
    return true;
}

void TQClass_MObjectFrame::QView_DoPropChange(TQ_Quarvo* Config, int TheAction) {
    inherited::QView_DoPropChange(Config, TheAction);
    const auto* entry = dynamic_cast<const TQClass_QVC_MFrameStartElevation*>(Config);
    TQClass_MObjectFrameElevation* settings = FrameElevation();
    if (!entry || !settings || !settings->CanSetStartElevation()) return;
    settings->SetStartElevation(entry->StartElevation());
    // A new start level affects the elements drawn in the frame, so writing the setting alone
    // would leave them at their old state.
    DATA_ObjectsChanged();
}

void TQClass_MObjectFrame::CheckLegendCalcDraw() {
    for (TQClass_GraphicElementar* child : Children()) child->CheckLegendCalcDraw();
}

// ---- the data connection ----

TQClass_QQSingleQueries* TQClass_MObjectFrame::GetDATA_FrameQueries() {
    const TQClass_MObjectFrameProperties* properties = FrameProperties();
    const TQClass_QQFrameQueries* queries = properties ? properties->FrameQueries() : nullptr;
    return queries ? queries->Queries() : nullptr;
}

TQClass_ProjectParams* TQClass_MObjectFrame::GetDATA_ProjectParams() {
    const TQClass_MObjectFrameParams* params = FrameParams();
    return params ? params->ProjectParams() : nullptr;
}

bool TQClass_MObjectFrame::GetDATA_DatabaseConnected() {
    return FrameParams()->ConnectionType() == TQL_MFrameConType::QLMCon_Database;
}

// Switching off goes back to ResultObjects whatever the type was before, because database and
// project connections share one field and exclude each other.
void TQClass_MObjectFrame::SetDATA_DatabaseConnected(bool Value) {
    FrameParams()->SetConnectionType(Value ? TQL_MFrameConType::QLMCon_Database
                                           : TQL_MFrameConType::QLMCon_ResultObjects);
}

bool TQClass_MObjectFrame::GetDATA_ProjectConnected() {
    return FrameParams()->ConnectionType() == TQL_MFrameConType::QLMCon_Project;
}

void TQClass_MObjectFrame::SetDATA_ProjectConnected(bool Value) {
    FrameParams()->SetConnectionType(Value ? TQL_MFrameConType::QLMCon_Project
                                           : TQL_MFrameConType::QLMCon_ResultObjects);
}

bool TQClass_MObjectFrame::GetDATA_AllowDatabaseConnection() {
    return FrameParams()->ObjectFrameLinkOptions()->LinkDatabase();
}

bool TQClass_MObjectFrame::GetDATA_AllowProjectConnection() {
    return FrameParams()->ObjectFrameLinkOptions()->LinkProject();
}

void TQClass_MObjectFrame::DATA_AllowAllLinkTypes() {
    FrameParams()->ObjectFrameLinkOptions()->AllowAllLinkTypes();
}

// Puts new data into the frame from an object manager node or a finished query result. Bit 1 of
// the options appends, bit 2 keeps the parameters of the frame queries: 0 clears everything first,
// 2 clears but keeps the parameters, and 1 or 3 clear nothing.
bool TQClass_MObjectFrame::DATA_ConnectDataClass(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                                                 quint8 AConnectOptions) {
    const bool append = (AConnectOptions & 1) != 0;
    // The clearing comes before the data class is examined, so without the append bit a class that
    // is refused below leaves the frame empty.
    if (!append) DATA_Clear((AConnectOptions & 2) == 0);
    TQClass_MObjectFrameParams* params = FrameParams();
    if (!params) return false;
    if (auto* node = dynamic_cast<TQOM_Elementar*>(ADataClass)) {
        // A node that can serve as a live connection is tried first, and the master query then
        // supplies the objects. Only when this does not apply are the node's objects added to the
        // list one by one.
        if (!append && DATA_CheckConnectQOMDB(node)) {
            DATA_CheckExecuteMasterFrameQuery();
            return true;
        }
        const bool added = node->AddObjectsToQueryResult(*params->FrameElements(), append);
        if (!append)
            if (const TQClass_QQSingleQuery* query = node->GetParentSingleQuery()) KeepObjectManagerQuery(query);
        return added;
    }
    const auto* result = dynamic_cast<const TQClass_QQResult*>(ADataClass);
    // A class of another kind and a result without objects are both refused with false.
    if (!result || result->Objects()->Count() == 0) return false;
    params->FrameElements()->AssignClass(result);
    if (AQOMSingleQuery) KeepObjectManagerQuery(AQOMSingleQuery);
    return true;
}

// Drops the loaded results of each frame query, so they are not reused with other data. The
// parameter values are dropped only on request, which lets a refresh keep what was entered.
void TQClass_MObjectFrame::ClearFrameQueryResults(bool ClearFrameQueryParams) {
    if (TQClass_QQSingleQueries* queries = GetDATA_FrameQueries())
        for (int i = 0; i < queries->Count(); ++i)
            if (TQClass_QQSingleQuery* query = queries->SingleQuery(i)) {
                query->ClearLoadedResults();
                if (ClearFrameQueryParams) query->Where()->ClearParams();
            }
}

// Takes the frame back to the state without data: cached and preloaded objects, result list,
// selection, query results and measurement data go, and the connection type returns to
// ResultObjects. Without parameters only the objects are released.
void TQClass_MObjectFrame::DATA_Clear(bool ClearFrameQueryParams) {
    FPreloaded.reset();
    if (TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache()) cache->ClearCache();
    TQClass_MObjectFrameParams* params = FrameParams();
    if (!params) return;
    params->FrameElements()->Clear();
    params->CurrentSelectedObjectINVID.clear();
    FQOMQuery.reset();
    ClearFrameQueryResults(ClearFrameQueryParams);
    if (FFrameQueryHelper) FFrameQueryHelper->ClearExternalTableStrucs();
    params->SetConnectionType(TQL_MFrameConType::QLMCon_ResultObjects);
    DATA_UnloadMesData();
    DATA_ResetFrameElements();
}

// Discards what was read but keeps the object list, the selection and the connection type, so the
// same objects are loaded again when the elements are recalculated. This is the difference from
// DATA_Clear.
void TQClass_MObjectFrame::DATA_Refresh(bool ClearFrameQueryParams) {
    FPreloaded.reset();
    if (TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache()) cache->ClearCache();
    ClearFrameQueryResults(ClearFrameQueryParams);
    DOCUMENTS_ClearDocumentsCache();
    DATA_UnloadMesData();
    DATA_ObjectsChanged();
}

void TQClass_MObjectFrame::DATA_ObjectsChanged() {
    // Project entries that no object needs any more are removed before the elements are connected
    // again.
    if (TQClass_MObjectFrameParams* params = FrameParams()) params->FrameElements()->DeleteUnUsedProjects();
    DATA_ConnectAndCalcDrawElements();
}

void TQClass_MObjectFrame::DATA_ConnectToDrawElements() {
    if (GetDATA_ObjectCount() > 0) {
        // Loads the first object even if no child uses it, as GetDATA_FirstObject and the methods
        // built on it rely on a filled cache. CalcFrameElevation would not do this, because it
        // returns early when the alignment is off.
        DATA_GetObject(0);
        double elevation = 0;
        CalcFrameElevation(elevation);
        // Stored before the steps below, so the children can ask GetFrameStartElevation for the
        // new level while they are being set up.
        FMaxElevation = elevation;
    }
    FMaxYBaseOffset = 0;
    ResetStartOnDataSequence();
    CALC_CheckScaleField();
    DATA_PrepareMesData();
    SetGroupElementParams();
    CALC_MaxYBaseOffset();
}

void TQClass_MObjectFrame::CalcDraw() {
    if (InPrimaryCalc()) {
        try {
            // In a layout the frame starts each primary calculation without data. The clear also
            // sets the connection type to ResultObjects, so the check below opens a connection
            // only for a frame that still has one.
            if (IsInLayout()) DATA_Clear(true);
            TQClass_MObjectFrameParams* params = FrameParams();
            if (params && params->ConnectionType() != TQL_MFrameConType::QLMCon_ResultObjects)
                DATA_TryOpenDataConnection(*params->ProjectParams());
            DATA_ConnectToDrawElements();
        } catch (const std::exception& E) {
            // A failure in preparing the data is noted with the graphic, and the inherited drawing
            // below still runs.
            INFO_AddGraphicException(E);
        }
    }
    inherited::CalcDraw();
}

} // namespace quarvo
