/*
 * Keeps the loaded site objects of a graphic and lets objects with identical type definitions
 * share one stored copy. An object enters through one of the Add methods, becomes an entry, and
 * where sharing applies gives up its own definitions for a GUID that a parent's store resolves.
 * For graphics a run remembers which GUID the first object of a kind ended with, so later ones
 * skip the preparation and comparison. Definitions that no object uses but the run still names are
 * parked instead of freed. Clearing therefore has to drop the run, the objects and the definitions
 * together.
 */
#include "objects/cache/TQClass_QuarvoObjectsCache.h"

#include "base/QuarvoIdentifiers.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/cache/GraphicObjectsLoad.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "runtime/text/QuarvoQueryTexts.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LoadedQuarvoObject)
QUARVO_CLASS_IMPL(TQClass_LoadedQuarvoObjects)
QUARVO_CLASS_IMPL(TQClass_ObjectTypeDefinitionsCacheItem)
QUARVO_CLASS_IMPL(TQClass_ObjectTypeDefinitionsCache)
QUARVO_CLASS_IMPL(TQClass_QuarvoObjectsCache)

// ---- one entry

TQClass_LoadedQuarvoObject::~TQClass_LoadedQuarvoObject() {
    // The flag decides ownership: when it is off, the object belongs to someone else and outlives
    // the entry.
    if (HoldQuarvoObjectInstance) delete LoadedObject;
    LoadedObject = nullptr;
}

// An object without a class name of its own is shown by its long name.
QString TQClass_LoadedQuarvoObject::GetUserClassName() const {
    if (!LoadedObject) return QString();
    const QString name = LoadedObject->GetUserClassName();
    return name.isEmpty() ? LoadedObject->GENDATA_GetLongName() : name;
}

int TQClass_LoadedQuarvoObject::GetLanguageID() const {
    return LoadedObject ? LoadedObject->GetLanguageID() : inherited::GetLanguageID();
}

QString TQClass_LoadedQuarvoObject::ObjectDescriptor() const {
    return LoadedObject ? LoadedObject->ObjectDescriptor() : QString();
}

// An entry without an object gives 0, which a caller can't tell from a real elevation of 0.
double TQClass_LoadedQuarvoObject::Elevation() const {
    return LoadedObject ? LoadedObject->GENDATA_GetElevation() : 0;
}

QString TQClass_LoadedQuarvoObject::ObjectINVID() const {
    return LoadedObject ? LoadedObject->INVID_GetLocationINVID() : QString();
}

QString TQClass_LoadedQuarvoObject::ObjectPrjID() const {
    return LoadedObject ? LoadedObject->Params()->ProjectID() : QString();
}

TQClass_ObjectTypeDefinitions* TQClass_LoadedQuarvoObject::QuarvoObjectDefinitions() const {
    return LoadedObject ? LoadedObject->QuarvoObjectDefinitions() : nullptr;
}

// The ident joins descriptor and field content: descriptor W with content 12 gives "W:12". An
// entry without an object counts as empty content, so the early return also protects the access to
// LoadedObject further down. AIdent is cleared on failure so that no earlier value is taken for a
// result.
bool TQClass_LoadedQuarvoObject::BuildLinkIdent(const QString& AFieldName, QString& AIdent) const {
    const QString content = LoadedObject ? LoadedObject->GENDATA_GetFieldContent(AFieldName) : QString();
    if (content.isEmpty()) {
        AIdent.clear();
        return false;
    }
    AIdent = LoadedObject->ObjectDescriptor() + QLatin1Char(':') + content;
    return true;
}

// ---- the entries

TQClass_LoadedQuarvoObject* TQClass_LoadedQuarvoObjects::Entry(int AIndex) const {
    // Gives null when the element is of another class, which is why the loops here test the entry
    // before using it.
    return dynamic_cast<TQClass_LoadedQuarvoObject*>(At(AIndex));
}

// The entry takes over the raw pointer, so the object keeps its address and references to it stay
// valid. Duplicates are not looked for; of two entries with the same project and number the search
// finds the first.
TQClass_LoadedQuarvoObject* TQClass_LoadedQuarvoObjects::AddEntry(std::unique_ptr<TQClass_QuarvoObject> AObject) {
    auto entry = CreateRuntimeClass<TQClass_LoadedQuarvoObject>();
    entry->LoadedObject = AObject.release();
    TQClass_LoadedQuarvoObject* added = entry.get();
    Insert(std::move(entry));
    return added;
}

// A linear search in which both project and number must match, since a number alone doesn't tell
// objects of different projects apart. Entries without an object are passed over.
TQClass_LoadedQuarvoObject* TQClass_LoadedQuarvoObjects::FindLQuarvoObject(const QString& PRJID, int LOCID) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_LoadedQuarvoObject* entry = Entry(i);
        const TQClass_QuarvoObject* object = entry ? entry->LoadedObject : nullptr;
        if (object && object->Params()->ProjectID() == PRJID && int(object->Params()->LocationID()) == LOCID)
            return entry;
    }
    return nullptr;
}

TQClass_LoadedQuarvoObject* TQClass_LoadedQuarvoObjects::FindLQuarvoObject(const QString& SVObjectID) const {
    QString project;
    int number = 0;
    // A text that can't be split into project and number names no object, so the answer is the
    // same as for an unknown one.
    if (!SplitLocID(SVObjectID, project, number)) return nullptr;
    return FindLQuarvoObject(project, number);
}

void TQClass_LoadedQuarvoObjects::RemoveQuarvoObject(const QString& PRJID, int LOCID) {
    if (TQClass_LoadedQuarvoObject* entry = FindLQuarvoObject(PRJID, LOCID)) {
        // The dictionary holds plain pointers to entries, so it is emptied before one of them is
        // freed. It stays empty until BuildIdentDictionary is called again.
        FIdentDictionary.clear();
        FreeI(entry);
    }
}

// Maps link idents to the entries that still wait for a link. When two entries give the same
// ident, the first keeps it: with "W:12" at positions 0 and 3, the dictionary points to position
// 0.
void TQClass_LoadedQuarvoObjects::BuildIdentDictionary(const QString& AFieldName) {
    FIdentDictionary.clear();
    for (int i = 0; i < Count(); ++i) {
        TQClass_LoadedQuarvoObject* entry = Entry(i);
        QString ident;
        if (entry && !entry->LinkFounded() && entry->BuildLinkIdent(AFieldName, ident) &&
            !FIdentDictionary.contains(ident))
            FIdentDictionary.insert(ident, entry);
    }
}

// Appends to the list without clearing it, so the GUIDs of several collections can be gathered in
// one list. A GUID appears once for each object that uses it.
void TQClass_LoadedQuarvoObjects::GetObjectTypeDefinitionsGUIDs(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_LoadedQuarvoObject* entry = Entry(i); entry && entry->LoadedObject)
            AList.Add(entry->LoadedObject->Params()->ObjectTypeDefinitionsCacheGUID());
}

// ---- the store of shared definitions

void TQClass_ObjectTypeDefinitionsCacheItem::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, NewGUIDText());
    // The definitions live in property 2, the number that Definitions() reads; both must change
    // together.
    InitQuarvoClass(TQClass_ObjectTypeDefinitions::Class(), 2);
}

TQClass_ObjectTypeDefinitions* TQClass_ObjectTypeDefinitionsCacheItem::Definitions() const {
    return GetObjectAs<TQClass_ObjectTypeDefinitions>(2);
}

void TQClass_ObjectTypeDefinitionsCache::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ObjectTypeDefinitionsCacheItem::Class());
}

TQClass_ObjectTypeDefinitionsCacheItem* TQClass_ObjectTypeDefinitionsCache::Item(int AIndex) const {
    return dynamic_cast<TQClass_ObjectTypeDefinitionsCacheItem*>(At(AIndex));
}

// Returns stored definitions equal to the source, with their GUID, or adds a copy under a new
// GUID. The source stays with the caller in both cases. Each call compares against the stored
// items in turn until one matches, so the cost grows with the store; the run of prepared
// definitions exists to avoid this for graphic objects.
TQClass_ObjectTypeDefinitions* TQClass_ObjectTypeDefinitionsCache::AddDifferentObjectTypeDefinitions(
    const TQClass_ObjectTypeDefinitions* ASourceDefinition, TObjectTypeDefinitionsCacheOptions ACacheOptions,
    QString& AResultGUID) {
    (void)ACacheOptions;
    // the comparison prepares both sides (BeforeCompare, AfterCompare): definitions that several objects share are
    // compared through a copy of them
    std::unique_ptr<TQClass_ObjectTypeDefinitions> copy;
    if (ASourceDefinition && ASourceDefinition->IsMarkedShared()) {
        copy = CreateRoot<TQClass_ObjectTypeDefinitions>();
        copy->AssignClass(ASourceDefinition);
    }
    // The comparison changes its operands for a time, hence the cast. Definitions not marked as
    // shared are compared directly, which saves the copy.
    auto* source = copy ? copy.get() : const_cast<TQClass_ObjectTypeDefinitions*>(ASourceDefinition);
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectTypeDefinitionsCacheItem* item = Item(i);
            item && item->Definitions() && item->Definitions()->Compare_ClassIdenticalWith(source)) {
            AResultGUID = item->GUID();
            return item->Definitions();
        }
    auto* item = AddClassToCollection<TQClass_ObjectTypeDefinitionsCacheItem>();
    // The copy is made from the original source, not from the one used for comparing.
    item->Definitions()->AssignClass(ASourceDefinition);
    item->SetGUID(NewGUIDText());
    AResultGUID = item->GUID();
    return item->Definitions();
}

TQClass_ObjectTypeDefinitions* TQClass_ObjectTypeDefinitionsCache::FindObjectTypeDefinitions(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ObjectTypeDefinitionsCacheItem* item = Item(i); item && item->GUID() == AGUID)
            return item->Definitions();
    return nullptr;
}

// Sorts the stored items three ways: those in use stay, unused ones that the run names are parked
// in FKept, the others are freed. Parked items that the run has dropped since are released first.
void TQClass_ObjectTypeDefinitionsCache::RemoveUselessObjectTypeDefinitions(const TStringList& AUsedGUIDsList) {
    std::erase_if(FKept, [this](const std::unique_ptr<TQ_Object>& AItem) {
        return !FPreparedRun.HoldsGUID(static_cast<const TQClass_ObjectTypeDefinitionsCacheItem&>(*AItem).GUID());
    });
    // The index moves on just when an item stays, because removal shifts the next one into its
    // place. With A in use, B named by the run and C neither, B is parked at index 1, C then
    // stands at index 1 and is freed, and the loop ends with A.
    for (int i = 0; i < Count();) {
        const TQClass_ObjectTypeDefinitionsCacheItem* item = Item(i);
        if (item && AUsedGUIDsList.IndexOf(item->GUID()) >= 0)
            ++i;
        else if (item && FPreparedRun.HoldsGUID(item->GUID()))
            FKept.emplace_back(AtDelete(i));
        else
            AtFree(i);
    }
}

// Looks among the stored items first, then among the parked ones, and puts a parked match back
// into the store. That matters because FindObjectTypeDefinitions doesn't search FKept: without the
// move an object given this GUID could not resolve it.
TQClass_ObjectTypeDefinitions* TQClass_ObjectTypeDefinitionsCache::TakeKeptObjectTypeDefinitions(const QString& AGUID) {
    if (TQClass_ObjectTypeDefinitions* definitions = FindObjectTypeDefinitions(AGUID)) return definitions;
    const auto kept = std::find_if(FKept.begin(), FKept.end(), [&](const std::unique_ptr<TQ_Object>& AItem) {
        return static_cast<const TQClass_ObjectTypeDefinitionsCacheItem&>(*AItem).GUID() == AGUID;
    });
    if (kept == FKept.end()) return nullptr;
    // The plain pointer is taken before the move, which leaves the unique pointer in FKept empty;
    // the empty slot is erased afterwards.
    auto* item = static_cast<TQClass_ObjectTypeDefinitionsCacheItem*>(kept->get());
    Insert(std::move(*kept));
    FKept.erase(kept);
    return item->Definitions();
}

// ---- the prepared definitions of a run

void TGraphicObjectsRun::KeepPrepared(const TKey& AKey, TPrepared APrepared) {
    // an entry of the same database, descriptor, project and unit system made from other definitions is stale
    std::erase_if(PreparedGUIDs, [&AKey](const auto& AEntry) {
        // The key's parts are database, descriptor, definitions, project and unit system. If the
        // definitions of a type change from D1 to D2, the entry under D1 goes and D2's takes its
        // place, while entries for other projects or unit systems stay. HoldsGUID then no longer
        // reports the old GUID unless another entry has it, so its item can be released.
        const TKey& other = AEntry.first;
        return std::get<0>(other) == std::get<0>(AKey) && std::get<1>(other) == std::get<1>(AKey) &&
               std::get<2>(other) != std::get<2>(AKey) && std::get<3>(other) == std::get<3>(AKey) &&
               std::get<4>(other) == std::get<4>(AKey);
    });
    PreparedGUIDs[AKey] = std::move(APrepared);
}

// Several keys may carry the same GUID, since equal definitions share one item; the GUID counts as
// held while one of them remains.
bool TGraphicObjectsRun::HoldsGUID(const QString& AGUID) const {
    return std::any_of(PreparedGUIDs.begin(), PreparedGUIDs.end(),
                       [&](const auto& AEntry) { return AEntry.second.GUID == AGUID; });
}

// ---- the cache

void TQClass_QuarvoObjectsCache::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LoadedQuarvoObjects::Class(), 1);
    InitQuarvoClass(TQClass_ObjectTypeDefinitionsCache::Class(), 2);
}

TQClass_LoadedQuarvoObjects* TQClass_QuarvoObjectsCache::QuarvoObjects() const {
    return GetObjectAs<TQClass_LoadedQuarvoObjects>(1);
}

TQClass_ObjectTypeDefinitionsCache* TQClass_QuarvoObjectsCache::ObjectTypeDefinitionsCache() const {
    return GetObjectAs<TQClass_ObjectTypeDefinitionsCache>(2);
}

// The run goes first, as its GUIDs would otherwise point to definitions that are freed next. The
// owner above is asked to tidy up last, when this cache has no objects left whose GUIDs could
// count as used. A run kept in a store above is not cleared here.
void TQClass_QuarvoObjectsCache::ClearCache() {
    FGraphicRun.PreparedGUIDs.clear();
    QuarvoObjects()->FreeAll();
    ObjectTypeDefinitionsCache()->FreeAll();
    IQuarvoObjectTypeDefinitionsCache* owner = nullptr;
    if (ParentSupports(owner)) owner->RemoveUselessObjectTypeDefinitions();
}

// Moves an object from definitions of its own to the stored ones. Without definitions or without a
// parent that stores them, the object stays as it was.
void TQClass_QuarvoObjectsCache::ShareObjectTypeDefinitions(TQClass_QuarvoObject& AObject, TQ_Quarvo* AHolder,
                                                            TObjectTypeDefinitionsCacheOptions AOptions) {
    IQuarvoObjectTypeDefinitionsCache* owner = nullptr;
    const TQClass_ObjectTypeDefinitions* own = AObject.OwnOrSharedObjectTypeDefinitions();
    if (!own || !ParentSupports(owner)) return;
    QString guid;
    if (!owner->AddDifferentObjectTypeDefinitions(own, AOptions, guid)) return;
    AObject.Params()->SetObjectTypeDefinitionsCacheGUID(guid);
    AObject.ObjectTypeDefinitionsCacheHolder = AHolder;
    // From here on the pointer in own must not be used, since the object lets go of its instance.
    // The GUID is set before that so the object can find its definitions again, and the table
    // structures are cached afterwards so that they come from the stored definitions.
    AObject.ClearObjectTypeDefinitionsInstance();
    AObject.CacheDataTableStructures();
}

// Loads one object and adds it, in the same three steps that GraphicObjectsLoad offers separately
// for many: read the tables, take the project parameters, add as part of a run. A change to one
// path belongs in the other too.
TQClass_LoadedQuarvoObject* TQClass_QuarvoObjectsCache::LoadQuarvoObjectToGraphic(
    TQ_Quarvo* AParentGraphic, TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams, int AObjectID,
    const QString& AUnitSystem) {
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Graphic_Create(AParentGraphic);
    {
        auto loader = CreateRoot<TQClass_DBData_Object>();
        // the structures are prepared for the graphic by the run, once for the objects of a type
        loader->OBJECT_LoadData(ADatabase, *object, AProjectParams.PrjID(), AObjectID, {}, GraphicObjectSkipTabs(), {},
                                AUnitSystem);
    }
    TakeGraphicProjectParams(ADatabase, AProjectParams);
    // a store that keeps prepared definitions beyond this cache's objects holds the run
    IQuarvoObjectTypeDefinitionsCache* owner = nullptr;
    // Without such a store the cache's own run is used, which lasts until ClearCache.
    TQClass_ObjectTypeDefinitionsCache* store = ParentSupports(owner) ? owner->PreparedDefinitionsStore() : nullptr;
    return AddLoadedGraphicQuarvoObjectOfRun(ADatabase, std::move(object), AUnitSystem,
                                             store ? store->PreparedRun() : FGraphicRun);
}

// The full way for an object whose definitions are not known yet. Project fields and class data
// are added before the definitions are shared, so the stored copy already contains them and later
// objects can take it over by its GUID.
TQClass_LoadedQuarvoObject* TQClass_QuarvoObjectsCache::AddLoadedGraphicQuarvoObject(
    TQClass_Database& ADatabase, std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject, const QString& AUnitSystem) {
    TQClass_LoadedQuarvoObject* entry = QuarvoObjects()->AddEntry(std::move(AQuarvoObject));
    TQClass_QuarvoObject& object = *entry->LoadedObject;
    {
        auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
        // the project fields come from the opened project: open it first, as the project table below does
        ADatabase.PROJECT_Needed(object.Params()->ProjectID());
        graphics->GENDATA_AddProjectInfo(object, ADatabase);
        graphics->CLASSDATA_PrepareForGraphic(object, ADatabase, AUnitSystem);
    }
    ShareObjectTypeDefinitions(object, nullptr, {TObjectTypeDefinitionsCacheOption::Option_UseDefinitionsCache});
    return entry;
}

// Adds a loaded object by the short or the full way. The first object of a key is prepared
// completely and its GUID remembered; later ones with the same key take that GUID and just fill in
// their values.
TQClass_LoadedQuarvoObject*
TQClass_QuarvoObjectsCache::AddLoadedGraphicQuarvoObjectOfRun(TQClass_Database& ADatabase,
                                                              std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject,
                                                              const QString& AUnitSystem, TGraphicObjectsRun& ARun) {
    // The reference is to the object itself, not to the unique pointer, so it still holds after
    // the pointer is moved into an entry.
    TQClass_QuarvoObject& object = *AQuarvoObject;
    bool classData = false;
    // Class data in one of the tables belongs to this object and can change its definitions, so
    // such an object takes the full way and leaves no entry in the run.
    for (const TQClass_Table* table : object.ObjectDataTables())
        if (table && !table->EmptyTableClassData()) classData = true;
    // only an object that still shares its type's definitions is known to end with the same ones as the first
    const TQClass_ObjectTypeDefinitions* shared =
        object.SharesObjectTypeDefinitions() && !classData ? object.OwnOrSharedObjectTypeDefinitions() : nullptr;
    // The descriptor is put in upper case so that w1 and W1 meet in one entry. The project is part
    // of the key because the prepared definitions include project fields, the unit system because
    // the structures are prepared for it.
    const TGraphicObjectsRun::TKey key{&ADatabase, object.ObjectDescriptor().toUpper(), shared,
                                       object.Params()->ProjectID(), AUnitSystem};
    IQuarvoObjectTypeDefinitionsCache* owner = nullptr;
    const auto prepared = shared ? ARun.PreparedGUIDs.find(key) : ARun.PreparedGUIDs.end();
    // Uses owner, so it may run just after ParentSupports has set it; the order of the tests in
    // the condition below ensures that. With a prepared store the call also brings a parked item
    // back into use.
    const auto storedDefinitions = [&owner](const QString& AGUID) {
        TQClass_ObjectTypeDefinitionsCache* store = owner->PreparedDefinitionsStore();
        return store ? store->TakeKeptObjectTypeDefinitions(AGUID) : owner->FindObjectTypeDefinitions(AGUID);
    };
    // Three cases lead to the full way: the run has no entry, no parent stores definitions, or the
    // stored item has gone since the entry was made.
    if (prepared == ARun.PreparedGUIDs.end() || !ParentSupports(owner) || !storedDefinitions(prepared->second.GUID)) {
        // the definitions the object shares, held by the run's entry (none when the database hands out others now)
        std::shared_ptr<const TQClass_ObjectTypeDefinitions> held;
        // Held before the object gives up its definitions, so they can't be freed and their
        // address taken by others while the run uses that address as a key. Below, shared serves
        // just as an address to compare.
        if (shared && ADatabase.ObjectTypeDefinitions())
            held = ADatabase.ObjectTypeDefinitions()->SharedObjectTypeCopy(object.ObjectDescriptor(),
                                                                           object.HasParentDatabase());
        object.UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
        TQClass_LoadedQuarvoObject* entry =
            AddLoadedGraphicQuarvoObject(ADatabase, std::move(AQuarvoObject), AUnitSystem);
        // Nothing is remembered when the database hands out a different instance or the object got
        // no GUID: a later lookup could then match the wrong definitions or find none.
        if (const QString guid = entry->LoadedObject->Params()->ObjectTypeDefinitionsCacheGUID();
            shared && held.get() == shared && !guid.isEmpty())
            ARun.KeepPrepared(key, {guid, std::move(held)});
        return entry;
    }
    // The short way makes the same switch as ShareObjectTypeDefinitions, with the GUID known
    // beforehand and so without comparing definitions.
    TQClass_LoadedQuarvoObject* entry = QuarvoObjects()->AddEntry(std::move(AQuarvoObject));
    object.Params()->SetObjectTypeDefinitionsCacheGUID(prepared->second.GUID);
    object.ObjectTypeDefinitionsCacheHolder = nullptr;
    object.ClearObjectTypeDefinitionsInstance();
    object.CacheDataTableStructures();
    // the stored definitions hold the project fields and the project table already: only the values are set
    {
        auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
        // the project fields come from the opened project: open it first, as the project table below does
        ADatabase.PROJECT_Needed(object.Params()->ProjectID());
        graphics->GENDATA_AddProjectInfo(object, ADatabase);
        graphics->CLASSDATA_PrepareForGraphic(object, ADatabase, AUnitSystem);
    }
    // Repeated because the project steps ran after the first caching; the loop below then sees the
    // tables as they finally stand.
    object.CacheDataTableStructures();
    // a table of a structure that the definitions lack keeps its own one, prepared as the first object's was
    for (TQClass_Table* table : object.ObjectDataTables())
        if (table && table->SharesTableStructure())
            table->OwnTableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
    return entry;
}

// Adds the object without touching its definitions; CacheFrameEmbeddedObjectTypeDefinitions shares
// them in a separate call.
TQClass_LoadedQuarvoObject* TQClass_QuarvoObjectsCache::AddObjectFrameEmbeddedQuarvoObject(
    std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject) {
    return QuarvoObjects()->AddEntry(std::move(AQuarvoObject));
}

TQClass_LoadedQuarvoObject* TQClass_QuarvoObjectsCache::AddRuntimeFrameQuarvoObject(
    std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject) {
    return QuarvoObjects()->AddEntry(std::move(AQuarvoObject));
}

// An object that brings definitions with at least one object type has them shared. With none, its
// stored GUID is looked up instead: if the parent knows it, the empty instance is dropped and the
// tables take their structures from the stored definitions; if not, the object is left unchanged.
void TQClass_QuarvoObjectsCache::CacheFrameEmbeddedObjectTypeDefinitions(TQClass_QuarvoObject& AQuarvoObject) {
    const TQClass_ObjectTypeDefinitions* own = AQuarvoObject.ObjectTypeDefinitions();
    if (own && own->ObjectTypes()->Count() > 0) {
        ShareObjectTypeDefinitions(AQuarvoObject, nullptr,
                                   {TObjectTypeDefinitionsCacheOption::Option_UseDefinitionsCache});
        return;
    }
    IQuarvoObjectTypeDefinitionsCache* owner = nullptr;
    if (!ParentSupports(owner) ||
        !owner->FindObjectTypeDefinitions(AQuarvoObject.Params()->ObjectTypeDefinitionsCacheGUID()))
        return;
    AQuarvoObject.ClearObjectTypeDefinitionsInstance();
    AQuarvoObject.CacheDataTableStructures();
}

// Here the cache itself is named as the holder of the definitions, where the graphic paths pass
// null. Without the option the object keeps its own definitions and gets no GUID from this call.
TQClass_LoadedQuarvoObject* TQClass_QuarvoObjectsCache::AddDatabaseQuarvoObject(
    std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject, TObjectTypeDefinitionsCacheOptions ACacheOptions) {
    TQClass_LoadedQuarvoObject* entry = QuarvoObjects()->AddEntry(std::move(AQuarvoObject));
    if (ACacheOptions.Contains(TObjectTypeDefinitionsCacheOption::Option_UseDefinitionsCache))
        ShareObjectTypeDefinitions(*entry->LoadedObject, this, ACacheOptions);
    return entry;
}

// Returns the cached object or loads it from the database on first need. An object found in the
// cache is returned as it is, whatever LoadTabs asks for, so tables left out by an earlier load
// are not read here. The entry keeps the object; callers must not delete it.
TQClass_QuarvoObject* TQClass_QuarvoObjectsCache::FormelQuarvoObjectNeeded(TQClass_Database& Database,
                                                                           const QString& SVObjectID,
                                                                           const TLTO_TabSet& LoadTabs) {
    if (const TQClass_LoadedQuarvoObject* entry = QuarvoObjects()->FindLQuarvoObject(SVObjectID))
        return entry->LoadedObject;
    QString project;
    int number = 0;
    if (!SplitLocID(SVObjectID, project, number)) return nullptr;
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Database_Create(&Database);
    {
        auto loader = CreateRoot<TQClass_DBData_Object>();
        TLTO_TabSet skip;
        // The same table that GraphicObjectSkipTabs leaves out.
        skip.Include(11);
        loader->OBJECT_LoadData(Database, *object, project, number, LoadTabs, skip, {}, QString());
    }
    // Empty options keep the object out of the shared definitions.
    return AddDatabaseQuarvoObject(std::move(object), {})->LoadedObject;
}

} // namespace quarvo
