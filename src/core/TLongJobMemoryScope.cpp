#include "core/TLongJobMemoryScope.h"

namespace quarvo {

namespace {
// The long-job scopes open on this thread.
thread_local int LongJobDepth = 0;
} // namespace

TLongJobMemoryScope::TLongJobMemoryScope() noexcept {
    ++LongJobDepth;
}

TLongJobMemoryScope::~TLongJobMemoryScope() {
    if (--LongJobDepth == 0) ReleaseFreedMemory();
}

} // namespace quarvo
