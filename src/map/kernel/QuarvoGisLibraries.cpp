// GDAL/OGR and GEOS, opened when the program first calls one of their functions (runtime/io/QuarvoOnDemandLibrary.h):
// a start of the program maps neither of them nor what they link (PROJ, the format libraries). The GIS kernel and
// the clipping of point lists call them through their C interfaces as they would call the linked libraries.

// The C headers that the libraries' headers include, with their normal visibility.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Hidden definitions: calls inside quarvo_lib bind to them when it is linked; nothing outside the library sees them,
// so the opened libraries and other programs keep their own functions.
#define CPL_DLL __attribute__((visibility("hidden")))
#pragma GCC visibility push(hidden)
#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_utils.h>
#include <gdalwarper.h>
#include <geos_c.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#pragma GCC visibility pop

#include "runtime/io/QuarvoOnDemandLibrary.h"

namespace {

using quarvo::TOnDemandLibrary;

// Gives the GDAL/OGR forwarders below the one object that stands for their library. The first
// argument of a QUARVO_FORWARD line names the accessor to use, so a new function goes on a line
// with the accessor of the library that exports it: OSRIsSame with Gdal, GEOSArea_r with Geos. The
// kernel's own setup takes this way too, since CPLSetErrorHandler, CPLSetConfigOption and
// GDALAllRegister, which GisKernelStart calls, are forwarders of this file.
TOnDemandLibrary& Gdal() {
    // A static local is built when control first reaches it, and the language lets one thread
    // build it while others wait, so two threads making their first GDAL call together still share
    // one object. At namespace scope its construction would have no fixed order against static
    // objects of other source files, and a forwarder called from one of those could meet an object
    // that is not built yet. The library's name is a macro and so is settled at compile time.
    static TOnDemandLibrary Library(QUARVO_GDAL_LIBRARY);
    // The reference stays valid until the static objects are destroyed at program exit. A copy
    // would be a second library object beside the shared one.
    return Library;
}

// The GEOS counterpart of Gdal, kept as its own object so that a GEOS call does not construct the
// GDAL one, nor the other way round. GisGeosContext reaches it twice for a thread: with
// GEOS_init_r when the thread first asks for its context, and with GEOS_finish_r when the thread
// ends.
TOnDemandLibrary& Geos() {
    // The lifetime matters at exit as well as at the start. The main thread's thread_local objects
    // are destroyed before objects with static storage, so the GEOS_finish_r call from that
    // thread's TGeosThreadContext still finds this object alive.
    static TOnDemandLibrary Library(QUARVO_GEOS_LIBRARY);
    // Threads share this object, while the state of GEOS that belongs to one thread lies in the
    // context handle. That is why the GEOS forwarders other than GEOS_init_r, which makes the
    // handle, take it as their first parameter.
    return Library;
}

} // namespace

// ---- GEOS ----

QUARVO_FORWARD(Geos, GEOSContextHandle_t, GEOS_init_r, (), ())
QUARVO_FORWARD(Geos, void, GEOS_finish_r, (GEOSContextHandle_t A0), (A0))
QUARVO_FORWARD(Geos, void, GEOSGeom_destroy_r, (GEOSContextHandle_t A0, GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, GEOSCoordSequence*, GEOSCoordSeq_create_r,
               (GEOSContextHandle_t A0, unsigned int A1, unsigned int A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, int, GEOSCoordSeq_setXY_r,
               (GEOSContextHandle_t A0, GEOSCoordSequence* A1, unsigned int A2, double A3, double A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Geos, int, GEOSCoordSeq_getSize_r,
               (GEOSContextHandle_t A0, const GEOSCoordSequence* A1, unsigned int* A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, int, GEOSCoordSeq_getXY_r,
               (GEOSContextHandle_t A0, const GEOSCoordSequence* A1, unsigned int A2, double* A3, double* A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSGeom_createLineString_r, (GEOSContextHandle_t A0, GEOSCoordSequence* A1),
               (A0, A1))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSGeom_createLinearRing_r, (GEOSContextHandle_t A0, GEOSCoordSequence* A1),
               (A0, A1))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSGeom_createPolygon_r,
               (GEOSContextHandle_t A0, GEOSGeometry* A1, GEOSGeometry** A2, unsigned int A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSGeom_createRectangle_r,
               (GEOSContextHandle_t A0, double A1, double A2, double A3, double A4), (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Geos, const GEOSCoordSequence*, GEOSGeom_getCoordSeq_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1),
               (A0, A1))
QUARVO_FORWARD(Geos, char, GEOSisValid_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, char, GEOSisEmpty_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSMakeValid_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, int, GEOSGeomTypeId_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, const GEOSGeometry*, GEOSGetExteriorRing_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1),
               (A0, A1))
QUARVO_FORWARD(Geos, int, GEOSGetNumGeometries_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, const GEOSGeometry*, GEOSGetGeometryN_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1, int A2),
               (A0, A1, A2))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSIntersection_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, const GEOSGeometry* A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSGeomFromWKB_buf_r, (GEOSContextHandle_t A0, const unsigned char* A1, size_t A2),
               (A0, A1, A2))
QUARVO_FORWARD(Geos, char, GEOSRelatePattern_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, const GEOSGeometry* A2, const char* A3),
               (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSUnion_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, const GEOSGeometry* A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSDifference_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, const GEOSGeometry* A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSSymDifference_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, const GEOSGeometry* A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSConvexHull_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSBuffer_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1, double A2, int A3),
               (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, char, GEOSIntersects_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1, const GEOSGeometry* A2),
               (A0, A1, A2))
QUARVO_FORWARD(Geos, const GEOSPreparedGeometry*, GEOSPrepare_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1),
               (A0, A1))
QUARVO_FORWARD(Geos, void, GEOSPreparedGeom_destroy_r, (GEOSContextHandle_t A0, const GEOSPreparedGeometry* A1),
               (A0, A1))
QUARVO_FORWARD(Geos, char, GEOSPreparedIntersects_r,
               (GEOSContextHandle_t A0, const GEOSPreparedGeometry* A1, const GEOSGeometry* A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, char, GEOSPreparedContains_r,
               (GEOSContextHandle_t A0, const GEOSPreparedGeometry* A1, const GEOSGeometry* A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSUnaryUnion_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1), (A0, A1))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSGeom_createPointFromXY_r, (GEOSContextHandle_t A0, double A1, double A2),
               (A0, A1, A2))
QUARVO_FORWARD(Geos, GEOSSTRtree*, GEOSSTRtree_create_r, (GEOSContextHandle_t A0, size_t A1), (A0, A1))
QUARVO_FORWARD(Geos, void, GEOSSTRtree_insert_r,
               (GEOSContextHandle_t A0, GEOSSTRtree* A1, const GEOSGeometry* A2, void* A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, void, GEOSSTRtree_query_r,
               (GEOSContextHandle_t A0, GEOSSTRtree* A1, const GEOSGeometry* A2, GEOSQueryCallback A3, void* A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Geos, void, GEOSSTRtree_destroy_r, (GEOSContextHandle_t A0, GEOSSTRtree* A1), (A0, A1))
QUARVO_FORWARD(Geos, GEOSWKBWriter*, GEOSWKBWriter_create_r, (GEOSContextHandle_t A0), (A0))
QUARVO_FORWARD(Geos, GEOSWKBReader*, GEOSWKBReader_create_r, (GEOSContextHandle_t A0), (A0))
QUARVO_FORWARD(Geos, void, GEOSWKBReader_destroy_r, (GEOSContextHandle_t A0, GEOSWKBReader* A1), (A0, A1))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSWKBReader_read_r,
               (GEOSContextHandle_t A0, GEOSWKBReader* A1, const unsigned char* A2, size_t A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, void, GEOSWKBWriter_destroy_r, (GEOSContextHandle_t A0, GEOSWKBWriter* A1), (A0, A1))
QUARVO_FORWARD(Geos, void, GEOSWKBWriter_setOutputDimension_r, (GEOSContextHandle_t A0, GEOSWKBWriter* A1, int A2),
               (A0, A1, A2))
QUARVO_FORWARD(Geos, unsigned char*, GEOSWKBWriter_write_r,
               (GEOSContextHandle_t A0, GEOSWKBWriter* A1, const GEOSGeometry* A2, size_t* A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, int, GEOSArea_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1, double* A2), (A0, A1, A2))

QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSTopologyPreserveSimplify_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, double A2), (A0, A1, A2))
QUARVO_FORWARD(Geos, unsigned char*, GEOSGeomToWKB_buf_r, (GEOSContextHandle_t A0, const GEOSGeometry* A1, size_t* A2),
               (A0, A1, A2))
QUARVO_FORWARD(Geos, void, GEOSFree_r, (GEOSContextHandle_t A0, void* A1), (A0, A1))
// the triangulation generator
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSGeom_createCollection_r,
               (GEOSContextHandle_t A0, int A1, GEOSGeometry** A2, unsigned int A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSDelaunayTriangulation_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, double A2, int A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Geos, GEOSGeometry*, GEOSVoronoiDiagram_r,
               (GEOSContextHandle_t A0, const GEOSGeometry* A1, const GEOSGeometry* A2, double A3, int A4),
               (A0, A1, A2, A3, A4))

// ---- GDAL/OGR ----

QUARVO_FORWARD(Gdal, CPLErrorHandler, CPLSetErrorHandler, (CPLErrorHandler A0), (A0))
QUARVO_FORWARD(Gdal, void, CPLSetConfigOption, (const char* A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, CPLSetThreadLocalConfigOption, (const char* A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, VSIFree, (void* A0), (A0))
QUARVO_FORWARD(Gdal, void, CSLDestroy, (char** A0), (A0))
QUARVO_FORWARD(Gdal, void, GDALAllRegister, (), ())
QUARVO_FORWARD(Gdal, GDALDatasetH, GDALOpenEx,
               (const char* A0, unsigned int A1, const char* const* A2, const char* const* A3, const char* const* A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Gdal, void, GDALClose, (GDALDatasetH A0), (A0))
QUARVO_FORWARD(Gdal, GDALDriverH, GDALGetDriverByName, (const char* A0), (A0))
QUARVO_FORWARD(Gdal, GDALDatasetH, GDALCreate,
               (GDALDriverH A0, const char* A1, int A2, int A3, int A4, GDALDataType A5, CSLConstList A6),
               (A0, A1, A2, A3, A4, A5, A6))
QUARVO_FORWARD(Gdal, int, GDALGetRasterXSize, (GDALDatasetH A0), (A0))
QUARVO_FORWARD(Gdal, int, GDALGetRasterYSize, (GDALDatasetH A0), (A0))
QUARVO_FORWARD(Gdal, int, GDALGetRasterCount, (GDALDatasetH A0), (A0))
QUARVO_FORWARD(Gdal, CPLErr, GDALGetGeoTransform, (GDALDatasetH A0, double* A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, GDALInvGeoTransform, (double* A0, double* A1), (A0, A1))
QUARVO_FORWARD(Gdal, GDALRasterBandH, GDALGetRasterBand, (GDALDatasetH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, double, GDALGetRasterNoDataValue, (GDALRasterBandH A0, int* A1), (A0, A1))
QUARVO_FORWARD(Gdal, CPLErr, GDALRasterIO,
               (GDALRasterBandH A0, GDALRWFlag A1, int A2, int A3, int A4, int A5, void* A6, int A7, int A8,
                GDALDataType A9, int A10, int A11),
               (A0, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11))
QUARVO_FORWARD(Gdal, const char*, GDALGetProjectionRef, (GDALDatasetH A0), (A0))
QUARVO_FORWARD(Gdal, OGRSpatialReferenceH, GDALGetSpatialRef, (GDALDatasetH A0), (A0))
QUARVO_FORWARD(Gdal, GDALColorInterp, GDALGetRasterColorInterpretation, (GDALRasterBandH A0), (A0))
QUARVO_FORWARD(Gdal, GDALDatasetH, GDALAutoCreateWarpedVRT,
               (GDALDatasetH A0, const char* A1, const char* A2, GDALResampleAlg A3, double A4,
                const GDALWarpOptions* A5),
               (A0, A1, A2, A3, A4, A5))
QUARVO_FORWARD(Gdal, OGRLayerH, GDALDatasetCreateLayer,
               (GDALDatasetH A0, const char* A1, OGRSpatialReferenceH A2, OGRwkbGeometryType A3, CSLConstList A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Gdal, OGRLayerH, GDALDatasetGetLayer, (GDALDatasetH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, GDALDatasetGetLayerCount, (GDALDatasetH A0), (A0))
QUARVO_FORWARD(Gdal, OGRFieldDefnH, OGR_Fld_Create, (const char* A0, OGRFieldType A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OGR_Fld_Destroy, (OGRFieldDefnH A0), (A0))
QUARVO_FORWARD(Gdal, void, OGR_Fld_SetWidth, (OGRFieldDefnH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OGR_Fld_SetPrecision, (OGRFieldDefnH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, const char*, OGR_Fld_GetNameRef, (OGRFieldDefnH A0), (A0))
QUARVO_FORWARD(Gdal, OGRFieldType, OGR_Fld_GetType, (OGRFieldDefnH A0), (A0))
QUARVO_FORWARD(Gdal, int, OGR_Fld_GetWidth, (OGRFieldDefnH A0), (A0))
QUARVO_FORWARD(Gdal, int, OGR_Fld_GetPrecision, (OGRFieldDefnH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_CreateField, (OGRLayerH A0, OGRFieldDefnH A1, int A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, OGRFeatureDefnH, OGR_L_GetLayerDefn, (OGRLayerH A0), (A0))
QUARVO_FORWARD(Gdal, int, OGR_FD_GetFieldCount, (OGRFeatureDefnH A0), (A0))
QUARVO_FORWARD(Gdal, OGRFieldDefnH, OGR_FD_GetFieldDefn, (OGRFeatureDefnH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_FD_GetFieldIndex, (OGRFeatureDefnH A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRFeatureDefnH, OGR_F_GetDefnRef, (OGRFeatureH A0), (A0))
QUARVO_FORWARD(Gdal, OGRFeatureH, OGR_F_Create, (OGRFeatureDefnH A0), (A0))
QUARVO_FORWARD(Gdal, void, OGR_F_Destroy, (OGRFeatureH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_F_SetGeometry, (OGRFeatureH A0, OGRGeometryH A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OGR_F_SetGeometryDirectly, (OGRFeatureH A0, OGRGeometryH A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRGeometryH, OGR_F_GetGeometryRef, (OGRFeatureH A0), (A0))
QUARVO_FORWARD(Gdal, GIntBig, OGR_F_GetFID, (OGRFeatureH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_F_SetFID, (OGRFeatureH A0, GIntBig A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OGR_F_SetFieldString, (OGRFeatureH A0, int A1, const char* A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, void, OGR_F_SetFieldInteger, (OGRFeatureH A0, int A1, int A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, void, OGR_F_SetFieldInteger64, (OGRFeatureH A0, int A1, GIntBig A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, void, OGR_F_SetFieldDouble, (OGRFeatureH A0, int A1, double A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, void, OGR_F_SetFieldDateTime,
               (OGRFeatureH A0, int A1, int A2, int A3, int A4, int A5, int A6, int A7, int A8),
               (A0, A1, A2, A3, A4, A5, A6, A7, A8))
QUARVO_FORWARD(Gdal, void, OGR_F_SetFieldNull, (OGRFeatureH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, const char*, OGR_F_GetFieldAsString, (OGRFeatureH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, double, OGR_F_GetFieldAsDouble, (OGRFeatureH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_F_GetFieldAsInteger, (OGRFeatureH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, GIntBig, OGR_F_GetFieldAsInteger64, (OGRFeatureH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_F_GetFieldAsDateTime,
               (OGRFeatureH A0, int A1, int* A2, int* A3, int* A4, int* A5, int* A6, int* A7, int* A8),
               (A0, A1, A2, A3, A4, A5, A6, A7, A8))
QUARVO_FORWARD(Gdal, int, OGR_F_IsFieldSetAndNotNull, (OGRFeatureH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_CreateFeature, (OGRLayerH A0, OGRFeatureH A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_SetFeature, (OGRLayerH A0, OGRFeatureH A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRFeatureH, OGR_L_GetFeature, (OGRLayerH A0, GIntBig A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_DeleteFeature, (OGRLayerH A0, GIntBig A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OGR_L_ResetReading, (OGRLayerH A0), (A0))
QUARVO_FORWARD(Gdal, OGRFeatureH, OGR_L_GetNextFeature, (OGRLayerH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_SetAttributeFilter, (OGRLayerH A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OGR_L_SetSpatialFilterRect, (OGRLayerH A0, double A1, double A2, double A3, double A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Gdal, void, OGR_L_SetSpatialFilter, (OGRLayerH A0, OGRGeometryH A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_GetExtent, (OGRLayerH A0, OGREnvelope* A1, int A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, GIntBig, OGR_L_GetFeatureCount, (OGRLayerH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRSpatialReferenceH, OGR_L_GetSpatialRef, (OGRLayerH A0), (A0))
QUARVO_FORWARD(Gdal, const char*, OGR_L_GetName, (OGRLayerH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_G_CreateFromWkt, (char** A0, OGRSpatialReferenceH A1, OGRGeometryH* A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, OGRGeometryH, OGR_G_CreateGeometryFromJson, (const char* A0), (A0))
QUARVO_FORWARD(Gdal, OGRGeometryH, OGR_G_CreateGeometry, (OGRwkbGeometryType A0), (A0))
QUARVO_FORWARD(Gdal, void, OGR_G_DestroyGeometry, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, OGRGeometryH, OGR_G_Clone, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_G_ExportToIsoWkt, (OGRGeometryH A0, char** A1), (A0, A1))
QUARVO_FORWARD(Gdal, char*, OGR_G_ExportToJson, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, OGRwkbGeometryType, OGR_G_GetGeometryType, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, void, OGR_G_GetEnvelope, (OGRGeometryH A0, OGREnvelope* A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_G_GetGeometryCount, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, OGRGeometryH, OGR_G_GetGeometryRef, (OGRGeometryH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_G_GetPointCount, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, double, OGR_G_GetX, (OGRGeometryH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, double, OGR_G_GetY, (OGRGeometryH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OGR_G_SetPoint_2D, (OGRGeometryH A0, int A1, double A2, double A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Gdal, OGRErr, OGR_G_AddGeometryDirectly, (OGRGeometryH A0, OGRGeometryH A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_G_Centroid, (OGRGeometryH A0, OGRGeometryH A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_G_Intersects, (OGRGeometryH A0, OGRGeometryH A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OGR_G_IsEmpty, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, void, OGR_G_AssignSpatialReference, (OGRGeometryH A0, OGRSpatialReferenceH A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OGR_G_Transform, (OGRGeometryH A0, OGRCoordinateTransformationH A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRwkbGeometryType, OGR_GT_Flatten, (OGRwkbGeometryType A0), (A0))
QUARVO_FORWARD(Gdal, OGRSpatialReferenceH, OSRNewSpatialReference, (const char* A0), (A0))
QUARVO_FORWARD(Gdal, void, OSRDestroySpatialReference, (OGRSpatialReferenceH A0), (A0))
QUARVO_FORWARD(Gdal, OGRSpatialReferenceH, OSRClone, (OGRSpatialReferenceH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OSRImportFromEPSG, (OGRSpatialReferenceH A0, int A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OSRImportFromWkt, (OGRSpatialReferenceH A0, char** A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OSRExportToWkt, (OGRSpatialReferenceH A0, char** A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OSRSetAxisMappingStrategy, (OGRSpatialReferenceH A0, OSRAxisMappingStrategy A1), (A0, A1))
QUARVO_FORWARD(Gdal, int, OSRIsSame, (OGRSpatialReferenceH A0, OGRSpatialReferenceH A1), (A0, A1))
QUARVO_FORWARD(Gdal, const char*, OSRGetAuthorityCode, (OGRSpatialReferenceH A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, const char*, OSRGetAuthorityName, (OGRSpatialReferenceH A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRErr, OSRAutoIdentifyEPSG, (OGRSpatialReferenceH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OSRSetFromUserInput, (OGRSpatialReferenceH A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRGeometryH, OGR_G_Difference, (OGRGeometryH A0, OGRGeometryH A1), (A0, A1))
QUARVO_FORWARD(Gdal, double, OGR_G_Area, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, CPLErr, GDALSetGeoTransform, (GDALDatasetH A0, double* A1), (A0, A1))
QUARVO_FORWARD(Gdal, char**, GDALGetMetadata, (GDALMajorObjectH A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, const char*, OSRGetName, (OGRSpatialReferenceH A0), (A0))
QUARVO_FORWARD(Gdal, OGRCoordinateTransformationH, OCTNewCoordinateTransformation,
               (OGRSpatialReferenceH A0, OGRSpatialReferenceH A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OCTDestroyCoordinateTransformation, (OGRCoordinateTransformationH A0), (A0))
QUARVO_FORWARD(Gdal, int, OCTTransform, (OGRCoordinateTransformationH A0, int A1, double* A2, double* A3, double* A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Gdal, OGRErr, OGR_F_SetFromWithMap, (OGRFeatureH A0, OGRFeatureH A1, int A2, const int* A3),
               (A0, A1, A2, A3))
QUARVO_FORWARD(Gdal, OGRLayerH, GDALDatasetGetLayerByName, (GDALDatasetH A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, OGR_Fld_SetSubType, (OGRFieldDefnH A0, OGRFieldSubType A1), (A0, A1))
QUARVO_FORWARD(Gdal, OGRFieldSubType, OGR_Fld_GetSubType, (OGRFieldDefnH A0), (A0))
QUARVO_FORWARD(Gdal, CPLErr, GDALComputeRasterMinMax, (GDALRasterBandH A0, int A1, double A2[2]), (A0, A1, A2))
QUARVO_FORWARD(Gdal, int, GDALGetRasterBandXSize, (GDALRasterBandH A0), (A0))
QUARVO_FORWARD(Gdal, int, GDALGetRasterBandYSize, (GDALRasterBandH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_G_ExportToWkb, (OGRGeometryH A0, OGRwkbByteOrder A1, unsigned char* A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, int, OGR_G_WkbSize, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, int, OSRIsGeographic, (OGRSpatialReferenceH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_AlterFieldDefn, (OGRLayerH A0, int A1, OGRFieldDefnH A2, int A3), (A0, A1, A2, A3))
QUARVO_FORWARD(Gdal, GDALDatasetH, GDALCreateCopy,
               (GDALDriverH A0, const char* A1, GDALDatasetH A2, int A3, CSLConstList A4, GDALProgressFunc A5,
                void* A6),
               (A0, A1, A2, A3, A4, A5, A6))
QUARVO_FORWARD(Gdal, void, OGR_G_GetPoint, (OGRGeometryH A0, int A1, double* A2, double* A3, double* A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Gdal, void, OGR_G_SetPoint, (OGRGeometryH A0, int A1, double A2, double A3, double A4),
               (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Gdal, int, OGR_G_Is3D, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, OGRGeometryH, OGR_G_ForceToMultiLineString, (OGRGeometryH A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_G_CreateFromWkb, (const void* A0, OGRSpatialReferenceH A1, OGRGeometryH* A2, int A3),
               (A0, A1, A2, A3))
QUARVO_FORWARD(Gdal, OGRErr, OGR_G_ExportToIsoWkb, (OGRGeometryH A0, OGRwkbByteOrder A1, unsigned char* A2),
               (A0, A1, A2))
QUARVO_FORWARD(Gdal, const char*, GDALGetMetadataItem, (GDALMajorObjectH A0, const char* A1, const char* A2),
               (A0, A1, A2))
QUARVO_FORWARD(Gdal, const char*, OGR_GetFieldTypeName, (OGRFieldType A0), (A0))
QUARVO_FORWARD(Gdal, OGRErr, OGR_L_DeleteField, (OGRLayerH A0, int A1), (A0, A1))
// the result generators' raster operations
QUARVO_FORWARD(Gdal, CPLErr, GDALSetSpatialRef, (GDALDatasetH A0, OGRSpatialReferenceH A1), (A0, A1))
QUARVO_FORWARD(Gdal, CPLErr, GDALSetRasterNoDataValue, (GDALRasterBandH A0, double A1), (A0, A1))
QUARVO_FORWARD(Gdal, CPLErr, GDALFillRaster, (GDALRasterBandH A0, double A1, double A2), (A0, A1, A2))
QUARVO_FORWARD(Gdal, CPLErr, GDALGridCreate,
               (GDALGridAlgorithm A0, const void* A1, GUInt32 A2, const double* A3, const double* A4, const double* A5,
                double A6, double A7, double A8, double A9, GUInt32 A10, GUInt32 A11, GDALDataType A12, void* A13,
                GDALProgressFunc A14, void* A15),
               (A0, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15))
QUARVO_FORWARD(Gdal, CPLErr, GDALContourGenerateEx,
               (GDALRasterBandH A0, void* A1, CSLConstList A2, GDALProgressFunc A3, void* A4), (A0, A1, A2, A3, A4))
QUARVO_FORWARD(Gdal, CPLErr, GDALFPolygonize,
               (GDALRasterBandH A0, GDALRasterBandH A1, OGRLayerH A2, int A3, char** A4, GDALProgressFunc A5, void* A6),
               (A0, A1, A2, A3, A4, A5, A6))
QUARVO_FORWARD(Gdal, GDALWarpAppOptions*, GDALWarpAppOptionsNew, (char** A0, GDALWarpAppOptionsForBinary* A1), (A0, A1))
QUARVO_FORWARD(Gdal, void, GDALWarpAppOptionsFree, (GDALWarpAppOptions * A0), (A0))
QUARVO_FORWARD(Gdal, void, GDALWarpAppOptionsSetProgress, (GDALWarpAppOptions * A0, GDALProgressFunc A1, void* A2),
               (A0, A1, A2))
QUARVO_FORWARD(Gdal, GDALDatasetH, GDALWarp,
               (const char* A0, GDALDatasetH A1, int A2, GDALDatasetH* A3, const GDALWarpAppOptions* A4, int* A5),
               (A0, A1, A2, A3, A4, A5))
QUARVO_FORWARD(Gdal, int, VSIUnlink, (const char* A0), (A0))
QUARVO_FORWARD(Gdal, char**, CSLAddString, (char** A0, const char* A1), (A0, A1))
QUARVO_FORWARD(Gdal, GDALRasterBandH, GDALGetMaskBand, (GDALRasterBandH A0), (A0))
