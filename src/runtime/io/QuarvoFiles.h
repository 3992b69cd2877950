// File and folder helpers: tests and names of files and folders, copies by age, listings by masks, the checks of
// edit fields, the version information of the program and the test whether this computer may run the service
// instance.
//
// Paths. Names may come in Windows form from stored data ("\" delimiters): every function that touches the disk reads
// its names as local paths (ToLocalPath: "\" becomes "/", the case of existing files is resolved), and the name
// operations accept "/" and "\" alike. Names the functions make use "/". "Hidden" means a name that begins with a
// dot; "normal attributes" mean that the owner may read and write the file.
//
// Errors are EQuarvoError with the text numbers named below; TryDeleteFile, ChangeFileExtOnDisk and the deletions
// of TempFilesToDelete at program end swallow every error. User-interface thread only.
#pragma once

#include "platform/DateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace quarvo {

class TStringList;

// The characters that ValidFileName replaces, in this order: ? < > | " ' * . , / \ : ;
inline constexpr std::array<char16_t, 13> InvalidFileNameChars = {u'?', u'<', u'>', u'|',  u'"', u'\'', u'*',
                                                                  u'.', u',', u'/', u'\\', u':', u';'};

// The temporary files to delete at program end (documents a viewer may still hold open): created by
// CreateGlobalRoots, and FreeGlobalRoots deletes every listed file with TryDeleteFile before it frees the list.
inline TStringList* TempFilesToDelete = nullptr;

// ---- tests and names (no disk access unless stated) ----

bool FolderExists(const QString& Path);
// The size in bytes of the file or folder entry; -1 when there is none.
qint64 GetFileSizeByName(const QString& Path);
// The last-modified time in local time; 0 for a missing file.
TDateTime GetFileDateTime(const QString& FileName);
// Sets the last-modified time (local time); false when the file cannot be changed.
bool SetFileDateTime(const QString& FileName, TDateTime DateTime);
// The name of a file without its folder and without its extension ("/a/b/calc.qlo" and "C:\a\calc.qlo" give
// "calc").
QString FileNameWithoutExt(const QString& FileName);
// The folder (with its trailing delimiter) and FileNameWithoutExt.
QString FilePathWithoutExt(const QString& FileName);
// The extension without its leading dots ("txt" for "a.txt"); empty when there is none.
QString FileExtWithoutDot(const QString& FileName);
// The name with its extension replaced; Extension brings its dot.
QString ReplaceFileExt(const QString& FileName, const QString& Extension);
// The last folder of a folder path: the trailing delimiter removed, then the text after the last delimiter (the
// whole text when it holds none).
QString LastFolderName(const QString& Folder);
// Folder + delimiter (when missing) + SubFolder + "/".
QString AddSubFolder(const QString& Folder, const QString& SubFolder);
// Every character of InvalidFileNameChars replaced by "_": "a.b:c" gives "a_b_c". For names without extension.
QString ValidFileName(const QString& Text);
// Base + Extension when no such file exists, else the first of Base + " (1)" + Extension, Base + " (2)" + ...
// that does not exist. Base is the folder and name without extension; Extension brings its dot.
QString UniqueFileName(const QString& Base, const QString& Extension);
// True when the folder of the file holds more than one file named like it with any extension.
bool SameNameFilesExist(const QString& FileName);
// A name for display: a name shorter than MinLength, or whose folder has at most two levels, is returned unchanged;
// otherwise the first and the last folder are kept with "..." between them: "/data/projects/2019/site/log.txt"
// gives "/data/.../site/log.txt" and "C:\Data\Projects\2019\Site\log.txt" gives "C:/.../Site/log.txt".
QString ShortenFileName(const QString& FileName, int MinLength);
// The path from the folder of BaseFile to the folder of FileName, followed by the file's name ("../pics/a.jpg").
QString GetRelativeFileName(const QString& BaseFile, const QString& FileName);
// The folder of FileRef, put behind the folder of BaseFile when it is relative (an empty folder counts as
// relative), with "." and ".." resolved, followed by the file's name. Delimiters become "/".
QString GetAbsoluteFileName(const QString& BaseFile, const QString& FileRef);
// The user's temporary folder with a trailing delimiter.
QString GetTempFolder();
// The host name of this computer; FullyQualified adds its DNS domain when one is known.
QString GetComputerNameText(bool FullyQualified);
// Network names have no UNC form here: the name stays as it is and the result is false.
bool ExpandToUNCName(QString& FileName);

// ---- operations that change the disk ----

// Creates the folder part of the name with all missing parents. A folder that cannot be created raises 2759 "The
// directory '%s' could not be created." with that folder (without its trailing delimiter); a name without a folder
// part raises it with the name as given.
void ForceFileFolder(const QString& FileName);
// Deletes the folder with everything in it. "" and "/" are never deleted (nothing happens).
void DeleteFolderTree(const QString& Folder);
// Creates the file, or empties an existing one; false when it cannot be created.
bool CreateEmptyFile(const QString& FileName);
// Deletes the file; false instead of any error (also for a file that does not exist).
bool TryDeleteFile(const QString& FileName);
// Renames the file to ReplaceFileExt(FileName, Extension), ignoring any failure; returns the new name in every case.
QString ChangeFileExtOnDisk(const QString& FileName, const QString& Extension);
// Appends the UTF-8 bytes of the line and CR LF at the end of the file (no byte-order mark), creating a missing
// file. EFOpenError when the file cannot be opened for writing.
void AppendLineToUTF8File(const QString& FileName, const QString& Line);
// Creates a new empty file "QUAxxxxxx.tmp" in the temporary folder and returns its full name; 5642 "Unable to create
// a temporary file." when it cannot be created. The file stays until it is deleted.
QString CreateTempFileName();
// Copies the file, replacing the target (the target's folder must exist), keeps the source's last-modified time
// and gives the copy normal attributes. A missing source raises 1044 "The file %s could not be opened."; a failed
// copy raises its error with the line 1709 "The file %s could not be created." (target) added, category
// EC_IOError. A failed copy leaves an existing target as it was, and a file is never copied onto itself.
void CopyFileNormal(const QString& Source, const QString& Target);
// Moves the file (a copy and delete across file systems), keeping its last-modified time. Errors as
// CopyFileNormal; an existing target is an error and is never overwritten.
void MoveFileChecked(const QString& Source, const QString& Target);
// Copies when the source exists and the target does not, or when the mode allows replacing it: mode 0 when both
// times can be read and the source is not older than the target, mode 1 when it is strictly newer, mode 2 always;
// any other mode never replaces a target. Creates the target's folder first. Returns whether it copied.
bool CopyFileByMode(const QString& Source, const QString& Target, int Mode);
// Copies the files of SourceFolder that match Masks (separated by ";") into TargetFolder, with the sub-folders
// (hidden ones too) when WithSubFolders. Mode 2 always replaces, other modes copy by CopyFileByMode. With
// ClearReadOnly a read-only target is made writable first; with DeleteSources every source is deleted afterwards,
// also one that was not copied because its target was newer. Nothing happens when either folder is empty.
void CopyFolderFiles(const QString& SourceFolder, const QString& TargetFolder, const QString& Masks,
                     bool WithSubFolders, int Mode, bool ClearReadOnly, bool DeleteSources);

// ---- listings ----

// Lists the files of the folders that match the masks. Folders and Masks are lists separated by ";" (parts trimmed,
// empty parts dropped); folders are read as local paths (ToLocalPath) and a folder that does not exist is skipped.
// A mask ("*.CON", "a?.txt") matches file names without regard to case. With WithSubFolders the files at every depth
// below each folder are listed, else the top folder only. List is replaced by the full paths found, sorted without
// regard to case and free of repetitions. An empty Folders leaves List as it was.
void FindFilesByMasks(const QString& Folders, const QString& Masks, TStringList& List, bool WithSubFolders);
// Adds the full path (no trailing delimiter) of every sub-folder of Folder to List, which is not cleared: every
// depth when Recursive, a folder before the folders in it, names in code-unit order. Hidden folders (and what they
// hold) are left out unless IncludeHidden. Linked folders are listed but not entered.
void GetFolderFileList(const QString& Folder, TStringList& List, bool Recursive, bool IncludeHidden);

// ---- checks of edit fields: an image number of the property image list and a hint ----

// 364: the check passes; 420: it fails; -1: no image.
inline constexpr int ValidImageIndex = 364;
inline constexpr int InvalidImageIndex = 420;
// Empty text: -1 and no hint. Else 364 when the file exists, or 420 with 3692 "The file %s does not exist.".
void CheckFileExists(const QString& Text, int& ImageIndex, QString& Hint);
// Empty text: -1 and no hint. Else 364 when the folder exists, or 420 with 8212 "The folder %s does not exist.".
void CheckFolderExists(const QString& Text, int& ImageIndex, QString& Hint);
// Empty text: -1 and no hint. Else 364 when no such file exists, or 420 with 10105 "The file %s already exists!".
void CheckFileNotExists(const QString& Text, int& ImageIndex, QString& Hint);
// 364 for a text, 420 with 10382 "This input must not be empty." for an empty one.
void CheckNotEmpty(const QString& Text, int& ImageIndex, QString& Hint);

// ---- version information ----

// The fixed part of a version resource: 13 unsigned 32-bit values, 52 bytes.
struct TVSFixedFileInfo {
    quint32 dwSignature = 0;
    quint32 dwStrucVersion = 0;
    quint32 dwFileVersionMS = 0;
    quint32 dwFileVersionLS = 0;
    quint32 dwProductVersionMS = 0;
    quint32 dwProductVersionLS = 0;
    quint32 dwFileFlagsMask = 0;
    quint32 dwFileFlags = 0;
    quint32 dwFileOS = 0;
    quint32 dwFileType = 0;
    quint32 dwFileSubtype = 0;
    quint32 dwFileDateMS = 0;
    quint32 dwFileDateLS = 0;
};
static_assert(sizeof(TVSFixedFileInfo) == 52);

struct TTransRec {
    quint16 Lang = 0;
    quint16 CharSet = 0;
};
using TTransRecArray = std::vector<TTransRec>;

// The version information of a file. Files on this system carry no version resources: only the running program
// has one, made from the version of the build (language 0407, code page 04E4 with FileDescription, FileVersion,
// ProductName and ProductVersion). Any other file gives HasVerInfo false and empty strings; nothing raises.
class TVerInfo {
public:
    explicit TVerInfo(const QString& FileName);

    bool HasVerInfo() const { return FHasVerInfo; }
    const TVSFixedFileInfo& FixedFileInfo() const { return FFixedFileInfo; }
    int GetTranslationCount() const { return static_cast<int>(FTransTable.size()); }
    // Translation Index as eight upper-case hexadecimal digits, language first ("040704E4"); empty outside
    // 0..GetTranslationCount() - 1.
    QString GetTranslation(int Index) const;
    // The value Name of the string block Translation; empty when not found.
    QString GetString(const QString& Translation, const QString& Name) const;
    // The last failure; empty when none.
    QString GetError() const { return FError; }

private:
    TVSFixedFileInfo FFixedFileInfo;
    TTransRecArray FTransTable;
    bool FHasVerInfo = false;
    std::vector<std::pair<QString, QString>> FVerInfo; // "translation\name" and value
    QString FError;
};

// The FileDescription of the running program's own version information (block "040704E4").
QString GetExeFileDescription();

// ---- the service instance ----

// Whether this computer may run the service instance. True only when its host name (or the host name up to its
// first ".") is one of the installation's service hosts, the registry value "ServiceMachines" of the key "System"
// (names separated by ",", compared without regard to case), or when the program runs from the installation's
// support-share folder, the value "ServiceShareFolder" of the key "System" (the program's folder is that folder or
// lies below it). Both settings are empty by default, and then the answer is false.
bool IsServiceMachine();

} // namespace quarvo
