// The restrictions of commands to groups and users. This is the small form that the command lists of the tree nodes
// ask: it holds no restriction entries yet (the system administration fills them when it loads
// MethodRestrictions.set), so every command is available.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_MethodRestrictionConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MethodRestrictionConfig, TQ_Quarvo)
public:
    // True when the command has no restriction entry, which holds for every command while there are no entries.
    bool MethodAvailable(int AMethodIdent) const;
};

// The restrictions of the system configuration, which the command lists of the tree nodes ask; null while none are
// loaded, and then every command is available.
inline TQClass_MethodRestrictionConfig* QuarvoMethodRestrictions = nullptr;

} // namespace quarvo
