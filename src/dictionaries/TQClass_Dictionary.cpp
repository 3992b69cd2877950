#include "dictionaries/TQClass_Dictionary.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Dictionary)

int TQClass_Dictionary::PARAMS_GetBreakProzent() const {
    return 60;
}

} // namespace quarvo
