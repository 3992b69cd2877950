// The converter's answers to the hook slots of lower folders.
#pragma once

namespace quarvo {

// Binds the area-of-use slots of the query hooks (EPSGBoundings_ValidatePoint and
// EPSGBoundings_ValidatePointInPolygon): each call asks a converter of its own.
void RegisterMapConvertHooks();

} // namespace quarvo
