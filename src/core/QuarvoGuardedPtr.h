// Holding an object without owning it, for objects that are not QObjects: the object carries a life token and
// offers it through IQuarvoLifeToken; a holder keeps a TGuardedPtr, which reads none once the object is freed. This
// is the QPointer of persisted objects, for a holder that may outlive what it shows (a document showing the map
// window's own map).
#pragma once

#include "platform/ClassInfo.h"

#include <memory>

namespace quarvo {

// Lives as long as its owner: a copy is a new life, not the old one, so copying an object never makes its holders
// watch the copy. Expire ends the life early (first thing in the owner's destructor, before its parts go).
class TLifeToken {
public:
    TLifeToken() = default;
    TLifeToken(const TLifeToken&) : TLifeToken() {}
    TLifeToken& operator=(const TLifeToken&) { return *this; }
    std::weak_ptr<const bool> Watch() const { return FAlive; }
    void Expire() { FAlive.reset(); }

private:
    std::shared_ptr<const bool> FAlive = std::make_shared<const bool>(true);
};

// An object that may be held through a TGuardedPtr.
class IQuarvoLifeToken {
public:
    QUARVO_INTERFACE(IQuarvoLifeToken, "{6E0B7C1D-3F52-4A8E-9B61-2D47C0A5E913}")
    virtual std::weak_ptr<const bool> LifeToken() const = 0;

protected:
    ~IQuarvoLifeToken() = default;
};

// A non-owning pointer that reads none once its object is freed. Only an object offering IQuarvoLifeToken can be
// held (Guard gives an empty pointer for any other), so a held pointer never dangles.
template <class T> class TGuardedPtr {
public:
    TGuardedPtr() = default;
    // The object, watched through its own life token; empty for none or an object without one.
    static TGuardedPtr Guard(T* AObject) {
        TGuardedPtr result;
        if (const auto* life = dynamic_cast<const IQuarvoLifeToken*>(AObject)) {
            result.FObject = AObject;
            result.FAlive = life->LifeToken();
        }
        return result;
    }
    // Whether the object could be held: it is none or offers a life token.
    static bool CanGuard(const T* AObject) { return !AObject || dynamic_cast<const IQuarvoLifeToken*>(AObject); }

    T* get() const { return FAlive.expired() ? nullptr : FObject; }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        FObject = nullptr;
        FAlive.reset();
    }

private:
    T* FObject = nullptr;
    std::weak_ptr<const bool> FAlive;
};

} // namespace quarvo
