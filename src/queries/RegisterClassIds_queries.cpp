#include "queries/RegisterClassIds_queries.h"

#include "core/TQ_ClassRegistry.h"
#include "queries/TQClass_QQQuery.h"

namespace quarvo {

void RegisterClassIds_queries() {
    RegisterQuarvoClass(TQClass_QQQuery::Class(), 416);
}

} // namespace quarvo
