// The class numbers of the data-definition classes and the system library's hook slots of the data definitions.
// Called once by start-up and by every test main.
#pragma once

namespace quarvo {
void RegisterClassIds_definitions();
}
