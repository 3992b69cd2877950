#include "definitions/QuarvoGlobalRoots.h"

#include "definitions/QuarvoSystemLibrary.h"

namespace quarvo {

void CreateGlobalRoots() {
    SystemLibraryHooks().RunRange(TSystemLibraryHook::slh_CreateTranslationTypes,
                                  TSystemLibraryHook::slh_CreateDefaultBrushStyles);
}

void FreeGlobalRoots() {
    SystemLibraryHooks().RunRange(TSystemLibraryHook::slh_FreeApplication,
                                  TSystemLibraryHook::slh_FreeTranslationTypes);
}

} // namespace quarvo
