// An object-details cache of a database: which inventory ids of which objects have rows in a table of the database
// (the database keeps one for the measurement register MES_MESREG and one for the document links ADC_ADCLINK), so
// that the object manager can mark its nodes without asking the database for each. Projects are keyed by their GUID,
// which the cache asks the database (IQuarvoDatabase, found on the parent chain) for each project id once; objects
// by their object key (ObjectRegistryKey); an object's entries by the last six characters of the inventory id
// (inventory type and counter).
//
// Malformed ids are ignored without error: an id of a length other than 16 is not added, and ids whose object number
// (characters 7-10) is no integer or whose project id has no GUID change nothing and are found nowhere.
#pragma once

#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "platform/StringList.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

namespace quarvo {

// The entries of one object.
class TObjectDetailsObject {
public:
    TObjectDetailsObject(const QString& AProjectID, int AObjectID) : FProjectID(AProjectID), FObjectID(AObjectID) {}

    // The project id of the inventory ids that made the entry.
    QString FProjectID;
    int FObjectID = 0;
    // The object itself (counter "000") has an entry.
    bool FIsObject = false;
    // The last six characters of each inventory id with an entry.
    QSet<QString> FObjectMesPoints;
};

// The objects of one project by object key; owns them.
class TObjectDetailsProject {
public:
    explicit TObjectDetailsProject(const QString& AProjectGUID) : FProjectGUID(AProjectGUID) {}

    QString FProjectGUID;
    TOwningHash<TObjectDetailsObject> FProjectObjects;
};

// Runtime only.
class TQClass_ObjectDetails : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectDetails, TQ_Quarvo)
public:
    // Not initialised, empty.
    void InitRuntime() override;

    // AddINVID for each id in order; then the cache is initialised (for good).
    void Initialize(const TStringList& AINVIDList);
    void AddINVID(const QString& AINVID);
    // AddINVID unless HasINVID.
    void CheckAddINVID(const QString& AINVID);
    // Removes the entry; the object counter "000" clears IsObject. An object left without entries is removed, and a
    // project left without objects.
    void DeleteINVID(const QString& AINVID);
    // Removes the object; a project left without objects is removed.
    void DeleteObject(const QString& AProjectID, int AObjectID);
    void DeleteProject(const QString& AProjectGUID);
    // Empty and not initialised again, the GUIDs of the project ids forgotten.
    void Reset();
    bool HasINVID(const QString& AINVID) const;
    bool HasObject(const QString& AProjectID, int AObjectID) const;
    // The object is cached and the object itself has an entry.
    bool HasObjectINVID(const QString& AProjectID, int AObjectID) const;
    // The GUID of the project id: cached after the first answer of the database (an empty one too); empty without a
    // database on the parent chain.
    QString GetProjectGUID(const QString& AProjectID) const;

    bool Initialized() const { return FInitialized; }
    // The cached object; none when missing.
    TObjectDetailsObject* FindObject(const QString& AProjectID, int AObjectID) const;
    // Told of every add and removal (the database reads the cache anew after a rollback of the unit that changed
    // it); none: not told.
    std::function<void()> OnChange;

private:

    bool FInitialized = false;
    TOwningHash<TObjectDetailsProject> FSearcher;
    mutable QHash<QString, QString> FPrjList;
    // Every object of FSearcher by the project id and number it was added with: the object manager asks for each
    // object node it shows, and this look-up makes no key text and needs no GUID.
    QHash<std::pair<QString, int>, TObjectDetailsObject*> FObjectIndex;
};

} // namespace quarvo
