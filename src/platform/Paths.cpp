#include "platform/Paths.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <dirent.h>

namespace quarvo {

namespace {

bool IsDelimiter(QChar c) {
    return c == u'/' || c == u'\\';
}

qsizetype LastDelimiter(const QString& S) {
    for (qsizetype i = S.size() - 1; i >= 0; --i)
        if (IsDelimiter(S[i])) return i;
    return -1;
}

// Index of the extension's dot, -1 when the name part has none.
qsizetype ExtensionDot(const QString& FileName) {
    for (qsizetype i = FileName.size() - 1; i >= 0; --i) {
        if (FileName[i] == u'.') return i;
        if (IsDelimiter(FileName[i])) return -1;
    }
    return -1;
}

// The entry of Folder that equals Name without regard to case, first in code-unit order; empty when none. The
// folder is read once, without a list of its entries and without asking anything about them: the system library
// looks up files that do not exist in it, in a folder of many files.
QString FindCaseVariant(const QString& Folder, const QString& Name) {
    DIR* folder = ::opendir(QFile::encodeName(Folder.isEmpty() ? QStringLiteral(".") : Folder).constData());
    if (!folder) return QString();
    QString first;
    while (const dirent* entry = ::readdir(folder)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        const QString candidate = QFile::decodeName(name);
        if (candidate.size() == Name.size() && candidate.compare(Name, Qt::CaseInsensitive) == 0 &&
            (first.isNull() || candidate < first))
            first = candidate;
    }
    ::closedir(folder);
    return first;
}

} // namespace

QString ResolveFileCase(const QString& Path) {
    if (Path.isEmpty() || QFileInfo::exists(Path)) return Path;
    // The usual case first: the folder exists as spelled and only the name is looked for in it.
    if (const qsizetype delimiter = Path.lastIndexOf(PathDelim); delimiter > 0) {
        const QString folder = Path.left(delimiter);
        const QString name = Path.mid(delimiter + 1);
        if (QFileInfo::exists(folder)) {
            if (name.isEmpty() || name == u"." || name == u"..") return Path;
            const QString variant = FindCaseVariant(folder, name);
            return variant.isEmpty() ? Path : folder + PathDelim + variant;
        }
    }
    const QStringList parts = Path.split(PathDelim);
    QString resolved;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString prefix = i == 0 ? QString() : resolved + PathDelim;
        if (part.isEmpty() || part == u"." || part == u".." || QFileInfo::exists(prefix + part)) {
            resolved = prefix + part;
            continue;
        }
        const QString folder = i == 0 ? QString() : (resolved.isEmpty() ? QString(PathDelim) : resolved);
        const QString variant = FindCaseVariant(folder, part);
        if (variant.isEmpty()) {
            // nothing on disk from here on: keep the given spelling of the rest
            return prefix + parts.mid(i).join(PathDelim);
        }
        resolved = prefix + variant;
    }
    return resolved;
}

QString ToLocalPath(const QString& Path) {
    QString p = Path;
    p.replace(u'\\', PathDelim);
    const bool drive = p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128;
    if (drive) {
        static constexpr QLatin1String temp("C:/TEMP");
        if (!p.startsWith(temp, Qt::CaseInsensitive) || (p.size() > temp.size() && p[temp.size()] != PathDelim))
            return p;
        p = QDir::tempPath() + p.mid(temp.size());
    }
    return ResolveFileCase(p);
}

QString ExtractFileName(const QString& FileName) {
    return FileName.mid(LastDelimiter(FileName) + 1);
}

bool IsPlainFileName(const QString& AName) {
    return !AName.isEmpty() && !AName.contains(QLatin1Char('/')) && !AName.contains(QLatin1Char('\\')) &&
           !AName.contains(QStringLiteral("..")) && !AName.contains(QLatin1Char(':'));
}

QString ExtractFilePath(const QString& FileName) {
    return FileName.left(LastDelimiter(FileName) + 1);
}

QString ExtractFileExt(const QString& FileName) {
    const qsizetype dot = ExtensionDot(FileName);
    return dot < 0 ? QString() : FileName.mid(dot);
}

QString ChangeFileExt(const QString& FileName, const QString& Extension) {
    const qsizetype dot = ExtensionDot(FileName);
    return (dot < 0 ? FileName : FileName.left(dot)) + Extension;
}

QString IncludeTrailingPathDelimiter(const QString& S) {
    if (!S.isEmpty() && IsDelimiter(S.back())) return S;
    return S + PathDelim;
}

QString ExcludeTrailingPathDelimiter(const QString& S) {
    if (!S.isEmpty() && IsDelimiter(S.back())) return S.chopped(1);
    return S;
}

QString CaseInsensitiveFilter(const QString& Pattern) {
    QString result;
    result.reserve(Pattern.size() * 4);
    for (QChar c : Pattern) {
        const QChar upper = c.toUpper(), lower = c.toLower();
        if (upper != lower) {
            result += u'[';
            result += upper;
            result += lower;
            result += u']';
        } else {
            result += c;
        }
    }
    return result;
}

void SaveFileReplacing(const QString& FileName, const std::function<void(QIODevice&)>& Write) {
    QSaveFile file(ResolveFileCase(FileName));
    auto createError = [&] {
        return EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(file.fileName(), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly)) throw createError();
    Write(file);
    // commit() closes the file without telling whether the bytes still in its buffer reached the disk, and would put
    // a cut-off file in place of the old one: the buffer is written out and checked first.
    if (!file.flush()) throw EWriteError();
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError) throw EWriteError();
        throw createError();
    }
}

void SaveFileReplacing(const QString& FileName, const QByteArray& Bytes) {
    SaveFileReplacing(FileName, [&](QIODevice& File) {
        if (File.write(Bytes) != Bytes.size()) throw EWriteError();
    });
}

} // namespace quarvo
