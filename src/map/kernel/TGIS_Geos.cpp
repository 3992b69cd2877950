/*
 * Converts between OGR and GEOS geometries by writing WKB on one side and reading it on the other.
 * GisToGeos reuses one reader per thread, while GisFromGeos makes a writer for each call. Both
 * work in the context passed as AHandle, and the result of GisToGeos keeps that handle to free
 * itself.
 */
#include "map/kernel/TGIS_Geos.h"

namespace quarvo {

namespace {

// The WKB reader of the calling thread (GEOS's own reading function makes a reader with its geometry factory at every
// call); it goes before the thread's context, which was made before it.
class TThreadWKBReader {
public:
    explicit TThreadWKBReader(GEOSContextHandle_t AHandle)
        : FHandle(AHandle), FReader(AHandle ? GEOSWKBReader_create_r(AHandle) : nullptr) {}
    ~TThreadWKBReader() {
        if (FReader) GEOSWKBReader_destroy_r(FHandle, FReader);
    }
    TThreadWKBReader(const TThreadWKBReader&) = delete;
    TThreadWKBReader& operator=(const TThreadWKBReader&) = delete;
    GEOSWKBReader* Reader() const { return FReader; }

private:
    GEOSContextHandle_t FHandle;
    GEOSWKBReader* FReader;
};

} // namespace

TGeosGeometry GisToGeos(GEOSContextHandle_t AHandle, OGRGeometryH AGeometry) {
    // Built at a thread's first call and kept until the thread ends, always in that thread's own
    // context, so AHandle should be the same context.
    thread_local const TThreadWKBReader Reader(GisGeosContext());
    const QByteArray Bytes = GisGeometryToWKB(AGeometry);
    if (Bytes.isEmpty() || !Reader.Reader()) return TGeosGeometry(nullptr, {AHandle});
    TGeosGeometry Result(GEOSWKBReader_read_r(AHandle, Reader.Reader(),
                                              reinterpret_cast<const unsigned char*>(Bytes.constData()),
                                              size_t(Bytes.size())),
                         {AHandle});
    // GEOSisEmpty_r gives 1 for empty and 2 for an exception; both drop the geometry.
    if (Result && GEOSisEmpty_r(AHandle, Result.get()) != 0) Result.reset();
    return Result;
}

TGIS_Geometry GisFromGeos(GEOSContextHandle_t AHandle, const GEOSGeometry* AGeometry) {
    if (!AGeometry || GEOSisEmpty_r(AHandle, AGeometry) != 0) return {};
    GEOSWKBWriter* Writer = GEOSWKBWriter_create_r(AHandle);
    if (!Writer) return {};
    // Three is the upper limit for written dimensions, so z survives and flat geometries stay
    // flat.
    GEOSWKBWriter_setOutputDimension_r(AHandle, Writer, 3);
    size_t Size = 0;
    unsigned char* Bytes = GEOSWKBWriter_write_r(AHandle, Writer, AGeometry, &Size);
    GEOSWKBWriter_destroy_r(AHandle, Writer);
    if (!Bytes) return {};
    TGIS_Geometry Result = GisGeometryFromWKB(QByteArray(reinterpret_cast<const char*>(Bytes), qsizetype(Size)));
    // GEOS allocated the bytes, so GEOS frees them, after the QByteArray copy has been parsed.
    GEOSFree_r(AHandle, Bytes);
    return Result;
}

} // namespace quarvo
