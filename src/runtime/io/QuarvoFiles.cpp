#include "runtime/io/QuarvoFiles.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryFile>

namespace quarvo {

namespace {

bool IsDelimiter(QChar c) {
    return c == u'/' || c == u'\\';
}

QString WithSlashes(const QString& S) {
    QString result = S;
    result.replace(u'\\', PathDelim);
    return result;
}

// A path of another system's drive ("D:/x"): it names nothing here and nothing may be created under it.
bool IsDrivePath(const QString& LocalPath) {
    return LocalPath.size() >= 2 && LocalPath[1] == u':' && LocalPath[0].isLetter() && LocalPath[0].unicode() < 128;
}

bool IsRelativeFolder(const QString& Folder) {
    return Folder.isEmpty() || !(IsDelimiter(Folder[0]) || IsDrivePath(Folder));
}

EFCreateError CreateError(const QString& FileName, const QString& Reason) {
    return EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, Reason));
}

// The target of a copy or move as a local path; another system's drive cannot be written.
QString TargetPath(const QString& Target) {
    const QString local = ToLocalPath(Target);
    if (local.isEmpty() || IsDrivePath(local)) throw CreateError(Target, QStringLiteral("Invalid file name"));
    return local;
}

void CopyModificationTime(const QDateTime& Time, const QString& FileName) {
    QFile file(FileName);
    if (Time.isValid() && file.open(QIODevice::ReadOnly)) file.setFileTime(Time, QFileDevice::FileModificationTime);
}

// Copies Source over Target (both local paths); an existing target stays as it was when the copy fails.
void CopyFileContents(const QString& Source, const QString& Target) {
    const QFileInfo sourceInfo(Source);
    const QFileInfo targetInfo(Target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
        throw CreateError(Target, QStringLiteral("A file cannot be copied onto itself"));
    QFile in(Source);
    if (!in.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(Source, in.errorString()));
    SaveFileReplacing(Target, [&](QIODevice& out) {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(block.data(), block.size());
            if (n < 0) throw EReadError();
            if (n == 0) break;
            if (out.write(block.constData(), n) != n) throw EWriteError();
        }
    });
    QFile::setPermissions(Target, sourceInfo.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    CopyModificationTime(sourceInfo.lastModified(), Target);
}

void MoveFileContents(const QString& Source, const QString& Target) {
    const QFileInfo targetInfo(Target);
    if (targetInfo.exists() || targetInfo.isSymLink()) throw CreateError(Target, QStringLiteral("The file exists"));
    const QDateTime time = QFileInfo(Source).lastModified();
    QFile file(Source);
    if (!file.rename(Target)) throw CreateError(Target, file.errorString());
    if (QFileInfo(Target).lastModified() != time) CopyModificationTime(time, Target);
}

void CheckSource(const QString& Source, const QString& LocalPath) {
    if (!QFileInfo(LocalPath).isFile()) throw EQuarvoError::CreateResFmt(1044, {Source});
}

void AddFolders(const QString& Folder, TStringList& List, bool Recursive, bool IncludeHidden) {
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot | QDir::System;
    if (IncludeHidden) filters |= QDir::Hidden;
    const QFileInfoList entries = QDir(Folder).entryInfoList(filters, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = Folder + entry.fileName();
        List.Add(path);
        if (Recursive && !entry.isSymLink()) AddFolders(path + PathDelim, List, Recursive, IncludeHidden);
    }
}

// The first occurrence of From in Path replaced by To.
QString ReplaceFirst(const QString& Path, const QString& From, const QString& To) {
    const qsizetype at = Path.indexOf(From);
    if (at < 0) return Path;
    QString result = Path;
    return result.replace(at, From.size(), To);
}

// The check of a name: no image and no hint for an empty text, else the image of Valid(Text) and, when it fails, the
// hint HintID formatted with the text.
void CheckName(const QString& Text, bool (*Valid)(const QString&), quint16 HintID, int& ImageIndex, QString& Hint) {
    if (Text.isEmpty()) {
        ImageIndex = -1;
        Hint.clear();
        return;
    }
    const bool valid = Valid(Text);
    ImageIndex = valid ? ValidImageIndex : InvalidImageIndex;
    Hint = valid ? QString() : GetTextFmt(HintID, {Text});
}

bool IsExistingFile(const QString& Name) {
    return QFileInfo(ToLocalPath(Name)).isFile();
}

// The name and the version of the build.
constexpr QLatin1String ProgramDescription("Quarvo");
constexpr QLatin1String ProgramTranslation("040704E4");

} // namespace

// ---- tests and names ----

bool FolderExists(const QString& Path) {
    return !Path.isEmpty() && QFileInfo(ToLocalPath(Path)).isDir();
}

qint64 GetFileSizeByName(const QString& Path) {
    const QFileInfo info(ToLocalPath(Path));
    if (Path.isEmpty() || !info.exists()) return -1;
    return info.isDir() ? 0 : info.size();
}

TDateTime GetFileDateTime(const QString& FileName) {
    const QFileInfo info(ToLocalPath(FileName));
    if (FileName.isEmpty() || !info.exists()) return 0;
    return FromQDateTime(info.lastModified());
}

bool SetFileDateTime(const QString& FileName, TDateTime DateTime) {
    QFile file(ToLocalPath(FileName));
    const QDateTime time = ToQDateTime(DateTime);
    return time.isValid() && file.open(QIODevice::ReadOnly) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

QString FileNameWithoutExt(const QString& FileName) {
    const QString name = ExtractFileName(FileName);
    return name.left(name.size() - ExtractFileExt(name).size());
}

QString FilePathWithoutExt(const QString& FileName) {
    return ExtractFilePath(FileName) + FileNameWithoutExt(FileName);
}

QString FileExtWithoutDot(const QString& FileName) {
    QString ext = ExtractFileExt(FileName);
    while (ext.startsWith(u'.')) ext.remove(0, 1);
    return ext;
}

QString ReplaceFileExt(const QString& FileName, const QString& Extension) {
    return ChangeFileExt(FileName, Extension);
}

QString LastFolderName(const QString& Folder) {
    return ExtractFileName(ExcludeTrailingPathDelimiter(Folder));
}

QString AddSubFolder(const QString& Folder, const QString& SubFolder) {
    return IncludeTrailingPathDelimiter(Folder) + SubFolder + PathDelim;
}

QString ValidFileName(const QString& Text) {
    QString result = Text;
    for (char16_t c : InvalidFileNameChars) result.replace(QChar(c), u'_');
    return result;
}

QString UniqueFileName(const QString& Base, const QString& Extension) {
    QString name = Base + Extension;
    for (int n = 1; QFileInfo::exists(ToLocalPath(name)); ++n) name = Base + QStringLiteral(" (%1)").arg(n) + Extension;
    return name;
}

bool SameNameFilesExist(const QString& FileName) {
    QString folder = ExtractFilePath(FileName);
    if (folder.isEmpty()) folder = QStringLiteral("./");
    TStringList files;
    FindFilesByMasks(folder, FileNameWithoutExt(FileName) + QStringLiteral(".*"), files, false);
    return files.Count() > 1;
}

QString ShortenFileName(const QString& FileName, int MinLength) {
    if (FileName.size() < MinLength) return FileName;
    QStringList parts;
    for (const QString& part :
         ExcludeTrailingPathDelimiter(ExtractFilePath(FileName)).split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (!Trim(part).isEmpty()) parts.append(Trim(part));
    if (parts.size() <= 2) return FileName;
    const QString root = FileName.startsWith(PathDelim) ? QString(PathDelim) : QString();
    return root + parts.first() + QStringLiteral("/.../") + parts.last() + PathDelim + ExtractFileName(FileName);
}

QString GetRelativeFileName(const QString& BaseFile, const QString& FileName) {
    const QString file = WithSlashes(FileName);
    const QString fileFolder = ExtractFilePath(file);
    const QString name = ExtractFileName(file);
    if (fileFolder.isEmpty()) return name;
    const QString baseFolder = ExtractFilePath(WithSlashes(BaseFile));
    const QString relative = QDir(baseFolder.isEmpty() ? QStringLiteral(".") : baseFolder).relativeFilePath(fileFolder);
    if (relative.isEmpty() || relative == u".") return name;
    return IncludeTrailingPathDelimiter(relative) + name;
}

QString GetAbsoluteFileName(const QString& BaseFile, const QString& FileRef) {
    const QString ref = WithSlashes(FileRef);
    QString folder = ExtractFilePath(ref);
    if (IsRelativeFolder(folder)) folder = ExtractFilePath(WithSlashes(BaseFile)) + folder;
    if (folder.isEmpty()) return ExtractFileName(ref);
    return IncludeTrailingPathDelimiter(QDir::cleanPath(folder)) + ExtractFileName(ref);
}

QString GetTempFolder() {
    return IncludeTrailingPathDelimiter(QDir::tempPath());
}

QString GetComputerNameText(bool FullyQualified) {
    const QString host = QSysInfo::machineHostName();
    if (!FullyQualified || host.contains(u'.')) return host;
    const QString domain = QHostInfo::localDomainName();
    return domain.isEmpty() ? host : host + u'.' + domain;
}

bool ExpandToUNCName(QString& FileName) {
    Q_UNUSED(FileName);
    return false;
}

// ---- operations that change the disk ----

void ForceFileFolder(const QString& FileName) {
    const QString folder = ExtractFilePath(FileName);
    const QString local = ToLocalPath(folder);
    if (folder.isEmpty() || IsDrivePath(local) || !QDir().mkpath(local))
        // The message names the folder that could not be made; a name without one is named as given.
        throw EQuarvoError::CreateResFmt(2759, {folder.isEmpty() ? FileName : ExcludeTrailingPathDelimiter(folder)});
}

void DeleteFolderTree(const QString& Folder) {
    if (Trim(Folder).isEmpty()) return;
    const QString local = ToLocalPath(Folder);
    if (IsDrivePath(local) || QDir::cleanPath(local) == u"/") return;
    QDir(local).removeRecursively();
}

bool CreateEmptyFile(const QString& FileName) {
    const QString local = ToLocalPath(FileName);
    if (local.isEmpty() || IsDrivePath(local)) return false;
    QFile file(local);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool TryDeleteFile(const QString& FileName) {
    if (FileName.isEmpty()) return false;
    const QString local = ToLocalPath(FileName);
    const QFileInfo info(local);
    if (info.isDir() && !info.isSymLink()) return false;
    return QFile::remove(local);
}

QString ChangeFileExtOnDisk(const QString& FileName, const QString& Extension) {
    const QString newName = ReplaceFileExt(FileName, Extension);
    const QString target = ToLocalPath(newName);
    if (!IsDrivePath(target)) QFile::rename(ToLocalPath(FileName), target);
    return newName;
}

void AppendLineToUTF8File(const QString& FileName, const QString& Line) {
    QFile file(ToLocalPath(FileName));
    if (IsDrivePath(file.fileName()) || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
    const QByteArray bytes = Line.toUtf8() + QByteArrayLiteral("\r\n");
    if (file.write(bytes) != bytes.size()) throw EWriteError();
}

QString CreateTempFileName() {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/QUAXXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open()) throw EQuarvoError::CreateRes(5642);
    return file.fileName();
}

void CopyFileNormal(const QString& Source, const QString& Target) {
    const QString source = ToLocalPath(Source);
    CheckSource(Source, source);
    try {
        CopyFileContents(source, TargetPath(Target));
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1709, {Target}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

void MoveFileChecked(const QString& Source, const QString& Target) {
    const QString source = ToLocalPath(Source);
    CheckSource(Source, source);
    try {
        MoveFileContents(source, TargetPath(Target));
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1709, {Target}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

bool CopyFileByMode(const QString& Source, const QString& Target, int Mode) {
    const QFileInfo source(ToLocalPath(Source));
    if (Source.isEmpty() || !source.isFile()) return false;
    const QFileInfo target(ToLocalPath(Target));
    bool copy = !target.exists();
    if (!copy) {
        const QDateTime sourceTime = source.lastModified();
        const QDateTime targetTime = target.lastModified();
        const bool timesRead = sourceTime.isValid() && targetTime.isValid();
        switch (Mode) {
        case 0:
            copy = timesRead && sourceTime >= targetTime;
            break;
        case 1:
            copy = timesRead && sourceTime > targetTime;
            break;
        case 2:
            copy = true;
            break;
        default:
            copy = false;
            break;
        }
    }
    if (!copy) return false;
    ForceFileFolder(Target);
    CopyFileNormal(Source, Target);
    return true;
}

void CopyFolderFiles(const QString& SourceFolder, const QString& TargetFolder, const QString& Masks,
                     bool WithSubFolders, int Mode, bool ClearReadOnly, bool DeleteSources) {
    if (SourceFolder.isEmpty() || TargetFolder.isEmpty()) return;
    const QString source = IncludeTrailingPathDelimiter(ToLocalPath(SourceFolder));
    const QString target = IncludeTrailingPathDelimiter(ToLocalPath(TargetFolder));
    ForceFileFolder(target);

    if (WithSubFolders) {
        TStringList folders;
        GetFolderFileList(source, folders, true, true);
        for (const QString& folder : folders)
            ForceFileFolder(IncludeTrailingPathDelimiter(ReplaceFirst(folder, source, target)));
    }

    TStringList files;
    FindFilesByMasks(source, Masks, files, WithSubFolders);
    for (const QString& file : files) {
        const QString targetFile = ReplaceFirst(file, source, target);
        const QFileInfo targetInfo(targetFile);
        if (ClearReadOnly && targetInfo.exists() && !targetInfo.isWritable())
            QFile::setPermissions(targetFile, targetInfo.permissions() | QFileDevice::WriteOwner);
        if (Mode == 2)
            CopyFileNormal(file, targetFile);
        else
            CopyFileByMode(file, targetFile, Mode);
        if (DeleteSources) TryDeleteFile(file);
    }
}

// ---- listings ----

void FindFilesByMasks(const QString& Folders, const QString& Masks, TStringList& List, bool WithSubFolders) {
    if (Folders.isEmpty()) return;
    List.BeginUpdate();
    try {
        List.Clear();
        TStringList found;
        found.SetSorted(true);
        found.SetDuplicates(TDuplicates::dupIgnore);

        TStringList folderParts;
        TStringList maskParts;
        SplitTextByChar(Folders, QLatin1Char(';'), folderParts, true, true);
        SplitTextByChar(Masks, QLatin1Char(';'), maskParts, true, true);
        std::vector<QRegularExpression> patterns;
        for (const QString& mask : maskParts)
            patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(mask),
                                  QRegularExpression::CaseInsensitiveOption);

        for (const QString& folderText : folderParts) {
            const QString folder = IncludeTrailingPathDelimiter(ToLocalPath(folderText));
            if (!QFileInfo(folder).isDir()) continue;
            QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                            WithSubFolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString name = it.fileName();
                for (const QRegularExpression& pattern : patterns)
                    if (pattern.match(name).hasMatch()) {
                        found.Add(path);
                        break;
                    }
            }
        }
        List.AddStrings(found);
    } catch (...) {
        List.EndUpdate();
        throw;
    }
    List.EndUpdate();
}

void GetFolderFileList(const QString& Folder, TStringList& List, bool Recursive, bool IncludeHidden) {
    if (Folder.isEmpty()) return;
    const QString folder = IncludeTrailingPathDelimiter(ToLocalPath(Folder));
    if (!QFileInfo(folder).isDir()) return;
    AddFolders(folder, List, Recursive, IncludeHidden);
}

// ---- checks of edit fields ----

void CheckFileExists(const QString& Text, int& ImageIndex, QString& Hint) {
    CheckName(Text, IsExistingFile, 3692, ImageIndex, Hint);
}

void CheckFolderExists(const QString& Text, int& ImageIndex, QString& Hint) {
    CheckName(Text, FolderExists, 8212, ImageIndex, Hint);
}

void CheckFileNotExists(const QString& Text, int& ImageIndex, QString& Hint) {
    CheckName(
        Text, [](const QString& Name) { return !IsExistingFile(Name); }, 10105, ImageIndex, Hint);
}

void CheckNotEmpty(const QString& Text, int& ImageIndex, QString& Hint) {
    ImageIndex = Text.isEmpty() ? InvalidImageIndex : ValidImageIndex;
    Hint = Text.isEmpty() ? GetText(10382) : QString();
}

// ---- version information ----

TVerInfo::TVerInfo(const QString& FileName) {
    if (FileName.isEmpty() || !QCoreApplication::instance()) return;
    const QString canonical = QFileInfo(ToLocalPath(FileName)).canonicalFilePath();
    if (canonical.isEmpty() || canonical != QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return;

    // The running program: its version is the version of the build.
    const QStringList parts = QStringLiteral(QUARVO_VERSION_TEXT).split(u'.');
    quint16 numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i) numbers[i] = parts[i].toUShort();
    const quint32 ms = quint32(numbers[0]) << 16 | numbers[1];
    const quint32 ls = quint32(numbers[2]) << 16 | numbers[3];
    FFixedFileInfo.dwSignature = 0xFEEF04BD;
    FFixedFileInfo.dwStrucVersion = 0x00010000;
    FFixedFileInfo.dwFileVersionMS = ms;
    FFixedFileInfo.dwFileVersionLS = ls;
    FFixedFileInfo.dwProductVersionMS = ms;
    FFixedFileInfo.dwProductVersionLS = ls;
    FFixedFileInfo.dwFileFlagsMask = 0x3F;
    FFixedFileInfo.dwFileOS = 0x00040004; // 32-bit Windows NT, as the fields are defined
    FFixedFileInfo.dwFileType = 1;        // an application
    FTransTable.push_back({0x0407, 0x04E4});
    const QString version =
        QStringLiteral("%1.%2.%3.%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
    const QString block = ProgramTranslation + u'\\';
    FVerInfo = {{block + QStringLiteral("FileDescription"), ProgramDescription},
                {block + QStringLiteral("FileVersion"), version},
                {block + QStringLiteral("ProductName"), ProgramDescription},
                {block + QStringLiteral("ProductVersion"), version}};
    FHasVerInfo = true;
}

QString TVerInfo::GetTranslation(int Index) const {
    if (!FHasVerInfo || Index < 0 || Index >= GetTranslationCount()) return QString();
    const TTransRec& rec = FTransTable[static_cast<size_t>(Index)];
    return IntToHex(rec.Lang, 4) + IntToHex(rec.CharSet, 4);
}

QString TVerInfo::GetString(const QString& Translation, const QString& Name) const {
    if (!FHasVerInfo) return QString();
    const QString key = Translation + u'\\' + Name;
    for (const auto& [k, value] : FVerInfo)
        if (SameText(k, key)) return value;
    return QString();
}

QString GetExeFileDescription() {
    if (!QCoreApplication::instance()) return QString();
    return TVerInfo(QCoreApplication::applicationFilePath())
        .GetString(ProgramTranslation, QStringLiteral("FileDescription"));
}

// ---- the service instance ----

bool IsServiceMachine() {
    const QString shareFolder =
        SysRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ServiceShareFolder"), QString());
    if (!Trim(shareFolder).isEmpty() && QCoreApplication::instance()) {
        const QString share = QFileInfo(ToLocalPath(Trim(shareFolder))).canonicalFilePath();
        const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
        if (!share.isEmpty() && !program.isEmpty() &&
            (program == share || program.startsWith(IncludeTrailingPathDelimiter(share))))
            return true;
    }

    const QString names =
        SysRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ServiceMachines"), QString());
    if (Trim(names).isEmpty()) return false;
    const QString host = QSysInfo::machineHostName();
    if (host.isEmpty()) return false;
    const QString shortHost = host.section(QLatin1Char('.'), 0, 0);
    TStringList list;
    SplitTextByChar(names, QLatin1Char(','), list, true, true);
    for (const QString& name : list)
        if (name.compare(host, Qt::CaseInsensitive) == 0 || name.compare(shortHost, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace quarvo
