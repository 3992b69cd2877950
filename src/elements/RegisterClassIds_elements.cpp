#include "elements/RegisterClassIds_elements.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_PDF_Settings.h"

namespace quarvo {

void RegisterClassIds_elements() {
    RegisterQuarvoClass(TQClass_DrawRectangle::Class(), TQClass_DrawRectangle::ClassNumber);
    // stored only as class XML: known by its name, for its property frame
    RegisterFrameKeyClass(TQClass_PDF_Settings::Class());
}

} // namespace quarvo
