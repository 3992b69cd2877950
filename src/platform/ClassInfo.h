// Class references and two-phase construction.
//
// A persisted class's constructors call overridable hooks (InitProperties, InitRuntime, ...), which a C++
// constructor cannot do. So every such class has exactly one C++ constructor, taking a ConstructKey, that only sets
// up fields; factories create the bare instance through the class's ClassInfo and then run the hooks. Nobody but
// NewBareInstance can make a ConstructKey, so no object can skip its hooks.
//
// One static ClassInfo per class is the class reference (TQ_QuarvoClass): name, parent class, bare factory, and the
// type information that the JSON forms read: the class's TQuarvoAttribute list and its published properties.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>


namespace quarvo {


// Root for untyped "object" arguments.
class TObject {
public:
    virtual ~TObject() = default;
};

// A notification with the object that sends it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class ConstructKey {
    explicit ConstructKey() = default;
    template <class T>
    friend TObject* NewBareInstance();
};

// Names one persisted item of a class for class JSON: its number, its JSON key (the last of the comma-separated
// names; earlier ones are older keys that readers still accept) and the class of the item: a name beginning
// "TQClass_" marks a child object of that persisted class, any other name a TQ_Property subclass.
class TQuarvoAttribute {
public:
    TQuarvoAttribute(int AStreamIdent, const QString& APropertyNames, const QString& AQClassName);

    int StreamIdent() const { return FStreamIdent; }
    const QStringList& PropertyNames() const { return FPropertyNames; }
    QString QClassName() const { return FQClassName; }

    // The current JSON key: the last name of the list.
    QString GetPropertyName() const;
    // The class name begins with "TQClass_" (exact case).
    bool IsClass() const;
    bool IsProperty() const { return !IsClass(); }

private:
    int FStreamIdent;
    QStringList FPropertyNames;
    QString FQClassName;
};

// The kinds of published properties, in the platform's order.
enum class TTypeKind : quint8 {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
    tkClassRef,
    tkPointer,
    tkProcedure,
    tkMRecord,
};

// A property that the program reads by name (the JSON export). Get reads every kind but tkClass: an integer,
// Int64, text, enumeration ordinal or floating-point value as a variant. GetObject reads a tkClass property (the
// object or nullptr). A property without its getter cannot be read. Set writes a value by name (the managed bindings
// of property frames); a property without it cannot be written.
struct PublishedProperty {
    QString Name;
    TTypeKind Kind = TTypeKind::tkUnknown;
    QString TypeName;                                   // "Integer", "Boolean", "TDateTime", "TQClass_Layer", ...
    QVariant (*Get)(const TObject*) = nullptr;
    TObject* (*GetObject)(const TObject*) = nullptr;
    void (*Set)(TObject*, const QVariant&) = nullptr;
};

struct ClassInfo {
    QString Name;              // the C++ class name without namespace, e.g. "TQClass_CalcFormula"
    const ClassInfo* Parent;   // nullptr only for the roots
    TObject* (*NewBare)();     // nullptr for abstract classes
    std::vector<TQuarvoAttribute> Attributes{};   // class JSON: the class's own, in declaration order
    std::vector<PublishedProperty> Published{};   // only what the program reads by name; ancestors list their own
    // How many items the last new object of the class declared: the next one makes its item list that large at
    // once instead of growing it item by item. A hint only, which every declaration updates.
    mutable std::atomic<quint32> DeclaredItems{0};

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
#define QUARVO_CLASS_IMPL(Name) QUARVO_CLASS_IMPL_EX(Name, {}, {})

// The same for a class with type information: the attribute list, then (optionally) the published properties.
//   QUARVO_CLASS_IMPL_EX(TQClass_X, {{1, "Name", "TQ_PropertyString"}, {2, "Old,New", "TQClass_Y"}},
//                        {{"Count", TTypeKind::tkInteger, "Integer", [](const TObject* o) -> QVariant {...}}})
#define QUARVO_CLASS_IMPL_EX(Name, ...)                                                                               \
    ::quarvo::TQ_QuarvoClass Name::Class() {                                                                          \
        static const ::quarvo::ClassInfo info{QStringLiteral(#Name), Name::inherited::Class(),                       \
                                              ::quarvo::BareFactory<Name>(), __VA_ARGS__};                           \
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
