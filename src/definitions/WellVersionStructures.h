// The plain structures that TQClass_ObjectTypeDefinitions::Well_PrepareVersions makes for the well-design versions
// of an object type ("$%ABST", "$%ABBL", "$%ABVF", "$%ABRT", "$%ABSE", "$%ABFI", "$%ABSP"). An object holds such
// tables, filled from its versions, but no database has one: they are neither read from nor written to a database.
#pragma once

#include <QString>

namespace quarvo {

// The descriptor (without regard to case) is one of those structures.
bool IsWellVersionStructure(const QString& ADescriptor);

} // namespace quarvo
