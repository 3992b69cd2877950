/*
 * Keeps the administration commands in one constant table and hands it out as a read-only view.
 */
#include "admin/TServerAdminCommand.h"

namespace quarvo {

namespace {

using enum TCmdResultType;

// The order here is the order callers see.
constexpr TServerAdminCommand Commands[] = {
    {"STARTUPTIME", crt_SingleLine},
    {"STOP_HTTP", crt_SingleLine},
    {"START_HTTP", crt_SingleLine},
    {"RELOADCONFIG", crt_SingleLine},
    {"GET_HTTPSTATE", crt_SingleLine},
    {"GET_QUARVO_INI", crt_SingleLine},
    {"GET_QUARVOSERVICE_EXE", crt_SingleLine},
    {"GET_HTTPSERVERINFOOBJECT", crt_ServiceInfoObject},
    {"GET_ServiceMessages", crt_ServiceInfoObject},
    {"GET_DatabaseList", crt_SingleLine},
    {"GET_QUARVO_SERVICEVERSION", crt_SingleLine},
};

} // namespace

std::span<const TServerAdminCommand> ServerAdminCommands() {
    // The span copies nothing; it stays valid because the table has static storage.
    return Commands;
}

} // namespace quarvo
