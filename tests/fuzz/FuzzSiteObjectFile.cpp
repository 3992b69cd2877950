// The class file of a site object ("Quarvo20-LOCOBJ"): the input is read into a new site object, as a stream of the
// current version or of the older generation. The program's own errors are the answer to damage; anything else is a
// finding. The string mode is back at UTF-16 after every read, and an object that was read stores and reads back.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto object = TQClass_QuarvoObject::Empty_Create();
    bool read = false;
    try {
        TQuarvoStream s(fuzz::Bytes(Data, Size));
        object->LoadQuarvoClassFromStream(s);
        read = true;
    } catch (const Exception&) {
    }
    if (StreamStringMode != 3) std::abort();
    if (!read) return 0;
    TQuarvoStream stored;
    object->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    TQClass_QuarvoObject::Empty_Create()->LoadQuarvoClassFromStream(stored);
    return 0;
}
