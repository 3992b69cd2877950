#include "exchange/RegisterClassIds_exchange.h"

#include "core/TQ_ClassRegistry.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/TQFRM_SQLParam.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterClassIds_exchange() {
    RegisterQuarvoClass(TQClass_SQLParam::Class(), 1443);
    RegisterPropertyFrameClass(TQFRM_SQLParam::Class());
}

} // namespace quarvo
