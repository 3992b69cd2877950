// The host of the common language runtime that .NET plug-ins run in (Mono's embedding API, seen only by
// ClrHost.cpp). The runtime starts once per process, on first use, and stays until the process ends; every thread
// that calls in is attached to its domain first (ClrAttachCurrentThread).
//
// Assemblies are registered under an id of the caller's (a plug-in's ASMID): a type is looked up by its full name
// "Namespace.Class" in every registered assembly. A managed exception raised by a constructor or a method comes back
// as EQuarvoError with the exception's message.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>

namespace quarvo {

// Whether an assembly is registered under the id.
bool ClrAssemblyRegistered(const QString& AASMID);
// Opens the assembly file (every "\" read as "/") and registers it under the id; raises when the file is no
// assembly. An id already registered keeps its assembly.
void ClrRegisterAssembly(const QString& AASMID, const QString& AFileName);

// Attaches the calling thread to the runtime's domain for the guard's lifetime. A thread attached before (the
// user-interface thread, which stays attached once it called in) stays attached afterwards; a thread the guard
// attached is detached again, so that a pool thread can end without the runtime.
class ClrThreadScope {
public:
    ClrThreadScope();
    ~ClrThreadScope();
    ClrThreadScope(const ClrThreadScope&) = delete;
    ClrThreadScope& operator=(const ClrThreadScope&) = delete;

private:
    void* FThread = nullptr;
};

// One .NET object, held by a handle of the runtime's garbage collector until the wrapper is freed.
class TClrBaseObject {
public:
    TClrBaseObject(const TClrBaseObject&) = delete;
    TClrBaseObject& operator=(const TClrBaseObject&) = delete;
    virtual ~TClrBaseObject();

    // Invokes the object's public or private method of that name and number of arguments. Arguments: int
    // (System.Int32) and QString (System.String); other kinds raise. The result: int or QString, or an empty
    // QVariant for void, null and other kinds.
    QVariant InvokeMethod(const QString& AMethodName, const QVariantList& AArgs) const;

protected:
    TClrBaseObject() = default;
    // Creates the object of the type AProgID ("Namespace.Class") from the registered assemblies with its
    // constructor without arguments; raises when no registered assembly has the type.
    void CreateObject(const QString& AProgID);
    bool HasObject() const { return FHandle != 0; }

private:
    std::uint32_t FHandle = 0;
};

} // namespace quarvo
