// The kernel's shapes as GEOS geometries and back, in the calling thread's GEOS context (GisGeosContext), for the
// kernel's topology and for the map's own GEOS work (triangulation, searches). A GEOS geometry is owned by a
// TGeosGeometry, which frees it in its context.
#pragma once

#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_Geometry.h"

#include <geos_c.h>

#include <memory>

namespace quarvo {

struct TGeosDeleter {
    GEOSContextHandle_t Handle;
    // the context of the calling thread
    TGeosDeleter() : Handle(GisGeosContext()) {}
    TGeosDeleter(GEOSContextHandle_t AHandle) : Handle(AHandle) {}
    void operator()(GEOSGeometry* AGeometry) const {
        if (AGeometry) GEOSGeom_destroy_r(Handle, AGeometry);
    }
};
using TGeosGeometry = std::unique_ptr<GEOSGeometry, TGeosDeleter>;

// None for none, an empty geometry or one that GEOS cannot read.
TGeosGeometry GisToGeos(GEOSContextHandle_t AHandle, OGRGeometryH AGeometry);
// None for none or an empty geometry; the z coordinates are kept.
TGIS_Geometry GisFromGeos(GEOSContextHandle_t AHandle, const GEOSGeometry* AGeometry);

} // namespace quarvo
