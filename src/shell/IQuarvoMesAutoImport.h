// What the main window hands the automatic measurement import (the command of code 45), which lives in a higher
// folder: the main window finds it by a dynamic_cast on the new command window.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class IQuarvoMesAutoImport {
public:
    QUARVO_INTERFACE(IQuarvoMesAutoImport, "{9A4D2E71-5B3C-4F08-8E6A-1C7F3B2D9E54}")
    // The INI text of the import parameters; it may carry a password and is kept only for the run.
    virtual void SetParams(const QString& AParams) = 0;

protected:
    ~IQuarvoMesAutoImport() = default;
};

} // namespace quarvo
