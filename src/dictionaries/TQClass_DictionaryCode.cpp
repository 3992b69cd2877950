#include "dictionaries/TQClass_DictionaryCode.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DictionaryCode)

void TQClass_DictionaryCode::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

} // namespace quarvo
