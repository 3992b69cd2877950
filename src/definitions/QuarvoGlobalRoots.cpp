#include "definitions/QuarvoGlobalRoots.h"

#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/text/TQClass_TranslationTypes.h"

namespace quarvo {

void CreateGlobalRoots() {
    auto translationTypes = CreateRoot<TQClass_TranslationTypes>();
    delete GlobalTranslationTypes;
    GlobalTranslationTypes = translationTypes.release();

    delete TempFilesToDelete;
    TempFilesToDelete = new TStringList();
}

void FreeGlobalRoots() {
    if (TempFilesToDelete) {
        for (const QString& fileName : *TempFilesToDelete) TryDeleteFile(fileName);
        delete TempFilesToDelete;
        TempFilesToDelete = nullptr;
    }

    delete GlobalTranslationTypes;
    GlobalTranslationTypes = nullptr;
}

} // namespace quarvo
