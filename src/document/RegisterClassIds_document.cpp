#include "document/RegisterClassIds_document.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicElementar.h"

namespace quarvo {

void RegisterClassIds_document() {
    RegisterQuarvoClass(TQClass_GraphicBasic::Class(), 109);
    RegisterQuarvoClass(TQClass_GraphicElementar::Class(), 110);
    RegisterFrameKeyClass(TQFrame_BasicRectPos::Class());
    RegisterFrameKeyClass(TQFrame_SimpeGroupPos::Class());
    RegisterFrameKeyClass(TQFrame_ComplexGroupPos::Class());
}

} // namespace quarvo
