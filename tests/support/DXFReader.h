// The independent DXF reader of the tests and scenes: ezdxf through tests/scripts/read_dxf.py (see its description
// of the JSON it prints), run by the system's Python.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace quarvo::test {

inline const QString SkipWithoutEzdxf =
    QStringLiteral("python3-ezdxf is not installed (/usr/bin/python3 -c 'import ezdxf' fails): ./dev installs it");

inline bool EzdxfAvailable() {
    static const bool available = [] {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    }();
    return available;
}

// What ezdxf read from the file; an empty object with AError set when the reading failed.
inline QJsonObject ReadDXF(const QString& APath, QString& AError) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_dxf.py"), APath});
    if (!python.waitForFinished(120000)) {
        AError = QStringLiteral("read_dxf.py did not finish");
        return {};
    }
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        AError = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    AError.clear();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The entity types of a list, in order.
inline QStringList EntityTypes(const QJsonArray& AEntities) {
    QStringList types;
    for (const QJsonValue& entity : AEntities) types << entity.toObject().value(QLatin1String("type")).toString();
    return types;
}

} // namespace quarvo::test
