// Layout and graphic files: the input is loaded into a graphic document as a .QLO file is. The program's own
// errors are the answer to damage, and then the document is what it was; anything else is a finding. A document
// that was read stores and reads back, and the string mode is back at UTF-16 after every read.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "document/TQClass_Graphic.h"
#include "platform/Exceptions.h"

#include <QFile>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString path = fuzz::WriteInputFile(QStringLiteral("Input.QLO"), fuzz::Bytes(Data, Size));
    auto document = CreateRoot<TQClass_Graphic>();
    document->SetDescription(QStringLiteral("before"));
    bool read = false;
    try {
        document->LoadFromFileExt(path);
        read = true;
    } catch (const Exception&) {
        // a failed load leaves the document as it was
        if (document->Description() != QStringLiteral("before") || !document->IsNewGraph) std::abort();
    }
    if (StreamStringMode != 3) std::abort();
    if (!read) return 0;
    const QString stored = fuzz::WriteInputFile(QStringLiteral("Stored.QLO"), QByteArray());
    document->SaveToFile(stored);
    CreateRoot<TQClass_Graphic>()->LoadFromFileExt(stored);
    return 0;
}
