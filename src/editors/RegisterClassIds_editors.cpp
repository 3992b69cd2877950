#include "editors/RegisterClassIds_editors.h"

#include "core/TQ_ClassRegistry.h"
#include "editors/measurement/TQClass_ListCompareOptions.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"

namespace quarvo {

void RegisterClassIds_editors() {
    RegisterQuarvoClass(TQClass_ListCompareOptions::Class(), 842);
    RegisterQuarvoClass(TQClass_MesEdit_DatTypOptions::Class(), 848);
    RegisterQuarvoClass(TQClass_MesEdit_Options::Class(), 1334);
}

} // namespace quarvo
