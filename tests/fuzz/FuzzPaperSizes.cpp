// The user paper sizes: the input as PAPERSIZES.SYS through the start-up loader. The loader's errors are the answer
// to damage; a loaded list must name page sizes and store again.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "platform/Exceptions.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("PAPERSIZES.SYS"), fuzz::Bytes(Data, Size));
    std::unique_ptr<TQClass_SystemPaperSizes> sizes;
    try {
        sizes = LoadSystemPaperSizes(file);
    } catch (const Exception&) {
        return 0;
    }
    sizes->FindNameBySize(210, 297);
    sizes->FindNameBySize(500, 700);
    TQuarvoStream stored;
    sizes->SaveQuarvoClassToStream(stored);
    return 0;
}
