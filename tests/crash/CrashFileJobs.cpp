/*
 * Picks the factory for the name of a file-writer job, with null for an unknown name, and
 * condenses a folder tree into one text, so that two states of it can be compared as strings.
 */
#include "CrashFileJobs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <map>

namespace quarvo::crash {

std::unique_ptr<TDatabaseJob> NewFileJob(const QString& AKind, const QString& AFolder) {
    if (AKind == QLatin1String("exchanger")) return NewExchangerJob(AFolder);
    if (AKind == QLatin1String("onlineupdate")) return NewOnlineUpdateJob(AFolder);
    if (AKind == QLatin1String("typeinstaller")) return NewTypeInstallerJob(AFolder);
    if (AKind == QLatin1String("pubsavedata")) return NewPubSaveDataJob(AFolder);
    return nullptr;
}

QString FolderDigests(const QString& AFolder) {
    // The map sorts by relative path, so the text does not depend on the order in which the
    // iterator finds the files.
    std::map<QString, QByteArray> digests;
    const QDir root(AFolder);
    // Only files are visited: an empty subfolder leaves no trace in the result.
    QDirIterator it(AFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) throw TJobCheckFailure("cannot read " + file.toStdString());
        digests[root.relativeFilePath(file)] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    }
    QString lines;
    for (const auto& [name, digest] : digests) lines += name + u' ' + QString::fromLatin1(digest) + u'\n';
    return lines;
}

} // namespace quarvo::crash
