// The default system library sources with test object types and masks laid over them, for the editor tests that need
// a type the default library lacks.
#pragma once

#include "support/SystemLibraryFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quarvo::test {

// The folder of the fixture's system library overlays.
inline QString SystemLibraryOverlayFolder(const QString& AName) {
    return QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/syslib/") + AName;
}

// Copies the default sources into ATarget and then each overlay folder over them: its files replace or join those of
// the same relative path, except masks/registration.json, whose "items" and "lists" are appended to the default
// registration's.
inline void WriteSystemLibrarySources(const QString& ATarget, const QStringList& AOverlays) {
    const QString Registration = QStringLiteral("masks/registration.json");
    const auto CopyFolder = [&](const QString& AFrom) {
        const QDir From(AFrom);
        QDirIterator Files(From.path(), QDir::Files, QDirIterator::Subdirectories);
        while (Files.hasNext()) {
            const QString File = Files.next();
            const QString Relative = From.relativeFilePath(File);
            const QString Target = QDir(ATarget).filePath(Relative);
            QDir().mkpath(QFileInfo(Target).path());
            if (Relative == Registration && QFileInfo::exists(Target)) {
                QFile Own(Target), Added(File);
                if (!Own.open(QIODevice::ReadOnly) || !Added.open(QIODevice::ReadOnly))
                    throw Exception(QStringLiteral("unreadable ") + Relative);
                QJsonObject Merged = QJsonDocument::fromJson(Own.readAll()).object();
                const QJsonObject More = QJsonDocument::fromJson(Added.readAll()).object();
                for (const char* Key : {"items", "lists"}) {
                    QJsonArray List = Merged.value(QLatin1String(Key)).toArray();
                    for (const QJsonValue& Value : More.value(QLatin1String(Key)).toArray()) List.append(Value);
                    Merged.insert(QLatin1String(Key), List);
                }
                Own.close();
                if (!Own.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                    Own.write(QJsonDocument(Merged).toJson()) < 0)
                    throw Exception(QStringLiteral("unwritable ") + Target);
                continue;
            }
            QFile::remove(Target);
            if (!QFile::copy(File, Target)) throw Exception(QStringLiteral("cannot copy ") + File);
        }
    };
    CopyFolder(SystemLibrarySourceFolder());
    for (const QString& Overlay : AOverlays) CopyFolder(Overlay);
}

} // namespace quarvo::test
