// The administration commands that the service instance answers, each with the kind of answer it gives.
#pragma once

#include <QtGlobal>

#include <span>

namespace quarvo {

// crt_SingleLine: one line of text; crt_ServiceInfoObject: a service information object.
enum class TCmdResultType : quint8 { crt_SingleLine, crt_ServiceInfoObject };

struct TServerAdminCommand {
    const char* Cmd;
    TCmdResultType CmdResultType;
};

// The commands in their fixed order.
std::span<const TServerAdminCommand> ServerAdminCommands();

} // namespace quarvo
