#include "definitions/QuarvoEPSGCodes.h"

#include "platform/Exceptions.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace quarvo {

namespace {

// The functions of PROJ that the code list needs. PROJ (and what it links: the network, TLS, Kerberos, LDAP and
// image libraries) is opened when the codes are first listed, not at every start of a program of the library.
struct TProjFunctions {
    decltype(&proj_context_create) context_create = nullptr;
    decltype(&proj_context_destroy) context_destroy = nullptr;
    decltype(&proj_context_errno) context_errno = nullptr;
    decltype(&proj_context_errno_string) context_errno_string = nullptr;
    decltype(&proj_get_crs_list_parameters_create) get_crs_list_parameters_create = nullptr;
    decltype(&proj_get_crs_list_parameters_destroy) get_crs_list_parameters_destroy = nullptr;
    decltype(&proj_get_crs_info_list_from_database) get_crs_info_list_from_database = nullptr;
    decltype(&proj_crs_info_list_destroy) crs_info_list_destroy = nullptr;
    decltype(&proj_create_crs_to_crs) create_crs_to_crs = nullptr;
    decltype(&proj_normalize_for_visualization) normalize_for_visualization = nullptr;
    decltype(&proj_trans) trans = nullptr;
    decltype(&proj_destroy) destroy = nullptr;
    decltype(&proj_log_level) log_level = nullptr;
    decltype(&proj_create_from_database) create_from_database = nullptr;
    decltype(&proj_get_name) get_name = nullptr;
    decltype(&proj_get_area_of_use) get_area_of_use = nullptr;
    decltype(&proj_trans_bounds) trans_bounds = nullptr;
    QString LoadError; // empty once every function was found
};

template <typename TFunction>
void Resolve(QLibrary& ALibrary, const char* AName, TFunction& AFunction, QString& AError) {
    AFunction = reinterpret_cast<TFunction>(ALibrary.resolve(AName));
    if (!AFunction && AError.isEmpty()) AError = ALibrary.errorString();
}

const TProjFunctions& Proj() {
    static const TProjFunctions Functions = [] {
        TProjFunctions F;
        // The library stays loaded for the rest of the process: the QLibrary object does not unload it.
        QLibrary Library(QStringLiteral(QUARVO_PROJ_LIBRARY));
        if (!Library.load()) {
            F.LoadError = Library.errorString();
            return F;
        }
        Resolve(Library, "proj_context_create", F.context_create, F.LoadError);
        Resolve(Library, "proj_context_destroy", F.context_destroy, F.LoadError);
        Resolve(Library, "proj_context_errno", F.context_errno, F.LoadError);
        Resolve(Library, "proj_context_errno_string", F.context_errno_string, F.LoadError);
        Resolve(Library, "proj_get_crs_list_parameters_create", F.get_crs_list_parameters_create, F.LoadError);
        Resolve(Library, "proj_get_crs_list_parameters_destroy", F.get_crs_list_parameters_destroy, F.LoadError);
        Resolve(Library, "proj_get_crs_info_list_from_database", F.get_crs_info_list_from_database, F.LoadError);
        Resolve(Library, "proj_crs_info_list_destroy", F.crs_info_list_destroy, F.LoadError);
        Resolve(Library, "proj_create_crs_to_crs", F.create_crs_to_crs, F.LoadError);
        Resolve(Library, "proj_normalize_for_visualization", F.normalize_for_visualization, F.LoadError);
        Resolve(Library, "proj_trans", F.trans, F.LoadError);
        Resolve(Library, "proj_destroy", F.destroy, F.LoadError);
        Resolve(Library, "proj_log_level", F.log_level, F.LoadError);
        Resolve(Library, "proj_create_from_database", F.create_from_database, F.LoadError);
        Resolve(Library, "proj_get_name", F.get_name, F.LoadError);
        Resolve(Library, "proj_get_area_of_use", F.get_area_of_use, F.LoadError);
        Resolve(Library, "proj_trans_bounds", F.trans_bounds, F.LoadError);
        return F;
    }();
    if (!Functions.LoadError.isEmpty())
        throw Exception(QStringLiteral("IERR:PROJDATABASE ") + Functions.LoadError);
    return Functions;
}

[[noreturn]] void RaiseProjError(PJ_CONTEXT* AContext) {
    const char* reason =
        AContext ? Proj().context_errno_string(AContext, Proj().context_errno(AContext)) : nullptr;
    throw Exception(QStringLiteral("IERR:PROJDATABASE ") + QString::fromUtf8(reason ? reason : "no context"));
}

// The codes of one system type, ascending.
// The systems of the type with their names, by ascending code.
QList<TEPSGSystemName> SystemsOfType(PJ_CONTEXT* AContext, PJ_TYPE AType) {
    std::unique_ptr<PROJ_CRS_LIST_PARAMETERS, void (*)(PROJ_CRS_LIST_PARAMETERS*)> parameters(
        Proj().get_crs_list_parameters_create(), Proj().get_crs_list_parameters_destroy);
    if (!parameters) RaiseProjError(AContext);
    parameters->types = &AType;
    parameters->typesCount = 1;
    int count = 0;
    std::unique_ptr<PROJ_CRS_INFO*, void (*)(PROJ_CRS_INFO**)> list(
        Proj().get_crs_info_list_from_database(AContext, "EPSG", parameters.get(), &count),
        Proj().crs_info_list_destroy);
    if (!list) RaiseProjError(AContext);
    QList<TEPSGSystemName> systems;
    systems.reserve(count);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const int code = QString::fromUtf8(list.get()[i]->code).toInt(&ok);
        if (ok) systems.append({code, QString::fromUtf8(list.get()[i]->name)});
    }
    std::sort(systems.begin(), systems.end(),
              [](const TEPSGSystemName& A, const TEPSGSystemName& B) { return A.EPSGCode < B.EPSGCode; });
    return systems;
}

// The transformations between pairs of codes, made once each and kept with their context for the rest of the
// process: a run converts many points between the same systems. A pair that PROJ cannot join is kept as none.
class TTransformations {
public:
    // The system of the code as GetCoordinateSystemByEPSG describes it; made once per code.
    TCoordinateSystem System(int ACode) {
        const TProjFunctions& F = Proj();
        const std::lock_guard<std::mutex> lock(FLock);
        auto found = FSystems.find(ACode);
        if (found == FSystems.end()) found = FSystems.emplace(ACode, MakeSystem(F, ACode)).first;
        return found->second;
    }

    // The converted pair; false, with the outputs untouched, when a system is unknown or the point does not
    // convert.
    bool Convert(int ASource, int ADest, double AX, double AY, double& AOutX, double& AOutY) {
        const TProjFunctions& F = Proj();
        const std::lock_guard<std::mutex> lock(FLock);
        PJ* transformation = Transformation(F, ASource, ADest);
        if (!transformation) return false;
        PJ_COORD point;
        point.xyzt = {AX, AY, 0, HUGE_VAL};
        const PJ_COORD result = F.trans(transformation, PJ_FWD, point);
        if (!std::isfinite(result.xy.x) || !std::isfinite(result.xy.y)) return false;
        AOutX = result.xy.x;
        AOutY = result.xy.y;
        return true;
    }

private:
    PJ_CONTEXT* Context(const TProjFunctions& F) {
        if (!FContext) {
            FContext = F.context_create();
            if (!FContext) RaiseProjError(nullptr);
            // an unknown code is an answer (false), not a message on the console
            F.log_level(FContext, PJ_LOG_NONE);
        }
        return FContext;
    }

    // The transformation between the two codes (x easting or longitude, y northing or latitude); none when PROJ
    // cannot join them. Called under the lock.
    PJ* Transformation(const TProjFunctions& F, int ASource, int ADest) {
        const auto key = std::make_pair(ASource, ADest);
        auto found = FTransformations.find(key);
        if (found == FTransformations.end()) {
            PJ_CONTEXT* context = Context(F);
            const QByteArray source = "EPSG:" + QByteArray::number(ASource);
            const QByteArray dest = "EPSG:" + QByteArray::number(ADest);
            PJ* transformation = F.create_crs_to_crs(context, source.constData(), dest.constData(), nullptr);
            if (transformation) {
                // x is the easting or longitude, y the northing or latitude, whatever the system's axis order
                PJ* normalised = F.normalize_for_visualization(context, transformation);
                F.destroy(transformation);
                transformation = normalised;
            }
            found = FTransformations.emplace(key, transformation).first;
        }
        return found->second;
    }

    // Called under the lock.
    TCoordinateSystem MakeSystem(const TProjFunctions& F, int ACode) {
        PJ_CONTEXT* context = Context(F);
        TCoordinateSystem system;
        system.EPSGCode = ACode;
        const QByteArray code = QByteArray::number(ACode);
        PJ* crs = F.create_from_database(context, "EPSG", code.constData(), PJ_CATEGORY_CRS, 0, nullptr);
        if (!crs) {
            system.Unknown = true;
            system.Name = QStringLiteral("EPSG:") + QString::number(ACode);
            return system;
        }
        const char* name = F.get_name(crs);
        system.Name = QString::fromUtf8(name ? name : "");
        double west = 0, south = 0, east = 0, north = 0;
        const bool hasArea =
            F.get_area_of_use(context, crs, &west, &south, &east, &north, nullptr) && west > -1000 && east > -1000;
        F.destroy(crs);
        if (!hasArea) return system;
        // The area of use is given in degrees of WGS 84; it is carried into the system's coordinates along its
        // edges, so that the extent holds the whole curved outline (PROJ takes a west above the east as an area
        // across the antimeridian).
        PJ* toSystem = Transformation(F, 4326, ACode);
        if (!toSystem) return system;
        system.HasExtent = F.trans_bounds(context, toSystem, PJ_FWD, west, south, east, north,
                                          &system.XMin, &system.YMin, &system.XMax, &system.YMax, 21) != 0;
        return system;
    }

    std::mutex FLock;
    PJ_CONTEXT* FContext = nullptr;
    std::map<std::pair<int, int>, PJ*> FTransformations;
    std::map<int, TCoordinateSystem> FSystems;
};

// Never destroyed: points may still be converted while static objects are destroyed.
TTransformations& Transformations() {
    static TTransformations* transformations = new TTransformations;
    return *transformations;
}

} // namespace

bool ConvertCoordinate2D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double& AOutX, double& AOutY) {
    if (ASourceEPSG == ADestEPSG) {
        AOutX = AX;
        AOutY = AY;
        return true;
    }
    if (ASourceEPSG == 0 || ADestEPSG == 0) return false;
    return Transformations().Convert(ASourceEPSG, ADestEPSG, AX, AY, AOutX, AOutY);
}

std::unique_ptr<TCoordinateSystem> GetCoordinateSystemByEPSG(int AEPSGCode) {
    if (AEPSGCode == 0) return nullptr;
    return std::make_unique<TCoordinateSystem>(Transformations().System(AEPSGCode));
}

void ListEPSGSystems(QList<TEPSGSystemName>& ASystems) {
    const TProjFunctions& Functions = Proj();
    const auto destroy = [&Functions](PJ_CONTEXT* AContext) { Functions.context_destroy(AContext); };
    std::unique_ptr<PJ_CONTEXT, decltype(destroy)> context(Functions.context_create(), destroy);
    if (!context) RaiseProjError(nullptr);
    for (PJ_TYPE type : {PJ_TYPE_GEOGRAPHIC_2D_CRS, PJ_TYPE_GEOGRAPHIC_3D_CRS, PJ_TYPE_PROJECTED_CRS})
        ASystems.append(SystemsOfType(context.get(), type));
}

void ListEPSGCodes(QList<int>& ACodes) {
    QList<TEPSGSystemName> systems;
    ListEPSGSystems(systems);
    ACodes.reserve(ACodes.size() + systems.size());
    for (const TEPSGSystemName& system : systems) ACodes.append(system.EPSGCode);
}

} // namespace quarvo
