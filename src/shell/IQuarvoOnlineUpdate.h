// What the main window hands the online update window (command 108), which lives in a higher folder: the start
// hook of codes 68 and 74 finds it by a dynamic_cast on the new command window.
#pragma once

#include "platform/ClassInfo.h"

namespace quarvo {

class IQuarvoOnlineUpdate {
public:
    QUARVO_INTERFACE(IQuarvoOnlineUpdate, "{5B0E8C3A-7D21-4F6E-9A43-2C8D1E6F7B90}")
    // Code 68: the window finishes the interrupted update of the local build list.
    virtual void SetDoFinishOnlineUpdate(bool AValue) = 0;
    // Code 74: the window runs the whole update before it is shown.
    virtual void SetDoOnlineUpdate(bool AValue) = 0;

protected:
    ~IQuarvoOnlineUpdate() = default;
};

} // namespace quarvo
