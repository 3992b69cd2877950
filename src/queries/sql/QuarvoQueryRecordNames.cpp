/*
 * Hands out one shared function slot, empty until bound, by reference.
 */
#include "queries/sql/QuarvoQueryRecordNames.h"

namespace quarvo {

TQuarvoQueryTranslateRecordData& QuarvoQueryTranslateRecordData() {
    static TQuarvoQueryTranslateRecordData Slot;
    return Slot;
}

} // namespace quarvo
