// The object registry of a database: for each project (keyed by its GUID) the register row of each object of
// LOC_LOCREG that the program has needed so far: object type, inventory id, option bits and creation stamp. The
// database fills it on demand (OBJECT_LOCRegistryItemNeeded, OBJECT_LoadProjectLOCRegistry); the object layer
// changes it when objects are added or removed.
//
// Inventory ids (INVID, 16 characters): characters 1-6 the project id, 7-10 the object number with four digits,
// 11-13 the inventory type and 14-16 a counter ("000": the object itself). Objects are cached under their object
// key: the project id followed by the object number in decimal without leading zeros (ABC123 and 7 give ABC1237).
//
// No look-up raises for missing data: a missing project or object gives none.
//
// The caches are hash maps keyed by text that own their entries (TOwningHash); an entry keeps its address while
// others come and go, so the items handed out stay valid until they are removed. (QHash of Qt 6.4 cannot hold
// move-only values: it copies its nodes when it detaches.)
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>

namespace quarvo {

// A hash map from text to owned entries.
template <class T> using TOwningHash = std::unordered_map<QString, std::unique_ptr<T>>;

// The object key: AProjectID + AObjectID in decimal.
QString ObjectRegistryKey(const QString& AProjectID, int AObjectID);
// The object number of an inventory id (characters 7-10) into AObjectID: false when they are no integer.
bool INVIDObjectNumber(const QString& AINVID, int& AObjectID);

// One register row of LOC_LOCREG.
struct TObjectLOCRegistry {
    QString PRJ_ID;
    int LOCID = 0;
    QString LOCTYPE;
    QString INVID;
    int OPT_PARAM = 0;
    double XCOORD = 0;
    double YCOORD = 0;
    double ZCOORDB = 0;
    double ZCOORDE = 0;
    QString SHORTNAME;
    QString LONGNAME;
    // The creation stamp (column PHYSFILE).
    QString CREADATE;
    QString ProjectGUID;
    int EPSG = 0;

    // Empty texts, numbers 0.
    void Clear() { *this = TObjectLOCRegistry(); }
    bool HasCoordinates() const { return XCOORD != 0 || YCOORD != 0; }
};

// The columns of a register row that a map takes: texts as the driver gives them (NULL as a null text), XCOORD,
// YCOORD and EPSG as their values.
struct TObjectRegisterPosition {
    QString INVID, SHORTNAME, LONGNAME, LOCTYPE, ProjectGUID;
    QVariant XCOORD, YCOORD, EPSG;
};

// One cached object.
class TObjectLOCRegistryItem {
public:
    int ObjectID() const { return FObjectID; }
    QString INVID() const { return FINVID; }
    QString ObjectType() const { return FObjectType; }
    QString CreaDate() const { return FCreaDate; }
    int ObjectOpt() const { return FObjectOpt; }
    // Bit 0 of the options.
    bool ObjectReadOnly() const { return FObjectOpt & 1; }
    // Bit 1 of the options.
    bool ObjectNoDelete() const { return FObjectOpt & 2; }
    // Neither bit.
    bool CanDeleteObject() const { return !(FObjectOpt & 3); }

private:
    friend class TQClass_ObjectRegistry;
    int FObjectID = 0;
    QString FINVID;
    QString FObjectType;
    QString FCreaDate;
    int FObjectOpt = 0;
};

// The cached objects of one project, by object key; owns them.
class TObjectLOCRegistryProject {
public:
    explicit TObjectLOCRegistryProject(const QString& AProjectGUID) : FProjectGUID(AProjectGUID) {}
    QString ProjectGUID() const { return FProjectGUID; }

    QString FProjectGUID;
    TOwningHash<TObjectLOCRegistryItem> FProjectObjects;
};

// Runtime only.
class TQClass_ObjectRegistry : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectRegistry, TQ_Quarvo)
public:
    void InitRuntime() override;

    // The item of the object in the project; none when either is not cached.
    TObjectLOCRegistryItem* FindObjectLOCRegistryItem(const QString& AProjectGUID, const QString& AProjectID,
                                                      int AObjectID) const;
    // The same by inventory id; none when its characters 7-10 are no number.
    TObjectLOCRegistryItem* FindObjectLOCRegistryItem(const QString& AProjectGUID, const QString& AINVID) const;
    // A new item of the row under its object key (PRJ_ID, LOCID) in the project of its ProjectGUID, which is added
    // when missing. A second item under one key raises EListError "Duplicates not allowed" and changes nothing.
    TObjectLOCRegistryItem* AddObjectLOCRegistryItem(const TObjectLOCRegistry& ALOCRegistry);
    // Removes the item; a project left without items is removed. Nothing for a missing project or item.
    void DeleteLOCRegistryItem(const QString& AProjectGUID, const QString& AProjectID, int AObjectID);
    bool HasProject(const QString& AProjectGUID) const { return Searcher.contains(AProjectGUID); }
    void DeleteProject(const QString& AProjectGUID);

    // The projects by GUID; owns them.
    TOwningHash<TObjectLOCRegistryProject> Searcher;
    // Told the project GUID of every add and removal (the database drops the project again after a rollback of the
    // unit that changed it); none: not told.
    std::function<void(const QString& AProjectGUID)> OnChange;
};

} // namespace quarvo
