// The desktop's folders of a test: XDG_DATA_HOME, XDG_DATA_DIRS, XDG_CONFIG_HOME and XDG_CONFIG_DIRS point into a
// temporary folder each, so that the programs the desktop registers are those the test writes there. The system's
// MIME database stays readable through a link in the data folder, so that file types are still known. The test's
// reset of the environment restores the variables.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {

class TDesktopFolders {
public:
    TDesktopFolders() {
        EXPECT_TRUE(FFolder.isValid());
        QString mime;
        for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            if (mime.isEmpty() && QFileInfo(data + QStringLiteral("/mime")).isDir())
                mime = data + QStringLiteral("/mime");
        for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            QDir().mkpath(Path(QLatin1String(variable)));
            qputenv(variable, QFile::encodeName(Path(QLatin1String(variable))));
        }
        if (!mime.isEmpty()) QFile::link(mime, Path(QStringLiteral("XDG_DATA_DIRS/mime")));
    }
    // The path below the temporary folder: "XDG_DATA_DIRS/applications/viewer.desktop".
    QString Path(const QString& AFile) const { return FFolder.path() + QLatin1Char('/') + AFile; }
    void Write(const QString& AFile, const QByteArray& AText) const {
        QDir().mkpath(QFileInfo(Path(AFile)).path());
        QFile file(Path(AFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AText);
    }

private:
    QTemporaryDir FFolder;
};

} // namespace quarvo::test
