#pragma once

namespace quarvo {

// The classes of the geotechnical analyses and their system-library steps.
void RegisterClassIds_analyses();

} // namespace quarvo
