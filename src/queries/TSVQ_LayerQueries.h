// The registry of layer-query files: the search path (the query-definition folder of the configuration and the
// user's own folders, remembered in the registry under "ChildWindows\QLQEDIT", section "SearchPath", values "P0",
// "P1", ...) and the files "*.QLQ" found there. The layer queries themselves are not loaded here yet: this version
// of the registry lists files only.
#pragma once

#include "platform/StringList.h"

#include <QString>

namespace quarvo {

class TSVQ_LayerQueries {
public:
    // The query-definition folder of the configuration; empty without a configuration.
    static QString GetSystemFolder();
    // The folders searched, separated by ";": the system folder, then the user's folders (at most 100, up to the
    // first empty one). The user's folders are read from the registry when first needed.
    QString SearchFolders() const;
    // When DoNewSearch is set (it stays set), FileNames is rebuilt: every "*.QLQ" file of each folder of the search
    // path (no sub-folders; a missing folder is skipped), full paths sorted without regard to case, each once. A
    // failing search raises the program's error with the added text 4401 naming the search path, and FileNames
    // stays empty.
    const TStringList& GetFileNames();
    const TStringList& FileNames() const { return FFileNames; }

    // Set from creation on; the object manager sets it again before it shows the files anew.
    bool DoNewSearch = true;

private:
    TStringList FFileNames;
    mutable QString FSearchFolders;
    mutable bool FSearchFoldersRead = false;
};

// The program's layer-query registry; null until the system library's loader makes it.
inline TSVQ_LayerQueries* QuarvoLayerQueries = nullptr;

} // namespace quarvo
