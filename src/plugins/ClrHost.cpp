#include "plugins/ClrHost.h"

#include "base/EQuarvoError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/object.h>
#include <mono/metadata/threads.h>

#include <mutex>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

MonoDomain* Domain = nullptr;
std::once_flag RuntimeStarted;
// The registered assemblies in the order of their registration, which is the order a type is looked up in.
std::mutex AssembliesLock;
std::vector<std::pair<QString, MonoAssembly*>>& Assemblies() {
    static std::vector<std::pair<QString, MonoAssembly*>> List;
    return List;
}

// Whether the thread is attached, and how deep the scopes on it are nested.
thread_local bool ThreadAttached = false;
thread_local int ScopeDepth = 0;

void StartRuntime() {
    std::call_once(RuntimeStarted, [] {
        // Signals that do not come from managed code go on to the handlers installed before (crash reports, the
        // sanitizers).
        mono_set_signal_chaining(true);
        mono_config_parse(nullptr);
        Domain = mono_jit_init_version("Quarvo", "v4.0.30319");
        if (!Domain) throw EQuarvoError::CreateStr(QStringLiteral("The .NET runtime could not be started."));
        // The starting thread is the runtime's own from now on.
        ThreadAttached = true;
    });
    if (!Domain) throw EQuarvoError::CreateStr(QStringLiteral("The .NET runtime could not be started."));
}

QString ToQString(MonoString* AString) {
    if (!AString) return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(mono_string_chars(AString)),
                              mono_string_length(AString));
}

// The exception's Message, else the name of its class.
QString ExceptionMessage(MonoObject* AException) {
    MonoClass* Class = mono_object_get_class(AException);
    MonoProperty* Property = nullptr;
    for (MonoClass* C = Class; C && !Property; C = mono_class_get_parent(C))
        Property = mono_class_get_property_from_name(C, "Message");
    if (Property) {
        MonoObject* Inner = nullptr;
        MonoObject* Value = mono_property_get_value(Property, AException, nullptr, &Inner);
        if (!Inner && Value) {
            const QString Message = ToQString(reinterpret_cast<MonoString*>(Value));
            if (!Message.isEmpty()) return Message;
        }
    }
    return QString::fromUtf8(mono_class_get_namespace(Class)) + QLatin1Char('.') +
           QString::fromUtf8(mono_class_get_name(Class));
}

[[noreturn]] void RaiseManaged(MonoObject* AException) {
    throw EQuarvoError::CreateStr(ExceptionMessage(AException));
}

MonoMethod* FindMethod(MonoClass* AClass, const QByteArray& AName, int AArgCount) {
    for (MonoClass* C = AClass; C; C = mono_class_get_parent(C))
        if (MonoMethod* Method = mono_class_get_method_from_name(C, AName.constData(), AArgCount)) return Method;
    return nullptr;
}

} // namespace

ClrThreadScope::ClrThreadScope() {
    StartRuntime();
    if (ScopeDepth++ > 0 || ThreadAttached) return;
    MonoThread* Thread = mono_thread_attach(Domain);
    ThreadAttached = true;
    // The user-interface thread stays attached: it calls in again and again and ends with the process.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        FThread = Thread;
}

ClrThreadScope::~ClrThreadScope() {
    --ScopeDepth;
    if (FThread) {
        mono_thread_detach(static_cast<MonoThread*>(FThread));
        ThreadAttached = false;
    }
}

bool ClrAssemblyRegistered(const QString& AASMID) {
    const std::lock_guard Guard(AssembliesLock);
    for (const auto& [ID, Assembly] : Assemblies())
        if (ID == AASMID) return true;
    return false;
}

void ClrRegisterAssembly(const QString& AASMID, const QString& AFileName) {
    const ClrThreadScope Scope;
    QString FileName = AFileName;
    FileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::lock_guard Guard(AssembliesLock);
    for (const auto& [ID, Assembly] : Assemblies())
        if (ID == AASMID) return;
    if (!QFileInfo(FileName).isFile()) throw EQuarvoError::CreateResFmt(1686, {FileName});
    MonoAssembly* Assembly = mono_domain_assembly_open(Domain, QFileInfo(FileName).absoluteFilePath().toUtf8());
    if (!Assembly) throw EQuarvoError::CreateStr(QStringLiteral("The file %1 is no .NET assembly.").arg(FileName));
    Assemblies().emplace_back(AASMID, Assembly);
}

TClrBaseObject::~TClrBaseObject() {
    if (!FHandle) return;
    const ClrThreadScope Scope;
    mono_gchandle_free(FHandle);
}

void TClrBaseObject::CreateObject(const QString& AProgID) {
    const ClrThreadScope Scope;
    const int Dot = AProgID.lastIndexOf(QLatin1Char('.'));
    const QByteArray Namespace = Dot < 0 ? QByteArray() : AProgID.left(Dot).toUtf8();
    const QByteArray Name = AProgID.mid(Dot + 1).toUtf8();
    MonoClass* Class = nullptr;
    {
        const std::lock_guard Guard(AssembliesLock);
        for (const auto& [ID, Assembly] : Assemblies()) {
            Class = mono_class_from_name(mono_assembly_get_image(Assembly), Namespace.constData(), Name.constData());
            if (Class) break;
        }
    }
    if (!Class) throw EQuarvoError::CreateStr(QStringLiteral("No registered assembly has the type %1.").arg(AProgID));
    MonoObject* Object = mono_object_new(Domain, Class);
    if (!Object) throw EQuarvoError::CreateStr(QStringLiteral("The type %1 cannot be created.").arg(AProgID));
    MonoMethod* Constructor = mono_class_get_method_from_name(Class, ".ctor", 0);
    if (!Constructor)
        throw EQuarvoError::CreateStr(QStringLiteral("The type %1 has no constructor without arguments.").arg(AProgID));
    MonoObject* Exception = nullptr;
    mono_runtime_invoke(Constructor, Object, nullptr, &Exception);
    if (Exception) RaiseManaged(Exception);
    if (FHandle) mono_gchandle_free(FHandle);
    FHandle = mono_gchandle_new(Object, false);
}

QVariant TClrBaseObject::InvokeMethod(const QString& AMethodName, const QVariantList& AArgs) const {
    const ClrThreadScope Scope;
    if (!FHandle) throw EQuarvoError::CreateStr(QStringLiteral("The .NET object has not been created."));
    MonoObject* Object = mono_gchandle_get_target(FHandle);
    MonoMethod* Method = FindMethod(mono_object_get_class(Object), AMethodName.toUtf8(), int(AArgs.size()));
    if (!Method)
        throw EQuarvoError::CreateStr(
            QStringLiteral("The .NET object has no method %1 with %2 arguments.").arg(AMethodName).arg(AArgs.size()));
    std::vector<std::int32_t> Integers(AArgs.size());
    std::vector<void*> Args(AArgs.size());
    for (qsizetype i = 0; i < AArgs.size(); ++i) {
        const QVariant& Arg = AArgs[i];
        if (Arg.typeId() == QMetaType::Int) {
            Integers[i] = Arg.value<int>();
            Args[i] = &Integers[i];
        } else if (Arg.typeId() == QMetaType::QString) {
            const QString Text = Arg.value<QString>();
            Args[i] =
                mono_string_new_utf16(Domain, reinterpret_cast<const mono_unichar2*>(Text.utf16()), int(Text.size()));
        } else {
            throw EQuarvoError::CreateStr(QStringLiteral("An argument of the kind %1 cannot be passed to .NET.")
                                              .arg(QString::fromLatin1(Arg.typeName())));
        }
    }
    MonoObject* Exception = nullptr;
    MonoObject* Result = mono_runtime_invoke(Method, Object, Args.empty() ? nullptr : Args.data(), &Exception);
    if (Exception) RaiseManaged(Exception);
    if (!Result) return {};
    MonoClass* Kind = mono_object_get_class(Result);
    if (Kind == mono_get_int32_class()) return *static_cast<std::int32_t*>(mono_object_unbox(Result));
    if (Kind == mono_get_string_class()) return ToQString(reinterpret_cast<MonoString*>(Result));
    return {};
}

} // namespace quarvo
