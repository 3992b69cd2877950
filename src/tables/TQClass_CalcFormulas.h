// The calculated-field formulas of a table structure or measurement data type (class 823). Declared here as the
// collection that the code-scanner configuration owns; the formulas themselves, their stream identifier and their
// evaluation join it with the calculated fields.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_CalcFormulas : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CalcFormulas, TQ_Quarvo)
};

} // namespace quarvo
