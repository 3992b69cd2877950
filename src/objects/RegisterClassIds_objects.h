#pragma once

namespace quarvo {

// Registers the persisted classes of the site objects.
void RegisterClassIds_objects();

} // namespace quarvo
