// A shared library opened when the program first calls one of its functions, and the forwarders that stand in for
// its functions. A file of forwarders defines each function that the program uses under its own name, hidden inside
// quarvo_lib, and hands each call on to the opened library: a start of the program loads none of these libraries,
// and the code that uses them calls them as it would call the linked libraries.
//
// A library or function that cannot be found ends the program with a message, as the dynamic linker ends a program
// whose linked library is missing: the installation is broken.
#pragma once

#include <QLibrary>
#include <QString>

namespace quarvo {

class TOnDemandLibrary {
public:
    explicit TOnDemandLibrary(const char* AFileName) : FLibrary(QString::fromLatin1(AFileName)) {}

    // The function of that name; the library is opened by the first call. QLibrary serialises loading and
    // resolving, and each function is resolved once, into a static of its forwarder.
    template <typename TFunction> TFunction Resolve(const char* AName) {
        if (!FLibrary.load()) qFatal("%s", qPrintable(FLibrary.errorString()));
        auto* Function = reinterpret_cast<TFunction>(FLibrary.resolve(AName));
        if (!Function) qFatal("%s", qPrintable(FLibrary.errorString()));
        return Function;
    }

private:
    QLibrary FLibrary; // not unloaded: the library stays for the rest of the process
};

} // namespace quarvo

// Defines Name with its parameters Params; the call hands the arguments Args on to the function of the library
// that Library() gives.
#define QUARVO_FORWARD(Library, Result, Name, Params, Args)                                                            \
    extern "C" Result Name Params {                                                                                    \
        static const auto Function = Library().Resolve<decltype(&Name)>(#Name);                                        \
        return Function Args;                                                                                          \
    }
