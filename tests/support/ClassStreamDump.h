// The lines that the independent class-stream reader (tests/scripts/classstream_dump.py) prints for a class file.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quarvo::test {

// The reader's lines for the file; empty, with the reader's error output in AError, when it failed. Without
// AHeaderOption ("--header" or "--no-header") the reader decides by the first byte.
inline QStringList ClassStreamDump(const QString& APath, QString& AError, const QString& AHeaderOption = QString()) {
    QStringList arguments{QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py")};
    if (!AHeaderOption.isEmpty()) arguments << AHeaderOption;
    arguments << APath;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        AError = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return {};
    }
    AError.clear();
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace quarvo::test
