/*
 * Caches object rows in two levels, first by project GUID and then by the text from
 * ObjectRegistryKey, and hands out raw pointers to items the maps own. Look-ups, additions and
 * removals build the key through that one function, so a change to its form reaches them together.
 * Adding and deleting report to OnChange, when it is set, only after the maps have been updated.
 */
#include "database/object/TQClass_ObjectRegistry.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace quarvo {

QString ObjectRegistryKey(const QString& AProjectID, int AObjectID) {
    // No separator is added, so the key is unambiguous only while project ids have one length: AB1
    // with 23 and AB12 with 3 would both give AB123.
    return AProjectID + QString::number(AObjectID);
}

bool INVIDObjectNumber(const QString& AINVID, int& AObjectID) {
    return TryStrToInt(AINVID.mid(6, 4), AObjectID);
}

QUARVO_CLASS_IMPL(TQClass_ObjectRegistry)

void TQClass_ObjectRegistry::InitRuntime() {
    inherited::InitRuntime();
    // Frees the cached projects with their items, so pointers handed out earlier end here;
    // OnChange is not called.
    Searcher.clear();
}

TObjectLOCRegistryItem* TQClass_ObjectRegistry::FindObjectLOCRegistryItem(const QString& AProjectGUID,
                                                                          const QString& AProjectID,
                                                                          int AObjectID) const {
    const auto project = Searcher.find(AProjectGUID);
    if (project == Searcher.end()) return nullptr;
    const auto& objects = project->second->FProjectObjects;
    const auto item = objects.find(ObjectRegistryKey(AProjectID, AObjectID));
    return item == objects.end() ? nullptr : item->second.get();
}

TObjectLOCRegistryItem* TQClass_ObjectRegistry::FindObjectLOCRegistryItem(const QString& AProjectGUID,
                                                                          const QString& AINVID) const {
    int objectID = 0;
    if (!INVIDObjectNumber(AINVID, objectID)) return nullptr;
    return FindObjectLOCRegistryItem(AProjectGUID, AINVID.left(6), objectID);
}

TObjectLOCRegistryItem* TQClass_ObjectRegistry::AddObjectLOCRegistryItem(const TObjectLOCRegistry& ALOCRegistry) {
    std::unique_ptr<TObjectLOCRegistryProject>& project = Searcher[ALOCRegistry.ProjectGUID];
    if (!project) project = std::make_unique<TObjectLOCRegistryProject>(ALOCRegistry.ProjectGUID);
    auto item = std::make_unique<TObjectLOCRegistryItem>();
    item->FObjectID = ALOCRegistry.LOCID;
    item->FINVID = ALOCRegistry.INVID;
    item->FObjectType = ALOCRegistry.LOCTYPE;
    item->FCreaDate = ALOCRegistry.CREADATE;
    item->FObjectOpt = ALOCRegistry.OPT_PARAM;
    const auto [entry, added] = project->FProjectObjects.try_emplace(
        ObjectRegistryKey(ALOCRegistry.PRJ_ID, ALOCRegistry.LOCID), std::move(item));
    // try_emplace leaves the existing entry alone when the key is taken. A project created just
    // above is empty and cannot get here, so the throw leaves no empty project behind.
    if (!added) throw DuplicatesNotAllowedError();
    if (OnChange) OnChange(ALOCRegistry.ProjectGUID);
    return entry->second.get();
}

void TQClass_ObjectRegistry::DeleteLOCRegistryItem(const QString& AProjectGUID, const QString& AProjectID,
                                                   int AObjectID) {
    const auto project = Searcher.find(AProjectGUID);
    if (project == Searcher.end()) return;
    auto& objects = project->second->FProjectObjects;
    objects.erase(ObjectRegistryKey(AProjectID, AObjectID));
    // This frees the map behind objects, so nothing may use that reference afterwards.
    if (objects.empty()) Searcher.erase(project);
    if (OnChange) OnChange(AProjectGUID);
}

void TQClass_ObjectRegistry::DeleteProject(const QString& AProjectGUID) {
    if (Searcher.erase(AProjectGUID) && OnChange) OnChange(AProjectGUID);
}

} // namespace quarvo
