/*
 * Splits the loading of graphic objects into a bulk read and a later step that adds them one by
 * one. LoadQuarvoObjectsForGraphic returns objects that the caller owns; AddQuarvoObjectToGraphic
 * then hands each to the cache, which reuses definitions prepared for earlier objects through the
 * run of the store above it. CanAddQuarvoObjectsToGraphic has to be asked first, since the adding
 * step relies on that store.
 */
#include "objects/cache/GraphicObjectsLoad.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"

namespace quarvo {

namespace {

// Null has two causes: no parent of the cache offers the definitions interface, or the parent
// offers it but keeps no prepared store.
TQClass_ObjectTypeDefinitionsCache* PreparedStoreOf(const TQClass_QuarvoObjectsCache& ACache) {
    IQuarvoObjectTypeDefinitionsCache* owner = nullptr;
    return ACache.ParentSupports(owner) ? owner->PreparedDefinitionsStore() : nullptr;
}

} // namespace

TLTO_TabSet GraphicObjectSkipTabs() {
    TLTO_TabSet skip;
    skip.Include(11);
    return skip;
}

void TakeGraphicProjectParams(TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams) {
    TQClass_DatabaseProject* project = ADatabase.DatabaseProjectsCache()->FindProject(AProjectParams.PrjID());
    if (!project) return;
    // The values are written into the open project's own parameters, so later reads of that
    // project see them too.
    TQClass_ProjectParams* params = project->ProjectParams();
    params->SetPrjName(AProjectParams.PrjName());
    params->SetPrjAlias(AProjectParams.PrjAlias());
    params->SetPrjAuthor(AProjectParams.PrjAuthor());
    params->SetPrjCreateDate(AProjectParams.PrjCreateDate());
}

std::map<int, std::unique_ptr<TQClass_QuarvoObject>>
LoadQuarvoObjectsForGraphic(TQ_Quarvo* AParentGraphic, TQClass_Database& ADatabase,
                            const TQClass_ProjectParams& AProjectParams, const QList<int>& AObjectIDs,
                            const QString& AUnitSystem) {
    std::map<int, std::unique_ptr<TQClass_QuarvoObject>> fresh;
    // A number given twice gets one object: 5, 7, 5 creates two. The test comes first so that no
    // object is created just to be thrown away.
    for (const int objectID : AObjectIDs)
        if (!fresh.count(objectID)) fresh.emplace(objectID, TQClass_QuarvoObject::Graphic_Create(AParentGraphic));
    auto loader = CreateRoot<TQClass_DBData_Object>();
    return loader->OBJECT_LoadDataOfObjects(ADatabase, AProjectParams.PrjID(), std::move(fresh), {},
                                            GraphicObjectSkipTabs(), {}, AUnitSystem);
}

bool CanAddQuarvoObjectsToGraphic(const TQClass_QuarvoObjectsCache& ACache) {
    return PreparedStoreOf(ACache) != nullptr;
}

TQClass_LoadedQuarvoObject* AddQuarvoObjectToGraphic(TQClass_QuarvoObjectsCache& ACache, TQClass_Database& ADatabase,
                                                     const TQClass_ProjectParams& AProjectParams,
                                                     std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject,
                                                     const QString& AUnitSystem) {
    TakeGraphicProjectParams(ADatabase, AProjectParams);
    // The store's run is passed by reference, so definitions prepared for this object serve the
    // next one.
    return ACache.AddLoadedGraphicQuarvoObjectOfRun(ADatabase, std::move(AQuarvoObject), AUnitSystem,
                                                    PreparedStoreOf(ACache)->PreparedRun());
}

} // namespace quarvo
