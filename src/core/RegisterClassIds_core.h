// The class numbers of the core classes. Called once by start-up and by every test main, before any persisted
// object is loaded or stored.
#pragma once

namespace quarvo {
void RegisterClassIds_core();
}
