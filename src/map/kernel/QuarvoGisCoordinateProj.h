// The one way into PROJ: its library is opened when the first coordinate work needs it, not at every start of a
// program of the library, and its functions are called through this table. One context serves the whole process;
// every use of it, and of the objects made in it, holds ProjLock(). The network of PROJ stays off: transformation
// grids come only from what is installed.
//
// Only the kernel's coordinate files and the EPSG code list include this header (it includes PROJ's own).
#pragma once

#include <proj.h>

#include <QString>

#include <mutex>

namespace quarvo {

struct TProjFunctions {
    decltype(&proj_context_create) context_create = nullptr;
    decltype(&proj_context_errno) context_errno = nullptr;
    decltype(&proj_context_errno_string) context_errno_string = nullptr;
    decltype(&proj_context_set_enable_network) context_set_enable_network = nullptr;
    decltype(&proj_log_level) log_level = nullptr;
    decltype(&proj_get_crs_list_parameters_create) get_crs_list_parameters_create = nullptr;
    decltype(&proj_get_crs_list_parameters_destroy) get_crs_list_parameters_destroy = nullptr;
    decltype(&proj_get_crs_info_list_from_database) get_crs_info_list_from_database = nullptr;
    decltype(&proj_crs_info_list_destroy) crs_info_list_destroy = nullptr;
    decltype(&proj_create_from_database) create_from_database = nullptr;
    decltype(&proj_create_from_wkt) create_from_wkt = nullptr;
    decltype(&proj_create_crs_to_crs_from_pj) create_crs_to_crs_from_pj = nullptr;
    decltype(&proj_create_operation_factory_context) create_operation_factory_context = nullptr;
    decltype(&proj_operation_factory_context_destroy) operation_factory_context_destroy = nullptr;
    decltype(&proj_operation_factory_context_set_allow_use_intermediate_crs)
        operation_factory_context_set_allow_use_intermediate_crs = nullptr;
    decltype(&proj_operation_factory_context_set_grid_availability_use)
        operation_factory_context_set_grid_availability_use = nullptr;
    decltype(&proj_operation_factory_context_set_spatial_criterion) operation_factory_context_set_spatial_criterion =
        nullptr;
    decltype(&proj_create_operations) create_operations = nullptr;
    decltype(&proj_list_get_count) list_get_count = nullptr;
    decltype(&proj_list_get) list_get = nullptr;
    decltype(&proj_list_destroy) list_destroy = nullptr;
    decltype(&proj_normalize_for_visualization) normalize_for_visualization = nullptr;
    decltype(&proj_trans) trans = nullptr;
    decltype(&proj_trans_generic) trans_generic = nullptr;
    decltype(&proj_trans_bounds) trans_bounds = nullptr;
    decltype(&proj_destroy) destroy = nullptr;
    decltype(&proj_get_name) get_name = nullptr;
    decltype(&proj_get_type) get_type = nullptr;
    decltype(&proj_is_crs) is_crs = nullptr;
    decltype(&proj_get_id_auth_name) get_id_auth_name = nullptr;
    decltype(&proj_get_id_code) get_id_code = nullptr;
    decltype(&proj_get_area_of_use) get_area_of_use = nullptr;
    decltype(&proj_get_source_crs) get_source_crs = nullptr;
    decltype(&proj_crs_get_coordinate_system) crs_get_coordinate_system = nullptr;
    decltype(&proj_crs_get_geodetic_crs) crs_get_geodetic_crs = nullptr;
    decltype(&proj_cs_get_axis_info) cs_get_axis_info = nullptr;
    decltype(&proj_as_wkt) as_wkt = nullptr;
    QString LoadError; // empty once every function was found
};

// The functions; raises the program's exception "IERR:PROJDATABASE" with the loader's text when PROJ cannot be
// opened or lacks one of them.
const TProjFunctions& Proj();

// The lock of the shared context and of every PROJ object made in it.
std::mutex& ProjLock();

// The shared context (network off, no log output), made on first use. Call it holding ProjLock().
PJ_CONTEXT* ProjContext();

// Raises "IERR:PROJDATABASE" with PROJ's text for the last error of the context.
[[noreturn]] void RaiseProjError(PJ_CONTEXT* AContext);

} // namespace quarvo
