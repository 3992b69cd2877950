#include "definitions/QuarvoGlobalRoots.h"

#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/text/TQClass_TranslationTypes.h"

#include <memory>

namespace quarvo {

void CreateGlobalRoots() {
    auto translationTypes = CreateRoot<TQClass_TranslationTypes>();
    delete GlobalTranslationTypes;
    GlobalTranslationTypes = translationTypes.release();

    delete TempFilesToDelete;
    TempFilesToDelete = new TStringList();

    auto client = std::make_unique<TQuarvoHTTP>();
    delete QuarvoHTTP;
    QuarvoHTTP = client.release();
}

void FreeGlobalRoots() {
    if (TempFilesToDelete) {
        for (const QString& fileName : *TempFilesToDelete) TryDeleteFile(fileName);
        delete TempFilesToDelete;
        TempFilesToDelete = nullptr;
    }
    delete QuarvoHTTP;
    QuarvoHTTP = nullptr;

    delete GlobalTranslationTypes;
    GlobalTranslationTypes = nullptr;
}

} // namespace quarvo
