// Object types of the system library as packages: deleting an object type with the measurement data types that
// came with it, and removing the first-generation object types that newer packages replace.
//
// All of it runs on the user-interface thread and works on the global holders of the system library
// (QuarvoSystemLibrary.h); without global object-type definitions nothing happens.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_ObjectType;

// With an object type: its SystemDataTypes are noted, the object type is deleted from the configuration of the
// global definitions (with or without its files, DeleteObjectTypeFromConfiguration), then each noted data type is
// deleted from the global measurement description, which is then written back to the system library folder so
// that the deletion lasts. The writers' errors pass on. Nothing for none.
void DeleteObjectType(const TQClass_ObjectType* AObjectType, bool ADeleteFiles);

// Deletes Q1BORLOG, Q1GRANLY, Q1GRACTN, Q1GRGRM, Q1GRPANL, Q1HVANE and Q1SPRING, in this order, each with its
// files, when the global definitions hold it.
void RemoveObsoleteObjectTypes();

} // namespace quarvo
