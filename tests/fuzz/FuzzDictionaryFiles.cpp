// The dictionary files: the input after its first byte is read as DICREG.SYS into a dictionary registration (even
// first byte) or as a dictionary file into a dictionary (odd), as a class file with its header checked; both the
// current format and the older registration format are reached. The program's own errors are the answer to damage;
// anything else is a finding. A read that succeeds must store and read back without error, and the string mode is
// the normal one afterwards.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const bool registration = Data[0] % 2 == 0;
    const auto newObject = [registration]() -> std::unique_ptr<TQ_Quarvo> {
        if (registration) return CreateRoot<TQClass_DictionaryRegistration>();
        return CreateRoot<TQClass_Dictionary>();
    };
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.sys"), fuzz::Bytes(Data + 1, Size - 1));
    auto object = newObject();
    bool loaded = false;
    try {
        object->LoadQuarvoClassFromFile(file, true);
        loaded = true;
    } catch (const Exception&) {
    }
    if (StreamStringMode != 3) std::abort();
    if (!loaded) return 0;
    TQuarvoStream stored;
    object->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    newObject()->LoadQuarvoClassFromStream(stored);
    return 0;
}
