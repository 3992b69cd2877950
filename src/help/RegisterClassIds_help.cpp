/*
 * Stores a factory; the help service itself is built only when that factory is called.
 */
#include "help/RegisterClassIds_help.h"

#include "help/TQ_QuarvoHelpService.h"

namespace quarvo {

void RegisterClassIds_help() {
    QuarvoHelperFactory = [] { return std::unique_ptr<TQ_QuarvoHelper>(std::make_unique<TQ_QuarvoHelpService>()); };
}

} // namespace quarvo
