// The root of a compare result tree (Compare_CompareClasses). It has no items of its own; the comparison appends
// one result element per compared top object, and the caller frees the root with its tree.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_QuarvoCompareResult : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCompareResult, TQ_Quarvo)
};

} // namespace quarvo
