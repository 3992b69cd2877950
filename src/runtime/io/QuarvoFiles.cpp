#include "runtime/io/QuarvoFiles.h"

#include "config/QuarvoRegistry.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoStringLists.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <vector>

namespace quarvo {

QString FileNameWithoutExt(const QString& FileName) {
    const QString name = ExtractFileName(FileName);
    return name.left(name.size() - ExtractFileExt(name).size());
}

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

bool IsServiceMachine() {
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
