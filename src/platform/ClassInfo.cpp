#include "platform/ClassInfo.h"

namespace quarvo {

bool ClassInfo::InheritsFrom(const ClassInfo* c) const {
    if (!c) return false;
    for (const ClassInfo* p = this; p; p = p->Parent)
        if (p == c) return true;
    return false;
}

} // namespace quarvo
