#include "definitions/RegisterClassIds_definitions.h"

#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_FieldDef.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_Strings.h"

namespace quarvo {

void RegisterClassIds_definitions() {
    RegisterQuarvoClass(TQClass_FieldDef::Class(), 327);
    RegisterQuarvoClass(TQClass_ObjectTypeInputCategory::Class(), 1316);
    RegisterQuarvoClass(TQClass_ObjectTypeInputCategories::Class(), 1317);
    RegisterQuarvoClass(TQClass_ObjectTypeVersionOptionSet::Class(), 1392);
    RegisterQuarvoClass(TQClass_ObjectTypeVersionOptionSets::Class(), 1393);
    RegisterQuarvoClass(TQClass_Strings::Class(), 1531);
}

} // namespace quarvo
