// Pasted "CFQuarvoGraph" data: the input as the clipboard bytes of copied elements, read into an element list as a
// headerless class stream, and pasted into a document as the paste command does. The program's own errors are the
// answer to damage; a list that was read stores again, and a refused paste leaves the document without a new
// element.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

namespace {

void ReadList(const QByteArray& AInput) {
    TQuarvoStream pasted(AInput);
    auto elements = CreateRoot<TQClass_GraphicObjects>();
    try {
        elements->LoadQuarvoClassFromStream(pasted);
    } catch (const Exception&) {
        return;
    }
    TQuarvoStream stored;
    elements->SaveQuarvoClassToStream(stored);
}

void PasteIntoDocument(const QByteArray& AInput) {
    auto document = CreateRoot<TQClass_Graphic>();
    try {
        document->PasteGraphElements(AInput);
    } catch (const Exception&) {
        if (document->GraphicObjects()->Count() != 0) abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray input = fuzz::Bytes(Data, Size);
    ReadList(input);
    PasteIntoDocument(input);
    return 0;
}
