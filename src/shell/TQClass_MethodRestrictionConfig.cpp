#include "shell/TQClass_MethodRestrictionConfig.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MethodRestrictionConfig)

bool TQClass_MethodRestrictionConfig::MethodAvailable(int AMethodIdent) const {
    Q_UNUSED(AMethodIdent);
    return true;
}

} // namespace quarvo
