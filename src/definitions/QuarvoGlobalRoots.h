// The global system objects that start-up creates and shut-down frees.
#pragma once

namespace quarvo {

// Creates the global system objects: GlobalTranslationTypes, a root table of translation types holding the built-in
// rows. Objects that exist already are replaced.
void CreateGlobalRoots();
// Frees the global system objects; their pointers are nil afterwards.
void FreeGlobalRoots();

} // namespace quarvo
