// The class numbers of the cross-section classes and their start from the graphics window. Called once by start-up
// and by every test main, after the registrations of the folders below.
#pragma once

namespace quarvo {
void RegisterClassIds_sections();
} // namespace quarvo
