/*
 * Holds the hook table, built empty on the first call.
 */
#include "queries/ui/QueryWindowHooks.h"

namespace quarvo {

TQueryWindowHooks& QueryWindowHooks() {
    static TQueryWindowHooks Hooks;
    return Hooks;
}

} // namespace quarvo
