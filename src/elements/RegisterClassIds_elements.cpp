#include "elements/RegisterClassIds_elements.h"

#include "core/QuarvoFrameKeys.h"
#include "elements/TQClass_PDF_Settings.h"

namespace quarvo {

void RegisterClassIds_elements() {
    // stored only as class XML: known by its name, for its property frame
    RegisterFrameKeyClass(TQClass_PDF_Settings::Class());
}

} // namespace quarvo
