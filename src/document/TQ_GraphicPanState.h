// Two program-wide values of the drawing: while a drawing surface pans, map pictures skip drawing their map and add
// their extent to the deferred map rectangle instead; the surface redraws that rectangle once when the pan ends.
#pragma once

#include "base/Q3_TCGraphics.h"

namespace quarvo {

inline bool PanInProgress = false;
// World rectangle; empty (width and height below 1) when nothing waits.
inline TRect DeferredMapRect;

} // namespace quarvo
