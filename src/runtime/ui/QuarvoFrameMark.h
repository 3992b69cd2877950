#pragma once

// The property and command frames (ui/frames) set this dynamic property on themselves, so that the runtime layer,
// which does not see their classes, tells them from the panels, labels and views that are QFrames too
// (FindParentFrame).
namespace quarvo {

inline constexpr char QuarvoFrameMark[] = "quarvoFrame";

} // namespace quarvo
