// The class registrations of every folder of the library, in their order: what the test main, the fuzz targets,
// the crash-test saver and the benchmarks call once at start, as the program's start-up does.
#pragma once

#include "config/RegisterClassIds_config.h"
#include "core/RegisterClassIds_core.h"
#include "database/object/RegisterClassIds_database.h"
#include "definitions/RegisterClassIds_definitions.h"
#include "queries/RegisterClassIds_queries.h"
#include "runtime/RegisterClassIds_runtime.h"
#include "tables/RegisterClassIds_tables.h"

namespace quarvo::test {

inline void RegisterAllClassIds() {
    RegisterClassIds_core();
    RegisterClassIds_runtime();
    RegisterClassIds_config();
    RegisterClassIds_tables();
    RegisterClassIds_definitions();
    RegisterClassIds_queries();
    RegisterClassIds_database();
}

} // namespace quarvo::test
