#include "analyses/RegisterClassIds_analyses.h"

#include "analyses/TQClass_Ostrel_Config.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"

namespace quarvo {

void RegisterClassIds_analyses() {
    RegisterQuarvoClass(TQClass_Ostrel_Config::Class(), 793);
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[TSystemLibraryHook::slh_LoadOstrelConfig] = &LoadOstrelConfig;
    hooks[TSystemLibraryHook::slh_FreeOstrelConfig] = &FreeOstrelConfig;
}

} // namespace quarvo
