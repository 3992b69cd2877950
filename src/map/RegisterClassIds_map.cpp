#include "map/RegisterClassIds_map.h"

#include "map/convert/RegisterMapConvertHooks.h"

namespace quarvo {

// The map folder has no persisted classes yet; it fills the hooks through which lower folders reach the format
// converter. The GIS kernel below it needs no registration (it starts on first use).
void RegisterClassIds_map() {
    RegisterMapConvertHooks();
}

} // namespace quarvo
