#include "editors/RegisterClassIds_editors.h"

#include "editors/measurement/TQFRM_MeasurementDataType.h"
#include "editors/measurement/TQFRM_MeasurementFieldDef.h"
#include "editors/measurement/TQFRM_ParameterViews.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterClassIds_editors() {
    RegisterPropertyFrameClass(TQFRM_MeasurementDataType::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementDataTypeLoadOptions::Class());
    RegisterPropertyFrameClass(TQFRM_ParameterViews::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDef_FieldUnit::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementFieldDef::Class());
}

} // namespace quarvo
