// Input masks (".QBM") and the input-mask registration (MSKREG.SYS): the input after its first byte is read as a
// class file of a mask (first byte even) or of a registration (odd), with the header checked, through the current
// and the older-generation readers that the stored major version chooses. The class-file errors are the answer to
// damage; anything else is a finding. Whatever a read left in the object must store and read back.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "platform/Exceptions.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const bool registration = (Data[0] % 2) != 0;
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.qbm"), fuzz::Bytes(Data + 1, Size - 1));
    const auto newObject = [registration]() -> std::unique_ptr<TQ_Quarvo> {
        if (registration) return CreateRoot<TQClass_InputMaskRegistration>();
        return CreateRoot<TQClass_Mask>();
    };
    auto object = newObject();
    try {
        object->LoadQuarvoClassFromFile(file, true);
    } catch (const Exception&) {
    }
    TQuarvoStream stored;
    object->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    newObject()->LoadQuarvoClassFromStream(stored);
    return 0;
}
