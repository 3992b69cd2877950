// The site object as the in-memory tables below it see it. A table that holds no structure of its own finds the
// nearest object on its parent chain that implements this interface and asks it for the structure of its
// descriptor, so that the tables of one object share the data structures of the object's type.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class TQClass_TableStructure;

class IQuarvoObject {
public:
    QUARVO_INTERFACE(IQuarvoObject, "{52B311AC-4ACF-4B01-9259-B18505BFD4AA}")
    // The structure of the object type's data structures with that descriptor; none when the object has no
    // object-type parameters or no such structure. The object keeps it: callers never free it.
    virtual TQClass_TableStructure* FindSharedTableStructure(const QString& ADescriptor) const = 0;
    // Hands the values of an edited general-data record back to the object: a record, its table and the list of
    // field indexes to take (TQClass_Record, TQClass_Table, TQClass_IDList); other kinds raise a plain Exception.
    virtual void UpdateRecordFromGrid(TObject* ARecord, TObject* ATable, TObject* AFieldList) = 0;

protected:
    ~IQuarvoObject() = default;
};

} // namespace quarvo
