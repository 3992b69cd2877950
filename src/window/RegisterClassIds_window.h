// The classes and windows of the graphics window, registered at start-up and by the shared test main.
#pragma once

namespace quarvo {

void RegisterClassIds_window();

} // namespace quarvo
