// Object types from the update server (the setting UpdateServer, "https://host[:port][/path]"): below its path
// "/objecttypes/10.1/" lie the package list "ObjectTypesAll.zip", the version list "ObjectTypeVersions.zip" (the
// online versions holder as its first entry), one package "<folder>.zip" per object type, and "ObjectTypes.sha256"
// with one line per archive: 64 lower-case hex digits of its SHA-256, a blank, its size in bytes, a blank and its
// file name.
//
// Every archive is checked against its line before anything of it is unpacked: a name the list lacks, a body longer
// than its size (the transfer stops there), another size or another digest is refused with the failed-transfer
// error followed by the line "The downloaded file does not match its published size and checksum.". A file name
// taken from downloaded data must be a package name (IsPackageName) ending with ".zip", and a folder name a package
// name, before any request. Without an update server nothing is requested: the calls raise the failed-transfer
// error (the address, CR LF CR LF, 3015, CR LF CR LF, 5444 with 5451), and the silent check answers false.
//
// All of it runs on the user-interface thread; the HTTP client waits in a nested event loop, so a handler of
// AddDownloadUpdate and the cancel of the busy window may run during a transfer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace quarvo {

class TQClass_ObjectTypeUpdates;
class TStringList;

// One line of the checksum list: the SHA-256 as 64 lower-case hex digits and the size in bytes.
struct TPublishedArchive {
    QByteArray Digest;
    qint64 Size = 0;
};
// The lines of a checksum list by file name; a line that is not 64 lower-case hex digits, a blank, a size of digits,
// a blank and a name is passed over, and of two lines for one name the later counts.
std::map<QString, TPublishedArchive> ParseObjectTypeChecksums(const QByteArray& AList);

// Downloads the package list into an owner-only work folder whose last name is "ObjectTypesAll" (removed in every
// case), lists its object types for installation and installs each listed descriptor in the given order from its
// downloaded package into the system library (with layouts), with the progress window captioned 1994. Without any
// object type in the list: message 5450 with caption 5855 and false. A descriptor without entry raises 4610 with it,
// CR LF and 2909; object types installed before it stay. True when at least one was installed; then main-window
// command 70 is posted also when a later step fails.
bool InstallObjectTypesFromWeb(const TStringList& AObjectTypes);

// Downloads each named archive of the object-type folder, checked against the checksum list (read once), and
// unpacks it into ATargetFolder, with the progress caption; the names as the package files above. False when a
// transfer was stopped; the archives unpacked before stay.
bool DownloadObjectTypeArchives(const QStringList& AFileNames, const QString& ATargetFolder, quint16 ACaption);

// Downloads the package of every pending update once into a sub-folder of the work folder named after the package
// file without its extension, then installs each update's object type (the descriptor of its source object type)
// from the folder of the first LTPDEF.SYS found below its sub-folder, without layouts. The work folder is removed in
// every case.
void ApplyObjectTypeUpdates(const TQClass_ObjectTypeUpdates& AUpdates);

// Reads the online versions (progress caption 1982) and fills the global list of pending updates:
//  - without ARefreshOnly the list is emptied first; then for every object type of the global definitions in order
//    (descriptors taken before the walk, each looked up again): with AbortDownload set the list is emptied and the
//    answer is false; an online version higher than the installed one appends an update (copies of both object
//    types, the package file of the online list); AddDownloadUpdate is raised for every object type with an online
//    version;
//  - with ARefreshOnly every pending update whose source object type is online gets a copy of the online object
//    type as destination.
// With ASilent the busy window's download display is suppressed and a failed download ends the check quietly;
// otherwise the error passes on. True when the list of pending updates is not empty; false without the list.
bool CheckObjectTypeUpdates(bool ASilent, bool ARefreshOnly);

} // namespace quarvo
