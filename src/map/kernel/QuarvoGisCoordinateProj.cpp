/*
 * Opens the PROJ library at run time, fills a table of its functions once, and hands out the one
 * context and the one lock that the coordinate code shares. Proj() takes no lock, so callers may
 * fetch the table before they lock. ProjContext() must run under ProjLock(), and it calls Proj()
 * itself, so no separate set-up call is needed. Failures to load the library or to make the
 * context leave as exceptions whose text starts with "IERR:PROJDATABASE".
 */
#include "map/kernel/QuarvoGisCoordinateProj.h"

#include "platform/Exceptions.h"

#include <QLibrary>

namespace quarvo {

namespace {

template <typename TFunction>
void Resolve(QLibrary& ALibrary, const char* AName, TFunction& AFunction, QString& AError) {
    // The cast takes its type from the field passed in, so the compiler cannot notice a name that
    // belongs to another function: name and field must be kept matching by hand.
    AFunction = reinterpret_cast<TFunction>(ALibrary.resolve(AName));
    // Only the first failure is kept: if two functions are missing, the error names the one looked
    // up first.
    if (!AFunction && AError.isEmpty()) AError = ALibrary.errorString();
}

} // namespace

const TProjFunctions& Proj() {
    // The initializer runs once, even when several threads arrive together. A failed load is
    // therefore remembered, and later calls do not try again.
    static const TProjFunctions Functions = [] {
        TProjFunctions F;
        // The library stays loaded for the rest of the process: the QLibrary object does not unload it.
        QLibrary Library(QStringLiteral(QUARVO_PROJ_LIBRARY));
        if (!Library.load()) {
            F.LoadError = Library.errorString();
            return F;
        }
        QString& E = F.LoadError;
        // Each field of the table needs its own line here. A field left out would stay null while
        // LoadError stays empty, and the first call through it would crash.
        Resolve(Library, "proj_context_create", F.context_create, E);
        Resolve(Library, "proj_context_errno", F.context_errno, E);
        Resolve(Library, "proj_context_errno_string", F.context_errno_string, E);
        Resolve(Library, "proj_context_set_enable_network", F.context_set_enable_network, E);
        Resolve(Library, "proj_log_level", F.log_level, E);
        Resolve(Library, "proj_get_crs_list_parameters_create", F.get_crs_list_parameters_create, E);
        Resolve(Library, "proj_get_crs_list_parameters_destroy", F.get_crs_list_parameters_destroy, E);
        Resolve(Library, "proj_get_crs_info_list_from_database", F.get_crs_info_list_from_database, E);
        Resolve(Library, "proj_crs_info_list_destroy", F.crs_info_list_destroy, E);
        Resolve(Library, "proj_create_from_database", F.create_from_database, E);
        Resolve(Library, "proj_create_from_wkt", F.create_from_wkt, E);
        Resolve(Library, "proj_create_crs_to_crs_from_pj", F.create_crs_to_crs_from_pj, E);
        Resolve(Library, "proj_create_operation_factory_context", F.create_operation_factory_context, E);
        Resolve(Library, "proj_operation_factory_context_destroy", F.operation_factory_context_destroy, E);
        Resolve(Library, "proj_operation_factory_context_set_allow_use_intermediate_crs",
                F.operation_factory_context_set_allow_use_intermediate_crs, E);
        Resolve(Library, "proj_operation_factory_context_set_grid_availability_use",
                F.operation_factory_context_set_grid_availability_use, E);
        Resolve(Library, "proj_operation_factory_context_set_spatial_criterion",
                F.operation_factory_context_set_spatial_criterion, E);
        Resolve(Library, "proj_create_operations", F.create_operations, E);
        Resolve(Library, "proj_list_get_count", F.list_get_count, E);
        Resolve(Library, "proj_list_get", F.list_get, E);
        Resolve(Library, "proj_list_destroy", F.list_destroy, E);
        Resolve(Library, "proj_normalize_for_visualization", F.normalize_for_visualization, E);
        Resolve(Library, "proj_trans", F.trans, E);
        Resolve(Library, "proj_trans_generic", F.trans_generic, E);
        Resolve(Library, "proj_trans_bounds", F.trans_bounds, E);
        Resolve(Library, "proj_destroy", F.destroy, E);
        Resolve(Library, "proj_get_name", F.get_name, E);
        Resolve(Library, "proj_get_type", F.get_type, E);
        Resolve(Library, "proj_is_crs", F.is_crs, E);
        Resolve(Library, "proj_get_id_auth_name", F.get_id_auth_name, E);
        Resolve(Library, "proj_get_id_code", F.get_id_code, E);
        Resolve(Library, "proj_get_area_of_use", F.get_area_of_use, E);
        Resolve(Library, "proj_get_source_crs", F.get_source_crs, E);
        Resolve(Library, "proj_crs_get_coordinate_system", F.crs_get_coordinate_system, E);
        Resolve(Library, "proj_crs_get_geodetic_crs", F.crs_get_geodetic_crs, E);
        Resolve(Library, "proj_cs_get_axis_info", F.cs_get_axis_info, E);
        Resolve(Library, "proj_as_wkt", F.as_wkt, E);
        return F;
    }();
    // The check stands outside the initializer on purpose: an exception thrown inside it would
    // leave the static unset, and the next call would load everything again.
    if (!Functions.LoadError.isEmpty()) throw Exception(QStringLiteral("IERR:PROJDATABASE ") + Functions.LoadError);
    return Functions;
}

// The mutex is not recursive: a thread that holds it must not call a function that locks it again,
// nor release the last reference to an object whose destructor does. It is never deleted, so it
// outlasts static objects.
std::mutex& ProjLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

PJ_CONTEXT* ProjContext() {
    // Never destroyed: points may still be converted while static objects are destroyed.
    static PJ_CONTEXT* context = nullptr;
    // This test has no protection of its own; without ProjLock() two threads could each make a
    // context.
    if (!context) {
        const TProjFunctions& F = Proj();
        PJ_CONTEXT* made = F.context_create();
        if (!made) RaiseProjError(nullptr);
        // grids are never fetched from the network, whatever PROJ's own settings say
        F.context_set_enable_network(made, 0);
        // an unknown code is an answer (none), not a message on the console
        F.log_level(made, PJ_LOG_NONE);
        // Stored only once fully configured; if creation fails, the pointer stays null and the
        // next call tries again.
        context = made;
    }
    return context;
}

void RaiseProjError(PJ_CONTEXT* AContext) {
    // A null context has no error number to ask for, so the message then ends in "no context".
    const char* reason = AContext ? Proj().context_errno_string(AContext, Proj().context_errno(AContext)) : nullptr;
    throw Exception(QStringLiteral("IERR:PROJDATABASE ") + QString::fromUtf8(reason ? reason : "no context"));
}

} // namespace quarvo
