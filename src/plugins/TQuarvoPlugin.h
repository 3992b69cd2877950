// The host side of one loaded .NET plug-in: the object of the plug-in's class in its assembly, with the three calls
// of the plug-in contract. The plug-in receives the entry addresses of the host's two callbacks as System.Int32 and
// calls them with the platform's calling convention; texts cross as zero-terminated UTF-16.
#pragma once

#include "plugins/ClrHost.h"

#include <QString>

#include <cstdint>

namespace quarvo {

// The progress callback: a percentage and a message. The system-data callback: a request text, answered with a text
// that stays valid at least until the next request.
using TPluginProgressCallback = void (*)(std::int32_t APercentage, const char16_t* AMessage);
using TPluginSystemDataCallback = const char16_t* (*)(const char16_t* ARequest);

class TQuarvoPlugin : public TClrBaseObject {
public:
    // Registers the assembly file under AASMID unless an assembly is registered under that id already, then creates
    // the object of the class AProgID ("Namespace.Class") from the registered assemblies.
    TQuarvoPlugin(const QString& AFileName, const QString& AASMID, const QString& AProgID);

    // "RegisterCallbacks" with the two entry addresses (progress first).
    void RegisterCallbacks(std::int32_t AProgressCallback, std::int32_t ASystemDataCallback);
    // "StartPlugin" with the start parameters; its result (0 when it answers no integer).
    int StartPlugin(const QString& strParam);
};

// An entry address of the function that fits a positive 32-bit integer. On x86-64 it is a jump to the function on an
// executable page below 2 GB (written, then made read-only and executable), one per function for the process;
// elsewhere the function's own address when it fits. Raises when no such address can be had.
std::int32_t LowEntryAddress(void* AFunction);

} // namespace quarvo
