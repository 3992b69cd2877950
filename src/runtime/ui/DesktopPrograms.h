// The programs that the desktop holds for kinds of files, found as the freedesktop.org rules find them: the desktop
// entries in the "applications" folders of the data folders (XDG_DATA_HOME, then XDG_DATA_DIRS) and the associations
// of the mimeapps.list files in the configuration folders (XDG_CONFIG_HOME, then XDG_CONFIG_DIRS) and in those
// "applications" folders.
//
// Nothing here raises: a file that cannot be read, or a line that is no group header, no key and no comment, counts
// as missing.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quarvo {

// A key file (a desktop entry, a mimeapps.list): group name -> key -> value as written, without the blanks around
// "=". Blank lines and comments ("#") are passed over, and so are lines before the first group and lines without
// "="; where a group or a key comes twice, the first one counts.
using TDesktopKeyFile = QHash<QString, QHash<QString, QString>>;
TDesktopKeyFile ParseDesktopKeyFile(const QByteArray& AText);

// The ids ("org.example.Viewer.desktop") of the programs registered for the MIME types, type by type: the defaults
// and added associations of the mimeapps.list files first, then every desktop entry whose MimeType lists the type;
// each id once, none that a mimeapps.list removes for that type. Only entries of type Application that are not
// hidden and have a command count. Empty types are passed over.
QStringList DesktopProgramsForMimeTypes(const QStringList& AMimeTypes);

} // namespace quarvo
