// The start of the GIS kernel and its error path. GDAL/OGR and GEOS are opened on first use (their forwarders in
// QuarvoGisLibraries.cpp); every kernel function that calls GDAL first calls GisKernelStart, which sets GDAL up
// once per process: PROJ's network access off, the user's HTTP proxy and the transfer timeout, all drivers
// registered, and an error handler that prints nothing and keeps the messages of each thread for the kernel call
// that caused them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

typedef struct GEOSContextHandle_HS* GEOSContextHandle_t;

namespace quarvo {

// Sets GDAL up on the first call; later calls return at once. Thread-safe.
void GisKernelStart();

// The GDAL/OGR error messages that this thread collected since it last took them (oldest first); the list is then
// empty again. Warnings and debug messages are not kept.
QStringList TakeGisErrors();
// Whether this thread collected messages that nobody took yet.
bool GisErrorsPending();
// Drops the collected messages of this thread, before a call whose failure is to be reported on its own.
void ClearGisErrors();
// Raises the program's error: the line AFirstLine, then the collected messages of this thread (taken).
[[noreturn]] void RaiseGisError(const QString& AFirstLine);

// The GEOS context of the calling thread, made on its first use there and finished when the thread ends. Its
// error and notice messages are dropped: callers read the answers of the calls.
GEOSContextHandle_t GisGeosContext();

// A list of texts as GDAL's null-terminated list of options or driver names; valid while the object lives. An
// empty list gives none (nullptr), which GDAL reads as no restriction.
class TOgrOptions {
public:
    explicit TOgrOptions(const QStringList& AOptions) {
        for (const QString& Option : AOptions) FTexts.push_back(Option.toUtf8());
        for (QByteArray& Text : FTexts) FPointers.push_back(Text.data());
        FPointers.push_back(nullptr);
    }
    char** List() { return FPointers.size() > 1 ? FPointers.data() : nullptr; }

private:
    std::vector<QByteArray> FTexts;
    std::vector<char*> FPointers;
};

} // namespace quarvo
