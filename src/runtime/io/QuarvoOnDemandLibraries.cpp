// libzip and libxlsxwriter, opened when the program first calls one of their functions
// (runtime/io/QuarvoOnDemandLibrary.h): a start of the program loads neither of them nor OpenSSL, which both link,
// and archives and spreadsheets are read and written only on demand.

// The C headers that the libraries' headers include, with their normal visibility.
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Hidden definitions: calls of the library's own code bind to them when it is linked; nothing outside the library
// sees them, so the opened libraries and other programs keep their own functions.
#define ZIP_EXTERN __attribute__((visibility("hidden")))
#include <zip.h>
#pragma GCC visibility push(hidden)
#include <xlsxwriter.h>
#pragma GCC visibility pop

#include "runtime/io/QuarvoOnDemandLibrary.h"

namespace {

using quarvo::TOnDemandLibrary;

// Gives the one libzip object that the forwarders under "libzip" below share. QUARVO_FORWARD takes
// the name Zip without parentheses and adds the call itself, so this function must stay callable
// without arguments. Each forwarder calls it once, while it fills its static function pointer;
// later calls of that forwarder go straight through the pointer and do not come here.
TOnDemandLibrary& Zip() {
    // Built during the first call and not at program start, so a forwarder also works when the
    // constructor of a global object elsewhere calls it. C++ guards this initialisation against
    // concurrent first calls: two threads that enter through zip_open and zip_stat_init at the
    // same time still get one object. Building it just stores the file name; the library itself is
    // opened later, in Resolve.
    static TOnDemandLibrary Library(QUARVO_ZIP_LIBRARY);
    // A reference, since the QLibrary inside cannot be copied and the forwarders of libzip must
    // share its load state.
    return Library;
}

// The counterpart of Zip() for the forwarders under "libxlsxwriter". The two libraries have
// separate objects, so a run that just reads an archive opens libzip and leaves this one unopened.
// A new forwarder must name the accessor of its own library: with the wrong one the code still
// compiles, but the lookup by name fails at the first call and ends the program.
TOnDemandLibrary& XlsxWriter() {
    // LXW_SOVERSION comes from xlsxwriter.h as a string literal, and the compiler joins the two
    // neighbouring literals into one file name. The name thus carries the interface number of the
    // header that the forwarders were compiled against. That matters because they pass structures,
    // enumerations and integer widths exactly as this header declares them.
    static TOnDemandLibrary Library("libxlsxwriter.so." LXW_SOVERSION);
    // The object is static, so the reference stays valid while the program runs; a forwarder keeps
    // just the function pointer it resolved.
    return Library;
}

} // namespace

// ---- libzip ----

QUARVO_FORWARD(Zip, int, zip_close, (zip_t* A), (A))
QUARVO_FORWARD(Zip, void, zip_discard, (zip_t* A), (A))
QUARVO_FORWARD(Zip, void, zip_error_fini, (zip_error_t* A), (A))
QUARVO_FORWARD(Zip, void, zip_error_init, (zip_error_t* A), (A))
QUARVO_FORWARD(Zip, void, zip_error_init_with_code, (zip_error_t* A, int B), (A, B))
QUARVO_FORWARD(Zip, void, zip_error_set, (zip_error_t* A, int B, int C), (A, B, C))
QUARVO_FORWARD(Zip, const char*, zip_error_strerror, (zip_error_t* A), (A))
QUARVO_FORWARD(Zip, zip_int64_t, zip_error_to_data, (const zip_error_t* A, void* B, zip_uint64_t C), (A, B, C))
QUARVO_FORWARD(Zip, int, zip_fclose, (zip_file_t* A), (A))
QUARVO_FORWARD(Zip, zip_int64_t, zip_file_add, (zip_t* A, const char* B, zip_source_t* C, zip_flags_t D),
               (A, B, C, D))
QUARVO_FORWARD(Zip, int, zip_file_set_encryption, (zip_t* A, zip_uint64_t B, zip_uint16_t C, const char* D),
               (A, B, C, D))
QUARVO_FORWARD(Zip, const char*, zip_file_strerror, (zip_file_t* A), (A))
QUARVO_FORWARD(Zip, zip_file_t*, zip_fopen, (zip_t* A, const char* B, zip_flags_t C), (A, B, C))
QUARVO_FORWARD(Zip, zip_file_t*, zip_fopen_index, (zip_t* A, zip_uint64_t B, zip_flags_t C), (A, B, C))
QUARVO_FORWARD(Zip, zip_int64_t, zip_fread, (zip_file_t* A, void* B, zip_uint64_t C), (A, B, C))
QUARVO_FORWARD(Zip, const char*, zip_get_name, (zip_t* A, zip_uint64_t B, zip_flags_t C), (A, B, C))
QUARVO_FORWARD(Zip, zip_int64_t, zip_get_num_entries, (zip_t* A, zip_flags_t B), (A, B))
QUARVO_FORWARD(Zip, zip_t*, zip_open, (const char* A, int B, int* C), (A, B, C))
QUARVO_FORWARD(Zip, zip_t*, zip_open_from_source, (zip_source_t* A, int B, zip_error_t* C), (A, B, C))
QUARVO_FORWARD(Zip, int, zip_set_file_compression, (zip_t* A, zip_uint64_t B, zip_int32_t C, zip_uint32_t D),
               (A, B, C, D))
QUARVO_FORWARD(Zip, zip_source_t*, zip_source_buffer, (zip_t* A, const void* B, zip_uint64_t C, int D), (A, B, C, D))
QUARVO_FORWARD(Zip, zip_source_t*, zip_source_buffer_create, (const void* A, zip_uint64_t B, int C, zip_error_t* D),
               (A, B, C, D))
QUARVO_FORWARD(Zip, int, zip_source_close, (zip_source_t* A), (A))
QUARVO_FORWARD(Zip, zip_error_t*, zip_source_error, (zip_source_t* A), (A))
QUARVO_FORWARD(Zip, void, zip_source_free, (zip_source_t* A), (A))
QUARVO_FORWARD(Zip, zip_source_t*, zip_source_function, (zip_t* A, zip_source_callback B, void* C), (A, B, C))
QUARVO_FORWARD(Zip, void, zip_source_keep, (zip_source_t* A), (A))
QUARVO_FORWARD(Zip, int, zip_source_open, (zip_source_t* A), (A))
QUARVO_FORWARD(Zip, zip_int64_t, zip_source_read, (zip_source_t* A, void* B, zip_uint64_t C), (A, B, C))
QUARVO_FORWARD(Zip, int, zip_source_stat, (zip_source_t* A, zip_stat_t* B), (A, B))
QUARVO_FORWARD(Zip, int, zip_stat, (zip_t* A, const char* B, zip_flags_t C, zip_stat_t* D), (A, B, C, D))
QUARVO_FORWARD(Zip, int, zip_stat_index, (zip_t* A, zip_uint64_t B, zip_flags_t C, zip_stat_t* D), (A, B, C, D))
QUARVO_FORWARD(Zip, void, zip_stat_init, (zip_stat_t* A), (A))
QUARVO_FORWARD(Zip, const char*, zip_strerror, (zip_t* A), (A))

// ---- libxlsxwriter ----

QUARVO_FORWARD(XlsxWriter, void, format_set_align, (lxw_format* A, uint8_t B), (A, B))
QUARVO_FORWARD(XlsxWriter, void, format_set_bg_color, (lxw_format* A, lxw_color_t B), (A, B))
QUARVO_FORWARD(XlsxWriter, void, format_set_border, (lxw_format* A, uint8_t B), (A, B))
QUARVO_FORWARD(XlsxWriter, void, format_set_num_format, (lxw_format* A, const char* B), (A, B))
QUARVO_FORWARD(XlsxWriter, void, format_set_pattern, (lxw_format* A, uint8_t B), (A, B))
QUARVO_FORWARD(XlsxWriter, lxw_format*, workbook_add_format, (lxw_workbook* A), (A))
QUARVO_FORWARD(XlsxWriter, lxw_worksheet*, workbook_add_worksheet, (lxw_workbook* A, const char* B), (A, B))
QUARVO_FORWARD(XlsxWriter, lxw_error, workbook_close, (lxw_workbook* A), (A))
QUARVO_FORWARD(XlsxWriter, lxw_workbook*, workbook_new, (const char* A), (A))
QUARVO_FORWARD(XlsxWriter, lxw_error, worksheet_merge_range,
               (lxw_worksheet* A, lxw_row_t B, lxw_col_t C, lxw_row_t D, lxw_col_t E, const char* F, lxw_format* G),
               (A, B, C, D, E, F, G))
QUARVO_FORWARD(XlsxWriter, lxw_error, worksheet_set_column,
               (lxw_worksheet* A, lxw_col_t B, lxw_col_t C, double D, lxw_format* E), (A, B, C, D, E))
QUARVO_FORWARD(XlsxWriter, lxw_error, worksheet_write_blank, (lxw_worksheet* A, lxw_row_t B, lxw_col_t C, lxw_format* D),
               (A, B, C, D))
QUARVO_FORWARD(XlsxWriter, lxw_error, worksheet_write_number,
               (lxw_worksheet* A, lxw_row_t B, lxw_col_t C, double D, lxw_format* E), (A, B, C, D, E))
QUARVO_FORWARD(XlsxWriter, lxw_error, worksheet_write_string,
               (lxw_worksheet* A, lxw_row_t B, lxw_col_t C, const char* D, lxw_format* E), (A, B, C, D, E))
