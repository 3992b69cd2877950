// The persisted classes of the borehole logs, registered at start-up and by the shared test main.
#pragma once

namespace quarvo {

void RegisterClassIds_logs();

} // namespace quarvo
