// Pasted "CFQuarvoGraph" data: the input as the clipboard bytes of copied elements, read into an element list as a
// headerless class stream. The program's own errors are the answer to damage; a list that was read stores again.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Exceptions.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    TQuarvoStream pasted(fuzz::Bytes(Data, Size));
    auto elements = CreateRoot<TQClass_GraphicObjects>();
    try {
        elements->LoadQuarvoClassFromStream(pasted);
    } catch (const Exception&) {
        return 0;
    }
    TQuarvoStream stored;
    elements->SaveQuarvoClassToStream(stored);
    return 0;
}
