// File and folder helpers: file names, listings of files by masks, and the test whether this computer may run the
// service instance.
#pragma once

#include <QString>

namespace quarvo {

class TStringList;

// The name of a file without its folder and without its extension ("/a/b/calc.qlo" and "C:\a\calc.qlo" give
// "calc").
QString FileNameWithoutExt(const QString& FileName);

// Lists the files of the folders that match the masks. Folders and Masks are lists separated by ";" (parts trimmed,
// empty parts dropped); folders are read as local paths (ToLocalPath) and a folder that does not exist is skipped.
// A mask ("*.CON", "a?.txt") matches file names without regard to case. With WithSubFolders the files at every depth
// below each folder are listed, else the top folder only. List is replaced by the full paths found, sorted without
// regard to case and free of repetitions. An empty Folders leaves List as it was.
void FindFilesByMasks(const QString& Folders, const QString& Masks, TStringList& List, bool WithSubFolders);

// Whether this computer may run the service instance: true only when its host name (or the host name up to its
// first ".") is one of the names of the installation's list of service hosts, the registry value "ServiceMachines"
// of the key "System" (names separated by ",", compared without regard to case). False when the list is missing or
// empty.
bool IsServiceMachine();

} // namespace quarvo
