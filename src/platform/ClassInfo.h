// Class references and two-phase construction.
//
// A persisted class's constructors call overridable hooks (InitProperties, InitRuntime, ...), which a C++
// constructor cannot do. So every such class has exactly one C++ constructor, taking a ConstructKey, that only sets
// up fields; factories create the bare instance through the class's ClassInfo and then run the hooks. Nobody but
// NewBareInstance can make a ConstructKey, so no object can skip its hooks.
//
// One static ClassInfo per class is the class reference (TQ_QuarvoClass): name, parent class, bare factory.
#pragma once

#include <QString>
#include <type_traits>

namespace quarvo {

// Root for untyped "object" arguments.
class TObject {
public:
    virtual ~TObject() = default;
};

class ConstructKey {
    explicit ConstructKey() = default;
    template <class T>
    friend TObject* NewBareInstance();
};

struct ClassInfo {
    QString Name;              // the C++ class name without namespace, e.g. "TQClass_CalcFormula"
    const ClassInfo* Parent;   // nullptr only for the roots
    TObject* (*NewBare)();     // nullptr for abstract classes

    bool InheritsFrom(const ClassInfo* c) const;
};

using TQ_QuarvoClass = const ClassInfo*;    // nullptr = "none"
using TQ_PropertyClass = const ClassInfo*;

template <class T>
TObject* NewBareInstance() {
    return new T(ConstructKey());
}

template <class T>
constexpr TObject* (*BareFactory())() {
    if constexpr (std::is_abstract_v<T>)
        return nullptr;
    else
        return &NewBareInstance<T>;
}

// "is of class K" (derived classes count).
template <class K, class T>
bool Is(const T* p) {
    return dynamic_cast<const K*>(p) != nullptr;
}

} // namespace quarvo

// Opens every class below a root: `class TQClass_X : public TQ_Quarvo { QUARVO_CLASS(TQClass_X, TQ_Quarvo) ... };`
#define QUARVO_CLASS(Name, Base)                                                                                      \
public:                                                                                                               \
    using inherited = Base;                                                                                           \
    explicit Name(::quarvo::ConstructKey k) : Base(k) {}                                                              \
    static ::quarvo::TQ_QuarvoClass Class();                                                                          \
    ::quarvo::TQ_QuarvoClass ClassType() const override { return Class(); }                                           \
                                                                                                                      \
private:

// In the class's .cpp: defines Class().
#define QUARVO_CLASS_IMPL(Name)                                                                                       \
    ::quarvo::TQ_QuarvoClass Name::Class() {                                                                          \
        static const ::quarvo::ClassInfo info{QStringLiteral(#Name), Name::inherited::Class(),                       \
                                              ::quarvo::BareFactory<Name>()};                                        \
        return &info;                                                                                                 \
    }

// A root class declares its own key constructor and `static Class(); virtual ClassType() const;` and uses this.
#define QUARVO_ROOT_CLASS_IMPL(Name)                                                                                  \
    ::quarvo::TQ_QuarvoClass Name::Class() {                                                                          \
        static const ::quarvo::ClassInfo info{QStringLiteral(#Name), nullptr, ::quarvo::BareFactory<Name>()};        \
        return &info;                                                                                                 \
    }                                                                                                                 \
    ::quarvo::TQ_QuarvoClass Name::ClassType() const { return Class(); }

// Opens an interface (a pure abstract class found by dynamic_cast, never reference-counted):
//   class IQuarvoStream { public: QUARVO_INTERFACE(IQuarvoStream, "{...}") virtual ... = 0;
//                         protected: ~IQuarvoStream() = default; };
// IID is the interface's GUID text, used in messages only.
#define QUARVO_INTERFACE(Name, Guid)                                                                                  \
    static constexpr QLatin1String IID{Guid};                                                                         \
    static constexpr QLatin1String InterfaceName{#Name};
