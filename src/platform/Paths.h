// File names and paths on a case-sensitive file system.
//
// Inside the program paths use "/" (PathDelim). Windows paths kept in data (backslashes, "C:\TEMP\") are converted
// only when used, by ToLocalPath. Every open of an existing file goes through ResolveFileCase, so that files named
// in upper case ("QUARVO.INI", "LTPDEF.SYS") are found whatever case they have on disk. The name helpers accept
// "/" and "\" alike; compare extensions without case (SameText).
#pragma once

#include <QChar>
#include <QString>
#include <functional>

class QByteArray;
class QIODevice;

namespace quarvo {

inline constexpr QChar PathDelim = u'/';

// The path as it exists on disk: the exact path when it exists; else each component matched without regard to
// case (the first match in code-unit order of the folder's entries). From the first component that has no match
// on, the given spelling is kept, so a new file takes the given name unless a case variant of it exists.
QString ResolveFileCase(const QString& Path);

// A Windows path from data as a local path: "\" becomes "/", then the case is resolved. "C:\TEMP" (any case) is
// the temporary folder; any other drive-letter path is returned converted but unresolved and names no existing
// file.
QString ToLocalPath(const QString& Path);

// A name that stays inside the folder it is joined to: not empty, no folder delimiter, no "..", no drive.
bool IsPlainFileName(const QString& AName);

// The part after the last delimiter.
QString ExtractFileName(const QString& FileName);
// The part up to and including the last delimiter.
QString ExtractFilePath(const QString& FileName);
// The extension with its dot, "" when the name has none.
QString ExtractFileExt(const QString& FileName);
// The name with its extension replaced by Extension (which brings its own dot); a name without one gets it added.
QString ChangeFileExt(const QString& FileName, const QString& Extension);
// Adds "/" unless the text ends with "/" or "\"; an empty text becomes "/".
QString IncludeTrailingPathDelimiter(const QString& S);
// Drops one final "/" or "\".
QString ExcludeTrailingPathDelimiter(const QString& S);

// A file-name pattern that matches without regard to case: every letter becomes a bracket of both cases
// ("*.QLO" -> "*.[Qq][Ll][Oo]").
QString CaseInsensitiveFilter(const QString& Pattern);

// Creates or replaces the file (its name case-resolved) with what Write puts into it: written beside the target and
// renamed over it at the end, so a failed save leaves the old file as it was. EFCreateError when the file cannot be
// created or put in place of the old one, EWriteError when what Write put into it could not all be written; what
// Write raises passes on and leaves the old file. The one way the program writes a whole file.
void SaveFileReplacing(const QString& FileName, const std::function<void(QIODevice&)>& Write);
// The same with Bytes as the whole new content.
void SaveFileReplacing(const QString& FileName, const QByteArray& Bytes);

} // namespace quarvo
