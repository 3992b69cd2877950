#include "tables/TQClass_CalcFormulas.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_CalcFormulas)

} // namespace quarvo
