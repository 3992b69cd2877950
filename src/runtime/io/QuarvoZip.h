// ZIP archives: one-entry archives held in memory, archives of files and folders with names relative to a base
// folder, and unpacking into a folder, with progress and cancelling through the busy window. Entries are compressed
// with Deflate (method 8); archives of files and folders written with a password have every entry encrypted with
// WinZip AES-256 (the password's UTF-8 bytes), which common ZIP readers open with the password.
//
// Entry names use "/" and never begin with "/". Unpacking refuses an archive with an entry that would land outside
// the target folder ("../x", "/x", "C:/x", "a\..\..\x"; "\" counts as "/") before anything of it is written.
//
// Options of the file and folder operations (one byte):
//   ZipOptProgress    1  show the busy window captioned 5468 "Packing files..." (also when unpacking), maximum
//                        = entries + 1, one step per entry with its name shortened to 40 characters as action line
//   ZipOptAllowCancel 2  the user may cancel: the work stops before the next entry once ProgressCancelled is set
//                        (also without the window)
//   ZipOptFlat        4  unpacking only: every entry lands in the target folder itself, without its sub-folders
//   ZipOptForceShow   8  with ZipOptProgress: the window shows at once
//
// An entry is read up to the size its header states and no further: an entry whose data goes on past that size is a
// damaged archive.
//
// Errors: an archive without entries in UnzipStreamInPlace raises EQuarvoError 2916; every other failure (an
// unreadable or damaged archive, a missing file to pack, a full disk, a refused entry name, an entry too large to
// unpack into memory) raises EZipException with the library's text, or the file error of the platform layer. The
// busy window is stopped and the archive closed on the way out. Cancelling is no error.
#pragma once

#include "platform/Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

struct zip; // libzip's archive (zip_t)

namespace quarvo {

class TQuarvoStream;
class TStringList;

QUARVO_DECLARE_EXCEPTION(EZipException, Exception, "ZIP archive error")

inline constexpr quint8 ZipOptProgress = 1;
inline constexpr quint8 ZipOptAllowCancel = 2;
inline constexpr quint8 ZipOptFlat = 4;
inline constexpr quint8 ZipOptForceShow = 8;

// The largest entry, by the size its header states, that UnzipStreamInPlace unpacks into memory.
inline qint64 MaxZipEntrySize = 2LL * 1024 * 1024 * 1024;

// Replaces the stream's content by an archive holding the former content (from position 0) as one entry of that
// name; the position is 0 afterwards.
void ZipStreamInPlace(TQuarvoStream& Stream, const QString& EntryName);
// Replaces the stream's content (an archive) by the data of its first entry; further entries are ignored. An entry
// whose stated size is above MaxZipEntrySize is refused before anything is read. The position is 0 afterwards.
void UnzipStreamInPlace(TQuarvoStream& Stream);

// Writes a new archive (an existing one is replaced) with one entry per file, in list order. An entry is named by
// the file's path relative to BaseFolder when the file lies below it (compared without case), else by the file's
// full path. The archive is written under a temporary name beside it, synced to the disk and renamed over an
// existing one only when complete: a failure, a killed process or a power failure leaves the old archive whole. A
// cancelled archive is deleted: none is left behind. With a password every entry is encrypted (AES-256); an empty
// password writes a plain archive.
void ZipFileList(const TStringList& Files, const QString& BaseFolder, const QString& ArchiveFileName, quint8 Options,
                 const QString& Password = QString());
// ZipFileList with one file.
void ZipOneFile(const QString& FileName, const QString& BaseFolder, const QString& ArchiveFileName, quint8 Options);
// Every file at every depth of every folder (a folder text may hold several folders separated by ";"), then the
// further Files (may be null), packed by ZipFileList with the password. An empty folder list does nothing.
void ZipFolders(const TStringList& Folders, const TStringList* Files, const QString& BaseFolder,
                const QString& ArchiveFileName, quint8 Options, const QString& Password = QString());
// ZipFolders with one folder text and no further files.
void ZipFolder(const QString& Folder, const QString& BaseFolder, const QString& ArchiveFileName, quint8 Options);

// Unpacks every entry of the archive file into the target folder.
void UnzipFileToFolder(const QString& ArchiveFileName, const QString& TargetFolder, quint8 Options);
// Unpacks the archive held in the stream.
void UnzipStreamToFolder(TQuarvoStream& Stream, const QString& TargetFolder, quint8 Options);
// Unpacks the entries of an open archive in archive order into the target folder, creating their sub-folders
// (unless ZipOptFlat) and giving each file the entry's stored modification time. Existing files are replaced. A
// cancelled run keeps the entries unpacked so far.
void ExtractZipToFolder(zip* Archive, const QString& TargetFolder, quint8 Options);

// An archive written entry by entry from memory: opened with the archive's name, each entry added from its bytes
// (compressed with Deflate), and written by Close under a temporary name beside the archive, synced and renamed over
// an existing one only when complete. An archive that is never closed (or whose Close fails) leaves nothing behind
// and an existing archive of that name whole. The entries' bytes are kept until Close. A second entry of one name
// replaces the first.
class TZipEntryWriter {
public:
    explicit TZipEntryWriter(const QString& ArchiveFileName);
    ~TZipEntryWriter();
    TZipEntryWriter(const TZipEntryWriter&) = delete;
    TZipEntryWriter& operator=(const TZipEntryWriter&) = delete;

    // AStored keeps the entry uncompressed (as the media-type entry of an OpenDocument file must be).
    void AddEntry(const QString& EntryName, const QByteArray& Data, bool AStored = false);
    // Writes the archive; nothing when it is closed already.
    void Close();
    bool IsOpen() const { return static_cast<bool>(FState); }
    int EntryCount() const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// A whole archive read from bytes in memory: entries are found by their exact name and read whole. Opening bytes
// that are no archive raises EZipException; the reader keeps its own copy of the bytes while it lives.
class TZipMemoryReader {
public:
    explicit TZipMemoryReader(const QByteArray& Bytes);
    ~TZipMemoryReader();
    TZipMemoryReader(const TZipMemoryReader&) = delete;
    TZipMemoryReader& operator=(const TZipMemoryReader&) = delete;

    // The entry's index, -1 when the archive has none of that name.
    qint64 FindEntry(const QString& EntryName) const;
    // The entry's data. A missing entry, one whose stated size is above MaxZipEntrySize (refused before anything is
    // read) and damaged data raise EZipException.
    QByteArray ReadEntry(const QString& EntryName) const;
    int EntryCount() const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

} // namespace quarvo
