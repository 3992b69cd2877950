/*
 * Keeps a two-level store of inventory ids, projects by GUID and then objects by key, beside a
 * flat index that points straight at the same objects. Adding an id cuts it into project id,
 * object number and a six-character tail, resolves the GUID and fills both structures. The store
 * owns the objects and the index only borrows them, so whatever drops an object must drop its
 * index entry too. Lookups go through the index alone, while removals start from the GUID.
 */
#include "database/object/TQClass_ObjectDetails.h"

#include "database/object/TQClass_Database.h"

namespace quarvo {

namespace {

constexpr qsizetype INVIDLength = 16;

// The counter of an inventory id that stands for the object itself.
bool IsObjectCounter(const QString& AINVID) {
    // With "P000010042MES000", positions 13 to 15 hold "000", so the id stands for object 42
    // itself; "P000010042MES001" does not.
    return AINVID.mid(13, 3) == QLatin1String("000");
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_ObjectDetails)

void TQClass_ObjectDetails::InitRuntime() {
    inherited::InitRuntime();
    FInitialized = false;
    FSearcher.clear();
    FPrjList.clear();
    FObjectIndex.clear();
}

QString TQClass_ObjectDetails::GetProjectGUID(const QString& AProjectID) const {
    const auto cached = FPrjList.constFind(AProjectID);
    if (cached != FPrjList.constEnd()) return *cached;
    IQuarvoDatabase* database = nullptr;
    // This empty result is not stored, so a later call can still succeed once a database is on the
    // parent chain.
    if (!ParentSupports(database)) return QString();
    const QString guid = database->GetProjectGUID(AProjectID);
    FPrjList.insert(AProjectID, guid);
    return guid;
}

TObjectDetailsObject* TQClass_ObjectDetails::FindObject(const QString& AProjectID, int AObjectID) const {
    // An empty set (a database without measurement data or documents) answers without a look-up.
    if (FObjectIndex.isEmpty()) return nullptr;
    return FObjectIndex.value({AProjectID, AObjectID}, nullptr);
}

// Existing entries stay, as nothing is cleared first. An empty list also leaves the cache
// initialised.
void TQClass_ObjectDetails::Initialize(const TStringList& AINVIDList) {
    for (int i = 0; i < AINVIDList.Count(); ++i) AddINVID(AINVIDList[i]);
    FInitialized = true;
}

void TQClass_ObjectDetails::AddINVID(const QString& AINVID) {
    if (AINVID.size() != INVIDLength) return;
    const QString projectID = AINVID.left(6);
    const QString guid = GetProjectGUID(projectID);
    int objectID = 0;
    // Checked before the map accesses below, which create missing slots, so a rejected id leaves
    // no empty project behind.
    if (guid.isEmpty() || !INVIDObjectNumber(AINVID, objectID)) return;
    std::unique_ptr<TObjectDetailsProject>& project = FSearcher[guid];
    if (!project) project = std::make_unique<TObjectDetailsProject>(guid);
    std::unique_ptr<TObjectDetailsObject>& object = project->FProjectObjects[ObjectRegistryKey(projectID, objectID)];
    if (!object) {
        object = std::make_unique<TObjectDetailsObject>(projectID, objectID);
        // The raw pointer stays valid when the owning map grows, because the object lives on the
        // heap behind a unique_ptr.
        FObjectIndex.insert({projectID, objectID}, object.get());
    }
    if (IsObjectCounter(AINVID)) object->FIsObject = true;
    object->FObjectMesPoints.insert(AINVID.mid(10, 6));
    // Runs even if the tail was already in the set; CheckAddINVID avoids that repeated
    // notification.
    if (OnChange) OnChange();
}

void TQClass_ObjectDetails::CheckAddINVID(const QString& AINVID) {
    if (!HasINVID(AINVID)) AddINVID(AINVID);
}

void TQClass_ObjectDetails::DeleteINVID(const QString& AINVID) {
    int objectID = 0;
    if (!INVIDObjectNumber(AINVID, objectID)) return;
    const QString projectID = AINVID.left(6);
    const auto project = FSearcher.find(GetProjectGUID(projectID));
    if (project == FSearcher.end()) return;
    auto& objects = project->second->FProjectObjects;
    const auto object = objects.find(ObjectRegistryKey(projectID, objectID));
    // An id that was not cached ends here, without a notification.
    if (object == objects.end() || !object->second->FObjectMesPoints.remove(AINVID.mid(10, 6))) return;
    if (IsObjectCounter(AINVID)) object->second->FIsObject = false;
    if (OnChange) OnChange();
    if (!object->second->FObjectMesPoints.isEmpty()) return;
    FObjectIndex.remove({projectID, objectID});
    objects.erase(object);
    if (objects.empty()) FSearcher.erase(project);
}

void TQClass_ObjectDetails::DeleteObject(const QString& AProjectID, int AObjectID) {
    const auto project = FSearcher.find(GetProjectGUID(AProjectID));
    if (project == FSearcher.end()) return;
    auto& objects = project->second->FProjectObjects;
    if (!objects.erase(ObjectRegistryKey(AProjectID, AObjectID))) return;
    FObjectIndex.remove({AProjectID, AObjectID});
    if (objects.empty()) FSearcher.erase(project);
    if (OnChange) OnChange();
}

void TQClass_ObjectDetails::DeleteProject(const QString& AProjectGUID) {
    const auto project = FSearcher.find(AProjectGUID);
    if (project == FSearcher.end()) return;
    // The index has no GUID in its keys, so each object supplies its own project id and number.
    // This must precede the erase, which destroys those objects.
    for (const auto& [key, object] : project->second->FProjectObjects)
        FObjectIndex.remove({object->FProjectID, object->FObjectID});
    FSearcher.erase(project);
    if (OnChange) OnChange();
}

// OnChange is not called here, unlike in the single removals.
void TQClass_ObjectDetails::Reset() {
    FSearcher.clear();
    FObjectIndex.clear();
    FPrjList.clear();
    FInitialized = false;
}

bool TQClass_ObjectDetails::HasINVID(const QString& AINVID) const {
    int objectID = 0;
    if (!INVIDObjectNumber(AINVID, objectID)) return false;
    const TObjectDetailsObject* object = FindObject(AINVID.left(6), objectID);
    return object && object->FObjectMesPoints.contains(AINVID.mid(10, 6));
}

bool TQClass_ObjectDetails::HasObject(const QString& AProjectID, int AObjectID) const {
    return FindObject(AProjectID, AObjectID) != nullptr;
}

// An object cached only through "P000010042MES001" gives false here but true in HasObject.
bool TQClass_ObjectDetails::HasObjectINVID(const QString& AProjectID, int AObjectID) const {
    const TObjectDetailsObject* object = FindObject(AProjectID, AObjectID);
    return object && object->FIsObject;
}

} // namespace quarvo
