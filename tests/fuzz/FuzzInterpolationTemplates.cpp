// The surface-interpolation template file InterpolationTemplates.set, read as the program reads it. A broken file
// raises the reader's error; an outdated one is refused (first input byte even) or moved to its backup (odd), which
// is removed again. What loads is saved and read back to the same bytes. The one-byte string mode never outlives
// the read.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "map/ui/interpolation/TQ_InterpolationExport.h"
#include "platform/ScopedValue.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QFile>
#include <cstdlib>
#include <exception>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("InterpolationTemplates.set"), fuzz::Bytes(Data, Size));
    const bool moveOutdated = Size > 0 && (Data[0] & 1) != 0;
    ScopedValue silent(SilentAutomation, !moveOutdated);
    ExecModalHandler = [](QDialog&) { return int(mrYes); };
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    bool loaded = true;
    try {
        exporter->LoadQuarvoClassFromFile(file, true);
    } catch (const std::exception&) {
        loaded = false;
    }
    ExecModalHandler = nullptr;
    QFile::remove(ReplaceFileExt(file, QStringLiteral(".bak")));
    if (StreamStringMode != 3) std::abort();
    if (!loaded) return 0;
    TQuarvoStream saved;
    exporter->SaveQuarvoClassToStream(saved);
    saved.SetPosition(0);
    auto back = CreateRoot<TQClass_InterpolationExport>();
    back->LoadQuarvoClassFromStream(saved);
    TQuarvoStream again;
    back->SaveQuarvoClassToStream(again);
    if (again.Bytes() != saved.Bytes()) std::abort();
    return 0;
}
