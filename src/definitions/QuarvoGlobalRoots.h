// The global roots that the main window creates before the system library and frees after it. Each root is
// reached through its slot of the system library's hook table (definitions/QuarvoSystemLibrary.h); an empty slot
// is skipped.
#pragma once

namespace quarvo {

class TStringList;

// The temporary folders to remove at program end: created empty by CreateGlobalRoots; FreeGlobalRoots removes
// every listed folder with its content (a folder that cannot be removed is skipped without a message) before it
// frees the list.
inline TStringList* TempFolderList = nullptr;

// Creates the global roots, in order: the translation types, the application object, the structure definition,
// the system structures, the list of temporary folders, the list of temporary files (TempFilesToDelete), the HTTP
// client, the quick-view layouts and their lock, and the default colour, pen-style and brush-style palettes. A root
// that exists already is replaced.
void CreateGlobalRoots();
// Frees them, in order: the application object, the structure definition, the system structures, the list of
// temporary folders (removing its folders), the list of temporary files (deleting its files; a file that cannot be
// deleted is skipped), the HTTP client, the quick-view layouts, the palettes, and last the translation types.
// Their pointers are nil afterwards.
void FreeGlobalRoots();

} // namespace quarvo
