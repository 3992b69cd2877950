#include "map/RegisterClassIds_map.h"

namespace quarvo {

// The map folder has no persisted classes and no hooks of its own yet; the GIS kernel below it needs no
// registration (it starts on first use).
void RegisterClassIds_map() {}

} // namespace quarvo
