#include "config/RegisterClassIds_config.h"

#include "config/TQClass_DataseqCalculations.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_ClassRegistry.h"

namespace quarvo {

void RegisterClassIds_config() {
    RegisterQuarvoClass(TQClass_QuarvoConfig::Class(), 731);
    RegisterQuarvoClass(TQClass_QuarvoConfigSystem::Class(), 732);
    RegisterQuarvoClass(TQClass_QuarvoConfigSpecialFunctions::Class(), 733);
    RegisterQuarvoClass(TQClass_QuarvoConfigDatabase::Class(), 734);
    RegisterQuarvoClass(TQClass_DataseqCalculation::Class(), 881);
    RegisterQuarvoClass(TQClass_DataseqCalculations::Class(), 882);
    RegisterQuarvoClass(TQClass_QuarvoConfigDictionaryEdit::Class(), 889);
    RegisterQuarvoClass(TQClass_QuarvoConfigInputCategories::Class(), 1318);
}

} // namespace quarvo
