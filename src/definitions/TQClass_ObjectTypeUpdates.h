// Pending updates of installed object types: one entry per object type with a copy of the installed type (the
// source), a copy of the type to update to (the destination) and, for updates from the update server, the package
// file to download. A database lists its object types that are older than the system library's; the program keeps
// one global list (QuarvoObjectTypeUpdates) for the object types of the system library that the update server
// offers newer. Neither class has a class number: the lists live in memory only.
#pragma once

#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_ObjectType.h"
#include "platform/ClassInfo.h"
#include "platform/StringList.h"

#include <vector>

namespace quarvo {

// One pending update: 1 SourceObjectType (child), 2 DestObjectType (child), 3 URLFile (text). Both object types
// are there from the start, empty until assigned.
class TQClass_ObjectTypeUpdate : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeUpdate, TQ_Quarvo)
public:
    void InitProperties() override;
    // Copies WasUpdated and NeedSndConvert of the source (AssignClass).
    void AssignRuntime(TQ_Quarvo* ASource) override;
    TQClass_ObjectType* SourceObjectType() const;
    TQClass_ObjectType* DestObjectType() const;
    // Copies of the database's and of the system library's object type replace the held ones.
    void SetObjectTypes(const TQClass_ObjectType& ASource, const TQClass_ObjectType& ADest);
    // A copy of the object type replaces the held source / destination (none: an empty object type).
    void SetSourceObjectType(const TQClass_ObjectType* ASource);
    void SetDestObjectType(const TQClass_ObjectType* ADest);
    // The package file on the update server.
    QString URLFile() const { return GetPVString(3); }
    void SetURLFile(const QString& Value) { SetPVString(3, Value); }
    // Set and read by the update window of the system administration.
    bool WasUpdated = false;
    bool NeedSndConvert = false;
    using TQ_Quarvo::AssignClass;
    // Copies the source's two object types, its package file and both flags.
    void AssignClass(const TQClass_ObjectTypeUpdate& ASource) { TQ_Quarvo::AssignClass(&ASource); }
    // The version option sets of the destination report an error for the source's version: the update would
    // cross a version marked as an error. False while the destination has no version option sets.
    bool HasError() const;
};

// A row of the critical object types: an installed object type below the version must be updated from the package.
struct TCriticalObjectType {
    QString Descriptor;
    QString MinVersionStr;
    QString URLFile;
};

// The critical object types of this installation, read from the embedded table
// (":/definitions/critical-object-types.tsv": a header line, then descriptor, version and package file separated
// by tabs; lines with fewer than three fields are passed over).
std::vector<TCriticalObjectType> CriticalObjectTypes();

// The pending updates, an owning list of TQClass_ObjectTypeUpdate.
class TQClass_ObjectTypeUpdates : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeUpdates, TQ_Quarvo)
public:
    void InitProperties() override;
    // Frame option 1, item class TQClass_ObjectTypeUpdate, hint text 0, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_ObjectTypeUpdate* Update(int AIndex) const;
    // A new entry with copies of the two object types.
    TQClass_ObjectTypeUpdate* AddUpdate(const TQClass_ObjectType& ASource, const TQClass_ObjectType& ADest);
    // A new entry with no object types.
    TQClass_ObjectTypeUpdate* AddEmptyUpdate();

    // Empties UpdateList; then for each row in order whose object type the global definitions hold at a version
    // lower than the row's, adds the descriptor to UpdateList and appends an update with the row's package file and
    // a copy of the installed object type as source (no destination). Updates appended before stay. True when
    // UpdateList is not empty. Without global definitions nothing is found.
    bool CheckCriticalObjectTypes(const std::vector<TCriticalObjectType>& ARows);
    // The same over the installation's table (CriticalObjectTypes).
    bool CheckCriticalObjectTypes();
    // Calls AddDownloadUpdate with this list as sender when one is assigned.
    void FireAddDownloadUpdate();
    // Some update's destination has a version option set marked as an error.
    bool HasError() const;

    // ---- run-time members
    TStringList UpdateList;
    TNotifyEvent AddDownloadUpdate;
    bool AbortDownload = false;
    bool ForceUpdate = false;
};

// The global list of pending object-type updates of the system library; nil until the loader creates it.
inline TQClass_ObjectTypeUpdates* QuarvoObjectTypeUpdates = nullptr;

} // namespace quarvo
