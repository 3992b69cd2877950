#pragma once

namespace quarvo {

// Registers the classes of the ground-description standards under their class numbers and binds the slots of
// their registry (system-library loader and object-type definitions).
void RegisterClassIds_grounddescription();

} // namespace quarvo
