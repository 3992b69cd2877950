/*
 * Creates the hook table on the first call, whichever subsystem asks first.
 */
#include "queries/QuarvoQueryHooks.h"

namespace quarvo {

TQuarvoQueryHooks& QuarvoQueryHooks() {
    static TQuarvoQueryHooks hooks;
    return hooks;
}

} // namespace quarvo
