// The kernel configuration file OstrelConfig.set, read as at start-up: with its header (older major versions with
// one-byte strings), without one (refused), or newer (refused). A broken file raises the reader's error; what loads
// is saved and read back to the same bytes. The one-byte string mode never outlives the read.
#include "FuzzInit.h"

#include "analyses/TQClass_Ostrel_Config.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"

#include <cstdlib>
#include <exception>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("OstrelConfig.set"), fuzz::Bytes(Data, Size));
    auto configuration = CreateRoot<TQClass_Ostrel_Config>();
    try {
        configuration->LoadQuarvoClassFromFile(file, false);
    } catch (const std::exception&) {
        if (StreamStringMode != 3) std::abort();
        return 0;
    }
    if (StreamStringMode != 3) std::abort();
    TQuarvoStream saved;
    configuration->SaveQuarvoClassToStream(saved);
    saved.SetPosition(0);
    auto back = CreateRoot<TQClass_Ostrel_Config>();
    back->LoadQuarvoClassFromStream(saved);
    TQuarvoStream again;
    back->SaveQuarvoClassToStream(again);
    if (again.Bytes() != saved.Bytes()) std::abort();
    return 0;
}
