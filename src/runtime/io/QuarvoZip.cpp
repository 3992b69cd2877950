/*
 * Packs files, folders and byte blocks into zip archives and unpacks them again through libzip, on
 * disk or in memory. The folder functions gather a file list for ZipFileList, which registers one
 * lazy source per file; libzip pulls the data through those sources only when the archive is
 * closed. Archives on disk are built under a temporary name beside the target and renamed over it
 * at the end, so a failed write leaves the old archive alone. Both unpacking paths to a folder
 * meet in ExtractZipToFolder, which checks the entry names first and then copies entry by entry.
 * TZipEntryWriter and TZipMemoryReader offer the same work step by step, and libzip errors become
 * EZipException through the ZipError overloads.
 */
#include "runtime/io/QuarvoZip.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/TQAction.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace quarvo {

namespace {

// Bounds the memory used per copy step, whatever size an entry has.
constexpr qint64 CopyBlockSize = 1048576;

using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The result of zip_fclose is dropped, because read errors have already been reported by zip_fread
// in CopyEntry.
struct ZipFileCloser {
    void operator()(zip_file_t* File) const { zip_fclose(File); }
};
using ZipEntryFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

// The text is copied into the exception, so the caller may finish the error object right after
// this call.
EZipException ZipError(zip_error_t& Error) {
    return EZipException(QString::fromUtf8(zip_error_strerror(&Error)));
}

// For failures known only by a code: zip_open gives one instead of an archive, and this code also
// raises libzip codes for its own refusals.
EZipException ZipError(int Code) {
    zip_error_t error;
    zip_error_init_with_code(&error, Code);
    // The message has to be taken before zip_error_fini, which may free the string it comes from.
    EZipException result = ZipError(error);
    zip_error_fini(&error);
    return result;
}

// The archive holds its last error itself, so this must be called before the archive is discarded.
EZipException ZipError(zip_t* Archive) {
    return EZipException(QString::fromUtf8(zip_strerror(Archive)));
}

// An archive in memory, read only. The bytes stay alive as long as the archive.
class TMemoryArchive {
public:
    // Opens the archive completely or throws; an object that exists has a usable archive. The 0
    // passed to the buffer source tells libzip not to free the bytes, which belong to FBytes.
    explicit TMemoryArchive(const QByteArray& Bytes) : FBytes(Bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(FBytes.constData(), zip_uint64_t(FBytes.size()), 0, &error);
        if (source) {
            FArchive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
            // zip_open_from_source takes over the source only when it succeeds, so after a failure
            // it is still ours to free.
            if (!FArchive) zip_source_free(source);
        }
        if (!FArchive) {
            const EZipException e = ZipError(error);
            zip_error_fini(&error);
            throw e;
        }
        zip_error_fini(&error);
    }
    zip_t* Archive() const { return FArchive.get(); }

private:
    // Declared before FArchive so that it is destroyed after it: libzip reads from this buffer
    // until the archive is discarded.
    QByteArray FBytes;
    // zip_discard closes without writing, which is enough for an archive opened read only.
    ZipArchive FArchive{nullptr, zip_discard};
};

// The busy window and the cancel flag of one run.
class TZipProgress {
public:
    TZipProgress(quint8 Options, int EntryCount) : FOptions(Options) {
        // Without the progress option or without a global QAction no window opens, but Step and
        // Cancelled still work and honour the cancel flag.
        if (!(Options & ZipOptProgress) || !QAction) return;
        TQDActionOptions options;
        if (Options & ZipOptAllowCancel) options.Include(TQDActionOption::qdaOpt_AllowCancel);
        if (Options & ZipOptForceShow) options.Include(TQDActionOption::qdaOpt_ForceShow);
        QAction->Start(quint16(5468), EntryCount + 1, options);
        // Remembers that this object opened the window, so that Stop closes only what was started
        // here, and only once.
        FStarted = true;
    }
    ~TZipProgress() { Stop(); }
    TZipProgress(const TZipProgress&) = delete;
    TZipProgress& operator=(const TZipProgress&) = delete;

    // Shows the entry and advances; false when the run is to stop before it.
    bool Step(const QString& EntryName) {
        if ((FOptions & ZipOptProgress) && QAction) QAction->SetActionTxtInc(ShortenFileName(EntryName, 40));
        // The flag is read after the window has been updated, so a cancel that arrives during the
        // update already stops this entry.
        return !Cancelled();
    }
    // A set ProgressCancelled counts only when the caller allowed cancelling; otherwise the run
    // goes on to its end.
    bool Cancelled() const { return (FOptions & ZipOptAllowCancel) && ProgressCancelled; }
    // May be called repeatedly: ZipFileList stops the window early and the destructor then finds
    // nothing left to do.
    void Stop() {
        if (FStarted && QAction) QAction->Stop();
        FStarted = false;
    }

private:
    quint8 FOptions;
    bool FStarted = false;
};

// What the file sources of one archive being written report back.
struct TZipWriteState {
    TZipProgress& Progress;
    // Set by the open command when the user cancelled, so that ZipFileList can tell the failed
    // close that follows from a real error.
    bool Cancelled = false;
    std::exception_ptr Failure;
};

// A file to pack: a libzip source that reads the file only when the archive writes its entry, and there shows the
// entry in the busy window and stops when the run is cancelled. No exception may leave the callback (it runs inside
// libzip): failures are kept in the state and raised after the archive is closed.
struct TFileSource {
    QString Path;
    QString EntryName;
    // Used while entries are opened and read, so the state must live until zip_close has returned.
    // The free command does not touch it, which lets the archive be discarded after the state is
    // gone.
    TZipWriteState* State = nullptr;
    QFile File;
    // libzip asks for this error with ZIP_SOURCE_ERROR after a command has returned -1.
    zip_error_t Error;

    static zip_int64_t Callback(void* UserData, void* Data, zip_uint64_t Length, zip_source_cmd_t Command) {
        auto* self = static_cast<TFileSource*>(UserData);
        try {
            return self->Handle(Data, Length, Command);
        } catch (...) {
            self->State->Failure = std::current_exception();
            zip_error_set(&self->Error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
    }

    // Keeps the first failure, since later ones are usually consequences of it. A null Failure, as
    // on cancelling, records only the libzip code.
    zip_int64_t Fail(int Code, std::exception_ptr Failure) {
        if (Failure && !State->Failure) State->Failure = Failure;
        zip_error_set(&Error, Code, 0);
        return -1;
    }

    zip_int64_t Handle(void* Data, zip_uint64_t Length, zip_source_cmd_t Command) {
        switch (Command) {
        case ZIP_SOURCE_OPEN:
            // libzip opens a source when it starts on that entry, so this is the moment to show
            // the name and the last point to stop before the file is read.
            if (!State->Progress.Step(EntryName)) {
                State->Cancelled = true;
                return Fail(ZIP_ER_CANCELLED, nullptr);
            }
            File.setFileName(Path);
            if (!File.open(QIODevice::ReadOnly))
                return Fail(ZIP_ER_OPEN,
                            std::make_exception_ptr(EFOpenError(
                                QStringLiteral("Cannot open file \"%1\". %2").arg(Path, File.errorString()))));
            return 0;
        case ZIP_SOURCE_READ: {
            // Caps one request at 2147483647 bytes. A short read is fine, as libzip asks again
            // until it gets 0, the end of the file.
            const qint64 n = File.read(static_cast<char*>(Data),
                                       qint64(qMin<zip_uint64_t>(Length, std::numeric_limits<int>::max())));
            if (n < 0) return Fail(ZIP_ER_READ, std::make_exception_ptr(EReadError()));
            return n;
        }
        case ZIP_SOURCE_CLOSE:
            File.close();
            return 0;
        case ZIP_SOURCE_STAT: {
            // Gives null and sets Error when the buffer libzip passes is too small for a
            // zip_stat_t.
            auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, Data, Length, &Error);
            if (!st) return -1;
            zip_stat_init(st);
            const QFileInfo info(Path);
            // For a path that is no regular file the size and time stay unset, and no error is
            // raised here; a file that cannot be opened is reported by the open command, with its
            // path.
            if (info.isFile()) {
                st->size = zip_uint64_t(info.size());
                st->mtime = time_t(info.lastModified().toSecsSinceEpoch());
                st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&Error, Data, Length);
        // libzip owns the object once zip_source_function has succeeded and ends its life here.
        // Nothing may use the source after this command.
        case ZIP_SOURCE_FREE:
            zip_error_fini(&Error);
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // open, read, close, stat, error and free
            return ZIP_SOURCE_SUPPORTS_READABLE;
        // Commands not listed under ZIP_SOURCE_SUPPORTS, seeking and writing among them, are
        // refused, so the file is read from front to back.
        default:
            zip_error_set(&Error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

// An entry name as it is written: "/" as delimiter, no leading "/".
QString StoredEntryName(const QString& Name) {
    QString result = Name;
    // For example "\dir\a.txt" becomes "/dir/a.txt" and then "dir/a.txt".
    result.replace(u'\\', u'/');
    while (result.startsWith(u'/')) result.remove(0, 1);
    return result;
}

// The file's path relative to the base folder when it lies below it (compared without case), else its full path.
QString ArchiveEntryName(const QString& FileName, const QString& BaseFolder) {
    QString file = FileName;
    file.replace(u'\\', u'/');
    // The trailing delimiter makes the comparison stop at a folder border. With the base
    // "/srv/data", "/srv/DATA/sub/a.txt" gives "sub/a.txt", while "/srv/database/x" does not match
    // and gives "srv/database/x".
    QString base = IncludeTrailingPathDelimiter(BaseFolder);
    base.replace(u'\\', u'/');
    if (!BaseFolder.isEmpty() && file.startsWith(base, Qt::CaseInsensitive)) file = file.mid(base.size());
    return StoredEntryName(file);
}

// The path of an entry below the target folder ("sub/x.txt"; a folder entry ends with "/"): "\" read as "/", "." and
// ".." resolved. An absolute name, a drive name or a name that climbs out of the target is refused.
QString SafeEntryPath(const QString& EntryName) {
    QString name = EntryName;
    name.replace(u'\\', u'/');
    // The second character is tested for a colon, so "C:/x" and "C:x" both count as names with a
    // drive.
    const bool absolute = name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':');
    QStringList parts;
    bool outside = absolute;
    // Resolves the name part by part without looking at the disk. "a/../b.txt" gives "b.txt";
    // "a/../../b.txt" finds no part left at the second ".." and is refused, even though a later
    // part might lead back in.
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") continue;
        if (part == u"..") {
            if (parts.isEmpty()) {
                outside = true;
                break;
            }
            parts.removeLast();
        } else {
            parts.append(part);
        }
    }
    if (outside)
        throw EZipException(
            QStringLiteral("Refused archive entry \"%1\": it would be written outside the target folder")
                .arg(EntryName));
    // The split dropped a closing "/", so it is put back as the mark of a folder entry. A name
    // such as "./" gives an empty path, which stands for the target folder itself.
    QString path = parts.join(u'/');
    if (!path.isEmpty() && name.endsWith(u'/')) path += u'/';
    return path;
}

QString EntryName(zip_t* Archive, zip_uint64_t Index) {
    // With this flag libzip detects the encoding of the stored name and returns UTF-8, so names
    // that were not stored as UTF-8 can be read too.
    const char* name = zip_get_name(Archive, Index, ZIP_FL_ENC_GUESS);
    if (!name) throw ZipError(Archive);
    return QString::fromUtf8(name);
}

// The uncompressed size that the entry's header states.
zip_uint64_t StatedEntrySize(zip_t* Archive, zip_uint64_t Index) {
    zip_stat_t st;
    if (zip_stat_index(Archive, Index, 0, &st) < 0) throw ZipError(Archive);
    // An entry without a stated size is refused, because CopyEntry takes that size as its limit.
    if (!(st.valid & ZIP_STAT_SIZE)) throw ZipError(ZIP_ER_INCONS);
    return st.size;
}

// Copies the entry's data in blocks up to its stated size. Data that goes on past that size is a damaged archive; the
// library checks the end of the data (its length and checksum) when it is read to its end.
void CopyEntry(zip_t* Archive, zip_uint64_t Index, QIODevice& Target) {
    // An entry stated as 2500000 bytes is copied in reads of at most 1048576, 1048576 and 402848
    // bytes. The target never receives more than the stated size, so callers can check a limit on
    // that size beforehand.
    zip_uint64_t remaining = StatedEntrySize(Archive, Index);
    ZipEntryFile file(zip_fopen_index(Archive, Index, 0));
    if (!file) throw ZipError(Archive);
    const auto read = [&](char* Data, zip_uint64_t Length) {
        const zip_int64_t n = zip_fread(file.get(), Data, Length);
        if (n < 0) throw EZipException(QString::fromUtf8(zip_file_strerror(file.get())));
        return n;
    };
    QByteArray block(CopyBlockSize, Qt::Uninitialized);
    while (remaining > 0) {
        const zip_int64_t n = read(block.data(), qMin(remaining, zip_uint64_t(block.size())));
        if (n == 0) break;
        if (Target.write(block.constData(), n) != n) throw EWriteError();
        remaining -= zip_uint64_t(n);
    }
    char extra = 0;
    // Asks for one byte beyond the stated size. This finds data that goes on, and it also brings
    // libzip to the end of the data, where it compares the checksum. An entry of size 0 skips the
    // loop and comes straight here.
    if (remaining == 0 && read(&extra, 1) > 0) throw ZipError(ZIP_ER_INCONS);
}

// The temporary name beside an archive, for libzip to write the archive under: a name that does not exist yet
// (libzip creates the file when the archive is closed). Once the archive is written there, the file is removed
// unless Commit renamed it over the archive.
class TArchiveBeside {
public:
    // The name is the target's plus "." and a random hexadecimal number, "a.zip.1f3c" for "a.zip".
    // It lies in the same folder because rename cannot move a file between file systems.
    explicit TArchiveBeside(const QString& Target) : FTarget(QFile::encodeName(Target)) {
        // lstat does not follow links, so a symbolic link that leads nowhere also counts as a
        // taken name.
        struct stat existing {};
        do {
            FPath = FTarget + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        } while (::lstat(FPath.constData(), &existing) == 0);
    }
    ~TArchiveBeside() {
        // Before SetWritten the name is not known to be a file of ours, so nothing is removed
        // then.
        if (FWritten) ::unlink(FPath.constData());
    }
    TArchiveBeside(const TArchiveBeside&) = delete;
    TArchiveBeside& operator=(const TArchiveBeside&) = delete;

    // In the file system's encoding, ready for zip_open and the POSIX calls.
    const QByteArray& Path() const { return FPath; }
    // libzip has written the archive under the temporary name.
    void SetWritten() { FWritten = true; }
    // Gives the written archive the permissions of the archive it replaces, syncs it to the disk and renames it
    // over the archive (POSIX rename replaces it in one step).
    void Commit() {
        // When there is no old archive, the new one keeps the permissions it was created with.
        struct stat old {};
        if (::stat(FTarget.constData(), &old) == 0) ::chmod(FPath.constData(), old.st_mode & 07777);
        const int fd = ::open(FPath.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw ZipError(ZIP_ER_OPEN);
        // The data has to reach the disk before the rename. In the other order a power failure
        // could leave the new name pointing at incomplete content.
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!synced) throw ZipError(ZIP_ER_WRITE);
        // Any throw up to here leaves the old archive in place, and the destructor removes the
        // temporary file.
        if (std::rename(FPath.constData(), FTarget.constData()) != 0) throw ZipError(ZIP_ER_RENAME);
        // The temporary name no longer exists after the rename, so the destructor must not unlink
        // it.
        FWritten = false;
    }

private:
    QByteArray FTarget;
    QByteArray FPath;
    bool FWritten = false;
};

// An archive without entries: only the end record.
void WriteEmptyArchive(const QString& FileName) {
    SaveFileReplacing(FileName, [](QIODevice& Out) {
        QByteArray end = QByteArrayLiteral("PK\x05\x06");
        // The end record is 22 bytes: the 4 byte signature and 18 zero bytes, which state no
        // entries, no directory and no comment.
        end.append(18, '\0');
        if (Out.write(end) != end.size()) throw EWriteError();
    });
}

} // namespace

// Builds the archive in a memory source and reads it back from there. The stream is set only as
// the last step, so a failure leaves its content as it was.
void ZipStreamInPlace(TQuarvoStream& Stream, const QString& EntryName) {
    // Held for the whole function, because libzip reads these bytes only in zip_close.
    const QByteArray input = Stream.Bytes();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = output ? zip_open_from_source(output, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        if (output) zip_source_free(output);
        const EZipException e = ZipError(error);
        zip_error_fini(&error);
        throw e;
    }
    zip_error_fini(&error);
    // zip_close frees the archive together with its reference to the source. The extra reference
    // keeps the finished bytes readable; freeOutput gives it back on every way out, exceptions
    // included.
    zip_source_keep(output);
    const auto freeOutput = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>(output, zip_source_free);

    zip_source_t* data = zip_source_buffer(archive, input.constData(), zip_uint64_t(input.size()), 0);
    const zip_int64_t index =
        data ? zip_file_add(archive, StoredEntryName(EntryName).toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) < 0 ||
        zip_close(archive) < 0) {
        // The data source belongs to the archive once zip_file_add has succeeded; before that it
        // must be freed here.
        if (data && index < 0) zip_source_free(data);
        // Taken before zip_discard, which frees the archive and the error text with it.
        const EZipException e = ZipError(archive);
        zip_discard(archive);
        throw e;
    }

    zip_stat_t st;
    if (zip_source_open(output) < 0) throw ZipError(*zip_source_error(output));
    QByteArray result;
    // Only saves reallocations; without a known size the loop below still reads to the end.
    if (zip_source_stat(output, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) result.reserve(qsizetype(st.size));
    QByteArray block(CopyBlockSize, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t n = zip_source_read(output, block.data(), zip_uint64_t(block.size()));
        if (n < 0) {
            zip_source_close(output);
            throw ZipError(*zip_source_error(output));
        }
        if (n == 0) break;
        result.append(block.constData(), qsizetype(n));
    }
    zip_source_close(output);
    Stream.SetBytes(result);
}

// Unpacks the first entry and ignores further ones. The data is collected apart, so the stream
// keeps its archive when the entry is refused or damaged.
void UnzipStreamInPlace(TQuarvoStream& Stream) {
    TMemoryArchive archive(Stream.Bytes());
    if (zip_get_num_entries(archive.Archive(), 0) <= 0) throw EQuarvoError::CreateRes(2916);
    const zip_uint64_t size = StatedEntrySize(archive.Archive(), 0);
    // A negative limit is taken as 0, since converting it to the unsigned type would make it huge.
    // The stated size is enough to test because CopyEntry stops at it.
    if (size > zip_uint64_t(qMax<qint64>(MaxZipEntrySize, 0)))
        throw EZipException(QStringLiteral("Refused archive entry \"%1\": its size of %2 bytes is above the limit of "
                                           "%3 bytes for unpacking into memory")
                                .arg(EntryName(archive.Archive(), 0))
                                .arg(size)
                                .arg(MaxZipEntrySize));
    TQuarvoStream data;
    CopyEntry(archive.Archive(), 0, data);
    Stream.SetBytes(data.Bytes());
}

void ZipFileList(const TStringList& Files, const QString& BaseFolder, const QString& ArchiveFileName, quint8 Options,
                 const QString& Password) {
    const QString archivePath = ToLocalPath(ArchiveFileName);
    TZipProgress progress(Options, Files.Count());
    // libzip creates no file for an archive without entries, so the end record is written by hand.
    if (Files.Count() == 0) {
        WriteEmptyArchive(archivePath);
        return;
    }
    // libzip writes beside the name it is given and renames over it, but never syncs the file: after a power
    // failure the renamed archive could be empty while the old one is gone. So libzip writes to a temporary name,
    // which is synced and only then renamed over the target; on any failure the temporary file is removed.
    TArchiveBeside written(archivePath);
    // The archive is declared after the temporary name and so discarded before it: libzip lets go
    // first, then a leftover file is removed.
    int code = 0;
    ZipArchive archive(zip_open(written.Path().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code), zip_discard);
    if (!archive) throw ZipError(code);

    TZipWriteState state{progress, false, nullptr};
    const QByteArray password = Password.toUtf8();
    for (const QString& file : Files) {
        auto* source = new TFileSource;
        source->Path = ToLocalPath(file);
        source->EntryName = ArchiveEntryName(file, BaseFolder);
        source->State = &state;
        // Must come before zip_source_function, which already calls back to ask for the supported
        // commands.
        zip_error_init(&source->Error);
        zip_source_t* zs = zip_source_function(archive.get(), TFileSource::Callback, source);
        // Without a source nobody will send the free command, so the object is deleted here.
        if (!zs) {
            zip_error_fini(&source->Error);
            delete source;
            throw ZipError(archive.get());
        }
        // Two files that end up with the same entry name give one entry, that of the later file.
        // From here on the archive owns the source.
        const zip_int64_t index = zip_file_add(archive.get(), source->EntryName.toUtf8().constData(), zs,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(zs);
            throw ZipError(archive.get());
        }
        if (zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0) < 0)
            throw ZipError(archive.get());
        if (!password.isEmpty() &&
            zip_file_set_encryption(archive.get(), zip_uint64_t(index), ZIP_EM_AES_256, password.constData()) < 0)
            throw ZipError(archive.get());
    }

    // The entries are read and compressed while the archive is closed.
    if (zip_close(archive.get()) < 0) {
        // Cancelling makes the close fail too, and that is no error. Otherwise the exception kept
        // from the callback goes first, because it names the file where libzip has only a general
        // message.
        if (!state.Cancelled) {
            if (state.Failure) std::rethrow_exception(state.Failure);
            throw ZipError(archive.get());
        }
    } else {
        // A successful zip_close has freed the archive; without the release it would be discarded
        // a second time.
        archive.release(); // closed and freed
        written.SetWritten();
    }
    progress.Stop();
    if (progress.Cancelled()) {
        TryDeleteFile(ArchiveFileName);
        return;
    }
    written.Commit();
}

void ZipOneFile(const QString& FileName, const QString& BaseFolder, const QString& ArchiveFileName, quint8 Options) {
    TStringList files;
    files.Add(FileName);
    ZipFileList(files, BaseFolder, ArchiveFileName, Options);
}

void ZipFolders(const TStringList& Folders, const TStringList* Files, const QString& BaseFolder,
                const QString& ArchiveFileName, quint8 Options, const QString& Password) {
    // No folders means no archive, unlike an empty list given to ZipFileList, which writes an
    // empty one.
    if (Folders.Count() == 0) return;
    TStringList all;
    TStringList found;
    for (const QString& folder : Folders) {
        FindFilesByMasks(folder, QStringLiteral("*"), found, true);
        all.AddStrings(found);
    }
    // Single files follow those of the folders, so on equal entry names they win.
    if (Files) all.AddStrings(*Files);
    ZipFileList(all, BaseFolder, ArchiveFileName, Options, Password);
}

void ZipFolder(const QString& Folder, const QString& BaseFolder, const QString& ArchiveFileName, quint8 Options) {
    TStringList folders;
    folders.Add(Folder);
    ZipFolders(folders, nullptr, BaseFolder, ArchiveFileName, Options);
}

// The archive is released on every way out, also when the extraction throws.
void UnzipFileToFolder(const QString& ArchiveFileName, const QString& TargetFolder, quint8 Options) {
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(ToLocalPath(ArchiveFileName)).constData(), ZIP_RDONLY, &code),
                       zip_discard);
    if (!archive) throw ZipError(code);
    ExtractZipToFolder(archive.get(), TargetFolder, Options);
}

void UnzipStreamToFolder(TQuarvoStream& Stream, const QString& TargetFolder, quint8 Options) {
    TMemoryArchive archive(Stream.Bytes());
    ExtractZipToFolder(archive.Archive(), TargetFolder, Options);
}

void ExtractZipToFolder(zip* Archive, const QString& TargetFolder, quint8 Options) {
    // A blank folder is refused, because the delimiter added next would turn it into a path of its
    // own.
    if (Trim(TargetFolder).isEmpty()) throw EZipException(QStringLiteral("No target folder for the archive"));
    const QString target = IncludeTrailingPathDelimiter(ToLocalPath(TargetFolder));
    const zip_int64_t count = zip_get_num_entries(Archive, 0);
    if (count < 0) throw ZipError(Archive);

    // Every entry is checked before anything is written.
    QStringList paths;
    // Gives one path per entry, in archive order, so the loop below can use the same index for
    // both. One refused name stops the whole extraction before the target folder is even created.
    for (zip_int64_t i = 0; i < count; ++i) paths.append(SafeEntryPath(EntryName(Archive, zip_uint64_t(i))));

    TZipProgress progress(Options, int(count));
    if (!QDir().mkpath(target)) throw EFCreateError(QStringLiteral("Cannot create the folder \"%1\"").arg(target));
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        // Cancelling ends the loop without an error, and the entries unpacked so far stay in the
        // folder.
        if (!progress.Step(EntryName(Archive, index))) break;
        QString path = paths[int(i)];
        const bool folderEntry = path.isEmpty() || path.endsWith(u'/');
        // Flat extraction drops the folders: "sub/x.txt" is written as "x.txt". Entries from
        // different folders with the same file name go to the same file.
        if (Options & ZipOptFlat) {
            if (folderEntry) continue;
            path = ExtractFileName(path);
        }
        if (folderEntry) {
            if (!QDir().mkpath(target + path))
                throw EFCreateError(QStringLiteral("Cannot create the folder \"%1\"").arg(target + path));
            continue;
        }
        const QString fileName = target + path;
        // An archive need not hold entries for its folders, so the parent folders are made for
        // each file.
        if (!QDir().mkpath(ExtractFilePath(fileName)))
            throw EFCreateError(QStringLiteral("Cannot create the folder \"%1\"").arg(ExtractFilePath(fileName)));
        SaveFileReplacing(fileName, [&](QIODevice& Out) { CopyEntry(Archive, index, Out); });

        zip_stat_t st;
        // The time is set after the content, since writing would change it again. It is a best
        // effort: an entry without a time or a file that cannot be opened keeps the time of
        // unpacking.
        if (zip_stat_index(Archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME)) {
            QFile file(ResolveFileCase(fileName));
            if (file.open(QIODevice::ReadOnly))
                file.setFileTime(QDateTime::fromSecsSinceEpoch(qint64(st.mtime)), QFileDevice::FileModificationTime);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Archives written entry by entry

struct TZipEntryWriter::TState {
    // The members are built in the order of their declaration, so Target is ready when Written
    // takes its name from it.
    explicit TState(const QString& ArchiveFileName)
        : Target(ToLocalPath(ArchiveFileName)), Written(Target), Archive(nullptr, zip_discard) {}
    QString Target;
    TArchiveBeside Written;
    ZipArchive Archive;
    // the bytes libzip reads while the archive is closed
    std::vector<QByteArray> Entries;
};

// Nothing exists under the archive's own name until Close, so an unwritable folder may show up
// only there.
TZipEntryWriter::TZipEntryWriter(const QString& ArchiveFileName)
    : FState(std::make_unique<TState>(ArchiveFileName)) {
    int code = 0;
    FState->Archive.reset(zip_open(FState->Written.Path().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!FState->Archive) throw ZipError(code);
}

// A writer destroyed without Close discards its entries and leaves the target untouched.
TZipEntryWriter::~TZipEntryWriter() = default;

// Gives 0 once the writer is closed.
int TZipEntryWriter::EntryCount() const {
    return FState ? int(FState->Entries.size()) : 0;
}

void TZipEntryWriter::AddEntry(const QString& EntryName, const QByteArray& Data, bool AStored) {
    if (!FState) throw EZipException(QStringLiteral("The archive is closed"));
    const QString name = QString(EntryName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Unlike StoredEntryName, a leading "/" is refused here and not removed.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        throw EZipException(QStringLiteral("Invalid entry name \"%1\"").arg(EntryName));
    // libzip keeps a pointer to the bytes until Close. Growth of the vector moves the QByteArray
    // objects but not their heap data, so the pointers given for earlier entries stay valid.
    FState->Entries.push_back(Data);
    const QByteArray& bytes = FState->Entries.back();
    zip_t* archive = FState->Archive.get();
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source) throw ZipError(archive);
    const zip_int64_t index =
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw ZipError(archive);
    }
    if (zip_set_file_compression(archive, zip_uint64_t(index), AStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) < 0)
        throw ZipError(archive);
}

void TZipEntryWriter::Close() {
    if (!FState) return;
    // The state is taken out first, so the writer counts as closed even when the rest throws: a
    // second Close does nothing and AddEntry raises.
    std::unique_ptr<TState> state = std::move(FState);
    if (state->Entries.empty()) {
        // libzip writes no file for an archive without entries
        WriteEmptyArchive(state->Target);
        return;
    }
    if (zip_close(state->Archive.get()) < 0) throw ZipError(state->Archive.get());
    state->Archive.release(); // closed and freed
    state->Written.SetWritten();
    state->Written.Commit();
}

// ---- reading a whole archive in memory ----

struct TZipMemoryReader::TState {
    // An unreadable archive throws here, so a constructed reader has an open archive.
    explicit TState(const QByteArray& Bytes) : Archive(Bytes) {}
    TMemoryArchive Archive;
};

TZipMemoryReader::TZipMemoryReader(const QByteArray& Bytes) : FState(std::make_unique<TState>(Bytes)) {}

TZipMemoryReader::~TZipMemoryReader() = default;

// Compares names exactly, with case and with the delimiter as stored, and gives the first match. A
// failed count of -1 skips the loop and also ends in -1.
qint64 TZipMemoryReader::FindEntry(const QString& EntryName) const {
    zip_t* Archive = FState->Archive.Archive();
    const zip_int64_t Count = zip_get_num_entries(Archive, 0);
    for (zip_int64_t i = 0; i < Count; ++i)
        if (const char* Name = zip_get_name(Archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            Name && QString::fromUtf8(Name) == EntryName)
            return i;
    return -1;
}

QByteArray TZipMemoryReader::ReadEntry(const QString& EntryName) const {
    zip_t* Archive = FState->Archive.Archive();
    const qint64 Index = FindEntry(EntryName);
    if (Index < 0) throw ZipError(ZIP_ER_NOENT);
    // Checked before any data is unpacked, so an oversized entry costs no memory.
    if (StatedEntrySize(Archive, zip_uint64_t(Index)) > zip_uint64_t(MaxZipEntrySize)) throw ZipError(ZIP_ER_MEMORY);
    QByteArray Data;
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::WriteOnly);
    // Throws when the data is damaged, so the caller gets either the whole entry or an exception.
    CopyEntry(Archive, zip_uint64_t(Index), Buffer);
    return Data;
}

int TZipMemoryReader::EntryCount() const {
    return int(zip_get_num_entries(FState->Archive.Archive(), 0));
}

} // namespace quarvo
