// The classes and hooks of the map folder, registered at start-up and by the shared test main.
#pragma once

namespace quarvo {

void RegisterClassIds_map();

} // namespace quarvo
