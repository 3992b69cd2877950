/*
 * Runs geometry operations by turning OGR geometries into GEOS ones, calling GEOS with the
 * thread's context and turning the result back. The free functions do this conversion on every
 * call and keep nothing. The two classes convert once in their constructor and keep the prepared
 * forms, which pays off when many geometries are tested against the same ones. A prepared form
 * refers to the geometry it was made from, so both classes destroy the prepared forms before their
 * geometries go.
 */
#include "map/kernel/TGIS_Topology.h"

#include "map/kernel/TGIS_Geos.h"

#include <ogr_api.h>

#include <algorithm>

namespace quarvo {

namespace {

// The result of a GEOS operation on the geometry converted once.
template <class TOperation> TGIS_Geometry Unary(OGRGeometryH AGeometry, TOperation AOperation) {
    GEOSContextHandle_t Handle = GisGeosContext();
    if (!Handle) return {};
    const TGeosGeometry Source = GisToGeos(Handle, AGeometry);
    if (!Source) return {};
    // The operation returns a new geometry, which the temporary TGeosGeometry owns until the end
    // of this statement, so it is still alive while GisFromGeos reads it.
    return GisFromGeos(Handle, TGeosGeometry(AOperation(Handle, Source.get()), {Handle}).get());
}

} // namespace

TGIS_Geometry GisTopologyCombine(OGRGeometryH AFirst, OGRGeometryH ASecond, TGIS_TopologyCombineType AType) {
    GEOSContextHandle_t Handle = GisGeosContext();
    if (!Handle) return {};
    const TGeosGeometry A = GisToGeos(Handle, AFirst);
    const TGeosGeometry B = GisToGeos(Handle, ASecond);
    if (!A || !B) return {};
    GEOSGeometry* Result = nullptr;
    // Two 10 by 10 squares that overlap by half give an area of 150 for the union, 50 for the
    // intersection, 50 for the difference and 100 for the symmetric difference.
    switch (AType) {
    case TGIS_TopologyCombineType::Union:
        Result = GEOSUnion_r(Handle, A.get(), B.get());
        break;
    case TGIS_TopologyCombineType::Intersection:
        Result = GEOSIntersection_r(Handle, A.get(), B.get());
        break;
    case TGIS_TopologyCombineType::Difference:
        // The first minus the second: the one case here where swapping the arguments changes the
        // area covered.
        Result = GEOSDifference_r(Handle, A.get(), B.get());
        break;
    case TGIS_TopologyCombineType::SymmetricalDifference:
        Result = GEOSSymDifference_r(Handle, A.get(), B.get());
        break;
    }
    return GisFromGeos(Handle, TGeosGeometry(Result, {Handle}).get());
}

TGIS_Geometry GisConvexHull(OGRGeometryH AGeometry) {
    return Unary(AGeometry, [](GEOSContextHandle_t H, const GEOSGeometry* G) { return GEOSConvexHull_r(H, G); });
}

TGIS_Geometry GisBuffer(OGRGeometryH AGeometry, double ADistance) {
    return Unary(AGeometry, [ADistance](GEOSContextHandle_t H, const GEOSGeometry* G) {
        // The 8 is the number of segments per quarter circle, so a point becomes a polygon of 32
        // sides. At distance 10 its area is about 312.1, against 314.2 for the true circle. A
        // negative distance shrinks a polygon.
        return GEOSBuffer_r(H, G, ADistance, 8);
    });
}

bool GisIntersects(OGRGeometryH AFirst, OGRGeometryH ASecond) {
    GEOSContextHandle_t Handle = GisGeosContext();
    if (!Handle) return false;
    const TGeosGeometry A = GisToGeos(Handle, AFirst);
    const TGeosGeometry B = GisToGeos(Handle, ASecond);
    // GEOS predicates answer 1 for true, 0 for false and 2 for an error; comparing with 1 keeps an
    // error from counting as true.
    return A && B && GEOSIntersects_r(Handle, A.get(), B.get()) == 1;
}

double GisGeometryArea(OGRGeometryH AGeometry) {
    GEOSContextHandle_t Handle = GisGeosContext();
    if (!Handle) return 0;
    const TGeosGeometry G = GisToGeos(Handle, AGeometry);
    double Area = 0;
    // The return value is only the status of the call; the area itself comes back through the
    // pointer.
    if (!G || GEOSArea_r(Handle, G.get(), &Area) != 1) return 0;
    return Area;
}

TGIS_Geometry GisUnaryUnion(const std::vector<OGRGeometryH>& AGeometries) {
    GEOSContextHandle_t Handle = GisGeosContext();
    if (!Handle) return {};
    std::vector<TGeosGeometry> Parts;
    Parts.reserve(AGeometries.size());
    for (OGRGeometryH Geometry : AGeometries)
        if (TGeosGeometry Part = GisToGeos(Handle, Geometry)) Parts.push_back(std::move(Part));
    if (Parts.empty()) return {};
    // the collection takes the parts over, also when it fails
    std::vector<GEOSGeometry*> Raw;
    // Reserved before the first release, so that no push_back has to allocate, and perhaps throw,
    // while released parts have no owner.
    Raw.reserve(Parts.size());
    for (TGeosGeometry& Part : Parts) Raw.push_back(Part.release());
    // The collection owns the parts but not the array of pointers, which stays with Raw.
    const TGeosGeometry Collection(
        GEOSGeom_createCollection_r(Handle, GEOS_GEOMETRYCOLLECTION, Raw.data(), unsigned(Raw.size())), {Handle});
    if (!Collection) return {};
    return GisFromGeos(Handle, TGeosGeometry(GEOSUnaryUnion_r(Handle, Collection.get()), {Handle}).get());
}

// ---- TGIS_PreparedGeometry ----

struct TGIS_PreparedGeometry::TData {
    GEOSContextHandle_t Handle = nullptr;
    TGeosGeometry Geometry{nullptr, {nullptr}};
    // Refers to Geometry rather than copying it, so Geometry must stay unchanged and alive as long
    // as this is set.
    const GEOSPreparedGeometry* Prepared = nullptr;
};

TGIS_PreparedGeometry::TGIS_PreparedGeometry(OGRGeometryH AGeometry) : FData(std::make_unique<TData>()) {
    FData->Handle = GisGeosContext();
    // Every failure in this constructor leaves Prepared null, which the tests below read as an
    // empty geometry.
    if (!FData->Handle) return;
    FData->Geometry = GisToGeos(FData->Handle, AGeometry);
    if (FData->Geometry) FData->Prepared = GEOSPrepare_r(FData->Handle, FData->Geometry.get());
}

TGIS_PreparedGeometry::~TGIS_PreparedGeometry() {
    // Has to happen here: the members of FData, Geometry among them, are released only after this
    // body.
    if (FData->Prepared) GEOSPreparedGeom_destroy_r(FData->Handle, FData->Prepared);
}

bool TGIS_PreparedGeometry::IsEmpty() const {
    return !FData->Prepared;
}

bool TGIS_PreparedGeometry::Contains(OGRGeometryH AGeometry) const {
    if (!FData->Prepared || !AGeometry) return false;
    // a point goes to GEOS by its coordinates, without the detour through WKB
    if (OGR_G_GetGeometryType(AGeometry) == wkbPoint)
        return !OGR_G_IsEmpty(AGeometry) && ContainsPoint(OGR_G_GetX(AGeometry, 0), OGR_G_GetY(AGeometry, 0));
    const TGeosGeometry Test = GisToGeos(FData->Handle, AGeometry);
    return Test && GEOSPreparedContains_r(FData->Handle, FData->Prepared, Test.get()) == 1;
}

bool TGIS_PreparedGeometry::ContainsPoint(double AX, double AY) const {
    if (!FData->Prepared) return false;
    const TGeosGeometry Test(GEOSGeom_createPointFromXY_r(FData->Handle, AX, AY), {FData->Handle});
    return Test && GEOSPreparedContains_r(FData->Handle, FData->Prepared, Test.get()) == 1;
}

// ---- TGIS_IntersectionIndex ----

struct TGIS_IntersectionIndex::TData {
    GEOSContextHandle_t Handle = nullptr;
    GEOSSTRtree* Tree = nullptr;
    // One entry per geometry of the caller's list, null where the conversion gave none, so that an
    // index here is the caller's position.
    std::vector<TGeosGeometry> Geometries;
    // Runs parallel to Geometries; null for entries that were not prepared.
    std::vector<const GEOSPreparedGeometry*> Prepared;
};

TGIS_IntersectionIndex::TGIS_IntersectionIndex(const std::vector<OGRGeometryH>& AGeometries)
    : FData(std::make_unique<TData>()), FCount(int(AGeometries.size())) {
    FData->Handle = GisGeosContext();
    if (!FData->Handle) return;
    FData->Tree = GEOSSTRtree_create_r(FData->Handle, 10);
    FData->Geometries.reserve(AGeometries.size());
    FData->Prepared.resize(AGeometries.size(), nullptr);
    for (size_t i = 0; i < AGeometries.size(); ++i) {
        // Pushed even when null: leaving it out would shift the positions of all later entries.
        FData->Geometries.push_back(GisToGeos(FData->Handle, AGeometries[i]));
        if (!FData->Geometries.back() || !FData->Tree) continue;
        FData->Prepared[i] = GEOSPrepare_r(FData->Handle, FData->Geometries.back().get());
        // the item is the position, kept in the pointer
        GEOSSTRtree_insert_r(FData->Handle, FData->Tree, FData->Geometries.back().get(),
                             reinterpret_cast<void*>(static_cast<quintptr>(i)));
    }
}

TGIS_IntersectionIndex::~TGIS_IntersectionIndex() {
    if (!FData->Handle) return;
    // The tree and the prepared forms go first; the geometries they were made from follow when
    // FData is released.
    if (FData->Tree) GEOSSTRtree_destroy_r(FData->Handle, FData->Tree);
    for (const GEOSPreparedGeometry* P : FData->Prepared)
        if (P) GEOSPreparedGeom_destroy_r(FData->Handle, P);
}

std::vector<int> TGIS_IntersectionIndex::Intersecting(OGRGeometryH AGeometry, bool AFirstOnly) const {
    std::vector<int> Result;
    if (!FData->Handle || !FData->Tree) return Result;
    const TGeosGeometry Query = GisToGeos(FData->Handle, AGeometry);
    if (!Query) return Result;
    std::vector<int> Candidates;
    // This only compares bounding boxes, so the candidates may include geometries that do not
    // touch the query, and they come in no useful order.
    GEOSSTRtree_query_r(
        FData->Handle, FData->Tree, Query.get(),
        [](void* AItem, void* AUserData) {
            static_cast<std::vector<int>*>(AUserData)->push_back(int(reinterpret_cast<quintptr>(AItem)));
        },
        &Candidates);
    // Besides giving an ascending result, the order makes the early stop correct. Candidates 7, 2,
    // 5 become 2, 5, 7; if 2 fails the exact test and 5 passes, AFirstOnly returns 5 without
    // testing 7.
    std::sort(Candidates.begin(), Candidates.end());
    for (int i : Candidates) {
        if (GEOSPreparedIntersects_r(FData->Handle, FData->Prepared[size_t(i)], Query.get()) != 1) continue;
        Result.push_back(i);
        if (AFirstOnly) break;
    }
    return Result;
}

} // namespace quarvo
