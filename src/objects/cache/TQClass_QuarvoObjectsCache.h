// The object caches: site objects loaded once for graphics, frames and formulas and found again by project and
// object id, and the store in which identical object-type definitions of cached objects are kept once.
//
// A cache lives as a run-time child of its holder (an object frame, the object data service, a temporary owner).
// The definitions of an object it shares go to the store of the first parent that offers
// IQuarvoObjectTypeDefinitionsCache (the graphic document, or the object data service); the object then keeps only
// the key (ObjectTypeDefinitionsCacheGUID) and finds its definitions through that parent. Without such a parent an
// object keeps its own definitions.
//
// Look-ups never raise: a missing entry, definition or an invalid object key gives none. Loads pass their errors
// to the caller after freeing the new object; nothing is added then.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace quarvo {

class TQClass_Database;
class TQClass_ObjectTypeDefinitions;
class TQClass_ProjectParams;
class TQClass_QuarvoObject;
class TStringList;

// Class 1002: one cached site object; nothing persisted.
//
// The entry frees its object with itself while HoldQuarvoObjectInstance is set. A caller who clears the flag keeps
// the object's ownership and must remove the entry (TQClass_LoadedQuarvoObjects::RemoveQuarvoObject) before it
// frees the object: the cache reads its objects on every look-up.
class TQClass_LoadedQuarvoObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LoadedQuarvoObject, TQ_Quarvo)
public:
    ~TQClass_LoadedQuarvoObject() override;
    // The object's user class name, its long name when that is empty; empty without object.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 97; }
    int GetLanguageID() const override;

    // The object-type descriptor, elevation, location inventory id, project id and definitions of the object.
    QString ObjectDescriptor() const;
    double Elevation() const;
    QString ObjectINVID() const;
    QString ObjectPrjID() const;
    TQClass_ObjectTypeDefinitions* QuarvoObjectDefinitions() const;
    // The object-type descriptor + ":" + the content of the general-data field; false (AIdent empty) when the
    // content is empty.
    bool BuildLinkIdent(const QString& AFieldName, QString& AIdent) const;

    bool LinkFounded() const { return FLinkFounded; }
    void SetLinkFounded(bool Value) { FLinkFounded = Value; }

    TQClass_QuarvoObject* LoadedObject = nullptr;
    bool HoldQuarvoObjectInstance = true;

private:
    bool FLinkFounded = false;
};

// Class 1003: the entries, owned, in the order they were added.
class TQClass_LoadedQuarvoObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LoadedQuarvoObjects, TQ_Quarvo)
public:
    TQClass_LoadedQuarvoObject* Entry(int AIndex) const;
    // Appends an entry that owns the object.
    TQClass_LoadedQuarvoObject* AddEntry(std::unique_ptr<TQClass_QuarvoObject> AObject);
    // The first entry with an object of exactly that project id and object id; none when there is none.
    TQClass_LoadedQuarvoObject* FindLQuarvoObject(const QString& PRJID, int LOCID) const;
    // By a ten-character object key (project id and object number); none for an invalid key.
    TQClass_LoadedQuarvoObject* FindLQuarvoObject(const QString& SVObjectID) const;
    // Frees the entry FindLQuarvoObject finds (and the object it holds); nothing when there is none.
    void RemoveQuarvoObject(const QString& PRJID, int LOCID);
    // Fills IdentDictionary anew: link identifier (BuildLinkIdent, case-sensitive) -> the first entry in list order
    // that is not paired yet. Valid until the list next changes.
    void BuildIdentDictionary(const QString& AFieldName);
    const QHash<QString, TQClass_LoadedQuarvoObject*>& IdentDictionary() const { return FIdentDictionary; }
    // Appends ObjectTypeDefinitionsCacheGUID of every entry's object, empty ones included.
    void GetObjectTypeDefinitionsGUIDs(TStringList& AList) const;

private:
    QHash<QString, TQClass_LoadedQuarvoObject*> FIdentDictionary;
};

// The definitions that the objects of one run of AddLoadedGraphicQuarvoObjectOfRun took in the store: by the
// database, the object type and the shared definitions of it that an object was loaded with, its project id and
// the unit system, the key of the definitions that the first such object left there. One run adds objects to one
// graphic. Each entry keeps the shared definitions of its key alive, so that no later definitions can take their
// address while the entry stands.
struct TGraphicObjectsRun {
    using TKey = std::tuple<const TQClass_Database*, QString, const TQClass_ObjectTypeDefinitions*, QString, QString>;
    struct TPrepared {
        QString GUID;
        std::shared_ptr<const TQClass_ObjectTypeDefinitions> Definitions;
    };
    std::map<TKey, TPrepared> PreparedGUIDs;
    // Enters the key; an entry of the same database, object type, project and unit system made from other shared
    // definitions goes: the database hands those out no more, so nothing asks for it again.
    void KeepPrepared(const TKey& AKey, TPrepared APrepared);
    bool HoldsGUID(const QString& AGUID) const;
};

// Class 1451: 1 GUID (a new item gets a new GUID text), 2 Definitions.
class TQClass_ObjectTypeDefinitionsCacheItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeDefinitionsCacheItem, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    TQClass_ObjectTypeDefinitions* Definitions() const;
};

// Class 1174: the store, a collection of items; no two items hold identical definitions.
class TQClass_ObjectTypeDefinitionsCache : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeDefinitionsCache, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_ObjectTypeDefinitionsCacheItem* Item(int AIndex) const;
    // The stored definitions identical with the source (AResultGUID their key), else a new item with a copy of the
    // source and a new GUID. The options are not consulted here. A source that several objects share
    // (TQ_Quarvo::MarkShared) is compared through a copy of it and stays as it is.
    TQClass_ObjectTypeDefinitions* AddDifferentObjectTypeDefinitions(const TQClass_ObjectTypeDefinitions* ASourceDefinition,
                                                                     TObjectTypeDefinitionsCacheOptions ACacheOptions,
                                                                     QString& AResultGUID);
    // The definitions of the first item with the GUID; none when there is none.
    TQClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AGUID) const;
    // Frees every item whose GUID the list does not hold (the list's IndexOf decides). An item that the prepared
    // run (PreparedRun) names is set aside instead, out of the collection (so that a saved document holds only
    // what its objects use), until TakeKeptObjectTypeDefinitions asks for it; a set-aside item that the run no
    // longer names is freed.
    void RemoveUselessObjectTypeDefinitions(const TStringList& AUsedGUIDsList);
    // The run whose prepared definitions the store keeps after their last object went: a frame that shows one
    // object after another prepares the definitions of a type, project and unit system once. Run-time only.
    TGraphicObjectsRun& PreparedRun() { return FPreparedRun; }
    // The definitions of the GUID in the collection, else those set aside under it, put back into the collection;
    // none when there are none.
    TQClass_ObjectTypeDefinitions* TakeKeptObjectTypeDefinitions(const QString& AGUID);
    int KeptCount() const { return int(FKept.size()); }

private:
    TGraphicObjectsRun FPreparedRun;
    std::vector<std::unique_ptr<TQ_Object>> FKept;
};

// Class 1450: 1 QuarvoObjects, 2 ObjectTypeDefinitionsCache. Every Add… returns the new entry.
class TQClass_QuarvoObjectsCache : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoObjectsCache, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_LoadedQuarvoObjects* QuarvoObjects() const;
    TQClass_ObjectTypeDefinitionsCache* ObjectTypeDefinitionsCache() const;

    // Frees every entry and the own store, then lets the definitions owner above drop what is no longer used.
    void ClearCache();
    // Loads the object for the graphic (every table type but the data-sequence values) and adds it as one of the
    // cache's run (AddLoadedGraphicQuarvoObjectOfRun; the run ends with ClearCache): the objects of one frame
    // loaded one by one prepare the definitions of their type, project and unit system once. An open project of
    // its id takes name, alias, author and date of AProjectParams.
    TQClass_LoadedQuarvoObject* LoadQuarvoObjectToGraphic(TQ_Quarvo* AParentGraphic, TQClass_Database& ADatabase,
                                                          const TQClass_ProjectParams& AProjectParams, int AObjectID,
                                                          const QString& AUnitSystem);
    // Adds the object with its project information and class data prepared for graphics; its definitions are
    // shared.
    TQClass_LoadedQuarvoObject* AddLoadedGraphicQuarvoObject(TQClass_Database& ADatabase,
                                                             std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject,
                                                             const QString& AUnitSystem);
    // AddLoadedGraphicQuarvoObject for an object loaded without the graphic's preparation of its structures
    // (oblopt_RemoveParameterViews) as one of many objects of a run: the first object of its shared type
    // definitions, project and unit system is prepared (UNITSYSTEM_PrepareGraphicStructure) and added as there; a
    // later one takes the definitions that the first left in the store at once instead of a copy of its own that
    // the store compares, and only its values are prepared (project information, project table). An object that
    // holds definitions of its own, or class data, is prepared and added on its own.
    TQClass_LoadedQuarvoObject* AddLoadedGraphicQuarvoObjectOfRun(TQClass_Database& ADatabase,
                                                                  std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject,
                                                                  const QString& AUnitSystem, TGraphicObjectsRun& ARun);
    TQClass_LoadedQuarvoObject* AddObjectFrameEmbeddedQuarvoObject(std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject);
    TQClass_LoadedQuarvoObject* AddRuntimeFrameQuarvoObject(std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject);
    // A stored object with definitions gives them to the shared store; one without finds them there by its key
    // (unchanged when the store lacks the key).
    void CacheFrameEmbeddedObjectTypeDefinitions(TQClass_QuarvoObject& AQuarvoObject);
    // Adds the object; with Option_UseDefinitionsCache its definitions are shared, the cache as their holder.
    TQClass_LoadedQuarvoObject* AddDatabaseQuarvoObject(std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject,
                                                        TObjectTypeDefinitionsCacheOptions ACacheOptions);
    // The cached object of the key, else the object loaded from the database (LoadTabs, never the data-sequence
    // values) and added with its own definitions; none for an invalid key.
    TQClass_QuarvoObject* FormelQuarvoObjectNeeded(TQClass_Database& Database, const QString& SVObjectID,
                                                   const TLTO_TabSet& LoadTabs);

private:
    // The run of LoadQuarvoObjectToGraphic; run-time only, never stored, copied or compared.
    TGraphicObjectsRun FGraphicRun;
    void ShareObjectTypeDefinitions(TQClass_QuarvoObject& AObject, TQ_Quarvo* AHolder,
                                    TObjectTypeDefinitionsCacheOptions AOptions);
};

} // namespace quarvo
