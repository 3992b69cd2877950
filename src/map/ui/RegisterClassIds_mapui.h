// The windows and property frames of the map user interface, registered at start-up and by the shared test main.
#pragma once

namespace quarvo {

void RegisterClassIds_mapui();

} // namespace quarvo
