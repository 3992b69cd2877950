// The persisted classes of the diagrams and their chart definitions, registered at start-up and by the shared test
// main.
#pragma once

namespace quarvo {

void RegisterClassIds_charts();

} // namespace quarvo
