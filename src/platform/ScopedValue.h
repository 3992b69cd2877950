// "Save, set, restore on every exit path": sets a variable for the lifetime of the guard.
#pragma once

#include <utility>

namespace quarvo {

template <class T>
class ScopedValue {
public:
    ScopedValue(T& var, T value) : FVar(var), FSaved(std::move(var)) { FVar = std::move(value); }
    ~ScopedValue() { FVar = std::move(FSaved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& FVar;
    T FSaved;
};

template <class T, class U>
ScopedValue(T&, U) -> ScopedValue<T>;

} // namespace quarvo
