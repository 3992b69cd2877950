#include "definitions/QuarvoGlobalRoots.h"

#include "runtime/text/TQClass_TranslationTypes.h"

namespace quarvo {

void CreateGlobalRoots() {
    auto translationTypes = CreateRoot<TQClass_TranslationTypes>();
    delete GlobalTranslationTypes;
    GlobalTranslationTypes = translationTypes.release();
}

void FreeGlobalRoots() {
    delete GlobalTranslationTypes;
    GlobalTranslationTypes = nullptr;
}

} // namespace quarvo
