// The filter file of the system library (IMEXFLTR.SYS, "Quarvo20-IXFLTS"), read by the loader's older-generation
// reader (LoadImportExportFilters) from the configured system library folder. Its errors (1626, 1629, 1630 under
// 1686) are the answer to damage.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "definitions/QuarvoSystemLibrary.h"

#include <QDir>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static const bool configured = [] {
        const QString f = fuzz::HomeFolder() + QStringLiteral("/SYSLIB/");
        QDir().mkpath(f);
        if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        QuarvoConfig->GetConfigSystem()->SyslibFolder = f;
        return true;
    }();
    (void)configured;
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    fuzz::WriteInputFile(QStringLiteral("SYSLIB/IMEXFLTR.SYS"), bytes);
    try {
        LoadImportExportFilters();
    } catch (const EQuarvoError&) {
    }
    if (StreamStringMode != 3) std::abort();
    return 0;
}
