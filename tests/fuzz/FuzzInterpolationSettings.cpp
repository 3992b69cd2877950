// The interpolation's settings file (".mic"): a class file with its header, read as the host reads a stored
// generator. The program's errors are the answer to damage; anything else is a finding. Settings that read have
// every child, answer their start check without a preview, and store and read back.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("FUZZ.mic"), fuzz::Bytes(Data, Size));
    auto settings = CreateRoot<TQClass_VYRA_Interpolation>();
    try {
        settings->LoadQuarvoClassFromFile(file, true);
    } catch (const Exception&) {
        return 0;
    }
    if (!settings->VYRA_GeneratorWorkExtent() || !settings->VYRA_InterpolIDW() || !settings->VYRA_InterpolKriging() ||
        !settings->VYRA_InterpolSpline() || !settings->VYRA_InterpolHeatMap())
        std::abort();
    settings->CanExecuteHint();
    settings->Execute();
    TFileSuggestions suggestions;
    settings->GetSuggestionSaveFileNames(suggestions);
    TQuarvoStream stored;
    settings->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    auto reread = CreateRoot<TQClass_VYRA_Interpolation>();
    reread->LoadQuarvoClassFromStream(stored);
    if (reread->NumericFieldName() != settings->NumericFieldName() ||
        reread->InterpolationType() != settings->InterpolationType())
        std::abort();
    return 0;
}
