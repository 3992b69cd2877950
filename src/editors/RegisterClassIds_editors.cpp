#include "editors/RegisterClassIds_editors.h"

#include "editors/measurement/TQFRM_MeasurementDataType.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterClassIds_editors() {
    RegisterPropertyFrameClass(TQFRM_MeasurementDataType::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementDataTypeLoadOptions::Class());
}

} // namespace quarvo
