// The persisted classes of the layout elements, registered at start-up and by the shared test main.
#pragma once

namespace quarvo {

void RegisterClassIds_elements();

} // namespace quarvo
