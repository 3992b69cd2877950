// Steps of the shell's shut-down that belong to higher folders: the folder that owns the state binds its slot in its
// registration function; an empty slot is skipped.
#pragma once

#include <functional>

namespace quarvo {

// Writes the quick-view layout configuration of the graphics window (bound by the document folder).
inline std::function<void()> WriteQuickViewRegConfigHook;

} // namespace quarvo
