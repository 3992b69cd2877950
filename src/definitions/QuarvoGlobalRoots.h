// The global system objects that start-up creates and shut-down frees.
#pragma once

namespace quarvo {

// Creates the global system objects, in this order: GlobalTranslationTypes, a root table of translation types
// holding the built-in rows; TempFilesToDelete, the empty list of temporary files to delete at program end; QuarvoHTTP,
// the program-wide HTTP client. Objects that exist already are replaced (a list that is replaced is freed without
// deleting its files).
void CreateGlobalRoots();
// Frees the global system objects; their pointers are nil afterwards. Every file listed in TempFilesToDelete is
// deleted before the list is freed (a file that cannot be deleted is skipped), then the HTTP client is freed.
void FreeGlobalRoots();

} // namespace quarvo
