// The system's object-type definitions of a test: a copy of a fixture's definitions placed in the global, which the
// state reset after each test frees.
#pragma once

#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"

namespace quarvo::test {

inline void SetGlobalObjectTypeDefinitions(const TQClass_ObjectTypeDefinitions& ADefinitions) {
    auto copy = CreateRoot<TQClass_ObjectTypeDefinitions>();
    copy->AssignClass(&ADefinitions);
    QuarvoObjectTypeDefinitions = copy.release();
}

} // namespace quarvo::test
