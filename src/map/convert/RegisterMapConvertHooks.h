// The converter's answers to the hook slots of lower folders.
#pragma once

namespace quarvo {

// Binds the area-of-use slots of the query hooks (EPSGBoundings_ValidatePoint and
// EPSGBoundings_ValidatePointInPolygon): each call asks a converter of its own. The attribute look-up
// (GISFieldValueAtPoint) keeps the files it opened; the terrain elevation opens its grid for each look-up.
void RegisterMapConvertHooks();
// Closes the files that the attribute look-up kept open.
void ForgetGISLookupFiles();

} // namespace quarvo
