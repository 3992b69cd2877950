// ZIP archives as an independent reader sees them: python3's zipfile module lists the entry names and writes the
// hand-made archives of the tests.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace quarvo::test {

// The entry names of the archive, in archive order; empty (with a failure) when python3 cannot read it.
inline QStringList ZipEntryNames(const QString& AArchive) {
    QProcess Python;
    Python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "for n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"),
                  AArchive});
    if (!Python.waitForFinished(30000) || Python.exitCode() != 0) {
        ADD_FAILURE() << "python3 zipfile: " << Python.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(Python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Writes an archive whose entries are the names given with the bytes given (name, content, name, content, ...).
inline void WriteZip(const QString& AArchive, const QStringList& ANamesAndContents) {
    QProcess Python;
    QStringList Arguments{QStringLiteral("-c"),
                          QStringLiteral("import sys, zipfile\n"
                                         "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                         "a = sys.argv[2:]\n"
                                         "for i in range(0, len(a), 2): z.writestr(a[i], a[i + 1])\n"
                                         "z.close()"),
                          AArchive};
    Arguments << ANamesAndContents;
    Python.start(QStringLiteral("/usr/bin/python3"), Arguments);
    ASSERT_TRUE(Python.waitForFinished(30000));
    ASSERT_EQ(Python.exitCode(), 0) << Python.readAllStandardError().toStdString();
}

// Writes an archive of the files of the folder, each entry named by its path relative to the folder, plus the
// extra entries (name, content, ...).
inline void WriteZipOfFolder(const QString& AArchive, const QString& AFolder, const QStringList& AExtra = {}) {
    QProcess Python;
    QStringList Arguments{QStringLiteral("-c"),
                          QStringLiteral("import os, sys, zipfile\n"
                                         "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                         "for f in sorted(os.listdir(sys.argv[2])):\n"
                                         "    p = os.path.join(sys.argv[2], f)\n"
                                         "    if os.path.isfile(p): z.write(p, f)\n"
                                         "a = sys.argv[3:]\n"
                                         "for i in range(0, len(a), 2): z.writestr(a[i], a[i + 1])\n"
                                         "z.close()"),
                          AArchive, AFolder};
    Arguments << AExtra;
    Python.start(QStringLiteral("/usr/bin/python3"), Arguments);
    ASSERT_TRUE(Python.waitForFinished(30000));
    ASSERT_EQ(Python.exitCode(), 0) << Python.readAllStandardError().toStdString();
}

} // namespace quarvo::test
