/*
 * Creates the five stored items, giving the two numeric ones a zero only when they were missing,
 * and clears CalcAll at runtime initialisation so that a loaded value is overwritten.
 */
#include "editors/measurement/TQClass_ListCompareOptions.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ListCompareOptions)

void TQClass_ListCompareOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyWord16>(4)) SetPVWord16(4, 0);
    if (InitProperty<TQ_PropertyWord32>(5)) SetPVWord32(5, 0);
}

void TQClass_ListCompareOptions::InitRuntime() {
    inherited::InitRuntime();
    SetCalcAll(false);
}

} // namespace quarvo
