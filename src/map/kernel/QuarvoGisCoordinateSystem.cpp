#include "map/kernel/QuarvoGisCoordinateSystem.h"

#include "map/kernel/QuarvoGisCoordinateProj.h"

#include <QByteArray>

#include <atomic>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

quint64 NextSystemId() {
    static std::atomic<quint64> next{1};
    return next++;
}

// The symbol of a unit that PROJ names; a unit without a symbol of its own keeps its name.
QString UnitSymbolOf(const char* AUnitName) {
    const QString name = QString::fromUtf8(AUnitName ? AUnitName : "");
    static const std::pair<const char*, const char*> Symbols[] = {
        {"metre", "m"},       {"meter", "m"}, {"kilometre", "km"},        {"degree", "\u00B0"}, {"grad", "gon"},
        {"radian", "rad"},    {"foot", "ft"}, {"US survey foot", "ftUS"}, {"Foot_US", "ftUS"},  {"yard", "yd"},
        {"Degree", "\u00B0"}, {"Meter", "m"}, {"arc-second", "\""},       {"arc-minute", "'"}};
    for (const auto& [unit, symbol] : Symbols)
        if (name == QLatin1String(unit)) return QString::fromUtf8(symbol);
    return name;
}

// The systems of EPSG codes (none for a code PROJ does not know) and the transformations between pairs of systems,
// each made once. Used under ProjLock().
struct TCoordinateCaches {
    std::map<int, std::shared_ptr<const TGisCoordinateSystem>> Systems;
    // the geographic system of each system that was asked for it, by the asking system's Id
    std::map<quint64, std::shared_ptr<const TGisCoordinateSystem>> GeographicSystems;
    std::map<std::pair<quint64, quint64>, std::shared_ptr<TGisCoordinateTransformation>> Transformations;
};

TCoordinateCaches& Caches() {
    // Never destroyed: points may still be converted while static objects are destroyed.
    static TCoordinateCaches* caches = new TCoordinateCaches;
    return *caches;
}

// The best of the operations between the systems that PROJ's database gives directly (no intermediate system, no
// grid that is not installed), or none. Called under the lock.
PJ* DirectOperation(PJ_CONTEXT* AContext, const PJ* ASource, const PJ* ADest) {
    const TProjFunctions& F = Proj();
    PJ_OPERATION_FACTORY_CONTEXT* factory = F.create_operation_factory_context(AContext, nullptr);
    if (!factory) return nullptr;
    F.operation_factory_context_set_allow_use_intermediate_crs(AContext, factory, PROJ_INTERMEDIATE_CRS_USE_NEVER);
    F.operation_factory_context_set_grid_availability_use(AContext, factory,
                                                           PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
    F.operation_factory_context_set_spatial_criterion(AContext, factory,
                                                       PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    PJ* operation = nullptr;
    // the operations come sorted, the most fitting first
    if (PJ_OBJ_LIST* operations = F.create_operations(AContext, ASource, ADest, factory)) {
        if (F.list_get_count(operations) > 0) operation = F.list_get(AContext, operations, 0);
        F.list_destroy(operations);
    }
    F.operation_factory_context_destroy(factory);
    return operation;
}

} // namespace

TGisCoordinateSystem::TGisCoordinateSystem(PJconsts* ACrs, int AEPSGCode, bool AFromText)
    : FCrs(ACrs), FId(NextSystemId()), FEPSGCode(AEPSGCode), FFromText(AFromText) {
    // Called under the lock.
    const TProjFunctions& F = Proj();
    PJ_CONTEXT* context = ProjContext();
    const char* name = F.get_name(FCrs);
    FFriendlyName = QString::fromUtf8(name ? name : "");
    // A WKT 1 text with TOWGS84 gives a bound system: its kind, unit and identifier are those of the system inside.
    PJ* inner = nullptr;
    if (F.get_type(FCrs) == PJ_TYPE_BOUND_CRS) inner = F.get_source_crs(context, FCrs);
    const PJ* crs = inner ? inner : FCrs;
    if (FEPSGCode == 0) {
        for (const PJ* candidate : {static_cast<const PJ*>(FCrs), crs}) {
            const char* authority = F.get_id_auth_name(candidate, 0);
            const char* code = F.get_id_code(candidate, 0);
            if (authority && code && qstricmp(authority, "EPSG") == 0) {
                FEPSGCode = QByteArray(code).toInt();
                break;
            }
        }
    }
    const PJ_TYPE type = F.get_type(crs);
    FProjected = type == PJ_TYPE_PROJECTED_CRS;
    FGeographic = type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
    if (FProjected || FGeographic) {
        if (PJ* cs = F.crs_get_coordinate_system(context, crs)) {
            const char* unitName = nullptr;
            if (F.cs_get_axis_info(context, cs, 0, nullptr, nullptr, nullptr, nullptr, &unitName, nullptr, nullptr))
                FUnitSymbol = UnitSymbolOf(unitName);
            F.destroy(cs);
        }
    }
    if (inner) F.destroy(inner);
}

TGisCoordinateSystem::~TGisCoordinateSystem() {
    // The cached transformations from and to this system go with it (systems of WKT texts come and go); they are
    // freed outside the lock, which their destructor takes.
    std::vector<std::shared_ptr<TGisCoordinateTransformation>> dropped;
    std::shared_ptr<const TGisCoordinateSystem> geographic;
    const std::lock_guard<std::mutex> lock(ProjLock());
    if (const auto found = Caches().GeographicSystems.find(FId); found != Caches().GeographicSystems.end()) {
        geographic = std::move(found->second);
        Caches().GeographicSystems.erase(found);
    }
    auto& transformations = Caches().Transformations;
    for (auto it = transformations.begin(); it != transformations.end();) {
        if (it->first.first == FId || it->first.second == FId) {
            dropped.push_back(std::move(it->second));
            it = transformations.erase(it);
        } else {
            ++it;
        }
    }
    Proj().destroy(FCrs);
}

std::shared_ptr<const TGisCoordinateSystem> TGisCoordinateSystem::FromEPSG(int AEPSGCode) {
    if (AEPSGCode == 0) return nullptr;
    const TProjFunctions& F = Proj();
    const std::lock_guard<std::mutex> lock(ProjLock());
    auto& systems = Caches().Systems;
    auto found = systems.find(AEPSGCode);
    if (found == systems.end()) {
        const QByteArray code = QByteArray::number(AEPSGCode);
        PJ* crs = F.create_from_database(ProjContext(), "EPSG", code.constData(), PJ_CATEGORY_CRS, 0, nullptr);
        std::shared_ptr<const TGisCoordinateSystem> system;
        if (crs) system.reset(new TGisCoordinateSystem(crs, AEPSGCode, false));
        found = systems.emplace(AEPSGCode, std::move(system)).first;
    }
    return found->second;
}

std::shared_ptr<const TGisCoordinateSystem> TGisCoordinateSystem::FromWKT(const QString& AWKT) {
    const TProjFunctions& F = Proj();
    const QByteArray text = AWKT.trimmed().toUtf8();
    if (text.isEmpty()) return nullptr;
    const std::lock_guard<std::mutex> lock(ProjLock());
    PJ_CONTEXT* context = ProjContext();
    // only whether a system came out counts: no warning or error lists are asked for (the caller would own them)
    PJ* crs = F.create_from_wkt(context, text.constData(), nullptr, nullptr, nullptr);
    if (!crs) return nullptr;
    if (!F.is_crs(crs)) {
        F.destroy(crs);
        return nullptr;
    }
    return std::shared_ptr<const TGisCoordinateSystem>(new TGisCoordinateSystem(crs, 0, true));
}

QString TGisCoordinateSystem::WKT() const {
    const TProjFunctions& F = Proj();
    const std::lock_guard<std::mutex> lock(ProjLock());
    // the text belongs to the system and lives until the next call of this kind
    const char* text = F.as_wkt(ProjContext(), FCrs, PJ_WKT1_GDAL, nullptr);
    return QString::fromUtf8(text ? text : "");
}

bool TGisCoordinateSystem::AreaOfUse(double& AWest, double& ASouth, double& AEast, double& ANorth) const {
    const TProjFunctions& F = Proj();
    const std::lock_guard<std::mutex> lock(ProjLock());
    double west = 0, south = 0, east = 0, north = 0;
    // PROJ gives -1000 for the values of a system without an area
    if (!F.get_area_of_use(ProjContext(), FCrs, &west, &south, &east, &north, nullptr) || west <= -1000 ||
        east <= -1000 || south <= -1000 || north <= -1000)
        return false;
    AWest = west;
    ASouth = south;
    AEast = east;
    ANorth = north;
    return true;
}

bool TGisCoordinateSystem::Extent(double& AXMin, double& AYMin, double& AXMax, double& AYMax) const {
    double west = 0, south = 0, east = 0, north = 0;
    if (!AreaOfUse(west, south, east, north)) return false;
    const auto wgs84 = FromEPSG(4326);
    if (!wgs84) return false;
    const auto toSystem = TGisCoordinateTransformation::Between(*wgs84, *this);
    if (!toSystem) return false;
    const std::lock_guard<std::mutex> lock(ProjLock());
    // PROJ takes a west above the east as an area across the antimeridian.
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    if (!Proj().trans_bounds(ProjContext(), toSystem->FTransformation, PJ_FWD, west, south, east, north, &xMin, &yMin,
                             &xMax, &yMax, 21))
        return false;
    AXMin = xMin;
    AYMin = yMin;
    AXMax = xMax;
    AYMax = yMax;
    return true;
}

std::shared_ptr<const TGisCoordinateSystem> TGisCoordinateSystem::GeographicSystem() const {
    if (FGeographic) return shared_from_this();
    const TProjFunctions& F = Proj();
    const std::lock_guard<std::mutex> lock(ProjLock());
    auto& systems = Caches().GeographicSystems;
    auto found = systems.find(FId);
    if (found == systems.end()) {
        std::shared_ptr<const TGisCoordinateSystem> geographic;
        if (PJ* crs = F.crs_get_geodetic_crs(ProjContext(), FCrs)) {
            // a geocentric datum system has no longitude and latitude of its own
            if (F.get_type(crs) == PJ_TYPE_GEOCENTRIC_CRS)
                F.destroy(crs);
            else
                geographic.reset(new TGisCoordinateSystem(crs, 0, FFromText));
        }
        found = systems.emplace(FId, std::move(geographic)).first;
    }
    return found->second;
}

std::shared_ptr<TGisCoordinateTransformation> TGisCoordinateTransformation::Between(const TGisCoordinateSystem& ASource,
                                                                                    const TGisCoordinateSystem& ADest) {
    const TProjFunctions& F = Proj();
    const std::lock_guard<std::mutex> lock(ProjLock());
    auto& transformations = Caches().Transformations;
    const auto key = std::make_pair(ASource.Id(), ADest.Id());
    auto found = transformations.find(key);
    if (found == transformations.end()) {
        PJ_CONTEXT* context = ProjContext();
        std::shared_ptr<TGisCoordinateTransformation> made;
        PJ* transformation = ASource.FFromText || ADest.FFromText
                                 ? DirectOperation(context, ASource.FCrs, ADest.FCrs)
                                 : F.create_crs_to_crs_from_pj(context, ASource.FCrs, ADest.FCrs, nullptr, nullptr);
        if (transformation) {
            // x is the easting or longitude, y the northing or latitude, whatever the systems' axis order
            PJ* normalised = F.normalize_for_visualization(context, transformation);
            F.destroy(transformation);
            if (normalised) made.reset(new TGisCoordinateTransformation(normalised));
        }
        found = transformations.emplace(key, std::move(made)).first;
    }
    return found->second;
}

TGisCoordinateTransformation::~TGisCoordinateTransformation() {
    const std::lock_guard<std::mutex> lock(ProjLock());
    Proj().destroy(FTransformation);
}

bool TGisCoordinateTransformation::Transform(double& AX, double& AY, double* AZ) const {
    const TProjFunctions& F = Proj();
    PJ_COORD point;
    point.xyzt = {AX, AY, AZ ? *AZ : 0, HUGE_VAL};
    PJ_COORD result;
    {
        const std::lock_guard<std::mutex> lock(ProjLock());
        result = F.trans(FTransformation, PJ_FWD, point);
    }
    if (!std::isfinite(result.xyz.x) || !std::isfinite(result.xyz.y)) return false;
    AX = result.xyz.x;
    AY = result.xyz.y;
    if (AZ) *AZ = result.xyz.z;
    return true;
}

std::size_t TGisCoordinateTransformation::TransformArrays(double* AX, double* AY, double* AZ,
                                                          std::size_t ACount) const {
    const TProjFunctions& F = Proj();
    {
        const std::lock_guard<std::mutex> lock(ProjLock());
        F.trans_generic(FTransformation, PJ_FWD, AX, sizeof(double), ACount, AY, sizeof(double), ACount, AZ,
                        AZ ? sizeof(double) : 0, AZ ? ACount : 0, nullptr, 0, 0);
    }
    std::size_t converted = 0;
    for (std::size_t i = 0; i < ACount; ++i)
        if (std::isfinite(AX[i]) && std::isfinite(AY[i])) ++converted;
    return converted;
}

} // namespace quarvo
