// The object types of a database that are older than their system-library counterparts: one entry per object type
// with a copy of the database's type (the source) and of the system library's type (the destination). The object-type
// update function works through the list; the database fills it when it is opened.
#pragma once

#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_ObjectType.h"

#include <memory>

namespace quarvo {

// One pending update. The two object types are owned copies, none until assigned.
class TQClass_ObjectTypeUpdate : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeUpdate, TQ_Quarvo)
public:
    TQClass_ObjectType* SourceObjectType() const { return FSourceObjectType.get(); }
    TQClass_ObjectType* DestObjectType() const { return FDestObjectType.get(); }
    // Copies of the database's and of the system library's object type replace the held ones.
    void SetObjectTypes(const TQClass_ObjectType& ASource, const TQClass_ObjectType& ADest);
    using TQ_Quarvo::AssignClass;
    // Copies the source's two object types (none stays none).
    void AssignClass(const TQClass_ObjectTypeUpdate& ASource);

private:
    std::unique_ptr<TQClass_ObjectType> FSourceObjectType;
    std::unique_ptr<TQClass_ObjectType> FDestObjectType;
};

// The pending updates of a database, an owning list of TQClass_ObjectTypeUpdate.
class TQClass_ObjectTypeUpdates : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeUpdates, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_ObjectTypeUpdate* Update(int AIndex) const;
    // A new entry with copies of the two object types.
    TQClass_ObjectTypeUpdate* AddUpdate(const TQClass_ObjectType& ASource, const TQClass_ObjectType& ADest);
};

} // namespace quarvo
