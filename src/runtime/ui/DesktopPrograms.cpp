/*
 * Turns lists of MIME types into ids of installed desktop programs. DesktopProgramsForMimeTypes
 * gathers the desktop entry files and the association lists once, then takes the types in order
 * and tests each candidate id through a cache of parsed entries. Files pass through ReadKeyFile
 * and ParseDesktopKeyFile, so a file that cannot be opened becomes an empty key file and needs no
 * error path. Folder order carries the precedence: whichever folder or list is read first wins, so
 * the lists built here must keep their order.
 */
#include "runtime/ui/DesktopPrograms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace quarvo {

TDesktopKeyFile ParseDesktopKeyFile(const QByteArray& AText) {
    TDesktopKeyFile result;
    // Points into result. Adding a group can move the stored groups, so the pointer is set anew at
    // each header and not kept across one.
    QHash<QString, QString>* group = nullptr;
    for (const QByteArray& raw : AText.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2);
            // a group that comes again adds nothing
            group = result.contains(name) ? nullptr : &result[name];
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!group || equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        // Only the first "=" splits the line: "Exec=app --a=b" gives the key "Exec" and the value
        // "app --a=b".
        if (!key.isEmpty() && !group->contains(key)) group->insert(key, line.mid(equals + 1).trimmed());
    }
    return result;
}

namespace {

// Larger files are no desktop entries or association lists.
constexpr qint64 MaxKeyFileSize = 1 << 20;

// Reads at most the first 1048576 bytes; a longer file is parsed up to that cut.
TDesktopKeyFile ReadKeyFile(const QString& AFileName) {
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ParseDesktopKeyFile(file.read(MaxKeyFileSize));
}

QStringList ListValue(const QString& AValue) {
    return AValue.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The desktop entries of the data folders, the more important folder first; an id found again in a later folder is
// shadowed by the first one.
QList<QPair<QString, QString>> DesktopEntryFiles() {
    QList<QPair<QString, QString>> entries;
    QSet<QString> ids;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir applications(folder + QStringLiteral("/applications"));
        if (!applications.exists()) continue;
        QList<QPair<QString, QString>> found;
        QDirIterator files(applications.path(), {QStringLiteral("*.desktop")}, QDir::Files,
                           QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (files.hasNext()) {
            const QString path = files.next();
            // a subfolder becomes part of the id: applications/kde/a.desktop is kde-a.desktop
            const QString id = applications.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            found.append({id, path});
        }
        // Directory iteration has no fixed order, so sorting keeps the result stable. It also
        // settles two paths with one id in the same folder: "kde-a.desktop" sorts before
        // "kde/a.desktop" and wins.
        std::sort(found.begin(), found.end());
        for (const auto& entry : found)
            if (!ids.contains(entry.first)) {
                ids.insert(entry.first);
                entries.append(entry);
            }
    }
    return entries;
}

// The association lists, the more important first: per folder the lists of the current desktops, then the general one.
QStringList MimeAppsLists() {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << folder + QStringLiteral("/applications");
    // The file names use the lower-case desktop name: "ubuntu:GNOME" looks for
    // ubuntu-mimeapps.list and then gnome-mimeapps.list in each folder.
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList lists;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            lists << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        lists << folder + QStringLiteral("/mimeapps.list");
    }
    return lists;
}

// An empty entry fails at the Type test, so unreadable files and unknown ids need no check of
// their own.
bool IsProgramEntry(const TDesktopKeyFile& AEntry) {
    const QHash<QString, QString> entry = AEntry.value(QStringLiteral("Desktop Entry"));
    return entry.value(QStringLiteral("Type")) == QLatin1String("Application") &&
           entry.value(QStringLiteral("Hidden")) != QLatin1String("true") &&
           (!entry.value(QStringLiteral("Exec")).isEmpty() ||
            entry.value(QStringLiteral("DBusActivatable")) == QLatin1String("true"));
}

} // namespace

QStringList DesktopProgramsForMimeTypes(const QStringList& AMimeTypes) {
    // every folder is listed and every file read once, whatever the number of types
    const QList<QPair<QString, QString>> files = DesktopEntryFiles();
    QList<TDesktopKeyFile> associations;
    for (const QString& list : MimeAppsLists()) associations << ReadKeyFile(list);
    QHash<QString, TDesktopKeyFile> entries;
    // an id that no data folder holds reads as an empty entry, which is no program
    const auto entryOf = [&](const QString& AId) {
        // Returns a copy, because a later insert may move the entries of the hash.
        if (const auto found = entries.constFind(AId); found != entries.cend()) return *found;
        const auto file = std::find_if(files.cbegin(), files.cend(), [&](const auto& F) { return F.first == AId; });
        const TDesktopKeyFile entry = file == files.cend() ? TDesktopKeyFile() : ReadKeyFile(file->second);
        entries.insert(AId, entry);
        return entry;
    };

    QStringList programs;
    for (const QString& type : AMimeTypes) {
        if (type.isEmpty()) continue;
        // Scans the whole group instead of looking the key up, since the type is compared without
        // regard to case.
        const auto listsType = [&](const QHash<QString, QString>& AGroup) {
            for (auto it = AGroup.cbegin(); it != AGroup.cend(); ++it)
                if (it.key().compare(type, Qt::CaseInsensitive) == 0) return ListValue(it.value());
            return QStringList();
        };
        // Removals hold for one type and add up from list to list. Within a list they are read
        // before its additions, so they block that list, the later lists and the MimeType pass
        // below, but do not take back an id that an earlier list has added.
        QSet<QString> removed;
        const auto add = [&](const QString& AId) {
            // The cheap tests come first, so that an entry file is read only for an id that could
            // still be added. An id found for an earlier type keeps its place.
            if (!removed.contains(AId) && !programs.contains(AId) && IsProgramEntry(entryOf(AId))) programs << AId;
        };
        for (const TDesktopKeyFile& list : associations) {
            for (const QString& id : listsType(list.value(QStringLiteral("Removed Associations")))) removed.insert(id);
            for (const char* group : {"Default Applications", "Added Associations"})
                for (const QString& id : listsType(list.value(QLatin1String(group)))) add(id);
        }
        for (const auto& file : files) {
            const QStringList types =
                ListValue(entryOf(file.first).value(QStringLiteral("Desktop Entry")).value(QStringLiteral("MimeType")));
            if (types.contains(type, Qt::CaseInsensitive)) add(file.first);
        }
    }
    return programs;
}

} // namespace quarvo
