// What the main window hands the database structure window (command 12), which lives in a higher folder: the start
// hook of code 85 finds it by a dynamic_cast on the new command window.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class IQuarvoObjectTypeUpdatesDB {
public:
    QUARVO_INTERFACE(IQuarvoObjectTypeUpdatesDB, "{8C2F4A17-3B6E-4D59-A1E0-7F93C25D4B86}")
    // The database that opening refused: the window works on it instead of the selected node.
    virtual void SetForceDatabaseName(const QString& ADatabaseName) = 0;

protected:
    ~IQuarvoObjectTypeUpdatesDB() = default;
};

} // namespace quarvo
