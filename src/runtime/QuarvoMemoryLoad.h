// The program's memory gauge: the memory the process holds in percent of the memory that was available when the
// program started. Long loads read it now and then and stop before the machine runs out of memory.
#pragma once

#include <functional>

namespace quarvo {

// The resident memory of the process (/proc/self/statm) in percent of MemAvailable of /proc/meminfo, which is read
// once, on the first call (the program makes that call at its start). 0 when either cannot be read. While
// GetMemoryLoadPercentHook is set, its answer instead.
int GetMemoryLoadPercent();

// Replaces the gauge (tests count the reads and set the answer); empty for the real one.
inline std::function<int()> GetMemoryLoadPercentHook;

} // namespace quarvo
