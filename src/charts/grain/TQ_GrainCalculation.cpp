/*
 * Registers an integer as property 1 and a real as property 2, setting no default for either.
 */
#include "charts/grain/TQ_GrainCalculation.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainCalculation)

void TQClass_GrainCalculation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyReal>(2);
}

} // namespace quarvo
