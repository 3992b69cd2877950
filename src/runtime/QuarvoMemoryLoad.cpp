#include "runtime/QuarvoMemoryLoad.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace quarvo {

namespace {

// MemAvailable in bytes; 0 when it cannot be read.
qint64 ReadAvailableAtStart() {
    QFile File(QStringLiteral("/proc/meminfo"));
    if (!File.open(QIODevice::ReadOnly)) return 0;
    while (!File.atEnd()) {
        const QByteArray Line = File.readLine();
        if (!Line.startsWith("MemAvailable:")) continue;
        const QList<QByteArray> Parts = Line.mid(13).simplified().split(' ');
        bool Ok = false;
        const qint64 KiB = Parts.value(0).toLongLong(&Ok);
        return Ok ? KiB * 1024 : 0;
    }
    return 0;
}

// Resident pages of the process in bytes; 0 when they cannot be read.
qint64 ReadResident() {
    QFile File(QStringLiteral("/proc/self/statm"));
    if (!File.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> Parts = File.readAll().simplified().split(' ');
    bool Ok = false;
    const qint64 Pages = Parts.value(1).toLongLong(&Ok);
    return Ok ? Pages * qint64(sysconf(_SC_PAGESIZE)) : 0;
}

} // namespace

int GetMemoryLoadPercent() {
    if (GetMemoryLoadPercentHook) return GetMemoryLoadPercentHook();
    static const qint64 AvailableAtStart = ReadAvailableAtStart();
    if (AvailableAtStart <= 0) return 0;
    return int(ReadResident() * 100 / AvailableAtStart);
}

} // namespace quarvo
