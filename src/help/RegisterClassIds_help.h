#pragma once

namespace quarvo {

// Registers the help service as the program's helper (QuarvoHelperFactory).
void RegisterClassIds_help();

} // namespace quarvo
